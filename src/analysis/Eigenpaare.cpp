// Lowest eigenpairs of K phi = lambda B phi: full-matrix methods for small systems, Lanczos
// iteration through the band factors of K for large ones.
#include "analysis/Eigenpaare.h"

#include <Spectra/LinAlg/Lanczos.h>
#include <Spectra/LinAlg/TridiagEigen.h>
#include <Spectra/LinAlg/UpperHessenbergQR.h>
#include <Spectra/MatOp/internal/ArnoldiOp.h>
#include <Spectra/Util/SimpleRandom.h>

#include <Eigen/Core>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <string>

#include "analysis/Arbeitsmatrix.h"
#include "analysis/Bandloeser.h"
#include "analysis/Eigenloeser.h"
#include "analysis/Rechenstand.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Knotentabelle.h"
#include "model/Strukturtyp.h"

int Eigenpaare_voll_bis = Eigenpaare_voll_bis_Vorgabe;

void Groesste_Komponente_eins(std::vector<double> &phi) {
  double groesste = 0;
  for (std::size_t i = 1; i < phi.size(); ++i)
    if (std::fabs(phi[i]) > std::fabs(groesste)) groesste = phi[i];
  if (groesste != 0)
    for (std::size_t i = 1; i < phi.size(); ++i) phi[i] /= groesste;
}
int Eigenpaare_Lanczos_zuletzt = 0;

void Eigenpaare_zuruecksetzen() {
  Eigenpaare_voll_bis = Eigenpaare_voll_bis_Vorgabe;
  Eigenpaare_Lanczos_zuletzt = 0;
}

void Freiband::leeren(int n_) {
  n = n_, b = 0;
  Zeile.assign(static_cast<std::size_t>(std::max(n, 0)) + 2, 0);
  Spalte.clear();
  Wert.clear();
  offen_ = 1;
}

void Freiband::Eintrag(int i, int j, double w) {
  // Rows without entries before i start where i starts.
  while (offen_ < i) Zeile[static_cast<std::size_t>(++offen_)] = Spalte.size();
  Spalte.push_back(j);
  Wert.push_back(w);
  b = std::max(b, j - i + 1);
}

void Freiband::abschliessen() {
  while (offen_ < n + 1) Zeile[static_cast<std::size_t>(++offen_)] = Spalte.size();
}

double Freiband::operator()(int i, int j) const {
  if (j < i) std::swap(i, j);
  if (i < 1 || i > n) return 0.0;
  const auto a = Spalte.begin() + static_cast<std::ptrdiff_t>(Zeile[i]),
             e = Spalte.begin() + static_cast<std::ptrdiff_t>(Zeile[i + 1]);
  const auto p = std::lower_bound(a, e, j);
  return p != e && *p == j ? Wert[static_cast<std::size_t>(p - Spalte.begin())] : 0.0;
}

void Freiband::mal(const double *v, double *q) const {
  std::fill(q + 1, q + n + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    double qi = 0;
    const double vi = v[i];
    for (std::size_t k = Zeile[i]; k < Zeile[i + 1]; ++k) {
      const int j = Spalte[k];
      qi += Wert[k] * v[j];
      if (j != i) q[j] += Wert[k] * vi;
    }
    q[i] += qi;
  }
}

void Freiband::voll(double **A) const {
  for (int i = 1; i <= n; ++i) std::fill(A[i] + 1, A[i] + n + 1, 0.0);
  for (int i = 1; i <= n; ++i)
    for (std::size_t k = Zeile[i]; k < Zeile[i + 1]; ++k) A[i][Spalte[k]] = A[Spalte[k]][i] = Wert[k];
}

Bandfaktor::~Bandfaktor() { Matrix_freigeben(z, n); }

