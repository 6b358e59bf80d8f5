// Reading the PARA block: one raw line at a time into the job settings. Apart from
// the settings themselves, as it needs the tokenizer.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <map>

#include "jx_Lib/Allg_fnc.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"

std::map<std::string, std::string> Parafehler;

void Parafehler_vergessen() { Parafehler.clear(); }

namespace {

// Why the value tokens of a setting line are no numbers (a decimal comma, a unit, a letter
// in a number), empty when they are. The comma the writer puts behind a value is a separator.
// Whole numbers the settings take (the rest, SteifigkeitsDivisor and the time window, are
// decimals) must fit an int; beyond, they would be read as 0.
std::string Wertfehler_der_Zeile(const Tok_Texte &t, const Tok_Werte &w, int n, bool (*ganz)(int)) {
  for (int i = 2; i <= n; ++i) {
    std::string Wert = t[i];
    if (Wert.size() > 1 && Wert.back() == ',') Wert.pop_back();
    Token_auswerten(Wert);
    if (!Wertfehler_zuletzt().empty()) return Wertfehler_zuletzt();
    if (ganz(i) && !(std::fabs(w[i]) < 2147483648.0)) return Wert + ": zu groß für eine ganze Zahl";
  }
  return {};
}

// A value cut to an integer; what no int can hold (NaN, 1e20) counts as 0.
int Ganzzahl(double v) {
  if (!std::isfinite(v) || v <= double(INT_MIN) - 1.0 || v >= double(INT_MAX) + 1.0) return 0;
  return static_cast<int>(v);
}

// Why an item 'case:factor' of the factor list is not read whole; empty when every one is.
std::string Faktorliste_Grund(const std::string &Liste) {
  std::string Wort;
  for (size_t i = 0; i <= Liste.size(); ++i) {
    if (i < Liste.size() && Liste[i] != ' ') {
      Wort += Liste[i];
      continue;
    }
    if (Wort.empty()) continue;
    const size_t p = Wort.find(':');
    int Fall = 0;
    double Faktor = 0;
    std::string Grund;
    if (!Nummer_lesen(Wort.substr(0, p), Fall, Grund)) return Grund;
    if (p != std::string::npos && !Wert_lesen(Wort.substr(p + 1), Faktor, Grund)) return Grund;
    Wort.clear();
  }
  return {};
}

bool Dynamische_Faelle_da() {
  if (!LaFaDyn) return false;
  for (int k = 1; k <= std::min(nLaFa, nFaelleAngelegt); ++k)
    if (LaFaDyn[1][k] != 0) return true;
  return false;
}

}  // namespace

