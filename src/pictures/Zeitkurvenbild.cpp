// Time-curve reader and picture of dynamic cases.
#include "pictures/Zeitkurvenbild.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "analysis/Dynamikstand.h"
#include "analysis/Rechenstand.h"
#include "design/XY_Diagramm.h"
#include "drawing/Bildfenster.h"
#include "drawing/Zeichenvorgaben.h"
#include "drawing/Zeitkurve.h"
#include "dynamics/Zeitverlauf.h"
#include "model/Dateien.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"

// Reads the time curves of dynamic cases from a binary stream and draws one of them with period
// and extreme marks. Zeitkurven_vorbereiten fills the map by running Zeitkurve_lesen for each load
// case and combination, so it must run before Zeitkurvenbild_zeichnen, which finds its curve there
// and touches no file. Samples count from 1 throughout; element 0 is stored and carried along but
// is no sample.
std::map<int, Zeitkurve> Zeitkurven;

void Zeitkurven_zuruecksetzen() { Zeitkurven.clear(); }

namespace {

bool lesen(FILE *f, void *p, std::size_t n) { return std::fread(p, 1, n, f) == n; }
// The bytes are taken as they stand, so the file must have the byte order of the machine.
bool Int32(FILE *f, std::int32_t &v) { return lesen(f, &v, 4); }

// Counts the load cases with a nonzero entry in LaFaDyn[1]; the reader compares this with the
// number of records in the file head.
int Dynamische_Faelle() {
  int n = 0;
  if (LaFaDyn && LaFaDyn[1])
    for (int i = 1; i <= nLaFa && i <= nFaelleAngelegt; ++i) n += LaFaDyn[1][i] != 0.0;
  return n;
}

}  // namespace

// Walks the records from the start, because their lengths differ and none can be reached directly.
// A return of 0 with Fehler empty means only that the case has no curve.
int Zeitkurve_lesen(FILE *f, int Fall, Zeitkurve &K, std::string &Fehler) {
  K = Zeitkurve();
  Fehler.clear();
  if (!f) return Fehler = "keine Zeitkurvendatei vorhanden", 0;
  // Pending output must reach the file before the same stream is read.
  std::fflush(f);
  std::rewind(f);
  char Kennung[sizeof Zeitkurve_Kennung];
  std::int32_t Version = 0, kFrGr = 0, kZ = 0, kFaelle = 0;
  if (!lesen(f, Kennung, sizeof Kennung) || std::memcmp(Kennung, Zeitkurve_Kennung, sizeof Kennung) != 0 ||
      !Int32(f, Version) || Version != Zeitverlauf_Version || !Int32(f, kFrGr) || !Int32(f, kZ) ||
      !Int32(f, kFaelle))
    return Fehler = "die Zeitkurvendatei hat kein bekanntes Format", 0;
  if (kFrGr != nFrGr || kZ != nZeitSchritte || kFaelle != Dynamische_Faelle())
    return Fehler = "die Zeitkurvendatei gehört zu einem anderen Modell", 0;
  const bool Kombination = Fall > nLaFa;
  // Number of the combination: with 4 load cases, Fall 6 is combination 2.
  const int k = Fall - nLaFa;
  if (Kombination && (k > nLaKo || !LaKoFaktor)) return 0;
  int gefunden = 0;
  std::vector<double> t, y;
  std::vector<std::int32_t> Marken;
  for (std::int32_t r = 0; r < kFaelle; ++r) {
    std::int32_t c = 0, m = 0;
    if (!Int32(f, c) || !Int32(f, m)) return Fehler = "die Zeitkurvendatei ist abgeschnitten", 0;
    if (m < 0) return Fehler = "die Zeitkurvendatei enthält eine negative Anzahl", 0;
    t.resize(m + 1), y.resize(m + 1), Marken.resize(m + 1);
    // These four values are not used, but must be read so that the next record head lines up.
    double Werte[4];
    if (!lesen(f, t.data(), 8 * (m + 1.0)) || !lesen(f, y.data(), 8 * (m + 1.0)) ||
        !lesen(f, Marken.data(), 4 * (m + 1.0)) || !lesen(f, Werte, sizeof Werte))
      return Fehler = "die Zeitkurvendatei ist abgeschnitten", 0;
    // Longer records are thinned by the writer; a surplus here is cut off the buffer.
    const int n = std::min<int>(m, Kurvenpunkte_max);
    if (!Kombination) {
      // Skipped only after the record has been read in full, which leaves the stream at the next
      // one.
      if (c != Fall) continue;
      K.n = n;
      K.t.assign(t.begin(), t.begin() + n + 1);
      K.y.assign(y.begin(), y.begin() + n + 1);
      K.Marken.assign(Marken.begin(), Marken.begin() + n + 1);
      return 1;
    }
    // The case number comes from the file and is checked before it serves as an index.
    if (c < 1 || c > nLaFa || c > nFaelleAngelegt) continue;
    const double Faktor = LaKoFaktor[c][k];
    if (Faktor == 0.0 || n < 1) continue;
    if (!gefunden) {
      K.n = n;
      K.t.assign(t.begin(), t.begin() + n + 1);
      K.y.assign(n + 1, 0.0);
      K.Marken.assign(n + 1, 0);
    }
    gefunden = 1;
    // The sum is cut to the shortest record and adds sample by sample, not by time. Factors 1.5
    // and 0.5 on values 2 and 4 give 5; records of 500 and 300 samples leave 300.
    K.n = std::min(K.n, n);
    for (int i = 1; i <= K.n; ++i) K.y[i] += Faktor * y[i];
  }
  if (gefunden) K.t.resize(K.n + 1), K.y.resize(K.n + 1), K.Marken.resize(K.n + 1);
  return gefunden;
}

