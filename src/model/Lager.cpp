// Blocks AUFL, FEDE, BETT and LINK: supports with skew supports, node springs and
// spring couplings, elastic bedding of members, couplings of node pairs and coupling
// files; the triangle reader.
#include "model/Lager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Eingabepfad.h"
#include "model/Formel.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Modell.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Token_hilfen.h"

namespace {

// Reads the lines of the support, spring, bedding, coupling and triangle blocks from the token
// buffers into the model's tables. The counters nZaehler[5], nZaehler[6], iKoppel and nDrei live
// on between lines, so each line continues where the one before stopped. A parser returns 0 for a
// faulty line, and entries it wrote before the fault stay. Which letters are valid depends on the
// structure type flags isORVO, isROST, isFAWE and isRAHM. The services at the end use the filled
// tables to find supports on nodes that carry nothing, and read coupling files for checking and
// for their values.
constexpr double Pi = 3.14159265358979323846;
// A coupling file is a few short rows; anything larger is no coupling file.
constexpr std::uintmax_t Koppeldatei_Bytes_max = 1 << 20;

bool hat(const std::string &t, std::initializer_list<const char *> Teile) {
  for (const char *p : Teile)
    if (enthaelt(t, p)) return true;
  return false;
}

// ---- Supports ----

// Support code of token 1; 0 for a faulty code.
int Lagercode(const std::string &t1) {
  // The code is a bit mask that the letters add to, so their order does not matter. In the isORVO
  // case "HM" gives 1 | 4 = 5 and "S" gives 7. A text without a fitting letter stays 0 and is
  // refused by AUFL_lesen.
  int c = 0;
  if (isORVO) {
    if (hat(t1, {"X", "Y"})) return 0;
    if (hat(t1, {"H", "F", "S"})) c |= 1;
    if (hat(t1, {"V", "F", "S"})) c |= 2;
    if (hat(t1, {"M", "S"})) c |= 4;
    if (beginnt_mit(t1, "W")) c |= 2;
  } else if (isROST) {
    if (hat(t1, {"H", "M"})) return 0;
    if (hat(t1, {"X", "S"})) c |= 1;
    if (hat(t1, {"V", "Z", "S"})) c |= 2;
    if (hat(t1, {"Y", "S"})) c |= 4;
  } else if (isFAWE) {
    if (hat(t1, {"X", "F"})) c |= 1;
    if (hat(t1, {"Y", "F"})) c |= 2;
    if (hat(t1, {"Z", "F"})) c |= 4;
  } else if (isRAHM) {
    // The part before the dash sets the displacement bits 1, 2, 4, the part behind it the rotation
    // bits 8, 16, 32: "XZ-Y" gives 1 + 4 + 16 = 21.
    std::string Verschiebung = t1, Drehung;
    const size_t Strich = t1.find('-');
    if (Strich != std::string::npos) {
      Verschiebung = t1.substr(0, Strich);
      Drehung = t1.substr(Strich + 1);
      for (const std::string *Teil : {&Verschiebung, &Drehung})
        if (!Teil->empty() && std::string("FMSXYZ").find((*Teil)[0]) == std::string::npos) return 0;
    }
    if (enthaelt(Verschiebung, "X")) c |= 1;
    if (enthaelt(Verschiebung, "Y")) c |= 2;
    if (enthaelt(Verschiebung, "Z")) c |= 4;
    if (enthaelt(Drehung, "X")) c |= 8;
    if (enthaelt(Drehung, "Y")) c |= 16;
    if (enthaelt(Drehung, "Z")) c |= 32;
    // Group letters are looked for in the whole text, on either side of the dash: "F-Z" gives 7 +
    // 32 = 39, and S alone sets all six bits.
    if (hat(t1, {"F", "S"})) c |= 7;
    if (hat(t1, {"M", "S"})) c |= 56;
  }
  return c;
}

// ---- Springs ----

struct Federart {
  int Typ = 0;          // character code, 0 = none
  double Winkel = 0.0;  // rad
  // Index of the first token that names a node; it is 4 where token 3 holds the angle.
  int erster_Knoten = 3;
  bool fehlerhaft = false;
};

// Type letter and angle of a spring line from the tokens in hand.
Federart Federart_bestimmen(const std::string &t1) {
  Federart a;
  if (isORVO) {
    if (hat(t1, {"X", "Y"}))
      a.fehlerhaft = true;
    else if (enthaelt(t1, "H"))
      a.Typ = 'H';
    else if (enthaelt(t1, "V"))
      a.Typ = 'V', a.Winkel = Pi / 2;
    else if (enthaelt(t1, "M"))
      a.Typ = 'M';
    else if (enthaelt(t1, "W"))
      a.Typ = 'W', a.Winkel = (Tok_T(3) + 180.0) * Pi / 180.0, a.erster_Knoten = 4;
    else if (enthaelt(t1, "K"))
      a.Typ = 'K';
  } else if (isROST) {
    if (hat(t1, {"H", "M"})) {
      a.fehlerhaft = true;
      return a;
    }
    // These tests are not exclusive: a later match replaces an earlier one, so W wins over the
    // other letters.
    if (enthaelt(t1, "X")) a = Federart{'X', 0.0, 3, false};
    if (enthaelt(t1, "V")) a = Federart{'V', 0.0, 3, false};
    if (enthaelt(t1, "Y")) a = Federart{'Y', Pi / 2, 3, false};
    if (enthaelt(t1, "W")) a = Federart{'W', Tok_T(3) * Pi / 180.0, 4, false};
  } else if (isFAWE) {
    if (hat(t1, {"H", "M", "V"})) {
      a.fehlerhaft = true;
      return a;
    }
    for (char z : {'X', 'Y', 'Z'})
      if (t1.find(z) != std::string::npos) a.Typ = z;
  } else if (isRAHM) {
    const char *Richtungen[] = {"FX", "FY", "FZ", "MX", "MY", "MZ"};
    // The six directions become the characters '1' to '6': "MX" has index 3 and gives '4'. A K in
    // the text replaces the direction.
    for (int i = 0; i < 6; ++i)
      if (enthaelt(t1, Richtungen[i])) a.Typ = '1' + i;
    if (enthaelt(t1, "K")) a.Typ = 'K';
  }
  if (a.Typ == 0) a.fehlerhaft = true;
  return a;
}

// Splits a text into the token buffers (evaluating its assignments) without changing it.
void zerlegen(const std::string &Text) {
  // The current input line is replaced as well, so a caller that still needs the old line or its
  // tokens must copy them first.
  Eingabezeile_aktuell = Text;
  Zeile_zerlegen(Eingabezeile_aktuell, " \n", Tok_Wert, Tok_Text, Tok_Art);
}

// Evaluates the assignments of a marker text without touching the token buffers.
void Anweisungen_auswerten(const std::string &Text) {
  // The split goes into local buffers; what remains of it is the effect of the assignments on the
  // variables.
  if (Text.find_first_not_of(' ') == std::string::npos) return;
  std::string a = Text;
  Tok_Werte w{};
  Tok_Texte t;
  Tok_Arten k{};
  Zeile_zerlegen(a, " \n", w, t, k);
}

// First token that holds ">>" or "<<" (0 when none).
int Marke_suchen(int n) {
  for (int k = 1; k <= n; ++k)
    if (enthaelt(Tok_S(k), ">>") || enthaelt(Tok_S(k), "<<")) return k;
  return 0;
}

// ---- Couplings ----

double Steifigkeit(int k) { return enthaelt(Tok_S(k), "S") ? 1e9 : Tok_T(k); }

// Gathers what a LINK line says before its pairs are read, so one set of values can be written for
// every pair. In Werte the entries 1 to 3 take stiffnesses and 7 an angle in degrees; entry 0 is
// unused.
struct Kopplungsart {
  int Art = 0, Code2 = 0;
  double Werte[8] = {0, 0, 0, 0, 1, 0, 0, 0};  // [1..7]
  int erstes_Paar = 3;
  bool Winkel_aus_Knoten = false;
};

bool Kopplung_schreiben(const Kopplungsart &a, int i, int j) {
  // Checked before the counter is raised, so a refused pair uses up no row.
  if (!Knoten_gueltig(i) || !Knoten_gueltig(j) || iKoppel >= nLink || !KoppelWerte) return false;
  const int c = ++iKoppel;
  KoppelArt[c] = a.Art;
  KoppelCode2[c] = a.Code2;
  KoppelKnotI[c] = i;
  KoppelKnotJ[c] = j;
  for (int k = 1; k <= 7; ++k) KoppelWerte[c][k] = a.Werte[k];
  // Direction from i to j in the x-y plane, replacing the angle of the line: from (0, 0) to (1, 1)
  // gives 45. It has to wait until the pair is known.
  if (a.Winkel_aus_Knoten)
    KoppelWerte[c][7] = std::atan2(yKnot[j] - yKnot[i], xKnot[j] - xKnot[i]) * 180.0 / Pi;
  return true;
}

// Node of a pair text ("3" of "3:7"); 0 and the line faulty with its reason when the
// text gives no node number.
int Paarknoten(const std::string &Text) {
  int k = 0;
  std::string Grund;
  if (!Nummer_lesen(Text, k, Grund)) Zeile_abweisen(Grund);
  return k;
}

// Every pair p < q of nodes at one place (distance at most 1e-6). Only nodes that a
// node line placed or a member uses take part: the unplaced ones all lie at the origin.
bool Deckungsgleiche_koppeln(const Kopplungsart &a) {
  constexpr double eps = 1e-6;
  std::vector<char> benutzt(nKnot + 1, 0);
  for (int m = 1; m <= nStab && bStaebeAngelegt; ++m)
    for (int k : {StabKnotLi[m], StabKnotRe[m]})
      if (k >= 1 && k <= nKnot) benutzt[k] = 1;
  std::vector<int> Knoten;
  for (int k = 1; k <= nKnot; ++k)
    if (KnotDefiniert[k] || benutzt[k]) Knoten.push_back(k);
  // Sorting by x lets the inner loop stop at the first node more than eps away in x, so distant
  // nodes are not compared with each other.
  std::sort(Knoten.begin(), Knoten.end(), [](int p, int q) { return xKnot[p] < xKnot[q]; });
  std::vector<std::pair<int, int>> Paare;
  for (size_t i = 0; i < Knoten.size(); ++i) {
    const int p = Knoten[i];
    for (size_t j = i + 1; j < Knoten.size() && xKnot[Knoten[j]] - xKnot[p] <= eps; ++j) {
      const int q = Knoten[j];
      const double dx = xKnot[q] - xKnot[p], dy = yKnot[q] - yKnot[p], dz = zKnot[q] - zKnot[p];
      // After the sort by x, p may be the larger number, hence the min and max. Nodes 4, 7 and 9
      // at one place give the pairs 4:7, 4:9 and 7:9.
      if (std::sqrt(dx * dx + dy * dy + dz * dz) <= eps) Paare.emplace_back(std::min(p, q), std::max(p, q));
    }
  }
  // Brings the couplings into the order of the node numbers, independent of the sort by x.
  std::sort(Paare.begin(), Paare.end());
  for (auto [p, q] : Paare)
    if (!Kopplung_schreiben(a, p, q)) return false;
  return true;
}

int Koppeldatei_Zeile() {
  const std::string Name = Tok_S(2);
  const int k = Tok_I(3);
  if (Name.empty() || !Knoten_gueltig(k) || iKoppel >= nLink || !KoppelWerte) return 0;
  const std::filesystem::path Pfad = Datei_zur_Eingabe(Name);
  std::vector<std::vector<double>> Zeilen;
  std::string Fehler;
  // The values read here are dropped. The call only makes sure, before a row is taken, that the
  // file holds the expected number of rows, 6 for isRAHM and otherwise 3.
  if (!Koppeldatei_Werte_lesen(Pfad, isRAHM ? 6 : 3, Zeilen, Fehler)) {
    Meldung_zeigen(Meldung_Warnung, "Kopplungen", Fehler);
    return 0;
  }
  const int c = ++iKoppel;
  std::error_code f;
  const std::filesystem::path absolut = std::filesystem::absolute(Pfad, f);
  KoppelDatei[c] = (f ? Pfad : absolut).string();  // the analysis must not join the folder again
  // Such a coupling belongs to one node, entered at both ends so that code walking the pairs finds
  // a valid number in each.
  KoppelKnotI[c] = KoppelKnotJ[c] = k;
  KoppelArt[c] = 10;
  return 1;
}

// C1 along a direction: letter + "X" at 0 degrees, letter + "Y" at 90, the letter
// alone at the angle of token 3 with the pairs from token 4.
bool Richtungskopplung(const std::string &t1, int n, char Buchstabe, Kopplungsart &a) {
  a.Werte[1] = Steifigkeit(2);
  const std::string X{Buchstabe, 'X'}, Y{Buchstabe, 'Y'};
  if (enthaelt(t1, Y.c_str())) {
    a.Werte[7] = 90.0;
  } else if (!enthaelt(t1, X.c_str())) {
    // Without X or Y the line needs four tokens: kind, stiffness, angle and at least one pair.
    if (n < 4) return false;
    a.Werte[7] = Tok_T(3);
    a.erstes_Paar = 4;
  }
  return true;
}

// Kind and values of a coupling line by structure type and first letter; false when
// the line is faulty.
bool Kopplungsart_bestimmen(const std::string &t1, int n, Kopplungsart &a) {
  const char z = t1.empty() ? '\0' : t1[0];
  if (isFAWE) return false;
  if (isORVO || isROST) {
    if (z == 'P') {
      if (n < 6) return false;
      // A colon here means that a value is missing and a node pair has moved into its place.
      for (int k = 2; k <= 5; ++k)
        if (enthaelt(Tok_S(k), ":")) return false;
      a.Werte[1] = Steifigkeit(2), a.Werte[2] = Steifigkeit(3), a.Werte[3] = Steifigkeit(4);
      a.Werte[7] = Tok_T(5);
      a.erstes_Paar = 6;
      return true;
    }
    // A plain K line names no coupling file; such a coupling could never be built.
    if (z == 'K') return false;
  }
  if (isORVO) {
    if (n < 3) return false;
    if (z == 'F') return Richtungskopplung(t1, n, 'F', a);
    if (z == 'M') {
      a.Art = 3;
      a.Werte[3] = Steifigkeit(2);
      return true;
    }
    return false;
  }
  if (isROST) {
    if (n < 3) return false;
    if (z == 'M') return Richtungskopplung(t1, n, 'M', a);
    if (z == 'Q') {
      a.Werte[2] = Steifigkeit(2);
      return true;
    }
    return false;
  }
  // 3D frame.
  if (z == 'F') {
    a.Art = 1;
    // F1, F2 and F3 set one stiffness from token 2 and keep the pairs at token 3. A plain F line
    // lists all seven values, which moves its first pair to token 9.
    const int Einzel = beginnt_mit(t1, "F1") ? 1 : beginnt_mit(t1, "F2") ? 2 : beginnt_mit(t1, "F3") ? 3 : 0;
    if (Einzel) {
      a.Code2 = Einzel;
      a.Werte[Einzel] = Steifigkeit(2);
      return true;
    }
    a.Werte[1] = Steifigkeit(2), a.Werte[2] = Steifigkeit(3), a.Werte[3] = Steifigkeit(4);
    a.Werte[4] = Tok_T(5), a.Werte[5] = Tok_T(6), a.Werte[6] = Tok_T(7);
    a.Werte[7] = Tok_T(8);
    a.erstes_Paar = 9;
    return true;
  }
  if (z == 'M') {
    a.Art = 2;
    return true;
  }
  if (z == 'K') {
    a.Art = 10;
    return true;
  }
  // Only noted here; Kopplung_schreiben computes the angle for each pair.
  a.Winkel_aus_Knoten = z == 'D';
  return true;
}

// ---- Coupling files ----

// The text without "/*" .. "*/" regions and "//" comments.
std::string Kommentare_weg(const std::string &Text) {
  std::string r;
  bool Block = false;
  for (size_t i = 0; i < Text.size(); ++i) {
    // Everything inside a region is dropped, line breaks too, so the text before and behind a
    // region spanning several lines ends up in one row.
    if (Block) {
      if (Text.compare(i, 2, "*/") == 0) Block = false, ++i;
      continue;
    }
    if (Text.compare(i, 2, "/*") == 0) {
      Block = true, ++i;
      continue;
    }
    if (Text.compare(i, 2, "//") == 0) {
      while (i < Text.size() && Text[i] != '\n') ++i;
      // The line break behind the comment is kept because it ends a row of values.
      if (i < Text.size()) r += '\n';
      continue;
    }
    r += Text[i];
  }
  return r;
}

}  // namespace

