// Stiffness method of the 3D frame: member axes, the 12 x 12 member matrix from two plane
// power-series members, rigid end offsets, couplings, assembly, right-hand sides, member
// end forces, reactions and the job driver.
#include "analysis/Rahmen3D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Bandloeser.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Federn.h"
#include "analysis/Potenzreihenstab.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabelement.h"
#include "analysis/Stabendkraefte.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Knotenformen3D.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

double Elementmatrix_3D[13][13];
double Drehmatrix_3D[4][4];
int ElementFrGr_3D[13];

namespace {

constexpr double Pi = 3.14159265358979323846;
using Matrix12 = double[13][13];

struct Vek {
  double x = 0, y = 0, z = 0;
};
Vek minus(const Vek &a, const Vek &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vek mal(double s, const Vek &a) { return {s * a.x, s * a.y, s * a.z}; }
double skalar(const Vek &a, const Vek &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Betrag(const Vek &a) { return std::sqrt(skalar(a, a)); }
Vek kreuz(const Vek &a, const Vek &b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The axes of the undeformed system are set up from x0Knot while this is set.
bool unverformt = false;
Vek Knoten(int k) {
  if (unverformt) return {x0Knot[k], y0Knot[k], z0Knot[k]};
  return {xKnot[k], yKnot[k], zKnot[k]};
}

// P = M (0, -1, 0) with M = Rz(a) Ry(b) Rx(g): minus the second column of M.
Vek Drehbezug(double a, double b, double g) {
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cg = std::cos(g),
               sg = std::sin(g);
  return {-(ca * sb * sg - sa * cg), -(sa * sb * sg + ca * cg), -(cb * sg)};
}

// Axes from the member vector d and the reference vector p (both from end A). 0 when p
// lies on the member axis.
int Achsen_setzen(const Vek &d, const Vek &p) {
  const double L = Betrag(d);
  if (!(L > 0)) return 0;
  const Vek ex = mal(1 / L, d);
  const Vek n = minus(p, mal(skalar(p, ex), ex));
  const Vek z = kreuz(d, p);
  const double ln = Betrag(n), lz = Betrag(z);
  if (!(ln > 1e-9 * std::max(1.0, Betrag(p))) || !(lz > 0)) return 0;
  const Vek ey = mal(1 / ln, n), ez = mal(1 / lz, z);
  const Vek Zeilen[3] = {ex, ey, ez};
  for (int i = 0; i < 3; ++i) {
    Drehmatrix_3D[i + 1][1] = Zeilen[i].x;
    Drehmatrix_3D[i + 1][2] = Zeilen[i].y;
    Drehmatrix_3D[i + 1][3] = Zeilen[i].z;
  }
  return 1;
}

void nullen(Matrix12 K) {
  for (int i = 0; i < 13; ++i)
    for (int j = 0; j < 13; ++j) K[i][j] = 0;
}

// r = R v (hin) or R^T v with the axes in hand.
void drehen(const double *v, double *r, bool hin) {
  for (int i = 1; i <= 3; ++i) {
    double s = 0;
    for (int k = 1; k <= 3; ++k) s += (hin ? Drehmatrix_3D[i][k] : Drehmatrix_3D[k][i]) * v[k - 1];
    r[i - 1] = s;
  }
}

double Knotenabstand(int m) {
  const int A = StabKnotLi[m], B = StabKnotRe[m];
  if (!Knoten_gueltig(A) || !Knoten_gueltig(B)) return 0;
  return Betrag(minus(Knoten(B), Knoten(A)));
}

// The rigid end offsets of a member in its axes: e[0] end A, e[1] end B, each [1..5] as
// read (zero at an end without offset). The arm of an end is (e1, e2, e3); e4 and e5 are
// the arm's y and z once more, as levers of the torsion. Where they do not fit the arm in
// the same way at both ends, the ends could not move as one rigid body with the member:
// the arm's own e2, e3 are taken (angepasst).
struct Versatzwerte {
  double e[2][6] = {};
  bool angepasst = false;
};

bool Versatz_holen(int m, Versatzwerte &v) {
  const int Bits = StabExzentr && Stab_gueltig(m) ? StabExzentr[m] : 0;
  if (!(Bits & 3)) return false;
  for (int Ende = 0; Ende < 2; ++Ende)
    if (Bits & (1 << Ende))
      for (int i = 1; i <= 5; ++i) v.e[Ende][i] = StabExzentrWerte[m][5 * Ende + i];
  const double Toleranz = 1e-9 * (1 + Knotenabstand(m));
  for (int k = 2; k <= 3; ++k)
    if (std::fabs((v.e[0][k + 2] - v.e[0][k]) - (v.e[1][k + 2] - v.e[1][k])) > Toleranz) v.angepasst = true;
  if (v.angepasst)
    for (auto &e : v.e) e[4] = e[2], e[5] = e[3];
  return true;
}

// Axes of the elastic part (the chord between the two ends of the arms) in member axes, rows
// x, y, z: the chord's direction, the member's y made normal to it, and their product. The
// unit matrix while the arms across the axis are equal at both ends.
void Sehnenachsen(int m, double Q[3][3]) {
  Versatzwerte v;
  Versatz_holen(m, v);
  const Vek d{Knotenabstand(m) + v.e[1][1] - v.e[0][1], v.e[1][2] - v.e[0][2], v.e[1][3] - v.e[0][3]};
  const double L = Betrag(d);
  const Vek ex = L > 0 ? mal(1 / L, d) : Vek{1, 0, 0};
  Vek ey = minus(Vek{0, 1, 0}, mal(ex.y, ex));
  const double ly = Betrag(ey);
  ey = ly > 0 ? mal(1 / ly, ey) : Vek{0, 1, 0};
  const Vek ez = kreuz(ex, ey);
  const Vek Zeilen[3] = {ex, ey, ez};
  for (int i = 0; i < 3; ++i) Q[i][0] = Zeilen[i].x, Q[i][1] = Zeilen[i].y, Q[i][2] = Zeilen[i].z;
}

// Local member matrix without end offsets into Elementmatrix_3D.
void Stabmatrix_ohne_Versatz(int m) {
  nullen(Elementmatrix_3D);
  Stabgeometrie_holen(m);
  static const int p[7] = {0, 1, 3, 5, 7, 9, 11};
  static const int q[7] = {0, 4, 2, 6, 10, 8, 12};
  static const double s[7] = {0, 1, -1, 1, 1, -1, 1};
  Stabsteifigkeit_Reihe(1, m, Elementmatrix_2D);
  Gelenke_einbauen(m, GelenkLiKopie ? GelenkLiKopie[m] : GelenkLi[m]);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) Elementmatrix_3D[p[i]][p[j]] = Elementmatrix_2D[i][j];
  Stabsteifigkeit_Reihe(2, m, Elementmatrix_2D);
  Gelenke_einbauen(m, -GelenkRe[m]);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) Elementmatrix_3D[q[i]][q[j]] = s[i] * s[j] * Elementmatrix_2D[i][j];
}

// The x-y plane reads the member's releases from GelenkRe while an object lives.
struct Ebene2_Gelenke {
  int m, alt;
  explicit Ebene2_Gelenke(int Stab) : m(Stab), alt(GelenkLiKopie[Stab]) { GelenkLiKopie[m] = GelenkRe[m]; }
  ~Ebene2_Gelenke() { GelenkLiKopie[m] = alt; }
};

// 12-vector x := S^T x for the offsets of member m: end forces in the axes of the elastic
// part to forces at the nodes in member axes.
void transponiert_anwenden(int m, double *x) {
  double S[13][13];
  if (!Versatzmatrix_3D(m, S)) return;
  double y[13] = {};
  for (int j = 1; j <= 12; ++j)
    for (int i = 1; i <= 12; ++i) y[j] += S[i][j] * x[i];
  for (int i = 1; i <= 12; ++i) x[i] = y[i];
}

// Local 12-vector to global and into the right-hand side of case i.
void Lasten_addieren(int i, const double *F) {
  for (int b = 0; b < 4; ++b) {
    double g[3];
    drehen(F + 1 + 3 * b, g, false);
    for (int k = 0; k < 3; ++k) {
      const int f = ElementFrGr_3D[1 + 3 * b + k];
      if (f >= 1 && f <= nFrGr) LastVektoren[i][f] += g[k];
    }
  }
}

bool Knoten_da(int n) { return Knoten_gueltig(n) && KnotFrGr[n] > 0; }

double Verschiebung(int r, int g) { return g >= 1 && g <= nFrGr ? LastVektoren[r][g] : 0.0; }

double **KnotKraft(int k) {
  double **t[6] = {KnotKraft1, KnotKraft2, KnotKraft3, KnotKraft4, KnotKraft5, KnotKraft6};
  return t[k - 1];
}
double *LagerKraft(int k) {
  double *t[6] = {LagerKraft1, LagerKraft2, LagerKraft3, LagerKraft4, LagerKraft5, LagerKraft6};
  return t[k - 1];
}

// Local member matrices (offsets not applied) of one evaluation of all cases.
std::vector<std::vector<double>> Lokale_Matrizen;

void Lokale_Matrix(int m, Matrix12 K) {
  if (m < static_cast<int>(Lokale_Matrizen.size()) && !Lokale_Matrizen[m].empty()) {
    for (int i = 1; i <= 12; ++i)
      for (int j = 1; j <= 12; ++j) K[i][j] = Lokale_Matrizen[m][(i - 1) * 12 + j - 1];
    return;
  }
  Stabmatrix_ohne_Versatz(m);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) K[i][j] = Elementmatrix_3D[i][j];
}

bool Stab_mit_Knoten(int m) {
  return StabKnotLi[m] != 0 && StabKnotRe[m] != 0 && Knoten_da(StabKnotLi[m]) && Knoten_da(StabKnotRe[m]);
}

int Drehmatrix_Stab_Knoten(int m);

// Third order: the axes of the undeformed member carried along by the turn that takes its
// chord onto the current chord. The rule of the reference point would turn the axes of a
// member that leaves the vertical by up to a right angle, and with them its section.
int Drehmatrix_mitgedreht(int m) {
  unverformt = true;
  const int ok0 = Drehmatrix_Stab_Knoten(m);
  unverformt = false;
  if (!ok0) return Drehmatrix_Stab_Knoten(m);
  const Vek e0{Drehmatrix_3D[1][1], Drehmatrix_3D[1][2], Drehmatrix_3D[1][3]};
  const Vek d = minus(Knoten(StabKnotRe[m]), Knoten(StabKnotLi[m]));
  const double L = Betrag(d);
  if (!(L > 0)) return 0;
  const Vek e = mal(1 / L, d), w = kreuz(e0, e);
  const double s = Betrag(w), c = skalar(e0, e);
  if (s < 1e-14) return c > 0 ? 1 : Drehmatrix_Stab_Knoten(m);
  const Vek k = mal(1 / s, w);
  for (int i = 1; i <= 3; ++i) {
    // Rodrigues: v c + (k x v) s + k (k.v)(1 - c).
    const Vek v{Drehmatrix_3D[i][1], Drehmatrix_3D[i][2], Drehmatrix_3D[i][3]};
    const Vek kv = kreuz(k, v);
    const double kd = skalar(k, v) * (1 - c);
    Drehmatrix_3D[i][1] = v.x * c + kv.x * s + k.x * kd;
    Drehmatrix_3D[i][2] = v.y * c + kv.y * s + k.y * kd;
    Drehmatrix_3D[i][3] = v.z * c + kv.z * s + k.z * kd;
  }
  return 1;
}

// The forces of the couplings on their nodes (K u of each coupling) into the node sums of
// case c, so that a coupled node is in balance and the force a coupling carries to a
// supported node stands in that node's reactions.
void Koppelkraefte_addieren(int c) {
  for (int k = 1; k <= nLink && KoppelKnotI; ++k) {
    const int I = KoppelKnotI[k], J = KoppelKnotJ[k];
    if (!Knoten_da(I) || !Knoten_da(J)) continue;
    if (KoppelArt[k] == 10) {
      // A coupling file is a stiffness block on the first node.
      if (!Koppeldatei_lesen(1, KoppelMatrix, k)) continue;
      for (int i = 1; i <= 6; ++i) {
        double F = 0;
        for (int j = 1; j <= 6; ++j) F += KoppelMatrix[i][j] * Verschiebung(c, KnotFrGr[I] + j - 1);
        KnotKraft(i)[I][c] += F;
      }
      continue;
    }
    if (I == J) continue;
    Federmatrix_3D(k, KoppelArt[k]);
    Elementmatrix_drehen_3D(-k);
    Element_FrGr_3D(-k);
    double u[13];
    for (int j = 1; j <= 12; ++j) u[j] = Verschiebung(c, ElementFrGr_3D[j]);
    for (int i = 1; i <= 12; ++i) {
      double F = 0;
      for (int j = 1; j <= 12; ++j) F += Elementmatrix_3D[i][j] * u[j];
      KnotKraft((i - 1) % 6 + 1)[i <= 6 ? I : J][c] += F;
    }
  }
}

}  // namespace

