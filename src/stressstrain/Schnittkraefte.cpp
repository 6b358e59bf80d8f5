// Section force integration: every contour is clipped to the strain band of each
// piece of its materials and the polynomial stress integrated in closed form from
// the area moments of the clipped polygon; point areas are taken at their strain.
#include "stressstrain/Schnittkraefte.h"

#include <cmath>
#include <cstdio>

#include "model/Dateien.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Querschnitt.h"

namespace {

// The largest index in use is g + 2 = 6 in Dreieck_Momente, where g ends at 4. A higher moment
// degree needs a longer table.
constexpr double Fakultaet[7] = {1, 1, 2, 6, 24, 120, 720};

// Gives 1 for n = 0 even when x = 0. Dehnungsintegral relies on this: with kx = 0 the terms free
// of kx must keep the factor 1.
double Potenz(double x, int n) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= x;
  return p;
}

double Binom(int n, int k) { return Fakultaet[n] / (Fakultaet[k] * Fakultaet[n - k]); }

// n of contour c when its rows hold its n points and the closing copy, else 0.
int Konturpunkte(int c) {
  // Rows are 1-based and index n + 1 must exist for the closing copy. Callers take 0 as a contour
  // to skip.
  if (c < 1 || c >= static_cast<int>(Varnok_Index.size())) return 0;
  const int n = Varnok_Index[c];
  if (n < 1 || n + 1 >= static_cast<int>(Varnok_Poly_x[c].size())) return 0;
  return n;
}

// Reads the plane from the QS_ globals, so these must be set before a contour is clipped.
double Dehnung(double u, double v) { return QS_eps0 + QS_kx * u + QS_ky * v; }

// int eps^p u^i v^j dA from the moments, eps = e0 + kx u + ky v.
double Dehnungsintegral(int p, int i, int j, double e0, double kx, double ky,
                        const double M[Momente_Anzahl]) {
  // Multinomial expansion of eps^p with a + b + c = p. For p = 2 the term a = b = 1, c = 0 is 2 e0
  // kx times the moment of u^(i+1) v^j.
  double s = 0;
  for (int a = 0; a <= p; ++a)
    for (int b = 0; a + b <= p; ++b) {
      const int c = p - a - b;
      const int gu = i + b, gv = j + c;
      // Keeps Moment_Index within the 15 entries. The calls below stay at degree 4 or less: p = 3
      // goes with i + j <= 1, p = 2 with i + j <= 2.
      if (gu + gv > 4) continue;
      s += Fakultaet[p] / (Fakultaet[a] * Fakultaet[b] * Fakultaet[c]) * Potenz(e0, a) * Potenz(kx, b) *
           Potenz(ky, c) * M[Moment_Index(gu, gv)];
    }
  return s;
}

// K is symmetric, so its upper triangle is enough; K12, K13 and K23 serve twice when the forces
// are put together.
void Summen_addieren(QS_Linearisierung &S, const QS_Linearisierung &T) {
  S.N0 += T.N0, S.Mu0 += T.Mu0, S.Mv0 += T.Mv0;
  S.K11 += T.K11, S.K12 += T.K12, S.K13 += T.K13;
  S.K22 += T.K22, S.K23 += T.K23, S.K33 += T.K33;
}

}  // namespace

void Kante_schneiden(double uA, double vA, double uB, double vB, double epsA, double epsB, double Niveau,
                     double *u, double *v, int *Code) {
  const double dA = epsA - Niveau, dB = epsB - Niveau;
  auto sg = [](double x) { return (x > 0) - (x < 0); };
  // An edge lying on the level counts as above. On a limit shared by two pieces it thus goes to
  // the upper piece; the lower one still gets both corners from the neighbouring edges that end
  // there.
  if (dA == 0 && dB == 0) {
    *Code = 1;
    return;
  }
  *Code = sg(sg(dA) + sg(dB));
  // Linear interpolation; the ends have opposite signs, so the divisor is not zero. With uA = 0,
  // uB = 4, strains -1 and 3 and level 0, u = (0 * 3 - 4 * (-1)) / 4 = 1. If just one end touches
  // the level, that end itself is the point.
  if (*Code == 0) {
    *u = (uA * dB - uB * dA) / (epsB - epsA);
    *v = (vA * dB - vB * dA) / (epsB - epsA);
  } else if (dB == 0) {
    *u = uB, *v = vB, *Code = 0;
  } else if (dA == 0) {
    *u = uA, *v = vA, *Code = 0;
  }
}

