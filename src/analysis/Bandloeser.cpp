// Band solver of the stiffness method on the analysis arrays: prescribed displacements,
// skew supports, restraints, elimination and back substitution of all load cases; the band
// product, the node forces from the band and the band text dump.
#include "analysis/Bandloeser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modellgeometrie.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"

namespace {

int still = 0;  // depth of Loesung_still

void Protokoll(const std::string &Text) {
  if (fileProt) std::fputs(Text.c_str(), fileProt);
}

bool Fortschritt_zeigen() { return iLastzugModus == 0 && job_Berechnung != Job_Knicken; }

void Fortschritt(const std::string &Text) {
  if (Fortschritt_zeigen()) Statustext_setzen(3, Text);
}

// Skew supports of the plane frame: turns the two translations of every skew-supported node
// into the support's axes (Richtung 1) or back into global axes (-1).

// The protocol gets the band before the elimination, unless it is too large to be useful.
bool Band_protokolliert = false;  // in this run
bool Band_geschrieben = false;    // GesStMatrix.txt, in this run

void Band_protokollieren() {
  if (!fileProt || Band_protokolliert) return;
  Band_protokolliert = true;
  if (static_cast<long long>(nFrGr) * nBand > GesStMatrix_Grenze) {
    std::fprintf(fileProt, "Steifigkeitsmatrix nicht protokolliert: %i x %i Werte\n", nFrGr, nBand);
    return;
  }
  for (int i = 1; i <= nFrGr; ++i) {
    std::fprintf(fileProt, " %3i ", i);
    for (int j = 1; j <= nBand; ++j) std::fprintf(fileProt, " %9.4lf ", GesStMatrix[i][j]);
    std::fprintf(fileProt, "\n");
  }
}

// The system as solved (restraints built in) and its right-hand sides, kept for the
// residual check; the elimination overwrites both. Only the entries that are not zero are
// kept: the band of a frame is mostly zeros, and a full copy would double the largest block
// of the run.
struct Systemkopie {
  std::vector<std::size_t> Anfang;  // row i: entries Anfang[i] .. Anfang[i + 1] - 1
  std::vector<int> Spalte;          // band column 1..b of the entry
  std::vector<double> Wert;
  // What the assembly's sums lost to rounding (row, band column, value): K = Wert + Rest.
  struct Rest {
    int Zeile, Spalte;
    double Wert;
  };
  std::vector<Rest> Reste;
  std::vector<std::vector<double>> Rechts;
  bool da = false;
};

bool System_kopieren(Systemkopie &c) {
  try {
    const int n = nFrGr;
    c.Anfang.assign(static_cast<std::size_t>(n) + 2, 0);
    std::size_t Anzahl = 0;
    for (int i = 1; i <= n; ++i) {
      const double *z = GesStMatrix[i];
      const int jmax = std::min(nBand, n - i + 1);
      for (int j = 1; j <= jmax; ++j) Anzahl += z[j] != 0;
    }
    c.Spalte.resize(Anzahl);
    c.Wert.resize(Anzahl);
    std::size_t k = 0;
    for (int i = 1; i <= n; ++i) {
      c.Anfang[i] = k;
      const double *z = GesStMatrix[i];
      const int jmax = std::min(nBand, n - i + 1);
      for (int j = 1; j <= jmax; ++j)
        if (z[j] != 0) c.Spalte[k] = j, c.Wert[k++] = z[j];
    }
    c.Anfang[static_cast<std::size_t>(n) + 1] = k;
    c.Reste.clear();
    for (int i = 1; i <= n; ++i) {
      const int jmax = std::min({nBand, n - i + 1, Bandrest_Spalten});
      for (int j = 1; j <= jmax; ++j)
        if (const double r = Bandrest(i, j); r != 0 && GesStMatrix[i][j] != 0) c.Reste.push_back({i, j, r});
    }
    c.Rechts.assign(static_cast<std::size_t>(nLaFa) + 1, {});
    for (int m = 1; m <= nLaFa; ++m) c.Rechts[m].assign(LastVektoren[m], LastVektoren[m] + nFrGr + 1);
    c.da = true;
    return true;
  } catch (const std::bad_alloc &) {
    c = Systemkopie();
    Protokoll("Restfehler nicht geprüft: kein Speicher für die Kopie des Gleichungssystems\n");
    return false;
  }
}

// Quadruple precision where the compiler has it: the residual of a refinement that has to
// win digits beyond long double (a beam of 20 000 members).
#if defined(__SIZEOF_FLOAT128__)
using Genau = __float128;
#else
using Genau = long double;
#endif

// q = f - K v with the kept entries and the rounding the assembly lost (K symmetric, the
// band holding the upper half), summed in long double (T) or in Genau: in a stiff system the
// products cancel to the load, and in double their rounding alone can exceed it.
template <class T>
void Rest_berechnen(const Systemkopie &c, const std::vector<double> &f, const double *v, std::vector<T> &q) {
  const int n = nFrGr;
  for (int i = 1; i <= n; ++i) q[i] = f[i];
  for (int i = 1; i <= n; ++i) {
    T s = 0;
    const T vi = v[i];
    for (std::size_t k = c.Anfang[i]; k < c.Anfang[static_cast<std::size_t>(i) + 1]; ++k) {
      const int j = c.Spalte[k];
      const T w = c.Wert[k];
      if (j == 1) {
        s += w * vi;
        continue;
      }
      const int col = i + j - 1;
      s += w * v[col];
      q[col] -= w * vi;
    }
    q[i] -= s;
  }
  for (const Systemkopie::Rest &r : c.Reste) {
    const T w = r.Wert;
    const int i = r.Zeile, col = i + r.Spalte - 1;
    q[i] -= w * v[col];
    if (col != i) q[col] -= w * v[i];
  }
}

// ||r|| / ||f||, scaled by the largest entry so that huge loads do not overflow the squares.
double Restnorm(const std::vector<double> &r, const std::vector<double> &f) {
  double Skala = 0;
  for (int i = 1; i <= nFrGr; ++i) Skala = std::max({Skala, std::fabs(r[i]), std::fabs(f[i])});
  if (!std::isfinite(Skala)) return Skala;
  if (Skala == 0) return 0;
  double Rest = 0, Last = 0;
  for (int i = 1; i <= nFrGr; ++i) {
    const double d = r[i] / Skala, l = f[i] / Skala;
    Rest += d * d;
    Last += l * l;
  }
  return Last > 0 ? std::sqrt(Rest / Last) : std::sqrt(Rest);
}

double Betragsmax(const double *v) {
  double a = 0;
  for (int i = 1; i <= nFrGr; ++i) a = std::max(a, std::fabs(v[i]));
  return a;
}

// Outcome of the refinement of one case.
struct Nachiteration {
  int Schritte = 0;         // corrections applied
  double Rest = 0;          // ||f - K u|| / ||f|| of the solution kept
  double Fehler = 0;        // bound of the error against the largest displacement
  bool geprueft = false;    // the bound was estimated (a case that needed refinement)
  bool konvergiert = true;  // the corrections fell to the rounding of the solution
  double Quote = 0;         // largest ratio of a correction to the one before
};

// Turns right-hand sides (rows 1..nR of Zeilen, 1-based) into solutions with the factors in
// hand.
using Loeser = std::function<void(double **Zeilen, int nR)>;

Loeser Doppelt_loesen() {
  return [](double **Zeilen, int nR) {
    Band_vorwaerts_einsetzen(GesStMatrix, nFrGr, nBand, Zeilen, nR);
    Band_rueckwaerts(GesStMatrix, nFrGr, nBand, Zeilen, nR);
  };
}

// Iterative refinement with the factors in hand: the residual in long double against the
// stiffness as summed, its correction through the factors, while the corrections keep
// shrinking. A stiff system (a beam in thousands of elements) loses digits in the
// assembly's sums and in the elimination that this wins back.
// The elimination leaves a residual of about the rounding unit times the forces inside the
// system; only a case whose residual says that these exceed its loads by far is refined
// (alle: every case), so a well-conditioned system pays one residual and keeps its solution
// bit for bit. All cases share each substitution pass (the band is read twice per step).
// Rows locked as without stiffness keep their zero.
std::vector<Nachiteration> Nachiterieren(const Systemkopie &c, const std::vector<char> &gesperrt,
                                         const Loeser &Loesen, bool alle) {
  std::vector<Nachiteration> Ergebnis(static_cast<std::size_t>(nLaFa) + 1);
  if (!c.da) return Ergebnis;
  // Slow contraction (a system near the limit of double) needs many steps; each costs one
  // residual and one substitution.
  constexpr int Schritte_max = 40;
  const std::size_t n1 = static_cast<std::size_t>(nFrGr) + 1;
  std::vector<long double> q(n1);
  std::vector<Genau> qg;
  std::vector<std::vector<double>> r(static_cast<std::size_t>(nLaFa) + 1, std::vector<double>(n1));
  // The check of every case in long double; the residuals that refine in Genau, so that the
  // corrections are not limited by the rounding of K u.
  auto Rest = [&](int m, bool genau) {
    if (genau) {
      qg.resize(n1);
      Rest_berechnen(c, c.Rechts[m], LastVektoren[m], qg);
      for (int i = 1; i <= nFrGr; ++i) r[m][i] = gesperrt[i] ? 0.0 : static_cast<double>(qg[i]);
    } else {
      Rest_berechnen(c, c.Rechts[m], LastVektoren[m], q);
      for (int i = 1; i <= nFrGr; ++i) r[m][i] = gesperrt[i] ? 0.0 : static_cast<double>(q[i]);
    }
    return Restnorm(r[m], c.Rechts[m]);
  };
  std::vector<int> offen;  // cases still refined
  for (int m = 1; m <= nLaFa; ++m) {
    Ergebnis[m].Rest = Rest(m, false);
    if ((alle || Ergebnis[m].Rest > Rest_Grenze) && std::isfinite(Ergebnis[m].Rest) && Ergebnis[m].Rest > 0) {
      offen.push_back(m);
      Ergebnis[m].geprueft = true;
      Ergebnis[m].konvergiert = false;
      Ergebnis[m].Rest = Rest(m, true);
    }
  }
  std::vector<double> vorher(static_cast<std::size_t>(nLaFa) + 1, 0.0);
  std::vector<double *> Zeilen;
  for (int s = 1; s <= Schritte_max && !offen.empty(); ++s) {
    Zeilen.assign(1, nullptr);
    for (int m : offen) Zeilen.push_back(r[m].data());  // the residuals become corrections
    Loesen(Zeilen.data(), static_cast<int>(offen.size()));
    std::vector<int> weiter;
    for (int m : offen) {
      Nachiteration &E = Ergebnis[m];
      double *u = LastVektoren[m];
      const std::vector<double> &d = r[m];
      const double dn = Betragsmax(d.data()), un = Betragsmax(u);
      // A correction at the rounding of the solution changes nothing worth a digit; the
      // factors are good where each correction was at most half the one before.
      if (s > 1 && vorher[m] > 0) E.Quote = std::max(E.Quote, dn / vorher[m]);
      if (std::isfinite(dn) && dn <= 0x1p-40 * un && E.Quote <= 0.5) E.konvergiert = true;
      // One no smaller than the one before is rounding noise, or the factors do not hold
      // enough digits for this system: the solution stays as it is.
      if (!std::isfinite(dn) || dn <= 0x1p-50 * un || (s > 1 && dn >= vorher[m])) continue;
      for (int i = 1; i <= nFrGr; ++i) u[i] += d[i];
      E.Schritte = s;
      E.Rest = Rest(m, true);
      if (E.konvergiert || !(E.Rest > 0) || !std::isfinite(E.Rest)) continue;
      vorher[m] = dn;
      weiter.push_back(m);
    }
    offen.swap(weiter);
  }
  return Ergebnis;
}

// Bound of the error of the displacements of case m against the largest of them. The
// error is K^-1 r, r = f - K u the residual in Genau: its correction through the factors
// meets it to the factors' contraction (below one half where the refinement converged), so
// twice the correction bounds it. What the rounding of r may hide, g = (nz + 1) eps
// (|K| |u| + |f|) with nz entries in the row, adds || |K^-1| g ||_inf, the norm of
// K^-1 diag(g) estimated by Hager's method with the factors (about a dozen substitutions
// of one case), taken twice too.
double Fehlerschranke(const Systemkopie &c, int m, const std::vector<char> &gesperrt, const Loeser &Loesen) {
  const int n = nFrGr;
  const double *v = LastVektoren[m];
  const std::vector<double> &f = c.Rechts[m];
  const double un = Betragsmax(v);
  if (!(un > 0)) return 0;
  std::vector<Genau> q(static_cast<std::size_t>(n) + 1);
  std::vector<double> a(q.size());
  std::vector<int> nz(q.size(), 1);
  for (int i = 1; i <= n; ++i) q[i] = f[i], a[i] = std::fabs(f[i]);
  auto Eintrag = [&](int i, int col, double w) {
    q[i] -= static_cast<Genau>(w) * v[col];
    a[i] += std::fabs(w * v[col]);
    ++nz[i];
    if (col == i) return;
    q[col] -= static_cast<Genau>(w) * v[i];
    a[col] += std::fabs(w * v[i]);
    ++nz[col];
  };
  for (int i = 1; i <= n; ++i)
    for (std::size_t k = c.Anfang[i]; k < c.Anfang[static_cast<std::size_t>(i) + 1]; ++k)
      Eintrag(i, i + c.Spalte[k] - 1, c.Wert[k]);
  for (const Systemkopie::Rest &r : c.Reste) Eintrag(r.Zeile, r.Zeile + r.Spalte - 1, r.Wert);
  std::vector<double> y(static_cast<std::size_t>(n) + 1, 0.0), g(y.size(), 0.0);
  for (int i = 1; i <= n; ++i)
    if (!gesperrt[i]) y[i] = static_cast<double>(q[i]);
  double *Zeile[2] = {nullptr, y.data()};
  Loesen(Zeile, 1);
  const double Korrektur = Betragsmax(y.data());
  // The unit of the residual's sums: Genau, or K itself as the sums kept it (a double
  // and the rounding of its adds, good to about 2^-104).
#if defined(__SIZEOF_FLOAT128__)
  const double Einheit = 0x1p-104;
#else
  const double Einheit = std::numeric_limits<long double>::epsilon();
#endif
  for (int i = 1; i <= n; ++i)
    if (!gesperrt[i]) g[i] = (nz[i] + 1) * Einheit * a[i];
  // B = diag(g) K^-1 (K symmetric): B x = g (K^-1 x), B^T x = K^-1 (g x).
  std::vector<double> x(static_cast<std::size_t>(n) + 1);
  auto B = [&](bool transponiert) {
    y = x;
    if (transponiert)
      for (int i = 1; i <= n; ++i) y[i] *= g[i];
    Loesen(Zeile, 1);
    if (!transponiert)
      for (int i = 1; i <= n; ++i) y[i] *= g[i];
  };
  auto Summe = [&] {
    double s = 0;
    for (int i = 1; i <= n; ++i) s += std::fabs(y[i]);
    return s;
  };
  std::fill(x.begin() + 1, x.end(), 1.0 / n);
  double Schaetzung = 0;
  int j = 0;
  for (int k = 1; k <= 5; ++k) {
    B(false);
    const double neu = Summe();
    if (k > 1 && neu <= Schaetzung) break;
    Schaetzung = neu;
    for (int i = 1; i <= n; ++i) x[i] = y[i] >= 0 ? 1.0 : -1.0;
    B(true);
    int jn = 1;
    double zx = 0;
    for (int i = 1; i <= n; ++i) {
      if (std::fabs(y[i]) > std::fabs(y[jn])) jn = i;
      zx += y[i] * (k == 1 ? 1.0 / n : (i == j ? 1.0 : 0.0));
    }
    if (k > 1 && (jn == j || std::fabs(y[jn]) <= zx)) break;
    j = jn;
    std::fill(x.begin() + 1, x.end(), 0.0);
    x[j] = 1;
  }
  for (int i = 1; i <= n; ++i) x[i] = (i % 2 ? 1.0 : -1.0) * (1 + (n > 1 ? (i - 1.0) / (n - 1) : 0.0));
  B(false);
  Schaetzung = std::max(Schaetzung, 2 * Summe() / (3 * n));
  return 2 * (Korrektur + Schaetzung) / un;
}

// The system as kept, factored in long double: where double cannot hold the digits of a
// very stiff system (stiffnesses 1e16 apart in a beam of many thousand short members), the
// 64-bit mantissa still can. Row i holds its pivot in column 1 and the multipliers in 2..b.
struct Langband {
  int n = 0, b = 0;
  std::vector<long double> a;
  long double *Zeile(int i) { return a.data() + static_cast<std::ptrdiff_t>(i - 1) * b - 1; }
};

bool Langband_aufbauen(const Systemkopie &c, Langband &L) {
  try {
    L.n = nFrGr, L.b = nBand;
    L.a.assign(static_cast<std::size_t>(L.n) * L.b, 0.0L);
  } catch (const std::bad_alloc &) {
    L = Langband();
    return false;
  }
  for (int i = 1; i <= L.n; ++i)
    for (std::size_t k = c.Anfang[i]; k < c.Anfang[static_cast<std::size_t>(i) + 1]; ++k)
      L.Zeile(i)[c.Spalte[k]] = c.Wert[k];
  for (const Systemkopie::Rest &r : c.Reste) L.Zeile(r.Zeile)[r.Spalte] += r.Wert;
  return true;
}

// A pivot that has fallen to this fraction of its diagonal is taken for none in long double:
// of a mechanism the elimination leaves the rounding of long double (2^-64 = 5e-20 times
// the entries it met), of a cantilever of 20 000 members the tip's pivot is 3e-14.
constexpr double Pivot_Grenze_lang = 1e-16;

// Factors as Band_vorwaerts does and reduces the cases forward in the same sweep, in long
// double. A weak pivot goes to Regel with the reduced loads of its row, as there. Returns
// 0, or the row at which Regel stopped it.
int Langband_zerlegen(Langband &L, std::vector<std::vector<long double>> &R,
                      const Schwachstellen_Regel &Regel) {
  const int n = L.n, b = L.b;
  std::vector<long double> Diagonale(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) Diagonale[i] = L.Zeile(i)[1];
  for (int i = 1; i <= n; ++i) {
    long double *zi = L.Zeile(i);
    const long double Grenze =
        std::max<long double>(Pivot_Grenze, Pivot_Grenze_lang * std::fabs(Diagonale[i]));
    if (!(zi[1] > Grenze) || !std::isfinite(zi[1])) {
      long double S = 0;
      for (std::size_t m = 1; m < R.size(); ++m) S += std::fabs(R[m][i]);
      if (!Regel(i, static_cast<double>(zi[1]), static_cast<double>(S))) return i;
      zi[1] = 1;
    }
    const long double d = zi[1];
    const int jmax = std::min(b, n - i + 1);
    for (int j = 2; j <= jmax; ++j) {
      const long double f = zi[j] / d;
      long double *zr = L.Zeile(i + j - 1);
      for (int k = j; k <= jmax; ++k) zr[k - j + 1] -= f * zi[k];
      for (std::size_t m = 1; m < R.size(); ++m) R[m][i + j - 1] -= f * R[m][i];
    }
    for (int j = 2; j <= jmax; ++j) zi[j] /= d;
    for (std::size_t m = 1; m < R.size(); ++m) R[m][i] /= d;
  }
  return 0;
}

// Back substitution of reduced cases with the long-double factors.
void Langband_rueckwaerts(Langband &L, std::vector<long double> &y) {
  for (int i = L.n - 1; i >= 1; --i) {
    const long double *zi = L.Zeile(i);
    const int jmax = std::min(L.b, L.n - i + 1);
    long double s = y[i];
    for (int j = 2; j <= jmax; ++j) s -= zi[j] * y[i + j - 1];
    y[i] = s;
  }
}

Loeser Lang_loesen(Langband &L) {
  return [&L](double **Zeilen, int nR) {
    std::vector<long double> y(static_cast<std::size_t>(L.n) + 1);
    for (int m = 1; m <= nR; ++m) {
      double *z = Zeilen[m];
      for (int i = 1; i <= L.n; ++i) y[i] = z[i];
      for (int i = 1; i <= L.n; ++i) {
        const long double *zi = L.Zeile(i);
        const int jmax = std::min(L.b, L.n - i + 1);
        for (int j = 2; j <= jmax; ++j) y[i + j - 1] -= zi[j] * y[i];
        y[i] /= zi[1];
      }
      Langband_rueckwaerts(L, y);
      for (int i = 1; i <= L.n; ++i) z[i] = static_cast<double>(y[i]);
    }
  };
}

std::string Fallname(int m) {
  if (m >= 1 && m < static_cast<int>(LaFaName.size()) && !LaFaName[m].empty()) return LaFaName[m];
  return std::to_string(m);
}

// "3.2e-6": one decimal, the exponent without leading zeros.
std::string Restfehler_Text(double r) {
  if (!std::isfinite(r)) return "nicht endlich";
  if (r == 0) return "0";
  int e = static_cast<int>(std::floor(std::log10(r)));
  double m = r / std::pow(10.0, e);
  if (std::round(m * 10) >= 100) m /= 10, ++e;
  return Text_formatiert("%.1fe%i", m, e);
}

// The achieved residual of every case goes into the protocol; where the last correction
// still moves the solution within the printed digits, or the solution is not finite, a
// warning names the case and the error reached, so no failed solve passes as a result.
// The stability methods probe singular levels on purpose: their solves count for nothing.
void Restfehler_pruefen(const std::vector<Nachiteration> &Stand) {
  const bool zaehlt = !still && job_Berechnung != Job_Knicken;
  for (int m = 1; m < static_cast<int>(Stand.size()); ++m) {
    const Nachiteration &E = Stand[m];
    const std::string Fall = Fallname(m);
    Protokoll(Text_formatiert("Restfehler Fall %s: %.3e (%i Nachiterationen, Fehlerschranke %.1e%s)\n",
                              Fall.c_str(), E.Rest, E.Schritte, E.Fehler,
                              E.geprueft ? "" : " nicht geprüft"));
    if (std::isfinite(E.Rest) && std::isfinite(E.Fehler) && E.Fehler <= Fehler_Grenze) continue;
    if (m < static_cast<int>(Loesungsfehler.size()) && zaehlt)
      Loesungsfehler[m] = std::isfinite(E.Fehler) ? std::max(E.Fehler, Loesungsfehler[m]) : E.Fehler;
    const std::string Anfang = "Gleichungssystem schlecht konditioniert: Fall " + Fall + ",";
    // Iterations solve again: one warning per case and run.
    if (std::any_of(ListeMeldung.begin(), ListeMeldung.end(),
                    [&](const std::string &z) { return z.rfind(Anfang, 0) == 0; }))
      continue;
    if (zaehlt) ++nLoesung_ungenau;
    ListeMeldung.push_back(Anfang + " Fehler der Verschiebungen etwa " + Restfehler_Text(E.Fehler) +
                           ", Restfehler " + Restfehler_Text(E.Rest) + Genauigkeit_Text);
  }
}

}  // namespace

