// Crack-width and torsion checks of a rectangular section after the old DIN 1045.
#include "design/Rissbreite_Torsion.h"

#include <algorithm>
#include <cmath>

#include "design/Biegebemessung.h"
#include "design/Rechteck_Dehnungsebene.h"
#include "jx_Lib/Allg_fnc.h"
#include "stressstrain/Dehnungsebene.h"

namespace {

// Running numbers of the printouts, kept across calls; a call with an unknown case uses one up
// too.
int Rissnachweise = 0, Torsionsnachweise = 0;

constexpr double Es_Riss = 210000;  // steel modulus of this check, N/mm²
constexpr double Pi_Stab = 3.141592;

void Zeile(std::vector<std::string> &Z, std::string s) { Z.push_back(std::move(s)); }

void Punktlinie(std::vector<std::string> &Z) {
  std::string s;
  Zeichenkette_wiederholen(s, 72, '.');
  Z.push_back(s);
}

// Each text is a format string with exactly one floating-point placeholder, which
// Rissbreite_nachweisen fills with wk. A new case must keep to that.
const char *Fall_Text(int Fall) {
  switch (Fall) {
    case 1:
      return "Rissnachweis    :  für wk,cal = %3.2lf mm und direkten Zwang";
    case 2:
      return "Rissnachweis    :  für wk,cal = %3.2lf mm und indirekten Zwang";
    case 3:
      return "Rissnachweis    :  für wk,cal = %3.2lf mm u. abfließende Hydratationswärme";
    case 4:
      return "Rissnachweis    :  für wk,cal = %3.2lf mm und abliegende Bauteile";
    case 5:
      return "Rissnachweis    :  für wk,cal = %3.2lf mm und Dauerlast";
    case 6:
      return "Rissnachweis    :  für wk,cal = %3.2lf mm und Kurzzeitbelastung";
    default:
      return nullptr;
  }
}

// Class 25 leaves the general formula: it gives 0.25 * 35^(2/3) = 2.67 instead of 0.3 * 25^(2/3) =
// 2.57 N/mm².
double fctm_von(int Klasse) {
  if (Klasse == 25) return 0.25 * std::pow(35.0, 2.0 / 3);
  return 0.3 * std::pow(static_cast<double>(Klasse), 2.0 / 3);
}

// Steel stress of one chord: positive root of V sig² + 50 sig = U, at most sig_s.
double Stahlspannung(double U, double k1, double K, double ds, double B, double h, double F, double sig_s) {
  // The steel ratio is itself F / (sig B h), which turns the diameter term of the crack spacing
  // into V sig and the crack-width condition into a quadratic. With V = 1 and U = 5000 the root is
  // -25 + 75 = 50. F must be positive.
  const double V = 0.25 * k1 * K * ds * B * h / F;
  const double sig = -25 / V + std::sqrt((25 / V) * (25 / V) + U / V);
  return std::min(sig, sig_s);
}

void Strang_drucken(std::vector<std::string> &Z, int Nr, double b, double F, double sig, double k1, double K,
                    double ds, double B, double h) {
  // F in MN over N/mm² gives m², since 1 N/mm² is 1 MN/m².
  const double As = F / sig;
  const double rho = As / (B * h);
  const double am = (0.25 * k1 * K * ds / rho + 50) / 10;
  const double As_cm = 10000 * As;
  // Number of bars, with ds in mm: 10 cm² of 16 mm bars gives about 4.97.
  const double n = As_cm * 4 / Pi_Stab / (ds * ds) * 100;
  // A strip of exactly 100 cm is printed as bar spacing, 100 / n, so the 4.97 bars become 20.1 cm.
  // b is the raw input in cm, B the same width in m.
  if (b == 100)
    Zeile(Z,
          Text_formatiert("Strang %d        :  erf.As%d = %4.1lf cm^2,   ds = %3.1lf mm,  s = %2.1lf cm   ",
                          Nr, Nr, As_cm, ds, 100 / n));
  else
    Zeile(Z,
          Text_formatiert("Strang %d        :  erf.As%d = %4.1lf cm^2,   ds = %3.1lf mm,  n = %2.1lf Stäbe",
                          Nr, Nr, As_cm, ds, n));
  Zeile(Z, Text_formatiert("                :  sig.sr  = %4.0lf N/mm^2, am = %3.1lf cm  ", sig, am));
}

void Zwang(std::vector<std::string> &Z, int Fall, double b, double B, double D, double a1, double a2,
           double e_d, double sig_s, double ds1, double ds2, double wk, double bzmt, double f2) {
  const double k1 = 0.8 * f2;
  // The restraint force is scaled so that the more stretched edge just reaches bzmt. e_d is the
  // eccentricity over D: at 0 the force is bzmt B D, at 1/6 it is half of that and the opposite
  // edge stress J is zero.
  const double Nr = bzmt * B * D / (6 * e_d + 1), Mr = Nr * D * e_d;
  const double E = bzmt, J = Nr / (B * D) * (1 - 6 * e_d);
  // Lever rule between the two steel layers; F1 and F2 add up to Nr.
  double F2 = (D / 2 - a1 + e_d * D) * Nr / (D - a2 - a1);
  double F1 = (D / 2 - a2 - e_d * D) * Nr / (D - a2 - a1);
  // A negative F1 means that side is compressed. The section is then treated as bent, with the
  // moment taken about layer 2 and a lever arm of 0.9 times the effective depth.
  if (F1 < 0) {
    const double z = 0.9 * (D - a2);
    F2 = Nr + (Mr - (D / 2 - a2) * Nr) / z;
    F1 = 0;
  }
  double h2 = 2.5 * a2;
  const double sig_h = E + h2 * (J - E) / D;
  // Mean stress over the edge zone relative to the edge stress. It uses the uncut zone height, so
  // the reduction of h2 must stay after it.
  double K = std::clamp((E + sig_h) / (2 * E), 0.5, 1.0);
  if (Fall == 4) K = 1;
  // Limits the zone to half the depth under full tension, otherwise to a third of the tension
  // zone. For J = -E that zone is D / 2 high and the limit is D / 6.
  h2 = J > 0 ? std::min(h2, D / 2) : std::min(h2, D * E / (E - J) / 3);
  const double L = 0.5;  // beta1 beta2 (sig_sr/sig_s)², sig_sr being the limit itself
  const double U = wk * Es_Riss / (1.7 * L);
  const double sig2 = Stahlspannung(U, k1, K, ds2, B, h2, F2, sig_s);
  // Layer 1 is designed and printed only when it is in tension; this also keeps a zero force out
  // of the divisor in Stahlspannung.
  if (F1 > 0) {
    const double h1 = std::min(2.5 * a1, D / 2);
    const double sig1 = Stahlspannung(U, k1, K, ds1, B, h1, F1, sig_s);
    Strang_drucken(Z, 1, b, F1, sig1, k1, K, ds1, B, h1);
  }
  Strang_drucken(Z, 2, b, F2, sig2, k1, K, ds2, B, h2);
}

const char *Keine_Konvergenz = "Keine Gleichgewichtslage in 100 Schritten gefunden";

// Solves the section twice, first under the given load and then under the cracking forces, and
// derives the permitted bar diameter from the two steel stresses.
int Last(std::vector<std::string> &Z, int Fall, char Art, int Klasse, int Stahl, double B, double D,
         double a1, double a2, double N, double M, double As1, double As2, double wk, double bzmt) {
  const double Eins = 1;
  Bemessungsdaten_setzen(0, B, D, a1, a2, 0, 0, 0, Art, Klasse, Stahl, N, M, &Eins);
  Bem_As[0] = As1 / 10000, Bem_As[1] = As2 / 10000;
  // Bemessungsdaten_setzen leaves Bem_As alone, so areas from an earlier calculation would
  // otherwise still count in the unused layers.
  for (int i = 2; i < 5; ++i) Bem_As[i] = 0;
  const int r = Rechteck_Gleichgewicht_suchen(0, 0);
  if (r != Rechteck_Gleichgewicht) {
    Zeile(Z, r == Rechteck_nicht_konvergiert ? Keine_Konvergenz : "Bewehrung vergrößern!");
    return 1;
  }
  double sig_s2 = std::min(Es_Riss * QS_eps_Bew, Stahl_fyd);
  Zeile(Z, Text_formatiert("aus Lasteinwirk.:  N   = %6.1lf kN     M   = %6.1lf kNm", N, M));
  Zeile(Z, Text_formatiert("vorh. Bewehrung :  As1 = %6.1lf cm^2   As2 = %6.1lf cm^2", As1, As2));
  Zeile(Z, Text_formatiert("Zustand 2       :  eps.b / eps.s2 = %4.2lf /%4.2lf o/oo, sig.s2 =%4.0lf N/mm^2",
                           1000 * QS_eps_unten, 1000 * QS_eps_Bew, sig_s2));
  const double E = bzmt;
  double Nr, Mr, J;
  // Pure bending has no finite eccentricity M / N, so the cracking moment comes straight from the
  // section modulus B D² / 6.
  if (std::fabs(N) < 1e-9) {
    Nr = 0, Mr = bzmt * B * D * D / 6, J = -E;
  } else {
    const double e_d = std::fabs(M / N) / D;
    Nr = bzmt * B * D / (6 * e_d + 1), Mr = Nr * D * e_d, J = Nr / (B * D) * (1 - 6 * e_d);
  }
  // Swaps only the load, already in MN and MNm; section, layers, areas and material curves stay as
  // prepared for the first solve.
  Bem_N = Nr, Bem_M = Mr;
  Zeile(Z, Text_formatiert("Wirksame Betonzugfestigkeit:  ß_bzmt =%5.1lf N/mm^2", bzmt));
  Zeile(Z, Text_formatiert("Rißschnittgrößen:  Nr =%6.1lf kN    Mr =%6.1lf kNm", 1000 * Nr, 1000 * Mr));
  // The second solve overwrites the global strains, so those of the load state are kept for the
  // failure branch.
  const double eps_s = QS_eps_Bew, eps_b = QS_eps_unten;
  const int r2 = Rechteck_Gleichgewicht_suchen(0, 0);
  if (r2 != Rechteck_Gleichgewicht) {
    if (r2 == Rechteck_nicht_konvergiert) Zeile(Z, Keine_Konvergenz);
    Zeile(Z, "Bewehrung zur Aufnahme der Rißschnittgrößen zu klein");
    Zeile(Z, "Empfehlung: Mindestbewehrung für Zwang einlegen");
    // After a failed second solve the check carries on with the load-state strains. Both steel
    // stresses are then equal, and a diameter is still printed below the recommendation.
    QS_eps_Bew = eps_s, QS_eps_unten = eps_b;
  }
  double t = D;
  // Height of the tension zone by similar triangles: strains of -1 and 2 o/oo with D - a2 = 0.36 m
  // give a compression zone of 0.12 m, so D = 0.40 m leaves 0.28 m.
  if (QS_eps_unten < 0) t = D - (-QS_eps_unten / (QS_eps_Bew - QS_eps_unten) * (D - a2));
  const double sig_sr = std::min(Es_Riss * QS_eps_Bew, Stahl_fyd);
  // Keeps the ratio sig_sr / sig_s2 at no more than 1.
  if (sig_sr > sig_s2) sig_s2 = sig_sr;
  double h2 = 2.5 * a2;
  const double sig_h = E + h2 * (J - E) / D;
  double K = (E + sig_h) / (2 * E);
  if (J < 0) K = 0.5;
  K = std::min(K, 1.0);
  h2 = J > 0 ? std::min(h2, D / 2) : std::min(h2, t / 3);
  const double rho = As2 / 10000 / (B * h2);
  const double beta2 = Fall == 6 ? 1.0 : 0.5;
  // The floor of 0.4 matters when both stresses are equal: 1 - 0.5 stays at 0.5, but case 6 would
  // drop to 0.
  const double L = std::max(1 - beta2 * (sig_sr / sig_s2) * (sig_sr / sig_s2), 0.4);
  // The crack-width equation with its spacing 50 + 0.25 * 0.8 K ds / rho, solved for ds.
  const double ds = (wk * Es_Riss / (1.7 * L * sig_s2) - 50) * rho / (0.25 * 0.8 * K);
  Zeile(Z, Text_formatiert("Durchmesser:       ds <=%5.1lf mm       ", ds));
  Zeile(Z, "                   -------------");
  return 0;
}

}  // namespace

