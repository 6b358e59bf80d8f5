// Commands of the "Datei" menu that act on the input file: new, open, save, save as
// and the ten recent inputs ("Beispiele").
#pragma once
#include "shell/Befehlsnummern.h"

class CMainFrame;

// Before the input in hand is given up (closing, another input, a new one): unsaved
// edits of the block lists are offered for saving. Yes saves (false when that failed or
// its dialog was cancelled), No gives them up, Cancel keeps the input; true: go on.
bool Eingabe_aufgeben_erlaubt();
// Gives the frame's file commands their handlers and update rules.
void Dateibefehle_eintragen(CMainFrame &f);
// Ids of the recent-inputs items "..1" to "10", in menu order.
constexpr int Beispiel_Befehle[10] = {Bef_Beispiel1, Bef_Beispiel2, Bef_Beispiel3, Bef_Beispiel4,
                                      Bef_Beispiel5, Bef_Beispiel6, Bef_Beispiel7, Bef_Beispiel8,
                                      Bef_Beispiel9, Bef_Beispiel10};
