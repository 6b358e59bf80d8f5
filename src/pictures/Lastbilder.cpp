// Load pictures: the case loop over load cases, combinations and the collective, and the
// node-load sums.
#include "pictures/Lastbilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

#include "analysis/Auswertestand.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "analysis/Verzweigungslast.h"
#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Lastcodes_Bild.h"
#include "model/Knotentabelle.h"
#include "model/Lastcodes.h"
#include "model/Lastcodes_intern.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"
#include "pictures/Lastpfeile3D.h"
#include "pictures/Lastzeilen.h"
#include "pictures/Lastzuege.h"
#include "pictures/Stablasten.h"
#include "pictures/Stablasten3D.h"
#include "pictures/Vorverformungen.h"

namespace {

// The smaller of the node count in use and the allocated count, so a loop from 1 to this number
// stays inside both. Without a coordinate table it is 0 and node loops do not run.
int Knotenzahl() { return bKnotenAngelegt && xKnot ? std::min(nKnot, nKnotAngelegt) : 0; }
int Stabzahl() { return bStaebeAngelegt && StabKnotLi ? std::min(nStab, nStabAngelegt) : 0; }

// True when the loads of the picture come from the factor list in Opt2Text. The case number k then
// selects no load case and serves at most as an index into Laststufen.
bool Kollektiv() {
  return job_Berechnung == Job_ThII || job_Berechnung == Job_Knicken ||
         (mit_Stabausfall && Ergebnisse_vorhanden);
}

// Number of a text as far as it reads; an empty or foreign text gives 0. Plain
// reading: a picture evaluates nothing that could change the interpreter's state.
double Zahl(const std::string &t) { return t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr); }

// Time factor of a case under dynamic loads, else 1.
double Zeitfaktor(int Fall) {
  if (!Dyn_Lasten) return 1;
  // With dynamic loads on, a missing factor table or an invalid case gives 0, so its loads drop
  // out and are not shown at full size.
  return LaFaDyn && Fall_gueltig(Fall) ? LaFaDyn[4][Fall] : 0.0;
}

bool Elemente_da() { return nLast >= 1 && LastFall && LastTyp && LastOrt && LastWert1; }

// Adds the node loads of load case j at the node, times f, into W[1..n].
void Knotenlasten_addieren(int j, int Knoten, double f, int n, double *W) {
  // LastTyp doubles as the index into W, so a type outside 1..n has to be skipped here. With n = 3
  // a load of type 5 is ignored.
  for (int i = 1; i <= nLast; ++i)
    if (LastFall[i] == j && LastOrt[i] == Knoten && LastTyp[i] >= 1 && LastTyp[i] <= n)
      W[LastTyp[i]] += LastWert1[i] * f;
}

// Clears W[1..n] first, so every early return leaves zero sums. W[0] is not touched, and the
// caller's array needs n + 1 elements.
void Knotenlasten_Summe(int Fall, int Knoten, int n, double *W) {
  for (int i = 1; i <= n; ++i) W[i] = 0;
  if (!Elemente_da()) return;
  const double t = Zeitfaktor(Fall);
  if (Fall <= nLaFa) return Knotenlasten_addieren(Fall, Knoten, t, n, W);
  const int k = Fall - nLaFa;
  if (!LaKoFaktor || !Fall_gueltig(Fall) || k > nLaKoAngelegt) return;
  // A combination adds its load cases one by one with their factors from column k. The time factor
  // t belongs to the combination's own number, not to load case j: factor 1.5 and t = 0.8 give
  // 1.2.
  for (int j = 1; j <= nLaFa && Fall_gueltig(j); ++j)
    if (const double f = LaKoFaktor[j][k]; f != 0) Knotenlasten_addieren(j, Knoten, f * t, n, W);
}

}  // namespace

