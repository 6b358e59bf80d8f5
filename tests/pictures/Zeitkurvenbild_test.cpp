// Time-curve reader and picture on curve files written here byte by byte: a load case's
// record, a combination summed by case numbers, long records, foreign files, captions
// and period marks.
#include "pictures/Zeitkurvenbild.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Bildtest.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Rechenstand.h"
#include "model/Dateien.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"

namespace {

// Collects the content of a curve file. Numbers go in lowest byte first by shifting, so the bytes
// do not depend on the byte order of the machine.
struct Bytes {
  std::vector<unsigned char> b;
  void i32(std::int32_t v) {
    for (int i = 0; i < 4; ++i)
      b.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i)));
  }
  void f64(double v) {
    std::uint64_t u;
    // Copies the bit pattern into an integer, because shifts are not defined for a double.
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<unsigned char>(u >> (8 * i)));
  }
  // Writes 24 bytes: eight letters and four numbers. FrGr has to equal nFrGr, which the fixture
  // sets to 6, or the file counts as one of another model.
  void Kopf(int nFaelle, int FrGr = 6) {
    for (char c : {'T', 'R', 'A', 'M', 'K', 'U', 'R', 'V'}) b.push_back(static_cast<unsigned char>(c));
    i32(1), i32(FrGr), i32(2), i32(nFaelle);
  }
  // Record of case c with m samples: t_i = 0.01 i, y_i = Wert(i).
  template <class F>
  void Satz(int c, int m, F Wert) {
    // Both series hold m + 1 values because they start at index 0. Behind them come m again, m
    // marks and four doubles, which makes 860 bytes for m = 40.
    i32(c), i32(m);
    for (int i = 0; i <= m; ++i) f64(0.01 * i);
    for (int i = 0; i <= m; ++i) f64(Wert(i));
    i32(m);
    for (int i = 1; i <= m; ++i) i32(0);
    for (int i = 0; i < 4; ++i) f64(0);
  }
};

double Y2(int i) { return std::sin(0.3 * i); }
double Y5(int i) { return 0.1 * i - 1; }

class Zeitkurventest : public Bildtest {
 protected:
  void SetUp() override {
    Bildtest::SetUp();
    nFrGr = 6;
    nZeitSchritte = 2;
    Lastfaelle(5, 1);  // dynamic cases 2 and 5, static case 3 between; combination 6
    LaFaDyn[1][2] = 1;
    LaFaDyn[1][5] = 1;
    // The factors add up to 2.5 and not to 1, so times that were summed like the values would be
    // noticed.
    LaKoFaktor[2][1] = 1.0;
    LaKoFaktor[5][1] = 1.5;
  }
  void TearDown() override {
    if (f) std::fclose(f);
    Zeitkurven_zuruecksetzen();
    Bildtest::TearDown();
  }
  void Datei(const Bytes &d) {
    // A test may write several files in turn, so the previous one is closed first. The new stream
    // is left at its end, and the reader has to go back to the start itself.
    if (f) std::fclose(f);
    f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(d.b.data(), 1, d.b.size(), f), d.b.size());
  }
  static Bytes Muster() {
    Bytes d;
    d.Kopf(2);
    d.Satz(2, 40, Y2);
    d.Satz(5, 40, Y5);
    return d;
  }
  FILE *f = nullptr;
  std::string Fehler;
};

}  // namespace

TEST_F(Zeitkurventest, LoadCaseAndCombinationBySumOfFactorsOnTheFirstTimes) {
  Datei(Muster());
  Zeitkurve K;
  ASSERT_EQ(Zeitkurve_lesen(f, 5, K, Fehler), 1) << Fehler;
  ASSERT_EQ(K.n, 40);
  EXPECT_DOUBLE_EQ(K.y[7], Y5(7));
  EXPECT_EQ(Zeitkurve_lesen(f, 3, K, Fehler), 0) << "a static case has no record";
  ASSERT_EQ(Zeitkurve_lesen(f, 6, K, Fehler), 1) << Fehler;
  ASSERT_EQ(K.n, 40);
  for (int i = 1; i <= 40; ++i) {
    // For example, i = 20 gives sin 6 + 1.5 · 1 = 1.22.
    EXPECT_NEAR(K.y[i], Y2(i) + 1.5 * Y5(i), 1e-12) << i;
    EXPECT_NEAR(K.t[i], 0.01 * i, 1e-12) << "the times of case 2, not 2.5 times them";
  }
}

TEST_F(Zeitkurventest, LongRecordIsCutAndTheNextRecordReadsRight) {
  Bytes d;
  d.Kopf(2);
  // Only 5000 steps are kept, but the reader must still move on by the full 6000; otherwise it
  // would look for case 5 in the middle of this record.
  d.Satz(2, 6000, Y2);
  d.Satz(5, 40, Y5);
  Datei(d);
  Zeitkurve K;
  ASSERT_EQ(Zeitkurve_lesen(f, 2, K, Fehler), 1);
  EXPECT_EQ(K.n, 5000);
  ASSERT_EQ(Zeitkurve_lesen(f, 5, K, Fehler), 1) << Fehler;
  EXPECT_EQ(K.n, 40);
  EXPECT_DOUBLE_EQ(K.y[40], Y5(40));
}

