// Exact bending member by power series: beam on elastic bedding with shear deformation,
// second-order normal force and frequency term; stiffness, fixed-end forces and the
// state at any point of the member. One member at a time (shared state, not re-entrant).
#include "analysis/Potenzreihenstab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/Analyseeinstellungen.h"
#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

// Solves the member by a transfer matrix: Stabdaten_setzen reduces stiffness, bedding, frequency
// and normal force to dimensionless numbers, Reihenfunktion sums the series, and
// Reihenkoeffizienten_berechnen builds the matrix from it. Stiffness, end forces and inner states
// all come from that matrix plus the load terms of Stablastterme_berechnen. The axial or torsional
// part runs alongside with its own coefficient but through the same Reihen_k1 and Reihen_k2, so
// the setter for the wanted part has to run before each use of the series. Stabebene must be set
// before either setter.
Reihenstab_Daten Reihenstab;
// The value 2 selects the EIz/GAz bending data together with torsion; any other value selects the
// EIy/GAy data together with the axial part, or torsion when isROST is set.
int Stabebene = 1;
double Reihenstelle = 0;
double Reihen_k1 = 0, Reihen_k2 = 0;
double Transfermatrix[5][5];
// Scaled state at end A: [1] deflection*EI/l^2, [2] rotation*EI/l, [3] moment, [4] transverse
// force*l, [5] axial displacement or twist, [6] axial force or torque. The scaling gives entries 1
// to 4 the same unit, so the transfer matrix stays dimensionless.
double Zustand_A[7];
// Same layout at end B. Entries 7 and 8 hold the values of an initial inclination and an initial
// curvature; Stablastterme_berechnen fills them and Zustandsgroessen_berechnen needs them for the
// transverse force.
double Zustand_B[9];
int Reihenwarnung_Stab = 0;
// Nonzero silences both the warning box and the entries that Stabsteifigkeit_Reihe adds to
// ListeMeldung about k1 and k2.
int Reihenbereich_still = 0;

namespace {

int Reihenwarnung_gezeigt = 0;  // the range box was shown in this run

// Kinds 1..3 carry no bending; a member without bending stiffness behaves the same.
bool ohne_Biegung() { return (Reihenstab.Art >= 1 && Reihenstab.Art <= 3) || !(Reihenstab.EI > 0); }

bool Stabart_ohne_Biegung(int Art) { return Art >= 1 && Art <= 3; }

// Series f_0..f_n at position s with the coefficients given; Reihen_* are set and kept.
double Reihe(int n, double s, double k1, double k2) {
  // Overwrites the shared coefficients. Whoever needs the member's own bending values afterwards
  // must call Stabdaten_setzen again or pass them in explicitly.
  Reihenstelle = s;
  Reihen_k1 = k1;
  Reihen_k2 = k2;
  return Reihenfunktion(n);
}

void Zustaende_nullen() {
  for (double &z : Zustand_A) z = 0;
  for (double &z : Zustand_B) z = 0;
}

// Range of the series: at most one warning box per run, never twice for the same member.
void Reihenbereich_pruefen(int m, double xi) {
  if (Reihenbereich_still) return;
  std::string Text;
  // The coefficients belong to the full length and grow with xi^2 and xi^4, so a point near end A
  // can pass where end B would warn: k1 = 2000 gives 500 at xi = 0.5.
  const double k1 = Reihen_k1 * xi * xi, k2 = Reihen_k2 * xi * xi * xi * xi;
  if (k1 > 1500 || k1 < -200)
    Text = Text_formatiert("numerisches Problem bei K1=%lf und Stab %i\nErgebnisse u.U. unbrauchbar!",
                           Reihen_k1, m);
  // When both limits are broken this text replaces the one for k1, so one box names only k2.
  if (std::fabs(k2) > 100000)
    Text = Text_formatiert("numerisches Problem bei K2 und Stab %i\nErgebnisse u.U. unbrauchbar!", m);
  if (Text.empty() || m == Reihenwarnung_Stab || Reihenwarnung_gezeigt) return;
  Reihenwarnung_Stab = m;
  Reihenwarnung_gezeigt = 1;
  Meldung_zeigen(Meldung_Warnung, "Achtung", Text);
}

}  // namespace

// Without mit_Stabausfall the kinds 1 and 2 count as kind 0 and therefore carry bending like an
// ordinary member.
int Stabtyp_wirksam(int m) {
  const int Art = StabArt[m];
  if ((Art == 1 || Art == 2) && !mit_Stabausfall) return 0;
  return Art;
}

