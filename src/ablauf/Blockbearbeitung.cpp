// Editing of one keyword block: the block editor's set-up per block, the rebuild of just
// that block afterwards, and the rebuild of the load cases alone.
#include "ablauf/Blockbearbeitung.h"

#include <algorithm>
#include <cstdio>

#include "ablauf/Ergebnisdatei.h"
#include "analysis/Auswertestand.h"
#include "drawing/Seitenmodus.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blockparser.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lasten.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Querschnitte.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Ergebnisauswahl.h"
#include "stressstrain/Varnok_Zustand.h"

// Takes a keyword block from the editor into the model tables. Eingabeliste_bearbeiten packs the
// block's lines and texts into an order, passes it to the installed editor service and stores the
// lines again; Block_uebernehmen then counts the entries, creates the table and interprets the
// lines, leaving the outcome in Block_vorhanden. The block number ties list, editor texts and
// interpreter together, and Editor_OK decides whether an existing block is rebuilt. A separate
// copy of the block lists serves to tell whether the input has unsaved changes.
int Editor_OK = 0;
// Holds entries only while block MAMI is edited; for other blocks LaFa_Nummernliste_fuellen leaves
// it empty.
Zeilenliste ListeLaFaNamen;

namespace {

bool AUFL_Muster_angeboten = false;  // the support samples are offered once per run

// The function object is created at the first call, so it can be assigned even while other files
// initialise their globals.
std::function<void(Blockeditor_Auftrag &)> &Dienst() {
  static std::function<void(Blockeditor_Auftrag &)> d;
  return d;
}

// The pointers refer to string literals, which live as long as the program; nothing here has to be
// freed.
struct Einrichtung {
  const char *Titel;
  const char *Spaltenkopf;
  const char *Stichwort;
  const char *Hinweis;
};

// Returns false for a number without an editor, such as 11 or 21, and leaves e as it was. Numbers
// 10 and 12 each stand for a pair of blocks edited in one list.
bool Einrichtung_von(int n, Einrichtung &e) {
  switch (n) {
    case 1:
      e = {"   Knotenkoordinaten", "Nr   x   y ", "KNOT", "..."};
      return true;
    case 2:
      e = {"  Knotenenanbindungen der Stäbe", "Stab    k-li    k-re", "STAB", "..."};
      return true;
    case 3:
      e = {"  Beschreibung der Auflager", "Typ     Kn.-Nrn.", "AUFL", "..."};
      return true;
    case 4:
      e = {"  Beschreibung der Federn", "Typ   Federzahl   Kn.-Nrn.", "FEDE", "..."};
      return true;
    case 5:
      e = {"  elastisch gebettete Stäbe", "c*b       Stab-Nrn.       ", "BETT", "..."};
      return true;
    case 6:
      e = {"  Gelenke (Mechanismen)", "Typ    Stab-Nrn.", "MECH", "..."};
      return true;
    case 7:
      e = {"  Kopplungen", "Typ-Art    jH-jN", "LINK", "..."};
      return true;
    case 8:
      e = {"  Liste sonstiger Materialien", "siehe Eingabebeschreibung", "MALI", "..."};
      return true;
    case 9:
      e = {"Materialzuordnung für die Stäbe", "Name     <n>        ", "STAM", "..."};
      return true;
    case 10:
      e = {"  Querschnitte der Stäbe (Blöcke QULI STAQ)", "siehe Eingabebeschreibung", "QULI", "0.01"};
      return true;
    case 12:
      e = {"  Lastfälle, Lastkombinationen (Blöcke LAFA LAKO)", "Typ   Parameter    <nr>  ", "LAFA",
           "siehe Eingabebeschreibung"};
      return true;
    case 13:
      e = {"  gp_Lastfälle (Blöcke LORD und LFGP)", "siehe Eingabebeschreibung", "LFGP", " "};
      return true;
    case 14:
      e = {"  Bildungsgesetze für MaxMin", "Typ   NrLF:Gamma    NrLF:Gamma   ... ", "MAMI", "..."};
      return true;
    case 15:
      e = {"  Massen", "", "", " "};
      return true;
    case 16:
      e = {"  Stabteilung für den Ausdruck der Schnittgr.", "n-Punkte   Stabnrn. ", "DRUS", ""};
      return true;
    case 17:
      e = {"  Stabteilung für den Ausdruck der Verformungen", "n-Punkte   Stabnrn.  ", "DRUV", ""};
      return true;
    case 18:
      e = {"  Erzeugung von Strukturen", "ka  ke  dk  dx  dy  sa  se  ds ", "STRU", ""};
      return true;
    case 19:
      e = {"  Textfeld", "siehe Eingabebeschreibung", "TEXT", ""};
      return true;
    case 20:
      e = {"  Bemaßung", "siehe Eingabebeschreibung", "BEMA", ""};
      return true;
    case 22:
      e = {"  Daten für die dynamische Berechnung", "siehe Eingabebeschreibung", "DYNA", ""};
      return true;
    case 23:
      e = {"  Eingabe der Spektralwerte Sa", "siehe Eingabebeschreibung", "SPEK", ""};
      return true;
    case 50:
      e = {"  Aussteifung", "", "ORVO", ""};
      return true;
    case 51:
      e = {"  Querschnittswerte", "", "QWER", ""};
      return true;
    case 52:
      e = {"  Varnok", "", "VARN", ""};
      return true;
    case 99:
      e = {"  gesamte Eingabeliste", "", "ORVO", ""};
      return true;
    default:
      return false;
  }
}

bool dreiD() { return isFAWE || isRAHM; }

// The module's list is known by the word VARNOK in its first line; an empty list is not one.
bool Varnok_Liste(const Zeilenliste &z) {
  return !z.empty() && z.front().find("VARNOK") != std::string::npos;
}

// The module's last data file: the one in hand, else the one remembered in the work folder.
bool Varnok_Datei_lesen(Zeilenliste &Zeilen) {
  std::string Name = Varnok_Datei;
  Textdatei t;
  if (Name.empty()) {
    const auto Merk = Arbeitsdatei("Tramino_VarnBsp.txt");
    if (!Merk.empty() && Textdatei_lesen(Merk, t) && !t.Zeilen.empty()) Name = t.Zeilen.front();
  }
  // t may still hold the remembered file that only supplied the name, so it is emptied before the
  // data file is read into it.
  t = {};
  if (Name.empty() || !Textdatei_lesen(Name, t)) return false;
  Zeilen.clear();
  for (std::string z : t.Zeilen) {
    // Trims both ends: "  a b \r" becomes "a b". A line of blanks alone ends up empty, since npos
    // erases everything in the first step, and is left out.
    z.erase(0, z.find_first_not_of(" \t\r"));
    z.erase(z.find_last_not_of(" \t\r") + 1);
    if (!z.empty()) Zeilen.push_back(z);
  }
  // False also means a readable file of another kind. Zeilen has been overwritten by then, so the
  // caller may use it only when the result is true.
  return Varnok_Liste(Zeilen);
}

// The sample lines offered when the block is empty; empty for a block without samples.
Zeilenliste Musterzeilen(int n) {
  // The samples depend on the state of the model, so the same block can be offered different lines
  // at different times.
  switch (n) {
    case 1:
      return dreiD() ? Zeilenliste{"1   0.   0.  0.", "2   5.   0.  0."}
                     : Zeilenliste{"1   0.   0.", "2   5.   0."};
    case 2: {
      char t[48];
      // Proposes one member fewer than there are nodes, as in a chain: 6 nodes give "1..5   1
      // 2".
      std::snprintf(t, sizeof t, "1..%i   1   2", nKnot - 1);
      return {t};
    }
    case 3:
      // Once results exist, or after the first offer, the support block opens without samples.
      // Blockbearbeitung_zuruecksetzen allows the offer again.
      if (AUFL_Muster_angeboten || Ergebnisse_vorhanden != 0) return {};
      AUFL_Muster_angeboten = true;
      if (isORVO) return {"HV  1 ", "V   2 "};
      if (isROST) return {"V   1"};
      return {"XYZ  1"};
    case 9:
      return {"S-235"};
    case 10:
      return {"QULI   // Block 1: Liste der Querschnitte", "[cm]", "RQ1  RQ  30 40    // als Beispiel",
              "STAQ   // Block 2: Querschnitte den Stäben zuweisen", "RQ1   "};
    case 12:
      return {"LAFA  g", dreiD() ? "KZ  5.0  2" : "GV  5.0  1"};
    case 13:
      return {"LORD", "", "", "LFGP"};
    default:
      return {};
  }
}

// The list block n is edited in: the block lists, the tool list, the whole input.
Zeilenliste *Editorliste(int n) {
  // Numbers 50 to 52 share one list, so its content may belong to another tool. A null result for
  // 11 and 21 makes Eingabeliste_bearbeiten refuse the block.
  if (n == 50 || n == 51 || n == 52) return &ListeWerkzeug;
  if (n == 11 || n == 21) return nullptr;
  return Blockliste(n);
}

// Flag slots can hold more than 1, for example the line count of DYNA; reduced to 0 or 1 they can
// be added and multiplied as conditions.
int Vorhanden(int Platz) { return Block_vorhanden[Platz] ? 1 : 0; }

// Interprets block n into its flag slot.
void interpretieren(int n, int Platz) {
  // Block n must have a list, since the pointer is dereferenced at once. The interpreter's return
  // value replaces the old flag.
  Block_vorhanden[Platz] = Blockliste_interpretieren(*Blockliste(n), n);
}

// Node and member masses are cleared only when block MASS is read again, so a
// cancelled edit keeps them.
void Massen_nullen() {
  Massenzeile_unbrauchbar.clear();
  // The whole created table is cleared, not just the nodes in use. Entries count from 1, hence one
  // element more than the table's size; a table that was not created is passed over.
  if (bKnotenAngelegt)
    for (double *v : {MasseKnotX, MasseKnotY, MasseKnotZ, MasseKnotRX, MasseKnotRY, MasseKnotRZ})
      if (v) std::fill(v, v + nKnotAngelegt + 1, 0.0);
  if (bStaebeAngelegt)
    for (double *v : {MasseStabX, MasseStabY, MasseStabZ, MasseStabRX, MasseStabRY, MasseStabRZ})
      if (v) std::fill(v, v + nStabAngelegt + 1, 0.0);
}

}  // namespace

