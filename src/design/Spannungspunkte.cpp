// Stress points of the standard section shapes and their evaluation.
#include "design/Spannungspunkte.h"

#include <algorithm>
#include <cmath>

#include "jx_Lib/Allg_fnc.h"
#include "model/Profiltabellen.h"
#include "model/Stabtabelle.h"
#include "model/Standardquerschnitte.h"

namespace {

// Turns six internal forces into stresses at fixed points of a section and measures them against
// the material. The shape routines take lengths in m and divide the forces by 1000, so that
// results come out in N/mm², and fill a Spannungspunkte table in which the contributions stay
// separate. Querschnittsspannungen_auswerten then adds them point by point and keeps the extremes
// with their point numbers, which Spannungsextrema_fortschreiben can carry on over several load
// results. The two rolled-profile routines and the axial check skip the table and write
// Nachweiswerte directly.
constexpr double Pi = 3.14159265358979323846;
constexpr double Schwelle = 1e-5;  // kN, kNm: smaller forces contribute nothing

bool wirkt(double F) { return std::fabs(F) > Schwelle; }

// a / b, 0 for a strength the record does not give.
double durch(double a, double b) { return b > 0 ? a / b : 0; }

// Stores a new utilisation and its point when Betragsmaximum yields more than the stored value. An
// equal value keeps the earlier point, so P[5] names the first point that reached the maximum.
void Ausnutzung_nehmen(Nachweiswerte &W, Nachweisstellen &P, double u, int Punkt) {
  const double neu = Betragsmaximum(W.Ausnutzung, u);
  if (neu > W.Ausnutzung) P[5] = Punkt;
  W.Ausnutzung = neu;
}

}  // namespace

double Bemessungsfestigkeit(const Materialsatz &Mat) {
  // The negated comparisons also catch NaN. A strength of 240 with Gamma 1.1 gives 218.2 N/mm².
  if (!(Mat.Festigkeit > 0) || !(Mat.Gamma > 0)) return 0;
  return Mat.Festigkeit / Mat.Gamma;
}

// Sums the Saint-Venant series for the short side s and the long side c, then hands the two edge
// stresses back to a and b. For a 1 x 1 square the first term takes 0.1918 from s³c/3 = 0.3333,
// and It ends at 0.1406.
int Torsion_Rechteck_berechnen(double a, double b, double T, double *It, double *tau_a, double *tau_b) {
  *It = *tau_a = *tau_b = 0;
  // Plates of zero thickness, as in T sections, leave here with zeros before anything is divided
  // by s.
  if (std::fabs(a * b) < 1e-9) return 0;
  const double s = std::min(std::fabs(a), std::fabs(b)), c = std::max(std::fabs(a), std::fabs(b));
  double S_It = 0, S_lang = 0, S_kurz = 0;
  for (int i = 0; i <= 12; ++i) {
    const double l = (2 * i + 1) * Pi / s, x = l * c / 2;
    // Far out the hyperbolic terms are settled; cosh would only overflow.
    const double th = x > 100 ? 1.0 : std::tanh(x);
    const double sech = x > 100 ? 0.0 : 1 / std::cosh(x);
    S_It += 64 * th / (s * std::pow(l, 5));
    S_lang += 8 / (s * l * l) * sech;
    // The sign alternates because this series is taken at the middle of the short edge, where the
    // sine of the odd multiples is +1, -1, +1.
    S_kurz += (i % 2 ? -1.0 : 1.0) * 8 * th / (s * l * l);
  }
  *It = s * s * s * c / 3 - S_It;
  if (!(*It > 0)) return *It = 0, 0;
  // The absolute values drop the sign of T; a caller that needs the direction has to add it.
  const double t_lang = std::fabs((s - S_lang) * T / *It), t_kurz = std::fabs(S_kurz * T / *It);
  const bool a_lang = std::fabs(a) >= std::fabs(b);
  *tau_a = a_lang ? t_lang : t_kurz;
  *tau_b = a_lang ? t_kurz : t_lang;
  return 1;
}

double It_Dreirechteck_berechnen(double a1, double b1, double a2, double b2, double a3, double b3) {
  return It_Rechteck_berechnen(a1, b1) + It_Rechteck_berechnen(a2, b2) + It_Rechteck_berechnen(a3, b3);
}

