// Dynamic load cases through the linear run: the files, their read-back, and the modal
// and Newmark responses of a single mass against closed forms.
#include "dynamics/Dynamik.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Scheitel.h"
#include "analysis/Eigenpaare.h"
#include "analysis/Statiktest.h"
#include "analysis/Systemrechnung.h"
#include "analysis/Verzweigungslast.h"
#include "drawing/Zeitkurve.h"
#include "dynamics/Eigenfrequenzen.h"
#include "dynamics/Zeitschritt.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Dateien.h"

namespace {

constexpr double L = 2, EA = E_Stahl * 1e-2, k = EA / L;

class Dynamik_test : public Statiktest {
 protected:
  std::string Dyna = ::testing::TempDir() + "dyn_test_dyna.bin",
              Kurve = ::testing::TempDir() + "dyn_test_kurv.bin";
  void SetUp() override {
    Statiktest::SetUp();
    Dyna_Name = Dyna;
    Kurv_Name = Kurve;
    Eigenfrequenz_Verfahren = 0;
    Dyn_Lasten = 1;
  }
  void TearDown() override {
    for (FILE **f : {&fileDyna, &fileKurve})
      if (*f) std::fclose(*f), *f = nullptr;
    std::remove(Dyna.c_str());
    std::remove(Kurve.c_str());
    ListeDYNA.clear();
    Dyn_Lasten = 0;
    Modalfall_Moden_max = Modalfall_Moden_Vorgabe;
    Eigenpaare_zuruecksetzen();
    Statiktest::TearDown();
  }
  // One bar along x, fixed at node 1: node 2 carries the mass m and the x loads of the
  // cases (F in every case); only its x translation has stiffness k = EA/L.
  static void Einmasse(double m, int Faelle, double F) {
    Tragwerk T;
    T.Art = Typ::Fachwerk;
    T.Knoten = {{0, 0, 0}, {L, 0, 0}};
    T.Staebe = {{1, 2}};
    T.Lager = {{7, 1}};
    T.Faelle = Faelle;
    for (int c = 1; c <= Faelle; ++c) T.Lasten.push_back({c, Lasttyp_Knotenlast1, 2, F});
    Aufbauen(T);
    MasseKnotX[2] = m;
  }
  static void Fenster(double Beginn, double Ende, double Schritt) {
    ZeitBeginn = Beginn, ZeitEnde = Ende, ZeitSchritt = Schritt;
  }
  static int Rechnen() {
    Vorbereiten();
    return thI_rechnen();
  }
  static double u_bei(double t) {
    double Zeitpunkt = t;
    EXPECT_EQ(Zeitschritt_lesen(&Zeitpunkt, LastVektoren), 1) << Zeitschritt_Fehler;
    EXPECT_NEAR(Zeitpunkt, t, 1e-9);
    return LastVektoren[1][KnotFrGr[2]];
  }
  // Plane frame of 6 m bays and 3.5 m storeys, fixed feet, mass m in x and y at every
  // free node, the x load F at the left node of every storey in load cases 1..Faelle.
  static void Rahmen(int Felder, int Geschosse, double m, int Faelle, double F) {
    Tragwerk T;
    const int nx = Felder + 1;
    for (int j = 0; j <= Geschosse; ++j)
      for (int i = 0; i < nx; ++i) T.Knoten.push_back({6.0 * i, 3.5 * j, 0});
    for (int j = 0; j < Geschosse; ++j) {
      for (int i = 1; i <= nx; ++i) T.Staebe.push_back({j * nx + i, (j + 1) * nx + i});
      for (int i = 1; i < nx; ++i) T.Staebe.push_back({(j + 1) * nx + i, (j + 1) * nx + i + 1});
    }
    for (int i = 1; i <= nx; ++i) T.Lager.push_back({7, i});
    T.Faelle = Faelle;
    for (int c = 1; c <= Faelle; ++c)
      for (int j = 1; j <= Geschosse; ++j) T.Lasten.push_back({c, Lasttyp_Knotenlast1, j * nx + 1, F});
    Aufbauen(T);
    for (int k = nx + 1; k <= nKnot; ++k) MasseKnotX[k] = MasseKnotY[k] = m;
  }
  // Displacement of node k in direction r of case c at time t of the time histories.
  static double u_bei(double t, int c, int k, int r) {
    double Zeitpunkt = t;
    EXPECT_EQ(Zeitschritt_lesen(&Zeitpunkt, LastVektoren), 1) << Zeitschritt_Fehler;
    EXPECT_NEAR(Zeitpunkt, t, 1e-9);
    return LastVektoren[c][KnotFrGr[k] + r - 1];
  }
  static std::vector<unsigned char> Bytes(const std::string &Pfad) {
    std::vector<unsigned char> b;
    if (FILE *f = std::fopen(Pfad.c_str(), "rb")) {
      for (int c; (c = std::fgetc(f)) != EOF;) b.push_back(static_cast<unsigned char>(c));
      std::fclose(f);
    }
    return b;
  }
  static std::int32_t Int(const std::vector<unsigned char> &b, std::size_t p) {
    return static_cast<std::int32_t>(b[p] | b[p + 1] << 8 | b[p + 2] << 16 | std::uint32_t(b[p + 3]) << 24);
  }
};

TEST_F(Dynamik_test, ChopraStosstabelleUeberDieDateien) {
  // Chopra ex. 5.3/5.4 scaled: m/k = 0.2533/10 and F = k give his displacements.
  const double m = 0.02533 * k;
  Einmasse(m, 1, k);
  LaFaDyn[1][1] = 7;
  LaFaDyn[3][1] = 0.05;
  ListeDYNA = {"NPAR 0.1", "STOS"};
  for (int i = 0; i <= 6; ++i)
    ListeDYNA.push_back(Text_formatiert("%g %.15g", 0.1 * i, std::sin(M_PI * i / 6)));
  Fenster(0, 1, 0.1);
  iZeitKnoten = 4;  // node 2, direction x
  ASSERT_EQ(Rechnen(), 0);
  const double Soll[] = {0, 0.0437, 0.2326, 0.6121, 1.0825, 1.4309, 1.4231, 0.9622, 0.1908, -0.6044, -1.1442};
  for (int i = 0; i <= 10; ++i) EXPECT_NEAR(u_bei(0.1 * i), Soll[i], 2e-4) << "t = " << 0.1 * i;
  EXPECT_NEAR(LaFaDyn[0][0], std::sqrt(k / m), 1e-9 * std::sqrt(k / m));
  // Head, one block of 11 records of 16 + 8 (n + 1) bytes with n = 1.
  EXPECT_EQ(Bytes(Dyna).size(), 24u + 8 + 11 * (16 + 8 * 2));
  // The curve: 11 samples in mm, the maximum marked at 0.5 s.
  const auto K = Bytes(Kurve);
  ASSERT_EQ(K.size(), 24u + 8 + 12 * 8 * 2 + 12 * 4 + 32);
  EXPECT_EQ(Int(K, 24), 1);
  EXPECT_EQ(Int(K, 28), 11);
  EXPECT_NEAR(ZeitKurveMax, 1430.9, 0.2);
  EXPECT_EQ(ZeitKurveMarke[6], 3);
}

TEST_F(Dynamik_test, ZweiDynamischeFaelleZweiBloecke) {
  const double m = 0.02533 * k;
  Einmasse(m, 5, k);
  LaFaDyn[1][2] = 7;  // shock table
  LaFaDyn[1][5] = 2;  // load held from t = 0, modal
  ListeDYNA = {"STOS", "0 1", "10 1"};
  Fenster(0, 1, 0.3);
  ASSERT_EQ(Rechnen(), 0);
  const auto B = Bytes(Dyna);
  ASSERT_GE(B.size(), 32u);
  EXPECT_EQ(std::memcmp(B.data(), "TRAMDYNA", 8), 0);
  EXPECT_EQ(Int(B, 20), 2);  // cases in the file
  const std::size_t Satz = 16 + 8 * 2;
  EXPECT_EQ(Int(B, 24), 2);
  const int m2 = Int(B, 28);
  EXPECT_EQ(m2, static_cast<int>(1 / 0.3) / 1 + 1);  // h = min(T/128, 0.3); thinned to 0.3
  const std::size_t p5 = 32 + m2 * Satz;
  ASSERT_GE(B.size(), p5 + 8);
  EXPECT_EQ(Int(B, p5), 5);
  EXPECT_EQ(Int(B, p5 + 4), 4);  // window 0 .. 1 s at 0.3: 4 points 0, 1/3, 2/3, 1
  EXPECT_EQ(B.size(), p5 + 8 + 4 * Satz);
  // The static case 3 keeps its static displacement.
  EXPECT_NEAR(LastVektoren[3][KnotFrGr[2]], 1.0, 1e-9);
}

TEST_F(Dynamik_test, ModaleSprunglastUndImpuls) {
  const double m = 0.5, w = std::sqrt(k / m), T = 2 * M_PI / w, F = 1000;
  Einmasse(m, 2, F);
  LaFaDyn[1][1] = 2;  // held from t = 0
  LaFaDyn[1][2] = 3;  // impulse F * 0.001
  LaFaDyn[2][2] = 0.001;
  Fenster(0, T, T / 8);
  ASSERT_EQ(Rechnen(), 0);
  double t = T / 2;
  ASSERT_EQ(Zeitschritt_lesen(&t, LastVektoren), 1);
  EXPECT_NEAR(LastVektoren[1][KnotFrGr[2]], 2 * F / k, 1e-9 * F / k);
  t = T / 4;
  ASSERT_EQ(Zeitschritt_lesen(&t, LastVektoren), 1);
  EXPECT_NEAR(LastVektoren[2][KnotFrGr[2]], F * 0.001 / (m * w), 1e-9 * F / k);
}

// Masses 2m and m in a chain of two bars (k each) under a load F at the free end, held
// from t = 0 and damped: both modes die out and the superposed state settles on the
// statics of the chain, u2 = F/k and u3 = 2F/k. det(K - w² M) = 0 gives
// w1² = (1 - 1/sqrt 2) k/m.
TEST_F(Dynamik_test, ModaleSprunglastZweierKetteEndetInDerStatik) {
  const double m = 0.2929 * k, F = 1000;  // omega1 about 1/s
  Tragwerk T;
  T.Art = Typ::Fachwerk;
  T.Knoten = {{0, 0, 0}, {L, 0, 0}, {2 * L, 0, 0}};
  T.Staebe = {{1, 2}, {2, 3}};
  T.Lager = {{7, 1}};
  T.Lasten = {{1, Lasttyp_Knotenlast1, 3, F}};
  Aufbauen(T);
  MasseKnotX[2] = 2 * m;
  MasseKnotX[3] = m;
  LaFaDyn[1][1] = 2;
  LaFaDyn[3][1] = 0.3;
  Fenster(0, 40, 0.5);
  ASSERT_EQ(Rechnen(), 0);
  double t = 40;
  ASSERT_EQ(Zeitschritt_lesen(&t, LastVektoren), 1);
  EXPECT_NEAR(LastVektoren[1][KnotFrGr[2]], F / k, 1e-4 * F / k);
  EXPECT_NEAR(LastVektoren[1][KnotFrGr[3]], 2 * F / k, 1e-4 * F / k);
  EXPECT_NEAR(LaFaDyn[0][0], std::sqrt((1 - 1 / std::sqrt(2.0)) * k / m), 1e-6);
}

// Portal frame of height and span H = 4 m, fixed feet, masses on the sways of the heads,
// free vibration from 10 mm given to both heads (block DYNA, ANFA). The rotations carry no
// mass: they start in the equilibrium of the sway, by slope deflection without axial strain
// theta = 6 EI psi / (4 EI + 6 EI) = 0.6 psi, psi = u/H, with the sway stiffness
// 16.8 EI/H³. The sway keeps its amplitude through ten periods.
TEST_F(Dynamik_test, RahmenAusAnfangswertSchwingtOhneZuwachs) {
  const double H = 4, m = 10, u0 = 0.01, EI = E_Stahl * 1e-4;
  const double T = 2 * M_PI * std::sqrt(2 * m / (16.8 * EI / (H * H * H)));
  Tragwerk R;
  R.Knoten = {{0, 0, 0}, {0, H, 0}, {H, H, 0}, {H, 0, 0}};
  R.Staebe = {{1, 2}, {2, 3}, {3, 4}};
  R.Lager = {{7, 1}, {7, 4}};
  Aufbauen(R);
  N_Verformung_unterdrueckt = 1;
  MasseKnotX[2] = MasseKnotX[3] = m;
  LaFaDyn[1][1] = 4;
  ListeDYNA = {"ANFA", Text_formatiert("2 1 %g", u0), Text_formatiert("3 1 %g", u0)};
  Fenster(0, 10 * T, T / 128);
  ASSERT_EQ(Rechnen(), 0);
  double t = 0;
  ASSERT_EQ(Zeitschritt_lesen(&t, LastVektoren), 1);
  for (int k : {2, 3}) {
    EXPECT_NEAR(LastVektoren[1][KnotFrGr[k]], u0, 1e-12) << k;
    EXPECT_NEAR(std::fabs(LastVektoren[1][KnotFrGr[k] + 2]), 0.6 * u0 / H, 1e-4 * u0 / H) << k;
  }
  // The sway of node 2 through the tenth period: its last crest is the start amplitude.
  const double h = dtErgebnis;
  ASSERT_GT(h, 0);
  std::vector<double> x;
  for (int k = static_cast<int>(9 * T / h); k * h <= 10 * T - h; ++k) {
    t = k * h;
    ASSERT_EQ(Zeitschritt_lesen(&t, LastVektoren), 1);
    x.push_back(LastVektoren[1][KnotFrGr[2]]);
  }
  EXPECT_NEAR(Letzter_Scheitel(x), u0, 1e-4 * u0);
}

TEST_F(Dynamik_test, LeeresZeitfensterWirdAbgewiesen) {
  Einmasse(1, 1, 1);
  LaFaDyn[1][1] = 4;
  Fenster(0, 0, 0);
  EXPECT_EQ(Rechnen(), -1);
  EXPECT_TRUE(Meldung_enthaelt("Zeitfenster"));
  EXPECT_EQ(ZeitSchritt, 0.005);
}

TEST_F(Dynamik_test, DaempfungAbEinsWirdAbgewiesen) {
  Einmasse(1, 1, 1);
  LaFaDyn[1][1] = 1;
  LaFaDyn[2][1] = 3;
  LaFaDyn[3][1] = 1.0;
  Fenster(0, 1, 0.1);
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_TRUE(Meldung_enthaelt("Dämpfungsmaß"));
  const auto B = Bytes(Dyna);
  ASSERT_EQ(B.size(), 32u);  // head and an empty block: nothing invented
  EXPECT_EQ(Int(B, 28), 0);
}

// The time histories are sized before they run: 1 000 001 records of 2 cases over 245 free
// degrees of freedom take 2 × 1 000 001 × 8 × (245 + 3) bytes = 3.97 GB, under the 4 GB
// bound; 250 degrees of freedom take 4.05 GB, over it. A disk with less room refuses
// what the bound would allow. The message names the MODE line and both figures.
TEST_F(Dynamik_test, TimeHistoriesBeyondTheBoundOrTheDiskAreRefused) {
  Fenster(0, 10, 0.00001);
  EXPECT_DOUBLE_EQ(Zeitverlauf_Saetze(), 1000001);
  EXPECT_EQ(Zeitverlauf_Platz_Grund(2, 245, -1), "");
  const std::string zuviel = Zeitverlauf_Platz_Grund(2, 250, -1);
  EXPECT_NE(zuviel.find("PARA-Zeile \"MODE 0 10 1e-05\" brauchen 4.0 GB (1000001 Zeitschritte, 2 Fälle, 250 "
                        "Freiheitsgrade); zulässig sind 4.0 GB"),
            std::string::npos)
      << zuviel;
  const std::string voll = Zeitverlauf_Platz_Grund(1, 10, 50e6);
  EXPECT_NE(voll.find("brauchen 104.0 MB"), std::string::npos) << voll;
  EXPECT_NE(voll.find("frei sind 50.0 MB im Arbeitsordner"), std::string::npos) << voll;
  EXPECT_EQ(Zeitverlauf_Platz_Grund(1, 10, 200e6), "");
  // A full disk: the figures say how little is needed and that nothing is free.
  Fenster(0.5, 1, 0.05);
  const std::string leer = Zeitverlauf_Platz_Grund(1, 12, 0);
  EXPECT_NE(leer.find("brauchen 2.6 kB (21 Zeitschritte, 1 Fälle, 12 Freiheitsgrade)"), std::string::npos)
      << leer;
  EXPECT_NE(leer.find("frei sind 0 Bytes im Arbeitsordner"), std::string::npos) << leer;
}

// Cantilever column of height H in 70 members (210 free degrees of freedom: the modal case
// takes the Lanczos road), the only mass m in x at its head; held from t = 0, undamped, a
// force P in x at the head, Q in x at mid-height a = H/2 and V along the column at the head.
// With one mass the exact response condenses to one oscillator: the head
// u(t) = u_st (1 - cos w t), w² = 1 / (m d), d = H³/3EI; the mid node follows without
// delay, u_a(t) = u_a,st - (d_a/d) u_st cos w t, d_a = a²(3H - a)/6EI; the axial
// shortening V H/EA has no mass to oscillate and holds from the start. (The members'
// statics lie within 5e-6 of these Bernoulli forms.)
TEST_F(Dynamik_test, ModaleSprunglastKragstuetzeMitKopfmasseGeschlossen) {
  const int nStaebe = 70;
  const double H = 7, a = H / 2, EI = E_Stahl * 1e-4, EA = E_Stahl * 1e-2, m = 5;
  const double P = 10, Q = 20, V = 100;
  Tragwerk T;
  for (int i = 0; i <= nStaebe; ++i) T.Knoten.push_back({0, H * i / nStaebe, 0});
  for (int i = 1; i <= nStaebe; ++i) T.Staebe.push_back({i, i + 1});
  T.Lager = {{7, 1}};
  const int Kopf = nStaebe + 1, Mitte = nStaebe / 2 + 1;
  T.Lasten = {{1, Lasttyp_Knotenlast1, Kopf, P},
              {1, Lasttyp_Knotenlast1, Mitte, Q},
              {1, Lasttyp_Knotenlast2, Kopf, V}};
  Aufbauen(T);
  MasseKnotX[Kopf] = m;
  LaFaDyn[1][1] = 2;
  const double d = H * H * H / (3 * EI), da = a * a * (3 * H - a) / (6 * EI);
  const double w = 1 / std::sqrt(m * d), Tp = 2 * M_PI / w;
  const double u_st = P * d + Q * da, ua_st = P * da + Q * a * a * a / (3 * EI);
  Fenster(0, Tp, Tp / 12);
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, 1);
  EXPECT_NEAR(LaFaDyn[0][0], w, 1e-5 * w);
  for (int s = 0; s <= 12; ++s) {
    const double t = s * Tp / 12, c = std::cos(w * t);
    EXPECT_NEAR(u_bei(t, 1, Kopf, 1), u_st * (1 - c), 2e-5 * u_st) << "t = " << t;
    EXPECT_NEAR(u_bei(t, 1, Mitte, 1), ua_st - da / d * u_st * c, 2e-5 * u_st) << "t = " << t;
    EXPECT_NEAR(std::fabs(u_bei(t, 1, Kopf, 2)), V * H / EA, 2e-5 * V * H / EA) << "t = " << t;
  }
}

