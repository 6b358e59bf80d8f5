// Fixture of the analysis tests that start from input text: the stiffness-method fixture,
// a scratch folder that is the program's work folder (TEMP) while the test runs, and the
// input read from a file as the calculation command reads it.
#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "analysis/Statiktest.h"
#include "model/Auswahl.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Lasten.h"
#include "model/Querschnitte.h"
#include "model/Zerleger.h"

class Eingabestatik : public Statiktest {
 protected:
  void SetUp() override {
    Statiktest::SetUp();
    Eingabe_leeren();
    Ordner = Testordner_anlegen("tramino_eingabestatik_");
    ASSERT_FALSE(Ordner.empty());
    TEMP.emplace("TEMP", Ordner.string());
  }
  void TearDown() override {
    Lasten_zuruecksetzen();
    Querschnitte_zuruecksetzen();
    Eingabe_zuruecksetzen();
    Statiktest::TearDown();
    TEMP.reset();
    if (!Ordner.empty()) std::filesystem::remove_all(Ordner);
  }

  // Reads the input (type word, two title lines, the blocks) from a file into an empty
  // model, as a newly opened file is read; true when it was read. A block left unread
  // fails the test.
  bool Eingabe_lesen(const std::string &Typ, const std::string &Bloecke) {
    Eingabe_leeren();
    const std::filesystem::path Pfad = Ordner / "eingabe.txt";
    std::ofstream(Pfad) << Typ << "\nTest\nTest\n" << Bloecke << "ENDE\n";
    Eingabedatei_Name = Pfad.string();
    if (Eingabedatei_lesen() != 1) return false;
    if (!Bloecke_ausstehend.empty()) ADD_FAILURE() << "block not read: " << Bloecke_ausstehend.front();
    return true;
  }
  static std::string Meldungen() {
    std::string s;
    for (const std::string &z : ListeMeldung) s += z + "\n";
    return s;
  }

  std::filesystem::path Ordner;

 private:
  static void Eingabe_leeren() {
    Formelsprache_zuruecksetzen();
    Zerleger_zuruecksetzen();
    Auswahl_zuruecksetzen();
    Eingabe_zuruecksetzen();
    Lasten_zuruecksetzen();
    Querschnitte_zuruecksetzen();
  }

  std::optional<Umgebung_gesetzt> TEMP;
};
