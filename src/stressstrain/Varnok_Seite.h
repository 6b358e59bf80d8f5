// Stress-strain page: one picture per load case with the section, the strain
// diagram, the zero line, the principal axes and the moment vector.
#pragma once

class Zeichenflaeche;

// Draws the page from the kept run; 1, or 0 when nothing was drawn beyond the frame.
// Draws only: the section model stays as read.
int Varnok_zeichnen(Zeichenflaeche &dc);

// For a value running linearly from f at P to g at Q: code = |sign(f - level) +
// sign(g - level)| (2 no crossing, 1 one end on the level, 0 a crossing) and, when
// code != 2 and |g - f| > 1e-10, the point where the value is the level.
void Niveaupunkt_berechnen(double xP, double yP, double xQ, double yQ, double f, double g, double Niveau,
                           double *x, double *y, int *Code);
