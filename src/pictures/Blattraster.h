// Result-sheet grid: extents of the displayed part on the drawing plane, the number of
// columns and rows, the cell size, and the cells handed to the text field, an inserted
// picture, the system picture and the result pictures.
#pragma once
#include <vector>

// What the grid is laid out from.
struct Rastervorgabe {
  int Bilder = 0;         // n: pictures as the draw routine decided
  double dx = 0, dy = 0;  // extents of the displayed part [m]
  double Breite = 0;      // W, H: usable picture area [mm]
  double Hoehe = 0;
  double Abstand_h = 0;  // gaps between the cells and at the edges [mm]
  double Abstand_v = 0;
  int Spalten_fest = 0;  // Bildspalten: > 0 columns, < 0 minus the rows, 0 automatic
  int Faelle = 0;        // nLaFa + nLaKo
  int Lastblock = 0;     // block LAFA present
  int Massenblock = 0;   // block MASS present
  int quer = 0;          // turned sheet
};

struct Blattraster {
  int Spalten = 1;
  int Zeilen = 1;
  int Bilder = 0;           // pictures on the sheet (Bild_Anzahl)
  int Leer = 0;             // blank cells, left at the end of the last row
  double Zellenbreite = 0;  // Skala_Faktor [mm]
  double Zellenhoehe = 0;   // Skala_Versatz [mm]
  double Ausdehnung = 0;    // governing extent of the displayed part [m]
  double Bezugslaenge = 0;  // 0.1 x Ausdehnung, for the value scales
  int fest = 0;             // fixed layout
  double Hoehe = 0;         // picture area and gaps it was laid out in [mm]
  double Abstand_h = 0;
  double Abstand_v = 0;
};

Blattraster Blattraster_bestimmen(const Rastervorgabe &v);

// A cell: column 1..Spalten from the left, row 1..Zeilen from the top; column 0 = none.
struct Zellplatz {
  int Spalte = 0;
  int Zeile = 0;
  bool operator==(const Zellplatz &) const = default;
};

// The cells in the order they are handed out.
struct Zellverteilung {
  Zellplatz Textfeld;
  Zellplatz Einfuegung;
  Zellplatz System;
  std::vector<Zellplatz> Bilder;
};

// Text field, inserted picture and system picture (each 0 or 1) and the result
// pictures take the cells in this order after the blank cells.
Zellverteilung Zellen_verteilen(const Blattraster &r, int Textfeld, int Einfuegung, int System, int Bilder);

// Lower-left corner of the cell on the sheet [mm], from picture window 1 narrowed by
// the picture margins.
void Zellenursprung(const Blattraster &r, Zellplatz z, double &x, double &y);

// Extents on the drawing plane (x min, x max, y min, y max): of the displayed members
// as the grid measures them (all nodes while Bereich_neu is set or without members),
// and of the displayed nodes for the pictures of picture mode 1. 3D types project
// through Projektion; min > max when nothing was found.
void Teilsystem_ausdehnung(double g[4]);
void Knoten_ausdehnung(double g[4]);
// The view record of the 3D pictures from the view angles and Verschiebung.
void Projektion_aufbauen();

extern Blattraster Blattraster_aktuell;  // grid of the last result sheet
extern Zellverteilung Blattzellen;       // its cells
