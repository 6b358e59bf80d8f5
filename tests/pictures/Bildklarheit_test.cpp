// Every picture of a sheet shows its texts whole: each text and line inside its cell, no
// text over another text, and no line through a text a reader has to read.
#include <cmath>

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
                      Blattfall{"bild_rahmen3d_lako.txt", Alle}));

}  // namespace
