// Section force integration of the stress-strain engine: exact integrals of the
// piecewise polynomial stresses over clipped contours, and the tangent stiffness.
#pragma once

// Area moments of a region, int u^i v^j dA for i + j <= 4, in the order A, u, v,
// u², uv, v², u³, u²v, uv², v³, u⁴, u³v, u²v², uv³, v⁴.
constexpr int Momente_Anzahl = 15;
constexpr int Moment_Index(int i, int j) { return (i + j) * (i + j + 1) / 2 + j; }

struct QS_Linearisierung;

// Integrates the plane: N = int sig dA, Mv = int sig v dA, Mu = -int sig u dA.
// Returns the strain-limit check (1 or 0), or -1 for an internal error (protocol line).
int Schnittkraefte_integrieren(int Iteration, double eps0, double kx, double ky, double *N, double *Mv,
                               double *Mu);
// Clips contour c to eps_lo <= eps <= eps_hi of the current plane into its work polygon; its point count.
int Kontur_beschneiden(int c, int Iteration, double eps_lo, double eps_hi);
// Edge A-B against the level: code +1 above, -1 below, 0 crossing with the point.
void Kante_schneiden(double uA, double vA, double uB, double vB, double epsA, double epsB, double Niveau,
                     double *u, double *v, int *Code);
// Moments up to degree Ordnung + 1 of the work polygon of contour c.
void Polygon_Momente(int c, int Ordnung, double M[Momente_Anzahl]);
// Moments up to degree Ordnung + 1 of the triangle (origin, A, B), signed by its turn.
void Dreieck_Momente(int Ordnung, double uA, double vA, double uB, double vB, double M[Momente_Anzahl]);
// A, A u, A v, A u², A v², A u v of a point area.
void Punktflaeche_Momente(double A, double u, double v, double M[6]);
// F0 and K of one polynomial piece of shape Form (0..3) over a region with moments M.
void Abschnittskraefte_berechnen(int Form, double a0, double a1, double a2, double a3, double eps0, double kx,
                                 double ky, const double M[Momente_Anzahl], QS_Linearisierung *S);
// Shape, interval and tangent (intercept b, slope t) of piece k of material m at the
// strain; 0 with a protocol line for a piece that does not exist.
int VarnokBer(int m, int k, double eps, int *Form, double *b, double *t, double *eps1, double *eps2);
