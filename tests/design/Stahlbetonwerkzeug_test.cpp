// The reinforced-concrete section tool's engine: design run, slenderness check, shear
// and torsion design, state file and design picture, against hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "design/Bemessungsbild.h"
#include "design/Biegebemessung.h"
#include "design/RQ_Werkzeug.h"
#include "design/Schub_Torsion.h"
#include "design/StbQuerschnitt.h"
#include "drawing/Aufzeichnung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Arbeitsordner.h"
#include "model/Dateien.h"
#include "support/Bildpruefung.h"
#include "support/Querschnittstest.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

bool enthaelt(const std::vector<std::string> &Z, const std::string &Teil) {
  for (const std::string &z : Z)
    if (z.find(Teil) != std::string::npos) return true;
  return false;
}

class Stahlbetonwerkzeug : public Querschnittstest {
 protected:
  // b 30, h 50, covers 5 cm, C 30/37, BSt 500, tension reinforcement, M 200 kNm.
  static RQ_Eingaben Balken() {
    RQ_Eingaben E;
    E.b = 30, E.h = 50, E.d1 = E.d2 = 5;
    E.Betonindex = 4;  // "C 30"
    E.N = 0, E.M = 200;
    E.As2 = 0, E.As1 = 0;
    return E;
  }
  // The same section as a record after its bending design (As1 11.33 cm²).
  static StbQuerschnitt Schubquerschnitt() {
    StbQuerschnitt Q;
    Q.Betonart = 'C', Q.Betonklasse = 30, Q.Stahl = 500, Q.Form = 5;
    Q.b = Q.b_oben = Q.b_unten = Q.b_min = 0.3, Q.h = 0.5, Q.Ac = 0.15;
    Q.d1 = Q.d2 = Q.ds = 0.05;
    Q.As[1] = 11.33e-4;
    Q.MEd = 200;
    return Q;
  }
  // Column b = h = 0.40, d1 = d2 = 0.05, C 30, as the tool's record for task 6.
  static StbQuerschnitt Stuetze(char Art, double sk, double NEd, int Stuetzenart, double Mo, double Mu) {
    StbQuerschnitt Q;
    Q.Betonart = Art, Q.Betonklasse = Art == 'B' ? 35 : 30, Q.Stahl = 500, Q.Form = 5;
    Q.b = Q.b_oben = Q.b_unten = Q.b_min = 0.4, Q.h = 0.4;
    Q.d1 = Q.d2 = Q.ds = 0.05;
    Q.Aufgabe = 6, Q.Gamma = Art == 'B' ? 0 : 1, Q.Gesetz = 2;
    Q.sk = sk, Q.NEd = NEd, Q.Stuetzenart = Stuetzenart, Q.MEd = Q.MEd_Bem = Q.M0Ed = Mo, Q.MEd2 = Mu;
    return Q;
  }
};

TEST_F(Stahlbetonwerkzeug, DesignRunPrintsTensionReinforcementAndDepthRatio) {
  RQ_Eingaben E = Balken();
  // The member design's hand value: mu = 0.200 / (0.30 * 0.45² * 17.0) = 0.194 -> As1 11.33 cm²,
  // x/d 0.269 (design tables).
  ASSERT_EQ(RQ_Bemessung_rechnen(E), 1);
  const auto &Z = RQ_Ergebniszeilen;
  EXPECT_TRUE(enthaelt(Z, "Rechteck-Qu.    b/d : 30.0 / 50.0 cm"));
  EXPECT_TRUE(enthaelt(Z, "Materialien     Beton C 30 (Gam_C=1.50)  BSt 500 (Gam_S=1.15)"));
  EXPECT_TRUE(enthaelt(Z, "Bemessung       der Zugbewehrung"));
  EXPECT_TRUE(enthaelt(Z, "unten As1 = 11.3 cm²     Lage d1 :  5.0 cm von unten"));
  EXPECT_TRUE(enthaelt(Z, "x/d=0.269"));
  // A layer of area 0 prints no line.
  EXPECT_FALSE(enthaelt(Z, "oben  As2"));
  EXPECT_FALSE(enthaelt(Z, "As1'"));
  EXPECT_NEAR(E.As1, 11.33, 0.03);  // written back into the field
  EXPECT_EQ(Z.front(), std::string(72, '~'));
  EXPECT_EQ(Z.back(), std::string(72, '~'));
}

