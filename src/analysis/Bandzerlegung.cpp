// Elimination of the symmetric band (K = U^T D U) with the right-hand sides of all cases in
// the same sweep, and the back substitution. Rows are reduced in panels: the panel's own
// triangle row by row, its block row to the right as a triangular solve in register tiles,
// then the rows below receive the panel's contribution as one rank update in register
// tiles, so nearly all the work runs at matrix-product speed. The tiles keep every entry's
// operations and their order as in a row-by-row reduction of the panel, so results do not
// depend on them. On x86-64 the hot loops exist for the plain set and
// for AVX2/FMA (and AVX-512), picked once at run time; elsewhere, and with TRAMINO_PORTABLE,
// they are plain loops over doubles. Every multiply-add is one expression, so the compiler
// fuses it where the target has FMA under its default contraction (GCC and clang alike).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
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
      if (!p) n = 0;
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

// Register tile subtracted in place, in the order of p as row-wise updates do it:
// Z[i][0 .. NV*B) -= A[p*la + i] Bm[p*lb + ..] for p < kc. As a triangular solve the rows
// of the tile then lose their contributions to each other, Z[i] -= A[(kc+q)*la + i] Z[q] for
// q < i, so that A holds the factors of rows kc .. kc+MR-1 as well.
template <int B, int MR, int NV, bool Dreieck>
TR_INLINE void Abziehen(int kc, const double *A, int la, const double *Bm, int lb, double *const *Z) {
  using V = typename Vek<B>::V;
  using U = typename Vek<B>::U;
  V c[MR][NV];
#pragma GCC unroll 8
  for (int i = 0; i < MR; ++i)
#pragma GCC unroll 4
    for (int v = 0; v < NV; ++v) c[i][v] = *reinterpret_cast<const U *>(Z[i] + v * B);
  for (int p = 0; p < kc; ++p) {
    V b[NV];
#pragma GCC unroll 4
    for (int v = 0; v < NV; ++v) b[v] = *reinterpret_cast<const V *>(Bm + p * lb + v * B);
#pragma GCC unroll 8
    for (int i = 0; i < MR; ++i) {
      const V a = A[p * la + i] - V{};
#pragma GCC unroll 4
      for (int v = 0; v < NV; ++v) c[i][v] = c[i][v] - a * b[v];
    }
  }
  if constexpr (Dreieck) {
#pragma GCC unroll 8
    for (int q = 0; q < MR; ++q)
#pragma GCC unroll 8
      for (int i = q + 1; i < MR; ++i) {
        const V a = A[(kc + q) * la + i] - V{};
#pragma GCC unroll 4
        for (int v = 0; v < NV; ++v) c[i][v] = c[i][v] - a * c[q][v];
      }
  }
#pragma GCC unroll 8
  for (int i = 0; i < MR; ++i)
#pragma GCC unroll 4
    for (int v = 0; v < NV; ++v) *reinterpret_cast<U *>(Z[i] + v * B) = c[i][v];
}

// Register tile of the rank update: c[MR][NV*B] = sum over p < kc of A[p*ld + i] (broadcast)
// times Bm[p*ld + ..]. With Z (rows of the band) the tile is subtracted from Z, else stored
// to T[MR][NV*B].
template <int B, int MR, int NV>
TR_INLINE void Kachel(int kc, const double *A, const double *Bm, int ld, double *const *Z, double *T) {
  using V = typename Vek<B>::V;
  using U = typename Vek<B>::U;
  constexpr int NR = NV * B;
  V c[MR][NV];
#pragma GCC unroll 8
  for (int i = 0; i < MR; ++i)
#pragma GCC unroll 4
    for (int v = 0; v < NV; ++v) c[i][v] = V{};
  for (int p = 0; p < kc; ++p) {
    V b[NV];
#pragma GCC unroll 4
    for (int v = 0; v < NV; ++v) b[v] = *reinterpret_cast<const V *>(Bm + p * ld + v * B);
#pragma GCC unroll 8
    for (int i = 0; i < MR; ++i) {
      const V a = A[p * ld + i] - V{};  // broadcast (x - 0 is x)
#pragma GCC unroll 4
      for (int v = 0; v < NV; ++v) c[i][v] += a * b[v];
    }
  }
  if (Z) {
#pragma GCC unroll 8
    for (int i = 0; i < MR; ++i)
#pragma GCC unroll 4
      for (int v = 0; v < NV; ++v) {
        U *z = reinterpret_cast<U *>(Z[i] + v * B);
        z[0] = z[0] - c[i][v];
      }
  } else {
#pragma GCC unroll 8
    for (int i = 0; i < MR; ++i)
#pragma GCC unroll 4
      for (int v = 0; v < NV; ++v) *reinterpret_cast<V *>(T + i * NR + v * B) = c[i][v];
  }
}

