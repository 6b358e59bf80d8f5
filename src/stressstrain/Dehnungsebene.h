// Strain-plane engine: the strain plane and its targets, the uncracked state, the
// Newton iteration with the ultimate strain checks, the ultimate load factor, the
// reinforcement design and the safety factor of the old concrete code.
#pragma once
#include <cstdio>

// Strain at (u, v): QS_eps0 + QS_kx u + QS_ky v.
extern double QS_eps0, QS_kx, QS_ky;
// Targets, MN and MNm: N = int sig dA, Mz = int sig v dA, My = -int sig u dA.
extern double QS_N, QS_Mz, QS_My;

// Linearised section forces of the last integration: the forces of a plane x are
// (N, int sig u, int sig v) = F0 + K x, with F0 = (N0, Mu0, Mv0).
struct QS_Linearisierung {
  double N0 = 0, Mu0 = 0, Mv0 = 0;
  double K11 = 0, K12 = 0, K13 = 0, K22 = 0, K23 = 0, K33 = 0;
};
extern QS_Linearisierung QS_Summen;

extern double Varnok_Gesamtkraefte[3];      // last integrated N, Mv, Mu
extern double QS_eps_unten;                 // smallest strain of all contour corners
extern double QS_eps_oben;                  // largest strain of all contour corners
extern double QS_eps_Bew;                   // largest strain of a point area with area, 0 without one
extern double QS_Gamma;                     // factor of the current ultimate-load trial
extern double QS_N_LF, QS_M1_LF, QS_M2_LF;  // unscaled forces of the case under search
extern int Varnok_Iteration;                // running Newton step
extern int QS_nicht_konvergiert;            // ultimate-load trials without convergence (last search)
// 1 while the moment-curvature line runs: the strain check then leaves out its
// full-compression rule. Cleared by every transfer of a reinforced-concrete record.
extern int MKappa_aktiv;

// Uncracked state: every material linear with E and its pre-strain; 1, or 0 when
// the Newton step fails.
int ZustandI_rechnen();
// New plane from the sums and the targets; 0 when singular or beyond the ultimate strains.
int Newtonschritt_loesen();
// Iterates the plane for the targets: -1 when state I failed, 0 when a step failed,
// else 1 with Schritte the converged step (0: not converged within Grenze + 1 steps).
int Dehnungsebene_iterieren(int B_Grenze, FILE *Spur, int Grenze, int *Schritte);
// 1 when the plane keeps the ultimate strains of the section's concrete and steel;
// N and M (resultant moment) serve the small-eccentricity rule.
int Grenzdehnungen_pruefen(double N, double M);
// Strain extremes of the plane and the distance of their points.
void Randdehnungen_bestimmen(double *eps_min, double *eps_max, double *d);
// Ultimate load factor of case lf into Varnok_LF_Gamma; the result of the last
// iteration (a plane that did not converge is not carried).
int Traglast_suchen(int lf);
// Scales the point areas until case lf reaches its required factor; 1 when it does.
int Bewehrung_bemessen(int lf);
// Global safety factor of the old code for the current plane (1.75 .. 2.1).
double Gamma_nach_Stahldehnung();

// Plane, targets and sums 0.
void Dehnungsebene_zuruecksetzen();
