// Driver of the dynamic load cases and the modal analysis.
#include "dynamics/Dynamik.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "analysis/Analyseeinstellungen.h"
#include "analysis/Bandloeser.h"
#include "analysis/Eigenloeser.h"
#include "analysis/Eigenpaare.h"
#include "analysis/Rechenstand.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "analysis/Verzweigungslast.h"
#include "drawing/Zeitkurve.h"
#include "dynamics/Dynamikdaten.h"
#include "dynamics/Eigenfrequenzen.h"
#include "dynamics/Newmark.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"

int nDynamik_nicht_gerechnet = 0;
int Modalfall_Moden_max = Modalfall_Moden_Vorgabe;

int Modalfall_Moden(int n) { return n <= 2 * Modalfall_Moden_max ? n : Modalfall_Moden_max; }

double Modal_Lastfunktion(int Art, double b, double t) {
  if (Art == 1) return std::sin(b * t);
  if (Art == 2) return b == 0 || t <= b ? 1.0 : 0.0;
  return 0.0;
}

namespace {

int Art_von(int lc) { return LaFaDyn ? static_cast<int>(LaFaDyn[1][lc]) : 0; }

// One binary stream; a failed write is reported once and stops further writing.
struct Binaerdatei {
  FILE *f = nullptr;
  const char *Name = "";
  bool gut = true;
  void Fehler() {
    if (gut) Schreibfehler_melden(Dateiname_von(f), errno ? errno : EIO);
    gut = false;
  }
  void I(int v) {
    if (f && gut && !Int32_schreiben(f, v)) Fehler();
  }
  void R(double v) {
    if (f && gut && !Real_schreiben(f, v)) Fehler();
  }
};

FILE *Oeffnen(FILE *&f, const std::string &Name, const char *Text) {
  if (f) Datei_schliessen(&f);
  f = Name.empty() ? nullptr : std::fopen(Name.c_str(), "wb+");
  if (!f) Meldung_zeigen(Meldung_Warnung, "Fehler", Text);
  return f;
}

// Everything the cases of one run share: the eigen solution is formed once per run.
struct Lauf {
  int n = 0;
  Duennmatrix Ks, Ms;  // K and M by both rows of their entries, for the Newmark cases only
  Freiband Kb, Mb;     // K and M by their entries, for the eigen service and the modal cases
  Bandfaktor Kz;       // the factors of K the eigen service made, for the static parts
  std::vector<std::vector<double>> Phi;  // modes [1..nModen][1..n] of the modal cases
  int nModen = 0;
  std::vector<double> omega, iota, Mr;
  bool Eigen_gut = false;
  bool Eigen_gemeldet = false;  // the service stopped with its own message
  // Generalised stiffness and mass of every mode, formed once for all modal cases.
  std::vector<double> kg, mg;
  std::vector<std::vector<double>> u_statisch, Last;  // per case over FrGrListe
  Binaerdatei Dyna, Kurve;
  int iDOF = 0;
};

void Kurvenblock(Lauf &L, int lc) {
  L.Kurve.I(lc);
  const int k = std::min(ZeitKurveMarke[0], Kurvenpunkte_max);
  L.Kurve.I(k);
  for (int i = 0; i <= k; ++i) L.Kurve.R(ZeitKurveT[i]);
  for (int i = 0; i <= k; ++i) L.Kurve.R(ZeitKurveY[i]);
  L.Kurve.I(k);
  for (int i = 1; i <= k; ++i) L.Kurve.I(ZeitKurveMarke[i]);
  L.Kurve.R(ZeitKurveWert1);
  L.Kurve.R(ZeitKurveMin);
  L.Kurve.R(ZeitKurveWert0);
  L.Kurve.R(ZeitKurveMax);
}

void Kurve_abschliessen(const Lauf &L) {
  if (L.iDOF <= 0) return;
  int a = 0, b = 0;
  Kurvenextreme_markieren(a, b, 61);
}

void Spektralwerte_drucken(int n, const Newmark_Maxima &S) {
  if (!fileProt) return;
  const char *Sterne = "************************************************************\n";
  std::fprintf(fileProt, "%s\nSpektralwerte:\n", Sterne);
  for (int i = 1; i <= n; ++i) {
    std::fprintf(fileProt, "Größtwerte für i = %3i\n", i);
    std::fprintf(fileProt, "Sd = Groesstwert u    = %lf [m]   \n", S.Su[i]);
    std::fprintf(fileProt, "Sv = Groesstwert v,   = %lf [m/s] \n", S.Sv[i]);
    std::fprintf(fileProt, "     Groesstwert u°°, = %lf [m/s²]\n", S.Sy[i]);
    std::fprintf(fileProt, "Sa = Groesstwert y°°, = %lf [m/s²] = %lf*g\n\n", S.Sa[i], S.Sa[i] / 9.81);
  }
  std::fputs(Sterne, fileProt);
  std::fflush(fileProt);
}

// Newmark case; 1 when its block was written.
int Zeitschrittverfahren_rechnen(int lc, Lauf &L) {
  const int Art = Art_von(lc), n = L.n;
  Newmark_Aufgabe N;
  N.Art = Art;
  if (Art == 5 || Art == 8) {
    if (!Erdbebendatei_lesen(Zeitverlauf_Name, N.T, N.A)) {
      Meldung_zeigen(Meldung_Fehler, "Fehler", "Erdbebendaten fehlerhaft");
      return 0;
    }
  }
  Dynamikdaten D;
  if (!Dynamikdaten_lesen(ListeDYNA, n, LaFaDyn[3][lc], L.Ks, L.Ms, L.omega[1], D)) {
    Meldung_zeigen(Meldung_Fehler, "Fehler", "Dynamikdaten fehlerhaft");
    return 0;
  }
  // Without its shock table the case would be computed as no load at all.
  if (Art == 7 && D.StossT.size() < 2) {
    ListeMeldung.push_back(Text_formatiert(
        "LaFa %i: STOSSZ ohne Stoßtabelle (Block DYNA, Abschnitt STOS) - der Lastfall wird nicht berechnet",
        lc));
    return 0;
  }
  if (Art == 7) N.T = D.StossT, N.A = D.StossA;
  N.gamma = D.gamma;
  N.beta = D.beta;
  N.h = dtSchrieb;
  N.Ende = ZeitEnde;
  N.Ausgabe = ZeitSchritt;
  N.K = &L.Ks;
  N.C = &D.C;
  N.M = &L.Ms;
  N.u0.assign(static_cast<std::size_t>(n) + 1, 0.0);
  if (Art == 4) N.u0 = L.u_statisch[lc];
  N.F = L.Last[lc];
  N.iota = L.iota;
  N.Mr = L.Mr;
  N.Omega = LaFaDyn[2][lc];
  if (!(N.h > 0) || N.Ende < N.h) {
    ListeMeldung.push_back(Text_formatiert("LaFa %i: kein Zeitschritt bis zum Ende des Zeitfensters", lc));
    return 0;
  }
  // The integration step of block DYNA may be far below the output step: its count is
  // checked before a single step is made.
  if (const double Schritte = std::max(N.Ende, N.Ausgabe) / N.h; !(Schritte <= Zeitschritte_max)) {
    ListeMeldung.push_back(Text_formatiert(
        "LaFa %i: der Integrationsschritt %g s (DYNA-Zeile NPAR) ergibt bis %g s %.0f Zeitschritte, "
        "zulässig sind höchstens %.0f",
        lc, N.h, N.Ende, Schritte, Zeitschritte_max));
    return 0;
  }
  if ((Art == 5 || Art == 8) && fileProt)
    std::fprintf(fileProt, "LaFa %i: Bodenbewegung in Richtung %s\n", lc, Bodenbewegung_Richtung());
  Newmark_Maxima S;
  bool Kopf = false;
  double t1 = 0;
  const int ok = Zeitschritte_Newmark(
      N, D.u, D.v, D.a,
      [&](int Nr, int r, double t, double f, const std::vector<double> &o) {
        if (!Kopf) {
          L.Dyna.I(lc);
          L.Dyna.I(r);
          Kopf = true;
        }
        if (Nr == 1) t1 = t;
        if (Nr == 2) dtErgebnis = t - t1;
        L.Dyna.R(t);
        L.Dyna.R(f);
        for (int i = 0; i <= n; ++i) L.Dyna.R(o[i]);
        if (L.iDOF > 0) Kurvenpunkt_speichern(Nr, r, t, 1000 * o[L.iDOF]);
      },
      &S);
  if (ok == 0)
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   Text_formatiert("LaFa %i: die Schrittmatrix des Zeitschrittverfahrens ist singulär", lc));
  if (ok != 1) return 0;
  Kurve_abschliessen(L);
  Spektralwerte_drucken(n, S);
  return 1;
}

