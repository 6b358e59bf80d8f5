// The result pictures of calculated inputs on the recording device: diagrams and value
// labels against beam formulas, the picture loop's captions in grid order, the case list
// of picture mode 2, and every item of a picture inside its cell.
#include "pictures/Einzelbild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Bildlauf.h"
#include "Bildtest.h"
#include "ablauf/Jobablauf.h"
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Ergebnisliste.h"
#include "model/Dateien.h"
#include "model/Formel.h"
#include "model/Lasten.h"
#include "model/Querschnitte.h"
#include "model/Zerleger.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildschleife.h"
#include "pictures/Bildverlaeufe.h"
#include "pictures/Blattraster.h"
#include "results/Fallspalten.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"

namespace {

// A 6 m beam and a 2 mm stub at its end: on paper the stub is far shorter than its number,
// so the numbers of the stub and of both nodes it meets are left out (they would lie on
// each other); the beam's number and that of its free end stay.
TEST_F(Bildlauf, NumbersWiderThanTheMembersAboutThemAreLeftOut) {
  Rechnen("bild_kurzstab.txt", {Bildart_System});
  Bit_setzen(1, &Darstellung);  // node numbers
  Bit_setzen(2, &Darstellung);  // member numbers
  Seite();
  EXPECT_EQ(Anzahl_Text("1"), 2) << ::testing::PrintToString(dc.Texte());  // member 1 and node 1
  EXPECT_EQ(Anzahl_Text("2"), 0) << ::testing::PrintToString(dc.Texte());
  EXPECT_EQ(Anzahl_Text("3"), 0) << ::testing::PrintToString(dc.Texte());
}

// Simply supported beam, L = 6 m, q = 10 kN/m: M = qL²/8 = 45 kNm at midspan, Q = ±qL/2 = 30 kN.
TEST_F(Bildlauf, MomentLabelAtMidspan) {
  Rechnen("bild_einfeld.txt", {Bildart_M});
  Seite();
  EXPECT_EQ(Anzahl_Text("45.0"), 1) << ::testing::PrintToString(dc.Texte());
  // Its connector runs from the diagram down to the axis at midspan, in blue (positive).
  const Punkt m = Bildpunkt(3, 0);
  bool gefunden = false;
  for (const auto &l : Diagrammlinien(Farbe_Blau))
    if (nah(l[0], m.x) && nah(l[2], m.x) && nah(l[3], m.y) && l[1] < m.y) gefunden = true;
  EXPECT_TRUE(gefunden);
}

TEST_F(Bildlauf, ShearLabelsAtBothEndsAndColourChangeAtTheZero) {
  Rechnen("bild_einfeld.txt", {Bildart_Q});
  Seite();
  // Both labels show the magnitude; the connectors keep the sign: one blue, one red.
  EXPECT_EQ(Anzahl_Text("30.0"), 2) << ::testing::PrintToString(dc.Texte());
  const Punkt m = Bildpunkt(3, 0);
  // The blue stretch ends and the red one begins at the zero at midspan.
  bool blau_endet = false, rot_beginnt = false;
  for (const auto &l : Diagrammlinien(Farbe_Blau))
    if (nah(l[2], m.x) && nah(l[3], m.y) && l[0] < m.x) blau_endet = true;
  for (const auto &l : Diagrammlinien(Farbe_Rot))
    if (nah(l[0], m.x) && nah(l[1], m.y) && l[2] > m.x) rot_beginnt = true;
  EXPECT_TRUE(blau_endet);
  EXPECT_TRUE(rot_beginnt);
  // End labels: connectors at both supports, positive at the start.
  const Punkt a = Bildpunkt(0, 0), e = Bildpunkt(6, 0);
  auto Verbinder = [&](Farbwert f, Punkt p) {
    for (const auto &l : Diagrammlinien(f))
      if (nah(l[2], p.x) && nah(l[3], p.y) && nah(l[0], p.x) && l[1] != l[3]) return true;
    return false;
  };
  EXPECT_TRUE(Verbinder(Farbe_Blau, a));
  EXPECT_TRUE(Verbinder(Farbe_Rot, e));
}

TEST_F(Bildlauf, DoublingTheDrawingFactorDoublesTheOffsets) {
  Rechnen("bild_einfeld.txt", {Bildart_M});
  auto Ausschlag = [&] {
    Seite();
    const int y0 = Bildpunkt(0, 0).y;
    int a = 0;
    for (const auto &l : Diagrammlinien(Farbe_Blau))
      a = std::max({a, std::abs(l[1] - y0), std::abs(l[3] - y0)});
    return a;
  };
  const int einfach = Ausschlag();
  Zeichenfaktor[Bildart_M] = 2.0;
  const int doppelt = Ausschlag();
  ASSERT_GT(einfach, 20);
  EXPECT_NEAR(doppelt, 2 * einfach, 2);
}

// Cantilever of 4 m with an end moment of 20 kNm: M constant along the member; the member-extreme
// label sits at the middle point of the run (x = 2 m), not at its first point.
TEST_F(Bildlauf, ConstantMomentLabelledAtTheMiddle) {
  Rechnen("bild_kragarm.txt", {Bildart_M});
  Seite();
  ASSERT_EQ(Anzahl_Text("20.0"), 1) << ::testing::PrintToString(dc.Texte());
  const Punkt m = Bildpunkt(2, 0);
  int Verbinder = 0;
  for (Farbwert f : {Farbe_Blau, Farbe_Rot})
    for (const auto &l : Diagrammlinien(f))
      if (nah(l[0], m.x) && nah(l[2], m.x) && nah(l[3], m.y) && l[1] != l[3]) ++Verbinder;
  EXPECT_EQ(Verbinder, 1);
}

TEST_F(Bildlauf, MemberWithoutNormalForceIsNotDrawn) {
  Rechnen("bild_einfeld.txt", {});
  Bilder_Modus = 2;
  Bild_Art = Modus2_N;  // over the case list
  LaFa_Liste = "1";
  mit_System = 0;
  Seite();
  ASSERT_EQ(Blattplan.Bilder, (std::vector<int>{1}));
  EXPECT_TRUE(Diagrammlinien(Farbe_Blau).empty());
  EXPECT_TRUE(Diagrammlinien(Farbe_Rot).empty());
  EXPECT_EQ(Anzahl_Text("N-Li [kN], LaFa, Q, Th.I.O"), 1) << ::testing::PrintToString(dc.Texte());
}

TEST_F(Bildlauf, LabelsOfNineCharactersAreWrittenOfTenNot) {
  Knoten({{{0, 0, 0}}, {{10, 0, 0}}});
  Staebe({{1, 2}});
  StabLaenge[1] = 10;
  Bildfenster_setzen(3, 0, 0, 0, 200, 200, 1);
  Nullgrenze[0] = 1e-6;
  Stabwert_schreiben(dc, 1, 3, 0, 0, 4, 5, 6, 5, 5, 5, 1234567.89, 5);
  EXPECT_EQ(dc.Texte(), (std::vector<std::string>{"1234567.9"}));
  dc.Leeren();
  Stabwert_schreiben(dc, 1, 3, 0, 0, 4, 5, 6, 5, 5, 5, 12345678.9, 5);
  EXPECT_TRUE(dc.Texte().empty());
  // The connector stays: from the point down to the axis at x = 5.
  ASSERT_EQ(Linien().size(), 1u);
  EXPECT_EQ(Linien()[0], (std::array<int, 4>{50, 50, 50, 0}));
  // Below the picture's threshold nothing at all.
  dc.Leeren();
  Nullgrenze[0] = 0.5;
  Stabwert_schreiben(dc, 1, 3, 0, 0, 4, 5, 6, 5, 5, 5, 0.4, 5);
  EXPECT_TRUE(dc.Aufrufe.empty());
}

// Picture mode 1: system, loads, Q, M and deflection in grid order (row by row), each
// captioned with the case text; in English with the English words.
TEST_F(Bildlauf, ModeOneCaptionsInGridOrder) {
  Rechnen("bild_einfeld.txt",
          {Bildart_System, Bildart_Lasten, Bildart_N, Bildart_Q, Bildart_M, Bildart_Biegelinie});
  Seite();
  // N is switched off: the beam carries no normal force.
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{Bildart_Lasten, Bildart_Q, Bildart_M, Bildart_Biegelinie}));
  const std::vector<std::string> Titel = {"System: 2D Stabwerk", "Q-Li [kN], LaFa Q, Th.I.O.",
                                          "M-Li [kNm], LaFa Q, Th.I.O.", "Bi-Li [mm], LaFa Q, Th.I.O."};
  std::vector<Punkt> Orte;
  for (const std::string &t : Titel)
    for (const auto *a : dc.der_Art(Aufrufart::Text))
      if (a->Text == t) Orte.push_back(a->Punkte[0]);
  ASSERT_EQ(Orte.size(), Titel.size()) << ::testing::PrintToString(dc.Texte());
  // Reading order: each caption lower, or on the same row further right.
  for (size_t i = 1; i < Orte.size(); ++i)
    EXPECT_TRUE(Orte[i].y < Orte[i - 1].y || (Orte[i].y == Orte[i - 1].y && Orte[i].x > Orte[i - 1].x)) << i;

  englisch = 1;
  Seite();
  EXPECT_EQ(Anzahl_Text("2D Structure"), 1) << ::testing::PrintToString(dc.Texte());
  EXPECT_EQ(Anzahl_Text("M-Li [kNm], LC   Q, Th.I.O."), 1);
}

