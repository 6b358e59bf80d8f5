// Rules of the analysis option dialogs without a window: open on given settings,
// change the state, OK, and look at the settings; refused entries keep them.
#include "analysis/Optionsregeln.h"

#include <gtest/gtest.h>

#include "Optionstest.h"
#include "support/Testumgebung.h"

namespace {

// Exercises the window-free logic behind the option dialogs for general options, second and third
// order, buckling, influence lines and load collectives. Settings live in globals: a laden call
// copies them into a local state, the test edits that state as a user would, pruefen accepts it or
// fills a Feldfehler with control number and message, and uebernehmen writes it back. Because
// those globals outlive a test, the fixture resets them on both sides of each one. Tests that need
// load cases, nodes or members build them with Kleines_Modell before loading, since defaults and
// permitted ranges depend on the model.
class Optionsregeln : public Kopflos {
 protected:
  // The base set-up runs first and the reset second; TearDown mirrors this, so the reset always
  // happens while the base fixture is still set up.
  void SetUp() override {
    Kopflos::SetUp();
    Optionen_zuruecksetzen();
  }
  void TearDown() override {
    Optionen_zuruecksetzen();
    Kopflos::TearDown();
  }
  // Sets the four structure flags together, so a flag left by the previous table row cannot stay
  // on beside the new one. Callers pass exactly one 1.
  static void Typ(int orvo, int rost, int fawe, int rahm) {
    isORVO = orvo;
    isROST = rost;
    isFAWE = fawe;
    isRAHM = rahm;
  }
};

// ---- Optionen ----

TEST_F(Optionsregeln, OptionsOpenClampsModeAndDivisor) {
  // Mode 1 survives opening only while bStabFaktoren is set: {1, 0} opens as mode 0, {1, 1} stays
  // 1. A negative mode becomes 0. A divisor of zero or below is replaced by 1.1, while 1.5 passes
  // through unchanged.
  const struct {
    int Modus, Faktoren;
    double Divisor;
    int erwModus;
    double erwDivisor;
    bool Faktoren_frei;
  } Faelle[] = {
      {-3, 0, 1.5, 0, 1.5, false}, {1, 0, 1.5, 0, 1.5, false}, {1, 1, 1.5, 1, 1.5, true},
      {2, 0, 0.0, 2, 1.1, false},  {2, 1, -2.0, 2, 1.1, true},
  };
  for (const auto &c : Faelle) {
    iSteifigkeitsModus = c.Modus;
    bStabFaktoren = c.Faktoren;
    SteifigkeitsDivisor = c.Divisor;
    Optionen_Zustand z;
    Optionen_laden(z);
    EXPECT_EQ(z.Modus, c.erwModus) << c.Modus << "/" << c.Faktoren;
    EXPECT_DOUBLE_EQ(z.Divisor, c.erwDivisor);
    EXPECT_EQ(z.Faktoren_waehlbar, c.Faktoren_frei);
    // The corrected values exist only in the dialog state. With -3 stored, z.Modus is 0 but the
    // global must still be -3, so that opening the dialog without confirming it has no effect.
    EXPECT_EQ(iSteifigkeitsModus, c.Modus) << "opening changes no setting";
  }
}

// The user switches everything on in each row, and the last three columns give what the structure
// type lets through. A Trägerrost drops the suppression of N deformation, a 2D Stabwerk drops
// torsion, and a 3D Fachwerk drops all three.
TEST_F(Optionsregeln, OptionsOkForcesSwitchesByStructureType) {
  const struct {
    const char *Typ;
    int orvo, rost, fawe, rahm;
    bool Torsion_frei;
    int Schub, N, Torsion;
  } Faelle[] = {
      {"2D Stabwerk", 1, 0, 0, 0, false, 1, 1, 0},
      {"Trägerrost", 0, 1, 0, 0, true, 1, 0, 1},
      {"3D Fachwerk", 0, 0, 1, 0, false, 0, 0, 0},
      {"3D Stabwerk", 0, 0, 0, 1, true, 1, 1, 1},
  };
  for (const auto &c : Faelle) {
    Optionen_zuruecksetzen();
    Typ(c.orvo, c.rost, c.fawe, c.rahm);
    // A pending job and existing results are planted here so that the end of the loop can show OK
    // discarding both: results computed under the old options no longer match the new ones.
    job_Berechnung = Job_Knicken;
    Ergebnisse_vorhanden = 2;
    Optionen_Zustand z;
    Optionen_laden(z);
    EXPECT_EQ(z.Torsion_waehlbar, c.Torsion_frei) << c.Typ;
    z.Schubverformung = z.N_unterdrueckt = z.Torsionsweich = 1;
    z.Liste1 = "3";
    z.Liste2 = "  1..4";
    z.Liste3 = "5";
    z.Modus = 2;
    z.Divisor = 1.35;
    Feldfehler f;
    // ASSERT rather than EXPECT, so a refused state is not written to the globals by the next
    // call.
    ASSERT_TRUE(Optionen_pruefen(z, f)) << c.Typ;
    Optionen_uebernehmen(z);
    EXPECT_EQ(mit_Schubverformung, c.Schub) << c.Typ;
    EXPECT_EQ(N_Verformung_unterdrueckt, c.N) << c.Typ;
    EXPECT_EQ(torsionsweich, c.Torsion) << c.Typ;
    // The leading blanks are trimmed. The list follows the switch in the dialog state, not the
    // forced one: for the 3D Fachwerk mit_Schubverformung ends at 0, yet "1..4" is still stored.
    EXPECT_EQ(Optionen_Liste2, "1..4") << c.Typ;
    EXPECT_EQ(Optionen_Liste1, "3");
    EXPECT_EQ(Optionen_Liste3, "5");
    EXPECT_EQ(iSteifigkeitsModus, 2);
    EXPECT_DOUBLE_EQ(SteifigkeitsDivisor, 1.35);
    EXPECT_EQ(job_Berechnung, Job_keiner);
    EXPECT_EQ(Ergebnisse_vorhanden, 0);
  }
}

// With shear deformation on, a list that is empty or only blanks becomes "ALLE", and " 2 3" loses
// its leading blank. With it off, the stored list is emptied even if "2 3" was typed.
TEST_F(Optionsregeln, ShearListAllWhenEmptyAndEmptyWhenOff) {
  const struct {
    int Schub;
    const char *Liste, *erwartet;
  } Faelle[] = {{1, "", "ALLE"}, {1, "   ", "ALLE"}, {1, " 2 3", "2 3"}, {0, "2 3", ""}, {0, "", ""}};
  for (const auto &c : Faelle) {
    Optionen_Zustand z;
    Optionen_laden(z);
    z.Schubverformung = c.Schub;
    z.Liste2 = c.Liste;
    Optionen_uebernehmen(z);
    EXPECT_EQ(Optionen_Liste2, c.erwartet) << '"' << c.Liste << '"';

    // The same row is repeated through the separate Trägerrost dialog, which has to store the list
    // by the same rules. The flags are turned back at the end of the loop because the next row
    // starts with the general dialog again.
    isORVO = 0;
    isROST = 1;
    OptionenRost_Zustand r;
    OptionenRost_laden(r);
    r.Schubverformung = c.Schub;
    r.Liste2 = c.Liste;
    job_Berechnung = Job_ThI;
    OptionenRost_uebernehmen(r);
    EXPECT_EQ(Optionen_Liste2, c.erwartet) << "Rost " << c.Liste;
    EXPECT_EQ(mit_Schubverformung, c.Schub);
    EXPECT_EQ(job_Berechnung, Job_keiner);
    isORVO = 1;
    isROST = 0;
  }
}

TEST_F(Optionsregeln, GammaMOfTheGlobalReductionMustBePositive) {
  Optionen_Zustand z;
  Optionen_laden(z);
  // Set after loading, because opening replaces a divisor of zero by 1.1 and the refusal could
  // then never be reached.
  z.Divisor = 0;
  Feldfehler f;
  z.Modus = 0;  // the divisor is not used: stored as typed
  EXPECT_TRUE(Optionen_pruefen(z, f));
  z.Modus = 2;
  EXPECT_FALSE(Optionen_pruefen(z, f));
  EXPECT_EQ(f.Feld, 1028);
  EXPECT_NE(f.Text.find("Gamma-M"), std::string::npos);
}

// A member list the calculation reads may hold no range it refuses; an unused one may.
TEST_F(Optionsregeln, MemberListsWithARefusedRangeAreRefused) {
  struct Fall {
    int Schub, N, Torsion;
    const char *L1, *L2, *L3;
    int Feld;  // 0: accepted
  };
  // Each list is tied to one switch: N to Liste1 (field 1014), Schub to Liste2 (1015), Torsion to
  // Liste3 (1016). The fourth row holds three bad ranges with the switches off and passes. The
  // last row shows that size matters, not the range form: 1..2000000 is accepted where
  // 1..2000000000 is refused.
  const Fall Faelle[] = {
      {1, 0, 0, "", "3 1..2000000000", "", 1015}, {0, 1, 0, "5..1..2", "", "", 1014},
      {0, 0, 1, "", "", "1..1e10", 1016},         {0, 0, 0, "5..1..2", "1..2000000000", "1..1e10", 0},
      {1, 1, 1, "2..4", "ALLE", "1..2000000", 0},
  };
  for (const Fall &c : Faelle) {
    Optionen_Zustand z;
    z.Schubverformung = c.Schub, z.N_unterdrueckt = c.N, z.Torsionsweich = c.Torsion;
    z.Liste1 = c.L1, z.Liste2 = c.L2, z.Liste3 = c.L3;
    Feldfehler f;
    EXPECT_EQ(Optionen_pruefen(z, f), c.Feld == 0) << c.Feld;
    if (c.Feld == 0) continue;
    EXPECT_EQ(f.Feld, c.Feld);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    // The Trägerrost check below compares the whole text and shows that the offending range
    // follows the prefix.
    EXPECT_EQ(f.Text.rfind("Bereich nicht zulässig: ", 0), 0u) << f.Text;
  }
  OptionenRost_Zustand r;
  r.Schubverformung = 1;
  r.Liste2 = "1..2000000000";
  Feldfehler f;
  EXPECT_FALSE(OptionenRost_pruefen(r, f));
  EXPECT_EQ(f.Feld, 1015);
  EXPECT_EQ(f.Text, "Bereich nicht zulässig: 1..2000000000");
}

// ---- Second order ----

TEST_F(Optionsregeln, SecondOrderOpenDefaultsAndTensionStiffening) {
  Kleines_Modell(4, 3, {"g"}, false);
  ThII_Zustand z;
  ThII_laden(z);
  // The default collective depends on the number of load cases: a single one gets factor 1.0, two
  // get 1.35 and 1.5. It is used only while no text is stored; once Opt2Text holds "2:1.1", that
  // text is shown instead.
  EXPECT_EQ(z.Kollektiv, "1:1.0");
  EXPECT_EQ(z.Iterationen, 5);
  ASSERT_EQ(z.Lastfaelle.size(), 1u);
  EXPECT_EQ(z.Lastfaelle[0], " 1   g");
  EXPECT_FALSE(z.Stabausfall_sichtbar);

  Kleines_Modell(4, 3, {"g", "p"}, false);
  // One setting feeds two check boxes: 1 ticks Generell, 2 ticks Kruemmung, and 0 or 3 ticks
  // neither. The state is reused across rows, so loading must also clear a box that the previous
  // row had set.
  const struct { int Zug, Kruemmung, Generell; } Zug[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 0, 0}};
  for (const auto &c : Zug) {
    iZugversteifung = c.Zug;
    ThII_laden(z);
    EXPECT_EQ(z.Kollektiv, "1:1.35  2:1.5");
    EXPECT_EQ(z.Kruemmung, c.Kruemmung) << c.Zug;
    EXPECT_EQ(z.Generell, c.Generell) << c.Zug;
  }
  Opt2Text = "2:1.1";
  ThII_Methode = -1;
  ThII_laden(z);
  EXPECT_EQ(z.Kollektiv, "2:1.1");
  EXPECT_EQ(z.Methode, 0);
}

