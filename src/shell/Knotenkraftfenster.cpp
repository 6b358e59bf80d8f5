// The node-force window as a modeless window of the view.
#include "shell/Knotenkraftfenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <cmath>
#include <cstdlib>

#include "analysis/Auswertestand.h"
#include "drawing/Projektion.h"
#include "drawing/Zeichenflaeche.h"
#include "drawing/Zeichenvorgaben.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/ui/QtDienste.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"
#include "pictures/Knotenkraefte.h"
#include "shell/Perspektivfenster.h"
#include "shell/cOrvo.h"
#include "shell/cOrvoView.h"

// Turns the node, load case and display choices in a column of controls into a picture of the
// forces at that node. An edit lands in a handler, which has nehmen copy the controls to the
// members, sets the shared rotation or mode globals and ends in Knotenkraefte_Bild_zeichnen;
// zeigen carries the members back to the controls. The flag zeigt_ marks writes made by the code
// itself, so that the change signals they cause do not start another round. A small owner class at
// the end creates the window for the view, draws the first picture after showing it and destroys
// it.
int Knotenfenster_normal = 1;
QRect Knotenfenster_Rechteck;

namespace {
// Turns degrees into radians for the view buttons and for the sliders, so both give the same angle
// for the same number of degrees.
constexpr double Pi_grob = 3.1415926;
}

Wickelspin::Wickelspin(QWidget *Eltern) : QSpinBox(Eltern) { setRange(1, 32000); }

// A step past Obergrenze lands on 1: with a limit of 12, one step up from 12 gives 13 and so 1. A
// typed 500 stepped down gives 499, which is also above 12 and becomes 1. A limit below 1 counts
// as 1. setValue emits valueChanged, and through it Knoteneingabe_geaendert runs.
void Wickelspin::stepBy(int Schritte) {
  const int g = std::max(1, Obergrenze);
  int v = value() + Schritte;
  if (v > g) v = 1;
  if (v < 1) v = g;
  setValue(v);
}

