// Model build: counts the block entries, allocates the model arrays and hands every
// block line to its parser; faulty lines are marked "??: " and reported. Also the
// state flags the input reader shares. The model counts live beside their tables.
#pragma once
#include <string>
#include <vector>

#include "model/Dreiecktabelle.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Stabtabelle.h"

extern int nLastZeilen;           // load lines read; 0 = no loads
extern int nKnotBezug;            // roller lines in ListeKnotBezug
extern int nEingabeFehler;        // input and design errors
extern int bLFGP;                 // 1: the loads come from the load-group block
extern int Status_ok;             // a model is in hand
extern int Eingabe_vollstaendig;  // nonzero when the minimum input for a calculation exists

// Sets the counts of every table, the running counters and the load-group mode to 0.
void Modellzaehler_nullen();

extern double maxStreckenlast;  // largest distributed load, kN/m
extern double maxEinzellast;    // largest point load, kN

// Blocks whose lines were seen but whose parser is not in this program yet; a
// calculation must refuse the model while this list is not empty.
extern std::vector<std::string> Bloecke_ausstehend;
void Block_ausstehend(const std::string &Name);

// Faulty lines found by the last Blockliste_interpretieren.
extern int Blockfehler_Zeilen;

// Builds the whole model from the block lists; returns the number of faults
// (0 = complete and free of list faults). With Esc_erlaubt (the build of an input just
// read from its file) a long build shows how far it is in the status bar and stops at
// Esc: the model and the block lists are then emptied, as after an aborted read, a
// message names the step, and the result is Aufbau_abgebrochen.
int Modell_aufbauen(bool Esc_erlaubt = false);
constexpr int Aufbau_abgebrochen = -1;
// Called at the end of every model build (the result selector's refill, set by the
// pictures); null: nothing.
extern void (*Nach_Modellaufbau)();
// Called when the model is reset (the evaluation points free their tables, set by the
// results); null: nothing.
extern void (*Beim_Modellruecksetzen)();
// Nodes, members and structures; adds faults and block names to the report.
// 1 when a STRU block is present and good.
int Knoten_Staebe_aufbauen(std::string &Bericht, int &Fehler);
// Interprets one block list (block numbers 1..23). 1 when it holds a non-blank line
// and no faulty line.
int Blockliste_interpretieren(std::vector<std::string> &Liste, int Block);
// Number of entries the list will produce by the counting code (-1, 1, 2, 3, 12, 13,
// 77); beyond Modell_Eintraege_max it stands for "too many".
int Blockeintraege_zaehlen(const std::vector<std::string> &Liste, int Code);
// Empties the model: counts 0, every model array freed, parser state reset.
void Modell_zuruecksetzen();
// Notices of the last model build (numbers defined twice): a calculation starts its
// notice list with them.
const std::vector<std::string> &Aufbau_Hinweise();
// A notice of the build: a line read as written whose effect the user may not expect.
void Aufbau_Hinweis(const std::string &Hinweis);
// Notes that nodes already placed are placed again by a later line (a copy, a spatial
// form): Anzahl of them, the first Erster; the later place holds.
void Knoten_ueberschrieben(int Erster, int Anzahl, const std::string &Wodurch);

// Passes of one B-LOOP group at most.
constexpr int Schleifen_max = 100000;
