// The picture-choice dialogs, the sheet layout dialog and the blank-page and raster
// dialog: what they show, what OK writes back, and the fields they refuse.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "Befehlstest.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/qt/Leerseite.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Lastfalltabelle.h"
#include "model/Staebe.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildzustand.h"
#include "pictures/Teilsystem.h"
#include "shell/Befehlsnummern.h"
#include "shell/Bilderdialoge.h"
#include "shell/Blattdialog.h"
#include "shell/MainFrm.h"

namespace {

// Checks dialogs that are built on the stack, filled through their numeric control ids and closed
// by calling accept() directly. The state lives in globals: a test sets them first, the
// constructor reads them into the fields, and accept() writes them back, so a global set after
// construction no longer shows in that dialog. Only the raster commands run a real modal loop, and
// there a timer queued beforehand gives the answer. Refusals go through abgelehnt, which can be
// called again on the same open dialog once its fields have been changed.
class Bilddialoge : public Befehlstest {
 protected:
  // ScreenFaktor is a global that the sheet layout test sets to 14; without this the value could
  // reach the next test in the same process.
  void TearDown() override {
    ScreenFaktor = 10.0;
    Befehlstest::TearDown();
  }
  // setText sends no key events and does not emit textEdited, so reactions to typing need
  // QTest::keyClicks instead.
  static void Feld(QWidget *d, int id, const char *t) { Steuerelement<QLineEdit>(d, id)->setText(t); }
  static void Schalter(QWidget *d, int id, bool an) { Steuerelement<QCheckBox>(d, id)->setChecked(an); }
  static std::string Text(QWidget *d, int id) {
    return Steuerelement<QLineEdit>(d, id)->text().toStdString();
  }
  // OK on a dialog that refuses a field: it stays open with the framework's text and the focus there.
  void abgelehnt(QDialog &d, int id, const std::string &Meldung) {
    // Drops earlier messages, so that the text found below can only come from this accept().
    dienste().Meldungen.clear();
    // Needed because a dialog never shown is not visible even after a refusal, and focusWidget()
    // is only meaningful in an active window. A second refusal on the same dialog skips this.
    if (!d.isVisible()) {
      d.show();
      d.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    d.accept();
    EXPECT_TRUE(d.isVisible()) << id;
    EXPECT_NE(d.result(), QDialog::Accepted) << id;
    EXPECT_TRUE(Meldung_enthaelt(Meldung)) << id << ": " << Meldung;
    EXPECT_EQ(QApplication::focusWidget(), Steuerelement<QWidget>(&d, id)) << id;
  }
};

TEST_F(Bilddialoge, CaseChoiceKeepsTheEnvelopeAndASystemPicture) {
  // The limit for typed cases: 7 is cut to 5, while 1000 passes it and is stored as 999.
  // Grenzlinie then follows nMaMi.
  Bild_LaFa_Anzahl = 5;
  const struct {
    const char *Name;
    int MaMi;
    const char *Fall;
    bool alle_aus;
    int LaFa, Grenze;
  } Faelle[] = {
      {"1000 is the envelope", 1, "1000", false, 999, 1},
      {"without envelope rules max/min over all cases", 0, "1000", false, 999, 0},
      {"a case above the drawable ones is cut", 1, "7", false, 5, 0},
      {"0 becomes the first case", 1, "0", false, 1, 0},
      {"all pictures off: system picture of case 1", 1, "3", true, 1, 0},
  };
  for (const auto &c : Faelle) {
    nMaMi = c.MaMi;
    // OK writes the switches back, so every row starts again with all of these kinds on. It also
    // gives the node force check below its meaning: 1 before, 0 after.
    for (int k = Bildart_System; k <= Bildart_Knotenkraefte; ++k) Bild_ein[k] = 1;
    CBilder d;
    Feld(&d, 1003, c.Fall);
    if (c.alle_aus)
      for (int id : {1004, 1052, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1039}) Schalter(&d, id, false);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted) << c.Name;
    EXPECT_EQ(Bilder_Modus, 1) << c.Name;
    EXPECT_EQ(Bild_LaFa, c.LaFa) << c.Name;
    EXPECT_EQ(Grenzlinie, c.Grenze) << c.Name;
    if (c.alle_aus) {
      EXPECT_EQ(Bild_ein[Bildart_System], 1) << c.Name;
    }
    if (c.LaFa == 999) {
      EXPECT_EQ(Bild_ein[Bildart_Knotenkraefte], 0) << c.Name << ": no node forces of the envelope";
    }
  }
}

TEST_F(Bilddialoge, CaseChoiceTakesFactorsSwitchesAndSelection) {
  Bild_LaFa_Anzahl = 3;
  // Each factor equals its own index, so a field wired to the wrong kind would show a different
  // number.
  for (int k = Bildart_System; k <= Bildart_u; ++k) Zeichenfaktor[k] = k;
  Bild_ein[Bildart_w] = 1;
  q_Werte = 1;
  Stabauswahl_Modus = 0;
  CBilder d;
  EXPECT_EQ(Text(&d, 1016), "5") << "the M factor";
  EXPECT_EQ(Text(&d, 1028), "alle");
  EXPECT_TRUE(Steuerelement<QCheckBox>(&d, 1005)->isChecked());
  EXPECT_FALSE(Steuerelement<QCheckBox>(&d, 1011)->isChecked()) << "q values show in place of w";
  Feld(&d, 1038, "0");
  Feld(&d, 1015, "0");
  Feld(&d, 1016, "2.5");
  Schalter(&d, 1023, false);
  Schalter(&d, 1025, true);
  // Typing a member list chooses "+ Nrn.:".
  QTest::keyClicks(Steuerelement<QLineEdit>(&d, 1028), "2..4");
  EXPECT_TRUE(Steuerelement<QRadioButton>(&d, 1030)->isChecked());
  d.accept();
  EXPECT_EQ(Zeichenfaktor[Bildart_System], 1.0) << "a system factor 0 is stored as 1";
  EXPECT_EQ(Zeichenfaktor[Bildart_Q], 0.0) << "other factors as entered";
  EXPECT_EQ(Zeichenfaktor[Bildart_M], 2.5);
  EXPECT_EQ(q_Werte, 1);
  EXPECT_EQ(Bild_ein[Bildart_w], 1) << "q values switch the w picture on";
  EXPECT_EQ(Stabnr_System, 0);
  EXPECT_EQ(Knotennr_System, 1);
  // Node numbers on and member numbers off leave 0x1 of the two low bits; the mask ignores the
  // rest of Darstellung.
  EXPECT_EQ(Darstellung & 0x3, 0x1) << "bit 1 node numbers, bit 2 member numbers";
  EXPECT_EQ(Stabauswahl_Modus, 1);
  EXPECT_EQ(Stabauswahl_aktiv, 1);
  // The typed keys go in at the cursor, behind the "alle" already in the field, and the text is
  // stored as it stands.
  EXPECT_EQ(Stabauswahl, "alle2..4");

  // With "- Nrn.:" typing keeps it; a bad case and a bad factor are refused.
  CBilder e;
  Steuerelement<QRadioButton>(&e, 1034)->setChecked(true);
  QTest::keyClicks(Steuerelement<QLineEdit>(&e, 1028), "7");
  EXPECT_TRUE(Steuerelement<QRadioButton>(&e, 1034)->isChecked());
  Feld(&e, 1003, "1001");
  abgelehnt(e, 1003, "Geben Sie eine ganze Zahl zwischen 0 und 1000 ein.");
  // A valid case again, so that the factor is the only bad field left.
  Feld(&e, 1003, "2");
  Feld(&e, 1017, "x");
  Zeichenfaktor[Bildart_Biegelinie] = 6;
  abgelehnt(e, 1017, "Geben Sie eine Zahl ein.");
  EXPECT_EQ(Zeichenfaktor[Bildart_Biegelinie], 6.0) << "nothing applied";
}

TEST_F(Bilddialoge, QuantityChoiceShowsTheKindAndItsFactor) {
  isRAHM = 1;
  Bild_Art = Modus2_M;
  // Two different factors, so that field 1013 tells which kind it currently stands for.
  Zeichenfaktor[Bildart_M] = 0.7;
  Zeichenfaktor[Bildart_N] = 0.3;
  LaFa_Liste = "1 3";
  CBilderS d;
  EXPECT_TRUE(Steuerelement<QRadioButton>(&d, 1030)->isChecked());
  EXPECT_EQ(Steuerelement<QRadioButton>(&d, 1030)->text().toStdString(), "My-Li");
  EXPECT_EQ(Text(&d, 1013), "0.7");
  EXPECT_EQ(Text(&d, 1003), "1 3");
  // Another quantity shows its own factor.
  Steuerelement<QRadioButton>(&d, 1022)->click();
  EXPECT_EQ(Text(&d, 1013), "0.3");
  Feld(&d, 1013, "0.4");
  Feld(&d, 1003, "2..5 999");
  d.accept();
  EXPECT_EQ(Bilder_Modus, 2);
  EXPECT_EQ(Bild_Art, Modus2_N);
  EXPECT_EQ(Zeichenfaktor[Bildart_N], 0.4);
  // Picture mode 2 draws with this copy, so OK must set it along with the table entry.
  EXPECT_EQ(Zeichenfaktor_aktuell, 0.4);
  EXPECT_EQ(Zeichenfaktor[Bildart_M], 0.7);
  EXPECT_EQ(LaFa_Liste, "2..5 999");
}

TEST_F(Bilddialoge, SheetLayoutTruncatesMarginsAndChecksTheArea) {
  Rand_links = 15.7;
  Rand_oben = 22.0;
  Druck_Breite = 185.0;
  Druck_Hoehe = 270.0;
  Bildrand_links = 2.6;
  Bildrand_rechts = Bildrand_oben = Bildrand_unten = 0;
  Bildabstand_h = 10.4;
  Bildabstand_v = 7.5;
  Innenrand[0] = 5.9;
  // The dialog does not show this 14: field 1028 opens with 10, and a plain OK therefore resets
  // the factor.
  ScreenFaktor = 14;
  Kopfzeile = 1;
  Kraftpfeile_N = 0;
  Zeichenfaktor[Bildart_N] = 1.0;
  {
    CBlatt d;
    EXPECT_EQ(Text(&d, 1015), "15");
    EXPECT_EQ(Text(&d, 1018), "9") << "210 - 15.7 - 185, truncated";
    EXPECT_EQ(Text(&d, 1019), "13") << "picture margin with the spacing added back";
    EXPECT_EQ(Text(&d, 1028), "10");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  EXPECT_EQ(Rand_links, 15.0);
  // Even an OK without edits changes the state, because the truncated fields are read back: the
  // width goes from 185 to 186.
  EXPECT_EQ(Druck_Breite, 210.0 - 15 - 9);
  EXPECT_EQ(Bildabstand_h, 10.0);
  // The field held 2.6 + 10.4 = 13; minus the truncated spacing of 10 this gives 3.
  EXPECT_EQ(Bildrand_links, 3.0);
  EXPECT_EQ(Innenrand[0], 5.0);
  EXPECT_EQ(ScreenFaktor, 10.0);
  EXPECT_EQ(Bild_Hoehe, Druck_Hoehe - 10 - Bildrand_oben - Bildrand_unten) << "10 mm less with the header";
  // The viewport values follow the new margins, so OK also recomputes the sheet frame.
  EXPECT_EQ(VP_x[1], 15.0);
  EXPECT_EQ(VP_Breite[1], Druck_Breite);
  EXPECT_EQ(Zeichenfaktor[Bildart_N], 1.0) << "arrows unchanged: factor kept";

  // Force arrows at N: on 0.02, off 1.0; loads out of the system picture: separate picture on.
  pFenster = 1;
  Bild_ein[Bildart_Lasten] = 0;
  // Kraftpfeile_N starts at 0, so the first pass switches the arrows on and the second switches
  // them off again.
  for (bool an : {true, false}) {
    CBlatt d;
    Schalter(&d, 1007, an);
    Schalter(&d, 1010, false);
    d.accept();
    EXPECT_EQ(Zeichenfaktor[Bildart_N], an ? 0.02 : 1.0);
  }
  EXPECT_EQ(Bild_ein[Bildart_Lasten], 1);
  EXPECT_EQ(pFenster, 0);

  // Refused: screen factor out of its range, margins that leave less than 40 mm of picture.
  CBlatt d;
  Feld(&d, 1028, "30");
  abgelehnt(d, 1028, "Geben Sie eine Zahl zwischen 5 und 20 ein.");
  Feld(&d, 1028, "10");
  Feld(&d, 1019, "100");
  Feld(&d, 1024, "100");
  // The two 100 mm entries exceed the print width of 186 mm. The focus goes to the sheet margin
  // 1015, not to the fields just typed.
  abgelehnt(d, 1015, "Die Bildfläche ist kleiner als 40 x 40 mm");
  Feld(&d, 1019, "10");
  Feld(&d, 1024, "10");
  // 250 lies within the field's own range but leaves too little height; 400 below already fails
  // that range, so there the focus stays on 1020.
  Feld(&d, 1020, "250");
  abgelehnt(d, 1016, "Die Bildfläche ist kleiner als 40 x 40 mm");
  Feld(&d, 1020, "400");
  abgelehnt(d, 1020, "Geben Sie eine ganze Zahl zwischen -200 und 300 ein.");
  EXPECT_EQ(Bildrand_unten, 0.0) << "nothing applied";
}

// Answers the next modal dialog with the step, from the event loop.
void antworten(std::function<void(QDialog &)> Schritt) {
  // Call this before the trigger, which blocks until the dialog closes. The timer is on the heap
  // because it fires after this function has returned.
  auto *t = new QTimer;
  t->setInterval(0);
  QObject::connect(t, &QTimer::timeout, [t, Schritt] {
    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // The timer can fire before the dialog is up; it then simply tries again.
    if (!d || !d->isVisible()) return;
    // Stopped before the step runs, so one call answers exactly one dialog.
    t->stop();
    // Deleting at once would destroy the running lambda together with its captured Schritt.
    t->deleteLater();
    Schritt(*d);
  });
  t->start();
}

TEST_F(Bilddialoge, RasterDialogAndItsTwoCommands) {
  {
    CLeerseite d;
    EXPECT_EQ(Text(&d, 1003), "5");
    EXPECT_EQ(Text(&d, 1013), "5");
    EXPECT_EQ(Text(&d, 1014), "0.1");
    EXPECT_EQ(Steuerelement<QComboBox>(&d, 1080)->currentText().toStdString(), "grau");
    for (int id : {1004, 1005, 1006}) EXPECT_FALSE(Steuerelement<QCheckBox>(&d, id)->isChecked()) << id;
    Feld(&d, 1003, "250");
    abgelehnt(d, 1003, "Geben Sie eine Zahl zwischen 0.5 und 200 ein.");
    Feld(&d, 1003, "0");
    abgelehnt(d, 1003, "Geben Sie eine Zahl zwischen 0.5 und 200 ein.");
    Feld(&d, 1003, "8");
    Steuerelement<QComboBox>(&d, 1080)->setEditText("lila");
    abgelehnt(d, 1080, "Wählen Sie eine Farbe der Liste.");
    EXPECT_EQ(Raster_Breite, 5.0) << "nothing applied until OK succeeds";
    Steuerelement<QComboBox>(&d, 1080)->setEditText("Blau");
    d.accept();
    EXPECT_EQ(Raster_Breite, 8.0);
    EXPECT_EQ(Raster_Farbe, 2);
    // 2 is the raster within the pictures, 1 the raster of the blank sheet, as the Leerseiten
    // command shows below.
    EXPECT_EQ(Raster, 2) << "inside the pictures without the blank page";
  }
  CMainFrame f;
  // "Raster hinterlegen": OK keeps the raster in the pictures, cancel removes it.
  antworten([](QDialog &d) { d.accept(); });
  f.Befehl(Bef_Raster)->trigger();
  EXPECT_EQ(Raster, 2);
  EXPECT_EQ(Leerseite, 0);
  f.Befehle_aktualisieren();
  EXPECT_TRUE(f.Befehl(Bef_Raster)->isChecked());
  antworten([](QDialog &d) { d.reject(); });
  f.Befehl(Bef_Raster)->trigger();
  EXPECT_EQ(Raster, 0);
  // "Leerseiten": the date box is ticked, OK gives the blank sheet with its raster.
  antworten([](QDialog &d) {
    // EXPECT rather than ASSERT: an early return would skip accept() and leave the modal loop
    // waiting.
    EXPECT_TRUE(Steuerelement<QCheckBox>(&d, 1006)->isChecked());
    d.accept();
  });
  f.Befehl(Bef_Leerseiten)->trigger();
  EXPECT_EQ(Leerseite, 1);
  EXPECT_EQ(Raster, 1);
  // Cancel does not keep the previous state here: it takes away both the blank sheet and its
  // raster.
  antworten([](QDialog &d) { d.reject(); });
  f.Befehl(Bef_Leerseiten)->trigger();
  EXPECT_EQ(Leerseite, 0);
  EXPECT_EQ(Raster, 0);
}

}  // namespace
