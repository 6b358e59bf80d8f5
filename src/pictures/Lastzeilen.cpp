// Load lines of the load pictures, prepared with the page.
#include "pictures/Lastzeilen.h"

#include <algorithm>
#include <cmath>

#include "analysis/Systemrechnung.h"
#include "drawing/Lastbildzustand.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Formel.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"

namespace {

// Line groups: load cases with the same lines share one group.
std::vector<std::vector<Lastbildzeile>> Gruppen;
std::vector<int> Gruppe_von;  // [c] group of load case c, -1 none
// Stays empty when no line uses "LFNZ"; Lastbild_fnz then answers 1.
std::vector<double> fnz_Knoten;

bool enthaelt(const std::string &s, const char *w) { return s.find(w) != std::string::npos; }

// Everything an evaluation of input lines may change outside the lists.
struct Zustand_sichern {
  // The members copy the state on construction and the destructor writes it back, so one local
  // object covers every way out of a function.
  Variablenstand Variablen = Variablen_sichern();
  Tok_Werte w = Tok_Wert;
  Tok_Texte t = Tok_Text;
  Tok_Arten a = Tok_Art;
  int n = nTok;
  std::string Fehler = Zeilenfehler, Bereich = Bereichsfehler, Zeile = Eingabezeile_aktuell;
  int Code = Fehlercode;
  ~Zustand_sichern() {
    Variablen_zurueckholen(Variablen);
    Tok_Wert = w, Tok_Text = t, Tok_Art = a, nTok = n;
    Zeilenfehler = Fehler, Bereichsfehler = Bereich, Eingabezeile_aktuell = Zeile;
    Fehlercode = Code;
  }
};

// The lines of load case c (header count by "LAFA", combination lines left out).
std::vector<std::string> Fallzeilen(const std::vector<std::string> &Liste, int c) {
  std::vector<std::string> r;
  int n = 0;
  bool Kombination = false;
  for (const std::string &z : Liste) {
    if (enthaelt(z, "LAFA")) {
      ++n, Kombination = false;
      continue;
    }
    if (enthaelt(z, "LAKO")) {
      Kombination = true;
      continue;
    }
    // A combination header shuts out all lines up to the next "LAFA".
    if (Kombination || enthaelt(z, "HARM") || enthaelt(z, "STOSS")) continue;
    // With load groups and nStab = 3: case 1 takes the lines under the first header, cases 2 to 4
    // those from the second header on, case 5 and later all of them.
    const bool nehmen = bLFGP ? !(c == 1 && n > 1) && !(1 < c && c < nStab + 2 && n == 1) : n == c;
    if (nehmen) r.push_back(z);
  }
  return r;
}

std::string Zahltext(long long v) { return std::to_string(v); }

// Lines with "<<" or ">>" (not in front): the left part once per number of its range.
std::vector<std::string> Marken_aufloesen(const std::vector<std::string> &Zeilen) {
  std::vector<std::string> r;
  for (const std::string &z : Zeilen) {
    const auto vor = z.find("<<"), nach = z.find(">>");
    // A marker at position 0 does not count, and "<<" wins when a line holds both.
    const bool Vorzeile = vor != std::string::npos && vor > 0;
    const bool Nachzeile = !Vorzeile && nach != std::string::npos && nach > 0;
    if (!Vorzeile && !Nachzeile) {
      r.push_back(z);
      continue;
    }
    std::string Links, Rechts;
    String_teilen(z, Vorzeile ? "<<" : ">>", Links, Rechts);
    Tok_Werte w{};
    Tok_Texte t;
    if (!Zeile_zerlegen_einfach(Links, " ", w, t)) continue;
    const int n = static_cast<int>(w[0]);
    int k = 0;
    // Only the first token with ".." is counted through; further ranges stay as text. A line
    // without one is dropped.
    for (int i = 1; i <= n && !k; ++i)
      if (enthaelt(t[i], "..")) k = i;
    if (!k) continue;
    int a = 0, b = 0, s = 1;
    Bereich_lesen(t[k], a, b, s);
    // A step of 0 would never end the loop below.
    if (!Bereichsfehler.empty() || s <= 0) continue;
    // Counting in long long keeps v from overflowing when b lies near the int limit.
    for (long long v = a; v <= b && r.size() < Lastbild_Zeilen_max; v += s) {
      std::string Zeile;
      for (int i = 1; i <= n; ++i) Zeile += (i == k ? Zahltext(v) + " " : t[i]) + "  ";
      // "<<" puts the right part before each copy, ">>" after it: "A 1..2 >> B" gives A 1, B, A 2,
      // B.
      if (Vorzeile)
        r.push_back(Rechts), r.push_back(Zeile);
      else
        r.push_back(Zeile), r.push_back(Rechts);
    }
  }
  return r;
}

bool Lastzug_Code(const std::string &t) {
  for (const char *c : {"PV", "PE", "PH", "PB", "P1", "P2", "P3", "P4"})
    if (enthaelt(t, c)) return true;
  return false;
}

// Walks the lines once as the member passes would: comments and assignments passed
// over (assignments evaluated), loops unrolled, faulty lines left out.
std::vector<Lastbildzeile> Zeilen_aufbereiten(const std::vector<std::string> &Zeilen) {
  std::vector<Lastbildzeile> r;
  int Tiefe = 0;
  std::size_t Beginn = 0;
  long long Zaehler = 0;
  bool Schleife = false;
  long long Schritte = 0;
  // A loop whose body yields no line never fills r, so the walked lines are limited too, to
  // 2,000,000.
  const long long Schritte_max = 20 * static_cast<long long>(Lastbild_Zeilen_max);
  for (std::size_t i = 0; i < Zeilen.size() && r.size() < Lastbild_Zeilen_max && Schritte < Schritte_max;
       ++i, ++Schritte) {
    std::string Puffer;
    if (Zeile_ueberspringen(Tiefe, Zeilen[i], Puffer) != 0) continue;
    const int n = static_cast<int>(Tok_Wert[0]);
    if (enthaelt(Puffer, "B-LOOP")) {
      // The last token is the count, 1 if there is none. With 3 the body runs three times: E-LOOP
      // lowers the counter to 2 and 1, jumping back each time, then to 0 and goes on.
      Zaehler = n >= 2 ? static_cast<long long>(Tok_Wert[n]) : 1;
      Beginn = i + 1;
      Schleife = Zaehler >= 1;
      if (!Schleife) {
        // A loop that runs no time: its body is passed over.
        while (i + 1 < Zeilen.size() && !enthaelt(Zeilen[i + 1], "E-LOOP")) ++i;
        // Stops on the E-LOOP line itself; the step of the for loop then passes it.
        ++i;
      }
      continue;
    }
    if (enthaelt(Puffer, "E-LOOP")) {
      if (Schleife && --Zaehler > 0)
        i = Beginn - 1;
      else
        Schleife = false;
      continue;
    }
    if (!Zeilenfehler.empty() || n < 1) continue;
    Lastbildzeile z;
    z.Text = Puffer;
    // A train line of three tokens names no members and gets all of them. It is split again
    // because the code below reads the shared token buffers.
    if (Lastzug_Code(Tok_Text[1]) && n == 3) {
      z.Text += "  1.." + std::to_string(nStab);
      std::string p = z.Text;
      if (!Zeile_zerlegen(p, " \n", Tok_Wert, Tok_Text, Tok_Art)) continue;
      z.Text = p;
    }
    // A single wheel P2 becomes a train of one load.
    const bool Zugcode = enthaelt(Tok_Text[1], "PV") || enthaelt(Tok_Text[1], "PE") ||
                         enthaelt(Tok_Text[1], "PH") || enthaelt(Tok_Text[1], "PB");
    if (enthaelt(Tok_Text[1], "P2") && !Zugcode) {
      const int k = static_cast<int>(Tok_Wert[0]);
      // The inserted count needs one more token, which must still fit the buffers.
      if (k + 1 > Tok_Anzahl_max) continue;
      // Puts the load count at token 2, where the train reader expects it: "P2 50 3 1..12" becomes
      // "P2 1 50 3 1..12".
      std::string p = Tok_Text[1] + " 1";
      for (int j = 2; j <= k; ++j) p += " " + Tok_Text[j];
      if (!Zeile_zerlegen(p, " \n", Tok_Wert, Tok_Text, Tok_Art)) continue;
      z.Text = p;
    }
    // The count is read afresh, as the rewrites above may have added tokens.
    z.w = Tok_Wert, z.t = Tok_Text, z.n = static_cast<int>(Tok_Wert[0]);
    if (z.n >= 2 && enthaelt(z.t[2], "L/")) {
      std::string e = z.t[2], Text;
      // "L/200" is evaluated as "1/200", giving 0.005; an expression that fails or is not finite
      // gives 0.
      e[e.find('L')] = '1';
      double v = 0;
      z.L_Anteil_da = true;
      z.L_Anteil = Rechenausdruck_auswerten(e, 0, Text, v) == 0 && std::isfinite(v) ? v : 0.0;
    }
    for (int k = 1; k <= z.n; ++k) {
      int a = 0, b = 0, s = 1;
      Bereich_lesen(z.t[k], a, b, s);
      // First 1 and last 0 make a refused range an empty walk, and the step of 1 keeps it from
      // hanging.
      z.Bereich[k] =
          Bereichsfehler.empty() && s > 0 ? std::array<int, 3>{a, b, s} : std::array<int, 3>{1, 0, 1};
    }
    r.push_back(std::move(z));
  }
  return r;
}

// Lastbild_Fallzeilen returns a reference, so the empty answer must outlive the call.
const std::vector<Lastbildzeile> Leer;

}  // namespace

