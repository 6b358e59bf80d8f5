// Input file and block lists: reading, writing, structure type and titles.
#include "model/Eingabedatei.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Toolbox.h"
#include "model/Dateien.h"
#include "model/Modell.h"
#include "model/Para.h"

std::string Eingabedatei_Name;

std::string Blatt_Titel;
std::string Titel1;
std::string Aufgaben_Text;
int Tipp_zeigen = 0;
int Tipp_Liste = 0;
double Achsenlaenge = 0.1;
double Pfeillaenge = 0.05;
// Encoding and line ends of the accepted input, kept without its lines. It belongs to the file
// named in Eingabe_Format_Pfad, so the two must change together.
Textdatei Eingabe_Format;
std::string Eingabe_Format_Pfad;

namespace {

// PARA and ENDE have no block list; the reader tests for these two values before it asks
// Blockliste for one.
constexpr int Block_PARA = -1;
constexpr int Block_ENDE = -2;

// Where two keywords share a list, as LAFA and LAKO do, the stored keyword line is what separates
// their lines later. The second keyword has slot -1, so LAKO alone does not set the flag of LAFA.
struct Schluessel {
  const char *Wort;
  int Block;
  int Platz;  // flag slot the keyword sets, -1 none
  bool Kopf;  // the keyword line stays in the list (one list serves two blocks)
};

// Search order: the first keyword found in a line decides.
constexpr Schluessel Schluesselwoerter[] = {
    {"KNOT", Block_KNOT, Platz_KNOT, false}, {"STAB", Block_STAB, Platz_STAB, false},
    {"AUFL", Block_AUFL, Platz_AUFL, false}, {"FEDE", Block_FEDE, Platz_FEDE, false},
    {"BETT", Block_BETT, Platz_BETT, false}, {"MECH", Block_MECH, Platz_MECH, false},
    {"LINK", Block_LINK, Platz_LINK, false}, {"MALI", Block_MALI, Platz_MALI, false},
    {"STAM", Block_STAM, Platz_STAM, false}, {"QULI", Block_QULI, Platz_QULI, true},
    {"STAQ", Block_QULI, -1, true},          {"LAFA", Block_LAFA, Platz_LAFA, true},
    {"LAKO", Block_LAFA, -1, true},          {"LORD", Block_LORD, Platz_LORD, true},
    {"LFGP", Block_LORD, -1, true},          {"MAMI", Block_MAMI, Platz_MAMI, false},
    {"MASS", Block_MASS, Platz_MASS, false}, {"DRUS", Block_DRUS, Platz_DRUS, false},
    {"DRUV", Block_DRUV, Platz_DRUV, false}, {"STRU", Block_STRU, Platz_STRU, false},
    {"BEMA", Block_BEMA, -1, false},         {"DYNA", Block_DYNA, Platz_DYNA, false},
    {"SPEK", Block_SPEK, Platz_SPEK, false}, {"PARA", Block_PARA, -1, false},
    {"TEXT", Block_TEXT, -1, false},         {"ENDE", Block_ENDE, -1, false},
};

// The word may stand anywhere in the line and is case-sensitive. Table order decides, not
// position: a line "STAB KNOT" counts as KNOT.
const Schluessel *Schluessel_finden(const std::string &Zeile) {
  for (const auto &s : Schluesselwoerter)
    if (Zeile.find(s.Wort) != std::string::npos) return &s;
  return nullptr;
}

// Blocks in the order they are written, with the keyword line of each and, for the
// lists that keep their own header lines, the second header word.
struct Ausgabeblock {
  int Block;
  const char *Wort;
  const char *Wort2;
};
constexpr Ausgabeblock Ausgabefolge[] = {
    {Block_KNOT, "KNOT", nullptr}, {Block_STAB, "STAB", nullptr}, {Block_AUFL, "AUFL", nullptr},
    {Block_FEDE, "FEDE", nullptr}, {Block_BETT, "BETT", nullptr}, {Block_MECH, "MECH", nullptr},
    {Block_LINK, "LINK", nullptr}, {Block_MALI, "MALI", nullptr}, {Block_STAM, "STAM", nullptr},
    {Block_QULI, "QULI", "STAQ"},  {Block_LAFA, "LAFA", "LAKO"},  {Block_LORD, "LORD", "LFGP"},
    {Block_MAMI, "MAMI", nullptr}, {Block_MASS, "MASS", nullptr}, {Block_DRUS, "DRUS", nullptr},
    {Block_DRUV, "DRUV", nullptr}, {Block_STRU, "STRU", nullptr}, {Block_BEMA, "BEMA", nullptr},
    {Block_TEXT, "TEXT", nullptr}, {Block_DYNA, "DYNA", nullptr}, {Block_SPEK, "SPEK", nullptr},
};

constexpr const char *Leerraum = " \t\r\n\f\v";

std::string Trimmen(const std::string &s) {
  // A line of blanks has no first character; without the early return, substr would get npos and
  // throw.
  const size_t a = s.find_first_not_of(Leerraum);
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(Leerraum) - a + 1);
}

