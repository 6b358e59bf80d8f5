// A picture file inserted into the result sheet: the command that loads or removes it,
// and its drawing into the frame the sheet reserves for it.
#pragma once
#include <QImage>
#include <functional>
#include <string>

#include "drawing/Zeichenflaeche.h"

class QPainter;

extern QImage Bild_Bitmap;     // the inserted picture (null while none)
extern std::string Bild_Pfad;  // the picture file chosen last

// Chooses the picture file to open, starting at the given path; empty when cancelled.
// The window program's file dialog by default; tests put their own answer in.
std::function<std::string(const std::string &)> &Bilddatei_waehlen();

// "Bild einfügen/entfernen": removes an inserted picture, else loads the chosen file
// (bmp, gif, jpeg, jpg). A file that does not load leaves no picture.
void Bild_einfuegen();

// Where a picture of w x h pixels goes in the frame R (whole sheet mm, y up) at p logical
// units per mm: 2 mm from the left, right and top edges and 4 mm from the bottom (at
// 10 units per mm), centred with its proportions kept. Logical units, y up.
Rechteck Einfuegerechteck(const Rechteck &R, double p, int w, int h);

// Draws the inserted picture into its frame (picture slot 900) on the painter of dc.
void Eingefuegtes_Bild_zeichnen(Zeichenflaeche &dc, QPainter &Maler);
