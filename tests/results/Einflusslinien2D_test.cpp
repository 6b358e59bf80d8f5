// Influence lines, member deformations, coupling forces and the second- and third-order
// lists of plane frames, input to list, against beam formulas, Müller-Breslau and
// Maxwell's reciprocity and the equilibrium of coupled cantilevers.
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Listenlauf.h"
#include "listen/Ergebnislisten.h"
#include "listen/Listen2D.h"
#include "model/Knotentabelle.h"

namespace {

// Section RQ s/s of S-235: E = 2.1e8 kN/m².
double EI_von(double s) { return 2.1e8 * s * s * s * s / 12; }

class Einflusslinie : public Listenlauf {
 protected:
  void TearDown() override {
    std::error_code f;
    if (!Pfad.empty()) std::filesystem::remove(Pfad, f);
    Listenlauf::TearDown();
  }
  // Writes the blocks as an input file and reads it; the PARA line names the job.
  void Eingabe_Text(const std::string &Bloecke, const std::string &Para) {
    static int Nummer = 0;
    Pfad = std::filesystem::temp_directory_path() /
           ("tramino_eli_" + std::to_string(::getpid()) + "_" + std::to_string(++Nummer) + ".txt");
    std::ofstream d(Pfad);
    d << "ORVO\nTest\n  \n" << Bloecke << "PARA\n" << Para << "ENDE\n";
    d.close();
    Eingabedatei_Name = Pfad.string();
    ASSERT_EQ(Eingabedatei_lesen(), 1) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
  }
  // Rows (x, eta H, eta V, eta M) of member m in the influence-line list.
  static std::vector<std::array<double, 4>> Ordinaten(const std::vector<std::string> &L, int m) {
    std::vector<std::array<double, 4>> z;
    char Kopf[32];
    std::snprintf(Kopf, sizeof Kopf, "Stab        -%2i:", m);
    int i = Zeile_finden(L, Kopf);
    if (i < 0) return z;
    i = Zeile_finden(L, "............................========", i);
    for (++i; i < static_cast<int>(L.size()) && L[i][0] != '-'; ++i) {
      std::array<double, 4> r{};
      if (std::sscanf(L[i].c_str(), "%lf %lf %lf %lf", &r[0], &r[1], &r[2], &r[3]) == 4) z.push_back(r);
    }
    return z;
  }
  std::filesystem::path Pfad;
};

const char *Einfeld4 =
    "KNOT\n1  0.  0.\n2  4.  0.\n  \nSTAB\n1  1 2\n  \nAUFL\nHV  1\nV   2\n  \nSTAM\nS-235\n  \n"
    "QULI\n[cm]\nRQ1  RQ  5 5\nSTAQ\nRQ1\n  \nLAFA  g\nGV  1.0  1\n";
const char *Zweifeld4 =
    "KNOT\n1  0.  0.\n2  4.  0.\n3  8.  0.\n  \nSTAB\n1  1 2\n2  2 3\n  \nAUFL\nHV  1\nV   2 3\n  \n"
    "STAM\nS-235\n  \nQULI\n[cm]\nRQ1  RQ  5 5\nSTAQ\nRQ1\n  \nLAFA  g\nGV  1.0  1..2\n";

struct Eli_Fall {
  const char *Name;
  const char *Bloecke;
  const char *eli;  // member or node, quantity, s/L
  int Stab;         // member whose ordinates are checked (the load runs over span 1)
  double (*eta)(double x);
  bool tausendfach;
};

const Eli_Fall Eli_Faelle[] = {
    // Müller-Breslau: a unit kink at 1 m of the 4 m span.
    {"MomentAtQuarter", Einfeld4, "1 2 0.25", 1, [](double x) { return x <= 1 ? 3 * x / 4 : (4 - x) / 4; },
     false},
    // A unit displacement of support A.
    {"ReactionA", Einfeld4, "1 7 0", 1, [](double x) { return 1 - x / 4; }, false},
    // Maxwell: the deflection line of a unit load at mid-span, listed 1000-fold.
    {"MidspanDeflection", Einfeld4, "1 4 0.5", 1,
     [](double x) {
       const double L = 4, a = x <= L / 2 ? x : L - x;
       return 1000 * a * (3 * L * L - 4 * a * a) / (48 * EI_von(0.05));
     },
     true},
    // Two equal spans, load in span 1 at xi = x/L: middle reaction xi(3 - xi²)/2.
    {"TwoSpanMiddleReaction", Zweifeld4, "2 7 0", 1,
     [](double x) {
       const double k = x / 4;
       return k * (3 - k * k) / 2;
     },
     false},
    // Support moment -(L/4)·xi(1 - xi²), taken at the start of span 2.
    {"TwoSpanSupportMoment", Zweifeld4, "2 2 0", 1,
     [](double x) {
       const double k = x / 4;
       return -(4.0 / 4) * k * (1 - k * k);
     },
     false},
};

class Eli_Ordinaten : public Einflusslinie, public ::testing::WithParamInterface<Eli_Fall> {};

TEST_P(Eli_Ordinaten, FollowTheHandValuesAlongTheSpan) {
  const Eli_Fall &F = GetParam();
  Eingabe_Text(F.Bloecke, std::string("    job0 6 0 0 5 0, 0 30 0\n    eli1 ") + F.eli + "\n");
  const std::vector<std::string> L = Rechnen(Job_Einflusslinien);
  const int Kopf = Zeile_finden(L, "Einflußlinie der statischen Größe ");
  ASSERT_GE(Kopf, 0);
  EXPECT_EQ(L[Kopf + 1], "infolge einer 'Wanderlast 1' in H(re.)-, V(unt.)-, und M(li.)-Richtung ");
  const int Spalten = Zeile_finden(L, "                   eta(H)    eta(V)    eta(M)  ");
  ASSERT_GE(Spalten, 0);
  EXPECT_EQ(L[Spalten].find("1000-fach") != std::string::npos, F.tausendfach);
  const auto z = Ordinaten(L, F.Stab);
  ASSERT_GE(z.size(), 11u);
  double groesste = 0;
  for (const auto &r : z) {
    EXPECT_NEAR(r[2], F.eta(r[0]), 1.5e-3) << "x = " << r[0];
    EXPECT_NEAR(r[1], 0.0, 1e-9);  // a horizontal beam has no horizontal ordinate
    groesste = std::max(groesste, std::fabs(r[2]));
  }
  if (std::string(F.Name) == "MomentAtQuarter") {
    EXPECT_NEAR(groesste, 0.75, 1e-9);
  }
  // The influence line is the only list of the run.
  EXPECT_EQ(Zeile_finden(L, "Knotenverformungen"), -1);
  EXPECT_EQ(Zeile_finden(L, "Schnittgrößen und Bemessung"), -1);
}

TEST_F(Einflusslinie, TwoSpanValuesAtMidSpanOfSpanOne) {
  // At xi = 0.5: middle reaction 11/16, support moment -3L/32.
  for (const char *eli : {"2 7 0", "2 2 0"}) {
    Eingabe_Text(Zweifeld4, std::string("    job0 6 0 0 5 0, 0 30 0\n    eli1 ") + eli + "\n");
    const auto z = Ordinaten(Rechnen(Job_Einflusslinien), 1);
    bool gefunden = false;
    for (const auto &r : z)
      if (std::fabs(r[0] - 2.0) < 1e-9) {
        EXPECT_NEAR(r[2], eli[2] == '7' ? 11.0 / 16 : -3.0 * 4 / 32, 1e-3) << eli;
        gefunden = true;
      }
    EXPECT_TRUE(gefunden) << eli;
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Eli_Ordinaten, ::testing::ValuesIn(Eli_Faelle),
                         [](const auto &i) { return std::string(i.param.Name); });

// Member deformations of a job-1 run: simply supported beam L = 6 m, q = 4 kN/m, RQ 20/20:
// w(L/2) = 5qL⁴/(384EI), end rotation qL³/(24EI); a member bedded along its axis shows
// blanks in the q and m columns.
TEST_F(Einflusslinie, MemberDeformationsFollowTheBeamFormulas) {
  Eingabe_Text(
      "KNOT\n1  0.  0.\n2  6.  0.\n  \nSTAB\n1  1 2\n  \nAUFL\nHV  1\nV   2\n  \nSTAM\nS-235\n  \n"
      "QULI\n[cm]\nRQ1  RQ  20 20\nSTAQ\nRQ1\n  \nDRUV\n11  1\n  \nLAFA  g\nGV  4.0  1\n",
      "    job0 1 0 0 5 0, 0 30 0\n");
  ListeDruck = {"256"};  // bit 9: member deformations of the load cases
  const std::vector<std::string> L = Rechnen();
  ASSERT_GE(Zeile_finden(L, "Weggrößen (Stab-Verformungen) im lokalen Stab-KoSy "), 0);
  ASSERT_GE(Zeile_finden(L, "  s     Fall      u [mm]    w [mm]  phi[mm/m]"), 0);
  const double EI = EI_von(0.2), q = 4, l = 6;
  char Mitte[128], Anfang[128];
  std::snprintf(Mitte, sizeof Mitte, " 3.000  G      %9.2lf %9.2lf %9.2lf ", 0.0,
                5 * q * l * l * l * l / (384 * EI) * 1000, 0.0);
  std::snprintf(Anfang, sizeof Anfang, " 0.000  G      %9.2lf %9.2lf %9.2lf ", 0.0, 0.0,
                q * l * l * l / (24 * EI) * 1000);
  EXPECT_TRUE(enthaelt_Zeile(L, Mitte)) << Mitte;
  EXPECT_TRUE(enthaelt_Zeile(L, Anfang)) << Anfang;
  // The member list is not asked for.
  EXPECT_EQ(Zeile_finden(L, "Stab  1 L="), -1);
}

// Two cantilevers L = 2 m (tip stiffness k = 3EI/L³ = 10500 kN/m) joined at their tips by
// a vertical spring C = k; P = 90 kN at tip 1: the spring carries P·C/(k + 2C) = 30 kN.
TEST_F(Einflusslinie, CouplingSpringCarriesItsShareOfTheLoad) {
  const double k = 3 * EI_von(0.2) / 8;
  char Bloecke[1024];
  std::snprintf(Bloecke, sizeof Bloecke,
                "KNOT\n1  0.  0.\n2  2.  0.\n3  0.  1.\n4  2.  1.\n  \nSTAB\n1  1 2\n2  3 4\n  \n"
                "AUFL\nHVM  1 3\n  \nLINK\nFY %.6f 2:4\n  \nSTAM\nS-235\n  \nQULI\n[cm]\nRQ1  RQ  20 20\n"
                "STAQ\nRQ1\n  \nLAFA  P\nKV  90.0  2\n",
                k);
  Eingabe_Text(Bloecke, "    job0 1 0 0 5 0, 0 30 0\n");
  Protokoll_Ergebnisse = 1 + 8;  // support forces of the cases, node deformations
  const std::vector<std::string> L = Rechnen();
  const int i = Zeile_finden(L, "Kraftgrößen in den Koppelfedern");
  ASSERT_GE(i, 0);
  EXPECT_EQ(L[i + 2], " Knoten         F1      F2       M      Winkel[°] X->F1");
  // One case without envelope: one line with the pair, the forces and the angle.
  double F1 = 0, F2 = 1, M = 1, w = 0;
  int a = 0, b = 0;
  ASSERT_EQ(std::sscanf(L[i + 4].c_str(), "%d:%d %lf %lf %lf %lf", &a, &b, &F1, &F2, &M, &w), 6) << L[i + 4];
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  EXPECT_NEAR(std::fabs(F1), 90 * k / (k + 2 * k), 0.05);
  EXPECT_EQ(F2, 0.0);
  EXPECT_EQ(M, 0.0);
  EXPECT_EQ(w, 90.0);
}

// Second-order column with a horizontal tip load: the history lists what the protocol asks.
TEST_F(Einflusslinie, IterationHistoryRowsFollowTheOutputChoice) {
  struct Fall {
    int Ausgabe;
    bool Verlauf, Mitte;
  };
  for (const Fall &F : {Fall{0, false, false}, Fall{1, true, false}, Fall{2, true, true}}) {
    Eingabe_Text(
        "KNOT\n1  0.  0.\n2  0.  4.\n  \nSTAB\n1  1 2\n  \nAUFL\nHVM  1\n  \nSTAM\nS-235\n  \nQULI\n[cm]\n"
        "RQ1  RQ  20 20\nSTAQ\nRQ1\n  \nLAFA  P\nKV  100.0  2\nKH  5.0  2\n",
        "    job0 2 0 " + std::to_string(F.Ausgabe) + " 3 0, 0 30 0\n    opt2 1:1\n");
    ListeDruck = {"1"};
    const std::vector<std::string> L = Rechnen(Job_ThII);
    EXPECT_EQ(Zeile_finden(L, "Iterationsverlauf für  3 Iterationsen") >= 0, F.Verlauf) << F.Ausgabe;
    EXPECT_EQ(Zeile_finden(L, " 0.000  Th.I  ") >= 0, F.Verlauf) << F.Ausgabe;
    EXPECT_EQ(Zeile_finden(L, "        Th.II ") >= 0, F.Verlauf) << F.Ausgabe;
    EXPECT_EQ(Zeile_finden(L, "        It.2  ") >= 0, F.Mitte) << F.Ausgabe;
    // First order at the foot: M = 5 kN · 4 m.
    if (F.Verlauf) {
      const int i = Zeile_finden(L, " 0.000  Th.I  ");
      double N, V, M;
      ASSERT_EQ(std::sscanf(L[i].c_str() + 14, "%lf %lf %lf", &N, &V, &M), 3);
      EXPECT_NEAR(std::fabs(M), 20.0, 1e-9);
    }
  }
}

// Third-order geometry: a 5 m member lengthened by 1 mm has the strain 1000·0.001/5.
TEST_F(Einflusslinie, ThirdOrderListGivesTheMemberStrains) {
  Eingabe_Text(
      "KNOT\n1  0.  0.\n2  5.  0.\n3  5.  3.\n  \nSTAB\n1  1 2\n2  2 3\n  \nAUFL\nHVM  1\n  \nSTAM\nS-235\n  "
      "\n"
      "QULI\n[cm]\nRQ1  RQ  20 20\nSTAQ\nRQ1\n  \nLAFA  g\nKV  1.0  2\n",
      "    job0 1 0 0 5 0, 0 30 0\n");
  for (int k = 1; k <= nKnot; ++k) x0Knot[k] = xKnot[k], y0Knot[k] = yKnot[k];
  xKnot[2] += 0.001, xKnot[3] += 0.001;
  // Node 3 moved onto node 2: member 2 has no length any more and no row.
  yKnot[3] = yKnot[2];
  nIter = 4;
  fileErg = std::tmpfile();
  ThIII_Geometrie2D_drucken(fileErg);
  const std::vector<std::string> L = Liste_lesen();
  EXPECT_TRUE(enthaelt_Zeile(L, "   1     5.000     5.001     0.001      0.200")) << L.size();
  const int Staebe = Zeile_finden(L, "Stab      Lo        L        L-Lo");
  ASSERT_GE(Staebe, 0);
  EXPECT_EQ(Zeile_finden(L, "   2 ", Staebe), -1);
  EXPECT_TRUE(enthaelt_Zeile(L, "   2     5.001     0.000               0.001     0.000  "));
  EXPECT_TRUE(enthaelt_Zeile(L, "Knoten-Koordinaten u. -Verformungen für die letzte (4.te) Iteration"));
}

}  // namespace

namespace {

// Third order: a cantilever of 4 m under a tip load across it; the list gives the moved
// tip and the strain of the member from its new length.
TEST_F(Einflusslinie, ThirdOrderRunListsTheDeformedGeometry) {
  Eingabe_Text(
      "KNOT\n1  0.  0.\n2  4.  0.\n  \nSTAB\n1  1 2\n  \nAUFL\nHVM  1\n  \nSTAM\nS-235\n  \nQULI\n[cm]\n"
      "RQ1  RQ  20 20\nSTAQ\nRQ1\n  \nLAFA  P\nKV  50.0  2\n",
      "    job0 2 0 0 5 0, 0 10 0\n    opt2 1:1\n");
  bTHIII = 1;
  nLaststufen = 10;
  const std::vector<std::string> L = Rechnen(Job_ThII);
  const int k = Zeile_finden(L, "Knoten-Koordinaten u. -Verformungen für die letzte");
  ASSERT_GE(k, 0);
  double x = 0, y = 0, u = 0, v = 0;
  int n = 0;
  ASSERT_EQ(std::sscanf(L[k + 5].c_str(), "%d %lf %lf %lf %lf", &n, &x, &y, &u, &v), 5) << L[k + 5];
  EXPECT_EQ(n, 2);
  // Small deflection: close to PL³/(3EI) downwards, the tip moves inwards a little.
  EXPECT_NEAR(std::fabs(v), 50 * 64 / (3 * EI_von(0.2)), 0.05 * 50 * 64 / (3 * EI_von(0.2)));
  EXPECT_NEAR(x, 4 + u, 1e-3);
  const int s = Zeile_finden(L, "Stab      Lo        L        L-Lo");
  ASSERT_GE(s, 0);
  double Lo = 0, Ln = 0, d = 0, eps = 0;
  ASSERT_EQ(std::sscanf(L[s + 2].c_str(), "%d %lf %lf %lf %lf", &n, &Lo, &Ln, &d, &eps), 5) << L[s + 2];
  EXPECT_NEAR(Lo, 4.0, 1e-9);
  // The bent member keeps its length within a fraction of a per mille.
  EXPECT_NEAR(Ln, 4.0, 1e-3);
  EXPECT_LT(std::fabs(eps), 0.1);
  EXPECT_GE(Zeile_finden(L, "Schnittgrößen und Bemessung nach Th.III.O. für die LaKo"), 0);
}

}  // namespace
