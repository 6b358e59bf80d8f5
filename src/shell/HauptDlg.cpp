// The input block editor: text of one block with its help section, keyword and hint
// lists, material picker, apply, save, and the band between help pane and edit.
#include "shell/HauptDlg.h"

#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <filesystem>

#include "ablauf/Dateibefehle.h"
#include "ablauf/Ergebnisdatei.h"
#include "analysis/Auswertestand.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenmodus.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "pictures/Bildzustand.h"
#include "pictures/Teilsystem.h"
#include "shell/Blockhilfe.h"
#include "shell/Blocktext.h"
#include "shell/MainFrm.h"
#include "shell/Statusleiste.h"
#include "shell/cOrvoView.h"
#include "stressstrain/Varnok_Lauf.h"
#include "stressstrain/Varnok_Zustand.h"

// Lets the user edit the text of one input block in a modal dialog and hands the lines back
// through the service set up at the end. The constructor turns the lines into text and fills the
// help and side lists; accept, Zeigen and sichern all pass through Zeilen_uebernehmen, which turns
// the text back into lines and sees to the backup before a list changes. Editor_zeigt tells accept
// whether to apply only or also to close. The globals below outlive each dialog, so size, place
// and pane division carry over to the next one.
int Editor_nochmal = 0;
int Editor_zeigt = 0;
// Left, top, width and height. Left and top count only once Editor_Platz_gemerkt is set; until
// then Platz_setzen works out a place and takes just the size from here.
int Editor_Rechteck[4] = {200, 200, 1184, 800};
int Editor_Platz_gemerkt = 0;
// Share of the splitter height given to the help pane: 0.4 of 600 pixels makes it 240 high and
// leaves 360 for the edit.
double Editor_Teilung = 0.4;
// 1 while the editor has its ordinary rectangle, 0 while it is parked. Platz_merken stores nothing
// in the parked state.
int Editor_normal = 1;
int Editor_AlleGleich = 0;

namespace fs = std::filesystem;

constexpr const char *Varnok_Merkdatei = "Tramino_VarnBsp.txt";

// Works as a toggle and changes Editor_normal: the first command parks the window, the next one
// restores it, whichever command it is. With 1184 x 800 remembered on a 1920 x 1080 screen and a
// strip of 400, Minimieren gives (760, 910, 400, 150), Maximieren gives (368, 20, 1184, 980), and
// the command after either gives (368, 180, 1184, 800). Call it once per command only.
QRect Editor_Parkrechteck(Editorbefehl b, int SB, int SH, int Streifen) {
  const int W = Editor_Rechteck[2], H = Editor_Rechteck[3];
  if (Editor_normal == 0) {
    Editor_normal = 1;
    return QRect((SB - W) / 2, SH - H - 100, W, H);
  }
  Editor_normal = 0;
  if (b == Editorbefehl::Minimieren) return QRect((SB - Streifen) / 2, SH - 170, Streifen, 150);
  return QRect((SB - W) / 2, 20, W, SH - 100);
}

namespace {

QPushButton *Knopf(QWidget *p, int id, const char *Text) {
  auto *k = Knopf_anlegen(p, id, QString::fromUtf8(Text));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in another control
  // would then press one of them.
  k->setAutoDefault(false);
  return k;
}

QListWidget *Liste(QWidget *p, int id, int Breite) {
  auto *l = Liste_anlegen(p, id);
  l->setMaximumHeight(QWIDGETSIZE_MAX);
  l->setFixedWidth(Breite);
  l->setMinimumHeight(20);
  return l;
}

// Puts the running number before a line, padded to two places: 3 and "LAFA 1" give " 3: LAFA 1".
// OnHinweiswahl strips this prefix again, so the two must stay in step.
std::string Zahl_Zeile(int n, const std::string &z) {
  char t[16];
  std::snprintf(t, sizeof t, "%2i: ", n);
  return t + z;
}

}  // namespace

