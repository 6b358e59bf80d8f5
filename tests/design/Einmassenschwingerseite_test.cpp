// The single-mass oscillator page on the recording device: the data and eigenvalue lines,
// the magnification texts and the harmonic time history against hand values, unsound
// settings, and the preview's sliding window.
#include "design/Einmassenschwingerseite.h"

#include <algorithm>
#include <cmath>

#include "drawing/Zeichentest.h"
#include "dynamics/Einmassenschwinger.h"
#include "model/Eingabedatei.h"

namespace {

class Schwingerseite : public Zeichnen {
 protected:
  void SetUp() override {
    Zeichnen::SetUp();
    Einmassenschwinger_zuruecksetzen();
    Bildfenster_setzen(1, 10, 20, 0, 185, 260, 1);
  }
  void TearDown() override {
    Einmassenschwinger_zuruecksetzen();
    Zeichnen::TearDown();
  }
  std::vector<std::string> Seite() {
    Einmassenschwingerseite_zeichnen(dc);
    return dc.Texte();
  }
  static bool enthaelt(const std::vector<std::string> &Texte, const std::string &teil) {
    return std::any_of(Texte.begin(), Texte.end(),
                       [&](const std::string &t) { return t.find(teil) != std::string::npos; });
  }
};

// Start settings M = 2.6185 t, k = 2737.3 kN/m, D = 0.02, te = 3 s, F^ = 10 kN, fe = 70/(2 pi):
// w = sqrt(k/M) = 32.332 rad/s, f = 5.1458 Hz, T = 0.1943 s, fD = f sqrt(1 - D^2) = 5.1448 Hz;
// eta = 11.141/5.1458 = 2.165, V1 = 1/sqrt((1 - eta^2)^2 + (2 D eta)^2) = 0.2711;
// yo = 100 F^/k = 0.365 cm; y^ = V1 yo = 0.099 cm; K^ = V1 F^ = 2.71 kN.
TEST_F(Schwingerseite, StartSettingsGiveTheHandValuesOfTheHarmonicHistory) {
  const auto t = Seite();
  for (const char *s : {"Federsteifigkeit       k =   2737.300 [kN/m]", "Masse                  M =      2.6",
                        "ohne Dämpfung: f =  5.15 Hz,  T = 0.19 [s],  15.4 Schwingungen in  3.0 [s]",
                        "mit  Dämpfung: fD=  5.14 Hz", "Frequenzverhältnis fe/f =  11.14/ 5.15 =  2.17",
                        "Vergrößerungsfaktor  V1 =   0.27", "für F^: yo =    0.37 [cm]", "y^ =   0.099 [cm]",
                        "K^ =    2.71 [kN]", "statisch:  0.004"})
    EXPECT_TRUE(enthaelt(t, s)) << s;
  EXPECT_FALSE(enthaelt(t, "nan"));
}

TEST_F(Schwingerseite, MagnificationViewAtResonanceAndWithoutDamping) {
  EMS_Darstellung = 0;
  auto t = Seite();
  EXPECT_TRUE(enthaelt(t, "Vergrößerungsfaktor   V1 =   0.27"));
  EXPECT_TRUE(enthaelt(t, "Resonzfall: V1 =25.00")) << "1/(2 D) at eta = 1";
  dc.Leeren();
  EMS_D = 0;
  t = Seite();
  EXPECT_TRUE(enthaelt(t, "Resonzfall: V1 -> oo"));
}

TEST_F(Schwingerseite, FreeUndampedVibrationSwingsBetweenPlusAndMinusTheStartDisplacement) {
  EMS_Erregung = EMS_frei;
  EMS_D = 0, EMS_ya = 0.01, EMS_va = 0;
  const auto t = Seite();
  EXPECT_TRUE(enthaelt(t, "max-y =   0.010 [m]    min-y =  -0.010 [m]"));
  EXPECT_TRUE(enthaelt(t, "max-F =  27.37 [kN]")) << "k * 0.01";
}

TEST_F(Schwingerseite, ForceTableShowsTheStaticDisplacementOfItsLargestForce) {
  EMS_Erregung = EMS_allgemein;
  ListeHilf = {"0.01    0   55", "0.01   55   55", "0.02   55  165", "0.01  110  110", "0.02  110    0"};
  const auto t = Seite();
  EXPECT_TRUE(enthaelt(t, "allgemeine Kraft-Erregung"));
  // The largest sampled force: samples every 3/999 s, the last before the peak at 0.04 s is
  // t = 13 * 3/999 = 0.039039 with F = 55 + 110 * 0.019039/0.02 = 159.71 kN; / k = 0.0583 m.
  EXPECT_TRUE(enthaelt(t, " statisch: 0.058"));
}

TEST_F(Schwingerseite, UnsoundSettingsGiveAMessageInsteadOfCurves) {
  EMS_M = 0;
  auto t = Seite();
  EXPECT_TRUE(enthaelt(t, "Die Masse M muss größer als 0 sein."));
  EXPECT_FALSE(enthaelt(t, "nan"));
  EXPECT_FALSE(enthaelt(t, "inf"));
  dc.Leeren();
  EMS_M = 2.6185, EMS_D = 1;
  t = Seite();
  EXPECT_TRUE(enthaelt(t, "kleiner als 1"));
  EXPECT_FALSE(enthaelt(t, "nan"));
  dc.Leeren();
  EMS_D = 0.02, EMS_te = 0;
  t = Seite();
  EXPECT_TRUE(enthaelt(t, "te muss größer als 0 sein"));
}

TEST_F(Schwingerseite, PreviewSlidesTheWindowFromTheMiddleAndKeepsThePageWindows) {
  const double x1 = VP_x[1], p = Pixel_pro_mm;
  int Bild = 3;
  Einmassenschwinger_Vorschau_zeichnen(dc, Bild);
  EXPECT_EQ(Bild, 3);
  EXPECT_EQ(EMS_t0, 0);
  Bild = 700;  // beyond the middle of 1000 samples
  Einmassenschwinger_Vorschau_zeichnen(dc, Bild);
  EXPECT_EQ(Bild, 500);
  EXPECT_NEAR(EMS_t0, 3.0 / 999, 1e-12);
  EXPECT_NEAR(EMS_te, 3.0 + 3.0 / 999, 1e-12);
  EXPECT_TRUE(enthaelt(dc.Texte(), "ohne Dämpfung:  om =32.33 [rad/s];   f =  5.15 [Hz],   T = 0.19 [s]"));
  EXPECT_TRUE(enthaelt(dc.Texte(), "Summe F = "));
  EXPECT_EQ(VP_x[1], x1);
  EXPECT_EQ(Pixel_pro_mm, p);
}

}  // namespace