int Drehmatrix_Stab(int m) {
  if (bTHIII && job_Berechnung == Job_ThII && x0Knot && Stab_gueltig(m)) return Drehmatrix_mitgedreht(m);
  return Drehmatrix_Stab_Knoten(m);
}

int Drehmatrix_Stablasten(int m) {
  if (!Drehmatrix_Stab(m)) return 0;
  double Q[3][3], R[3][3];
  Sehnenachsen(m, Q);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) R[i][j] = Drehmatrix_3D[i + 1][j + 1];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      Drehmatrix_3D[i + 1][j + 1] = Q[i][0] * R[0][j] + Q[i][1] * R[1][j] + Q[i][2] * R[2][j];
  return 1;
}

namespace {

int Drehmatrix_Stab_Knoten(int m) {
  if (!Stab_gueltig(m)) return 0;
  const int A = StabKnotLi[m], B = StabKnotRe[m];
  if (A == 0 || B == 0 || !Knoten_gueltig(A) || !Knoten_gueltig(B)) return 0;
  const Vek a = Knoten(A), d = minus(Knoten(B), a);
  const double L = Betrag(d);
  if (!(L > 0)) return 0;
  Vek p;
  const double Winkel = StabWinkel[m];
  if (Winkel == 0) {
    const int r = StabWinkelBezug[m];
    if (r > 0) {
      if (!Knoten_gueltig(r)) return 0;
      p = minus(Knoten(r), a);
    } else if (r < 0) {
      if (-r > Hilfsknoten_max) return 0;
      p = minus({HilfsknotenX[-r], HilfsknotenY[-r], HilfsknotenZ[-r]}, a);
    } else if (std::fabs(d.x / L) + std::fabs(d.y / L) <= 1e-6) {
      p = {0, -1, 0};
    } else {
      p = {d.y, -d.x, 0};
    }
  } else {
    const double g = Pi * Winkel / 180;
    if (std::fabs(d.x) <= 0.001 && std::fabs(d.y) <= 0.001)
      p = Drehbezug(g, 0, 0);
    else  // the elevation from the horizontal length, so that M turns the x axis onto the member
      p = Drehbezug(std::atan2(d.y, d.x), std::atan2(-d.z, std::hypot(d.x, d.y)), g);
  }
  return Achsen_setzen(d, p);
}

}  // namespace

