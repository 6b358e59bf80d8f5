// Reinforced-concrete member design in the result lists.
#include "design/Stbbemessung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "design/Biegebemessung.h"
#include "design/Schubformeln.h"
#include "design/Spannungspunkte.h"
#include "design/Stabnachweis.h"
#include "design/StbQuerschnitt.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "model/Material.h"
#include "model/Para.h"
#include "model/Querschnitte.h"
#include "model/Stabtabelle.h"
#include "model/Standardquerschnitte.h"
#include "model/Zerleger.h"
#include "results/Protokollwahl.h"

// Designs plane concrete members point by point for bending, shear and torsion and prints the
// result line. Each design fetches the section at x, works on copies of its dimensions and returns
// a flag word in which the printer looks up what succeeded. Bending has to come first: the shear
// routines need its lever arm factor, and the newer one also reads its steel areas from W[1] and
// W[2]. Forces arrive in kN and kNm, most stress calculations run in MN and m, and steel leaves in
// cm² or cm²/m. This record keeps the intermediate values of the latest call of the newer shear
// design.
Schubwerte_neu Schub_zuletzt;

namespace {

constexpr double Pi = 3.14159265358979323846;

bool ist(double Code, const char *Art) { return Code == Querschnittscode(Art); }

// Section of member m at x: row, kind and dimensions d[1..6]; 0 when there is none or a
// tapered one cannot be formed.
struct Schnitt {
  int Zeile = 0;
  double Art = 0;
  double d[7] = {};
};

bool Schnitt_holen(int m, double x, Schnitt &S) {
  if (m < 1 || m > nStab || !StabQuer || !QuerWerte || !QuerMasse || !QuerZusatz) return false;
  S.Zeile = StabQuer[m];
  if (S.Zeile < 1 || S.Zeile > nQuerAngelegt) return false;
  S.Art = QuerWerte[S.Zeile][0];
  for (int k = 1; k <= 6; ++k) S.d[k] = QuerMasse[S.Zeile][k];
  // The interpolated dimensions overwrite the copy in S.d, and the kind becomes that of the ends;
  // a 0 from there makes the whole lookup fail.
  if (ist(S.Art, "VD")) S.Art = Querschnitt_interpolieren(m, x, S.d);
  return S.Art != 0;
}

// VD is not in the list because Schnitt_holen has already replaced it by the kind of its ends.
bool bemessbar(double Art) {
  for (const char *k : {"RQ", "SQ", "SR", "PL", "PB", "BP", "IB", "DM", "TR"})
    if (ist(Art, k)) return true;
  return false;
}

Materialsatz Material_von(int m) {
  Materialsatz Mat;
  // An unknown material yields a default record, which the callers then judge by its kind, class
  // or stress limits.
  if (!StabMaterial || !Material_holen(StabMaterial[m], Mat)) Mat = Materialsatz{};
  return Mat;
}

// The class number after the "-" of the material name.
int Klassenzahl(const std::string &Name) {
  // Reading stops at the first character that is no digit, so "B-25/420" gives 25; a name without
  // "-" gives 0.
  std::string Vorn, Rest;
  if (!String_teilen(Name, "-", Vorn, Rest)) return 0;
  return std::atoi(Rest.c_str());
}

// Edge distances: c2 top, c1 bottom, c0 side (each falling back on the one before).
void Randabstaende(const Schnitt &S, double h, double &c2, double &c1, double &c0) {
  c2 = QuerZusatz[S.Zeile][2];
  // Without an entry a tenth of the depth applies, but at least 2.5 cm: h 0.5 gives 0.05, h 0.2
  // gives 0.025.
  if (c2 <= 0) c2 = std::max(h / 10, 0.025);
  c1 = QuerZusatz[S.Zeile][1];
  if (c1 <= 0) c1 = c2;
  c0 = QuerZusatz[S.Zeile][0];
  if (c0 <= 0) c0 = c1;
}

// The faces of the supports still count as between them; missing width tables mean supports of no
// width.
bool zwischen_Lagern(int m, double x) {
  const double hL = HalbeLagerBreiteLi ? HalbeLagerBreiteLi[m] : 0,
               hR = HalbeLagerBreiteRe ? HalbeLagerBreiteRe[m] : 0;
  return !(x < hL || x > StabLaenge[m] - hR);
}

// Between the decisive shear sections of both ends.
bool im_Schubbereich(double x, double L, double dL, double dR) {
  // The 0.1 % margin keeps a point lying on the decisive section inside despite rounding.
  return 1.001 * x >= dL && L - dR >= 0.999 * x;
}
bool im_Schubbereich(int m, double x) {
  return im_Schubbereich(x, StabLaenge[m], DrusWertLi ? DrusWertLi[m] : 0, DrusWertRe ? DrusWertRe[m] : 0);
}

// The web's share of the torsion of a T- or I-section, and the web's outer size.
bool Torsion_Steg(const Schnitt &S, double &T, double &Stegbreite, double &Steghoehe) {
  const double *d = S.d;
  // Without torsion the web sizes stay as the caller preset them, as they do for kinds without
  // flanges.
  if (T == 0) return true;
  if (ist(S.Art, "PL")) {
    Torsion_PL_melden();
    return false;
  }
  if (ist(S.Art, "PB") || ist(S.Art, "BP")) {
    const double I1 = It_Rechteck_berechnen(d[1], d[2]), I2 = It_Rechteck_berechnen(d[3], d[4]);
    // Torsion is shared in proportion to the torsional stiffness of the rectangles: 0.003 and
    // 0.001 m^4 leave 30 of 40 kNm to the web.
    if (I1 + I2 > 0) T = T * I1 / (I1 + I2);
    Stegbreite = d[1], Steghoehe = d[2];
  } else if (ist(S.Art, "IB")) {
    const double I1 = It_Rechteck_berechnen(d[1], d[2]), I2 = It_Rechteck_berechnen(d[3], d[4]),
                 I3 = It_Rechteck_berechnen(d[5], d[6]);
    if (I1 + I2 + I3 > 0) T = T * I2 / (I1 + I2 + I3);
    Stegbreite = d[3], Steghoehe = d[4];
  }
  return true;
}

}  // namespace

