// The list window: its lines, its heading search and its place in the window program.
#include "ablauf/Listenfenster.h"

#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <fstream>
#include <iterator>

#include "Fenstertest.h"
#include "drawing/Seitenmodus.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "pictures/Anforderungen.h"
#include "shell/Ansichtsdienste.h"
#include "shell/Befehlsnummern.h"
#include "shell/Eingabe.h"
#include "shell/MainFrm.h"
#include "shell/Statusleiste.h"
#include "shell/cOrvoView.h"
#include "stressstrain/Varnok_Lauf.h"
#include "stressstrain/Varnok_Zustand.h"

namespace {

class Listenfenstertest : public Fenstertest {
 protected:
  std::filesystem::path schreiben(const char *Name, const std::string &Inhalt) {
    const auto p = Ordner / Name;
    std::ofstream(p, std::ios::binary) << Inhalt;
    return p;
  }
  static std::string lesen(const std::filesystem::path &p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::string> Zeilen(const QListWidget *l) {
    std::vector<std::string> z;
    for (int i = 0; i < l->count(); ++i) z.push_back(l->item(i)->text().toStdString());
    return z;
  }
  // The list window of the frame's view.
  static Listenfenster *Listenwerkzeug(CMainFrame &f) {
    auto *v = qobject_cast<CCOrvoView *>(f.m_wndSplitter->widget(0));
    return v ? static_cast<Listenfenster *>(v->m_pEingabe.get()) : nullptr;
  }
  // The frame shown after its first pass, with the status-line command list in a help
  // folder of the test.
  std::unique_ptr<CMainFrame> Rahmen_mit_Befehlsliste() {
    std::filesystem::create_directories(Ordner / "hilfe");
    std::filesystem::copy_file(std::filesystem::path(TRAMINO_HILFE) / "StatusBefehle.txt",
                               Ordner / "hilfe" / "StatusBefehle.txt");
    Ansichtsdienste_einrichten();
    auto f = std::make_unique<CMainFrame>();
    f->show();
    Anforderungen_bearbeiten();  // the first pass names the help folder beside the program
    Hilfe_Ordner = (Ordner / "hilfe").string();
    return f;
  }
  static int oben(const QListWidget *l) {
    const QModelIndex i = l->indexAt(QPoint(1, 1));
    return i.isValid() ? i.row() : -1;
  }
};

}  // namespace

TEST_F(Listenfenstertest, HeadingSearchWrapsAndNeverLandsOnTheFirstLineUpwards) {
  const std::vector<std::string> z = {
      "Stab 1 Kopf", "Knotenkoordinaten", "Stab 2", "Material", "Stab 3", "x"};
  struct Fall {
    int oben, Code, erwartet;
  };
  const Fall Faelle[] = {
      {0, 7, 2},   // "Stab ++" from the top: the next member heading
      {4, 7, 0},   // wraps to the first line downwards
      {3, 8, 2},   // "Stab --" upwards
      {2, 8, 4},   // from line 2 upwards: line 0 is skipped, the search wraps to the end
      {0, 1, 1},   // "Knoten"
      {1, 1, 1},   // the only match: found again after a full round
      {0, 9, -1},  // "Lager": none
      {0, 42, -1},
  };
  for (const Fall &f : Faelle)
    EXPECT_EQ(Ueberschrift_suchen(z, f.oben, f.Code), f.erwartet) << f.oben << " " << f.Code;
  EXPECT_EQ(Ueberschrift_suchen({}, 0, 7), -1);
  EXPECT_EQ(Ueberschrift_suchen({"Stab 1"}, 0, 8), -1);
}

// The English list is searched with its own headings, as the list writer prints them.
TEST_F(Listenfenstertest, HeadingSearchFindsTheEnglishHeadings) {
  const std::vector<std::string> z = {"Tramino",
                                      "Nodes and Supportdescription  ",
                                      "Material      E-Modul     G-Modul      Weight   ",
                                      "Loads Loadcases",
                                      "Node Deformation  (T=Translation, R=Rotation)",
                                      "Stress Result according 1th Theorie ",
                                      "Beam Deformation in the local Beam-KoSy ",
                                      "Beam 1-1: L= 5.000,  3 model points",
                                      "Support- + Springforces per Node"};
  englisch = 1;
  for (int Code = 1; Code <= 6; ++Code) EXPECT_EQ(Ueberschrift_suchen(z, 0, Code), Code) << Code;
  EXPECT_EQ(Ueberschrift_suchen(z, 6, 7), 7);  // "Stab ++"
  EXPECT_EQ(Ueberschrift_suchen(z, 8, 8), 7);  // "Stab --"
  EXPECT_EQ(Ueberschrift_suchen(z, 0, 9), 8);
  englisch = 0;
  EXPECT_EQ(Ueberschrift_suchen(z, 0, 1), -1);
}

// A tool computing its page while the list window shows its list: the window shows the
// new list after that pass and keeps its place.
TEST_F(Listenfenstertest, OpenWindowShowsTheListAToolWroteWithItsPage) {
  Ansichtsdienste_einrichten();
  CMainFrame f;
  f.show();
  Anforderungen_bearbeiten();
  Listenfenster *l = Listenwerkzeug(f);
  ASSERT_NE(l, nullptr);
  // The stress-strain module computes its cases while the page is prepared.
  auto rechnen = [](const char *Last) {
    ListeWerkzeug = {"VARNOK", "Rechteck 30/50", "RECT E-30000", "30 50", "LAFA", Last};
    Seiten_Modus = 2;
    Varnok_starten = 1;
    Anforderung_einreihen();
    return QTest::qWaitFor([] { return Varnok_starten == 0 && !Animation_laeuft(); }, 20000);
  };
  auto zeigt = [l](const char *Text) {
    for (const std::string &z : Zeilen(l->Fenster()->Liste()))
      if (z.find(Text) != std::string::npos) return true;
    return false;
  };
  ASSERT_TRUE(rechnen("1 1 -500 0"));
  Liste_zeigen = 1;
  Liste_Art = Liste_Ergebnisse;
  Anforderung_einreihen();
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->hat_Fenster() && zeigt("N  = -500.00 kN"); }, 20000));
  l->Fenster()->Liste()->setCurrentRow(3);

  ASSERT_TRUE(rechnen("1 1 -300 0"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return zeigt("N  = -300.00 kN"); }, 20000));
  EXPECT_FALSE(zeigt("N  = -500.00 kN"));
  EXPECT_EQ(l->Fenster()->Liste()->currentRow(), 3);
  EXPECT_EQ(l->Fenster()->windowTitle(), "Ergebnisliste");
  EXPECT_EQ(Liste_zeigen, 0);
  l->Fenster_zerstoeren();
}

