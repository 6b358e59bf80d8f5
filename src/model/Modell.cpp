// Model build: counting of block entries, allocation, and dispatch of every block line
// to its parser, with repeated line groups and the marking of faulty lines.
#include "model/Modell.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Knoten.h"
#include "model/Knotentabelle.h"
#include "model/Lager.h"
#include "model/Lagertabelle.h"
#include "model/Lasten.h"
#include "model/Lastfalltabelle.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Querschnitte.h"
#include "model/Stabtabelle.h"
#include "model/Token_hilfen.h"
#include "model/Zerleger.h"

int nLastZeilen = 0;
int nKnotBezug = 0;
int nEingabeFehler = 0;
int bLFGP = 0;
int Status_ok = 0;
int Eingabe_vollstaendig = 0;

void Modellzaehler_nullen() {
  nKnot = nStab = nLager = nFeder = nDrei = nQuer = 0;
  nLaFa = nLaKo = nMaMi = nLink = nLast = nLastZeilen = nKnotBezug = 0;
  nEingabeFehler = 0;
  bLFGP = 0;
  for (int &z : nZaehler) z = 0;
}

double maxStreckenlast = 0.0;
double maxEinzellast = 0.0;
std::vector<std::string> Bloecke_ausstehend;
int Blockfehler_Zeilen = 0;

void Block_ausstehend(const std::string &Name) {
  if (std::find(Bloecke_ausstehend.begin(), Bloecke_ausstehend.end(), Name) == Bloecke_ausstehend.end())
    Bloecke_ausstehend.push_back(Name);
}

