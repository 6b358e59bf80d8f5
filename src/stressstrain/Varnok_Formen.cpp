// Section shapes of the stress-strain module: shape line readers and thin-wall outlines.
#include "stressstrain/Varnok_Formen.h"

#include <cmath>

#include "jx_Lib/Geometrie.h"
#include "jx_Lib/Toolbox.h"
#include "model/Modell.h"
#include "model/Profiltabellen.h"
#include "model/Token_hilfen.h"
#include "model/Zerleger.h"
#include "stressstrain/Varnok_Querschnitt.h"

namespace {

constexpr double Grad = 3.14159265358979323846 / 180.0;

// R(alpha) p + (uM, vM), alpha in degrees.
void drehen_schieben(double &u, double &v, double alpha, double uM, double vM) {
  // Turns about the origin before shifting, so a shape rotates about its own reference point. With
  // 90 degrees (1, 0) becomes (0, 1).
  const double c = std::cos(alpha * Grad), s = std::sin(alpha * Grad);
  const double a = u * c - v * s, b = u * s + v * c;
  u = a + uM;
  v = b + vM;
}

void Punkt_anhaengen(Varnok_Konturbau &K, double u, double v) {
  K.u.push_back(u);
  K.v.push_back(v);
}

// Mirrors the points so far about the named axis, in reverse order.
template <class T, class Kopie>
void spiegeln(std::vector<T> &Liste, std::size_t von, Kopie k) {
  // The length is fixed first because the list grows in the loop. With 5 entries and von = 2, the
  // entries at 4, 3 and 2 are copied, giving 8.
  const std::size_t n = Liste.size();
  for (std::size_t i = n; i > von; --i) Liste.push_back(k(Liste[i - 1]));
}

// A generated count beyond the limit refuses the line.
bool zu_viele(long long n) {
  // The wide type lets callers add a list size and a typed count without overflow.
  if (n <= Varnok_Punkte_max) return false;
  Zeilenfehler = Varnok_Punkte_Meldung;
  return true;
}

}  // namespace

// The number is plain text and must be kept in step with Varnok_Punkte_max.
const char *const Varnok_Punkte_Meldung = "mehr als 100000 Punkte";

// 1 means v changes its sign, 2 means u does. YSYM gives 1 with y/z axes but 2 with x/y.
int Varnok_Symmetriewort(const std::string &Wort) {
  const bool yz = Varnok_Achsen_yz != 0;
  if (enthaelt(Wort, yz ? "YSYM" : "XSYM")) return 1;
  if (enthaelt(Wort, yz ? "ZSYM" : "YSYM")) return 2;
  return 0;
}

// One line adds one point or, with a symmetry word, mirrors the contour so far.
int Varnok_Polygon_lesen(Varnok_Konturbau &K) {
  const int k = Tok_n();
  if (k < 1) return 0;
  if (const int s = Varnok_Symmetriewort(Tok_S(1))) {
    // Reverse order continues the outline round the section: (1, 0), (1, 2) mirrored in u go on
    // with (-1, 2), (-1, 0). A point on the axis appears twice, which adds no area.
    const std::size_t n = K.u.size();
    for (std::size_t i = n; i > 0; --i)
      Punkt_anhaengen(K, s == 2 ? -K.u[i - 1] : K.u[i - 1], s == 1 ? -K.v[i - 1] : K.v[i - 1]);
    return 1;
  }
  const int j = static_cast<int>(K.u.size()) + 1;
  if (k == 1) {
    // A single value keeps the v of the previous point, or 0 at the start.
    Punkt_anhaengen(K, Tok_T(1), j > 1 ? K.v.back() : 0.0);
    return 1;
  }
  if (k == 2) {
    Punkt_anhaengen(K, Tok_T(1), Tok_T(2));
    return 1;
  }
  if (k > 3) return 0;
  // A relative point refers to an earlier point of the same contour.
  const int r = Tok_I(3);
  if (r == 0) {
    Punkt_anhaengen(K, Tok_T(1), Tok_T(2));
    return 1;
  }
  // A negative number counts back, a positive one names the point: for new point 5, -1 refers to
  // point 4 and 2 to point 2. The first point has nothing to refer to and is refused.
  const int Bezug = r < 0 ? j + r : r;
  if (Bezug < 1 || Bezug >= j) return 0;
  Punkt_anhaengen(K, K.u[Bezug - 1] + Tok_T(1), K.v[Bezug - 1] + Tok_T(2));
  return 1;
}

