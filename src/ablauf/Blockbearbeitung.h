// Editing of one keyword block: the block editor's set-up per block, the rebuild of just
// that block afterwards, and the rebuild of the load cases alone.
#pragma once
#include <functional>
#include <string>

#include "model/Blocklisten.h"

extern int Editor_OK;               // the block editor was closed with OK once in this run
extern Zeilenliste ListeLaFaNamen;  // numbered case names offered by the editor of block MAMI

// What the block editor is opened with and what it hands back.
struct Blockeditor_Auftrag {
  int Block = 0;            // block number (1..23, 50, 51, 52, 99)
  std::string Titel;        // window caption
  std::string Spaltenkopf;  // column heads
  std::string Stichwort;    // keyword of the block
  std::string Hinweis;      // short value text
  std::string Muster;       // first sample line
  Zeilenliste Zeilen;       // in: the lines to edit; out: the lines after OK or the last apply
  bool OK = false;          // out: closed with OK (false: cancelled)
};

// The block editor of the window program; unset (tests, runs without a window) the
// editor counts as cancelled and the lines stay as they were put in.
std::function<void(Blockeditor_Auftrag &)> &Blockeditor_Dienst();

// Sets the editor up for block n, shows it and puts its lines back into the block's
// list; 1, or 0 for a number the editor has no set-up for. OK (optional) tells whether
// the editor was closed with OK.
int Eingabeliste_bearbeiten(int Block, bool *OK = nullptr);
// Fills ListeLaFaNamen from the case names (block MAMI only; empty for others).
int LaFa_Nummernliste_fuellen(const Zeilenliste &Liste, int Block);
// +n: edit block n, then rebuild it; -n: rebuild block n only (-20 deletes the text
// field). 1, or 0 for a code whose magnitude is not 1..23, and for 21.
int Block_uebernehmen(int Code);
// Rebuilds the load cases alone from block LAFA and reads their elements back.
// 1 rebuilt; 0 without load block or when the case tables could not be made.
int LaFa_neu_interpretieren();

// Edits not yet in the input file. The file commands and the calculation note the block
// lists whenever the input file was read or written; the lists differing from that note
// (and not all empty) are unsaved edits.
void Eingabestand_merken();
bool Eingabe_ungesichert();

// Start values of this file's globals (tests, new run).
void Blockbearbeitung_zuruecksetzen();
