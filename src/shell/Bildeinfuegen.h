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

// What a picture may be: file bytes, pixels along one edge and in all.
constexpr long long Bilddatei_Bytes_max = 50LL * 1024 * 1024;
constexpr int Bild_Kante_max = 20000;
constexpr long long Bild_Pixel_max = 40LL * 1000 * 1000;

// Reads a picture file (bmp, gif, jpeg, jpg, png, told by its content) within the limits
// above; false with the reason, and Bild unchanged, when it cannot.
bool Bild_laden(const std::string &Pfad, QImage &Bild, std::string &Grund);

// "Bild einfügen/entfernen": removes an inserted picture, else loads the chosen file.
// A file that does not load leaves no picture and says "Bild kann nicht gelesen werden".
void Bild_einfuegen();
// "Einfügen": removes an inserted picture, else inserts the clipboard's picture
// (refused above the limits).
void Zwischenablage_einfuegen_umschalten();

// Where a picture of w x h pixels goes in the frame R (whole sheet mm, y up) at p logical
// units per mm: 2 mm from the left, right and top edges and 4 mm from the bottom (at
// 10 units per mm), centred with its proportions kept. Logical units, y up.
Rechteck Einfuegerechteck(const Rechteck &R, double p, int w, int h);

// Draws the inserted picture into its frame (picture slot 900) on the painter of dc.
void Eingefuegtes_Bild_zeichnen(Zeichenflaeche &dc, QPainter &Maler);
