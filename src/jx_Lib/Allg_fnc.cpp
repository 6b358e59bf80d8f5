// General routines of the in-house library: one-based arrays, flag words, number
// texts, extremes of vectors, sorting, rounding and small stream helpers.
#include "jx_Lib/Allg_fnc.h"

#include <sys/mman.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <set>

#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Protokolldatei.h"
#include "jx_Lib/Toolbox.h"

namespace {

// A counter rather than a flag, so that checking scopes can be nested: the inner one ending does
// not switch off the outer one.
int Pruefen_Tiefe = 0;  // living Anforderung_pruefen objects

// A refusal ends the process unless a caller checks the result (Anforderung_pruefen).
void Speicher_abgewiesen(const char *text) {
  // Inside a checking scope the refusal is only logged and control returns, so that the allocating
  // function can hand back nullptr.
  if (Pruefen_Tiefe > 0) {
    if (fileProt) std::fprintf(fileProt, "%s\n", text);
    return;
  }
  Meldung_einfach(text);
  std::exit(1);
}

// Reserves n + 1 elements so that index n is valid: n = 5 gives elements 0 to 5. The empty
// parentheses set them to zero. A size outside the limit always returns nullptr after a message,
// while a refusal by the system goes through Speicher_abgewiesen.
template <class T>
T *Block_anfordern(long long n, const char *text) {
  if (!Groesse_zulaessig(n)) {
    Meldung_zeigen(Meldung_Fehler, "Fehler", text);
    return nullptr;
  }
  T *p = new (std::nothrow) T[static_cast<size_t>(n + 1)]();
  if (!p) Speicher_abgewiesen(text);
  return p;
}

// Large blocks (the band of a large model) are mapped pages of their own, zero from the
// system and on huge pages where it offers them: far fewer page faults when the block is
// first written, and no second pass to zero it.
constexpr size_t Seitenblock = size_t(1) << 21;
// Start address and length of every mapped block. Nullblock enters them and Nullblock_freigeben
// uses them to tell mapped blocks from those of calloc. As a static inside the function, the map
// exists from its first use on.
std::map<void *, size_t> &Grosse_Bloecke() {
  static std::map<void *, size_t> b;
  return b;
}

// Blocks below 4 MiB (twice Seitenblock) come from calloc. Larger ones are rounded up to whole
// units of 2 MiB: 5000000 bytes become 3 units, 6291456 bytes.
void *Nullblock(size_t n) {
  if (n < 2 * Seitenblock) return std::calloc(n, 1);
  const size_t Bytes = (n + Seitenblock - 1) / Seitenblock * Seitenblock;
  void *p = mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap reports failure with MAP_FAILED, which is not null. It is translated so that callers need
  // only one test for both kinds of block.
  if (p == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
  // This is only advice to the system; if it is refused the block works the same with ordinary
  // pages, so the result is ignored.
  madvise(p, Bytes, MADV_HUGEPAGE);
#endif
  Grosse_Bloecke()[p] = Bytes;
  return p;
}

// Every block of Nullblock must be released here, since free cannot take mapped pages and munmap
// needs the stored length.
void Nullblock_freigeben(void *p) {
  if (!p) return;
  auto &b = Grosse_Bloecke();
  const auto i = b.find(p);
  if (i == b.end()) {
    std::free(p);
    return;
  }
  munmap(p, i->second);
  b.erase(i);
}

// One block for all rows (one request instead of one per row: large models are built in
// time proportional to their size); the row table has one hidden slot in front that holds
// the block, so that rows may be swapped.
template <class T>
T **Tabelle_anlegen(int rows, int cols, const char *text) {
  if (!Groesse_zulaessig(rows, cols)) {
    Meldung_zeigen(Meldung_Fehler, "Fehler", text);
    return nullptr;
  }
  // Both sizes are highest indexes, hence the extra row and column for index 0.
  const size_t r = static_cast<size_t>(rows) + 1, c = static_cast<size_t>(cols) + 1;
  T **z = new (std::nothrow) T *[r + 1]();
  // The block is only zeroed bytes and no constructor runs, so T must be a plain type for which
  // zero bytes mean 0, as with double and int.
  T *block = z ? static_cast<T *>(Nullblock(r * c * sizeof(T))) : nullptr;
  // Covers a failed row table as well as a failed block; delete[] accepts a null table.
  if (!block) {
    delete[] z;
    Speicher_abgewiesen(text);
    return nullptr;
  }
  z[0] = block;
  T **m = z + 1;
  // With rows = 2 and cols = 3 a row has 4 elements, so m[2] points to block + 8.
  for (size_t i = 0; i < r; ++i) m[i] = block + i * c;
  return m;
}

template <class T>
void Tabelle_freigeben(T **m, int) {
  // The block address is taken from the hidden slot and not from m[0], which may point to another
  // row after a swap. The table itself begins one slot before m.
  if (!m) return;
  Nullblock_freigeben(m[-1]);
  delete[](m - 1);
}

}  // namespace

// The scope lasts as long as the object lives, so the count is also restored when a function
// returns early.
Anforderung_pruefen::Anforderung_pruefen() { ++Pruefen_Tiefe; }
Anforderung_pruefen::~Anforderung_pruefen() { --Pruefen_Tiefe; }

// The smallest permitted n is -1, which stands for no elements at all.
int Groesse_zulaessig(long long n) { return n >= -1 && n + 1 <= Groesse_Grenze; }

int Groesse_zulaessig(long long rows, long long cols) {
  if (rows < -1 || cols < -1) return 0;
  // The row count is limited on its own because with cols = -1 the product is 0, however many rows
  // are asked for.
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
    Meldung_zeigen(Meldung_Fehler, "Fehler", "Speicheranforderung für Vektor nicht möglich");
    return nullptr;
  }
  int *p = new (std::nothrow) int[static_cast<size_t>(n) + 1]();
  if (!p) Speicher_abgewiesen("Speicheranforderung für Vektor nicht möglich");
  return p;
}

