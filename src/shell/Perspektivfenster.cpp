// The perspective and animation window: controls, their handlers, the picture drawn into
// a kept image, and the animation on a timer (one frame per tick, stopped by a click or a key).
#include "shell/Perspektivfenster.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "analysis/Auswertestand.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Rechenstand.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Projektion.h"
#include "drawing/Seitenmodus.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "jx_Lib/ui/QtDienste.h"
#include "jx_Lib/ui/Zahlfeld.h"
#include "model/Dynamikzeilen.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"
#include "pictures/Bildzustand.h"
#include "pictures/Teilsystem.h"
#include "shell/MainFrm.h"

namespace {

// Runs a modal dialog that draws a structure in perspective and can turn it, animate its
// deflection or let load trains travel over it. Values pass between the controls and the members
// through nehmen() and zeigen(), while rotation, eye distance, section and member selection live
// in global state that the drawing code shares. The handlers end in Perspektive_aktualisieren(),
// often by way of Drehschritt_ausfuehren(), which reads the controls again first. A member changed
// in code that has a control must therefore pass through zeigen() before that call, or the old
// control value comes back. A single-shot timer drives the animation and is armed again after each
// frame with the pause the drawing returned.
constexpr int Einheit = 2;  // pixels per dialog unit of the layout
// Longest member list that nehmen() accepts: 255 still passes, 256 is refused.
constexpr int Stabliste_Grenze = 255;

// Places a control given in dialog units: x 5 and width 136 become pixel 10 and 272 pixels.
// Without both a width and a height the control takes its own preferred size. It returns the
// control, so that creating, placing and naming fit in one expression.
template <class T>
T *setzen(T *w, int x, int y, int b = 0, int h = 0) {
  if (b > 0 && h > 0) {
    w->setGeometry(x * Einheit, y * Einheit, b * Einheit, h * Einheit);
  } else {
    w->adjustSize();
    w->move(x * Einheit, y * Einheit);
  }
  return w;
}

// Tells whether the system can be turned in space; the rotation sliders and the animation button
// without results depend on it.
bool raeumlich() { return isRAHM || isFAWE; }

}  // namespace

Perspektivbild::Perspektivbild(QWidget *Eltern) : QWidget(Eltern) {
  setObjectName("1053");
  // Qt then no longer erases the background, so paintEvent() has to cover the whole rectangle
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setContextMenuPolicy(Qt::CustomContextMenu);
}

void Perspektivbild::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // The fill covers what the image leaves open: there is none before the first drawing, and it can
  // be smaller than the control just after a resize.
  p.fillRect(rect(), Qt::white);
  if (!Bild.isNull()) p.drawImage(0, 0, Bild);
  p.setPen(Qt::gray);
  // A one-pixel pen draws the right and bottom edge one pixel outside the given size; without the
  // -1 both would be clipped.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