// Reads its argument and coefficients from Reihenstelle, Reihen_k1 and Reihen_k2. For k2 = 0 and
// k1 > 0, f_0 is cosh(sqrt(k1)*s); for k1 < 0 it becomes the cosine.
double Reihenfunktion(int n) {
  const double s = Reihenstelle;
  // Ahead of the starting point there is no effect, so a negative position yields 0.
  if (s < 0) return 0;
  if (s == 0) return n == 0 ? 1 : 0;
  // Leading term s^n/n!. With both coefficients 0 it is the whole result, for example f_2(1) =
  // 0.5.
  double a0 = 1;
  for (int i = 1; i <= n; ++i) a0 *= s / i;
  if (Reihen_k1 == 0 && Reihen_k2 == 0) return a0;
  // f_n = sum c_j s^(n+2j)/(n+2j)!, c_0 = 1, c_1 = k1, c_j = k1 c_(j-1) + k2 c_(j-2).
  // Summing ends when two terms in a row are negligible: with bedding and (almost) no
  // normal force every second coefficient is (almost) 0, and one such term ends nothing.
  double summe = a0, p = a0, c_alt = 0, c = 1;
  bool klein_vorher = false;
  for (int j = 1; j < 2000; ++j) {
    const double c_neu = j == 1 ? Reihen_k1 : Reihen_k1 * c + Reihen_k2 * c_alt;
    c_alt = c;
    c = c_neu;
    // Extends the power and the factorial by two steps at once, which avoids computing large
    // factorials separately.
    p *= s * s / (static_cast<double>(n + 2 * j - 1) * (n + 2 * j));
    const double glied = c * p;
    summe += glied;
    const bool klein = std::fabs(glied) <= 1e-10 * std::fabs(summe);
    if (j >= 2 && klein && klein_vorher) break;
    klein_vorher = klein;
    // An overflowing sum ends the loop and is returned as it is; callers that divide by results
    // test with isfinite.
    if (!std::isfinite(summe)) break;
  }
  return summe;
}

// Fills the bending data of the member for the current Stabebene and leaves the matching series
// coefficients in Reihen_k1 and Reihen_k2. The entries t and kx are not touched; they come from
// Torsion_Bettung_setzen.
void Stabdaten_setzen(int m) {
  Reihenstab_Daten &R = Reihenstab;
  R.Art = Stabtyp_wirksam(m);
  R.L = StabLaenge[m];
  R.omega2 = OmegaAktuell * OmegaAktuell;
  if (Stabebene == 2) {
    R.EI = StabEIz[m];
    R.GA = StabGAz[m];
    // The frequency term acts as negative bedding: mass times omega^2 is subtracted, so kq and kr
    // can become negative.
    R.kq = BettungY[m] - R.omega2 * MasseStabY[m];
    R.kr = BettungZ[m] - R.omega2 * MasseStabRZ[m];
  } else {
    R.EI = StabEIy[m];
    R.GA = StabGAy[m];
    R.kq = BettungQ[m] - R.omega2 * MasseStabZ[m];
    R.kr = BettungYY[m] - R.omega2 * (isRAHM ? MasseStabRY[m] : MasseStabY[m]);
  }
  // The normal force enters the series only in iteration and buckling jobs; in other jobs the
  // member is computed by first-order theory.
  R.N = (bIterJob || bKnickJob) ? StabNII[m] : 0;
  // In these cases the normal force must not act inside the series. For members covered by its
  // string rule, Stabsteifigkeit_Reihe adds N/L separately instead.
  if (Stabart_ohne_Biegung(R.Art) || (R.N > 0 && iZugversteifung != 0) || bAbtriebskraefte || StabTHII[m] > 0)
    R.N = 0;
  const double L = R.L;
  if (R.EI > 0 && L > 0) {
    // In a buckling job the marker value GA_ohne_Schub means rigid in shear, so phi becomes 0
    // instead of a quotient with that marker. A GA of 0 or less also gives phi = 0.
    const bool schubstarr = R.GA == GA_ohne_Schub && bKnickJob;
    // Ratio of shear to bending flexibility: EI = 8, L = 2 and GA = 100 give phi = 8 / (4 * 100) =
    // 0.02.
    R.phi = R.GA > 0 && !schubstarr ? R.EI / (L * L * R.GA) : 0;
    R.g = R.kq * L * L * L * L / R.EI;
    R.h = R.kr * L * L / R.EI;
    R.eps = R.N * L * L / R.EI;
  } else {
    R.phi = R.g = R.h = R.eps = 0;
  }
  // Without normal force lambda is 1. Without bedding and shear deformation mu is 1 as well, nu
  // equals eps, and the coefficients reduce to k1 = eps and k2 = 0.
  R.lambda = 1 / (1 + R.eps * R.phi);
  R.mu = R.lambda + R.h * R.lambda * R.phi;
  R.nu = R.lambda * R.eps + R.h;
  Reihen_k1 = R.nu + R.g * R.lambda * R.phi;
  Reihen_k2 = -R.mu * R.g;
}