// Builds the controls, connects them and only then loads the text, so the slots already run during
// construction. m_Initialisiert is false until the end and keeps the material slots from taking
// the focus before that.
CHauptDlg::CHauptDlg(const Blockeditor_Auftrag &a, QWidget *Eltern) : QDialog(Eltern) {
  m_Zeilen = a.Zeilen;
  m_Blockcode = a.Block;
  m_Titel = a.Titel;
  setObjectName("152");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  setMinimumSize(200, 140);

  // ---- controls -----------------------------------------------------------------
  m_Oben = new QWidget;
  auto *lo = new QVBoxLayout(m_Oben);
  lo->setContentsMargins(0, 0, 0, 0);
  lo->setSpacing(2);
  m_Ueberschrift = Text_anlegen(m_Oben, 1121, "Eingabeparameter                 Erläuterungen");
  m_Hilfe = new QTextEdit(m_Oben);
  m_Hilfe->setObjectName("1074");
  m_Hilfe->setReadOnly(true);
  {
    QPalette p = m_Hilfe->palette();
    p.setColor(QPalette::Base, Hellgelb());
    p.setColor(QPalette::Text, Qt::black);
    m_Hilfe->setPalette(p);
  }
  lo->addWidget(m_Ueberschrift);
  lo->addWidget(m_Hilfe, 1);
  // The band never rises above Trenner_min_y: the pane keeps its share of that height.
  m_Oben->setMinimumHeight(Trenner_min_y - 10);

  auto *Unten = new QWidget;
  auto *lu = new QGridLayout(Unten);
  lu->setContentsMargins(0, 0, 0, 0);
  lu->setHorizontalSpacing(5);
  m_Fehlergrund = new QLabel(Unten);
  m_Fehlergrund->setObjectName("Fehlergrund");
  m_Fehlergrund->setWordWrap(true);
  m_Fehlergrund->setStyleSheet("color: rgb(160, 0, 0);");
  m_Fehlergrund->hide();
  m_Text = new QPlainTextEdit(Unten);
  m_Text->setObjectName("1014");
  m_Text->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_Text->setTabChangesFocus(false);
  m_Text->setMinimumSize(60, 30);
  {
    QFont f("Lucida Console");
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(13);
    // The resolved font is asked, not the requested one: when the first family is not installed,
    // the substitute may be proportional, and columns would no longer line up. The tab stop is
    // measured afterwards, from the font finally chosen.
    if (!QFontInfo(f).fixedPitch()) f.setFamily("Liberation Mono");
    m_Text->setFont(f);
    m_Text->setTabStopDistance(QFontMetricsF(f).horizontalAdvance(' ') * 8);
  }

  m_Rechts = new QWidget(Unten);
  auto *lr = new QVBoxLayout(m_Rechts);
  lr->setContentsMargins(0, 0, 0, 0);
  auto *Listen = new QHBoxLayout;
  Listen->setSpacing(5);
  m_Stichwortliste = Liste(m_Rechts, 1089, 65);
  m_Hinweisliste = Liste(m_Rechts, 1008, 122);
  Listen->addWidget(m_Stichwortliste);
  Listen->addWidget(m_Hinweisliste);
  Listen->addStretch();

  m_Materialwahl = new QGroupBox(QString::fromUtf8(" Materialwahl "), m_Rechts);
  m_Materialwahl->setObjectName("1065");
  auto *lm = new QGridLayout(m_Materialwahl);
  m_AlleGleich = Schalter_anlegen(m_Materialwahl, 1004, QString::fromUtf8("alle Stäbe gleich"));
  m_Gruppe = new QComboBox(m_Materialwahl);
  m_Gruppe->setObjectName("1091");
  for (const std::string &g : Materialgruppen()) m_Gruppe->addItem(QString::fromStdString(g));
  m_Material = new QComboBox(m_Materialwahl);
  m_Material->setObjectName("1080");
  m_Uebernehmen = Knopf(m_Materialwahl, 1000, "<-- übernehmen");
  lm->addWidget(m_AlleGleich, 0, 0, 1, 2);
  lm->addWidget(m_Gruppe, 1, 0);
  lm->addWidget(m_Material, 1, 1);
  lm->addWidget(m_Uebernehmen, 2, 0, 1, 2);
  lr->addWidget(m_Materialwahl);
  lr->addLayout(Listen, 1);
  lr->addStretch();
  m_Rechts->setFixedWidth(195);

  m_OK = Knopf(this, 1, "OK");
  m_Abbruch = Knopf(this, 2, "Abbrechen");
  m_Zeigen = Knopf(this, 1010, "Zeigen");
  m_Sichern = Knopf(this, 1005, "sichern");
  m_OK->setDefault(false);

  auto *Knoepfe = new QWidget(Unten);
  m_Knoepfe_rechts = new QGridLayout(Knoepfe);
  m_Knoepfe_rechts->setContentsMargins(0, 0, 0, 0);
  m_Knoepfe_unten = new QHBoxLayout;

  lu->addWidget(m_Fehlergrund, 0, 0, 1, 2);
  lu->addWidget(m_Text, 1, 0);
  lu->addWidget(m_Rechts, 1, 1);
  lu->addLayout(m_Knoepfe_unten, 2, 0);
  lu->addWidget(Knoepfe, 2, 1);
  lu->setRowStretch(1, 1);
  lu->setColumnStretch(0, 1);

  m_Splitter = new QSplitter(Qt::Vertical, this);
  m_Splitter->setObjectName("Trenner");
  // Dragging the band cannot close either pane. The help pane disappears only through setVisible,
  // in resizeEvent and OnAlleStaebeGleich.
  m_Splitter->setChildrenCollapsible(false);
  m_Splitter->setHandleWidth(10);
  m_Splitter->addWidget(m_Oben);
  m_Splitter->addWidget(Unten);
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(10, 5, 10, 10);
  l->addWidget(m_Splitter);

  connect(m_OK, &QPushButton::clicked, this, &CHauptDlg::accept);
  connect(m_Abbruch, &QPushButton::clicked, this, &CHauptDlg::reject);
  connect(m_Zeigen, &QPushButton::clicked, this, &CHauptDlg::OnZeigen);
  connect(m_Sichern, &QPushButton::clicked, this, &CHauptDlg::OnSichern);
  connect(m_Uebernehmen, &QPushButton::clicked, this, &CHauptDlg::OnUebernehmen);
  connect(m_Text, &QPlainTextEdit::textChanged, this, &CHauptDlg::OnEingabeGeaendert);
  connect(m_Hinweisliste, &QListWidget::currentRowChanged, this, &CHauptDlg::OnHinweiswahl);
  connect(m_Stichwortliste, &QListWidget::currentRowChanged, this, &CHauptDlg::OnStichwortwahl);
  connect(m_AlleGleich, &QCheckBox::clicked, this, &CHauptDlg::OnAlleStaebeGleich);
  connect(m_Gruppe, &QComboBox::currentIndexChanged, this, &CHauptDlg::OnMaterialgruppe);
  // QSplitter sends this signal when the handle is moved, not for setSizes, so the division set in
  // resizeEvent is not mistaken for the user's choice.
  connect(m_Splitter, &QSplitter::splitterMoved, this, &CHauptDlg::Trenner_gezogen);

  // ---- opening ------------------------------------------------------------------
  if (Leerseite) {
    // The flag is cleared before the two switches are flipped, so a later opening does not flip
    // them back.
    Leerseite = 0;
    Bild_ein[1] = Bild_ein[1] ? 0 : 1;
    mit_System = mit_System ? 0 : 1;
  }
  Aussteifung_Modus = 0;
  RQ_Modus = 0;
  if (m_Blockcode == Block_KNOT) Bereich_neu = 1;
  if (m_Blockcode == Block_QULI) bStabFaktoren = 0;
  Hilfe_lesen();
  setWindowTitle(QString::fromStdString(m_Titel));

  std::vector<std::string> Gekuerzt;
  // The text slot is already connected, so loading text also runs OnEingabeGeaendert. Carriage
  // returns are removed so that line feeds alone part the lines in the edit.
  m_Text->setPlainText(QString::fromStdString(Editortext_aufbauen(m_Zeilen, &Gekuerzt)).remove('\r'));
  if (!Gekuerzt.empty()) {
    std::string t = "Lastfallnamen auf sechs Zeichen gekürzt:";
    for (const auto &g : Gekuerzt) t += "  " + g;
    Statustext_setzen(1, t);
  }
  Fehlergruende_zeigen();

  // The same limit stands in OnSichern, which returns for codes above 20; change both together.
  if (m_Blockcode > 20) m_Sichern->hide();
  if (m_Blockcode == Block_STAM || m_Blockcode == Block_MALI) {
    m_AlleGleich->setChecked(Editor_AlleGleich != 0);
    m_Gruppe->setCurrentIndex(0);
    OnMaterialgruppe();
    // The check box and the take-over belong to the member materials.
    m_AlleGleich->setVisible(m_Blockcode == Block_STAM);
  } else if (m_Blockcode == Block_Werkzeug) {
    // The box carries the stress-strain list's "Daten holen" alone.
    m_Materialwahl->setTitle(QString());
    for (QWidget *w : std::initializer_list<QWidget *>{m_AlleGleich, m_Gruppe, m_Material}) w->hide();
  } else {
    m_Materialwahl->hide();
  }
  if (m_Blockcode == 50 || m_Blockcode == 51) m_Zeigen->hide();
  if (m_Blockcode == Block_Werkzeug) {
    m_Uebernehmen->setText("Daten holen");
    m_OK->setText("OK u. rechnen");
    m_Zeigen->setText("zeigen");
  }
  // The rows must keep the order of Stichwortliste: OnStichwortwahl builds that list again and
  // uses the row number as its index.
  for (const Stichwort &s : Stichwortliste(m_Blockcode, Hilfetyp_aktuell()))
    m_Stichwortliste->addItem(QString::fromStdString(s.Eintrag));
  m_Stichwortliste->setVisible(m_Blockcode == Block_QULI || m_Blockcode == Block_LAFA ||
                               m_Blockcode == Block_Werkzeug);
  // Fills the case list from the text. The slot clears the list first, so a run already caused by
  // loading the text leaves no double entries.
  if (m_Blockcode == Block_LAFA) OnEingabeGeaendert();
  if (ListeLaFaNamen.empty()) {
    if (m_Blockcode != Block_LAFA) m_Hinweisliste->hide();
  } else {
    for (const std::string &z : ListeLaFaNamen) m_Hinweisliste->addItem(QString::fromStdString(z));
  }
  // isHidden asks for the explicit hiding done above. isVisible would be false for all three here,
  // because the dialog itself is not shown yet.
  m_Rechts_benutzt =
      !m_Stichwortliste->isHidden() || !m_Hinweisliste->isHidden() || !m_Materialwahl->isHidden();
  m_Text->setFocus();
  Caret_ans_Ende();
  m_Initialisiert = true;

  resize(Editor_Rechteck[2], Editor_Rechteck[3]);
  // Zeros stand for the current size. This call also puts the four buttons into a layout for the
  // first time; until then they are loose children of the dialog.
  Elemente_anordnen(0, 0);
}