// K^-1 F less the static response of the superposed modes, sum of phi_j P_j / k_j; empty
// when the modes carry the whole of it (to rounding) or the load has no static part.
std::vector<double> Statischer_Rest(const Lauf &L, int Art, const std::vector<double> &F,
                                    const std::vector<double> &P) {
  const int n = L.n;
  if (Art != 1 && Art != 2) return {};
  if (L.Kz.n != n) return {};
  std::vector<double> u(F);
  u[0] = 0;
  double *R[2] = {nullptr, u.data()};
  Band_vorwaerts_einsetzen(L.Kz.z, n, L.Kz.b, R, 1);
  Band_rueckwaerts(L.Kz.z, n, L.Kz.b, R, 1);
  double groesste = 0;
  for (int i = 1; i <= n; ++i) groesste = std::max(groesste, std::fabs(u[i]));
  for (int j = 1; j <= L.nModen; ++j) {
    if (!(L.kg[j] > 0)) continue;
    const double a = P[j] / L.kg[j];
    const double *z = L.Phi[j].data();
    for (int i = 1; i <= n; ++i) u[i] -= z[i] * a;
  }
  double Rest = 0;
  for (int i = 1; i <= n; ++i) Rest = std::max(Rest, std::fabs(u[i]));
  if (!(Rest > 1e-9 * groesste)) return {};
  return u;
}