// Cuts each edge at the lower, then at the upper limit and strings the remains together. Strain is
// linear, so a limit is a straight line, and the gap between an exit and the next entry closes
// along it. On return 0 for an unusable contour, Varnok_Schnitt_n keeps its former value.
int Kontur_beschneiden(int c, int Iteration, double eps_lo, double eps_hi) {
  const int n = Konturpunkte(c);
  if (n == 0) return 0;
  auto &X = Varnok_Schnitt_x[c];
  auto &Y = Varnok_Schnitt_y[c];
  // Every edge writes at most two points, and the moments close the polygon once more.
  if (static_cast<int>(X.size()) < 2 * n + 2) {
    X.resize(2 * n + 2, 0.0);
    Y.resize(2 * n + 2, 0.0);
  }
  const bool Spur = Varnok_Protokoll == 1 && fileErg;
  if (Spur) {
    std::fprintf(fileErg, "Polynom bei der %i-ten Iteration im Abschnitt\n", Iteration);
    std::fprintf(fileErg, "   i      xg           yg         eps [o/oo]\n");
    std::fprintf(fileErg, "................................................\n");
  }
  int m = 0;
  // Start value far from section coordinates, so that the first point is written.
  double uL = 1.1e10, vL = 1.1e10;
  auto schreiben = [&](double u, double v) {
    ++m;
    X[m] = u;
    Y[m] = v;
    if (Spur) std::fprintf(fileErg, "%3i    %9.3f    %9.3f    %9.4f\n", m, u, v, Dehnung(u, v) * 1000);
  };
  for (int j = 1; j <= n; ++j) {
    const int jb = j < n ? j + 1 : 1;
    double uA = Varnok_Poly_x[c][j], vA = Varnok_Poly_y[c][j];
    double uB = Varnok_Poly_x[c][jb], vB = Varnok_Poly_y[c][jb];
    double eA = Dehnung(uA, vA), eB = Dehnung(uB, vB);
    double u = 0, v = 0;
    int Code = 0;
    Kante_schneiden(uA, vA, uB, vB, eA, eB, eps_lo, &u, &v, &Code);
    // The end below the limit moves to the cut. Its strain is set to eps_lo instead of being
    // recomputed, so rounding cannot put it off the limit in the second cut. Band 0 to 2, edge
    // from -1 to 3: A moves to 0 here, B to 2 below.
    if (Code == 0) {
      if (eB > eA)
        uA = u, vA = v, eA = eps_lo;
      else
        uB = u, vB = v, eB = eps_lo;
    }
    bool innen = false;
    if (Code != -1) {
      Kante_schneiden(uA, vA, uB, vB, eA, eB, eps_hi, &u, &v, &Code);
      if (Code == 0) {
        if (eB > eA)
          uB = u, vB = v;
        else
          uA = u, vA = v;
      }
      // Here 0 means cut and -1 wholly below the upper limit; both leave a part in the band.
      innen = Code == 0 || Code == -1;
    }
    if (!innen) continue;
    // Exact comparison works because neighbouring edges copy the same corner. A square wholly
    // inside gives 5 points, the last repeating the first; that zero-length edge adds no area.
    if (!(uA == uL && vA == vL)) schreiben(uA, vA);
    schreiben(uB, vB);
    uL = uB, vL = vB;
  }
  Varnok_Schnitt_n[c] = m;
  return m;
}

// D is twice the signed area, so a clockwise turn makes the moments negative. For A = (1, 0), B =
// (0, 1): D = 1, area 1 / 2! = 0.5, moment of u 1 / 3! = 1/6.
void Dreieck_Momente(int Ordnung, double uA, double vA, double uB, double vB, double M[Momente_Anzahl]) {
  for (int i = 0; i < Momente_Anzahl; ++i) M[i] = 0;
  const double D = uA * vB - uB * vA;
  const int Grad = Ordnung + 1 < 4 ? Ordnung + 1 : 4;
  // Over the triangle p = s A + t B: int s^a t^b = a! b! / (a + b + 2)! times D.
  for (int g = 0; g <= Grad; ++g)
    for (int j = 0; j <= g; ++j) {
      const int i = g - j;
      double s = 0;
      // u^i and v^j are expanded binomially; k + l is the power of s, g - k - l that of t.
      for (int k = 0; k <= i; ++k)
        for (int l = 0; l <= j; ++l)
          s += Binom(i, k) * Binom(j, l) * Potenz(uA, k) * Potenz(uB, i - k) * Potenz(vA, l) *
               Potenz(vB, j - l) * Fakultaet[k + l] * Fakultaet[g - k - l];
      M[Moment_Index(i, j)] = s * D / Fakultaet[g + 2];
    }
}

