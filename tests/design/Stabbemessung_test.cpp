// Checks and design of member points: dispatch by material and section, shear design
// by both concrete codes, tapered sections and the printed columns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "design/Stabnachweis.h"
#include "design/Stbbemessung.h"
#include "jx_Lib/Sprache.h"
#include "model/Profiltabellen.h"
#include "model/Querschnitte.h"
#include "model/Stabtabelle.h"
#include "results/Protokollwahl.h"
#include "stressstrain/Varnok_Zustand.h"
#include "support/Testumgebung.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// One member of length L with material Mat and section row 1 of kind Art (dimensions in m).
class Stabpunkt : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Stabnachweis_zuruecksetzen();
    Varnok_Zustand_zuruecksetzen();
    Betonspannungsnachweis = 0;
    nStab = 1;
    ASSERT_EQ(Staebe_anlegen(), 1);
    nQuer = 1;
  }
  void TearDown() override {
    Betonspannungsnachweis = 0;
    englisch = 0;
    nStab = 0;
    Staebe_anlegen();
    Varnok_Zustand_zuruecksetzen();
    Kopflos::TearDown();
  }
  static void Stab(int Mat, const char *Art, double d1, double d2, double L, double Rand = 0) {
    StabMaterial[1] = Mat;
    StabQuer[1] = 1;
    StabLaenge[1] = L;
    QuerWerte[1][0] = Querschnittscode(Art);
    QuerMasse[1][1] = d1, QuerMasse[1][2] = d2;
    QuerZusatz[1][1] = QuerZusatz[1][2] = Rand;
  }
  // What Nachweiszeile_drucken writes.
  static std::string Zeile(int Flags, char K, double x, const double W[10], double hL = 0) {
    FILE *f = std::tmpfile();
    double u = 0;
    Nachweiszeile_drucken(f, 1, Flags, K, x, 8, hL, 0, 0, 0, W, &u);
    return Inhalt(f);
  }
  static std::string Inhalt(FILE *f) {
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
  }
};

constexpr int S235 = 1, AL = 5, NH_S10 = 11, B25 = 31, C30 = 43;

// Rectangle 0.30 x 0.50, covers 0.05 (d = 0.45, z = 0.9 d = 0.405), C 30/37.
TEST_F(Stabpunkt, ShearDesignAfterDin1045_1) {
  Stab(C30, "RQ", 0.3, 0.5, 8, 0.05);
  double W[10] = {0, 11.33};
  // VRd,ct = 0.1 * (1 + sqrt(200/450)) * (100 * 0.00839 * 30)^(1/3) * 0.30 * 0.45 = 65.9 kN;
  // VRd,c = 0.24 * 30^(1/3) * 0.30 * 0.405 = 90.6 kN; cot theta = 1.2 / (1 - 90.6/200) = 2.194;
  // VRd,max = 0.75 * 17 * 0.30 * 0.405 / (2.194 + 1/2.194) = 584.6 kN;
  // asw = 0.200 / 2.194 / (434.8 * 0.405) = 5.18 cm²/m; minimum 0.16 * 2.896 / 500 * 0.30 = 2.78.
  const int r = Schub_bemessen_neu(1, 4, 0, 200, 0, 0, 100, 0, 0.9, W);
  EXPECT_TRUE(r & 2);
  EXPECT_TRUE(r & 4);
  EXPECT_NEAR(Schub_zuletzt.z, 0.405, 1e-9);
  EXPECT_NEAR(Schub_zuletzt.VRd_ct * 1000, 65.9, 0.1);
  EXPECT_NEAR(Schub_zuletzt.VRd_c * 1000, 90.6, 0.1);
  EXPECT_NEAR(Schub_zuletzt.cot_theta, 2.194, 0.002);
  EXPECT_NEAR(Schub_zuletzt.VRd_max * 1000, 584.6, 0.3);
  EXPECT_NEAR(W[5], 5.18, 0.01);
  EXPECT_NEAR(W[3], std::atan(1 / 2.194) * 180 / Pi, 0.05);
  EXPECT_NEAR(W[4], 200 / 584.6, 0.001);
  EXPECT_NEAR(Schub_zuletzt.asw_min * 1e4, 2.78, 0.01);

  // Small shear: VRd,ct carries it, the minimum stirrups and the ratio VEd / VRd,ct.
  double K[10] = {0, 11.33};
  Schub_bemessen_neu(1, 4, 0, 40, 0, 0, 100, 0, 0.9, K);
  EXPECT_NEAR(K[5], 2.78, 0.01);
  EXPECT_NEAR(K[4], 40 / 65.97, 0.002);

  // Axial tension of 2400 kN (sigma_cd = 16 MN/m²): the formula's cot theta turns negative;
  // the strut is held at cot theta = 0.58 (59.9°), the stirrups stay positive.
  double Z[10] = {0, 11.33};
  ASSERT_GT(Schub_bemessen_neu(1, 4, 2400, 200, 0, 0, 100, 0, 0.9, Z), 0);
  EXPECT_NEAR(Z[3], std::atan(1 / 0.58) * 180 / Pi, 0.01);
  EXPECT_NEAR(Z[5], 0.2 / 0.58 / (500 / 1.15 * 0.405) * 1e4, 0.01);
}

