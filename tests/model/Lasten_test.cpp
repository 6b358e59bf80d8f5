// Load lines of the plane frame, the grillage and the 3D truss: components on inclined
// members worked out by hand, partial, roof-shaped and polygon loads, single loads at
// given places, wind coefficients against the resultant of the height bands, the echo,
// repetition markers, full precision of the values, and faulty lines.
#include "model/Lasten.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>

#include "Modelltest.h"
#include "model/Auswahl.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Querschnitte.h"

namespace {

namespace fs = std::filesystem;

// One load element: type, place and the four values (case 1 unless said).
struct El {
  int Typ, Ort;
  double w1, w2, w3, w4;
  int Fall = 1;
  bool operator==(const El &) const = default;
};

std::ostream &operator<<(std::ostream &o, const El &e) {
  return o << "(" << e.Fall << ": " << e.Typ << ", " << e.Ort << ", " << e.w1 << ", " << e.w2 << ", " << e.w3
           << ", " << e.w4 << ")";
}

class Lasten : public Modelltest {
 protected:
  fs::path Ordner;
  std::optional<Umgebung_gesetzt> TEMP;

  void SetUp() override {
    Modelltest::SetUp();
    Lasten_zuruecksetzen();
    Ordner = Testordner_anlegen("tramino_lasten_");
    ASSERT_FALSE(Ordner.empty());
    TEMP.emplace("TEMP", Ordner.string());
  }
  void TearDown() override {
    Lasten_zuruecksetzen();
    Modelltest::TearDown();
    TEMP.reset();
    if (!Ordner.empty()) fs::remove_all(Ordner);
  }

  // The structure of the test and one load case, ready for load lines.
  void Bauen(const std::string &Typ, std::vector<std::string> Knoten, std::vector<std::string> Staebe) {
    Typ_setzen(Typ);
    Rahmen_bauen(std::move(Knoten), std::move(Staebe));
    nLager = 4;
    Lager_anlegen();
    nZaehler[5] = 0;
    nLaFa = 1;
    nLaKo = 0;
    LaFa_anlegen(1);
    Lastdateien_oeffnen();
  }
  // Member 1 from (0, 0) to (3, 4): L = 5, cos 0.6, sin 0.8.
  void Schraeg(const std::string &Typ = "ORVO") { Bauen(Typ, {"1 0 0", "2 3 4"}, {"1 1 2"}); }

