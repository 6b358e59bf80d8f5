// Page frame, blank page and raster on the recording device.
#include <algorithm>

#include "Zeichentest.h"
#include "drawing/Texte.h"

using Seitenrahmen = Zeichnen;

namespace {
// Draws the page frame on a recording device and searches the recorded calls for texts, pens and
// line ends. Seitenrahmen_zeichnen reads global settings such as the format, page number, sheet
// texts and raster, and writes back the picture size, the origin of window 1 and the page label.
// The tests therefore set the globals, draw, and check both the globals and the record. The record
// grows with each drawing, so it is emptied wherever lines of a second drawing are counted or
// searched.
const Aufruf *Text_mit(const Aufzeichnungsflaeche &dc, const std::string &teil) {
  for (const auto *a : dc.der_Art(Aufrufart::Text))
    if (a->Text.find(teil) != std::string::npos) return a;
  return nullptr;
}
// A line counts as upright when both ends share the same x; with senkrecht false, slanted lines
// count as well.
int Linien_in_Farbe(const Aufzeichnungsflaeche &dc, Farbwert f, bool senkrecht) {
  int n = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == f && (a->Punkte[0].x == a->Punkte[1].x) == senkrecht) ++n;
  return n;
}
}  // namespace

TEST_F(Seitenrahmen, UprightAndTurnedSheet) {
  Seitenrahmen_zeichnen(dc);
  EXPECT_EQ(Bild_Breite, 185);
  EXPECT_EQ(Bild_Hoehe, 260);
  EXPECT_EQ(VP_x[1], 15);
  EXPECT_EQ(VP_y[1], 22);
  EXPECT_EQ(VP_Hoehe[1], 270);
  // Frame (4 lines) and strip (3 lines), 0.25 mm black.
  EXPECT_EQ(Strecken().size(), 7u);
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    EXPECT_EQ(a->Zeichenstift, (Stift{Stiftart::Voll, 2, 0}));
  const Aufruf *links = Text_mit(dc, "Tramino");
  ASSERT_NE(links, nullptr);
  // Window 1 starts at (15, 22) mm, so x = (15 + 3.5) * 10 = 185 and y = (22 + 267) * 10 = 2890.
  EXPECT_EQ(links->Punkte[0], (Punkt{185, 2890}));  // (3.5, 267) in window 1
  EXPECT_EQ(links->Textschrift, (Schrift{"MS LineDraw", 38, 400, 0}));

  dc.Leeren();
  Querformat = 1;
  // Scrolling by 2 mm moves the origin of window 1 from 9 to 7, and all expected x values below
  // follow from that 7.
  Scroll_x = 2;
  Seitenrahmen_zeichnen(dc);
  EXPECT_EQ(Bild_Breite, 260);
  EXPECT_EQ(Bild_Hoehe, 175);
  EXPECT_EQ(VP_x[1], 9 - 2);
  EXPECT_EQ(VP_y[1], 103);
  EXPECT_EQ(Druck_Breite, 270);
  // The strip runs along the right edge; its texts are turned by 900.
  const Aufruf *label = Text_mit(dc, "Seite:");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Textschrift.Winkel, 900);
  EXPECT_EQ(label->Punkte[0], (Punkt{(7 + 268) * 10, (103 + 35) * 10}));
  const auto s = Strecken();
  // The right picture edge: x = 7 + 260 = 267 mm, running 185 mm up from y = 103.
  EXPECT_NE(std::find(s.begin(), s.end(), (Strecke{(7 + 260) * 10, 1030, (7 + 260) * 10, 1030 + 1850})),
            s.end());
}

TEST_F(Seitenrahmen, PageLabel) {
  Seitenrahmen_zeichnen(dc);
  EXPECT_EQ(Seiten_Label, "Seite:");
  Seiten_Nr = 3;
  Seiten_Zaehler = 2;
  Seitenrahmen_zeichnen(dc);
  // The printed number is Seiten_Nr + Seiten_Zaehler - 1 = 3 + 2 - 1 = 4, filled with blanks to
  // four characters.
  EXPECT_EQ(Seiten_Label, "Seite: 4   ");
  englisch = 1;
  Seiten_Nr = 12;
  Seiten_Zaehler = 1;
  Seitenrahmen_zeichnen(dc);
  // The language switch replaced the German prefix, whereas the typed one further down is kept
  // although englisch is still 1.
  EXPECT_EQ(Seiten_Label, "Page: 12  ");
  EXPECT_EQ(Seiten_Praefix, "Page:");
  EXPECT_NE(Text_mit(dc, "Page: 12"), nullptr);
  // A prefix typed for printing reaches the page.
  Seiten_Praefix = "Blatt";
  Seitenrahmen_zeichnen(dc);
  EXPECT_EQ(Seiten_Label, "Blatt 12  ");
}

