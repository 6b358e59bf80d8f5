// Result lists of spatial trusses and frames, input to list: chosen lines of small
// structures whose values follow from hand calculation and equilibrium.
//
// Frame section Q1: A = 0.01 m², Iy = Iz = 1e-4 m⁴, It = 2e-4 m⁴ of S-235: EI = 2.1e4 kNm²,
// GIt = 8.1e7 · 2e-4 = 1.62e4 kNm².
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Listenlauf.h"
#include "analysis/Laststufen_ThIII.h"
#include "analysis/Rahmen3D.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Ergebnislisten.h"
#include "listen/Listen3D.h"
#include "model/Auswahl.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Zerleger.h"
#include "results/Aufpunkte.h"
#include "results/Protokollwahl.h"

namespace {

class Liste3D : public Listenlauf {
 protected:
  // A second input of one test starts from an empty model, as a newly opened file does.
  static void Neu() {
    Zuruecksetzen();
    Eingabe_zuruecksetzen();
    Formelsprache_zuruecksetzen();
    Zerleger_zuruecksetzen();
    Auswahl_zuruecksetzen();
  }
  // The numbers of a line after its first n characters.
  static std::vector<double> Zahlen(const std::string &Zeile, size_t ab) {
    std::istringstream s(Zeile.substr(std::min(ab, Zeile.size())));
    std::vector<double> v;
    for (double x; s >> x;) v.push_back(x);
    return v;
  }
  static std::string Zeile(const char *Format, ...) __attribute__((format(printf, 1, 2))) {
    char t[256];
    va_list a;
    va_start(a, Format);
    std::vsnprintf(t, sizeof t, Format, a);
    va_end(a);
    return t;
  }
};

// Popov's three-bar truss: bars of equal EA from three supports on a line to the loaded
// node, the middle one perpendicular to that line, the outer ones at 30° to it, load P =
// 100 kN along the middle bar: N_middle = P / (2 cos³α + 1), N_outer = N_middle cos²α.
TEST_F(Liste3D, ThreeBarTrussNormalForces) {
  Eingabe("liste3d_popov.txt");
  const auto L = Rechnen();
  const double c = std::cos(M_PI / 6), Nm = 100 / (2 * c * c * c + 1), Na = Nm * c * c;
  const int k = Zeile_finden(L, "Normalkräfte:");
  ASSERT_GE(k, 0);
  EXPECT_EQ(L[k], "Normalkräfte:      LaFa");
  EXPECT_EQ(L[k + 1], "Stab  Nr   L         P     ");
  EXPECT_EQ(L[k + 3], Zeile("    -  1%7.3lf%8.1lf", 2 * std::sqrt(3.0), Na));
  EXPECT_EQ(L[k + 4], Zeile("    -  2%7.3lf%8.1lf", 3.0, Nm));
  EXPECT_EQ(L[k + 5], Zeile("    -  3%7.3lf%8.1lf", 2 * std::sqrt(3.0), Na));
  // The node table before it, the support forces after it.
  EXPECT_LT(Zeile_finden(L, "Knotenverformungen"), k);
  EXPECT_GT(Zeile_finden(L, "Lager- plus Federkräte", k), k);
}

TEST_F(Liste3D, EighthCaseOfTheTrussTableContinuesIndented) {
  Eingabe("liste3d_popov8.txt");
  const auto L = Rechnen();
  const int k = Zeile_finden(L, "Normalkräfte:");
  ASSERT_GE(k, 0);
  std::string Kopf = "Normalkräfte:  ";
  for (int i = 0; i < 7; ++i) Kopf += "    LaFa";
  EXPECT_EQ(L[k], Kopf);
  EXPECT_EQ(L[k + 1], "                   LaFa");
  EXPECT_EQ(L[k + 2].substr(0, 19), "Stab  Nr   L       ");
  EXPECT_EQ(L[k + 3], "                 F8    ");
  // Member 2 carries the middle-bar share of 10 .. 80 kN; the eighth on the next row.
  const double c = std::cos(M_PI / 6), a = 1 / (2 * c * c * c + 1);
  const auto Werte = Zahlen(L[k + 7], 8);
  ASSERT_EQ(Werte.size(), 8u);
  for (int i = 1; i <= 7; ++i) EXPECT_NEAR(Werte[i], 10 * i * a, 0.05);
  EXPECT_EQ(L[k + 8], Zeile("               %8.1lf", 80 * a));
}

TEST_F(Liste3D, TrussInAnInfluenceLineRunWritesTheRulerOnly) {
  Eingabe("liste3d_popov.txt");
  Rechnen();
  std::fclose(fileErg);
  fileErg = std::tmpfile();
  job_Berechnung = Job_Einflusslinien;
  Ergebnisliste_Fachwerk3D_drucken(fileErg);
  EXPECT_EQ(Liste_lesen(), (std::vector<std::string>{std::string(74, '~'), ""}));
}

// Cantilever along x, L = 3 m, tip load 10 kN down and torque 5 kNm:
// w = -PL³/(3EI) = -4.29 mm, φy = PL²/(2EI) = 2.14 mm/m, φx = TL/GIt = 0.93 mm/m;
// at the support Vz = 10, Mt = 5, My = 30 (magnitudes), N = Vy = Mz = 0.
TEST_F(Liste3D, CantileverNodeTableAndMemberList) {
  Eingabe("liste3d_kragarm.txt");
  const auto L = Rechnen();
  const double EI = 2.1e4, GIt = 1.62e4;
  EXPECT_TRUE(
      enthaelt_Zeile(L, Zeile("   2   P      %8.2lf %8.2lf %8.2lf   %8.2lf %8.2lf %8.2lf", 0.0, 0.0,
                              -10 * 27 / (3 * EI) * 1000, 5 * 3 / GIt * 1000, 10 * 9 / (2 * EI) * 1000, 0.0)))
      << ::testing::PrintToString(L);
  const int k = Zeile_finden(L, "   0.000 P ");
  ASSERT_GE(k, 0);
  const auto v = Zahlen(L[k], 11);
  const double Soll[6] = {0, 0, 10, 5, 30, 0};
  ASSERT_EQ(v.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(std::fabs(v[i]), Soll[i], 0.005) << i;
  // The member head and the column heading of the six forces.
  EXPECT_TRUE(enthaelt_Zeile(L, "Stab - 1: L= 3.000,  11 Aufpunkte,  S-235 /  Q1       "));
  EXPECT_TRUE(enthaelt_Zeile(L, "    s    Fall         N        Vy      .Vz.      Mt      .My.      Mz  "));
}

TEST_F(Liste3D, EnglishHeadings) {
  englisch = 1;
  Eingabe("liste3d_kragarm.txt");
  const auto L = Rechnen();
  EXPECT_GE(Zeile_finden(L, "Node Deformation  (T=Translation, R=Rotation)"), 0);
  EXPECT_GE(Zeile_finden(L, "Beam - 1: L= 3.000,  11 model points,"), 0);
  EXPECT_GE(Zeile_finden(L, "Support- plus Springforces per Node"), 0);
  EXPECT_GE(Zeile_finden(L, "Sum    LC   ----"), 0);
  englisch = 0;
}

// Steel cantilever of a 20 x 40 cm rectangle, 10 kN at the 3 m tip: at the support
// sigma = 6 M / (b h²) = 5.6 N/mm² on both faces and tau = 1.5 V / (b h) = 0.19 N/mm².
TEST_F(Liste3D, StressChecksOfTheMemberList) {
  Eingabe("liste3d_kragarm_rq.txt");
  auto L = Rechnen();
  const double sigma = 6 * 30 / (0.2 * 0.16) / 1000, tau = 1.5 * 10 / 0.08 / 1000;
  const int k = Zeile_finden(L, "                          Bem.Grössen:");
  ASSERT_GE(k, 0) << ::testing::PrintToString(L);
  const auto v = Zahlen(L[k + 2], 0);
  ASSERT_GE(v.size(), 3u);
  EXPECT_NEAR(v[0], -sigma, 0.05);
  EXPECT_NEAR(v[1], sigma, 0.05);
  EXPECT_NEAR(v[2], tau, 0.05);
  // With the single-row check of the load cases every row gets its check line, and the
  // summary still holds the largest stresses of them all.
  auto Pruefkoepfe = [](const std::vector<std::string> &Z) {
    int n = 0;
    for (const std::string &z : Z) n += z.find("sig_D    sig_Z") != std::string::npos;
    return n;
  };
  EXPECT_EQ(Pruefkoepfe(L), 1);
  Neu();
  Eingabe("liste3d_kragarm_rq.txt");
  ListeDruck = {"155"};  // 139 and bit 5
  L = Rechnen();
  EXPECT_EQ(Pruefkoepfe(L), 11 + 1);
  const int k2 = Zeile_finden(L, "                          Bem.Grössen:");
  ASSERT_GE(k2, 0);
  EXPECT_NEAR(Zahlen(L[k2 + 2], 0)[1], sigma, 0.05);
  ListeDruck.clear();
}

// Pinned column of 4 m in four members, Iy = 2 Iz, 100 kN on top: the system buckles about
// z at N_ki = π² EIz / L², so sk_z = L and sk_y = L √2 for every member.
TEST_F(Liste3D, BucklingLengthsAboutBothAxes) {
  Eingabe("liste3d_knick.txt");
  const auto L = Rechnen(Job_Knicken);
  const double EIz = 2.1e4, Nki = M_PI * M_PI * EIz / 16;
  const int k = Zeile_finden(L, "Faktor für die kleinste Verzweigungslast des Systems = eta_ki = ");
  ASSERT_GE(k, 0) << ::testing::PrintToString(L);
  EXPECT_NEAR(Zahlen(L[k], 64)[0], Nki / 100, 0.01);
  EXPECT_EQ(L[k + 3], "Stab    Nr.        N    |N_ki|   eps_y  eps_z    L     sk_y   sk_z");
  for (int m = 1; m <= 4; ++m) {
    const auto v = Zahlen(L[k + 4 + m], 11);
    ASSERT_EQ(v.size(), 7u) << L[k + 4 + m];
    EXPECT_NEAR(v[0], -100, 0.05);
    EXPECT_NEAR(v[1], Nki, 0.5);
    EXPECT_NEAR(v[5], 4 * std::sqrt(2.0), 0.002);
    EXPECT_NEAR(v[6], 4, 0.002);
  }
  EXPECT_EQ(L[k + 9], "");  // no further rows
}

TEST_F(Liste3D, EigenfrequencyHead) {
  Eingabe("liste3d_kragarm.txt");
  Rechnen();
  for (const auto &Werte : {std::vector<double>{2.5}, std::vector<double>{2.5, 7.25}}) {
    std::fclose(fileErg);
    fileErg = std::tmpfile();
    job_Berechnung = Job_Eigenfrequenzen;
    bIterJob = 0;
    Knick_gefunden[0] = 1;
    Vektor_freigeben(EigenWerte);
    EigenWerte_angelegt = static_cast<int>(Werte.size());
    EigenWerte = Vektor_anlegen(EigenWerte_angelegt);
    EigenWerte[0] = static_cast<double>(Werte.size());
    for (size_t i = 0; i < Werte.size(); ++i) EigenWerte[i + 1] = Werte[i];
    nEigen = EigenWerte_angelegt;
    Ergebnisliste_Stabwerk3D_drucken(fileErg);
    const auto L = Liste_lesen();
    const int k = Zeile_finden(L, "Kleinste Eigenfrequenz");
    ASSERT_GE(k, 0);
    EXPECT_EQ(L[k], "Kleinste Eigenfrequenz des Systems: f = 2.50 [Hz]  (T =  0.40 Sekunden)");
    if (Werte.size() == 1) {
      EXPECT_EQ(L[k + 1], std::string(74, '-'));
    } else {
      EXPECT_EQ(L[k + 1], "Höhere Eigenfrequenzen:");
      EXPECT_EQ(L[k + 2], "                                        7.25  ..");
    }
    // The eigenform table follows and the list ends with it.
    EXPECT_GE(Zeile_finden(L, "Knoten Eigenform  xT       yT       zT         xR       yR       zR  ", k), 0);
    EXPECT_EQ(Zeile_finden(L, "Schnittgr"), -1);
  }
}

// Third-order section: the new coordinates, u = x - x0, and the strains of the members.
TEST_F(Liste3D, ThirdOrderGeometryRows) {
  Eingabe("liste3d_kragarm.txt");
  Rechnen();
  std::fclose(fileErg);
  fileErg = std::tmpfile();
  nIter = 2;
  for (int i = 1; i <= 2; ++i) x0Knot[i] = xKnot[i], y0Knot[i] = yKnot[i], z0Knot[i] = zKnot[i];
  xKnot[2] = 3.003, zKnot[2] = -0.01;  // the deformed tip
  KonvergenzText = "Konvergenzkontrolle: max_del=1.00E-03 am Kn. 2,  sum_del=1.00E-03\n";
  ThIII_Geometrie3D_drucken(fileErg);
  const auto L = Liste_lesen();
  EXPECT_TRUE(enthaelt_Zeile(L, "   2     3.003     0.000    -0.010       0.003     0.000    -0.010"))
      << ::testing::PrintToString(L);
  const double Lneu = std::sqrt(3.003 * 3.003 + 0.01 * 0.01);
  EXPECT_TRUE(enthaelt_Zeile(
      L, Zeile("   1     3.000 %9.3lf %9.3lf  %9.3lf", Lneu, Lneu - 3, 1000 * (Lneu - 3) / 3)));
  // The convergence note of the run stands under the heading.
  const int k = Zeile_finden(L, "Knotenverformungen u. neue Koordinaten für die letzte (2.te) Iteration");
  ASSERT_GE(k, 0);
  EXPECT_EQ(L[k + 1], "Konvergenzkontrolle: max_del=1.00E-03 am Kn. 2,  sum_del=1.00E-03");
  EXPECT_EQ(L[k + 2], "        Koordinaten neu (alt s.o.)      Verformungen (Koord. neu-alt)");
  xKnot[2] = 3, zKnot[2] = 0;
  KonvergenzText.clear();
}

// Space frame, two cases, a combination and a combination of it: the force sums equal
// minus the loads; the moment sums about the origin plus the moments of the loads vanish.
TEST_F(Liste3D, SupportSumsBalanceTheLoadsOfCasesAndCombinations) {
  Eingabe("liste3d_raum.txt");
  const auto L = Rechnen();
  // Loads and their moments about the origin per case, by hand from the input.
  struct Last {
    double x, y, z, F[3], M[3];
  };
  const std::vector<Last> F = {{0, 0, 4, {0, 0, -20}, {}}, {6, 0, 4, {0, 0, -20}, {}},
                               {6, 5, 4, {0, 0, -20}, {}}, {0, 0, 4, {10, 0, 0}, {}},
                               {6, 5, 4, {0, -5, 0}, {}},  {6, 0, 4, {}, {0, 0, 3}}};
  const std::vector<Last> H = {{6, 0, 4, {0, 8, 0}, {}}, {6, 5, 4, {}, {2, 0, 0}}};
  auto Summe = [](const std::vector<Last> &Lasten, double S[6]) {
    for (int i = 0; i < 6; ++i) S[i] = 0;
    for (const Last &l : Lasten) {
      for (int i = 0; i < 3; ++i) S[i] += l.F[i], S[3 + i] += l.M[i];
      S[3] += l.y * l.F[2] - l.z * l.F[1];
      S[4] += l.z * l.F[0] - l.x * l.F[2];
      S[5] += l.x * l.F[1] - l.y * l.F[0];
    }
  };
  double sF[6], sH[6], sFH[6], sK2[6];
  Summe(F, sF), Summe(H, sH);
  for (int i = 0; i < 6; ++i) sFH[i] = sF[i] + sH[i], sK2[i] = 2 * sFH[i] + 0.5 * sF[i];
  const int k = Zeile_finden(L, "Summen LaFa ---");
  ASSERT_GE(k, 0);
  EXPECT_EQ(L[k + 3], "Summen LaKo " + std::string(64, '.'));
  const std::pair<int, double *> Zeilen[] = {{k + 1, sF}, {k + 2, sH}, {k + 4, sFH}, {k + 5, sK2}};
  for (const auto &[z, S] : Zeilen) {
    const auto v = Zahlen(L[z], 14);
    ASSERT_EQ(v.size(), 6u) << L[z];
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[i] + S[i], 0, 0.006) << L[z] << " value " << i;
  }
  // Node 6 stands on a sliding support with a vertical spring: one row per column, holding
  // the support's horizontal forces and the spring's vertical one.
  const int n6 = Zeile_finden(L, "  6    F ");
  ASSERT_GE(n6, 0);
  EXPECT_EQ(L[n6 + 1].substr(0, 13), "       H     ");
  EXPECT_EQ(L[n6 + 2], "       LaKo " + std::string(62, '.'));
  EXPECT_NE(Zahlen(L[n6], 14)[2], 0.0);
  EXPECT_EQ(L[n6 + 5].substr(0, 11), "Summen LaFa");
  // Combination sums in the list are those of the hand rule from its cases.
  double Mx, My, Mz;
  Reaktionssummen_berechnen(4, Mx, My, Mz);
  EXPECT_NEAR(Mx, -sK2[3], 1e-9);
  EXPECT_NEAR(My, -sK2[4], 1e-9);
  EXPECT_NEAR(Mz, -sK2[5], 1e-9);
}

// Node 3 hangs on a translational coupling (1000, 2000, 4000 kN/m, axes x, -y, -z) to the
// fixed node 2: the spring forces in the coupling axes are the load in those axes.
TEST_F(Liste3D, CouplingForcesInTheCouplingAxes) {
  Eingabe("liste3d_koppel.txt");
  const auto L = Rechnen();
  const int k = Zeile_finden(L, "Kraftgrößen in den Koppelfedern");
  ASSERT_GE(k, 0);
  EXPECT_TRUE(enthaelt_Zeile(L, "  2:3     1    10.0   -20.0    30.0     F")) << ::testing::PrintToString(L);
  // F_k = C_k (u_J,k - u_I,k) with the displacements of node 3 turned into the axes.
  double F1, F2, F3;
  Koppelendkraefte3D_berechnen(1, 1, F1, F2, F3);
  const double u[3] = {LastVektoren[1][KnotFrGr[3]], LastVektoren[1][KnotFrGr[3] + 1],
                       LastVektoren[1][KnotFrGr[3] + 2]};
  EXPECT_NEAR(F1, 1000 * u[0], 1e-9);
  EXPECT_NEAR(F2, 2000 * -u[1], 1e-9);
  EXPECT_NEAR(F3, 4000 * -u[2], 1e-9);
  EXPECT_NEAR(F1, 10, 1e-6);
  EXPECT_NEAR(F2, -20, 1e-6);
  EXPECT_NEAR(F3, 30, 1e-6);
}

// Second order: the iteration history of the chosen member by the iteration choice.
TEST_F(Liste3D, IterationHistoryRowsByTheIterationChoice) {
  struct Fall {
    int Ausgabe, Iterationen;
    int It_Zeilen;  // "It." rows per point
  };
  for (const Fall &c : {Fall{0, 3, -1}, Fall{1, 3, 0}, Fall{2, 3, 1}, Fall{2, 2, 0}}) {
    SCOPED_TRACE(c.Ausgabe * 10 + c.Iterationen);
    Neu();
    Eingabe("liste3d_kragarm.txt");
    nIter_Vorgabe = c.Iterationen;
    Opt2Text = "1:1";
    iAusgabeTHII = c.Ausgabe;
    const auto L = Rechnen(Job_ThII);
    const int k = Zeile_finden(L, "Schnittgr. nach Th.II.-Ordnung für Stab ");
    if (c.It_Zeilen < 0) {
      EXPECT_EQ(k, -1);
      continue;
    }
    ASSERT_GE(k, 0);
    int It = 0, ThI = 0, ThII = 0;
    for (int i = k; i < static_cast<int>(L.size()) && L[i].rfind("-----", 0) != 0; ++i) {
      It += L[i].rfind("        It.", 0) == 0;
      ThI += L[i].find("  Th.I  ") != std::string::npos;
      ThII += L[i].rfind("        Th.II", 0) == 0;
    }
    EXPECT_EQ(ThI, 11);
    EXPECT_EQ(ThII, 11);
    EXPECT_EQ(It, 11 * c.It_Zeilen);
  }
}

}  // namespace