int Rissbreite_nachweisen(std::vector<std::string> &Z, const std::string &Position, char Art, int Klasse,
                          int Stahl, double b, double d, double d1, double d2, double N, double M, double As1,
                          double As2, double e_d, double sig_s, double ds1, double ds2, double wk, int Fall,
                          int, double, double f1, double f2) {
  Zeile(Z, Text_formatiert("(%2i)====================================================================",
                           ++Rissnachweise));
  Zeile(Z, Text_formatiert("Pos.            :  %s", Position.c_str()));
  const char *Text = Fall_Text(Fall);
  if (!Text) {
    Zeile(Z, Text_formatiert("Rissnachweis    :  unbekannter Fall %d (1 bis 6)", Fall));
    return 1;
  }
  Zeile(Z, Text_formatiert(Text, wk));
  Zeile(Z, "Baustoffe       :  ----------------------");
  Zeile(Z, Text_formatiert("Baustoffe       :  B %d   BSt %d", Klasse, Stahl));
  Zeile(Z, Text_formatiert("Querschnitt     :  b/d/d1/d2 = %5.1lf/%5.1lf/%4.1lf/%4.1lf cm ", b, d, d1, d2));
  Punktlinie(Z);
  const double B = b / 100, D = d / 100;
  const double bzmt = f1 * f2 * fctm_von(Klasse);
  // For restraint, d1 and d2 are taken to the edge of the bar and half its diameter is added: 4 cm
  // and 16 mm give 0.048 m. The load cases use them unchanged.
  if (Fall <= 4)
    Zwang(Z, Fall, b, B, D, d1 / 100 + ds1 / 2000, d2 / 100 + ds2 / 2000, e_d, sig_s, ds1, ds2, wk, bzmt, f2);
  else
    return Last(Z, Fall, Art, Klasse, Stahl, B, D, d1 / 100, d2 / 100, N, M, As1, As2, wk, bzmt);
  return 0;
}

