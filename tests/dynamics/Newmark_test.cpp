// Newmark time stepping against Chopra's worked example and closed-form responses of a
// single mass, and ground motion on a two-storey shear frame.
#include "dynamics/Newmark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Scheitel.h"

namespace {

// The diagonal mass matrix of the masses m[1..n].
Duennmatrix Diagonale(const std::vector<double> &m) {
  Duennmatrix M;
  const int n = static_cast<int>(m.size()) - 1;
  M.leeren(n);
  for (int i = 1; i <= n; ++i) M.Eintrag(i, i, m[i]);
  M.abschliessen();
  return M;
}

struct Verlauf {
  std::vector<double> t, u;  // stored displacement of DOF 1
};

// One mass m on a spring k with damping c; kind and load set by the caller.
struct Einmasse {
  Vollmatrix K{1}, C{1};
  Duennmatrix Ks, Cs, Ms;
  Newmark_Aufgabe N;
  std::vector<double> u{0, 0}, v{0, 0}, a{0, 0};
  Einmasse(double m, double k, double c, double h, double Ende) {
    K(1, 1) = k;
    C(1, 1) = c;
    N.K = &Ks;
    N.C = &Cs;
    N.M = &Ms;
    Ms = Diagonale({0, m});
    N.F = {0, 1};
    N.iota = {0, 1};
    N.h = N.Ausgabe = h;
    N.Ende = Ende;
  }
  Verlauf Rechnen() {
    Ks.setzen(K);
    Cs.setzen(C);
    Verlauf V;
    const int ok = Zeitschritte_Newmark(
        N, u, v, a,
        [&](int, int, double t, double, const std::vector<double> &o) {
          V.t.push_back(t);
          V.u.push_back(o[1]);
        },
        nullptr);
    EXPECT_EQ(ok, 1);
    return V;
  }
};

TEST(Newmark, ChopraHalbsinusImpuls) {
  // Chopra, Dynamics of Structures, ex. 5.3/5.4: average acceleration, h = 0.1 s.
  const double m = 0.2533, k = 10, zeta = 0.05;
  Einmasse E(m, k, 2 * zeta * std::sqrt(k * m), 0.1, 1.0);
  E.N.Art = 7;
  E.N.F = {0, 10};
  E.N.T = {0};
  E.N.A = {0};
  for (int i = 0; i <= 10; ++i) {
    E.N.T.push_back(0.1 * i);
    E.N.A.push_back(i <= 6 ? std::sin(M_PI * 0.1 * i / 0.6) : 0.0);
  }
  const Verlauf V = E.Rechnen();
  const double Soll[] = {0.0437, 0.2326, 0.6121, 1.0825, 1.4309, 1.4231, 0.9622, 0.1908, -0.6044, -1.1442};
  ASSERT_EQ(V.u.size(), 11u);
  EXPECT_EQ(V.t[0], 0.0);
  EXPECT_EQ(V.u[0], 0.0);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_NEAR(V.t[i], 0.1 * i, 1e-12);
    EXPECT_NEAR(V.u[i], Soll[i - 1], 2e-4) << "t = " << V.t[i];
  }
}

// Times of the downward zero crossings, linearly interpolated.
std::vector<double> Nulldurchgaenge(const Verlauf &V) {
  std::vector<double> z;
  for (std::size_t i = 1; i < V.u.size(); ++i)
    if (V.u[i - 1] > 0 && V.u[i] <= 0)
      z.push_back(V.t[i - 1] + (V.t[i] - V.t[i - 1]) * V.u[i - 1] / (V.u[i - 1] - V.u[i]));
  return z;
}

