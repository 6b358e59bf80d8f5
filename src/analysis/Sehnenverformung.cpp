// Third order: member deformation relative to the chord in its current position (a rigid
// motion of the member gives no force) and the end forces from it.
#include "analysis/Sehnenverformung.h"

#include <cmath>

#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "model/Knotentabelle.h"
#include "model/Modell.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

namespace {

using Matrix3 = double[3][3];

int FrGr(int n) { return Knoten_gueltig(n) && KnotFrGr ? KnotFrGr[n] : 0; }
double Wert(const double *U, int f, int k) { return U && f > 0 && f + k <= nFrGr ? U[f + k] : 0.0; }

// Rotation matrix of the rotation vector t (Rodrigues).
void Drehung(const double t[3], Matrix3 Q) {
  const double w = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
  const double a = w > 1e-8 ? std::sin(w) / w : 1 - w * w / 6;
  const double b = w > 1e-8 ? (1 - std::cos(w)) / (w * w) : 0.5 - w * w / 24;
  const double S[3][3] = {{0, -t[2], t[1]}, {t[2], 0, -t[0]}, {-t[1], t[0], 0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double SS = 0;
      for (int k = 0; k < 3; ++k) SS += S[i][k] * S[k][j];
      Q[i][j] = (i == j ? 1 : 0) + a * S[i][j] + b * SS;
    }
}

// Rotation vector of the rotation matrix D (inverse of Drehung for angles below pi).
void Drehvektor(const Matrix3 D, double t[3]) {
  const double c = std::fmin(1.0, std::fmax(-1.0, (D[0][0] + D[1][1] + D[2][2] - 1) / 2));
  const double w = std::acos(c), s = std::sin(w);
  const double f = w > 1e-8 ? w / (2 * s) : 0.5 + w * w / 12;
  t[0] = f * (D[2][1] - D[1][2]);
  t[1] = f * (D[0][2] - D[2][0]);
  t[2] = f * (D[1][0] - D[0][1]);
}

// Axes of member m with its nodes (and its reference node) put at x0 + U, or at x0 without
// U, into R; the node coordinates are put back.
int Achsen(int m, const double *U, Matrix3 R) {
  const int Knoten[3] = {StabKnotLi[m], StabKnotRe[m], StabWinkelBezug[m] > 0 ? StabWinkelBezug[m] : 0};
  double alt[3][3];
  for (int i = 0; i < 3; ++i) {
    const int n = Knoten[i];
    if (!Knoten_gueltig(n)) continue;
    alt[i][0] = xKnot[n], alt[i][1] = yKnot[n], alt[i][2] = zKnot[n];
    const int f = FrGr(n);
    xKnot[n] = x0Knot[n] + Wert(U, f, 0);
    yKnot[n] = y0Knot[n] + Wert(U, f, 1);
    zKnot[n] = z0Knot[n] + Wert(U, f, 2);
  }
  const int ok = Drehmatrix_Stab(m);
  for (int i = 2; i >= 0; --i) {
    const int n = Knoten[i];
    if (!Knoten_gueltig(n)) continue;
    xKnot[n] = alt[i][0], yKnot[n] = alt[i][1], zKnot[n] = alt[i][2];
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) R[i][j] = Drehmatrix_3D[i + 1][j + 1];
  return ok;
}

// Member end forces from the local forces f (slots of the member matrix), the fixed-end
// forces of column c being in the end-force arrays already.
void Endkraefte_2D(int m, const double f[7]) {
  StabEndN[m][1] -= f[1], StabEndN[m][2] += f[4];
  StabEndQ[m][1] -= f[2], StabEndQ[m][2] += f[5];
  StabEndM[m][1] -= f[3], StabEndM[m][2] += f[6];
}

void Sehnenkraefte_2D(const double *U, double *Korrektur) {
  for (int m = 1; m <= nStab; ++m) {
    if (StabKnotLi[m] == 0 || StabKnotRe[m] == 0) continue;
    double d[7], L, cs, sn;
    Stabgeometrie_holen(m);
    const int a = FrGr(StabKnotLi[m]), b = FrGr(StabKnotRe[m]);
    if (a < 1 || b < 1 || !Sehnenverformung_2D(m, U, d, L, cs, sn)) continue;
    Stabsteifigkeit_aufstellen(m);
    Gelenke_einbauen(m, GelenkLiKopie ? GelenkLiKopie[m] : 0);
    double u[7];
    for (int o : {0, 3}) {
      const int g = o ? b : a;
      const double x = Wert(U, g, 0), y = Wert(U, g, 1);
      u[1 + o] = x * cs - y * sn;
      u[2 + o] = x * sn + y * cs;
      u[3 + o] = Wert(U, g, 2);
    }
    double f[7], D[7];
    for (int i = 1; i <= 6; ++i) {
      f[i] = D[i] = 0;
      for (int j = 1; j <= 6; ++j) {
        f[i] += Elementmatrix_2D[i][j] * d[j];
        D[i] += Elementmatrix_2D[i][j] * (d[j] - u[j]);
      }
    }
    Endkraefte_2D(m, f);
    if (!Korrektur) continue;
    for (int o : {0, 3}) {
      const int g = o ? b : a;
      Korrektur[g] += D[1 + o] * cs + D[2 + o] * sn;
      Korrektur[g + 1] += -D[1 + o] * sn + D[2 + o] * cs;
      Korrektur[g + 2] += D[3 + o];
    }
  }
}

void Sehnenkraefte_3D(const double *U, double *Korrektur) {
  for (int m = 1; m <= nStab; ++m) {
    if (StabKnotLi[m] == 0 || StabKnotRe[m] == 0) continue;
    const int a = FrGr(StabKnotLi[m]), b = FrGr(StabKnotRe[m]);
    double d[13], L;
    if (a < 1 || b < 1 || !Sehnenverformung_3D(m, U, d, L)) continue;
    double R[4][4];
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) R[i][j] = Drehmatrix_3D[i][j];
    // Node displacements in member axes, the linear measure the band counts.
    double u[13];
    for (int k = 0; k < 4; ++k) {
      const int g = k < 2 ? a : b, o = (k % 2) * 3;
      for (int i = 1; i <= 3; ++i) {
        u[3 * k + i] = 0;
        for (int j = 1; j <= 3; ++j) u[3 * k + i] += R[i][j] * Wert(U, g, o + j - 1);
      }
    }
    // Through the rigid end offsets to the member ends.
    double T[13][13];
    const bool Versatz = Exzentrizitaetsmatrix_3D(m, T);
    double dE[13], uE[13];
    for (int i = 1; i <= 12; ++i) {
      dE[i] = Versatz ? 0 : d[i], uE[i] = Versatz ? 0 : u[i];
      for (int k = 1; k <= 12 && Versatz; ++k) dE[i] += T[i][k] * d[k], uE[i] += T[i][k] * u[k];
    }
    Stabmatrix_lokal_3D(m);
    double f[13], D[13];
    for (int i = 1; i <= 12; ++i) {
      f[i] = D[i] = 0;
      for (int j = 1; j <= 12; ++j) {
        f[i] += Elementmatrix_3D[i][j] * dE[j];
        D[i] += Elementmatrix_3D[i][j] * (dE[j] - uE[j]);
      }
    }
    Endkraefte_3D(m, f);
    if (!Korrektur) continue;
    double DK[13];
    for (int i = 1; i <= 12; ++i) {
      DK[i] = Versatz ? 0 : D[i];
      for (int k = 1; k <= 12 && Versatz; ++k) DK[i] += T[k][i] * D[k];
    }
    for (int k = 0; k < 4; ++k) {
      const int g = k < 2 ? a : b, o = (k % 2) * 3;
      for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) Korrektur[g + o + j - 1] += R[i][j] * DK[3 * k + i];
    }
  }
}

}  // namespace