double ***Feld3D_anlegen(int a, int b, int c) {
  const char *text = "Speicheranforderung für matrix abgewiesen";
  // The second test treats the layers and rows as one long list of (a + 1) * (b + 1) rows. It runs
  // only if the first test has already limited that product.
  if (!Groesse_zulaessig(a, b) || !Groesse_zulaessig(static_cast<long long>(a + 1) * (b + 1) - 1, c)) {
    Meldung_zeigen(Meldung_Fehler, "Fehler", text);
    return nullptr;
  }
  double ***f = new (std::nothrow) double **[static_cast<size_t>(a) + 1]();
  if (!f) {
    Speicher_abgewiesen(text);
    return nullptr;
  }
  for (int i = 0; i <= a; ++i) {
    f[i] = Tabelle_anlegen<double>(b, c, text);
    if (!f[i]) {
      // Layers 0 to i - 1 exist at this point and are released with the outer table. For i = 0 the
      // upper index is -1, so only the outer table goes.
      Feld3D_freigeben(f, i - 1, b);
      return nullptr;
    }
  }
  return f;
}

// The row count is not used, as the table knows its block; this holds for the int version too.
void Matrix_freigeben(double **m, int rows) { Tabelle_freigeben(m, rows); }
void IntMatrix_freigeben(int **m, int rows) { Tabelle_freigeben(m, rows); }
void Vektor_freigeben(double *v) { delete[] v; }
void IntVektor_freigeben(int *v) { delete[] v; }

// a must be the value used at creation, because each layer is a table of its own and is released
// in this loop. b has no influence.
void Feld3D_freigeben(double ***f, int a, int b) {
  if (!f) return;
  for (int i = 0; i <= a; ++i) Tabelle_freigeben(f[i], b);
  delete[] f;
}

