// Member table and cross-section rows: definitions, allocator and member defaults.
#include "model/Stabtabelle.h"

#include <new>

#include "jx_Lib/Allg_fnc.h"
#include "model/Blocklisten.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Para.h"

// Holds the count wanted by the input, which may differ from nStabAngelegt until Staebe_anlegen
// runs again. Loops over the arrays must respect both.
int nStab = 0;
int *StabKnotLi = nullptr, *StabKnotRe = nullptr;
int *StabWinkelBezug = nullptr;
double *StabWinkel = nullptr;
std::vector<std::string> StabText;
int *GelenkLi = nullptr, *GelenkRe = nullptr;
int *GelenkLiKopie = nullptr;
int *StabMaterial = nullptr;
int *StabQuer = nullptr;
int *StabFarbe = nullptr;
int *StabInfo = nullptr;
int *StabDruck = nullptr;
int *StabAufpunkte = nullptr;
int *StabAufpunkteEL = nullptr;
int *StabDruckV = nullptr, *StabDRUS = nullptr, *StabBemessen = nullptr;
double *DrusWertLi = nullptr, *DrusWertRe = nullptr;
double *HalbeLagerBreiteLi = nullptr, *HalbeLagerBreiteRe = nullptr;
double *Knicklaenge = nullptr;
int *StabGeaendert = nullptr, *StabArt = nullptr, *StabTHII = nullptr, *StabAusgefallen = nullptr;
double *StabLaenge = nullptr;
double *StabEA = nullptr, *StabEIy = nullptr, *StabEIz = nullptr, *StabGAy = nullptr, *StabGAz = nullptr,
       *StabGIt = nullptr;
double *BettungQ = nullptr, *BettungYY = nullptr, *BettungX = nullptr, *BettungY = nullptr,
       *BettungZ = nullptr, *BettungXX = nullptr;
double *StabNII = nullptr;
double *MasseStabX = nullptr, *MasseStabY = nullptr, *MasseStabZ = nullptr;
double *MasseStabRX = nullptr, *MasseStabRY = nullptr, *MasseStabRZ = nullptr;
int *StabExzentr = nullptr;
double **StabExzentrWerte = nullptr;
double *FaktorEA = nullptr, *FaktorGA = nullptr, *FaktorEIy = nullptr, *FaktorGIt = nullptr,
       *FaktorEIz = nullptr, *FaktorWeitere = nullptr;

int nQuer = 0;
double **QuerWerte = nullptr;
double **QuerMasse = nullptr;
double **QuerZusatz = nullptr;
std::vector<std::string> QuerName;
int *QuerMinusZ = nullptr;

std::vector<std::array<std::string, 3>> QuerMasseNamen;
int bStaebeAngelegt = 0;
int nStabAngelegt = 0;
int nQuerAngelegt = 0;

