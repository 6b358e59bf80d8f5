// Picture and view commands: enable and check rules of the picture and 3D toolbars,
// stepping through cases, the result selector's choice, the 3D view, drawing factors
// and zoom.
#include "shell/Bildbefehle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "Befehlstest.h"
#include "ablauf/Berechnung.h"
#include "ablauf/Ergebnisdatei.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "drawing/Aufzeichnung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Projektion.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "model/Lastfalltabelle.h"
#include "model/Staebe.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildzustand.h"
#include "pictures/Ergebnisauswahl.h"
#include "pictures/Zeichnen.h"
#include "shell/Befehle.h"
#include "shell/Befehlsnummern.h"
#include "shell/Bildeinfuegen.h"
#include "shell/MainFrm.h"
#include "shell/Statusleiste.h"

namespace {

namespace fs = std::filesystem;

class Bildbefehle : public Befehlstest {
 protected:
  void TearDown() override {
    ScreenFaktor = 10.0;
    Befehlstest::TearDown();
  }
  static void Listen(std::initializer_list<int> Plaetze) {
    for (int &b : Block_vorhanden) b = 0;
    for (int p : Plaetze) Block_vorhanden[p] = 1;
  }
  // Results of a run with n load cases and k combinations, selector entries as the run fills them.
  static void Ergebnisse(int n, int k, int MaMi) {
    nLaFa = n;
    nLaKo = k;
    nMaMi = MaMi;
    Bild_LaFa_Anzahl = n + k;
    Ergebnisse_vorhanden = 2;
    job_Berechnung = Job_ThI;
    Ergebnisauswahl = {"[LF] --> [SG]"};
    for (int i = 1; i <= n + k; ++i) Ergebnisauswahl.push_back("LF " + std::to_string(i));
    if (MaMi) Ergebnisauswahl.push_back("Max/Min");
  }
};

struct Zustand {
  int id;
  bool frei;
  bool markiert;
};

// One handler per command: a second row of the same id would silently replace the first.
TEST_F(Bildbefehle, EveryCommandHasOneRow) {
  std::set<int> ids;
  for (const Befehlseintrag &e : Befehlstabelle()) EXPECT_TRUE(ids.insert(e.id).second) << e.id;
}

// The rules of the picture and 3D toolbars for the structure types, results and modes.
TEST_F(Bildbefehle, ToolbarRulesFollowTypeResultsAndMode) {
  CMainFrame f;
  const struct {
    const char *Name;
    std::function<void()> Lage;
    std::vector<Zustand> Erwartet;
  } Faelle[] = {
      {"no input",
       [] { isORVO = 1; },
       {{Bef_Bilder_loeschen, false, false},
        {Bef_N_Linie, false, false},
        {Bef_Qz_My, false, false},
        {Bef_Biegelinie, false, false},
        {Bef_Bild_plus, false, false},
        {Bef_Umschaltung_LaFa_SG, false, false},
        {Bef_Animation, false, false},
        {Bef_ein_LaFa, false, false},
        {Bef_Stabfarben, false, false},
        {Bef_Textfeld_ein_aus, false, false},
        {Bef_Ursprungszustand, false, false},
        {Bef_zrot_plus, true, false},
        {Bef_Blatteinteilung, true, false},
        {Bef_Bild_groesser, true, false},
        {Bef_System_ein_aus, true, false}}},
      {"plane frame with results",
       [] {
         isORVO = 1;
         Listen({Platz_KNOT, Platz_STAB, Platz_AUFL, Platz_LAFA, Platz_STAM, Platz_QULI});
         Ergebnisse(2, 0, 0);
         for (int k = Bildart_System; k <= Bildart_u; ++k) Bild_ein[k] = 1;
         Bild_ein[Bildart_Q] = 0;
       },
       {{Bef_Bilder_loeschen, true, false},
        {Bef_N_Linie, true, false},
        {Bef_Qz_Linie, true, true},
        {Bef_My_Linie, true, false},
        {Bef_Mt_Linie, false, false},
        {Bef_Qy_Linie, false, false},
        {Bef_Qy_Mz, false, false},
        {Bef_Qz_My, true, false},
        {Bef_Bild_plus, true, false},
        {Bef_Umschaltung_LaFa_SG, true, false},
        {Bef_eine_Schnittgroesse, true, false},
        {Bef_Stabfarben, true, false},
        {Bef_xz_Ebene, false, false}}},
      {"plane frame, one kind over cases",
       [] {
         isORVO = 1;
         Listen({Platz_KNOT, Platz_STAB, Platz_LAFA});
         Ergebnisse(2, 0, 0);
         Bilder_Modus = 2;
       },
       {{Bef_Bilder_loeschen, false, false}, {Bef_alle_Bilder, false, false}, {Bef_N_Linie, true, true}}},
      {"grillage with results",
       [] {
         isROST = 1;
         Listen({Platz_KNOT, Platz_STAB, Platz_LAFA});
         Ergebnisse(1, 0, 0);
         Bild_ein[Bildart_N] = 0;  // the torsion moment's switch
         Bild_ein[Bildart_Verdrehung] = 1;
       },
       {{Bef_N_Linie, false, false},
        {Bef_Mt_Linie, true, true},
        {Bef_Qz_Linie, true, true},
        {Bef_Qy_Linie, false, false}}},
      {"3D truss with results",
       [] {
         isFAWE = 1;
         Listen({Platz_KNOT, Platz_STAB, Platz_LAFA});
         Ergebnisse(1, 0, 0);
         Bild_ein[Bildart_N] = 0;
       },
       {{Bef_Qz_My, false, false},
        {Bef_Qz_Linie, false, false},
        {Bef_My_Linie, false, false},
        {Bef_N_Linie, true, true},
        {Bef_Mt_Linie, false, false},
        {Bef_Ursprungszustand, true, false},
        {Bef_xz_Ebene, true, false},
        {Bef_Bild_plus, false, false}}},
      {"3D frame without results",
       [] { isRAHM = 1; },
       {{Bef_Qy_Mz, false, false}, {Bef_yz_Ebene, true, false}}},
      {"influence lines",
       [] {
         isORVO = 1;
         Listen({Platz_KNOT, Platz_STAB, Platz_LAFA});
         Ergebnisse(1, 0, 0);
         job_Berechnung = Job_Einflusslinien;
       },
       {{Bef_Bild_plus, true, false},
        {Bef_Bild_minus, true, false},
        {Bef_eine_Schnittgroesse, false, false}}},
  };
  for (const auto &c : Faelle) {
    Programmzustand_zuruecksetzen();
    Leeren();
    c.Lage();
    f.Befehle_aktualisieren();
    for (const Zustand &z : c.Erwartet) {
      QAction *a = f.Befehl(z.id);
      ASSERT_NE(a, nullptr) << z.id;
      EXPECT_EQ(a->isEnabled(), z.frei) << c.Name << " " << z.id;
      EXPECT_EQ(a->isChecked(), z.markiert) << c.Name << " " << z.id;
    }
  }
}

TEST_F(Bildbefehle, LoadsInTheSystemPictureDisableTheLoadToggle) {
  CMainFrame f;
  isORVO = 1;
  QAction *a = f.Befehl(Bef_Lasten_ein_aus);
  Bild_ein[Bildart_Lasten] = 0;
  f.Befehle_aktualisieren();
  EXPECT_TRUE(a->isEnabled());
  EXPECT_TRUE(a->isChecked()) << "checked while the kind is off";
  a->trigger();
  EXPECT_EQ(Bild_ein[Bildart_Lasten], 1);
  EXPECT_EQ(Bild_Art, Modus2_Lasten);
  EXPECT_FALSE(a->isChecked());
  pFenster = 1;
  f.Befehle_aktualisieren();
  EXPECT_EQ(Bild_ein[Bildart_Lasten], 0) << "the separate loads picture goes";
  EXPECT_FALSE(a->isEnabled());
  EXPECT_FALSE(a->isChecked());
}

// Stepping with Bild_plus and Bild_minus: the wrap rules and the selector entry.
TEST_F(Bildbefehle, SteppingWrapsThroughCasesEnvelopeAndEigenforms) {
  const struct {
    const char *Name;
    std::function<void()> Lage;
    bool plus;
    int von, nach, Eintrag;  // Eintrag -1: not checked
  } Faelle[] = {
      {"after the last combination the envelope", [] { Ergebnisse(3, 2, 1); }, true, 5, 999, 6},
      {"after the envelope the first case", [] { Ergebnisse(3, 2, 1); }, true, 999, 1, 1},
      {"next case", [] { Ergebnisse(3, 2, 1); }, true, 2, 3, 3},
      {"before the first case the envelope", [] { Ergebnisse(3, 2, 1); }, false, 1, 999, 6},
      {"before the envelope the last combination", [] { Ergebnisse(3, 2, 1); }, false, 999, 5, 5},
      {"without envelope rules back to the first", [] { Ergebnisse(3, 2, 0); }, true, 5, 1, 1},
      {"without envelope rules to the last", [] { Ergebnisse(3, 2, 0); }, false, 1, 5, 5},
      {"a 3D truss never reaches the envelope",
       [] {
         Ergebnisse(3, 2, 1);
         isFAWE = 1;
       },
       true, 5, 1, 1},
      {"a 3D truss steps back to its last case",
       [] {
         Ergebnisse(3, 2, 1);
         isFAWE = 1;
       },
       false, 1, 5, 5},
      {"eigenforms wrap forwards",
       [] {
         Ergebnisse(1, 0, 0);
         bEigenJob = 1;
         nEigen = 4;
       },
       true, 4, 1, 1},
      {"eigenforms wrap backwards",
       [] {
         Ergebnisse(1, 0, 0);
         bEigenJob = 1;
         nEigen = 4;
         Ergebnisauswahl = {"Eigenformen:", "1", "2", "3", "4"};
       },
       false, 1, 4, 4},
  };
  for (const auto &c : Faelle) {
    Programmzustand_zuruecksetzen();
    Strukturtyp_zuruecksetzen();
    c.Lage();
    Bild_LaFa = c.von;
    Ergebnisauswahl_gewaehlt = 0;
    c.plus ? Bild_plus() : Bild_minus();
    const int erwartet = c.nach;
    EXPECT_EQ(Bild_LaFa, erwartet) << c.Name;
    EXPECT_EQ(Grenzlinie, erwartet == 999 ? 1 : 0) << c.Name;
    if (c.Eintrag >= 0) {
      EXPECT_EQ(Ergebnisauswahl_gewaehlt, c.Eintrag) << c.Name;
    }
  }
  // The envelope leaves the deflection picture out of its own sheet only: stepping on to
  // a case draws it again.
  Programmzustand_zuruecksetzen();
  Ergebnisse(3, 2, 1);
  Bild_ein[Bildart_Lasten] = 0;
  Bild_ein[Bildart_M] = Bild_ein[Bildart_Biegelinie] = 1;
  Bild_LaFa = 5;
  Bild_plus();
  ASSERT_EQ(Bild_LaFa, 999);
  EXPECT_EQ(Bild_ein[Bildart_Biegelinie], 1);
  Seite_vorbereiten();
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{Bildart_M}));
  Bild_plus();
  ASSERT_EQ(Bild_LaFa, 1);
  Seite_vorbereiten();
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{Bildart_M, Bildart_Biegelinie}));
  Bild_minus();
  Bild_minus();
  ASSERT_EQ(Bild_LaFa, 5);
  Seite_vorbereiten();
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{Bildart_M, Bildart_Biegelinie}));
}