// A frame of 255 free degrees of freedom with 170 masses: the modal case superposes the
// 101 lowest modes (Lanczos road) and the static part of the others. The same held load
// integrated by Newmark's average acceleration in steps of a 2000th of the first period,
// over all degrees of freedom, is the independent yardstick; the modes left out add only
// their small oscillation about the static part.
TEST_F(Dynamik_test, ModalMitAbgeschnittenenModenWieNewmark) {
  Rahmen(4, 17, 1.0, 2, 10);
  LaFaDyn[1][1] = 2;  // modal, held from t = 0
  LaFaDyn[1][2] = 7;  // Newmark, shock table 1 throughout
  const double Ende = 3, Schritt = 0.05;
  ListeDYNA = {"NPAR 0.0005", "STOS", "0 1", "100 1"};
  Fenster(0, Ende, Schritt);
  ASSERT_EQ(Rechnen(), 0);
  EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, 1);
  const int Kopf = 17 * 5 + 1;
  double Spitze = 0, Abweichung = 0;
  for (int s = 0; s * Schritt <= Ende + 1e-9; ++s) {
    const double t = s * Schritt, modal = u_bei(t, 1, Kopf, 1), Newmark = u_bei(t, 2, Kopf, 1);
    Spitze = std::max(Spitze, std::fabs(Newmark));
    Abweichung = std::max(Abweichung, std::fabs(modal - Newmark));
  }
  EXPECT_LT(Abweichung, 1e-3 * Spitze);
}