TEST(Newmark, FreieSchwingungUngedaempft) {
  const double m = 1, k = 100, w = 10, T = 2 * M_PI / w, h = T / 128;
  Einmasse E(m, k, 0, h, 10 * T);
  E.u[1] = 0.01;
  const Verlauf V = E.Rechnen();
  double groesst = 0;
  for (double x : V.u) groesst = std::max(groesst, std::fabs(x));
  EXPECT_NEAR(groesst, 0.01, 1e-12);  // no decay, no growth
  const auto z = Nulldurchgaenge(V);
  ASSERT_GE(z.size(), 9u);
  const double Periode = (z.back() - z.front()) / (z.size() - 1);
  // The trapezoidal rule turns by 2 atan(w h / 2) per step; elongation about (w h)²/12.
  const double Soll = 2 * M_PI * h / (2 * std::atan(w * h / 2));
  EXPECT_NEAR(Periode, Soll, 1e-5 * T);
  EXPECT_NEAR(Periode / T - 1, (w * h) * (w * h) / 12, 1e-5);
}

TEST(Newmark, FreieSchwingungGedaempftAbklingen) {
  const double m = 1, k = 100, zeta = 0.05, w = 10, T = 2 * M_PI / w;
  Einmasse E(m, k, 2 * zeta * w * m, T / 128, 4 * T);
  E.u[1] = 0.01;
  const Verlauf V = E.Rechnen();
  std::vector<double> Spitzen;
  for (std::size_t i = 1; i + 1 < V.u.size(); ++i)
    if (V.u[i] > V.u[i - 1] && V.u[i] >= V.u[i + 1]) Spitzen.push_back(V.u[i]);
  ASSERT_GE(Spitzen.size(), 3u);
  const double Soll = std::exp(-2 * M_PI * zeta / std::sqrt(1 - zeta * zeta));  // 0.730
  for (std::size_t i = 1; i < Spitzen.size(); ++i) EXPECT_NEAR(Spitzen[i] / Spitzen[i - 1], Soll, 3e-3);
}

struct Spitzenfall {
  int Art;
  double Soll_Faktor;  // peak / static value
};

TEST(Newmark, SprunglastUndKonstanteBodenbeschleunigung) {
  // A load held from t = 0 reaches twice its static displacement (undamped); so does the
  // motion relative to the ground under a ground acceleration held from t = 0, given as
  // accelerations (kind 5) or as the displacements a t²/2 of the ground (kind 8).
  const double m = 2, k = 50, P = 3, T = 2 * M_PI * std::sqrt(m / k);
  for (const Spitzenfall f : {Spitzenfall{7, 2.0}, Spitzenfall{5, -2.0}, Spitzenfall{8, -2.0}}) {
    Einmasse E(m, k, 0, T / 256, 1.5 * T);
    E.N.Art = f.Art;
    E.N.F = {0, P};
    E.N.T = {0, 0, 10};
    E.N.A = {0, 1, 1};
    double statisch = P / k;
    if (f.Art == 5) {
      E.N.A = {0, P / m, P / m};  // a_g: the inertia load -m a_g
      statisch = m * (P / m) / k;
    }
    if (f.Art == 8) {
      E.N.T = {0};
      E.N.A = {0};
      for (int i = 0; i <= 400; ++i) {
        const double t = i * T / 256;
        E.N.T.push_back(t);
        E.N.A.push_back(P / m * t * t / 2);
      }
      statisch = m * (P / m) / k;
    }
    const Verlauf V = E.Rechnen();
    double Spitze = 0;
    for (double x : V.u)
      if (std::fabs(x) > std::fabs(Spitze)) Spitze = x;
    EXPECT_NEAR(Spitze, f.Soll_Faktor * statisch, 1e-3 * statisch) << "Art " << f.Art;
  }
}

TEST(Newmark, HarmonischeLastStationaereAmplitude) {
  const double m = 1, k = 100, w = 10, zeta = 0.05, F = 2;
  for (const double r : {0.5, 1.0, 2.0}) {
    const double T = 2 * M_PI / w;
    Einmasse E(m, k, 2 * zeta * w * m, T / 200, 80 * T);  // e^(-zeta w t) = e^(-25)
    E.N.Art = 6;
    E.N.F = {0, F};
    E.N.Omega = r * w;
    const Verlauf V = E.Rechnen();
    double Spitze = 0;
    for (std::size_t i = V.u.size() * 3 / 4; i < V.u.size(); ++i)
      Spitze = std::max(Spitze, std::fabs(V.u[i]));
    const double D = 1 / std::sqrt((1 - r * r) * (1 - r * r) + (2 * zeta * r) * (2 * zeta * r));
    EXPECT_NEAR(Spitze, F / k * D, 0.01 * F / k * D) << "r = " << r;
  }
}

