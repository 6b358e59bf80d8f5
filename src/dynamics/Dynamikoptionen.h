// Rules of the eigenfrequency and dynamics options dialog without a window: what it takes
// from the settings when it opens (it also sets the method and the mode count there), what
// it refuses on OK and what it writes back. Control ids are those of dynamics/ui/ErsterLF.
#pragma once
#include <string>
#include <vector>

#include "jx_Lib/Feldpruefung.h"

// Most result columns of the eigenfrequency job, and so most modes.
constexpr int Eigenformen_max = 101;

struct Dynamikoptionen_Zustand {
  bool Dynamik = false;      // opened for dynamic load cases (Dyn_Lasten), else for eigenfrequencies
  bool ohne_Lasten = false;  // dynamic mode without a dynamic load case: the dialog closes as cancelled
  std::string Titel;         // caption; empty keeps the resource's
  double Fehler = 0.5;       // 1013, Fehlerschranke in units of 1e-3
  int Stabausfall = 0;       // 1004
  bool Stabausfall_sichtbar = true;
  double Beginn = 0;                         // 1003
  double Schritt = 0;                        // 1014: dt in dynamic mode, the mode count n otherwise
  double Ende = 0;                           // 1015
  int Verfahren = 1;                         // radios 1021, 1022, 1029 (0..2)
  int Knoten = 0;                            // 1016
  std::vector<std::string> Richtungen;       // entries of the combo 1080 (dynamic mode)
  int Richtung = -1;                         // chosen entry, -1 none
  int Eigenformen_Grenze = Eigenformen_max;  // most modes the model and the result columns allow
  std::vector<std::string> Dateien;          // list 1001
};

// Opening: fills z and sets Eigenfrequenz_Verfahren (and in eigenfrequency mode a mode
// count of 0 or less to 3), as the dialog does.
void Dynamikoptionen_laden(Dynamikoptionen_Zustand &z);
// The mode count within 1..Eigenformen_Grenze (eigenfrequency mode, n Jacobi modes).
bool Dynamikoptionen_pruefen(const Dynamikoptionen_Zustand &z, Feldfehler &f);
void Dynamikoptionen_uebernehmen(const Dynamikoptionen_Zustand &z);

// Degree of freedom of the time diagram: node and direction entry (-1 none) by the
// structure type; 0 without a direction. And back: node and entry of a degree.
int Zeitknoten_aus(int Knoten, int Richtung);
void Zeitknoten_zerlegen(int iZeit, int &Knoten, int &Richtung);
