// Selection texts: ranges a..b..c and membership tests of node, member and case numbers.
// (Provisional declarations of the formula interpreter's names until they land.)
#pragma once
#include <string>

bool Bereich_lesen(const std::string &Text, int &Erster, int &Letzter, int &Schritt);
bool Nr_in_Auswahl(const std::string &Auswahl, int Nr);
bool Nr_in_Auswahl_begrenzt(int Nr, int Unten, int Oben, const std::string &Auswahl);
