// Field reading of the dialogs: what counts as a (whole) number and the framework's texts.
#include "jx_Lib/Feldpruefung.h"

#include <gtest/gtest.h>

// Checks how texts are read as whole or decimal numbers, and the range and length checks with
// their messages. Both readers return whether the entire text is a number and hand the value over
// by reference; a table of texts drives each. The checks report a failure through a Feldfehler
// that holds the field number and the message.
TEST(Feldpruefung, WholeNumbersOnlyWholeTexts) {
  const struct {
    const char *Text;
    bool gut;
    int Wert;
  } Faelle[] = {
      {"12", true, 12},
      {"  -7 ", true, -7},
      {"+3", true, 3},
      {"\t0\t", true, 0},
      {"", false, 0},
      {"  ", false, 0},
      {"-", false, 0},
      {"1.5", false, 0},
      {"12a", false, 0},
      {"1 2", false, 0},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
      {"0x10", false, 0},
  };
  for (const auto &c : Faelle) {
    // No accepted row has the value -99, so a reader that reports success without storing anything
    // is noticed.
    int v = -99;
    EXPECT_EQ(Ganzzahl_lesen(c.Text, v), c.gut) << '"' << c.Text << '"';
    if (c.gut) {
      EXPECT_EQ(v, c.Wert) << c.Text;
    }
  }
}

// The C function strtod would take nan, inf and 0x1p3, so these rows need a refusal of their own,
// as does the overflow of 1e999.
TEST(Feldpruefung, NumbersWithPointFiniteOnly) {
  const struct {
    const char *Text;
    bool gut;
    double Wert;
  } Faelle[] = {
      {"0.5", true, 0.5},   {" -1.25 ", true, -1.25}, {".5", true, 0.5},   {"5.", true, 5.0},
      {"1e-3", true, 1e-3}, {"2E+2", true, 200.0},    {"", false, 0},      {".", false, 0},
      {"-", false, 0},      {"1,5", false, 0},        {"1e", false, 0},    {"nan", false, 0},
      {"inf", false, 0},    {"1e999", false, 0},      {"0x1p3", false, 0}, {"3 4", false, 0},
  };
  for (const auto &c : Faelle) {
    double v = -99;
    EXPECT_EQ(Zahl_lesen(c.Text, v), c.gut) << '"' << c.Text << '"';
    if (c.gut) {
      EXPECT_DOUBLE_EQ(v, c.Wert) << c.Text;
    }
  }
}

TEST(Feldpruefung, RangeAndLengthTextsNameTheField) {
  Feldfehler f;
  EXPECT_TRUE(Ganzzahl_im_Bereich(99, 1, 99, 1013, f));
  EXPECT_TRUE(f.Text.empty());
  EXPECT_FALSE(Ganzzahl_im_Bereich(100, 1, 99, 1013, f));
  EXPECT_EQ(f.Feld, 1013);
  EXPECT_EQ(f.Text, "Geben Sie eine ganze Zahl zwischen 1 und 99 ein.");
  // f still holds the text of the whole-number check, which this failure has to replace.
  EXPECT_FALSE(Zahl_im_Bereich(1.01, 0, 1, 1013, f));
  EXPECT_EQ(f.Text, "Geben Sie eine Zahl zwischen 0 und 1 ein.");
  EXPECT_EQ(Text_Zahlbereich(0.5, 1e-6), "Geben Sie eine Zahl zwischen 0.5 und 1e-06 ein.");
  // Characters, not bytes: 250 umlauts fit into 250.
  std::string u;
  // Each ä takes two bytes in UTF-8, so u has 500 bytes but 250 characters.
  for (int i = 0; i < 250; ++i) u += "ä";
  EXPECT_TRUE(Laenge_zulaessig(u, 250, 1003, f));
  EXPECT_FALSE(Laenge_zulaessig(u + "x", 250, 1003, f));
  EXPECT_EQ(f.Feld, 1003);
  EXPECT_EQ(f.Text, "Geben Sie nicht mehr als 250 Zeichen ein.");
  EXPECT_EQ(Text_keine_Ganzzahl(), "Geben Sie eine ganze Zahl ein.");
  EXPECT_EQ(Text_keine_Zahl(), "Geben Sie eine Zahl ein.");
}
