// Time-step reader of the dynamic load cases.
#include "dynamics/Zeitschritt.h"

#include <sys/types.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "analysis/Rechenstand.h"
#include "dynamics/Zeitverlauf.h"
#include "model/Dateien.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"

// Drops to 0 through Fehler and rises to 1 only at the end of Zeitschritt_lesen. While a read is
// running it still holds the result of the previous one.
int Zeitschritt_gelesen = 0;
std::string Zeitschritt_Fehler;

namespace {

// Reads little-endian values and never more bytes than the file holds.
class Leser {
 public:
  // Groesse must be the number of bytes from the stream's present position to its end. The caller
  // therefore rewinds the file before it builds the reader.
  Leser(FILE *f, long long Groesse) : f_(f), rest_(Groesse) {}
  long long Rest() const { return rest_; }
  bool Bytes(unsigned char *p, long long n) {
    // The remaining count is tested before fread, so a request past the end fails without touching
    // the stream. rest_ shrinks only after a complete read.
    if (n > rest_ || std::fread(p, 1, static_cast<size_t>(n), f_) != static_cast<size_t>(n)) return false;
    rest_ -= n;
    return true;
  }
  bool Int32(std::int32_t &v) {
    unsigned char b[4];
    if (!Bytes(b, 4)) return false;
    // Each byte becomes unsigned before it is shifted, because a top byte of 128 or more shifted
    // by 24 would not fit a signed int.
    v = static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                  std::uint32_t(b[3]) << 24);
    return true;
  }
  bool Double(double &v) {
    unsigned char b[8];
    if (!Bytes(b, 8)) return false;
    std::uint64_t u = 0;
    // The last byte goes in first and is pushed up by the following ones, so b[0] ends in the
    // lowest place whatever the byte order of the machine.
    for (int i = 7; i >= 0; --i) u = u << 8 | b[i];
    std::memcpy(&v, &u, sizeof v);
    return true;
  }
  bool Ueberspringen(long long n) {
    // A seek past the end of a file succeeds, so only the comparison with rest_ can notice a
    // truncated file here.
    if (n > rest_ || fseeko(f_, static_cast<off_t>(n), SEEK_CUR) != 0) return false;
    rest_ -= n;
    return true;
  }

 private:
  FILE *f_;
  long long rest_;
};

// The two overloads keep argument and conversion together: a double first argument goes with %g,
// an int with %i. A format with a single conversion ignores b. Texts are cut at 159 characters.
std::string Text(const char *Format, double a, int b = 0) {
  char p[160];
  std::snprintf(p, sizeof p, Format, a, b);
  return p;
}
std::string Text(const char *Format, int a, int b = 0) {
  char p[160];
  std::snprintf(p, sizeof p, Format, a, b);
  return p;
}

// Returns 0 so that a caller can leave with "return Fehler(...)" and have text, flag and result
// agree.
int Fehler(const std::string &Grund) {
  Zeitschritt_Fehler = Grund;
  Zeitschritt_gelesen = 0;
  return 0;
}

// Holds the chosen record of one case until all cases have been read, so that a failure in a later
// case leaves the vectors of the earlier ones alone.
struct Fallstand {
  int Fall = 0;
  double Faktor = 0.0;
  std::vector<double> Werte;  // [1..nZeitSchritte], entry 0 unused
};

}  // namespace

