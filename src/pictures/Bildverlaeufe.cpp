// Value runs of the result pictures, computed before the paint.
#include "pictures/Bildverlaeufe.h"

#include <algorithm>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "design/Umlagerung.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildzustand.h"
#include "pictures/Blattraster.h"
#include "pictures/Stabverlauf.h"
#include "pictures/Zeichnen.h"
#include "results/Aufpunkte.h"
#include "results/Protokollwahl.h"

namespace {

// Keeps the member curves of the result pictures ready, so that drawing a sheet needs no
// evaluation. Bildverlaeufe_berechnen empties this list, turns the prepared sheet into pairs of
// quantity and case, and fills one entry per pair with the curves of the members. Plane members
// get their axis from the node coordinates, spatial ones from a second projected run, and both end
// up as axis points plus offsets at unit value scale. Bildverlauf_holen looks an entry up by
// quantity and case, both while the list is being built and afterwards. The redistributed envelope
// curves come last, because forming them overwrites point data that the ordinary runs share.
std::vector<Bildverlauf> Verlaeufe;

// A quantity that is not listed here gets no entry in Verlaeufe, so Bildverlauf_holen returns null
// for it.
bool hat_Verlauf(int Art) {
  return Art == Art_N || Art == Art_Q || Art == Art_M || Art == Art_Biegelinie || Art == Art_phi ||
         Art == Art_w || Art == Art_u;
}

// V must have been computed at value scale 1; the difference between curve and axis is then the
// offset per unit of the value, which a paint can multiply by its own scale.
Bildlinie Linie_aus(int m, const Stabverlauf &V) {
  Bildlinie b;
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  const double L = StabLaenge[m];
  // Direction cosines from the start node to the end node: a member from (0, 0) to (3, 4) with L =
  // 5 gives cs 0.6 and sn 0.8.
  const double cs = (xKnot[e] - xKnot[a]) / L, sn = (yKnot[e] - yKnot[a]) / L;
  const int n = V.Anzahl;
  b.Anzahl = n;
  b.ax.resize(n + 1), b.ay.resize(n + 1), b.ox.resize(n + 1), b.oy.resize(n + 1);
  b.Werte.assign(V.Werte.begin(), V.Werte.begin() + n + 1);
  b.Stellen.assign(V.Stellen.begin(), V.Stellen.begin() + n + 1);
  b.Marken.resize(n + 1);
  for (int k = 0; k <= n; ++k) {
    b.ax[k] = xKnot[a] + b.Stellen[k] * cs;
    b.ay[k] = yKnot[a] + b.Stellen[k] * sn;
    // With the axis point at (2, 0) and the unit curve at (2, -5) the offset is (0, -5); a value
    // scale of 0.01 then draws the point at (2, -0.05).
    b.ox[k] = V.xs[k] - b.ax[k];
    b.oy[k] = V.ys[k] - b.ay[k];
    b.Marken[k] = V.Arten[k] != 0;
  }
  return b;
}

// The run of a spatial member: the projected points at value scale 0 give the axis, those at
// scale 1 the offset (exact for the parallel projection).
Bildlinie Linie_aus_3D(const Stabverlauf &Achse, const Stabverlauf &V) {
  Bildlinie b;
  const int n = V.Anzahl;
  b.Anzahl = n;
  // The axis is taken from the projected run and not from the nodes, since the offsets are
  // projected too. Both runs need the same number of points; the caller compares the counts first.
  b.ax.assign(Achse.xs.begin(), Achse.xs.begin() + n + 1);
  b.ay.assign(Achse.ys.begin(), Achse.ys.begin() + n + 1);
  b.ox.resize(n + 1), b.oy.resize(n + 1);
  b.Werte.assign(V.Werte.begin(), V.Werte.begin() + n + 1);
  b.Stellen.assign(V.Stellen.begin(), V.Stellen.begin() + n + 1);
  b.Marken.resize(n + 1);
  for (int k = 0; k <= n; ++k) {
    b.ox[k] = V.xs[k] - b.ax[k];
    b.oy[k] = V.ys[k] - b.ay[k];
    b.Marken[k] = V.Arten[k] != 0;
  }
  return b;
}

// The redistributed envelope curves of member m (31 points) for quantity Art.
std::vector<Bildlinie> Umlagerungslinien(int m, int Art) {
  std::vector<Bildlinie> r;
  const double L = StabLaenge[m];
  // A zero or NaN length ends here with no curves, before anything is divided by L.
  if (!(L > 0)) return r;
  int n = 0;
  std::vector<int> Arten;
  Aufpunkte_bestimmen(m, 31, n, PunktX, Arten);
  Umlagerungstafel T;
  Umlagerungsgrenzlinie_bilden(0, m, n, 0, T);
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  const double cs = (xKnot[e] - xKnot[a]) / L, sn = (yKnot[e] - yKnot[a]) / L;
  auto Linie = [&](const std::vector<double> &W) {
    Bildlinie b;
    b.Anzahl = n;
    for (auto *v : {&b.ax, &b.ay, &b.ox, &b.oy, &b.Werte, &b.Stellen}) v->assign(n + 1, 0.0);
    b.Marken.assign(n + 1, 0);
    for (int k = 0; k <= n; ++k) {
      // Entry 0 repeats point 1, so the curve has the entries 0..n like the other runs and starts
      // with a segment of zero length.
      const int i = k == 0 ? 1 : k;
      b.Stellen[k] = PunktX[i];
      b.Werte[k] = W[i];
      b.ax[k] = xKnot[a] + PunktX[i] * cs, b.ay[k] = yKnot[a] + PunktX[i] * sn;
      // The value is set off at right angles to the axis, along (sn, -cs): on a horizontal member
      // running to the right a value of 10 gives the offset (0, -10).
      b.ox[k] = W[i] * sn, b.oy[k] = -W[i] * cs;
    }
    return b;
  };
  // The moment yields two curves, Mo before Mu; the other quantity the caller lets through, the
  // shear force, yields one.
  if (Art == Art_M) {
    r.push_back(Linie(T.Mo));
    r.push_back(Linie(T.Mu));
  } else {
    r.push_back(Linie(T.Vd));
  }
  return r;
}

}  // namespace