// Every line, circle and arc of the sheet's pictures lies inside its cell (0.5 mm).
TEST_F(Bildlauf, EveryItemInsideItsCell) {
  Rechnen("bild_einfeld.txt", {Bildart_System, Bildart_Q, Bildart_M, Bildart_Biegelinie});
  Bit_setzen(1, &Darstellung);
  Bit_setzen(2, &Darstellung);
  Aufgaben_Text.clear();  // the frame is then its seven lines
  Seite();
  const std::vector<Rechteck> Zellen = Bildzellen();
  int geprueft = 0;
  for (size_t i = 7; i < dc.Aufrufe.size(); ++i) {  // after the frame and the title strip
    const Aufruf &a = dc.Aufrufe[i];
    if (a.Art == Aufrufart::Text || a.Art == Aufrufart::Textblock) continue;
    EXPECT_TRUE(innerhalb(dc.Umriss(a), Zellen)) << i << " " << ::testing::PrintToString(a.Punkte);
    ++geprueft;
  }
  EXPECT_GT(geprueft, 100);
}

// Dimension lines stand 15 mm off the portal on every side; the system picture leaves
// them room, so each of them lies inside its cell.
TEST_F(Bildlauf, DimensionLinesOfTheSystemPictureInsideItsCell) {
  Rechnen("bild_portal.txt", {Bildart_System});
  ListeBEMA = {"A 15", "W 1 2", "W 4 3", "X 2 3", "X 1 4", "Y 1 2"};
  Seite();
  const std::vector<Rechteck> Zellen = Bildzellen();
  int Linien = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    if (a->Zeichenstift.Farbe != Farbe_Gruen) continue;
    EXPECT_TRUE(innerhalb(dc.Umriss(*a), Zellen)) << ::testing::PrintToString(a->Punkte);
    ++Linien;
  }
  EXPECT_EQ(Linien, 3 * 5) << "each a dimension line and two extension lines";
}

