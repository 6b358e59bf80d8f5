// Moment redistribution: the permissible factors of DIN 1045-1 and a two-span beam under
// uniform load, whose support moment -qL²/8 is reduced by the factor of the support.
#include "design/Umlagerung.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "listen/Ergebnisliste.h"
#include "results/Aufpunkte.h"
#include "results/Listenlauf.h"

namespace {

TEST(Umlagerungsgrenze, PermissibleFactorsByClassStrengthAndDuctility) {
  struct Fall {
    char Klasse;
    double fck;
    int hochduktil;
    double xd, delta;
  };
  const Fall Faelle[] = {
      {'C', 30, 1, 0.25, 0.84}, {'C', 30, 0, 0.25, 0.85}, {'C', 60, 1, 0.25, 0.92},
      {'C', 60, 0, 0.25, 1.0},  {'B', 30, 1, 0.25, 0.85}, {'C', 50, 1, 0.0, 0.70},
      {'C', 60, 1, 0.0, 0.80},  {'C', 30, 1, 0.45, 1.0},  {'C', 30, 0, 0.35, 0.92},
  };
  for (const Fall &f : Faelle)
    EXPECT_NEAR(Umlagerungsgrenze_berechnen(f.Klasse, f.fck, f.hochduktil, f.xd), f.delta, 1e-12)
        << f.Klasse << " " << f.fck << " " << f.hochduktil << " " << f.xd;
}

// Two spans of L = 4 m under q = 10 kN/m: support moment -qL²/8 = -20 kNm, end shears
// 15 and -25 kN, mid-span moment of span 1 qL²/8 - 20/2 = 10 kNm. With δ = 0.85 at the
// middle support the support moment becomes -17 kNm, the shears of span 1 grow by
// 3/L = 0.75 kN and the mid-span moment becomes 20 - 17/2 = 11.5 kNm.
class Zweifeld : public Listenlauf {
 protected:
  void TearDown() override {
    std::error_code f;
    std::filesystem::remove(Pfad, f);
    Listenlauf::TearDown();
  }
  void Rechnen_mit(const std::string &DRUS, const std::string &Lasten = "LAFA  q\nGV  10.0  1..2\n") {
    TearDown();
    SetUp();
    Pfad = std::filesystem::temp_directory_path() / ("tramino_uml_" + std::to_string(::getpid()) + ".txt");
    std::ofstream d(Pfad);
    d << "ORVO\nZweifeldtraeger\n  \nKNOT\n1  0.  0.\n2  4.  0.\n3  8.  0.\n  \nSTAB\n1  1 2\n2  2 3\n  \n"
         "AUFL\nHV  1\nV   2 3\n  \nSTAM\nC-30\n  \nQULI\n[cm]\nRQ1  RQ  30 50\nSTAQ\nRQ1\n  \n"
      << DRUS << Lasten << "PARA\n    job0 1 0 0 5 0, 0 30 0\nENDE\n";
    d.close();
    Eingabedatei_Name = Pfad.string();
    ASSERT_EQ(Eingabedatei_lesen(), 1) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
    Rechnen();
    Aufpunkte_bestimmen(1, 11, n, PunktX, Arten);
    ASSERT_EQ(n, 11);
  }
  std::filesystem::path Pfad;
  int n = 0;
  std::vector<int> Arten;
  Umlagerungstafel T;
};

TEST_F(Zweifeld, SupportMomentIsReducedByTheFactorOfTheSupport) {
  Rechnen_mit("DRUS\nLAG 0 0 0.85 2\n  \n");
  ListeDruck = {"8192", "8192"};  // bit 14: redistribution for both members
  Stabschalter_lesen();
  bUmlagerung = 1;
  ASSERT_EQ(Umlagerungsgrenzlinie_bilden(0, 1, n, 0, T), 1);
  // The design moments stay those before the redistribution.
  EXPECT_NEAR(T.Md[n], -20.0, 1e-3);
  EXPECT_NEAR(T.Md[6], 10.0, 1e-3);
  EXPECT_NEAR(T.Mu[n], -0.85 * 20.0, 1e-3);
  EXPECT_NEAR(T.Mu[1], 0.0, 1e-9);
  EXPECT_NEAR(T.Mo[6], 20.0 - 17.0 / 2, 1e-3);
  EXPECT_NEAR(T.Mo[n], -17.0, 1e-3);
  EXPECT_NEAR(T.Vd[1], 15.0 + 0.75, 1e-3);
  EXPECT_NEAR(T.Vd[n], -25.0 + 0.75, 1e-3);
  // Along the span the redistributed moments follow the beam with the end moment -17.
  for (int i = 1; i <= n; ++i) {
    const double x = PunktX[i];
    EXPECT_NEAR(T.Mu[i], 10 * x * (4 - x) / 2 - 17 * x / 4, 1e-3) << x;
  }
}

// g = 10 kN/m on both spans, p = 10 kN/m on span 1 only, envelope of g and g + p. The
// support moment of two equal spans is -(q1 + q2) L²/16: -20 under g, -30 under g + p, which
// governs the support and is reduced to 0.85 * -30 = -25.5. The moment lines in equilibrium
// with the loads and these support moments, x from the start of each span:
//   span 1: M = q1 x (L - x)/2 + Mb x/L       g: Mb = -20;  g + p: q1 = 20, Mb = -25.5
//   span 2: M = q2 x (L - x)/2 + Mb (1 - x/L) g: Mb = -20;  g + p: q2 = 10, Mb = -25.5
// The redistributed envelope is the envelope of these lines where it is positive (largest
// moment) or negative (smallest moment): at x = 3.2 of span 1 the line of g + p gives
// 25.6 - 20.4 = 5.2, at x = 1.2 of span 2 the line of g gives 16.8 - 14 = 2.8.
TEST_F(Zweifeld, EnvelopeCoversTheLinesOfTheGoverningCombinations) {
  Rechnen_mit("DRUS\nLAG 0 0 0.85 2\n  \n",
              "LAFA  g\nGV  10.0  1..2\nLAFA  p\nGV  10.0  1\nMAMI\nALLE\nG  1\nP  2\n");
  ListeDruck = {"8192", "8192"};
  Stabschalter_lesen();
  bUmlagerung = 1;
  struct Linie {
    double q, Mb;
  };
  for (const int m : {1, 2}) {
    ASSERT_EQ(Umlagerungsgrenzlinie_bilden(0, m, n, 0, T), 1) << m;
    const Linie Linien[] = {{10, -20}, {m == 1 ? 20.0 : 10.0, -25.5}};
    for (int i = 1; i <= n; ++i) {
      const double x = PunktX[i];
      double Groesst = -1e9, Kleinst = 1e9;
      for (const Linie &l : Linien) {
        const double M = l.q * x * (4 - x) / 2 + l.Mb * (m == 1 ? x / 4 : 1 - x / 4);
        Groesst = std::max(Groesst, M), Kleinst = std::min(Kleinst, M);
      }
      if (Groesst > 0) {
        EXPECT_NEAR(T.Mo[i], Groesst, 1e-3) << "Stab " << m << " x = " << x;
      }
      if (Kleinst < 0) {
        EXPECT_NEAR(T.Mu[i], Kleinst, 1e-3) << "Stab " << m << " x = " << x;
      }
    }
    const int Stuetze = m == 1 ? n : 1;
    EXPECT_NEAR(T.Mu[Stuetze], -25.5, 1e-3) << m;
    EXPECT_NEAR(T.Mo[Stuetze], -20.0, 1e-3) << m;
  }
  ASSERT_EQ(Umlagerungsgrenzlinie_bilden(0, 1, n, 0, T), 1);
  ASSERT_NEAR(PunktX[9], 3.2, 1e-9);
  EXPECT_NEAR(T.Mo[9], 5.2, 1e-3);
  ASSERT_EQ(Umlagerungsgrenzlinie_bilden(0, 2, n, 0, T), 1);
  ASSERT_NEAR(PunktX[4], 1.2, 1e-9);
  EXPECT_NEAR(T.Mo[4], 2.8, 1e-3);
}

TEST_F(Zweifeld, NoRedistributionWithoutSwitchFactorOrContinuity) {
  struct Fall {
    const char *DRUS;
    std::vector<std::string> Worte;
    int Schalter;
  };
  const Fall Faelle[] = {
      {"DRUS\nLAG 0 0 0.85 2\n  \n", {"8192", "8192"}, 0},  // switch off
      {"DRUS\nLAG 0 0 0.85 2\n  \n", {"8", "8"}, 1},        // member not marked
      {"", {"8192", "8192"}, 1},                            // no factor at the support
  };
  for (const Fall &f : Faelle) {
    Rechnen_mit(f.DRUS);
    ListeDruck = f.Worte;
    Stabschalter_lesen();
    bUmlagerung = f.Schalter;
    EXPECT_EQ(Umlagerungsgrenzlinie_bilden(0, 1, n, 0, T), 0);
    EXPECT_NEAR(T.Mu[n], -20.0, 1e-3);
    EXPECT_NEAR(T.Vd[1], 15.0, 1e-3);
    EXPECT_NEAR(T.Nmax, 0.0, 1e-9);
    EXPECT_NEAR(T.Nmin, 0.0, 1e-9);
  }
}

}  // namespace
