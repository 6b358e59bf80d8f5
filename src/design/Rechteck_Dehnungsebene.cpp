// Strain plane of a rectangular reinforced-concrete section with horizontal layers.
#include "design/Rechteck_Dehnungsebene.h"

#include <algorithm>
#include <cmath>

#include "design/Biegebemessung.h"
#include "design/StbQuerschnitt.h"
#include "stressstrain/Dehnungsebene.h"

double Bem_M_Ziel = 0;
double Beton_eps_cu = -0.0035;
Rechteck_Tangente Rechteck_Lin;

namespace {

// Ordinate of slot k (1..5) from mid-height, downwards; Bem_z holds slot 2 first.
double Lage_z(int k) {
  if (k == 1) return Bem_z[1];
  if (k == 2) return Bem_z[0];
  return Bem_z[k - 1];
}

// The signs follow z: QS_eps_unten is the strain at z = -h/2, the more compressed edge for
// positive kappa, and QS_eps_oben the one at z = +h/2. QS_eps_Bew belongs to slot 2, so the steel
// limit is checked on that layer alone.
void Dehnungen_setzen() {
  QS_eps_unten = Bem_eps_m - Bem_kappa * Bem_h / 2;
  QS_eps_oben = Bem_eps_m + Bem_kappa * Bem_h / 2;
  QS_eps_Bew = Bem_eps_m + Bem_kappa * Lage_z(2);
}

// Small eccentricity with compression under DIN 1045-1.
bool kleine_Ausmitte() { return Bem_Betonart == 'C' && Bem_N < 0 && Bem_M <= 0.1 * Bem_h * std::fabs(Bem_N); }

bool Grenzen_eingehalten() {
  const double Stahl = Bem_Betonart == 'C' ? 0.025 : 0.005;
  double Beton = -0.0035;
  // With the whole depth compressed the limit shrinks as the other edge is strained: at
  // QS_eps_oben = -0.002 the factor 0.75 gives -0.0035 + 0.0015 = -0.002. The smaller factor gives
  // -0.0022 at a uniform -0.0022.
  if (Bem_Betonart == 'C' && QS_eps_oben < 0)
    Beton = -0.0035 - (kleine_Ausmitte() ? 0.5909090909090909 : 0.75) * QS_eps_oben;
  // The last condition rejects negative curvature, which matches Bem_M being stored without its
  // sign.
  return QS_eps_unten >= Beton && QS_eps_Bew <= Stahl && QS_eps_unten <= QS_eps_oben;
}

// A stress zone lying wholly outside the section gets both bounds on the same edge and so
// integrates to zero.
double klemmen(double z) { return std::clamp(z, -Bem_h / 2, Bem_h / 2); }

}  // namespace

// Integrals of w, w z, w z² and w z³ over the strip. The cubic one is needed because a parabolic
// stress is multiplied by the lever arm z. z2 must be the larger ordinate, or the signs turn
// round.
void Streifen_Flaechenmomente(double w, double z2, double z1, double &A, double &S, double &I, double &T) {
  A = w * (z2 - z1);
  S = w * (z2 * z2 - z1 * z1) / 2;
  I = w * (z2 * z2 * z2 - z1 * z1 * z1) / 3;
  T = w * (std::pow(z2, 4) - std::pow(z1, 4)) / 4;
}

void Punkt_Flaechenmomente(double A, double z, double &A_, double &Az, double &Azz) {
  A_ = A, Az = A * z, Azz = A * z * z;
}

// Writes segment k of the steel curve as sig = c + s eps. Points k and k + 1 must have different
// strains, as their difference is the divisor.
void Stahlabschnitt_Gerade(int k, double &s, double &eps_k, double &eps_k1, double &c) {
  eps_k = Stahl_eps[k], eps_k1 = Stahl_eps[k + 1];
  s = (Stahl_sig[k + 1] - Stahl_sig[k]) / (eps_k1 - eps_k);
  c = Stahl_sig[k] - s * eps_k;
}

