// Shared set-up of the command tests: fresh input lists, analysis settings, page and
// tool state, and no structure type.
#pragma once
#include "Fenstertest.h"
#include "analysis/Optionstest.h"
#include "drawing/Seitenzustand.h"
#include "model/Dateien.h"
#include "stressstrain/Varnok_Zustand.h"

class Befehlstest : public Fenstertest {
 protected:
  void SetUp() override {
    Fenstertest::SetUp();
    Leeren();
  }
  void TearDown() override {
    Leeren();
    Fenstertest::TearDown();
  }
  static void Leeren() {
    Optionen_zuruecksetzen();
    Blocklisten_zuruecksetzen();
    Seitenzustand_zuruecksetzen();
    Varnok_Zustand_zuruecksetzen();
    Liste_Anhang_voll = 0;
    Strukturtyp_zuruecksetzen();
  }
};
