// Controls of the dialogs and their data exchange.
#include "jx_Lib/ui/Dialogfelder.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cstdio>

#include "jx_Lib/Toolbox.h"

// Builds dialog controls, moves values between them and the program, and fits dialogs to their
// title and the screen. The creating functions store a numeric id as the object name, and the
// reading, showing and enabling functions find the control again through that name, so no pointers
// need to be kept. A refused entry runs through one path that shows the message and then returns
// the user to the field. Fitting to the screen comes after the layout is filled, because it
// measures the natural size.
QColor Hellgelb() { return QColor(255, 255, 208); }

namespace {
template <class T>
T *benennen(T *w, int id) {
  // A control with id 0 gets no name, so Steuerelement cannot find it later; it suits texts that
  // never change.
  if (id) w->setObjectName(QString::number(id));
  return w;
}
}  // namespace

QCheckBox *Schalter_anlegen(QWidget *Eltern, int id, const QString &Text) {
  return benennen(new QCheckBox(Text, Eltern), id);
}

QRadioButton *Radio_anlegen(QWidget *Eltern, QButtonGroup *Gruppe, int Index, int id, const QString &Text) {
  auto *r = benennen(new QRadioButton(Text, Eltern), id);
  // Index becomes the button's id in the group, the number that Radio_lesen returns and
  // Radio_setzen looks up. It should be 0 or more, since negative ids read as none checked.
  Gruppe->addButton(r, Index);
  return r;
}

QLineEdit *Feld_anlegen(QWidget *Eltern, int id) { return benennen(new QLineEdit(Eltern), id); }

QLabel *Text_anlegen(QWidget *Eltern, int id, const QString &Text) {
  return benennen(new QLabel(Text, Eltern), id);
}

QPushButton *Knopf_anlegen(QWidget *Eltern, int id, const QString &Text) {
  auto *k = benennen(new QPushButton(Text, Eltern), id);
  // Inside a dialog Qt makes push buttons auto-default, so Enter could press whichever has the
  // focus. Switched off, Enter stays with the button set as default, such as OK in
  // Knopfzeile_anlegen.
  k->setAutoDefault(false);
  return k;
}

QListWidget *Liste_anlegen(QWidget *Eltern, int id) {
  auto *l = benennen(new QListWidget(Eltern), id);
  QPalette p = l->palette();
  p.setColor(QPalette::Base, Hellgelb());
  p.setColor(QPalette::Text, Qt::black);
  l->setPalette(p);
  // A few lines suffice: the file list has five, the case list scrolls.
  l->setMaximumHeight(l->fontMetrics().height() * 6 + 2 * l->frameWidth() + 4);
  return l;
}

void Liste_fuellen(QListWidget *l, const std::vector<std::string> &Zeilen) {
  l->clear();
  for (const auto &z : Zeilen) l->addItem(Q(z));
}

int Radio_lesen(const QButtonGroup *g) { return g->checkedId() < 0 ? -1 : g->checkedId(); }

void Radio_setzen(QButtonGroup *g, int Index) {
  if (QAbstractButton *b = g->button(Index)) {
    b->setChecked(true);
    return;
  }
  // No button of the index: none is checked, as the framework leaves it.
  const bool ex = g->exclusive();
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted for
  // the loop and the former setting restored.
  g->setExclusive(false);
  for (QAbstractButton *b : g->buttons()) b->setChecked(false);
  g->setExclusive(ex);
}

QString Zahltext(int v) { return QString::number(v); }

QString Zahltext(double v) {
  char b[64];
  // 15 significant digits hide binary rounding: 0.1 shows as 0.1, not 0.10000000000000001.
  std::snprintf(b, sizeof b, "%.15g", v);
  return QString::fromLatin1(b);
}

// A missing control reads as empty text, the same as an empty field.
std::string Feldtext(const QWidget *Dialog, int id) {
  const auto *e = Steuerelement<QLineEdit>(Dialog, id);
  return e ? S(e->text()) : std::string();
}

// The message comes first and the focus after it, so the closed box leaves the cursor in the
// refused field. Text in an edit field is selected, and typing replaces it.
void Feldfehler_zeigen(QWidget *Dialog, const Feldfehler &f) {
  Meldung_einfach(f.Text);
  if (auto *w = Steuerelement<QWidget>(Dialog, f.Feld)) {
    w->setFocus(Qt::OtherFocusReason);
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->selectAll();
  }
}

