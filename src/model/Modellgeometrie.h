// Small operations on the model arrays that block parsers and the analysis share:
// node marks and mirrors, plane-block coordinates, projected lengths, member length,
// support of a node, section rows, ring loads, and the stop of a command on a fault.
#pragma once
#include <string>

// Marks nodes first, first+step, ... <= last (upward only; a step below 1 marks first
// alone). Returns the first number past last.
int Knoten_markieren(int Erster, int Letzter, int Schritt);
// Gives every marked node the constant coordinate of the open plane block; returns 1.
int Koordinate_setzen();
// Mirror line of block KNOT (tokens in hand); 1 done, 0 refused.
int Knoten_spiegeln();
void Knotenkoordinaten_sichern();
// Length a at angle alpha (degrees) by code X, Y or L; 1 when the code held one.
int Laenge_projizieren(const std::string &Code, double a, double alpha, double &x, double &y);
// Length of member m (0 when an end node is missing); also gives the end nodes.
double Stablaenge_berechnen(int m, double &Laenge, int &Anfang, int &Ende);
// First support row at the node (0 none) and its value.
int Lagerwinkel_holen(int Knoten, double &Wert);
// Stores area, two shear areas, torsion constant and two moments of inertia in a
// section row; 0 for a row outside the table.
int Querschnittswerte_setzen(int Zeile, double A, double Ay, double Az, double It, double Iy, double Iz);
// Ring loads of the polar mesh for the load case in hand; returns 0.
int Ringlasten_erzeugen();
// Shows a fatal fault; the caller stops the command in hand (the program goes on).
// Returns 0.
int Fehler_beenden(const std::string &Text);