// Works in three stages: check the model's arrays, read and check the file into Stand, then copy
// Stand into the vectors. The first two stages leave Vektoren, LaFaDyn and *Zeitpunkt untouched,
// so any of their checks may return early.
int Zeitschritt_lesen(double *Zeitpunkt, double **Vektoren) {
  Zeitschritt_Fehler.clear();
  FILE *f = fileDyna;
  if (!f) return Fehler("keine Zeitverlaufsdatei vorhanden");
  if (!Zeitpunkt) return Fehler("kein Zeitpunkt angegeben");

  // The cases are collected in ascending order, which is the order of the blocks in the file. The
  // search below relies on this when it compares case numbers.
  std::vector<int> Faelle;
  if (LaFaDyn && LaFaDyn[1])
    for (int i = 1; i <= nLaFa && i <= nFaelleAngelegt; ++i)
      if (LaFaDyn[1][i] != 0.0) Faelle.push_back(i);
  const int nZ = nZeitSchritte;
  if (nZ < 0 || nZ > nFrGr || (nZ > 0 && (!FrGrListe || nZ > 6 * nKnotAngelegt)))
    return Fehler("Freiheitsgrade der Zeitverläufe passen nicht zum Modell");
  for (int i : Faelle)
    if (!Vektoren || !Vektoren[i]) return Fehler(Text("keine Verschiebungen für LaFa %i angelegt", i));

  // Output still buffered in this stream has to reach the file first, otherwise the size taken at
  // its end could be too small.
  std::fflush(f);
  if (fseeko(f, 0, SEEK_END) != 0) return Fehler("Zeitverlaufsdatei nicht lesbar");
  const off_t Groesse = ftello(f);
  if (Groesse < 0 || fseeko(f, 0, SEEK_SET) != 0) return Fehler("Zeitverlaufsdatei nicht lesbar");
  Leser L(f, Groesse);

  unsigned char Kennung[sizeof Zeitverlauf_Kennung];
  std::int32_t Version = 0, kFrGr = 0, kZ = 0, kFaelle = 0;
  if (!L.Bytes(Kennung, sizeof Kennung) || std::memcmp(Kennung, Zeitverlauf_Kennung, sizeof Kennung) != 0 ||
      !L.Int32(Version))
    return Fehler("die Zeitverlaufsdatei hat kein bekanntes Format");
  if (Version != Zeitverlauf_Version)
    return Fehler(Text("Zeitverlaufsdatei der Version %i wird nicht gelesen", Version));
  if (!L.Int32(kFrGr) || !L.Int32(kZ) || !L.Int32(kFaelle))
    return Fehler("die Zeitverlaufsdatei ist abgeschnitten");
  // All three counts must match, because nZ fixes the record length and the number of cases fixes
  // how many blocks are read.
  if (kFrGr != nFrGr || kZ != nZ || kFaelle != static_cast<std::int32_t>(Faelle.size()))
    return Fehler("die Zeitverlaufsdatei gehört zu einem anderen Modell");

  // One record: time, load-function value and nZ + 1 displacements.
  const long long Satz = 8LL * (nZ + 3);
  double t_gesucht = *Zeitpunkt;
  const double halb = dtErgebnis / 2;
  std::vector<Fallstand> Stand;
  std::vector<double> Satzwerte(nZ + 1);
  for (int i : Faelle) {
    std::int32_t Fall = 0, m = 0;
    if (!L.Int32(Fall) || !L.Int32(m))
      return Fehler(Text("die Zeitverlaufsdatei ist abgeschnitten (LaFa %i)", i));
    if (Fall != i)
      return Fehler(Text("die Zeitverlaufsdatei passt nicht: LaFa %i erwartet, %i gefunden", i, Fall));
    // Dividing the remaining bytes by the record length bounds m before any record is read. It
    // also guarantees that the skip further down stays inside the file.
    if (m < 0 || m > L.Rest() / Satz)
      return Fehler(Text("die Zeitverlaufsdatei ist abgeschnitten (LaFa %i)", i));
    Fallstand s;
    s.Fall = i;
    bool gefunden = false;
    // With dtErgebnis = 0.1 and a wanted time of 0.52, the step 0.4 is 0.12 away and is passed
    // over. The step 0.5 is 0.02 away, within 0.05, and is taken.
    for (std::int32_t k = 0; k < m && !gefunden; ++k) {
      double t = 0, Faktor = 0;
      bool gut = L.Double(t) && L.Double(Faktor);
      for (int j = 0; gut && j <= nZ; ++j) gut = L.Double(Satzwerte[j]);
      if (!gut) return Fehler(Text("die Zeitverlaufsdatei ist abgeschnitten (LaFa %i)", i));
      bool endlich = std::isfinite(t) && std::isfinite(Faktor);
      // Starts at 1 because entry 0 carries no displacement, so its content does not matter.
      for (int j = 1; endlich && j <= nZ; ++j) endlich = std::isfinite(Satzwerte[j]);
      if (!endlich) return Fehler(Text("die Zeitverlaufsdatei ist beschädigt (LaFa %i)", i));
      if (t >= t_gesucht || std::fabs(t_gesucht - t) <= halb) {
        gefunden = true;
        s.Faktor = Faktor;
        s.Werte = Satzwerte;
        t_gesucht = t;
        // Moves to the head of the next case. With m = 10 and the hit at k = 3, six records are
        // skipped.
        if (!L.Ueberspringen((m - k - 1) * Satz))
          return Fehler(Text("die Zeitverlaufsdatei ist abgeschnitten (LaFa %i)", i));
      }
    }
    if (!gefunden)
      return Fehler(Text("Zeit %g s liegt hinter dem letzten Zeitschritt von LaFa %i", t_gesucht, i));
    Stand.push_back(std::move(s));
  }

  // Everything read: only now the vectors change.
  for (const Fallstand &s : Stand) {
    double *v = Vektoren[s.Fall];
    // Degrees of freedom that FrGrListe does not name must not keep values from an earlier step,
    // so the whole vector is cleared before the stored values are spread over it.
    for (int d = 0; d <= nFrGr; ++d) v[d] = 0.0;
    for (int j = 1; j <= nZ; ++j) {
      const int d = FrGrListe[j];
      // A value without a degree of freedom belongs nowhere.
      if (d < 1 || d > nFrGr) continue;
      const double w = s.Werte[j];
      v[d] = std::fabs(w) <= 1e-6 ? 0.0 : w;
    }
    // LaFaDyn needs no test here: Stand has entries only if the case list was filled from LaFaDyn
    // above.
    LaFaDyn[4][s.Fall] = s.Faktor;
  }
  *Zeitpunkt = t_gesucht;
  Zeitschritt_gelesen = 1;
  return 1;
}