// Sums the signed triangles from the origin to the edges; what lies outside the polygon cancels,
// wherever the origin is. Uses the work polygon left by the last Kontur_beschneiden of this
// contour.
void Polygon_Momente(int c, int Ordnung, double M[Momente_Anzahl]) {
  for (int i = 0; i < Momente_Anzahl; ++i) M[i] = 0;
  if (Ordnung > 3 || c < 1 || c >= static_cast<int>(Varnok_Schnitt_n.size())) return;
  const int m = Varnok_Schnitt_n[c];
  const auto &X = Varnok_Schnitt_x[c];
  const auto &Y = Varnok_Schnitt_y[c];
  if (m < 1 || m >= static_cast<int>(X.size())) return;
  double T[Momente_Anzahl];
  for (int j = 1; j <= m; ++j) {
    const int jb = j < m ? j + 1 : 1;
    Dreieck_Momente(Ordnung, X[j], Y[j], X[jb], Y[jb], T);
    for (int i = 0; i < Momente_Anzahl; ++i) M[i] += T[i];
  }
}

// The order differs from Moment_Index: v² is at 4 and uv at 5. Hence K23 takes P[5] and K33 takes
// P[4] for point areas.
void Punktflaeche_Momente(double A, double u, double v, double M[6]) {
  M[0] = A;
  M[1] = A * u;
  M[2] = A * v;
  M[3] = A * u * u;
  M[4] = A * v * v;
  M[5] = A * u * v;
}

// Splits the stress into tangent times strain plus a rest, so that K times the plane plus F0 is
// the exact integral. For sig = a2 eps² the parts are 2 a2 eps² and -a2 eps².
void Abschnittskraefte_berechnen(int Form, double a0, double a1, double a2, double a3, double eps0, double kx,
                                 double ky, const double M[Momente_Anzahl], QS_Linearisierung *S) {
  *S = QS_Linearisierung{};
  if (Form < 0 || Form > 3) return;
  // Exponents of u and v for N0, Mu0, Mv0 and for K11, K12, K13, K22, K23, K33, in the order of
  // the assignments at the end.
  const int F[3][2] = {{0, 0}, {1, 0}, {0, 1}};
  const int K[6][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}};
  double f0[3] = {0, 0, 0}, k[6] = {0, 0, 0, 0, 0, 0};
  // sig - sig' eps = a0 - a2 eps² - 2 a3 eps³;  sig' = a1 + 2 a2 eps + 3 a3 eps².
  const double cF[4] = {a0, 0, Form >= 2 ? -a2 : 0, Form == 3 ? -2 * a3 : 0};
  const double cK[3] = {Form >= 1 ? a1 : 0, Form >= 2 ? 2 * a2 : 0, Form == 3 ? 3 * a3 : 0};
  for (int p = 0; p <= 3; ++p)
    if (cF[p] != 0)
      for (int r = 0; r < 3; ++r) f0[r] += cF[p] * Dehnungsintegral(p, F[r][0], F[r][1], eps0, kx, ky, M);
  for (int p = 0; p <= 2; ++p)
    if (cK[p] != 0)
      for (int r = 0; r < 6; ++r) k[r] += cK[p] * Dehnungsintegral(p, K[r][0], K[r][1], eps0, kx, ky, M);
  S->N0 = f0[0], S->Mu0 = f0[1], S->Mv0 = f0[2];
  S->K11 = k[0], S->K12 = k[1], S->K13 = k[2], S->K22 = k[3], S->K23 = k[4], S->K33 = k[5];
}

