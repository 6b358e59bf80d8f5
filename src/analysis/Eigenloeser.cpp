// Generalised Jacobi method and vector iteration for A x = lambda B x.
#include "analysis/Eigenloeser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Modellfelder.h"

int Eigenloesung_konvergiert = 1;

namespace {

// Status texts at most five times a second: a long run must not spend its time drawing.
class Statusanzeige {
 public:
  void operator()(const std::string &Text, bool sofort = false) {
    const auto jetzt = std::chrono::steady_clock::now();
    if (!sofort && jetzt - letzte_ < std::chrono::milliseconds(200)) return;
    letzte_ = jetzt;
    Statustext_setzen(4, Text);
  }
  bool faellig() const {
    return std::chrono::steady_clock::now() - letzte_ >= std::chrono::milliseconds(200);
  }

 private:
  std::chrono::steady_clock::time_point letzte_ = std::chrono::steady_clock::now() - std::chrono::seconds(1);
};

// Coupling of the pair (j, k) of one matrix stored as an upper triangle.
double Kopplung(double **M, int j, int k) {
  const double z = M[j][k] * M[j][k];
  if (z == 0) return 0;
  const double d = std::fabs(M[j][j] * M[k][k]);
  return d > 0 ? z / d : Eigenwert_ungueltig;
}

// Applies the rotation P = I + alpha e_j e_k^T + gamma e_k e_j^T to M (upper triangle).
void Drehen(double **M, int n, int j, int k, double alpha, double gamma) {
  for (int i = 1; i < j; ++i) {
    const double mij = M[i][j], mik = M[i][k];
    M[i][j] = mij + gamma * mik;
    M[i][k] = mik + alpha * mij;
  }
  for (int i = k + 1; i <= n; ++i) {
    const double mji = M[j][i], mki = M[k][i];
    M[j][i] = mji + gamma * mki;
    M[k][i] = mki + alpha * mji;
  }
  for (int i = j + 1; i < k; ++i) {
    const double mji = M[j][i], mik = M[i][k];
    M[j][i] = mji + gamma * mik;
    M[i][k] = mik + alpha * mji;
  }
  const double mjj = M[j][j], mkk = M[k][k], mjk = M[j][k];
  M[k][k] = mkk + 2 * alpha * mjk + alpha * alpha * mjj;
  M[j][j] = mjj + 2 * gamma * mjk + gamma * gamma * mkk;
  M[j][k] = 0;
}

void Fesselzeilen_nullen(double **X, int n, int Spalten) {
  for (int e = 1; e <= nFessel && FesselListe; ++e) {
    const int d = FesselListe[e];
    if (d >= 1 && d <= n)
      for (int c = 1; c <= Spalten; ++c) X[d][c] = 0;
  }
}

void Keine_Konvergenz(const char *Verfahren, int Grenze) {
  Eigenloesung_konvergiert = 0;
  const std::string Text = Text_formatiert(
      "%s: keine Konvergenz nach %i Schritten - das Ergebnis ist nur eine Näherung", Verfahren, Grenze);
  // The buckling methods solve again at every load level: one line is enough.
  Meldung_einmal(Text);
}

}  // namespace

int Vollmatrizen_zulaessig(int n, int Anzahl, const char *Was) {
  const double Bytes = 8.0 * (n + 1.0) * (n + 1.0) * Anzahl;
  if (n >= 0 && Groesse_zulaessig(n, n) && Bytes <= 0.8 * Speicher_verfuegbar()) return 1;
  Meldung_zeigen(Meldung_Fehler, "Fehler",
                 Text_formatiert("%s: %i freie Freiheitsgrade brauchen %i volle Matrizen zu %i x %i Werten "
                                 "(%.0f MB) - dafür reicht der Speicher nicht.\nDie Berechnung wird nicht "
                                 "ausgeführt.",
                                 Was, n, Anzahl, n, n, Bytes / 1048576.0));
  return 0;
}

