// The seam to the window system and its headless implementation.
#include "jx_Lib/Toolbox.h"

#include <cstdio>

#include "model/Para.h"

namespace {
Fensterdienste *installiert = nullptr;
}

KopfloseDienste &Kopflose_Dienste() {
  static KopfloseDienste d;
  return d;
}

void Fensterdienste_setzen(Fensterdienste *d) { installiert = d; }

Fensterdienste &Fensterdienste_aktuell() {
  return installiert ? *installiert : static_cast<Fensterdienste &>(Kopflose_Dienste());
}

int KopfloseDienste::Meldung(int Art, const std::string &Titel, const std::string &Text) {
  if (Art != 1 && Art != 2 && Art != 3 && Art != 4 && Art != 9) return 0;
  Meldungen.push_back({Art, Titel, Text});
  if (nach_stderr) std::fprintf(stderr, "%s%s%s\n", Titel.c_str(), Titel.empty() ? "" : ": ", Text.c_str());
  if (Art == 3) return Antwort_Frage;
  if (Art == 9) return Antwort_Fatal;
  return 0;
}

void KopfloseDienste::Meldung_einfach(const std::string &Text) { Meldung(2, "", Text); }

void KopfloseDienste::Statustext(int Feld, const std::string &Text) {
  if (Feld < 0) return;
  if (Status.size() <= static_cast<size_t>(Feld)) Status.resize(Feld + 1);
  Status[Feld] = Text;
}

bool KopfloseDienste::Text_in_Zwischenablage(const std::string &Text) {
  Zwischenablage = Text;
  return true;
}

int Meldung_zeigen(int Art, const std::string &Titel, const std::string &Text) {
  const int job = job_Berechnung;
  const int Antwort = Fensterdienste_aktuell().Meldung(Art, Titel, Text);
  if (Art == 3) return Antwort ? 1 : 0;
  if (Art == 9 && Antwort) return 1;  // no: the caller goes on
  job_Berechnung = job;
  return 0;
}

void Meldung_einfach(const std::string &Text) { Fensterdienste_aktuell().Meldung_einfach(Text); }

int Statustext_setzen(int Feld, const std::string &Text) {
  Fensterdienste_aktuell().Statustext(Feld, Text);
  return 1;
}

int Escape_gedrueckt() { return Fensterdienste_aktuell().Escape_gedrueckt() ? 1 : 0; }

int Text_in_Zwischenablage(const std::string &Text) {
  return Fensterdienste_aktuell().Text_in_Zwischenablage(Text) ? 1 : 0;
}