TEST_F(Optionsregeln, SecondOrderMemberFailureOnlyWithTensionOrCompressionMembers) {
  Kleines_Modell(4, 3, {"g", "p"}, false);
  mit_Stabausfall = 1;
  ThII_Zustand z;
  ThII_laden(z);
  EXPECT_FALSE(z.Stabausfall_sichtbar);
  EXPECT_EQ(z.Stabausfall, 0);
  // Unlike the general options dialog, opening this one does write a setting: without a
  // tension-only member, a leftover mit_Stabausfall of 1 is cleared at once.
  EXPECT_EQ(mit_Stabausfall, 0);
  EXPECT_TRUE(z.Naeherung_waehlbar);

  Kleines_Modell(4, 3, {"g", "p"}, true);
  mit_Stabausfall = 1;
  ThII_Methode = 1;
  ThII_laden(z);
  EXPECT_TRUE(z.Stabausfall_sichtbar);
  EXPECT_EQ(z.Stabausfall, 1);
  EXPECT_EQ(z.Methode, 0) << "member failure needs the exact method";
  EXPECT_FALSE(z.Naeherung_waehlbar);
  z.Stabausfall = 0;
  // The toggle must be called after each change of z.Stabausfall, because it updates the dependent
  // fields. Switching failure off makes the approximate method selectable; switching it on locks
  // that choice and puts Methode back from 1 to 0.
  ThII_Stabausfall_schalten(z);
  EXPECT_TRUE(z.Naeherung_waehlbar);
  z.Methode = 1;
  z.Stabausfall = 1;
  ThII_Stabausfall_schalten(z);
  EXPECT_EQ(z.Methode, 0);
  EXPECT_FALSE(z.Naeherung_waehlbar);
}

