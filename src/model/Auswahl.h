// Selection texts: ranges a, a..b, a..b..c of formula expressions, "ALLE", and the
// membership tests the lists, pictures and options use.
#pragma once
#include <string>

#include "model/Modellfelder.h"

// A range whose walk could not end (1..5..-1, 5..1..2), that holds more items than a
// model table may (1..2000000000), or whose ends are no whole numbers of int size is
// refused: Bereich_lesen then gives first = last = 0, step = 1 (like "-": nothing),
// returns false and sets Bereichsfehler; membership tests treat it as not matching.
// Memory bounds the tables, so "1..2000000" of a large generated model is a range.
// A part that gives no number (2+, 1..XYZ) is refused the same way, with the value's
// reason ("Rechenzeichen ohne folgenden Wert: 2+") in Bereichsfehler.
constexpr long long Bereich_Anzahl_max = Modell_Eintraege_max;

// "Bereich nicht zulässig: " + the text, or the reason of the part that gave no number,
// when the last Bereich_lesen refused its range; empty otherwise.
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
// "" when every word of the selection can be read; else the message of the first
// refused word ("Bereich nicht zulässig: 1..2000000000"), also left in Bereichsfehler.
std::string Auswahl_pruefen(const std::string &Auswahl);
bool Nr_in_Auswahl_begrenzt(int Nr, int Untergrenze, int Obergrenze, const std::string &Auswahl);

// Resets the selection reader's state (tests, new input).
void Auswahl_zuruecksetzen();

// A number that names no node or member of the model: the reason of the faulty line
// ("Knoten 7 gibt es nicht"), kept in Bereichsfehler unless a reason was found first.
// Returns false, so a parser can return it.
bool Nummer_fehlt(const char *Was, long long Nummer);
// false with the reason for a word with a minus in front: no node or member has a
// negative number, and the range reader would give it as number 0.
bool Nummer_nicht_negativ(const std::string &Text);

// Calls f(k) for every number of one selection word (a, a..b, a..b..s); Kappe > 0
// cuts the last number of an upward range that begins inside the table to Kappe, so
// "1..999" means "up to the last". false when the word is refused or f refuses a
// number (f checks the table).
template <class F>
bool Auswahl_gehen(const std::string &Text, F f, int Kappe = 0) {
  if (!Nummer_nicht_negativ(Text)) return false;
  int a = 0, b = 0, s = 1;
  const bool Bereich = Bereich_lesen(Text, a, b, s);
  if (!Bereichsfehler.empty()) return false;
  if (Bereich && Kappe > 0 && s > 0 && b > Kappe && a <= Kappe) b = Kappe;
  if (s == 0) s = 1;
  for (long long k = a; s > 0 ? k <= b : k >= b; k += s)
    if (!f(static_cast<int>(k))) return false;
  return true;
}
