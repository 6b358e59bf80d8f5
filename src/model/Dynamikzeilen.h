// Lines of the load block that are no load lines: how a load case acts in time
// (dynamic excitation), how the load trains of influence lines travel, and the partial
// safety factors of the envelopes. The load-line reader hands them over; they write no
// load element.
#pragma once
#include <string>

// Name of the time-history record of a BEBEN or BASIS line, resolved against the
// input's folder; empty for the built-in record of the dynamics.
extern std::string Zeitverlauf_Name;

// The first line of block MASS whose mass the dynamics cannot use (0, negative, not
// finite or above Masse_max), with its reason; empty when every mass line is usable. Set
// by the MASS reader, cleared when block MASS is read again.
extern std::string Massenzeile_unbrauchbar;
constexpr double Masse_max = 1e12;  // t; more is a slip of the pen, not a structure
// Notes the line in hand when its mass value m is not usable (first one wins).
void Massenwert_pruefen(double m);

// Load trains (lines FAHRT and the PE line whose fourth token is ABSTAND1).
extern double Abstand1;      // first position of the first train on its path, m
extern double Abstand2;      // last position of the first train, m (Abstand1 <= Abstand2)
extern double LastzugWert4;  // step of the stepping commands, m
extern double LastzugWert3;  // least gap between the first train's last and the second train's first load, m
extern int iLastzugModus;    // nonzero while a load train is stepped: no progress texts
extern double LastzugVersatz;  // length of the first train: sum of its load distances, m

// Partial safety factors of permanent and variable loads for internal forces [0],
// support reactions [1] and deformations [2]; 1.0 by default.
extern double GaFg[3];
extern double GaFq[3];

// Rows of LaFaDyn written here (per case, column = case number).
enum Dynamikart {
  Dyn_statisch = 0,
  Dyn_HARMM = 1,
  Dyn_STOSSM = 2,
  Dyn_IMPULS = 3,
  Dyn_FREIE = 4,
  Dyn_BEBEN = 5,
  Dyn_HARMZ = 6,
  Dyn_STOSSZ = 7,
  Dyn_BASIS = 8,
};

// One line of the load block, tokens in the shared buffers, after the 3D frame's
// "KV" rewrite. Returns -1 when the line is a load line (the train length of a PE line
// with ABSTAND1 in token 4 is taken on the way), else 1 for a good and 0 for a faulty
// FAHRT, dynamic or safety-factor line of the current load case nLaFa.
int Lastblock_Sonderzeile_lesen();

// The single steps, in the order the load reader tests them.
int FAHRT_lesen();           // token 1 holds FAHRT
void Lastzuglaenge_lesen();  // token 4 holds ABSTAND1: LastzugVersatz from the distances
// Number 1..10 of the dynamic or safety keyword in token 1 (BASIS HARMZ HARMM BEBEN
// FREIE STOSSM IMPULS STOSSZ GAFG GAFQ, tested in this order), 0 for none.
int Dynamikwort(const std::string &Token1);
int Dynamikzeile_lesen();

// Why the record file at Pfad (resolved) cannot be read: it does not exist, is a folder,
// a pipe or a device, or does not open; empty for a regular file that opens. Nothing is
// read from it.
std::string Zeitverlauf_Datei_Grund(const std::string &Pfad);

// Program defaults of this group (train values 0, safety factors 1).
void Lastzug_Vorgaben_setzen();
// Start values of everything above (new run, tests).
void Dynamikzeilen_zuruecksetzen();