namespace {

const char *Blockname(int Block) {
  switch (Block) {
    case 1:
      return "Knoten ";
    case 2:
      return "Stäbe  ";
    case 3:
      return "Lager  ";
    case 4:
      return "Federn ";
    case 5:
      return "Bettung";
    case 6:
      return "Gelenke";
    case 7:
      return "Kopplungen";
    case 8:
      return "Materialliste";
    case 9:
      return "Stab-Materialien";
    case 10:
      return "Querschnittsliste";
    case 12:
      return "Lasten";
    case 13:
      return "gp-Lastfälle";
    case 14:
      return "Max/Min-Bildung";
    // Blocks 15, 17, 20, 22 and 23 had no name, so their fault message named no list.
    case 15:
      return "Massen";
    case 16:
      return "Stabteilung S";
    case 17:
      return "Stabteilung V";
    case 18:
      return "Struktur";
    case 19:
      return "Textfeld";
    case 20:
      return "Bemaßung";
    case 22:
      return "Dynamik";
    case 23:
      return "Spektrum";
    default:
      return "";
  }
}

// A mark of an earlier build is taken off before the line is read again; the line is
// marked anew when it is still faulty.
std::string ohne_Marke(const std::string &s) {
  std::string t = s;
  while (t.rfind("??: ", 0) == 0) t.erase(0, 4);
  return t;
}

// A build that may stop at Esc (Modell_aufbauen(true)): the walks show their line in the
// status bar five times a second at most and poll Esc; after Esc every walk returns at once.
struct Aufbaufortschritt {
  bool Esc_erlaubt = false;
  bool gezeigt = false;
  bool abgebrochen = false;
  std::string Schritt;  // where Esc came, for the message
  std::chrono::steady_clock::time_point Takt;
};
Aufbaufortschritt Fortschritt;

// false when the build is to stop.
bool Aufbau_weiter(const char *Name, bool Zaehlen, size_t i, size_t n) {
  if (Fortschritt.abgebrochen) return false;
  if (!Fortschritt.Esc_erlaubt || i % 4096 != 0 || i == 0) return true;
  const auto jetzt = std::chrono::steady_clock::now();
  if (jetzt - Fortschritt.Takt < std::chrono::milliseconds(200)) return true;
  Fortschritt.Takt = jetzt;
  std::string Block = Name;
  Block.erase(Block.find_last_not_of(' ') + 1);
  const std::string Stelle =
      Block + (Zaehlen ? " zählen" : "") + ", Zeile " + std::to_string(i) + " von " + std::to_string(n);
  Statustext_setzen(3, "Aufbau: " + Stelle + "  (Esc bricht ab)");
  Fortschritt.gezeigt = true;
  if (!Escape_gedrueckt()) return true;
  Fortschritt.abgebrochen = true;
  Fortschritt.Schritt = Stelle;
  return false;
}

// Index in its list of the line the walk hands to the parser: a line of a repeated group
// keeps its index on every pass.
size_t Listenzeile = 0;

// Walks a block list like the interpreter: skips comment and assignment lines (the
// pre-check tokenizes every line into the shared buffers and Zeile), expands B-LOOP
// groups, hands every other line to Verarbeiten (1 good, 0 faulty). With Aus set the
// walk rebuilds the list into it, marking faulty lines "??: ".
int Liste_gehen(const std::vector<std::string> &Liste, const std::function<int()> &Verarbeiten,
                std::vector<std::string> *Aus, const char *Name) {
  int Tiefe = 0;
  int Fehler = 0;
  bool offen = false;
  int Durchlaeufe = 0;
  size_t Start = 0;
  std::vector<std::string> Gruppe;
  std::vector<std::string> Verworfen;
  std::vector<std::string> &Ziel = Aus ? *Aus : Verworfen;
  auto ablegen = [&](const std::string &s) { (offen ? Gruppe : Ziel).push_back(s); };
  // The message names the reason beside the line: the tokenizer's, or the range the
  // parser refused.
  auto markieren = [&](const std::string &s, const char *eigener_Grund = nullptr) {
    ++Fehler;
    const std::string m = "??: " + s;
    std::string Grund = eigener_Grund                 ? std::string(eigener_Grund)
                        : !Zeilenfehler.empty()       ? Zeilenfehler
                        : !Wertfehler_gelesen.empty() ? Wertfehler_gelesen
                                                      : Bereichsfehler;
    // A form the parser did not recognise still gets a reason the user can act on.
    if (Grund.empty()) {
      std::string Block = Name;
      Block.erase(Block.find_last_not_of(' ') + 1);
      Grund = "Die Zeile passt zu keiner Form des Blocks " + Block +
              ": Stichwort, Zahl der Werte und Nummern prüfen";
    }
    if (Aus) {
      // A zero byte in the line is shown, so that the reason behind it is not cut off.
      std::string Zeile = m;
      for (size_t p = Zeile.find('\0'); p != std::string::npos; p = Zeile.find('\0', p))
        Zeile.replace(p, 1, "\\0");
      ListeMeldung.push_back(std::string(Name) + " " + Zeile + (Grund.empty() ? "" : "  ->  " + Grund));
    }
    ablegen(m);
  };
  auto Gruppe_abgeben = [&] {
    Ziel.insert(Ziel.end(), Gruppe.begin(), Gruppe.end());
    Gruppe.clear();
    offen = false;
  };
  for (size_t i = 0; i < Liste.size(); ++i) {
    if (!Aufbau_weiter(Name, !Aus, i, Liste.size())) return Fehler;
    if (!Aus) Verworfen.clear();
    const std::string Text = ohne_Marke(Liste[i]);
    Zeilenfehler.clear();
    Wertfehler_gelesen.clear();
    Bereichsfehler.clear();
    Zeile_wie_geschrieben = Text;
    const int skip = Zeile_ueberspringen(Tiefe, Text, Eingabezeile_aktuell);
    if (skip) {
      // An assignment that did not evaluate is a faulty line, not a stop of the program.
      if (skip == 2 && !Zeilenfehler.empty())
        markieren(Text);
      else
        ablegen(Text);
      continue;
    }
    if (!Zeilenfehler.empty()) {
      markieren(Text);
      continue;
    }
    if (Tok_n() == 0) {  // blanks only, or a comment behind blanks
      ablegen(Text);
      continue;
    }
    if (enthaelt(Eingabezeile_aktuell, "B-LOOP")) {
      if (offen) Gruppe_abgeben();  // groups do not nest; keep the lines of the open one
      const int n = Tok_n();
      double p = 1.0;
      bool gut = true;
      if (n < 2) {
        if (Aus) Meldung_zeigen(Meldung_Warnung, "Achtung", "Anzahl der Schleifendurchläufe nicht definiert");
      } else {
        p = Tok_T(n);
        if (!std::isfinite(p) || p > Schleifen_max || !Wertfehler_gelesen.empty()) {
          gut = false;
          p = 1.0;
        }
      }
      if (gut)
        ablegen(Text);
      else
        markieren(Text,
                  Wertfehler_gelesen.empty() ? "Anzahl der Schleifendurchläufe nicht zulässig" : nullptr);
      Durchlaeufe = p < 1.0 ? 1 : static_cast<int>(p);
      offen = true;
      Start = i + 1;
      continue;
    }
    if (enthaelt(Eingabezeile_aktuell, "E-LOOP")) {
      if (!offen) {
        markieren(Text, "E-LOOP ohne B-LOOP");
        continue;
      }
      if (--Durchlaeufe > 0) {
        Gruppe.clear();  // only the last pass's lines survive
        i = Start - 1;
        continue;
      }
      Gruppe.push_back(Text);
      Gruppe_abgeben();
      continue;
    }
    Listenzeile = i;
    // A value the parser read from a token that gives no number is a fault too.
    if (Verarbeiten() && Zeilenfehler.empty() && Wertfehler_gelesen.empty())
      ablegen(Text);
    else
      markieren(Text);
  }
  if (offen) Gruppe_abgeben();  // a group without E-LOOP keeps its lines
  Zeile_wie_geschrieben.clear();
  return Fehler;
}

long long saettigen(long long n) { return std::min<long long>(n, Modell_Eintraege_max + 1LL); }

// Number of items of one range word, 0 for an item count beyond the table limit.
long long Anzahl_im_Bereich(const std::string &Text) {
  int a = 0, b = 0, s = 1;
  if (!Bereich_lesen(Text, a, b, s)) return 1;
  if (s == 0) s = a > b ? -1 : 1;
  const long long n = std::llabs(static_cast<long long>(b) - a) / std::llabs(static_cast<long long>(s)) + 1;
  return n > Modell_Eintraege_max ? 0 : n;
}

// The last (largest) number of the range in a text.
double Bereich_Ende(const std::string &Text) {
  int a = 0, b = 0, s = 1;
  Bereich_lesen(Text, a, b, s);
  return std::max(a, b);
}

// Token 1 without a member text in front of "-" (a "-" before any "(" that is not part
// of a double minus).
std::string ohne_Stabtext(const std::string &t) {
  const size_t Klammer = t.find('(');
  for (size_t p = 0; p < t.size(); ++p) {
    if (t[p] != '-') continue;
    if (Klammer != std::string::npos && p > Klammer) break;
    const bool doppelt = (p + 1 < t.size() && t[p + 1] == '-') || (p > 0 && t[p - 1] == '-');
    if (doppelt) {
      ++p;
      continue;
    }
    return t.substr(p + 1);
  }
  return t;
}

// Entries one line may make, by a generator or a plain range: a count beyond is a typing
// slip (a formula or a digit too many), refused before any table is sized for it.
constexpr double Zeile_Eintraege_max = 2000000;

// Largest entry number a KNOT (-1) or STAB (1) line names; Anzahl gets how many entries
// the line can make: the count of its number or range, or for the generator forms
// (cone, roll, copies, profiles) their largest number.
double Nummer_der_Zeile(int Code, double &Anzahl) {
  const int n = Tok_n();
  const std::string &t1 = Tok_S(1);
  double m = 0.0;
  auto nimm = [&](double v) {
    if (std::isfinite(v) && v > m) m = v;
  };
  Anzahl = -1;  // a generator: m at the end
  if (enthaelt(Eingabezeile_aktuell, "KEGEL")) {
    if (Code == -1)
      nimm(std::trunc(Tok_T_roh(4)) * std::trunc(Tok_T_roh(5)) + 1.0);
    else
      nimm(2.0 * std::trunc(Tok_T_roh(2)) * std::trunc(Tok_T_roh(3)));
    Anzahl = m;
    return m;
  }
  if (enthaelt(Eingabezeile_aktuell, "ROLLE")) {
    const int von = n == 7 ? 2 : 1, bis = n == 7 ? 6 : 4;
    for (int k = von; k <= bis; ++k) nimm(std::trunc(Tok_T_roh(k)));
  } else if (enthaelt(Eingabezeile_aktuell, "WH") || enthaelt(Eingabezeile_aktuell, "DREIECK")) {
    nimm(std::trunc(Tok_T_roh(1)));
  } else if ((enthaelt(Eingabezeile_aktuell, ">") && enthaelt(Eingabezeile_aktuell, "<")) ||
             enthaelt(Eingabezeile_aktuell, "#")) {
    const char *Zeichen =
        (enthaelt(Eingabezeile_aktuell, ">") && enthaelt(Eingabezeile_aktuell, "<")) ? "<" : "#";
    std::string t = t1;
    const size_t p = t.find('-');
    if (p != std::string::npos) t = t.substr(p + 1);
    int a = 0, b = 0, s = 1;
    const bool Bereich = Bereich_lesen(t, a, b, s);
    nimm(std::max(a, b));
    if (!Bereich) {
      int k = 1;
      while (k <= n && !enthaelt(Tok_S(k), Zeichen)) ++k;
      for (int j = k + 1; j <= n; ++j) nimm(std::trunc(Tok_T_roh(j)));
    } else {
      nimm(Bereich_Ende(Tok_S(3)));
    }
  } else if (t1 == "R4") {
    nimm(std::trunc(Tok_T_roh(7)) + 12.0 * std::trunc(Tok_T_roh(8)) + 5.0);
  } else if (t1 == "RR") {
    nimm(std::trunc(Tok_T_roh(7)) + 24.0 * std::trunc(Tok_T_roh(8)) - 1.0);
  } else if (t1 == "IR") {
    nimm(std::trunc(Tok_T_roh(3)) + 136.0 * std::trunc(Tok_T_roh(4)) - 1.0);
  } else if (t1 == "GP") {
    nimm(n < 4 ? std::trunc(Tok_T_roh(3)) + 17.0
               : std::trunc(Tok_T_roh(3)) + 18.0 * std::trunc(Tok_T_roh(4)) + 17.0);
  } else {
    nimm(Bereich_Ende(ohne_Stabtext(t1)));
    Anzahl = static_cast<double>(std::max<long long>(1, Anzahl_im_Bereich(ohne_Stabtext(t1))));
  }
  if (Anzahl < 0) Anzahl = m;
  return m;
}

// A node or member number far beyond what the lines of its list can make is a typing
// slip, not a model: its table alone would take gigabytes. Numbers up to
// Nummern_Grundgrenze, or up to Nummern_Faktor times the entries the lines make, leave
// room for numbering schemes with gaps (storey * 1000 + column).
constexpr double Nummern_Grundgrenze = 100000;
constexpr double Nummern_Faktor = 10;
struct Nummernrahmen {
  double Grenze = Modell_Eintraege_max;
  double Eintraege = 0;  // entries the lines make
};
Nummernrahmen Nummern_Knoten, Nummern_Staebe;

// Why the numbers of the STRU line in hand cannot be copied, judged before any table is
// sized for them by the rules of the other generators: more copies than one line may make,
// a target number beyond the bound of its list, or a negative offset that leads below 1.
// Empty when the line may size the tables.
std::string Strukturkopie_Grund() {
  const int r = (isRAHM || isFAWE) ? 7 : 6;
  if (Tok_n() < r + 2) return {};
  struct Teil {
    const char *Art, *Einzeln, *Nummer;
    double a, e, d;
    const Nummernrahmen &N;
  };
  const Teil Teile[] = {
      {"Knoten", "Knoten", "Knotennummer", Tok_T(1), Tok_T(2), Tok_T(3), Nummern_Knoten},
      {"Stäbe", "Stab", "Stabnummer", Tok_T(r), Tok_T(r + 1), Tok_T(r + 2), Nummern_Staebe}};
  if (!Wertfehler_gelesen.empty()) return Wertfehler_gelesen;
  for (const Teil &t : Teile) {
    const double a = std::trunc(t.a), e = std::trunc(t.e), d = std::trunc(t.d);
    if (e < a) continue;  // nothing to copy
    const double Anzahl = e - a + 1;
    if (Anzahl > Zeile_Eintraege_max)
      return Text_formatiert("Die Zeile kopiert %.0f %s, eine Zeile darf höchstens %.0f erzeugen", Anzahl,
                             t.Art, Zeile_Eintraege_max);
    if (a + d < 1)
      return Text_formatiert("Negativer Versatz %.0f: %s %.0f bekäme die Nummer %.0f", d, t.Einzeln, a,
                             a + d);
    const double Grenze = std::min<double>(Modell_Eintraege_max,
                                           std::max(t.N.Grenze, Nummern_Faktor * (t.N.Eintraege + Anzahl)));
    if (e + d > Grenze)
      return Text_formatiert("%s %.0f zu groß: die Liste ergibt %.0f %s, zulässig sind Nummern bis %.0f",
                             t.Nummer, e + d, t.N.Eintraege + Anzahl, t.Art, Grenze);
  }
  return {};
}

// Sets Zeilenfehler for a KNOT (Block 1) or STAB (Block 2) line whose number lies beyond
// the bound of its list and beyond the table, or for a STRU line (Block 18) whose copies
// are refused; true then.
bool Nummer_zu_gross(int Block) {
  if (Block == 18) {
    Zeilenfehler = Strukturkopie_Grund();
    return !Zeilenfehler.empty();
  }
  if (Block != 1 && Block != 2) return false;
  const Nummernrahmen &r = Block == 1 ? Nummern_Knoten : Nummern_Staebe;
  double Anzahl = 0;
  const double m = Nummer_der_Zeile(Block == 1 ? -1 : 1, Anzahl);
  Bereichsfehler.clear();  // the estimate reads keywords as ranges too; the parser names its reason
  if (!(Anzahl <= Zeile_Eintraege_max)) {
    Zeilenfehler = Text_formatiert("Die Zeile erzeugt %.0f %s, eine Zeile darf höchstens %.0f erzeugen",
                                   Anzahl, Block == 1 ? "Knoten" : "Stäbe", Zeile_Eintraege_max);
    return true;
  }
  const int Tabelle =
      Block == 1 ? (bKnotenAngelegt ? nKnotAngelegt : 0) : (bStaebeAngelegt ? nStabAngelegt : 0);
  if (!(m > r.Grenze) || m <= Tabelle) return false;
  Zeilenfehler = Text_formatiert("%s %.0f zu groß: die Liste ergibt %.0f %s, zulässig sind Nummern bis %.0f",
                                 Block == 1 ? "Knotennummer" : "Stabnummer", m, r.Eintraege,
                                 Block == 1 ? "Knoten" : "Stäbe", std::max(r.Grenze, double(Tabelle)));
  return true;
}

// Modes of the shared lists 10, 12 and 13 within one walk.
enum Listenmodus { Modus_keiner, Modus_QULI, Modus_STAQ, Modus_LAFA, Modus_LAKO, Modus_LORD, Modus_LFGP };

// A section-list line with "<<" or ">>": the text behind the marker is evaluated
// before ("<<") or after (">>") the line in front of it.
int QULI_mit_Marke() {
  const char *Marke = enthaelt(Eingabezeile_aktuell, "<<")   ? "<<"
                      : enthaelt(Eingabezeile_aktuell, ">>") ? ">>"
                                                             : nullptr;
  if (!Marke) return QULI_lesen();
  std::string Vorn, Rest;
  if (!String_teilen(Eingabezeile_aktuell, Marke, Vorn, Rest)) return 0;
  if (Marke[0] == '<') Zeile_zerlegen(Rest, " \n", Tok_Wert, Tok_Text, Tok_Art);
  Eingabezeile_aktuell = Vorn;
  if (!Zeile_zerlegen(Eingabezeile_aktuell, " \n", Tok_Wert, Tok_Text, Tok_Art)) return 0;
  const int r = QULI_lesen();
  if (Marke[0] == '>') Zeile_zerlegen(Rest, " \n", Tok_Wert, Tok_Text, Tok_Art);
  return r;
}

// A dimension line: an offset line (A, its values numbers), or a chain W, X or Y whose
// tokens are node numbers or ranges. Sets Zeilenfehler for a first word of no form.
int BEMA_pruefen() {
  const int n = Tok_n();
  const std::string &t1 = Tok_S(1);
  const char Art = t1.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(t1[0])));
  if (Art == 'A') {
    for (int k = 2; k <= n && k <= 3; ++k) Tok_T(k);
    return Wertfehler_gelesen.empty() ? 1 : 0;
  }
  if (Art != 'W' && Art != 'X' && Art != 'Y') {
    Zeilenfehler = "Unbekannte Bemaßungsart: " + t1 + " (A Abstand, W, X oder Y mit Knoten)";
    return 0;
  }
  for (int k = 2; k <= n; ++k) {
    int a = 0, b = 0, s = 1;
    Bereich_lesen(Tok_S(k), a, b, s);
    if (!Bereichsfehler.empty()) return 0;
  }
  return 1;
}

