// Dynamic data of block DYNA and the ground-motion records.
#include "dynamics/Dynamikdaten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "analysis/Eigenpaare.h"
#include "analysis/Rechenstand.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dynamikzeilen.h"
#include "model/Formel.h"
#include "model/Knotentabelle.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"

// Turns the text lines of the dynamic data into a filled Dynamikdaten and reads ground-motion
// records into point lists that can be interpolated. It also builds the sparse matrices that hold
// the damping. Vectors and matrix rows count from 1, so element 0 of a list is a placeholder. The
// two readers report a bad line through ListeMeldung and return 0, and what they had filled by
// then stays as it is. A Duennmatrix is filled row by row with leeren, Eintrag and abschliessen,
// in that order. dtSchrieb is shared state: each reading of the dynamic data sets it back to 0 and
// leaves the chosen integration step in it.
double dtSchrieb = 0.0;

namespace {

// Position of global degree of freedom d among the free ones, 0 when not free.
int Frei_Position(int n, int d) {
  if (!FrGrListe) return 0;
  // Linear search, up to n comparisons per lookup; the position found is the index into u, v, a
  // and the rows of the damping matrix.
  for (int i = 1; i <= n; ++i)
    if (FrGrListe[i] == d) return i;
  return 0;
}

// The keyword may stand anywhere in the token, so DAEMPFUNG counts as DAEM. The order of the
// keyword tests in Dynamikdaten_lesen therefore decides when a token contains two of them.
bool enthaelt_Wort(const std::string &Token, const char *Wort) {
  std::string g = Token;
  Gross_schreiben(g);
  return g.find(Wort) != std::string::npos;
}

// Returns 0 so that a caller can report the line and give up in one statement.
int Fehlerhaft(const std::string &Zeile, const std::string &Grund) {
  ListeMeldung.push_back("??: " + Zeile + "   (" + Grund + ")");
  return 0;
}

// Tokens von..bis of a record or DYNA line must each be a number or a formula that gives
// a finite one.
std::string Recordwerte_pruefen(const Tok_Texte &t, const Tok_Werte &w, int bis, int von = 1) {
  // The first token that fails ends the check; an empty result means that the whole range passed.
  for (int i = von; i <= bis; ++i) {
    double Wert = 0;
    if (!Zahl_ohne_Rechnung(t[i], Wert)) {
      std::string A = t[i], Antwort;
      if (ist_Zuweisung(t[i])) return "'" + t[i] + "' ist kein Zahlwert";
      const int Code = Rechenausdruck_auswerten(A, 0, Antwort, Wert);
      if (Code == Formel_Rest) {
        // A number with text behind it: '0,1' is a decimal comma, not 0.
        const std::string Zeile_bisher = Zeilenfehler;
        // Run only for the reason that Wertfehler_zuletzt hands out afterwards. Zeilenfehler is
        // put back, so this check leaves no line error behind.
        Token_auswerten(t[i]);
        Zeilenfehler = Zeile_bisher;
        return Wertfehler_zuletzt();
      }
      if (Code != 0) return "'" + t[i] + "' ist kein Zahlwert";
    }
    // Both values must be finite: w[i] is the one the caller goes on to use, Wert the one worked
    // out here.
    if (!std::isfinite(w[i]) || !std::isfinite(Wert)) return "'" + t[i] + "' ist keine endliche Zahl";
  }
  return "";
}

// A token that begins as a number but is none ('0,05', '10kN', '5O'): its reason, empty
// when every token of the line is a number, a formula or a word.
std::string Zahlrest_der_Zeile(const Tok_Texte &t, int n) {
  for (int i = 1; i <= n; ++i) {
    const std::string &s = t[i];
    const std::size_t z = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    // Only tokens with a digit or a point after an optional sign are examined. A lone '-' has
    // nothing behind the sign and is passed over, as are words and assignments.
    if (z >= s.size() || !((s[z] >= '0' && s[z] <= '9') || s[z] == '.') || ist_Zuweisung(s)) continue;
    double Wert = 0;
    std::string A = s, Antwort;
    // Only a number with text left behind it counts here; other evaluation errors are left to the
    // checks of the single keywords.
    if (Zahl_ohne_Rechnung(s, Wert) || Rechenausdruck_auswerten(A, 0, Antwort, Wert) != Formel_Rest) continue;
    const std::string Zeile_bisher = Zeilenfehler;
    Token_auswerten(s);
    Zeilenfehler = Zeile_bisher;
    return Wertfehler_zuletzt();
  }
  return {};
}

// C = the entries E (DMAT) + betaR K + alphaM M, each entry summed in that order (a matrix
// not given adds nothing); zeros are not stored.
void Daempfung_bilden(Duennmatrix &C, int n, const std::map<std::pair<int, int>, double> &E,
                      const Duennmatrix *K, double betaR, const Duennmatrix *M, double alphaM) {
  C.leeren(n);
  // The map keeps the columns of a row ascending, whatever order the three sources deliver them
  // in; the binary search in operator() relies on that.
  std::map<int, double> Zeile;
  // E is sorted by row, then column, so one iterator moves through it once while the rows go up,
  // without a search per row.
  auto e = E.begin();
  auto dazu = [&](const Duennmatrix *A, double f, int i) {
    if (A)
      for (std::size_t k = A->Anfang[i]; k < A->Anfang[i + 1]; ++k) Zeile[A->Spalte[k]] += f * A->Wert[k];
  };
  for (int i = 1; i <= n; ++i) {
    Zeile.clear();
    for (; e != E.end() && e->first.first <= i; ++e)
      if (e->first.first == i) Zeile[e->first.second] = e->second;
    dazu(K, betaR, i);
    dazu(M, alphaM, i);
    for (const auto &[j, w] : Zeile) C.Eintrag(i, j, w);
  }
  C.abschliessen();
}

// Shock tables beyond this size are refused: they would not come from a hand-written block.
constexpr std::size_t Stosszeilen_max = 100000;

}  // namespace

