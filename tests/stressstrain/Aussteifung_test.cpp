// Bracing walls: list rules, stiffness centre, principal stiffnesses and wall forces
// against hand calculations, the result file, the command and the bracing page.
#include "stressstrain/Aussteifung.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ablauf/Listenwerkzeuge.h"
#include "jx_Lib/Arbeitsordner.h"
#include "model/Dateien.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildtest.h"
#include "tools/Aussteifungsbild.h"

namespace fs = std::filesystem;

namespace {

// The walls of the hand calculation: A at (0, 0) and B at (10, 0) along y (k 2 and 1),
// C at (0, 0) and D at (0, 6) along x (k 1 each). Stiffness at the origin:
// S11 = kC + kD = 2, S22 = kA + kB = 3, S12 = 0, S13 = -kD*6 = -6, S23 = kB*10 = 10,
// S33 = kB*100 + kD*36 = 136. D = S12^2 - S11 S22 = -6; xM = (0 - 2*10)/-6 = 3.333,
// yM = (-6*3 - 0)/-6 = 3. About M: k-phi = 2*3.333^2 + 6.667^2 + 3^2 + 3^2 = 84.667.
// Principal axes: S11 = 2 < S22 = 3, so the axes turn by 90 degrees: K-I = 3, K-II = 2.
const std::vector<std::string> Vier_Waende = {"ELEM",        "A 0 0 2 0 90", "B 10 0 1 0 90", "C 0 0 1 0 0",
                                              "D 0 6 1 0 0", "LAST",         "0 10 0",        "5 0 0"};

std::string Datei_Text(FILE *f) {
  std::rewind(f);
  std::string s;
  char b[512];
  while (std::fgets(b, sizeof b, f)) s += b;
  return s;
}

struct Lauf {
  Aussteifungsliste Liste;
  Aussteifung_Ergebnis E;
  std::string Fehler, Anhang;
  int ok = 0;
};

Lauf rechnen(const std::vector<std::string> &Zeilen) {
  Lauf r;
  if (!Aussteifungsliste_lesen(Zeilen, r.Liste, r.Fehler)) return r;
  FILE *f = std::tmpfile();
  r.ok = Aussteifung_rechnen(r.Liste, f, r.E, r.Fehler);
  r.Anhang = Datei_Text(f);
  std::fclose(f);
  return r;
}

// Force equilibrium of a case: the wall forces against the loads (Fx, Fy, Mz at the origin).
void Gleichgewicht(const Aussteifung_Ergebnis &E, int c, double Fx, double Fy, double Mz) {
  double sx = 0, sy = 0, sm = 0;
  for (int i = 1; i <= E.n; ++i)
    for (int d = 0; d < 2; ++d) {
      const double a = E.alpha[i] + d * M_PI / 2, Q = (d == 0 ? E.Q1 : E.Q2)[c - 1][i];
      sx += Q * std::cos(a);
      sy += Q * std::sin(a);
      sm += Q * (E.x[i] * std::sin(a) - E.y[i] * std::cos(a));
    }
  EXPECT_NEAR(sx, Fx, 1e-9);
  EXPECT_NEAR(sy, Fy, 1e-9);
  EXPECT_NEAR(sm, Mz, 1e-9);
}

}  // namespace

class Aussteifung : public Bildtest {};

