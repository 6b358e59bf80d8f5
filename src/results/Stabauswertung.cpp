// Member evaluation at the evaluation points through the member solution of the analysis.
#include "results/Stabauswertung.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Potenzreihenstab.h"
#include "analysis/Rechenstand.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "results/Aufpunkte.h"
#include "results/Stabauswertung_intern.h"

namespace {

// A load column that holds no load element: the member solution then gives the part of
// the state that comes from the end displacements alone.
constexpr int ohne_Lasten = -1;

// The member length the member solution reads, replaced for one evaluation (deformed
// third-order geometry) and put back afterwards.
class Laenge_fuer_Auswertung {
 public:
  Laenge_fuer_Auswertung(int m, double L) : m_(m), alt_(StabLaenge[m]) { StabLaenge[m] = L; }
  ~Laenge_fuer_Auswertung() { StabLaenge[m_] = alt_; }
  Laenge_fuer_Auswertung(const Laenge_fuer_Auswertung &) = delete;
  Laenge_fuer_Auswertung &operator=(const Laenge_fuer_Auswertung &) = delete;

 private:
  int m_;
  double alt_;
};

// State at x with the member loads of the load column counted Faktor times: the member
// solution is linear in the end displacements and the loads, so the loads need not be
// scaled in the model.
void Zustand(int m, int Lastfall, double Faktor, double x, const double *p, double *v) {
  double w[7];
  std::copy(p, p + 7, w);
  Zustandsgroessen_berechnen(1, m, Lastfall, x, w);
  if (Faktor == 1.0) {
    std::copy(w, w + 7, v);
    return;
  }
  double w0[7];
  std::copy(p, p + 7, w0);
  Zustandsgroessen_berechnen(1, m, ohne_Lasten, x, w0);
  for (int i = 1; i <= 6; ++i) v[i] = (1.0 - Faktor) * w0[i] + Faktor * w[i];
}

}  // namespace

double **Verschiebungsquelle() {
  const bool Iterationen =
      job_Berechnung == Job_ThII || (job_Berechnung == Job_Knicken && Knick_Verfahren == 3);
  return Iterationen ? Verschiebungen : LastVektoren;
}

double Knotenverschiebung(double **Quelle, int r, int n, int k) {
  if (!Quelle || r < 0 || r > nSpalten || !Quelle[r] || n < 1 || n > nKnot || !KnotFrGr) return 0;
  const int f = KnotFrGr[n];
  if (f < 1 || f + k > nFrGr) return 0;
  return Quelle[r][f + k];
}

int Normalkraft_II_setzen(int m, int c, int Dritte_Ordnung) {
  int l = c;
  const auto Mittel = [&] { return ErgNLi && ErgNRe ? (ErgNLi[m][c] + ErgNRe[m][c]) / 2 : 0.0; };
  if (job_Berechnung == Job_ThII) {
    if (c > nIter) {
      StabNII[m] = 0;
    } else {
      l = 1;
      StabNII[m] = Dritte_Ordnung == 1 || c == 1 ? 0.0 : Mittel();
    }
  } else if (job_Berechnung == Job_Knicken && Knick_Verfahren == 3) {
    StabNII[m] = Mittel();
  } else if (!bIterJob) {
    StabNII[m] = 0;
  }
  if (bIterJob && job_Berechnung != Job_ThII && Dritte_Ordnung == 2) StabNII[m] = 0;
  return l;
}

void Betragsmaximum(double &Max, double **Matrix, int n, int c) {
  for (int k = 1; k <= n; ++k) Max = std::max(Max, std::fabs(Matrix[k][c]));
}

void Bettungsmaxima(int m) {
  maxWert7 = std::max(maxWert7, BettungQ ? std::fabs(BettungQ[m]) : 0.0);
  maxWert8 = std::max(maxWert8, BettungX ? std::fabs(BettungX[m]) : 0.0);
  maxWert9 = std::max(maxWert9, BettungYY ? std::fabs(BettungYY[m]) : 0.0);
}

