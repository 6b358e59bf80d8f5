// Newmark time stepping.
#include "dynamics/Newmark.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "jx_Lib/Allg_fnc.h"
#include "model/Blocklisten.h"

namespace {

// LU factors with row pivoting; false for a singular matrix. A row is reduced only up to
// its last entry that is not zero, so a band matrix costs its band, not n³.
bool LU_zerlegen(Vollmatrix &A, std::vector<int> &p) {
  const int n = A.n();
  p.assign(static_cast<std::size_t>(n) + 1, 0);
  double Groesste = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) Groesste = std::max(Groesste, std::fabs(A(i, j)));
  const double Grenze = Groesste * 1e-14;
  for (int k = 1; k <= n; ++k) {
    int r = k;
    for (int i = k + 1; i <= n; ++i)
      if (std::fabs(A(i, k)) > std::fabs(A(r, k))) r = i;
    if (!(std::fabs(A(r, k)) > Grenze)) return false;
    p[k] = r;
    if (r != k)
      for (int j = 1; j <= n; ++j) std::swap(A(k, j), A(r, j));
    int Ende = n;
    while (Ende > k && A(k, Ende) == 0) --Ende;
    const double d = A(k, k);
    for (int i = k + 1; i <= n; ++i) {
      const double f = A(i, k) / d;
      A(i, k) = f;
      if (f == 0) continue;
      for (int j = k + 1; j <= Ende; ++j) A(i, j) -= f * A(k, j);
    }
  }
  return true;
}

// The factors of LU_zerlegen by their entries: L below the diagonal (unit diagonal), U the
// diagonal (first entry of each row) and above.
struct LU_Faktoren {
  Duennmatrix L, U;
  std::vector<int> p;
};

// Factors A (overwritten) into F; false for a singular matrix.
bool LU_bilden(Vollmatrix &A, LU_Faktoren &F) {
  if (!LU_zerlegen(A, F.p)) return false;
  F.L.setzen(A, -1);
  F.U.setzen(A, 1);
  return true;
}

void LU_loesen(const LU_Faktoren &F, std::vector<double> &x) {
  const int n = F.U.n();
  for (int k = 1; k <= n; ++k)
    if (F.p[k] != k) std::swap(x[k], x[F.p[k]]);
  const Duennmatrix &L = F.L, &U = F.U;
  for (int i = 2; i <= n; ++i) {
    double s = x[i];
    for (std::size_t e = L.Anfang[i]; e < L.Anfang[i + 1]; ++e) s -= L.Wert[e] * x[L.Spalte[e]];
    x[i] = s;
  }
  for (int i = n; i >= 1; --i) {
    const std::size_t a = U.Anfang[i];
    double s = x[i];
    for (std::size_t e = a + 1; e < U.Anfang[i + 1]; ++e) s -= U.Wert[e] * x[U.Spalte[e]];
    x[i] = s / U.Wert[a];
  }
}

