// Moment-curvature line and page against hand calculations of a rectangular section.
#include "design/MKappa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/Biegebemessung.h"
#include "drawing/Aufzeichnung.h"
#include "drawing/Bildfenster.h"
#include "model/Modell.h"
#include "support/Bildpruefung.h"
#include "support/Querschnittstest.h"

namespace {

class MKappa : public Querschnittstest {
 protected:
  // Linear law, gamma_c 1.0, rectangle 0.30/0.50 m, C 30 (Ecm = 9500 * 38^(1/3) = 31939,
  // fctm = 0.3 * 30^(2/3) = 2.896 MPa), As1 = 11.33 cm² at d = 0.45 m, N = 0.
  static StbQuerschnitt Rechteck(double beta_t) {
    StbQuerschnitt Q;
    Q.Betonart = 'C', Q.Betonklasse = 30, Q.Stahl = 500, Q.Gesetz = 1;
    Q.gamma_c = 1.0, Q.gamma_s = 1.15;
    Q.Form = 5, Q.b = Q.b_oben = Q.b_unten = Q.b_min = 0.3, Q.h = 0.5;
    Q.d1 = Q.d2 = Q.ds = 0.05;
    Q.As[1] = 11.33e-4;
    Q.beta_t = beta_t;
    Q.Texte[3] = "Pos. 1";
    return Q;
  }
  static int Zaehlen(const MKappa_Seite &S, const std::string &Anfang) {
    return static_cast<int>(std::count_if(S.Zeilen.begin(), S.Zeilen.end(),
                                          [&](const std::string &z) { return z.rfind(Anfang, 0) == 0; }));
  }
  static std::string Zeile(const MKappa_Seite &S, const std::string &Anfang) {
    for (const std::string &z : S.Zeilen)
      if (z.rfind(Anfang, 0) == 0) return z;
    return "";
  }
  static double Kappa_bei(const MKappa_Seite &S, const std::vector<double> &k, double M) {
    for (int i = 1; i < S.n; ++i)
      if (S.M[i] <= M && M <= S.M[i + 1])
        return k[i] + (k[i + 1] - k[i]) * (M - S.M[i]) / (S.M[i + 1] - S.M[i]);
    return NAN;
  }
};

TEST_F(MKappa, OhneZugfestigkeitReisstDerQuerschnittSofort) {
  StbQuerschnitt Q = Rechteck(-1);
  MKappa_Seite S;
  ASSERT_EQ(MKappa_Seite_berechnen(Q, 100, S), 1);
  // Cracked state: n = 200000 / 31939 = 6.262; 0.15 x² = n As (0.45 - x) gives x = 0.1241 m;
  // I_cr = 0.3 x³ / 3 + n As (d - x)² = 9.447e-4 m^4; EI_cr = 30.17 MNm²;
  // kappa at 100 kNm = 0.1 / 30.17 = 3.314e-3 1/m.
  EXPECT_NEAR(Kappa_bei(S, S.kII, 0.1), 3.314e-3, 0.01 * 3.314e-3);
  // The crack comes at the first step (1e-9 MNm without a normal force).
  double M_Riss = -1;
  ASSERT_EQ(std::sscanf(Zeile(S, "   M-Riss  I").c_str(), "   M-Riss  I    :%lf", &M_Riss), 1);
  EXPECT_EQ(M_Riss, 0);
  EXPECT_EQ(Zeile(S, "Ermittlung"), "Ermittlung von kappa ohne Ansatz der Zugfestigkeit des Betons");
  // The entered moment at t = 0: kappa printed in 1/km, EI = M / kappa in kNm².
  double eb, es, sig, k, EI, r;
  ASSERT_EQ(std::sscanf(Zeile(S, "   Zeit    t=0").c_str(), "   Zeit    t=0  : %lf %lf %lf %lf %lf %lf", &eb,
                        &es, &sig, &k, &EI, &r),
            6);
  EXPECT_NEAR(k, 3.314, 0.03);
  EXPECT_NEAR(EI, 30170, 300);
  // Steel stress of the cracked section: M / (As (d - x/3)) = 0.1 / (11.33e-4 * 0.4086).
  EXPECT_NEAR(sig, 216.0, 2.0);
  // Yield of As1 at eps_y = 434.78 / 200000 = 2.174e-3 with the cracked x unchanged:
  // kappa_y = eps_y / (d - x) = 2.174e-3 / 0.3259 = 6.670 1/km, M_y = EI_cr kappa_y = 201.2 kNm.
  double My = 0, eby = 0, esy = 0, sy = 0, ky = 0;
  ASSERT_EQ(std::sscanf(Zeile(S, "   M-FliZ").c_str(), "   M-FliZ       :%lf %lf %lf %lf %lf", &My, &eby,
                        &esy, &sy, &ky),
            5);
  EXPECT_NEAR(ky, 6.670, 0.05);
  EXPECT_NEAR(My, 201.2, 2.0);
  EXPECT_NEAR(esy, 2.17, 0.011);
}

TEST_F(MKappa, ZustandIUndRissmoment) {
  StbQuerschnitt Q = Rechteck(0);
  MKappa_Seite S;
  ASSERT_EQ(MKappa_Seite_berechnen(Q, 50, S), 1);
  // Transformed section (n - 1 = 5.262 for the displaced concrete): centroid
  // (0.15 * 0.25 + 5.262 * 11.33e-4 * 0.45) / (0.15 + 5.262 * 11.33e-4) = 0.2576 m below
  // the top; I_I = 3.354e-3 m^4; EI = 31939 * 3.354e-3 = 107.1 MNm².
  double EI = 0, r = 0;
  ASSERT_EQ(std::sscanf(Zeile(S, "   EI_i im Zustand I").c_str(),
                        "   EI_i im Zustand I                  mit Gam_C=%*f %lf %lf", &EI, &r),
            2);
  EXPECT_NEAR(EI, 107100, 600);
  // Crack moment fctm I_I / (h - 0.2576) = 2.896 * 3.354e-3 / 0.2424 = 40.1 kNm, within a step.
  double M = 0;
  ASSERT_EQ(std::sscanf(Zeile(S, "   M-Riss  I").c_str(), "   M-Riss  I    :%lf", &M), 1);
  const double Schritt = 1000 * S.M[S.n] / (S.n - 1);
  EXPECT_NEAR(M, 40.1, Schritt + 0.2);
  EXPECT_EQ(Zeile(S, "Ermittlung"), "Ermittlung von kappa ohne Zugversteifung ");
  EXPECT_EQ(S.zweite_Kurve, 0);
}

TEST_F(MKappa, SeitenregelnMitZugversteifung) {
  StbQuerschnitt Q = Rechteck(0.4);
  MKappa_Seite S;
  ASSERT_EQ(MKappa_Seite_berechnen(Q, 0, S), 1);
  EXPECT_EQ(S.zweite_Kurve, 1);
  double M_Riss = 0;
  ASSERT_EQ(std::sscanf(Zeile(S, "   M-Riss  I").c_str(), "   M-Riss  I    :%lf", &M_Riss), 1);
  for (int i = 1; i <= S.n; ++i) {
    if (1000 * S.M[i] < M_Riss - 0.01) {
      EXPECT_EQ(S.kI[i], S.kII[i]) << i;
    }
  }
  // The stiffened curve ends in the ultimate point; above the crack it is stiffer.
  EXPECT_EQ(S.kI[S.n + 1], S.kII[S.n]);
  EXPECT_LT(Kappa_bei(S, S.kI, 0.1), Kappa_bei(S, S.kII, 0.1));
  // Zero moment is evaluated at 0.001 kNm and shown as 0.00; no creep, no shrinkage.
  EXPECT_EQ(Zeile(S, "Werte für"), "Werte für    M  =    0.00");
  EXPECT_EQ(Zaehlen(S, "   Zeit    t=0"), 1);
  EXPECT_EQ(Zaehlen(S, "   Zeit   t=oo"), 0);
  // Events once each, in the order of growing moment.
  std::vector<double> Momente;
  for (const char *k : {"   M-Riss  I", "   M-FliZ", "   M-FliD", "   M-FliB", "   M-u"}) {
    EXPECT_LE(Zaehlen(S, k), 1) << k;
  }
  for (const std::string &z : S.Zeilen) {
    double M;
    if ((z.rfind("   M-Riss  I", 0) == 0 || z.rfind("   M-Fli", 0) == 0 || z.rfind("   M-u", 0) == 0) &&
        std::sscanf(z.c_str() + 17, "%lf", &M) == 1)
      Momente.push_back(M);
  }
  ASSERT_GE(Momente.size(), 3u);
  EXPECT_TRUE(std::is_sorted(Momente.begin(), Momente.end()));
  EXPECT_EQ(Zaehlen(S, "   M-FliZ"), 1);

  // The page draws the kept result: title, letters, every table line.
  Aufzeichnungsflaeche dc;
  MKappa_Blatt_zeichnen(dc, S);
  const std::vector<std::string> T = dc.Texte();
  auto hat = [&](const std::string &t) { return std::find(T.begin(), T.end(), t) != T.end(); };
  EXPECT_TRUE(hat("Charakteristik des Momenten-Krümmungs-Verlaufes für t=0"));
  EXPECT_TRUE(hat("U"));
  EXPECT_TRUE(hat("R"));
  EXPECT_TRUE(hat(S.Zeilen[1]));
}

TEST_F(MKappa, KriechenGibtDieZeileFuerUnendlich) {
  StbQuerschnitt Q = Rechteck(0);
  Q.phi = 2;
  MKappa_Seite S;
  ASSERT_EQ(MKappa_Seite_berechnen(Q, 80, S), 1);
  EXPECT_EQ(Zaehlen(S, "   Zeit   t=oo"), 1);
  EXPECT_EQ(Zaehlen(S, "   mit k ohne s"), 1);
  EXPECT_EQ(Zaehlen(S, "   mit k und  s"), 0);

  // Creep and shrinkage: both rows; creep (E / (1 + phi)) raises the curvature.
  Q = Rechteck(-1);
  Q.phi = 2, Q.Wert2 = 0.5;
  ASSERT_EQ(MKappa_Seite_berechnen(Q, 80, S), 1);
  EXPECT_EQ(Zaehlen(S, "   mit k und  s"), 1);
  double k0 = 0, k2 = 0, d = 0;
  ASSERT_EQ(
      std::sscanf(Zeile(S, "   Zeit    t=0").c_str(), "   Zeit    t=0  : %lf %lf %lf %lf", &d, &d, &d, &k0),
      4);
  ASSERT_EQ(
      std::sscanf(Zeile(S, "   mit k ohne s").c_str(), "   mit k ohne s : %lf %lf %lf %lf", &d, &d, &d, &k2),
      4);
  EXPECT_GT(k2, 1.2 * k0);
  // Cracked section with E = 31939 / 3 = 10646: n = 18.79, x = 0.1915 m,
  // I = 0.1 x³ + n As (d - x)² = 2.124e-3 m^4, EI = 22.61 MNm², kappa = 0.08 / 22.61.
  EXPECT_NEAR(k2, 3.538, 0.04);

  // A positive ecs is swelling: the page says so; shrinkage (negative) shortens the
  // compression zone's concrete and raises the curvature of the reinforced section.
  EXPECT_EQ(Zaehlen(S, "Hinweis         :  ecs > 0"), 1);
  double Quellen = 0, Schwinden = 0;
  ASSERT_EQ(std::sscanf(Zeile(S, "   mit k und  s").c_str(), "   mit k und  s : %lf %lf %lf %lf", &d, &d, &d,
                        &Quellen),
            4);
  Q.Wert2 = -0.5;
  ASSERT_EQ(MKappa_Seite_berechnen(Q, 80, S), 1);
  EXPECT_EQ(Zaehlen(S, "Hinweis         :  ecs > 0"), 0);
  ASSERT_EQ(std::sscanf(Zeile(S, "   mit k und  s").c_str(), "   mit k und  s : %lf %lf %lf %lf", &d, &d, &d,
                        &Schwinden),
            4);
  EXPECT_GT(Schwinden, Quellen);
}

TEST_F(MKappa, KreisUndFehlendeBewehrung) {
  StbQuerschnitt Q = Rechteck(0);
  Q.Form = 4, Q.h = 0.5, Q.d1 = 0.05, Q.As[1] = 20e-4;
  MKappa_Seite S;
  ASSERT_EQ(MKappa_Seite_berechnen(Q, 50, S), 1);
  EXPECT_EQ(Zaehlen(S, "                   tot-As"), 1);
  EXPECT_EQ(Zaehlen(S, "Bewehrungen"), 0);

  StbQuerschnitt Leer = Rechteck(0);
  Leer.As[1] = 0;
  EXPECT_EQ(MKappa_Seite_berechnen(Leer, 50, S), 0);
  EXPECT_EQ(S.gueltig, 0);
  ASSERT_EQ(dienste().Meldungen.size(), 1u);
  EXPECT_TRUE(Meldung_enthaelt("unvollständige As-Eingabe"));
  // The page without a line draws its frame and no diagram.
  Aufzeichnungsflaeche dc;
  MKappa_Blatt_zeichnen(dc, S);
  for (const std::string &t : dc.Texte()) EXPECT_EQ(t.find("Momenten-Krümmungs"), std::string::npos) << t;
}

TEST(Zugversteifung, Beiwert) {
  // sig_sr = 200, eps_sr1 = 0.1e-3, eps_sr2 = 1.0e-3, beta_t = 0.4.
  EXPECT_EQ(Zugversteifung_Beiwert(150, 200, 0.4, 1e-3, 0.1e-3, 0.75e-3), 0);
  EXPECT_EQ(Zugversteifung_Beiwert(200, 200, 0.4, 1e-3, 0.1e-3, 1e-3), 0);
  // At and above 1.3 sig_sr: 1 - beta_t (eps_sr2 - eps_sr1) / eps_s2.
  EXPECT_NEAR(Zugversteifung_Beiwert(260, 200, 0.4, 1e-3, 0.1e-3, 1.3e-3), 1 - 0.4 * 0.9e-3 / 1.3e-3, 1e-12);
  EXPECT_NEAR(Zugversteifung_Beiwert(400, 200, 0.4, 1e-3, 0.1e-3, 2e-3), 1 - 0.4 * 0.9e-3 / 2e-3, 1e-12);
  // Between: 1 - (eps_sr2 - eps_sr1) ((sig - sig_sr) beta_t + 1.3 sig_sr - sig) / (0.3 sig_sr) / eps_s2;
  // at sig = 230: (30 * 0.4 + 30) / 60 = 0.7.
  EXPECT_NEAR(Zugversteifung_Beiwert(230, 200, 0.4, 1e-3, 0.1e-3, 1.15e-3), 1 - 0.9e-3 * 0.7 / 1.15e-3,
              1e-12);
  // No stiffening asked for: the cracked curvature.
  EXPECT_EQ(Zugversteifung_Beiwert(400, 200, 0, 1e-3, 0.1e-3, 2e-3), 1);
  EXPECT_EQ(Zugversteifung_Beiwert(400, 200, -1, 1e-3, 0.1e-3, 2e-3), 1);
}

}  // namespace

