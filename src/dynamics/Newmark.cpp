// Newmark time stepping.
#include "dynamics/Newmark.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Modellfelder.h"

namespace {

// A matrix of half band width p (entries |i - j| <= p) with its LU factors, rows swapped
// for the largest pivot of each column. Row i holds the columns i - p .. i + 2 p: the swaps
// widen the upper factor to 2 p. Memory n (3 p + 1) values, work n p² once, n p a solve.
// The steps are those of the elimination of the full matrix, with the zeros outside the
// band left out, so the factors and every solution are the same to the last bit.
class Band_LU {
 public:
  // Room for n rows of half width p, zero; false when it does not fit into memory.
  bool anlegen(int n, int p) {
    n_ = n, p_ = p, W_ = 3 * p + 1;
    const double Bytes = 8.0 * (n + 1.0) * W_ + 12.0 * (n + 1.0);
    if (!(Bytes <= 0.8 * Speicher_verfuegbar())) return false;
    a_.assign(static_cast<std::size_t>(n + 1) * W_, 0.0);
    r_.assign(static_cast<std::size_t>(n) + 1, 0);
    rechts_ = unten_ = r_;
    return true;
  }
  static double Bytes(int n, int p) { return 8.0 * (n + 1.0) * (3 * p + 1); }
  double &operator()(int i, int j) { return a_[static_cast<std::size_t>(i) * W_ + (j - i + p_)]; }
  double operator()(int i, int j) const { return a_[static_cast<std::size_t>(i) * W_ + (j - i + p_)]; }

  // Factors in place; false for a singular matrix (a pivot not above 1e-14 times the
  // largest entry).
  bool zerlegen() {
    double Groesste = 0;
    for (const double w : a_) Groesste = std::max(Groesste, std::fabs(w));
    const double Grenze = Groesste * 1e-14;
    auto &A = *this;
    for (int k = 1; k <= n_; ++k) {
      const int unten = std::min(n_, k + p_), rechts = std::min(n_, k + 2 * p_);
      int r = k;
      for (int i = k + 1; i <= unten; ++i)
        if (std::fabs(A(i, k)) > std::fabs(A(r, k))) r = i;
      if (!(std::fabs(A(r, k)) > Grenze)) return false;
      r_[k] = r;
      if (r != k)
        for (int j = k; j <= rechts; ++j) std::swap(A(k, j), A(r, j));
      int Ende = rechts;
      while (Ende > k && A(k, Ende) == 0) --Ende;
      rechts_[k] = Ende;
      unten_[k] = k;
      const double d = A(k, k);
      for (int i = k + 1; i <= unten; ++i) {
        const double f = A(i, k) / d;
        A(i, k) = f;
        if (f == 0) continue;
        unten_[k] = i;
        for (int j = k + 1; j <= Ende; ++j) A(i, j) -= f * A(k, j);
      }
    }
    return true;
  }

  // x := A^-1 x with the factors, x[1..n].
  void loesen(std::vector<double> &x) const {
    const auto &A = *this;
    for (int k = 1; k <= n_; ++k) {
      if (r_[k] != k) std::swap(x[k], x[r_[k]]);
      const double xk = x[k];
      for (int i = k + 1; i <= unten_[k]; ++i)
        if (const double l = A(i, k); l != 0) x[i] -= l * xk;
    }
    for (int i = n_; i >= 1; --i) {
      double s = x[i];
      for (int j = i + 1; j <= rechts_[i]; ++j)
        if (const double w = A(i, j); w != 0) s -= w * x[j];
      x[i] = s / A(i, i);
    }
  }

