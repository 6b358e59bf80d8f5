// Model build: counts the block entries, allocates the model arrays and hands every
// block line to its parser; faulty lines are marked "??: " and reported.
#pragma once
#include <string>
#include <vector>

// Slots of Block_vorhanden per block.
enum Blockslot {
  Slot_KNOT = 0,
  Slot_STAB = 1,
  Slot_AUFL = 2,
  Slot_FEDE = 3,
  Slot_BETT = 4,
  Slot_MECH = 5,
  Slot_LINK = 6,
  Slot_MALI = 7,
  Slot_STAM = 8,
  Slot_QULI = 9,
  Slot_DREI = 10,
  Slot_LAFA = 11,
  Slot_12 = 12,
  Slot_MAMI = 13,
  Slot_LORD = 14,
  Slot_MASS = 15,
  Slot_DYNA = 16,
  Slot_SPEK = 17,
  Slot_DRUS = 18,
  Slot_DRUV = 19,
  Slot_STRU = 20,
  Slot_TEXT = 21,
};

extern int nLastZeilen;          // load lines read; 0 = no loads
extern double maxStreckenlast;   // largest distributed load, kN/m
extern double maxEinzellast;     // largest point load, kN
extern int bLFGP;                // 1: the loads come from block LFGP
extern int Eingabe_vollstaendig; // nonzero when the minimum input for a calculation exists

// Blocks whose lines were seen but whose parser is not in this program yet; a
// calculation must refuse the model while this list is not empty.
extern std::vector<std::string> Bloecke_ausstehend;
void Block_ausstehend(const std::string &Name);

// Faulty lines found by the last Blockliste_interpretieren.
extern int Blockfehler_Zeilen;

// Builds the whole model from the block lists; returns the number of faults
// (0 = complete and free of list faults).
int Modell_aufbauen();
// Nodes, members and structures; adds faults and block names to the report.
// 1 when a STRU block is present and good.
int Knoten_Staebe_aufbauen(std::string &Bericht, int &Fehler);
// Interprets one block list (block numbers 1..23). 1 when it holds a non-blank line
// and no faulty line.
int Blockliste_interpretieren(std::vector<std::string> &Liste, int Block);
// Number of entries the list will produce by the counting code (-1, 1, 2, 3, 12, 13,
// 77); at most Modell_Eintraege_max + 1, which stands for "too many".
int Blockeintraege_zaehlen(const std::vector<std::string> &Liste, int Code);
// Empties the model: counts 0, every model array freed.
void Modell_zuruecksetzen();

// Passes of one B-LOOP group at most.
constexpr int Schleifen_max = 100000;