// Modal superposition over the run's modes; 1 when its block was written.
int Modalanalyse_rechnen(int lc, Lauf &L, int N, double dt) {
  const int Art = Art_von(lc), n = L.n;
  const double b = LaFaDyn[2][lc], zeta = LaFaDyn[3][lc];
  if (!(zeta >= 0 && zeta < 1)) {
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   Text_formatiert("LaFa %i: Dämpfungsmaß zu groß (0 <= zeta < 1)", lc));
    return 0;
  }
  if (Eigenfrequenz_Verfahren != 0) {
    ListeMeldung.push_back(Text_formatiert(
        "LaFa %i: die modale Analyse läuft nur mit dem Eigenwertverfahren 0 (Optionen der Eigenfrequenzen)",
        lc));
    return 0;
  }
  std::vector<double> F = L.Last[lc];
  if (Art == 3)
    for (double &x : F) x *= b;
  const int nM = L.nModen;
  const std::size_t n1 = static_cast<std::size_t>(n) + 1;
  // Modal loads P = Phi^T F.
  std::vector<double> P(static_cast<std::size_t>(nM) + 1, 0.0), Y(P), w(n1, 0.0);
  for (int j = 1; j <= nM; ++j) {
    const double *z = L.Phi[j].data();
    for (int i = 1; i <= n; ++i) P[j] += z[i] * F[i];
  }
  const std::vector<double> &kg = L.kg, &mg = L.mg;
  const std::vector<double> Rest = Statischer_Rest(L, Art, F, P);
  dtErgebnis = dt;
  L.Dyna.I(lc);
  L.Dyna.I(N);
  const double Omega = LaFaDyn[2][lc];
  for (int s = 1; s <= N; ++s) {
    const double t = ZeitBeginn + (s - 1) * dt;
    for (int j = 1; j <= nM; ++j) Y[j] = kg[j] > 0 ? Modalantwort(Art, kg[j], mg[j], zeta, b, P[j], t) : 0.0;
    std::fill(w.begin(), w.end(), 0.0);
    // Mode by mode along the stored rows; every w[i] adds its terms in mode order.
    for (int j = 1; j <= nM; ++j) {
      const double *z = L.Phi[j].data(), y = Y[j];
      for (int i = 1; i <= n; ++i) w[i] += z[i] * y;
    }
    if (!Rest.empty())
      if (const double g = Modal_Lastfunktion(Art, b, t); g != 0)
        for (int i = 1; i <= n; ++i) w[i] += Rest[i] * g;
    L.Dyna.R(t);
    L.Dyna.R(std::sin(Omega * t));
    for (int i = 0; i <= n; ++i) L.Dyna.R(w[i]);
    if (L.iDOF > 0) Kurvenpunkt_speichern(s, N, t, 1000 * w[L.iDOF]);
  }
  Kurve_abschliessen(L);
  return 1;
}

