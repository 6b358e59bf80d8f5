// Shear and torsion design of the section tool after DIN 1045-1.
#include "design/Schub_Torsion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "design/Schubformeln.h"
#include "design/StbQuerschnitt.h"
#include "jx_Lib/Betonparameter.h"
#include "model/Standardquerschnitte.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Lines are cut at 199 bytes. The arguments go through C varargs, so their types must match the
// format exactly.
template <typename... A>
std::string Text(const char *Format, A... a) {
  char s[200];
  std::snprintf(s, sizeof s, Format, a...);
  return s;
}

// Rounding residue becomes an exact zero, which the later comparisons T == 0 and TEd != 0 depend
// on.
double klein_null(double v) { return std::fabs(v) < 0.0001 ? 0.0 : v; }

}  // namespace

int Schub_Torsion_bemessen(const StbQuerschnitt &Q, std::vector<std::string> &Z) {
  Z.clear();
  const double NEd = klein_null(Q.NEd), MEd = klein_null(Q.MEd), VEd = klein_null(Q.VEd);
  double TEd = std::fabs(klein_null(Q.TEd));
  const double bw = Q.b_min, h = Q.h;
  // The web's share of the torsion of a T-beam.
  if (TEd != 0 && (Q.Form == 1 || Q.Form == 2)) {
    const double Iw = It_Rechteck_berechnen(bw, h);
    const double If =
        Q.Form == 1 ? It_Rechteck_berechnen(Q.b_oben, Q.h_oben) : It_Rechteck_berechnen(Q.b_unten, Q.h_unten);
    // Splits the moment by torsional stiffness: with Iw three times If, the web keeps 75 %.
    if (Iw + If > 0) TEd = TEd * Iw / (Iw + If);
  }
  Betonwerte B;
  // Written as !(x > 0) so that NaN is rejected along with zero and negative values.
  if (!B.setzen(Q.Betonklasse, Q.gamma_c) || !(bw > 0) || !(h > 0) || !(Q.Ac > 0) || !(Q.gamma_s > 0)) {
    Z.push_back("                Fehler: Querschnitt oder Beton für die Schubbemessung unbrauchbar");
    return 0;
  }
  const double fck = B.fck, fcd = B.fcd, fctm = B.fctm;
  const double fyk = Q.Stahl, fyd = fyk / Q.gamma_s;
  const double V = std::fabs(VEd) / 1000, T = TEd / 1000;
  const double Ao = Q.As[0] + Q.As[3], Au = Q.As[1] + Q.As[2];
  // Area-weighted edge distance of the two lower layers; d_o does the same for the upper ones.
  double du = Au > 0 ? (Q.d1 * Q.As[1] + Q.d1s * Q.As[2]) / Au : 0;
  double d_o = Ao > 0 ? (Q.d2 * Q.As[0] + Q.d2s * Q.As[3]) / Ao : 0;
  // Fallbacks must run in this order, since du borrows d_o and ts borrows du. For h = 0.4 m
  // without steel all of them become 0.04 m, provided Q.ds is not set.
  if (d_o <= 0) d_o = std::max(h / 10, 0.025);
  if (du <= 0) du = d_o;
  double ts = Q.ds;
  if (ts <= 0) ts = du;
  const double bk = bw - 2 * ts, hk = h - du - d_o, Ak = bk * hk;
  // A negative moment puts the tension steel at the top.
  const double d = MEd < 0 ? h - d_o : h - du;  // effective depth
  const double z = 0.9 * d;
  double teff = std::min({du + d_o, 2 * ts, bk / 2, hk / 2});
  // An empty core is an error only with torsion, as later divisions by Ak are also made only then.
  if (T > 0 && !(Ak > 0 && teff > 0)) {
    Z.push_back("                Fehler: Torsionskern leer (Abmessungen und Randabstände prüfen)");
    return 0;
  }
  const double eta1 = 1.0, ac = 0.75;
  // Shear forces in the vertical and horizontal walls of the core from the shear flow T / (2 Ak).
  // T = 0.02, hk = 0.4, bk = 0.2 give 0.05 and 0.025 MN.
  const double VTh = T > 0 ? T * hk / 2 / Ak : 0, VTb = T > 0 ? T * bk / 2 / Ak : 0;

  // Members without shear reinforcement.
  // The ratio over the effective depth, as VRd,ct takes it.
  double rho = (MEd >= 0 ? Au : Ao) / (bw * d);
  // Without tension steel the ratio is estimated from the area that would carry V at fyd.
  if (rho <= 0) rho = (V / fyd) / (bw * d);
  rho = std::min(rho, 0.02);
  const double scd = NEd / 1000 / Q.Ac;
  if (scd < 0 && std::fabs(scd) > fcd) {
    Z.push_back("                Fehler: |Ned/Ac| > fcd");
    return 0;
  }
  double VRd_ct = VRd_ct_berechnen(rho, fck, scd, bw, d);
  const char *ohne = "                Ved<Vrdct (=%-7.1lf), keine Schubbewehrung erforderlich";
  if (Q.Form == 6) {
    if (V < VRd_ct) {
      Z.push_back(Text(ohne, VRd_ct * 1000));
      return 1;
    }
    // Tests whether a plate could do without stirrups at the highest permitted steel ratio before
    // looking for the ratio actually needed.
    VRd_ct = VRd_ct_berechnen(0.02, fck, scd, bw, d);
    if (V <= VRd_ct) {
      double lo = rho, hi = 0.02, r = rho;
      bool Treffer = false;
      // Bisection that relies on the resistance growing with the ratio. It stops within 0.001 MN,
      // that is 1 kN; without such a hit the plate goes on to the stirrup design.
      while (hi - lo > 1e-5) {
        r = (lo + hi) / 2;
        VRd_ct = VRd_ct_berechnen(r, fck, scd, bw, d);
        if (std::fabs(VRd_ct - V) <= 0.001) {
          Treffer = true;
          break;
        }
        (VRd_ct <= V ? lo : hi) = r;
      }
      if (Treffer) {
        Z.push_back(Text(ohne, VRd_ct * 1000));
        Z.push_back(
            Text(MEd < 0 ? "                wenn Aso >=%-6.1lf" : "                wenn Asu >=%-6.1lf",
                 r * bw * h * 10000));
        return 1;
      }
    }
  }
  // In m² per metre: fctm = 2.9, fyk = 500 and bw = 0.3 give 2.8 cm²/m.
  const double asw_min = 0.16 * fctm / fyk * bw;
  if (4.5 * T / bw < V && V + 4.5 * T / bw < VRd_ct) {
    Z.push_back(Text("                Mindestschubbewehrung asw = %-6.1lf ausreichend", asw_min * 10000));
    return 1;
  }

  // Strut angle.
  if (T == 0) teff = bw;
  // The more heavily loaded wall governs: either the vertical one with its share of V plus
  // torsion, or the horizontal one with torsion alone. Without torsion teff equals bw and VE is
  // simply V.
  const double VE = std::max(V * teff / bw + VTh, VTb);
  const double VRd_c = 0.24 * eta1 * std::cbrt(fck) * (1 + 1.2 * scd / fcd) * teff * z;
  const double cot = cot_theta_berechnen(scd, fcd, VRd_c, VE);
  // The sum of cot and tan is smallest at 45°, where this strut resistance peaks; the same holds
  // for torsion.
  auto VRd_max = [&](double th) { return ac * fcd * bw * z / (1 / std::tan(th) + std::tan(th)); };
  // The torsion box is the core A_k, as in the member design, not the gross area.
  auto TRd_max = [&](double th) { return ac * fcd * 2 * Ak * teff / (1 / std::tan(th) + std::tan(th)); };
  auto Interaktion = [&](double th) {
    const double v = V / VRd_max(th), t = T > 0 ? T / TRd_max(th) : 0;
    return v * v + t * t;
  };
  auto zulaessig = [&](double th) {
    return V <= VRd_max(th) && (T == 0 || T <= TRd_max(th)) && Interaktion(th) <= 1;
  };
  double th = std::atan(1 / cot);
  if (!zulaessig(th)) {
    // If even 45° fails, no other angle can help. V and T are tested singly before their
    // interaction, so that the message names the cause.
    const double th45 = Pi / 4;
    if (VRd_max(th45) < V) {
      Z.push_back(Text("                Fehler: Ved > Vrd (%-7.1lf)", VRd_max(th45) * 1000));
      return 0;
    }
    if (T > 0 && TRd_max(th45) < T) {
      Z.push_back(Text("                Fehler: Ted > Trd (%-7.1lf)", TRd_max(th45) * 1000));
      return 0;
    }
    if (Interaktion(th45) > 1) {
      Z.push_back("                Fehler: (Ved²/Vrd² + Ted²/Trd²) > 1.");
      return 0;
    }
    // gut is admissible throughout, so taking it at the end is valid however the halving stops.
    // The 0.01 rad tolerance is about 0.6°.
    double gut = th45, schlecht = th;
    while (std::fabs(gut - schlecht) > 0.01) {
      const double m = (gut + schlecht) / 2;
      (zulaessig(m) ? gut : schlecht) = m;
    }
    th = gut;
  }

  struct Reihe {
    double aswV, aswT, AslT, Grad, Nutzung, a1, dF, dAs;
  };
  auto Bewehrung = [&](double t) {
    const double tn = std::tan(t);
    Reihe R{};
    R.aswV = V * tn / (fyd * z);
    R.aswT = T > 0 ? T * tn / (2 * Ak * fyd) : 0;
    // Raises the shear part until both parts together reach the minimum: 1.0 and 0.6 against 2.8
    // cm²/m make the shear part 2.2.
    if (R.aswV + R.aswT < asw_min) R.aswV = asw_min - R.aswT;
    // Total over the core perimeter 2 (bk + hk); the 2 cancels against that of 2 Ak.
    R.AslT = T > 0 ? (bk + hk) * T / (Ak * fyd * tn) : 0;
    // Shift of the tension force line, z cot / 2: z = 0.45 m and cot = 1.2 give 0.27 m, and dF is
    // then 0.6 V.
    R.a1 = 0.5 * z / tn;
    R.dF = V * R.a1 / z;
    R.dAs = R.dF / fyd;
    R.Nutzung = T > 0 ? Interaktion(t) : V / VRd_max(t);
    R.Grad = t * 180 / Pi;
    return R;
  };
  auto Zeile = [&](bool min_asw, const Reihe &R) {
    const char *Kopf = min_asw ? "für min asw:" : "für min a1 :";
    if (T == 0) {
      if (min_asw)  // the pure-shear row of the chosen angle carries VEd
        return Text("für min asw:   %6.1lf   %4.1lf      %4.1lf   %5.2lf     %4.1lf    %5.1lf   %4.1lf",
                    std::fabs(VEd), R.aswV * 1e4, R.Grad, R.Nutzung, R.a1 * 100, R.dF * 1000, R.dAs * 1e4);
      return Text("für min a1 :            %4.1lf      %4.1lf   %5.2lf     %4.1lf    %5.1lf   %4.1lf",
                  R.aswV * 1e4, R.Grad, R.Nutzung, R.a1 * 100, R.dF * 1000, R.dAs * 1e4);
    }
    return Text("%s   %6.1lf   %4.1lf   %4.1lf %5.1lf   %4.2lf    %5.1lf    %5.1lf %4.1lf", Kopf,
                R.aswV * 1e4, R.aswT * 1e4, R.AslT * 1e4, R.Grad, R.Nutzung, R.a1 * 100, R.dF * 1000,
                R.dAs * 1e4);
  };
  if (T == 0) {
    Z.push_back("Schub-Bemessg.  Ved    erf-asw   Theta   C.Aus-  Versatzm.   dF     dAs");
    Z.push_back("für z=0.9*d     kN      cm²/m      °     nutzg.   a1 [cm]    kN     cm²");
  } else {
    Z.push_back(Text("Schub-Bemessg.  Ved :%8.1lf kN         Ted:%7.1lf kNm ", VEd, TEd));
    Z.push_back("                asw_V   asw_T  Asl_T Theta  C.Aus- Versatzm. dF_V  dAs_V");
    Z.push_back("                cm²/m  cm²/m/S  cm²    °    nutzg.  a1 [cm]   kN    cm²");
  }
  Z.push_back(Zeile(true, Bewehrung(th)));
  // The 45° row needs more stirrups but has a shorter shift. It is left out when the chosen angle
  // is above about 44.6°, where it would nearly repeat the first row.
  if (th <= 0.99 * Pi / 4) Z.push_back(Zeile(false, Bewehrung(Pi / 4)));
  return 1;
}