TEST_F(Aussteifung, FourWallsByHand) {
  const Lauf r = rechnen(Vier_Waende);
  ASSERT_EQ(r.ok, 1) << r.Fehler;
  EXPECT_NEAR(r.E.xM, 10.0 / 3, 1e-12);
  EXPECT_NEAR(r.E.yM, 3.0, 1e-12);
  EXPECT_NE(r.Anhang.find("K-I= 3.0000E+00     K-II= 2.0000E+00     K-phi= 8.4667E+01"), std::string::npos)
      << r.Anhang;
  EXPECT_NE(r.Anhang.find("xM = 3.33            yM  = 3.00 "), std::string::npos);
  EXPECT_NEAR(std::fabs(r.E.Winkel), M_PI / 2, 1e-12);

  // LF1, Fy = 10 at the origin: moment about M = -10 * 3.333, phi = -33.33 / 84.667 = -0.3937;
  // vM = 10 / 3, so v at x = 0 is 3.333 + 0.3937 * 3.333 = 4.646: A = 2 * 4.646 = 9.291,
  // B = 1 * (3.333 - 0.3937 * 6.667) = 0.709; u at y = 0 and 6: -/+ 0.3937 * 3 = -/+ 1.181.
  EXPECT_NEAR(r.E.U[1][3], -0.393701, 1e-6);
  const double LF1[] = {9.291, 0.709, -1.181, 1.181};
  // LF2, Fx = 5: moment about M = 3 * 5, phi = 15 / 84.667 = 0.17717, uM = 5 / 2:
  // C = 2.5 + 0.17717 * 3 = 3.031, D = 2.5 - 0.531 = 1.969, A = 2 * 0.17717 * -3.333 = -1.181,
  // B = 0.17717 * 6.667 = 1.181.
  const double LF2[] = {-1.181, 1.181, 3.031, 1.969};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(r.E.Q1[0][i], LF1[i - 1], 5e-4) << i;
    EXPECT_NEAR(r.E.Q1[1][i], LF2[i - 1], 5e-4) << i;
    EXPECT_EQ(r.E.Q2[0][i], 0.0);  // no stiffness across
  }
  Gleichgewicht(r.E, 1, 0, 10, 0);
  Gleichgewicht(r.E, 2, 5, 0, 0);
}

TEST_F(Aussteifung, RestraintOfASymmetricLayoutLeavesTheSlabInPlace) {
  const Lauf r =
      rechnen({"ELEM", "L 5 0 1 0 0", "R -5 0 1 0 0", "O 5 0 1 0 90", "U -5 0 1 0 90", "ZWANG", "-3E-4"});
  ASSERT_EQ(r.ok, 1) << r.Fehler;
  for (int j = 1; j <= 3; ++j) EXPECT_NEAR(r.E.U[3][j], 0.0, 1e-15);
  // Each wall along x is stretched by its share of the free strain: Q = k * eps * x.
  EXPECT_NEAR(r.E.Q1[2][1], -0.0015, 1e-12);
  EXPECT_NEAR(r.E.Q1[2][2], 0.0015, 1e-12);
  EXPECT_NEAR(r.E.Q1[2][3], 0.0, 1e-12);
  EXPECT_NEAR(r.E.Q1[2][4], 0.0, 1e-12);
  EXPECT_EQ(r.E.L[3][0], -3e-4);
}

// The book example the tool offers (Bautabellen, 9th ed., p. 5.25) with its printed values.
TEST_F(Aussteifung, BuiltInExampleGivesTheBookValues) {
  const Lauf r = rechnen(Aussteifung_Beispiel());
  ASSERT_EQ(r.ok, 1) << r.Fehler;
  ASSERT_EQ(r.E.n, 4);
  EXPECT_NEAR(r.E.xM, 1.39, 0.005);
  EXPECT_NEAR(r.E.yM, 6.55, 0.005);
  EXPECT_NE(r.Anhang.find("K-I= 5.4180E+01     K-II= 6.2100E+00     K-phi= 2.7697E+03"), std::string::npos)
      << r.Anhang;
  EXPECT_NE(r.Anhang.find("uo =+6.4636E+00"), std::string::npos);
  EXPECT_NE(r.Anhang.find("vo =+2.6757E+00"), std::string::npos);
  EXPECT_NE(r.Anhang.find("phi=+9.8736E-01"), std::string::npos);
  const double Q1[] = {114.66, 37.33, 67.24, 10.10}, Q2[] = {-1.57, 11.68, 0, 0};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(r.E.Q1[0][i], Q1[i - 1], 0.005) << i;
    EXPECT_NEAR(r.E.Q2[0][i], Q2[i - 1], 0.005) << i;
  }
  EXPECT_NE(r.Anhang.find("~~~\nBEISPIEL: BAUTABELLEN"), std::string::npos);
  EXPECT_NE(r.Anhang.find("  W1-1   114.66      0.00"), std::string::npos);
  EXPECT_NE(r.Anhang.find("    -2     0.00      0.00"), std::string::npos);  // W3 without k2
  Gleichgewicht(r.E, 1, 0, 219.22, 3039);
}

