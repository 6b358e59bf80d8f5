// Drawing defaults and colours.
#include "drawing/Zeichenvorgaben.h"

#include <algorithm>
#include <cmath>

#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Projektion.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeitkurve.h"

namespace {
// Holds the global palette and the text and pen settings, and brings them to their start values.
// Zeichenvorgaben_setzen does its main work once, guarded by Vorgaben_gesetzt, while
// Zeichenschicht_zuruecksetzen clears that guard and restores the whole layer. Farben_setzen
// derives the palette from schwarz_drucken, so a change of that flag shows in the colours only
// after the next call. Colours on the hue circle are computed separately and leave the palette
// alone.
constexpr Farbwert Weiss = Farbe_RGB(255, 255, 255);
constexpr Farbwert Schwarz = Farbe_RGB(0, 0, 0);
}  // namespace

Farbwert Farbe_Hintergrund = Weiss;
Farbwert Farbe_Schwarz = Schwarz;
Farbwert Farbe_Blau = Farbe_RGB(0, 0, 240);
Farbwert Farbe_Blau2 = Farbe_RGB(0, 96, 240);
Farbwert Farbe_Violett = Farbe_RGB(240, 0, 240);
Farbwert Farbe_Gruen = Farbe_RGB(0, 192, 0);
Farbwert Farbe_Rot = Farbe_RGB(240, 0, 0);
Farbwert Farbe_Orange = Farbe_RGB(240, 64, 0);
Farbwert Farbe_Gelb = Farbe_RGB(210, 210, 0);
Farbwert Farbe_Hellgelb = Farbe_RGB(255, 255, 208);
Farbwert Farbe_Braun = Farbe_RGB(144, 112, 80);
Farbwert Farbe_Grau[2] = {Farbe_RGB(128, 128, 128), Farbe_RGB(192, 192, 192)};
Farbwert Farbe_aktuell = Schwarz;

double Schrift_Faktor[5] = {0.25, 0.35, 0.45, 0.55, 0.65};
double Linienbreite_fein = 0.15;
double Text_Faktor = 1.0;
int Schrift_Hoehe = 320;
std::string Schriftart = "MS LineDraw";
int Knotenkraft_Modus = 0;
int Vorgaben_gesetzt = 0;

void Farben_setzen() {
  Farbe_Hintergrund = Weiss;
  Farbe_Schwarz = Schwarz;
  Farbe_Violett = Farbe_RGB(240, 0, 240);
  Farbe_Grau[0] = Farbe_RGB(128, 128, 128);
  Farbe_Grau[1] = Farbe_RGB(192, 192, 192);
  // Black printing covers the coloured entries only; background, violet and the two greys keep the
  // values set above.
  if (schwarz_drucken) {
    Farbe_Blau = Farbe_Blau2 = Farbe_Gruen = Farbe_Rot = Farbe_Orange = Farbe_Gelb = Farbe_Hellgelb =
        Farbe_Braun = Farbe_Schwarz;
    return;
  }
  Farbe_Blau = Farbe_RGB(0, 0, 240);
  Farbe_Blau2 = Farbe_RGB(0, 96, 240);
  Farbe_Gruen = Farbe_RGB(0, 192, 0);
  Farbe_Rot = Farbe_RGB(240, 0, 0);
  Farbe_Orange = Farbe_RGB(240, 64, 0);
  Farbe_Gelb = Farbe_RGB(210, 210, 0);
  Farbe_Hellgelb = Farbe_RGB(255, 255, 208);
  Farbe_Braun = Farbe_RGB(144, 112, 80);
}

void Zeichenvorgaben_setzen() {
  // Stands before the guard so that a change of language takes effect on later calls too.
  Seiten_Praefix = englisch ? "Page:" : "Seite:";
  Seiten_Label = Seiten_Praefix;
  if (Vorgaben_gesetzt) return;
  Vorgaben_gesetzt = 1;
  Blatt_Vorgaben_setzen();
  Bildfenster_zuruecksetzen();
  Farben_setzen();
}

// Hue h in degrees from 0 to 360, s and v from 0 to 1; the results have the range of v.
void HSV_nach_RGB(double h, double s, double v, double &r, double &g, double &b) {
  if (s == 0.0) {
    r = g = b = v;
    return;
  }
  // 360 degrees is the same hue as 0; without this k would be 6 and no case would set the results.
  if (h == 360.0) h = 0.0;
  const double hs = h / 60.0;
  const int k = int(hs);
  // k is the sixth of the circle, f the place within it. For h = 90 with s = v = 1, k = 1 and f =
  // 0.5, giving r = 0.5, g = 1, b = 0.
  const double f = hs - k;
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (k) {
    case 0:
      r = v, g = t, b = p;
      break;
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    case 5:
      r = v, g = p, b = q;
      break;
    // A hue above 360 ends here and leaves r, g and b as the caller passed them.
    default:
      break;
  }
}

Farbwert Farbe_aus_Farbkreis(int i, int n) {
  if (n <= 1) return Farbe_Schwarz;
  // Colour 2 of 3 has hue 120, pure green, value 65280. Dividing by the larger of i and n keeps
  // the hue below 360 when i exceeds n: 5 of 3 gives 288.
  const double h = (i - 1) * 360.0 / std::max(i, n);
  double r = 0, g = 0, b = 0;
  HSV_nach_RGB(h, 1.0, 1.0, r, g, b);
  return int(r * 255) + 256 * int(g * 255) + 65536 * int(b * 255);
}

void Zeichenschicht_zuruecksetzen() {
  // With the guard cleared, the next Zeichenvorgaben_setzen runs its one-time part again.
  Vorgaben_gesetzt = 0;
  Bildfenster_zuruecksetzen();
  Blatt_zuruecksetzen();
  Ansicht_zuruecksetzen();
  Kurvenpuffer_zuruecksetzen();
  Lastbildzustand_zuruecksetzen();
  Beschriftung_zuruecksetzen();
  const double sf[5] = {0.25, 0.35, 0.45, 0.55, 0.65};
  std::copy(sf, sf + 5, Schrift_Faktor);
  Linienbreite_fein = 0.15;
  Text_Faktor = 1.0;
  Schrift_Hoehe = 320;
  Schriftart = "MS LineDraw";
  Knotenkraft_Modus = 0;
  Farbe_aktuell = Schwarz;
  Farben_setzen();
}
