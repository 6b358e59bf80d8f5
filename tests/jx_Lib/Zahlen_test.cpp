// Number texts, rounding, extremes of vectors, sorting and the small general routines.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "jx_Lib/Allg_fnc.h"
#include "support/Testumgebung.h"

namespace {

// Pins down the text and number helpers by tables of input and expected result, and the scanning,
// sorting, output and file helpers by direct calls. Routines that print to a FILE write into a
// memory stream here, whose content comes back as a string for comparison. The vector and matrix
// scans count from index 1, so their test data carries an extra element in front. Cases at empty
// ranges, ties, zero steps and values beyond 32 bits fix what callers may rely on at the edges.
std::string in_Speicher(void (*schreiben)(FILE *)) {
  char buf[512] = {};
  FILE *f = fmemopen(buf, sizeof buf, "w");
  schreiben(f);
  // The stream buffers its output, so buf holds the whole text only after the close. The copy into
  // the returned string ends at the first zero byte, so the text must stay below 512 bytes.
  std::fclose(f);
  return buf;
}

}  // namespace

struct Zahltext {
  int code;
  double x;
  std::string erwartet;
};

class Zahl_formatieren_Test : public ::testing::TestWithParam<Zahltext> {};

TEST_P(Zahl_formatieren_Test, WritesWithoutLeadingBlanks) {
  // The old content shows that the text is replaced, not appended to.
  std::string s = "alt";
  Zahl_formatieren(GetParam().code, GetParam().x, s);
  EXPECT_EQ(s, GetParam().erwartet) << GetParam().code << " " << GetParam().x;
}

// Code 0 picks the decimals by magnitude before rounding: one from 10 upwards, two from 0.1, three
// below. So 9.999 is still in the two-decimal class and prints as 10.00. Codes 1, 2 and 3 give
// that many decimals whatever the size.
INSTANTIATE_TEST_SUITE_P(Faelle, Zahl_formatieren_Test,
                         ::testing::Values(Zahltext{0, 12.345, "12.3"}, Zahltext{0, 0.5, "0.50"},
                                           Zahltext{0, 0.05, "0.050"}, Zahltext{0, -250, "-250.0"},
                                           Zahltext{0, 10.0, "10.0"}, Zahltext{0, 0.1, "0.10"},
                                           // below 10 chooses two decimals even when they round up to 10
                                           Zahltext{0, 9.999, "10.00"}, Zahltext{0, -0.0999, "-0.100"},
                                           Zahltext{7, 0, "0.000"}, Zahltext{1, 3.14159, "3.1"},
                                           Zahltext{2, 1234.5678, "1234.57"}, Zahltext{3, -0.0004, "-0.000"},
                                           // wider than the field: nothing cut, nothing overrun
                                           Zahltext{1, 1e15, "1000000000000000.0"},
                                           Zahltext{0, -1e20, "-100000000000000000000.0"}));

class Zahl_formatieren_Code_Test : public ::testing::TestWithParam<Zahltext> {};

TEST_P(Zahl_formatieren_Code_Test, KeepsLeadingBlanks) {
  std::string s;
  EXPECT_EQ(Zahl_formatieren_Code(GetParam().code, s, GetParam().x), 1);
  EXPECT_EQ(s, GetParam().erwartet) << GetParam().code << " " << GetParam().x;
}

// The code's digits are width and decimals: 62 prints 3.14159 in six places with two decimals, and
// a minus sign on the code changes nothing. Code 0 keeps six places and fits the decimals to the
// magnitude. 999.94 with four decimals would need eight places, so code 64 gives one decimal
// instead; -2e6 needs the exponent form to fit.
INSTANTIATE_TEST_SUITE_P(Faelle, Zahl_formatieren_Code_Test,
                         ::testing::Values(Zahltext{62, 3.14159, "  3.14"}, Zahltext{-61, 3.14159, "   3.1"},
                                           Zahltext{63, 2.5, " 2.500"}, Zahltext{72, -1.5, "  -1.50"},
                                           Zahltext{-73, 0.1234, "  0.123"}, Zahltext{0, 1234.5, "1234.5"},
                                           Zahltext{0, 99.5, " 99.50"}, Zahltext{0, 100, " 100.0"},
                                           Zahltext{64, 999.94, " 999.9"}, Zahltext{0, -2e6, "-2E+06"}));