double It_Hohlkasten_berechnen(double Ba, double Bi, double Ha, double Hi) {
  // Bredt works on the wall's centre line. With 0.20 outside and 0.18 inside both ways, w = h =
  // 0.19 and both walls are 0.01, so It = 6.86e-5 m⁴.
  const double w = (Ba + Bi) / 2, h = (Ha + Hi) / 2;
  const double th = (Ha - Hi) / 2, tw = (Ba - Bi) / 2;
  if (!(th > 0) || !(tw > 0)) return 0;
  return 2 * w * w * h * h / (w / th + h / tw);
}

int Hohlkasten_Schub_berechnen(double Ba, double Ha, double Bi, double Hi, double T, double *tau1,
                               double *tau2) {
  // F is twice the area inside the centre line and half a size difference is a wall thickness, so
  // both stresses are T / (2 A t). tau1 belongs to the top and bottom walls, tau2 to the sides.
  const double F = (Ba + Bi) * (Ha + Hi) / 2;
  *tau1 = durch(T, (Ha - Hi) * F / 2);
  *tau2 = durch(T, (Ba - Bi) * F / 2);
  return 1;
}

void Querschnittsspannungen_auswerten(const Materialsatz &Mat, int n, const Spannungspunkte &S,
                                      Nachweisstellen &P, Nachweiswerte &W) {
  W = Nachweiswerte{};
  // Start values far beyond real stresses let the first point set both extremes. They remain in W
  // when the material letter is none of the five below or when n is 0.
  W.sig_D = 1e10;
  W.sig_Z = -1e10;
  const char K = Mat.Art;
  if (K != 'S' && K != 'M' && K != 'H' && K != 'B' && K != 'C') return;
  n = std::clamp(n, 0, Spannungspunkte_max);
  const double sN = S.w[1][1];
  const double fyd = Bemessungsfestigkeit(Mat), tRd = fyd / std::sqrt(3.0);
  for (int i = 1; i <= n; ++i) {
    const double *c = S.w[i];
    const double sig = sN + c[6] + c[7];
    // Shear force and torsion add with their signs in each direction before the resultant is
    // formed: 3 + 1 in y and 3 in z give 5.
    const double tau = std::hypot(c[2] + c[4], c[3] + c[5]);
    if (sig < W.sig_D) W.sig_D = sig, P[1] = i;
    if (sig > W.sig_Z) W.sig_Z = sig, P[2] = i;
    // Timber is left out because its shear is formed further down from separate resultants.
    // Concrete gets its stresses here but no utilisation.
    if (K == 'S' || K == 'M' || K == 'B' || K == 'C') {
      if (tau > W.tau) W.tau = tau, P[3] = i;
    }
    if (K == 'S' || K == 'M') {
      // The equivalent stress counts where both parts exceed half their strength. With fyd = 218.2
      // and tRd = 126.0, a point with 150 and 80 gives sqrt(150² + 3 * 80²) = 204.2; with a shear
      // stress of 60 it stays 0. With fyd = 0 both limits are 0 too, so a value still results.
      const double sv =
          std::fabs(sig) > 0.5 * fyd && tau > 0.5 * tRd ? std::sqrt(sig * sig + 3 * tau * tau) : 0;
      if (sv > W.sig_V) W.sig_V = sv, P[4] = i;
      // Without a design strength (the built-in aluminium) there is nothing to measure by.
      if (fyd > 0) {
        Ausnutzung_nehmen(W, P, sig / fyd, i);
        Ausnutzung_nehmen(W, P, W.sig_V / fyd, i);
        Ausnutzung_nehmen(W, P, tau / tRd, i);
      }
    } else if (K == 'H') {
      const double sM = c[6] + c[7];
      // The two resultants are kept apart because timber has a strength for each. Their sum is the
      // upper bound of what their directions allow.
      const double tV = std::hypot(c[2], c[3]), tT = std::hypot(c[4], c[5]);
      if (tV + tT > W.tau) W.tau = tV + tT, P[3] = i;
      const double ft = Mat.zul_Zug, fc = Mat.zul_Druck, fm = Mat.zul_Biegung, fv = Mat.zul_Schub,
                   fT = Mat.zul_Torsion;
      if (Mat.Kennung == 'C') {
        // This kind is measured by the combined normal stress against tension or compression
        // alone, with the strengths reduced by 0.9 / 1.3 = 0.692.
        const double k = 0.9 / 1.3;
        Ausnutzung_nehmen(W, P, sig > 0 ? durch(sig, ft * k) : durch(-sig, fc * k), i);
        Ausnutzung_nehmen(W, P, durch(tV + tT, fv * k), i);
      } else {
        // Axial and bending stress have their own strengths and are therefore added as ratios: 2
        // of 8 in tension plus 5 of 10 in bending gives 0.75.
        const double u = (sN > 0 ? durch(sN, ft) : durch(-sN, fc)) + durch(std::fabs(sM), fm);
        Ausnutzung_nehmen(W, P, u, i);
        const double uv = durch(tV, fv), ut = durch(tT, fT);
        Ausnutzung_nehmen(W, P, uv, i);
        Ausnutzung_nehmen(W, P, ut, i);
        // Interaction of shear force and torsion, left out unless both are noticeable. With uv =
        // 0.6, ut = 0.5 and an exponent of 2 it is 0.36 + 0.5 = 0.86.
        const double u2 =
            std::fabs(uv) > 0.001 && std::fabs(ut) > 0.001 ? std::pow(uv, Mat.Exponent) + ut : 0;
        Ausnutzung_nehmen(W, P, u2, i);
      }
    }
  }
}

