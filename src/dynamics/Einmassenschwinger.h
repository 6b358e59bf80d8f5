// The linear single-mass oscillator tool: its shared settings, the force table of the
// general excitation, the force and the equation of motion, and the Runge-Kutta time
// history that its page draws.
#pragma once
#include <string>
#include <vector>

// Settings the dialog writes and the page reads (live for the whole run).
extern std::string EMS_Titel;               // position text, at most 30 characters
extern int EMS_Erregung;                    // 0 free, 1 harmonic, 2 periodic (not offered), 3 force table
extern double EMS_M;                        // mass [t]
extern double EMS_k;                        // spring constant [kN/m]
extern double EMS_D;                        // Lehr's damping ratio [-]
extern double EMS_ya;                       // initial displacement [m]
extern double EMS_va;                       // initial velocity [m/s]
extern double EMS_t0;                       // start of the time window [s]
extern double EMS_te;                       // end of the time window [s]
extern double EMS_F;                        // force amplitude F^ [kN]
extern double EMS_fe;                       // excitation frequency [1/s]
extern int EMS_Darstellung;                 // 0 magnification curve, 1 vibration; negative: steady state only
extern double EMS_yMax;                     // largest displacement met so far [m]
extern double EMS_yMin;                     // smallest displacement met so far [m]
extern int EMS_Animation;                   // the preview animation runs
extern std::vector<std::string> ListeHilf;  // lines of the force table

constexpr int EMS_frei = 0;        // excitation kind 0
constexpr int EMS_harmonisch = 1;  // excitation kind 1
constexpr int EMS_periodisch = 2;  // excitation kind 2
constexpr int EMS_allgemein = 3;   // excitation kind 3

// One interval of the force table: linear from f1 to f2 over dt, or f1*sin(2 pi f2 tau).
struct Kraftintervall {
  double dt = 0, f1 = 0, f2 = 0;
  int harmonisch = 0;
};
// The table the page read last (kind 3); Schwinger_Kraft walks it.
extern std::vector<Kraftintervall> EMS_Krafttabelle;

void Einmassenschwinger_zuruecksetzen();

// Lines of the force-table text: carriage returns skipped, a last line without line
// feed kept from 2 characters on, trailing lines shorter than 2 characters (trimmed) dropped.
std::vector<std::string> Krafttabelle_Zeilen(const std::string &Text);
// Intervals of the lines; a line with fewer than two numbers is skipped.
std::vector<Kraftintervall> Krafttabelle_lesen(const std::vector<std::string> &Zeilen);

// Force at time t [kN] by the excitation kind; 0 behind the table. A time on the border
// of two intervals belongs to the first.
double Schwinger_Kraft(double t);
// y'' of M y'' + 2 D sqrt(k M) y' + k y = F(t).
double Schwinger_Beschleunigung(double t, double y, double v);

// Reasons the settings give no vibration, as a message; empty when they are sound.
std::string Schwingerdaten_pruefen(double M, double D);

// Time history of one call, entries 1..n (entry 0 unused).
struct Schwingerverlauf {
  int n = 0;
  std::vector<double> t, y, v, a;
};
// Runge-Kutta from t0 to te in steps of dt, started from ya, va. n = 0 when nothing was
// computed (dt not positive, unsound settings).
Schwingerverlauf Schwinger_integrieren(double t0, double te, double dt, double ya, double va);