int Biegung_bemessen(int m, double x, double N, double, double M, double *As1, double *As2, double *xd,
                     double *Hebelarmfaktor) {
  *Hebelarmfaktor = 0.9;
  *As1 = *As2 = *xd = 0;
  if (m < 1 || m > nStab || !StabLaenge) return 0;
  // A point over a support needs no bending steel, so it returns 1 with zero areas instead of the
  // 0 of a refusal.
  if (!zwischen_Lagern(m, x)) return 1;
  Schnitt S;
  if (!Schnitt_holen(m, x, S) || !bemessbar(S.Art)) return 0;
  if (std::fabs(N) < 1e-4) N = 0;
  if (std::fabs(M) < 1e-4) M = 0;
  const Materialsatz Mat = Material_von(m);
  if (Mat.Art != 'B' && Mat.Art != 'C') return 0;

  // A fresh record per point: the design never touches the section table.
  StbQuerschnitt Q;
  Q.Stahl = Mat.Name.find("/420") != std::string::npos ? 420 : 500;
  Q.Betonart = Mat.Name.empty() ? Mat.Art : Mat.Name[0];
  Q.Betonklasse = Klassenzahl(Mat.Name);
  Q.Gesetz = 2;
  Q.Modus = 0;
  Q.rho_max = 0.09;
  Q.gamma_c = 1.5, Q.gamma_s = 1.15;
  // A value of 0 lets the safety factor follow the strains; 1.0 fixes it, as Schub_bemessen_alt
  // also divides by 1.0 under Job_ThII.
  Q.Gamma = Q.Betonart == 'B' && job_Berechnung != Job_ThII ? 0.0 : 1.0;
  const double *d = S.d;
  double H = d[2];
  if (ist(S.Art, "PL")) {
    // A plate is designed as a strip 1 m wide, so its forces and steel are per metre.
    Q.Form = 6, Q.b = Q.b_oben = Q.b_unten = 1.0, Q.h = d[2];
  } else if (ist(S.Art, "PB")) {
    Q.Form = 1, Q.b = d[1], Q.h = d[2], Q.b_oben = d[3], Q.h_oben = d[4], Q.b_unten = d[1];
  } else if (ist(S.Art, "BP")) {
    Q.Form = 2, Q.b = d[1], Q.h = d[2], Q.b_oben = d[1], Q.b_unten = d[3], Q.h_unten = d[4];
  } else if (ist(S.Art, "IB")) {
    // The depth is the sum of bottom flange, web and top flange. H must follow, since d[2] alone
    // is just the bottom flange and would give too small a default edge distance.
    Q.Form = 3, Q.b = d[3], Q.h = H = d[2] + d[4] + d[6];
    Q.b_oben = d[5], Q.h_oben = d[6], Q.b_unten = d[1], Q.h_unten = d[2];
  } else if (ist(S.Art, "DM")) {
    Q.Form = 4, Q.b = Q.h = d[1];
  } else if (ist(S.Art, "TR")) {
    Q.Form = 7, Q.b = d[1], Q.h = d[3], Q.b_oben = d[2], Q.b_unten = d[1];
  } else {
    Q.Form = 5, Q.b = Q.b_oben = Q.b_unten = d[1], Q.h = d[2];
  }
  Q.d2 = QuerZusatz[S.Zeile][2];
  if (Q.d2 <= 0) Q.d2 = std::max(H / 10, 0.025);
  Q.d1 = QuerZusatz[S.Zeile][1];
  if (Q.d1 <= 0) Q.d1 = Q.d2;
  // No x/d limit in the lists; cracks over the narrowest width; the outer bars at the cover.
  Q.xd_Grenze = 0;
  Q.b_min = Q.b;
  for (double w : {Q.b_oben, Q.b_unten})
    if (w > 0) Q.b_min = std::min(Q.b_min, w);
  Q.ds = QuerZusatz[S.Zeile][0] > 0 ? QuerZusatz[S.Zeile][0] : Q.d1;
  Q.NEd = N;
  Q.MEd = Q.MEd_Bem = M;
  Q.MEd2 = 0;
  // An unloaded point counts as done with no steel, and the bending design is not called.
  if (std::fabs(N) + std::fabs(M) == 0) return 1;
  Q.Aufgabe = ist(S.Art, "SR") || ist(S.Art, "DM") ? 3 : 2;
  const int r = Querschnitt_bemessen(&Q);
  *xd = Q.xd;
  *As2 = Q.As[0] * 10000;
  *As1 = Q.As[1] * 10000;
  // On the circle As[1] covers the whole ring, so the list values are halved.
  if (Q.Form == 4) *As1 /= 2, *As2 /= 2;
  // A failed design may leave partial values in the record; they must not reach the list.
  if (r <= 0) *As1 = *As2 = *xd = 0;
  return r;
}

