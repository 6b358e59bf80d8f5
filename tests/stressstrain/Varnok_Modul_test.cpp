// Stress-strain module: shapes, input file, result list, page and run, checked against
// section values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "drawing/Aufzeichnung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Zeichenvorgaben.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Zerleger.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Eingabe.h"
#include "stressstrain/Varnok_Formen.h"
#include "stressstrain/Varnok_Lauf.h"
#include "stressstrain/Varnok_Liste.h"
#include "stressstrain/Varnok_Querschnitt.h"
#include "stressstrain/Varnok_Seite.h"
#include "support/Querschnittstest.h"

namespace fs = std::filesystem;

namespace {

constexpr double Pi = 3.14159265358979323846;

class Varnok : public Querschnittstest {
 protected:
  void SetUp() override {
    Querschnittstest::SetUp();
    Ordner = Testordner_anlegen("tramino_varnok_");
    TEMP.emplace("TEMP", Ordner.string());
    Materialkatalog_anlegen(0, 2, 1.0, 1.0);
    Seiten_Modus = 2;  // the module's page after the editor's OK
  }
  void TearDown() override {
    if (fileEin) std::fclose(fileEin);
    fileEin = nullptr;
    ListeWerkzeug.clear();
    Seiten_Modus = 0;
    TEMP.reset();
    std::error_code ec;
    fs::remove_all(Ordner, ec);
    Querschnittstest::TearDown();
  }
  // Reads the text as the module's input file; the reader's result.
  int lesen(const std::string &Text) {
    if (fileEin) std::fclose(fileEin);
    fileEin = std::tmpfile();
    std::fputs(Text.c_str(), fileEin);
    std::rewind(fileEin);
    std::string Titel;
    return Varnok_Eingabe_lesen(Titel);
  }
  // Runs the module on the lines; the text of its result file.
  std::string rechnen(const std::string &Text) {
    ListeWerkzeug.clear();
    std::istringstream s(Text);
    for (std::string z; std::getline(s, z);) ListeWerkzeug.push_back(z);
    Varnok_Dateien_setzen((Ordner / "daten.txt").string());
    if (!Varnok_rechnen()) return {};
    return Inhalt(Varnok_Ergebnis);
  }
  static std::string Inhalt(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static double Flaeche(int c) {
    double A = 0;
    for (int i = 1; i <= Varnok_Index[c]; ++i)
      A += Varnok_Poly_x[c][i] * Varnok_Poly_y[c][i + 1] - Varnok_Poly_x[c][i + 1] * Varnok_Poly_y[c][i];
    return A / 2 * 1e4;  // cm²
  }
  fs::path Ordner;
  std::optional<Umgebung_gesetzt> TEMP;
};

// ---- Shapes -------------------------------------------------------------------------

struct Formfall {
  const char *Text;
  int Punkte;
  double Flaeche;  // cm²
};

class Formen : public Varnok, public ::testing::WithParamInterface<Formfall> {};

TEST_P(Formen, PointsAndAreaOfTheContour) {
  const auto &f = GetParam();
  ASSERT_EQ(lesen(std::string("VARNOK\nTitel\n") + f.Text), 1) << f.Text;
  ASSERT_EQ(nVarnok_Kontur, 1);
  EXPECT_EQ(Varnok_Index[1], f.Punkte) << f.Text;
  EXPECT_NEAR(Flaeche(1), f.Flaeche, 1e-6 * std::fabs(f.Flaeche) + 1e-9) << f.Text;
}

INSTANTIATE_TEST_SUITE_P(Varnok, Formen,
                         ::testing::Values(
                             // Half of a 30 x 80 rectangle mirrored about the y axis.
                             Formfall{"POLY E-30000\n15 0\n15 40\n-15 40\n-15 0\nYSYM\n", 8, 2400},
                             // Relative points: 10 5 -1 from the point before, 0 20 1 from point 1.
                             Formfall{"POLY E-30000\n0 0\n10 0 -1\n0 20 -1\n0 20 1\n", 4, 200},
                             // n/2 r² sin(2 pi / n) for r = 10, n = 20; a negative radius counts negative.
                             Formfall{"RUND E-30000\n10 20\n", 20, 10 * 100 * std::sin(2 * Pi / 20)},
                             Formfall{"RUND E-30000\n-10 20\n", 20, -10 * 100 * std::sin(2 * Pi / 20)},
                             Formfall{"RECT E-30000\n30 50 5 5 30\n", 4, 1500},
                             // T-beam: web 30 x 60 and flange 120 x 15: 30 * 45 + 120 * 15.
                             Formfall{"PLBA E-30000\n30 60 120 15\n", 8, 30 * 45 + 120 * 15},
                             // Closed centre line of a 100 x 100 square, wall 10: 110² - 90².
                             Formfall{"DUEW E-30000\n0 0 10 10\n100 0\n100 100\n0 100\n0 0\n", 10,
                                      110 * 110 - 90 * 90},
                             // Open L of two 100 cm legs, wall 10, mitred corner: length times t.
                             Formfall{"DUEW E-30000\n0 0 10 10\n100 0\n100 100\n", 6, 2000}));

TEST_F(Varnok, TBeamCentroidAndProfileArea) {
  // Centroid above the web bottom: (90 * 15 * 52.5 + 30 * 60 * 30) / (90 * 15 + 30 * 60).
  ASSERT_EQ(lesen("VARNOK x\nT\nPLBA E-30000\n30 60 120 15\nENDE\n"), 1);
  const double e = (90 * 15 * 52.5 + 30 * 60 * 30.0) / (90 * 15 + 30 * 60);
  EXPECT_NEAR(e, 39.642857, 1e-6);
  EXPECT_NEAR(Varnok_Poly_y[1][1] * 100, -e, 1e-9);  // lower web edge, x/y naming
  // y/z naming: the flange goes to negative z.
  ASSERT_EQ(lesen("VARNOK\nT\nPLBA E-30000\n30 60 120 15\n"), 1);
  EXPECT_NEAR(Varnok_Poly_y[1][1] * 100, e, 1e-9);
  // IPE 300: the outline with its root chamfers has the table's area 53.8 cm².
  ASSERT_EQ(lesen("VARNOK\nT\nSTPR ST-37\nIPE-300 0 20\n"), 1);
  EXPECT_EQ(Varnok_Index[1], 16);
  EXPECT_NEAR(Flaeche(1), 53.8, 0.05);
  double v = 0;
  for (int i = 1; i <= 16; ++i) v += Varnok_Poly_y[1][i] / 16;
  EXPECT_NEAR(v, 0.20, 1e-9);  // centre 20 cm along the second axis
}

TEST_F(Varnok, PointAreasOnRectanglesCirclesAndMirrors) {
  ASSERT_EQ(lesen("VARNOK\nT\nPUR8 BST-500A\n20 40 3.14\nPUKR BST-500A\n10 4 2\n"), 1);
  ASSERT_EQ(nVarnok_Punkt, 12);
  const double Soll[8][2] = {{-10, -20}, {0, -20}, {10, -20}, {10, 0},
                             {10, 20},   {0, 20},  {-10, 20}, {-10, 0}};
  for (int j = 1; j <= 8; ++j) {
    EXPECT_NEAR(Varnok_Punkt_x[j] * 100, Soll[j - 1][0], 1e-9) << j;
    EXPECT_NEAR(Varnok_Punkt_y[j] * 100, Soll[j - 1][1], 1e-9) << j;
    EXPECT_NEAR(Varnok_Punkt_A[j] * 1e4, 3.14, 1e-12);
  }
  EXPECT_NEAR(Varnok_Punkt_x[10] * 100, 0, 1e-9);
  EXPECT_NEAR(Varnok_Punkt_y[10] * 100, 10, 1e-9);
  // Two symmetry words write exactly the points they generate: 2, then 4, then 8.
  ASSERT_EQ(lesen("VARNOK\nT\nPUNK BST-500A\n5 10 2\n15\nYSYM\nZSYM\n"), 1);
  ASSERT_EQ(nVarnok_Punkt, 8);
  EXPECT_NEAR(Varnok_Punkt_y[3] * 100, -10, 1e-9);
  EXPECT_NEAR(Varnok_Punkt_x[8] * 100, -5, 1e-9);
  EXPECT_NEAR(Varnok_Punkt_y[8] * 100, 10, 1e-9);
  double A = 0;
  for (int j = 1; j <= 8; ++j) A += Varnok_Punkt_A[j] * 1e4;
  EXPECT_NEAR(A, 16, 1e-9);
}

// ---- Input -----------------------------------------------------------------------------

TEST_F(Varnok, KeywordsUnitsAndLoadCases) {
  EXPECT_EQ(Varnok_Schluesselwort("polygon"), Varnok_Schluesselwort("POLY"));
  EXPECT_NE(Varnok_Schluesselwort("ende"), 0);
  EXPECT_EQ(Varnok_Schluesselwort("POL"), 0);
  EXPECT_EQ(Varnok_Schluesselwort("KNOT"), 0);
  ASSERT_EQ(lesen("varnok\nmein Titel // Kommentar\nrect e-30000\n30 50\nfakt cm 1000\nlafa\n"
                  "LF1 4 1.5 -500 120 30\n2 1.0 -500\niteration\n50 0.001\n"),
            1);
  EXPECT_EQ(Varnok_Iterationen, 50);
  EXPECT_EQ(nVarnok_LF, 2);
  EXPECT_EQ(Varnok_LF_Name[1], "LF1");
  EXPECT_EQ(Varnok_LF_Art[1], 4);
  EXPECT_DOUBLE_EQ(Varnok_LF_Gamma[1], 1.5);
  // FAKT CM 1000: forces in MN and MNm.
  EXPECT_DOUBLE_EQ(Varnok_LF_N[1], -500);
  EXPECT_DOUBLE_EQ(Varnok_LF_M1[1], 120);
  EXPECT_DOUBLE_EQ(Varnok_LF_M2[1], 30);
  EXPECT_EQ(Varnok_LF_Name[2], "");
  EXPECT_EQ(Varnok_LF_Art[2], 2);
  EXPECT_DOUBLE_EQ(Varnok_LF_N[2], -500);
  EXPECT_EQ(Varnok_LF_M1[2], 0);
  EXPECT_EQ(Varnok_LF_M2[2], 0);
  // No ENDE: the rectangle is read to the file's end; FAKT MM scales lengths only.
  ASSERT_EQ(lesen("VARNOK\nT\nFAKT MM\nRECT E-30000\n300 500\nLAFA\n1 1 -500\n"), 1);
  EXPECT_NEAR(Flaeche(1), 1500, 1e-9);
  EXPECT_NEAR(Varnok_LF_N[1], -0.5, 1e-12);
}

TEST_F(Varnok, FaultyLinesAndMaterialsAreReportedOncePerRead) {
  struct Fall {
    const char *Text;
    const char *Meldung;
  };
  const Fall Faelle[] = {
      {"POLY E-30000\n0 0\n10 5 -3\n", "10 5 -3"},         // relative to a point before point 1
      {"POLY E-30000\n0 0\n10 5 2\n", "10 5 2"},           // a positive reference must be earlier
      {"RECT E-30000\n30\n", "30"},                        // too few values
      {"RECT E-30000\n30 50 1 2 3 4\n", "30 50 1 2 3 4"},  // too many
      {"RUND E-30000\n10 0\n", "10 0"},                    // no points
      {"LAFA\n1 1\n", "1 1"},
      {"STPR ST-37\nIPE-301\n", "Profil nicht gefunden"},
      {"LAFA\nNAME_MIT_MEHR_ALS_EINUNDDREISSIG_ZEICHEN 1 1 -5 0 0\n", "NAME_MIT"},  // 38 characters
      {"LAFA\n1 1 -5/0\n", "Division durch 0"},
      {"ITER\n1E9\n", "Anzahl der Iterationen: 1 bis 10000"},
      {"RECT E-30000\n30 SQRT(-1)\n", "Kein gültiger Zahlenwert: SQRT(-1)"},
      // Counts that would fill the memory: a huge circle, mirrors doubling 2^20 times.
      {"PUKR BST-500A\n10 1E9 1\n", "mehr als 100000 Punkte"},
      {"PUNK BST-500A\n1 1 1\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\n"
       "YSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\nYSYM\n",
       "mehr als 100000 Punkte"},
      // A misspelt keyword is no empty section, a slip in a number no shorter number.
      {"RECHTECK E-30000\n30 50\n", "Unbekanntes Stichwort RECHTECK"},
      {"KREIS E-30000\n10 20\n", "Unbekanntes Stichwort KREIS"},
      {"POLY E-30000\n0 0\nKREIS 5\n", "Unbekanntes Stichwort KREIS"},
      {"POLY E-30000\n0 0\n10 0\n10 5\nXSYM\n", "XSYM gilt nicht bei den Achsen y/z (dort YSYM oder ZSYM)"},
      {"RECT E-30000\n30 5O\n", "5O: Buchstabe O statt Ziffer 0?"},
      {"LAFA\n1 1 10kN\n", "10KN: Einheiten stehen nicht an der Zahl"},
  };
  for (const auto &f : Faelle) {
    dienste().Meldungen.clear();
    EXPECT_EQ(lesen(std::string("VARNOK\nT\n") + f.Text), 0) << f.Text;
    EXPECT_TRUE(Meldung_enthaelt(f.Meldung))
        << f.Text << (dienste().Meldungen.empty() ? "" : dienste().Meldungen.back().Text);
  }
  // Under x/y naming ZSYM is no symmetry word: not a point of value 0 either.
  dienste().Meldungen.clear();
  EXPECT_EQ(lesen("VARNOK X\nT\nPOLY E-30000\n0 0\n10 0\n10 5\nZSYM\n"), 0);
  EXPECT_TRUE(Meldung_enthaelt("ZSYM gilt nicht bei den Achsen x/y (dort XSYM oder YSYM)"));
  // A MAT2 line naming a material defined further down; two unknown names: one box.
  dienste().Meldungen.clear();
  EXPECT_EQ(lesen("VARNOK\nT\nMAT2\nC-X SPAETER 1.5\n"), 0);
  int Boxen = 0;
  for (const auto &m : dienste().Meldungen) Boxen += m.Text.find("falsches Material") != std::string::npos;
  EXPECT_EQ(Boxen, 1);
  EXPECT_TRUE(Meldung_enthaelt("falsches Material SPAETER"));
  dienste().Meldungen.clear();
  EXPECT_EQ(lesen("VARNOK\nT\nRECT C-99 XYZ\n30 50\nPUNK QQQ\n0 0 1\n"), 0);
  Boxen = 0;
  for (const auto &m : dienste().Meldungen) Boxen += m.Text.find("falsches Material") != std::string::npos;
  EXPECT_EQ(Boxen, 1);
  EXPECT_TRUE(Meldung_enthaelt("C-99, XYZ, QQQ"));
  // A 101st load case is refused, nothing stored beyond slot 100.
  std::string Viele = "VARNOK\nT\nRECT E-30000\n30 50\nLAFA\n";
  for (int i = 0; i < 101; ++i) Viele += "1 1 -100\n";
  dienste().Meldungen.clear();
  EXPECT_EQ(lesen(Viele), 0);
  EXPECT_TRUE(Meldung_enthaelt("Anzahl der Lastfälle > 100"));
}

// ---- Result list ------------------------------------------------------------------------

TEST_F(Varnok, SectionValuesOfRectanglesAndComposites) {
  // 30 x 50: A = 1500, I about the y axis b h³ / 12 = 312 500 cm⁴.
  ASSERT_EQ(lesen("VARNOK\nT\nRECT C-30\n30 50\nRECT C-30\n30 50 0 100\nENDE\n"), 1);
  Flaechenwerte_berechnen();
  EXPECT_NEAR(Varnok_Werte.A * 1e4, 3000, 1e-9);
  EXPECT_NEAR(Varnok_Werte.vS * 100, 50, 1e-9);
  // Two rectangles at +-50 from their centroid: 2 (312 500 + 1500 50²).
  EXPECT_NEAR(Varnok_Werte.Iy * 1e8, 2 * (312500 + 1500 * 2500.0), 1e-3);
  // Two moduli: A = A1 + E2/E1 A2 (steel bars of 10 cm² in a 30 x 50 concrete, bars as + steel - concrete).
  ASSERT_EQ(lesen("VARNOK\nT\nRECT E-30000\n30 50\nPUNK E-210000 E-30000\n0 20 10\n"), 1);
  Flaechenwerte_berechnen();
  EXPECT_NEAR(Varnok_Werte.A * 1e4, 1500 + (210000.0 - 30000) / 30000 * 10, 1e-9);
  EXPECT_NEAR(Varnok_Werte.E_Bezug, 30000, 0);
}

TEST_F(Varnok, StateOneEdgeStressesInTheList) {
  // N / A = -0.5 / 0.15 = -3.333 MPa, M / W = 0.1 / (0.3 0.5² / 6) = 8 MPa.
  const std::string Liste =
      rechnen("VARNOK\nRechteck\nRECT E-30000\n30 50\nLAFA\n1 1 -500 100\nPOLY E-30000\n0 0\n1 0\nENDE\n");
  ASSERT_FALSE(Liste.empty());
  EXPECT_NE(Liste.find("A  = 1500.000"), std::string::npos);
  EXPECT_NE(Liste.find("Iy = 3.1250e+05"), std::string::npos) << Liste;
  EXPECT_NE(Liste.find("LaFa  1:  Zustand I"), std::string::npos);
  EXPECT_NE(Liste.find("4.67"), std::string::npos);
  EXPECT_NE(Liste.find("-11.33"), std::string::npos);
  // The two-point contour has no point table.
  EXPECT_NE(Liste.find("Kontur-1"), std::string::npos);
  EXPECT_EQ(Liste.find("Kontur-2"), std::string::npos);
  EXPECT_EQ(Varnok_Ergebnisse[0], 1);
  EXPECT_EQ(Varnok_LF_ok[1], 1);
}

TEST_F(Varnok, ShortListPrintsTheExtremePointsOnly) {
  // Uniform compression: every corner has the same strain, so point 1 alone; bending:
  // the first corner of the smallest and of the largest strain.
  const std::string Liste = rechnen("VARNOK\nT\nKURZ\nRECT E-30000\n30 50\nLAFA\n1 1 -500\n1 1 0 100\n");
  ASSERT_FALSE(Liste.empty());
  const auto erster = Liste.find("Kontur-1"), zweiter = Liste.find("Kontur-1", erster + 1);
  ASSERT_NE(zweiter, std::string::npos);
  const std::string Fall1 = Liste.substr(erster, zweiter - erster), Fall2 = Liste.substr(zweiter);
  EXPECT_NE(Fall1.find("\n  1     -15.0"), std::string::npos);
  EXPECT_EQ(Fall1.find("\n  2 "), std::string::npos);
  EXPECT_EQ(Fall1.find("\n  3 "), std::string::npos);
  EXPECT_NE(Fall2.find("\n  1 "), std::string::npos);
  EXPECT_NE(Fall2.find("\n  3 "), std::string::npos);
  EXPECT_EQ(Fall2.find("\n  2 "), std::string::npos);
}

TEST_F(Varnok, FirstCaseOfModeZeroListsGeometryOnly) {
  const std::string Liste = rechnen("VARNOK\nT\nRECT E-30000\n30 50\nLAFA\n0 1 -500\n1 1 -500\n");
  ASSERT_FALSE(Liste.empty());
  EXPECT_NE(Liste.find("Kontur Punkt"), std::string::npos);
  EXPECT_NE(Liste.find("Flächenwerte"), std::string::npos);
  EXPECT_EQ(Liste.find("LaFa"), std::string::npos);
}

TEST_F(Varnok, DesignAndUltimateCasesOfAConcreteSection) {
  // Rectangle 30 x 50 of C-30 with 2 x 10 cm² bars 5 cm from the edges (catalogue
  // without partial factors): the ultimate moment lies between the couple of the two
  // bars at yield, As fy 0.40 m, and the tension bar at its largest stress with the
  // whole depth d = 0.45 m as lever arm.
  const std::string Liste = rechnen(
      "VARNOK\nT\nRECT C-30\n30 50\nPUNK BST-500 C-30\n0 -20 10\n0 20 10\nLAFA\nT1 3 1.0 0 100 0\n"
      "B1 4 1.5 0 150 0\n");
  ASSERT_FALSE(Liste.empty());
  EXPECT_NE(Liste.find("Tragfähigkeitsnachweis"), std::string::npos);
  EXPECT_NE(Liste.find("- Bemessung"), std::string::npos);
  EXPECT_EQ(Varnok_LF_ok[1], 1);
  // The design reaches its factor 1.5 with the bars scaled.
  EXPECT_EQ(Varnok_LF_ok[2], 1);
  EXPECT_NEAR(Varnok_LF_Gamma[2], 1.5, 1e-3);
  EXPECT_GT(Varnok_LF_Bewehrung[2], 0);
  const double Mu = Varnok_LF_Gamma[1] * 0.1;  // MNm
  const double As = 10e-4;
  EXPECT_GT(Mu, As * 500 * 0.40);
  EXPECT_LT(Mu, As * 550 * 0.45);
}

// ---- Page ---------------------------------------------------------------------------------

class Varnok_Seite : public Varnok {
 protected:
  void SetUp() override {
    Varnok::SetUp();
    Farben_setzen();
    Pixel_pro_mm = 10;
  }
  Aufzeichnungsflaeche dc{2100, 2970};
};

TEST_F(Varnok_Seite, GridOfFiveCasesAndTheCommonScale) {
  ASSERT_FALSE(rechnen("VARNOK\nT\nRECT E-30000\n30 50\nLAFA\n1 1 -500\n1 1 -500 100\n1 1 -100\n1 1 -100 10\n"
                       "1 1 -500 0 50\n")
                   .empty());
  ASSERT_EQ(Varnok_zeichnen(dc), 1);
  int Titel = 0;
  for (const auto &t : dc.Texte()) Titel += t.rfind("LaFa ", 0) == 0;
  EXPECT_EQ(Titel, 5);
  // Two columns, three rows: the titles stand at two x and three y positions.
  std::set<int> xs, ys;
  for (const auto *a : dc.der_Art(Aufrufart::Text))
    if (a->Text.rfind("LaFa ", 0) == 0) xs.insert(a->Punkte[0].x), ys.insert(a->Punkte[0].y);
  EXPECT_EQ(xs.size(), 2u);
  EXPECT_EQ(ys.size(), 3u);
  // Pure compression: red outline only, no green zero line in the first picture alone.
  int rot = 0, gruen = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    rot += a->Zeichenstift.Farbe == Farbe_Rot;
    gruen += a->Zeichenstift.Farbe == Farbe_Gruen;
  }
  EXPECT_GT(rot, 0);
  // Cases 2, 4 and 5 change sign across the section, 1 and 3 do not.
  EXPECT_EQ(gruen, 3);
}

// Width of the strain diagram of the picture whose title names the case: the longest
// red or blue line across it, over the section's height in logical units.
TEST_F(Varnok_Seite, StrainScaleIsCommonToAllPictures) {
  // Uniform compression, the second case half the first: N / (E A) = -0.5 / (30000 0.15).
  ASSERT_FALSE(rechnen("VARNOK\nT\nRECT E-30000\n30 50\nLAFA\n1 1 -500\n1 1 -250\n").empty());
  ASSERT_EQ(Varnok_zeichnen(dc), 1);
  // Uniform strain gives a rectangle whose sides A0-A1 and B0-B1 run across the section.
  std::vector<int> Breiten;
  int Hoehe = 0, Stift = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == Farbe_Rot && a->Punkte[0].y == a->Punkte[1].y) {
      Breiten.push_back(std::abs(a->Punkte[1].x - a->Punkte[0].x));
      Stift = a->Zeichenstift.Breite;
    }
  // The outline is drawn with the diagram's pen (0.4 mm); the frame with its own.
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == Farbe_Schwarz && a->Zeichenstift.Breite == Stift &&
        a->Punkte[0].x == a->Punkte[1].x)
      Hoehe = std::max(Hoehe, std::abs(a->Punkte[1].y - a->Punkte[0].y));
  ASSERT_EQ(Breiten.size(), 4u);  // two sides in each picture
  // The largest strain is drawn a quarter of the larger extent (50 cm) long.
  EXPECT_NEAR(Breiten[0], 0.25 * Hoehe, 2);
  EXPECT_NEAR(Breiten[2], 0.125 * Hoehe, 2);
}