bool Bandfaktor::neu(int n_, int b_) {
  if (z && n_ == n && b_ == b) {
    // The same size again: the block is kept, only cleared.
    for (int i = 1; i <= n; ++i) std::fill(z[i], z[i] + b + 1, 0.0);
    return true;
  }
  Matrix_freigeben(z, n);
  z = nullptr;
  n = n_, b = b_;
  if (n < 1) return true;
  {
    const Anforderung_pruefen pruefen;
    z = Matrix_anlegen(n, b);
  }
  if (z) return true;
  n = 0;
  Meldung_zeigen(Meldung_Fehler, "Fehler",
                 Text_formatiert("Speicheranforderung für %i x %i Band abgewiesen", n_, b_));
  return false;
}

void Freiband_aus_Gesamtband(int n, Freiband &F) {
  F.leeren(n);
  // FrGrListe ascends: a pair within the band of the whole system is within it here too.
  for (int i = 1; i <= n; ++i) {
    const int g = FrGrListe[i];
    const int Ende = std::min(n, i + nBand - 1);
    if (FrGrListe[Ende] - Ende == g - i) {
      // Every degree of freedom within the band's reach is free: the row as it stands.
      const double *z = GesStMatrix[g];
      for (int r = i; r <= Ende; ++r)
        if (const double w = z[r - i + 1]; w != 0) F.Eintrag(i, r, w);
      continue;
    }
    for (int r = i; r <= n; ++r) {
      const int h = FrGrListe[r];
      if (h - g > nBand - 1) break;
      const double w = GesStMatrix[g][h - g + 1];
      if (w != 0) F.Eintrag(i, r, w);
    }
  }
  F.abschliessen();
}

void Freiband_Differenz(const Freiband &A, const Freiband &B, Freiband &C, const double *d) {
  const int n = A.n;
  Freiband E;
  E.leeren(n);
  for (int i = 1; i <= n; ++i) {
    std::size_t a = A.Zeile[i], b = B.Zeile[i];
    const std::size_t ae = A.Zeile[i + 1], be = B.Zeile[i + 1];
    auto setzen = [&](int j, double w) {
      if (j == i && d) w += d[i];
      if (w != 0) E.Eintrag(i, j, w);
    };
    if (d && d[i] != 0 && !((a < ae && A.Spalte[a] == i) || (b < be && B.Spalte[b] == i))) setzen(i, 0);
    while (a < ae || b < be) {
      const int ja = a < ae ? A.Spalte[a] : 1 << 30, jb = b < be ? B.Spalte[b] : 1 << 30;
      if (ja == jb)
        setzen(ja, A.Wert[a++] - B.Wert[b++]);
      else if (ja < jb)
        setzen(ja, A.Wert[a++]);
      else
        setzen(jb, -B.Wert[b++]);
    }
  }
  E.abschliessen();
  C = std::move(E);
}

namespace {

// Node of every degree of freedom 1..nFrGr, by one pass over the nodes; 0 where none.
std::vector<int> Knoten_der_Freiheitsgrade() {
  const int nFG = nFG_Knoten > 0 ? nFG_Knoten : 3;
  std::vector<int> Knoten_von(static_cast<std::size_t>(nFrGr) + 1, 0);
  for (int k = nKnot; k >= 1; --k)
    for (int c = 0; c < nFG; ++c)
      if (KnotFrGr[k] >= 1 && KnotFrGr[k] + c <= nFrGr) Knoten_von[KnotFrGr[k] + c] = k;
  return Knoten_von;
}

// Node mass of degree of freedom g of Knoten.
double Knotenmasse(int Knoten, int g) {
  if (Knoten == 0) return 0;
  const int c = g - KnotFrGr[Knoten] + 1;
  // The grillage's only translation is its second degree of freedom (w); its node mass is
  // read as the z mass, the x and y masses turn about x and y.
  if (isROST) return c == 1 ? MasseKnotX[Knoten] : c == 2 ? MasseKnotZ[Knoten] : MasseKnotY[Knoten];
  double *const Masse[7] = {nullptr,     MasseKnotX,  MasseKnotY, MasseKnotZ,
                            MasseKnotRX, MasseKnotRY, MasseKnotRZ};
  return c >= 1 && c <= 6 && Masse[c] ? Masse[c][Knoten] : 0.0;
}

// y += f GesStMatrix x over the degrees of freedom 1..nFrGr (both triangles of the band).
void Gesamtband_mal(const double *x, double *y, double f) {
  for (int g = 1; g <= nFrGr; ++g)
    for (int k = 1; k <= nBand && g + k - 1 <= nFrGr; ++k) {
      const int h = g + k - 1;
      const double w = f * GesStMatrix[g][k];
      if (w == 0) continue;
      y[g] += w * x[h];
      if (h != g) y[h] += w * x[g];
    }
}

}  // namespace

