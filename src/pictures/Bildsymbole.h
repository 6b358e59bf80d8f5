// Structural symbols of the result pictures: supports, springs, member-end and node
// hinges, node masses, node-force arrows and the sign pointers of normal forces.
#pragma once
#include <vector>

#include "drawing/Zeichenflaeche.h"

// Placement kinds of the support and spring symbols.
constexpr int Symbol_am_Knoten = 0;    // normal size at the node
constexpr int Symbol_im_Ursprung = 1;  // at the window origin (node-force windows)
constexpr int Symbol_zehnfach = 2;     // ten times the size (perspective picture)

// Table selector of Lager_zeichnen_3D: the support table; any other value the spring table.
constexpr int Tabelle_Lager = 10;
constexpr int Tabelle_Federn = 21;

// Supports of plane frames and grillages; row i, drawn at the node minus (x0, y0).
// 0 for a row outside 1..nLager, else 1 (other structures draw nothing).
int Lager_zeichnen(Zeichenflaeche &dc, int Platzierung, int i, int Fenster, double x0, double y0);
// While one lives, Lager_zeichnen takes the hatching angles of fixed supports from one pass
// over the members made at its start, rather than a pass per support.
struct Einspannwinkel_Durchgang {
  Einspannwinkel_Durchgang();
  ~Einspannwinkel_Durchgang();
  Einspannwinkel_Durchgang(const Einspannwinkel_Durchgang &) = delete;
  Einspannwinkel_Durchgang &operator=(const Einspannwinkel_Durchgang &) = delete;
  std::vector<double> Tabelle;
};
// Single springs of plane frames and grillages; 0 for a row outside 1..nFeder and for a
// plane-frame spring 'K', else 1.
int Federn_zeichnen(Zeichenflaeche &dc, int Platzierung, int i, int Fenster, double x0, double y0);
// Supports (Tabelle 10) and springs (other values) seen in the 3D view: one bar per
// restrained axis; (x0, y0) and (x1, y1) are corners of the projected extents, (x0, y0)
// also the offset of every projected point.
void Lager_zeichnen_3D(Zeichenflaeche &dc, int Fenster, int i, int Tabelle, double x1, double y1, double x0,
                       double y0);
// Member-end releases and node hinges of the displayed nodes; a scales pens and sizes.
void Gelenke_zeichnen(Zeichenflaeche &dc, int Fenster, double a, double x0, double y0, double x1, double y1);
// Disc of the node's largest mass component at (x, y); radius grows with the square root
// of the mass, at least 0.8 x Faktor mm.
void Knotenmassen_zeichnen(Zeichenflaeche &dc, int Knoten, double Faktor, int Fenster, Farbwert Farbe,
                           double x, double y);
// One node component as an arrow or arc with its value: Komponente 'V', 'H', 'M', 'W', 'Z';
// Seite 'P' reactions of plane frames, 'p' node forces of hidden members, others grillage.
// Winkel [degrees] for 'W' and 'Z'; Massstab: sheet mm per world unit.
void Knotenkraftpfeil_zeichnen(Zeichenflaeche &dc, int Fenster, int Knoten, char Komponente, char Seite,
                               double Wert, double x0, double y0, double x1, double y1, double Winkel,
                               double Massstab);
// Takes the place of that arrow or arc (sides 'P' and 'p') without drawing it, so that
// the labels of the arrows drawn before it at the node keep off it.
void Knotenkraftpfeil_belegen(Zeichenflaeche &dc, int Fenster, int Knoten, char Komponente, char Seite,
                              double Wert, double x0, double y0, double x1, double y1, double Winkel,
                              double Massstab);
// Sign pointers of a member's normal force at both ends: tension blue into the member,
// compression red towards its ends.
void Normalkraftpfeile_zeichnen(Zeichenflaeche &dc, int Fenster, int Anfang, int Ende, double x0, double y0,
                                double Massstab, double Wert_Anfang, double Wert_Ende);