// Builds the controls top down with z as the running grid row, then hides what the current
// structure type does not use. The hidden controls still exist, so nehmen and zeigen can touch
// them without asking for the type.
CKnotenkraefte::CKnotenkraefte(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("163");
  setWindowTitle("Kraftgrößen für Knoten");
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setMinimumSize(100, 100);
  auto *g = new QGridLayout(this);
  int z = 0;
  auto name = [](QWidget *w, int id) {
    w->setObjectName(QString::number(id));
    return w;
  };
  g->addWidget(new QLabel("Lastfall"), z, 0);
  m_SpinLastfall = new Wickelspin(this);
  g->addWidget(name(m_SpinLastfall, 1013), z++, 1);
  Fallname_ = new QLabel(this);
  g->addWidget(name(Fallname_, 1130), z++, 0, 1, 2);
  g->addWidget(new QLabel("Knoten"), z, 0);
  m_SpinKnoten = new Wickelspin(this);
  g->addWidget(name(m_SpinKnoten, 1003), z++, 1);
  auto *l1067 = new QLabel("Stäbe", this);
  g->addWidget(name(l1067, 1067), z, 0);
  Stabliste_ = new QComboBox(this);
  g->addWidget(name(Stabliste_, 1080), z++, 1);
  auto *l1066 = new QLabel("Kraftkomponenten", this);
  g->addWidget(name(l1066, 1066), z++, 0, 1, 2);
  // The index in these arrays decides the bit in m_Komponenten: index 1 is "z" with bit 2, index 2
  // is "y" with bit 4. A new order here needs the same change in the layout below and in the
  // meaning of the bits.
  const int ids[7] = {1004, 1005, 1007, 1010, 1011, 1012, 1008};
  const char *txt[7] = {"x", "z", "y", "xx", "zz", "yy", "Knotenkräfte"};
  for (int i = 0; i < 7; ++i) {
    Kompo_[i] = new QCheckBox(txt[i], this);
    name(Kompo_[i], ids[i]);
    // clicked comes from the user and not from setChecked, so zeigen can set the boxes without
    // starting a redraw.
    connect(Kompo_[i], &QCheckBox::clicked, this, [this] { Komponenten_geklickt(); });
  }
  // The boxes are placed as x, y, z although the array holds x, z, y; the next row keeps the array
  // order xx, zz, yy.
  g->addWidget(Kompo_[0], z, 0);
  g->addWidget(Kompo_[2], z, 1);
  g->addWidget(Kompo_[1], z++, 2);
  g->addWidget(Kompo_[3], z, 0);
  g->addWidget(Kompo_[4], z, 1);
  g->addWidget(Kompo_[5], z++, 2);
  g->addWidget(Kompo_[6], z++, 0, 1, 2);
  auto *l1065 = new QLabel("Perspektive", this);
  g->addWidget(name(l1065, 1065), z++, 0, 1, 2);
  Ansicht_ = new QButtonGroup(this);
  const int rid[4] = {1021, 1022, 1029, 1030};
  const char *rtxt[4] = {"xy", "xz", "yz", "xyz"};
  for (int i = 0; i < 4; ++i) {
    auto *r = new QRadioButton(rtxt[i], this);
    name(r, rid[i]);
    // The button id is the later m_Ansichtwahl: 0 xy, 1 xz, 2 yz, 3 xyz. checkedId returns it in
    // nehmen.
    Ansicht_->addButton(r, i);
    g->addWidget(r, z++, 0, 1, 2);
  }
  connect(Ansicht_, &QButtonGroup::idClicked, this, [this](int) { Ansicht_setzen(); });
  auto *l1068 = new QLabel("-180°......0.......180°", this);
  g->addWidget(name(l1068, 1068), z++, 0, 1, 2);
  const int sid[3] = {1097, 1100, 1099};
  for (int i = 0; i < 3; ++i) {
    auto *s = new QSlider(Qt::Horizontal, this);
    name(s, sid[i]);
    s->setRange(-180, 180);
    s->setTickInterval(45);
    s->setTickPosition(QSlider::TicksBelow);
    // valueChanged also fires for setValue from code, so the places that zero the sliders raise
    // zeigt_ first.
    connect(s, &QSlider::valueChanged, this, [this, i](int v) { Schieber_bewegt(i, v); });
    connect(s, &QSlider::sliderReleased, this, [this] { Schieber_losgelassen(); });
    m_pSchieber[i] = s;
    g->addWidget(s, z++, 0, 1, 3);
  }
  auto *l1101 = new QLabel("Stäbe (leer=Kn.Kr)", this);
  g->addWidget(name(l1101, 1101), z++, 0, 1, 2);
  Staebe_ = new QLineEdit(this);
  Staebe_->setMaxLength(255);
  g->addWidget(name(Staebe_, 1014), z++, 0, 1, 2);
  auto *l1102 = new QLabel("Winkel 1    Fak. 1", this);
  g->addWidget(name(l1102, 1102), z++, 0, 1, 2);
  Winkel1_ = new QLineEdit(this);
  Faktor1_ = new QLineEdit(this);
  g->addWidget(name(Winkel1_, 1015), z, 0);
  g->addWidget(name(Faktor1_, 1017), z++, 1);
  auto *l1103 = new QLabel("Winkel 2    Fak. 2", this);
  g->addWidget(name(l1103, 1103), z++, 0, 1, 2);
  Winkel2_ = new QLineEdit(this);
  Faktor2_ = new QLineEdit(this);
  g->addWidget(name(Winkel2_, 1016), z, 0);
  g->addWidget(name(Faktor2_, 1018), z++, 1);
  StabKoSy_ = new QCheckBox("Stab-KoSy", this);
  g->addWidget(name(StabKoSy_, 1009), z++, 0, 1, 2);
  connect(StabKoSy_, &QCheckBox::clicked, this, [this] { Komponenten_geklickt(); });
  auto *kopieren = new QPushButton("-> Zw.Ablage", this);
  g->addWidget(name(kopieren, 1006), z++, 0, 1, 2);
  connect(kopieren, &QPushButton::clicked, this, [this] { Knotenbild_kopieren(); });
  auto *ende = new QPushButton("Beenden", this);
  // Without this, Enter in one of the edit fields could press this button and end the window.
  ende->setAutoDefault(false);
  g->addWidget(name(ende, 2), z++, 0, 1, 2);
  connect(ende, &QPushButton::clicked, this, [this] { reject(); });
  // Row z is left empty and takes the spare height, which keeps the controls together at the top.
  // The picture spans the rows 0 to z beside them.
  g->setRowStretch(z, 1);
  m_pBild = new Perspektivbild(this);
  g->addWidget(m_pBild, 0, 3, z + 1, 1);
  g->setColumnStretch(3, 1);
  resize(720, 600);

  // Start state: every opening begins with node 1, case 1, the "xyz" view, all components.
  Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0;
  // With no nodes the limit stays at 1, so the number box keeps a valid value.
  m_SpinKnoten->Obergrenze = std::max(1, nKnot);
  m_SpinLastfall->Obergrenze = std::max(1, Bild_LaFa_Anzahl);
  Stabliste_->addItem("alle");
  setWindowTitle("Knotenkräfte mit wirklichen Kraftrichtungen");
  const bool eben = !isRAHM && !isFAWE;
  const bool Rahmen_eben = eben && !isROST;
  l1065->setVisible(!eben);
  l1068->setVisible(!eben);
  for (auto *r : Ansicht_->buttons()) r->setVisible(!eben);
  for (auto *s : m_pSchieber) s->setVisible(!eben);
  for (QWidget *w : {static_cast<QWidget *>(l1066), static_cast<QWidget *>(l1067),
                     static_cast<QWidget *>(Stabliste_), static_cast<QWidget *>(StabKoSy_)})
    w->setVisible(isRAHM != 0);
  for (auto *c : Kompo_) c->setVisible(isRAHM != 0);
  // The fields for members, angles and factors serve the 2D drawing of a plane frame that has
  // results; without results they stay hidden.
  const bool Summe = Rahmen_eben && Ergebnisse_vorhanden;
  for (QWidget *w :
       {static_cast<QWidget *>(Staebe_), static_cast<QWidget *>(Winkel1_), static_cast<QWidget *>(Winkel2_),
        static_cast<QWidget *>(Faktor1_), static_cast<QWidget *>(Faktor2_), static_cast<QWidget *>(l1101),
        static_cast<QWidget *>(l1102), static_cast<QWidget *>(l1103)})
    w->setVisible(Summe);
  if (Summe) {
    // The two radios choose real or positive N, Q, M directions.
    Ansicht_->button(0)->setText("positive  ...");
    // Button 3 must stand for the real directions: the drawing tests m_Ansichtwahl == 3, and 3 is
    // also the start value.
    Ansicht_->button(3)->setText("wirkliche ...");
    l1065->setText("N,Q,M-Richtungen:");
    for (int i : {0, 3}) Ansicht_->button(i)->setVisible(true);
    l1065->setVisible(true);
  }
  // Runs before the edit fields and number boxes are connected, so filling them for the first time
  // does not trigger Knoteneingabe_geaendert.
  zeigen();
  for (QLineEdit *e : {Staebe_, Winkel1_, Winkel2_, Faktor1_, Faktor2_})
    connect(e, &QLineEdit::textEdited, this, [this] { Knoteneingabe_geaendert(); });
  for (QSpinBox *s : {static_cast<QSpinBox *>(m_SpinKnoten), static_cast<QSpinBox *>(m_SpinLastfall)})
    connect(s, &QSpinBox::valueChanged, this, [this] { Knoteneingabe_geaendert(); });
  // activated reports a choice by the user; clear and setCurrentIndex in Knoteneingabe_geaendert
  // therefore do not come back through here.
  connect(Stabliste_, &QComboBox::activated, this, [this] { Ansicht_setzen(); });
}

