// Model build: counting of block entries, repeated groups, marking and reporting of
// faulty lines, refusal of bad indices, completeness, and the model arrays.
#include <algorithm>
#include <cstdio>

#include "Modelltest.h"
#include "model/Dateien.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"

TEST_F(Modelltest, CountsFollowTheRulesOfEachCode) {
  struct Fall {
    std::vector<std::string> Zeilen;
    int Code, Anzahl;
  };
  const Fall Faelle[] = {
      {{"1..9 0 0", "12 1 1", "// 99 0 0"}, -1, 12},
      {{"1 0 0", "1 <5>X 17"}, -1, 17},
      {{"1..3 <5>X 7..9"}, -1, 9},
      {{"KEGEL 0 5 4 8 1"}, -1, 33},
      {{"GP IPE-300 1 4 6"}, -1, 90},
      {{"ST-1..5 1 2", "7 1 2"}, 1, 7},
      {{"R4 1 2 3 4 10 1 2"}, 1, 30},
      {{"RR 1 2 3 4 10 1 2"}, 1, 48},
      {{"IR 1 1 2"}, 1, 272},
      {{"KEGEL 4 8 1 1"}, 1, 64},
      // Beyond every table: the line is refused, and its table of one member makes the
      // block read, so that the line is named.
      {{"1..2000000000 1 2"}, 1, 1},
      {{"1,3 1 2"}, 1, 1},
      {{"1,5 0 0"}, -1, 1},
      {{"V 5000;2", "V 5000"}, 3, 2},
      // Numbers far beyond what the lines make are slips and left out: up to 100000, or
      // up to ten times the entries of the list, are numbering schemes with gaps.
      {{"1 1 2", "13000000 2 3"}, 1, 1},
      {{"13000000 2 3"}, 1, 1},
      {{"1 0 0", "13000000 1 1"}, -1, 1},
      {{"1 1 2", "99999 2 3"}, 1, 99999},
      {{"1..20 1 2", "150000 1 2"}, 1, 20},
      {{"1..50000 1 2", "400000 1 2"}, 1, 400000},
      {{"1..200000 1 2", "1900000 1 2"}, 1, 1900000},
      {{"KEGEL 400 400 1 1"}, 1, 320000},  // a generator makes what it names
      {{"1..2000000 1 2"}, 1, 2000000},    // a range as long as a large generated model
      {{"HV 1 3..7..2", "W 45 2 4"}, 2, 6},
      {{"K 100 1 2", "C 100 1..3", "FX 10 5", "P 1 2 3 4 5 6 << A=1"}, 3, 7},
      {{"K 1 2", "D 1:2 3:4 >> 5:6", "D 1 #:#"}, 77, 13},
      {{"a", "", "b", "/*", "c", "*/"}, 13, 2},
  };
  for (const Fall &f : Faelle) {
    SetUp();
    nKnot = 10;
    EXPECT_EQ(Blockeintraege_zaehlen(f.Zeilen, f.Code), f.Anzahl) << f.Zeilen[0];
  }
}

TEST_F(Modelltest, CountingLoadCasesDecidesTheLoadGroupForm) {
  nLaKo = 0;
  EXPECT_EQ(Blockeintraege_zaehlen({"LAFA G", "GV 1 1", "LAFA QFELD", "LAKO K1", "LAKO K2"}, 12), 2);
  EXPECT_EQ(nLaKo, 2);
  EXPECT_EQ(bLFGP, 0);
  nLaKo = 0;
  EXPECT_EQ(Blockeintraege_zaehlen({"LAFA G", "LAFA QFELD"}, 12), 2);
  EXPECT_EQ(bLFGP, 1);
}

TEST_F(Modelltest, RepeatedGroupsRunEveryPassAndKeepTheirLinesOnce) {
  const Zeilenliste Knoten = {"1 0 0", "K=1", "B-LOOP 3", "K=K+1", "K 1 0 -1", "E-LOOP", "// Ende"};
  Block(ListeKNOT, Platz_KNOT, Knoten);
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  ASSERT_EQ(Fehler, 0) << Bericht;
  EXPECT_EQ(nKnot, 4);
  EXPECT_TRUE(Punkt_ist(4, 3, 0));
  EXPECT_EQ(ListeKNOT, Knoten);
}

TEST_F(Modelltest, LoopFaultsAreMarkedAndTheGroupRunsOnce) {
  Block(ListeKNOT, Platz_KNOT,
        {"1 0 0", "B-LOOP", "2 1 0", "E-LOOP", "E-LOOP", "B-LOOP 1E12", "3 2 0", "E-LOOP"});
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  EXPECT_TRUE(Meldung_enthaelt("Anzahl der Schleifendurchläufe nicht definiert"));
  EXPECT_EQ(ListeKNOT[4], "??: E-LOOP");       // no group to close
  EXPECT_EQ(ListeKNOT[5], "??: B-LOOP 1E12");  // no sane pass count
  EXPECT_EQ(ListeKNOT.size(), 8u);
  EXPECT_TRUE(Punkt_ist(3, 2, 0));
}

TEST_F(Modelltest, FaultyLinesAreMarkedListedAndReported) {
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 5 0", "3 1 0 -7"});
  Block(ListeSTAB, Platz_STAB, {"1 1 2"});
  const int j = Modell_aufbauen();
  EXPECT_GT(j, 0);
  EXPECT_EQ(ListeKNOT[2], "??: 3 1 0 -7");
  // The faults of an earlier block stay listed after a good block.
  ASSERT_FALSE(ListeMeldung.empty());
  EXPECT_EQ(ListeMeldung[0], "Knoten  ??: 3 1 0 -7  ->  Bezugsknoten -4 gibt es nicht");
  // One box names every faulty block.
  ASSERT_EQ(dienste().Meldungen.size(), 1u);
  EXPECT_NE(dienste().Meldungen[0].Text.find("Listenfehler:"), std::string::npos);
  EXPECT_NE(dienste().Meldungen[0].Text.find("   Knoten\n"), std::string::npos);
  EXPECT_EQ(KnotDefiniert[3], 0) << "the faulty line places no node";
  EXPECT_EQ(Eingabe_vollstaendig, 0);

  // Read again after the fix: the old mark goes.
  ListeKNOT[2] = "??: 3 1 0 -1";
  Modell_aufbauen();
  EXPECT_EQ(ListeKNOT[2], "3 1 0 -1");
  EXPECT_TRUE(Punkt_ist(3, 6, 0));
}

