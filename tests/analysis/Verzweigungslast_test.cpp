// Buckling methods against Euler's columns: pi² EI / (beta L)² for the four classic cases,
// the buckling length, the mode count, and the load-step methods bracketing the factor.
#include "analysis/Verzweigungslast.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Eigenloeser.h"
#include "analysis/Eigenpaare.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Para.h"
#include "support/Eingabestatik.h"
#include "support/Rechnungstest.h"

namespace {

constexpr double EI = E_Stahl * 1e-4;  // 2.1e4 kNm²
constexpr double L = 3, P = 1000;

struct Saeule {
  const char *Name;
  int Lager_unten, Lager_oben;  // support codes (bits u, v, phi)
  double beta;                  // buckling length over L
};

// Pinned, cantilever, fixed-fixed and fixed-pinned (pi over the root 4.4934094579 of tan x = x).
const Saeule Saeulen[] = {
    {"gelenkig", 3, 1, 1.0},
    {"Kragstuetze", 7, 0, 2.0},
    {"eingespannt", 7, 5, 0.5},
    {"eingespannt-gelenkig", 7, 1, M_PI / 4.4934094579090642},
};

// Root of f in [a, b] by bisection (f changes sign there).
template <class F>
double Wurzel(F f, double a, double b) {
  const double fa = f(a);
  for (int i = 0; i < 200; ++i) {
    const double x = (a + b) / 2;
    ((f(x) > 0) == (fa > 0) ? a : b) = x;
  }
  return (a + b) / 2;
}

double Euler(double beta) { return M_PI * M_PI * EI / (beta * L * beta * L); }

class Verzweigungslast_test : public Rechnungstest {
 protected:
  // Vertical column of n members, P downwards at the top; H sideways at mid-height.
  static void Aufbauen_mit(const Saeule &s, int n = 2, double H = 0) {
    Tragwerk T;
    for (int i = 0; i <= n; ++i) T.Knoten.push_back({0, L * i / n, 0});
    for (int i = 1; i <= n; ++i) T.Staebe.push_back({i, i + 1});
    T.Lager = {{s.Lager_unten, 1}};
    if (s.Lager_oben) T.Lager.push_back({s.Lager_oben, n + 1});
    T.Lasten = {{1, Lasttyp_Knotenlast2, n + 1, P}};
    if (H != 0) T.Lasten.push_back({1, Lasttyp_Knotenlast1, n / 2 + 1, H});
    Aufbauen(T);
    Opt2Text = "1";
    job_Berechnung = Job_Knicken;
  }
  // Determinant course (method 2) from 0 in ten steps to 0.95 eta, then in steps of eta / 500
  // to 1.05 eta: the interpolated zero crossing then lies within 1e-4 of the root.
  static void Determinantenschritte(double eta) {
    Knick_Verfahren = 2;
    Lastfaktor_min = 0;
    Lastfaktor_Zwischen = 0.95 * eta;
    Lastfaktor_d = 0.095 * eta;
    Lastfaktor_dfein = 0.002 * eta;
    Lastfaktor_max = 1.05 * eta;
  }
  // Pinned columns of length L side by side, each of two members, under P times a factor.
  static void Saeulenreihe(const std::vector<double> &Faktoren) {
    Tragwerk T;
    for (int j = 0; j < static_cast<int>(Faktoren.size()); ++j) {
      for (int i = 0; i <= 2; ++i) T.Knoten.push_back({2.0 * j, L * i / 2, 0});
      T.Staebe.push_back({3 * j + 1, 3 * j + 2});
      T.Staebe.push_back({3 * j + 2, 3 * j + 3});
      T.Lager.push_back({3, 3 * j + 1});
      T.Lager.push_back({1, 3 * j + 3});
      T.Lasten.push_back({1, Lasttyp_Knotenlast2, 3 * j + 3, P * Faktoren[j]});
    }
    Aufbauen(T);
    Opt2Text = "1";
    job_Berechnung = Job_Knicken;
  }
};

TEST_F(Verzweigungslast_test, EulerlastenNachMisesUndJacobi) {
  for (const Saeule &s : Saeulen)
    for (const int Verfahren : {0, 1}) {
      // One exact member suffices where the mode needs no inner node.
      const int n = s.beta == 0.5 ? 2 : 1;
      Aufbauen_mit(s, n);
      Knick_Verfahren = Verfahren;
      ASSERT_EQ(System_rechnen(), 1) << s.Name << " " << Verfahren;
      ASSERT_EQ(Knick_gefunden[0], 1) << s.Name;
      ASSERT_GE(nEigen, 1);
      const double eta = Euler(s.beta) / P;
      // Every printed digit: the factor is the root of det K(eta) with the exact members.
      EXPECT_NEAR(EigenWerte[1], eta, 1e-6 * eta) << s.Name << " method " << Verfahren;
      if (Verfahren == 0) {
        EXPECT_NEAR(Knicklaenge[1], s.beta * L, 1e-3 * s.beta * L) << s.Name;
      }
      // The mode is a deflection: the largest component 1, restrained entries 0.
      EXPECT_GT(maxWLi, 0.99) << s.Name;
      EXPECT_EQ(LastVektoren[1][KnotFrGr[1]], 0.0) << s.Name;
    }
}

TEST_F(Verzweigungslast_test, EulerlastenNachDemDeterminantenverlauf) {
  // The determinant of K(f) from the band factors: its first zero crossing is Euler's load.
  for (const Saeule &s : Saeulen) {
    Aufbauen_mit(s, 4);
    const double eta = Euler(s.beta) / P;
    Determinantenschritte(eta);
    ASSERT_EQ(System_rechnen(), 1) << s.Name;
    ASSERT_EQ(Knick_gefunden[0], 1) << s.Name;
    EXPECT_NEAR(EigenWerte[1], eta, 1e-3 * eta) << s.Name;
    // Below the crossing the ratio is positive and falls; beyond it negative.
    const int m = static_cast<int>(Laststufen[0]);
    for (int i = 1; i <= m; ++i) {
      if (Laststufen[i] < EigenWerte[1] - 1e-12) {
        EXPECT_GT(LaststufenWerte[i], 0) << s.Name << " f=" << Laststufen[i];
      } else if (Laststufen[i] > EigenWerte[1] + 1e-12) {
        EXPECT_LT(LaststufenWerte[i], 0) << s.Name << " f=" << Laststufen[i];
      }
    }
  }
}

TEST_F(Verzweigungslast_test, DeterminantenverlaufUnterDerFehlerschranke) {
  // Twelve pinned columns side by side under the loads P (1 + 0.05 j): the ratio, the
  // product of (1 - f / eta_j), falls below the error bound 1e-6 before the first column
  // buckles at f = Euler / (1.55 P); the sign of the determinant still marks the crossing.
  constexpr int Saeulen_Zahl = 12;
  std::vector<double> Faktoren;
  for (int j = 0; j < Saeulen_Zahl; ++j) Faktoren.push_back(1 + 0.05 * j);
  Saeulenreihe(Faktoren);
  const double eta = Euler(1) / (P * (1 + 0.05 * (Saeulen_Zahl - 1)));
  Determinantenschritte(eta);
  Fehlerschranke = 1e-6;
  ASSERT_EQ(System_rechnen(), 1);
  ASSERT_EQ(Knick_gefunden[0], 1);
  EXPECT_NEAR(EigenWerte[1], eta, 1e-3 * eta);
  // The step below the crossing lists a ratio of 0: it was under the bound.
  const int m = static_cast<int>(Laststufen[0]);
  int i = 1;
  while (i < m && Laststufen[i + 1] < EigenWerte[1]) ++i;
  EXPECT_EQ(LaststufenWerte[i], 0.0) << Laststufen[i];
}

TEST_F(Verzweigungslast_test, DeterminantenverlaufZweiFaktorenInEinemSchritt) {
  // Columns under 1.05 P and 1.02 P buckle at 0.9524 and 0.9804 of Euler / P, both within the
  // step from 0.9 to 1.0: the determinant keeps its sign, the count of negative pivots
  // rises by two, and bisection on it finds the lower factor.
  Saeulenreihe({1.05, 1.02});
  const double eta = Euler(1) / P;
  Knick_Verfahren = 2;
  Lastfaktor_min = 0;
  Lastfaktor_Zwischen = Lastfaktor_max = 1.2 * eta;
  Lastfaktor_d = Lastfaktor_dfein = 0.1 * eta;
  ASSERT_EQ(System_rechnen(), 1);
  ASSERT_EQ(Knick_gefunden[0], 1);
  EXPECT_NEAR(EigenWerte[1], eta / 1.05, 1e-4 * eta);
}

TEST_F(Verzweigungslast_test, EulerlastenAufBeidenWegen) {
  // Eight members: 24 free degrees of freedom leave room for the Lanczos road with its ten
  // buckling modes. Both roads meet Euler and each other.
  for (const Saeule &s : Saeulen)
    for (const int Verfahren : {0, 1}) {
      double Wert[2] = {0, 0}, Zweiter[2] = {0, 0};
      for (const int Weg : {0, 1}) {
        Aufbauen_mit(s, 8);
        Knick_Verfahren = Verfahren;
        Eigenpaare_voll_bis = Weg == 0 ? 1 << 30 : 0;
        ASSERT_EQ(System_rechnen(), 1) << s.Name << " " << Verfahren << " " << Weg;
        EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, Weg) << s.Name;
        ASSERT_EQ(Knick_gefunden[0], 1) << s.Name;
        Wert[Weg] = EigenWerte[1];
        if (Verfahren == 1) Zweiter[Weg] = EigenWerte[2];
        EXPECT_NEAR(EigenWerte[1], Euler(s.beta) / P, 1e-6 * Euler(s.beta) / P) << s.Name << " road " << Weg;
      }
      EXPECT_NEAR(Wert[1], Wert[0], 1e-8 * Wert[0]) << s.Name << " " << Verfahren;
      EXPECT_NEAR(Zweiter[1], Zweiter[0], 1e-8 * Zweiter[0]) << s.Name;
    }
}

