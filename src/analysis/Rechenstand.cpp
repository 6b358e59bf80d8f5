// State of the analysis: definitions and the allocator of the analysis arrays.
#include "analysis/Rechenstand.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "analysis/Bandloeser.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Dynamikzeilen.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

// Owns the globals that an analysis run shares and the memory behind them. Ergebnisfelder_anlegen
// releases the previous arrays, sizes new ones from the counts in hand and refuses what does not
// fit in memory, so nFrGr and nBand must be set before it. Allocation and release build their work
// lists from the same two functions, release with the counts remembered from allocation. An
// assembly then adds through Band_eintragen while a Band_nullen_beim_Eintragen object lives, which
// clears the rows on the way, and Bandrest later hands back the rounding those adds lost.
int nFrGr = 0;
int nBand = 0;
int nZeilenBand = 0;
double **GesStMatrix = nullptr;
double **LastVektoren = nullptr;
double **Verschiebungen = nullptr;
double **LagerVerschiebung = nullptr;
int *FesselListe = nullptr;
int nFessel = 0;
int nSpalten = 0;

double **StabEndN = nullptr, **StabEndQ = nullptr, **StabEndM = nullptr;
double **StabEndMx = nullptr, **StabEndQy = nullptr, **StabEndMz = nullptr;
double **ErgNLi = nullptr, **ErgQLi = nullptr, **ErgMLi = nullptr;
double **ErgNRe = nullptr, **ErgQRe = nullptr, **ErgMRe = nullptr;
double **ErgMxLi = nullptr, **ErgMyLi = nullptr, **ErgMzLi = nullptr;
double **ErgMxRe = nullptr, **ErgMyRe = nullptr, **ErgMzRe = nullptr;
double *StabEps = nullptr;
double **KnotKraft1 = nullptr, **KnotKraft2 = nullptr, **KnotKraft3 = nullptr;
double **KnotKraft4 = nullptr, **KnotKraft5 = nullptr, **KnotKraft6 = nullptr;
double *LagerKraft1 = nullptr, *LagerKraft2 = nullptr, *LagerKraft3 = nullptr;
double *LagerKraft4 = nullptr, *LagerKraft5 = nullptr, *LagerKraft6 = nullptr;
double **ErgLager1 = nullptr, **ErgLager2 = nullptr, **ErgLager3 = nullptr;
double **ErgLager4 = nullptr, **ErgLager5 = nullptr, **ErgLager6 = nullptr;
double **ErgFeder1 = nullptr, **ErgFeder2 = nullptr, **ErgFeder3 = nullptr;
double **ErgFeder4 = nullptr, **ErgFeder5 = nullptr, **ErgFeder6 = nullptr;
double **FederKraft = nullptr;
double *ErgSumme1 = nullptr, *ErgSumme2 = nullptr, *ErgSumme3 = nullptr;
double SummeReaktion1 = 0, SummeReaktion2 = 0, SummeReaktion3 = 0;
int nLoesung_ungenau = 0;
std::vector<double> Loesungsfehler;
int *SpaltenIndex = nullptr;

int bAnalyseAngelegt = 0, bAnalyse3D = 0;
int nKnotAnalyse = 0, nStabAnalyse = 0, nLagerAnalyse = 0, nFederAnalyse = 0, nSpaltenAnalyse = 0;

int Bild_neu_rechnen = 0;
int bEigenJob = 0;
int bKnickJob = 0;
int bIterJob = 0;
int Knick_Verfahren = 1;
int Knick_gefunden[2] = {0, 0};
int nEigen = 0;
double *EigenWerte = nullptr;
int EigenWerte_angelegt = 0;

// Discards the old values. At least one element is made, so element 1 exists even for n = 0. The
// vector is not in the lists of Tabellen and Vektoren, so it outlives Ergebnisfelder_anlegen.
void EigenWerte_neu(int n) {
  Vektor_freigeben(EigenWerte);
  EigenWerte = Vektor_anlegen(std::max(n, 1));
  EigenWerte_angelegt = std::max(n, 1);
}
int nIter = 0;
int IterationAktuell = 0;
double OmegaAktuell = 0.0;
std::string Fehlertext;

