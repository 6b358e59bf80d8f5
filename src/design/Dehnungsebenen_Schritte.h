// Stepping of the strain-plane viewer: designs a section record for the current N and M,
// keeps the last successful forces and moves N and M by their increments.
#pragma once

#include "design/StbQuerschnitt.h"

// Results of one design step.
constexpr int Schritt_abgelehnt = -1;  // the section itself was refused (its message shown)
constexpr int Schritt_gescheitert = 0;
constexpr int Schritt_gelungen = 1;

struct Dehnungsebenen_Schritte {
  StbQuerschnitt *Q = nullptr;
  double N = 0, dN = 0, M = 0, dM = 1.0;  // kN, kNm
  int Bewehrungsart = 0;                  // 0 tension, 1 tension and compression, 2 symmetric
  double Richtung = 1.0;
  int ohne_Fortschritt = 0;     // 1: a step designs without moving N and M
  double M_gut = 0, N_gut = 0;  // forces of the last successful design

  // Values at opening, from the record.
  void oeffnen(StbQuerschnitt &Satz);
  // Designs the record for its forces (areas As2 and As1 designed anew); after a failure
  // the last good forces are designed again. The record then holds what the picture shows.
  int bemessen();
  // Moves N and M by their increments (unless ohne_Fortschritt).
  void weiter();
  // Puts the last good forces back (end of a run).
  void letzte_gute_Werte();
  // The edits' values into the record.
  void Werte_uebernehmen();
};
