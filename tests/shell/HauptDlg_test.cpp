// The block editor: help sections cut from bytes, the RTF reader, the editor text and
// its lines, the dialog on the offscreen platform (OK, "Zeigen", Cancel, Tab, material
// picker, hint and keyword lists) and the band between help pane and edit.
#include "shell/HauptDlg.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Fenstertest.h"
#include "ablauf/Blockbearbeitung.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Listenwerkzeuge.h"
#include "analysis/Auswertestand.h"
#include "model/Eingabedatei.h"
#include "model/Knotentabelle.h"
#include "pictures/Bildzustand.h"
#include "shell/Blockhilfe.h"
#include "shell/Blocktext.h"
#include "stressstrain/Aussteifung.h"
#include "stressstrain/Varnok_Eingabe.h"
#include "stressstrain/Varnok_Lauf.h"
#include "stressstrain/Varnok_Zustand.h"

namespace {

std::string Bytes_von(const std::filesystem::path &p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// ---- help sections -------------------------------------------------------------------

TEST(Hilfeabschnitt, MarkersCutTheSectionOfTheBlock) {
  const std::string Kopf = "{\\rtf1 K";
  const std::string Datei = Kopf + "$0Einleitung$2Stabtext$3Lagertext$4Federtext$$}";
  struct Fall {
    std::string Bytes;
    int Block;
    std::string erwartet;
  } Faelle[] = {
      {Datei, 2, Kopf + "Stabtext}"},
      {Datei, 3, Kopf + "Lagertext}"},
      {Datei, 1, Kopf + "}"},     // a block without letters: only $0 and $$ act
      {"abc$xdef", 1, "abcdef"},  // other markers are dropped
      {"abc$", 2, "abc"},         // "$" as the last byte ends the text
      {"ab\xff"
       "cd",
       2, "ab"},                          // a byte 255 ends the text
      {"$0x$ay$Bz$bw$Av$$}", 13, "yv}"},  // block 13 also copies between $A and $B
      {"$0x$ay$Bz$bw$Av$$}", 12, "wv}"},  // for block 12 "a" ends nothing, "b" starts
      {"$0x$9Q$aS$$}", 10, "Q}"},
      {"$0x$Aa$$}", 12, "}"},  // "A" is no letter of block 12: copying stays off until $$
  };
  for (const Fall &f : Faelle)
    EXPECT_EQ(Hilfeabschnitt_schneiden(f.Bytes, f.Block), f.erwartet) << f.Bytes << " block " << f.Block;
}

TEST(Hilfeabschnitt, FilesPerBlockAndStructureType) {
  EXPECT_EQ(Hilfedatei_Name(1, Hilfetyp::ROST), "KNOT2D.rtf");
  EXPECT_EQ(Hilfedatei_Name(1, Hilfetyp::FAWE), "KNOT3D.rtf");
  EXPECT_EQ(Hilfedatei_Name(12, Hilfetyp::RAHM), "RAHM.rtf");
  EXPECT_EQ(Hilfedatei_Name(10, Hilfetyp::ORVO), "QULI.rtf");
  EXPECT_EQ(Hilfedatei_Name(52, Hilfetyp::ORVO), "Varnok.rtf");
  for (int b : {11, 21, 24, 99}) EXPECT_EQ(Hilfedatei_Name(b, Hilfetyp::ORVO), "") << b;
}

// The stress-strain help names every keyword the reader accepts in a heading of its own,
// followed by the line format.
TEST(Hilfeabschnitt, StressStrainHelpDescribesEveryKeyword) {
  std::ifstream f(std::filesystem::path(TRAMINO_HILFE) / "Varnok.rtf", std::ios::binary);
  std::stringstream b;
  b << f.rdbuf();
  const std::vector<Hilfelauf> L = RTF_lesen(b.str());
  std::set<int> Ueberschriften;
  for (std::size_t i = 0; i < L.size(); ++i) {
    if (!L[i].fett) continue;
    const int Code = Varnok_Schluesselwort(L[i].Text.substr(0, L[i].Text.find(' ')));
    if (Code == 0) continue;
    Ueberschriften.insert(Code);
    ASSERT_LT(i + 1, L.size());
    EXPECT_FALSE(L[i + 1].fett) << L[i].Text << ": a description follows";
    EXPECT_GT(L[i + 1].Text.size(), 5u) << L[i].Text;
  }
  for (const char *w :
       {"POLY", "DUEW", "RUND", "RECT", "PLBA", "STPR", "PUNK", "PUKR", "PREC", "PUR4", "PUR6",
        "PUR8", "ITER", "LAFA", "MAT1", "MAT2", "FAKT", "ZWER", "SPEI", "KURZ", "ENDE"})
    EXPECT_EQ(Ueberschriften.count(Varnok_Schluesselwort(w)), 1u) << w;
  const std::string Klartext = RTF_Klartext(L);
  EXPECT_NE(Klartext.find("dünnwandig"), std::string::npos);
  EXPECT_NE(Klartext.find("name  basis  gammaM"), std::string::npos);
}

TEST(RTF, ReaderGivesTextWithFormats) {
  struct Fall {
    const char *Rtf;
    const char *Text;
  } Faelle[] = {
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0;}Hallo\\par Welt}", "Hallo\nWelt"},
      {"{\\rtf1 Gr\\'fc\\'dfe \\'c4rger}", "Grüße Ärger"},
      {"{\\rtf1 a\\tab b\\line c}", "a\tb\nc"},
      {"{\\rtf1 x{\\*\\generator Foo;}y}", "xy"},
      {"{\\rtf1 \\{1\\} \\\\ z}", "{1} \\ z"},
      {"{\\rtf1\\uc1 \\u8364?uro}", "€uro"},
      {"{\\rtf1 Zeile\r\neins}", "Zeileeins"},
  };
  for (const Fall &f : Faelle) EXPECT_EQ(RTF_Klartext(RTF_lesen(f.Rtf)), f.Text) << f.Rtf;
  const auto l = RTF_lesen("{\\rtf1 a{\\b fett}b\\i kursiv\\i0 c}");
  ASSERT_EQ(l.size(), 5u);
  EXPECT_TRUE(l[1].fett);
  EXPECT_EQ(l[1].Text, "fett");
  EXPECT_FALSE(l[2].fett);
  EXPECT_TRUE(l[3].kursiv);
  EXPECT_FALSE(l[4].kursiv);
  // Fonts marked \fmodern in the font table are of fixed pitch.
  const auto m =
      RTF_lesen("{\\rtf1\\deff1{\\fonttbl{\\f0\\fmodern Courier New;}{\\f1\\fswiss Arial;}}a{\\f0 x  y}b}");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_FALSE(m[0].fest);
  EXPECT_TRUE(m[1].fest);
  EXPECT_EQ(m[1].Text, "x  y");
  EXPECT_FALSE(m[2].fest);
}