int Drehmatrix_Koppel(int k) {
  if (k < 1 || k > nLink || !KoppelWerte) return 0;
  const Vek d{KoppelWerte[k][4], KoppelWerte[k][5], KoppelWerte[k][6]};
  const double L = Betrag(d);
  if (!(L > 0)) return 0;
  const double Winkel = KoppelWerte[k][7];
  Vek p;
  if (Winkel == 0)
    p = std::fabs(d.x / L) + std::fabs(d.y / L) <= 1e-6 ? Vek{0, -1, 0} : Vek{d.y / L, -d.x / L, 0};
  else
    p = Drehbezug(std::atan2(d.y, d.x), std::atan2(-d.z, std::hypot(d.x, d.y)), Pi * Winkel / 180);
  return Achsen_setzen(d, p);
}

int Vektor_transformieren(int a, int Richtung, int Koppel, const double v[3], double r[3]) {
  int ok = 1;
  if (a > 0) ok = Koppel ? Drehmatrix_Koppel(a) : Drehmatrix_Stab(a);
  drehen(v, r, Richtung != 0);
  return ok;
}

void Knoten_FrGr_3D(int n, int FrGr[6]) {
  const int f = Knoten_gueltig(n) ? KnotFrGr[n] : 0;
  for (int i = 0; i < 6; ++i) FrGr[i] = f > 0 ? f + i : 0;
}