void Stab2D_auswerten(int c, int m, int n) {
  OmegaAktuell = 0;
  if (!bPunkteAngelegt || m < 1 || m > nStab || c < 1 || c > nPunktSpalten) return;
  n = std::clamp(n, 0, Aufpunkte_max);
  for (double **P : {PunktN, PunktVz, PunktMy, PunktU, PunktW, PunktVV})
    for (int k = 1; k <= n; ++k) P[k][c] = 0;
  double **Quelle = Verschiebungsquelle();
  if (!Quelle || c > nSpalten) return;

  const int a = StabKnotLi[m], b = StabKnotRe[m];
  auto gueltig = [](int k) { return k >= 1 && k <= nKnot; };
  if (!gueltig(a) || !gueltig(b)) return;

  // Geometry from the current node coordinates; under third order started by first order
  // from the undeformed nodes plus the displacements of the load step.
  double xa = xKnot[a], ya = yKnot[a], za = zKnot[a], xb = xKnot[b], yb = yKnot[b], zb = zKnot[b];
  double Lastfaktor = 1.0;
  if (bTHIII == 1) {
    const double f0 = LastWert1 && LastWert1[0] != 0 ? LastWert1[0] : 1.0;
    Lastfaktor = Quelle[c][0] / f0;
    const int s = nLaststufen == 1 ? c - 1 : c;
    xa = x0Knot[a] + Knotenverschiebung(Quelle, s, a, 0);
    xb = x0Knot[b] + Knotenverschiebung(Quelle, s, b, 0);
    if (isFAWE) {
      ya = y0Knot[a] + Knotenverschiebung(Quelle, s, a, 1),
      yb = y0Knot[b] + Knotenverschiebung(Quelle, s, b, 1);
      za = z0Knot[a] + Knotenverschiebung(Quelle, s, a, 2),
      zb = z0Knot[b] + Knotenverschiebung(Quelle, s, b, 2);
    } else {
      ya = y0Knot[a] - Knotenverschiebung(Quelle, s, a, 1),
      yb = y0Knot[b] - Knotenverschiebung(Quelle, s, b, 1);
    }
  }
  const double dx = xb - xa, dy = yb - ya, dz = isFAWE ? zb - za : 0.0;
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  // A member without length has no course: its points keep the zeros.
  if (!(L > 0) || !(StabLaenge[m] > 0)) return;
  const double cs = dx / L, sn = dy / L;

  // End displacements in member axes.
  double d[2][3];
  for (int e = 0; e < 2; ++e) {
    const int k = e ? b : a;
    const double d1 = Knotenverschiebung(Quelle, c, k, 0), d2 = Knotenverschiebung(Quelle, c, k, 1),
                 d3 = Knotenverschiebung(Quelle, c, k, 2);
    if (isROST) {
      d[e][0] = d1 * cs - d3 * sn;  // twist in the axial slot
      d[e][1] = d2;
      d[e][2] = d1 * sn + d3 * cs;
    } else {
      d[e][0] = d1 * cs - d2 * sn;
      d[e][1] = d1 * sn + d2 * cs;
      d[e][2] = d3;
    }
  }
  const int Gelenk = GelenkLiKopie ? GelenkLiKopie[m] : 0;
  double p[7] = {0, -d[0][2], d[0][1], d[0][0], -d[1][2], d[1][1], d[1][0]};
  const int Bits[7] = {0, 8, 16, 32, 1, 2, 4};
  for (int i = 1; i <= 6; ++i)
    if (Gelenk & Bits[i]) p[i] = 0;

  const int l = Normalkraft_II_setzen(m, c, bTHIII);

  {
    std::optional<Laenge_fuer_Auswertung> Ersatz;
    if (bTHIII == 1 && L != StabLaenge[m]) Ersatz.emplace(m, L);
    for (int k = 1; k <= n; ++k) {
      double v[7] = {};
      Zustand(m, l, Lastfaktor, PunktX[k], p, v);
      PunktN[k][c] = v[6];
      PunktVz[k][c] = v[4];
      PunktMy[k][c] = v[3];
      PunktU[k][c] = v[5];
      PunktW[k][c] = v[1];
      PunktVV[k][c] = v[2];
    }
  }

  Betragsmaximum(maxWert1, PunktN, n, c);
  Betragsmaximum(maxWert2, PunktVz, n, c);
  Betragsmaximum(maxWert3, PunktMy, n, c);
  Betragsmaximum(maxVerformung, PunktU, n, c);
  if (job_Berechnung != Job_Knicken && !bTHIII) Betragsmaximum(maxWLi, PunktW, n, c);
  Betragsmaximum(maxWert6, PunktVV, n, c);
  Bettungsmaxima(m);
}

void LaKo_Punkte_bilden(int n, int raeumlich) {
  if (!bPunkteAngelegt || !LaKoFaktor) return;
  n = std::clamp(n, 0, Aufpunkte_max);
  std::vector<double **> Matrizen = {PunktN, PunktVz, PunktMy, PunktU, PunktW, PunktVV};
  if (raeumlich) Matrizen.insert(Matrizen.end(), {PunktMt, PunktVy, PunktMz, PunktV, PunktUU, PunktWW});
  const int Faktorzeilen = nFaelleAngelegt + nLaKoAngelegt;
  for (int j = 1; j <= nLaKo && j <= nLaKoAngelegt; ++j) {
    const int c = nLaFa + j;
    if (c > nPunktSpalten) break;
    for (double **P : Matrizen)
      for (int k = 1; k <= n; ++k) {
        double s = 0;
        for (int i = 1; i < c && i <= Faktorzeilen; ++i)
          if (LaKoFaktor[i][j] != 0) s += LaKoFaktor[i][j] * P[k][i];
        P[k][c] = s;
      }
  }
}