TEST_F(Bildbefehle, SteppingCyclesKindsAndInfluenceQuantities) {
  Ergebnisse(1, 0, 0);
  job_Berechnung = Job_Einflusslinien;
  Ergebnisauswahl = {"Wanderlast:", "  V=1", "  M=1", "  H=1"};
  EL_Groesse = 1;
  std::vector<int> vor, zurueck;
  for (int i = 0; i < 4; ++i) Bild_plus(), vor.push_back(EL_Groesse);
  for (int i = 0; i < 4; ++i) Bild_minus(), zurueck.push_back(EL_Groesse);
  EXPECT_EQ(vor, (std::vector<int>{2, 3, 1, 2}));
  EXPECT_EQ(zurueck, (std::vector<int>{1, 3, 2, 1}));
  EXPECT_EQ(Ergebnisauswahl_gewaehlt, 1);
  EXPECT_EQ(Bild_LaFa, 1) << "influence lines leave the case alone";

  // Picture mode 2 steps the kind 1..8 and takes its drawing factor.
  job_Berechnung = Job_ThI;
  Bilder_Modus = 2;
  Bild_Art = Modus2_u;
  Zeichenfaktor[Bildart_Lasten] = 0.5;
  Bild_plus();
  EXPECT_EQ(Bild_Art, Modus2_Lasten);
  EXPECT_EQ(Zeichenfaktor_aktuell, 0.5);
  Bild_minus();
  EXPECT_EQ(Bild_Art, Modus2_u);
}