int Exzentrizitaetsmatrix_3D(int m, double T[13][13]) {
  Versatzwerte v;
  if (!Versatz_holen(m, v)) return 0;
  for (int i = 0; i < 13; ++i)
    for (int j = 0; j < 13; ++j) T[i][j] = i == j ? 1 : 0;
  // Slot o + 1..3 are the translations of the end, o + 4..6 its rotations.
  for (int Ende = 0; Ende < 2; ++Ende) {
    const double *e = v.e[Ende];
    const int o = 6 * Ende;
    T[o + 1][o + 5] = e[3], T[o + 1][o + 6] = -e[2], T[o + 2][o + 4] = -e[5], T[o + 2][o + 6] = e[1];
    T[o + 3][o + 4] = e[4], T[o + 3][o + 5] = -e[1];
  }
  return 1;
}

int Versatzmatrix_3D(int m, double S[13][13]) {
  double T[13][13];
  if (!Exzentrizitaetsmatrix_3D(m, T)) return 0;
  double Q[3][3];
  Sehnenachsen(m, Q);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      const int b = (i - 1) / 3;
      double x = 0;
      for (int k = 0; k < 3; ++k) x += Q[(i - 1) % 3][k] * T[3 * b + k + 1][j];
      S[i][j] = x;
    }
  return 1;
}

double Stablaenge_elastisch_3D(int m, double L) {
  Versatzwerte v;
  if (!Versatz_holen(m, v)) return L;
  const double d[3] = {L + v.e[1][1] - v.e[0][1], v.e[1][2] - v.e[0][2], v.e[1][3] - v.e[0][3]};
  return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

int Versatz_pruefen_3D(int m, std::string &Text) {
  Versatzwerte v;
  if (!Versatz_holen(m, v)) return 1;
  const double L = Knotenabstand(m);
  if (!(L + v.e[1][1] - v.e[0][1] > 1e-6 * std::max(1.0, L))) {
    Text = Text_formatiert(
        "Stab %i: die Exzentrizitäten längs der Stabachse lassen keine elastische Länge übrig", m);
    return 0;
  }
  if (v.angepasst)
    Text = Text_formatiert(
        "Stab %i: e4, e5 der Exzentrizität passen nicht zum starren Versatz e2, e3 - gerechnet mit e4 = e2, "
        "e5 = e3",
        m);
  return 1;
}

void Stabsteifigkeit_3D(int m) {
  Stabmatrix_ohne_Versatz(m);
  double S[13][13];
  if (!Versatzmatrix_3D(m, S)) return;
  // Rigid end offsets: S^T K S, so the matrix stays symmetric.
  double KS[13][13] = {};
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      double x = 0;
      for (int k = 1; k <= 12; ++k) x += Elementmatrix_3D[i][k] * S[k][j];
      KS[i][j] = x;
    }
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      double x = 0;
      for (int k = 1; k <= 12; ++k) x += S[k][i] * KS[k][j];
      Elementmatrix_3D[i][j] = x;
    }
}

