// Page frame, blank page and raster.
#include "drawing/Seitenrahmen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenhilfen.h"
#include "drawing/Zeichenvorgaben.h"

// Keeps the sheet's measures and draws the page around the pictures: frame, head strip with its
// texts, foot line and raster. Seitenrahmen_zeichnen first derives the sheet size and the place of
// window 1 from format, margins and scroll position, then draws everything through that window in
// mm from the lower left corner. The sizes are globals that each such call overwrites, so values
// set by the reset routines hold only until then. The raster and blank page routines read the
// sheet size from these globals and thus depend on that order.
double Druck_Breite = 185.0;
double Druck_Hoehe = 270.0;
double Bild_Breite = 185.0;
double Bild_Hoehe = 260.0;
double Bildrand_links = 0.0;
double Bildrand_rechts = 0.0;
double Bildrand_oben = 0.0;
double Bildrand_unten = 0.0;
double Rand_links = 15.0;
double Rand_oben = 22.0;
double Bildabstand_h = 10.0;
double Bildabstand_v = 7.5;
double Innenrand[4] = {5, 12, 5, 5};
int Druckrand = 1;
int Kopfzeile = 1;
int Bildraender = 1;
std::string Text_links = "Tramino";
std::string Seiten_Praefix = "Seite:";
std::string Seiten_Label = "Seite:";

double Raster_Breite = 5.0;
double Raster_Hoehe = 5.0;
double Raster_Linienbreite = 0.1;
int Raster_Farbe = 1;
int Raster_Punkte = 0;
int Raster_Spalten = 0;

const char *const Programm_Banner = "Tramino 9.6.3 - Stabtragwerke";

namespace {
const char *const Rahmenschrift = "MS LineDraw";
constexpr double Rahmenstift = 0.25;
// A raster finer than this many lines per direction is not drawn.
constexpr double Rasterlinien_max = 10000;
}  // namespace

void Blatt_Vorgaben_setzen() {
  Rand_links = 15.0;
  Rand_oben = 22.0;
  Bildrand_links = Bildrand_rechts = Bildrand_oben = Bildrand_unten = 0.0;
  Kopfzeile = Druckrand = Bildraender = 1;
  Bild_Breite = Druck_Breite;
  // The 10 mm are the head strip: a sheet height of 270 leaves 260 for the picture.
  Bild_Hoehe = Druck_Hoehe - 10;
  Innenrand[0] = 5, Innenrand[1] = 12, Innenrand[2] = 5, Innenrand[3] = 5;
  Bildabstand_v = 7.5;
  Bildabstand_h = 10.0;
  Raster_Breite = Raster_Hoehe = 5.0;
  Raster_Linienbreite = 0.1;
  Raster_Farbe = 1;
  Raster_Punkte = Raster_Spalten = 0;
  Text_links = "Tramino";
  Seiten_Praefix = englisch ? "Page:" : "Seite:";
  Seiten_Label = Seiten_Praefix;
}

void Blatt_zuruecksetzen() {
  Druck_Breite = 185.0;
  Druck_Hoehe = 270.0;
  // The sheet size has to be set first, because the defaults derive the picture size from it.
  Blatt_Vorgaben_setzen();
}