TEST_F(Optionsregeln, SecondOrderOkWritesAndCancelResetsMethod) {
  Kleines_Modell(4, 3, {"g", "p"}, true);
  // A leftover third-order choice. Confirming second order must clear it to 0, as the two analyses
  // exclude each other here.
  bTHIII = 2;
  ThII_Zustand z;
  ThII_laden(z);
  z.Methode = 1;
  z.Kollektiv = "1:1.35 2:1.5";
  z.Iterationen = 7;
  z.Kruemmung = 1;
  z.Abtrieb = 1;
  z.Stabausfall = 0;
  Feldfehler f;
  ASSERT_TRUE(ThII_pruefen(z, f));
  ThII_uebernehmen(z);
  EXPECT_EQ(ThII_Methode, 1);
  EXPECT_EQ(Opt2Text, "1:1.35 2:1.5");
  EXPECT_EQ(nIter_Vorgabe, 7);
  EXPECT_EQ(iZugversteifung, 2);
  EXPECT_EQ(bAbtriebskraefte, 1);
  EXPECT_EQ(bTHIII, 0);
  EXPECT_EQ(mit_Stabausfall, 0);
  z.Generell = 1;
  ThII_uebernehmen(z);
  EXPECT_EQ(iZugversteifung, 1) << "general wins over curvature";
  ThII_abbrechen();
  EXPECT_EQ(ThII_Methode, 0);
}