// Free position of the time-curve degree of freedom (direction + (node - 1) x DOFs per node).
int Kurvenfreiheitsgrad(int n) {
  const int nFG = nFG_Knoten > 0 ? nFG_Knoten : 3;
  if (iZeitKnoten <= 0 || !KnotFrGr) return 0;
  const int Knoten = (iZeitKnoten - 1) / nFG + 1, Richtung = (iZeitKnoten - 1) % nFG + 1;
  if (Knoten > nKnot || KnotFrGr[Knoten] < 1) return 0;
  const int d = KnotFrGr[Knoten] + Richtung - 1;
  for (int i = 1; i <= n; ++i)
    if (FrGrListe[i] == d) return i;
  return 0;
}

// phi^T K phi and phi^T M phi of every mode with a valid frequency, through the entries of
// K and M that are not zero (a frame row holds a few dozen): n times their count, not n³.
void Modalgroessen_bilden(Lauf &L) {
  const int n = L.n;
  const std::size_t n1 = static_cast<std::size_t>(L.nModen) + 1;
  L.kg.assign(n1, 0.0);
  L.mg.assign(n1, 0.0);
  std::vector<double> Kphi(static_cast<std::size_t>(n) + 1, 0.0), Mphi(Kphi);
  for (int j = 1; j <= L.nModen; ++j) {
    if (!(L.omega[j] > 0)) continue;
    const std::vector<double> &phi = L.Phi[j];
    L.Kb.mal(phi.data(), Kphi.data());
    L.Mb.mal(phi.data(), Mphi.data());
    double k = 0, m = 0;
    for (int i = 1; i <= n; ++i) k += phi[i] * Kphi[i], m += phi[i] * Mphi[i];
    L.kg[j] = k;
    L.mg[j] = m == 0 ? 1e-5 : m;
  }
}

// The time-step cases need the first frequency only: the vector iteration (or a Lanczos
// run for one pair) gives it without the whole Jacobi solution.
bool Erste_Eigenfrequenz(Lauf &L) {
  Eigenpaare E;
  const int r = Eigenpaare_berechnen(L.Kb, L.Mb, 1, true, 100, "Dynamik", E);
  L.Eigen_gemeldet = r == Eigenpaare_abgebrochen;
  const bool gut = r == Eigenpaare_gefunden && E.lambda[1] > 0 && E.lambda[1] < Eigenwert_ungueltig;
  L.omega.assign(static_cast<std::size_t>(L.n) + 1, 0.0);
  if (gut) L.omega[1] = std::sqrt(E.lambda[1]);
  return gut;
}