namespace {
// Kept apart from nZeilenBand, which may already hold the next model's value when the old band is
// released.
int nZeilenBandAngelegt = -1;  // rows of GesStMatrix, -1 none
bool Band_frisch = false;      // GesStMatrix is zero as allocated, nothing written yet
int nFGAnalyse = 3;

// One matrix of the group with the row and column counts it is made with.
struct Tabelle {
  // Address of the global pointer, so one loop can both set it and null it.
  double ***Feld;
  int Zeilen, Spalten;
};

// The matrix groups by the counts in hand (at allocation) or remembered (at release).
std::vector<Tabelle> Tabellen(int nK, int nS, int nL, int nF, int nSp, int nDof, int nFG, bool Raum) {
  // Zeilen is what release needs; the column counts matter at allocation alone. That is why
  // nZeilenBand may be read from the global here although it can have changed by the time of
  // release.
  std::vector<Tabelle> t = {
      {&LastVektoren, nSp, nZeilenBand},
      {&Verschiebungen, nSp, nZeilenBand},
      {&LagerVerschiebung, nSp, nDof},
      {&StabEndN, nS, 2},
      {&StabEndQ, nS, 2},
      {&StabEndM, nS, 2},
      {&ErgNLi, nS, nSp},
      {&ErgQLi, nS, nSp},
      {&ErgMLi, nS, nSp},
      {&ErgNRe, nS, nSp},
      {&ErgQRe, nS, nSp},
      {&ErgMRe, nS, nSp},
      {&KnotKraft1, nK, nSp},
      {&KnotKraft2, nK, nSp},
      {&KnotKraft3, nK, nSp},
      {&ErgLager1, nL, nSp},
      {&ErgLager2, nL, nSp},
      {&ErgLager3, nL, nSp},
      {&ErgFeder1, nF, nSp},
      {&ErgFeder2, nF, nSp},
      {&ErgFeder3, nF, nSp},
      {&FederKraft, nF, nFG},
  };
  // Raum must be the same at release as at allocation, otherwise the spatial arrays would leak.
  // Release therefore passes bAnalyse3D, not isRAHM.
  if (Raum) {
    for (double ***f : {&StabEndMx, &StabEndQy, &StabEndMz}) t.push_back({f, nS, 2});
    for (double ***f : {&ErgMxLi, &ErgMyLi, &ErgMzLi, &ErgMxRe, &ErgMyRe, &ErgMzRe})
      t.push_back({f, nS, nSp});
    for (double ***f : {&KnotKraft4, &KnotKraft5, &KnotKraft6}) t.push_back({f, nK, nSp});
    for (double ***f : {&ErgLager4, &ErgLager5, &ErgLager6}) t.push_back({f, nL, nSp});
    for (double ***f : {&ErgFeder4, &ErgFeder5, &ErgFeder6}) t.push_back({f, nF, nSp});
  }
  return t;
}

struct Vektor {
  double **Feld;
  int n;
};

std::vector<Vektor> Vektoren(int nS, int nL, int nSp, bool Raum) {
  std::vector<Vektor> v = {{&StabEps, nS},    {&LagerKraft1, nL}, {&LagerKraft2, nL}, {&LagerKraft3, nL},
                           {&ErgSumme1, nSp}, {&ErgSumme2, nSp},  {&ErgSumme3, nSp}};
  if (Raum)
    for (double **f : {&LagerKraft4, &LagerKraft5, &LagerKraft6}) v.push_back({f, nL});
  return v;
}

void Felder_der_Analyse_freigeben() {
  // Makes a repeated call harmless and keeps remembered counts from being used when nothing was
  // allocated.
  if (!bAnalyseAngelegt) return;
  const int nDof = nFGAnalyse * nKnotAnalyse;
  for (const Tabelle &t : Tabellen(nKnotAnalyse, nStabAnalyse, nLagerAnalyse, nFederAnalyse, nSpaltenAnalyse,
                                   nDof, nFGAnalyse, bAnalyse3D != 0)) {
    Matrix_freigeben(*t.Feld, t.Zeilen);
    *t.Feld = nullptr;
  }
  for (const Vektor &v : Vektoren(nStabAnalyse, nLagerAnalyse, nSpaltenAnalyse, bAnalyse3D != 0)) {
    Vektor_freigeben(*v.Feld);
    *v.Feld = nullptr;
  }
  IntVektor_freigeben(FesselListe);
  IntVektor_freigeben(SpaltenIndex);
  FesselListe = SpaltenIndex = nullptr;
  bAnalyseAngelegt = 0;
}
}  // namespace