// The limits are highest indexes and belong to the range, so row 0 and column 0 are cleared too.
// The same holds for the other clearing routines below.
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
  // The sign of n plays no part in choosing the bit: 3 and -3 both give (3 + 31) % 32 = 2, the
  // mask 4.
  int k = n < 0 ? -n : n;
  return 1u << ((k + 31) % 32);  // bit 1 is the lowest, 0 and 32 the sign bit
}
}  // namespace

int Bit_testen(int n, int word) { return (static_cast<unsigned>(word) & Bitmaske(n)) ? 1 : 0; }

// The sign of n says what to do: positive sets the bit, negative clears it. From the word 5, n =
// -3 clears the mask 4 and leaves 1. n = 0 clears the sign bit.
int Bit_setzen(int n, int *word) {
  unsigned w = static_cast<unsigned>(*word);
  w = n > 0 ? (w | Bitmaske(n)) : (w & ~Bitmaske(n));
  *word = static_cast<int>(w);
  return *word;
}

// An empty mask counts as fulfilled and gives 1.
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
    // The table is flat with 7 values per row and slot 0 unused, so row 2, column 3 is tab[17]. A
    // column above 6 would run into the next row, hence the second limit.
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

// ---- Number texts and output ----

namespace {

std::string formatiert(const char *format, double x) {
  char puffer[64];
  // snprintf returns the length the full text needs even when the buffer was too short. That
  // length decides whether a second pass with a larger string is required.
  int n = std::snprintf(puffer, sizeof puffer, format, x);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof puffer) return std::string(puffer, static_cast<size_t>(n));
  std::string lang(static_cast<size_t>(n) + 1, '\0');  // huge values in "%12.1lf"
  std::snprintf(lang.data(), lang.size(), format, x);
  // Removes the place that was reserved for the terminating zero.
  lang.resize(static_cast<size_t>(n));
  return lang;
}

void links_ohne_Blanks(std::string &s) {
  size_t i = s.find_first_not_of(' ');
  // A text made up of blanks only becomes empty.
  s.erase(0, i == std::string::npos ? s.size() : i);
}

}  // namespace

// Codes 1 to 3 fix the number of decimals; any other code lets the magnitude decide: 12.34 gives
// "12.3", 0.5 gives "0.50" and 0.05 gives "0.050". The width of 12 is lost again because leading
// blanks are removed.
void Zahl_formatieren(int code, double x, std::string &out) {
  const char *format;
  if (code == 1)
    format = "%12.1lf";
  else if (code == 2)
    format = "%12.2lf";
  else if (code == 3)
    format = "%12.3lf";
  else {
    const double a = std::fabs(x);
    format = a >= 10 ? "%12.1lf" : a >= 0.1 ? "%12.2lf" : "%12.3lf";
  }
  out = formatiert(format, x);
  links_ohne_Blanks(out);
}

int Zahl_formatieren_Code(int code, std::string &out, double x) {
  const char *format;
  // The two digits of a code are width and decimals, 72 meaning 7 places with 2 decimals. Its sign
  // is ignored, and the negation is done in long long because the smallest int has no positive
  // counterpart.
  switch (code < 0 ? -static_cast<long long>(code) : code) {
    case 61:
      format = "%6.1lf";
      break;
    case 62:
      format = "%6.2lf";
      break;
    case 63:
      format = "%6.3lf";
      break;
    case 72:
      format = "%7.2lf";
      break;
    case 73:
      format = "%7.3lf";
      break;
    default: {
      const double a = std::fabs(x);
      // Without a known code 99.5 gets two decimals, 250 gets one, and values from 1000 on use %G.
      // Leading blanks stay, unlike in Zahl_formatieren.
      format = a < 100 ? "%6.2lf" : a < 1000 ? "%6.1lf" : "%G";
    }
  }
  out = formatiert(format, x);
  return 1;
}

void Trennlinie_drucken(FILE *f, int n, char c) {
  if (!f) return;
  for (int i = 0; i < n; ++i) std::fputc(c, f);
  std::fputc('\n', f);
}

// Returns the count really used, which differs from the request when n is negative or above
// Wiederholen_max.
int Zeichenkette_wiederholen(std::string &s, int n, char c) {
  if (n < 0) n = 0;
  if (n > Wiederholen_max) n = Wiederholen_max;
  s.assign(static_cast<size_t>(n), c);
  return n;
}

