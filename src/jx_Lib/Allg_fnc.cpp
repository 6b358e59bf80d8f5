// General routines of the in-house library: one-based arrays and flag words.
#include "jx_Lib/Allg_fnc.h"

#include <cstdlib>
#include <new>

#include "jx_Lib/Toolbox.h"
#include "model/Dateien.h"

namespace {

[[noreturn]] void Speicher_abgewiesen(const char *text) {
  Meldung_einfach(text);
  std::exit(1);
}

template <class T>
T *Block_anfordern(long long n, const char *text) {
  if (!Groesse_zulaessig(n)) {
    Meldung_zeigen(4, "Fehler", text);
    return nullptr;
  }
  T *p = new (std::nothrow) T[static_cast<size_t>(n + 1)]();
  if (!p) Speicher_abgewiesen(text);
  return p;
}

template <class T>
T **Tabelle_anlegen(int rows, int cols, const char *text) {
  if (!Groesse_zulaessig(rows, cols)) {
    Meldung_zeigen(4, "Fehler", text);
    return nullptr;
  }
  T **m = new (std::nothrow) T *[static_cast<size_t>(rows) + 1]();
  if (!m) Speicher_abgewiesen(text);
  for (int i = 0; i <= rows; ++i) {
    m[i] = new (std::nothrow) T[static_cast<size_t>(cols) + 1]();
    if (!m[i]) Speicher_abgewiesen(text);
  }
  return m;
}

template <class T>
void Tabelle_freigeben(T **m, int rows) {
  if (!m) return;
  for (int i = 0; i <= rows; ++i) delete[] m[i];
  delete[] m;
}

}  // namespace

int Groesse_zulaessig(long long n) { return n >= -1 && n + 1 <= Groesse_Grenze; }

int Groesse_zulaessig(long long rows, long long cols) {
  if (rows < -1 || cols < -1) return 0;
  return (rows + 1) * (cols + 1) <= Groesse_Grenze && rows + 1 <= Groesse_Grenze;
}

double **Matrix_anlegen(int rows, int cols) {
  return Tabelle_anlegen<double>(rows, cols, "Speicheranforderung für matrix abgewiesen");
}

int **IntMatrix_anlegen(int rows, int cols) {
  return Tabelle_anlegen<int>(rows, cols, "Speicheranforderung für matrix abgewiesen");
}

double *Vektor_anlegen(int n) {
  return Block_anfordern<double>(n, "Speicheranforderung für vektor abgewiesen");
}

int *IntVektor_anlegen(int n) {
  if (!Groesse_zulaessig(n)) {
    Meldung_zeigen(4, "Fehler", "Speicheranforderung für Vektor nicht möglich");
    return nullptr;
  }
  int *p = new (std::nothrow) int[static_cast<size_t>(n) + 1]();
  if (!p) {
    if (fileProt) std::fprintf(fileProt, "Speicheranforderung für Vektor nicht möglich\n");
    std::exit(1);
  }
  return p;
}

double ***Feld3D_anlegen(int a, int b, int c) {
  const char *text = "Speicheranforderung für matrix abgewiesen";
  if (!Groesse_zulaessig(a, b) || !Groesse_zulaessig(static_cast<long long>(a + 1) * (b + 1) - 1, c)) {
    Meldung_zeigen(4, "Fehler", text);
    return nullptr;
  }
  double ***f = new (std::nothrow) double **[static_cast<size_t>(a) + 1]();
  if (!f) Speicher_abgewiesen(text);
  for (int i = 0; i <= a; ++i) f[i] = Tabelle_anlegen<double>(b, c, text);
  return f;
}

void Matrix_freigeben(double **m, int rows) { Tabelle_freigeben(m, rows); }
void IntMatrix_freigeben(int **m, int rows) { Tabelle_freigeben(m, rows); }
void Vektor_freigeben(double *v) { delete[] v; }
void IntVektor_freigeben(int *v) { delete[] v; }

void Feld3D_freigeben(double ***f, int a, int b) {
  if (!f) return;
  for (int i = 0; i <= a; ++i) Tabelle_freigeben(f[i], b);
  delete[] f;
}

void Matrix_nullen(double **m, int rows, int cols) {
  for (int i = 0; i <= rows; ++i)
    for (int j = 0; j <= cols; ++j) m[i][j] = 0.0;
}

void IntMatrix_nullen(int **m, int rows, int cols) {
  for (int i = 0; i <= rows; ++i)
    for (int j = 0; j <= cols; ++j) m[i][j] = 0;
}

void Vektor_nullen(double *v, int n) {
  for (int i = 0; i <= n; ++i) v[i] = 0.0;
}

void IntVektor_nullen(int *v, int n) {
  for (int i = 0; i <= n; ++i) v[i] = 0;
}

namespace {
unsigned Bitmaske(int n) {
  int k = n < 0 ? -n : n;
  return 1u << ((k + 31) % 32);  // bit 1 is the lowest, 0 and 32 the sign bit
}
}  // namespace

int Bit_testen(int n, int word) { return (static_cast<unsigned>(word) & Bitmaske(n)) ? 1 : 0; }

int Bit_setzen(int n, int *word) {
  unsigned w = static_cast<unsigned>(*word);
  w = n > 0 ? (w | Bitmaske(n)) : (w & ~Bitmaske(n));
  *word = static_cast<int>(w);
  return *word;
}

int Bits_alle_gesetzt(int word, int mask) { return (word & mask) == mask ? 1 : 0; }

void Matrix_drucken(FILE *f, double **m, int rows, int cols, const char *title) {
  if (!f) return;
  std::fprintf(f, "%s\n", title);
  for (int i = 1; i <= rows; ++i) {
    if (fileProt) std::fprintf(fileProt, "%3i  ", i);
    for (int j = 1; j <= cols; ++j) std::fprintf(f, "% .4E  ", m[i][j]);
    std::fprintf(f, "\n");
  }
  std::fprintf(f, "\n");
}

void Matrix7_drucken(FILE *f, const double *tab, int rows, int cols, const char *title) {
  if (!f) return;
  std::fprintf(f, "%s\n", title);
  for (int i = 1; i <= rows; ++i) {
    if (fileProt) std::fprintf(fileProt, "%3i", i);
    for (int j = 1; j <= cols && j <= 6; ++j) std::fprintf(f, "%12.0lf  ", tab[7 * i + j]);
    std::fprintf(f, "\n");
  }
  std::fprintf(f, "\n");
}

void Vektor_drucken(FILE *f, const double *v, int n, const char *title) {
  if (!f) return;
  std::fprintf(f, "%s\n", title);
  for (int i = 1; i <= n; ++i) std::fprintf(f, "% .4E  ", v[i]);
  std::fprintf(f, "\n");
}
