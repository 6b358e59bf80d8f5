// Strain-plane engine: uncracked state, Newton iteration, ultimate strains of the
// concrete and steel, ultimate load factor, reinforcement design, old-code factor.
#include "stressstrain/Dehnungsebene.h"

#include <algorithm>
#include <cmath>

#include "model/Dateien.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Schnittkraefte.h"
#include "stressstrain/Varnok_Querschnitt.h"

// Finds the plane of strain at which a cross-section balances given forces, and from it the load
// factor or bar areas of a load case. The plane, targets and sums below are shared state: callers
// set the targets, each Newton step turns sums and targets into a new plane, and the next
// integration linearises the forces at that plane. The load search repeats this iteration with
// scaled forces, and the bar design repeats the load search with scaled areas. The strain check
// runs inside every solved step, so a 0 can mean a singular system as well as an exceeded strain.
double QS_eps0 = 0, QS_kx = 0, QS_ky = 0;
double QS_N = 0, QS_Mz = 0, QS_My = 0;
QS_Linearisierung QS_Summen;
double Varnok_Gesamtkraefte[3] = {0, 0, 0};
double QS_eps_unten = 0, QS_eps_oben = 0, QS_eps_Bew = 0;
double QS_Gamma = 0, QS_N_LF = 0, QS_M1_LF = 0, QS_M2_LF = 0;
int Varnok_Iteration = 0;
int QS_nicht_konvergiert = 0;
int MKappa_aktiv = 0;

namespace {

// The old code's concrete limit of -3.5 per mille, set by the iteration's B flag.
int B_Grenze = 1;

// Returns 0 for a contour number out of range or without corners. A nonzero n also guarantees that
// index n + 1 exists in Varnok_Poly_x[c], which the loops over the closing entry rely on.
int Konturpunkte(int c) {
  if (c < 1 || c >= static_cast<int>(Varnok_Index.size())) return 0;
  const int n = Varnok_Index[c];
  if (n < 1 || n + 1 >= static_cast<int>(Varnok_Poly_x[c].size())) return 0;
  return n;
}

// An empty area table gives -1, so loops starting at 1 do not run.
int Punkte() { return std::min(nVarnok_Punkt, static_cast<int>(Varnok_Punkt_A.size()) - 1); }

double Dehnung(double u, double v) { return QS_eps0 + QS_kx * u + QS_ky * v; }

// Concrete of the section: the + material of contour 1 when it was built as concrete.
const Varnok_Materialeintrag *Beton() {
  // Only the + side of contour 1 decides. A null result makes Grenzdehnungen_pruefen accept any
  // plane and sets the default target of 1.0 in Bewehrung_bemessen.
  if (nVarnok_Kontur < 1 || Varnok_Poly_Info.size() < 2) return nullptr;
  const int m = Varnok_Poly_Info[1][1];
  if (m == 0 || !Material_gueltig(m)) return nullptr;
  const auto &e = Varnok_Material[m];
  return e.Betonart == 'B' || e.Betonart == 'C' ? &e : nullptr;
}

// Strains and stresses of the current plane at every corner and point area;
// linear: the uncracked law E (eps + pre-strain).
void Ergebnisse_speichern(bool linear) {
  auto Spannung = [linear](int m, double eps) {
    if (m == 0 || !Material_gueltig(m)) return 0.0;
    // The linear law has to add the pre-strain itself; the stress lines evaluated by
    // Materialspannung are already shifted by it.
    if (linear) return (eps + Varnok_Material[m].Vordehnung) * Varnok_Material[m].E;
    return Materialspannung(m, eps);
  };
  for (int c = 1; c <= nVarnok_Kontur; ++c) {
    const int n = Konturpunkte(c);
    for (int k = 1; k <= n + (n > 0); ++k) {
      const double eps = Dehnung(Varnok_Poly_x[c][k], Varnok_Poly_y[c][k]);
      Varnok_Kontur_eps[c][k] = eps;
      Varnok_Kontur_sig_plus[c][k] = Spannung(Varnok_Poly_Info[c][1], eps);
      Varnok_Kontur_sig_minus[c][k] = Spannung(Varnok_Poly_Info[c][2], eps);
    }
  }
  for (int j = 1; j <= Punkte(); ++j) {
    const double eps = Dehnung(Varnok_Punkt_x[j], Varnok_Punkt_y[j]);
    Varnok_Punkt_eps[j] = eps;
    Varnok_Punkt_sig_plus[j] = Spannung(Varnok_Punkt_Info[j][1], eps);
    Varnok_Punkt_Kraft[j] = Varnok_Punkt_A[j] * Varnok_Punkt_sig_plus[j];
    Varnok_Punkt_sig_minus[j] = Spannung(Varnok_Punkt_Info[j][2], eps);
  }
}

}  // namespace

