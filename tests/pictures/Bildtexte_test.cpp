// Picture and list headings in German and English.
#include "results/Bildtexte.h"

#include "Bildtest.h"
#include "jx_Lib/Sprache.h"

using Bildtexte = Bildtest;

TEST_F(Bildtexte, TextsByNumberLanguageAndRules) {
  struct Fall {
    int Nummer, Englisch, MaMi, LaKo;
    std::string vorher, nachher;
  };
  const Fall Faelle[] = {
      // The envelope remark wins over the combination remark.
      {1, 0, 2, 3, "M-Li [kNm]", "M-Li [kNm] Grenz-Li. (MaMi)"},
      {1, 0, 0, 3, "N", "N für alle LaKo's (keine Grenz-Li.!)"},
      {1, 0, 0, 0, "Q", "Q für alle LaFa's (keine Grenz-Li.!)"},
      {1, 1, 1, 1, "M", "M MaxMin-Line "},
      {1, 1, 0, 2, "N", "N for all LC-C's (no MaxMin-Line!)"},
      {1, 1, 0, 0, "Q", "Q for all LC's (no MaxMin-Line!)"},
      {2, 0, 0, 0, "alt", "Lasten für LaFa"},
      // A combination is a LaKo, as in the case line of the 3D truss.
      {3, 0, 0, 0, "alt", "Lasten für LaKo"},
      {4, 0, 0, 0, "alt", "Knotenverformungen"},
      {2, 1, 0, 0, "alt", "Loads for LC"},
      {3, 1, 0, 0, "alt", "Loads for LC-C"},
      {4, 1, 0, 0, "alt", "Node Deformation"},
      // Outside 1..6 the text stays.
      {0, 0, 1, 1, "bleibt", "bleibt"},
      {7, 1, 1, 1, "bleibt", "bleibt"},
  };
  for (const Fall &f : Faelle) {
    englisch = f.Englisch;
    nMaMi = f.MaMi;
    nLaKo = f.LaKo;
    std::string t = f.vorher;
    EXPECT_EQ(Bildtext_setzen(f.Nummer, 5, t), 1);
    EXPECT_EQ(t, f.nachher) << f.Nummer << " englisch " << f.Englisch;
  }
}

TEST_F(Bildtexte, ColumnHeadsLineUpInBothLanguages) {
  // Five words at characters 1, 10, 27, 43 and 59 (counted from 1), 64 characters.
  const std::vector<size_t> Spalten = {0, 9, 26, 42, 58};
  for (int e : {0, 1})
    for (int n : {5, 6}) {
      englisch = e;
      std::string t;
      Bildtext_setzen(n, 0, t);
      ASSERT_EQ(t.size(), 64u) << t;
      std::vector<size_t> Anfaenge;
      for (size_t i = 0; i < t.size(); ++i)
        if (t[i] != ' ' && (i == 0 || t[i - 1] == ' ') && t[i] != '[') Anfaenge.push_back(i);
      EXPECT_EQ(Anfaenge, Spalten) << t;
    }
  englisch = 0;
  std::string t;
  Bildtext_setzen(6, 0, t);
  EXPECT_EQ(t.substr(9, 9), "Iteration");
}
