// Formula interpreter: scanner and recursive descent over the formula language,
// the variable table, constants, parameter-study flags and the calculator commands.
#include "model/Formel.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/Formel_intern.h"
#include "model/Zerleger.h"

// Turns a formula text into a number by recursive descent: Anweisung leads down through Addition,
// Produkt, Potenz and Vorzeichen to Faktor, which comes back to Anweisung for parentheses and
// arguments. Rechenausdruck_auswerten prepares a whole line, with commands and definitions, and
// calls Ausdruck_berechnen, which the bodies of user functions and sum() enter again. An error is
// thrown as Formelfehler and becomes the return code in berechnen, while its place and token stay
// in the globals here. Variables, angle unit and counters are global as well, so nested
// evaluations share them.
int Fehlercode = 0;
int Fehlerposition = 0;
std::string Fehlertoken;
int Bogenmass = 0;
int Textergebnis = 0;
std::string Ergebnistext;
int PAR_gesetzt[10] = {};
int Parameter_Schritt = -1;
double PAR0_Wert = 0;
// A counter and not a flag, because if() calls nest: leaving an inner branch must not lift the
// lock of an outer one.
int If_Sperre = 0;

namespace {

struct Variable {
  std::string Name;  // empty: free slot
  double Wert = 0;
};
// May have holes: deleting only empties a slot and moves nothing, so every search has to run over
// the whole table.
std::array<Variable, Formel_Variablen_max> Variablentabelle;

struct Konstante {
  const char *Name;
  double Wert;
};
constexpr Konstante Konstantentabelle[] = {{"pi", 3.141592653589793}, {"e", 2.718281828459045}};

// Depth of the recursive descent over all nested evaluations in hand.
int Verschachtelung = 0;
// Nested evaluations since the outermost one began.
long Schritte = 0;

// At Art_Ende the token text is empty, so the operator loops, which compare Token, stop there by
// themselves.
enum Tokenart { Art_Ende = 0, Art_Name = 1, Art_Trenner = 2, Art_Zahl = 3 };

void klein_schreiben(std::string &s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

bool ist_Ziffer(char c) { return c >= '0' && c <= '9'; }

// A name behind a primary that stands for "times ten to the power": the bare "e"
// (exponent from what follows, '(2)e+3') or "e" with digits ('(2)e3').
bool ist_e_Operator(const std::string &t) {
  if (t.empty() || t[0] != 'e') return false;
  for (size_t i = 1; i < t.size(); ++i)
    if (!ist_Ziffer(t[i])) return false;
  return true;
}

class Auswerter {
 public:
  explicit Auswerter(const std::string &Text) : T(Text) {}

  // Evaluates the whole text into Wert; partial values stay in Wert on an error.
  int berechnen(double &Wert, int &Zuweisung) {
    try {
      Token_holen();
      if (Art == Art_Ende) {
        Fehlercode = 9;
        Fehlerposition = 0;
        Fehlertoken.clear();
        return 9;
      }
      Anweisung(Wert, &Zuweisung);
      // Text left behind the expression ('6,5', '10kn', '4o') is a typing slip, never
      // a number cut short.
      if (Art != Art_Ende) Rest_Fehler(Token_Anfang);
    } catch (const Formelfehler &f) {
      return f.Code;
    }
    return 0;
  }

 private:
  // Only a reference: the text must outlive the Auswerter and stay unchanged while it runs, since
  // Zeiger and Token_Anfang index into it.
  const std::string &T;
  size_t Zeiger = 0;
  size_t Token_Anfang = 0;  // where the token in hand begins
  std::string Token;
  int Art = Art_Ende;

  // Guards the recursion so that no input can exhaust the stack.
  struct Tiefe {
    Auswerter &A;
    explicit Tiefe(Auswerter &a) : A(a) {
      // Anweisung and Potenz each hold one guard, so a pair of parentheses costs two levels: 99
      // pairs around a number reach 200 and pass, the 100th gives error 10.
      if (++Verschachtelung > Formel_Tiefe_max) {
        // A constructor that throws gets no destructor call, so the level is taken back by hand;
        // otherwise the depth would never return to 0.
        --Verschachtelung;
        A.Fehler(10);
      }
    }
    ~Tiefe() { --Verschachtelung; }
    Tiefe(const Tiefe &) = delete;
    Tiefe &operator=(const Tiefe &) = delete;
  };

  [[noreturn]] void Fehler(int Code) {
    Fehlercode = Code;
    // Zeiger already stands behind the token, so this is the token's last character when no blank
    // follows: '2+abc' with abc unknown gives 4.
    Fehlerposition = Zeiger > 0 ? static_cast<int>(Zeiger) - 1 : 0;
    Fehlertoken = Token;
    throw Formelfehler{Code};
  }

  [[noreturn]] void Rest_Fehler(size_t Stelle) {
    Fehlercode = Formel_Rest;
    Fehlerposition = static_cast<int>(Stelle);
    // The whole remainder is kept as the token: '6,5' reports position 1 and ',5'.
    Fehlertoken = T.substr(Stelle);
    throw Formelfehler{Formel_Rest};
  }

  void Leer_ueberspringen() {
    while (Zeiger < T.size() && (T[Zeiger] == ' ' || T[Zeiger] == '\t')) ++Zeiger;
  }

  void Token_holen() {
    Leer_ueberspringen();
    Token_Anfang = Zeiger;
    Token.clear();
    Art = Art_Ende;
    if (Zeiger >= T.size()) return;
    char c = T[Zeiger];
    if (std::strchr("+-*/%<>^(),=", c)) {
      Token = c;
      Art = Art_Trenner;
      ++Zeiger;
    } else if (ist_Ziffer(c) || c == '.') {
      size_t a = Zeiger;
      while (Zeiger < T.size() && (ist_Ziffer(T[Zeiger]) || T[Zeiger] == '.')) ++Zeiger;
      // A decimal exponent directly behind the digits belongs to the number.
      if (Zeiger < T.size() && (T[Zeiger] == 'e' || T[Zeiger] == 'E')) {
        // Looks ahead with z and moves Zeiger only once a digit is found. '2e+3' is one number,
        // while in '2e+x' the token ends at '2' and the 'e' is left for Potenz to take as a power
        // of ten.
        size_t z = Zeiger + 1;
        if (z < T.size() && (T[z] == '+' || T[z] == '-')) ++z;
        if (z < T.size() && ist_Ziffer(T[z])) {
          while (z < T.size() && ist_Ziffer(T[z])) ++z;
          Zeiger = z;
        }
      }
      Token = T.substr(a, Zeiger - a);
      Art = Art_Zahl;
    } else if (ist_Namenszeichen(c)) {
      size_t a = Zeiger;
      while (Zeiger < T.size() && ist_Namenszeichen(T[Zeiger])) ++Zeiger;
      Token = T.substr(a, Zeiger - a);
      // Zeiger has passed the full name; only the kept text is cut, to the length Name_kuerzen
      // gives the table entries, so that both still match.
      if (Token.size() > static_cast<size_t>(Formel_Name_Laenge_max)) Token.resize(Formel_Name_Laenge_max);
      Art = Art_Name;
    } else {
      Token = c;
      // Stepping over the character first makes Fehler report the character itself. Capitals end
      // up here too, which is why Ausdruck_berechnen lowers the text beforehand.
      ++Zeiger;
      Fehler(1);
    }
    // Anweisung looks for '=' and Faktor for '(' directly at T[Zeiger], so blanks behind the token
    // must be gone by now.
    Leer_ueberspringen();
  }

  // Statement: name=expression, name= (deletes), or an expression.
  void Anweisung(double &r, int *Zuweisung = nullptr) {
    Tiefe t(*this);
    if (Art == Art_Name && Zeiger < T.size() && T[Zeiger] == '=') {
      // Kept before the two calls below overwrite Token: the first fetches '=', the second the
      // start of the expression.
      std::string Ziel = Token;
      Token_holen();
      Token_holen();
      // Only berechnen passes this pointer. '(a=3)' therefore stores a but still counts as a value
      // to show.
      if (Zuweisung) *Zuweisung = 1;
      if (Art == Art_Ende) {
        if (If_Sperre == 0) Variable_loeschen(Ziel);
        return;
      }
      Addition(r);
      if (!Variable_setzen(Ziel, r)) Fehler(5);
    } else {
      Addition(r);
    }
  }

  void Addition(double &r) {
    Produkt(r);
    // Comparisons rank with plus and minus and run from left to right: '1+2<4' is 3<4 and gives 1,
    // but '1<2+3' is (1<2)+3 and gives 4.
    while (Token == "+" || Token == "-" || Token == "<" || Token == ">") {
      char op = Token[0];
      Token_holen();
      double t = 0;
      Produkt(t);
      switch (op) {
        case '+':
          r = r + t;
          break;
        case '-':
          r = r - t;
          break;
        case '<':
          r = r < t ? 1.0 : 0.0;
          break;
        default:
          r = r >= t ? 1.0 : 0.0;
          break;  // ">" includes equality
      }
    }
  }

  void Produkt(double &r) {
    Potenz(r);
    while (Token == "*" || Token == "/" || Token == "%") {
      char op = Token[0];
      Token_holen();
      double t = 0;
      Potenz(t);
      if (op == '*') {
        r = r * t;
      } else {
        // Both operators need the test: '/' would give infinity or NaN and fmod NaN, without any
        // error.
        if (t == 0.0) Fehler(3);
        r = op == '/' ? r / t : std::fmod(r, t);
      }
    }
  }

  void Potenz(double &r) {
    Tiefe g(*this);
    bool negativ = Vorzeichen(r);
    for (;;) {
      if (Token == "^") {
        Token_holen();
        double t = 0;
        // The recursion groups powers from the right and allows a sign in the exponent: 2^3^2 is
        // 2^9 = 512.
        Potenz(t);
        r = std::pow(r, t);
      } else if (Art == Art_Name && Token[0] == 'e') {
        if (!ist_e_Operator(Token)) Fehler(1);
        // '(2)e+3' takes its exponent from the next power, '(2)e3' from the digits inside the
        // token; both give 2000.
        if (Token == "e") {
          Token_holen();
          double t = 0;
          Potenz(t);
          r = r * std::pow(10.0, t);
        } else {
          r = r * std::pow(10.0, std::atof(Token.c_str() + 1));
          Token_holen();
        }
      } else {
        break;
      }
    }
    if (negativ) r = -r;
  }

  // Returns true when a "-" waits for the power behind the primary (-2^2 = -4).
  bool Vorzeichen(double &r) {
    char op = 0;
    // Takes one sign only; a second one reaches Faktor and gives error 1.
    if (Token == "+" || Token == "-") {
      op = Token[0];
      Token_holen();
    }
    Faktor(r);
    if (op == '-') {
      if (Token == "^") return true;
      r = -r;
    }
    return false;
  }

  void Faktor(double &r) {
    if (Token == "(") {
      Token_holen();
      if (Token == ")") Fehler(8);
      // A full statement may stand in parentheses: '(a=2)*3' stores a and gives 6.
      Anweisung(r);
      if (Token != ")") Fehler(2);
      Token_holen();
    } else if (Art == Art_Zahl) {
      size_t Laenge = 0;
      double z = Zahlwert_lesen(Token, &Laenge);
      if (!std::isfinite(z)) Fehler(1);  // beyond the range of double
      if (Laenge == 0) Fehler(1);
      if (Laenge < Token.size()) Rest_Fehler(Token_Anfang + Laenge);  // '4.5.6'
      r = z;
      Token_holen();
    } else if (Art == Art_Name) {
      // The '(' decides before any variable is looked up, so a variable and a function may share a
      // name.
      if (Zeiger < T.size() && T[Zeiger] == '(') {
        Funktionsaufruf(r);
        return;
      }
      double w = 0;
      int Platz = 0;
      // The order of the lookups sets the precedence: environment, variable table, constants. A
      // variable named 'e' or 'pi' thus hides the constant until it is deleted.
      if (Token[0] == '_' && !Umgebungsnamen_gesperrt && Umgebungsvariable_lesen(Token.substr(1), w)) {
        r = w;
      } else if (Variable_suchen(Token, w, Platz)) {
        r = w;
      } else {
        bool gefunden = false;
        for (const auto &k : Konstantentabelle)
          if (Token == k.Name) {
            r = k.Wert;
            gefunden = true;
          }
        if (!gefunden) Fehler(4);
      }
      Token_holen();
    } else {
      Fehler(1);
    }
  }

  // The call's text from "(" to its matching ")" (or the end of the text).
  std::string Klammertext(size_t Anfang) const {
    int d = 0;
    for (size_t i = Anfang; i < T.size(); ++i) {
      if (T[i] == '(') ++d;
      if (T[i] == ')' && --d == 0) return T.substr(Anfang, i - Anfang + 1);
    }
    return T.substr(Anfang);
  }

  void Funktionsaufruf(double &r) {
    std::string Name = Token;
    int Platz = Funktion_suchen(Name);
    if (Platz < 0) Fehler(6);
    // Taken before the arguments are scanned, because sum() evaluates its last argument again and
    // again and needs it as text.
    std::string Argumenttext = Klammertext(Zeiger);
    Token_holen();  // "("
    std::vector<double> Arg;
    do {
      Token_holen();
      if (Token == ",") Fehler(8);
      if (static_cast<int>(Arg.size()) == Funktion_Argumente_max) {
        Token = Name;
        Fehler(7);
      }
      // An empty place before ')' counts as 0, so 'f()' arrives with one argument;
      // Funktion_Argumentzahl answers 1 for a function without parameters to match.
      double a = 0;
      if (Token != ")") {
        // Only the branch of if() that the condition chose may store variables.
        bool gesperrt = false;
        if (Platz == Platz_if && !Arg.empty()) {
          double b = Arg[0];
          // Zweig is the argument index of the chosen branch. In 'if(0,a=1,a=2,a=3)' it is 2, so
          // only a=2 stores. With a NaN condition it is 0 and all three are locked. Unchosen
          // branches are still evaluated, and an error in one ends the call.
          size_t Zweig = b < 0 ? 1 : b == 0 ? 2 : b > 0 ? 3 : 0;
          gesperrt = Arg.size() != Zweig;
        }
        if (gesperrt) ++If_Sperre;
        try {
          Anweisung(a);
        } catch (...) {
          // If_Sperre outlives the exception; left raised, it would keep later evaluations from
          // storing variables.
          if (gesperrt) --If_Sperre;
          throw;
        }
        if (gesperrt) --If_Sperre;
      }
      Arg.push_back(a);
    } while (Token == ",");
    // The end of the text may stand in for ')': 'sqrt(4' gives 2.
    if (Token == ")") Token_holen();

    int n = static_cast<int>(Arg.size());
    int soll = Funktion_Argumentzahl(Platz);
    bool passt = n == soll || (Platz == Platz_gam && n == 1) || Platz == Platz_hypot;
    if (!passt) {
      Token = Name;
      Fehler(7);
    }
    try {
      r = Funktion_berechnen(Platz, Arg, Argumenttext);
    } catch (const Formelfehler &f) {
      // An error inside a body has set position and token within that body's text; Fehler replaces
      // them with those of the call, so they fit the text in hand.
      Token = Name;
      Fehler(f.Code);
    }
  }
};

// Short operators become plain assignments: x++ -> x=x+1, x*=e -> x=x*e.
void Kurzoperator_umschreiben(std::string &A) {
  static const char *const Ops[] = {"++", "--", "+=", "-=", "/=", "*="};
  for (const char *op : Ops) {
    size_t p = A.find(op);
    if (p == std::string::npos) continue;
    // The target is what stands before the first operator character: 'x+=5' gives 'x' and becomes
    // 'x=x+5'.
    size_t q = A.find_first_of("+-/*");
    std::string t = A.substr(0, q);
    std::string op2 = op;
    if (op2 == "++") {
      A = t + "=" + t + "+1";
    } else if (op2 == "--") {
      A = t + "=" + t + "-1";
    } else {
      // Not parenthesised: stored inputs rely on x*=2+1 giving 2x+1.
      std::string e = A.substr(p + 2);
      A = t + "=" + t + op2[0] + e;
    }
    return;
  }
}

}  // namespace

// '!' belongs here because it names a built-in function, called as '!(5)'.
bool ist_Namenszeichen(char c) { return (c >= 'a' && c <= 'z') || ist_Ziffer(c) || c == '_' || c == '!'; }

bool ist_Name(const std::string &Text) {
  if (Text.empty() || ist_Ziffer(Text[0])) return false;
  for (char c : Text)
    if (!ist_Namenszeichen(c)) return false;
  return true;
}

std::string Name_kuerzen(const std::string &Name) {
  std::string n = Name;
  klein_schreiben(n);
  if (n.size() > static_cast<size_t>(Formel_Name_Laenge_max)) n.resize(Formel_Name_Laenge_max);
  return n;
}

const char *Formel_Fehlertext(int Code) {
  // Indexed by the error code, so a new code needs its text at the same place and the bound below
  // moved along.
  static const char *const Texte[] = {"",
                                      "Syntax error",
                                      "Unbalanced parenthesis",
                                      "Division by zero",
                                      "Unknown variable",
                                      "Maximum variables exceeded",
                                      "Unrecognised funtion",
                                      "Wrong number of arguments to funtion",
                                      "Missing an argument",
                                      "Empty expression",
                                      "Expression nested too deeply or too many terms",
                                      "Unexpected text after the expression",
                                      "Too many user functions"};
  if (Code < 0 || Code > Formel_Funktionen_voll) return "";
  return Texte[Code];
}

void Formel_Schritt_zaehlen() {
  // Throws without a position; Funktionsaufruf catches it and fills in that of the call.
  if (++Schritte > Formel_Schritte_max) throw Formelfehler{10};
}

int Ausdruck_berechnen(std::string &Ausdruck, double &Wert, int &Zuweisung) {
  // Depth 0 means no evaluation is under way. Nested ones must not reset the count, or the limit
  // would hold per body and not for the whole line.
  if (Verschachtelung == 0) Schritte = 0;
  klein_schreiben(Ausdruck);
  Wert = 0;
  Zuweisung = 0;
  Auswerter a(Ausdruck);
  int Code = a.berechnen(Wert, Zuweisung);
  if (Code) Fehlercode = Code;
  return Code;
}

bool Zahl_ohne_Rechnung(const std::string &Text, double &Wert) {
  size_t Laenge = 0;
  const double w = Zahlwert_lesen(Text, &Laenge);
  // Nothing has been changed up to here, so after false the caller can still run the full
  // evaluation on the same text.
  if (Laenge == 0 || Laenge != Text.size() || !std::isfinite(w)) return false;
  Bogenmass = 0;
  Fehlercode = 0;
  Fehlerposition = 0;
  Fehlertoken.clear();
  Textergebnis = 0;
  Ergebnistext.clear();
  if (Verschachtelung == 0) Schritte = 0;
  Wert = w;
  return true;
}

int Rechenausdruck_auswerten(std::string &Ausdruck, int Bogen, std::string &Antwort, double &Wert) {
  // Cut first, so that a 'PAR0=' inside a comment sets no flag below.
  size_t k = Ausdruck.find("//");
  if (k != std::string::npos) Ausdruck.erase(k);
  Bogenmass = Bogen;
  Antwort.clear();
  Fehlercode = 0;
  Fehlerposition = 0;
  Fehlertoken.clear();
  Textergebnis = 0;
  Ergebnistext.clear();

  // Has to run before the line is lowered, since it looks for the capitals. At most one new flag
  // is set per line; those already set are passed over.
  for (int p = 0; p < 10; ++p) {
    char Def[8];
    std::snprintf(Def, sizeof Def, "PAR%d=", p);
    if (!PAR_gesetzt[p] && Ausdruck.find(Def) != std::string::npos) {
      PAR_gesetzt[p] = 1;
      Parameter_Schritt = 1;
      break;
    }
  }

  klein_schreiben(Ausdruck);
  // The rewriting, the definition test and the command comparisons match characters without gaps,
  // so blanks go first. The caret position counts in this shortened line.
  std::string ohne;
  for (char c : Ausdruck)
    if (c != ' ' && c != '\t') ohne += c;
  Ausdruck = ohne;
  Kurzoperator_umschreiben(Ausdruck);

  // Must come before the evaluation, which would take 'f(x)=x*x' for a call. Definitions and
  // commands leave Wert as the caller had it.
  int Def = Benutzerfunktion_definieren(Ausdruck);
  if (Def == 1) return 0;
  if (Def == -1) {
    // A definition may not hide a built-in function.
    Fehlercode = 1;
    Fehlerposition = 0;
    Fehlertoken = Ausdruck.substr(0, Ausdruck.find('('));
    Antwort = "^\n";
    return 1;
  }
  if (Def == -2) {
    Fehlercode = Formel_Funktionen_voll;
    Fehlerposition = 0;
    Fehlertoken = Ausdruck.substr(0, Ausdruck.find('('));
    Antwort = "^\n";
    return Formel_Funktionen_voll;
  }
  if (Ausdruck == "exit") return 0;

  int Code = 0;
  if (Ausdruck == "vars") {
    Variablen_ausgeben();
  } else if (Ausdruck == "cons") {
    Konstanten_ausgeben();
  } else if (Ausdruck == "clr") {
    Variablentabelle_leeren();
  } else {
    int Zuweisung = 0;
    Code = Ausdruck_berechnen(Ausdruck, Wert, Zuweisung);
    char Puffer[64];
    if (Code == 9) {
      // nothing to show
    } else if (Code) {
      Antwort = std::string(static_cast<size_t>(Fehlerposition), ' ') + "^\n";
    } else if (Textergebnis) {
      Antwort = Ergebnistext + "\n";
    } else if (!Zuweisung) {
      std::snprintf(Puffer, sizeof Puffer, "%g\n", Wert);
      Antwort = Puffer;
    }
  }
  if (Ausdruck.find("par0=") != std::string::npos) PAR0_Wert = Wert;
  Fehlercode = Code;
  return Code;
}

int Variable_suchen(const std::string &Name, double &Wert, int &Platz) {
  std::string n = Name_kuerzen(Name);
  if (n.empty()) return 0;
  for (int i = 0; i < Formel_Variablen_max; ++i)
    if (Variablentabelle[i].Name == n) {
      Wert = Variablentabelle[i].Wert;
      Platz = i;
      return 1;
    }
  return 0;
}

int Variable_eintragen(const std::string &Name, double Wert) {
  std::string n = Name_kuerzen(Name);
  if (n.empty()) return 0;
  // Assigned again: out of its slot and into the first free one.
  for (auto &v : Variablentabelle)
    if (v.Name == n) v.Name.clear();
  // The freed slot makes storing a known name succeed even in a full table. The entry may move
  // forward, though, so a Platz from Variable_suchen does not hold beyond an assignment.
  for (auto &v : Variablentabelle)
    if (v.Name.empty()) {
      v.Name = n;
      v.Wert = Wert;
      return 1;
    }
  return 0;
}

int Variable_setzen(const std::string &Name, double Wert) {
  // Reports success, so a locked branch does not raise error 5.
  if (If_Sperre > 0) return 1;
  return Variable_eintragen(Name, Wert);
}

int Variable_loeschen(const std::string &Name) {
  std::string n = Name_kuerzen(Name);
  if (n.empty()) return 0;
  for (auto &v : Variablentabelle)
    if (v.Name == n) {
      v.Name.clear();
      v.Wert = 0;
      return 1;
    }
  return 0;
}

void Variablentabelle_leeren() {
  for (auto &v : Variablentabelle) v = Variable{};
}

Variablenstand Variablen_sichern() {
  Variablenstand s;
  s.reserve(Variablentabelle.size());
  // Empty slots are saved too, which puts each variable back into its old slot.
  for (const auto &v : Variablentabelle) s.emplace_back(v.Name, v.Wert);
  return s;
}

void Variablen_zurueckholen(const Variablenstand &Stand) {
  for (std::size_t i = 0; i < Variablentabelle.size(); ++i)
    Variablentabelle[i] = i < Stand.size() ? Variable{Stand[i].first, Stand[i].second} : Variable{};
}

bool Umgebungsnamen_gesperrt = false;

int Umgebungsvariable_lesen(const std::string &Name, double &Wert) {
  if (Name.empty()) return 0;
  const char *s = std::getenv(Name.c_str());
  if (!s) {
    // Windows names are not case-sensitive; Linux ones usually upper case.
    std::string g = Name;
    for (char &c : g)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    s = std::getenv(g.c_str());
  }
  if (!s) return 0;
  // The length read is not asked for, so a set variable counts as found whatever its text is.
  Wert = Zahlwert_lesen(s);
  return 1;
}

void Variablen_ausgeben() {
  for (const auto &v : Variablentabelle)
    if (!v.Name.empty()) std::fprintf(stderr, "%s = %g\n", v.Name.c_str(), v.Wert);
}

void Konstanten_ausgeben() {
  for (const auto &k : Konstantentabelle) std::fprintf(stderr, "%s = %g\n", k.Name, k.Wert);
}

void Konstantenliste_fuellen(std::vector<std::string> &Liste) {
  Liste.clear();
  Liste.push_back("   pi =3.1415926..");
  Liste.push_back("   e  =2.7182818..");
  char Puffer[64];
  for (const auto &v : Variablentabelle)
    if (!v.Name.empty()) {
      std::snprintf(Puffer, sizeof Puffer, "%5.5s = %g", v.Name.c_str(), v.Wert);
      Liste.push_back(Puffer);
    }
}

// Only for use between evaluations: a Tiefe guard still alive would afterwards count
// Verschachtelung below 0.
void Formelsprache_zuruecksetzen() {
  Variablentabelle_leeren();
  Benutzerfunktionen_leeren();
  for (int &p : PAR_gesetzt) p = 0;
  Parameter_Schritt = -1;
  PAR0_Wert = 0;
  Fehlercode = 0;
  Fehlerposition = 0;
  Fehlertoken.clear();
  Bogenmass = 0;
  Textergebnis = 0;
  Ergebnistext.clear();
  If_Sperre = 0;
  Verschachtelung = 0;
  Schritte = 0;
}