void Massenbaender_bilden(int n, Freiband &K, Freiband &M) {
  // The dynamic stiffness at omega = 1 is K - M.
  Freiband K1;
  OmegaAktuell = 1;
  Steifigkeitsmatrix_aufstellen();
  Freiband_aus_Gesamtband(n, K1);
  OmegaAktuell = 0;
  Steifigkeitsmatrix_aufstellen();
  Freiband_aus_Gesamtband(n, K);
  const std::vector<int> Knoten_von = Knoten_der_Freiheitsgrade();
  std::vector<double> d(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    const int g = FrGrListe[i];
    d[i] = g >= 1 && g <= nFrGr ? Knotenmasse(Knoten_von[g], g) : 0.0;
  }
  Freiband_Differenz(K, K1, M, d.data());
}

void Massenmatrix_mal_gesamt(const double *x, double *y) {
  std::fill(y + 1, y + nFrGr + 1, 0.0);
  OmegaAktuell = 1;
  Steifigkeitsmatrix_aufstellen();
  Gesamtband_mal(x, y, -1);
  OmegaAktuell = 0;
  Steifigkeitsmatrix_aufstellen();
  Gesamtband_mal(x, y, 1);
  const std::vector<int> Knoten_von = Knoten_der_Freiheitsgrade();
  for (int g = 1; g <= nFrGr; ++g) y[g] += Knotenmasse(Knoten_von[g], g) * x[g];
}

namespace {

struct Esc_Abbruch {};

// Status texts and Esc at most five times a second.
class Takt {
 public:
  // sofort: the first call is due at once (the first status text, the first look at Esc).
  explicit Takt(bool sofort = false) {
    if (sofort) letzte_ -= std::chrono::seconds(1);
  }
  bool faellig() {
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - letzte_ < std::chrono::milliseconds(200)) return false;
    letzte_ = jetzt;
    return true;
  }
  void Esc_pruefen() {
    if (Escape_gedrueckt()) throw Esc_Abbruch{};
  }

 private:
  std::chrono::steady_clock::time_point letzte_ = std::chrono::steady_clock::now();
};

// The factors U^T D U of K into F; a mechanism stops with the band solver's message.
bool Zerlegen(const Freiband &K, Bandfaktor &F) {
  if (!F.neu(K.n, std::max(K.b, 1))) return false;
  for (int i = 1; i <= K.n; ++i)
    for (std::size_t k = K.Zeile[i]; k < K.Zeile[i + 1]; ++k) F.z[i][K.Spalte[k] - i + 1] = K.Wert[k];
  std::string Abbruch;
  auto Regel = [&](int i, double Pivot, double) {
    char r[3];
    const int Knoten = Freiheitsgrad_Knoten(i >= 1 && i <= K.n ? FrGrListe[i] : 0, r);
    Abbruch = Text_formatiert("Zu geringe Steifigkeit: Knoten %i, Kraftrichtung (global) %c%c, k=%lf", Knoten,
                              r[0], r[1], Pivot);
    return false;
  };
  if (Band_vorwaerts(F.z, F.n, F.b, nullptr, 0, Regel) == 0) return true;
  F.neu(0, 0);
  ListeMeldung.push_back(Abbruch);
  ListeMeldung.push_back("Das System ist verschieblich oder instabil: die Berechnung wurde abgebrochen");
  Meldung_zeigen(Meldung_Fehler, "Fehler",
                 Abbruch + "\nDas System ist verschieblich oder instabil: die Berechnung wurde abgebrochen");
  return false;
}

