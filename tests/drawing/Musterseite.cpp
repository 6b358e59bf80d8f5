// A sample page for the drawing tests.
#include "Musterseite.h"

#include <cmath>
#include <vector>

#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"

// Draws one page that exercises most drawing routines together. The sheet texts are globals read
// by the page frame, so they are set before it is drawn; mapping and frame come before the
// pictures because these are placed relative to the origin of window 1. Each picture has a placing
// window in sheet mm (3 and 4) and a fitted window in world units (2 and 5) that the shapes are
// drawn in.
void Musterseite_zeichnen(Zeichenflaeche &dc) {
  Zeichenvorgaben_setzen();
  Farben_setzen();
  Blatt_Titel = "Rahmen mit Kragarm";
  Aufgaben_Text = "Beispiel: Lasten und Bemaßung";
  Datum_Zeit = "01.02.24 - 10:30";
  Seiten_Nr = 1;
  Druckabbildung_setzen(dc);
  Seitenrahmen_zeichnen(dc);
  // A frame of three members in window 2 fitted into the upper half of the sheet.
  Bildfenster_setzen(3, VP_x[1] + 20, VP_y[1] + 120, 0, 145, 110, 1);
  // The box is 12 by 8 world units in 145 by 110 mm. The width decides: 145 / 12 = 12.08 mm per
  // unit against 110 / 8 = 13.75.
  Bildfenster_einpassen(3, 2, -1, 11, -1, 7);
  // Entries 0 and 1 are both (0, 0), so the visible path is (0, 0), (0, 5), (8, 5) and the free
  // end (10, 5).
  const double x[] = {0, 0, 0, 8, 10}, y[] = {0, 0, 5, 5, 5};
  Linienzug_zeichnen(dc, 2, Linie_voll, 0.5, Farbe_Schwarz, 4, x, y);
  Linie_zeichnen(dc, 2, Linie_voll, 0.25, Farbe_Blau, 8, 5, 8, 0);
  Symbol_zeichnen(dc, 2, Symbol_Dreieck, 2.5, Farbe_Schwarz, 0, 0, 0);
  Symbol_zeichnen(dc, 2, Symbol_Linie_Schraffur, 2.5, Farbe_Schwarz, 0, -0.35, 0);
  Symbol_zeichnen(dc, 2, Symbol_Dreieck_Linie, 2.5, Farbe_Schwarz, 8, 0, 0);
  Symbol_zeichnen(dc, 2, Symbol_Feder, 2.0, Farbe_Rot, 10, 5, -90);
  Kreis_offen_zeichnen(dc, 2, 0.25, Farbe_Schwarz, 8, 5, -0.8);
  Kraftpfeil_mit_Wert(dc, 2, 0, 0.35, Farbe_Rot, 10, 6.2, 12, 3, -M_PI / 2, -25.0, 320, "Arial");
  Kraftpfeil_mit_Wert(dc, 2, 2, 0.35, Farbe_Rot, -1.2, 5, 12, 3, 0.0, 12.5, 320, "Arial");
  Momentenbogen_mit_Wert(dc, 2, 0.35, Farbe_Violett, 4, 5, 0.6, M_PI / 2, 1.2, 8.75, 320, "Arial");
  Doppelpfeil_mit_Wert(dc, 2, 0, 0.35, Farbe_Braun, 0, 2.5, 12, 2.5, M_PI, 3.5, 320, "Arial");
  Masslinie_zeichnen(dc, 2, 0, 0, 8, 0, -12, 8, 0.25, 320, "Arial", 8.0);
  // The label comes from the last argument, not from the coordinates: this span is 2 long but
  // reads 2.125.
  Masslinie_zeichnen(dc, 2, 8, 0, 10, 0, -12, 8, 0.25, 320, "Arial", 2.125);
  Masslinie_zeichnen(dc, 2, 0, 0, 0, 5, 12, 8, 0.25, 320, "Arial", 5.0);
  // A moment curve coloured by its sign below it.
  Bildfenster_setzen(4, VP_x[1] + 20, VP_y[1] + 40, 0, 145, 50, 1);
  // Here the height decides: 50 / 6 = 8.33 against 145 / 10 = 14.5.
  Bildfenster_einpassen(4, 5, 0, 10, -3, 3);
  std::vector<double> kx(21), ky(21), ks(21);
  for (int k = 0; k <= 20; ++k) {
    kx[k] = k * 0.5;
    // One full cosine period over x = 0 to 10, with zeros at k = 5 and 15. The curve changes
    // colour at x = 2.5 and 7.5, where it crosses the dashed axis.
    ks[k] = 2.5 * std::cos(k * M_PI / 10);
    ky[k] = ks[k];
  }
  Linie_zeichnen(dc, 5, Linie_gestrichelt, 0.25, Farbe_Grau[0], 0, 0, 10, 0);
  // The count is 20 segments, which use all 21 points from index 0.
  Linienzug_nach_Vorzeichen(dc, 5, Linie_voll, 0.5, Farbe_Marke1, 20, kx.data(), ky.data(), 0, ks.data());
  Text_fett_schreiben(dc, 1, 20, 100, "Momente M [kNm]", 380, "Arial");
  Text_gedreht_schreiben(dc, 1, 12, 45, "gedreht 900", 320, 900, "Arial");
  Text_schreiben(dc, 1, 20, 30, "Größte Verschiebung: 12.5 mm", 320, "Courier New");
}
