// Stability diagram of the load-step buckling methods: the load-deformation curve of the
// watched displacement with its first-order line, or the course of the determinant ratio
// over the load factor, with the critical factor eta-ki marked.
#pragma once
#include "drawing/Zeichenflaeche.h"

// X is the horizontal axis (X[0] the step count m), Y the vertical one; both hold the points
// 1..m and two more behind. Drawn in window w + 1, fitted into window w; line style, width
// and colour of the caller are not used. 0 without results, else 1.
int Stabilitaetsdiagramm_zeichnen(Zeichenflaeche &dc, int w, int Stil, double Breite, Farbwert Farbe,
                                  const double *X, const double *Y);
