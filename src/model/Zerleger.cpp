// Line tokenizer: cleans input lines, splits them into tokens, evaluates each token
// with the formula interpreter; comment conventions and line classification.
#include "model/Zerleger.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "jx_Lib/Feldpruefung.h"
#include "jx_Lib/Toolbox.h"
#include "model/Formel.h"
#include "model/Formel_intern.h"

// Turns raw input lines into upper-case tokens with a value, a kind and a fault reason each.
// Zeile_lesen takes lines from a file, cleans them and cuts comment regions; Zeile_zerlegen then
// splits a line and evaluates its tokens from left to right through Token_auswerten. Evaluation
// can change the interpreter's variables, so a line must not be evaluated twice. Faults travel in
// Zeilenfehler, where the first one wins, and letzter_Wertfehler, which the next evaluation
// overwrites.
Tok_Werte Tok_Wert{};
Tok_Texte Tok_Text{};
Tok_Arten Tok_Art{};
Tok_Texte Tok_Wertfehler{};
std::string Wertfehler_gelesen;
int nTok = 0;
std::string Eingabezeile_aktuell;
int Meldungszaehler = 0;
std::string Zeilenfehler;
std::string Zeile_wie_geschrieben;

namespace {

constexpr int Meldungen_max = 10;  // "#_MESSAGE" boxes in one run

bool enthaelt(const std::string &Text, const char *Muster) { return Text.find(Muster) != std::string::npos; }

// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t Zeichen_zaehlen(const std::string &s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Runs of separators count as one, so no empty tokens arise: "  A  B " gives A and B. std::strchr
// also finds the terminating zero of Trenner, hence the extra test that keeps a zero byte in the
// text from acting as a separator.
std::vector<std::string> Teilen(const std::string &Text, const char *Trenner) {
  std::vector<std::string> Teile;
  size_t i = 0;
  while (i < Text.size()) {
    while (i < Text.size() && std::strchr(Trenner, Text[i]) && Text[i] != '\0') ++i;
    if (i >= Text.size()) break;
    size_t a = i;
    while (i < Text.size() && !(std::strchr(Trenner, Text[i]) && Text[i] != '\0')) ++i;
    Teile.push_back(Text.substr(a, i - a));
  }
  return Teile;
}

// The limits of the token buffers; on a breach Zeilenfehler says which.
bool Grenzen_pruefen(const std::vector<std::string> &Teile) {
  // Must pass before anything is stored: the arrays have 30 slots and slot 0 is reserved, so token
  // 29 fills the last one.
  if (Teile.size() > static_cast<size_t>(Tok_Anzahl_max)) {
    Zeilenfehler = "Zeile hat " + std::to_string(Teile.size()) + " Werte, erlaubt sind höchstens " +
                   std::to_string(Tok_Anzahl_max);
    return false;
  }
  for (const auto &t : Teile)
    if (Zeichen_zaehlen(t) > static_cast<size_t>(Tok_Laenge_max)) {
      Zeilenfehler =
          "Wert länger als " + std::to_string(Tok_Laenge_max) + " Zeichen: " + t.substr(0, 20) + "...";
      return false;
    }
  return true;
}

// Splits the text into the token buffers with their plain number values; the token
// count, or -1 when a limit is breached.
int Teile_uebernehmen(const std::string &Text, const char *Trenner, Tok_Werte &w, Tok_Texte &t) {
  const std::vector<std::string> Teile = Teilen(Text, Trenner);
  if (!Grenzen_pruefen(Teile)) return -1;
  const int n = static_cast<int>(Teile.size());
  // Tokens move up by one, Teile[0] going to slot 1. The number stored here is only the plain
  // reading ('2*3' gives 2); Zeile_zerlegen replaces it for the tokens it evaluates.
  for (int i = 1; i <= n; ++i) {
    t[i] = Teile[i - 1];
    w[i] = Zahlwert_lesen(t[i]);
  }
  w[0] = n;
  return n;
}

// Text slot 0 is left alone, so the message text put there by Zeile_zerlegen outlives the next
// line. The reasons in Tok_Wertfehler belong to the shared buffers and are cleared only with them,
// so splitting into private buffers does not lose them.
void Puffer_leeren(Tok_Werte &w, Tok_Texte &t, Tok_Arten *a) {
  w.fill(0);
  for (size_t i = 1; i < t.size(); ++i) t[i].clear();
  if (a) a->fill(0);
  if (&t == &Tok_Text)
    for (std::string &f : Tok_Wertfehler) f.clear();
}

std::string Token_gross(std::string s) {
  Gross_schreiben(s);
  return s;
}

std::string Token_klein(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Text behind a complete value: a number with a decimal comma, a unit or a letter in
// it, or a number and a name without an operator between them ('2L' with a variable L).
std::string Rest_Grund(const std::string &Text, size_t Stelle) {
  // For '2L' with Stelle 1 the rest is 'L'; if that is a known variable, the message proposes
  // '2*L'. Otherwise Zahlrest_Grund looks for a reason, and a general text stands in when it has
  // none.
  const std::string Rest = Stelle < Text.size() ? Text.substr(Stelle) : std::string();
  double w = 0;
  int Platz = 0;
  if (Stelle > 0 && ist_Name(Token_klein(Rest)) && Variable_suchen(Rest, w, Platz))
    return Text + ": Rechenzeichen zwischen Zahl und Name fehlt (" + Text.substr(0, Stelle) + "*" + Rest +
           "?)";
  std::string Grund = Zahlrest_Grund(Text, Stelle);
  if (Grund.empty()) Grund = "Kein gültiger Zahlenwert: " + Text;
  return Grund;
}

// Why a token that was meant as a number gives none; empty for a word the parsers read
// as text (HVM, S-235, KREIS), which the interpreter cannot tell from a slip.
std::string Wertfehler_von(const std::string &Text, int Code) {
  // Brackets are counted before the code is looked at, so an unbalanced token is reported as such
  // whatever the interpreter said. The flag is needed for ')(', which ends at depth 0 again.
  int Tiefe = 0;
  bool zu_frueh = false;
  for (char c : Text) {
    if (c == '(') ++Tiefe;
    if (c == ')' && --Tiefe < 0) zu_frueh = true;
  }
  if (Tiefe > 0) return "Klammer nicht geschlossen: " + Text;
  if (zu_frueh) return "Klammer ohne öffnende Klammer: " + Text;
  const char letztes = Text.empty() ? ' ' : Text.back();
  switch (Code) {
    // Codes 3 and 10 give no reason here because Token_auswerten reports them through
    // Zeilenfehler, as a fault of the whole line.
    case 0:
    case 3:
    case 10:
      return {};
    case 2:
      return "Klammer nicht geschlossen: " + Text;
    case 4:
      if (!Fehlertoken.empty() && Fehlertoken[0] == '_')
        return "Umgebungsvariable ist kein Wert der Eingabe: " + Token_gross(Fehlertoken);
      return "Unbekannter Name: " + Token_gross(Fehlertoken.empty() ? Text : Fehlertoken);
    case 6:
      return "Unbekannte Funktion: " + Token_gross(Fehlertoken.empty() ? Text : Fehlertoken);
    case 7:
      return "Falsche Zahl von Argumenten der Funktion " + Token_gross(Fehlertoken) + ": " + Text;
    case Formel_Rest:
      return Rest_Grund(Text, static_cast<size_t>(Fehlerposition));
    default:
      if (std::string("+-*/^").find(letztes) != std::string::npos)
        return "Rechenzeichen ohne folgenden Wert: " + Text;
      return "Kein gültiger Zahlenwert: " + Text;
  }
}

std::string letzter_Wertfehler;  // of the last Token_auswerten

// The interpreter's error texts in the words of the input lists (the calculator keeps its own).
const char *Formelfehler_deutsch(int Code) {
  // The error code is the index, so the order is fixed: entry 3 is the division by zero and entry
  // 10 the nesting limit that Token_auswerten tests for. A code outside the table gives an empty
  // text.
  static const char *const Texte[] = {"",
                                      "Syntaxfehler",
                                      "Klammer nicht geschlossen",
                                      "Division durch 0",
                                      "unbekannter Name",
                                      "zu viele Variablen",
                                      "unbekannte Funktion",
                                      "falsche Zahl von Argumenten",
                                      "Argument fehlt",
                                      "leerer Ausdruck",
                                      "zu tief verschachtelt oder zu lang",
                                      "Text hinter dem Wert",
                                      "zu viele Funktionen, höchstens 20"};
  return Code >= 0 && Code <= Formel_Funktionen_voll ? Texte[Code] : "";
}

void Trimmen_rechts(std::string &s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
}

}  // namespace

// Finds the end of the number by hand, then converts exactly that part. The sign is taken off
// first because std::from_chars accepts no leading plus. '-1.5E3X' gives -1500 with Laenge 6; a
// leading blank gives 0 with Laenge 0.
double Zahlwert_lesen(const std::string &Text, size_t *Laenge) {
  const char *s = Text.c_str();
  size_t i = 0;
  bool negativ = false;
  if (s[i] == '+' || s[i] == '-') negativ = s[i++] == '-';
  size_t Anfang = i;
  size_t Ziffern = 0;
  while (s[i] >= '0' && s[i] <= '9') ++i, ++Ziffern;
  if (s[i] == '.') {
    ++i;
    while (s[i] >= '0' && s[i] <= '9') ++i, ++Ziffern;
  }
  if (Ziffern == 0) {
    if (Laenge) *Laenge = 0;
    return 0;
  }
  if (s[i] == 'e' || s[i] == 'E') {
    // The exponent counts only when a digit follows: '5E' and '5E+' are read as 5 with Laenge 1,
    // and the E stays in the unread rest.
    size_t z = i + 1;
    if (s[z] == '+' || s[z] == '-') ++z;
    if (s[z] >= '0' && s[z] <= '9') {
      while (s[z] >= '0' && s[z] <= '9') ++z;
      i = z;
    }
  }
  if (Laenge) *Laenge = i;
  double w = 0;
  auto r = std::from_chars(s + Anfang, s + i, w, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // std::from_chars leaves w unchanged when the value is out of range, so the exponent's sign
    // decides: 1E-999 becomes 0, 1E999 becomes infinity, which Wert_lesen and Zeile_zerlegen
    // refuse. The comparison with s + i ignores an E behind the number.
    const char *e = std::strpbrk(s + Anfang, "eE");
    bool klein = e && e < s + i && e[1] == '-';
    w = klein ? 0.0 : HUGE_VAL;
  }
  return negativ ? -w : w;
}

const std::string &Wertfehler_zuletzt() { return letzter_Wertfehler; }

// Searches the whole text, not just its start, so a line with one assignment among other tokens
// counts, and so does 'A<=B'. A '<<' or '>>' anywhere overrides this and gives 0.
int ist_Zuweisung(const std::string &Text) {
  if (enthaelt(Text, "<<") || enthaelt(Text, ">>")) return 0;
  for (const char *op : {"=", "++", "--", "+=", "-=", "*=", "/="})
    if (enthaelt(Text, op)) return 1;
  return 0;
}

// Plain numbers, stepped parameters and calculator commands are settled before the interpreter is
// called. The value returned after an error is only what the interpreter reached, so callers must
// look at Zeilenfehler and letzter_Wertfehler before trusting it.
double Token_auswerten(const std::string &Text) {
  letzter_Wertfehler.clear();
  // Most tokens of a large model are plain numbers.
  double Zahl = 0;
  if (Zahl_ohne_Rechnung(Text, Zahl)) return Zahl;
  // A stepped parameter must not be reset by its defining line when the input is read again.
  for (int k = 0; k < 10; ++k)
    if (PAR_gesetzt[k] && enthaelt(Text, ("PAR" + std::to_string(k) + "=").c_str())) return 0;
  // The calculator's commands are no values: 'CLR' would empty the variables mid-read.
  const std::string klein = Token_klein(Text);
  for (const char *Befehl : {"clr", "vars", "cons", "exit"})
    if (klein == Befehl) {
      letzter_Wertfehler = "Befehl des Rechners ist kein Wert: " + Token_gross(Text);
      return 0;
    }
  std::string A = Text;
  std::string Antwort;
  double Wert = 0;
  // The former state is put back instead of false, so that a caller that already holds the lock
  // keeps it.
  const bool Umgebung_vorher = Umgebungsnamen_gesperrt;
  Umgebungsnamen_gesperrt = true;
  int Code = Rechenausdruck_auswerten(A, 0, Antwort, Wert);
  Umgebungsnamen_gesperrt = Umgebung_vorher;
  // A failed assignment leaves this reason empty because it makes the whole line faulty through
  // Zeilenfehler below.
  letzter_Wertfehler = ist_Zuweisung(Text) ? std::string() : Wertfehler_von(Text, Code);
  // Words such as KNOT cost nothing; but a number from a division by zero or from a
  // runaway recursion is plainly wrong, wherever it stands.
  if (Code && Zeilenfehler.empty()) {
    if (Code == 3)
      Zeilenfehler = "Division durch 0 im Rechenausdruck: " + Text;
    else if (Code == 10)
      Zeilenfehler = "Rechenausdruck zu tief verschachtelt oder zu lang: " + Text;
    else if (ist_Zuweisung(Text))
      Zeilenfehler = "Fehler im Rechenausdruck: " + Text + " (" +
                     (Code == Formel_Rest ? Rest_Grund(Token_gross(A), static_cast<size_t>(Fehlerposition))
                                          : std::string(Formelfehler_deutsch(Code))) +
                     ")";
  }
  return Wert;
}

bool Wert_lesen(const std::string &Text, double &Wert, std::string &Grund) {
  Grund.clear();
  Wert = 0;
  if (Text.find_first_not_of(' ') == std::string::npos) {
    Grund = "Wert fehlt";
    return false;
  }
  if (enthaelt(Text, "..")) {
    Grund = "Bereich an Stelle eines Zahlenwerts: " + Text;
    return false;
  }
  // Token_auswerten writes Zeilenfehler only when it is empty. An earlier fault is therefore set
  // aside, so that a fault of this text can be seen and given as the reason.
  const std::string Vorher = Zeilenfehler;
  Zeilenfehler.clear();
  const double v = Token_auswerten(Text);
  if (!Zeilenfehler.empty())
    Grund = Zeilenfehler;
  else if (!letzter_Wertfehler.empty())
    Grund = letzter_Wertfehler;
  else if (ist_Zuweisung(Text))
    Grund = "Zuweisung an Stelle eines Zahlenwerts: " + Text;
  else if (!std::isfinite(v))
    Grund = "Kein gültiger Zahlenwert: " + Text;
  // The earlier fault takes its place again. Without one, a fault found here stays set and marks
  // the line in hand as well.
  Zeilenfehler = Vorher.empty() ? Zeilenfehler : Vorher;
  if (!Grund.empty()) return false;
  Wert = v;
  return true;
}

bool Nummer_lesen(const std::string &Text, int &Nr, std::string &Grund) {
  Nr = 0;
  double v = 0;
  if (!Wert_lesen(Text, v, Grund)) return false;
  if (v != std::trunc(v)) {
    Grund = "Ganze Zahl erwartet: " + Text;
    return false;
  }
  // Tested before the cast, since converting a double that no int holds is undefined. The range is
  // symmetric: -2147483648 is refused too, so the sign of an accepted number can be turned without
  // overflow.
  if (v < -2147483647.0 || v > 2147483647.0) {
    Grund = "Nummer zu groß: " + Text;
    return false;
  }
  Nr = static_cast<int>(v);
  return true;
}

// Changes Z itself: tabs become blanks, the '//' comment goes, letters become upper case and
// blanks inside brackets vanish. A caller that needs the written form must keep a copy. An empty
// line is no fault and gives 1 with count 0.
int Zeile_zerlegen(std::string &Z, const char *Trenner, Tok_Werte &w, Tok_Texte &t, Tok_Arten &a) {
  Zeilenfehler.clear();
  if (!Trenner) Trenner = " \n";
  for (char &c : Z)
    if (c == '\t') c = ' ';
  // Cleared before the checks, so that a refused line leaves count 0 and no tokens of the line
  // before.
  Puffer_leeren(w, t, &a);
  // A zero byte would end the line wherever it is handed on as C text.
  if (Z.find('\0') != std::string::npos) {
    Zeilenfehler = "Die Zeile enthält ein Nullzeichen (Byte 0) an Stelle " + std::to_string(Z.find('\0') + 1);
    return 0;
  }
  size_t k = Z.find("//");
  if (k != std::string::npos) Z.erase(k);
  if (Z.empty()) return 1;
  Gross_schreiben(Z);

  // Blanks inside brackets go, so that 'SIN( 30 )' and 'F(A, B)' are one token each.
  if (Z.find_first_of("()") != std::string::npos) {
    // A bracket that is never closed swallows the blanks up to the line end: 'F( A B' becomes the
    // single token 'F(AB'.
    int Tiefe = 0;
    for (size_t i = 0; i < Z.size() && Z[i] != '\n' && Z[i] != '\r';) {
      char c = Z[i];
      if (c == '(') ++Tiefe;
      if (c == ')') --Tiefe;
      if (c == ' ' && Tiefe > 0) {
        // The index stays, because the next character has just moved into this place.
        Z.erase(i, 1);
        continue;
      }
      ++i;
    }
  }

  const int n = Teile_uebernehmen(Z, Trenner, w, t);
  if (n < 0) return 0;

  bool Kopfzeile = n >= 1 && (enthaelt(t[1], "LAFA") || enthaelt(t[1], "LAKO"));
  for (int i = 1; i <= n; ++i) {
    a[i] = 0;
    // Drops the plain reading, so that a range such as '1..5' carries 0 and not 1.
    w[i] = 0;
    if (enthaelt(t[i], "..")) {
      a[i] = 4;
      continue;
    }
    // Stops the evaluation for the rest of the line. The tokens behind this one keep their plain
    // readings and kind 0.
    if (enthaelt(t[i], ">>") || Kopfzeile) break;
    double v = Token_auswerten(t[i]);
    // Must be copied at once, since evaluating the next token overwrites it.
    if (&t == &Tok_Text) Tok_Wertfehler[i] = letzter_Wertfehler;
    if (!std::isfinite(v)) {
      if (Zeilenfehler.empty()) Zeilenfehler = "Kein gültiger Zahlenwert: " + t[i];
      v = 0;
    }
    w[i] = v;
    // Kind 2 needs an equals sign; 'X++' is evaluated as a step but gets kind 1.
    a[i] = enthaelt(t[i], "=") ? 2 : 1;
  }

  // A line made only of assignments reports count 0, so 'A=3 B=4' looks empty to a reader of w[0],
  // although texts and values stay in slots 1 and 2. 'A=3 5' keeps count 2.
  bool nur_Zuweisungen = n > 0;
  for (int i = 1; i <= n; ++i)
    if (!enthaelt(t[i], "=")) nur_Zuweisungen = false;
  if (nur_Zuweisungen) w[0] = 0;

  // Message lines show the values the line gave; evaluating again would step X++ twice.
  if (n >= 1 && Meldungszaehler < Meldungen_max &&
      (enthaelt(t[1], "#_MESSAGE") || enthaelt(t[1], "#_message"))) {
    // One line per token behind the first: with X = 3, '#_MESSAGE X*2' shows 'X*2 = 6'. From the
    // eleventh message line on no box appears, but the tokens are still evaluated.
    std::string Text;
    char Puffer[64];
    for (int i = 2; i <= n; ++i) {
      std::snprintf(Puffer, sizeof Puffer, " = %g\n", w[i]);
      Text += t[i] + Puffer;
    }
    t[0] = Text;
    Meldung_einfach(Text);
    ++Meldungszaehler;
  }
  return Zeilenfehler.empty() ? 1 : 0;
}

// Changes no variables and keeps the letter case. It does clear Zeilenfehler, so a caller that
// still needs the fault of an earlier Zeile_zerlegen must save it first.
int Zeile_zerlegen_einfach(const std::string &Text, const char *Trenner, Tok_Werte &w, Tok_Texte &t) {
  Zeilenfehler.clear();
  if (!Trenner) Trenner = " \n";
  Puffer_leeren(w, t, nullptr);
  return Teile_uebernehmen(Text, Trenner, w, t) < 0 ? 0 : 1;
}

// Comment marks count only at the very start of the line, as nothing is trimmed here. A line that
// gets past them is evaluated into the shared buffers, so its assignments take effect even when it
// is then skipped. Puffer is written only for such lines.
int Zeile_ueberspringen(int &Tiefe, const std::string &Z, std::string &Puffer) {
  Zeilenfehler.clear();
  if (Z.empty()) return 1;
  if (Z.size() >= 2 && Z.compare(0, 2, "/*") == 0) return ++Tiefe;
  if (Z.size() >= 2 && Z.compare(0, 2, "*/") == 0) {
    if (Tiefe <= 0) {
      // A stray end mark must not hide the rest of the list.
      Tiefe = 0;
      return 1;
    }
    // The old depth is returned so that the closing line is skipped too; the new depth 0 would
    // mean "parse it".
    int alt = Tiefe--;
    return alt;
  }
  if (Tiefe != 0) return Tiefe;
  if (Z.compare(0, 2, "//") == 0) return 1;
  Puffer = Z;
  if (!Zeile_zerlegen(Puffer, " \n", Tok_Wert, Tok_Text, Tok_Art)) return 0;
  // Must come before the assignment test, so that a LAFA or LAKO line reaches the parser even with
  // an equals sign in it.
  if (Tok_Wert[0] >= 1 && (enthaelt(Tok_Text[1], "LAFA") || enthaelt(Tok_Text[1], "LAKO"))) return 0;
  if (ist_Zuweisung(Puffer)) return 2;
  return 0;
}

int Kommentarzeile_pruefen(int &Tiefe, const std::string &Z) {
  if (Z.empty()) return 1;
  std::string s = Z;
  Links_trimmen(s);
  if (s.size() >= 2 && s.compare(0, 2, "/*") == 0) return ++Tiefe;
  if (s.size() >= 2 && s.compare(0, 2, "*/") == 0) {
    if (Tiefe <= 0) {
      Tiefe = 0;
      return 1;
    }
    return Tiefe--;
  }
  if (Tiefe != 0) return Tiefe;
  if (s.compare(0, 2, "//") == 0) return 1;
  return 0;
}

int Kommentare_entfernen(std::vector<std::string> &Liste) {
  // The depth runs on from line to line; a region that is never closed removes everything up to
  // the end of the list.
  int Tiefe = 0;
  std::vector<std::string> Rest;
  int entfernt = 0;
  for (const auto &z : Liste) {
    if (Kommentarzeile_pruefen(Tiefe, z))
      ++entfernt;
    else
      Rest.push_back(z);
  }
  if (entfernt) Liste = std::move(Rest);
  return entfernt;
}

namespace {

// One line of the file without its line feed; false at the end of the file.
bool Dateizeile_holen(FILE *f, std::string &z) {
  z.clear();
  // An int, so that EOF stays distinct from a byte of value 255. A carriage return stays in the
  // text, and Zeile_lesen takes it off.
  int c;
  bool gelesen = false;
  while ((c = std::fgetc(f)) != EOF) {
    gelesen = true;
    if (c == '\n') return true;
    z += static_cast<char>(c);
  }
  return gelesen;
}

}  // namespace

// Only w is cleared at the start, so at the end of the file t, a and Z keep their former contents.
// Zeilenfehler is touched only when tokenizing, and the result of Zeile_zerlegen is not passed on:
// the caller has to look at Zeilenfehler.
int Zeile_lesen(FILE *f, FILE *Echo, int zerlegen, const char *Trenner, Tok_Werte &w, Tok_Texte &t,
                Tok_Arten &a, std::string &Z) {
  w.fill(0);
  if (!f) return 0;
  std::string roh;
  while (Dateizeile_holen(f, roh)) {
    Links_trimmen(roh);
    if (roh.empty()) continue;
    Zeile_saeubern(roh);
    if (Echo) std::fprintf(Echo, "%s\n", roh.c_str());
    if (!roh.empty() && roh.back() == '\r') roh.pop_back();
    // Comment regions, also several on one line or across lines; the text
    // before and behind them stays.
    std::string Rest = roh, Ergebnis;
    for (;;) {
      size_t a1 = Rest.find("/*");
      if (a1 == std::string::npos) {
        Ergebnis += Rest;
        break;
      }
      Ergebnis += Rest.substr(0, a1);
      Rest.erase(0, a1 + 2);
      size_t e1;
      while ((e1 = Rest.find("*/")) == std::string::npos) {
        // The file ended inside a region: the text before it is still delivered, and the next call
        // returns 0.
        if (!Dateizeile_holen(f, Rest)) {
          Rest.clear();
          e1 = std::string::npos;
          break;
        }
        Zeile_saeubern(Rest);
        if (!Rest.empty() && Rest.back() == '\r') Rest.pop_back();
      }
      if (e1 == std::string::npos) break;
      Rest.erase(0, e1 + 2);
    }
    Trimmen_rechts(Ergebnis);
    Links_trimmen(Ergebnis);
    if (Ergebnis.empty()) continue;
    Z = Ergebnis;
    if (zerlegen) Zeile_zerlegen(Z, Trenner, w, t, a);
    return 1;
  }
  return 0;
}

// Returns how many characters were replaced, a character of several bytes counting once. A zero
// byte becomes a blank as well, so lines from Zeile_lesen never meet the zero-byte refusal in
// Zeile_zerlegen.
int Zeile_saeubern(std::string &Z) {
  size_t k = Z.find("//");
  if (k != std::string::npos) Z.erase(k);
  std::string Neu;
  Neu.reserve(Z.size());
  int ersetzt = 0;
  for (size_t i = 0; i < Z.size();) {
    unsigned char c = static_cast<unsigned char>(Z[i]);
    if (c < 0x80) {
      bool gut = std::isalnum(c) || std::ispunct(c) || c == ' ' || c == '\t' || c == '\n' || c == '\r' ||
                 c == '\v' || c == '\f';
      Neu += gut ? static_cast<char>(c) : ' ';
      if (!gut) ++ersetzt;
      ++i;
      continue;
    }
    // ä, ö, ü stay; any other character (also Ä, Ö, Ü, ß) becomes one blank.
    if (c == 0xC3 && i + 1 < Z.size()) {
      unsigned char d = static_cast<unsigned char>(Z[i + 1]);
      if (d == 0xA4 || d == 0xB6 || d == 0xBC) {
        Neu += Z.substr(i, 2);
        i += 2;
        continue;
      }
    }
    // The lead byte tells the expected length, but only continuation bytes really present are
    // consumed. A cut-off sequence before 'A' becomes one blank and the 'A' stays.
    size_t n = 1;
    if ((c & 0xE0) == 0xC0)
      n = 2;
    else if ((c & 0xF0) == 0xE0)
      n = 3;
    else if ((c & 0xF8) == 0xF0)
      n = 4;
    size_t j = 1;
    while (j < n && i + j < Z.size() && (static_cast<unsigned char>(Z[i + j]) & 0xC0) == 0x80) ++j;
    Neu += ' ';
    ++ersetzt;
    i += j;
  }
  Z = Neu;
  return ersetzt;
}

// An empty separator counts as absent. Vorn is written before Rest is taken from Text, so Text may
// be passed as Rest too, but not as Vorn.
int String_teilen(const std::string &Text, const std::string &Trenner, std::string &Vorn, std::string &Rest) {
  size_t k = Trenner.empty() ? std::string::npos : Text.find(Trenner);
  if (k == std::string::npos) {
    Vorn.clear();
    Rest.clear();
    return 0;
  }
  Vorn = Text.substr(0, k);
  Rest = Text.substr(k + Trenner.size());
  return 1;
}

// Counts from 1 so that 0 can mean absent; an empty Muster gives 1.
int Position_in_String(const std::string &Text, const std::string &Muster) {
  size_t k = Text.find(Muster);
  return k == std::string::npos ? 0 : static_cast<int>(k) + 1;
}

// The byte length never changes, so positions in the text stay valid. The second byte of a 0xC3
// pair is stepped over; ß stays as it is.
void Gross_schreiben(std::string &Text) {
  for (size_t i = 0; i < Text.size(); ++i) {
    char &c = Text[i];
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < Text.size()) {
      unsigned char d = static_cast<unsigned char>(Text[i + 1]);
      if (d == 0xA4 || d == 0xB6 || d == 0xBC) Text[i + 1] = static_cast<char>(d - 0x20);  // ä ö ü -> Ä Ö Ü
      ++i;
    }
  }
}

