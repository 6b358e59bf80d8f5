// Transfer of a reinforced-concrete record: section values, cracking moments, bars,
// materials, and the refusal of records the engine cannot carry.
#include "design/StbQuerschnitt_Uebernahme.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/StbQuerschnitt.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Querschnitt.h"
#include "stressstrain/Varnok_Zustand.h"
#include "support/Querschnittstest.h"

namespace {

// Checks that a StbQuerschnitt record arrives correctly in the global Varnok arrays on which the
// strain-plane iteration works. Tests start from one rectangle, change the fields they are about,
// call StbQuerschnitt_uebernehmen and read two places: the record, which receives area, inertia
// and cracking moments, and the globals with outline, bars, materials and load case. The record is
// in kN and kNm, the engine in MN and MNm with the moment's sign reversed. Engine arrays count
// from 1.
constexpr double Pi = 3.14159265358979323846;

class Uebernahme : public Querschnittstest {
 protected:
  // Lengths are in metres, so ds = 0.05 puts the outer bars at 0.3/2 - 0.05 = 0.1 from the axis.
  // Take a fresh copy for an independent case, because the transfer writes results into the record
  // and can zero steel areas.
  static StbQuerschnitt Rechteck() {
    StbQuerschnitt Q;
    Q.Betonart = 'C';
    Q.Gesetz = 2;
    Q.Betonklasse = 30;
    Q.Stahl = 500;
    Q.Form = 5;
    Q.b = Q.b_oben = Q.b_unten = 0.3;
    Q.h = 0.5;
    Q.d1 = Q.d2 = 0.05;
    Q.d3 = 0.1;
    Q.ds = 0.05;
    Q.gamma_c = 1.5;
    Q.gamma_s = 1.15;
    return Q;
  }
};

TEST_F(Uebernahme, RectangleValuesAndCrackingMoments) {
  // W = 0.3 * 0.5^2 / 6 = 0.0125 m³, fctm = 0.3 * 30^(2/3) = 2.896 MPa.
  const double W = 0.0125, fctm = 0.3 * std::pow(30.0, 2.0 / 3);
  struct Fall {
    double NEd, Mcr, rho;
  };
  // Compression is negative and raises the cracking moment by N/A: -500 kN on 0.15 m² adds 3.33
  // MPa to fctm, so 36.2 kNm becomes 77.9 kNm. At -1000 kN rho_max also rises from 0.08 to 0.09.
  for (const Fall &f : {Fall{0, W * fctm * 1000, 0.08}, Fall{-500, W * (fctm + 0.5 / 0.15) * 1000, 0.08},
                        Fall{-1000, W * (fctm + 1.0 / 0.15) * 1000, 0.09}}) {
    auto Q = Rechteck();
    Q.NEd = f.NEd;
    Q.MEd = 120;
    ASSERT_EQ(StbQuerschnitt_uebernehmen(Q), 1);
    EXPECT_NEAR(Q.Ac, 0.15, 1e-12);
    EXPECT_NEAR(Q.Ic, 0.3 * 0.125 / 12, 1e-12);
    EXPECT_NEAR(Q.Mcr_pos, f.Mcr, 1e-9) << f.NEd;
    EXPECT_NEAR(Q.Mcr_neg, -f.Mcr, 1e-9) << f.NEd;
    EXPECT_EQ(Q.rho_max, f.rho) << f.NEd;
    EXPECT_EQ(nVarnok_LF, 1);
    EXPECT_NEAR(Varnok_LF_N[1], f.NEd / 1000, 1e-15);
    EXPECT_NEAR(Varnok_LF_M1[1], -0.12, 1e-15);
  }
  EXPECT_NEAR(W * fctm * 1000, 36.2, 0.05);
  EXPECT_NEAR(W * (fctm + 0.5 / 0.15) * 1000, 77.9, 0.05);
}

TEST_F(Uebernahme, BarsOfTheRectangleAndTheirMaterials) {
  auto Q = Rechteck();
  // Each value is the area of a whole layer, shared among its bars: As[0] over bars 1 to 3, As[1]
  // over 10 to 12, As[4] over 6 and 7. So 0.0009 gives 0.0003 per bottom bar.
  Q.As[0] = 0.0003, Q.As[1] = 0.0009, Q.As[4] = 0.0002;
  ASSERT_EQ(StbQuerschnitt_uebernehmen(Q), 1);
  const double u[13] = {0, -0.1, 0, 0.1, -0.1, 0.1, -0.1, 0.1, -0.1, 0.1, -0.1, 0, 0.1};
  // Layers 2' and 1' at d2s = d1s = 0 lie on the edges.
  const double v[13] = {0, 0.2, 0.2, 0.2, 0.25, 0.25, -0.15, -0.15, -0.25, -0.25, -0.2, -0.2, -0.2};
  for (int j = 1; j <= 12; ++j) {
    EXPECT_NEAR(Varnok_Punkt_x[j], u[j], 1e-12) << j;
    EXPECT_NEAR(Varnok_Punkt_y[j], v[j], 1e-12) << j;
    EXPECT_EQ(Varnok_Material[Varnok_Punkt_Info[j][1]].Name, "BST-500");
    // A bar refers to two materials: its own steel and the concrete of the outline around it.
    EXPECT_EQ(Varnok_Punkt_Info[j][2], Varnok_Poly_Info[1][1]);
  }
  EXPECT_NEAR(Varnok_Punkt_A[2], 0.0001, 1e-15);
  EXPECT_NEAR(Varnok_Punkt_A[11], 0.0003, 1e-15);
  EXPECT_NEAR(Varnok_Punkt_A[6], 0.0001, 1e-15);
  EXPECT_EQ(Varnok_Material[Varnok_Poly_Info[1][1]].Name, "C-30");
  EXPECT_EQ(Varnok_Index[1], 4);
  EXPECT_EQ(Varnok_Achsen_yz, 0);
}

TEST_F(Uebernahme, TBeamFlangeValuesAndSpreadTopBars) {
  auto Q = Rechteck();
  Q.Form = 1;
  Q.h = 0.6;
  Q.b_oben = 1.0, Q.h_oben = 0.15;
  ASSERT_EQ(StbQuerschnitt_uebernehmen(Q), 1);
  // Web 0.3 x 0.45 centred at -0.075, flange 1.0 x 0.15 at 0.225 (from mid-height).
  const double Aw = 0.135, Af = 0.15, A = Aw + Af;
  // Centroid above mid-height: 0.023625 / 0.285 = 0.083 m. The positive moment cracks the bottom
  // edge, 0.383 m away, the negative one the top edge, 0.217 m away, so the negative cracking
  // moment is larger in size.
  const double e = (Aw * -0.075 + Af * 0.225) / A;
  const double I = 0.3 * std::pow(0.45, 3) / 12 + Aw * std::pow(-0.075 - e, 2) +
                   1.0 * std::pow(0.15, 3) / 12 + Af * std::pow(0.225 - e, 2);
  EXPECT_NEAR(Q.Ac, A, 1e-12);
  EXPECT_NEAR(Q.Ic, I, 1e-12);
  const double fctm = 0.3 * std::pow(30.0, 2.0 / 3);
  EXPECT_NEAR(Q.Mcr_pos, I / (0.3 + e) * fctm * 1000, 1e-9);
  EXPECT_NEAR(Q.Mcr_neg, -I / (0.3 - e) * fctm * 1000, 1e-9);
  EXPECT_EQ(Varnok_Index[1], 8);
  EXPECT_NEAR(Varnok_Punkt_x[3], 0.45, 1e-12);  // top bars at b_oben/2 - ds
  EXPECT_NEAR(Varnok_Punkt_x[12], 0.1, 1e-12);  // bottom bars in the web
}

TEST_F(Uebernahme, CircleWithItsRingOfBars) {
  auto Q = Rechteck();
  Q.Form = 4;
  Q.b = Q.h = 0.6;
  Q.d1 = 0.05;
  Q.As[0] = Q.As[2] = 0.001;
  // The ring is fed by As[1] alone: 0.0032 / 32 = 0.0001 per bar, at radius 0.3 - 0.05 = 0.25. The
  // areas in As[0] and As[2] must come back as zero.
  Q.As[1] = 0.0032;
  ASSERT_EQ(StbQuerschnitt_uebernehmen(Q), 1);
  EXPECT_NEAR(Q.Ac, Pi * 0.09, 1e-12);
  EXPECT_NEAR(Q.Ac, 0.2827, 1e-4);
  EXPECT_EQ(Q.As[0], 0);
  EXPECT_EQ(Q.As[2], 0);
  EXPECT_EQ(nVarnok_Punkt, 32);
  EXPECT_NEAR(Varnok_Punkt_x[1], 0.25, 1e-12);
  EXPECT_NEAR(Varnok_Punkt_y[1], 0, 1e-12);
  for (int j = 1; j <= 32; ++j) {
    EXPECT_NEAR(std::hypot(Varnok_Punkt_x[j], Varnok_Punkt_y[j]), 0.25, 1e-12);
    EXPECT_NEAR(Varnok_Punkt_A[j], 0.0001, 1e-15);
  }
}

TEST_F(Uebernahme, SteelByConcreteCodeAndRefusedRecords) {
  struct Fall {
    char Art;
    int Stahl;
    const char *Name;  // nullptr: refused
  };
  // The order matters: the refused cases follow accepted ones, so the zero counts below show that
  // a refusal also clears the section transferred before it.
  for (const Fall &f : {Fall{'B', 500, "BST-500A"}, Fall{'B', 420, "BST-420A"}, Fall{'C', 500, "BST-500"},
                        Fall{'C', 420, nullptr}, Fall{'B', 220, nullptr}}) {
    auto Q = Rechteck();
    Q.Betonart = f.Art;
    Q.Betonklasse = 25;
    Q.Stahl = f.Stahl;
    Kopflose_Dienste().Meldungen.clear();
    const int r = StbQuerschnitt_uebernehmen(Q);
    if (f.Name) {
      ASSERT_EQ(r, 1) << f.Art << f.Stahl;
      EXPECT_EQ(Varnok_Material[Varnok_Punkt_Info[1][1]].Name, f.Name);
    } else {
      EXPECT_EQ(r, 0) << f.Art << f.Stahl;
      EXPECT_TRUE(Meldung_enthaelt("BST-" + std::to_string(f.Stahl))) << f.Stahl;
      EXPECT_EQ(nVarnok_Kontur, 0);
      EXPECT_EQ(nVarnok_Punkt, 0);
    }
  }
  auto Q = Rechteck();
  Q.b = 0;
  EXPECT_EQ(StbQuerschnitt_uebernehmen(Q), 0);
  EXPECT_TRUE(Meldung_enthaelt("ohne Fläche"));
  Q = Rechteck();
  Q.Betonklasse = 33;
  EXPECT_EQ(StbQuerschnitt_uebernehmen(Q), 0);
  EXPECT_TRUE(Meldung_enthaelt("C-33"));
}

TEST_F(Uebernahme, TransferClearsTheMomentCurvatureSwitchAndTheEngineResets) {
  // Set beforehand so that the 0 expected below can only come from the transfer.
  MKappa_aktiv = 1;
  auto Q = Rechteck();
  Q.As[1] = 0.001;
  ASSERT_EQ(StbQuerschnitt_uebernehmen(Q), 1);
  EXPECT_EQ(MKappa_aktiv, 0);
  // A design step on the transferred section: bending of 150 kNm is carried.
  QS_N = 0, QS_Mz = -0.15, QS_My = 0;
  int Schritte = 0;
  ASSERT_EQ(Dehnungsebene_iterieren(1, nullptr, 100, &Schritte), 1);
  EXPECT_GT(Schritte, 0);
  EXPECT_NEAR(Varnok_Gesamtkraefte[1], -0.15, 1e-6);
  EXPECT_GT(Varnok_Punkt_eps[11], 0);  // the bottom bars in tension
  // Results must be read before this call, which drops materials and contours and zeroes QS_eps0
  // and QS_Mz.
  Varnok_Zustand_zuruecksetzen();
  EXPECT_EQ(nVarnok_Material, 0);
  EXPECT_EQ(nVarnok_Kontur, 0);
  EXPECT_EQ(Varnok_Felder_angelegt, 0);
  EXPECT_EQ(QS_eps0, 0);
  EXPECT_EQ(QS_Mz, 0);
}

}  // namespace
