// One picture of the result sheet: its cell, frame and title lines, the structure with
// its symbols, and the diagrams along the members with their value labels.
#pragma once
#include <string>

class Zeichenflaeche;

// Draws picture quantity Art of case Fall into cell (Gitterspalte, Gitterzeile) through
// picture window Fenster (Fenster + 1 is the fitted model window). The extents are those
// of the structure on the drawing plane [m]; Massstab is the value scale (drawing length
// per unit of the value). 1 when drawn or nothing to draw; 0 when the graphics are off,
// loads were asked for without load cases, or there is no member and no coupling.
int Einzelbild(Zeichenflaeche &dc, double xMax, double yMax, double xMin, double yMin, int Fenster,
               int Gitterspalte, int Gitterzeile, int Art, int mitLasten, int Fall, double Massstab,
               int Stabnummern, int Knotennummern, const std::string &Titel);

// Value label of one diagram point (xp, yp) with its neighbours (xa, ya), (xb, yb): a
// connector to the member axis at Stelle [m] and the value at a leader; nothing below the
// picture's threshold Nullgrenze[0], above 1e10, or for a text of 10 characters or more
// (the connector stays).
void Stabwert_schreiben(Zeichenflaeche &dc, int m, int Fenster, double x0, double y0, double xa, double ya,
                        double xb, double yb, double xp, double yp, double Wert, double Stelle);
// Label of the largest or smallest value of a whole picture.
void Extremwert_schreiben(Zeichenflaeche &dc, int m, int Fenster, double x0, double y0, double Wert,
                          double xp, double yp, double Stelle);
