// The equation tool's dialog.
#include "tools/ui/Gleichungsdlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "jx_Lib/ui/Dialogfelder.h"
#include "tools/Gleichungen.h"

// Takes one input line, evaluates it as one of four kinds of calculation and shows the answer as
// text. Clicks on the two radio groups are stored in the public members Gleichungsart and
// Winkelmass, and Rechnen passes these with the raw field texts to Gleichung_loesen. Since Rechnen
// looks at the members and not at the buttons, code that changes one must change the other as
// well.
CDlg_NRM::CDlg_NRM(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("261");
  setWindowTitle("Gleichungen");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  auto *e = Feld_anlegen(this, 1003);
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(60, 'x')));
  l->addWidget(e);

  Art_ = new QButtonGroup(this);
  auto *g = new QGridLayout;
  g->addWidget(Radio_anlegen(this, Art_, 0, 1021, "Rechenausdruck"), 0, 0, 1, 5);
  g->addWidget(Radio_anlegen(this, Art_, 1, 1022, "Transzendente Gleichung   f(x) = 0  zwischen"), 1, 0);
  g->addWidget(Text_anlegen(this, 0, "x1 = "), 1, 1);
  g->addWidget(Feld_anlegen(this, 1014), 1, 2);
  g->addWidget(Text_anlegen(this, 0, "und  x2 ="), 1, 3);
  g->addWidget(Feld_anlegen(this, 1015), 1, 4);
  g->addWidget(
      Radio_anlegen(this, Art_, 2, 1029, "Quadrat. Gleichg.  Eingabe:  a  b  c          aus a*x²+b*x+c "), 2,
      0, 1, 5);
  g->addWidget(Radio_anlegen(this, Art_, 3, 1030,
                             "Kubische ...              Eingabe:   a  b  c  d     aus a*x³+b*x²+c*x+d"),
               3, 0, 1, 5);
  l->addLayout(g);

  auto *w = new QHBoxLayout;
  // A group of its own, so that choosing the angle unit does not release the chosen kind of
  // calculation.
  Winkel_ = new QButtonGroup(this);
  w->addWidget(Radio_anlegen(this, Winkel_, 0, 1034, "DEG °"));
  w->addWidget(Radio_anlegen(this, Winkel_, 1, 1035, "RAD"));
  w->addStretch();
  l->addLayout(w);

  auto *r = new QHBoxLayout;
  r->addWidget(Text_anlegen(this, 0, "= "));
  auto *Ergebnis = Feld_anlegen(this, 1013);
  Ergebnis->setReadOnly(true);
  r->addWidget(Ergebnis, 1);
  l->addLayout(r);
  auto *k = new QHBoxLayout;
  k->addStretch();
  auto *Rechnen_ = Knopf_anlegen(this, 1010, "Rechnen");
  auto *Beenden = Knopf_anlegen(this, 2, "Beenden");
  // Return neither computes nor closes the dialog.
  for (QPushButton *b : {Rechnen_, Beenden}) {
    b->setAutoDefault(false);
    b->setDefault(false);
    k->addWidget(b);
  }
  l->addLayout(k);
  Titelbreite_geben(this);

  // Both groups start at 0 to match the initial values of the members.
  Radio_setzen(Art_, 0);
  Radio_setzen(Winkel_, 0);
  connect(Art_, &QButtonGroup::idClicked, this, [this](int i) { Gleichungsart = i; });
  connect(Winkel_, &QButtonGroup::idClicked, this, [this](int i) { Winkelmass = i; });
  for (int id : {1014, 1015})
    connect(Steuerelement<QLineEdit>(this, id), &QLineEdit::textEdited, this, [this] {
      // Typing a bound selects the root search by itself. Member and button are both set, because
      // setting a button by code does not raise idClicked.
      Gleichungsart = 1;
      Radio_setzen(Art_, 1);
    });
  connect(Rechnen_, &QPushButton::clicked, this, [this] { Rechnen(); });
  connect(Beenden, &QPushButton::clicked, this, &QDialog::reject);
}

void CDlg_NRM::Rechnen() {
  // The bounds are passed for every kind, not just for the root search, and are handed over as
  // text without a check here.
  const std::string r = Gleichung_loesen(Gleichungsart, Feldtext(this, 1003), Winkelmass,
                                         Feldtext(this, 1014), Feldtext(this, 1015));
  auto *e = Steuerelement<QLineEdit>(this, 1013);
  e->setText(Q(r));
  // setText leaves the cursor at the end, so a result longer than the field would otherwise show
  // its tail instead of its beginning.
  e->setCursorPosition(0);
}