bool ist_leer(const std::string &s) { return s.find_first_not_of(Leerraum) == std::string::npos; }

// The file type is tested before opening, because opening a pipe could block. A failed query
// counts as not readable.
bool Datei_lesbar(const std::string &Pfad) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(Pfad, ec)) return false;
  std::ifstream f(Pfad, std::ios::binary);
  return static_cast<bool>(f);
}

// Equal spelling matches even while no such file exists. Only different spellings go to the file
// system, which also recognises links and relative paths; an error there, such as a missing file,
// counts as different.
bool gleiche_Datei(const std::string &a, const std::string &b) {
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// The first characters of a line, for a message that names it.
std::string Anfang(const std::string &s) {
  const std::string a = UTF8_anfang(s, 40);
  return a.size() < s.size() ? a + " ..." : a;
}

// What a control character in a line is, in the user's words.
std::string Steuerzeichen_Name(char c) {
  switch (c) {
    case '\r':
      return "Wagenrücklauf (CR)";
    case '\v':
      return "vertikaler Tabulator (VT)";
    case '\f':
      return "Seitenvorschub (FF)";
    case '\0':
      return "Nullbyte";
    default:
      return Text_formatiert("Steuerzeichen 0x%02X", static_cast<unsigned char>(c));
  }
}

}  // namespace

std::string Speicherdatum() {
  std::string Datum;
  Datum_holen(Datum);
  return Datum;
}

// Leads from a result or tip file back to its input: "Halle_erg.txt" gives "Halle.txt", or
// "Halle.TXT" when only that one is readable. If neither is readable, the ".txt" form is returned,
// and the later reading reports the failure. All four suffixes are 8 characters long, so one cut
// serves them all. Any other name comes back unchanged.
std::string Eingabename_normalisieren(const std::string &Name) {
  std::string Ordner, Datei;
  Pfad_teilen(Name, Ordner, Datei);
  for (const char *Zusatz : {"_erg.txt", "_erg.TXT", "_tip.txt", "_tip.TXT"}) {
    const size_t n = Datei.size();
    if (n < 8 || Datei.compare(n - 8, 8, Zusatz) != 0) continue;
    const std::string Basis = Name.substr(0, Name.size() - 8);
    if (!Datei_lesbar(Basis + ".txt") && Datei_lesbar(Basis + ".TXT")) return Basis + ".TXT";
    return Basis + ".txt";
  }
  return Name;
}

