// Block lists: setting one list, clearing them all, the text field, display lengths.
#include "model/Blocklisten.h"

#include "Eingabetest.h"
#include "model/Eingabedatei.h"
#include "model/Modell.h"
#include "model/Para.h"

// The parameter is a block number. WithParamInterface is added beside the Eingabetest fixture
// because TestWithParam would bring in a second ::testing::Test base.
class Blockliste_setzen_Test : public Eingabetest, public ::testing::WithParamInterface<int> {};

TEST_P(Blockliste_setzen_Test, AcceptsTheEditableBlocksOnly) {
  const int b = GetParam();
  // The accepted numbers are 1 to 20 without 11, and also 52 and 99. So 20 is taken, while 11, 21
  // and 100 are refused.
  const bool angenommen = (b >= 1 && b <= 20 && b != 11) || b == 52 || b == 99;
  // Starts at 1 so that both outcomes show: an accepted list must drop the flag to 0, a refused
  // one must leave it alone.
  Eingabe_vollstaendig = 1;
  // Blockliste gives null for a number without a list. The copy is taken before the call, because
  // a refused number may still own a list whose lines must survive.
  Zeilenliste *l = Blockliste(b);
  const Zeilenliste vorher = l ? *l : Zeilenliste{};
  EXPECT_EQ(Blockliste_setzen({"a", "b"}, b), angenommen ? 1 : 0);
  if (angenommen) {
    EXPECT_EQ(*l, (Zeilenliste{"a", "b"}));
    EXPECT_EQ(Eingabe_vollstaendig, 0);
  } else {
    if (l) {
      EXPECT_EQ(*l, vorher);
    }
    EXPECT_EQ(Eingabe_vollstaendig, 1);
  }
}

// Holds both neighbours of each bound (0 and 1, 20 and 21, 51 and 52, 99 and 100) and the gap at
// 11. A change to the accepted range needs its new edges here.
INSTANTIATE_TEST_SUITE_P(Nummern, Blockliste_setzen_Test,
                         ::testing::Values(-1, 0, 1, 5, 10, 11, 12, 13, 19, 20, 21, 22, 23, 50, 51, 52, 99,
                                           100));

// Source and target are the same list. An implementation that empties the target before copying
// from a reference to it would lose both lines.
TEST_F(Eingabetest, SettingTheWholeTextFromItself) {
  ListeAlle = {"x", "y"};
  EXPECT_EQ(Blockliste_setzen(ListeAlle, Block_Alle), 1);
  EXPECT_EQ(ListeAlle, (Zeilenliste{"x", "y"}));
}

TEST_F(Eingabetest, ClearingEmptiesListsCountsAndTheReaderFlags) {
  for (int b = 1; b <= 23; ++b)
    if (Zeilenliste *l = Blockliste(b)) *l = {"z"};
  // The loop over 1 to 23 does not reach these lists by number, so they are filled by name.
  ListeAlle = ListeMeldung = ListeKI = ListeKnotBezug = {"z"};
  for (int &f : Block_vorhanden) f = 1;
  nKnot = nStab = nLager = nFeder = nDrei = nQuer = nLaFa = nLaKo = nMaMi = nLink = nLast = 5;
  nLastZeilen = nKnotBezug = nEingabeFehler = bLFGP = bStabFaktoren = 1;
  nZaehler[8] = nZaehler[9] = 1;

  EXPECT_EQ(Blocklisten_loeschen(1), 1);
  for (int b = 1; b <= 23; ++b)
    if (Zeilenliste *l = Blockliste(b)) {
      EXPECT_TRUE(l->empty()) << "block " << b;
    }
  EXPECT_TRUE(ListeAlle.empty() && ListeMeldung.empty() && ListeKI.empty() && ListeKnotBezug.empty());
  // Five slots keep their flag although the lists were emptied above. After clearing, a 1 in one
  // of them is therefore no proof that the block has lines.
  for (int p = 0; p < Blockplaetze; ++p) {
    const bool bleibt =
        p == Platz_12 || p == Platz_MASS || p == Platz_DYNA || p == Platz_SPEK || p == Platz_TEXT;
    EXPECT_EQ(Block_vorhanden[p], bleibt ? 1 : 0) << "slot " << p;
  }
  // One sum stands for all the counts: it is 0 when each is 0, as long as none goes negative. A
  // failure does not tell which count was left over.
  EXPECT_EQ(nKnot + nStab + nLager + nFeder + nDrei + nQuer + nLaFa + nLaKo + nMaMi + nLink + nLast, 0);
  EXPECT_EQ(nLastZeilen + nKnotBezug + nEingabeFehler + bLFGP + bStabFaktoren + nZaehler[8] + nZaehler[9], 0);
}