TEST_F(Optionsregeln, SecondAndThirdOrderRefuseOutOfRange) {
  ThII_Zustand z2;
  ThII_laden(z2);
  ThIII_Zustand z3;
  ThIII_laden(z3);
  // One character over the limit of 250. The digits also name no existing load case, so the
  // expected message shows that length is reported ahead of syntax.
  const std::string lang(251, '1');
  const struct {
    const char *was;
    int Iter, Stufen;
    std::string Text;
    int Feld;
    const char *Meldung;
  } Faelle[] = {
      {"0 iterations", 0, 1, "1", 1013, "Geben Sie eine ganze Zahl zwischen 1 und 99 ein."},
      {"100 iterations", 100, 1, "1", 1013, "Geben Sie eine ganze Zahl zwischen 1 und 99 ein."},
      {"251 characters", 5, 1, lang, 1003, "Geben Sie nicht mehr als 250 Zeichen ein."},
  };
  for (const auto &c : Faelle) {
    z2.Iterationen = c.Iter;
    z2.Kollektiv = c.Text;
    Feldfehler f;
    EXPECT_FALSE(ThII_pruefen(z2, f)) << c.was;
    EXPECT_EQ(f.Feld, c.Feld) << c.was;
    EXPECT_EQ(f.Text, c.Meldung) << c.was;
  }
  for (int s : {0, 1001}) {
    z3.Laststufen = s;
    Feldfehler f;
    EXPECT_FALSE(ThIII_pruefen(z3, f)) << s;
    EXPECT_EQ(f.Feld, 1014);
    EXPECT_EQ(f.Text, "Geben Sie eine ganze Zahl zwischen 1 und 1000 ein.");
  }
  z3.Laststufen = 1000;
  Feldfehler f;
  EXPECT_TRUE(ThIII_pruefen(z3, f));
}

