// Crack-width and torsion printouts of the old DIN 1045 against hand calculations.
#include "design/Rissbreite_Torsion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "support/Querschnittstest.h"

namespace {

using Zeilen = std::vector<std::string>;

// The first line that starts with Anfang, or "" when none does.
std::string Zeile_mit(const Zeilen &Z, const std::string &Anfang) {
  for (const std::string &s : Z)
    if (s.rfind(Anfang, 0) == 0) return s;
  return "";
}

struct Strang {
  double As = 0, ds = 0, n_s = 0, sig = 0, am = 0;
  bool Abstand = false;  // "s =" (spacing) instead of "n =" (bar count)
};

// Area and stress line of a chord (1 or 2); As < 0 when not printed.
Strang Strang_lesen(const Zeilen &Z, int Nr) {
  Strang S;
  S.As = -1;
  for (size_t i = 0; i + 1 < Z.size(); ++i) {
    if (Z[i].rfind("Strang " + std::to_string(Nr), 0) != 0) continue;
    const std::string &a = Z[i];
    const size_t p = a.find("erf.As");
    std::sscanf(a.c_str() + p + 8, " = %lf cm^2,   ds = %lf mm", &S.As, &S.ds);
    S.Abstand = a.find(" s = ") != std::string::npos;
    std::sscanf(a.c_str() + a.rfind(" = ") + 3, "%lf", &S.n_s);
    std::sscanf(Z[i + 1].c_str(), "                :  sig.sr  = %lf N/mm^2, am = %lf", &S.sig, &S.am);
  }
  return S;
}

// beta_bzmt of B 25 with f1 = f2 = 1: 0.25 * 35^(2/3) = 2.675177 N/mm².
const double bzmt25 = 0.25 * std::pow(35.0, 2.0 / 3);

int Zwang(Zeilen &Z, int Fall, double b, double e_d, double sig_s) {
  // d = 30 cm, both covers 4 cm, bars 12 mm: a = 0.04 + 0.006 = 0.046 m; wk = 0.2 mm.
  return Rissbreite_nachweisen(Z, "P1", 'B', 25, 420, b, 30, 4, 4, 0, 0, 0, 0, e_d, sig_s, 12, 12, 0.2, Fall,
                               0, 0, 1, 1);
}

class Rissnachweis : public Querschnittstest {};

TEST_F(Rissnachweis, ZentrischerZwangTeiltNrAufBeideStraenge) {
  Zeilen Z;
  EXPECT_EQ(Zwang(Z, 1, 100, 0, 400), 0);
  EXPECT_EQ(Zeile_mit(Z, "Rissnachweis"), "Rissnachweis    :  für wk,cal = 0.20 mm und direkten Zwang");
  EXPECT_EQ(Zeile_mit(Z, "Querschnitt"), "Querschnitt     :  b/d/d1/d2 = 100.0/ 30.0/ 4.0/ 4.0 cm ");
  // Nr = bzmt * 1.0 * 0.30 = 0.80255 MN, F1 = F2 = Nr / 2; J = E so K = 1; h = 2.5 a = 0.115 m.
  // U = 0.2 * 210000 / (1.7 * 0.5) = 49411.8; V = 0.25 * 0.8 * 12 * 1.0 * 0.115 / F.
  const double F = bzmt25 * 0.3 / 2, U = 0.2 * 210000 / 0.85, V = 0.25 * 0.8 * 12 * 0.115 / F;
  for (int Nr : {1, 2}) {
    const Strang S = Strang_lesen(Z, Nr);
    ASSERT_GT(S.As, 0) << Nr;
    // The printed stress (whole N/mm²) substituted back into V sig² + 50 sig = U.
    EXPECT_NEAR(V * S.sig * S.sig + 50 * S.sig, U, 0.005 * U);
    EXPECT_NEAR(S.As, F / S.sig * 1e4, 0.06);
    // b = 100 cm: a 1 m strip prints the spacing 100 / n, n = As * 4 / (pi ds²) * 100.
    EXPECT_TRUE(S.Abstand);
    EXPECT_NEAR(S.n_s, 100 / (S.As * 400 / (M_PI * 144)), 0.06);
  }
  Z.clear();
  Zwang(Z, 1, 99.9, 0, 400);
  const Strang S = Strang_lesen(Z, 2);
  EXPECT_FALSE(S.Abstand);
  EXPECT_NEAR(S.n_s, S.As * 400 / (M_PI * 144), 0.06);
}

TEST_F(Rissnachweis, GrosseAusmitteLaesstNurStrang2MitHebelarm) {
  Zeilen Z;
  // e/d = 1: Nr = bzmt * 0.3 / 7, Mr = Nr * 0.3; F1 < 0, so with z = 0.9 (0.3 - 0.046):
  // F2 = Nr + (Mr - (0.15 - 0.046) Nr) / z. The limit 100 N/mm² cuts the stress.
  Zwang(Z, 2, 100, 1, 100);
  EXPECT_EQ(Strang_lesen(Z, 1).As, -1);
  const Strang S = Strang_lesen(Z, 2);
  const double Nr = bzmt25 * 0.3 / 7, F2 = Nr + (Nr * 0.3 - 0.104 * Nr) / (0.9 * 0.254);
  EXPECT_DOUBLE_EQ(S.sig, 100);
  EXPECT_NEAR(S.As, F2 / 100 * 1e4, 0.06);
}

TEST_F(Rissnachweis, LastfallOhneNormalkraftNimmtDasRissmoment) {
  for (int Fall : {5, 6}) {
    Zeilen Z;
    // 30/50 cm, covers 5 cm, As2 = 10 cm², M = 100 kNm.
    EXPECT_EQ(Rissbreite_nachweisen(Z, "P2", 'B', 25, 420, 30, 50, 5, 5, 0, 100, 0, 10, 0, 0, 0, 0, 0.25,
                                    Fall, 0, 0, 1, 1),
              0);
    // Mr = bzmt * b * d² / 6 = 2.675177 * 0.3 * 0.25 / 6 = 33.44 kNm, no cracking force.
    EXPECT_EQ(Zeile_mit(Z, "Rißschnittgrößen"), "Rißschnittgrößen:  Nr =   0.0 kN    Mr =  33.4 kNm");
    EXPECT_NE(Zeile_mit(Z, "Durchmesser:"), "");
    double eb, es, sig;
    ASSERT_EQ(std::sscanf(Zeile_mit(Z, "Zustand 2").c_str(),
                          "Zustand 2       :  eps.b / eps.s2 = %lf /%lf o/oo, sig.s2 =%lf", &eb, &es, &sig),
              3);
    EXPECT_LT(eb, 0);
    EXPECT_NEAR(sig, 210 * es, 1.1);  // the strain printed to 0.005 per mille
  }
}

TEST_F(Rissnachweis, ZuWenigBewehrungMeldetVergroessern) {
  Zeilen Z;
  EXPECT_EQ(Rissbreite_nachweisen(Z, "P3", 'B', 25, 420, 30, 50, 5, 5, 0, 300, 0, 0.5, 0, 0, 0, 0, 0.25, 5, 0,
                                  0, 1, 1),
            1);
  EXPECT_EQ(Z.back(), "Bewehrung vergrößern!");
  Z.clear();
  EXPECT_EQ(Zwang(Z, 9, 100, 0, 400), 1);
}

TEST(Torsion, QuadratTrifftDieTabellenwerte) {
  // Square a = 0.4 m: IT = 0.1406 a^4, tau_max = MT / (0.208 a^3) (Saint-Venant's tables).
  double IT, T;
  Torsion_Rechteck(0.4, 0.4, IT, T);
  EXPECT_NEAR(IT, 0.1406 * std::pow(0.4, 4), 2e-4 * IT);
  EXPECT_NEAR(8 * T / IT, 1 / (0.208 * 0.064), 0.003 / (0.208 * 0.064));
  // Thin strip: IT -> b³ d / 3, tau -> 3 MT / (b² d).
  Torsion_Rechteck(0.02, 1.0, IT, T);
  EXPECT_NEAR(IT, 0.02 * 0.02 * 0.02 / 3 * (1 - 0.630 * 0.02), 1e-3 * IT);
}

class TorsionNachweis : public Querschnittstest {};

TEST_F(TorsionNachweis, SeitenTauschenAendertNurDieQuerschnittszeile) {
  Zeilen A, B;
  Torsion_nachweisen(A, "T1", 25, 420, 0.3, 0.5, 0.04, 0.05, 20);
  Torsion_nachweisen(B, "T1", 25, 420, 0.5, 0.3, 0.05, 0.04, 20);
  ASSERT_EQ(A.size(), B.size());
  for (size_t i = 1; i < A.size(); ++i) {
    if (A[i].rfind("Querschnitt", 0) == 0)
      EXPECT_EQ(B[i], "Querschnitt     :  b/d/b'/d' =  50.0/ 30.0/ 5.0/ 4.0 cm ");
    else
      EXPECT_EQ(A[i], B[i]);
  }
}

TEST_F(TorsionNachweis, GrenzenDesUrteils) {
  // B 25: tau02 = 1.8, tau03 = 3.0 MN/m². BSt 420: sigma_zul = 420 / 1.75 = 240 MN/m².
  double IT, T;
  Torsion_Rechteck(0.3, 0.5, IT, T);
  const double MT02 = 1.8 * IT / (8 * T) * 1000;  // kNm with tau = tau02
  struct Fall {
    double MT;
    const char *Zeile;
  };
  for (const Fall &f : {Fall{MT02 * (1 - 1e-12), "Torsionsbew."}, Fall{MT02 * 1.001, "Achtung"},
                        Fall{0.25 * MT02 * (1 + 1e-12), "Torsionsbew."}, Fall{0.2 * MT02, "Hinweis"}}) {
    Zeilen Z;
    EXPECT_EQ(Torsion_nachweisen(Z, "T2", 25, 420, 0.3, 0.5, 0.04, 0.04, f.MT), 1);
    EXPECT_NE(Zeile_mit(Z, f.Zeile), "") << f.MT;
  }
  Zeilen Z;
  Torsion_nachweisen(Z, "T3", 25, 420, 0.3, 0.5, 0.04, 0.04, MT02 / 2);
  // Core 0.22 x 0.42 m: as = MT / (2 Ak sigma_zul / 10) cm²/m, As-L = as * 2 * 0.64 m.
  const double as = MT02 / 2 / (2 * 0.22 * 0.42 * 24);
  double as_Druck = 0, AsL = 0, Ecke = 0;
  std::sscanf(Zeile_mit(Z, "Torsionsbew.").c_str(), "Torsionsbew.    :  as-T =%lf", &as_Druck);
  EXPECT_NEAR(as_Druck, as, 0.051);
  for (const std::string &s : Z)
    if (s.find("As-L =") != std::string::npos)
      std::sscanf(s.c_str(), "                :  As-L =%lf cm^2 insgesamt   (je Ecke %lf", &AsL, &Ecke);
  EXPECT_NEAR(AsL, as * 1.28, 0.051);
  EXPECT_NEAR(Ecke, as * 0.32, 0.051);
}

TEST(Beiwerte, Tabelle) {
  struct Fall {
    double x;
    int Fall_, Art, Stufe, Versch;
    double c1, c2;
  };
  for (const Fall &f :
       {Fall{0.2, 1, 1, 2, 0, 0.5, 0.8}, Fall{0.55, 1, 2, 2, 1, 0.6, 0.7}, Fall{0.9, 2, 4, 3, 3, 1.05, 1.0},
        Fall{0.5, 3, 1, 3, 0, 0.5, 0.72}, Fall{1.2, 3, 1, 3, 0, 0.7, 0.6}, Fall{0.1, 5, 7, 1, 0, 1.0, 0.83},
        Fall{0.6, 4, 2, 1, 1, 0.6, 0.6}}) {
    double c1 = -1, c2 = -1;
    EXPECT_EQ(Beiwerte_bestimmen(f.x, f.Fall_, f.Art, f.Stufe, f.Versch, c1, c2), 1);
    EXPECT_NEAR(c1, f.c1, 1e-12) << f.x << " " << f.Fall_;
    EXPECT_NEAR(c2, f.c2, 1e-12) << f.x << " " << f.Fall_;
  }
}

}  // namespace