// Works line by line. Keywords set values or open a section, Abschnitt tells how the number lines
// after them are read, and Art remembers what kind of data came. The damping matrix is built only
// after the last line, when DMAT entries, damping ratio and Rayleigh coefficients are known.
// Returns 1 on success, 0 with a message at the first line refused.
int Dynamikdaten_lesen(const std::vector<std::string> &Zeilen, int n, double zeta, const Duennmatrix &K,
                       const Duennmatrix &M, double omega1, Dynamikdaten &D) {
  D.zeta = zeta;
  // Newmark's average acceleration method, stable for any step length in linear systems; NPAR may
  // replace both values.
  D.gamma = 0.5;
  D.beta = 0.25;
  D.C.leeren(n);
  D.C.abschliessen();
  // The entries of the lines DMAT by row and column; the damping matrix is built from them
  // at the end, entry by entry, never as n x n.
  std::map<std::pair<int, int>, double> Dmat;
  D.u.assign(static_cast<std::size_t>(n) + 1, 0.0);
  D.v = D.a = D.u;
  // Element 0 is a placeholder. It also supplies the value 0 when the first table line gives only
  // a time.
  D.StossT.assign(1, 0.0);
  D.StossA.assign(1, 0.0);
  dtSchrieb = 0.0;
  double fu = 1, fv = 1, fa = 1, alpha = 0, betaR = 0;
  // Default step, inversely proportional to omega1: omega1 = 10 gives about 0.0049. The test
  // avoids a division by zero.
  const double h0 = omega1 > 0 ? 0.04908738521234052 / omega1 : 0.0;
  // Set by the lines that carry data; the value left at the end picks the damping matrix. 0 means
  // nothing usable was given, 5 DMAT entries alone, 6 Rayleigh damping, and the other values
  // damping proportional to the mass.
  int Art = 0;
  char Abschnitt = 0;
  bool Zeilen_da = false;
  int Tiefe = 0;
  for (const std::string &Roh : Zeilen) {
    std::string Zeile = Roh;
    if (Leerzeichen_entfernen(Zeile), Zeile.empty()) continue;
    // Set before lines are skipped, so a block holding nothing but skipped lines counts as given:
    // it ends in the message for Art 0, not in the defaults for an empty block.
    Zeilen_da = true;
    std::string Puffer;
    // Tiefe lives outside the loop and carries the skipping state from one line to the next.
    if (Zeile_ueberspringen(Tiefe, Roh, Puffer) != 0) continue;
    if (!Zeilenfehler.empty()) return Fehlerhaft(Roh, Zeilenfehler);
    Tok_Werte w{};
    Tok_Texte t;
    Tok_Arten k{};
    std::string z = Roh;
    if (!Zeile_zerlegen(z, " \n", w, t, k)) return Fehlerhaft(Roh, Zeilenfehler);
    const int nT = static_cast<int>(w[0]);
    // Stands before the keyword tests so that a slip such as '0,05' is reported with its own
    // reason wherever it stands in the line.
    if (const std::string Grund = Zahlrest_der_Zeile(t, nT); !Grund.empty()) return Fehlerhaft(Roh, Grund);
    if (nT < 1) continue;
    // A trailing value left out takes the default: 'NPAR 0.01' sets the step and keeps Gamma 0.5
    // and Beta 0.25.
    auto Wert = [&](int i, double Vorgabe) { return nT >= i ? w[i] : Vorgabe; };
    const std::string &T1 = t[1];
    // Every value is a finite number, whatever the line: text, nan or inf in a value
    // position would be read as 0 or spoil every step.
    auto Werte = [&](int von, int hoechstens, const char *Form) -> std::string {
      if (nT > hoechstens) return Text_formatiert("zu viele Werte, die Zeile lautet %s", Form);
      return Recordwerte_pruefen(t, w, nT, von);
    };
    std::string Grund;
    if (enthaelt_Wort(T1, "NPAR")) {
      if (Grund = Werte(2, 4, "NPAR Schritt Gamma Beta"); !Grund.empty()) return Fehlerhaft(Roh, Grund);
      // A step of 0 asks for the default; below 0 it is a slip of the pen.
      if (nT >= 2 && w[2] < 0)
        return Fehlerhaft(Roh, Text_formatiert("Integrationsschritt %g ist negativ", w[2]));
      // Abschnitt is not touched, so number lines after NPAR still belong to the section opened
      // before it.
      dtSchrieb = Wert(2, dtSchrieb);
      D.gamma = Wert(3, D.gamma);
      D.beta = Wert(4, D.beta);
      Art = 1;
    } else if (enthaelt_Wort(T1, "DAEM") || enthaelt_Wort(T1, "DMAT") || enthaelt_Wort(T1, "STOS")) {
      if (nT > 1) return Fehlerhaft(Roh, "nach " + T1 + " folgen die Werte in eigenen Zeilen");
      // 'D' takes no number lines: ZETA and ALBE carry their values in their own line, and a
      // number line following them is refused.
      Abschnitt = enthaelt_Wort(T1, "DAEM") ? 'D' : enthaelt_Wort(T1, "DMAT") ? 'M' : 'S';
    } else if (enthaelt_Wort(T1, "ZETA")) {
      Abschnitt = 'D';
      if (nT < 2) return Fehlerhaft(Roh, "ZETA ohne Dämpfungsmaß");
      if (Grund = Werte(2, 2, "ZETA Dämpfungsmaß"); !Grund.empty()) return Fehlerhaft(Roh, Grund);
      if (!(w[2] >= 0)) return Fehlerhaft(Roh, Text_formatiert("Dämpfungsmaß %g ist negativ", w[2]));
      // Replaces the damping ratio passed in by the caller; it takes effect after the loop in the
      // factor 2 zeta omega1.
      D.zeta = w[2];
      Art = 4;
    } else if (enthaelt_Wort(T1, "ALBE")) {
      Abschnitt = 'D';
      if (nT < 2) return Fehlerhaft(Roh, "ALBE ohne Beiwert");
      if (Grund = Werte(2, 3, "ALBE Alpha Beta"); !Grund.empty()) return Fehlerhaft(Roh, Grund);
      alpha = w[2];
      betaR = Wert(3, 0.0);
      // Negative Rayleigh coefficients would feed energy in.
      if (!(alpha >= 0 && betaR >= 0))
        return Fehlerhaft(
            Roh, Text_formatiert("Rayleigh-Beiwerte %g, %g: keiner darf negativ sein", alpha, betaR));
      Art = 6;
    } else if (enthaelt_Wort(T1, "ANFA")) {
      if (Grund = Werte(2, 4, "ANFA fu fv fa"); !Grund.empty()) return Fehlerhaft(Roh, Grund);
      Abschnitt = 'A';
      // The factors scale the number lines that follow until the next ANFA, which sets a missing
      // factor back to 1. After 'ANFA 0.01' the line '5 2 3' gives node 5 a displacement of 0.03
      // in direction 2.
      fu = Wert(2, 1.0);
      fv = Wert(3, 1.0);
      fa = Wert(4, 1.0);
      Art = 1;
    } else if (Grund = Recordwerte_pruefen(t, w, 1); !Grund.empty()) {
      return Fehlerhaft(Roh, Grund + " und kein Stichwort (NPAR, DAEM, ZETA, ALBE, DMAT, ANFA, STOS)");
    } else if (Abschnitt == 0 || Abschnitt == 'D') {
      return Fehlerhaft(Roh, "Wertezeile ohne vorangehendes ANFA, STOS oder DMAT");
    } else if (Abschnitt == 'A') {
      if (nT < 3) return Fehlerhaft(Roh, "Knoten, Richtung und Anfangsverschiebung erwartet");
      if (Grund = Werte(1, 5, "Knoten Richtung u v a"); !Grund.empty()) return Fehlerhaft(Roh, Grund);
      const int Knoten = static_cast<int>(w[1]), Richtung = static_cast<int>(w[2]);
      if (Knoten < 1 || Knoten > nKnot || Richtung < 1 || Richtung > nFG_Knoten || !KnotFrGr ||
          KnotFrGr[Knoten] < 1)
        return Fehlerhaft(Roh, Text_formatiert("Knoten %i Richtung %i gibt es nicht", Knoten, Richtung));
      // KnotFrGr holds the node's first global degree of freedom: with 13 there, direction 2 is
      // number 14. If that one is not free, the line is accepted but changes nothing.
      const int i = Frei_Position(n, KnotFrGr[Knoten] + Richtung - 1);
      if (i > 0) {
        D.u[i] = w[3] * fu;
        D.v[i] = Wert(4, 0.0) * fv;
        D.a[i] = Wert(5, 0.0) * fa;
      }
      Art = 3;
    } else if (Abschnitt == 'S') {
      if (Grund = Werte(1, 2, "Zeit Wert"); !Grund.empty()) return Fehlerhaft(Roh, Grund);
      // The size includes the placeholder, so exactly Stosszeilen_max rows fit and the next one is
      // refused.
      if (D.StossT.size() > Stosszeilen_max) return Fehlerhaft(Roh, "zu viele Zeilen der Stoßtabelle");
      D.StossT.push_back(w[1]);
      // A line with only a time repeats the value before it: '0.2 5' followed by '0.4' holds 5
      // until 0.4.
      D.StossA.push_back(nT >= 2 ? w[2] : D.StossA.back());
      Art = 3;
    } else if (Abschnitt == 'M') {
      if (nT < 3) return Fehlerhaft(Roh, "Zeile, erste Spalte und Werte der Dämpfungsmatrix erwartet");
      if (Grund = Recordwerte_pruefen(t, w, nT); !Grund.empty()) return Fehlerhaft(Roh, Grund);
      const long long nAlle = static_cast<long long>(nKnot) * nFG_Knoten;
      // The values fill neighbouring columns from the second token on. '4 7 1.5 2.5' has four
      // tokens and covers columns 7 to 7 + 4 - 3 = 8. All three numbers are checked as double,
      // before the casts to int, which could not hold every value.
      const double Zeile_FG = w[1], Spalte_FG = w[2], Letzte_FG = w[2] + nT - 3;
      for (const double d : {Zeile_FG, Spalte_FG, Letzte_FG})
        if (d < 1 || d > static_cast<double>(nAlle) || d != std::floor(d))
          return Fehlerhaft(Roh, Text_formatiert("Freiheitsgrad %g gibt es nicht (1 bis %lld)", d, nAlle));
      const int iz = Frei_Position(n, static_cast<int>(w[1]));
      if (iz == 0) continue;
      const int j0 = static_cast<int>(w[2]);
      for (int c = 3; c <= nT; ++c) {
        const int js = Frei_Position(n, j0 + c - 3);
        if (js == 0) continue;
        // Only entries between two free degrees of freedom are kept, and only they mark the block
        // as DMAT; an entry given twice keeps the last value.
        Dmat[{iz, js}] = w[c];
        Art = 5;
      }
    }
  }
  if (!Zeilen_da) {
    dtSchrieb = h0;
    if (dtSchrieb > ZeitSchritt && ZeitSchritt > 0) dtSchrieb = ZeitSchritt;
    dtErgebnis = dtSchrieb;
    // Mass-proportional damping with the factor 2 zeta omega1 gives the mode at omega1 the ratio
    // zeta: 0.05 and omega1 = 10 make the factor 1. Modes of higher frequency get less, in the
    // ratio omega1 to their own frequency.
    Daempfung_bilden(D.C, n, {}, nullptr, 0, &M, 2 * D.zeta * omega1);
    return 1;
  }
  if (Art == 0) {
    ListeMeldung.push_back("Dynamikdaten: keine Zeile gibt Dämpfung, Anfangswerte oder Stoßtabelle an");
    return 0;
  }
  // The integration step may not exceed the output step: 0.02 with ZeitSchritt 0.005 becomes
  // 0.005. A ZeitSchritt of 0 sets no limit.
  if (dtSchrieb > ZeitSchritt && ZeitSchritt > 0) dtSchrieb = ZeitSchritt;
  if (dtSchrieb <= 0) dtSchrieb = h0;
  dtErgebnis = dtSchrieb;
  if (Art == 5) {
    // An entry given on one side only stands on both.
    std::map<std::pair<int, int>, double> Beide = Dmat;
    // Reads Dmat and writes to the copy, so mirrored entries are never taken for given ones. (2,5)
    // = 3 alone also sets (5,2) = 3, and a 0 on the other side counts as not given. Two different
    // nonzero values both stay, which leaves the matrix unsymmetric.
    for (const auto &[ij, w] : Dmat) {
      const auto ji = Dmat.find({ij.second, ij.first});
      if (w != 0 && (ji == Dmat.end() || ji->second == 0)) Beide[{ij.second, ij.first}] = w;
    }
    Daempfung_bilden(D.C, n, Beide, nullptr, 0, nullptr, 0);
  } else if (Art == 6) {
    // Rayleigh damping: a mode of circular frequency w gets the ratio alpha / (2 w) + betaR w / 2.
    // With alpha = 1, betaR = 0.002 and w = 10 that is 0.05 + 0.01 = 0.06.
    Daempfung_bilden(D.C, n, Dmat, &K, betaR, &M, alpha);
  } else {
    Daempfung_bilden(D.C, n, Dmat, nullptr, 0, &M, 2 * D.zeta * omega1);
  }
  return 1;
}

