// Shared test helpers: a fresh headless window-system seam per test.
#include "support/Testumgebung.h"

#include <stdlib.h>

#include <cstdlib>

// Gives each test a fresh set of the shared headless window services, and offers scratch folders
// and scoped environment variables. SetUp overwrites the single service object in place, so
// Meldung_enthaelt searches just what the running test has recorded since then.
void Kopflos::SetUp() {
  Fensterdienste_setzen(nullptr);
  auto &d = Kopflose_Dienste();
  d = KopfloseDienste{};
  d.nach_stderr = false;
}

void Kopflos::TearDown() { Kopflose_Dienste().Meldungen.clear(); }

KopfloseDienste &Kopflos::dienste() { return Kopflose_Dienste(); }

bool Kopflos::Meldung_enthaelt(const std::string &teil) const {
  for (const auto &m : Kopflose_Dienste().Meldungen)
    if (m.Text.find(teil) != std::string::npos || m.Titel.find(teil) != std::string::npos) return true;
  return false;
}

std::string Testdaten(const std::string &name) { return std::string(TRAMINO_TESTDATEN) + "/" + name; }

std::filesystem::path Testordner_anlegen(const std::string &Praefix) {
  std::string Vorlage = (std::filesystem::temp_directory_path() / (Praefix + "XXXXXX")).string();
  // mkdtemp writes the six random characters into Vorlage's own buffer, so the string returned
  // below already names the folder it made.
  if (!::mkdtemp(Vorlage.data())) return {};
  return Vorlage;
}

Umgebung_gesetzt::Umgebung_gesetzt(const char *Name, const std::optional<std::string> &Wert) : Name_(Name) {
  // A variable that is set but empty still gives alt_ a value, so the destructor restores the
  // empty string instead of unsetting the name.
  if (const char *w = std::getenv(Name)) alt_ = w;
  if (Wert) ::setenv(Name, Wert->c_str(), 1);
}

Umgebung_gesetzt::~Umgebung_gesetzt() {
  if (alt_)
    ::setenv(Name_.c_str(), alt_->c_str(), 1);
  else
    ::unsetenv(Name_.c_str());
}
