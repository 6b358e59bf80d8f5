// Result lists of plane frames and grillages, input to list: chosen lines of small
// structures whose values follow from beam formulas and equilibrium, in German and
// English; the print switches; the failure and spectrum lines of the eigen jobs.
//
// Section RQ 20/20 of S-235 in every input: EI = 2.1e8 kN/m² · 0.2⁴/12 m⁴ = 28000 kNm².
#include <cmath>
#include <regex>

#include "Listenlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "listen/Ergebnisliste.h"
#include "listen/Ergebnislisten.h"
#include "listen/Listen2D.h"
#include "results/Listenformat.h"

namespace {

constexpr double EI = 28000.0;

class Liste2D : public Listenlauf {
 protected:
  // Every expected line is in the list.
  static void Zeilen_pruefen(const std::vector<std::string> &L, const std::vector<std::string> &Soll) {
    for (const std::string &z : Soll) EXPECT_TRUE(enthaelt_Zeile(L, z)) << "missing line:\n[" << z << "]";
  }
  // No value is written as a negative zero.
  static void ohne_Minus_Null(const std::vector<std::string> &L) {
    const std::regex Minus_Null(R"((^|[^0-9])-0\.0+([^0-9]|$))");
    for (const std::string &z : L) EXPECT_FALSE(std::regex_search(z, Minus_Null)) << z;
  }
  // The input solved by first order, then the state of eigen job 4 (buckling, smallest
  // eigenvalue) or 5 with the eigenvalues given; the list file empty again.
  void Eigenjob(const char *Datei, int Job, std::vector<double> Werte, int gefunden = 1) {
    Eingabe(Datei);
    Rechnen();
    std::fclose(fileErg);
    fileErg = std::tmpfile();
    job_Berechnung = Job;
    bIterJob = Job == Job_Knicken;
    Knick_Verfahren = 1;
    Knick_gefunden[0] = gefunden;
    Vektor_freigeben(EigenWerte);
    EigenWerte_angelegt = static_cast<int>(Werte.size());
    EigenWerte = Vektor_anlegen(std::max(EigenWerte_angelegt, 1));
    EigenWerte[0] = static_cast<double>(Werte.size());
    for (size_t i = 0; i < Werte.size(); ++i) EigenWerte[i + 1] = Werte[i];
    nEigen = EigenWerte_angelegt;
  }
};

// Simply supported beam, L = 6 m, q = 4 kN/m, node 2 at mid-span:
// w(L/2) = 5qL⁴/(384EI) = 2.41 mm, end rotations qL³/(24EI) = 1.29 mm/m (clockwise at
// node 1), M(L/2) = qL²/8 = 18.0, V = ±qL/2 = 12.0, reactions 12.00 each, sum 24.00.
struct Sprachfall {
  int englisch;
  std::vector<std::string> Zeilen;
};

class Einfeldtraeger : public Liste2D, public ::testing::WithParamInterface<Sprachfall> {};

TEST_P(Einfeldtraeger, DeflectionsMomentsReactionsAndSums) {
  Eingabe("liste_einfeld.txt");
  englisch = GetParam().englisch;
  const std::vector<std::string> L = Rechnen();
  Zeilen_pruefen(L, GetParam().Zeilen);
  // Extremes of member 1 with the stress check of the steel rectangle 20/20 (S-235,
  // fyd = 240/1.1 = 218.2): at the support tau = 1.5 * 12 / 0.04 = 0.45 N/mm² (ratio
  // 0.45 * sqrt(3) / 218.2 = 0.004), at mid-span sigma = 18 / (0.2^3 / 6) = 13.5 N/mm²
  // (ratio 0.062).
  struct Soll {
    const char *Anfang;
    double sig_D, sig_Z, tau, Ausn;
  };
  for (const Soll &z : {Soll{" 0.000             0.0    12.0>    0.0<", 0, 0, 0.45, 0.0036},
                        Soll{" 3.000             0.0     0.0<   18.0>", -13.5, 13.5, 0, 0.0619}}) {
    const int k = Zeile_finden(L, z.Anfang);
    ASSERT_GE(k, 0) << z.Anfang;
    double sD = 0, sZ = 0, t = 0, u = 0;
    ASSERT_EQ(std::sscanf(L[k].c_str() + 39, "%lf %lf %lf %lf", &sD, &sZ, &t, &u), 4) << L[k];
    EXPECT_NEAR(sD, z.sig_D, 0.51);
    EXPECT_NEAR(sZ, z.sig_Z, 0.51);
    EXPECT_NEAR(t, z.tau, 0.51);
    EXPECT_NEAR(u, z.Ausn, 0.0051);
  }
  Zeilen_pruefen(L, {
                        "   1     G                 0.00            0.00           -1.29",
                        "   2     G                 0.00            2.41            0.00",
                        "   3     G                 0.00            0.00            1.29",
                        " 0.000  G          0.0    12.0     0.0 ",
                        " 3.000  G          0.0     0.0    18.0 ",
                        " 3.000  G          0.0   -12.0     0.0 ",
                        "              1     G               0.00           12.00            0.00",
                        "              3     G               0.00           12.00            0.00",
                        "                    G               0.00           24.00",
                    });
  ohne_Minus_Null(L);
}

const Sprachfall Deutsch = {
    0,
    {"Knotenverformungen", "Knoten   Fall             u [mm](re)     v [mm](unt)   phi[mm/m](li)",
     "Schnittgrößen und Bemessung", "Stab  1 L= 3.000, S-235, RQ1:20.0/20.0",
     "Stab  2 L= 3.000, S-235, RQ1:20.0/20.0",
     "  s     Fall        N       V       M   sig_D  sig_Z  tau  sig_V   Ausn.",
     "        LaFa .............................................................",
     "Extremwerte für 11 Aufpunkte im Stab 1  ----------------------------------",
     "Lager- plus Federkräte je Knoten   H (li)          V (ob)          M (re)",
     "            Knoten  LaFa .................................................",
     "Summen H/V für ---- LaFa  ------------------------------------------------"}};
const Sprachfall Englisch = {
    1,
    {"Node Deformation", "Node     Case             u [mm](re)     v [mm](bel)   phi[mm/m](le)",
     "Sress Results and Design", "Beam  1 L= 3.000, S-235, RQ1:20.0/20.0",
     "Beam  2 L= 3.000, S-235, RQ1:20.0/20.0",
     "  s     Case        N       V       M   sig_D  sig_Z  tau  sig_V   ratio",
     "        LC   .............................................................",
     "Extrem values for 11 model points in Beam  1  ----------------------------",
     "Support- + Springforces per Node   H (le)          V (ob)          M (re)",
     "            Node    LC   .................................................",
     "Summary H/V for --- LC   -------------------------------------------------"}};

INSTANTIATE_TEST_SUITE_P(Sprachen, Einfeldtraeger, ::testing::Values(Deutsch, Englisch));

// Two spans of 4 m; g = 10 kN/m on both, p = 10 kN/m on span 1; combination 1.35 g + 1.5 p;
// envelope G 1, P 2. Three-moment equation: g gives M_B = -qL²/8 = -20, reactions 15, 50,
// 15; p gives M_B = -qL²/16 = -10, reactions 17.5, 25, -2.5. Rotation at node 1:
// g qL³/(48EI) = 0.48, p qL³/(24EI) - |M_B|L/(6EI) = 0.71 mm/m.
TEST_F(Liste2D, TwoSpanBeamWithCasesCombinationAndEnvelope) {
  Eingabe("liste_zweifeld.txt");
  ListeDruck = {"15", "15"};  // forces of cases, combinations, max/min and extremes
  const std::vector<std::string> L = Rechnen();
  Zeilen_pruefen(L, {
                        "   1     G                 0.00            0.00           -0.48",
                        "         P                 0.00            0.00           -0.71",
                        "         LaKo .................................................",
                        "         1.35G+            0.00            0.00           -1.71",
                        // Member 1 at the middle support: cases, combination, envelope rows.
                        " 4.000  G          0.0   -25.0   -20.0 ",
                        "        P          0.0   -22.5   -10.0 ",
                        "        LaKo ...........................",
                        "        1.35G+     0.0   -67.5   -42.0 ",
                        "        MaMi ...........................",
                        // max: g alone (p lowers V and M there), min: g + p
                        std::string(15, ' ') + "    0.0   -25.0>  -20.0>",
                        std::string(15, ' ') + "    0.0   -47.5<  -30.0<",
                        // Extremes of member 1: max M with g + p on span 1 at x = 1.6:
                        // R_A = 32.5, M = 32.5·1.6 - 20·1.6²/2 = 26.4, V = 32.5 - 32 = 0.5
                        " 0.000             0.0    32.5>    0.0 ",
                        " 1.600             0.0     0.5    26.4>",
                        " 4.000             0.0   -47.5<  -30.0<",
                        // Supports of node 2 and the sums per case
                        "       Knoten   2   LaFa  ................................................",
                        "                    G               0.00           50.00            0.00",
                        "                    P               0.00           25.00            0.00",
                        "                    1.35G+          0.00          105.00            0.00",
                        "                    P               0.00           -2.50            0.00",
                        "                    G               0.00           80.00",
                        "                    P               0.00           40.00",
                        "                 .. LaKo .................................................",
                        "                    1.35G+          0.00          168.00",
                    });
  // Node max/min list of the reactions, G 1 and P 2: node 2 g = 50, max 50 + 25, min 50;
  // node 3 g = 15, max 15, min 15 - 2.5 (the moment column is zero either way).
  const int k2 = Zeile_finden(L, "           2                        0.00g          50.00g");
  ASSERT_GE(k2, 0);
  EXPECT_EQ(Zeile_finden(L, "                                    0.00           75.00>", k2 + 1), k2 + 1);
  EXPECT_EQ(Zeile_finden(L, "                                    0.00           50.00<", k2 + 2), k2 + 2);
  const int k3 = Zeile_finden(L, "           3                        0.00g          15.00g");
  ASSERT_GE(k3, 0);
  EXPECT_EQ(Zeile_finden(L, "                                    0.00           15.00>", k3 + 1), k3 + 1);
  EXPECT_EQ(Zeile_finden(L, "                                    0.00           12.50<", k3 + 2), k3 + 2);
  ohne_Minus_Null(L);
}

// Grillage beam of 6 m with P = 10 kN at mid-span: w = PL³/(48EI) = 1.61 mm, end rotations
// PL²/(16EI) = 0.80 mm/m, M = PL/4 = 15.0, V = 5.0, reactions 5.00, sum 10.00.
TEST_F(Liste2D, GrillageListsTorsionAndTheVerticalSum) {
  Eingabe("liste_rost.txt");
  const std::vector<std::string> L = Rechnen();
  Zeilen_pruefen(L, {
                        "Knoten   Fall             w [mm]         phix [mm/m]     phiy [mm/m]",
                        "   2     P                 1.61            0.00            0.00",
                        "  s     Fall        T       V       M   sig_D  sig_Z  tau  sig_V   Ausn.",
                        " 3.000  P          0.0     5.0    15.0 ",
                        "Lager- plus Federkräte je Knoten    Mx              My              V",
                        "Vektorrichtung bei + Werten:        +x              +y             +z",
                        "              1     P               0.00            0.00            5.00",
                        "              3     P               0.00            0.00            5.00",
                        "Summe V  für   ---- Lafa -------------------------------------------------",
                        "                    P                                              10.00",
                    });
  const int k = Zeile_finden(L, "   1     P ");
  ASSERT_GE(k, 0);
  double w = 0, phix = 0, phiy = 0;
  ASSERT_EQ(std::sscanf(L[k].c_str() + 10, "%lf %lf %lf", &w, &phix, &phiy), 3);
  EXPECT_NEAR(std::fabs(phiy), 10.0 * 36 / (16 * EI) * 1000, 0.005);
  ohne_Minus_Null(L);
}

// Max/min rows alone carry the position of their point.
TEST_F(Liste2D, EnvelopeRowsWithoutCaseRowsCarryThePosition) {
  Eingabe("liste_zweifeld.txt");
  ListeDruck = {"4", "0"};  // member 1: max/min rows only
  const std::vector<std::string> L = Rechnen();
  const int k = Zeile_finden(L, " 4.000         ");
  ASSERT_GT(k, 0);
  EXPECT_EQ(L[k - 1], "        MaMi .............................................................");
  EXPECT_EQ(L[k], " 4.000             0.0   -25.0>  -20.0>");
  EXPECT_EQ(L[k + 1], std::string(15, ' ') + "    0.0   -47.5<  -30.0<");
  EXPECT_EQ(Zeile_finden(L, "Extremwerte"), -1);
  EXPECT_EQ(Zeile_finden(L, "Stab  2 "), -1);
}

// Beam of 6 m on a hinge and a spring c = 6000 kN/m under q = 4 kN/m: the spring carries
// qL/2 = 12 kN and sinks 12/6000 m = 2.00 mm; rotation at the spring qL³/(24EI) - 2/6 mm/m
// = 0.95, at the hinge -1.29 - 0.33 = -1.62 mm/m; sum of reactions 24.00.
TEST_F(Liste2D, FrameOnASpringListsTheSpringWithTheSupports) {
  Eingabe("liste_feder.txt");
  const std::vector<std::string> L = Rechnen();
  Zeilen_pruefen(L, {
                        "   1     G                 0.00            0.00           -1.62",
                        "   2     G                 0.00            2.00            0.95",
                        "              1     G               0.00           12.00            0.00",
                        "              2     G               0.00           12.00            0.00",
                        "                    G               0.00           24.00",
                        " 3.000  G          0.0     0.0    18.0 ",
                    });
}

// Cantilever column of 4 m under P = 400 kN and H = 10 kN at its head, second order
// (job 2): eps = sqrt(P/EI) = 0.11952; base moment H tan(eps L)/eps = 43.35, head
// deflection H/P (tan(eps L)/eps - L) = 8.39 mm, head rotation H/P (1/cos(eps L) - 1) =
// 3.16 mm/m (clockwise), shortening PL/EA = 0.19 mm. Only the last iteration is listed.
TEST_F(Liste2D, SecondOrderColumnListsTheLastIteration) {
  Eingabe("liste_stuetze.txt");
  nIter_Vorgabe = 25;
  Opt2Text = "1";
  const std::vector<std::string> L = Rechnen(Job_ThII);
  Zeilen_pruefen(L, {
                        "   2     Th.II.            8.39            0.19           -3.16",
                        "Schnittgrößen und Bemessung nach Th.II.O. für die LaKo 1",
                        " 0.000  Th.II.  -400.0    10.0   -43.4 ",
                        "                    Th.II          10.00          400.00          -43.35",
                        "Summen H/V   für    Th.II          10.00          400.00",
                    });
  EXPECT_EQ(Zeile_finden(L, "   2     Th. I."), -1);
  EXPECT_EQ(Zeile_finden(L, "        LaFa ..."), -1);
}

TEST_F(Liste2D, SwitchesLeaveOutNodeDeformationsAndMembers) {
  Eingabe("liste_einfeld.txt");
  Protokoll_Ergebnisse = 7;   // support forces only
  ListeDruck = {"0", "256"};  // no member asks for internal forces
  const std::vector<std::string> L = Rechnen();
  EXPECT_EQ(Zeile_finden(L, "Knotenverformungen"), -1);
  EXPECT_EQ(Zeile_finden(L, "   2     G"), -1);
  EXPECT_EQ(Zeile_finden(L, "Stab "), -1);
  EXPECT_EQ(Zeile_finden(L, "Hinweis: Die Bemessungsspalten"), -1);
  EXPECT_GE(Zeile_finden(L, "Lager- plus Federkräte je Knoten"), 0);
}

// Only member 2 asks for rows; a truss member would list its first point only.
TEST_F(Liste2D, MemberWordsChooseTheRowsOfEachMember) {
  Eingabe("liste_einfeld.txt");
  ListeDruck = {"8", "1"};  // member 1 extremes only, member 2 load-case rows only
  const std::vector<std::string> L = Rechnen();
  const int a = Zeile_finden(L, "Stab  1 ");
  const int b = Zeile_finden(L, "Stab  2 ");
  ASSERT_GE(a, 0);
  ASSERT_GT(b, a);
  EXPECT_EQ(L[a + 2], "Extremwerte für 11 Aufpunkte im Stab 1  ----------------------------------");
  EXPECT_EQ(Zeile_finden(L, "Extremwerte für 11 Aufpunkte im Stab 2"), -1);
  EXPECT_GE(Zeile_finden(L, " 1.500  G          0.0    -6.0    13.5 ", b), 0);
}

TEST_F(Liste2D, MaximumDisplacementIsKeptOncePerRunInMetres) {
  Eingabe("liste_einfeld.txt");
  Rechnen();
  const double w = 5 * 4.0 * std::pow(6.0, 4) / (384 * EI);
  EXPECT_NEAR(maxVerformung, w, 1e-6);
  ASSERT_EQ(Ergebnisliste_drucken(), 1);
  ASSERT_EQ(Ergebnisliste_drucken(), 1);
  EXPECT_NEAR(maxVerformung, w, 1e-6);
}

// The picture maxima belong to one run: a second run with a quarter of the load
// has a quarter of the maxima (beam formulas of the simply supported beam).
TEST_F(Liste2D, PictureMaximaStartAfreshWithEveryRun) {
  Eingabe("liste_einfeld.txt");
  for (const double q : {4.0, 1.0}) {
    ListeLAFA = {"LAFA  g", "GV  " + std::to_string(q) + "  1..2"};
    ASSERT_EQ(Modell_aufbauen(), 0);
    Rechnen();
    const double L = 6.0;
    EXPECT_NEAR(maxWert3, q * L * L / 8, 1e-6) << q;
    EXPECT_NEAR(maxWert2, q * L / 2, 1e-6) << q;
    // within 1e-4: the list's beam also deforms in shear
    EXPECT_NEAR(maxWLi, 5 * q * std::pow(L, 4) / (384 * EI), 1e-4 * maxWLi) << q;
    EXPECT_NEAR(maxWert6, q * std::pow(L, 3) / (24 * EI), 1e-4 * maxWert6) << q;
    EXPECT_NEAR(maxWert1, 0.0, 1e-9) << q;
  }
}

TEST_F(Liste2D, MemberListWithoutMembersOrResultsWritesNothing) {
  FILE *f = std::tmpfile();
  Ergebnisse_vorhanden = 2;
  nStab = 0;
  Stabliste2D_drucken(f, 0);
  Stabliste2D_drucken(f, 1);
  EXPECT_EQ(std::ftell(f), 0);
  std::fclose(f);
}

// Buckling lengths of the two-span beam with normal forces of column 2 set by hand:
// eta_ki = 2; member 1 compressed by 100 kN and held against rotation at node 2 by member 2:
// |N_ki| = 200, eps = 4·sqrt(100/28000) = 0.239, sk = pi·sqrt(28000/200) = 37.172;
// member 2 in tension; both rows as the table writes them.
TEST_F(Liste2D, BucklingLengthsOfCompressedAndTensionMembers) {
  Eigenjob("liste_zweifeld.txt", Job_Knicken, {2.0});
  ErgNLi[1][2] = ErgNRe[1][2] = -100;
  ErgNLi[2][2] = ErgNRe[2][2] = 50;
  Ergebnisliste_2D_drucken(fileErg);
  const std::vector<std::string> L = Liste_lesen();
  Zeilen_pruefen(L, {
                        "Lastfaktor für die kleinste Verzweigungslast des Systems = eta_ki = 2.000     ",
                        "Stab    Nr.       N         |N_ki|   eps(N,L)    L        sk",
                        "          1     -100.0       200.0     0.239   4.000    37.172 ",
                        "          2       50.0       100.0     0.169   4.000   Zugstab",
                        "    2->  Geht N gegen 0, so geht sk gegen Unendlich!",
                    });
  EXPECT_NEAR(Knicklaenge[1], M_PI * std::sqrt(EI / 200), 1e-9);
  EXPECT_EQ(Knicklaenge[2], 0.0);
}

// An eigenform of unit deflection at node 2 is listed as it is, for the frame and the
// grillage alike (no factor 1000 on eigenforms), under the headings of the type's columns:
// u, v, phi of the frame; w, phix, phiy of the grillage.
struct Eigenformfall {
  const char *Datei, *Kopf, *Zeile;
};
class Eigenform_Zeile : public Liste2D, public ::testing::WithParamInterface<Eigenformfall> {};

TEST_P(Eigenform_Zeile, EigenformsAreListedUnscaled) {
  Eigenjob(GetParam().Datei, Job_Knicken, {3.0});
  for (int i = 1; i <= nFrGr; ++i) LastVektoren[1][i] = 0;
  LastVektoren[1][KnotFrGr[2] + 1] = 1.0;
  Ergebnisliste_2D_drucken(fileErg);
  const std::vector<std::string> L = Liste_lesen();
  Zeilen_pruefen(L, {GetParam().Kopf, GetParam().Zeile});
}

INSTANTIATE_TEST_SUITE_P(
    Typen, Eigenform_Zeile,
    ::testing::Values(Eigenformfall{"liste_einfeld.txt",
                                    "Knoten   Eigenform         u (re)          v (unt)        phi (li)",
                                    "   2     1. EF             0.00            1.00            0.00"},
                      Eigenformfall{"liste_rost.txt",
                                    "Knoten   Eigenform         w               phix           phiy",
                                    "   2     1. EF             1.00            0.00            0.00"}));

TEST_F(Liste2D, FailedBucklingSolutionSaysSo) {
  Eigenjob("liste_einfeld.txt", Job_Knicken, {}, 0);
  Ergebnisliste_2D_drucken(fileErg);
  const std::vector<std::string> L = Liste_lesen();
  ASSERT_FALSE(L.empty());
  EXPECT_EQ(L.back(), "Eigenwertberechnung fehlgeschlagen!");
  EXPECT_EQ(Zeile_finden(L, "Knotenverformungen"), -1);
}

TEST_F(Liste2D, LoadStepBucklingMethodsWriteOnlyTheHeader) {
  Eigenjob("liste_einfeld.txt", Job_Knicken, {1.5});
  Knick_Verfahren = 2;
  Ergebnisliste_2D_drucken(fileErg);
  const std::vector<std::string> L = Liste_lesen();
  ASSERT_FALSE(L.empty());
  EXPECT_EQ(L.back(), "");
  EXPECT_EQ(L[L.size() - 2], std::string(74, '~'));
}

// Two eigenfrequencies found, five spectral values given: the spectrum lines stop at the
// eigenforms that exist.
TEST_F(Liste2D, FrequenciesAndSpectrumLinesOfTheEigenformsFound) {
  Eigenjob("liste_einfeld.txt", Job_Eigenfrequenzen, {2.0, 5.0});
  Spektrum_Ersatzlasten = 1;
  SpektrumWerte[0] = 5;
  for (int i = 1; i <= 5; ++i) SpektrumWerte[i] = 0.1 * i;
  Ergebnisliste_2D_drucken(fileErg);
  const std::vector<std::string> L = Liste_lesen();
  Zeilen_pruefen(L, {
                        "Kleinste Eigenfrequenz des Systems: f1 = 2.000 [Hz]  (T =  0.50 Sekunden)",
                        "Höhere Eigenfrequenzen:             f2 = 5.000  ..",
                        "EF 1:  T(1)= 0.500   Sa(1)= 0.100",
                        "EF 2:  T(2)= 0.200   Sa(2)= 0.200",
                        "Knoten   Eigenform         H (re)          V (unt)        M (li)",
                    });
  EXPECT_EQ(Zeile_finden(L, "EF 3:"), -1);
  EXPECT_EQ(Spektrum_Ersatzlasten, 1);
}

// A grillage's equivalent loads stand in its deformation columns: force along w, moments
// about x and y.
TEST_F(Liste2D, GrillageSpectrumLoadsHeadedByItsColumns) {
  Eigenjob("liste_rost.txt", Job_Eigenfrequenzen, {2.0});
  Spektrum_Ersatzlasten = 1;
  SpektrumWerte[0] = 1;
  SpektrumWerte[1] = 0.1;
  Ergebnisliste_2D_drucken(fileErg);
  const std::vector<std::string> L = Liste_lesen();
  Zeilen_pruefen(L, {"Erregung in Richtung w (vertikal)",
                     "Knoten   Eigenform         P (w)           M (phix)       M (phiy)"});
}

TEST_F(Liste2D, FailedEigenfrequencySolutionEndsTheList) {
  Eigenjob("liste_einfeld.txt", Job_Eigenfrequenzen, {}, 0);
  Ergebnisliste_2D_drucken(fileErg);
  const std::vector<std::string> L = Liste_lesen();
  ASSERT_FALSE(L.empty());
  EXPECT_EQ(L.back(), "Eigenwertberechnung fehlgeschlagen!");
}

TEST(Listenwert, NegativeZerosPrintAsZero) {
  struct Fall {
    double v;
    int Stellen;
    const char *Soll;
  };
  for (const Fall &f :
       {Fall{-0.004, 2, "0.00"}, Fall{-0.0, 2, "0.00"}, Fall{-0.006, 2, "-0.01"}, Fall{-0.04, 1, "0.0"},
        Fall{-0.06, 1, "-0.1"}, Fall{3.0, 2, "3.00"}, Fall{-12.5, 1, "-12.5"}}) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.*f", f.Stellen, Listenwert(f.v, f.Stellen));
    EXPECT_STREQ(Text, f.Soll) << f.v;
  }
}

TEST(Listenwert, LabelsAreSixCharactersWide) {
  EXPECT_EQ(Feld6("g"), "g     ");
  EXPECT_EQ(Feld6("Schnee1"), "Schnee");
  EXPECT_EQ(Feld6("Übung1"), "Übung1");
  EXPECT_EQ(Feld6("10. EF "), "10. EF");
}

}  // namespace
