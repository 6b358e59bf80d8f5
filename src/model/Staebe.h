// Blocks STAB and STAM: member lines, keyword lines of the member block, materials of
// the members.
#pragma once

extern double ScreenFaktor;  // screen pixels per mm of the sheet (SCREEN line)
extern int Stabfarben;       // -9997 once a MARK line coloured members

int STAB_lesen();
int STAM_lesen();
int Exzentrizitaet_lesen();