// Sets t and kx of the axial or torsional part and overwrites Reihen_k1 and Reihen_k2 with kx/t
// and 0. These refer to real lengths, whereas the bending coefficients refer to x/L.
void Torsion_Bettung_setzen(int m) {
  Reihenstab_Daten &R = Reihenstab;
  const int Art = Stabtyp_wirksam(m);
  const double w2 = OmegaAktuell * OmegaAktuell;
  if (Stabebene == 2) {
    R.t = StabGIt[m];
    R.kx = BettungXX[m] - w2 * MasseStabRX[m];
    // The normal force changes the torsional stiffness by N*(EIy + EIz)/EA, so compression lowers
    // it. The test on StabEA keeps the quotient defined.
    if (Art != 1 && Art != 3 && StabEA[m] != 0) {
      const double Nt = (bIterJob || bKnickJob) ? StabNII[m] : 0;
      R.t = StabGIt[m] + Nt * (StabEIy[m] / StabEA[m] + StabEIz[m] / StabEA[m]);
    }
  } else if (isROST) {
    R.t = StabGIt[m];
    R.kx = BettungX[m] - w2 * MasseStabX[m];
  } else {
    R.t = StabEA[m];
    R.kx = BettungX[m] - w2 * MasseStabX[m];
  }
  if (StabAusgefallen[m]) {
    const double N = StabNII[m];
    // A failed member loses its stiffness only if N has the sign its kind cannot carry: negative
    // for kind 1, positive for kind 2. For torsion in plane 2 the sign does not matter.
    if ((Art == 1 && (Stabebene == 2 || N < 0)) || (Art == 2 && (Stabebene == 2 || N > 0))) R.t = 0;
  }
  Reihen_k1 = R.t != 0 ? R.kx / R.t : 0;
  Reihen_k2 = 0;
}

// Transfer matrix from end A to position x in the scaled state of Zustand_A, without loads. It
// calls Stabdaten_setzen itself, so the bending coefficients are current again afterwards. At x =
// 0 it is the unit matrix.
void Reihenkoeffizienten_berechnen(int m, double x) {
  Stabdaten_setzen(m);
  const Reihenstab_Daten &R = Reihenstab;
  const double xi = R.L > 0 ? x / R.L : 0;
  if (!Stabart_ohne_Biegung(R.Art)) Reihenbereich_pruefen(m, xi);
  double F[4];
  // Stabdaten_setzen has just set Reihen_k1 and Reihen_k2, so only the position is missing for
  // Reihenfunktion.
  Reihenstelle = xi;
  for (int n = 0; n < 4; ++n) F[n] = Reihenfunktion(n);
  const double l = R.lambda, mu = R.mu, nu = R.nu, g = R.g, lp = R.lambda * R.phi;
  double(&T)[5][5] = Transfermatrix;
  T[1][1] = F[0] - nu * F[2];
  T[1][2] = l * F[1];
  T[1][3] = -l * F[2];
  T[1][4] = -mu * F[3] + lp * F[1];
  T[2][1] = -l * g * F[3];
  T[2][2] = F[0] - g * lp * F[2];
  T[2][3] = g * lp * F[3] - F[1];
  T[2][4] = -l * F[2];
  T[3][1] = l * g * F[2];
  T[3][2] = -nu * F[1] + mu * g * F[3];
  T[3][3] = F[0] - g * lp * F[2];
  T[3][4] = l * F[1];
  T[4][1] = g * (F[1] - nu * F[3]);
  T[4][2] = l * g * F[2];
  T[4][3] = -l * g * F[3];
  T[4][4] = F[0] - nu * F[2];
}

// Gives the axial transfer u(x) = a*uA + b*NA and N(x) = c*uA + d*NA. Returns 0 with all four
// values 0 when the member has no axial or torsional stiffness, which also avoids the division by
// t.
int Reihenwerte_an_Stelle(int m, double x, double *a, double *b, double *c, double *d) {
  Torsion_Bettung_setzen(m);
  const Reihenstab_Daten &R = Reihenstab;
  if (R.t == 0) {
    *a = *b = *c = *d = 0;
    return 0;
  }
  Reihenstelle = x;
  const double f0 = Reihenfunktion(0), f1 = Reihenfunktion(1);
  *a = f0;
  *b = f1 / R.t;
  *c = R.kx * f1;
  *d = f0;
  return 1;
}

