// State of the stress-strain module that other subsystems ask about, and the one
// reset of the whole stress-strain engine.
#pragma once
#include <string>

extern int Varnok_Ergebnisse[3];
extern std::string Varnok_Datei;     // the module's data file
extern std::string Varnok_Ergebnis;  // its result list: ".txt" of the data name replaced by "_erg.txt"
// Names the data file and its result list.
void Varnok_Dateien_setzen(
    const std::string &Datei);  // [0] 1 after the module produced its pages (results to print)

// The file the list window shows as "Ergebnisliste": the module's result list while
// its page is up (Seiten_Modus 2), else the result list of the structural input.
std::string Ergebnisliste_Datei();

// No results, and the engine emptied: material table, section model, strain plane,
// so a design in a list and a tool run never see each other's left-overs.
void Varnok_Zustand_zuruecksetzen();
