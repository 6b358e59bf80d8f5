// Stability diagram on the recording device: the jump step, short tables, an empty table
// and the label of the first zero of the determinant course.
#include "pictures/Stabilitaetsdiagramm.h"

#include <string>
#include <vector>

#include "Bildtest.h"
#include "analysis/Verzweigungslast.h"
#include "jx_Lib/Allg_fnc.h"

namespace {

class Stabilitaetsdiagramm_test : public Bildtest {
 protected:
  void SetUp() override {
    Bildtest::SetUp();
    Bildfenster_setzen(2, 10, 10, 0, 120, 90, 1.0);
    Ergebnisse_vorhanden = 2;
    job_Berechnung = Job_Knicken;
    EigenWerte = Vektor_anlegen(1);
    EigenWerte_angelegt = 1;
  }
  // Exactly m + 3 elements each: the points 1..m and the two behind them.
  static void Tabelle(const std::vector<double> &F, const std::vector<double> &W) {
    Verzweigungslast_zuruecksetzen();
    const int n = static_cast<int>(F.size()) - 1;
    Laststufen = Vektor_anlegen(n);
    LaststufenWerte = Vektor_anlegen(n);
    Laststufen_angelegt = LaststufenWerte_angelegt = n;
    for (int i = 0; i <= n; ++i) Laststufen[i] = F[i], LaststufenWerte[i] = W[i];
  }
  // Points of the red polylines (the second-order curve of method 3).
  std::vector<std::size_t> Kurven(Farbwert Farbe) const {
    std::vector<std::size_t> r;
    for (const auto *a : dc.der_Art(Aufrufart::Linienzug))
      if (a->Zeichenstift.Farbe == Farbe) r.push_back(a->Punkte.size());
    return r;
  }
  int Texte_mit(const std::string &Teil) const {
    int n = 0;
    for (const auto &t : dc.Texte()) n += t.find(Teil) != std::string::npos;
    return n;
  }
};

TEST_F(Stabilitaetsdiagramm_test, SprungschrittBleibtDraussen) {
  Knick_Verfahren = 3;
  Knick_gefunden[0] = 0;
  // m = 5 steps; the last displacement jumps far beyond a hundred times the change before.
  Tabelle({0, 1, 2, 3, 4, 5, 1, 5}, {5, 0.1, 0.2, 0.3, 0.4, 90, 0.1, 0.5});
  ASSERT_EQ(Stabilitaetsdiagramm_zeichnen(dc, 2, 0, 0, 0, LaststufenWerte, Laststufen), 1);
  EXPECT_EQ(Kurven(Farbe_Rot), std::vector<std::size_t>{4});
  EXPECT_EQ(Texte_mit("f = 5.00"), 1);  // no branch factor: the last load factor on top
  EXPECT_EQ(Texte_mit("eta-ki"), 0);
}

TEST_F(Stabilitaetsdiagramm_test, KurzeTabellenUndLeereTabelle) {
  Knick_Verfahren = 3;
  Knick_gefunden[0] = 1;
  EigenWerte[1] = 2.5;
  for (int m = 1; m <= 2; ++m) {
    dc.Aufrufe.clear();
    std::vector<double> F = {2.5}, W = {static_cast<double>(m)};
    for (int i = 1; i <= m; ++i) F.push_back(i), W.push_back(0.01 * i);
    F.push_back(1), W.push_back(0.01);
    F.push_back(2.5), W.push_back(0.025);
    Tabelle(F, W);
    ASSERT_EQ(Stabilitaetsdiagramm_zeichnen(dc, 2, 0, 0, 0, LaststufenWerte, Laststufen), 1) << m;
    // A single point makes no curve; two points make one line.
    EXPECT_EQ(Kurven(Farbe_Rot).size(), static_cast<std::size_t>(m - 1)) << m;
    EXPECT_EQ(Texte_mit("= eta-ki"), 1) << m;
  }
  dc.Aufrufe.clear();
  Tabelle({0, 0, 0}, {0, 0, 0});
  ASSERT_EQ(Stabilitaetsdiagramm_zeichnen(dc, 2, 0, 0, 0, LaststufenWerte, Laststufen), 1);
  EXPECT_TRUE(dc.Texte().empty());
  EXPECT_TRUE(Kurven(Farbe_Rot).empty());
  Ergebnisse_vorhanden = 0;
  EXPECT_EQ(Stabilitaetsdiagramm_zeichnen(dc, 2, 0, 0, 0, LaststufenWerte, Laststufen), 0);
}

TEST_F(Stabilitaetsdiagramm_test, NurDieErsteNullstelleWirdBeschriftet) {
  Knick_Verfahren = 2;
  Knick_gefunden[0] = 1;
  EigenWerte[1] = 1.5;
  // Ratio 1, 0.5, 0 (at f = 1.5), -0.2, 0 (at f = 2.5), 0.3 over the factors.
  Tabelle({6, 0, 1, 1.5, 2, 2.5, 3, 0, 0}, {1, 1, 0.5, 0, -0.2, 0, 0.3, 0, 0});
  ASSERT_EQ(Stabilitaetsdiagramm_zeichnen(dc, 2, 0, 0, 0, Laststufen, LaststufenWerte), 1);
  EXPECT_EQ(Texte_mit("eta-ki ="), 1);
  EXPECT_EQ(Texte_mit("eta-ki = 1.500"), 1);
  EXPECT_EQ(Texte_mit("Lastfaktor f"), 1);
}

}  // namespace