// Stores a point of the wall's centre line; te is the thickness of the arriving wall at this
// point, ts that of the leaving one. Missing values are taken from the previous point. The flag
// leaves the outline to Duennwand_Umriss_bilden, which needs the complete line.
int Varnok_Duennwand_lesen(Varnok_Konturbau &K) {
  const int k = Tok_n();
  if (k < 1 || k > 5) return 0;
  K.Duennwand = 1;
  const bool erster = K.u.empty();
  double w[4] = {erster ? 0 : K.u.back(), erster ? 0 : K.v.back(), erster ? 0 : K.te.back(),
                 erster ? 0 : K.ts.back()};
  for (int i = 1; i <= k && i <= 4; ++i) w[i - 1] = Tok_T(i);
  // The sign of te marks a corner without mitre; the outline uses the amount.
  if (k == 5 && Tok_I(5) != 0) w[2] = -std::fabs(w[2]);
  K.u.push_back(w[0]);
  K.v.push_back(w[1]);
  K.te.push_back(w[2]);
  K.ts.push_back(w[3]);
  return 1;
}

// Replaces the circle by a polygon with its corners on the circle, so the area comes out smaller:
// 20 corners give 3.090 r² instead of 3.142 r².
int Varnok_Kreis_lesen(Varnok_Konturbau &K) {
  const int k = Tok_n();
  if (k < 1 || k > 5) return 0;
  const double r = Tok_T(1);
  const int n = k >= 2 ? Tok_I(2) : 20;
  if (n < 1 || zu_viele(n)) return 0;
  const double uM = Tok_T(3), vM = Tok_T(4), phiA = Tok_T(5) * Grad;
  // A negative radius runs clockwise, which makes the area moments negative, as for a hole.
  const double d = (r < 0 ? -1 : 1) * 2 * 3.14159265358979323846 / n;
  K.u.clear();
  K.v.clear();
  for (int i = 1; i <= n; ++i) {
    const double f = phiA + (i - 1) * d;
    Punkt_anhaengen(K, uM + std::fabs(r) * std::cos(f), vM + std::fabs(r) * std::sin(f));
  }
  return 1;
}

int Varnok_Rechteck_lesen(Varnok_Konturbau &K) {
  const int k = Tok_n();
  if (k < 2 || k > 5) return 0;
  const double hb = Tok_T(1) / 2, hh = Tok_T(2) / 2;
  // Counterclockwise, so the area is positive. 30 by 50 gives corners at ±15 and ±25 about the
  // centre.
  const double p[4][2] = {{-hb, -hh}, {hb, -hh}, {hb, hh}, {-hb, hh}};
  K.u.clear();
  K.v.clear();
  for (const auto &q : p) {
    double u = q[0], v = q[1];
    if (k >= 3) drehen_schieben(u, v, Tok_T(5), Tok_T(3), Tok_T(4));
    Punkt_anhaengen(K, u, v);
  }
  return 1;
}

int Varnok_Plattenbalken_lesen(Varnok_Konturbau &K) {
  const int k = Tok_n();
  if (k < 4 || k > 7) return 0;
  const double bw = Tok_T(1), h = Tok_T(2), b = Tok_T(3), hf = Tok_T(4);
  const double Nenner = (b - bw) * hf + bw * h;
  if (std::fabs(Nenner) < 1e-12) return 0;
  // Height of the centroid above the lower edge; Nenner is the area. With bw = 30, h = 60, b =
  // 100, hf = 20: (1400 * 50 + 54000) / 3200 = 38.75.
  const double e = ((b - bw) * hf * (h - hf / 2) + bw * h * h / 2) / Nenner;
  const double p[8][2] = {{-bw / 2, -e},  {bw / 2, -e},    {bw / 2, h - hf - e}, {b / 2, h - hf - e},
                          {b / 2, h - e}, {-b / 2, h - e}, {-b / 2, h - hf - e}, {-bw / 2, h - hf - e}};
  K.u.clear();
  K.v.clear();
  // Changing both signs for y/z is a half turn and keeps the outline counterclockwise. Mirroring v
  // alone would make the area negative.
  for (const auto &q : p) {
    double u = q[0], v = q[1];
    if (k >= 5) drehen_schieben(u, v, Tok_T(7), Tok_T(5), Tok_T(6));
    // The y/z naming has z downwards on the sheet: the flange goes to negative z.
    if (Varnok_Achsen_yz) u = -u, v = -v;
    Punkt_anhaengen(K, u, v);
  }
  return 1;
}

