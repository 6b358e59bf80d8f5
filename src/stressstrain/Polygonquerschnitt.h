// Section values of a closed polygon: the point list of the tool with absolute and
// relative points, and the page with the section, its axes and the value table.
#pragma once
#include <string>
#include <vector>

class Zeichenflaeche;

// The polygon of the last reading: points 1..n at y[1..n], z[1..n] (index 0 unused).
struct Polygon_Punkte {
  std::vector<double> y{0.0}, z{0.0};
  int Anzahl() const { return static_cast<int>(y.size()) - 1; }
};
extern Polygon_Punkte Polygon;
extern std::string QWerte_Titel;  // last line of the text block, as typed

// The built-in example list offered when the list file is missing.
std::vector<std::string> Polygon_Beispiel();

// Reads the point list into Polygon and QWerte_Titel. 1, or 0 with a German message
// naming the line (the polygon is then empty).
int Polygonliste_lesen(const std::vector<std::string> &Zeilen, std::string &Fehler);

// Draws the page; 0 (nothing drawn) for fewer than three points.
int Polygonquerschnitt_zeichnen(Zeichenflaeche &dc);
// The page's drawer for the central draw routine.
void Polygonseite_zeichnen(Zeichenflaeche &dc);

void Polygonquerschnitt_zuruecksetzen();