// ---- Parsers ----

int AUFL_lesen() {
  const int n = Tok_n();
  if (n < 2 || !LagerTab) return 0;
  const std::string &t1 = Tok_S(1);
  const int Code = Lagercode(t1);
  if (Code == 0) return 0;
  const bool schief = isORVO && beginnt_mit(t1, "W");
  // A skew support has its angle in token 2, so its nodes start at token 3.
  const double Winkel = schief ? Tok_T(2) : 0.0;
  if (schief) ++LagerTab[0][0];
  const int Erster = nZaehler[5] + 1;
  for (int t = schief ? 3 : 2; t <= n; ++t) {
    const bool gut = Auswahl_gehen(Tok_S(t), [&](int k) {
      // The counter rises before the tests and may pass nLager; Lager_ohne_Struktur_pruefen
      // therefore limits it when it walks the table.
      const int s = ++nZaehler[5];
      if (s > nLager) {
        if (fileProt) std::fprintf(fileProt, "--> Anzahl der Lager im Block AUFL stimmt nicht \n");
        return false;
      }
      if (!Knoten_gueltig(k)) return Nummer_fehlt("Knoten", k);
      LagerTab[s][1] = Code;
      LagerTab[s][2] = k;
      LagerWert[s] = Winkel;
      return true;
    });
    if (!gut) return 0;
  }
  // Two lines on one node make one support with both codes.
  const int s = nZaehler[5];
  // The line added no support, so row s would belong to an earlier line.
  if (s < Erster) return 1;
  const int k = LagerTab[s][2];
  for (int r = 1; r < s; ++r) {
    if (LagerTab[r][2] != k || k == 0) continue;
    // The codes are joined bit by bit: 1 and 4 become 5. The later row is emptied but stays in the
    // table, so walkers must expect rows with node 0.
    LagerTab[r][1] |= LagerTab[s][1];
    LagerTab[s][1] = LagerTab[s][2] = 0;
    char Text[160];
    std::snprintf(
        Text, sizeof Text,
        "Die verschiedenen Lagerdefinitionen für den Knoten %i\nwurden zusammengefasst, prüfen Sie das "
        "Ergebnis!",
        k);
    Meldung_zeigen(Meldung_Warnung, "Hinweis", Text);
    break;
  }
  return 1;
}