TEST_F(Stahlbetonwerkzeug, OldCodeSteel220IsRefusedWithItsReason) {
  RQ_Eingaben E = Balken();
  E.Normwahl = 0, E.Betonindex = 1, E.Stahlindex = 2;  // B 25, BSt 220
  EXPECT_EQ(RQ_Bemessung_rechnen(E), 0);
  const auto &Z = RQ_Ergebniszeilen;
  EXPECT_TRUE(enthaelt(Z, "Materialien     Beton B 25   BSt 220"));
  EXPECT_TRUE(enthaelt(Z, "Fehler          Betonstahl BST-220A fehlt im Materialkatalog"));
  EXPECT_FALSE(enthaelt(Z, "Bewehrungen"));
  EXPECT_FALSE(enthaelt(Z, "Beanspruchung zu groß"));
  // The stepping stays blocked.
  EXPECT_EQ(RQ_Satz.Stahl, 220);
}

TEST_F(Stahlbetonwerkzeug, ObliqueBendingMarksTheDeterminedLayers) {
  RQ_Eingaben E = Balken();
  E.Teilaufgabe = 3, E.M = 100, E.Wert1019 = 40, E.Wert1025 = 5;  // My, Mz, ds = 5 cm
  E.As2 = -1, E.As1 = -1;                                         // to be determined
  ASSERT_EQ(RQ_Bemessung_rechnen(E), 1);
  const auto &Z = RQ_Ergebniszeilen;
  EXPECT_TRUE(enthaelt(Z, "Bemessung       der Bewehrung"));
  EXPECT_TRUE(enthaelt(Z, "Med(y/z):  100.0/   40.0 kNm"));
  EXPECT_TRUE(enthaelt(Z, "oben  As2 ="));
  EXPECT_TRUE(enthaelt(Z, "unten As1 ="));
  EXPECT_TRUE(enthaelt(Z, "Lage ds :  5.0 cm seitlich"));
  // Both layers the design determines receive area.
  EXPECT_GT(E.As1, 0);
  EXPECT_GT(E.As2, 0);
}

TEST_F(Stahlbetonwerkzeug, LoadCapacityWithBottomBarsOnly) {
  RQ_Eingaben E = Balken();
  E.Aufgabenwahl = 2, E.As1 = 10;
  // Concrete at -3.5 per mille: parabola-rectangle block 0.81 * b * x * fcd at 0.416 x.
  // As fs = 10 cm² * 443.4 N/mm² (steel at 11.2 per mille on the hardening branch) = 0.4434 MN,
  // x = 0.4434 / (0.81 * 0.30 * 17) = 0.1073 m, z = 0.45 - 0.416 * 0.1073 = 0.4054 m:
  // MRd = 0.4434 * 0.4054 = 179.8 kNm.
  ASSERT_EQ(RQ_Bemessung_rechnen(E), 1);
  const auto &Z = RQ_Ergebniszeilen;
  EXPECT_FALSE(enthaelt(Z, "Tragf. für -M"));
  EXPECT_TRUE(enthaelt(Z, "Tragf. für +M   Nrd :    0.00 KN,        max-Mrd ="));
  EXPECT_NEAR(RQ_Satz.MEd, 179.8, 1.0);
  EXPECT_NEAR(RQ_Satz.eps_c, -0.0035, 1e-5);
}

TEST_F(Stahlbetonwerkzeug, EmptySectionAndCurvatureTaskRunNothing) {
  RQ_Ergebniszeilen = {"alt"};
  RQ_Eingaben E = Balken();
  E.b = 0;
  EXPECT_EQ(RQ_Bemessung_rechnen(E), -1);
  E = Balken();
  E.Aufgabenwahl = 4;
  EXPECT_EQ(RQ_Bemessung_rechnen(E), -1);
  EXPECT_EQ(RQ_Ergebniszeilen, std::vector<std::string>{"alt"});
}

TEST_F(Stahlbetonwerkzeug, MomentSteppingStartsWithATenthOrOneKilonewtonMetre) {
  RQ_Eingaben E;  // first-start values, symmetric design so both moments are carried
  E.Teilaufgabe = 2;
  E.M = 0;
  ASSERT_EQ(RQ_Bemessung_rechnen(E), 1);
  ASSERT_EQ(RQ_Moment_schrittweise(E, 1.0), 1);
  EXPECT_DOUBLE_EQ(E.M, 1.0);
  E.M = 418;
  ASSERT_EQ(RQ_Bemessung_rechnen(E), 1);
  ASSERT_EQ(RQ_Moment_schrittweise(E, -1.0), 1);
  EXPECT_NEAR(E.M, 418 - 41.8, 1e-9);
}

