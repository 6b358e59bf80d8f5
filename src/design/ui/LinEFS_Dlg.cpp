// "    Linearer Einmassenschwinger": the oscillator's settings with a live preview.
#include "design/ui/LinEFS_Dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <cstdio>

#include "design/Einmassenschwingerseite.h"
#include "drawing/Seitenmodus.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "dynamics/Einmassenschwinger.h"
#include "jx_Lib/Feldpruefung.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "jx_Lib/ui/Zahlfeld.h"

namespace {

// Lets the user edit the data of a damped single-mass oscillator and animates a preview beside the
// fields. The constructor copies the shared EMS_ settings into the members and controls. After
// that data flows the other way: Daten_lesen moves the controls into the members, and
// Schwingerdaten_uebernehmen copies those into the EMS_ globals, so the drawing call needs no more
// than a frame number. A take-over also stops a running animation, which the preview button starts
// again. While laedt_ is set, text changes are ignored, so that filling the controls cannot write
// half-loaded data back.
const char *const Hinweis_Absturz =
    "Für eine Absturzlast G1=M1*g  gilt:\nya = - G1/k\nva = Wurzel(2*g*h) * M1/M\nh   = Höhe\ng   = 9.81 m/s "
    "²\nM   muss M1 enthalten!\nStoßfaktor für D=0:\nV = 1 + Wurzel(1+2*h*k/(M*g))";
const char *const Hinweis_Basis =
    "Für eine Basis-Erregung gilt:\n\nF^   =  - M * OM ² * y^\nOM =  fe * 2*pi\ny^   =  Amplitude der\n      "
    "    "
    "Basisverschiebung ";
// Both captions are constants because the general excitation clears these two labels, and the free
// and harmonic cases have to put the same text back.
const char *const Text_F = "Kraft-Amplitude         [kN] = F^";
const char *const Text_fe = "Erreger-Frequenz     [1/s] = fe";

constexpr int Vorschau_Takt_ms = 310;  // the page's 300 ms and the loop's 10 ms of a frame
// Upper limit of one run: 10000 frames at 310 ms are 3100 s, a little under 52 minutes, after
// which Bild_weiter stops the timer by itself.
constexpr int Vorschau_Bilder = 10000;

// Control ids of the digit groups.
int Kennung(char Gruppe, char Ziffer) {
  // Slot 0 is a filler, so that the digit itself is the index: group 'E' with digit '7' gives E[7]
  // = 1018, the force amplitude. The digit '0' is refused below.
  static const int E[] = {0, 1003, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020};
  static const int S[] = {0, 1065, 1066, 1067, 1068, 1069, 1070, 1121, 1129, 1119};
  if (Ziffer < '1' || Ziffer > '9') return 0;
  const int d = Ziffer - '0';
  switch (Gruppe) {
    case 'E':
      return E[d];
    case 'S':
      return S[d];
    case 'R':
      // Only the digits 5 and 6 exist in this group. The 0 returned for an unknown pair is what
      // Steuerelemente_schalten skips.
      return d == 5 ? 1034 : d == 6 ? 1035 : 0;
    case 'C':
      return d == 1 ? 1004 : 0;
  }
  return 0;
}

// Sketch of the oscillator: mass M on spring k and damper D above the ground.
class Schwingerskizze : public QWidget {
 public:
  explicit Schwingerskizze(QWidget *Eltern) : QWidget(Eltern) {
    setObjectName("199");
    setFixedSize(170, 150);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    p.setPen(QPen(Qt::black, 1.5));
    const int links = 45, rechts = 125, Boden = 128, Masse_unten = 58;
    // Mass.
    p.fillRect(QRect(25, 18, 120, 40), QColor(200, 200, 200));
    p.drawRect(QRect(25, 18, 120, 40));
    p.drawText(QRect(25, 18, 120, 40), Qt::AlignCenter, "M");
    // Ground with hatching.
    p.drawLine(10, Boden, 160, Boden);
    for (int x = 14; x < 160; x += 10) p.drawLine(x, Boden, x - 8, Boden + 8);
    // Spring: a zigzag between mass and ground.
    QPolygon Feder;
    Feder << QPoint(links, Masse_unten) << QPoint(links, Masse_unten + 10);
    // The zigzag keeps a straight lead of 10 pixels at each end, so 128 - 58 - 20 = 50 pixels
    // remain for the six corners.
    const int Windungen = 6, Hoehe = Boden - Masse_unten - 20;
    // The corners sit in the middle of six equal slices and alternate between x = 55 and x = 35.
    // With integer division the first lies at y = 68 + 50 / 12 = 72 and the last at 68 + 550 / 12
    // = 113, just above the lower lead at 118.
    for (int i = 0; i < Windungen; ++i)
      Feder << QPoint(links + (i % 2 ? -10 : 10), Masse_unten + 10 + (2 * i + 1) * Hoehe / (2 * Windungen));
    Feder << QPoint(links, Boden - 10) << QPoint(links, Boden);
    p.drawPolyline(Feder);
    p.drawText(links + 14, (Masse_unten + Boden) / 2 + 5, "k");
    // Damper: piston in an open cylinder.
    p.drawLine(rechts, Masse_unten, rechts, Masse_unten + 28);
    p.drawLine(rechts - 9, Masse_unten + 28, rechts + 9, Masse_unten + 28);
    p.drawLine(rechts - 13, Masse_unten + 18, rechts - 13, Boden - 22);
    p.drawLine(rechts + 13, Masse_unten + 18, rechts + 13, Boden - 22);
    p.drawLine(rechts - 13, Boden - 22, rechts + 13, Boden - 22);
    p.drawLine(rechts, Boden - 22, rechts, Boden);
    p.drawText(rechts - 36, (Masse_unten + Boden) / 2 + 5, "D");
  }
};

}  // namespace