TEST_F(Aussteifung, ListRules) {
  Aussteifungsliste L;
  std::string F;
  ASSERT_EQ(
      Aussteifungsliste_lesen({"vor dem ersten Stichwort", "ELEM", "langname 1 2 3 4 0", "0 0 10 8", "7",
                               "1 2 3 4 5", "LAST", "1 2 3 4", "5 6 7", "8 9 10 11", "ZWAN", "-1E-4", "ZWANG",
                               "-2E-4", "TEXT", "kopf", "ENDE", "ELEM", "X 1 1 1 1 0"},
                              L, F),
      1)
      << F;
  ASSERT_EQ(L.Scheiben.size(), 4u);  // the named wall, two outline points, one empty entry
  EXPECT_EQ(L.Scheiben[0].Name, "LANG");
  EXPECT_EQ(L.Scheiben[0].k1, 3.0);
  EXPECT_NEAR(L.Scheiben[0].alpha, 0.0, 0);
  EXPECT_EQ(L.Scheiben[2].x, 10.0);
  EXPECT_EQ(L.Scheiben[2].y, 8.0);
  EXPECT_EQ(L.Scheiben[3].x, 0.0);
  EXPECT_EQ(L.Scheiben[3].k1, 0.0);
  // Two load lines count; the second takes the first's lever arm.
  EXPECT_EQ(L.L[1][1], 1.0);
  EXPECT_EQ(L.L[1][0], 4.0);
  EXPECT_EQ(L.L[2][3], 7.0);
  EXPECT_EQ(L.L[2][0], 4.0);
  EXPECT_EQ(L.epsZw, -2e-4);  // both spellings open the block; the later line wins
  ASSERT_EQ(L.Texte.size(), 1u);
  EXPECT_EQ(L.Texte[0], "KOPF");

  ASSERT_EQ(Aussteifungsliste_lesen({"ELEM", "W 1 2 3 4 1/0", "LAST", "1"}, L, F), 0);
  EXPECT_NE(F.find("Zeile 2"), std::string::npos) << F;
}

TEST_F(Aussteifung, LayoutsThatDoNotHoldTheSlabAreRefused) {
  const std::vector<std::vector<std::string>> Faelle = {
      {"ELEM", "A 0 0 1 0 90", "B 5 0 1 0 90", "C 9 0 1 0 90", "LAST", "1 0 0"},  // all parallel
      {"ELEM", "A 0 0 1 0 0", "B 0 0 1 0 90", "C 0 0 1 0 45", "LAST", "1 0 0"},   // all through one point
      {"ELEM", "0 0 10 10", "A 2 2 0 0 0", "LAST", "1 0 0"},                      // no stiffness
  };
  for (const auto &z : Faelle) {
    const Lauf r = rechnen(z);
    EXPECT_EQ(r.ok, 0) << z[1];
    EXPECT_NE(r.Fehler.find("halten die Deckenscheibe nicht"), std::string::npos);
    EXPECT_TRUE(r.Anhang.empty());
  }
}

TEST_F(Aussteifung, ResultFileRoundTripAndTruncation) {
  const Lauf r = rechnen(Aussteifung_Beispiel());
  ASSERT_EQ(r.ok, 1);
  const fs::path Ordner = Testordner_anlegen("aussteifung");
  ASSERT_FALSE(Ordner.empty());
  const fs::path p = Ordner / "Tramino_AusteifungErg.bin";
  ASSERT_EQ(AussteifungErg_schreiben(p, r.E), 1);
  EXPECT_EQ(fs::file_size(p), 28u + 96u * 5u + 256u);
  Aussteifung_Ergebnis G;
  std::string Grund;
  ASSERT_EQ(AussteifungErg_lesen(p, G, Grund), 1) << Grund;
  EXPECT_EQ(G.n, 4);
  EXPECT_EQ(G.xM, r.E.xM);
  EXPECT_EQ(G.yM, r.E.yM);
  EXPECT_EQ(G.Winkel, r.E.Winkel);
  EXPECT_EQ(G.Name, r.E.Name);
  EXPECT_EQ(Scheibenname(G, 1), "W1");
  EXPECT_EQ(G.x, r.E.x);
  EXPECT_EQ(G.y, r.E.y);
  EXPECT_EQ(G.k1, r.E.k1);
  EXPECT_EQ(G.k2, r.E.k2);
  EXPECT_EQ(G.alpha, r.E.alpha);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(G.Q1[c], r.E.Q1[c]);
    EXPECT_EQ(G.Q2[c], r.E.Q2[c]);
  }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(G.L[i][j], r.E.L[i][j]);
      EXPECT_EQ(G.U[i][j], r.E.U[i][j]);
    }
  // The first field is n, little-endian.
  std::ifstream in(p, std::ios::binary);
  unsigned char b[4];
  in.read(reinterpret_cast<char *>(b), 4);
  EXPECT_EQ(b[0], 4);
  EXPECT_EQ(b[1] | b[2] | b[3], 0);
  in.close();

  fs::resize_file(p, fs::file_size(p) - 8);
  Aussteifung_Ergebnis H;
  EXPECT_EQ(AussteifungErg_lesen(p, H, Grund), 0);
  EXPECT_EQ(H.n, 0);
  EXPECT_EQ(AussteifungErg_lesen(Ordner / "fehlt.bin", H, Grund), 0);
  fs::remove_all(Ordner);
}

