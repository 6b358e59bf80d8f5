// Built-in and user functions of the formula language: the function table,
// engineering coefficients, special functions, sum() and the calculator's help list.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/Formel.h"
#include "model/Formel_intern.h"
#include "model/Zerleger.h"

// Computes what a formula can call. A slot number stands for a function: up to Funktion_eingebaut
// the built-in table, behind it the user functions in the order of their definition.
// Funktion_suchen finds the slot and Funktion_berechnen computes it, passing user functions on to
// Benutzerfunktion_aufrufen, which sets the parameters as variables and has the stored body
// evaluated by the interpreter. Summands of sum() take the same nested way, so both count against
// the step limit. Failures travel as Formelfehler, to the interpreter or to Funktion_aufrufen, and
// text results go out through Textergebnis and Ergebnistext.
int nBenutzerfunktionen = 0;
int Funktion_letzte = Funktion_eingebaut;

namespace {

constexpr double Grad = 57.29577951308232;  // 180/pi
constexpr double Pi = 3.141592653589793;

struct Eingebaut {
  const char *Name;
  int Argumente;
};
// The index is the slot: the case labels in Funktion_berechnen and the Platz_ constants rely on
// this order, so a new entry belongs at the end, with Funktion_eingebaut raised.
constexpr Eingebaut Eingebaute[Funktion_eingebaut + 1] = {
    {"sin", 1},  {"cos", 1},  {"tan", 1}, {"cot", 1},   {"asin", 1},  {"acos", 1}, {"atan", 1}, {"sinh", 1},
    {"cosh", 1}, {"tanh", 1}, {"exp", 1}, {"ln", 1},    {"log", 1},   {"sqrt", 1}, {"ks", 1},   {"ws", 1},
    {"abs", 1},  {"deg", 1},  {"rad", 1}, {"hypot", 2}, {"atan2", 2}, {"pow", 2},  {"qgl", 3},  {"wd", 1},
    {"kah", 4},  {"kph", 4},  {"if", 4},  {"mnp", 3},   {"maxm", 3},  {"sum", 4},  {"!", 1},    {"cnm", 2},
    {"gam", 2},  {"err", 1},  {"vz", 1},  {"asinh", 1}, {"acosh", 1}, {"atanh", 1}};

struct Benutzerfunktion {
  std::string Name;
  std::string Parameter;  // text between "(" and ")"
  std::vector<std::string> Parameterliste;
  std::string Rumpf;  // text behind "="
};
std::vector<Benutzerfunktion> Benutzerfunktionen;  // user function k in element k-1

// Degrees unless the call asks for radians.
double Winkel_ein(double x) { return Bogenmass ? x : x / Grad; }
double Winkel_aus(double x) { return Bogenmass ? x : x * Grad; }

std::vector<std::string> Parameter_teilen(const std::string &Text) {
  std::vector<std::string> Teile;
  // No part at all, not one empty part, which ist_Name would refuse: 'f()=3' has to stay a valid
  // definition.
  if (Text.empty()) return Teile;
  size_t a = 0;
  for (;;) {
    size_t k = Text.find(',', a);
    Teile.push_back(Text.substr(a, k == std::string::npos ? std::string::npos : k - a));
    if (k == std::string::npos) break;
    a = k + 1;
  }
  return Teile;
}

double Text_Ergebnis(const char *Text, double Wert) {
  Textergebnis = 1;
  Ergebnistext = Text;
  return Wert;
}

double Quadratische_Gleichung(double a, double b, double c) {
  Textergebnis = 1;
  double D = b * b - 4 * a * c;
  if (D < 0) return Text_Ergebnis("kein reeller Wert", -1e99);
  if (a == 0) {
    if (b != 0) {
      // The linear case is a plain number, so the text flag set above is taken back: qgl(0,2,-4)
      // gives 2.
      Textergebnis = 0;
      return -c / b;
    }
    return Text_Ergebnis("kein reeller Wert", 1e99);
  }
  double z1 = (-b + std::sqrt(D)) / (2 * a);
  double z2 = (-b - std::sqrt(D)) / (2 * a);
  char Puffer[96];
  // Two roots fit only into the text; the numeric value is 0. qgl(1,-3,2) has D = 1 and shows 2
  // and 1.
  std::snprintf(Puffer, sizeof Puffer, " %g ;         %g", z1, z2);
  return Text_Ergebnis(Puffer, 0);
}

double Groesstes_Moment(double M0, double V0, double q) {
  Textergebnis = 1;
  if (q == 0) return Text_Ergebnis("keine Lösung", 0);
  // M0 + V0*x - q*x*x/2 has its extreme value where V0 - q*x is 0. For maxm(0,10,5) that is x = 2
  // with M = 20 - 10 = 10.
  double z = V0 / q;
  double M = M0 + V0 * z - q * z * z / 2;
  char Puffer[96];
  std::snprintf(Puffer, sizeof Puffer, "M: %g  #        x: %g ", M, z);
  return Text_Ergebnis(Puffer, 0);
}

// Earth pressure coefficients; all angles in degrees.
double Erddruck_aktiv(double phi, double al, double be, double de) {
  phi /= Grad, al /= Grad, be /= Grad, de /= Grad;
  // kah(30,0,0,0): w = sqrt(0.5*0.5) = 0.5, and 0.75/(1.5*1.5) gives 0.333. A negative argument of
  // the root, as for be above phi with the other factors positive, makes the result NaN.
  double w = std::sqrt(std::sin(phi + de) * std::sin(phi - be) / (std::cos(al - de) * std::cos(al + be)));
  double c = std::cos(phi + al), ca = std::cos(al);
  return c * c / (ca * ca * (1 + w) * (1 + w));
}

double Erddruck_passiv(double phi, double al, double be, double de) {
  phi /= Grad, al /= Grad, be /= Grad, de /= Grad;
  // Differs from Erddruck_aktiv in the signs of de and al and in 1 - w: kph(30,0,0,0) gives
  // 0.75/(0.5*0.5) = 3.
  double w = std::sqrt(std::sin(phi - de) * std::sin(phi + be) / (std::cos(de - al) * std::cos(al + be)));
  double c = std::cos(phi - al), ca = std::cos(al);
  return c * c / (ca * ca * (1 - w) * (1 - w));
}

// "!": falling product x(x-1)...; whole x gives x!, stops once it overflows.
double Fallendes_Produkt(double x) {
  // A broken x keeps its fraction in each factor: 3.5 gives 3.5*2.5*1.5 = 13.125. Zero and
  // negative x give 1.
  double r = x <= 0 ? 1 : x;
  double y = x;
  double n = std::trunc(x);
  while (n > 1 && std::isfinite(r)) {
    y -= 1;
    r *= y;
    n -= 1;
  }
  return r;
}

// Splits the text of sum() at the commas outside parentheses.
std::vector<std::string> Argumente_teilen(const std::string &Text) {
  std::vector<std::string> Teile;
  int d = 0;
  size_t a = 0;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '(') ++d;
    if (Text[i] == ')') --d;
    // After three cuts the rest stays whole as the summand. Commas inside parentheses belong to
    // calls such as 'pow(i,2)'.
    if (Text[i] == ',' && d == 0 && Teile.size() < 3) {
      Teile.push_back(Text.substr(a, i - a));
      a = i + 1;
    }
  }
  Teile.push_back(Text.substr(a));
  return Teile;
}

