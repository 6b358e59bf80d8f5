// Eigenfrequencies against closed forms (spring and mass, simply supported beam, cantilever)
// and the response-spectrum equivalent loads against hand values and modal completeness.
#include "dynamics/Eigenfrequenzen.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/Eigenpaare.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Toolbox.h"
#include "model/Dateien.h"
#include "support/Rechnungstest.h"

namespace {

constexpr double EI = E_Stahl * 1e-4;  // 2.1e4 kNm²

class Eigenfrequenzen_test : public Rechnungstest {
 protected:
  static int Rechnen(int Verfahren, int Anzahl) {
    job_Berechnung = Job_Eigenfrequenzen;
    Eigenfrequenz_Verfahren = Verfahren;
    nEigenfrequenzen = Anzahl;
    return System_rechnen();
  }
  static std::string Protokoll() {
    std::string s;
    std::fflush(fileProt);
    std::rewind(fileProt);
    for (int c; (c = std::fgetc(fileProt)) != EOF;) s += static_cast<char>(c);
    return s;
  }
  // Beam along x of n members with mass mu per length, supports at node 1 and node n+1.
  static void Balken(double L, int n, double mu, int Lager_A, int Lager_B) {
    Tragwerk T;
    for (int i = 0; i <= n; ++i) T.Knoten.push_back({L * i / n, 0, 0});
    for (int i = 1; i <= n; ++i) T.Staebe.push_back({i, i + 1});
    T.Lager = {{Lager_A, 1}};
    if (Lager_B) T.Lager.push_back({Lager_B, n + 1});
    Aufbauen(T);
    for (int m = 1; m <= nStab; ++m) MasseStabZ[m] = mu;
  }
  // The two roads of the eigen service: 0 the full-matrix Jacobi, 1 the Lanczos iteration.
  static void Weg_setzen(int Weg) { Eigenpaare_voll_bis = Weg == 0 ? 1 << 30 : 0; }
  static bool gemeldet(const Zeilenliste &L, const std::string &Text) {
    for (const auto &z : L)
      if (z.find(Text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(Eigenfrequenzen_test, EinfeldtraegerDreiFrequenzenBeideWege) {
  // f_k = (k pi)² sqrt(EI / mu) / (2 pi L²). The bound of each mesh: its discretisation error
  // at 8 members; at 200 members (3 cm) the mass matrix, formed as K(0) - K(omega = 1), keeps
  // about five digits of the members' stiffness, and the shear stand-in GA = 1e9 kN lowers
  // the third frequency by 2.6e-5.
  constexpr double L = 6, mu = 0.1;
  struct Fall {
    int Staebe;
    double Grenze;
  };
  for (const Fall &c : {Fall{8, 3e-3}, Fall{32, 5e-5}, Fall{200, 1e-4}})
    for (const int Weg : {0, 1}) {
      // The full matrices of 600 degrees of freedom would only slow the test down.
      if (Weg == 0 && c.Staebe > 32) continue;
      Balken(L, c.Staebe, mu, 3, 2);
      Weg_setzen(Weg);
      ASSERT_EQ(Rechnen(1, 3), 1) << c.Staebe << " " << Weg;
      EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, Weg) << c.Staebe;
      ASSERT_EQ(nEigen, 3);
      for (int k = 1; k <= 3; ++k) {
        const double f = k * k * M_PI / (2 * L * L) * std::sqrt(EI / mu);
        EXPECT_NEAR(EigenWerte[k], f, c.Grenze * f) << c.Staebe << " mode " << k << " road " << Weg;
      }
      // Mode 1 is the half sine wave: its largest deflection, at midspan, is +1.
      EXPECT_NEAR(LastVektoren[1][KnotFrGr[c.Staebe / 2 + 1] + 1], 1.0, 1e-9) << c.Staebe;
    }
}

TEST_F(Eigenfrequenzen_test, ScherrahmenZweiGeschosseBeideWege) {
  // Column line of two storeys, floors held vertically and against rotation: each storey is
  // a fixed-fixed column under the floor mass m, k = 12 EI / h³ / (1 + 12 EI / (GA h²)) with
  // GA = 1e9 kN, the program's stand-in for a section without shear deformation. K = k [2 -1; -1 1],
  // M = m I: omega² = (3 -+ sqrt 5) / 2 k / m, modes (0.618, 1) and (1, -0.618). A massless
  // bracket beside it adds free degrees of freedom without mass (M singular).
  constexpr double h = 3, m = 20;
  const double k = 12 * EI / (h * h * h) / (1 + 12 * EI / (1e9 * h * h)), g = (std::sqrt(5.0) - 1) / 2;
  for (const int Weg : {0, 1}) {
    Tragwerk T;
    T.Knoten = {{0, 0, 0}, {0, h, 0}, {0, 2 * h, 0}, {5, 0, 0}, {5, 2, 0}};
    T.Staebe = {{1, 2}, {2, 3}, {4, 5}};
    T.Lager = {{7, 1}, {6, 2}, {6, 3}, {7, 4}};
    Aufbauen(T);
    MasseKnotX[2] = MasseKnotX[3] = m;
    Weg_setzen(Weg);
    ASSERT_EQ(Rechnen(1, 2), 1) << Weg;
    EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, Weg);
    ASSERT_EQ(nEigen, 2);
    for (int j = 1; j <= 2; ++j) {
      const double w2 = (j == 1 ? 3 - std::sqrt(5.0) : 3 + std::sqrt(5.0)) / 2 * k / m;
      const double f = std::sqrt(w2) / (2 * M_PI);
      EXPECT_NEAR(EigenWerte[j], f, 1e-9 * f) << Weg << " mode " << j;
    }
    EXPECT_NEAR(LastVektoren[1][KnotFrGr[2]], g, 1e-9);
    EXPECT_NEAR(LastVektoren[1][KnotFrGr[3]], 1.0, 1e-12);
    EXPECT_NEAR(LastVektoren[2][KnotFrGr[2]], 1.0, 1e-12);
    EXPECT_NEAR(LastVektoren[2][KnotFrGr[3]], -g, 1e-9);
  }
}

TEST_F(Eigenfrequenzen_test, MechanismusUndMasseloserRahmenBeideWege) {
  for (const int Weg : {0, 1}) {
    // Pinned at one end only: the beam turns about its support.
    Balken(6, 12, 0.1, 3, 0);
    Weg_setzen(Weg);
    EXPECT_EQ(Rechnen(1, 3), 0) << Weg;
    EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, Weg);
    EXPECT_TRUE(gemeldet(ListeMeldung, "Das System ist verschieblich oder instabil")) << Weg;
    EXPECT_TRUE(gemeldet(ListeMeldung, "Zu geringe Steifigkeit: Knoten")) << Weg;
    EXPECT_FALSE(gemeldet(ListeMeldung, "Eigenwertberechnung fehlgeschlagen")) << Weg;
    // Without any mass no frequency exists: the model says so, whichever method is asked.
    for (const int Verfahren : {0, 1}) {
      Balken(6, 12, 0, 3, 2);
      Weg_setzen(Weg);
      ListeMeldung.clear();
      EXPECT_EQ(Rechnen(Verfahren, 3), 0) << Weg;
      EXPECT_TRUE(
          gemeldet(ListeMeldung, "Das System hat an seinen freien Freiheitsgraden keine Masse (Block MASS)"))
          << Weg << " " << Verfahren;
      EXPECT_FALSE(gemeldet(ListeMeldung, "fehlgeschlagen")) << Weg << " " << Verfahren;
    }
  }
}

struct Einzelmassenfall {
  int Staebe;
  bool vertikal;  // a second line KY beside KX
};

class Einzelmassen_test : public Eigenfrequenzen_test,
                          public ::testing::WithParamInterface<Einzelmassenfall> {};

// Cantilever column of 4 m, fixed at its foot, whose only mass is 1.5 t at its head in x
// (and in y): three modes asked, the model has one (two). The head swings on 3 EI/L³
// (Bernoulli; the shear stand-in GA = 1e9 kN adds 4e-6) and along the column on EA/L.
// One member takes the full-matrix road, 16 members the Lanczos road.
TEST_P(Einzelmassen_test, NurDieFormenMitMasseMitHinweis) {
  const auto [nS, vertikal] = GetParam();
  constexpr double L = 4, m = 1.5, EA = E_Stahl * 1e-2;
  Tragwerk T;
  for (int i = 0; i <= nS; ++i) T.Knoten.push_back({0, L * i / nS, 0});
  for (int i = 1; i <= nS; ++i) T.Staebe.push_back({i, i + 1});
  T.Lager = {{7, 1}};
  Aufbauen(T);
  MasseKnotX[nS + 1] = m;
  if (vertikal) MasseKnotY[nS + 1] = m;
  ASSERT_EQ(Rechnen(1, 3), 1);
  EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, nS > 1 ? 1 : 0);
  const int Formen = vertikal ? 2 : 1;
  ASSERT_EQ(nEigen, Formen);
  EXPECT_EQ(static_cast<int>(EigenWerte[0]), Formen);
  const double f[3] = {0, std::sqrt(3 * EI / (L * L * L * m)) / (2 * M_PI),
                       std::sqrt(EA / (L * m)) / (2 * M_PI)};
  for (int j = 1; j <= Formen; ++j) EXPECT_NEAR(EigenWerte[j], f[j], 1e-5 * f[j]) << j;
  EXPECT_NEAR(LastVektoren[1][KnotFrGr[nS + 1]], 1.0, 1e-12);
  if (vertikal) {
    EXPECT_NEAR(std::fabs(LastVektoren[2][KnotFrGr[nS + 1] + 1]), 1.0, 1e-12);
  }
  EXPECT_TRUE(
      gemeldet(ListeHinweis, vertikal ? "Nur 2 Eigenformen haben Masse" : "Nur 1 Eigenform hat Masse"));
  EXPECT_FALSE(gemeldet(ListeMeldung, "fehlgeschlagen"));
}

INSTANTIATE_TEST_SUITE_P(Kragstuetze, Einzelmassen_test,
                         ::testing::Values(Einzelmassenfall{1, false}, Einzelmassenfall{1, true},
                                           Einzelmassenfall{16, false}, Einzelmassenfall{16, true}));

TEST_F(Eigenfrequenzen_test, EscBrichtLanczosAb) {
  Balken(6, 32, 0.1, 3, 2);
  Weg_setzen(1);
  Kopflose_Dienste().Escape = true;
  const int ok = Rechnen(1, 3);
  Kopflose_Dienste().Escape = false;
  EXPECT_EQ(ok, 0);
  EXPECT_TRUE(gemeldet(ListeMeldung, "Eigenwertberechnung mit Esc abgebrochen"));
  EXPECT_EQ(Kopflose_Dienste().Status[4], " ");
}

TEST_F(Eigenfrequenzen_test, FachwerkstabMitKnotenmasse) {
  // One bar along x, fixed at node 1, node 2 held sideways: k = EA/L against the mass m.
  constexpr double L = 2, m = 10, EA = E_Stahl * 1e-2;
  const double f = std::sqrt(EA / (L * m)) / (2 * M_PI);
  for (const int Verfahren : {0, 1}) {
    Tragwerk T;
    T.Art = Typ::Fachwerk;
    T.Knoten = {{0, 0, 0}, {L, 0, 0}};
    T.Staebe = {{1, 2}};
    T.Lager = {{7, 1}};
    Aufbauen(T);
    MasseKnotX[2] = m;
    ASSERT_EQ(Rechnen(Verfahren, 3), 1) << Verfahren;
    EXPECT_NEAR(EigenWerte[1], f, 1e-9 * f) << Verfahren;
    EXPECT_EQ(nEigen, 1) << Verfahren;  // the free sideways directions carry nothing
    EXPECT_EQ(LastVektoren[1][KnotFrGr[2]], 1.0) << Verfahren;
  }
}

TEST_F(Eigenfrequenzen_test, TraegerrostKragarmMitEinzelmasse) {
  // The grillage's translation is its vertical w: the z mass of the tip swings on 3 EI / L³.
  constexpr double L = 2, m = 0.5;
  for (const int Weg : {0, 1}) {
    Tragwerk T;
    T.Art = Typ::Rost;
    T.Knoten = {{0, 0, 0}, {L, 0, 0}};
    T.Staebe = {{1, 2}};
    T.Lager = {{7, 1}};
    Aufbauen(T);
    MasseKnotZ[2] = m;
    Weg_setzen(Weg);
    // Three free degrees of freedom: the Lanczos road takes at most one pair of them.
    ASSERT_EQ(Rechnen(1, Weg == 0 ? 3 : 1), 1);
    EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, Weg);
    const double f = std::sqrt(3 * EI / (L * L * L * m)) / (2 * M_PI);
    EXPECT_NEAR(EigenWerte[1], f, 1e-4 * f) << Weg;
    EXPECT_EQ(nEigen, 1);
    EXPECT_NEAR(LastVektoren[1][KnotFrGr[2] + 1], 1.0, 1e-12) << Weg;
  }
}