TEST_F(Stahlbetonwerkzeug, StateFileRoundTripAndDamagedFiles) {
  const auto Ordner = Testordner_anlegen("rq");
  const auto Datei = Ordner / "Tramino_RQ.txt";
  RQ_Eingaben E = Balken();
  E.Position = "Pos. 4 Unterzug";
  E.Aufgabenwahl = 1, E.Teilaufgabe = 1, E.Lo = 6.5, E.Querschnittscode = 2, E.bf = 80, E.hf = 12;
  ASSERT_EQ(RQ_Zustand_schreiben(Datei, E), 1);
  RQ_Eingaben G;
  ASSERT_EQ(RQ_Zustand_lesen(Datei, G), 1);
  EXPECT_EQ(G.Position, E.Position);
  EXPECT_EQ(G.Betonindex, 4);
  EXPECT_EQ(G.Aufgabenwahl, 1);
  EXPECT_EQ(G.Teilaufgabe, 1);
  EXPECT_EQ(G.Querschnittscode, 2);
  EXPECT_DOUBLE_EQ(G.Lo, 6.5);
  EXPECT_DOUBLE_EQ(G.bf, 80);
  EXPECT_DOUBLE_EQ(G.M, 200);

  // Out-of-range indices come back clamped to their lists.
  {
    std::ofstream f(Datei);
    f << "P\nC 20\nBSt 500\n1  7  42  9  -3  5  11  4  99  8\n"
         "-210  0  0  0\n30  40  0  0  0\n10.5  10.5  0  0  0\n4  4  0  0  0\n1.5  1.15\nP\n";
  }
  RQ_Eingaben K;
  ASSERT_EQ(RQ_Zustand_lesen(Datei, K), 1);
  EXPECT_EQ(K.Teilaufgabe, 0);
  EXPECT_EQ(K.Betonindex, 2);
  EXPECT_EQ(K.Stahlindex, 0);
  EXPECT_EQ(K.Zugversteifung, 0);
  EXPECT_EQ(K.Gesetzindex, 0);
  EXPECT_EQ(K.Aufgabenwahl, 0);
  EXPECT_EQ(K.Situation, 0);
  EXPECT_EQ(K.Querschnittscode, 5);
  EXPECT_EQ(K.xd_Index, 0);

  // Empty (as "Liste Anhang löschen" leaves it) or cut short: the first-start values.
  for (const char *Inhalt : {"", "P\nC 20\nBSt 500\n1  0  2\n"}) {
    std::ofstream(Datei) << Inhalt;
    RQ_Eingaben S;
    EXPECT_EQ(RQ_Zustand_lesen(Datei, S), 0);
    EXPECT_DOUBLE_EQ(S.b, 30);
    EXPECT_DOUBLE_EQ(S.N, -210);
  }
  std::filesystem::remove_all(Ordner);
}

TEST_F(Stahlbetonwerkzeug, SavingWithoutResultsWritesNothing) {
  const auto Ordner = Testordner_anlegen("rqliste");
  Liste_Anhang_Name = (Ordner / "Tramino_list.txt").string();
  RQ_Ergebniszeilen.clear();
  const unsigned long Stand = Listendatei_Stand();
  EXPECT_EQ(RQ_Ergebnisse_sichern(), 0);
  EXPECT_FALSE(std::filesystem::exists(Liste_Anhang_Name));
  EXPECT_EQ(Listendatei_Stand(), Stand);
  RQ_Ergebniszeilen = {"a", "b"};
  EXPECT_EQ(RQ_Ergebnisse_sichern(), 1);
  // An open list window showing the appendix reads it again.
  EXPECT_GT(Listendatei_Stand(), Stand);
  std::ifstream f(Liste_Anhang_Name);
  std::string a, b;
  std::getline(f, a), std::getline(f, b);
  EXPECT_EQ(a + b, "ab");
  EXPECT_EQ(Liste_Anhang_voll, 1);
  Liste_Anhang_Name.clear();
  std::filesystem::remove_all(Ordner);
}

// ---- Shear and torsion ---------------------------------------------------------------