// The node (Block 1) or members (Block 2) that a line defines by a plain number or, for
// members, a plain range in front; false for every other form: generators, copies and
// names may place an entry again.
bool Nummern_der_Zeile(int Block, int &Erster, int &Letzter, int &Schritt) {
  Erster = Letzter = 0;
  Schritt = 1;
  if (Block != 1 && Block != 2) return false;
  if (enthaelt(Eingabezeile_aktuell, "#") || enthaelt(Eingabezeile_aktuell, "<") ||
      enthaelt(Eingabezeile_aktuell, ">"))
    return false;
  const std::string t = Block == 2 ? ohne_Stabtext(Tok_S(1)) : Tok_S(1);
  if (Block == 2 && enthaelt(t, "..")) {
    const std::string Bereichszeichen = "0123456789.";
    if (t.find_first_not_of(Bereichszeichen) != std::string::npos) return false;
    return Bereich_lesen(t, Erster, Letzter, Schritt) && Bereichsfehler.empty() && Erster >= 1 &&
           Letzter >= 1;
  }
  if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return false;
  Erster = Letzter = std::stoi(t);
  return Erster > 0;
}

// Where each plain number of the block in hand was defined: the list index + 1 per
// number (0 none), and the text of each such line.
std::vector<size_t> Definition_Index;
std::map<size_t, std::string> Definition_Text;
std::vector<std::string> Hinweise_des_Aufbaus;