int Varnok_Profil_lesen(Varnok_Konturbau &K) {
  const int k = Tok_n();
  if (k < 1 || !enthaelt(Tok_S(1), "-")) return 0;
  Profilsatz P;
  P.Name = Tok_S(1);
  if (!Profil_suchen(&P)) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "Profil nicht gefunden");
    ++nEingabeFehler;
    return 0;
  }
  // Lengths go from mm to cm; the area is used in cm² as it stands. The caller counts on cm when
  // it scales a profile.
  const double h = P.h / 10, b = P.b / 10, s = P.s / 10, t = P.t / 10, A = P.A;
  K.u.clear();
  K.v.clear();
  K.Profil = 1;
  K.uM = K.vM = 0;
  if (Tok_S(1)[0] == 'U') {
    if (std::fabs(P.Wz) < 1e-12 || std::fabs(b - s - t) < 1e-12) return 0;
    // Iz / Wz is the distance from the centroid to the flange tips, so ym is that to the outer
    // face of the web.
    const double ym = b - P.Iz / P.Wz;
    // Chooses the tip thickness tf so that the outline has the table area. h = 20, b = 7.5, s =
    // 0.85, t = 1.15, A = 32.2 give X = 5.616 for one flange's sloping part and tf = 11.233 / 5.5
    // - 1.15 = 0.892.
    const double X = (A - h * s - 3 * t * t) / 2;
    const double tf = 2 * X / (b - s - t) - t;
    const double oben[4][2] = {
        {ym - b, h / 2}, {ym - b, h / 2 - tf}, {ym - s - t, h / 2 - t}, {ym - s, h / 2 - 2 * t}};
    Punkt_anhaengen(K, ym, h / 2);
    for (const auto &q : oben) Punkt_anhaengen(K, q[0], q[1]);
    // The lower flange in reverse order, so the outline runs on without crossing itself.
    for (int i = 3; i >= 0; --i) Punkt_anhaengen(K, oben[i][0], -oben[i][1]);
    Punkt_anhaengen(K, ym, -h / 2);
    return 1;
  }
  // Area left over for the four fillets. They are drawn as triangles of r² / 2 each, so 2 r² = E;
  // E = 8 gives r = 2. This r is a chamfer leg, not the rolling radius.
  const double E = A - (2 * b * t + (h - 2 * t) * s);
  const double r = E > 0 ? std::sqrt(E / 2) : 0;
  const double p[16][2] = {
      {-b / 2, -h / 2},        {b / 2, -h / 2},          {b / 2, -h / 2 + t},      {s / 2 + r, -h / 2 + t},
      {s / 2, -h / 2 + t + r}, {s / 2, h / 2 - t - r},   {s / 2 + r, h / 2 - t},   {b / 2, h / 2 - t},
      {b / 2, h / 2},          {-b / 2, h / 2},          {-b / 2, h / 2 - t},      {-s / 2 - r, h / 2 - t},
      {-s / 2, h / 2 - t - r}, {-s / 2, -h / 2 + t + r}, {-s / 2 - r, -h / 2 + t}, {-b / 2, -h / 2 + t}};
  for (const auto &q : p) {
    double u = q[0], v = q[1];
    // Turned without a shift: the corners are in cm, the offset in input units, and the caller
    // joins them after scaling.
    if (k == 4) drehen_schieben(u, v, Tok_T(4), 0, 0);
    Punkt_anhaengen(K, u, v);
  }
  if (k >= 2 && k <= 4) {
    K.uM = Tok_T(2);
    K.vM = k >= 3 ? Tok_T(3) : 0;
  }
  return 1;
}