// Every faulty line is listed with the reason why it is faulty.
TEST_F(Modelltest, FaultyLinesAreListedWithTheirReason) {
  std::string Werte30, Lang = "3 " + std::string(132, '1');
  for (int i = 1; i <= 30; ++i) Werte30 += std::to_string(i) + " ";
  Werte30.pop_back();
  // The block of the line.
  enum Ort { Knoten, Stab, Last, Masse, Lager, Feder, Bettung, Gelenk, Material, Kopie, Quer, Bema };
  struct Fall {
    Ort Block;
    std::string Zeile, Meldung;
  };
  const Fall Faelle[] = {
      {Knoten, "L = 6", "Knoten  ??: L = 6  ->  Fehler im Rechenausdruck: = (Syntaxfehler)"},
      {Knoten, Werte30, "Knoten  ??: " + Werte30 + "  ->  Zeile hat 30 Werte, erlaubt sind höchstens 29"},
      // An overlong line is faulty in every block, never dropped with its block.
      {Material, "S-235 " + Werte30,
       "Stab-Materialien ??: S-235 " + Werte30 + "  ->  Zeile hat 31 Werte, erlaubt sind höchstens 29"},
      {Bettung, "100 " + Werte30,
       "Bettung ??: 100 " + Werte30 + "  ->  Zeile hat 31 Werte, erlaubt sind höchstens 29"},
      {Gelenk, "G " + Werte30,
       "Gelenke ??: G " + Werte30 + "  ->  Zeile hat 31 Werte, erlaubt sind höchstens 29"},
      // Typing slips in a value: no number is taken from them.
      {Knoten, "3 7. XYZ", "Knoten  ??: 3 7. XYZ  ->  Unbekannter Name: XYZ"},
      {Knoten, "3 7. (3", "Knoten  ??: 3 7. (3  ->  Klammer nicht geschlossen: (3"},
      {Knoten, "3 7. 2*", "Knoten  ??: 3 7. 2*  ->  Rechenzeichen ohne folgenden Wert: 2*"},
      {Knoten, "3 7. 1)", "Knoten  ??: 3 7. 1)  ->  Klammer ohne öffnende Klammer: 1)"},
      {Knoten, "3 7. WURZEL(4)", "Knoten  ??: 3 7. WURZEL(4)  ->  Unbekannte Funktion: WURZEL"},
      {Last, "GV XYZ 1", "Lasten ??: GV XYZ 1  ->  Unbekannter Name: XYZ"},
      {Feder, "V 6000+ 1", "Federn  ??: V 6000+ 1  ->  Rechenzeichen ohne folgenden Wert: 6000+"},
      {Knoten, "3 7. 0. 9 9 9",
       "Knoten  ??: 3 7. 0. 9 9 9  ->  Zu viele Werte für eine Knotenzeile: 6 (Nr, x, y und wahlweise der "
       "Bezugsknoten; andere Formen nennen ihr Stichwort)"},
      {Knoten, "3 7. 0. 9", "Knoten  ??: 3 7. 0. 9  ->  Bezugsknoten 9 gibt es nicht"},
      {Stab, "2 2 2", "Stäbe   ??: 2 2 2  ->  Stab 2 beginnt und endet am Knoten 2"},
      {Last, "KV 10", "Lasten ??: KV 10  ->  Zu wenige Werte für die Lastart KV (siehe Eingabebeschreibung)"},
      // A form no parser recognises still says what to look at.
      {Lager, "QQ 1",
       "Lager   ??: QQ 1  ->  Die Zeile passt zu keiner Form des Blocks Lager: Stichwort, Zahl der Werte und "
       "Nummern prüfen"},
      // A generator count is judged before any table is sized for it, formula or not;
      // a number position that is no number makes no count at all.
      {Stab, "13000000#E1 2", "Stäbe   ??: 13000000#E1 2  ->  Kein gültiger Zahlenwert: 13000000#E1"},
      {Stab, "KEGEL 3000*1000 3000 1 1",
       "Stäbe   ??: KEGEL 3000*1000 3000 1 1  ->  Die Zeile erzeugt 18000000000 Stäbe, eine Zeile darf "
       "höchstens 2000000 erzeugen"},
      {Stab, "IR 1 1 2000000000",
       "Stäbe   ??: IR 1 1 2000000000  ->  Die Zeile erzeugt 272000000000 Stäbe, eine Zeile darf höchstens "
       "2000000 erzeugen"},
      {Knoten, "KEGEL 1 2. 3000*1000 3000 1",
       "Knoten  ??: KEGEL 1 2. 3000*1000 3000 1  ->  Die Zeile erzeugt 9000000001 Knoten, eine Zeile darf "
       "höchstens 2000000 erzeugen"},
      // A plain range makes as many entries as a generator and is judged alike.
      {Stab, "1..13000000 1 2",
       "Stäbe   ??: 1..13000000 1 2  ->  Die Zeile erzeugt 13000000 Stäbe, eine Zeile darf höchstens 2000000 "
       "erzeugen"},
      {Knoten, "3..3000002 0 0 1 0",
       "Knoten  ??: 3..3000002 0 0 1 0  ->  Die Zeile erzeugt 3000000 Knoten, eine Zeile darf höchstens "
       "2000000 erzeugen"},
      // Typing slips in a number or range position.
      {Last, "GV 10 1+", "Lasten ??: GV 10 1+  ->  Rechenzeichen ohne folgenden Wert: 1+"},
      {Last, "KV 10 1..2+", "Lasten ??: KV 10 1..2+  ->  Rechenzeichen ohne folgenden Wert: 2+"},
      {Last, "KV 10 XYZ..2", "Lasten ??: KV 10 XYZ..2  ->  Unbekannter Name: XYZ"},
      {Stab, "1..1+ 1 2", "Stäbe   ??: 1..1+ 1 2  ->  Rechenzeichen ohne folgenden Wert: 1+"},
      {Stab, "1+ 1 2", "Stäbe   ??: 1+ 1 2  ->  Rechenzeichen ohne folgenden Wert: 1+"},
      {Stab, "1 1 2+", "Stäbe   ??: 1 1 2+  ->  Rechenzeichen ohne folgenden Wert: 2+"},
      {Knoten, "1..2..XYZ 0 0 5 0", "Knoten  ??: 1..2..XYZ 0 0 5 0  ->  Unbekannter Name: XYZ"},
      {Material, "S-235 1+", "Stab-Materialien ??: S-235 1+  ->  Rechenzeichen ohne folgenden Wert: 1+"},
      {Gelenk, "MR 1..XYZ", "Gelenke ??: MR 1..XYZ  ->  Unbekannter Name: XYZ"},
      {Lager, "S 1*", "Lager   ??: S 1*  ->  Rechenzeichen ohne folgenden Wert: 1*"},
      {Knoten, "X=FOO+1", "Knoten  ??: X=FOO+1  ->  Fehler im Rechenausdruck: X=FOO+1 (unbekannter Name)"},
      {Knoten, "Y=FOO(2)",
       "Knoten  ??: Y=FOO(2)  ->  Fehler im Rechenausdruck: Y=FOO(2) (unbekannte Funktion)"},
      {Knoten, "3 1/0 0", "Knoten  ??: 3 1/0 0  ->  Division durch 0 im Rechenausdruck: 1/0"},
      {Knoten, Lang, "Knoten  ??: " + Lang + "  ->  Wert länger als 131 Zeichen: 11111111111111111111..."},
      {Stab, "MARK ROT 1..2000000000",
       "Stäbe   ??: MARK ROT 1..2000000000  ->  Bereich nicht zulässig: 1..2000000000"},
      {Knoten, "E-LOOP", "Knoten  ??: E-LOOP  ->  E-LOOP ohne B-LOOP"},
      // A typing slip in a number must not make a table of millions of entries.
      {Stab, "13000000 1 2",
       "Stäbe   ??: 13000000 1 2  ->  Stabnummer 13000000 zu groß: die Liste ergibt 2 Stäbe, zulässig sind "
       "Nummern bis 100000"},
      {Knoten, "13000000 5 5",
       "Knoten  ??: 13000000 5 5  ->  Knotennummer 13000000 zu groß: die Liste ergibt 3 Knoten, zulässig "
       "sind "
       "Nummern bis 100000"},
      // A number that names no node or member of the model.
      {Stab, "2 1 3", "Stäbe   ??: 2 1 3  ->  Knoten 3 gibt es nicht"},
      {Last, "KV 10 7", "Lasten ??: KV 10 7  ->  Knoten 7 gibt es nicht"},
      {Last, "KV 10 1..9", "Lasten ??: KV 10 1..9  ->  Knoten 9 gibt es nicht"},
      {Last, "GV 10 2", "Lasten ??: GV 10 2  ->  Stab 2 gibt es nicht"},
      {Last, "KX 10 1", "Lasten ??: KX 10 1  ->  Lastart KX gibt es nicht"},
      {Last, "EV 10 1.5 0", "Lasten ??: EV 10 1.5 0  ->  Stab 0 gibt es nicht"},
      // A mass that cannot be placed is a list fault, not a mass left out.
      {Masse, "KX 10 9", "Massen ??: KX 10 9  ->  Knoten 9 gibt es nicht"},
      {Masse, "ST 0.5 1..2", "Massen ??: ST 0.5 1..2  ->  Stab 2 gibt es nicht"},
      {Lager, "S 7", "Lager   ??: S 7  ->  Knoten 7 gibt es nicht"},
      {Feder, "V 6000 9", "Federn  ??: V 6000 9  ->  Knoten 9 gibt es nicht"},
      {Bettung, "Q 5000 4", "Bettung ??: Q 5000 4  ->  Stab 4 gibt es nicht"},
      {Gelenk, "MR 5", "Gelenke ??: MR 5  ->  Stab 5 gibt es nicht"},
      {Gelenk, "KG 8", "Gelenke ??: KG 8  ->  Knoten 8 gibt es nicht"},
      // A value token is read whole: a decimal comma, a unit or a letter in a number is a
      // slip, never the number in front of it.
      {Knoten, "3 6,5 4.", "Knoten  ??: 3 6,5 4.  ->  6,5: Dezimalkomma? Bitte Dezimalpunkt verwenden"},
      {Last, "GV 1.000,5 1",
       "Lasten ??: GV 1.000,5 1  ->  1.000,5: Dezimalkomma? Bitte Dezimalpunkt verwenden"},
      {Last, "GV 10kN 1", "Lasten ??: GV 10kN 1  ->  10KN: Einheiten stehen nicht an der Zahl"},
      {Knoten, "3 4O 0", "Knoten  ??: 3 4O 0  ->  4O: Buchstabe O statt Ziffer 0?"},
      {Knoten, "3 -5OO 0", "Knoten  ??: 3 -5OO 0  ->  -5OO: Buchstabe O statt Ziffer 0?"},
      {Knoten, "3 1.5.2 0", "Knoten  ??: 3 1.5.2 0  ->  1.5.2: Zahl mit mehr als einem Dezimalpunkt"},
      {Masse, "KX 0,5 1", "Massen ??: KX 0,5 1  ->  0,5: Dezimalkomma? Bitte Dezimalpunkt verwenden"},
      {Feder, "V 6000, 1",
       "Federn  ??: V 6000, 1  ->  6000,: Komma an der Zahl (Werte durch Leerzeichen trennen)"},
      {Knoten, "B-LOOP 3000PV000", "Knoten  ??: B-LOOP 3000PV000  ->  3000PV000: Buchstaben in der Zahl"},
      {Knoten, "X=2,5",
       "Knoten  ??: X=2,5  ->  Fehler im Rechenausdruck: X=2,5 (X=2,5: Dezimalkomma? Bitte Dezimalpunkt "
       "verwenden)"},
      // Structure copies: their numbers are judged as those of the other generators, before
      // any table is sized, and a source must be part of the model.
      {Kopie, "1 2 1000000 0 0 1 0 0",
       "Struktur ??: 1 2 1000000 0 0 1 0 0  ->  Knotennummer 1000002 zu groß: die Liste ergibt 4 Knoten, "
       "zulässig sind Nummern bis 100000"},
      {Kopie, "1 2 100000000 0 0 1 0 0",
       "Struktur ??: 1 2 100000000 0 0 1 0 0  ->  Knotennummer 100000002 zu groß: die Liste ergibt 4 Knoten, "
       "zulässig sind Nummern bis 100000"},
      {Kopie, "1 1 2 0 0 1 1 1000000",
       "Struktur ??: 1 1 2 0 0 1 1 1000000  ->  Stabnummer 1000001 zu groß: die Liste ergibt 2 Stäbe, "
       "zulässig sind Nummern bis 100000"},
      {Kopie, "1 3000000 10 0 0 1 0 0",
       "Struktur ??: 1 3000000 10 0 0 1 0 0  ->  Die Zeile kopiert 3000000 Knoten, eine Zeile darf höchstens "
       "2000000 erzeugen"},
      {Kopie, "1 400 4 0 0 1 300 3", "Struktur ??: 1 400 4 0 0 1 300 3  ->  Knoten 3 gibt es nicht"},
      {Kopie, "1 2 2 0 0 1 5 10", "Struktur ??: 1 2 2 0 0 1 5 10  ->  Stab 2 gibt es nicht"},
      {Kopie, "1 2 -5 0 0 1 0 0",
       "Struktur ??: 1 2 -5 0 0 1 0 0  ->  Negativer Versatz -5: Knoten 1 bekäme die Nummer -4"},
      {Knoten, std::string("3 1\0 0", 6),
       "Knoten  ??: 3 1\\0 0  ->  Die Zeile enthält ein Nullzeichen (Byte 0) an Stelle 4"},
      {Quer, "RQ1 RQ 30,5 40",
       "Querschnittsliste ??: RQ1 RQ 30,5 40  ->  30,5: Dezimalkomma? Bitte Dezimalpunkt verwenden"},
      {Kopie, "1 2 2 0,5 0 1 1 1",
       "Struktur ??: 1 2 2 0,5 0 1 1 1  ->  0,5: Dezimalkomma? Bitte Dezimalpunkt verwenden"},
      // A dimension line of no form would draw nothing without a word.
      {Bema, "FOO 9 9",
       "Bemaßung ??: FOO 9 9  ->  Unbekannte Bemaßungsart: FOO (A Abstand, W, X oder Y mit Knoten)"},
      {Bema, "W 1..XYZ", "Bemaßung ??: W 1..XYZ  ->  Unbekannter Name: XYZ"},
      {Bema, "ABSTAND 1,5", "Bemaßung ??: ABSTAND 1,5  ->  1,5: Dezimalkomma? Bitte Dezimalpunkt verwenden"},
  };
  for (const Fall &f : Faelle) {
    SetUp();
    Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 5 0"});
    Block(ListeSTAB, Platz_STAB, {"1 1 2"});
    Block(ListeLAFA, Platz_LAFA, {"LAFA G"});
    Zeilenliste *const Listen[] = {&ListeKNOT, &ListeSTAB, &ListeLAFA, &ListeMASS, &ListeAUFL, &ListeFEDE,
                                   &ListeBETT, &ListeMECH, &ListeSTAM, &ListeSTRU, &ListeQULI, &ListeBEMA};
    Zeilenliste &Liste = *Listen[f.Block];
    if (f.Block == Quer) Liste = {"QULI"};
    Liste.push_back(f.Zeile);
    // Checked before the build, which would otherwise make the slip's table.
    if (f.Block == Knoten || f.Block == Stab) {
      ASSERT_LE(Blockeintraege_zaehlen(Liste, f.Block == Stab ? 1 : -1), 30) << f.Zeile;
    }
    EXPECT_GT(Modell_aufbauen(), 0) << f.Zeile;
    EXPECT_EQ(Liste.back(), "??: " + f.Zeile);
    ASSERT_EQ(ListeMeldung.size(), 1u) << f.Zeile;
    EXPECT_EQ(ListeMeldung[0], f.Meldung);
    // A refused number sized no table for itself.
    EXPECT_LE(nKnotAngelegt, 1000) << f.Zeile;
    EXPECT_LE(nStabAngelegt, 1000) << f.Zeile;
    TearDown();
  }
}

