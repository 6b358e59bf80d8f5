// Member value runs of plane frames and grillages for the pictures and the status bar.
#include "pictures/Stabverlauf.h"

#include <algorithm>
#include <cmath>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabelement.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"
#include "pictures/Teilsystem.h"
#include "results/Aufpunkte.h"
#include "results/MaxMin.h"
#include "results/Stabauswertung.h"

namespace {

// Evaluation points of a run by the picture setting.
int Punktzahl() { return Kurvenpunkte == 1 ? 21 : Kurvenpunkte == 2 ? 11 : 31; }

// A deformation value turned into the bedding value of the switch in force, else itself.
double Bettungswert(int Art, int m, double v) {
  // Dividing by 1000 returns from mm or mm/m to the base unit before the bedding factor applies: 5
  // mm with a factor of 2000 gives 10. A missing bedding table gives 0.
  if (Art == Verlauf_u && t_Werte) return v / 1000 * (BettungX ? BettungX[m] : 0.0);
  if (Art == Verlauf_w && q_Werte) return v / 1000 * (BettungQ ? BettungQ[m] : 0.0);
  if (Art == Verlauf_phi && m_Werte) return v / 1000 * (BettungYY ? BettungYY[m] : 0.0);
  return v;
}

// Evaluates the member for the columns of the job; deformations in mm and mm/m; the
// combinations formed at the points in jobs 1 and 3.
void Spalten_auswerten(int m, int n, int Spalte, int Spalten) {
  int von = 1, bis = nLaFa;
  // Second-order theory evaluates the requested column alone; buckling and vibration jobs count
  // eigenvalues instead of load cases.
  if (job_Berechnung == Job_ThII) von = bis = Spalte;
  if (job_Berechnung == Job_Knicken || job_Berechnung == Job_Eigenfrequenzen) bis = nEigen;
  bis = std::min(bis, Spalten);
  for (int c = std::max(von, 1); c <= bis; ++c) {
    Stab2D_auswerten(c, m, n);
    // Scales the shared tables in place, so a column may pass here just once after each
    // Stab2D_auswerten.
    for (int k = 1; k <= n; ++k) PunktU[k][c] *= 1000, PunktW[k][c] *= 1000, PunktVV[k][c] *= 1000;
  }
  // Runs after the scaling loop and is not scaled again, so the combinations have to come from
  // columns already in mm and mm/m.
  if (job_Berechnung == Job_ThI || job_Berechnung == Job_ThII_Lastfaelle) LaKo_Punkte_bilden(n, 0);
  if (job_Berechnung == Job_Knicken && Knick_Verfahren != 3 && Spalte >= 1 && Spalte <= Spalten)
    for (int k = 1; k <= n; ++k) PunktN[k][Spalte] = StabNII ? StabNII[m] : 0.0;
}

// The member and column evaluated last, with its points.
struct Auswertung {
  // m = 0 marks that no evaluation can be reused. The values themselves stay in the shared Punkt
  // tables; this record holds just their member, column, point count and kinds. A caller must
  // therefore ask for a new evaluation once those tables or the results have changed.
  int m = 0, Spalte = 0, n = 0;
  std::vector<int> Arten;
};
Auswertung Zuletzt;

}  // namespace

