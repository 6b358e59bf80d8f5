// The command language of the status line and the stepping of studies and load trains.
#include "ablauf/Statusbefehle.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Fenstertest.h"
#include "ablauf/Berechnung.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Studienschritt.h"
#include "analysis/Auswertestand.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Rechenstand.h"
#include "drawing/Aufzeichnung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Projektion.h"
#include "drawing/Seitenzustand.h"
#include "model/Blocklisten.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Para.h"
#include "model/Staebe.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildzustand.h"
#include "pictures/Teilsystem.h"
#include "pictures/Zeichnen.h"
#include "shell/Bildbefehle.h"
#include "shell/MainFrm.h"
#include "shell/Statusleiste.h"

namespace {

// Runs status line commands and study steps against the program's global drawing, selection and
// calculation state and reads the effect back from those globals, from the recorded status fields
// and, in the window tests, from the drawn page. The helpers fetch the answer field and named
// variables. Derived fixtures add a prepared load train and a way to define study parameters.
// Because the state is global, a value set by one command stays in force for the next until
// something resets it, and several tests build on that.
class Statuszeile : public Fenstertest {
 protected:
  // Gives an empty string when the command wrote fewer than two fields, so a check for a text
  // fails normally instead of reading past the end. The cast is there because this method is const
  // and dienste() is called on a non-const object.
  std::string Feld1() const {
    const auto &s = const_cast<Statuszeile *>(this)->dienste().Status;
    return s.size() > 1 ? s[1] : std::string();
  }
  // An unknown name yields NAN, which equals no number, so an EXPECT_EQ on a variable that was
  // never set fails instead of matching a 0.
  static double Variable(const char *Name) {
    double w = 0;
    int p = 0;
    return Variable_suchen(Name, w, p) ? w : NAN;
  }
};

// One row of the command table: vorher prepares the globals, Zeile is executed, then pruefen gets
// status field 1 and looks at the globals. vorher may be left empty; pruefen must be set, as it is
// called without a test.
struct Fall {
  const char *Name;
  std::function<void()> vorher;
  const char *Zeile;
  std::function<void(const std::string &Feld1)> pruefen;
};

TEST_F(Statuszeile, CommandTable) {
  const Fall Faelle[] = {
      {"selection off",
       [] {
         Stabauswahl = "1..3";
         Stabauswahl_aktiv = Stabauswahl_Modus = 1;
       },
       "ST ALLE",
       [](const std::string &) {
         EXPECT_EQ(Stabauswahl, "");
         EXPECT_EQ(Stabauswahl_aktiv, 0);
         EXPECT_EQ(Stabauswahl_Modus, 0);
       }},
      {"all but 5..9",
       {},
       "-ST 5..9",
       [](const std::string &) {
         EXPECT_EQ(Stabauswahl, "5..9");
         // Mode 2 means "all but these", whereas the plain and appended lists below give mode 1.
         // The list text itself is stored without the minus.
         EXPECT_EQ(Stabauswahl_Modus, 2);
         EXPECT_EQ(Stabauswahl_aktiv, 1);
         EXPECT_EQ(Bereich_neu, 0);
       }},
      {"node list",
       {},
       "KN 1 4",
       [](const std::string &) {
         EXPECT_EQ(Stabauswahl, "1 4  KNOT");
         EXPECT_EQ(Stabauswahl_Modus, 1);
       }},
      {"appended list", [] { Stabauswahl = "1..2"; }, "+st 3..4",
       [](const std::string &) {
         // Lists are joined with two spaces, and the command word is accepted in lower case too.
         EXPECT_EQ(Stabauswahl, "1..2  3..4");
         EXPECT_EQ(Stabauswahl_Modus, 1);
       }},
      {"Qy factor", [] { isRAHM = 1; }, "QY 2",
       [](const std::string &) { EXPECT_EQ(Zeichenfaktor[8], 2.0); }},
      {"moment factor reset", [] { Zeichenfaktor[5] = 3.5; }, "M 1",
       [](const std::string &) { EXPECT_EQ(Zeichenfaktor[5], 1.0); }},
      {"Mt on a grillage", [] { isROST = 1; }, "MT 2",
       [](const std::string &) {
         // On a grillage MT addresses factor 3; factor 7 must keep the 1.0 set before the row.
         EXPECT_EQ(Zeichenfaktor[3], 2.0);
         EXPECT_EQ(Zeichenfaktor[7], 1.0);
       }},
      {"shear threshold",
       {},
       "MIN Q 0.5",
       [](const std::string &) {
         EXPECT_EQ(Nullgrenze[3], 0.5);
         // Naming one force leaves the other thresholds at their default of 1e-6, the value that
         // MINWERT without arguments restores for the whole array.
         EXPECT_EQ(Nullgrenze[1], 1e-6);
       }},
      {"thresholds back", [] { Nullgrenze[1] = Nullgrenze[2] = 7; }, "MINWERT",
       [](const std::string &) {
         for (double g : Nullgrenze) EXPECT_EQ(g, 0.000001);
       }},
      {"time off", [] { iZeitModus = 1; }, "ZEIT AUS", [](const std::string &) { EXPECT_EQ(iZeitModus, 0); }},
      {"rotation of a plane frame is a factor of nothing",
       [] {
         // The factors are set to 1.5 so that a ROT wrongly read as a scale command would show up;
         // the angle must stay as well.
         isORVO = 1;
         Drehung_x = 0.25;
         for (double &f : Zeichenfaktor) f = 1.5;
       },
       "ROT 10",
       [](const std::string &) {
         EXPECT_EQ(Drehung_x, 0.25);
         for (double f : Zeichenfaktor) EXPECT_EQ(f, 1.5);
       }},
      {"formula",
       {},
       "12/4+2",
       [](const std::string &f) {
         // 12/4+2 = 3+2 = 5 goes to the status field, while the clipboard receives the typed
         // formula, not the result.
         EXPECT_EQ(f, " = 5");
         EXPECT_EQ(Kopflose_Dienste().Zwischenablage, "12/4+2");
       }},
      {"assignment",
       {},
       "A = 5",
       [](const std::string &f) {
         EXPECT_EQ(f, " = 5");
         // The name is typed as a capital A and found under the small letter.
         EXPECT_EQ(Variable("a"), 5.0);
       }},
      {"ALL without KNOT goes on to the factors", [] { Zeichenfaktor[6] = 4; }, "BALL 1",
       [](const std::string &) {
         EXPECT_EQ(Zeichenfaktor[6], 1.0);
         EXPECT_EQ(Bereich_neu, 1);
       }},
      {"zoom refused", [] { Pixel_pro_mm = 10; }, "ZOOM 0",
       [](const std::string &f) {
         EXPECT_EQ(Pixel_pro_mm, 10.0);
         EXPECT_NE(f.find("Fehler"), std::string::npos);
       }},
      {"zoom too large", [] { Pixel_pro_mm = 10; }, "ZOOM 11",
       [](const std::string &f) {
         EXPECT_EQ(Pixel_pro_mm, 10.0);
         EXPECT_NE(f.find("Fehler"), std::string::npos);
       }},
      {"time step 0 refused", [] { ZeitSchritt = 0.1; }, "ZEIT 1 0",
       [](const std::string &f) {
         EXPECT_EQ(iZeitModus, 0);
         EXPECT_EQ(ZeitSchritt, 0.1);
         EXPECT_NE(f.find("Fehler"), std::string::npos);
       }},
      {"negative time step refused", [] { ZeitSchritt = 0.1; }, "ZEIT EIN 1 -0.5",
       [](const std::string &f) {
         EXPECT_EQ(iZeitModus, 0);
         EXPECT_NE(f.find("Fehler"), std::string::npos);
       }},
      {"view window",
       {},
       "VONX 2 5",
       [](const std::string &) {
         EXPECT_EQ(Ausschnitt[0], 2.0);
         EXPECT_EQ(Ausschnitt[1], 5.0);
         // A view window counts as an active selection, even though no member list was given.
         EXPECT_EQ(Stabauswahl_aktiv, 1);
       }},
      {"train mode", {}, "FAHRT 7", [](const std::string &) { EXPECT_EQ(iLastzugModus, 3); }},
      {"wait", {}, "WARTEN -250", [](const std::string &) { EXPECT_EQ(WartezeitMs, 250); }},
      {"axes",
       {},
       "KOSY 2 0.5",
       [](const std::string &) {
         EXPECT_EQ(Achsenlaenge, 2.0);
         EXPECT_EQ(Pfeillaenge, 0.5);
       }},
  };
  for (const Fall &f : Faelle) {
    SCOPED_TRACE(f.Name);
    // Rows share the globals, so each one starts from a reset; vorher has to come after it or its
    // values would be lost.
    Zuruecksetzen();
    // Without this, an answer left by the previous row could be taken for the answer of this one.
    dienste().Status.clear();
    for (double &z : Zeichenfaktor) z = 1.0;  // as the program starts
    // Calling an empty std::function throws, hence the test.
    if (f.vorher) f.vorher();
    Statusbefehl_ausfuehren(f.Zeile);
    f.pruefen(Feld1());
  }
}

TEST_F(Statuszeile, RotationOfA3DFrame) {
  isRAHM = 1;
  Drehung_x = Drehung_y = Drehung_z = 0;
  Verschiebung[0] = 0.3;
  Statusbefehl_ausfuehren("XROT 90");
  // The tolerance is tight enough to fix the constant: half of 3.1415926 differs from the exact
  // quarter turn by about 2.7e-8, more than the 1e-9 allowed.
  EXPECT_NEAR(Drehung_x, 3.1415926 / 2, 1e-9);
  EXPECT_NEAR(Drehung_y, 0.0, 1e-9);
  EXPECT_NEAR(Drehung_z, 0.0, 1e-9);
  // Turning the frame also drops an earlier shift of the picture.
  EXPECT_EQ(Verschiebung[0], 0.0);
}

// KOSY without numbers switches: from zero lengths to 1 and 0.25, and from there back to zero.
TEST_F(Statuszeile, AxesToggle) {
  Achsenlaenge = Pfeillaenge = 0;
  Statusbefehl_ausfuehren("KOSY");
  EXPECT_EQ(Achsenlaenge, 1.0);
  EXPECT_EQ(Pfeillaenge, 0.25);
  Statusbefehl_ausfuehren("KOSY");
  EXPECT_EQ(Achsenlaenge, 0.0);
  EXPECT_EQ(Pfeillaenge, 0.0);
}

// The selection keeps at most 255 characters: a line that would pass it changes nothing.
TEST_F(Statuszeile, SelectionLimit) {
  const std::string Stuecke =
      "+ST 1..2 3..4 5..6 7..8 9..10 11..12 13..14 15..16 17..18 19..20";  // 60 after "+ST "
  // From an empty selection four pieces with two spaces between them give 4 * 60 + 3 * 2 = 246
  // characters, which still fits. A fifth would make 308.
  for (int i = 0; i < 4; ++i) Statusbefehl_ausfuehren(Stuecke);
  const std::string vorher = Stabauswahl;
  EXPECT_LE(vorher.size(), 255u);
  Statusbefehl_ausfuehren(Stuecke);
  EXPECT_EQ(Stabauswahl, vorher);
  EXPECT_NE(dienste().Status.at(1).find("255"), std::string::npos);
  // A line of 300 characters is refused as a whole.
  std::string Lang(300, '1');
  // Overwrites the first four digits, so the line stays 300 characters long.
  Lang.replace(0, 4, "+ST ");
  Statusbefehl_ausfuehren(Lang);
  EXPECT_EQ(Stabauswahl, vorher);
  EXPECT_NE(dienste().Status.at(1).find("Fehler"), std::string::npos);
}

// ZEIT t dt starts a time run at t with step dt and recalculates.
TEST_F(Statuszeile, TimeRun) {
  Statusbefehl_ausfuehren("ZEIT 2.5 0.01");
  EXPECT_EQ(Zeit, 2.5);
  EXPECT_EQ(ZeitSchritt, 0.01);
  EXPECT_EQ(iZeitModus, 1);
  EXPECT_EQ(Bilder_Modus, 1);
  EXPECT_EQ(job_Berechnung, Job_ThI);
}

// LZSTAND x g: train 1 within the travel range, train 2 behind it at the larger gap.
TEST_F(Statuszeile, TrainPosition) {
  Abstand1 = 0;
  Abstand2 = 10;
  // The least gap between the trains. The 3 asked for below is smaller, so 5 is used instead.
  LastzugWert3 = 5;
  ListeLAFA = {"LAFA 1", "PE 3 20 ABSTAND1 30 2.5 40 1.5 1..2"};  // length 2.5 + 1.5 = 4
  EXPECT_EQ(Statusbefehl_ausfuehren("LZSTAND 12 3"), 1);          // the sheet is redrawn
  // The requested 12 lies beyond Abstand2 and is cut to 10.
  EXPECT_EQ(Zeit_akt, 10.0);
  EXPECT_EQ(Zeit_Schritt, 10.0 + 4.0 + 5.0);
  EXPECT_EQ(Variable("abstand1"), 10.0);
  EXPECT_EQ(Variable("abstand2"), 19.0);
  Statusbefehl_ausfuehren("LZSTAND 2 8");  // a gap above the least one counts
  EXPECT_EQ(Zeit_Schritt, 2.0 + 4.0 + 8.0);
  // The next step goes on from there.
  LastzugWert4 = 1;
  ListeLAFA.push_back("PE 1 10 ABSTAND2 1..2");
  iLastzugModus = 1;
  Parameter_Schritt = 0;  // as "Zeit plus" sets it for the trains
  // One step of LastzugWert4 = 1 takes train 1 from the 2 set by LZSTAND to 3.
  Studienschritt_ausfuehren(1);
  EXPECT_EQ(Zeit_akt, 3.0);
}

// "LZSTAND 3" typed in the command line: the view draws the train at 3 m with its
// reactions, 30 kN (10 - 3) / 10 = 21 kN and 30 kN 3 / 10 = 9 kN, in place of 30 and 0.
TEST_F(Statuszeile, TrainPositionRedrawsTheSheet) {
  const std::filesystem::path Pfad = Ordner / "zug.txt";
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is loaded.
  std::ofstream(Pfad) << "ORVO\nLastzug\neine Last 30 kN auf 10 m\n \nKNOT\n1 0. 0.\n2 10. 0.\n \n"
                         "STAB\n1 1 2\n \nAUFL\nHV 1\nV 2\n \nSTAM\nS-235\n \nQULI\n[cm]\n"
                         "RQ1 RQ 20 20\nSTAQ\nRQ1\n \nLAFA p\nFAHRT 0 10 1\nPE 1 30 ABSTAND1 1\n \n"
                         "PARA\n    job0 1\nENDE\n";
  CMainFrame f;
  f.show();
  Anforderungen_bearbeiten();
  auto *v = f.findChild<CCOrvoView *>();
  ASSERT_NE(v, nullptr);
  Eingabedatei_Name = Pfad.string();
  ASSERT_EQ(Dateibefehl_ausfuehren(Datei_wieder_laden), 1);
  job_Berechnung = Job_ThI;
  ASSERT_EQ(Berechnung_starten(0), 1);
  // Draws the page on a recording surface and joins its texts with bars. Searching for "|21.0|"
  // therefore matches a whole label and not a part of a longer number.
  auto Texte = [] {
    Seite_vorbereiten();
    Aufzeichnungsflaeche dc;
    dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
    Bildschirmabbildung_setzen(dc);
    zeichnen(dc);
    std::string t = "|";
    for (const std::string &s : dc.Texte()) t += s + "|";
    return t;
  };
  Anforderungen_bearbeiten();
  // Taken before the command, as the reference for noticing that the view has been repainted.
  const QImage vorher = v->Seitenbild();
  std::string t = Texte();
  EXPECT_NE(t.find("|30.0|"), std::string::npos) << t;
  EXPECT_EQ(t.find("|21.0|"), std::string::npos) << t;

  Status_Edit->setText("LZSTAND 3");
  QTest::keyClick(Status_Edit, Qt::Key_Return);
  // The repaint comes through the event loop, which qWaitFor keeps running until the picture
  // differs or 20 seconds have passed.
  EXPECT_TRUE(QTest::qWaitFor([&] { return v->Seitenbild() != vorher; }, 20000));
  t = Texte();
  EXPECT_NE(t.find("|21.0|"), std::string::npos) << t;
  EXPECT_NE(t.find("|9.00|"), std::string::npos) << t;
  EXPECT_NE(t.find("|63.0|"), std::string::npos) << t;  // 21 kN 3 m under the load
}

// The zoom of the command line scales the drawing, and a request pass keeps it.
TEST_F(Statuszeile, ZoomSurvivesTheRequestPass) {
  CMainFrame f;
  f.show();
  Anforderungen_bearbeiten();
  // If no scale has been set yet, Zoom is the base that the factor 2 multiplies.
  const double p = Pixel_pro_mm > 0 ? Pixel_pro_mm : Zoom;
  Status_Edit->setText("ZOOM 2");
  QTest::keyClick(Status_Edit, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(Pixel_pro_mm, 2 * p);
  Anforderungen_bearbeiten();
  EXPECT_DOUBLE_EQ(Pixel_pro_mm, 2 * p);
  Status_Edit->setText("ZOOM");
  QTest::keyClick(Status_Edit, Qt::Key_Return);
  // ZOOM without a number returns to the base scale.
  EXPECT_DOUBLE_EQ(Pixel_pro_mm, Zoom);
}

// ---- stepping -----------------------------------------------------------------------

class Zugschritte : public Statuszeile {
 protected:
  // Travel range 0 to 10, step 2 (LastzugWert4) and least gap 1 (LastzugWert3). Parameter_Schritt
  // = 0 selects the trains rather than a parameter study.
  void SetUp() override {
    Statuszeile::SetUp();
    Parameter_Schritt = 0;
    Abstand1 = 0;
    Abstand2 = 10;
    LastzugWert4 = 2;
    LastzugWert3 = 1;
  }
};

TEST_F(Zugschritte, OneTrainWrapsAround) {
  ListeLAFA = {"LAFA 1", "PE 2 20 ABSTAND1 20 3 1..2"};
  std::vector<double> Lagen;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Studienschritt_ausfuehren(1), 1);
    Lagen.push_back(Zeit_akt);
  }
  // The step after 10 would reach 12, outside the range, so the train restarts at 0. Stepping back
  // from 0 wraps to 10 in the same way.
  EXPECT_EQ(Lagen, (std::vector<double>{2, 4, 6, 8, 10, 0}));
  EXPECT_EQ(Variable("abstand1"), 0.0);
  EXPECT_EQ(LastzugVersatz, 3.0);
  Studienschritt_ausfuehren(-1);
  EXPECT_EQ(Zeit_akt, 10.0);
}

