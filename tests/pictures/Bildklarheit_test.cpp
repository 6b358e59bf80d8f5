// Every picture of a sheet shows its texts whole: each text and line inside its cell, no
// text over another text, and no line through a text a reader has to read.
#include <algorithm>
#include <cmath>
#include <utility>

#include "Bildlauf.h"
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
  for (int Fall = 1; Fall <= nLaFa + nLaKo; ++Fall) {
    Bild_LaFa = Fall;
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
                      Blattfall{"bild_rahmen3d_lako.txt", Alle},
                      Blattfall{"bild_raum3d_lako.txt", {Bildart_System, Bildart_Lasten}}));

// The loads picture of a spatial structure shows it at the scale and place of the system
// picture beside it: every node mark (a black circle or disc) lies at the same point of
// its cell in both pictures.
class Raumlastbild : public Bildlauf, public ::testing::WithParamInterface<const char *> {
 protected:
  // Centres of the node marks inside the cell, from its lower-left corner, in order.
  std::vector<std::pair<int, int>> Knotenmarken(const Rechteck &z) const {
    std::vector<std::pair<int, int>> p;
    for (const Aufruf &a : dc.Aufrufe) {
      if ((a.Art != Aufrufart::Ellipse && a.Art != Aufrufart::Torte) || a.Zeichenstift.Farbe != Farbe_Schwarz)
        continue;
      const int x = (a.Rahmen.links + a.Rahmen.rechts) / 2, y = (a.Rahmen.oben + a.Rahmen.unten) / 2;
      if (x > z.links && x < z.rechts && y > z.unten && y < z.oben) p.emplace_back(x - z.links, y - z.unten);
    }
    std::sort(p.begin(), p.end());
    return p;
  }
};

TEST_P(Raumlastbild, NodesLieWhereTheSystemPictureShowsThem) {
  Rechnen(GetParam(), {Bildart_System, Bildart_Lasten});
  for (int Fall = 1; Fall <= nLaFa + nLaKo; ++Fall) {
    Bild_LaFa = Fall;
    Seite();
    // The loads picture's cell first, the system picture's last.
    const std::vector<Rechteck> Z = Bildzellen();
    ASSERT_EQ(Z.size(), 2u);
    const auto System = Knotenmarken(Z.back()), Lasten = Knotenmarken(Z.front());
    ASSERT_FALSE(System.empty());
    ASSERT_EQ(System.size(), Lasten.size()) << "Fall " << Fall;
    for (std::size_t k = 0; k < System.size(); ++k) {
      EXPECT_NEAR(System[k].first, Lasten[k].first, 1) << "Fall " << Fall << ", Marke " << k;
      EXPECT_NEAR(System[k].second, Lasten[k].second, 1) << "Fall " << Fall << ", Marke " << k;
    }
    EXPECT_TRUE(Erster_Bildfehler(dc, Z).empty()) << "Fall " << Fall << ": " << Erster_Bildfehler(dc, Z);
    // No value touches a support's circle (red, green or blue) in the loads picture.
    const Rechteck &L = Z.front();
    for (const Aufruf *k : dc.der_Art(Aufrufart::Ellipse)) {
      const Rechteck &r = k->Rahmen;
      const Farbwert f = k->Zeichenstift.Farbe;
      if ((f != Farbe_Rot && f != Farbe_Gruen && f != Farbe_Blau) || r.links < L.links || r.rechts > L.rechts)
        continue;
      for (const Aufruf *t : dc.der_Art(Aufrufart::Text)) {
        const Rechteck u = dc.Umriss(*t);
        if (u.links < L.links || u.rechts > L.rechts || u.unten < L.unten || u.oben > L.oben) continue;
        EXPECT_FALSE(u.links < r.rechts && r.links < u.rechts && u.unten < r.oben && r.unten < u.oben)
            << "Fall " << Fall << ": \"" << t->Text << "\" am Lagersymbol";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Raumtragwerke, Raumlastbild,
                         ::testing::Values("../../beispiele/Fachwerk.txt", "bild_fachwerk_lako.txt",
                                           "bild_rahmen3d_lako.txt", "bild_raum3d_lako.txt"));

}  // namespace