// Builds the 6x6 matrix in K[1..6][1..6], with 1 to 3 as axial, transverse and rotation at end A
// and 4 to 6 the same at end B. A member without length or one that has failed yields a zero
// matrix and the result 0.
int Stabsteifigkeit_Reihe(int Ebene, int m, double K[7][7]) {
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j) K[i][j] = 0;
  if (!(StabLaenge[m] > 0) || StabAusgefallen[m]) return 0;
  Stabebene = Ebene;
  const int Art = Stabtyp_wirksam(m);
  Torsion_Bettung_setzen(m);
  const double L = StabLaenge[m];

  // String rule: a bar without bending, or a member whose normal force acts only by its
  // deviation forces, takes N as the string term N/L instead of inside the series.
  const bool Seil =
      Stabart_ohne_Biegung(Art) || ((job_Berechnung >= Job_ThII && job_Berechnung <= Job_Knicken) &&
                                    (bAbtriebskraefte || (iZugversteifung != 0 && StabNII[m] > 0)));
  // StabNII and bIterJob are changed only temporarily and restored below. A return added between
  // here and the restoring lines would leave the model without its normal force.
  const double N_gesichert = StabNII[m];
  const int Iter_gesichert = bIterJob;
  // Must follow Torsion_Bettung_setzen, which still needs the real N, and precede
  // Reihenkoeffizienten_berechnen, which reads StabNII again through Stabdaten_setzen.
  if (Seil) StabNII[m] = 0, bIterJob = 0;

  // Axial (torsional) part.
  const double t = Reihenstab.t, kx = Reihenstab.kx;
  if (t != 0) {
    // With elastic bedding the stiffness is t*f0/f1. Without it f0 = 1 and f1 = L, which leads to
    // the plain t/L of the other branch.
    if (kx != 0) {
      const double f0 = Reihe(0, L, kx / t, 0), f1 = Reihe(1, L, kx / t, 0);
      K[1][1] = K[4][4] = t * f0 / f1;
      K[1][4] = -t / f1;
    } else {
      K[1][1] = K[4][4] = t / L;
      K[1][4] = -t / L;
    }
  }

  // Has to come after the axial part, because Reihe has overwritten the coefficients that the
  // range checks below read.
  Reihenkoeffizienten_berechnen(m, L);
  if (!Reihenbereich_still && (Reihen_k1 > 1500 || Reihen_k1 < -200))
    ListeMeldung.push_back(
        Text_formatiert("Stab %i - Steifigkeitsproblem: der Kennwert k1 = %lf der Reihenlösung liegt "
                        "außerhalb von -200 bis 1500",
                        m, Reihen_k1));
  if (!Reihenbereich_still && std::fabs(Reihen_k2) > 100000)
    ListeMeldung.push_back(
        Text_formatiert("Stab %i - Steifigkeitsproblem: der Kennwert k2 = %9.1lf der Reihenlösung liegt "
                        "außerhalb von -100000 bis 100000",
                        m, Reihen_k2));

  if (!ohne_Biegung()) {
    const double(&T)[5][5] = Transfermatrix;
    const double EI = Reihenstab.EI, O = -EI / L, o = EI / (L * L);
    // Determinant for solving the end A forces from the displacements at end B. For a plain member
    // it is 1/4 - 1/6 = 1/12, from which K[3][3] = 4EI/L, K[2][2] = 12EI/L^3 and K[3][6] = 2EI/L
    // follow.
    const double P = T[1][3] * T[2][4] - T[1][4] * T[2][3];
    // A zero or overflowing determinant would spread into the whole system of equations. The
    // bending terms then stay 0 and the member is reported in ListeMeldung.
    if (P != 0 && std::isfinite(P)) {
      const double Qs = (T[2][2] * T[1][4] - T[1][2] * T[2][4]) * O / P;
      const double Ls = (T[1][2] * T[2][3] - T[2][2] * T[1][3]) * O / P;
      const double Ws = (T[2][1] * T[1][4] - T[1][1] * T[2][4]) * o / P;
      const double Cs = (T[1][1] * T[2][3] - T[2][1] * T[1][3]) * o / P;
      K[2][2] = K[5][5] = -Cs / L;
      K[2][3] = -Ls / L;
      K[5][6] = Ls / L;
      K[2][5] = (o * T[4][1] + T[4][3] * Ws + T[4][4] * Cs) / L;
      K[2][6] = o * T[3][1] + T[3][3] * Ws + T[3][4] * Cs;
      K[3][3] = K[6][6] = -Qs;
      K[3][5] = (O * T[4][2] + T[4][3] * Qs + T[4][4] * Ls) / L;
      K[3][6] = O * T[3][2] + T[3][3] * Qs + T[3][4] * Ls;
    } else {
      ListeMeldung.push_back(
          Text_formatiert("Stab %i - Biegesteifigkeit nicht bestimmbar (Stab ist verschieblich)", m));
    }
  }

  if (Seil) {
    StabNII[m] = N_gesichert;
    bIterJob = Iter_gesichert;
    const double N = StabNII[m];
    // The string term couples only the two transverse displacements. It is left out for a member
    // in tension when iZugversteifung is 1; compression always enters and lowers the stiffness.
    if (!(iZugversteifung == 1 && N > 0)) {
      K[2][2] += N / L;
      K[5][5] += N / L;
      K[2][5] -= N / L;
    }
  }
  // Only the upper triangle was filled above; symmetry supplies the rest.
  for (int i = 1; i <= 6; ++i)
    for (int j = i + 1; j <= 6; ++j) K[j][i] = K[i][j];
  return 1;
}