// Breaks picture case k down into load cases with factors. The result is empty when k is out of
// range or when all factors are zero, and Lastbild_zeichnen then draws no loads.
std::vector<Lastbild_Anteil> Lastbild_Anteile(int k) {
  std::vector<Lastbild_Anteil> r;
  if (Kollektiv()) {
    std::istringstream s(Opt2Text);
    for (std::string Wort; s >> Wort;) {
      // Each word is "case:factor", and the factor may be left out. "2:1.5 4" gives case 2 with
      // 1.5 and case 4 with 1; "2:" reads as factor 0 and is dropped.
      const auto p = Wort.find(':');
      const int Fall = static_cast<int>(Zahl(Wort.substr(0, p)));
      if (Fall < 1 || Fall > nLaFaEingabe) continue;
      double f = p == std::string::npos ? 1.0 : Zahl(Wort.substr(p + 1));
      if (f == 0) continue;
      // Only this procedure scales the list by load step k. A step outside the allocated table
      // gives factor 0, but the share stays in the list, because the zero test came before.
      if (job_Berechnung == Job_Knicken && Knick_Verfahren == 3)
        f *= Laststufen && k >= 0 && k <= Laststufen_angelegt ? Laststufen[k] : 0.0;
      r.push_back({Fall, f});
    }
    return r;
  }
  if (k >= 1 && k <= nLaFa) {
    r.push_back({k, Dyn_Lasten ? Zeitfaktor(k) : 1.0});
  } else if (k > nLaFa && k <= nLaFa + nLaKo && LaKoFaktor && Fall_gueltig(k) && k - nLaFa <= nLaKoAngelegt) {
    // Factors of zero are left out, so a combination with factors 1.35, 0 and 1.5 gives two
    // shares, for load cases 1 and 3.
    for (int j = 1; j <= nLaFa; ++j)
      if (const double f = LaKoFaktor[j][k - nLaFa]; f != 0) r.push_back({j, f});
  }
  return r;
}

int Lastbild_zeichnen(Zeichenflaeche &dc, int Fenster, int k, double xmin, double xmax, double ymin,
                      double ymax) {
  // LaFa_zeichnen reads this global to find the reactions of the whole picture, so it must be set
  // before the loop, where each call only receives the load case of one share.
  Lastbild_Fall = k;
  Lastfaktor_aktuell = 0;
  if (!Bildfenster_gueltig(Fenster)) return 1;
  // One set of offsets serves all shares, so loads of the second load case are stacked on those of
  // the first. Index 0 is spare, since members and nodes count from 1.
  Lastversatz V;
  V.Stabversatz.assign(static_cast<std::size_t>(Stabzahl()) + 1, 0.0);
  V.Stablastzahl.assign(V.Stabversatz.size(), 0);
  V.Knotenversatz.assign(static_cast<std::size_t>(Knotenzahl()) + 1, 0.0);
  V.Knotenversatz_H.assign(V.Knotenversatz.size(), 0.0);
  // The values follow all loads of the picture: a load drawn later would run through them.
  const Werte_zurueckhalten Werte;
  for (const Lastbild_Anteil &a : Lastbild_Anteile(k)) {
    // The factor travels through this global: LaFa_zeichnen and the Lastzeichner read it there, so
    // it has to be set before each call.
    Lastfaktor_aktuell = a.Faktor;
    LaFa_zeichnen(dc, Fenster, a.Fall, xmin, xmax, ymin, ymax, V);
  }
  return 1;
}

namespace {

bool hat(const std::string &s, const char *w) { return s.find(w) != std::string::npos; }

// Guards the coordinate lookups: true only if the member exists and both end nodes lie within
// 1..Knotenzahl().
bool Stab_mit_Knoten(int m) {
  if (m < 1 || m > Stabzahl()) return false;
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  return a >= 1 && e >= 1 && a <= Knotenzahl() && e <= Knotenzahl();
}

bool Lastzugzeile(const Lastbildzeile &z) {
  for (const char *c : {"PH", "PV", "PB", "PE", "P2"})
    if (hat(z.t[1], c)) return true;
  return false;
}

// True for 5, 10, 15, 20 and 25, the kinds drawn as a single load at one place. Their extent b is
// passed on as 0.
bool Punktart(int Art) { return Art > 0 && Art % 5 == 0 && Art <= 25; }

// One load of a line on member or node m of the pass over member i.
struct Lastzeichner {
  Zeichenflaeche &dc;
  int F;
  int c;
  Lastversatz &V;

