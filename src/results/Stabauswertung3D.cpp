// Evaluation of a 3D-frame member at its evaluation points: both bending planes through the
// member solution of the analysis, torsion in the axial slot of the x-y plane.
#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/Auswertestand.h"
#include "analysis/Potenzreihenstab.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "analysis/Sehnenverformung.h"
#include "model/Knotentabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "results/Aufpunkte.h"
#include "results/Stabauswertung.h"
#include "results/Stabauswertung_intern.h"

namespace {

// The x-y plane reads the member's releases from GelenkRe while an object lives.
struct Ebene2_Gelenke {
  int m, alt;
  explicit Ebene2_Gelenke(int Stab) : m(Stab), alt(GelenkLiKopie[Stab]) { GelenkLiKopie[m] = GelenkRe[m]; }
  ~Ebene2_Gelenke() { GelenkLiKopie[m] = alt; }
};

}  // namespace

void Stab3D_auswerten(int c, int m, int n) {
  OmegaAktuell = 0;
  if (!bPunkteAngelegt || m < 1 || m > nStab || c < 1 || c > nPunktSpalten || !GelenkLiKopie) return;
  n = std::clamp(n, 0, Aufpunkte_max);
  for (double **P : {PunktN, PunktVz, PunktMy, PunktMt, PunktVy, PunktMz, PunktU, PunktV, PunktW, PunktUU,
                     PunktVV, PunktWW})
    for (int k = 1; k <= n; ++k) P[k][c] = 0;
  double **Quelle = Verschiebungsquelle();
  if (!Quelle || c > nSpalten || !(StabLaenge[m] > 0) || !Drehmatrix_Stab(m)) return;

  // End displacements in member axes: translation and rotation of node i, then of node j.
  // Under third order the deformation of the load step relative to the member chord in its
  // position of that step, its loads by the step's load factor.
  double d[13], Lastfaktor = 1.0;
  std::optional<Laenge_fuer_Auswertung> Ersatz;
  if (bTHIII && job_Berechnung == Job_ThII) {
    Lastfaktor = Lastfaktor_Laststufe(Quelle, c);
    double L = 0;
    if (!Sehnenverformung_3D(m, Quelle[c], d, L)) return;
    Ersatz.emplace(m, L);
  } else {
    for (int b = 0; b < 4; ++b) {
      const int Knoten = b < 2 ? StabKnotLi[m] : StabKnotRe[m], o = (b % 2) * 3;
      const double g[3] = {Knotenverschiebung(Quelle, c, Knoten, o),
                           Knotenverschiebung(Quelle, c, Knoten, o + 1),
                           Knotenverschiebung(Quelle, c, Knoten, o + 2)};
      Vektor_transformieren(0, 1, 0, g, d + 1 + 3 * b);
    }
  }
  // Rigid end offsets: the ends of the elastic part, in the axes of its chord.
  double S[13][13];
  if (Versatzmatrix_3D(m, S)) {
    double e[13] = {};
    for (int i = 1; i <= 12; ++i)
      for (int k = 1; k <= 12; ++k) e[i] += S[i][k] * d[k];
    std::copy(e + 1, e + 13, d + 1);
  }

  const int l = Normalkraft_II_setzen(m, c, bTHIII);

  const int Bits[7] = {0, 8, 16, 32, 1, 2, 4};
  // x-z plane.
  const double p1[7] = {0, -d[5], d[3], d[1], -d[11], d[9], d[7]};
  // x-y plane with the twist in the axial slot.
  const double p2[7] = {0, d[6], d[2], d[4], d[12], d[8], d[10]};
  for (int k = 1; k <= n; ++k) {
    double v[7];
    for (int i = 1; i <= 6; ++i) v[i] = GelenkLiKopie[m] & Bits[i] ? 0 : p1[i];
    Zustand_mit_Lastfaktor(1, m, l, Lastfaktor, PunktX[k], v, v);
    PunktN[k][c] = v[6], PunktVz[k][c] = v[4], PunktMy[k][c] = v[3];
    PunktU[k][c] = v[5], PunktW[k][c] = v[1], PunktVV[k][c] = -v[2];
    const Ebene2_Gelenke Gelenke(m);
    for (int i = 1; i <= 6; ++i) v[i] = GelenkRe[m] & Bits[i] ? 0 : p2[i];
    Zustand_mit_Lastfaktor(2, m, l, Lastfaktor, PunktX[k], v, v);
    PunktMt[k][c] = v[6], PunktVy[k][c] = v[4], PunktMz[k][c] = -v[3];
    PunktUU[k][c] = v[5], PunktV[k][c] = v[1], PunktWW[k][c] = v[2];
  }

  Betragsmaximum(maxWert1, PunktN, n, c);
  for (double **P : {PunktVz, PunktVy}) Betragsmaximum(maxWert2, P, n, c);
  for (double **P : {PunktMy, PunktMz, PunktMt}) Betragsmaximum(maxWert3, P, n, c);
  Betragsmaximum(maxVerformung, PunktU, n, c);
  if (job_Berechnung != Job_Knicken) {
    Betragsmaximum(maxWLi, PunktW, n, c);
    Betragsmaximum(maxWLi, PunktV, n, c);
  }
  for (double **P : {PunktVV, PunktUU, PunktWW}) Betragsmaximum(maxWert6, P, n, c);
  Bettungsmaxima(m);
}