TEST_F(Stahlbetonwerkzeug, ShearWithVariableStrutAngle) {
  StbQuerschnitt Q = Schubquerschnitt();
  Q.VEd = 200;
  std::vector<std::string> Z;
  ASSERT_EQ(Schub_Torsion_bemessen(Q, Z), 1);
  // d = 0.45, z = 0.405: VRd,ct = 0.1 (1 + sqrt(0.2/0.45)) (100 * 11.33/1350 * 30)^(1/3) 0.30 0.45 = 65.9 kN
  // < 200 kN; VRd,c = 0.24 * 30^(1/3) * 0.30 * 0.405 = 90.6 kN; cot theta = 1.2 / (1 - 90.6/200) = 2.194,
  // theta = 24.5°; asw = 0.200 / 2.194 / (434.8 * 0.405) = 5.18 cm²/m. At 45°: 0.200 / 176.1 = 11.4 cm²/m.
  ASSERT_EQ(Z.size(), 4u);
  EXPECT_EQ(Z[0], "Schub-Bemessg.  Ved    erf-asw   Theta   C.Aus-  Versatzm.   dF     dAs");
  EXPECT_EQ(Z[2].substr(0, 39), "für min asw:    200.0    5.2      24.5");
  EXPECT_EQ(Z[3].substr(0, 39), "für min a1 :            11.4      45.0");
  // Shift a1 = 0.5 * 0.405 * 2.194 = 44.4 cm, dF = 200 * 0.444 / 0.405 = 219.4 kN.
  EXPECT_NE(Z[2].find("44.4"), std::string::npos);
  EXPECT_NE(Z[2].find("219.4"), std::string::npos);
}

TEST_F(Stahlbetonwerkzeug, ShearStrutCappedAtThreeAndCompressionLimit) {
  StbQuerschnitt Q = Schubquerschnitt();
  // 80 kN: above VRd,ct (65.9) and below VRd,c (90.6): cot theta 3.0 (18.4°). asw = 0.080 / 3 /
  // 176.1 = 1.51 < asw,min = 0.16 * 0.3 * 30^(2/3) / 500 * 0.30 = 2.78 cm²/m; at 45°: 4.5 cm²/m.
  Q.VEd = 80;
  std::vector<std::string> Z;
  ASSERT_EQ(Schub_Torsion_bemessen(Q, Z), 1);
  ASSERT_EQ(Z.size(), 4u);
  EXPECT_EQ(Z[2].substr(0, 42), "für min asw:     80.0    2.8      18.4   ");
  EXPECT_EQ(Z[3].substr(0, 39), "für min a1 :             4.5      45.0");

  // |NEd / Ac| > fcd = 17: NEd = -17.1 * 0.15 MN.
  Q.NEd = -2565;
  ASSERT_EQ(Schub_Torsion_bemessen(Q, Z), 0);
  EXPECT_EQ(Z, std::vector<std::string>{"                Fehler: |Ned/Ac| > fcd"});
}

TEST_F(Stahlbetonwerkzeug, PlateWithoutShearReinforcement) {
  StbQuerschnitt Q;
  Q.Betonart = 'C', Q.Betonklasse = 30, Q.Stahl = 500, Q.Form = 6;
  Q.b = Q.b_oben = Q.b_unten = Q.b_min = 1.0, Q.h = 0.2, Q.Ac = 0.2;
  Q.d1 = 0.03, Q.d2 = 0.03, Q.ds = 0.03;
  Q.As[1] = 5e-4, Q.MEd = 30;
  // d = 0.17, kappa = 1 + sqrt(0.2/0.17) = 2.08 -> 2, rho = 5 / 1700 = 0.00294:
  // VRd,ct = 0.1 * 2 * (100 * 0.00294 * 30)^(1/3) * 1.0 * 0.17 = 70.3 kN > 50 kN.
  Q.VEd = 50;
  std::vector<std::string> Z;
  ASSERT_EQ(Schub_Torsion_bemessen(Q, Z), 1);
  EXPECT_EQ(
      Z, std::vector<std::string>{"                Ved<Vrdct (=70.3   ), keine Schubbewehrung erforderlich"});
}

TEST_F(Stahlbetonwerkzeug, PureTorsionStirrupsOverTheCore) {
  StbQuerschnitt Q = Schubquerschnitt();
  Q.TEd = 20;
  std::vector<std::string> Z;
  ASSERT_EQ(Schub_Torsion_bemessen(Q, Z), 1);
  // Core: t_s = 0.05, d_u = 0.05, d_o = h/10 = 0.05: b_k = 0.20, h_k = 0.40, A_k = 0.08, t_eff = 0.10.
  // V_T,h = 0.020 * 0.40 / 2 / 0.08 = 0.050 MN; VRd,c = 0.24 * 30^(1/3) * 0.10 * 0.405 = 0.0302;
  // cot theta = 1.2 / (1 - 0.0302/0.050) = 3.03 -> 3.0. Stirrups per side TEd / (2 A_k fyd cot theta)
  // = 0.020 / (2 * 0.08 * 434.8 * 3) = 0.96 cm²/m; asw_V tops them up to asw,min 2.78: 1.82;
  // Asl = (0.20 + 0.40) * 0.020 * 3 / (0.08 * 434.8) = 10.35 cm².
  ASSERT_GE(Z.size(), 4u);
  EXPECT_EQ(Z[0], "Schub-Bemessg.  Ved :     0.0 kN         Ted:   20.0 kNm ");
  // Interaction over the core: TRd,max = 0.75 * 17 * 2 * 0.08 * 0.10 / (3 + 1/3) = 0.0612 MNm;
  // utilisation (20 / 61.2)² = 0.107.
  double v[5] = {};
  ASSERT_EQ(std::sscanf(Z[3].c_str() + std::string("für min asw:").size(), "%lf %lf %lf %lf %lf", &v[0],
                        &v[1], &v[2], &v[3], &v[4]),
            5);
  EXPECT_NEAR(v[0], 2.78 - 0.96, 0.06);
  EXPECT_NEAR(v[1], 0.96, 0.05);
  EXPECT_NEAR(v[2], 10.35, 0.06);
  EXPECT_NEAR(v[3], 18.4, 0.05);
  EXPECT_NEAR(v[4], 0.107, 0.006);
}

