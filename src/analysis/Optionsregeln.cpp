// Rules of the analysis option dialogs: load from the settings, check, write back.
#include "analysis/Optionsregeln.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/Analyseeinstellungen.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"

namespace {

// Longest text of the second- and third-order collectives.
constexpr int Kollektiv_Laenge = 250;
// Upper limit for member and node numbers in the influence line dialog, which also applies while
// the model is still empty.
constexpr int Nummer_max = 99999;

void rechts_trimmen(std::string &s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

// Tension stiffening from the three exclusive checks: 1 general, 2 curvature only, else 0.
int Zugversteifung(int Generell, int Kruemmung) { return Generell ? 1 : Kruemmung ? 2 : 0; }

// Runs of separators produce no empty words, so a text of blanks alone gives an empty result,
// which Kollektiv_pruefen reports as an empty collective.
std::vector<std::string> Woerter(const std::string &Text) {
  std::vector<std::string> w;
  std::string t;
  for (char c : Text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (!t.empty()) w.push_back(t);
      t.clear();
    } else {
      t += c;
    }
  }
  if (!t.empty()) w.push_back(t);
  return w;
}

// Finds a comma outside all parentheses: "1,5" gives true, "max(1,2)" gives false. A surplus
// closing parenthesis makes the depth negative, which still counts as outside.
bool Komma_aussen(const std::string &Text) {
  int Tiefe = 0;
  for (char c : Text) {
    if (c == '(') ++Tiefe;
    if (c == ')') --Tiefe;
    if (c == ',' && Tiefe <= 0) return true;
  }
  return false;
}

}  // namespace

bool ZD_Staebe_vorhanden() {
  if (!StabArt) return false;
  // The smaller of the two counts keeps the loop inside the allocated member arrays.
  const int n = std::min(nStab, nStabAngelegt);
  for (int i = 1; i <= n; ++i)
    if (StabArt[i] == 1 || StabArt[i] == 2) return true;
  return false;
}