namespace {

Farbwert Rasterfarbe() {
  switch (Raster_Farbe) {
    case 1:
      return Farbe_Grau[1];
    case 2:
      return Farbe_Blau2;
    case 3:
      return Farbe_Orange;
    case 4:
      return Farbe_Gelb;
    case 5:
      return Farbe_Gruen;
    default:
      return Farbe_Schwarz;
  }
}

// Number of inner mesh lines x0 + k f < x0 + w, k >= 1; -1 when the mesh cannot be stepped.
long long Rasterschritte(double f, double w) {
  // -1 means no raster at all, whereas 0 means a mesh wider than the area. A width of 185 at step
  // 5 gives 36 lines, since the 37th would fall on the border. The negated tests also turn away
  // NaN.
  if (!(f > 0) || !std::isfinite(w)) return -1;
  const double q = w / f;
  if (!(q < Rasterlinien_max)) return -1;
  long long k = 0;
  while (k + 1 <= Rasterlinien_max && (k + 1) * f < w) ++k;
  return k;
}

void Rahmenlinie(Zeichenflaeche &dc, double x1, double y1, double x2, double y2) {
  Linie_zeichnen(dc, 1, Linie_voll, Rahmenstift, Farbe_Schwarz, x1, y1, x2, y2);
}

void Rahmentext(Zeichenflaeche &dc, double x, double y, const std::string &text, int Groesse, int Winkel) {
  if (!text.empty()) Text_gedreht_schreiben(dc, 1, x, y, text, Groesse, Winkel, Rahmenschrift);
}

// Width of a heading text on the sheet [mm].
double Rahmentext_Breite(Zeichenflaeche &dc, const std::string &t, int Groesse) {
  if (!(Pixel_pro_mm > 0)) return 0;
  // The font must be selected before measuring. Groesse counts hundredths of a mm, so 380 is 3.8
  // mm high.
  Schriftwahl wahl(dc, {Rahmenschrift, Logisch(Pixel_pro_mm / 100 * Groesse), 400, 0});
  return dc.Textausdehnung(t).x / Pixel_pro_mm;
}

// The title cut, character by character, to the width of its box, so it never runs over
// the program's name or the page number beside it.
std::string Titel_im_Kasten(Zeichenflaeche &dc, std::string t, int Groesse, double Breite) {
  // The width is measured anew after each cut, as characters differ in width. An empty text ends
  // the loop even when the box has no room.
  while (!t.empty() && Rahmentext_Breite(dc, t, Groesse) > Breite) {
    std::size_t n = t.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;  // a whole UTF-8 character
    // A two-byte letter at the end goes as a whole, because n has stepped back to its first byte;
    // a cut in between would leave invalid text.
    t.erase(n);
  }
  return t;
}

}  // namespace

void Raster_zeichnen(Zeichenflaeche &dc, int i, int, double, Farbwert, double x0, double y0, double w,
                     double h) {
  // Colour, line width and mesh come from the raster settings; the matching arguments are ignored.
  const Farbwert farbe = Rasterfarbe();
  const long long nx = Rasterschritte(Raster_Breite, w), ny = Rasterschritte(Raster_Hoehe, h);
  // If one direction cannot be stepped, the other is not drawn either.
  if (nx < 0 || ny < 0) return;
  if (!Raster_Punkte) {
    for (long long k = 1; k <= nx; ++k) {
      const double x = x0 + k * Raster_Breite;
      Linie_zeichnen(dc, i, Linie_voll, Raster_Linienbreite, farbe, x, y0, x, y0 + h);
    }
    for (long long l = 1; l <= ny; ++l) {
      const double y = y0 + l * Raster_Hoehe;
      Linie_zeichnen(dc, i, Linie_voll, Raster_Linienbreite, farbe, x0, y, x0 + w, y);
    }
    return;
  }
  // Points need the product of both counts: 185 x 260 mm at step 5 makes 36 * 51 = 1836 symbols.
  // The limit of a million stops a mesh that passes in each direction alone.
  if (double(nx) * double(ny) > Rasterlinien_max * 100) return;
  for (long long k = 1; k <= nx; ++k)
    for (long long l = 1; l <= ny; ++l)
      Symbolelement_zeichnen(dc, i, Symbol_Quadrat, Raster_Linienbreite, 0.5, farbe, x0 + k * Raster_Breite,
                             y0 + l * Raster_Hoehe, 0.0);
}