// Everything from the first line end on is dropped: 'A B', a line feed and 'C' give 'AB' and 2.
// Tabs stay.
int Leerzeichen_entfernen(std::string &Text) {
  std::string Neu;
  for (char c : Text) {
    if (c == '\n' || c == '\r') break;
    if (c != ' ') Neu += c;
  }
  Text = Neu;
  return static_cast<int>(Text.size());
}

void Links_trimmen(std::string &Text) {
  size_t k = Text.find_first_not_of(' ');
  Text.erase(0, k == std::string::npos ? Text.size() : k);
}

void Text_ausgeben(const std::string &Text) { std::fputs(Text.c_str(), stdout); }

// Upper-cases each written word and returns the first that equals the token: 'Plan.txt' for
// 'PLAN.TXT'. A token from which bracket blanks were removed finds no match and comes back in
// upper case.
std::string Token_wie_geschrieben(const std::string &Token) {
  std::string Z = Zeile_wie_geschrieben;
  for (char &c : Z)
    if (c == '\t') c = ' ';
  for (const std::string &Wort : Teilen(Z, " \n\r")) {
    std::string g = Wort;
    Gross_schreiben(g);
    if (g == Token) return Wort;
  }
  return Token;
}

// Empties text slot 0 too, which Puffer_leeren spares, and allows ten more message boxes.
void Zerleger_zuruecksetzen() {
  Tok_Wert.fill(0);
  for (auto &s : Tok_Text) s.clear();
  Tok_Art.fill(0);
  nTok = 0;
  Eingabezeile_aktuell.clear();
  Meldungszaehler = 0;
  Zeilenfehler.clear();
  Zeile_wie_geschrieben.clear();
}