// Gives the parameter variables their values for one call and puts the old
// values back afterwards, also when the body fails; a parameter that named no
// variable before the call is removed again.
class Parameter_Sicherung {
 public:
  Parameter_Sicherung(const std::vector<std::string> &Namen, const std::vector<double> &Werte) {
    for (size_t j = 0; j < Namen.size(); ++j) {
      Alt a{Namen[j], 0, 0};
      int Platz = 0;
      a.vorhanden = Variable_suchen(Namen[j], a.Wert, Platz);
      // Recorded before the variable is written, so that going back covers this name too.
      Gesichert.push_back(a);
      if (!Variable_eintragen(Namen[j], j < Werte.size() ? Werte[j] : 0.0)) {
        // The destructor does not run when the constructor throws, so the names already set are
        // put back here.
        zurueckgeben();
        throw Formelfehler{5};
      }
    }
  }
  ~Parameter_Sicherung() { zurueckgeben(); }
  Parameter_Sicherung(const Parameter_Sicherung &) = delete;
  Parameter_Sicherung &operator=(const Parameter_Sicherung &) = delete;

 private:
  void zurueckgeben() {
    // Backwards, because a name may occur twice: for f(x,x) the second record holds the first
    // argument, and only the first record holds the caller's value, which must be written last.
    for (auto it = Gesichert.rbegin(); it != Gesichert.rend(); ++it) {
      if (it->vorhanden)
        Variable_eintragen(it->Name, it->Wert);
      else
        Variable_loeschen(it->Name);
    }
    Gesichert.clear();
  }
  struct Alt {
    std::string Name;
    double Wert;
    int vorhanden;
  };
  std::vector<Alt> Gesichert;
};

