// The calculator window.
#include "tools/ui/jxRechner.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "jx_Lib/Toolbox.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Formel.h"

// Runs the calculator dialog on a state object that belongs to the caller, so input, angle unit
// and history outlive the window. The constructor builds the widgets, wires the signals and shows
// the start lines; after that Rechnen is the main path: it fetches the angle unit, passes the
// typed line to Rechner_rechnen and rebuilds the history list from z_.Verlauf. Clicks on the lists
// only move text between list, input and clipboard, except a double click in the history, which
// deletes a line and writes the list back to the state. Closing runs through accept or reject.
CjxRechner::CjxRechner(Rechner_Zustand &Zustand, std::filesystem::path Startdatei,
                       std::function<void(int)> Melden, QWidget *Eltern)
    : QDialog(Eltern), z_(Zustand), Melden_(std::move(Melden)) {
  setObjectName("183");
  setWindowTitle("   Tramino_Rechner");
  setModal(false);
  QFont f("Liberation Mono");
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(10);
  setFont(f);

  auto *l = new QVBoxLayout(this);
  auto *e = new QHBoxLayout;
  e->addWidget(Text_anlegen(this, 0, ">>"));
  Eingabe_ = Feld_anlegen(this, 1003);
  e->addWidget(Eingabe_, 1);
  auto *r = Knopf_anlegen(this, 1000, "Rechnen");
  r->setDefault(true);
  e->addWidget(r);
  l->addLayout(e);

  auto *m = new QHBoxLayout;
  auto *links = new QVBoxLayout;
  Verlauf_ = Liste_anlegen(this, 1001);
  Verlauf_->setMinimumSize(QFontMetrics(f).horizontalAdvance(QString(64, 'x')), 200);
  links->addWidget(Verlauf_, 2);
  auto *w = new QHBoxLayout;
  w->addWidget(Text_anlegen(this, 0, "Winkelmaß:"));
  Winkel_ = new QButtonGroup(this);
  w->addWidget(Radio_anlegen(this, Winkel_, 0, 1021, "Grad"));
  w->addWidget(Radio_anlegen(this, Winkel_, 1, 1022, "RAD"));
  w->addStretch();
  links->addLayout(w);
  links->addWidget(Text_anlegen(this, 0, "Hinweise"));
  auto *h = Liste_anlegen(this, 1095);
  Liste_fuellen(h, Rechner_Hinweise());
  // Room for seven rows. The list must be filled first: sizeHintForRow(0) gives -1 for an empty
  // list.
  h->setMinimumHeight(h->sizeHintForRow(0) * 7);
  links->addWidget(h, 1);
  auto *rechts = new QVBoxLayout;
  rechts->addWidget(Text_anlegen(this, 0, "Funktionalität  "));
  Funktionen_ = Liste_anlegen(this, 1008);
  Funktionen_->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QString(26, 'x')));
  rechts->addWidget(Funktionen_, 2);
  rechts->addWidget(Text_anlegen(this, 0, "Variablen, Konstanten"));
  Variablen_ = Liste_anlegen(this, 1089);
  rechts->addWidget(Variablen_, 1);
  // These lists grow with the window.
  for (QListWidget *x : {Verlauf_, h, Funktionen_, Variablen_}) x->setMaximumHeight(QWIDGETSIZE_MAX);
  m->addLayout(links, 3);
  m->addLayout(rechts, 1);
  l->addLayout(m);
  for (int id : {1, 2}) {
    auto *k = Knopf_anlegen(this, id, id == 1 ? "OK" : "Ende");
    k->setVisible(false);
    // Keeps these two from taking the default role away from "Rechnen".
    k->setAutoDefault(false);
  }

  adjustSize();
  connect(r, &QPushButton::clicked, this, [this] { Rechnen(); });
  // Return reaches "Rechnen" as the default button.
  connect(Verlauf_, &QListWidget::itemClicked, this, [this] { Zeile_einfuegen(); });
  // The first click of the pair has already run Zeile_einfuegen, so the deleted line's expression
  // is still in the input and the clipboard.
  connect(Verlauf_, &QListWidget::itemDoubleClicked, this, [this] { Zeile_loeschen(); });
  connect(Funktionen_, &QListWidget::itemDoubleClicked, this, [this] { Eintrag_uebernehmen(); });

  // The button group knows only the ids 0 and 1. z_ is a reference, so the correction also reaches
  // the owner's state.
  if (z_.Winkelmass < 0 || z_.Winkelmass > 1) z_.Winkelmass = 0;
  Radio_setzen(Winkel_, z_.Winkelmass);
  Variablenliste_fuellen();
  // The start lines are shown, not kept in the history.
  for (const std::string &s : Rechner_Startdatei(Startdatei, z_.Winkelmass)) Verlauf_->addItem(Q(s));
  // Filled a second time so that anything the start file changed in these lists shows up.
  Variablenliste_fuellen();
  Eingabe_->setText(Q(z_.Eingabezeile));
  Eingabe_->setFocus();
}

// A negative id from Radio_lesen becomes 0 (Grad).
void CjxRechner::Felder_holen() { z_.Winkelmass = std::max(0, Radio_lesen(Winkel_)); }

void CjxRechner::Rechnen() {
  Felder_holen();
  const std::string Text = S(Eingabe_->text());
  if (Text.empty()) return;
  Text_in_Zwischenablage(Text);
  // On failure the input and the history stay as they are, so the line can be corrected; its text
  // is in the clipboard already.
  if (!Rechner_rechnen(z_, Text)) return;
  // Rows that exist only in the widget, such as the start lines, disappear here.
  Verlauf_->clear();
  for (const std::string &v : z_.Verlauf) Verlauf_->addItem(Q(v));
  Variablenliste_fuellen();
  Eingabe_->clear();
  Verlauf_->scrollToBottom();
  Eingabe_->setFocus();
}

void CjxRechner::Zeile_einfuegen() {
  Felder_holen();
  const QListWidgetItem *i = Verlauf_->currentItem();
  if (!i) return;
  const std::string a = Rechner_Ausdruck(S(i->text()));
  Eingabe_->setText(Q(a));
  Text_in_Zwischenablage(a);
}

void CjxRechner::Zeile_loeschen() {
  // takeItem hands over ownership, hence the delete; without a current row it returns null and
  // nothing is deleted.
  delete Verlauf_->takeItem(Verlauf_->currentRow());
  z_.Verlauf.clear();
  for (int i = 0; i < Verlauf_->count(); ++i) z_.Verlauf.push_back(S(Verlauf_->item(i)->text()));
}

void CjxRechner::Eintrag_uebernehmen() {
  if (const QListWidgetItem *i = Funktionen_->currentItem()) Eingabe_->setText(i->text());
}

void CjxRechner::Variablenliste_fuellen() {
  std::vector<std::string> k, f;
  Konstantenliste_fuellen(k);
  Funktionsliste_fuellen(f);
  Liste_fuellen(Variablen_, k);
  Liste_fuellen(Funktionen_, f);
}

// The owner closes the window; without one it closes itself.
void CjxRechner::accept() {
  // Must come before Melden_, because the owner may destroy the window in response.
  Felder_holen();
  if (Melden_)
    Melden_(1);
  else
    QDialog::accept();
}

// Escape and the window's close button also end up here through QDialog.
void CjxRechner::reject() {
  Felder_holen();
  if (Melden_)
    Melden_(2);
  else
    QDialog::reject();
}
