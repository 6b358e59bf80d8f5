// Selection texts: the range reader and the membership tests.
#include "model/Auswahl.h"

#include <climits>
#include <cmath>
#include <vector>

#include "model/Zerleger.h"

std::string Bereichsfehler;

namespace {

bool enthaelt(const std::string &Text, const char *Muster) { return Text.find(Muster) != std::string::npos; }

// Truncated toward zero; false when the value is no number of int size.
bool ganzzahlig(double v, long long &n) {
  if (!std::isfinite(v)) return false;
  double t = std::trunc(v);
  if (t < INT_MIN || t > INT_MAX) return false;
  n = static_cast<long long>(t);
  return true;
}

bool ablehnen(const std::string &Grund, int &Erster, int &Letzter, int &Schritt) {
  Erster = Letzter = 0;
  Schritt = 1;
  Bereichsfehler = Grund;
  return false;
}

}  // namespace

bool Bereich_lesen(const std::string &Text, int &Erster, int &Letzter, int &Schritt) {
  Bereichsfehler.clear();
  Erster = Letzter = Schritt = 0;
  for (const char *op : {"++", "--", "+=", "-=", "*=", "/="})
    if (enthaelt(Text, op)) return false;
  if (!Text.empty() && Text[0] == '-') {
    Schritt = 1;
    return false;
  }
  auto unzulaessig = [&] { return ablehnen("Bereich nicht zulässig: " + Text, Erster, Letzter, Schritt); };
  // A part that gives no number (2+, XYZ) is a typing slip, not the number before it.
  std::string Wertfehler;
  auto Wert = [&](const std::string &Teil) {
    if (Teil.empty()) return 0.0;  // as the interpreter gives it, no slip
    const double v = Token_auswerten(Teil);
    if (Wertfehler.empty()) Wertfehler = Wertfehler_zuletzt();
    return v;
  };
  // "1...3" would split into 1 and .3: a slip in the dots, not a range to guess.
  if (enthaelt(Text, "..."))
    return ablehnen("Bereich nicht zulässig (zu viele Punkte): " + Text, Erster, Letzter, Schritt);
  double a = 0, b = 0, s = 0;
  std::string Vorn, Hinten;
  const bool Punkte = String_teilen(Text, "..", Vorn, Hinten);
  if (Punkte) {
    a = Wert(Vorn);
    std::string Ende, Schrittext;
    if (!Hinten.empty() && String_teilen(Hinten, "..", Ende, Schrittext)) {
      b = Wert(Ende.empty() ? Hinten : Ende);
      if (!Schrittext.empty()) s = Wert(Schrittext);
    } else {
      b = Wert(Hinten);
    }
  }
  long long e = 0, l = 0, st = 0;
  if (!Wertfehler.empty()) return ablehnen(Wertfehler, Erster, Letzter, Schritt);
  // A number cut to another is a wrong item, not a slip the reader may mend.
  for (double v : {a, b, s})
    if (std::isfinite(v) && v != std::trunc(v))
      return ablehnen("Ganze Zahl erwartet: " + Text, Erster, Letzter, Schritt);
  if (!ganzzahlig(a, e) || !ganzzahlig(b, l) || !ganzzahlig(s, st)) return unzulaessig();
  if (st == 0) st = e > l ? -1 : 1;
  bool Bereich = e != 0 || l != 0;
  if (!Bereich) {
    const double v = Punkte ? Token_auswerten(Text) : Wert(Text);
    if (!Wertfehler.empty()) return ablehnen(Wertfehler, Erster, Letzter, Schritt);
    if (std::isfinite(v) && v != std::trunc(v))
      return ablehnen("Ganze Zahl erwartet: " + Text, Erster, Letzter, Schritt);
    if (!ganzzahlig(v, e)) return unzulaessig();
    l = e;
    st = 1;
  }
  // A walk that can never reach its end, or an absurd one, would hang every caller.
  if ((e < l && st < 0) || (e > l && st > 0)) return unzulaessig();
  long long Anzahl = (l > e ? l - e : e - l) / (st > 0 ? st : -st) + 1;
  if (Anzahl > Bereich_Anzahl_max) return unzulaessig();
  Erster = static_cast<int>(e);
  Letzter = static_cast<int>(l);
  Schritt = static_cast<int>(st);
  return Bereich;
}

namespace {

bool alle_gewaehlt(const std::string &Auswahl) {
  std::string Gross = Auswahl;
  Links_trimmen(Gross);
  Gross_schreiben(Gross);
  return enthaelt(Gross, "ALLE");
}

// Words are split here and not in the shared token buffers, which the caller may be reading.
std::vector<std::string> Auswahlwoerter(const std::string &T) {
  std::vector<std::string> Woerter;
  size_t i = 0;
  while (i < T.size()) {
    while (i < T.size() && (T[i] == ' ' || T[i] == '\n' || T[i] == '\r' || T[i] == '\t')) ++i;
    if (i >= T.size()) break;
    size_t a = i;
    while (i < T.size() && !(T[i] == ' ' || T[i] == '\n' || T[i] == '\r' || T[i] == '\t')) ++i;
    Woerter.push_back(T.substr(a, i - a));
  }
  return Woerter;
}

}  // namespace

std::string Auswahl_pruefen(const std::string &Auswahl) {
  if (alle_gewaehlt(Auswahl)) return {};
  for (const std::string &Wort : Auswahlwoerter(Auswahl)) {
    if (Wort[0] == '-') break;
    int e = 0, l = 0, s = 0;
    Bereich_lesen(Wort, e, l, s);
    if (!Bereichsfehler.empty()) return Bereichsfehler;
  }
  return {};
}

bool Nr_in_Auswahl(const std::string &Auswahl, int Nr) {
  if (alle_gewaehlt(Auswahl)) return true;
  for (const std::string &Wort : Auswahlwoerter(Auswahl)) {
    if (Wort[0] == '-') return false;
    int e = 0, l = 0, s = 0;
    Bereich_lesen(Wort, e, l, s);
    if (!Bereichsfehler.empty() || s == 0) continue;
    if (e == l) {
      if (Nr == e) return true;
    } else if (s > 0 && Nr >= e && Nr <= l && (static_cast<long long>(Nr) - e) % s == 0) {
      return true;
    }
  }
  return false;
}

bool Nr_in_Auswahl_begrenzt(int Nr, int Untergrenze, int Obergrenze, const std::string &Auswahl) {
  if (Nr < Untergrenze || Nr > Obergrenze) return false;
  return Nr_in_Auswahl(Auswahl, Nr);
}

void Auswahl_zuruecksetzen() { Bereichsfehler.clear(); }

bool Nummer_fehlt(const char *Was, long long Nummer) {
  if (Bereichsfehler.empty())
    Bereichsfehler = std::string(Was) + " " + std::to_string(Nummer) + " gibt es nicht";
  return false;
}

bool Nummer_nicht_negativ(const std::string &Text) {
  if (Text.empty() || Text[0] != '-') return true;
  if (Bereichsfehler.empty()) Bereichsfehler = "Negative Nummer nicht möglich: " + Text;
  return false;
}
