// The calculation command without a window ("tramino --rechnen FILE"): the same path as
// the menu command, with the headless window services writing messages to stderr.
#pragma once
#include <string>

// Exit codes of the run.
enum Rechenlauf_Ergebnis {
  Rechenlauf_fertig = 0,        // the result list "..._erg.txt" holds the input echo and the results
  Rechenlauf_abgewiesen = 1,    // unreadable input, list faults or a refused job: no result list
  Rechenlauf_ohne_Analyse = 2,  // the input echo is written, the job's analysis is not in this program
  Rechenlauf_ohne_Seiten = 3,   // results written, the result pages (--seiten) not
  Rechenlauf_Schreibfehler =
      4,                   // a file (result list, protocol, scratch file) lost a write; no list in place
  Rechenlauf_ungenau = 5,  // results written, but a case is less exact than its printed digits
};

// Reads the input, runs the job its PARA block names and writes the result list beside
// it. Faulty lines and messages go to stderr. Englisch = 1 writes the lists in English.
int Rechnen_ohne_Fenster(const std::string &Datei, int Englisch);
