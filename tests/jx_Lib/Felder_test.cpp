// One-based arrays and flag words.
#include <climits>

#include "jx_Lib/Allg_fnc.h"
#include "support/Testumgebung.h"

// Checks the allocators of one-based arrays, their size check, the flag-word functions and the
// matrix printer. A size n means the indices 0 to n, so n + 1 elements, and size 0 still gives one
// usable element. The allocator tests run on Kopflos and read the recorded messages to tell a
// refusal from a success. The flag words are driven by a table of BitFall rows; the remaining
// tests need no fixture.
class Felder : public Kopflos {};

TEST_F(Felder, MatrixIsZeroedIncludingRowAndColumnZero) {
  double **m = Matrix_anlegen(3, 4);
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 4; ++j) EXPECT_EQ(m[i][j], 0.0);
  m[3][4] = 7;
  m[0][0] = 1;
  Matrix_nullen(m, 3, 4);
  EXPECT_EQ(m[3][4], 0.0);
  EXPECT_EQ(m[0][0], 0.0);
  Matrix_freigeben(m, 3);

  int **k = IntMatrix_anlegen(0, 0);
  EXPECT_EQ(k[0][0], 0);
  IntMatrix_freigeben(k, 0);

  double *v = Vektor_anlegen(0);
  EXPECT_EQ(v[0], 0.0);
  Vektor_freigeben(v);
  double *leer = Vektor_anlegen(-1);  // a block of no elements
  EXPECT_NE(leer, nullptr);
  Vektor_freigeben(leer);

  double ***f = Feld3D_anlegen(2, 3, 4);
  for (int a = 0; a <= 2; ++a)
    for (int b = 0; b <= 3; ++b)
      for (int c = 0; c <= 4; ++c) EXPECT_EQ(f[a][b][c], 0.0);
  Feld3D_freigeben(f, 2, 3);
  // None of the sizes above, -1 included, may leave a message.
  EXPECT_TRUE(dienste().Meldungen.empty());
}

// Sizes that come from an input must be refused, not end the program.
TEST_F(Felder, ImpossibleSizesAreRefusedWithTheirMessage) {
  EXPECT_EQ(Vektor_anlegen(-2), nullptr);
  EXPECT_TRUE(Meldung_enthaelt("Speicheranforderung für vektor abgewiesen"));
  EXPECT_EQ(IntVektor_anlegen(INT_MIN), nullptr);
  EXPECT_EQ(Matrix_anlegen(-5, 3), nullptr);
  // INT_MAX + 1 no longer fits an int, so the element count needs a wider type.
  EXPECT_EQ(Matrix_anlegen(INT_MAX, INT_MAX), nullptr);
  EXPECT_TRUE(Meldung_enthaelt("Speicheranforderung für matrix abgewiesen"));
  // 70001 * 70001 is about 4.9e9, above INT_MAX, though each size alone is modest.
  EXPECT_EQ(IntMatrix_anlegen(70000, 70000), nullptr);
  EXPECT_EQ(Feld3D_anlegen(2000, 2000, 2000), nullptr);
  EXPECT_FALSE(Groesse_zulaessig(-2));
  EXPECT_TRUE(Groesse_zulaessig(-1));
  EXPECT_TRUE(Groesse_zulaessig(1000, 1000));
}

// Bits count from 1 at the low end: bit 5 has the value 1 << 4 = 16. A negative n clears bit |n|.
struct BitFall {
  const char *was;
  int n;
  int wort;
  int gesetzt;   // word after Bit_setzen(n)
  int getestet;  // Bit_testen(n, wort)
};

class Flagwoerter : public ::testing::TestWithParam<BitFall> {};

TEST_P(Flagwoerter, SetAndTest) {
  const BitFall &f = GetParam();
  int w = f.wort;
  // The test ignores the sign of n: -5 on the word 16 gives 1.
  EXPECT_EQ(Bit_testen(f.n, f.wort), f.getestet) << f.was;
  EXPECT_EQ(Bit_setzen(f.n, &w), f.gesetzt) << f.was;
  EXPECT_EQ(w, f.gesetzt) << f.was;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Flagwoerter,
                         ::testing::Values(BitFall{"set bit 5", 5, 0, 16, 0},
                                           BitFall{"clear bit 5", -5, 16, 0, 1}, BitFall{"bit 1", 1, 0, 1, 0},
                                           BitFall{"bit 0 is the sign bit", 0, INT_MIN, 0, 1},
                                           BitFall{"bit 32 is the sign bit", 32, 0, INT_MIN, 0},
                                           BitFall{"bit 33 wraps to bit 1", 33, 1, 1, 1},
                                           BitFall{"clearing an unset bit", -3, 1, 1, 0}));

TEST(Flagwort, AllBitsOfMask) {
  EXPECT_EQ(Bits_alle_gesetzt(7, 5), 1);
  EXPECT_EQ(Bits_alle_gesetzt(4, 5), 0);
  // An empty mask demands nothing, so even the word 0 fulfils it.
  EXPECT_EQ(Bits_alle_gesetzt(0, 0), 1);
  EXPECT_EQ(Bits_alle_gesetzt(12345, 0), 1);
}

TEST(Felddruck, MatrixWithNoRowsPrintsTitleAndOneEmptyLine) {
  char buf[256] = {};
  FILE *f = fmemopen(buf, sizeof buf, "w");
  Matrix_drucken(f, nullptr, 0, 0, "Titel");
  // Closing flushes the stream; buf is complete only after this.
  std::fclose(f);
  EXPECT_STREQ(buf, "Titel\n\n");
}