// Format must take the case number first and the name second, matching the argument order of both
// snprintf calls.
std::vector<std::string> Lastfallzeilen(int n, const char *Format) {
  std::vector<std::string> z;
  // Names start at index 1, so the last valid index is the size less one; an empty table gives -1
  // and no lines.
  n = std::min<int>(n, static_cast<int>(LaFaName.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    std::string Name = LaFaName[i];
    rechts_trimmen(Name);
    // The first call only measures. Its result leaves out the terminating zero, hence the size + 1
    // in the second call.
    const int k = std::snprintf(nullptr, 0, Format, i, Name.c_str());
    std::string s(static_cast<size_t>(k), '\0');
    std::snprintf(s.data(), s.size() + 1, Format, i, Name.c_str());
    // An empty name would leave the blanks of the format at the end of the line.
    rechts_trimmen(s);
    z.push_back(s);
  }
  return z;
}

// ---- Optionen ------------------------------------------------------------------

void Optionen_laden(Optionen_Zustand &z) {
  z.Liste1 = Optionen_Liste1;
  z.Liste2 = Optionen_Liste2;
  Links_trimmen(z.Liste2);
  z.Liste3 = Optionen_Liste3;
  Links_trimmen(z.Liste3);
  z.Schubverformung = mit_Schubverformung != 0;
  z.N_unterdrueckt = N_Verformung_unterdrueckt != 0;
  z.Torsionsweich = torsionsweich != 0;
  z.Modus = iSteifigkeitsModus;
  if (z.Modus < 0) z.Modus = 0;
  // Mode 1 multiplies by factors held for each member, so without them the dialog falls back to no
  // reduction.
  if (z.Modus == 1 && bStabFaktoren <= 0) z.Modus = 0;
  // An unset or negative divisor is shown as 1.1, a value that Optionen_pruefen accepts.
  z.Divisor = SteifigkeitsDivisor <= 0 ? 1.1 : SteifigkeitsDivisor;
  z.Faktoren_waehlbar = bStabFaktoren != 0;
  // These are the same two structure types for which Optionen_uebernehmen switches the torsion
  // option off.
  z.Torsion_waehlbar = !isORVO && !isFAWE;
}

namespace {
// A member list the calculation would read with a word it refuses.
bool Stabliste_lesbar(bool an, const std::string &Liste, int Feld, Feldfehler &f) {
  // A list is examined only while its option is on, so an unreadable text behind a switched-off
  // option does not block the dialog.
  const std::string Grund = an ? Auswahl_pruefen(Liste) : std::string();
  if (Grund.empty()) return true;
  f = {Feld, Grund};
  return false;
}
}  // namespace

bool Optionen_pruefen(const Optionen_Zustand &z, Feldfehler &f) {
  // The global reduction divides every stiffness by Gamma-M.
  if (z.Modus == 2 && !(z.Divisor > 0)) {
    f = {1028, "Gamma-M muss größer als 0 sein."};
    return false;
  }
  // The chain stops at the first unreadable list, so f names a single field and the reason that
  // belongs to it.
  return Stabliste_lesbar(z.Schubverformung, z.Liste2, 1015, f) &&
         Stabliste_lesbar(z.N_unterdrueckt, z.Liste1, 1014, f) &&
         Stabliste_lesbar(z.Torsionsweich, z.Liste3, 1016, f);
}

namespace {
// The shear part shared by both option dialogs: the member list "ALLE" when the edit
// is empty, empty when shear deformation is off.
void Schubliste_setzen(int Schub, std::string Liste) {
  Links_trimmen(Liste);
  mit_Schubverformung = Schub;
  // The list is trimmed beforehand, so an entry of blanks alone also becomes "ALLE".
  Optionen_Liste2 = !Schub ? std::string() : Liste.empty() ? std::string("ALLE") : Liste;
}
}  // namespace

// Expects a state that has passed Optionen_pruefen; the divisor is stored without another check.
void Optionen_uebernehmen(const Optionen_Zustand &z) {
  Schubliste_setzen(z.Schubverformung, z.Liste2);
  N_Verformung_unterdrueckt = z.N_unterdrueckt;
  torsionsweich = z.Torsionsweich;
  // The limits of the structure types come after the dialog values have been stored, so they win
  // over whatever was ticked.
  if (isORVO) torsionsweich = 0;
  if (isROST) N_Verformung_unterdrueckt = 0;
  if (isFAWE) mit_Schubverformung = N_Verformung_unterdrueckt = torsionsweich = 0;
  SteifigkeitsDivisor = z.Divisor;
  Optionen_Liste1 = z.Liste1;
  Optionen_Liste3 = z.Liste3;
  iSteifigkeitsModus = z.Modus;
  // The results shown so far no longer belong to the options.
  Job_verwerfen();
  Ergebnisse_verwerfen();
}

void OptionenRost_laden(OptionenRost_Zustand &z) {
  z.Liste2 = Optionen_Liste2;
  Links_trimmen(z.Liste2);
  z.Schubverformung = mit_Schubverformung != 0;
}

bool OptionenRost_pruefen(const OptionenRost_Zustand &z, Feldfehler &f) {
  return Stabliste_lesbar(z.Schubverformung, z.Liste2, 1015, f);
}

void OptionenRost_uebernehmen(const OptionenRost_Zustand &z) {
  // Only the shear options are written; reduction mode, divisor and the other two lists keep their
  // values.
  Schubliste_setzen(z.Schubverformung, z.Liste2);
  Job_verwerfen();
  Ergebnisse_verwerfen();
}

// ---- Second order --------------------------------------------------------------

void ThII_laden(ThII_Zustand &z) {
  // Only the two methods exist; another value would turn F2 into another job.
  z.Methode = (ThII_Methode == 1) ? 1 : 0;
  z.Stabausfall = mit_Stabausfall != 0;
  // A stored collective takes precedence. The default names case 2 only when at least two load
  // cases exist.
  z.Kollektiv = !Opt2Text.empty() ? Opt2Text : nFaelleAngelegt < 2 ? "1:1.0" : "1:1.35  2:1.5";
  z.Iterationen = nIter_Vorgabe;
  // iZugversteifung holds one of three states, split here into two checks and joined again by
  // Zugversteifung on writing back.
  z.Kruemmung = iZugversteifung == 2;
  z.Generell = iZugversteifung == 1;
  z.Abtrieb = bAbtriebskraefte != 0;
  // Loading already changes the settings here, and again below when no member can fail, even if
  // the dialog is cancelled afterwards.
  if (isFAWE) Vorkruemmung_moeglich = 0;
  z.Kruemmung_waehlbar = Vorkruemmung_moeglich != 0;
  z.Lastfaelle = Lastfallzeilen(nFaelleAngelegt, "%2i   %s");
  Dateiliste_fuellen(Eingabedatei_Name, z.Dateien);
  z.Stabausfall_sichtbar = ZD_Staebe_vorhanden();
  // This has to happen before mit_Stabausfall is tested below; otherwise a leftover setting would
  // lock the method in a model without such members.
  if (!z.Stabausfall_sichtbar) {
    z.Stabausfall = 0;
    mit_Stabausfall = 0;
  }
  z.Naeherung_waehlbar = true;
  if (mit_Stabausfall) {
    z.Methode = 0;
    z.Naeherung_waehlbar = false;
  }
}

void ThII_Stabausfall_schalten(ThII_Zustand &z) {
  // Member failure works only with method 0. Switching it off makes the other method selectable
  // again but does not bring back an earlier choice.
  if (z.Stabausfall) z.Methode = 0;
  z.Naeherung_waehlbar = !z.Stabausfall;
}

bool ThII_pruefen(const ThII_Zustand &z, Feldfehler &f) {
  return Laenge_zulaessig(z.Kollektiv, Kollektiv_Laenge, 1003, f) &&
         Ganzzahl_im_Bereich(z.Iterationen, 1, 99, 1013, f);
}

void ThII_uebernehmen(const ThII_Zustand &z) {
  ThII_Methode = z.Methode;
  Opt2Text = z.Kollektiv;
  // If both checks are set, the general one wins.
  iZugversteifung = Zugversteifung(z.Generell, z.Kruemmung);
  bAbtriebskraefte = z.Abtrieb;
  bTHIII = 0;  // second order without geometry update
  nIter_Vorgabe = z.Iterationen;
  mit_Stabausfall = z.Stabausfall;
}

// Cancelling resets the method to 0, whatever was stored before the dialog opened.
void ThII_abbrechen() { ThII_Methode = 0; }

// ---- Third order ---------------------------------------------------------------

void ThIII_laden(ThIII_Zustand &z) {
  z.Kollektiv = !Opt2Text.empty() ? Opt2Text : nFaelleAngelegt < 2 ? "1:1.5" : "1:1.35  2:1.5";
  z.Laststufen = nLaststufen;
  // bTHIII holds 1 or 2 for the two start choices and 0 when third order is off. An off state
  // gives -1 and is turned into choice 1.
  z.Start = bTHIII - 1;
  if (z.Start < 0 || z.Start > 1) z.Start = 1;
  z.Anzeige = 0;
  z.Lastfaelle = Lastfallzeilen(nFaelleAngelegt, "%2i   %s");
}

bool ThIII_pruefen(const ThIII_Zustand &z, Feldfehler &f) {
  return Laenge_zulaessig(z.Kollektiv, Kollektiv_Laenge, 1003, f) &&
         Ganzzahl_im_Bereich(z.Laststufen, 1, 1000, 1014, f);
}

void ThIII_uebernehmen(const ThIII_Zustand &z) {
  Opt2Text = z.Kollektiv;
  // The iteration limit never falls below 10: 4 load steps give 10 iterations, 25 give 25, while
  // nLaststufen keeps the number entered.
  nIter_Vorgabe = std::max(10, z.Laststufen);
  nLaststufen = z.Laststufen;
  bTHIII = z.Start == 1 ? 2 : 1;
}

// ---- Buckling ------------------------------------------------------------------

void Knicken_laden(Knicken_Zustand &z) {
  z.Kollektiv = Opt2Text;
  // Even the shortest entry with a factor, such as "1:1", has three characters, so anything
  // shorter is replaced by the default.
  if (Zeichen_zaehlen(z.Kollektiv) <= 2) z.Kollektiv = nFaelleAngelegt > 1 ? "1:1.35  2:1.50" : "1:1.00";
  z.Kleinstwert = Lastfaktor_min;
  z.Inkrement = Lastfaktor_d;
  z.Groesstwert = Lastfaktor_max;
  z.Zwischenwert = Lastfaktor_Zwischen;
  z.Inkrement_fein = Lastfaktor_dfein;
  // A stored node beyond the end of the model is pulled back to the last one. In an empty model
  // this gives 0 and leads to the defaults below.
  z.Knoten = std::min(Kontroll_Knoten, nKnot);
  z.Richtung = Kontroll_Richtung;
  z.Alle = alle_Laststufen;
  // The dialog shows the error bound in millionths: 1e-5 appears as 10, and Knicken_uebernehmen
  // multiplies it back.
  z.Fehler = Fehlerschranke / 1e-6;
  z.Durchschlag = iKnickOption != 0;
  z.Kruemmung = iZugversteifung == 2;
  z.Generell = iZugversteifung == 1;
  z.Abtrieb = bAbtriebskraefte != 0;
  z.Kruemmung_waehlbar = Vorkruemmung_moeglich != 0 && !isFAWE;
  if (z.Knoten <= 0) {  // never set: a first interval and the middle node in y
    z.Kleinstwert = 1;
    z.Zwischenwert = 10;
    z.Groesstwert = 12;
    z.Inkrement = 1;
    z.Inkrement_fein = 0.1;
    // A model with fewer than three nodes gets its last node, so the suggestion exists whenever
    // the model has nodes.
    z.Knoten = std::min(3, nKnot);
    z.Richtung = 1;
  }
  z.Verfahren = Knick_Verfahren;
  z.Lastfaelle = Lastfallzeilen(nFaelleAngelegt, "%2i: %s");
  z.Richtung3_Text = (isRAHM || isFAWE) ? "z" : "phi";
  Dateiliste_fuellen(Eingabedatei_Name, z.Dateien);
  z.Stabausfall_sichtbar = ZD_Staebe_vorhanden();
  z.Stabausfall = z.Stabausfall_sichtbar && mit_Stabausfall;
  z.Fein = 0;
}

bool Knicken_pruefen(const Knicken_Zustand &z, Feldfehler &f) {
  if (z.Verfahren < 0 || z.Verfahren > 3) {
    f = {1021, "Wählen Sie ein Verfahren."};
    return false;
  }
  // Only method 3 follows the displacement of a chosen node, so the other methods pass without a
  // look at node and direction.
  if (z.Verfahren != 3) return true;
  // The watched degree of freedom is taken from node and direction; both must exist.
  if (nKnot > 0 && !Ganzzahl_im_Bereich(z.Knoten, 1, nKnot, 1016, f)) return false;
  if (z.Richtung < 0 || z.Richtung > 2) {
    f = {1034, "Wählen Sie die Richtung der Verformung."};
    return false;
  }
  return true;
}

void Knicken_uebernehmen(const Knicken_Zustand &z) {
  Opt2Text = z.Kollektiv;
  Fehlerschranke = z.Fehler * 1e-6;
  maxStufen = 100;
  Knick_Verfahren = z.Verfahren;
  iKnickOption = z.Durchschlag;
  iZugversteifung = Zugversteifung(z.Generell, z.Kruemmung);
  bAbtriebskraefte = z.Abtrieb;
  bTHIII = 0;
  // The other methods leave the stored load range and control node untouched for the next use of
  // the dialog.
  if (z.Verfahren == 2 || z.Verfahren == 3) {
    double Min = z.Kleinstwert, Max = z.Groesstwert;
    // Limits entered in reverse order are exchanged, so the stored minimum is not above the
    // maximum.
    if (Min > Max) std::swap(Min, Max);
    Lastfaktor_min = Min;
    Lastfaktor_max = Max;
    Lastfaktor_d = z.Inkrement;
    // Without the fine range the intermediate value equals the upper limit and both increments are
    // the same, so 1 to 12 with increment 1 has no separate fine part.
    Lastfaktor_Zwischen = z.Fein ? z.Zwischenwert : Max;
    Lastfaktor_dfein = z.Fein ? z.Inkrement_fein : z.Inkrement;
    Kontroll_Knoten = z.Knoten;
    Kontroll_Richtung = z.Richtung;
    alle_Laststufen = z.Alle;
  }
  // Whether the model has such members is asked again, so a stale check in the state cannot switch
  // member failure on.
  mit_Stabausfall = (ZD_Staebe_vorhanden() && z.Stabausfall) ? 1 : 0;
}

// ---- Influence lines -----------------------------------------------------------

const int Elnie_Knopf[Elnie_Groessen] = {1021, 1022, 1023, 1024, 1025, 1030,
                                         1036, 1037, 1047, 1048, 1049, 1050};

void Elnie_laden(Elnie_Zustand &z) {
  if (iEliOrt > 0) {
    // An unknown quantity falls back to index 2, the bending moment M in the text list.
    z.Groesse = (iEliGroesse >= 0 && iEliGroesse < Elnie_Groessen) ? iEliGroesse : 2;
    // Quantities 0 to 5 belong to a member and a position along it, 6 to 11 to a node. iEliOrt
    // therefore holds either a member or a node number, and only the quantity tells which.
    if (z.Groesse > 5) {
      z.Stab = 0;
      z.Knoten = std::max(iEliOrt, 1);
      z.sL = 0;
    } else {
      z.Stab = iEliOrt;
      z.Knoten = 1;
      z.sL = EliXL;
    }
  } else {
    // With no stored line the dialog suggests the moment at the middle of member 1.
    z.sL = 0.5;
    z.Stab = 1;
    z.Groesse = 2;
    z.Knoten = 1;
  }
  z.Texte = {"N", "Q", "M", "u", "w", "phi", "H", "V", "M", "u", "v", "phi"};
  // Only the entries that differ from the plane frame are replaced; the order must stay, since the
  // index is the stored quantity.
  if (!isORVO) {
    z.Texte[0] = "T";
    z.Texte[5] = "theta";
    z.Texte[6] = "Mx";
    z.Texte[8] = "My";
    z.Texte[9] = "phi-x";
    z.Texte[10] = "w";
    z.Texte[11] = "phi-y";
  }
  Dateiliste_fuellen(Eingabedatei_Name, z.Dateien);
}

bool Elnie_pruefen(const Elnie_Zustand &z, Feldfehler &f) {
  // These wide limits apply to all three fields, also to the one the chosen quantity does not use,
  // and 0 is allowed there.
  if (!Ganzzahl_im_Bereich(z.Stab, 0, Nummer_max, 1003, f) || !Zahl_im_Bereich(z.sL, 0, 1, 1013, f) ||
      !Ganzzahl_im_Bereich(z.Knoten, 0, Nummer_max, 1014, f))
    return false;
  // The run reads the member or node of the line: it has to exist in the model.
  if (z.Groesse > 5) {
    // The stricter test is left out for a model without nodes, where the range 1 to 0 would refuse
    // every entry.
    if (nKnot > 0) return Ganzzahl_im_Bereich(z.Knoten, 1, nKnot, 1014, f);
  } else if (nStab > 0) {
    return Ganzzahl_im_Bereich(z.Stab, 1, nStab, 1003, f);
  }
  return true;
}

void Elnie_uebernehmen(const Elnie_Zustand &z) {
  Elnie_OK = 1;
  EliXL = z.sL;
  // Must use the same split at 5 as Elnie_laden, or a node number would come back as a member
  // number.
  iEliOrt = z.Groesse > 5 ? z.Knoten : z.Stab;
  iEliGroesse = z.Groesse;
}

void Elnie_abbrechen() { Elnie_OK = 0; }

// ---- Collective ----------------------------------------------------------------

bool Kollektiv_pruefen(const std::string &Text, int Feld, Feldfehler &f) {
  const std::string Muster = "\nErwartet: LF:Faktor  LF:Faktor  ...  (z.B. 1:1.35  2:1.5)";
  const auto w = Woerter(Text);
  if (w.empty()) {
    f = {Feld, "Die LF-Kombination ist leer." + Muster};
    return false;
  }
  // Blanks separate the pairs, so a factor cannot contain any: in "1:1.35 * 2" the "*" is tested
  // as a pair of its own and refused.
  for (const auto &Wort : w) {
    // Without a colon the whole word is the load case, and it is accepted without a factor.
    const auto p = Wort.find(':');
    const std::string Fall = Wort.substr(0, p);
    int lf = 0;
    // The digit test refuses signs and decimal points before the number is read. With no load
    // cases known (nLaFa of 0) there is no upper limit.
    bool gut = Fall.find_first_not_of("0123456789") == std::string::npos && Ganzzahl_lesen(Fall, lf) &&
               lf >= 1 && (nLaFa <= 0 || lf <= nLaFa);
    if (gut && p != std::string::npos) {
      std::string Faktor = Wort.substr(p + 1);
      double v = 0;
      if (!Zahl_lesen(Faktor, v)) {
        // An expression as the analysis reads it, but nothing may be assigned here, and a
        // comma outside a call ("1,5") would silently end the value at the comma.
        int Zuweisung = 0;
        // The text tests stand before the evaluation, so an expression with "=" is not evaluated
        // at all. "2*(1+0.5)" gets as far as Ausdruck_berechnen; a result that is infinite or not
        // a number is refused as well.
        gut = !Faktor.empty() && Faktor.find_first_of("=:") == std::string::npos && !Komma_aussen(Faktor) &&
              Ausdruck_berechnen(Faktor, v, Zuweisung) == 0 && !Zuweisung && std::isfinite(v);
      }
    }
    if (!gut) {
      std::string t = "Fehler in der LF-Kombination bei '" + Wort + "'";
      // The valid range is added only when load cases exist. The check ends at the first faulty
      // word, so the message quotes that one.
      if (nLaFa > 0) t += " (Lastfälle 1 bis " + std::to_string(nLaFa) + ")";
      f = {Feld, t + Muster};
      return false;
    }
  }
  return true;
}
