// Reading the PARA block: one raw line at a time into the job settings. Apart from
// the settings themselves, as it needs the tokenizer.
#include <algorithm>
#include <climits>
#include <cmath>

#include "jx_Lib/Allg_fnc.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"

namespace {

// A value cut to an integer; what no int can hold (NaN, 1e20) counts as 0.
int Ganzzahl(double v) {
  if (!std::isfinite(v) || v <= double(INT_MIN) - 1.0 || v >= double(INT_MAX) + 1.0) return 0;
  return static_cast<int>(v);
}

}  // namespace

std::vector<std::string> PARA_Fehlerzeilen;

void PARA_lesen(const std::string &Zeile) {
  if (Zeile.find("PARA") != std::string::npos) {
    // The keyword line opens the block: the faults of an earlier reading go.
    PARA_Fehlerzeilen.clear();
    return;
  }

  std::string z = Zeile;
  Tok_Werte w{};
  Tok_Texte t{};
  Tok_Arten a{};
  const bool gelesen = Zeile_zerlegen(z, " \n", w, t, a) != 0;
  const int n = gelesen ? std::min(Ganzzahl(w[0]), Tok_Anzahl_max) : 0;
  // A line the block cannot take is named, never dropped: the settings it meant would be
  // lost without a word.
  const auto fehlerhaft = [&](const std::string &Grund) {
    const std::size_t a = Zeile.find_first_not_of(" \t\r\n"), e = Zeile.find_last_not_of(" \t\r\n");
    std::string Text = a == std::string::npos ? std::string() : Zeile.substr(a, e - a + 1);
    if (Text.size() > 80) Text = Text.substr(0, 80) + "...";
    PARA_Fehlerzeilen.push_back("PARA ??: " + Text + "  ->  " + Grund);
  };
  if (!gelesen) fehlerhaft(Zeilenfehler);
  // Values beyond the form of each keyword, the two-part form of job0 and opt1 counted
  // with the comma's token.
  static const struct {
    const char *Wort;
    int Tokens;
  } Formen[] = {{"JOB0", 9}, {"BLATT", 2}, {"OPT1", 8}, {"ELI1", 4}, {"MODE", 6}};
  for (const auto &F : Formen)
    if (gelesen && n >= 1 && t[1].find(F.Wort) != std::string::npos && n > F.Tokens)
      fehlerhaft(
          Text_formatiert("zu viele Werte: %i, die Zeile %s hat höchstens %i", n - 1, F.Wort, F.Tokens - 1));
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
      EliXL = T(4);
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
      if (!Text) fehlerhaft("unbekanntes Stichwort " + k + " (job0, blatt, opt1 .. opt5, eli1, MODE)");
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
  for (const auto &L : Listen) {
    if (!L.wirksam) continue;
    const std::string Grund = Auswahl_pruefen(L.Liste);
    if (Grund.empty()) continue;
    ++Fehler;
    const std::string Zeile = std::string(L.Wort) + (L.Liste.rfind(' ', 0) == 0 ? "" : " ") + L.Liste;
    ListeMeldung.push_back("PARA ??: " + Zeile + "  ->  " + Grund);
  }
  for (const std::string &Zeile : PARA_Fehlerzeilen) {
    ++Fehler;
    ListeMeldung.push_back(Zeile);
  }
  if (Fehler > 0) Bericht += "  Optionen (PARA) \n";
  return Fehler;
}
