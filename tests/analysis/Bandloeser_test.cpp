// Band solver on the analysis arrays: prescribed displacements, mechanisms reported with the
// real node number, weak degrees of freedom locked, no value that is not finite, the band dump.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "Statiktest.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "model/Dateien.h"

namespace {

constexpr double L = 5.0;
constexpr double EI = E_Stahl * 1e-4;

class Bandloeser_test : public Statiktest {
 protected:
  void SetUp() override {
    Statiktest::SetUp();
    alt_TEMP = std::getenv("TEMP") ? std::getenv("TEMP") : "";
    Ordner = std::filesystem::temp_directory_path() / ("tramino_bandloeser_" + std::to_string(::getpid()));
    std::filesystem::create_directories(Ordner);
    setenv("TEMP", Ordner.c_str(), 1);
    fileProt = std::tmpfile();
  }
  void TearDown() override {
    if (fileProt) std::fclose(fileProt);
    fileProt = nullptr;
    if (alt_TEMP.empty())
      unsetenv("TEMP");
    else
      setenv("TEMP", alt_TEMP.c_str(), 1);
    std::filesystem::remove_all(Ordner);
    Statiktest::TearDown();
  }
  static std::string Protokolltext() {
    std::string s;
    std::rewind(fileProt);
    for (int c; (c = std::fgetc(fileProt)) != EOF;) s += static_cast<char>(c);
    return s;
  }
  static bool Liste_enthaelt(const std::string &Teil) {
    for (const auto &z : ListeMeldung)
      if (z.find(Teil) != std::string::npos) return true;
    return false;
  }
  std::string alt_TEMP;
  std::filesystem::path Ordner;
};

// Node 2 of a fixed-fixed beam is moved across by delta (load type 5): the solution holds
// delta there, the end moments are 6 EI delta / L², the shear 12 EI delta / L³.
TEST_F(Bandloeser_test, VorgeschriebeneVerschiebung) {
  const double delta = 0.01;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {L, 0, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}, {7, 2}};
  T.Lasten = {{1, Lasttyp_Verschiebung2, 2, delta}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_EQ(u(2, 2), delta);
  EXPECT_EQ(u(2, 1), 0.0);
  // Shear stiffness 1e9 stands for "no shear deformation": Timoshenko factor 1 / (1 + 12 phi).
  const double f = 1 / (1 + 12 * EI / (L * L * 1e9));
  const double Mq = 6 * EI * delta / (L * L) * f, Qq = 12 * EI * delta / (L * L * L) * f;
  EXPECT_NEAR(std::fabs(ErgMLi[1][1]), Mq, 1e-9 * Mq);
  EXPECT_NEAR(std::fabs(ErgMRe[1][1]), Mq, 1e-9 * Mq);
  EXPECT_NEAR(std::fabs(ErgQLi[1][1]), Qq, 1e-9 * Qq);
  EXPECT_NEAR(ErgLager2[1][1] + ErgLager2[2][1], 0.0, 1e-6 * Qq);
}

// Two members pinned at their ends on rollers: nothing holds the structure along x. Node 2
// carries no structure, so the node number differs from the position among numbered nodes.
Tragwerk Verschieblich() {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {9, 9, 0}, {L, 0, 0}, {2 * L, 0, 0}};
  T.Staebe = {{1, 3}, {3, 4}};
  T.Lager = {{2, 1}, {2, 4}};
  return T;
}

TEST_F(Bandloeser_test, MechanismusMitLastWirdGemeldet) {
  Tragwerk T = Verschieblich();
  T.Lasten = {{1, Lasttyp_Knotenlast2, 3, 10.0}, {1, Lasttyp_Knotenlast1, 3, 5.0}};
  ASSERT_EQ(Rechnen(T), 1);
  EXPECT_TRUE(Liste_enthaelt("Zu geringe Steifigkeit: Knoten 4, Kraftrichtung (global) Fx"));
  EXPECT_TRUE(Meldung_enthaelt("verschieblich oder instabil"));
  for (int i = 1; i <= nFrGr; ++i) EXPECT_EQ(LastVektoren[1][i], 0.0) << i;
}

