// Continuous-beam design list: a two-span concrete beam under uniform load with its
// support moment redistributed, and the members the list hands to the member list.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Listenlauf.h"

namespace {

// Two spans of L = 4 m, C-30, 30/50: under q = 10 kN/m the support moment is
// -qL²/8 = -20 kNm; δ = 0.85 at the middle support leaves -17 kNm, the mid-span moment
// grows from 10 to 20 - 17/2 = 11.5 kNm and the shear at the support falls from 25 to
// 25 - 3/4 = 24.25 kN.
class Durchlauftraeger : public Listenlauf {
 protected:
  void TearDown() override {
    std::error_code f;
    std::filesystem::remove(Pfad, f);
    Listenlauf::TearDown();
  }
  std::vector<std::string> Liste(const std::string &Lasten, double Grenze = 11, const char *delta = "0.85",
                                 const char *Beton = "C-30") {
    TearDown();
    SetUp();
    Pfad = std::filesystem::temp_directory_path() / ("tramino_dlt_" + std::to_string(::getpid()) + ".txt");
    std::ofstream d(Pfad);
    d << "ORVO\nZweifeldtraeger\n  \nKNOT\n1  0.  0.\n2  4.  0.\n3  8.  0.\n  \nSTAB\n1  1 2\n2  2 3\n  \n"
         "AUFL\nHV  1\nV   2 3\n  \nSTAM\n"
      << Beton << "\n  \nQULI\n[cm]\nRQ1  RQ  30 50 5 5\nSTAQ\nRQ1\n  \nDRUS\nLAG 0 0 " << delta << " 2\n  \n"
      << Lasten << "PARA\n    job0 1 0 0 5 0, 0 30 0\nENDE\n";
    d.close();
    Eingabedatei_Name = Pfad.string();
    EXPECT_EQ(Eingabedatei_lesen(), 1) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
    // Bits 13 and 14: continuous-beam output and redistribution; bit 1 for the member list.
    ListeDruck = {"12289", "12289"};
    Dlt_Grenzwert = Grenze;
    Dlt_Ausgabe = 10;
    Dlt_Bemessung = 1;
    bUmlagerung = 1;
    return Rechnen();
  }
  static bool beginnt(const std::vector<std::string> &L, const std::string &Anfang) {
    return Zeile_finden(L, Anfang) >= 0;
  }
  std::filesystem::path Pfad;
};

TEST_F(Durchlauftraeger, RedistributedSupportMomentAndShear) {
  const std::vector<std::string> L = Liste("LAFA  q\nGV  10.0  1..2\n");
  const int k = Zeile_finden(L, "Stab  1 L= 4.000, C-30");
  ASSERT_GE(k, 0);
  EXPECT_EQ(L[k + 1], "  s      Mgrenz   maxM    minM    Ved   As-u  As-o  x/d Theta C-Ausn asw");
  EXPECT_EQ(L[k + 2], "--------- ohne |  mit ev. Umlag.+Ausrd. ----------------------------------");
  // Support: before -20.0, after -17.0 with the shear -24.25; mid-span 10.0 and 11.5.
  EXPECT_TRUE(beginnt(L, " 4.000   -20.0           -17.0   -24.2 ")) << L[k + 13];
  EXPECT_TRUE(beginnt(L, " 2.000    10.0    11.5            -4.2 ")) << L[k + 8];
  EXPECT_TRUE(beginnt(L, " 0.000     0.0     0.0     0.0    15.8 ")) << L[k + 3];
  // 0.85 is the permissible factor of this section: no warning.
  EXPECT_FALSE(beginnt(L, "Der vorhandene Umlagerungsfaktor"));
  // The member list takes no member.
  EXPECT_FALSE(beginnt(L, "  s     Fall        N       V       M"));
}

// A factor below the smallest one the code allows gets a warning, for concrete of either
// code: δ = 0.5 halves the support moment of the C-30 beam, beyond the 0.85 that DIN 1045-1
// allows for x/d below 0.26 with steel of normal ductility; δ = 0.70 on B 25 leaves -14 kNm,
// beyond the 0.85 of the old DIN 1045.
TEST_F(Durchlauftraeger, TooLargeRedistributionIsReported) {
  struct Fall {
    const char *Beton, *delta, *Stuetze, *Warnung;
  };
  const Fall Faelle[] = {
      {"C-30", "0.5", " 4.000   -20.0           -10.0 ",
       "Der vorhandene Umlagerungsfaktor 0.50 ist für Feld 1, s= 4.000 zu groß!"},
      {"B-25", "0.70", " 4.000   -20.0           -14.0 ",
       "Der vorhandene Umlagerungsfaktor 0.70 ist für Feld 1, s= 4.000 zu groß!"},
  };
  for (const Fall &F : Faelle) {
    const std::vector<std::string> L = Liste("LAFA  q\nGV  10.0  1..2\n", 11, F.delta, F.Beton);
    EXPECT_TRUE(beginnt(L, F.Stuetze)) << F.Beton;
    const int w = Zeile_finden(L, F.Warnung);
    ASSERT_GE(w, 0) << F.Beton;
    EXPECT_EQ(L[w + 1].rfind("Zulässig ist für x/d=0.", 0), 0u) << L[w + 1];
    EXPECT_NE(L[w + 1].find(" ein Wert von 0.85"), std::string::npos) << L[w + 1];
  }
}

TEST_F(Durchlauftraeger, MembersTheMemberListTakes) {
  struct Fall {
    const char *Name, *Lasten, *MAMI;
    double Grenze;
    bool Durchlauf;
  };
  const Fall Faelle[] = {
      // Normal force 5 kN from a horizontal load at the end.
      {"N below the limit", "LAFA  q\nGV  10.0  1..2\nKH  5.0  3\n", "", 5.1, true},
      {"N above the limit", "LAFA  q\nGV  10.0  1..2\nKH  5.0  3\n", "", 4.9, false},
      {"two cases without rules", "LAFA  g\nGV  10.0  1..2\nLAFA  p\nGV  5.0  1\n", "", 11, false},
      {"two cases with rules", "LAFA  g\nGV  10.0  1..2\nLAFA  p\nGV  5.0  1\n", "MAMI\nALLE\nG  1\nP  2\n",
       11, true},
  };
  for (const Fall &F : Faelle) {
    const std::vector<std::string> L = Liste(std::string(F.Lasten) + F.MAMI, F.Grenze);
    EXPECT_EQ(beginnt(L, "  s      Mgrenz   maxM    minM"), F.Durchlauf) << F.Name;
    EXPECT_EQ(beginnt(L, "  s     Fall        N       V       M"), !F.Durchlauf) << F.Name;
    if (F.Durchlauf && F.Grenze < 11) {
      EXPECT_TRUE(beginnt(L, "maxN/minN=")) << F.Name;
    }
  }
}

}  // namespace