// The selector: entry 0 switches the picture mode, any other chooses; the sheet draws it.
TEST_F(Bildbefehle, SelectorChoiceDrawsTheChosenCase) {
  const fs::path Pfad = Ordner / "zweifeld.txt";
  fs::copy_file(Testdaten("liste_zweifeld.txt"), Pfad);
  Eingabedatei_Name = Pfad.string();
  ASSERT_NE(Eingabedatei_lesen(), 0);
  Eingabe_geladen = 1;
  CMainFrame f;
  job_Berechnung = Job_ThI;
  ASSERT_EQ(Berechnung_starten(0), 1);
  ASSERT_NE(Status_Combo, nullptr);
  ASSERT_EQ(Status_Combo->count(), 5);  // heading, 2 cases, 1 combination, Max/Min
  // The pictures the user has on (a run keeps those of the last sheet).
  Bild_ein[Bildart_System] = Bild_ein[Bildart_N] = Bild_ein[Bildart_M] = 1;
  auto Beschriftungen = [] {
    Seite_vorbereiten();
    Aufzeichnungsflaeche dc;
    Pixel_pro_mm = Zoom = 10.0;
    dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
    Bildschirmabbildung_setzen(dc);
    zeichnen(dc);
    std::string alle;
    for (const std::string &t : dc.Texte()) alle += t + "|";
    return alle;
  };
  std::string t = Beschriftungen();  // the first sheet after the run: case 1
  EXPECT_NE(t.find("LaFa G,"), std::string::npos) << t;
  Status_Combo->setCurrentIndex(2);
  emit Status_Combo->activated(2);
  EXPECT_EQ(Bild_LaFa, 2);
  t = Beschriftungen();
  EXPECT_NE(t.find("LaFa P,"), std::string::npos) << t;
  EXPECT_EQ(t.find("LaFa G,"), std::string::npos) << t;
  EXPECT_EQ(Status_Combo->currentIndex(), 2);

  // The envelope entry.
  emit Status_Combo->activated(4);
  EXPECT_EQ(Bild_LaFa, 999);
  EXPECT_EQ(Grenzlinie, 1);

  // Entry 0 twice: mode 2 and back, entry 1 selected each time.
  emit Status_Combo->activated(0);
  EXPECT_EQ(Bilder_Modus, 2);
  EXPECT_EQ(Bild_Art, Modus2_Lasten);
  EXPECT_EQ(Status_Combo->itemText(0).toStdString(), "[SG] --> [LF]");
  EXPECT_EQ(Status_Combo->currentIndex(), 1);
  emit Status_Combo->activated(3);  // " Q-Li"
  EXPECT_EQ(Bild_Art, Modus2_Q);
  emit Status_Combo->activated(0);
  EXPECT_EQ(Bilder_Modus, 1);
  EXPECT_EQ(Bild_LaFa, 1);
  EXPECT_EQ(Status_Combo->currentIndex(), 1);
}

