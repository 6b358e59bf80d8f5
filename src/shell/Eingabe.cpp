// The list window and its place as the view's tool window.
#include "shell/Eingabe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "ablauf/Listenfenster.h"
#include "analysis/Auswertestand.h"
#include "drawing/Seitenmodus.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "shell/cOrvo.h"

namespace {

// The heading buttons from the top: id, text, search code.
struct Kopfknopf {
  // The number under which Steuerelement finds the button again; OnInitDialog uses it to change
  // labels.
  int id;
  const char *Text;
  // Handed to Ueberschrift_suchen on a click. While the profile tables are shown, the same number
  // selects the profile family.
  int Code;
};
constexpr Kopfknopf Kopfknoepfe[] = {
    {1007, "Knoten", 1}, {1064, "Material", 2}, {1063, "Lasten", 3},  {1093, "Kn.Verf.", 4},
    {1139, "N,Q,M", 5},  {1140, "u,v,w", 6},    {1000, "Stab ++", 7}, {1010, "Stab --", 8},
    {1006, "Lager", 9},  {1161, "??", 0},
};
constexpr int Knopf_Breite = 62, Knopf_Hoehe = 24, Rand = 4;

// Falls back to the primary screen and then to a fixed size, so that the callers can calculate
// positions even without a screen.
QRect Bildschirm(const QWidget *w) {
  const QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

// Above the main window, as a tool window of it.
CEingabe::CEingabe(QWidget *Ansicht) : QDialog(Ansicht ? Ansicht->window() : nullptr), ansicht_(Ansicht) {
  setObjectName("130");
  // These flags replace those of a plain dialog. The minimise button is needed because changeEvent
  // uses it to switch to the compact form.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  liste_ = new QListWidget(this);
  liste_->setObjectName("1001");
  // Fixed pitch, no wrapping: the columns of the lists line up.
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setFamilies({"Liberation Mono", "Courier New", "DejaVu Sans Mono", "Monospace"});
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(9);
  liste_->setFont(f);
  liste_->setWordWrap(false);
  liste_->setTextElideMode(Qt::ElideNone);
  liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  liste_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette p = liste_->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 220));
  p.setColor(QPalette::Text, Qt::black);
  liste_->setPalette(p);
  int y = 10;
  for (const Kopfknopf &k : Kopfknoepfe) {
    QPushButton *b = Knopf_anlegen(this, k.id, QString::fromUtf8(k.Text));
    // Buttons in a QDialog are auto-default; without this, Return could press a heading button
    // instead of "Ende".
    b->setAutoDefault(false);
    b->setGeometry(Rand, y, Knopf_Breite, Knopf_Hoehe);
    y += Knopf_Hoehe + 4;
    const int Code = k.Code;
    connect(b, &QPushButton::clicked, this, [this, Code] { Ueberschrift_suchen(Code); });
  }
  QLabel *Hinweis =
      Text_anlegen(this, 1065,
                   QString::fromUtf8("Dieser Dialog kann  beim Test geöffnet bleiben\noder über\ndas\n"
                                     "Menü\n? >Tipp  neu geöffnet werden."));
  Hinweis->setWordWrap(true);
  QFont k = Hinweis->font();
  k.setPointSizeF(k.pointSizeF() * 0.8);
  Hinweis->setFont(k);
  // The height depends on wrapping and font, so it is asked for only after both are set. By now y
  // lies below the last heading button.
  Hinweis->setGeometry(Rand, y + 6, Knopf_Breite, Hinweis->heightForWidth(Knopf_Breite));
  // OK and Cancel exist for the keys (Return, Escape) only.
  QPushButton *ok = Knopf_anlegen(this, 1, "Ende");
  QPushButton *weiter = Knopf_anlegen(this, 2, "Continue");
  QPushButton *drucken = Knopf_anlegen(this, 1092, "Drucken");
  for (QPushButton *b : {ok, weiter, drucken}) b->hide();
  drucken->setEnabled(false);
  connect(ok, &QPushButton::clicked, this, &CEingabe::accept);
  connect(weiter, &QPushButton::clicked, this, &CEingabe::reject);
  setMinimumSize(200, 140);
  const QRect s = Bildschirm(this);
  // Leaves 50 pixels of the screen free in each direction; the start size of 780 x 600 is held to
  // the same limit.
  setMaximumSize(s.width() - 50, s.height() - 50);
  resize(std::min(780, s.width() - 50), std::min(600, s.height() - 50));
}

// Clearing also loses the current row and the scroll position; a caller that wants to keep them
// must read them first.
void CEingabe::Zeilen_setzen(const std::vector<std::string> &z) {
  liste_->clear();
  for (const std::string &t : z) liste_->addItem(QString::fromStdString(t));
}

