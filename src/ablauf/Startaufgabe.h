// The start-up task: the task chooser's choice, and what the program does with it
// (open the last or another input, run a beam generator, name the structure type).
#pragma once
#include <functional>
#include <string>

extern int iSpeicherStatus;  // 1 open the last input, 2 open by file dialog (or run a generator); else 0
extern int iStartAufgabe;    // 6 single-span beam generator, 7 continuous-beam generator; else 0

void Startaufgabe_zuruecksetzen();  // both 0

// The window side of the start-up task, installed by the window program. Unset parts
// do nothing: without a window no chooser is shown, so no type is chosen.
struct Startaufgabe_Fensterdienste {
  // Runs the task chooser. neu: it runs for "Datei > Neu", where Cancel, Escape and the
  // close box cancel it (false: nothing was chosen and nothing changed); at start-up
  // they choose as the chooser's buttons do (always true).
  std::function<bool(bool neu)> Aufgabe_waehlen;
  std::function<void(const std::string &)> Titel_setzen;  // window title
  std::function<int(int)> Balken_erzeugen;  // beam generator 6 or 7 fills the block lists; 1 when it ran
};
Startaufgabe_Fensterdienste &Startaufgabe_Fensterseite();

// Shows the task chooser and acts on the choice: a beam generator builds its model
// (result 1), a chosen type names the title, no type opens an input (result 0).
int Startaufgabe_ausfuehren();
// The two halves of it for a new input: the chooser (false when cancelled), and the
// action on the choice made.
bool Startaufgabe_waehlen(bool neu);
int Startaufgabe_Wahl_ausfuehren();
// The choice opens an existing input (the last or another one).
bool Startaufgabe_oeffnet();
// The last chooser for a new input was cancelled.
bool Startaufgabe_abgebrochen();