TEST_F(Varnok_Seite, ZeroLineOfTheStateOneCase) {
  ASSERT_FALSE(rechnen("VARNOK\nT\nRECT E-30000\n30 50\nLAFA\n1 1 -500 100\n").empty());
  const double x1 = Varnok_Poly_x[1][1];
  ASSERT_EQ(Varnok_zeichnen(dc), 1);
  EXPECT_EQ(Varnok_Poly_x[1][1], x1);  // drawn from a turned copy
  EXPECT_EQ(Varnok_zeichnen(dc), 1);
  EXPECT_EQ(Varnok_Poly_x[1][1], x1);
  // The section outline: black lines of 0.4 mm; its extreme logical y.
  int ylo = 1 << 30, yhi = -(1 << 30), xlo = 1 << 30, xhi = -(1 << 30);
  const Aufruf *Null = nullptr;
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    if (a->Zeichenstift.Farbe == Farbe_Gruen) Null = a;
  }
  ASSERT_NE(Null, nullptr);
  // The contour lines are the first black lines of the picture after the frame: take
  // those of the rectangle's own width.
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    if (a->Zeichenstift.Farbe != Farbe_Schwarz || a->Zeichenstift.Breite != Null->Zeichenstift.Breite)
      continue;
    for (const auto &p : a->Punkte)
      ylo = std::min(ylo, p.y), yhi = std::max(yhi, p.y), xlo = std::min(xlo, p.x), xhi = std::max(xhi, p.x);
  }
  ASSERT_GT(yhi - ylo, 0);
  // sigma = 0 at v = 3.333 / 8 h / 2 = 10.42 cm from the centroid, on the compressed
  // side's opposite: the tension edge is at +z, drawn downwards.
  const double v = (Null->Punkte[0].y + Null->Punkte[1].y) / 2.0;
  const double Mitte = (ylo + yhi) / 2.0;
  EXPECT_EQ(Null->Punkte[0].y, Null->Punkte[1].y);
  EXPECT_NEAR(std::fabs(v - Mitte) / (yhi - ylo), (0.5 / 0.15 / 8.0) * 25 / 50, 0.01);
}

