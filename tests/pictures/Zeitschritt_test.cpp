// Time-step reader on time-history files written here byte by byte: exact and snapped
// times, placement at the degrees of freedom, and refusal of foreign or broken files.
#include "dynamics/Zeitschritt.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "Bildtest.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Dateien.h"

namespace {

// Little-endian bytes of a time-history file.
struct Bytes {
  std::vector<unsigned char> b;
  void i32(std::int32_t v) {
    for (int i = 0; i < 4; ++i)
      b.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i)));
  }
  void f64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<unsigned char>(u >> (8 * i)));
  }
  // Overwrites four bytes in place, so the file keeps its length and all later offsets. The range
  // from at to at + 4 must already exist.
  void setze_i32(size_t at, std::int32_t v) {
    Bytes t;
    t.i32(v);
    std::copy(t.b.begin(), t.b.end(), b.begin() + at);
  }
  void setze_f64(size_t at, double v) {
    Bytes t;
    t.f64(v);
    std::copy(t.b.begin(), t.b.end(), b.begin() + at);
  }
};

// Values of the two dynamic cases: entry j of record k.
double Wert1(int k, int j) { return k == 1 && j == 3 ? 5e-7 : (k + 1) * j * 0.001; }
// Negative and ten times larger than case 1, so values taken from the wrong case cannot match:
// entry 1 of record 1 is -0.02 here and 0.002 there.
double Wert3(int k, int j) { return -(k + 1) * j * 0.01; }
const double Zeiten1[] = {0.0, 0.1, 0.2};
// Only the first time agrees with case 1, so each case has to be searched on its own time axis.
const double Zeiten3[] = {0.0, 0.12, 0.3};

// Head (24 bytes), case 1 at 24 (3 records of 56 bytes from 32), case 3 at 200, 376 bytes.
Bytes Musterdatei() {
  // A record is seven doubles: the time, one value for the case, the unused entry 0 and four
  // entries, 7 · 8 = 56 bytes.
  Bytes d;
  for (char c : {'T', 'R', 'A', 'M', 'D', 'Y', 'N', 'A'}) d.b.push_back(static_cast<unsigned char>(c));
  d.i32(1);  // version
  d.i32(6);  // nFrGr
  d.i32(4);  // nZeitSchritte
  d.i32(2);  // dynamic cases
  d.i32(1);
  d.i32(3);
  for (int k = 0; k < 3; ++k) {
    d.f64(Zeiten1[k]);
    // Gives 1, 11 and 21, so the number that arrives in LaFaDyn[4][1] tells which record was
    // taken.
    d.f64(10 * k + 1);
    d.f64(123.0);  // entry 0 belongs to nothing
    for (int j = 1; j <= 4; ++j) d.f64(Wert1(k, j));
  }
  d.i32(3);
  d.i32(3);
  for (int k = 0; k < 3; ++k) {
    d.f64(Zeiten3[k]);
    d.f64(-(k + 1));
    d.f64(123.0);
    for (int j = 1; j <= 4; ++j) d.f64(Wert3(k, j));
  }
  return d;
}

class Zeitschritttest : public Bildtest {
 protected:
  void SetUp() override {
    Bildtest::SetUp();
    Knoten({{{0, 0, 0}}, {{1, 0, 0}}});
    nFrGr = 6;
    nZeitSchritte = 4;
    const int Liste[] = {1, 2, 4, 6};
    // Entries 1 to 4 of a record belong to the degrees of freedom 1, 2, 4 and 6; 3 and 5 have no
    // entry and must come out as 0.
    for (int j = 1; j <= 4; ++j) FrGrListe[j] = Liste[j - 1];
    Lastfaelle(3);
    LaFaDyn[1][1] = 1;  // harmonic
    LaFaDyn[1][3] = 5;  // earthquake; case 2 is static
    // Half of this step, 0.05 s, is how far an earlier stored time may lie from the wanted one and
    // still be taken.
    dtErgebnis = 0.1;
    V = Matrix_anlegen(3, 6);
    // The 9.0 here and the 77.0 below occur nowhere in the file; unveraendert() looks for them to
    // tell that a refused read wrote nothing.
    Vektoren_fuellen(9.0);
    for (int i = 1; i <= 3; ++i) LaFaDyn[4][i] = 77.0;
  }
  void TearDown() override {
    Datei_schliessen(&fileDyna);
    // The row count must be the one used in Matrix_anlegen.
    Matrix_freigeben(V, 3);
    Bildtest::TearDown();
  }
  void Vektoren_fuellen(double w) {
    for (int i = 1; i <= 3; ++i)
      for (int d = 0; d <= 6; ++d) V[i][d] = w;
  }
  void Datei(const Bytes &d) {
    Datei_schliessen(&fileDyna);
    fileDyna = std::tmpfile();
    ASSERT_NE(fileDyna, nullptr);
    ASSERT_EQ(std::fwrite(d.b.data(), 1, d.b.size(), fileDyna), d.b.size());
  }
  // Comparing doubles exactly is right here, since the values were assigned and never calculated.
  bool unveraendert() const {
    for (int i = 1; i <= 3; ++i) {
      if (LaFaDyn[4][i] != 77.0) return false;
      for (int d = 0; d <= 6; ++d)
        if (V[i][d] != 9.0) return false;
    }
    return true;
  }
  double **V = nullptr;
};

}  // namespace

