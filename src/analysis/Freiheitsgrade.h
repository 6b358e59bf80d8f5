// Preparation of the equation system: member values, rope rollers, degree-of-freedom
// numbering, band width and the restraint list.
#pragma once

// Marks the nodes that carry structure (members, springs, couplings, triangles) in
// KnotBenutzt and numbers their degrees of freedom in KnotFrGr (ascending node order;
// a node without structure gets 0; KnotFrGr[0] = numbered nodes). Returns nFrGr.
int Freiheitsgrade_numerieren();
// Free degrees of freedom of the model as it stands, without the analysis arrays: the
// directions of the nodes that carry structure less their restraints (an upper bound: the
// run also locks directions without stiffness). Changes nothing.
int Freie_Freiheitsgrade_zaehlen();
// Band width from members, triangles, couplings and K springs; sets and returns nBand.
int Bandbreite_berechnen();
// Member lengths and stiffnesses from material and section, with the analysis options.
void Stabwerte_berechnen();
// Restraint list from the support lines: every fixed degree of freedom once. Supports on
// nodes without degrees of freedom are skipped and listed in ListeMeldung. Returns nFessel.
int Fesselliste_aufstellen();
// Position 1..Anzahl of the degree of freedom in FrGrListe, 0 when absent.
int FrGr_suchen(int Anzahl, int FrGr);
