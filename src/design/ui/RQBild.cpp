// The strain-plane viewer.
#include "design/ui/RQBild.h"

#include <QButtonGroup>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include "drawing/Zeichenvorgaben.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/ui/Dialogfelder.h"

namespace {

// Steps a section design through changing forces and keeps a picture of the last result on screen.
// Buttons, edited fields and the run timer all end in Schritt, which designs, copies the record,
// redraws and then lets Schritte move on. The picture is drawn from that copy, so a resize needs
// no new design. During a run the timer calls Takt until a step does not succeed or Stop_ is set,
// and Lauf_beenden then returns to the last good values. The handlers that start a step return at
// once while the timer is active.
constexpr int Id_Rahmen = 1183, Id_S_plus = 1000, Id_S_minus = 1004, Id_Lauf_plus = 1010,
              Id_Lauf_minus = 1005, Id_Stop = 1185, Id_Beenden = 2, Id_OK = 1;
constexpr int Id_N = 1015, Id_dN = 1014, Id_M = 1013, Id_dM = 1003;

}  // namespace

RQBild::RQBild(StbQuerschnitt &Satz, RQ_Bildzeichner Zeichner, QWidget *Eltern)
    : QDialog(Eltern), Zeichner_(std::move(Zeichner)) {
  setWindowTitle("Dehnungsebene");
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
  setObjectName("242");
  Rahmen_ = new Bildrahmen(this);
  Rahmen_->setObjectName(QString::number(Id_Rahmen));
  Rahmen_->setFrameShape(QFrame::Box);
  Knopf_anlegen(this, Id_S_plus, "S +");
  Knopf_anlegen(this, Id_S_minus, "S -");
  Knopf_anlegen(this, Id_Lauf_plus, "S ++");
  Knopf_anlegen(this, Id_Lauf_minus, "S - -");
  Knopf_anlegen(this, Id_Stop, "Stop");
  Knopf_anlegen(this, Id_Beenden, "Beenden");
  QPushButton *ok = Knopf_anlegen(this, Id_OK, "OK");
  ok->hide();
  ok->setEnabled(false);
  for (auto [id, Text] : {std::pair{1068, "  N ="}, {1067, "dN ="}, {1066, " M ="}, {1065, "dM ="}})
    Text_anlegen(this, id, Text);
  // textEdited fires for typing only, not for setText, so Werte_zeigen can fill these fields from
  // inside a step without starting another one.
  for (int id : {Id_N, Id_dN, Id_M, Id_dM}) {
    QLineEdit *e = Feld_anlegen(this, id);
    connect(e, &QLineEdit::textEdited, this, [this, id] { Wert_geaendert(id); });
  }
  Bewehrung_ = new QButtonGroup(this);
  Radio_anlegen(this, Bewehrung_, 0, 1021, "Zug-\nBewehrung");
  Radio_anlegen(this, Bewehrung_, 1, 1022, "Zug- u. Druck-\nBewehrung");
  Radio_anlegen(this, Bewehrung_, 2, 1029, "Symmetr.-\nBewehrung");
  connect(Bewehrung_, &QButtonGroup::idClicked, this, [this] { Bewehrungsart_waehlen(); });
  connect(Steuerelement<QPushButton>(this, Id_S_plus), &QPushButton::clicked, this,
          [this] { Einzelschritt(1); });
  connect(Steuerelement<QPushButton>(this, Id_S_minus), &QPushButton::clicked, this,
          [this] { Einzelschritt(-1); });
  connect(Steuerelement<QPushButton>(this, Id_Lauf_plus), &QPushButton::clicked, this, [this] { Lauf(1); });
  connect(Steuerelement<QPushButton>(this, Id_Lauf_minus), &QPushButton::clicked, this, [this] { Lauf(-1); });
  connect(Steuerelement<QPushButton>(this, Id_Stop), &QPushButton::clicked, this, [this] { Stop_ = true; });
  connect(Steuerelement<QPushButton>(this, Id_Beenden), &QPushButton::clicked, this, &QDialog::reject);
  Zeitgeber_ = new QTimer(this);
  // A short pause per step keeps the walk visible and "Stop" in reach.
  Zeitgeber_->setInterval(20);
  connect(Zeitgeber_, &QTimer::timeout, this, &RQBild::Takt);

  // The record has to be opened before the first Schritt below, which reads its values and designs
  // it. The widget is still hidden here, so the layout and the picture in its final size follow
  // with the resize event at showing.
  Schritte.oeffnen(Satz);
  resize(1000, 700);
  setWindowState(windowState() | Qt::WindowMaximized);
  // The first picture comes from one explicit step, never from a paint.
  Schritte.ohne_Fortschritt = 0;
  Schritte.Richtung = 1;
  Schritt_ok = Schritt();
}

