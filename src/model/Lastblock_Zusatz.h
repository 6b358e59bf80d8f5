// Load lines of the 3D frame: the load-line reader hands them on after it has taken
// them apart (label, code, ranges, trailing words).
#pragma once

struct Lastzeile;

// Load elements of one load line of the 3D frame (codes read letter by letter):
// 1 good, 0 faulty.
int Lastcodes_3D_schreiben(Lastzeile &z);