// Does not check that eps lies in piece k. The contour loop passes eps0 and uses just the shape
// and the interval; b and t count for point areas.
int VarnokBer(int m, int k, double eps, int *Form, double *b, double *t, double *eps1, double *eps2) {
  if (!Material_gueltig(m) || k < 1 || k > Varnok_Material[m].nAbschnitte) {
    if (fileProt)
      std::fprintf(fileProt,
                   "--> Fehler: Material oder Abschnitt der Spannungs-Dehnungs-Linie gibt es nicht\n");
    return 0;
  }
  const auto &e = Varnok_Material[m];
  *Form = e.Abschnittsform[k];
  *eps1 = e.eps[k];
  *eps2 = e.eps[k + 1];
  // Tangent of the piece's own polynomial: it reproduces the stress at eps.
  *t = e.a1[k] + 2 * e.a2[k] * eps + 3 * e.a3[k] * eps * eps;
  *b = e.a0[k] - e.a2[k] * eps * eps - 2 * e.a3[k] * eps * eps * eps;
  return 1;
}

int Schnittkraefte_integrieren(int Iteration, double eps0, double kx, double ky, double *N, double *Mv,
                               double *Mu) {
  // Must come before the loops, as the clipping takes its strains from these globals.
  QS_eps0 = eps0, QS_kx = kx, QS_ky = ky;
  QS_Summen = QS_Linearisierung{};
  auto &S = QS_Summen;
  double M[Momente_Anzahl];
  for (int c = 1; c <= nVarnok_Kontur; ++c) {
    if (!Konturpunkte(c)) continue;
    for (int Seite = 1; Seite <= 2; ++Seite) {
      const int m = Varnok_Poly_Info[c][Seite];
      if (m == 0 || !Material_gueltig(m)) continue;
      const auto &e = Varnok_Material[m];
      for (int k = 1; k <= e.nAbschnitte; ++k) {
        int Form = 0;
        double b = 0, t = 0, e1 = 0, e2 = 0;
        if (!VarnokBer(m, k, eps0, &Form, &b, &t, &e1, &e2)) return -1;
        if (!(e2 > e1)) continue;  // an empty or reversed interval carries nothing
        if (Kontur_beschneiden(c, Iteration, e1, e2) < 3) continue;
        Polygon_Momente(c, Form, M);
        // Side 2 is the material to be taken away; negative moments subtract both its forces and
        // its stiffness.
        if (Seite == 2)
          for (double &x : M) x = -x;
        QS_Linearisierung T;
        Abschnittskraefte_berechnen(Form, e.a0[k], e.a1[k], e.a2[k], e.a3[k], eps0, kx, ky, M, &T);
        Summen_addieren(S, T);
      }
    }
  }
  for (int i = 1; i <= nVarnok_Punkt && i < static_cast<int>(Varnok_Punkt_A.size()); ++i) {
    if (Varnok_Punkt_A[i] == 0) continue;
    const double u = Varnok_Punkt_x[i], v = Varnok_Punkt_y[i];
    const double eps = eps0 + kx * u + ky * v;
    for (int Seite = 1; Seite <= 2; ++Seite) {
      const int m = Varnok_Punkt_Info[i][Seite];
      if (m == 0 || !Material_gueltig(m)) continue;
      double P[6];
      Punktflaeche_Momente(Seite == 1 ? Varnok_Punkt_A[i] : -Varnok_Punkt_A[i], u, v, P);
      const auto &e = Varnok_Material[m];
      for (int k = 1; k <= e.nAbschnitte; ++k) {
        // Limits belong to both neighbouring pieces, so the break after the first hit prevents
        // double counting. A strain outside the pieces adds nothing.
        if (!(e.eps[k] <= eps && eps <= e.eps[k + 1])) continue;
        int Form = 0;
        double b = 0, t = 0, e1 = 0, e2 = 0;
        if (!VarnokBer(m, k, eps, &Form, &b, &t, &e1, &e2)) return -1;
        S.N0 += b * P[0], S.Mu0 += b * P[1], S.Mv0 += b * P[2];
        S.K11 += t * P[0], S.K12 += t * P[1], S.K13 += t * P[2];
        S.K22 += t * P[3], S.K23 += t * P[5], S.K33 += t * P[4];
        break;
      }
    }
  }
  *N = eps0 * S.K11 + S.N0 + kx * S.K12 + ky * S.K13;
  *Mv = eps0 * S.K13 + S.Mv0 + kx * S.K23 + ky * S.K33;
  *Mu = -(eps0 * S.K12 + S.Mu0 + kx * S.K22 + ky * S.K23);
  // N, Mv and Mu are already set when the limit check gives 0; the early returns of -1 leave them
  // untouched.
  return Grenzdehnungen_pruefen(*N, std::hypot(*Mv, *Mu));
}