struct Rundung {
  int d;
  double x;
  int mode;
  double erwartet;
};

class Zahl_runden_Test : public ::testing::TestWithParam<Rundung> {};

TEST_P(Zahl_runden_Test, Rounds) {
  const Rundung &r = GetParam();
  EXPECT_DOUBLE_EQ(Zahl_runden(r.d, r.x, r.mode), r.erwartet) << r.d << " " << r.x << " mode " << r.mode;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Zahl_runden_Test,
                         ::testing::Values(Rundung{2, 2.341, 1, 2.35}, Rundung{2, 2.34, 1, 2.34},
                                           Rundung{2, 2.34, 2, 2.35}, Rundung{2, 2.345, 0, 2.35},
                                           Rundung{2, 1.005, 0, 1.0}, Rundung{2, -2.341, 1, -2.35},
                                           Rundung{2, -2.341, -1, -2.35}, Rundung{2, -2.345, 0, -2.35},
                                           Rundung{-2, 2.341, 1, 2.35}, Rundung{0, 2.5, 0, 3.0},
                                           Rundung{0, -2.5, 0, -3.0}, Rundung{0, 2.4, 0, 2.0},
                                           Rundung{3, 0.00005, 1, 0.001}, Rundung{3, 1.00000005, 1, 1.0},
                                           Rundung{2, 0, 0, 0}, Rundung{2, 0, 1, 0}, Rundung{2, 0, 5, 0},
                                           // beyond a 32-bit integer once scaled
                                           Rundung{2, 123456789.126, 0, 123456789.13},
                                           Rundung{3, -5e9, 0, -5e9}, Rundung{0, 3e12 + 0.7, 0, 3e12 + 1}));

TEST(Zahlen, RoundUpInterpolateAndSigns) {
  EXPECT_EQ(Zahl_aufrunden(0, 2.1), 3.0);
  // A small excess is dropped instead of rounded up: 2.05 gives 2, 2.1 gives 3.
  EXPECT_EQ(Zahl_aufrunden(0, 2.05), 2.0);
  EXPECT_EQ(Zahl_aufrunden(0, 4e12), 4e12);

  EXPECT_DOUBLE_EQ(Linear_interpolieren(0, 2, 10, 20, 1), 15);
  EXPECT_DOUBLE_EQ(Linear_interpolieren(1, 3, 0, -4, 5), -8);  // beyond the interval
  // 1 + 1e-21 equals 1 in double precision, so the interval has no length and the first ordinate
  // comes back instead of a division by zero.
  EXPECT_EQ(Linear_interpolieren(1, 1 + 1e-21, 7, 9, 5), 7);

  EXPECT_EQ(Betragsmaximum(-3, 2), 3);
  EXPECT_EQ(Betragsgroesster(2, -3), -3);
  EXPECT_EQ(Betragsgroesster(-2, 2), -2);  // a on a tie
  EXPECT_EQ(Maximum2(1, 2), 2);
  EXPECT_EQ(Minimum2(1, 2), 1);
  EXPECT_EQ(Vorzeichen(-0.1), -1);
  EXPECT_EQ(Vorzeichen(0.0), 0);
  EXPECT_EQ(Vorzeichen_int(7), 1);
  // Starting values beyond the data on the opposite sides let the first number replace both.
  double lo = 1e99, hi = -1e99;
  for (double x : {3.0, -1.0, 2.0}) MinMax_fortschreiben(x, &lo, &hi);
  EXPECT_EQ(lo, -1);
  EXPECT_EQ(hi, 3);

  // The second corner has the smaller y (5 against 20), so the corners need not be given in
  // ascending order.
  EXPECT_EQ(Punkt_in_Rechteck(10, 20, 10, 20, 30, 5), 1);  // corner on the border
  EXPECT_EQ(Punkt_in_Rechteck(10, 21, 10, 20, 30, 5), 0);
  EXPECT_EQ(Punkt_in_Rechteck(31, 10, 10, 20, 30, 5), 0);
  EXPECT_EQ(Im_Bereich(3, 3, 3), 1);
  EXPECT_EQ(Im_Bereich(4, 3, 3), 0);

  double w = -1;
  Wert_nach_Schalter(0, 0, 0, 1, 2, 3, &w);
  EXPECT_EQ(w, -1);
  Wert_nach_Schalter(1, 1, 0, 1, 2, 3, &w);
  EXPECT_EQ(w, 2);  // the last set switch wins
  Wert_nach_Schalter(1, 0x10000, 0, 1, 2, 3, &w);
  EXPECT_EQ(w, 1);  // only the low 16 bits are the switch
}