// Rz(a) Ry(b) Rx(c), rows 0..2.
using Matrix = std::array<std::array<double, 3>, 3>;
Matrix Drehung(double a, double b, double c) {
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
               sc = std::sin(c);
  return {{{ca * cb, ca * sb * sc - sa * cc, ca * sb * cc + sa * sc},
           {sa * cb, sa * sb * sc + ca * cc, sa * sb * cc - ca * sc},
           {-sb, cb * sc, cb * cc}}};
}

// After a picture dialog the selector marks what the pictures show: the case of mode 1,
// the kind of mode 2; never its heading.
TEST_F(Bildbefehle, SelectorMarksTheDrawnChoiceAfterThePictureDialogs) {
  CMainFrame f;
  Start_erledigt = 1;  // the start-up work of the first pass is done: the input stays
  const fs::path Pfad = Ordner / "zweifeld.txt";
  fs::copy_file(Testdaten("liste_zweifeld.txt"), Pfad);
  Eingabedatei_Name = Pfad.string();
  ASSERT_NE(Eingabedatei_lesen(), 0);
  Eingabe_geladen = 1;
  job_Berechnung = Job_ThI;
  ASSERT_EQ(Berechnung_starten(0), 1);
  ASSERT_NE(Status_Combo, nullptr);
  Seite_vorbereiten();  // the sheet after the run, as the window draws it at once
  Bild_ein[Bildart_System] = Bild_ein[Bildart_M] = 1;
  auto Dialog = [&f](int id, std::function<void(QDialog &)> Bedienen) {
    QTimer::singleShot(0, [Bedienen] {
      auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      Bedienen(*d);
      d->accept();
    });
    f.Befehle_aktualisieren();
    QAction *a = f.Befehl(id);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled()) << id;
    a->trigger();
  };
  // "Bilder / LaFa" on the combination (case 3).
  Dialog(Bef_Bilder_LaFa, [](QDialog &d) { d.findChild<QLineEdit *>("1003")->setText("3"); });
  EXPECT_EQ(Bilder_Modus, 1);
  EXPECT_EQ(Status_Combo->currentIndex(), 3);
  EXPECT_EQ(Status_Combo->currentText().toStdString(), Ergebnisauswahl[3]);
  // "Bilder / Schngr." on the moments: the kind's entry " M-Li".
  Dialog(Bef_Bilder_Schnittgroessen, [](QDialog &d) { d.findChild<QAbstractButton *>("1030")->click(); });
  EXPECT_EQ(Bilder_Modus, 2);
  EXPECT_EQ(Bild_Art, Modus2_M);
  EXPECT_EQ(Status_Combo->currentText().toStdString(), " M-Li");
  // The mode switch of the toolbar back to the case.
  f.Befehle_aktualisieren();
  f.Befehl(Bef_Umschaltung_LaFa_SG)->trigger();
  EXPECT_EQ(Bilder_Modus, 1);
  EXPECT_NE(Status_Combo->currentIndex(), 0);
  EXPECT_EQ(Status_Combo->currentIndex(), Bild_LaFa);
}

