// Shared test helpers: a fresh headless window-system seam per test.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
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

// A new empty folder below the system's temporary folder, its name the prefix and six
// random characters; an empty path when it could not be made.
std::filesystem::path Testordner_anlegen(const std::string &Praefix);

// An environment variable set (or, without a value, only remembered) while the object
// lives; its former value, or its absence, comes back at the end. Tests point the
// program's work folder (TEMP) at a folder of their own with it.
class Umgebung_gesetzt {
 public:
  explicit Umgebung_gesetzt(const char *Name, const std::optional<std::string> &Wert = std::nullopt);
  ~Umgebung_gesetzt();
  Umgebung_gesetzt(const Umgebung_gesetzt &) = delete;
  Umgebung_gesetzt &operator=(const Umgebung_gesetzt &) = delete;

 private:
  std::string Name_;
  std::optional<std::string> alt_;
};
