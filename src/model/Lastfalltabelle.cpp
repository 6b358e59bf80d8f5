// Load cases, combinations and load elements: definitions and allocators.
#include "model/Lastfalltabelle.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "jx_Lib/Allg_fnc.h"
#include "model/Blocklisten.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"

// Keeps the load cases, their factors and the load-element table in 1-based global arrays. Callers
// set nLaFa, nLaKo or nLast and then call the allocator, which frees the former arrays and makes
// new ones; with Nur_freigeben set it stops after the freeing. An index over LastOrt finds the
// elements of one member without a full pass. It lives as long as a Stablasten_Index object and is
// rebuilt at a lookup when the table's address or the counts differ.
int nLaFa = 0;
int nLaKo = 0;
int nMaMi = 0;
std::vector<std::string> LaFaName;
double **LaKoFaktor = nullptr;
double **LaFaDyn = nullptr;
int *MaMiArt = nullptr;
double *MaMiFaktor = nullptr;
int nFaelleAngelegt = 0;
int nLaKoAngelegt = 0;
int nLast = 0;
int *LastFall = nullptr, *LastTyp = nullptr, *LastOrt = nullptr;
double *LastWert1 = nullptr, *LastWert2 = nullptr, *LastWert3 = nullptr, *LastWert4 = nullptr;

namespace {
int bFaelleAngelegt = 0;
int nLastAngelegt = -1;

// Elements Index_Elemente[Index_Anfang[m] .. Index_Anfang[m + 1] - 1] lie on member m;
// the table they were taken from is kept to notice a table made anew.
int Index_Tiefe = 0;
std::vector<int> Index_Anfang, Index_Elemente;
const int *Index_Ort = nullptr;
int Index_nLast = -1, Index_nStab = -1;

// Counting sort by member: counts go one place up, so that the running sum turns Index_Anfang[m]
// into the start of member m. With nStab = 2 and places 2, 1, 2 the members start at 0 and 1, the
// end is 3, and Index_Elemente holds 2, 1, 3. Places outside 1..nStab are left out.
void Index_aufbauen() {
  const int n = std::max(nStab, 0), e = LastOrt ? std::max(nLast, 0) : 0;
  Index_Anfang.assign(static_cast<std::size_t>(n) + 2, 0);
  for (int j = 1; j <= e; ++j)
    if (LastOrt[j] >= 1 && LastOrt[j] <= n) ++Index_Anfang[LastOrt[j] + 1];
  for (int m = 1; m <= n + 1; ++m) Index_Anfang[m] += Index_Anfang[m - 1];
  Index_Elemente.resize(static_cast<std::size_t>(Index_Anfang[n + 1]));
  // Next write position per member; Index_Anfang itself must stay unchanged as the range bounds.
  std::vector<int> frei(Index_Anfang.begin(), Index_Anfang.end());
  for (int j = 1; j <= e; ++j)
    if (LastOrt[j] >= 1 && LastOrt[j] <= n) Index_Elemente[frei[LastOrt[j]]++] = j;
  Index_Ort = LastOrt;
  Index_nLast = nLast;
  Index_nStab = nStab;
}
}  // namespace

Stablasten_Index::Stablasten_Index() {
  if (Index_Tiefe++ == 0) Index_aufbauen();
}

Stablasten_Index::~Stablasten_Index() {
  if (--Index_Tiefe > 0) return;
  Index_Anfang.clear();
  Index_Elemente.clear();
  Index_Ort = nullptr;
  Index_nLast = Index_nStab = -1;
}

void Stablasten_Index_erneuern() {
  if (Index_Tiefe > 0) Index_aufbauen();
}

bool Stablasten_Bereich(int m, const int *&von, const int *&bis) {
  if (Index_Tiefe == 0) return false;
  // A table made or resized meanwhile is indexed anew rather than read through a stale index.
  if (Index_Ort != LastOrt || Index_nLast != nLast || Index_nStab != nStab) Index_aufbauen();
  // A member out of range yields an empty range and still true, since false would send the caller
  // into the pass over the whole table.
  if (m < 1 || m > Index_nStab) {
    von = bis = nullptr;
    return true;
  }
  von = Index_Elemente.data() + Index_Anfang[m];
  bis = Index_Elemente.data() + Index_Anfang[m + 1];
  return true;
}