// Fills both lists from index 0, without the placeholder the other point lists have. The ordinates
// are multiplied by 9.81, so 0.231 becomes about 2.27. The number 106 stands in the table, both
// resizes and the loop, and must change in all of them together.
void Beispielbeben_setzen(std::vector<double> &T, std::vector<double> &A) {
  static const double P[106][2] = {
      {0, 0},         {0.13, 0.016},  {0.2, 0.005},   {0.24, 0.02},   {0.28, 0.005},  {0.35, 0.006},
      {0.39, 0.022},  {0.44, -0.02},  {0.58, 0.048},  {0.64, 0.014},  {0.71, 0.013},  {0.74, -0.021},
      {0.79, -0.031}, {0.81, -0.054}, {0.87, -0.033}, {0.96, -0.038}, {0.97, -0.068}, {1, -0.075},
      {1.06, -0.066}, {1.17, 0.094},  {1.31, -0.166}, {1.4, -0.088},  {1.5, -0.094},  {1.54, -0.128},
      {1.72, 0.231},  {1.82, 0.148},  {1.86, 0.171},  {1.91, -0.264}, {1.98, -0.305}, {2.25, 0.295},
      {2.3, 0.272},   {2.32, -0.3},   {2.48, 0.282},  {2.52, -0.05},  {2.67, 0.2},    {2.79, -0.032},
      {2.92, 0.1},    {3, -0.096},    {3.07, 0.05},   {3.14, -0.155}, {3.24, 0.005},  {3.26, -0.21},
      {3.41, 0.182},  {3.44, -0.096}, {3.57, 0.165},  {3.63, -0.055}, {3.7, 0.04},    {3.78, -0.073},
      {3.86, 0.027},  {3.91, -0.184}, {4.02, 0.02},   {4.04, -0.05},  {4.09, 0.015},  {4.22, -0.19},
      {4.34, -0.175}, {4.43, 0.14},   {4.49, -0.005}, {4.63, 0.25},   {4.68, -0.21},  {4.78, 0.05},
      {4.83, -0.272}, {5, 0.172},     {5.03, 0.025},  {5.12, 0.215},  {5.22, 0.03},   {5.26, 0.12},
      {5.34, 0.12},   {5.38, -0.025}, {5.49, 0.165},  {5.52, -0.105}, {5.62, 0.015},  {5.7, -0.19},
      {5.81, -0.015}, {5.87, -0.06},  {5.92, 0.02},   {6.04, 0.01},   {6.07, -0.065}, {6.18, 0.05},
      {6.21, -0.034}, {6.3, 0.027},   {6.38, -0.064}, {6.43, 0.015},  {6.47, -0.015}, {6.52, 0},
      {6.61, -0.02},  {6.65, 0.04},   {6.71, 0.045},  {6.78, -0.033}, {6.81, 0.01},   {6.91, 0.013},
      {7, -0.1},      {7.11, 0.03},   {7.16, -0.025}, {7.23, 0.05},   {7.31, -0.046}, {7.39, 0.025},
      {7.45, 0.02},   {7.48, -0.027}, {7.54, -0.038}, {7.58, 0},      {7.6, -0.065},  {7.72, 0},
      {7.81, -0.068}, {7.85, -0.045}, {7.88, -0.072}, {8, 0}};
  T.resize(106);
  A.resize(106);
  for (int k = 0; k < 106; ++k) {
    T[k] = P[k][0];
    A[k] = P[k][1] * 9.81;
  }
}