void Elementmatrix_drehen_3D(int a) {
  const int ok = a > 0 ? Drehmatrix_Stab(a) : Drehmatrix_Koppel(-a);
  if (!ok) {
    nullen(Elementmatrix_3D);
    return;
  }
  const double(*R)[4] = Drehmatrix_3D;
  double H[13][13];
  // K R per block (columns), then R^T (K R) per block (rows).
  for (int i = 1; i <= 12; ++i)
    for (int bj = 0; bj < 4; ++bj)
      for (int j = 1; j <= 3; ++j) {
        double s = 0;
        for (int k = 1; k <= 3; ++k) s += Elementmatrix_3D[i][3 * bj + k] * R[k][j];
        H[i][3 * bj + j] = s;
      }
  for (int bi = 0; bi < 4; ++bi)
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 12; ++j) {
        double s = 0;
        for (int k = 1; k <= 3; ++k) s += R[k][i] * H[3 * bi + k][j];
        Elementmatrix_3D[3 * bi + i][j] = s;
      }
}

void Element_FrGr_3D(int a) {
  int A = 0, B = 0;
  if (a > 0 && Stab_gueltig(a)) {
    A = StabKnotLi[a], B = StabKnotRe[a];
  } else if (a < 0 && -a <= nLink && KoppelKnotI) {
    A = KoppelKnotI[-a], B = KoppelKnotJ[-a];
  }
  KnotLiAktuell = A;
  KnotReAktuell = B;
  int fa[6], fb[6];
  Knoten_FrGr_3D(A, fa);
  Knoten_FrGr_3D(B, fb);
  for (int i = 0; i < 6; ++i) {
    ElementFrGr_3D[1 + i] = fa[i];
    ElementFrGr_3D[7 + i] = fb[i];
  }
}

void Element_addieren_3D() {
  for (int i = 1; i <= 12; ++i) {
    const int gi = ElementFrGr_3D[i];
    if (gi < 1 || gi > nFrGr) continue;
    for (int j = 1; j <= 12; ++j) {
      const int gj = ElementFrGr_3D[j];
      if (gj < gi || gj > nFrGr || gj - gi + 1 > nBand) continue;
      Band_eintragen(gi, gj - gi + 1, Elementmatrix_3D[i][j]);
    }
  }
}

void Federmatrix_3D(int k, int Art) {
  nullen(Elementmatrix_3D);
  const int o = Art == 1 ? 0 : 3;
  for (int i = 1; i <= 3; ++i) {
    const double c = KoppelWerte[k][i];
    const int d = o + i;
    Elementmatrix_3D[d][d] = Elementmatrix_3D[d + 6][d + 6] = c;
    Elementmatrix_3D[d][d + 6] = Elementmatrix_3D[d + 6][d] = -c;
  }
}

int Steifigkeitsmatrix_aufstellen_3D() {
  const Band_nullen_beim_Eintragen Nullung(false);
  for (int l = 1; l <= nFeder && FederTab; ++l) {
    const int t = FederTab[l][1], n = FederTab[l][2];
    if (t < '1' || t > '6') continue;
    if (!Knoten_da(n)) {
      Meldung_einmal(Text_formatiert("Feder %i am Knoten %i ohne Freiheitsgrade übergangen", l, n));
      continue;
    }
    const int g = KnotFrGr[n] + t - '1';
    if (g <= nFrGr) Band_eintragen(g, 1, FederWerte[l][1]);
  }
  for (int m = 1; m <= nStab && Stab_gueltig(m); ++m) {
    if (StabKnotLi[m] == 0 || StabKnotRe[m] == 0) continue;
    Stabsteifigkeit_3D(m);
    Elementmatrix_drehen_3D(m);
    Element_FrGr_3D(m);
    Element_addieren_3D();
  }
  for (int k = 1; k <= nLink && KoppelKnotI; ++k) {
    if (KoppelKnotI[k] == 0 || KoppelKnotJ[k] == 0) continue;
    // A coupling file names one node: its block acts there.
    if (KoppelArt[k] == 10) {
      KnotLiAktuell = KoppelKnotI[k];
      KnotReAktuell = KoppelKnotJ[k];
      Koppeldatei_lesen(0, KoppelMatrix, k);
      continue;
    }
    if (KoppelKnotI[k] == KoppelKnotJ[k]) continue;
    Federmatrix_3D(k, KoppelArt[k]);
    Elementmatrix_drehen_3D(-k);
    Element_FrGr_3D(-k);
    Element_addieren_3D();
  }
  KFedern_einbauen(1);
  return 1;
}