TEST_F(Stabpunkt, ShearDesignOldCode) {
  // B 25: tau0 = 0.100 / 0.30 / 0.405 = 0.823 MN/m² (zone 2); steel 500 / 1.75 = 285.7;
  // full coverage 0.823 * 0.30 / 285.7 = 8.64 cm²/m, reduced max(0.823² / 1.8, 0.4 * 0.823)
  // = 0.376 -> 3.95 cm²/m.
  Stab(B25, "RQ", 0.3, 0.5, 8, 0.05);
  double W[10] = {};
  EXPECT_TRUE(Schub_bemessen_alt(1, 4, 100, 0, 0, 0, 100, 0.9, W) & 2);
  EXPECT_NEAR(W[3], 0.823, 0.001);
  EXPECT_NEAR(W[4], 8.64, 0.01);
  EXPECT_NEAR(W[5], 3.95, 0.01);
  // Before the decisive shear section only tau0 remains.
  DrusWertLi[1] = 1.0;
  Schub_bemessen_alt(1, 0.5, 100, 0, 0, 0, 100, 0.9, W);
  EXPECT_NEAR(W[3], 0.823, 0.001);
  EXPECT_EQ(W[4] + W[5], 0.0);
  // Beyond the third shear limit (3.0 MN/m²): not designed.
  EXPECT_EQ(Schub_bemessen_alt(1, 4, 400, 0, 0, 0, 100, 0.9, W), 0);
  // Torsion 10 kNm: the core 0.20 x 0.40 (Ak = 0.08 m²) takes stirrups
  // T / (2 Ak sigma) = 0.010 / (2 * 0.08 * 285.7) = 2.19 cm²/m and longitudinal bars
  // 2.19 * 2 * (0.20 + 0.40) = 2.63 cm².
  const int t = Schub_bemessen_alt(1, 4, 50, 0, 0, 10, 100, 0.9, W);
  EXPECT_TRUE(t & 4);
  EXPECT_FALSE(t & 8);
  EXPECT_NEAR(W[9], 0.010 / (2 * 0.08 * 500 / 1.75) * 1e4, 1e-6);
  EXPECT_NEAR(W[8], W[9] * 1.2, 1e-9);
  // A plate takes no torsion: one message, no result.
  Stab(B25, "PL", 1.0, 0.2, 8, 0.03);
  EXPECT_EQ(Schub_bemessen_alt(1, 4, 50, 0, 0, 10, 100, 0.9, W), 0);
  EXPECT_EQ(Schub_bemessen_alt(1, 4, 50, 0, 0, 10, 100, 0.9, W), 0);
  EXPECT_TRUE(Meldung_enthaelt("Querschnittstyp PL unzulässig"));
  EXPECT_EQ(dienste().Meldungen.size(), 1u);
  Stab(B25, "RQ", 0.3, 0.5, 8, 0.05);
  // A negative moment takes the lever arm from the top cover.
  QuerZusatz[1][2] = 0.10;
  Schub_bemessen_alt(1, 4, 100, 0, 0, 0, -100, 0.9, W);
  EXPECT_NEAR(W[3], 0.1 / 0.3 / (0.9 * 0.40), 1e-6);
}

