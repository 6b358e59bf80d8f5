// Elimination of the symmetric band (K = U^T D U) with the right-hand sides of all cases in
// the same sweep, and the back substitution. Rows are reduced in panels: inside a panel row
// by row, then the rows below receive the panel's contribution as one rank update in
// register tiles, so the work runs at matrix-product speed. On x86-64 the hot loops exist for
// the plain set and for AVX2/FMA (and AVX-512), picked once at run time; elsewhere, and with
// TRAMINO_PORTABLE, they are plain loops over doubles.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "analysis/Bandloeser.h"

namespace {

#define TR_INLINE inline __attribute__((always_inline))

#if defined(__x86_64__) && !defined(TRAMINO_PORTABLE)
#define TR_X86 1
#else
#define TR_X86 0
#endif

// Vectors of B doubles; U is the unaligned twin that reads rows of the band. B = 1 is the
// plain double of the portable loops.
template <int B>
struct Vek;
template <>
struct Vek<1> {
  typedef double V;
  typedef double U;
};
#if TR_X86

template <>
struct Vek<2> {
  typedef double V __attribute__((vector_size(16), may_alias));
  typedef double U __attribute__((vector_size(16), aligned(8), may_alias));
};
template <>
struct Vek<4> {
  typedef double V __attribute__((vector_size(32), may_alias));
  typedef double U __attribute__((vector_size(32), aligned(8), may_alias));
};
template <>
struct Vek<8> {
  typedef double V __attribute__((vector_size(64), may_alias));
  typedef double U __attribute__((vector_size(64), aligned(8), may_alias));
};
#endif

// Buffers of the panel, aligned for the vector loads.
struct Puffer {
  double *p = nullptr;
  std::size_t n = 0;
  ~Puffer() { std::free(p); }
  double *holen(std::size_t Anzahl) {
    if (Anzahl > n) {
      std::free(p);
      n = Anzahl;
      p = static_cast<double *>(std::aligned_alloc(64, ((Anzahl * sizeof(double) + 63) / 64) * 64));
    }
    return p;
  }
};

// y[0..len) -= a * x[0..len)
template <int B>
TR_INLINE void axpy_minus(double *y, double a, const double *x, int len) {
  using V = typename Vek<B>::V;
  using U = typename Vek<B>::U;
  const V av = V{} + a;
  int k = 0;
  for (; k + 2 * B <= len; k += 2 * B) {
    U *yp = reinterpret_cast<U *>(y + k);
    const U *xp = reinterpret_cast<const U *>(x + k);
    yp[0] = yp[0] - av * xp[0];
    reinterpret_cast<U *>(y + k + B)[0] =
        reinterpret_cast<U *>(y + k + B)[0] - av * reinterpret_cast<const U *>(x + k + B)[0];
  }
  for (; k < len; ++k) y[k] -= a * x[k];
}

// sum of x[k] * y[k], k < len
template <int B>
TR_INLINE double skalar(const double *x, const double *y, int len) {
  using V = typename Vek<B>::V;
  using U = typename Vek<B>::U;
  V s0 = V{}, s1 = V{};
  int k = 0;
  for (; k + 2 * B <= len; k += 2 * B) {
    s0 += reinterpret_cast<const U *>(x + k)[0] * reinterpret_cast<const U *>(y + k)[0];
    s1 += reinterpret_cast<const U *>(x + k + B)[0] * reinterpret_cast<const U *>(y + k + B)[0];
  }
  s0 += s1;
  double s = 0;
  if constexpr (B == 1)
    s = s0;
  else
    for (int i = 0; i < B; ++i) s += s0[i];
  for (; k < len; ++k) s += x[k] * y[k];
  return s;
}

// Register tile: T[MR][NV*B] = sum over p < kc of A[p][MR] (broadcast) times B[p][NV*B].
template <int B, int MR, int NV>
TR_INLINE void Kachel(int kc, const double *A, const double *Bp, double *T) {
  using V = typename Vek<B>::V;
  constexpr int NR = NV * B;
  V c[MR][NV];
#pragma GCC unroll 8
  for (int i = 0; i < MR; ++i)
#pragma GCC unroll 4
    for (int v = 0; v < NV; ++v) c[i][v] = V{};
  for (int p = 0; p < kc; ++p) {
    V b[NV];
#pragma GCC unroll 4
    for (int v = 0; v < NV; ++v) b[v] = *reinterpret_cast<const V *>(Bp + p * NR + v * B);
#pragma GCC unroll 8
    for (int i = 0; i < MR; ++i) {
      const V a = V{} + A[p * MR + i];
#pragma GCC unroll 4
      for (int v = 0; v < NV; ++v) c[i][v] += a * b[v];
    }
  }
#pragma GCC unroll 8
  for (int i = 0; i < MR; ++i)
#pragma GCC unroll 4
    for (int v = 0; v < NV; ++v) *reinterpret_cast<V *>(T + i * NR + v * B) = c[i][v];
}

struct Lauf {
  double **K;
  int n, b;
  double **R;
  int nR;
  const Schwachstellen_Regel *Regel;
  const Fortschritt_Anzeige *Anzeige;
  std::vector<double> Diagonale;  // diagonal before the elimination (relative test)
};

// Weak pivot of row i: 0 go on (pivot in *d), else stop.
int Pivot_pruefen(Lauf &L, int i, double *d) {
  const double grenze = std::max(Pivot_Grenze, Pivot_Grenze_relativ * std::fabs(L.Diagonale[i]));
  if (*d > grenze && std::isfinite(*d)) return 0;
  double S = 0;
  for (int m = 1; m <= L.nR; ++m) S += std::fabs(L.R[m][i]);
  const bool sperren = *L.Regel ? (*L.Regel)(i, *d, S) : S == 0;
  if (!sperren) return 1;
  *d = 1.0;
  L.K[i][1] = 1.0;
  return 0;
}

template <int B>
TR_INLINE int Zerlegen(Lauf &L) {
  // Tile sizes fill the vector registers (16 of SSE2 and AVX2, 32 of AVX-512).
  constexpr int MR = B <= 2 ? 4 : (B == 4 ? 6 : 8);
  constexpr int NV = B == 1 ? 4 : (B == 2 ? 2 : (B == 4 ? 2 : 3));
  constexpr int NR = NV * B;
  double **K = L.K;
  const int n = L.n, b = L.b, nR = L.nR;
  double **R = L.R;
  // Narrow bands gain nothing from panels: one panel over all rows. Else panels of 32 rows:
  // the rows inside a panel are reduced one by one over the whole band width, so wider
  // panels leave more of the work outside the tiles (measured best from w = 300 to 1000).
  const int nb = b < 24 ? n : 32;
  Puffer pA, pB, pT;
  std::vector<double> d(static_cast<std::size_t>(std::min(nb, n)) + 1);
  const int Schritt_Anzeige = 256;

  for (int i0 = 1; i0 <= n; i0 += nb) {
    const int i1 = std::min(n + 1, i0 + nb);     // panel rows i0 .. i1-1
    const int mT = std::min(b - 1, n - i1 + 1);  // rows below the panel within its reach
    const int nTr = mT > 0 ? (mT + MR - 1) / MR : 0, nTc = mT > 0 ? (mT + NR - 1) / NR : 0;
    const int kc = i1 - i0;
    double *Ap = nullptr, *Bp = nullptr;
    if (mT > 0) {
      Ap = pA.holen(static_cast<std::size_t>(nTr) * MR * kc);
      Bp = pB.holen(static_cast<std::size_t>(nTc) * NR * kc);
      std::memset(Ap, 0, sizeof(double) * static_cast<std::size_t>(nTr) * MR * kc);
      std::memset(Bp, 0, sizeof(double) * static_cast<std::size_t>(nTc) * NR * kc);
    }
    for (int i = i0; i < i1; ++i) {
      if (*L.Anzeige && (i == i0 || (i - 1) % Schritt_Anzeige == 0)) (*L.Anzeige)(i);
      double *zi = K[i];
      double di = zi[1];
      if (Pivot_pruefen(L, i, &di)) return i;
      const int jmax = std::min(b, n - i + 1);
      const int jPanel = std::min(jmax, i1 - i);  // rows r = i+j-1 inside the panel
      for (int j = 2; j <= jPanel; ++j) {
        const double a = zi[j];
        if (a == 0) continue;
        const double q = a / di;
        axpy_minus<B>(K[i + j - 1] + 1, q, zi + j, jmax - j + 1);
        for (int m = 1; m <= nR; ++m) R[m][i + j - 1] -= q * R[m][i];
      }
      const double inv = 1.0 / di;
      if (mT > 0) {
        // Row i in the columns below the panel: W (unscaled) and U (scaled) packed.
        const int p = i - i0;
        for (int t = 0; t < mT; ++t) {
          const int j = i1 + t - i + 1;
          if (j > jmax) break;
          const double w = zi[j];
          Ap[(t / MR) * MR * kc + p * MR + t % MR] = w;
          Bp[(t / NR) * NR * kc + p * NR + t % NR] = w * inv;
        }
      }
      for (int j = 2; j <= jmax; ++j) zi[j] *= inv;
      d[i - i0] = di;
    }
    if (mT > 0) {
      // Right-hand sides of the rows below: R[T] -= U(P, T)^T R[P] (R[P] not yet divided).
      for (int i = i0; i < i1; ++i) {
        const int j0 = i1 - i + 1, jmax = std::min(b, n - i + 1);
        if (j0 > jmax) continue;
        for (int m = 1; m <= nR; ++m)
          if (R[m][i] != 0) axpy_minus<B>(R[m] + i1, R[m][i], K[i] + j0, jmax - j0 + 1);
      }
    }
    for (int i = i0; i < i1; ++i)
      for (int m = 1; m <= nR; ++m) R[m][i] /= d[i - i0];
    if (mT > 0) {
      // Rows below: K(r, c) -= sum over the panel of W(p, r) U(p, c), c >= r.
      double *T = pT.holen(MR * NR);
      for (int tb = 0; tb < nTr; ++tb) {
        const int tr0 = tb * MR;
        const double *A = Ap + static_cast<std::size_t>(tb) * MR * kc;
        for (int cb = tr0 / NR; cb < nTc; ++cb) {
          const int tc0 = cb * NR;
          Kachel<B, MR, NV>(kc, A, Bp + static_cast<std::size_t>(cb) * NR * kc, T);
          const bool voll = tr0 + MR <= mT && tc0 + NR <= mT && tc0 >= tr0 + MR - 1;
          for (int ii = 0; ii < MR; ++ii) {
            const int tr = tr0 + ii;
            if (tr >= mT) break;
            double *z = K[i1 + tr] + 1 - tr;  // z[tc] = K(i1+tr, i1+tc)
            const double *t = T + ii * NR;
            if (voll) {
              for (int jj = 0; jj < NR; ++jj) z[tc0 + jj] -= t[jj];
            } else {
              const int von = std::max(0, tr - tc0), bis = std::min(NR, mT - tc0);
              for (int jj = von; jj < bis; ++jj) z[tc0 + jj] -= t[jj];
            }
          }
        }
      }
    }
  }
  return 0;
}

template <int B>
TR_INLINE void Rueckwaerts(double **K, int n, int b, double **R, int nR) {
  for (int i = n - 1; i >= 1; --i) {
    const int len = std::min(b, n - i + 1) - 1;
    if (len <= 0) continue;
    for (int m = 1; m <= nR; ++m) R[m][i] -= skalar<B>(K[i] + 2, R[m] + i + 1, len);
  }
}

#if TR_X86
int Zerlegen_basis(Lauf &L) { return Zerlegen<2>(L); }
void Rueckwaerts_basis(double **K, int n, int b, double **R, int nR) { Rueckwaerts<2>(K, n, b, R, nR); }

__attribute__((target("avx2,fma"))) int Zerlegen_avx2(Lauf &L) { return Zerlegen<4>(L); }
__attribute__((target("avx2,fma"))) void Rueckwaerts_avx2(double **K, int n, int b, double **R, int nR) {
  Rueckwaerts<4>(K, n, b, R, nR);
}
__attribute__((target("avx512f,fma"))) int Zerlegen_avx512(Lauf &L) { return Zerlegen<8>(L); }
__attribute__((target("avx512f,fma"))) void Rueckwaerts_avx512(double **K, int n, int b, double **R, int nR) {
  Rueckwaerts<8>(K, n, b, R, nR);
}

int Befehlssatz_vorhanden() {
  static const int stufe = [] {
    __builtin_cpu_init();
    int s = 0;
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) s = 1;
    if (s == 1 && __builtin_cpu_supports("avx512f")) s = 2;
    return s;
  }();
  return stufe;
}
#else
int Zerlegen_basis(Lauf &L) { return Zerlegen<1>(L); }
void Rueckwaerts_basis(double **K, int n, int b, double **R, int nR) { Rueckwaerts<1>(K, n, b, R, nR); }
int Befehlssatz_vorhanden() { return 0; }
#endif