TEST_F(Eingabetest, TextFieldCountsLinesAndReadsItsRows) {
  // The setting line and the empty line count as lines too, hence 3. The block's slot takes this
  // count, not just 0 or 1.
  ListeTEXT = {"Text", "textfeld=12", ""};
  EXPECT_EQ(Textfeld_lesen(), 3);
  EXPECT_EQ(Textfeld_vorhanden, 3);
  EXPECT_EQ(Block_vorhanden[Platz_TEXT], 3);
  EXPECT_EQ(Textfeld_Zeilen, 12);
  // The first number does not fit a 32-bit int. The result must be 0, so the 12 from the call
  // before may not survive either.
  ListeTEXT = {"textfeld=99999999999", "TEXTFELD=4"};
  EXPECT_EQ(Textfeld_lesen(), 2);
  EXPECT_EQ(Textfeld_Zeilen, 0);  // out of range; the upper-case word is not the setting
  ListeTEXT.clear();
  EXPECT_EQ(Textfeld_lesen(), 0);
}

// Nodes and members are numbered from 1 with a dummy element 0, as the function takes them, but L
// starts at 0: member m is compared with L[m - 1].
struct Laengenfall {
  const char *was;
  std::vector<double> x, y, z;  // nodes 1..n (element 0 unused)
  std::vector<int> li, re;      // members 1..m
  bool dreiD;
  std::vector<double> L;  // expected lengths 1..m
  // The expected axis length goes in steps, not in proportion to the diagonal: 5 gives 0.5, both
  // 10 and 12 give 1.0, and 50 gives 5.0.
  double Pfeil, Achse;
};

class Darstellungslaengen : public ::testing::TestWithParam<Laengenfall> {};

TEST_P(Darstellungslaengen, FromNodeCoordinates) {
  const auto &f = GetParam();
  // Element 0 is not counted: four x values make three nodes, three start nodes make two members.
  const int nK = static_cast<int>(f.x.size()) - 1, nS = static_cast<int>(f.li.size()) - 1;
  // No case expects -1, so an output the function fails to write is noticed even where 0 is
  // expected.
  std::vector<double> L(nS + 1, -1.0);
  double Pfeil = -1, Achse = -1;
  Darstellungslaengen_berechnen(nK, f.x.data(), f.y.data(), f.z.data(), nS, f.li.data(), f.re.data(), f.dreiD,
                                L.data(), Pfeil, Achse);
  // A member with node number 0 must get length 0. In the last case the dummy element lies at 0
  // and node 2 at x = 1, so computing with the dummy would wrongly give 1.
  for (int m = 1; m <= nS; ++m) EXPECT_DOUBLE_EQ(L[m], f.L[m - 1]) << f.was << " member " << m;
  EXPECT_DOUBLE_EQ(Pfeil, f.Pfeil) << f.was;
  EXPECT_DOUBLE_EQ(Achse, f.Achse) << f.was;
}

// Lengths from the 3-4-5 triangle; axis length by the diagonal of the extents.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Darstellungslaengen,
    ::testing::Values(
        Laengenfall{"plane 3-4-5",
                    {0, 0, 3, 3},
                    {0, 0, 4, 0},
                    {0, 0, 0, 0},
                    {0, 1, 2},
                    {0, 2, 3},
                    false,
                    {5, 4},
                    0.1,
                    0.5},
        Laengenfall{
            "short members", {0, 0, 0.3}, {0, 0, 0.4}, {0, 0, 0}, {0, 1}, {0, 2}, true, {0.5}, 0.05, 0.1},
        Laengenfall{"z counts in 3D", {0, 0, 0}, {0, 0, 0}, {0, 0, 12}, {0, 1}, {0, 2}, true, {12}, 0.1, 1.0},
        Laengenfall{
            "z ignored in 2D", {0, 0, 0}, {0, 0, 0}, {0, 0, 12}, {0, 1}, {0, 2}, false, {0}, 0.05, 0.1},
        Laengenfall{"large", {0, 0, 30}, {0, 0, 40}, {0, 0, 0}, {0, 1}, {0, 2}, false, {50}, 0.1, 5.0},
        Laengenfall{"D = 5 and 10 are bounds",
                    {0, 0, 6, 6},
                    {0, 0, 8, 0},
                    {0, 0, 0, 0},
                    {0, 1},
                    {0, 2},
                    false,
                    {10},
                    0.1,
                    1.0},
        Laengenfall{"member without node",
                    {0, 0, 1},
                    {0, 0, 0},
                    {0, 0, 0},
                    {0, 1, 0},
                    {0, 2, 2},
                    false,
                    {1, 0},
                    0.1,
                    0.1}));