TEST(Newmark, AusgabeschrittDuenntAus) {
  // h 0.01, output 0.05, end 1: the start state and every fifth step.
  Einmasse E(1, 100, 0, 0.01, 1.0);
  E.N.Ausgabe = 0.05;
  EXPECT_EQ(Newmark_Satzanzahl(E.N), 21);
  const Verlauf V = E.Rechnen();
  ASSERT_EQ(V.t.size(), 21u);
  for (std::size_t i = 0; i < V.t.size(); ++i) EXPECT_NEAR(V.t[i], 0.05 * i, 1e-12);
}

TEST(Newmark, MasseloserFreiheitsgradUndSingulaereMatrix) {
  Einmasse E(0, 0, 0, 0.01, 0.1);
  E.Ks.setzen(E.K);
  E.Cs.setzen(E.C);
  EXPECT_EQ(Zeitschritte_Newmark(E.N, E.u, E.v, E.a, nullptr, nullptr), 0);
}

// Portal frame, columns and beam of length H, fixed at the feet: stiffness over the free
// degrees of freedom of the heads (x, y, rotation of node 2, then of node 3), assembled
// from the slender-beam element.
Vollmatrix Rahmensteifigkeit(double H, double EA, double EI) {
  const double X[4] = {0, 0, H, H}, Y[4] = {0, H, H, 0};
  const int Staebe[3][2] = {{0, 1}, {1, 2}, {2, 3}};
  Vollmatrix K(6);
  for (const auto &S : Staebe) {
    const double c = (X[S[1]] - X[S[0]]) / H, s = (Y[S[1]] - Y[S[0]]) / H;
    const double a = EA / H, b = 12 * EI / (H * H * H), d = 6 * EI / (H * H), e = 4 * EI / H, f = 2 * EI / H;
    const double k[6][6] = {{a, 0, 0, -a, 0, 0}, {0, b, d, 0, -b, d},   {0, d, e, 0, -d, f},
                            {-a, 0, 0, a, 0, 0}, {0, -b, -d, 0, b, -d}, {0, d, f, 0, -d, e}};
    // Local (along, across, rotation) from global (x, y, rotation) at each end.
    double T[6][6] = {};
    for (int j = 0; j < 2; ++j) {
      T[3 * j][3 * j] = c, T[3 * j][3 * j + 1] = s;
      T[3 * j + 1][3 * j] = -s, T[3 * j + 1][3 * j + 1] = c;
      T[3 * j + 2][3 * j + 2] = 1;
    }
    for (int p = 0; p < 6; ++p)
      for (int q = 0; q < 6; ++q) {
        double w = 0;
        for (int r = 0; r < 6; ++r)
          for (int t = 0; t < 6; ++t) w += T[r][p] * k[r][t] * T[t][q];
        const int gp = S[p / 3] * 3 + p % 3 - 2, gq = S[q / 3] * 3 + q % 3 - 2;  // nodes 1, 2 free
        if (S[p / 3] >= 1 && S[p / 3] <= 2 && S[q / 3] >= 1 && S[q / 3] <= 2) K(gp, gq) += w;
      }
  }
  return K;
}