// The modal cases of a 54-DOF frame with 8 modes: the Lanczos road and the full-matrix
// Jacobi road give the same time histories (modes up to sign, which the products
// phi P and phi Y cancel), damped harmonic, pulse and impulse alike.
TEST_F(Dynamik_test, ModalfaelleGleichAufBeidenWegen) {
  std::vector<std::vector<double>> Weg[2];
  const double Ende = 2, Schritt = 0.1;
  for (int voll = 0; voll <= 1; ++voll) {
    Rahmen(2, 6, 1.0, 3, 10);
    LaFaDyn[1][1] = 1, LaFaDyn[2][1] = 9, LaFaDyn[3][1] = 0.02;
    LaFaDyn[1][2] = 2, LaFaDyn[2][2] = 0.3, LaFaDyn[3][2] = 0.05;
    LaFaDyn[1][3] = 3, LaFaDyn[2][3] = 0.05, LaFaDyn[3][3] = 0.02;
    Modalfall_Moden_max = 8;
    Eigenpaare_voll_bis = voll ? 1000 : Eigenpaare_voll_bis_Vorgabe;
    Fenster(0, Ende, Schritt);
    ASSERT_EQ(Rechnen(), 0);
    EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, 1 - voll);
    for (int s = 0; s * Schritt <= Ende + 1e-9; ++s) {
      double t = s * Schritt;
      ASSERT_EQ(Zeitschritt_lesen(&t, LastVektoren), 1);
      for (int c = 1; c <= 3; ++c) Weg[voll].emplace_back(LastVektoren[c] + 1, LastVektoren[c] + nFrGr + 1);
    }
    for (FILE **f : {&fileDyna, &fileKurve})
      if (*f) std::fclose(*f), *f = nullptr;
  }
  ASSERT_EQ(Weg[0].size(), Weg[1].size());
  double groesste = 0;
  for (const auto &z : Weg[1])
    for (double x : z) groesste = std::max(groesste, std::fabs(x));
  ASSERT_GT(groesste, 0);
  for (std::size_t k = 0; k < Weg[0].size(); ++k)
    for (std::size_t i = 0; i < Weg[0][k].size(); ++i)
      ASSERT_NEAR(Weg[0][k][i], Weg[1][k][i], 1e-8 * groesste) << "record " << k / 3 << " case " << k % 3 + 1;
}

