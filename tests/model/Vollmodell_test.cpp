// Complete models of a plane frame, a grillage and a 3D truss read from input files:
// every block is read, nothing waits for a later reader, and the tables hold what the
// lines say.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "Modelltest.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes.h"
#include "model/Lasten.h"
#include "model/Lastfalltabelle.h"
#include "model/Querschnitte.h"

namespace {

class Vollmodell : public Modelltest {
 protected:
  void TearDown() override {
    Eingabedatei_Name.clear();
    Lasten_zuruecksetzen();
    Modelltest::TearDown();
  }
  void Lesen(const char *Datei) {
    Eingabedatei_Name = Testdaten(Datei);
    ASSERT_EQ(Eingabedatei_lesen(), 1) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
    EXPECT_TRUE(Bloecke_ausstehend.empty()) << Bloecke_ausstehend.front();
    EXPECT_NE(Eingabe_vollstaendig, 0);
  }
  // Sum of the node loads of a type in a case.
  static double Knotenlasten(int Fall, int Typ) {
    double s = 0;
    for (int i = 1; i <= nLast; ++i)
      if (LastFall[i] == Fall && LastTyp[i] == Typ) s += LastWert1[i];
    return s;
  }
};

TEST_F(Vollmodell, PlaneFrame) {
  Lesen("modell_orvo.txt");
  EXPECT_EQ(isORVO, 1);
  EXPECT_EQ(nLager, 2);
  EXPECT_EQ(LagerTab[2][1], 3);
  EXPECT_EQ(FederTab[1][1], 'V');
  EXPECT_DOUBLE_EQ(BettungQ[6], 200);
  EXPECT_EQ(GelenkLi[6], 9);
  EXPECT_EQ(StabTHII[4], 1);
  EXPECT_EQ(iKoppel, 1);
  EXPECT_DOUBLE_EQ(KoppelWerte[1][1], 1e9);
  EXPECT_NEAR(QuerWerte[StabQuer[1]][1], 0.12, 1e-15);
  EXPECT_EQ(QuerName[StabQuer[4]], "IPE-300");
  EXPECT_EQ(nLaFa, 2);
  EXPECT_EQ(nLaKo, 1);
  // Self weight: steel 78.5 kN/m³; the columns carry it along their axis.
  bool Stuetze = false;
  for (int i = 1; i <= nLast; ++i)
    if (LastFall[i] == 1 && LastTyp[i] == Lasttyp_Teillast_axial && LastOrt[i] == 1) {
      EXPECT_NEAR(LastWert1[i], -0.12 * 78.5, 1e-12);
      Stuetze = true;
    }
  EXPECT_TRUE(Stuetze);
  EXPECT_DOUBLE_EQ(Knotenlasten(2, 1), 10);
  EXPECT_DOUBLE_EQ(maxEinzellast, 20);
}

TEST_F(Vollmodell, ARebuildWithoutLoadBlockHasNoLoads) {
  Lesen("modell_orvo.txt");
  ASSERT_GT(nLast, 0);
  ListeLAFA.clear();
  Block_vorhanden[Platz_LAFA] = 0;
  Modell_aufbauen();
  EXPECT_EQ(nLast, 0);
}

TEST_F(Vollmodell, Grillage) {
  Lesen("modell_rost.txt");
  EXPECT_EQ(isROST, 1);
  EXPECT_EQ(LagerTab[1][1], 7);  // V and S on node 1 merged
  EXPECT_EQ(FederTab[1][1], 'Y');
  EXPECT_EQ(GelenkLi[6], 32);
  EXPECT_DOUBLE_EQ(Knotenlasten(1, 2), 40);
  // Self weight of timber 6 kN/m³ on a 0.16 x 0.32 section, per member.
  int n = 0;
  for (int i = 1; i <= nLast; ++i)
    if (LastFall[i] == 2) {
      EXPECT_EQ(LastTyp[i], Lasttyp_Trapezlast_quer);
      EXPECT_NEAR(LastWert1[i], 0.16 * 0.32 * 6.0, 1e-12);
      ++n;
    }
  EXPECT_EQ(n, 7);
}

TEST_F(Vollmodell, SpatialTruss) {
  Lesen("modell_fawe.txt");
  EXPECT_EQ(isFAWE, 1);
  EXPECT_DOUBLE_EQ(zKnot[4], 3);
  EXPECT_EQ(LagerTab[1][1], 7);
  EXPECT_EQ(LagerTab[2][1], 6);
  EXPECT_DOUBLE_EQ(Knotenlasten(1, 1), 10);
  // -50 at the top, half the weight of every member downward (z points up), and the ring's
  // load of 0.1 times its weight along +z as written (WZ 0.1 ... G).
  const double A = M_PI * (0.1 * 0.1 - 0.09 * 0.09) / 4, g = A * 78.5;
  double L = 0;
  for (int m = 1; m <= 6; ++m) {
    const int a = StabKnotLi[m], b = StabKnotRe[m];
    L += std::hypot(xKnot[b] - xKnot[a], yKnot[b] - yKnot[a], zKnot[b] - zKnot[a]);
  }
  double Ring = 0;
  for (int m = 4; m <= 6; ++m) {
    const int a = StabKnotLi[m], b = StabKnotRe[m];
    Ring += std::hypot(xKnot[b] - xKnot[a], yKnot[b] - yKnot[a], zKnot[b] - zKnot[a]);
  }
  EXPECT_NEAR(Knotenlasten(1, 3), -50 - g * L + 0.1 * g * Ring, 1e-9);
}

}  // namespace