int Freiheitsgrad_Knoten(int i, char Richtung[3]) {
  static const char *const Fachwerk[] = {"Fx", "Fy", "Fz"};
  static const char *const Rahmen3D[] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
  static const char *const Scheibe[] = {"Fx", "Fy", "M "};
  static const char *const Rost[] = {"Mx", "Fz", "My"};
  const int nFG = nFG_Knoten > 0 ? nFG_Knoten : 3;
  int Knoten = 0, l = (i - 1) % nFG + 1;
  for (int n = 1; n <= nKnot && KnotFrGr; ++n) {
    const int f = KnotFrGr[n];
    if (f >= 1 && i >= f && i < f + nFG) {
      Knoten = n;
      l = i - f + 1;
      break;
    }
  }
  const char *const *Namen = isFAWE ? Fachwerk : isRAHM ? Rahmen3D : isROST ? Rost : Scheibe;
  const char *t = (l >= 1 && l <= (isRAHM ? 6 : 3)) ? Namen[l - 1] : "  ";
  Richtung[0] = t[0];
  Richtung[1] = t[1];
  Richtung[2] = 0;
  return Knoten;
}

void Schieflager_drehen(int Richtung) {
  if (!isORVO || !LagerTab || LagerTab[0][0] == 0) return;
  for (int n = 1; n <= nKnot; ++n) {
    double Winkel = 0;
    if (!Lagerwinkel_holen(n, Winkel) || Winkel == 0) continue;
    const int f = Knoten_FrGr(n);
    if (f < 1) continue;
    const double b = -Winkel * M_PI / 180, c = std::cos(b), s = std::sin(b);
    for (int m = 1; m <= nLaFa; ++m) {
      double &r1 = LastVektoren[m][f], &r2 = LastVektoren[m][f + 1];
      const double a1 = r1, a2 = r2;
      if (Richtung > 0) {
        r1 = a1 * c + a2 * s;
        r2 = -a1 * s + a2 * c;
      } else {
        r1 = a1 * c - a2 * s;
        r2 = a1 * s + a2 * c;
      }
    }
  }
}

