// Commands of the "Datei" menu that act on the input file: new, open, save, save as
// and the ten recent inputs ("Beispiele").
#pragma once

class CMainFrame;

// Gives the frame's file commands their handlers and update rules.
void Dateibefehle_eintragen(CMainFrame &f);
// Ids of the recent-inputs items "..1" to "10", in menu order.
constexpr int Beispiel_Befehle[10] = {32913, 32917, 32914, 32915, 32916, 32924, 32925, 32926, 32927, 32928};
