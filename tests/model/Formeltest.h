// Fixture of the formula-interpreter and tokenizer tests: variables, user functions and the
// tokenizer reset before each test, and short ways to evaluate an expression.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "model/Formel.h"
#include "model/Zerleger.h"
#include "support/Testumgebung.h"

class Formeltest : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Formelsprache_zuruecksetzen();
    Zerleger_zuruecksetzen();
  }
  // Error code of the expression; w its value (left as it was where none was assigned),
  // Text the answer text.
  static int rechnen(const std::string &a, double &w, std::string *Text = nullptr, int Bogen = 0) {
    std::string z = a, t;
    const int c = Rechenausdruck_auswerten(z, Bogen, t, w);
    if (Text) *Text = t;
    return c;
  }
  // Value of an expression that must evaluate without error.
  static double wert(const std::string &a) {
    double w = 0;
    EXPECT_EQ(rechnen(a, w), 0) << a;
    return w;
  }
  // Value of a variable; -999 when there is none of the name.
  static double var(const char *n) {
    double w = -999;
    int p = 0;
    return Variable_suchen(n, w, p) ? w : -999;
  }
};