int Spaltenzahl_bestimmen() {
  switch (job_Berechnung) {
    case Job_ThII:
      // At least one column, even before an iteration count is set.
      return nIter > 0 ? nIter : 1;
    case Job_Knicken:
      // The member tables hold a row of all columns per member: every column there costs
      // memory even when unused (a tenth of a gigabyte at 10^5 unknowns).
      if (Knick_Verfahren != 3) return std::max(Knick_Eigenformen_max, 2);
      return 101;
    case Job_ThII_Lastfaelle:
    case Job_Eigenfrequenzen:
      return 101;
    default:
      // One column per load case and combination: 3 cases and 2 combinations give 5.
      return nLaFa + nLaKo;
  }
}

namespace {
// Per band entry (i, c <= Bandrest_Spalten): the sum the entry held after the last add and
// the rounding lost by the adds; the rounding stays valid while the entry holds that sum.
struct Bandrest_Eintrag {
  // Summe is compared bit for bit with the band entry; a mismatch shows that the entry was written
  // by other means and Rest no longer applies.
  double Summe = 0, Rest = 0;
};
// Row after row, Bandrest_Spalten entries each: row 3, column 2 lies at 2 * 6 + 1 = 13. Stays
// empty until an add first loses something.
std::vector<Bandrest_Eintrag> Bandreste;
bool Bandreste_fuehren = true;
// Rows from here on still hold what the band held before the assembly in hand; INT_MAX
// when no assembly zeroes as it goes.
int Band_ungenullt_ab = std::numeric_limits<int>::max();

// Clears the rows from the mark up to and including i, then moves the mark behind them; it never
// moves back. With the mark at 0, an entry in row 7 clears rows 0 to 7 and sets it to 8, so a
// later entry in row 3 keeps what was added there. nBand must still be the value the band was
// allocated with.
void Band_nullen_bis(int i) {
  const int bis = std::min(i, nZeilenBandAngelegt);
  for (int r = Band_ungenullt_ab; r <= bis; ++r) std::fill(GesStMatrix[r], GesStMatrix[r] + nBand + 1, 0.0);
  Band_ungenullt_ab = std::max(Band_ungenullt_ab, bis + 1);
}
}  // namespace

Band_nullen_beim_Eintragen::Band_nullen_beim_Eintragen(bool frisch) {
  // Skipping the zeroing needs both the caller's consent and an untouched band. Band_frisch falls
  // with the first assembly, so a second one on the same band zeroes again.
  if (GesStMatrix && !(frisch && Band_frisch)) Band_ungenullt_ab = 0;
  Band_frisch = false;
  Bandreste_leeren();
}

// Rows that received no entry would otherwise keep the previous assembly's values. Resetting the
// mark afterwards lets later calls of Band_eintragen add to the finished band without clearing it.
Band_nullen_beim_Eintragen::~Band_nullen_beim_Eintragen() {
  if (GesStMatrix && Band_ungenullt_ab != std::numeric_limits<int>::max()) Band_nullen_bis(nZeilenBand);
  Band_ungenullt_ab = std::numeric_limits<int>::max();
}