void Spannungsextrema_fortschreiben(int erste, const Nachweisstellen &P, const Nachweiswerte &W,
                                    Nachweiswerte &L, Nachweisstellen &LP) {
  // The first result has to be copied: compared with a record still at 0, a smallest stress above
  // 0 or a largest one below 0 would be lost.
  if (erste == 0) {
    L = W;
    for (int k = 1; k <= 5; ++k) LP[k] = P[k];
    return;
  }
  if (W.sig_D < L.sig_D) L.sig_D = W.sig_D, LP[1] = P[1];
  if (W.sig_Z > L.sig_Z) L.sig_Z = W.sig_Z, LP[2] = P[2];
  if (W.tau > L.tau) L.tau = W.tau, LP[3] = P[3];
  if (W.sig_V > L.sig_V) L.sig_V = W.sig_V, LP[4] = P[4];
  if (W.Ausnutzung > L.Ausnutzung) L.Ausnutzung = W.Ausnutzung, LP[5] = P[5];
}

int Spannungspunkte_IQuerschnitt_berechnen(const Materialsatz &Mat, double b1, double t1, double s, double hw,
                                           double b3, double t3, const Schnittkraefte6 &F, Nachweisstellen &P,
                                           Nachweiswerte &W) {
  Spannungspunkte S;
  const double A1 = b1 * t1, A2 = s * hw, A3 = b3 * t3, A = A1 + A2 + A3, H = t1 + hw + t3;
  double zs = 0, eo = 0, Iy = 0, Iz1 = 0, Iz2 = 0, Iz3 = 0, Iz = 0;
  if (A > 0) {
    // zs and eo are the distances of the centroid from the lower and the upper face. A plate of
    // zero thickness drops out of these sums.
    zs = (A1 * t1 / 2 + A2 * (t1 + hw / 2) + A3 * (t1 + hw + t3 / 2)) / A;
    eo = H - zs;
    Iy = A1 * (t1 * t1 / 12 + (zs - t1 / 2) * (zs - t1 / 2)) +
         A2 * (hw * hw / 12 + (zs - t1 - hw / 2) * (zs - t1 - hw / 2)) +
         A3 * (t3 * t3 / 12 + (eo - t3 / 2) * (eo - t3 / 2));
    Iz1 = A1 * b1 * b1 / 12, Iz2 = A2 * s * s / 12, Iz3 = A3 * b3 * b3 / 12;
    Iz = Iz1 + Iz2 + Iz3;
  }
  const double N = F.N / 1000, Vy = F.Vy / 1000, Vz = F.Vz / 1000, My = F.My / 1000, Mz = F.Mz / 1000,
               Mt = F.Mt / 1000;
  const double sN = wirkt(F.N) ? durch(N, A) : 0;
  double tau1 = 0, tau3 = 0;
  if (wirkt(F.Vy) && Iz > 0) {
    // Plate 1 takes Vy in proportion to its share of Iz; 1.5 is the peak of the parabola over its
    // mean. With two equal flanges and a negligible web, each carries half.
    tau1 = A1 > 0 ? 1.5 * Vy * Iz1 / Iz / A1 : 0;
    tau3 = A3 > 0 ? 1.5 * Vy * Iz3 / Iz / A3 : 0;
  }
  double tc = 0, tw1 = 0, tw3 = 0;
  if (wirkt(F.Vz) && Iy * s > 0) {
    // First moment of plate 1 and of the web up to the centroid; tw1 and tw3 take one plate alone
    // and hold at the web's ends. For plates 0.2 x 0.015 and a web 0.009 x 0.17 that is 3.10e-4
    // against 2.78e-4 m³, so the ends have 90 % of the centre value.
    tc = Vz * (A1 * (zs - t1 / 2) + s * (zs - t1) * (zs - t1) / 2) / (Iy * s);
    tw1 = Vz * A1 * (zs - t1 / 2) / (Iy * s);
    tw3 = Vz * A3 * (eo - t3 / 2) / (Iy * s);
  }
  double s1 = 0, s1i = 0, s3 = 0, s3i = 0;
  if (wirkt(F.My) && Iy > 0) {
    s1 = My * zs / Iy, s1i = My * (zs - t1) / Iy;
    s3 = -My * eo / Iy, s3i = -My * (eo - t3) / Iy;
  }
  double sb1 = 0, ss = 0, sb3 = 0;
  if (wirkt(F.Mz) && Iz > 0) sb1 = Mz * b1 / (2 * Iz), ss = Mz * s / (2 * Iz), sb3 = Mz * b3 / (2 * Iz);
  double T1 = 0, T3 = 0, Tw = 0, Twe = 0;
  if (wirkt(F.Mt)) {
    // Mt is shared by torsional stiffness because the plates twist together. The web counts with
    // the full height H here, not with hw.
    const double It1 = It_Rechteck_berechnen(b1, t1), It3 = It_Rechteck_berechnen(b3, t3),
                 Itw = It_Rechteck_berechnen(s, H), It = It1 + It3 + Itw;
    if (It > 0) {
      double J = 0, ta = 0, tb = 0;
      Torsion_Rechteck_berechnen(b1, t1, Mt * It1 / It, &J, &ta, &tb);
      T1 = ta;
      Torsion_Rechteck_berechnen(b3, t3, Mt * It3 / It, &J, &ta, &tb);
      T3 = ta;
      Torsion_Rechteck_berechnen(s, H, Mt * Itw / It, &J, &ta, &tb);
      // For the web the results change places: its long faces have the length H and come in tb,
      // its narrow ends in ta.
      Tw = tb, Twe = ta;
    }
  }
  auto Punkt = [&](int i, double c2, double c3, double c4, double c5, double c6, double c7) {
    S.w[i][1] = sN, S.w[i][2] = c2, S.w[i][3] = c3, S.w[i][4] = c4, S.w[i][5] = c5, S.w[i][6] = c6,
    S.w[i][7] = c7;
  };
  // Points 1 and 2 are the middles of the outer faces, 13 and 14 the inner faces opposite, where
  // the plate's torsional shear runs the other way.
  Punkt(1, tau1, 0, -T1 - Twe, 0, s1, 0);
  Punkt(2, tau3, 0, T3 + Twe, 0, s3, 0);
  // Both faces of the web at the centroid: My contributes nothing there, and torsion has opposite
  // signs on the two faces.
  Punkt(3, 0, tc, 0, Tw, 0, -ss);
  Punkt(4, 0, tc, 0, -Tw, 0, ss);
  Punkt(5, 0, 0, 0, 0, s1, -sb1);
  Punkt(6, 0, 0, 0, 0, s1, sb1);
  Punkt(7, 0, 0, 0, 0, s3, -sb3);
  Punkt(8, 0, 0, 0, 0, s3, sb3);
  Punkt(9, 0, tw1, 0, Tw, s1i, -ss);
  Punkt(10, 0, tw1, 0, -Tw, s1i, ss);
  Punkt(11, 0, tw3, 0, Tw, s3i, -ss);
  Punkt(12, 0, tw3, 0, -Tw, s3i, ss);
  Punkt(13, tau1, tw1, T1, 0, s1i, 0);
  Punkt(14, tau3, tw3, -T3, 0, s3i, 0);
  Querschnittsspannungen_auswerten(Mat, 14, S, P, W);
  return 1;
}

