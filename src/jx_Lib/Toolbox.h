// The seam to the window system: everything the engine asks of a window system,
// and the small text, path and list services that dialogs and lists share.
// One implementation is installed at start: the Qt one in the window program, the
// headless one (KopfloseDienste) in --rechnen runs and tests.
#pragma once
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

// Message kinds of Meldung_zeigen.
enum Meldungsart {
  Meldung_schlicht = 0,  // the plain box of Meldung_einfach: text only
  Meldung_Warnung = 1,
  Meldung_Information = 2,
  Meldung_Frage = 3,
  Meldung_Fehler = 4,
  Meldung_Fatal = 9,
};

// A window as the engine names it: a number handed out by the installed
// services; 0 is no window.
using Fensterkennung = int;

extern Fensterkennung hHauptfenster;    // the main window, 0 while there is none
extern std::string Ergebnisdatei_Name;  // result list of the input ("..._erg.txt"); set by Dateiliste_fuellen

class Fensterdienste {
 public:
  virtual ~Fensterdienste() = default;
  // Shows a box of the kind; returns the answer of kinds 3 (1 yes, 0 no) and
  // 9 (1 = no, go on; 0 = yes, end the program after the command); else 0.
  virtual int Meldung(int Art, const std::string &Titel, const std::string &Text) = 0;
  // Plain box with an OK button and the application's name as caption.
  virtual void Meldung_einfach(const std::string &Text) = 0;
  virtual void Statustext(int Feld, const std::string &Text) = 0;
  // Title of the main window; nothing without one.
  virtual void Fenstertitel(const std::string & /*Text*/) {}
  virtual void Wartecursor(bool ein) = 0;
  // Polled by stepping loops; true when Escape was pressed since the last poll.
  virtual bool Escape_gedrueckt() = 0;
  virtual bool Text_in_Zwischenablage(const std::string &Text) = 0;
  virtual std::string Text_aus_Zwischenablage() = 0;
  // File dialog: false when cancelled; Pfad in: start path, out: chosen path.
  virtual bool Datei_dialog(bool speichern, const std::string &Titel, std::filesystem::path &Pfad) = 0;
  // The same with the caller's filters ("Daten (*.dat *.txt)"), all files offered last;
  // without its own form it is the text-file dialog.
  virtual bool Datei_dialog_gefiltert(bool speichern, const std::string &Titel, std::filesystem::path &Pfad,
                                      const std::vector<std::string> & /*Filter*/) {
    return Datei_dialog(speichern, Titel, Pfad);
  }
  // Window pictures; without a window system (the defaults) they fail with 0.
  // Picture of a window (ganz = 1: the whole window, 0: its client area) on the
  // clipboard; 1 on success.
  virtual int Fenster_in_Zwischenablage(Fensterkennung, int /*ganz*/) { return 0; }
  // The whole window as a BMP file; 1 on success.
  virtual int Fenster_als_Bitmap_speichern(const std::string & /*Datei*/, Fensterkennung) { return 0; }
  // Shows the clipboard's picture in its own size at screen position (x, y); 1 when shown.
  virtual int Zwischenablage_einfuegen(int /*x*/, int /*y*/) { return 0; }
};

// Installs the implementation (not owned); nullptr puts the headless one back
// (and leaves no main window).
void Fensterdienste_setzen(Fensterdienste *d);
Fensterdienste &Fensterdienste_aktuell();

// The headless implementation: records messages, writes them to stderr, answers
// questions as the run or test sets, dialogs return "cancelled".
class KopfloseDienste : public Fensterdienste {
 public:
  struct Eintrag {
    int Art;
    std::string Titel;
    std::string Text;
  };
  std::vector<Eintrag> Meldungen;   // every box shown, in order
  std::vector<std::string> Status;  // last text per pane, index = pane
  std::string Titel;                // last window title
  std::string Zwischenablage;
  int Antwort_Frage = 1;  // answer of kind 3: 1 yes, 0 no
  int Antwort_Fatal = 1;  // answer of kind 9: 1 no (go on), 0 yes
  bool nach_stderr = true;
  bool Escape = false;
  int Wartecursor_Tiefe = 0;

