// Material library: catalogue lines against DIN values worked by hand, generic and
// derived names, user lines read from the input, the tension branch.
#include "stressstrain/Materialbibliothek.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "jx_Lib/Betonparameter.h"
#include "model/Dateien.h"
#include "model/Modell.h"
#include "model/Zerleger.h"
#include "stressstrain/Varnok_Zustand.h"
#include "support/Querschnittstest.h"

namespace {

class Material : public Querschnittstest {
 protected:
  void SetUp() override {
    Querschnittstest::SetUp();
    nEingabeFehler = 0;
  }
  void TearDown() override {
    if (fileEin) std::fclose(fileEin);
    fileEin = nullptr;
    Querschnittstest::TearDown();
  }
  static double sig(const std::string &Name, double eps) {
    return Materialspannung(Material_suchen(Name), eps);
  }
  // The tokens of one line, as the input reader hands them to a block reader.
  static void Zeile_setzen(std::string Z) { Zeile_zerlegen(Z, " ,", Tok_Wert, Tok_Text, Tok_Art); }
  // The lines that follow in the input file.
  static void Folgezeilen(const std::string &Text) {
    fileEin = std::tmpfile();
    std::fputs(Text.c_str(), fileEin);
    std::rewind(fileEin);
  }
};

struct Spannungsfall {
  int Gesetz;
  double Teiler;  // of the C classes and of "BST-500" alike
  const char *Name;
  double eps, sig;
};

class Spannungstabelle : public Material, public ::testing::WithParamInterface<Spannungsfall> {};

TEST_P(Spannungstabelle, StressOfStrain) {
  const auto &f = GetParam();
  ASSERT_EQ(Materialkatalog_anlegen(0, f.Gesetz, f.Teiler, f.Teiler), 35);
  EXPECT_NEAR(sig(f.Name, f.eps), f.sig, 1e-9 * (1 + std::fabs(f.sig))) << f.Name << " at " << f.eps;
}

// fR of B 25 is 17.5; C 30: fcd = 0.85 * 30 / g; BSt 500 hardening to 500.1 at 5 per mille.
const double BST_Verfestigung = 500 + 0.1 * (0.004 - 500.0 / 210000) / (0.005 - 500.0 / 210000);
INSTANTIATE_TEST_SUITE_P(
    Catalogue, Spannungstabelle,
    ::testing::Values(
        Spannungsfall{2, 1.0, "B-25", -0.001, -13.125}, Spannungsfall{2, 1.0, "B-25", -0.003, -17.5},
        Spannungsfall{2, 1.0, "B-25", -0.004, 0}, Spannungsfall{2, 1.0, "B-25", 0.0001, 0},
        Spannungsfall{2, 1.0, "C-30", -0.001, -19.125}, Spannungsfall{2, 1.0, "C-30", -0.0025, -25.5},
        Spannungsfall{2, 1.0, "C-30", -0.0036, 0}, Spannungsfall{2, 1.5, "C-30", -0.001, -12.75},
        Spannungsfall{2, 1.0, "BST-500A", 0.001, 210},
        Spannungsfall{2, 1.0, "BST-500A", 0.004, BST_Verfestigung},
        Spannungsfall{2, 1.0, "BST-500A", 0.0051, 0}, Spannungsfall{2, 1.0, "ST-37-D", -0.003, -240},
        Spannungsfall{2, 1.0, "ST-37-D", 0.001, 0}, Spannungsfall{2, 1.0, "ST-37-Z", 0.005, 240},
        Spannungsfall{2, 1.0, "ST-37-Z", -0.001, 0}, Spannungsfall{2, 1.0, "Mauer", -0.0005, -2.5},
        Spannungsfall{2, 1.0, "E-30000", 0.001, 30}, Spannungsfall{2, 1.0, "E-30000", -0.001, -30},
        Spannungsfall{2, 1.0, "D-30000", 0.001, 0}, Spannungsfall{2, 1.0, "Z-30000", 0.001, 30},
        Spannungsfall{2, 1.0, "B-25/1.75", -0.001, -13.125 / 1.75},
        Spannungsfall{2, 1.0, "B-25/1.75", -0.003, -10.0}, Spannungsfall{2, 1.0, "C-30/1.5", -0.001, -12.75},
        Spannungsfall{3, 1.0, "BST-500", 0.0027, 540},  // law 3 raises fy to 550
        Spannungsfall{2, 1.15, "BST-500", 0.002, 400}, Spannungsfall{2, 1.15, "BST-500", 0.025, 525 / 1.15}));

TEST_F(Material, LinearAndNonlinearConcreteLawsFollowTheClassRecord) {
  Betonwerte bw;
  bw.setzen(30, 1.0);
  Materialkatalog_anlegen(0, 1, 1.0, 1.0);
  EXPECT_NEAR(sig("C-30", -0.001), -0.001 * bw.Ecm, 1e-9);
  EXPECT_NEAR(sig("C-30", -bw.fcm / bw.Ecm), -bw.fcm, 1e-9);
  EXPECT_EQ(sig("C-30", -bw.fcm / bw.Ecm - 1e-6), 0);

  // Law 3 is fitted by cubics: exact at the points the fit passes through.
  Materialkatalog_anlegen(0, 3, 1.0, 1.0);
  for (double x : {bw.eps_c1, 2 * bw.eps_c1 / 3, bw.eps_c1 / 3, bw.eps_c1u})
    EXPECT_NEAR(sig("C-30", x), bw.Spannung(x, 3), 1e-6) << x;
  bw.setzen(100, 1.0);
  const int m = Material_suchen("C-100");
  EXPECT_EQ(Varnok_Material[m].nAbschnitte, 1);
  for (double x : {bw.eps_c1, 2 * bw.eps_c1 / 3, bw.eps_c1 / 3, 0.0})
    EXPECT_NEAR(Materialspannung(m, x), bw.Spannung(x, 3), 1e-6) << x;
}

TEST_F(Material, EveryConcreteLawStatesItsDivisorSoDerivedNamesScaleRightly) {
  for (int Gesetz : {1, 2, 3}) {
    Materialkatalog_anlegen(0, Gesetz, 1.5, 1.0);
    const int c = Material_suchen("C-30");
    EXPECT_EQ(Varnok_Material[c].GammaM, 1.5) << Gesetz;
    EXPECT_EQ(Varnok_Material[c].Betonart, 'C');
    // "/2.25" on a line divided by 1.5 divides once more by 1.5.
    const double s = Materialspannung(c, -0.001);
    ASSERT_NE(s, 0);
    EXPECT_NEAR(sig("C-30/2.25", -0.001), s / 1.5, 1e-9) << Gesetz;
    EXPECT_EQ(Varnok_Material[Material_suchen("C-30/2.25")].GammaM, 2.25);
  }
}

TEST_F(Material, CatalogueOrderAndKinds) {
  ASSERT_EQ(Materialkatalog_anlegen(0, 2, 1.5, 1.15), 35);
  EXPECT_EQ(nVarnok_Material, 35);
  EXPECT_EQ(Varnok_Material[0].Name, "NULL");
  EXPECT_EQ(Varnok_Material[2].Name, "B-25");
  EXPECT_EQ(Varnok_Material[11].Name, "C-30");
  EXPECT_EQ(Varnok_Material[22].Name, "BST-500A");
  EXPECT_EQ(Varnok_Material[24].Name, "BST-500");
  EXPECT_EQ(Varnok_Material[35].Name, "GSB-4.4");
  EXPECT_EQ(Varnok_Material[2].Betonart, 'B');
  // Steels whose names begin with B are no concrete.
  EXPECT_EQ(Varnok_Material[22].Betonart, 0);
  EXPECT_EQ(Varnok_Material[24].Betonart, 0);
  // Entry 0 stays "no material"; a number past the next free one is refused.
  EXPECT_EQ(BetonC_setzen(0, "C-30", 0, 2, 0, 0, 1.5), 0);
  EXPECT_EQ(BetonB_setzen(0 + 35 + 2, "B-25", 0), 0);
  EXPECT_EQ(Varnok_Material[0].Name, "NULL");
  EXPECT_EQ(Varnok_Material[0].nAbschnitte, 0);
  EXPECT_EQ(nVarnok_Material, 35);
  // A C line rebuilt in place, as the moment-curvature line does with creep.
  EXPECT_EQ(BetonC_setzen(11, "C-30", 0, 2, 0, 1.0, 1.5), 1);
  EXPECT_NEAR(Varnok_Material[11].eps[2], -0.004, 1e-15);
  EXPECT_EQ(Materialkatalog_anlegen(1, 0, 1.0, 1.0), 0);
  EXPECT_EQ(nVarnok_Material, 0);
  EXPECT_EQ(Materialkatalog_angelegt, 0);
  EXPECT_EQ(Materialkatalog_anlegen(0, 2, 0.0, 1.0), 0);
  EXPECT_TRUE(Meldung_enthaelt("Teilsicherheitsbeiwert"));
}

TEST_F(Material, FaultyNamesAreRefusedWithoutTakingANumber) {
  Materialkatalog_anlegen(0, 2, 1.0, 1.0);
  for (const char *Name :
       {"E-30000X", "X-25/1.5", "B-25/0", "B-25/-1", "B-25/ZWEI", "E-3000000000000000", "HOLZ"}) {
    nMaterialFehler = 0;
    Kopflose_Dienste().Meldungen.clear();
    EXPECT_EQ(Material_suchen(Name), 0) << Name;
    EXPECT_EQ(nMaterialFehler, 1) << Name;
    EXPECT_TRUE(Meldung_enthaelt(std::string("falsches Material ") + Name)) << Name;
    EXPECT_EQ(nVarnok_Material, 35) << Name;
  }
  // A name found once is found again, not appended twice.
  const int m = Material_suchen("E-210000");
  EXPECT_EQ(m, 36);
  EXPECT_EQ(Material_suchen("E-210000"), 36);
}

TEST_F(Material, TensionBranchOnceAndOnlyWhatWasAdded) {
  Materialkatalog_anlegen(0, 2, 1.0, 1.0);
  const int c = Material_suchen("C-30");
  const double E = Varnok_Material[c].E;
  EXPECT_EQ(Materialspannung(c, 0.0001), 0);
  EXPECT_EQ(Zugast_schalten(c, 1), 1);
  EXPECT_EQ(Zugast_schalten(c, 1), 0);
  EXPECT_EQ(Varnok_Material[c].nAbschnitte, 3);
  EXPECT_NEAR(Materialspannung(c, 0.0001), E * 0.0001, 1e-9);
  EXPECT_NEAR(Materialspannung(c, -0.001), -19.125, 1e-9);
  EXPECT_EQ(Zugast_schalten(c, 0), 1);
  EXPECT_EQ(Zugast_schalten(c, 0), 0);
  EXPECT_EQ(Varnok_Material[c].nAbschnitte, 2);
  EXPECT_EQ(Materialspannung(c, 0.0001), 0);
  // A steel line keeps its own tension piece.
  const int s = Material_suchen("BST-500A");
  EXPECT_EQ(Zugast_schalten(s, 0), 0);
  EXPECT_EQ(Materialspannung(s, 0.001), 210);
  // A line of nine pieces grows by one.
  Materialkatalog_anlegen(0, 2, 1.0, 1.0);
  Zeile_setzen("NEUN 10000 10");
  Folgezeilen(
      "-0.009 -9\n-0.008 -8\n-0.007 -7\n-0.006 -6\n-0.005 -5\n-0.004 -4\n-0.003 -3\n-0.002 -2\n-0.001 -1\n0 "
      "0\n");
  ASSERT_EQ(Materiallinie_lesen(), 1);
  const int n = nVarnok_Material;
  EXPECT_EQ(Zugast_schalten(n, 1), 1);
  EXPECT_EQ(Varnok_Material[n].nAbschnitte, 10);
  EXPECT_NEAR(Materialspannung(n, 0.001), 10, 1e-9);
}

TEST_F(Material, UserLineShapesFromTheNumberOfValues) {
  Materialkatalog_anlegen(0, 2, 1.0, 1.0);
  Zeile_setzen("TEST 30000 3");
  // Stress repeated: block; three values: quadratic through its middle value.
  Folgezeilen("-0.003 -20\n-0.002 -20 -15\n0 0\n");
  ASSERT_EQ(Materiallinie_lesen(), 1);
  const int m = Material_suchen("TEST");
  EXPECT_EQ(m, 36);
  EXPECT_EQ(Varnok_Material[m].E, 30000);
  EXPECT_EQ(Varnok_Material[m].Abschnittsform[1], 0);
  EXPECT_EQ(Varnok_Material[m].Abschnittsform[2], 2);
  EXPECT_NEAR(Materialspannung(m, -0.0025), -20, 1e-9);
  EXPECT_NEAR(Materialspannung(m, -0.001), -15, 1e-9);
  EXPECT_NEAR(Materialspannung(m, 0), 0, 1e-9);
  // Cubic through four values.
  Zeile_setzen("KUB 1000 2");
  Folgezeilen("0 0 1 8\n0.003 27\n");
  ASSERT_EQ(Materiallinie_lesen(), 1);
  const int k = Material_suchen("KUB");
  for (double x : {0.0005, 0.0017, 0.0029}) EXPECT_NEAR(Materialspannung(k, x), std::pow(x * 1000, 3), 1e-6);
}

TEST_F(Material, FaultyUserLinesAreRefused) {
  struct Fall {
    const char *Kopf, *Punkte, *Meldung;
  };
  const Fall Faelle[] = {
      {"FALL 1000 2", "-0.001 -5\n-0.002 -7\n", "eps-i+1  < eps-i"},
      {"FALL 1000 3", "-0.001 -5\n", nullptr},  // the file ends inside the points
      {"FALL 1000 2", "-0.001\n0 0\n", nullptr},
      {"FALL 1000 2", "-0.001 -5 1 2 3\n0 0\n", nullptr},
      {"FALL 1000", "", nullptr},
      {"FALL 1000 11", "", "2 bis 10 Punkte"},
      {"FALL 1000 1", "0 0\n", "2 bis 10 Punkte"},
      {"SEHRLANGERNAME16 1000 2", "0 0\n1 1\n", "länger als 15 Zeichen"},
  };
  for (const auto &f : Faelle) {
    Materialkatalog_anlegen(0, 2, 1.0, 1.0);
    nEingabeFehler = 0;
    Kopflose_Dienste().Meldungen.clear();
    Zeile_setzen(f.Kopf);
    Folgezeilen(f.Punkte);
    EXPECT_EQ(Materiallinie_lesen(), 0) << f.Kopf << " / " << f.Punkte;
    EXPECT_EQ(nEingabeFehler, 1) << f.Kopf;
    if (f.Meldung) {
      EXPECT_TRUE(Meldung_enthaelt(f.Meldung)) << f.Kopf;
    }
    std::fclose(fileEin);
    fileEin = nullptr;
  }
}

TEST_F(Material, DerivedLineStretchesShiftsAndDivides) {
  Materialkatalog_anlegen(0, 2, 1.0, 1.0);
  Zeile_setzen("C30K C-30 1.5 0.0005 1.0");
  ASSERT_EQ(Katalogmaterial_ableiten(), 1);
  const int b = Material_suchen("C-30"), m = Material_suchen("C30K");
  ASSERT_EQ(m, 36);
  const auto &B = Varnok_Material[b], &M = Varnok_Material[m];
  EXPECT_NEAR(M.E, B.E / 2, 1e-9);
  EXPECT_EQ(M.GammaM, 1.5);
  EXPECT_EQ(M.Vordehnung, 0.0005);
  EXPECT_EQ(M.Kriechzahl, 1.0);
  EXPECT_NEAR(M.eps[1], -0.0035 * 2 - 0.0005, 1e-12);
  EXPECT_NEAR(M.eps[3], -0.0005, 1e-12);
  // The stress at the stretched and shifted strain is the base's over 1.5, also
  // inside the parabola (refitted on the new points).
  EXPECT_NEAR(Materialspannung(m, -0.001 * 2 - 0.0005), -19.125 / 1.5, 1e-9);
  EXPECT_EQ(M.Betonart, 'C');

  // An unknown base takes no number; a factor <= 0 is refused.
  Zeile_setzen("NEU UNBEKANNT 1.5");
  EXPECT_EQ(Katalogmaterial_ableiten(), 0);
  EXPECT_EQ(nVarnok_Material, 36);
  EXPECT_TRUE(Meldung_enthaelt("falsches Material UNBEKANNT"));
  Zeile_setzen("NEU C-30 0");
  EXPECT_EQ(Katalogmaterial_ableiten(), 0);
  Zeile_setzen("NEU C-30");
  EXPECT_EQ(Katalogmaterial_ableiten(), 0);
  EXPECT_EQ(nVarnok_Material, 36);
  EXPECT_EQ(nEingabeFehler, 3);
}

}  // namespace