int Spannungspunkte_Hohlkasten_berechnen(const Materialsatz &Mat, double a, double b, double t,
                                         const Schnittkraefte6 &F, Nachweisstellen &P, Nachweiswerte &W) {
  Spannungspunkte S;
  double A = 0, Ay = 0, Az = 0, Iy = 0, Iz = 0, It = 0, Wy = 0, Wz = 0, Wt = 0;
  Kastenquerschnitt_berechnen(a, b, t, &A, &Ay, &Az, &Iy, &Iz, &It, &Wy, &Wz, &Wt);
  const double ai = a - 2 * t, bi = b - 2 * t;
  const double N = F.N / 1000, Vy = F.Vy / 1000, Vz = F.Vz / 1000, My = F.My / 1000, Mz = F.Mz / 1000,
               Mt = F.Mt / 1000;
  const double sN = wirkt(F.N) ? durch(N, A) : 0;
  double tyc = 0, tye = 0, tzc = 0, tze = 0, tT = 0, sy = 0, syi = 0, sz = 0, szi = 0;
  if (wirkt(F.Vy) && Iz * t > 0) {
    // First moment of half the box, outer minus inner, over the two walls that are cut. The next
    // value takes one whole wall and holds at its ends: for 0.2 x 0.2 x 0.01 it is 1.9e-4 against
    // 2.71e-4 m³, about 70 %.
    tyc = Vy * (b * a * a / 8 - bi * ai * ai / 8) / (Iz * 2 * t);
    tye = Vy * b * t * (a - t) / 2 / (Iz * 2 * t);
  }
  if (wirkt(F.Vz) && Iy * t > 0) {
    tzc = Vz * (a * b * b / 8 - ai * bi * bi / 8) / (Iy * 2 * t);
    tze = Vz * a * t * (b - t) / 2 / (Iy * 2 * t);
  }
  if (wirkt(F.Mt)) tT = durch(Mt, Wt);
  // At a corner the torsional flow turns, so it is entered at 45° with equal parts in y and z,
  // whose resultant is again tT.
  const double r = tT / std::sqrt(2.0);
  if (wirkt(F.My) && Wy > 0 && Iy > 0) sy = My / Wy, syi = My / Wy - My * t / Iy;
  if (wirkt(F.Mz) && Wz > 0 && Iz > 0) sz = Mz / Wz, szi = Mz / Wz - Mz * t / Iz;
  // The columns go to w[2] to w[6]. Rows 1 to 4 are the wall middles, 5 to 8 the corners, 9 to 12
  // the ends of the side walls, 13 to 16 those of the lower and upper walls. Mz_Anteil has to keep
  // the same row order.
  const double Z[17][6] = {{},
                           {tyc, 0, -tT, 0, sy},
                           {tyc, 0, tT, 0, -sy},
                           {0, tzc, 0, tT, 0},
                           {0, tzc, 0, -tT, 0},
                           {0, 0, -r, r, sy},
                           {0, 0, -r, -r, sy},
                           {0, 0, r, r, -sy},
                           {0, 0, r, -r, -sy},
                           {0, tze, 0, tT, syi},
                           {0, tze, 0, -tT, syi},
                           {0, tze, 0, tT, -syi},
                           {0, tze, 0, -tT, -syi},
                           {tye, 0, -tT, 0, sy},
                           {tye, 0, tT, 0, -sy},
                           {tye, 0, -tT, 0, sy},
                           {tye, 0, tT, 0, -sy}};
  const double Mz_Anteil[17] = {0, 0, 0, -sz, sz, -sz, sz, -sz, sz, -sz, sz, -sz, sz, -szi, -szi, szi, szi};
  for (int i = 1; i <= 16; ++i) {
    S.w[i][1] = sN;
    for (int k = 0; k < 5; ++k) S.w[i][k + 2] = Z[i][k];
    S.w[i][7] = Mz_Anteil[i];
  }
  Querschnittsspannungen_auswerten(Mat, 16, S, P, W);
  return 1;
}

