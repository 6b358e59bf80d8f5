// Cable tool: an inclined cable between two supports under a uniform load and a
// temperature strain, by the parabolic approximation and an iterative improvement.
#pragma once
#include <string>
#include <vector>

struct Seil_Eingabe {
  double Lo = 0;    // unstressed cable length, m
  double EA = 0;    // axial stiffness, kN
  double Lx = 0;    // horizontal span, m
  double al = 0;    // inclination of the chord, degrees
  double qx = 0;    // load per horizontal length, kN/m
  double epsT = 0;  // temperature strain in units of 1e-5
};

// Start values of the dialog: Lo = Lx/cos(al)·1.005.
Seil_Eingabe Seil_Startwerte();

struct Seil_Ergebnis {
  std::string Fehler;     // why nothing was computed; empty when computed
  bool gespannt = false;  // S > 0: sags and the improvement are defined
  // Parabolic approximation: chord force, force at the upper support, sags
  // perpendicular to the chord and to Lx, length under load.
  double S = 0, maxS = 0, u = 0, f = 0, Ls = 0;
  // Iterative improvement (only when gespannt); Lp the length of the curve.
  double S2 = 0, maxS2 = 0, u2 = 0, f2 = 0, Lp = 0;
  // Curve points 1..101 (x to the right, y downward), and the extent of y.
  std::vector<double> x, y;
  double ymin = 0, ymax = 0;
  std::string Bericht;
};

Seil_Ergebnis Seil_berechnen(const Seil_Eingabe &e);