RQBild::~RQBild() = default;

bool RQBild::laeuft() const { return Zeitgeber_->isActive(); }

void RQBild::resizeEvent(QResizeEvent *e) {
  QDialog::resizeEvent(e);
  const int cx = width(), cy = height();
  // Controls are found by object name, the decimal id; an id without a widget is skipped.
  auto setzen = [this](int id, int x, int y, int w, int h) {
    if (QWidget *c = findChild<QWidget *>(QString::number(id))) c->setGeometry(x, y, w, h);
  };
  // The reinforcement choices take the width their two-line labels need; the picture
  // gives way to them.
  int Spalte = 90, Hoehe = 40;
  for (int id : {1021, 1022, 1029})
    if (const QWidget *r = findChild<QWidget *>(QString::number(id))) {
      Spalte = std::max(Spalte, r->sizeHint().width());
      Hoehe = std::max(Hoehe, r->sizeHint().height());
    }
  // The picture gets what the right-hand column leaves: at 1000 x 700 with a column of 90 it is
  // 890 wide and 680 high.
  setzen(Id_Rahmen, 10, 10, cx - Spalte - 20, cy - 20);
  setzen(Id_Beenden, cx - 90, cy - 50, 90, 30);
  setzen(Id_S_plus, cx - 90, cy - 90, 40, 30);
  setzen(Id_Lauf_plus, cx - 45, cy - 90, 40, 30);
  setzen(Id_Stop, cx - 90, cy - 130, 90, 30);
  setzen(Id_S_minus, cx - 90, cy - 170, 40, 30);
  setzen(Id_Lauf_minus, cx - 45, cy - 170, 40, 30);
  // Each row holds field id, label id and distance from the lower edge, so a field and its label
  // move together.
  const int Felder[4][3] = {{Id_N, 1068, 320}, {Id_dN, 1067, 280}, {Id_M, 1066, 240}, {Id_dM, 1065, 200}};
  for (const auto &f : Felder) {
    setzen(f[0], cx - 45, cy - f[2], 40, 25);
    setzen(f[1], cx - 90, cy - f[2] + 2, 30, 25);
  }
  // The rows stay at least 4 apart when labels grow. A height of 40 gives a pitch of 50, a height
  // of 60 gives 64; the last row stays at cy - 400 and the others move up.
  const int Abstand = std::max(50, Hoehe + 4);
  setzen(1021, cx - Spalte, cy - 400 - 2 * Abstand, Spalte, Hoehe);
  setzen(1022, cx - Spalte, cy - 400 - Abstand, Spalte, Hoehe);
  setzen(1029, cx - Spalte, cy - 400, Spalte, Hoehe);
  Bild_erneuern();
}

void RQBild::Werte_zeigen() {
  Steuerelement<QLineEdit>(this, Id_N)->setText(Zahltext(Schritte.N));
  Steuerelement<QLineEdit>(this, Id_dN)->setText(Zahltext(Schritte.dN));
  Steuerelement<QLineEdit>(this, Id_M)->setText(Zahltext(Schritte.M));
  Steuerelement<QLineEdit>(this, Id_dM)->setText(Zahltext(Schritte.dM));
  Radio_setzen(Bewehrung_, Schritte.Bewehrungsart);
}

// Shows the values about to be designed, designs them, and after weiter() shows the values it
// left. A refused design does not advance. The result code is returned for the caller to store in
// Schritt_ok, which steers the run.
int RQBild::Schritt() {
  Werte_zeigen();
  const int r = Schritte.bemessen();
  Bild_da_ = r == Schritt_gelungen && Schritte.Q;
  // The copy must be taken before weiter(), which moves the record on; otherwise a later resize
  // would draw a state that was not the designed one.
  if (Bild_da_) Bildstand_ = *Schritte.Q;
  Bild_erneuern();
  if (r != Schritt_abgelehnt) Schritte.weiter();
  Werte_zeigen();
  Rahmen_->update();
  return r;
}