TEST_F(Verzweigungslast_test, KragstuetzeHoehereFaktoren) {
  // Cantilever of 8 members, EI = 21 000 kNm², L = 4 m, P = 100 kN: the k-th factor is
  // (2k - 1)² pi² EI / (4 L² P), each at its own level, on both roads.
  constexpr double Lk = 4, Pk = 100;
  constexpr int nStaebe = 8;
  for (const int Verfahren : {0, 1})
    for (const int Weg : {0, 1}) {
      Tragwerk T;
      for (int i = 0; i <= nStaebe; ++i) T.Knoten.push_back({0, Lk * i / nStaebe, 0});
      for (int i = 1; i <= nStaebe; ++i) T.Staebe.push_back({i, i + 1});
      T.Lager = {{7, 1}};
      T.Lasten = {{1, Lasttyp_Knotenlast2, nStaebe + 1, Pk}};
      Aufbauen(T);
      Opt2Text = "1:1.0";
      job_Berechnung = Job_Knicken;
      Knick_Verfahren = Verfahren;
      Eigenpaare_voll_bis = Weg == 0 ? 1 << 30 : 0;
      ASSERT_EQ(System_rechnen(), 1) << Weg;
      ASSERT_EQ(Knick_gefunden[0], 1) << Weg;
      EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, Weg);
      ASSERT_GE(nEigen, Verfahren == 0 ? 1 : 5);
      for (int k = 1; k <= (Verfahren == 0 ? 1 : 5); ++k) {
        const double eta = (2 * k - 1) * (2 * k - 1) * M_PI * M_PI * EI / (4 * Lk * Lk * Pk);
        EXPECT_NEAR(EigenWerte[k], eta, 1e-6 * eta)
            << "k=" << k << " road " << Weg << " method " << Verfahren;
      }
      // The mode of the first factor: the top deflects most, the deflection grows upwards.
      const int oben = KnotFrGr[nStaebe + 1];
      EXPECT_NEAR(std::fabs(LastVektoren[nIter + 1][oben]), 1.0, 1e-9) << Weg;
    }
}