// ---- Third order ----

TEST_F(Optionsregeln, ThirdOrderStepsAndStart) {
  Kleines_Modell(4, 3, {"g"}, false);
  // Only a stored 1 opens with Start 0; the values 0, 2 and even the unknown 7 open with Start 1.
  // Confirming maps back: Start 0 stores 1, Start 1 stores 2.
  const struct { int bTHIII, Start; } Oeffnen[] = {{0, 1}, {1, 0}, {2, 1}, {7, 1}};
  for (const auto &c : Oeffnen) {
    bTHIII = c.bTHIII;
    ThIII_Zustand z;
    ThIII_laden(z);
    EXPECT_EQ(z.Start, c.Start) << c.bTHIII;
    EXPECT_EQ(z.Kollektiv, "1:1.5");
    EXPECT_EQ(z.Laststufen, 30);
  }
  const struct {
    int Stufen, Start, erwIter, erwTHIII;
  } Faelle[] = {{4, 0, 10, 1}, {25, 1, 25, 2}, {10, 1, 10, 2}};
  for (const auto &c : Faelle) {
    ThIII_Zustand z;
    ThIII_laden(z);
    z.Laststufen = c.Stufen;
    z.Start = c.Start;
    ThIII_uebernehmen(z);
    EXPECT_EQ(nLaststufen, c.Stufen);
    EXPECT_EQ(nIter_Vorgabe, c.erwIter) << c.Stufen;
    EXPECT_EQ(bTHIII, c.erwTHIII);
    EXPECT_EQ(Opt2Text, "1:1.5");
  }
}

// ---- Buckling ----

TEST_F(Optionsregeln, BucklingOpenDefaultsWhenNodeNeverSet) {
  Kleines_Modell(2, 1, {"g", "p"}, false);
  isRAHM = 1;
  isORVO = 0;
  // A stored text of just "1" does not count as a user's collective here: opening replaces it with
  // the default for two load cases.
  Opt2Text = "1";
  Knicken_Zustand z;
  Knicken_laden(z);
  EXPECT_EQ(z.Kollektiv, "1:1.35  2:1.50");
  EXPECT_EQ(z.Knoten, 2) << "node 3 cut to nKnot";
  EXPECT_EQ(z.Richtung, 1);
  EXPECT_DOUBLE_EQ(z.Kleinstwert, 1);
  EXPECT_DOUBLE_EQ(z.Zwischenwert, 10);
  EXPECT_DOUBLE_EQ(z.Groesstwert, 12);
  EXPECT_DOUBLE_EQ(z.Inkrement, 1);
  EXPECT_DOUBLE_EQ(z.Inkrement_fein, 0.1);
  EXPECT_DOUBLE_EQ(z.Fehler, 1.0);
  EXPECT_EQ(z.Verfahren, 1);
  EXPECT_EQ(z.Richtung3_Text, "z");
  EXPECT_EQ(z.Lastfaelle[1], " 2: p");

  Kleines_Modell(9, 1, {"g"}, false);
  Opt2Text.clear();
  // Once a control node is set, node, direction and load factor limits come from the settings
  // instead of the defaults.
  Kontroll_Knoten = 7;
  Kontroll_Richtung = 2;
  Lastfaktor_min = 0.5;
  Lastfaktor_max = 4;
  Knicken_laden(z);
  EXPECT_EQ(z.Kollektiv, "1:1.00");
  EXPECT_EQ(z.Knoten, 7);
  EXPECT_EQ(z.Richtung, 2);
  EXPECT_DOUBLE_EQ(z.Kleinstwert, 0.5);
  EXPECT_DOUBLE_EQ(z.Groesstwert, 4);
}

