// Help texts of the block editor: file and section per block, the section cutter, a
// small RTF reader and the keyword lists.
#include "shell/Blockhilfe.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "jx_Lib/Kodierung.h"
#include "model/Strukturtyp.h"

// The first flag set wins, in this order; with none set the type is ORVO.
Hilfetyp Hilfetyp_aktuell() {
  if (isFAWE) return Hilfetyp::FAWE;
  if (isRAHM) return Hilfetyp::RAHM;
  if (isROST) return Hilfetyp::ROST;
  return Hilfetyp::ORVO;
}

namespace {

const char *Typdatei(Hilfetyp t) {
  switch (t) {
    case Hilfetyp::FAWE:
      return "FAWE.rtf";
    case Hilfetyp::RAHM:
      return "RAHM.rtf";
    case Hilfetyp::ROST:
      return "ROST.rtf";
    default:
      return "ORVO.rtf";
  }
}

// Start and end letter of a block's section in the structure-type file; 0 for none.
void Abschnittsbuchstaben(int Block, char &a, char &e) {
  static const struct {
    int Block;
    char a, e;
  } t[] = {{2, '2', '3'},  {3, '3', '4'},  {4, '4', '5'},  {5, '5', '6'},  {6, '6', '7'},
           {7, '7', '8'},  {10, '9', 'a'}, {12, 'b', 'c'}, {13, 'a', 'b'}, {15, 'd', 'e'},
           {18, 'f', 'g'}, {19, 'g', 'h'}, {20, 'h', 'i'}};
  // Zero tells the section cutter that the block has no letters of its own. In the table, the end
  // letter of one section is often the start letter of another: block 2 ends at '3', where block 3
  // begins. The letters don't follow the block numbers, as block 13 has 'a' and block 12 has 'b'.
  a = e = 0;
  for (const auto &z : t)
    if (z.Block == Block) a = z.a, e = z.e;
}

// At most n characters of a UTF-8 text.
std::string Zeichen_kappen(const std::string &s, size_t n) {
  size_t Zeichen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Only bytes that begin a character count; continuation bytes have the bits 10 in front. The
    // cut falls before the character after the n-th, so none is split: "aäb" with n = 2 is cut at
    // byte 3 and gives "aä".
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (Zeichen == n) return s.substr(0, i);
      ++Zeichen;
    }
  }
  return s;
}

}  // namespace

// Blocks 10 and 19 have files of their own although they also have section letters. An unlisted
// number, such as 11, gives an empty name, which Hilfeabschnitt_lesen takes as no help.
std::string Hilfedatei_Name(int Block, Hilfetyp Typ) {
  const bool Raum = Typ == Hilfetyp::FAWE || Typ == Hilfetyp::RAHM;
  switch (Block) {
    case 1:
      return Raum ? "KNOT3D.rtf" : "KNOT2D.rtf";
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 12:
    case 13:
    case 15:
    case 18:
    case 20:
      return Typdatei(Typ);
    case 8:
      return "MALI.rtf";
    case 9:
      return "STAM.rtf";
    case 10:
      return "QULI.rtf";
    case 14:
      return "MAMI.rtf";
    case 16:
      return "DRUS.rtf";
    case 17:
      return "DRUV.rtf";
    case 19:
      return "TEXT.rtf";
    case 22:
      return "DYNA.rtf";
    case 23:
      return "SPEK.rtf";
    case 50:
      return "AUST.rtf";
    case 51:
      return "QUW1.rtf";
    case 52:
      return "Varnok.rtf";
    default:
      return "";
  }
}

// Copies the bytes while a switch is on and lets two-byte marks, '$' and a character, turn it on
// or off. It starts on, so text before the first mark is kept, and the marks are dropped. For
// block 2, "H$0x$2A$3B$$E" gives "HAE": $0 stops, $2 starts, $3 stops and $$ resumes for the
// common end.
std::string Hilfeabschnitt_schneiden(const std::string &Bytes, int Block) {
  char a = 0, e = 0;
  Abschnittsbuchstaben(Block, a, e);
  std::string Aus;
  bool kopieren = true;
  for (size_t i = 0; i < Bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(Bytes[i]);
    if (c == 255) break;
    if (c != '$') {
      if (kopieren) Aus += static_cast<char>(c);
      continue;
    }
    // The mark character is consumed here, so it never reaches the output. A '$' at the very end
    // or before byte 255 ends the text.
    if (++i >= Bytes.size() || static_cast<unsigned char>(Bytes[i]) == 255) break;
    const char m = Bytes[i];
    // A mark that fits no branch leaves the switch alone, so sections of other blocks stay hidden
    // after $0. Blocks without letters react only to $0 and $$. Block 13 has a second section
    // between $A and $B.
    if (m == '0')
      kopieren = false;
    else if (a && m == a)
      kopieren = true;
    else if (e && m == e)
      kopieren = false;
    else if (m == '$')
      kopieren = true;
    else if (Block == 13 && m == 'A')
      kopieren = true;
    else if (Block == 13 && m == 'B')
      kopieren = false;
  }
  return Aus;
}