void Dehnungsebene_zuruecksetzen() {
  QS_eps0 = QS_kx = QS_ky = 0;
  QS_N = QS_Mz = QS_My = 0;
  QS_Summen = QS_Linearisierung{};
  Varnok_Gesamtkraefte[0] = Varnok_Gesamtkraefte[1] = Varnok_Gesamtkraefte[2] = 0;
  QS_eps_unten = QS_eps_oben = QS_eps_Bew = 0;
  QS_Gamma = QS_N_LF = QS_M1_LF = QS_M2_LF = 0;
  Varnok_Iteration = 0;
  QS_nicht_konvergiert = 0;
  B_Grenze = 1;
}

// Sums E-weighted moments of the full contours and point areas, then solves once. The material on
// side 2 enters with a negative sign and so takes its share out again. The closing solve includes
// the strain check, so 0 is also returned when the linear plane exceeds the limits.
int ZustandI_rechnen() {
  auto &S = QS_Summen;
  S = QS_Linearisierung{};
  double M[Momente_Anzahl];
  for (int c = 1; c <= nVarnok_Kontur; ++c) {
    const int n = Konturpunkte(c);
    if (!n) continue;
    for (int Seite = 1; Seite <= 2; ++Seite) {
      const int m = Varnok_Poly_Info[c][Seite];
      if (m == 0 || !Material_gueltig(m)) continue;
      if (static_cast<int>(Varnok_Schnitt_x[c].size()) < n + 2) {
        Varnok_Schnitt_x[c].resize(n + 2, 0.0);
        Varnok_Schnitt_y[c].resize(n + 2, 0.0);
      }
      for (int k = 1; k <= n; ++k) {
        Varnok_Schnitt_x[c][k] = Varnok_Poly_x[c][k];
        Varnok_Schnitt_y[c][k] = Varnok_Poly_y[c][k];
      }
      Varnok_Schnitt_n[c] = n;
      Polygon_Momente(c, 1, M);
      const double E = Seite == 1 ? Varnok_Material[m].E : -Varnok_Material[m].E;
      // From sig = E (eps + pre-strain), the constant part goes into N0, Mu0 and Mv0. Taking it
      // from the signed E subtracts side 2 here too.
      const double a = E * Varnok_Material[m].Vordehnung;
      S.K11 += E * M[0], S.K12 += E * M[1], S.K13 += E * M[2];
      S.K22 += E * M[3], S.K23 += E * M[4], S.K33 += E * M[5];
      S.N0 += a * M[0], S.Mu0 += a * M[1], S.Mv0 += a * M[2];
    }
  }
  for (int j = 1; j <= Punkte(); ++j)
    for (int Seite = 1; Seite <= 2; ++Seite) {
      const int m = Varnok_Punkt_Info[j][Seite];
      if (m == 0 || !Material_gueltig(m)) continue;
      double P[6];
      Punktflaeche_Momente(Seite == 1 ? Varnok_Punkt_A[j] : -Varnok_Punkt_A[j], Varnok_Punkt_x[j],
                           Varnok_Punkt_y[j], P);
      const double E = Varnok_Material[m].E, a = E * Varnok_Material[m].Vordehnung;
      S.K11 += E * P[0], S.K12 += E * P[1], S.K13 += E * P[2];
      // The mixed moment is P[5] and the v-v moment P[4], the reverse of the order in M above.
      S.K22 += E * P[3], S.K23 += E * P[5], S.K33 += E * P[4];
      S.N0 += a * P[0], S.Mu0 += a * P[1], S.Mv0 += a * P[2];
    }
  if (!Newtonschritt_loesen()) return 0;
  Ergebnisse_speichern(true);
  return 1;
}

