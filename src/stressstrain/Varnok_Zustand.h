// State of the stress-strain module that other subsystems ask about.
#pragma once

extern int Varnok_Ergebnisse[3];  // [0] 1 after the module produced its pages (results to print)

void Varnok_Zustand_zuruecksetzen();  // no results