const QImage &CKnotenkraefte::Bild() const { return m_pBild->Bild; }

// Controls to members; a field that is not a number keeps the member's value.
void CKnotenkraefte::nehmen() {
  m_Knoten = m_SpinKnoten->value();
  m_Lastfall = m_SpinLastfall->value();
  // checkedId is -1 when no button is checked, the same value Schieber_losgelassen stores for a
  // freely rotated view.
  m_Ansichtwahl = Ansicht_->checkedId();
  m_StabKoSy = StabKoSy_->isChecked() ? 1 : 0;
  m_Staebe = Staebe_->text().toStdString();
  // A decimal comma is accepted: "2,5" gives 2.5. An empty or half-typed field fails the
  // conversion and leaves z alone, and isfinite keeps out inf and nan.
  auto zahl = [](QLineEdit *e, double &z) {
    bool ok = false;
    const double v = e->text().trimmed().replace(',', '.').toDouble(&ok);
    if (ok && std::isfinite(v)) z = v;
  };
  zahl(Winkel1_, m_Winkel1);
  zahl(Winkel2_, m_Winkel2);
  zahl(Faktor1_, m_Faktor1);
  zahl(Faktor2_, m_Faktor2);
  // Rebuilt from zero, so cleared boxes drop out. With the seven boxes checked the sum is
  // 1+2+4+8+16+32+64 = 127, the start value.
  m_Komponenten = 0;
  const int Bits[7] = {1, 2, 4, 8, 16, 32, 64};
  for (int i = 0; i < 7; ++i)
    if (Kompo_[i]->isChecked()) m_Komponenten |= Bits[i];
}

