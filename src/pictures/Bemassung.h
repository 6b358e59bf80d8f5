// Dimension chains of the system picture (block BEMA): node chains dimensioned along
// their line (W), horizontally (X) or vertically (Y), read with the page.
#pragma once
#include <vector>

#include "drawing/Zeichenflaeche.h"

// One chain line with the offset and extension length in force for it [sheet mm].
struct Masskette {
  char Art = ' ';  // 'W', 'X' or 'Y'
  double Versatz = 10, Ueberstand = 5;
  std::vector<int> Knoten;  // the nodes of its ranges in order
};

// Nodes of one chain at most; a longer chain is cut there.
constexpr std::size_t Masskette_Knoten_max = 100000;

// Reads block BEMA into the chains (assignments evaluated; the interpreter's variables
// and the token buffers stay as they were).
void Bemassung_vorbereiten();
const std::vector<Masskette> &Massketten();
// Draws the chains in window Fenster with the picture's extents. 0 when block BEMA is empty.
int Bemassung_zeichnen(Zeichenflaeche &dc, int Fenster, double xmin, double xmax, double ymin, double ymax);
void Bemassung_zuruecksetzen();
