// Blocks DRUS and DRUV: evaluation points of the members for the result lists and the
// influence lines, design sections and support widths.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/Auswahl.h"
#include "model/Blockparser.h"
#include "model/Knotentabelle.h"
#include "model/Modell.h"
#include "model/Modellgeometrie.h"
#include "model/Stabtabelle.h"
#include "model/Token_hilfen.h"

namespace {

// Calls f for every number 1..Grenze of the range tokens Von..Bis; numbers beyond the
// table are passed over. False when a range cannot be walked.
template <class F>
bool Nummern(int Von, int Bis, int Grenze, F f) {
  for (int k = Von; k <= Bis; ++k) {
    int a = 0, b = 0, s = 1;
    Bereich_lesen(Tok_S(k), a, b, s);
    if (!Bereichsfehler.empty() || s == 0) return false;
    // Numbers beyond the table are passed over without walking them: a range may be as
    // long as the largest table.
    const long long d = s > 0 ? s : -static_cast<long long>(s);
    long long i = a;
    if (s > 0 && i < 1) i += (1 - i + d - 1) / d * d;
    if (s < 0 && i > Grenze) i -= (i - Grenze + d - 1) / d * d;
    const long long Ende = s > 0 ? std::min<long long>(b, Grenze) : std::max<long long>(b, 1);
    for (; s > 0 ? i <= Ende : i >= Ende; i += s) f(static_cast<int>(i));
  }
  return true;
}

int Stabgrenze() { return bStaebeAngelegt ? std::min(nStab, nStabAngelegt) : 0; }
int Knotengrenze() { return bKnotenAngelegt ? std::min(nKnot, nKnotAngelegt) : 0; }

// R and A lines: R d1 [d2] members...; the ranges begin at token 3 with three tokens.
bool Wertepaar(int n, double &d1, double &d2, int &Erster) {
  if (n < 3) return false;
  d1 = Tok_T(2);
  d2 = n == 3 ? 0.0 : Tok_T(3);
  Erster = n == 3 ? 3 : 4;
  return true;
}

void mindestens_zwei(int &Punkte) {
  if (Punkte == 0) Punkte = 2;
}

// The form shared by DRUS and DRUV; Fuer_EL: a DRUV line.
int Teilungszeile(int n, bool Fuer_EL, char Zusatz) {
  const std::string &t1 = Tok_S(1);
  const char c = t1.empty() ? ' ' : t1[0];
  const int S = Stabgrenze();
  if (!Fuer_EL && enthaelt(t1, "LAG")) {
    if (n < 5) return 0;
    const double b = Tok_T(2), w = Tok_T(4);
    const int Art = Tok_I(3);
    bool gut = true;
    std::vector<char> gewaehlt;  // nodes of the line whose members take the half width
    const bool lesbar = Nummern(5, n, Knotengrenze(), [&](int k) {
      double Wert = 0.0;
      if (!Lagerwinkel_holen(k, Wert)) {
        gut = false;
        return;
      }
      LagerBreite[k] = b;
      LagerBreiteArt[k] = Art;
      LagerBreiteWert3[k] = w;
      if (Art != 2) return;
      if (gewaehlt.empty()) gewaehlt.assign(static_cast<size_t>(Knotengrenze()) + 1, 0);
      gewaehlt[k] = 1;
    });
    // One pass over the members for all nodes of the line, not one per node.
    auto gilt = [&](int k) { return k >= 1 && k < static_cast<int>(gewaehlt.size()) && gewaehlt[k]; };
    for (int m = 1; m <= S && !gewaehlt.empty(); ++m) {
      if (gilt(StabKnotLi[m])) HalbeLagerBreiteLi[m] = b / 2.0;
      if (gilt(StabKnotRe[m])) HalbeLagerBreiteRe[m] = b / 2.0;
    }
    return lesbar && gut;
  }
  if (c == 'R' || c == 'r') {
    double d1 = 0.0, d2 = 0.0;
    int Erster = 0;
    if (!Wertepaar(n, d1, d2, Erster)) return 0;
    if (Fuer_EL) d1 = std::fabs(d1), d2 = std::fabs(d2);
    return Nummern(Erster, n, S, [&](int m) {
      DrusWertLi[m] = d1;
      DrusWertRe[m] = d2;
      mindestens_zwei(Fuer_EL ? StabAufpunkteEL[m] : StabAufpunkte[m]);
    });
  }
  if (!Fuer_EL && (c == 'A' || c == 'a')) {
    double d1 = 0.0, d2 = 0.0;
    int Erster = 0;
    if (!Wertepaar(n, d1, d2, Erster)) return 0;
    return Nummern(Erster, n, S, [&](int m) {
      HalbeLagerBreiteLi[m] = std::fabs(d1);
      HalbeLagerBreiteRe[m] = std::fabs(d2);
    });
  }
  if ((c == 'Z' || c == 'z') && n >= 3) {
    // The positions themselves are read again by the evaluation points.
    const int m = std::abs(Tok_I(2));
    if (m >= 1 && m <= S) {
      StabDRUS[m] = 1;
      mindestens_zwei(Fuer_EL ? StabAufpunkteEL[m] : StabAufpunkte[m]);
    }
    return 1;
  }
  // Count line: n members...
  if (n < 2) return 0;
  int Punkte = Tok_I(1);
  // A negative count has no meaning; 0 leaves the members' rows out of the lists, which
  // the user is told.
  if (!Fuer_EL && Punkte < 0 && Wertfehler_gelesen.empty())
    return Zeile_abweisen("Zahl der Punkte " + Tok_S(1) +
                          " nicht möglich (0 ohne Stabzeilen, sonst mindestens 1)");
  if (!Fuer_EL && Punkte == 0 && Zusatz != 'V' && Wertfehler_gelesen.empty())
    Aufbau_Hinweis("DRUS-Zeile '" + Zeile_wie_geschrieben +
                   "': diese Stäbe stehen ohne Schnittgrößen in der Liste");
  if (Punkte == 1) Punkte = 2;
  if (Fuer_EL && Punkte == 0) Punkte = -1;
  return Nummern(2, n, S, [&](int m) {
    if (!Fuer_EL && Zusatz != 'V') StabAufpunkte[m] = Punkte;
    if (Zusatz != 'S') StabAufpunkteEL[m] = Punkte;
  });
}

}  // namespace

