// The result-picture loop: the system picture and one picture per switched kind of one
// case (picture mode 1) or per case of a case list (picture mode 2), each with its
// caption, value code, label threshold and value scale.
#pragma once
#include <string>

class Zeichenflaeche;

// What one picture of the loop draws.
struct Bildangaben {
  int Art = 0;             // picture quantity
  std::string Titel;       // caption with its case text
  double Wert = 1;         // largest magnitude of the quantity (the value scale divides by it)
  int Code = 0;            // two-character value code (0: unchanged)
  double Nullgrenze = 0;   // label threshold of the picture
  bool gezeichnet = true;  // false: the cell stays empty (eigenforms draw only the deflection)
};

// Caption of the system picture by structure type and language.
std::string Systembild_Titel();
// Picture mode 1: kind k (Bild_ein index 2 .. 11) of case Fall.
Bildangaben Bildangaben_Modus1(int k, int Fall);
// Picture mode 2: the kind Bild_Art of case c.
Bildangaben Bildangaben_Modus2(int c);

// Draws the system picture and the result pictures of the prepared sheet into their
// cells (the grid of the sheet must be laid out).
void Ergebnisbilder_zeichnen(Zeichenflaeche &dc);