CHauptDlg::~CHauptDlg() = default;

// Tries three places in turn: the view right of the sheet, the screen right of the main window,
// and last the right screen edge, over the sheet. For a view from x = 0 to 1199 and a sheet ending
// at 700, the free strip starts at 710 and is 490 wide; it is taken if that reaches
// Editor_Mindestbreite, and the editor is narrowed to it if need be.
QRect Editor_Platz(const QRect &Schirm, const QRect &Hauptfenster, const QRect &Ansicht, int Blatt_rechts,
                   QSize Wunsch) {
  constexpr int Abstand = 10;
  // QRect's right and bottom are the last pixel inside, hence the + 1 wherever a width, height or
  // outer edge is worked out here.
  const int h = std::min(Wunsch.height(), Schirm.bottom() + 1 - Ansicht.top());
  // std::clamp requires a lower bound not above the upper one. The inner max ensures this even
  // when the height leaves no room to move.
  const int oben = std::clamp(Ansicht.top(), Schirm.top(), std::max(Schirm.top(), Schirm.bottom() + 1 - h));
  // The free side of the view, right of the sheet.
  const int frei_links = std::max(Blatt_rechts + Abstand, Ansicht.left());
  const int frei = std::min(Ansicht.right(), Schirm.right()) + 1 - frei_links;
  if (frei >= Editor_Mindestbreite) return {frei_links, oben, std::min(Wunsch.width(), frei), h};
  // The screen beside the main window.
  const int daneben = Schirm.right() - Hauptfenster.right();
  if (daneben >= Editor_Mindestbreite)
    return {Hauptfenster.right() + 1, oben, std::min(Wunsch.width(), daneben), h};
  // The screen's right edge, as narrow as the editor allows: it covers least of the sheet.
  const int b = std::min(Wunsch.width(), std::max(Editor_Mindestbreite, frei));
  return {Schirm.right() + 1 - b, oben, b, h};
}