int Newtonschritt_loesen() {
  // Works on copies of the sums, because a direction without stiffness is replaced below and
  // QS_Summen must keep the integrated values.
  const auto &S = QS_Summen;
  double K11 = S.K11, K12 = S.K12, K13 = S.K13, K22 = S.K22, K23 = S.K23, K33 = S.K33;
  // My is defined as -int sig u dA, hence the changed sign in the second equation.
  const double r1 = QS_N - S.N0, r2 = -QS_My - S.Mu0, r3 = QS_Mz - S.Mv0;
  // A direction the section cannot resist and no force asks for keeps its parameter at 0.
  auto still = [](double d, double o1, double o2, double r) {
    // Example: with all bars on u = 0 and no My, the kx row is zero; a 1 on the diagonal then
    // yields kx = 0. With a My the row stays zero, the determinant vanishes and the step fails.
    return d < 1e-12 && std::fabs(d) + std::fabs(o1) + std::fabs(o2) < 1e-12 && std::fabs(r) < 1e-12;
  };
  if (still(K11, K12, K13, r1)) K11 = 1, K12 = K13 = 0;
  if (still(K22, K12, K23, r2)) K22 = 1, K12 = K23 = 0;
  if (still(K33, K13, K23, r3)) K33 = 1, K13 = K23 = 0;
  const double det =
      K11 * K22 * K33 + 2 * K12 * K13 * K23 - K11 * K23 * K23 - K22 * K13 * K13 - K33 * K12 * K12;
  // Written as a negation so that a NaN determinant is rejected as well as a small or negative
  // one.
  if (!(det >= 1e-12)) {
    if (fileProt) {
      std::fprintf(fileProt, "Fehler: Nennerdeterminante zu klein %f\n", det);
      std::fprintf(fileProt, "%+.6e  %+.6e  %+.6e\n", K11, K12, K13);
      std::fprintf(fileProt, "%+.6e  %+.6e  %+.6e\n", K12, K22, K23);
      std::fprintf(fileProt, "%+.6e  %+.6e  %+.6e\n", K13, K23, K33);
    }
    return 0;
  }
  QS_eps0 =
      ((K22 * K33 - K23 * K23) * r1 + (K13 * K23 - K33 * K12) * r2 + (K12 * K23 - K22 * K13) * r3) / det;
  QS_kx = ((K13 * K23 - K33 * K12) * r1 + (K11 * K33 - K13 * K13) * r2 + (K12 * K13 - K11 * K23) * r3) / det;
  QS_ky = ((K12 * K23 - K22 * K13) * r1 + (K12 * K13 - K11 * K23) * r2 + (K11 * K22 - K12 * K12) * r3) / det;
  return Grenzdehnungen_pruefen(QS_N, std::hypot(QS_Mz, QS_My));
}