struct Lauf {
  double **K;
  int n, b;
  double **R;
  int nR;
  const Schwachstellen_Regel *Regel;
  const Fortschritt_Anzeige *Anzeige;
  std::vector<double> Diagonale;  // diagonal before the elimination (relative test)
  bool Vorzeichen_frei = false;   // indefinite: a pivot of either sign, only zero stops
};

// Weak pivot of row i: 0 go on (pivot in *d), else stop.
int Pivot_pruefen(Lauf &L, int i, double *d) {
  if (L.Vorzeichen_frei) return *d != 0 && std::isfinite(*d) ? 0 : 1;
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
  // Tile sizes fill the vector registers (16 of SSE2 and AVX2, 32 of AVX-512); the panel's
  // block row is packed in column blocks of PW, a multiple of both tile sides.
  constexpr int MR = B <= 2 ? 4 : (B == 4 ? 6 : 8);
  constexpr int NV = B == 1 ? 4 : (B == 2 ? 2 : (B == 4 ? 2 : 3));
  constexpr int NR = NV * B;
  constexpr int PW = std::lcm(MR, NR);
  double **K = L.K;
  const int n = L.n, b = L.b, nR = L.nR;
  double **R = L.R;
  // Narrow bands gain nothing from panels: one panel over all rows, reduced row by row.
  // Else panels of nb rows: the panel's triangle row by row, its block row to the right as
  // a triangular solve in register tiles, the rows below as one rank update.
  int nb = b < 24 ? n : 32;
  Puffer pW, pU, pQ, pT, pR;
  if (nb < n) {
    // The panel buffers at their largest; refused memory leaves the row-by-row path.
    const std::size_t kp = (nb + MR - 1) / MR * MR, nBl = (b - 1 + PW - 1) / PW, Block = nBl * kp * PW;
    if (!pW.holen(Block) || !pU.holen(Block) || !pQ.holen(kp * kp) || !pT.holen(MR * NR) ||
        !pR.holen(static_cast<std::size_t>(nb) * MR))
      nb = n;
  }
  double *Z[MR];  // rows of a register tile
  std::vector<double> d(static_cast<std::size_t>(std::min(nb, n)) + 1);
  const int Schritt_Anzeige = 256;

  for (int i0 = 1; i0 <= n; i0 += nb) {
    const int i1 = std::min(n + 1, i0 + nb);     // panel rows i0 .. i1-1
    const int mT = std::min(b - 1, n - i1 + 1);  // rows below the panel within its reach
    const int kc = i1 - i0;
    const int kp = (kc + MR - 1) / MR * MR;  // panel rows rounded up to whole tiles
    const int nBl = mT > 0 ? (mT + PW - 1) / PW : 0;
    const std::size_t Blockgroesse = static_cast<std::size_t>(kp) * PW;
    // W: the block row right of the panel (rows p < kp, columns t < mT), unscaled; U the
    // same divided by the pivots; Q(q, r) the factors of the panel's triangle.
    double *W = nullptr, *Up = nullptr, *Q = nullptr;
    if (mT > 0) {
      W = pW.holen(nBl * Blockgroesse);
      Up = pU.holen(nBl * Blockgroesse);
      Q = pQ.holen(static_cast<std::size_t>(kp) * kp);
      std::memset(W, 0, sizeof(double) * nBl * Blockgroesse);
      std::memset(Q, 0, sizeof(double) * static_cast<std::size_t>(kp) * kp);
    }
    // Row p reaches column t < Ende(p) of the block row (end of its band or of the system).
    auto Ende = [&](int i) { return std::min(mT, std::min(b, n - i + 1) + i - i1); };
    if (mT > 0)
      for (int i = i0; i < i1; ++i) {
        const int p = i - i0, e = Ende(i);
        const double *z = K[i] + i1 - i + 1;
        for (int t0 = 0; t0 < e; t0 += PW)
          std::memcpy(W + (t0 / PW) * Blockgroesse + p * PW, z + t0, sizeof(double) * std::min(PW, e - t0));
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
        if (Q) Q[(i - i0) * kp + i - i0 + j - 1] = q;
        axpy_minus<B>(K[i + j - 1] + 1, q, zi + j, jPanel - j + 1);
        for (int m = 1; m <= nR; ++m) R[m][i + j - 1] -= q * R[m][i];
      }
      const double inv = 1.0 / di;
      for (int j = 2; j <= jPanel; ++j) zi[j] *= inv;
      d[i - i0] = di;
    }
    if (mT > 0) {
      // The block row: W(r) -= sum over q < r of Q(q, r) W(q), tile by tile.
      for (int t0 = 0; t0 < mT; t0 += NR) {
        double *Wt = W + (t0 / PW) * Blockgroesse + t0 % PW;
        for (int r0 = 0; r0 < kp; r0 += MR) {
          for (int ii = 0; ii < MR; ++ii) Z[ii] = Wt + (r0 + ii) * PW;
          Abziehen<B, MR, NV, true>(r0, Q + r0, kp, Wt, PW, Z);
        }
      }
      // Scaled into U (whole blocks, zeros stay zeros) and into the band.
      using V = typename Vek<B>::V;
      for (int i = i0; i < i1; ++i) {
        const int p = i - i0, e = Ende(i);
        const V inv = 1.0 / d[p] - V{};
        double *z = K[i] + i1 - i + 1;
        for (int t0 = 0; t0 < nBl * PW; t0 += PW) {
          const std::size_t o = (t0 / PW) * Blockgroesse + p * PW;
          for (int k = 0; k < PW; k += B)
            *reinterpret_cast<V *>(Up + o + k) = *reinterpret_cast<const V *>(W + o + k) * inv;
          if (t0 < e) std::memcpy(z + t0, Up + o, sizeof(double) * std::min(PW, e - t0));
        }
      }
      // Right-hand sides of the rows below: R[T] -= U(P, T)^T R[P] (R[P] not yet divided);
      // several cases in register tiles of MR cases.
      if (nR == 1) {
        for (int i = i0; i < i1; ++i) {
          const int j0 = i1 - i + 1, jmax = std::min(b, n - i + 1);
          if (j0 <= jmax && R[1][i] != 0) axpy_minus<B>(R[1] + i1, R[1][i], K[i] + j0, jmax - j0 + 1);
        }
      } else {
        double *Rp = pR.holen(static_cast<std::size_t>(kc) * MR);
        double Leer[NR] = {};  // rows of the tile beyond the last case
        for (int m0 = 1; m0 <= nR; m0 += MR) {
          const int mz = std::min(MR, nR - m0 + 1);
          for (int p = 0; p < kc; ++p)
            for (int ii = 0; ii < MR; ++ii) Rp[p * MR + ii] = ii < mz ? R[m0 + ii][i0 + p] : 0.0;
          int tc0 = 0;
          for (; tc0 + NR <= mT; tc0 += NR) {
            for (int ii = 0; ii < MR; ++ii) Z[ii] = ii < mz ? R[m0 + ii] + i1 + tc0 : Leer;
            Abziehen<B, MR, NV, false>(kc, Rp, MR, Up + (tc0 / PW) * Blockgroesse + tc0 % PW, PW, Z);
          }
          if (tc0 < mT) {
            const double *Bm = Up + (tc0 / PW) * Blockgroesse + tc0 % PW;
            for (int ii = 0; ii < mz; ++ii) {
              double *z = R[m0 + ii] + i1 + tc0;
              for (int p = 0; p < kc; ++p) {
                const double a = Rp[p * MR + ii];
                for (int t = 0; t < mT - tc0; ++t) z[t] -= a * Bm[p * PW + t];
              }
            }
          }
        }
      }
    }
    for (int i = i0; i < i1; ++i)
      for (int m = 1; m <= nR; ++m) R[m][i] /= d[i - i0];
    if (mT > 0) {
      // Rows below: K(r, c) -= sum over the panel of W(p, r) U(p, c), c >= r.
      double *T = pT.holen(MR * NR);
      for (int tr0 = 0; tr0 < mT; tr0 += MR) {
        const double *A = W + (tr0 / PW) * Blockgroesse + tr0 % PW;
        for (int tc0 = tr0 / NR * NR; tc0 < mT; tc0 += NR) {
          const double *Bm = Up + (tc0 / PW) * Blockgroesse + tc0 % PW;
          const bool voll = tr0 + MR <= mT && tc0 + NR <= mT && tc0 >= tr0 + MR - 1;
          if (voll) {
            for (int ii = 0; ii < MR; ++ii) Z[ii] = K[i1 + tr0 + ii] + 1 - tr0 - ii + tc0;
            Kachel<B, MR, NV>(kc, A, Bm, PW, Z, nullptr);
            continue;
          }
          Kachel<B, MR, NV>(kc, A, Bm, PW, nullptr, T);
          for (int ii = 0; ii < MR; ++ii) {
            const int tr = tr0 + ii;
            if (tr >= mT) break;
            double *z = K[i1 + tr] + 1 - tr;  // z[tc] = K(i1+tr, i1+tc)
            const double *t = T + ii * NR;
            const int von = std::max(0, tr - tc0), bis = std::min(NR, mT - tc0);
            for (int jj = von; jj < bis; ++jj) z[tc0 + jj] -= t[jj];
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

// Row by row, all cases at once: the band is read once, whatever the number of cases.
template <int B>
TR_INLINE void Vorwaerts(double **K, int n, int b, double **R, int nR) {
  for (int i = 1; i <= n; ++i) {
    const double *z = K[i];
    const int len = std::min(b, n - i + 1) - 1;
    for (int m = 1; m <= nR; ++m) {
      double *r = R[m];
      const double x = r[i];
      if (x != 0 && len > 0) axpy_minus<B>(r + i + 1, x, z + 2, len);
      r[i] = x / z[1];
    }
  }
}

#if TR_X86
int Zerlegen_basis(Lauf &L) { return Zerlegen<2>(L); }
void Rueckwaerts_basis(double **K, int n, int b, double **R, int nR) { Rueckwaerts<2>(K, n, b, R, nR); }
void Vorwaerts_basis(double **K, int n, int b, double **R, int nR) { Vorwaerts<2>(K, n, b, R, nR); }

__attribute__((target("avx2,fma"))) int Zerlegen_avx2(Lauf &L) { return Zerlegen<4>(L); }
__attribute__((target("avx2,fma"))) void Rueckwaerts_avx2(double **K, int n, int b, double **R, int nR) {
  Rueckwaerts<4>(K, n, b, R, nR);
}
__attribute__((target("avx2,fma"))) void Vorwaerts_avx2(double **K, int n, int b, double **R, int nR) {
  Vorwaerts<4>(K, n, b, R, nR);
}
__attribute__((target("avx512f,fma"))) int Zerlegen_avx512(Lauf &L) { return Zerlegen<8>(L); }
__attribute__((target("avx512f,fma"))) void Rueckwaerts_avx512(double **K, int n, int b, double **R, int nR) {
  Rueckwaerts<8>(K, n, b, R, nR);
}
__attribute__((target("avx512f,fma"))) void Vorwaerts_avx512(double **K, int n, int b, double **R, int nR) {
  Vorwaerts<8>(K, n, b, R, nR);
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
void Vorwaerts_basis(double **K, int n, int b, double **R, int nR) { Vorwaerts<1>(K, n, b, R, nR); }
int Befehlssatz_vorhanden() { return 0; }
#endif

int Befehlssatz_Wahl = -1;

int Befehlssatz() {
  return Befehlssatz_Wahl < 0 ? Befehlssatz_vorhanden() : std::min(Befehlssatz_Wahl, Befehlssatz_vorhanden());
}

int Zerlegen_mit_Befehlssatz(Lauf &L) {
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

}  // namespace

int Band_Befehlssatz_waehlen(int Stufe) {
  Befehlssatz_Wahl = Stufe;
  return Befehlssatz();
}

int Band_vorwaerts(double **K, int n, int b, double **R, int nR, const Schwachstellen_Regel &Regel,
                   const Fortschritt_Anzeige &Anzeige) {
  if (n < 1 || b < 1) return 0;
  Lauf L{K, n, b, R, nR, &Regel, &Anzeige, std::vector<double>(static_cast<std::size_t>(n) + 1), false};
  for (int i = 1; i <= n; ++i) L.Diagonale[i] = K[i][1];
  return Zerlegen_mit_Befehlssatz(L);
}

int Band_Determinante(double **K, int n, int b, double *LogBetrag, int *Negativ) {
  *LogBetrag = 0;
  if (Negativ) *Negativ = 0;
  if (n < 1 || b < 1) return 1;
  const Schwachstellen_Regel keine_Regel;
  const Fortschritt_Anzeige keine_Anzeige;
  Lauf L{K, n, b, nullptr, 0, &keine_Regel, &keine_Anzeige, {}, true};
  if (Zerlegen_mit_Befehlssatz(L) != 0) return 0;
  int Vorzeichen = 1;
  for (int i = 1; i <= n; ++i) {
    const double d = K[i][1];
    *LogBetrag += std::log(std::fabs(d));
    if (d < 0) {
      Vorzeichen = -Vorzeichen;
      if (Negativ) ++*Negativ;
    }
  }
  return Vorzeichen;
}

namespace {

// Forward (vorwaerts) or back substitution with the loops of the instruction set in use.
void Einsetzen(double **K, int n, int b, double **R, int nR, bool vorwaerts) {
#if TR_X86
  switch (Befehlssatz()) {
    case 2:
      return (vorwaerts ? Vorwaerts_avx512 : Rueckwaerts_avx512)(K, n, b, R, nR);
    case 1:
      return (vorwaerts ? Vorwaerts_avx2 : Rueckwaerts_avx2)(K, n, b, R, nR);
  }
#endif
  (vorwaerts ? Vorwaerts_basis : Rueckwaerts_basis)(K, n, b, R, nR);
}

}  // namespace

void Band_rueckwaerts(double **K, int n, int b, double **R, int nR) {
  if (n < 1 || b < 1 || nR < 1) return;
  Einsetzen(K, n, b, R, nR, false);
}

void Band_vorwaerts_einsetzen(double **K, int n, int b, double **R, int nR) {
  if (n < 1 || b < 1) return;
  Einsetzen(K, n, b, R, nR, true);
}