// Evaluates a stored text as a nested evaluation; its error ends the caller's too.
double Verschachtelt_berechnen(const std::string &Text) {
  Formel_Schritt_zaehlen();
  // A copy, since Ausdruck_berechnen lowers its text in place and the stored body is used again.
  std::string A = Text;
  double w = 0;
  int z = 0;
  int Code = Ausdruck_berechnen(A, w, z);
  if (Code) throw Formelfehler{Code};
  return w;
}

// Calls one call of user function k makes, itself and the user functions its body names
// included, counted through the bodies without evaluating them: functions that call each
// other twice each double at every level. A function that calls itself counts once
// there; its depth limit ends it.
long Aufrufe_zaehlen(size_t k, std::vector<long> &Zahl, std::vector<char> &offen) {
  // Zahl keeps finished counts, with -1 for not yet counted, so each body is scanned once. If
  // every function calls the one before it twice, the counts run 1, 3, 7 and reach 1048575 at the
  // twentieth, which is above the limit.
  if (Zahl[k] >= 0) return Zahl[k];
  if (offen[k]) return 1;
  offen[k] = 1;
  const std::string &R = Benutzerfunktionen[k].Rumpf;
  long n = 1;
  for (size_t i = 0; i < R.size() && n <= Formel_Schritte_max;) {
    // Digits cannot begin a name; skipping them one by one finds the 'f' in '2f(x)'.
    if (!ist_Namenszeichen(R[i]) || (R[i] >= '0' && R[i] <= '9')) {
      ++i;
      continue;
    }
    size_t a = i;
    while (i < R.size() && ist_Namenszeichen(R[i])) ++i;
    // A name without '(' behind it is a variable or constant and costs no call.
    if (i >= R.size() || R[i] != '(') continue;
    const int Platz = Funktion_suchen(Name_kuerzen(R.substr(a, i - a)));
    if (Platz > Funktion_eingebaut)
      n += Aufrufe_zaehlen(static_cast<size_t>(Platz - Funktion_eingebaut - 1), Zahl, offen);
  }
  offen[k] = 0;
  // Capped just above the limit, so that sums of such counts stay small enough for a 32-bit long.
  Zahl[k] = std::min<long>(n, Formel_Schritte_max + 1);
  return Zahl[k];
}

}  // namespace

