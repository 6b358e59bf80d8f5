// Displayed part of the system: member selection, view window and display marks.
#include "pictures/Teilsystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Auswahl.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Staebe.h"
#include "model/Strukturtyp.h"

// Decides which nodes and members the pictures show and keeps the system's extent and member
// lengths up to date. The marks live in the shared tables KnotBenutzt and StabGeaendert, where
// nonzero means shown. Knotenkoordinaten_zuruecksetzen ties the steps together: lengths first,
// then the limits, which also set the window while no selection is active, and last the selection,
// which tests nodes against that window. The selection text is split into words and read as number
// ranges of members or nodes.
double Systemgrenzen[6] = {};
// Same layout as Systemgrenzen: minimum and maximum of x, then y, then z. The z pair is tested for
// spatial structures alone.
double Ausschnitt[6] = {};
int Stabauswahl_aktiv = 0;
// With 1 the listed members are shown and the others hidden; with 2 the listed ones are hidden and
// the rest shown.
int Stabauswahl_Modus = 0;
std::string Stabauswahl;
// While set and without a selection or section filter, nodes not attached to a member are shown as
// well.
int Bereich_neu = 1;

namespace {

// Marker value of Stabfarben: only the members of the section named in QuerName[0].
constexpr int Querschnittsfilter = -9998;

bool raeumlich() { return isFAWE || isRAHM; }

// Nodes and members that really exist in the tables (counts never beyond the allocation).
int Knoten_vorhanden() {
  // A missing table gives 0, so loops from 1 to this count do not run.
  return bKnotenAngelegt && xKnot && yKnot && zKnot && KnotBenutzt ? std::min(nKnot, nKnotAngelegt) : 0;
}
int Staebe_vorhanden() {
  return bStaebeAngelegt && StabGeaendert && StabKnotLi && StabKnotRe ? std::min(nStab, nStabAngelegt) : 0;
}

bool Ende_gueltig(int k, int nK) { return k >= 1 && k <= nK; }

std::string Querschnittsname(int Zeile) {
  return Zeile >= 0 && static_cast<size_t>(Zeile) < QuerName.size() ? QuerName[Zeile] : std::string();
}

}  // namespace

std::vector<std::string> Woerter_teilen(const std::string &Text) {
  std::vector<std::string> w;
  size_t i = 0;
  while (i < Text.size()) {
    while (i < Text.size() && std::isspace(static_cast<unsigned char>(Text[i]))) ++i;
    // The cast to unsigned char above and below is needed because isspace is undefined for
    // negative char values such as umlauts.
    const size_t a = i;
    while (i < Text.size() && !std::isspace(static_cast<unsigned char>(Text[i]))) ++i;
    if (i > a) w.push_back(Text.substr(a, i - a));
  }
  return w;
}