void Text_kopieren(const std::string &Text, std::string &Puffer) { Puffer = Text; }

namespace {
std::string Text_aus_Liste(const char *format, va_list args) {
  va_list kopie;
  // Measuring the length uses up an argument list, so it works on a copy and leaves args for the
  // actual formatting. args is spent afterwards, and the caller may only end it.
  va_copy(kopie, args);
  const int n = std::vsnprintf(nullptr, 0, format, kopie);
  va_end(kopie);
  std::string text;
  if (n > 0) {
    text.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(n));
  }
  return text;
}
}  // namespace

std::string Text_formatiert(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Text_aus_Liste(format, args);
  va_end(args);
  return text;
}

void Meldung_formatiert(const char *format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = Text_aus_Liste(format, args);
  va_end(args);
  Meldung_einfach(text);
}

namespace {
int Schreibfehler = 0;
}

namespace {

// The default target of Datei_schreiben_mit, with the signature that any replacement must have.
long System_schreiben(int fd, const void *Daten, unsigned long n) { return ::write(fd, Daten, n); }

// State behind one stream: its descriptor and the error number of its first failed write. A FILE
// keeps only a flag, so the cause would otherwise be lost by the time the stream is closed.
struct Fehlerspeicher {
  int fd = -1;
  int Fehler = 0;
};

// Finds the state that belongs to a stream. Entries are made in Datei_mit_Fehlerspeicher and
// removed when the stream is closed.
std::map<FILE *, Fehlerspeicher *> &Fehlerspeicher_von() {
  static std::map<FILE *, Fehlerspeicher *> m;
  return m;
}

ssize_t Speicher_lesen(void *c, char *Puffer, size_t n) {
  return ::read(static_cast<Fehlerspeicher *>(c)->fd, Puffer, n);
}

// Called by the stream when its buffer is written out. It goes on after partial writes and repeats
// interrupted ones until everything is out or a real error occurs. If 60 of 100 bytes get out
// before the disk is full, it returns 60 and the cause stays in Fehler.
ssize_t Speicher_schreiben(void *c, const char *Daten, size_t n) {
  auto *s = static_cast<Fehlerspeicher *>(c);
  size_t fertig = 0;
  while (fertig < n) {
    const long r = Datei_schreiben_mit(s->fd, Daten + fertig, n - fertig);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      // Only the first error is kept, since later ones are often mere consequences. A write that
      // accepts nothing sets no errno and is counted as a full disk.
      if (s->Fehler == 0) s->Fehler = r < 0 ? errno : ENOSPC;
      // What got out counts; a stream with nothing written reports its error.
      if (fertig > 0) return static_cast<ssize_t>(fertig);
      errno = s->Fehler;
      return -1;
    }
    fertig += static_cast<size_t>(r);
  }
  return static_cast<ssize_t>(fertig);
}

// The stream expects the new absolute position back in *Stelle, whatever the starting point of the
// seek was.
int Speicher_suchen(void *c, off64_t *Stelle, int woher) {
  const off64_t r = ::lseek64(static_cast<Fehlerspeicher *>(c)->fd, *Stelle, woher);
  if (r < 0) return -1;
  *Stelle = r;
  return 0;
}

// Runs inside fclose. The callback receives only the state and not the stream, so the map is
// searched by value. Afterwards the state is deleted, so Erster_Schreibfehler has to be asked
// before closing.
int Speicher_schliessen(void *c) {
  auto *s = static_cast<Fehlerspeicher *>(c);
  for (auto it = Fehlerspeicher_von().begin(); it != Fehlerspeicher_von().end(); ++it)
    if (it->second == s) {
      Fehlerspeicher_von().erase(it);
      break;
    }
  const int r = ::close(s->fd);
  delete s;
  return r;
}

}  // namespace