// Ordner is put directly before the name and so must end with a separator. An unknown block and a
// file that can't be opened both give an empty text.
std::string Hilfeabschnitt_lesen(const std::string &Ordner, int Block, Hilfetyp Typ) {
  const std::string Name = Hilfedatei_Name(Block, Typ);
  if (Name.empty()) return {};
  std::ifstream f(Ordner + Name, std::ios::binary);
  if (!f) return {};
  const std::string Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return Hilfeabschnitt_schneiden(Bytes, Block);
}

// Walks through the RTF once and returns UTF-8 text in runs of equal format. Each '{' pushes a
// copy of the current state and each '}' drops it, so formats, font and skipping end with their
// group. Text passes through anhaengen, which decides whether it is kept; control words without a
// branch are ignored.
std::vector<Hilfelauf> RTF_lesen(const std::string &Rtf) {
  struct Zustand {
    bool fett = false, kursiv = false, ueberspringen = false, Schrifttabelle = false;
    int uc = 1;
    int Schrift = 0;  // font number (\fN)
  };
  std::map<int, bool> fest;  // fonts of the font table that have fixed pitch (\fmodern)
  int Definition = -1;       // font being defined in the font table
  std::vector<Zustand> Stapel{Zustand{}};
  std::vector<Hilfelauf> Aus;
  int auslassen = 0;  // characters still to skip behind a \uN
  // Each call counts as one character for the skip count. Text in skipped groups returns earlier
  // and leaves the count untouched. Text of the same format extends the last run, so a new run
  // begins only where the format changes.
  auto anhaengen = [&](const std::string &t) {
    Zustand &z = Stapel.back();
    if (z.ueberspringen || t.empty()) return;
    if (auslassen > 0) {
      --auslassen;
      return;
    }
    // count comes first so that looking up an undefined font adds no entry; such a font counts as
    // not fixed.
    const bool f = fest.count(z.Schrift) && fest[z.Schrift];
    if (!Aus.empty() && Aus.back().fett == z.fett && Aus.back().kursiv == z.kursiv && Aus.back().fest == f)
      Aus.back().Text += t;
    else
      Aus.push_back({t, z.fett, z.kursiv, f});
  };
  // Plain bytes and hex escapes are both read as Windows-1252; a code page word in the text has no
  // effect.
  auto Zeichen1252 = [](unsigned char c) {
    return Windows1252_nach_UTF8(std::string(1, static_cast<char>(c)));
  };
  bool Gruppenanfang = false;  // the next control word is the first of its group
  for (size_t i = 0; i < Rtf.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(Rtf[i]);
    if (c == '{') {
      Stapel.push_back(Stapel.back());
      Gruppenanfang = true;
      auslassen = 0;
      continue;
    }
    if (c == '}') {
      // The base state is never removed, so a surplus '}' can't leave the stack empty for the next
      // back().
      if (Stapel.size() > 1) Stapel.pop_back();
      Gruppenanfang = false;
      auslassen = 0;
      continue;
    }
    const bool erstes = Gruppenanfang;
    Gruppenanfang = false;
    // Line breaks in the source are not text; paragraphs come from control words.
    if (c == '\r' || c == '\n') continue;
    if (c != '\\') {
      anhaengen(Zeichen1252(c));
      continue;
    }
    if (++i >= Rtf.size()) break;
    const char d = Rtf[i];
    if (d == '\\' || d == '{' || d == '}') {
      anhaengen(std::string(1, d));
      continue;
    }
    if (d == '\'') {
      if (i + 2 < Rtf.size()) {
        const std::string hex = Rtf.substr(i + 1, 2);
        char *Ende = nullptr;
        const long v = std::strtol(hex.c_str(), &Ende, 16);
        // \'e4 gives "ä". If the two characters aren't a hex number nothing is added, but they are
        // still consumed below.
        if (hex.size() == 2 && Ende == hex.c_str() + 2) anhaengen(Zeichen1252(static_cast<unsigned char>(v)));
      }
      i += 2;
      continue;
    }
    if (d == '*') {
      // Every group marked with \* is dropped up to its closing brace, whatever word follows.
      Stapel.back().ueberspringen = true;
      continue;
    }
    if (d == '~') {
      anhaengen("\xC2\xA0");
      continue;
    }
    if (d == '\r' || d == '\n') {  // "\" before a line end is a paragraph
      anhaengen("\n");
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(d))) continue;  // \- \_ \| \: and the like
    size_t j = i;
    while (j < Rtf.size() && std::isalpha(static_cast<unsigned char>(Rtf[j]))) ++j;
    const std::string Wort = Rtf.substr(i, j - i);
    bool mit_Zahl = false;
    long Zahl = 0;
    size_t k = j;
    if (k < Rtf.size() && (Rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(Rtf[k])))) {
      size_t s = k + (Rtf[k] == '-' ? 1 : 0);
      while (s < Rtf.size() && std::isdigit(static_cast<unsigned char>(Rtf[s]))) ++s;
      Zahl = std::strtol(Rtf.substr(k, s - k).c_str(), nullptr, 10);
      mit_Zahl = true;
      k = s;
    }
    if (k < Rtf.size() && Rtf[k] == ' ') ++k;  // the delimiter blank belongs to the word
    // One back, because the loop adds 1. In "\b0 x" the word is b, the number 0 and the blank is
    // swallowed, so reading goes on at x.
    i = k - 1;
    // Fetched anew for each word, since a push onto the stack can move its elements.
    Zustand &z = Stapel.back();
    // Inner groups inherit this flag, so each font entry lands here and its \f defines a font
    // instead of selecting one. {\f1\fmodern ...} marks font 1 as fixed; the names are not output,
    // because the table is skipped as text.
    if (z.Schrifttabelle) {
      if (Wort == "f" && mit_Zahl) Definition = static_cast<int>(Zahl);
      if (Wort == "fmodern" && Definition >= 0) fest[Definition] = true;
      continue;
    }
    if (Wort == "f" && mit_Zahl) {
      z.Schrift = static_cast<int>(Zahl);
    } else if (Wort == "deff" && mit_Zahl) {
      z.Schrift = static_cast<int>(Zahl);
    } else if (Wort == "fonttbl") {
      z.ueberspringen = z.Schrifttabelle = true;
    } else if (Wort == "par" || Wort == "line") {
      anhaengen("\n");
    } else if (Wort == "tab") {
      anhaengen("\t");
    } else if (Wort == "b") {
      // \b without a number or with one other than 0 switches on, \b0 switches off; \i works
      // alike.
      z.fett = !mit_Zahl || Zahl != 0;
    } else if (Wort == "i") {
      z.kursiv = !mit_Zahl || Zahl != 0;
    } else if (Wort == "plain") {
      z.fett = z.kursiv = false;
    } else if (Wort == "uc") {
      z.uc = mit_Zahl ? static_cast<int>(Zahl) : 1;
    } else if (Wort == "u" && mit_Zahl) {
      // Numbers above 32767 are written as negative 16-bit values: -3913 stands for 61623, or F0B7
      // hex, and becomes the three bytes EF 82 B7.
      const long cp = Zahl < 0 ? Zahl + 65536 : Zahl;
      std::string t;
      if (cp < 0x80) {
        t = std::string(1, static_cast<char>(cp));
      } else if (cp < 0x800) {
        t += static_cast<char>(0xC0 | (cp >> 6));
        t += static_cast<char>(0x80 | (cp & 0x3F));
      } else {
        t += static_cast<char>(0xE0 | (cp >> 12));
        t += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (cp & 0x3F));
      }
      anhaengen(t);
      auslassen = z.uc;
    } else if (erstes && (Wort == "colortbl" || Wort == "stylesheet" || Wort == "info" || Wort == "pict" ||
                          Wort == "header" || Wort == "footer")) {
      // These groups hold no help text. The words count only at the start of a group, so elsewhere
      // they can't silence the text around them.
      z.ueberspringen = true;
    }
  }
  return Aus;
}

