// One reset of the program state: every owner of global state puts its part back
// here, so a new owner adds its reset in this one place.
#pragma once

// What one input leaves behind: the model and its parsers, the formula variables and
// user functions, and the options of Vorgaben_setzen. The file commands and the
// calculation without a window run it before an input is read.
void Eingabezustand_zuruecksetzen();

// Defaults of a new input: the model's (Vorgaben_setzen), the analysis options and the
// protocol choice, each set by its owner.
void Eingabe_Vorgaben_setzen();

// The whole program state as at start: the input state above and every other owner
// (file commands, analysis, results, pictures, page, tools). The work files stay open
// with their names: they belong to the process (Arbeitsdateien_zuruecksetzen).
// Tests start from it.
void Programmzustand_zuruecksetzen();
