// Selection texts: ranges a, a..b, a..b..c of formula expressions, "ALLE", and the
// membership tests the lists, pictures and options use.
#pragma once
#include <string>

// A range whose walk could not end (1..5..-1, 5..1..2), that holds more than this
// many items (1..2000000000), or whose ends are no whole numbers of int size is
// refused: Bereich_lesen then gives first = last = 0, step = 1 (like "-": nothing),
// returns false and sets Bereichsfehler; membership tests treat it as not matching.
constexpr long long Bereich_Anzahl_max = 1000000;

// "Bereich nicht zulässig: " + the text when the last Bereich_lesen refused its
// range, empty otherwise.
extern std::string Bereichsfehler;

// Reads a (first = last, step 1, false), a..b or a..b..c (true when a or b is not 0).
// A missing or zero step is 1, or -1 when first > last. A text holding a short
// operator (++, --, +=, -=, *=, /=) gives 0, 0, 0, false; a text beginning with "-"
// gives 0, 0, 1, false.
bool Bereich_lesen(const std::string &Text, int &Erster, int &Letzter, int &Schritt);
// "ALLE" in any letter case selects everything; words are ranges; a word beginning
// with "-" ends the list. Counting runs upward from first, so a descending word
// ('9..3') selects nothing.
bool Nr_in_Auswahl(const std::string &Auswahl, int Nr);
bool Nr_in_Auswahl_begrenzt(int Nr, int Untergrenze, int Obergrenze, const std::string &Auswahl);

// Resets the selection reader's state (tests, new input).
void Auswahl_zuruecksetzen();
