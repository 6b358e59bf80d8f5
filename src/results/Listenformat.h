// Small helpers of the list rows: six-character case labels and values that would print
// as a negative zero.
#pragma once
#include <string>

// The label cut to six characters (not bytes) and padded with blanks to six.
std::string Feld6(const std::string &Text);
// The value, or 0 when it prints as zero with the given decimals, so that a tiny
// negative value does not show as "-0.00".
double Listenwert(double v, int Stellen);
// Appends v as "%<Breite>.<Stellen>f" writes it (the same digits, without the printf
// machinery: the long member lists spend their time here). A value the fixed form would
// print wider than Breite is written in exponent form within it.
void Fest_anhaengen(std::string &Zeile, double v, int Breite, int Stellen);

// Left-aligned in Breite characters (not bytes), cut to Hoechstens characters when >= 0:
// the "%-8s" and "%-6.6s" of names that may hold umlauts.
std::string Text_links(const std::string &Text, int Breite, int Hoechstens = -1);