int Spannungspunkte_Rechteck_berechnen(const Materialsatz &Mat, double b, double h, double k,
                                       const Schnittkraefte6 &F, Nachweisstellen &P, Nachweiswerte &W) {
  Spannungspunkte S;
  const double A = b * h, Wy = A * h / 6, Wz = A * b / 6;
  const double N = F.N / 1000, Vy = F.Vy / 1000, Vz = F.Vz / 1000, My = F.My / 1000, Mz = F.Mz / 1000,
               Mt = F.Mt / 1000;
  const double sN = wirkt(F.N) ? durch(N, A) : 0;
  const double ty = wirkt(F.Vy) ? durch(1.5 * Vy, A) : 0, tz = wirkt(F.Vz) ? durch(k * Vz, A) : 0;
  const double sy = wirkt(F.My) ? durch(My, Wy) : 0, sz = wirkt(F.Mz) ? durch(Mz, Wz) : 0;
  double Tb = 0, Th = 0;
  if (wirkt(F.Mt)) {
    double It = 0;
    Torsion_Rechteck_berechnen(b, h, Mt, &It, &Tb, &Th);
    // The torsion routine returns magnitudes, so the sign of Mt is put back; it decides at which
    // edge torsion adds to the shear force.
    if (Mt < 0) Tb = -Tb, Th = -Th;
  }
  const double Z[9][6] = {{},
                          {ty, 0, -Tb, 0, sy},
                          {ty, 0, Tb, 0, -sy},
                          {0, tz, 0, Th, 0},
                          {0, tz, 0, -Th, 0},
                          {0, 0, 0, 0, sy},
                          {0, 0, 0, 0, sy},
                          {0, 0, 0, 0, -sy},
                          {0, 0, 0, 0, -sy}};
  const double Mz_Anteil[9] = {0, 0, 0, -sz, sz, -sz, sz, -sz, sz};
  for (int i = 1; i <= 8; ++i) {
    S.w[i][1] = sN;
    for (int j = 0; j < 5; ++j) S.w[i][j + 2] = Z[i][j];
    S.w[i][7] = Mz_Anteil[i];
  }
  // In plane bending the edge middles govern; the corners only with bending both ways.
  const bool eben =
      std::fabs(F.Vy) + std::fabs(F.Mz) < Schwelle || std::fabs(F.Vz) + std::fabs(F.My) < Schwelle;
  Querschnittsspannungen_auswerten(Mat, eben ? 4 : 8, S, P, W);
  return 1;
}