// Walks ListeLORD twice, for G and then P, each under its own "LAFA" header, and appends the
// letter to the load tokens: q becomes qG, then qP. Fallzeilen relies on this order, as case 1
// draws only the first header's lines.
std::vector<std::string> Lastgruppen_als_Lastliste() {
  std::vector<std::string> r = {"//Diese Liste nicht verändern !"};
  for (const char *Art : {"G", "P"}) {
    r.push_back(std::string("LAFA ") + (Art[0] == 'G' ? "g" : "p"));
    bool nach_Kopf = false;
    int Tiefe = 0;
    for (const std::string &z : ListeLORD) {
      if (!nach_Kopf) {
        nach_Kopf = enthaelt(z, "LFGP");
        continue;
      }
      std::string Puffer;
      if (Zeile_ueberspringen(Tiefe, z, Puffer) != 0 || !Zeilenfehler.empty()) continue;
      const int n = static_cast<int>(Tok_Wert[0]);
      if (n < 1) continue;
      Tok_Texte t = Tok_Text;
      const char b = t[1].empty() ? ' ' : t[1][0];
      auto anhaengen = [&](int i) {
        // Indexes beyond the line's tokens are ignored, so short lines pass unchanged.
        if (i >= 2 && i <= n) t[i] += Art;
      };
      if (b == 'B' || b == 'D' || b == 'T') {
        anhaengen(2), anhaengen(3);
      } else if (b == 'P') {
        // Load count checked against the tokens: a count beyond them names no token.
        const int k = n >= 2 ? static_cast<int>(Tok_Wert[2]) : 0;
        // The load tokens alternate with others from token 3 on: a count of 2 marks tokens 3 and
        // 5.
        for (int j = 0; j < k && 3 + 2 * j <= n; ++j) anhaengen(3 + 2 * j);
      } else {
        anhaengen(2);
      }
      std::string Zeile = t[1] + "  ";
      for (int i = 2; i <= n; ++i) Zeile += t[i] + " ";
      r.push_back(Zeile);
    }
  }
  return r;
}

