// Page frame, blank page and raster, with the sheet layout they set and read.
#pragma once
#include <string>

#include "drawing/Zeichenflaeche.h"
#include "model/Eingabedatei.h"  // Blatt_Titel, Aufgaben_Text

// Sheet layout [mm].
extern double Druck_Breite;  // frame: 185 x 270 upright, 270 x 185 turned
extern double Druck_Hoehe;
extern double Bild_Breite;  // usable picture area inside the frame
extern double Bild_Hoehe;
extern double Bildrand_links;  // margins between frame and pictures
extern double Bildrand_rechts;
extern double Bildrand_oben;
extern double Bildrand_unten;
extern double Rand_links;  // origin of the sheet window on the device
extern double Rand_oben;
extern double Bildabstand_h;  // gaps between the picture cells
extern double Bildabstand_v;
extern double Innenrand[4];         // inner margins of a picture: left, bottom, top, right
extern int Druckrand;               // draw the frame
extern int Kopfzeile;               // draw the title strip and its texts
extern int Bildraender;             // draw the picture borders
extern std::string Text_links;      // left text of the title strip
extern std::string Seiten_Praefix;  // "Seite:" or "Page:"
extern std::string Seiten_Label;    // page label of the strip, built by the frame

// Raster under the blank page.
extern double Raster_Breite;  // mesh [mm]
extern double Raster_Hoehe;
extern double Raster_Linienbreite;  // also the main column lines
extern int Raster_Farbe;            // 1 light grey, 2 light blue, 3 orange, 4 yellow, 5 green, else black
extern int Raster_Punkte;           // dots at the crossings instead of lines
extern int Raster_Spalten;          // the two main column lines at 40 and 145 mm

// The banner line of the footer.
extern const char *const Programm_Banner;

void Seitenrahmen_zeichnen(Zeichenflaeche &dc, int nicht_benutzt = 0);
// Right end [mm, window 1] of the task-text box that the frame of an upright page puts
// below its title strip (from 252 to 258 mm up); 0 when the frame draws none. Texts of a
// page's first line keep to the right of it.
double Aufgabenkasten_Ende();
void Leerseite_zeichnen(Zeichenflaeche &dc);
// Style, width and colour are not used: the raster settings decide.
void Raster_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, double x0, double y0,
                     double w, double h);

// The one-time sheet defaults (margins, picture area, raster, left strip text, prefix).
void Blatt_Vorgaben_setzen();
// Start values of the whole sheet layout, texts included.
void Blatt_zuruecksetzen();