// The former setting is restored at the end rather than simply switched on, so nested objects
// work.
Ohne_Bandreste::Ohne_Bandreste() : vorher_(Bandreste_fuehren) { Bandreste_fuehren = false; }
Ohne_Bandreste::~Ohne_Bandreste() { Bandreste_fuehren = vorher_; }

// Swapping with an empty vector gives the memory back; clear() would keep the capacity.
void Bandreste_leeren() { std::vector<Bandrest_Eintrag>().swap(Bandreste); }

void Band_eintragen(int i, int c, double v) {
  // Has to come before the entry is read, or v would be added to a leftover value.
  if (i >= Band_ungenullt_ab) Band_nullen_bis(i);
  double &a = GesStMatrix[i][c];
  if (c > Bandrest_Spalten || !Bandreste_fuehren) {
    a += v;
    return;
  }
  // Error-free addition: with a = 1e16 and v = 1, s stays 1e16, b is 0 and Fehler is 1. It relies
  // on the operations being evaluated as written; compiler options that reassociate floating point
  // would reduce Fehler to 0.
  const double s = a + v, b = s - a, Fehler = (a - (s - b)) + (v - b);  // exact: a + v = s + Fehler
  const std::size_t k = static_cast<std::size_t>(i - 1) * Bandrest_Spalten + (c - 1);
  if (k >= Bandreste.size()) {
    // Exact adds need no record, so a model without rounding loss never allocates the vector.
    if (Fehler == 0) {
      a = s;
      return;
    }
    // Sized for all equations at once to avoid growing row by row; k + 1 covers a row beyond
    // nFrGr.
    Bandreste.resize(std::max(k + 1, static_cast<std::size_t>(nFrGr) * Bandrest_Spalten));
  }
  Bandrest_Eintrag &e = Bandreste[k];
  // A new record holds Summe 0 and so does not match a nonzero entry: the rest starts from 0,
  // which is right because the adds before it were exact or the entry was set elsewhere.
  e.Rest = (e.Summe == a ? e.Rest : 0.0) + Fehler;
  e.Summe = a = s;
}

double Bandrest(int i, int c) {
  if (c < 1 || c > Bandrest_Spalten || i < 1 || !GesStMatrix) return 0;
  const std::size_t k = static_cast<std::size_t>(i - 1) * Bandrest_Spalten + (c - 1);
  // The size test must stand first, since the vector may be empty or shorter than the band.
  if (k >= Bandreste.size() || Bandreste[k].Summe != GesStMatrix[i][c]) return 0;
  return Bandreste[k].Rest;
}

void GesStMatrix_freigeben() {
  Bandreste_leeren();
  // Without a band allocated here the pointer is only dropped, not freed.
  if (nZeilenBandAngelegt >= 0) Matrix_freigeben(GesStMatrix, nZeilenBandAngelegt);
  GesStMatrix = nullptr;
  nZeilenBandAngelegt = -1;
  Band_frisch = false;
  Bandprotokoll_neu();  // a new band: its first pass goes to the protocol again
}