// A pass that starts an animation (a dynamic run's frames) reads the list written before
// it too: the window shows the new appendix while the frames run and after them.
TEST_F(Listenfenstertest, ListWrittenBeforeAnAnimationIsShown) {
  Ansichtsdienste_einrichten();
  CMainFrame f;
  f.show();
  Anforderungen_bearbeiten();
  Listenfenster *l = Listenwerkzeug(f);
  ASSERT_NE(l, nullptr);
  Liste_Anhang_Name = schreiben("Tramino_list.txt", "alte Liste\n").string();
  Liste_zeigen = 1;
  Liste_Art = Liste_Anhang;
  Anforderung_einreihen();
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->hat_Fenster() && l->Fenster()->Liste()->count() > 0; }, 20000));
  ASSERT_EQ(Zeilen(l->Fenster()->Liste()).front(), "alte Liste");

  schreiben("Tramino_list.txt", "neue Liste\n");
  Listendatei_geschrieben();
  Leerseite = 1;  // a page to draw
  iZeitModus = 2;
  Anforderungen_bearbeiten();
  EXPECT_EQ(Zeilen(l->Fenster()->Liste()).front(), "neue Liste");
  iZeitModus = 0;
  EXPECT_TRUE(QTest::qWaitFor([] { return !Animation_laeuft(); }, 20000));
  Leerseite = 0;
  l->Fenster_zerstoeren();
  Liste_Anhang_Name.clear();
}

