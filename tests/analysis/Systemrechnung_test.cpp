// Job drivers against closed forms: member failure of a tension-only diagonal, second order
// of a compressed cantilever (iterative and with listed normal forces), combinations, the
// load-case factor list, and the jobs that are refused with a message.
#include "analysis/Systemrechnung.h"

#include <cmath>
#include <cstdio>

#include "ablauf/Jobablauf.h"
#include "analysis/Auswertestand.h"
#include "model/Dateien.h"
#include "support/Rechnungstest.h"

namespace {

constexpr double EI = E_Stahl * 1e-4;

class Systemrechnung_test : public Rechnungstest {
 protected:
  static bool Liste_enthaelt(const std::string &Teil) {
    for (const auto &z : ListeMeldung)
      if (z.find(Teil) != std::string::npos) return true;
    return false;
  }
  static double u(int n, int r, int c = 1) { return LastVektoren[c][KnotFrGr[n] + r - 1]; }
};

// Square panel of pin-jointed bars with two tension-only diagonals, pushed sideways at the
// top: the diagonal 2-3 is compressed and fails; the truss that is left is statically
// determinate, so the diagonal 1-4 carries H d / a.
Tragwerk Verband() {
  constexpr double a = 4, h = 3;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {a, 0, 0}, {0, h, 0}, {a, h, 0}};
  T.Staebe = {{1, 3, 0, 3}, {2, 4, 0, 3}, {3, 4, 0, 3}, {1, 4, 0, 1}, {2, 3, 0, 1}};
  T.Lager = {{3, 1}, {3, 2}};
  T.Lasten = {{1, Lasttyp_Knotenlast1, 3, 10.0}};
  return T;
}

TEST_F(Systemrechnung_test, ZugdiagonaleFaelltAus) {
  for (const int job : {Job_ThI, Job_ThII_Lastfaelle}) {
    Tragwerk T = Verband();
    Aufbauen(T);
    job_Berechnung = job;
    mit_Stabausfall = 1;
    Opt2Text = "1";
    ASSERT_EQ(System_rechnen(), 1) << job;
    EXPECT_EQ(StabAusgefallen[5], 1);
    EXPECT_EQ(StabAusgefallen[4], 0);
    EXPECT_FALSE(Liste_enthaelt("noch keine Konvergenz"));
    EXPECT_EQ(ErgNLi[5][1], 0.0);
    const double H = 10, d = 5, a = 4;
    // Second order (job 3) moves the diagonal force by the sway of the compressed column only.
    const double tol = job == Job_ThI ? 1e-9 : 1e-3;
    EXPECT_NEAR(ErgNLi[4][1], H * d / a, tol * H * d / a) << job;
    EXPECT_NEAR(ErgSumme1[1], H, 1e-9) << job;
    EXPECT_NEAR(ErgSumme2[1], 0.0, 1e-9) << job;
  }
}

// Vertical cantilever of length L under axial compression P and a lateral tip load H:
// second order gives the tip deflection H (tan kL - kL) / (P k), k = sqrt(P / EI).
class Kragstuetze : public Systemrechnung_test {
 protected:
  static constexpr double L = 4, H = 2;
  static double Pkrit() { return M_PI * M_PI * EI / (4 * L * L); }
  static void Aufbauen_mit(double P) {
    Tragwerk T;
    T.Knoten = {{0, 0, 0}, {0, L / 2, 0}, {0, L, 0}};
    T.Staebe = {{1, 2}, {2, 3}};
    T.Lager = {{7, 1}};
    T.Lasten = {{1, Lasttyp_Knotenlast1, 3, H},
                {1, Lasttyp_Knotenlast2, 3, P}};  // vertical loads count positive downwards
    Aufbauen(T);
  }
  static double exakt(double P) {
    const double k = std::sqrt(P / EI);
    return H * (std::tan(k * L) - k * L) / (P * k);
  }
};