TEST_F(Eigenfrequenzen_test, EinfeldtraegerKonvergiert) {
  constexpr double L = 6, mu = 0.1;
  const double f1 = M_PI / (2 * L * L) * std::sqrt(EI / mu);
  double Fehler_vorher = 1;
  for (const int n : {4, 8, 16}) {
    Balken(L, n, mu, 3, 2);
    ASSERT_EQ(Rechnen(1, 2), 1) << n;
    const double Fehler = std::fabs(EigenWerte[1] - f1) / f1;
    EXPECT_LT(Fehler, Fehler_vorher) << n;
    Fehler_vorher = Fehler;
    // The second mode of the beam: four times the first.
    EXPECT_NEAR(EigenWerte[2], 4 * f1, 1e-2 * 4 * f1) << n;
    const double Jacobi = EigenWerte[1];
    Balken(L, n, mu, 3, 2);
    ASSERT_EQ(Rechnen(0, 1), 1) << n;
    EXPECT_NEAR(EigenWerte[1], Jacobi, 1e-9 * Jacobi) << n;
  }
  EXPECT_LT(Fehler_vorher, 1e-4);
}

TEST_F(Eigenfrequenzen_test, ZuVieleEigenformenWerdenBegrenzt) {
  // Four members, pinned and on a roller: 12 free degrees of freedom, the axial ones massless.
  Balken(6, 4, 0.1, 3, 2);
  ASSERT_EQ(Rechnen(1, 200), 1);
  EXPECT_LT(nEigen, nFrGr - nFessel);
  EXPECT_EQ(static_cast<int>(EigenWerte[0]), nEigen);
  for (int j = 1; j <= nEigen; ++j) EXPECT_GT(EigenWerte[j], 0) << j;
  // A notice, not a fault: the run goes on with the modes the model has.
  auto gemeldet = [](const Zeilenliste &L) {
    for (const auto &z : L)
      if (z.find("statt 200 Eigenformen") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(gemeldet(ListeHinweis));
  EXPECT_FALSE(gemeldet(ListeMeldung));
}

TEST_F(Eigenfrequenzen_test, KragarmErsteZweiFormen) {
  constexpr double L = 4, mu = 0.2;
  for (const int Weg : {0, 1}) {
    Balken(L, 8, mu, 7, 0);
    Weg_setzen(Weg);
    ASSERT_EQ(Rechnen(1, 2), 1);
    EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, Weg);
    ASSERT_EQ(nEigen, 2);
    for (const auto &[i, lam] : {std::pair{1, 1.875104}, std::pair{2, 4.694091}}) {
      const double f = lam * lam / (2 * M_PI * L * L) * std::sqrt(EI / mu);
      EXPECT_NEAR(EigenWerte[i], f, 1e-4 * f) << i << " road " << Weg;
    }
  }
}

TEST_F(Eigenfrequenzen_test, SpektrumEinFreiheitsgrad) {
  // Column 1-2 with node 2 held vertically and in rotation: only its sway is free.
  constexpr double m = 4, Sa = 2.5;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {0, 3, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}, {6, 2}};
  Aufbauen(T);
  MasseKnotX[2] = m;
  SpektrumWerte[0] = 1;
  SpektrumWerte[1] = Sa;
  Spektrum_Ersatzlasten = 1;
  ASSERT_EQ(Rechnen(1, 3), 1);
  EXPECT_NEAR(Verschiebungen[1][KnotFrGr[2]], m * Sa, 1e-12);
  const std::string p = Protokoll();
  EXPECT_NE(p.find("LAFA  e1\nKH  10.000000   2\n"), std::string::npos) << p;
  EXPECT_NE(p.find("Richtung x"), std::string::npos);
}

