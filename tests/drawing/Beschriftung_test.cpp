// The placement of value labels in a crowded picture: the first place when it is free, a
// place off the symbols marked, a shorter number where only that fits, and no label over
// another label where every place is taken by labels.
#include "drawing/Beschriftung.h"

#include <string>

#include "Zeichentest.h"
#include "drawing/Texte.h"
#include "support/Bildpruefung.h"

namespace {

// Window 1 is the picture's cell, Breite mm wide and 40 mm high; window 2 the model in
// sheet millimetres from the cell's corner. The label's point lies in the cell's middle.
struct Szene {
  const char *Name;
  double Breite;
  const char *Text;
  enum { Leer, Kreis, Belegt } Hindernis;
  const char *Erwartet;  // the text written
};

std::ostream &operator<<(std::ostream &o, const Szene &s) { return o << s.Name; }

class Beschriftung : public Zeichnen, public ::testing::WithParamInterface<Szene> {
 protected:
  void SetUp() override {
    Zeichnen::SetUp();
    const Szene &s = GetParam();
    for (double &r : Innenrand) r = 0;
    Bildfenster_setzen(1, 0, 0, 0, s.Breite, 40, 1);
    Bildfenster_setzen(2, 0, 0, 0, s.Breite, 40, 1);
    Beschriftungen_loeschen(dc);
  }
  void TearDown() override {
    Beschriftungen_beenden(dc);
    Zeichnen::TearDown();
  }
};

TEST_P(Beschriftung, LabelTakesAFreePlaceOrGivesWay) {
  const Szene &s = GetParam();
  const double x = s.Breite / 2, y = 20;
  // The first place: the text of a leader up and to the right.
  Aufzeichnungsflaeche frei;
  frei.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  Rechteck Erste;
  Hinweis_Umriss(frei, 2, x, y, s.Text, 320, "Arial", 1, 1, true, &Erste);
  if (s.Hindernis == Szene::Kreis)  // a support's circle, 2 mm across, on that text
    Beschriftung_Symbol({(Erste.links + Erste.rechts) / 2 - 10, (Erste.oben + Erste.unten) / 2 + 10,
                         (Erste.links + Erste.rechts) / 2 + 10, (Erste.oben + Erste.unten) / 2 - 10});
  if (s.Hindernis == Szene::Belegt) Beschriftung_belegen({0, 400, int(s.Breite * 10), 0});
  Wert_platziert_schreiben(dc, 2, x, y, s.Text, true, 1, 1, 320, "Arial");
  const auto T = dc.der_Art(Aufrufart::Text);
  ASSERT_EQ(T.size(), 1u);
  EXPECT_EQ(T[0]->Text, s.Erwartet);
  const Rechteck u = dc.Umriss(*T[0]);
  if (s.Hindernis == Szene::Leer && s.Breite > 20) {
    // Free: the first place, reached by the leader alone.
    Text_mit_Hinweislinie_transparent(frei, 2, x, y, s.Text, 320, "Arial", 1, 1);
    EXPECT_EQ(dc.Aufrufe, frei.Aufrufe);
  }
  if (s.Hindernis == Szene::Kreis) {
    // Clear of the circle's box.
    const int mx = (Erste.links + Erste.rechts) / 2, my = (Erste.oben + Erste.unten) / 2;
    EXPECT_TRUE(u.rechts <= mx - 10 || u.links >= mx + 10 || u.oben <= my - 10 || u.unten >= my + 10)
        << u.links << " " << u.unten << " " << u.rechts << " " << u.oben;
  }
  if (std::string(s.Text) != s.Erwartet) {
    // A shortened number stands whole in its cell (the narrow cell holds no other form).
    EXPECT_GE(u.links, 0);
    EXPECT_LE(u.rechts, int(s.Breite * 10));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Szenen, Beschriftung,
    ::testing::Values(Szene{"Frei", 60, "12.34", Szene::Leer, "12.34"},
                      Szene{"KreisAufDerErstenStelle", 60, "12.34", Szene::Kreis, "12.34"},
                      // 6 mm each side of the point: the leader takes 1.6 mm, a digit 1.6 mm;
                      // only two digits fit, to the left.
                      Szene{"SchmaleZelleKuerzt", 12, "12.345", Szene::Leer, "12"},
                      Szene{"KeineNullStattKleinemWert", 12, "0.004", Szene::Leer, "0.004"},
                      Szene{"TextOhneZahlBleibt", 12, "Wert", Szene::Leer, "Wert"},
                      // A figure over every place leaves the value at the least covered one.
                      Szene{"FigurUeberallBleibt", 60, "12.34", Szene::Belegt, "12.34"}),
    [](const auto &i) { return std::string(i.param.Name); });

// Twenty values at one point of a 60 x 40 mm cell: those that find no free place give way,
// and no text lies over another; each one written reads the value, whole or shortened.
using Gedraengt = Zeichnen;

TEST_F(Gedraengt, CrowdedPointKeepsItsLabelsApart) {
  for (double &r : Innenrand) r = 0;
  Bildfenster_setzen(1, 0, 0, 0, 60, 40, 1);
  Bildfenster_setzen(2, 0, 0, 0, 60, 40, 1);
  Beschriftungen_loeschen(dc);
  for (int k = 0; k < 20; ++k) Wert_platziert_schreiben(dc, 2, 30, 20, "123.45", true, 1, 1, 320, "Arial");
  Beschriftungen_beenden(dc);
  const auto T = dc.Texte();
  ASSERT_FALSE(T.empty());
  for (const std::string &t : T) EXPECT_TRUE(t == "123.45" || t == "123.5" || t == "123") << t;
  EXPECT_EQ(Erster_Bildfehler(dc, {{0, 400, 600, 0}}), "");
}

}  // namespace