// Returns 1 when the file was taken over and 0 when it was refused or the reading was stopped. The
// checks before the main loop run before any line goes into a block list, so Esc inside the loop
// is the only exit that has lines to undo. The type flags, however, may already have changed when
// a file is refused for its control characters.
int Eingabedatei_einlesen(bool Eingabe_zuordnen) {
  nLaFa = 0;
  nLaKo = 0;
  Job_verwerfen();
  Job_der_Eingabe_verwerfen();
  Parafehler_vergessen();

  if (Eingabe_zuordnen) Eingabedatei_Name = Eingabename_normalisieren(Eingabedatei_Name);
  Datei_schliessen(&fileEin);  // the input is read by name, read-only
  Textdatei Format;
  std::string Grund;
  if (!Textdatei_lesen(Eingabedatei_Name, Format, &Grund)) {
    Meldung_zeigen(Meldung_Fehler, "Fehler", "Dateizugriff fehlgeschlagen\n" + Grund);
    return 0;
  }
  if (Format.nur_CR) {
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Die Datei hat keine Zeilenenden, die das Programm liest (nur CR, wie alte "
                   "Mac-Dateien; erwartet sind LF oder CR LF):\n" +
                       Eingabedatei_Name + "\nDie Datei wurde nicht gelesen.");
    return 0;
  }
  // The lines move out, so that Format later carries only the encoding and line ends into
  // Eingabe_Format. The clear gives the moved-from list a defined empty state.
  Zeilenliste Zeilen = std::move(Format.Zeilen);
  Format.Zeilen.clear();

  Tipp_zeigen = Tipp_Liste = Datei_lesbar(Abgeleiteter_Name(Eingabedatei_Name, "_tip.txt")) ? 1 : 0;

  const std::string Zeile1 = Zeilen.empty() ? std::string() : Zeilen[0];
  // The type word stands before the comment; one named in the comment alone still counts.
  const std::string Kopf = Zeile1.substr(0, Zeile1.find("//"));
  // Collects the type words found before the comment: "ORVO RAHM" gives "ORVO und RAHM". A single
  // type contains no blank, so a blank in the result means more than one.
  std::string Typen;
  for (const char *Typ : {"ORVO", "ROST", "FAWE", "RAHM"})
    if (Kopf.find(Typ) != std::string::npos) Typen += Typen.empty() ? Typ : std::string(" und ") + Typ;
  if (Typen.find(' ') != std::string::npos) {
    ListeMeldung.push_back("Zwei Strukturtypen in Zeile 1: " + Anfang(Zeile1));
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Zeile 1 nennt mehr als einen Strukturtyp (" + Typen + "), es gilt nur einer:\n" +
                       Eingabedatei_Name + "\nDie Datei wurde nicht gelesen.");
    return 0;
  }
  const std::string &Typzeile = Typen.empty() ? Zeile1 : Kopf;
  isFAWE = Typzeile.find("FAWE") != std::string::npos;
  isRAHM = Typzeile.find("RAHM") != std::string::npos;
  isORVO = Typzeile.find("ORVO") != std::string::npos;
  isROST = Typzeile.find("ROST") != std::string::npos;
  if (!isFAWE && !isRAHM && !isORVO && !isROST) {
    // The file is refused, yet one type flag stays set; ORVO is also the type after a reset.
    isORVO = 1;
    ListeMeldung.push_back("Kein Strukturtyp in Zeile 1: " + Anfang(Zeile1));
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Kein Strukturtyp in Zeile 1 (ORVO, ROST, FAWE oder RAHM):\n" + Eingabedatei_Name +
                       "\nDie Datei wurde nicht gelesen.");
    return 0;
  }
  // A line end of another system or a page feed inside a line would join two lines or
  // split a number without a word: such a file is named with its lines, not read.
  {
    Zeilenliste Steuer;
    size_t Anzahl = 0;
    for (size_t i = 0; i < Zeilen.size(); ++i) {
      // Trimming comes first, so a CR or form feed at either end of a line is accepted and only
      // one between other characters counts. Tabs are allowed there too.
      const std::string z = Trimmen(Zeilen[i]);
      const auto p = std::find_if(z.begin(), z.end(), [](char c) {
        return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
      });
      if (p == z.end()) continue;
      // Every affected line is counted but only the first 10 are described; with 14 of them the
      // message ends in "... (14 Zeilen)".
      if (++Anzahl > 10) continue;
      std::string gezeigt = Anfang(z);
      // The shown copy gets '?' so that the character cannot disturb the message; its name comes
      // from the untouched line.
      for (char &c : gezeigt)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) c = '?';
      Steuer.push_back("Zeile " + std::to_string(i + 1) + ": " + Steuerzeichen_Name(*p) +
                       " mitten in der Zeile: " + gezeigt);
    }
    if (Anzahl > 0) {
      std::string Text = "Steuerzeichen in " + Eingabedatei_Name + ":\n";
      for (const std::string &z : Steuer) Text += z + "\n";
      if (Anzahl > Steuer.size()) Text += "... (" + std::to_string(Anzahl) + " Zeilen)\n";
      Text += "Die Datei wurde nicht gelesen. Ersetzen Sie die Zeichen durch Leerzeichen oder Zeilenwechsel.";
      ListeMeldung.insert(ListeMeldung.end(), Steuer.begin(), Steuer.end());
      Meldung_zeigen(Meldung_Fehler, "Fehler", Text);
      return 0;
    }
  }
  // Replaced only after the last check, so a refused file leaves the format and path of the
  // earlier input together.
  Eingabe_Format = Format;
  Eingabe_Format_Pfad = Eingabedatei_Name;

  // States: 2 first title expected, 3 second title, 1 inside a block, 4 inside PARA,
  // 0 ignoring (before the first keyword and after ENDE).
  int Zustand = 2;
  // State 1 is entered only right after this pointer has been assigned, which the push in that
  // state relies on.
  Zeilenliste *aktuell = nullptr;
  Zeilenliste Hinweise;
  // A large input shows how far it is and stops at Esc, five times a second at most.
  auto Takt = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  for (size_t i = 1; i < Zeilen.size(); ++i) {
    // The cheap index test comes first, so the clock is read only once per 4096 lines. Takt starts
    // a second in the past, so the check at index 4096 normally passes at once. An input of up to
    // 4096 lines shows no progress and does not test for Esc.
    if (i % 4096 == 0 && std::chrono::steady_clock::now() - Takt > std::chrono::milliseconds(200)) {
      Takt = std::chrono::steady_clock::now();
      Statustext_setzen(3, "Lesen: Zeile " + std::to_string(i) + " von " + std::to_string(Zeilen.size()) +
                               "  (Esc bricht ab)");
      if (Escape_gedrueckt()) {
        Statustext_setzen(3, " ");
        Blocklisten_loeschen(0);  // no half model stays behind
        Modell_zuruecksetzen();
        Meldung_zeigen(Meldung_Warnung, "Abbruch",
                       "Das Lesen von " + Eingabedatei_Name + " wurde in Zeile " + std::to_string(i) +
                           " abgebrochen (Esc).\nEs ist kein System geladen.");
        return 0;
      }
    }
    const std::string &roh = Zeilen[i];
    const std::string z = Trimmen(roh);
    const int Nr = static_cast<int>(i) + 1;
    ListeAlle.push_back(z);
    if (const Schluessel *s = Schluessel_finden(z)) {
      if (s->Block == Block_PARA) {
        Zustand = 4;
        PARA_lesen(roh);
      } else if (s->Block == Block_ENDE) {
        Zustand = 0;
      } else {
        aktuell = Blockliste(s->Block);
        // The keyword alone sets the flag, so a block without lines counts as present too.
        if (s->Platz >= 0) Block_vorhanden[s->Platz] = 1;
        if (s->Kopf) aktuell->push_back(z);
        Zustand = 1;
      }
      continue;
    }
    const int n = static_cast<int>(Zeichen_zaehlen(z));
    // Only notes the excess; the line itself is kept in full. It serves block and PARA lines,
    // since the titles have limits of their own.
    const auto zu_lang_pruefen = [&] {
      if (n > Eingabezeile_max)
        Hinweise.push_back("Zeile " + std::to_string(Nr) + " hat " + std::to_string(n) +
                           " Zeichen (erlaubt " + std::to_string(Eingabezeile_max) + "): " + Anfang(z));
    };
    switch (Zustand) {
      case 1:
        aktuell->push_back(z);
        zu_lang_pruefen();
        break;
      case 2:
        Blatt_Titel = Titel1 = z;
        Zustand = 3;
        if (n > Blatt_Titel_max)
          Hinweise.push_back("Zeile " + std::to_string(Nr) + ": der Blatt-Titel hat " + std::to_string(n) +
                             " Zeichen, auf dem Blatt stehen die ersten " + std::to_string(Blatt_Titel_max));
        break;
      case 3:
        Aufgaben_Text = z;
        // From here on lines go only into ListeAlle, until a keyword selects a block or PARA.
        Zustand = 0;
        if (n > Aufgaben_Text_max)
          Hinweise.push_back("Zeile " + std::to_string(Nr) + ": der Aufgabentext hat " + std::to_string(n) +
                             " Zeichen, auf dem Blatt stehen die ersten " +
                             std::to_string(Aufgaben_Text_max));
        break;
      case 4:
        PARA_lesen(roh);
        zu_lang_pruefen();
        break;
      default:
        break;
    }
  }

  // Progress can appear only once index 4096 exists, hence the same limit for blanking the field.
  if (Zeilen.size() > 4096) Statustext_setzen(3, " ");
  if (!Hinweise.empty()) {
    std::string Text = "Zu lange Zeilen in " + Eingabedatei_Name + ":\n";
    // The message shows at most 10 notices, while ListeMeldung receives all of them.
    for (size_t k = 0; k < Hinweise.size() && k < 10; ++k) Text += Hinweise[k] + "\n";
    if (Hinweise.size() > 10) Text += "...\n";
    Text += "Die Zeilen bleiben ungekürzt in der Datei.";
    ListeMeldung.insert(ListeMeldung.end(), Hinweise.begin(), Hinweise.end());
    Meldung_zeigen(Meldung_Warnung, "Achtung", Text);
  }
  return 1;
}

