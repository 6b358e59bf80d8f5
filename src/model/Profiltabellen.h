// Rolled steel profiles IPE, HEA, HEB, HEM, I and U: the family tables of 20 section
// values a row, and the lookup of a profile name such as "IPE-450".
#pragma once
#include <string>

#include "model/Blocklisten.h"

// Profile record. Name is set by the caller; Profil_suchen fills the rest.
struct Profilsatz {
  std::string Name;
  double A = 0;   // area, cm^2
  double Iy = 0;  // moment of inertia, strong axis, cm^4
  double Iz = 0;  // moment of inertia, weak axis, cm^4
  double Wy = 0;  // section moduli, cm^3
  double Wz = 0;
  double Iw = 0;      // warping constant, cm^6
  double It = 0;      // torsion constant, cm^4
  double Sy = 0;      // first moment of the half section, cm^3
  double Zusatz = 0;  // not touched by Profil_suchen
  double Sf = 0;      // first moment of the half section without the straight web part, cm^3
  double As = 0;      // web area between the flange centres, cm^2
  double Ay = 0;      // shear area of the flanges, cm^2
  double Az = 0;      // shear area of the web, cm^2
  double h = 0, h1 = 0, s = 0, t = 0,
         b = 0;  // height, straight web height, web and flange thickness, width; mm
};

// Family lists: one text row of 20 numbers a profile, filled on first use.
extern Zeilenliste ListeIPE, ListeHEA, ListeHEB, ListeHEM, ListeI, ListeU;

// Copies the rows of the family the text names into Liste (first of "IPE", "HEA",
// "HEB", "HEM", "I", "U" that occurs in the text) and returns 1; 0 when the text
// names no family.
int Profiltabelle_holen(const std::string &Familie, Zeilenliste &Liste);
// Looks up Satz->Name ("IPE-450": family, "-", lookup number) and fills the record:
// 1 when found. A name not beginning with I, H or U, or naming no family, gives 0
// silently; a number missing in its family adds a line to ListeMeldung (once per name).
int Profil_suchen(Profilsatz *Satz);
// Empties the family lists (new run, tests).
void Profiltabellen_zuruecksetzen();

// Dimension rows the table rows are computed from (Profiltabellen_Daten.cpp).
enum class Profilform {
  Parallelflansch,  // IPE, HE: parallel flanges, r = root radius
  I_geneigt,        // I: flanges inclined 14 %, root radius s, r = radius at the flange edge
  U_geneigt,        // U: flanges inclined 8 % (5 % above 300 mm), root radius t, r at the flange edge
};
struct Profilmasse {
  int Nummer;            // lookup number
  double h, b, s, t, r;  // mm
  // Channels: shear-centre distance (cm), torsion (cm^4) and warping constant (cm^6) as
  // the standard table prints them; 0 where the row is computed.
  double yM = 0, It = 0, Iw = 0;
};
struct Profilfamilie {
  const char *Name;
  Profilform Form;
  const Profilmasse *Zeilen;
  int nZeilen;
};
constexpr int Anzahl_Profilfamilien = 6;
extern const Profilfamilie Profilfamilien[Anzahl_Profilfamilien];

// The 20 values of a table row in Werte[1..20] (mm, cm^2, cm^3, cm^4, cm, cm^6/1000).
void Profilwerte_berechnen(Profilform Form, const Profilmasse &m, double Werte[21]);
