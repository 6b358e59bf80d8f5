// Test fixture for the input file: fresh input state and a private folder per test.
#pragma once
#include <filesystem>
#include <string>

#include "support/Testumgebung.h"

class Eingabetest : public Kopflos {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Copies a fixture of tests/data into the test folder and returns the copy's path.
  std::filesystem::path Kopie(const std::string &Fixture);
  // Writes bytes to a file of the test folder and returns its path.
  std::filesystem::path Datei(const std::string &Name, const std::string &Bytes);
  // Empties the lists and reads the file without the model build.
  int Lesen(const std::filesystem::path &Pfad);
  // Rebuilds the text from the lists and writes it.
  int Schreiben(const std::filesystem::path &Pfad);

  std::filesystem::path Ordner;
};

std::string Bytes_von(const std::filesystem::path &Pfad);
// The bytes after the first line end (everything but the save date).
std::string Ab_Zeile2(const std::string &Bytes);