// Mode 1: train 1 pushes train 2 and never comes closer than G; it stops at Abstand2.
TEST_F(Zugschritte, TwoTrainsPushed) {
  ListeLAFA = {"LAFA 1", "PE 2 20 ABSTAND1 20 3 1..2", "PE 1 10 ABSTAND2 1..2"};
  iLastzugModus = 1;
  Lastzug_Start_gesetzt = 1;
  Zeit_akt = 0;
  Zeit_Schritt = 7;  // gap 4 at the start
  iZeitModus = 2;
  const double V = 3, G = 1;
  for (int i = 0; i < 5; ++i) {
    Studienschritt_ausfuehren(1);
    // Train 1 at 2 needs train 2 at 6 or beyond, which the starting 7 satisfies; at 4 it needs 8,
    // so train 2 has to give way. The small allowance covers rounding.
    EXPECT_GE(Zeit_Schritt - (Zeit_akt + V), G - 1e-12);
  }
  EXPECT_EQ(Zeit_akt, 10.0);
  EXPECT_EQ(Zeit_Schritt, 10.0 + V + G);
  EXPECT_EQ(iZeitModus, 2);
  // With the pushed pair there is no wrap as for the single train: a step at the end leaves the
  // position alone.
  Studienschritt_ausfuehren(1);
  EXPECT_EQ(Zeit_akt, 10.0);
  EXPECT_EQ(iZeitModus, 0);  // the end of the range ends the animation
}