// Portal frame with fixed feet, beam and columns alike (h = L): slope-deflection with the
// stability function of a column fixed at its foot, s(phi) = phi (sin phi - phi cos phi) /
// (2 - 2 cos phi - phi sin phi), phi = h sqrt(P / EI). Without sway the heads turn against
// each other, the beam holds 2 EI / L: s(phi) = -2. Sway: tan x = -x / 6 (below), first and
// second root.
TEST_F(Verzweigungslast_test, RahmenMitUndOhneSeitenverschiebung) {
  const double h = 4;
  auto s = [](double phi) {
    return phi * (std::sin(phi) - phi * std::cos(phi)) / (2 - 2 * std::cos(phi) - phi * std::sin(phi));
  };
  auto seitlich = [](double x) { return std::sin(x) + x / 6 * std::cos(x); };
  const double x1 = Wurzel(seitlich, M_PI / 2, M_PI), x2 = Wurzel(seitlich, 1.5 * M_PI, 2 * M_PI);
  const double phi = Wurzel([&](double p) { return s(p) + 2; }, 4.5, 2 * M_PI - 1e-6);
  const double Erwartet[] = {x1 * x1 * EI / (h * h * P), phi * phi * EI / (h * h * P),
                             x2 * x2 * EI / (h * h * P)};
  for (const int k : {1, 4})
    for (const int Weg : {0, 1}) {
      if (k == 1 && Weg == 1) continue;
      Tragwerk T;
      for (int i = 0; i < k; ++i) T.Knoten.push_back({0, h * i / k, 0});
      for (int i = 0; i < k; ++i) T.Knoten.push_back({h * i / k, h, 0});
      for (int i = 0; i <= k; ++i) T.Knoten.push_back({h, h - h * i / k, 0});
      const int n = 3 * k + 1;
      for (int i = 1; i < n; ++i) T.Staebe.push_back({i, i + 1});
      T.Lager = {{7, 1}, {7, n}};
      T.Lasten = {{1, Lasttyp_Knotenlast2, k + 1, P}, {1, Lasttyp_Knotenlast2, 2 * k + 1, P}};
      // Inextensible as slope-deflection takes it: the axial stiffness far above the bending.
      T.Querschnitt[1] = 10;
      Aufbauen(T);
      Opt2Text = "1";
      job_Berechnung = Job_Knicken;
      Knick_Verfahren = 1;
      Eigenpaare_voll_bis = Weg == 0 ? 1 << 30 : 0;
      N_Verformung_unterdrueckt = 1;
      ASSERT_EQ(System_rechnen(), 1);
      ASSERT_EQ(Knick_gefunden[0], 1) << k;
      EXPECT_NEAR(EigenWerte[1], Erwartet[0], 1e-6 * Erwartet[0]) << k << " " << Weg;
      // Each closed-form factor is among those listed, to every printed digit.
      for (const double eta : Erwartet) {
        double naechster = 0;
        for (int i = 1; i <= nEigen; ++i)
          if (std::fabs(EigenWerte[i] - eta) < std::fabs(naechster - eta)) naechster = EigenWerte[i];
        EXPECT_NEAR(naechster, eta, 1e-6 * eta) << k << " " << Weg;
      }
      for (int i = 2; i <= nEigen; ++i) EXPECT_LE(EigenWerte[i - 1], EigenWerte[i]);
    }
}