int Fesselungen_einbauen() {
  for (int e = 1; e <= nFessel; ++e) {
    const int r = FesselListe[e];
    if (r < 1 || r > nFrGr) continue;
    GesStMatrix[r][1] = 1;
    for (int m = 1; m <= nLaFa; ++m) LastVektoren[m][r] = 0;
    for (int j = 2; j <= nBand; ++j) {
      GesStMatrix[r][j] = 0;
      if (r + 1 - j > 0) GesStMatrix[r + 1 - j][j] = 0;
    }
  }
  return 1;
}

int Bandsystem_loesen() {
  Band_protokollieren();
  Fortschritt("Randbedingungen einbauen");

  // Prescribed displacements to the right-hand side: R -= K u_prescribed.
  std::vector<double> q(static_cast<std::size_t>(nFrGr) + 1);
  for (int m = 1; m <= nLaFa; ++m) {
    const double *v = LagerVerschiebung[m];
    if (std::none_of(v + 1, v + nFrGr + 1, [](double x) { return x != 0; })) continue;
    Bandmatrix_mal_Vektor(nFrGr, nBand, GesStMatrix, v, q.data());
    for (int i = 1; i <= nFrGr; ++i) LastVektoren[m][i] -= q[i];
  }
  Schieflager_drehen(1);
  Fesselungen_einbauen();

  // Weak degrees of freedom: locked without load, a stop with load (a mechanism). A row
  // that had stiffness before the elimination may only have lost it to rounding (a very
  // stiff system): that is decided by the elimination in long double.
  struct Schwachstelle {
    int Zeile;
    double Pivot;
    bool gesperrt;
  };
  Systemkopie Kopie;
  System_kopieren(Kopie);
  std::vector<Schwachstelle> Schwach;
  bool pruefen_lang = false;  // a weak row the long double must decide
  std::vector<char> gesperrt(static_cast<std::size_t>(nFrGr) + 1, 0);
  auto Regel_mit = [&](bool doppelt) {
    return [&, doppelt](int i, double Pivot, double Lastsumme) {
      // The stability methods probe levels near singular on purpose: the double decides.
      if (doppelt && Kopie.da && !still && Kopie.Anfang[i] < Kopie.Anfang[static_cast<std::size_t>(i) + 1] &&
          Kopie.Spalte[Kopie.Anfang[i]] == 1) {
        pruefen_lang = true;
        return false;
      }
      Schwach.push_back({i, Pivot, Lastsumme == 0});
      if (Lastsumme != 0) return false;
      if (i >= 1 && i < static_cast<int>(gesperrt.size())) gesperrt[i] = 1;
      return true;
    };
  };
  const bool zeigen = Fortschritt_zeigen();
  auto letzte = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  auto Anzeige = [&](int i) {
    if (!zeigen) return;
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - letzte < std::chrono::milliseconds(200)) return;
    letzte = jetzt;
    Statustext_setzen(3, Text_formatiert("Gauss - vorwärts: %i / %i (Band = %i)", i, nFrGr, nBand));
  };
  int halt = Band_vorwaerts(GesStMatrix, nFrGr, nBand, LastVektoren, nLaFa, Regel_mit(true), Anzeige);
  if (fileProt) std::fflush(fileProt);
  std::vector<Nachiteration> Stand;
  Langband Lang;
  bool lang = false;  // solved in long double
  // The cases afresh in long double, from the system as kept: after a weak row that had
  // stiffness, or where the refinement with the factors in double did not converge.
  auto lang_loesen = [&]() {
    if (!Kopie.da || !Langband_aufbauen(Kopie, Lang)) {
      Protokoll("Gleichungssystem in erweiterter Genauigkeit: kein Speicher\n");
      return -1;
    }
    Schwach.clear();
    std::fill(gesperrt.begin(), gesperrt.end(), 0);
    lang = true;
    std::vector<std::vector<long double>> R(static_cast<std::size_t>(nLaFa) + 1);
    for (int m = 1; m <= nLaFa; ++m) R[m].assign(Kopie.Rechts[m].begin(), Kopie.Rechts[m].end());
    const int h = Langband_zerlegen(Lang, R, Regel_mit(false));
    if (h) return h;
    for (int m = 1; m <= nLaFa; ++m) {
      Langband_rueckwaerts(Lang, R[m]);
      for (int i = 1; i <= nFrGr; ++i) LastVektoren[m][i] = static_cast<double>(R[m][i]);
    }
    Stand = Nachiterieren(Kopie, gesperrt, Lang_loesen(Lang), true);
    return 0;
  };
  if (halt && pruefen_lang) {
    halt = lang_loesen();
    if (halt < 0) {
      // Without the copy the double's verdict stands.
      halt = 1;
      lang = false;
    }
  }
  bool endlich = true, Last_zu_gross = false;
  std::string Abbruch;
  auto Schwachstellen_melden = [&]() {
    for (const Schwachstelle &w : Schwach) {
      char r[3];
      const int Knoten = Freiheitsgrad_Knoten(w.Zeile, r);
      const std::string Text =
          Text_formatiert("Zu geringe Steifigkeit: Knoten %i, Kraftrichtung (global) %c%c, k=%lf", Knoten,
                          r[0], r[1], w.Pivot);
      Protokoll(Text + "\n");
      ListeMeldung.push_back(Text);
      if (w.gesperrt)
        ListeMeldung.push_back("Da keine zugehörige Kraft vorliegt, wurde der Fr.Grad gesperrt  ->  prüfen");
      else
        Abbruch = Text;
    }
    if (fileProt) std::fflush(fileProt);
  };
  if (!halt && !lang) {
    Fortschritt("Gleichungssystem lösen - Rückrechnung");
    if (zeigen && nFrGr > 1)
      Statustext_setzen(3, Text_formatiert("Gauss - rückwärts: %4i/%4i", nFrGr - 1, nFrGr));
    Band_rueckwaerts(GesStMatrix, nFrGr, nBand, LastVektoren, nLaFa);
  }
  if (!halt && !lang) {
    bool alle_endlich = true;
    for (int m = 1; m <= nLaFa && alle_endlich; ++m)
      for (int i = 1; i <= nFrGr && alle_endlich; ++i) alle_endlich = std::isfinite(LastVektoren[m][i]);
    if (alle_endlich) {
      Stand = Nachiterieren(Kopie, gesperrt, Doppelt_loesen(), false);
      const bool konvergiert =
          std::all_of(Stand.begin() + 1, Stand.end(), [](const Nachiteration &E) { return E.konvergiert; });
      if (!konvergiert && !still) {
        Protokoll("Nachiteration nicht konvergiert: Lösung in erweiterter Genauigkeit\n");
        const int h = lang_loesen();
        if (h > 0) halt = h;
      }
    }
  }
  Schwachstellen_melden();
  if (!halt) {
    for (int m = 1; m <= nLaFa && endlich; ++m)
      for (int i = 1; i <= nFrGr; ++i)
        if (!std::isfinite(LastVektoren[m][i])) {
          endlich = false;
          char r[3];
          const int Knoten = Freiheitsgrad_Knoten(i, r);
          Abbruch = Text_formatiert("Verschiebung nicht endlich: Knoten %i, Richtung %c%c, Lastfall %i",
                                    Knoten, r[0], r[1], m);
          // With every pivot finite and positive the stiffness holds: the load overflows.
          bool Pivots_gut = Kopie.da;
          for (int k = 1; k <= nFrGr && Pivots_gut; ++k) {
            const double d = lang ? static_cast<double>(Lang.Zeile(k)[1]) : GesStMatrix[k][1];
            Pivots_gut = std::isfinite(d) && d > 0;
          }
          if (Pivots_gut) {
            const std::vector<double> &f = Kopie.Rechts[m];
            int g = 1;
            for (int k = 2; k <= nFrGr; ++k)
              if (!(std::fabs(f[k]) <= std::fabs(f[g]))) g = k;
            const int Ort = Freiheitsgrad_Knoten(g, r);
            Last_zu_gross = true;
            const std::string Wert = std::isfinite(f[g]) ? Text_formatiert("%g", f[g])
                                                         : std::string("außerhalb des Zahlenbereichs");
            Abbruch = Text_formatiert(
                "Lastfall %s: die Lasten sind zu groß (Knotenlast %s am Knoten %i, Richtung %c%c): die "
                "Verschiebungen wären nicht endlich",
                Fallname(m).c_str(), Wert.c_str(), Ort, r[0], r[1]);
          }
          ListeMeldung.push_back(Abbruch);
          break;
        }
  }
  if (halt || !endlich) {
    // No displacements of a system without stiffness are passed on.
    for (int m = 1; m <= nLaFa; ++m) std::fill(LastVektoren[m] + 1, LastVektoren[m] + nZeilenBand + 1, 0.0);
    const std::string Schluss =
        Last_zu_gross ? "Die Lasten übersteigen den Zahlenbereich: die Berechnung wurde abgebrochen"
                      : "Das System ist verschieblich oder instabil: die Berechnung wurde abgebrochen";
    ListeMeldung.push_back(Schluss);
    if (!still) Meldung_zeigen(Meldung_Fehler, "Fehler", Abbruch + "\n" + Schluss);
    Fortschritt("Gleichungssystem nicht lösbar");
    return 1;
  }
  // The bound of every case that needed more than the plain elimination, with the factors
  // that refined it.
  const Loeser Loesen = lang ? Lang_loesen(Lang) : Doppelt_loesen();
  for (int m = 1; m < static_cast<int>(Stand.size()); ++m)
    if (Stand[m].geprueft) Stand[m].Fehler = Fehlerschranke(Kopie, m, gesperrt, Loesen);
  if (lang && !still && job_Berechnung != Job_Knicken) {
    const std::string Hinweis =
        "Das Gleichungssystem ist sehr schlecht konditioniert (die Steifigkeiten liegen für doppelte "
        "Genauigkeit zu weit auseinander): es wurde in erweiterter Genauigkeit gelöst";
    if (std::find(ListeHinweis.begin(), ListeHinweis.end(), Hinweis) == ListeHinweis.end())
      ListeHinweis.push_back(Hinweis);
  }
  if (static_cast<int>(Loesungsfehler.size()) <= nLaFa)
    Loesungsfehler.resize(static_cast<std::size_t>(nLaFa) + 1, 0.0);
  Restfehler_pruefen(Stand);
  for (int m = 1; m <= nLaFa; ++m)
    for (int g = 1; g <= nFrGr; ++g)
      if (LagerVerschiebung[m][g] != 0) LastVektoren[m][g] = LagerVerschiebung[m][g];
  Fortschritt("Gleichungssystem gelöst");
  Schieflager_drehen(-1);
  return 0;
}