TEST_F(Listenfenstertest, FileLinesArriveInPiecesAndTheLastLineIsShown) {
  const std::string lang(100, 'a');
  const std::string sehr_lang = std::string(129, 'b') + "cc";
  const auto p = schreiben("l.txt", "eins   \r\n" + lang + "\n" + sehr_lang + "\nÄnde ohne Zeilenende");
  std::vector<std::string> z;
  ASSERT_TRUE(Listendatei_lesen(p, z));
  EXPECT_EQ(z, (std::vector<std::string>{"eins", lang, std::string(129, 'b'), "cc", "Ände ohne Zeilenende"}));
  // A file made on Windows shows its umlauts.
  const auto w = schreiben("w.txt",
                           "Gr\xf6\xdf"
                           "e\n");
  ASSERT_TRUE(Listendatei_lesen(w, z));
  EXPECT_EQ(z, std::vector<std::string>{"Größe"});
  EXPECT_FALSE(Listendatei_lesen(Ordner / "fehlt.txt", z));
  EXPECT_TRUE(z.empty());
}

// The result list read again after the stress-strain module computed (or the structure
// again after it): the heading buttons follow the list shown, as when it was opened.
TEST_F(Listenfenstertest, HeadingButtonsFollowTheResultListReadAgain) {
  Varnok_Ergebnis = schreiben("v_erg.txt", "Lastfall 1\n").string();
  Ergebnisdatei_Name = schreiben("s_erg.txt", "Knotenkoordinaten\n").string();
  Eingabe_geladen = 1;
  Seiten_Modus = 2;
  Liste_Art = Liste_Ergebnisse;
  CEingabe d;
  d.OnInitDialog();
  ASSERT_EQ(Zeilen(d.Liste()), std::vector<std::string>{"Lastfall 1"});
  EXPECT_TRUE(Steuerelement<QPushButton>(&d, 1007)->isHidden());

  Seiten_Modus = 0;
  Listendatei_geschrieben();
  d.Inhalt_erneuern();
  ASSERT_EQ(Zeilen(d.Liste()), std::vector<std::string>{"Knotenkoordinaten"});
  EXPECT_FALSE(Steuerelement<QPushButton>(&d, 1007)->isHidden());

  Seiten_Modus = 2;
  Listendatei_geschrieben();
  d.Inhalt_erneuern();
  EXPECT_TRUE(Steuerelement<QPushButton>(&d, 1007)->isHidden());
  Seiten_Modus = 0;
  Eingabe_geladen = 0;
  Ergebnisdatei_Name.clear();
  Varnok_Ergebnis.clear();
}