  void Knotenlast(const Lastsatz &S, int m) {
    double p1 = S.p1;
    if (S.Art == 35) {
      Knotenlast_zeichnen(dc, F, m, p1, V.Knotenversatz_H, 1);
    } else if (S.Art >= 36 && S.Art <= 40) {
      // Without isORVO the kinds 37 and 40 are drawn with the opposite sign. Only the local copy
      // is turned, so S stays valid for the next node of the range.
      if (!isORVO && (S.Art == 37 || S.Art == 40)) p1 = -p1;
      // Kinds 36 to 40 become direction numbers 2 to 6; kind 35 has number 1 and its own offset
      // list.
      Knotenlast_zeichnen(dc, F, m, p1, V.Knotenversatz, S.Art - 34);
    } else if (S.Art == Lastart_Schraeglast) {
      Schraeglast_zeichnen(dc, F, m, p1, S.p2, V.Knotenversatz);
    }
  }

  // The three pieces of a polygonal load: rising, the block, falling.
  template <class Z>
  void Polygon(Z zeichnen, int m, const Lastsatz &S, bool Vertikal, bool Grenzen) {
    // S.a is the length of the rise and S.b that of the block. With a = 2 and b = 3 the pieces
    // start at 0, 2 and 5. A vertical block of length 0 gets a tiny length instead of an exact
    // zero.
    const double b = Vertikal && S.b == 0 ? 1e-9 : S.b;
    if (!Grenzen || S.a > 0) zeichnen(m, 0.0, S.p1, 0.0, S.a, 0);
    if (!Grenzen || S.b > 0) zeichnen(m, S.p1, S.p2, S.a, b, -1);
    // With Grenzen set, empty pieces are left out. The falling piece needs more than a thousandth
    // of the member length to remain: on a member of 5 with a + b = 5 it is omitted. Its length of
    // 1e99 simply exceeds any member.
    if (!Grenzen || (StabLaenge && S.a + S.b < 0.999 * StabLaenge[m]))
      zeichnen(m, S.p2, 0.0, S.a + S.b, 1e99, -2);
  }