// Each picture draws the bars its own case was computed with. A tie of two bars of 5 cm² of
// BSt 500 designed for 1000 kN needs 1 MN / 525 MPa = 19.05 cm²: the bars scale by 1.905, and
// the state-I case after the design is computed with them; the one before keeps 5 cm². A design
// that the concrete carries alone (100 kN compression) leaves no bars to the cases after it.
TEST_F(Varnok_Seite, EachPictureDrawsTheBarsOfItsOwnCase) {
  struct Fall {
    const char *Entwurf;
    std::vector<double> Flaechen;  // cm² of the bars in the blue (tensioned) circles, in order
  };
  for (const Fall &f : {Fall{"4 1 1000", {5, 5, 9.524, 9.524, 9.524, 9.524}}, Fall{"4 1 -100", {5, 5}}}) {
    ASSERT_FALSE(rechnen(std::string("VARNOK\nT\nRECT C-30\n30 50\nPUNK BST-500 C-30\n0 -20 5\n0 20 5\n"
                                     "LAFA\n1 1 100\n") +
                         f.Entwurf + "\n1 1 100\n")
                     .empty());
    ASSERT_EQ(Varnok_LF_ok[2], 1) << f.Entwurf;
    dc.Leeren();
    Pixel_pro_mm = 100;  // circles of a few millimetres measured finely
    ASSERT_EQ(Varnok_zeichnen(dc), 1);
    std::vector<int> Breiten;
    for (const auto *a : dc.der_Art(Aufrufart::Ellipse))
      if (a->Zeichenstift.Farbe == Farbe_Blau)
        Breiten.push_back(std::abs(a->Rahmen.rechts - a->Rahmen.links));
    ASSERT_EQ(Breiten.size(), f.Flaechen.size()) << f.Entwurf;
    // All pictures share one scale: the diameters go with the root of the areas.
    for (std::size_t k = 1; k < Breiten.size(); ++k)
      EXPECT_NEAR(double(Breiten[k]) / Breiten[0], std::sqrt(f.Flaechen[k] / f.Flaechen[0]), 0.02)
          << f.Entwurf << ", circle " << k;
  }
}

