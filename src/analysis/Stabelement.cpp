// The member and element in hand of the assembly.
#include "analysis/Stabelement.h"

#include <cmath>

#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "model/Knotentabelle.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

// Reduces a member to its length and direction, numbers its six slots with global equations and
// scatters a 6 x 6 matrix into the band. The steps share these globals, so Stabgeometrie_holen has
// to run before Stab_FrGr, and matrix and slot numbers must be set before Element_addieren. A
// caller that needs two members at once has to copy the first.
int KnotLiAktuell = 0, KnotReAktuell = 0;
double dxAktuell = 0, dyAktuell = 0, dzAktuell = 0;
double LAktuell = 0;
double EAAktuell = 0;
double cosAktuell = 0, sinAktuell = 0;

double Elementmatrix_2D[7][7] = {};
int ElementFrGr[7] = {};
double Elementkraefte[7] = {};

namespace {
bool Knoten_ok(int k) { return Knoten_gueltig(k); }
}  // namespace

int Stabgeometrie_holen(int m) {
  KnotLiAktuell = StabKnotLi[m];
  KnotReAktuell = StabKnotRe[m];
  dxAktuell = dyAktuell = dzAktuell = 0;
  const int A = KnotLiAktuell, B = KnotReAktuell;
  if (Knoten_ok(A) && Knoten_ok(B)) {
    dxAktuell = xKnot[B] - xKnot[A];
    dyAktuell = yKnot[B] - yKnot[A];
    if (isFAWE || isRAHM) dzAktuell = zKnot[B] - zKnot[A];
  }
  LAktuell = std::sqrt(dxAktuell * dxAktuell + dyAktuell * dyAktuell + dzAktuell * dzAktuell);
  // Replaced before it is stored and divided by, so StabLaenge and the direction cosines of a 3D
  // frame refer to this length.
  if (isRAHM) LAktuell = Stablaenge_elastisch_3D(m, LAktuell);
  StabLaenge[m] = LAktuell;
  EAAktuell = StabEA[m];
  if (LAktuell > 0) {
    cosAktuell = dxAktuell / LAktuell;
    sinAktuell = dyAktuell / LAktuell;
  } else {
    cosAktuell = sinAktuell = 0;
  }
  return m;
}

void Stab_FrGr() {
  const int a = Knoten_ok(KnotLiAktuell) ? KnotFrGr[KnotLiAktuell] : 0;
  const int b = Knoten_ok(KnotReAktuell) ? KnotFrGr[KnotReAktuell] : 0;
  for (int k = 1; k <= 3; ++k) {
    ElementFrGr[k] = a > 0 ? a + k - 1 : 0;
    ElementFrGr[3 + k] = b > 0 ? b + k - 1 : 0;
  }
}

void Element_addieren() {
  for (int i = 1; i <= 6; ++i) {
    const int gi = ElementFrGr[i];
    if (gi < 1 || gi > nFrGr) continue;
    for (int j = 1; j <= 6; ++j) {
      const int gj = ElementFrGr[j];
      // Symmetry lets the lower triangle go; gi = 4, gj = 6 lands in band column 3, and pairs
      // beyond nBand are dropped.
      if (gj < gi || gj > nFrGr || gj - gi + 1 > nBand) continue;
      Band_eintragen(gi, gj - gi + 1, Elementmatrix_2D[i][j]);
    }
  }
}