TEST(Newmark, RahmenMitMasselosenDrehungenBehaeltSeineEnergie) {
  // Masses on the sways of the heads only; the given start holds the heads 10 mm aside and
  // leaves the rotations and the vertical displacements at 0. The heads sway in their
  // symmetric mode; the trapezoidal rule keeps 1/2 v'Mv + 1/2 u'Ku over the whole run.
  const double H = 4, EA = 2.1e9, EI = 2.1e4, m = 10, u0 = 0.01;
  const Vollmatrix K = Rahmensteifigkeit(H, EA, EI);
  Vollmatrix C(6);
  // Sway stiffness of the frame without axial strain: 24 EI/H³ (24 rho + 1)/(24 rho + 4),
  // rho = 1/4 for equal members, 16.8 EI/H³.
  const double T = 2 * M_PI * std::sqrt(2 * m / (16.8 * EI / (H * H * H)));
  Newmark_Aufgabe N;
  const std::vector<double> mi{0, m, 0, 0, m, 0, 0};
  const Duennmatrix Ks(K), Cs(C), Ms = Diagonale(mi);
  N.K = &Ks;
  N.C = &Cs;
  N.M = &Ms;
  N.h = N.Ausgabe = T / 128;
  N.Ende = 10 * T;
  std::vector<double> u{0, u0, 0, 0, u0, 0, 0}, v(7, 0.0), a(7, 0.0);
  std::vector<std::vector<double>> Zustaende;
  ASSERT_EQ(
      Zeitschritte_Newmark(
          N, u, v, a, [&](int, int, double, double, const std::vector<double> &o) { Zustaende.push_back(o); },
          nullptr),
      1);
  ASSERT_GT(Zustaende.size(), 1200u);
  // Velocities of the masses by the trapezoidal rule from rest: v' = 2 (u' - u)/h - v.
  std::vector<double> vm(7, 0.0);
  auto Energie = [&](const std::vector<double> &o) {
    double E = 0;
    for (int i = 1; i <= 6; ++i) {
      E += 0.5 * mi[i] * vm[i] * vm[i];
      for (int j = 1; j <= 6; ++j) E += 0.5 * o[i] * K(i, j) * o[j];
    }
    return E;
  };
  const double E0 = Energie(Zustaende[0]);
  // Statics of the start: the sway stiffness times the sway squared, halved (the members
  // hardly stretch).
  EXPECT_NEAR(E0, 0.5 * 16.8 * EI / (H * H * H) * u0 * u0, 1e-4 * E0);
  double Abweichung = 0;
  for (std::size_t k = 1; k < Zustaende.size(); ++k) {
    for (int i : {1, 4}) vm[i] = 2 * (Zustaende[k][i] - Zustaende[k - 1][i]) / N.h - vm[i];
    Abweichung = std::max(Abweichung, std::fabs(Energie(Zustaende[k]) / E0 - 1));
  }
  EXPECT_LT(Abweichung, 1e-6);
  // The last crest is the start amplitude.
  std::vector<double> x;
  for (std::size_t k = Zustaende.size() - 130; k < Zustaende.size(); ++k) x.push_back(Zustaende[k][1]);
  EXPECT_NEAR(Letzter_Scheitel(x), u0, 1e-4 * u0);
  for (const auto &o : Zustaende) EXPECT_NEAR(o[1], o[4], 1e-9 * u0);  // the symmetric mode alone
}