// Mode 3 runs train 2 through 6, 8 and 10 while train 1 waits at 0. Then train 1 advances to 2 and
// train 2 returns to the least distance behind it, 2 + 3 + 1 = 6, this time without an extra step.
TEST_F(Zugschritte, SweepRunsTrainTwoAheadFirst) {
  ListeLAFA = {"LAFA 1", "PE 2 20 ABSTAND1 20 3 1..2", "PE 1 10 ABSTAND2 1..2"};
  iLastzugModus = 3;
  Studienschritt_ausfuehren(1);  // first step of the run: train 2 starts right behind train 1
  EXPECT_EQ(Zeit_akt, 0.0);
  EXPECT_EQ(Zeit_Schritt, 0 + 3 + 1 + 2);
  while (Zeit_Schritt < 10) {
    Studienschritt_ausfuehren(1);
    EXPECT_EQ(Zeit_akt, 0.0);
  }
  Studienschritt_ausfuehren(1);
  EXPECT_EQ(Zeit_akt, 2.0);
  EXPECT_EQ(Zeit_Schritt, 2.0 + 3 + 1);
}

TEST_F(Zugschritte, RefusedTrains) {
  struct {
    const char *Name;
    Zeilenliste Liste;
    const char *Meldung;
  } Faelle[] = {
      {"three trains",
       {"LAFA 1", "PE 1 10 ABSTAND1 1..2", "PE 1 10 ABSTAND2 1..2", "PE 1 10 ABSTAND1 1..2"},
       "Anzahl der Lastenzüge > 2 - unzulässig"},
      // Five loads need distances up to token 12.
      {"too few distances", {"LAFA 1", "PE 5 20 ABSTAND1 20 3 1..2"}, "Lastzug fehlerhaft"},
  };
  for (const auto &f : Faelle) {
    SCOPED_TRACE(f.Name);
    // Otherwise the message of the first case would still be in the list during the second.
    dienste().Meldungen.clear();
    ListeLAFA = f.Liste;
    // Values other than zero, to show that a refusal keeps the position but ends the animation.
    Zeit_akt = 4;
    iZeitModus = 2;
    EXPECT_EQ(Studienschritt_ausfuehren(1), 0);
    EXPECT_TRUE(Meldung_enthaelt(f.Meldung));
    EXPECT_EQ(Zeit_akt, 4.0);
    EXPECT_EQ(iZeitModus, 0);
  }
}