TEST_F(Bildbefehle, ViewCommandsSetAndChainTheAngles) {
  CMainFrame f;
  isRAHM = 1;
  f.Befehle_aktualisieren();
  Verschiebung[0] = 0.3;
  f.Befehl(Bef_xz_Ebene)->trigger();
  EXPECT_EQ(Drehung_x, -1.5707963);
  EXPECT_EQ(Drehung_y, 0.0);
  EXPECT_EQ(Drehung_z, 0.0);
  EXPECT_EQ(Verschiebung[0], 0.0);
  EXPECT_EQ(Augabstand, 1000000.0);
  f.Befehl(Bef_yz_Ebene)->trigger();
  EXPECT_EQ(Drehung_z, -1.5707963);
  EXPECT_EQ(Drehung_y, -1.5707963);
  EXPECT_EQ(Drehung_x, 0.0);
  f.Befehl(Bef_Ursprungszustand)->trigger();
  EXPECT_NEAR(Drehung_x * 180 / 3.1415926, -61.0, 1e-9);
  EXPECT_NEAR(Drehung_y * 180 / 3.1415926, -33.5, 1e-9);
  EXPECT_NEAR(Drehung_z * 180 / 3.1415926, -17.0, 1e-9);

  // From the xy plane: +5 degrees about z, then +5 degrees about x. The increment is
  // applied after the current rotation: Rx(5) Rz(5), worked by hand with c = cos 5, s = sin 5:
  //   | c     -s      0 |
  //   | c s    c c   -s |
  //   | s s    s c    c |
  f.Befehl(Bef_xy_Ebene)->trigger();
  f.Befehl(Bef_zrot_plus)->trigger();
  EXPECT_NEAR(Drehung_z, Drehschritt, 1e-15);
  f.Befehl(Bef_xrot_plus)->trigger();
  const double c = std::cos(Drehschritt), s = std::sin(Drehschritt);
  const Matrix Hand = {{{c, -s, 0}, {c * s, c * c, -s}, {s * s, s * c, c}}};
  const Matrix M = Drehung(Drehung_z, Drehung_y, Drehung_x);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(M[i][j], Hand[i][j], 1e-12) << i << j;
  // And back: -5 about x, -5 about z returns to the plane view.
  f.Befehl(Bef_xrot_minus)->trigger();
  f.Befehl(Bef_zrot_minus)->trigger();
  for (double w : {Drehung_x, Drehung_y, Drehung_z}) EXPECT_NEAR(w, 0.0, 1e-12);
}