// ---- Slenderness ------------------------------------------------------------------------

TEST_F(Stahlbetonwerkzeug, ModelColumnOfTheNewCode) {
  // i = 0.40 / sqrt(12) = 0.1155, lambda = 6 / 0.1155 = 51.96 > 25; nu = 1.5 / 0.16 / 17 = 0.551 >= 0.41;
  // end moments 0: no exemption. ea = 0.01 / sqrt(6) * 6 / 2 = 0.0122 m.
  StbQuerschnitt Q = Stuetze('C', 6, -1500, 0, 0, 0);
  ASSERT_EQ(Querschnitt_bemessen(&Q), 1);
  EXPECT_EQ(Q.Texte[1].rfind("KSNW            e=eo+ea+e2 = 0.0 + 1.2 +", 0), 0u) << Q.Texte[1];
  // The design moment by hand from the final areas: Nud = -(17 * 0.16 + 434.8 * As) MN,
  // K2 = (Nud - NEd) / (Nud - Nbal), 1/r = 2 K2 * 2.174e-3 / (0.9 * 0.35), e2 = 1/r * 36 / 10.
  double As = 0;
  for (double a : Q.As) As += a;
  const double fyd = 500 / 1.15, Nud = -(17 * 0.16 + fyd * As) * 1000, Nbal = -0.4 * 17 * 0.16 * 1000;
  const double K2 = std::min((Nud + 1500) / (Nud - Nbal), 1.0);
  const double e2 = 2 * K2 * fyd / 200000 / (0.9 * 0.35) * 36 / 10;
  const double ea = 0.01 / std::sqrt(6.0) * 3;
  EXPECT_NEAR(Q.M0Ed, 1500 * (e2 + ea), 1500 * 0.002);  // the 0.1 cm² tolerance of the iteration
  EXPECT_GT(Q.M0Ed, 30);                                // above the raised end moment NEd * h / 20 = 30 kNm
  EXPECT_EQ(Q.Texte[2].rfind("Bemessung für   N   : -1500.0 kN         MII=", 0), 0u) << Q.Texte[2];
  EXPECT_NEAR(Q.As[0], Q.As[1], 1e-12);

  // A run after an exempt one leaves no text of the earlier run behind.
  StbQuerschnitt R = Stuetze('B', 1.0, -500, 0, 10, 0);
  R.Texte[2] = "von vorher";
  ASSERT_EQ(Querschnitt_bemessen(&R), 1);
  EXPECT_EQ(R.Texte[1], "kein KSNW erf.  Lambda <= 20");
  EXPECT_EQ(R.Texte[2], "");
}

TEST_F(Stahlbetonwerkzeug, SmallEndMomentRaisedToTheMinimum) {
  // Braced, v = -u: exempt up to 25 * (2 + 1) = 75 > 51.96; u = 5 kNm < 1500 * 0.40 / 20 = 30 kNm.
  StbQuerschnitt Q = Stuetze('C', 6, -1500, 0, 5, -5);
  ASSERT_EQ(Querschnitt_bemessen(&Q), 1);
  EXPECT_EQ(Q.Texte[1], "kein KSNW erf.  Lambda <= 75.0 (DIN 1045-1 (30))");
  EXPECT_EQ(Q.Texte[2], "                Anschnittsbemessung für  M  =   30.0 kNm");
  EXPECT_DOUBLE_EQ(Q.MEd_Bem, 30);
}

struct Befreiung {
  const char *Name;
  char Art;
  double lambda;
  double NEd;
  int Stuetzenart;
  double Mo, Mu;
  const char *Text1;  // expected verdict, prefix
};

class Schlankheitsgrenzen : public Stahlbetonwerkzeug, public ::testing::WithParamInterface<Befreiung> {};

