// Requests to the view and the view's shared state. Commands, the status line and the
// analyses set a request and ask for a repaint; the window program's request pass acts
// on each request before it draws the page, and clears it. All 0 at program start.
#pragma once
#include "drawing/Zeichenflaeche.h"

extern int Start_erledigt;       // 1 once the one-time initialisation of the first pass ran
extern int Erstbild_gezeichnet;  // 1 after the first page was drawn
extern int Graphik_aus;          // 1: pictures off (the first pass switches them on)
extern int Rechner_zeigen;       // open the calculator
extern int Stahlbeton_zeigen;    // open the reinforced-concrete window
extern int Liste_zeigen;         // open the list window on list kind Liste_Art
extern int Liste_Art;  // list kind of the list window (1 results, 2 errors, 7 appendix, 8 input, ...)
extern int Fehlerliste_zeigen;       // open the list window on the error list
extern int Knotenkraefte_zeigen;     // open the node-force window
extern int Knotenkraefte_offen;      // the node-force window is open: redraw it with every page
extern int iZeitModus;               // 2 run the time animation or the stepping; 1 after a time animation
extern int Metafile_sichern;         // export the page as a metafile
extern int Zwischenablage_kopieren;  // copy the page to the clipboard
extern int Druck_aktiv;              // 1 while a print job draws
extern int Gummiband_Modus;  // the next rubber band in the view: 0 none, 1 zooms into its box, 2 copies it

// Geometry of the screen sheet, refreshed by every pass.
extern double Zoom_Bildschirm;                 // screen zoom, kept while printing sets Zoom to 10
extern double Zoom_vor_Druck;                  // zoom before a print run
extern int Blatt_Breite;                       // sheet width in logical units (210 mm at Zoom)
extern int Blatt_Hoehe;                        // sheet height in logical units (297 mm at Zoom)
extern Rechteck Scroll_Groesse;                // the visible area in logical units
extern double Geraet_Pixel_x, Geraet_Pixel_y;  // resolution of the painted device [pixels]
extern double Geraet_mm_x, Geraet_mm_y;        // its size [mm]
extern double Pixel_pro_mm_x, Pixel_pro_mm_y;  // pixels per mm of the device
extern double Pixel_Seitenverhaeltnis;         // Pixel_pro_mm_y / Pixel_pro_mm_x

// While > 0 the model is being rebuilt (a file command, a calculation): the request
// pass waits, so that a box shown half-way never lets a page be drawn from a half-built
// model. Seitensperre holds it for its lifetime and asks for a pass when it ends.
extern int Seite_gesperrt;
class Seitensperre {
 public:
  Seitensperre();
  ~Seitensperre();
  Seitensperre(const Seitensperre &) = delete;
  Seitensperre &operator=(const Seitensperre &) = delete;
};

// Asks the window program for a request pass and a repaint; without a window it
// does nothing. The window program installs its way in.
void Ansicht_erneuern();
void Ansicht_erneuern_setzen(void (*f)());

// Start values of everything above (tests, program start).
void Anforderungen_zuruecksetzen();
