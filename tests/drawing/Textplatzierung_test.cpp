// Plain texts through the placement service: their own place when free, else the first
// free one near it, inside the picture's cell.
#include "Zeichentest.h"
#include "drawing/Beschriftung.h"
#include "drawing/Linien.h"
#include "drawing/Texte.h"

namespace {

class Textplatzierung : public Zeichnen {
 protected:
  void TearDown() override {
    Beschriftungen_beenden(dc);
    Zeichnen::TearDown();
  }
  Punkt Anker(const std::string &t) const {
    for (const Aufruf *a : dc.der_Art(Aufrufart::Text))
      if (a->Text == t) return a->Punkte[0];
    return {-1, -1};
  }
};

TEST_F(Textplatzierung, OwnPlaceWhenFreeElseNearby) {
  // Outside a picture a text stands where it is asked to, whatever lies there.
  Text_platziert_schreiben(dc, 2, 10, 50, "a", 320, "Arial");
  Text_platziert_schreiben(dc, 2, 10, 50, "b", 320, "Arial");
  EXPECT_EQ(Anker("b"), (Punkt{100, 500}));

  dc.Leeren();
  Beschriftungen_loeschen(dc);
  Beschriftungszelle_setzen({0, 2000, 2000, 0});
  Text_platziert_schreiben(dc, 2, 10, 50, "-3.50", 320, "Arial");
  Text_platziert_schreiben(dc, 2, 10, 50, "-1.73", 320, "Arial");
  EXPECT_EQ(Anker("-3.50"), (Punkt{100, 500}));
  // A line height (1.2 x 3.2 mm) below: the first free place.
  EXPECT_EQ(Anker("-1.73"), (Punkt{100, 461}));

  // A line drawn while the texts are held back still keeps them off: it runs through the
  // text's own place, so the text goes a line down.
  {
    const Werte_zurueckhalten Werte;
    Text_platziert_schreiben(dc, 2, 100, 50, "12.43", 320, "Arial");
    EXPECT_TRUE(Anker("12.43").x < 0);
    Linie_zeichnen(dc, 2, Linie_voll, 0.25, Farbe_Schwarz, 90, 48.4, 140, 48.4);
  }
  EXPECT_EQ(Anker("12.43"), (Punkt{1000, 461}));

  // At the cell's right edge the text moves back into the cell.
  Text_platziert_schreiben(dc, 2, 198, 100, "Kraftgr.", 320, "Arial");
  const Rechteck r = dc.Umriss(dc.Aufrufe.back());
  EXPECT_LE(r.rechts, 2000);
}

// A window number outside the table places and writes nothing (and reads nothing past it).
TEST_F(Textplatzierung, WindowOutsideTheTableWritesNothing) {
  Beschriftungen_loeschen(dc);
  for (int i : {-1, 11}) {
    Text_platziert_schreiben(dc, i, 10, 50, "a", 320, "Arial");
    EXPECT_TRUE(Anker_um_Punkt(dc, i, 10, 50, "a", 320, "Arial", {1.0}).empty()) << i;
  }
  EXPECT_TRUE(dc.Texte().empty());
}

// The cell a picture sets for its labels holds for texts placed among anchors too: an
// anchor whose text would stand outside it is passed over.
TEST_F(Textplatzierung, AnchorsKeepToThePicturesOwnCell) {
  Beschriftungen_loeschen(dc);
  Beschriftungszelle_setzen({0, 1000, 1000, 0});
  const std::vector<std::array<double, 2>> Anker{{150, 50}, {10, 50}};
  EXPECT_EQ(Text_platzieren(dc, 2, Anker, "7.25", 320, 0, "Arial"), 1);
}

}  // namespace
