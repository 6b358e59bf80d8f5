// Load lines of block LAFA: the order in which a line is recognised, label and code,
// default values, the echo into "Tramino_last.txt", range tokens and repetition
// markers; the load elements, kept in memory at full precision until the element
// table is filled.
#include "model/Lasten.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "model/Lager.h"
#include "model/Lastblock_Zusatz.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Modellgeometrie.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Token_hilfen.h"

// Set once ABSTAND1 and ABSTAND2 are defined, and cleared by Lasten_zuruecksetzen so that the next
// input defines them anew.
int Abstand_definiert = 0;

namespace {

// One row of the later element table. Ort is a node, member or coupling number depending on Typ,
// and the four values are read according to Typ as well.
struct Lastelementsatz {
  int Fall, Typ, Ort;
  double Wert1, Wert2, Wert3, Wert4;
};

// The elements of the load block in hand, in the order they were written.
std::vector<Lastelementsatz> Elemente;
// Lastelement_schreiben returns nothing, so this flag is how Lastzeile_lesen learns of a full
// store; it clears the flag before the elements of a line are written and tests it afterwards.
bool Elemente_voll = false;  // an element found the store full
// Nodes with degrees of freedom, taken once per load block.
std::vector<char> Struktur;
// False until Knoten_traegt_Struktur is first asked; opening the load files or resetting the loads
// makes the node list stale again.
bool Struktur_gueltig = false;

// Tokens count from 1 and their number is kept in Tok_Wert[0]. A text with ".." is marked as kind
// 4, a range, other text as kind 1. When the buffers are full nothing is added.
void Token_anhaengen(const std::string &Text, double Wert) {
  const int n = Tok_n();
  if (n >= Tok_Anzahl_max) return;
  Tok_Text[n + 1] = Text;
  Tok_Wert[n + 1] = Wert;
  Tok_Art[n + 1] = Text.find("..") != std::string::npos ? 4 : 1;
  Tok_Wert[0] = n + 1;
}

// Missing tokens before k are filled with "0": with one token present, setting token 3 creates
// token 2 as "0". An existing token keeps its kind and error text. k must not exceed
// Tok_Anzahl_max, since Token_anhaengen adds nothing beyond it and the filling loop would not end.
void Token_setzen(int k, const std::string &Text, double Wert) {
  while (Tok_n() < k - 1) Token_anhaengen("0", 0.0);
  if (Tok_n() < k) Token_anhaengen(Text, Wert);
  Tok_Text[k] = Text;
  Tok_Wert[k] = Wert;
}

std::string Alle_Staebe() { return Text_formatiert("1..%i", nStab); }

bool hat(const std::string &t, std::initializer_list<const char *> Teile) {
  for (const char *p : Teile)
    if (enthaelt(t, p)) return true;
  return false;
}

// Reads a text into the token buffers again (its assignments are evaluated).
void neu_zerlegen(const std::string &Text) {
  // This replaces the current input line and all tokens, so a caller that still needs them has to
  // keep a copy beforehand.
  Eingabezeile_aktuell = Text;
  Zeile_zerlegen(Eingabezeile_aktuell, " \n", Tok_Wert, Tok_Text, Tok_Art);
}

// Step 9: echo text, first range token and the defaults of the code family; false
// when the line has too few tokens for its code.
bool Echo_bilden(Lastzeile &z, std::string &Echo) {
  const std::string &c = z.Code;
  const char *L = z.Bezeichnung.c_str();
  const char Tr = z.Bezeichnung.empty() ? ' ' : '-';
  const int F = nLaFa;
  int n = Tok_n();
  switch (c[0]) {
    case 'B':
    case 'D':
      // Code, two values, two distances and at least one range make six tokens.
      if (n < 6) return false;
      z.erster_Bereich = 6;
      if (enthaelt(Tok_S(5), "-"))
        Echo = Text_formatiert("%i .%4.4s%c%3.3s%8.2lf %8.2lf %6.3lf   L-xa", F, L, Tr, c.c_str(), Tok_T(2),
                               Tok_T(3), Tok_T(4));
      else
        Echo = Text_formatiert("%i .%4.4s%c%3.3s%8.2lf %8.2lf %6.3lf %6.3lf", F, L, Tr, c.c_str(), Tok_T(2),
                               Tok_T(3), Tok_T(4), Tok_T(5));
      return true;
    case 'E':
    case 'S':
    case 'Z':
      // These codes have one value and no position, so ranges start at token 3. A missing range is
      // caught in Bereiche_pruefen, where the last range token then lies before the first.
      if (c == "ZD" || c == "Z0" || c == "ZL" || enthaelt(c, "ZK")) {
        z.erster_Bereich = 3;
        Echo =
            Text_formatiert("%i .%4.4s%c%3.3s  %8.4lf                     ", F, L, Tr, c.c_str(), Tok_T(2));
        return true;
      }
      if (n < 4) return false;
      z.erster_Bereich = 4;
      if (beginnt_mit(Tok_S(3), "M"))
        Echo =
            Text_formatiert("%i .%4.4s%c%3.3s%8.2lf           Mitte       ", F, L, Tr, c.c_str(), Tok_T(2));
      else
        Echo = Text_formatiert("%i .%4.4s%c%3.3s%8.2lf          %6.3lf       ", F, L, Tr, c.c_str(), Tok_T(2),
                               Tok_T(3));
      return true;
    case 'P':
    case 'F': {
      if (c == "P1" || c == "P2" || c == "P3" || c == "P4") {
        z.erster_Bereich = 4;
        Echo = Text_formatiert("%i .%4.4s%c%3.3s%8.2lf          %6.3lf       ", F, L, Tr, c.c_str(), Tok_T(2),
                               Tok_T(3));
        return true;
      }
      // Token 2 counts pairs of value and distance that start at token 3. Two pairs fill tokens 3
      // to 6 and the ranges start at 7. The count is limited before it is doubled, so the product
      // cannot overflow.
      const int Paare = Tok_I(2);
      if (Paare < 1 || Paare > Tok_Anzahl_max || n < 2 * Paare + 3) return false;
      z.erster_Bereich = 2 * Paare + 3;
      Echo = Text_formatiert("%i .%4.4s%c%3.3s%8.2lf          %6.3lf       ", F, L, Tr, c.c_str(), Tok_T(3),
                             Tok_T(4));
      // The first pair stands in the line above; each further pair gets an echo line of its own,
      // and nLastZeilen counts it.
      for (int k = 2; k <= Paare; ++k) {
        Echo += Text_formatiert("\n%i .        %8.2lf          %6.3lf       ", F, Tok_T(2 * k + 1),
                                Tok_T(2 * k + 2));
        ++nLastZeilen;
      }
      return true;
    }
    case 'T':
      if (n < 4) return false;
      z.erster_Bereich = 4;
      Echo = Text_formatiert("%i .%4.4s%c%3.3s%8.2lf %8.2lf              ", F, L, Tr, c.c_str(), Tok_T(2),
                             Tok_T(3));
      return true;
    case 'W':
      if (enthaelt(Tok_S(1), "X")) {
        z.erster_Bereich = 4;
        Echo = Text_formatiert("%i .%4.4s%c%3.3s%8.2lf          %6.3lf       ", F, L, Tr, c.c_str(), Tok_T(2),
                               Tok_T(3));
        return true;
      }
      // A closing "G" asks for self weight and is removed so that it is not taken for a range.
      // What remains is filled up: with 5 members, "W G" becomes "W", "1.0", "1..5".
      if (n >= 2 && beginnt_mit(Tok_S(n), "G")) {
        z.Eigengewicht = true;
        Tok_Text[n].clear();
        Tok_Wert[0] = --n;
      }
      if (n == 1) Token_setzen(2, "1.0", 1.0), n = 2;
      if (n < 3) Token_setzen(3, Alle_Staebe(), 0.0), n = 3;
      z.erster_Bereich = 3;
      if (z.Eigengewicht)  // the English list abbreviates specific weight
        Echo = Text_formatiert(englisch ? "%i . %4.4s%c%s    = spec.W * A * %4.2lf       "
                                        : "%i . %4.4s%c%s    = spez.Gew * A * %4.2lf     ",
                               F, L, Tr, c.c_str(), Tok_T(2));
      else
        Echo =
            Text_formatiert("%i .%4.4s%c%3.3s %7.2f                       ", F, L, Tr, c.c_str(), Tok_T(2));
      return true;
    default:
      break;
  }
  if (enthaelt(c, "KW")) {
    if (n < 4) return false;
    z.erster_Bereich = 4;
    Echo = Text_formatiert("%i .%4.4s%c%3.3s%8.2lf          %6.3lf       ", F, L, Tr, c.c_str(), Tok_T(2),
                           Tok_T(3));
    return true;
  }
  if (enthaelt(c, "GG")) {
    // Direction and factor are optional in front of the ranges: a line that goes on with a
    // member number or range ("GG 1..7") takes the default direction and the factor 1.
    if (n >= 2 && !Tok_S(2).empty() && std::isdigit(static_cast<unsigned char>(Tok_S(2)[0]))) {
      if (n + 2 > Tok_Anzahl_max) return false;
      // Runs from the back so that no token is overwritten before it has moved. "GG 1..7" becomes
      // "GG", "V", "1.0", "1..7" in the plane frame. Kind and error text are moved by hand because
      // Token_setzen carries only text and value.
      for (int k = n; k >= 2; --k) {
        Token_setzen(k + 2, Tok_Text[k], Tok_Wert[k]);
        Tok_Art[k + 2] = Tok_Art[k];
        Tok_Wertfehler[k + 2] = Tok_Wertfehler[k];
      }
      Token_setzen(2, isFAWE ? "Z" : "V", 0.0);
      Token_setzen(3, "1.0", 1.0);
      // Slots 2 and 3 may still hold the kind and error text of the tokens that stood there before
      // the shift.
      Tok_Art[2] = Tok_Art[3] = 1;
      Tok_Wertfehler[2].clear();
      Tok_Wertfehler[3].clear();
      n += 2;
    }
    if (n == 1) Token_setzen(2, isFAWE ? "Z" : "V", 0.0), n = 2;
    if (n < 3) Token_setzen(3, "1.0", 1.0), n = 3;
    if (n < 4) Token_setzen(4, Alle_Staebe(), 0.0), n = 4;
    z.Richtung = isROST ? 'V' : Tok_S(2).empty() ? ' ' : Tok_S(2)[0];
    // Only the first letter is kept in z.Richtung; the length test stops a token such as "VX" from
    // passing as V.
    if (!isROST && (Tok_S(2).size() != 1 || !std::strchr(isFAWE ? "XYZ" : "VH", z.Richtung))) {
      Bereichsfehler = "Eigengewicht " + c + ": Richtung " + Tok_S(2) + " unbekannt (" +
                       (isFAWE ? "X, Y oder Z" : "V oder H") + ")";
      return false;
    }
    z.erster_Bereich = 4;
    Echo = Text_formatiert("%i . %4.4s%c%s %c  = spez.Gew * A * %4.2lf      ", F, L, Tr, c.c_str(),
                           z.Richtung, Tok_T(3));
    return true;
  }
  // The remaining codes consist of code, one value and at least one range.
  if (n < 3) return false;
  z.erster_Bereich = 3;
  if (hat(c, {"VW", "VY", "VZ"})) {
    if (enthaelt(Tok_S(2), "L/"))
      Echo =
          Text_formatiert("%i .%4.4s%c%3.3s  %-16.16s             ", F, L, Tr, c.c_str(), Tok_S(2).c_str());
    else
      Echo = Text_formatiert("%i .%4.4s%c%3.3s  %8.4lf                     ", F, L, Tr, c.c_str(), Tok_T(2));
  } else if (hat(c, {"VP", "VV"})) {
    // The value is echoed as the divisor of a slope: 0.005 appears as 1/(200). Zero is printed as
    // 0 instead of being divided by.
    const double v = Tok_T(2);
    Echo = Text_formatiert("%i .%4.4s%c%3.3s  1/(%5.0lf)                    ", F, L, Tr, c.c_str(),
                           v != 0 ? 1.0 / v : 0.0);
  } else {
    Echo = Text_formatiert("%d .%4.4s%c%3.3s%8.2f                       ", F, L, Tr, c.c_str(), Tok_T(2));
  }
  return true;
}

// A member whose end nodes lie on one point.
bool Stab_ohne_Laenge(int m) {
  // Without tables or with node numbers outside them nothing can be said, so the answer is false.
  // The coordinates are compared exactly, without a tolerance, and a model without z values counts
  // as flat.
  if (!bStaebeAngelegt || m < 1 || m > nStab || m > nStabAngelegt || !xKnot || !yKnot) return false;
  const int i = StabKnotLi[m], j = StabKnotRe[m];
  if (i < 1 || j < 1 || i > nKnot || j > nKnot || i == j) return false;
  const double dz = zKnot ? zKnot[j] - zKnot[i] : 0.0;
  return xKnot[i] == xKnot[j] && yKnot[i] == yKnot[j] && dz == 0.0;
}

// Steps 10 and 11: trailing option word, repetition marker and range tokens; false
// for a misplaced marker or a range beyond its count.
bool Bereiche_pruefen(Lastzeile &z, std::string &Echo) {
  int n = Tok_n();
  for (int k = 1; k <= n; ++k) {
    if (!enthaelt(Tok_S(k), ">>") && !enthaelt(Tok_S(k), "<<")) continue;
    // A repetition marker is accepted only as token 5 behind a single range in token 4. The line
    // is split there: the front part is read again for later numbers, the rest holds the
    // instructions between them, and the token count is cut to 4.
    if (k != 5 || z.erster_Bereich != 4) return false;
    z.Marke = enthaelt(Tok_S(k), ">>") ? ">>" : "<<";
    std::string Vorn, Rest;
    String_teilen(Eingabezeile_aktuell, z.Marke, Vorn, Rest);
    z.Vorn = Vorn;
    z.Anweisungen = Rest;
    Tok_Wert[0] = n = 4;
    break;
  }
  // Decides whether the numbers of the line are checked against the nodes or the members; TYPW
  // turns a node code back to member numbers.
  const bool Knotencode =
      hat(z.Code.substr(0, 1), {"K", "L"}) || (isRAHM && z.Code[0] == 'R') || z.Code == "ZL";
  if (z.Marke.empty()) {
    // The option words stand at the end and are taken off the range tokens. TYPW is looked for
    // first, so when both are given it has to be the last word.
    if (Knotencode && enthaelt(Tok_S(n), "TYPW")) z.TYPW = true, --n;
    if (isRAHM && enthaelt(Tok_S(n), "LFNZ")) z.LFNZ = true, --n;
  }
  z.letzter_Bereich = n;
  z.Grenze = Knotencode && !z.TYPW ? nKnot : nStab;
  if (z.letzter_Bereich < z.erster_Bereich) return false;  // no node or member named
  for (int k = z.erster_Bereich; k <= z.letzter_Bereich; ++k) {
    if (!Nummer_nicht_negativ(Tok_S(k))) return false;
    // min and max make the test hold for falling ranges too. Checking both ends before any element
    // is written keeps a range with a wrong number from being applied in part.
    int a = 0, b = 0, s = 1;
    Bereich_lesen(Tok_S(k), a, b, s);
    if (!Bereichsfehler.empty()) return false;
    const char *Was = Knotencode && !z.TYPW ? "Knoten" : "Stab";
    if (std::min(a, b) < 1) return Nummer_fehlt(Was, std::min(a, b));
    if (std::max(a, b) > z.Grenze) return Nummer_fehlt(Was, std::max(a, b));
    // A step of 0 would never reach b and is left out. The counter is wider than int so that
    // adding the step near the int limit cannot overflow.
    if (Was[0] == 'S' && s != 0)
      for (long long m = a; s > 0 ? m <= b : m >= b; m += s)
        if (Stab_ohne_Laenge(static_cast<int>(m))) {
          // Such a member leaves the model, and its load would leave with it unsaid.
          Bereichsfehler = Text_formatiert("Stab %lld hat die Länge 0 und kann keine Last tragen", m);
          return false;
        }
    Echo += " " + Tok_S(k);
  }
  if (!z.Marke.empty()) Echo += " " + z.Marke + z.Anweisungen;
  return true;
}

// Step 12: the train variables, once per input.
void Abstaende_definieren() {
  if (Abstand_definiert || isRAHM) return;
  // Each assignment replaces the line and its tokens, so the load line is saved here and split
  // again at the end; the caller then finds its own tokens.
  const std::string Rest = Eingabezeile_aktuell;
  neu_zerlegen(Text_formatiert("ABSTAND1=%lf", Abstand1));
  neu_zerlegen(Text_formatiert("ABSTAND2=%lf", Abstand1 + LastzugVersatz + LastzugWert3));
  neu_zerlegen(Rest);
  Abstand_definiert = 1;
}

int Lastzeile_lesen() {
  // Before the line's values are read: a train line names ABSTAND1 and ABSTAND2.
  Abstaende_definieren();
  int n = Tok_n();
  const std::string t1 = Tok_S(1);
  // A line that ends without a range is applied to all members. With 3 pairs it has 2 + 2 * 3 = 8
  // tokens when the range is missing. The codes are searched within the token because a label may
  // still precede them.
  if (hat(t1, {"PV", "PE", "PH", "PB"}) && n == 2 + 2 * Tok_I(2)) Token_anhaengen(Alle_Staebe(), 0.0);
  if (hat(t1, {"P1", "P2", "P3", "P4"}) && n == 3) Token_anhaengen(Alle_Staebe(), 0.0);
  ++nLastZeilen;

  Lastzeile z;
  // Text before the first '-' is the label: "g-GG" gives label "g" and code "GG". Without a '-'
  // the whole token is the code.
  const size_t Strich = t1.find('-');
  if (Strich == std::string::npos) {
    z.Code = t1;
  } else {
    z.Bezeichnung = t1.substr(0, Strich);
    z.Code = t1.substr(Strich + 1);
  }
  // Free slots of the code strings read "00", so such a code would otherwise be found as if it
  // were a load.
  if (z.Code.empty() || z.Code[0] == '0') return 0;
  // The 3D frame has no code string; Lastcodes_3D_schreiben judges its codes letter by letter.
  if (!isRAHM) {
    z.Slot = Lastcode_Slot(z.Code);
    if (z.Slot == 0) {
      Bereichsfehler = "Lastart " + z.Code + " gibt es nicht";
      return 0;
    }
  }

  std::string Echo;
  if (!Echo_bilden(z, Echo)) {
    // A more precise message set by Echo_bilden, such as an unknown direction, must not be
    // replaced by the general one.
    if (Bereichsfehler.empty())
      Bereichsfehler = "Zu wenige Werte für die Lastart " + z.Code + " (siehe Eingabebeschreibung)";
    return 0;
  }
  if (!Bereiche_pruefen(z, Echo)) return 0;
  // A load no structure carries would fill the lists with numbers of hundreds of digits.
  for (int k = 2; k < z.erster_Bereich; ++k)
    if (std::isfinite(Tok_T_roh(k)) && std::fabs(Tok_T_roh(k)) > Eingabewert_max) {
      Bereichsfehler = Text_formatiert("Lastwert %s nicht möglich (Betrag höchstens %g)", Tok_S(k).c_str(),
                                       Eingabewert_max);
      return 0;
    }
  // The echo is written once code, ranges and values have passed, but before the elements are
  // made, so a line refused by the code writer still appears in the list.
  if (fileLast) {
    std::fprintf(fileLast, "%s\n", Echo.c_str());
    std::fflush(fileLast);
  }

  Elemente_voll = false;
  const int gut = isRAHM ? Lastcodes_3D_schreiben(z) : Lastcodes_schreiben(z);
  if (Elemente_voll) {
    Meldung_zeigen(
        Meldung_Warnung, "Lasten",
        Text_formatiert("Mehr als %i Lastelemente: die Lasten sind zu umfangreich", Lastelemente_max()));
    return 0;
  }
  if (!gut) return 0;
  return 1;
}

}  // namespace