void Stablasten_einbauen_3D(int i) {
  if (!LastVektoren || i < 1) return;
  std::vector<int> belastet;
  for (int j = 1; j <= nLast; ++j)
    if (LastFall[j] == i && std::abs(LastTyp[j]) > Lasttyp_Verschiebung3 && Stab_gueltig(LastOrt[j]))
      belastet.push_back(LastOrt[j]);
  std::sort(belastet.begin(), belastet.end());
  belastet.erase(std::unique(belastet.begin(), belastet.end()), belastet.end());
  for (int m : belastet) {
    if (!Stab_mit_Knoten(m)) continue;
    Stabgeometrie_holen(m);
    if (!(StabLaenge[m] > 0) || !Drehmatrix_Stab(m)) continue;
    double a[7], b[7];
    Einspannkraefte_berechnen(1, m, i, a);
    {
      const Ebene2_Gelenke Gelenke(m);
      Einspannkraefte_berechnen(2, m, i, b);
    }
    StabEndN[m][1] += a[1], StabEndN[m][2] -= a[4];
    StabEndQ[m][1] += a[2], StabEndQ[m][2] -= a[5];
    StabEndM[m][1] += a[3], StabEndM[m][2] -= a[6];
    StabEndMx[m][1] += b[1], StabEndMx[m][2] -= b[4];
    StabEndQy[m][1] += b[2], StabEndQy[m][2] -= b[5];
    StabEndMz[m][1] -= b[3], StabEndMz[m][2] += b[6];
    // Local loads at the two ends: force A, moment A, force B, moment B.
    double F[13] = {0, a[1], b[2], a[2], b[1], a[3], -b[3], a[4], b[5], a[5], b[4], a[6], -b[6]};
    transponiert_anwenden(m, F);
    Element_FrGr_3D(m);
    Lasten_addieren(i, F);
  }
}

void Lastvektor_aufstellen_3D() {
  const Stablasten_Index Index;
  for (int i = 1; i <= nLaFa; ++i) {
    std::fill(LastVektoren[i] + 1, LastVektoren[i] + nZeilenBand + 1, 0.0);
    std::fill(LagerVerschiebung[i] + 1, LagerVerschiebung[i] + nFrGr + 1, 0.0);
  }
  for (int i = 1; i <= nLaFa; ++i) {
    for (int m = 1; m <= nStab; ++m)
      for (int e = 1; e <= 2; ++e)
        StabEndN[m][e] = StabEndQ[m][e] = StabEndM[m][e] = StabEndMx[m][e] = StabEndQy[m][e] =
            StabEndMz[m][e] = 0;
    for (int j = 1; j <= nLast; ++j) {
      if (LastFall[j] != i) continue;
      const int t = LastTyp[j], n = LastOrt[j];
      const double w = LastWert1[j];
      if (t >= -6 && t <= 6 && t != 0) {
        if (!Knoten_da(n)) {
          Meldung_einmal(
              Text_formatiert("Last am Knoten %i ohne Freiheitsgrade übergangen (Lastfall %i)", n, i));
          continue;
        }
        if (t > 0)
          LastVektoren[i][KnotFrGr[n] + t - 1] += w;
        else
          LagerVerschiebung[i][KnotFrGr[n] - t - 1] += w;
      } else if (t == 0) {
        if (n < 1 || n > nLink || !KoppelKnotI) continue;
        const int I = KoppelKnotI[n], J = KoppelKnotJ[n], c = KoppelCode2 ? KoppelCode2[n] : 0;
        if (!Knoten_da(I) || !Knoten_da(J) || c < 1 || c > 6) {
          Meldung_einmal(
              Text_formatiert("Last an Kopplung %i ohne Freiheitsgrade übergangen (Lastfall %i)", n, i));
          continue;
        }
        LastVektoren[i][KnotFrGr[I] + c - 1] += w;
        LastVektoren[i][KnotFrGr[J] + c - 1] -= w;
      }
    }
    Stablasten_einbauen_3D(i);
    const int col = (job_Berechnung == Job_ThII || (job_Berechnung == Job_Knicken && Knick_Verfahren == 3))
                        ? SpaltenIndex[0]
                        : SpaltenIndex[i];
    Ergebnisspalte_speichern(col);
  }
}