int Varnok_Punkt_lesen(std::vector<Varnok_Punktbau> &P, std::size_t Blockanfang, int plus, int minus) {
  const int k = Tok_n();
  if (k < 1) return 0;
  if (const int s = Varnok_Symmetriewort(Tok_S(1))) {
    // Mirrors just the current block; area and materials are kept. A point on the axis is copied
    // too and then counts with twice its area.
    spiegeln(P, Blockanfang, [s](Varnok_Punktbau p) {
      (s == 1 ? p.v : p.u) = -(s == 1 ? p.v : p.u);
      return p;
    });
    return 1;
  }
  Varnok_Punktbau p;
  // Missing values come from the last point in the list, even one of an earlier block. After "5 5
  // 3" the line "10" gives a point at (10, 5) with area 3.
  const Varnok_Punktbau vorher = P.empty() ? Varnok_Punktbau{} : P.back();
  p.u = Tok_T(1);
  p.v = (k == 2 || k == 3) ? Tok_T(2) : vorher.v;
  p.A = k == 3 ? Tok_T(3) : vorher.A;
  p.plus = plus;
  p.minus = minus;
  P.push_back(p);
  return 1;
}

// Spreads n points evenly from the start angle; with n = 4 they stand 90 degrees apart. The area
// is that of one point, not the sum.
int Varnok_Punktkreis_lesen(std::vector<Varnok_Punktbau> &P, int plus, int minus) {
  const int k = Tok_n();
  if (k < 3 || k > 6) return 0;
  const double r = Tok_T(1);
  const int n = Tok_I(2);
  if (r <= 0 || n < 1 || zu_viele(static_cast<long long>(P.size()) + n)) return 0;
  const double phiA = Tok_T(6) * Grad;
  for (int i = 1; i <= n; ++i) {
    const double f = phiA + (i - 1) * 2 * 3.14159265358979323846 / n;
    P.push_back({Tok_T(4) + r * std::cos(f), Tok_T(5) + r * std::sin(f), Tok_T(3), plus, minus});
  }
  return 1;
}

int Varnok_Punktrechteck_lesen(int n, std::vector<Varnok_Punktbau> &P, int plus, int minus) {
  const int k = Tok_n();
  if (k < 3 || k > 6) return 0;
  const double b = Tok_T(1), h = Tok_T(2), A = Tok_T(3);
  double C[4][2] = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
  // Turned before the midpoints are formed, so these follow the corners.
  if (k >= 4)
    for (auto &c : C) drehen_schieben(c[0], c[1], Tok_T(6), Tok_T(4), Tok_T(5));
  auto Ecke = [&](int i) { P.push_back({C[i][0], C[i][1], A, plus, minus}); };
  auto Mitte = [&](int i, int j) {
    P.push_back({(C[i][0] + C[j][0]) / 2, (C[i][1] + C[j][1]) / 2, A, plus, minus});
  };
  // 6 adds the midpoints of the two sides of length b, 8 those of all four sides.
  if (n == 6) {
    Ecke(0), Mitte(0, 1), Ecke(1), Ecke(2), Mitte(2, 3), Ecke(3);
  } else if (n == 8) {
    Ecke(0), Mitte(0, 1), Ecke(1), Mitte(1, 2), Ecke(2), Mitte(2, 3), Ecke(3), Mitte(3, 0);
  } else {
    Ecke(0), Ecke(1), Ecke(2), Ecke(3);
  }
  return 1;
}

