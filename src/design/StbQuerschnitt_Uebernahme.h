// Transfer of a reinforced-concrete section record into the stress-strain engine:
// one concrete contour, 12 bars (32 on the circle), the catalogue, one load case.
#pragma once
#include <string>

struct StbQuerschnitt;

// The reason the last transfer refused its record; empty after a transfer that took it.
extern std::string StbQuerschnitt_Ablehnung;

// Rebuilds section model, material table and load case 1 from the record and writes
// Ac, Ic, the cracking moments and rho_max into it. 0 with a message for a section
// without area or a concrete or steel the catalogue lacks (the engine is then empty).
int StbQuerschnitt_uebernehmen(StbQuerschnitt &Q);
// Places the record's bars into the point areas of a section built by the transfer;
// 0 when the section has too few point areas.
int Bewehrungspunkte_setzen(const StbQuerschnitt &Q);
