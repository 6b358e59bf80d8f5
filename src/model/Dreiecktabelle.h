// Triangle table of plane-stress triangles (corner nodes and one material for all).
// No input block fills it yet, so nDrei stays 0; the analysis runs over its rows.
#pragma once
#include <array>

constexpr int Dreiecke_max = 100;  // rows the triangle reader accepts

extern int nDrei;                                                 // triangle rows
extern std::array<std::array<int, 4>, Dreiecke_max + 1> DreiTab;  // [1..nDrei][1..3] corner nodes
extern double DreiE;                                              // modulus of elasticity, kN/m²
extern double DreiNue;                                            // Poisson's ratio
extern double DreiDicke;                                          // thickness, m

// Empty table and zero material values (nDrei is set to 0 with the other model counts).
void Dreiecke_zuruecksetzen();
