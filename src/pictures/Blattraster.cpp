// Result-sheet grid and the extents it is laid out from.
#include "pictures/Blattraster.h"

#include <algorithm>
#include <cmath>

#include "drawing/Bildfenster.h"
#include "drawing/Projektion.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Blocklisten.h"
#include "model/Eingabedatei.h"
#include "model/Knotentabelle.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"
#include "pictures/Teilsystem.h"

// Divides the result sheet into picture cells and measures the structure to be drawn in them.
// Blattraster_bestimmen chooses columns and rows from the number of pictures, the sheet size and
// the proportions of the structure. Zellen_verteilen then hands the cells out in reading order,
// and Zellenursprung turns a cell into sheet coordinates. The two extent functions return x min, x
// max, y min and y max; for spatial structures they measure projected points, so
// Projektion_aufbauen has to run before them whenever the view has changed.
Blattraster Blattraster_aktuell;
Zellverteilung Blattzellen;

namespace {

// Cells narrower or lower than this make the grid trade a column for a row or back [mm].
constexpr double Mindestzelle = 40.0;

// Division rounded up: 7 pictures in 2 columns need (7 + 2 - 1) / 2 = 4 rows. A divisor of 0 or
// less gives 0.
int aufgerundet(long long a, long long b) { return b > 0 ? static_cast<int>((a + b - 1) / b) : 0; }
double nicht_negativ(double v) { return v > 0 ? v : 0.0; }  // NaN too

}  // namespace

Blattraster Blattraster_bestimmen(const Rastervorgabe &v) {
  Blattraster r;
  const int k = std::max(v.Bilder, 0);
  int n = k + k % 2;  // the shape is found for an even count
  // The substitute 1.0 serves the choice of shape alone; the cell sizes at the end use the sheet
  // size as given.
  const double W = v.Breite > 0 ? v.Breite : 1.0, H = v.Hoehe > 0 ? v.Hoehe : 1.0;
  const double ax = nicht_negativ(v.dx), ay = nicht_negativ(v.dy);
  // Coinciding points (or none) have no shape: lay them out as a square structure.
  const bool Quadrat = ax == 0 && ay == 0;
  const double qx = Quadrat ? 1.0 : ax, qy = Quadrat ? 1.0 : ay;
  int Spalten = 1, Zeilen = 1;
  // Example: 4 pictures of a 10 x 5 structure on a sheet 180 wide and 250 high. 10/250 exceeds
  // 5/180, so the columns come first: sqrt(4 * 0.5 * 0.72) = 1.2, cut to 1, plus 1 gives 2
  // columns, and 4 pictures then need 2 rows.
  if (qx / H > qy / W) {
    r.Ausdehnung = ax;
    Spalten = static_cast<int>(std::sqrt(n * qy / qx * W / H)) + 1;
    // The lower limit is applied last, so that zero pictures still give one column.
    Spalten = std::max(std::min(Spalten, k), 1);
    Zeilen = aufgerundet(n, Spalten);
  } else {
    r.Ausdehnung = ay;
    Zeilen = static_cast<int>(std::sqrt(n * qx / qy * W / H)) + 1;
    Zeilen = std::max(std::min(Zeilen, k), 1);
    Spalten = aufgerundet(n, Zeilen);
  }
  // Cells that would be too narrow cost a column and gain a row. The next check does the reverse
  // for low cells and works on the result of this one.
  if (n > 2 && Spalten * Mindestzelle + (Spalten + 1) * v.Abstand_h > v.Breite) {
    ++Zeilen;
    Spalten = aufgerundet(n, Zeilen);
  }
  if (n > 3 && Zeilen * Mindestzelle + (Zeilen + 1) * v.Abstand_v > v.Hoehe) {
    ++Spalten;
    Zeilen = aufgerundet(n, Spalten);
  }
  r.fest = v.Spalten_fest != 0;
  if (v.Spalten_fest > 0) {
    Spalten = v.Spalten_fest;
    Zeilen = aufgerundet(n, Spalten);
  } else if (v.Spalten_fest < 0) {
    // Negated as long long because the smallest int has no positive counterpart; the cap keeps the
    // row count within int.
    Zeilen = static_cast<int>(std::min(-static_cast<long long>(v.Spalten_fest), 1000000LL));
    Spalten = aufgerundet(n, Zeilen);
  }
  // Back to the true count; the even one served to find the shape.
  n = k;
  Spalten = std::max(Spalten, 1);
  Zeilen = std::max(Zeilen, 1);
  if (!r.fest) {
    // Removes a row or column that the even count added: 3 pictures counted as 4 in one column
    // gave 4 rows, and since 3 rows hold them all, one goes. A fixed layout keeps its shape.
    if (Zeilen > 1 && (Zeilen - 1) * Spalten >= n) --Zeilen;
    if (Spalten > 1 && (Spalten - 1) * Zeilen >= n) --Spalten;
  }
  if (v.Faelle == 0) n = Zeilen = Spalten = 1;
  // Without loads an upright sheet shows the system in its upper half; never with
  // fewer cells than pictures.
  const bool ohne_Lasten = !v.Lastblock && !r.fest && !v.quer;
  if (ohne_Lasten && !v.Massenblock && 2 * Spalten >= n) Zeilen = 2;
  if (Spalten == 1 && Zeilen > 2) Zeilen = std::max(n, 1);
  // Last check that every picture has a cell, after the changes above. The product is formed in
  // long long so that it cannot overflow.
  if (static_cast<long long>(Spalten) * Zeilen < n) Zeilen = aufgerundet(n, Spalten);
  r.Spalten = Spalten;
  r.Zeilen = Zeilen;
  // There is a gap before, between and after the cells, hence one more gap than rows. With a
  // height of 250, gaps of 5 and 2 rows, a cell is (250 - 15) / 2 = 117.5 high.
  r.Zellenhoehe = (v.Hoehe - (Zeilen + 1) * v.Abstand_v) / Zeilen;
  r.Zellenbreite = (v.Breite - (Spalten + 1) * v.Abstand_h) / Spalten;
  r.Bilder = n;
  // The cells are handed out as if there were at least two pictures without loads, so
  // the system picture takes the upper row; never so that a picture leaves the grid.
  const int Zellen_n = ohne_Lasten ? std::max(n, 2) : n;
  // A lone system picture on an upright sheet without loads has 2 rows; counting it as 2 pictures
  // gives 0 blank cells instead of 1.
  r.Leer = r.fest ? 0 : std::max(0, Spalten * Zeilen - Zellen_n);
  // Ausdehnung is the measured extent and not the substitute 1.0, so coinciding points give a
  // reference length of 0.
  r.Bezugslaenge = 0.1 * r.Ausdehnung;
  r.Hoehe = v.Hoehe;
  r.Abstand_h = v.Abstand_h;
  r.Abstand_v = v.Abstand_v;
  return r;
}