TEST_F(Stabpunkt, BendingOfMemberPoints) {
  Stab(C30, "RQ", 0.3, 0.5, 8, 0.05);
  double As1 = -1, As2 = -1, xd = -1, z = 0;
  ASSERT_EQ(Biegung_bemessen(1, 4, 0, 0, 200, &As1, &As2, &xd, &z), 1);
  EXPECT_NEAR(As1, 11.33, 0.03);
  EXPECT_EQ(As2, 0.0);
  EXPECT_EQ(z, 0.9);
  // Hogging moment: the top layer.
  ASSERT_EQ(Biegung_bemessen(1, 4, 0, 0, -200, &As1, &As2, &xd, &z), 1);
  EXPECT_NEAR(As2, 11.33, 0.03);
  EXPECT_EQ(As1, 0.0);
  // Inside the support width: nothing to design.
  HalbeLagerBreiteLi[1] = 0.2;
  ASSERT_EQ(Biegung_bemessen(1, 0.1, 0, 0, 200, &As1, &As2, &xd, &z), 1);
  EXPECT_EQ(As1 + As2 + xd, 0.0);
  // A circle gets its ring, half of it listed as each layer; the table stays as it was.
  Stab(C30, "DM", 0.5, 0.25, 8, 0.05);
  ASSERT_EQ(Biegung_bemessen(1, 4, -1000, 0, 100, &As1, &As2, &xd, &z), 1);
  EXPECT_GT(As1, 0);
  EXPECT_DOUBLE_EQ(As1, As2);
  EXPECT_EQ(QuerMasse[1][1], 0.5);
  // A section kind the design does not know.
  Stab(C30, "HP", 0.3, 0.5, 8, 0.05);
  EXPECT_EQ(Biegung_bemessen(1, 4, 0, 0, 200, &As1, &As2, &xd, &z), 0);
}

TEST_F(Stabpunkt, DispatchByMaterialTurnAndGrillage) {
  double W[10], z = 0;
  char Text[8] = "x";
  // Steel rectangle 0.2 x 0.4: M 50 kNm about the strong axis 9.375 N/mm²; turned ("-z")
  // about the weak axis 0.05 / (0.4 * 0.2² / 6) = 18.75.
  Stab(S235, "RQ", 0.2, 0.4, 5);
  EXPECT_EQ(Querschnitt_nachweisen(nullptr, 1, 1, 2.5, 0, 0, 0, 0, 50, W, &z, Text), 'S');
  EXPECT_NEAR(W[2], 9.375, 1e-9);
  EXPECT_EQ(Text[0], '\0');
  QuerMinusZ[1] = 1;
  Querschnitt_nachweisen(nullptr, 1, 1, 2.5, 0, 0, 0, 0, 50, W, &z, Text);
  EXPECT_NEAR(W[2], 18.75, 1e-9);
  // Grillage: the first force is the torque, not a normal force.
  QuerMinusZ[1] = 0;
  Querschnitt_nachweisen(nullptr, 1, 2, 2.5, 10, 0, 0, 0, 0, W, &z, Text);
  EXPECT_EQ(W[1], 0.0);
  EXPECT_EQ(W[2], 0.0);
  EXPECT_GT(W[3], 0);
  // A turned concrete section is refused, with one message per member.
  Stab(C30, "RQ", 0.3, 0.5, 8, 0.05);
  QuerMinusZ[1] = 1;
  EXPECT_EQ(Querschnitt_nachweisen(nullptr, 1, 1, 4, 0, 0, 0, 0, 200, W, &z, Text), 0);
  EXPECT_EQ(Querschnitt_nachweisen(nullptr, 1, 1, 5, 0, 0, 0, 0, 200, W, &z, Text), 0);
  EXPECT_TRUE(Meldung_enthaelt("...-z unzulässig"));
  EXPECT_EQ(dienste().Meldungen.size(), 1u);
  // Concrete with stress checks asked for: stresses, not reinforcement.
  QuerMinusZ[1] = 0;
  Betonspannungsnachweis = 1;
  EXPECT_EQ(Querschnitt_nachweisen(nullptr, 1, 1, 4, 0, 0, 0, 0, 200, W, &z, Text), 'C');
  EXPECT_NEAR(W[2], 0.2 / (0.3 * 0.25 / 6), 1e-9);
  Betonspannungsnachweis = 0;
  const int r = Querschnitt_nachweisen(nullptr, 1, 1, 4, 0, 100, 0, 0, 200, W, &z, Text);
  EXPECT_EQ(r & 3, 3);
  EXPECT_NEAR(W[1], 11.33, 0.03);
}