// A spatial copy line one value short (no member offset) is faulty and sizes no table: read
// as a plain line, its member range would be taken for the node offset.
TEST_F(Modelltest, ShortSpatialCopyLineSizesNoTable) {
  for (const char *Typ : {"FAWE", "RAHM"}) {
    SetUp();
    Typ_setzen(Typ);
    Block(ListeKNOT, Platz_KNOT, {"1 0 0 0", "2 1 0 0"});
    Block(ListeSTAB, Platz_STAB, {"1 1 2"});
    Block(ListeLAFA, Platz_LAFA, {"LAFA G"});
    Block(ListeSTRU, Platz_STRU, {"1 2 100000000 0 0 1 1 100000000"});
    EXPECT_GT(Modell_aufbauen(), 0) << Typ;
    ASSERT_FALSE(ListeMeldung.empty()) << Typ;
    EXPECT_NE(ListeMeldung[0].find("Zu wenige Werte für eine Kopierzeile"), std::string::npos)
        << Typ << ": " << ListeMeldung[0];
    EXPECT_LE(nKnotAngelegt, 1000) << Typ;
    EXPECT_LE(nStabAngelegt, 1000) << Typ;
    TearDown();
  }
}

// Lines that are read as they stand, some with a notice: a number that two plain lines
// (or a member range and a plain line) define is taken from the later one, and the user
// is told; the forms that may place an entry again (groups, generators) and the valid
// dimension lines pass silently.
TEST_F(Modelltest, LinesThatPassAreReadWithTheirNotice) {
  struct Fall {
    std::vector<std::string> Knoten, Staebe, Bema;
    const char *Hinweis;  // null: no notice
  };
  const Fall Faelle[] = {
      {{"1 0 0", "3 0 0", "2 5 0", "3 5 0"},
       {"1 1 2"},
       {},
       "Knoten 3 steht zweimal: Zeile '3 0 0' und Zeile '3 5 0'; die spätere gilt"},
      {{"1 0 0", "2 5 0", "3 5 5"},
       {"1 1 2", "2 2 3", "  2 1 3 "},
       {},
       "Stab 2 steht zweimal: Zeile '2 2 3' und Zeile '2 1 3'; die spätere gilt"},
      {{"1 0 0", "2 5 0", "B-LOOP 3", "3 5 5", "E-LOOP"}, {"1 1 2", "2 2 3"}, {}, nullptr},
      {{"1 0 0", "2 5 0", "3 2 0", "3 <1>X 2"}, {"1 1 2"}, {}, nullptr},  // a mirror names its source first
      {{"1 0 0", "2 1 0 -1", "2 5 0"}, {"1 1 2"}, {}, "Knoten 2 steht zweimal"},
      {{"1 0 0", "2 5 0", "3 5 5"},
       {"1..2 1 2", "2 1 3"},
       {},
       "Stab 2 steht zweimal: Zeile '1..2 1 2' und Zeile '2 1 3'; die spätere gilt"},
      {{"1 0 0", "2 5 0", "3 5 5"},
       {"1 1 2"},
       {"// Ketten", "A 15", "ABSTAND -7 3", "W 1..3", "x 1 3", "Y 3..1", "W", ""},
       nullptr},
  };
  for (const Fall &f : Faelle) {
    SetUp();
    SCOPED_TRACE(f.Knoten.back() + " / " + f.Staebe.back());
    Block(ListeKNOT, Platz_KNOT, f.Knoten);
    Block(ListeSTAB, Platz_STAB, f.Staebe);
    ListeBEMA = f.Bema;
    Modell_aufbauen();  // no supports or sections: only the listed faults matter here
    EXPECT_TRUE(ListeMeldung.empty()) << ListeMeldung.front();
    EXPECT_EQ(ListeBEMA, f.Bema);
    EXPECT_EQ(Aufbau_Hinweise(), ListeHinweis);  // the calculation lists them again
    if (f.Hinweis) {
      ASSERT_EQ(ListeHinweis.size(), 1u);
      EXPECT_EQ(ListeHinweis[0].rfind(f.Hinweis, 0), 0u) << ListeHinweis[0];
    } else {
      EXPECT_TRUE(ListeHinweis.empty()) << ListeHinweis.front();
    }
    TearDown();
  }
  // The later line holds.
  SetUp();
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 0 0", "2 5 0"});
  Block(ListeSTAB, Platz_STAB, {"1 1 2"});
  Modell_aufbauen();
  EXPECT_TRUE(Punkt_ist(2, 5, 0));
}

