// Transfer of a reinforced-concrete section record into the stress-strain engine.
#include "design/StbQuerschnitt_Uebernahme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "design/StbQuerschnitt.h"
#include "jx_Lib/Betonparameter.h"
#include "jx_Lib/Geometrie.h"
#include "jx_Lib/Toolbox.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Querschnitt.h"

// Fills the engine's global contour, bar, material and load tables from one record and writes Ac,
// Ic, cracking moments and rho_max back into it. The steps depend on each other: the counts come
// before the arrays are created, the contour before Ac, Ac before the cracking moments, the
// catalogue before materials are looked up by name. A refusal on the way empties the engine again
// and leaves its reason in this string. Coordinates start at mid-height on the axis of symmetry, x
// to the right and y up, and forces enter the engine in MN and MNm.
std::string StbQuerschnitt_Ablehnung;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Leaves the engine empty after a refused record, so no caller iterates on a half section.
int Ablehnen(const std::string &Text) {
  StbQuerschnitt_Ablehnung = Text;
  Meldung_zeigen(Meldung_Warnung, "Fehler", Text);
  Varnok_Felder_anlegen(1);
  nVarnok_Kontur = nVarnok_Punkt = nVarnok_LF = 0;
  return 0;
}

// Lists only the right half from bottom to top and mirrors it in reverse order, so the corners run
// counterclockwise. A rectangle 0.3 x 0.5 gives (0.15,-0.25), (0.15,0.25), (-0.15,0.25),
// (-0.15,-0.25).
void Kontur_bauen(const StbQuerschnitt &Q) {
  const double r = Q.b / 2, s = Q.h / 2;
  auto &X = Varnok_Poly_x[1];
  auto &Y = Varnok_Poly_y[1];
  int n = 0;
  if (Q.Form == 4) {
    n = 32;
    for (int i = 1; i <= n; ++i) {
      // The corners start half a step off angle 0, while the bars start at 0, so each bar faces
      // the middle of a polygon side.
      const double w = Pi / 32 + (i - 1) * 2 * Pi / 32;
      X[i] = s * std::cos(w);
      Y[i] = s * std::sin(w);
    }
  } else {
    std::vector<std::pair<double, double>> Rechts;
    // A T-section whose flange thickness is 0 falls through to the plain rectangle b x h, because
    // its flange corners would otherwise coincide.
    if (Q.Form == 1 && Q.h_oben != 0)
      Rechts = {{r, -s}, {r, s - Q.h_oben}, {Q.b_oben / 2, s - Q.h_oben}, {Q.b_oben / 2, s}};
    else if (Q.Form == 2 && Q.h_unten != 0)
      Rechts = {{Q.b_unten / 2, -s}, {Q.b_unten / 2, -s + Q.h_unten}, {r, -s + Q.h_unten}, {r, s}};
    else if (Q.Form == 3 && Q.h_unten != 0)
      Rechts = {{Q.b_unten / 2, -s}, {Q.b_unten / 2, -s + Q.h_unten}, {r, -s + Q.h_unten},
                {r, s - Q.h_oben},   {Q.b_oben / 2, s - Q.h_oben},    {Q.b_oben / 2, s}};
    else if (Q.Form == 7)
      Rechts = {{Q.b_unten / 2, -s}, {Q.b_oben / 2, s}};
    else
      Rechts = {{r, -s}, {r, s}};
    const int p = static_cast<int>(Rechts.size());
    n = 2 * p;
    for (int i = 1; i <= p; ++i) X[i] = Rechts[i - 1].first, Y[i] = Rechts[i - 1].second;
    for (int i = 1; i <= p; ++i) X[p + i] = -X[p - i + 1], Y[p + i] = Y[p - i + 1];
  }
  // The first corner is repeated behind the last to close the outline, but Varnok_Index keeps the
  // count without it.
  X[n + 1] = X[1];
  Y[n + 1] = Y[1];
  Varnok_Index[1] = n;
}

}  // namespace