int Eigenwerte_Jacobi(int n, double, int maxSweeps, double **A, double **B, double *lambda, double **X,
                      bool negative_behalten) {
  const bool Fesselmodus = n < 0;
  n = std::abs(n);
  Eigenloesung_konvergiert = 1;
  if (n < 1) return 0;
  Statusanzeige Status;
  std::vector<double> alt(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    lambda[i] = B[i][i] != 0 ? A[i][i] / B[i][i] : Eigenwert_ungueltig;
    for (int c = 1; c <= n; ++c) X[i][c] = i == c ? 1.0 : 0.0;
  }
  if (Fesselmodus) Fesselzeilen_nullen(X, n, n);

  bool konvergiert = n == 1;
  for (int s = 1; s <= maxSweeps && !konvergiert; ++s) {
    for (int j = 1; j < n; ++j) {
      if (Status.faellig()) Status(Text_formatiert("%i-te Iteration %i / %i", s, j, n));
      for (int k = j + 1; k <= n; ++k) {
        // Squared coupling factors: skipping below the bound squared leaves off-diagonal
        // terms of relative size 1e-12, so the vectors are as exact as the values.
        if (Kopplung(A, j, k) < Eigen_Toleranz * Eigen_Toleranz &&
            Kopplung(B, j, k) < Eigen_Toleranz * Eigen_Toleranz)
          continue;
        const double ak = A[k][k] * B[j][k] - B[k][k] * A[j][k];
        const double aj = A[j][j] * B[j][k] - B[j][j] * A[j][k];
        const double a = A[j][j] * B[k][k] - A[k][k] * B[j][j];
        const double d = (a * a + 4 * ak * aj) / 4;
        if (!(d >= 0)) {
          Statustext_setzen(4, " ");
          return 0;
        }
        const double w = std::sqrt(d);
        const double x1 = a / 2 + w, x2 = a / 2 - w;
        const double x = std::fabs(x2) > std::fabs(x1) ? x2 : x1;
        double alpha, gamma;
        if (x == 0) {
          alpha = 0;
          gamma = A[k][k] != 0 ? -A[j][k] / A[k][k] : 0;
        } else {
          alpha = ak / x;
          gamma = -aj / x;
        }
        Drehen(A, n, j, k, alpha, gamma);
        Drehen(B, n, j, k, alpha, gamma);
        for (int i = 1; i <= n; ++i) {
          const double xij = X[i][j], xik = X[i][k];
          X[i][j] = xij + gamma * xik;
          X[i][k] = xik + alpha * xij;
        }
      }
    }
    double Aenderung = 0;
    for (int i = 1; i <= n; ++i) {
      lambda[i] = B[i][i] != 0 ? A[i][i] / B[i][i] : Eigenwert_ungueltig;
      // Relative change: an absolute bound of 1e-12 is below the rounding of large values.
      const double Bezug = std::max(1.0, std::fabs(lambda[i]));
      Aenderung = std::max(Aenderung, std::fabs(lambda[i] - alt[i]) / Bezug);
      alt[i] = lambda[i];
    }
    if (!std::isfinite(Aenderung)) {
      Statustext_setzen(4, " ");
      return 0;
    }
    if (Aenderung <= Eigen_Toleranz) konvergiert = true;
  }
  if (!konvergiert) Keine_Konvergenz("Eigenwerte nach Jacobi", maxSweeps);

  for (int i = 1; i <= n; ++i) {
    if (Status.faellig()) Status(Text_formatiert("Normieren %i / %i", i, n));
    double groesste = 0;
    if (B[i][i] > 0) {
      const double w = std::sqrt(B[i][i]);
      for (int r = 1; r <= n; ++r) {
        X[r][i] /= w;
        if (std::fabs(X[r][i]) > std::fabs(groesste)) groesste = X[r][i];
      }
    }
    if (groesste == 0 || !(B[i][i] > 0)) {
      lambda[i] = Eigenwert_ungueltig;
      continue;
    }
    for (int r = 1; r <= n; ++r) X[r][i] /= groesste;
  }
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(lambda[i]) || (!negative_behalten && !(lambda[i] > 0)))
      lambda[i] = Eigenwert_ungueltig;

  // Ascending order, the columns with their eigenvalues.
  std::vector<int> Folge(static_cast<std::size_t>(n));
  std::iota(Folge.begin(), Folge.end(), 1);
  std::stable_sort(Folge.begin(), Folge.end(), [&](int p, int q) { return lambda[p] < lambda[q]; });
  std::vector<double> l(static_cast<std::size_t>(n) + 1), z(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) l[i] = lambda[Folge[i - 1]];
  for (int r = 1; r <= n; ++r) {
    for (int i = 1; i <= n; ++i) z[i] = X[r][Folge[i - 1]];
    for (int i = 1; i <= n; ++i) X[r][i] = z[i];
  }
  for (int i = 1; i <= n; ++i) lambda[i] = l[i];
  Statustext_setzen(4, " ");
  if (negative_behalten) return konvergiert ? 1 : 0;
  return lambda[1] != Eigenwert_ungueltig ? 1 : 0;
}

