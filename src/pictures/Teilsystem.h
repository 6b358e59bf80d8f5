// Displayed part of the system: the member selection and view window, the display
// marks of members and nodes that every picture tests, and the node lookups of the view.
#pragma once
#include <string>
#include <vector>

extern double Systemgrenzen[6];  // x min, x max, y min, y max, z min, z max of nodes 1..nKnot [m]
extern double Ausschnitt[6];   // view window in the same order; Systemgrenzen unless a selection is in force
extern int Stabauswahl_aktiv;  // a member selection or view window is in force
extern int Stabauswahl_Modus;  // 0 all members, 1 show the listed members, 2 hide them
extern std::string Stabauswahl;  // member ranges "a..b..c", or node ranges followed by a word holding "KNOT";
                                 // "alle" or empty selects all members
extern int Bereich_neu;          // take all nodes again (defaults, input edits) until the next calculation

// Tolerance of the view window on every side [m].
constexpr double Ausschnitt_Toleranz = 0.1;

// Rewrites StabGeaendert[1..nStab] (nonzero = displayed) and KnotBenutzt[1..nKnot]
// (1 = displayed; entry 0 stands for the origin) from the selection state.
void Teilsystem_auswaehlen();
// 1 when node k (0 = the origin) is not displayed or lies outside the view window.
int Knotenlage_pruefen(int k);
// Mode < 1 first puts the undeformed coordinates back and clears the third-order run;
// then member lengths, Systemgrenzen, the view window and the marks are recomputed. Returns 1.
int Knotenkoordinaten_zuruecksetzen(int Modus);
// Systemgrenzen from the node coordinates (z only for the 3D types), and Ausschnitt
// from them unless a selection is in force.
void Systemgrenzen_bestimmen();
// Member lengths StabLaenge[1..nStab] from the end nodes (x, y; z for the 3D types);
// 0 for a member without two valid end nodes.
void Stablaengen_berechnen();
// First support row and first spring row at the node, 0 when there is none.
void Lager_und_Feder_suchen(int Knoten, int &Lager, int &Feder);

// The blank-separated words of a selection text.
std::vector<std::string> Woerter_teilen(const std::string &Text);

// Start values of the selection state.
void Teilsystem_zuruecksetzen();