void CHauptDlg::Platz_setzen() {
  const QScreen *s = QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect r = s->availableGeometry();
  // The remembered size, but never larger than the screen.
  const QSize Wunsch(std::min(Editor_Rechteck[2], r.width()), std::min(Editor_Rechteck[3], r.height()));
  // A place the user has already had is kept and only pushed back onto the screen, for instance
  // after a change to a smaller one.
  if (Editor_Platz_gemerkt) {
    resize(Wunsch);
    move(std::clamp(Editor_Rechteck[0], r.left(), std::max(r.left(), r.right() + 1 - Wunsch.width())),
         std::clamp(Editor_Rechteck[1], r.top(), std::max(r.top(), r.bottom() + 1 - Wunsch.height())));
    return;
  }
  // The first time beside the sheet, so the picture of the block stays in sight.
  QRect Haupt = r, Ansicht = r;
  int Blatt_rechts = r.left();
  if (pHauptrahmen) {
    Haupt = pHauptrahmen->frameGeometry();
    Ansicht = Haupt;
    if (QWidget *w = pHauptrahmen->centralWidget()) {
      CCOrvoView *v = w->findChild<CCOrvoView *>();
      QWidget *f = v ? v->viewport() : w;
      Ansicht = QRect(f->mapToGlobal(QPoint(0, 0)), f->size());
      if (v) {
        // The page frame's right edge: sheet millimetres, logical units, pixels.
        const double x =
            ((VP_x[1] + VP_Breite[1]) * Pixel_pro_mm - v->Fensterursprung().x) * v->Pixel_pro_Einheit();
        // The edge is capped at the view's width. A sheet that fills the view then leaves a
        // negative free width, and Editor_Platz goes on to its next choice.
        Blatt_rechts = Ansicht.left() + static_cast<int>(std::min<double>(x, Ansicht.width()));
      }
    }
  }
  const QRect p = Editor_Platz(r, Haupt, Ansicht, Blatt_rechts, Wunsch);
  resize(p.size());
  move(p.topLeft());
}

// The result of exec is not used: whether OK was pressed is in m_mit_OK, and the return value says
// only whether the service should open the editor again.
bool CHauptDlg::DoModal() {
  Platz_setzen();
  exec();
  return Editor_nochmal != 0;
}

void CHauptDlg::Platz_merken() {
  // While parked, the window has the strip's or the tall rectangle. Storing that would lose the
  // size to which the next system command returns.
  if (!Editor_normal) return;
  Editor_Rechteck[0] = pos().x(), Editor_Rechteck[1] = pos().y();
  Editor_Rechteck[2] = width(), Editor_Rechteck[3] = height();
  Editor_Platz_gemerkt = 1;
}

void CHauptDlg::Caret_ans_Ende() {
  QTextCursor c = m_Text->textCursor();
  c.movePosition(QTextCursor::End);
  m_Text->setTextCursor(c);
}

// Looks up the help section for the block and the current help type and inserts it run by run,
// each with its own character format. Without a section the pane stays empty.
void CHauptDlg::Hilfe_lesen() {
  m_Hilfe->clear();
  const std::string Ordner = Hilfe_Ordner.empty() ? std::string("HilfeDateien/") : Hilfe_Ordner;
  const std::string Abschnitt = Hilfeabschnitt_lesen(Ordner, m_Blockcode, Hilfetyp_aktuell());
  if (Abschnitt.empty()) return;
  QTextCursor c(m_Hilfe->document());
  for (const Hilfelauf &l : RTF_lesen(Abschnitt)) {
    QTextCharFormat f;
    f.setFontWeight(l.fett ? QFont::Bold : QFont::Normal);
    f.setFontItalic(l.kursiv);
    if (l.fest) f.setFontFamilies({"Liberation Mono", "DejaVu Sans Mono", "Monospace"});
    c.insertText(QString::fromStdString(l.Text), f);
  }
  m_Hilfe->moveCursor(QTextCursor::Start);
}

void CHauptDlg::Fehlergruende_zeigen() {
  // Each marked line with the reason the last build gave for it (newest first).
  std::string t;
  int n = 0;
  for (const std::string &z : m_Zeilen) {
    if (z.rfind("??: ", 0) != 0) continue;
    std::string Grund;
    for (auto it = ListeMeldung.rbegin(); it != ListeMeldung.rend(); ++it) {
      const size_t p = it->find(z);
      if (p == std::string::npos) continue;
      const size_t g = it->find("  ->  ", p + z.size());
      if (g != std::string::npos) Grund = it->substr(g + 6);
      break;
    }
    // At most five lines are shown; a sixth one appears as "..." and ends the search, which keeps
    // the label from crowding out the edit.
    if (++n > 5) {
      t += "\n...";
      break;
    }
    if (!t.empty()) t += "\n";
    t += z + (Grund.empty() ? "" : "   <- " + Grund);
  }
  m_Fehlergrund->setText(QString::fromStdString(t));
  m_Fehlergrund->setVisible(!t.empty());
}

// Runs at each change of the text. It empties the status line's combo box for all blocks, but
// refills it, together with the hint list, for the load block only.
void CHauptDlg::OnEingabeGeaendert() {
  const std::string Text = m_Text->toPlainText().toStdString();
  if (m_Blockcode == Block_LAFA) m_Hinweisliste->clear();
  if (Status_Combo) Status_Combo->clear();
  // Text of nothing but line breaks leaves the parameter state alone; a single blank already
  // counts as content and resets it.
  if (Text.find_first_not_of("\r\n") != std::string::npos) {
    Parameter_Schritt = 0;
    for (int &p : PAR_gesetzt) p = 0;
  }
  // Only the load block lists its cases: elsewhere the hint list holds the case names
  // it was opened with.
  if (m_Blockcode != Block_LAFA) return;
  // One count runs through both kinds of line: two LAFA and one LAKO are numbered 1, 2 and 3, with
  // the dashes before the 3. The dashes go into the hint list only, so from there on its rows are
  // one ahead of the combo box.
  int n = 1;
  bool LAKO_gesehen = false;
  for (const std::string &z : Editortext_zerlegen(Text)) {
    const bool LAFA = beginnt_mit_Wort(z, "LAFA"), LAKO = beginnt_mit_Wort(z, "LAKO");
    if (!LAFA && !LAKO) continue;
    if (LAKO && !LAKO_gesehen) {
      m_Hinweisliste->addItem("---------------");
      LAKO_gesehen = true;
    }
    const QString e = QString::fromStdString(Zahl_Zeile(n++, Kopfzeile_normalisieren(z)));
    m_Hinweisliste->addItem(e);
    if (Status_Combo) Status_Combo->addItem(e);
  }
}

