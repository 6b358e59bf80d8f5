// The pages of the stress-strain, polygon and bracing tools show their pictures whole:
// every text and line inside the cell the page gives the picture, no text over another
// text and no line through a text.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ablauf/Listenwerkzeuge.h"
#include "pictures/Bildtest.h"
#include "pictures/Zeichnen.h"
#include "stressstrain/Aussteifung.h"
#include "stressstrain/Polygonquerschnitt.h"
#include "stressstrain/Varnok_Lauf.h"
#include "stressstrain/Varnok_Seite.h"
#include "stressstrain/Varnok_Zustand.h"
#include "support/Bildpruefung.h"

namespace fs = std::filesystem;

namespace {

enum class Werkzeug { Varnok, Polygon, Aussteifung };

struct Seitenfall {
  const char *Name;
  Werkzeug Art;
  std::vector<std::string> Liste;
  int Bilder;              // pictures on the page (stress-strain: its load cases)
  int Bild_LaFa;           // bracing: the case shown (4 all)
  int Schriftgroesse = 0;  // bracing: 0 small, 2 large labels
};

std::ostream &operator<<(std::ostream &o, const Seitenfall &f) { return o << f.Name; }

// Rows and columns of a page of n pictures: the stress-strain grid and the bracing grid.
void Varnok_Raster(int n, int &Spalten, int &Zeilen) {
  Spalten = n <= 2 ? 1 : n <= 6 ? 2 : n <= 12 ? 3 : 4;
  Zeilen = n <= 2 ? 2 : n <= 4 ? 2 : n <= 6 ? 3 : n <= 9 ? 3 : n <= 12 ? 4 : (n + 3) / 4;
}

Rechteck Zehntel(double x0, double y0, double x1, double y1) {
  return {static_cast<int>(x0 * 10), static_cast<int>(y1 * 10), static_cast<int>(x1 * 10),
          static_cast<int>(y0 * 10)};
}

class Werkzeugseiten : public Bildtest, public ::testing::WithParamInterface<Seitenfall> {
 protected:
  void SetUp() override {
    Bildtest::SetUp();
    Varnok_Zustand_zuruecksetzen();
    Ordner = Testordner_anlegen("tramino_seiten_");
    TEMP.emplace("TEMP", Ordner.string());
  }
  void TearDown() override {
    ListeWerkzeug.clear();
    Varnok_Zustand_zuruecksetzen();
    Polygonquerschnitt_zuruecksetzen();
    Aussteifung_Stand = Aussteifung_Ergebnis();
    nScheiben = 0;
    Werkzeugseiten_zuruecksetzen();
    TEMP.reset();
    std::error_code ec;
    fs::remove_all(Ordner, ec);
    Bildtest::TearDown();
  }

  // Draws the page of the row; false when its tool refused the list.
  bool zeichnen_(const Seitenfall &f) {
    Listenwerkzeugseiten_eintragen();
    switch (f.Art) {
      case Werkzeug::Varnok: {
        Werkzeugseite_eintragen(
            Seitenart::Varnok, [](Zeichenflaeche &d) { Varnok_zeichnen(d); }, nullptr);
        ListeWerkzeug = f.Liste;
        Seiten_Modus = 2;
        Varnok_Dateien_setzen((Ordner / "daten.txt").string());
        if (!Varnok_rechnen()) return false;
        break;
      }
      case Werkzeug::Polygon: {
        std::string F;
        if (!Polygonliste_lesen(f.Liste, F)) return false;
        Seiten_Modus = 1;
        break;
      }
      case Werkzeug::Aussteifung: {
        Aussteifungsliste L;
        std::string F;
        Aussteifung_Ergebnis E;
        if (!Aussteifungsliste_lesen(f.Liste, L, F) || !Aussteifung_rechnen(L, nullptr, E, F)) return false;
        Aussteifung_Stand = E;
        nScheiben = E.n;
        Aussteifung_Modus = 1;
        Bild_ein[1] = Bild_ein[2] = 1;
        Zeichenfaktor[6] = 1;
        Bild_LaFa = f.Bild_LaFa;
        Schriftgroesse = f.Schriftgroesse;
        break;
      }
    }
    Seite_vorbereiten();
    zeichnen(dc);
    return true;
  }