int Funktion_suchen(const std::string &Name) {
  // Compares the name as it is, so callers pass it in lower case and already cut to length.
  for (int i = 0; i <= Funktion_eingebaut; ++i)
    if (Name == Eingebaute[i].Name) return i;
  for (size_t k = 0; k < Benutzerfunktionen.size(); ++k)
    if (Benutzerfunktionen[k].Name == Name) return Funktion_eingebaut + 1 + static_cast<int>(k);
  return -1;
}

int Funktion_Argumentzahl(int Platz) {
  if (Platz >= 0 && Platz <= Funktion_eingebaut) return Eingebaute[Platz].Argumente;
  size_t k = static_cast<size_t>(Platz - Funktion_eingebaut - 1);
  if (Platz > Funktion_eingebaut && k < Benutzerfunktionen.size()) {
    size_t n = Benutzerfunktionen[k].Parameterliste.size();
    // A call with empty parentheses delivers a single 0, so a function without parameters has to
    // accept one argument.
    return n == 0 ? 1 : static_cast<int>(n);
  }
  return -1;
}

int Benutzerfunktion_definieren(const std::string &Ausdruck) {
  size_t gl = Ausdruck.find('=');
  if (gl == std::string::npos) return 0;
  // Only the form name(p1,p2)= is a definition; 'if(f(x),a=1,...)' is a call.
  std::string links = Ausdruck.substr(0, gl);
  size_t k = links.find('(');
  // The first test makes sure that links is not empty before back() is used. k == 0 is a
  // parenthesis without a name, as in '(a)=3'.
  if (k == std::string::npos || k == 0 || links.back() != ')') return 0;
  std::string Name = links.substr(0, k);
  std::string Parameter = links.substr(k + 1, links.size() - k - 2);
  if (!ist_Name(Name)) return 0;
  std::vector<std::string> Liste = Parameter_teilen(Parameter);
  for (auto &p : Liste) {
    if (!ist_Name(p)) return 0;
    p = Name_kuerzen(p);
  }
  Name = Name_kuerzen(Name);
  if (Funktion_suchen(Name) >= 0 && Funktion_suchen(Name) <= Funktion_eingebaut) return -1;

  Benutzerfunktion f{Name, Parameter, Liste, Ausdruck.substr(gl + 1)};
  // A replacement keeps its slot and works with a full table as well; only a new name is checked
  // against the maximum.
  for (auto &alt : Benutzerfunktionen)
    if (alt.Name == Name) {
      alt = f;
      return 1;
    }
  if (nBenutzerfunktionen >= Benutzerfunktionen_max) return -2;
  Benutzerfunktionen.push_back(f);
  nBenutzerfunktionen = static_cast<int>(Benutzerfunktionen.size());
  Funktion_letzte = Funktion_eingebaut + nBenutzerfunktionen;
  return 1;
}

double Benutzerfunktion_aufrufen(int Platz, const std::vector<double> &Argumente) {
  size_t k = static_cast<size_t>(Platz - Funktion_eingebaut - 1);
  if (Platz <= Funktion_eingebaut || k >= Benutzerfunktionen.size()) throw Formelfehler{6};
  // A call whose expansion alone passes the step limit is refused before the first step.
  std::vector<long> Zahl(Benutzerfunktionen.size(), -1);
  std::vector<char> offen(Benutzerfunktionen.size(), 0);
  if (Aufrufe_zaehlen(k, Zahl, offen) > Formel_Schritte_max) throw Formelfehler{10};
  // Copies: the body may redefine its own function.
  Benutzerfunktion f = Benutzerfunktionen[k];
  // Must stay alive until the body has been evaluated. With x = 5 and f(x)=x*x, f(3) sets x to 3,
  // gives 9 and puts 5 back. The parameters are ordinary variables meanwhile, so functions called
  // by the body see them too.
  Parameter_Sicherung s(f.Parameterliste, Argumente);
  return Verschachtelt_berechnen(f.Rumpf);
}