// The command: list file, appendix, result file and page mode.
TEST_F(Aussteifung, CommandPrintsIntoTheAppendixAndSwitchesToThePage) {
  const fs::path Ordner = Testordner_anlegen("aussteifung");
  ASSERT_FALSE(Ordner.empty());
  Umgebung_gesetzt t("TEMP", Ordner.string());
  const fs::path Arbeit = Arbeitsordner();
  ASSERT_FALSE(Arbeit.empty());
  Liste_Anhang_Name = (Arbeit / "Tramino_list.txt").string();
  {
    std::ofstream a(Liste_Anhang_Name);
    a << "alte Zeile\n";
  }
  // Without a list file the example runs; the list is saved for the next time.
  dienste().Antwort_Frage = 0;  // keep the appendix
  Aussteifung_bearbeiten();
  EXPECT_EQ(Aussteifung_Modus, 1);
  EXPECT_EQ(Liste_zeigen, 1);
  EXPECT_EQ(Liste_Art, 7);
  EXPECT_EQ(Liste_Anhang_voll, 1);
  EXPECT_EQ(nScheiben, 4);
  EXPECT_TRUE(fs::exists(Arbeit / "Tramino_Austeifung.txt"));
  EXPECT_EQ(fs::file_size(Arbeit / "Tramino_AusteifungErg.bin"), 28u + 96u * 5u + 256u);
  std::stringstream s;
  s << std::ifstream(Liste_Anhang_Name).rdbuf();
  EXPECT_EQ(s.str().rfind("alte Zeile\n", 0), 0u);
  EXPECT_NE(s.str().find("Scheiben-Daten"), std::string::npos);

  // A read-only list of an unstable layout: loaded, reported, nothing switched or written.
  {
    std::ofstream l(Arbeit / "Tramino_Austeifung.txt");
    l << "ELEM\nA 0 0 1 0 90\nB 5 0 1 0 90\nLAST\n1 0 0\n";
  }
  fs::permissions(Arbeit / "Tramino_Austeifung.txt", fs::perms::owner_read);
  Aussteifung_Modus = Liste_zeigen = 0;
  dienste().Antwort_Frage = 1;
  const auto Groesse = fs::file_size(Liste_Anhang_Name);
  Aussteifung_bearbeiten();
  EXPECT_EQ(Aussteifung_Modus, 0);
  EXPECT_EQ(Liste_zeigen, 0);
  EXPECT_EQ(fs::file_size(Liste_Anhang_Name), Groesse);
  EXPECT_EQ(nScheiben, 4);  // the last result stays
  EXPECT_TRUE(Meldung_enthaelt("halten die Deckenscheibe nicht"));
  fs::permissions(Arbeit / "Tramino_Austeifung.txt", fs::perms::owner_all);
  Liste_Anhang_Name.clear();
  fs::remove_all(Ordner);
}

// ---- the page on the recording device ----------------------------------------------

class Aussteifungsseite : public Bildtest {
 protected:
  void rechnen_und_setzen(const std::vector<std::string> &Zeilen) {
    Lauf r = rechnen(Zeilen);
    ASSERT_EQ(r.ok, 1) << r.Fehler;
    Aussteifung_Stand = r.E;
    nScheiben = r.E.n;
    Listenwerkzeugseiten_eintragen();
    Aussteifung_Modus = 1;
    Bild_ein[1] = Bild_ein[2] = 1;
    Zeichenfaktor[6] = 1;
  }
  const Aufruf *Text(const std::string &Anfang) const {
    for (const auto *a : dc.der_Art(Aufrufart::Text))
      if (a->Text.rfind(Anfang, 0) == 0) return a;
    return nullptr;
  }
  int Anzahl_Texte(const std::string &Anfang) const {
    int n = 0;
    for (const auto *a : dc.der_Art(Aufrufart::Text)) n += a->Text.rfind(Anfang, 0) == 0;
    return n;
  }
};