int FEDE_lesen() {
  int n = Tok_n();
  // Tokens from the marker on are assignments, not nodes, and must not reach the node loop.
  if (const int m = Marke_suchen(n)) n = m - 1;
  if (!FederTab) return 0;
  // A value that is no number names itself before the count of values does.
  if (n >= 2 && (Tok_T(2), !Wertfehler_gelesen.empty())) return 0;
  if (n < 3) return Zeile_abweisen("Zu wenige Werte für eine Federzeile: Art Steifigkeit Knoten");
  // The negated comparison also refuses NaN, which would pass a plain "greater than" test.
  if (!(std::fabs(Tok_T(2)) <= Eingabewert_max))
    return Zeile_abweisen(Text_formatiert("Federsteifigkeit %g nicht möglich (Betrag höchstens %g)", Tok_T(2),
                                          Eingabewert_max));
  const std::string t1 = Tok_S(1);
  Federart a = Federart_bestimmen(t1);
  if (a.fehlerhaft) return Zeile_abweisen("Federart " + t1 + " gibt es bei diesem Strukturtyp nicht");
  const int Zeilen_vorher = nZaehler[6];
  if (a.Typ == 'K') {
    // A K row refers to two rows of the spring table, not to nodes. They may lie further down than
    // the row itself, so they are checked against nFeder and not against the rows filled so far.
    const int f = nZaehler[6] + 1;
    const int s = Tok_I(3), t = Tok_I(4);
    // The two rows are looked up by the analysis: they must lie in the table.
    if (f > nFeder || s < 1 || s > nFeder || t < 1 || t > nFeder) return 0;
    nZaehler[6] = f;
    FederTab[f][1] = 'K';
    FederTab[f][2] = s;
    FederTab[f][3] = t;
    FederWerte[f][1] = Tok_T(2);
    FederText[f] = Eingabezeile_aktuell;
    return 1;
  }
  const bool Nach = enthaelt(Eingabezeile_aktuell, ">>");
  const bool Vor = !Nach && enthaelt(Eingabezeile_aktuell, "<<");
  std::string Vorn = Eingabezeile_aktuell, Rest;
  if (Nach && !String_teilen(Eingabezeile_aktuell, ">>", Vorn, Rest)) return 0;
  // Kept as a copy because zerlegen overwrites the current input line.
  const std::string Ganz = Eingabezeile_aktuell;
  if (Vor) zerlegen(Ganz);
  std::vector<std::string> Knotentexte;
  // The node texts are copied out first: the splits inside the loop refill the token buffers while
  // the selections are still being walked.
  for (int t = a.erster_Knoten; t <= n; ++t) Knotentexte.push_back(Tok_S(t));
  for (const std::string &Text : Knotentexte) {
    bool erster = true;
    const bool gut = Auswahl_gehen(Text, [&](int k) {
      // The split just before the loop already served the first node of the line; repeating it
      // there would run the assignments once too often. The flag starts anew with each node text.
      if (Vor && !erster) zerlegen(Ganz);
      erster = false;
      const int f = nZaehler[6] + 1;
      if (f > nFeder) return false;
      if (!Knoten_gueltig(k)) return Nummer_fehlt("Knoten", k);
      nZaehler[6] = f;
      a = Federart_bestimmen(t1);  // the angle from the tokens in hand
      FederTab[f][1] = a.Typ;
      FederTab[f][2] = k;
      FederWerte[f][1] = Tok_T(2);
      FederWerte[f][2] = a.Winkel;
      if (Nach) {
        // The assignments run first, then the front part is split again, so that stiffness and
        // angle for the next node are computed with the new variable values.
        Anweisungen_auswerten(Rest);
        zerlegen(Vorn);
      }
      return true;
    });
    if (!gut) return 0;
  }
  // Reached when the node loop added no row, for instance because no token is left where the nodes
  // should stand; without this the line would count as accepted.
  if (nZaehler[6] == Zeilen_vorher) return Zeile_abweisen("Die Zeile ergibt keine Feder: Knoten fehlt");
  return 1;
}