TEST_F(Stabpunkt, PrintedColumnsAndMarks) {
  struct Fall {
    const char *Name;
    int Flags;
    char K;
    double x, hL;
    double W[10];
    const char *Soll;
  };
  const Fall Faelle[] = {
      {"steel at 1.0", 'S', 'S', 4, 0, {0, -200, 200, 10, 0, 1.0}, "  -200   200    10          1.00   \n"},
      {"steel above", 'S', 'S', 4, 0, {0, -220, 220, 10, 230, 1.01}, "  -220   220    10    230   1.01 ??\n"},
      {"timber above", 'H', 'H', 4, 0, {0, -15, 15, 0.5, 0, 1.5}, "      -15.0   15.0    0.5   1.50 ??\n"},
      {"aluminium", 'M', 'M', 4, 0, {0, -150, 150, 8, 0, 3.0}, "        -150    150     8      0   \n"},
      {"outside the support", 'S', 'S', 0.1, 0.2, {0, -200, 200, 10, 0, 1.2}, "\n"},
      {"no section", 0, 'S', 4, 0, {}, "   Querschnitt prüfen\n"},
      {"concrete both layers",
       3,
       'C',
       4,
       0,
       {0, 11.3, 2.1, 30, 0.5, 5.2, 0.27},
       " 11.3   2.1  0.27 30.0  0.5   5.2\n"},
      {"concrete in the support",
       3,
       'C',
       0.1,
       0.2,
       {0, 11.3, 0, 18.4, 0.2, 2.8, 0.27},
       "                  18.4  0.2   2.8\n"},
      {"bending failed", 2, 'B', 4, 0, {0, 0, 0, 0.8, 8.6, 4.0}, " .....prüfen.....  0.8   8.6   4.0\n"},
  };
  for (const Fall &f : Faelle) {
    SCOPED_TRACE(f.Name);
    EXPECT_EQ(Zeile(f.Flags, f.K, f.x, f.W, f.hL), f.Soll);
  }
  englisch = 1;
  const double Leer[10] = {};
  EXPECT_EQ(Zeile(0, 'S', 4, Leer), "   Proof the cross-sektion\n");
}