// Design by shear stress limits. W[3] takes the shear stress, W[4] and W[5] the stirrups for full
// and reduced stress, W[7] the torsion stress, W[8] and W[9] its longitudinal steel and stirrups.
// Returns 0 when refused or when the stress exceeds the highest limit.
int Schub_bemessen_alt(int m, double x, double V, double V_pos, double V_neg, double T, double M,
                       double Hebel, double W[10]) {
  if (m < 1 || m > nStab || !StabLaenge) return 0;
  Schnitt S;
  if (!Schnitt_holen(m, x, S) || !bemessbar(S.Art)) return 0;
  T = std::fabs(T) < 1e-4 ? 0 : std::fabs(T);
  if (std::fabs(V) < 1e-4) V = 0;
  const double *d = S.d;
  double b0 = d[1], h = d[2];
  // The circle is replaced by a square of equal area: diameter 0.5 gives a side of 0.443.
  if (ist(S.Art, "DM")) b0 = h = d[1] / 2 * std::sqrt(Pi);
  if (ist(S.Art, "TR")) h = d[3], b0 = d[1] + 0.1 * std::fabs(d[2] - d[1]);
  if (ist(S.Art, "IB")) b0 = d[3], h = d[2] + d[4] + d[6];
  double Stegbreite = b0, Steghoehe = h;
  if (!Torsion_Steg(S, T, Stegbreite, Steghoehe)) return 0;
  W[3] = W[4] = W[5] = W[7] = W[8] = W[9] = 0;
  const Materialsatz Mat = Material_von(m);
  const double fy = Mat.Name.find("/420") != std::string::npos ? 420 : 500;
  const double sigma = fy / (job_Berechnung == Job_ThII ? 1.0 : 1.75);
  const double t01 = Mat.Tau012, t02 = Mat.Tau02, t03 = Mat.Tau03;
  if (!(t01 > 0) || !(t02 > 0) || !(t03 > 0)) return 0;

  double c2 = 0, c1 = 0, c0 = 0;
  Randabstaende(S, h, c2, c1, c0);
  // The sign of M decides which edge is in tension and so which edge distance is taken off the
  // depth.
  const double z = Hebel * (h - (M >= 0 ? c1 : c2));
  if (!(z > 0) || !(b0 > 0)) return 0;
  // The zone follows the extreme shear force of the same sign, while the steel below follows the
  // force at the point itself. Without an extreme the point's own force serves for both.
  double Vz = V >= 0 ? std::fabs(V_pos) / 1000 : std::fabs(V_neg) / 1000;
  if (Vz == 0) Vz = std::fabs(V) / 1000;
  const double tau = Vz / b0 / z;
  const int Zone = tau <= t01 ? 1 : tau <= t02 ? 2 : tau <= t03 ? 3 : 0;
  if (Zone == 0) return 0;
  const double t0 = std::fabs(V) / 1000 / b0 / z;
  W[3] = t0;
  // In the two lower zones the stress is reduced, but not below 40 %: t0 0.6 with t02 1.8 gives
  // 0.2, raised to 0.24.
  double td = Zone == 3 ? t0 : std::max(t0 * t0 / t02, 0.4 * t0);
  if (ist(S.Art, "PL") && Zone == 1) {
    // Plates in the lowest zone need no shear steel below k * t01; k falls with thickness, 1.0 at
    // h 0.2 and 0.83 at h 0.4.
    const double k = std::clamp(0.2 / h + 0.33, 0.5, 1.0);
    if (t0 < k * t01) td = 0;
  }
  if (td > 0) {
    W[4] = t0 * b0 * 10000 / sigma;
    W[5] = td * b0 * 10000 / sigma;
  }
  if (!im_Schubbereich(m, x)) W[4] = W[5] = 0;
  int Flags = 0;
  Bit_setzen(Bem_Schub, &Flags);
  if (T == 0) {
    Bit_setzen(Bem_Torsion, &Flags);
    return Flags;
  }
  double It = 0, ta = 0, tb = 0;
  Torsion_Rechteck_berechnen(Stegbreite, Steghoehe, T / 1000, &It, &ta, &tb);
  W[7] = std::max(ta, tb);
  // Besides the limit on torsion alone, shear and torsion together may use up to 1.3: shares of
  // 0.7 and 0.7 are too much. The flag then makes the printer show a warning in place of steel.
  if (W[7] > t02 || t0 / t03 + tb / t02 > 1.3) {
    Bit_setzen(Bem_Torsion_zuhoch, &Flags);
    return Flags;
  }
  // Up to a quarter of t02 torsion needs no steel; the stress stays in W[7].
  if (W[7] <= 0.25 * t02) {
    Bit_setzen(Bem_Torsion, &Flags);
    return Flags;
  }
  const double bk = Stegbreite - 2 * c0, hk = Steghoehe - c1 - c2, Ak = bk * hk;
  if (!(bk > 0) || !(hk > 0)) {
    Bit_setzen(Bem_Torsion_zuhoch, &Flags);
    return Flags;
  }
  // Dividing by 10 turns MN/m² into kN/cm², so the result is cm²/m: T 20, Ak 0.08 and sigma 286
  // give 4.4. Times the core's perimeter this becomes the total longitudinal steel.
  W[9] = T / (2 * Ak * sigma / 10);
  W[8] = W[9] * 2 * (bk + hk);
  Bit_setzen(Bem_Torsion, &Flags);
  return Flags;
}

