// What lies under the mouse on the result sheet: the sheet position, the picture, the
// model point, the nearest node or member with its data and the diagram value there,
// as texts for the status panes and the tooltip; and the per-picture records of the
// screen page kept over a print, export or copy that draws the page at its own scale.
#pragma once
#include <string>

#include "drawing/Zeichenflaeche.h"
#include "pictures/Bildzustand.h"

enum class Zeigercursor { Pfeil, Stab, Knoten, Einflusslinie1, Einflusslinie2, Einflusslinie3 };

struct Zeigerinfo {
  std::string Feld3;  // status pane 3
  std::string Feld4;  // status pane 4
  bool Feld4_setzen = false;
  std::string Tooltip;  // empty: no tip
  Zeigercursor Cursor = Zeigercursor::Pfeil;
};

// The point in logical units of the screen page (x right, y up), as the last screen
// draw laid the pictures out.
Zeigerinfo Zeiger_auswerten(double x, double y);

// Position along a member from the distance to its left end: (s, s'), snapped to the
// ends within 3 % of the length.
void Stabstelle(double d1, double L, double &s, double &s_strich);

// The per-picture records and scales of the page drawn last.
struct Bildmarken {
  int Marke[Bild_Rechteck_Anzahl];
  Rechteck Rahmen[Bild_Rechteck_Anzahl];
  double t[Bild_Rechteck_Anzahl], f1[Bild_Rechteck_Anzahl], f2[Bild_Rechteck_Anzahl],
      Skala[Bild_Rechteck_Anzahl];
  int Grenzlinie[Bild_Rechteck_Anzahl];
  int aktuell;
  double Min_Max[4];
  double Stift, Massstab, Pixel_mm;
};
// Keeps the records of the screen page while a print, export or copy draws the page
// anew, and puts them back when it ends.
class Bildmarken_halten {
 public:
  Bildmarken_halten();
  ~Bildmarken_halten();
  Bildmarken_halten(const Bildmarken_halten &) = delete;
  Bildmarken_halten &operator=(const Bildmarken_halten &) = delete;

 private:
  Bildmarken *m_;
};