// All writes of the streams made below go through this pointer, so exchanging it affects streams
// that are already open as well.
Schreibfunktion Datei_schreiben_mit = System_schreiben;

// Takes over fd in every case: fclose closes it later, or it is closed here if no stream can be
// made. The stream enters the map only once it exists.
FILE *Datei_mit_Fehlerspeicher(int fd, const char *Modus) {
  auto *s = new Fehlerspeicher{fd, 0};
  FILE *f = ::fopencookie(
      s, Modus,
      cookie_io_functions_t{Speicher_lesen, Speicher_schreiben, Speicher_suchen, Speicher_schliessen});
  if (!f) {
    ::close(fd);
    delete s;
    return nullptr;
  }
  Fehlerspeicher_von()[f] = s;
  return f;
}

// 0 means either no failed write so far or a stream that was not made by Datei_mit_Fehlerspeicher.
int Erster_Schreibfehler(FILE *f) {
  const auto it = Fehlerspeicher_von().find(f);
  return it == Fehlerspeicher_von().end() ? 0 : it->second->Fehler;
}

int Dateinummer(FILE *f) {
  if (!f) return -1;
  const auto it = Fehlerspeicher_von().find(f);
  // fileno knows no descriptor for a stream built on callbacks, so the stored one is used for
  // those.
  return it == Fehlerspeicher_von().end() ? ::fileno(f) : it->second->fd;
}

std::string Dateiname_von(FILE *f) {
  if (!f) return "?";
  char Ziel[4096];
  const std::string fd = "/proc/self/fd/" + std::to_string(Dateinummer(f));
  // readlink adds no terminating zero, so the text is formed with the returned length.
  const ssize_t n = ::readlink(fd.c_str(), Ziel, sizeof Ziel - 1);
  return n > 0 ? std::string(Ziel, static_cast<std::size_t>(n)) : std::string("?");
}

int Schreibfehler_Anzahl() { return Schreibfehler; }

// A full disk says so: a buffered stream often keeps only its error flag, and the
// system's "Input/output error" would leave the user guessing.
std::string Schreibfehler_Grund(const std::string &Datei, int Fehlernummer) {
  bool voll = Fehlernummer == ENOSPC || Fehlernummer == EDQUOT;
  // An EIO may hide a full disk, so the free space of the file's folder is asked for. "a/b.txt"
  // leads to "a", "/b.txt" to "/" and a bare name to ".".
  if (!voll && Fehlernummer == EIO) {
    struct statvfs s {};
    const std::string::size_type k = Datei.rfind('/');
    const std::string Ordner = k == std::string::npos ? "." : k == 0 ? "/" : Datei.substr(0, k);
    voll = ::statvfs(Ordner.c_str(), &s) == 0 && s.f_bavail == 0;
  }
  if (voll) return "der Datenträger ist voll";
  // The common causes in the user's language; the system's text for the rest.
  switch (Fehlernummer) {
    case EFBIG:
      return "die Datei wird größer, als der Prozess schreiben darf (Grenze der Dateigröße, ulimit -f)";
    case EISDIR:
      return "der Name ist ein Ordner";
    case EROFS:
      return "der Datenträger ist schreibgeschützt";
    default:
      return std::strerror(Fehlernummer);
  }
}

namespace {
// Names already reported to the user. Clearing the set lets the same file be reported again; the
// error counter is not affected by that.
std::set<std::string> Schreibfehler_gemeldet;
}

void Schreibfehler_Meldungen_zuruecksetzen() { Schreibfehler_gemeldet.clear(); }

void Schreibfehler_melden(const std::string &Datei, int Fehlernummer) {
  // Counted before the test for repeats, so Schreibfehler_Anzahl also includes failures that show
  // no message.
  ++Schreibfehler;
  // A work file written anew in every pass would say the same each time.
  if (!Schreibfehler_gemeldet.insert(Datei).second) return;
  Meldung_zeigen(Meldung_Fehler, "Fehler",
                 "Die Datei '" + Arbeitsdatei_Anzeigename(Datei) +
                     "' wurde nicht vollständig geschrieben: " + Schreibfehler_Grund(Datei, Fehlernummer));
}