// Runs before the first showing and again from Listenfenster::erneut_zeigen, so it must also work
// on a window already in use. A request for tips takes precedence over the list kind set in
// Liste_Art.
void CEingabe::OnInitDialog() {
  int Art = Liste_Art;
  if (Tipp_zeigen == 1) Art = Liste_Tipps;
  art_ = Art;
  const QRect s = Bildschirm(this);
  if (Art == Liste_Profiltabellen) setGeometry(s.left() + 150, s.top() + 100, s.width() - 300, 570);
  if (isFAWE)
    if (auto *b = Steuerelement<QPushButton>(this, 1139)) b->setText(" N");
  // Reads art_, which is therefore set above. It may show buttons that the profile tables do not
  // use, so the block that hides them has to follow.
  Ergebnisknoepfe_zeigen();
  if (Art == Liste_Profiltabellen) {
    // Only the labels change; the buttons keep their codes. "HEA" sits on button 1064 with code 2,
    // so a click calls Profiltabelle_anzeigen(2).
    const std::pair<int, const char *> Familien[] = {
        {1007, "IPE"}, {1064, "HEA"}, {1063, "HEB"}, {1093, "HEM"}, {1139, " I"}, {1140, " U"}, {1000, " T"}};
    for (const auto &[id, t] : Familien)
      if (auto *b = Steuerelement<QPushButton>(this, id)) b->setText(t);
    Sichtbar(this, {1010, 1006, 1161}, false);
  }
  // The state is noted before the lines are read, so that a change during reading still shows as a
  // difference at the next Inhalt_erneuern.
  stand_ = Listendatei_Stand();
  Zeilen_setzen(Listenzeilen(Art));
  setWindowTitle(QString::fromStdString(Listentitel(Art)));
}

void CEingabe::Ergebnisknoepfe_zeigen() {
  // The headings of a structure: not in the tool lists nor in the stress-strain results.
  const bool Kopfknoepfe_sichtbar = !((art_ >= 2 && art_ <= 8) || Seiten_Modus == 2);
  // Button 1161 is left out because it follows the results, by its own rule below.
  for (const Kopfknopf &k : Kopfknoepfe)
    if (k.id != 1161)
      if (auto *b = Steuerelement<QPushButton>(this, k.id)) b->setVisible(Kopfknoepfe_sichtbar);
  Sichtbar(this, {1065}, Tipp_Liste != 0 && Ergebnisse_vorhanden == 0);
  Sichtbar(this, {1161}, Ergebnisse_vorhanden != 0 && art_ != Liste_Fehler && art_ != Liste_Profiltabellen);
}

void CEingabe::Inhalt_erneuern() {
  // The usual case when nothing was written since the last look: the list keeps its selection and
  // scroll position.
  if (stand_ == Listendatei_Stand()) return;
  stand_ = Listendatei_Stand();
  std::vector<std::string> z;
  // The new state is already noted, so after a failure the old lines stay until the state changes
  // again.
  if (!Listenzeilen_erneuern(art_, z)) return;
  Ergebnisknoepfe_zeigen();  // a run may have brought results or taken them
  // The row at the upper edge and the current row are read before Zeilen_setzen clears the list;
  // afterwards both would be gone.
  const QModelIndex oben = liste_->indexAt(QPoint(1, 1));
  const int Zeile = liste_->currentRow();
  Zeilen_setzen(z);
  if (liste_->count() == 0) return;
  // The new list may be shorter: row 40 becomes row 29 when only 30 lines are left.
  if (Zeile >= 0) liste_->setCurrentRow(std::min(Zeile, liste_->count() - 1));
  if (oben.isValid())
    liste_->scrollToItem(liste_->item(std::min(oben.row(), liste_->count() - 1)),
                         QAbstractItemView::PositionAtTop);
}

void CEingabe::Ueberschrift_suchen(int Code) {
  // In the profile tables the code means a family, and the lines are exchanged instead of
  // searched.
  if (art_ == Liste_Profiltabellen) return Profiltabelle_anzeigen(Code);
  std::vector<std::string> z;
  z.reserve(liste_->count());
  for (int i = 0; i < liste_->count(); ++i) z.push_back(liste_->item(i)->text().toStdString());
  const QModelIndex oben = liste_->indexAt(QPoint(1, 1));
  // The leading :: is needed, as the member function of the same name hides the free one. The
  // search gets the row at the upper edge, or 0 for an empty list; a negative result leaves the
  // view where it is.
  const int i = ::Ueberschrift_suchen(z, oben.isValid() ? oben.row() : 0, Code);
  if (i < 0) return;
  liste_->scrollToItem(liste_->item(i), QAbstractItemView::PositionAtTop);
  liste_->setCurrentRow(i);
}

