// Reading and checking of dialog fields with the framework's German texts.
#include "jx_Lib/Feldpruefung.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Checks the text of a dialog field in stages: the readers accept a number only when it fills the
// whole text apart from blanks, then the range and length checks compare the value with its
// limits. A failed range or length check stores the field id and a German message in a Feldfehler,
// built from a pattern with placeholders. The readers only return false and leave the output value
// alone, so the caller picks the message for text that is no number. A separate helper explains
// why text stuck to a number is a typing slip.
bool leer(char c) { return c == ' ' || c == '\t'; }

// Range bounds of the messages: "%.15g" as the framework prints them.
std::string Zahltext(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.15g", v);
  return b;
}

// Replaces the first %1 and then the first %2. A pattern without %2 is left as it is, which lets
// the length message pass an empty second text.
std::string Einsetzen(std::string Muster, const std::string &a, const std::string &b) {
  auto p = Muster.find("%1");
  if (p != std::string::npos) Muster.replace(p, 2, a);
  p = Muster.find("%2");
  if (p != std::string::npos) Muster.replace(p, 2, b);
  return Muster;
}

}  // namespace

bool Ganzzahl_lesen(const std::string &Text, int &Wert) {
  size_t i = 0;
  while (i < Text.size() && leer(Text[i])) ++i;
  size_t k = i;
  if (k < Text.size() && (Text[k] == '+' || Text[k] == '-')) ++k;
  const size_t Ziffern = k;
  while (k < Text.size() && Text[k] >= '0' && Text[k] <= '9') ++k;
  // No digit was found: an empty field, blanks alone or a lone sign end here.
  if (k == Ziffern) return false;
  size_t e = k;
  while (e < Text.size() && leer(Text[e])) ++e;
  if (e != Text.size()) return false;
  // strtoll reports overflow only through errno and never clears it, so an old ERANGE would refuse
  // a good number. Values such as 2147483648 fit long long and are caught by the int limits
  // instead.
  errno = 0;
  const long long v = std::strtoll(Text.substr(i, k - i).c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  Wert = static_cast<int>(v);
  return true;
}

bool Zahl_lesen(const std::string &Text, double &Wert) {
  size_t i = 0;
  while (i < Text.size() && leer(Text[i])) ++i;
  // Only what a decimal number may hold: strtod alone would also take "inf", "nan" and hex.
  size_t k = i;
  if (k < Text.size() && (Text[k] == '+' || Text[k] == '-')) ++k;
  // Digits before and after the point are counted together, so "5." and ".5" pass while "." alone
  // is refused.
  size_t Ziffern = 0;
  while (k < Text.size() && Text[k] >= '0' && Text[k] <= '9') ++k, ++Ziffern;
  if (k < Text.size() && Text[k] == '.') {
    ++k;
    while (k < Text.size() && Text[k] >= '0' && Text[k] <= '9') ++k, ++Ziffern;
  }
  if (Ziffern == 0) return false;
  if (k < Text.size() && (Text[k] == 'e' || Text[k] == 'E')) {
    size_t m = k + 1;
    if (m < Text.size() && (Text[m] == '+' || Text[m] == '-')) ++m;
    const size_t n = m;
    while (m < Text.size() && Text[m] >= '0' && Text[m] <= '9') ++m;
    // An exponent mark needs at least one digit behind it: "1e3" passes, "1e" and "1e+" do not.
    if (m == n) return false;
    k = m;
  }
  size_t e = k;
  while (e < Text.size() && leer(Text[e])) ++e;
  if (e != Text.size()) return false;
  const double v = std::strtod(Text.substr(i, k - i).c_str(), nullptr);
  // The syntax check lets "1e999" through, but strtod turns it into infinity, which is refused
  // here.
  if (!std::isfinite(v)) return false;
  Wert = v;
  return true;
}

std::string Zahlrest_Grund(const std::string &Token, size_t Stelle) {
  auto Ziffer = [](char c) { return c >= '0' && c <= '9'; };
  auto Buchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (Stelle == 0 || Stelle >= Token.size()) return {};
  const char vor = Token[Stelle - 1];
  // The rest must follow a digit or a point directly; otherwise no number ended there and no
  // reason is given.
  if (!Ziffer(vor) && vor != '.') return {};
  const std::string Rest = Token.substr(Stelle);
  const char c = Rest[0];
  if (c == ',')
    return Token + (Rest.size() > 1 && Ziffer(Rest[1])
                        ? ": Dezimalkomma? Bitte Dezimalpunkt verwenden"
                        : ": Komma an der Zahl (Werte durch Leerzeichen trennen)");
  if (c == '.') return Token + ": Zahl mit mehr als einem Dezimalpunkt";
  if (!Buchstabe(c)) return {};
  // Sorts the rest by its characters: "O5" holds only O and digits, "a3" mixes other letters with
  // digits, "KN" has no digit and counts as a unit. The O test must come before the digit test,
  // because "O5" satisfies both.
  bool nur_O = true, Ziffern = false;
  for (char r : Rest) {
    if (r != 'o' && r != 'O' && !Ziffer(r)) nur_O = false;
    if (Ziffer(r)) Ziffern = true;
  }
  if (nur_O) return Token + ": Buchstabe O statt Ziffer 0?";
  if (Ziffern) return Token + ": Buchstaben in der Zahl";
  return Token + ": Einheiten stehen nicht an der Zahl";
}

std::string Text_keine_Ganzzahl() { return "Geben Sie eine ganze Zahl ein."; }
std::string Text_keine_Zahl() { return "Geben Sie eine Zahl ein."; }

std::string Text_Ganzzahlbereich(int Min, int Max) {
  return Einsetzen("Geben Sie eine ganze Zahl zwischen %1 und %2 ein.", std::to_string(Min),
                   std::to_string(Max));
}

std::string Text_Zahlbereich(double Min, double Max) {
  return Einsetzen("Geben Sie eine Zahl zwischen %1 und %2 ein.", Zahltext(Min), Zahltext(Max));
}

std::string Text_Hoechstlaenge(int n) {
  return Einsetzen("Geben Sie nicht mehr als %1 Zeichen ein.", std::to_string(n), "");
}

int Zeichen_zaehlen(const std::string &Text) {
  int n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "für" has four bytes but
  // counts as 3.
  for (unsigned char c : Text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool Ganzzahl_im_Bereich(int Wert, int Min, int Max, int Feld, Feldfehler &f) {
  if (Wert >= Min && Wert <= Max) return true;
  f = {Feld, Text_Ganzzahlbereich(Min, Max)};
  return false;
}

bool Zahl_im_Bereich(double Wert, double Min, double Max, int Feld, Feldfehler &f) {
  // Both limits are allowed values. A NaN fails both comparisons and is therefore refused with the
  // range message.
  if (Wert >= Min && Wert <= Max) return true;
  f = {Feld, Text_Zahlbereich(Min, Max)};
  return false;
}

bool Laenge_zulaessig(const std::string &Text, int n, int Feld, Feldfehler &f) {
  if (Zeichen_zaehlen(Text) <= n) return true;
  f = {Feld, Text_Hoechstlaenge(n)};
  return false;
}
