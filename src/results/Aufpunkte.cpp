// Evaluation points of a member and the point matrices of the list run.
#include "results/Aufpunkte.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Knotentabelle.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Material.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Querschnitte.h"
#include "model/Stabtabelle.h"
#include "model/Zerleger.h"

// Chooses the stations along a member at which results are evaluated, and owns the matrices and
// node sums of the list run. Aufpunkte_bestimmen starts from an even division and adds design
// sections, support faces, DRUS points and load positions through Aufpunkt_einfuegen, then thins
// out crowded points. Stations count from 1 and never exceed Aufpunkte_max, which is also the row
// count used by Aufpunktfelder_anlegen. That method frees before it allocates, is hooked into the
// model reset, and clears the record of members already warned about.
double *PunktX = nullptr;
double **PunktN = nullptr, **PunktVz = nullptr, **PunktMy = nullptr, **PunktMt = nullptr, **PunktVy = nullptr,
       **PunktMz = nullptr;
double **PunktU = nullptr, **PunktW = nullptr, **PunktVV = nullptr, **PunktV = nullptr, **PunktUU = nullptr,
       **PunktWW = nullptr;
double *KnotSumme1 = nullptr, *KnotSumme2 = nullptr, *KnotSumme3 = nullptr, *KnotSumme4 = nullptr,
       *KnotSumme5 = nullptr, *KnotSumme6 = nullptr;
int bPunkteAngelegt = 0;
int nPunktSpalten = 0;

namespace {

// One list of addresses serves allocation and release, so a matrix entered here takes part in
// both.
double ***Punktmatrix(int i) {
  static double ***const Liste[12] = {&PunktN, &PunktVz, &PunktMy, &PunktMt, &PunktVy, &PunktMz,
                                      &PunktU, &PunktW,  &PunktVV, &PunktV,  &PunktUU, &PunktWW};
  return Liste[i];
}
double **Knotensumme(int i) {
  static double **const Liste[6] = {&KnotSumme1, &KnotSumme2, &KnotSumme3,
                                    &KnotSumme4, &KnotSumme5, &KnotSumme6};
  return Liste[i];
}

// Members whose overflow was reported in this list run.
std::vector<char> Ueberlauf_gemeldet;

void Ueberlauf_melden(int m) {
  if (m >= static_cast<int>(Ueberlauf_gemeldet.size())) Ueberlauf_gemeldet.resize(m + 1, 0);
  // One warning per member, however often its points are determined, until Aufpunktfelder_anlegen
  // clears the flags.
  if (Ueberlauf_gemeldet[m]) return;
  Ueberlauf_gemeldet[m] = 1;
  char Text[160];
  std::snprintf(Text, sizeof Text,
                "Stab %i: mehr als %i Aufpunkte (Teilung, Lastpunkte, DRUS-Punkte).\n"
                "Es werden nur die ersten %i Punkte ausgewertet.",
                m, Aufpunkte_max, Aufpunkte_max);
  Meldung_zeigen(Meldung_Warnung, "Achtung", Text);
}

// Depth that places the design sections, 0 for kinds without them.
double Bemessungshoehe(int q) {
  if (q < 1 || !QuerWerte || !QuerMasse) return 0;
  const double Art = QuerWerte[q][0];
  const double *d = QuerMasse[q];
  for (const char *k : {"RQ", "SQ", "PL", "PB", "BP"})
    if (Art == Querschnittscode(k)) return d[2];
  if (Art == Querschnittscode("DM")) return d[1];
  if (Art == Querschnittscode("TR")) return d[3];
  // This kind has no single depth entry; three parts are added up, for example 20 + 20 + 300 =
  // 340.
  if (Art == Querschnittscode("IB")) return d[4] + d[6] + d[2];
  return 0;
}

int Querzeile(int m) {
  const int q = StabQuer ? StabQuer[m] : 0;
  // Row 0 stands for no valid section, and Bemessungshoehe answers it with depth 0.
  return q >= 1 && q <= 3 * nStabAngelegt ? q : 0;
}

// A missing table or a node number out of range reads as 0, so callers can pass node 0 without a
// check.
double Knotenwert(const double *v, int k) { return v && k >= 1 && k <= nKnotAngelegt ? v[k] : 0.0; }
int Knotenart(int k) { return LagerBreiteArt && k >= 1 && k <= nKnotAngelegt ? LagerBreiteArt[k] : 0; }

// Positions of the DRUS "z" lines of member m.
void DRUS_Punkte(int m, int &Anzahl, double *x, std::vector<int> &Arten, bool &voll) {
  for (const std::string &Original : ListeDRUS) {
    const size_t a = Original.find_first_not_of(" \t");
    if (a == std::string::npos || (Original[a] != 'z' && Original[a] != 'Z')) continue;
    std::string Zeile = Original;
    Tok_Werte w{};
    Tok_Texte t;
    Tok_Arten k{};
    if (!Zeile_zerlegen(Zeile, " ", w, t, k)) continue;
    // w[0] is used as the number of entries: the letter is the first, the member number the
    // second, and positions start at the third.
    const int n = static_cast<int>(w[0]);
    if (n < 3) continue;
    const int Nr = Nr_aus_Wert(w[2]);
    auto setzen = [&](double p) {
      if (Aufpunkt_einfuegen(Anzahl, x, p, Punkt_DRUS, Arten) < 0) voll = true;
    };
    // With a positive member number, a positive value is a position from the start, a negative one
    // a step on from the last point, and 0 sets the reference back to the start. The values 2 -0.5
    // -0.5 give 2, 2.5 and 3.
    if (Nr == m) {
      double p = 0;
      for (int i = 3; i <= n; ++i) {
        const double v = w[i];
        if (v > 0) {
          setzen(v);
          p = v;
        } else if (v < 0) {
          setzen(p - v);
          p = p - v;
        } else {
          p = 0;
        }
      }
    } else if (Nr == -m) {
      // With a negative member number the values after the first are all steps: 1 0.5 0.5 gives 1,
      // 1.5 and 2.
      double p = w[3];
      setzen(p);
      for (int i = 4; i <= n; ++i) {
        p += w[i];
        setzen(p);
      }
    }
  }
}

}  // namespace

