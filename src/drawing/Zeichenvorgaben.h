// Drawing defaults and colours: the palette (full colour or black for printing),
// the one-time sheet defaults, colours on the hue circle, and the text and pen
// settings of the page in hand.
#pragma once
#include <string>

#include "drawing/Zeichenflaeche.h"

extern Farbwert Farbe_Hintergrund;  // white: background, erasing discs
extern Farbwert Farbe_Schwarz;      // foreground: lines, texts
extern Farbwert Farbe_Blau;
extern Farbwert Farbe_Blau2;  // light blue
extern Farbwert Farbe_Violett;
extern Farbwert Farbe_Gruen;  // also dimension lines
extern Farbwert Farbe_Rot;
extern Farbwert Farbe_Orange;    // orange-red
extern Farbwert Farbe_Gelb;      // dark yellow
extern Farbwert Farbe_Hellgelb;  // fills
extern Farbwert Farbe_Braun;
extern Farbwert Farbe_Grau[2];  // grey, light grey (raster)
// Not colours: ask the sign-coloured polylines to colour each segment by its sign.
constexpr Farbwert Farbe_Marke1 = Farbe_RGB(1, 1, 1);  // negative red, positive blue
constexpr Farbwert Farbe_Marke2 = Farbe_RGB(2, 2, 2);  // negative blue, positive red
extern Farbwert Farbe_aktuell;                         // the colour a picture routine has chosen

// Text heights and pen widths [mm] of the page in hand.
extern double Schrift_Faktor[5];  // 0.25, 0.35, 0.45, 0.55, 0.65 at start
extern double Linienbreite_fein;  // 0.15
extern double Text_Faktor;        // multiplier of symbol pens, leader pens, moment-arc heads
extern int Schrift_Hoehe;         // font height of the picture in hand [1/100 mm]
extern std::string Schriftart;    // face of the picture fonts
extern int Knotenkraft_Modus;     // 1: value labels keep the minus sign of negative values

extern int Vorgaben_gesetzt;  // the one-time defaults are set

// Page prefix by language on every call; the first call also sets all defaults and the palette.
void Zeichenvorgaben_setzen();
void Farben_setzen();
// Colour i of n on the hue circle; black for n <= 1.
Farbwert Farbe_aus_Farbkreis(int i, int n);
void HSV_nach_RGB(double h, double s, double v, double &r, double &g, double &b);

// Start values of everything the drawing layer owns (windows, palette, sheet,
// raster, view, curve buffer); tests call it before each case.
void Zeichenschicht_zuruecksetzen();
