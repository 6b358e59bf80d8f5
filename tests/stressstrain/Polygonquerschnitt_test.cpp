// Polygon section values tool: reading the point list (absolute and relative points,
// references, title) and the page with its value table.
#include "stressstrain/Polygonquerschnitt.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ablauf/Blockbearbeitung.h"
#include "ablauf/Listenwerkzeuge.h"
#include "drawing/Zeitkurve.h"
#include "jx_Lib/Arbeitsordner.h"
#include "pictures/Bildtest.h"

namespace fs = std::filesystem;

class Polygonwerkzeug : public Bildtest {
 protected:
  bool Text_da(const std::string &t) const {
    for (const std::string &s : dc.Texte())
      if (s == t) return true;
    return false;
  }
  void Seite() {
    Listenwerkzeugseiten_eintragen();
    Seiten_Modus = 1;
    dc.Leeren();
    Seite_vorbereiten();
    zeichnen(dc);
  }
};

// The example girder, read from its relative points: bottom flange 30 x 19, a haunch
// 2 high narrowing from 30 to 10, a web 10 x 39, a haunch 10 high widening to 30 and a top
// flange 30 x 10. A = 570 + 40 + 390 + 200 + 300 = 1500. About the vertical axis of
// symmetry (y = 15): 19*30^3/12 + 10*30^3/12 + 39*10^3/12 + the trapezoids
// h (b1 + b2)(b1^2 + b2^2)/48 = 2*40*1000/48 and 10*40*1000/48: IzH = 78500.
TEST_F(Polygonwerkzeug, ExampleGivesTheHandValuesOnItsPage) {
  std::string F;
  ASSERT_EQ(Polygonliste_lesen(Polygon_Beispiel(), F), 1) << F;
  ASSERT_EQ(Polygon.Anzahl(), 12);
  const double y[] = {0, 30, 30, 20, 20, 30, 30, 0, 0, 10, 10, 0};
  const double z[] = {0, 0, 19, 21, 60, 70, 80, 80, 70, 60, 21, 19};
  for (int i = 1; i <= 12; ++i) {
    EXPECT_DOUBLE_EQ(Polygon.y[i], y[i - 1]) << i;
    EXPECT_DOUBLE_EQ(Polygon.z[i], z[i - 1]) << i;
  }
  EXPECT_EQ(QWerte_Titel, "Beispiel: Spannbetonträger");
  Seite();
  EXPECT_TRUE(Text_da("A   = 1500 "));
  EXPECT_TRUE(Text_da("IyH = 1.11458E+06  "));
  EXPECT_TRUE(Text_da("IzH = 78500  "));
  EXPECT_TRUE(Text_da("ys =  15.000   zs =  38.447  al°=   0.00"));
  EXPECT_TRUE(Text_da("  2   30.000    0.000   15.000   -38.447"));
  EXPECT_TRUE(Text_da("Beispiel: Spannbetonträger"));
  EXPECT_EQ(Querformat, 0);
}

TEST_F(Polygonwerkzeug, RelativePointsAndReferences) {
  struct Fall {
    std::vector<std::string> Zeilen;
    double y, z;  // the last point
  };
  const Fall Faelle[] = {
      {{"POLY", "0 0", "30 0", "0 19 -1"}, 30, 19},         // the point before
      {{"POLY", "0 0", "30 0", "0 19 -1", "5 0 1"}, 5, 0},  // point 1 itself
      {{"POLY", "0 0", "30 0", "0 19 2"}, 30, 19},
      {{"POLY", "1 1", "1 2 1 4", "7"}, 2, 3},  // further tokens ignored; one token is no point
  };
  for (const Fall &f : Faelle) {
    std::string F;
    ASSERT_EQ(Polygonliste_lesen(f.Zeilen, F), 1) << F;
    const int n = Polygon.Anzahl();
    EXPECT_EQ(Polygon.y[n], f.y) << f.Zeilen.back();
    EXPECT_EQ(Polygon.z[n], f.z) << f.Zeilen.back();
  }
  for (const char *Bezug : {"0 1 3", "0 1 0", "0 1 -3", "0 1 2.5"}) {
    std::string F;
    EXPECT_EQ(Polygonliste_lesen({"POLY", "0 0", "1 0", Bezug}, F), std::string(Bezug) == "0 1 2.5" ? 1 : 0)
        << Bezug;
    if (std::string(Bezug) != "0 1 2.5") {
      EXPECT_NE(F.find("Zeile 4"), std::string::npos) << F;
      EXPECT_EQ(Polygon.Anzahl(), 0);
    }
  }
}

TEST_F(Polygonwerkzeug, PageStaysWhenTheCurveBuffersAreReused) {
  std::string F;
  ASSERT_EQ(Polygonliste_lesen({"TEXT", "Rechteck", "POLY", "0 0", "4 0", "4 2", "0 2"}, F), 1);
  Seite();
  // Rectangle 4 x 2: A = 8, I about the horizontal axis 4*2^3/12 = 2.667, about the
  // vertical 2*4^3/12 = 10.667 (the strong axis: alpha 90), centroid in the middle.
  EXPECT_TRUE(Text_da("A   = 8 "));
  EXPECT_TRUE(Text_da("IyH = 10.6667  "));
  EXPECT_TRUE(Text_da("IzH = 2.66667  "));
  EXPECT_TRUE(Text_da("ys =   2.000   zs =   1.000  al°=  90.00"));
  const std::vector<std::string> vorher = dc.Texte();
  // A time history records its curves into the shared curve buffers.
  for (int k = 1; k <= 200; ++k) Kurvenpunkt_speichern(k, 200, k * 0.01, 100.0 + k);
  ZeitKurveT[0] = 7;  // and a design picture writes element 0
  Seite();
  EXPECT_EQ(dc.Texte(), vorher);
}

TEST_F(Polygonwerkzeug, CommandReadsTheListFileAndShowsThePage) {
  const fs::path Ordner = Testordner_anlegen("polygon");
  ASSERT_FALSE(Ordner.empty());
  Umgebung_gesetzt t("TEMP", Ordner.string());
  const fs::path Arbeit = Arbeitsordner();
  {
    std::ofstream l(Arbeit / "Tramino_QWerte.txt");
    l << "POLY\n0 0\n3 0\n3 3\n0 3\n";
  }
  fs::permissions(Arbeit / "Tramino_QWerte.txt", fs::perms::owner_read);  // read-only lists load too
  Aussteifung_Modus = 1;
  Blockeditor_Dienst() = [](Blockeditor_Auftrag &a) { a.OK = true; };
  Polygonquerschnitt_eingeben();
  EXPECT_EQ(Seiten_Modus, 1);
  EXPECT_EQ(Aussteifung_Modus, 0);
  EXPECT_EQ(Polygon.Anzahl(), 4);
  Seite();
  EXPECT_TRUE(Text_da("A   = 9 "));

  // A wrong reference is reported with its line; the page stays empty.
  fs::permissions(Arbeit / "Tramino_QWerte.txt", fs::perms::owner_all);
  {
    std::ofstream l(Arbeit / "Tramino_QWerte.txt");
    l << "POLY\n0 0\n3 0\n3 3 7\n";
  }
  Polygonquerschnitt_eingeben();
  EXPECT_TRUE(Meldung_enthaelt("Zeile 4"));
  Seite();
  EXPECT_TRUE(dc.Aufrufe.empty());
  Blockeditor_Dienst() = {};
  fs::remove_all(Ordner);
}