  // Reads one load line and gives the elements it wrote.
  std::vector<El> Zeile(const std::string &Text, int erwartet = 1) {
    const int vorher = nLast;
    EXPECT_EQ(Zeile_geben(LAFA_lesen, Text), erwartet) << Text;
    Lastelemente_lesen();
    std::vector<El> r;
    for (int i = vorher + 1; i <= nLast; ++i)
      r.push_back(
          {LastTyp[i], LastOrt[i], LastWert1[i], LastWert2[i], LastWert3[i], LastWert4[i], LastFall[i]});
    return r;
  }
  std::string Echo() {
    std::fflush(fileLast);
    std::ifstream f(Ordner / "tramino" / "Tramino_last.txt");
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

// Elements equal within rounding of the hand values.
::testing::AssertionResult Gleich(const std::vector<El> &ist, const std::vector<El> &soll) {
  auto nah = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); };
  bool gut = ist.size() == soll.size();
  for (size_t i = 0; gut && i < ist.size(); ++i) {
    const El &a = ist[i], &b = soll[i];
    gut = a.Fall == b.Fall && a.Typ == b.Typ && a.Ort == b.Ort && nah(a.w1, b.w1) && nah(a.w2, b.w2) &&
          nah(a.w3, b.w3) && nah(a.w4, b.w4);
  }
  if (gut) return ::testing::AssertionSuccess();
  auto f = ::testing::AssertionFailure() << "\n  written:";
  for (const El &e : ist) f << " " << e;
  f << "\n  expected:";
  for (const El &e : soll) f << " " << e;
  return f;
}

struct Schraegfall {
  const char *Zeile;
  std::vector<El> Elemente;  // empty: the line is faulty
};

// Member (0, 0)-(3, 4): c = 0.6, s = 0.8, L = 5, |dx| = 3, |dy| = 4.
const Schraegfall Schraegfaelle[] = {
    {"GV 10 1",
     {{Lasttyp_Gleichlast_quer, 1, 3.6, 0, 0, 0},
      {Lasttyp_Gleichlast_axial, 1, -4.8, 0, 0, 0}}},  // q c|c|, -q s|c|
    {"GH 10 1",
     {{Lasttyp_Gleichlast_quer, 1, 6.4, 0, 0, 0},
      {Lasttyp_Gleichlast_axial, 1, 4.8, 0, 0, 0}}},           // q s|s|, q c|s|
    {"GZ 10 1", {{Lasttyp_Gleichlast_quer, 1, 10, 0, 0, 0}}},  // no axial element
    {"GX 10 1", {{Lasttyp_Gleichlast_axial, 1, 10, 0, 0, 0}}},
    {"TV 2 4 1",
     {{Lasttyp_Trapezlast_quer, 1, 0.72, 1.44, 0, 0}, {Lasttyp_Trapezlast_axial, 1, -0.96, -1.92, 0, 0}}},
    {"BH 2 2 0 4 1",
     {{Lasttyp_Teillast_quer, 1, 1.28, 1.28, 0, 5},
      {Lasttyp_Teillast_axial, 1, 0.96, 0.96, 0, 5}}},  // 4 high = 5 along
    {"BV 1 1 1.5 1.5 1",
     {{Lasttyp_Teillast_quer, 1, 0.36, 0.36, 2.5, 2.5}, {Lasttyp_Teillast_axial, 1, -0.48, -0.48, 2.5, 2.5}}},
    {"BZ 2 3 1 L-XA 1", {{Lasttyp_Teillast_quer, 1, 2, 3, 1, 4}}},
    {"EH 5 2 1", {{Lasttyp_Einzellast_quer, 1, 4, 0, 2.5, 0}, {Lasttyp_Einzellast_axial, 1, 3, 0, 2.5, 0}}},
    {"EV 5 1.5 1",
     {{Lasttyp_Einzellast_quer, 1, 3, 0, 2.5, 0}, {Lasttyp_Einzellast_axial, 1, -4, 0, 2.5, 0}}},
    {"EZ 5 M 1", {{Lasttyp_Einzellast_quer, 1, 5, 0, 2.5, 0}}},
    {"EX 5 -1 1", {{Lasttyp_Einzellast_axial, 1, 5, 0, 4, 0}}},  // counted from the end
    {"EH 5 -1 1",
     {{Lasttyp_Einzellast_quer, 1, 4, 0, 3.75, 0},
      {Lasttyp_Einzellast_axial, 1, 3, 0, 3.75, 0}}},  // 1 below the top: 3 of 4 high
    {"EM 7 M 1", {{Lasttyp_Einzelmoment, 1, 7, 0, 2.5, 0}}},
    {"WV 2 1",
     {{Lasttyp_Teillast_quer, 1, 1.2, 1.2, 0, 5},
      {Lasttyp_Teillast_axial, 1, -1.6, -1.6, 0, 5}}},  // per true length
    {"WH 2 1", {{Lasttyp_Teillast_quer, 1, 1.6, 1.6, 0, 5}, {Lasttyp_Teillast_axial, 1, 1.2, 1.2, 0, 5}}},
    {"ZD 0.001 1", {{Lasttyp_Zwang_Dehnung, 1, 0.001, 0, 0, 0}}},
    {"ZK 0.002 1", {{Lasttyp_Zwang_Kruemmung, 1, 0.002, 0.002, 0, 0}}},
    {"VW L/250 1", {{Lasttyp_Vorkruemmung, 1, 0.02, 0, 0, 0}}},
    {"GM 3 1", {{Lasttyp_Momentengleichlast, 1, 3, 3, 0, 0}}},
    {"DM 1 2 1 2 1",
     {{Lasttyp_Momententeillast, 1, 0, 1, 0, 1},
      {Lasttyp_Momententeillast, 1, 1, 2, 1, 2},
      {Lasttyp_Momententeillast, 1, 2, 0, 3, 2}}},
    {"KV 10 1 TYPW",
     {{Lasttyp_Knotenlast2, 1, 25, 0, 0, 0},
      {Lasttyp_Knotenlast2, 2, 25, 0, 0, 0}}},  // 10 x L / 2 on each end
    {"KW 10 30 2",
     {{Lasttyp_Knotenlast1, 2, 10 * std::cos(M_PI / 6), 0, 0, 0}, {Lasttyp_Knotenlast2, 2, -5, 0, 0, 0}}},
    {"P1 10 2 1",
     {{Lasttyp_Einzellast_quer, 1, 8, 0, 2.5, 0},
      {Lasttyp_Einzellast_axial, 1, 6, 0, 2.5, 0}}},  // level y = 2: half way
    {"P2 10 1.5 1",
     {{Lasttyp_Einzellast_quer, 1, 6, 0, 2.5, 0}, {Lasttyp_Einzellast_axial, 1, -8, 0, 2.5, 0}}},
    {"EH 5 5 1", {}},      // 5 above the member's height 4
    {"BH 2 2 0 5 1", {}},  // 5 high: beyond the member
    {"EZ 5 6 1", {}},
};

class Schraegstab : public Lasten, public ::testing::WithParamInterface<Schraegfall> {};

TEST_P(Schraegstab, ComponentsByHand) {
  const Schraegfall &f = GetParam();
  Schraeg();
  const auto e = Zeile(f.Zeile, f.Elemente.empty() ? 0 : 1);
  if (!f.Elemente.empty()) {
    EXPECT_TRUE(Gleich(e, f.Elemente));
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, Schraegstab, ::testing::ValuesIn(Schraegfaelle));

// Global resultant (x, y) of the member elements of member 1: perpendicular types act
// along (s, -c), axial types along (c, s) of the member axis.
std::pair<double, double> Resultierende(const std::vector<El> &e, double c, double s, double L) {
  double x = 0, y = 0;
  for (const El &k : e) {
    double P = 0;
    bool senkrecht = true;
    switch (k.Typ) {
      case Lasttyp_Gleichlast_quer:
      case Lasttyp_Gleichlast_axial:
        P = k.w1 * L, senkrecht = k.Typ == Lasttyp_Gleichlast_quer;
        break;
      case Lasttyp_Trapezlast_quer:
      case Lasttyp_Trapezlast_axial:
        P = (k.w1 + k.w2) / 2 * L, senkrecht = k.Typ == Lasttyp_Trapezlast_quer;
        break;
      case Lasttyp_Teillast_quer:
      case Lasttyp_Teillast_axial:
        P = (k.w1 + k.w2) / 2 * k.w4, senkrecht = k.Typ == Lasttyp_Teillast_quer;
        break;
      case Lasttyp_Einzellast_quer:
      case Lasttyp_Einzellast_axial:
        P = k.w1, senkrecht = k.Typ == Lasttyp_Einzellast_quer;
        break;
      default:
        ADD_FAILURE() << "type " << k.Typ;
    }
    x += senkrecht ? P * s : P * c;
    y += senkrecht ? -P * c : P * s;
  }
  return {x, y};
}

TEST_F(Lasten, ProjectedLoadsActInTheirGlobalDirection) {
  const double Enden[][2] = {{3, 4}, {-3, 4}, {3, -4}, {-3, -4}, {4, 0}, {0, 4}, {-2, 0}};
  for (auto [dx, dy] : Enden) {
    SCOPED_TRACE(testing::Message() << "member to (" << dx << ", " << dy << ")");
    TearDown();
    SetUp();
    Bauen("ORVO", {"1 0 0", "2 " + std::to_string(dx) + " " + std::to_string(dy)}, {"1 1 2"});
    const double L = std::hypot(dx, dy), c = dx / L, s = dy / L, ax = std::fabs(dx), ay = std::fabs(dy);
    auto pruefen = [&](const std::string &Zeile_, double x, double y) {
      const auto r = Resultierende(Zeile(Zeile_), c, s, L);
      EXPECT_NEAR(r.first, x, 1e-12) << Zeile_;
      EXPECT_NEAR(r.second, y, 1e-12) << Zeile_;
    };
    pruefen("GV 2 1", 0, -2 * ax);  // per horizontal projection, downwards
    pruefen("GH 2 1", 2 * ay, 0);   // per vertical projection, along x
    pruefen("TV 1 3 1", 0, -2 * ax);
    pruefen("TH 1 3 1", 2 * ay, 0);
    pruefen("WV 2 1", 0, -2 * L);  // per true length
    pruefen("WH 2 1", 2 * L, 0);
    if (ax > 0) {
      pruefen("EV 5 M 1", 0, -5);
      pruefen("BV 1 1 0 " + std::to_string(ax) + " 1", 0, -ax);
    }
    if (ay > 0) {
      pruefen("EH 5 M 1", 5, 0);
      pruefen("BH 1 1 0 " + std::to_string(ay) + " 1", ay, 0);
    }
  }
}

TEST_F(Lasten, RoofShapedLoadInThreePieces) {
  Bauen("ORVO", {"1 0 0", "2 6 0"}, {"1 1 2"});
  EXPECT_TRUE(Gleich(Zeile("DZ 2 3 1 2 1"), {{Lasttyp_Teillast_quer, 1, 0, 2, 0, 1},
                                             {Lasttyp_Teillast_quer, 1, 2, 3, 1, 2},
                                             {Lasttyp_Teillast_quer, 1, 3, 0, 3, 3}}));
  EXPECT_TRUE(Gleich(Zeile("DZ 2 3 0 L-XA 1"), {{Lasttyp_Teillast_quer, 1, 2, 3, 0, 6}}));
}

TEST_F(Lasten, SingleForcesAtGlobalPlaces) {
  Bauen("ORVO", {"1 0 0", "2 1 0", "3 3 0", "4 5 0", "5 5 3"}, {"1..3 1 2", "4 4 5"});
  // At member ends the forces are node loads, each once.
  EXPECT_TRUE(Gleich(Zeile("PE 2 100 1.0 100 2.0 1..3"),
                     {{Lasttyp_Knotenlast2, 2, 100, 0, 0, 0}, {Lasttyp_Knotenlast2, 3, 100, 0, 0, 0}}));
  EXPECT_TRUE(Gleich(Zeile("PE 1 50 4 1..4"), {{Lasttyp_Einzellast_quer, 3, 50, 0, 1, 0}}));
  // Only members whose x range holds 2.5, the vertical member 4 not at all.
  EXPECT_TRUE(Gleich(Zeile("P2 10 2.5 1..4"), {{Lasttyp_Einzellast_quer, 2, 10, 0, 1.5, 0}}));
  // A level at the shared node of two members acts once.
  EXPECT_TRUE(Gleich(Zeile("P2 10 3 1..4"), {{Lasttyp_Einzellast_quer, 2, 10, 0, 2, 0}}));
  // All members when the range is left out.
  EXPECT_TRUE(Gleich(Zeile("P4 7 0.5"), {{Lasttyp_Einzelmoment, 1, 7, 0, 0.5, 0}}));
  EXPECT_TRUE(Gleich(Zeile("P1 4 1.5 4"), {{Lasttyp_Einzellast_quer, 4, 4, 0, 1.5, 0}}));
}

TEST_F(Lasten, PolygonLoadsOverHeightAndLength) {
  Bauen("ORVO", {"1 0 0", "2 0 4", "3 0 8", "4 4 8"}, {"1 1 2", "2 3 2", "3 3 4"});
  // From 1 at y = 0 to 3 at y = 4; member 2 runs downwards from y = 8 to 4.
  EXPECT_TRUE(Gleich(Zeile("PH 2 1 0 3 4 1"), {{Lasttyp_Teillast_quer, 1, 1, 3, 0, 4}}));
  EXPECT_TRUE(Gleich(Zeile("PH 2 1 2 3 4 2"),
                     {{Lasttyp_Teillast_quer, 2, -3, -2, 2, 2}}));  // y 6 down to 4 of 2 .. 6
  EXPECT_TRUE(Gleich(Zeile("PH 2 1 0 3 4 3"), {}));                 // horizontal member: no height
  // Along x on the horizontal member 3: 2 at x = 1, 6 at x = 3.
  EXPECT_TRUE(Gleich(Zeile("PV 2 2 1 6 2 3"), {{Lasttyp_Teillast_quer, 3, 2, 6, 1, 2}}));
  EXPECT_TRUE(Gleich(Zeile("PB 2 2 1 6 2 3"), {{Lasttyp_Teillast_quer, 3, 2, 2, 1, 2}}));
}

TEST_F(Lasten, NineDigitValuesReachTheElementUnchanged) {
  Schraeg();
  const auto e = Zeile("KH 1.23456789 2");
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].w1, 1.23456789);
  EXPECT_EQ(Zeile("GZ 0.123456789E-3 1")[0].w1, 0.123456789e-3);
}

