// The seam to the window system: everything the engine asks of a window system.
// One implementation is installed at start: the Qt one in the window program, the
// headless one (KopfloseDienste) in --rechnen runs and tests.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Message kinds of Meldung_zeigen.
enum Meldungsart {
  Meldung_Warnung = 1,
  Meldung_Information = 2,
  Meldung_Frage = 3,
  Meldung_Fehler = 4,
  Meldung_Fatal = 9,
};

class Fensterdienste {
 public:
  virtual ~Fensterdienste() = default;
  // Shows a box of the kind; returns the answer of kinds 3 (1 yes, 0 no) and
  // 9 (1 = no, go on; 0 = yes, end the program after the command); else 0.
  virtual int Meldung(int Art, const std::string &Titel, const std::string &Text) = 0;
  // Plain box with an OK button and the application's name as caption.
  virtual void Meldung_einfach(const std::string &Text) = 0;
  virtual void Statustext(int Feld, const std::string &Text) = 0;
  virtual void Wartecursor(bool ein) = 0;
  // Polled by stepping loops; true once Escape was pressed.
  virtual bool Escape_gedrueckt() = 0;
  virtual bool Text_in_Zwischenablage(const std::string &Text) = 0;
  virtual std::string Text_aus_Zwischenablage() = 0;
  // File dialog: false when cancelled; Pfad in: start path, out: chosen path.
  virtual bool Datei_dialog(bool speichern, const std::string &Titel, std::filesystem::path &Pfad) = 0;
};

// Installs the implementation (not owned); nullptr puts the headless one back.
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
  std::vector<Eintrag> Meldungen;    // every box shown, in order
  std::vector<std::string> Status;   // last text per pane, index = pane
  std::string Zwischenablage;
  int Antwort_Frage = 1;             // answer of kind 3: 1 yes, 0 no
  int Antwort_Fatal = 1;             // answer of kind 9: 1 no (go on), 0 yes
  bool nach_stderr = true;
  bool Escape = false;
  int Wartecursor_Tiefe = 0;

  int Meldung(int Art, const std::string &Titel, const std::string &Text) override;
  void Meldung_einfach(const std::string &Text) override;
  void Statustext(int Feld, const std::string &Text) override;
  void Wartecursor(bool ein) override { Wartecursor_Tiefe += ein ? 1 : -1; }
  bool Escape_gedrueckt() override { return Escape; }
  bool Text_in_Zwischenablage(const std::string &Text) override;
  std::string Text_aus_Zwischenablage() override { return Zwischenablage; }
  bool Datei_dialog(bool, const std::string &, std::filesystem::path &) override { return false; }
};

// The headless services in force when nothing else is installed.
KopfloseDienste &Kopflose_Dienste();

// The system's one message path; kinds see Meldungsart. Puts job_Berechnung back
// after the box, as the answer of a box must not change the job in hand.
int Meldung_zeigen(int Art, const std::string &Titel, const std::string &Text);
void Meldung_einfach(const std::string &Text);
int Statustext_setzen(int Feld, const std::string &Text);
// Wait cursor for the lifetime of the object.
class Wartecursor {
 public:
  Wartecursor() { Fensterdienste_aktuell().Wartecursor(true); }
  ~Wartecursor() { Fensterdienste_aktuell().Wartecursor(false); }
  Wartecursor(const Wartecursor &) = delete;
  Wartecursor &operator=(const Wartecursor &) = delete;
};
int Escape_gedrueckt();
int Text_in_Zwischenablage(const std::string &Text);