void PARA_lesen(const std::string &Zeile) {
  if (Zeile.find("PARA") != std::string::npos) {
    // The keyword line opens the block: the faults of an earlier reading go.
    Parafehler_vergessen();
    return;
  }

  std::string z = Zeile;
  Tok_Werte w{};
  Tok_Texte t{};
  Tok_Arten a{};
  const bool gelesen = Zeile_zerlegen(z, " \n", w, t, a) != 0;
  const int n = gelesen ? std::min(Ganzzahl(w[0]), Tok_Anzahl_max) : 0;
  std::string Text = Zeile;
  Links_trimmen(Text);
  while (!Text.empty() && std::isspace(static_cast<unsigned char>(Text.back()))) Text.pop_back();
  if (Text.size() > 80) Text = Text.substr(0, 80) + "...";
  // A line the block cannot take is named, never dropped: the settings it meant would be
  // lost without a word. Faults of a keyword's line are kept under the keyword, so the
  // line read again without fault takes its entry off.
  const auto fehlerhaft = [&](const std::string &Schluessel, const std::string &Grund) {
    Parafehler[Schluessel] = "PARA ??: " + Text + "  ->  " + Grund;
  };
  if (!gelesen) fehlerhaft(Text, Zeilenfehler);
  if (gelesen && n >= 1) {
    if (n < 2) {
      t[2] = "  ";
      w[2] = 0.0;
    }
    std::string Rest;  // the text after the keyword: " tok2 tok3 ..."
    for (int i = 2; i <= n; ++i) Rest += " " + t[i];
    const auto T = [&](int i) { return w[i]; };
    const auto I = [&](int i) { return Ganzzahl(w[i]); };
    const std::string &k = t[1];
    const auto hat = [&](const char *Wort) { return k.find(Wort) != std::string::npos; };
    // Tokens: the most a line of the keyword has, the two-part form of job0 and opt1
    // counted with the comma's token.
    const struct {
      const char *Wort;
      int Tokens;
      bool (*ganz)(int);
    } Zeilen[] = {{"JOB0", 9, [](int) { return true; }},
                  {"BLATT", 2, [](int) { return true; }},
                  {"OPT1", 8, [](int i) { return i != 4; }},
                  {"ELI1", 4, [](int i) { return i != 4; }},
                  {"MODE", 6, [](int i) { return i == 6; }}};
    for (const auto &[Wort, Tokens, ganz] : Zeilen) {
      if (!hat(Wort)) continue;
      std::string Grund = Wertfehler_der_Zeile(t, w, n, ganz);
      if (Grund.empty() && n > Tokens)
        Grund = Text_formatiert("zu viele Werte: %i, die Zeile %s hat höchstens %i", n - 1, Wort, Tokens - 1);
      if (Grund.empty())
        Parafehler.erase(Wort);
      else
        fehlerhaft(Wort, Grund);
      break;
    }

    if (hat("JOB0")) {
      Job_waehlen(I(2));
      Job_der_Eingabe_uebernehmen();
      ThII_Methode = I(3);
      iAusgabeTHII = I(4);
      nIter_Vorgabe = I(5);
      iZugversteifung = I(6);
      bTHIII = 0;  // third order is switched on anew in its dialog
      nLaststufen = I(8);
      Vorkruemmung_moeglich = I(9);
    } else if (hat("BLATT")) {
      Schriftgroesse = I(2);
    } else if (hat("OPT1")) {
      bStabFaktoren = I(2);
      iSteifigkeitsModus = I(3);
      SteifigkeitsDivisor = T(4);
      mit_Stabausfall = I(5);
      N_Verformung_unterdrueckt = I(6);
      mit_Schubverformung = I(7);
      torsionsweich = I(8);
    } else if (hat("ELI1")) {
      iEliOrt = I(2);
      iEliGroesse = I(3);
      Eli_Zeile = Zeile.substr(Zeile.find_first_not_of(" \t"));
      EliXL_keine_Zahl =
          n >= 4 && (!std::isfinite(T(4)) || (Token_auswerten(t[4]), !Wertfehler_zuletzt().empty()));
      if (!EliXL_keine_Zahl) EliXL = T(4);
    } else if (hat("MODE")) {
      ZeitBeginn = T(2);
      ZeitEnde = T(3);
      ZeitSchritt = T(4);
      ModeWert4 = T(5);
      iZeitKnoten = I(6);
    } else {
      std::string *Text = hat("OPT2")   ? &Opt2Text
                          : hat("OPT3") ? &Optionen_Liste1
                          : hat("OPT4") ? &Optionen_Liste2
                          : hat("OPT5") ? &Optionen_Liste3
                                        : nullptr;
      // An option line without values stands for an empty list, so no list of the
      // previous input survives into this one.
      if (Text) *Text = n > 1 ? Rest : std::string();
      if (!Text) fehlerhaft(k, "unbekanntes Stichwort " + k + " (job0, blatt, opt1 .. opt5, eli1, MODE)");
    }
  }
  if (N_Verformung_unterdrueckt == 0) Optionen_Liste1.clear();
  if (mit_Schubverformung == 0) Optionen_Liste2.clear();
}