void Stabendkraefte_berechnen_3D(int r, int c) {
  if (!StabEndN || r < 1 || r > nSpalten || c < 0 || c > nSpalten) return;
  for (int m = 1; m <= nStab; ++m) {
    StabEndN[m][1] = ErgNLi[m][c], StabEndN[m][2] = ErgNRe[m][c];
    StabEndQ[m][1] = ErgQLi[m][c], StabEndQ[m][2] = ErgQRe[m][c];
    StabEndM[m][1] = ErgMLi[m][c], StabEndM[m][2] = ErgMRe[m][c];
    StabEndMx[m][1] = ErgMxLi[m][c], StabEndMx[m][2] = ErgMxRe[m][c];
    StabEndQy[m][1] = ErgMyLi[m][c], StabEndQy[m][2] = ErgMyRe[m][c];
    StabEndMz[m][1] = ErgMzLi[m][c], StabEndMz[m][2] = ErgMzRe[m][c];
  }
  for (int m = 1; m <= nStab; ++m) {
    if (!Stab_mit_Knoten(m) || !Drehmatrix_Stab(m)) continue;
    Stabgeometrie_holen(m);
    double u[13];
    Element_FrGr_3D(m);
    for (int b = 0; b < 4; ++b) {
      const double g[3] = {Verschiebung(r, ElementFrGr_3D[1 + 3 * b]),
                           Verschiebung(r, ElementFrGr_3D[2 + 3 * b]),
                           Verschiebung(r, ElementFrGr_3D[3 + 3 * b])};
      drehen(g, u + 1 + 3 * b, true);
    }
    double S[13][13];
    if (Versatzmatrix_3D(m, S)) {
      double v[13] = {};
      for (int i = 1; i <= 12; ++i)
        for (int k = 1; k <= 12; ++k) v[i] += S[i][k] * u[k];
      for (int i = 1; i <= 12; ++i) u[i] = v[i];
    }
    double K[13][13];
    Lokale_Matrix(m, K);
    double f[13];
    for (int i = 1; i <= 12; ++i) {
      double s = 0;
      for (int k = 1; k <= 12; ++k) s += K[i][k] * u[k];
      f[i] = s;
    }
    Endkraefte_3D(m, f);
  }
}

void Stabmatrix_lokal_3D(int m) { Stabmatrix_ohne_Versatz(m); }

void Endkraefte_3D(int m, const double f[13]) {
  StabEndN[m][1] -= f[1], StabEndN[m][2] += f[7];
  StabEndQy[m][1] -= f[2], StabEndQy[m][2] += f[8];
  StabEndQ[m][1] -= f[3], StabEndQ[m][2] += f[9];
  StabEndMx[m][1] -= f[4], StabEndMx[m][2] += f[10];
  StabEndM[m][1] -= f[5], StabEndM[m][2] += f[11];
  StabEndMz[m][1] -= f[6], StabEndMz[m][2] += f[12];
}

int Auflagerkraefte_berechnen_3D(int c) {
  if (!KnotKraft1 || !KnotKraft6 || c < 1 || c > nSpalten) return 1;
  for (int n = 1; n <= nKnot; ++n)
    for (int k = 1; k <= 6; ++k) KnotKraft(k)[n][c] = 0;
  const double phi = Dyn_Lasten && LaFaDyn && c <= nLaFa + nLaKo ? LaFaDyn[4][c] : 1.0;
  for (int j = 1; j <= nLast; ++j) {
    const int t = LastTyp[j], n = LastOrt[j];
    if (LastFall[j] != c) continue;
    if (t == 0 && n >= 1 && n <= nLink && KoppelKnotI && KoppelCode2) {
      // A load on a coupling: the pair on its two nodes, as in the right-hand side.
      const int I = KoppelKnotI[n], J = KoppelKnotJ[n], d = KoppelCode2[n];
      if (!Knoten_da(I) || !Knoten_da(J) || d < 1 || d > 6) continue;
      KnotKraft(d)[I][c] -= LastWert1[j] * phi;
      KnotKraft(d)[J][c] += LastWert1[j] * phi;
      continue;
    }
    if (t < 1 || t > 6 || !Knoten_da(n)) continue;
    KnotKraft(t)[n][c] -= LastWert1[j] * phi;
  }
  for (int m = 1; m <= nStab; ++m) {
    if (!Stab_mit_Knoten(m) || !Drehmatrix_Stab(m)) continue;
    double f[13] = {0,
                    -StabEndN[m][1],
                    -StabEndQy[m][1],
                    -StabEndQ[m][1],
                    -StabEndMx[m][1],
                    -StabEndM[m][1],
                    -StabEndMz[m][1],
                    StabEndN[m][2],
                    StabEndQy[m][2],
                    StabEndQ[m][2],
                    StabEndMx[m][2],
                    StabEndM[m][2],
                    StabEndMz[m][2]};
    // Forces at the member ends act on the nodes through the rigid offsets.
    transponiert_anwenden(m, f);
    const int A = StabKnotLi[m], B = StabKnotRe[m];
    for (int b = 0; b < 4; ++b) {
      double g[3];
      drehen(f + 1 + 3 * b, g, false);
      const int n = b < 2 ? A : B, o = (b % 2) * 3;
      for (int k = 0; k < 3; ++k) KnotKraft(o + k + 1)[n][c] += g[k];
    }
  }
  for (int l = 1; l <= nFeder; ++l)
    for (int k = 1; k <= 6; ++k) FederKraft[l][k] = 0;
  for (int l = 1; l <= nFeder; ++l) {
    const int t = FederTab[l][1], n = FederTab[l][2];
    if (t >= '1' && t <= '6') {
      if (!Knoten_da(n)) continue;
      const int d = t - '0';
      const double F = FederWerte[l][1] * Verschiebung(c, KnotFrGr[n] + d - 1);
      FederKraft[l][d] = -F;
      KnotKraft(d)[n][c] += F;
    } else if (t == 'K') {
      const int s = FederTab[l][2], u = FederTab[l][3];
      int a = 0, b = 0;
      const int gs = Feder_FrGr(s, a), gt = Feder_FrGr(u, b);
      if (gs < 1 || gt < 1) continue;
      const int i = Federtyp_FrGr(FederTab[s][1]), j = Federtyp_FrGr(FederTab[u][1]);
      const double w = FederWerte[l][1];
      const double Fs = -w * Verschiebung(c, gt), Ft = -w * Verschiebung(c, gs);
      FederKraft[s][i] += Fs;
      FederKraft[u][j] += Ft;
      KnotKraft(i)[a][c] -= Fs;
      KnotKraft(j)[b][c] -= Ft;
    } else {
      // The spring block refuses such letters; a stray one stops the command, not the program.
      Meldung_zeigen(Meldung_Fehler, "Fehler", Text_formatiert("Federtyp nicht bekannt (Feder %i)", l));
      ListeMeldung.push_back("Federtyp nicht bekannt");
      return 0;
    }
  }
  Koppelkraefte_addieren(c);
  for (int s = 1; s <= nLager; ++s) {
    const int n = LagerTab[s][2];
    const bool da = Knoten_da(n);
    for (int k = 1; k <= 6; ++k) LagerKraft(k)[s] = da ? KnotKraft(k)[n][c] : 0;
  }
  Summen_bilden();
  return 1;
}