// Turns the centre line into a closed outline: the A side on the way out, the B side on the way
// back. Fewer than two points give an empty contour.
void Duennwand_Umriss_bilden(Varnok_Konturbau &K) {
  int n = static_cast<int>(K.u.size());
  if (n < 2) {
    K.u.clear();
    K.v.clear();
    return;
  }
  // 1-based copies with room for point n+1 of a closed line.
  std::vector<double> x(n + 2), y(n + 2), te(n + 2), ts(n + 2);
  for (int i = 1; i <= n; ++i) x[i] = K.u[i - 1], y[i] = K.v[i - 1], te[i] = K.te[i - 1], ts[i] = K.ts[i - 1];
  // Closed when the last point repeats the first exactly. It is then the same corner, so its
  // leaving wall is the first wall and point n + 1 is point 2.
  const bool geschlossen = x[n] == x[1] && y[n] == y[1];
  if (geschlossen) {
    x[n + 1] = x[2], y[n + 1] = y[2];
    ts[n] = ts[1];
    te[n + 1] = te[2];
  }
  if (geschlossen) x[0] = x[n - 1], y[0] = y[n - 1];
  auto versetzen = [](double px, double py, double ax, double ay, double bx, double by, double h, double &Ax,
                      double &Ay, double &Bx, double &By) {
    // A lies to the right of the direction a to b, B to the left. A wall from (0, 0) to (10, 0), 2
    // thick, has A at v = -1 and B at v = 1, which gives a counterclockwise outline.
    const double a = std::atan2(by - ay, bx - ax);
    const double dx = h * std::sin(a), dy = -h * std::cos(a);
    Ax = px + dx, Ay = py + dy;
    Bx = px - dx, By = py - dy;
  };
  // Entry 0 is a filler, so the outline counts from 1.
  std::vector<double> Au(1), Av(1), Bu(1), Bv(1);
  auto ausgeben = [&](double ax, double ay, double bx, double by) {
    Au.push_back(ax), Av.push_back(ay), Bu.push_back(bx), Bv.push_back(by);
  };
  for (int i = 1; i <= n; ++i) {
    double A1x = 0, A1y = 0, B1x = 0, B1y = 0, A2x = 0, A2y = 0, B2x = 0, B2y = 0, A3x = 0, A3y = 0, B3x = 0,
           B3y = 0;
    if (i > 1)
      versetzen(x[i], y[i], x[i - 1], y[i - 1], x[i], y[i], std::fabs(te[i]) / 2, A1x, A1y, B1x, B1y);
    // The free end of an open line is cut off square, as is its start.
    if (i == n && !geschlossen) {
      ausgeben(A1x, A1y, B1x, B1y);
      continue;
    }
    versetzen(x[i], y[i], x[i], y[i], x[i + 1], y[i + 1], std::fabs(ts[i]) / 2, A2x, A2y, B2x, B2y);
    if (i == 1) {
      ausgeben(A2x, A2y, B2x, B2y);
      continue;
    }
    versetzen(x[i + 1], y[i + 1], x[i], y[i], x[i + 1], y[i + 1], std::fabs(te[i + 1]) / 2, A3x, A3y, B3x,
              B3y);
    double SAx = 0, SAy = 0, SBx = 0, SBy = 0;
    const std::size_t m = Au.size() - 1;
    // The last written point and A1 lie on the face of the arriving wall, A2 and A3 on that of the
    // leaving one; their intersection is the mitre. Otherwise both wall ends are written and the
    // corner stays blunt.
    if (te[i] >= 0 && Geradenschnitt_berechnen(Au[m], Av[m], A1x, A1y, A2x, A2y, A3x, A3y, &SAx, &SAy) &&
        Geradenschnitt_berechnen(Bu[m], Bv[m], B1x, B1y, B2x, B2y, B3x, B3y, &SBx, &SBy)) {
      ausgeben(SAx, SAy, SBx, SBy);
      // The last corner of a closed line is also the first, whose square end is replaced so that
      // the ring closes. The way out and the way back then enclose the wall, not the hollow.
      if (geschlossen && i == n) Au[1] = SAx, Av[1] = SAy, Bu[1] = SBx, Bv[1] = SBy;
    } else {
      ausgeben(A1x, A1y, B1x, B1y);
      ausgeben(A2x, A2y, B2x, B2y);
    }
  }
  const std::size_t m = Au.size() - 1;
  K.u.clear();
  K.v.clear();
  for (std::size_t i = 1; i <= m; ++i) Punkt_anhaengen(K, Au[i], Av[i]);
  for (std::size_t i = m; i >= 1; --i) Punkt_anhaengen(K, Bu[i], Bv[i]);
  // u and v now hold the outline and no longer match te and ts, so it must not be formed again.
  K.Duennwand = 0;
}