TEST_F(Listenfenstertest, ResultListAfterARestartIsShownAsItIsOnDisk) {
  const std::string Inhalt = "Kopf\nKnotenkoordinaten\n??: STAB 1 2 3\nStab 1\nStab 2\nLager-Kraefte\nletzte";
  const auto p = schreiben("r_erg.txt", Inhalt);
  const auto Zeit = std::filesystem::last_write_time(p);
  Ergebnisdatei_Name = p.string();
  Eingabe_geladen = 1;
  Ergebnisse_vorhanden = 0;  // a restart: the file stems from an earlier run
  Liste_Art = Liste_Ergebnisse;
  CEingabe d;
  d.OnInitDialog();
  EXPECT_EQ(lesen(p), Inhalt);
  EXPECT_EQ(std::filesystem::last_write_time(p), Zeit);
  EXPECT_EQ(Zeilen(d.Liste()).size(), 7u);
  EXPECT_EQ(Zeilen(d.Liste()).back(), "letzte");
  EXPECT_EQ(d.windowTitle(), "Ergebnisliste");
  EXPECT_EQ(Liste_Art, 0);  // consumed

  // The buttons move the top line; "??" is shown only with results.
  d.resize(600, 60);  // a few lines visible: the top line can move
  d.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Steuerelement<QPushButton>(&d, 1161)->isHidden());
  Steuerelement<QPushButton>(&d, 1006)->click();
  EXPECT_EQ(d.Liste()->currentRow(), 5);
  d.Ueberschrift_suchen(0);
  EXPECT_EQ(d.Liste()->currentRow(), 2);
  d.Ueberschrift_suchen(8);  // "Stab --" from the top line 2: upwards wraps to the last member
  EXPECT_EQ(d.Liste()->currentRow(), 4);
}

TEST_F(Listenfenstertest, EmptyListSearchesNothingAndNoInputShowsNothing) {
  Eingabe_geladen = 0;
  Ergebnisdatei_Name = schreiben("x_erg.txt", "Stab 1\n").string();
  Liste_Art = Liste_Ergebnisse;
  CEingabe d;
  d.OnInitDialog();
  EXPECT_EQ(d.Liste()->count(), 0);
  for (int c = 0; c <= 9; ++c) d.Ueberschrift_suchen(c);
  EXPECT_EQ(d.Liste()->currentRow(), -1);
}

TEST_F(Listenfenstertest, KindsShowTheirSources) {
  ListeMeldung = {"??: Zeile 3  ->  unbekannt", "Hinweis"};
  Liste_Art = Liste_Fehler;
  {
    CEingabe d;
    d.OnInitDialog();
    EXPECT_EQ(Zeilen(d.Liste()), std::vector<std::string>(ListeMeldung.begin(), ListeMeldung.end()));
    EXPECT_EQ(d.windowTitle(), "Fehlerliste ** Fehlerliste ** Fehlerliste");
    EXPECT_TRUE(Steuerelement<QPushButton>(&d, 1007)->isHidden());
  }
  // The hints replace the requested kind while the hint request is set.
  Eingabedatei_Name = schreiben("b.TXT", "x").string();
  schreiben("b_tip.txt", "Hinweis 1\n");
  Tipp_zeigen = 1;
  Liste_Art = Liste_Eingabe;
  {
    CEingabe d;
    d.OnInitDialog();
    EXPECT_EQ(Zeilen(d.Liste()), std::vector<std::string>{"Hinweis 1"});
    EXPECT_EQ(d.windowTitle(), "   Hinweise zu diesem Beispiel:");
  }
  Tipp_zeigen = 0;
  Liste_Art = Liste_Profiltabellen;
  {
    CEingabe d;
    d.OnInitDialog();
    const auto z = Zeilen(d.Liste());
    ASSERT_GT(z.size(), 10u);
    EXPECT_EQ(z[0].substr(0, 5), "  IPE");
    EXPECT_EQ(z.back(), "Hinweis: Mpl,y,k = 2*Sy*fy,k");
    EXPECT_EQ(Steuerelement<QPushButton>(&d, 1064)->text(), "HEA");
    Steuerelement<QPushButton>(&d, 1064)->click();
    EXPECT_EQ(Zeilen(d.Liste())[0].substr(0, 5), "  HEA");
    Steuerelement<QPushButton>(&d, 1000)->click();  // " T": no table, the list stays
    EXPECT_EQ(Zeilen(d.Liste())[0].substr(0, 5), "  HEA");
  }
}