// Portal frame with fixed feet, beam and columns alike (h = L): the sway mode of the
// alignment chart with G_A = 0, G_B = 1 has x = pi / K from tan x = -x / 6, and each
// column carries pi² EI / (K h)².
TEST_F(Verzweigungslast_test, RahmenSeitlichAusweichend) {
  double a = M_PI / 2 + 1e-9, b = M_PI - 1e-9;
  for (int i = 0; i < 200; ++i) {
    const double x = (a + b) / 2;
    (std::tan(x) + x / 6 > 0 ? b : a) = x;
  }
  const double x = (a + b) / 2, h = 4;
  const double Pkrit = x * x * EI / (h * h);
  // Each member in k parts: k = 4 gives 33 free degrees of freedom, room for the Lanczos road.
  // The determinant course (method 2, no eigen solution) meets the same factor as method 1.
  for (const int k : {1, 4}) {
    double Jacobi = 0;
    for (const int Weg : {0, 1})
      for (const int Verfahren : {0, 1, 2}) {
        if ((k == 1 || Verfahren == 2) && Weg == 1) continue;
        Tragwerk T;
        for (int i = 0; i < k; ++i) T.Knoten.push_back({0, h * i / k, 0});
        for (int i = 0; i < k; ++i) T.Knoten.push_back({h * i / k, h, 0});
        for (int i = 0; i <= k; ++i) T.Knoten.push_back({h, h - h * i / k, 0});
        const int n = 3 * k + 1, Kopf_links = k + 1, Kopf_rechts = 2 * k + 1;
        for (int i = 1; i < n; ++i) T.Staebe.push_back({i, i + 1});
        T.Lager = {{7, 1}, {7, n}};
        T.Lasten = {{1, Lasttyp_Knotenlast2, Kopf_links, P}, {1, Lasttyp_Knotenlast2, Kopf_rechts, P}};
        Aufbauen(T);
        Opt2Text = "1";
        job_Berechnung = Job_Knicken;
        Knick_Verfahren = Verfahren;
        if (Verfahren == 2) Determinantenschritte(Pkrit / P);
        Eigenpaare_voll_bis = Weg == 0 ? 1 << 30 : 0;
        // The chart leaves the axial deformation out.
        N_Verformung_unterdrueckt = 1;
        ASSERT_EQ(System_rechnen(), 1) << Verfahren;
        ASSERT_EQ(Knick_gefunden[0], 1) << k << " " << Verfahren;
        EXPECT_NEAR(EigenWerte[1], Pkrit / P, 1e-3 * Pkrit / P) << k << " " << Weg << " " << Verfahren;
        if (Verfahren == 1 && Weg == 0) Jacobi = EigenWerte[1];
        if (Verfahren == 2) {
          EXPECT_NEAR(EigenWerte[1], Jacobi, 1e-4 * Jacobi) << k;
          continue;
        }
        EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, Weg) << k;
        // Sway: both column heads move the same way.
        EXPECT_GT(LastVektoren[1][KnotFrGr[Kopf_links]] * LastVektoren[1][KnotFrGr[Kopf_rechts]], 0)
            << k << " " << Weg << " " << Verfahren;
      }
  }
}