TEST_F(Optionsregeln, BucklingOkIntervalRules) {
  Kleines_Modell(6, 3, {"g"}, false);
  const struct {
    const char *was;
    int Verfahren, Fein;
    double Klein, Gross, Zwischen, d, dfein;
    double erwMin, erwMax, erwZwischen, erwD, erwDfein;
  } Faelle[] = {
      {"swap", 2, 1, 5, 2, 3, 0.5, 0.1, 2, 5, 3, 0.5, 0.1},
      {"without fine steps", 3, 0, 1, 8, 6, 0.5, 0.1, 1, 8, 8, 0.5, 0.5},
      {"swap without fine steps", 3, 0, 5, 2, 3, 1, 0.1, 2, 5, 5, 1, 1},
  };
  for (const auto &c : Faelle) {
    Knicken_Zustand z;
    Knicken_laden(z);
    z.Verfahren = c.Verfahren;
    z.Fein = c.Fein;
    z.Kleinstwert = c.Klein;
    z.Groesstwert = c.Gross;
    z.Zwischenwert = c.Zwischen;
    z.Inkrement = c.d;
    z.Inkrement_fein = c.dfein;
    z.Knoten = 4;
    z.Richtung = 0;
    z.Alle = 1;
    z.Fehler = 0.5;
    Feldfehler f;
    ASSERT_TRUE(Knicken_pruefen(z, f)) << c.was;
    Knicken_uebernehmen(z);
    EXPECT_DOUBLE_EQ(Lastfaktor_min, c.erwMin) << c.was;
    EXPECT_DOUBLE_EQ(Lastfaktor_max, c.erwMax) << c.was;
    EXPECT_DOUBLE_EQ(Lastfaktor_Zwischen, c.erwZwischen) << c.was;
    EXPECT_DOUBLE_EQ(Lastfaktor_d, c.erwD) << c.was;
    EXPECT_DOUBLE_EQ(Lastfaktor_dfein, c.erwDfein) << c.was;
    EXPECT_EQ(Kontroll_Knoten, 4);
    EXPECT_EQ(Kontroll_Richtung, 0);
    EXPECT_EQ(alle_Laststufen, 1);
    // The error is entered in millionths: 0.5 is stored as 0.5 · 1e-6 = 5e-7.
    EXPECT_DOUBLE_EQ(Fehlerschranke, 5e-7);
    EXPECT_EQ(maxStufen, 100);
    EXPECT_EQ(Knick_Verfahren, c.Verfahren);
  }
}