void Leerseite_zeichnen(Zeichenflaeche &dc) {
  // The head strip is left free: it lies at the top in portrait and along the right edge in
  // landscape.
  const double W = Querformat ? Druck_Breite - 10 : Druck_Breite;
  const double H = Querformat ? Druck_Hoehe : Druck_Hoehe - 10;
  Raster_zeichnen(dc, 1, Linie_voll, Raster_Linienbreite, Rasterfarbe(), 0, 0, W, H);
  if (Raster_Spalten) {
    // 40 and 145 continue the dividers of the head strip, 40 mm from either end of the 185 mm
    // side.
    for (double s : {40.0, 145.0}) {
      if (Querformat)
        Linie_zeichnen(dc, 1, Linie_voll, Raster_Linienbreite, Farbe_Schwarz, 0, s, W, s);
      else
        Linie_zeichnen(dc, 1, Linie_voll, Raster_Linienbreite, Farbe_Schwarz, s, 0, s, H);
    }
  }
  Rahmentext(dc, 2, 3.5, Datum_Zeit + " ", 320, 0);
}

namespace {
// Width [mm] of the task-text box: the text's length, at least 36 mm.
double Aufgabenkasten_Breite() { return std::max(36.0, 1.4 * Zeichenzahl(Aufgaben_Text) + 4); }
}  // namespace

double Aufgabenkasten_rechts() {
  // These conditions and the offset of 2 mirror how Seitenrahmen_zeichnen places the box in
  // portrait, so both must change together. A text of 30 characters gives a box of 46 mm and a
  // right edge at 48; 0 means no box there.
  if (Aufgaben_Text.empty() || !Kopfzeile || !Druckrand || Querformat != 0) return 0;
  return 2 + Aufgabenkasten_Breite();
}

