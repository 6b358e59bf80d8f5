// Blocks LAKO, LORD, LFGP and MAMI: load-case combinations, the named values of the
// load groups with their partial factors, the load-group lines and the envelope rules.
#include <cmath>
#include <cstdio>

#include "jx_Lib/Allg_fnc.h"
#include "model/Auswahl.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Formel.h"
#include "model/Lastfalltabelle.h"
#include "model/Token_hilfen.h"

namespace {

// An assignment through the tokenizer, as an input line would make it; false when it fails.
bool Zuweisen(const std::string &Name, const char *Anhang, double Wert) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "=%.17g", Wert);
  Zeilenfehler.clear();
  Token_auswerten(Name + Anhang + Text);
  return Zeilenfehler.empty();
}

// A token that is a plain number: such a value gets no meaning from a suffix.
bool ist_Zahl(const std::string &Text) {
  size_t n = 0;
  Zahlwert_lesen(Text, &n);
  return n > 0 && n == Text.size();
}

// The items 'cases:factor:factor:factor' of an envelope rule, read as the envelope
// formation will read them: a case it does not hold or a factor that is no number
// would stop or falsify every envelope of the run.
int MaMi_Eintraege_pruefen() {
  const int Faelle = nLaFa + nLaKo;
  for (int j = 2; j <= Tok_n(); ++j) {
    const std::string &Item = Tok_S(j);
    const size_t k = Item.find(':');
    const std::string Teil = Item.substr(0, k);
    int a = 0, b = 0, s = 1;
    const bool Bereich = Bereich_lesen(Teil, a, b, s);
    if (!Bereichsfehler.empty()) return Zeile_abweisen(Bereichsfehler);
    if (!Bereich) b = a;
    for (int Fall : {a, b})
      if (Fall < 1 || Fall > Faelle)
        return Zeile_abweisen(
            Text_formatiert("Lastfall %i gibt es nicht (1 bis %i): %s", Fall, Faelle, Item.c_str()));
    for (size_t p = k; p != std::string::npos;) {
      const size_t q = Item.find(':', p + 1);
      const std::string Faktor = Item.substr(p + 1, q == std::string::npos ? std::string::npos : q - p - 1);
      p = q;
      double f = 0;
      std::string Grund;
      if (Faktor.empty()) continue;  // a missing factor is 1
      if (!Wert_lesen(Faktor, f, Grund)) return Zeile_abweisen(Grund);
    }
  }
  return 1;
}

}  // namespace

int LAKO_lesen() {
  const int n = Tok_n();
  if (n < 1) return 0;
  const int k = nLaKo;
  if (k < 1 || k > nLaKoAngelegt || !LaKoFaktor) return 0;
  for (int j = 1; j <= n; ++j) {
    std::string Fall, Faktor, Grund;
    if (!String_teilen(Tok_S(j), ":", Fall, Faktor))
      return Zeile_abweisen("Lastfall:Faktor erwartet: " + Tok_S(j));
    int i = 0;
    if (!Nummer_lesen(Fall, i, Grund)) return Zeile_abweisen(Grund);
    if (i < 1 || i > nLaFa + nLaKo - 1 || !Fall_gueltig(i))
      return Zeile_abweisen(Text_formatiert("Lastfall %i gibt es vor dieser Kombination nicht (1 bis %i)", i,
                                            nLaFa + nLaKo - 1));
    double f = 0.0;
    if (!Wert_lesen(Faktor, f, Grund)) return Zeile_abweisen(Grund);
    if (fileLast) std::fprintf(fileLast, "%s:%G  ", Fall.c_str(), f);
    LaKoFaktor[i][k] = f;
  }
  if (fileLast) {
    std::fprintf(fileLast, "\n");
    std::fflush(fileLast);
  }
  return 1;
}

int LORD_lesen() {
  const int n = Tok_n();
  if (n < 2) return 0;
  const std::string N = Tok_S(1);
  switch (n) {
    case 2:
      return Zuweisen(N, "", Tok_T(2));
    case 3:
      return Zuweisen(N, "P", Tok_T(3)) && Zuweisen(N, "G", Tok_T(2));
    case 4:
      return Zuweisen(N, "G", Tok_T(2) * Tok_T(3)) && Zuweisen(N, "P", Tok_T(2) * Tok_T(4));
    default:
      return 1;
  }
}

int LFGP_lesen() {
  const int n = Tok_n();
  if (n < 1) return 0;
  const Tok_Texte Gesichert = Tok_Text;
  const int Anzahl = n;

  // Tokens that name a LORD value: by the first letter of the load code.
  std::vector<int> Wertstellen;
  const char c = Gesichert[1].empty() ? ' ' : Gesichert[1][0];
  if (c == 'B' || c == 'D' || c == 'T') {
    Wertstellen = {2, 3};
  } else if (c == 'P') {
    const int Paare = Tok_I(2);
    for (int p = 1; p <= Paare && 2 * p + 1 <= Anzahl; ++p) Wertstellen.push_back(2 * p + 1);
  } else {
    Wertstellen = {2};
  }
  // A number would turn into a text such as "10G" that carries no value.
  for (int s : Wertstellen)
    if (s <= Anzahl && ist_Zahl(Gesichert[s])) return 0;

  int gut = 1;
  for (int Fall = 1; Fall <= 2; ++Fall) {
    std::string Text = Gesichert[1] + "  ";
    for (int k = 2; k <= Anzahl; ++k) {
      std::string t = Gesichert[k];
      for (int s : Wertstellen)
        if (s == k) t += Fall == 1 ? "G" : "P";
      Text += t + " ";
    }
    Eingabezeile_aktuell = Text;
    if (!Zeile_zerlegen(Eingabezeile_aktuell, " \n", Tok_Wert, Tok_Text, Tok_Art)) gut = 0;
    nLaFa = Fall;
    if (!LAFA_lesen()) gut = 0;
  }
  // A generated line the load reader refuses leaves loads out: the line is faulty.
  return gut;
}

int MAMI_lesen() {
  if (Tok_n() < 1) return 0;
  ++nMaMi;
  if (enthaelt(Eingabezeile_aktuell, "ALLE") || enthaelt(Eingabezeile_aktuell, "SNGR") ||
      enthaelt(Eingabezeile_aktuell, "VERF") || enthaelt(Eingabezeile_aktuell, "LAGE"))
    return 1;
  const std::string &t1 = Tok_S(1);
  const char c = t1.empty() ? ' ' : t1[0];
  if (c == 'V') return 1;  // passed over by the envelope formation
  if (std::string("EGOPQU").find(c) == std::string::npos) return 0;
  return MaMi_Eintraege_pruefen();
}