Loesung_still::Loesung_still() : vorher_(still) { still = 1; }
Loesung_still::~Loesung_still() { still = vorher_; }

int Bandmatrix_mal_Vektor(int n, int b, double **K, const double *v, double *q) {
  for (int i = 1; i <= n; ++i) q[i] = 0;
  for (int i = 1; i <= n; ++i) {
    const double *z = K[i];
    double s = z[1] * v[i];
    const int jmax = std::min(b, n - i + 1);
    for (int j = 2; j <= jmax; ++j) {
      const int c = i + j - 1;
      s += z[j] * v[c];
      q[c] += z[j] * v[i];
    }
    q[i] += s;
  }
  return 1;
}

void Knotenkraefte_aus_Band(int LaFa, double *Kraft) {
  Bandmatrix_mal_Vektor(nFrGr, nBand, GesStMatrix, LastVektoren[LaFa], Kraft);
}

namespace {
int ohne_Abzug = 0;
}
GesStMatrix_ohne_Abzug::GesStMatrix_ohne_Abzug() { ++ohne_Abzug; }
GesStMatrix_ohne_Abzug::~GesStMatrix_ohne_Abzug() { --ohne_Abzug; }

void Bandprotokoll_neu() { Band_protokolliert = Band_geschrieben = false; }

