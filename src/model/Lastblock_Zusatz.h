// Lines of the load block that the load-line reader hands on: the travel, dynamic and
// safety-factor lines, the train length of a PE line, the train positions, and the
// load codes of the 3D frame. Each reads the tokens of the line in hand.
#pragma once

struct Lastzeile;

// "FAHRT" line: 1 good, 0 faulty.
int FAHRT_lesen();
// Train length from a PE line whose token 4 holds "ABSTAND1"; the line is then read
// as a load line.
void Lastzuglaenge_lesen();
// Dynamic and partial-safety-factor lines ("BASIS", "HARMZ", "HARMM", "BEBEN",
// "FREIE", "STOSSM", "IMPULS", "STOSSZ", "GAFG", "GAFQ" in token 1): 1 good, 0 faulty.
int Dynamikzeile_lesen();
// Values the interpreter variables ABSTAND1 and ABSTAND2 take after the first load
// line: the first train position, and that plus the train length and the gap.
void Lastzug_Abstaende(double &Abstand1, double &Abstand2);
// Load elements of one load line of the 3D frame (codes read letter by letter):
// 1 good, 0 faulty.
int Lastcodes_3D_schreiben(Lastzeile &z);