// Cantilever column of steel RQ 10/10 cm, height 4 m, in n members along y, fixed at node
// 1, with the mass of its steel on the members (block MASS: ST 0.0785 t/m along and across,
// SR 6.5416667e-5 tm²/m turning) and a horizontal load P at its head in cases 1..Faelle.
// EI = 2.1e8 kN/m² x 1e-4/12 m⁴ = 1750 kNm².
constexpr double Saeule_H = 4, Saeule_I = 1e-4 / 12, Saeule_mu = 0.0785, Saeule_EI = E_Stahl * Saeule_I;

struct Saeulenfall {
  int Staebe;
  double Periode_Grenze;  // relative, against 1/f1 of job 5
};

class Saeule_mit_Stabmasse : public Dynamik_test, public ::testing::WithParamInterface<Saeulenfall> {
 protected:
  static void Saeule(int n, int Faelle, double P) {
    Tragwerk T;
    for (int i = 0; i <= n; ++i) T.Knoten.push_back({0, Saeule_H * i / n, 0});
    for (int i = 1; i <= n; ++i) T.Staebe.push_back({i, i + 1});
    T.Querschnitt = {0, 1e-2, 0, 0, 1e-5, Saeule_I, Saeule_I};
    T.Lager = {{7, 1}};
    T.Faelle = Faelle;
    for (int c = 1; c <= Faelle; ++c) T.Lasten.push_back({c, Lasttyp_Knotenlast1, n + 1, P});
    Aufbauen(T);
    for (int m = 1; m <= n; ++m) {
      MasseStabX[m] = MasseStabZ[m] = Saeule_mu;
      MasseStabY[m] = 6.5416667e-05;
    }
  }
  // First frequency of job 5 on the column [Hz].
  static double f1_Job5(int n) {
    Saeule(n, 1, 1);
    job_Berechnung = Job_Eigenfrequenzen;
    Eigenfrequenz_Verfahren = 1;
    nEigenfrequenzen = 1;
    EXPECT_EQ(System_rechnen(), 1);
    return EigenWerte[1];
  }
};