// The modes of the modal cases; the service keeps the factors of K for their static parts.
bool Eigenloesung(Lauf &L) {
  const int n = L.n;
  Eigenpaare E;
  const int r = Eigenpaare_berechnen(L.Kb, L.Mb, Modalfall_Moden(n), false, 100, "Dynamik", E, &L.Kz);
  L.Eigen_gemeldet = r == Eigenpaare_abgebrochen;
  const bool gut = r == Eigenpaare_gefunden && E.lambda[1] > 0 && E.lambda[1] < Eigenwert_ungueltig;
  L.nModen = gut ? static_cast<int>(E.lambda.size()) - 1 : 0;
  L.omega.assign(static_cast<std::size_t>(std::max(L.nModen, 1)) + 1, 0.0);
  for (int j = 1; j <= L.nModen; ++j)
    L.omega[j] = E.lambda[j] > 0 && E.lambda[j] < Eigenwert_ungueltig ? std::sqrt(E.lambda[j]) : 0.0;
  L.Phi = std::move(E.phi);
  if (gut && L.nModen < n && fileProt)
    std::fprintf(
        fileProt,
        "Modale Lastfälle: die %i niedrigsten von %i Eigenformen überlagert, der statische Anteil der "
        "übrigen folgt der Last\n",
        L.nModen, n);
  return gut;
}

// What the run needs before its eigen solution: usable masses, a mass at all, and room for
// the time histories (against a limit and the free space of the work folder's disk).
bool Dynamik_Vorbedingungen_pruefen(const Lauf &L) {
  if (!Massenzeile_unbrauchbar.empty()) {
    ListeMeldung.push_back("Dynamische Lastfälle: " + Massenzeile_unbrauchbar);
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Die dynamischen Lastfälle werden nicht gerechnet:\n" + Massenzeile_unbrauchbar);
    return false;
  }
  double Summe = 0;
  for (int i = 1; i <= L.n; ++i) Summe += L.Mb(i, i);
  if (!(Summe > 0) || !std::isfinite(Summe)) {
    ListeMeldung.push_back(
        !std::isfinite(Summe)
            ? "Dynamische Lastfälle: die Summe der Massen ist keine endliche Zahl (Block MASS)"
            : "Dynamische Lastfälle: das System hat an seinen freien Knoten keine Masse (Block MASS)");
    return false;
  }
  int nFaelle = 0;
  for (int lc = 1; lc <= nLaFa; ++lc) nFaelle += Art_von(lc) != 0;
  double frei = -1;
  std::error_code ec;
  if (!Dyna_Name.empty()) {
    const std::filesystem::space_info Platz =
        std::filesystem::space(std::filesystem::path(Dyna_Name).parent_path(), ec);
    if (!ec) frei = static_cast<double>(Platz.available);
  }
  const std::string Text = Zeitverlauf_Platz_Grund(nFaelle, L.n, frei);
  if (Text.empty()) return true;
  // Listed once: the list of faults reaches the user in the window and in a batch run.
  ListeMeldung.push_back(Text);
  return false;
}

}  // namespace

int Dynamische_Lastfaelle_vorhanden() {
  for (int lc = 1; lc <= nLaFa && lc <= nFaelleAngelegt; ++lc)
    if (Art_von(lc) != 0) return 1;
  return 0;
}

namespace {
// A full disk shows small figures: they stay figures, never "0.0 MB".
std::string Groesse_Text(double Bytes) {
  if (Bytes >= 1e9) return Text_formatiert("%.1f GB", Bytes / 1e9);
  if (Bytes >= 1e6) return Text_formatiert("%.1f MB", Bytes / 1e6);
  if (Bytes >= 1e3) return Text_formatiert("%.1f kB", Bytes / 1e3);
  return Text_formatiert("%.0f Bytes", Bytes);
}
}  // namespace

