// Exact bending member by power series: beam on elastic bedding with shear deformation,
// second-order normal force and frequency term; stiffness, fixed-end forces and the
// state at any point of the member. One member at a time (shared state, not re-entrant).
#pragma once

// The member in hand, filled by Stabdaten_setzen and Torsion_Bettung_setzen.
struct Reihenstab_Daten {
  int Art = 0;                            // effective member kind (Stabtyp_wirksam): 1..3 carry no bending
  double L = 0;                           // length, m
  double N = 0;                           // normal force of the series, kN (tension positive)
  double EI = 0;                          // bending stiffness, kNm²
  double t = 0;                           // axial (grillage, plane 2: torsional) stiffness
  double GA = 0;                          // shear stiffness, kN
  double omega2 = 0;                      // square of the circular frequency
  double kq = 0, kr = 0, kx = 0;          // transverse, rotational and axial bedding less the mass terms
  double phi = 0, g = 0, h = 0, eps = 0;  // EI/(L²GA), kq L⁴/EI, kr L²/EI, N L²/EI
  double lambda = 1, mu = 1, nu = 0;      // 1/(1+eps phi), lambda + h lambda phi, lambda eps + h
};
extern Reihenstab_Daten Reihenstab;

extern int Stabebene;                // 1: x-z plane (all plane structures), 2: x-y plane of the 3D frame
extern double Reihenstelle;          // position of the series (dimensionless, or m for the axial part)
extern double Reihen_k1, Reihen_k2;  // coefficients of w'''' = k1 w'' + k2 w
extern double Transfermatrix[5][5];  // [1..4][1..4]: Z(xi) = T(xi) Z(0) + load terms
// End states: bending (w EI/L², w' EI/L, M, Q L) in 1..4, axial (u, N) in 5, 6;
// Zustand_B[7] pre-inclination (type 18), [8] bow rise (type 19).
extern double Zustand_A[7];
extern double Zustand_B[9];
extern int Reihenwarnung_Stab;  // member of the last range warning box, 0 none
// While set, the series' range is neither shown nor listed: the buckling factors state the
// accuracy of their own levels themselves, and most levels on the way are only probes.
extern int Reihenbereich_still;

// Effective member kind: StabArt[m], except that tension-only and compression-only
// members (1, 2) count as ordinary (0) while member failure is off.
int Stabtyp_wirksam(int m);

// f_n at Reihenstelle with Reihen_k1, Reihen_k2.
double Reihenfunktion(int n);
// Bending data of member m into Reihenstab, Reihen_k1, Reihen_k2 (plane Stabebene).
void Stabdaten_setzen(int m);
// Axial (torsional) stiffness and bedding of member m; Reihen_k1 = kx / t, Reihen_k2 = 0.
void Torsion_Bettung_setzen(int m);
// Transfermatrix for xi = x / L of member m.
void Reihenkoeffizienten_berechnen(int m, double x);
// Axial values at x: u(x) = a u_A + b N_A, N(x) = c u_A + d N_A; 0 (all four 0) when t = 0.
int Reihenwerte_an_Stelle(int m, double x, double *a, double *b, double *c, double *d);
// 6 x 6 stiffness in member axes, slots (u, w, phi) at A then B, rows and columns 1..6.
// 0 (matrix zero) for a length <= 0, a failed member or a member that is a mechanism
// by its own terms (no finite stiffness).
int Stabsteifigkeit_Reihe(int Ebene, int m, double K[7][7]);
// Load terms of the member loads of a case at x, added to L[1..6]; 0 for a length <= 0.
int Stablastterme_berechnen(int m, int LaFa, double x, double *L);
// One transverse load: kind 1, 2, 3, 6 (power p) and 7..10 (at Beginn); add 0 stores, 1 adds.
void Querlastterme_berechnen(int m, int Art, double Wert, int Potenz, double x, double Beginn, double *L,
                             int addieren);
// One axial load: kind 1 (power p), 2, 3, 4 into L[5], L[6].
void Axiallastterme_berechnen(int m, int Art, double Wert, int Potenz, double x, double Beginn, double *L,
                              int addieren);
// Completes Zustand_A and Zustand_B with the member's releases (GelenkLiKopie[m]).
// 0 when the releases make the member a mechanism (the states are then left zero).
int Einspannkraefte_Gelenke(int m, int LaFa);
// Fixed-end forces of the case's member loads, aus[1..6] = (N_A, Q_A, M_A, -N_B, -Q_B, -M_B)
// in member axes; 0 (aus zero) for a length <= 0.
int Einspannkraefte_berechnen(int Ebene, int m, int LaFa, double *aus);
// Werte[1..6] in: end displacements in member axes (w'_A, w_A, u_A, w'_B, w_B, u_B);
// out: (w, w', M, Q, u, N) at x. 1 on success, 0 for a length <= 0 or a failed member.
int Zustandsgroessen_berechnen(int Ebene, int m, int LaFa, double x, double *Werte);

// A new run may show the range warning box again (at most one box per run).
void Reihenwarnung_zuruecksetzen();
// Start values of the shared state (new run, tests).
void Potenzreihenstab_zuruecksetzen();
