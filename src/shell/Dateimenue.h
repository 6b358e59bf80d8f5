// Commands of the "Datei" menu that act on the input file: new, open, save, save as
// and the ten recent inputs ("Beispiele").
#pragma once
#include "shell/Befehlsnummern.h"

class CMainFrame;

// Gives the frame's file commands their handlers and update rules.
void Dateibefehle_eintragen(CMainFrame &f);
// Ids of the recent-inputs items "..1" to "10", in menu order.
constexpr int Beispiel_Befehle[10] = {Bef_Beispiel1, Bef_Beispiel2, Bef_Beispiel3, Bef_Beispiel4,
                                      Bef_Beispiel5, Bef_Beispiel6, Bef_Beispiel7, Bef_Beispiel8,
                                      Bef_Beispiel9, Bef_Beispiel10};
