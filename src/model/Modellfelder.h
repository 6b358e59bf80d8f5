// Model arrays as a whole: release mode, the allocation of all groups, program and
// member defaults, and the helpers the allocators share.
#pragma once

#include <climits>
#include <string>

// Largest count of nodes, members, sections or rows that the index arithmetic of the
// tables allows (several entries per node or member stay within int); counts from the
// input above it are refused before anything is allocated. What memory allows is
// checked apart (Anzahl_anlegbar).
constexpr int Modell_Eintraege_max = INT_MAX / 16;

// The count an allocator of the model refused ("Zu viele Stäbe: 129260"), empty when
// none; emptied at the start of each model build. The build stops with this message.
extern std::string Anlegen_abgewiesen;
// Bytes the model tables may take: the main memory of the machine.
double Speicher_verfuegbar();
// 1 when n entries of about Bytes each may be allocated (1..Modell_Eintraege_max and
// within memory); else Anlegen_abgewiesen names Was and n, and 0.
int Anzahl_anlegbar(double n, double Bytes, const char *Was);
// Records the refusal of n entries of Was (a request the system refused); returns 0.
int Anlegen_melden(double n, const char *Was);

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