int Funktion_aufrufen(const std::string &Name, const std::vector<double> &Argumente, double &Wert) {
  Wert = 0;
  const int Platz = Funktion_suchen(Name_kuerzen(Name));
  // sum() cannot work from values, as its summand is evaluated anew from text; it and if() are
  // answered like an unknown name.
  if (Platz < 0 || Platz == Platz_sum || Platz == Platz_if) return 6;
  const int n = Funktion_Argumentzahl(Platz);
  // Stricter than a call inside a formula: gam needs both its arguments here and hypot exactly
  // two.
  if (n != static_cast<int>(Argumente.size())) return 7;
  try {
    // The angle unit is not set here; sin and the like use Bogenmass as it was last left.
    Wert = Funktion_berechnen(Platz, Argumente, "");
  } catch (const Formelfehler &f) {
    Wert = 0;
    return f.Code;
  }
  return 0;
}

double Benutzerfunktion1_aufrufen(int Platz, double x) { return Benutzerfunktion_aufrufen(Platz, {x}); }

double Summe_berechnen(const std::vector<double> &Argumente, const std::string &Argumenttext) {
  std::string Text = Argumenttext;
  if (!Text.empty() && Text.front() == '(') Text.erase(0, 1);
  if (!Text.empty() && Text.back() == ')') Text.pop_back();
  std::vector<std::string> Teile = Argumente_teilen(Text);
  // Both are needed: the texts for the running variable and the summand, the values for end and
  // step.
  if (Teile.size() < 4 || Argumente.size() < 4) throw Formelfehler{1};
  std::string Laufvariable;
  size_t gl = Teile[0].find('=');
  if (gl != std::string::npos) {
    Laufvariable = Teile[0].substr(0, gl);
    if (!ist_Name(Laufvariable)) throw Formelfehler{1};
  }
  // With a running variable the start is the number written behind "=", read and not
  // evaluated (stored inputs rely on it: 'i=n' starts at 0).
  double i = Laufvariable.empty() ? Argumente[0] : Zahlwert_lesen(Teile[0].substr(gl + 1));
  double Ende = Argumente[1], Schritt = Argumente[2];
  const std::string &Summand = Teile[3];
  // A step of 0 would never reach the end, and the sign of Schritt decides the direction of the
  // loop.
  if (Schritt == 0 || !std::isfinite(Schritt)) throw Formelfehler{1};
  double Summe = 0;
  while (Schritt > 0 ? i <= Ende : i >= Ende) {
    if (!Laufvariable.empty() && !Variable_eintragen(Laufvariable, i)) throw Formelfehler{5};
    // sum(i=1,3,1,i*i) adds 1, 4 and 9 to 14. The running variable is not put back and keeps its
    // last value, here 3. An empty range gives 0.
    Summe += Verschachtelt_berechnen(Summand);
    double weiter = i + Schritt;
    if (weiter == i) throw Formelfehler{1};  // the step is lost in i: it would never end
    i = weiter;
  }
  return Summe;
}