int Spannungspunkte_Rohr_berechnen(const Materialsatz &Mat, double D, double t, const Schnittkraefte6 &F,
                                   Nachweisstellen &P, Nachweiswerte &W) {
  Spannungspunkte S;
  double A = 0, As = 0, I = 0, Wm = 0, Sm = 0, It = 0, Wt = 0;
  Rohrquerschnitt_berechnen(D, t, &A, &As, &I, &Wm, &Sm, &It, &Wt);
  // Shear stress per unit of force at the axis, where the cut crosses two walls. With t = D / 2
  // the width 2 * t is the full diameter, so the solid circle needs no branch.
  const double q = durch(Sm, I * 2 * t);
  const double N = F.N / 1000, Vy = F.Vy / 1000, Vz = F.Vz / 1000, My = F.My / 1000, Mz = F.Mz / 1000,
               Mt = F.Mt / 1000;
  const double sN = wirkt(F.N) ? durch(N, A) : 0;
  const double Vy_ = wirkt(F.Vy) ? Vy : 0, Vz_ = wirkt(F.Vz) ? Vz : 0, My_ = wirkt(F.My) ? My : 0,
               Mz_ = wirkt(F.Mz) ? Mz : 0, tT = wirkt(F.Mt) ? durch(Mt, Wt) : 0;
  const bool eben =
      std::fabs(F.Vy) + std::fabs(F.Mz) < Schwelle || std::fabs(F.Vz) + std::fabs(F.My) < Schwelle;
  int n = 4;
  for (int i = 1; i <= 4; ++i) S.w[i][1] = sN;
  if (eben) {
    const double sy = durch(My_, Wm), sz = durch(Mz_, Wm);
    // The shear of Vy peaks where My bends most, so both enter the same point; Vz and Mz do the
    // same at the sides.
    S.w[1][2] = q * Vy_, S.w[1][4] = -tT, S.w[1][6] = sy;
    S.w[2][2] = q * Vy_, S.w[2][4] = tT, S.w[2][6] = -sy;
    S.w[3][3] = q * Vz_, S.w[3][5] = tT, S.w[3][7] = -sz;
    S.w[4][3] = q * Vz_, S.w[4][5] = -tT, S.w[4][7] = sz;
  } else {
    n = 2;
    // A circle has the same modulus in any direction, so moments of 3 and 4 act as one of 5. The
    // peaks of shear, torsion and bending are placed at the same two points whatever the angle
    // between V and M, which gives an upper bound.
    const double V = std::hypot(Vy_, Vz_), M = durch(std::hypot(My_, Mz_), Wm);
    S.w[1][2] = q * V, S.w[1][4] = std::fabs(tT), S.w[1][6] = M;
    S.w[2][2] = q * V, S.w[2][4] = std::fabs(tT), S.w[2][6] = -M;
  }
  Querschnittsspannungen_auswerten(Mat, n, S, P, W);
  return 1;
}