TEST_P(Schlankheitsgrenzen, Verdict) {
  const Befreiung &B = GetParam();
  const double i = 0.4 / std::sqrt(12.0);
  StbQuerschnitt Q = Stuetze(B.Art, B.lambda * i, B.NEd, B.Stuetzenart, B.Mo, B.Mu);
  Querschnitt_bemessen(&Q);
  EXPECT_EQ(Q.Texte[1].rfind(B.Text1, 0), 0u) << Q.Texte[1];
}

// nu = 0.2 with NEd = -0.2 * 0.16 * 17 MN = -544 kN: lambda_max = 16 / sqrt(0.2) = 35.8.
// A cantilever of sk 8 m: l = 4 m, alpha = 0.01 / 2 = 0.005, ea = 0.005 * 8 / 2 = 2.0 cm.
INSTANTIATE_TEST_SUITE_P(
    Stuetzen, Schlankheitsgrenzen,
    ::testing::Values(
        Befreiung{"AltLambda20", 'B', 20 * (1 - 1e-12), -500, 1, 10, 0, "kein KSNW erf.  Lambda <= 20"},
        Befreiung{"AltInnen45", 'B', 45 * (1 - 1e-12), -500, 0, 10, 0,
                  "kein KSNW erf.  Innenstütze, Lambda <=45"},
        Befreiung{"AltKrag45", 'B', 45, -500, 1, 10, 0, "DIN 1045/17.4.3"},
        Befreiung{"AltZug", 'B', 80, 100, 1, 10, 0, "kein KSNW erf.  keine Druckkraft"},
        Befreiung{"NeuLambda25", 'C', 25 * (1 - 1e-12), -1500, 1, 10, 0, "kein KSNW erf.  Lambda <= 25"},
        Befreiung{"NeuGegenlaeufig74", 'C', 74, -1500, 0, 10, -10,
                  "kein KSNW erf.  Lambda <= 75.0 (DIN 1045-1 (30))"},
        Befreiung{"NeuGegenlaeufig76", 'C', 76, -1500, 0, 10, -10, "KSNW  "},
        Befreiung{"NeuNu02", 'C', 35, -544, 0, 0, 0, "kein KSNW erf.  Lambda <= 35.8 (DIN 1045-1 (28))"},
        Befreiung{"NeuKragstuetze8m", 'C', 8 / (0.4 / std::sqrt(12.0)), -800, 1, 20, 0,
                  "KSNW            e=eo+ea+e2 = 2.5 + 2.0 +"},
        Befreiung{"Lambda201", 'C', 201, -100, 1, 10, 0,
                  "Fehler          Lambda > 200, dies ist unzulässig!"}),
    [](const auto &i) { return std::string(i.param.Name); });

// ---- Design picture ------------------------------------------------------------------------

class Bemessungsbild : public Stahlbetonwerkzeug {
 protected:
  void SetUp() override {
    Stahlbetonwerkzeug::SetUp();
    Zeichenvorgaben_setzen();
  }
  // Draws the tool's picture (c = 40) of the last run.
  std::vector<std::string> zeichnen(Aufzeichnungsflaeche &dc) {
    Bemessungsbild_zeichnen(dc, RQ_Satz, 3000, 700, 40);
    return dc.Texte();
  }
};

TEST_F(Bemessungsbild, ForcesOfTheBeamBalance) {
  RQ_Eingaben E = Balken();
  ASSERT_EQ(RQ_Bemessung_rechnen(E), 1);
  const double ppm = Pixel_pro_mm, tf = Text_Faktor;
  Aufzeichnungsflaeche dc;
  const auto T = zeichnen(dc);
  EXPECT_EQ(Pixel_pro_mm, ppm);
  EXPECT_EQ(Text_Faktor, tf);
  // The bottom bars once in the strain and stress columns: the empty top layer has no line.
  EXPECT_EQ(std::count(T.begin(), T.end(), "9.48 "), 1);
  // N = 0: concrete and steel force equal, 11.33 cm² * 441.8 N/mm² = 500.6 kN (the steel at about
  // 9.5 per mille on the hardening branch 434.8 .. 456.5 N/mm² up to 25 per mille).
  std::vector<double> Kraefte;
  for (const std::string &t : T) {
    double v = 0;
    if (std::sscanf(t.c_str(), "%lf", &v) == 1 && std::fabs(std::fabs(v) - 500) < 5) Kraefte.push_back(v);
  }
  ASSERT_EQ(Kraefte.size(), 2u);
  EXPECT_NEAR(std::fabs(Kraefte[0]), 500.6, 0.6);
  EXPECT_EQ(Kraefte[0], Kraefte[1]);
  // Lever arm times force gives the moment: z = 200 / 500.6 = 0.3995 m; compression zone
  // x = 0.269 * 0.45 = 0.121 m.
  bool Hebel = false, Zone = false;
  for (const std::string &t : T) {
    double v = 0;
    if (std::sscanf(t.c_str(), "%lf", &v) != 1) continue;
    if (std::fabs(v - 0.3995) < 0.006) Hebel = true;
    if (std::fabs(v - 0.269 * 0.45) < 0.006) Zone = true;
  }
  EXPECT_TRUE(Hebel);
  EXPECT_TRUE(Zone);
  EXPECT_TRUE(enthaelt(T, "Bemessung der Zugbewehrung"));
  EXPECT_TRUE(enthaelt(T, "Innere Kräfte"));
}