// Effect at x of one load starting at Beginn, in the scaled bending state. Wert is the coefficient
// of the power Potenz of the distance in real length, so for Potenz 1 it is a slope. Needs the
// data of Stabdaten_setzen for this member. With addieren the terms are added to L[1..4],
// otherwise they replace them.
void Querlastterme_berechnen(int m, int Art, double Wert, int Potenz, double x, double Beginn, double *L,
                             int addieren) {
  if (m < 0) return;
  const Reihenstab_Daten &R = Reihenstab;
  const double l = R.L;
  // A start outside the member is moved to the nearer end, so a part load that would end behind
  // end B is simply never cancelled within the member.
  const double d = std::min(std::max(Beginn, 0.0), l);
  double Z[5] = {0, 0, 0, 0, 0};
  if (d <= x && l > 0) {
    const double xi = (x - d) / l;
    double F[8];
    // The coefficients are rebuilt from Reihenstab because Reihen_k1 and Reihen_k2 may hold those
    // of the axial part at this point.
    for (int n = 0; n < 8; ++n) F[n] = Reihe(n, xi, R.nu + R.g * R.lambda * R.phi, -R.mu * R.g);
    const double lam = R.lambda, mu = R.mu, nu = R.nu, g = R.g, lp = R.lambda * R.phi, h = R.h, e = R.eps;
    const int p = Potenz;
    double s = 1;
    switch (Art) {
      case 1:
        Z[1] = mu * F[p + 4] - lp * F[p + 2];
        Z[2] = lam * F[p + 3];
        Z[3] = -lam * F[p + 2];
        Z[4] = -F[p + 1] + nu * F[p + 3];
        // The factor brings the load to the scaled state. For a constant load q without normal
        // force and bedding, Z[4] = -q*l^2*xi, which is a transverse force of -q*x after division
        // by l.
        s = p == 0 ? l * l : l * l * l;
        break;
      case 2:
        Z[1] = -lam * F[p + 3];
        Z[2] = -F[p + 2] + g * lp * F[p + 4];
        Z[3] = F[p + 1] - g * lp * F[p + 3];
        Z[4] = -lam * g * F[p + 4];
        s = p == 0 ? l : l * l;
        break;
      case 3:
        Z[1] = -lam * F[p + 2];
        Z[2] = -F[p + 1] + g * lp * F[p + 3];
        Z[3] = nu * F[p + 2] - mu * g * F[p + 4];
        Z[4] = -lam * g * F[p + 3];
        s = p == 0 ? R.EI : R.EI * l;
        break;
      case 6:
        Z[1] = mu * F[p + 2] - lp * F[p];
        Z[2] = lam * F[p + 1];
        Z[3] = -lam * F[p];
        Z[4] = g * (mu * F[p + 3] - lp * F[p + 1]);
        s = p == 1 ? R.N * l : R.N * l * l;
        break;
      case 7:
        Z[1] = F[0] - h * F[2];
        Z[2] = e * F[1] - g * F[3];
        Z[3] = -e * F[0] + g * F[2];
        Z[4] = g * (F[1] - h * F[3]);
        s = R.EI / (l * l);
        break;
      case 8:
        Z[1] = -lam * F[1];
        Z[2] = -F[0] + g * lp * F[2];
        Z[3] = nu * F[1] - mu * g * F[3];
        Z[4] = -lam * g * F[2];
        s = R.EI / l;
        break;
      case 9:
        Z[1] = -lam * F[2];
        Z[2] = -F[1] + g * lp * F[3];
        Z[3] = F[0] - g * lp * F[2];
        Z[4] = -lam * g * F[3];
        s = 1;
        break;
      case 10:
        Z[1] = mu * F[3] - lp * F[1];
        Z[2] = lam * F[2];
        Z[3] = -lam * F[1];
        Z[4] = -F[0] + nu * F[2];
        s = l;
        break;
      default:
        break;
    }
    for (int i = 1; i <= 4; ++i) Z[i] *= s * Wert;
  } else if (addieren) {
    return;
  }
  for (int i = 1; i <= 4; ++i) L[i] = addieren ? L[i] + Z[i] : Z[i];
}

// Axial counterpart of Querlastterme_berechnen for L[5] and L[6]. It works with real lengths
// instead of x/l and needs t and kx from Torsion_Bettung_setzen.
void Axiallastterme_berechnen(int m, int Art, double Wert, int Potenz, double x, double Beginn, double *L,
                              int addieren) {
  const Reihenstab_Daten &R = Reihenstab;
  const double d = std::min(std::max(Beginn, 0.0), R.L);
  double u = 0, N = 0;
  if (x >= d) {
    // A member without axial stiffness gets a tiny substitute so that the quotients stay finite.
    const double t = R.t != 0 ? R.t : 1e-9;
    const double s = x - d, k1 = R.kx / t;
    auto f = [&](int n) { return Reihe(n, s, k1, 0); };
    switch (Art) {
      case 1:
        u = -f(Potenz + 2) / t;
        N = -f(Potenz + 1);
        break;
      case 2:
        u = f(1);
        // A strain that can develop freely causes no force: without bedding f(0) = 1 and N = 0,
        // and only the displacement grows with the distance.
        N = (f(0) - 1) * t;
        break;
      case 3:
        u = -f(1) / t;
        N = -f(0);
        break;
      case 4:
        u = f(0);
        N = R.kx * f(1);
        break;
      default:
        break;
    }
    u *= Wert;
    N *= Wert;
  } else if (addieren) {
    return;
  }
  (void)m;
  L[5] = addieren ? L[5] + u : u;
  L[6] = addieren ? L[6] + N : N;
}