void Bemessungsdaten_setzen(int Modus, double b, double h, double L1, double L2, double L3, double L4,
                            double L5, char Art, int Klasse, int Stahl, double N, double M,
                            const double *Gamma) {
  Bem_Modus = Modus;
  Bem_b = b, Bem_h = h;
  const double L[5] = {L1, L2, L3, L4, L5};
  for (int i = 0; i < 5; ++i) Bem_Lage[i] = L[i];
  Bem_Betonart = Art, Bem_Betonklasse = Klasse, Bem_Stahl = Stahl;
  // From here on forces are in MN and MNm. The sign of the moment is dropped, so the layers at
  // positive z are the ones it stretches.
  Bem_N = N / 1000, Bem_M = std::fabs(M / 1000);
  Bem_Gamma_Vorgabe = Gamma ? *Gamma : 1.0;
  Bem_maxIter = 100, Bem_Schritte = 0;
  Bem_Tol_N = 1e-6, Bem_Tol_M = 1e-6, Bem_Tol_As = 1e-7;
  const double s = h / 2;
  Bem_z[0] = s - L2, Bem_z[1] = L1 - s, Bem_z[2] = s - L3, Bem_z[3] = L4 - s, Bem_z[4] = s - L5;
  Bem_eps_m = Bem_kappa = 0;
  Bem_gamma_c = Bem_gamma_s = 1.0;
  if (Art == 'C') Bem_gamma_c = 1.5, Bem_gamma_s = 1.15;
  Betonkennwerte_setzen(Art, Klasse);
  Stahlkennlinie_setzen(Art, Stahl);
}

// Reads QS_eps_oben, so Dehnungen_setzen must have run for the current plane beforehand.
char Betondehnungsgrenzen_setzen() {
  Beton_eps_c2 = -0.002;
  double a = -0.002, t = 0.75;
  if (kleine_Ausmitte()) a = -0.0022, t = 0.3714285714285714;
  if (QS_eps_oben >= 0) {
    Beton_eps_cu = -0.0035;
  } else {
    Beton_eps_cu = -0.0035 - t * QS_eps_oben;
    // Keeps the limit from falling below a in magnitude: QS_eps_oben = -0.003 would give -0.00125
    // and is set to -0.002.
    if (Beton_eps_cu > a) Beton_eps_cu = a;
  }
  return Bem_Betonart;
}

void Rechteck_Schnittkraefte_linearisieren() {
  Rechteck_Tangente L;
  Betondehnungsgrenzen_setzen();
  const double e0 = Bem_eps_m, k = Bem_kappa, fcd = Beton_fcd, ec2 = Beton_eps_c2, ecu = Beton_eps_cu;
  const double b = Bem_b, h = Bem_h;
  double A, S, I, T;
  // Uniform strain is handled apart because the zone bounds below divide by kappa.
  if (std::fabs(k) < 1e-20) {
    if (e0 <= 0 && e0 >= ecu) {
      Streifen_Flaechenmomente(b, h / 2, -h / 2, A, S, I, T);
      if (e0 <= ec2) {
        L.N0 += fcd * b * h;
      } else {
        // Intercept of the parabola's tangent at e0. With e0 = ec2 / 2 the stress is 0.75 fcd, the
        // tangent contributes 0.5 fcd and 0.25 fcd remains here.
        const double c = fcd * (e0 / ec2) * (e0 / ec2);
        L.N0 += c * A, L.M0 += c * S;
        const double kt = 2 * fcd * (1 - e0 / ec2) / ec2;
        L.K11 += kt * A, L.K12 += kt * S, L.K22 += kt * I;
      }
    }
  } else {
    // Constant-stress zone between the fibres at ecu and ec2; fibres strained beyond ecu carry
    // nothing. Which bound is higher depends on the sign of kappa, hence max and min.
    double za = klemmen((ecu - e0) / k), zb = klemmen((ec2 - e0) / k);
    Streifen_Flaechenmomente(b, std::max(za, zb), std::min(za, zb), A, S, I, T);
    L.N0 += fcd * A, L.M0 += fcd * S;
    za = klemmen((ec2 - e0) / k), zb = klemmen(-e0 / k);
    Streifen_Flaechenmomente(b, std::max(za, zb), std::min(za, zb), A, S, I, T);
    const double q = fcd / (ec2 * ec2);
    L.N0 += q * (e0 * e0 * A + 2 * e0 * k * S + k * k * I);
    L.M0 += q * (e0 * e0 * S + 2 * e0 * k * I + k * k * T);
    // The tangent modulus varies linearly over the depth as G + H z, so each stiffness term takes
    // two neighbouring area moments.
    const double F = 2 * fcd / ec2, G = F * (1 - e0 / ec2), H = -F * k / ec2;
    L.K11 += G * A + H * S, L.K12 += G * S + H * I, L.K22 += G * I + H * T;
  }
  for (int Slot = 1; Slot <= 5; ++Slot) {
    if (Bem_As[Slot - 1] == 0) continue;
    const double z = Lage_z(Slot), eps = e0 + k * z;
    double Ap, Az, Azz;
    Punkt_Flaechenmomente(Bem_As[Slot - 1], z, Ap, Az, Azz);
    for (int j = 1; j <= Stahl_nStuecke; ++j) {
      double s, ea, eb, c;
      Stahlabschnitt_Gerade(j, s, ea, eb, c);
      // The half-open interval counts a strain lying exactly on a curve point once. A strain
      // outside the whole curve adds neither force nor stiffness.
      if (eps < ea || eps >= eb) continue;
      L.N0 += c * Ap, L.M0 += c * Az;
      L.K11 += s * Ap, L.K12 += s * Az, L.K22 += s * Azz;
    }
  }
  L.N = L.N0 + L.K11 * e0 + L.K12 * k;
  L.M = L.M0 + L.K12 * e0 + L.K22 * k;
  Rechteck_Lin = L;
}