Zellverteilung Zellen_verteilen(const Blattraster &r, int Textfeld, int Einfuegung, int System, int Bilder) {
  Zellverteilung z;
  // Starts one place before the first cell, since weiter moves on before each use. In 2 columns a
  // text field, the system and 2 pictures take row 1 columns 1 and 2, then row 2 columns 1 and 2.
  Zellplatz c{0, 1};
  const int Spalten = std::max(r.Spalten, 1);
  auto weiter = [&] {
    if (++c.Spalte > Spalten) c.Spalte = 1, ++c.Zeile;
  };
  // The cells fill in reading order; blank cells stay at the end of the last row.
  if (Textfeld) weiter(), z.Textfeld = c;
  if (Einfuegung) weiter(), z.Einfuegung = c;
  if (System) weiter(), z.System = c;
  for (int i = 0; i < Bilder; ++i) weiter(), z.Bilder.push_back(c);
  return z;
}

// Gives the lower left corner. Rows count from the top while y grows upwards: with height 250, gap
// 5 and cell height 117.5, row 1 starts at 127.5 and row 2 at 5, both above VP_y[1].
void Zellenursprung(const Blattraster &r, Zellplatz z, double &x, double &y) {
  x = VP_x[1] + z.Spalte * r.Abstand_h + (z.Spalte - 1) * r.Zellenbreite;
  y = VP_y[1] + r.Hoehe - (r.Abstand_v + r.Zellenhoehe) * z.Zeile;
}

void Projektion_aufbauen() {
  Drehmatrizen_multiplizieren(Drehung_z, Drehung_y, Drehung_x, Verschiebung[2], Verschiebung[1],
                              Verschiebung[0], Projektion);
}