// A name of at most three characters selects the built-in record; otherwise each line of the file
// gives time, value and an optional factor. The points start at index 1 of T and A. Returns 0 with
// a message when the file cannot be used.
int Erdbebendatei_lesen(const std::string &Name, std::vector<double> &T, std::vector<double> &A) {
  T.assign(1, 0.0);
  A.assign(1, 0.0);
  if (Name.size() <= 3) {
    std::vector<double> t, a;
    Beispielbeben_setzen(t, a);
    // Appended behind the placeholder, so the first point of the built-in record lands at index 1.
    T.insert(T.end(), t.begin(), t.end());
    A.insert(A.end(), a.begin(), a.end());
    return 1;
  }
  // A folder, pipe or device is refused before anything is read from it.
  const std::string Grund = Zeitverlauf_Datei_Grund(Name);
  if (!Grund.empty()) {
    ListeMeldung.push_back("Zeitverlauf-Datei: " + Grund);
    return 0;
  }
  FILE *f = std::fopen(Name.c_str(), "r");
  if (!f) {
    ListeMeldung.push_back("Zeitverlauf-Datei läßt sich nicht öffnen: " + Name);
    return 0;
  }
  double Faktor = 1;
  int Nr = 0;
  std::string Zeile;
  bool gut = true;
  std::vector<int> Zeile_von(1, 0);  // file line of each point
  auto Fehler = [&](const std::string &Text) {
    ListeMeldung.push_back(Text_formatiert("%s, Zeile %i: ", Name.c_str(), Nr) + Text);
    gut = false;
  };
  for (int c = 0; gut;) {
    Zeile.clear();
    // The line limit holds while reading: a file without line ends is never read whole.
    while ((c = std::fgetc(f)) != EOF && c != '\n' &&
           Zeile.size() <= static_cast<std::size_t>(Zeile_Laenge_max) + 1)
      Zeile += static_cast<char>(c);
    // A last line without a line end is still processed; the following pass finds nothing more and
    // stops here.
    if (Zeile.empty() && c == EOF) break;
    ++Nr;
    if (!Zeile.empty() && Zeile.back() == '\r') Zeile.pop_back();
    // Reading stops at two characters above the limit, so an overlong line stays too long even
    // after one '\r' is removed, while a line of exactly the permitted length with '\r' passes.
    if (Zeile.size() > static_cast<std::size_t>(Zeile_Laenge_max)) {
      Fehler(Text_formatiert("die Zeile ist länger als %i Zeichen", Zeile_Laenge_max));
      break;
    }
    if (T.size() > Erdbebenpunkte_max) {
      Fehler(Text_formatiert("mehr als %zu Punkte", Erdbebenpunkte_max));
      break;
    }
    Tok_Werte w{};
    Tok_Texte t;
    Tok_Arten k{};
    std::string z = Zeile;
    if (!Zeile_zerlegen(z, " \n\r", w, t, k)) {
      Fehler(Zeilenfehler);
      break;
    }
    const int nT = static_cast<int>(w[0]);
    if (nT < 1) continue;
    if (nT < 2) {
      Fehler("Zeit und Wert erwartet");
      break;
    }
    // Text, nan or inf in a value position would be read as 0 or spoil every step.
    const std::string Wertfehler = Recordwerte_pruefen(t, w, std::min(nT, 3));
    if (!Wertfehler.empty()) {
      Fehler(Wertfehler);
      break;
    }
    // The factor applies from its own line until another replaces it: '0.1 0.2 9.81' gives 1.962,
    // and a following '0.2 0.3' gives 2.943.
    if (nT >= 3) Faktor = w[3];
    Zeile_von.push_back(Nr);
    T.push_back(w[1]);
    A.push_back(w[2] * Faktor);
  }
  // Errors inside the loop leave it by break, not return, so the file is closed here in every
  // case.
  std::fclose(f);
  if (!gut) return 0;
  if (T.size() < 2) {
    ListeMeldung.push_back("Zeitverlauf-Datei ohne Werte: " + Name);
    return 0;
  }
  // One point is no course in time: between two points the load would be 0 throughout.
  if (T.size() == 2) {
    ListeMeldung.push_back(Text_formatiert("%s, Zeile %i: ", Name.c_str(), Zeile_von[1]) +
                           "der Zeitverlauf hat nur einen Punkt, er braucht mindestens zwei");
    return 0;
  }
  // Times that repeat (a jump) or go back are kept, as the record was meant; a notice names
  // the first of each with its line.
  int Rueck = 0, Gleich = 0;
  std::string Hinweis;
  const auto anfuegen = [&](int Zeile_Nr, const std::string &Text) {
    Hinweis += (Hinweis.empty() ? "" : "; ") + Name + Text_formatiert(", Zeile %i: ", Zeile_Nr) + Text;
  };
  // Starts at 2 because element 0 is no point. The counters take in every repeat and step back,
  // but only the first of each adds its text.
  for (std::size_t i = 2; i < T.size(); ++i) {
    if (T[i - 1] > T[i] && Rueck++ == 0)
      anfuegen(Zeile_von[i], Text_formatiert("die Zeit %g ist kleiner als die Zeit %g der Zeile %i", T[i],
                                             T[i - 1], Zeile_von[i - 1]));
    if (T[i - 1] == T[i] && Gleich++ == 0)
      anfuegen(Zeile_von[i], Text_formatiert("die Zeit %g steht schon in Zeile %i", T[i], Zeile_von[i - 1]));
  }
  if (T[1] < 0) anfuegen(Zeile_von[1], Text_formatiert("die erste Zeit %g ist negativ", T[1]));
  if (Hinweis.empty()) return 1;
  Hinweis = "Zeitverlauf-Datei: " + Hinweis +
            Text_formatiert(" (%i Rücksprünge, %i gleiche Zeiten); der Zeitverlauf wird so verwendet", Rueck,
                            Gleich);
  // Every case of the record reads it: the notice stands once.
  if (std::find(ListeHinweis.begin(), ListeHinweis.end(), Hinweis) == ListeHinweis.end())
    ListeHinweis.push_back(Hinweis);
  return 1;
}