void Dehnungen_Zielwerte_setzen() {
  Dehnungen_setzen();
  Bem_Gamma = Bem_Gamma_Vorgabe;
  QS_N = Bem_Gamma * Bem_N;
  Bem_M_Ziel = Bem_Gamma * Bem_M;
}

int Dehnungsebene_loesen() {
  const Rechteck_Tangente &L = Rechteck_Lin;
  const double det = L.K11 * L.K22 - L.K12 * L.K12;
  // Without enough stiffness the plane is left unchanged and the search ends as a limit violation.
  if (det <= 1e-10) return 0;
  double g = 0;
  // Bem_Gamma is reset to the same given value, so for a factor of 1 the loop runs once: g goes
  // from 0 to 1 and the difference vanishes.
  for (int n = 0; n < 100 && std::fabs(g - Bem_Gamma) > 0.005; ++n) {
    const double dN = QS_N - L.N0, dM = Bem_M_Ziel - L.M0;
    // Cramer's rule gives the complete new plane, not an increment, because N0 and M0 are
    // intercepts at zero strain.
    Bem_eps_m = (dN * L.K22 - dM * L.K12) / det;
    Bem_kappa = (dM * L.K11 - dN * L.K12) / det;
    g = Bem_Gamma;
    Dehnungen_Zielwerte_setzen();
  }
  Dehnungen_setzen();
  return Grenzen_eingehalten() ? 1 : 0;
}

int Rechteck_Gleichgewicht_suchen(double eps0, double kappa) {
  Bem_eps_m = eps0, Bem_kappa = kappa;
  // The stress block's limit strain follows the plane's own strains, not a last solve's.
  Dehnungen_setzen();
  Rechteck_Schnittkraefte_linearisieren();
  int r = 1;
  int Schritte = 0;
  while (r == 1 && Schritte < Bem_maxIter + 1) {
    ++Schritte, ++Bem_Schritte;
    Dehnungen_Zielwerte_setzen();
    r = Dehnungsebene_loesen();
    // One integration serves twice: its N and M give the residual of this step, its stiffnesses
    // the tangent of the next. It must follow the solve, which has just moved the plane.
    Rechteck_Schnittkraefte_linearisieren();
    if (std::fabs(QS_N - Rechteck_Lin.N) <= Bem_Tol_N && std::fabs(Bem_M_Ziel - Rechteck_Lin.M) <= Bem_Tol_M)
      return r;
  }
  // A single step outside the limits ends the search, even if later steps might have come back
  // inside.
  return r == 1 ? Rechteck_nicht_konvergiert : Rechteck_Grenze_verletzt;
}

int Dehnungsgrenzen_pruefen(const StbQuerschnitt *Q) {
  const double Stahl = Bem_Betonart == 'C' ? 0.025 : 0.005;
  double t = 0.75;
  if (Bem_Betonart == 'C' && Q->NEd < 0 && std::fabs(Q->MEd_Bem) <= 0.1 * Q->h * std::fabs(Q->NEd))
    t = 0.5909090909090909;
  double Beton = -0.0035;
  if (QS_eps_oben < 0) Beton = -0.0035 - t * QS_eps_oben;
  if (Beton > QS_eps_unten) return 0;
  if (QS_eps_Bew > Stahl) return 0;
  // Rejects a plane whose edge at +h/2 is more compressed than the one at -h/2, with a tolerance
  // of 0.01 %: -0.0019 against -0.002 fails, equal strains pass.
  if (QS_eps_unten < 0 && QS_eps_unten > QS_eps_oben / 1.0001) return 0;
  return 1;
}
