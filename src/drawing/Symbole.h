// Arrows and symbols: force arrows, double arrows (moment vectors) and moment arcs,
// each with or without its value label, and the symbol elements of supports,
// springs, hinges, hatchings and markers. Lengths and sizes are sheet mm.
#pragma once
#include <string>

#include "drawing/Zeichenflaeche.h"

// Symbol element codes of Symbolelement_zeichnen.
enum Symbolcode {
  Symbol_Strich_oben = -3,
  Symbol_Strich_unten = -2,
  Symbol_Linie_Schraffur = -1,
  Symbol_Schraffur = 0,
  Symbol_Dreieck = 1,
  Symbol_Dreieck_Linie = 2,
  Symbol_zwei_Striche = 3,
  Symbol_Quadrat = 4,
  Symbol_Kreuz = 5,
  Symbol_Feder = 6,
  Symbol_Drehfeder = 7,
  Symbol_Zeiger = 8,
  Symbol_zwei_Striche_eng = 33,
};

// Arrow centred on (x, y) along phi [rad]; L length, H head length. Index 0 draws
// nothing, a negative index draws in window |i|. Striche > 0 dashes the shaft.
void Kraftpfeil_zeichnen(Zeichenflaeche &dc, int i, int Striche, double Breite, Farbwert Farbe, double x,
                         double y, double L, double H, double phi);
// The font argument may be "face#name": the name is written before the value.
void Kraftpfeil_mit_Wert(Zeichenflaeche &dc, int i, int Striche, double Breite, Farbwert Farbe, double x,
                         double y, double L, double H, double phi, double Wert, int Groesse,
                         const std::string &Schrift);
void Doppelpfeil_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, double x,
                          double y, double L, double H, double phi);
void Doppelpfeil_mit_Wert(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, double x,
                          double y, double L, double H, double phi, double Wert, int Groesse,
                          const std::string &Schrift);
// Label text of an arrow's value: one decimal above Grenze, else two (with the minus
// sign of a negative value in node-force mode 1).
std::string Werttext(double Wert, double Grenze);
// A number as Zahl_formatieren writes it with Code, but one that is not zero never as 0.
std::string Zahltext(int Code, double Wert);
// Direction values (a, b) of the leader of an arrow's label along phi [rad].
void Pfeilwert_Richtung(double phi, bool Doppel, int &a, int &b);
// Draws only when |Wert| exceeds the limit: a force arrow when Pfeil is nonzero, else a double arrow.
void Kraftgroesse_zeichnen(Zeichenflaeche &dc, int Pfeil, int i, int Striche, double Breite, Farbwert Farbe,
                           double x, double y, double L, double H, double phi, double Wert, double Grenze,
                           int Groesse, const std::string &Schrift);
// Arc of radius r around (x, y) from alpha - beta to alpha + beta with a head at the
// end chosen by the sign of the value.
void Momentenbogen_zeichnen(Zeichenflaeche &dc, int i, double Breite, Farbwert Farbe, double x, double y,
                            double r, double alpha, double beta, double Wert);
void Momentenbogen_mit_Wert(Zeichenflaeche &dc, int i, double Breite, Farbwert Farbe, double x, double y,
                            double r, double alpha, double beta, double Wert, int Groesse,
                            const std::string &Schrift);
// Symbol element with the standard symbol pen 0.3 * Text_Faktor mm; angle in degrees.
void Symbol_zeichnen(Zeichenflaeche &dc, int i, int Code, double Groesse, Farbwert Farbe, double x, double y,
                     double Winkel);
void Symbolelement_zeichnen(Zeichenflaeche &dc, int i, int Code, double Breite, double Groesse,
                            Farbwert Farbe, double x, double y, double Winkel);
void Symbolpunkt_drehen(double u, double v, double x0, double y0, double Winkel, double &x, double &y);
