// Blocks STAB and STAM: member lines, keyword lines of the member block, materials of
// the members.
#pragma once

extern double ScreenFaktor;  // screen pixels per mm of the sheet (SCREEN line)
extern int Stabfarben;       // -9997 once a MARK line coloured members

int STAB_lesen();
int STAM_lesen();
int Exzentrizitaet_lesen();
// Mode 0 places the tangent nodes of every rope roller; mode 1 marks the roller nodes
// (KnotBenutzt) and the roller members (StabGeaendert). A roller that cannot be placed is
// skipped with a line in ListeMeldung. Returns 1.
int Rollen_konstruieren(int Modus);