// Calls f for each number of the ranges and stops at the first refusal. With Schritte and a marker
// the tokens change between numbers, so f has to read its values inside the call and not
// beforehand.
bool Bereiche_durchlaufen(Lastzeile &z, bool Schritte, const std::function<bool(int)> &f) {
  const bool stufen = Schritte && !z.Marke.empty();
  std::vector<std::string> Bereiche;
  // The range texts are copied first because reading the front part again overwrites the token
  // buffers they come from.
  for (int k = z.erster_Bereich; k <= z.letzter_Bereich; ++k) Bereiche.push_back(Tok_S(k));
  bool erster = true;
  for (const std::string &B : Bereiche) {
    const bool gut = Auswahl_gehen(B, [&](int k) {
      // With ">>" the first number uses the values as read, and from the second on the
      // instructions are evaluated and the front part is read again. With "<<" the front part is
      // also read again before the first number. The flag erster spans all ranges, so a new range
      // token does not restart the steps.
      if (stufen && (!erster || z.Marke == "<<")) {
        if (!erster) neu_zerlegen(z.Anweisungen);
        neu_zerlegen(z.Vorn);
      }
      erster = false;
      return k >= 1 && k <= z.Grenze && f(k);
    });
    if (!gut) return false;
  }
  return true;
}