TEST(Newmark, ZweigeschossigerRahmenKonstanteBodenbeschleunigung) {
  // Shear frame: DOF 1, 2 storey drifts (x), DOF 3 a rotation that the ground does not move.
  const double m1 = 2, m2 = 1, k1 = 600, k2 = 400, ag = 3;
  Vollmatrix K(3), C(3);
  K(1, 1) = k1 + k2, K(1, 2) = K(2, 1) = -k2, K(2, 2) = k2, K(3, 3) = 50;
  Newmark_Aufgabe N;
  N.Art = 5;
  const Duennmatrix Ks(K), Cs(C), Ms = Diagonale({0, m1, m2, 0.5});
  N.K = &Ks;
  N.C = &Cs;
  N.M = &Ms;
  N.iota = {0, 1, 1, 0};
  N.T = {0, 0, 100};
  N.A = {0, ag, ag};
  N.h = N.Ausgabe = 0.0005;
  N.Ende = 3;
  std::vector<double> u(4, 0.0), v(u), a(u);
  // Closed form: each mode of the 2 x 2 shear frame answers -m ag held from rest with
  // q_static (1 - cos w t), twice its static share at its peak.
  const double F[3] = {0, -m1 * ag, -m2 * ag};
  const double p = (k1 + k2) / m1 + k2 / m2, det = (k1 * k2) / (m1 * m2);
  double Fehler = 0, Groesst = 0;
  Newmark_Maxima Max;
  ASSERT_EQ(Zeitschritte_Newmark(
                N, u, v, a,
                [&](int, int, double t, double, const std::vector<double> &o) {
                  double ue[3] = {0, 0, 0};
                  for (const double sgn : {-1.0, 1.0}) {
                    const double w2 = p / 2 + sgn * std::sqrt(p * p / 4 - det);
                    const double phi[3] = {0, 1, ((k1 + k2) - w2 * m1) / k2};
                    const double L = phi[1] * F[1] + phi[2] * F[2];
                    const double mstern = m1 * phi[1] * phi[1] + m2 * phi[2] * phi[2];
                    const double q = L / (mstern * w2) * (1 - std::cos(std::sqrt(w2) * t));
                    ue[1] += phi[1] * q;
                    ue[2] += phi[2] * q;
                  }
                  for (int i = 1; i <= 2; ++i) {
                    Fehler = std::max(Fehler, std::fabs(o[i] - ue[i]));
                    Groesst = std::max(Groesst, std::fabs(ue[i]));
                  }
                  EXPECT_EQ(o[3], 0.0);  // the rotation has no excitation of its own
                },
                &Max),
            1);
  EXPECT_LT(Fehler, 0.005 * Groesst);
  // Lower storey: drift from both masses, peaking near twice its static value.
  const double u1 = (m1 + m2) * ag / k1;
  EXPECT_NEAR(Max.Su[1], 2 * u1, 0.15 * u1);
  EXPECT_EQ(Max.Su[3], 0.0);
}

TEST(Newmark, LangeKetteSchwingtInIhrerEigenform) {
  // A chain of 59 999 masses m between springs k, fixed at both ends: full matrices of it
  // would take 6 x 29 GB, its band three values a row. Mode j = (n + 1)/3 has the shape
  // sin(i pi/3) and omega² = 4 k/m sin²(pi/6) = k/m. Started in that shape from rest it
  // stays there; the trapezoidal rule turns omega into Omega with tan(Omega h/2) = omega h/2
  // and keeps the amplitude, so every stored state is A sin(i pi/3) cos(Omega t).
  const int n = 3 * 20000 - 1;
  const double k = 1000, m = 10, A = 0.01, h = 0.01;
  Duennmatrix K, C;
  K.leeren(n);
  for (int i = 1; i <= n; ++i) {
    if (i > 1) K.Eintrag(i, i - 1, -k);
    K.Eintrag(i, i, 2 * k);
    if (i < n) K.Eintrag(i, i + 1, -k);
  }
  K.abschliessen();
  C.leeren(n);
  C.abschliessen();
  Newmark_Aufgabe N;
  const Duennmatrix M = Diagonale(std::vector<double>(n + 1, m));
  N.K = &K;
  N.C = &C;
  N.M = &M;
  N.h = N.Ausgabe = h;
  N.Ende = 2;
  std::vector<double> u(n + 1, 0.0), v(u), a(u), phi(u);
  for (int i = 1; i <= n; ++i) u[i] = A * (phi[i] = std::sin(i * M_PI / 3));
  const double Omega = 2 * std::atan(std::sqrt(k / m) * h / 2) / h;
  double Fehler = 0;
  int Saetze = 0;
  ASSERT_EQ(Zeitschritte_Newmark(
                N, u, v, a,
                [&](int, int, double t, double, const std::vector<double> &o) {
                  ++Saetze;
                  const double c = A * std::cos(Omega * t);
                  for (int i = 1; i <= n; ++i) Fehler = std::max(Fehler, std::fabs(o[i] - c * phi[i]));
                },
                nullptr),
            1);
  EXPECT_EQ(Saetze, 201);
  EXPECT_LT(Fehler, 1e-10 * A);
}

}  // namespace
