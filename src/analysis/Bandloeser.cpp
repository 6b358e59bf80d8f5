// Band solver of the stiffness method on the analysis arrays: prescribed displacements,
// skew supports, restraints, elimination and back substitution of all load cases; the band
// product, the node forces from the band and the band text dump.
#include "analysis/Bandloeser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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

// q = f - K v with the kept entries and the rounding the assembly lost (K symmetric, the
// band holding the upper half), summed in long double: in a stiff system the products
// cancel to the load, and in double their rounding alone can exceed it.
void Rest_berechnen(const Systemkopie &c, const std::vector<double> &f, const double *v,
                    std::vector<long double> &q) {
  const int n = nFrGr;
  for (int i = 1; i <= n; ++i) q[i] = f[i];
  for (int i = 1; i <= n; ++i) {
    long double s = 0;
    const long double vi = v[i];
    for (std::size_t k = c.Anfang[i]; k < c.Anfang[static_cast<std::size_t>(i) + 1]; ++k) {
      const int j = c.Spalte[k];
      const long double w = c.Wert[k];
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
    const long double w = r.Wert;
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
  int Schritte = 0;   // corrections applied
  double Rest = 0;    // ||f - K u|| / ||f|| of the solution kept
  double Fehler = 0;  // size of the last correction against the solution (error estimate)
};

// Iterative refinement with the factors in hand: the residual in long double against the
// stiffness as summed, its correction through the factors, while the corrections keep
// shrinking. A stiff system (a beam in thousands of elements) loses digits in the
// assembly's sums and in the elimination that this wins back.
// The elimination leaves a residual of about the rounding unit times the forces inside the
// system; only a case whose residual says that these exceed its loads by far is refined,
// so a well-conditioned system pays one residual and keeps its solution bit for bit. All
// cases share each substitution pass (the band is read twice per step). Rows locked as
// without stiffness keep their zero.
std::vector<Nachiteration> Nachiterieren(const Systemkopie &c, const std::vector<char> &gesperrt) {
  std::vector<Nachiteration> Ergebnis(static_cast<std::size_t>(nLaFa) + 1);
  if (!c.da) return Ergebnis;
  // Slow contraction (a system near the limit of double) needs many steps; each costs one
  // residual and one substitution.
  constexpr int Schritte_max = 40;
  const std::size_t n1 = static_cast<std::size_t>(nFrGr) + 1;
  std::vector<long double> q(n1);
  std::vector<std::vector<double>> r(static_cast<std::size_t>(nLaFa) + 1, std::vector<double>(n1));
  auto Rest = [&](int m) {
    Rest_berechnen(c, c.Rechts[m], LastVektoren[m], q);
    for (int i = 1; i <= nFrGr; ++i) r[m][i] = gesperrt[i] ? 0.0 : static_cast<double>(q[i]);
    return Restnorm(r[m], c.Rechts[m]);
  };
  std::vector<int> offen;  // cases still refined
  for (int m = 1; m <= nLaFa; ++m) {
    Ergebnis[m].Rest = Rest(m);
    if (Ergebnis[m].Rest > Rest_Grenze && std::isfinite(Ergebnis[m].Rest)) offen.push_back(m);
  }
  // The last correction applied and its ratio to the one before: corrections that shrink
  // slowly leave an error of about the last one over (1 - ratio).
  std::vector<double> vorher(static_cast<std::size_t>(nLaFa) + 1, 0.0), Quote(vorher);
  auto Fehler_schaetzen = [&](int m, double dn, double un) {
    Ergebnis[m].Fehler = (un > 0 ? dn / un : dn) / (1 - std::min(Quote[m], 0.99));
  };
  std::vector<double *> Zeilen;
  for (int s = 1; s <= Schritte_max && !offen.empty(); ++s) {
    Zeilen.assign(1, nullptr);
    for (int m : offen) Zeilen.push_back(r[m].data());  // the residuals become corrections
    const int nR = static_cast<int>(offen.size());
    Band_vorwaerts_einsetzen(GesStMatrix, nFrGr, nBand, Zeilen.data(), nR);
    Band_rueckwaerts(GesStMatrix, nFrGr, nBand, Zeilen.data(), nR);
    std::vector<int> weiter;
    for (int m : offen) {
      Nachiteration &E = Ergebnis[m];
      double *u = LastVektoren[m];
      const std::vector<double> &d = r[m];
      const double dn = Betragsmax(d.data()), un = Betragsmax(u);
      // A correction at the rounding of the solution itself changes nothing worth a digit;
      // one no smaller than the one before is rounding noise, or the factors do not hold
      // enough digits for this system: the solution stays as it is, with the error the
      // corrections so far leave.
      if (!std::isfinite(dn) || dn <= 0x1p-50 * un || (s > 1 && dn >= vorher[m])) {
        if (s == 1 || !std::isfinite(dn)) Fehler_schaetzen(m, dn, un);
        continue;
      }
      if (s > 1) Quote[m] = dn / vorher[m];
      Fehler_schaetzen(m, dn, un);
      for (int i = 1; i <= nFrGr; ++i) u[i] += d[i];
      E.Schritte = s;
      E.Rest = Rest(m);
      // Done when what the correction leaves lies far below the printed digits.
      if (dn <= Fehler_Grenze * 1e-6 * un || !(E.Rest > 0) || !std::isfinite(E.Rest)) continue;
      vorher[m] = dn;
      weiter.push_back(m);
    }
    offen.swap(weiter);
  }
  return Ergebnis;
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
    Protokoll(Text_formatiert("Restfehler Fall %s: %.3e (%i Nachiterationen, letzte Korrektur %.1e)\n",
                              Fall.c_str(), E.Rest, E.Schritte, E.Fehler));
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

  // Weak degrees of freedom: locked without load, a stop with load (mechanism or instability).
  std::string Abbruch;
  std::vector<char> gesperrt(static_cast<std::size_t>(nFrGr) + 1, 0);
  auto Regel = [&](int i, double Pivot, double Lastsumme) {
    char r[3];
    const int Knoten = Freiheitsgrad_Knoten(i, r);
    const std::string Text = Text_formatiert(
        "Zu geringe Steifigkeit: Knoten %i, Kraftrichtung (global) %c%c, k=%lf", Knoten, r[0], r[1], Pivot);
    Protokoll(Text + "\n");
    if (fileProt) std::fflush(fileProt);
    ListeMeldung.push_back(Text);
    if (Lastsumme == 0) {
      if (i >= 1 && i < static_cast<int>(gesperrt.size())) gesperrt[i] = 1;
      ListeMeldung.push_back("Da keine zugehörige Kraft vorliegt, wurde der Fr.Grad gesperrt  ->  prüfen");
      return true;
    }
    Abbruch = Text;
    return false;
  };
  Systemkopie Kopie;
  System_kopieren(Kopie);
  const bool zeigen = Fortschritt_zeigen();
  auto letzte = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  auto Anzeige = [&](int i) {
    if (!zeigen) return;
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - letzte < std::chrono::milliseconds(200)) return;
    letzte = jetzt;
    Statustext_setzen(3, Text_formatiert("Gauss - vorwärts: %i / %i (Band = %i)", i, nFrGr, nBand));
  };
  const int halt = Band_vorwaerts(GesStMatrix, nFrGr, nBand, LastVektoren, nLaFa, Regel, Anzeige);
  if (fileProt) std::fflush(fileProt);
  bool endlich = true, Last_zu_gross = false;
  if (!halt) {
    Fortschritt("Gleichungssystem lösen - Rückrechnung");
    if (zeigen && nFrGr > 1)
      Statustext_setzen(3, Text_formatiert("Gauss - rückwärts: %4i/%4i", nFrGr - 1, nFrGr));
    Band_rueckwaerts(GesStMatrix, nFrGr, nBand, LastVektoren, nLaFa);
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
          for (int k = 1; k <= nFrGr && Pivots_gut; ++k)
            Pivots_gut = std::isfinite(GesStMatrix[k][1]) && GesStMatrix[k][1] > 0;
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
  if (static_cast<int>(Loesungsfehler.size()) <= nLaFa)
    Loesungsfehler.resize(static_cast<std::size_t>(nLaFa) + 1, 0.0);
  Restfehler_pruefen(Nachiterieren(Kopie, gesperrt));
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
