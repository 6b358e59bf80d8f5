// Choices of the result lists and the rules of the protocol dialog without a window.
#include "results/Protokollwahl.h"

#include <cstdio>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"
#include "results/MaxMin.h"

int Protokoll_Eingabe = 31;
// Six result boxes share this word, but 31 sets only bits 1 to 5. Bit 6, box 1031, therefore
// starts unchecked, while all five input echo boxes start checked.
int Protokoll_Ergebnisse = 31;
int Protokoll_alleStaebe = 1;
std::string Protokoll_StabText;
int Protokoll_SchnittLaFa = 0, Protokoll_SchnittLaKo = 0, Protokoll_SchnittMaMi = 0,
    Protokoll_SchnittExtrem = 1;
int Protokoll_BemLaFa = 0, Protokoll_BemLaKo = 0, Protokoll_BemMaMi = 0, Protokoll_BemExtrem = 1;
int Protokoll_StabVerf = 0, Protokoll_StabVerfLaKo = 0, Protokoll_StabVerfMaMi = 0,
    Protokoll_StabVerfExtrem = 0;
std::string AuswahlText1 = "alle", AuswahlText2 = "alle", AuswahlText3 = "alle", AuswahlText4 = "alle",
            AuswahlText5 = "alle", AuswahlText6 = "alle";
int Protokoll_Knotenwahl = 0;
std::string Knotenauswahl_Protokoll = "alle";
int Dlt_Ausgabe = 0;
double Dlt_Grenzwert = 11.0;
int bUmlagerung = 0;
int bHochduktil = 0;
int Schubbemessung_voll = 0;
int Dlt_Bemessung = 0;
int Betonspannungsnachweis = 0;
int Protokoll_bestaetigt = 0;
std::vector<std::string> ListeDruck;

