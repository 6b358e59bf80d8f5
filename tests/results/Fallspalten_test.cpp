// Column labels and the combination columns of the result evaluation.
#include "Ergebnistest.h"
#include "analysis/Rechenstand.h"
#include "model/Para.h"
#include "results/Fallspalten.h"

namespace {

class Spaltentest : public Ergebnistest {
 protected:
  void TearDown() override {
    Para_zuruecksetzen();
    Rechenstand_zuruecksetzen();
    Ergebnistest::TearDown();
  }
  static std::vector<std::string> Bezeichnungen(int n) {
    std::vector<std::string> v;
    for (int c = 1; c <= n; ++c) v.push_back(Fallbezeichnung_holen(c));
    return v;
  }
};

}  // namespace

TEST_F(Spaltentest, CaseNamesAreCutAndPaddedToSixCharacters) {
  job_Berechnung = 1;
  Faelle(3, 1, {"Eigengew", "p", "Schnee\u00e4x", "K1"});
  EXPECT_EQ(Bezeichnungen(4), (std::vector<std::string>{"Eigeng", "p     ", "Schnee", "K1    "}));
  Faelle(2, 0, {"L\u00e4ngs"});
  EXPECT_EQ(Fallbezeichnung_holen(1), "L\u00e4ngs ");  // six characters, seven bytes
  EXPECT_EQ(Fallbezeichnung_holen(9), "      ");
}

TEST_F(Spaltentest, IterationsEigenformsAndPatternLoading) {
  job_Berechnung = 2;
  nEigen = 5;
  EXPECT_EQ(Bezeichnungen(5), (std::vector<std::string>{"Th. I.", "It. 2", "It. 3", "It. 4", "Th.II."}));
  bTHIII = 1;
  EXPECT_EQ(Fallbezeichnung_holen(3), "      ");
  bTHIII = 0;
  job_Berechnung = 5;
  EXPECT_EQ(Fallbezeichnung_holen(12), "12. EF ");
  job_Berechnung = 4;
  Knick_Verfahren = 1;
  EXPECT_EQ(Fallbezeichnung_holen(2), "2. EF ");
  Knick_Verfahren = 3;
  Faelle(1, 0, {"LF1"});
  EXPECT_EQ(Fallbezeichnung_holen(1), "LF1   ");
  job_Berechnung = 6;
  EXPECT_EQ(Fallbezeichnung_holen(1), " ");
  job_Berechnung = 1;
  Stabwerk({"1 0 0", "2..4 1 0"}, {"1..3 1 2"});
  bLFGP = 1;
  EXPECT_EQ(Bezeichnungen(5), (std::vector<std::string>{"g", "p1", "p2", "p3", "voll"}));
}