void Definitionen_vergessen() {
  Definition_Index.clear();
  Definition_Text.clear();
}

void Hinweis_merken(const std::string &Hinweis) {
  if (std::find(ListeHinweis.begin(), ListeHinweis.end(), Hinweis) == ListeHinweis.end())
    ListeHinweis.push_back(Hinweis);
  if (std::find(Hinweise_des_Aufbaus.begin(), Hinweise_des_Aufbaus.end(), Hinweis) ==
      Hinweise_des_Aufbaus.end())
    Hinweise_des_Aufbaus.push_back(Hinweis);
}

// Notes a second explicit line for the same number; the later one holds.
void Definition_merken(int Block, int Nr) {
  if (Nr < 1) return;
  std::string Text = Zeile_wie_geschrieben;
  Text.erase(0, Text.find_first_not_of(" \t"));
  Text.erase(Text.find_last_not_of(" \t\r") + 1);
  if (Definition_Index.size() <= static_cast<size_t>(Nr))
    Definition_Index.resize(static_cast<size_t>(Nr) + 1, 0);
  size_t &Ort = Definition_Index[static_cast<size_t>(Nr)];
  Definition_Text.try_emplace(Listenzeile, Text);
  // A line of a repeated group meets itself again on every pass.
  if (Ort != 0 && Ort - 1 != Listenzeile)
    Hinweis_merken(std::string(Block == 1 ? "Knoten " : "Stab ") + std::to_string(Nr) +
                   " steht zweimal: Zeile '" + Definition_Text[Ort - 1] + "' und Zeile '" + Text +
                   "'; die spätere gilt");
  Ort = Listenzeile + 1;
}

}  // namespace

void Aufbau_Hinweis(const std::string &Hinweis) { Hinweis_merken(Hinweis); }

void Knoten_ueberschrieben(int Erster, int Anzahl, const std::string &Wodurch) {
  if (Anzahl < 1) return;
  Hinweis_merken(Anzahl == 1
                     ? Text_formatiert("Knoten %i steht schon fest und wird durch %s neu gesetzt; die "
                                       "spätere Lage gilt",
                                       Erster, Wodurch.c_str())
                     : Text_formatiert("%i Knoten (der erste %i) stehen schon fest und werden durch %s neu "
                                       "gesetzt; die spätere Lage gilt",
                                       Anzahl, Erster, Wodurch.c_str()));
}