int Befehlssatz_Wahl = -1;

int Befehlssatz() {
  return Befehlssatz_Wahl < 0 ? Befehlssatz_vorhanden() : std::min(Befehlssatz_Wahl, Befehlssatz_vorhanden());
}

}  // namespace

int Band_Befehlssatz_waehlen(int Stufe) {
  Befehlssatz_Wahl = Stufe;
  return Befehlssatz();
}

int Band_vorwaerts(double **K, int n, int b, double **R, int nR, const Schwachstellen_Regel &Regel,
                   const Fortschritt_Anzeige &Anzeige) {
  if (n < 1 || b < 1) return 0;
  Lauf L{K, n, b, R, nR, &Regel, &Anzeige, std::vector<double>(static_cast<std::size_t>(n) + 1)};
  for (int i = 1; i <= n; ++i) L.Diagonale[i] = K[i][1];
#if TR_X86
  switch (Befehlssatz()) {
    case 2:
      return Zerlegen_avx512(L);
    case 1:
      return Zerlegen_avx2(L);
  }
#endif
  return Zerlegen_basis(L);
}

void Band_rueckwaerts(double **K, int n, int b, double **R, int nR) {
  if (n < 1 || b < 1 || nR < 1) return;
#if TR_X86
  switch (Befehlssatz()) {
    case 2:
      return Rueckwaerts_avx512(K, n, b, R, nR);
    case 1:
      return Rueckwaerts_avx2(K, n, b, R, nR);
  }
#endif
  Rueckwaerts_basis(K, n, b, R, nR);
}