Schwingerbildrahmen::Schwingerbildrahmen(QWidget *Eltern) : Bildrahmen(Eltern) {
  setObjectName("1183");
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setMinimumSize(520, 500);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Builds the controls, connects them and only then loads the data. The object names are the
// control ids used in the lookups, so an id changed here must also change in Kennung, Daten_zeigen
// and Daten_lesen.
LinEFS_Dlg::LinEFS_Dlg(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("198");
  setWindowTitle("    Linearer Einmassenschwinger");
  setModal(true);
  auto *haupt = new QHBoxLayout(this);
  auto *links = new QVBoxLayout;
  haupt->addLayout(links);

  auto *pos = new QHBoxLayout;
  pos->addWidget(Text_anlegen(this, 0, "Positionstext"));
  pos->addWidget(Feld_anlegen(this, 1028), 1);
  links->addLayout(pos);

  auto *basis = new QGroupBox("Basisdaten", this);
  auto *b = new QGridLayout(basis);
  b->addWidget(Text_anlegen(basis, 0, "Masse  [t]  oder  [kN s ²/m]   =  M"), 0, 0);
  b->addWidget(Feld_anlegen(basis, 1003), 0, 1);
  b->addWidget(Text_anlegen(basis, 0, "Federkonstante        [kN/m]  =  k"), 1, 0);
  b->addWidget(Feld_anlegen(basis, 1013), 1, 1);
  b->addWidget(Text_anlegen(basis, 0, "LEHRsches\nDämpfungsmaß    ( 0 <= D < 1 )"), 2, 0);
  b->addWidget(Feld_anlegen(basis, 1014), 2, 1);
  auto *f = Text_anlegen(basis, 1128, "-->");
  f->setFrameStyle(QFrame::Box | QFrame::Plain);
  b->addWidget(f, 3, 0, 1, 2);
  links->addWidget(basis);

  Erregungsrahmen_ = new QGroupBox(this);
  Erregungsrahmen_->setObjectName("1068");
  auto *e = new QGridLayout(Erregungsrahmen_);
  Erregung_ = new QButtonGroup(this);
  e->addWidget(Radio_anlegen(Erregungsrahmen_, Erregung_, 0, 1021, "freie Schwingung"), 0, 0);
  e->addWidget(Radio_anlegen(Erregungsrahmen_, Erregung_, 1, 1022, "harmonische  Kraft-Erregung"), 1, 0);
  auto *periodisch = Radio_anlegen(Erregungsrahmen_, Erregung_, 2, 1029, "periodische    Kraft-Erregung");
  // The button keeps its id 2 in the group while being hidden and disabled, so the user cannot
  // pick it and the general excitation stays id 3.
  periodisch->hide();
  periodisch->setEnabled(false);
  e->addWidget(periodisch, 2, 0);
  e->addWidget(Radio_anlegen(Erregungsrahmen_, Erregung_, 3, 1030, "allgemeine     Kraft-Erregung"), 3, 0);
  Darstellung_ = new QButtonGroup(this);
  e->addWidget(Radio_anlegen(Erregungsrahmen_, Darstellung_, 0, 1034, "Vergrößerungsfaktor V1"), 0, 1, 1, 2);
  e->addWidget(Radio_anlegen(Erregungsrahmen_, Darstellung_, 1, 1035, "Darstellung der Schwingg."), 1, 1, 1,
               2);
  const struct {
    int Text, Feld;
    const char *Inhalt;
  } Zeilen[] = {{1065, 1015, "Anfangs-Auslenkg.   [m] = ya"},
                {1066, 1016, "Anfangs-Geschw. [m/s] = va"},
                {1067, 1017, "gesamte Zeitdauer    [s] = te"},
                {1069, 1018, Text_F},
                {1070, 1019, Text_fe}};
  // The parameter rows start below the four rows of radio buttons, and r runs on for the widgets
  // under them, so a new row in Zeilen moves the rest down by itself.
  int r = 4;
  for (const auto &z : Zeilen) {
    e->addWidget(Text_anlegen(Erregungsrahmen_, z.Text, z.Inhalt), r, 0);
    e->addWidget(Feld_anlegen(Erregungsrahmen_, z.Feld), r++, 1);
  }
  auto *check = Schalter_anlegen(Erregungsrahmen_, 1004, "nur den eingeschwungenen Zustand zeigen");
  check->hide();
  check->setEnabled(false);
  e->addWidget(check, r++, 0, 1, 3);
  e->addWidget(Text_anlegen(Erregungsrahmen_, 1121,
                            "dt_i [s]      Fa  [kN]     Fe [kN]                ( linear im Intervall ) "),
               r++, 0, 1, 3);
  e->addWidget(Text_anlegen(Erregungsrahmen_, 1129,
                            "dt_i [s]      F^ [kN]      fe [1/s]     \"H\"    ( harmonisch im Intervall )"),
               r++, 0, 1, 3);
  Tabelle_ = new QPlainTextEdit(Erregungsrahmen_);
  Tabelle_->setObjectName("1020");
  Tabelle_->setLineWrapMode(QPlainTextEdit::NoWrap);
  Tabelle_->setMinimumHeight(110);
  e->addWidget(Tabelle_, r++, 0, 1, 3);
  auto *hinweis = Text_anlegen(Erregungsrahmen_, 1119, "");
  hinweis->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  e->addWidget(hinweis, r++, 0, 1, 3);
  links->addWidget(Erregungsrahmen_);
  links->addWidget(new Schwingerskizze(this), 0, Qt::AlignHCenter);
  links->addStretch();

  auto *knoepfe = new QHBoxLayout;
  auto *vorschau = Knopf_anlegen(this, 1000, "Vorsschau");
  auto *ok = Knopf_anlegen(this, 1, "OK");
  ok->setDefault(true);
  auto *ab = Knopf_anlegen(this, 2, "Abbrechen");
  knoepfe->addWidget(vorschau);
  knoepfe->addStretch();
  knoepfe->addWidget(ok);
  knoepfe->addWidget(ab);
  links->addLayout(knoepfe);

  Vorschau_ = new Schwingerbildrahmen(this);
  haupt->addWidget(Vorschau_, 1);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(ab, &QPushButton::clicked, this, &QDialog::reject);
  // The restart goes through Schwinger_animieren, which takes the fields over again and begins at
  // the first frame, even when a preview is already running.
  connect(vorschau, &QPushButton::clicked, this, [this] {
    EMS_Animation = 0;
    Schwinger_animieren(true);
  });
  connect(Erregung_, &QButtonGroup::idClicked, this, [this] { Erregung_waehlen(); });
  connect(Darstellung_, &QButtonGroup::idClicked, this, [this] { Darstellung_waehlen(); });
  // Mass and stiffness have their own handler because they also change the displayed natural
  // frequency. Eigenfrequenz_anzeigen does the take-over and clears the preview itself, so nothing
  // more is needed here.
  for (int id : {1003, 1013}) {
    auto *feld = Steuerelement<QLineEdit>(this, id);
    connect(feld, &QLineEdit::textChanged, this, [this, feld] {
      if (!laedt_ && Zahl_lesbar_Fokus(feld)) Eigenfrequenz_anzeigen();
    });
  }
  // A text that Zahl_lesbar_Fokus does not accept ends the handler early, so a half-typed number
  // does not reach Daten_lesen and its messages. The title field 1028 has no such handler; its
  // text is picked up by the next take-over, at the latest in accept.
  for (int id : {1014, 1015, 1016, 1017, 1018, 1019}) {
    auto *feld = Steuerelement<QLineEdit>(this, id);
    connect(feld, &QLineEdit::textChanged, this, [this, feld] {
      if (laedt_ || !Zahl_lesbar_Fokus(feld)) return;
      Schwingerdaten_uebernehmen();
      Schwinger_animieren(false);
    });
  }
  connect(Tabelle_, &QPlainTextEdit::textChanged, this, [this] {
    if (laedt_) return;
    Schwingerdaten_uebernehmen();
    Schwinger_animieren(false);
  });
  // Must come after the last child is created, since findChildren returns only what exists now.
  // The search is recursive, so the viewport inside the force table gets the filter too, which
  // eventFilter relies on.
  for (QWidget *w : findChildren<QWidget *>()) w->installEventFilter(this);
  Takt_.setInterval(Vorschau_Takt_ms);
  connect(&Takt_, &QTimer::timeout, this, [this] { Bild_weiter(); });

  // Opening: the shared settings into the members and the controls.
  laedt_ = true;
  m_Titel = EMS_Titel;
  m_Erregung = EMS_Erregung;
  m_M = EMS_M, m_k = EMS_k, m_D = EMS_D, m_ya = EMS_ya, m_va = EMS_va, m_te = EMS_te, m_F = EMS_F,
  m_fe = EMS_fe;
  // The shared value packs two settings into one number: its size is the view and a negative sign
  // means that only the steady state is shown. So -1 becomes view 1 with the flag set.
  m_Darstellung = std::abs(EMS_Darstellung);
  m_eingeschwungen = EMS_Darstellung < 0;
  Daten_zeigen();
  laedt_ = false;
  // Both calls run with the loaded controls, set the visibility and the frequency text, and take
  // the data over once.
  Erregung_waehlen();
  Eigenfrequenz_anzeigen();
  laedt_ = true;
  // The sample table has to come after the two calls above, because their take-over reads the
  // still empty table into ListeHilf. The columns are duration, force at the start and force at
  // the end of an interval; the five durations add up to 0.07 s, and the step from 165 to 110
  // shows that neighbouring intervals need not join.
  ListeHilf = {"0.01    0   55", "0.01   55   55", "0.02   55  165", "0.01  110  110", "0.02  110    0"};
  QString t;
  for (const std::string &z : ListeHilf) t += Q(z) + "\n";
  Tabelle_->setPlainText(t);
  laedt_ = false;
  // Every field shows a value of full precision whole.
  for (QLineEdit *e : findChildren<QLineEdit *>())
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance("-0000.0000000000") + 16);
  Titelbreite_geben(this);
  Dialog_einpassen(this);
}

