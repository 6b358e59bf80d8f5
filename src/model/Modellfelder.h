// Model arrays as a whole: release mode, the allocation of all groups, program and
// member defaults, and the helpers the allocators share.
#pragma once

// Largest count of nodes, members, sections or rows a model may ask for; counts
// from the input above it are refused before anything is allocated.
constexpr int Modell_Eintraege_max = 200000;

extern int Nur_freigeben;  // 1: every allocator frees its group and allocates none

// Runs the node, member, support, spring, coupling and load-case allocators in this
// order; in release mode they only free. Returns the result of the last.
int Felder_freigeben();
// Program defaults for a new input and the program start. Returns 0.
int Vorgaben_setzen();

// A value of the input cut toward zero to an int; NaN and values beyond the int
// range give 0 or a value far above every table, never undefined behaviour.
int Nr_aus_Wert(double v);
// 1 when a count taken from the input may be allocated (1..Modell_Eintraege_max).
int Anzahl_zulaessig(double n);

// Protocol lines of the allocators ("angelegt %i Knoten").
void Protokoll_schreiben(const char *Format, int Zahl);