std::string Zeitverlauf_Platz_Grund(int nFaelle, int n, double frei) {
  // Per case: two ints and per record time, load value and the n + 1 displacements.
  const double Bytes = nFaelle * (8.0 + Zeitverlauf_Saetze() * 8.0 * (n + 3)) + 64;
  if (Bytes <= Zeitverlauf_Bytes_max && (frei < 0 || Bytes < frei)) return "";
  return Text_formatiert(
      "Dynamische Lastfälle: die Zeitverläufe der PARA-Zeile \"MODE %g %g %g\" brauchen %s "
      "(%.0f Zeitschritte, %i Fälle, %i Freiheitsgrade); zulässig sind %s%s",
      ZeitBeginn, ZeitEnde, ZeitSchritt, Groesse_Text(Bytes).c_str(), Zeitverlauf_Saetze(), nFaelle, n,
      Groesse_Text(Zeitverlauf_Bytes_max).c_str(),
      frei >= 0 ? (", frei sind " + Groesse_Text(frei) + " im Arbeitsordner").c_str() : "");
}

double Zeitverlauf_Saetze() {
  if (!(ZeitSchritt > 0)) return 0;
  // Modal cases store Beginn .. Ende, time-step cases 0 .. Ende: the longer span counts.
  return std::max(ZeitEnde, ZeitEnde - ZeitBeginn) / ZeitSchritt + 1;
}

int Dynamik_Zeitfenster_pruefen() {
  nDynamik_nicht_gerechnet = 0;
  if (ZeitSchritt <= 0) ZeitSchritt = 0.005;
  const std::string Zeile =
      Text_formatiert("PARA-Zeile \"MODE %g %g %g\"", ZeitBeginn, ZeitEnde, ZeitSchritt);
  if (!std::isfinite(ZeitBeginn) || !std::isfinite(ZeitEnde) || !std::isfinite(ZeitSchritt)) {
    ListeMeldung.push_back("Dynamische Lastfälle: " + Zeile +
                           ": Zeitbeginn, Zeitende und Zeitschritt müssen Zahlen sein");
    return 0;
  }
  if (ZeitEnde - ZeitBeginn >= ZeitSchritt && ZeitEnde > 0) {
    // A slip in the step (0.00000001 for 0.01) would write hundreds of gigabytes.
    const double Saetze = Zeitverlauf_Saetze();
    if (Saetze <= Zeitschritte_max) return 1;
    const std::string Text = Text_formatiert(
        "Dynamische Lastfälle: das Zeitfenster der %s ergibt %.0f Zeitschritte, zulässig sind höchstens "
        "%.0f.",
        Zeile.c_str(), Saetze, Zeitschritte_max);
    ListeMeldung.push_back(Text);
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   Text + "\nBitte den Zeitschritt vergrößern oder das Zeitfenster kürzen.");
    return 0;
  }
  const std::string Text = Text_formatiert(
      "Dynamische Lastfälle: das Zeitfenster %g .. %g s ist kürzer als ein Zeitschritt von %g s.\n"
      "Bitte Zeitbeginn, Zeitende und Zeitschritt angeben (PARA-Zeile MODE oder Optionen).",
      ZeitBeginn, ZeitEnde, ZeitSchritt);
  ListeMeldung.push_back("Dynamische Lastfälle: das Zeitfenster ist leer");
  Meldung_zeigen(Meldung_Fehler, "Fehler", Text);
  return 0;
}