// A one-storey frame of 5000 bays: 2 * 5001 nodes, over 15000 lines.
constexpr int Felder = 5000;
std::filesystem::path Grosse_Eingabe(const std::filesystem::path &Ordner) {
  const std::filesystem::path Datei = Ordner / "gross.txt";
  std::ofstream f(Datei);
  f << "ORVO\nRahmen\nEinstoeckig\n  \nKNOT\n";
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= Felder; ++i)
      f << j * (Felder + 1) + i + 1 << "  " << 6 * i << "  " << 3.5 * j << "\n";
  f << "  \nSTAB\n";
  int m = 0;
  for (int i = 0; i <= Felder; ++i) f << ++m << "  " << i + 1 << "  " << Felder + 2 + i << "\n";
  for (int i = 0; i < Felder; ++i) f << ++m << "  " << Felder + 2 + i << "  " << Felder + 3 + i << "\n";
  f << "  \nAUFL\nS  1.." << Felder + 1
    << "\n  \nSTAM\nS-235\n  \nQULI\n[cm]\nRQ1  RQ  40 60\nSTAQ\nRQ1\n  \n"
    << "LAFA  g\nGZ  25.0  " << Felder + 2 << ".." << 2 * Felder + 1
    << "\nPARA\n    job0 1 0 0 5 0, 0 30 0\nENDE\n";
  return f.good() ? Datei : std::filesystem::path();
}

// Esc while a large input is read: the read stops with a message and leaves no half
// model; the same file then reads in full.
TEST_F(Vollmodell, EscStopsTheReadingOfALargeInput) {
  const std::filesystem::path Ordner = Testordner_anlegen("esc_lesen");
  ASSERT_FALSE(Ordner.empty());
  Eingabedatei_Name = Grosse_Eingabe(Ordner).string();
  ASSERT_FALSE(Eingabedatei_Name.empty());
  dienste().Escape = true;
  EXPECT_EQ(Eingabedatei_lesen(), 0);
  EXPECT_TRUE(Meldung_enthaelt("abgebrochen (Esc)"));
  EXPECT_EQ(nKnot, 0);
  EXPECT_EQ(nStab, 0);
  EXPECT_TRUE(ListeAlle.empty());
  EXPECT_TRUE(Blockliste(Block_KNOT)->empty());

  dienste().Escape = false;
  ASSERT_EQ(Eingabedatei_lesen(), 1);
  EXPECT_EQ(nKnot, 2 * (Felder + 1));
  EXPECT_EQ(nStab, 2 * Felder + 1);
  std::filesystem::remove_all(Ordner);
}

// Esc once the file is read, while the model is built: the build shows its progress,
// stops with a message naming the step, and leaves no half model, as an aborted read.
TEST_F(Vollmodell, EscStopsTheModelBuildOfALargeInput) {
  // Esc is pressed as soon as the build shows its progress, not while reading.
  struct Esc_beim_Aufbau : KopfloseDienste {
    bool Escape_gedrueckt() override { return Status.size() > 3 && Status[3].rfind("Aufbau: ", 0) == 0; }
  } Dienste;
  Dienste.nach_stderr = false;
  const std::filesystem::path Ordner = Testordner_anlegen("esc_aufbau");
  ASSERT_FALSE(Ordner.empty());
  Eingabedatei_Name = Grosse_Eingabe(Ordner).string();
  ASSERT_FALSE(Eingabedatei_Name.empty());
  Fensterdienste_setzen(&Dienste);
  const int Ergebnis = Eingabedatei_lesen();
  Fensterdienste_setzen(&dienste());
  EXPECT_EQ(Ergebnis, 0);
  ASSERT_FALSE(Dienste.Meldungen.empty());
  EXPECT_EQ(Dienste.Meldungen.back().Text,
            "Der Aufbau des Systems aus " + Eingabedatei_Name +
                " wurde abgebrochen (Esc) bei: Knoten zählen, Zeile 4096 von " +
                std::to_string(2 * (Felder + 1) + 1) + ".\nEs ist kein System geladen.");
  EXPECT_EQ(Dienste.Meldungen.size(), 1u);  // no fault report of the half model
  EXPECT_EQ(Dienste.Status[3], " ");
  EXPECT_EQ(nKnot, 0);
  EXPECT_EQ(nStab, 0);
  EXPECT_FALSE(bKnotenAngelegt);
  EXPECT_TRUE(ListeAlle.empty());
  EXPECT_TRUE(Blockliste(Block_KNOT)->empty());

  // Without Esc the build shows nothing once it is done, and the model is whole.
  ASSERT_EQ(Eingabedatei_lesen(), 1);
  EXPECT_EQ(nKnot, 2 * (Felder + 1));
  EXPECT_EQ(nStab, 2 * Felder + 1);
  std::filesystem::remove_all(Ordner);
}
