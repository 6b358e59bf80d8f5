// Blocks AUFL, FEDE, BETT and LINK beside their parsers: the triangle reader, the
// check of supports on nodes without structure, and the coupling-file reader.
#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Dreiecktabelle.h"  // triangle rows DreiTab; nDrei (Modell.h) the highest row in use

// Reader of a triangle line; no block dispatches to it (triangle lines are faulty).
int DREI_lesen();

// Flags [0..nKnot]: 1 for a node that gets degrees of freedom: an end of a member
// with both ends, the node of a spring row read so far, a node of a coupling read so
// far, a corner of a triangle.
std::vector<char> Knoten_mit_Struktur();
// Supports on nodes without structure would act on another node's degrees of freedom:
// each such row adds a line to Bericht and to ListeMeldung. Returns their number.
int Lager_ohne_Struktur_pruefen(std::string &Bericht);

// Stiffness block of a coupling file, read as plain numbers (no formulas): one row per
// degree of freedom of a node, row r with nFG - r + 1 values, separated by blanks or
// commas; empty lines, "//" comments and "/*" .. "*/" regions are skipped. 1 when the
// file holds exactly nFG rows of numbers; 0 with Fehler set (German text). Texte, when
// given, receives the text of each row.
int Koppeldatei_Werte_lesen(const std::filesystem::path &Pfad, int nFG,
                            std::vector<std::vector<double>> &Zeilen, std::string &Fehler,
                            std::vector<std::string> *Texte = nullptr);

// Reset of the parser state of these blocks (new input, tests): the triangle rows.
void Lagerparser_zuruecksetzen();