class Studie : public Statuszeile {
 protected:
  // The ASSERT inside leaves only this helper when it fails, not the calling test.
  static void definieren(const char *Zeile) {
    std::string z = Zeile, t;
    double w = 0;
    ASSERT_EQ(Rechenausdruck_auswerten(z, 0, t, w), 0) << Zeile;
  }
};

TEST_F(Studie, StepsEveryParameterAndReportsTheLast) {
  for (const char *z : {"PAR2=1", "DEL2=0.5", "PAR5=3", "DEL5=1"}) definieren(z);
  // Defining the parameters has set the count to 1, so the next step is a study step and not a
  // train step.
  ASSERT_EQ(Parameter_Schritt, 1);
  // A study step returns 0 here, whereas a train step that succeeds returns 1.
  EXPECT_EQ(Studienschritt_ausfuehren(1), 0);
  EXPECT_EQ(Variable("par2"), 1.5);
  EXPECT_EQ(Variable("par5"), 4.0);
  EXPECT_EQ(dienste().Status.at(1), "PAR5 = 4");
}

// "Zeit minus" steps back by DEL while the step count goes up.
TEST_F(Studie, ZeitMinusStepsBack) {
  CMainFrame f;
  for (const char *z : {"PAR2=1", "DEL2=0.5"}) definieren(z);
  // Read after the definitions, because they change the count themselves.
  const int Schritte = Parameter_Schritt;
  Zeit_plus_minus(-1);
  EXPECT_EQ(Variable("par2"), 0.5);
  EXPECT_EQ(Parameter_Schritt, Schritte + 1);
  EXPECT_EQ(dienste().Status.at(1), "PAR2 = 0.5");
}

}  // namespace