int Sehnenverformung_2D(int m, const double *U, double d[7], double &L, double &cs, double &sn) {
  const int A = StabKnotLi[m], B = StabKnotRe[m];
  L = cs = sn = 0;
  if (!Knoten_gueltig(A) || !Knoten_gueltig(B)) return 0;
  const int a = FrGr(A), b = FrGr(B);
  // The second degree of freedom points against y.
  const double x0 = x0Knot[B] - x0Knot[A], y0 = y0Knot[B] - y0Knot[A];
  const double x = x0 + Wert(U, b, 0) - Wert(U, a, 0), y = y0 - Wert(U, b, 1) + Wert(U, a, 1);
  const double L0 = std::hypot(x0, y0);
  L = std::hypot(x, y);
  if (!(L > 0) || !(L0 > 0)) return 0;
  cs = x / L, sn = y / L;
  // Turn of the chord, counter-clockwise like the rotations; of the turns that differ by
  // whole circles the one nearest to the turn of the nodes (members may go round).
  const double Knoten = (Wert(U, a, 2) + Wert(U, b, 2)) / 2;
  const double Drehung = Knoten + std::remainder(std::atan2(y, x) - std::atan2(y0, x0) - Knoten, 2 * M_PI);
  d[0] = 0;
  d[1] = d[2] = d[5] = 0;
  d[3] = Wert(U, a, 2) - Drehung;
  d[4] = L - L0;
  d[6] = Wert(U, b, 2) - Drehung;
  return 1;
}

