// Buckling methods of job 4 and the full matrices over the free degrees of freedom.
#include "analysis/Verzweigungslast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "analysis/Analyseeinstellungen.h"
#include "analysis/Auswertestand.h"
#include "analysis/Bandloeser.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Eigenloeser.h"
#include "analysis/Eigenpaare.h"
#include "analysis/Potenzreihenstab.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabendkraefte.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

double *Laststufen = nullptr, *LaststufenWerte = nullptr;
int Laststufen_angelegt = 0, LaststufenWerte_angelegt = 0;

namespace {

// The load-step vectors of the diagram with room for n steps and the two points behind.
void Laststufen_neu(const std::vector<double> &F, const std::vector<double> &W) {
  Vektor_freigeben(Laststufen);
  Vektor_freigeben(LaststufenWerte);
  const int n = static_cast<int>(std::max(F.size(), W.size())) + 2;
  Laststufen = Vektor_anlegen(n);
  LaststufenWerte = Vektor_anlegen(n);
  Laststufen_angelegt = LaststufenWerte_angelegt = n;
  for (std::size_t i = 0; i < F.size(); ++i) Laststufen[i] = F[i];
  for (std::size_t i = 0; i < W.size(); ++i) LaststufenWerte[i] = W[i];
}

double Normalkraft_Mitte(int m) { return (StabEndN[m][1] + StabEndN[m][2]) / 2; }

// The result column whose fixed-end forces the right-hand sides of case 1 stored.
int Lastspalte() { return Knick_Verfahren == 3 ? SpaltenIndex[0] : SpaltenIndex[1]; }

// First-order solution of the collective: the mean normal force of every member into N0.
bool Erste_Ordnung(std::vector<double> &N0, bool Spalte_speichern) {
  for (int m = 1; m <= nStab; ++m) StabNII[m] = 0;
  Steifigkeitsmatrix_aufstellen();
  if (Gleichungssystem_loesen() != 0) return false;
  if (Spalte_speichern)
    for (int k = 1; k <= nFrGr; ++k) Verschiebungen[1][k] = LastVektoren[1][k];
  Stabendkraefte_berechnen(1, Lastspalte());
  N0.assign(static_cast<std::size_t>(nStab) + 1, 0.0);
  for (int m = 1; m <= nStab; ++m) N0[m] = StabAusgefallen[m] ? 0 : Normalkraft_Mitte(m);
  return true;
}

// Mode c from the vector v over FrGrListe[1..n] into the result columns.
void Eigenform_speichern(int c, int n, const double *v) {
  if (c < 1 || c > nSpalten) return;
  std::fill(LastVektoren[c], LastVektoren[c] + nZeilenBand + 1, 0.0);
  std::fill(Verschiebungen[c], Verschiebungen[c] + nZeilenBand + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    const int d = FrGrListe[i];
    LastVektoren[c][d] = Verschiebungen[c][d] = v[i];
    maxWLi = std::max(maxWLi, std::fabs(v[i]));
  }
}

bool Druck_vorhanden(const std::vector<double> &N0) {
  for (int m = 1; m <= nStab; ++m)
    if (N0[m] < -1e-9) return true;
  ListeMeldung.push_back("Keine Druckkräfte im System: es gibt keine Verzweigungslast");
  return false;
}

void Protokoll(const std::string &Text) {
  if (fileProt) std::fputs(Text.c_str(), fileProt);
}

int Determinante_frei(const std::vector<char> &frei, double *LogBetrag, int *Negativ);

struct Reihen_still {
  explicit Reihen_still(bool an) : alt(Reihenbereich_still) {
    if (an) Reihenbereich_still = 1;
  }
  ~Reihen_still() { Reihenbereich_still = alt; }
  Reihen_still(const Reihen_still &) = delete;
  Reihen_still &operator=(const Reihen_still &) = delete;
  int alt;
};

// k-th root (k >= 1) of tan x = x / (1 + c x²) in (k pi, k pi + pi / 2), by bisection on
// sin x (1 + c x²) - x cos x, which changes sign there.
double Wurzel_tan(int k, double c) {
  double a = k * M_PI, b = a + M_PI / 2;
  auto f = [c](double x) { return std::sin(x) * (1 + c * x * x) - x * std::cos(x); };
  const double fa = f(a);
  for (int i = 0; i < 60; ++i) {
    const double x = (a + b) / 2;
    ((f(x) > 0) == (fa > 0) ? a : b) = x;
  }
  return (a + b) / 2;
}

// Own buckling values a = L sqrt(|N| / (EI (1 - |N| / GA))) of a bending member whose ends
// are held at the nodes' degrees of freedom, below a_max, ascending: both ends clamped
// (symmetric 2 pi k, antisymmetric 2 y with tan y = y / (1 + 4 phi y²)), one end hinged
// (tan x = x / (1 + phi x²)) or both (k pi). phi = EI / (L² GA), 0 when rigid in shear.
void Eigene_Werte(int Gelenke, double phi, double a_max, std::vector<double> &a) {
  a.clear();
  for (int k = 1; k * M_PI < a_max; ++k) {
    if (Gelenke == 2) {
      a.push_back(k * M_PI);
    } else if (Gelenke == 1) {
      const double x = Wurzel_tan(k, phi);
      if (x < a_max) a.push_back(x);
    } else {
      if (k % 2 == 0) a.push_back(k * M_PI);
      if (k % 2 == 1) {
        const double y = 2 * Wurzel_tan((k + 1) / 2, 4 * phi);
        if (y < a_max) a.push_back(y);
      }
    }
  }
  std::sort(a.begin(), a.end());
}

// Compression at which the 3D frame member's torsional stiffness GIt - |N| (Iy + Iz) / A
// vanishes: there every twist of the member is a buckling mode, its ends held or not.
// Infinite for other members.
double Torsionslast(int m) {
  if (!isRAHM || StabArt[m] == 1 || StabArt[m] == 3 || !(StabEA[m] > 0) || !(StabEIy[m] + StabEIz[m] > 0))
    return HUGE_VAL;
  return StabGIt[m] * StabEA[m] / (StabEIy[m] + StabEIz[m]);
}

// Count of the own buckling values of member m below the normal force N, both planes; the
// levels' values of a into Werte when given. -1 where they cannot be counted: a bedded
// member or one with a transverse release beyond its first own value, the shear-flexible
// one beyond N = GA (where they gather without end), the 3D frame's torsion beyond its load.
int Stabwurzeln_unter(int m, double N, std::vector<double> *Werte) {
  if (!(N < 0) || (StabArt[m] >= 1 && StabArt[m] <= 3)) return 0;
  int J = 0;
  const double EI[2] = {StabEIy[m], isRAHM ? StabEIz[m] : 0.0};
  const double GA[2] = {StabGAy[m], isRAHM ? StabGAz[m] : GA_ohne_Schub};
  const int Code[2] = {GelenkLi ? GelenkLi[m] : 0, isRAHM && GelenkRe ? GelenkRe[m] : 0};
  const bool gebettet = (BettungQ && BettungQ[m]) || (BettungYY && BettungYY[m]) ||
                        (BettungY && BettungY[m]) || (BettungZ && BettungZ[m]);
  const double L = StabLaenge[m];
  std::vector<double> a;
  for (int e = 0; e < (isRAHM ? 2 : 1); ++e) {
    if (!(EI[e] > 0) || !(L > 0)) continue;
    const double eps = L * L * -N / EI[e];
    const double phi = GA[e] != GA_ohne_Schub && GA[e] > 0 ? EI[e] / (L * L * GA[e]) : 0;
    const double lambda = 1 - eps * phi;
    if (!(lambda > 0)) return -1;
    const double a_max = std::sqrt(eps / lambda);
    if (gebettet || (Code[e] & 18)) {
      if (a_max >= 1.5) return -1;
      continue;
    }
    Eigene_Werte(((Code[e] & 8) ? 1 : 0) + ((Code[e] & 1) ? 1 : 0), phi, a_max, a);
    J += static_cast<int>(a.size());
    if (Werte)
      for (const double x : a) Werte->push_back(x * x / (1 + x * x * phi) * EI[e] / (L * L));
  }
  // Beyond its torsional load every twist of the member lowers the energy: no count.
  if (-N >= Torsionslast(m)) return -1;
  return J;
}

// Newton's iteration on det K(eta) = 0 for each buckling factor, with the exact member
// functions at the factor's own level: at the level s the tangent pencil K(s) x = mu D x,
// D = -dK/deta, puts the nearest root at s + mu, and inverse iteration with the factors of
// K(s) (pivots of either sign, in the assembled band) finds that mu from the mode in hand.
// The error after a step falls with the square of the step, so a step small enough ends
// the iteration without a further factorisation.
class Faktoren_verfeinern {
 public:
  Faktoren_verfeinern(int n, const std::vector<double> &N0) : n_(n), N0_(N0) {
    frei_.assign(static_cast<std::size_t>(nFrGr) + 1, 0);
    for (int i = 1; i <= n; ++i) frei_[FrGrListe[i]] = 1;
    const std::size_t g = static_cast<std::size_t>(n) + 1;
    x_.resize(g), y_.resize(g), q_.resize(g), r_.resize(static_cast<std::size_t>(nZeilenBand) + 1);
  }

