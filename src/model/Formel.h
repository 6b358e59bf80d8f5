// Formula interpreter and its built-in and user functions: one expression evaluator
// for input tokens, calculator, equation tool, command line and root finder.
#pragma once
#include <string>
#include <vector>

// Error codes 1..9 of the interpreter; texts in Formel_Fehlertext.
const char *Formel_Fehlertext(int Code);

// Evaluates one line (changed in place: lower case, no blanks, short operators
// rewritten). Returns the error code, 0 on success; Ergebnistext as specified.
int Rechenausdruck_auswerten(std::string &Ausdruck, int Bogenmass, std::string &Ergebnistext, double &Wert);
int Ausdruck_berechnen(std::string &Ausdruck, double &Wert, int &Zuweisung);

int Variable_suchen(const std::string &Name, double &Wert, int &Platz);
int Variable_setzen(const std::string &Name, double Wert);
int Variable_loeschen(const std::string &Name);
void Variablentabelle_leeren();
int Umgebungsvariable_lesen(const std::string &Name, double &Wert);

extern int Fehlercode;
extern int Fehlerposition;
extern std::string Fehlertoken;

// Parameter study.
extern int PAR_gesetzt[10];
extern int Parameter_Schritt;  // -1 when no study runs
extern double PAR0_Wert;

// Help lists of the calculator.
void Funktionsliste_fuellen(std::vector<std::string> &Liste);
void Konstantenliste_fuellen(std::vector<std::string> &Liste);

// Resets variables, user functions and parameter flags (new input, tests).
void Formelsprache_zuruecksetzen();
