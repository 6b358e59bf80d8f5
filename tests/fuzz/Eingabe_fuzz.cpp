// libFuzzer target: the bytes are an input file, run as "tramino --rechnen FILE" runs it
// (read, model build, job, result list), with the program state reset between inputs.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "analysis/Analyseeinstellungen.h"
#include "analysis/Potenzreihenstab.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/Zufall.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Dateibefehle.h"
#include "model/Dateien.h"
#include "model/Dreiecktabelle.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Ergebnisdatei.h"
#include "model/Formel.h"
#include "model/Knoten.h"
#include "model/Lager.h"
#include "model/Lasten.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Querschnitte.h"
#include "model/Rechenlauf.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"
#include "pictures/Bildzustand.h"
#include "results/Auswertestand.h"
#include "results/Fallspalten.h"
#include "results/MaxMin.h"

namespace fs = std::filesystem;

namespace {

fs::path Ordner;

void Zustand_zuruecksetzen() {
  Eingabe_zuruecksetzen();
  Blocklisten_zuruecksetzen();
  Para_zuruecksetzen();
  Modellzaehler_nullen();
  Zerleger_zuruecksetzen();
  Formelsprache_zuruecksetzen();
  Modell_zuruecksetzen();
  Dateien_zuruecksetzen();
  Dateibefehle_zuruecksetzen();
  Dreiecke_zuruecksetzen();
  Dynamikzeilen_zuruecksetzen();
  Ergebnisdatei_zuruecksetzen();
  Lagerparser_zuruecksetzen();
  Auswahl_zuruecksetzen();
  Lasten_zuruecksetzen();
  Strukturtyp_zuruecksetzen();
  Knotenparser_zuruecksetzen();
  Querschnitte_zuruecksetzen();
  Zeitverlauf_zuruecksetzen();
  Fallspalten_zuruecksetzen();
  Auswertestand_zuruecksetzen();
  MaMi_Meldung_zuruecksetzen();
  MaxMin_zuruecksetzen();
  Systemrechnung_zuruecksetzen();
  Rechenstand_zuruecksetzen();
  Reihenwarnung_zuruecksetzen();
  Potenzreihenstab_zuruecksetzen();
  Analyseeinstellungen_zuruecksetzen();
  Bildzustand_zuruecksetzen();
  Zufall_zuruecksetzen();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  std::string Vorlage = (fs::temp_directory_path() / "tramino_fuzz_XXXXXX").string();
  if (!::mkdtemp(Vorlage.data())) std::abort();
  Ordner = Vorlage;
  fs::create_directory(Ordner / "temp");
  ::setenv("TEMP", (Ordner / "temp").c_str(), 1);
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Ordner, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Daten, size_t Groesse) {
  const fs::path Eingabe = Ordner / "e.txt";
  {
    std::ofstream f(Eingabe, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(Daten), static_cast<std::streamsize>(Groesse));
  }
  std::error_code ec;
  fs::remove(Ordner / "e_erg.txt", ec);
  Zustand_zuruecksetzen();
  Rechnen_ohne_Fenster(Eingabe.string(), 0);
  // The record of shown messages would grow with every input.
  Kopflose_Dienste().Meldungen.clear();
  return 0;
}