  // The cells the page lays its pictures out in (logical units, 0.1 mm), from the frame
  // the page drew: window 1's origin and the picture area's size, gaps and margins.
  std::vector<Rechteck> Zellen(const Seitenfall &f) const {
    std::vector<Rechteck> Z;
    const double x1 = VP_x[1] + Bildrand_links, y1 = VP_y[1] + Bildrand_unten;
    if (f.Art == Werkzeug::Polygon) {
      // The drawing left of the value table, below the title; the table right of it.
      const double oben = y1 + Bild_Hoehe, Tabelle = VP_x[1] + VP_Breite[1] - 90;
      Z.push_back(Zehntel(x1, y1, Tabelle, oben - 14));
      Z.push_back(Zehntel(Tabelle, y1, x1 + Bild_Breite, oben - 14));
      Z.push_back(Zehntel(x1, oben - 14, x1 + Bild_Breite, oben));
      return Z;
    }
    int Spalten = 1, Zeilen = 1;
    if (f.Art == Werkzeug::Varnok)
      Varnok_Raster(f.Bilder, Spalten, Zeilen);
    else
      Spalten = f.Bilder >= 3 ? 2 : 1, Zeilen = f.Bilder >= 2 ? 2 : 1;
    const double h = (Bild_Hoehe - (Zeilen + 1) * Bildabstand_v) / Zeilen;
    const double w = (Bild_Breite - (Spalten + 1) * Bildabstand_h) / Spalten;
    for (int k = 0; k < f.Bilder; ++k) {
      const int i = k % Spalten + 1, j = k / Spalten + 1;
      const double x = x1 + i * Bildabstand_h + (i - 1) * w, y = y1 + Bild_Hoehe - j * (Bildabstand_v + h);
      // A stress-strain picture's title and forces stand in the gap above its cell.
      const double Kopf = f.Art == Werkzeug::Varnok ? Bildabstand_v : 0;
      Z.push_back(Zehntel(x, y, x + w, y + h + Kopf));
    }
    return Z;
  }