// Returns a reference so that the program can install its editor by assignment. While none is
// installed, editing leaves the lines as they were prepared.
std::function<void(Blockeditor_Auftrag &)> &Blockeditor_Dienst() { return Dienst(); }

int LaFa_Nummernliste_fuellen(const Zeilenliste & /*Liste*/, int Block) {
  ListeLaFaNamen.clear();
  if (Block != Block_MAMI) return 1;
  // Combinations are numbered on after the load cases. Two cases g and w and one combination g+w
  // give " 1   g", " 2   w", a dividing line and " 3   g+w". The second bound in the loop keeps
  // the index within the names in hand.
  const int N = nFaelleAngelegt + nLaKoAngelegt;
  for (int k = 1; k <= N && k < static_cast<int>(LaFaName.size()); ++k) {
    std::string Name = LaFaName[k];
    // Cuts the trailing blanks; for a name of blanks alone npos + 1 is 0 and the name becomes
    // empty.
    Name.erase(Name.find_last_not_of(' ') + 1);
    char t[32];
    std::snprintf(t, sizeof t, "%2i   ", k);
    ListeLaFaNamen.push_back(t + Name);
    if (k == nFaelleAngelegt) ListeLaFaNamen.push_back("------------");
  }
  return 1;
}

// The result 1 means that the block could be offered for editing; whether it was confirmed is told
// only through OK.
int Eingabeliste_bearbeiten(int n, bool *OK) {
  if (OK) *OK = false;
  Einrichtung e{};
  Zeilenliste *Liste = Editorliste(n);
  if (!Einrichtung_von(n, e) || !Liste) return 0;
  if (n == Block_LINK) iKoppel = 0;
  if (n == Block_Werkzeug) {
    // The other list tools share the edit list: the module's own list comes back from its data file.
    if (!Varnok_Liste(ListeWerkzeug)) {
      // Lines of another tool are dropped first. If no module file can be read, the list stays
      // empty and the editor starts with blank lines.
      ListeWerkzeug.clear();
      Zeilenliste Datei;
      if (Varnok_Datei_lesen(Datei)) ListeWerkzeug = std::move(Datei);
    }
    Seiten_Modus = 2;
  }
  // Not zero when nodes, members, materials, some kind of support and some kind of load are
  // present. Supports and springs together count 2, so a complete input can give 2 or more: test
  // against 0, not for 1.
  if (n != Block_TEXT)
    Eingabe_vollstaendig = Vorhanden(Platz_KNOT) * Vorhanden(Platz_STAB) *
                           (Vorhanden(Platz_AUFL) + Vorhanden(Platz_FEDE) + Vorhanden(Platz_BETT)) *
                           Vorhanden(Platz_STAM) * (Vorhanden(Platz_LAFA) + Vorhanden(Platz_LORD));

  Blockeditor_Auftrag a;
  a.Block = n;
  a.Titel = e.Titel;
  a.Spaltenkopf = e.Spaltenkopf;
  a.Stichwort = e.Stichwort;
  a.Hinweis = e.Hinweis;
  a.Zeilen = *Liste;
  // At least one line must exist, because the next step takes the first one. A block without
  // samples therefore starts with two blank lines.
  if (a.Zeilen.empty()) {
    a.Zeilen = Musterzeilen(n);
    if (a.Zeilen.empty()) a.Zeilen = {"", ""};
  }
  a.Muster = a.Zeilen.front();
  LaFa_Nummernliste_fuellen(a.Zeilen, n);
  // The service works on a copy of the lines, and this copy is stored back whatever OK says. An
  // editor that cancels must therefore leave in Zeilen what the list is to keep.
  if (Dienst()) Dienst()(a);
  *Liste = std::move(a.Zeilen);
  if (OK) *OK = a.OK;
  return 1;
}