// Linear between neighbouring points, 0 outside them, with innen telling the two apart. (0.2, 1)
// and (0.4, 3) give 1.5 at t = 0.25. The first interval in list order that contains t wins, so at
// a jump the value before it is returned. Intervals running backwards in time can never contain t.
double Verlauf_interpolieren(const std::vector<double> &T, const std::vector<double> &A, double t,
                             bool *innen) {
  const std::size_t nRec = T.size() > 0 ? T.size() - 1 : 0;
  for (std::size_t j = 2; j <= nRec; ++j) {
    const double d = T[j] - T[j - 1];
    // Prevents a division by a vanishing interval at repeated times.
    if (std::fabs(d) < 1e-9) continue;
    if (T[j - 1] <= t && t <= T[j]) {
      if (innen) *innen = true;
      return ((T[j] - t) * A[j - 1] + (t - T[j - 1]) * A[j]) / d;
    }
  }
  if (innen) *innen = false;
  return 0.0;
}

void Dynamikdaten_zuruecksetzen() { dtSchrieb = 0.0; }

// Copies the nonzero entries of a full matrix by rows: the entries of row i lie from Anfang[i] up
// to, but not including, Anfang[i + 1]. Teil chooses the part: above 0 the upper triangle with the
// diagonal, below 0 the lower one without it, 0 the whole matrix.
void Duennmatrix::setzen(const Vollmatrix &A, int Teil) {
  n_ = A.n();
  Anfang.assign(static_cast<std::size_t>(n_) + 2, 0);
  Spalte.clear();
  Wert.clear();
  for (int i = 1; i <= n_; ++i) {
    Anfang[i] = Wert.size();
    const double *z = A.Zeile(i);
    const int von = Teil > 0 ? i : 1, bis = Teil < 0 ? i - 1 : n_;
    for (int j = von; j <= bis; ++j)
      if (z[j] != 0) {
        Spalte.push_back(j);
        Wert.push_back(z[j]);
      }
  }
  // The end of row n, which is why Anfang has n + 2 elements.
  Anfang[static_cast<std::size_t>(n_) + 1] = Wert.size();
}

