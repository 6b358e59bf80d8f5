// General routines of the in-house library: one-based arrays, flag words, number
// texts, extremes of vectors, sorting, rounding and small stream helpers.
#pragma once
#include <cstdio>
#include <string>

// One-based arrays: a vector of n entries has n+1 elements (0..n), a matrix is a
// table of rows+1 row pointers to rows of cols+1 elements; everything zeroed.
// A failed request of a sane size shows its message and ends the process.
// A size that cannot exist (below -1, byte count overflowing, more than
// Groesse_Grenze elements) is refused with the same message and a null result,
// so sizes that come from an input must be checked with Groesse_zulaessig first.
constexpr long long Groesse_Grenze = 1LL << 31;  // elements of one block

// 1 when a block of (n+1) elements, or rows+1 blocks of cols+1 elements, can be
// requested at all.
int Groesse_zulaessig(long long n);
int Groesse_zulaessig(long long rows, long long cols);

// While an object lives, a request of a sane size that the system refuses gives a null
// result (and a protocol line) instead of ending the process: the caller checks.
class Anforderung_pruefen {
 public:
  Anforderung_pruefen();
  ~Anforderung_pruefen();
  Anforderung_pruefen(const Anforderung_pruefen &) = delete;
  Anforderung_pruefen &operator=(const Anforderung_pruefen &) = delete;
};

double **Matrix_anlegen(int rows, int cols);
int **IntMatrix_anlegen(int rows, int cols);
double *Vektor_anlegen(int n);
int *IntVektor_anlegen(int n);
double ***Feld3D_anlegen(int a, int b, int c);

void Matrix_freigeben(double **m, int rows);
void IntMatrix_freigeben(int **m, int rows);
void Vektor_freigeben(double *v);
void IntVektor_freigeben(int *v);
void Feld3D_freigeben(double ***f, int a, int b);

void Matrix_nullen(double **m, int rows, int cols);
void IntMatrix_nullen(int **m, int rows, int cols);
void Vektor_nullen(double *v, int n);
void IntVektor_nullen(int *v, int n);

// Flag words: bit n counted from 1 (least significant) to 32; n taken modulo 32.
int Bit_testen(int n, int word);
int Bit_setzen(int n, int *word);  // n > 0 sets, n <= 0 clears bit abs(n)
int Bits_alle_gesetzt(int word, int mask);

// Debug prints; the row numbers go to the protocol file as the old lists did.
void Matrix_drucken(FILE *f, double **m, int rows, int cols, const char *title);
void Matrix7_drucken(FILE *f, const double *tab, int rows, int cols, const char *title);
void Vektor_drucken(FILE *f, const double *v, int n, const char *title);

// ---- Number texts and output ----

