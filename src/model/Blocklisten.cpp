// Block lists of the input: one line list per keyword block, the block-present flags,
// the whole input text and the fault lines shown to the user.
#include "model/Blocklisten.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "model/Modell.h"
#include "model/Para.h"

// Keeps the input as one line list per block, with a present flag for most of them. Blockliste and
// Blockplatz_von translate a block number into its list and its flag slot, and the clearing and
// replacing routines go through the former. All of it is global state, so a pointer from
// Blockliste refers to the shared list itself, and whoever changes a list changes it for every
// reader.
int Block_vorhanden[Blockplaetze] = {};
// An alias and not a copy: clearing slot 21 also sets this count to 0.
int &Textfeld_vorhanden = Block_vorhanden[Platz_TEXT];
int Textfeld_Zeilen = 0;

Zeilenliste ListeKNOT, ListeSTAB, ListeAUFL, ListeFEDE, ListeBETT, ListeMECH, ListeLINK, ListeMALI, ListeSTAM,
    ListeQULI, ListeDREI, ListeLAFA, ListeLORD, ListeMAMI, ListeMASS, ListeDRUS, ListeDRUV, ListeSTRU,
    ListeTEXT, ListeBEMA, ListeDYNA, ListeSPEK;
Zeilenliste ListeAlle, ListeMeldung, ListeHinweis, ListeKI, ListeKnotBezug, ListeWerkzeug;

// The caller must check for nullptr, since the numbering has gaps such as 21.
Zeilenliste *Blockliste(int Block) {
  switch (Block) {
    case Block_KNOT:
      return &ListeKNOT;
    case Block_STAB:
      return &ListeSTAB;
    case Block_AUFL:
      return &ListeAUFL;
    case Block_FEDE:
      return &ListeFEDE;
    case Block_BETT:
      return &ListeBETT;
    case Block_MECH:
      return &ListeMECH;
    case Block_LINK:
      return &ListeLINK;
    case Block_MALI:
      return &ListeMALI;
    case Block_STAM:
      return &ListeSTAM;
    case Block_QULI:
      return &ListeQULI;
    case Block_DREI:
      return &ListeDREI;
    case Block_LAFA:
      return &ListeLAFA;
    case Block_LORD:
      return &ListeLORD;
    case Block_MAMI:
      return &ListeMAMI;
    case Block_MASS:
      return &ListeMASS;
    case Block_DRUS:
      return &ListeDRUS;
    case Block_DRUV:
      return &ListeDRUV;
    case Block_STRU:
      return &ListeSTRU;
    case Block_TEXT:
      return &ListeTEXT;
    case Block_BEMA:
      return &ListeBEMA;
    case Block_DYNA:
      return &ListeDYNA;
    case Block_SPEK:
      return &ListeSPEK;
    case Block_Werkzeug:
      return &ListeWerkzeug;
    case Block_Alle:
      return &ListeAlle;
    default:
      return nullptr;
  }
}

// The slot is not simply the block number less one: LORD is 13 with slot 14, MAMI 14 with slot 13,
// DRUS 16 with slot 18.
int Blockplatz_von(int Block) {
  switch (Block) {
    case Block_KNOT:
      return Platz_KNOT;
    case Block_STAB:
      return Platz_STAB;
    case Block_AUFL:
      return Platz_AUFL;
    case Block_FEDE:
      return Platz_FEDE;
    case Block_BETT:
      return Platz_BETT;
    case Block_MECH:
      return Platz_MECH;
    case Block_LINK:
      return Platz_LINK;
    case Block_MALI:
      return Platz_MALI;
    case Block_STAM:
      return Platz_STAM;
    case Block_QULI:
      return Platz_QULI;
    case Block_DREI:
      return Platz_DREI;
    case Block_LAFA:
      return Platz_LAFA;
    case Block_LORD:
      return Platz_LORD;
    case Block_MAMI:
      return Platz_MAMI;
    case Block_MASS:
      return Platz_MASS;
    case Block_DRUS:
      return Platz_DRUS;
    case Block_DRUV:
      return Platz_DRUV;
    case Block_STRU:
      return Platz_STRU;
    case Block_TEXT:
      return Platz_TEXT;
    case Block_DYNA:
      return Platz_DYNA;
    case Block_SPEK:
      return Platz_SPEK;
    default:
      return -1;  // BEMA, the tool lists and the whole text have no flag
  }
}

void Meldung_einmal(const std::string &Text) {
  // Compares the exact text, so two messages that differ in one character are both kept.
  if (std::find(ListeMeldung.begin(), ListeMeldung.end(), Text) == ListeMeldung.end())
    ListeMeldung.push_back(Text);
}

int Blocklisten_loeschen(int /*a*/) {
  // Slots 12, 15, 16, 17 and 21 keep their values here, among them the line counts of DYNA and
  // TEXT; Blocklisten_zuruecksetzen clears those too.
  for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 18, 19, 20}) Block_vorhanden[p] = 0;
  Modellzaehler_nullen();
  bStabFaktoren = 0;
  // The range runs over the unused number 21, which the null test skips. ListeWerkzeug, number 52,
  // lies outside it and survives.
  for (int b = Block_KNOT; b <= Block_SPEK; ++b)
    if (Zeilenliste *l = Blockliste(b)) l->clear();
  ListeAlle.clear();
  ListeKnotBezug.clear();
  ListeMeldung.clear();
  ListeHinweis.clear();
  ListeKI.clear();
  return 1;
}

int Blockliste_setzen(const Zeilenliste &Liste, int Block) {
  const bool angenommen =
      (Block >= 1 && Block <= 20 && Block != Block_DREI) || Block == Block_Werkzeug || Block == Block_Alle;
  if (!angenommen) return 0;
  Zeilenliste *l = Blockliste(Block);
  // Passing the stored list itself skips the copy but still marks the input as unchecked.
  if (l != &Liste) *l = Liste;
  Eingabe_vollstaendig = 0;
  return 1;
}

// With several "textfeld=" lines the last one counts; without one the row number is 0.
int Textfeld_lesen() {
  Textfeld_vorhanden = static_cast<int>(ListeTEXT.size());
  Textfeld_Zeilen = 0;
  for (const auto &z : ListeTEXT) {
    const size_t p = z.find("textfeld=");
    if (p == std::string::npos) continue;
    // The integer after "=", as atoi reads it; a number out of range counts as 0.
    size_t i = p + 9;
    while (i < z.size() && (z[i] == ' ' || z[i] == '\t')) ++i;
    // from_chars accepts no leading plus, so it is stepped over: "textfeld= +12 x" gives 12. Text
    // without digits is an error and gives 0.
    if (i < z.size() && z[i] == '+') ++i;
    long long n = 0;
    const auto e = std::from_chars(z.data() + i, z.data() + z.size(), n);
    Textfeld_Zeilen = (e.ec == std::errc() && n >= INT_MIN && n <= INT_MAX) ? static_cast<int>(n) : 0;
  }
  return Textfeld_vorhanden;
}

void Blocklisten_zuruecksetzen() {
  Blocklisten_loeschen(1);
  // Done after the partial clearing, to reach the slots that it leaves standing.
  for (int &f : Block_vorhanden) f = 0;
  Textfeld_Zeilen = 0;
  ListeWerkzeug.clear();
}