int LaFa_anlegen(int Flag) {
  if (bFaelleAngelegt) {
    // The counts of the allocation apply here: nLaFa and nLaKo may already hold new numbers.
    const int N = nFaelleAngelegt + nLaKoAngelegt;
    Matrix_freigeben(LaKoFaktor, N);
    Matrix_freigeben(LaFaDyn, 4);
    IntVektor_freigeben(MaMiArt);
    Vektor_freigeben(MaMiFaktor);
    LaKoFaktor = LaFaDyn = nullptr;
    MaMiArt = nullptr;
    MaMiFaktor = nullptr;
    LaFaName.clear();
    bFaelleAngelegt = 0;
    nFaelleAngelegt = nLaKoAngelegt = 0;
  }
  if (Nur_freigeben) return 0;
  const int Slot = Flag ? Platz_LAFA : Platz_LORD;
  Block_vorhanden[Slot] = 0;
  if (nLaFa == 0) nLaFa = 1;  // one empty load case
  if (nLaFa < 0 || nLaKo < 0 || !Anzahl_zulaessig(static_cast<double>(nLaFa) + nLaKo)) return 0;
  const int N = nLaFa + nLaKo;
  LaKoFaktor = Matrix_anlegen(N, nLaKo);
  LaFaDyn = Matrix_anlegen(4, N);
  MaMiArt = IntVektor_anlegen(N);
  MaMiFaktor = Vektor_anlegen(N);
  LaFaName.assign(N + 1, std::string());
  nFaelleAngelegt = nLaFa;
  nLaKoAngelegt = nLaKo;
  bFaelleAngelegt = 1;
  Block_vorhanden[Slot] = 1;
  return 1;
}

void Lastelemente_anlegen() {
  Index_Ort = nullptr;  // a living index is rebuilt at its next use
  if (nLastAngelegt >= 0) {
    for (int **v : {&LastFall, &LastTyp, &LastOrt}) {
      IntVektor_freigeben(*v);
      *v = nullptr;
    }
    for (double **v : {&LastWert1, &LastWert2, &LastWert3, &LastWert4}) {
      Vektor_freigeben(*v);
      *v = nullptr;
    }
    nLastAngelegt = -1;
  }
  if (Nur_freigeben) return;
  if (nLast < 1) nLast = 1;
  if (nLast > Lastelemente_max()) {
    Anlegen_melden(nLast, "Lastelemente");
    return;
  }
  bool voll = true;
  {
    const Anforderung_pruefen pruefen;
    // The allocation stands left of &&, so that an earlier failure does not skip it.
    for (int **v : {&LastFall, &LastTyp, &LastOrt}) voll = (*v = IntVektor_anlegen(nLast)) && voll;
    for (double **v : {&LastWert1, &LastWert2, &LastWert3, &LastWert4})
      voll = (*v = Vektor_anlegen(nLast)) && voll;
  }
  // Set before the check, so that the release call below also frees a partly made set.
  nLastAngelegt = nLast;
  if (!voll) {
    const int n = nLast;
    Nur_freigeben = 1;
    Lastelemente_anlegen();
    Nur_freigeben = 0;
    Anlegen_melden(n, "Lastelemente");
  }
}

int Lastelemente_max() {
  // Compared as double before the cast, which could not hold larger values: 1e12 bytes give 1e10
  // elements, capped at 536870911.
  const double n = Speicher_verfuegbar() / 100;
  return n < INT_MAX / 4 ? static_cast<int>(n) : INT_MAX / 4;
}

int Fall_gueltig(int k) { return bFaelleAngelegt && k >= 1 && k <= nFaelleAngelegt + nLaKoAngelegt; }