  // eta and phi[1..n] in: the estimate of the linearised problem; out: the root and its
  // null vector. Gleiche: modes of equal factors refined before, kept apart from phi.
  // false when the iteration did not settle (the last estimate is left).
  bool verfeinern(double &eta, std::vector<double> &phi,
                  const std::vector<const std::vector<double> *> &Gleiche) {
    double s = eta;
    Schritt = 0;
    x_ = phi;
    Normieren2(x_);
    bool aufgestellt = false;  // the band holds K(s) already
    for (int Schritt = 1; Schritt <= 12; ++Schritt) {
      // The tangent of the first step serves the later ones: it only steers the step, the
      // root itself is where K(s) is singular.
      if (Schritt == 1) {
        // D = (K(s) - K(s (1 + h))) / (s h) on the entries of K(s (1 + h)), read from the
        // band as it stands: both levels share the members' pattern.
        const double h = 1e-6;
        Aufstellen(s * (1 + h));
        Freiband_aus_Gesamtband(n_, D_);
        Aufstellen(s);
        for (int i = 1; i <= n_; ++i) {
          const int g = FrGrListe[i];
          for (std::size_t k = D_.Zeile[i]; k < D_.Zeile[i + 1]; ++k)
            D_.Wert[k] = (GesStMatrix[g][FrGrListe[D_.Spalte[k]] - g + 1] - D_.Wert[k]) / (s * h);
        }
      } else if (!aufgestellt) {
        Aufstellen(s);
      }
      double Log = 0;
      int Negativ = 0;
      const int Vorzeichen = Determinante_frei(frei_, &Log, &Negativ);
      Probe_merken(s, Negativ);
      if (Vorzeichen == 0) {
        // A pivot of exactly zero: K(s) is singular, s is the root.
        eta = s;
        return true;
      }
      double mu = 0;
      s_ = s;
      if (!Inverse_Iteration(Gleiche, mu)) return false;
      // A step beyond half the level would leave the region the tangent describes.
      mu = std::clamp(mu, -0.5 * s, 0.5 * s);
      const double a = std::fabs(mu) / s;
      Schritt = a;
      if (a_vorher_ > 1e-5 && a_vorher_ < 0.1) kappa_ = std::max(kappa_, a / (a_vorher_ * a_vorher_));
      a_vorher_ = a;
      s += mu;
      phi = x_;
      // The error of s is about kappa a²: below 1e-8 relative the next step would change no
      // printed digit. The first factor takes a second step to learn kappa, unless its step
      // was already at the rounding of the level.
      if (fest_ && (a <= 1e-7 || (kappa_ > 0 && 4 * kappa_ * a * a <= 1e-8))) {
        eta = s;
        a_vorher_ = 0;
        return true;
      }
      // The mode in hand is a null vector of K(s) to the square of the step, so the level
      // where x K(eta) x vanishes for it (a stationary value) is the root to the fourth
      // power of the step: one assembly, no factorisation. Taken where that last correction
      // is far below the printed digits; otherwise the next step factors this band.
      if (fest_) {
        Aufstellen(s);
        aufgestellt = true;
        const double c = Rayleigh_Korrektur();
        if (std::isfinite(c) && std::fabs(c) <= 1e-7 * s) {
          // Below 1e-4 the error left is the tangent's rounding rather than the square of
          // the step.
          if (a > 1e-4 && a < 0.1) kappa_ = std::max(kappa_, std::fabs(c) / s / (a * a));
          eta = s + c;
          a_vorher_ = 0;
          return true;
        }
      }
    }
    eta = s;
    a_vorher_ = 0;
    return false;
  }

  // Relative size of the last Newton step of verfeinern: what a root that did not settle
  // may still be off by.
  double Schritt = 0;

  // The levels below s_max at which a member reaches one of its own buckling values,
  // ascending, without repeats.
  std::vector<double> Polstufen(double s_max) const {
    std::vector<double> P, W;
    for (int m = 1; m <= nStab; ++m) {
      if (!(N0_[m] < 0)) continue;
      W.clear();
      if (Stabwurzeln_unter(m, s_max * N0_[m], &W) < 0) continue;
      for (const double w : W) P.push_back(w / -N0_[m]);
    }
    std::sort(P.begin(), P.end());
    std::vector<double> Q;
    for (const double p : P)
      if (Q.empty() || p > Q.back() * (1 + 1e-9)) Q.push_back(p);
    return Q;
  }

  // The lowest level at which a member reaches its torsional load; infinite without one.
  double Torsionsstufe() const {
    double T = HUGE_VAL;
    for (int m = 1; m <= nStab; ++m)
      if (N0_[m] < 0) T = std::min(T, Torsionslast(m) / -N0_[m]);
    return T;
  }

  // The negative pivots of K(s): the factors below s.
  int Zaehlen(double s) {
    // Where the members' own loads cannot be counted, the factorisation would tell nothing.
    if (Stabpole(s) < 0) {
      Proben.emplace_back(s, -1);
      return -1;
    }
    Aufstellen(s);
    double Log = 0;
    int Negativ = 0;
    Determinante_frei(frei_, &Log, &Negativ);
    return Probe_merken(s, Negativ);
  }

  // Every level factored, with the number of factors below it: the negative pivots of K(s)
  // and the buckling loads of the members clamped at both ends that s passes (Wittrick and
  // Williams); -1 where that count cannot be had (a released, sheared or bedded member
  // beyond its first such load, or a level within 1e-6 of a root, where a pivot near zero
  // makes the signs of the later ones uncertain).
  std::vector<std::pair<double, int>> Proben;