CPerspektive::CPerspektive(QWidget *Eltern) : QDialog(Eltern) {
  setWindowTitle("   Animation");
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setMinimumSize(400, 690);
  resize(906, 690);
  // Lauf_Schritt() starts the timer again itself after each frame, so a slow drawing cannot pile
  // up ticks.
  Takt_.setSingleShot(true);
  connect(&Takt_, &QTimer::timeout, this, &CPerspektive::Lauf_Schritt);

  // ---- controls in the layout of the dialog, in dialog units -----------------------
  auto *g1 = setzen(new QGroupBox("Perspektive", this), 5, 0, 136, 90);
  g1->setObjectName("1104");
  {
    // The slider scale: three labels spread over the slider width, whatever the font.
    auto *Skala = setzen(new QWidget(this), 58, 3, 79, 8);
    Skala->setObjectName("1105");
    auto *l = new QHBoxLayout(Skala);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel("-180°", Skala), 0, Qt::AlignLeft);
    l->addWidget(new QLabel("0", Skala), 0, Qt::AlignHCenter);
    l->addWidget(new QLabel("180°", Skala), 0, Qt::AlignRight);
  }
  setzen(Text_anlegen(this, 1083, "x-rot"), 8, 15);
  setzen(Text_anlegen(this, 1084, "y-rot"), 8, 34);
  setzen(Text_anlegen(this, 1085, "z-rot"), 9, 52);
  setzen(Feld_anlegen(this, 1003), 30, 13, 28, 12);
  setzen(Feld_anlegen(this, 1013), 30, 32, 28, 12);
  setzen(Feld_anlegen(this, 1014), 30, 49, 28, 12);
  auto Schieber = [this](int id, int y) {
    auto *s = setzen(new QSlider(Qt::Horizontal, this), 58, y, 79, 15);
    // The number serves as object name, by which the control is found again in the id lists
    // further down.
    s->setObjectName(QString::number(id));
    s->setRange(-180, 180);
    return s;
  };
  m_pSchieberX = Schieber(1097, 11);
  m_pSchieberY = Schieber(1100, 31);
  m_pSchieberZ = Schieber(1099, 48);
  m_pSchieberX->setTickPosition(QSlider::TicksBelow);
  m_pSchieberX->setTickInterval(45);
  setzen(Feld_anlegen(this, 1015), 85, 13, 30, 12);
  setzen(Feld_anlegen(this, 1019), 85, 31, 30, 12);
  setzen(Text_anlegen(this, 1107, "b-min"), 118, 15);
  setzen(Text_anlegen(this, 1106, "b-max"), 118, 34);
  Ansicht_ = new QButtonGroup(this);
  // Stays hidden but belongs to the group: choosing id 0 clears the visible view buttons, which
  // Bildart_waehlen() uses.
  setzen(Radio_anlegen(this, Ansicht_, 0, 1029, "Werte wie vor"), 82, 67)->hide();
  setzen(Radio_anlegen(this, Ansicht_, 1, 1030, "Ursprungszustand"), 9, 66);
  setzen(Radio_anlegen(this, Ansicht_, 2, 1034, "xy-Ebene"), 9, 78);
  setzen(Radio_anlegen(this, Ansicht_, 3, 1035, "xz-Ebene"), 56, 78);
  setzen(Radio_anlegen(this, Ansicht_, 4, 1036, "yz-Ebene"), 102, 78);

  setzen(new QGroupBox("Darstellung", this), 5, 94, 137, 127)->setObjectName("1124");
  setzen(Schalter_anlegen(this, 1004, "KoSy"), 10, 104);
  setzen(Schalter_anlegen(this, 1008, "Lager"), 49, 104);
  setzen(Schalter_anlegen(this, 1005, "Gelenke"), 94, 104);
  setzen(Schalter_anlegen(this, 1006, "Knotenachsen"), 10, 124);
  setzen(Text_anlegen(this, 1136, "n   Stabachsen   y  z"), 77, 116);
  Stabachsen_ = new QButtonGroup(this);
  setzen(Radio_anlegen(this, Stabachsen_, 0, 1037, "0"), 76, 126);
  setzen(Radio_anlegen(this, Stabachsen_, 1, 1047, "1"), 101, 126);
  setzen(Radio_anlegen(this, Stabachsen_, 2, 1048, "5"), 121, 126);
  setzen(Knopf_anlegen(this, 1134, "Alles"), 11, 145, 23, 37);
  setzen(Text_anlegen(this, 1135, "Bereich      x              y                z"), 38, 144);
  setzen(Text_anlegen(this, 1122, "von"), 38, 157);
  setzen(Text_anlegen(this, 1123, "bis"), 38, 171);
  for (auto [id, x, y] : {std::tuple{1020, 54, 155},
                          {1038, 83, 155},
                          {1025, 112, 155},
                          {1028, 54, 169},
                          {1040, 83, 169},
                          {1023, 112, 169}})
    setzen(Feld_anlegen(this, id), x, y, 28, 12);
  Stabauswahl_ = new QButtonGroup(this);
  setzen(Radio_anlegen(this, Stabauswahl_, 0, 1049, "Im Bereich alle Stäbe zeichnen oder:"), 12, 186);
  setzen(Radio_anlegen(this, Stabauswahl_, 1, 1050, "+ Stäbe"), 12, 197);
  setzen(Radio_anlegen(this, Stabauswahl_, 2, 1120, "- Stäbe"), 12, 208);
  setzen(Feld_anlegen(this, 1018), 56, 202, 84, 13);

  setzen(new QGroupBox("Animation", this), 5, 225, 137, 87);
  // The ids given here are the values of m_Bildart: 1 for the deflection line, 0 for the system.
  // They do not follow the order on the screen.
  Bildart_ = new QButtonGroup(this);
  setzen(Radio_anlegen(this, Bildart_, 1, 1022, "Biegelinie"), 13, 236);
  setzen(Radio_anlegen(this, Bildart_, 0, 1021, "System + "), 57, 236);
  Groesse_ = setzen(new QComboBox(this), 98, 234, 40, 13);
  Groesse_->setObjectName("1091");
  // The index in this list is the value of m_Groesse, so the order of the entries must not change
  // on its own.
  Groesse_->addItems({"...", "N", "Qz", "My", "Mt", "Qy", "Mz", "BiLi"});
  setzen(Text_anlegen(this, 0, "Lastfall  (LaFa) ....................."), 14, 252);
  m_Spin = setzen(new QSpinBox(this), 96, 250, 40, 13);
  m_Spin->setObjectName("1016");
  // A wide range on purpose; Fall_geaendert() narrows the number to the cases that exist.
  m_Spin->setRange(0, 32000);
  setzen(Text_anlegen(this, 0, "Vergrößerungs-Faktor ......."), 13, 269);
  setzen(Feld_anlegen(this, 1017), 96, 267, 40, 12);
  setzen(Knopf_anlegen(this, 1000, "Animation\nein/aus"), 8, 284, 38, 22);
  setzen(Text_anlegen(this, 0, "schnell"), 51, 284);
  m_pTempo = setzen(new QSlider(Qt::Horizontal, this), 48, 293, 60, 12);
  m_pTempo->setObjectName("1133");
  m_pTempo->setRange(0, 100);
  setzen(Text_anlegen(this, 0, "langsam"), 110, 285);
  setzen(Knopf_anlegen(this, 1093, "In Zw.Ablage"), 6, 314, 44, 14);
  setzen(Knopf_anlegen(this, 1010, "Zeichnen   ++"), 52, 314, 44, 14);
  auto *Ende = setzen(Knopf_anlegen(this, 1, "Beenden"), 98, 314, 42, 14);
  Ende->setDefault(true);
  m_pBild = new Perspektivbild(this);
  m_Liste = Liste_anlegen(this, 1001);

  // ---- wiring ------------------------------------------------------------------
  auto Knopf = [this](int id) { return Steuerelement<QPushButton>(this, id); };
  auto Feld = [this](int id) { return Steuerelement<QLineEdit>(this, id); };
  connect(Knopf(1000), &QPushButton::clicked, this, &CPerspektive::Animation_umschalten);
  connect(Knopf(1010), &QPushButton::clicked, this, &CPerspektive::Schritt_zeichnen);
  // currentIndexChanged also fires when zeigen() sets the index; without the check, showing the
  // values would start a drawing step.
  connect(Groesse_, &QComboBox::currentIndexChanged, this, [this] {
    if (!zeigt_) Schritt_zeichnen();
  });
  // textEdited fires for typing but not for setText(), so zeigen() can fill these edits without
  // starting the handler.
  for (int id : {1003, 1013, 1014, 1015, 1019, 1020, 1023, 1025, 1028, 1038, 1040})
    connect(Feld(id), &QLineEdit::textEdited, this, &CPerspektive::Eingabe_geaendert);
  for (int id : {1004, 1005, 1006, 1008})
    connect(Steuerelement<QCheckBox>(this, id), &QCheckBox::clicked, this,
            &CPerspektive::Darstellung_geaendert);
  connect(Stabachsen_, &QButtonGroup::idClicked, this, &CPerspektive::Darstellung_geaendert);
  connect(Feld(1017), &QLineEdit::textEdited, this, &CPerspektive::Fall_geaendert);
  connect(Feld(1018), &QLineEdit::textEdited, this, &CPerspektive::Fall_geaendert);
  // valueChanged, unlike textEdited, also reports values set by code, hence the check of zeigt_.
  connect(m_Spin, &QSpinBox::valueChanged, this, [this] {
    if (!zeigt_) Fall_geaendert();
  });
  connect(Stabauswahl_, &QButtonGroup::idClicked, this, &CPerspektive::Fall_geaendert);
  connect(Ansicht_, &QButtonGroup::idClicked, this, &CPerspektive::Ansicht_waehlen);
  connect(Knopf(1093), &QPushButton::clicked, this, &CPerspektive::Bild_kopieren);
  connect(Bildart_, &QButtonGroup::idClicked, this, &CPerspektive::Bildart_waehlen);
  connect(Knopf(1134), &QPushButton::clicked, this, &CPerspektive::Bereich_alles);
  connect(Ende, &QPushButton::clicked, this, &CPerspektive::accept);
  // Dragging only stores the tempo through valueChanged below; the picture is drawn again once the
  // slider is let go.
  connect(m_pTempo, &QSlider::sliderReleased, this, [this] {
    m_Tempo = m_pTempo->value();
    Perspektive_aktualisieren();
  });
  connect(m_pTempo, &QSlider::valueChanged, this, [this](int v) { m_Tempo = v; });
  int Achse = 0;
  for (QSlider *s : {m_pSchieberX, m_pSchieberY, m_pSchieberZ}) {
    // Achse is captured by value, so each slider keeps its own number 0, 1 or 2 although the
    // variable counts on.
    connect(s, &QSlider::valueChanged, this, [this, Achse](int v) { Schieber_bewegt(Achse, v); });
    connect(s, &QSlider::sliderReleased, this, &CPerspektive::Drehung_uebernehmen);
    ++Achse;
  }
  connect(m_pBild, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
    QMenu m(this);
    m.setObjectName("210");
    connect(m.addAction("Rand größer"), &QAction::triggered, this, [this] { Rand_aendern(1); });
    connect(m.addAction("Rand kleiner"), &QAction::triggered, this, [this] { Rand_aendern(-1); });
    connect(m.addAction("Normaler Rand"), &QAction::triggered, this, [this] { Rand_aendern(0); });
    m.exec(m_pBild->mapToGlobal(p));
  });

  // ---- start state ---------------------------------------------------------------
  const bool Erg = Ergebnisse_vorhanden != 0;
  Gelenke_pruefen();
  // An active section from an earlier use is taken over; otherwise the limits of the whole system
  // fill the range fields. Both arrays are ordered xMin, xMax, yMin, yMax, zMin, zMax.
  if (Stabauswahl_aktiv) {
    m_xMin = Ausschnitt[0], m_xMax = Ausschnitt[1], m_yMin = Ausschnitt[2];
    m_yMax = Ausschnitt[3], m_zMin = Ausschnitt[4], m_zMax = Ausschnitt[5];
    m_Stabauswahl = 0;
  } else {
    m_xMin = Systemgrenzen[0], m_xMax = Systemgrenzen[1], m_yMin = Systemgrenzen[2];
    m_yMax = Systemgrenzen[3], m_zMin = Systemgrenzen[4], m_zMax = Systemgrenzen[5];
    m_Stabauswahl = Stabauswahl_Modus;
  }
  m_PosA = m_PosB = 0;
  m_Extreme = {};
  m_Extreme.WertMax = m_Extreme.WertMin = 0;
  EL_Schritt = 0;
  Meldung(Erg ? " " : "Das System ist noch nicht gerechnet!");
  // Without results there is no deflection or force to show. A system in space can still be
  // turned, so it keeps button 1000 while the others lose it.
  if (!Erg) {
    Frei(this, {1022, 1021, 1091, 1016, 1017}, false);
    if (!raeumlich()) Frei(this, {1000}, false);
  }
  if (isORVO || isROST)
    Sichtbar(this, {1083, 1084, 1085, 1105, 1104, 1091, 1021, 1037, 1047, 1048, 1003, 1013,
                    1014, 1025, 1023, 1097, 1100, 1099, 1029, 1030, 1034, 1035, 1036, 1136},
             false);
  if (isFAWE) Sichtbar(this, {1037, 1047, 1048, 1006, 1136}, false);
  if (isROST) Sichtbar(this, {1006}, false);
  // Comes after the hiding by system type above, because the travel mode uses some of those fields
  // again: the three angle edits now hold the start, the end and the step of the travel. They are
  // locked here and serve for display.
  if (Fahrt()) {
    Perspektive_Liste.clear();
    Sichtbar(this, {1083, 1084, 1085, 1003, 1013, 1014}, true);
    Sichtbar(this, {1006, 1019, 1106, 1136, 1097, 1100, 1099, 1105, 1022, 1029, 1030, 1034, 1035, 1036},
             false);
    Frei(this, {1003, 1013, 1014, 1015}, false);
    g1->setTitle("Fahrbereich der Lastenzüge");
    for (auto [id, t] : {std::pair{1083, "a-min "}, {1084, "a-max "}, {1085, "   da "}}) {
      auto *l = Steuerelement<QLabel>(this, id);
      l->setText(t);
      l->adjustSize();
    }
    g1->show();  // its title names the travel range
    Frei(this, {1107, 1106}, true);
    m_Liste->addItem(
        "Mit der Eingabezeile 'FAHRT ...' im Lastenmenü können 1 oder 2 Lastenzüge definiert werden.");
    if (iLastzugModus == 0) m_Liste->addItem("Z.Zt. ist keine FAHRT definiert.");
    m_Liste->addItem("Im Fahrbereich dürfen keine Stäbe übereinander liegen.");
  }
  // The condition is read as (Erg or not in space): a system in space without results starts with
  // the plain system, all other cases with the deflection line.
  m_Bildart = Erg || !raeumlich() ? 1 : 0;
  m_Groesse = 0;
  m_Lauf = 0;
  Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0;
  m_Stabliste = Stabauswahl_Modus == 0 ? "alle" : Stabauswahl;
  // Outside the travel mode m_bMin holds the eye distance, in travel mode a limit of the load
  // trains. That is why later code asks Fahrt() before it copies m_bMin to Augabstand.
  if (!Fahrt()) {
    Sichtbar(this, {1107, 1106, 1015, 1019}, false);
    m_Ansicht = 1;
    m_WinkelX = -61, m_WinkelY = -32, m_WinkelZ = -17;
    m_bMin = Augabstand;
    Drehwinkel_uebertragen(2);
  } else {
    Lastzugzeile_bilden();
    Fahrrichtung = 1;
    m_bMin = LastzugWert3;
    m_bMax = Abstand2 + LastzugVersatz + LastzugWert3;
    m_WinkelX = Abstand1, m_WinkelY = Abstand2, m_WinkelZ = LastzugWert4;
    m_Ansicht = 0;
    Fahrbereich_uebernehmen();
  }
  // The time must be set before Anordnen() below, which already draws the first picture.
  if (Dyn_Lasten) Zeit = Stossart(m_LaFa) ? -0.5 : ZeitBeginn;
  // The controls are filled first, then the picture gets its size and is drawn from the members.
  zeigen();
  Anordnen();
  // The filter sits on the application because a key press goes to the focused child control, not
  // to the dialog.
  qApp->installEventFilter(this);
}

