// Run of the stress-strain module: from the edit list to the data file, the section
// model, the computed load cases and the result file; once per OK of the editor.
#pragma once
#include <cstdio>
#include <string>

// Request of a run, set by the block editor's OK for the module's list and cleared
// when the run takes it.
extern int Varnok_starten;
extern std::string Varnok_Titel;  // title line of the last run's input

// The seam's preparation before a page pass: runs the module once when a run was
// asked for; the page then draws what the run kept.
void Varnok_vorbereiten();
// The run: writes ListeWerkzeug to Varnok_Datei (default in the work folder), reads it
// back and, while the page mode is 2, computes the cases into Varnok_Ergebnis (after the
// editor's "zeigen", mode -2, the section is kept uncomputed). 1 when the input was read;
// 0 with a message (nothing kept then). Does nothing (0) for a list of fewer than 4 lines.
int Varnok_rechnen();
// All load cases into the result file f; the number of cases that found no equilibrium.
int Lastfaelle_rechnen(FILE *f, const std::string &Titel);

// Compressive strain limit of the more compressed edge of a concrete section.
void Grenzdehnung_Beton(char Klasse, int aktiv, double eps_a, double eps_b, double c, double d, double e,
                        double *eps_grenz);

// Request cleared, no title (tests, program start).
void Varnok_Lauf_zuruecksetzen();