int Bewehrungspunkte_setzen(const StbQuerschnitt &Q) {
  const int n = Q.Form == 4 ? 32 : 12;
  // Numbering starts at 1, so the array must hold more than n entries; on 0 nothing has been
  // changed.
  if (nVarnok_Punkt < n || static_cast<int>(Varnok_Punkt_A.size()) <= n) return 0;
  auto setzen = [](int j, double u, double v, double A) {
    Varnok_Punkt_x[j] = u;
    Varnok_Punkt_y[j] = v;
    Varnok_Punkt_A[j] = Varnok_Punkt_A0[j] = A;
  };
  if (Q.Form == 4) {
    const double R = Q.h / 2 - Q.d1;
    for (int i = 1; i <= 32; ++i) {
      const double w = (i - 1) * 2 * Pi / 32;
      setzen(i, R * std::cos(w), R * std::sin(w), Q.As[1] / 32);
    }
    return 1;
  }
  const double s = Q.h / 2;
  // Half the bar spacing of a row: the flange width counts only while the row's edge distance lies
  // within the flange. With b 0.3, b_oben 1.0, h_oben 0.2 and ds 0.05, a row at 0.05 gets 0.45, a
  // row at 0.25 only 0.10.
  auto w_oben = [&](double a) {
    return Q.b != Q.b_oben && a < Q.h_oben ? Q.b_oben / 2 - Q.ds : Q.b / 2 - Q.ds;
  };
  auto w_unten = [&](double a) {
    return Q.b != Q.b_unten && a < Q.h_unten ? Q.b_unten / 2 - Q.ds : Q.b / 2 - Q.ds;
  };
  // The narrowest of the widths the record gives (a width left at 0 is none).
  double b_min = Q.b;
  for (double w : {Q.b_unten, Q.b_oben})
    if (w > 0) b_min = std::min(b_min, w);
  // Rows run As2, As2', As3, As1', As1 from top to bottom, which is not the index order of Q.As.
  // As3 takes the narrowest width because it may lie at any height.
  double w[5] = {w_oben(Q.d2), w_oben(Q.d2s), b_min / 2 - Q.ds, w_unten(Q.d1s), w_unten(Q.d1)};
  if (Q.Form == 7 && Q.h != 0) {
    // Heights above the bottom edge, for the linear width of the trapezoid: 0.3 below, 0.5 above,
    // h 0.5 and z 0.05 give a width of 0.32.
    const double z[5] = {Q.h - Q.d2, Q.h - Q.d2s, Q.d3, Q.d1s, Q.d1};
    for (int i = 0; i < 5; ++i) w[i] = (Q.b_unten + (Q.b_oben - Q.b_unten) * z[i] / Q.h) / 2 - Q.ds;
  }
  const double v2 = s - Q.d2, v2s = s - Q.d2s, v3 = -(s - Q.d3), v1s = -(s - Q.d1s), v1 = -(s - Q.d1);
  setzen(1, -w[0], v2, Q.As[0] / 3);
  setzen(2, 0, v2, Q.As[0] / 3);
  setzen(3, w[0], v2, Q.As[0] / 3);
  setzen(4, -w[1], v2s, Q.As[3] / 2);
  setzen(5, w[1], v2s, Q.As[3] / 2);
  setzen(6, -w[2], v3, Q.As[4] / 2);
  setzen(7, w[2], v3, Q.As[4] / 2);
  setzen(8, -w[3], v1s, Q.As[2] / 2);
  setzen(9, w[3], v1s, Q.As[2] / 2);
  setzen(10, -w[4], v1, Q.As[1] / 3);
  setzen(11, 0, v1, Q.As[1] / 3);
  setzen(12, w[4], v1, Q.As[1] / 3);
  return 1;
}