namespace {

bool raeumlich() { return isFAWE || isRAHM; }
// Returns 0 while a node array is missing, so the loops over the nodes do not touch it.
int Knoten_vorhanden() {
  return bKnotenAngelegt && xKnot && yKnot && zKnot && KnotBenutzt ? std::min(nKnot, nKnotAngelegt) : 0;
}
bool Achsen_gezeigt() { return Bit_testen(5, Darstellung) != 0; }

struct Grenzen {
  // Minimum and maximum start the wrong way round, so the first point sets both. If no point is
  // added, they are returned like this, with the minimum above the maximum.
  double g[4] = {1e20, -1e20, 1e20, -1e20};
  void Null() { g[0] = g[1] = g[2] = g[3] = 0.0; }
  void Punkt(double u, double v) {
    g[0] = std::min(g[0], u), g[1] = std::max(g[1], u);
    g[2] = std::min(g[2], v), g[3] = std::max(g[3], v);
  }
  // 3D types through the projection; false when the point has no image.
  bool Modellpunkt(double x, double y, double z) {
    if (!raeumlich()) return Punkt(x, y), true;
    double u = 0, v = 0;
    if (!Punkt_projizieren(x, y, z, Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1,
                           Projektion_zentral, u, v))
      return false;
    Punkt(u, v);
    return true;
  }
  void Ausgeben(double *a) const { std::copy(g, g + 4, a); }
};

}  // namespace

void Teilsystem_ausdehnung(double a[4]) {
  const bool Ursprung = raeumlich() && Achsenlaenge > 0 && Achsen_gezeigt();
  Grenzen G;
  // Starts from 0 instead of the reversed limits, so the drawing plane's zero point lies within
  // the extent when the axes are shown.
  if (Ursprung) G.Null();
  const int nK = Knoten_vorhanden();
  const int nS =
      bStaebeAngelegt && StabGeaendert && StabKnotLi && StabKnotRe ? std::min(nStab, nStabAngelegt) : 0;
  for (int i = 1; i <= nS; ++i) {
    const int p = StabKnotLi[i], q = StabKnotRe[i];
    if (!StabGeaendert[i] || p < 1 || q < 1 || p > nK || q > nK || !KnotBenutzt[p] || !KnotBenutzt[q])
      continue;
    if (!raeumlich()) {
      G.Punkt(xKnot[p], yKnot[p]);
      G.Punkt(xKnot[q], yKnot[q]);
      continue;
    }
    double u1, v1, u2, v2;
    // Both ends are projected before either counts, so a member with one end that has no image is
    // left out whole.
    if (!Punkt_projizieren(xKnot[p], yKnot[p], zKnot[p], Projektion, Bezugspunkt[0], Bezugspunkt[1],
                           Bezugspunkt[2], Augabstand, 1, Projektion_zentral, u1, v1) ||
        !Punkt_projizieren(xKnot[q], yKnot[q], zKnot[q], Projektion, Bezugspunkt[0], Bezugspunkt[1],
                           Bezugspunkt[2], Augabstand, 1, Projektion_zentral, u2, v2))
      continue;
    G.Punkt(u1, v1);
    G.Punkt(u2, v2);
  }
  // Discards what the members gave and measures all nodes, including those no member uses.
  if (Bereich_neu || nStab <= 0 || nS < 1) {
    G = Grenzen();
    if (Ursprung) G.Null();
    for (int k = 1; k <= nK; ++k) G.Modellpunkt(xKnot[k], yKnot[k], zKnot[k]);
  }
  G.Ausgeben(a);
}

void Knoten_ausdehnung(double a[4]) {
  Grenzen G;
  const int nK = Knoten_vorhanden();
  if (raeumlich()) {
    const bool Achsen = Achsen_gezeigt();
    // Index 0 stands for the origin, which counts when the axes are shown and KnotBenutzt[0] is
    // set.
    for (int k = 0; nK > 0 && k <= nK; ++k) {
      if (!KnotBenutzt[k] || (k == 0 && !Achsen)) continue;
      if (k == 0)
        G.Modellpunkt(0, 0, 0);
      else
        G.Modellpunkt(xKnot[k], yKnot[k], zKnot[k]);
    }
    // The axis tips count even if there are no nodes yet.
    if (Achsen) {
      G.Modellpunkt(Achsenlaenge, 0, 0);
      G.Modellpunkt(0, Achsenlaenge, 0);
      G.Modellpunkt(0, 0, Achsenlaenge);
    }
  } else if (nK > 0) {
    // With a STAB block just the nodes in use count; without one all do, and with them the origin
    // as index 0.
    const bool nur_gezeigte = Block_vorhanden[Platz_STAB] != 0;
    for (int k = 0; k <= nK; ++k) {
      if (nur_gezeigte && !KnotBenutzt[k]) continue;
      if (k == 0)
        G.Punkt(0, 0);
      else
        G.Punkt(xKnot[k], yKnot[k]);
    }
  }
  G.Ausgeben(a);
}
