// Test fixture for the input file: fresh input state and a private folder per test.
#include "Eingabetest.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Zerleger.h"

namespace fs = std::filesystem;

namespace {
// Runs before and after each test, because this state is global and would otherwise carry over
// into the next one.
void Zustand_leeren() {
  Eingabe_zuruecksetzen();
  Para_zuruecksetzen();
  Modellzaehler_nullen();
  Zerleger_zuruecksetzen();
  Formelsprache_zuruecksetzen();
  if (fileEin) {
    std::fclose(fileEin);
    // Nulling the pointer keeps the next call from closing the same file twice.
    fileEin = nullptr;
  }
}
}  // namespace

void Eingabetest::SetUp() {
  Kopflos::SetUp();
  Zustand_leeren();
  Ordner = Testordner_anlegen("tramino_eingabe_");
  ASSERT_FALSE(Ordner.empty());
}

void Eingabetest::TearDown() {
  std::error_code ec;
  // Directories get their owner rights back first; without them remove_all could not list or empty
  // a folder that a test had locked.
  for (const auto &e : fs::recursive_directory_iterator(Ordner, ec))
    if (e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::permissions(Ordner, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(Ordner, ec);
  Zustand_leeren();
  Kopflos::TearDown();
}

fs::path Eingabetest::Kopie(const std::string &Fixture) {
  const fs::path Ziel = Ordner / Fixture;
  fs::copy_file(Testdaten(Fixture), Ziel, fs::copy_options::overwrite_existing);
  return Ziel;
}

fs::path Eingabetest::Datei(const std::string &Name, const std::string &Bytes) {
  const fs::path p = Ordner / Name;
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(p, std::ios::binary) << Bytes;
  return p;
}

int Eingabetest::Lesen(const fs::path &Pfad) {
  Blocklisten_loeschen(1);
  Eingabedatei_Name = Pfad.string();
  return Eingabedatei_einlesen();
}

int Eingabetest::Schreiben(const fs::path &Pfad) {
  FILE *f = nullptr;
  return Eingabedatei_schreiben(f, 1, ListeAlle, Pfad.string());
}

std::string Bytes_von(const fs::path &Pfad) {
  // Binary mode keeps line ends unchanged; a file that cannot be opened gives an empty string.
  std::ifstream f(Pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string Ab_Zeile2(const std::string &Bytes) {
  // "a\nb\n" gives "b\n"; text without a line end gives an empty string.
  const size_t p = Bytes.find('\n');
  return p == std::string::npos ? std::string() : Bytes.substr(p + 1);
}