int LinEFS_Dlg::DoModal() { return exec() == QDialog::Accepted ? 1 : 0; }

// Writes the members into the controls, except for the force table, which the constructor fills
// itself. The caller must have set laedt_, as the setText calls fire textChanged.
void LinEFS_Dlg::Daten_zeigen() {
  auto setzen = [this](int id, const QString &s) { Steuerelement<QLineEdit>(this, id)->setText(s); };
  setzen(1003, Zahltext(m_M));
  setzen(1013, Zahltext(m_k));
  setzen(1014, Zahltext(m_D));
  setzen(1028, Q(m_Titel));
  Radio_setzen(Erregung_, m_Erregung);
  setzen(1015, Zahltext(m_ya));
  setzen(1016, Zahltext(m_va));
  setzen(1017, Zahltext(m_te));
  Radio_setzen(Darstellung_, m_Darstellung);
  setzen(1018, Zahltext(m_F));
  setzen(1019, Zahltext(m_fe));
  Steuerelement<QCheckBox>(this, 1004)->setChecked(m_eingeschwungen != 0);
}

// Reads the controls in a fixed order and stores each value as soon as it passes. When a field is
// refused, the members before it are already new and those after it still hold their old values,
// so a caller that needs a complete set must check the result.
bool LinEFS_Dlg::Daten_lesen(bool streng) {
  Feldfehler f;
  const auto lesen = [&](int id, double &m, bool begrenzt, double lo, double hi) {
    double v;
    if (!Feld_lesen(this, id, v)) return false;
    // The limits count only when begrenzt is set; the 0, 0 passed for displacement, velocity,
    // duration and force are mere fillers, so these may be negative.
    if (begrenzt && !Zahl_im_Bereich(v, lo, hi, id, f)) {
      Feldfehler_zeigen(this, f);
      return false;
    }
    m = v;
    return true;
  };
  if (!lesen(1003, m_M, true, 0, 1e20) || !lesen(1013, m_k, true, 0, 1e20) || !lesen(1014, m_D, true, 0, 1))
    return false;
  const std::string t = Feldtext(this, 1028);
  // The title is checked before it is stored, so one longer than 30 leaves the old m_Titel in
  // place.
  if (!Laenge_zulaessig(t, 30, 1028, f)) {
    Feldfehler_zeigen(this, f);
    return false;
  }
  m_Titel = t;
  m_Erregung = Radio_lesen(Erregung_);
  if (!lesen(1015, m_ya, false, 0, 0) || !lesen(1016, m_va, false, 0, 0) || !lesen(1017, m_te, false, 0, 0))
    return false;
  m_Darstellung = Radio_lesen(Darstellung_);
  if (!lesen(1018, m_F, false, 0, 0) || !lesen(1019, m_fe, true, 0, 1e20)) return false;
  m_eingeschwungen = Steuerelement<QCheckBox>(this, 1004)->isChecked();
  m_Krafttabelle = S(Tabelle_->toPlainText());
  if (streng) {
    const std::string Grund = Schwingerdaten_pruefen(m_M, m_D);
    if (!Grund.empty()) {
      // The strict check looks at mass and damping alone, so with a positive mass the fault must
      // lie in the damping: M = 0.25 points to field 1014, M = 0 to field 1003.
      Feldfehler_zeigen(this, {m_M > 0 ? 1014 : 1003, Grund});
      return false;
    }
  }
  return true;
}