TEST_F(Verzweigungslast_test, JacobiNichtMehrFaktorenAlsFreiheitsgrade) {
  // One member, pinned: two end rotations and the axial shortening are free.
  Aufbauen_mit(Saeulen[0], 1);
  Knick_Verfahren = 1;
  ASSERT_EQ(System_rechnen(), 1);
  EXPECT_LE(nEigen, 3);
  EXPECT_EQ(static_cast<int>(EigenWerte[0]), nEigen);
  for (int i = 2; i <= nEigen; ++i) EXPECT_LE(EigenWerte[i], 1e6);
  EXPECT_NEAR(EigenWerte[1], Euler(1) / P, 1e-3 * Euler(1) / P);
}

TEST_F(Verzweigungslast_test, LaststufenverfahrenKlammernDenFaktor) {
  const double eta = Euler(2) / P;  // cantilever, 5.757
  const double d = 0.25;
  for (const int Verfahren : {2, 3}) {
    Aufbauen_mit(Saeulen[1], 4, Verfahren == 3 ? 0.01 : 0);
    Knick_Verfahren = Verfahren;
    Lastfaktor_min = 0;
    Lastfaktor_Zwischen = Lastfaktor_max = 8;
    Lastfaktor_d = Lastfaktor_dfein = d;
    Kontroll_Knoten = 5;
    Kontroll_Richtung = 0;
    alle_Laststufen = 0;
    ASSERT_EQ(System_rechnen(), 1) << Verfahren;
    ASSERT_EQ(Knick_gefunden[0], 1) << Verfahren;
    EXPECT_NEAR(EigenWerte[1], eta, d) << Verfahren;
    ASSERT_TRUE(Laststufen && LaststufenWerte);
    if (Verfahren == 2) {
      // The first point is (0, 1); the zero crossing is an extra point with value 0.
      EXPECT_EQ(Laststufen[1], 0.0);
      EXPECT_EQ(LaststufenWerte[1], 1.0);
      EXPECT_EQ(Laststufen[2], d);
      const int m = static_cast<int>(Laststufen[0]);
      int Nullstellen = 0;
      for (int i = 1; i <= m; ++i)
        if (LaststufenWerte[i] == 0) {
          ++Nullstellen;
          EXPECT_NEAR(Laststufen[i], eta, 0.01 * eta);
        }
      EXPECT_GE(Nullstellen, 1);
    } else {
      // The steps end at the jump; the refined factor lies between the last two steps.
      const int m = static_cast<int>(LaststufenWerte[0]);
      ASSERT_GE(m, 2);
      EXPECT_LE(Laststufen[m], EigenWerte[1] + 1e-12);
      EXPECT_LT(EigenWerte[1], Laststufen[m] + d + 1e-12);
    }
  }
}