bool Knoten_traegt_Struktur(int k) {
  if (!Struktur_gueltig) {
    Struktur = Knoten_mit_Struktur();
    Struktur_gueltig = true;
  }
  return k >= 1 && k < static_cast<int>(Struktur.size()) && Struktur[k];
}

int LAFA_lesen() {
  nTok = Tok_n();
  if (nTok == 0) return 0;
  const std::string &t1 = Tok_S(1);
  if (enthaelt(t1, "#_")) return 1;
  // "##" standing alone calls for the ring loads and carries no values of its own.
  if (nTok == 1 && enthaelt(t1, "##")) {
    Ringlasten_erzeugen();
    return 1;
  }
  if (isRAHM) {
    // "KV 10 3" is handled as "KZ -10 3" from here on; code and value have to change together.
    const size_t p = t1.find("KV");
    if (p != std::string::npos) {
      Tok_Text[1][p + 1] = 'Z';  // a vertical load given downwards acts in -z
      Tok_Wert[2] = -Tok_Wert[2];
    }
  }
  // A negative result means that the line is none of the special ones, and only then is it read as
  // a load line.
  const int r = Lastblock_Sonderzeile_lesen();  // travel, dynamic and safety-factor lines
  if (r >= 0) return r;
  return Lastzeile_lesen();
}