// With 3 load cases, 2 combinations and no max/min rules, the envelope case becomes {4, 5};
// without the combinations it becomes {1, 2, 3}. With rules it stays one case.
std::vector<int> Bildfaelle(int Fall) {
  if (Fall != Grenzlinienfall || nMaMi > 0) return {Fall};
  std::vector<int> f;
  if (nLaKo > 0)
    for (int c = nLaFa + 1; c <= nLaFa + nLaKo; ++c) f.push_back(c);
  else
    for (int c = 1; c <= nLaFa; ++c) f.push_back(c);
  return f;
}

void Bildverlaeufe_berechnen() {
  // Cleared before the checks, so a sheet that is turned down below leaves no runs of an earlier
  // calculation behind.
  Verlaeufe.clear();
  const Ergebnisblatt_Plan &P = Blattplan;
  if (!P.vorbereitet || P.nur_Rahmen || P.ohne_Eigenformen || !Ergebnisse_vorhanden) return;
  if (isFAWE || !bStaebeAngelegt || !StabGeaendert || !StabLaenge || nStab < 1) return;
  std::vector<std::pair<int, int>> Bilder;  // quantity, case
  // In mode 1 P.Bilder holds picture kinds that share the case P.Fall; in mode 2 it holds cases
  // that share the kind Bild_Art. The two kind numberings differ, hence the two conversions.
  if (P.Modus == 1)
    for (int k : P.Bilder) Bilder.push_back({Art_der_Bildart(k), P.Fall});
  else if (P.Modus == 2)
    for (int c : P.Bilder) Bilder.push_back({Art_der_Bildwahl(Bild_Art), c});
  const bool Knickpfeile = job_Berechnung == Job_Knicken && Knick_Verfahren < 2;
  // The runs to compute, each once; one member is evaluated once per case for all kinds.
  for (const auto &[Art, Fall] : Bilder) {
    if (!hat_Verlauf(Art) || (Art == Art_N && Knickpfeile)) continue;
    // The deflection gets no max/min envelope. Without rules the envelope case still passes and is
    // split into its single cases below.
    if (Art == Art_Biegelinie && Fall == Grenzlinienfall && nMaMi > 0) continue;
    for (int c : Bildfaelle(Fall)) {
      // Searches the list built so far, which drops duplicates: if cases 4 and 999 are both asked
      // for and 999 stands for 4 and 5, the second pass adds just 5.
      if (Bildverlauf_holen(Art, c)) continue;
      Bildverlauf B;
      B.Art = Art;
      B.Fall = c;
      B.Huelle = c == Grenzlinienfall && nMaMi > 0;
      Verlaeufe.push_back(std::move(B));
    }
  }
  // Puts the quantities of one case next to each other; the member loop relies on this to evaluate
  // a case once and reuse it.
  std::sort(Verlaeufe.begin(), Verlaeufe.end(), [](const Bildverlauf &a, const Bildverlauf &b) {
    return a.Fall != b.Fall ? a.Fall < b.Fall : a.Art < b.Art;
  });
  const int nS = std::min(nStab, nStabAngelegt);
  // Members count from 1, so entry 0 stays unused. A member skipped below keeps its empty line
  // with Anzahl 0, which means no run.
  for (Bildverlauf &B : Verlaeufe) B.Staebe.resize(nS + 1);
  if (isRAHM) Projektion_aufbauen();  // the view the sheet is drawn in
  Stabverlauf V;
  const Stablasten_Index Index;  // each member finds its loads without a pass over all loads
  for (int m = 1; m <= nS; ++m) {
    if (!StabGeaendert[m] || StabKnotLi[m] < 1 || StabKnotRe[m] < 1) continue;
    if (isRAHM) {
      Stabverlauf Achse;
      for (Bildverlauf &B : Verlaeufe)
        if (Stabverlauf3D_berechnen(m, B.Art, B.Huelle, B.Fall, 0.0, 0.0, 0.0, Achse) &&
            Stabverlauf3D_berechnen(m, B.Art, B.Huelle, B.Fall, 1.0, 0.0, 0.0, V) && V.Anzahl > 0 &&
            Achse.Anzahl == V.Anzahl)
          B.Staebe[m] = Linie_aus_3D(Achse, V);
      continue;
    }
    int Fall_ausgewertet = -1;
    for (Bildverlauf &B : Verlaeufe) {
      // A new evaluation is needed when the case changes and for every envelope. Runs of the cases
      // 1, 1, 2 give neu = 1, 0, 1.
      const int neu = B.Huelle || B.Fall != Fall_ausgewertet;
      if (Stabverlauf2D_berechnen(m, B.Art, B.Huelle, B.Fall, 1.0, 0.0, 0.0, V, neu) && V.Anzahl > 0)
        B.Staebe[m] = Linie_aus(m, V);
      // After an envelope no single case counts as evaluated, so the next run starts afresh.
      Fall_ausgewertet = B.Huelle ? -1 : B.Fall;
    }
  }
  // The redistribution overwrites the point matrices: after all runs of the member.
  for (Bildverlauf &B : Verlaeufe) {
    if (!isORVO || !bUmlagerung || B.Fall != Grenzlinienfall || (B.Art != Art_M && B.Art != Art_Q)) continue;
    B.Umlagerung.assign(nS + 1, {});
    for (int m = 1; m <= nS; ++m)
      if (StabGeaendert[m] && StabKnotLi[m] >= 1 && StabKnotRe[m] >= 1)
        B.Umlagerung[m] = Umlagerungslinien(m, B.Art);
  }
}

// The pointer leads into Verlaeufe and is valid until the next Bildverlaeufe_berechnen or
// Bildverlaeufe_loeschen; do not keep it beyond that.
const Bildverlauf *Bildverlauf_holen(int Art, int Fall) {
  for (const Bildverlauf &B : Verlaeufe)
    if (B.Art == Art && B.Fall == Fall) return &B;
  return nullptr;
}

void Bildverlaeufe_loeschen() { Verlaeufe.clear(); }