int BETT_lesen() {
  const int n = Tok_n();
  if (!bStaebeAngelegt) return 0;
  const std::string t1 = Tok_S(1);
  // A number with a unit ('5000KN') holds the letters of a code, but it is a value.
  if (t1.empty() || !(t1[0] >= 'A' && t1[0] <= 'Z'))
    return Zeile_abweisen("Bettungsart fehlt vor dem Wert: " + t1 + " (Art Wert Stäbe)");
  // The negated comparison catches NaN as well. If the value already has a reading error of its
  // own, this message is left out.
  if (n >= 2 && !(std::fabs(Tok_T(2)) <= Eingabewert_max) && Wertfehler_gelesen.empty())
    return Zeile_abweisen(
        Text_formatiert("Bettungswert %g nicht möglich (Betrag höchstens %g)", Tok_T(2), Eingabewert_max));
  // Bedding arrays by the letters of token 1, the first that fits.
  const std::pair<const char *, double *> Raum[] = {{"XX", BettungXX}, {"YY", BettungYY}, {"ZZ", BettungZ},
                                                    {"X", BettungX},   {"Y", BettungY},   {"Z", BettungQ}};
  const std::pair<const char *, double *> Eben[] = {
      {"M", BettungYY}, {"N", BettungX}, {"T", BettungX}, {"Q", BettungQ}};
  // The search stops at the first entry whose letters occur in the code, so in Raum the double
  // letters must stand before the single ones: "XX" also contains "X".
  const auto *p = isRAHM ? std::begin(Raum) : std::begin(Eben),
             *Ende = isRAHM ? std::end(Raum) : std::end(Eben);
  while (p != Ende && !enthaelt(t1, p->first)) ++p;
  // Stays null when no letter fits, and is null as well if the chosen array does not exist; both
  // end in a refused line.
  double *Feld = p != Ende ? p->second : nullptr;
  if (!Feld) return 0;
  const char *Marke = enthaelt(Eingabezeile_aktuell, "<<")   ? "<<"
                      : enthaelt(Eingabezeile_aktuell, ">>") ? ">>"
                                                             : nullptr;
  if (Marke) {
    std::string Vorn, Rest;
    if (!String_teilen(Eingabezeile_aktuell, Marke, Vorn, Rest)) return 0;
    int a = 0, b = 0, s = 1;
    Bereich_lesen(Tok_S(3), a, b, s);
    if (!Bereichsfehler.empty()) return 0;
    // The range may run downwards, hence the two end conditions. The front part is split again for
    // each member, and its value is read afresh from token 2.
    for (long long k = a; s > 0 ? k <= b : k >= b; k += s) {
      zerlegen(Vorn);
      if (Tok_n() != 3 || !Stab_gueltig(static_cast<int>(k))) return 0;
      Feld[k] = Tok_T(2);
      // With ">>" nothing is evaluated after member b; with "<<" the assignments run after every
      // member.
      if (Marke[0] == '<' || k != b) Anweisungen_auswerten(Rest);
    }
    return 1;
  }
  if (n == 2) {
    // A line without a member list applies its value to every member.
    for (int m = 1; m <= nStab; ++m) Feld[m] = Tok_T(2);
    return 1;
  }
  const double Wert = Tok_T(2);
  for (int t = 3; t <= n; ++t)
    if (!Auswahl_gehen(Tok_S(t), [&](int m) {
          return Stab_gueltig(m) ? (Feld[m] = Wert, true) : Nummer_fehlt("Stab", m);
        }))
      return 0;
  return 1;
}

