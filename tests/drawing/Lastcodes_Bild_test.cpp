// Load codes of the load pictures: the load kind and values of a line by structure type.
#include "drawing/Lastcodes_Bild.h"

#include <gtest/gtest.h>

#include "model/Strukturtyp.h"
#include "support/Testumgebung.h"

namespace {

enum Typ { Rahmen2D, Rost, Fachwerk3D, Rahmen3D };

void Typ_setzen(Typ t) {
  isORVO = t == Rahmen2D;
  isROST = t == Rost;
  isFAWE = t == Fachwerk3D;
  isRAHM = t == Rahmen3D;
}

struct Codefall {
  Typ Struktur;
  const char *Zeile;
  int Art;
  int d = 0;
  int letzter_Wert = 2;
};

void PrintTo(const Codefall &f, std::ostream *os) { *os << f.Struktur << " \"" << f.Zeile << "\""; }

class Lastcodes_Bild : public ::testing::TestWithParam<Codefall> {
 protected:
  void TearDown() override { Typ_setzen(Rahmen2D); }
};

// Token values 1..6: token i has the value 10 i (the code token 1 has none that counts).
TEST_P(Lastcodes_Bild, KindAndLastValueToken) {
  const Codefall &f = GetParam();
  Typ_setzen(f.Struktur);
  Lastsatz s;
  EXPECT_EQ(Lastcode_einordnen(f.Zeile, {0, 0, 20, 30, 40, 50, 60}, s), f.Art);
  EXPECT_EQ(s.Art, f.Art);
  EXPECT_EQ(s.d, f.d);
  EXPECT_EQ(s.letzter_Wert, f.letzter_Wert);
}

INSTANTIATE_TEST_SUITE_P(
    Tabellen, Lastcodes_Bild,
    ::testing::Values(
        // EV is searched before GH, whatever the line holds.
        Codefall{Rahmen2D, "GH EVA 3", 5, 0, 3}, Codefall{Rahmen2D, "GV 5 1..3", 1},
        Codefall{Rahmen2D, "gv 5 1..3", 0},  // lower case is no code
        Codefall{Rahmen2D, "KV 10 3", 36},
        Codefall{Rahmen2D, "GV 5 1..3 KVAR", 36},  // the node table overrides
        Codefall{Rahmen2D, "WZ+ 0.5 3 1..2", -12, 0, 3}, Codefall{Rahmen2D, "WZ- 0.5 3 1..2", -12, 0, 3},
        Codefall{Rahmen2D, "GZ 5 1", 11}, Codefall{Rost, "GV 5 1", 11}, Codefall{Rost, "GZ 5 1", 11},
        Codefall{Rost, "EV 5 2 1", 15, 0, 3}, Codefall{Rahmen2D, "BV 1 2 3 4 1", 3, 0, 5},
        Codefall{Rahmen2D, "TH 1 2 1", 7, 0, 3}, Codefall{Rahmen2D, "KW 10 30 3", 41, 0, 3},
        Codefall{Rahmen2D, "SN 5 2 1", 32, 0, 3}, Codefall{Rahmen2D, "VP L/200 1", 28},
        Codefall{Rahmen2D, "P1 10 2.5", 10, 0, 3}, Codefall{Rahmen2D, "LY 0.01 2", 40},
        Codefall{Rahmen3D, "GXX 5 1", 11, 4}, Codefall{Rahmen3D, "GX 5 1", 11, 1},
        Codefall{Rahmen3D, "G3 5 1", 1, 3}, Codefall{Rahmen3D, "W2 5 1", 1, -2},
        Codefall{Rahmen3D, "TZZ 1 2 1", 12, 6, 3}, Codefall{Rahmen3D, "BY 1 2 3 4 1", 12, 2, 5},
        Codefall{Rahmen3D, "EXX 5 2 1", 12, 4, 3}, Codefall{Rahmen3D, "E6 5 2 1", 1, 6, 3},
        Codefall{Rahmen3D, "SYY 5 2 1", 32, 5, 3}, Codefall{Rahmen3D, "VYY 0.01 1", 29, 5},
        Codefall{Rahmen3D, "VZ 0.01 1", 29, 3}, Codefall{Rahmen3D, "ZZ 0.001 1", 11, -3},
        Codefall{Fachwerk3D, "KZ -50 4", 0}));

// The values a shape takes: the second value, the start and the loaded length.
TEST_F(Kopflos, LoadCodeShapesGiveTheirValues) {
  Typ_setzen(Rahmen2D);
  const std::vector<double> W = {0, 0, 2, 3, 4, 5};
  Lastsatz s;
  s.p2 = 99;
  Lastcode_einordnen("GV 2 1", W, s);
  EXPECT_DOUBLE_EQ(s.p1, 2);
  EXPECT_DOUBLE_EQ(s.p2, 2);
  EXPECT_DOUBLE_EQ(s.b, 1e99);
  Lastcode_einordnen("TV 2 3 1", W, s);
  EXPECT_DOUBLE_EQ(s.p2, 3);
  Lastcode_einordnen("DV 2 3 4 5 1", W, s);
  EXPECT_DOUBLE_EQ(s.a, 4);
  EXPECT_DOUBLE_EQ(s.b, 5);
  s.p2 = 99;
  Lastcode_einordnen("EV 2 3 1", W, s);  // point load: p2 untouched on the plane systems
  EXPECT_DOUBLE_EQ(s.a, 3);
  EXPECT_DOUBLE_EQ(s.b, 0);
  EXPECT_DOUBLE_EQ(s.p2, 99);
  Typ_setzen(Rahmen3D);
  Lastcode_einordnen("E2 2 3 1", W, s);
  EXPECT_DOUBLE_EQ(s.p2, 2);
  // W1..W6 with the weight flag: the value times the self weight per metre.
  Lastcode_einordnen("W3 2 1 G", W, s, true, 0.785);
  EXPECT_DOUBLE_EQ(s.p1, 2 * 0.785);
  EXPECT_DOUBLE_EQ(s.p2, 2 * 0.785);
  Typ_setzen(Rahmen2D);
}

}  // namespace
