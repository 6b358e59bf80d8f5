// Support reactions in the pictures: reaction and spring arrows with their sum line and
// the case line of a loads picture, and the forces that hidden members exert on the
// displayed nodes of a partial view of a plane frame.
#pragma once
#include <string>

class Zeichenflaeche;

// Reactions of case Fall in the picture of quantity Art (window Fenster, model window
// Fenster + 1), with the picture's extents, its scale s [mm per m], the title height yT
// and the picture title (the buckling job's case line). The plane types draw arrows;
// every type writes its sum line. Returns the case line, which goes to
// (2 - Innenrand[0], yT) in window Fenster, above the picture's cell; empty for the
// system picture, which keeps its title.
std::string Auflagerkraefte_zeichnen(Zeichenflaeche &dc, int Fenster, int Fall, int Art, double xMin,
                                     double yMin, double xMax, double yMax, double s,
                                     const std::string &Titel);
// Case line of the loads picture of a plane system or a 3D frame after a calculation:
// the heading of a load case or a combination with its name, or what the job shows
// instead (the collective, the buckling title, the eigenform of spectrum loads).
std::string Lastbild_Fallzeile(int Fall, const std::string &Titel);
// Sum line of the loads picture of a 3D truss; returns its case line.
std::string Fachwerk_Reaktionssummen(Zeichenflaeche &dc, int Fenster, int Fall, const std::string &Titel);
// The case line at its place above the cell (window Fenster, title height yT).
void Fallzeile_schreiben(Zeichenflaeche &dc, int Fenster, double yT, const std::string &Zeile);
// Forces of the hidden members at the displayed nodes of a plane frame with a member
// selection, drawn green in window Fenster; nothing otherwise.
void Teilsystem_Schnittkraefte_zeichnen(Zeichenflaeche &dc, int Fall, int Fenster, double x0, double y0,
                                        double x1, double y1, double Massstab);
