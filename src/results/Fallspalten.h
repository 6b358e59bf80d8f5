// Result columns of the evaluation: the labels of the columns in the lists, the
// combination columns formed from their cases, and the node and coupling forces per column.
#pragma once
#include <string>

// Number of result columns the list in hand prints (usually nLaFa + nLaKo).
extern int nSpaltenDruck;

// Label of a column, six characters wide where a case name stands: eigenform, iteration,
// pattern-loading case or the case name.
std::string Fallbezeichnung_holen(int Spalte);

// Start values (tests, new input).
void Fallspalten_zuruecksetzen();