// The portal's diagrams reach the cells' left and right edges (columns' normal force
// qL/2 = 30 kN, corner moments): every value label, the member extremes and ends as well
// as the picture's extremes, stays inside its cell.
TEST_F(Bildlauf, ValueLabelsAtTheCellEdgesStayInside) {
  for (int Werte : {1, 2, 3}) {
    Rechnen("bild_portal.txt", {Bildart_N, Bildart_Q, Bildart_M});
    Werte_anzeigen = Werte;
    Seite();
    const std::vector<Rechteck> Zellen = Bildzellen();
    int Werte_gesehen = 0;
    for (const auto *a : dc.der_Art(Aufrufart::Text)) {
      char *Ende = nullptr;
      std::strtod(a->Text.c_str(), &Ende);
      if (a->Text.empty() || *Ende != 0) continue;  // captions
      ++Werte_gesehen;
      EXPECT_TRUE(innerhalb(dc.Umriss(*a), Zellen)) << Werte << " " << a->Text << " " << a->Punkte[0].x;
    }
    EXPECT_GE(Anzahl_Text("30.0"), 1) << ::testing::PrintToString(dc.Texte());
    EXPECT_GE(Werte_gesehen, 3);
  }
}

// "Raster hinterlegen" lays the raster inside every picture cell: its inner lines at
// every 10 mm of the cell's width and height.
TEST_F(Bildlauf, RasterInsideEachPicture) {
  Rechnen("bild_einfeld.txt", {Bildart_System, Bildart_Q, Bildart_M, Bildart_Biegelinie});
  Raster_Breite = Raster_Hoehe = 10.0;
  Raster_Punkte = 0;
  Seite();
  const size_t ohne = dc.der_Art(Aufrufart::Linie).size();
  Raster = 2;
  Seite();
  Raster = 0;
  const Blattraster &R = Blattraster_aktuell;
  const int nx = int(std::ceil(R.Zellenbreite / 10.0)) - 1, ny = int(std::ceil(R.Zellenhoehe / 10.0)) - 1;
  EXPECT_EQ(dc.der_Art(Aufrufart::Linie).size() - ohne, size_t(4 * (nx + ny)));
}