// The filter goes before the members do, since eventFilter() reads m_Lauf.
CPerspektive::~CPerspektive() {
  qApp->removeEventFilter(this);
  m_Lauf = 0;
}

bool CPerspektive::Fahrt() const { return job_Berechnung == Job_Einflusslinien; }

const QImage &CPerspektive::Bild() const { return m_pBild->Bild; }

void CPerspektive::Meldung(const std::string &Text) {
  m_Liste->clear();
  m_Liste->addItem(Q(Text));
}

// Shows the hinge box while the coordinate system is drawn, or for a RAHM system that has no
// results yet.
void CPerspektive::Gelenke_pruefen() { Sichtbar(this, {1005}, m_KoSy || (isRAHM && !Ergebnisse_vorhanden)); }

// ---- data exchange ------------------------------------------------------------------

void CPerspektive::nehmen() {
  auto Zahl = [this](int id, double &v) {
    bool ok = false;
    const double d = Steuerelement<QLineEdit>(this, id)->text().trimmed().toDouble(&ok);
    if (ok && std::isfinite(d)) v = d;
  };
  Zahl(1003, m_WinkelX), Zahl(1013, m_WinkelY), Zahl(1014, m_WinkelZ), Zahl(1015, m_bMin);
  Zahl(1019, m_bMax), Zahl(1017, m_Faktor);
  Zahl(1020, m_xMin), Zahl(1028, m_xMax), Zahl(1038, m_yMin), Zahl(1040, m_yMax);
  Zahl(1025, m_zMin), Zahl(1023, m_zMax);
  m_KoSy = Steuerelement<QCheckBox>(this, 1004)->isChecked();
  m_Lager = Steuerelement<QCheckBox>(this, 1008)->isChecked();
  m_Gelenke = Steuerelement<QCheckBox>(this, 1005)->isChecked();
  m_Knotenachsen = Steuerelement<QCheckBox>(this, 1006)->isChecked();
  m_Bildart = Radio_lesen(Bildart_);
  m_Ansicht = Radio_lesen(Ansicht_);
  m_Stabachsen = std::max(0, Radio_lesen(Stabachsen_));
  m_Stabauswahl = Radio_lesen(Stabauswahl_);
  // A combo box without a selection reports -1; it counts as entry 0.
  m_Groesse = std::max(0, Groesse_->currentIndex());
  m_LaFa = m_Spin->value();
  m_Tempo = m_pTempo->value();
  const std::string Liste = Feldtext(this, 1018);
  // A list that is too long leaves m_Stabliste as it was, and the next zeigen() puts that older
  // list back into the edit.
  if (static_cast<int>(Liste.size()) > Stabliste_Grenze)
    Meldung("Die Stabliste ist länger als 255 Zeichen; sie wird nicht übernommen.");
  else
    m_Stabliste = Liste;
}

