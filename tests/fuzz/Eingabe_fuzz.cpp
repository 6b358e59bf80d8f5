// libFuzzer target: the bytes are an input file, run as "tramino --rechnen FILE" runs it
// (read, model build, job, result list), with the program state reset between inputs.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ablauf/Programmzustand.h"
#include "ablauf/Rechenlauf.h"
#include "jx_Lib/Toolbox.h"

namespace fs = std::filesystem;

namespace {

fs::path Ordner;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  std::string Vorlage = (fs::temp_directory_path() / "tramino_fuzz_XXXXXX").string();
  if (!::mkdtemp(Vorlage.data())) std::abort();
  Ordner = Vorlage;
  fs::create_directory(Ordner / "temp");
  // Files an input may name beside it (BEBEN, BASIS, KD): a record, faulty records, a
  // folder, a pipe and a coupling file, so that the readers of named files are fuzzed too.
  std::ofstream(Ordner / "r.dat") << "0 0\n0.1 0.5 9.81\n0.2 -0.3\n0.3 0\n";
  std::ofstream(Ordner / "n.dat") << "0 0\n0.1 nan\n0.2 inf\n";
  std::ofstream(Ordner / "t.dat") << "0 0\n0.1 abc\n";
  std::ofstream(Ordner / "leer.dat");
  std::ofstream(Ordner / "k.txt") << "1000 0 0\n0 1000 0\n0 0 1000\n";
  fs::create_directory(Ordner / "ord");
  ::mkfifo((Ordner / "pipe").c_str(), 0600);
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
  Programmzustand_zuruecksetzen();
  Rechnen_ohne_Fenster(Eingabe.string(), 0);
  // The record of shown messages would grow with every input.
  Kopflose_Dienste().Meldungen.clear();
  return 0;
}
