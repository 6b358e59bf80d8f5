// Member value runs of 3D frames: the course of one quantity along a member, offset in the
// member's own axes and projected by the view's projection.
#include <algorithm>
#include <cmath>

#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabelement.h"
#include "drawing/Projektion.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "pictures/Bildzustand.h"
#include "pictures/Stabverlauf.h"
#include "results/Aufpunkte.h"
#include "results/MaxMin.h"
#include "results/Stabauswertung.h"

namespace {

// Builds the curve of one result quantity along a spatial member. The main routine fetches the
// rotation and the evaluation points, evaluates the columns of the job into the shared Punkt
// tables, forms combinations and then fills the run for one column or for the max/min envelope.
// Matrix and Huellgroesse translate a picture kind into its table and its envelope number, while
// the two local functions quer and setzen turn a value into an offset in member axes and then into
// a projected point. Nothing is reused between calls, and deformations stay unscaled in the tables
// until they are drawn.
int Punktzahl() { return Kurvenpunkte == 1 ? 15 : Kurvenpunkte == 2 ? 5 : 31; }

// Point matrix of a kind and its place in the spatial envelope (N, Vy, Vz, Mt, My, Mz).
double **Matrix(int Art) {
  switch (Art) {
    case Verlauf_N:
      return PunktN;
    case Verlauf_Q:
      return PunktVz;
    case Verlauf_M:
      return PunktMy;
    case Verlauf_phi:
      return PunktMt;
    case Verlauf_w:
      return PunktVy;
    case Verlauf_u:
      return PunktMz;
    default:
      return nullptr;
  }
}
// The number q selects the row pair of the envelope: kind Verlauf_M gives 5, so its maximum is
// R[9][5] and its minimum R[10][5]. The 0 is not reached from the envelope branch, because kinds
// without a matrix are turned away earlier.
int Huellgroesse(int Art) {
  switch (Art) {
    case Verlauf_N:
      return 1;
    case Verlauf_Q:
      return 3;
    case Verlauf_M:
      return 5;
    case Verlauf_phi:
      return 4;
    case Verlauf_w:
      return 2;
    case Verlauf_u:
      return 6;
    default:
      return 0;
  }
}

}  // namespace

