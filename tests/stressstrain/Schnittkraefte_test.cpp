// Section force integration against textbook integrals and hand-worked stress blocks.
#include "stressstrain/Schnittkraefte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "model/Dateien.h"
#include "model/Zerleger.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/Querschnittshilfe.h"
#include "stressstrain/Varnok_Zustand.h"
#include "support/Querschnittstest.h"

namespace {

class Integration : public Querschnittstest {
 protected:
  void SetUp() override {
    Querschnittstest::SetUp();
    Materialkatalog_anlegen(0, 2, 1.0, 1.0);
  }
  // Moments of contour 1 taken whole (a band that holds every strain).
  static void Momente_der_Kontur(double M[Momente_Anzahl]) {
    QS_eps0 = QS_kx = QS_ky = 0;
    ASSERT_GE(Kontur_beschneiden(1, 1, -1, 1), Varnok_Index[1]);
    Polygon_Momente(1, 3, M);
  }
  // A user line from point lines, as the MAT1 block gives it.
  static void Linie(const std::string &Kopf, const std::string &Punkte) {
    std::string Z = Kopf;
    Zeile_zerlegen(Z, " ,", Tok_Wert, Tok_Text, Tok_Art);
    fileEin = std::tmpfile();
    std::fputs(Punkte.c_str(), fileEin);
    std::rewind(fileEin);
    ASSERT_EQ(Materiallinie_lesen(), 1);
    std::fclose(fileEin);
    fileEin = nullptr;
  }
};

TEST_F(Integration, TriangleMomentsAreTheTextbookIntegrals) {
  const double b = 0.4, h = 0.9;
  Querschnitt_bauen({{{{0, 0}, {b, 0}, {0, h}}, "E-1", ""}}, {});
  double M[Momente_Anzahl];
  Momente_der_Kontur(M);
  EXPECT_NEAR(M[Moment_Index(0, 0)], b * h / 2, 1e-14);
  EXPECT_NEAR(M[Moment_Index(1, 0)], b * b * h / 6, 1e-14);
  EXPECT_NEAR(M[Moment_Index(2, 0)], b * b * b * h / 12, 1e-14);
  EXPECT_NEAR(M[Moment_Index(1, 1)], b * b * h * h / 24, 1e-14);
  EXPECT_NEAR(M[Moment_Index(0, 2)], b * h * h * h / 12, 1e-14);
}

TEST_F(Integration, RectangleMomentsOfEveryOrderAwayFromTheOrigin) {
  const double x1 = 0.1, x2 = 0.5, y1 = -0.3, y2 = 0.2;
  Querschnitt_bauen({{Rechteckpunkte(x2 - x1, y2 - y1, (x1 + x2) / 2, (y1 + y2) / 2), "E-1", ""}}, {});
  double M[Momente_Anzahl];
  Momente_der_Kontur(M);
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; i + j <= 4; ++j) {
      const double soll = (std::pow(x2, i + 1) - std::pow(x1, i + 1)) / (i + 1) *
                          (std::pow(y2, j + 1) - std::pow(y1, j + 1)) / (j + 1);
      EXPECT_NEAR(M[Moment_Index(i, j)], soll, 1e-15) << i << " " << j;
    }
}

TEST_F(Integration, LinearMaterialGivesTheBeamFormulas) {
  // Off-centre rectangle, so every first and second moment takes part.
  const double E = 30000, b = 0.3, h = 0.5, uM = 0.2, vM = -0.1;
  Querschnitt_bauen({{Rechteckpunkte(b, h, uM, vM), "E-30000", ""}}, {});
  const double A = b * h, Su = A * uM, Sv = A * vM;
  const double Iuu = b * b * b * h / 12 + A * uM * uM, Ivv = b * h * h * h / 12 + A * vM * vM,
               Iuv = A * uM * vM;
  const double e0 = -0.0004, kx = 0.0011, ky = -0.0023;
  double N = 0, Mv = 0, Mu = 0;
  Schnittkraefte_integrieren(1, e0, kx, ky, &N, &Mv, &Mu);
  EXPECT_NEAR(N, E * (e0 * A + kx * Su + ky * Sv), 1e-9);
  EXPECT_NEAR(Mv, E * (e0 * Sv + kx * Iuv + ky * Ivv), 1e-9);
  EXPECT_NEAR(Mu, -E * (e0 * Su + kx * Iuu + ky * Iuv), 1e-9);
  EXPECT_NEAR(QS_Summen.K11, E * A, 1e-9);
  EXPECT_NEAR(QS_Summen.K22, E * Iuu, 1e-9);
  EXPECT_NEAR(QS_Summen.K23, E * Iuv, 1e-9);
}

TEST_F(Integration, ParabolaOverTheDepthGivesTwoThirdsOfFcdAtFiveEighths) {
  // C-30 (fcd 25.5): strain 0 at the bottom edge, -2 per mille at the top.
  const double b = 0.3, h = 0.5, fcd = 25.5;
  Querschnitt_bauen({{Rechteckpunkte(b, h), "C-30", ""}}, {});
  double N = 0, Mv = 0, Mu = 0;
  Schnittkraefte_integrieren(1, -0.001, 0, -0.002 / h, &N, &Mv, &Mu);
  const double N_soll = -2.0 / 3 * fcd * b * h;
  EXPECT_NEAR(N, N_soll, 1e-9);
  EXPECT_NEAR(Mv, N_soll * (-h / 2 + 5 * h / 8), 1e-9);
  EXPECT_NEAR(Mu, 0, 1e-12);
}