// Picture values: code 1, 2, 3 give "%12.1lf", "%12.2lf", "%12.3lf"; any other code
// chooses by magnitude (one decimal from 10 up, two from 0.1 up, else three).
// Leading blanks removed.
void Zahl_formatieren(int code, double x, std::string &out);
// Diagram axes: abs(code) = width*10 + decimals for 61, 62, 63, 72, 73; any other code
// by magnitude ("%6.2lf" below 100, "%6.1lf" below 1000, else "%G"). Blanks kept; returns 1.
int Zahl_formatieren_Code(int code, std::string &out, double x);
// Ruler line of the lists: n times c and the line end ("\n": files we write use LF).
void Trennlinie_drucken(FILE *f, int n, char c);
constexpr int Wiederholen_max = 255;
// Sets s to n copies of c; n is clamped to 0..Wiederholen_max. Returns the count used.
int Zeichenkette_wiederholen(std::string &s, int n, char c);
void Text_kopieren(const std::string &Text, std::string &Puffer);
// printf-style text of any length.
std::string Text_formatiert(const char *format, ...) __attribute__((format(printf, 1, 2)));
// printf-style text shown in a plain box with an OK button.
void Meldung_formatiert(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Closes *f when it holds a stream and sets it to null (also when the close fails,
// as the stream is gone either way). A failed write or close is reported with the
// file's name and reason. Returns 0, or -1 when there was no stream or it failed.
int Datei_schliessen(FILE **f);
// Name of the file behind a stream ("?" when unknown), for messages.
std::string Dateiname_von(FILE *f);
// A stream on fd (taken over, closed with the stream) that keeps the errno of its first
// failed write: a buffered stream keeps only its error flag, and errno has long changed
// when the writer checks it. Modus as for fdopen ("w", "w+"). Null when it cannot be made
// (fd is then closed).
FILE *Datei_mit_Fehlerspeicher(int fd, const char *Modus);
// errno of the first failed write of such a stream; 0 when none failed or f is another stream.
int Erster_Schreibfehler(FILE *f);
// The descriptor behind any stream, -1 when none.
int Dateinummer(FILE *f);
// What those streams write with (::write); tests put a writer here that fails.
using Schreibfunktion = long (*)(int fd, const void *Daten, unsigned long n);
extern Schreibfunktion Datei_schreiben_mit;
// Number of failed writes or closings reported by Datei_schliessen and the result list
// since the start (the batch face exits non-zero when it grew).
int Schreibfehler_Anzahl();
// Counts a lost write and shows it with the file's name (once per file and calculation); a full disk (ENOSPC,
// or an unknown error while the file's disk has no room left) is said to be one.
void Schreibfehler_melden(const std::string &Datei, int Fehlernummer);
// A file is named once until this is called (at the start of every calculation).
void Schreibfehler_Meldungen_zuruecksetzen();
std::string Schreibfehler_Grund(const std::string &Datei, int Fehlernummer);
void Datei_kopieren_stdout(FILE *f);
// 1 when the low 16 bits of the status are not 0 (the caller stops its command), else 0.
// The engine never ends the process here.
int Abbruch_bei_Fehler(int status);

// ---- Numbers ----

double Maximum2(double a, double b);
double Minimum2(double a, double b);
double Betragsmaximum(double a, double b);
double Betragsgroesster(double a, double b);  // b when |b| > |a|, else a; sign kept
void MinMax_fortschreiben(double x, double *min, double *max);
// Largest of start and v[1..n] (or |v[1..n]|).
double Maximum_Vektor(double start, const double *v, int n);
double Betragsmaximum_Vektor(double start, const double *v, int n);
// Largest of start and |m[i][j]|, i 1..rows, j 1..cols; cols < 1 scans column -cols only.
double Betragsmaximum_Matrix(double start, double **m, int rows, int cols);
// Max and min of v[first], v[first+step], ... up to v[last]; start values -1e99 / 1e99.
// A step below 1 counts as 1.
void MinMax_Vektor(const double *v, int first, int last, int step, double *max, double *min);
void MinMax_Vektor_Maske(const double *v, const int *mask, int first, int last, int step, double *max,
                         double *min);
// Max and min of v[first..last]; start values -1e20 / 1e20.
void MaxMin_Bereich(const double *v, int first, int last, double *max, double *min);
void MaxMin_Bereich2(const double *v, int first, int last, double *max, double *min);
int Vorzeichen(double x);
int Vorzeichen_int(int x);
void Int_tauschen(int *a, int *b);
void Double_tauschen(double *a, double *b);
void Quicksort_int(int *v, int lo, int hi);  // sorts v[lo..hi] ascending
int Im_Bereich(int x, int lo, int hi);
// 1 when left <= x <= right and bottom <= y <= top (y grows upwards); border inside.
int Punkt_in_Rechteck(int x, int y, int left, int top, int right, int bottom);
// out = the value of the last switch that is set; unchanged when none is.
void Wert_nach_Schalter(int s1, int s2, int s3, double w1, double w2, double w3, double *out);
// x rounded to |d| decimals: mode 0 half away from zero, 1 and -1 up in magnitude
// unless the excess is below 0.0001 units, other modes add a whole unit before cutting.
double Zahl_runden(int d, double x, int mode);
double Zahl_aufrunden(int, double x);  // integer part of x + 0.9
// y1 + (y2-y1)(x-x1)/(x2-x1); y1 when |x2-x1| < 1e-20.
double Linear_interpolieren(double x1, double x2, double y1, double y2, double x);