TEST(Hilfeabschnitt, KeywordsOfTheLoadBlockByStructureType) {
  auto Buchstaben = [](Hilfetyp t) {
    std::string s;
    for (const auto &k : Stichwortliste(12, t)) s += k.Buchstabe;
    return s;
  };
  EXPECT_EQ(Buchstaben(Hilfetyp::ORVO), "12KEWGTBDPLSZV");
  EXPECT_EQ(Buchstaben(Hilfetyp::RAHM), "12KEWGTBDLSZV");
  EXPECT_EQ(Buchstaben(Hilfetyp::ROST), "12KEWGTBDLSZ");
  EXPECT_EQ(Buchstaben(Hilfetyp::FAWE), "12KWLZ");
  EXPECT_EQ(Stichwortliste(12, Hilfetyp::FAWE)[0].Eintrag, "LAFA");
  EXPECT_EQ(Stichwortliste(10, Hilfetyp::ORVO).size(), 15u);
  EXPECT_EQ(Stichwortliste(52, Hilfetyp::ORVO).size(), 17u);
  EXPECT_TRUE(Stichwortliste(1, Hilfetyp::ORVO).empty());

  const std::vector<std::string> Zeilen = {"Lasten", "aus Gewicht", "Eigenlast GG",
                                           "Gleichlasten auf  Stäben"};
  EXPECT_EQ(Hilfe_Zielzeile(Zeilen, 12, 'W'), 1);  // the line above the match
  EXPECT_EQ(Hilfe_Zielzeile(Zeilen, 12, 'G'), 3);
  EXPECT_EQ(Hilfe_Zielzeile(Zeilen, 12, 'T'), -1);
  EXPECT_EQ(Hilfe_Zielzeile({"x", "   Q1 RQ 30 40"}, 10, '3'), 1);
  EXPECT_EQ(Hilfe_Zielzeile({std::string(130, 'x') + "Eigenlast"}, 12, 'W'), -1);  // beyond 128 characters
}

// ---- editor text ---------------------------------------------------------------------