// ---- Run ----------------------------------------------------------------------------------

TEST_F(Varnok, RunOnlyOnRequestAndPaintWritesNothing) {
  ListeWerkzeug = {"VARNOK", "T", "RECT E-30000", "30 50", "LAFA", "1 1 -500 100"};
  Varnok_Dateien_setzen((Ordner / "daten.txt").string());
  Varnok_vorbereiten();  // no request: nothing
  EXPECT_FALSE(fs::exists(Ordner / "daten.txt"));
  Varnok_starten = 1;
  Varnok_vorbereiten();
  EXPECT_EQ(Varnok_starten, 0);
  ASSERT_TRUE(fs::exists(Ordner / "daten.txt"));
  const std::string Daten = Inhalt(Ordner / "daten.txt"), Ergebnis = Inhalt(Varnok_Ergebnis);
  fs::remove(Ordner / "daten.txt");
  Varnok_vorbereiten();  // the request was taken
  Aufzeichnungsflaeche dc;
  Farben_setzen();
  Varnok_zeichnen(dc);
  Varnok_zeichnen(dc);
  EXPECT_FALSE(fs::exists(Ordner / "daten.txt"));
  EXPECT_EQ(Inhalt(Varnok_Ergebnis), Ergebnis);
  EXPECT_NE(Daten.find("RECT E-30000"), std::string::npos);
  // A list of three lines does nothing.
  ListeWerkzeug = {"VARNOK", "T", "RECT E-30000"};
  Varnok_starten = 1;
  Varnok_vorbereiten();
  EXPECT_FALSE(fs::exists(Ordner / "daten.txt"));
}