namespace {

int Zeile_verteilen(int Block, Listenmodus &Modus) {
  switch (Block) {
    case 1:
      return KNOT_lesen();
    case 2:
      return STAB_lesen();
    case 3:
      return AUFL_lesen();
    case 4:
      return FEDE_lesen();
    case 5:
      return BETT_lesen();
    case 6:
      return MECH_lesen();
    case 7:
      return LINK_lesen();
    case 8:
      return MALI_lesen();
    case 9:
      return STAM_lesen();
    case 10:
      if (enthaelt(Eingabezeile_aktuell, "QULI")) return Modus = Modus_QULI, 1;
      if (enthaelt(Eingabezeile_aktuell, "STAQ")) return Modus = Modus_STAQ, 1;
      if (Modus == Modus_QULI) return QULI_mit_Marke();
      if (Modus == Modus_STAQ) return STAQ_lesen();
      return 0;  // no header line yet
    case 12:
      if (enthaelt(Eingabezeile_aktuell, "LAFA")) {
        if (!Fall_gueltig(nLaFa + 1)) return 0;
        Modus = Modus_LAFA;
        ++nLaFa;
        if (Tok_n() >= 2) LaFaName[nLaFa] = Kurztext(Tok_S(2));
        return 1;
      }
      if (enthaelt(Eingabezeile_aktuell, "LAKO")) {
        if (!Fall_gueltig(nLaFa + nLaKo + 1)) return 0;
        Modus = Modus_LAKO;
        ++nLaKo;
        if (Tok_n() >= 2) LaFaName[nLaFa + nLaKo] = Kurztext(Tok_S(2));
        return 1;
      }
      if (Modus == Modus_LAFA) return LAFA_lesen();
      if (Modus == Modus_LAKO) return LAKO_lesen();
      return 0;
    case 13:
      if (enthaelt(Eingabezeile_aktuell, "LORD")) return Modus = Modus_LORD, 1;
      if (enthaelt(Eingabezeile_aktuell, "LFGP")) {
        if (!Fall_gueltig(2)) return 0;
        Modus = Modus_LFGP;
        LaFaName[1] = "G";
        LaFaName[2] = "P";
        bLFGP = 1;
        return 1;
      }
      if (Modus == Modus_LORD) return LORD_lesen();
      if (Modus == Modus_LFGP) return LFGP_lesen();
      return 0;
    case 14:
      return MAMI_lesen();
    case 15:
      return MASS_lesen();
    case 16:
      return DRUS_lesen();
    case 17:
      return DRUV_lesen();
    case 18:
      return STRU_lesen();
    case 19:
      return 1;
    case 20:
      return BEMA_pruefen();
    case 22:
      return 1;
    case 23:
      return SPEK_lesen();
    default:
      return 0;  // 11, 21: no parser
  }
}

std::vector<std::string> &Liste_des_Blocks(int Block) {
  switch (Block) {
    case 1:
      return ListeKNOT;
    case 2:
      return ListeSTAB;
    case 3:
      return ListeAUFL;
    case 4:
      return ListeFEDE;
    case 5:
      return ListeBETT;
    case 6:
      return ListeMECH;
    case 7:
      return ListeLINK;
    case 8:
      return ListeMALI;
    case 9:
      return ListeSTAM;
    case 10:
      return ListeQULI;
    case 11:
      return ListeDREI;
    case 12:
      return ListeLAFA;
    case 13:
      return ListeLORD;
    case 14:
      return ListeMAMI;
    case 15:
      return ListeMASS;
    case 16:
      return ListeDRUS;
    case 17:
      return ListeDRUV;
    case 18:
      return ListeSTRU;
    case 19:
      return ListeTEXT;
    case 20:
      return ListeBEMA;
    case 22:
      return ListeDYNA;
    default:
      return ListeSPEK;
  }
}

// Interprets block n when it counts entries; returns its faulty lines and stores the
// result in the flag slot.
int Block_auswerten(int Block, int Slot) {
  Block_vorhanden[Slot] = Blockliste_interpretieren(Liste_des_Blocks(Block), Block);
  return Blockfehler_Zeilen;
}

// A member whose text begins with "NULL" is written in the list but takes no part in
// the model: its end nodes become 0, whatever the print options say.
void Nullstaebe_entfernen() {
  if (!bStaebeAngelegt) return;
  for (int m = 1; m <= nStab && m <= nStabAngelegt; ++m)
    if (StabText[m].rfind("NULL", 0) == 0) StabKnotLi[m] = StabKnotRe[m] = 0;
}

bool nur_Leerzeilen(const std::vector<std::string> &Liste) {
  for (const std::string &s : Liste)
    if (s.find_first_not_of(" \t\r\n") != std::string::npos) return false;
  return true;
}

// Node check of the plane and spatial frames: a node where only truss members meet
// must be restrained against rotation.
bool Knoten_nur_Fachwerk() {
  if (!bKnotenAngelegt || !bStaebeAngelegt) return false;
  std::vector<int> eingespannt(nKnot + 1, 0), Fachwerk(nKnot + 1, 0), Biege(nKnot + 1, 0);
  for (int s = 1; s <= nLager && LagerTab; ++s) {
    const int k = LagerTab[s][2], c = LagerTab[s][1];
    if (k < 1 || k > nKnot) continue;
    if (isRAHM ? (c & 56) == 56 : (c & 4) != 0) eingespannt[k] = 1;
  }
  for (int m = 1; m <= nStab; ++m) {
    for (int k : {StabKnotLi[m], StabKnotRe[m]}) {
      if (k < 1 || k > nKnot) continue;
      if (StabArt[m] >= 1 && StabArt[m] <= 3)
        ++Fachwerk[k];
      else
        ++Biege[k];
    }
  }
  for (int k = 1; k <= nKnot; ++k)
    if (!eingespannt[k] && !Biege[k] && Fachwerk[k] > 0) return true;
  return false;
}

void Massen_nullen() {
  Massenzeile_unbrauchbar.clear();
  if (bKnotenAngelegt) {
    for (double *v : {MasseKnotX, MasseKnotY, MasseKnotZ, MasseKnotRX, MasseKnotRY, MasseKnotRZ})
      std::fill(v, v + nKnotAngelegt + 1, 0.0);
    std::fill(SpektrumWerte, SpektrumWerte + 6 * nKnotAngelegt + 1, 0.0);
  }
  if (bStaebeAngelegt)
    for (double *v : {MasseStabX, MasseStabY, MasseStabZ, MasseStabRX, MasseStabRY, MasseStabRZ})
      std::fill(v, v + nStabAngelegt + 1, 0.0);
}

}  // namespace