// A degree of freedom without mass has no inertia: it stands in equilibrium with the others
// at every step, and so it must at the start. Given start values (zero rotations beside a
// given sway, say) would hold forces out of balance that the first step turns into energy.
// Solves the massless rows of K u = P - C v for their displacements, the others held; a
// massless part that is singular keeps its given values.
void Masselose_ins_Gleichgewicht(const Vollmatrix &K, const Duennmatrix &Ks, const Duennmatrix &Cs,
                                 const std::vector<double> &m, const std::vector<double> &P,
                                 std::vector<double> &u, const std::vector<double> &v) {
  const int n = K.n();
  std::vector<int> z;
  for (int i = 1; i <= n; ++i)
    if (m[i] == 0) z.push_back(i);
  if (z.empty()) return;
  const int n0 = static_cast<int>(z.size());
  std::vector<double> w(u), Ku(u.size(), 0.0), Cv(u.size(), 0.0);
  for (int i : z) w[i] = 0;
  Ks.mal(w, Ku);
  Cs.mal(v, Cv);
  Vollmatrix K00(n0);
  std::vector<double> r(static_cast<std::size_t>(n0) + 1, 0.0);
  for (int j = 1; j <= n0; ++j) {
    r[j] = P[z[j - 1]] - Ku[z[j - 1]] - Cv[z[j - 1]];
    for (int k = 1; k <= n0; ++k) K00(j, k) = K(z[j - 1], z[k - 1]);
  }
  LU_Faktoren F;
  if (!LU_bilden(K00, F)) return;
  LU_loesen(F, r);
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
  const Vollmatrix &K = *N.K, &C = *N.C;
  const int n = K.n();
  const double h = N.h, g = N.gamma, b = N.beta;
  const int s = Schrittzahl(N), q = Ausduennung(N), r = s / q + 1;
  const std::size_t n1 = static_cast<std::size_t>(n) + 1;
  std::vector<double> minv(n1, 0.0), x(n1, 0.0), y(n1, 0.0), P(n1, 0.0), un(n1, 0.0), vn(n1, 0.0), o(n1, 0.0),
      Kiota(n1, 0.0);
  for (int i = 1; i <= n; ++i) minv[i] = N.m[i] != 0 ? 1 / N.m[i] : 0.0;
  const double c1 = 1 / b, c2 = g / b, c3 = g / b - 1, c4 = 1 / (2 * b) - 1, c5 = g / (2 * b) - 1;
  // K^ = h² K + c1 M + c2 h C: the Newmark displacement equation times h².
  Vollmatrix Kd(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) Kd(i, j) = h * h * K(i, j) + c2 * h * C(i, j) + (i == j ? c1 * N.m[i] : 0.0);
  LU_Faktoren LU;
  if (!LU_bilden(Kd, LU)) {
    ListeMeldung.push_back(
        "Zeitschrittverfahren: die Schrittmatrix ist singulär, der Lastfall wird nicht gerechnet");
    return 0;
  }
  Kd = Vollmatrix();
  const Duennmatrix Ks(K), Cs(C);
  if (N.Art == 8) Ks.mal(N.iota, Kiota);
  const bool Boden = N.Art == 5 || N.Art == 8;
  auto iota = [&](int i) { return Boden && !N.iota.empty() ? N.iota[i] : 0.0; };

  // Load and load value at t; ug the ground value (kinds 5 and 8).
  auto Last = [&](double t, double &ug, bool &innen) {
    ug = 0;
    innen = false;
    switch (N.Art) {
      case 5:
        ug = Verlauf_interpolieren(N.T, N.A, t, &innen);
        for (int i = 1; i <= n; ++i) P[i] = -N.m[i] * iota(i) * ug;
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
        for (int i = 1; i <= n; ++i) P[i] = Kiota[i] * ug;
        return ug;
      default:
        for (int i = 1; i <= n; ++i) P[i] = 0;
        return 0.0;
    }
  };
  auto Speichern = [&](int Nr, double t, double f, double ug, bool innen) {
    o[0] = 0;
    for (int i = 1; i <= n; ++i)
      o[i] = u[i] - (N.Art == 8 && innen ? iota(i) * ug : 0.0) + (N.u0.empty() ? 0.0 : N.u0[i]);
    if (Satz) Satz(Nr, r, t, f, o);
  };

  if (Max) {
    Max->Su.assign(n1, 0.0);
    Max->Sv = Max->Sa = Max->Sy = Max->Su;
  }
  // Start: equilibrium with the load at t = 0, the massless degrees of freedom included.
  double ug = 0;
  bool innen = false;
  double f = Last(0, ug, innen);
  Masselose_ins_Gleichgewicht(K, Ks, Cs, N.m, P, u, v);
  Cs.mal(v, x);
  Ks.mal(u, y);
  for (int i = 1; i <= n; ++i) a[i] = minv[i] * (P[i] - x[i] - y[i]);
  Speichern(1, 0.0, f, ug, innen);
  int Nr = 1;
  for (int k = 1; k <= s; ++k) {
    const double t = k * h;
    // b = A1 u + A2 v + A3 a, with the mass part on the diagonal and one C product.
    for (int i = 1; i <= n; ++i) x[i] = c2 * h * u[i] + c3 * h * h * v[i] + c5 * h * h * h * a[i];
    Cs.mal(x, y);
    f = Last(t, ug, innen);
    for (int i = 1; i <= n; ++i)
      un[i] = N.m[i] * (c1 * u[i] + c1 * h * v[i] + c4 * h * h * a[i]) + y[i] + h * h * P[i];
    LU_loesen(LU, un);
    for (int i = 1; i <= n; ++i) vn[i] = (un[i] - u[i]) * c2 / h - c3 * v[i] - c5 * h * a[i];
    Cs.mal(vn, x);
    Ks.mal(un, y);
    for (int i = 1; i <= n; ++i) {
      u[i] = un[i];
      v[i] = vn[i];
      a[i] = minv[i] * (P[i] - x[i] - y[i]);
    }
    if (Max)
      for (int i = 1; i <= n; ++i) {
        Max->Su[i] = std::max(Max->Su[i], std::fabs(u[i]));
        Max->Sv[i] = std::max(Max->Sv[i], std::fabs(v[i]));
        Max->Sa[i] = std::max(Max->Sa[i], std::fabs(a[i]));
        Max->Sy[i] = std::max(Max->Sy[i], std::fabs(a[i] + (N.Art == 5 ? iota(i) * ug : 0.0)));
      }
    if (k % q == 0 && Nr < r) Speichern(++Nr, t, f, ug, innen);
  }
  return 1;
}