int Optionslisten_pruefen(std::string &Bericht) {
  // Only the lists the calculation reads: a refused range there would leave members
  // out of their option without a word.
  const struct {
    const char *Wort;
    bool wirksam;
    const std::string &Liste;
  } Listen[] = {
      {"opt3", N_Verformung_unterdrueckt && !isROST && !isFAWE, Optionen_Liste1},
      {"opt4", mit_Schubverformung && !isFAWE, Optionen_Liste2},
      {"opt5", torsionsweich && (isROST || isRAHM), Optionen_Liste3},
  };
  int Fehler = 0;
  for (const auto &[Wort, Meldung] : Parafehler) {
    ++Fehler;
    ListeMeldung.push_back(Meldung);
  }
  // Counts that size the run: beyond the dialogs' limits they are typing slips.
  const auto Zeile_von = [](size_t Index) {
    std::vector<std::string> Block;
    PARA_schreiben(Block);
    std::string z = Block[Index];
    Links_trimmen(z);
    return z;
  };
  if (!Parafehler.count("JOB0") && (nIter_Vorgabe > Iterationen_max || nLaststufen > Iterationen_max)) {
    ++Fehler;
    ListeMeldung.push_back(
        "PARA ??: " + Zeile_von(2) + "  ->  " +
        Text_formatiert("%s %i zu groß (höchstens %i)",
                        nIter_Vorgabe > Iterationen_max ? "Zahl der Iterationen" : "Zahl der Laststufen",
                        std::max(nIter_Vorgabe, nLaststufen), Iterationen_max));
  }
  // Stiffnesses divided by 0 or a negative number would be infinite or turned round.
  if (!Parafehler.count("OPT1") && iSteifigkeitsModus == 2 && !(SteifigkeitsDivisor > 0)) {
    ++Fehler;
    ListeMeldung.push_back(
        "PARA ??: " + Zeile_von(4) + "  ->  " +
        Text_formatiert("Steifigkeitsdivisor %g nicht möglich (größer als 0)", SteifigkeitsDivisor));
  }
  // The factor list of the second-order and buckling jobs and of member failure: every
  // item read whole, or the loads would be taken with other factors.
  if (job_Berechnung == Job_ThII || job_Berechnung == Job_ThII_Lastfaelle || job_Berechnung == Job_Knicken ||
      (job_Berechnung == Job_ThI && mit_Stabausfall)) {
    const std::string Grund = Faktorliste_Grund(Opt2Text);
    if (!Grund.empty()) {
      ++Fehler;
      ListeMeldung.push_back("PARA ??: opt2" + Opt2Text + "  ->  " + Grund);
    }
  }
  // The time curve's degree of freedom must be one of the model, wherever a time
  // history is computed: job 5 and the dynamic cases of job 1.
  // The model build may not have set the degrees of freedom per node yet.
  const long long Freiheitsgrade = static_cast<long long>(isRAHM ? 6 : 3) * nKnot;
  const bool Zeitkurve =
      job_Berechnung == Job_Eigenfrequenzen || (job_Berechnung == Job_ThI && Dynamische_Faelle_da());
  if (!Parafehler.count("MODE") && Zeitkurve && (iZeitKnoten < 0 || iZeitKnoten > Freiheitsgrade)) {
    ++Fehler;
    ListeMeldung.push_back("PARA ??: " + Zeile_von(10) + "  ->  " +
                           Text_formatiert("Freiheitsgrad %i der Zeitkurve gibt es nicht (0 bis %lld)",
                                           iZeitKnoten, Freiheitsgrade));
  }
  for (const auto &L : Listen) {
    if (!L.wirksam) continue;
    const std::string Grund = Auswahl_pruefen(L.Liste);
    if (Grund.empty()) continue;
    ++Fehler;
    const std::string Zeile = std::string(L.Wort) + (L.Liste.rfind(' ', 0) == 0 ? "" : " ") + L.Liste;
    ListeMeldung.push_back("PARA ??: " + Zeile + "  ->  " + Grund);
  }
  // The unit load of a member quantity stands at s/L in the member: a position outside it
  // would give an influence line of zeros.
  if (job_Berechnung == Job_Einflusslinien && iEliGroesse >= 0 && iEliGroesse < 6 &&
      (EliXL_keine_Zahl || !(EliXL >= 0 && EliXL <= 1))) {
    ++Fehler;
    const std::string Zeile = Eli_Zeile.empty() ? "eli1" : Eli_Zeile;
    ListeMeldung.push_back("PARA ??: " + Zeile + "  ->  " +
                           (EliXL_keine_Zahl ? std::string("Die Stelle s/L ist keine Zahl")
                                             : "Die Stelle s/L = " + Text_formatiert("%g", EliXL) +
                                                   " liegt nicht im Stab (0 <= s/L <= 1)"));
  }
  if (Fehler > 0) Bericht += "  Optionen (PARA) \n";
  return Fehler;
}