int Aufpunktfelder_anlegen(int Spalten) {
  if (bPunkteAngelegt) {
    for (int i = 0; i < 12; ++i) {
      // The row count must be the one used for allocating below.
      Matrix_freigeben(*Punktmatrix(i), Aufpunkte_max);
      *Punktmatrix(i) = nullptr;
    }
    Vektor_freigeben(PunktX);
    PunktX = nullptr;
    for (int i = 0; i < 6; ++i) {
      Vektor_freigeben(*Knotensumme(i));
      *Knotensumme(i) = nullptr;
    }
    bPunkteAngelegt = 0;
    nPunktSpalten = 0;
  }
  Ueberlauf_gemeldet.clear();
  // Release alone was asked for; the pointers are null and the flag is down, so a further call
  // finds nothing to free.
  if (Nur_freigeben) return 0;
  // At least one column, so that no matrix is laid out empty.
  const int n = Spalten < 1 ? 1 : Spalten;
  for (int i = 0; i < 12; ++i) *Punktmatrix(i) = Matrix_anlegen(Aufpunkte_max, n);
  PunktX = Vektor_anlegen(Aufpunkte_max);
  for (int i = 0; i < 6; ++i) *Knotensumme(i) = Vektor_anlegen(n);
  nPunktSpalten = n;
  bPunkteAngelegt = 1;
  return 1;
}

// Keeps x ascending and returns 1 for a new point, 0 for one already there or beyond the last, and
// -1 when the table is full. The first point is never displaced: with 0, 2, 4 the point 3 goes to
// place 3 and 4 moves up to place 4.
int Aufpunkt_einfuegen(int &Anzahl, double *x, double p, int Art, std::vector<int> &Arten) {
  for (int j = 2; j <= Anzahl; ++j) {
    if (std::fabs(x[j] - p) < 1e-8) return 0;
    if (x[j] > p) {
      if (Anzahl >= Aufpunkte_max) return -1;
      if (static_cast<int>(Arten.size()) < Aufpunkte_max + 1) Arten.resize(Aufpunkte_max + 1, 0);
      // Runs from the back so that no value is overwritten before it has been moved.
      for (int i = Anzahl; i >= j; --i) {
        x[i + 1] = x[i];
        Arten[i + 1] = Arten[i];
      }
      x[j] = p;
      Arten[j] = Art;
      ++Anzahl;
      return 1;
    }
  }
  return 0;
}

