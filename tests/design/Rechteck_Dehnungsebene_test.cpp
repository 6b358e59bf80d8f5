// Two-layer rectangular section solver against hand calculations of the stress block.
#include "design/Rechteck_Dehnungsebene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/Biegebemessung.h"
#include "design/StbQuerschnitt.h"
#include "stressstrain/Dehnungsebene.h"
#include "support/Querschnittstest.h"

namespace {

class Zweilagen : public Querschnittstest {
 protected:
  // C 30, rectangle 0.30 x 0.50 m, layers 0.05 m from the faces; fcd = -0.85 * 30 / 1.5 = -17.
  void Rechteck(double N, double M, double As_oben, double As_unten) {
    const double Eins = 1;
    Bemessungsdaten_setzen(0, 0.3, 0.5, 0.05, 0.05, 0, 0, 0, 'C', 30, 500, N, M, &Eins);
    Bem_As[0] = As_oben, Bem_As[1] = As_unten;
    for (int i = 2; i < 5; ++i) Bem_As[i] = 0;
  }
  static void Ebene(double eps0, double kappa) {
    Bem_eps_m = eps0, Bem_kappa = kappa;
    QS_eps_unten = eps0 - kappa * Bem_h / 2, QS_eps_oben = eps0 + kappa * Bem_h / 2;
    Rechteck_Schnittkraefte_linearisieren();
  }
};

TEST_F(Zweilagen, StartebeneNimmtDieTangenteDerParabelUndDenElastischenStahl) {
  Rechteck(0, 100, 5e-4, 10e-4);
  Ebene(0, 0);
  // Tangent 2 fcd / eps_c2 = 17000 MN/m² over the rectangle; both layers at Es = 200000.
  const double k = 17000, A = 0.15, I = 0.3 * 0.125 / 12, z = 0.2;
  EXPECT_NEAR(Rechteck_Lin.K11, k * A + 200000 * 15e-4, 1e-6);
  EXPECT_NEAR(Rechteck_Lin.K12, 200000 * (10e-4 * z - 5e-4 * z), 1e-6);
  EXPECT_NEAR(Rechteck_Lin.K22, k * I + 200000 * 15e-4 * z * z, 1e-6);
  EXPECT_NEAR(Rechteck_Lin.N, 0, 1e-12);
  EXPECT_NEAR(Rechteck_Lin.M, 0, 1e-12);
}

TEST_F(Zweilagen, GleichmaessigeStauchungBisEpsC2TraegtFcdOhneSteifigkeit) {
  struct Fall {
    double N, M, eps;  // kN, kNm, uniform strain
  };
  // eps_c2 = -2 per mille keeps eps_cu = -3.5 + 0.75 * 2 = -2 per mille; with small
  // eccentricity the block goes to -2.2 per mille (cap -3.5 + 0.3714 * 2.2 = -2.68).
  for (const Fall &f : {Fall{0, 100, -0.002}, Fall{-1000, 10, -0.0022}}) {
    Rechteck(f.N, f.M, 0, 0);
    Ebene(f.eps, 0);
    EXPECT_NEAR(Rechteck_Lin.N, -17 * 0.15, 1e-9) << f.eps;
    EXPECT_EQ(Rechteck_Lin.K11, 0);
    EXPECT_EQ(Rechteck_Lin.K22, 0);
  }
}

TEST_F(Zweilagen, StahlJenseitsDesLetztenPunktsTraegtNichts) {
  Rechteck(0, 0, 5e-4, 5e-4);
  Ebene(0.0249, 0);  // just below eps_u = 25 per mille: ft = 525 / 1.15 less a little
  EXPECT_NEAR(Rechteck_Lin.N, 10e-4 * (434.7826 + 952.381 * (0.0249 - 0.00217391)), 1e-4);
  Ebene(0.025, 0);
  EXPECT_EQ(Rechteck_Lin.N, 0);
  EXPECT_EQ(Rechteck_Lin.K11, 0);
  Ebene(-0.03, 0);
  EXPECT_EQ(Rechteck_Lin.N, 0);
}

TEST_F(Zweilagen, BiegungMitFliessendemStahlTrifftDieHandrechnung) {
  // Plane with -3 per mille at the top and +5 per mille at d = 0.45: x = 3/8 d = 0.16875.
  // Block of -3 per mille: rectangle over x/3, parabola over 2x/3, force 7/9 b x fcd =
  // 0.669375 MN, centroid 34/84 x below the top. Steel at 5 per mille on the hardening
  // line: 434.78 + 952.38 (0.005 - 0.0021739) = 437.474 MN/m² -> As = 15.3009 cm².
  // M = 0.669375 (0.45 - 34/84 * 0.16875) = 0.255498 MNm.
  const double As = 0.669375 / 437.474;
  Rechteck(0, 255.498, 0, As);
  EXPECT_EQ(Rechteck_Gleichgewicht_suchen(0, 0), Rechteck_Gleichgewicht);
  EXPECT_NEAR(QS_eps_unten, -0.003, 2e-6);
  EXPECT_NEAR(QS_eps_Bew, 0.005, 2e-6);
  EXPECT_GT(Bem_Schritte, 1);
  // Equilibrium of the result with the targets.
  EXPECT_NEAR(Rechteck_Lin.N, 0, 1e-6);
  EXPECT_NEAR(Rechteck_Lin.M, 0.255498, 1e-6);
}

TEST_F(Zweilagen, ObenGedehnteEbeneWirdVerworfen) {
  Rechteck(0, 20, 10e-4, 10e-4);
  // A moment that stretches the top: small strains, yet the plane is refused.
  Bem_M = -0.02;
  EXPECT_EQ(Rechteck_Gleichgewicht_suchen(0, 0), Rechteck_Grenze_verletzt);
  EXPECT_GT(QS_eps_unten, QS_eps_oben);
  EXPECT_LT(std::fabs(QS_eps_unten), 0.001);
}

TEST_F(Zweilagen, OhneSteifigkeitIstDasSystemSingulaer) {
  // Old DIN 1045: flat last piece (ft = fyd), so tension beyond yield has no stiffness.
  const double Eins = 1;
  Bemessungsdaten_setzen(0, 0.3, 0.5, 0.05, 0.05, 0, 0, 0, 'B', 25, 420, 100, 0, &Eins);
  Bem_As[0] = Bem_As[1] = 5e-4;
  Ebene(0.003, 0);  // both layers yielded, concrete in tension
  EXPECT_NEAR(Rechteck_Lin.N, 10e-4 * 420, 1e-9);
  Dehnungen_Zielwerte_setzen();
  EXPECT_EQ(Dehnungsebene_loesen(), 0);
  EXPECT_EQ(Bem_eps_m, 0.003);  // plane unchanged
}

TEST_F(Zweilagen, ZuvieleSchritteWerdenNichtAlsGleichgewichtGemeldet) {
  Rechteck(0, 100, 0, 10e-4);
  Bem_maxIter = 0;  // one step only, far from the converged plane
  EXPECT_EQ(Rechteck_Gleichgewicht_suchen(0, 0), Rechteck_nicht_konvergiert);
}

TEST_F(Zweilagen, DehnungsgrenzenDesDatensatzes) {
  StbQuerschnitt Q;
  Q.h = 0.5, Q.NEd = 0, Q.MEd_Bem = 100;
  Bem_Betonart = 'C';
  struct Fall {
    double unten, oben, Bew;
    int erwartet;
  };
  for (const Fall &f :
       {Fall{-0.0035, 0.006, 0.005, 1}, Fall{-0.0036, 0.006, 0.005, 0}, Fall{-0.002, 0.03, 0.026, 0},
        Fall{-0.002, -0.001, -0.001, 1}, Fall{-0.001, -0.002, -0.002, 0}}) {
    QS_eps_unten = f.unten, QS_eps_oben = f.oben, QS_eps_Bew = f.Bew;
    EXPECT_EQ(Dehnungsgrenzen_pruefen(&Q), f.erwartet) << f.unten << " " << f.oben;
  }
}

}  // namespace