 private:
  int Probe_merken(double s, int Negativ) {
    const int J0 = Stabpole(s);
    const int z = J0 < 0 ? -1 : Negativ + J0;
    Proben.emplace_back(s, z);
    return z;
  }
  // Own buckling values of the members with their ends held at the nodes' degrees of
  // freedom below the level s (Wittrick and Williams); -1 where they cannot be counted.
  int Stabpole(double s) const {
    int J = 0;
    for (int m = 1; m <= nStab; ++m) {
      const int j = Stabwurzeln_unter(m, s * N0_[m], nullptr);
      if (j < 0) return -1;
      J += j;
    }
    return J;
  }

  void Aufstellen(double s) {
    for (int m = 1; m <= nStab; ++m) StabNII[m] = s * N0_[m];
    const Ohne_Bandreste ohne;
    Steifigkeitsmatrix_aufstellen();
  }
  static void Normieren2(std::vector<double> &v) {
    double s = 0;
    for (std::size_t i = 1; i < v.size(); ++i) s += v[i] * v[i];
    s = std::sqrt(s);
    if (s > 0)
      for (std::size_t i = 1; i < v.size(); ++i) v[i] /= s;
  }
  static double Skalar(const std::vector<double> &a, const std::vector<double> &b) {
    double s = 0;
    for (std::size_t i = 1; i < a.size(); ++i) s += a[i] * b[i];
    return s;
  }
  // y = K(s)^-1 D x with the factors in the band, over the free degrees of freedom.
  void Loesen(const std::vector<double> &x, std::vector<double> &y) {
    D_.mal(x.data(), q_.data());
    std::fill(r_.begin(), r_.end(), 0.0);
    for (int i = 1; i <= n_; ++i) r_[FrGrListe[i]] = q_[i];
    double *R[2] = {nullptr, r_.data()};
    Band_vorwaerts_einsetzen(GesStMatrix, nFrGr, nBand, R, 1);
    Band_rueckwaerts(GesStMatrix, nFrGr, nBand, R, 1);
    for (int i = 1; i <= n_; ++i) y[i] = r_[FrGrListe[i]];
  }
  // x K(s) x / x D x for x = x_ with K(s) as assembled in the band (upper half, over the
  // free degrees of freedom): the step from s to the level where x K x vanishes.
  double Rayleigh_Korrektur() {
    std::fill(r_.begin(), r_.end(), 0.0);
    for (int i = 1; i <= n_; ++i) r_[FrGrListe[i]] = x_[i];
    double xKx = 0;
    for (int d = 1; d <= nFrGr; ++d) {
      const double v = r_[d];
      if (v == 0) continue;
      const double *z = GesStMatrix[d];
      const int jmax = std::min(nBand, nFrGr - d + 1);
      double Zeile = 0;
      for (int j = 2; j <= jmax; ++j) Zeile += z[j] * r_[d + j - 1];
      xKx += v * (z[1] * v + 2 * Zeile);
    }
    D_.mal(x_.data(), q_.data());
    const double xDx = Skalar(x_, q_);
    return xKx / xDx;
  }
  // mu of the tangent pencil nearest to 0 by inverse iteration from x_, with the Rayleigh
  // quotient y K y / y D y of each iterate. x_ leaves normalised.
  bool Inverse_Iteration(const std::vector<const std::vector<double> *> &Gleiche, double &mu) {
    double mu_vorher = 0;
    fest_ = true;
    for (int it = 1; it <= 16; ++it) {
      Loesen(x_, y_);
      // Apart from the modes of an equal factor, which would draw the iteration to them.
      for (const std::vector<double> *o : Gleiche) {
        D_.mal(o->data(), q_.data());
        const double oDo = Skalar(*o, q_);
        if (oDo != 0) {
          const double c = Skalar(q_, y_) / oDo;
          for (int i = 1; i <= n_; ++i) y_[i] -= c * (*o)[i];
        }
      }
      // With y = K^-1 D x: y K y = y D x, and mu = y K y / y D y needs no product with K.
      D_.mal(x_.data(), q_.data());
      const double yDx = Skalar(y_, q_);
      D_.mal(y_.data(), q_.data());
      const double yDy = Skalar(y_, q_);
      if (!(yDy != 0) || !std::isfinite(yDx / yDy)) return false;
      mu = yDx / yDy;
      Normieren2(y_);
      x_ = y_;
      // mu settled to well below the printed digits of the level.
      if (it > 1 && std::fabs(mu - mu_vorher) <= 1e-9 * s_) return true;
      mu_vorher = mu;
    }
    fest_ = false;
    return true;
  }