// A copy or a cone that places nodes of the node block again is told, as a node line
// that defines a node twice; the later place holds.
TEST_F(Modelltest, CopiesAndConesThatPlaceNodesAgainAreNoticed) {
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 5 0", "3 0 5", "4 5 5"});
  Block(ListeSTAB, Platz_STAB, {"1 1 2"});
  Block(ListeSTRU, Platz_STRU, {"1 2 2 0 9 1 1 1"});
  Modell_aufbauen();
  EXPECT_TRUE(ListeMeldung.empty()) << ListeMeldung.front();
  ASSERT_EQ(ListeHinweis.size(), 1u);
  EXPECT_EQ(ListeHinweis[0].rfind("2 Knoten (der erste 3) stehen schon fest", 0), 0u) << ListeHinweis[0];
  EXPECT_TRUE(Punkt_ist(3, 0, 9));
  TearDown();

  SetUp();
  Raumtyp();
  Block(ListeKNOT, Platz_KNOT, {"1 0 0 0", "2 7 7 7", "KEGEL 1 2 2 2 1"});
  Block(ListeSTAB, Platz_STAB, {"1 1 2"});
  Modell_aufbauen();
  ASSERT_EQ(ListeHinweis.size(), 1u) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
  EXPECT_EQ(ListeHinweis[0].rfind("2 Knoten (der erste 1) stehen schon fest", 0), 0u) << ListeHinweis[0];
}

