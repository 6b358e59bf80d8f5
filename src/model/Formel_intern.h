// Internals shared by the formula interpreter and its functions: the error exit,
// the function table and the calls that evaluate bodies as nested evaluations.
#pragma once
#include <string>
#include <vector>

// The interpreter's error exit: thrown inside one evaluation, caught by
// Ausdruck_berechnen, which returns the code. Never leaves the interpreter.
struct Formelfehler {
  int Code;
};

constexpr int Platz_if = 26;
constexpr int Platz_sum = 29;
constexpr int Platz_gam = 32;
constexpr int Platz_hypot = 19;

// Slot of the name in the function table, -1 when absent; built-ins win.
int Funktion_suchen(const std::string &Name);
int Funktion_Argumentzahl(int Platz);
// Value of slot Platz for the argument values; Argumenttext is the call's text
// from "(" to its ")" (sum reads it). Throws Formelfehler.
double Funktion_berechnen(int Platz, const std::vector<double> &Argumente, const std::string &Argumenttext);
double Benutzerfunktion1_aufrufen(int Platz, double x);
double Benutzerfunktion_aufrufen(int Platz, const std::vector<double> &Argumente);
double Summe_berechnen(const std::vector<double> &Argumente, const std::string &Argumenttext);
void Benutzerfunktionen_leeren();

// Counts one nested evaluation against Formel_Schritte_max; throws error 10 beyond it.
void Formel_Schritt_zaehlen();

// Stores a variable whatever if() branch is in hand (parameters, running variables);
// 0 when the table is full.
int Variable_eintragen(const std::string &Name, double Wert);
// Branches of if() not chosen by the condition: while above 0 nothing is stored.
extern int If_Sperre;

// Names as the scanner reads them: lower case, letters, digits, "_" and "!".
bool ist_Namenszeichen(char c);
bool ist_Name(const std::string &Text);
std::string Name_kuerzen(const std::string &Name);  // lower case, at most 15 characters