TEST_F(Lasten, EchoAndLineCount) {
  Schraeg();
  Zeile("A-KH 10 1");
  Zeile("KH 10 2");
  Zeile("PV 2 2 1 6 2 1");
  EXPECT_EQ(nLastZeilen, 4);  // the second pair of the polygon is a line of its own
  const std::string e = Echo();
  const std::string Rest(23, ' ');
  EXPECT_NE(e.find("1 .   A- KH   10.00" + Rest + " 1\n"), std::string::npos) << e;
  EXPECT_NE(e.find("1 .      KH   10.00" + Rest + " 2\n"), std::string::npos) << e;
  EXPECT_NE(
      e.find("1 .      PV    2.00           1.000       \n1 .            6.00           2.000        1\n"),
      std::string::npos)
      << e;
}

TEST_F(Lasten, RepetitionMarkerStepsTheValues) {
  Bauen("ORVO", {"1 0 0", "2..6 1 0"}, {"1..5 1 2"});
  Variable_setzen("p", 2);
  const auto e = Zeile("EZ P 1.0 1..5 >> P=P+1");
  ASSERT_EQ(e.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(e[i].w1, 2 + i);
  EXPECT_EQ(Zeile("GZ P 1..5 >> P=P+1", 0).size(), 0u);  // the marker is token 4
  EXPECT_EQ(Zeile("EZ 1 1.0 1 2 >> P=P+1", 0).size(), 0u);
}

TEST_F(Lasten, FaultyLines) {
  Schraeg();
  for (const char *z : {"0X 1 1", "QQ 1 1", "GV 10 2", "GV 10 0..1", "BZ 1 2 3 1", "EZ 5", "KH 5", "GZ 10"})
    EXPECT_TRUE(Zeile(z, 0).empty()) << z;
  // A support displacement needs the restraint it moves.
  EXPECT_TRUE(Zeile("LV 0.01 2", 0).empty());
  EXPECT_TRUE(Meldung_enthaelt("Lagerverschiebungen benötigen eine zugehörige Lagerfessel!"));
  Zeile_geben(AUFL_lesen, "HV 2");
  EXPECT_TRUE(Gleich(Zeile("LV 0.01 2"), {{Lasttyp_Verschiebung2, 2, 0.01, 0, 0, 0}}));
  EXPECT_TRUE(Zeile("LM 0.01 2", 0).empty());
  // A zero load writes nothing and counts nothing.
  EXPECT_TRUE(Zeile("EZ 0 1 1").empty());
  EXPECT_EQ(nLast, 1);
}

// A member whose ends lie on one point leaves the model: a load on it is a faulty line,
// never a load that vanishes with the member.
TEST_F(Lasten, LoadsOnAMemberOfLengthZeroAreFaulty) {
  Bauen("ORVO", {"1 0 0", "2 3 4", "3 3 4"}, {"1 1 2", "2 2 3"});
  EXPECT_TRUE(Zeile("GV 10 2", 0).empty());
  EXPECT_TRUE(Zeile("GV 10 1..2", 0).empty());
  EXPECT_EQ(Bereichsfehler, "Stab 2 hat die Länge 0 und kann keine Last tragen");
  EXPECT_FALSE(Zeile("GV 10 1").empty());
  EXPECT_EQ(Zeile("KV 5 3").size(), 1u);  // its node still carries node loads
}

TEST_F(Lasten, NodeLoadsNeedANodeWithStructure) {
  Bauen("ORVO", {"1 0 0", "2 3 4", "3 9 9"}, {"1 1 2"});
  EXPECT_TRUE(Zeile("KV 5 3", 0).empty());
  ASSERT_FALSE(ListeMeldung.empty());
  EXPECT_NE(ListeMeldung.back().find("Knoten 3"), std::string::npos);
  EXPECT_EQ(Zeile("KV 5 1..2").size(), 2u);
}

TEST_F(Lasten, SelfWeightOfTheSection) {
  Schraeg();
  Block_vorhanden[Platz_STAM] = 1;
  StabMaterial[1] = 1;  // S-235, 78.5 kN/m³
  nQuer = 0;
  Zeile_geben(QULI_lesen, "Q RQ 0.3 0.5");
  StabQuer[1] = 1;
  const double g = 0.15 * 78.5;
  EXPECT_TRUE(Gleich(Zeile("GG"), {{Lasttyp_Teillast_quer, 1, g * 0.6, g * 0.6, 0, 5},
                                   {Lasttyp_Teillast_axial, 1, -g * 0.8, -g * 0.8, 0, 5}}));
  EXPECT_TRUE(Gleich(Zeile("GG H 2 1"), {{Lasttyp_Teillast_quer, 1, 2 * g * 0.8, 2 * g * 0.8, 0, 5},
                                         {Lasttyp_Teillast_axial, 1, 2 * g * 0.6, 2 * g * 0.6, 0, 5}}));
  EXPECT_TRUE(Gleich(Zeile("WV 2 1 G"), {{Lasttyp_Teillast_quer, 1, 2 * g * 0.6, 2 * g * 0.6, 0, 5},
                                         {Lasttyp_Teillast_axial, 1, -2 * g * 0.8, -2 * g * 0.8, 0, 5}}));
  EXPECT_DOUBLE_EQ(maxStreckenlast, 2 * g * 0.8);
  EXPECT_TRUE(Zeile("GG Q 1 1", 0).empty());
  StabQuer[1] = 0;
  EXPECT_TRUE(Zeile("GG", 0).empty());
}

TEST_F(Lasten, WindCoefficientsKeepTheResultantOfTheHeightBands) {
  Bauen("ORVO", {"1 0 0", "2 0 10", "3 20 0", "4 20 10", "5 0 30", "6 10 30", "7 40 0", "8 40 120"},
        {"1 1 2", "2 4 3", "3 5 6", "4 7 8"});
  double p1, p2;
  // Vertical member 0..10: pressure 0.8; bands 0.5 over 8 m, 0.8 over 2 m.
  ASSERT_EQ(Windbeiwerte_berechnen(1, 1, 0.5, 0, p1, p2), 1);
  const double R = 0.5 * 0.8 * (0.5 * 8 + 0.8 * 2);
  const double M = 0.5 * 0.8 * (0.5 * 8 * 4 + 0.8 * 2 * 9);
  EXPECT_NEAR((p1 + p2) / 2 * 10, R, 1e-12);
  EXPECT_NEAR(p1 * 10 * 10 / 2 + (p2 - p1) * 10 * 10 / 3, M, 1e-12);  // moment about the foot
  // The member drawn downwards gives the same ordinates, swapped.
  double q1, q2;
  Windbeiwerte_berechnen(2, 1, 0.5, 0, q1, q2);
  EXPECT_NEAR(q1, p2, 1e-12);
  EXPECT_NEAR(q2, p1, 1e-12);
  // Suction side and suction value of a vertical member: -0.5.
  Windbeiwerte_berechnen(1, -1, -0.5, 0, q1, q2);
  EXPECT_NEAR((q1 + q2) / 2 * 10, -1 * 0.5 * -0.5 * (0.5 * 8 + 0.8 * 2), 1e-12);
  // Flat member at 30 m: suction -0.6 and the factor 1.1 of its band.
  Windbeiwerte_berechnen(3, 1, 0.5, 0, q1, q2);
  EXPECT_NEAR(q1, 0.5 * -0.6 * 1.1, 1e-12);
  EXPECT_EQ(q1, q2);
  // All four bands.
  Windbeiwerte_berechnen(4, 1, 1, 0, q1, q2);
  EXPECT_NEAR((q1 + q2) / 2 * 120, 0.8 * (0.5 * 8 + 0.8 * 12 + 1.1 * 80 + 1.3 * 20), 1e-9);
  // The WZ line writes the ordinates as a partial load over the whole member.
  EXPECT_TRUE(Gleich(Zeile("WZ+ 0.5 1"), {{Lasttyp_Teillast_quer, 1, p1, p2, 0, 10}}));
  EXPECT_TRUE(Gleich(Zeile("WZ 0.5 1"), {{Lasttyp_Teillast_quer, 1, -p1, -p2, 0, 10}}));
}

TEST_F(Lasten, GrillageCodes) {
  Schraeg("ROST");
  EXPECT_EQ(Zeile("GV 5 1"), Zeile("GZ 5 1"));
  EXPECT_TRUE(Gleich(Zeile("KY 3 2"), {{Lasttyp_Knotenlast3, 2, -3, 0, 0, 0}}));
  EXPECT_TRUE(Gleich(Zeile("GT 2 1"), {{Lasttyp_Gleichlast_axial, 1, 2, 0, 0, 0}}));
  EXPECT_TRUE(Zeile("KW 10 30 2", 0).empty());
  EXPECT_TRUE(Zeile("PE 1 5 1 1", 0).empty());
}

TEST_F(Lasten, TrussCodesLoadTheNodes) {
  Bauen("FAWE", {"#E Z 0", "1 0 0", "#E", "#E Z 5", "2 3 4", "#E"}, {"1 1 2"});
  ASSERT_DOUBLE_EQ(zKnot[2], 5);
  EXPECT_TRUE(Gleich(Zeile("GZ 2 1"), {{Lasttyp_Knotenlast3, 1, 5, 0, 0, 0},
                                       {Lasttyp_Knotenlast3, 2, 5, 0, 0, 0}}));  // 2 x 5 / 2
  EXPECT_TRUE(Gleich(Zeile("GX 2 1"), {{Lasttyp_Knotenlast1, 1, std::sqrt(41.0), 0, 0, 0},
                                       {Lasttyp_Knotenlast1, 2, std::sqrt(41.0), 0, 0, 0}}));
  const double L = std::sqrt(50.0);
  EXPECT_TRUE(
      Gleich(Zeile("WY 2 1"), {{Lasttyp_Knotenlast2, 1, L, 0, 0, 0}, {Lasttyp_Knotenlast2, 2, L, 0, 0, 0}}));
  EXPECT_TRUE(Gleich(Zeile("KZ 4 1 TYPW"),
                     {{Lasttyp_Knotenlast3, 1, 2 * L, 0, 0, 0}, {Lasttyp_Knotenlast3, 2, 2 * L, 0, 0, 0}}));
  EXPECT_TRUE(Gleich(Zeile("ZD 0.001 1"), {{Lasttyp_Zwang_Dehnung, 1, 0.001, 0, 0, 0}}));
  // Member loads the truss analysis would pass over are refused.
  EXPECT_TRUE(Zeile("EZ 5 1 1", 0).empty());
  EXPECT_TRUE(Zeile("TH 1 2 1", 0).empty());
}

TEST_F(Lasten, LoadGroupsGiveEveryPlaceACase) {
  Bauen("ORVO", {"1 0 0", "2..8 1 0"}, {"1..7 1 2"});
  bLFGP = 1;
  Lastelement_schreiben(2, 7, 7, 1, 0, 0, 0);
  Lastelement_schreiben(1, 7, 3, 2, 0, 0, 0);
  Lastelemente_lesen();
  ASSERT_EQ(nLast, 4);
  EXPECT_EQ(LastFall[1], 8);
  EXPECT_EQ(LastFall[2], 9);  // nStab + 2 holds every load
  EXPECT_EQ(LastFall[3], 1);
  EXPECT_EQ(LastFall[4], 9);
  EXPECT_EQ(nLaFa, 9);
  EXPECT_EQ(nMaMi, 1);
  EXPECT_EQ(MaMiArt[1], 1);
  EXPECT_EQ(MaMiArt[5], 2);
  bLFGP = 0;
}

TEST_F(Lasten, TrainVariablesOncePerInput) {
  Schraeg();
  Zeile("KH 1 1");
  EXPECT_EQ(Abstand_definiert, 1);
  double w = -1;
  int Platz = 0;
  EXPECT_TRUE(Variable_suchen("abstand2", w, Platz));
  Variable_setzen("abstand1", 7);
  Zeile("KH 1 1");
  Variable_suchen("abstand1", w, Platz);
  EXPECT_EQ(w, 7);  // later lines leave the stepped train where it is
  Modell_zuruecksetzen();
  EXPECT_EQ(Abstand_definiert, 0);
}

TEST_F(Lasten, CouplingLoads) {
  Schraeg();
  nLink = 1;
  Kopplungen_anlegen();
  iKoppel = 0;
  Zeile_geben(LINK_lesen, "FX 100 1:2");
  EXPECT_TRUE(Gleich(Zeile("ZL 3 1"), {{Lasttyp_Kopplungslast, -1, 3, 0, 0, 0}}));
  EXPECT_TRUE(Zeile("ZL 3 2", 0).empty());  // no coupling 2
}

}  // namespace