  fs::path Ordner;
  std::optional<Umgebung_gesetzt> TEMP;
};

TEST_P(Werkzeugseiten, EveryPictureShowsItsTextsWholeAndClear) {
  const Seitenfall &f = GetParam();
  ASSERT_TRUE(zeichnen_(f)) << f.Name;
  const std::string e = Erster_Bildfehler(dc, Zellen(f));
  EXPECT_TRUE(e.empty()) << f.Name << ": " << e;
}

// A rectangle 30 x 50 under a normal force and two moments; an L section whose principal
// axes stand askew to the input axes; a reinforced rectangle in the ultimate, design and
// state-I modes; nine cases in the narrow cells of a 3 x 3 grid, one of them beyond what
// the section carries.
const std::vector<std::string> Rechteck_zwei_Momente = {"VARNOK", "Zwei Momente", "RECT E-30000",
                                                        "30 50",  "LAFA",         "1 1 -500 100 50"};
const std::vector<std::string> L_Querschnitt = {"VARNOK", "Winkel", "POLY E-30000",  "0 0",
                                                "40 0",   "40 10",  "10 10",         "10 60",
                                                "0 60",   "LAFA",   "1 1 -100 50 20"};
const std::vector<std::string> Fuenf_Faelle = {
    "VARNOK",       "T",        "RECT E-30000", "30 50",        "LAFA", "1 1 -500",
    "1 1 -500 100", "1 1 -100", "1 1 -100 10",  "1 1 -500 0 50"};
// A 30 x 50 rectangle of C-30 with two bars of 10 cm² below and two of 5 cm² above, and
// the given load cases.
std::vector<std::string> Stahlbetonliste(const std::string &Titel, const std::vector<std::string> &Faelle) {
  std::vector<std::string> z = {"VARNOK",     "RECT C-30", "30 50",    "PUNK BST-500 C-30",
                                "-10 -20 10", "10 -20 10", "-10 20 5", "10 20 5"};
  z.insert(z.begin() + 1, Titel);
  z.push_back("LAFA");
  z.insert(z.end(), Faelle.begin(), Faelle.end());
  return z;
}
const std::vector<std::string> Stahlbeton =
    Stahlbetonliste("Stahlbeton", {"T1 3 1.0 0 100 40", "B1 4 1.5 -200 150 60", "Z2 1 1.0 -300 80 30"});
const std::vector<std::string> Neun_Faelle =
    Stahlbetonliste("Neun", {"A1 1 1.0 -500 120 60", "A2 2 1.0 -300 150 -40", "A3 2 1.0 -900 -80 20",
                             "A4 3 1.0 -100 60 30", "A5 1 1.0 200 10 -5", "A6 2 1.0 0 5000 4000",
                             "A7 4 1.5 -1500 60 60", "A8 1 1.0 -100 0 80", "A9 3 1.0 -2000 0 0"});
// A circular column with a ring of bars and a hole, designed and checked in state II.
const std::vector<std::string> Kreis_mit_Loch = {"VARNOK",
                                                 "Kreis",
                                                 "RUND C-30",
                                                 "25 24",
                                                 "RUND C-30",
                                                 "-8 12",
                                                 "PUKR BST-500 C-30",
                                                 "20 8 3.14",
                                                 "LAFA",
                                                 "K1 4 1.5 -800 80 40",
                                                 "K2 2 1.0 -500 60 20"};
const std::vector<std::string> Achsen_xy = {"VARNOK X", "xy",    "POLY E-30000",   "0 0",
                                            "40 0",     "40 10", "10 10",          "10 60",
                                            "0 60",     "LAFA",  "1 1 -100 50 20", "1 1 -400 -30 10"};
const std::vector<std::string> Vier_Waende = {"ELEM",        "A 0 0 2 0 90", "B 10 0 1 0 90", "C 0 0 1 0 0",
                                              "D 0 6 1 0 0", "LAST",         "0 10 0",        "5 0 0"};
// Walls at skew angles around a long slab, loaded both ways, with a restraint strain.
const std::vector<std::string> Schraege_Waende = {
    "TEXT",         "Schräge Wände", "ELEM",          "A 0 0 3 1 30", "B 20 0 2 0.5 120",
    "C 20 6 1 1 0", "D 0 6 2 0 75",  "E 10 3 1 1 45", "LAST",         "12 0 30",
    "0 -8 -20",     "ZWANG",         "-2E-4"};
const std::vector<std::string> Polygon_L = {"TEXT",  "Winkel 40 x 60", "POLY",  "0 0", "40 0",
                                            "40 10", "10 10",          "10 60", "0 60"};
// A flat plate with many corners: the numbers crowd on a short edge.
const std::vector<std::string> Polygon_flach = {"TEXT", "Platte mit Nase", "POLY",  "0 0",  "100 0", "100 8",
                                                "62 8", "60 12",           "58 12", "56 8", "0 8"};

INSTANTIATE_TEST_SUITE_P(
    Seiten, Werkzeugseiten,
    ::testing::Values(Seitenfall{"Varnok_zwei_Momente", Werkzeug::Varnok, Rechteck_zwei_Momente, 1, 0},
                      Seitenfall{"Varnok_Hauptachsen", Werkzeug::Varnok, L_Querschnitt, 1, 0},
                      Seitenfall{"Varnok_fuenf_Faelle", Werkzeug::Varnok, Fuenf_Faelle, 5, 0},
                      Seitenfall{"Varnok_Stahlbeton", Werkzeug::Varnok, Stahlbeton, 3, 0},
                      Seitenfall{"Varnok_neun_Faelle", Werkzeug::Varnok, Neun_Faelle, 9, 0},
                      Seitenfall{"Varnok_Kreis", Werkzeug::Varnok, Kreis_mit_Loch, 2, 0},
                      Seitenfall{"Varnok_Achsen_xy", Werkzeug::Varnok, Achsen_xy, 2, 0},
                      Seitenfall{"Polygon_Beispiel", Werkzeug::Polygon, Polygon_Beispiel(), 1, 0},
                      Seitenfall{"Polygon_Winkel", Werkzeug::Polygon, Polygon_L, 1, 0},
                      Seitenfall{"Polygon_flach", Werkzeug::Polygon, Polygon_flach, 1, 0},
                      Seitenfall{"Aussteifung_Beispiel", Werkzeug::Aussteifung, Aussteifung_Beispiel(), 3, 4},
                      Seitenfall{"Aussteifung_gross", Werkzeug::Aussteifung, Aussteifung_Beispiel(), 3, 4, 2},
                      Seitenfall{"Aussteifung_vier_Waende", Werkzeug::Aussteifung, Vier_Waende, 3, 4},
                      Seitenfall{"Aussteifung_LaFa1", Werkzeug::Aussteifung, Vier_Waende, 2, 1},
                      Seitenfall{"Aussteifung_schraeg", Werkzeug::Aussteifung, Schraege_Waende, 4, 4, 1}),
    [](const ::testing::TestParamInfo<Seitenfall> &i) { return std::string(i.param.Name); });

}  // namespace