int Dehnungsebene_iterieren(int B_Flag, FILE *Spur, int Grenze, int *Schritte) {
  *Schritte = 0;
  Varnok_Iteration = 0;
  B_Grenze = B_Flag != 0;
  double e0 = 1e20, kx = 1e20, ky = 1e20;
  if (!ZustandI_rechnen()) return -1;
  for (int i = 1; i <= Grenze + 1; ++i) {
    Varnok_Iteration = i;
    if (!Newtonschritt_loesen()) return 0;
    if (QS_eps0 == 0 && QS_kx == 0 && QS_ky == 0) QS_eps0 = -1e-9;
    if (Schnittkraefte_integrieren(i, QS_eps0, QS_kx, QS_ky, &Varnok_Gesamtkraefte[0],
                                   &Varnok_Gesamtkraefte[1], &Varnok_Gesamtkraefte[2]) < 0)
      return 0;
    // Compared after the integration, so on convergence the forces and sums already belong to the
    // final plane. The start values of 1e20 keep the first step from converging.
    const double Aenderung = std::fabs(QS_eps0 - e0) + std::fabs(QS_kx - kx) + std::fabs(QS_ky - ky);
    e0 = QS_eps0, kx = QS_kx, ky = QS_ky;
    if (Aenderung < 1e-9 && i > 1) {
      *Schritte = i;
      break;
    }
    if (Varnok_Protokoll && Spur) {
      std::fprintf(Spur, "%i-te Iteration: eps = ( %6.3f + %6.3f*x + %6.3f*y)/1000\n\n", i, QS_eps0 * 1000,
                   QS_kx * 1000, QS_ky * 1000);
      std::fprintf(Spur, "Soll-Werte:  Nu = %f    Mxu = %f   Myu = %f\n", QS_N * 1000, QS_Mz * 1000,
                   QS_My * 1000);
      std::fprintf(Spur, " Ist-Werte:  Nu'= %f    Mxu'= %f   Myu'= %f\n", Varnok_Gesamtkraefte[0] * 1000,
                   Varnok_Gesamtkraefte[1] * 1000, Varnok_Gesamtkraefte[2] * 1000);
    }
    if (const int n = Konturpunkte(1))
      for (int k = 1; k <= n + 1; ++k)
        Varnok_Kontur_eps[1][k] = Dehnung(Varnok_Poly_x[1][k], Varnok_Poly_y[1][k]);
  }
  if (!Varnok_LF_eps0.empty()) {
    Varnok_LF_eps0[0] = QS_eps0;
    Varnok_LF_kx[0] = QS_kx;
    Varnok_LF_ky[0] = QS_ky;
  }
  Ergebnisse_speichern(false);
  return 1;
}

// Smallest strain comes from corners and bars together, while the largest prefers the bars.
// QS_eps_unten and QS_eps_oben are stored before the bars are looked at and so describe the
// contours only; point areas of size 0 are skipped.
void Randdehnungen_bestimmen(double *eps_min, double *eps_max, double *d) {
  double emin = 1e20, umin = 0, vmin = 0;
  double kmax = -1e20, ukmax = 0, vkmax = 0;
  int mkmax = 0;
  for (int c = 1; c <= nVarnok_Kontur; ++c) {
    const int n = Konturpunkte(c);
    for (int k = 1; k <= n + (n > 0); ++k) {
      const double u = Varnok_Poly_x[c][k], v = Varnok_Poly_y[c][k], e = Dehnung(u, v);
      if (e < emin) emin = e, umin = u, vmin = v;
      if (e > kmax) kmax = e, ukmax = u, vkmax = v, mkmax = Varnok_Poly_Info[c][1];
    }
  }
  QS_eps_unten = emin;
  QS_eps_oben = kmax;
  double pmax = -1e20, umax = 0, vmax = 0;
  bool Stahl = false;
  for (int j = 1; j <= Punkte(); ++j) {
    if (Varnok_Punkt_A[j] == 0) continue;
    const double u = Varnok_Punkt_x[j], v = Varnok_Punkt_y[j], e = Dehnung(u, v);
    if (e < emin) emin = e, umin = u, vmin = v;
    if (e > pmax) pmax = e, umax = u, vmax = v;
    Stahl = true;
  }
  if (!Stahl) pmax = 0;
  QS_eps_Bew = pmax;
  // A cracked contour edge beyond the bars does not govern: only one whose material
  // still carries stress there.
  if (kmax > 0 && pmax > 0 && kmax > pmax) {
    if (Materialspannung(mkmax, kmax) != 0) pmax = kmax, umax = ukmax, vmax = vkmax;
  } else if (kmax > pmax) {
    // Reached when no bar is in tension: the contour edge then governs without the stress test.
    pmax = kmax, umax = ukmax, vmax = vkmax;
  }
  const bool kx0 = std::fabs(QS_kx) < 1e-7, ky0 = std::fabs(QS_ky) < 1e-7;
  if (kx0 && ky0)
    *d = 0;
  else if (kx0)
    *d = std::fabs(vmax - vmin);
  else if (ky0)
    *d = std::fabs(umax - umin);
  else
    *d = std::hypot(umax - umin, vmax - vmin);
  *eps_min = emin;
  *eps_max = pmax;
}