int Ergebnisfelder_anlegen() {
  // Both releases must precede the next assignment: they still need the old bAnalyse3D to know
  // which arrays exist.
  Felder_der_Analyse_freigeben();
  GesStMatrix_freigeben();
  bAnalyse3D = isRAHM;
  if (Nur_freigeben) return 0;

  const int nDof = nFG_Knoten * nKnot;
  nSpalten = Spaltenzahl_bestimmen();
  // A larger row count set beforehand is kept. 600 equations with band width 30 need at least 630
  // rows.
  if (nZeilenBand < nFrGr + nBand) nZeilenBand = nFrGr + nBand;
  // The band is the one block whose size grows with the square of the model: refuse a
  // size that cannot be requested with a message instead of ending the program.
  auto zu_gross = [] {
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Das Gleichungssystem ist zu groß: " + std::to_string(nFrGr) +
                       " Gleichungen, Bandbreite " + std::to_string(nBand));
    // Zero columns mark the state without results.
    nSpalten = 0;
    return 0;
  };
  if (!Groesse_zulaessig(nZeilenBand, nBand) || !Groesse_zulaessig(nSpalten, nZeilenBand) ||
      !Groesse_zulaessig(nSpalten, nDof) || nSpalten < 0)
    return zu_gross();
  // Built only after nZeilenBand is final, because Tabellen reads it from the global.
  const auto tabellen = Tabellen(nKnot, nStab, nLager, nFeder, nSpalten, nDof, nFG_Knoten, isRAHM != 0);
  const auto vektoren = Vektoren(nStab, nLager, nSpalten, isRAHM != 0);
  // What the arrays take, checked against memory before anything is requested.
  double Werte = (nZeilenBand + 1.0) * (nBand + 1.0) + 2.0 * (nDof + nSpalten);
  // The added 1 counts index 0: 100 members with 2 ends take 101 * 3 = 303 values. Summing in
  // double avoids integer overflow for large models.
  for (const Tabelle &t : tabellen) Werte += (t.Zeilen + 1.0) * (t.Spalten + 1.0);
  for (const Vektor &v : vektoren) Werte += v.n + 1.0;
  if (8 * Werte > Speicher_verfuegbar()) return zu_gross();

  bool voll = true;
  {
    const Anforderung_pruefen pruefen;
    voll = (GesStMatrix = Matrix_anlegen(nZeilenBand, nBand)) != nullptr;
    Band_frisch = voll;
    // The counts are recorded before the remaining allocations, so a partial failure can be
    // released with the right sizes.
    nZeilenBandAngelegt = nZeilenBand;
    nKnotAnalyse = nKnot;
    nStabAnalyse = nStab;
    nLagerAnalyse = nLager;
    nFederAnalyse = nFeder;
    nSpaltenAnalyse = nSpalten;
    nFGAnalyse = nFG_Knoten;
    // The allocation stands left of &&, so it runs even after an earlier failure, and voll stays
    // false once one has failed.
    for (const Tabelle &t : tabellen) voll = (*t.Feld = Matrix_anlegen(t.Zeilen, t.Spalten)) && voll;
    for (const Vektor &v : vektoren) voll = (*v.Feld = Vektor_anlegen(v.n)) && voll;
    voll = (FesselListe = IntVektor_anlegen(nDof)) && voll;
    voll = (SpaltenIndex = IntVektor_anlegen(nSpalten)) && voll;
  }
  nFessel = 0;
  // Must be set before the failure branch, as Felder_der_Analyse_freigeben returns at once while
  // it is 0.
  bAnalyseAngelegt = 1;
  if (!voll) {
    Felder_der_Analyse_freigeben();
    GesStMatrix_freigeben();
    return zu_gross();
  }
  return 1;
}

void Rechenstand_zuruecksetzen() {
  // Releases come first, since they depend on the counts and the 3D flag cleared below.
  Felder_der_Analyse_freigeben();
  GesStMatrix_freigeben();
  // A foreign vector set into LastVektoren (pictures' tests) is only dropped.
  LastVektoren = nullptr;
  nFrGr = nBand = nZeilenBand = nFessel = nSpalten = 0;
  nKnotAnalyse = nStabAnalyse = nLagerAnalyse = nFederAnalyse = nSpaltenAnalyse = 0;
  bAnalyse3D = 0;
  SummeReaktion1 = SummeReaktion2 = SummeReaktion3 = 0;
  nLoesung_ungenau = 0;
  Loesungsfehler.clear();
  Bild_neu_rechnen = 0;
  bEigenJob = bKnickJob = bIterJob = 0;
  Knick_Verfahren = 1;
  Knick_gefunden[0] = Knick_gefunden[1] = 0;
  Vektor_freigeben(EigenWerte);
  EigenWerte = nullptr;
  EigenWerte_angelegt = 0;
  nEigen = nIter = 0;
  IterationAktuell = 0;
  iLastzugModus = 0;
  OmegaAktuell = 0.0;
  Fehlertext.clear();
}
