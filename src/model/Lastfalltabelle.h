// Load cases, combinations and the load-element table of the model.
// Filled by the load-block parsers; read by analysis, results and pictures.
#pragma once
#include <string>
#include <vector>

extern int nLaFa;                          // load cases
extern int nLaKo;                          // combinations; combination k is case nLaFa + k
extern int nMaMi;                          // envelope rules (block MAMI)
extern int nLast;                          // load elements
extern std::vector<std::string> LaFaName;  // [1..nLaFa+nLaKo] case names, at most 7 characters
extern double **LaKoFaktor;                // [1..N][1..nLaKo] factor of case i in combination k
extern double **LaFaDyn;                   // [1..4][1..N] dynamic data per case
extern int *MaMiArt;                       // [1..N] role of the case in the envelope rules
extern double *MaMiFaktor;                 // [1..N] factor of the case in the envelope rules
extern int nFaelleAngelegt;                // nLaFa the case arrays were made for
extern int nLaKoAngelegt;                  // nLaKo the case arrays were made for

extern int *LastFall, *LastTyp, *LastOrt;                      // [1..nLast]
extern double *LastWert1, *LastWert2, *LastWert3, *LastWert4;  // [1..nLast]

// Case arrays for nLaFa (raised to 1 when 0) plus nLaKo combinations; Flag 1 marks
// block LAFA present, 0 block LORD. 1, or 0 in release mode or for impossible counts.
int LaFa_anlegen(int Flag);
// Load elements a model may hold: as many as memory holds (the element list and the
// table take about 100 bytes per element).
int Lastelemente_max();
// Load-element arrays for nLast (at least 1); none above Lastelemente_max, and none when
// memory refuses them (Anlegen_abgewiesen names the count).
void Lastelemente_anlegen();
// Checked access: 1 when case k lies in 1..nLaFa+nLaKo of the allocated arrays.
int Fall_gueltig(int k);

// While an object of this class lives, the load elements of a member are found through an
// index instead of a pass over the whole table, so that evaluating every member costs time
// in proportion to the model. Whoever changes places in the table meanwhile calls
// Stablasten_Index_erneuern. Objects may nest.
class Stablasten_Index {
 public:
  Stablasten_Index();
  ~Stablasten_Index();
  Stablasten_Index(const Stablasten_Index &) = delete;
  Stablasten_Index &operator=(const Stablasten_Index &) = delete;
};
// Builds the index of the living Stablasten_Index anew (none living: nothing to do).
void Stablasten_Index_erneuern();
// The indexed elements of member m, [von, bis); false when no index lives.
bool Stablasten_Bereich(int m, const int *&von, const int *&bis);
// f(j) for every load element j with LastOrt[j] == m, in table order.
template <class F>
void Stablasten_durchlaufen(int m, F &&f) {
  const int *von = nullptr, *bis = nullptr;
  if (Stablasten_Bereich(m, von, bis)) {
    for (; von != bis; ++von) f(*von);
    return;
  }
  for (int j = 1; j <= nLast && LastOrt; ++j)
    if (LastOrt[j] == m) f(j);
}