namespace {

// The position line of the page stands beside the frame's task-text box, clear of its
// lines and of every other text.
TEST_F(Schwingerseite, PositionLineKeepsClearOfTheTaskTextBox) {
  const std::string Aufgabe_alt = Aufgaben_Text;
  Aufgaben_Text = "Die Aufgabe";
  EMS_Titel = "Fundament";
  Seite();
  Aufgaben_Text = Aufgabe_alt;
  const Aufruf *Position = nullptr;
  for (const Aufruf *a : dc.der_Art(Aufrufart::Text))
    if (a->Text.rfind("Position:", 0) == 0) Position = a;
  ASSERT_NE(Position, nullptr);
  const Rechteck k = dc.Umriss(*Position);
  int Linien = 0;
  for (const Aufruf &a : dc.Aufrufe) {
    if (&a == Position || (a.Art != Aufrufart::Text && a.Art != Aufrufart::Linie)) continue;
    if (a.Text.rfind("===", 0) == 0) continue;  // its own underline
    Rechteck r = dc.Umriss(a);
    r.links -= 1, r.rechts += 1, r.unten -= 1, r.oben += 1;  // a line has a width
    Linien += a.Art == Aufrufart::Linie;
    EXPECT_FALSE(std::min(k.rechts, r.rechts) > std::max(k.links, r.links) &&
                 std::min(k.oben, r.oben) > std::max(k.unten, r.unten))
        << a.Text << " " << ::testing::PrintToString(a.Punkte);
  }
  EXPECT_GT(Linien, 4);  // the frame and the task-text box were drawn
}

}  // namespace