int Blockeintraege_zaehlen(const std::vector<std::string> &Liste, int Code) {
  long long Summe = 0;
  double Groesste = 0.0;
  int Faelle = 0, LaKo = 0;
  bool MAMI_da = false;
  std::vector<double> Nummern;  // largest number of each KNOT or STAB line
  bool abgewiesen = false;      // a KNOT or STAB line refused for its count
  bool ohne_Nummer = false;     // a KNOT or STAB line that gives no number ('1,3 1 2')
  double Eintraege = 0;
  std::string Name1, Name2;
  auto Zeile_zaehlen = [&]() -> int {
    const int n = Tok_n();
    const std::string &t1 = Tok_S(1);
    switch (Code) {
      case -1:
      case 1: {
        double Anzahl = 0;
        const double m = Nummer_der_Zeile(Code, Anzahl);
        if (!(Anzahl <= Zeile_Eintraege_max)) {  // refused with its line
          abgewiesen = true;
          break;
        }
        if (m <= Modell_Eintraege_max) Nummern.push_back(m);  // beyond: the parser refuses the line
        if (!(m >= 1)) ohne_Nummer = true;
        Eintraege += Anzahl;
        break;
      }
      case 2:
        for (int k = beginnt_mit(t1, "W") ? 3 : 2; k <= n; ++k)
          Summe = saettigen(Summe + Anzahl_im_Bereich(Tok_S(k)));
        break;
      case 3: {
        const bool F_Typ =
            beginnt_mit(t1, "F") && (enthaelt(t1, "FX") || enthaelt(t1, "FY") || enthaelt(t1, "FZ") ||
                                     enthaelt(t1, "MX") || enthaelt(t1, "MY") || enthaelt(t1, "MZ"));
        if (beginnt_mit(t1, "K")) {
          Summe = saettigen(Summe + 1);
          break;
        }
        // The 3D frame's FX .. MZ springs take one row per node from token 3 on.
        int k = 3;
        if (beginnt_mit(t1, "W") || (beginnt_mit(t1, "F") && !F_Typ)) k = 4;
        if (beginnt_mit(t1, "P")) k = 6;
        const long long vorher = Summe;
        for (; k <= n; ++k) {
          if (enthaelt(Tok_S(k), ">>") || enthaelt(Tok_S(k), "<<")) break;
          Summe = saettigen(Summe + Anzahl_im_Bereich(Tok_S(k)));
        }
        // A line that counts no spring ('V 5000;2') still gets a row, so that the block is
        // read and the line named, never dropped with its block.
        if (Summe == vorher) Summe = saettigen(Summe + 1);
        break;
      }
      case 12:
        if (enthaelt(Eingabezeile_aktuell, "MAMI")) MAMI_da = true;
        if (enthaelt(Eingabezeile_aktuell, "LAFA")) {
          ++Faelle;
          if (Faelle == 1) Name1 = Tok_S(2);
          if (Faelle == 2) Name2 = Tok_S(2);
        } else if (enthaelt(Eingabezeile_aktuell, "LAKO")) {
          ++LaKo;
        }
        break;
      case 77:
        if (beginnt_mit(t1, "K")) {
          Summe = saettigen(Summe + 1);
          break;
        }
        for (int k = 2; k <= n; ++k) {
          const std::string &t = Tok_S(k);
          if (enthaelt(t, ">>") || enthaelt(t, "<<")) break;
          if (enthaelt(t, "#:#")) {
            Summe = saettigen(Summe + nKnot);
            break;
          }
          if (enthaelt(t, ":")) Summe = saettigen(Summe + 1);
        }
        break;
      default:
        Summe = saettigen(Summe + 1);
        break;
    }
    return 1;
  };
  // A line the tokenizer refuses (too many values) still counts: the block is read
  // and the line named, never dropped with its block.
  const char *Name = Code == -1   ? Blockname(1)
                     : Code == 1  ? Blockname(2)
                     : Code == 2  ? Blockname(3)
                     : Code == 3  ? Blockname(4)
                     : Code == 12 ? Blockname(12)
                     : Code == 77 ? Blockname(7)
                                  : "Liste";
  const int Fehlerzeilen = Liste_gehen(Liste, Zeile_zaehlen, nullptr, Name);
  if (Fortschritt.abgebrochen) return 0;
  if (Code != 12 && Code != -1 && Code != 1) Summe = saettigen(Summe + Fehlerzeilen);
  if (Code == 12) {
    nLaKo += LaKo;
    bLFGP = (Faelle == 2 && LaKo == 0 && !MAMI_da && enthaelt(Name1, "G") &&
             (enthaelt(Name2, "QFELD") || enthaelt(Name2, "PFELD")))
                ? 1
                : 0;
    return Faelle;
  }
  if (Code == -1 || Code == 1) {
    Nummernrahmen &r = Code == -1 ? Nummern_Knoten : Nummern_Staebe;
    r.Eintraege = Eintraege;
    r.Grenze =
        std::min<double>(Modell_Eintraege_max, std::max(Nummern_Grundgrenze, Nummern_Faktor * Eintraege));
    bool zu_gross = abgewiesen;
    for (double m : Nummern) {
      if (m <= r.Grenze)
        Groesste = std::max(Groesste, m);
      else
        zu_gross = true;
    }
    // A list of slips alone still makes its table, so that its lines are read and named.
    if ((zu_gross || ohne_Nummer) && Groesste < 1) Groesste = 1;
    return static_cast<int>(Groesste);
  }
  return static_cast<int>(Summe);
}

namespace {
// While the whole model is built its closing report names every faulty block in one box.
bool Sammelbericht = false;
}  // namespace

int Blockliste_interpretieren(std::vector<std::string> &Liste, int Block) {
  Blockfehler_Zeilen = 0;
  if (Block < 1 || Block > 23) return 0;
  if (Block == 6 && bStaebeAngelegt)
    for (int m = 1; m <= nStabAngelegt; ++m) GelenkLi[m] = 0;
  if (Block == 7) ListeKI.clear();
  if (Block == 10) QULI_Namen_vergessen();
  Listenmodus Modus = Modus_keiner;
  std::vector<std::string> Aus;
  const char *Name = Blockname(Block);
  Definitionen_vergessen();
  auto Zeile_lesen = [&] {
    if (Nummer_zu_gross(Block)) return 0;
    int a = 0, b = 0, s = 1;
    const bool eigen = Nummern_der_Zeile(Block, a, b, s);
    const int gut = Zeile_verteilen(Block, Modus);
    if (gut && eigen && Zeilenfehler.empty() && Wertfehler_gelesen.empty())
      for (long long Nr = a; s > 0 ? Nr <= b : Nr >= b; Nr += s)
        Definition_merken(Block, static_cast<int>(Nr));
    return gut;
  };
  const int Fehler = Liste_gehen(Liste, Zeile_lesen, &Aus, Name);
  Definitionen_vergessen();
  if (Fortschritt.abgebrochen) return 0;  // the lists stay as they are, the caller empties them
  Blockfehler_Zeilen = Fehler;
  if (Fehler > 0 && !Sammelbericht)
    Meldung_zeigen(Meldung_Warnung, "Achtung", std::string("Die Liste '") + Name + "' ist fehlerhaft");
  if (Aus != Liste) Liste = Aus;  // faulty lines carry their marks into the editor
  if (Fehler > 0 || nur_Leerzeilen(Liste)) return 0;
  return 1;
}

int Knoten_Staebe_aufbauen(std::string &Bericht, int &Fehler) {
  nKnot = Blockeintraege_zaehlen(ListeKNOT, -1);
  Variable_setzen("nknot", nKnot);
  if (nKnot < 1) ++Fehler;
  nStab = Blockeintraege_zaehlen(ListeSTAB, 1);
  Variable_setzen("nstab", nStab);

  Block_vorhanden[Platz_STRU] = 0;
  if (Blockeintraege_zaehlen(ListeSTRU, 13) > 0) {
    Block_vorhanden[Platz_STRU] = 1;
    int Tiefe = 0;
    const int k = (isRAHM || isFAWE) ? 8 : 7;
    for (const std::string &s : ListeSTRU) {
      Zeilenfehler.clear();
      if (Zeile_ueberspringen(Tiefe, ohne_Marke(s), Eingabezeile_aktuell)) continue;
      // A refused copy sizes nothing; reading the block names it.
      Wertfehler_gelesen.clear();
      // A line short of its last value (ds) would read the member range as the node offset.
      const bool ganz = Tok_n() >= k + 1;
      if (ganz && Zeilenfehler.empty() && !Strukturkopie_Grund().empty()) continue;
      const double Kn = std::trunc(Tok_T(2) + Tok_T(3)), St = std::trunc(Tok_T(k) + Tok_T(k + 1));
      if (!ganz || !Zeilenfehler.empty() || !(Kn <= Modell_Eintraege_max) || !(St <= Modell_Eintraege_max)) {
        ++Fehler;
        break;
      }
      nKnot = std::max(nKnot, static_cast<int>(Kn));
      nStab = std::max(nStab, static_cast<int>(St));
    }
  }

  // Every loop over the nodes or members trusts the count to match the tables: a table
  // that could not be made leaves a count of 0, never one without arrays.
  if (Knoten_anlegen())
    Block_auswerten(1, Platz_KNOT);
  else if (!bKnotenAngelegt)
    nKnot = 0;
  if (Block_vorhanden[Platz_KNOT]) {
    Variable_setzen("nknot", nKnot);
  } else {
    ++Fehler;
    Bericht += "   Knoten\n";
  }
  // Faulty member lines leave a member table that no calculation may use.
  if (Staebe_anlegen()) {
    if (Block_auswerten(2, Platz_STAB) > 0) {
      ++Fehler;
      Bericht += "  Stäbe \n";
    }
  } else if (nStab > 0) {
    nStab = 0;
    Variable_setzen("nstab", nStab);
    ++Fehler;
    Bericht += "  Stäbe \n";
  }
  if (Block_vorhanden[Platz_STRU] && Block_auswerten(18, Platz_STRU) > 0) {
    ++Fehler;
    Bericht += "  Struktur \n";
  }
  Nullstaebe_entfernen();
  return Block_vorhanden[Platz_STRU];
}