TEST_F(Optionsregeln, BucklingEigenvalueMethodsLeaveTheIntervalAlone) {
  Kleines_Modell(6, 3, {"g", "p"}, true);
  Lastfaktor_min = 0.25;
  Kontroll_Knoten = 5;
  bTHIII = 1;
  Knicken_Zustand z;
  Knicken_laden(z);
  // With method 0 the load factor limit and control node typed below are ignored, so the stored
  // 0.25 and 5 survive, while collective, stiffening and member failure are still written.
  z.Verfahren = 0;
  z.Kleinstwert = 9;
  z.Knoten = 1;
  z.Durchschlag = 1;
  z.Generell = 1;
  z.Abtrieb = 1;
  z.Stabausfall = 1;
  z.Kollektiv = "2:1.2";
  Knicken_uebernehmen(z);
  EXPECT_DOUBLE_EQ(Lastfaktor_min, 0.25);
  EXPECT_EQ(Kontroll_Knoten, 5);
  EXPECT_EQ(Knick_Verfahren, 0);
  EXPECT_EQ(iKnickOption, 1);
  EXPECT_EQ(iZugversteifung, 1);
  EXPECT_EQ(bAbtriebskraefte, 1);
  EXPECT_EQ(bTHIII, 0);
  EXPECT_EQ(mit_Stabausfall, 1);
  EXPECT_EQ(Opt2Text, "2:1.2");

  StabArt[2] = 0;  // no tension-only member left: member failure ends off
  Knicken_uebernehmen(z);
  EXPECT_EQ(mit_Stabausfall, 0);
}

TEST_F(Optionsregeln, DeformationControlNeedsAnExistingNodeAndDirection) {
  Kleines_Modell(6, 3, {"g"}, false);
  Knicken_Zustand z;
  Knicken_laden(z);
  z.Verfahren = 3;
  Feldfehler f;
  // Values on both sides of the range 1 to nKnot = 6. The message quotes the node count of the
  // current model as upper limit.
  for (int k : {0, 7, -1}) {
    z.Knoten = k;
    EXPECT_FALSE(Knicken_pruefen(z, f)) << k;
    EXPECT_EQ(f.Feld, 1016);
    EXPECT_EQ(f.Text, "Geben Sie eine ganze Zahl zwischen 1 und 6 ein.");
  }
  z.Knoten = 6;
  z.Richtung = -1;
  EXPECT_FALSE(Knicken_pruefen(z, f));
  EXPECT_EQ(f.Feld, 1034);
  z.Richtung = 2;
  EXPECT_TRUE(Knicken_pruefen(z, f));
  z.Verfahren = 2;  // the determinant control watches no node
  z.Knoten = 0;
  EXPECT_TRUE(Knicken_pruefen(z, f));
}

// ---- Influence lines ----

TEST_F(Optionsregeln, InfluenceLineOpen) {
  Kleines_Modell(20, 10, {"g"}, false);
  const struct {
    int Ort, Groesse;
    double XL;
    int Stab, Knoten, erwGroesse;
    double sL;
  } Faelle[] = {
      {0, 7, 0.3, 1, 1, 2, 0.5},    // never set: M of member 1 at mid-span
      {4, 1, 0.3, 4, 1, 1, 0.3},    // member quantity
      {12, 7, 0.3, 0, 12, 7, 0.0},  // node quantity
      {5, 40, 0.3, 5, 1, 2, 0.3},   // unknown quantity: M
  };
  for (const auto &c : Faelle) {
    iEliOrt = c.Ort;
    iEliGroesse = c.Groesse;
    EliXL = c.XL;
    Elnie_Zustand z;
    Elnie_laden(z);
    EXPECT_EQ(z.Stab, c.Stab) << c.Ort << "/" << c.Groesse;
    EXPECT_EQ(z.Knoten, c.Knoten) << c.Ort << "/" << c.Groesse;
    EXPECT_EQ(z.Groesse, c.erwGroesse);
    EXPECT_DOUBLE_EQ(z.sL, c.sL);
    EXPECT_EQ(z.Texte[0], "N");
  }
  isORVO = 0;
  isROST = 1;
  Elnie_Zustand z;
  Elnie_laden(z);
  EXPECT_EQ(z.Texte, (std::vector<std::string>{"T", "Q", "M", "u", "w", "theta", "Mx", "V", "My", "phi-x",
                                               "w", "phi-y"}));
}