int Schub_bemessen_neu(int m, double x, double N, double V, double V_pos, double V_neg, double M, double T,
                       double Hebel, double W[10]) {
  // Cleared before the first refusal, so a refused point does not show the values of the one
  // before.
  Schub_zuletzt = Schubwerte_neu{};
  if (m < 1 || m > nStab || !StabLaenge) return 0;
  Schnitt S;
  if (!Schnitt_holen(m, x, S) || !bemessbar(S.Art)) return 0;
  auto klein = [](double v) { return std::fabs(v) < 1e-4 ? 0.0 : v; };
  T = std::fabs(klein(T)), N = klein(N), M = klein(M), V = klein(V);
  const double *d = S.d;
  double bw = d[1], h = d[2];
  if (ist(S.Art, "DM")) bw = h = d[1] / 2 * std::sqrt(Pi);
  if (ist(S.Art, "TR")) h = d[3], bw = d[1] + 0.1 * std::fabs(d[2] - d[1]);
  double Ac = bw * h;
  if (ist(S.Art, "PB") || ist(S.Art, "BP")) Ac += (d[3] - d[1]) * d[4];
  // Ac is rebuilt from all three rectangles, since the product above used the bottom flange's
  // sizes.
  if (ist(S.Art, "IB")) Ac = d[1] * d[2] + d[3] * d[4] + d[5] * d[6], h = d[2] + d[4] + d[6], bw = d[3];
  double Stegbreite = bw, Steghoehe = h;
  if (!Torsion_Steg(S, T, Stegbreite, Steghoehe)) return 0;

  const Materialsatz Mat = Material_von(m);
  const double fck = Klassenzahl(Mat.Name);
  if (!(fck > 0) || !(bw > 0) || !(Ac > 0)) return 0;
  const double fyk = 500, fyd = 500 / 1.15, fcd = 0.85 * fck / 1.5;
  const double fctm = fck <= 50 ? 0.3 * std::pow(fck, 2.0 / 3) : 2.12 * std::log(1 + (fck + 8) / 10);
  const double NEd = N / 1000;

  double c2 = 0, c1 = 0, c0 = 0;
  Randabstaende(S, h, c2, c1, c0);
  const double bk = bw - 2 * c0, hk = h - c1 - c2, Ak = bk * hk;
  const double dN = h - (M >= 0 ? c1 : c2);  // effective depth
  const double z = Hebel * dN;
  if (!(z > 0)) return 0;
  const double eta1 = 1.0, ac = 0.75 * eta1;
  // Wall thickness of the hollow section that replaces the core for torsion; edge distances of
  // 0.05 all round and a core 0.2 wide give 0.1.
  double tef = std::min({c1 + c2, 2 * c0, bk / 2, hk / 2});
  const double VEd = std::fabs(V) / 1000, TEd = T / 1000;
  if (TEd > 0 && !(Ak > 0 && tef > 0)) return 0;
  // Shear forces in the vertical and horizontal wall from torsion: 0.02 MNm on a core 0.2 x 0.4
  // gives 0.05 and 0.025 MN.
  const double VTh = TEd > 0 ? TEd * hk / (2 * Ak) : 0, VTb = TEd > 0 ? TEd * bk / (2 * Ak) : 0;
  W[5] = W[9] = W[8] = 0;
  // The angle whose cotangent is 3, reported when the point needs no strut design.
  W[3] = 18.43;

  // Ratio of the bending steel on the tension side: 10 cm² on 0.3 x 0.45 m gives 0.0074. Without
  // such steel, the area that would carry VEd is assumed instead.
  double rho = (M >= 0 ? W[1] : W[2]) / bw / dN / 10000;
  if (rho <= 0) rho = VEd / fyd / bw / dN;
  rho = std::min(rho, 0.02);
  const double scd = NEd / Ac;
  if (std::fabs(scd) > fcd) return 0;
  const double VRd_ct = VRd_ct_berechnen(rho, fck, scd, bw, dN);
  const double asw_min = ist(S.Art, "PL") ? 0 : 0.16 * fctm / fyk * bw;
  Schub_zuletzt.z = z, Schub_zuletzt.VRd_ct = VRd_ct, Schub_zuletzt.asw_min = asw_min;
  int Flags = 0;
  const double TV = 4.5 * TEd / bw;
  // Torsion is counted as extra shear, and if the concrete carries the sum, minimum stirrups
  // suffice. The first comparison is strict, so a point without shear and torsion takes the strut
  // design below and gets its minimum there.
  if (VEd > TV && VRd_ct > VEd + TV) {
    Bit_setzen(Bem_Schub, &Flags);
    Bit_setzen(Bem_Torsion, &Flags);
    W[5] = asw_min * 10000;
    W[4] = (VEd + TV) / VRd_ct;
    return Flags;
  }
  double V_ = V >= 0 ? std::fabs(V_pos) / 1000 : std::fabs(V_neg) / 1000;
  if (V_ == 0) V_ = VEd;
  // Without torsion the full web width replaces the wall, and the formulas below turn into those
  // for plain shear.
  if (TEd == 0) tef = bw;
  const double VEd_TV = std::max(V_ * tef / bw + VTh, VTb);
  const double VRd_c = 0.24 * eta1 * std::cbrt(fck) * (1 + 1.2 * scd / fcd) * tef * z;
  const double cot = cot_theta_berechnen(scd, fcd, VRd_c, VEd_TV);
  Schub_zuletzt.VRd_c = VRd_c;
  auto VRd_max = [&](double th) { return ac * fcd * bw * z / (1 / std::tan(th) + std::tan(th)); };
  auto TRd_max = [&](double th) { return ac * fcd * 2 * Ak * tef / (1 / std::tan(th) + std::tan(th)); };
  auto zulaessig = [&](double th) {
    const double Vm = VRd_max(th);
    const double v = VEd / Vm;
    if (VEd > Vm) return false;
    if (TEd == 0) return true;
    const double Tm = TRd_max(th);
    // Struts carry shear and torsion together, so the squares of both utilisations may add up to 1
    // at most: 0.7 and 0.7 pass, 0.8 and 0.7 fail.
    return TEd <= Tm && v * v + (TEd / Tm) * (TEd / Tm) <= 1;
  };
  double th = std::atan(1 / cot);
  if (!zulaessig(th)) {
    // Strut capacity is greatest at 45°, so if that fails the point is refused. Otherwise halving
    // moves towards the flatter angle until 0.1 rad is left, three steps from 18.43°. Only angles
    // that passed are stored in gut, so the final one holds.
    double gut = Pi / 4;
    if (!zulaessig(gut)) return 0;
    double schlecht = th;
    while (std::fabs(gut - schlecht) > 0.1) {
      const double mitte = (gut + schlecht) / 2;
      (zulaessig(mitte) ? gut : schlecht) = mitte;
    }
    th = gut;
  }
  W[3] = th * 180 / Pi;
  const double t = std::tan(th);
  double asw = VEd * t / (fyd * z);
  const double aswT = TEd > 0 ? TEd * t / (2 * Ak * fyd) : 0;
  const double Asl = TEd > 0 ? (bk + hk) * TEd / (Ak * fyd * t) : 0;
  // Shear stirrups are raised until they and the torsion stirrups reach the minimum: 2.8 required
  // and 1.0 for torsion leave 1.8.
  if (asw_min > asw + aswT) asw = asw_min - aswT;
  W[5] = asw * 10000, W[9] = aswT * 10000, W[8] = Asl * 10000;
  W[4] = VEd / VRd_max(th);
  W[7] = TEd > 0 ? TEd / TRd_max(th) : 0;
  Schub_zuletzt.cot_theta = 1 / t, Schub_zuletzt.VRd_max = VRd_max(th), Schub_zuletzt.asw = asw;
  // Only the list value is cleared outside the decisive sections; Schub_zuletzt keeps the
  // calculated one.
  if (!im_Schubbereich(m, x)) W[5] = 0;
  Bit_setzen(Bem_Schub, &Flags);
  Bit_setzen(Bem_Torsion, &Flags);
  return Flags;
}