TEST_F(Verzweigungslast_test, DeterminanteMitVorzeichenUndBetrag) {
  // A zero leading entry and entries whose product underflows in plain arithmetic.
  double z1[] = {0, 0, 1}, z2[] = {0, 1, 0};
  double *A[] = {nullptr, z1, z2};
  double lg = 0;
  EXPECT_EQ(Determinante_Logarithmus(A, 2, &lg), -1);
  EXPECT_NEAR(lg, 0.0, 1e-15);
  constexpr int n = 400;
  double **B = Matrix_anlegen(n, n);
  for (int i = 1; i <= n; ++i) B[i][i] = 1e-3;
  B[1][1] = -1e-3;
  EXPECT_EQ(Determinante_Logarithmus(B, n, &lg), -1);
  EXPECT_NEAR(lg, n * std::log(1e-3), 1e-9);
  Matrix_freigeben(B, n);
}

// Buckling factors read from input as the calculation command reads it: every listed factor
// a root, none skipped or listed twice, including the roots that a member hides in itself
// (hinges, shear deformation, a member whose nodes stay at rest), and no warning where
// every factor settled.

constexpr double G = 8.1e7;  // S-235

// k-th positive root of tan x = c x (c >= 1): in ((k - 1) pi, (k - 1) pi + pi / 2) for
// c > 1, in (k pi, k pi + pi / 2) for c = 1.
double tan_Wurzel(int k, double c) {
  const double Anfang = (c > 1 ? k - 1 : k) * M_PI;
  return Wurzel([c](double x) { return std::sin(x) - c * x * std::cos(x); }, Anfang + 1e-9,
                Anfang + M_PI / 2 - 1e-12);
}

// Cantilever of height L holding a leaning column of the same height and load through a
// link of axial stiffness k: tan x = x (2 - x² EI / (L³ k)), x = L sqrt(P / EI).
double Kipp_Wurzel(int k) {
  const double c = EI / (L * L * L * (2.1e8 * 0.01 / 4));
  const double Anfang = (k - 1) * M_PI;
  return Wurzel([c](double x) { return std::sin(x) - x * (2 - c * x * x) * std::cos(x); }, Anfang + 1e-9,
                Anfang + M_PI / 2 - 1e-12);
}

// Load factor at which x = L sqrt(P eta / EI) of a member of length l.
double eta(double x, double l = L) { return x * x * EI / (l * l * P); }

struct Fall {
  const char *Name;
  const char *Typ;
  std::string Bloecke;
  bool Schub;
  std::vector<double> Faktoren;  // the lowest factors in order
};

const std::string Stahl = "STAM\nS-235\nQULI\n[M]\nQ1 IN 0.01 0.0001\nSTAQ\nQ1\n";

// Cantilever with shear deformation, P_E / GA = r for its first root: Engesser's
// P = P_E / (1 + P_E / GA) for each root P_E = (2k - 1)² pi² EI / (4 L²).
double GA_Krag(double r) { return M_PI * M_PI * EI / (4 * L * L) / r; }
double Krag_Schub(int k, double r) {
  const double PE = (2 * k - 1) * (2 * k - 1) * M_PI * M_PI * EI / (4 * L * L);
  return PE / (1 + PE / GA_Krag(r)) / P;
}
std::string Krag_Eingabe(double r) {
  return "KNOT\n1 0 0\n2 0 1.5\n3 0 3\nSTAB\n1 1 2\n2 2 3\nAUFL\nS 1\nSTAM\nS-235\nQULI\n[M]\nQ1 IN 0.01 "
         "0.0001 " +
         Text_formatiert("%.12g", GA_Krag(r) / G) + "\nSTAQ\nQ1\nLAFA P\nKV 1000 3\n";
}

