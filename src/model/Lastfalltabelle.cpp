// Load cases, combinations and load elements: definitions and allocators.
#include "model/Lastfalltabelle.h"

#include "jx_Lib/Allg_fnc.h"
#include "model/Blocklisten.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"

std::vector<std::string> LaFaName;
double **LaKoFaktor = nullptr;
double **LaFaDyn = nullptr;
int *MaMiArt = nullptr;
double *MaMiFaktor = nullptr;
int nFaelleAngelegt = 0;
int nLaKoAngelegt = 0;
int *LastFall = nullptr, *LastTyp = nullptr, *LastOrt = nullptr;
double *LastWert1 = nullptr, *LastWert2 = nullptr, *LastWert3 = nullptr, *LastWert4 = nullptr;

namespace {
int bFaelleAngelegt = 0;
int nLastAngelegt = -1;
}  // namespace

int LaFa_anlegen(int Flag) {
  if (bFaelleAngelegt) {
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
  if (nLast > Lastelemente_max) return;
  for (int **v : {&LastFall, &LastTyp, &LastOrt}) *v = IntVektor_anlegen(nLast);
  for (double **v : {&LastWert1, &LastWert2, &LastWert3, &LastWert4}) *v = Vektor_anlegen(nLast);
  nLastAngelegt = nLast;
}

int Fall_gueltig(int k) { return bFaelleAngelegt && k >= 1 && k <= nFaelleAngelegt + nLaKoAngelegt; }