namespace {

// Addresses of the pointers, so that one loop can allocate, free and null them all. An int array
// per member that is not listed here is neither allocated nor freed with the group.
int **const Stab_int[] = {
    &StabKnotLi, &StabKnotRe,   &StabWinkelBezug, &GelenkLi,  &GelenkRe,      &GelenkLiKopie,   &StabMaterial,
    &StabQuer,   &StabFarbe,    &StabInfo,        &StabDruck, &StabAufpunkte, &StabAufpunkteEL, &StabDruckV,
    &StabDRUS,   &StabBemessen, &StabGeaendert,   &StabArt,   &StabTHII,      &StabAusgefallen, &StabExzentr};
// The same list for the double arrays; the matrices and the arrays per section row are handled
// separately because their sizes differ.
double **const Stab_double[] = {&StabWinkel,
                                &DrusWertLi,
                                &DrusWertRe,
                                &HalbeLagerBreiteLi,
                                &HalbeLagerBreiteRe,
                                &Knicklaenge,
                                &StabLaenge,
                                &StabEA,
                                &StabEIy,
                                &StabEIz,
                                &StabGAy,
                                &StabGAz,
                                &StabGIt,
                                &BettungQ,
                                &BettungYY,
                                &BettungX,
                                &BettungY,
                                &BettungZ,
                                &BettungXX,
                                &StabNII,
                                &MasseStabX,
                                &MasseStabY,
                                &MasseStabZ,
                                &MasseStabRX,
                                &MasseStabRY,
                                &MasseStabRZ,
                                &FaktorEA,
                                &FaktorGA,
                                &FaktorEIy,
                                &FaktorGIt,
                                &FaktorEIz,
                                &FaktorWeitere};

// Also clears up after a partly failed allocation, so it relies on the counts stored by
// Staebe_anlegen and not on bStaebeAngelegt.
void Staebe_freigeben() {
  for (int **v : Stab_int) {
    IntVektor_freigeben(*v);
    *v = nullptr;
  }
  for (double **v : Stab_double) {
    Vektor_freigeben(*v);
    *v = nullptr;
  }
  // The section rows may have grown beyond 3 * nStab, and nStab may already hold the next model's
  // count, so the matrices are freed with the counts they were made for. These are reset only at
  // the end.
  const int Zeilen = nQuerAngelegt;
  Matrix_freigeben(StabExzentrWerte, nStabAngelegt);
  Matrix_freigeben(QuerWerte, Zeilen);
  Matrix_freigeben(QuerMasse, Zeilen);
  Matrix_freigeben(QuerZusatz, Zeilen);
  StabExzentrWerte = QuerWerte = QuerMasse = QuerZusatz = nullptr;
  IntVektor_freigeben(QuerMinusZ);
  QuerMinusZ = nullptr;
  StabText.clear();
  QuerName.clear();
  QuerMasseNamen.clear();
  bStaebeAngelegt = 0;
  nStabAngelegt = 0;
  nQuerAngelegt = 0;
}

}  // namespace

// Old arrays go first, even when nothing new is allocated, and the block mark is cleared before
// any check can return. So a refused count leaves no members rather than the previous ones.
int Staebe_anlegen() {
  if (bStaebeAngelegt) {
    Protokoll_schreiben("gelöscht %i Stäbe\n", nStabAngelegt);
    Staebe_freigeben();
  }
  if (Nur_freigeben) return 0;
  Block_vorhanden[Platz_STAB] = 0;
  if (nStab < 1) return 0;
  // About 1600 bytes per member: its values, three section rows and their names.
  if (!Anzahl_anlegbar(nStab, 1600, "Stäbe") || !Anzahl_zulaessig(3.0 * nStab))
    return Anlegen_melden(nStab, "Stäbe");
  // The count was tested above as 3.0 * nStab in floating point, before this int product is
  // formed.
  const int Zeilen = 3 * nStab;
  // Both counts are set before allocating, because Staebe_freigeben needs them if a later array
  // fails.
  nStabAngelegt = nStab;
  nQuerAngelegt = Zeilen;
  bool voll = true;
  {
    const Anforderung_pruefen pruefen;
    // The assignment stands left of && voll, so every pointer is still assigned after an earlier
    // failure. With the operands swapped, the remaining allocations would be skipped.
    for (int **v : Stab_int) voll = (*v = IntVektor_anlegen(nStab)) && voll;
    for (double **v : Stab_double) voll = (*v = Vektor_anlegen(nStab)) && voll;
    voll = (StabExzentrWerte = Matrix_anlegen(nStab, 10)) && voll;
    voll = (QuerWerte = Matrix_anlegen(Zeilen, 6)) && voll;
    voll = (QuerMasse = Matrix_anlegen(Zeilen, 20)) && voll;
    voll = (QuerZusatz = Matrix_anlegen(Zeilen, 2)) && voll;
    voll = (QuerMinusZ = IntVektor_anlegen(Zeilen)) && voll;
    // The strings report lack of memory by an exception, which is turned into the same flag as a
    // null pointer. The extra element makes the indices 1-based.
    try {
      StabText.assign(nStab + 1, std::string());
      QuerName.assign(Zeilen + 1, std::string());
      QuerMasseNamen.assign(Zeilen + 1, {});
    } catch (const std::bad_alloc &) {
      voll = false;
    }
  }
  if (!voll) {
    Staebe_freigeben();
    return Anlegen_melden(nStab, "Stäbe");
  }
  // These factors are set here and not in Stab_Vorgaben_setzen, so a later call of that function
  // keeps changed factors.
  for (int i = 1; i <= nStab; ++i)
    FaktorEA[i] = FaktorGA[i] = FaktorEIy[i] = FaktorGIt[i] = FaktorEIz[i] = FaktorWeitere[i] = 1.0;
  // Runs before bStaebeAngelegt is set, which is why the function also accepts an existing
  // StabKnotLi.
  Stab_Vorgaben_setzen();
  bStaebeAngelegt = 1;
  Protokoll_schreiben("angelegt %i Stäbe\n", nStab);
  Block_vorhanden[Platz_STAB] = 1;
  return 1;
}