TEST_F(Zeitschritttest, StoredTimeGivesItsValuesAtTheirDegreesOfFreedom) {
  Datei(Musterdatei());
  // The call overwrites t with the time of the record it took last, so t has to be set anew before
  // each read.
  double t = 0.1;
  ASSERT_EQ(Zeitschritt_lesen(&t, V), 1) << Zeitschritt_Fehler;
  EXPECT_EQ(Zeitschritt_gelesen, 1);
  // Case 1, record 1: entries 1..4 at the degrees of freedom 1, 2, 4, 6; the tiny one is 0.
  const std::vector<double> Fall1 = {0, Wert1(1, 1), Wert1(1, 2), 0, 0, 0, Wert1(1, 4)};
  EXPECT_EQ(std::vector<double>(V[1], V[1] + 7), Fall1);
  EXPECT_EQ(LaFaDyn[4][1], 11.0);
  // Case 3 is searched with the snapped 0.1 and takes 0.12.
  const std::vector<double> Fall3 = {0, Wert3(1, 1), Wert3(1, 2), 0, Wert3(1, 3), 0, Wert3(1, 4)};
  EXPECT_EQ(std::vector<double>(V[3], V[3] + 7), Fall3);
  EXPECT_EQ(LaFaDyn[4][3], -2.0);
  EXPECT_EQ(t, 0.12);
  // The static case stays as it was.
  EXPECT_EQ(std::vector<double>(V[2], V[2] + 7), std::vector<double>(7, 9.0));
  EXPECT_EQ(LaFaDyn[4][2], 77.0);

  // Every call starts again from the beginning of the file.
  t = 0.0;
  ASSERT_EQ(Zeitschritt_lesen(&t, V), 1);
  EXPECT_EQ(V[1][6], Wert1(0, 4));
  EXPECT_EQ(t, 0.0);
}

TEST_F(Zeitschritttest, BetweenStepsTheLaterUnlessTheEarlierIsWithinHalfAStep) {
  Datei(Musterdatei());
  // For 0.16 the earlier time 0.1 is 0.06 away, more than 0.05, so case 1 takes 0.2. From 0.2 the
  // earlier 0.12 of case 3 is 0.08 away, so 0.3 follows, and that is the time returned.
  struct Fall {
    double gesucht;
    int k1, k3;  // records taken for case 1 and case 3
    double Zeit;
  };
  // 0.14: case 1 takes 0.1 (within 0.05), case 3 then takes 0.12.
  // 0.16: case 1 takes 0.2; case 3 is searched with 0.2 and takes 0.3, not 0.12.
  // 0.22: beyond case 1's last time but within half a step of it.
  for (const Fall &f : {Fall{0.14, 1, 1, 0.12}, Fall{0.16, 2, 2, 0.3}, Fall{0.22, 2, 2, 0.3}}) {
    double t = f.gesucht;
    ASSERT_EQ(Zeitschritt_lesen(&t, V), 1) << f.gesucht << Zeitschritt_Fehler;
    EXPECT_EQ(V[1][1], Wert1(f.k1, 1)) << f.gesucht;
    EXPECT_EQ(V[3][1], Wert3(f.k3, 1)) << f.gesucht;
    EXPECT_EQ(t, f.Zeit) << f.gesucht;
  }
}