// A portal frame and its loads mirror about the middle: so do its diagrams.
TEST_F(Bildlauf, MirrorSymmetricFrameGivesMirroredDiagrams) {
  Rechnen("bild_portal.txt", {Bildart_M});
  Seite();
  const int Mitte = Bildpunkt(3, 0).x;
  std::vector<std::array<int, 4>> D;
  for (Farbwert f : {Farbe_Blau, Farbe_Rot})
    for (const auto &l : Diagrammlinien(f)) D.push_back(l);
  ASSERT_GT(D.size(), 20u);
  for (const auto &l : D) {
    bool Spiegel = false;
    for (const auto &k : D) {
      const bool gleich = std::abs(2 * Mitte - l[0] - k[0]) <= 2 && std::abs(l[1] - k[1]) <= 1 &&
                          std::abs(2 * Mitte - l[2] - k[2]) <= 2 && std::abs(l[3] - k[3]) <= 1;
      const bool gedreht = std::abs(2 * Mitte - l[0] - k[2]) <= 2 && std::abs(l[1] - k[3]) <= 1 &&
                           std::abs(2 * Mitte - l[2] - k[0]) <= 2 && std::abs(l[3] - k[1]) <= 1;
      Spiegel = Spiegel || gleich || gedreht;
    }
    EXPECT_TRUE(Spiegel) << ::testing::PrintToString(l);
  }
}

}  // namespace

// Picture mode 2 over the case list "1 3 5..7 999": cases 1, 3, 5, 6, 7 and the envelope.
TEST_F(Bildtest, ModeTwoCaseListWithEnvelope) {
  Rahmen();
  Lastfaelle(7);
  for (int i = 1; i <= 7; ++i) LaFaName[i] = "n" + std::to_string(i);
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_ThI;
  nMaMi = 1;
  Bild_Lauf = Zeichenlauf = 1;
  Bereich_neu = 0;
  Bilder_Modus = 2;
  Bild_Art = Modus2_M;
  Bild_LaFa_Anzahl = 7;
  LaFa_Liste = "1 3 5..7 999";
  mit_System = 1;
  Seite_vorbereiten();
  zeichnen(dc);
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{1, 3, 5, 6, 7, 999}));
  const auto T = dc.Texte();
  std::vector<std::string> Titel;
  for (const std::string &t : T)
    if (t.rfind("M-Li", 0) == 0) Titel.push_back(t);
  EXPECT_EQ(Titel, (std::vector<std::string>{"M-Li [kNm], LaFa, n1, Th.I.O", "M-Li [kNm], LaFa, n3, Th.I.O",
                                             "M-Li [kNm], LaFa, n5, Th.I.O", "M-Li [kNm], LaFa, n6, Th.I.O",
                                             "M-Li [kNm], LaFa, n7, Th.I.O", "M-Li [kNm] Grenz-Li. (MaMi)"}));
}

TEST_F(Bildtest, EigenformCaption) {
  Rahmen();
  Lastfaelle(1);
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_Eigenfrequenzen;
  Eigenform_Bild = 1;
  EigenWerte = Vektor_anlegen(3);
  EigenWerte_angelegt = 3;
  EigenWerte[2] = 3.5;
  const Bildangaben A = Bildangaben_Modus1(Bildart_Biegelinie, 2);
  EXPECT_EQ(A.Art, Art_Biegelinie);
  EXPECT_EQ(A.Titel, "2. Eigenform, Frequenz f =  3.50 Hz");
  bEigenJob = 1;
  EXPECT_FALSE(Bildangaben_Modus1(Bildart_M, 2).gezeichnet);  // only deflection and loads
  EXPECT_TRUE(Bildangaben_Modus1(Bildart_Lasten, 2).gezeichnet);
}

