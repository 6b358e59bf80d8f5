// Rules of the save-and-calculate dialog and of the print selection without a window:
// what they show when they open, what they refuse, what they write back on OK.
#pragma once
#include <string>
#include <vector>

#include "jx_Lib/Feldpruefung.h"

// Print request of the view (bits counted from 1: 1 drawing page, 2 result list, 3 input
// list, 4 appendix list, 5 something chosen). Set by the print commands and the print
// selection; the view's next paint runs the print job and clears it.
extern int Druck_Auswahl;

// "Datensicherung und Berechnung".
struct DlgFileRW_Zustand {
  std::vector<std::string> Dateien;     // list 1001
  int Stabausfall = 0;                  // check 1004
  std::string Kombination;              // edit 1003, load-case combination of the failure run
  std::vector<std::string> Lastfaelle;  // list 1008
  bool Stabausfall_sichtbar = true;     // the model has tension-only or compression-only members
};
void DlgFileRW_laden(DlgFileRW_Zustand &z);
// The combination is used only by a failure run: it is checked only when that is chosen.
bool DlgFileRW_pruefen(const DlgFileRW_Zustand &z, Feldfehler &f);
void DlgFileRW_uebernehmen(const DlgFileRW_Zustand &z);

// "Drucken": what to print and the page label.
struct Druckauswahl_Zustand {
  int Zeichnung = 0;               // 1004
  int Ergebnisse = 0;              // 1005
  int Eingabeliste = 0;            // 1006
  int Anhang = 0;                  // 1007
  int Startseite = 0;              // 1003, 0..99999 (0: pages without number)
  std::string Praefix = "Seite:";  // 1013
  bool Ergebnisse_frei = true;
  bool Eingabeliste_frei = true;
  bool Anhang_frei = true;
};
void Druckauswahl_laden(Druckauswahl_Zustand &z);
bool Druckauswahl_pruefen(const Druckauswahl_Zustand &z, Feldfehler &f);
void Druckauswahl_uebernehmen(const Druckauswahl_Zustand &z);
void Druckauswahl_abbrechen();