// A stream's writes are buffered: the error flag and the closing tell whether they
// all reached the file, so both are checked and a failure names the file.
int Datei_schliessen(FILE **f) {
  if (!f || !*f) return -1;
  // The name comes from the open descriptor and can no longer be found after fclose.
  const std::string Name = Dateiname_von(*f);
  // Clears an error number left by earlier calls, which would otherwise be blamed on this file.
  errno = 0;
  const bool Fehler = std::fflush(*f) != 0 || std::ferror(*f) != 0;
  // The error stored at the first failed write is preferred, because errno may be 0 here when the
  // write failed long before closing.
  int err = Erster_Schreibfehler(*f) ? Erster_Schreibfehler(*f) : errno;
  const int r = std::fclose(*f);
  if (r != 0 && err == 0) err = errno;
  *f = nullptr;  // after fclose the stream is gone even when it reported an error
  if (Fehler || r != 0) {
    // If no cause is known EIO stands in, which also makes Schreibfehler_Grund look for a full
    // disk.
    Schreibfehler_melden(Name, err ? err : EIO);
    return -1;
  }
  return r;
}

// Copies from the stream's present position and does not rewind it or close it.
void Datei_kopieren_stdout(FILE *f) {
  if (!f) return;
  int c;
  while ((c = std::fgetc(f)) != EOF) std::putchar(c);
}

// Only the lower 16 bits count: a status of 0x10000 gives 0.
int Abbruch_bei_Fehler(int status) { return (status & 0xFFFF) != 0 ? 1 : 0; }

// ---- Numbers ----