// Scrolls the edit to the first line whose first 72 characters contain the chosen entry. " 3: LAFA
// 1" is cut at its first L to "LAFA 1" before the search; an entry without an L, such as the
// dashes, is searched for whole. If nothing matches, the view goes to the end of the text.
void CHauptDlg::OnHinweiswahl() {
  const QListWidgetItem *i = m_Hinweisliste->currentItem();
  if (!i) return;
  QString e = i->text();
  const int p = e.indexOf('L');
  if (p > 0) e = e.mid(p);
  while (e.startsWith(' ')) e.remove(0, 1);
  const QTextDocument *d = m_Text->document();
  int Ziel = -1;
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
    if (b.text().left(72).contains(e)) {
      Ziel = b.blockNumber();
      break;
    }
  QScrollBar *s = m_Text->verticalScrollBar();
  // The edit does not wrap, so a block number is also a line number, which is the unit of
  // QPlainTextEdit's vertical scroll bar.
  s->setValue(Ziel < 0 ? s->maximum() : Ziel);
}

void CHauptDlg::OnStichwortwahl() {
  const int i = m_Stichwortliste->currentRow();
  const auto l = Stichwortliste(m_Blockcode, Hilfetyp_aktuell());
  if (i < 0 || i >= static_cast<int>(l.size())) return;
  Hilfe_zu_Abschnitt(l[i].Buchstabe);
}

void CHauptDlg::Hilfe_zu_Abschnitt(char b) {
  if (m_Blockcode != Block_QULI && m_Blockcode != Block_LAFA && m_Blockcode != Block_Werkzeug) return;
  std::vector<std::string> Zeilen;
  const QTextDocument *d = m_Hilfe->document();
  // Each text block of the help pane becomes one line, so the index returned by Hilfe_Zielzeile is
  // also a block number in the document.
  for (QTextBlock k = d->begin(); k.isValid(); k = k.next()) Zeilen.push_back(k.text().toStdString());
  const int z = Hilfe_Zielzeile(Zeilen, m_Blockcode, b);
  if (z < 0) return;
  const QTextBlock k = d->findBlockByNumber(z);
  const int y = static_cast<int>(d->documentLayout()->blockBoundingRect(k).top());
  // Unlike the plain text edit, QTextEdit scrolls in pixels, so the line is first turned into the
  // top of its block.
  m_Hilfe->verticalScrollBar()->setValue(y);
}

void CHauptDlg::OnMaterialgruppe() {
  OnAlleStaebeGleich();
  const int g = m_Gruppe->currentIndex();
  if (g < 0) return;
  int Vorwahl = 0;
  const auto l = Materialien_der_Gruppe(g, ListeMALI, Vorwahl);
  m_Material->show();
  m_Material->clear();
  for (const auto &m : l) m_Material->addItem(QString::fromStdString(m));
  // A preselection outside the list, as with an empty group, leaves the box without a choice.
  // OnUebernehmen then inserts nothing, and Zeilen_uebernehmen falls back to its fixed material.
  m_Material->setCurrentIndex(Vorwahl < static_cast<int>(l.size()) ? Vorwahl : -1);
  if (m_Initialisiert) {
    m_Text->setFocus();
    Caret_ans_Ende();
  }
}

// With one material for all members the text does not count, so edit, help and take-over are
// hidden and Zeilen_uebernehmen writes the material alone. The text itself is kept and returns
// when the box is cleared.
void CHauptDlg::OnAlleStaebeGleich() {
  const bool ja = m_Blockcode == Block_STAM && m_AlleGleich->isChecked();
  if (m_Blockcode == Block_STAM) Editor_AlleGleich = ja ? 1 : 0;
  m_Text->setVisible(!ja);
  // The same height limit as in resizeEvent; if the two differed, the help pane would come and go
  // with the next resize.
  m_Oben->setVisible(!ja && height() >= Hilfe_min_Hoehe);
  m_Uebernehmen->setVisible(!ja);
  if (!ja && m_Initialisiert) {
    m_Material->show();
    m_Text->setFocus();
    Caret_ans_Ende();
  }
}

namespace {

// Last data file of the stress-strain module, one line in the work folder.
std::string Letzte_Varnok_Datei() {
  Textdatei f;
  const fs::path p = Arbeitsdatei(Varnok_Merkdatei);
  // No work folder, no file or an empty file all give an empty name, and the file dialog then
  // starts without a proposal.
  if (p.empty() || !Textdatei_lesen(p, f) || f.Zeilen.empty()) return {};
  return f.Zeilen.front();
}

// The module's data files: its own ".dat" and plain text.
const std::vector<std::string> Varnok_Filter = {"Daten (*.dat *.txt)"};

void Varnok_Datei_merken() {
  FILE *f = Arbeitsdatei_oeffnen(Arbeitsdatei(Varnok_Merkdatei), "w");
  if (!f) return;
  const bool gut = std::fputs((Varnok_Datei + "\n").c_str(), f) >= 0;
  // Output is buffered, so a full disk may show only at fclose. The file is closed in either case,
  // since fclose stands first in the condition.
  if (std::fclose(f) != 0 || !gut)
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   std::string("Datei konnte nicht geschrieben werden:\n") + Varnok_Merkdatei);
}

}  // namespace