double Funktion_berechnen(int Platz, const std::vector<double> &A, const std::string &Argumenttext) {
  // Missing arguments read as 0, which lets hypot(3) give 3.
  auto a = [&](size_t j) { return j < A.size() ? A[j] : 0.0; };
  double x = a(0);
  switch (Platz) {
    case 0:
      return std::sin(Winkel_ein(x));
    case 1:
      return std::cos(Winkel_ein(x));
    case 2:
      return std::tan(Winkel_ein(x));
    case 3:
      return 1 / std::tan(Winkel_ein(x));
    case 4:
      return Winkel_aus(std::asin(x));
    case 5:
      return Winkel_aus(std::acos(x));
    case 6:
      return Winkel_aus(std::atan(x));
    case 7:
      return std::sinh(x);
    case 8:
      return std::cosh(x);
    case 9:
      return std::tanh(x);
    case 10:
      return std::exp(x);
    case 11:
      return std::log(x);
    case 12:
      return std::log10(x);
    case 13:
      return std::sqrt(x);
    case 14:
      // Linear between 30 and 70: ks(45) = 1 - 15/40 = 0.625. Like ws and wd it takes degrees
      // whatever Bogenmass says.
      return x <= 30 ? 1 : x >= 70 ? 0 : 1 - (x - 30) / 40;
    case 15:
      return x < 25 ? 1.3 * std::sin(x / Grad) - 0.6 : -0.6;
    case 16:
      return std::fabs(x);
    case 17:
      return x * 180 / Pi;
    case 18:
      return x * Pi / 180;
    case 19:
      return std::sqrt(x * x + a(1) * a(1));
    case 20:
      return Winkel_aus(std::atan2(x, a(1)));
    case 21:
      return std::pow(x, a(1));
    case 22:
      return Quadratische_Gleichung(x, a(1), a(2));
    case 23:
      // From 25 to 50 it rises from 0.3 to 0.8: wd(37.5) = 0.55.
      return x < 25 ? -0.6 : x >= 50 ? 0.8 : 0.3 + 0.5 * (x - 25) / 25;
    case 24:
      return Erddruck_aktiv(x, a(1), a(2), a(3));
    case 25:
      return Erddruck_passiv(x, a(1), a(2), a(3));
    case 26:
      // Must choose the same branch as the lock in Funktionsaufruf, or the value would come from
      // one branch and the stored variables from another. A NaN condition is returned itself.
      return x < 0 ? a(1) : x == 0 ? a(2) : x > 0 ? a(3) : x;
    case 27:
      // Zeros of the curve that Groesstes_Moment takes the extreme value of, so its coefficients
      // go in reversed: mnp(0,10,5) has them at 0 and 4, on either side of x = 2.
      return Quadratische_Gleichung(-a(2) / 2, a(1), x);
    case 28:
      return Groesstes_Moment(x, a(1), a(2));
    case 29:
      return Summe_berechnen(A, Argumenttext);
    case 30:
      return Fallendes_Produkt(x);
    case 31:
      return Binomialkoeffizient_berechnen(x, a(1));
    case 32:
      if (A.size() == 1) {
        // Written as a negation so that NaN is refused along with zero and negative x, for which
        // Gamma_Lanczos takes no logarithm.
        if (!(x > 0)) throw Formelfehler{1};
        return Gamma_Lanczos(x);
      }
      return Gammafunktion_berechnen(x, a(1));
    case 33:
      return Fehlerfunktion_berechnen(x);
    case 34:
      return Signum_berechnen(x);
    case 35:
      return std::asinh(x);
    case 36:
      return std::acosh(x);
    case 37:
      return std::atanh(x);
    default:
      return Benutzerfunktion_aufrufen(Platz, A);
  }
}

double Fakultaet_berechnen(double x) {
  if (x < 1) return 0;
  double r = 1;
  for (double n = 2; n <= x && std::isfinite(r); n += 1) r *= n;
  return r;
}

double Binomialkoeffizient_berechnen(double n, double k) {
  if (k == 1) return n;
  // Has to come before the factorials, because Fakultaet_berechnen gives 0 and not 1 for 0.
  if (k == 0 || n == k) return 1;
  double c = Fakultaet_berechnen(k) * Fakultaet_berechnen(n - k);
  // c is 0 when k or n - k lies below 1, so cnm(2,5) gives 0 instead of a division by zero.
  if (c <= 0) return 0;
  double r = Fakultaet_berechnen(n) / c;
  if (std::isfinite(r)) return r;
  // Factorials beyond double: the product (n-k+1)/1 * ... * n/k of whole numbers.
  double N = std::trunc(n), K = std::trunc(k);
  if (N - K < K) K = N - K;
  r = 1;
  // Multiplying before dividing keeps whole numbers at each step: cnm(200,2) runs 199/1 = 199,
  // then 199*200/2 = 19900.
  for (double j = 1; j <= K && std::isfinite(r); j += 1) r = r * (N - K + j) / j;
  return r;
}