// Members to controls.
void CKnotenkraefte::zeigen() {
  zeigt_ = true;
  m_SpinKnoten->setValue(m_Knoten);
  m_SpinLastfall->setValue(m_Lastfall);
  if (m_Ansichtwahl >= 0 && m_Ansichtwahl <= 3) {
    Ansicht_->button(m_Ansichtwahl)->setChecked(true);
  } else if (auto *b = Ansicht_->checkedButton()) {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // moment.
    Ansicht_->setExclusive(false);
    b->setChecked(false);
    Ansicht_->setExclusive(true);
  }
  StabKoSy_->setChecked(m_StabKoSy != 0);
  const int Bits[7] = {1, 2, 4, 8, 16, 32, 64};
  for (int i = 0; i < 7; ++i) Kompo_[i]->setChecked((m_Komponenten & Bits[i]) != 0);
  // Writing an unchanged text would still move the caret to the end while the user types in the
  // middle.
  if (Staebe_->text().toStdString() != m_Staebe) Staebe_->setText(QString::fromStdString(m_Staebe));
  auto setzen = [](QLineEdit *e, double v) {
    // The field being typed in is left alone; otherwise "1," would turn into "1" before the
    // decimals could follow.
    if (!e->hasFocus()) e->setText(QString::number(v, 'g', 10));
  };
  setzen(Winkel1_, m_Winkel1);
  setzen(Winkel2_, m_Winkel2);
  setzen(Faktor1_, m_Faktor1);
  setzen(Faktor2_, m_Faktor2);
  zeigt_ = false;
}

// Reads the controls first, unless zeigt_ says they are being written. A caller that changes a
// member with a control must therefore call zeigen before drawing, or the old control value wins.
// m_Stabwahl is not read here; Ansicht_setzen and Knoteneingabe_geaendert set it. With
// Zahlen_setzen nonzero the members are written back to the controls afterwards.
void CKnotenkraefte::Knotenkraefte_Bild_zeichnen(int Zahlen_setzen) {
  if (!zeigt_) nehmen();
  const bool Rahmen_eben = !isRAHM && !isFAWE && !isROST;
  if (Rahmen_eben) {
    const bool wirklich = m_Ansichtwahl == 3;
    setWindowTitle(wirklich ? "Knotenkräfte mit Darstellung der wirklichen Kraftrichtungen"
                            : "Knotenkräfte mit Darstellung positiver NQM-Richtungen");
    Knotenkraft_Modus = wirklich ? 0 : 1;
  }
  // A picture area of zero width or height would give a null image that cannot be painted on.
  const QSize g = m_pBild->size().expandedTo(QSize(1, 1));
  QImage b(g, QImage::Format_RGB32);
  b.fill(Qt::white);
  int gezeichnet = 0;
  if (nKnot > 0) {
    // Painter and drawing surface end with this block, so painting on b is finished before b
    // becomes the window's picture.
    QPainter p(&b);
    QtZeichenflaeche dc(p, QtZeichenflaeche::Aufloesung(b));
    if (isRAHM)
      gezeichnet = Knotenkraefte_zeichnen_3D(dc, m_Knoten, m_Lastfall, m_Stabwahl, m_Komponenten, m_StabKoSy);
    else
      gezeichnet = Knotenkraefte_zeichnen_2D(dc, m_Knoten, m_Lastfall, m_Staebe, m_Winkel1, m_Winkel2,
                                             m_Faktor1, m_Faktor2, Bildschirm_Hoehe);
  }
  // A node without degrees of freedom keeps the old picture.
  if (gezeichnet || nKnot <= 0) m_pBild->Bild = b;
  m_pBild->update();
  if (Zahlen_setzen) zeigen();
  // Case names are looked up from index 1; for a number outside the table the label keeps its last
  // text.
  if (m_Lastfall >= 1 && m_Lastfall < int(LaFaName.size()))
    Fallname_->setText(QString::fromStdString(LaFaName[m_Lastfall]));
}

