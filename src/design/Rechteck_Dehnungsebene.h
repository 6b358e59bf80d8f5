// Strain plane of a rectangular reinforced-concrete section with up to five horizontal
// layers under N and M: closed-form stress block, Newton steps on the 2 x 2 tangent system.
#pragma once

struct StbQuerschnitt;

// Results of Rechteck_Gleichgewicht_suchen.
constexpr int Rechteck_Grenze_verletzt = 0;    // a step broke a strain limit or met a singular system
constexpr int Rechteck_Gleichgewicht = 1;      // converged within the limits
constexpr int Rechteck_nicht_konvergiert = 2;  // out of Newton steps, the last plane kept the limits

// Target moment of the solver (MNm), beside QS_N as the target normal force.
extern double Bem_M_Ziel;
// Limit strain of the stress block at the current plane (set by every integration).
extern double Beton_eps_cu;

// Linearisation at the current plane: N ~ N0 + K11 eps0 + K12 kappa, M ~ M0 + K12 eps0 +
// K22 kappa; N and M the exact forces of the plane.
struct Rechteck_Tangente {
  double N0 = 0, M0 = 0, K11 = 0, K12 = 0, K22 = 0, N = 0, M = 0;
};
extern Rechteck_Tangente Rechteck_Lin;

// Prepares the design state (b, h, L1..L5 in m; N kN, M kNm). The caller writes Bem_As.
void Bemessungsdaten_setzen(int Modus, double b, double h, double L1, double L2, double L3, double L4,
                            double L5, char Art, int Klasse, int Stahl, double N, double M,
                            const double *Gamma);
int Rechteck_Gleichgewicht_suchen(double eps0, double kappa);
int Dehnungsebene_loesen();
void Dehnungen_Zielwerte_setzen();
char Betondehnungsgrenzen_setzen();
void Rechteck_Schnittkraefte_linearisieren();
void Streifen_Flaechenmomente(double w, double z2, double z1, double &A, double &S, double &I, double &T);
void Punkt_Flaechenmomente(double A, double z, double &A_, double &Az, double &Azz);
void Stahlabschnitt_Gerade(int k, double &s, double &eps_k, double &eps_k1, double &c);
int Dehnungsgrenzen_pruefen(const StbQuerschnitt *Q);