  int Meldung(int Art, const std::string &Titel, const std::string &Text) override;
  void Meldung_einfach(const std::string &Text) override;
  void Statustext(int Feld, const std::string &Text) override;
  void Fenstertitel(const std::string &Text) override { Titel = Text; }
  void Wartecursor(bool ein) override { Wartecursor_Tiefe += ein ? 1 : -1; }
  bool Escape_gedrueckt() override { return Escape; }
  bool Text_in_Zwischenablage(const std::string &Text) override;
  std::string Text_aus_Zwischenablage() override { return Zwischenablage; }
  bool Datei_dialog(bool, const std::string &, std::filesystem::path &) override { return false; }
};

// The headless services in force when nothing else is installed.
KopfloseDienste &Kopflose_Dienste();

// The system's one message path; kinds see Meldungsart. Puts the value below (the job in
// hand) back after the box, as the answer of a box must not change it.
// Kind 9 never ends the process here: Yes returns 0 and the command in hand stops;
// the window program closes afterwards.
int Meldung_zeigen(int Art, const std::string &Titel, const std::string &Text);
// A value a shown message keeps (a modal box runs the event loop): read before the
// message and put back after it, except after a question or a fatal message answered
// to go on. Set by the owner of that value; none while null.
extern int (*Meldung_Zustand_lesen)();
extern void (*Meldung_Zustand_setzen)(int);
void Meldung_einfach(const std::string &Text);
// Text of a status-bar pane (the solvers write their progress into pane 4); returns 1.
int Statustext_setzen(int Feld, const std::string &Text);
// Title of the main window.
void Fenstertitel_setzen(const std::string &Text);
// Empties the message pane (1) and the progress pane (3): what an earlier run or input
// wrote there must not stand beside another input or a run that computed nothing.
void Laufmeldungen_loeschen();
// Wait cursor for the lifetime of the object.
class Wartecursor {
 public:
  Wartecursor() { Fensterdienste_aktuell().Wartecursor(true); }
  ~Wartecursor() { Fensterdienste_aktuell().Wartecursor(false); }
  Wartecursor(const Wartecursor &) = delete;
  Wartecursor &operator=(const Wartecursor &) = delete;
};
int Escape_gedrueckt();

// Clipboard: plain text (1 on success); CString_in_Zwischenablage copies at most
// the first 259 characters.
int Text_in_Zwischenablage(const std::string &Text);
int CString_in_Zwischenablage(const std::string &Text);
int Fenster_in_Zwischenablage(Fensterkennung Fenster, int ganz);
int Fenster_als_Bitmap_speichern(const std::string &Datei, Fensterkennung Fenster);
// Shows the clipboard's picture at (x, y) when a5 != a7 and a6 != a8; a3, a4 unused.
int Zwischenablage_einfuegen(int x, int y, int a3, int a4, int a5, int a6, int a7, int a8);

// Guards of numeric edit fields: 0 while the text typed so far is not yet a
// number ("", ".", ",", "-", "-.", "-,"), so the change handler does not read it.
int Zahl_lesbar(const std::string &Text);
// Only the focused field is judged: 1 without focus; with focus 0 for "", "-",
// and a text whose first "." is its last character.
int Zahl_lesbar_Fokus(const std::string &Text, bool hat_Fokus);

// Date and time of list headings, "%d.%m.%y - %H:%M" (local time, or the time given).
void Datum_holen(std::string &Text);
void Datum_holen(std::string &Text, const std::tm &Zeit);

// Paths split at the last "/" or "\". Ordner_bestimmen: the folder without the
// separator; a name without a folder is returned whole.
void Ordner_bestimmen(const std::string &Pfad, std::string &Ordner);
// Pfad keeps the folder part, Name gets the file name, Ordner gets the folder
// part when that is not empty; returns 1.
int Pfad_teilen(std::string &Pfad, std::string &Ordner, std::string &Name);

// Sets Ergebnisdatei_Name from the input's name and fills the file list of the
// analysis and save dialogs.
void Dateiliste_fuellen(const std::string &Eingabe, std::vector<std::string> &Liste);

// Text lists. Liste_zu_Text appends every entry with "\r\n" (edit controls);
// Liste_in_Datei writes one entry per line; Datei_in_Liste reads non-empty lines
// up to the end or a byte 255; Datei_in_Text takes the rest of the stream up to
// the end or a byte 255; Text_in_Liste keeps the lines closed by a line feed.
void Liste_zu_Text(const std::vector<std::string> &Liste, std::string &Text);
void Liste_in_Datei(const std::vector<std::string> &Liste, FILE *f);
void Datei_in_Liste(std::vector<std::string> &Liste, FILE *f);
void Datei_in_Text(std::string &Text, FILE *f);
void Text_in_Liste(const std::string &Text, std::vector<std::string> &Liste);