// y = L^-1 B L^-T x with K = L L^T, L = U^T D^1/2: symmetric, eigenvalues 1 / lambda.
class Lanczos_Operator {
 public:
  using Scalar = double;
  Lanczos_Operator(const Bandfaktor &F, const Freiband &B, Takt &T)
      : F_(F), B_(B), T_(T), s_(static_cast<std::size_t>(F.n) + 1), w_(s_.size()), v_(s_.size()) {
    for (int i = 1; i <= F.n; ++i) s_[i] = std::sqrt(F.z[i][1]);
  }
  Eigen::Index rows() const { return F_.n; }
  Eigen::Index cols() const { return F_.n; }
  void perform_op(const double *x, double *y) const {
    const int n = F_.n;
    for (int i = 1; i <= n; ++i) w_[i] = x[i - 1] / s_[i];
    double *R[2] = {nullptr, w_.data()};
    Band_rueckwaerts(F_.z, n, F_.b, R, 1);
    B_.mal(w_.data(), v_.data());
    R[1] = v_.data();
    Band_vorwaerts_einsetzen(F_.z, n, F_.b, R, 1);
    for (int i = 1; i <= n; ++i) y[i - 1] = v_[i] * s_[i];
    if (T_.faellig()) T_.Esc_pruefen();
  }
  // phi = L^-T z.
  void Form(const double *z, std::vector<double> &phi) const {
    const int n = F_.n;
    phi.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) phi[i] = z[i - 1] / s_[i];
    double *R[2] = {nullptr, phi.data()};
    Band_rueckwaerts(F_.z, n, F_.b, R, 1);
  }

 private:
  const Bandfaktor &F_;
  const Freiband &B_;
  Takt &T_;
  std::vector<double> s_;
  mutable std::vector<double> w_, v_;
};

// Rows of B that hold anything: the rank of B is at most their count.
int Rang_hoechstens(const Freiband &B) {
  std::vector<char> belegt(static_cast<std::size_t>(B.n) + 1, 0);
  for (int i = 1; i <= B.n; ++i)
    for (std::size_t k = B.Zeile[i]; k < B.Zeile[i + 1]; ++k) belegt[i] = belegt[B.Spalte[k]] = 1;
  return static_cast<int>(std::count(belegt.begin() + 1, belegt.end(), 1));
}