int Spannungspunkte_Achteck_berechnen(const Materialsatz &Mat, double c, double d, double dritte,
                                      const Schnittkraefte6 &F, Nachweisstellen &P, Nachweiswerte &W) {
  Spannungspunkte S;
  double A = 0, Ay = 0, Az = 0, Iy = 0, Iz = 0, It = 0, Wm = 0;
  Achteckquerschnitt_berechnen(c, d, dritte, &A, &Ay, &Az, &Iy, &Iz, &It, &Wm);
  // ri is the distance to the middle of a side, 0.924 c, and s8 the side length, 0.765 c. The
  // stresses are taken at the side middles, hence the modulus with ri.
  const double ri = c * std::cos(Pi / 8), s8 = 2 * ri * std::tan(Pi / 8), Wa = durch(Iy, ri);
  const double N = F.N / 1000, Vy = F.Vy / 1000, Vz = F.Vz / 1000, My = F.My / 1000, Mz = F.Mz / 1000,
               Mt = F.Mt / 1000;
  const double sN = wirkt(F.N) ? durch(N, A) : 0;
  // Bredt again: the octagon encloses 4 * ri * s8, and twice that area times the wall d is the
  // divisor.
  const double tT = wirkt(F.Mt) ? durch(std::fabs(Mt), 8 * ri * s8 * d) : 0;
  const double ty = (wirkt(F.Vy) ? durch(0.253 * Vy, s8 * d) : 0) + tT;
  const double tz = (wirkt(F.Vz) ? durch(0.253 * Vz, s8 * d) : 0) + tT;
  const double sy = wirkt(F.My) ? durch(My, Wa) : 0, sz = wirkt(F.Mz) ? durch(Mz, Wa) : 0;
  for (int i = 1; i <= 4; ++i) S.w[i][1] = sN;
  S.w[1][2] = ty, S.w[1][6] = sy;
  S.w[2][2] = ty, S.w[2][6] = -sy;
  S.w[3][3] = tz, S.w[3][7] = -sz;
  S.w[4][3] = tz, S.w[4][7] = sz;
  Querschnittsspannungen_auswerten(Mat, 4, S, P, W);
  return 1;
}

int Walzprofil_I_nachweisen(const Materialsatz &Mat, const Profilsatz &Pr, const Schnittkraefte6 &F,
                            Nachweisstellen &, Nachweiswerte &W) {
  W = Nachweiswerte{};
  const double fyd = Bemessungsfestigkeit(Mat), tRd = fyd / std::sqrt(3.0);
  // With lengths in cm, 10 * kN / cm² and 1000 * kNm / cm³ are N/mm²: 50 kNm on 500 cm³ give 100.
  const double t = Pr.t / 10, s = Pr.s / 10, b = Pr.b / 10;  // cm
  const double sN = durch(10 * F.N, Pr.A), sy = durch(std::fabs(1000 * F.My), Pr.Wy),
               sz = durch(std::fabs(1000 * F.Mz), Pr.Wz);
  W.sig_D = sN - sy - sz;
  W.sig_Z = sN + sy + sz;
  W.Ausnutzung = durch(std::max(std::fabs(W.sig_D), std::fabs(W.sig_Z)), fyd);
  const double tTf = durch(std::fabs(1000 * F.Mt) * t, Pr.It), tTw = durch(std::fabs(1000 * F.Mt) * s, Pr.It);
  const double tf = durch(1.5 * std::fabs(10 * F.Vy), 2 * b * t) + tTf;
  const double tw = durch(std::fabs(10 * F.Vz) * Pr.Sy, Pr.Iy * s) + tTw;
  W.tau = std::max(std::fabs(tf), std::fabs(tw));
  W.Ausnutzung = std::max(W.Ausnutzung, durch(W.tau, tRd));
  double sv = 0;
  // First place for the equivalent stress is the middle of the flange, where tf peaks and Mz
  // causes no stress; sz is therefore left out.
  const double s1 = std::fabs(sN) + sy;
  if (s1 > 0.5 * fyd && tf > 0.5 * tRd) sv = std::sqrt(s1 * s1 + 3 * tf * tf);
  // Second place is the web at half of h1 from the axis: sy shrinks by h1 / h, for example 134 /
  // 200 = 0.67, and Sf takes the place of Sy in the shear.
  const double s2 = durch(sy * Pr.h1, Pr.h) + std::fabs(sN);
  const double t2 = durch(std::fabs(10 * F.Vz) * Pr.Sf, Pr.Iy * s) + tTw;
  if (s2 > 0.5 * fyd && t2 > 0.5 * tRd) sv = std::max(sv, std::sqrt(s2 * s2 + 3 * t2 * t2));
  W.sig_V = sv;
  if (sv > 0) W.Ausnutzung = std::max(W.Ausnutzung, durch(sv, fyd));
  return 1;
}

