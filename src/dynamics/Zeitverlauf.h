// Time-history file of the dynamic load cases ("Tramino_dyna.bin", stream fileDyna)
// and the dynamics state that the pictures read.
//
// Layout, little-endian, no gaps:
//   head:  8 bytes "TRAMDYNA", int32 version, int32 nFrGr, int32 nZeitSchritte,
//          int32 number of dynamic load cases that follow
//   per dynamic load case in ascending case order:
//          int32 case number, int32 step count m, then m records of
//          double time [s], double load-function value, nZeitSchritte + 1 doubles of
//          displacements (entry j belongs to the degree of freedom FrGrListe[j]; entry 0 unused)
// The head lets a reader refuse a file written for another model.
#pragma once
#include <cstdint>
#include <cstdio>

#include "analysis/Dynamikstand.h"

constexpr char Zeitverlauf_Kennung[8] = {'T', 'R', 'A', 'M', 'D', 'Y', 'N', 'A'};
constexpr std::int32_t Zeitverlauf_Version = 1;
constexpr long Zeitverlauf_Kopfgroesse = 8 + 4 * 4;

// Time-curve file ("Tramino_kurv.bin", stream fileKurve): the same head with the mark
// "TRAMKURV", then per dynamic load case int32 case, int32 k, k + 1 doubles of times,
// k + 1 doubles of values [mm], k + 1 int32 marks, and the doubles 0, min, 0, max.
constexpr char Zeitkurve_Kennung[8] = {'T', 'R', 'A', 'M', 'K', 'U', 'R', 'V'};

// Writes the head at the stream's position; 1 when written.
int Zeitverlauf_Kopf_schreiben(FILE *f, int nFrGr, int nZeitSchritte, int nFaelle);
int Zeitkurve_Kopf_schreiben(FILE *f, int nFrGr, int nZeitSchritte, int nFaelle);
// Little-endian fields of both files; 1 when written.
int Int32_schreiben(FILE *f, std::int32_t v);
int Real_schreiben(FILE *f, double v);

// Start values (no time histories).
void Zeitverlauf_zuruecksetzen();