std::vector<Fall> Faelle() {
  return {
      {"gelenkige Stuetze in 4 Staeben",
       "ORVO",
       "KNOT\n1 0 0\n2 0 0.75\n3 0 1.5\n4 0 2.25\n5 0 3\nSTAB\n1..4 1 2\nAUFL\nF 1\nH 5\n" + Stahl +
           "LAFA P\nKV 1000 5\n",
       false,
       // k pi: the 8th mode has its nodes where a member's own clamped value stands.
       {eta(M_PI), eta(2 * M_PI), eta(3 * M_PI), eta(4 * M_PI), eta(5 * M_PI), eta(6 * M_PI), eta(7 * M_PI),
        eta(8 * M_PI)}},
      {"Kragstuetze haelt Pendelstuetze",
       "ORVO",
       // The sway of both: tan x = 2 x with the link's stretch; the leaning column alone: pi.
       "KNOT\n1 0 0\n2 0 3\n3 4 0\n4 4 3\nSTAB\n1 1 2\n2 3 4\n3 2 4\nAUFL\nS 1\nF 3\nMECH\nMM 3\n" + Stahl +
           "LAFA P\nKV 1000 2 4\n",
       false,
       {eta(Kipp_Wurzel(1)), eta(M_PI), eta(Kipp_Wurzel(2))}},
      {"eingespannte Stuetze mit Gelenk in halber Hoehe",
       "ORVO",
       // Both halves as cantilevers (pi / 2 over L / 2), or clamped-pinned with the hinge
       // at rest (tan x = x over L / 2).
       "KNOT\n1 0 0\n2 0 1.5\n3 0 3\nSTAB\n1 1 2\n2 2 3\nAUFL\nS 1\nHM 3\nMECH\nMR 1\n" + Stahl +
           "LAFA P\nKV 1000 3\n",
       false,
       {eta(M_PI), eta(2 * tan_Wurzel(1, 1)), eta(3 * M_PI)}},
      {"ein Stab beidseits eingespannt",
       "ORVO",
       "KNOT\n1 0 0\n2 0 3\nSTAB\n1 1 2\nAUFL\nS 1\nHM 2\n" + Stahl + "LAFA P\nKV 1000 2\n",
       false,
       {eta(2 * M_PI)}},
      {"ein Stab mit Gelenken zwischen Einspannungen",
       "ORVO",
       "KNOT\n1 0 0\n2 0 3\nSTAB\n1 1 2\nAUFL\nS 1\nHM 2\nMECH\nMM 1\n" + Stahl + "LAFA P\nKV 1000 2\n",
       false,
       {eta(M_PI)}},
      // Its roots gather below N = GA.
      {"schubweiche Kragstuetze P_E/GA = 0.5",
       "ORVO",
       Krag_Eingabe(0.5),
       true,
       {Krag_Schub(1, 0.5), Krag_Schub(2, 0.5), Krag_Schub(3, 0.5), Krag_Schub(4, 0.5), Krag_Schub(5, 0.5)}},
      {"schubweiche Kragstuetze P_E/GA = 0.05",
       "ORVO",
       Krag_Eingabe(0.05),
       true,
       {Krag_Schub(1, 0.05), Krag_Schub(2, 0.05), Krag_Schub(3, 0.05)}},
      // Torsional buckling G It A / (Iy + Iz) below the flexural loads, one member or two.
      {"Raumstuetze Torsion, ein Stab",
       "RAHM",
       "KNOT\n1 0 0 0\n2 0 0 2\nSTAB\n1 1 2\nAUFL\nS 1\nXY-Z 2\nSTAM\nS-235\nQULI\n[M]\nQ1 IN 0.01 0.0001 "
       "0.0001 "
       "0.000001\nSTAQ\nQ1\nLAFA P\nKZ -100 2\n",
       false,
       {G * 1e-6 * 0.01 / 2e-4 / 100}},
      {"Raumstuetze Torsion, zwei Staebe",
       "RAHM",
       "KNOT\n1 0 0 0\n2 0 0 1\n3 0 0 2\nSTAB\n1 1 2\n2 2 3\nAUFL\nS 1\nXY-Z 3\nSTAM\nS-235\nQULI\n[M]\nQ1 "
       "IN 0.01 "
       "0.0001 0.0001 0.000001\nSTAQ\nQ1\nLAFA P\nKZ -100 3\n",
       false,
       {G * 1e-6 * 0.01 / 2e-4 / 100}},
  };
}