// Runs for each edit of node, case, member list, angle or factor. It may move the node on to one
// with degrees of freedom, then refills the member choice and redraws.
void CKnotenkraefte::Knoteneingabe_geaendert() {
  if (zeigt_) return;
  for (QLineEdit *e : {Winkel1_, Winkel2_, Faktor1_, Faktor2_})
    if (e->hasFocus() && !Zahl_lesbar_Fokus(e->text().toStdString(), true)) return;
  nehmen();
  // Node search: the next node with degrees of freedom, wrapping once; the entered
  // node stays when none has any.
  if (Ergebnisse_vorhanden && KnotFrGr && nKnot > 0) {
    // Starting one below the entered node makes the first ++k test that node itself. With 5 nodes,
    // 4 entered and nodes 4 and 5 without degrees of freedom, k runs 4, 5, then 6 becomes 1. An
    // entry of 40 starts the search at 5.
    int k = std::clamp(m_Knoten, 1, nKnot) - 1;
    for (int i = 0; i < nKnot; ++i) {
      if (++k > nKnot) k = 1;
      if (KnotFrGr[k] != 0) {
        m_Knoten = k;
        break;
      }
    }
  }
  zeigen();
  // The list belongs to the node just found, so it is rebuilt with the members that end there on
  // the left or right. An earlier choice may not meet this node, hence the return to "alle".
  Stabliste_->clear();
  Stabliste_->addItem("alle");
  for (int i = 1; i <= nStab; ++i)
    if (StabKnotLi[i] == m_Knoten || StabKnotRe[i] == m_Knoten)
      Stabliste_->addItem(QString::asprintf("%3i", i));
  m_Stabwahl = "alle";
  Stabliste_->setCurrentIndex(0);
  Knotenkraefte_Bild_zeichnen(0);
}

// Serves the view buttons and the member list alike. Choosing a member therefore also puts the
// view back to the checked button's angles and drops a rotation made with the sliders.
void CKnotenkraefte::Ansicht_setzen() {
  nehmen();
  Augabstand = 1000000;
  Drehung_x = Drehung_y = Drehung_z = 0;
  Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0;
  const double g = Pi_grob / 180;
  // Button 0, or no button, leaves the three angles at 0. The others are in radians: -90 degrees
  // gives about -1.5708.
  if (m_Ansichtwahl == 1) Drehung_x = -90 * g;
  if (m_Ansichtwahl == 2) Drehung_z = Drehung_y = -90 * g;
  if (m_Ansichtwahl == 3) Drehung_x = -60 * g, Drehung_y = -29 * g, Drehung_z = -15 * g;
  zeigt_ = true;
  for (auto *s : m_pSchieber) s->setValue(0);
  zeigt_ = false;
  m_Stabwahl = Stabliste_->currentText().toStdString();
  Knotenkraefte_Bild_zeichnen(0);
}

void CKnotenkraefte::Komponenten_geklickt() {
  nehmen();
  Knotenkraefte_Bild_zeichnen(0);
}

// One axis turns at a time: the other two sliders go back to 0 and their shares of Verschiebung
// with them. A slider at 45 gives 45 * 3.1415926 / 180, about 0.785. Drehung_x, Drehung_y and
// Drehung_z stay as they are until the slider is released.
void CKnotenkraefte::Schieber_bewegt(int Achse, int Wert) {
  if (zeigt_) return;
  Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0;
  Verschiebung[Achse] = Wert * Pi_grob / 180;
  zeigt_ = true;
  for (int i = 0; i < 3; ++i)
    if (i != Achse) m_pSchieber[i]->setValue(0);
  zeigt_ = false;
  nehmen();
  Knotenkraefte_Bild_zeichnen(0);
}

// Merges the pending slider angles into the lasting rotation, then clears them, since they would
// otherwise count twice in the next picture.
void CKnotenkraefte::Schieber_losgelassen() {
  Drehungen_verketten(Drehung_z, Drehung_y, Drehung_x, Verschiebung[2], Verschiebung[1], Verschiebung[0],
                      Drehung_z, Drehung_y, Drehung_x);
  Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0;
  m_Ansichtwahl = -1;
  // The radio buttons must be cleared before the drawing, whose nehmen reads them and would bring
  // the old m_Ansichtwahl back.
  zeigen();
  zeigt_ = true;
  for (auto *s : m_pSchieber) s->setValue(0);
  zeigt_ = false;
  Knotenkraefte_Bild_zeichnen(0);
}