TEST_F(Seitenrahmen, TitleAndTaskTextFields) {
  Blatt_Titel = std::string(30, 'T');
  Aufgaben_Text = std::string(40, 'A');
  Seitenrahmen_zeichnen(dc);
  // The 3 mm kept free at the top come off the picture height: 260 - 3 = 257.
  EXPECT_EQ(Bildrand_oben, 3);
  EXPECT_EQ(Bild_Hoehe, 257);
  const Aufruf *titel = Text_mit(dc, "TTT");
  ASSERT_NE(titel, nullptr);
  EXPECT_EQ(titel->Punkte[0].x, 865);  // (105 - 42) / 2 + 40 = 71.5 mm, plus 15
  // Task box 1.4 * 40 + 4 = 60 mm wide at (2, H - 18).
  const auto s = Strecken();
  // Window 1 adds its origin: x from 15 + 2 = 17 to 17 + 60 = 77 mm, y = 22 + 270 - 18 = 274 mm.
  EXPECT_NE(std::find(s.begin(), s.end(), (Strecke{170, 2740, 770, 2740})), s.end());
  EXPECT_DOUBLE_EQ(Aufgabenkasten_rechts(), 62);
  dc.Leeren();
  // Ten characters would need only 1.4 * 10 + 4 = 18 mm, so the minimum width of 36 applies and
  // the right edge is 2 + 36 = 38.
  Aufgaben_Text = "zehn Zeich";
  Seitenrahmen_zeichnen(dc);
  const auto k = Strecken();
  EXPECT_NE(std::find(k.begin(), k.end(), (Strecke{170, 2740, 530, 2740})), k.end());  // at least 36 mm
  EXPECT_DOUBLE_EQ(Aufgabenkasten_rechts(), 38);
  // Without a task text there is no box, and the right edge is 0 instead of 38.
  Aufgaben_Text.clear();
  EXPECT_EQ(Aufgabenkasten_rechts(), 0);
}

TEST_F(Seitenrahmen, BlankPageRasterLineCounts) {
  Leerseite = 1;
  Datum_Zeit = "01.02.24 - 10:30";
  Seitenrahmen_zeichnen(dc);
  // Raster 5 x 5 over 185 x 260: 36 vertical and 51 horizontal lines in light grey.
  EXPECT_EQ(Linien_in_Farbe(dc, Farbe_Grau[1], true), 36);
  EXPECT_EQ(Linien_in_Farbe(dc, Farbe_Grau[1], false), 51);
  EXPECT_NE(Text_mit(dc, "01.02.24 - 10:30 "), nullptr);
  EXPECT_EQ(Text_mit(dc, "Tramino 9.6.3"), nullptr);  // no footer on a blank page
  // The two column lines; turned sheet: 51 vertical, 35 horizontal.
  dc.Leeren();
  Raster_Spalten = 1;
  Raster_Farbe = 3;
  Querformat = 1;
  Seitenrahmen_zeichnen(dc);
  EXPECT_EQ(Linien_in_Farbe(dc, Farbe_Orange, true), 51);
  EXPECT_EQ(Linien_in_Farbe(dc, Farbe_Orange, false), 36);
  int spalten = 0;
  // Pen width 1 tells the column lines from the frame lines, which are 2 wide. On the turned sheet
  // they run horizontally.
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift == (Stift{Stiftart::Voll, 1, 0}) && a->Punkte[0].y == a->Punkte[1].y) ++spalten;
  EXPECT_EQ(spalten, 2);
}

TEST_F(Seitenrahmen, RasterUnderTheResultSheetKeepsTheFooter) {
  Raster = 1;
  Raster_Punkte = 1;
  Seitenrahmen_zeichnen(dc);
  // The squares replace the raster lines; each has two upright sides, so 36 * 51 crossings give
  // 3672 upright lines.
  EXPECT_EQ(Linien_in_Farbe(dc, Farbe_Grau[1], true), 36 * 51 * 2);  // a square per crossing
  EXPECT_NE(Text_mit(dc, "Tramino 9.6.3"), nullptr);
  EXPECT_NE(Text_mit(dc, "  / 1 "), nullptr);
}

TEST_F(Seitenrahmen, MeshOfZeroOrLessIsSkipped) {
  // 1e-9 is positive but counts as no mesh: 185 mm would need about 1.85e11 lines.
  for (double f : {0.0, -5.0, 1e-9}) {
    dc.Leeren();
    Raster_Breite = f;
    Raster_zeichnen(dc, 1, 10, 0.1, 0, 0, 0, 185, 260);
    EXPECT_TRUE(dc.Aufrufe.empty()) << f;
  }
}

TEST_F(Seitenrahmen, FullScreenDrawsNothing) {
  Seiten_Versatz = 1;
  Client_Breite = 1000;
  Client_Hoehe = 600;
  Zoom = 2;
  // Nothing is drawn, but the call still updates the picture size and window 1.
  Seitenrahmen_zeichnen(dc);
  EXPECT_TRUE(dc.Aufrufe.empty());
  // Device pixels are logical units here (one per pixel): 1000 / 2 by 600 / 2 mm.
  EXPECT_EQ(Bild_Breite, 500);
  EXPECT_EQ(Bild_Hoehe, 300);
  EXPECT_EQ(VP_x[1], -7.5);
  EXPECT_EQ(VP_y[1], 67);
}