TEST(Extremwerte, VectorsAndMatrices) {
  const double v[] = {0, 1, 7, 3, 9, 2};  // one-based: v[1..5]
  // The first argument takes part in the maximum, which is why 10 beats the data and an empty
  // vector returns -5.
  EXPECT_EQ(Maximum_Vektor(0, v, 5), 9);
  EXPECT_EQ(Maximum_Vektor(10, v, 5), 10);
  EXPECT_EQ(Maximum_Vektor(-5, v, 0), -5);
  double mx, mn;
  MinMax_Vektor(v, 1, 5, 2, &mx, &mn);  // 1, 3, 2
  EXPECT_EQ(mx, 3);
  EXPECT_EQ(mn, 1);
  // An empty range leaves the starting values, so a maximum below the minimum tells the caller
  // that nothing was scanned.
  MinMax_Vektor(v, 3, 2, 1, &mx, &mn);
  EXPECT_EQ(mx, -1e99);
  EXPECT_EQ(mn, 1e99);
  MinMax_Vektor(v, 2, 4, 0, &mx, &mn);  // a zero step must not hang
  EXPECT_EQ(mx, 9);
  EXPECT_EQ(mn, 3);
  const int maske[] = {0, 1, 0, 1, 0, 1};
  MinMax_Vektor_Maske(v, maske, 1, 5, 1, &mx, &mn);  // 1, 3, 2
  EXPECT_EQ(mx, 3);
  EXPECT_EQ(mn, 1);
  MaxMin_Bereich(v, 2, 3, &mx, &mn);
  EXPECT_EQ(mx, 7);
  EXPECT_EQ(mn, 3);
  // The empty result here is 1e20 in magnitude, not the 1e99 of MinMax_Vektor; a caller testing
  // for it must use the matching value.
  MaxMin_Bereich2(v, 4, 3, &mx, &mn);
  EXPECT_EQ(mx, -1e20);
  EXPECT_EQ(mn, 1e20);

  const double n[] = {0, -4, 3, -8.5};
  EXPECT_EQ(Betragsmaximum_Vektor(0, n, 3), 8.5);
  EXPECT_EQ(Betragsmaximum_Vektor(0, n, 2), 4);

  // Just four elements are assigned, so the expected maxima need the others to arrive small, as
  // zeros do.
  double **m = Matrix_anlegen(2, 3);
  m[1][1] = -9;
  m[2][2] = -5;
  m[1][2] = 4;
  m[0][2] = 100;  // row 0 is never scanned
  EXPECT_EQ(Betragsmaximum_Matrix(0, m, 2, 3), 9);
  // A negative column number picks that single column: the larger of |4| and |-5|.
  EXPECT_EQ(Betragsmaximum_Matrix(0, m, 2, -2), 5);  // column 2 only
  EXPECT_EQ(Betragsmaximum_Matrix(20, m, 2, 3), 20);
  Matrix_freigeben(m, 2);
}

