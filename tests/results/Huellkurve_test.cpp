// Envelopes of a two-span beam after the analysis: permanent load g on both spans and the
// live load p on each span alone, combined by a MAMI rule and by pattern loading (LFGP)
// with the partial factors, against the moment lines of the continuous beam by hand.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ablauf/Jobablauf.h"
#include "analysis/Auswertestand.h"
#include "analysis/Statiktest.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Listen2D.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "results/Aufpunkte.h"
#include "results/Fallspalten.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"
#include "results/Stabauswertung.h"

namespace {

constexpr double L = 5.0, g = 10.0, p = 8.0;

// Moments in span 1 (0 <= x <= L) of the two-span beam with equal spans, sagging positive:
// uniform load on both spans, on span 1 only, on span 2 only.
double M_beide(double q, double x) { return 3 * q * L * x / 8 - q * x * x / 2; }
double M_Feld1(double q, double x) { return 7 * q * L * x / 16 - q * x * x / 2; }
double M_Feld2(double q, double x) { return -q * L * x / 16; }

class Zweifeldtraeger : public Statiktest {
 protected:
  void SetUp() override {
    Statiktest::SetUp();
    Zustand_zuruecksetzen();
  }
  void TearDown() override {
    Zustand_zuruecksetzen();
    Statiktest::TearDown();
  }
  static void Zustand_zuruecksetzen() {
    Protokoll_zuruecksetzen();
    MaxMin_zuruecksetzen();
    Auswertestand_zuruecksetzen();
    Dynamikzeilen_zuruecksetzen();
    Fallspalten_zuruecksetzen();
    Systemrechnung_zuruecksetzen();
    englisch = 0;
  }
  // Cases: 1 g on both spans, 2 p on span 1, 3 p on span 2, and with pattern loading 4 p on both.
  static void Rechnen_mit(int Faelle, bool Kombination = false) {
    Tragwerk T;
    T.Knoten = {{0, 0, 0}, {L, 0, 0}, {2 * L, 0, 0}};
    T.Staebe = {{1, 2}, {2, 3}};
    T.Lager = {{3, 1}, {2, 2}, {2, 3}};
    T.Lasten = {{1, Lasttyp_Gleichlast_quer, 1, g},
                {1, Lasttyp_Gleichlast_quer, 2, g},
                {2, Lasttyp_Gleichlast_quer, 1, p},
                {3, Lasttyp_Gleichlast_quer, 2, p}};
    if (Faelle == 4)
      T.Lasten.insert(T.Lasten.end(),
                      {{4, Lasttyp_Gleichlast_quer, 1, p}, {4, Lasttyp_Gleichlast_quer, 2, p}});
    T.Faelle = Faelle;
    Aufbauen(T);
    if (Kombination) {
      // One combination of the three cases: 1.35 g + 1.5 p1 + 1.5 p2.
      nLaKo = 1;
      LaFa_anlegen(1);
      LaKoFaktor[1][1] = 1.35;
      LaKoFaktor[2][1] = 1.5;
      LaKoFaktor[3][1] = 1.5;
    }
    Vorbereiten();
    Steifigkeitsmatrix_aufstellen();
    ASSERT_EQ(Gleichungssystem_loesen(), 0);
    Ergebnisse_berechnen();
    LaKo_Ergebnisse_loeschen();
    ASSERT_EQ(Aufpunktfelder_anlegen(nLaFa + nLaKo), 1);
  }
  // Envelope rows of the moment at every point of member 1.
  struct Punkt {
    double x, max, min;
  };
  static std::vector<Punkt> Momente_Feld1(int Faelle) {
    int n = 0;
    std::vector<int> Arten;
    Aufpunkte_bestimmen(1, 21, n, PunktX, Arten);
    for (int c = 1; c <= Faelle; ++c) Stab2D_auswerten(c, 1, n);
    std::vector<Punkt> v;
    for (int k = 1; k <= n; ++k) {
      MaMi_Feld R = {};
      EXPECT_EQ(MaxMin_bilden(k, R, MaMi_Schnittgroessen), 1);
      v.push_back({PunktX[k], R[5][3], R[6][3]});
    }
    return v;
  }
  static void Pruefen(const std::vector<Punkt> &v) {
    for (const Punkt &P : v) {
      const double Mg = 1.35 * M_beide(g, P.x), M1 = 1.5 * M_Feld1(p, P.x), M2 = 1.5 * M_Feld2(p, P.x);
      const double max = Mg + std::max(M1, 0.0) + std::max(M2, 0.0);
      const double min = Mg + std::min(M1, 0.0) + std::min(M2, 0.0);
      EXPECT_NEAR(P.max, max, 1e-4 * (1 + std::fabs(max))) << "max M at x = " << P.x;
      EXPECT_NEAR(P.min, min, 1e-4 * (1 + std::fabs(min))) << "min M at x = " << P.x;
    }
    // Support moment: min with the live load on both spans, max with the permanent load alone.
    const Punkt &B = v.back();
    EXPECT_NEAR(B.min, -(1.35 * g + 1.5 * p) * L * L / 8, 1e-3);
    EXPECT_NEAR(B.max, -1.35 * g * L * L / 8, 1e-3);
    // Largest span moment: g and p on span 1 alone, at the point of zero shear.
    double Feld = 0;
    for (const Punkt &P : v) Feld = std::max(Feld, P.max);
    const double a = 1.35 * g * 3 * L / 8 + 1.5 * p * 7 * L / 16, b = 1.35 * g + 1.5 * p;
    EXPECT_LE(Feld, a * a / (2 * b) + 1e-6);
    EXPECT_GT(Feld, 0.99 * a * a / (2 * b));  // 21 points come close to the peak
  }
};

}  // namespace