double Maximum2(double a, double b) { return a > b ? a : b; }
double Minimum2(double a, double b) { return a < b ? a : b; }
double Betragsmaximum(double a, double b) { return Maximum2(std::fabs(a), std::fabs(b)); }
// Keeps the sign, unlike Betragsmaximum: -5 and 3 give -5. With equal magnitudes a is returned.
double Betragsgroesster(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// Both limits are tested for every value, because the first one may have to replace both start
// values.
void MinMax_fortschreiben(double x, double *min, double *max) {
  if (x <= *min) *min = x;
  if (x >= *max) *max = x;
}

// start acts as a lower bound and is returned unchanged when n is below 1. Passing the result on
// as the next start gives the maximum over several vectors.
double Maximum_Vektor(double start, const double *v, int n) {
  for (int i = 1; i <= n; ++i)
    if (v[i] > start) start = v[i];
  return start;
}

double Betragsmaximum_Vektor(double start, const double *v, int n) {
  for (int i = 1; i <= n; ++i)
    if (std::fabs(v[i]) > start) start = std::fabs(v[i]);
  return start;
}

double Betragsmaximum_Matrix(double start, double **m, int rows, int cols) {
  for (int i = 1; i <= rows; ++i) {
    // A cols below 1 selects a single column by its negative number: -3 examines only column 3 of
    // each row, and 0 only column 0.
    if (cols < 1) {
      if (std::fabs(m[i][-cols]) > start) start = std::fabs(m[i][-cols]);
      continue;
    }
    for (int j = 1; j <= cols; ++j)
      if (std::fabs(m[i][j]) > start) start = std::fabs(m[i][j]);
  }
  return start;
}

void MinMax_Vektor(const double *v, int first, int last, int step, double *max, double *min) {
  MinMax_Vektor_Maske(v, nullptr, first, last, step, max, min);
}

// Elements whose mask entry is 0 are left out; without a mask all count. If nothing is examined,
// max stays at -1e99 and min at 1e99, so max < min tells the caller that there was no value.
void MinMax_Vektor_Maske(const double *v, const int *mask, int first, int last, int step, double *max,
                         double *min) {
  *max = -1e99;
  *min = 1e99;
  if (step < 1) step = 1;  // a step of 0 or below would never reach last
  // The counter is wider than int so that adding the step near the largest int cannot overflow.
  for (long long i = first; i <= last; i += step) {
    if (mask && mask[i] == 0) continue;
    if (v[i] > *max) *max = v[i];
    if (v[i] < *min) *min = v[i];
  }
}

// An empty range leaves -1e20 and 1e20 here, not the 1e99 limits of MinMax_Vektor.
void MaxMin_Bereich(const double *v, int first, int last, double *max, double *min) {
  *max = -1e20;
  *min = 1e20;
  for (int i = first; i <= last; ++i) {
    if (v[i] > *max) *max = v[i];
    if (v[i] < *min) *min = v[i];
  }
}

void MaxMin_Bereich2(const double *v, int first, int last, double *max, double *min) {
  MaxMin_Bereich(v, first, last, max, min);
}

int Vorzeichen(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }
int Vorzeichen_int(int x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

void Int_tauschen(int *a, int *b) {
  const int t = *a;
  *a = *b;
  *b = t;
}

void Double_tauschen(double *a, double *b) {
  const double t = *a;
  *a = *b;
  *b = t;
}

// Sorts v[lo..hi] in ascending order, both ends included. {3, 1, 2} has the pivot 1: 3 and 1 are
// exchanged, then i = 1 and j = 0, and only the part {3, 2} is sorted further.
void Quicksort_int(int *v, int lo, int hi) {
  if (lo >= hi) return;
  // The middle element keeps already sorted input from splitting badly, and this form of the index
  // cannot overflow.
  const int pivot = v[lo + (hi - lo) / 2];
  int i = lo, j = hi;
  while (i <= j) {
    while (v[i] < pivot && i < hi) ++i;
    while (pivot < v[j] && j > lo) --j;
    if (i <= j) {
      // Elements equal to the pivot are exchanged too, because both indexes must move on or the
      // loop would not end.
      Int_tauschen(&v[i], &v[j]);
      ++i;
      --j;
    }
  }
  if (lo < j) Quicksort_int(v, lo, j);
  if (i < hi) Quicksort_int(v, i, hi);
}

int Im_Bereich(int x, int lo, int hi) { return lo <= x && x <= hi ? 1 : 0; }

// The y axis points upwards: top must be the larger value, otherwise no point is inside. Points on
// the edge count as inside.
int Punkt_in_Rechteck(int x, int y, int left, int top, int right, int bottom) {
  return left <= x && x <= right && bottom <= y && y <= top ? 1 : 0;
}

// If several switches are set the last one wins, and if none is set *out keeps its value. Only the
// lower 16 bits of a switch count.
void Wert_nach_Schalter(int s1, int s2, int s3, double w1, double w2, double w3, double *out) {
  if (s1 & 0xFFFF) *out = w1;
  if (s2 & 0xFFFF) *out = w2;
  if (s3 & 0xFFFF) *out = w3;
}

double Zahl_runden(int d, double x, int mode) {
  // The sign of d is ignored, so 2 and -2 both mean two decimals.
  const double f = std::pow(10.0, d < 0 ? -d : d);
  const double y = f * x;
  double s = y > 0 ? 1.0 : y < 0 ? -1.0 : 0.0;
  // Mode 0 rounds to the nearest value: with d = 2, 1.234 becomes 123.4 + 0.5, is cut to 123 and
  // gives 1.23. The addend carries the sign of the number, so negative values are treated as
  // mirror images.
  if (mode == 0)
    s *= 0.5;
  else if (mode == 1 || mode == -1)
    s *= 0.9999;
  // Cut on doubles: large values must not pass through a 32-bit integer.
  return std::trunc(y + s) / f;
}

double Zahl_aufrunden(int, double x) { return std::trunc(x + 0.9); }

double Linear_interpolieren(double x1, double x2, double y1, double y2, double x) {
  // Points that practically coincide in x would divide by zero, so the first value is returned. An
  // x outside the two points is extrapolated: from (0, 2) and (10, 6), x = 5 gives 4 and x = 15
  // gives 8.
  if (std::fabs(x2 - x1) < 1e-20) return y1;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}