int Stabverlauf3D_berechnen(int m, int Art, int Huelle, int Spalte, double Massstab, double c, double d,
                            Stabverlauf &V) {
  V = Stabverlauf{};
  if (m < 1 || m > nStab || !bPunkteAngelegt || !StabLaenge) return 0;
  const int a = StabKnotLi[m], b = StabKnotRe[m];
  if (a < 1 || a > nKnot || b < 1 || b > nKnot) return 0;
  dxAktuell = xKnot[b] - xKnot[a];
  dyAktuell = yKnot[b] - yKnot[a];
  const double L = StabLaenge[m];
  // The rotation has to be set up before setzen is used, since setzen passes 0 instead of the
  // member number to Vektor_transformieren.
  if (!(L > 0) || !Drehmatrix_Stab(m)) return 0;
  const bool Umhuellende = Huelle && Art != Verlauf_Biegelinie;
  // Turns away unknown kinds before any evaluation, so Matrix(Art) can be indexed below without
  // another check.
  if (Art != Verlauf_Biegelinie && !Matrix(Art)) return 0;

  const int Spalten = std::min(nPunktSpalten, nSpalten);
  int n = 0;
  std::vector<int> Arten;
  Aufpunkte_bestimmen(m, Punktzahl(), n, PunktX, Arten);
  int von = 1, bis = nLaFa;
  // Second-order theory fills just the requested column; the eigenvalue jobs run up to nEigen, and
  // both are cut to the columns the tables hold.
  if (job_Berechnung == Job_ThII) von = bis = Spalte;
  if (job_Berechnung == Job_Knicken || job_Berechnung == Job_Eigenfrequenzen) bis = nEigen;
  bis = std::min(bis, Spalten);
  for (int s = std::max(von, 1); s <= bis; ++s) Stab3D_auswerten(s, m, n);
  if (job_Berechnung == Job_ThI || job_Berechnung == Job_ThII_Lastfaelle) LaKo_Punkte_bilden(n, 1);
  // Buckling shows the member's one normal force from StabNII at the points of the column, or 0
  // when that table is missing.
  if (job_Berechnung == Job_Knicken && Spalte >= 1 && Spalte <= Spalten)
    for (int k = 1; k <= n; ++k) PunktN[k][Spalte] = StabNII ? StabNII[m] : 0.0;
  const bool Spalte_da = Spalte >= 1 && Spalte <= Spalten;

  const int Groesse = 2 * n + 4;
  V.xs.assign(Groesse, 0.0), V.ys.assign(Groesse, 0.0), V.Werte.assign(Groesse, 0.0);
  V.Stellen.assign(Groesse, 0.0), V.Arten.assign(Groesse, 0);
  // Curve point k: the member point at x offset by (0, oy, oz) in member axes, projected.
  auto setzen = [&](int k, double x, double ox, double oy, double oz) {
    // The offset is applied in member axes and rotated together with x, then added to the start
    // node. The shift by c and d follows the projection, as it is measured in the picture.
    const double lokal[3] = {x + ox, oy, oz};
    double g[3];
    Vektor_transformieren(0, 0, 0, lokal, g);
    double u = 0, v = 0;
    Punkt_projizieren(xKnot[a] + g[0], yKnot[a] + g[1], zKnot[a] + g[2], Projektion, Bezugspunkt[0],
                      Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1, Projektion_zentral, u, v);
    V.xs[k] = u - c, V.ys[k] = v - d;
  };
  // Offset of a value of the kind: along local z, for Vy along local y, for Mz along -y.
  auto quer = [&](int k, double x, double w) {
    if (Art == Verlauf_w)
      setzen(k, x, 0, w * Massstab, 0);
    else if (Art == Verlauf_u)
      setzen(k, x, 0, -w * Massstab, 0);
    else
      setzen(k, x, 0, 0, w * Massstab);
  };
  for (int k = 1; k <= n; ++k) {
    V.Stellen[k] = PunktX[k];
    V.Arten[k] = k < static_cast<int>(Arten.size()) ? Arten[k] : 0;
  }
  // The frame points pass through the same projection as the curve, so the base line and the curve
  // fit together in any view.
  setzen(0, 0, 0, 0, 0);
  setzen(n + 1, L, 0, 0, 0);
  V.Stellen[n + 1] = n >= 1 ? PunktX[n] : 0;

  if (!Umhuellende) {
    for (int k = 1; k <= n; ++k) {
      const double x = PunktX[k];
      if (Art == Verlauf_Biegelinie) {
        // An influence line of a spatial frame is not drawn: the points stay empty.
        if (job_Berechnung == Job_Einflusslinien || !Spalte_da) continue;
        // The tables hold metres here, hence the factor 1000 for both the curve and the value: u =
        // 0.003, v = 0, w = 0.004 gives 5 mm.
        const double u = PunktU[k][Spalte], v = PunktV[k][Spalte], w = PunktW[k][Spalte];
        setzen(k, x, u * Massstab * 1000, v * Massstab * 1000, w * Massstab * 1000);
        V.Werte[k] = 1000 * std::sqrt(u * u + v * v + w * w);
        continue;
      }
      const double w = Spalte_da ? Matrix(Art)[k][Spalte] : 0;
      V.Werte[k] = w;
      quer(k, x, w);
    }
    // Starts the deformed shape at its first displaced point instead of the undeformed node.
    // Without points index 1 would be the end node, so n is checked.
    if (Art == Verlauf_Biegelinie && job_Berechnung != Job_Einflusslinien && n >= 1)
      V.xs[0] = V.xs[1], V.ys[0] = V.ys[1];
    // Copied after the start point may have been moved, so both entries agree.
    V.xs[n + 2] = V.xs[0], V.ys[n + 2] = V.ys[0];
    V.Anzahl = Art == Verlauf_Biegelinie && job_Berechnung != Job_Einflusslinien ? n : n + 1;
    return 1;
  }

  const int q = Huellgroesse(Art);
  for (int k = 1; k <= n; ++k) {
    MaMi_Feld R = {};
    // Internal forces are requested for kinds 7 to 9 too, because in space these stand for Mt, Vy
    // and Mz.
    MaxMin_bilden(k, R, MaMi_Schnittgroessen);
    const double x = PunktX[k], vmax = R[2 * q - 1][q], vmin = R[2 * q][q];
    V.Werte[k] = vmax;
    quer(k, x, vmax);
    V.Werte[n + 2 + k] = vmin;
    quer(n + 2 + k, x, vmin);
    V.Stellen[n + 2 + k] = V.Stellen[k];
    V.Arten[n + 2 + k] = V.Arten[k];
  }
  // Frames the minimum curve with the projected nodes already computed for the maximum curve.
  V.xs[2 * n + 3] = V.xs[n + 1], V.ys[2 * n + 3] = V.ys[n + 1];
  V.xs[n + 2] = V.xs[0], V.ys[n + 2] = V.ys[0];
  V.Stellen[2 * n + 3] = V.Stellen[n + 1];
  V.Anzahl = 2 * n + 3;
  return 1;
}