TEST_F(Kragstuetze, TheorieIIIterativ) {
  const double P = 0.3 * Pkrit();
  Aufbauen_mit(P);
  job_Berechnung = Job_ThII;
  nIter_Vorgabe = 25;
  Opt2Text = "1";
  ASSERT_EQ(System_rechnen(), 1);
  EXPECT_EQ(nSpalten, 25);
  EXPECT_NEAR(Verschiebungen[1][KnotFrGr[3]], H * L * L * L / (3 * EI), 1e-4 * H * L * L * L / (3 * EI));
  EXPECT_NEAR(Verschiebungen[25][KnotFrGr[3]], exakt(P), 1e-4 * exakt(P));
  EXPECT_FALSE(Liste_enthaelt("Theorie II. Ordnung"));
  EXPECT_NEAR(ErgSumme1[25], H, 1e-9);
}

TEST_F(Kragstuetze, TheorieIIMitNormalkraftAusLastfall) {
  const double P = 0.6 * Pkrit();
  Aufbauen_mit(P);
  job_Berechnung = Job_ThII_Lastfaelle;
  Opt2Text = "1";
  ASSERT_EQ(System_rechnen(), 1);
  EXPECT_NEAR(u(3, 1), exakt(P), 1e-4 * exakt(P));
}

// Without a case for the normal forces the second pass would only repeat the first order:
// an empty list, or one that names no case of the input, is refused with the line to add.
TEST_F(Kragstuetze, TheorieIIOhneLastfallWirdAbgelehnt) {
  for (const char *Liste : {"", "  ", "7:1.0"}) {
    SCOPED_TRACE(std::string("opt2 ") + Liste);
    Aufbauen_mit(0.6 * Pkrit());
    dienste().Meldungen.clear();
    job_Berechnung = Job_ThII_Lastfaelle;
    Opt2Text = Liste;
    EXPECT_EQ(System_rechnen(), 0);
    EXPECT_TRUE(Meldung_enthaelt("Lastfall-Faktorliste ist leer"));
    EXPECT_TRUE(Meldung_enthaelt("opt2 1:1.35 2:1.5"));
    EXPECT_TRUE(Liste_enthaelt("Lastfall-Faktorliste ist leer"));
  }
}

TEST_F(Kragstuetze, WenigeIterationenWarnen) {
  Aufbauen_mit(0.6 * Pkrit());
  job_Berechnung = Job_ThII;
  nIter_Vorgabe = 2;
  Opt2Text = "1";
  ASSERT_EQ(System_rechnen(), 1);
  EXPECT_TRUE(Liste_enthaelt("nach 2 Iterationen ändern sich die Verschiebungen noch um"));
  // The normal forces of the cantilever do not change with its deflection: a third pass
  // repeats the second, and nothing is reported.
  ListeMeldung.clear();
  nIter_Vorgabe = 3;
  ASSERT_EQ(System_rechnen(), 1);
  EXPECT_FALSE(Liste_enthaelt("Theorie II. Ordnung"));
}

TEST_F(Kragstuetze, UeberKritischerLastInstabil) {
  Aufbauen_mit(1.5 * Pkrit());
  job_Berechnung = Job_ThII;
  nIter_Vorgabe = 5;
  Opt2Text = "1";
  EXPECT_EQ(System_rechnen(), 0);
  EXPECT_TRUE(Liste_enthaelt("kritischen Last"));
}

// Combination 1.35 x LF1 + 1.5 x LF2 of a simply supported beam: the hand-summed values.
TEST_F(Systemrechnung_test, KombinationWieHandsumme) {
  constexpr double L = 6, P = 10, q = 4;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {L / 2, 0, 0}, {L, 0, 0}};
  T.Staebe = {{1, 2}, {2, 3}};
  T.Lager = {{3, 1}, {2, 3}};
  T.Faelle = 2;
  T.Lasten = {
      {1, Lasttyp_Knotenlast2, 2, P}, {2, Lasttyp_Gleichlast_quer, 1, q}, {2, Lasttyp_Gleichlast_quer, 2, q}};
  Aufbauen(T);
  nLaKo = 1;
  LaFa_anlegen(1);
  LaKoFaktor[1][1] = 1.35;
  LaKoFaktor[2][1] = 1.5;
  job_Berechnung = Job_ThI;
  ASSERT_EQ(System_berechnen_und_anzeigen(), 1);
  EXPECT_EQ(Ergebnisse_vorhanden, 2);
  const double M = 1.35 * P * L / 4 + 1.5 * q * L * L / 8;
  EXPECT_NEAR(std::fabs(ErgMRe[1][3]), M, 1e-9 * M);
  EXPECT_NEAR(ErgSumme2[3], 1.35 * P + 1.5 * q * L, 1e-9);
  EXPECT_NEAR(LastVektoren[3][KnotFrGr[2] + 1],
              1.35 * LastVektoren[1][KnotFrGr[2] + 1] + 1.5 * LastVektoren[2][KnotFrGr[2] + 1], 1e-15);
}

