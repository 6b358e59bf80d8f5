// Load lines of the load block: the line as the reader takes it apart, the walk over
// its ranges, the load elements kept for the analysis, and the reader's run state.
#pragma once
#include <functional>
#include <string>
#include <vector>

// 1 once the interpreter variables ABSTAND1 and ABSTAND2 were defined for the input in
// hand (after its first complete load line); 0 again with a new model.
extern int Abstand_definiert;

// One load line, taken apart by the load-line reader.
struct Lastzeile {
  std::string Bezeichnung;    // label in front of the first "-" of token 1 (free text)
  std::string Code;           // load code behind it
  int Slot = 0;               // 1-based slot of the code in the code string (not the 3D frame)
  int erster_Bereich = 0;     // first range token
  int letzter_Bereich = 0;    // last range token
  int Grenze = 0;             // count the range numbers must not exceed (nodes or members)
  bool TYPW = false;          // trailing "TYPW": node loads lumped from member ranges
  bool LFNZ = false;          // trailing "LFNZ": intensities times fnz(z) (3D frame)
  bool Eigengewicht = false;  // trailing G of a W code: value times self weight
  char Richtung = 0;          // GG: direction letter
  std::string Marke;          // ">>" or "<<"; empty without a repetition marker
  std::string Anweisungen;    // statements behind the marker
  std::string Vorn;           // the line in front of the marker
};

// Calls f(k) for every number of the range tokens of the line, in order. With a
// repetition marker and Schritte set, the statements behind the marker are evaluated
// and the line is read again before every number after the first (with "<<" the line is
// read again before the first too), so the values of the tokens step. false when a
// range is refused or f refuses.
bool Bereiche_durchlaufen(Lastzeile &z, bool Schritte, const std::function<bool(int)> &f);

// Nodes that get degrees of freedom (Lager.h); node loads elsewhere would act on
// another node's. Kept for the load block in hand.
bool Knoten_traegt_Struktur(int k);

// Copies the load elements of the last load-block reading into the element table
// (LastFall .. LastWert4, nLast). With the load-group form (bLFGP) the load cases
// become one per element place and the envelope rules are set.
void Lastelemente_lesen();

// True when the element table holds the load elements of the last load-block reading as
// they were read (an analysis may have changed them: its factor list, an influence load).
bool Lastelemente_wie_gelesen();

// Reset of the reader (elements, echo file, train-variable flag): new input, tests.
void Lasten_zuruecksetzen();