// Members divided into no points leave the lists without their rows: the user is told.
TEST_F(Modelltest, MembersWithoutPointsAreNoticed) {
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 5 0", "3 9 0"});
  Block(ListeSTAB, Platz_STAB, {"1 1 2", "2 2 3"});
  Block(ListeDRUS, Platz_DRUS, {"0 2"});
  Modell_aufbauen();
  ASSERT_EQ(ListeHinweis.size(), 1u) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
  EXPECT_EQ(ListeHinweis[0], "DRUS-Zeile '0 2': diese Stäbe stehen ohne Schnittgrößen in der Liste");
  EXPECT_EQ(StabAufpunkte[2], 0);
  EXPECT_EQ(StabAufpunkte[1], 11);
}

// A member list of the options that the calculation reads is a line of the input too:
// a range it cannot read makes the input faulty instead of leaving members out.
TEST_F(Modelltest, OptionListsWithARefusedRangeAreFaultyLines) {
  struct Fall {
    const char *Typ, *opt1, *Zeile;
    bool fehlerhaft;
  };
  const Fall Faelle[] = {
      {"RAHM", "opt1 0 0 1.1 0, 0 1 0", "opt4 1..2000000000", true},
      {"RAHM", "opt1 0 0 1.1 0, 1 0 0", "opt3 2 1..1E10", true},
      {"RAHM", "opt1 0 0 1.1 0, 0 0 1", "opt5 5..1..2", true},
      {"ROST", "opt1 0 0 1.1 0, 0 0 1", "opt5 1..2000000000", true},
      {"RAHM", "opt1 0 0 1.1 0, 0 1 0", "opt4 1..2000000 3", false},   // long, but a range
      {"ORVO", "opt1 0 0 1.1 0, 0 0 1", "opt5 1..2000000000", false},  // no torsion in the plane
      {"RAHM", "opt1 0 0 1.1 0, 0 0 0", "opt5 1..2000000000", false},  // option off
  };
  for (const Fall &f : Faelle) {
    SetUp();
    Typ_setzen(f.Typ);
    Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 5 0"});
    Block(ListeSTAB, Platz_STAB, {"1 1 2"});
    PARA_lesen(std::string("    ") + f.opt1);
    PARA_lesen(std::string("    ") + f.Zeile);
    SCOPED_TRACE(std::string(f.Typ) + " " + f.Zeile);
    const int Fehler = Modell_aufbauen();
    if (f.fehlerhaft) {
      EXPECT_GT(Fehler, 0);
    }
    const std::string Text = f.Zeile, Liste = Text.substr(Text.find(' ') + 1);
    const std::string Grund = "Bereich nicht zulässig: " + Liste.substr(Liste.rfind(' ') + 1);
    const bool gelistet = std::find(ListeMeldung.begin(), ListeMeldung.end(),
                                    "PARA ??: " + Text + "  ->  " + Grund) != ListeMeldung.end();
    EXPECT_EQ(gelistet, f.fehlerhaft);
    TearDown();
  }
}