// Factor list: the cases named are scaled into case 1 in any word order; a case that
// does not exist is reported and skipped.
TEST_F(Systemrechnung_test, LastfallFaktorliste) {
  struct Fall {
    const char *Liste;
    double erwartet[4];  // values of the four elements afterwards
    bool Fehler;
  } faelle[] = {
      {"1:1.35 2:1.5", {1.35, 3.0, 0, 1.35}, false},
      {"2:1.5 1:1.35", {1.35, 3.0, 0, 1.35}, false},
      {"2 7:2", {0, 2.0, 0, 0}, true},
      {"3:2*2", {0, 0, 12.0, 0}, false},
  };
  for (const auto &f : faelle) {
    Tragwerk T = Verband();
    T.Faelle = 3;
    T.Lasten = {{1, Lasttyp_Knotenlast1, 3, 1.0},
                {2, Lasttyp_Knotenlast1, 3, 2.0},
                {3, Lasttyp_Knotenlast1, 3, 3.0},
                {1, Lasttyp_Knotenlast2, 3, 1.0}};
    Aufbauen(T);
    nLaFaGrenze = 3;
    LaFaListe_angewendet = 0;
    ListeMeldung.clear();
    Opt2Text = f.Liste;
    EXPECT_EQ(LaFaListe_auswerten(), 1) << f.Liste;
    for (int j = 1; j <= 4; ++j) {
      EXPECT_NEAR(LastWert1[j], f.erwartet[j - 1], 1e-12) << f.Liste << " element " << j;
      if (f.erwartet[j - 1] != 0) {
        EXPECT_EQ(LastFall[j], 1) << f.Liste;
      }
    }
    EXPECT_EQ(Liste_enthaelt("LAFA-Fehler bei TH.II/Eigenwerte <2 7:2>"), f.Fehler) << f.Liste;
  }
}

TEST_F(Systemrechnung_test, LeereFaktorlisteWirdAbgelehnt) {
  Aufbauen(Verband());
  job_Berechnung = Job_ThI;
  mit_Stabausfall = 1;
  Opt2Text = "";
  EXPECT_EQ(System_rechnen(), 0);
  EXPECT_TRUE(Meldung_enthaelt("Lastfall-Faktorliste ist leer"));
}

TEST_F(Systemrechnung_test, AbgelehnteAuftraege) {
  struct Fall {
    int job;
    const char *Text;
  } faelle[] = {{Job_keiner, "Block PARA mit einer Zeile  job0 N"}, {9, "Rechenauftrag 9 unbekannt"}};
  for (const auto &f : faelle) {
    Aufbauen(Verband());
    dienste().Meldungen.clear();
    job_Berechnung = f.job;
    EXPECT_EQ(System_berechnen_und_anzeigen(), 0) << f.job;
    EXPECT_TRUE(Meldung_enthaelt(f.Text)) << f.job;
    EXPECT_EQ(Ergebnisse_vorhanden, 0);
  }
}

}  // namespace

namespace {

// A member that failed in an earlier run is not counted again, even when member loads
// leave it a normal force: a settled state ends the member-failure loop.
TEST_F(Systemrechnung_test, NurNeuAusgefalleneZaehlen) {
  Aufbauen(Verband());
  job_Berechnung = Job_ThI;
  mit_Stabausfall = 1;
  Opt2Text = "1";
  ASSERT_EQ(System_rechnen(), 1);
  ASSERT_EQ(StabAusgefallen[5], 1);
  ErgNLi[5][1] = ErgNRe[5][1] = -3.0;
  EXPECT_EQ(Stabausfall_pruefen(), 0);
  ErgNLi[4][1] = ErgNRe[4][1] = -1.0;
  EXPECT_EQ(Stabausfall_pruefen(), 1);
  EXPECT_EQ(StabAusgefallen[4], 1);
}

}  // namespace