// Switches between parked and normal. Parking picks the side with more room beside the main
// window: on a screen 1920 wide with that window from 100 to 1599, 100 is not above 321, so x
// becomes 1500. Without a parent the empty rectangle leads to the lower right.
void CKnotenkraefte::Minimieren() {
  if (Knotenfenster_normal) {
    Knotenfenster_Rechteck = geometry();
    Knotenfenster_normal = 0;
    QRect h = parentWidget() ? parentWidget()->window()->geometry() : QRect();
    const int x = h.left() > Bildschirm_Breite - h.right() ? 20 : Bildschirm_Breite - 420;
    const int y = h.top() >= Bildschirm_Hoehe - 20 - h.bottom() ? 20 : Bildschirm_Hoehe - 170;
    setGeometry(x, y, 250, 150);
  } else {
    Knotenfenster_normal = 1;
    setGeometry(Knotenfenster_Rechteck);
  }
}

void CKnotenkraefte::Knotenbild_kopieren() {
  Knotenkraefte_Bild_zeichnen(1);
  // The clipboard copy needs the window registered with the Qt services; with another kind of
  // service the method ends after the redraw.
  if (auto *d = dynamic_cast<QtDienste *>(&Fensterdienste_aktuell()))
    Fenster_in_Zwischenablage(d->Fenster_anmelden(m_pBild), 1);
}

// Does not call QDialog::accept, so the window stays open and just takes the values and redraws.
// For a plane frame the drawing replaces this title at once.
void CKnotenkraefte::accept() {
  nehmen();
  setWindowTitle("  Knotenkräfte");
  Knotenkraefte_Bild_zeichnen(1);
}

// The window never closes itself: the view destroys it on the queued close.
void CKnotenkraefte::reject() {
  nehmen();
  // Without a callback nothing happens and the window stays; the base class is deliberately not
  // called.
  if (beendet) beendet();
}

void CKnotenkraefte::resizeEvent(QResizeEvent *e) {
  QDialog::resizeEvent(e);
  // Size changes before the window is shown are skipped; Fenster_anlegen draws once after show.
  if (isVisible()) Knotenkraefte_Bild_zeichnen(0);
}

void CKnotenkraefte::changeEvent(QEvent *e) {
  QDialog::changeEvent(e);
  // Minimise parks the window in a screen corner instead of the task bar.
  if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
    // Clearing the flag causes another state change, but that one is no longer minimised and does
    // not enter this branch again.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    Minimieren();
  }
}

namespace {

// Holds the window for the view. The QPointer turns null when Qt deletes the window together with
// its parent, so the methods here test it instead of keeping a flag.
class Knotenkraftfenster : public Werkzeugfenster {
 public:
  ~Knotenkraftfenster() override { Fenster_zerstoeren(); }
  bool hat_Fenster() const override { return !fenster_.isNull(); }
  int Fenster_anlegen(QWidget *Ansicht) override {
    if (fenster_) return 0;
    // The parent is the top-level window of the view; Minimieren reads its position to choose the
    // parking corner.
    fenster_ = new CKnotenkraefte(Ansicht ? Ansicht->window() : nullptr);
    // The callback may run after the view is gone; the QPointer then yields null instead of a
    // dangling pointer.
    QPointer<QWidget> v = Ansicht;
    fenster_->beendet = [v] { Werkzeugfenster_geschlossen(v, 2); };
    fenster_->show();
    // Drawn after show, when the layout has given the picture area its real size.
    fenster_->Knotenkraefte_Bild_zeichnen(1);
    return 1;
  }
  void aktivieren() override {
    if (!fenster_) return;
    fenster_->raise();
    fenster_->activateWindow();
  }
  void Fenster_zerstoeren() override {
    if (fenster_) delete fenster_.data();
  }
  void neu_zeichnen() override {
    if (fenster_) fenster_->Knotenkraefte_Bild_zeichnen(0);
  }

 private:
  QPointer<CKnotenkraefte> fenster_;
};

}  // namespace

void Knotenkraftfenster_anmelden() {
  Werkzeugfenster_eintragen<Knotenkraftfenster>(Werkzeugart::Knotenkraefte);
}
