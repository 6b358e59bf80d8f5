// Formula interpreter and its built-in and user functions: one expression evaluator
// for input tokens, calculator, equation tool, command line and root finder.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Capacities the user sees.
constexpr int Formel_Variablen_max = 100;   // variables in the table
constexpr int Formel_Name_Laenge_max = 15;  // longer names are cut to 15 characters
constexpr int Benutzerfunktionen_max = 20;  // user functions
constexpr int Funktion_Argumente_max = 20;  // arguments of one call
// Nesting of parentheses, powers, user functions and sums; deeper gives error 10.
constexpr int Formel_Tiefe_max = 200;
// Summands of sum() and calls of user functions in one evaluation, nested ones
// included; more give error 10, so that no expression can hang the program.
constexpr long Formel_Schritte_max = 1000000;

// Error codes 1..9 of the interpreter, 10 for an evaluation that nests too deeply or
// sums too many terms, Formel_Rest for text behind a complete expression ('6,5', '10kn';
// Fehlerposition says where it begins); texts in Formel_Fehlertext.
constexpr int Formel_Rest = 11;
constexpr int Formel_Funktionen_voll = 12;  // a new user function beyond Benutzerfunktionen_max
const char *Formel_Fehlertext(int Code);

// Evaluates one line (changed in place: lower case, no blanks, short operators
// rewritten). Returns the error code, 0 on success. Ergebnistext gets "%g\n" of
// the value, nothing for an assignment, command or definition, the function's
// text for a text result, or the caret line "%*s^\n" under the error.
int Rechenausdruck_auswerten(std::string &Ausdruck, int Bogenmass, std::string &Ergebnistext, double &Wert);
// A text that is one plain number ("12", "-3.5", "2.1E5") gives its value as the line
// evaluation would, without the evaluation, and leaves the state as a successful
// Rechenausdruck_auswerten with Bogenmass 0 leaves it. False for any other text.
bool Zahl_ohne_Rechnung(const std::string &Text, double &Wert);
// The core evaluation (no commands, no definitions); reentrant: user functions and
// sum() call it for their bodies. Zuweisung is 1 when the top level assigned.
int Ausdruck_berechnen(std::string &Ausdruck, double &Wert, int &Zuweisung);

// Variable names are taken in lower case and cut to 15 characters.
int Variable_suchen(const std::string &Name, double &Wert, int &Platz);
// Returns 0 when the table is full; inside a branch of if() that the condition
// did not choose it stores nothing and returns 1.
int Variable_setzen(const std::string &Name, double Wert);
int Variable_loeschen(const std::string &Name);
void Variablentabelle_leeren();
// The variable table slot by slot, to put back after evaluations that must leave no trace.
using Variablenstand = std::vector<std::pair<std::string, double>>;
Variablenstand Variablen_sichern();
void Variablen_zurueckholen(const Variablenstand &Stand);
int Umgebungsvariable_lesen(const std::string &Name, double &Wert);
// While set, names beginning with "_" are no environment variables (error 4): a value
// of an input line must compute the same on every machine. The tokenizer sets it.
extern bool Umgebungsnamen_gesperrt;
void Variablen_ausgeben();   // "vars": the variables to stderr
void Konstanten_ausgeben();  // "cons": the constants to stderr

extern int Fehlercode;
extern int Fehlerposition;        // characters from the start to the error
extern std::string Fehlertoken;   // token at the error; the function name for errors in a call
extern int Bogenmass;             // angle unit of the call in hand: 0 degrees, else radians
extern int Textergebnis;          // 1 when the last function gave a text result
extern std::string Ergebnistext;  // that text

// Parameter study.
extern int PAR_gesetzt[10];
extern int Parameter_Schritt;  // -1 when no study runs
extern double PAR0_Wert;

// User functions 'name(p1,p2)=body'. Returns 1 when the expression was a
// definition (a new one or the replacement of one of the same name), -1 when it
// has the form of one but names a built-in function, -2 when it is a new one and the
// table is full, 0 when it is no definition.
int Benutzerfunktion_definieren(const std::string &Ausdruck);
extern int nBenutzerfunktionen;
// Calls the built-in or user function of that name with the values themselves (no text
// round trip). Returns 0 and the value, or the error code (6 unknown name, 7 wrong argument count).
int Funktion_aufrufen(const std::string &Name, const std::vector<double> &Argumente, double &Wert);
extern int Funktion_letzte;             // last used slot of the function table
constexpr int Funktion_eingebaut = 37;  // last built-in slot

// Special functions behind the built-ins.
double Fakultaet_berechnen(double x);  // 0 for x < 1, else 2*3*...*n for n <= x
double Binomialkoeffizient_berechnen(double n, double k);
double Gammafunktion_berechnen(double n, double x);  // Gauss product with n factors
double Gamma_Lanczos(double x);
double Fehlerfunktion_berechnen(double x);  // Abramowitz-Stegun 7.1.25
double Signum_berechnen(double x);

// Help lists of the calculator.
void Funktionsliste_fuellen(std::vector<std::string> &Liste);
void Konstantenliste_fuellen(std::vector<std::string> &Liste);

// Resets variables, user functions and parameter flags (new input, tests).
void Formelsprache_zuruecksetzen();