TEST_F(Bildbefehle, DrawingFactorsAndZoomStayInTheirBounds) {
  CMainFrame f;
  Listen({Platz_KNOT, Platz_LAFA});
  for (int k = Bildart_System; k <= Bildart_Stabilitaet; ++k) Zeichenfaktor[k] = 1.0;
  Bilder_Modus = 1;
  ScreenFaktor = 12.0;
  f.Befehle_aktualisieren();
  f.Befehl(Bef_Zeichenfaktor_plus)->trigger();
  f.Befehl(Bef_Zeichenfaktor_plus)->trigger();
  for (int k = Bildart_Lasten; k <= Bildart_Knotenkraefte; ++k)
    EXPECT_DOUBLE_EQ(Zeichenfaktor[k], 1.5625) << k;
  EXPECT_EQ(Zeichenfaktor[Bildart_System], 1.0);
  EXPECT_EQ(Zeichenfaktor[Bildart_Stabilitaet], 1.0);
  EXPECT_EQ(ScreenFaktor, 10.0) << "the factor change redraws at the standard size";
  f.Befehl(Bef_Zeichenfaktor_minus)->trigger();
  EXPECT_DOUBLE_EQ(Zeichenfaktor[Bildart_M], 1.25);
  f.Befehl(Bef_Zeichenfaktor_eins)->trigger();
  EXPECT_EQ(Zeichenfaktor[Bildart_M], 1.0);
  // Mode 2: only the factor of the kind shown.
  Bilder_Modus = 2;
  Zeichenfaktor_aktuell = 2.0;
  f.Befehl(Bef_Zeichenfaktor_plus)->trigger();
  EXPECT_EQ(Zeichenfaktor_aktuell, 2.5);
  EXPECT_EQ(Zeichenfaktor[Bildart_M], 1.0);
  // Without loads nothing changes.
  Listen({Platz_KNOT});
  f.Befehl(Bef_Zeichenfaktor_plus)->trigger();
  EXPECT_EQ(Zeichenfaktor_aktuell, 2.5);

  // Zoom: steps of 0.5, never below 1 (no division by zero) nor above the upper bound.
  ScreenFaktor = 10.0;
  Scroll_x = 30;
  f.Befehl(Bef_Bild_groesser)->trigger();
  EXPECT_EQ(ScreenFaktor, 10.5);
  EXPECT_EQ(Scroll_x, 0);
  ScreenFaktor = 1.2;
  f.Befehl(Bef_Bild_kleiner)->trigger();
  f.Befehl(Bef_Bild_kleiner)->trigger();
  EXPECT_EQ(ScreenFaktor, Screenfaktor_min);
  ScreenFaktor = Screenfaktor_max;
  f.Befehl(Bef_Bild_groesser)->trigger();
  EXPECT_EQ(ScreenFaktor, Screenfaktor_max);
  Seiten_Modus = 1;
  f.Befehl(Bef_Bild_neu)->trigger();
  EXPECT_EQ(ScreenFaktor, 10.0);
  EXPECT_EQ(Seiten_Modus, 0);
}