int Eingabetext_aufbauen() {
  ListeAlle.clear();
  // ROST is also what is written when none of the other three flags is set.
  ListeAlle.push_back(isFAWE ? "FAWE" : isRAHM ? "RAHM" : isORVO ? "ORVO" : "ROST");
  ListeAlle.push_back(Blatt_Titel);
  ListeAlle.push_back(Aufgaben_Text);

  bool nach_TEXT = false;
  for (const auto &a : Ausgabefolge) {
    const Zeilenliste &Liste = *Blockliste(a.Block);
    const bool TEXT = a.Block == Block_TEXT;
    // The first line that is not blank decides whether the block has content and, for lists with
    // their own header, whether that header is there.
    const auto erste =
        std::find_if(Liste.begin(), Liste.end(), [](const std::string &z) { return !ist_leer(z); });
    // Every block with lines is written, also one whose lines the model build found
    // faulty (its flag is then 0), so that nothing the user typed is lost.
    bool schreiben = TEXT ? !Liste.empty() : erste != Liste.end();
    const int Platz = Blockplatz_von(a.Block);
    // A block that is flagged but empty is written as its keyword alone, so that the next reading
    // sets the flag again.
    if (!TEXT && Platz >= 0 && Block_vorhanden[Platz]) schreiben = true;
    if (!schreiben) continue;

    // The separator after TEXT would come back as an empty line of TEXT.
    if (!nach_TEXT) ListeAlle.push_back("  ");
    nach_TEXT = TEXT;
    // Lists without a second word never hold their keyword line, so it is added here. A shared
    // list normally brings its own, and one that begins with LAKO gets no LAFA in front.
    if (!a.Wort2) {
      ListeAlle.push_back(a.Wort);
    } else if (erste == Liste.end() ||
               (erste->find(a.Wort) == std::string::npos && erste->find(a.Wort2) == std::string::npos)) {
      ListeAlle.push_back(a.Wort);  // lines without their header would join the block before
    }
    for (const auto &z : Liste) {
      std::string t = Trimmen(z);
      // Blank lines carry meaning only in TEXT; in other blocks they are dropped on writing.
      if (t.empty() && !TEXT) continue;
      ListeAlle.push_back(std::move(t));
    }
  }
  PARA_schreiben(ListeAlle);
  ListeAlle.push_back("ENDE");
  return 1;
}