int Eigenwert_Mises(int n, double, int maxIter, double **A, double **B, double *x, double *y, double *lambda,
                    int Test, FILE *Protokoll, std::vector<std::string> &Meldungen) {
  const bool Fesselmodus = n < 0;
  n = std::abs(n);
  Eigenloesung_konvergiert = 1;
  if (n < 1) return 0;
  Statusanzeige Status;
  if (Test && Protokoll) {
    Matrix_drucken(Protokoll, A, n, n, "Matrix A");
    Matrix_drucken(Protokoll, B, n, n, "Matrix B");
  }
  // Cholesky factor A = U^T U in the upper triangle, row by row so that the inner loops run
  // along contiguous rows. A pivot that falls to rounding noise of its diagonal means A is
  // singular (a mechanism), not a small stiffness.
  std::vector<double> Diagonale(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) Diagonale[i] = A[i][i];
  for (int i = 1; i <= n; ++i) {
    if (Status.faellig()) Status(Text_formatiert("invert %i / %i", i, n));
    if (!(A[i][i] > Eigen_Toleranz * std::fabs(Diagonale[i])) || !(A[i][i] > 0)) {
      Meldungen.push_back("Matrix A ist singulär");
      if (Test && Protokoll) std::fprintf(Protokoll, "Matrix A ist singulär (Zeile %i)\n", i);
      Statustext_setzen(4, " ");
      return 0;
    }
    const double d = std::sqrt(A[i][i]);
    A[i][i] = d;
    double *Ui = A[i];
    for (int j = i + 1; j <= n; ++j) Ui[j] /= d;
    for (int k = i + 1; k <= n; ++k) {
      const double a = Ui[k];
      if (a == 0) continue;
      double *Ak = A[k];
      for (int j = k; j <= n; ++j) Ak[j] -= a * Ui[j];
    }
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j < i; ++j) A[i][j] = A[j][i];
  // B := A^-1 B on whole rows: U^T W = B forward, then U Z = W backward.
  for (int i = 1; i <= n; ++i) {
    if (Status.faellig()) Status(Text_formatiert("vor: [a-1]*[b] %i / %i", i, n));
    double *Bi = B[i];
    const double d = A[i][i];
    for (int c = 1; c <= n; ++c) Bi[c] /= d;
    for (int k = i + 1; k <= n; ++k) {
      const double a = A[i][k];
      if (a == 0) continue;
      double *Bk = B[k];
      for (int c = 1; c <= n; ++c) Bk[c] -= a * Bi[c];
    }
  }
  for (int i = n; i >= 1; --i) {
    if (Status.faellig()) Status(Text_formatiert("rueck: [a-1]*[b] %i / %i", i, n));
    double *Bi = B[i];
    const double d = A[i][i];
    for (int c = 1; c <= n; ++c) Bi[c] /= d;
    for (int k = 1; k < i; ++k) {
      const double a = A[k][i];
      if (a == 0) continue;
      double *Bk = B[k];
      for (int c = 1; c <= n; ++c) Bk[c] -= a * Bi[c];
    }
  }
  // Start vector of a generator of its own with a fixed seed: the same run gives the same digits.
  Status("Startvektor", true);
  std::uint32_t Zustand = 1;
  for (int i = 1; i <= n; ++i) {
    Zustand = Zustand * 214013u + 2531011u;
    x[i] = static_cast<double>((Zustand >> 16) & 0x7fffu) / 32767.0 + 0.5;
  }
  if (Fesselmodus)
    for (int e = 1; e <= nFessel && FesselListe; ++e)
      if (FesselListe[e] >= 1 && FesselListe[e] <= n) x[FesselListe[e]] = 0;

  double l = 0, l_vorher = 0;
  bool konvergiert = false;
  for (int k = 1; k <= maxIter; ++k) {
    for (int i = 1; i <= n; ++i) {
      double s = 0;
      for (int j = 1; j <= n; ++j) s += B[i][j] * x[j];
      y[i] = s;
    }
    double Laenge = 0;
    for (int i = 1; i <= n; ++i) Laenge += y[i] * y[i];
    Laenge = std::sqrt(Laenge);
    if (!(Laenge > 0) || !std::isfinite(Laenge)) {
      Meldungen.push_back("Vektoriteration: der Iterationsvektor ist null - kein Eigenwert gefunden");
      Statustext_setzen(4, " ");
      return 0;
    }
    for (int i = 1; i <= n; ++i) y[i] /= Laenge;
    for (int i = 1; i <= n; ++i) {
      double s = 0;
      for (int j = 1; j <= n; ++j) s += B[i][j] * y[j];
      x[i] = s;
    }
    // Rayleigh quotient y^T A y / y^T B y through the factor (A = U^T U, B y = A x): it
    // converges twice as fast as the vector.
    double Ay = 0, By = 0;
    for (int i = 1; i <= n; ++i) {
      double Uy = 0, Ux = 0;
      for (int j = i; j <= n; ++j) Uy += A[i][j] * y[j], Ux += A[i][j] * x[j];
      Ay += Uy * Uy;
      By += Uy * Ux;
    }
    l = By != 0 ? Ay / By : Eigenwert_ungueltig;
    if (Status.faellig()) Status(Text_formatiert("Iter.=%i: ew = %lf", k, l));
    // Relative to the eigenvalue: an absolute bound of 1e-12 is below the rounding of omega².
    if (std::fabs(l - l_vorher) < Eigen_Toleranz * std::max(1.0, std::fabs(l))) {
      konvergiert = true;
      break;
    }
    for (int i = 1; i <= n; ++i) x[i] = y[i];
    l_vorher = l;
  }
  if (!konvergiert) Keine_Konvergenz("Vektoriteration", maxIter);
  double groesste = 0;
  for (int i = 1; i <= n; ++i)
    if (std::fabs(y[i]) > std::fabs(groesste)) groesste = y[i];
  if (groesste != 0)
    for (int i = 1; i <= n; ++i) y[i] /= groesste;
  lambda[1] = l;
  if (Test && Protokoll) {
    std::fprintf(Protokoll, "Eigenwert = %lf\n", l);
    Vektor_drucken(Protokoll, y, n, "Eigenvektor");
  }
  Statustext_setzen(4, " ");
  return 1;
}