// Adds the effect at x of all loads of the member in load case LaFa to L[1..6]. It only adds, so
// the caller passes a zeroed array. Axial loads come first with the torsion data, then
// Stabdaten_setzen switches to bending. Transfermatrix is not changed.
int Stablastterme_berechnen(int m, int LaFa, double x, double *L) {
  if (!(StabLaenge[m] > 0)) return 0;
  Torsion_Bettung_setzen(m);
  const double l = StabLaenge[m];
  auto lasten = [&](auto &&wirken) {
    // The 3D frame marks the loads of the member's x-y plane by a negative type.
    const int Vorzeichen = isRAHM && Stabebene == 2 ? -1 : 1;
    Stablasten_durchlaufen(m, [&](int j) {
      const int Typ = Vorzeichen * LastTyp[j];
      if (LastFall[j] == LaFa && Typ > Lasttyp_Verschiebung3)
        wirken(Typ, LastWert1[j], LastWert2[j], LastWert3[j], LastWert4[j]);
    });
  };
  // A load running linearly from a to b: over the whole member, or from d over the length c
  // (a constant and a linear part that start at d and are cancelled at d + c).
  auto linear = [&](auto &&Term, double a, double b) {
    Term(a, 0, 0.0);
    // The second value is a slope per length: a = 2, b = 6 and l = 4 give 1 per unit of length.
    Term((b - a) / l, 1, 0.0);
  };
  auto teilweise = [&](auto &&Term, double a, double b, double d, double c) {
    Term(a, 0, d);
    Term(-b, 0, d + c);
    // For a = 2, b = 6, d = 1, c = 2 the slope is 2. At x = 4 the four parts sum to 2 - 6 + 2*3 -
    // 2*1 = 0, so nothing remains behind the load. A length c of 0 skips the slope and its
    // division.
    const double s = c != 0 ? (b - a) / c : 0;
    if (s != 0) Term(s, 1, d), Term(-s, 1, d + c);
  };
  lasten([&](int typ, double w1, double w2, double w3, double w4) {
    auto ax = [&](int art, double wert, int p, double von) {
      Axiallastterme_berechnen(m, art, wert, p, x, von, L, 1);
    };
    auto ax1 = [&](double wert, int p, double von) { ax(1, wert, p, von); };
    switch (typ) {
      case Lasttyp_Gleichlast_axial:
        ax(1, w1, 0, 0);
        break;
      case Lasttyp_Trapezlast_axial:
        linear(ax1, w1, w2);
        break;
      case Lasttyp_Teillast_axial:
        teilweise(ax1, w1, w2, w3, w4);
        break;
      case Lasttyp_Einzellast_axial:
        ax(3, w1, 0, w3);
        break;
      case Lasttyp_Zwang_Dehnung:
        ax(2, w1, 0, w3);
        break;
      case Lasttyp_Punktzwang_N:
        ax(4, w1, 0, w3);
        break;
      case Lasttyp_Laengenaenderung: {
        const double t = Reihenstab.t != 0 ? Reihenstab.t : 1e-9;
        ax(2, -w1 / t, 0, w3);
        break;
      }
      default:
        break;
    }
  });
  Stabdaten_setzen(m);
  if (ohne_Biegung()) {
    lasten([&](int typ, double w1, double, double, double) {
      if (typ != Lasttyp_Vorverformung) return;
      Zustand_B[7] = w1;
      // For a bar without bending an initial inclination produces only the deviation force N*w1,
      // scaled by l like all transverse forces here.
      L[4] += w1 * StabNII[m] * l;
    });
    return 1;
  }
  lasten([&](int typ, double w1, double w2, double w3, double w4) {
    auto q = [&](int art, double wert, int p, double von) {
      Querlastterme_berechnen(m, art, wert, p, x, von, L, 1);
    };
    auto q1 = [&](double wert, int p, double von) { q(1, wert, p, von); };
    auto q2 = [&](double wert, int p, double von) { q(2, wert, p, von); };
    auto q3 = [&](double wert, int p, double von) { q(3, wert, p, von); };
    switch (typ) {
      case Lasttyp_Gleichlast_quer:
        q(1, w1, 0, 0);
        break;
      case Lasttyp_Trapezlast_quer:
        linear(q1, w1, w2);
        break;
      case Lasttyp_Teillast_quer:
        teilweise(q1, w1, w2, w3, w4);
        break;
      case Lasttyp_Einzellast_quer:
        q(10, w1, 0, w3);
        break;
      case Lasttyp_Einzelmoment:
        q(9, -w1, 0, w3);
        break;
      case Lasttyp_Zwang_Kruemmung:
        linear(q3, w1, w2);
        break;
      case Lasttyp_Vorverformung:
        Zustand_B[7] = w1;
        q(6, w1, 1, w3);
        break;
      case Lasttyp_Vorkruemmung:
        Zustand_B[8] = w1;
        // Parabola with rise w1 at midspan, entered through its slope 4*w1/l - 8*w1*x/l^2. For w1
        // = 0.02 and l = 4 the slope is 0.02 at end A and 0 at x = 2.
        q(6, 4 * w1 / l, 1, w3);
        q(6, -8 * w1 / (l * l), 2, w3);
        break;
      case Lasttyp_Punktzwang_Q:
        q(7, w1, 0, w3);
        break;
      case Lasttyp_Punktzwang_M:
        q(8, w1, 0, w3);
        break;
      case Lasttyp_Momentengleichlast:
        q(2, -w1, 0, 0);
        break;
      case Lasttyp_Momententrapezlast:
        linear(q2, -w1, -w2);
        break;
      case Lasttyp_Momententeillast:
        teilweise(q2, -w1, -w2, w3, w4);
        break;
      default:
        break;
    }
  });
  return 1;
}