std::string RTF_Klartext(const std::vector<Hilfelauf> &Laeufe) {
  std::string s;
  for (const auto &l : Laeufe) s += l.Text;
  return s;
}

// Pairs each visible keyword with the letter that Hilfe_Zielzeile takes to find its line. For
// blocks 10 and 52 the letter is the position in the list, 0 to 9 and then A onward, so both
// functions must keep the same order. Other blocks except 12 get an empty list.
std::vector<Stichwort> Stichwortliste(int Block, Hilfetyp Typ) {
  std::vector<Stichwort> l;
  if (Block == 10) {
    const char *e[] = {"Allg.", "QULI", "IN", "RQ", "SR", "PL", "PB",  "BP",
                       "IB",    "DM",   "RR", "HP", "DT", "VD", "STAQ"};
    const char *b = "0123456789ABCDE";
    for (int i = 0; i < 15; ++i) l.push_back({e[i], b[i]});
  } else if (Block == 52) {
    const char *e[] = {"Allg.", "VARNOK", "MAT1", "MAT2", "POLY", "RUND", "RECT", "PLBA", "PUNK",
                       "PUKR",  "PUR4",   "PUR6", "PUR8", "STPR", "DUEW", "LAFA", "ENDE"};
    const char *b = "0123456789ABCDEFG";
    for (int i = 0; i < 17; ++i) l.push_back({e[i], b[i]});
  } else if (Block == 12) {
    const char *Buchstaben = Typ == Hilfetyp::ORVO   ? "12KEWGTBDPLSZV"
                             : Typ == Hilfetyp::RAHM ? "12KEWGTBDLSZV"
                             : Typ == Hilfetyp::ROST ? "12KEWGTBDLSZ"
                                                     : "12KWLZ";
    // In block 12 the letter is its own label, except for 1 and 2. The string also fixes the order
    // of the list.
    for (const char *p = Buchstaben; *p; ++p) {
      std::string Eintrag(1, *p);
      if (*p == '1') Eintrag = "LAFA";
      if (*p == '2') Eintrag = "LAKO";
      l.push_back({Eintrag, *p});
    }
  }
  return l;
}

