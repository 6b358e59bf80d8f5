// File commands (new, open, save, save as, reload), the reset before every new input,
// the recent-inputs entries of the file menu and the one-time initialisation of the
// program's work state.
#pragma once
#include <string>

extern int Eingabe_geladen;         // an input file is loaded (or was written): the file commands' result
extern std::string Eingabe_Ordner;  // folder of the input in hand
extern std::string Hilfe_Ordner;    // help texts: "HilfeDateien/" beside the program
extern int WartezeitMs;             // pause between animation frames [ms]

// Name of the file the new-input command writes in the input's folder.
constexpr const char *Neue_Eingabe_Datei = "NeuesBeispiel.txt";
// Backup of the input in the work folder.
constexpr const char *Eingabekopie_Datei = "_Tramino_Copy.txt";

enum Dateibefehl {
  Datei_neu = 1,
  Datei_oeffnen = 2,
  Datei_sichern = 3,
  Datei_sichern_unter = 4,
  Datei_wieder_laden = 5,  // the input named in Eingabedatei_Name
};
// Runs a file command; returns Eingabe_geladen (the new-input command returns 0).
// Open: a cancelled dialog or an unreadable file leaves the model in hand alone.
// Save: 1 only when the file was written; a failed write keeps the input unsaved.
// New: "NeuesBeispiel.txt" is written only after asking when it exists already.
int Dateibefehl_ausfuehren(int Modus);

// Reset before a new or opened input: work streams, block lists, results, tool pages.
void Dateien_zuruecksetzen();

// Recent inputs of the file menu (n = 1..10): moves entry n to the top and reloads
// it; 0 when the list or the entry cannot be read (the input in hand stays).
int Beispiel_oeffnen(int n);
// Text of menu entry n and whether it may be chosen (its file opens for reading);
// false when the list has no usable line n.
bool Beispiel_Menuetext(int n, std::string &Text, bool &waehlbar);

// Writes the whole input (ListeAlle) as "_Tramino_Copy.txt" into the work folder,
// atomically; 1 written.
int Eingabekopie_schreiben();

// One-time initialisation of the run (the view's first request pass): work files,
// help folder, last input's name, program and drawing defaults, 3D view. Returns 1.
int Programm_initialisieren();

// Start values of this file's globals (tests).
void Dateibefehle_zuruecksetzen();