void (*Nach_Modellaufbau)() = nullptr;
void (*Beim_Modellruecksetzen)() = nullptr;

namespace {

int Modell_bauen_Bloecke(std::string &Bericht);

int Modell_bauen() {
  std::string Bericht = "Listenfehler:\n";
  Sammelbericht = true;
  const int j = Modell_bauen_Bloecke(Bericht);
  Sammelbericht = false;
  return j;
}

int Modell_bauen_Bloecke(std::string &Bericht) {
  int j = 0;
  ListeMeldung.clear();  // once per build, so faults of every block stay listed
  ListeHinweis.clear();
  Hinweise_des_Aufbaus.clear();
  Bloecke_ausstehend.clear();
  nLast = 0;
  Lastdateien_oeffnen();  // no loads of an earlier build survive a model without load block
  Anlegen_abgewiesen.clear();
  // A table the memory does not hold stops the build: nothing may be read into it.
  auto abgewiesen = [] {
    if (Anlegen_abgewiesen.empty()) return false;
    ListeMeldung.push_back(Anlegen_abgewiesen);
    Meldung_zeigen(Meldung_Warnung, "Achtung", Anlegen_abgewiesen);
    Eingabe_vollstaendig = 0;
    return true;
  };
  Knoten_Staebe_aufbauen(Bericht, j);
  if (Fortschritt.abgebrochen) return j;
  if (abgewiesen()) return j + 1;

  nLager = Blockeintraege_zaehlen(ListeAUFL, 2);
  if (nLager > Modell_Eintraege_max) {
    ++j;
    Bericht += "  Lager: zu viele Einträge\n";
  } else if (Lager_anlegen()) {
    nZaehler[5] = 0;
    if (Block_auswerten(3, Platz_AUFL) > 0) ++j, Bericht += "  Lager \n";
  }
  nFeder = Blockeintraege_zaehlen(ListeFEDE, 3);
  if (nFeder > Modell_Eintraege_max) {
    ++j;
    Bericht += "  Federn: zu viele Einträge\n";
  } else if (Federn_anlegen()) {
    nZaehler[6] = 0;
    if (Block_auswerten(4, Platz_FEDE) > 0) ++j, Bericht += "  Federn \n";
  }
  nLink = Blockeintraege_zaehlen(ListeLINK, 77);
  if (nLink > Modell_Eintraege_max) {
    ++j;
    Bericht += "  Kopplungen: zu viele Einträge\n";
  } else if (Kopplungen_anlegen() || !nur_Leerzeilen(ListeLINK)) {
    // Lines that couple nothing (an unknown form) are read too, so they are named.
    iKoppel = 0;
    if (Block_auswerten(7, Platz_LINK) > 0) ++j, Bericht += "  Kopplungen \n";
    if (nLink < 1) Block_vorhanden[Platz_LINK] = 0;
  }
  if (Fortschritt.abgebrochen) return j;
  Block_vorhanden[Platz_BETT] = 0;
  if (Blockeintraege_zaehlen(ListeBETT, 13) > 0 && Block_auswerten(5, Platz_BETT) > 0)
    ++j, Bericht += "  Bettungen \n";
  Block_vorhanden[Platz_MECH] = 0;
  if (Blockeintraege_zaehlen(ListeMECH, 13) > 0 && Block_auswerten(6, Platz_MECH) > 0)
    ++j, Bericht += "  Gelenke \n";
  // A support on a node without degrees of freedom would fix another node's.
  if (Lager_ohne_Struktur_pruefen(Bericht) > 0) ++j;

  bool Knotentext = false;
  if ((isORVO || isRAHM) && Knoten_nur_Fachwerk()) {
    Knotentext = true;
    Bericht += "Greifen an einem Knoten nur Fachwerkstäbe an,\ndann ist dieser Knoten einzuspannen!\n";
  }

  Block_vorhanden[Platz_MALI] = 0;
  if (Blockeintraege_zaehlen(ListeMALI, 13) > 0 && Block_auswerten(8, Platz_MALI) > 0)
    ++j, Bericht += "  Materialliste \n";
  if (Blockeintraege_zaehlen(ListeSTAM, 13) > 0) {
    if (Block_auswerten(9, Platz_STAM) > 0) ++j, Bericht += "  Stabmaterialien \n";
  } else {
    Block_vorhanden[Platz_STAM] = 0;
    if (bStaebeAngelegt)
      for (int m = 1; m <= nStab; ++m) StabMaterial[m] = 1;
  }
  if (bStaebeAngelegt) {
    for (int m = 1; m <= nStab; ++m) {
      if (StabKnotLi[m] > 0 && StabKnotRe[m] > 0 && StabMaterial[m] == 0) {
        Bericht += "\nStabmaterialien unvollständig\n";
        ++j;
        break;
      }
    }
  }

  nQuer = 0;
  QuerEinheit = 1.0;  // a unit line holds for the lines below it, not for the next build
  Block_vorhanden[Platz_QULI] = 0;
  if (Blockeintraege_zaehlen(ListeQULI, 13) > 0 && Block_auswerten(10, Platz_QULI) > 0)
    ++j, Bericht += "  Querschnittsliste \n";
  const bool Querschnitte_gelesen =
      std::find(Bloecke_ausstehend.begin(), Bloecke_ausstehend.end(), "QULI") == Bloecke_ausstehend.end();
  if (bStaebeAngelegt && Querschnitte_gelesen) {
    int Gezeigt = 0;
    for (int m = 1; m <= nStab; ++m) {
      if (StabKnotLi[m] > 0 && StabKnotRe[m] > 0 && StabQuer[m] == 0) {
        ++j;
        if (++Gezeigt <= 20) {
          char t[64];
          std::snprintf(t, sizeof t, "\nStab %i: Querschnitt nicht definiert", m);
          Bericht += t;
        } else if (Gezeigt == 21) {
          Bericht += "\n...";
        }
      }
    }
  }

  if (Block_vorhanden[Platz_LAFA]) {
    nLaKo = 0;
    maxStreckenlast = maxEinzellast = 0.0;
    nLaFa = Blockeintraege_zaehlen(ListeLAFA, 12);
    if (LaFa_anlegen(1)) {
      Lastdateien_oeffnen();
      nLaKo = nLaFa = nLastZeilen = 0;
      if (Block_auswerten(12, Platz_LAFA) > 0) ++j, Bericht += "  Lastfälle \n";
      Block_vorhanden[Platz_LORD] = 0;
      ListeLORD.clear();
    }
  }
  if (Block_vorhanden[Platz_LORD]) {
    nLaKo = 0;
    nLaFa = 2;
    if (LaFa_anlegen(0)) {
      nLastZeilen = 0;
      Lastdateien_oeffnen();
      if (Block_auswerten(13, Platz_LORD) > 0) ++j, Bericht += "  gp_Lastfall \n";
      Block_vorhanden[Platz_12] = 0;
      Block_vorhanden[Platz_MAMI] = 0;
      ListeLAFA.clear();
      ListeMAMI.clear();
    }
  }

  if (Fortschritt.abgebrochen) return j;
  nMaMi = Blockeintraege_zaehlen(ListeMAMI, 13);
  Block_vorhanden[Platz_MAMI] = 0;
  if (nMaMi > 0) {
    nMaMi = 0;
    if (Block_auswerten(14, Platz_MAMI) > 0) ++j, Bericht += "  Max/Min-Bildung \n";
  }

  Massen_nullen();
  // A mass or spectrum line that cannot be read would leave its value out of the
  // eigenfrequencies and the dynamics unnoticed: a list fault like any other.
  if (Block_auswerten(23, Platz_SPEK) > 0) ++j, Bericht += "  Spektrum \n";
  if (Block_auswerten(15, Platz_MASS) > 0) ++j, Bericht += "  Massen \n";
  Block_vorhanden[Platz_DYNA] = static_cast<int>(ListeDYNA.size());

  Block_vorhanden[Platz_DRUS] = 0;
  if (Blockeintraege_zaehlen(ListeDRUS, 13) > 0 && Block_auswerten(16, Platz_DRUS) > 0)
    ++j, Bericht += "  Stabeinteilung S \n";
  Block_vorhanden[Platz_DRUV] = 0;
  if (Blockeintraege_zaehlen(ListeDRUV, 13) > 0) {
    if (Block_auswerten(17, Platz_DRUV) > 0) ++j, Bericht += "  Stabeinteilung V \n";
  } else if (job_Berechnung == Job_Einflusslinien) {
    Eingabezeile_aktuell = "LF";
    Zeile_zerlegen(Eingabezeile_aktuell, " \n", Tok_Wert, Tok_Text, Tok_Art);
    DRUV_lesen();
  }

  // The picture reads the dimension lines as they stand; a line of no form is named here.
  if (!nur_Leerzeilen(ListeBEMA) && Blockliste_interpretieren(ListeBEMA, 20) == 0 && Blockfehler_Zeilen > 0)
    ++j, Bericht += "  Bemaßung \n";

  if (Fortschritt.abgebrochen) return j;
  if (Optionslisten_pruefen(Bericht) > 0) ++j;

  auto F = [](int Slot) { return Block_vorhanden[Slot] ? 1 : 0; };
  if (j > 0) {
    Meldung_zeigen(Meldung_Warnung, "Achtung", Bericht);
    Eingabe_vollstaendig = 0;
  } else {
    if (Knotentext)
      Meldung_zeigen(Meldung_Warnung, "Achtung",
                     "Greifen an einem Knoten nur Fachwerkstäbe an,\ndann ist dieser Knoten einzuspannen!\n");
    Eingabe_vollstaendig = (F(Platz_STAB) + F(Platz_FEDE)) * F(Platz_KNOT) *
                           (F(Platz_AUFL) + F(Platz_FEDE) + F(Platz_BETT)) * F(Platz_STAM) *
                           (F(Platz_LAFA) + F(Platz_LORD));
  }
  Textfeld_vorhanden = Textfeld_lesen();
  if (Nach_Modellaufbau) Nach_Modellaufbau();
  Querschnitte_sortieren();
  // The element table follows the load block at once, so every model in hand has its loads.
  Lastelemente_lesen();
  if (abgewiesen()) return j + 1;
  return j;
}

}  // namespace

