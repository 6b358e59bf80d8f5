// Fixture of the tests of the stress-strain engine and the concrete design: the state of
// the section engine (section model, materials, settings) reset before and after each test.
#pragma once
#include "stressstrain/Varnok_Zustand.h"
#include "support/Testumgebung.h"

class Querschnittstest : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Varnok_Zustand_zuruecksetzen();
  }
  void TearDown() override {
    Varnok_Zustand_zuruecksetzen();
    Kopflos::TearDown();
  }
};
