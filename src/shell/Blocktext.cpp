// Text of the block editor: lines to text and back, case headers, material groups.
#include "shell/Blocktext.h"

#include <cctype>

namespace {

// Words are separated by blanks and tabs. An empty or blank line gives an empty string, and a word
// at the line's end is taken to the end.
std::string erstes_Wort(const std::string &s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const size_t e = s.find_first_of(" \t", a);
  return s.substr(a, e == std::string::npos ? std::string::npos : e - a);
}

}  // namespace

// Only the line is upper-cased, so Wort must be passed in capitals. The whole first word has to
// match: "lafa x" is a LAFA line, "LAFA1 x" is not.
bool beginnt_mit_Wort(const std::string &Zeile, const char *Wort) {
  std::string w = erstes_Wort(Zeile);
  // The detour over unsigned char keeps toupper defined for UTF-8 bytes, which are negative where
  // char is signed.
  for (char &c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return w == Wort;
}

std::string Kopfzeile_normalisieren(const std::string &Zeile, bool *gekuerzt) {
  if (gekuerzt) *gekuerzt = false;
  const char *Wort = beginnt_mit_Wort(Zeile, "LAFA")   ? "LAFA"
                     : beginnt_mit_Wort(Zeile, "LAKO") ? "LAKO"
                                                       : nullptr;
  if (!Wort) return Zeile;
  std::string Kopf = Zeile, Kommentar;
  const size_t k = Zeile.find("//");
  if (k != std::string::npos) {
    Kopf = Zeile.substr(0, k);
    Kommentar = Zeile.substr(k);
  }
  // Lengths count bytes: four for the keyword, one blank, six for the name. A short header without
  // comment returns untouched, with its spacing and letter case; one with a comment is always
  // rebuilt.
  if (Kopf.size() <= 11 && Kommentar.empty()) return Zeile;
  // The name: every non-blank character behind the keyword.
  const size_t a = Kopf.find_first_not_of(" \t");
  std::string Name;
  // Both keywords have four bytes, so a + 4 is the first byte behind them. "lafa Wind links // x"
  // gives the name "Windlinks", is cut to "LAFA Windli" and returns as "LAFA Windli  // x".
  for (size_t i = a + 4; i < Kopf.size(); ++i)
    if (Kopf[i] != ' ' && Kopf[i] != '\t') Name += Kopf[i];
  std::string Neu = std::string(Wort) + " " + Name;
  if (Neu.size() > 11) {
    // Cut at a character boundary of UTF-8.
    size_t n = 11;
    while (n > 5 && (static_cast<unsigned char>(Neu[n]) & 0xC0) == 0x80) --n;
    // Neu[n] is the first byte dropped. With a two-byte character at bytes 10 and 11, n has gone
    // back to 10 and the character goes as a whole.
    Neu.resize(n);
    if (gekuerzt) *gekuerzt = true;
  }
  if (Kommentar.empty()) return Neu;
  return Neu + "  " + Kommentar;
}

std::string Editortext_aufbauen(const std::vector<std::string> &Zeilen, std::vector<std::string> *Gekuerzt) {
  std::string Text;
  // Starting with "//" keeps a separator from being put above the first line.
  std::string vorher = "//";
  for (const std::string &z : Zeilen) {
    for (const char *w : {"LAFA", "LAKO", "STAM", "STAQ"})
      if (beginnt_mit_Wort(z, w) && vorher.find("//") == std::string::npos) Text += "//---------\r\n";
    bool cut = false;
    const std::string n = Kopfzeile_normalisieren(z, &cut);
    // The line is collected as it was before the cut, so the full name can still be shown.
    if (cut && Gekuerzt) Gekuerzt->push_back(z);
    Text += n + "\r\n";
    vorher = z;
  }
  return Text;
}

// Empty lines inside the text are kept. At the end, lines that are empty or hold only blanks go,
// while a line with a tab stays.
std::vector<std::string> Editortext_zerlegen(const std::string &Text) {
  std::vector<std::string> l;
  std::string z;
  for (char c : Text) {
    if (c == '\r') continue;
    if (c == '\n') {
      l.push_back(z);
      z.clear();
    } else {
      z += c;
    }
  }
  if (!z.empty()) l.push_back(z);
  while (!l.empty() && l.back().find_first_not_of(' ') == std::string::npos) l.pop_back();
  return l;
}

const std::vector<std::string> &Materialgruppen() {
  static const std::vector<std::string> g = {"Stahl", "Beton  B", "Beton  C",
                                             "Holz",  "Metalle",  "Individuell"};
  return g;
}

// Vorwahl is an index into the returned list: group 2 gives 2, which is "C-25". Group 5 keeps 0,
// the first MALI entry, unless no line holds a word.
std::vector<std::string> Materialien_der_Gruppe(int g, const std::vector<std::string> &MALI, int &Vorwahl) {
  Vorwahl = 0;
  switch (g) {
    case 0:
      return {"S-235", "S-355", "ST-37", "ST-52"};
    case 1:
      Vorwahl = 1;
      return {"B-15",     "B-25",     "B-35",     "B-45",     "B-55",
              "B-15/420", "B-25/420", "B-35/420", "B-45/420", "B-55/420"};
    case 2:
      Vorwahl = 2;
      return {"C-16", "C-20", "C-25", "C-30", "C-35", "C-40", "C-45",
              "C-50", "C-55", "C-60", "C-70", "C-80", "C-90", "C-100"};
    case 3:
      Vorwahl = 1;
      return {"NH-S7", "NH-S10", "NH-S13", "NH-M7", "NH-M10", "NH-M13", "NH-M17",
              "LH-A",  "LH-B",   "LH-C",   "BS-11", "BS-14",  "BS-16",  "BS-18"};
    case 4:
      Vorwahl = -1;
      return {"AL"};
    case 5: {
      std::vector<std::string> l;
      for (const std::string &z : MALI) {
        const std::string w = erstes_Wort(z);
        if (!w.empty()) l.push_back(w);
      }
      if (l.empty()) Vorwahl = -1;
      return l;
    }
    default:
      Vorwahl = -1;
      return {};
  }
}