class Knickfaktoren : public Eingabestatik, public ::testing::WithParamInterface<Fall> {};

TEST_P(Knickfaktoren, WurzelnOhneLueckenUndOhneWarnung) {
  const Fall &F = GetParam();
  ASSERT_TRUE(Eingabe_lesen(F.Typ, F.Bloecke)) << Meldungen();
  job_Berechnung = Job_Knicken;
  Knick_Verfahren = 1;
  Opt2Text = "1";
  if (F.Schub) {
    mit_Schubverformung = 1;
    Optionen_Liste2 = "ALLE";
  }
  ListeMeldung.clear();
  const int r = std::string(F.Typ) == "RAHM" ? System_rechnen_3D() : System_rechnen();
  ASSERT_EQ(r, 1) << F.Name << "\n" << Meldungen();
  ASSERT_EQ(Knick_gefunden[0], 1) << F.Name << "\n" << Meldungen();
  const int n = nEigen - nIter;
  ASSERT_GE(n, static_cast<int>(F.Faktoren.size())) << F.Name;
  for (std::size_t k = 0; k < F.Faktoren.size(); ++k)
    EXPECT_NEAR(EigenWerte[k + 1], F.Faktoren[k], 1e-6 * F.Faktoren[k]) << F.Name << " factor " << k + 1;
  // None listed twice: distinct roots lie apart, and no plane here has equal ones.
  for (int k = 2; k <= n; ++k)
    EXPECT_GT(EigenWerte[k], EigenWerte[k - 1] * (1 + 1e-4)) << F.Name << " factor " << k;
  EXPECT_EQ(Eigenloesung_konvergiert, 1) << F.Name;
  EXPECT_TRUE(ListeMeldung.empty()) << F.Name << "\n" << Meldungen();
}

// The shipped portal frame under 1.35 g + 1.5 w: ten factors, each settled, so no box, no
// warning and a status pane that says so; none listed twice.
TEST_F(Knickfaktoren, BeispielrahmenOhneWarnung) {
  Eingabedatei_Name = Testdaten("../../beispiele/Rahmen.txt");
  ASSERT_EQ(Eingabedatei_lesen(), 1);
  job_Berechnung = Job_Knicken;
  Knick_Verfahren = 1;
  Opt2Text = "1:1.35 2:1.5";
  ListeMeldung.clear();
  Kopflose_Dienste().Meldungen.clear();
  ASSERT_EQ(System_rechnen(), 1) << Meldungen();
  ASSERT_EQ(Knick_gefunden[0], 1);
  const int n = nEigen - nIter;
  ASSERT_GE(n, 3);
  for (int k = 2; k <= n; ++k) EXPECT_GT(EigenWerte[k], EigenWerte[k - 1] * (1 + 1e-4)) << k;
  EXPECT_EQ(Eigenloesung_konvergiert, 1);
  EXPECT_TRUE(ListeMeldung.empty()) << Meldungen();
  EXPECT_TRUE(Kopflose_Dienste().Meldungen.empty()) << Kopflose_Dienste().Meldungen.front().Text;
  EXPECT_EQ(Kopflose_Dienste().Status.at(3),
            Text_formatiert("Verzweigungslast: %i von %i Faktoren genau", n, n));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Knickfaktoren, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall> &i) {
                           return "Fall" + std::to_string(i.index);
                         });

}  // namespace