int Aufpunkte_bestimmen(int m, int n, int &Anzahl, double *x, std::vector<int> &Arten) {
  Anzahl = 0;
  Arten.assign(Aufpunkte_max + 1, 0);
  if (!x || m < 1 || m > nStabAngelegt || !StabLaenge) return 0;
  const double L = StabLaenge[m];
  if (n == Aufpunkt_Mitte) {
    Anzahl = 1;
    x[1] = L / 2;
    return 1;
  }
  bool voll = false;
  if (n > Aufpunkte_max) {
    n = Aufpunkte_max;
    // A division cut to the limit counts as overflow too, so the member is reported and 0
    // returned.
    voll = true;
  }
  if (n < 2) n = 2;
  Anzahl = n;
  x[1] = 0;
  for (int i = 2; i < n; ++i) x[i] = x[i - 1] + L / (n - 1);
  // Set directly, so that rounding in the summed steps cannot shift the member end. L = 6 with n =
  // 4 gives 0, 2, 4, 6.
  x[n] = L;

  // Design sections and support faces.
  const int a = StabKnotLi ? StabKnotLi[m] : 0;
  const int b = StabKnotRe ? StabKnotRe[m] : 0;
  const double h = Bemessungshoehe(Querzeile(m));
  if (h > 0) {
    Materialsatz Mat;
    const double phi =
        StabMaterial && Material_holen(StabMaterial[m], Mat) && Mat.Name.find("B-") != std::string::npos
            ? 0.5
            : 1.0;
    // Only a distance not yet given is derived, and it stays for later calls. With h = 0.5, phi =
    // 1 and a support 0.3 wide it is 0.45 + 0.15 = 0.6.
    if (DrusWertLi[m] <= 0)
      DrusWertLi[m] = (Knotenart(a) ? 0.9 * h * phi : 0.0) + Knotenwert(LagerBreite, a) / 2;
    if (DrusWertRe[m] <= 0)
      DrusWertRe[m] = (Knotenart(b) ? 0.9 * h * phi : 0.0) + Knotenwert(LagerBreite, b) / 2;
  }
  if (Knotenwert(LagerBreite, a) > 0) HalbeLagerBreiteLi[m] = Knotenwert(LagerBreite, a) / 2;
  if (Knotenwert(LagerBreite, b) > 0) HalbeLagerBreiteRe[m] = Knotenwert(LagerBreite, b) / 2;

  auto setzen = [&](double p, int Art) {
    if (Aufpunkt_einfuegen(Anzahl, x, p, Art, Arten) < 0) voll = true;
  };
  const double dL = DrusWertLi[m], dR = DrusWertRe[m];
  if (dL > 0 && dL < L) setzen(dL, Punkt_Bemessung);
  // Distances at the right are measured from the right end, hence L - dR.
  if (dR > 0 && dR < L) setzen(L - dR, Punkt_Bemessung);
  const double hL = HalbeLagerBreiteLi[m], hR = HalbeLagerBreiteRe[m];
  if (hL > 0 && hL < L) setzen(hL, Punkt_Lagerrand);
  if (hR > 0 && hR < L) setzen(L - hR, Punkt_Lagerrand);

  if (StabDRUS && StabDRUS[m]) DRUS_Punkte(m, Anzahl, x, Arten, voll);

  // Start and end of the loads on the member.
  Stablasten_durchlaufen(m, [&](int j) {
    const int t = std::abs(LastTyp[j]);
    double p = LastWert3[j];
    if (p < 0) p = 0;
    if (p > L) p = L;
    if (t <= Lasttyp_Trapezlast_axial || (t >= Lasttyp_Zwang_Dehnung && t <= Lasttyp_Vorkruemmung)) return;
    if (t == Lasttyp_Teillast_quer || t == Lasttyp_Teillast_axial) {
      // A load on part of the member gets its start and end: p = 1 and length 2 give 1 and 3. Ends
      // that fall on or outside the member ends need no point.
      if (p > 0) setzen(p, Punkt_Teilung);
      if (p + LastWert4[j] < L) setzen(p + LastWert4[j], Punkt_Teilung);
    } else {
      // One point just before and one just after the load, so that both sides of a jump are
      // evaluated.
      setzen(p - 1e-6, Punkt_Teilung);
      setzen(p + 1e-6, Punkt_Teilung);
    }
  });

  // Points closer than 1e-5 to both neighbours go.
  for (int i = 2; i <= Anzahl - 1;) {
    // A division point at 2 between 1.999999 and 2.000001 goes, and the two sides of the jump
    // stay. After a removal i stands still, because the next point has moved into its place.
    if (x[i + 1] - x[i - 1] < 1e-5) {
      for (int k = i; k < Anzahl; ++k) {
        x[k] = x[k + 1];
        Arten[k] = Arten[k + 1];
      }
      Arten[Anzahl] = 0;
      --Anzahl;
    } else {
      ++i;
    }
  }
  if (voll) Ueberlauf_melden(m);
  // 0 tells the caller that points were left out; those in x remain usable.
  return voll ? 0 : 1;
}

// A model reset frees the tables; hooked in here because the model sits below the results.
static const bool Eingehaengt = (
    Beim_Modellruecksetzen = [] { Aufpunktfelder_anlegen(0); }, true);
