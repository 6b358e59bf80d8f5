// Blocks QULI and STAQ beside their parsers: the unit of the section lines and the
// packed section kind codes.
#pragma once

// Unit factor of QULI dimensions and direct values ([M] 1, [DM] 0.1, [CM] 0.01,
// [MM] 0.001); set back to 1 before the section block is read.
extern double QuerEinheit;

// Kind code of a section row: the two letters and two dots as the four bytes of a
// 32-bit number, first letter highest ("RQ" gives 1381051950), held as a double.
double Querschnittscode(const char *Art);

// Reset of what the section parsers own (new input, tests).
void Querschnitte_zuruecksetzen();
