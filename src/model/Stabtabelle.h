// Member table and cross-section rows of the model.
// Written by the block parsers; read by analysis, results, drawing and design.
#pragma once
#include <array>
#include <string>
#include <vector>

extern int nStab;                     // number of members
extern int *StabKnotLi, *StabKnotRe;  // [1..nStab] start and end node, 0 = none
extern int *StabWinkelBezug;          // [1..nStab] axis reference: node k > 0, -h auxiliary point h, 0 none
extern double *StabWinkel;            // [1..nStab] rotation of the member axes, degrees
extern std::vector<std::string> StabText;          // [1..nStab] member text, at most 7 characters
extern int *GelenkLi, *GelenkRe;                   // [1..nStab] release codes x-z / x-y plane (six bits)
extern int *GelenkLiKopie;                         // [1..nStab] working copy of GelenkLi per analysis
extern int *StabMaterial;                          // [1..nStab] material number, 0 = none given
extern int *StabQuer;                              // [1..nStab] section row, 0 = none, -m = as member k-m
extern int *StabFarbe;                             // [1..nStab] drawing colour, 0 = by section rank
extern int *StabInfo;                              // [1..nStab] 1: named in an INFO line
extern int *StabDruck;                             // [1..nStab] print and design flag word (default 8)
extern int *StabAufpunkte;                         // [1..nStab] evaluation points (default 11)
extern int *StabAufpunkteEL;                       // [1..nStab] evaluation setting for influence lines
extern int *StabDruckV, *StabDRUS, *StabBemessen;  // [1..nStab] DRUV, DRUS membership, design flag
extern double *DrusWertLi, *DrusWertRe;            // [1..nStab] DRUS/DRUV values at start, end
extern double *HalbeLagerBreiteLi, *HalbeLagerBreiteRe;                   // [1..nStab] half support widths, m
extern double *Knicklaenge;                                               // [1..nStab] buckling length, m
extern int *StabGeaendert, *StabArt, *StabTHII, *StabAusgefallen;         // [1..nStab]
extern double *StabLaenge;                                                // [1..nStab] member length, m
extern double *StabEA, *StabEIy, *StabEIz, *StabGAy, *StabGAz, *StabGIt;  // [1..nStab] stiffnesses
// Shear stiffness of a member without shear deformation. The buckling job takes such a
// member as rigid in shear: as a finite stiffness it would lower every buckling load by the
// fraction N / GA.
constexpr double GA_ohne_Schub = 1e9;
extern double *BettungQ, *BettungYY, *BettungX, *BettungY, *BettungZ, *BettungXX;  // [1..nStab] bedding
extern double *StabNII;                               // [1..nStab] normal force of the second-order terms, kN
extern double *MasseStabX, *MasseStabY, *MasseStabZ;  // [1..nStab] distributed masses
extern double *MasseStabRX, *MasseStabRY, *MasseStabRZ;  // [1..nStab]
extern int *StabExzentr;                                 // [1..nStab] bit 1 end A, bit 2 end B eccentric
extern double **StabExzentrWerte;                        // [1..nStab][1..10] e1..e5 end A, e6..e10 end B
extern double *FaktorEA, *FaktorGA, *FaktorEIy, *FaktorGIt, *FaktorEIz,
    *FaktorWeitere;  // [1..nStab], default 1

// Cross-section rows (blocks QULI and STAQ): 3*nStab rows at first, grown by the
// section parsers when the lines need more (nQuerAngelegt rows, row 0 scratch).
extern int nQuer;            // rows filled by blocks QULI and STAQ
extern double **QuerWerte;   // [0..nQuerAngelegt][0..6] kind code, A, Ay, Az, It, Iy, Iz (m², m⁴)
extern double **QuerMasse;   // [0..nQuerAngelegt][0..20] dimensions, m (angles rad)
extern double **QuerZusatz;  // [0..nQuerAngelegt][0..2] edge distances: 1 du', 2 do', 0 third, m
extern std::vector<std::string>
    QuerName;  // [0..nQuerAngelegt] section name, kept whole (lists print 7 characters)
extern std::vector<std::array<std::string, 3>>
    QuerMasseNamen;        // [row][1..2] start and end section of a mean ("VD") row
extern int *QuerMinusZ;    // [0..nQuerAngelegt] 1 for the "-Z" variant
extern int nQuerAngelegt;  // rows the section arrays hold

extern int bStaebeAngelegt;  // 1 while the member arrays exist
extern int nStabAngelegt;    // member count the arrays were made for

// Frees the member group and allocates it for nStab, then sets the member defaults.
// 1, or 0 in release mode, for nStab < 1 or an impossible count.
int Staebe_anlegen();
// Member defaults: no releases, no material (0), no section, 11 points, print word 8.
void Stab_Vorgaben_setzen();

// Checked access for writes whose index comes from the input.
int Stab_gueltig(int m);
int Querzeile_gueltig(int row);
// Grows the section rows to at least Zeilen, keeping their contents. 1, or 0 without
// member arrays or for an impossible count.
int Querzeilen_vergroessern(int Zeilen);

// Text slots of 7 characters (UTF-8 characters, not bytes).
std::string Kurztext(const std::string &Text, int Zeichen = 7);