TEST_F(Zweifeldtraeger, MaMiRuleWithFactors) {
  Rechnen_mit(3);
  ListeMAMI = {"SNGR", "G 1:1.35", "P 2..3:1.5"};
  nMaMi = 3;
  MaMi_Auswahl_lesen();
  Pruefen(Momente_Feld1(3));
}

TEST_F(Zweifeldtraeger, PatternLoadingWithPartialFactors) {
  Rechnen_mit(4);
  bLFGP = 1;
  nMaMi = 1;
  for (int c = 1; c <= 4; ++c) MaMiArt[c] = c == 1 ? 1 : 2, MaMiFaktor[c] = 1;
  GaFg[0] = 1.35;
  GaFq[0] = 1.5;
  MaMi_Auswahl_lesen();
  EXPECT_EQ(MaMi_Auswahl, 7);
  Pruefen(Momente_Feld1(4));
}

TEST_F(Zweifeldtraeger, CombinationColumnsAreTheFactoredSums) {
  Rechnen_mit(3, true);
  int n = 0;
  std::vector<int> Arten;
  Aufpunkte_bestimmen(1, 11, n, PunktX, Arten);
  for (int c = 1; c <= 3; ++c) Stab2D_auswerten(c, 1, n);
  LaKo_Punkte_bilden(n, 0);
  for (int k = 1; k <= n; ++k) {
    const double x = PunktX[k];
    const double M = 1.35 * M_beide(g, x) + 1.5 * (M_Feld1(p, x) + M_Feld2(p, x));
    EXPECT_NEAR(PunktMy[k][4], M, 1e-4 * (1 + std::fabs(M))) << x;
  }
  // The support moment of the combination column of the end forces agrees.
  EXPECT_NEAR(ErgMRe[1][4], -(1.35 * g + 1.5 * p) * L * L / 8, 1e-3);
  // Reactions of the combination: the whole factored load.
  EXPECT_NEAR(ErgSumme2[4], 1.35 * g * 2 * L + 1.5 * p * 2 * L, 1e-6);
}

TEST_F(Zweifeldtraeger, NodeForceListOfTheMiddleSupport) {
  Rechnen_mit(3);
  ListeMAMI = {"LAGE", "G 1", "V 1..3", "P 2 3"};
  nMaMi = 4;
  FILE *f = std::tmpfile();
  Knotenkraefte_MaxMin_drucken(f);
  std::rewind(f);
  std::vector<std::string> Z;
  for (char b[256]; std::fgets(b, sizeof b, f);) Z.push_back(b);
  std::fclose(f);
  ASSERT_GE(Z.size(), 8u);
  EXPECT_EQ(Z[2], "Max/Min-Werte der Knotenkräfte (Lager- plus Federkräfte)\n");
  // Rows of node 2: g, v, then the max/min rows of V (H and M vanish and are left out).
  size_t i = 0;
  while (i < Z.size() && Z[i].rfind("           2             ", 0) != 0) ++i;
  ASSERT_LT(i + 3, Z.size());
  auto Werte = [](const std::string &s, char &K) {
    double a, b, c;
    char k1, k2;
    EXPECT_EQ(std::sscanf(s.c_str() + 25, "%lf%c%lf%c%lf%c", &a, &k1, &b, &k2, &c, &K), 6) << s;
    return std::array<double, 3>{a, b, c};
  };
  char K;
  const double R1 = 1.25 * g * L, R2 = 0.625 * p * L;  // middle reaction: both spans, one span
  auto r = Werte(Z[i], K);
  EXPECT_EQ(K, 'g');
  EXPECT_NEAR(r[1], R1, 0.01);
  r = Werte(Z[i + 1], K);
  EXPECT_EQ(K, 'v');
  EXPECT_NEAR(r[1], R1 + 2 * R2, 0.01);
  EXPECT_EQ(Z[i + 1].substr(0, 25), std::string(25, ' '));
  r = Werte(Z[i + 2], K);
  EXPECT_NEAR(r[1], R1 + 2 * R2, 0.01);  // max V: both live loads raise it
  r = Werte(Z[i + 3], K);
  EXPECT_NEAR(r[1], R1, 0.01);  // min V: the permanent load alone
}

TEST_F(Zweifeldtraeger, ResultListAfterTheRunInTheChosenLanguage) {
  for (int Sprache : {0, 1}) {
    Tragwerk T;
    T.Knoten = {{0, 0, 0}, {L, 0, 0}, {2 * L, 0, 0}};
    T.Staebe = {{1, 2}, {2, 3}};
    T.Lager = {{3, 1}, {2, 2}, {2, 3}};
    T.Lasten = {{1, Lasttyp_Gleichlast_quer, 1, g}, {1, Lasttyp_Gleichlast_quer, 2, g}};
    Aufbauen(T);
    job_Berechnung = Job_ThI;
    englisch = Sprache;
    fileErg = std::tmpfile();
    fileProt = std::tmpfile();
    ASSERT_EQ(System_berechnen_und_anzeigen(), 1);
    Datei_schliessen(&fileProt);
    std::rewind(fileErg);
    std::vector<std::string> Z;
    for (char b[256]; std::fgets(b, sizeof b, fileErg);) Z.push_back(b);
    Datei_schliessen(&fileErg);
    // The run leaves no messages, so the list starts with the option header.
    ASSERT_GE(Z.size(), 2u);
    EXPECT_EQ(Z[0], std::string(74, '~') + "\n");
    EXPECT_EQ(Z[1], Sprache ? "Calculation according Th. 1st Order, with following Options:\n"
                            : "Rechnung nach Th. I. Ordnung, mit folgenden Optionen:\n");
    Modell_zuruecksetzen();
  }
}