int Ergebnisse_berechnen_3D() {
  // With several cases every member matrix is built once for all of them.
  if (nLaFa > 1) {
    Lokale_Matrizen.assign(static_cast<size_t>(nStab) + 1, {});
    for (int m = 1; m <= nStab; ++m) {
      if (!Stab_mit_Knoten(m)) continue;
      Stabmatrix_ohne_Versatz(m);
      auto &K = Lokale_Matrizen[m];
      K.resize(144);
      for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) K[(i - 1) * 12 + j - 1] = Elementmatrix_3D[i][j];
    }
  }
  int ok = 1;
  for (int i = 1; i <= nLaFa && ok; ++i) {
    if (Dyn_Lasten && LaFaDyn && LaFaDyn[1][i] == 0) continue;
    const int Spalte = SpaltenIndex[i];
    Stabendkraefte_berechnen_3D(i, Spalte);
    ok = Auflagerkraefte_berechnen_3D(i);
    if (ok) Ergebnisspalte_speichern(Spalte);
  }
  Lokale_Matrizen.clear();
  return ok;
}

int System_rechnen_3D() {
  if (job_Berechnung < Job_ThI || job_Berechnung > Job_Einflusslinien) return 0;
  std::vector<std::string> Hinweise;  // the run empties the message list first
  // A member whose axes cannot be set up would turn its stiffness into nothing unseen.
  for (int m = 1; m <= nStab && Stab_gueltig(m); ++m) {
    const int A = StabKnotLi[m], B = StabKnotRe[m];
    if (A == 0 || B == 0 || !Knoten_gueltig(A) || !Knoten_gueltig(B) || !(StabLaenge[m] >= 0)) continue;
    const double L = std::sqrt(std::pow(xKnot[B] - xKnot[A], 2) + std::pow(yKnot[B] - yKnot[A], 2) +
                               std::pow(zKnot[B] - zKnot[A], 2));
    std::string Text;
    if (L > 0 && !Versatz_pruefen_3D(m, Text)) {
      ListeMeldung.push_back(Text);
      Meldung_zeigen(Meldung_Fehler, "Fehler", Text + "\nDie Berechnung wird nicht ausgeführt.");
      return 0;
    }
    if (!Text.empty()) Hinweise.push_back(Text);
    if (L > 0 && !Drehmatrix_Stab_Knoten(m)) {
      const std::string Text = Text_formatiert(
          "Stab %i: die Stabachsen sind nicht bestimmt - der Bezugspunkt (Knoten, Hilfsknoten) liegt auf der "
          "Stabachse oder fehlt",
          m);
      ListeMeldung.push_back(Text);
      Meldung_zeigen(Meldung_Fehler, "Fehler", Text + "\nDie Berechnung wird nicht ausgeführt.");
      return 0;
    }
  }
  const int Ergebnis = System_rechnen();
  ListeMeldung.insert(ListeMeldung.end(), Hinweise.begin(), Hinweise.end());
  return Ergebnis;
}