// Tests the contour strains and QS_eps_Bew, the globals that Randdehnungen_bestimmen has just set
// for this plane; of the returned values only d is used.
int Grenzdehnungen_pruefen(double N, double M) {
  const auto *b = Beton();
  if (!b) return 1;
  double emin = 0, emax = 0, d = 0;
  Randdehnungen_bestimmen(&emin, &emax, &d);
  double eps_lim = b->nAbschnitte > 0 ? b->eps[1] : 0;
  double eps_cu = -0.0035, eps_c2 = -0.002, Verhaeltnis = 0.75, Stahl = 0.005;
  if (b->Betonart == 'B' && B_Grenze) eps_lim = -0.0035;
  if (b->Betonart == 'C') {
    Stahl = 0.025;
    eps_cu = b->Beton_eps_cu;
    eps_c2 = b->Beton_eps_c2;
    if (N < 0 && std::fabs(M) <= 0.1 * d * -N) eps_c2 = -0.0022 * (1 + b->Kriechzahl);
    Verhaeltnis = eps_c2 != 0 ? (eps_cu - eps_c2) / eps_c2 : 0;
  }
  if (!MKappa_aktiv && QS_eps_oben < 0) {
    // Under full compression the limit falls linearly with the least compressed corner. With
    // -0.0035, -0.002 and ratio 0.75, a corner at -0.001 gives -0.0035 + 0.00075 = -0.00275, and
    // at -0.002 the limit is -0.002 itself.
    eps_lim = eps_cu - QS_eps_oben * Verhaeltnis;
    if (d == 0) eps_lim = eps_c2;
  }
  return !(QS_eps_unten < eps_lim || QS_eps_Bew > Stahl);
}

// Bisection that reopens its upper bound after each carried load, so factors above the initial 2
// can be found: 1 is tried first, then 1.5 if carried or 0.5 if not. It ends when a carried factor
// lies within 1e-5 of the previous one, or after 100 trials.
int Traglast_suchen(int lf) {
  if (lf < 1 || lf > nVarnok_LF || lf >= static_cast<int>(Varnok_LF_N.size())) return 0;
  double lo = 0, hi = 2, g_getragen = -1;
  int Ergebnis = 0;
  QS_nicht_konvergiert = 0;
  auto Versuch = [lf](double g) {
    QS_Gamma = g;
    QS_N_LF = Varnok_LF_N[lf], QS_M1_LF = Varnok_LF_M1[lf], QS_M2_LF = Varnok_LF_M2[lf];
    QS_N = g * QS_N_LF, QS_Mz = g * QS_M1_LF, QS_My = g * QS_M2_LF;
    // Every trial starts from zero plane and sums, so its result does not depend on the trial
    // before.
    QS_eps0 = QS_kx = QS_ky = 0;
    QS_Summen = QS_Linearisierung{};
    int Schritte = 0;
    const int r = Dehnungsebene_iterieren(1, fileErg, Varnok_Iterationen, &Schritte);
    if (r == 1 && Schritte == 0) {
      // A plane that found no equilibrium does not carry the load.
      ++QS_nicht_konvergiert;
      if (fileProt) std::fprintf(fileProt, "Dehnungsebene nicht konvergiert bei Gamma = %.5f\n", g);
      return 0;
    }
    return r;
  };
  for (int Versuche = 1; Versuche <= 100; ++Versuche) {
    const double g = (lo + hi) / 2;
    Ergebnis = Versuch(g);
    if (Ergebnis < 0) break;
    if (Ergebnis == 1) {
      g_getragen = g;
      if (std::fabs(g - lo) < 1e-5) break;
      lo = g;
      hi = 2 * g;
    } else {
      hi = g;
    }
  }
  // When the last trial failed, the highest carried factor is computed again so that plane, forces
  // and stresses left behind match the factor stored.
  if (Ergebnis == 0 && g_getragen >= 0) Ergebnis = Versuch(g_getragen);
  Varnok_LF_Gamma[lf] = Ergebnis > 0 ? QS_Gamma : 0;
  return Ergebnis;
}

