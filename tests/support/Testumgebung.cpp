// Shared test helpers: a fresh headless window-system seam per test.
#include "support/Testumgebung.h"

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