void Lastelement_schreiben(int Fall, int Typ, int Ort, double w1, double w2, double w3, double w4) {
  // Only the first two values decide; a distance or length alone makes no load. Writers can thus
  // pass every component without testing for zero.
  if (std::fabs(w1) + std::fabs(w2) < 1e-25) return;
  // Room for two is demanded because a call may store a second element below. The test comes
  // before either is added, so a pair is never split.
  if (Elemente.size() + 2 > static_cast<size_t>(Lastelemente_max())) {
    Elemente_voll = true;
    return;
  }
  ++nLast;
  // With 10 members, a live load at place 4 goes to case 5 and again to case 12, which lies just
  // above the cases 2..11 of the single places. Case 1 keeps its number.
  if (bLFGP && Fall > 1) Fall = Ort + 1;  // every place of the live load is a case of its own
  Elemente.push_back({Fall, Typ, Ort, w1, w2, w3, w4});
  if (bLFGP) {
    Elemente.push_back({nStab + 2, Typ, Ort, w1, w2, w3, w4});  // the case that holds every load
    ++nLast;
  }
}

void Lastdateien_oeffnen() {
  Elemente.clear();
  Elemente_voll = false;
  nLast = 0;
  // Nodes and members may have changed since the last load block, so the node list must be built
  // again on demand.
  Struktur_gueltig = false;
  Datei_schliessen(&fileTemp);
  Datei_schliessen(&fileLast);
  const std::filesystem::path Pfad = Arbeitsdatei("Tramino_last.txt");
  fileLast = Arbeitsdatei_oeffnen(Pfad, "w+");
  // The result list echoes the loads from this file: without a usable work folder a
  // nameless one serves, so the list stays complete.
  if (!fileLast) fileLast = std::tmpfile();
}

