// Moment-curvature line of a reinforced-concrete section (with and without tension
// stiffening, characteristic points, values at t = 0 and t = oo) and its page.
#pragma once
#include <string>
#include <vector>

#include "design/StbQuerschnitt.h"

class Zeichenflaeche;

// One characteristic point: step index (-1: not reached), moment MNm, curvature 1/m,
// concrete edge strain and strain of the tension reinforcement.
struct MKappa_Punkt {
  int i = -1;
  double M = 0, kappa = 0, eps_b = 0, eps_s = 0;
};

// The line in steps 0..n+1: M [MNm], kII actual curvature, kI uncracked curvature (the
// page overwrites it with the stiffened one), eps_b and eps_s as the solutions leave them.
struct MKappa_Linie {
  std::vector<double> M, kII, kI, eps_b, eps_s;
  MKappa_Punkt Riss, Riss_II, Fliessen_Zug, Fliessen_Druck, Betongrenze, Bruch;
  double eps_sr1 = 0, eps_sr2 = 0;  // steel strain at the crack moment, uncracked and cracked
};

// Element k = 1 (t = 0), 2 (creep), 3 (creep and shrinkage) of the evaluation at one moment.
struct MKappa_Zeitwerte {
  double kII[4] = {}, kI[4] = {}, eps_b[4] = {}, eps_s[4] = {};
};

// The line for Q.NEd from zero moment to the ultimate moment. Needs the design state and
// the engine section prepared from Q. 0 when the ultimate-moment search finds nothing.
int MKappa_Linie_berechnen(StbQuerschnitt &Q, int n, MKappa_Linie &L);
// Evaluates the moment M [MNm] at t = 0 and, with Q.phi and Q.Wert2, at t = oo: element
// 2 only with creep, 3 only with shrinkage. 0 when a strain-plane solution fails.
int MKappa_Zeitwerte_berechnen(StbQuerschnitt &Q, double M, MKappa_Zeitwerte &Z, double eps_sr1,
                               double eps_sr2);
// Share of the cracked curvature: 0 below the crack stress, 1 without stiffening.
double Zugversteifung_Beiwert(double sig_s, double sig_sr, double beta_t, double eps_sr2, double eps_sr1,
                              double eps_s2);
// Stress [MN/m²] of the reinforcing-steel line of the design state; 0 outside it.
double Stahlspannung_aus_Dehnung(double eps);

// A mark of the diagram: vertical and horizontal line in its colour and style (none for
// Stil 0), the curvature label, the moment label and the letter.
struct MKappa_Marke {
  double x_kappa = 0, Beschriftung_kappa = 0, M = 0;
  int Farbe = 0;  // 0 black, 1 green, 2 blue, 3 red
  int Stil = 0;
  std::string Buchstabe;
  double dx = 1, dy = 0;  // letter offset, mm
  double dy_Moment = 2;   // moment label above the line, mm
};

// Everything the page draws, computed once per request.
struct MKappa_Seite {
  int gueltig = 0;                 // 1: diagram and table
  std::vector<double> M, kII, kI;  // 0..n and 0..n+1 (stiffened)
  int n = 0;
  int zweite_Kurve = 0;              // beta_t > 0: the stiffened curve in blue
  double NEd = 0;                    // kN
  std::vector<MKappa_Marke> Marken;  // the last one is the ultimate point unless an entered moment follows
  int Ultimativ = -1;                // index of the ultimate mark
  std::vector<std::string> Zeilen;   // the table
};

constexpr int MKappa_Schritte = 1000;

// Computes the page for the record and the entered moment [kNm]: the line, the marks and
// the table. A missing reinforcement, a refused section or a failed line end with one
// message and S.gueltig = 0. Changes Q (MEd put back, eps_c, eps_s1, Ac, Ic, Ecm).
int MKappa_Seite_berechnen(StbQuerschnitt &Q, double MEd, MKappa_Seite &S);
// Draws a computed page; draws only.
void MKappa_Blatt_zeichnen(Zeichenflaeche &dc, const MKappa_Seite &S);

// The page seam: the tool's "Rechnen" asks for the line on a copy of its record; the
// preparation before a paint computes it once; the drawer draws the kept result.
void MKappa_anfordern(const StbQuerschnitt &Q, double MEd);
void MKappa_Seite_vorbereiten();
void MKappa_Seite_zeichnen(Zeichenflaeche &dc);
const MKappa_Seite &MKappa_Ergebnis();
void MKappa_zuruecksetzen();