TEST_F(Eigenfrequenzen_test, SpektrumkraefteSummierenSichZurMasse) {
  // Cantilever column of three members with masses at its nodes: the equivalent forces of
  // all modes at one spectral value add up to mass times Sa horizontally and to nothing
  // vertically, node by node, whatever the rotations do.
  constexpr double m = 3, Sa = 1.5;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
  T.Staebe = {{1, 2}, {2, 3}, {3, 4}};
  T.Lager = {{7, 1}};
  Aufbauen(T);
  for (int k = 2; k <= 4; ++k) MasseKnotX[k] = MasseKnotY[k] = m;
  SpektrumWerte[0] = 6;
  for (int i = 1; i <= 6; ++i) SpektrumWerte[i] = Sa;
  Spektrum_Ersatzlasten = 1;
  ASSERT_EQ(Rechnen(1, 3), 1);
  ASSERT_EQ(nEigen, 6);
  for (int k = 2; k <= 4; ++k) {
    double H = 0, V = 0, M = 0;
    for (int j = 1; j <= nEigen; ++j) {
      H += Verschiebungen[j][KnotFrGr[k]];
      V += Verschiebungen[j][KnotFrGr[k] + 1];
      M += Verschiebungen[j][KnotFrGr[k] + 2];
    }
    EXPECT_NEAR(H, m * Sa, 1e-9) << k;
    EXPECT_NEAR(V, 0.0, 1e-9) << k;
    EXPECT_NEAR(M, 0.0, 1e-9) << k;
  }
  // Mode 1 sways: its forces are horizontal only.
  for (int k = 2; k <= 4; ++k) EXPECT_NEAR(Verschiebungen[1][KnotFrGr[k] + 1], 0.0, 1e-9);
}

