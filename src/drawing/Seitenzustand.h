// Display and print state of the window program that the drawing layer reads: the
// view's mapping, the language, the sheet orientation, the print run. The shell
// writes it; it lives here so that engine code can read it without the shell.
#pragma once
#include <string>

#include "drawing/Seitenmodus.h"
#include "jx_Lib/Sprache.h"

extern int Querformat;       // 1: turned sheet (landscape)
extern int schwarz_drucken;  // 1: print every colour in the foreground colour
extern double Zoom;          // logical units per sheet mm on the screen; 10 while printing
extern int Scroll_x;         // scroll offsets of the view [mm], subtracted from window 1
extern int Scroll_y;
extern int Zeichen_Hoehe;    // logical y of the window origin of the drawing surface
extern int Abbildungsmodus;  // mapping mode of the view: 2 (0.1 mm, y up)
extern int Seiten_Versatz;   // nonzero while the page is shown full-screen
extern int Client_Breite;    // client area of the main window [device pixels]
extern int Client_Hoehe;
extern std::string Datum_Zeit;  // date and time of the run, "%d.%m.%y - %H:%M"
extern int Seiten_Nr;           // number of the first sheet; below 1 no number
extern int Seiten_Zaehler;      // page counter of a print run, 1 outside a run
extern int Raster;              // 1 raster under every framed page, 2 inside each picture

// Start values of all of the above.
void Seitenzustand_zuruecksetzen();