TEST_F(Integration, CubicLineOverALinearStrainField) {
  // sig = c eps^3 between 0 and 0.003, fitted from four points.
  const double c = 1e9;
  auto s = [c](double x) { return c * x * x * x; };
  Linie("KUB 1000 2", "0 0 " + std::to_string(s(0.001)) + " " + std::to_string(s(0.002)) + "\n0.003 " +
                          std::to_string(s(0.003)) + "\n");
  const double b = 0.2, v1 = -0.1, v2 = 0.3, ky = 0.01;  // strain ky v: 0 .. 0.003 on v >= 0
  Querschnitt_bauen({{Rechteckpunkte(b, v2 - v1, 0, (v1 + v2) / 2), "KUB", ""}},
                    {{0.05, 0.2, 0.001, "KUB", ""}});
  double N = 0, Mv = 0, Mu = 0;
  Schnittkraefte_integrieren(1, 0, 0, ky, &N, &Mv, &Mu);
  const double x = ky * 0.2;  // strain of the point area
  EXPECT_NEAR(N, c * ky * ky * ky * b * std::pow(v2, 4) / 4 + 0.001 * s(x), 1e-9);
  EXPECT_NEAR(Mv, c * ky * ky * ky * b * std::pow(v2, 5) / 5 + 0.001 * s(x) * 0.2, 1e-9);
  EXPECT_NEAR(Mu, -0.001 * s(x) * 0.05, 1e-9);
}

TEST_F(Integration, ConstantBlockCutOnceAndTwice) {
  const double b = 2, h = 1;
  struct Fall {
    double e0, ky, N, Mv;
  };
  // Block of -10 MPa between -10 and -2 per mille. eps = -0.02 v: the strip v 0.1..0.5;
  // eps = -0.006 - 0.02 v: the middle strip -0.2..0.2, closed along both level lines.
  for (const Fall &f :
       {Fall{0, -0.02, -10 * b * 0.4, -10 * b * (0.25 - 0.01) / 2}, Fall{-0.006, -0.02, -10 * b * 0.4, 0}}) {
    Varnok_Zustand_zuruecksetzen();
    Materialkatalog_anlegen(0, 2, 1.0, 1.0);
    Linie("BLOCK 1000 2", "-0.01 -10\n-0.002 -10\n");
    Querschnitt_bauen({{Rechteckpunkte(b, h), "BLOCK", ""}}, {});
    double N = 0, Mv = 0, Mu = 0;
    Schnittkraefte_integrieren(1, f.e0, 0, f.ky, &N, &Mv, &Mu);
    EXPECT_NEAR(N, f.N, 1e-12) << f.e0;
    EXPECT_NEAR(Mv, f.Mv, 1e-12) << f.e0;
    EXPECT_NEAR(QS_Summen.K11, 0, 1e-12);
  }
}

TEST_F(Integration, MinusMaterialCancelsTheSameContour) {
  const auto R = Rechteckpunkte(0.3, 0.5, 0.05, 0.02);
  Querschnitt_bauen({{R, "C-30", ""}, {R, "", "C-30"}}, {{0.1, -0.2, 0.002, "BST-500", "BST-500"}});
  double N = 1, Mv = 1, Mu = 1;
  // Through the parabola, the plateau and beyond the ultimate strain at once.
  Schnittkraefte_integrieren(1, -0.0015, 0.002, -0.012, &N, &Mv, &Mu);
  EXPECT_NEAR(N, 0, 1e-12);
  EXPECT_NEAR(Mv, 0, 1e-12);
  EXPECT_NEAR(Mu, 0, 1e-12);
  // The + contour alone does carry.
  Querschnitt_bauen({{R, "C-30", ""}}, {});
  Schnittkraefte_integrieren(1, -0.0015, 0.002, -0.012, &N, &Mv, &Mu);
  EXPECT_LT(N, -0.5);
}

TEST_F(Integration, PieceThatDoesNotExistIsAnInternalErrorNotAnEnd) {
  int Form = 0;
  double b = 0, t = 0, e1 = 0, e2 = 0;
  const int m = Material_suchen("C-30");
  EXPECT_EQ(VarnokBer(m, 3, -0.001, &Form, &b, &t, &e1, &e2), 0);
  EXPECT_EQ(VarnokBer(99, 1, -0.001, &Form, &b, &t, &e1, &e2), 0);
  // The tangent of a piece reproduces its stress (quadratic piece of C-30).
  ASSERT_EQ(VarnokBer(m, 2, -0.0013, &Form, &b, &t, &e1, &e2), 1);
  EXPECT_EQ(Form, 2);
  EXPECT_NEAR(b + t * -0.0013, Materialspannung(m, -0.0013), 1e-12);
}

}  // namespace
