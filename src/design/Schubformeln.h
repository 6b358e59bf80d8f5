// Shear formulas of DIN 1045-1 shared by the member design in the lists and the
// section tool: members without shear reinforcement and the strut angle.
#pragma once
#include <algorithm>
#include <cmath>

// Size factor kappa of the effective depth d [m].
inline double Schub_kappa(double d) { return d > 0 ? std::min(1 + std::sqrt(0.2 / d), 2.0) : 2.0; }

// VRd,ct [MN] over the web bw and the effective depth d [m]; rho the longitudinal ratio,
// fck and sig_cd [MN/m²] (sig_cd negative under compression).
inline double VRd_ct_berechnen(double rho, double fck, double sig_cd, double bw, double d) {
  const double eta1 = 1.0;
  return (0.1 * Schub_kappa(d) * eta1 * std::cbrt(100 * rho * fck) - 0.12 * sig_cd) * bw * d;
}

// cot theta of the strut for the shear VE [MN] against VRd,c. Under axial tension the
// formula turns negative: the strut stays between 18.4° and 60°.
inline double cot_theta_berechnen(double sig_cd, double fcd, double VRd_c, double VE) {
  double cot = 3.0;
  if (VRd_c < VE) cot = (1.2 - 1.4 * sig_cd / fcd) / (1 - VRd_c / VE);
  return std::clamp(cot, 0.58, 3.0);
}