TEST_F(Bemessungsbild, WithoutLoadOnlyTheSection) {
  RQ_Eingaben E = Balken();
  E.M = 0, E.Teilaufgabe = 2, E.N = 0;
  RQ_Bemessung_rechnen(E);
  Aufzeichnungsflaeche dc;
  const auto T = zeichnen(dc);
  EXPECT_TRUE(enthaelt(T, "Stb.-Querschnitt"));
  EXPECT_TRUE(enthaelt(T, "C 30 / BSt 500"));
  EXPECT_TRUE(enthaelt(T, "innere Kräfte"));  // the header line of the tool
  EXPECT_FALSE(enthaelt(T, "[mm/m]"));
  EXPECT_FALSE(enthaelt(T, "[N/mm²]"));
  EXPECT_FALSE(enthaelt(T, "Innere Kräfte"));
}

TEST_F(Bemessungsbild, ClearValuesKeepTheirOwnPlace) {
  RQ_Eingaben E = Balken();
  ASSERT_EQ(RQ_Bemessung_rechnen(E), 1);
  ASSERT_NEAR(RQ_Satz.eps_c, -0.0035, 4e-6);  // printed "-3.50"
  Aufzeichnungsflaeche dc(3000, 700);
  dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  dc.Fensterursprung_setzen(0, 700);
  zeichnen(dc);
  // The strain axis is the first black vertical line; the edge strain stands 1 mm right of
  // it and 3 mm above its top, where nothing else is.
  const Aufruf *Achse = nullptr;
  for (const Aufruf *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == Farbe_Schwarz && a->Punkte[0].x == a->Punkte[1].x) {
      Achse = a;
      break;
    }
  ASSERT_NE(Achse, nullptr);
  const int x = Achse->Punkte[0].x, oben = std::max(Achse->Punkte[0].y, Achse->Punkte[1].y);
  const auto T = dc.der_Art(Aufrufart::Text);
  const auto Rand = std::find_if(T.begin(), T.end(), [](const Aufruf *t) { return t->Text == "-3.50"; });
  ASSERT_NE(Rand, T.end());
  EXPECT_NEAR((*Rand)->Punkte[0].x, x + 10, 1);
  EXPECT_NEAR((*Rand)->Punkte[0].y, oben + 30, 1);
}

TEST_F(Bemessungsbild, TensionThroughoutHasNoConcreteForce) {
  RQ_Eingaben E = Balken();
  E.N = 300, E.M = 0, E.Teilaufgabe = 2;  // symmetric design of a tie
  ASSERT_EQ(RQ_Bemessung_rechnen(E), 1);
  ASSERT_GT(RQ_Satz.eps_c, 0);
  Aufzeichnungsflaeche dc;
  const auto T = zeichnen(dc);
  // No neutral axis: no green line across the columns (w = (3000 - 200) / 5 = 560 units).
  for (const Aufruf *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == Farbe_Gruen) {
      EXPECT_LT(std::abs(a->Punkte[1].x - a->Punkte[0].x), 560);
    }
  // Inner forces: the steel tension alone (N = 300 kN), no concrete force; then the outer N.
  const auto Anfang = std::find(T.begin(), T.end(), "      [kN]"),
             Ende = std::find(T.begin(), T.end(), "Äußere Kraftgr.");
  ASSERT_LT(Anfang, Ende);
  EXPECT_EQ(std::vector<std::string>(Anfang + 1, Ende), (std::vector<std::string>{"300.0", "300.0"}));
}

// The outer moment's arc (radius in logical units) carries its head on its end, either sign.
TEST_F(Bemessungsbild, MomentArcHeadOnItsEnd) {
  for (double M : {150.0, -120.0}) {
    RQ_Eingaben E = Balken();
    E.M = M, E.N = -210, E.Teilaufgabe = 2;
    ASSERT_EQ(RQ_Bemessung_rechnen(E), 1) << M;
    Aufzeichnungsflaeche dc;
    zeichnen(dc);
    ASSERT_EQ(dc.der_Art(Aufrufart::Bogen).size(), 1u) << M;
    EXPECT_EQ(Erster_Momentenkopf_abseits(dc), "") << M;
  }
}