void CHauptDlg::Varnok_Daten_holen() {
  // The file used in this dialog comes first, then the one remembered from an earlier run. Pfad
  // goes into the file dialog as the proposal and comes back as the choice.
  fs::path Pfad = m_Varnok_Datei.empty() ? Letzte_Varnok_Datei() : m_Varnok_Datei;
  if (!Fensterdienste_aktuell().Datei_dialog_gefiltert(false, "Daten holen", Pfad, Varnok_Filter)) return;
  const std::string Name = Pfad.string();
  if (Name.size() <= 2) return;
  Textdatei f;
  std::string Grund;
  if (!Textdatei_lesen(Pfad, f, &Grund)) {
    Meldung_zeigen(Meldung_Warnung, "Achtung", "Datei konnte nicht gelesen werden:\n" + Name + "\n" + Grund);
    return;
  }
  // Set only once the file has been read, so a failed attempt keeps the former name.
  // Zeilen_uebernehmen later passes this name on for the run.
  m_Varnok_Datei = Name;
  std::string Text;
  for (std::string z : f.Zeilen) {
    // For a line of blanks the search gives npos and everything is erased; the next search gives
    // npos again, and npos + 1 wraps to 0, which is valid on the empty string. Such lines are then
    // dropped.
    z.erase(0, z.find_first_not_of(" \t\r"));
    z.erase(z.find_last_not_of(" \t\r") + 1);
    if (!z.empty()) Text += z + "\n";
  }
  m_Text->setPlainText(QString::fromStdString(Text));
}

void CHauptDlg::Varnok_Daten_sichern() {
  fs::path Pfad = m_Varnok_Datei.empty() ? Varnok_Datei : m_Varnok_Datei;
  if (!Fensterdienste_aktuell().Datei_dialog_gefiltert(true, "sichern", Pfad, Varnok_Filter)) return;
  const std::string Name = Pfad.string();
  if (Name.size() <= 2) return;
  Textdatei f;
  f.Zeilen = Editortext_zerlegen(m_Text->toPlainText().toStdString());
  std::string Grund;
  if (!Textdatei_schreiben(Pfad, f, &Grund)) {
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Datei konnte nicht geschrieben werden:\n" + Name + "\n" + Grund);
    return;
  }
  m_Varnok_Datei = Name;
}

void CHauptDlg::OnUebernehmen() {
  // In this page mode the button fetches a data file; otherwise it inserts the chosen material.
  if (Seiten_Modus == 2) {
    Varnok_Daten_holen();
    return;
  }
  const QString m = m_Material->currentText();
  if (m.isEmpty()) return;
  QTextCursor c = m_Text->textCursor();
  // A material gets a line of its own: a break goes in first unless the cursor's line is blank.
  // The four blanks after it leave room to type on.
  const bool Zeile_leer = c.block().text().trimmed().isEmpty();
  c.insertText((Zeile_leer ? QString() : QString("\n")) + m + "    ");
  m_Text->setTextCursor(c);
  m_Text->setFocus();
  Caret_ans_Ende();
}

bool CHauptDlg::focusNextPrevChild(bool next) {
  // Tab never moves the focus: it is a character of the block text.
  if (next && m_Text) {
    m_Text->insertPlainText("\t");
    m_Text->setFocus();
    return true;
  }
  return QDialog::focusNextPrevChild(next);
}

// Turns the text into m_Zeilen for OK and Zeigen alike. For structural blocks it also discards the
// results, which belong to the former input. It does not store the lines in a structural block's
// list; OnZeigen or the caller of the service does that afterwards.
void CHauptDlg::Zeilen_uebernehmen() {
  // A tool list leaves the structural input, its backup and its results alone.
  const bool Werkzeugliste = m_Blockcode == 50 || m_Blockcode == 51 || m_Blockcode == Block_Werkzeug;
  if (m_Blockcode == Block_Werkzeug && !Editor_zeigt) Seiten_Modus = 2;
  if (!Werkzeugliste) {
    if (bTHIII) Knotenkoordinaten_zuruecksetzen(0);
    Editor_OK = 1;
    // Bounded twice, so the loop stays inside the arrays if Bildarten is ever smaller than 13.
    for (int k = 0; k <= 12 && k < Bildarten; ++k) Bild_ein_Kopie[k] = Bild_ein[k];
    Ergebnisse_verwerfen();
    Ergebnisdatei_aktuell = 0;
    // The chosen case may no longer exist: with three load cases and one combination, a choice of
    // 5 goes back to 1.
    if (Bild_LaFa > nLaFa + nLaKo) Bild_LaFa = 1;
  }
  Platz_merken();

  std::string Text = m_Text->toPlainText().toStdString();
  if (m_Blockcode == Block_STAM && m_AlleGleich->isChecked()) {
    const QString m = m_Material->currentText();
    Text = (m.isEmpty() ? std::string("S-235") : m.toStdString()) + "\r\n";
  }
  m_Zeilen = Editortext_zerlegen(Text);
  Editor_nochmal = 0;
  // Must come before the new lines reach the block's list, because without an input file on disk
  // the backup is written from the lists in memory.
  if (!Werkzeugliste) Kopie_schreiben();
  if (m_Blockcode == Block_LINK) Block_vorhanden[Platz_LINK] = m_Zeilen.empty() ? 0 : 1;
  if (m_Blockcode == Block_Werkzeug) {
    ListeWerkzeug = m_Zeilen;
    // The name chosen in this dialog is set first, so that the file remembered for next time is
    // the one the run uses.
    if (!m_Varnok_Datei.empty()) Varnok_Dateien_setzen(m_Varnok_Datei);
    if (!Varnok_Datei.empty()) Varnok_Datei_merken();
    // The run follows at the view's next pass, once ("zeigen": without computing).
    Varnok_starten = 1;
  }
}

