// Dynamic data of block DYNA and ground-motion records.
#include "dynamics/Dynamikdaten.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "dynamics/Zeitverlauf.h"
#include "model/Blocklisten.h"
#include "model/Knotentabelle.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "support/Testumgebung.h"

namespace {

// Three nodes of a plane frame, node 1 fixed: global DOFs 4..9 free.
class Dynamikdaten_test : public Kopflos {
 protected:
  int Knoten[4] = {3, 1, 4, 7};
  int Liste[7] = {0, 4, 5, 6, 7, 8, 9};
  int *KnotFrGr_alt = nullptr, *FrGrListe_alt = nullptr;
  int nKnot_alt = 0, nFG_alt = 0;
  double Schritt_alt = 0;
  static constexpr int n = 6;
  Vollmatrix K{n};
  std::vector<double> m = std::vector<double>(n + 1, 2.0);
  Dynamikdaten D;

  void SetUp() override {
    Kopflos::SetUp();
    KnotFrGr_alt = KnotFrGr, FrGrListe_alt = FrGrListe, nKnot_alt = nKnot, nFG_alt = nFG_Knoten;
    Schritt_alt = ZeitSchritt;
    KnotFrGr = Knoten, FrGrListe = Liste, nKnot = 3, nFG_Knoten = 3;
    ZeitSchritt = 0.01;
    for (int i = 1; i <= n; ++i) K(i, i) = 100 * i;
    ListeMeldung.clear();
  }
  void TearDown() override {
    KnotFrGr = KnotFrGr_alt, FrGrListe = FrGrListe_alt, nKnot = nKnot_alt, nFG_Knoten = nFG_alt;
    ZeitSchritt = Schritt_alt;
    Kopflos::TearDown();
  }
  int Lesen(const std::vector<std::string> &Z, double zeta = 0.05, double w1 = 10) {
    Vollmatrix M(n);
    for (int i = 1; i <= n; ++i) M(i, i) = m[i];
    return Dynamikdaten_lesen(Z, n, zeta, Duennmatrix(K), Duennmatrix(M), w1, D);
  }
};

TEST_F(Dynamikdaten_test, LeererBlockGibtVorgaben) {
  ZeitSchritt = 1;  // T1/128 is smaller
  ASSERT_EQ(Lesen({}), 1);
  EXPECT_EQ(D.gamma, 0.5);
  EXPECT_EQ(D.beta, 0.25);
  EXPECT_NEAR(dtSchrieb, 2 * M_PI / 128 / 10, 1e-15);
  EXPECT_EQ(dtErgebnis, dtSchrieb);
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(D.C(i, i), 2 * 0.05 * 10 * 2.0, 1e-12);
  EXPECT_EQ(D.C(1, 2), 0.0);
  ZeitSchritt = 0.001;  // and never beyond the output step
  ASSERT_EQ(Lesen({}), 1);
  EXPECT_EQ(dtSchrieb, 0.001);
}

TEST_F(Dynamikdaten_test, NparSchrittUndParameter) {
  struct Fall {
    std::string Zeile;
    double h, gamma, beta;
  };
  for (const Fall &f : {Fall{"NPAR 1", 0.01, 0.5, 0.25}, Fall{"NPAR 0", 2 * M_PI / 1280, 0.5, 0.25},
                        Fall{"NPAR 0.002 0.6 0.3", 0.002, 0.6, 0.3}}) {
    ASSERT_EQ(Lesen({f.Zeile}), 1) << f.Zeile;
    EXPECT_NEAR(dtSchrieb, f.h, 1e-15) << f.Zeile;
    EXPECT_EQ(D.gamma, f.gamma);
    EXPECT_EQ(D.beta, f.beta);
  }
}

TEST_F(Dynamikdaten_test, DaempfungsmatrixWirdSymmetrischErgaenzt) {
  ASSERT_EQ(Lesen({"DMAT", "4 4 100 20"}), 1);
  EXPECT_EQ(D.C(1, 1), 100);
  EXPECT_EQ(D.C(1, 2), 20);
  EXPECT_EQ(D.C(2, 1), 20);
  EXPECT_EQ(D.C(3, 3), 0.0);  // no diagonal damping besides the matrix
  // Entries far off the diagonal are kept; a pair given on both sides stays as given.
  ASSERT_EQ(Lesen({"DMAT", "4 4 100 20", "5 4 30", "9 4 7"}), 1);
  EXPECT_EQ(D.C(1, 2), 20);
  EXPECT_EQ(D.C(2, 1), 30);
  EXPECT_EQ(D.C(6, 1), 7);
  EXPECT_EQ(D.C(1, 6), 7);
  EXPECT_EQ(D.C.Halbbreite(), 5);
  // Rayleigh damping after the matrix adds to it: 0.01 K + 0.5 M.
  ASSERT_EQ(Lesen({"DMAT", "4 4 100 20", "ALBE 0.5 0.01"}), 1);
  EXPECT_NEAR(D.C(1, 1), 100 + 0.01 * 100 + 0.5 * 2, 1e-12);
  EXPECT_EQ(D.C(1, 2), 20);
  EXPECT_EQ(D.C(2, 1), 0.0);
  EXPECT_NEAR(D.C(3, 3), 0.01 * 300 + 0.5 * 2, 1e-12);
  // A later ZETA line wins: diagonal damping added, the matrix not completed.
  ASSERT_EQ(Lesen({"DMAT", "4 4 100 20", "ZETA 0.1"}), 1);
  EXPECT_NEAR(D.C(1, 1), 100 + 2 * 0.1 * 10 * 2, 1e-12);
  EXPECT_EQ(D.C(2, 1), 0.0);
}

TEST_F(Dynamikdaten_test, RayleighAnfangswerteStosstabelle) {
  ASSERT_EQ(Lesen({"ALBE 0.5 0.01"}), 1);
  EXPECT_NEAR(D.C(2, 2), 0.01 * 200 + 0.5 * 2, 1e-12);
  ASSERT_EQ(Lesen({"ANFA 2", "2 1 0.01 0.3", "3 3 -0.02"}), 1);
  EXPECT_EQ(D.u[1], 0.02);  // node 2 direction 1 is global DOF 4: free position 1
  EXPECT_EQ(D.v[1], 0.3);
  EXPECT_EQ(D.u[6], -0.04);  // node 3 direction 3: global DOF 9
  ASSERT_EQ(Lesen({"STOS", "0 0", "0.1 1", "0.2"}), 1);
  ASSERT_EQ(D.StossT.size(), 4u);
  EXPECT_EQ(D.StossT[3], 0.2);
  EXPECT_EQ(D.StossA[3], 1.0);  // a row without value keeps the previous one
}

TEST_F(Dynamikdaten_test, FehlerhafteDaten) {
  for (const std::vector<std::string> &Z : {std::vector<std::string>{"// nur ein Kommentar"},
                                            {"ALBE"},
                                            {"ANFA", "4 1 0.01"},
                                            {"ANFA", "2 4 0.01"},
                                            {"ANFA", "0 1 0.01"}}) {
    ListeMeldung.clear();
    EXPECT_EQ(Lesen(Z), 0) << Z.back();
    EXPECT_FALSE(ListeMeldung.empty()) << Z.back();
  }
}

// Negative damping would feed energy in and the response grow without bound: the line
// is named with its reason.
TEST_F(Dynamikdaten_test, NegativeDampingIsRefusedWithTheLine) {
  struct Fall {
    const char *Zeile, *Grund;
  };
  for (const Fall &f :
       {Fall{"ZETA -2", "Dämpfungsmaß -2 ist negativ"}, Fall{"ALBE -0.1", "Rayleigh-Beiwerte -0.1, 0"},
        Fall{"ALBE 0.1 -0.001", "Rayleigh-Beiwerte 0.1, -0.001"},
        // A slip in a number is no shorter number.
        Fall{"ZETA 0,05", "0,05: Dezimalkomma? Bitte Dezimalpunkt verwenden"},
        Fall{"NPAR 0.01 0.5 0.25O", "0.25O: Buchstabe O statt Ziffer 0?"},
        // Lines that were read and ignored, or read as 0: each is named with its reason.
        Fall{"STOS\n10 abc", "'ABC' ist kein Zahlwert"}, Fall{"STOS\n10 nan", "'NAN' ist kein Zahlwert"},
        Fall{"STOS\n10 inf", "'INF' ist kein Zahlwert"}, Fall{"STOS\n0 1 2", "zu viele Werte"},
        Fall{"ZETA abc", "'ABC' ist kein Zahlwert"}, Fall{"NPAR abc", "'ABC' ist kein Zahlwert"},
        Fall{"NPAR -0.01", "Integrationsschritt -0.01 ist negativ"},
        Fall{"FOO 1 2", "'FOO' ist kein Zahlwert und kein Stichwort"},
        Fall{"DMAT 99 99 1", "nach DMAT folgen die Werte in eigenen Zeilen"},
        Fall{"DMAT\n99 99 1", "Freiheitsgrad 99 gibt es nicht (1 bis 9)"},
        Fall{"DMAT\n4 9 1 2", "Freiheitsgrad 10 gibt es nicht"}, Fall{"DMAT\n4", "Werte der Dämpfungsmatrix"},
        Fall{"ANFA\n2 1", "Knoten, Richtung und Anfangsverschiebung erwartet"},
        Fall{"1 2 3", "Wertezeile ohne vorangehendes ANFA, STOS oder DMAT"},
        Fall{"DAEM\n1 2 3", "Wertezeile ohne vorangehendes"}}) {
    ListeMeldung.clear();
    std::vector<std::string> Zeilen;
    for (std::string z = f.Zeile, Rest;; z = Rest) {
      const std::size_t k = z.find('\n');
      Zeilen.push_back(z.substr(0, k));
      if (k == std::string::npos) break;
      Rest = z.substr(k + 1);
    }
    const std::string Zeile = Zeilen.back();
    EXPECT_EQ(Lesen(Zeilen), 0) << f.Zeile;
    ASSERT_EQ(ListeMeldung.size(), 1u) << f.Zeile;
    EXPECT_EQ(ListeMeldung[0].rfind("??: " + Zeile + "   (", 0), 0u) << ListeMeldung[0];
    EXPECT_NE(ListeMeldung[0].find(f.Grund), std::string::npos) << ListeMeldung[0];
  }
  EXPECT_EQ(Lesen({"ZETA 0"}), 1);                           // no damping is allowed
  EXPECT_EQ(Lesen({"STOS", "0 0", "0.1 2*0.5", "0.2"}), 1);  // formulas, and a row that keeps its value
  EXPECT_EQ(Lesen({"NPAR 0"}), 1);                           // the default step
}

class Bebendatei_test : public Kopflos {
 protected:
  std::string Pfad = ::testing::TempDir() + "beben_test.txt";
  void Schreiben(const std::string &Text) { std::ofstream(Pfad) << Text; }
  void TearDown() override {
    std::remove(Pfad.c_str());
    Kopflos::TearDown();
  }
};

TEST_F(Bebendatei_test, BeispielbebenOhneName) {
  std::vector<double> T, A;
  ASSERT_EQ(Erdbebendatei_lesen("", T, A), 1);
  ASSERT_EQ(T.size(), 107u);
  EXPECT_EQ(T[0], 0.0);
  EXPECT_EQ(T[106], 8.0);
  EXPECT_NEAR(A[30], 0.295 * 9.81, 1e-12);  // 2.25 s
  EXPECT_NEAR(A[29], -0.305 * 9.81, 1e-12);
}

TEST_F(Bebendatei_test, FaktorGiltBisZumNaechsten) {
  Schreiben("0 0\n// Kommentar\n0.5 0.2 9.81\n1.0 0.1\n1.5 1 2\n");
  std::vector<double> T, A;
  ASSERT_EQ(Erdbebendatei_lesen(Pfad, T, A), 1);
  ASSERT_EQ(T.size(), 5u);
  EXPECT_NEAR(A[2], 0.2 * 9.81, 1e-12);
  EXPECT_NEAR(A[3], 0.1 * 9.81, 1e-12);
  EXPECT_EQ(A[4], 2.0);
  EXPECT_NEAR(Verlauf_interpolieren(T, A, 0.75, nullptr), 0.15 * 9.81, 1e-12);
  bool innen = true;
  EXPECT_EQ(Verlauf_interpolieren(T, A, 2.0, &innen), 0.0);
  EXPECT_FALSE(innen);
}

TEST_F(Bebendatei_test, FehlerhafteDateien) {
  std::vector<double> T, A;
  EXPECT_EQ(Erdbebendatei_lesen(Pfad + ".fehlt", T, A), 0);
  Schreiben("// leer\n");
  EXPECT_EQ(Erdbebendatei_lesen(Pfad, T, A), 0);
  Schreiben("0 0\n0.1\n");
  EXPECT_EQ(Erdbebendatei_lesen(Pfad, T, A), 0);
  Schreiben("0 0\n0.1 " + std::string(200, '1') + "\n");
  EXPECT_EQ(Erdbebendatei_lesen(Pfad, T, A), 0);
}

// Times that go back or repeat keep the record as written; a notice names file and line,
// once however many cases read the record.
TEST_F(Bebendatei_test, TimesGoingBackOrRepeatingAreNamedInANotice) {
  struct Fall {
    std::string Inhalt, Hinweis;
  };
  const Fall Faelle[] = {
      {"0 0\n0.2 1\n0.1 2\n0.3 0\n",
       "beben_test.txt, Zeile 3: die Zeit 0.1 ist kleiner als die Zeit 0.2 der Zeile 2 (1 Rücksprünge, 0 "
       "gleiche "
       "Zeiten); der Zeitverlauf wird so verwendet"},
      {"0 0\n// Sprung\n0.2 1\n0.2 2\n0.3 0\n",
       "beben_test.txt, Zeile 4: die Zeit 0.2 steht schon in Zeile 3 (0 Rücksprünge, 1 gleiche Zeiten)"},
      {"-0.1 0\n0.2 1\n", "beben_test.txt, Zeile 1: die erste Zeit -0.1 ist negativ"},
  };
  for (const Fall &f : Faelle) {
    Schreiben(f.Inhalt);
    ListeHinweis.clear();
    std::vector<double> T, A;
    for (int Fall_Nr = 0; Fall_Nr < 2; ++Fall_Nr) ASSERT_EQ(Erdbebendatei_lesen(Pfad, T, A), 1) << f.Inhalt;
    ASSERT_EQ(ListeHinweis.size(), 1u) << f.Inhalt;
    EXPECT_NE(ListeHinweis[0].find(f.Hinweis), std::string::npos) << ListeHinweis[0];
  }
  ListeHinweis.clear();
}

// A record the reader cannot take as written is refused with the file and, for a faulty
// line, its number; a name that is no regular file is refused before anything is read
// from it (a pipe would hang the run, /dev/zero never end it).
TEST_F(Bebendatei_test, RecordFileKindsRefusedWithFileAndLine) {
  const std::string Ordner = ::testing::TempDir() + "beben_ordner_" + std::to_string(::getpid());
  const std::string Pipe = Ordner + "/pipe";
  ASSERT_EQ(::mkdir(Ordner.c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
  struct Fall {
    std::string Inhalt;  // written to Pfad unless Name is given
    std::string Name;
    std::string Grund;
  };
  const std::vector<Fall> Faelle = {
      {"0 0\n0.1 nan\n", "", "beben_test.txt, Zeile 2: 'NAN' ist kein Zahlwert"},
      {"0 0\n0.1 0.2\n0.2 inf\n", "", "beben_test.txt, Zeile 3: 'INF' ist kein Zahlwert"},
      {"0 0\n0.1 abc\n", "", "beben_test.txt, Zeile 2: 'ABC' ist kein Zahlwert"},
      {"0 0\nzeit 0.1\n", "", "beben_test.txt, Zeile 2: 'ZEIT' ist kein Zahlwert"},
      {"0 0\n0.1 0.2 nan\n", "", "Zeile 2: 'NAN' ist kein Zahlwert"},  // the factor too
      {"0 0\n0.1 1e999\n", "", "Zeile 2: '1E999' ist kein"},
      {"0 0\n0.1 1e200*1e200\n", "", "Zeile 2: Kein gültiger Zahlenwert"},
      {"0 0\n0.1 " + std::string(130, '1') + "\n", "", "Zeile 2: die Zeile ist länger als 129 Zeichen"},
      {"", Ordner, "ist ein Ordner, keine Datei"},
      {"", Pipe, "ist keine gewöhnliche Datei"},
      {"", "/dev/zero", "ist keine gewöhnliche Datei"},
      {"", "", "Zeitverlauf-Datei ohne Werte"},
      {"0 0\n0,1 0,5\n", "", "beben_test.txt, Zeile 2: 0,1: Dezimalkomma? Bitte Dezimalpunkt verwenden"},
      {"0 0\n0.1 5OO\n", "", "beben_test.txt, Zeile 2: 5OO: Buchstabe O statt Ziffer 0?"},
      {"// ein Punkt\n0.5 1\n", "",
       "Zeile 2: der Zeitverlauf hat nur einen Punkt, er braucht mindestens zwei"},
  };
  for (const Fall &f : Faelle) {
    if (f.Name.empty()) Schreiben(f.Inhalt);
    ListeMeldung.clear();
    std::vector<double> T, A;
    EXPECT_EQ(Erdbebendatei_lesen(f.Name.empty() ? Pfad : f.Name, T, A), 0) << f.Grund;
    ASSERT_EQ(ListeMeldung.size(), 1u) << f.Grund;
    EXPECT_NE(ListeMeldung[0].find(f.Grund), std::string::npos) << ListeMeldung[0];
  }
  // Formulas stay what they are in every input line: 2*0.1 is 0.2.
  Schreiben("0 0\n0.5 2*0.1 9.81\n");
  std::vector<double> T, A;
  ASSERT_EQ(Erdbebendatei_lesen(Pfad, T, A), 1);
  EXPECT_NEAR(A[2], 0.2 * 9.81, 1e-12);
  std::remove(Pipe.c_str());
  ::rmdir(Ordner.c_str());
}

}  // namespace
