// State of the dynamic load cases that the analysis run, the lists and the pictures read;
// the dynamics fill it (its files are described in dynamics/Zeitverlauf.h).
#pragma once

extern int Dyn_Lasten;     // nonzero while dynamic load cases with time histories exist
extern int nZeitSchritte;  // displacement values per record less one
extern double dtErgebnis;  // time step stored with the time histories [s]
extern double Zeit;        // time shown by the time displays [s]

// Response-spectrum equivalent loads: 0 off, 1 requested, 2 while the node-deformation
// list writes the equivalent forces per eigenform.
extern int Spektrum_Ersatzlasten;

// Start values (no dynamic results).
void Dynamikstand_zuruecksetzen();