// Implicitly restarted Lanczos (Spectra's factorisation, tridiagonal QR and eigen solver)
// for the m largest eigenvalues of the operator, with the count of converged values in the
// status bar between the restarts.
int Lanczos_loesen(const Freiband &K, const Freiband &B, int m, Eigenpaare &E, Bandfaktor *Zerlegung) {
  Bandfaktor eigene;
  Bandfaktor &F = Zerlegung ? *Zerlegung : eigene;
  if (F.n != K.n && !Zerlegen(K, F)) return Eigenpaare_abgebrochen;
  const int n = K.n;
  const std::vector<double> Start = std::move(E.Start);
  E.Lanczos = true;
  E.lambda.assign(static_cast<std::size_t>(m) + 1, Eigenwert_ungueltig);
  E.phi.assign(static_cast<std::size_t>(m) + 1, std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0));
  const int nev = std::min(m, Rang_hoechstens(B));
  if (nev < 1) return Eigenpaare_keine;
  const int ncv = std::min(n, std::max(2 * nev + 1, nev + 20));
  Takt T, Status(true);
  Lanczos_Operator op(F, B, T);
  using AOp = Spectra::ArnoldiOp<double, Lanczos_Operator, Spectra::IdentityBOp>;
  Spectra::Lanczos<double, AOp> fac(AOp(op, Spectra::IdentityBOp()), ncv);
  Eigen::Index nOp = 0;
  Eigen::VectorXd theta(ncv), est(ncv);
  Eigen::MatrixXd Y(ncv, nev);
  const double tol = E.Restgrenze;
  constexpr int maxNeustarts = 1000;
  int nkonv = 0;
  // Ritz pairs, the wanted (largest) first.
  auto Ritz = [&] {
    const Spectra::TridiagEigen<double> d(fac.matrix_H());
    std::vector<Eigen::Index> Folge(static_cast<std::size_t>(ncv));
    std::iota(Folge.begin(), Folge.end(), 0);
    std::sort(Folge.begin(), Folge.end(),
              [&](Eigen::Index p, Eigen::Index q) { return d.eigenvalues()[p] > d.eigenvalues()[q]; });
    for (int i = 0; i < ncv; ++i) {
      theta[i] = d.eigenvalues()[Folge[i]];
      est[i] = d.eigenvectors()(ncv - 1, Folge[i]);
    }
    for (int i = 0; i < nev; ++i) Y.col(i) = d.eigenvectors().col(Folge[i]);
  };
  // Converged: the residual below tol relative to the value, or to a thousandth of the
  // largest, as values far below it (massless directions) are met only to that level.
  auto konvergiert = [&] {
    const double Bezug = 1e-3 * std::fabs(theta[0]);
    int k = 0;
    for (int i = 0; i < nev; ++i)
      if (std::fabs(est[i]) * fac.f_norm() < tol * std::max(std::fabs(theta[i]), Bezug)) ++k;
    return k;
  };
  try {
    Spectra::SimpleRandom<double> Zufall(0);
    Eigen::VectorXd v0 = Zufall.random_vec(n);
    // A start from an earlier solution keeps a little of the random vector, so that no
    // wanted direction is missing from it.
    if (static_cast<int>(Start.size()) == n && v0.norm() > 0) {
      const Eigen::Map<const Eigen::VectorXd> s(Start.data(), n);
      if (s.norm() > 0) v0 = s / s.norm() + 1e-3 * v0 / v0.norm();
    }
    Eigen::Map<const Eigen::VectorXd> v0m(v0.data(), n);
    fac.init(v0m, nOp);
    fac.factorize_from(1, ncv, nOp);
    Ritz();
    int Neustart = 0;
    for (;; ++Neustart) {
      nkonv = konvergiert();
      if (Status.faellig()) {
        Statustext_setzen(4, Text_formatiert("Eigenwerte: %i von %i konvergiert", nkonv, nev));
        T.Esc_pruefen();
      }
      if (nkonv >= nev || Neustart >= maxNeustarts) break;
      // The operator's largest value is 1 / lambda_1: met and above the bound, the lowest
      // value is all the caller needs.
      if (E.Abbruch_ausser > 0 && std::fabs(theta[0] - 1) > E.Abbruch_ausser * std::fabs(theta[0]) &&
          std::fabs(est[0]) * fac.f_norm() < tol * std::fabs(theta[0])) {
        E.abgebrochen = true;
        break;
      }
      // Restart with the nev_adj wanted values kept (ARPACK's rule, as Spectra applies it).
      int k = nev + std::min(nkonv, (ncv - nev) / 2);
      if (k == 1 && ncv >= 6)
        k = ncv / 2;
      else if (k == 1 && ncv > 2)
        k = 2;
      k = std::min(k, ncv - 1);
      Spectra::TridiagQR<double> qr(ncv);
      Eigen::MatrixXd Q = Eigen::MatrixXd::Identity(ncv, ncv);
      std::vector<double> Shifts(theta.data() + k, theta.data() + ncv);
      std::sort(Shifts.begin(), Shifts.end(), [](double a, double b) { return std::fabs(a) > std::fabs(b); });
      for (const double s : Shifts) {
        qr.compute(fac.matrix_H(), s);
        qr.apply_YQ(Q);
        fac.compress_H(qr);
      }
      fac.compress_V(Q);
      fac.factorize_from(k, ncv, nOp);
      Ritz();
    }
    if (nkonv < nev && !E.abgebrochen) {
      Eigenloesung_konvergiert = 0;
      Meldung_einmal(Text_formatiert(
          "Eigenwerte nach Lanczos: keine Konvergenz nach %i Schritten - das Ergebnis ist nur eine Näherung",
          Neustart));
    }
  } catch (const Esc_Abbruch &) {
    Statustext_setzen(4, " ");
    ListeMeldung.push_back("Eigenwertberechnung mit Esc abgebrochen");
    return Eigenpaare_abgebrochen;
  }
  Statustext_setzen(4, " ");
  const Eigen::MatrixXd Z = fac.matrix_V() * Y;
  const Eigen::VectorXd Summe = Z.rowwise().sum();
  E.Start.assign(Summe.data(), Summe.data() + n);
  const double Grenze = 1e-12 * std::fabs(theta[0]);
  for (int j = 1; j <= nev; ++j) {
    const double mu = theta[j - 1];
    if (!(mu > Grenze) || !std::isfinite(1 / mu)) continue;
    E.lambda[j] = 1 / mu;
    op.Form(Z.col(j - 1).data(), E.phi[j]);
    Groesste_Komponente_eins(E.phi[j]);
  }
  return E.lambda[1] < Eigenwert_ungueltig ? Eigenpaare_gefunden : Eigenpaare_keine;
}

