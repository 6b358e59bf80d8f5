// Block lists of the input: one line list per keyword block, the block-present flags,
// the whole input text and the fault lines shown to the user.
#pragma once
#include <string>
#include <vector>

using Zeilenliste = std::vector<std::string>;

// Block numbers by which the model build, the block editor and the menus address a block.
enum Blocknummer {
  Block_KNOT = 1,
  Block_STAB = 2,
  Block_AUFL = 3,
  Block_FEDE = 4,
  Block_BETT = 5,
  Block_MECH = 6,
  Block_LINK = 7,
  Block_MALI = 8,
  Block_STAM = 9,
  Block_QULI = 10,  // QULI and STAQ in one list
  Block_DREI = 11,  // triangles: no keyword, never read or written
  Block_LAFA = 12,  // LAFA and LAKO in one list
  Block_LORD = 13,  // LORD and LFGP in one list
  Block_MAMI = 14,
  Block_MASS = 15,
  Block_DRUS = 16,
  Block_DRUV = 17,
  Block_STRU = 18,
  Block_TEXT = 19,
  Block_BEMA = 20,
  Block_DYNA = 22,
  Block_SPEK = 23,
  Block_Werkzeug = 52,  // edit list of the stress-strain tool
  Block_Alle = 99,      // the whole input text
};

// Slots of Block_vorhanden: 1 when the block occurs (the reader) or interprets
// without faults (the model build); DYNA holds its line count, slot 21 is the
// line count of block TEXT. Slot 12 is only ever cleared.
enum Blockplatz {
  Platz_KNOT = 0,
  Platz_STAB = 1,
  Platz_AUFL = 2,
  Platz_FEDE = 3,
  Platz_BETT = 4,
  Platz_MECH = 5,
  Platz_LINK = 6,
  Platz_MALI = 7,
  Platz_STAM = 8,
  Platz_QULI = 9,
  Platz_DREI = 10,
  Platz_LAFA = 11,
  Platz_12 = 12,
  Platz_MAMI = 13,
  Platz_LORD = 14,
  Platz_MASS = 15,
  Platz_DYNA = 16,
  Platz_SPEK = 17,
  Platz_DRUS = 18,
  Platz_DRUV = 19,
  Platz_STRU = 20,
  Platz_TEXT = 21,
};
constexpr int Blockplaetze = 22;

extern int Block_vorhanden[Blockplaetze];
extern int &Textfeld_vorhanden;  // slot 21: number of lines of block TEXT
extern int Textfeld_Zeilen;      // rows asked for by a "textfeld=" line of block TEXT

extern Zeilenliste ListeKNOT, ListeSTAB, ListeAUFL, ListeFEDE, ListeBETT, ListeMECH, ListeLINK, ListeMALI,
    ListeSTAM, ListeQULI, ListeDREI, ListeLAFA, ListeLORD, ListeMAMI, ListeMASS, ListeDRUS, ListeDRUV,
    ListeSTRU, ListeTEXT, ListeBEMA, ListeDYNA, ListeSPEK;
extern Zeilenliste ListeAlle;       // the whole input from line 2 on, as read or as written
extern Zeilenliste ListeMeldung;    // fault lines shown to the user
extern Zeilenliste ListeHinweis;    // notices to the user (no faults): the result list prints them
                                    // under "Hinweise:"
extern Zeilenliste ListeKI;         // "KI" lines of block LINK
extern Zeilenliste ListeKnotBezug;  // roller lines of block KNOT
extern Zeilenliste ListeWerkzeug;   // edit list of the special tools (blocks 50, 51, 52)

// Adds Text to ListeMeldung unless it is there already: passes that run again (iterations,
// redraws) report a fault once.
void Meldung_einmal(const std::string &Text);

// The list of a block number (1..20, 22, 23, 52, 99); nullptr for any other number.
Zeilenliste *Blockliste(int Block);
// The Block_vorhanden slot of a block number, -1 when it has none.
int Blockplatz_von(int Block);

// Empties every block list, the whole text, the fault lists and the model counts, and
// clears the present flags the reader sets. Callers pass 1.
int Blocklisten_loeschen(int a);
// Replaces one block list by a copy of Liste. Accepts 1..10, 12..20, 52 and 99 (and
// then marks the input as not checked); 0 for any other number.
int Blockliste_setzen(const Zeilenliste &Liste, int Block);
// Textfeld_vorhanden = line count of block TEXT; Textfeld_Zeilen from "textfeld=".
int Textfeld_lesen();

// Reset of everything this file owns (new run, tests).
void Blocklisten_zuruecksetzen();