void Lastelemente_lesen() {
  nLast = static_cast<int>(Elemente.size());
  Lastelemente_anlegen();
  // The count is taken from the store again so that the copy loop matches it whatever the call
  // above left in nLast. If LastFall is missing, nLast becomes 0 and no reader runs into an absent
  // table.
  nLast = static_cast<int>(Elemente.size());
  if (!LastFall) {
    nLast = 0;
    return;
  }
  for (int i = 1; i <= nLast; ++i) {
    // The store counts from 0, the tables from 1.
    const Lastelementsatz &e = Elemente[i - 1];
    LastFall[i] = e.Fall, LastTyp[i] = e.Typ, LastOrt[i] = e.Ort;
    LastWert1[i] = e.Wert1, LastWert2[i] = e.Wert2, LastWert3[i] = e.Wert3, LastWert4[i] = e.Wert4;
  }
  if (!bLFGP) return;
  nMaMi = 1;
  int Groesster = nLaFa;
  // The cases made from places can lie above the number of cases in the input, so the case table
  // is enlarged to the highest one in use. The names are copied beforehand and put back after the
  // table is set up again.
  for (const Lastelementsatz &e : Elemente) Groesster = std::max(Groesster, e.Fall);
  const std::vector<std::string> Namen = LaFaName;
  nLaFa = Groesster;
  if (!LaFa_anlegen(0)) return;
  for (size_t k = 1; k < Namen.size() && k < LaFaName.size(); ++k) LaFaName[k] = Namen[k];
  for (int k = 1; k <= nLaFa + nLaKo; ++k) {
    MaMiArt[k] = k == 1 ? 1 : 2;
    MaMiFaktor[k] = 1.0;
  }
}

bool Lastelemente_wie_gelesen() {
  // Tells whether the tables still hold exactly what was read, comparing without tolerance. An
  // empty store with nLast 0 counts as unchanged even when no tables exist, hence the order of
  // these tests.
  if (nLast != static_cast<int>(Elemente.size())) return false;
  if (nLast == 0) return true;
  if (!LastFall || !LastTyp || !LastOrt || !LastWert1 || !LastWert2 || !LastWert3 || !LastWert4) return false;
  for (int i = 1; i <= nLast; ++i) {
    const Lastelementsatz &e = Elemente[i - 1];
    if (LastFall[i] != e.Fall || LastTyp[i] != e.Typ || LastOrt[i] != e.Ort || LastWert1[i] != e.Wert1 ||
        LastWert2[i] != e.Wert2 || LastWert3[i] != e.Wert3 || LastWert4[i] != e.Wert4)
      return false;
  }
  return true;
}

void Lasten_zuruecksetzen() {
  // Beyond what Lastdateien_oeffnen clears for a load block, this also allows the train variables
  // to be defined again, and it leaves the echo file closed.
  Elemente.clear();
  Struktur.clear();
  Struktur_gueltig = false;
  Abstand_definiert = 0;
  Datei_schliessen(&fileLast);
}