namespace {

TEST_F(MKappa, ZuGrossesMomentUndNichtTragenderQuerschnitt) {
  StbQuerschnitt Q = Rechteck(0);
  MKappa_Seite S;
  const int Fehler = nEingabeFehler;
  ASSERT_EQ(MKappa_Seite_berechnen(Q, 5000, S), 1);
  EXPECT_EQ(Zeile(S, "Fehler"), "Fehler          :  M = 5000.00 kNm  unzulässig groß");
  EXPECT_EQ(nEingabeFehler, Fehler + 1);
  EXPECT_EQ(Zaehlen(S, "   Zeit    t=0"), 0);
  EXPECT_EQ(S.Marken.back().Buchstabe, "U");

  // A compression far beyond the section's capacity: no ultimate moment, one message.
  StbQuerschnitt P = Rechteck(0);
  P.NEd = -100000;
  EXPECT_EQ(MKappa_Seite_berechnen(P, 50, S), 0);
  EXPECT_EQ(S.gueltig, 0);
  EXPECT_TRUE(S.Zeilen.empty());
  ASSERT_EQ(dienste().Meldungen.size(), 1u);
  EXPECT_TRUE(Meldung_enthaelt("Nachweisfehler in Varnok"));
}

}  // namespace

// Two marks 1 kNm apart: their moment labels on the axis stand one under the other
// instead of over each other.
TEST(MKappa_Blatt, MomentLabelsCloseTogetherKeepApart) {
  MKappa_Seite S;
  S.gueltig = 1;
  S.n = 2;
  S.M = {0, 0.1, 0.2};
  S.kII = {0, 0.001, 0.002};
  MKappa_Marke a, b;
  a.x_kappa = a.Beschriftung_kappa = 0.0010, a.M = 0.100, a.Stil = 10;
  b.x_kappa = b.Beschriftung_kappa = 0.0011, b.M = 0.101, b.Stil = 10;
  S.Marken = {a, b};
  S.Ultimativ = 1;
  Aufzeichnungsflaeche dc;
  Druckabbildung_setzen(dc);
  MKappa_Blatt_zeichnen(dc, S);
  std::vector<Rechteck> Boxen;
  for (const Aufruf *t : dc.der_Art(Aufrufart::Text))
    if (t->Text == "  100.0" || t->Text == "  101.0") Boxen.push_back(dc.Umriss(*t));
  ASSERT_EQ(Boxen.size(), 2u);
  EXPECT_FALSE(std::min(Boxen[0].rechts, Boxen[1].rechts) > std::max(Boxen[0].links, Boxen[1].links) &&
               std::min(Boxen[0].oben, Boxen[1].oben) > std::max(Boxen[0].unten, Boxen[1].unten));
}