void CPerspektive::zeigen() {
  // Setting the spin box or the combo box sends change signals; while zeigt_ is set their handlers
  // return at once. It must be cleared again at the end, or the controls would stay dead.
  zeigt_ = true;
  auto Feld = [this](int id, double v) {
    auto *f = Steuerelement<QLineEdit>(this, id);
    const QString t = Zahltext(v);
    // The edit being typed in is left alone if its text already means the value. Otherwise "2.50"
    // could be rewritten as "2.5" under the cursor when Fall_geaendert() shows the values again.
    if (f->text() != t && !(f->hasFocus() && f->text().trimmed().toDouble() == v)) f->setText(t);
  };
  Feld(1003, m_WinkelX), Feld(1013, m_WinkelY), Feld(1014, m_WinkelZ), Feld(1015, m_bMin);
  Feld(1019, m_bMax), Feld(1017, m_Faktor);
  Feld(1020, m_xMin), Feld(1028, m_xMax), Feld(1038, m_yMin), Feld(1040, m_yMax);
  Feld(1025, m_zMin), Feld(1023, m_zMax);
  Steuerelement<QCheckBox>(this, 1004)->setChecked(m_KoSy);
  Steuerelement<QCheckBox>(this, 1008)->setChecked(m_Lager);
  Steuerelement<QCheckBox>(this, 1005)->setChecked(m_Gelenke);
  Steuerelement<QCheckBox>(this, 1006)->setChecked(m_Knotenachsen);
  Radio_setzen(Bildart_, m_Bildart);
  Radio_setzen(Ansicht_, m_Ansicht);
  Radio_setzen(Stabachsen_, m_Stabachsen);
  Radio_setzen(Stabauswahl_, m_Stabauswahl);
  Groesse_->setCurrentIndex(m_Groesse);
  m_Spin->setValue(m_LaFa);
  m_pTempo->setValue(m_Tempo);
  if (Feldtext(this, 1018) != m_Stabliste) Steuerelement<QLineEdit>(this, 1018)->setText(Q(m_Stabliste));
  zeigt_ = false;
}