// y must already have n + 1 elements and must not be x itself, since y[i] is written while later
// rows still read x.
void Duennmatrix::mal(const std::vector<double> &x, std::vector<double> &y) const {
  for (int i = 1; i <= n_; ++i) {
    double s = 0;
    for (std::size_t e = Anfang[i]; e < Anfang[i + 1]; ++e) s += Wert[e] * x[Spalte[e]];
    y[i] = s;
  }
}

// Expands a stored upper triangle to the full symmetric matrix. One pass counts the mirrored
// entries per row, a second places them, and then the rows are written out in order.
void Duennmatrix::setzen(const Freiband &F) {
  // Row i: the entries of column i above the diagonal (their rows ascending), then row i of
  // the upper triangle.
  std::vector<std::size_t> Zaehler(static_cast<std::size_t>(F.n) + 2, 0), Lauf;
  for (int i = 1; i <= F.n; ++i)
    for (std::size_t k = F.Zeile[i]; k < F.Zeile[i + 1]; ++k)
      if (F.Spalte[k] != i) ++Zaehler[static_cast<std::size_t>(F.Spalte[k])];
  std::vector<std::size_t> Unten(static_cast<std::size_t>(F.n) + 2, 0);
  for (int i = 1; i <= F.n; ++i) Unten[i + 1] = Unten[i] + Zaehler[i];
  std::vector<int> uSpalte(Unten[static_cast<std::size_t>(F.n) + 1]);
  std::vector<double> uWert(uSpalte.size());
  // Lauf is the moving write position per row; Unten stays unchanged because it bounds the reading
  // further down.
  Lauf.assign(Unten.begin(), Unten.end());
  for (int i = 1; i <= F.n; ++i)
    for (std::size_t k = F.Zeile[i]; k < F.Zeile[i + 1]; ++k)
      if (const int j = F.Spalte[k]; j != i) {
        uSpalte[Lauf[j]] = i;
        uWert[Lauf[j]++] = F.Wert[k];
      }
  leeren(F.n);
  for (int i = 1; i <= F.n; ++i) {
    // The mirrored part comes first because its columns are smaller than i: an entry (1,3) = 2
    // becomes (3,1) = 2 at the front of row 3, ahead of the diagonal.
    for (std::size_t k = Unten[i]; k < Unten[i + 1]; ++k) Eintrag(i, uSpalte[k], uWert[k]);
    for (std::size_t k = F.Zeile[i]; k < F.Zeile[i + 1]; ++k) Eintrag(i, F.Spalte[k], F.Wert[k]);
  }
  abschliessen();
}