  int n_;
  const std::vector<double> &N0_;
  std::vector<char> frei_;
  std::vector<double> x_, y_, q_, r_;
  Freiband D_;
  double kappa_ = 0, a_vorher_ = 0;
  double s_ = 0;       // the level of the factors in hand
  bool fest_ = false;  // the last inverse iteration settled
};

struct Faktor {
  double eta;
  std::vector<double> phi;
  bool genau;     // settled to a root, or placed there by the count
  double Fehler;  // relative step left where it did not settle
};

// A start vector that favours no mode.
std::vector<double> Zufallsform(int n) {
  std::vector<double> phi(static_cast<std::size_t>(n) + 1, 0.0);
  std::uint32_t z = 12345;
  for (int i = 1; i <= n; ++i)
    phi[i] = static_cast<double>((z = z * 1664525u + 1013904223u) >> 8) - 8388608.0;
  return phi;
}

// Relative rounding error of the member functions at the level eta: the series of a member
// under compression sums terms up to cosh(a) to values of order 1. The member that loses
// most into *Stab.
double Reihenrundung(const std::vector<double> &N0, double eta, int *Stab) {
  double groesste = 0;
  for (int m = 1; m <= nStab; ++m) {
    const double N = eta * N0[m];
    if (!(N < 0) || (StabArt[m] >= 1 && StabArt[m] <= 3)) continue;
    const double EI[2] = {StabEIy[m], isRAHM ? StabEIz[m] : 0.0};
    const double GA[2] = {StabGAy[m], isRAHM ? StabGAz[m] : GA_ohne_Schub};
    for (int e = 0; e < (isRAHM ? 2 : 1); ++e) {
      if (!(EI[e] > 0)) continue;
      const double L = StabLaenge[m], eps = L * L * -N / EI[e];
      const double phi = GA[e] != GA_ohne_Schub && GA[e] > 0 ? EI[e] / (L * L * GA[e]) : 0;
      const double lambda = 1 - eps * phi;
      if (!(lambda > 0)) continue;
      const double r = 2.2e-16 * std::cosh(std::min(std::sqrt(eps / lambda), 700.0));
      if (r > groesste) groesste = r, *Stab = m;
    }
  }
  return groesste;
}

// Completes and checks the refined factors by the count of factors below a level. A
// member's own buckling value is a factor where the count rises at it with no root of the
// determinant there (the nodes at rest). At a level between two neighbouring factors, and
// just above the last, the count equals the number listed below it: a root missed is found
// by bisection on the count, and a listed value that the count denies is no root.
void Faktoren_pruefen(Faktoren_verfeinern &V, int n, std::vector<Faktor> &L, int gewuenscht) {
  auto ordnen = [&L] {
    std::sort(L.begin(), L.end(), [](const Faktor &a, const Faktor &b) { return a.eta < b.eta; });
  };
  ordnen();
  const std::vector<double> Null(static_cast<std::size_t>(n) + 1, 0.0);
  std::vector<double> Pole;
  if (L.empty()) {
    for (double s_max = 1; s_max < 1e30; s_max *= 4) {
      Pole = V.Polstufen(s_max);
      if (static_cast<int>(Pole.size()) >= gewuenscht) break;
    }
    if (static_cast<int>(Pole.size()) > gewuenscht) Pole.resize(static_cast<std::size_t>(gewuenscht));
  } else {
    Pole = V.Polstufen(L.back().eta * (1 + 1e-3));
  }
  for (const double p : Pole) {
    const int unter = V.Zaehlen(p * (1 - 1e-5)), ueber = V.Zaehlen(p * (1 + 1e-5));
    if (unter < 0 || ueber < 0) continue;
    int da = 0;
    for (const Faktor &F : L)
      if (std::fabs(F.eta - p) <= 1e-5 * p) ++da;
    for (int j = da; j < ueber - unter; ++j) L.push_back({p, Null, true, 0});
  }
  ordnen();
  auto unter_x = [&L](double x) {
    int z = 0;
    for (const Faktor &F : L) z += F.eta < x ? 1 : 0;
    return z;
  };
  // 1 where the count at x exceeds the factors listed below x, 0 where it equals, -1 where
  // there is no count.
  auto mehr = [&](double x) {
    const int z = V.Zaehlen(x);
    return z < 0 ? -1 : (z > unter_x(x) ? 1 : 0);
  };
  // The lowest root missing between a (count and list agree) and b (the count is ahead):
  // bisection on the count, then Newton's iteration inside the bracket; where no root of the
  // determinant settles there (a member's own value), the count alone places it.
  auto finden = [&](double a, double b) {
    while (b - a > 1e-3 * b) {
      const double x = (a + b) / 2;
      const int m = mehr(x);
      if (m < 0) return false;
      (m > 0 ? b : a) = x;
    }
    double r = (a + b) / 2;
    std::vector<double> phi = Zufallsform(n);
    std::vector<const std::vector<double> *> Gleiche;
    for (const Faktor &F : L)
      if (std::fabs(F.eta - r) <= 1e-3 * r) Gleiche.push_back(&F.phi);
    const bool ok = V.verfeinern(r, phi, Gleiche);
    if (!ok || r < a * (1 - 1e-7) || r > b * (1 + 1e-7)) {
      while (b - a > 1e-9 * b) {
        const double x = (a + b) / 2;
        const int m = mehr(x);
        if (m < 0) return false;
        (m > 0 ? b : a) = x;
      }
      r = (a + b) / 2;
      phi = Null;
    }
    L.push_back({r, std::move(phi), true, 0});
    ordnen();
    return true;
  };
  for (int Runde = 0; Runde < 4 * gewuenscht + 8; ++Runde) {
    bool stimmt = true, zaehlbar = true;
    double unten = 0;  // a level up to which list and count agree
    for (std::size_t i = 0; i <= L.size() && stimmt && zaehlbar; ++i) {
      if (i > 0 && i < L.size() && L[i].eta <= L[i - 1].eta * (1 + 2e-5)) continue;
      if (i == 0 && L.empty()) break;
      const double lo = i > 0 ? L[i - 1].eta : 0;
      const double hi = i < L.size() ? L[i].eta : lo * (1 + 1e-4);
      // A level counted on the way serves when it lies well inside the gap.
      double g = (lo + hi) / 2;
      int c = -2;
      for (const auto &[sp, nu] : V.Proben)
        if (nu >= 0 && sp > lo * (1 + 1e-5) && sp < hi * (1 - 1e-5)) g = sp, c = nu;
      if (c == -2) c = V.Zaehlen(g);
      if (c < 0) {
        zaehlbar = false;
        break;
      }
      const int e = unter_x(g);
      if (c == e) {
        unten = g;
        continue;
      }
      stimmt = false;
      if (c < e) {
        // The count denies the value listed just below g.
        L.erase(L.begin() + static_cast<std::ptrdiff_t>(i) - 1);
      } else if (!finden(unten, g)) {
        zaehlbar = false;
      }
    }
    if (!zaehlbar) break;
    if (!stimmt) continue;
    if (static_cast<int>(L.size()) >= gewuenscht) break;
    // The list agrees with the count and is short: the next root above it, from a level
    // where the count is ahead.
    // Upwards by doubling; a level beyond what can be counted (where a shear-flexible member's
    // own values gather) halves the step.
    double a = L.empty() ? 0 : unten, b = L.empty() ? 1 : 2 * unten, zu_hoch = HUGE_VAL;
    int m = 0;
    for (int z = 0; z < 200; ++z) {
      m = mehr(b);
      if (m > 0) break;
      if (m == 0) a = b;
      if (m < 0) zu_hoch = b;
      b = std::isfinite(zu_hoch) ? (a + zu_hoch) / 2 : 2 * b;
      if (zu_hoch - a <= 1e-9 * zu_hoch) break;
    }
    if (m <= 0 || !finden(a, b)) break;
  }
  if (static_cast<int>(L.size()) > gewuenscht) L.resize(static_cast<std::size_t>(gewuenscht));
  // The lowest torsional load of a member is a factor of every multiplicity: the list ends
  // there.
  const double T = V.Torsionsstufe();
  if (std::isfinite(T) && (static_cast<int>(L.size()) < gewuenscht || T <= L.back().eta * (1 + 1e-6))) {
    while (!L.empty() && L.back().eta > T * (1 + 1e-6)) L.pop_back();
    if (L.empty() || L.back().eta < T * (1 - 1e-6)) L.push_back({T, Null, true, 0});
  }
}

// Load-level iteration of methods 0 and 1: K0 x = lambda (K0 - K(eta)) x is solved at the
// level eta, and eta moves to eta lambda until lambda is 1, where K(eta) is singular.
int Lastniveau_iterieren(bool Jacobi) {
  const double tol = Fehlerschranke > 0 ? Fehlerschranke * 1000 : 1e-3;
  if (mit_Stabausfall) ZDStaebe_pruefen(1);
  Knick_gefunden[0] = 0;
  nEigen = std::max(1, nEigen);
  const int n = Freiheitsgrade_auflisten();
  if (n < 1) {
    nEigen = 0;
    ListeMeldung.push_back("Das System hat keine freien Freiheitsgrade: es gibt keine Verzweigungslast");
    return 1;
  }
  if (!Jacobi) nEigen = 1;
  if (nEigen > n) nEigen = n;
  const int verlangt = nEigen;
  EigenWerte_neu(Jacobi ? n : 1);
  EigenWerte[1] = 1;
  // K0 without normal forces, the same at every level (factored once); B = K0 - K(eta), the
  // stiffness the level's normal forces take.
  Freiband K0, Kn, B;
  Bandfaktor F0;
  Eigenpaare E;
  // Without snap-through every factor is refined to a root at its own level afterwards: the
  // linearised problem only gives the start values, and a coarse residual serves them.
  const bool verfeinern = !iKnickOption;
  if (verfeinern) {
    E.Restgrenze = 1e-4;
    // A level far from the first factor only shows where the next level lies.
    E.Abbruch_ausser = 2 * tol;
  }

  std::vector<double> N0;
  bKnickJob = 1;
  bIterJob = 1;
  if (!Erste_Ordnung(N0, !Jacobi)) return 0;
  if (!Druck_vorhanden(N0)) {
    nEigen = 0;
    bIterJob = 0;
    return 1;
  }
  const std::size_t Meldungen_vorher = ListeMeldung.size();
  // The series' range at the levels on the way is no finding: the factors state their own.
  const Reihen_still still(verfeinern);
  for (int m = 1; m <= nStab; ++m) StabNII[m] = 0;
  // The bands of the levels are factored or read, never solved against the loads.
  std::optional<Ohne_Bandreste> ohne;
  if (!iKnickOption) ohne.emplace();
  Steifigkeitsmatrix_aufstellen();
  Freiband_aus_Gesamtband(n, K0);
  double eta = 1, f = 1, eta_Loesung = 1;
  for (int s = maxStufen > 0 ? maxStufen : 100; s > 0; --s) {
    if (!iKnickOption) {
      for (int m = 1; m <= nStab; ++m) StabNII[m] = eta * N0[m];
    } else {
      // Snap-through: the normal forces of the level from a second-order solution.
      for (int m = 1; m <= nStab; ++m) StabNII[m] = 0.95 * f * N0[m];
      Steifigkeitsmatrix_aufstellen();
      Lasten_skalieren(eta);
      ListeMeldung.clear();
      if (Gleichungssystem_loesen() != 0) {
        const double r = Jacobi ? 0.95 : 0.9;
        f *= r, eta *= r;
        continue;
      }
      Stabendkraefte_berechnen(1, Lastspalte());
      for (int m = 1; m <= nStab; ++m) N0[m] = StabNII[m] = StabAusgefallen[m] ? 0 : Normalkraft_Mitte(m);
      // N0 now belongs to the level eta: the eigenvalue scales it from there.
      Lasten_skalieren(1);
      eta = 1;
    }
    Steifigkeitsmatrix_aufstellen();
    Freiband_aus_Gesamtband(n, Kn);
    Freiband_Differenz(K0, Kn, B);
    const int r = Eigenpaare_berechnen(K0, B, nEigen, !Jacobi, maxStufen, "Verzweigungslast", E, &F0);
    if (r == Eigenpaare_abgebrochen) {
      Knick_gefunden[0] = 0;
      Lasten_skalieren(1);
      bIterJob = 0;
      return 0;
    }
    Knick_gefunden[0] = r == Eigenpaare_gefunden ? 1 : 0;
    for (int i = 1; i <= EigenWerte_angelegt; ++i)
      EigenWerte[i] = i < static_cast<int>(E.lambda.size()) ? E.lambda[i] : Eigenwert_ungueltig;
    const double lambda = EigenWerte[1];
    if (!Knick_gefunden[0] || !(lambda > 0) || lambda >= Eigenwert_ungueltig) {
      Knick_gefunden[0] = 0;
      eta *= 0.9;
      f = 0.9;
      continue;
    }
    eta_Loesung = eta;
    const double eta_alt = eta;
    f = lambda;
    eta *= lambda;
    if (std::fabs(lambda - 1) <= tol || (Jacobi && std::fabs(eta_alt - eta) <= tol * eta)) break;
    Protokoll(Text_formatiert("Eigenwert %i= %lf  eta=%lf\n", 1, lambda, eta));
    Statustext_setzen(3, Knick_Statustext(Jacobi, Jacobi ? maxStufen - s : s, eta, eta_alt, lambda));
  }
  // A structure that buckles within its members alone, the nodes at rest, gives the
  // linearised problem nothing to find; the count of factors below a level still does.
  const bool geschaetzt = Knick_gefunden[0] != 0;
  if (!geschaetzt && !verfeinern) {
    ListeMeldung.push_back("Eigenwertberechnung endgültig fehlgeschlagen");
    nEigen = 0;
  } else {
    int nGeschaetzt = 0;
    if (geschaetzt) {
      // The eigenvalues belong to the level they were solved at.
      for (int i = 1; i <= EigenWerte_angelegt; ++i)
        if (EigenWerte[i] < Eigenwert_ungueltig) EigenWerte[i] *= eta_Loesung;
      if (Jacobi)
        for (int i = 2; i <= nEigen; ++i)
          if (EigenWerte[i] > 1e6) {
            nEigen = i - 1;
            break;
          }
      nGeschaetzt = nEigen;
    }
    if (verfeinern) {
      // The linearised problem holds at its level only: every factor becomes a root of
      // det K(eta) = 0 at its own level. Its messages concern levels on the way only.
      ListeMeldung.resize(Meldungen_vorher);
      Eigenloesung_konvergiert = 1;
      const int gewuenscht = verlangt;
      F0.neu(0, 0);
      Kn = B = K0 = Freiband{};
      Faktoren_verfeinern V(n, N0);
      std::vector<double> Wert(static_cast<std::size_t>(nGeschaetzt) + 1, 0.0);
      std::vector<double> Fehler(Wert.size(), 0.0);
      std::vector<char> genau(Wert.size(), 1);
      std::vector<std::vector<double>> Form(Wert.size());
      // Roots met above one that was missed: they come back as the next candidates.
      std::vector<std::pair<double, std::vector<double>>> Vorrat;
      double Verhaeltnis = 1;  // root / estimate of the last factor refined from its estimate
      for (int k = 1; k <= nGeschaetzt; ++k) {
        const double unten = k > 1 ? Wert[k - 1] : 0;
        auto Gleiche = [&](double r) {
          std::vector<const std::vector<double> *> G;
          for (int j = 1; j < k; ++j)
            if (std::fabs(Wert[j] - r) <= 1e-3 * r) G.push_back(&Form[j]);
          return G;
        };
        double r = std::max(EigenWerte[k], unten);
        std::vector<double> phi;
        auto naechster = std::min_element(Vorrat.begin(), Vorrat.end());
        if (naechster != Vorrat.end() && naechster->first <= r) {
          r = naechster->first;
          phi = std::move(naechster->second);
          Vorrat.erase(naechster);
        } else {
          phi = E.phi[k];
          // Neighbouring estimates of the linearised problem err alike: the last factor's
          // ratio of root to estimate brings the start nearer, a little above the root, so
          // that its level still counts for the next factor.
          const double Schaetzung = r, nah = r * Verhaeltnis * (1 + 2e-5);
          if (Verhaeltnis > 0 && nah > unten * (1 + 1e-3)) r = nah;
          genau[k] = V.verfeinern(r, phi, Gleiche(r));
          Fehler[k] = V.Schritt;
          const double q = r / Schaetzung;
          Verhaeltnis = q > 0.9 && q < 1.1 ? q : 0;
        }
        // The count of factors below a level shows a root that the linearised estimates
        // skipped: it brackets the lowest one above the last factor, and the iteration
        // starts inside the bracket. Levels within 1e-6 of a root found count nothing.
        auto vertraut = [&](double sp) {
          if (std::fabs(sp - r) <= 1e-6 * r) return false;
          for (int j = 1; j < k; ++j)
            if (std::fabs(sp - Wert[j]) <= 1e-6 * Wert[j]) return false;
          for (const auto &v : Vorrat)
            if (std::fabs(sp - v.first) <= 1e-6 * v.first) return false;
          return true;
        };
        for (int Versuch = 0; Versuch < 3; ++Versuch) {
          double hoch = r;
          bool unter_r = false;
          for (const auto &[sp, nu] : V.Proben) {
            if (nu < 0 || !vertraut(sp) || sp <= unten) continue;
            if (sp < r) {
              unter_r = true;
              if (nu > k - 1) hoch = std::min(hoch, sp);
            }
          }
          if (hoch == r && !unter_r) {
            // Every level lay above r: one count just below it decides.
            const double g = r * (1 - 1e-3);
            if (g > unten * (1 + 1e-6) && V.Zaehlen(g) > k - 1) hoch = g;
          }
          if (hoch == r) break;
          double tief = unten;
          for (const auto &[sp, nu] : V.Proben)
            if (nu >= 0 && vertraut(sp) && sp > tief && sp < hoch && nu <= k - 1) tief = sp;
          for (int z = 0; z < 30 && hoch - tief > 0.02 * hoch; ++z) {
            const double g = (tief + hoch) / 2;
            const int c = V.Zaehlen(g);
            if (c < 0) break;
            (c >= k ? hoch : tief) = g;
          }
          Vorrat.emplace_back(r, std::move(phi));
          r = (tief + hoch) / 2;
          phi.assign(static_cast<std::size_t>(n) + 1, 0.0);
          std::uint32_t z = 12345;
          for (int i = 1; i <= n; ++i)
            phi[i] = static_cast<double>((z = z * 1664525u + 1013904223u) >> 8) - 8388608.0;
          genau[k] = V.verfeinern(r, phi, Gleiche(r));
          Fehler[k] = V.Schritt;
        }
        Wert[k] = r;
        Form[k] = std::move(phi);
        Statustext_setzen(3,
                          Text_formatiert("Verzweigungslast: %i von %i Faktoren verfeinert", k, nGeschaetzt));
      }
      std::vector<Faktor> Liste;
      for (int k = 1; k <= nGeschaetzt; ++k)
        Liste.push_back({Wert[k], std::move(Form[k]), genau[k] != 0, Fehler[k]});
      Faktoren_pruefen(V, n, Liste, gewuenscht);
      nEigen = static_cast<int>(Liste.size());
      if (nEigen == 0) {
        Knick_gefunden[0] = 0;
        ListeMeldung.push_back("Eigenwertberechnung endgültig fehlgeschlagen");
      } else {
        Knick_gefunden[0] = 1;
        if (EigenWerte_angelegt < nEigen) EigenWerte_neu(nEigen);
        E.phi.resize(static_cast<std::size_t>(nEigen) + 1);
        int nGenau = 0;
        for (int k = 1; k <= nEigen; ++k) {
          Faktor &F = Liste[static_cast<std::size_t>(k) - 1];
          EigenWerte[k] = F.eta;
          E.phi[k] = std::move(F.phi);
          E.phi[k].resize(static_cast<std::size_t>(n) + 1, 0.0);
          Groesste_Komponente_eins(E.phi[k]);
          // The member functions' rounding at the factor's own level bounds its digits.
          int Stab = 0;
          const double Rundung = Reihenrundung(N0, F.eta, &Stab);
          if (!F.genau) {
            ListeMeldung.push_back(Text_formatiert(
                "Verzweigungslast: der %i. Faktor %.6g ist nicht auskonvergiert - er kann um %.1e "
                "(relativ) abweichen",
                k, F.eta, std::max(F.Fehler, 1e-6)));
          } else if (Rundung > 1e-6) {
            ListeMeldung.push_back(Text_formatiert(
                "Verzweigungslast: der %i. Faktor %.6g ist nur auf etwa %.0e (relativ) genau - die "
                "Reihenlösung von Stab %i verliert bei dieser Normalkraft Stellen",
                k, F.eta, Rundung, Stab));
          } else {
            ++nGenau;
          }
        }
        if (nGenau < nEigen) Eigenloesung_konvergiert = 0;
        Statustext_setzen(3, Text_formatiert("Verzweigungslast: %i von %i Faktoren genau", nGenau, nEigen));
      }
    }
  }
  if (Knick_gefunden[0] != 0) {
    EigenWerte[0] = Jacobi ? nEigen : 1;
    for (int m = 1; m <= nStab; ++m) StabNII[m] = EigenWerte[1] * N0[m];
    for (int c = 1; c <= nEigen; ++c) Eigenform_speichern(nIter + c, n, E.phi[c].data());
    nEigen += nIter;
    for (int m = 1; m <= nStab; ++m) maxWert1 = std::max(maxWert1, std::fabs(StabNII[m]));
  }
  Lasten_skalieren(1);
  bIterJob = 0;
  bKnickJob = 1;
  return 1;
}

// Interval of the load-step methods: raised into order, a missing increment becomes 1.
// Returns the planned number of steps.
double Intervall_ordnen() {
  Lastfaktor_Zwischen = std::max(Lastfaktor_Zwischen, Lastfaktor_min);
  Lastfaktor_max = std::max(Lastfaktor_max, Lastfaktor_Zwischen);
  if (!(Lastfaktor_d > 0)) Lastfaktor_d = 1;
  if (!(Lastfaktor_dfein > 0)) Lastfaktor_dfein = 1;
  return std::floor((Lastfaktor_max - Lastfaktor_Zwischen) / Lastfaktor_dfein +
                    (Lastfaktor_Zwischen - Lastfaktor_min) / Lastfaktor_d);
}

// Sign and logarithm of |det K| over the free degrees of freedom (frei[1..nFrGr]) from the
// assembled band, factored in place with pivots of either sign, as K beyond a buckling
// load is indefinite; *Negativ the number of negative pivots. The other rows become rows of
// the unit matrix; the band is used up.
int Determinante_frei(const std::vector<char> &frei, double *LogBetrag, int *Negativ) {
  for (int d = 1; d <= nFrGr; ++d) {
    if (frei[d]) continue;
    std::fill(GesStMatrix[d] + 1, GesStMatrix[d] + nBand + 1, 0.0);
    GesStMatrix[d][1] = 1;
    for (int r = std::max(1, d - nBand + 1); r < d; ++r) GesStMatrix[r][d - r + 1] = 0;
  }
  return Band_Determinante(GesStMatrix, nFrGr, nBand, LogBetrag, Negativ);
}

// Negative pivots of K(f) over the free degrees of freedom: the buckling factors below f.
int Unter_f(const std::vector<char> &frei, const std::vector<double> &N0, double f) {
  for (int m = 1; m <= nStab; ++m) StabNII[m] = f * N0[m];
  const Ohne_Bandreste ohne;
  Steifigkeitsmatrix_aufstellen();
  double Log = 0;
  int Negativ = 0;
  Determinante_frei(frei, &Log, &Negativ);
  return Negativ;
}

}  // namespace