// ---- picture -------------------------------------------------------------------------

int CPerspektive::Perspektive_aktualisieren() {
  const double a[6] = {m_xMin, m_xMax, m_yMin, m_yMax, m_zMin, m_zMax};
  double d = 0;
  for (int i = 0; i < 6; ++i) Ausschnitt[i] = a[i], d += std::fabs(a[i] - Systemgrenzen[i]);
  // The section counts as active once the six limits together differ from the system by more than
  // 0.001. If xMax is 8 instead of 10, the sum is 2 and it is active; rounding noise from the
  // edits is not. A member selection in mode 1 or 2 activates it as well.
  Stabauswahl_aktiv = d > 0.001;
  Stabauswahl_Modus = std::max(0, m_Stabauswahl);
  Stabauswahl = Stabauswahl_Modus != 0 ? m_Stabliste : "";
  if (Stabauswahl_Modus != 0) Stabauswahl_aktiv = 1;
  const int Art = m_Bildart == 1 ? 2 : 0;
  Animationsphase_fortschreiben(m_Neu, Art, Fahrt());
  int Pause = Zeitbild_vorbereiten(m_LaFa);

  // At least one pixel each way, because QPainter cannot paint on an empty image.
  const QSize g = m_pBild->size().expandedTo(QSize(1, 1));
  QImage b(g, QImage::Format_RGB32);
  b.fill(Qt::white);
  {
    QPainter p(&b);
    const double ppe = QtZeichenflaeche::Aufloesung(b);
    QtZeichenflaeche dc(p, ppe);
    dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
    // Converts pixels to drawing units, cut to whole numbers: 600 pixels at 0.5 pixels per unit
    // give 1200.
    const int Breite = static_cast<int>(g.width() / ppe), Hoehe = static_cast<int>(g.height() / ppe);
    dc.Fensterursprung_setzen(0, Hoehe);
    Perspektivwahl w;
    w.KoSy = m_KoSy, w.Stabachsen = m_Stabachsen, w.Breite = Breite, w.Hoehe = Hoehe, w.Gelenke = m_Gelenke;
    w.Lager = m_Lager, w.Knotenachsen = m_Knotenachsen, w.Bildart = Art, w.Fall = m_LaFa;
    w.Faktor = m_Faktor * Animationsfaktor, w.Groesse = m_Groesse, w.Rand = m_Rand, w.Tempo = m_Tempo;
    // The train data are passed as pointers to members, and only in travel mode with a composed
    // train line; otherwise w keeps its defaults for them.
    if (Fahrt() && !m_Lastzugzeile.empty())
      w.Zug = &m_Zug, w.PosA = m_PosA, w.PosB = m_PosB, w.Extreme = &m_Extreme;
    int Warten = 0;
    Perspektive_zeichnen(dc, w, Warten);
    Pause += Warten;
  }
  // The painter has ended with the block above, so the finished image can be shared with the
  // control.
  m_pBild->Bild = b;
  m_pBild->update();
  Pause += Zeitbild_abschliessen();
  if (!Ergebnisse_vorhanden) m_Groesse = 0;
  // Sum of the waits from preparing, drawing and closing the picture; Lauf_Schritt() uses it as
  // the timer interval in milliseconds.
  Pause_ = Pause;
  return Pause;
}

namespace {
// An angle for the edits, to a tenth of a degree: cut to whole degrees, the preset's
// -33.5 came back as -33 at the next take from the edits.
double Grad_gerundet(double Grad) { return std::round(Grad * 10.0) / 10.0; }
}  // namespace