 private:
  int n_ = 0, p_ = 0, W_ = 1;
  std::vector<double> a_;
  std::vector<int> r_;
  // Last column of row i of U and last row of column k of L that are not zero: the band of
  // a matrix that needed no row swaps ends p beside the diagonal, not 2 p.
  std::vector<int> rechts_, unten_;
};

std::string Band_zu_gross(int n, int p) {
  return Text_formatiert(
      "Zeitschrittverfahren: die Schrittmatrix von %i Freiheitsgraden mit der Bandbreite %i braucht %.0f MB, "
      "dafür reicht der Speicher nicht; der Lastfall wird nicht gerechnet",
      n, 2 * p + 1, Band_LU::Bytes(n, p) / 1048576.0);
}

// Solves A_SS x = r for the rows and columns S (ascending) of A, r[1..|S|] in, x out: 1, or
// 0 when that part is singular, -1 when its band does not fit into memory.
int Teil_loesen(const Duennmatrix &A, const std::vector<int> &S, std::vector<double> &r) {
  const int n = A.n(), nS = static_cast<int>(S.size());
  std::vector<int> Nr(static_cast<std::size_t>(n) + 1, 0);
  for (int j = 1; j <= nS; ++j) Nr[S[j - 1]] = j;
  // The rows keep their order, so their band is no wider than that of A.
  int p = 0;
  for (int i : S)
    for (std::size_t e = A.Anfang[i]; e < A.Anfang[i + 1]; ++e)
      if (const int j = Nr[A.Spalte[e]]; j > 0) p = std::max(p, std::abs(j - Nr[i]));
  Band_LU T;
  if (!T.anlegen(nS, p)) return -1;
  for (int j = 1; j <= nS; ++j) {
    const int i = S[j - 1];
    for (std::size_t e = A.Anfang[i]; e < A.Anfang[i + 1]; ++e)
      if (const int k = Nr[A.Spalte[e]]; k > 0) T(j, k) = A.Wert[e];
  }
  if (!T.zerlegen()) return 0;
  T.loesen(r);
  return 1;
}

// A degree of freedom without mass has no inertia: it stands in equilibrium with the others
// at every step, and so it must at the start. Given start values (zero rotations beside a
// given sway, say) would hold forces out of balance that the first step turns into energy.
// Solves the massless rows z of K u = P - C v for their displacements, the others held; a
// massless part that is singular or too large keeps its given values.
void Masselose_ins_Gleichgewicht(const Duennmatrix &Ks, const Duennmatrix &Cs, const std::vector<int> &z,
                                 const std::vector<double> &P, std::vector<double> &u,
                                 const std::vector<double> &v) {
  if (z.empty()) return;
  const int n0 = static_cast<int>(z.size());
  std::vector<double> w(u), Ku(u.size(), 0.0), Cv(u.size(), 0.0);
  for (int i : z) w[i] = 0;
  Ks.mal(w, Ku);
  Cs.mal(v, Cv);
  std::vector<double> r(static_cast<std::size_t>(n0) + 1, 0.0);
  for (int j = 1; j <= n0; ++j) r[j] = P[z[j - 1]] - Ku[z[j - 1]] - Cv[z[j - 1]];
  if (Teil_loesen(Ks, z, r) != 1) return;
  for (int j = 1; j <= n0; ++j) u[z[j - 1]] = r[j];
}

int Ausduennung(const Newmark_Aufgabe &N) {
  if (N.h >= N.Ausgabe) return 1;
  const int q = static_cast<int>(N.Ausgabe / N.h + 1e-9);
  return q < 1 ? 1 : q;
}

int Schrittzahl(const Newmark_Aufgabe &N) { return N.h > 0 ? static_cast<int>(N.Ende / N.h + 1e-9) : 0; }

}  // namespace

int Newmark_Satzanzahl(const Newmark_Aufgabe &N) { return Schrittzahl(N) / Ausduennung(N) + 1; }

