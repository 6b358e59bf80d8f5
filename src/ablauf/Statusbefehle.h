// The command language of the status-bar command line: formulas of the input language
// (value in pane 1) and display commands (member selection, colours, view window,
// rotation, axes, thresholds, drawing factors, zoom, load-train positions, time run).
#pragma once
#include <string>

constexpr int Stabauswahl_Laenge_max = 255;   // characters of a member selection
constexpr int Befehlszeile_Laenge_max = 131;  // characters of one command line
constexpr double Zoomfaktor_min = 0.1, Zoomfaktor_max = 10.0;

// Runs one line as typed (Return). Returns 1 when the main window is to be repainted
// and focused afterwards, 0 for a command that ends on its own (the command line keeps
// the focus).
int Statusbefehl_ausfuehren(const std::string &Zeile);