// Direction 1 takes the shared rotation in radians and the eye distance into the dialog members,
// direction 2 writes them back. Another value does nothing. Direction 1 rounds to tenths, for
// example 33.46 to 33.5, while the shared angles keep their full precision.
void CPerspektive::Drehwinkel_uebertragen(int Richtung) {
  if (Richtung == 1) {
    m_WinkelX = Grad_gerundet(Drehung_x * m_GradProRad);
    m_WinkelY = Grad_gerundet(Drehung_y * m_GradProRad);
    m_WinkelZ = Grad_gerundet(Drehung_z * m_GradProRad);
    m_bMin = Augabstand;
  } else if (Richtung == 2) {
    Drehung_x = m_WinkelX / m_GradProRad;
    Drehung_y = m_WinkelY / m_GradProRad;
    Drehung_z = m_WinkelZ / m_GradProRad;
    Augabstand = m_bMin;
  }
}

// Reads the controls, turns if asked, and draws. Code 4 adds one degree about each axis; other
// codes just redraw.
void CPerspektive::Drehschritt_ausfuehren(int Code) {
  nehmen();
  // A deflection picture with m_Neu set and a travelling train move by themselves, so the
  // structure is not turned and even code 4 has no effect here.
  if ((m_Bildart == 1 && m_Neu) || Fahrt()) {
    zeigen();
    Perspektive_aktualisieren();
    return;
  }
  if (Code == 4) {
    const double s = 1 / m_GradProRad;
    Drehung_x += s, Drehung_y += s, Drehung_z += s;
  }
  // The angles shown are computed from the shared rotation. A handler that sets m_WinkelX to
  // m_WinkelZ must first call Drehwinkel_uebertragen(2), or they are overwritten here.
  Drehung_x = Winkel_reduzieren(Drehung_x);
  Drehung_y = Winkel_reduzieren(Drehung_y);
  Drehung_z = Winkel_reduzieren(Drehung_z);
  m_WinkelX = Grad_gerundet(Drehung_x * m_GradProRad);
  m_WinkelY = Grad_gerundet(Drehung_y * m_GradProRad);
  m_WinkelZ = Grad_gerundet(Drehung_z * m_GradProRad);
  zeigen();
  Perspektive_aktualisieren();
}

// ---- travel of load trains -------------------------------------------------------------

void CPerspektive::Lastzugzeile_bilden() {
  Fahrbereich_uebernehmen();
  m_Extreme = {};
  // Both trains start one step before their range: with a start of 0 and a step of 0.5 the
  // position is -0.5.
  m_PosB = Fahr_bMin - Fahr_da;
  m_PosA = Fahr_aMin - Fahr_da;
  // A faulty train travels not at all rather than with loads read wrongly.
  std::string Fehler;
  if (!Lastzuege_lesen(ListeLAFA, m_Zug, Fehler) ||
      !Lastzugzeile_zusammensetzen(ListeLAFA, m_Lastzugzeile, Lastzug1_Anzahl, Fehler)) {
    m_Zug = Lastzug();
    Meldung(Fehler);
  }
  // With no second train there is nothing to move between b-min and b-max, so those two fields are
  // locked.
  if (!m_Lastzugzeile.empty() && m_Zug.zweiter == 0) Frei(this, {1015, 1019}, false);
  for (std::string z : {"ab1=0.", "ab2=0.1"}) {
    Tok_Werte w;
    Tok_Texte t;
    Tok_Arten a;
    Zeile_zerlegen(z, " \n", w, t, a);
  }
}

void CPerspektive::Fahrschritt_machen() {
  // Written as a negation so that a step that is not a number is refused too, along with zero and
  // negative ones.
  if (!(Fahr_da > 0)) {
    Meldung("Die Schrittweite da der FAHRT muss größer als 0 sein; die Lastenzüge fahren nicht.");
    return;
  }
  Fahrschritt(m_PosA, m_PosB);
  Fahrt_Lastliste_fuellen(m_PosA, m_PosB, m_Lastzugzeile);
}

// ---- handlers ----------------------------------------------------------------------------

void CPerspektive::Eingabe_geaendert() {
  auto *f = qobject_cast<QLineEdit *>(sender());
  // Stops while the edit cannot yet be read as a number, for example after a lone minus sign.
  if (f && !Zahl_lesbar_Fokus(f, f)) return;
  nehmen();
  if (Fahrt()) {
    Fahrbereich_uebernehmen();
  } else {
    // Outside the travel mode the typed angles and the eye distance go to the shared rotation
    // before drawing. zeigen() is not called, so the text being typed is not touched.
    Drehwinkel_uebertragen(2);
    m_Neu = 0;
  }
  Perspektive_aktualisieren();
}

void CPerspektive::Darstellung_geaendert() {
  if (zeigt_) return;
  nehmen();
  if (!Fahrt()) Augabstand = m_bMin;
  // Uses the same condition that hides the box in the next statement: hinges must not stay
  // switched on behind a box the user can no longer see.
  if (!m_KoSy && !(isRAHM && m_Bildart == 1 && Ergebnisse_vorhanden)) m_Gelenke = 0;
  Sichtbar(this, {1005}, m_KoSy || (isRAHM && m_Bildart == 1 && Ergebnisse_vorhanden));
  zeigen();
  m_Neu = 1;
  Drehschritt_ausfuehren(0);
}

