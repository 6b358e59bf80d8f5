// Test main: engine tests run with the quiet headless seam.
#include <gtest/gtest.h>

#include <clocale>

#include "jx_Lib/Toolbox.h"

int main(int argc, char **argv) {
  std::setlocale(LC_ALL, "C");
  Kopflose_Dienste().nach_stderr = false;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
