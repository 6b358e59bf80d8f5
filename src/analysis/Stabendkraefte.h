// Member end forces, node force sums, support reactions and spring forces after a
// solution, and the result columns they are stored in.
#pragma once

// End forces, reactions and stored columns of every load case (with dynamic loads only
// the dynamic cases). 0 when a case stopped the command (unknown spring letter).
int Ergebnisse_berechnen();
// End forces of all members from row r of LastVektoren and the fixed-end forces stored
// in result column c.
void Stabendkraefte_berechnen(int r, int c);
// Node force sums, spring forces, reactions and sums of case c (plane frame, grillage;
// the 3D truss hands over to Auflagerkraefte_Fachwerk). 0 when a spring letter is
// unknown: the message is shown and the command in hand must stop.
int Auflagerkraefte_berechnen(int c);
// Force sums of supports and springs over all rows, for the lists.
void Summen_bilden();
int Auflagerkraefte_Fachwerk(int c);
// Copies the current end forces, reactions, spring forces and sums into column col.
void Ergebnisspalte_speichern(int col);
