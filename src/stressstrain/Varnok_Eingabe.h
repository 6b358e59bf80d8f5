// Input file of the stress-strain module: the keyword blocks read from fileEin into
// the section model, materials and load cases.
#pragma once
#include <string>

// Code of a keyword: the first four letters of the upper-cased word packed into an
// int when they are one of the 21 keywords (POLY, DUEW, ..., ENDE), else 0.
int Varnok_Schluesselwort(const std::string &Wort);

// Reads the open input file fileEin from its start into the section model and the
// material table, rebuilds ListeWerkzeug from the file and gives the title line.
// 1; 0 when no file is open or the input has errors (reported).
int Varnok_Eingabe_lesen(std::string &Titel);
