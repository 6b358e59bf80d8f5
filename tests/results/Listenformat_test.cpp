// A number in a list column never runs wider than its column.
#include "results/Listenformat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Spaltenfall {
  double Wert;
  int Breite;
  int Stellen;
  const char *Text;
};

class Spaltenbreite : public ::testing::TestWithParam<Spaltenfall> {};

TEST_P(Spaltenbreite, WertPasstInDieSpalte) {
  std::string Zeile = "|";
  Fest_anhaengen(Zeile, GetParam().Wert, GetParam().Breite, GetParam().Stellen);
  EXPECT_EQ(Zeile, std::string("|") + GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Werte, Spaltenbreite,
                         ::testing::Values(
                             // Ordinary values keep their fixed form.
                             Spaltenfall{12.5, 10, 2, "     12.50"}, Spaltenfall{-3.25, 8, 2, "   -3.25"},
                             Spaltenfall{1234567.0, 10, 2, "1234567.00"},
                             // Values wider than the column go in exponent form within it, a blank before.
                             Spaltenfall{1e12, 10, 2, " 1.000e+12"}, Spaltenfall{-1e11, 10, 2, " -1.00e+11"},
                             Spaltenfall{123456789.0, 10, 2, " 1.235e+08"},
                             Spaltenfall{1e12, 8, 1, " 1.0e+12"}));

}  // namespace