// Columns of height H with member mass mu (along and across) in n members, fixed at the
// foot: the spectrum loads take the participation phi^T M r with r the sway of every node,
// the foot's included, so that the mass the lowest member couples from the foot to the free
// nodes takes part. All modes at one spectral value then give M r at every free node:
// the consistent load of the uniform line load mu Sa, horizontally mu Sa h at an inner node
// and mu Sa h/2 at the head, h = H/n, a moment of mu Sa h²/12 at the head and none at an
// inner node. Mode 1 of the single member against phi^T M r and phi^T M phi of the member's
// consistent mass mu h/420 [[156, 22h, 54, -13h], [22h, 4h², 13h, -3h²], ...] assembled by
// hand over (u, u') of foot and head, the foot held.
TEST_F(Eigenfrequenzen_test, SpektrumkraefteMitDerStabmasseAmFusspunkt) {
  constexpr double H = 4, mu = 0.5, Sa = 2;
  for (const int n : {1, 2}) {
    Programmzustand_zuruecksetzen();
    Tragwerk T;
    for (int i = 0; i <= n; ++i) T.Knoten.push_back({0, H * i / n, 0});
    for (int i = 1; i <= n; ++i) T.Staebe.push_back({i, i + 1});
    T.Lager = {{7, 1}};
    Aufbauen(T);
    for (int m = 1; m <= nStab; ++m) MasseStabX[m] = MasseStabZ[m] = mu;
    SpektrumWerte[0] = 3 * n;
    for (int i = 1; i <= 3 * n; ++i) SpektrumWerte[i] = Sa;
    Spektrum_Ersatzlasten = 1;
    ASSERT_EQ(Rechnen(1, 3 * n), 1) << n;
    ASSERT_EQ(nEigen, 3 * n) << n;
    const double h = H / n;
    for (int k = 2; k <= n + 1; ++k) {
      double Hx = 0, V = 0, M = 0;
      for (int j = 1; j <= nEigen; ++j) {
        Hx += Verschiebungen[j][KnotFrGr[k]];
        V += Verschiebungen[j][KnotFrGr[k] + 1];
        M += Verschiebungen[j][KnotFrGr[k] + 2];
      }
      const bool Kopf = k == n + 1;
      EXPECT_NEAR(Hx, mu * Sa * h * (Kopf ? 0.5 : 1.0), 1e-4 * mu * Sa * H) << n << " members, node " << k;
      EXPECT_NEAR(V, 0.0, 1e-9) << n << " members, node " << k;
      EXPECT_NEAR(std::fabs(M), Kopf ? mu * Sa * h * h / 12 : 0.0, 1e-4 * mu * Sa * H * h) << n << ", " << k;
    }
    if (n != 1) continue;
    // The head's sway u and slope u' = du/dy of mode 1: a cantilever's first mode leans with
    // its sway, whatever sign the program gives its rotations.
    const double u = LastVektoren[1][KnotFrGr[2]], r = LastVektoren[1][KnotFrGr[2] + 2];
    const double ds = std::copysign(std::fabs(r), u);
    const double c = mu * h / 420;
    const double Mr_u = c * (54 + 156), Mr_ds = c * (-13 * h - 22 * h);
    const double L1 = u * Mr_u + ds * Mr_ds;
    const double m1 = c * (156 * u * u - 2 * 22 * h * u * ds + 4 * h * h * ds * ds);
    const double Gamma = L1 / m1;
    EXPECT_NEAR(Verschiebungen[1][KnotFrGr[2]], c * (156 * u - 22 * h * ds) * Gamma * Sa,
                1e-4 * std::fabs(c * 156 * u * Gamma * Sa));
  }
}

}  // namespace
