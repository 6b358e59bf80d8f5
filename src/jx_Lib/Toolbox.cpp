// The seam to the window system, its headless implementation, and the shared
// text, path and list services of the dialogs and lists.
#include "jx_Lib/Toolbox.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

Fensterkennung hHauptfenster = 0;
std::string Ergebnisdatei_Name;

namespace {
Fensterdienste *installiert = nullptr;

bool ist_Trenner(char c) { return c == '/' || c == '\\'; }

// Position of the last separator from the second character on, or npos.
size_t letzter_Trenner(const std::string &Pfad) {
  // The decrement in the condition makes i run from size - 1 down to 1; an empty path ends at
  // once. Index 0 is left out so that callers can treat a file in the root folder separately.
  for (size_t i = Pfad.size(); i-- > 1;)
    if (ist_Trenner(Pfad[i])) return i;
  return std::string::npos;
}

// The comparison is case-sensitive, so a name ending in ".Txt" keeps its ending and only gets
// "_erg.txt" appended.
bool endet_mit(const std::string &s, const char *Ende) {
  const std::string e(Ende);
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// Result list of an input: a trailing ".txt"/".TXT" of the name becomes "_erg.txt";
// a ".txt" elsewhere (a folder name) stays.
std::string Ergebnisname(const std::string &Eingabe) {
  std::string Name = Eingabe;
  if (endet_mit(Name, ".txt") || endet_mit(Name, ".TXT")) Name.resize(Name.size() - 4);
  return Name + "_erg.txt";
}
}  // namespace

// Built on first use, so it is also available to code that runs during static initialisation.
KopfloseDienste &Kopflose_Dienste() {
  static KopfloseDienste d;
  return d;
}

void Fensterdienste_setzen(Fensterdienste *d) {
  installiert = d;
  if (!d) hHauptfenster = 0;
}

// Looked up afresh on every call; a reference kept by a caller would not follow a later
// Fensterdienste_setzen.
Fensterdienste &Fensterdienste_aktuell() {
  return installiert ? *installiert : static_cast<Fensterdienste &>(Kopflose_Dienste());
}

int KopfloseDienste::Meldung(int Art, const std::string &Titel, const std::string &Text) {
  // Unknown kinds, and Meldung_schlicht as well, are neither recorded nor printed. Plain boxes
  // therefore come in through Meldung_einfach as Meldung_Information with an empty title.
  if (Art != Meldung_Warnung && Art != Meldung_Information && Art != Meldung_Frage && Art != Meldung_Fehler &&
      Art != Meldung_Fatal)
    return 0;
  Meldungen.push_back({Art, Titel, Text});
  // A caption that ends in a colon ("Fehler:") gets no second one.
  const char *Trenner = Titel.empty() ? "" : Titel.back() == ':' ? " " : ": ";
  if (nach_stderr) std::fprintf(stderr, "%s%s%s\n", Titel.c_str(), Trenner, Text.c_str());
  if (Art == Meldung_Frage) return Antwort_Frage;
  if (Art == Meldung_Fatal) return Antwort_Fatal;
  return 0;
}

void KopfloseDienste::Meldung_einfach(const std::string &Text) { Meldung(Meldung_Information, "", Text); }

void KopfloseDienste::Statustext(int Feld, const std::string &Text) {
  if (Feld < 0) return;
  // The vector grows on demand: a first text for pane 3 creates four entries, the first three
  // empty.
  if (Status.size() <= static_cast<size_t>(Feld)) Status.resize(Feld + 1);
  Status[Feld] = Text;
}

bool KopfloseDienste::Text_in_Zwischenablage(const std::string &Text) {
  Zwischenablage = Text;
  return true;
}

int (*Meldung_Zustand_lesen)() = nullptr;
void (*Meldung_Zustand_setzen)(int) = nullptr;

int Meldung_zeigen(int Art, const std::string &Titel, const std::string &Text) {
  // Must be read before the box opens, since the value may change while it is shown. The two hooks
  // belong together: with only the setter installed, 0 would be written back.
  const int Zustand = Meldung_Zustand_lesen ? Meldung_Zustand_lesen() : 0;
  const int Antwort = Fensterdienste_aktuell().Meldung(Art, Titel, Text);
  // These two returns skip the restoring below on purpose: after a question, or a fatal message
  // answered to go on, the value stays as the box left it.
  if (Art == Meldung_Frage) return Antwort ? 1 : 0;
  if (Art == Meldung_Fatal && Antwort) return 1;  // no: the caller goes on
  if (Meldung_Zustand_setzen) Meldung_Zustand_setzen(Zustand);
  return 0;
}

void Meldung_einfach(const std::string &Text) { Fensterdienste_aktuell().Meldung_einfach(Text); }

int Statustext_setzen(int Feld, const std::string &Text) {
  Fensterdienste_aktuell().Statustext(Feld, Text);
  return 1;
}

void Fenstertitel_setzen(const std::string &Text) { Fensterdienste_aktuell().Fenstertitel(Text); }

void Laufmeldungen_loeschen() {
  Statustext_setzen(1, "");
  Statustext_setzen(3, "");
}

int Escape_gedrueckt() { return Fensterdienste_aktuell().Escape_gedrueckt() ? 1 : 0; }

int Text_in_Zwischenablage(const std::string &Text) {
  return Fensterdienste_aktuell().Text_in_Zwischenablage(Text) ? 1 : 0;
}

int CString_in_Zwischenablage(const std::string &Text) {
  // 259 characters, not bytes: a UTF-8 sequence is never cut.
  size_t Ende = 0;
  for (int Zeichen = 0; Ende < Text.size() && Zeichen < 259; ++Zeichen) {
    // Each pass takes one lead byte, and the inner loop adds its continuation bytes (10xxxxxx). An
    // "ä" thus counts once though it has two bytes, and 259 of them copy 518 bytes.
    ++Ende;
    while (Ende < Text.size() && (static_cast<unsigned char>(Text[Ende]) & 0xC0) == 0x80) ++Ende;
  }
  return Text_in_Zwischenablage(Text.substr(0, Ende));
}

int Fenster_in_Zwischenablage(Fensterkennung Fenster, int ganz) {
  return Fensterdienste_aktuell().Fenster_in_Zwischenablage(Fenster, ganz);
}

int Fenster_als_Bitmap_speichern(const std::string &Datei, Fensterkennung Fenster) {
  return Fensterdienste_aktuell().Fenster_als_Bitmap_speichern(Datei, Fenster);
}

int Zwischenablage_einfuegen(int x, int y, int, int, int a5, int a6, int a7, int a8) {
  if (a5 == a7 || a6 == a8) return 0;
  return Fensterdienste_aktuell().Zwischenablage_einfuegen(x, y);
}

int Zahl_lesbar(const std::string &Text) {
  // Only these exact texts are held back; this is no check for a valid number, and "abc" or "12."
  // returns 1.
  for (const char *unfertig : {"", ".", ",", "-", "-.", "-,"})
    if (Text == unfertig) return 0;
  return 1;
}

int Zahl_lesbar_Fokus(const std::string &Text, bool hat_Fokus) {
  if (!hat_Fokus) return 1;
  // The empty text must be sorted out first: size() - 1 would wrap to npos below and equal the
  // result of a failed find.
  if (Text.empty() || Text == "-" || Text == "-.") return 0;
  if (Text.find('.') == Text.size() - 1) return 0;  // "." and "12." are not finished yet
  return 1;
}

void Datum_holen(std::string &Text, const std::tm &Zeit) {
  char Puffer[80];
  const size_t n = std::strftime(Puffer, sizeof Puffer, "%d.%m.%y - %H:%M", &Zeit);
  // strftime returns 0 when the buffer is too small and leaves its content undefined; assigning n
  // characters then yields an empty text.
  Text.assign(Puffer, n);
}

void Datum_holen(std::string &Text) {
  // SOURCE_DATE_EPOCH (seconds, UTC) fixes the date, so that pages rendered for the guide
  // are the same on every run.
  std::tm Zeit{};
  const char *fest = std::getenv("SOURCE_DATE_EPOCH");
  char *Ende = nullptr;
  const long long Sekunden = fest ? std::strtoll(fest, &Ende, 10) : 0;
  // The variable counts only if the whole text is a non-negative number. Empty, negative or with
  // trailing characters such as "12x", it is ignored and the current local time is used.
  if (fest && *fest && Ende && *Ende == '\0' && Sekunden >= 0) {
    const std::time_t t = static_cast<std::time_t>(Sekunden);
    gmtime_r(&t, &Zeit);
  } else {
    const std::time_t jetzt = std::time(nullptr);
    localtime_r(&jetzt, &Zeit);
  }
  Datum_holen(Text, Zeit);
}

// Examples: "a/b/c.txt" gives "a/b", "/c.txt" gives "/", and "c.txt" comes back as "c.txt".
void Ordner_bestimmen(const std::string &Pfad, std::string &Ordner) {
  const size_t i = letzter_Trenner(Pfad);
  if (i != std::string::npos)
    Ordner = Pfad.substr(0, i);
  else if (Pfad.size() > 1 && ist_Trenner(Pfad[0]))
    Ordner = Pfad.substr(0, 1);  // a file in the root folder
  else
    Ordner = Pfad;
}

int Pfad_teilen(std::string &Pfad, std::string &Ordner, std::string &Name) {
  size_t i = letzter_Trenner(Pfad);
  if (i != std::string::npos) {
    // Name has to be taken before resize cuts it off. For "a/b/c.txt" Name is "c.txt" and Pfad
    // "a/b"; a path ending in a separator leaves Name empty.
    Name = Pfad.substr(i + 1);
    Pfad.resize(i);
  } else if (Pfad.size() > 1 && ist_Trenner(Pfad[0])) {
    Name = Pfad.substr(1);
    Pfad.resize(1);  // the root folder
  } else {
    Name = Pfad;  // no folder at all
    Pfad.clear();
  }
  // A bare file name leaves the caller's previous Ordner in place.
  if (!Pfad.empty()) Ordner = Pfad;
  return 1;
}

void Dateiliste_fuellen(const std::string &Eingabe, std::vector<std::string> &Liste) {
  // Set first because the list below shows it; the global then keeps this name until the next
  // call.
  Ergebnisdatei_Name = Ergebnisname(Eingabe);
  Liste.clear();
  Liste.push_back("Dateien:");
  Liste.push_back("-->   " + Eingabe);
  Liste.push_back("<--   " + Ergebnisdatei_Name);
  Liste.push_back("  ");
  Liste.push_back("Wichtig:  Einstellungen im Menü <Statik > Optionen> beachten !");
}

void Liste_zu_Text(const std::vector<std::string> &Liste, std::string &Text) {
  // The last entry gets its line end too. Text_in_Liste relies on that, so the two restore a list
  // whose entries contain no line breaks.
  for (const auto &Eintrag : Liste) {
    Text += Eintrag;
    Text += "\r\n";
  }
}

void Liste_in_Datei(const std::vector<std::string> &Liste, FILE *f) {
  // The stream stays open; closing it is up to the caller.
  if (!f) return;
  for (const auto &Eintrag : Liste) {
    std::fputs(Eintrag.c_str(), f);
    std::fputc('\n', f);
  }
}

void Datei_in_Liste(std::vector<std::string> &Liste, FILE *f) {
  Liste.clear();
  if (!f) return;
  std::string Zeile;
  for (;;) {
    // c must be an int: as a char, byte 255 could not be told from EOF on platforms with signed
    // char.
    const int c = std::fgetc(f);
    const bool Ende = c == EOF || c == 255;
    if (Ende || c == '\n' || c == '\r') {
      // Skipping empty lines also handles "\r\n", whose second character meets an empty Zeile. A
      // last line without a line end is kept, because the end of input passes through here as
      // well.
      if (!Zeile.empty()) Liste.push_back(Zeile);
      Zeile.clear();
      if (Ende) return;
    } else {
      Zeile += static_cast<char>(c);
    }
  }
}

void Datei_in_Text(std::string &Text, FILE *f) {
  Text.clear();
  if (!f) return;
  // Line ends are taken over as read, unlike in Datei_in_Liste.
  for (int c = std::fgetc(f); c != EOF && c != 255; c = std::fgetc(f)) Text += static_cast<char>(c);
}

void Text_in_Liste(const std::string &Text, std::vector<std::string> &Liste) {
  Liste.clear();
  std::string Zeile;
  for (const char c : Text) {
    // Blank lines become empty entries here, while text after the last line feed is dropped.
    if (c == '\n') {
      Liste.push_back(Zeile);
      Zeile.clear();
    } else if (c != '\r') {
      Zeile += c;
    }
  }
}