  // Chooses the drawing routine by kind of load. S.p1 and S.p2 already contain the load factor;
  // branches that read z.w or z.L_Anteil directly must multiply by f themselves.
  void Stablast(const Lastbildzeile &z, Lastsatz S, int m, int Lage) {
    auto &O = V.Stabversatz;
    // Binds direction t to a function with the same parameters as Vert and Hor, so Polygon can
    // take any of the three. t is captured by value because it ends with the outer call.
    auto Stab = [&](int t) {
      return [&, t](int k, double q1, double q2, double a, double b, int e) {
        Stablast_zeichnen(dc, F, k, q1, q2, a, b, e, O, t);
      };
    };
    auto Vert = [&](int k, double q1, double q2, double a, double b, int e) {
      Vertikallast_zeichnen(dc, F, k, q1, q2, a, b, e, O);
    };
    auto Hor = [&](int k, double q1, double q2, double a, double b, int e) {
      Horizontallast_zeichnen(dc, F, k, q1, q2, a, b, e, O);
    };
    const double f = Lastfaktor_aktuell;
    if (isRAHM) {
      if (S.Art >= 1 && S.Art <= 3) {
        // In the 3D frame the sign of S.d decides between the projected and the global form of
        // kinds 1 to 3; the same S.d is handed on to the drawing.
        if (S.d > 0)
          Stablast3D_projiziert_zeichnen(dc, F, m, S.p1, S.p2, S.a, S.b, Lage, O, S.d);
        else
          Stablast3D_global_zeichnen(dc, F, m, S.p1, S.p2, S.a, S.b, Lage, O, S.d);
      } else if (S.Art >= 11 && S.Art <= 13) {
        Stablast3D_lokal_zeichnen(dc, F, m, S.p1, S.p2, S.a, S.b, Lage, O, S.d);
      } else if (S.Art == Lastart_Vorverformung || S.Art == Lastart_Vorkruemmung) {
        Vorverformung3D_zeichnen(dc, F, m, S.p1, S.d);
      } else if (S.Art >= Lastart_Schnittkraft_N && S.Art <= Lastart_Schnittkraft_M) {
        Schnittkraftpaar3D_zeichnen(dc, F, m, S.p1, S.a, S.d);
      }
      return;
    }
    const std::string &t1 = z.t[1];
    switch (S.Art) {
      case Lastart_Dachwind: {
        double p1 = 0, p2 = 0;
        // The coefficients are worked out per member from the raw values of the line, with the
        // sign taken from a "+" in the code, hence the factor f on both results.
        Windbeiwerte_berechnen(m, hat(t1, "+") ? 1 : -1, z.w[2], z.w[3], p1, p2);
        Stablast_zeichnen(dc, F, m, p1 * f, p2 * f, 0, 1e99, Lage, O, 1);
        return;
      }
      case 1:
      case 2:
      case 3:
        Vert(m, S.p1, S.p2, S.a, S.b, Lage);
        return;
      case 4:
        return Polygon(Vert, m, S, true, false);
      case 5:
        Vert(m, S.p1, S.p1, S.a, 0, Lage);
        return;
      case 6:
      case 7:
      case 8:
        Hor(m, S.p1, S.p2, S.a, S.b, Lage);
        return;
      case 9:
        return Polygon(Hor, m, S, false, false);
      case 10:
        if (hat(t1, "P1")) {
          // A height: the load stands where the member rises through it.
          const double y1 = yKnot[StabKnotLi[m]], dy = yKnot[StabKnotRe[m]] - y1;
          // A member without rise has no point at a given height and gets no load. On a rising
          // member from y = 2 to y = 5, height 4 becomes distance 2 and height 6 draws nothing.
          if ((dy > 0 && (S.a < y1 || S.a > y1 + dy)) || std::fabs(dy) < 1e-20) return;
          // The offset is put back after drawing, so this load does not shift the loads of a
          // following load case, which start from V.Stabversatz.
          const double alt = O[m];
          Hor(m, S.p1, S.p1, std::fabs(S.a - y1), 0, Lage);
          O[m] = alt;
          return;
        }
        Hor(m, S.p1, S.p1, S.a, 0, Lage);
        return;
      case 11:
      case 12:
      case 13:
        Stab(1)(m, S.p1, S.p2, S.a, S.b, Lage);
        return;
      case 14:
        return Polygon(Stab(1), m, S, false, true);
      case 15:
        Stab(1)(m, S.p1, S.p1, S.a, 0, Lage);
        return;
      case 16:
      case 17:
      case 18:
        Stab(2)(m, S.p1, S.p2, S.a, S.b, Lage);
        return;
      case 19:
        return Polygon(Stab(2), m, S, false, false);
      case 20:
        Stab(2)(m, S.p1, S.p1, S.a, 0, Lage);
        return;
      case 21:
      case 22:
      case 23:
        Stab(3)(m, S.p1, S.p2, S.a, S.b, Lage);
        return;
      case 24:
        return Polygon(Stab(3), m, S, false, false);
      case 25:
        if (hat(t1, "P3") || hat(t1, "P4")) {
          const bool y = hat(t1, "P3");
          const double k1 = y ? yKnot[StabKnotLi[m]] : xKnot[StabKnotLi[m]];
          // P3 gives the place as a y coordinate, P4 as an x coordinate. The share of the
          // difference d is turned into a distance along the member: x from 1 to 5, length 5 and
          // place 3 give 2 * 5 / 4 = 2.5.
          const double d = (y ? yKnot[StabKnotRe[m]] : xKnot[StabKnotRe[m]]) - k1;
          if ((d > 0 && (S.a < k1 || S.a > k1 + d)) || std::fabs(d) < 1e-20) return;
          const double alt = O[m];
          Stab(3)(m, S.p1, S.p1, (S.a - k1) * StabLaenge[m] / d, 0, Lage);
          O[m] = alt;
          return;
        }
        Stab(3)(m, S.p1, S.p1, S.a, 0, Lage);
        return;
      case 26:
        Stab(-2)(m, S.p1, S.p2, S.a, S.b, Lage);
        return;
      case 27:
        Stab(-1)(m, S.p1, S.p2, S.a, S.b, Lage);
        return;
      case Lastart_Vorverformung:
      case Lastart_Vorkruemmung: {
        // A value given as a share of the length differs from member to member, so it is formed
        // here: share 0.005, length 6 and f = 1.5 give 0.045. Otherwise the value of the line
        // applies.
        const double p1 = z.L_Anteil_da && StabLaenge ? z.L_Anteil * StabLaenge[m] * f : S.p1;
        Vorverformung_zeichnen(dc, F, m, p1, S.Art - 27);
        return;
      }
      case Lastart_Eigengewicht: {
        double g = 0;
        if (!Eigengewicht_je_Laenge(m, g)) return;
        const double p1 = g * z.w[3] * f;
        const char r = z.t[2].empty() ? ' ' : z.t[2][0];
        // Under isORVO the first letter of the second text selects the direction, and any other
        // letter gives 0, which draws nothing. Without isORVO the direction is always 1.
        const int t = !isORVO ? 1 : r == 'V' ? 4 : r == 'H' ? 5 : 0;
        if (t) Stablast_zeichnen(dc, F, m, p1, p1, 0, 1e99, Lage, O, t);
        return;
      }
      case Lastart_Wind: {
        double p1 = z.w[2] * f, g = 0;
        // A last word starting with G makes the value a multiple of the member's weight per
        // length. If that weight cannot be found, the load becomes 0.
        const bool Gewicht =
            !t1.empty() && t1[0] == 'W' && z.n >= 1 && !z.t[z.n].empty() && z.t[z.n][0] == 'G';
        if (Gewicht) p1 = Eigengewicht_je_Laenge(m, g) ? p1 * g : 0.0;
        if (isORVO)
          Windlast_zeichnen(dc, F, m, p1, p1, 0, 1e99, Lage, O, t1.size() > 1 && t1[1] == 'V' ? 1 : 2);
        else
          Stablast_zeichnen(dc, F, m, p1, p1, 0, 1e99, Lage, O, 1);
        return;
      }
      case Lastart_Schnittkraft_N:
      case Lastart_Schnittkraft_Q:
      case Lastart_Schnittkraft_M:
        Schnittkraftpaar_zeichnen(dc, F, m, S.p1, S.a, S.Art - 31);
        return;
      default:
        return;
    }
  }
};

// Node loads of a structure without members: one pass over the lines.
void Knotenlasten_ohne_Staebe(Lastzeichner &Z, const std::vector<Lastbildzeile> &Zeilen) {
  // The normal pass draws node loads together with member 1. With no members there is no such
  // pass, so the lines are walked here directly.
  for (const Lastbildzeile &z : Zeilen) {
    Lastsatz S;
    const std::vector<double> W(z.w.begin(), z.w.begin() + z.n + 1);
    Lastcode_einordnen(z.Text, W, S);
    if (S.Art < Lastart_Knoten_erste || S.Art >= Lastart_Schraeglast) continue;
    S.p1 = z.w[2] * Lastfaktor_aktuell;
    // From the third entry on, each entry is a node range as first, last and step. The wide
    // counter keeps the last step from overflowing near the largest int.
    for (int r = 3; r <= z.n; ++r)
      for (long long m = z.Bereich[r][0]; m <= z.Bereich[r][1]; m += z.Bereich[r][2])
        if (m >= 1 && m <= Knotenzahl()) Z.Knotenlast(S, static_cast<int>(m));
  }
}

}  // namespace