// The unit load of a member influence line stands at s/L in its member: a position outside
// the member or no number at all makes the eli1 line faulty instead of a line of zeros.
TEST_F(Modelltest, InfluenceLinePositionOutsideItsMemberIsAFaultyLine) {
  const struct {
    const char *Job, *Zeile, *Grund;  // Grund null: accepted
  } Faelle[] = {
      {"job0 6", "eli1 1 2 -5", "Die Stelle s/L = -5 liegt nicht im Stab (0 <= s/L <= 1)"},
      {"job0 6", "eli1 1 2 7", "Die Stelle s/L = 7 liegt nicht im Stab (0 <= s/L <= 1)"},
      {"job0 6", "eli1 1 2 abc", "Die Stelle s/L ist keine Zahl"},
      {"job0 6", "eli1 1 2 1", nullptr},
      {"job0 6", "eli1 2 8 7", nullptr},  // a node quantity has no position
      {"job0 1", "eli1 1 2 7", nullptr},  // not an influence-line job
  };
  for (const auto &f : Faelle) {
    SetUp();
    Typ_setzen("ORVO");
    Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 5 0"});
    Block(ListeSTAB, Platz_STAB, {"1 1 2"});
    PARA_lesen(std::string("    ") + f.Job);
    PARA_lesen(std::string("    ") + f.Zeile);
    SCOPED_TRACE(f.Zeile);
    const int Fehler = Modell_aufbauen();
    const auto gelistet = [&](const std::string &z) {
      return std::find(ListeMeldung.begin(), ListeMeldung.end(), z) != ListeMeldung.end();
    };
    if (f.Grund) {
      EXPECT_GT(Fehler, 0);
      EXPECT_TRUE(gelistet(std::string("PARA ??: ") + f.Zeile + "  ->  " + f.Grund));
    } else {
      EXPECT_TRUE(std::none_of(ListeMeldung.begin(), ListeMeldung.end(),
                               [](const std::string &z) { return z.rfind("PARA ??:", 0) == 0; }));
    }
    TearDown();
  }
}

