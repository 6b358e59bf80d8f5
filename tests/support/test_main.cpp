// Test main: engine tests run with the quiet headless seam, each test program in a work
// folder of its own, so programs run side by side never share scratch files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <filesystem>
#include <string>

#include "jx_Lib/Toolbox.h"

int main(int argc, char **argv) {
  std::setlocale(LC_ALL, "C");
  Kopflose_Dienste().nach_stderr = false;
  std::string Vorlage = (std::filesystem::temp_directory_path() / "tramino-test-XXXXXX").string();
  const char *Ordner = ::mkdtemp(Vorlage.data());
  if (Ordner) {
    ::setenv("TEMP", Ordner, 1);
    ::setenv("XDG_STATE_HOME", Ordner, 1);
    // testing::TempDir() follows it: fixtures named after their test stay apart too.
    ::setenv("TEST_TMPDIR", (std::string(Ordner) + "/").c_str(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int Ergebnis = RUN_ALL_TESTS();
  std::error_code f;
  if (Ordner) std::filesystem::remove_all(Ordner, f);
  return Ergebnis;
}