// Completes Zustand_A and Zustand_B from the known end displacements, the loads and the releases.
// The caller must have cleared both and entered the known displacements, because released forces
// at end A are taken as the 0 found there. Returns 0 when the member is a mechanism in bending.
int Einspannkraefte_Gelenke(int m, int LaFa) {
  double L[7] = {0, 0, 0, 0, 0, 0, 0};
  const double l = StabLaenge[m];
  Stabdaten_setzen(m);
  const bool biegung = !ohne_Biegung();
  if (biegung) {
    Reihenkoeffizienten_berechnen(m, l);
    Stablastterme_berechnen(m, LaFa, l, L);
  }
  // Release bits: 1, 2, 4 free the moment, transverse force and axial force at end B, and 8, 16,
  // 32 the same at end A. The sign of the stored code is ignored.
  const int c = std::abs(GelenkLiKopie[m]);
  int ok = 1;
  if (biegung) {
    const double(&T)[5][5] = Transfermatrix;
    // Rows a and b are the quantities known at end B, columns p and q the unknowns at end A. With
    // c = 9, hinged at both ends, the deflection and zero moment at B determine the transverse
    // force and rotation at A.
    int a = 1, b = 2, p = 4, q = 3;
    if (c & 2) a = 4, Zustand_B[4] = 0;
    if (c & 1) b = 3, Zustand_B[3] = 0;
    if (c & 16) p = 1;
    if (c & 8) q = 2;
    Zustand_A[p] = Zustand_A[q] = 0;
    double r1 = Zustand_B[a] - L[a], r2 = Zustand_B[b] - L[b];
    for (int j = 1; j <= 4; ++j)
      if (j != p && j != q) r1 -= T[a][j] * Zustand_A[j], r2 -= T[b][j] * Zustand_A[j];
    // With c = 18 both transverse forces are released; without bedding T[4][1], T[4][3] and
    // T[2][1] are 0, so D = 0 and the member can slide freely.
    const double D = T[a][p] * T[b][q] - T[a][q] * T[b][p];
    if (D != 0 && std::isfinite(D)) {
      Zustand_A[p] = (r1 * T[b][q] - r2 * T[a][q]) / D;
      Zustand_A[q] = (r2 * T[a][p] - r1 * T[b][p]) / D;
      for (int i = 1; i <= 4; ++i) {
        if (i == a || i == b) continue;
        double z = L[i];
        for (int j = 1; j <= 4; ++j) z += T[i][j] * Zustand_A[j];
        Zustand_B[i] = z;
      }
    } else {
      // Released so that the member is a mechanism in bending: no end state.
      for (int i = 1; i <= 4; ++i) Zustand_A[i] = Zustand_B[i] = 0;
      ok = 0;
    }
  } else {
    // Bar without bending: no moment or transverse force at the ends; straight between them.
    Zustand_A[3] = Zustand_A[4] = Zustand_B[3] = Zustand_B[4] = 0;
    // In scaled units the slope of the straight line between the ends is just the difference of
    // the two deflections.
    Zustand_A[2] = Zustand_B[2] = Zustand_B[1] - Zustand_A[1];
    Stablastterme_berechnen(m, LaFa, l, L);
    // The deviation force of the initial inclination acts at both ends; Einspannkraefte_berechnen
    // turns it into an opposite pair.
    Zustand_A[4] += L[4];
    Zustand_B[4] += L[4];
  }
  double a, b, cc, d;
  if (!Reihenwerte_an_Stelle(m, l, &a, &b, &cc, &d)) {
    Zustand_A[6] = Zustand_B[6] = 0;
  } else if (c & 32) {
    Zustand_A[6] = 0;
    Zustand_A[5] = (Zustand_B[5] - L[5]) / a;
    Zustand_B[6] = cc * Zustand_A[5] + L[6];
  } else if (c & 4) {
    Zustand_B[6] = 0;
    Zustand_A[6] = (-cc * Zustand_A[5] - L[6]) / d;
    Zustand_B[5] = a * Zustand_A[5] + b * Zustand_A[6] + L[5];
  } else {
    Zustand_A[6] = (Zustand_B[5] - a * Zustand_A[5] - L[5]) / b;
    Zustand_B[6] = cc * Zustand_A[5] + d * Zustand_A[6] + L[6];
  }
  return ok;
}