int Walzprofil_U_nachweisen(const Materialsatz &Mat, const Profilsatz &Pr, const Schnittkraefte6 &F,
                            Nachweisstellen &, Nachweiswerte &W) {
  W = Nachweiswerte{};
  const double fyd = Bemessungsfestigkeit(Mat), tRd = fyd / std::sqrt(3.0);
  const double h = Pr.h / 10, h1 = Pr.h1 / 10, s = Pr.s / 10, t = Pr.t / 10, b = Pr.b / 10;  // cm
  const double e = durch(Pr.Iz, Pr.Wz), e2 = b - e;
  const double sN = durch(10 * F.N, Pr.A), sy = durch(1000 * F.My, Pr.Wy);
  const double me = durch(1000 * F.Mz * e, Pr.Iz), me2 = durch(1000 * F.Mz * e2, Pr.Iz);
  // Mz gives stresses of opposite sign and different size on the two sides of a U. The signed
  // corners are compared because adding magnitudes would combine stresses that do not meet.
  const double Ecken[4] = {sN - sy + me, sN + sy + me, sN - sy - me2, sN + sy - me2};
  W.sig_D = *std::min_element(Ecken, Ecken + 4);
  W.sig_Z = *std::max_element(Ecken, Ecken + 4);
  const double smax = std::max(std::fabs(W.sig_D), std::fabs(W.sig_Z));
  W.Ausnutzung = durch(smax, fyd);
  // First moment of the web and of both flange pieces up to the centroid. One piece has t * (e2 -
  // s)² / 2, so the pair needs no half; the cut crosses two flanges, hence 2 * t.
  const double tf =
      durch(durch(std::fabs(10 * F.Vy) * (h * s * (e2 - s / 2) + (e2 - s) * t * (e2 - s)), Pr.Iz), 2 * t) +
      durch(std::fabs(1000 * F.Mt) * t, Pr.It);
  const double tw = durch(std::fabs(10 * F.Vz) * Pr.Sy, Pr.Iy * s) + durch(std::fabs(1000 * F.Mt) * s, Pr.It);
  W.tau = std::max(std::fabs(tf), std::fabs(tw));
  W.Ausnutzung = std::max(W.Ausnutzung, durch(W.tau, tRd));
  // Takes the bending stress from the outer fibre back to half of h1 from the axis. It is paired
  // with the profile's largest shear stress, not with the one at this place.
  const double sig = smax - durch(std::fabs(1000 * F.My), Pr.Iy) * (h - h1) / 2;
  W.sig_V = sig > 0.5 * fyd && W.tau > 0.5 * tRd ? std::sqrt(sig * sig + 3 * W.tau * W.tau) : 0;
  if (W.sig_V > 0) W.Ausnutzung = std::max(W.Ausnutzung, durch(W.sig_V, fyd));
  return 1;
}

int Normalspannung_nachweisen(const Materialsatz &Mat, int Zeile, const Schnittkraefte6 &F, Nachweisstellen &,
                              Nachweiswerte &W) {
  W = Nachweiswerte{};
  // A missing table, a row out of range or a zero area ends in zero stress. The shear forces and
  // moments in F are not looked at.
  const double A = Zeile >= 0 && Zeile <= nQuerAngelegt && QuerWerte ? QuerWerte[Zeile][1] : 0;
  const double sig = durch(F.N / 1000, A);
  W.sig_D = W.sig_Z = W.sig_V = sig;
  W.Ausnutzung = durch(std::fabs(sig), Bemessungsfestigkeit(Mat));
  return 1;
}