int LaFa_zeichnen(Zeichenflaeche &dc, int Fenster, int c, double xmin, double xmax, double ymin, double ymax,
                  Lastversatz &V) {
  const bool Zug = Lastzug_Animation && (job_Berechnung == Job_Einflusslinien || Dyn_Lasten);
  Lastbild_beginnen(Fenster, xmin, xmax, ymin, ymax, Lastbild_Massstab, Zug, maxEinzellast, maxStreckenlast);
  if (isFAWE || isRAHM) {
    // Reactions and node loads belong to the picture's case: drawn once, with the loads of
    // all its load cases summed per node, so that no two arrows lie on each other.
    if (!V.Reaktionen_gezeichnet)
      Lagerkraefte_3D_zeichnen(dc, Fenster, Lastbild_Anteile(Lastbild_Fall), xmin, xmax, ymin, ymax);
    V.Reaktionen_gezeichnet = true;
    if (isFAWE) return 1;
  }
  const std::vector<Lastbildzeile> &Zeilen = Lastbild_Fallzeilen(c);
  if (Zeilen.empty()) return 0;
  Lastzeichner Z{dc, Fenster, c, V};
  // The limits also respect the size of the offset lists the caller passed in, because members and
  // nodes index straight into them.
  const int nS = std::min(Stabzahl(), static_cast<int>(V.Stabversatz.size()) - 1);
  const int nK = std::min(Knotenzahl(), static_cast<int>(V.Knotenversatz.size()) - 1);
  if (nS <= 0) {
    if (!isRAHM) Knotenlasten_ohne_Staebe(Z, Zeilen);
    return 1;
  }
  const double f = Lastfaktor_aktuell;
  // In these cases only one member carries load, namely c - 1: case 3 shows the loads of member 2
  // alone.
  const bool Muster = c > 1 && bLFGP && Ergebnisse_vorhanden && c < nStab + 2;
  // Each member would otherwise classify every line of the case (quadratic for large
  // frames): a line whose ranges miss the member only passes its second value on.
  struct Zeilenfilter {
    bool immer = true;  // weight, self weight, trains and odd lines: every member looks
    bool Knoten = false;
    int von = 1, bis = 0;
    bool setzt_p2 = false;  // else passes the one before on
    double p2 = 0;
  };
  std::vector<Zeilenfilter> Filter(Zeilen.size());
  for (std::size_t j = 0; j < Zeilen.size(); ++j) {
    const Lastbildzeile &z = Zeilen[j];
    Zeilenfilter &F = Filter[j];
    if (Lastzugzeile(z)) continue;
    const std::string &t1 = z.t[1];
    if (!t1.empty() && t1[0] == 'W' && !z.t[z.n].empty() && z.t[z.n][0] == 'G') continue;
    const std::vector<double> W(z.w.begin(), z.w.begin() + z.n + 1);
    // The line is classified twice with different starting values for p2. Equal results mean it
    // sets p2 itself; 0 and 1 unchanged mean it passes the old value on. Anything else depends on
    // the old value, so every member has to look.
    Lastsatz A, B;
    A.p2 = 0, B.p2 = 1;
    Lastcode_einordnen(z.Text, W, A);
    Lastcode_einordnen(z.Text, W, B);
    if (A.Art == Lastart_Eigengewicht) continue;
    if (A.p2 == B.p2)
      F.setzt_p2 = true, F.p2 = A.p2;
    else if (A.p2 != 0 || B.p2 != 1)
      continue;
    F.Knoten = A.Art >= Lastart_Knoten_erste;
    // Starting with the bounds reversed means that a member line without any range matches no
    // member.
    F.von = std::numeric_limits<int>::max(), F.bis = std::numeric_limits<int>::min();
    for (int r = A.letzter_Wert + 1; r <= z.n; ++r)
      F.von = std::min(F.von, z.Bereich[r][0]), F.bis = std::max(F.bis, z.Bereich[r][1]);
    // Comes last on purpose: each continue above leaves the line marked for a full look by every
    // member.
    F.immer = false;
  }
  double p2 = 0;  // the second value of a line that sets none is the one before
  for (int i = 1; i <= nS; ++i) {
    const bool Stab_i = Stab_mit_Knoten(i);
    double L = 0;
    if (Stab_i)
      L = std::hypot(xKnot[StabKnotRe[i]] - xKnot[StabKnotLi[i]],
                     yKnot[StabKnotRe[i]] - yKnot[StabKnotLi[i]]);
    // s and e span the part of the member already occupied at the current offset o. Starting with
    // s = L and e = 0 means nothing is occupied yet.
    double s = L, e = 0, o = V.Stabversatz[i];
    const double g_i = Stab_i && isRAHM ? [&] {
      double g = 0;
      return Eigengewicht_je_Laenge(i, g) ? g : 0.0;
    }()
                                        : 0.0;
    for (std::size_t j = 0; j < Zeilen.size(); ++j) {
      const Lastbildzeile &z = Zeilen[j];
      // A skipped line must still hand on its second value, or the next line that sets none would
      // inherit a wrong one. Node loads need only the pass over member 1.
      if (const Zeilenfilter &F = Filter[j]; !F.immer && (F.Knoten ? i != 1 : i < F.von || i > F.bis)) {
        if (F.setzt_p2) p2 = F.p2;
        continue;
      }
      // A train is drawn once, in the first pass. The 3D frame takes no train line as a
      // load (the reading refuses PE, PB, PH there and writes nothing for PV, P2): none drawn.
      if (Lastzugzeile(z)) {
        if (i == 1 && !isRAHM) {
          if (hat(z.t[1], "PH"))
            Lastzug_horizontal_zeichnen(dc, Fenster, z, V.Stabversatz);
          else if (hat(z.t[1], "PV") || hat(z.t[1], "PB"))
            Lastzug_vertikal_zeichnen(dc, Fenster, z, V.Stabversatz);
          else
            Lastzug_zeichnen(dc, Fenster, z, V.Stabversatz);
          // The train drawing receives the offsets and may change them, so the local copy is read
          // again before further loads are stacked.
          o = V.Stabversatz[i];
        }
        continue;
      }
      const std::string &t1 = z.t[1];
      const bool Gewicht = !t1.empty() && t1[0] == 'W' && !z.t[z.n].empty() && z.t[z.n][0] == 'G';
      const bool Hoehe = hat(z.Text, "LFNZ");
      Lastsatz S;
      S.p2 = p2;
      const std::vector<double> W(z.w.begin(), z.w.begin() + z.n + 1);
      Lastcode_einordnen(z.Text, W, S, Gewicht, g_i);
      // Stored before the factor is applied: the next line inherits the plain value and is scaled
      // once, not twice.
      p2 = S.p2;
      S.p1 *= f;
      if (!hat(z.Text, "KW")) S.p2 *= f;
      if (S.Art == Lastart_keine) continue;
      const bool Knotenlast = S.Art >= Lastart_Knoten_erste;
      if (!Knotenlast && !Stab_i) continue;
      // A closing G word and an LFNZ word stand among the entries but are no ranges. With n = 6,
      // last value at 3 and a G at the end, entries 4 and 5 remain.
      int Anzahl = z.n - S.letzter_Wert - (Gewicht ? 1 : 0) - (Hoehe ? 1 : 0);
      const bool GG = S.Art == Lastart_Eigengewicht;
      if (GG) Anzahl = std::max(Anzahl, 1);
      const bool P_Code = hat(t1, "P1") || hat(t1, "P2") || hat(t1, "P3") || hat(t1, "P4");
      for (int r = S.letzter_Wert + 1; r <= S.letzter_Wert + Anzahl; ++r) {
        // Self weight may come without a range entry, so r can pass z.n; the empty range avoids
        // reading there, and the next line replaces it with all members.
        std::array<int, 3> B = r <= z.n ? z.Bereich[r] : std::array<int, 3>{1, 0, 1};
        if (GG) B = {1, nS, 1};
        // A member load draws only on member i: test the range instead of walking it.
        if (!Knotenlast) {
          // Member i is hit if it lies on the step: range 2 to 10 with step 4 takes member 6 but
          // not 7.
          if (B[2] <= 0 || i < B[0] || i > B[1] || (i - B[0]) % B[2] != 0) continue;
          B = {i, i, 1};
        }
        for (long long m_ = B[0]; m_ <= B[1]; m_ += B[2]) {
          const int m = static_cast<int>(m_);
          if (m < 1 || (Knotenlast ? m > nK : m > nS)) continue;
          Lastsatz T = S;
          // An M puts the point load at mid-member, measured as its kind requires: for dx = 4 and
          // dy = 3 that is 2 for kind 5, 1.5 for kind 10 and 2.5 otherwise.
          if (Punktart(S.Art) && !z.t[3].empty() && z.t[3][0] == 'M' && Stab_i) {
            const double dx = xKnot[StabKnotRe[i]] - xKnot[StabKnotLi[i]];
            const double dy = yKnot[StabKnotRe[i]] - yKnot[StabKnotLi[i]];
            T.a = S.Art == 5 ? std::fabs(dx) / 2 : S.Art == 10 ? std::fabs(dy) / 2 : L / 2;
          }
          if (Muster && m != c - 1) continue;
          if (Knotenlast) {
            if (i != 1 || (KnotBenutzt && !KnotBenutzt[m])) continue;
            Z.Knotenlast(T, m);
            continue;
          }
          if (m != i) continue;
          // Counted before the next test, so a load keeps its position number even when loads
          // ahead of it are not drawn.
          const int Lage = ++V.Stablastzahl[static_cast<std::size_t>(m)];
          if (StabGeaendert && !StabGeaendert[m]) continue;
          if (Hoehe) T.p1 *= Lastbild_fnz(StabKnotLi[i]), T.p2 *= Lastbild_fnz(StabKnotRe[i]);
          // A negative distance counts from the far end: on a member of length 5, -1 means 4. P
          // codes hold a coordinate, where a negative number is an ordinary place.
          if (!P_Code && T.a < 0) T.a = L + T.a;
          // A load that overlaps the occupied span moves to a new level, and the span starts
          // afresh. After a load from 0 to 3, one from 2 to 4 is raised, while one starting at 3
          // stays level.
          if (T.a + T.b > s && T.a < e) {
            if (!P_Code) o += 1.5 * Pfeil_Abstand;
            s = L, e = 0;
          }
          if (Punktart(T.Art)) {
            // A point load occupies 0.1 on either side, since a span of zero width would never
            // overlap. A second load at 2 then meets the span 1.9 to 2.1 and is raised.
            if (s >= T.a) s = T.a - 0.1;
            if (T.a + T.b >= e) e = T.a + T.b + 0.1;
          } else {
            s = std::min(s, T.a);
            e = std::max(e, T.a + T.b);
          }
          // Stablast takes the offset from this list, so the new level must be stored before the
          // call; it also carries over to the next load case.
          V.Stabversatz[i] = o;
          Z.Stablast(z, T, m, Lage);
        }
      }
    }
  }
  return 1;
}

void Knotenlasten_summieren(int Fall, int Knoten, double &H, double &V, double &M) {
  // One element more than the three sums, because the load types 1, 2 and 3 serve directly as
  // indices.
  double W[4];
  Knotenlasten_Summe(Fall, Knoten, 3, W);
  H = W[1], V = W[2], M = W[3];
}

// Fills Werte[1] to Werte[6] by load type and leaves Werte[0] as the caller had it.
void Knotenlasten_summieren_3D(int Fall, int Knoten, double Werte[7]) {
  Knotenlasten_Summe(Fall, Knoten, 6, Werte);
}
