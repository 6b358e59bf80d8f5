// Every picture of a sheet shows its texts whole: each text and line inside its cell, no
// text over another text, and no line through a text a reader has to read.
#include <cmath>

#include "Bildlauf.h"
#include "drawing/Projektion.h"
#include "model/Stabtabelle.h"
#include "pictures/Bildarten.h"
#include "pictures/Knotenkraefte.h"
#include "support/Bildpruefung.h"

namespace {

struct Blattfall {
  const char *Datei;
  std::vector<int> Bilder;
};

std::ostream &operator<<(std::ostream &o, const Blattfall &f) { return o << f.Datei; }

class Bildklarheit : public Bildlauf, public ::testing::WithParamInterface<Blattfall> {
 protected:
  // The first fault of the sheet drawn last, empty when there is none.
  std::string Erster_Fehler() const { return Erster_Bildfehler(dc, Bildzellen()); }
};

TEST_P(Bildklarheit, EveryCaseShowsItsTextsWholeAndClear) {
  const Blattfall &f = GetParam();
  Rechnen(f.Datei, f.Bilder);
  std::vector<int> Faelle;
  for (int Fall = 1; Fall <= nLaFa + nLaKo; ++Fall) Faelle.push_back(Fall);
  if (nMaMi > 0) Faelle.push_back(Grenzlinienfall);
  for (int Fall : Faelle) {
    Auswahlfall_zeigen(Fall);  // as the result selector does
    Seite();
    const std::string e = Erster_Fehler();
    EXPECT_TRUE(e.empty()) << f.Datei << ", Fall " << Fall << ": " << e;
  }
}

const std::vector<int> Alle = {Bildart_System, Bildart_Lasten, Bildart_N, Bildart_Q, Bildart_M};

INSTANTIATE_TEST_SUITE_P(
    Blaetter, Bildklarheit,
    ::testing::Values(Blattfall{"../../beispiele/Rahmen.txt", Alle},
                      Blattfall{"../../beispiele/Fachwerk.txt", Alle},
                      Blattfall{"../../beispiele/Traegerrost.txt", Alle}, Blattfall{"bild_portal.txt", Alle},
                      Blattfall{"bild_portal_stapel.txt", Alle}, Blattfall{"bild_rost_lako.txt", Alle},
                      Blattfall{"bild_rost_einspannung.txt", Alle}, Blattfall{"bild_fachwerk_lako.txt", Alle},
                      Blattfall{"bild_rahmen3d_lako.txt", Alle}, Blattfall{"bild_zweifeld_mami.txt", Alle},
                      Blattfall{"bild_rahmen_mami.txt", Alle}));

}  // namespace

namespace {

// The node-force window of one input: every node in every case, drawn as the window opens
// (real directions, all components, the spatial view "xyz"), also with the member sum of
// the members meeting the node.
struct Knotenfall {
  const char *Datei;
  int Modus;  // 0 real force directions, 1 positive N, Q, M directions
};

std::ostream &operator<<(std::ostream &o, const Knotenfall &f) { return o << f.Datei << " " << f.Modus; }

class Knotenbildklarheit : public Bildlauf, public ::testing::WithParamInterface<Knotenfall> {
 protected:
  void TearDown() override {
    Knotenkraft_Modus = 0;
    Bildlauf::TearDown();
  }
  // The members meeting node n, as the member-sum field takes them.
  static std::string Staebe_am(int n) {
    std::string s;
    for (int i = 1; i <= nStab; ++i)
      if (StabKnotLi[i] == n || StabKnotRe[i] == n) s += (s.empty() ? "" : " ") + std::to_string(i);
    return s;
  }
};

TEST_P(Knotenbildklarheit, EveryNodeShowsItsForcesWholeAndClear) {
  const Knotenfall &f = GetParam();
  Rechnen(f.Datei, {Bildart_N});
  Augabstand = 1000000;
  Drehung_x = -60 / 57.2957795, Drehung_y = -29 / 57.2957795, Drehung_z = -15 / 57.2957795;
  // The frame of the window as it opens and of a wide one, on a screen of 96 dpi.
  for (const auto &[Breite, Hoehe] : {std::pair{427, 575}, std::pair{1250, 560}}) {
    for (int n = 1; n <= nKnot; ++n)
      for (int k = 1; k <= Bild_LaFa_Anzahl; ++k)
        for (const std::string &Staebe : {std::string(), Staebe_am(n)}) {
          if (isRAHM && !Staebe.empty()) continue;
          Knotenkraft_Modus = f.Modus;
          Aufzeichnungsflaeche w(Breite, Hoehe, 96 / 254.0);
          int Knoten = n, Fall = k;
          const int gezeichnet = isRAHM
                                     ? Knotenkraefte_zeichnen_3D(w, Knoten, Fall, "alle", 127, 1)
                                     : Knotenkraefte_zeichnen_2D(w, Knoten, Fall, Staebe, 0, 90, 1, 1, 1024);
          if (!gezeichnet) continue;
          Rechteck r = w.Ausschnitt();
          // The frame, widened by the margin the cells of a sheet get.
          const Rechteck Rahmen{std::min(r.links, r.rechts) - 5, std::max(r.oben, r.unten) + 5,
                                std::max(r.links, r.rechts) + 5, std::min(r.oben, r.unten) - 5};
          const std::string e = Erster_Bildfehler(w, {Rahmen});
          ASSERT_TRUE(e.empty()) << f.Datei << ", " << Breite << " x " << Hoehe << ", Knoten " << n
                                 << ", Fall " << k << ", Stäbe \"" << Staebe << "\": " << e;
        }
  }
}

INSTANTIATE_TEST_SUITE_P(Knotenkraftfenster, Knotenbildklarheit,
                         ::testing::Values(Knotenfall{"../../beispiele/Rahmen.txt", 0},
                                           Knotenfall{"../../beispiele/Rahmen.txt", 1},
                                           Knotenfall{"knoten_portal.txt", 0},
                                           Knotenfall{"../../beispiele/Traegerrost.txt", 0},
                                           Knotenfall{"bild_rost_einspannung.txt", 0},
                                           Knotenfall{"../../beispiele/Fachwerk.txt", 0},
                                           Knotenfall{"bild_fachwerk_lako.txt", 0},
                                           Knotenfall{"bild_rahmen3d_lako.txt", 0}));

}  // namespace