double Gammafunktion_berechnen(double n, double x) {
  if (std::fabs(x) <= 1e-20) return Signum_berechnen(x) * 1e20;
  double ganz = std::round(x);
  // For whole positive x the exact factorial is used and n has no influence: x = 5 gives 4! = 24.
  // 1 is caught separately, as Fakultaet_berechnen(0) is 0.
  if (x > 0 && std::fabs(x - ganz) <= 1e-20) return ganz <= 1 ? 1 : Fakultaet_berechnen(ganz - 1);
  double m = std::trunc(n);
  double r = 1;
  for (double c = 1; c <= m && std::isfinite(r) && r != 0; c += 1) r *= c / (x + c - 1);
  return r * std::pow(m, x - 1);
}

double Gamma_Lanczos(double x) {
  static const double c[6] = {76.18009172947146,  -86.50532032941678,   24.01409824083091,
                              -1.231739572450155, 0.001208650973866179, -5.395239384953e-06};
  double t = x + 5.5;
  t -= (x + 0.5) * std::log(t);
  double s = 1.000000000190015;
  for (int j = 0; j < 6; ++j) s += c[j] / (x + j + 1);
  // Works with logarithms up to here, so large powers cannot overflow before the result does.
  // Needs x > 0.
  return std::exp(-t + std::log(2.5066282746310007 * s / x));
}

double Fehlerfunktion_berechnen(double x) {
  // The approximation holds for x >= 0; the sign is put back at the end, which also makes the
  // value at 0 exactly 0.
  double t = 1 / (1 + 0.47047 * std::fabs(x));
  double e = 1 - (0.3480242 * t - 0.0958798 * t * t + 0.7478556 * t * t * t) * std::exp(-x * x);
  return Signum_berechnen(x) * e;
}

double Signum_berechnen(double x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

void Benutzerfunktionen_leeren() {
  Benutzerfunktionen.clear();
  nBenutzerfunktionen = 0;
  Funktion_letzte = Funktion_eingebaut;
}

// Written by hand and not drawn from Eingebaute, so a new built-in function has to be added here
// as well.
void Funktionsliste_fuellen(std::vector<std::string> &Liste) {
  Liste = {"Operatoren:",
           "+ - * / ^ ( )",
           "Funktionen:",
           "sqrt(x)",
           "hypot(y,x)",
           "sin(x)",
           "cos(x)",
           "tan(x)",
           "cot(x)",
           "asin(x)",
           "acos(x)",
           "atan(x)",
           "atan2(y,x)",
           "pow(y,x)  oder  y^x",
           "sinh(x)",
           "cosh(x)",
           "tanh(x)",
           "log(x)",
           "ln(x)",
           "exp(x)  oder  e^x",
           "abs(x)",
           "qg(a,b,c)   quadrat. Gleichung",
           "            a*x*x + b*x + c = 0",
           "if(B, w1,w2,w3)",
           "      w1,w2,w3 wenn B<0, B=0, B>0",
           "ks(al°)     Schneelastbeiwert",
           "ws(al°)     Windsog  -Beiwert",
           "wd(al°)     Winddruck-Beiwert",
           "mnp(Mo, Vo, q)",
           "            Momenten-Nullpunkte",
           "maxm(Mo, Vo, q)",
           "            max-M, Querkr.Npkt.",
           "kah(phi,al,be,de)",
           "      oft: al=be=0, de=+phi*2/3)",
           "kph(phi,al,be,de)",
           "      oft: al=be=0, de=-phi*1/3)"};
  // User functions follow with their current bodies, so the list has to be filled again after a
  // definition.
  for (const auto &f : Benutzerfunktionen)
    Liste.push_back(f.Name + "(" + f.Parameter + ")=" + f.Rumpf + "  ");
}