// The input as it stood before the edit, beside the input file (in the work folder when
// that folder cannot be written or no input is named). Once per editing session, before
// anything of it is applied or saved: the input file as it is on disk, byte for byte,
// else (no file yet) the input in hand.
void CHauptDlg::Kopie_schreiben() {
  // The flag belongs to the service's loop, not to the dialog. Repeated Zeigen, or a reopened
  // editor, therefore cannot overwrite the first backup with input that has already been changed.
  if (*m_Kopie_geschrieben) return;
  *m_Kopie_geschrieben = true;
  fs::path Ziel;
  std::string Ordner, Name, Pfad = Eingabedatei_Name;
  if (Eingabedatei_Name.size() > 3) {
    Pfad_teilen(Pfad, Ordner, Name);
    const fs::path Neben = fs::path(Ordner.empty() ? "." : Ordner) / Eingabekopie_Datei;
    std::error_code ec;
    // A link at the backup's place is not written through, since that would overwrite the file it
    // points to. The target then stays empty and the work folder is tried.
    const bool Verknuepfung = fs::is_symlink(fs::symlink_status(Neben, ec));
    if (!Verknuepfung && ::access(Neben.parent_path().c_str(), W_OK) == 0) Ziel = Neben;
  }
  Textdatei Alt;
  if (Eingabedatei_Name.size() > 3 && Textdatei_lesen(Eingabedatei_Name, Alt)) {
    if (Ziel.empty()) {
      std::error_code ec;
      Ziel = Arbeitsdatei(Eingabekopie_Datei);
      if (Ziel.empty() || fs::is_symlink(fs::symlink_status(Ziel, ec))) return;
    }
    Kopie_Name = Ziel.string();
    std::string Grund;
    if (!Textdatei_schreiben(Ziel, Alt, &Grund))
      Meldung_zeigen(Meldung_Fehler, "Fehler",
                     "Die Sicherungskopie '" + Kopie_Name + "' ließ sich nicht schreiben: " + Grund);
    return;
  }
  if (!Ziel.empty()) {
    Kopie_Name = Ziel.string();
    Eingabedatei_schreiben(fileKopie, 1, ListeAlle, Kopie_Name);
    return;
  }
  Eingabekopie_schreiben();
}

void CHauptDlg::accept() {
  // The stress-strain list is saved to its data file first (the page shows it).
  if (m_Blockcode == Block_Werkzeug && !Editor_zeigt) {
    Seiten_Modus = 2;
    // Saving comes before Zeilen_uebernehmen because the save dialog may change m_Varnok_Datei,
    // and the run takes its file name from there.
    Varnok_Daten_sichern();
  }
  Zeilen_uebernehmen();
  // During Zeigen the lines are applied but the dialog stays open and m_mit_OK stays unset.
  if (!Editor_zeigt) {
    m_mit_OK = true;
    QDialog::accept();
  }
}

void CHauptDlg::reject() {
  Editor_nochmal = 0;
  // The module's page stays as the last run left it.
  if (m_Blockcode == Block_Werkzeug) Seiten_Modus = -2;
  // Cancelling drops the text but still keeps the window's place and size.
  Platz_merken();
  QDialog::reject();
}

void CHauptDlg::OnZeigen() {
  // Must be set before accept, which would otherwise close the dialog, and cleared at the end, or
  // OK would no longer close it.
  Editor_zeigt = 1;
  if (m_Blockcode == Block_Werkzeug) Seiten_Modus = -2;
  accept();
  // The lines have to be in the block's list before the rebuild. Afterwards a difference between
  // list and m_Zeilen can only come from the rebuild itself.
  if (Zeilenliste *l = m_Blockcode == 50 || m_Blockcode == 51 ? &ListeWerkzeug : Blockliste(m_Blockcode))
    *l = m_Zeilen;
  Block_uebernehmen(-m_Blockcode);
  // The rebuild may have marked faulty lines: the text shows them with their reasons.
  if (const Zeilenliste *l = Blockliste(m_Blockcode); l && *l != m_Zeilen && m_Blockcode <= 23) {
    m_Zeilen = *l;
    // Without the blocker the new text would run OnEingabeGeaendert, which empties the status
    // combo box and resets the parameter state although the user typed nothing.
    const QSignalBlocker b(m_Text);
    m_Text->setPlainText(QString::fromStdString(Editortext_aufbauen(m_Zeilen)).remove('\r'));
  }
  Fehlergruende_zeigen();
  if (pHauptrahmen && pHauptrahmen->m_wndSplitter)
    for (int i = 0; i < pHauptrahmen->m_wndSplitter->count(); ++i)
      pHauptrahmen->m_wndSplitter->widget(i)->update();
  Anforderung_einreihen();
  Editor_zeigt = 0;
}

void CHauptDlg::OnSichern() {
  if (Seiten_Modus == 2) {
    Varnok_Daten_sichern();
    return;
  }
  if (m_Blockcode > 20) return;
  // Applies the text first, so that the file is written with what the editor shows.
  OnZeigen();
  Dateibefehl_ausfuehren(Datei_sichern);
}

void CHauptDlg::Trenner_gezogen() {
  const QList<int> s = m_Splitter->sizes();
  // With the help pane hidden the sizes say nothing about the wanted division, so the stored share
  // is kept.
  if (s.size() < 2 || !m_Oben->isVisible()) return;
  const int Gesamt = s[0] + s[1];
  if (Gesamt <= 0) return;
  Editor_Teilung = static_cast<double>(s[0]) / Gesamt;
  // From now on resizeEvent leaves the panes to the splitter; the next showEvent clears this and
  // applies the stored share again.
  m_Teilung_gesetzt = true;
}