int Determinante_Logarithmus(double **A, int n, double *LogBetrag) {
  *LogBetrag = 0;
  int Vorzeichen = 1;
  for (int c = 1; c <= n; ++c) {
    int p = c;
    for (int r = c + 1; r <= n; ++r)
      if (std::fabs(A[r][c]) > std::fabs(A[p][c])) p = r;
    if (A[p][c] == 0 || !std::isfinite(A[p][c])) return 0;
    if (p != c) {
      std::swap(A[p], A[c]);
      Vorzeichen = -Vorzeichen;
    }
    const double d = A[c][c];
    if (d < 0) Vorzeichen = -Vorzeichen;
    *LogBetrag += std::log(std::fabs(d));
    for (int r = c + 1; r <= n; ++r) {
      const double q = A[r][c] / d;
      if (q == 0) continue;
      for (int k = c + 1; k <= n; ++k) A[r][k] -= q * A[c][k];
    }
  }
  return Vorzeichen;
}

int Freiheitsgrade_auflisten() {
  const int Iter = bIterJob, Knick = bKnickJob;
  const double Omega = OmegaAktuell;
  bIterJob = bKnickJob = 0;
  OmegaAktuell = 0;
  Steifigkeitsmatrix_aufstellen();
  bIterJob = Iter, bKnickJob = Knick;
  OmegaAktuell = Omega;
  std::vector<char> frei(static_cast<std::size_t>(nFrGr) + 1, 1);
  for (int e = 1; e <= nFessel; ++e)
    if (FesselListe[e] >= 1 && FesselListe[e] <= nFrGr) frei[FesselListe[e]] = 0;
  int n = 0;
  for (int d = 1; d <= nFrGr; ++d) {
    if (!frei[d]) continue;
    // A degree of freedom without stiffness of its own (the band solver locks it too).
    if (!(GesStMatrix[d][1] > Pivot_Grenze)) continue;
    FrGrListe[++n] = d;
  }
  nZeitSchritte = n;
  return n;
}