// The job settings are lines of the input too: a count beyond the dialogs' limits, a
// value that is no number or a time-curve degree of freedom the model lacks makes the
// input faulty, never a run of hours or a silent 0.
TEST_F(Modelltest, SettingLinesWithSlipsAreFaultyLines) {
  struct Fall {
    std::vector<const char *> Zeilen;
    const char *Meldung;
  };
  const Fall Faelle[] = {
      {{"job0 2 0 0 10000 0, 0 30 0"},
       "PARA ??: job0 2 0 0 10000 0, 0 30 0  ->  Zahl der Iterationen 10000 zu groß (höchstens 1000)"},
      {{"job0 2 0 0 5 0, 0 2000000000 0"},
       "PARA ??: job0 2 0 0 5 0, 0 2000000000 0  ->  Zahl der Laststufen 2000000000 zu groß (höchstens "
       "1000)"},
      {{"job0 2 0 0 1E10 0, 0 30 0"},
       "PARA ??: job0 2 0 0 1E10 0, 0 30 0  ->  1E10: zu groß für eine ganze Zahl"},
      {{"job0 5 0 0 5 0, 0 30 0", "MODE 0 1 0.05 0 2000000000"},
       "PARA ??: MODE 0.000000 1.000000 0.050000 0.000000 2000000000  ->  Freiheitsgrad 2000000000 der "
       "Zeitkurve "
       "gibt es nicht (0 bis 6)"},
      {{"job0 5 0 0 5 0, 0 30 0", "MODE 0 1 0.05 0 -5"},
       "PARA ??: MODE 0.000000 1.000000 0.050000 0.000000 -5  ->  Freiheitsgrad -5 der Zeitkurve gibt es "
       "nicht "
       "(0 bis 6)"},
      {{"job0 5 0 0 5 0, 0 30 0", "MODE 0 1 0.05 0 1e12"},
       "PARA ??: MODE 0 1 0.05 0 1e12  ->  1E12: zu groß für eine ganze Zahl"},
      {{"MODE 0 1 0,05 0 2"},
       "PARA ??: MODE 0 1 0,05 0 2  ->  0,05: Dezimalkomma? Bitte Dezimalpunkt verwenden"},
      {{"job0 1 0 0 5O 0, 0 30 0"}, "PARA ??: job0 1 0 0 5O 0, 0 30 0  ->  5O: Buchstabe O statt Ziffer 0?"},
      {{"FOO 1 2"},
       "PARA ??: FOO 1 2  ->  unbekanntes Stichwort FOO (job0, blatt, opt1 .. opt5, eli1, MODE)"},
      {{"job0 1 0 0 5 0, 0 30 0 7"},
       "PARA ??: job0 1 0 0 5 0, 0 30 0 7  ->  zu viele Werte: 9, die Zeile JOB0 hat höchstens 8"},
  };
  for (const Fall &f : Faelle) {
    SetUp();
    Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 5 0"});
    Block(ListeSTAB, Platz_STAB, {"1 1 2"});
    for (const char *z : f.Zeilen) PARA_lesen(std::string("    ") + z);
    SCOPED_TRACE(f.Meldung);
    EXPECT_GT(Modell_aufbauen(), 0);
    EXPECT_NE(std::find(ListeMeldung.begin(), ListeMeldung.end(), f.Meldung), ListeMeldung.end());
    TearDown();
  }
}

TEST_F(Modelltest, BadIndicesAreRefusedWithoutACrash) {
  FILE *Prot = std::tmpfile();
  fileProt = Prot;
  Block(ListeKNOT, Platz_KNOT,
        {"1 0 0", "2 1 0", "3 1 9 1 1 DREIECK", "1..3..1 <9>X 5..7..1", "2..3 TR 0 0 0 40"});
  Block(ListeSTAB, Platz_STAB, {"1 1 2", "2 1 3", "ROLLE 1 2 3", "4 1 2 3 4 5 6 7 8 9 10", "2..3 1 1 -5"});
  Block(ListeSTAM, Platz_STAM, {"S-235 1..2", "S-235 12", "WIE 1 -5"});
  Modell_aufbauen();
  int markiert = 0;
  for (const Zeilenliste *l : {&ListeKNOT, &ListeSTAB, &ListeSTAM})
    for (const std::string &s : *l) markiert += s.rfind("??: ", 0) == 0;
  EXPECT_EQ(markiert, 8);
  fileProt = nullptr;
  std::fclose(Prot);
}

TEST_F(Modelltest, AnInputWithoutNodesCountsTwoFaults) {
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  EXPECT_EQ(Fehler, 2);
  EXPECT_EQ(Bericht, "   Knoten\n");
}

TEST_F(Modelltest, ShortStructureLinesCountOneFaultAndStopTheScan) {
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 1 0"});
  Block(ListeSTRU, Platz_STRU, {"1 2 3", "1 2 3 4 5 6 7 80 90"});
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  // One fault from the count, one from reading the short line itself.
  EXPECT_EQ(Fehler, 2);
  EXPECT_EQ(nKnot, 2);
  EXPECT_EQ(ListeSTRU[0], "??: 1 2 3");
}

namespace {
// A plane frame whose blocks are all present.
void Rahmen(bool mit_STAM) {
  ListeKNOT = {"1 0 0", "2 4 0", "3 8 0"};
  ListeSTAB = {"1..2 1 2"};
  ListeAUFL = {"HV 1", "V 3"};
  ListeQULI = {"QULI", "RQ1 RQ 30 40", "STAQ", "RQ1"};
  ListeLAFA = {"LAFA G", "GV 5 1..2"};
  if (mit_STAM) ListeSTAM = {"S-235"};
  for (int s : {Platz_KNOT, Platz_STAB, Platz_AUFL, Platz_QULI, Platz_LAFA}) Block_vorhanden[s] = 1;
  if (mit_STAM) Block_vorhanden[Platz_STAM] = 1;
}
}  // namespace

TEST_F(Modelltest, WithoutMemberMaterialsTheInputIsNotComplete) {
  Rahmen(false);
  EXPECT_EQ(Modell_aufbauen(), 0);
  EXPECT_EQ(StabMaterial[1], 1);
  EXPECT_EQ(Block_vorhanden[Platz_STAM], 0);
  EXPECT_EQ(Eingabe_vollstaendig, 0);

  SetUp();
  Rahmen(true);
  EXPECT_EQ(Modell_aufbauen(), 0);
  EXPECT_NE(Eingabe_vollstaendig, 0);
  EXPECT_EQ(nLaFa, 1);
  EXPECT_EQ(LaFaName[1], "G");
  // Supports, sections and loads are read: nothing is left waiting, the loads are in the table.
  EXPECT_TRUE(Bloecke_ausstehend.empty());
  EXPECT_EQ(nLast, 2);
}