int LINK_lesen() {
  const int n = Tok_n();
  const std::string t1 = Tok_S(1);
  if (enthaelt(t1, "KI")) {
    // Such lines are not interpreted here; the list keeps their text as it is.
    ListeKI.push_back(Eingabezeile_aktuell);
    return 1;
  }
  if (enthaelt(t1, "KD")) return Koppeldatei_Zeile();
  Kopplungsart a;
  if (!Kopplungsart_bestimmen(t1, n, a)) return 0;
  for (int t = a.erstes_Paar; t <= n; ++t) {
    const std::string &p = Tok_S(t);
    // Couples all nodes that lie on one another and ends the line: tokens behind it are not read.
    if (enthaelt(p, "#:#")) return Deckungsgleiche_koppeln(a) ? 1 : 0;
    std::string i, j;
    if (!String_teilen(p, ":", i, j)) return Zeile_abweisen("Knotenpaar i:j erwartet: " + p);
    const int ki = Paarknoten(i), kj = Paarknoten(j);
    // Paarknoten reports a bad number through Zeilenfehler, so that is tested before the pair is
    // written. Pairs written earlier in the line stay.
    if (!Zeilenfehler.empty() || !Kopplung_schreiben(a, ki, kj)) return 0;
  }
  return 1;
}

int DREI_lesen() {
  const int n = Tok_n();
  if (n < 4) {
    if (fileProt) std::fprintf(fileProt, "--> Die Zahl der Werte im Block DREI stimmt nicht\n");
    return 0;
  }
  std::string t1 = Tok_S(1);
  const size_t Strich = t1.find('-');
  // Drops a prefix up to the first dash: "D-3" leaves the triangle number 3.
  if (Strich != std::string::npos) t1 = t1.substr(Strich + 1);
  int a = 0, b = 0, s = 1;
  const bool Bereich = Bereich_lesen(t1, a, b, s);
  const int Letzte = std::max(a, b);
  if (!Bereichsfehler.empty() || std::min(a, b) < 1) return 0;
  if (Letzte > Dreiecke_max) {
    if (fileProt) std::fprintf(fileProt, "schwerer Fehler: Die Zahl der Zeilen im Block DREI stimmt nicht\n");
    return 0;
  }
  // nDrei is the highest triangle number seen, not a count; numbers that were skipped leave rows
  // of their own in between.
  nDrei = std::max(nDrei, Letzte);
  int p = Tok_I(2), q = Tok_I(3), r = Tok_I(4);
  if (!Bereich) {
    DreiTab[a] = {0, p, q, r};
    return 1;
  }
  // A missing increment takes over the one before it, the first being 1. Triangles 1 to 3 with
  // corners 1 2 3 and increment 2 become 1 2 3, 3 4 5 and 5 6 7.
  const int dp = n >= 5 ? Tok_I(5) : 1, dq = n >= 6 ? Tok_I(6) : dp, dr = n >= 7 ? Tok_I(7) : dq;
  for (int t = a; s > 0 ? t <= b : t >= b; t += s, p += dp, q += dq, r += dr) DreiTab[t] = {0, p, q, r};
  return 1;
}