namespace {

std::string gross(std::string s) {
  for (char &c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Walks the range of one word from its first to its last number with its step and
// hands every number in 1..Obergrenze to f; numbers outside are no items.
template <class F>
void Bereich_durchlaufen(const std::string &Wort, int Obergrenze, F f) {
  int a = 0, b = 0, s = 0;
  Bereich_lesen(Wort, a, b, s);
  // A step of 0 would loop forever, so such a word is ignored.
  if (s == 0 || (a == 0 && b == 0)) return;
  // The counter is wider than int, so adding the step cannot overflow near the largest int.
  // Numbers 2 to 8 in steps of 3 give 2, 5, 8; with an upper limit of 6 the walk stops after 5.
  for (long long c = a; s > 0 ? c <= b : c >= b; c += s) {
    if (s > 0 && c > Obergrenze) break;
    if (s < 0 && c < 1) break;
    if (c >= 1 && c <= Obergrenze) f(static_cast<int>(c));
  }
}

// Clears the marks of nodes 1 to nK and sets those at both ends of shown members. Entry 0 is left
// as it was, and a member with an invalid end marks neither node.
void Knoten_der_Staebe_markieren(int nS, int nK) {
  for (int k = 1; k <= nK; ++k) KnotBenutzt[k] = 0;
  for (int i = 1; i <= nS; ++i) {
    if (!StabGeaendert[i]) continue;
    const int a = StabKnotLi[i], b = StabKnotRe[i];
    if (!Ende_gueltig(a, nK) || !Ende_gueltig(b, nK)) continue;
    KnotBenutzt[a] = KnotBenutzt[b] = 1;
  }
}

}  // namespace

void Teilsystem_zuruecksetzen() {
  for (double &g : Systemgrenzen) g = 0.0;
  for (double &g : Ausschnitt) g = 0.0;
  Stabauswahl_aktiv = Stabauswahl_Modus = 0;
  Stabauswahl.clear();
  Bereich_neu = 1;
}

// Returns 1 for a node that is not to be shown and 0 for one inside the window, widened by the
// tolerance. Nodes already unmarked count as outside, so the marks must be set first. Number 0 is
// tested as the origin.
int Knotenlage_pruefen(int k) {
  const int nK = Knoten_vorhanden();
  if (k < 0 || k > nK || !KnotBenutzt || KnotBenutzt[k] == 0) return 1;
  const double x = k ? xKnot[k] : 0.0, y = k ? yKnot[k] : 0.0, z = k ? zKnot[k] : 0.0;
  const double t = Ausschnitt_Toleranz;
  if (x < Ausschnitt[0] - t || x > Ausschnitt[1] + t) return 1;
  if (y < Ausschnitt[2] - t || y > Ausschnitt[3] + t) return 1;
  if (raeumlich() && (z < Ausschnitt[4] - t || z > Ausschnitt[5] + t)) return 1;
  return 0;
}

// Sets the marks in one of three ways: everything without members, the whole system or one section
// without a selection, or the members named in the selection text.
void Teilsystem_auswaehlen() {
  if (nKnot <= 1) return;
  const int nK = Knoten_vorhanden();
  if (nK < 1) return;
  const int nS = Staebe_vorhanden();
  if (nStab <= 0 || nS < 1) {
    Bereich_neu = 1;
    for (int k = 0; k <= nK; ++k) KnotBenutzt[k] = 1;
    return;
  }

  if (!Stabauswahl_aktiv || Stabfarben == Querschnittsfilter) {
    for (int i = 1; i <= nS; ++i) StabGeaendert[i] = 1;
    if (Stabfarben == Querschnittsfilter) {
      const std::string Filter = Querschnittsname(0);
      // A member without a section row belongs to no section (row 0 is the filter itself).
      for (int i = 1; i <= nS; ++i) {
        const int Zeile = StabQuer ? StabQuer[i] : 0;
        if (Zeile < 1 || Querschnittsname(Zeile) != Filter) StabGeaendert[i] = 0;
      }
      // Cleared so that the branch below does not show every node but goes on to mark the ends of
      // the filtered members.
      Bereich_neu = 0;
    }
    if (Bereich_neu) {
      for (int k = 0; k <= nK; ++k) KnotBenutzt[k] = 1;
      return;
    }
    Knoten_der_Staebe_markieren(nS, nK);
    // Nodes held just by a coupling belong to no shown member and would vanish without this; under
    // the section filter they are left out.
    if (Stabfarben != Querschnittsfilter && KoppelKnotI && KoppelKnotJ) {
      for (int l = 1; l <= nLink; ++l) {
        const int a = KoppelKnotI[l], b = KoppelKnotJ[l];
        if (Ende_gueltig(a, nK) && Ende_gueltig(b, nK)) KnotBenutzt[a] = KnotBenutzt[b] = 1;
      }
    }
    return;
  }

  const std::vector<std::string> w = Woerter_teilen(Stabauswahl);
  if (w.empty() || gross(Stabauswahl).find("ALLE") != std::string::npos) {
    for (int i = 1; i <= nS; ++i) StabGeaendert[i] = 1;
  } else {
    // Gives members the opposite of Marke as a start value: mode 1 starts at 0 and sets listed
    // members to 1, mode 2 starts at 1 and sets them to 0.
    for (int i = 1; i <= nS; ++i)
      StabGeaendert[i] = (StabKnotLi[i] == 0 || StabKnotRe[i] == 0) ? 0 : Stabauswahl_Modus - 1;
    const int Marke = 2 - Stabauswahl_Modus;
    // A last word containing KNOT, in upper or lower case, makes the preceding numbers node
    // numbers. The text "3 5 Knoten" picks the members with node 3 or 5 at either end.
    if (gross(w.back()).find("KNOT") != std::string::npos) {
      std::vector<char> gelistet(nK + 1, 0);
      for (size_t t = 0; t + 1 < w.size(); ++t)
        Bereich_durchlaufen(w[t], nK, [&](int k) { gelistet[k] = 1; });
      for (int i = 1; i <= nS; ++i) {
        const int a = StabKnotLi[i], b = StabKnotRe[i];
        if ((Ende_gueltig(a, nK) && gelistet[a]) || (Ende_gueltig(b, nK) && gelistet[b]))
          StabGeaendert[i] = Marke;
      }
    } else {
      for (const std::string &Wort : w)
        Bereich_durchlaufen(Wort, nS, [&](int i) { StabGeaendert[i] = Marke; });
    }
  }

  // The order matters: nodes of the chosen members are marked, those outside the window dropped,
  // and then members that lost an end. The nodes are not marked anew, so one inside the window
  // stays shown even if its member goes.
  Knoten_der_Staebe_markieren(nS, nK);
  for (int k = 1; k <= nK; ++k)
    if (KnotBenutzt[k] && Knotenlage_pruefen(k)) KnotBenutzt[k] = 0;
  for (int i = 1; i <= nS; ++i) {
    if (!StabGeaendert[i]) continue;
    const int a = StabKnotLi[i], b = StabKnotRe[i];
    if (!Ende_gueltig(a, nK) || !Ende_gueltig(b, nK) || !KnotBenutzt[a] || !KnotBenutzt[b])
      StabGeaendert[i] = 0;
  }
  if (Knotenlage_pruefen(0)) KnotBenutzt[0] = 0;
}

void Systemgrenzen_bestimmen() {
  const int nK = Knoten_vorhanden();
  double mx = -1e99, mn = 1e99;
  for (double &g : Systemgrenzen) g = 0.0;
  if (nK >= 1) {
    MinMax_Vektor(xKnot, 1, nK, 1, &mx, &mn);
    Systemgrenzen[0] = mn, Systemgrenzen[1] = mx;
    MinMax_Vektor(yKnot, 1, nK, 1, &mx, &mn);
    Systemgrenzen[2] = mn, Systemgrenzen[3] = mx;
    if (raeumlich()) {
      MinMax_Vektor(zKnot, 1, nK, 1, &mx, &mn);
      Systemgrenzen[4] = mn, Systemgrenzen[5] = mx;
    }
  }
  // With an active selection the window keeps its own limits; otherwise it follows the system.
  if (!Stabauswahl_aktiv) std::copy(std::begin(Systemgrenzen), std::end(Systemgrenzen), Ausschnitt);
}

int Knotenkoordinaten_zuruecksetzen(int Modus) {
  const int nK = Knoten_vorhanden();
  // A mode below 1 restores the original coordinates and clears bTHIII. Other modes keep the
  // present coordinates and just refresh what depends on them.
  if (Modus < 1) {
    if (nK >= 1 && x0Knot && y0Knot && z0Knot) {
      for (int k = 1; k <= nK; ++k) xKnot[k] = x0Knot[k], yKnot[k] = y0Knot[k], zKnot[k] = z0Knot[k];
    }
    bTHIII = 0;
  }
  Stablaengen_berechnen();
  Systemgrenzen_bestimmen();
  Teilsystem_auswaehlen();
  return 1;
}

void Stablaengen_berechnen() {
  const int nK = Knoten_vorhanden();
  if (!bStaebeAngelegt || !StabLaenge || !StabKnotLi || !StabKnotRe) return;
  const int nS = std::min(nStab, nStabAngelegt);
  for (int i = 1; i <= nS; ++i) {
    const int a = StabKnotLi[i], b = StabKnotRe[i];
    if (!Ende_gueltig(a, nK) || !Ende_gueltig(b, nK)) {
      // Length 0 marks a member without valid ends; the value runs turn such members away.
      StabLaenge[i] = 0.0;
      continue;
    }
    const double dx = xKnot[b] - xKnot[a], dy = yKnot[b] - yKnot[a];
    const double dz = raeumlich() ? zKnot[b] - zKnot[a] : 0.0;
    StabLaenge[i] = std::sqrt(dx * dx + dy * dy + dz * dz);
  }
}

// Finds the first support and the first spring whose column 2 holds the node; 0 means none was
// found.
void Lager_und_Feder_suchen(int Knoten, int &Lager, int &Feder) {
  Lager = Feder = 0;
  if (LagerTab)
    for (int i = 1; i <= nLager && !Lager; ++i)
      if (LagerTab[i] && LagerTab[i][2] == Knoten) Lager = i;
  if (FederTab)
    for (int i = 1; i <= nFeder && !Feder; ++i)
      if (FederTab[i] && FederTab[i][2] == Knoten) Feder = i;
}