void Stab_Vorgaben_setzen() {
  if (!bStaebeAngelegt && !StabKnotLi) return;
  // The smaller count keeps the loop inside the arrays when nStab has changed since they were
  // made.
  const int n = nStab < nStabAngelegt ? nStab : nStabAngelegt;
  for (int i = 1; i <= n; ++i) {
    GelenkLi[i] = GelenkRe[i] = 0;
    // No material until STAM names one, so the completeness check sees a gap.
    StabMaterial[i] = 0;
    StabQuer[i] = 0;
    // Here i serves as a row number. That is within bounds because the table starts with three
    // section rows per member.
    QuerName[i].clear();
    QuerMinusZ[i] = 0;
    BettungQ[i] = BettungYY[i] = 0.0;
    StabAufpunkte[i] = 11;
    StabAufpunkteEL[i] = job_Berechnung == Job_Einflusslinien ? 11 : 0;
    StabDruck[i] = 8;
  }
}

// Needs both counts: nStab bounds the model, nStabAngelegt the memory. Without arrays every number
// is refused, so callers need no separate test.
int Stab_gueltig(int m) { return bStaebeAngelegt && m >= 1 && m <= nStab && m <= nStabAngelegt; }

// Row 0 exists as scratch space but is refused for numbers from the input.
int Querzeile_gueltig(int row) { return bStaebeAngelegt && row >= 1 && row <= nQuerAngelegt; }

// Moves the rows into larger arrays and never shrinks them. Row pointers taken from the old
// matrices are invalid after a call that grows the table.
int Querzeilen_vergroessern(int Zeilen) {
  if (!bStaebeAngelegt) return 0;
  if (Zeilen <= nQuerAngelegt) return 1;
  if (!Anzahl_zulaessig(Zeilen)) return 0;
  const int Alt = nQuerAngelegt;
  auto umziehen = [&](double **&m, int Spalten) {
    double **neu = Matrix_anlegen(Zeilen, Spalten);
    // Both loops include index 0 and the last index, since the arrays run from 0 to n; so the
    // scratch row and column 0, which holds the kind code, move along.
    for (int i = 0; i <= Alt; ++i)
      for (int j = 0; j <= Spalten; ++j) neu[i][j] = m[i][j];
    Matrix_freigeben(m, Alt);
    m = neu;
  };
  umziehen(QuerWerte, 6);
  umziehen(QuerMasse, 20);
  umziehen(QuerZusatz, 2);
  int *z = IntVektor_anlegen(Zeilen);
  for (int i = 0; i <= Alt; ++i) z[i] = QuerMinusZ[i];
  IntVektor_freigeben(QuerMinusZ);
  QuerMinusZ = z;
  QuerName.resize(Zeilen + 1);
  QuerMasseNamen.resize(Zeilen + 1);
  // Raised only after all arrays have been moved, so that the new bound matches what they hold.
  nQuerAngelegt = Zeilen;
  return 1;
}

// Steps through the text by whole characters and cuts at a character boundary. "Träger12" gives
// "Träger1", which is 7 characters but 8 bytes.
std::string Kurztext(const std::string &Text, int Zeichen) {
  size_t i = 0;
  int n = 0;
  while (i < Text.size() && n < Zeichen) {
    const unsigned char c = static_cast<unsigned char>(Text[i]);
    // The leading bits of the first byte give the length: 0xC3, the start of "ä", shifted right by
    // 5 is 6, hence 2 bytes. A byte that starts no valid sequence counts as one character, so the
    // loop always advances.
    size_t l = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence broken off at the end of the text is clipped, so i cannot pass the end.
    if (i + l > Text.size()) l = Text.size() - i;
    i += l;
    ++n;
  }
  return Text.substr(0, i);
}