void Seitenrahmen_zeichnen(Zeichenflaeche &dc, int) {
  // A prefix the user chose for printing stays; the language's own follows the language.
  if (Seiten_Praefix.empty() || Seiten_Praefix == "Seite:" || Seiten_Praefix == "Page:")
    Seiten_Praefix = englisch ? "Page:" : "Seite:";
  dc.Hintergrund_setzen(Hintergrundmodus::Deckend);
  // This must precede the picture height, which it lowers: 270 - 3 - 10 = 257 in portrait. A
  // margin already set is kept.
  if (!Aufgaben_Text.empty() && Bildrand_oben == 0) Bildrand_oben = 3;
  if (Seiten_Nr < 1) {
    Seiten_Label = Seiten_Praefix;
  } else {
    char puffer[64];
    // Seiten_Nr is the number of the first page: with 5, the third page is labelled 7. Below 1 the
    // label has no number.
    std::snprintf(puffer, sizeof puffer, " %-4i", Seiten_Nr + Seiten_Zaehler - 1);
    Seiten_Label = Seiten_Praefix + puffer;
  }
  // In this mode the sheet takes the size of the client area, converted to logical units and freed
  // from the zoom. Only the measures are set; no frame, texts or raster are drawn.
  if (Seiten_Versatz) {
    double x1, y1, x2, y2;
    dc.Geraet_nach_logisch(0, 0, x1, y1);
    dc.Geraet_nach_logisch(Client_Breite, Client_Hoehe, x2, y2);
    const double z = Zoom > 0 ? Zoom : 1.0;
    Druck_Breite = std::fabs(x2 - x1) / z;
    Druck_Hoehe = std::fabs(y2 - y1) / z;
    VP_x[1] = -Rand_links / 2 - Scroll_x;
    VP_y[1] = 45 + Rand_oben - Scroll_y;
    VP_Breite[1] = Druck_Breite;
    VP_Hoehe[1] = Druck_Hoehe;
    Bild_Breite = Druck_Breite;
    Bild_Hoehe = Druck_Hoehe;
    return;
  }
  const bool quer = Querformat != 0;
  const double W = quer ? 270.0 : 185.0, H = quer ? 185.0 : 270.0;
  Druck_Breite = W;
  Druck_Hoehe = H;
  // Window 1 has to be placed before the first line or text below, since they are all positioned
  // through it.
  VP_x[1] = (quer ? 9.0 : Rand_links) - Scroll_x;
  VP_y[1] = (quer ? 103.0 : Rand_oben) - Scroll_y;
  VP_Breite[1] = W;
  VP_Hoehe[1] = H;
  // Without margins the picture is 185 x 260 in portrait and 260 x 175 in landscape.
  Bild_Breite = W - Bildrand_links - Bildrand_rechts - (quer ? 10 : 0);
  Bild_Hoehe = H - Bildrand_oben - Bildrand_unten - 10;
  const double F = Aufgabenkasten_Breite();
  const bool aufgabe = !Aufgaben_Text.empty();
  if (Druckrand) {
    Rechteck_zeichnen(dc, 1, Linie_voll, Rahmenstift, Farbe_Schwarz, 0, 0, W, H);
    if (Kopfzeile) {
      if (!quer) {
        Rahmenlinie(dc, 0, H - 10, W, H - 10);
        Rahmenlinie(dc, 40, H - 10, 40, H);
        Rahmenlinie(dc, W - 40, H - 10, W - 40, H);
        if (aufgabe) Rechteck_zeichnen(dc, 1, Linie_voll, Rahmenstift, Farbe_Schwarz, 2, H - 18, F, 6);
      } else {
        Rahmenlinie(dc, W - 10, 0, W - 10, H);
        Rahmenlinie(dc, W - 10, H - 40, W, H - 40);
        Rahmenlinie(dc, W - 10, 40, W, 40);
        // The box runs down from the text's start as the text does (H - 38 holds for
        // the narrowest box only).
        if (aufgabe)
          Rechteck_zeichnen(dc, 1, Linie_voll, Rahmenstift, Farbe_Schwarz, W - 18, H - 2 - F, 6, F);
      }
    }
  }
  // In landscape the texts are turned by 900 tenths of a degree and a portrait position (x, y)
  // becomes roughly (y, H - x). The page label at (150, 267) thus moves to (268, 35).
  const int winkel = quer ? 900 : 0;
  if (Kopfzeile) {
    Rahmentext(dc, quer ? W - 2 : 3.5, quer ? H - 3.5 : H - 3, Text_links, 380, winkel);
    // The box between the two 40 mm fields, less 1.5 mm at either side.
    const double Kasten = (quer ? H : W) - 80 - 3;
    const std::string Titel = Titel_im_Kasten(dc, Blatt_Titel, 380, Kasten);
    // Centred in the 105 mm field by an estimate of 1.4 mm per half-offset character: 20
    // characters start at (105 - 28) / 2 + 40 = 78.5. The lower bound keeps a long title 1.5 mm
    // off the divider. The shortened title must be used here, or the start would be too far left.
    const double mitte = std::max((105 - 1.4 * Zeichenzahl(Titel)) / 2 + 40, 41.5);
    Rahmentext(dc, quer ? W - 2 : mitte, quer ? H - mitte : H - 3, Titel, 380, winkel);
    Rahmentext(dc, quer ? W - 2 : W - 35, quer ? 35 : H - 3, Seiten_Label, 380, winkel);
    if (aufgabe) Rahmentext(dc, quer ? W - 13 : 4, quer ? H - 4 : H - 13, Aufgaben_Text, 380, winkel);
  }
  // A raster can also lie on a normal page, which still gets its foot line below; the blank page
  // has just the date that its own routine writes.
  if (Leerseite || Raster == 1) Leerseite_zeichnen(dc);
  if (!Leerseite) {
    Rahmentext(dc, quer ? 2 : W - 80, quer ? 81 : 2, Programm_Banner, 320, winkel);
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "  / %i ", Seiten_Zaehler);
    Rahmentext(dc, quer ? 4 : 2, quer ? H - 8 : 3.5, Datum_Zeit + puffer, 320, winkel);
  }
}