int Modell_aufbauen(bool Esc_erlaubt) {
  Fortschritt = {};
  Fortschritt.Esc_erlaubt = Esc_erlaubt;
  Fortschritt.Takt = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  const int j = Modell_bauen();
  const Aufbaufortschritt f = Fortschritt;
  Fortschritt = {};
  if (f.gezeigt) Statustext_setzen(3, " ");
  if (!f.abgebrochen) return j;
  Blocklisten_loeschen(0);  // no half model stays behind
  Modell_zuruecksetzen();
  Meldung_zeigen(Meldung_Warnung, "Abbruch",
                 "Der Aufbau des Systems aus " + Eingabedatei_Name +
                     " wurde abgebrochen (Esc) bei: " + f.Schritt + ".\nEs ist kein System geladen.");
  return Aufbau_abgebrochen;
}

const std::vector<std::string> &Aufbau_Hinweise() { return Hinweise_des_Aufbaus; }

void Modell_zuruecksetzen() {
  Hinweise_des_Aufbaus.clear();
  Nur_freigeben = 1;
  nKnot = nStab = nLager = nFeder = nLink = nLaFa = 0;
  nLaKo = nMaMi = nQuer = nLast = 0;
  Felder_freigeben();
  Lastelemente_anlegen();
  if (Beim_Modellruecksetzen) Beim_Modellruecksetzen();
  Nur_freigeben = 0;
  for (int &z : nZaehler) z = 0;
  nLastZeilen = 0;
  maxStreckenlast = maxEinzellast = 0.0;
  bLFGP = 0;
  Eingabe_vollstaendig = 0;
  Bloecke_ausstehend.clear();
  Blockfehler_Zeilen = 0;
  Knotenparser_zuruecksetzen();
  Lagerparser_zuruecksetzen();
  Querschnitte_zuruecksetzen();
  Lasten_zuruecksetzen();
}