void Vollmatrix_bilden(int, int n, int b, double **K, double **F) {
  for (int i = 1; i <= n; ++i) std::fill(F[i] + 1, F[i] + n + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    const int g = FrGrListe[i];
    for (int r = i; r <= n; ++r) {
      const int h = FrGrListe[r];
      if (h - g > b - 1) break;
      F[i][r] = F[r][i] = K[g][h - g + 1];
    }
  }
}

void Massenmatrix_bilden(int n, double **K, double **M) {
  Freiband Kb, Mb;
  Massenbaender_bilden(n, Kb, Mb);
  Kb.voll(K);
  Mb.voll(M);
}

int Lasten_skalieren(double x) {
  if (!LastWert1 || nLast < 1) return 0;
  const double a = LastWert1[0];
  if (a == 0) return 0;
  for (int j = 1; j <= nLast; ++j) {
    LastWert1[j] *= x / a;
    LastWert2[j] *= x / a;
  }
  LastWert1[0] = x;
  return 1;
}

int Laststufe_rechnen(int m, int c, double f) {
  // Above the branch load the solution may fail: that is a finding here, not a fault.
  const Loesung_still still;
  const std::size_t Meldungen = ListeMeldung.size();
  for (int j = 1; j <= nLast; ++j)
    if (LastFall[j] == 1) LastWert1[j] *= f, LastWert2[j] *= f;
  for (int s = 1; s <= nStab; ++s) StabNII[s] = 0;
  int ok = 1;
  for (int it = 1; it <= m; ++it) {
    Steifigkeitsmatrix_aufstellen();
    if (Gleichungssystem_loesen() != 0) {
      ok = 0;
      break;
    }
    Stabendkraefte_berechnen(1, SpaltenIndex[0]);
    Ergebnisspalte_speichern(0);
    double Aenderung = 0;
    for (int s = 1; s <= nStab; ++s) {
      const double N = StabAusgefallen[s] ? 0 : (ErgNLi[s][0] + ErgNRe[s][0]) / 2;
      maxWert1 = std::max(maxWert1, std::fabs(N));
      if (N != 0) Aenderung = std::max(Aenderung, std::fabs((StabNII[s] - N) / N));
      StabNII[s] = N;
    }
    if (Aenderung < 1e-3) break;
  }
  if (ok && c > 0 && c <= nSpalten) {
    for (int k = 1; k <= nFrGr; ++k) Verschiebungen[c][k] = LastVektoren[1][k];
    if (!Auflagerkraefte_berechnen(1)) ok = 0;
    Ergebnisspalte_speichern(c);
  }
  for (int j = 1; j <= nLast; ++j)
    if (LastFall[j] == 1) LastWert1[j] /= f, LastWert2[j] /= f;
  // The solver's stop notes belong to this probe only; the caller draws the conclusion.
  if (!ok && ListeMeldung.size() > Meldungen) ListeMeldung.resize(Meldungen);
  if (c > 0 && fileProt) std::fflush(fileProt);
  return ok;
}

