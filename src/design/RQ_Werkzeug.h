// The engine of the reinforced-concrete section tool: its inputs, state file, the
// take-over into the tool's section record, the design run with its result lines,
// the moment stepping and the appendix printout. The dialog lives in design/ui.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "design/StbQuerschnitt.h"

extern StbQuerschnitt RQ_Satz;                      // the tool's section record
extern double MKappa_MEd;                           // moment entered for the moment-curvature line [kNm]
extern std::vector<std::string> RQ_Ergebniszeilen;  // result lines of the last design run

// Code choice, task list and combo lists of the dialog, index 0 first.
extern const std::vector<std::string> RQ_Betonklassen_alt, RQ_Betonklassen_neu, RQ_Stahlsorten;

// The dialog's values: dimensions cm, areas cm², forces kN, moments kNm, Lo m.
struct RQ_Eingaben {
  std::string Position;
  int Normwahl = 1;          // 0 old DIN 1045, 1 DIN 1045-1
  int Teilaufgabe = 0;       // sub-choice radios 0..3
  int Betonindex = -1;       // -1: the code's default class
  int Stahlindex = 0;        // BSt 500, 420, 220
  int Zugversteifung = 0;    // 0..3
  int Gesetzindex = 0;       // 0 'Bild 22', 1 linear, 2 'Bild 23'
  int Aufgabenwahl = 0;      // task 0..4
  int Situation = 0;         // 0..2
  int Querschnittscode = 5;  // 5 rectangle, 6 plate, 1, 2 T-beams, 4 circle, 7 trapezoid
  int xd_Index = 0;          // 0..3
  int mit_Schub = 0;
  double N = -210, M = 0, Wert1019 = 0, Wert1025 = 0;
  double b = 30, h = 40, bf = 0, hf = 0, Lo = 0;
  double As2 = 10.5, As1 = 10.5, As1s = 0, As2s = 0, As3 = 0;
  double d2 = 4, d1 = 4, d1s = 0, d2s = 0, d3 = 0;
  double gamma_c = 1.5, gamma_s = 1.15;
};

// The concrete classes offered under the code of E.
const std::vector<std::string> &RQ_Betonklassen(const RQ_Eingaben &E);
// The selected concrete index, clamped to the code's list (its default when none).
int RQ_Betonindex(const RQ_Eingaben &E);
// Brings every stored choice into the range of its list.
void RQ_Auswahl_begrenzen(RQ_Eingaben &E);
// Internal task code (1, 2, 3, -3, 4, 5, 6; 0 moment-curvature line).
int RQ_Bemessungscode(const RQ_Eingaben &E);

// "Tramino_RQ.txt" in the work folder.
std::filesystem::path RQ_Zustandsdatei();
// Reads the state file into E; a missing, empty or damaged file leaves E as it is (0).
int RQ_Zustand_lesen(const std::filesystem::path &Datei, RQ_Eingaben &E);
// Writes the state file; 0 when it cannot be written.
int RQ_Zustand_schreiben(const std::filesystem::path &Datei, RQ_Eingaben &E);

// The dialog's values into RQ_Satz (and MKappa_MEd).
void RQ_Eingaben_uebernehmen(const RQ_Eingaben &E);

// The design run: fills RQ_Ergebniszeilen, writes the designed areas back into E and
// returns Rechnung_ok (1 success, 0 failure); -1 when nothing ran (empty section,
// moment-curvature task), leaving the lines as they were.
int RQ_Bemessung_rechnen(RQ_Eingaben &E);

// "M +" (Richtung 1) and "M -" (-1) from the moment of the last successful run: steps
// until a run succeeds, halving the step after a failure, at most 100 runs. Returns
// the last Rechnung_ok.
int RQ_Moment_schrittweise(RQ_Eingaben &E, double Richtung);

// Start values of the tool's record, moment and result lines.
void RQ_Werkzeug_zuruecksetzen();

// Appends the result lines to the list appendix; nothing with at most one line. 1 written.
int RQ_Ergebnisse_sichern();
