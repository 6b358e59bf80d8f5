#include "design/Umlagerung.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/Rechenstand.h"
#include "design/Stbbemessung.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Matrizen.h"
#include "model/Knotentabelle.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Material.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "results/Aufpunkte.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"
#include "results/Stabauswertung.h"

void Umlagerungstafel::anlegen(int n) {
  for (std::vector<double> *v : {&Mo, &No, &Vo, &Mu, &Nu, &Vu, &Md, &Vd}) v->assign(n + 2, 0.0);
  Linien.clear();
  Nmax = Nmin = Vdmax = Vdmin = 0;
  geaendert = 0;
}

namespace {

// The columns of the member evaluated at its points, combinations formed; the column of
// a single-column envelope (0 when the envelope comes from the rules).
int Spalten_auswerten(int m, int n, int Spaltenmodus) {
  const int Spalten = std::min(nPunktSpalten, nSpalten);
  if (Spaltenmodus == 1) {
    if (nIter >= 1 && nIter <= Spalten) Stab2D_auswerten(nIter, m, n);
    return nIter;
  }
  for (int c = 1; c <= nLaFa && c <= Spalten; ++c) Stab2D_auswerten(c, m, n);
  if (nLaKo > 0) LaKo_Punkte_bilden(n, 0);
  const bool ein_Fall =
      nLaFa + nLaKo == 1 && (job_Berechnung == Job_ThI || job_Berechnung == Job_ThII_Lastfaelle);
  return ein_Fall && nMaMi == 0 ? 1 : 0;
}

// The six envelope rows of point i (max/min of N, V, M with the simultaneous forces); A,
// when given, the columns each row is made of.
void Huelle(int i, int Spalte, MaMi_Feld R, MaMi_Anteile *A = nullptr) {
  for (int r = 0; r < MaMi_Zeilen; ++r)
    for (int q = 0; q < MaMi_Spalten; ++q) R[r][q] = 0;
  if (Spalte >= 1 && Spalte <= std::min(nPunktSpalten, nSpalten)) {
    for (int r = 1; r <= 6; ++r)
      R[r][1] = PunktN[i][Spalte], R[r][2] = PunktVz[i][Spalte], R[r][3] = PunktMy[i][Spalte];
    if (A)
      for (int r = 0; r < MaMi_Zeilen; ++r) {
        A->F[r].assign(static_cast<std::size_t>(Spalte) + 1, 0.0);
        A->F[r][Spalte] = 1;
        A->linear[r] = true;
      }
    return;
  }
  MaxMin_bilden(i, R, MaMi_Schnittgroessen, A);
}

// Adds to T the moment line of every column sum that gives the largest or smallest moment
// of point i (each sum once), from the member's own columns at points 1..n.
void Linien_sammeln(int n, const MaMi_Anteile &A, std::vector<std::vector<double>> &Summen,
                    Umlagerungstafel &T) {
  const int Spalten = std::min(nPunktSpalten, nSpalten);
  for (int r : {5, 6}) {
    if (!A.linear[r]) continue;
    const std::vector<double> &F = A.F[r];
    if (std::find(Summen.begin(), Summen.end(), F) != Summen.end()) continue;
    Summen.push_back(F);
    std::vector<double> M(n + 2, 0.0);
    bool leer = true, ganz = true;
    for (int c = 1; c < static_cast<int>(F.size()); ++c) {
      if (F[c] == 0) continue;
      leer = false;
      if (c > Spalten) {
        ganz = false;
        break;
      }
      for (int j = 1; j <= n; ++j) M[j] += F[c] * PunktMy[j][c];
    }
    if (!leer && ganz) T.Linien.push_back(std::move(M));
  }
}

double Nullen(double M) { return std::fabs(M) < 1e-5 ? 0.0 : M; }

double Signum(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

}  // namespace

int Schlusslinie_abziehen(int m, int n, Umlagerungstafel &T) {
  const double L = StabLaenge ? StabLaenge[m] : 0;
  if (!(L > 0) || n < 1) return 0;
  T.anlegen(n);
  const int Spalten = std::min(nPunktSpalten, nSpalten);
  for (int c = 1; c <= nLaFa && c <= Spalten; ++c) {
    Stab2D_auswerten(c, m, n);
    const double Ma = PunktMy[1][c], Mb = PunktMy[n][c];
    for (int i = 1; i <= n; ++i) PunktMy[i][c] -= (1 - PunktX[i] / L) * Ma + PunktX[i] / L * Mb;
  }
  if (nLaKo > 0) LaKo_Punkte_bilden(n, 0);
  const bool ein_Fall = nLaFa + nLaKo == 1 && nMaMi == 0;
  for (int i = 1; i <= n; ++i) {
    MaMi_Feld R;
    Huelle(i, ein_Fall ? 1 : 0, R);
    T.Mo[i] = R[5][3], T.No[i] = R[5][1], T.Vo[i] = R[5][2];
    T.Mu[i] = R[6][3], T.Nu[i] = R[6][1], T.Vu[i] = R[6][2];
  }
  return 1;
}

int Umlagerung_bemessen(int m, int n, Umlagerungstafel &T) {
  const double L = StabLaenge ? StabLaenge[m] : 0;
  if (!(L > 0) || n < 2 || !StabDruck || !Bit_testen(Druck_Umlagerung, StabDruck[m]) || !bUmlagerung)
    return 0;
  Umlagerungstafel S;  // chord-free tables
  Schlusslinie_abziehen(m, n, S);

  // Continuity: members joined to each end without a release there (the member itself
  // counts once).
  const int a = StabKnotLi[m], b = StabKnotRe[m];
  int ca = 0, cb = 0;
  for (int j = 1; j <= nStab && (ca < 2 || cb < 2); ++j) {
    const int g = GelenkLi ? GelenkLi[j] : 0;
    const bool Anfang_fest = !(g & (8 | 16 | 2)), Ende_fest = !(g & (1 | 2 | 16));
    if (StabKnotLi[j] == a && Anfang_fest) ++ca;
    if (StabKnotRe[j] == a && Ende_fest) ++ca;
    if (StabKnotLi[j] == b && Anfang_fest) ++cb;
    if (StabKnotRe[j] == b && Ende_fest) ++cb;
  }
  // Only a hogging end moment is redistributed.
  if (std::fabs(T.Mo[1]) + std::fabs(T.Mu[1]) < 1e-5 || T.Mu[1] >= 0) ca = 0;
  if (std::fabs(T.Mo[n]) + std::fabs(T.Mu[n]) < 1e-5 || T.Mu[n] >= 0) cb = 0;
  if (ca < 2 && cb < 2) return 0;
  double dMa = 0, dMb = 0;
  Materialsatz Mat;
  if (!StabMaterial || !Material_holen(StabMaterial[m], Mat)) Mat = Materialsatz{};
  auto Aenderung = [&](int Knoten, int i) {
    const double d = LagerBreiteWert3 && Knoten >= 1 && Knoten <= nKnot ? LagerBreiteWert3[Knoten] : 0;
    // A concrete end section that cannot be designed is not redistributed.
    if (Mat.Art == 'B' || Mat.Art == 'C') {
      double As1 = 0, As2 = 0, xd = 0, Hebel = 0;
      if (Biegung_bemessen(m, PunktX[i], T.Nu[i], 0, T.Mu[i], &As1, &As2, &xd, &Hebel) <= 0) return 0.0;
    }
    return Signum(d) * (1 - std::fabs(d)) * T.Mu[i];
  };
  if (ca != 0) dMa = Aenderung(a, 1);
  if (cb != 0) dMb = Aenderung(b, n);
  if (std::fabs(dMa) + std::fabs(dMb) < 0.001) return 0;

  std::vector<double> Mo_alt(T.Mo);
  for (int i = 1; i <= n; ++i) {
    const double xi = PunktX[i] / L;
    T.Mu[i] -= (1 - xi) * dMa + xi * dMb;
    T.Vd[i] += (dMa - dMb) / L;
    T.geaendert += 2;
  }

  // The largest moments grow where the governing case relied on a support moment that
  // the redistributed envelope no longer reaches.
  double Korrektur = 0;
  int Wechsel = 0;
  for (int i = 1; i <= n; ++i) {
    const int i1 = i == 1 ? 1 : i == n ? n - 1 : i - 1, i2 = i == 1 ? 2 : i == n ? n : i + 1;
    const std::vector<double> *Mcf = nullptr;
    if (Mo_alt[i1] >= 0 && Mo_alt[i2] >= 0)
      Mcf = &S.Mo;
    else if (Mo_alt[i1] <= 0 && Mo_alt[i2] <= 0)
      Mcf = &S.Mu;
    if (!Mcf) {
      Wechsel = i;
      T.Mo[i] += Korrektur;
      continue;
    }
    const double x1 = PunktX[i1] / L, x2 = PunktX[i2] / L;
    double A = 0, B = 0;
    if (GlSystem2(1e-10, 1 - x1, x1, 1 - x2, x2, Mo_alt[i1] - (*Mcf)[i1], Mo_alt[i2] - (*Mcf)[i2], &A, &B)) {
      const double da = std::max(T.Mu[1] - A, 0.0), db = std::max(T.Mu[n] - B, 0.0);
      const double xi = PunktX[i] / L;
      Korrektur = (1 - xi) * da + xi * db;
    }
    T.Mo[i] += Korrektur;
  }
  if (Wechsel > 1 && Wechsel < n) {
    const double x0 = PunktX[Wechsel - 1], x1 = PunktX[Wechsel + 1];
    if (x1 > x0)
      T.Mo[Wechsel] =
          T.Mo[Wechsel - 1] + (T.Mo[Wechsel + 1] - T.Mo[Wechsel - 1]) * (PunktX[Wechsel] - x0) / (x1 - x0);
  }

  // The corrections above work point by point and miss near the points of zero moment, and
  // the shift of the smallest moments by the support change holds only where the governing
  // combination of the support governs. Each governing combination, with a support moment
  // beyond the redistributed one brought back to it, is a state in equilibrium with its
  // loads: no point of the envelope may fall short of it in magnitude.
  const double Ma = T.Mu[1], Mb = T.Mu[n];
  for (const std::vector<double> &M : T.Linien) {
    const double sa = dMa != 0 ? std::max(Ma - M[1], 0.0) : 0.0,
                 sb = dMb != 0 ? std::max(Mb - M[n], 0.0) : 0.0;
    for (int i = 1; i <= n; ++i) {
      const double xi = PunktX[i] / L, l = Nullen(M[i] + (1 - xi) * sa + xi * sb);
      if (l > 0 && l > T.Mo[i]) T.Mo[i] = l, ++T.geaendert;
      if (l < 0 && l < T.Mu[i]) T.Mu[i] = l, ++T.geaendert;
    }
  }
  return 1;
}

int Umlagerungsgrenzlinie_bilden(int Modus, int m, int n, int Spaltenmodus, Umlagerungstafel &T) {
  const double L = StabLaenge ? StabLaenge[m] : 0;
  if (!(L > 0) || n < 1) return 0;
  std::vector<double> Md(T.Md);
  T.anlegen(n);
  if (Modus == 1 && static_cast<int>(Md.size()) == n + 2) T.Md = Md;
  const int Spalte = Spalten_auswerten(m, n, Spaltenmodus);
  T.Nmax = -1e20, T.Nmin = 1e20;
  std::vector<std::vector<double>> Summen;
  for (int i = 1; i <= n; ++i) {
    MaMi_Feld R;
    MaMi_Anteile A;
    Huelle(i, Spaltenmodus == 1 ? nIter : Spalte, R, &A);
    Linien_sammeln(n, A, Summen, T);
    T.Mo[i] = Nullen(R[5][3]), T.No[i] = R[1][1], T.Vo[i] = R[3][2];
    T.Mu[i] = Nullen(R[6][3]), T.Nu[i] = R[2][1], T.Vu[i] = R[4][2];
    T.Vd[i] = Betragsgroesster(T.Vo[i], T.Vu[i]);
    T.Nmax = std::max(T.Nmax, T.No[i]);
    T.Nmin = std::min(T.Nmin, T.Nu[i]);
    if (Modus == 0) T.Md[i] = std::fabs(T.Mu[i]) > std::fabs(T.Mo[i]) ? T.Mu[i] : T.Mo[i];
  }
  // The point matrices hold the member's own columns again after the chord-free pass.
  const int Ergebnis = Umlagerung_bemessen(m, n, T);
  if (Ergebnis) Spalten_auswerten(m, n, Spaltenmodus);

  // A support moment flattened over the support width, where that reduces it.
  const int a = StabKnotLi[m], b = StabKnotRe[m];
  auto Breite = [](int k, int Art) {
    return LagerBreiteArt && LagerBreite && k >= 1 && k <= nKnot && LagerBreiteArt[k] == Art ? LagerBreite[k]
                                                                                             : -1.0;
  };
  if (const double B = Breite(a, 1); B >= 0) {
    for (auto [M, V] : {std::pair{&T.Mo, &T.Vo}, std::pair{&T.Mu, &T.Vu}}) {
      const double Mn = (*M)[1] + (*V)[1] * B / 4;
      if (std::fabs(Mn) < std::fabs((*M)[1])) (*M)[1] = Mn;
    }
  }
  if (const double B = Breite(b, 1); B >= 0) {
    for (auto [M, V] : {std::pair{&T.Mo, &T.Vo}, std::pair{&T.Mu, &T.Vu}}) {
      const double Mn = (*M)[n] - (*V)[n] * B / 4;
      if (std::fabs(Mn) < std::fabs((*M)[n])) (*M)[n] = Mn;
    }
  }

  // Design shear from the full-load combination.
  if (Schubbemessung_voll) {
    for (int k = 1; k <= nLaKo; ++k) {
      const int c = nLaFa + k;
      if (c < static_cast<int>(LaFaName.size()) && LaFaName[c].find("VOLL-S") != std::string::npos &&
          c <= std::min(nPunktSpalten, nSpalten)) {
        for (int i = 1; i <= n; ++i) T.Vd[i] = PunktVz[i][c];
        break;
      }
    }
  }

  const double dL = DrusWertLi ? DrusWertLi[m] : 0, dR = DrusWertRe ? DrusWertRe[m] : 0;
  const double hL = HalbeLagerBreiteLi ? HalbeLagerBreiteLi[m] : 0,
               hR = HalbeLagerBreiteRe ? HalbeLagerBreiteRe[m] : 0;
  T.Vdmax = -1e20, T.Vdmin = 1e20;
  for (int i = 1; i <= n; ++i) {
    const double x = PunktX[i];
    if (1.001 * x >= dL && 0.999 * x <= L - dR)
      T.Vdmax = std::max(T.Vdmax, T.Vd[i]), T.Vdmin = std::min(T.Vdmin, T.Vd[i]);
  }
  if (T.Vdmax < T.Vdmin) T.Vdmax = T.Vdmin = 0;

  auto Punkt_bei = [&](double p) {
    for (int i = 1; i <= n; ++i)
      if (std::fabs(PunktX[i] - p) <= 0.001) return i;
    return 0;
  };
  const int iL = Punkt_bei(dL), iR = Punkt_bei(L - dR), iA = Punkt_bei(hL), iE = Punkt_bei(L - hR);
  int Lasten_links = 0, Lasten_rechts = 0;
  Stablasten_durchlaufen(m, [&](int e) {
    if (LastTyp[e] < Lasttyp_Einzellast_quer || LastTyp[e] > Lasttyp_Einzelmoment) return;
    if (LastWert3[e] <= dL) ++Lasten_links;
    if (LastWert3[e] >= L - dR) ++Lasten_rechts;
  });
  const bool Flaeche_a = Breite(a, 2) >= 0 && iA, Flaeche_e = Breite(b, 2) >= 0 && iE;
  // Copies of the face points: the points inside the supports take them.
  const double fa[6] = {iA ? T.Mo[iA] : 0, iA ? T.No[iA] : 0, iA ? T.Vo[iA] : 0,
                        iA ? T.Mu[iA] : 0, iA ? T.Nu[iA] : 0, iA ? T.Vu[iA] : 0};
  const double fe[6] = {iE ? T.Mo[iE] : 0, iE ? T.No[iE] : 0, iE ? T.Vo[iE] : 0,
                        iE ? T.Mu[iE] : 0, iE ? T.Nu[iE] : 0, iE ? T.Vu[iE] : 0};
  auto Flaeche = [&](int i, const double *F) {
    T.Mo[i] = F[0], T.No[i] = F[1], T.Vo[i] = F[2], T.Mu[i] = F[3], T.Nu[i] = F[4], T.Vu[i] = F[5];
  };
  const double VdL = iL ? T.Vd[iL] : 0, VdR = iR ? T.Vd[iR] : 0;
  for (int i = 1; i <= n; ++i) {
    const double x = PunktX[i];
    if (x < dL && iL && Lasten_links == 0) T.Vd[i] = VdL, ++T.geaendert;
    if (x > L - dR && iR && Lasten_rechts == 0) T.Vd[i] = VdR, ++T.geaendert;
    if (Flaeche_a && x < hL) Flaeche(i, fa);
    if (Flaeche_e && x > L - hR) Flaeche(i, fe);
  }
  return Ergebnis;
}

double Umlagerungsgrenze_berechnen(char Klasse, double fck, int hochduktil, double xd) {
  if (Klasse != 'C') return 0.85;
  double d;
  if (hochduktil)
    d = fck > 50 ? std::max(0.72 + 0.8 * xd, 0.8) : std::max(0.64 + 0.8 * xd, 0.7);
  else
    d = fck > 50 ? 1.0 : std::max(0.64 + 0.8 * xd, 0.85);
  return std::min(d, 1.0);
}

void Massgebende_Aufpunkte_waehlen(char Art, int m, int n, std::vector<int> &Flags,
                                   const std::vector<std::array<double, 10>> &Werte,
                                   const std::vector<int> &Arten) {
  if (!StabDruck || m < 1 || m > nStab || !Bit_testen(Druck_Dlt_minimal, StabDruck[m])) return;
  n = std::min({n, static_cast<int>(Flags.size()) - 1, static_cast<int>(Werte.size()) - 1});
  if (n < 1) return;
  std::vector<bool> gewaehlt(n + 1, false);
  const double L = StabLaenge ? StabLaenge[m] : 0;
  // The point of the largest value k among points a..b (only values above 0 count).
  auto groesster = [&](int k, int a, int b, bool Betrag) {
    int best = 0;
    double v = 0;
    for (int i = a; i <= b; ++i) {
      if (Flags[i] <= 0) continue;
      const double w = Betrag ? std::fabs(Werte[i][k]) : Werte[i][k];
      if (w > v) v = w, best = i;
    }
    if (best) gewaehlt[best] = true;
  };
  if (Art == 'B' || Art == 'C') {
    int h = n;  // last point of the first half
    for (int i = 1; i <= n; ++i)
      if (PunktX[i] > L / 2) {
        h = i - 1;
        break;
      }
    groesster(1, 1, n, false);
    const int k = Art == 'B' ? 5 : 6;
    for (auto [a, b] : {std::pair{1, h}, std::pair{h + 1, n}}) {
      groesster(2, a, b, false);
      groesster(k, a, b, false);
    }
    for (int i = 1; i <= n; ++i) {
      const int t = i < static_cast<int>(Arten.size()) ? Arten[i] : 0;
      if (Flags[i] > 0 && t >= Punkt_DRUS && t <= Punkt_Bemessung) gewaehlt[i] = true;
    }
  } else if (Art == 'S' || Art == 'M' || Art == 'H') {
    for (int k = 1; k <= 5; ++k)
      if (!(Art == 'H' && k == 4)) groesster(k, 1, n, true);
  }
  for (int i = 1; i <= n; ++i)
    if (!gewaehlt[i]) Flags[i] = -1;
}
