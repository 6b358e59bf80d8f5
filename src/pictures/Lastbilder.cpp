// Load pictures: the case loop over load cases, combinations and the collective, and the
// node-load sums.
#include "pictures/Lastbilder.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "analysis/Auswertestand.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "analysis/Verzweigungslast.h"
#include "drawing/Bildfenster.h"
#include "drawing/Lastbildzustand.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"
#include "pictures/Lastpfeile3D.h"

namespace {

int Knotenzahl() { return bKnotenAngelegt && xKnot ? std::min(nKnot, nKnotAngelegt) : 0; }
int Stabzahl() { return bStaebeAngelegt && StabKnotLi ? std::min(nStab, nStabAngelegt) : 0; }

bool Kollektiv() {
  return job_Berechnung == Job_ThII || job_Berechnung == Job_Knicken ||
         (mit_Stabausfall && Ergebnisse_vorhanden);
}

// Number of a text as far as it reads; an empty or foreign text gives 0. Plain
// reading: a picture evaluates nothing that could change the interpreter's state.
double Zahl(const std::string &t) { return t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr); }

// Time factor of a case under dynamic loads, else 1.
double Zeitfaktor(int Fall) {
  if (!Dyn_Lasten) return 1;
  return LaFaDyn && Fall_gueltig(Fall) ? LaFaDyn[4][Fall] : 0.0;
}

bool Elemente_da() { return nLast >= 1 && LastFall && LastTyp && LastOrt && LastWert1; }

// Adds the node loads of load case j at the node, times f, into W[1..n].
void Knotenlasten_addieren(int j, int Knoten, double f, int n, double *W) {
  for (int i = 1; i <= nLast; ++i)
    if (LastFall[i] == j && LastOrt[i] == Knoten && LastTyp[i] >= 1 && LastTyp[i] <= n)
      W[LastTyp[i]] += LastWert1[i] * f;
}

void Knotenlasten_Summe(int Fall, int Knoten, int n, double *W) {
  for (int i = 1; i <= n; ++i) W[i] = 0;
  if (!Elemente_da()) return;
  const double t = Zeitfaktor(Fall);
  if (Fall <= nLaFa) return Knotenlasten_addieren(Fall, Knoten, t, n, W);
  const int k = Fall - nLaFa;
  if (!LaKoFaktor || !Fall_gueltig(Fall) || k > nLaKoAngelegt) return;
  for (int j = 1; j <= nLaFa && Fall_gueltig(j); ++j)
    if (const double f = LaKoFaktor[j][k]; f != 0) Knotenlasten_addieren(j, Knoten, f * t, n, W);
}

}  // namespace

std::vector<Lastbild_Anteil> Lastbild_Anteile(int k) {
  std::vector<Lastbild_Anteil> r;
  if (Kollektiv()) {
    std::istringstream s(Opt2Text);
    for (std::string Wort; s >> Wort;) {
      const auto p = Wort.find(':');
      const int Fall = static_cast<int>(Zahl(Wort.substr(0, p)));
      if (Fall < 1 || Fall > nLaFaEingabe) continue;
      double f = p == std::string::npos ? 1.0 : Zahl(Wort.substr(p + 1));
      if (f == 0) continue;
      if (job_Berechnung == Job_Knicken && Knick_Verfahren == 3)
        f *= Laststufen && k >= 0 && k <= Laststufen_angelegt ? Laststufen[k] : 0.0;
      r.push_back({Fall, f});
    }
    return r;
  }
  if (k >= 1 && k <= nLaFa) {
    r.push_back({k, Dyn_Lasten ? Zeitfaktor(k) : 1.0});
  } else if (k > nLaFa && k <= nLaFa + nLaKo && LaKoFaktor && Fall_gueltig(k) && k - nLaFa <= nLaKoAngelegt) {
    for (int j = 1; j <= nLaFa; ++j)
      if (const double f = LaKoFaktor[j][k - nLaFa]; f != 0) r.push_back({j, f});
  }
  return r;
}

int Lastbild_zeichnen(Zeichenflaeche &dc, int Fenster, int k, double xmin, double xmax, double ymin,
                      double ymax) {
  Lastbild_Fall = k;
  Lastfaktor_aktuell = 0;
  if (!Bildfenster_gueltig(Fenster)) return 1;
  Lastversatz V;
  V.Stabversatz.assign(static_cast<std::size_t>(Stabzahl()) + 1, 0.0);
  V.Stablastzahl.assign(V.Stabversatz.size(), 0);
  V.Knotenversatz.assign(static_cast<std::size_t>(Knotenzahl()) + 1, 0.0);
  V.Knotenversatz_H.assign(V.Knotenversatz.size(), 0.0);
  for (const Lastbild_Anteil &a : Lastbild_Anteile(k)) {
    Lastfaktor_aktuell = a.Faktor;
    LaFa_zeichnen(dc, Fenster, a.Fall, xmin, xmax, ymin, ymax, V);
  }
  return 1;
}

int LaFa_zeichnen(Zeichenflaeche &dc, int Fenster, int c, double xmin, double xmax, double ymin, double ymax,
                  Lastversatz &V) {
  const bool Zug = Lastzug_Animation && (job_Berechnung == Job_Einflusslinien || Dyn_Lasten);
  Lastbild_beginnen(Fenster, xmin, xmax, ymin, ymax, Lastbild_Massstab, Zug, maxEinzellast, maxStreckenlast);
  if (isFAWE || isRAHM) {
    // The reactions belong to the picture's case, not to each of its load cases.
    Lagerkraefte_3D_zeichnen(dc, Fenster, c, xmin, xmax, ymin, ymax, !V.Reaktionen_gezeichnet);
    V.Reaktionen_gezeichnet = true;
    if (isFAWE) return 1;
  }
  // The loads of the load lines come with the load-line interpreter.
  return 0;
}

void Knotenlasten_summieren(int Fall, int Knoten, double &H, double &V, double &M) {
  double W[4];
  Knotenlasten_Summe(Fall, Knoten, 3, W);
  H = W[1], V = W[2], M = W[3];
}

void Knotenlasten_summieren_3D(int Fall, int Knoten, double Werte[7]) {
  Knotenlasten_Summe(Fall, Knoten, 6, Werte);
}