TEST_F(Varnok_Seite, ShownWithoutComputingAfterZeigen) {
  Seiten_Modus = -2;
  EXPECT_TRUE(rechnen("VARNOK\nT\nRECT E-30000\n30 50\nPUNK E-210000\n0 20 3\nLAFA\n1 1 -500 100\n").empty());
  EXPECT_FALSE(fs::exists(Varnok_Ergebnis));
  EXPECT_EQ(Varnok_Ergebnisse[0], 0);
  EXPECT_EQ(nVarnok_Punkt, 1);
  ASSERT_EQ(Varnok_zeichnen(dc), 1);
  // The section, its bar in black, no strain diagram and no strain caption.
  int farbig = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    farbig += a->Zeichenstift.Farbe == Farbe_Blau || a->Zeichenstift.Farbe == Farbe_Gruen;
  EXPECT_EQ(farbig, 0);
  ASSERT_EQ(dc.der_Art(Aufrufart::Ellipse).size(), 2u);  // the bar and the origin
  EXPECT_EQ(dc.der_Art(Aufrufart::Ellipse)[0]->Zeichenstift.Farbe, Farbe_Schwarz);
  for (const auto &t : dc.Texte()) EXPECT_EQ(t.find("eps-Q"), std::string::npos) << t;
}

TEST_F(Varnok, ResultListOfTheListWindow) {
  Varnok_Dateien_setzen("/d/Quer.TXT");
  Ergebnisdatei_Name = "/d/Rahmen_erg.txt";
  Seiten_Modus = 2;
  EXPECT_EQ(Ergebnisliste_Datei(), "/d/Quer_erg.txt");
  Seiten_Modus = -2;
  EXPECT_EQ(Ergebnisliste_Datei(), "/d/Rahmen_erg.txt");
  Seiten_Modus = 0;
  Ergebnisdatei_Name.clear();
}

TEST_F(Varnok, EdgeStrainLimitOfConcrete) {
  struct Fall {
    char Klasse;
    int aktiv;
    double a, b, c, d, e, Soll;
  };
  const Fall Faelle[] = {
      {'C', 0, -0.002, -0.001, 0, 0, 0, -0.0035},            // switched off
      {'C', 1, -0.002, 0.001, 0, 0, 0, -0.0035},             // the other edge in tension
      {'B', 1, -0.002, -0.002, 0, 0, 0, -0.002},             // uniform compression
      {'B', 1, -0.003, -0.001, 0, 0, 0, -0.0035 + 0.00075},  // -3.5 - 0.75 eps_b
      {'B', 1, -0.003, -0.0025, 0, 0, 0, -0.002},            // -1.625 capped at eps_c2
      {'C', 1, -0.002, -0.002, -1, 0.05, 1, -0.0022},        // high-strength branch
  };
  for (const auto &f : Faelle) {
    double g = 0;
    Grenzdehnung_Beton(f.Klasse, f.aktiv, f.a, f.b, f.c, f.d, f.e, &g);
    EXPECT_NEAR(g, f.Soll, 1e-12) << f.Klasse << f.a << " " << f.b;
  }
}

}  // namespace
