// Supports, springs and couplings: definitions and allocators.
#include "model/Lagertabelle.h"

#include "jx_Lib/Allg_fnc.h"
#include "model/Blocklisten.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"

// Holds the shared tables for supports, springs and couplings and allocates each group for the row
// count set beforehand. The three allocators follow one order: free the old group, stop in release
// mode, clear the block's presence flag, check the count, allocate, then set the flag.
int nLager = 0;
int **LagerTab = nullptr;
double *LagerWert = nullptr;
int nFeder = 0;
int **FederTab = nullptr;
double **FederWerte = nullptr;
std::vector<std::string> FederText;
int nZaehler[12] = {};
int nLink = 0;
int &iKoppel = nZaehler[7];
double **KoppelWerte = nullptr;
int *KoppelArt = nullptr, *KoppelKnotI = nullptr, *KoppelKnotJ = nullptr, *KoppelCode2 = nullptr;
std::vector<std::string> KoppelDatei;

namespace {
// Row count of the live allocation; -1 rather than 0 marks "none" because a support table with 0
// rows is allocated too and must be freed.
int nLagerAngelegt = -1;  // -1: not allocated
int nFederAngelegt = -1;
int nLinkAngelegt = -1;
}  // namespace

int Lager_anlegen() {
  if (nLagerAngelegt >= 0) {
    // Freed by the remembered count, since nLager may already hold the new one.
    IntMatrix_freigeben(LagerTab, nLagerAngelegt);
    Vektor_freigeben(LagerWert);
    LagerTab = nullptr;
    LagerWert = nullptr;
    nLagerAngelegt = -1;
  }
  // Release mode leaves before the presence flag is touched, so the flag keeps its value.
  if (Nur_freigeben) return 0;
  Block_vorhanden[Platz_AUFL] = 0;
  // An empty support block still gets its (empty) table.
  if (nLager < 0 || (nLager > 0 && !Anzahl_zulaessig(nLager))) return 0;
  LagerTab = IntMatrix_anlegen(nLager, 2);
  LagerWert = Vektor_anlegen(nLager);
  nLagerAngelegt = nLager;
  Block_vorhanden[Platz_AUFL] = 1;
  return 1;
}

int Federn_anlegen() {
  if (nFederAngelegt >= 0) {
    IntMatrix_freigeben(FederTab, nFederAngelegt);
    Matrix_freigeben(FederWerte, nFederAngelegt);
    FederTab = nullptr;
    FederWerte = nullptr;
    FederText.clear();
    nFederAngelegt = -1;
  }
  if (Nur_freigeben) return 0;
  Block_vorhanden[Platz_FEDE] = 0;
  if (nFeder < 1 || !Anzahl_zulaessig(nFeder)) return 0;
  FederTab = IntMatrix_anlegen(nFeder, 7);
  FederWerte = Matrix_anlegen(nFeder, 7);
  // Rows count from 1; entry 0 stays unused.
  FederText.assign(nFeder + 1, std::string());
  nFederAngelegt = nFeder;
  Protokoll_schreiben("angelegt %i Federn\n", nFeder);
  Block_vorhanden[Platz_FEDE] = 1;
  return 1;
}

int Kopplungen_anlegen() {
  if (nLinkAngelegt >= 0) {
    Matrix_freigeben(KoppelWerte, nLinkAngelegt + 1);
    for (int **v : {&KoppelArt, &KoppelKnotI, &KoppelKnotJ, &KoppelCode2}) {
      IntVektor_freigeben(*v);
      *v = nullptr;
    }
    KoppelWerte = nullptr;
    KoppelDatei.clear();
    nLinkAngelegt = -1;
  }
  if (Nur_freigeben) return 0;
  Block_vorhanden[Platz_LINK] = 0;
  // Adding 1.0 computes in double, so the largest int cannot overflow.
  if (nLink < 1 || !Anzahl_zulaessig(nLink + 1.0)) return 0;
  KoppelWerte = Matrix_anlegen(nLink + 1, 7);
  for (int **v : {&KoppelArt, &KoppelKnotI, &KoppelKnotJ, &KoppelCode2}) *v = IntVektor_anlegen(nLink + 1);
  // Index nLink + 1 must exist: nLink = 3 gives five strings, 0 to 4.
  KoppelDatei.assign(nLink + 2, std::string());
  nLinkAngelegt = nLink;
  Block_vorhanden[Platz_LINK] = 1;
  return 1;
}