// Pinned column, L = 4 m, RQ 20/20 in S-235 under 100 kN: the N picture of the buckling job
// shows the Euler load pi² EI / L² = 17272 kN on the member with red (compression) pointers.
TEST_F(Bildlauf, BucklingPictureShowsTheBucklingLoadOfPlaneMembers) {
  Eingabedatei_Name = Testdaten("bild_knickstab.txt");
  ASSERT_EQ(Eingabedatei_lesen(), 1) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
  ASSERT_EQ(job_Berechnung, Job_Knicken);
  fileErg = std::tmpfile();
  ASSERT_EQ(System_berechnen_und_anzeigen(), 1);
  std::fill(std::begin(Bild_ein), std::end(Bild_ein), 0);
  Bild_ein[Bildart_N] = 1;
  Bild_neu_rechnen = 0;
  Bild_Lauf = Zeichenlauf = 1;
  Bilder_Modus = 1;
  Bild_LaFa = 1;
  Werte_anzeigen = 2;
  Seite();
  const double EI = 2.1e8 * std::pow(0.2, 4) / 12, Euler = M_PI * M_PI * EI / 16;
  int Werte = 0;
  for (const std::string &t : dc.Texte()) {
    char *Ende = nullptr;
    const double v = std::strtod(t.c_str(), &Ende);
    if (Ende && *Ende == 0 && std::fabs(v - Euler) < 1e-3 * Euler) ++Werte;
  }
  EXPECT_EQ(Werte, 1) << ::testing::PrintToString(dc.Texte());
  int rot = 0;
  for (const Aufruf &a : dc.Aufrufe)
    if (a.Art != Aufrufart::Text && a.Zeichenstift.Farbe == Farbe_Rot) ++rot;
  EXPECT_GT(rot, 0);
}

// Spatial frame: column of 3 m, beam of 4 m along x, 10 kN down at the beam end. My = 40 kNm
// at the column and the beam's fixed end; no moment about the members' z axes.
TEST_F(Bildlauf, SpatialFrameDrawsItsMomentDiagrams) {
  Rechnen("rechnen_rahmen3d.txt", {Bildart_M});
  Seite();
  const auto T = dc.Texte();
  EXPECT_GE(Anzahl_Text("40.0"), 1) << ::testing::PrintToString(T);
  const size_t blau = Diagrammlinien(Farbe_Blau).size(), rot = Diagrammlinien(Farbe_Rot).size();
  EXPECT_GT(blau + rot, 4u);
  Rechnen("rechnen_rahmen3d.txt", {Bildart_u});  // Mz
  Seite();
  EXPECT_EQ(Anzahl_Text("40.0"), 0) << ::testing::PrintToString(dc.Texte());
  EXPECT_TRUE(Diagrammlinien(Farbe_Blau).empty() && Diagrammlinien(Farbe_Rot).empty());
}

namespace {

// Envelope of the two-span beam (L = 4 m, g = p = 10 kN/m, p on span 1 only) with moment
// redistribution switched on: the black curves of the redistributed envelope lie over
// the envelope. Without a factor at the support they are the envelope itself: the
// smallest support moment is -gL²/8 - pL²/16 = -30 kNm.
TEST_F(Bildlauf, RedistributedEnvelopeIsDrawnOverTheEnvelope) {
  Rechnen("liste_zweifeld.txt", {Bildart_M});
  ListeDruck = {"8192", "8192"};
  Stabschalter_lesen();
  bUmlagerung = 1;
  Bild_LaFa = Grenzlinienfall;
  Seite();
  const Bildverlauf *V = Bildverlauf_holen(Art_M, Grenzlinienfall);
  ASSERT_NE(V, nullptr);
  ASSERT_EQ(V->Umlagerung.size(), 3u);
  ASSERT_EQ(V->Umlagerung[1].size(), 2u);
  const Bildlinie &Mu = V->Umlagerung[1][1];
  ASSERT_GE(Mu.Anzahl, 31);
  EXPECT_NEAR(Mu.Stellen[Mu.Anzahl], 4.0, 1e-9);
  EXPECT_NEAR(Mu.Werte[Mu.Anzahl], -30.0, 1e-3);
  // Drawn with the 0.35 mm black pen.
  int schwarz = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == Farbe_Schwarz && a->Zeichenstift.Breite == 3) ++schwarz;
  EXPECT_GE(schwarz, 2 * 2 * 30);
}

}  // namespace