namespace {

// Rows of the page test: tension stiffening, normal force [kN], top bars [cm²], entered moment [kNm].
struct MKappa_Fall {
  const char *Name;
  double beta_t, NEd, As2, MEd;
};

class MKappa_Seitenbild : public MKappa, public ::testing::WithParamInterface<MKappa_Fall> {};

// The page as printed: the diagram with its marks and labels and the table, every text
// inside the page's area below the head, none over another, no line through one.
TEST_P(MKappa_Seitenbild, ShowsItsTextsWholeAndClear) {
  const MKappa_Fall &f = GetParam();
  StbQuerschnitt Q = Rechteck(f.beta_t);
  Q.Gesetz = 2, Q.NEd = f.NEd, Q.As[0] = f.As2 * 1e-4;
  MKappa_Seite S;
  ASSERT_EQ(MKappa_Seite_berechnen(Q, f.MEd, S), 1);
  Aufzeichnungsflaeche dc;
  Druckabbildung_setzen(dc);
  MKappa_Blatt_zeichnen(dc, S);
  const Punkt a = Fensterpunkt(1, 0, 0), b = Fensterpunkt(1, VP_Breite[1], VP_Hoehe[1] - 10);
  const std::string e = Erster_Bildfehler(dc, {{a.x, b.y, b.x, a.y}});
  EXPECT_TRUE(e.empty()) << f.Name << ": " << e;
}

INSTANTIATE_TEST_SUITE_P(Seiten, MKappa_Seitenbild,
                         ::testing::Values(MKappa_Fall{"OhneZugversteifung", 0, 0, 0, 50},
                                           MKappa_Fall{"MitZugversteifung", 0.4, 0, 0, 120},
                                           MKappa_Fall{"OhneZugfestigkeit", -1, 0, 0, 100},
                                           MKappa_Fall{"DruckUndDruckbewehrung", 0.4, -500, 6, 150},
                                           MKappa_Fall{"ZugkraftKleinesMoment", 0, 200, 4, 1},
                                           MKappa_Fall{"MomentAmRiss", 0.4, 0, 0, 40.5}),
                         [](const auto &i) { return std::string(i.param.Name); });

}  // namespace