int DRUS_lesen() {
  int n = Tok_n();
  if (!bStaebeAngelegt || !bKnotenAngelegt) return 0;
  char Zusatz = ' ';
  const std::string &Letztes = Tok_S(n);
  if (n >= 1 && !Letztes.empty() && (Letztes[0] == 'S' || Letztes[0] == 'V')) {
    Zusatz = Letztes[0];
    --n;
  }
  return Teilungszeile(n, false, Zusatz);
}

int DRUV_lesen() {
  const int n = Tok_n();
  if (!bStaebeAngelegt) return 0;
  // List words: rows of load cases, combinations, envelopes and extreme values.
  const char *const Woerter[] = {"LF", "LK", "MA", "EX"};
  int Bits = 0;
  for (int i = 0; i < 4; ++i)
    if (enthaelt(Eingabezeile_aktuell, Woerter[i])) Bits |= 1 << i;
  if (Bits) {
    int Erster = 0;
    for (int k = 1; k <= n && !Erster; ++k)
      for (const char *w : Woerter)
        if (enthaelt(Tok_S(k), w)) Erster = k;
    int Bereiche = 0;
    for (int k = Erster + 1; k <= n; ++k) {
      bool Wort = false;
      for (const char *w : Woerter) Wort = Wort || enthaelt(Tok_S(k), w);
      if (Wort) continue;
      ++Bereiche;
      if (!Nummern(k, k, Stabgrenze(), [&](int m) { StabDruckV[m] |= Bits; })) return 0;
    }
    if (Bereiche == 0)
      for (int m = 1; m <= Stabgrenze(); ++m) StabDruckV[m] |= Bits;
    return 1;
  }
  return Teilungszeile(n, true, ' ');
}