// Rows of the picture test: code (0 old, 1 new), task, sub-choice, section shape, N and M
// (strains in mm/m for the given strains), margin c (40 the tool, 100 the strain-plane viewer).
struct Bildfall {
  const char *Name;
  int Normwahl, Aufgabenwahl, Teilaufgabe, Form;
  double N, M;
  int c;
};

class Bemessungsbild_klar : public Bemessungsbild, public ::testing::WithParamInterface<Bildfall> {};

// Every text inside the picture's frame, none over another, no line or arrow through one.
TEST_P(Bemessungsbild_klar, ShowsItsTextsWholeAndClear) {
  const Bildfall &f = GetParam();
  RQ_Eingaben E = Balken();
  E.Normwahl = f.Normwahl, E.Aufgabenwahl = f.Aufgabenwahl, E.Teilaufgabe = f.Teilaufgabe;
  E.Querschnittscode = f.Form, E.N = f.N, E.M = f.M, E.As2 = 10.5, E.As1 = 10.5;
  if (f.Aufgabenwahl == 1) E.Lo = 6, E.h = 40, E.b = 40;
  if (f.Form == 1) E.bf = 80, E.hf = 12;
  if (f.Form == 6) E.b = 100, E.h = 20, E.As2 = 0, E.As1 = 5, E.d1 = E.d2 = 3;
  ASSERT_EQ(RQ_Bemessung_rechnen(E), 1);
  // The frame in the tool's mapping: 0.1 mm, y up, the origin at the lower left.
  const int W = f.c < 50 ? 2800 : 2600, H = f.c < 50 ? 740 : 1450;
  Aufzeichnungsflaeche dc(W, H);
  dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  dc.Fensterursprung_setzen(0, H);
  Bemessungsbild_zeichnen(dc, RQ_Satz, W, H, f.c);
  const std::string e = Erster_Bildfehler(dc, {{0, H, W, 0}});
  EXPECT_TRUE(e.empty()) << f.Name << ": " << e;
}

INSTANTIATE_TEST_SUITE_P(
    Aufgaben, Bemessungsbild_klar,
    ::testing::Values(
        Bildfall{"NeuZug", 1, 0, 0, 5, -210, 150, 40}, Bildfall{"AltZug", 0, 0, 0, 5, -210, 150, 40},
        Bildfall{"NeuZugDruck", 1, 0, 1, 5, 0, 250, 40}, Bildfall{"AltZugDruck", 0, 0, 1, 5, 0, 250, 40},
        Bildfall{"NeuSymmetrisch", 1, 0, 2, 5, -500, 100, 40},
        Bildfall{"AltSymmetrisch", 0, 0, 2, 5, -500, 100, 40},
        Bildfall{"NeuNegativ", 1, 0, 2, 5, -210, -120, 40}, Bildfall{"NeuSchief", 1, 0, 3, 5, -210, 100, 40},
        Bildfall{"NeuStuetze", 1, 1, 0, 5, -1500, 30, 40}, Bildfall{"AltStuetze", 0, 1, 0, 5, -1500, 30, 40},
        Bildfall{"NeuTragfaehigkeit", 1, 2, 0, 5, -210, 0, 40},
        Bildfall{"AltTragfaehigkeit", 0, 2, 0, 5, -210, 0, 40},
        Bildfall{"NeuDehnung", 1, 3, 0, 5, -210, 80, 40}, Bildfall{"AltDehnung", 0, 3, 0, 5, -210, 80, 40},
        Bildfall{"NeuDehnungsvorgabe", 1, 3, 1, 5, -3.5, 5, 40},
        Bildfall{"NeuPlattenbalken", 1, 0, 0, 1, 0, 300, 40}, Bildfall{"NeuPlatte", 1, 0, 0, 6, 0, 40, 40},
        Bildfall{"NeuKreis", 1, 0, 0, 4, -800, 60, 40}, Bildfall{"AltZugKeil", 0, 2, 0, 5, 400, 0, 40},
        Bildfall{"NeuZugLupe", 1, 0, 0, 5, -210, 150, 100},
        Bildfall{"AltSymmetrischLupe", 0, 0, 2, 5, -500, 100, 100},
        Bildfall{"NeuKreisLupe", 1, 0, 0, 4, -800, 60, 100}),
    [](const auto &i) { return std::string(i.param.Name); });

}  // namespace