TEST_F(Bandloeser_test, UnbelasteterFreiheitsgradWirdGesperrt) {
  Tragwerk T = Verschieblich();
  const double P = 10.0;
  T.Lasten = {{1, Lasttyp_Knotenlast2, 3, P}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_TRUE(Liste_enthaelt("Zu geringe Steifigkeit: Knoten 4, Kraftrichtung (global) Fx"));
  EXPECT_TRUE(Liste_enthaelt("Da keine zugehörige Kraft vorliegt, wurde der Fr.Grad gesperrt"));
  EXPECT_FALSE(Meldung_enthaelt("verschieblich"));
  // The rest is the simply supported beam of span 2L with the load in the middle.
  const double l = 2 * L, w = P * l * l * l / (48 * EI);
  EXPECT_NEAR(u(3, 2), w, 1e-5 * w);
  EXPECT_NEAR(u(3, 1), 0.0, 1e-15);
  EXPECT_NEAR(ErgLager2[1][1] + ErgLager2[2][1], P, 1e-9);
}

TEST_F(Bandloeser_test, LastAnKnotenOhneFreiheitsgradeWirdUebergangen) {
  Tragwerk T = Verschieblich();
  T.Lager = {{3, 1}, {2, 4}};
  T.Lasten = {{1, Lasttyp_Knotenlast2, 2, 10.0}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_TRUE(Liste_enthaelt("Last am Knoten 2 ohne Freiheitsgrade übergangen"));
  for (int i = 1; i <= nFrGr; ++i) EXPECT_EQ(LastVektoren[1][i], 0.0);
}

// A cantilever of one member with a load at its tip.
Tragwerk Kragarm() {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {L, 0, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}};
  T.Lasten = {{1, Lasttyp_Knotenlast2, 2, 1.0}};
  return T;
}

TEST_F(Bandloeser_test, FortschrittUndBanddatei) {
  ASSERT_EQ(Rechnen(Kragarm()), 0);
  EXPECT_EQ(dienste().Status.size() > 3 ? dienste().Status[3] : "", "Gleichungssystem gelöst");
  std::ifstream f(Arbeitsdatei("GesStMatrix.txt"));
  ASSERT_TRUE(f.good());
  std::string Kopf, Zeile1;
  std::getline(f, Kopf);
  std::getline(f, Zeile1);
  EXPECT_NE(Kopf.find("nFrGr = 6  nBand = 6"), std::string::npos);
  EXPECT_EQ(Zeile1.rfind("  1: ", 0), 0u);
  // The passes of an iteration do not write the band again.
  EXPECT_EQ(GesStMatrix_schreiben(0), 0);
  // A band too large for a text dump is skipped with a protocol line.
  Bandprotokoll_neu();
  nFrGr = 200000;
  nBand = 300;
  EXPECT_EQ(GesStMatrix_schreiben(0), 0);
  EXPECT_NE(Protokolltext().find("GesStMatrix.txt nicht geschrieben: 200000 x 300"), std::string::npos);
}

// The passes of an iteration solve the band again and again: the protocol gets it once
// per run, so that a run of many passes does not write its rows every time.
TEST_F(Bandloeser_test, BandGoesToTheProtocolOncePerRun) {
  ASSERT_EQ(Rechnen(Kragarm()), 0);
  for (int Durchgang = 2; Durchgang <= 3; ++Durchgang) {
    Steifigkeitsmatrix_aufstellen();
    ASSERT_EQ(Gleichungssystem_loesen(), 0) << Durchgang;
  }
  const std::string P = "\n" + Protokolltext();
  int Zeilen_1 = 0;  // first rows of the band: " %3i " of row 1
  for (std::size_t p = P.find("\n   1  "); p != std::string::npos; p = P.find("\n   1  ", p + 1)) ++Zeilen_1;
  EXPECT_EQ(Zeilen_1, 1) << P;
}

TEST_F(Bandloeser_test, BandproduktWieDicht) {
  const int n = 7, b = 3;
  double **K = Matrix_anlegen(n + b, b);
  double v[n + 1], q[n + 1], dicht[n + 1][n + 1] = {};
  for (int i = 1; i <= n; ++i) {
    v[i] = 0.5 * i - 1;
    for (int j = 1; j <= b && i + j - 1 <= n; ++j)
      K[i][j] = dicht[i][i + j - 1] = dicht[i + j - 1][i] = 1.0 + i + 0.1 * j;
  }
  Bandmatrix_mal_Vektor(n, b, K, v, q);
  for (int i = 1; i <= n; ++i) {
    double s = 0;
    for (int j = 1; j <= n; ++j) s += dicht[i][j] * v[j];
    EXPECT_NEAR(q[i], s, 1e-12);
  }
  Matrix_freigeben(K, n + b);
}

// A chain of springs: node 1 held by a soft spring to the ground, nodes 1-2 and 2-3 tied by
// springs Verhaeltnis times stiffer, a load on every node. A K spring adds its value off
// the diagonal only, so node springs carry the diagonal. Uncoupled directions are locked.
// The stiffnesses are binary fractions and the ratios powers of two, so the sums on the
// diagonal are stored exactly and the closed form holds for the system as stored.
constexpr double Kette_Feder[3] = {0.875, 1.625, 1.5}, Kette_Last[3] = {5.77, -8.12, -9.43};
Tragwerk Federkette(double Verhaeltnis, double Lastfaktor = 1) {
  const double s0 = Kette_Feder[0], s1 = Kette_Feder[1] * Verhaeltnis, s2 = Kette_Feder[2] * Verhaeltnis;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  T.Federn = {{'V', 1, s0 + s1}, {'V', 2, s1 + s2}, {'V', 3, s2}, {'K', 1, -s1, 0, 2}, {'K', 2, -s2, 0, 3}};
  for (int k = 1; k <= 3; ++k)
    T.Lasten.push_back({1, Lasttyp_Knotenlast2, k, Kette_Last[k - 1] * Lastfaktor});
  return T;
}

// The solve refines every case with its factors. A chain whose stiffnesses differ by 2^33
// (about 1e10) loses about 1e-6 of the soft spring's displacement in the elimination; the
// refinement wins it back to 1e-9, so no warning is due. At 2^47 (about 1e14) the lost
// digits trip the pivot test in double; the chain is sound, so it is solved in long double
// (a notice, no warning). Only at 2^70, beyond the digits of long double too, does the run
// stop; loads near the largest number pass.
// The protocol holds the achieved residual of every solved case.
TEST_F(Bandloeser_test, RestfehlerDesGleichungssystems) {
  struct Fall {
    double Verhaeltnis;
    int Ergebnis;  // of the solve
    double Lastfaktor = 1;
  };
  for (const Fall &F : {Fall{0x1p7, 0}, Fall{0x1p33, 0}, Fall{0x1p36, 0}, Fall{0x1p47, 0}, Fall{0x1p70, 1},
                        Fall{0x1p7, 0, 1e300}}) {
    SCOPED_TRACE(F.Verhaeltnis);
    Zuruecksetzen();
    ListeMeldung.clear();
    ListeHinweis.clear();
    std::rewind(fileProt);
    Aufbauen(Federkette(F.Verhaeltnis, F.Lastfaktor));
    LaFaName[1] = "G";
    Vorbereiten();
    Steifigkeitsmatrix_aufstellen();
    ASSERT_EQ(Gleichungssystem_loesen(), F.Ergebnis);
    EXPECT_FALSE(Liste_enthaelt("schlecht konditioniert")) << Protokolltext();
    if (F.Ergebnis != 0) {
      EXPECT_TRUE(Liste_enthaelt("die Berechnung wurde abgebrochen"));
      continue;
    }
    // The soft spring carries the sum of the loads. The residual in long double (a 64-bit
    // mantissa) resolves the soft spring's share of the node forces to about 1e-19 times
    // the ratio; the elimination alone is a thousand times further off.
    const double u1 = (Kette_Last[0] + Kette_Last[1] + Kette_Last[2]) * F.Lastfaktor / Kette_Feder[0];
    EXPECT_NEAR(u(1, 2), u1, std::max(1e-12, 1e-18 * F.Verhaeltnis) * std::fabs(u1));
    EXPECT_EQ(std::any_of(ListeHinweis.begin(), ListeHinweis.end(),
                          [](const std::string &z) {
                            return z.find("erweiterter Genauigkeit") != std::string::npos;
                          }),
              F.Verhaeltnis > 0x1p40);
    EXPECT_TRUE(std::regex_search(Protokolltext(), std::regex("Restfehler Fall G: [0-9.]+e[-+][0-9]+ \\(")));
  }
}

}  // namespace

