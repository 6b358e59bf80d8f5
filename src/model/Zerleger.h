// Line tokenizer: cleans input lines, splits them into tokens and evaluates each
// token with the formula interpreter; comment conventions and line classification.
#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <vector>

constexpr int Tok_Anzahl_max = 29;   // tokens per line the user may write
constexpr int Tok_Laenge_max = 131;  // characters per token
constexpr int Zeile_Laenge_max = 129;

// Token buffers: slot 0 of the values holds the count; slots 1..29 the tokens.
using Tok_Werte = std::array<double, 30>;
using Tok_Texte = std::array<std::string, 30>;
using Tok_Arten = std::array<int, 30>;  // 1 value, 2 assignment, 4 range, 0 not evaluated

// The shared buffers the block parsers read.
extern Tok_Werte Tok_Wert;
extern Tok_Texte Tok_Text;
extern Tok_Arten Tok_Art;
extern int nTok;              // set by the parsers from Tok_Wert[0]
extern std::string Zeile;     // raw input line in hand
extern int Meldungszaehler;   // "#_MESSAGE" boxes shown in this run (at most 10)

// Set by Zeile_zerlegen when the line could not be taken as it stands (an
// assignment that does not evaluate, too many or too long tokens); the text is
// the message for the line, e.g. "Fehler im Rechenausdruck: X =". Empty when fine.
extern std::string Zeilenfehler;

// Cleans the line in place, splits and evaluates it. Returns 1, or 0 when the line
// is faulty (Zeilenfehler says why); the program never ends on a line.
int Zeile_zerlegen(std::string &Zeile, const char *Trenner, Tok_Werte &w, Tok_Texte &t, Tok_Arten &a);
// Splits without cleaning or evaluation; values are the plain numeric readings.
int Zeile_zerlegen_einfach(const std::string &Text, const char *Trenner, Tok_Werte &w, Tok_Texte &t);
double Token_auswerten(const std::string &Text);
int ist_Zuweisung(const std::string &Text);
// Classification of a block-list line: 0 parse it, nonzero skip it.
int Zeile_ueberspringen(int &Tiefe, const std::string &Zeile, std::string &Puffer);
int Kommentarzeile_pruefen(int &Tiefe, const std::string &Zeile);
int Kommentare_entfernen(std::vector<std::string> &Liste);
// Next meaningful line of a text file; 1 when delivered, 0 at the end.
int Zeile_lesen(FILE *f, FILE *Echo, int zerlegen, const char *Trenner, Tok_Werte &w, Tok_Texte &t,
                Tok_Arten &a, std::string &Zeile);
int Zeile_saeubern(std::string &Zeile);
int String_teilen(const std::string &Text, const std::string &Trenner, std::string &Vorn, std::string &Rest);
int Position_in_String(const std::string &Text, const std::string &Muster);
void Gross_schreiben(std::string &Text);
int Leerzeichen_entfernen(std::string &Text);
void Links_trimmen(std::string &Text);
void Text_ausgeben(const std::string &Text);

// Resets the tokenizer's run state (buffers, message counter) for a new run or test.
void Zerleger_zuruecksetzen();