int GesStMatrix_schreiben(int) {
  if (ohne_Abzug > 0 || Band_geschrieben) return 0;
  Band_geschrieben = true;
  if (static_cast<long long>(nFrGr) * nBand > GesStMatrix_Grenze) {
    Protokoll(Text_formatiert("GesStMatrix.txt nicht geschrieben: %i x %i Werte (Grenze %lld)\n", nFrGr,
                              nBand, GesStMatrix_Grenze));
    return 0;
  }
  const auto Pfad = Arbeitsdatei("GesStMatrix.txt");
  if (Pfad.empty()) return 0;
  FILE *f = Arbeitsdatei_oeffnen(Pfad, "w");
  if (!f) {
    Protokoll("GesStMatrix.txt kann nicht geschrieben werden\n");
    return 0;
  }
  std::string Datum;
  Datum_holen(Datum);
  std::fprintf(f, "%s  %s  nFrGr = %i  nBand = %i \n", Datum.c_str(), Datum.c_str(), nFrGr, nBand);
  for (int i = 1; i <= nFrGr; ++i) {
    std::fprintf(f, "%3i: ", i);
    for (int j = 1; j <= nBand; ++j) {
      const double x = GesStMatrix[i][j];
      if (x == 0)
        std::fputs("0.0            ", f);
      else
        std::fprintf(f, "% .6E  ", x);
    }
    std::fputs("\n", f);
  }
  std::fputs("---\n", f);
  return Datei_schliessen(&f) == 0 ? 1 : 0;
}