// ---- Services ----

std::vector<char> Knoten_mit_Struktur() {
  // One entry more than there are nodes, so the result is indexed by node number and entry 0 stays
  // unused; a negative node count is treated as 0.
  std::vector<char> f(std::max(nKnot, 0) + 1, 0);
  auto markieren = [&](int k) {
    if (k >= 1 && k <= nKnot) f[k] = 1;
  };
  for (int m = 1; bStaebeAngelegt && m <= nStab; ++m)
    if (StabKnotLi[m] != 0 && StabKnotRe[m] != 0) markieren(StabKnotLi[m]), markieren(StabKnotRe[m]);
  // K rows hold spring row numbers where others hold a node, so counting them would mark unrelated
  // nodes.
  for (int r = 1; FederTab && r <= std::min(nZaehler[6], nFeder); ++r)
    if (FederTab[r][1] != 'K') markieren(FederTab[r][2]);
  for (int c = 1; KoppelKnotI && c <= std::min(iKoppel, nLink); ++c)
    markieren(KoppelKnotI[c]), markieren(KoppelKnotJ[c]);
  for (int t = 1; t <= std::min(nDrei, Dreiecke_max); ++t)
    for (int e = 1; e <= 3; ++e) markieren(DreiTab[t][e]);
  return f;
}