// Prints one point's columns and always ends the line. Concrete gets design columns unless the
// concrete stress check is switched on; everything else gets stresses. A null file does nothing,
// not even update *Ausnutzung.
void Nachweiszeile_drucken(FILE *f, int m, int Flags, char K, double x, double L, double hL, double hR,
                           double dL, double dR, const double W[10], double *Ausnutzung) {
  if (!f) return;
  if (Dlt_Ausgabe != 0 && !Dlt_Bemessung) {
    std::fputs("\n", f);
    return;
  }
  if (Flags <= 0) {
    std::fputs(englisch ? "   Proof the cross-sektion\n" : "   Querschnitt prüfen\n", f);
    return;
  }
  const bool zwischen = !(x < hL || x > L - hR);
  const bool Beton = K == 'B' || K == 'C';
  // As wide as the bending columns, 5+1+5+1+5+1, so the shear values stay in place when there is
  // no bending steel.
  const char *Leer18 = "                  ";
  if (Beton && !Betonspannungsnachweis) {
    if (!Bit_testen(Bem_Biegung, Flags))
      std::fputs(" .....prüfen..... ", f);
    else if (!zwischen)
      std::fputs(Leer18, f);
    else if (W[1] > 0 && W[2] > 0)
      std::fprintf(f, "%5.1lf %5.1lf %5.2lf ", W[1], W[2], W[6]);
    else if (W[1] > 0)
      std::fprintf(f, "%5.1lf       %5.2lf ", W[1], W[6]);
    else if (W[2] > 0)
      std::fprintf(f, "      %5.1lf %5.2lf ", W[2], W[6]);
    else
      std::fputs(Leer18, f);
    const bool Bereich = im_Schubbereich(x, L, dL, dR);
    if (!Bit_testen(Bem_Schub, Flags)) {
      std::fputs(" .....prüfen..... ", f);
    } else if (W[3] + W[4] + W[5] != 0) {
      if (K == 'B') {
        // For 'B' W[4] is a steel area and vanishes outside the shear range; for 'C' below it is a
        // utilisation and stays.
        if ((W[4] == 0 && W[5] == 0) || !Bereich)
          std::fprintf(f, "%4.1lf", W[3]);
        else
          std::fprintf(f, "%4.1lf %5.1lf %5.1lf", W[3], W[4], W[5]);
      } else {
        if (Bereich)
          std::fprintf(f, "%4.1lf %4.1lf %5.1lf", W[3], W[4], W[5]);
        else
          std::fprintf(f, "%4.1lf %4.1lf", W[3], W[4]);
      }
    }
    // Torsion goes on a second line, printed only for steel above 0.01 or an excessive stress.
    // W[8] is shown as two halves, so 6.0 appears as 3.0 and 3.0.
    if (W[8] + W[9] > 0.01 || Bit_testen(Bem_Torsion_zuhoch, Flags)) {
      std::fputs("\n                                       ", f);
      if (Bit_testen(Bem_Torsion_zuhoch, Flags))
        std::fputs(" Torsionsbeanspruchung prüfen", f);
      else if (!Bit_testen(Bem_Torsion, Flags))
        std::fprintf(f, "                  %4.1lf    ...prüfen", K == 'B' ? W[4] : W[7]);
      else if (W[8] > 0)
        std::fprintf(
            f, K == 'B' ? "%5.1lf %5.1lf       %4.1lf %5.1lf/S" : "%5.1lf %5.1lf            %4.1lf %5.1lf/S",
            W[8] / 2, W[8] / 2, W[7], W[9]);
      else
        std::fprintf(f, K == 'B' ? "                  %4.1lfT " : "                  %3.1lfT ", W[7]);
    }
    std::fputs("\n", f);
    return;
  }
  if (zwischen) {
    bool IN = false;
    if (m >= 1 && m <= nStab && StabQuer && QuerWerte && StabQuer[m] >= 1 && StabQuer[m] <= nQuerAngelegt)
      IN = ist(QuerWerte[StabQuer[m]][0], "IN");
    // Question marks flag a utilisation above 1.0 in the kinds that print it.
    const char Z1 = W[5] > 1.0 ? '?' : ' ';
    if (IN) {
      std::fprintf(f, "%6.0lf %5.0lf %5.0lf", W[1], W[2], W[3]);
    } else if (Beton) {
      std::fprintf(f, "     %6.1lf  %5.1lf  %5.1lf  ", W[1], W[2], W[3]);
    } else if (K == 'H') {
      std::fprintf(f, "     %6.1lf  %5.1lf  %5.1lf  %5.2lf %c%c", W[1], W[2], W[3], W[5], Z1, Z1);
    } else if (K == 'M') {
      std::fprintf(f, "      %6.0lf  %5.0lf %5.0lf  %5.0lf   ", W[1], W[2], W[3], W[4]);
    } else if (K == 'S') {
      if (W[4] != 0)
        std::fprintf(f, "%6.0lf %5.0lf %5.0lf  %5.0lf  %5.2lf %c%c", W[1], W[2], W[3], W[4], W[5], Z1, Z1);
      else
        std::fprintf(f, "%6.0lf %5.0lf %5.0lf         %5.2lf %c%c", W[1], W[2], W[3], W[5], Z1, Z1);
    }
    // IN sections and concrete stay out of the running maximum; a null pointer skips it.
    if (!IN && (K == 'H' || K == 'M' || K == 'S') && Ausnutzung)
      *Ausnutzung = Betragsmaximum(*Ausnutzung, W[5]);
  }
  std::fputs("\n", f);
}