// Eleven terms suffice, as they fall with the fifth power of l in IT and through cosh in T. The
// alternating sign cancels that of the sine, so every term of T is subtracted. A unit square gives
// IT of about 0.1406.
void Torsion_Rechteck(double b, double d, double &IT, double &T) {
  IT = b * b * b * d / 3, T = b / 8;
  for (int i = 0; i <= 10; ++i) {
    const double l = (2 * i + 1) * M_PI / b;
    IT -= 64 * std::tanh(l * d / 2) / (b * std::pow(l, 5));
    T -= (i % 2 ? -1.0 : 1.0) * std::sin(l * b / 2) / (b * l * l * std::cosh(l * d / 2));
  }
}

int Torsion_nachweisen(std::vector<std::string> &Z, const std::string &Position, int Klasse, int Stahl,
                       double b, double d, double bs, double ds, double MT) {
  const double b_e = b, d_e = d, bs_e = bs, ds_e = ds;
  // Torsion_Rechteck expects b <= d; the wall distances must change places with their sides. The
  // printout uses the copies made above, in the order entered.
  if (b > d) std::swap(b, d), std::swap(bs, ds);
  Betonkennwerte_setzen('B', Klasse);
  // A global that stays at 1 until it is set again, as Bemessungsdaten_setzen does.
  Bem_gamma_s = 1;
  Stahlkennlinie_setzen('B', Stahl);
  const double sig_zul = Stahl_fyd / 1.75;
  double IT, T;
  Torsion_Rechteck(b, d, IT, T);
  const double tau = 8 * (MT / 1000) * T / IT;
  const double Ak = (b - 2 * bs) * (d - 2 * ds);
  // Dividing by 10 turns N/mm² into kN/cm², so the result is in cm²/m: MT = 20, Ak = 0.06 and
  // sig_zul = 240 give 20 / (0.12 * 24) = 6.9.
  const double asT = MT / (2 * Ak * sig_zul / 10);
  // The longitudinal steel is the same area per metre spread along the perimeter of the core.
  const double AsL = asT * 2 * (b + d - 2 * bs - 2 * ds);
  const double tau02 = Beton_tau[2], tau03 = Beton_tau[3];
  Zeile(Z, Text_formatiert("(%2i)====================================================================",
                           ++Torsionsnachweise));
  Zeile(Z, Text_formatiert("Torsion         :  Pos.: %s", Position.c_str()));
  Zeile(Z, Text_formatiert("Baustoffe       :  B %d   BSt %d", Klasse, Stahl));
  Zeile(Z, Text_formatiert("Querschnitt     :  b/d/b'/d' = %5.1lf/%5.1lf/%4.1lf/%4.1lf cm ", 100 * b_e,
                           100 * d_e, 100 * bs_e, 100 * ds_e));
  Zeile(Z, Text_formatiert("Torsionsmoment  :  M-T =%7.2lf kNm", MT));
  Punktlinie(Z);
  Zeile(Z, Text_formatiert("Schubspannung   :  tau-T =%5.2lf MN/m^2  (I-T =%12.8lf m^4)", tau, IT));
  Zeile(Z, Text_formatiert("Grenzen         :  0.25*tau-02/tau-02/tau-03 =%5.2lf/%3.1lf/%3.1lf MN/m^2",
                           0.25 * tau02, tau02, tau03));
  if (tau > tau02) {
    Zeile(Z, "Achtung         :  tau-T > tau_02, Querschnitt ändern!");
  } else if (tau < 0.25 * tau02) {
    Zeile(Z, "Hinweis         :  Nachweis der Torsionsbew. nicht erforderlich !");
  } else {
    Zeile(Z, Text_formatiert("Torsionsbew.    :  as-T =%5.1lf cm^2/m (Bügel- und Umfangsbewehrung)", asT));
    Zeile(Z,
          Text_formatiert("                :  as-Bü=%5.1lf cm^2/m (dann 2 Schnitte anrechenbar)", 2 * asT));
    Zeile(Z, Text_formatiert("                :  As-L =%5.1lf cm^2 insgesamt   (je Ecke %4.1lf cm^2)", AsL,
                             AsL / 4));
    // The shear stress left beside torsion: 0.3 tau03 when tau reaches tau02, 1.05 tau03 at a
    // quarter of it.
    Zeile(Z, Text_formatiert("beachten        :  tau-o(Q) < %4.1lf MN/m^2", (1.3 - tau / tau02) * tau03));
  }
  return 1;
}