// Copies the controls into the shared settings. It stops the animation first, so that no timer
// tick draws from data that is being replaced.
void LinEFS_Dlg::Schwingerdaten_uebernehmen() {
  Animation_anhalten();
  EMS_Modus = 1;
  Daten_lesen(false);  // the members read up to a refused field are taken over
  EMS_Erregung = m_Erregung;
  EMS_M = m_M, EMS_k = m_k, EMS_D = m_D, EMS_ya = m_ya, EMS_va = m_va, EMS_te = m_te, EMS_F = m_F,
  EMS_fe = m_fe;
  // Packs view and steady-state flag into one signed number, the reverse of the constructor. View
  // 0 cannot carry the flag, because -0 is 0.
  EMS_Darstellung = m_eingeschwungen ? -m_Darstellung : m_Darstellung;
  // The range is set inside out, with the minimum above the maximum, and the start time goes back
  // to 0, so that no extremes of the former data remain.
  EMS_yMax = -1e20, EMS_yMin = 1e20;
  EMS_t0 = 0;
  EMS_Titel = m_Titel;
  ListeHilf = Krafttabelle_Zeilen(m_Krafttabelle);
}

// Shows or hides one control for each digit, so group 'E' with "78" means the ids 1018 and 1019.
// Digits without an id are skipped. Callers switch the same control more than once, and the last
// call wins.
void LinEFS_Dlg::Steuerelemente_schalten(char Gruppe, const char *Ziffern, bool zeigen) {
  for (const char *z = Ziffern; *z; ++z)
    if (const int id = Kennung(Gruppe, *z))
      if (auto *w = Steuerelement<QWidget>(this, id)) w->setVisible(zeigen);
}