namespace {

// The twelve member boxes in bit order 1..12 and the globals behind them.
constexpr int Stabboxen[12] = {1009, 1010, 1011, 1012, 1017, 1018, 1019, 1020, 1025, 1026, 1027, 1028};
// i counts from 0, so index 0 is box 1009 and bit 1 of the member word. The pointers must stay in
// the order of Stabboxen, because loading and writing back pair the two by index. i is not range
// checked.
int *Stabbox_Wert(int i) {
  static int *const Werte[12] = {
      &Protokoll_SchnittLaFa, &Protokoll_SchnittLaKo,  &Protokoll_SchnittMaMi,  &Protokoll_SchnittExtrem,
      &Protokoll_BemLaFa,     &Protokoll_BemLaKo,      &Protokoll_BemMaMi,      &Protokoll_BemExtrem,
      &Protokoll_StabVerf,    &Protokoll_StabVerfLaKo, &Protokoll_StabVerfMaMi, &Protokoll_StabVerfExtrem};
  return Werte[i];
}
// Input echo boxes (bits 1-5) and result boxes (bits 1-6 of Protokoll_Ergebnisse).
constexpr int Eingabeboxen[5] = {1004, 1005, 1006, 1007, 1008};
// The ids jump from 1023 to 1029, so the bit number comes from the place in this array and cannot
// be computed from the id.
constexpr int Ergebnisboxen[6] = {1021, 1022, 1023, 1029, 1030, 1031};
// The six selection edits with their texts.
constexpr int Auswahlfelder[6] = {1003, 1014, 1016, 1038, 1032, 1137};
// Index i here belongs to Auswahlfelder[i], whose ids are not ascending: index 3 is edit 1038 and
// index 4 is edit 1032. Reordering one array alone would swap texts between edits.
std::string *Auswahl_Wert(int i) {
  static std::string *const Werte[6] = {&AuswahlText1, &AuswahlText2, &AuswahlText3,
                                        &AuswahlText4, &AuswahlText5, &AuswahlText6};
  return Werte[i];
}

// Changes only the enabled flag. A disabled box keeps its check mark and would still count when
// the settings are written back, so loeschen is needed to switch it off as well.
void sperren(Protokoll_Zustand &z, std::initializer_list<int> ids) {
  for (int id : ids) z[id].aktiv = false;
}
void loeschen(Protokoll_Zustand &z, std::initializer_list<int> ids) {
  for (int id : ids) z[id].an = 0;
}

std::string ohne_Endblanks(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Format must hold exactly one int conversion. The buffer limits only this numbered part; Text is
// appended afterwards at full length. A case without a name loses the blanks at the end of the
// format.
std::string Zeile_formatiert(const char *Format, int i, const std::string &Text) {
  char Puffer[64];
  std::snprintf(Puffer, sizeof Puffer, Format, i);
  return ohne_Endblanks(Puffer + Text);
}

// The numbered cases and combinations of list 1001.
void Fallliste_fuellen(Protokoll_Zustand &z) {
  // The heading takes index 0, so case i stands at index i. The separator moves the combinations
  // down by one: with 3 cases it is at index 4, and combination number 4 is at index 5.
  z.Fallliste = {"Nr."};
  // The name table may be shorter than the number of cases; a number beyond it gives an empty name
  // instead of a read past the end.
  auto Name = [](int i) { return i < static_cast<int>(LaFaName.size()) ? LaFaName[i] : std::string(); };
  // In this mode the list follows from the member count alone and the case table is not used. With
  // nStab = 3 it shows 1 for g, 2 to 4 for p1 to p3, and 5 for voll.
  if (bLFGP) {
    z.Fallliste.push_back(" 1:   g");
    for (int i = 1; i <= nStab; ++i) {
      char Puffer[48];
      std::snprintf(Puffer, sizeof Puffer, "%2i:   p%i", i + 1, i);
      z.Fallliste.push_back(Puffer);
    }
    z.Fallliste.push_back(Zeile_formatiert("%2i:   voll", nStab + 2, ""));
    return;
  }
  for (int i = 1; i <= nFaelleAngelegt; ++i)
    z.Fallliste.push_back(Zeile_formatiert("%2i:   LaFa  ", i, Name(i)));
  z.Fallliste.push_back("------------------------------");
  for (int k = 1; k <= nLaKoAngelegt; ++k) {
    // Combinations continue the numbering of the cases, and the same number indexes LaFaName. With
    // 3 cases the first combination is number 4.
    const int i = nFaelleAngelegt + k;
    z.Fallliste.push_back(Zeile_formatiert("%2i:   LaKo  ", i, Name(i)));
  }
}

std::string &Text_von(Protokoll_Zustand &z, int id) { return z.Feld[id].Text; }

// The chosen members for the member word: all, by section name, or by numbers and ranges.
void Staebe_waehlen(const Protokoll_Zustand &z, int Wort) {
  // Returning here, or below on a text that gives no tokens, leaves the print words as they were;
  // the caller gets no sign of it.
  if (!StabDruck) return;
  if (z.alleStaebe) {
    for (int m = 1; m <= nStab; ++m) StabDruck[m] = Wort;
    return;
  }
  // The state is const, so the edit is looked up with find; a missing one counts as an empty text.
  auto it = z.Feld.find(1013);
  std::string Text = it == z.Feld.end() ? std::string() : it->second.Text;
  Tok_Werte w{};
  Tok_Texte t;
  if (!Zeile_zerlegen_einfach(Text, " \n", w, t)) return;
  const int n = static_cast<int>(w[0]);
  if (n < 1) return;
  std::string Erstes = t[1];
  Gross_schreiben(Erstes);
  // Only the first token decides between the section branch and the number branch. The second
  // token is the section name, compared in upper case on both sides, so "quer ipe300" also finds
  // IPE300.
  if (Erstes.find("QUER") != std::string::npos) {
    std::string Name = n >= 2 ? Kurztext(t[2]) : std::string();
    Gross_schreiben(Name);
    for (int m = 1; m <= nStab; ++m) {
      const int q = StabQuer ? StabQuer[m] : 0;
      std::string Quer =
          q > 0 && q < static_cast<int>(QuerName.size()) ? Kurztext(QuerName[q]) : std::string();
      Gross_schreiben(Quer);
      // Members with another section or none are set to 0 here, whereas the number branch below
      // leaves unnamed members with their earlier words.
      StabDruck[m] = q > 0 && Quer == Name ? Wort : 0;
    }
    return;
  }
  for (int k = 1; k <= n; ++k) {
    int a = 0, b = 0, s = 1;
    Bereich_lesen(t[k], a, b, s);
    // A step of 0 would keep the loop below from ending. With a = 5, b = 1 and s = -2 it visits 5,
    // 3 and 1; the long long counter keeps the last addition from overflowing.
    if (s == 0) s = 1;
    // A descending walk is taken as it comes; numbers outside the model are passed over.
    for (long long m = a; s > 0 ? m <= b : m >= b; m += s)
      if (m >= 1 && m <= nStab) StabDruck[m] = Wort;
  }
}

}  // namespace

// Unlike operator[], this adds no entry for an unknown id; such a box reads as unchecked.
int Protokoll_Zustand::an(int id) const {
  auto it = Box.find(id);
  return it == Box.end() ? 0 : it->second.an;
}

void Protokoll_Vorgaben_setzen() {
  for (int i = 0; i < 6; ++i) *Auswahl_Wert(i) = "alle";
  Dlt_Grenzwert = 11.0;
  Dlt_Ausgabe = 0;
  Betonspannungsnachweis = 0;
}

// StabDruck and iAusgabeTHII are not reset here.
void Protokoll_zuruecksetzen() {
  Protokoll_Eingabe = 31;
  Protokoll_Ergebnisse = 31;
  Protokoll_alleStaebe = 1;
  Protokoll_StabText.clear();
  // Clears all twelve first; the next line then switches the two extreme columns back on, so the
  // order matters.
  for (int i = 0; i < 12; ++i) *Stabbox_Wert(i) = 0;
  Protokoll_SchnittExtrem = Protokoll_BemExtrem = 1;
  Protokoll_Knotenwahl = 0;
  Knotenauswahl_Protokoll = "alle";
  bUmlagerung = Schubbemessung_voll = Dlt_Bemessung = bHochduktil = 0;
  Protokoll_bestaetigt = 0;
  ListeDruck.clear();
  Protokoll_Vorgaben_setzen();
}

void Protokoll_laden(Protokoll_Zustand &z) {
  // A fresh state has every box enabled, so most restrictions below only need to disable. Whatever
  // the caller had in z is lost.
  z = Protokoll_Zustand{};
  z[1057].an = Betonspannungsnachweis ? 1 : 0;
  // Must run before the restrictions, which test bits of MaMi_Auswahl.
  MaMi_Auswahl_lesen();
  Fallliste_fuellen(z);

  for (int i = 0; i < 6; ++i) Text_von(z, Auswahlfelder[i]) = *Auswahl_Wert(i);
  Text_von(z, 1013) = Protokoll_StabText;
  Text_von(z, 1015) = Knotenauswahl_Protokoll;
  z.AusgabeTHII = iAusgabeTHII;
  z.alleStaebe = Protokoll_alleStaebe ? 1 : 0;
  z.Knotenwahl = Protokoll_Knotenwahl ? 1 : 0;
  for (int i = 0; i < 12; ++i) z[Stabboxen[i]].an = *Stabbox_Wert(i) ? 1 : 0;
  for (int i = 0; i < 5; ++i) z[Eingabeboxen[i]].an = Bit_testen(i + 1, Protokoll_Eingabe);
  for (int i = 0; i < 6; ++i) z[Ergebnisboxen[i]].an = Bit_testen(i + 1, Protokoll_Ergebnisse);

  // Restrictions by the envelope selection, the cases and the structure type.
  const bool keinLastfall = nLaFa < 1;
  // The extreme boxes 1012 and 1020 are unchecked in either case but disabled only when there is
  // no load case. With cases present the user can check them again.
  if (!Bit_testen(1, MaMi_Auswahl)) {
    sperren(z, {1011, 1019});
    if (keinLastfall) sperren(z, {1012, 1020});
    loeschen(z, {1011, 1012, 1019, 1020});
  }
  if (!Bit_testen(2, MaMi_Auswahl)) {
    sperren(z, {1027, 1031});
    if (keinLastfall) sperren(z, {1028});
    loeschen(z, {1027, 1028, 1031});
  }
  if (nLaFa == 1) {
    sperren(z, {1027, 1031});
    loeschen(z, {1027, 1031});
  }
  if (nMaMi == 0 && nLaFa + nLaKo > 1) {
    sperren(z, {1011, 1012, 1019, 1020, 1028});
    loeschen(z, {1011, 1012, 1019, 1020, 1027, 1028});
  }
  if (!Bit_testen(3, MaMi_Auswahl)) {
    sperren(z, {1023});
    loeschen(z, {1023});
  }
  for (int id : {1010, 1018, 1026, 1022}) z[id].aktiv = nLaKo > 0;
  if (nLaKo <= 0) loeschen(z, {1010, 1018, 1022});
  z.Dlt_waehlbar = !(isRAHM || isFAWE);
  z[1024].aktiv = z.Dlt_waehlbar;

  z.Grenzwert = Dlt_Grenzwert;
  // Both 10 and 3 check box 1024, and 3 also selects the minimal output. Protokoll_uebernehmen
  // turns the pair back into 0, 3 or 10.
  z[1024].an = Dlt_Ausgabe == 10 || Dlt_Ausgabe == 3 ? 1 : 0;
  z.Minimalausgabe = Dlt_Ausgabe == 3 ? 1 : 0;
  z[1039].an = bUmlagerung ? 1 : 0;
  z[1051].an = Schubbemessung_voll ? 1 : 0;
  z[1052].an = Dlt_Bemessung ? 1 : 0;

  // Has to follow all restrictions, because it enables, fills or empties the selection edits
  // according to the final check marks.
  Protokoll_Schalter_abgleichen(z);
  z.OK = 1;
}

// Repeating the call without a change in between alters nothing. Unchecking 1009 also unchecks
// 1017 and empties edit 1003; checking 1009 again brings back "alle", not the text typed before,
// and 1017 stays off.
void Protokoll_Schalter_abgleichen(Protokoll_Zustand &z) {
  // A design column needs its force column.
  for (int i = 0; i < 4; ++i)
    if (!z.an(Stabboxen[i])) z[Stabboxen[i + 4]].an = 0;
  // Each selection edit lives with its boxes.
  const struct {
    int Feld, Box1, Box2;
  } Paare[6] = {{1003, 1009, 0},    {1014, 1010, 0}, {1016, 1025, 1029},
                {1038, 1026, 1030}, {1032, 1021, 0}, {1137, 1022, 0}};
  for (const auto &p : Paare) {
    Protokoll_Feld &f = z.Feld[p.Feld];
    // An edit shared by member and node deformations stays usable while either box is checked:
    // 1016 needs 1025 or 1029. A Box2 of 0 means there is no second box.
    f.aktiv = z.an(p.Box1) || (p.Box2 && z.an(p.Box2));
    if (!f.aktiv)
      f.Text.clear();
    else if (f.Text.empty())
      f.Text = "alle";
  }
  z.Dlt_Felder_aktiv = z.an(1024) != 0;
  // Only the enabled flags follow 1024; the check marks of these three boxes are kept.
  for (int id : {1039, 1051, 1052}) z[id].aktiv = z.Dlt_Felder_aktiv;
}

// Changes the dialog state only. StabDruck keeps its words until the members are confirmed, and
// the edits follow only with Protokoll_Schalter_abgleichen.
void Protokoll_Schalter_loeschen(Protokoll_Zustand &z) {
  for (int id : Stabboxen) z[id].an = 0;
}

void Protokoll_Staebe_bestaetigen(const Protokoll_Zustand &z) {
  // The word is built from zero, so it replaces a member's earlier word rather than adding to it.
  // Boxes 1009 and 1012 alone set bits 1 and 4, which gives 1 + 8 = 9.
  int Wort = 0;
  for (int i = 0; i < 12; ++i)
    if (z.an(Stabboxen[i])) Bit_setzen(i + 1, &Wort);
  if (z.an(1024)) Bit_setzen(Druck_Dlt, &Wort);
  if (z.an(1039)) Bit_setzen(Druck_Umlagerung, &Wort);
  if (z.Minimalausgabe) Bit_setzen(Druck_Dlt_minimal, &Wort);
  Staebe_waehlen(z, Wort);
}

namespace {
// A member text naming a section ("QUER IPE300") holds no numbers.
bool Querschnittswahl(const std::string &Text) {
  std::string g = Text;
  Gross_schreiben(g);
  return g.find("QUER") != std::string::npos;
}
}  // namespace

// Stops at the first failure, with the control id and reason in f, and changes no setting. It
// should therefore run before Protokoll_uebernehmen, which does not check again.
bool Protokoll_pruefen(const Protokoll_Zustand &z, Feldfehler &f) {
  if (!Zahl_im_Bereich(z.Grenzwert, 0, 1e20, 1040, f)) return false;
  for (const auto &[id, Feld] : z.Feld)
    if (!Laenge_zulaessig(Feld.Text, Auswahltext_Laenge_max, id, f)) return false;
  // A range the lists cannot read would leave its rows out without a word.
  auto lesbar = [&](int id) {
    // An empty reason from Auswahl_pruefen means readable; an edit missing from the state passes
    // too.
    auto it = z.Feld.find(id);
    const std::string Grund = it == z.Feld.end() ? std::string() : Auswahl_pruefen(it->second.Text);
    if (!Grund.empty()) f = {id, Grund};
    return Grund.empty();
  };
  for (int id : Auswahlfelder)
    if (!lesbar(id)) return false;
  // The node text matters only when nodes are chosen individually; otherwise Protokoll_uebernehmen
  // stores "alle" in its place.
  if (z.Knotenwahl && !lesbar(1015)) return false;
  auto Stabtext = z.Feld.find(1013);
  if (!z.alleStaebe && Stabtext != z.Feld.end() && !Querschnittswahl(Stabtext->second.Text) && !lesbar(1013))
    return false;
  return true;
}

// Checks the stored settings instead of a dialog state, and collects every unreadable text rather
// than stopping at the first. The node and member texts are exempt under the same conditions as in
// Protokoll_pruefen.
std::vector<std::string> Auswahltexte_Fehler() {
  const struct {
    const char *Was;
    const std::string &Text;
    bool wirksam;
  } Texte[] = {
      {"Schnittgrößen, Lastfälle", AuswahlText1, true},
      {"Schnittgrößen, Lastfallkombinationen", AuswahlText2, true},
      {"Verformungen, Lastfälle", AuswahlText3, true},
      {"Verformungen, Lastfallkombinationen", AuswahlText4, true},
      {"Auflagerkräfte, Lastfälle", AuswahlText5, true},
      {"Auflagerkräfte, Lastfallkombinationen", AuswahlText6, true},
      {"Knoten", Knotenauswahl_Protokoll, Protokoll_Knotenwahl != 0},
      {"Stäbe", Protokoll_StabText, !Protokoll_alleStaebe && !Querschnittswahl(Protokoll_StabText)},
  };
  std::vector<std::string> Zeilen;
  for (const auto &t : Texte) {
    const std::string Grund = t.wirksam ? Auswahl_pruefen(t.Text) : std::string();
    if (!Grund.empty())
      Zeilen.push_back("Ergebnisliste ??: " + std::string(t.Was) + ": " + t.Text + "  ->  " + Grund);
  }
  return Zeilen;
}

void Protokoll_uebernehmen(Protokoll_Zustand &z) {
  iAusgabeTHII = z.AusgabeTHII;
  Protokoll_alleStaebe = z.alleStaebe;
  Protokoll_Knotenwahl = z.Knotenwahl;
  Protokoll_StabText = Text_von(z, 1013);
  // With all nodes chosen, a text left in edit 1015 is dropped.
  Knotenauswahl_Protokoll = z.Knotenwahl == 0 ? std::string("alle") : Text_von(z, 1015);

  // An empty selection switches its boxes off.
  const int Boxen_der_Auswahl[6][2] = {{1009, 0},    {1010, 0}, {1025, 1029},
                                       {1026, 1030}, {1021, 0}, {1022, 0}};
  for (int i = 0; i < 6; ++i) {
    std::string Text = Text_von(z, Auswahlfelder[i]);
    // Trimming makes a text of blanks only count as empty, which unchecks its boxes. This must
    // happen before the boxes are copied to the settings and into the member word below.
    Links_trimmen(Text);
    *Auswahl_Wert(i) = Text;
    if (Text.empty())
      for (int id : Boxen_der_Auswahl[i])
        if (id) z[id].an = 0;
  }
  for (int i = 0; i < 12; ++i) *Stabbox_Wert(i) = z.an(Stabboxen[i]);
  // A negative number clears the bit, so other bits of the word survive. For box 1005, i = 1 and
  // the call gets 2 or -2.
  for (int i = 0; i < 5; ++i) Bit_setzen(z.an(Eingabeboxen[i]) ? i + 1 : -(i + 1), &Protokoll_Eingabe);
  for (int i = 0; i < 6; ++i) Bit_setzen(z.an(Ergebnisboxen[i]) ? i + 1 : -(i + 1), &Protokoll_Ergebnisse);

  // Must precede the rebuilding of ListeDruck, which copies StabDruck. Members outside the choice
  // may still carry words from earlier confirmations, and these enter the list as well.
  Protokoll_Staebe_bestaetigen(z);
  ListeDruck.clear();
  // Entry m - 1 belongs to member m. Without StabDruck the list stays empty.
  for (int m = 1; m <= nStab && StabDruck; ++m) ListeDruck.push_back(std::to_string(StabDruck[m]));

  Protokoll_bestaetigt = 1;
  Dlt_Grenzwert = z.Grenzwert;
  // An unchecked 1024 gives 0 even if the minimal output is still selected.
  Dlt_Ausgabe = !z.an(1024) ? 0 : z.Minimalausgabe ? 3 : 10;
  Schubbemessung_voll = z.an(1051);
  bUmlagerung = z.an(1039);
  Dlt_Bemessung = z.an(1052);
  Betonspannungsnachweis = z.an(1057);
}

// Only marks the state. Words already written to StabDruck by Protokoll_Staebe_bestaetigen are not
// taken back.
void Protokoll_abbrechen(Protokoll_Zustand &z) { z.OK = 0; }

void Protokoll_Stabtext_getippt(Protokoll_Zustand &z) { z.alleStaebe = 0; }
// Switches to all members but leaves the text in 1013; only choosing all members explicitly
// empties it.
void Protokoll_Auswahltext_getippt(Protokoll_Zustand &z) { z.alleStaebe = 1; }
void Protokoll_alle_Staebe_gewaehlt(Protokoll_Zustand &z) {
  z.alleStaebe = 1;
  z.Feld[1013].Text.clear();
}
void Protokoll_Knotentext_getippt(Protokoll_Zustand &z) { z.Knotenwahl = 1; }
// Clears the text along with the radio, whereas typing in 1015 sets only the radio.
void Protokoll_alle_Knoten_gewaehlt(Protokoll_Zustand &z) {
  z.Knotenwahl = 0;
  z.Feld[1015].Text.clear();
}

std::string Protokoll_Hinweistext() {
  return "Sollen die Ergebnisse nicht für alle Stäbe angezeigt werden\n"
         "so gehen Sie folgendermaßen vor:\n\n"
         "1.)  Klick auf                 'Löschen der Schalter'\n"
         "      'für alle Stäbe'        'Bestätigung für angezeigte Stäbe' \n\n"
         "2.)  Ergebnisschalter setzen  und zugehörige Stäbe wählen \n"
         "      Klick auf                 'Bestätigung für angezeigte Stäbe'\n\n"
         "3.)  Bei Bedarf: mehrfache Wiederholung von 2.) \n";
}

void Protokoll_Hinweis_zeigen() { Meldung_zeigen(Meldung_Warnung, "Hinweis", Protokoll_Hinweistext()); }