int Beiwerte_bestimmen(double x, int Fall, int Art, int Stufe, int Verschiebung, double &c1, double &c2) {
  // Falls linearly from 0.8 at x = 0.3 to 0.6 at x = 0.8, so x = 0.55 gives 0.7. The cases below
  // replace it, except case 3, which keeps it.
  c2 = x <= 0.3 ? 0.8 : x >= 0.8 ? 0.6 : 0.8 - (x - 0.3) * 0.2 / 0.5;
  if (Fall == 2) c2 = 1.0;
  if (Fall == 4) c2 = 0.6;
  if (Fall > 4) c2 = 0.83;
  // This case takes c1 from Stufe and x alone; Art and Verschiebung have no effect.
  if (Fall == 3) {
    if (Stufe == 1)
      c1 = x > 0.5 ? 0.5 : 0.4;
    else if (Stufe == 2)
      c1 = x > 1 ? 0.6 : 0.5;
    else if (Stufe == 3)
      c1 = x > 1 ? 0.7 : x > 0.5 ? 0.6 : 0.5;
    else
      c1 = 0.5;
    return 1;
  }
  if (Verschiebung == 1) --Stufe;
  if (Verschiebung == 3) ++Stufe;
  // Clamping after the shift keeps the table index valid: level 3 raised by one stays at 3.
  Stufe = std::clamp(Stufe, 1, 3);
  static const double Tabelle[3][3] = {{0.4, 0.5, 0.7}, {0.6, 0.75, 0.9}, {1.2, 1.1, 1.05}};
  const int Zeile_Art = Art == 1 ? 0 : Art == 2 ? 1 : Art == 4 ? 2 : -1;
  // An Art without a table row, such as 3, gets 1.0.
  c1 = Zeile_Art < 0 ? 1.0 : Tabelle[Zeile_Art][Stufe - 1];
  return 1;
}