TEST_F(Modelltest, MembersMissingInStamAreReported) {
  Rahmen(true);
  ListeSTAM = {"S-235 1"};
  EXPECT_EQ(Modell_aufbauen(), 1);
  EXPECT_EQ(StabMaterial[2], 0);
  EXPECT_TRUE(Meldung_enthaelt("Stabmaterialien unvollständig"));
}

TEST_F(Modelltest, MembersWithoutSectionAreReported) {
  Rahmen(true);
  ListeQULI.clear();
  Block_vorhanden[Platz_QULI] = 0;
  EXPECT_EQ(Modell_aufbauen(), 2);
  EXPECT_TRUE(Meldung_enthaelt("Stab 2: Querschnitt nicht definiert"));
}

TEST_F(Modelltest, LoadHeadersNameTheirCases) {
  Rahmen(true);
  ListeLAFA = {"LAFA G", "GV 5 1..2", "LAFA VERKEHRSLAST", "LAKO K1"};
  Block_vorhanden[Platz_LORD] = 1;
  ListeLORD = {"LORD"};
  Modell_aufbauen();
  EXPECT_EQ(nLaFa, 2);
  EXPECT_EQ(nLaKo, 1);
  EXPECT_EQ(LaFaName[2], "VERKEHR");
  EXPECT_EQ(LaFaName[3], "K1");
  EXPECT_TRUE(ListeLORD.empty());  // LAFA wins over LORD
  EXPECT_EQ(Block_vorhanden[Platz_LORD], 0);
}

TEST_F(Modelltest, ABlankBlockInterpretsToZeroWithoutAFault) {
  Zeilenliste l = {"   "};
  EXPECT_EQ(Blockliste_interpretieren(l, 19), 0);
  EXPECT_EQ(Blockfehler_Zeilen, 0);
  Zeilenliste t = {"irgendein Text"};
  EXPECT_EQ(Blockliste_interpretieren(t, 19), 1);
  Zeilenliste d = {"1 2 3"};
  EXPECT_EQ(Blockliste_interpretieren(d, 11), 0);
  EXPECT_EQ(d[0], "??: 1 2 3");
}

TEST_F(Modelltest, MemberArraysGetTheirDefaults) {
  nStab = 3;
  ASSERT_EQ(Staebe_anlegen(), 1);
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(StabMaterial[m], 0);
    EXPECT_EQ(StabAufpunkte[m], 11);
    EXPECT_EQ(StabDruck[m], 8);
    EXPECT_DOUBLE_EQ(
        FaktorEA[m] * FaktorGA[m] * FaktorEIy[m] * FaktorGIt[m] * FaktorEIz[m] * FaktorWeitere[m], 1);
  }
  EXPECT_TRUE(Querzeile_gueltig(9));
  EXPECT_FALSE(Querzeile_gueltig(10));
  EXPECT_EQ(QuerName.size(), 10u);
}

TEST_F(Modelltest, ShrinkingNodeArraysKeepTheirCoordinates) {
  FILE *Prot = std::tmpfile();
  fileProt = Prot;
  nStab = 1;
  Staebe_anlegen();
  nKnot = 10;
  ASSERT_EQ(Knoten_anlegen(), 1);
  xKnot[8] = 7.5;
  nKnot = 8;
  ASSERT_EQ(Knoten_anlegen(), 1);
  EXPECT_DOUBLE_EQ(xKnot[8], 7.5);
  EXPECT_FALSE(Knoten_gueltig(9));
  nKnot = 10;
  ASSERT_EQ(Knoten_anlegen(), 1);
  EXPECT_DOUBLE_EQ(xKnot[8], 0);
  double w = 0;
  int p = 0;
  ASSERT_TRUE(Variable_suchen("nknot", w, p));
  EXPECT_DOUBLE_EQ(w, 10);
  std::rewind(Prot);
  char Text[512] = {};
  std::fread(Text, 1, sizeof Text - 1, Prot);
  const std::string s = Text;
  EXPECT_NE(s.find("angelegt 10 Knoten\n"), std::string::npos);
  EXPECT_NE(s.find("gelöscht 10 Knoten\n"), std::string::npos);
  EXPECT_NE(s.find("angelegt 1 Stäbe\n"), std::string::npos);
  fileProt = nullptr;
  std::fclose(Prot);
}

TEST_F(Modelltest, GroupsWithoutEntries) {
  nLaFa = 0;
  nLaKo = 0;
  ASSERT_EQ(LaFa_anlegen(1), 1);
  EXPECT_EQ(nLaFa, 1);
  EXPECT_TRUE(Fall_gueltig(1));
  EXPECT_FALSE(Fall_gueltig(2));
  nFeder = 0;
  nLink = 0;
  EXPECT_EQ(Federn_anlegen(), 0);
  EXPECT_EQ(Kopplungen_anlegen(), 0);
  EXPECT_EQ(FederTab, nullptr);
  EXPECT_EQ(KoppelWerte, nullptr);
  nKnot = Modell_Eintraege_max + 1;
  EXPECT_EQ(Knoten_anlegen(), 0);
}

TEST_F(Modelltest, ResetFreesTheModel) {
  Rahmen(true);
  Modell_aufbauen();
  Modell_zuruecksetzen();
  EXPECT_EQ(nKnot, 0);
  EXPECT_EQ(bKnotenAngelegt, 0);
  EXPECT_EQ(bStaebeAngelegt, 0);
  EXPECT_EQ(xKnot, nullptr);
  EXPECT_EQ(LagerTab, nullptr);
}
