// Equation tool: expressions of the formula language, a root of f(x) = 0 in an
// interval, and the roots of quadratic and cubic equations, as result texts.
#pragma once
#include <string>

enum Gleichungsart {
  Gleichung_Ausdruck = 0,     // expressions separated by ";"
  Gleichung_Nullstelle = 1,   // f(x) = 0 between two bounds
  Gleichung_quadratisch = 2,  // a b c of a*x²+b*x+c
  Gleichung_kubisch = 3,      // a b c d of a*x³+b*x²+c*x+d
};

// The result text of the method for the input line; Bogenmass 1 takes angles in
// radians. a_Text and b_Text are the interval bounds of the root search (0 when
// unreadable). A root search that fails shows "keine Lösung".
std::string Gleichung_loesen(int Art, const std::string &Eingabe, int Bogenmass, const std::string &a_Text,
                             const std::string &b_Text);
