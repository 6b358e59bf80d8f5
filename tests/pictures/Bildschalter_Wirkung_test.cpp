// What the picture switches and the label placement do on the recording device: the
// normal-force arrows and the mechanism switches of both picture modes, member texts that
// read from left to right, every picture clipped to its cell, labels that never cover
// each other.
#include <cmath>

#include "Bildlauf.h"
#include "pictures/Bildarten.h"

namespace {

// Sides of the sign pointers of the normal force: red outlines with the 0.3 mm pen of the
// symbols (compression).
int Druckzeigerseiten(const Aufzeichnungsflaeche &dc) {
  int n = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == Farbe_Rot && a->Zeichenstift.Breite == 3) ++n;
  return n;
}

// Dashes of the fibre line: thin (0.15 mm) blue lines.
int Faserstriche(const Aufzeichnungsflaeche &dc) {
  int n = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == Farbe_Blau && a->Zeichenstift.Breite <= 1) ++n;
  return n;
}

bool Zahl(const std::string &t) {
  char *Ende = nullptr;
  std::strtod(t.c_str(), &Ende);
  return !t.empty() && *Ende == 0;
}

// The fixed-base portal under a load on its beam: its columns and (by the inward thrust)
// its beam are in compression, so each member gets a red pointer of four sides at both
// ends when the arrows are on: six pointers in all; none when they are off.
TEST_F(Bildlauf, NormalForceArrowsFollowTheirSwitch) {
  Rechnen("bild_portal.txt", {Bildart_N});
  Kraftpfeile_N = 0;
  Seite();
  EXPECT_EQ(Druckzeigerseiten(dc), 0);
  Kraftpfeile_N = 1;
  Seite();
  EXPECT_EQ(Druckzeigerseiten(dc), 6 * 4);
  Kraftpfeile_N = 0;
}

// The mechanism switch of each picture dialog draws the fibre lines into the result
// pictures of its own mode; the display bit alone does not.
TEST_F(Bildlauf, MechanismSwitchOfEachModeDrawsTheFibreLines) {
  Rechnen("bild_portal.txt", {Bildart_M});
  const struct {
    int Modus, Mech1, Mech2, Bit;
    bool Fasern;
  } Faelle[] = {
      {1, 0, 0, 0, false}, {1, 1, 0, 0, true}, {1, 0, 1, 1, false},
      {2, 0, 0, 1, false}, {2, 0, 1, 0, true}, {2, 1, 0, 0, false},
  };
  mit_System = 0;
  LaFa_Liste = "1";
  Bild_Art = Modus2_M;
  for (const auto &f : Faelle) {
    Bilder_Modus = f.Modus;
    Mechanismen = f.Mech1;
    Mechanismen2 = f.Mech2;
    Bit_setzen(f.Bit ? 6 : -6, &Darstellung);
    Seite();
    // Three members, each with its dashed line of 2 mm dashes.
    if (f.Fasern)
      EXPECT_GT(Faserstriche(dc), 3) << f.Modus << f.Mech1 << f.Mech2 << f.Bit;
    else
      EXPECT_EQ(Faserstriche(dc), 0) << f.Modus << f.Mech1 << f.Mech2 << f.Bit;
  }
}

// Member numbers stand along their members and never upside down: a member drawn from
// right to left is written at 0, one drawn downwards reads upwards (-90 degrees, the
// angle counted clockwise in tenths), the diagonal from (6, 4) down to (0, 0) at
// atan(4/6) = 33.69 degrees upwards.
TEST_F(Bildtest, MemberTextsReadFromLeftToRightOrUpwards) {
  Knoten({{{0, 0, 0}}, {{6, 0, 0}}, {{6, 4, 0}}, {{0, 4, 0}}});
  Staebe({{2, 1}, {3, 2}, {1, 4}, {3, 4}, {3, 1}});
  Lastfaelle(1);
  Bit_setzen(-1, &Darstellung);
  Bit_setzen(2, &Darstellung);
  Seite_vorbereiten();
  Bit_setzen(-1, &Darstellung);
  Bit_setzen(2, &Darstellung);
  zeichnen(dc);
  const int erwartet[] = {0, -900, -900, 0, -336};
  for (int m = 1; m <= 5; ++m) {
    int gefunden = 0;
    for (const auto *a : dc.der_Art(Aufrufart::Text))
      if (a->Text == std::to_string(m)) {
        ++gefunden;
        EXPECT_EQ(a->Textschrift.Winkel, erwartet[m - 1]) << m;
      }
    EXPECT_GE(gefunden, 1) << m;
  }
}

// Every call of a picture after its title is clipped to the picture's cell.
TEST_F(Bildlauf, EveryPictureIsClippedToItsCell) {
  Rechnen("bild_portal.txt", {Bildart_System, Bildart_N, Bildart_Q, Bildart_M, Bildart_Biegelinie});
  Werte_anzeigen = 3;
  Seite();
  const std::vector<Rechteck> Zellen = Bildzellen();
  int geclippt = 0;
  for (const Aufruf &a : dc.Aufrufe) {
    if (!a.Ausschnitt_an) continue;
    ++geclippt;
    bool Zelle = false;
    for (const Rechteck &z : Zellen)
      Zelle = Zelle || (std::abs(a.Ausschnitt.links - z.links - 5) <= 2 &&
                        std::abs(a.Ausschnitt.rechts - z.rechts + 5) <= 2 &&
                        std::abs(a.Ausschnitt.oben - z.oben + 5) <= 2 &&
                        std::abs(a.Ausschnitt.unten - z.unten - 5) <= 2);
    EXPECT_TRUE(Zelle) << ::testing::PrintToString(a.Punkte);
  }
  EXPECT_GT(geclippt, 100);
  // The diagrams and their labels are all among them.
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Breite == 2 &&
        (a->Zeichenstift.Farbe == Farbe_Blau || a->Zeichenstift.Farbe == Farbe_Rot)) {
      EXPECT_TRUE(a->Ausschnitt_an);
    }
  for (const auto *a : dc.der_Art(Aufrufart::Text))
    if (Zahl(a->Text)) {
      EXPECT_TRUE(a->Ausschnitt_an) << a->Text;
    }
  // The frame of the page is not.
  EXPECT_FALSE(dc.Aufrufe.front().Ausschnitt_an);
}

// At the portal's corners the end values of the column and the beam meet: no value label
// covers another, for every label setting.
TEST_F(Bildlauf, ValueLabelsNeverCoverEachOther) {
  for (int Werte : {1, 2, 3}) {
    Rechnen("bild_portal.txt", {Bildart_N, Bildart_Q, Bildart_M});
    Werte_anzeigen = Werte;
    Seite();
    std::vector<Rechteck> Boxen;
    for (const auto *a : dc.der_Art(Aufrufart::Text))
      if (Zahl(a->Text)) Boxen.push_back(dc.Umriss(*a));
    ASSERT_GE(Boxen.size(), 3u);
    for (size_t i = 0; i < Boxen.size(); ++i)
      for (size_t j = i + 1; j < Boxen.size(); ++j) {
        const Rechteck &r = Boxen[i], &s = Boxen[j];
        const bool frei =
            r.rechts <= s.links || s.rechts <= r.links || r.oben <= s.unten || s.oben <= r.unten;
        EXPECT_TRUE(frei) << Werte << ": " << i << " " << j << " " << ::testing::PrintToString(r)
                          << ::testing::PrintToString(s);
      }
  }
}

}  // namespace