TEST_F(Aussteifungsseite, ChosenCaseStandsBelowTheStiffnessPicture) {
  rechnen_und_setzen(Vier_Waende);
  Bild_LaFa = 2;
  nLaFa = 3;
  Seite_vorbereiten();
  zeichnen(dc);
  const Aufruf *S = Text(" Steifigkeiten"), *F = Text(" LaFa 2: Fx=5.0");
  ASSERT_TRUE(S && F);
  EXPECT_EQ(Text(" LaFa 1"), nullptr);
  EXPECT_EQ(S->Punkte[0].x, F->Punkte[0].x);  // one column
  EXPECT_GT(S->Punkte[0].y, F->Punkte[0].y);  // stiffness on top
  EXPECT_EQ(nLaFa, 3);                        // the page keeps its own case count

  // All cases: LF1 and LF2 carry loads, no restraint: stiffness and two cases in a 2 x 2 grid.
  dc.Leeren();
  Bild_LaFa = 0;
  Seite_vorbereiten();
  EXPECT_EQ(Bild_LaFa, 4);
  zeichnen(dc);
  ASSERT_TRUE(Text(" LaFa 1") && Text(" LaFa 2"));
  EXPECT_EQ(Text(" Zwang"), nullptr);
  EXPECT_EQ(Text(" LaFa 1")->Punkte[0].y, Text(" Steifigkeiten")->Punkte[0].y);
  EXPECT_GT(Text(" LaFa 1")->Punkte[0].x, Text(" Steifigkeiten")->Punkte[0].x);
  EXPECT_EQ(nLaFa, 3);
}

TEST_F(Aussteifungsseite, WallAt180DegreesIsLabelledLikeZero) {
  rechnen_und_setzen(
      {"ELEM", "N 0 0 1 0 0", "H 0 8 1 0 180", "A 0 0 1 0 90", "B 10 0 1 0 90", "LAST", "1 1 0"});
  Bild_LaFa = 1;
  Seite_vorbereiten();
  zeichnen(dc);
  const Aufruf *n = Text("N: k1="), *h = Text("H: k1="), *a = Text("A: k1=");
  ASSERT_TRUE(n && h && a);
  EXPECT_EQ(n->Textschrift.Winkel, 0);
  EXPECT_EQ(h->Textschrift.Winkel, 0);
  EXPECT_EQ(a->Textschrift.Winkel, -900);
}

TEST_F(Aussteifungsseite, ForcesOfAThousandthOrLessDrawNothing) {
  rechnen_und_setzen(Vier_Waende);
  Aussteifung_Ergebnis &E = Aussteifung_Stand;
  for (int i = 1; i <= 4; ++i) E.Q1[0][i] = E.Q2[0][i] = 0.0;
  E.Q1[0][1] = 0.001;
  E.Q1[0][2] = -0.0011;
  Bild_ein[1] = 0;
  Bild_LaFa = 1;
  Seite_vorbereiten();
  zeichnen(dc);
  int rot = 0;
  for (const auto *l : dc.der_Art(Aufrufart::Linie)) rot += l->Zeichenstift.Farbe == Farbe_Rot;
  for (const auto *l : dc.der_Art(Aufrufart::Linienzug)) rot += l->Zeichenstift.Farbe == Farbe_Rot;
  EXPECT_GT(rot, 0);                  // the arrow of wall B
  EXPECT_EQ(Anzahl_Texte("0.0"), 1);  // one label, "0.0" for 0.0011
  EXPECT_EQ(Text(" Steifigkeiten"), nullptr);
}

TEST_F(Aussteifungsseite, PaintWritesNoCountAndNoFile) {
  const fs::path Ordner = Testordner_anlegen("aussteifung");
  Umgebung_gesetzt t("TEMP", Ordner.string());
  rechnen_und_setzen(Vier_Waende);
  nLaFa = 2;
  Bild_LaFa = 4;
  Seite_vorbereiten();
  zeichnen(dc);
  EXPECT_FALSE(dc.Aufrufe.empty());
  EXPECT_EQ(nLaFa, 2);
  EXPECT_FALSE(fs::exists(Arbeitsordner() / "Tramino_AusteifungErg.bin"));
  EXPECT_TRUE(dienste().Meldungen.empty());

  // Without a result the page shows nothing (no message, no pictures).
  dc.Leeren();
  Aussteifung_Stand = Aussteifung_Ergebnis();
  zeichnen(dc);
  EXPECT_TRUE(dc.Aufrufe.empty());
  fs::remove_all(Ordner);
}