int Lager_ohne_Struktur_pruefen(std::string &Bericht) {
  if (!LagerTab) return 0;
  const std::vector<char> traegt = Knoten_mit_Struktur();
  int Anzahl = 0;
  for (int s = 1; s <= std::min(nZaehler[5], nLager); ++s) {
    const int k = LagerTab[s][2];
    // Also skips the emptied rows that AUFL_lesen leaves behind when it joins two supports.
    if (k < 1 || k > nKnot || traegt[k]) continue;
    char Text[128];
    std::snprintf(Text, sizeof Text,
                  "Lager am Knoten %i: kein Stab, keine Feder und keine Kopplung am Knoten", k);
    // The report text stops after 20 entries, while ListeMeldung gets each one and the return
    // value counts them all.
    if (++Anzahl <= 20) Bericht += std::string("\n") + Text;
    ListeMeldung.push_back(std::string("Lager   ") + Text);
  }
  if (Anzahl > 20) Bericht += "\n...";
  if (Anzahl > 0) Bericht += "\n";
  return Anzahl;
}

int Koppeldatei_Werte_lesen(const std::filesystem::path &Pfad, int nFG,
                            std::vector<std::vector<double>> &Zeilen, std::string &Fehler,
                            std::vector<std::string> *Texte) {
  // Both outputs are cleared first and filled row by row, so after a return of 0 they can hold a
  // partial result and must not be used.
  Zeilen.clear();
  if (Texte) Texte->clear();
  const std::string Name = Pfad.string();
  std::error_code f;
  if (!std::filesystem::is_regular_file(Pfad, f)) {
    Fehler = "Die Koppel-Datei kann nicht geöffnet werden: " + Name;
    return 0;
  }
  // The size is tested before the content is loaded into memory; a failure to find out the size
  // ends here too.
  const std::uintmax_t Bytes = std::filesystem::file_size(Pfad, f);
  if (f || Bytes > Koppeldatei_Bytes_max) {
    Fehler = "Die Koppel-Datei ist zu groß: " + Name;
    return 0;
  }
  std::ifstream Datei(Pfad, std::ios::binary);
  if (!Datei) {
    Fehler = "Die Koppel-Datei kann nicht geöffnet werden: " + Name;
    return 0;
  }
  std::stringstream Puffer;
  Puffer << Datei.rdbuf();
  std::istringstream Text(Kommentare_weg(Puffer.str()));
  std::string Z;
  int Nr = 0;
  while (std::getline(Text, Z)) {
    ++Nr;
    std::vector<double> Werte;
    size_t i = 0;
    while (i < Z.size()) {
      while (i < Z.size() && std::string(" ,\t\r").find(Z[i]) != std::string::npos) ++i;
      if (i >= Z.size()) break;
      const size_t a = i;
      while (i < Z.size() && std::string(" ,\t\r").find(Z[i]) == std::string::npos) ++i;
      const std::string Wort = Z.substr(a, i - a);
      size_t gelesen = 0;
      const double w = Zahlwert_lesen(Wort, &gelesen);
      // The whole word must be used up by the number, and infinity or NaN is refused as well.
      if (gelesen != Wort.size() || !std::isfinite(w)) {
        // Nothing of the content is quoted: a file named by mistake may hold anything.
        Fehler = "Die Datei " + Name + " ist keine Koppel-Datei: ihre Zeile " + std::to_string(Nr) +
                 " enthält etwas anderes als Zahlen";
        return 0;
      }
      Werte.push_back(w);
    }
    // Rows without values are skipped but still counted in Nr. They add nothing to Texte either,
    // so its entries stay in step with Zeilen.
    if (Werte.empty()) continue;
    Zeilen.push_back(std::move(Werte));
    if (Texte) {
      while (!Z.empty() && (Z.back() == '\r' || Z.back() == ' ')) Z.pop_back();
      Texte->push_back(Z);
    }
  }
  // Only the number of rows is checked. How many values a row holds is not, so a caller must test
  // that before indexing into it.
  if (static_cast<int>(Zeilen.size()) != nFG) {
    Fehler = "Die Koppel-Datei " + Name + " hat " + std::to_string(Zeilen.size()) + " Zeilen, erwartet " +
             std::to_string(nFG);
    return 0;
  }
  return 1;
}

void Lagerparser_zuruecksetzen() {
  // Clears the triangles only; the support, spring and coupling counters are not touched here.
  for (auto &z : DreiTab) z.fill(0);
  nDrei = 0;
}