// 3D frame: member 1 along x (L 5), member 2 along z (L 4), member 3 inclined in the x-z
// plane from (0, 0, 0) to (3, 0, 4) (L 5); nodes 5 to 8 on a circle of radius 2 about z.
class Lasten3D : public Lasten {
 protected:
  void SetUp() override {
    Lasten::SetUp();
    Bauen("RAHM", {"1 0 0 0", "2 5 0 0", "3 0 0 4", "4 3 0 4", "5 2 0 0", "6 0 2 0", "7 -2 0 0", "8 0 -2 0"},
          {"1 1 2", "2 1 3", "3 1 4"});
  }
};

TEST_F(Lasten3D, CodesReadLetterByLetter) {
  EXPECT_TRUE(Gleich(Zeile("KV 10 2"), {{Lasttyp_Knotenlast3, 2, -10, 0, 0, 0}}));
  EXPECT_TRUE(Gleich(Zeile("KXX 2 2"), {{Lasttyp_Verschiebung1, 2, 2, 0, 0, 0}}));
  EXPECT_TRUE(Gleich(Zeile("KU 2 2"), {{Lasttyp_Verschiebung1, 2, 2, 0, 0, 0}}));
  EXPECT_TRUE(Gleich(Zeile("K6 1.5 2"), {{Lasttyp_Verschiebung3, 2, 1.5, 0, 0, 0}}));
  EXPECT_TRUE(Gleich(Zeile("GZ 3 1"), {{Lasttyp_Gleichlast_quer, 1, 3, 3, 0, 5}}));
  EXPECT_TRUE(Gleich(Zeile("GZZ 3 1"), {{-24, 1, -3, -3, 0, 5}}));
  EXPECT_TRUE(Gleich(Zeile("GY 3 1"), {{-7, 1, 3, 3, 0, 5}}));
  EXPECT_TRUE(Gleich(Zeile("GX 3 1"), {{Lasttyp_Gleichlast_axial, 1, 3, 3, 0, 5}}));
  EXPECT_TRUE(Gleich(Zeile("TZ 1 2 1"), {{Lasttyp_Trapezlast_quer, 1, 1, 2, 0, 5}}));
  EXPECT_TRUE(Gleich(Zeile("BY 1 2 1 3 1"), {{-11, 1, 1, 2, 1, 3}}));
  EXPECT_TRUE(Gleich(Zeile("EZ 5 2 1"), {{Lasttyp_Einzellast_quer, 1, 5, 0, 2, 0}}));
  EXPECT_TRUE(Gleich(Zeile("EZZ 5 2 1"), {{-15, 1, -5, 0, 2, 0}}));
  EXPECT_TRUE(Gleich(Zeile("VZ 0.01 1"), {{Lasttyp_Vorkruemmung, 1, 0.01, 0, 0, 0}}));
  EXPECT_TRUE(Gleich(Zeile("ZX 0.001 0 1"), {{Lasttyp_Zwang_Dehnung, 1, 0.001, 0, 0, 0}}));
  // Global directions: a vertical load on the horizontal member is its local -z load.
  EXPECT_TRUE(Gleich(Zeile("G3 3 1"), {{Lasttyp_Gleichlast_quer, 1, -3, -3, 0, 5}}));
  // ... on the vertical member it has no projection and writes nothing.
  EXPECT_TRUE(Zeile("G3 3 2").empty());
  // On the inclined member: 2 kN/m per plan length 3 m, 1.2 kN/m along its 5 m, split into
  // 0.96 along and 0.72 across its axes (local z = (0.8, 0, -0.6)).
  EXPECT_TRUE(Gleich(Zeile("G3 2 3"), {{Lasttyp_Gleichlast_axial, 3, 0.96, 0.96, 0, 5},
                                       {Lasttyp_Gleichlast_quer, 3, -0.72, -0.72, 0, 5}}));
  EXPECT_TRUE(Gleich(Zeile("E3 10 1.5 3"), {{Lasttyp_Einzellast_axial, 3, 8, 0, 2.5, 0},
                                            {Lasttyp_Einzellast_quer, 3, -6, 0, 2.5, 0}}));
  EXPECT_TRUE(Zeile("VU 0.01 1", 0).empty());
  EXPECT_TRUE(Zeile("VX 0.01 1", 0).empty());
  EXPECT_TRUE(Zeile("GQ 3 1", 0).empty());
  EXPECT_TRUE(Zeile("BZ 1 1 4 2 1", 0).empty());  // a + c beyond the member
  EXPECT_TRUE(Zeile("LZ 0.01 2", 0).empty());     // no support at node 2
  EXPECT_TRUE(Zeile("RQ 3 5..8", 0).empty());
}