int Dynamik_rechnen() {
  if (!Dynamik_Zeitfenster_pruefen()) return 0;
  Lauf L;
  // The displacement columns of the static solution, kept over the load set-up below.
  std::vector<std::vector<double>> Spalten(static_cast<std::size_t>(nLaFa) + 1);
  for (int lc = 1; lc <= nLaFa; ++lc)
    Spalten[lc].assign(LastVektoren[lc], LastVektoren[lc] + nZeilenBand + 1);
  const int n = L.n = Freiheitsgrade_auflisten();
  if (n < 1) {
    nEigen = 0;
    return 1;
  }
  bool modal = false, Newmark = false;
  for (int lc = 1; lc <= nLaFa; ++lc) {
    const int Art = Art_von(lc);
    modal = modal || (Art != 0 && (Art < 4 || Art > 8));
    Newmark = Newmark || (Art >= 4 && Art <= 8);
  }
  // No case forms a full matrix: the Newmark steps work on the entries of K, M and the
  // damping and factor their step matrix in band form. Every road takes the one mass
  // matrix, so the time steps swing at the frequencies of the eigen solution.
  Massenbaender_bilden(n, L.Kb, L.Mb);
  if (Newmark) {
    L.Ks.setzen(L.Kb);
    L.Ms.setzen(L.Mb);
  }
  // A case that may not run still gets its empty block below, with its message.
  const bool rechnen = Dynamik_Vorbedingungen_pruefen(L);
  L.Eigen_gut = rechnen && (modal ? Eigenloesung(L) : Erste_Eigenfrequenz(L));
  if (L.Eigen_gut && modal) Modalgroessen_bilden(L);
  if (!L.Eigen_gut) {
    if (rechnen && !L.Eigen_gemeldet)
      Meldung_zeigen(Meldung_Warnung, "Fehler", "Eigenwertberechnung fehlgeschlagen");
  } else if (LaFaDyn) {
    LaFaDyn[0][0] = L.omega[1];
  }
  L.iota.assign(static_cast<std::size_t>(n) + 1, 0.0);
  Einflussvektor_bilden(n, L.iota.data());
  bool Boden = false;
  for (int lc = 1; lc <= nLaFa; ++lc) Boden = Boden || Art_von(lc) == 5 || Art_von(lc) == 8;
  if (Boden) {
    L.Mr.assign(static_cast<std::size_t>(n) + 1, 0.0);
    Starrkoerpermasse_bilden(n, L.Mr.data());
  }
  // Load vectors of all cases; then the static displacements go back into their columns.
  Up_ReSei();
  L.u_statisch.assign(static_cast<std::size_t>(nLaFa) + 1,
                      std::vector<double>(static_cast<std::size_t>(n) + 1));
  L.Last = L.u_statisch;
  for (int lc = 1; lc <= nLaFa; ++lc) {
    for (int i = 1; i <= n; ++i) {
      L.Last[lc][i] = LastVektoren[lc][FrGrListe[i]];
      L.u_statisch[lc][i] = Spalten[lc][FrGrListe[i]];
    }
    std::copy(Spalten[lc].begin(), Spalten[lc].end(), LastVektoren[lc]);
  }
  L.iDOF = Kurvenfreiheitsgrad(n);

  L.Dyna.f = Oeffnen(fileDyna, Dyna_Name, "Die Arbeitsdatei des Zeitverlaufs läßt sich nicht anlegen");
  L.Dyna.Name = "Tramino_dyna.bin";
  L.Kurve.f = Oeffnen(fileKurve, Kurv_Name, "Die Arbeitsdatei der Zeitkurve läßt sich nicht anlegen");
  L.Kurve.Name = "Tramino_kurv.bin";
  int nFaelle = 0;
  for (int lc = 1; lc <= nLaFa; ++lc) nFaelle += Art_von(lc) != 0;
  // Without the time-history file no picture or list could show a case.
  const bool Dateien_da = L.Dyna.f && L.Kurve.f;
  if (!Dateien_da && rechnen) {
    ListeMeldung.push_back(
        "Dynamische Lastfälle: die Dateien \"Tramino_dyna.bin\" und \"Tramino_kurv.bin\" "
        "lassen sich im Arbeitsordner nicht anlegen" +
        (Dyna_Name.empty() ? std::string(" (der Arbeitsordner wird nicht benutzt)")
                           : " ('" + Dyna_Name + "')"));
  }
  nZeitSchritte = n;
  if (L.Dyna.f && !Zeitverlauf_Kopf_schreiben(L.Dyna.f, nFrGr, n, nFaelle)) L.Dyna.Fehler();
  if (L.Kurve.f && !Zeitkurve_Kopf_schreiben(L.Kurve.f, nFrGr, n, nFaelle)) L.Kurve.Fehler();

  iZeitModus = 1;
  // The window check bounds the count, so it fits an int.
  const int s = static_cast<int>(std::min((ZeitEnde - ZeitBeginn) / ZeitSchritt + 1e-9, Zeitschritte_max));
  const double dt = (ZeitEnde - ZeitBeginn) / s;
  for (int lc = 1; lc <= nLaFa; ++lc) {
    const int Art = Art_von(lc);
    if (Art == 0) continue;
    Kurvenpunkt_speichern(-1, 0, 0, 0);  // a failed case shows no curve of another
    int ok = 0;
    if (!L.Eigen_gut || !Dateien_da)
      ok = 0;
    else if (Art >= 4 && Art <= 8)
      ok = Zeitschrittverfahren_rechnen(lc, L);
    else
      ok = Modalanalyse_rechnen(lc, L, s + 1, dt);
    if (!ok) {
      ++nDynamik_nicht_gerechnet;
      // The reader finds every dynamic case in order; this one has no state to show.
      L.Dyna.I(lc);
      L.Dyna.I(0);
      ListeMeldung.push_back(Text_formatiert("LaFa %i: der dynamische Lastfall wurde nicht gerechnet", lc));
    }
    Kurvenblock(L, lc);
  }
  if (L.Dyna.f) std::fflush(L.Dyna.f);
  if (L.Kurve.f) std::fflush(L.Kurve.f);
  if (Zeit < ZeitBeginn || Zeit > ZeitEnde) Zeit = ZeitBeginn;
  return 1;
}