void CPerspektive::Fall_geaendert() {
  if (zeigt_) return;
  nehmen();
  // The later lines override the earlier ones: load cases plus combinations, then eigenvalues for
  // jobs 2 to 5, then iterations if bTHIII is set.
  Bild_LaFa_Anzahl = nLaFa + nLaKo;
  if (job_Berechnung >= 2 && job_Berechnung <= 5) Bild_LaFa_Anzahl = nEigen;
  if (bTHIII) Bild_LaFa_Anzahl = nIter;
  // With 3 cases and 2 combinations an entry of 9 becomes 5 and 0 becomes 1. The inner max() keeps
  // the upper limit at 1 or more, since clamp() needs the lower limit not to exceed the upper one.
  m_LaFa = std::clamp(m_LaFa, 1, std::max(1, Bild_LaFa_Anzahl));
  zeigen();
  Drehschritt_ausfuehren(0);
}

void CPerspektive::Ansicht_waehlen() {
  if (zeigt_ || Fahrt()) return;
  nehmen();
  // Starts from zero angles, which is already the xy view (id 2); the tests below change only what
  // the other views need.
  m_WinkelX = m_WinkelY = m_WinkelZ = 0;
  m_bMin = 100000.0;
  if (m_Ansicht == 1) m_WinkelX = -61, m_WinkelY = -33.5, m_WinkelZ = -17;
  if (m_Ansicht == 3) m_WinkelX = -90;
  if (m_Ansicht == 4) m_WinkelY = -90, m_WinkelZ = -90;
  Drehwinkel_uebertragen(2);
  Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0;
  Augabstand = m_bMin;
  zeigen();
  Drehschritt_ausfuehren(0);
}

void CPerspektive::Bildart_waehlen() {
  nehmen();
  // Selects the hidden view button, so none of the visible views stays marked for the deflection
  // line. zeigen() must follow, because Darstellung_geaendert() reads the buttons again.
  if (m_Bildart == 1) m_Ansicht = 0;
  zeigen();
  Darstellung_geaendert();
}

void CPerspektive::Bereich_alles() {
  nehmen();
  m_xMin = Systemgrenzen[0], m_xMax = Systemgrenzen[1], m_yMin = Systemgrenzen[2];
  m_yMax = Systemgrenzen[3], m_zMin = Systemgrenzen[4], m_zMax = Systemgrenzen[5];
  zeigen();
  Drehschritt_ausfuehren(0);
}

void CPerspektive::Bild_kopieren() {
  // Draws first, so that the copy shows the current state.
  Perspektive_aktualisieren();
  // The picture control as a whole window, border included.
  if (auto *d = dynamic_cast<QtDienste *>(&Fensterdienste_aktuell()))
    Fenster_in_Zwischenablage(d->Fenster_anmelden(m_pBild), 1);
}

// Shows a rotation while the slider is dragged. Just Verschiebung changes; the shared rotation
// stays until Drehung_uebernehmen() joins the two on release.
void CPerspektive::Schieber_bewegt(int Achse, int Wert) {
  if (zeigt_) return;
  const double w = Wert * 3.1415926 / 180;
  Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0;
  // The slider value is turned into radians, 90 becoming about 1.5708. One axis is offset at a
  // time, so the other two sliders go back to zero.
  Verschiebung[Achse] = w;
  zeigt_ = true;
  QSlider *s[3] = {m_pSchieberX, m_pSchieberY, m_pSchieberZ};
  for (int i = 0; i < 3; ++i)
    if (i != Achse) s[i]->setValue(0);
  zeigt_ = false;
  Perspektive_aktualisieren();
}

void CPerspektive::Drehung_uebernehmen() {
  // Has to run before Verschiebung is cleared, or the dragged rotation would be lost.
  Drehungen_verketten(Drehung_z, Drehung_y, Drehung_x, Verschiebung[2], Verschiebung[1], Verschiebung[0],
                      Drehung_z, Drehung_y, Drehung_x);
  // Without the flag, setting the sliders back would run Schieber_bewegt() and draw again.
  zeigt_ = true;
  for (QSlider *s : {m_pSchieberX, m_pSchieberY, m_pSchieberZ}) s->setValue(0);
  zeigt_ = false;
  Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0;
  Drehwinkel_uebertragen(1);
  // The rotation no longer matches a preset view.
  m_Ansicht = -1;
  zeigen();
}

void CPerspektive::Rand_aendern(int Schritt) {
  // 0 restores the normal margin, 1 and -1 change it by one step. m_Rand has no control, so
  // nehmen() cannot overwrite it.
  m_Rand = Schritt == 0 ? 0 : m_Rand + Schritt;
  m_Neu = 1;
  Drehschritt_ausfuehren(0);
}

// Draws one step by hand: a turn by one degree or the next deflection picture, or in travel mode
// one step of the trains.
void CPerspektive::Schritt_zeichnen() {
  nehmen();
  if (!Fahrt()) {
    m_Ansicht = -1;
    zeigen();
    Augabstand = m_bMin;
    m_Neu = 1;
    Drehschritt_ausfuehren(4);
  } else {
    // A backward travel (-1) goes on backward; any other value is set to forward.
    if (Fahrrichtung != -1) Fahrrichtung = 1;
    Fahrschritt_machen();
    m_Neu = 1;
    Drehschritt_ausfuehren(1);
  }
}

// ---- the animation -------------------------------------------------------------------------

void CPerspektive::Knoepfe_freigeben(bool frei) {
  // "Beenden" stays: it stops a running animation and closes.
  Frei(this, {1010, 1093}, frei);
  if (raeumlich() && !Fahrt()) {
    Frei(this, {1097, 1100, 1099}, frei);
    // Enabled sliders start from zero, because they show an offset from the current rotation and
    // not the rotation itself.
    if (frei) {
      zeigt_ = true;
      for (QSlider *s : {m_pSchieberX, m_pSchieberY, m_pSchieberZ}) s->setValue(0);
      zeigt_ = false;
    }
  }
}

