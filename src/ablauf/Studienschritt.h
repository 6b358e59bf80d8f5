// Stepping of parameter studies and load trains: one step of "Zeit plus" / "Zeit minus"
// (or one frame of the stepping animation) moves every defined parameter PARi by its
// DELi, or the load trains by their travel step, and recalculates.
#pragma once

extern double Zeit_akt;            // position of load train 1 (input variable ABSTAND1), m
extern double Zeit_Schritt;        // position of load train 2 (input variable ABSTAND2), m
extern int Lastzug_Start_gesetzt;  // 1 once the trains were placed in this run

// Richtung 1 forward, -1 backward; in the train branch 0 only counts the train lines.
// Parameter study (Parameter_Schritt != 0): 0. Load trains: their number, 0 when there
// is none, more than two, or the first train line lists fewer distances than it counts
// loads (the last two with a message and no step).
int Studienschritt_ausfuehren(int Richtung);

// Number of train lines in the load block (PE lines with ABSTAND); sets LastzugVersatz
// from the first one. -1 when the first one names more loads than it has distances.
int Lastzuege_zaehlen();

// Defines the input variables ABSTAND1 = a and ABSTAND2 = b, then recalculates job 1;
// the next step goes on from there.
void Lastzuege_setzen_und_rechnen(double a, double b);

// Start values (new run, tests).
void Studienschritt_zuruecksetzen();