// Saves Liste under Pfad; returns 0 after a message when writing fails. With neu_aufbauen 1 the
// text is rebuilt in ListeAlle, so it reaches the file only if the caller passes that list as
// Liste. Writing goes by name, which is why the stream Datei is closed beforehand.
int Eingabedatei_schreiben(FILE *&Datei, int neu_aufbauen, Zeilenliste &Liste, const std::string &Pfad) {
  const std::string Datum = Speicherdatum();
  if (neu_aufbauen == 1) Eingabetext_aufbauen();
  Datei_schliessen(&Datei);

  // Works on a copy, since the date and the later move must not alter the caller's list.
  Zeilenliste Aus = Liste;
  if (!Aus.empty()) {
    // Line 1: the old comment (the date of the last save) gives way to the new date;
    // a line that is all comment keeps its text.
    std::string z = Aus[0];
    // Searching from position 1 spares a line that begins with "//". "RAHM  // old date" is cut to
    // "RAHM" and then gets the new date.
    const size_t p = z.find("//", 1);
    if (p != std::string::npos) z.erase(p);
    // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    z.erase(z.find_last_not_of(" \t") + 1);
    Aus[0] = z + "    // " + Datum;
  }

  Textdatei Datei_neu;  // a new file: UTF-8 with "\n"
  // For the input the remembered format is used without reading the file again; another existing
  // file is read only to learn its format.
  const bool Eingabe = gleiche_Datei(Pfad, Eingabe_Format_Pfad);
  if (Eingabe) {
    Datei_neu = Eingabe_Format;
  } else if (Textdatei_lesen(Pfad, Datei_neu)) {
    Datei_neu.Zeilen.clear();  // an existing file keeps its encoding and line ends
  }
  Datei_neu.letzte_Zeile_beendet = true;
  // A character that Windows-1252 cannot hold is kept by writing UTF-8 instead.
  bool umgestellt = false;
  if (Datei_neu.Kodierung == Textkodierung::Windows1252) {
    // Converts each line to Windows-1252 and back; a line that comes back different holds a
    // character that would be lost.
    for (const auto &z : Aus)
      if (Windows1252_nach_UTF8(UTF8_nach_Windows1252(z)) != z) umgestellt = true;
    if (umgestellt) Datei_neu.Kodierung = Textkodierung::UTF8;
  }
  Datei_neu.Zeilen = std::move(Aus);

  std::string Grund;
  if (!Textdatei_schreiben(Pfad, Datei_neu, &Grund)) {
    Meldung_zeigen(Meldung_Fehler, "Fehler", "Dateizugriff fehlgeschlagen\n" + Grund);
    return 0;
  }
  // Done only after a successful write. A change to UTF-8 is remembered this way, so the next save
  // of the input stays with it.
  if (Eingabe) {
    Datei_neu.Zeilen.clear();
    Eingabe_Format = std::move(Datei_neu);
  }
  if (umgestellt)
    Meldung_zeigen(Meldung_Warnung, "Achtung",
                   "Der Text enthält Zeichen, die es in Windows-1252 nicht gibt;\n" + Pfad +
                       "\nwurde deshalb als UTF-8 gespeichert.");
  return 1;
}