int Verzweigungslast_Mises() {
  const int nMaMi_alt = nMaMi, Eigenformen = bEigenformen;
  nLaFa = 1, nLaKo = nMaMi = 0;
  bEigenformen = bKnickJob = bIterJob = 1;
  if (!LaFaListe_auswerten()) return 0;
  const int ok = Lastniveau_iterieren(false);
  for (int m = 1; m <= nStab; ++m)
    Knicklaenge[m] = StabNII[m] < -1e-9 ? M_PI * std::sqrt(StabEIy[m] / std::fabs(StabNII[m])) : 0;
  nMaMi = nMaMi_alt;
  bEigenformen = Eigenformen;
  bKnickJob = 1;
  bIterJob = 0;
  return ok;
}

int Verzweigungslast_Jacobi() {
  ListeMeldung.clear();
  if (!LaFaListe_auswerten()) return 0;
  return Lastniveau_iterieren(true);
}

int Verzweigungslast_Determinante() {
  if (mit_Stabausfall) ZDStaebe_pruefen(1);
  const int n = Freiheitsgrade_auflisten();
  EigenWerte_neu(5);
  if (n < 1) {
    nEigen = 0;
    return 0;
  }
  const double S = Intervall_ordnen();
  if (S > Laststufen_max) {
    ListeMeldung.push_back(Text_formatiert(
        "Determinantenverlauf: %.0f Laststufen sind zu viele (höchstens %i) - Inkrement vergrößern", S,
        Laststufen_max));
    Meldung_zeigen(Meldung_Fehler, "Fehler", ListeMeldung.back());
    return 0;
  }
  std::vector<char> frei(static_cast<std::size_t>(nFrGr) + 1, 0);
  for (int i = 1; i <= n; ++i) frei[FrGrListe[i]] = 1;
  for (int m = 1; m <= nStab; ++m) StabNII[m] = 0;
  const int Iter = bIterJob;
  bIterJob = 0;
  Steifigkeitsmatrix_aufstellen();
  double log0 = 0;
  int n_vor = 0;
  const int s0 = Determinante_frei(frei, &log0, &n_vor);
  std::vector<double> F = {Lastfaktor_min}, W = {0};
  if (s0 <= 0) {
    F[0] = S;
    Laststufen_neu(F, W);
    ListeMeldung.push_back(
        "Determinantenverlauf: die Steifigkeitsmatrix ohne Normalkräfte ist nicht positiv");
    bIterJob = Iter;
    return 0;
  }
  std::vector<double> N0;
  if (!Erste_Ordnung(N0, true)) {
    bIterJob = Iter;
    return 0;
  }
  double f = Lastfaktor_min;
  if (f == 0) {
    F.push_back(0);
    W.push_back(1);
    f = Lastfaktor_Zwischen > 0 ? Lastfaktor_d : Lastfaktor_dfein;
  }
  bIterJob = 1;
  const double eps = Fehlerschranke;
  // Sign and logarithm of the determinant at the last step (0: none yet).
  int s_vor = F.size() > 1 ? s0 : 0;
  double log_vor = log0;
  while (f <= Lastfaktor_max && static_cast<int>(F.size()) <= Laststufen_max + 2) {
    for (int m = 1; m <= nStab; ++m) StabNII[m] = f * N0[m];
    const Ohne_Bandreste ohne;
    Steifigkeitsmatrix_aufstellen();
    double logf = 0;
    int nf = 0;
    const int sf = Determinante_frei(frei, &logf, &nf);
    // The ratio by its logarithm: neither the determinants nor their ratio overflow.
    double r = sf == 0 ? 0.0 : sf * std::exp(std::min(logf - log0, 700.0));
    Statustext_setzen(4, Text_formatiert("f=%5.2lf,  det=%.3e", f, r));
    const double p = W.back(), fp = F.back();
    if (F.size() > 1 && ((p > eps && r <= 0) || (p <= 0 && r > eps)) && r != p) {
      // Zero crossing of the straight line through the two points.
      const double f0 = fp + (f - fp) * p / (p - r);
      F.push_back(f0);
      W.push_back(0);
      if (EigenWerte[1] == 0) EigenWerte[1] = f0;
    } else if (F.size() > 1 && sf != 0 && s_vor != 0 && sf != s_vor) {
      // In a large system the ratio, the product of all (1 - f / eta_i), falls below eps
      // well before the first crossing: the sign of the determinant still shows it, and
      // r / p from the logarithms places it without underflow.
      const double q = sf * s_vor * std::exp(std::min(logf - log_vor, 700.0));
      const double f0 = fp + (f - fp) / (1 - q);
      F.push_back(f0);
      W.push_back(0);
      if (EigenWerte[1] == 0) EigenWerte[1] = f0;
      if (std::fabs(r) <= eps) r = 0;
    } else if (F.size() > 1 && sf != 0 && s_vor != 0 && nf > n_vor) {
      // An even number of factors passed within the step (close modes of a large frame):
      // the sign is the same, the count of negative pivots is not. The lowest of them by
      // bisection on that count.
      double unten = fp, oben = f;
      for (int z = 0; z < 40 && oben - unten > 1e-6 * oben; ++z) {
        const double g = (unten + oben) / 2;
        (Unter_f(frei, N0, g) > n_vor ? oben : unten) = g;
      }
      const double f0 = (unten + oben) / 2;
      F.push_back(f0);
      W.push_back(0);
      if (EigenWerte[1] == 0) EigenWerte[1] = f0;
      if (std::fabs(r) <= eps) r = 0;
    } else if (std::fabs(r) <= eps) {
      r = 0;
    }
    s_vor = sf, log_vor = logf, n_vor = nf;
    F.push_back(f);
    W.push_back(r);
    f += f <= 0.9999 * Lastfaktor_Zwischen ? Lastfaktor_d : Lastfaktor_dfein;
  }
  const int k = static_cast<int>(F.size()) - 1;
  F[0] = k;
  W[0] = 1;  // D(f=0)/D(f=0)
  Laststufen_neu(F, W);
  Knick_gefunden[0] = EigenWerte[1] != 0 ? 1 : 0;
  EigenWerte[0] = Knick_gefunden[0];
  nEigen = 0;
  bIterJob = 0;
  return 1;
}

