// One reset of the program state: every owner of global state puts its part back
// here, so a new owner adds its reset in this one place.
#pragma once

// What one input leaves behind: the model and its parsers, the formula variables and
// user functions, and the options of Vorgaben_setzen. The file commands and the
// calculation without a window run it before an input is read.
void Eingabezustand_zuruecksetzen();

// The whole program state as at start: the input state above and every other owner
// (files, analysis, results, pictures, page, tools). Tests start from it.
void Programmzustand_zuruecksetzen();