// Callers can chain these reads with && so that only the first refused field raises a message.
bool Feld_lesen(QWidget *Dialog, int id, int &Wert) {
  if (Ganzzahl_lesen(Feldtext(Dialog, id), Wert)) return true;
  Feldfehler_zeigen(Dialog, {id, Text_keine_Ganzzahl()});
  return false;
}

bool Feld_lesen(QWidget *Dialog, int id, double &Wert) {
  if (Zahl_lesen(Feldtext(Dialog, id), Wert)) return true;
  Feldfehler_zeigen(Dialog, {id, Text_keine_Zahl()});
  return false;
}

void Sichtbar(const QWidget *Dialog, std::initializer_list<int> ids, bool ja) {
  for (int id : ids)
    if (auto *w = Steuerelement<QWidget>(Dialog, id)) w->setVisible(ja);
}

void Frei(const QWidget *Dialog, std::initializer_list<int> ids, bool ja) {
  for (int id : ids)
    if (auto *w = Steuerelement<QWidget>(Dialog, id)) w->setEnabled(ja);
}

void Knopfzeile_anlegen(QDialog *d, QBoxLayout *l, const QString &OK, const QString &Abbruch) {
  auto *z = new QHBoxLayout;
  z->addStretch();
  QPushButton *ok = Knopf_anlegen(d, 1, OK);
  ok->setDefault(true);
  QPushButton *ab = Knopf_anlegen(d, 2, Abbruch);
  z->addWidget(ok);
  z->addWidget(ab);
  l->addLayout(z);
  QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
  QObject::connect(ab, &QPushButton::clicked, d, &QDialog::reject);
}

int Titelbreite(const QWidget *w, const QString &Titel) {
  // Title bars draw bold, often a size larger than the window's face (a fifth more room),
  // and their buttons and icon take about six text heights.
  QFont f = w->font();
  f.setBold(true);
  const QFontMetrics fm(f);
  // A text of 100 pixels and a height of 16 need 100 * 6 / 5 + 6 * 16 = 216 pixels.
  return fm.horizontalAdvance(Titel) * 6 / 5 + 6 * fm.height();
}

void Titelbreite_geben(QDialog *d) {
  const int Breite = Titelbreite(d, d->windowTitle());
  if (d->minimumWidth() < Breite) d->setMinimumWidth(Breite);
}

QSize Dialograum(const QWidget *d) {
  const QScreen *s = d && d->screen() ? d->screen() : QGuiApplication::primaryScreen();
  // The fallback size serves when no screen is known. A free area of 1920 x 1040 yields 1260 x
  // 750.
  const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1280, 800);
  // Frame and title bar of the window manager.
  return {std::min(r.width(), 1280) - 20, std::min(r.height(), 800) - 50};
}

void Dialog_einpassen(QDialog *d) {
  QLayout *l = d->layout();
  if (!l) return;
  const QSize Raum = Dialograum(d);
  // Must be read before the layout moves, since afterwards the dialog would no longer report the
  // size of its contents.
  const QSize g = d->sizeHint();
  if (g.width() <= Raum.width() && g.height() <= Raum.height()) return;
  auto *Innen = new QWidget;
  // Only after this move is the dialog free to take the new layout below. The controls keep their
  // names and remain descendants of the dialog, so lookups by id still work.
  Innen->setLayout(l);  // takes the layout and its widgets off the dialog
  auto *Rolle = new QScrollArea(d);
  Rolle->setObjectName("Dialogrolle");
  Rolle->setFrameShape(QFrame::NoFrame);
  Rolle->setWidgetResizable(true);
  Rolle->setWidget(Innen);
  auto *neu = new QVBoxLayout(d);
  neu->setContentsMargins(0, 0, 0, 0);
  neu->addWidget(Rolle);
  // When one direction overflows, its scroll bar takes space from the other, so both get that much
  // extra up to the room. With a bar of 16, 600 x 900 in a room of 1260 x 750 becomes 618 x 750.
  const int Balken = Rolle->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
  d->resize(std::min(g.width() + Balken, Raum.width()), std::min(g.height() + Balken, Raum.height()));
}