namespace {

// The stepped train really loads the structure: on a beam of 6 m the right reaction of
// a single load P at a is P a / 6 (lever rule).
TEST_F(Statuszeile, SteppedTrainIsCalculated) {
  const std::filesystem::path Pfad = Ordner / "zug.txt";
  std::ofstream(Pfad) << "ORVO\nZug\nEinfeldtraeger\n  \nKNOT\n1  0.  0.\n2  3.  0.\n3  6.  0.\n  \n"
                         "STAB\n1  1 2\n2  2 3\n  \nAUFL\nHV  1\nV   3\n  \nSTAM\nS-235\n  \n"
                         "QULI\n[cm]\nRQ1  RQ  20 20\nSTAQ\nRQ1\n  \n"
                         "LAFA  zug\nFAHRT 0 6 1.5\nPE 1 10 ABSTAND1 1..2\n";
  Eingabedatei_Name = Pfad.string();
  ASSERT_EQ(Dateibefehl_ausfuehren(Datei_wieder_laden), 1);
  // Selects the trains; range and step come from the FAHRT line of the file, 0 to 6 by 1.5.
  Parameter_Schritt = 0;
  ASSERT_EQ(Studienschritt_ausfuehren(1), 1);
  EXPECT_EQ(Zeit_akt, 1.5);
  ASSERT_NE(Ergebnisse_vorhanden, 0);
  // Stops the test before the array is indexed if no reactions exist.
  ASSERT_TRUE(LagerKraft2);
  // The second support is the right one: 10 * 1.5 / 6 = 2.5, and 5 after the next step. Only the
  // size is compared, not the sign.
  EXPECT_NEAR(std::fabs(LagerKraft2[2]), 10 * 1.5 / 6, 1e-6);
  Studienschritt_ausfuehren(1);
  EXPECT_NEAR(std::fabs(LagerKraft2[2]), 10 * 3.0 / 6, 1e-6);
}

}  // namespace
