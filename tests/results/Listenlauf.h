// Fixture of the result-list tests: an input of tests/data read and built, the analysis
// run of the job with the result list written into a scratch file, and helpers that pick
// lines of that list.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "Ergebnistest.h"
#include "ablauf/Jobablauf.h"
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "dynamics/Zeitverlauf.h"
#include "model/Dateien.h"
#include "model/Lasten.h"
#include "model/Querschnitte.h"
#include "pictures/Bildzustand.h"
#include "results/Fallspalten.h"

class Listenlauf : public Ergebnistest {
 protected:
  void SetUp() override {
    Ergebnistest::SetUp();
    Zuruecksetzen();
  }
  void TearDown() override {
    if (fileErg) std::fclose(fileErg);
    fileErg = nullptr;
    Zuruecksetzen();
    Ergebnistest::TearDown();
  }
  static void Zuruecksetzen() {
    Eingabedatei_Name.clear();
    Rechenstand_zuruecksetzen();
    Systemrechnung_zuruecksetzen();
    Analyseeinstellungen_zuruecksetzen();
    Para_zuruecksetzen();
    Lasten_zuruecksetzen();
    Querschnitte_zuruecksetzen();
    Zeitverlauf_zuruecksetzen();
    Bildzustand_zuruecksetzen();
    Fallspalten_zuruecksetzen();
  }
  // Reads and builds the input of tests/data.
  void Eingabe(const char *Datei) {
    Eingabedatei_Name = Testdaten(Datei);
    ASSERT_EQ(Eingabedatei_lesen(), 1) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
    ASSERT_TRUE(Bloecke_ausstehend.empty()) << Bloecke_ausstehend.front();
  }
  // Runs the job on the input in hand; the result part of the list as lines.
  std::vector<std::string> Rechnen(int Job = Job_ThI) {
    job_Berechnung = Job;
    if (fileErg) std::fclose(fileErg);
    fileErg = std::tmpfile();
    EXPECT_EQ(System_berechnen_und_anzeigen(), 1);
    return Liste_lesen();
  }
  // The list written so far, line by line.
  static std::vector<std::string> Liste_lesen() {
    std::vector<std::string> Zeilen;
    if (!fileErg) return Zeilen;
    std::fflush(fileErg);
    std::rewind(fileErg);
    std::string z;
    for (int c; (c = std::fgetc(fileErg)) != EOF;) {
      if (c == '\n') {
        Zeilen.push_back(z);
        z.clear();
      } else {
        z += static_cast<char>(c);
      }
    }
    if (!z.empty()) Zeilen.push_back(z);
    std::fseek(fileErg, 0, SEEK_END);
    return Zeilen;
  }
  // Index of the first line at or after von that begins with the text; -1 when none.
  static int Zeile_finden(const std::vector<std::string> &L, const std::string &Anfang, int von = 0) {
    for (int i = std::max(von, 0); i < static_cast<int>(L.size()); ++i)
      if (L[i].compare(0, Anfang.size(), Anfang) == 0) return i;
    return -1;
  }
  static bool enthaelt_Zeile(const std::vector<std::string> &L, const std::string &Zeile) {
    for (const std::string &z : L)
      if (z == Zeile) return true;
    return false;
  }
};
