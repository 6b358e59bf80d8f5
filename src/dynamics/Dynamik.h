// Dynamic load cases: modal superposition (harmonic, shock, impulse) and Newmark time
// stepping (free vibration, earthquake, harmonic, shock table, base excitation), with
// the time-history and time-curve files of the pictures and lists.
#pragma once
#include <string>
#include <vector>

// Bounds of a time history: steps of one case, and bytes of "Tramino_dyna.bin".
constexpr double Zeitschritte_max = 1e6;
constexpr double Zeitverlauf_Bytes_max = 4e9;

// Dynamic cases of the last run that were not computed, each with its reason in
// ListeMeldung; the calculation command ends with exit code 2 for them.
extern int nDynamik_nicht_gerechnet;

// Records one case stores: the longer of 0 .. ZeitEnde and ZeitBeginn .. ZeitEnde over
// ZeitSchritt, plus the start state.
double Zeitverlauf_Saetze();
// Why the time histories of nFaelle cases over n free degrees of freedom cannot be stored:
// beyond Zeitverlauf_Bytes_max, or not less than frei bytes free on the work folder's
// disk (negative: unknown); with the MODE line and both figures. Empty when they fit.
std::string Zeitverlauf_Platz_Grund(int nFaelle, int n, double frei);

// 1 when the time window ZeitBeginn .. ZeitEnde holds at least one output step
// (ZeitSchritt 0 becomes 0.005) and gives at most Zeitschritte_max records; else 0 with a
// message naming the PARA line MODE, and no dynamic case may run.
int Dynamik_Zeitfenster_pruefen();
// 1 when some load case 1..nLaFa has a dynamic kind.
int Dynamische_Lastfaelle_vorhanden();

// Modes the modal cases superpose on a system of n free degrees of freedom: all of them up
// to twice Modalfall_Moden_max (the full-matrix road solves them all anyway), beyond that
// Modalfall_Moden_max from the Lanczos road, the static part of the other modes added.
// Tests lower the bound to take the Lanczos road on small systems.
extern int Modalfall_Moden_max;
constexpr int Modalfall_Moden_Vorgabe = 101;
int Modalfall_Moden(int n);
// Time function of a modal case's load (kind 1 sin(b t), kind 2 1 while the pulse of
// duration b acts or for ever with b = 0, kind 3 0 after its impulse). The part of the
// static response K^-1 F that the superposed modes miss (modes cut off, degrees of freedom
// without mass, whose modes are infinitely stiff) follows the load with it, without delay.
double Modal_Lastfunktion(int Art, double b, double t);

// Runs every dynamic load case after the static solution of the linear run (the columns
// of LastVektoren hold the displacements and are left so). Writes "Tramino_dyna.bin" and
// "Tramino_kurv.bin" with their heads, one block per dynamic case in case order (an
// empty block for a case that failed, with its message). Returns 0 when no case may run:
// a refused time window, an unusable MASS line, no mass, time histories beyond
// Zeitverlauf_Bytes_max or the free space of the work folder, or files that cannot be
// made; failures of single cases leave the others running.
int Dynamik_rechnen();

// Closed forms of one damped mass: displacement under F sin(Omega (t - t0)) from u0, v0 at
// t0; up the steady-state part, v the velocity (either may be null).
double Harmonische_Antwort(double m, double k, double zeta, double t0, double t, double F, double Omega,
                           double u0, double v0, double *up = nullptr, double *v = nullptr);
// Dynamic magnification 1 / sqrt((1 - eta²)² + (2 zeta eta)²) (1e20 at resonance without
// damping) and the phase angle.
double Vergroesserungsfaktor_berechnen(double eta, double zeta, double *phi = nullptr);
// Modal response of one mode with stiffness k, mass m, modal load P at time t for the
// kinds 1 (harmonic, b = Omega), 2 (pulse of duration b, 0 = held), 3 (impulse P b).
double Modalantwort(int Art, double k, double m, double zeta, double b, double P, double t);
