// Node table: definitions and the node allocator.
#include "model/Knotentabelle.h"

#include "jx_Lib/Allg_fnc.h"
#include "model/Blocklisten.h"
#include "model/Formel.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Stabtabelle.h"

// Holds the node arrays and allocates and releases them as one set. Knoten_anlegen sizes them from
// nKnot, which must be set beforehand, and records the size in nKnotAngelegt and their existence
// in bKnotenAngelegt. Knoten_gueltig relies on these three values, and Knoten_FrGr reads through
// it. Either every array is obtained or the whole set is released again.
int nKnot = 0;
double *xKnot = nullptr, *yKnot = nullptr, *zKnot = nullptr;
double *x0Knot = nullptr, *y0Knot = nullptr, *z0Knot = nullptr;
double *xKnotKopie = nullptr, *yKnotKopie = nullptr, *zKnotKopie = nullptr;
int *KnotDefiniert = nullptr;
int *KnotBenutzt = nullptr;
int *KnotFrGr = nullptr;
int *FrGrListe = nullptr;
double *MasseKnotX = nullptr, *MasseKnotY = nullptr, *MasseKnotZ = nullptr;
double *MasseKnotRX = nullptr, *MasseKnotRY = nullptr, *MasseKnotRZ = nullptr;
double *SpektrumWerte = nullptr;
double *LagerBreite = nullptr, *LagerBreiteWert3 = nullptr;
int *LagerBreiteArt = nullptr;
int bKnotenAngelegt = 0;
int nKnotAngelegt = 0;

namespace {

// Allocation and release loop over these two lists, so a new array with one entry per node belongs
// in one of them. FrGrListe and SpektrumWerte are handled separately because they hold six entries
// per node.
double **const Knoten_double[] = {&xKnot,       &yKnot,           &zKnot,       &x0Knot,      &y0Knot,
                                  &z0Knot,      &xKnotKopie,      &yKnotKopie,  &zKnotKopie,  &MasseKnotX,
                                  &MasseKnotY,  &MasseKnotZ,      &MasseKnotRX, &MasseKnotRY, &MasseKnotRZ,
                                  &LagerBreite, &LagerBreiteWert3};
int **const Knoten_int[] = {&KnotDefiniert, &KnotBenutzt, &KnotFrGr, &LagerBreiteArt};

void Knoten_freigeben() {
  for (double **v : Knoten_double) {
    Vektor_freigeben(*v);
    *v = nullptr;
  }
  for (int **v : Knoten_int) {
    IntVektor_freigeben(*v);
    *v = nullptr;
  }
  IntVektor_freigeben(FrGrListe);
  FrGrListe = nullptr;
  Vektor_freigeben(SpektrumWerte);
  SpektrumWerte = nullptr;
  bKnotenAngelegt = 0;
}

}  // namespace

int Knoten_anlegen() {
  if (bKnotenAngelegt && !Nur_freigeben && nStab > 0 && nKnot >= 1 && nKnot < nKnotAngelegt)
    return 1;  // a model that loses nodes keeps its coordinates
  if (bKnotenAngelegt) {
    Protokoll_schreiben("gelöscht %i Knoten\n", nKnotAngelegt);
    Knoten_freigeben();
    nKnotAngelegt = 0;
  }
  if (Nur_freigeben) return 0;
  Block_vorhanden[Platz_KNOT] = 0;
  if (nKnot < 1) return 0;
  // About 224 bytes per node: coordinates, masses, support widths and six degrees of freedom.
  if (!Anzahl_anlegbar(nKnot, 224, "Knoten")) return 0;
  bool voll = true;
  {
    const Anforderung_pruefen pruefen;
    // The allocation stands to the left of &&, so it still runs after an earlier failure and every
    // pointer is assigned before a release.
    for (double **v : Knoten_double) voll = (*v = Vektor_anlegen(nKnot)) && voll;
    for (int **v : Knoten_int) voll = (*v = IntVektor_anlegen(nKnot)) && voll;
    voll = (FrGrListe = IntVektor_anlegen(6 * nKnot)) && voll;
    voll = (SpektrumWerte = Vektor_anlegen(6 * nKnot)) && voll;
  }
  if (!voll) {
    Knoten_freigeben();
    return Anlegen_melden(nKnot, "Knoten");
  }
  nKnotAngelegt = nKnot;
  bKnotenAngelegt = 1;
  Variable_setzen("nknot", nKnot);
  Protokoll_schreiben("angelegt %i Knoten\n", nKnot);
  Block_vorhanden[Platz_KNOT] = 1;
  return 1;
}

// Both bounds are needed: after nodes were dropped nKnot is the smaller one, while a raised nKnot
// exceeds the arrays until they are allocated again.
int Knoten_gueltig(int k) { return bKnotenAngelegt && xKnot && k >= 1 && k <= nKnot && k <= nKnotAngelegt; }

int Knoten_FrGr(int k) { return Knoten_gueltig(k) && KnotFrGr ? KnotFrGr[k] : 0; }