int Verzweigungslast_Laststufen() {
  if (mit_Stabausfall) ZDStaebe_pruefen(1);
  Intervall_ordnen();
  EigenWerte_neu(5);
  maxWLi = 0;
  bIterJob = 0;
  if (!LaFaListe_auswerten()) return 0;
  SpaltenIndex[0] = 0;
  if (thI_rechnen() < 0) return 0;
  if (Kontroll_Knoten < 1 || Kontroll_Knoten > nKnot || KnotFrGr[Kontroll_Knoten] < 1 ||
      Kontroll_Richtung < 0 || Kontroll_Richtung >= nFG_Knoten) {
    const std::string Text =
        Text_formatiert("Kontrolle einer Verformung: Knoten %i hat keine Verschiebung in Richtung %i",
                        Kontroll_Knoten, Kontroll_Richtung + 1);
    ListeMeldung.push_back(Text);
    Meldung_zeigen(Meldung_Fehler, "Fehler", Text);
    return 0;
  }
  // The watched degree of freedom by the numbering, also when nodes were left out of it.
  const int d = KnotFrGr[Kontroll_Knoten] + Kontroll_Richtung;
  const double u0 = LastVektoren[1][d];
  double f = Lastfaktor_min != 0 ? Lastfaktor_min : 0.001;
  bIterJob = 1;
  Knick_gefunden[0] = 0;
  EigenWerte[1] = 0;
  double t = M_PI, fp = 0, up = u0;
  int i = 1, k = 0;
  std::vector<double> F = {0}, W = {0};
  while (k < 99 && f <= Lastfaktor_max) {
    ++k;
    if (!Laststufe_rechnen(7, k, f)) {
      // No equilibrium at this level: the stiffness is lost, the jump lies below it.
      F.push_back(f);
      W.push_back(0);
      if (k > 1 && !Knick_gefunden[0]) {
        Knick_gefunden[0] = 1;
        EigenWerte[1] = fp;
        i = k - 1;
      }
      break;
    }
    const double u = LastVektoren[1][d];
    F.push_back(f);
    W.push_back(0);
    const double a = std::atan2(f - fp, u - up);
    if (k > 1 && a > 1.1 * t && !Knick_gefunden[0]) {
      Knick_gefunden[0] = 1;
      EigenWerte[1] = fp;
      i = k - 1;
      if (!alle_Laststufen) break;
    }
    maxWLi = std::max(maxWLi, std::fabs(u));
    W[k] = u;
    fp = f;
    f += f < Lastfaktor_Zwischen ? Lastfaktor_d : Lastfaktor_dfein;
    t = a;
    up = u;
  }
  const int K = k;
  nEigen = Knick_gefunden[0] ? (alle_Laststufen ? K : i) : std::max(K - 1, 0);
  if (Knick_gefunden[0] && i + 1 < static_cast<int>(F.size())) {
    // Bisection between the last step before the jump and the jump.
    double c = F[i], b = W[i], oben = F[i + 1];
    for (int z = 1; z <= 10; ++z) {
      const double g = (c + oben) / 2;
      if (!Laststufe_rechnen(7, 0, g)) {
        oben = g;
        continue;
      }
      const double ug = LastVektoren[1][d];
      const double a = std::atan2(g - c, ug - b);
      if (a > t) {
        oben = g;
      } else {
        c = g, b = ug, t = a;
      }
      const bool genug = std::fabs((g - EigenWerte[1]) / EigenWerte[1]) < 1e-4;
      EigenWerte[1] = g;
      if (genug) break;
    }
  }
  F.resize(static_cast<std::size_t>(nEigen) + 3, 0.0);
  W.resize(F.size(), 0.0);
  F[nEigen + 1] = Lastfaktor_min;
  W[nEigen + 1] = u0 * Lastfaktor_min;
  const double f_Ende = Knick_gefunden[0] ? EigenWerte[1] : F[nEigen];
  F[nEigen + 2] = f_Ende;
  W[nEigen + 2] = u0 * f_Ende;
  F[0] = EigenWerte[1];
  W[0] = nEigen;
  Laststufen_neu(F, W);
  maxWLi = std::max(maxWLi, std::fabs(Verschiebungen[1][d]));
  EigenWerte[0] = Knick_gefunden[0];
  bIterJob = 0;
  return 1;
}

void Verzweigungslast_zuruecksetzen() {
  Eigenloesung_konvergiert = 1;
  Vektor_freigeben(Laststufen);
  Vektor_freigeben(LaststufenWerte);
  Laststufen = LaststufenWerte = nullptr;
  Laststufen_angelegt = LaststufenWerte_angelegt = 0;
}

std::string Knick_Statustext(bool Jacobi, int Schritt, double eta, double eta_alt, double lambda) {
  return Jacobi ? Text_formatiert("J %i: eta=%lf eta_alt=%lf lam=%lf ", Schritt, eta, eta_alt, lambda)
                : Text_formatiert("weiter.=%i: eta = %lf", Schritt, eta);
}