// Begins a new fill; offen_ is the last row whose start has been recorded.
void Duennmatrix::leeren(int n) {
  n_ = n;
  Anfang.assign(static_cast<std::size_t>(std::max(n, 0)) + 2, 0);
  Spalte.clear();
  Wert.clear();
  offen_ = 0;
}

// Rows must come in ascending order, and columns ascending within a row for operator(). Rows left
// out become empty: after one entry in row 1, an entry in row 4 sets Anfang[2] to Anfang[4] to 1.
// An entry for an earlier row would be counted to the row already open.
void Duennmatrix::Eintrag(int i, int j, double w) {
  if (w == 0) return;
  while (offen_ < i) Anfang[static_cast<std::size_t>(++offen_)] = Wert.size();
  Spalte.push_back(j);
  Wert.push_back(w);
}

// Records the starts of the rows after the last entry and the end of row n. Without it the last
// filled row would end at 0 and its entries would not be read.
void Duennmatrix::abschliessen() {
  while (offen_ < n_ + 1) Anfang[static_cast<std::size_t>(++offen_)] = Wert.size();
}

// Largest distance of a stored entry from the diagonal: 1 for a tridiagonal matrix, 0 for a
// diagonal or empty one.
int Duennmatrix::Halbbreite() const {
  int p = 0;
  for (int i = 1; i <= n_; ++i)
    for (std::size_t e = Anfang[i]; e < Anfang[i + 1]; ++e) p = std::max(p, std::abs(Spalte[e] - i));
  return p;
}

double Duennmatrix::operator()(int i, int j) const {
  if (i < 1 || i > n_) return 0.0;
  const auto a = Spalte.begin() + static_cast<std::ptrdiff_t>(Anfang[i]),
             e = Spalte.begin() + static_cast<std::ptrdiff_t>(Anfang[i + 1]);
  // Binary search in the row, which needs ascending columns; an entry not stored reads as 0.
  const auto p = std::lower_bound(a, e, j);
  return p != e && *p == j ? Wert[static_cast<std::size_t>(p - Spalte.begin())] : 0.0;
}
