// Shared test helpers: a fresh headless window-system seam per test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "jx_Lib/Toolbox.h"

// Installs the headless services with an empty message record, quiet on stderr.
class Kopflos : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  KopfloseDienste &dienste();
  // True when some recorded message text contains the part.
  bool Meldung_enthaelt(const std::string &teil) const;
};

std::string Testdaten(const std::string &name);  // path of a fixture in tests/data
