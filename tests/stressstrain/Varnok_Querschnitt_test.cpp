// Section model tables: allocation for the counts, freeing, and the load-case limits.
#include "stressstrain/Varnok_Querschnitt.h"

#include <gtest/gtest.h>

#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Zustand.h"
#include "support/Querschnittstest.h"

namespace {

// The tests work on global state: a test sets the counts first, because Varnok_Felder_anlegen(0)
// sizes the tables from them, while argument 1 frees the tables.
class Querschnittsmodell : public Querschnittstest {};

TEST_F(Querschnittsmodell, EmptyInputStillHasOneRowOfEachTable) {
  // Index 0 stays spare, so even without input a table has slot 1 and size 2.
  ASSERT_EQ(Varnok_Felder_anlegen(0), 1);
  EXPECT_EQ(Varnok_Poly_x.size(), 2u);
  EXPECT_EQ(Varnok_Poly_x[1].size(), 2u);
  EXPECT_EQ(Varnok_Schnitt_x[1].size(), 3u);
  EXPECT_EQ(Varnok_Punkt_A.size(), 2u);
  EXPECT_EQ(Varnok_LF_N.size(), 2u);
  // Freeing twice is harmless.
  EXPECT_EQ(Varnok_Felder_anlegen(1), 0);
  // The return value 0 stands for a free as well as a refusal, so the flag and the empty table
  // show that the memory is gone.
  EXPECT_EQ(Varnok_Felder_angelegt, 0);
  EXPECT_EQ(Varnok_Felder_anlegen(1), 0);
  EXPECT_TRUE(Varnok_Poly_x.empty());
}

TEST_F(Querschnittsmodell, TablesSizedByTheCounts) {
  nVarnok_Kontur = 3, nVarnok_Ecken_max = 20, nVarnok_Punkt = 7, nVarnok_LF = 100;
  ASSERT_EQ(Varnok_Felder_anlegen(0), 1);
  EXPECT_EQ(Varnok_Poly_y.size(), 4u);
  EXPECT_EQ(Varnok_Kontur_eps[3].size(), 22u);  // points 1..20 and the closing copy
  // Twice the corners plus 3: 2 * 20 + 3 = 43, and 3 for no corners.
  EXPECT_EQ(Varnok_Schnitt_y[3].size(), 43u);
  EXPECT_EQ(Varnok_Punkt_Info.size(), 8u);
  EXPECT_EQ(Varnok_LF_ok.size(), 101u);
}

TEST_F(Querschnittsmodell, LoadCaseLimitsAreRefused) {
  nVarnok_LF = 101;
  EXPECT_EQ(Varnok_Felder_anlegen(0), 0);
  EXPECT_TRUE(Meldung_enthaelt("Anzahl der Lastfälle > 100"));
  // The refusal leaves no tables allocated, yet names can still be set below.
  EXPECT_EQ(Varnok_Felder_angelegt, 0);
  EXPECT_EQ(Varnok_LF_Name_setzen(100, std::string(31, 'X')), 1);
  EXPECT_EQ(Varnok_LF_Name[100], std::string(31, 'X'));
  EXPECT_EQ(Varnok_LF_Name_setzen(1, std::string(32, 'X')), 0);
  EXPECT_EQ(Varnok_LF_Name_setzen(1, "Lastfall für Ölbehälter über dem Fußpunkt"), 0);
  // 28 characters but 32 bytes in UTF-8: accepted because the limit of 31 counts characters, not
  // bytes.
  EXPECT_EQ(Varnok_LF_Name_setzen(1, "Ölbehälter über dem Fußpunkt"), 1);
  // Valid slots run from 1 to 100; both neighbours are refused.
  EXPECT_EQ(Varnok_LF_Name_setzen(101, "LF"), 0);
  EXPECT_EQ(Varnok_LF_Name_setzen(0, "LF"), 0);
}

TEST_F(Querschnittsmodell, ResetRestoresTheSettings) {
  // Each value differs from its default, so the checks below can't pass without the reset.
  Varnok_Laengenfaktor = 1, Varnok_Iterationen = 5, Varnok_Achsen_yz = 0, Varnok_Bild_gedreht = 1;
  Materialkatalog_anlegen(0, 2, 1.0, 1.0);
  Varnok_Zustand_zuruecksetzen();
  EXPECT_EQ(Varnok_Laengenfaktor, 0.01);
  EXPECT_EQ(Varnok_Iterationen, 200);
  EXPECT_EQ(Varnok_Achsen_yz, 1);
  EXPECT_EQ(Varnok_Bild_gedreht, 0);
  EXPECT_EQ(nVarnok_Material, 0);
  EXPECT_TRUE(Varnok_Material.empty());
}

}  // namespace