void RQBild::Bild_erneuern() {
  const bool zeichnen = Bild_da_ && Zeichner_;
  if (zeichnen && !Vorgaben_gesetzt) Zeichenvorgaben_setzen();
  // The image is replaced even when there is nothing to draw, so a failed step clears the old
  // picture instead of leaving it beside new values.
  Rahmen_->Bild =
      QtZeichenflaeche::Bild_zeichnen(Rahmen_->contentsRect().size(), [&](Zeichenflaeche &dc, int W, int H) {
        if (zeichnen) Zeichner_(dc, Bildstand_, W, H);
      });
  Rahmen_->update();
}

void RQBild::Einzelschritt(double Richtung) {
  if (laeuft()) return;
  Schritte.ohne_Fortschritt = 0;
  Schritte.Richtung = Richtung;
  Schritt_ok = Schritt();
}

void RQBild::Steuerung_frei(bool ja) {
  // Stop is left out of the list on purpose of the run: it stays usable while everything that
  // could change the record is locked.
  Frei(this,
       {Id_S_plus, Id_S_minus, Id_Lauf_plus, Id_Lauf_minus, Id_Beenden, Id_N, Id_dN, Id_M, Id_dM, 1021, 1022,
        1029},
       ja);
}

void RQBild::Lauf(double Richtung) {
  if (laeuft()) return;
  Schritte.ohne_Fortschritt = 0;
  Schritte.Richtung = Richtung;
  Stop_ = false;
  // Takt steps only after a successful result, so the outcome of an earlier failed step must be
  // overwritten here. The first step itself comes with the first timeout.
  Schritt_ok = 1;
  Steuerung_frei(false);
  Zeitgeber_->start();
}

void RQBild::Takt() {
  if (!laeuft()) return;
  // Stop_ is tested before and after the step: a stop set between ticks prevents another design,
  // one set during the step ends the run in the same tick.
  if (Schritt_ok == Schritt_gelungen && !Stop_) {
    Schritt_ok = Schritt();
    if (Schritt_ok == Schritt_gelungen && !Stop_) return;
  }
  Lauf_beenden();
}

void RQBild::Lauf_beenden() {
  // The timer stops first, so laeuft() is already false when the controls are released.
  Zeitgeber_->stop();
  Steuerung_frei(true);
  // A refused section has shown its message; designing it again would repeat it.
  if (Schritt_ok == Schritt_abgelehnt) return;
  // The run may have ended on a failed step or already moved past the last picture; going back and
  // designing once more brings picture and record together again.
  Schritte.letzte_gute_Werte();
  Schritte.ohne_Fortschritt = 1;
  Schritt_ok = Schritt();
}

void RQBild::Wert_geaendert(int id) {
  if (laeuft()) return;
  if (!Zahl_lesbar(S(Steuerelement<QLineEdit>(this, id)->text()))) return;
  // All four values are read into locals first, so one unreadable field leaves Schritte unchanged
  // rather than half updated.
  double N = Schritte.N, dN = Schritte.dN, M = Schritte.M, dM = Schritte.dM;
  const bool ok = Feld_lesen(this, Id_N, N) && Feld_lesen(this, Id_dN, dN) && Feld_lesen(this, Id_M, M) &&
                  Feld_lesen(this, Id_dM, dM);
  if (!ok) return;
  Schritte.N = N, Schritte.dN = dN, Schritte.M = M, Schritte.dM = dM;
  Schritte.Werte_uebernehmen();
  Schritt_ok = Schritt();
}

void RQBild::Bewehrungsart_waehlen() {
  if (laeuft()) return;
  // With no button checked a negative index becomes 0, the first choice.
  Schritte.Bewehrungsart = std::max(Radio_lesen(Bewehrung_), 0);
  if (Schritte.Q) {
    Schritte.Q->As[0] = Schritte.Q->As[1] = 0;
    // Form 4 takes choice 2 whatever was clicked; Schritt then sets the radio button to match
    // through Werte_zeigen.
    if (Schritte.Q->Form == 4) Schritte.Bewehrungsart = 2;
  }
  Schritt_ok = Schritt();
}

void RQBild::reject() {
  // Closing is not offered during a run; Escape ends the run as "Stop" does.
  if (laeuft()) {
    // The window stays open: the next tick sees the flag and ends the run, and only a further
    // Escape closes the dialog.
    Stop_ = true;
    return;
  }
  QDialog::reject();
}