void LinEFS_Dlg::Erregung_waehlen() {
  // Sets the basic visibility for the chosen view first; the cases below then correct it for the
  // excitation. In the reverse order the view would undo what the excitation needs.
  Darstellung_waehlen();
  Daten_lesen(false);
  auto *F = Steuerelement<QLabel>(this, 1069), *fe = Steuerelement<QLabel>(this, 1070);
  auto *Hinweis = Steuerelement<QLabel>(this, 1119);
  switch (m_Erregung) {
    case EMS_frei:
      Erregungsrahmen_->setTitle("Freie Schwingung");
      Steuerelemente_schalten('E', "789", false);
      Steuerelemente_schalten('S', "5678", false);
      Steuerelemente_schalten('R', "65", false);
      Steuerelemente_schalten('C', "1", false);
      Steuerelemente_schalten('E', "456", true);
      Steuerelemente_schalten('S', "1239", true);
      Hinweis->setText(Hinweis_Absturz);
      F->setText(Text_F), fe->setText(Text_fe);
      break;
    case EMS_harmonisch:
      Erregungsrahmen_->setTitle("Harmonische Kraft-Erregung");
      Steuerelemente_schalten('S', "789", false);
      // The two view buttons are offered for the harmonic excitation and hidden in the free and
      // general cases.
      Steuerelemente_schalten('R', "56", true);
      Steuerelemente_schalten('S', "9", true);
      F->setText(Text_F), fe->setText(Text_fe);
      Hinweis->setText(Hinweis_Basis);
      break;
    case EMS_periodisch:
      Erregungsrahmen_->setTitle("Periodische Kraft-Erregung");
      break;
    case EMS_allgemein:
      Erregungsrahmen_->setTitle("Allgemeine Kraft-Erregung (Lineares Kraftgesetz / Harmonische Erregung)");
      Steuerelemente_schalten('E', "78", false);
      Steuerelemente_schalten('S', "9", false);
      Steuerelemente_schalten('R', "56", false);
      Steuerelemente_schalten('C', "1", false);
      Steuerelemente_schalten('E', "459", true);
      Steuerelemente_schalten('S', "12345678", true);
      Steuerelement<QLabel>(this, 1067)->setText("gesamte Zeitdauer = Summe ti ");
      // The labels were just made visible along with the others; they are emptied here because the
      // general excitation has no single amplitude and frequency.
      F->clear(), fe->clear();
      break;
  }
  if (m_Erregung != EMS_allgemein)
    Steuerelement<QLabel>(this, 1067)->setText("gesamte Zeitdauer    [s] = te");
  Schwingerdaten_uebernehmen();
}