int StbQuerschnitt_uebernehmen(StbQuerschnitt &Q) {
  MKappa_aktiv = 0;
  StbQuerschnitt_Ablehnung.clear();
  QS_eps0 = QS_kx = QS_ky = 0;
  Varnok_Bild_gedreht = 0;

  Varnok_Laengenfaktor = 0.01;
  Varnok_Kraftfaktor = 1;
  Varnok_Toleranz = 1e-4;
  Varnok_Iterationen = 200;
  Varnok_Protokoll = 0;
  Varnok_Kurzliste = 0;
  nVarnok_Kontur = 1;
  nVarnok_LF = 1;
  nVarnok_Punkt = 12;
  // Corner counts match Kontur_bauen: 12 for the I, 8 for a T, 4 for the rest and 32 for the
  // circle.
  nVarnok_Ecken_max = Q.Form == 3 ? 12 : Q.Form > 4 ? 4 : 8;
  if (Q.Form == 4) nVarnok_Punkt = nVarnok_Ecken_max = 32;
  Varnok_Felder_anlegen(0);
  Varnok_Achsen_yz = 0;

  Kontur_bauen(Q);
  const double s = Q.h / 2;
  double Wu = 0, Wo = 0;
  if (Q.Form == 1 || Q.Form == 2 || Q.Form == 3 || Q.Form == 7) {
    double ys = 0, zs = 0, Winkel = 0, A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0, I1 = 0, I2 = 0;
    Q.Ac = Q.Ic = 0;
    if (Polygonquerschnitt_berechnen(1, Varnok_Index[1], Varnok_Poly_x[1].data(), Varnok_Poly_y[1].data(),
                                     &ys, &zs, &Winkel, &A, &Sy, &Sz, &Iyy, &Izz, &Iyz, &I1, &I2)) {
      Q.Ac = A;
      // About the horizontal centroidal axis, the axis of the bending: a wide flange
      // makes the vertical axis the one of the larger principal moment.
      Q.Ic = Iyy - A * zs * zs;
      // zs is the centroid's height above mid-depth, so s + zs reaches the bottom edge and s - zs
      // the top. Wo is negative so that Mcr_neg comes out negative.
      if (s + zs != 0 && s - zs != 0) Wu = Q.Ic / (s + zs), Wo = -Q.Ic / (s - zs);
    }
  } else if (Q.Form == 4) {
    // Exact circle values, not those of the 32-sided contour. The other steel areas are cleared
    // because As[1] alone holds the ring.
    Q.Ac = Pi * s * s;
    Wu = Pi * s * s * s / 4;
    Wo = -Wu;
    Q.Ic = Pi * s * s * s * s / 4;
    Q.As[0] = Q.As[2] = Q.As[3] = Q.As[4] = 0;
  } else {
    Q.Ac = Q.b * Q.h;
    Wu = Q.b * Q.h * Q.h / 6;
    Wo = -Wu;
    Q.Ic = Wu * Q.h / 2;
  }
  // The negated comparison also catches NaN; the test has to precede the divisions by Ac below.
  if (!(Q.Ac > 0) || !std::isfinite(Q.Ac))
    return Ablehnen("Stahlbetonquerschnitt ohne Fläche (Ac = 0): Abmessungen prüfen");

  Betonwerte bw;
  bw.setzen(Q.Betonklasse, Q.gamma_c);
  // Compression is negative and so raises the cracking moment: NEd -300 kN on 0.15 m² adds 2
  // MN/m², which with Wu 0.0125 m³ is 25 kNm.
  const double t = bw.fctm - (Q.NEd / 1000) / Q.Ac;
  Q.Mcr_pos = Wu * t * 1000;
  Q.Mcr_neg = Wo * t * 1000;
  // Normal force relative to the design strength: 2 MN/m² with class 30 gives 2 / 17 = 0.12, hence
  // 0.08. A class of 0 counts as 1 and avoids dividing by zero.
  const double nu = Q.Betonklasse > 0 ? std::fabs(Q.NEd) / 1000 / Q.Ac / (0.85 * Q.Betonklasse / 1.5) : 1;
  Q.rho_max = nu <= 0.2 ? 0.08 : 0.09;

  Bewehrungspunkte_setzen(Q);
  if (!Materialkatalog_anlegen(0, Q.Gesetz, Q.gamma_c, Q.gamma_s))
    return Ablehnen("Stahlbetonquerschnitt: Teilsicherheitsbeiwerte müssen > 0 sein");

  // 'V' (mean values for deformations) has no catalogue line of its own: the C line
  // of the class stands in for it.
  const char Art = Q.Betonart == 'V' ? 'C' : Q.Betonart;
  const std::string Betonname = std::string(1, Art) + "-" + std::to_string(Q.Betonklasse);
  const int Beton = Material_vorhanden(Betonname);
  // A concrete that is listed but has no curve sections for the chosen law is refused like a
  // missing one.
  if (Beton == 0 || Varnok_Material[Beton].nAbschnitte == 0)
    return Ablehnen("Beton " + Betonname + " fehlt im Materialkatalog (Klasse oder Gesetz prüfen)");
  const std::string Stahlname =
      "BST-" + std::to_string(Q.Stahl) + (Q.Betonart == 'B' ? std::string("A") : std::string());
  const int Stahl = Material_vorhanden(Stahlname);
  if (Stahl == 0) return Ablehnen("Betonstahl " + Stahlname + " fehlt im Materialkatalog");
  Varnok_Poly_Info[1][1] = Beton;
  Varnok_Poly_Info[1][2] = 0;
  for (int j = 1; j <= nVarnok_Punkt; ++j) {
    Varnok_Punkt_Info[j][1] = Stahl;
    Varnok_Punkt_Info[j][2] = Beton;
  }
  Varnok_LF_N[1] = Q.NEd / 1000;
  // The engine's moment has the opposite sign: MEd 150 kNm, bottom in tension, becomes -0.15 MNm.
  Varnok_LF_M1[1] = -Q.MEd / 1000;
  Varnok_LF_M2[1] = 0;
  return 1;
}