// End forces with all displacements held at 0, in the order of the rows of K; those at end B
// change sign from section force to end force. A load of 10 over l = 4 on a plain clamped member
// gives 20 in aus[2] and aus[5].
int Einspannkraefte_berechnen(int Ebene, int m, int LaFa, double *aus) {
  for (int i = 1; i <= 6; ++i) aus[i] = 0;
  const double l = StabLaenge[m];
  if (!(l > 0) || StabAusgefallen[m]) return 0;
  Stabebene = Ebene;
  Reihenstab.Art = Stabtyp_wirksam(m);
  Zustaende_nullen();
  Einspannkraefte_Gelenke(m, LaFa);
  aus[1] = Zustand_A[6];
  aus[2] = Zustand_A[4] / l;
  aus[3] = Zustand_A[3];
  aus[4] = -Zustand_B[6];
  aus[5] = -Zustand_B[4] / l;
  aus[6] = -Zustand_B[3];
  return 1;
}

// On entry v holds the end displacements: rotation, deflection, axial at A in 1 to 3, the same at
// B in 4 to 6. On return it holds the state at x in a different order: deflection, rotation,
// moment, transverse force, axial displacement, axial force. A failed member returns 0 with v
// cleared; without a length v stays unchanged.
int Zustandsgroessen_berechnen(int Ebene, int m, int LaFa, double x, double *v) {
  const double l = StabLaenge[m];
  if (!(l > 0)) return 0;
  Stabebene = Ebene;
  Reihenstab.Art = Stabtyp_wirksam(m);
  Zustand_B[7] = Zustand_B[8] = 0;
  Stabdaten_setzen(m);
  const bool biegung = !ohne_Biegung();
  // A bar without bending stiffness keeps its deflection in plain units (EI taken as 1).
  const double EI = biegung ? Reihenstab.EI : 1.0;
  Zustaende_nullen();
  const int c = std::abs(GelenkLiKopie[m]);
  // A displacement belonging to a release is not taken from the node, because the member end moves
  // independently there; Einspannkraefte_Gelenke computes it.
  if (!(c & 8)) Zustand_A[2] = v[1] * EI / l;
  if (!(c & 16)) Zustand_A[1] = v[2] * EI / (l * l);
  if (!(c & 32)) Zustand_A[5] = v[3];
  if (!(c & 1)) Zustand_B[2] = v[4] * EI / l;
  if (!(c & 2)) Zustand_B[1] = v[5] * EI / (l * l);
  if (!(c & 4)) Zustand_B[5] = v[6];
  Einspannkraefte_Gelenke(m, LaFa);
  // The input is used up, and Stablastterme_berechnen adds onto v, so it has to start from 0.
  for (int i = 1; i <= 6; ++i) v[i] = 0;
  if (StabAusgefallen[m]) return 0;
  if (biegung) {
    Reihenkoeffizienten_berechnen(m, x);
    // A private copy keeps the matrix for x independent of what the following calls do to the
    // shared state.
    double T[5][5];
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) T[i][j] = Transfermatrix[i][j];
    Stablastterme_berechnen(m, LaFa, x, v);
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) v[i] += T[i][j] * Zustand_A[j];
  } else {
    const double s = (Zustand_B[1] - Zustand_A[1]) / l;
    v[1] = s * x + Zustand_A[1];
    v[2] = s * l;
    Stablastterme_berechnen(m, LaFa, x, v);
    // Clears the deviation force that Stablastterme_berechnen may have added; such a bar shows no
    // moment or transverse force inside.
    v[3] = v[4] = 0;
  }
  // Back from the scaled state to real units, reversing the factors applied to the end
  // displacements above.
  v[1] *= l * l / EI;
  v[2] *= l / EI;
  v[4] /= l;
  double a, b, cc, d;
  if (Reihenwerte_an_Stelle(m, x, &a, &b, &cc, &d)) {
    v[5] += a * Zustand_A[5] + b * Zustand_A[6];
    v[6] += cc * Zustand_A[5] + d * Zustand_A[6];
  }
  if (biegung) {
    Stabdaten_setzen(m);
    const double N = Reihenstab.N;
    // Until here v[4] is the force normal to the undeformed axis. Subtracting N times the total
    // slope, including the initial inclination and curvature, and multiplying by lambda for the
    // shear deformation gives the transverse force of the section. With N = 0 nothing changes.
    v[4] = Reihenstab.lambda * (v[4] - N * (v[2] + Zustand_B[7] + (4 * Zustand_B[8] / l) * (1 - 2 * x / l)));
  }
  return 1;
}

// Allows a new box for the next run but keeps Reihenwarnung_Stab, so the member warned about last
// does not trigger another one.
void Reihenwarnung_zuruecksetzen() { Reihenwarnung_gezeigt = 0; }

void Potenzreihenstab_zuruecksetzen() {
  Reihenstab = Reihenstab_Daten{};
  Stabebene = 1;
  Reihenstelle = Reihen_k1 = Reihen_k2 = 0;
  for (auto &z : Transfermatrix)
    for (double &t : z) t = 0;
  Zustaende_nullen();
  Reihenwarnung_Stab = 0;
  Reihenwarnung_gezeigt = 0;
  Reihenbereich_still = 0;
}