TEST(Quicksort, SortsRangeInPlace) {
  // 99 and -7 stand just outside the sorted range 1..5 and would reveal an access past either end.
  std::vector<int> v = {99, 5, 3, 8, 3, 1, -7};
  Quicksort_int(v.data(), 1, 5);
  EXPECT_EQ(v, (std::vector<int>{99, 1, 3, 3, 5, 8, -7}));  // outside the range untouched
  std::vector<int> eins = {4, 2};
  Quicksort_int(eins.data(), 1, 1);
  Quicksort_int(eins.data(), 1, 0);
  EXPECT_EQ(eins, (std::vector<int>{4, 2}));

  std::mt19937 zufall(12345);
  for (int laenge : {2, 3, 10, 257, 1000}) {
    // A span of 2 yields just -1 and 0, so the longer arrays are almost all duplicates; the widest
    // span yields few.
    for (int spanne : {2, 50, 1000000}) {
      std::vector<int> a(laenge + 1);
      for (int i = 1; i <= laenge; ++i) a[i] = static_cast<int>(zufall() % spanne) - spanne / 2;
      std::vector<int> b = a;
      // Slot 0 is left out of the reference sort as well, so the full comparison also shows that
      // the range start was respected.
      std::sort(b.begin() + 1, b.end());
      Quicksort_int(a.data(), 1, laenge);
      EXPECT_EQ(a, b) << laenge << " " << spanne;
    }
  }
  // Ordered and reversed input are the classic bad cases for a poor choice of pivot.
  std::vector<int> sortiert(500), umgekehrt(500);
  for (int i = 0; i < 500; ++i) sortiert[i] = i, umgekehrt[i] = 500 - i;
  std::vector<int> s2 = sortiert;
  Quicksort_int(s2.data(), 0, 499);
  EXPECT_EQ(s2, sortiert);
  Quicksort_int(umgekehrt.data(), 0, 499);
  EXPECT_TRUE(std::is_sorted(umgekehrt.begin(), umgekehrt.end()));
}

class Ausgabe : public Kopflos {};

TEST_F(Ausgabe, RulersRepeatedCharactersAndMessages) {
  EXPECT_EQ(in_Speicher([](FILE *f) { Trennlinie_drucken(f, 0, '-'); }), "\n");
  EXPECT_EQ(in_Speicher([](FILE *f) { Trennlinie_drucken(f, 74, '='); }), std::string(74, '=') + "\n");

  std::string s = "alt";
  EXPECT_EQ(Zeichenkette_wiederholen(s, 72, '.'), 72);
  EXPECT_EQ(s, std::string(72, '.'));
  EXPECT_EQ(Zeichenkette_wiederholen(s, 1000, '~'), 255);  // clamped, never overrun
  EXPECT_EQ(s, std::string(255, '~'));
  EXPECT_EQ(Zeichenkette_wiederholen(s, -3, '~'), 0);
  EXPECT_EQ(s, "");

  std::string puffer;
  Text_kopieren("Größe", puffer);
  EXPECT_EQ(puffer, "Größe");

  Meldung_formatiert("Stab %i: %.2lf %s", 3, 4.5, "kN");
  // Stops the test here if there is no message, since the next line reads the first one.
  ASSERT_EQ(dienste().Meldungen.size(), 1u);
  EXPECT_EQ(dienste().Meldungen[0].Text, "Stab 3: 4.50 kN");
}

TEST(Dateien, CloseOnceAndStopWithoutEnding) {
  FILE *f = nullptr;
  EXPECT_EQ(Datei_schliessen(&f), -1);
  f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Datei_schliessen(&f), 0);
  // The caller's pointer is cleared through its address, which is what lets the second close
  // return -1 instead of closing twice.
  EXPECT_EQ(f, nullptr);
  EXPECT_EQ(Datei_schliessen(&f), -1);  // a second close finds nothing
  EXPECT_EQ(Datei_schliessen(nullptr), -1);

  // The engine must not end the process: the failure comes back to the caller.
  EXPECT_EQ(Abbruch_bei_Fehler(1), 1);
  // Only the low 16 bits count as the error flag, and in 0x10000 they are zero.
  EXPECT_EQ(Abbruch_bei_Fehler(0x10000), 0);
  EXPECT_EQ(Abbruch_bei_Fehler(0), 0);
}