int Zeitschritte_Newmark(const Newmark_Aufgabe &N, std::vector<double> &u, std::vector<double> &v,
                         std::vector<double> &a, const Newmark_Satz &Satz, Newmark_Maxima *Max) {
  const Duennmatrix &Ks = *N.K, &Cs = *N.C, &Ms = *N.M;
  const int n = Ks.n();
  const double h = N.h, g = N.gamma, b = N.beta;
  const int s = Schrittzahl(N), q = Ausduennung(N), r = s / q + 1;
  const std::size_t n1 = static_cast<std::size_t>(n) + 1;
  std::vector<double> x(n1, 0.0), y(n1, 0.0), P(n1, 0.0), un(n1, 0.0), o(n1, 0.0);
  // A mass matrix has no entry in the row of a degree of freedom whose diagonal is 0.
  std::vector<int> massig, masselos;
  std::vector<char> traege(n1, 0);
  for (int i = 1; i <= n; ++i) {
    traege[i] = Ms(i, i) != 0;
    (traege[i] ? massig : masselos).push_back(i);
  }
  const double c1 = 1 / b, c2 = g / b, c3 = g / b - 1, c4 = 1 / (2 * b) - 1, c5 = g / (2 * b) - 1;
  auto Abbruch = [](const std::string &Text) {
    ListeMeldung.push_back(Text);
    Meldung_zeigen(Meldung_Fehler, "Fehler", Text);
    return -1;
  };
  // K^ = h² K + c2 h C + c1 M: the Newmark displacement equation times h², in band form.
  const int p = std::max({Ks.Halbbreite(), Cs.Halbbreite(), Ms.Halbbreite()});
  Band_LU LU;
  if (!LU.anlegen(n, p)) return Abbruch(Band_zu_gross(n, p));
  auto Summand = [&](const Duennmatrix &A, double f) {
    for (int i = 1; i <= n; ++i)
      for (std::size_t e = A.Anfang[i]; e < A.Anfang[i + 1]; ++e) LU(i, A.Spalte[e]) += f * A.Wert[e];
  };
  Summand(Ks, h * h);
  Summand(Cs, c2 * h);
  Summand(Ms, c1);
  if (!LU.zerlegen()) {
    ListeMeldung.push_back(
        "Zeitschrittverfahren: die Schrittmatrix ist singulär, der Lastfall wird nicht gerechnet");
    return 0;
  }
  const bool Boden = N.Art == 5 || N.Art == 8;
  auto iota = [&](int i) { return Boden && !N.iota.empty() ? N.iota[i] : 0.0; };
  // Without M r given the ground moves the masses of the free rows alone.
  std::vector<double> Miota;
  if (Boden && N.Mr.empty() && !N.iota.empty()) {
    Miota.assign(n1, 0.0);
    Ms.mal(N.iota, Miota);
  }
  const std::vector<double> &Mrv = N.Mr.empty() ? Miota : N.Mr;
  auto Mr = [&](int i) { return Boden && !Mrv.empty() ? Mrv[i] : 0.0; };
  // Ground displacement of kind 8 at t: the record's first value before it, its last after
  // it; the ground rests outside the record and never jumps.
  const std::size_t nRec = N.T.size() > 0 ? N.T.size() - 1 : 0;
  auto Boden_u = [&](double t) {
    if (nRec < 1) return 0.0;
    if (t <= N.T[1]) return N.A[1];
    if (t >= N.T[nRec]) return N.A[nRec];
    return Verlauf_interpolieren(N.T, N.A, t, nullptr);
  };
  // Ground acceleration of kind 8: the second difference of its displacement over one step
  // keeps the velocity change at a kink of the record whole.
  auto Boden_a = [&](double t) { return (Boden_u(t + h) - 2 * Boden_u(t) + Boden_u(t - h)) / (h * h); };

  // Load and load value at t; ug the ground value (kinds 5 and 8), ag the ground acceleration.
  double ag = 0;
  auto Last = [&](double t, double &ug, bool &innen) {
    ug = 0;
    ag = 0;
    innen = false;
    switch (N.Art) {
      case 5:
        ug = ag = Verlauf_interpolieren(N.T, N.A, t, &innen);
        for (int i = 1; i <= n; ++i) P[i] = -Mr(i) * ag;
        return ug;
      case 6: {
        const double f = std::sin(N.Omega * t);
        for (int i = 1; i <= n; ++i) P[i] = N.F[i] * f;
        return f;
      }
      case 7: {
        const double f = Verlauf_interpolieren(N.T, N.A, t, &innen);
        for (int i = 1; i <= n; ++i) P[i] = N.F[i] * f;
        return f;
      }
      case 8:
        ug = Verlauf_interpolieren(N.T, N.A, t, &innen);
        ag = Boden_a(t);
        for (int i = 1; i <= n; ++i) P[i] = -Mr(i) * ag;
        return ug;
      default:
        for (int i = 1; i <= n; ++i) P[i] = 0;
        return 0.0;
    }
  };
  auto Speichern = [&](int Nr, double t, double f) {
    o[0] = 0;
    for (int i = 1; i <= n; ++i) o[i] = u[i] + (N.u0.empty() ? 0.0 : N.u0[i]);
    if (Satz) Satz(Nr, r, t, f, o);
  };

  if (Max) {
    Max->Su.assign(n1, 0.0);
    Max->Sv = Max->Sa = Max->Sy = Max->Su;
  }
  // Start: equilibrium with the load at t = 0, the massless degrees of freedom included; the
  // accelerations of the others from M a = P - C v - K u.
  double ug = 0;
  bool innen = false;
  double f = Last(0, ug, innen);
  Masselose_ins_Gleichgewicht(Ks, Cs, masselos, P, u, v);
  Cs.mal(v, x);
  Ks.mal(u, y);
  std::vector<double> ra(massig.size() + 1, 0.0);
  for (std::size_t j = 1; j < ra.size(); ++j) ra[j] = P[massig[j - 1]] - x[massig[j - 1]] - y[massig[j - 1]];
  if (const int ok = Teil_loesen(Ms, massig, ra); ok != 1)
    return Abbruch(
        ok == 0 ? "Zeitschrittverfahren: die Massenmatrix ist singulär, der Lastfall wird nicht gerechnet"
                : Band_zu_gross(static_cast<int>(massig.size()), Ms.Halbbreite()));
  std::fill(a.begin() + 1, a.begin() + static_cast<std::ptrdiff_t>(n1), 0.0);
  for (std::size_t j = 1; j < ra.size(); ++j) a[massig[j - 1]] = ra[j];
  Speichern(1, 0.0, f);
  int Nr = 1;
  for (int k = 1; k <= s; ++k) {
    const double t = k * h;
    // Right side M (c1 u + c1 h v + c4 h² a) + C (c2 h u + c3 h² v + c5 h³ a) + h² P.
    for (int i = 1; i <= n; ++i) x[i] = c1 * u[i] + c1 * h * v[i] + c4 * h * h * a[i];
    Ms.mal(x, un);
    for (int i = 1; i <= n; ++i) x[i] = c2 * h * u[i] + c3 * h * h * v[i] + c5 * h * h * h * a[i];
    Cs.mal(x, y);
    f = Last(t, ug, innen);
    for (int i = 1; i <= n; ++i) un[i] += y[i] + h * h * P[i];
    LU.loesen(un);
    // The state of the new time by Newmark's relations: with it the step equation is
    // M a + C v + K u = P at that time, whatever M couples.
    for (int i = 1; i <= n; ++i) {
      const double du = un[i] - u[i];
      const double an = traege[i] ? c1 * du / (h * h) - c1 * v[i] / h - c4 * a[i] : 0.0;
      v[i] = du * c2 / h - c3 * v[i] - c5 * h * a[i];
      a[i] = an;
      u[i] = un[i];
    }
    if (Max) {
      // Kind 8: the maxima of the absolute motion, the ground's added to the relative one.
      const double gu = N.Art == 8 ? Boden_u(t) : 0.0,
                   gv = N.Art == 8 ? (Boden_u(t + h) - Boden_u(t - h)) / (2 * h) : 0.0;
      for (int i = 1; i <= n; ++i) {
        const double ua = u[i] + iota(i) * gu, va = v[i] + iota(i) * gv, aa = a[i] + iota(i) * ag;
        Max->Su[i] = std::max(Max->Su[i], std::fabs(ua));
        Max->Sv[i] = std::max(Max->Sv[i], std::fabs(va));
        Max->Sa[i] = std::max(Max->Sa[i], std::fabs(N.Art == 8 ? aa : a[i]));
        Max->Sy[i] = std::max(Max->Sy[i], std::fabs(aa));
      }
    }
    if (k % q == 0 && Nr < r) Speichern(++Nr, t, f);
  }
  return 1;
}
