// Small readers and text helpers of the tokenizer's library: numbers from text files,
// console prompts, trimming and replacing. The console routines take their streams
// so that a program without a console (or a test) can give its own.
#pragma once
#include <cstdio>
#include <string>

// Next meaningful line of a text file (as Zeile_lesen, separators " ,\r\n"), its
// tokens 1..5 evaluated into w[0..4] (0 for missing tokens). 1 when a line was read,
// 0 at the end of the file (w then all 0). A faulty line is read too, with Zeilenfehler
// set and its values as far as they evaluate.
int Zahlen_lesen(FILE *f, double (&w)[5]);
// Wrappers: the first tokens of the next line; ints are cut toward zero (0 for what
// no int can hold).
int Zahl_lesen(FILE *f, double &a);
int Ganzzahl_lesen(FILE *f, int &a);
int Zwei_Zahlen_lesen(FILE *f, double &a, double &b);
int Zwei_Ganzzahlen_lesen(FILE *f, int &a, int &b);
int Drei_Zahlen_lesen(FILE *f, double &a, double &b, double &c);
int Drei_Ganzzahlen_lesen(FILE *f, int &a, int &b, int &c);
int Vier_Zahlen_lesen(FILE *f, double &a, double &b, double &c, double &d);
int Vier_Ganzzahlen_lesen(FILE *f, int &a, int &b, int &c, int &d);
int Fuenf_Ganzzahlen_lesen(FILE *f, int &a, int &b, int &c, int &d, int &e);

// Shows the prompt (when given), then reads one character; EOF at the end of the input.
int Taste_abwarten(const char *Frage = nullptr, FILE *ein = stdin, FILE *aus = stdout);
// Shows the prompt (when given), then the text followed by two blanks and a line end.
void Meldung_ausgeben(const char *Frage, const std::string &Text, FILE *aus = stdout);
// Shows the prompt (when given), then reads one number; 0 when none can be read.
double Zahl_abfragen(const char *Frage = nullptr, FILE *ein = stdin, FILE *aus = stdout);

// Tokenizes a copy of the text into the shared token buffers (separators " \n");
// returns the token count (0 for a faulty line, Zeilenfehler says why).
int Text_zerlegen(const std::string &Text);
// Leading blanks removed, text cut behind its last non-blank before the first line end;
// returns the new length.
int Beidseitig_trimmen(std::string &Text);
// 0-based index of the first occurrence of the character, -1 when absent.
int Zeichen_suchen(const std::string &Text, char Zeichen);
// Each "E" that follows a digit or a point becomes "!", so that a later split at "E"
// keeps numbers such as 1.5E3 whole.
void Exponent_schuetzen(std::string &Text);
// The first occurrence of Alt replaced by Neu; 1 when replaced, 0 when Alt is absent or empty.
int Text_ersetzen(std::string &Text, const std::string &Alt, const std::string &Neu);
// One number read from the start of the text (as "%lf": blanks, sign, digits, point,
// exponent; 0 when none), traced to the console: "in strtodd  <text>" and "<text> <value>".
double strtodd(const std::string &Text, FILE *aus = stdout);