TEST_F(Zeitkurventest, ForeignCutAndNegativeFilesAreRefused) {
  Bytes d;
  d.Kopf(2, 9);  // nine degrees of freedom: another model
  d.Satz(2, 4, Y2);
  Datei(d);
  Zeitkurve K;
  EXPECT_EQ(Zeitkurve_lesen(f, 2, K, Fehler), 0);
  EXPECT_EQ(Fehler, "die Zeitkurvendatei gehört zu einem anderen Modell");
  d = Bytes();
  d.Kopf(2);
  // The bad count stands in the record of case 2 while case 5 is asked for, so records that are
  // passed over are checked as well.
  d.i32(2), d.i32(-3);
  Datei(d);
  EXPECT_EQ(Zeitkurve_lesen(f, 5, K, Fehler), 0);
  EXPECT_EQ(Fehler, "die Zeitkurvendatei enthält eine negative Anzahl");
  d = Muster();
  // The 20 bytes come off the four closing doubles of the last record. All samples of case 5 are
  // still there, yet the file is refused.
  d.b.resize(d.b.size() - 20);
  Datei(d);
  EXPECT_EQ(Zeitkurve_lesen(f, 5, K, Fehler), 0);
  EXPECT_EQ(Fehler, "die Zeitkurvendatei ist abgeschnitten");
  EXPECT_EQ(Zeitkurve_lesen(nullptr, 5, K, Fehler), 0);
}

TEST_F(Zeitkurventest, CaptionOfThePlaneFrameDegreeOfFreedom) {
  isORVO = 1;
  nFG_Knoten = 3;
  // The number is 3 · (node - 1) + direction, with directions H, V, M. So 9 = 3 · 2 + 3 is the
  // rotation at node 3, given in mm/m.
  EXPECT_EQ(Zeitkurve_Beschriftung(5), "Verf.[mm] für Kn.2 Ri.V ");  // 5 = 3 + 2
  EXPECT_EQ(Zeitkurve_Beschriftung(4), "Verf.[mm] für Kn.2 Ri.H ");
  EXPECT_EQ(Zeitkurve_Beschriftung(9), "Verf.[mm/m] für Kn.3 Ri.M ");
  isORVO = 0;
  isRAHM = 1;
  EXPECT_EQ(Zeitkurve_Beschriftung(5), " ");
}

TEST_F(Zeitkurventest, PeriodMarksEveryTwoPiOverOmegaAndNoneWithoutOmega) {
  Zeitkurve K;
  K.n = 40;
  for (int i = 0; i <= 40; ++i) K.t.push_back(0.01 * i), K.y.push_back(0), K.Marken.push_back(0);
  std::vector<int> W;
  Zeitkurve L = K;
  // Omega 0 has no finite period, so the marks must stay as they were.
  Periodenmarken_setzen(L, 0.0, W);
  EXPECT_EQ(L.Marken, K.Marken);
  // omega = 2 pi / 0.1: marks at 0.1, 0.2, 0.3, 0.4 (samples 10, 20, 30, 40).
  Periodenmarken_setzen(K, 2 * M_PI / 0.1, W);
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(K.Marken[i], i % 10 == 0 ? -1 : 0) << i;
  EXPECT_EQ(W[20], 82);
  EXPECT_NEAR(K.t[30], 0.3, 1e-12);
}

TEST_F(Zeitkurventest, PreparedCurveIsDrawnInsteadOfTheDeflection) {
  Datei(Muster());
  Dyn_Lasten = 1;
  fileKurve = f;
  Zeitkurven_vorbereiten();
  // The curves have been read into Zeitkurven by now, and drawing works without the file. The
  // fixture still owns f and closes it, so the global pointer must not keep it.
  fileKurve = nullptr;
  ASSERT_EQ(Zeitkurven.count(6), 1u);
  EXPECT_EQ(Zeitkurven.count(3), 0u);
  Aufzeichnungsflaeche dc;
  dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  Bildfenster_setzen(1, 10, 20, 0, 185, 260, 1);
  Bildfenster_setzen(2, 30, 40, 0, 80, 60, 1);
  // The static case 3 has no prepared curve, which the return value 0 reports; case 5 has one and
  // is drawn.
  EXPECT_EQ(Zeitkurvenbild_zeichnen(dc, 2, 3), 0);
  EXPECT_EQ(Zeitkurvenbild_zeichnen(dc, 2, 5), 1);
  const auto t = dc.Texte();
  EXPECT_NE(std::find(t.begin(), t.end(), "t[s]"), t.end());
  // The fixture's own TearDown does not reset this switch, so it is put back here.
  Dyn_Lasten = 0;
}