TEST_F(Aussteifungsseite, NoExtentOrNoStiffnessDrawsOnlyTheFrame) {
  // Stable, but every wall on the x axis: nothing to fit the slab picture to.
  rechnen_und_setzen({"ELEM", "A 0 0 1 0 0", "B 10 0 1 0 90", "C 20 0 1 0 90", "LAST", "0 1 0"});
  Seite_vorbereiten();
  zeichnen(dc);
  EXPECT_FALSE(dc.Aufrufe.empty());  // the frame
  EXPECT_EQ(Text(" Steifigkeiten"), nullptr);
  EXPECT_EQ(Text(" LaFa"), nullptr);

  dc.Leeren();
  for (int i = 1; i <= Aussteifung_Stand.n; ++i) Aussteifung_Stand.k1[i] = Aussteifung_Stand.k2[i] = 0;
  zeichnen(dc);
  EXPECT_EQ(Text(" Steifigkeiten"), nullptr);
}

TEST_F(Aussteifungsseite, CasesWithoutLoadsAreLeftOut) {
  rechnen_und_setzen(
      {"ELEM", "A 0 0 2 0 90", "B 10 0 1 0 90", "C 0 0 1 0 0", "D 0 6 1 0 0", "LAST", "0 10 0"});
  Bild_LaFa = 4;
  Seite_vorbereiten();
  zeichnen(dc);
  const Aufruf *S = Text(" Steifigkeiten"), *F = Text(" LaFa 1");
  ASSERT_TRUE(S && F);
  EXPECT_EQ(Text(" LaFa 2"), nullptr);
  EXPECT_EQ(Text(" Zwang"), nullptr);
  EXPECT_EQ(S->Punkte[0].x, F->Punkte[0].x);  // one column, two rows
  EXPECT_GT(S->Punkte[0].y, F->Punkte[0].y);
}

// The built-in example at the user's factor 1: the displaced outline of every case (green)
// stays inside the cell framed before it, however far the slab turns.
TEST_F(Aussteifungsseite, DisplacedOutlineFitsItsCell) {
  rechnen_und_setzen(Aussteifung_Beispiel());
  Bild_LaFa = 0;
  Seite_vorbereiten();
  zeichnen(dc);
  Rechteck Zelle{};
  int Zellen = 0, Umrisse = 0;
  for (std::size_t i = 0; i + 4 < dc.Aufrufe.size(); ++i) {
    const Aufruf &a = dc.Aufrufe[i];
    // A cell: four grey lines of a rectangle, then its caption.
    bool Rahmen = dc.Aufrufe[i + 4].Art == Aufrufart::Text;
    for (std::size_t k = i; k < i + 4 && Rahmen; ++k)
      Rahmen = dc.Aufrufe[k].Art == Aufrufart::Linie && dc.Aufrufe[k].Zeichenstift.Farbe == Farbe_Grau[0];
    if (Rahmen) {
      Zelle = dc.Umriss(a);
      for (std::size_t k = i + 1; k < i + 4; ++k) {
        const Rechteck r = dc.Umriss(dc.Aufrufe[k]);
        Zelle = {std::min(Zelle.links, r.links), std::max(Zelle.oben, r.oben),
                 std::max(Zelle.rechts, r.rechts), std::min(Zelle.unten, r.unten)};
      }
      ++Zellen;
      continue;
    }
    if (a.Art != Aufrufart::Linie || a.Zeichenstift.Farbe != Farbe_Gruen || Zellen == 0) continue;
    ++Umrisse;
    for (const Punkt &p : a.Punkte)
      EXPECT_TRUE(p.x >= Zelle.links && p.x <= Zelle.rechts && p.y >= Zelle.unten && p.y <= Zelle.oben)
          << "Zelle " << Zellen << " (" << p.x << ", " << p.y << ")";
  }
  EXPECT_GE(Zellen, 3);
  EXPECT_GE(Umrisse, 8);
}