TEST_F(Bildbefehle, ZoomBoxFillsTheWindowWithTheBox) {
  Pixel_pro_mm = Zoom = 10.0;
  Scroll_x = Scroll_y = 0;
  // A box of 50 x 20 mm at (30 mm, 100 mm) into a client of 200 x 200 mm: width decides, factor 4.
  const double f = Zoombox_anwenden(300, 1000, 500, 200, 2000, 2000);
  EXPECT_DOUBLE_EQ(f, 4.0);
  EXPECT_DOUBLE_EQ(Pixel_pro_mm, 40.0);
  EXPECT_EQ(Scroll_x, 30);
  EXPECT_EQ(Scroll_y, 100);
  // A second box inside the first: the shift adds up in sheet millimetres.
  Zoombox_anwenden(400, 0, 1000, 1000, 2000, 2000);
  EXPECT_EQ(Scroll_x, 40);
  EXPECT_EQ(Scroll_y, 100);
  EXPECT_DOUBLE_EQ(Pixel_pro_mm, 80.0);
}

}  // namespace

namespace {

// The frame of 100 x 100 mm at (10, 10) mm, 10 units per mm: 960 x 940 units inside the
// margins of 2 mm (left, right, top) and 4 mm (bottom).
TEST(Eingefuegtes_Bild, KeepsItsProportionsCentredInTheFrame) {
  const Rechteck R{10, 110, 110, 10};
  // Wide: full width, height 50 * 960 / 200 = 240, (940 - 240) / 2 = 350 below the top.
  EXPECT_EQ(Einfuegerechteck(R, 10, 200, 50), (Rechteck{120, 730, 1080, 490}));
  // Tall: full height, width 50 * 940 / 200 = 235, (960 - 235) / 2 = 362 from the left.
  EXPECT_EQ(Einfuegerechteck(R, 10, 50, 200), (Rechteck{482, 1080, 717, 140}));
}

TEST_F(Bildbefehle, InsertedPictureComesAndGoes) {
  CMainFrame f;
  QImage rot(40, 20, QImage::Format_RGB32);
  rot.fill(Qt::red);
  const std::string Datei = (Ordner / "skizze.bmp").string(), kein_Bild = (Ordner / "keins.jpg").string();
  ASSERT_TRUE(rot.save(QString::fromStdString(Datei)));
  std::ofstream(kein_Bild) << "kein Bild";
  std::string Antwort = kein_Bild;
  Bilddatei_waehlen() = [&](const std::string &) { return Antwort; };
  f.Befehle_aktualisieren();
  QAction *a = f.Befehl(Bef_Bild_einfuegen);
  a->trigger();
  EXPECT_EQ(Bild_eingefuegt, 0) << "a file that does not load inserts nothing";
  Antwort = Datei;
  a->trigger();
  EXPECT_EQ(Bild_eingefuegt, 1);
  EXPECT_EQ(Bild_Pfad, Datei);

  // Drawn into its frame at one pixel per unit: red in the middle, white above it.
  Bild_Rechteck[900] = {10, 110, 110, 10};
  Pixel_pro_mm = 10;
  QImage Seite(1200, 1200, QImage::Format_RGB32);
  Seite.fill(Qt::white);
  {
    QPainter p(&Seite);
    QtZeichenflaeche dc(p, 1.0);
    dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
    dc.Fensterursprung_setzen(0, 1200);
    Eingefuegtes_Bild_zeichnen(dc, p);
  }
  // Picture 40 x 20: height 480, top at 1080 - 240 = 840 units, that is row 360.
  EXPECT_EQ(Seite.pixelColor(600, 600), QColor(Qt::red));
  EXPECT_EQ(Seite.pixelColor(600, 340), QColor(Qt::white));

  a->trigger();
  EXPECT_EQ(Bild_eingefuegt, 0) << "the second command removes it";
  EXPECT_TRUE(Bild_Bitmap.isNull());
  Bilddatei_waehlen() = [](const std::string &) { return std::string(); };
}

}  // namespace