// A member code the 3D frame has no element for is a faulty line with its reason, never a
// load accepted and left out of the analysis.
TEST_F(Lasten3D, CodesWithoutElementAreFaulty) {
  const struct {
    const char *Zeile, *Grund;
  } Faelle[] = {
      {"PV 1 100 0 1", "Lastart PV gibt es beim 3D-Stabwerk nicht"},
      {"P2 100 0 1", "Lastart P2 gibt es beim 3D-Stabwerk nicht"},
      {"DZ 3 1 1 1 1 1", "Lastart DZ gibt es beim 3D-Stabwerk nicht"},
      {"MZ 3 1 1 1 1 1", "Lastart MZ gibt es beim 3D-Stabwerk nicht"},
      {"S3 0.01 2 1", "Lastart S3 gibt es beim 3D-Stabwerk nicht"},  // constraints: local axes only
      {"V3 0.01 1", "Lastart V3 gibt es beim 3D-Stabwerk nicht"},
  };
  for (const auto &f : Faelle) {
    Bereichsfehler.clear();
    EXPECT_TRUE(Zeile(f.Zeile, 0).empty()) << f.Zeile;
    EXPECT_EQ(Bereichsfehler, f.Grund) << f.Zeile;
  }
}

TEST_F(Lasten3D, RotationalLoadsShareTheMomentOverTheNodes) {
  // Tangential 12 / (4 x 2) = 1.5 at each node of the circle.
  EXPECT_TRUE(Gleich(Zeile("RZ 12 5..8"), {{Lasttyp_Knotenlast2, 5, 1.5, 0, 0, 0},
                                           {Lasttyp_Knotenlast1, 6, -1.5, 0, 0, 0},
                                           {Lasttyp_Knotenlast2, 7, -1.5, 0, 0, 0},
                                           {Lasttyp_Knotenlast1, 8, 1.5, 0, 0, 0}}));
  // RX: z forces in proportion to y, S = 8 over the nodes 6 and 8 of one range ...
  EXPECT_TRUE(Gleich(Zeile("RX 8 6..8..2"),
                     {{Lasttyp_Knotenlast3, 6, 2, 0, 0, 0}, {Lasttyp_Knotenlast3, 8, -2, 0, 0, 0}}));
  // ... while every range token carries the whole moment.
  EXPECT_TRUE(Gleich(Zeile("RX 8 6 8"),
                     {{Lasttyp_Knotenlast3, 6, 4, 0, 0, 0}, {Lasttyp_Knotenlast3, 8, -4, 0, 0, 0}}));
  EXPECT_TRUE(Zeile("RX 8 5", 0).empty());  // on the axis: no lever
}

TEST_F(Lasten3D, IntensitiesTimesAFunctionOfHeight) {
  ASSERT_EQ(Zeile_geben(LAFA_lesen, "FNZ(Z)=1+Z"), 0);  // a definition line, not a load
  EXPECT_TRUE(Gleich(Zeile("TX 2 2 2 LFNZ"), {{Lasttyp_Trapezlast_axial, 2, 2, 10, 0, 4}}));
}