double Harmonische_Antwort(double m, double k, double zeta, double t0, double t, double F, double Omega,
                           double u0, double v0, double *up, double *v) {
  if (m <= 1e-20) m = 1e-20;
  const double w = std::sqrt(k / m), wd = std::sqrt(1 - zeta * zeta) * w;
  const double a = w * w - Omega * Omega, c = 2 * zeta * w * Omega, D = (a * a + c * c) * m;
  const double A = a * F / D, B = -c * F / D;
  const double C1 = u0 - B, C2 = (v0 - A * Omega + C1 * w * zeta) / wd;
  const double tau = t - t0, e = std::exp(-w * zeta * tau);
  const double u_p = B * std::cos(Omega * tau) + A * std::sin(Omega * tau);
  if (up) *up = u_p;
  if (v)
    *v = (-C1 * (zeta * w * std::cos(wd * tau) + wd * std::sin(wd * tau)) +
          C2 * (wd * std::cos(wd * tau) - zeta * w * std::sin(wd * tau))) *
             e +
         (A * std::cos(Omega * tau) - B * std::sin(Omega * tau)) * Omega;
  return (C1 * std::cos(wd * tau) + C2 * std::sin(wd * tau)) * e + u_p;
}

double Vergroesserungsfaktor_berechnen(double eta, double zeta, double *phi) {
  const double r = std::sqrt((1 - eta * eta) * (1 - eta * eta) + 4 * zeta * zeta * eta * eta);
  if (phi) *phi = std::atan2(2 * zeta * eta, 1 - eta * eta);
  return r <= 1e-20 ? 1e20 : 1 / r;
}

double Modalantwort(int Art, double k, double m, double zeta, double b, double P, double t) {
  if (m == 0) m = 1e-5;
  const double w = std::sqrt(k / m);
  const double q = zeta == 0 ? 1 : std::sqrt(1 - zeta * zeta), e = zeta == 0 ? 1 : std::exp(-zeta * w * t);
  const double c = std::cos(q * w * t), s = std::sin(q * w * t);
  switch (Art) {
    case 3:
      return P * w / k / q * e * s;
    case 2: {
      const double tau = (t - b) * w;
      if (b == 0) return P / k * (1 - e / q * std::cos(q * w * t - std::atan(zeta / q)));
      double y;
      if (zeta == 0)
        y = t <= b ? 1 - c : std::cos(tau) - c;
      else
        y = t <= b ? q - (q * c + zeta * s) * e
                   : (q * std::cos(q * tau) + zeta * std::sin(q * tau)) * std::exp(-zeta * tau) -
                         (q * c + zeta * s) * e;
      return P / k / q * y;
    }
    case 1:
      return Harmonische_Antwort(m, k, zeta, 0, t, P, b, 0, 0);
    default:
      return 0.0;
  }
}