void CEingabe::Profiltabelle_anzeigen(int Familie) {
  const std::vector<std::string> z = Profiltabelle_Zeilen(Familie);
  // A family without lines leaves the table shown so far in place.
  if (z.empty()) return;
  Zeilen_setzen(z);
}

void CEingabe::accept() {
  // The window stays open; the view notes the answer and repaints.
  if (ansicht_) Werkzeugfenster_geschlossen(ansicht_, 1);
}

// QDialog::reject is not called, so Escape does not hide the window; the view is only told answer
// 2.
void CEingabe::reject() {
  if (ansicht_) Werkzeugfenster_geschlossen(ansicht_, 2);
}

void CEingabe::resizeEvent(QResizeEvent *e) {
  QDialog::resizeEvent(e);
  Liste_einpassen();
}

void CEingabe::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  Liste_einpassen();
}

// The window has no layout, so the list is fitted by hand on each resize and on showing. It starts
// right of the buttons, which end at 66, and leaves 10 pixels at the other edges: 780 x 600 gives
// 700 x 580. The lower limit of 10 avoids negative sizes.
void CEingabe::Liste_einpassen() {
  liste_->setGeometry(70, 10, std::max(10, width() - 80), std::max(10, height() - 20));
}

void CEingabe::changeEvent(QEvent *e) {
  QDialog::changeEvent(e);
  // Only the change into the minimised state counts. The reaction is put off to the event loop, so
  // that the window state is not altered while Qt is still delivering this change.
  if (e->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)) return;
  // Minimising toggles the compact form beside the main window instead.
  QTimer::singleShot(0, this, [this] {
    // Clearing the flag comes first, because Form_wechseln reads and sets the geometry of the
    // normal window.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    Form_wechseln();
    show();
  });
}

// QDialog::closeEvent is bypassed on purpose: it would call reject, which leaves the window
// visible here, and would then refuse to close.
void CEingabe::closeEvent(QCloseEvent *e) {
  // Closing from the system menu ends the window (OK and Cancel leave it open).
  QWidget::closeEvent(e);
}

void CEingabe::Form_wechseln() {
  if (klein_) {
    klein_ = false;
    setGeometry(gross_);
    return;
  }
  // The large geometry must be saved before the window is moved, since the way back restores it.
  gross_ = geometry();
  klein_ = true;
  const QRect s = Bildschirm(this);
  const QRect h = pHauptfenster ? pHauptfenster->frameGeometry() : QRect(s.center(), QSize(0, 0));
  // Free space on the four sides of the main window; the compact form goes to the side with more
  // room. Without a main window, an empty rectangle at the screen's centre stands in.
  const int rechts = s.right() - h.right(), links = h.left() - s.left();
  const int oben = h.top() - s.top(), unten = s.bottom() - h.bottom();
  // QRect::right() is the last pixel inside, hence the + 1. On a screen 1920 wide with the main
  // window at 0 to 1199, 720 pixels are free on the right and none on the left, so x is 1650 and
  // the 250 wide window ends 20 before the edge.
  const int x = rechts < links ? s.left() + 20 : s.right() + 1 - 270;
  const int y = oben < unten - 20 ? s.bottom() + 1 - 170 : s.top() + 20;
  setGeometry(x, y, 250, 150);
}

int Listenfenster::Fenster_anlegen(QWidget *Ansicht) {
  fenster_ = new CEingabe(Ansicht);
  // Closing deletes the window object. The answers of "Ende" and "Continue" do not close it, so it
  // survives them.
  fenster_->setAttribute(Qt::WA_DeleteOnClose);
  // Filled before it is shown, so the window does not appear empty first.
  fenster_->OnInitDialog();
  fenster_->show();
  return 1;
}

void Listenfenster::aktivieren() {
  if (!fenster_) return;
  fenster_->raise();
  fenster_->activateWindow();
}

void Listenfenster::erneut_zeigen() {
  if (!fenster_) return;
  // The existing window is loaded afresh, since the list kind may have changed since it was last
  // shown.
  fenster_->OnInitDialog();
  if (fenster_->isMinimized()) fenster_->showNormal();
  fenster_->show();
  aktivieren();
}

void Listenfenster::Inhalt_erneuern() {
  if (fenster_) fenster_->Inhalt_erneuern();
}

void Listenfenster::Fenster_zerstoeren() {
  // Deletes at once, whereas close() with WA_DeleteOnClose would leave the deletion to the event
  // loop.
  if (fenster_) delete fenster_.data();
}