TEST_F(Listenfenstertest, QuestionMarkOpensTheCommandListWhereverItIsTyped) {
  const auto Rahmen = Rahmen_mit_Befehlsliste();
  CMainFrame &f = *Rahmen;
  auto *v = qobject_cast<CCOrvoView *>(f.m_wndSplitter->widget(0));
  ASSERT_NE(v, nullptr);
  ASSERT_NE(v->m_pEingabe, nullptr);
  // The list commands enable themselves with the window.
  f.Befehle_aktualisieren();
  ASSERT_NE(Status_Edit, nullptr);
  auto *l = static_cast<Listenfenster *>(v->m_pEingabe.get());
  // Typed in the command line or over the sheet.
  for (QWidget *Ort : {static_cast<QWidget *>(Status_Edit), static_cast<QWidget *>(v)}) {
    SCOPED_TRACE(Ort->metaObject()->className());
    Ort->setFocus();
    QTest::keyClick(Ort, '?');
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(l->hat_Fenster());
    EXPECT_EQ(l->Fenster()->windowTitle(), "   Befehle für die Statuszeile:");
    const auto z = Zeilen(l->Fenster()->Liste());
    ASSERT_FALSE(z.empty());
    EXPECT_NE(std::find_if(z.begin(), z.end(),
                           [](const std::string &s) { return s.find("MINWERT") != std::string::npos; }),
              z.end());
    EXPECT_EQ(Fehlerliste_zeigen, 0);
    // Closing from the system menu ends the window; the next request makes a new one.
    l->Fenster()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(l->hat_Fenster());
  }
}

// Every list request shows its list in front at once, whether a list window is open or
// not; none stays waiting to pop up later (and take the next key).
TEST_F(Listenfenstertest, EveryListRequestShowsItsListAtOnceWithAWindowOpen) {
  const auto Rahmen = Rahmen_mit_Befehlsliste();
  CMainFrame &f = *Rahmen;
  Eingabedatei_Name = schreiben("e.txt", "ORVO\nT\nT\nKNOT\n1 0 0\nENDE\n").string();
  auto *v = qobject_cast<CCOrvoView *>(f.m_wndSplitter->widget(0));
  ASSERT_NE(v, nullptr);
  auto *l = Listenwerkzeug(f);
  ASSERT_NE(l, nullptr);
  const auto Befehl = [&f](int id) {
    return [&f, id] {
      f.Befehle_aktualisieren();
      ASSERT_TRUE(f.Befehl(id)->isEnabled()) << id;
      f.Befehl(id)->trigger();
    };
  };
  const std::pair<std::function<void()>, int> Anfragen[] = {
      {Befehl(Bef_Eingabeliste_zeigen), Liste_Eingabe},
      {Befehl(Bef_Fehlerliste_Protokolle), Liste_Fehler},
      {[] { QTest::keyClick(Status_Edit, '?'); }, Liste_Statusbefehle},
      {Befehl(Bef_Eingabeliste_zeigen), Liste_Eingabe},
      {[] {  // the bracing tool's appendix
         Liste_zeigen = 1;
         Liste_Art = Liste_Anhang;
         Anforderung_einreihen();
       },
       Liste_Anhang},
      {Befehl(Bef_Eingabeliste_zeigen), Liste_Eingabe},
  };
  for (const auto &[Anfrage, Art] : Anfragen) {
    SCOPED_TRACE(Art);
    // The window drops behind the main window.
    if (l->hat_Fenster()) {
      l->Fenster()->lower();
      f.activateWindow();
      f.raise();
    }
    Anfrage();
    QTRY_VERIFY(l->hat_Fenster() && l->Fenster()->windowTitle().toStdString() == Listentitel(Art));
    EXPECT_TRUE(l->Fenster()->isVisible());
    EXPECT_EQ(Liste_zeigen, 0);
    EXPECT_EQ(Fehlerliste_zeigen, 0);
  }
  // Nothing waits: once the window is closed, no pass opens it again.
  l->Fenster()->close();
  for (int i = 0; i < 3; ++i) Anforderungen_bearbeiten(), QCoreApplication::processEvents();
  EXPECT_FALSE(l->hat_Fenster());
}