// A positive code opens the editor first, a negative one goes straight to the rebuild: 3 edits and
// rebuilds block 3, -3 only rebuilds it. The result 0 is returned for a number out of range; 1
// also covers a block that was left alone.
int Block_uebernehmen(int Code) {
  const int n = Code < 0 ? -Code : Code;
  if (n < 1 || n > 23 || n == 21) return 0;
  // Block DREI has no editor list, so it is only interpreted.
  if (Code > 0 && n != Block_DREI) Eingabeliste_bearbeiten(n);

  // Without a confirmed edit only nodes, members and the material list are rebuilt, and these only
  // while they are still missing.
  const bool neu_erlaubt = Editor_OK == 1 || (n == Block_KNOT && !Block_vorhanden[Platz_KNOT]) ||
                           (n == Block_STAB && !Block_vorhanden[Platz_STAB]) ||
                           (n == Block_MALI && !Block_vorhanden[Platz_MALI]);
  if (!neu_erlaubt) return 1;

  switch (n) {
    case Block_KNOT: {
      // The nodes of the last build, not the table's room: a faulty line added to the
      // block is shown by its own box, never as fewer nodes.
      const int vorher = nKnot;
      // The count sizes the table, so it must be taken before Knoten_anlegen, and the lines may be
      // interpreted only when the table exists. The other blocks with tables of their own follow
      // the same order.
      nKnot = Blockeintraege_zaehlen(ListeKNOT, -1);
      if (Knoten_anlegen()) interpretieren(1, Platz_KNOT);
      // Members may still refer to nodes that are gone, so the warning appears only when members
      // exist and the number has fallen, for example from 12 to 10.
      if (Block_vorhanden[Platz_STAB] && Block_vorhanden[Platz_KNOT] && vorher > nKnot) {
        char t[200];
        std::snprintf(t, sizeof t,
                      "Sie haben die Anzahl der Knoten verringert\ndeshalb sind 'alle' Eingabedaten zu "
                      "überprüfen !\nalt:  nK = %i,  neu: nK = %i",
                      vorher, nKnot);
        Meldung_zeigen(Meldung_Warnung, "Achtung", t);
      }
      nKnotAngelegt = nKnot;
      Status_ok = 1;
      break;
    }
    case Block_STAB:
      nStab = Blockeintraege_zaehlen(ListeSTAB, 1);
      if (Staebe_anlegen()) interpretieren(2, Platz_STAB);
      // Runs after each change of members, materials or sections, so the order of the sections
      // matches all three.
      Querschnitte_sortieren();
      break;
    case Block_AUFL:
      nLager = Blockeintraege_zaehlen(ListeAUFL, 2);
      if (Lager_anlegen()) {
        // Zeroed before the block is read again, so that counts of the previous reading do not
        // carry over; the springs below do the same with their own counter.
        nZaehler[5] = 0;
        interpretieren(3, Platz_AUFL);
      }
      break;
    case Block_FEDE:
      nFeder = Blockeintraege_zaehlen(ListeFEDE, 3);
      if (Federn_anlegen()) {
        nZaehler[6] = 0;
        interpretieren(4, Platz_FEDE);
      }
      break;
    case Block_BETT:
      interpretieren(5, Platz_BETT);
      break;
    case Block_MECH:
      // The releases of deleted lines must vanish.
      if (bStaebeAngelegt)
        for (int m = 1; m <= nStabAngelegt; ++m) GelenkLi[m] = GelenkRe[m] = StabArt[m] = 0;
      // Runs after the loop above has cleared both end releases and the member type, so only what
      // the lines now say remains.
      interpretieren(6, Platz_MECH);
      break;
    case Block_LINK:
      nLink = Blockeintraege_zaehlen(ListeLINK, 77);
      if (Kopplungen_anlegen()) {
        iKoppel = 0;
        interpretieren(7, Platz_LINK);
      }
      break;
    case Block_MALI:
      interpretieren(8, Platz_MALI);
      break;
    case Block_STAM:
      interpretieren(9, Platz_STAM);
      Querschnitte_sortieren();
      break;
    case Block_QULI:
      // The section count and the unit start afresh; otherwise a unit line such as [cm] from the
      // previous reading would still apply to a list that names none.
      nQuer = 0;
      QuerEinheit = 1.0;
      interpretieren(10, Platz_QULI);
      Querschnitte_sortieren();
      break;
    case Block_DREI:
      interpretieren(11, Platz_DREI);
      break;
    case Block_LAFA:
      nLastZeilen = 0;
      nLaKo = 0;
      nLaFa = Blockeintraege_zaehlen(ListeLAFA, 12);
      if (LaFa_anlegen(1)) {
        // The counts were needed only to create the tables. They return to 0 before the lines are
        // read, otherwise the cases would be added to those already counted.
        nLaKo = nLaFa = 0;
        Lastdateien_oeffnen();
        interpretieren(12, Platz_LAFA);
        // The pictures draw the loads from the element table: it follows the block at once.
        Lastelemente_lesen();
        // The selector follows the new load cases, so it comes after the block and the load
        // elements have been read.
        Ergebnisauswahl_fuellen();
      }
      break;
    case Block_LORD:
      nLaKo = 0;
      nLaFa = 2;
      if (LaFa_anlegen(0)) {
        nLastZeilen = 0;
        // LORD takes the place of the ordinary load cases, so their flags and that of the MaxMin
        // rules are withdrawn. LaFa_neu_interpretieren does the opposite and drops LORD.
        Block_vorhanden[Platz_LAFA] = Block_vorhanden[Platz_MAMI] = Block_vorhanden[Platz_12] = 0;
        Lastdateien_oeffnen();
        interpretieren(13, Platz_LORD);
        Lastelemente_lesen();
        Ergebnisauswahl_fuellen();
      }
      break;
    case Block_MAMI:
      // This count only tells whether the block has entries. It is set back to 0 before the
      // reading, and an empty block leaves its flag at 0.
      nMaMi = Blockeintraege_zaehlen(ListeMAMI, 13);
      Block_vorhanden[Platz_MAMI] = 0;
      if (nMaMi > 0) {
        nMaMi = 0;
        interpretieren(14, Platz_MAMI);
      }
      break;
    case Block_MASS:
      Massen_nullen();
      interpretieren(15, Platz_MASS);
      break;
    case Block_DRUS:
      interpretieren(16, Platz_DRUS);
      break;
    case Block_DRUV:
      interpretieren(17, Platz_DRUV);
      break;
    case Block_DYNA:
      interpretieren(22, Platz_DYNA);
      // The number of lines replaces the flag set by the interpreter just before; the order of
      // these two steps matters.
      Block_vorhanden[Platz_DYNA] = static_cast<int>(ListeDYNA.size());
      break;
    case Block_SPEK:
      interpretieren(23, Platz_SPEK);
      break;
    case Block_STRU: {
      std::string Bericht = "Listenfehler:\n";
      int Fehler = 0;
      // Bericht and Fehler are filled during the generation, and the box appears only if at least
      // one error was counted.
      Block_vorhanden[Platz_STRU] = Knoten_Staebe_aufbauen(Bericht, Fehler);
      if (Fehler > 0) Meldung_zeigen(Meldung_Warnung, "Achtung", Bericht);
      break;
    }
    case Block_TEXT:
      Textfeld_vorhanden = Textfeld_lesen();
      // After this case the value is never 0, so the text field counts as present even when the
      // reading returned 0.
      if (Textfeld_vorhanden == 0) Textfeld_vorhanden = 1;
      break;
    case Block_BEMA:
      // Only the delete command removes the text field; editing the dimension lines keeps it.
      if (Code < 0) {
        Textfeld_vorhanden = 0;
        ListeTEXT.clear();
      }
      break;
    default:
      break;
  }
  // Pictures and loads read the member lengths: they follow the nodes and members in hand.
  if ((n == Block_KNOT || n == Block_STAB || n == Block_STRU) && bKnotenAngelegt && bStaebeAngelegt)
    Darstellungslaengen_berechnen(nKnot, xKnot, yKnot, zKnot, std::min(nStab, nStabAngelegt), StabKnotLi,
                                  StabKnotRe, isFAWE || isRAHM, StabLaenge, Pfeillaenge, Achsenlaenge);
  return 1;
}