// View 1 shows the initial values, the duration and the steady-state switch; the other view keeps
// only amplitude and frequency. This changes the member alone; EMS_Darstellung follows with the
// next take-over.
void LinEFS_Dlg::Darstellung_waehlen() {
  Daten_lesen(false);
  if (m_Darstellung == 1) {
    Steuerelemente_schalten('E', "9", false);
    Steuerelemente_schalten('E', "45678", true);
    Steuerelemente_schalten('S', "12356", true);
    Steuerelemente_schalten('C', "1", true);
  } else {
    Steuerelemente_schalten('E', "45679", false);
    Steuerelemente_schalten('E', "78", true);
    Steuerelemente_schalten('S', "123578", false);
    Steuerelemente_schalten('S', "56", true);
    Steuerelemente_schalten('C', "1", false);
  }
  Animation_anhalten();
}

void LinEFS_Dlg::Eigenfrequenz_anzeigen() {
  Daten_lesen(false);
  char s[80];
  // The natural frequency is the root of k/M divided by 2 pi. With k = 200 and M = 0.25 the root
  // of 800 is 28.28, which displays as 4.50. A mass that is not positive gives a blank text
  // instead of a division by zero.
  if (m_M > 0)
    std::snprintf(s, sizeof s, "--> Eigenfreauenz f =%5.2lf [1/s]", std::sqrt(m_k / m_M) / 2 / 3.1415926);
  else
    std::snprintf(s, sizeof s, "    ");
  Steuerelement<QLabel>(this, 1128)->setText(s);
  Schwingerdaten_uebernehmen();
  Schwinger_animieren(false);
}