TEST_F(Optionsregeln, InfluenceLineOkAndRefusals) {
  Kleines_Modell(20, 10, {"g"}, false);
  Elnie_Zustand z;
  Elnie_laden(z);
  z.Groesse = 7;  // V at a node
  z.Knoten = 12;
  z.Stab = 3;
  z.sL = 0.25;
  Feldfehler f;
  ASSERT_TRUE(Elnie_pruefen(z, f));
  Elnie_uebernehmen(z);
  EXPECT_EQ(iEliOrt, 12);
  EXPECT_EQ(iEliGroesse, 7);
  EXPECT_DOUBLE_EQ(EliXL, 0.25);
  EXPECT_EQ(Elnie_OK, 1);
  // Only the quantity changes, from a node to a member one, so the stored place switches from node
  // 12 to member 3 although both numbers stay in the state.
  z.Groesse = 2;
  Elnie_uebernehmen(z);
  EXPECT_EQ(iEliOrt, 3);
  Elnie_abbrechen();
  EXPECT_EQ(Elnie_OK, 0);

  const struct {
    int Groesse, Stab;
    double sL;
    int Knoten, Feld;
    const char *Text;
  } Faelle[] = {
      {2, 3, 1.5, 1, 1013, "Geben Sie eine Zahl zwischen 0 und 1 ein."},
      {2, 3, -0.1, 1, 1013, "Geben Sie eine Zahl zwischen 0 und 1 ein."},
      {2, 100000, 0.5, 1, 1003, "Geben Sie eine ganze Zahl zwischen 0 und 99999 ein."},
      {7, 3, 0.5, -1, 1014, "Geben Sie eine ganze Zahl zwischen 0 und 99999 ein."},
      {2, 11, 0.5, 1, 1003, "Geben Sie eine ganze Zahl zwischen 1 und 10 ein."},  // no member 11
      {2, 0, 0.5, 1, 1003, "Geben Sie eine ganze Zahl zwischen 1 und 10 ein."},
      {9, 3, 0.5, 21, 1014, "Geben Sie eine ganze Zahl zwischen 1 und 20 ein."},  // no node 21
  };
  for (const auto &c : Faelle) {
    z.Groesse = c.Groesse;
    z.Stab = c.Stab;
    z.sL = c.sL;
    z.Knoten = c.Knoten;
    Feldfehler e;
    EXPECT_FALSE(Elnie_pruefen(z, e)) << c.Text;
    EXPECT_EQ(e.Feld, c.Feld) << c.Stab << " " << c.sL << " " << c.Knoten;
    EXPECT_EQ(e.Text, c.Text);
  }
}

// ---- Collective ----

TEST_F(Optionsregeln, CollectiveSyntax) {
  Kleines_Modell(4, 3, {"g", "p", "w"}, false);
  const struct {
    const char *Text;
    bool gut;
    const char *Wort;
  } Faelle[] = {
      {"1:1.35  2:1.5", true, ""},
      {"1", true, ""},
      {" 3:1 \n 2 ", true, ""},
      {"1:2*0.75", true, ""},
      {"2:pow(1.1,2)", true, ""},
      {"1:-1e-1", true, ""},
      {"", false, ""},
      {"   ", false, ""},
      {"1:", false, "'1:'"},
      {"4:1.0", false, "'4:1.0'"},
      {"0:1.0", false, "'0:1.0'"},
      {"a:1", false, "'a:1'"},
      {"1:1,5", false, "'1:1,5'"},
      {"1:x=2", false, "'1:x=2'"},
      {"1.5:1", false, "'1.5:1'"},
      {"1:1.35,2:1.5", false, "'1:1.35,2:1.5'"},
  };
  for (const auto &c : Faelle) {
    Feldfehler f;
    EXPECT_EQ(Kollektiv_pruefen(c.Text, 1003, f), c.gut) << '"' << c.Text << '"';
    if (!c.gut) {
      EXPECT_EQ(f.Feld, 1003);
      EXPECT_NE(f.Text.find("LF-Kombination"), std::string::npos) << f.Text;
      EXPECT_NE(f.Text.find(c.Wort), std::string::npos) << f.Text;
    }
  }
}

}  // namespace
