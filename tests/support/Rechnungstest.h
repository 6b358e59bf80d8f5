// Fixture of the job-driver tests: the stiffness-method fixture with the job state reset
// and a scratch protocol file.
#pragma once
#include <cstdio>

#include "analysis/Statiktest.h"
#include "analysis/Systemrechnung.h"
#include "model/Dateien.h"

class Rechnungstest : public Statiktest {
 protected:
  void SetUp() override {
    Statiktest::SetUp();
    Systemrechnung_zuruecksetzen();
    fileProt = std::tmpfile();
  }
  void TearDown() override {
    if (fileProt) std::fclose(fileProt);
    fileProt = nullptr;
    Systemrechnung_zuruecksetzen();
    Statiktest::TearDown();
  }
};
