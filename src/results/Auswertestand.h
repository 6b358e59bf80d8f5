// State of the result evaluation that the pictures read.
#pragma once

extern int Ergebnisse_vorhanden;  // 0 no results, 1 being evaluated, 2 ready
extern double maxWert1;           // largest normal force of the last evaluation, kN

// Start values (no results).
void Auswertestand_zuruecksetzen();