void LinEFS_Dlg::Vorschau_leeren() {
  // The size is raised to at least 1 x 1, since a QImage without area would be null and could not
  // be filled or painted on.
  const QSize g = Vorschau_->contentsRect().size().expandedTo(QSize(1, 1));
  Vorschau_->Bild = QImage(g, QImage::Format_RGB32);
  Vorschau_->Bild.fill(Qt::white);
  Vorschau_->update();
}

void LinEFS_Dlg::Animation_anhalten() {
  EMS_Animation = 0;
  Takt_.stop();
}

void LinEFS_Dlg::Schwinger_animieren(bool mit_Animation) {
  Schwingerdaten_uebernehmen();
  // Refuses data that cannot be animated and leaves the preview white. The mass is checked first,
  // so the division is not reached with M = 0. The negated comparison also catches a NaN root, and
  // k = 0 fails because its root is 0.
  if (!Schwingerdaten_pruefen(EMS_M, EMS_D).empty() || !(std::sqrt(EMS_k / EMS_M) >= 1e-20)) {
    Vorschau_leeren();
    return;
  }
  Vorschau_leeren();
  // After an edit the preview simply stays white until the button asks for a new run.
  if (!mit_Animation) return;
  Bild_ = Bilder_ = 0;
  EMS_Animation = 1;
  // The first frame is drawn directly, as the timer would deliver it only after 310 ms. The flag
  // must be set before, or Bild_weiter would stop at once.
  Bild_weiter();
  Takt_.start();
}

void LinEFS_Dlg::Bild_weiter() {
  if (!EMS_Animation || Bilder_ >= Vorschau_Bilder) return Animation_anhalten();
  ++Bild_, ++Bilder_;
  const QSize g = Vorschau_->contentsRect().size().expandedTo(QSize(1, 1));
  // The frame is drawn into a picture of its own and handed over when complete. The inner block
  // ends the painter before the picture is copied.
  QImage b(g, QImage::Format_RGB32);
  b.fill(Qt::white);
  {
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    // The preview's 130 x 125 mm fill the control, with 12 mm below for the labels under the axes.
    const double ppe = std::min(g.width() / 1300.0, g.height() / 1370.0);
    QtZeichenflaeche dc(p, ppe);
    dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
    // The height in drawing units less 120 puts the origin above the strip for the labels. For 520
    // x 500 pixels the scale is the smaller of 0.4 and 0.365, the height is about 1370 units and
    // the origin lies near 1250. In a taller control the spare height ends up above the drawing.
    dc.Fensterursprung_setzen(0, static_cast<int>(g.height() / ppe) - 120);
    Einmassenschwinger_Vorschau_zeichnen(dc, Bild_);
  }
  Vorschau_->Bild = b;
  Vorschau_->update();
}

bool LinEFS_Dlg::eventFilter(QObject *o, QEvent *e) {
  if (e->type() == QEvent::KeyPress) {
    // Any key ends the preview; Tab writes a tab into the force table instead of moving on.
    Animation_anhalten();
    // The table and its viewport are left out because the editor inserts the tab there by itself.
    // Anywhere else the key is consumed, so Tab does not move the focus in this dialog.
    if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Tab && o != Tabelle_ && o != Tabelle_->viewport()) {
      Tabelle_->insertPlainText("\t");
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// The shared settings are taken over before the strict check. If that check refuses a field, the
// dialog stays open and the shared settings already hold what was read.
void LinEFS_Dlg::accept() {
  Schwingerdaten_uebernehmen();
  Animation_anhalten();
  if (!Daten_lesen(true)) return;
  EMS_Modus = 1;
  QDialog::accept();
}

// Cancelling switches the page mode off; it does not put back EMS_ values that were taken over
// during editing.
void LinEFS_Dlg::reject() {
  EMS_Modus = 0;
  Animation_anhalten();
  QDialog::reject();
}

// The result of DoModal is not needed, since accept and reject leave their outcome in EMS_Modus.
void Einmassenschwinger_Dialog_zeigen(QWidget *Eltern) {
  LinEFS_Dlg d(Eltern);
  d.DoModal();
}
