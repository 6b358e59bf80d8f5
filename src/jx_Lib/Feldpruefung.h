// Reading and checking of dialog fields as the window framework's data exchange does:
// whole numbers and numbers from field texts, ranges and text lengths, with its German texts.
#pragma once
#include <string>

// A refused field: the control id (focus goes there) and the message shown.
struct Feldfehler {
  int Feld = 0;
  std::string Text;
};

// Whole text: blanks, an optional sign, digits, blanks. False for anything else and
// for numbers outside the int range.
bool Ganzzahl_lesen(const std::string &Text, int &Wert);
// Whole text: blanks, a decimal number with point (exponent allowed), blanks; false
// for anything else and for values that are not finite.
bool Zahl_lesen(const std::string &Text, double &Wert);

// Why a value token whose number ends at Stelle, with text behind it, is a typing slip:
// "6,5: Dezimalkomma? Bitte Dezimalpunkt verwenden", "10KN: Einheiten stehen nicht an der
// Zahl", "4O: Buchstabe O statt Ziffer 0?", ... Empty when no number ends at Stelle.
std::string Zahlrest_Grund(const std::string &Token, size_t Stelle);

// "Geben Sie eine ganze Zahl ein.", "Geben Sie eine Zahl ein."
std::string Text_keine_Ganzzahl();
std::string Text_keine_Zahl();
// "Geben Sie eine ganze Zahl zwischen %1 und %2 ein." and its twin for numbers.
std::string Text_Ganzzahlbereich(int Min, int Max);
std::string Text_Zahlbereich(double Min, double Max);
// "Geben Sie nicht mehr als %1 Zeichen ein."
std::string Text_Hoechstlaenge(int n);

// Characters of a UTF-8 text (not bytes).
int Zeichen_zaehlen(const std::string &Text);

// Range and length checks; on a fault they fill f with the field and the text and
// return false. They leave f alone when the value passes.
bool Ganzzahl_im_Bereich(int Wert, int Min, int Max, int Feld, Feldfehler &f);
bool Zahl_im_Bereich(double Wert, double Min, double Max, int Feld, Feldfehler &f);
bool Laenge_zulaessig(const std::string &Text, int n, int Feld, Feldfehler &f);
