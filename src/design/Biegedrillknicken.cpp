// Lateral-torsional buckling check of a steel column: flexural buckling about the weak
// axis with the buckling curves a to d, combined with lateral-torsional buckling.
#include "design/Biegedrillknicken.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/Profiltabellen.h"

int Biegedrillknicken_nachweisen(const std::string &Profil, double fy, double sk, double N, double M,
                                 char Kurve, double zeta, double beta_M, double *Ausnutzung) {
  *Ausnutzung = Bdk_nicht_moeglich;
  if (!(sk > 0) || !(zeta > 0) || !(fy > 0)) return 0;
  Profilsatz p;
  p.Name = Profil;
  if (!Profil_suchen(&p) || !(p.Iz > 0) || !(p.A > 0)) return 0;

  double alpha;
  switch (std::tolower(static_cast<unsigned char>(Kurve))) {
    case 'a':
      alpha = 0.21;
      break;
    case 'b':
      alpha = 0.34;
      break;
    case 'c':
      alpha = 0.49;
      break;
    case 'd':
      alpha = 0.76;
      break;
    default:
      return 0;
  }
  // π²·E with E = 21000 kN/cm², sk from m to cm: 20.72616 kN·m²/cm⁴.
  const double NKi = 20.72616 * p.Iz / (sk * sk);
  const double Npl = p.A * fy / 10, Npl_d = Npl / 1.1;
  const double Mpl = 2 * p.Sy * fy / 1000, Mpl_d = Mpl / 1.1;
  const double lK = std::sqrt(Npl / NKi);
  double kappa = 1;
  if (lK > 0.2) {
    const double k = 0.5 * (1 + alpha * (lK - 0.2) + lK * lK);
    kappa = 1 / (k + std::sqrt(k * k - lK * lK));
  }
  const double rN = std::fabs(N) / (kappa * Npl_d);
  const double c = std::sqrt((0.039 * (100 * sk) * (100 * sk) * p.It + p.Iw) / p.Iz);
  const double Mki = zeta * NKi * c / 100;
  const double lM = std::sqrt(Mpl / Mki);
  const double kappa_M = lM > 0.4 ? std::pow(1 / (std::pow(lM, 5) + 1), 0.4) : 1.0;
  const double a = std::min(0.15 * lK * beta_M - 0.15, 0.9);
  const double ky = std::min(1 - rN * a, 1.0);
  const double rM = std::fabs(M) / (kappa_M * Mpl_d) * ky;
  const double u = rN + rM;
  if (!std::isfinite(u)) return 0;
  // Up to the next hundredth; the small allowance keeps 0.86 from becoming 0.87 by roundoff.
  *Ausnutzung = std::ceil(u * 100 - 1e-9) / 100;
  return 0;
}