// Chooses between the buttons in a row under the text and the grid at the right. Below a width of
// 385 the right column is hidden too. With 1184 x 800 remembered, the row is used below a width of
// 1164 or a height of 750.
void CHauptDlg::Elemente_anordnen(int w, int h) {
  if (w <= 0 || h <= 0) w = width(), h = height();
  const bool schmal = w - 215 < 170;
  const bool kompakt = schmal || w < Editor_Rechteck[2] - 20 || h < Editor_Rechteck[3] - 50;
  m_Rechts->setVisible(!schmal && m_Rechts_benutzt);
  // Nothing to do while the form stays the same. The count lets the first call through, when
  // neither layout holds a button yet.
  if (kompakt == m_kompakt && m_OK->parentWidget() &&
      m_Knoepfe_unten->count() + m_Knoepfe_rechts->count() > 0)
    return;
  m_kompakt = kompakt;
  for (QPushButton *k : {m_OK, m_Abbruch, m_Zeigen, m_Sichern}) {
    m_Knoepfe_rechts->removeWidget(k);
    m_Knoepfe_unten->removeWidget(k);
  }
  if (kompakt) {
    for (QPushButton *k : {m_OK, m_Abbruch, m_Zeigen, m_Sichern}) m_Knoepfe_unten->addWidget(k);
    // Keeps the buttons at the left. The other form takes this stretch out and deletes it, as
    // takeAt hands over ownership, so stretches do not pile up.
    m_Knoepfe_unten->addStretch();
  } else {
    while (QLayoutItem *i = m_Knoepfe_unten->takeAt(0)) delete i;
    m_Knoepfe_rechts->addWidget(m_Sichern, 0, 2);
    m_Knoepfe_rechts->addWidget(m_OK, 1, 0);
    m_Knoepfe_rechts->addWidget(m_Abbruch, 1, 1);
    m_Knoepfe_rechts->addWidget(m_Zeigen, 1, 2);
  }
}

void CHauptDlg::resizeEvent(QResizeEvent *e) {
  QDialog::resizeEvent(e);
  const bool Hilfe = height() >= Hilfe_min_Hoehe && !(m_Blockcode == Block_STAM && m_AlleGleich->isChecked());
  m_Oben->setVisible(Hilfe);
  if (Hilfe && !m_Teilung_gesetzt) {
    const int Gesamt = std::max(1, m_Splitter->height() - m_Splitter->handleWidth());
    // In a low window the pane's minimum height wins over its share, and the edit gets the rest,
    // at least one pixel.
    const int oben = std::max(m_Oben->minimumHeight(), static_cast<int>(Gesamt * Editor_Teilung));
    m_Splitter->setSizes({oben, std::max(1, Gesamt - oben)});
  }
  Elemente_anordnen(width(), height());
}

void CHauptDlg::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  m_Teilung_gesetzt = false;
  // Runs the layout once more with the size unchanged, because the panes must be divided anew now
  // that m_Teilung_gesetzt is cleared.
  QResizeEvent r(size(), size());
  resizeEvent(&r);
}

void CHauptDlg::changeEvent(QEvent *e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange) return;
  const Qt::WindowStates s = windowState();
  // Undoing the state below raises this event again, now with neither flag set, and it ends here
  // instead of starting another round.
  if (!(s & (Qt::WindowMinimized | Qt::WindowMaximized))) return;
  // The command is read now, since the state is gone when the timer fires. As the timer is tied to
  // this dialog, it does not fire once the dialog is destroyed.
  const Editorbefehl b = (s & Qt::WindowMinimized) ? Editorbefehl::Minimieren : Editorbefehl::Maximieren;
  // The window manager's state is undone, then the editor is placed as its own rule says.
  // A short delay lets the window manager finish its own change first.
  QTimer::singleShot(100, this, [this, b] {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    raise();
    activateWindow();
    Systembefehl(b);
  });
}

void CHauptDlg::Systembefehl(Editorbefehl b) {
  QRect Schirm(0, 0, 1280, 1024);
  if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) Schirm = s->geometry();
  // The rectangle is the window's outer one, frame and title bar included.
  const int dw = frameGeometry().width() - width(), dh = frameGeometry().height() - height();
  // The strip is as wide as the row of buttons it shows, at least 250 pixels.
  int Knoepfe = 0;
  for (const QPushButton *k : {m_OK, m_Abbruch, m_Zeigen, m_Sichern})
    if (!k->isHidden()) Knoepfe += k->sizeHint().width() + m_Knoepfe_unten->spacing();
  const QMargins m = layout()->contentsMargins();
  const QRect r = Editor_Parkrechteck(b, Schirm.width(), Schirm.height(),
                                      std::max(250, Knoepfe + m.left() + m.right() + dw + 10));
  // resize sets the inner size, so the frame is taken off, while move places the outer corner and
  // needs no correction.
  resize(std::max(1, r.width() - dw), std::max(1, r.height() - dh));
  move(r.topLeft());
}

// Installs the editor as the service that other code calls with an order. Each pass builds a new
// dialog from the lines of the one before, and OK, once given, stays set over all passes.
void Blockeditor_einrichten() {
  Blockeditor_Dienst() = [](Blockeditor_Auftrag &a) {
    bool Kopie_geschrieben = false;  // one backup per editing session
    do {
      CHauptDlg d(a, pHauptrahmen);
      // Must be set before DoModal, because Kopie_schreiben uses the pointer without a check. The
      // flag is declared outside the loop and so outlives every dialog.
      d.m_Kopie_geschrieben = &Kopie_geschrieben;
      const bool nochmal = d.DoModal();
      a.Zeilen = d.m_Zeilen;
      a.OK = a.OK || d.m_mit_OK;
      if (!nochmal) break;
    } while (true);
  };
}