int Stabverlauf2D_berechnen(int m, int Art, int Huelle, int Spalte, double Massstab, double c, double d,
                            Stabverlauf &V, int auswerten) {
  V = Stabverlauf{};
  if (isFAWE || m < 1 || m > nStab || !bPunkteAngelegt || !StabLaenge) return 0;
  // Must precede the reading of coordinates and StabLaenge, since the call recomputes the lengths
  // and, for a column below 1, restores the original node coordinates.
  if (Ergebnisse_vorhanden && bTHIII == 2) Knotenkoordinaten_zuruecksetzen(Spalte);
  const int a = StabKnotLi[m], b = StabKnotRe[m];
  if (a < 1 || a > nKnot || b < 1 || b > nKnot) return 0;
  dxAktuell = xKnot[b] - xKnot[a];
  dyAktuell = yKnot[b] - yKnot[a];
  const double L = StabLaenge[m];
  if (!(L > 0)) return 0;
  const double cs = dxAktuell / L, sn = dyAktuell / L;
  const bool Umhuellende = Huelle && Art != Verlauf_Biegelinie;
  int Typ = 0, q = 0;
  if (Umhuellende) {
    if (Art >= Verlauf_N && Art <= Verlauf_M)
      Typ = MaMi_Schnittgroessen, q = Art;
    else if (Art >= Verlauf_phi && Art <= Verlauf_u)
      Typ = MaMi_Verformungen, q = 10 - Art;
    else
      return 0;
  }

  const int Spalten = std::min(nPunktSpalten, nSpalten);
  if (auswerten || Zuletzt.m != m || Zuletzt.Spalte != Spalte) {
    // Stays 0 until the evaluation is complete, so an interrupted one is not mistaken for a usable
    // one.
    Zuletzt.m = 0;
    Aufpunkte_bestimmen(m, Punktzahl(), Zuletzt.n, PunktX, Zuletzt.Arten);
    Spalten_auswerten(m, Zuletzt.n, Spalte, Spalten);
    Zuletzt.m = m, Zuletzt.Spalte = Spalte;
  }
  const int n = Zuletzt.n;
  const std::vector<int> &Arten = Zuletzt.Arten;
  // A column outside the tables does not end the call: its values are taken as 0 and the curve
  // lies on the member axis.
  const bool Spalte_da = Spalte >= 1 && Spalte <= Spalten;

  // Room for the envelope's last index 2n + 3; with n = 21 that is 46 entries, 0 to 45.
  const int Groesse = 2 * n + 4;
  V.xs.assign(Groesse, 0.0), V.ys.assign(Groesse, 0.0), V.Werte.assign(Groesse, 0.0);
  V.Stellen.assign(Groesse, 0.0), V.Arten.assign(Groesse, 0);
  const double x0 = xKnot[a] - c, y0 = yKnot[a] - d, x1 = xKnot[b] - c, y1 = yKnot[b] - d;
  V.xs[0] = x0, V.ys[0] = y0;
  // Curve point k at position x, offset perpendicular to the member by v.
  auto quer = [&](int k, double x, double v) {
    // The offset direction is (sn, -cs). On a horizontal member from left to right (cs = 1, sn =
    // 0) a value of 2 at scale 0.5 moves the point by -1 in y.
    V.xs[k] = x * cs + x0 + v * Massstab * sn;
    V.ys[k] = x * sn + y0 - v * Massstab * cs;
  };
  for (int k = 1; k <= n; ++k) {
    V.Stellen[k] = PunktX[k];
    V.Arten[k] = k < static_cast<int>(Arten.size()) ? Arten[k] : 0;
  }

  if (!Umhuellende) {
    double v = 0;
    for (int k = 1; k <= n; ++k) {
      const double x = PunktX[k];
      const double N = Spalte_da ? PunktN[k][Spalte] : 0, Q = Spalte_da ? PunktVz[k][Spalte] : 0,
                   M = Spalte_da ? PunktMy[k][Spalte] : 0, u = Spalte_da ? PunktU[k][Spalte] : 0,
                   w = Spalte_da ? PunktW[k][Spalte] : 0, phi = Spalte_da ? PunktVV[k][Spalte] : 0;
      // Turns the local displacements into drawing axes. A grillage leaves u out, because there it
      // is a twist and not a shift. With cs = 0.8, sn = 0.6, u = 0 and w = 5 the result is D1 = 3,
      // D2 = -4, and the value stored for the deformed shape is 5.
      const double D1 = isROST ? w * sn : u * cs + w * sn;
      const double D2 = isROST ? -w * cs : u * sn - w * cs;
      if (Art == Verlauf_Biegelinie && job_Berechnung != Job_Einflusslinien) {
        V.xs[k] = x * cs + x0 + D1 * Massstab;
        V.ys[k] = x * sn + y0 + D2 * Massstab;
        V.Werte[k] = std::sqrt(D1 * D1 + D2 * D2);
        continue;
      }
      if (Art == Verlauf_Biegelinie) {
        v = EL_Groesse == 2 ? -phi : EL_Groesse == 3 ? (isROST ? u : D1) : (isROST ? w : -D2);
        const bool Verformungsgroesse =
            (iEliGroesse >= 3 && iEliGroesse <= 5) || (iEliGroesse >= 9 && iEliGroesse <= 11);
        // The curve is drawn from the value scaled by 1000, while the stored value has that factor
        // removed unless iEliGroesse names one of the listed quantities.
        V.Werte[k] = Verformungsgroesse ? v : v / 1000;
      } else if (Art >= Verlauf_N && Art <= Verlauf_M) {
        v = Art == Verlauf_N ? N : Art == Verlauf_Q ? Q : M;
        V.Werte[k] = v;
      } else if (Art >= Verlauf_phi && Art <= Verlauf_u) {
        v = Bettungswert(Art, m, Art == Verlauf_phi ? phi : Art == Verlauf_w ? w : u);
        // Writes the converted value back, so later reads of this evaluation find the bedding
        // value. Asking for the same kind again without a new evaluation would convert it twice.
        if (Spalte_da) (Art == Verlauf_phi ? PunktVV : Art == Verlauf_w ? PunktW : PunktU)[k][Spalte] = v;
        V.Werte[k] = v;
      } else {
        V.Werte[k] = v;
      }
      quer(k, x, v);
    }
    V.xs[n + 1] = x1, V.ys[n + 1] = y1, V.Stellen[n + 1] = n >= 1 ? PunktX[n] : 0;
    V.xs[n + 2] = x0, V.ys[n + 2] = y0;
    V.Anzahl = Art == Verlauf_Biegelinie && job_Berechnung != Job_Einflusslinien ? n : n + 1;
    return 1;
  }

  for (int k = 1; k <= n; ++k) {
    MaMi_Feld R = {};
    MaxMin_bilden(k, R, Typ);
    const double x = PunktX[k];
    // Rows come in pairs for each quantity: q = 3 has its maximum in row 5 and its minimum in row
    // 6, both read in column q.
    double vmax = R[2 * q - 1][q], vmin = R[2 * q][q];
    // Converts local copies; the point tables keep their deformations here, unlike in the
    // single-column branch.
    if (Typ == MaMi_Verformungen) vmax = Bettungswert(Art, m, vmax), vmin = Bettungswert(Art, m, vmin);
    V.Werte[k] = vmax;
    quer(k, x, vmax);
    // The minimum curve also runs from start to end. With n = 21 it fills 24 to 44, between the
    // start node at 23 and the end node at 45.
    V.Werte[n + 2 + k] = vmin;
    quer(n + 2 + k, x, vmin);
    V.Stellen[n + 2 + k] = V.Stellen[k];
    V.Arten[n + 2 + k] = V.Arten[k];
  }
  V.xs[n + 1] = V.xs[2 * n + 3] = x1, V.ys[n + 1] = V.ys[2 * n + 3] = y1;
  V.xs[n + 2] = x0, V.ys[n + 2] = y0;
  V.Stellen[n + 1] = V.Stellen[2 * n + 3] = n >= 1 ? PunktX[n] : 0;
  V.Anzahl = 2 * n + 3;
  return 1;
}