// Starts or stops the animation. Either way the time is set back and, in travel mode, the trains
// return to their start positions.
void CPerspektive::Animation_umschalten() {
  if (Dyn_Lasten) {
    Zeit = Stossart(m_LaFa) ? -0.5 : 0;
    // With a step of zero the time would stand still.
    if (ZeitSchritt == 0) ZeitSchritt = 0.01;
  }
  if (!Fahrt()) {
    m_Ansicht = -1;
    zeigen();
  } else {
    Lastzugzeile_bilden();
  }
  m_Neu = 1;
  m_Lauf = !m_Lauf;
  Fahrrichtung = 1;
  Knoepfe_freigeben(!m_Lauf);
  if (m_Lauf)
    Takt_.start(0);
  else
    Takt_.stop();
}

void CPerspektive::Lauf_Schritt() {
  if (!m_Lauf) return Lauf_beenden();
  if (Fahrt()) {
    zeigen();
    Fahrschritt_machen();
  }
  Drehschritt_ausfuehren(4);
  // m_Lauf is asked again after drawing, so a stop in between does not start the timer anew. A
  // negative pause is raised to 0.
  if (m_Lauf) Takt_.start(std::max(0, Pause_));
}

// May be called when nothing runs; accept() and reject() do so each time.
void CPerspektive::Lauf_beenden() {
  m_Lauf = 0;
  Takt_.stop();
  Knoepfe_freigeben(true);
}

// Acts while an animation runs and the key is meant for this dialog or a control in it. Other
// events, mouse clicks included, pass on, so "Beenden" and button 1000 still work.
bool CPerspektive::eventFilter(QObject *o, QEvent *e) {
  // A key only stops the animation: were it passed on, a space on the focused button 1000
  // would start it again at once.
  if (m_Lauf && e->type() == QEvent::KeyPress && o->isWidgetType() &&
      (static_cast<QWidget *>(o) == this || isAncestorOf(static_cast<QWidget *>(o)))) {
    Lauf_beenden();
    // Escape also closes, as "Beenden" does: the evaluation goes to the sheet.
    if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) accept();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// ---- size, minimise, ending -----------------------------------------------------------------

void CPerspektive::Anordnen() {
  const int cx = width(), cy = height();
  // The controls take the left 290 pixels. At 906 by 690 the picture is 609 by 645 and ends at
  // 652; the list follows at 655. In the small form the differences turn negative, so one pixel is
  // the least size.
  m_pBild->setGeometry(290, 7, std::max(1, cx - 297), std::max(1, cy - 45));
  m_Liste->setGeometry(290, cy - 35, std::max(1, cx - 297), 30);
  Perspektive_aktualisieren();
}

void CPerspektive::resizeEvent(QResizeEvent *e) {
  QDialog::resizeEvent(e);
  char t[48];
  std::snprintf(t, sizeof t, "%i  %i", width(), height());
  Statustext_setzen(3, t);
  Anordnen();
}

// Switches between the full window and a small one of 250 by 150 pixels that stays on the screen;
// the next minimise request brings back the saved geometry.
void CPerspektive::Minimieren() {
  if (Fenster_gross) {
    Fenster_Rechteck = geometry();
    Fenster_gross = false;
    const QRect Schirm = screen() ? screen()->geometry() : QRect(0, 0, 1920, 1080);
    const QRect h = parentWidget() ? parentWidget()->window()->frameGeometry() : Schirm;
    // Goes to the side where the main window leaves more room. On a 1920 by 1080 screen x is 20 on
    // the left or 1500 on the right, y is 910 at the bottom or 20 at the top.
    const int x = h.left() - Schirm.left() > Schirm.right() - h.right() ? 20 : Schirm.width() - 420;
    const int y = h.top() < Schirm.height() - 20 - h.bottom() ? Schirm.height() - 170 : 20;
    // The normal minimum of 400 by 690 would otherwise prevent the small size.
    setMinimumSize(0, 0);
    setGeometry(x, y, 250, 150);
  } else {
    Fenster_gross = true;
    setMinimumSize(400, 690);
    setGeometry(Fenster_Rechteck);
  }
}

void CPerspektive::changeEvent(QEvent *e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
    // Takes back the real minimising. This causes another state change, but without the minimised
    // flag, so it does not repeat.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Deferred, so that the size changes after the state change has been dealt with.
    QTimer::singleShot(0, this, &CPerspektive::Minimieren);
  }
}

void CPerspektive::accept() {
  Lauf_beenden();
  zeigen();
  if (Dyn_Lasten) Zeit = 0;
  if (Fahrt()) {
    // The constructor set this to 0; 1 tells that the travel was ended with acceptance. The
    // extremes gathered during the animation are dropped.
    EL_Schritt = 1;
    Fahrbereich_uebernehmen();
    m_Extreme = {};
  }
  QDialog::accept();
}

// Leaves EL_Schritt at 0. Escape arrives here when no animation is running; during one,
// eventFilter() turns it into accept().
void CPerspektive::reject() {
  Lauf_beenden();
  QDialog::reject();
}

// Returns 1 if the dialog was accepted, otherwise 0. The inner block destroys the dialog before
// Lastzug_Animation is cleared, so the flag holds for its whole life.
int Perspektive_zeigen(QWidget *Eltern) {
  Lastzug_Animation = 1;
  int r = 0;
  {
    CPerspektive d(Eltern);
    r = d.exec() == QDialog::Accepted ? 1 : 0;
  }
  Lastzug_Animation = 0;
  return r;
}