// A simply supported beam of L = 6 m cut into 10 000 elements: the bending entries of the
// short elements are 10^14 times the loads, and the elimination alone loses some 4e-6 of
// the midspan deflection. Refined with the factors, the deflection meets 5 q L^4 / 384 EI
// (plus q L^2 / 8 GA of the shear stiffness 1e9) within 1e-6, silently, and the protocol
// holds the achieved residual.
TEST_F(Bandloeser_test, SehrFeinesNetzWirdNachiteriert) {
  const int n = 10000;
  const double Lf = 6, q = 4, GA = 1e9;
  Tragwerk T;
  for (int i = 0; i <= n; ++i) T.Knoten.push_back({Lf * i / n, 0, 0});
  for (int m = 1; m <= n; ++m) {
    T.Staebe.push_back({m, m + 1});
    T.Lasten.push_back({1, Lasttyp_Gleichlast_quer, m, q});
  }
  T.Lager = {{3, 1}, {2, n + 1}};
  Aufbauen(T);
  LaFaName[1] = "G";
  Vorbereiten();
  Steifigkeitsmatrix_aufstellen();
  ASSERT_EQ(Gleichungssystem_loesen(), 0);
  const double w = 5 * q * std::pow(Lf, 4) / (384 * EI) + q * Lf * Lf / (8 * GA);
  EXPECT_NEAR(std::fabs(u(n / 2 + 1, 2)), w, 1e-6 * w);
  EXPECT_FALSE(Liste_enthaelt("schlecht konditioniert")) << Protokolltext();
  EXPECT_TRUE(std::regex_search(Protokolltext(), std::regex("Restfehler Fall G: [0-9.]+e[-+][0-9]+ \\(")));
}
