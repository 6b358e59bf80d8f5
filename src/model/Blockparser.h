// The block-line parsers the model build dispatches to. Each reads the tokens of the
// line in hand (Tok_Wert, Tok_Text, Tok_Art, Eingabezeile_aktuell) and returns 1 for a good line,
// 0 for a faulty one.
#pragma once

int KNOT_lesen();
int KNOT3D_lesen();
int STAB_lesen();
int STAM_lesen();
int MALI_lesen();
int AUFL_lesen();
int FEDE_lesen();
int BETT_lesen();
int MECH_lesen();
int LINK_lesen();
int QULI_lesen();
// Forgets the section names of the last pass over the QULI lines, before a new one.
void QULI_Namen_vergessen();
int STAQ_lesen();
int LAFA_lesen();
int LAKO_lesen();
int LORD_lesen();
int LFGP_lesen();
int MAMI_lesen();
int MASS_lesen();
int DRUS_lesen();
int DRUV_lesen();
int STRU_lesen();
int SPEK_lesen();

// Services of later blocks that the build and the geometry routines call.
void Querschnitte_sortieren();
void Lastelement_schreiben(int Fall, int Typ, int Ort, double w1, double w2, double w3, double w4);
// Reopens the load echo and load-element files "w+" before the load block is read.
void Lastdateien_oeffnen();