// Returns the zero-based index of the first line containing the text for letter b, or -1 for an
// unknown block or letter or when no line matches. The blanks in the search texts count: "QULI   "
// doesn't match "(QULI)".
int Hilfe_Zielzeile(const std::vector<std::string> &Zeilen, int Block, char b) {
  const char *Text = nullptr;
  bool darueber = false;
  if (Block == 10) {
    static const char *t[] = {"(QULI)", "QULI   ", " IN ", " RQ ", " SR ", " PL ", " PB ",   " BP ",
                              " IB ",   " DM ",    " RR ", " HP ", " DT ", " VD ", "STAQ   "};
    const std::string b10 = "0123456789ABCDE";
    const size_t p = b10.find(b);
    if (p != std::string::npos) Text = t[p];
  } else if (Block == 52) {
    static const char *t[] = {"Allgemein", "VARNOK", "MAT1  ", "MAT2    ", "POLY  +Mate", "RUND  ",
                              "RECT   ",   "PLBA  ", "PUNK  ", "PUKR  ",   "PUR4  ",      "PUR6  ",
                              "PUR8  ",    "STPR  ", "DUEW",   "LAFA  ",   "ENDE "};
    const std::string b52 = "0123456789ABCDEFG";
    const size_t p = b52.find(b);
    if (p != std::string::npos) Text = t[p];
  } else if (Block == 12) {
    static const struct {
      char b;
      const char *t;
    } t[] = {{'1', "Einzelner Lastfall"},
             {'2', "Lastfallkombination als Teilblock"},
             {'W', "Eigenlast"},
             {'G', "Gleichlasten auf  Stäben"},
             {'K', "Knotenlasten"},
             {'E', "Einzellasten"},
             {'T', "Trapezlasten"},
             {'B', "Bereichslast"},
             {'D', "Dachförmige"},
             {'P', "Projizierte Lasten"},
             {'L', "Punktuelle Zwangeinwirkungen  an Lagerknoten"},
             {'S', "Punktuelle Zwangeinwirkungen  am Stab"},
             {'Z', "Kontinuierliche, konstante Zwangeinwirkungen am Stab"},
             {'V', "Vorverformungen"}};
    // This table serves all structure types, so it also has letters that a type's keyword list
    // leaves out.
    for (const auto &z : t)
      if (z.b == b) Text = z.t;
    darueber = b == 'W' || b == 'D';
  }
  if (!Text) return -1;
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    // Only the first 128 characters of a line are searched, so a text reaching beyond them is not
    // found.
    if (Zeichen_kappen(Zeilen[i], 128).find(Text) == std::string::npos) continue;
    const int z = static_cast<int>(i);
    return darueber && z > 0 ? z - 1 : z;
  }
  return -1;
}