int Sehnenverformung_3D(int m, const double *U, double d[13], double &L) {
  const int A = StabKnotLi[m], B = StabKnotRe[m];
  L = 0;
  if (!Knoten_gueltig(A) || !Knoten_gueltig(B)) return 0;
  Matrix3 R0, R;
  if (!Achsen(m, nullptr, R0) || !Achsen(m, U, R)) return 0;
  const int a = FrGr(A), b = FrGr(B);
  double L0 = 0;
  for (int k = 0; k < 3; ++k) {
    const double *x0[3] = {x0Knot, y0Knot, z0Knot};
    const double s0 = x0[k][B] - x0[k][A];
    L0 += s0 * s0;
    L += std::pow(s0 + Wert(U, b, k) - Wert(U, a, k), 2);
  }
  L0 = std::sqrt(L0), L = std::sqrt(L);
  if (!(L > 0) || !(L0 > 0)) return 0;
  for (int i = 0; i <= 12; ++i) d[i] = 0;
  d[7] = L - L0;
  // Turn of each node relative to the member axes: D = R Q R0^T, in member axes.
  for (int e = 0; e < 2; ++e) {
    const int g = e ? b : a;
    const double t[3] = {Wert(U, g, 3), Wert(U, g, 4), Wert(U, g, 5)};
    Matrix3 Q, QR0, D;
    Drehung(t, Q);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        QR0[i][j] = 0;
        for (int k = 0; k < 3; ++k) QR0[i][j] += Q[i][k] * R0[j][k];
      }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        D[i][j] = 0;
        for (int k = 0; k < 3; ++k) D[i][j] += R[i][k] * QR0[k][j];
      }
    Drehvektor(D, d + 4 + 6 * e);
  }
  // The axes of the deformed member stay in hand.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) Drehmatrix_3D[i][j] = R[i - 1][j - 1];
  return 1;
}

void Sehnenkraefte_berechnen(const double *U, int c, double *Korrektur) {
  if (!StabEndN || c < 0 || c > nSpalten) return;
  for (int m = 1; m <= nStab; ++m) {
    StabEndN[m][1] = ErgNLi[m][c], StabEndN[m][2] = ErgNRe[m][c];
    StabEndQ[m][1] = ErgQLi[m][c], StabEndQ[m][2] = ErgQRe[m][c];
    StabEndM[m][1] = ErgMLi[m][c], StabEndM[m][2] = ErgMRe[m][c];
    if (isRAHM) {
      StabEndMx[m][1] = ErgMxLi[m][c], StabEndMx[m][2] = ErgMxRe[m][c];
      StabEndQy[m][1] = ErgMyLi[m][c], StabEndQy[m][2] = ErgMyRe[m][c];
      StabEndMz[m][1] = ErgMzLi[m][c], StabEndMz[m][2] = ErgMzRe[m][c];
    }
  }
  if (isRAHM)
    Sehnenkraefte_3D(U, Korrektur);
  else if (isORVO)
    Sehnenkraefte_2D(U, Korrektur);
}
