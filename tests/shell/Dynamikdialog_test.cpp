// The eigenfrequency and dynamics options dialog on the offscreen platform: what it opens
// with in either mode, what OK stores, the mode-count limit, and the close as cancelled
// without dynamic load cases.
#include <QAbstractItemView>
#include <QComboBox>
#include <filesystem>

#include "Befehlstest.h"
#include "analysis/Analyseeinstellungen.h"
#include "dynamics/Eigenfrequenzen.h"
#include "dynamics/Zeitverlauf.h"
#include "dynamics/ui/ErsterLF.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Eingabedatei.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"

namespace {

namespace fs = std::filesystem;

// Drives CErsterLF in its two modes, which Dyn_Lasten selects before construction: 0 for
// eigenfrequencies, 1 for the time-step run. The tests load a real input file, override single
// shared variables, build the dialog, type into its controls and read the variables after OK. The
// order matters, because the constructor reads the variables and in dynamic mode already changes
// one. Some ids change their meaning with the mode: 1014 holds the mode count in one and the time
// step in the other.
class Dynamikdialog : public Befehlstest {
 protected:
  // Two-storey plane frame, four carrying nodes with masses (12 free degrees of freedom),
  // load case 1 an earthquake; PARA MODE 0.5 .. 1.0 s by 0.05 s, time diagram at DOF 4.
  void Rahmen_laden() {
    // Works on a copy in the test's own folder, so that nothing done to the input reaches the
    // shared test data.
    const fs::path Pfad = Ordner / "beben.txt";
    fs::copy_file(Testdaten("rechnen_beben.txt"), Pfad, fs::copy_options::overwrite_existing);
    Eingabedatei_Name = Pfad.string();
    // A failed ASSERT leaves only this helper; the calling test goes on, with Eingabe_geladen not
    // set here.
    ASSERT_NE(Eingabedatei_lesen(), 0);
    Eingabe_geladen = 1;
  }
  static QLineEdit *Edit(const QWidget *d, int id) { return Steuerelement<QLineEdit>(d, id); }
  static QRadioButton *Radio(const QWidget *d, int id) { return Steuerelement<QRadioButton>(d, id); }
  static QComboBox *Richtung(const QWidget *d) { return Steuerelement<QComboBox>(d, 1080); }
  // Clicks the real button, so its connection is tested along with the storing.
  static void OK(QDialog &d) { Steuerelement<QPushButton>(&d, 1)->click(); }
  static bool Hellgelb_hinterlegt(const QWidget *w) {
    return w->palette().color(QPalette::Base) == Hellgelb();
  }
};

TEST_F(Dynamikdialog, EigenfrequencyModeOpensOnItsDefaultsAndStoresWhatIsTyped) {
  Rahmen_laden();
  Dyn_Lasten = 0;
  // A count of 0 is no usable setting; the dialog opens with 3 instead.
  nEigenfrequenzen = 0;
  Eigenfrequenz_Verfahren = 5;
  // The field shows a thousand times the stored bound: 1e-6 appears as 0.001, and 0.002 typed
  // below is stored as 2e-6.
  Fehlerschranke = 1e-6;
  mit_Stabausfall = 1;
  CErsterLF d;
  EXPECT_EQ(d.objectName(), "154");
  EXPECT_EQ(d.windowTitle(), "Ermittlung der Eigenfrequenzen");
  EXPECT_EQ(Edit(&d, 1014)->text(), "3");
  EXPECT_EQ(Edit(&d, 1013)->text(), "0.001");
  EXPECT_TRUE(Radio(&d, 1022)->isChecked()) << "a method outside 0..1 opens on Jacobi";
  EXPECT_EQ(Steuerelement<QLabel>(&d, 1067)->text(), "            -->  n =");
  for (int id : {1003, 1015, 1016, 1080, 1029, 1065, 1066, 1068, 1069, 1070, 1121})
    EXPECT_TRUE(Steuerelement<QWidget>(&d, id)->isHidden()) << id;
  EXPECT_FALSE(Edit(&d, 1014)->isHidden());
  EXPECT_TRUE(Steuerelement<QWidget>(&d, 1004)->isHidden()) << "no tension-only or compression-only member";
  EXPECT_TRUE(Hellgelb_hinterlegt(Steuerelement<QListWidget>(&d, 1001)));
  EXPECT_GE(Steuerelement<QListWidget>(&d, 1001)->count(), 2) << "input and result file";

  d.open();
  // The fraction is cut off, not rounded: 4.9 is stored as 4.
  Edit(&d, 1014)->setText("4.9");
  Edit(&d, 1013)->setText("0.002");
  OK(d);
  EXPECT_EQ(d.m_bOK, 1);
  EXPECT_EQ(nEigenfrequenzen, 4);
  EXPECT_DOUBLE_EQ(Fehlerschranke, 2e-6);
  EXPECT_EQ(Eigenfrequenz_Verfahren, 1);
  EXPECT_EQ(mit_Stabausfall, 0);
  // The time window and the time diagram belong to the dynamic mode.
  EXPECT_DOUBLE_EQ(ZeitBeginn, 0.5);
  EXPECT_DOUBLE_EQ(ZeitEnde, 1.0);
  EXPECT_DOUBLE_EQ(ZeitSchritt, 0.05);
  EXPECT_EQ(iZeitKnoten, 4);
}

// The frame has 12 free degrees of freedom: more modes do not exist.
TEST_F(Dynamikdialog, ModeCountIsLimitedToTheFreeDegreesOfFreedom) {
  Rahmen_laden();
  Dyn_Lasten = 0;
  nEigenfrequenzen = 5;
  CErsterLF d;
  d.open();
  // Just below and just above the range, a negative number, and one too large for an int, which
  // must be refused like the others.
  for (const char *n : {"0", "13", "-2", "1e12"}) {
    dienste().Meldungen.clear();
    Edit(&d, 1014)->setText(n);
    OK(d);
    EXPECT_TRUE(d.isVisible()) << n;
    EXPECT_TRUE(Meldung_enthaelt("Geben Sie eine ganze Zahl zwischen 1 und 12 ein.")) << n;
    EXPECT_EQ(d.focusWidget(), Edit(&d, 1014)) << n;
    EXPECT_EQ(nEigenfrequenzen, 5) << n;
  }
  // The upper limit itself is accepted.
  Edit(&d, 1014)->setText("12");
  OK(d);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(nEigenfrequenzen, 12);

  // The smallest eigenfrequency reads no count.
  CErsterLF v;
  v.open();
  Radio(&v, 1021)->click();
  // Refused above, 0 passes here because the other method is chosen; the stored count stays at 12.
  Edit(&v, 1014)->setText("0");
  OK(v);
  EXPECT_FALSE(v.isVisible());
  EXPECT_EQ(Eigenfrequenz_Verfahren, 0);
  EXPECT_EQ(nEigenfrequenzen, 12);
}

TEST_F(Dynamikdialog, SpectrumLoadsAlwaysTakeTheJacobiMethod) {
  Rahmen_laden();
  Dyn_Lasten = 0;
  Spektrum_Ersatzlasten = 1;
  // Method 0 is overruled twice: on opening, where 1022 is ticked, and on OK, although 1021 was
  // clicked.
  Eigenfrequenz_Verfahren = 0;
  CErsterLF d;
  EXPECT_TRUE(Radio(&d, 1022)->isChecked());
  d.open();
  Radio(&d, 1021)->click();
  OK(d);
  EXPECT_EQ(Eigenfrequenz_Verfahren, 1);
}

// Node and direction of the time diagram by structure type, and back unchanged on OK.
TEST_F(Dynamikdialog, DynamicModeOpensOnTheTimeDiagramNodeAndDirection) {
  Rahmen_laden();
  // iZeit numbers the degrees of freedom through all nodes, and Eintraege is also their number per
  // node. With 3 per node, 15 = (5 - 1) * 3 + 3 is node 5, third direction; with 6 per node, 12 is
  // node 2, sixth direction. 0 means no diagram and opens on node 1 with the direction empty.
  const struct {
    int *Typ;
    int iZeit;
    const char *Knoten, *Richtung;
    int Eintraege;
  } Faelle[] = {
      {&isORVO, 15, "5", "M", 3},  {&isORVO, 0, "1", "", 3},
      {&isROST, 2, "1", "V", 3},  // the grillage's w is its second degree of freedom
      {&isROST, 7, "3", "xx", 3},  {&isFAWE, 6, "2", "z", 3},
      {&isRAHM, 12, "2", "zz", 6},
  };
  for (const auto &c : Faelle) {
    // Clears the type left by the input file or the previous row; it must come before the row's
    // own flag is set.
    Strukturtyp_zuruecksetzen();
    *c.Typ = 1;
    Dyn_Lasten = 1;
    // Set to 1 in each round, so the 0 expected below shows that the constructor itself changes
    // the method, before any OK.
    Eigenfrequenz_Verfahren = 1;
    iZeitKnoten = c.iZeit;
    CErsterLF d;
    EXPECT_EQ(d.windowTitle(), "Erdbeben - Zeitschrittverfahren nach Newmark");
    EXPECT_EQ(Eigenfrequenz_Verfahren, 0) << "dynamic runs take the modal path";
    EXPECT_EQ(Edit(&d, 1016)->text(), c.Knoten) << c.iZeit;
    EXPECT_EQ(Richtung(&d)->currentText(), c.Richtung) << c.iZeit;
    EXPECT_EQ(Richtung(&d)->count(), c.Eintraege);
    d.open();
    OK(d);
    EXPECT_EQ(iZeitKnoten, c.iZeit);
  }
}

TEST_F(Dynamikdialog, DynamicModeStoresTheTimeWindowAndNoDiagramWithoutDirection) {
  Rahmen_laden();
  Dyn_Lasten = 1;
  iZeitKnoten = 15;
  CErsterLF d;
  EXPECT_EQ(Radio(&d, 1021)->text(), "Zeitdiagramm für Knotenverformungen");
  EXPECT_TRUE(Radio(&d, 1022)->isHidden());
  EXPECT_TRUE(Radio(&d, 1029)->isHidden());
  // These three fields are begin, step and end of the time window, here as read from the input
  // file.
  EXPECT_EQ(Edit(&d, 1003)->text(), "0.5");
  EXPECT_EQ(Edit(&d, 1014)->text(), "0.05");
  EXPECT_EQ(Edit(&d, 1015)->text(), "1");
  EXPECT_TRUE(Hellgelb_hinterlegt(Richtung(&d)->view()));
  d.open();
  Radio(&d, 1021)->click();
  EXPECT_TRUE(Edit(&d, 1016)->isEnabled()) << "the time diagram follows the node";
  Edit(&d, 1003)->setText("0.2");
  Edit(&d, 1014)->setText("0.01");
  Edit(&d, 1015)->setText("2");
  Edit(&d, 1016)->setText("3");
  // Index -1 leaves the box without a choice; the node 3 typed above then has no effect, and the
  // old 15 becomes 0.
  Richtung(&d)->setCurrentIndex(-1);
  OK(d);
  EXPECT_EQ(d.m_bOK, 1);
  EXPECT_DOUBLE_EQ(ZeitBeginn, 0.2);
  // The current time is set to the new begin of the window as well.
  EXPECT_DOUBLE_EQ(Zeit, 0.2);
  EXPECT_DOUBLE_EQ(ZeitSchritt, 0.01);
  EXPECT_DOUBLE_EQ(ZeitEnde, 2);
  EXPECT_EQ(iZeitKnoten, 0) << "no direction, no time diagram";
  EXPECT_EQ(Dyn_Lasten, 1);
}

TEST_F(Dynamikdialog, WithoutDynamicLoadCasesItClosesAsCancelled) {
  Rahmen_laden();
  // Takes away the frame's only dynamic load case while Dyn_Lasten still asks for the dynamic
  // mode.
  LaFaDyn[1][1] = 0;
  Dyn_Lasten = 1;
  CErsterLF d;
  EXPECT_TRUE(Meldung_enthaelt("Es sind keine dynamischen Lasten vorhanden!"));
  // The message has already come from the constructor. DoModal() must return by itself, since
  // nobody is there to close the dialog.
  EXPECT_EQ(d.DoModal(), 0);
  EXPECT_DOUBLE_EQ(ZeitBeginn, 0.5);
  EXPECT_EQ(iZeitKnoten, 4);
}

}  // namespace