TEST_F(Stabpunkt, SpatialPointsAndTheirCheckLine) {
  // Steel rectangle 0.2 x 0.4 over two force sets: My 50 (9.375) and Mz 40 (0.04 / (0.4 *
  // 0.2² / 6) = 15.0, ratio 15 / 218.2 = 0.069).
  Stab(S235, "RQ", 0.2, 0.4, 5);
  double R[13][7] = {};
  R[1][5] = 50;
  R[2][6] = 40;
  Nachweiswerte Stab_;
  Nachweisstellen P{};
  FILE *f = std::tmpfile();
  ASSERT_EQ(Querschnitt3D_nachweisen(f, 1, 1, 2.5, R, Stab_, P), 1);
  EXPECT_NEAR(Stab_.sig_Z, 15.0, 1e-9);
  EXPECT_NEAR(Stab_.Ausnutzung, 15.0 / (240 / 1.1), 1e-9);
  EXPECT_EQ(Inhalt(f),
            "                             sig_D    sig_Z      tau    sig_V     Ausn.\n"
            "                             -15.0     15.0      0.0              0.07\n");
  // One-set marker: only row 1.
  R[0][1] = 1;
  Nachweiswerte Eine;
  Querschnitt3D_nachweisen(nullptr, 0, 1, 2.5, R, Eine, P);
  EXPECT_NEAR(Eine.sig_Z, 9.375, 1e-9);
  // Concrete only with the stress check switch.
  Stab(C30, "RQ", 0.2, 0.4, 5);
  EXPECT_EQ(Querschnitt3D_nachweisen(nullptr, 0, 1, 2.5, R, Eine, P), 0);
  Betonspannungsnachweis = 1;
  EXPECT_EQ(Querschnitt3D_nachweisen(nullptr, 0, 1, 2.5, R, Eine, P), 1);
  // A section given by its values, named as a rolled profile: checked from the table.
  Stab(S235, "IN", 0, 0, 5);
  QuerName[1] = "IPE-300";
  QuerWerte[1][1] = 53.8e-4;
  Nachweiswerte I;
  R[1][5] = 100;
  Querschnitt3D_nachweisen(nullptr, 0, 1, 2.5, R, I, P);
  Profilsatz Pr;
  Pr.Name = "IPE-300";
  ASSERT_EQ(Profil_suchen(&Pr), 1);
  EXPECT_NEAR(I.sig_Z, 100000 / Pr.Wy, 1e-9);
  // Timber of such a section needs its own design.
  StabMaterial[1] = NH_S10;
  Nachweiswerte H;
  FILE *g = std::tmpfile();
  Querschnitt3D_nachweisen(g, 1, 1, 2.5, R, H, P);
  EXPECT_EQ(Inhalt(g), "Individuelle Bemessung erforderlich\n");
  StabMaterial[1] = S235;
  // ... and the steel section on a plane member is not checked.
  double W[10], z = 0;
  EXPECT_EQ(Querschnitt_nachweisen(nullptr, 1, 1, 2.5, 0, 0, 0, 0, 100, W, &z, nullptr), 0);
}

TEST_F(Stabpunkt, CheckLinesMarkOverUtilisation) {
  struct Fall {
    char K;
    double Ausn;
    bool Marke;
  };
  for (const Fall &c : {Fall{'S', 1.005, false}, Fall{'S', 1.006, true}, Fall{'H', 1.0, false},
                        Fall{'H', 1.001, true}, Fall{'M', 5.0, false}}) {
    SCOPED_TRACE(std::string(1, c.K) + " " + std::to_string(c.Ausn));
    StabBemessen[1] = 0;
    Nachweiswerte W;
    W.sig_D = -100, W.sig_Z = 100, W.Ausnutzung = c.Ausn;
    FILE *f = std::tmpfile();
    Spannungsnachweis_drucken(f, c.K, 1, W, Nachweisstellen{});
    EXPECT_EQ(Inhalt(f).find("??") != std::string::npos, c.Marke);
    EXPECT_EQ(StabBemessen[1], c.Marke ? 1 : 0);
  }
  englisch = 1;
  FILE *f = std::tmpfile();
  Spannungsnachweis_drucken(f, 'E', 1, Nachweiswerte{}, Nachweisstellen{});
  EXPECT_EQ(Inhalt(f), "Individual dimensioning necessary\n");
}

TEST_F(Stabpunkt, TaperedMemberBetweenTwoRolledProfiles) {
  Stab(S235, "VD", 0, 0, 10);
  QuerMasseNamen[1] = {std::string(), "IPE-300", "IPE-500"};
  double d[7] = {};
  ASSERT_EQ(Querschnitt_interpolieren(1, 5, d), Querschnittscode("DT"));
  // IPE-300: b 150, t 10.7, s 7.1, h 300; IPE-500: b 200, t 16, s 10.2, h 500 (mm).
  EXPECT_NEAR(d[1], (0.150 + 0.200) / 2, 1e-9);
  EXPECT_NEAR(d[4], (0.300 - 2 * 0.0107 + 0.500 - 2 * 0.016) / 2, 1e-9);
  EXPECT_EQ(QuerMasse[0][1], 0.0);  // the scratch row stays untouched
  QuerMasseNamen[1][2] = "RQ-FEHLT";
  EXPECT_EQ(Querschnitt_interpolieren(1, 5, d), 0.0);
}

}  // namespace
