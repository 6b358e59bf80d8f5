// Calculator: history layout, the expression of a history line and the start file.
#include "tools/Rechner.h"

#include <cstdio>

#include "model/Formel.h"
#include "model/Zerleger.h"

namespace {
// Takes its argument by value and shortens that copy from the end, line breaks included; a string
// of blanks becomes empty.
std::string rtrim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t'))
    s.pop_back();
  return s;
}
std::string trim(const std::string &s) {
  const size_t a = s.find_first_not_of(" \t");
  return a == std::string::npos ? std::string() : rtrim(s.substr(a));
}
}  // namespace

// A failed evaluation gives two lines, the input and the message. A successful one gives the input
// with its result, plus a second line when the result text carries something behind a "#".
std::vector<std::string> Rechner_Verlaufszeilen(const std::string &Eingabe, int Fehlercode,
                                                const std::string &Ergebnistext, double Wert) {
  const std::string e = trim(Eingabe);
  if (Fehlercode != 0) {
    // The caret line of the interpreter, then what went wrong.
    std::string f = rtrim(Ergebnistext);
    // Breaks inside the interpreter's text become blanks so the message remains a single history
    // line. Leading blanks stay, as they give the caret its column.
    for (char &c : f)
      if (c == '\n' || c == '\r') c = ' ';
    return {e, f + "  Fehler: " + Formel_Fehlertext(Fehlercode)};
  }
  std::vector<std::string> z;
  std::string Text = rtrim(Ergebnistext), Rest;
  // The part before the "#" follows the equals sign and the part behind it moves to a line of its
  // own.
  if (const size_t p = Text.find('#'); p != std::string::npos) {
    Rest = Text.substr(p + 1);
    Text = rtrim(Text.substr(0, p));
  }
  std::string Zeile = e;
  // "2+3" gets 31 blanks, so " = " starts at index 34 and the sign itself stands at 35.
  // Rechner_Ausdruck relies on this position to find the expression again; longer inputs push the
  // sign further right.
  if (int(Zeile.size()) < Rechner_Spalte) Zeile.append(Rechner_Spalte - Zeile.size(), ' ');
  if (!Text.empty()) {
    Zeile += " = ";
    // The extra blank takes the place of a minus sign, so positive and negative results line up.
    if (Wert > 0) Zeile += ' ';
    Zeile += Text;
  }
  // Without a result text the padding is removed again.
  z.push_back(rtrim(Zeile));
  if (!Rest.empty()) z.push_back(std::string(29, ' ') + rtrim(Rest));
  return z;
}

// A failed evaluation also returns true, since its error lines are appended; false means only that
// the input was blank.
bool Rechner_rechnen(Rechner_Zustand &z, const std::string &Eingabe) {
  if (trim(Eingabe).empty()) return false;
  z.Eingabezeile = trim(Eingabe);
  std::string Zeile = Eingabe, Ergebnis;
  double Wert = 0;
  const int Code = Rechenausdruck_auswerten(Zeile, z.Winkelmass, Ergebnis, Wert);
  for (std::string &v : Rechner_Verlaufszeilen(Eingabe, Code, Ergebnis, Wert))
    z.Verlauf.push_back(std::move(v));
  return true;
}

std::string Rechner_Ausdruck(const std::string &Zeile) {
  std::string z = Zeile;
  // A shorter line cannot carry a result at the fixed column, so "f(x)=4*x" comes back whole, its
  // "=" included.
  if (int(z.size()) >= Rechner_Spalte) {
    // Searching from the end skips the "=" of a definition: with "f(x)=4*x" padded and a result
    // behind it, the cut falls at index 35, not 4. A last "=" before the column belongs to the
    // expression and stays.
    const size_t p = z.rfind('=');
    if (p != std::string::npos && int(p) >= Rechner_Spalte) z.erase(p);
  }
  return rtrim(z);
}

const std::vector<std::string> &Rechner_Hinweise() {
  // Built once at the first call, so the returned reference stays valid afterwards.
  static const std::vector<std::string> h = {"1) Dezimalpunkt verwenden!",
                                             "2) Zehnerpotenzen nur mit Vorzeichen verwenden",
                                             "   z.B.: 1.23e+4  5.67e-8",
                                             "3) Vorsicht:",
                                             "   Alle gesetzten Variablen sind auch in",
                                             "   der aktuellen Statikaufgabe gültig!",
                                             "4) Vom Anwender definierte Funktionen:",
                                             "   Definition z.B.:",
                                             "     f(x)=4*h*(x/L+(x/L)^2)",
                                             "   Aufruf     z.B.: f(3)",
                                             "   Hinweis:   Fehlerprüfung erfolgt nur im Tramino_Rechner",
                                             "              nicht in den Eingabedialogen",
                                             "5) Die letzte Eingabe steht in der Zw.Ablage",
                                             "   einfügen mit  |Strg| V",
                                             "   Doppel-Klick: Zeile löschen",
                                             "   Einzel-Klick: Zeile einfügen"};
  return h;
}

std::vector<std::string> Rechner_Startdatei(const std::filesystem::path &Pfad, int Winkelmass) {
  std::vector<std::string> Zeilen;
  FILE *f = std::fopen(Pfad.c_str(), "r");
  if (!f) return Zeilen;
  Tok_Werte w{};
  Tok_Texte t;
  Tok_Arten a{};
  std::string z;
  while (Zeile_lesen(f, nullptr, 0, " ", w, t, a, z)) {
    const std::string e = trim(z);
    if (e.empty()) continue;
    // The line is returned whether or not its evaluation succeeds, because the code of the call
    // below is not looked at.
    Zeilen.push_back(e);
    std::string Zeile = e, Ergebnis;
    double Wert = 0;
    // Called for what the evaluation sets, not for its result, which is dropped. The lines run in
    // file order, so a line can build on earlier ones.
    Rechenausdruck_auswerten(Zeile, Winkelmass, Ergebnis, Wert);
  }
  std::fclose(f);
  return Zeilen;
}
