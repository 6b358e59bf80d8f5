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
// Per token of the shared buffers: why it gives no number (unknown name, unclosed
// parenthesis, trailing operator), empty when it does. Such a token may still be a word
// the parser reads as text; reading it as a value (Tok_T) makes the line faulty.
extern Tok_Texte Tok_Wertfehler;
// The first such reason a parser met in the block line in hand; the block walk clears it
// per line (a parser may tokenize parts of its line again, which clears Zeilenfehler).
extern std::string Wertfehler_gelesen;
extern int nTok;                          // set by the parsers from Tok_Wert[0]
extern std::string Eingabezeile_aktuell;  // raw block line in hand, as the parsers read it
extern int Meldungszaehler;               // "#_MESSAGE" boxes shown in this run (at most 10)

// The block line in hand as the user wrote it, before the tokenizer upper-cased it
// (set by the block walk); file names are looked up in the case written.
extern std::string Zeile_wie_geschrieben;
// The word of Zeile_wie_geschrieben that the token was made from, in its written case;
// the token itself when no word matches.
std::string Token_wie_geschrieben(const std::string &Token);

// Set by Zeile_zerlegen when the line could not be taken as it stands (an
// assignment that does not evaluate, too many or too long tokens, a value that is
// no number); the text is the message for the line, e.g. "Fehler im Rechenausdruck: =".
// Empty when fine. Cleared at the start of Zeile_zerlegen and Zeile_zerlegen_einfach;
// Token_auswerten only sets it (first fault wins).
extern std::string Zeilenfehler;

// Cleans the line in place, splits and evaluates it. Returns 1, or 0 when the line
// is faulty (Zeilenfehler says why); the program never ends on a line. A line with
// more than 29 tokens or a token over 131 characters is not evaluated at all
// (count 0). Kinds of tokens that were not evaluated are 0; texts past the count empty.
int Zeile_zerlegen(std::string &Zeile, const char *Trenner, Tok_Werte &w, Tok_Texte &t, Tok_Arten &a);
// Splits without cleaning or evaluation; values are the plain numeric readings.
// 0 (count 0, Zeilenfehler set) for more than 29 tokens or a token over 131 characters.
int Zeile_zerlegen_einfach(const std::string &Text, const char *Trenner, Tok_Werte &w, Tok_Texte &t);
// Value of one token. An assignment token that does not evaluate sets Zeilenfehler
// to "Fehler im Rechenausdruck: " + token + " (" + the interpreter's error in German + ")"; a
// division by zero or a too deep nesting sets it in any token ("Division durch 0 im
// Rechenausdruck: " + token); any other token that does not evaluate (a word such as
// KNOT) gives what the interpreter reached, as a rule 0, silently.
double Token_auswerten(const std::string &Text);
// Why the last Token_auswerten gave no number (as Tok_Wertfehler); empty when it did.
const std::string &Wertfehler_zuletzt();
// The reader of a number that stands inside a token ('1:1.35', 'G 2:0.9'): true and the
// value when the text gives one finite number whole; else false and the reason.
bool Wert_lesen(const std::string &Text, double &Wert, std::string &Grund);
// As Wert_lesen for a number slot: a fraction or a value no int holds is refused.
bool Nummer_lesen(const std::string &Text, int &Nr, std::string &Grund);
int ist_Zuweisung(const std::string &Text);
// Plain numeric reading: the longest leading part that forms a decimal number
// (sign, digits, point, exponent as in 1.5E-3), 0 when there is none.
// Laenge, when given, receives the number of characters read.
double Zahlwert_lesen(const std::string &Text, size_t *Laenge = nullptr);

// Classification of a block-list line: 0 parse it, nonzero skip it (1 empty or
// "//", the depth inside "/*" .. "*/", 2 an assignment line). A faulty line
// (Zeile_zerlegen gave 0) returns 0 with Zeilenfehler set: the caller must look at
// Zeilenfehler before parsing and mark such a line "??: " instead. A stray "*/"
// outside a region is skipped and leaves the depth at 0.
int Zeile_ueberspringen(int &Tiefe, const std::string &Zeile, std::string &Puffer);
int Kommentarzeile_pruefen(int &Tiefe, const std::string &Zeile);
int Kommentare_entfernen(std::vector<std::string> &Liste);
// Next meaningful line of a text file (whole, however long; also a last line
// without line end); 1 when delivered, 0 at the end. "/*" .. "*/" regions are cut
// out, text before and behind them stays. When tokenizing, a faulty line is
// delivered too (1) with Zeilenfehler set.
int Zeile_lesen(FILE *f, FILE *Echo, int zerlegen, const char *Trenner, Tok_Werte &w, Tok_Texte &t,
                Tok_Arten &a, std::string &Zeile);
int Zeile_saeubern(std::string &Zeile);
// 1 and the parts around the first separator; 0 and both parts empty without one.
int String_teilen(const std::string &Text, const std::string &Trenner, std::string &Vorn, std::string &Rest);
int Position_in_String(const std::string &Text, const std::string &Muster);
void Gross_schreiben(std::string &Text);  // a..z and ä, ö, ü
int Leerzeichen_entfernen(std::string &Text);
void Links_trimmen(std::string &Text);
void Text_ausgeben(const std::string &Text);

// Resets the tokenizer's run state (buffers, message counter) for a new run or test.
void Zerleger_zuruecksetzen();