void Zeitkurven_vorbereiten() {
  Zeitkurven.clear();
  if (!Dyn_Lasten || !fileKurve) return;
  std::string Fehler;
  for (int Fall = 1; Fall <= nLaFa + nLaKo; ++Fall) {
    Zeitkurve K;
    if (Zeitkurve_lesen(fileKurve, Fall, K, Fehler) && K.n >= 1) Zeitkurven[Fall] = std::move(K);
    // A wrong head fails at the first case, so the map stays empty. A record cut off further on
    // ends the reading, and curves found before it stay.
    if (!Fehler.empty()) return;  // a file of another model shows no curve at all
  }
}

std::string Zeitkurve_Beschriftung(int iDOF) {
  if (!isORVO || nFG_Knoten < 1 || iDOF < 1) return " ";
  // With 3 degrees of freedom per node, iDOF 8 gives node (8 + 2) / 3 = 3 and direction 8 - 6 = 2.
  const int Knoten = (iDOF + nFG_Knoten - 1) / nFG_Knoten, Richtung = iDOF - (Knoten - 1) * nFG_Knoten;
  char s[64];
  if (Richtung == 1)
    std::snprintf(s, sizeof s, "Verf.[mm] für Kn.%i Ri.H ", Knoten);
  else if (Richtung == 2)
    std::snprintf(s, sizeof s, "Verf.[mm] für Kn.%i Ri.V ", Knoten);
  else if (Richtung == 3)
    std::snprintf(s, sizeof s, "Verf.[mm/m] für Kn.%i Ri.M ", Knoten);
  else
    return " ";
  return s;
}

void Periodenmarken_setzen(Zeitkurve &K, double omega, std::vector<int> &Wertmarken) {
  Wertmarken.assign(K.n + 1, 0);
  if (!(omega > 0) || !std::isfinite(omega)) return;
  const double T0 = 2 * M_PI / omega;
  double t = T0;
  for (int i = 1; i <= K.n; ++i)
    if (K.t[i] >= 0.999 * t) {
      // With a period of 1, a sample at 0.9995 is moved to exactly 1 and the search goes on for 2.
      // A sample takes at most one mark.
      K.t[i] = t, K.Marken[i] = -1, Wertmarken[i] = 82;
      t += T0;
    }
}

int Zeitkurvenbild_zeichnen(Zeichenflaeche &dc, int Fenster, int Fall) {
  const auto it = Zeitkurven.find(Fall);
  if (it == Zeitkurven.end() || it->second.n < 1 || !Bildfenster_gueltig(Fenster + 1)) return 0;
  // A copy, because the marks below shift times and change entries; the kept curve must stay as
  // read for the next draw.
  Zeitkurve K = it->second;
  std::vector<int> Wertmarken;
  const double omega = LaFaDyn && LaFaDyn[0] ? LaFaDyn[0][0] : 0.0;
  Periodenmarken_setzen(K, omega, Wertmarken);
  // The extremes labelled with both values, as the curve buffer marks them; a period
  // mark on the same sample stays.
  const auto [mn, mx] = std::minmax_element(K.y.begin() + 1, K.y.end());
  for (auto e : {mn, mx}) {
    const auto i = e - K.y.begin();
    if (K.Marken[i] != -1) K.Marken[i] = 3, Wertmarken[i] = 61;
  }
  const XY_Kasten Kasten{VP_x[Fenster] - VP_x[1], VP_y[Fenster] - VP_y[1], VP_Breite[Fenster],
                         VP_Hoehe[Fenster]};
  double sx, sy;
  // Element 0 repeats sample 1, so it brings no foreign value into the diagram.
  K.t[0] = K.t[1], K.y[0] = K.y[1];
  XY_Diagramm_zeichnen(dc, Fenster + 1, Farbe_Gruen, K.n, K.t, K.y, "t[s]",
                       Zeitkurve_Beschriftung(iZeitKnoten), K.Marken, Wertmarken, 1, Kasten, sx, sy);
  return 1;
}