// The old state must be cleared first, since group numbers are positions in Gruppen. The state is
// saved before anything is evaluated and comes back on return. Liste is a copy, so removing
// comments leaves the block lists alone.
void Lastbild_vorbereiten() {
  Lastzeilen_zuruecksetzen();
  Zustand_sichern gesichert;
  std::vector<std::string> Liste;
  if (job_Berechnung == Job_Einflusslinien)
    Liste = Perspektive_Liste;
  else if (Block_vorhanden[Platz_LORD] && !Block_vorhanden[Platz_LAFA])
    Liste = Lastgruppen_als_Lastliste();
  else
    Liste = ListeLAFA;
  // Points at the lasting block list, not at the local copy, which ends with this function.
  Lastliste_aktuell = job_Berechnung == Job_Einflusslinien ? &Perspektive_Liste : &ListeLAFA;
  Kommentare_entfernen(Liste);
  const int N = std::max({nLaFa, nLaFaEingabe, 0});
  Gruppe_von.assign(static_cast<std::size_t>(N) + 1, -1);
  // With load groups the cases 2..nStab+1 share their lines, and so do the later ones.
  std::vector<int> Schluessel_Gruppe;
  for (int c = 1; c <= N; ++c) {
    // Must split the cases as Fallzeilen does. With nStab = 3 case 1 has key 1, cases 2 to 4 key
    // 2, later ones key 3.
    const int Schluessel = bLFGP ? (c == 1 ? 1 : c < nStab + 2 ? 2 : 3) : c;
    const auto it = std::find(Schluessel_Gruppe.begin(), Schluessel_Gruppe.end(), Schluessel);
    if (it != Schluessel_Gruppe.end()) {
      Gruppe_von[c] = static_cast<int>(it - Schluessel_Gruppe.begin());
      continue;
    }
    // Gruppen and Schluessel_Gruppe grow together, so a key's position is also its group's index.
    // Markers are unrolled before the loops are walked.
    Gruppen.push_back(Zeilen_aufbereiten(Marken_aufloesen(Fallzeilen(Liste, c))));
    Schluessel_Gruppe.push_back(Schluessel);
    Gruppe_von[c] = static_cast<int>(Gruppen.size()) - 1;
  }
  bool Hoehenfunktion = false;
  for (const auto &g : Gruppen)
    for (const auto &z : g) Hoehenfunktion = Hoehenfunktion || enthaelt(z.Text, "LFNZ");
  if (Hoehenfunktion && xKnot) {
    // Every node starts at 1 and keeps it when fnz fails or gives no finite value.
    fnz_Knoten.assign(static_cast<std::size_t>(std::max(nKnot, 0)) + 1, 1.0);
    for (int k = 1; k <= nKnot && k <= nKnotAngelegt; ++k) {
      double v = 1;
      if (Funktion_aufrufen("fnz", {zKnot ? zKnot[k] : 0.0}, v) == 0 && std::isfinite(v)) fnz_Knoten[k] = v;
    }
  }
}

// The reference holds only until the lines are next prepared or reset.
const std::vector<Lastbildzeile> &Lastbild_Fallzeilen(int c) {
  if (c < 1 || c >= static_cast<int>(Gruppe_von.size()) || Gruppe_von[c] < 0) return Leer;
  return Gruppen[static_cast<std::size_t>(Gruppe_von[c])];
}

double Lastbild_fnz(int k) { return k >= 1 && k < static_cast<int>(fnz_Knoten.size()) ? fnz_Knoten[k] : 1.0; }

// All three go together: a group number left behind would point into an emptied Gruppen.
void Lastzeilen_zuruecksetzen() {
  Gruppen.clear();
  Gruppe_von.clear();
  fnz_Knoten.clear();
}