TEST(Editortext, CaseHeadersSeparatorsAndLines) {
  struct Fall {
    const char *Zeile;
    const char *Ergebnis;
    bool gekuerzt;
  } Faelle[] = {
      {"LAKO  Kombination1", "LAKO Kombin", true},
      {"LAFA  g", "LAFA  g", false},
      {"LAFA  Eigengewicht // ständig", "LAFA Eigeng  // ständig", true},
      {"// LAFA Wind von links", "// LAFA Wind von links", false},
      {"GV 5 1  // LAFA", "GV 5 1  // LAFA", false},
      {"lafa  schnee_und_eis", "LAFA schnee", true},
  };
  for (const Fall &f : Faelle) {
    bool g = false;
    EXPECT_EQ(Kopfzeile_normalisieren(f.Zeile, &g), f.Ergebnis) << f.Zeile;
    EXPECT_EQ(g, f.gekuerzt) << f.Zeile;
  }
  const std::string t = Editortext_aufbauen({"LAFA g", "GV 5 1", "LAFA p", "// LAFA Wind", "KV 3 2"});
  EXPECT_EQ(t, "LAFA g\r\nGV 5 1\r\n//---------\r\nLAFA p\r\n// LAFA Wind\r\nKV 3 2\r\n");
  // Opened again, the separator is a "//" line above the header: nothing is stacked.
  EXPECT_EQ(Editortext_aufbauen(Editortext_zerlegen(t)), t);
  EXPECT_EQ(Editortext_zerlegen("a\r\n\r\nb\r\n  \r\n\r\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Editortext_zerlegen("a\nb"), (std::vector<std::string>{"a", "b"}));
}

// ---- the dialog ----------------------------------------------------------------------

class Blockeditor : public Fenstertest {
 protected:
  void SetUp() override {
    Fenstertest::SetUp();
    Editor_zuruecksetzen();
    isORVO = 1;
  }
  void TearDown() override {
    Blockeditor_Dienst() = {};
    Editor_zuruecksetzen();
    Fenstertest::TearDown();
  }
  static void Editor_zuruecksetzen() {
    Editor_Rechteck[0] = Editor_Rechteck[1] = 200;
    Editor_Rechteck[2] = 1184;
    Editor_Rechteck[3] = 800;
    Editor_Teilung = 0.4;
    Editor_normal = 1;
    Editor_Platz_gemerkt = 0;
    Editor_AlleGleich = 0;
    Editor_zeigt = 0;
  }
  static Blockeditor_Auftrag Auftrag(int Block, Zeilenliste z, const char *Titel = "  Test") {
    Blockeditor_Auftrag a;
    a.Block = Block;
    a.Titel = Titel;
    a.Zeilen = std::move(z);
    return a;
  }
  static std::string Text(const CHauptDlg &d) { return d.m_Text->toPlainText().toStdString(); }
  // Runs the block command with the real editor; Bedienen acts on the open dialog.
  static void Mit_Editor(int Code, std::function<void(CHauptDlg &)> Bedienen) {
    Blockeditor_einrichten();
    QTimer::singleShot(0, [Bedienen] {
      auto *d = qobject_cast<CHauptDlg *>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      Bedienen(*d);
    });
    Block_uebernehmen(Code);
  }
};

TEST_F(Blockeditor, OkWritesTheLinesBackAndRebuildsTheBlock) {
  Mit_Editor(Block_KNOT, [](CHauptDlg &d) {
    EXPECT_EQ(d.windowTitle(), "   Knotenkoordinaten");
    EXPECT_EQ(Text(d), "1   0.   0.\n2   5.   0.\n");  // the samples of an empty block
    d.m_Text->setPlainText("1 0 0\n2 3 0\n3 3 4\n\n\n");
    d.m_OK->click();
  });
  EXPECT_EQ(ListeKNOT, (Zeilenliste{"1 0 0", "2 3 0", "3 3 4"}));
  EXPECT_EQ(Editor_OK, 1);
  EXPECT_EQ(nKnot, 3);
  EXPECT_DOUBLE_EQ(yKnot[3], 4.0);
  // The input before the edit is kept as a copy beside the input (here: in the work folder).
  EXPECT_FALSE(Kopie_Name.empty());
}

TEST_F(Blockeditor, ShowThenCancelKeepsTheAppliedLines) {
  ListeKNOT = {"1 0 0", "2 5 0"};
  Block_vorhanden[Platz_KNOT] = 1;
  Modell_aufbauen();
  ListeAUFL = {"HV 1"};
  Mit_Editor(Block_AUFL, [](CHauptDlg &d) {
    d.m_Text->setPlainText("HV 1\n\nV 2\n  \n");
    d.m_Zeigen->click();
    EXPECT_EQ(ListeAUFL, (Zeilenliste{"HV 1", "", "V 2"}));
    EXPECT_TRUE(d.isVisible());  // "Zeigen" leaves the dialog open
    d.m_Abbruch->click();
  });
  EXPECT_EQ(ListeAUFL, (Zeilenliste{"HV 1", "", "V 2"}));
}

TEST_F(Blockeditor, CaseHeadersAreShownAndStoredCutAndCommentsStay) {
  const Zeilenliste z = {"LAFA g", "GV 5 1", "// LAFA Wind von links", "LAKO  Kombination1", "1:1.35"};
  CHauptDlg d(Auftrag(Block_LAFA, z));
  EXPECT_EQ(Text(d), "LAFA g\nGV 5 1\n// LAFA Wind von links\nLAKO Kombin\n1:1.35\n");
  EXPECT_NE(dienste().Status.size(), 0u);
  EXPECT_NE(dienste().Status.at(1).find("gekürzt"), std::string::npos);
  // The hint list numbers the cases; the comment is no case.
  ASSERT_EQ(d.m_Hinweisliste->count(), 3);
  EXPECT_EQ(d.m_Hinweisliste->item(0)->text(), " 1: LAFA g");
  EXPECT_EQ(d.m_Hinweisliste->item(1)->text(), "---------------");
  EXPECT_EQ(d.m_Hinweisliste->item(2)->text(), " 2: LAKO Kombin");
  d.m_OK->click();
  EXPECT_EQ(d.m_Zeilen, (Zeilenliste{"LAFA g", "GV 5 1", "// LAFA Wind von links", "LAKO Kombin", "1:1.35"}));
}

TEST_F(Blockeditor, ChosenCaseBecomesTheTopLineAndTheBlankSheetEnds) {
  Leerseite = 1;
  Bild_ein[Bildart_System] = 0;
  Zeilenliste z = {"LAFA g"};
  for (int i = 0; i < 80; ++i) z.push_back("GV 1 " + std::to_string(i + 1));
  z.push_back("LAFA p");
  for (int i = 0; i < 40; ++i) z.push_back("KV 3 2");
  CHauptDlg d(Auftrag(Block_LAFA, z));
  EXPECT_EQ(Leerseite, 0);
  EXPECT_EQ(Bild_ein[Bildart_System], 1);
  d.resize(800, 600);
  d.show();
  QApplication::processEvents();
  ASSERT_EQ(d.m_Hinweisliste->count(), 2);
  d.m_Hinweisliste->setCurrentRow(1);                     // " 2: LAFA p"
  EXPECT_EQ(d.m_Text->verticalScrollBar()->value(), 82);  // below its separator line
}

TEST_F(Blockeditor, TabIsACharacterOfTheText) {
  CHauptDlg d(Auftrag(Block_STAB, {"1"}));
  d.show();
  d.m_OK->setFocus();  // anywhere in the dialog
  QTest::keyClick(&d, Qt::Key_Tab);
  QTest::keyClick(d.m_Text, Qt::Key_Tab);
  EXPECT_EQ(Text(d), "1\n\t\t");
}

TEST_F(Blockeditor, MaterialPickerGroupDefaultAndAllMembersEqual) {
  ListeMALI = {"HOLZ1 9000 500 500 5", "  BETON2 30000 12500 12500 25"};
  CHauptDlg d(Auftrag(Block_STAM, {"S-235 1"}));
  EXPECT_FALSE(d.m_Materialwahl->isHidden());
  EXPECT_EQ(d.m_Material->currentText(), "S-235");
  d.m_Gruppe->setCurrentIndex(3);  // "Holz"
  EXPECT_EQ(d.m_Material->currentText(), "NH-S10");
  d.m_Gruppe->setCurrentIndex(5);  // "Individuell": the first words of the MALI lines
  ASSERT_EQ(d.m_Material->count(), 2);
  EXPECT_EQ(d.m_Material->itemText(1), "BETON2");
  d.m_Gruppe->setCurrentIndex(3);
  d.m_AlleGleich->click();
  d.m_OK->click();
  EXPECT_EQ(d.m_Zeilen, Zeilenliste{"NH-S10"});
  EXPECT_EQ(Editor_AlleGleich, 1);  // kept for the next opening
  // Take-over puts the chosen name on a line of its own at the caret.
  CHauptDlg e(Auftrag(Block_STAM, {"S-235 1"}));
  e.m_AlleGleich->setChecked(false);
  e.OnAlleStaebeGleich();
  e.m_Uebernehmen->click();
  EXPECT_EQ(Text(e), "S-235 1\nS-235    ");
}

TEST_F(Blockeditor, ListsAndButtonsPerBlock) {
  CHauptDlg q(Auftrag(Block_QULI, {"QULI"}));
  EXPECT_FALSE(q.m_Stichwortliste->isHidden());
  EXPECT_EQ(q.m_Stichwortliste->count(), 15);
  EXPECT_TRUE(q.m_Hinweisliste->isHidden());
  EXPECT_TRUE(q.m_Materialwahl->isHidden());
  CHauptDlg s(Auftrag(Block_SPEK, {"0.1 2.5"}));
  EXPECT_TRUE(s.m_Sichern->isHidden());  // block codes above 20 save nothing
  EXPECT_TRUE(s.m_Stichwortliste->isHidden());
  ListeLaFaNamen = {" 1   G", "------------", " 2   GP"};
  CHauptDlg m(Auftrag(Block_MAMI, {"G 1:1"}));
  EXPECT_EQ(m.m_Hinweisliste->count(), 3);
  m.m_Text->insertPlainText("x LAFA");  // other blocks never add cases to the list
  EXPECT_EQ(m.m_Hinweisliste->count(), 3);
}

TEST_F(Blockeditor, HelpPaneShowsTheBlockSectionAndScrollsToAKeyword) {
  const auto Hilfe = Ordner / "hilfe";
  std::filesystem::create_directories(Hilfe);
  std::string Lasten;
  for (int i = 0; i < 60; ++i) Lasten += "Zeile " + std::to_string(i) + "\\par\n";
  std::ofstream(Hilfe / "ORVO.rtf", std::ios::binary)
      << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}$0Kopf\\par $2St\\'e4be\\par $3Lager\\par $b" << Lasten
      << "aus Gewicht\\par Eigenlast\\par " << Lasten << "$c$$}";
  Hilfe_Ordner = Hilfe.string() + "/";
  CHauptDlg s(Auftrag(Block_STAB, {"1 1 2"}));
  EXPECT_EQ(s.m_Hilfe->toPlainText(), "Stäbe\n");
  EXPECT_TRUE(s.m_Hilfe->isReadOnly());
  EXPECT_EQ(s.m_Hilfe->palette().color(QPalette::Base), QColor(255, 255, 208));

  CHauptDlg l(Auftrag(Block_LAFA, {"LAFA g"}));
  l.resize(800, 600);
  l.show();
  QApplication::processEvents();
  l.m_Stichwortliste->setCurrentRow(4);  // "W": the line above "Eigenlast" comes first
  const QTextBlock Ziel = l.m_Hilfe->document()->findBlockByNumber(60);
  ASSERT_EQ(Ziel.text(), "aus Gewicht");
  EXPECT_EQ(l.m_Hilfe->verticalScrollBar()->value(),
            static_cast<int>(l.m_Hilfe->document()->documentLayout()->blockBoundingRect(Ziel).top()));

  Hilfe_Ordner = (Hilfe / "fehlt").string() + "/";
  CHauptDlg f(Auftrag(Block_STAB, {"1 1 2"}));
  EXPECT_TRUE(f.m_Hilfe->toPlainText().isEmpty());
}

TEST_F(Blockeditor, BandKeepsBothPanesAndItsShareSurvivesReopening) {
  {
    CHauptDlg d(Auftrag(Block_KNOT, {"1 0 0"}));
    d.resize(900, 700);
    d.show();
    QApplication::processEvents();
    auto *s = d.m_Splitter;
    s->setSizes({10, 2000});  // dragged far up: the help pane keeps its minimum
    d.Trenner_gezogen();
    EXPECT_GE(s->sizes()[0], Trenner_min_y - 10);
    EXPECT_GT(s->sizes()[1], 0);
    s->setSizes({500, 150});
    d.Trenner_gezogen();
    const auto g = s->sizes();
    EXPECT_DOUBLE_EQ(Editor_Teilung, static_cast<double>(g[0]) / (g[0] + g[1]));
    EXPECT_GT(Editor_Teilung, 0.6);
    d.m_OK->click();
  }
  const double Teilung = Editor_Teilung;
  CHauptDlg e(Auftrag(Block_KNOT, {"1 0 0"}));
  e.show();
  QApplication::processEvents();
  const auto g = e.m_Splitter->sizes();
  EXPECT_NEAR(static_cast<double>(g[0]) / (g[0] + g[1]), Teilung, 0.03);
  // Below 150 pixels the help pane goes and the edit stays.
  e.resize(400, 140);
  QApplication::processEvents();
  EXPECT_FALSE(e.m_Hilfe->isVisible());
  EXPECT_TRUE(e.m_Text->isVisible());
  EXPECT_TRUE(e.m_kompakt);
}

// A file dialog that answers with a given path and records the start path.
struct Dateiantwort : KopfloseDienste {
  std::filesystem::path Antwort, Start;
  bool Datei_dialog(bool, const std::string &, std::filesystem::path &p) override {
    Start = p;
    if (Antwort.empty()) return false;
    p = Antwort;
    return true;
  }
};

TEST_F(Blockeditor, StressStrainDataFilesReadWholeLinesAndReportAFailedWrite) {
  Dateiantwort d;
  d.nach_stderr = false;
  Fensterdienste_setzen(&d);
  const auto Ordner_txt = Ordner / "alt.txt.d";
  std::filesystem::create_directories(Ordner_txt);
  const std::string lang = "POLY  " + std::string(150, '1');
  std::ofstream(Ordner_txt / "daten.txt") << "VARNOK Test\n   " << lang << "  \n\nENDE";
  Seiten_Modus = 2;
  CHauptDlg e(Auftrag(Block_Werkzeug, {"VARNOK"}));
  EXPECT_EQ(e.m_Uebernehmen->text(), "Daten holen");
  d.Antwort = Ordner_txt / "daten.txt";
  e.m_Uebernehmen->click();
  EXPECT_EQ(Text(e), "VARNOK Test\n" + lang + "\nENDE\n");
  // The module takes a loaded name on OK only.
  EXPECT_TRUE(Varnok_Datei.empty());
  EXPECT_TRUE(Varnok_Ergebnis.empty());
  // Saved elsewhere: the name is remembered for the next "Daten holen".
  d.Antwort = Ordner / "neu.txt";
  e.m_Sichern->click();
  EXPECT_EQ(Bytes_von(Ordner / "neu.txt"), "VARNOK Test\n" + lang + "\nENDE\n");
  d.Antwort.clear();
  e.m_Uebernehmen->click();
  EXPECT_EQ(d.Start, Ordner / "neu.txt");
  // A write that fails is reported and the remembered name stays.
  d.Antwort = Ordner / "fehlt" / "x.txt";
  e.m_Sichern->click();
  bool gemeldet = false;
  for (const auto &m : d.Meldungen)
    gemeldet |= m.Text.find("Datei konnte nicht geschrieben werden") != std::string::npos;
  EXPECT_TRUE(gemeldet);
  // Cancel: the page stays as it was, the module's files untouched, no run; the next
  // run writes the module's list to its own file, never into the file loaded.
  const std::string B = Bytes_von(Ordner_txt / "daten.txt");
  e.reject();
  EXPECT_TRUE(Varnok_Datei.empty());
  EXPECT_EQ(Seiten_Modus, -2);
  EXPECT_EQ(Varnok_starten, 0);
  ListeWerkzeug = {"VARNOK", "Vorher", "RECT E-30000", "30 50", "LAFA", "1 1 -100"};
  EXPECT_EQ(Varnok_rechnen(), 1);
  EXPECT_EQ(Bytes_von(Ordner_txt / "daten.txt"), B);
  // OK after loading: the loaded file is the module's, its result list beside it, and
  // one run is asked for.
  Seiten_Modus = 2;
  CHauptDlg f(Auftrag(Block_Werkzeug, {"VARNOK"}));
  d.Antwort = Ordner_txt / "daten.txt";
  f.m_Uebernehmen->click();
  f.accept();
  EXPECT_EQ(Varnok_Datei, (Ordner_txt / "daten.txt").string());
  EXPECT_EQ(Varnok_Ergebnis, (Ordner_txt / "daten_erg.txt").string());
  EXPECT_EQ(Varnok_starten, 1);
  EXPECT_EQ(ListeWerkzeug.front(), "VARNOK Test");
  Varnok_starten = 0;
  Seiten_Modus = 0;
}

TEST_F(Blockeditor, MinimiseParksTheEditorAndTheSecondTimeBringsItBack) {
  Editor_Rechteck[2] = 1000;
  Editor_Rechteck[3] = 700;
  EXPECT_EQ(Editor_Parkrechteck(Editorbefehl::Minimieren, 1600, 1000), QRect(675, 830, 250, 150));
  EXPECT_EQ(Editor_normal, 0);
  EXPECT_EQ(Editor_Parkrechteck(Editorbefehl::Minimieren, 1600, 1000), QRect(300, 200, 1000, 700));
  EXPECT_EQ(Editor_normal, 1);
  EXPECT_EQ(Editor_Parkrechteck(Editorbefehl::Maximieren, 1600, 1000), QRect(300, 20, 1000, 900));
  CHauptDlg d(Auftrag(Block_KNOT, {"1 0 0"}));
  d.Systembefehl(Editorbefehl::Maximieren);  // back to the remembered size
  EXPECT_EQ(d.frameGeometry().size(), QSize(1000, 700));
}

// The first opening beside the sheet: on the free side of the view, else beside the main
// window, else at the screen's right edge as narrow as allowed (screen 1600 x 1000, main
// window 100..1599, view from x 130, y 150 to x 1480).
TEST(Editorplatz, BesideTheSheetElseBesideTheMainWindowElseAtTheRightEdge) {
  const QRect Schirm(0, 0, 1600, 1000), Ansicht(130, 150, 1351, 790);
  const struct {
    const char *Name;
    QRect Haupt;
    int Blatt_rechts;
    QSize Wunsch;
    QRect Platz;
  } Faelle[] = {
      // Free side 810 .. 1480: 671 pixels, the editor as wide as that, as high as asked.
      {"free side of the view", QRect(100, 60, 1500, 900), 800, {1184, 800}, {810, 150, 671, 800}},
      {"narrower than the free side", QRect(100, 60, 1500, 900), 800, {500, 600}, {810, 150, 500, 600}},
      // The sheet fills the view; the screen right of a smaller main window takes it.
      {"beside the main window", QRect(0, 60, 1000, 900), 1400, {1184, 800}, {1000, 150, 600, 800}},
      // Nowhere free: the right edge, 480 pixels wide; the height ends at the screen.
      {"right edge", QRect(100, 60, 1500, 900), 1400, {1184, 900}, {1120, 150, 480, 850}},
  };
  for (const auto &f : Faelle)
    EXPECT_EQ(Editor_Platz(Schirm, f.Haupt, Ansicht, f.Blatt_rechts, f.Wunsch), f.Platz) << f.Name;
}

// Moved away and closed, the editor opens where it was the next time.
TEST_F(Blockeditor, OpensWhereItWasClosed) {
  Mit_Editor(Block_KNOT, [](CHauptDlg &d) {
    d.move(121, 134);  // on the offscreen platform's screen of 800 x 600
    d.resize(400, 300);
    d.m_Abbruch->click();
  });
  EXPECT_EQ(Editor_Platz_gemerkt, 1);
  Mit_Editor(Block_KNOT, [](CHauptDlg &d) {
    EXPECT_EQ(d.pos(), QPoint(121, 134));
    EXPECT_EQ(d.size(), QSize(400, 300));
    d.m_Abbruch->click();
  });
}

// "Zeigen", then "sichern", then OK in one session: the backup beside the input holds the
// file as it was before the session's first save, byte for byte; the input holds the edit.
TEST_F(Blockeditor, BackupKeepsTheFileAsItWasBeforeTheSessionSaved) {
  const std::filesystem::path Eingabe = Ordner / "rahmen.txt";
  std::filesystem::copy_file(Testdaten("kragarm_orvo.txt"), Eingabe);
  const std::string Alt = [&] {
    std::ifstream f(Eingabe, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }();
  Eingabedatei_Name = Eingabe.string();
  ASSERT_NE(Eingabedatei_lesen(), 0);
  Eingabe_geladen = 1;
  Mit_Editor(Block_KNOT, [](CHauptDlg &d) {
    d.m_Text->setPlainText("1 0 0\n2 7.5 0\n");
    d.m_Zeigen->click();
    d.m_Sichern->click();
    d.m_OK->click();
  });
  auto Lesen = [](const std::filesystem::path &p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  };
  EXPECT_EQ(Lesen(Ordner / Eingabekopie_Datei), Alt);
  EXPECT_NE(Lesen(Eingabe).find("2 7.5 0"), std::string::npos) << Lesen(Eingabe);
  // A new session starts from the saved file.
  Mit_Editor(Block_KNOT, [](CHauptDlg &d) { d.m_OK->click(); });
  EXPECT_NE(Lesen(Ordner / Eingabekopie_Datei).find("2 7.5 0"), std::string::npos);
}

// Every file below the folder with its bytes.
std::map<std::string, std::string> Dateistand(const std::filesystem::path &Ordner) {
  std::map<std::string, std::string> m;
  for (const auto &e : std::filesystem::recursive_directory_iterator(Ordner))
    if (e.is_regular_file()) m[e.path().string()] = Bytes_von(e.path());
  return m;
}

// The bracing and polygon tools with the real editor: Cancel leaves every file as it
// was and computes nothing; OK keeps the structural input, its backup and its results.
TEST_F(Blockeditor, ToolListsLeaveTheStructuralInputAlone) {
  const std::filesystem::path Eingabe = Ordner / "rahmen.txt";
  std::filesystem::copy_file(Testdaten("kragarm_orvo.txt"), Eingabe);
  Eingabedatei_Name = Eingabe.string();
  ASSERT_NE(Eingabedatei_lesen(), 0);
  Eingabe_geladen = 1;
  Liste_Anhang_Name = (Ordner / "temp" / "anhang.txt").string();
  std::ofstream(Liste_Anhang_Name) << "alte Zeile\n";
  Ergebnisse_vorhanden = 1;
  const auto vorher = Dateistand(Ordner);
  struct Werkzeug {
    const char *Name;
    void (*Befehl)();
  };
  const Werkzeug Werkzeuge[] = {{"Aussteifung", Aussteifung_bearbeiten},
                                {"Polygon", Polygonquerschnitt_eingeben}};
  // Runs the tool with the real editor, closed by the given button.
  auto Laufen = [](const Werkzeug &w, QPushButton *CHauptDlg::*Knopf) {
    Blockeditor_einrichten();
    QTimer::singleShot(0, [Knopf] {
      auto *d = qobject_cast<CHauptDlg *>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      (d->*Knopf)->click();
    });
    w.Befehl();
  };
  for (const Werkzeug &w : Werkzeuge) {
    SCOPED_TRACE(w.Name);
    Aussteifung_Modus = 0;
    Laufen(w, &CHauptDlg::m_Abbruch);
    EXPECT_EQ(Dateistand(Ordner), vorher);
    EXPECT_EQ(Aussteifung_Modus, 0);
    EXPECT_FALSE(Meldung_enthaelt("Anhang"));
  }
  dienste().Antwort_Frage = 0;
  for (const Werkzeug &w : Werkzeuge) {
    SCOPED_TRACE(w.Name);
    Laufen(w, &CHauptDlg::m_OK);
    EXPECT_EQ(Bytes_von(Eingabe), vorher.at(Eingabe.string()));
    EXPECT_FALSE(std::filesystem::exists(Ordner / Eingabekopie_Datei));
    EXPECT_FALSE(std::filesystem::exists(Ordner / "temp" / "tramino" / Eingabekopie_Datei));
    EXPECT_EQ(Ergebnisse_vorhanden, 1);
  }
  EXPECT_EQ(Aussteifung_Modus, 0);  // the polygon page came last
  EXPECT_NE(Bytes_von(Liste_Anhang_Name).find("Scheiben-Daten"), std::string::npos);
  Liste_Anhang_Name.clear();
}

// The saved file keeps the input's job: "--rechnen" computes it as it computed the
// original. The edit writes node 3 as a formula of the same place, so both lists agree
// line for line after the date.
TEST_F(Blockeditor, SavedFileComputesTheSameListAsTheOriginal) {
  const std::filesystem::path Original = Ordner / "original.txt", Eingabe = Ordner / "rahmen.txt";
  std::filesystem::copy_file(Testdaten("rechnen_rahmen.txt"), Original);
  std::filesystem::copy_file(Original, Eingabe);
  Eingabedatei_Name = Eingabe.string();
  ASSERT_NE(Eingabedatei_lesen(), 0);
  Eingabe_geladen = 1;
  Dateibefehl_ausfuehren(Datei_sichern);  // the file command alone
  EXPECT_NE(Bytes_von(Eingabe).find("job0 1 "), std::string::npos) << Bytes_von(Eingabe);
  Mit_Editor(Block_KNOT, [](CHauptDlg &d) {
    d.m_Text->setPlainText("1  0.  0.\n2  0.  4.\n3  2*3  4.\n4  6.  0.\n");
    d.m_Zeigen->click();
    d.m_Sichern->click();
    d.m_OK->click();
  });
  const std::string Gesichert = Bytes_von(Eingabe);
  ASSERT_NE(Gesichert.find("3  2*3  4."), std::string::npos) << Gesichert;
  EXPECT_NE(Gesichert.find("job0 1 "), std::string::npos) << Gesichert;

  const auto Liste = [&](const std::filesystem::path &p) {
    const std::string Befehl = "TEMP='" + (Ordner / "temp").string() + "' '" + TRAMINO_PROGRAMM +
                               "' --rechnen '" + p.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(Befehl.c_str()), 0) << p;
    std::string t = Bytes_von(p.parent_path() / (p.stem().string() + "_erg.txt"));
    return t.substr(std::min(t.size(), t.find('\n') + 1));  // without the date line
  };
  const std::string a = Liste(Original), b = Liste(Eingabe);
  EXPECT_NE(a.find("Lastfall-Kombinationen"), std::string::npos) << a;
  EXPECT_EQ(a, b);
}

}  // namespace