// Node and member arrays count from 1; element 0 is not used. Laengen needs room for index nS, and
// z is read only when dreiD is set. The longest member decides Pfeil, the extent of all nodes
// decides Achse.
void Darstellungslaengen_berechnen(int nK, const double *x, const double *y, const double *z, int nS,
                                   const int *Li, const int *Re, bool dreiD, double *Laengen, double &Pfeil,
                                   double &Achse) {
  double Lmax = 0.0;
  for (int m = 1; m <= nS; ++m) {
    const int a = Li[m], b = Re[m];
    double L = 0.0;
    // A member with a node number outside 1..nK gets length 0, so the coordinate arrays are never
    // read with a bad index.
    if (a >= 1 && a <= nK && b >= 1 && b <= nK) {
      const double dx = x[b] - x[a], dy = y[b] - y[a], dz = dreiD ? z[b] - z[a] : 0.0;
      L = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    Laengen[m] = L;
    Lmax = std::max(Lmax, L);
  }
  // A longest member of 0.8 gives 0.05, one of 1.0 gives 0.1; without members it is 0.05.
  Pfeil = Lmax < 1.0 ? 0.05 : 0.1;

  double D2 = 0.0;
  // Without nodes there is no smallest or largest value to dereference; the extent then stays 0
  // and Achse becomes 0.1.
  if (nK >= 1) {
    const auto Spanne = [&](const double *v) {
      const auto [lo, hi] = std::minmax_element(v + 1, v + nK + 1);
      return *hi - *lo;
    };
    const double ex = Spanne(x), ey = Spanne(y), ez = dreiD ? Spanne(z) : 0.0;
    D2 = ex * ex + ey * ey + ez * ez;
  }
  // Diagonal of the box around all nodes: sides 3 and 4 give 5 and Achse 0.5, sides 30 and 40 give
  // 50 and Achse 5. Above 10 the truncated tenth is at least 1, so Achse does not fall below the
  // step before.
  const double D = std::sqrt(D2);
  if (D <= 2.0)
    Achse = 0.1;
  else if (D <= 5.0)
    Achse = 0.5;
  else if (D <= 10.0)
    Achse = 1.0;
  else
    Achse = std::trunc(D / 10.0);
}

// Returns to the start state with ORVO as the only type flag set. The format path must go together
// with the format, or a later save to that path would take the default format for that of the
// input.
void Eingabe_zuruecksetzen() {
  Blocklisten_zuruecksetzen();
  Eingabedatei_Name.clear();
  isORVO = 1;
  isROST = isFAWE = isRAHM = 0;
  Blatt_Titel.clear();
  Titel1.clear();
  Aufgaben_Text.clear();
  Tipp_zeigen = Tipp_Liste = 0;
  Achsenlaenge = 0.1;
  Pfeillaenge = 0.05;
  Eingabe_Format = Textdatei{};
  Eingabe_Format_Pfad.clear();
}