int Voll_loesen(const Freiband &K, const Freiband &B, int m, bool Vektoriteration, int maxSchritte,
                const char *Was, Eigenpaare &E) {
  const int n = K.n;
  E.Lanczos = false;
  E.lambda.assign(static_cast<std::size_t>(m) + 1, Eigenwert_ungueltig);
  E.phi.assign(static_cast<std::size_t>(m) + 1, std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0));
  if (!Vollmatrizen_zulaessig(n, Vektoriteration ? 2 : 3, Was)) return Eigenpaare_abgebrochen;
  Arbeitsmatrix A(n), C(n), X(Vektoriteration ? 0 : n);
  if (!Arbeitsmatrizen_angelegt({&A, &C, &X})) return Eigenpaare_abgebrochen;
  K.voll(A.m);
  B.voll(C.m);
  std::vector<double> lambda(static_cast<std::size_t>(n) + 1, 0.0);
  int gut;
  if (Vektoriteration) {
    std::vector<double> x(static_cast<std::size_t>(n) + 1);
    gut = Eigenwert_Mises(n, 0, maxSchritte, A.m, C.m, x.data(), E.phi[1].data(), lambda.data(), 0, nullptr,
                          ListeMeldung);
    if (gut) E.lambda[1] = lambda[1];
  } else {
    gut = Eigenwerte_Jacobi(n, 0, maxSchritte, A.m, C.m, lambda.data(), X.m);
    for (int j = 1; j <= m; ++j) {
      E.lambda[j] = lambda[j];
      for (int i = 1; i <= n; ++i) E.phi[j][i] = X.m[i][j];
    }
  }
  return gut == 1 ? Eigenpaare_gefunden : Eigenpaare_keine;
}

}  // namespace

int Eigenpaare_berechnen(const Freiband &K, const Freiband &B, int m, bool Vektoriteration, int maxSchritte,
                         const char *Was, Eigenpaare &E, Bandfaktor *Zerlegung) {
  Eigenloesung_konvergiert = 1;
  const int n = K.n;
  if (Vektoriteration) m = 1;
  m = std::clamp(m, 1, std::max(n, 1));
  std::vector<double> Start = std::move(E.Start);
  const double Restgrenze = E.Restgrenze, Abbruch_ausser = E.Abbruch_ausser;
  E = Eigenpaare{};
  E.Start = std::move(Start);
  E.Restgrenze = Restgrenze;
  E.Abbruch_ausser = Abbruch_ausser;
  if (n < 1) return Eigenpaare_keine;
  Eigenpaare_Lanczos_zuletzt = n > Eigenpaare_voll_bis && 2 * m < n;
  if (Eigenpaare_Lanczos_zuletzt) return Lanczos_loesen(K, B, m, E, Zerlegung);
  // A mechanism is no eigenvalue 0: the small road refuses it as the large one does.
  {
    Bandfaktor eigene;
    Bandfaktor &F = Zerlegung ? *Zerlegung : eigene;
    if (F.n != K.n && !Zerlegen(K, F)) return Eigenpaare_abgebrochen;
  }
  return Voll_loesen(K, B, m, Vektoriteration, maxSchritte, Was, E);
}