// Needs no editor and ignores Editor_OK. Returns 0 without a LAFA block or when the tables cannot
// be created; in both cases the LORD lines are kept.
int LaFa_neu_interpretieren() {
  if (!Block_vorhanden[Platz_LAFA]) return 0;
  nLaKo = 0;
  nLaFa = Blockeintraege_zaehlen(ListeLAFA, 12);
  if (!LaFa_anlegen(1)) return 0;
  Lastdateien_oeffnen();
  // Must follow LaFa_anlegen, which needs the counts, and precede the reading, which starts from
  // 0.
  nLaKo = nLaFa = nLastZeilen = nLast = 0;
  interpretieren(12, Platz_LAFA);
  Block_vorhanden[Platz_LORD] = 0;
  ListeLORD.clear();
  Lastelemente_lesen();
  return 1;
}

namespace {
std::vector<Zeilenliste> Eingabestand;  // the block lists as the input file holds them

// The pointers show the lists as they are at the moment of use. Their order must stay the same
// between remembering and comparing, because the copies are matched by position. The tool list is
// not among them, so its edits do not count as unsaved input.
std::vector<const Zeilenliste *> Eingabelisten() {
  return {&ListeKNOT, &ListeSTAB, &ListeAUFL, &ListeFEDE, &ListeBETT, &ListeMECH, &ListeLINK, &ListeMALI,
          &ListeSTAM, &ListeQULI, &ListeDREI, &ListeLAFA, &ListeLORD, &ListeMAMI, &ListeMASS, &ListeDRUS,
          &ListeDRUV, &ListeSTRU, &ListeTEXT, &ListeBEMA, &ListeDYNA, &ListeSPEK};
}
}  // namespace

// Stores full copies, so later edits do not change them. To be called once the lists and the file
// agree, as after the save in the calculation command.
void Eingabestand_merken() {
  Eingabestand.clear();
  for (const Zeilenliste *l : Eingabelisten()) Eingabestand.push_back(*l);
}

bool Eingabe_ungesichert() {
  const auto Listen = Eingabelisten();
  bool leer = true;
  for (const Zeilenliste *l : Listen) leer = leer && l->empty();
  if (leer) return false;  // nothing to lose
  // No state has been remembered yet, so any content counts as unsaved.
  if (Eingabestand.size() != Listen.size()) return true;
  // Compares line by line as text; even one added blank makes the input unsaved.
  for (size_t i = 0; i < Listen.size(); ++i)
    if (*Listen[i] != Eingabestand[i]) return true;
  return false;
}

// With the remembered state gone, lists that still have lines count as unsaved. The installed
// editor service stays in place.
void Blockbearbeitung_zuruecksetzen() {
  Eingabestand.clear();
  Editor_OK = 0;
  ListeLaFaNamen.clear();
  AUFL_Muster_angeboten = false;
}