TEST_F(Zeitschritttest, RefusedFilesChangeNothingAndSayWhy) {
  struct Fall {
    const char *Name;
    void (*aendern)(Bytes &);
    const char *Grund;
  };
  // Offsets in the sample file: 8 version, 12 nFrGr, 16 nZeitSchritte, 20 number of cases, 28 step
  // count of case 1, 56 entry 1 of its record 0, 200 number of case 3. The wanted time 0.1 needs
  // only record 1 of each case, yet a missing last byte or a bad number in record 0 also leads to
  // refusal.
  const Fall Faelle[] = {
      {"last byte missing", [](Bytes &d) { d.b.pop_back(); }, "abgeschnitten (LaFa 3)"},
      {"cut in case 1", [](Bytes &d) { d.b.resize(100); }, "abgeschnitten (LaFa 1)"},
      {"cut in the head", [](Bytes &d) { d.b.resize(14); }, "abgeschnitten"},
      {"empty", [](Bytes &d) { d.b.clear(); }, "kein bekanntes Format"},
      {"huge step count", [](Bytes &d) { d.setze_i32(28, 1000000000); }, "abgeschnitten (LaFa 1)"},
      {"negative step count", [](Bytes &d) { d.setze_i32(28, -3); }, "abgeschnitten (LaFa 1)"},
      {"other program", [](Bytes &d) { d.b[0] = 'X'; }, "kein bekanntes Format"},
      {"newer version", [](Bytes &d) { d.setze_i32(8, 2); }, "Version 2"},
      {"other equation count", [](Bytes &d) { d.setze_i32(12, 7); }, "anderen Modell"},
      {"other record length", [](Bytes &d) { d.setze_i32(16, 5); }, "anderen Modell"},
      {"fewer cases", [](Bytes &d) { d.setze_i32(20, 1); }, "anderen Modell"},
      {"case out of step", [](Bytes &d) { d.setze_i32(200, 2); }, "LaFa 3 erwartet, 2 gefunden"},
      {"not a number", [](Bytes &d) { d.setze_f64(56, std::numeric_limits<double>::quiet_NaN()); },
       "beschädigt"},
  };
  for (const Fall &f : Faelle) {
    Bytes d = Musterdatei();
    f.aendern(d);
    Datei(d);
    // Set to 1 beforehand, so that the 0 expected below must come from the failed call.
    Zeitschritt_gelesen = 1;
    double t = 0.1;
    EXPECT_EQ(Zeitschritt_lesen(&t, V), 0) << f.Name;
    EXPECT_NE(Zeitschritt_Fehler.find(f.Grund), std::string::npos) << f.Name << ": " << Zeitschritt_Fehler;
    // When the fault lies in case 3, case 1 has already been read without error. Results may
    // therefore be handed over only after every case has been accepted.
    EXPECT_TRUE(unveraendert()) << f.Name;
    EXPECT_EQ(t, 0.1) << f.Name;
    EXPECT_EQ(Zeitschritt_gelesen, 0) << f.Name;
  }
  // With no open file the read must fail with its own message and again leave the results alone.
  Datei_schliessen(&fileDyna);
  double t = 0.1;
  EXPECT_EQ(Zeitschritt_lesen(&t, V), 0);
  EXPECT_NE(Zeitschritt_Fehler.find("keine Zeitverlaufsdatei"), std::string::npos);
  EXPECT_TRUE(unveraendert());
}

TEST_F(Zeitschritttest, TimeBeyondTheLastStepIsRefused) {
  Datei(Musterdatei());
  // The last time of case 1 is 0.2, and 0.3 s beyond it is far more than the half step that let
  // 0.22 through.
  double t = 0.5;
  EXPECT_EQ(Zeitschritt_lesen(&t, V), 0);
  EXPECT_NE(Zeitschritt_Fehler.find("Zeit 0.5 s liegt hinter dem letzten Zeitschritt von LaFa 1"),
            std::string::npos)
      << Zeitschritt_Fehler;
  EXPECT_TRUE(unveraendert());
  EXPECT_EQ(t, 0.5);
}

TEST_F(Zeitschritttest, TheHeadWriterMatchesTheReader) {
  FILE *f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  // The arguments are nFrGr, nZeitSchritte and the number of dynamic cases of Musterdatei(), so
  // both heads must agree byte for byte.
  ASSERT_EQ(Zeitverlauf_Kopf_schreiben(f, 6, 4, 2), 1);
  ASSERT_EQ(std::ftell(f), Zeitverlauf_Kopfgroesse);
  // A stream that was just written needs a repositioning before it may be read.
  std::rewind(f);
  std::vector<unsigned char> Kopf(Zeitverlauf_Kopfgroesse);
  ASSERT_EQ(std::fread(Kopf.data(), 1, Kopf.size(), f), Kopf.size());
  std::fclose(f);
  const Bytes d = Musterdatei();
  EXPECT_EQ(Kopf, std::vector<unsigned char>(d.b.begin(), d.b.begin() + Zeitverlauf_Kopfgroesse));
}