// The step load of the column held from t = 0 (shock table of 1, step 0.5 ms, undamped),
// integrated by Newmark's average acceleration over the model's own mass matrix, swings
// with the first period of job 5, through every crossing of its mean over two seconds;
// it follows the modal superposition of all the model's modes (a modal case of the same
// load in the same run), and with 16 members the continuous cantilever:
// u(t) = 4 P L³/EI sum 1/(b_k L)⁴ (1 - cos w_k t), w_k = (b_k L)² sqrt(EI/(mu L⁴)), the
// modes above the fourth taken as static.
TEST_P(Saeule_mit_Stabmasse, NewmarkSchwingtMitDerMasseDesModells) {
  const auto [n, Grenze] = GetParam();
  const double P = 1, f1 = f1_Job5(n);
  ASSERT_GT(f1, 5);
  Saeule(n, 2, P);
  Eigenfrequenz_Verfahren = 0;
  Dyn_Lasten = 1;     // job 5 switched it off
  LaFaDyn[1][1] = 2;  // modal, held from t = 0
  LaFaDyn[1][2] = 7;  // Newmark, shock table 1 throughout
  ListeDYNA = {"NPAR 0.0005", "STOS", "0  1", "10  1"};
  Fenster(0, 2, 0.0005);
  iZeitKnoten = 3 * n + 1;  // head, x
  ASSERT_EQ(Rechnen(), 0);
  // The curve buffer holds the head of the last case, the Newmark one, in mm.
  const int k = ZeitKurveMarke[0];
  ASSERT_EQ(k, 4001);
  const double Mitte = (ZeitKurveMax + ZeitKurveMin) / 2;
  std::vector<double> z;
  for (int i = 2; i <= k; ++i) {
    const double a = ZeitKurveY[i - 1] - Mitte, b = ZeitKurveY[i] - Mitte;
    if (a < 0 && b >= 0) z.push_back(ZeitKurveT[i - 1] + (ZeitKurveT[i] - ZeitKurveT[i - 1]) * a / (a - b));
  }
  ASSERT_GE(z.size(), 9u);
  const double Periode = (z.back() - z.front()) / static_cast<double>(z.size() - 1);
  EXPECT_NEAR(Periode * f1, 1.0, Grenze) << n << " members: f1 = " << f1;
  // Twice the static head deflection P L³/3EI at the crest (the members' statics are exact).
  const double u_st = P * Saeule_H * Saeule_H * Saeule_H / (3 * Saeule_EI);
  EXPECT_NEAR(ZeitKurveMax / 1000, 2 * u_st, 0.01 * u_st);
  const double bL[4] = {1.875104069, 4.694091133, 7.854757438, 10.99554073};
  for (int s = 1; s <= 16; ++s) {
    const double t = std::round(s / (8 * f1) / 0.0005) * 0.0005, modal = u_bei(t, 1, n + 1, 1),
                 Newmark = u_bei(t, 2, n + 1, 1);
    EXPECT_NEAR(Newmark, modal, 0.01 * 2 * u_st) << n << " members, t = " << t;
    if (n < 16) continue;
    double u = u_st;
    for (const double b : bL) {
      const double w = b * b * std::sqrt(Saeule_EI / (Saeule_mu * std::pow(Saeule_H, 4)));
      const double Anteil = 4 * P * std::pow(Saeule_H, 3) / (Saeule_EI * std::pow(b, 4));
      u -= Anteil * std::cos(w * t);
    }
    EXPECT_NEAR(Newmark, u, 0.01 * 2 * u_st) << "t = " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Staebe, Saeule_mit_Stabmasse,
                         ::testing::Values(Saeulenfall{1, 0.02}, Saeulenfall{4, 0.005},
                                           Saeulenfall{16, 0.005}));

// A simply supported beam of 6 m in 8 members (EI = 2.1e4 kNm²) with member mass along,
// across and turning, let go from rest in the half sine u0 sin(pi x/L) given node by node
// (block DYNA, ANFA: the deflection v, downward, and the node's turn -dv/dx). Every degree of freedom carries
// mass through the members, none is massless. The trapezoidal rule keeps 1/2 v'Mv + 1/2 u'Ku over every step,
// with K and M of the model; its start is the bending energy of the sine, pi⁴ EI u0²/(4 L³), to the members'
// interpolation of the sine.
TEST_F(Dynamik_test, FreieSchwingungMitStabmasseBehaeltIhreEnergie) {
  const int nS = 8;
  const double Lb = 6, mu = 0.1, EI = E_Stahl * 1e-4, u0 = 0.01, h = 0.001;
  Tragwerk T;
  for (int i = 0; i <= nS; ++i) T.Knoten.push_back({Lb * i / nS, 0, 0});
  for (int i = 1; i <= nS; ++i) T.Staebe.push_back({i, i + 1});
  T.Lager = {{3, 1}, {2, nS + 1}};
  Aufbauen(T);
  for (int m = 1; m <= nS; ++m) {
    MasseStabX[m] = MasseStabZ[m] = mu;
    MasseStabY[m] = mu * 1e-3;
  }
  LaFaDyn[1][1] = 4;
  ListeDYNA = {"NPAR 0.001", "ANFA"};
  for (int k = 1; k <= nS + 1; ++k) {
    const double x = Lb * (k - 1) / nS;
    ListeDYNA.push_back(Text_formatiert("%i 2 %.15g", k, u0 * std::sin(M_PI * x / Lb)));
    ListeDYNA.push_back(Text_formatiert("%i 3 %.15g", k, -u0 * M_PI / Lb * std::cos(M_PI * x / Lb)));
  }
  Fenster(0, 2, h);
  ASSERT_EQ(Rechnen(), 0);
  const int n = Freiheitsgrade_auflisten();
  Freiband Kb, Mb;
  Massenbaender_bilden(n, Kb, Mb);
  const auto B = Bytes(Dyna);
  ASSERT_GE(B.size(), 32u);
  ASSERT_EQ(Int(B, 24), 1);
  const int r = Int(B, 28);
  ASSERT_EQ(r, 2001);
  const std::size_t Satz = 8 * (n + 3);
  ASSERT_EQ(B.size(), 32 + r * Satz);
  auto Wert = [&](std::size_t p) {
    double w;
    std::memcpy(&w, B.data() + p, 8);
    return w;
  };
  std::vector<double> u(n + 1, 0.0), u_alt(u), v(u), Mv(u), Ku(u);
  auto Energie = [&] {
    Mb.mal(v.data(), Mv.data());
    Kb.mal(u.data(), Ku.data());
    double E = 0;
    for (int i = 1; i <= n; ++i) E += 0.5 * (v[i] * Mv[i] + u[i] * Ku[i]);
    return E;
  };
  double E0 = 0, Abweichung = 0;
  for (int k = 0; k < r; ++k) {
    for (int i = 1; i <= n; ++i) u[i] = Wert(32 + k * Satz + 16 + 8 * i);
    // Velocities by the trapezoidal rule from rest: v' = 2 (u' - u)/h - v.
    if (k > 0)
      for (int i = 1; i <= n; ++i) v[i] = 2 * (u[i] - u_alt[i]) / h - v[i];
    u_alt = u;
    if (k == 0) {
      E0 = Energie();
      EXPECT_NEAR(E0, std::pow(M_PI, 4) * EI * u0 * u0 / (4 * Lb * Lb * Lb), 2e-3 * E0);
    } else {
      Abweichung = std::max(Abweichung, std::fabs(Energie() / E0 - 1));
    }
  }
  EXPECT_LT(Abweichung, 1e-8);
}

struct Modalfall {
  int Art;
  double zeta, b, t, Soll;  // m = 1, k = 100 (w = 10), P = 1
};

TEST(Modalantwort, GeschlosseneFormen) {
  const double w = 10;
  for (const Modalfall &f : {
           Modalfall{2, 0, 0, M_PI / w, 0.02},                                         // 2 P/K
           Modalfall{2, 0, 0.2, 0.15, 0.01 * (1 - std::cos(1.5))},                     // during the pulse
           Modalfall{2, 0, 0.2, 0.5, 0.01 * (std::cos(w * 0.3) - std::cos(w * 0.5))},  // after it
           Modalfall{3, 0, 0, 0.1, 1.0 / w * std::sin(1.0)},                           // I/(m w) sin w t
           Modalfall{1, 0, 5, 0.3, 0.01 / (1 - 0.25) * (std::sin(1.5) - 0.5 * std::sin(3.0))},  // from rest
       })
    EXPECT_NEAR(Modalantwort(f.Art, 100, 1, f.zeta, f.b, 1, f.t), f.Soll, 1e-12) << f.Art << " t " << f.t;
  // A held load settles at P/K with damping.
  EXPECT_NEAR(Modalantwort(2, 100, 1, 0.1, 0, 1, 20.0), 0.01, 1e-9);
  EXPECT_NEAR(Vergroesserungsfaktor_berechnen(1, 0.02), 25, 1e-12);
  EXPECT_NEAR(Vergroesserungsfaktor_berechnen(2, 0), 1.0 / 3, 1e-12);
  EXPECT_NEAR(Vergroesserungsfaktor_berechnen(0, 0.3), 1, 1e-12);
  EXPECT_EQ(Vergroesserungsfaktor_berechnen(1, 0), 1e20);
  // Damped harmonic steady state: amplitude F/k times the magnification factor.
  double up = 0, Spitze = 0;
  for (double t = 30; t < 32; t += 0.001) {
    Harmonische_Antwort(1, 100, 0.05, 0, t, 1, 5, 0, 0, &up);
    Spitze = std::max(Spitze, std::fabs(up));
  }
  EXPECT_NEAR(Spitze, 0.01 * Vergroesserungsfaktor_berechnen(0.5, 0.05), 1e-6);
}

}  // namespace