int Bewehrung_bemessen(int lf) {
  if (lf < 1 || lf > nVarnok_LF || lf >= static_cast<int>(Varnok_LF_N.size())) return 0;
  // A factor already stored for the case is the target. It must be read first, since
  // Traglast_suchen overwrites the entry.
  double q = std::fabs(Varnok_LF_Gamma[lf]);
  bool nach_Stahldehnung = false;
  if (q == 0) {
    const auto *b = Beton();
    if (b && b->Betonart == 'B')
      q = 1.75, nach_Stahldehnung = true;
    else
      q = b ? 1.5 : 1.0;
  }
  double Summe_A0 = 0;
  for (int j = 1; j <= Punkte(); ++j) {
    Varnok_Punkt_A[j] = 0;
    Summe_A0 += std::fabs(Varnok_Punkt_A0[j]);
  }
  int r = Traglast_suchen(lf);
  const double g0 = r > 0 ? Varnok_LF_Gamma[lf] : 0;
  if (r > 0 && g0 > q) {
    Varnok_LF_Bewehrung[lf] = 0;
    return 1;
  }
  // Without bars to scale no factor can be reached.
  if (Summe_A0 == 0) {
    Varnok_LF_Bewehrung[lf] = 0;
    return 0;
  }
  double s = 1, g = 0;
  int erreicht = 0;
  for (int Runde = 1; Runde <= 100; ++Runde) {
    for (int j = 1; j <= Punkte(); ++j) Varnok_Punkt_A[j] = Varnok_Punkt_A0[j] * s;
    r = Traglast_suchen(lf);
    if (r <= 0) break;
    g = Varnok_LF_Gamma[lf];
    // The required factor depends on the steel strain of the plane just found, so it moves along
    // with the bar area.
    if (nach_Stahldehnung) q = Gamma_nach_Stahldehnung();
    if (std::fabs(g - q) < 1e-4) {
      erreicht = 1;
      break;
    }
    // Assumes the factor grows linearly with the area, starting from g0 without bars. With g0 =
    // 0.5, target 1.5 and g = 1.0 at s = 1, the next s is 1 * 1.0 / 0.5 = 2.
    const double s_neu = g > g0 ? s * (q - g0) / (g - g0) : s * q / g;
    if (!(s_neu > 0) || !std::isfinite(s_neu)) break;
    s = s_neu;
  }
  Varnok_LF_Gamma[lf] = g;
  Varnok_LF_Bewehrung[lf] = s;
  return erreicht;
}

// Scales the plane until the concrete reaches -3.5 or the steel 5 per mille, whichever comes
// first, and grades the factor by the steel strain x there. Strains of -1.75 and 1 per mille give
// scales 2 and 5, so x = 2 and the factor is 2.1 - 0.35 * 2 / 3 = 1.87.
double Gamma_nach_Stahldehnung() {
  double emin = 0, emax = 0, d = 0;
  Randdehnungen_bestimmen(&emin, &emax, &d);
  const double f1 = emin < 0 && std::fabs(emin) > 1e-9 ? -3.5 / (emin * 1000) : 1;
  const double f2 = emax > 1e-9 ? 5 / (emax * 1000) : 1;
  const double x = std::min(f1, f2) * emax * 1000;
  if (x <= 0) return 2.1;
  if (x >= 3) return 1.75;
  return 2.1 - 0.35 * x / 3;
}
