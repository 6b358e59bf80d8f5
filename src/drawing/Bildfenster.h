// Picture windows and device mapping: eleven windows (0..10) in sheet millimetres,
// the scale pair of the window in hand, and the mapping of screen and printer.
#pragma once
#include "drawing/Zeichenflaeche.h"

constexpr int Bildfenster_Anzahl = 11;

extern double VP_x[Bildfenster_Anzahl];         // origin x [world units of the window]
extern double VP_y[Bildfenster_Anzahl];         // origin y
extern double VP_Winkel[Bildfenster_Anzahl];    // rotation [degrees, counter-clockwise]
extern double VP_Breite[Bildfenster_Anzahl];    // width (sheet mm for windows on the sheet)
extern double VP_Hoehe[Bildfenster_Anzahl];     // height
extern double VP_Massstab[Bildfenster_Anzahl];  // sheet mm per world unit

extern double Massstab_aktuell;  // scale of the window in hand
extern double Pixel_pro_mm;      // logical units per sheet mm; 0 until the first screen mapping
extern double Stift_Pixel;       // Massstab_aktuell * Pixel_pro_mm: logical units per world unit

// 1 for a window index 0..10.
int Bildfenster_gueltig(int i);
// Stores window i; an index outside 0..10 is ignored.
void Bildfenster_setzen(int i, double x0, double y0, double Winkel, double Breite, double Hoehe,
                        double Massstab);
// Window point to the sheet side (still to be multiplied by Stift_Pixel). Returns 0
// and passes the point through unchanged for an index outside 0..10.
int Bildfenster_abbilden(double x, double y, int i, double &X, double &Y);
void Massstab_setzen(double Massstab, double Einheiten_pro_mm);
// Fits the world rectangle into window i and stores the result as window j.
void Bildfenster_einpassen(int i, int j, double x1, double x2, double y1, double y2);
// The same, with (x1, y1) on the lower-left corner of the fitted box.
void Bildfenster_einpassen_verschieben(int i, int j, double x1, double x2, double y1, double y2);
int Bildschirmabbildung_setzen(Zeichenflaeche &dc);
int Druckabbildung_setzen(Zeichenflaeche &dc);

// Sets the scale pair of window i (valid index) and maps (x, y) to whole logical
// units, truncated toward zero; coordinates beyond the int range are clamped.
Punkt Fensterpunkt(int i, double x, double y);
// A logical coordinate as a whole unit: truncated toward zero, clamped to the int range.
int Logisch(double v);

// Start values of the window table and the scale pair.
void Bildfenster_zuruecksetzen();
