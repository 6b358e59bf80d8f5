// "  Stahlbeton-Rechteckquerschnitt": the reinforced-concrete section tool.
#include "design/ui/Mkapp.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "design/Bemessungsbild.h"
#include "design/MKappa.h"
#include "design/ui/RQBild.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/ui/Dialogfelder.h"

namespace {

// Edit ids and the value each one holds.
struct Feldwert {
  // Control id of the edit, which Steuerelement and Feld_lesen expect.
  int id;
  // A pointer to member, so that one table serves for showing, reading and comparing: the same
  // entry is applied to Werte, to a working copy or to the values given before a run.
  double RQ_Eingaben::*Wert;
};
// Numeric fields missing from this table are neither shown nor read. The two entries Wert1019 and
// Wert1025 change their meaning with the task: the first is a lower moment, a shear force, a
// shrinkage strain or Mz, the second a moment ratio, a torsional moment, phi_k or ds. Likewise N
// and M hold strains in mm/m while strains are given.
const Feldwert Felder[] = {
    {1018, &RQ_Eingaben::N},        {1038, &RQ_Eingaben::M},       {1019, &RQ_Eingaben::Wert1019},
    {1025, &RQ_Eingaben::Wert1025}, {1003, &RQ_Eingaben::b},       {1013, &RQ_Eingaben::h},
    {1020, &RQ_Eingaben::bf},       {1137, &RQ_Eingaben::hf},      {1031, &RQ_Eingaben::Lo},
    {1016, &RQ_Eingaben::As2},      {1017, &RQ_Eingaben::As1},     {1024, &RQ_Eingaben::As1s},
    {1030, &RQ_Eingaben::As2s},     {1032, &RQ_Eingaben::As3},     {1014, &RQ_Eingaben::d2},
    {1015, &RQ_Eingaben::d1},       {1023, &RQ_Eingaben::d1s},     {1040, &RQ_Eingaben::d2s},
    {1041, &RQ_Eingaben::d3},       {1152, &RQ_Eingaben::gamma_c}, {1153, &RQ_Eingaben::gamma_s}};

// The order must match the entries of the shape combo: index 2, the T-beam with its flange on top,
// is code 1. Werte_lesen indexes this array directly.
constexpr int Formcodes[6] = {5, 6, 1, 2, 4, 7};  // shape combo index -> code

// The reverse lookup. An unknown code ends at index 0, the rectangle.
int Formindex(int Code) {
  for (int i = 0; i < 6; ++i)
    if (Formcodes[i] == Code) return i;
  return 0;
}

// Prints with a given number of decimals and strips the padding that the left-aligned formats
// leave: 12.5 with "%-8.2lf" comes out as "12.50".
QString Format(const char *f, double v) {
  char s[64];
  std::snprintf(s, sizeof s, f, v);
  return QString::fromLatin1(s).trimmed();
}

// Our own pictures of the shapes for button 1004.
QIcon Formbild(int Code) {
  QPixmap b(72, 56);
  b.fill(Qt::white);
  QPainter p(&b);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(200, 200, 200));
  QPolygonF f;
  switch (Code) {
    case 4:
      p.drawEllipse(QRectF(16, 6, 40, 40));
      p.setBrush(Qt::black);
      // Eight bars at steps of 45 degrees on a circle of radius 15 around the centre (36, 26). The
      // circle returns right after them because it has no polygon for the common drawing call at
      // the end.
      for (int k = 0; k < 8; ++k)
        p.drawEllipse(QPointF(36 + 15 * std::cos(k * M_PI / 4), 26 + 15 * std::sin(k * M_PI / 4)), 2, 2);
      return QIcon(b);
    case 6:
      f << QPointF(4, 18) << QPointF(68, 18) << QPointF(68, 36) << QPointF(4, 36);
      break;
    case 1:
      f << QPointF(6, 6) << QPointF(66, 6) << QPointF(66, 16) << QPointF(44, 16) << QPointF(44, 50)
        << QPointF(28, 50) << QPointF(28, 16) << QPointF(6, 16);
      break;
    case 2:
      f << QPointF(28, 6) << QPointF(44, 6) << QPointF(44, 40) << QPointF(66, 40) << QPointF(66, 50)
        << QPointF(6, 50) << QPointF(6, 40) << QPointF(28, 40);
      break;
    case 7:
      f << QPointF(14, 6) << QPointF(58, 6) << QPointF(46, 50) << QPointF(26, 50);
      break;
    default:
      f << QPointF(22, 6) << QPointF(50, 6) << QPointF(50, 50) << QPointF(22, 50);
  }
  p.drawPolygon(f);
  return QIcon(b);
}

const char *Titel_der_Form(int Code) {
  switch (Code) {
    case 4:
      return "Stb.-Kreis-Querschnitt";
    case 1:
      return "Stb.-Plattenbalken (Pl. oben)";
    case 2:
      return "Stb.-Plattenbalken (Pl. unten)";
    case 7:
      return "Stb.-Trapez-Querschnitt";
    case 6:
      return "Stb.-Rechteck-Querschnitt (Platte)";
    default:
      return "Stb.-Rechteck-Querschnitt (Balken)";
  }
}

QComboBox *Auswahl_anlegen(QWidget *Eltern, int id, const QStringList &Eintraege) {
  auto *c = new QComboBox(Eltern);
  c->setObjectName(QString::number(id));
  c->addItems(Eintraege);
  // The palette is set on the popup list alone, so the closed box keeps its normal colours.
  QPalette p = c->view()->palette();
  p.setColor(QPalette::Base, Hellgelb());
  p.setColor(QPalette::Text, Qt::black);
  c->view()->setPalette(p);
  return c;
}

// Tries the id as a label and as a button, because the tasks rename both kinds: 1120 is a radio
// button, 1147 a label.
void Beschriften(const QWidget *d, int id, const QString &Text) {
  if (auto *l = Steuerelement<QLabel>(d, id)) l->setText(Text);
  if (auto *r = Steuerelement<QAbstractButton>(d, id)) r->setText(Text);
}

}  // namespace

Bemessungsbildrahmen::Bemessungsbildrahmen(QWidget *Eltern) : Bildrahmen(Eltern) {
  setObjectName("1182");
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMinimumHeight(320);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Builds a window that is not modal, connects it and then opens it from the stored state. The
// handlers form a chain in which each step calls the next: shape, design code, task, subtask,
// shear and reinforcement fields. A change therefore enters the chain at its own step and
// everything below is adjusted after it.
CMkapp::CMkapp(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("191");
  setWindowTitle("  Stahlbeton-Rechteckquerschnitt");
  setModal(false);
  // Set before the children are created and measured. With a fixed-pitch font the list width taken
  // from 80 letters x holds 80 characters of result text.
  QFont f("Courier New");
  f.setPointSize(8);
  setFont(f);
  auto *haupt = new QGridLayout(this);

  // Choices at the top left.
  auto *Wahl =
      new QGroupBox("Aufgabe wählen                 Querschnitt wählen            x/d-Begrenzung", this);
  auto *wl = new QGridLayout(Wahl);
  Aufgabe_ = Auswahl_anlegen(this, 1170,
                             {"Querschnitts-Bemessung", "Stützen-Bemessung", "Tragfähigkeitsnachweis",
                              "Dehnungsnachw. / Rissbr.", "Momenten-Krümmungs-Linie"});
  Form_ = Auswahl_anlegen(this, 1184,
                          {"Rechteck-Querschnitt", "Platten-Querschnitt", "Plattenbalken, Platte oben",
                           "Plattenbalken, Platte unten", "Kreis-Querschnitt", "Trapez-Querschnitt"});
  xd_ = Auswahl_anlegen(this, 1187, {"keine", "0.617", "0.45", "0.25"});
  wl->addWidget(Aufgabe_, 0, 0);
  wl->addWidget(Form_, 0, 1);
  wl->addWidget(xd_, 0, 2);
  Teil_ = new QButtonGroup(this);
  wl->addWidget(Radio_anlegen(this, Teil_, 0, 1120, "Zugbewehrung "), 1, 0);
  wl->addWidget(Radio_anlegen(this, Teil_, 1, 1026, "Zug+Druckbew."), 2, 0);
  wl->addWidget(Radio_anlegen(this, Teil_, 2, 1027, "symmetr. Bew."), 1, 1);
  wl->addWidget(Radio_anlegen(this, Teil_, 3, 1029, "Schiefe Biegung"), 2, 1);
  wl->addWidget(Schalter_anlegen(this, 1009, "mit Schub-Bemessung"), 1, 2);
  haupt->addWidget(Wahl, 0, 0);

  Liste_ = new QListWidget(this);
  Liste_->setObjectName("1008");
  QPalette lp = Liste_->palette();
  lp.setColor(QPalette::Base, Hellgelb());
  lp.setColor(QPalette::Text, Qt::black);
  Liste_->setPalette(lp);
  Liste_->setMinimumWidth(Liste_->fontMetrics().horizontalAdvance(QString(80, 'x')));
  Liste_->setMinimumHeight(Liste_->fontMetrics().height() * 8);
  haupt->addWidget(Liste_, 1, 0);
  haupt->setRowStretch(1, 1);

  // Right: code, position, materials.
  auto *rechts = new QVBoxLayout;
  auto *oben = new QHBoxLayout;
  auto *Normbox = new QGroupBox("Norm", this);
  auto *nl = new QVBoxLayout(Normbox);
  Norm_ = new QButtonGroup(this);
  nl->addWidget(Radio_anlegen(this, Norm_, 0, 1021, "DIN 1045 alt"));
  nl->addWidget(Radio_anlegen(this, Norm_, 1, 1022, "Din 1045-1 neu"));
  oben->addWidget(Normbox);
  auto *Posbox = new QGroupBox("Position", this);
  auto *pl = new QVBoxLayout(Posbox);
  pl->addWidget(Feld_anlegen(this, 1028));
  oben->addWidget(Posbox, 1);
  rechts->addLayout(oben);

  auto *Matbox = new QGroupBox("Materialien", this);
  auto *ml = new QGridLayout(Matbox);
  // Concrete and steel stay empty here, because their entries depend on the design code and are
  // filled by Norm_waehlen. Werte_zeigen and Werte_lesen therefore test count() before they use
  // the two boxes.
  Beton_ = Auswahl_anlegen(this, 1080, {});
  Stahl_ = Auswahl_anlegen(this, 1091, {});
  ml->addWidget(Beton_, 0, 0);
  ml->addWidget(Stahl_, 0, 1);
  ml->addWidget(Text_anlegen(this, 0, "Gam_C"), 0, 2);
  ml->addWidget(Feld_anlegen(this, 1152), 0, 3);
  ml->addWidget(Text_anlegen(this, 0, "Gam_S"), 0, 4);
  ml->addWidget(Feld_anlegen(this, 1153), 0, 5);
  // The partial factors show two decimals whole ("1.50", "1.15").
  for (int id : {1152, 1153}) {
    auto *e = Steuerelement<QLineEdit>(this, id);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance("00.000") + 16);
  }
  ml->addWidget(Text_anlegen(this, 1173, "Bemessungssituation \nnach DIN-1045-1, Tabelle 2"), 1, 0, 3, 1);
  Situation_ = new QButtonGroup(this);
  ml->addWidget(Radio_anlegen(this, Situation_, 0, 1034, "ständig od. vorübergehend"), 1, 1, 1, 5);
  ml->addWidget(Radio_anlegen(this, Situation_, 1, 1035, "außergewöhnlich oder \nBewehrung für  Rissmoment"),
                2, 1, 1, 5);
  ml->addWidget(Radio_anlegen(this, Situation_, 2, 1036, "individuell"), 3, 1, 1, 5);
  ml->addWidget(Text_anlegen(this, 1166, "Zugversteifung für:"), 4, 0);
  Zug_ = Auswahl_anlegen(this, 1167,
                         {"Dauerbelastung", "Kurzzeitbelastg.", "ohne Zugverstfg.", "ohne Zugfestigkeit"});
  ml->addWidget(Zug_, 4, 1, 1, 5);
  ml->addWidget(Text_anlegen(this, 1169, "Sig-Eps-Beziehung für"), 5, 0);
  Gesetz_ = Auswahl_anlegen(
      this, 1168, {"Verformungsber. 'Bild 22'", "linear elastisch (Ecm)", "Querschn.-Bem. 'Bild 23'"});
  ml->addWidget(Gesetz_, 5, 1, 1, 5);
  rechts->addWidget(Matbox);

  auto *mitte = new QHBoxLayout;
  auto *Massbox = new QGroupBox("Querschnitts-Maße  [cm]", this);
  auto *sl = new QGridLayout(Massbox);
  sl->addWidget(Text_anlegen(this, 1063, "b"), 0, 0);
  sl->addWidget(Feld_anlegen(this, 1003), 0, 1);
  sl->addWidget(Text_anlegen(this, 1067, "h"), 1, 0);
  sl->addWidget(Feld_anlegen(this, 1013), 1, 1);
  sl->addWidget(Text_anlegen(this, 1064, "bf"), 2, 0);
  sl->addWidget(Feld_anlegen(this, 1020), 2, 1);
  sl->addWidget(Text_anlegen(this, 1065, "hf"), 3, 0);
  sl->addWidget(Feld_anlegen(this, 1137), 3, 1);
  mitte->addWidget(Massbox);
  auto *Lastbox = new QGroupBox("Beanspruchung  ", this);
  auto *bl = new QGridLayout(Lastbox);
  bl->addWidget(Text_anlegen(this, 1069, "± Ned"), 0, 0);
  bl->addWidget(Feld_anlegen(this, 1018), 0, 1);
  bl->addWidget(Text_anlegen(this, 1121, "kN"), 0, 2);
  bl->addWidget(Text_anlegen(this, 0, "N in h/2"), 1, 1);
  bl->addWidget(Text_anlegen(this, 1070, "  ± Med"), 2, 0);
  bl->addWidget(Feld_anlegen(this, 1038), 2, 1);
  bl->addWidget(Text_anlegen(this, 1129, "kNm"), 2, 2);
  bl->addWidget(Text_anlegen(this, 1147, "   unten Med"), 3, 0);
  bl->addWidget(Feld_anlegen(this, 1019), 3, 1);
  bl->addWidget(Text_anlegen(this, 1165, "   phi_k:"), 4, 0);
  bl->addWidget(Feld_anlegen(this, 1025), 4, 1);
  bl->addWidget(Knopf_anlegen(this, 1000, "? Kriechfaktor ="), 4, 2);
  bl->addWidget(Text_anlegen(this, 1171, "Knicklänge Lo [m]"), 5, 0);
  bl->addWidget(Feld_anlegen(this, 1031), 5, 1);
  mitte->addWidget(Lastbox, 1);
  rechts->addLayout(mitte);

  auto *Bewbox = new QGroupBox("Bewehrungen [cm²]             Abstände [cm]", this);
  auto *vl = new QGridLayout(Bewbox);
  const struct {
    const char *A, *d;
    int idA, idd;
  } Lagen[5] = {{"As2", "d2", 1016, 1014},
                {"As2'", "d2'", 1030, 1040},
                {"As3", "d3", 1032, 1041},
                {"As1'", "d1'", 1024, 1023},
                {"As1", "d1", 1017, 1015}};
  for (int k = 0; k < 5; ++k) {
    // A layer's labels come and go with its fields.
    auto *a = Feld_anlegen(this, Lagen[k].idA), *d = Feld_anlegen(this, Lagen[k].idd);
    auto *ta = Text_anlegen(this, 0, Lagen[k].A), *td = Text_anlegen(this, 0, Lagen[k].d);
    // The buddy is how Maske_anpassen recognises these labels: they have no id of their own and
    // copy the visibility of their field.
    ta->setBuddy(a);
    td->setBuddy(d);
    vl->addWidget(ta, k, 0);
    vl->addWidget(a, k, 1);
    vl->addWidget(td, k, 3);
    vl->addWidget(d, k, 4);
  }
  vl->addWidget(Text_anlegen(this, 1066, "Diese Werte\nvorgeben"), 0, 2, 5, 1);
  rechts->addWidget(Bewbox);
  haupt->addLayout(rechts, 0, 1, 3, 1);

  // Bottom: the picture, the shape button and the commands.
  Rahmen_ = new Bemessungsbildrahmen(this);
  haupt->addWidget(Rahmen_, 3, 0, 1, 2);
  auto *unten = new QHBoxLayout;
  Formknopf_ = Knopf_anlegen(this, 1004, "");
  Formknopf_->setIconSize(QSize(72, 56));
  Formknopf_->setFocusPolicy(Qt::NoFocus);
  unten->addWidget(Formknopf_);
  unten->addStretch();
  for (auto [id, Text] : std::initializer_list<std::pair<int, const char *>>{{1010, "Ergebnisse \nsichern"},
                                                                             {1007, "Zoom"},
                                                                             {1006, "M +"},
                                                                             {1005, "M -"},
                                                                             {2, "Beenden"},
                                                                             {1, "Rechnen"}})
    unten->addWidget(Knopf_anlegen(this, id, Text));
  haupt->addLayout(unten, 2, 0);
  Steuerelement<QPushButton>(this, 1)->setDefault(true);

  // This button computes and leaves the window open, since accept is overridden to call Rechnen.
  connect(Steuerelement<QPushButton>(this, 1), &QPushButton::clicked, this, &CMkapp::accept);
  connect(Steuerelement<QPushButton>(this, 2), &QPushButton::clicked, this, &CMkapp::reject);
  connect(Norm_, &QButtonGroup::idClicked, this, [this] { Norm_waehlen(); });
  connect(Aufgabe_, &QComboBox::activated, this, [this] { Aufgabe_waehlen(); });
  connect(Teil_, &QButtonGroup::idClicked, this, [this](int id) {
    // Oblique bending: every area is determined anew.
    if (id == 3 && Werte_lesen() && Werte.Aufgabenwahl == 0) {
      Werte.As2 = Werte.As1 = Werte.As1s = Werte.As2s = Werte.As3 = 0;
      Werte_zeigen();
    }
    Teilaufgabe_waehlen();
  });
  connect(Situation_, &QButtonGroup::idClicked, this, [this] { Teilaufgabe_waehlen(); });
  connect(Gesetz_, &QComboBox::activated, this, [this] { Teilaufgabe_waehlen(); });
  connect(Steuerelement<QCheckBox>(this, 1009), &QCheckBox::clicked, this,
          [this] { Schubbemessung_waehlen(); });
  connect(Form_, &QComboBox::activated, this, [this] { Querschnittsart_waehlen(); });
  // A typed area is the user's own, even where a run had put its result.
  for (int id : {1016, 1017, 1024, 1030, 1032})
    connect(Steuerelement<QLineEdit>(this, id), &QLineEdit::textEdited, this, [this, id] {
      // textEdited fires for typing and not for setText, so showing results does not end up here.
      // Once the mark is erased, Werte_lesen takes the typed text as a given area; for a field
      // without a mark there is nothing to reset.
      if (Ergebnisfelder_.erase(id) == 0) return;
      Steuerelement<QLineEdit>(this, id)->setPalette(QPalette());
      Steuerelement<QLineEdit>(this, id)->setToolTip({});
    });
  for (int id : {1038, 1019})
    connect(Steuerelement<QLineEdit>(this, id), &QLineEdit::textEdited, this, [this](const QString &t) {
      if (Zahl_lesbar(S(t))) Bewehrungsfelder_freigeben();
    });
  connect(Steuerelement<QPushButton>(this, 1000), &QPushButton::clicked, this, &CMkapp::Kriechhinweis_zeigen);
  connect(Steuerelement<QPushButton>(this, 1010), &QPushButton::clicked, this, &CMkapp::Ergebnisse_sichern);
  connect(Steuerelement<QPushButton>(this, 1007), &QPushButton::clicked, this, &CMkapp::Zoom);
  connect(Steuerelement<QPushButton>(this, 1006), &QPushButton::clicked, this,
          [this] { Moment_schrittweise_aendern(1.0); });
  connect(Steuerelement<QPushButton>(this, 1005), &QPushButton::clicked, this,
          [this] { Moment_schrittweise_aendern(-1.0); });

  // Opening.
  Leerseite = Aussteifung_Modus = RQ_Modus = 0;
  // The stored values are limited to valid choices before they reach a control.
  RQ_Zustand_lesen(RQ_Zustandsdatei(), Werte);
  RQ_Auswahl_begrenzen(Werte);
  // The remembered code and subtask start out equal to the loaded ones, so the first change by the
  // user is compared with the state at opening.
  Code_vorher_ = RQ_Bemessungscode(Werte), Vorgabe_vorher_ = Werte.Teilaufgabe;
  // While this is false the handlers take Werte as it is and do not read the controls, which are
  // not filled yet. The reinforcement fields are not cleared either, so stored areas survive the
  // opening.
  initialisiert_ = false;
  Maske_anpassen();
  Teilsicherheiten_zeigen();
  Schubbemessung_waehlen();
  initialisiert_ = true;
  Steuerelement<QLineEdit>(this, 1028)->setFocus();
  Dialog_einpassen(this);
}

const QImage &CMkapp::Bild() const { return Rahmen_->Bild; }

// Refills a box with its signals blocked, so that the change of entries starts no handler. An
// index outside the new list falls back to the first entry.
void CMkapp::Combo_fuellen(QComboBox *c, const std::vector<std::string> &Eintraege, int Index) {
  const QSignalBlocker b(c);
  c->clear();
  for (const auto &e : Eintraege) c->addItem(Q(e));
  c->setCurrentIndex(Index >= 0 && Index < c->count() ? Index : 0);
}

namespace {
// The reinforcement fields a design may determine.
constexpr int Flaechenfelder[] = {1016, 1017, 1024, 1030, 1032};
}  // namespace

void CMkapp::Ergebnismarken_loeschen() {
  for (const auto &[id, m] : Ergebnisfelder_)
    if (auto *e = Steuerelement<QLineEdit>(this, id)) {
      e->setPalette(QPalette());
      e->setToolTip({});
    }
  Ergebnisfelder_.clear();
}

// Marks the areas that a run has changed, by comparing them with the values given before it. The
// exact comparison is right here, as an area the run leaves alone is the same number. It must
// follow Werte_zeigen, which clears old marks and writes the text that is remembered.
void CMkapp::Ergebnisse_markieren(const RQ_Eingaben &gegeben) {
  for (const Feldwert &f : Felder) {
    if (std::find(std::begin(Flaechenfelder), std::end(Flaechenfelder), f.id) == std::end(Flaechenfelder))
      continue;
    auto *e = Steuerelement<QLineEdit>(this, f.id);
    if (!e || Werte.*f.Wert == gegeben.*f.Wert) continue;
    // Keeps the displayed text together with the value given before the run. Werte_lesen compares
    // the text to tell an untouched result from an input.
    Ergebnisfelder_[f.id] = {e->text(), gegeben.*f.Wert};
    QPalette p = e->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 200));
    e->setPalette(p);
    e->setToolTip("Ergebnis der Bemessung; ein eingetippter Wert wird vorgegeben");
  }
}

// Writes Werte into all the controls and drops the result marks, whose texts are about to be
// replaced. A caller that wants marks has to set them afterwards.
void CMkapp::Werte_zeigen() {
  Ergebnismarken_loeschen();
  for (const Feldwert &f : Felder)
    if (auto *e = Steuerelement<QLineEdit>(this, f.id)) e->setText(Zahltext(Werte.*f.Wert));
  Steuerelement<QLineEdit>(this, 1028)->setText(Q(Werte.Position));
  for (QComboBox *c : {Aufgabe_, Form_, xd_, Zug_, Gesetz_}) c->blockSignals(true);
  Aufgabe_->setCurrentIndex(Werte.Aufgabenwahl);
  Form_->setCurrentIndex(Formindex(Werte.Querschnittscode));
  xd_->setCurrentIndex(Werte.xd_Index);
  Zug_->setCurrentIndex(Werte.Zugversteifung);
  Gesetz_->setCurrentIndex(Werte.Gesetzindex);
  for (QComboBox *c : {Aufgabe_, Form_, xd_, Zug_, Gesetz_}) c->blockSignals(false);
  if (Beton_->count()) Beton_->setCurrentIndex(RQ_Betonindex(Werte));
  // The code may offer fewer steels than the stored index assumes: with one entry in the box, an
  // index of 3 is shown as 0.
  if (Stahl_->count()) Stahl_->setCurrentIndex(std::min(Werte.Stahlindex, Stahl_->count() - 1));
  Radio_setzen(Norm_, Werte.Normwahl);
  Radio_setzen(Teil_, Werte.Teilaufgabe);
  Radio_setzen(Situation_, Werte.Situation);
  Steuerelement<QCheckBox>(this, 1009)->setChecked(Werte.mit_Schub != 0);
}

// Reads the controls into Werte and returns false at the first field that Feld_lesen refuses.
bool CMkapp::Werte_lesen() {
  // The work is done on a copy that replaces Werte only at the end, so a refused field leaves the
  // former values complete and consistent.
  RQ_Eingaben E = Werte;
  for (const Feldwert &f : Felder) {
    auto *e = Steuerelement<QLineEdit>(this, f.id);
    // Since such a field keeps its value, code that hides or locks one and wants it to count as
    // zero must clear Werte itself, as Maske_anpassen does with As3.
    if (!e || e->isHidden() || !e->isEnabled()) continue;  // hidden or locked fields keep their value
    if (auto m = Ergebnisfelder_.find(f.id); m != Ergebnisfelder_.end() && m->second.Text == e->text()) {
      // If As1 was given as 0 and the run displayed 5.2, the next run starts again from 0. Without
      // this the result would turn into a given area and the design would no longer determine it.
      E.*f.Wert = m->second.gegeben;  // a result of the last run is no given area
      continue;
    }
    if (!Feld_lesen(this, f.id, E.*f.Wert)) return false;
  }
  E.Position = S(Steuerelement<QLineEdit>(this, 1028)->text()).substr(0, 130);
  // A group without a chosen button or a box without a selection may report -1, which is raised to
  // 0 to stay a valid choice. For the shape this also guards the array index below.
  E.Normwahl = std::max(Radio_lesen(Norm_), 0);
  E.Teilaufgabe = std::max(Radio_lesen(Teil_), 0);
  E.Situation = std::max(Radio_lesen(Situation_), 0);
  E.Aufgabenwahl = std::max(Aufgabe_->currentIndex(), 0);
  E.Querschnittscode = Formcodes[std::max(Form_->currentIndex(), 0)];
  E.xd_Index = std::max(xd_->currentIndex(), 0);
  E.Zugversteifung = std::max(Zug_->currentIndex(), 0);
  E.Gesetzindex = std::max(Gesetz_->currentIndex(), 0);
  if (Beton_->count()) E.Betonindex = Beton_->currentIndex();
  if (Stahl_->count()) E.Stahlindex = std::max(Stahl_->currentIndex(), 0);
  E.mit_Schub = Steuerelement<QCheckBox>(this, 1009)->isChecked() ? 1 : 0;
  Werte = E;
  return true;
}

// Rewrites the two factors with two decimals, for example 1.5 as "1.50". It has to run after
// Werte_zeigen, which writes them in its general number format.
void CMkapp::Teilsicherheiten_zeigen() {
  Steuerelement<QLineEdit>(this, 1152)->setText(Format("%-4.2lf", Werte.gamma_c));
  Steuerelement<QLineEdit>(this, 1153)->setText(Format("%-4.2lf", Werte.gamma_s));
}

// Fits the mask to the shape. It first shows the fields common to the shapes and then hides what a
// shape lacks, so nothing remains hidden from the shape chosen before. The chain then continues
// with Norm_waehlen.
void CMkapp::Maske_anpassen() {
  const int Code = Werte.Querschnittscode;
  setWindowTitle(Titel_der_Form(Code));
  Formknopf_->setIcon(Formbild(Code));
  Sichtbar(this, {1063, 1003, 1067, 1013, 1016, 1017, 1024, 1030, 1032, 1014, 1015, 1023, 1040, 1041}, true);
  const bool Balken = Code == 1 || Code == 2;
  Sichtbar(this, {1064, 1065, 1020, 1137}, Balken);
  Beschriften(this, 1063, Balken ? "bw" : "b");
  // The circle keeps one size, one area and one edge distance: the fields 1013, 1017 and 1015.
  if (Code == 4) Sichtbar(this, {1063, 1003, 1016, 1030, 1032, 1024, 1014, 1040, 1041, 1023}, false);
  if (Code == 6) {
    Sichtbar(this, {1063, 1003, 1032, 1041}, false);
    // Oblique bending, subtask 3, is not offered for a slab, so a choice carried over from another
    // shape returns to the first one.
    if (Werte.Teilaufgabe > 2) Werte.Teilaufgabe = 0;
    // The field for As3 was just hidden, and hidden fields keep their value when read, so an old
    // area would otherwise go on counting unseen.
    Werte.As3 = 0;
  }
  if (Code == 7) {
    Beschriften(this, 1063, "bo");
    Beschriften(this, 1064, "bu");
    Sichtbar(this, {1064, 1020}, true);
  }
  // Only labels with a buddy and without an id are touched. isHidden reports the field's own
  // setting, so this also works while the window itself is not shown yet.
  for (QLabel *l : findChildren<QLabel *>())
    if (l->buddy() && l->objectName().isEmpty()) l->setVisible(!l->buddy()->isHidden());
  Liste_->clear();
  // The corrected subtask and area must be in the controls before Norm_waehlen, because it reads
  // them back once the window is open.
  Werte_zeigen();
  Norm_waehlen();
}

void CMkapp::Querschnittsart_waehlen() {
  if (initialisiert_ && !Werte_lesen()) return;
  Maske_anpassen();
}

void CMkapp::Norm_waehlen() {
  if (initialisiert_ && !Werte_lesen()) return;
  // The curvature line locks this button. It is freed here, and Teilaufgabe_waehlen locks it again
  // if that task is still chosen.
  Frei(this, {1021}, true);
  const bool neu = Werte.Normwahl == 1;
  Combo_fuellen(Beton_, neu ? RQ_Betonklassen_neu : RQ_Betonklassen_alt, RQ_Betonindex(Werte));
  // Takes the index actually set, since Combo_fuellen may have fallen back to the first entry.
  Werte.Betonindex = Beton_->currentIndex();
  Beschriften(this, 1067, neu ? "h" : "d");
  // With the new code the steel box holds a single entry, so the index has to be 0 before the box
  // is filled.
  if (neu) Werte.Stahlindex = 0;
  Combo_fuellen(Stahl_, neu ? std::vector<std::string>{RQ_Stahlsorten[0]} : RQ_Stahlsorten, Werte.Stahlindex);
  Sichtbar(this, {1034, 1035, 1036, 1173}, neu);
  Aufgabe_waehlen();
}

void CMkapp::Aufgabe_waehlen() {
  // Remembered before the controls are read, so that a default law is set only on entering a task.
  // Choosing the same task again keeps the law the user picked.
  const int vorher = Werte.Aufgabenwahl;
  if (initialisiert_ && !Werte_lesen()) return;
  // The strain check starts from the design law 'Bild 23', the curvature line from 'Bild 22'.
  if (initialisiert_ && Werte.Aufgabenwahl == 3 && vorher != 3) Werte.Gesetzindex = 2;
  if (initialisiert_ && Werte.Aufgabenwahl == 4 && vorher != 4) Werte.Gesetzindex = 0;
  RQ_Auswahl_begrenzen(Werte);
  const bool neu = Werte.Normwahl == 1;
  // Hides whatever belongs to single tasks, after which each case shows its own part.
  Sichtbar(this, {1031, 1171, 1000, 1187, 1166, 1167, 1168, 1169}, false);
  Sichtbar(this, {1173}, neu);
  Sichtbar(this, {1120, 1026, 1027, 1029}, false);
  switch (Werte.Aufgabenwahl) {
    case 0:
      Sichtbar(this, {1187}, true);
      // The same radio buttons serve several tasks under other captions, so each task that shows
      // them has to set their texts: 1120 means tension reinforcement here, a non-sway column in
      // the next case and given forces in the strain check.
      Beschriften(this, 1120, "Zugbewehrung ");
      Beschriften(this, 1026, "Zug+Druckbew.");
      Beschriften(this, 1027, "symmetr. Bew.");
      // The circle offers no choice of reinforcement layout, so its radio buttons stay hidden.
      if (Werte.Querschnittscode != 4) Sichtbar(this, {1120, 1026, 1027, 1029}, true);
      if (Werte.Querschnittscode == 6) {
        Sichtbar(this, {1029}, false);
        if (Werte.Teilaufgabe > 2) Werte.Teilaufgabe = 0;
      }
      break;
    case 1:
      Beschriften(this, 1120, "unverschieblich");
      Beschriften(this, 1026, "verschieblich (Kragst.)");
      Sichtbar(this, {1120, 1026, 1171, 1000, 1025, 1031}, true);
      Beschriften(this, 1165, "Med,c/Med");
      break;
    case 3:
      Beschriften(this, 1120, "gegeben: N, M, As");
      Beschriften(this, 1026, "gegeben: eps,  As");
      Sichtbar(this, {1120, 1026}, true);
      Sichtbar(this, {1168, 1169}, neu);
      break;
    case 4:
      // The curvature line uses the law and the tension stiffening it names on its page.
      Sichtbar(this, {1166, 1167, 1168, 1169}, neu);
      break;
    default:
      break;
  }
  Sichtbar(this, {1034, 1035, 1036}, neu);
  // Needed before the next step, because Teilaufgabe_waehlen reads the controls back. A law
  // changed above would otherwise be replaced by the one still selected in the box.
  Werte_zeigen();
  Teilaufgabe_waehlen();
}

// Last link of the chain: sets partial factors, captions and visibility for the exact task and
// hands the result to the shared record. It limits the choices again because the values have just
// been read from the controls.
void CMkapp::Teilaufgabe_waehlen() {
  if (initialisiert_ && !Werte_lesen()) return;
  RQ_Auswahl_begrenzen(Werte);
  Radio_setzen(Teil_, Werte.Teilaufgabe);
  const bool neu = Werte.Normwahl == 1;
  // This is the code of the calculation and not the shape code of the same name in Maske_anpassen.
  // A 6 here selects another set of moment fields, while a 6 in Querschnittscode is the slab; one
  // condition below uses both.
  const int Code = RQ_Bemessungscode(Werte);
  Frei(this, {1152, 1153}, false);
  // The first two situations fix the factors at 1.5 and 1.15 or at 1.3 and 1.0, and the fields
  // stay locked. The third one unlocks them, keeping the current numbers except where the next
  // lines set 1.0.
  if (Werte.Situation == 0) Werte.gamma_c = 1.5, Werte.gamma_s = 1.15;
  if (Werte.Situation == 1) Werte.gamma_c = 1.3, Werte.gamma_s = 1.0;
  if (Werte.Situation == 2) {
    Frei(this, {1152, 1153}, true);
    if (Code == 5 || (Code == 0 && Werte.Gesetzindex == 0)) Werte.gamma_c = Werte.gamma_s = 1.0;
  }
  // Comes after the situations so that it overrides them: the old code works with factors of 1.0
  // here.
  if (!neu) Werte.gamma_c = Werte.gamma_s = 1.0;
  Teilsicherheiten_zeigen();
  Beschriften(this, 1066,
              Werte.Querschnittscode == 4                ? " "
              : Code == 1 && Werte.Querschnittscode != 6 ? " 4 As-Werte\n bei Bedarf\n vorgeben"
                                                         : " 3 As-Werte\n bei Bedarf\n vorgeben");
  // These fields are hidden for a start and shown again below by the calculations that give them a
  // meaning.
  Sichtbar(this, {1019, 1025, 1147, 1165}, false);
  Sichtbar(this, {1005, 1006, 1007}, true);
  const bool Dehnungen = Code == 5 && Werte.Teilaufgabe == 1;
  // Between given forces and given strains the fields take the other pair of the last
  // take-over or run: the strains of a force run, the forces of a strain run.
  const bool Wechsel =
      initialisiert_ && ((Code != 5 && Code_vorher_ == 5) ||
                         (Code == 5 && (Code_vorher_ != 5 || Vorgabe_vorher_ != Werte.Teilaufgabe)));
  // Stored before the values are exchanged and before Norm_waehlen may lead back into this method,
  // so one change is not applied twice.
  Code_vorher_ = Code, Vorgabe_vorher_ = Werte.Teilaufgabe;
  if (Wechsel) {
    if (Dehnungen)
      Werte.N = RQ_Satz.eps_c * 1000, Werte.M = RQ_Satz.eps_s1 * 1000;
    else
      Werte.N = RQ_Satz.NEd, Werte.M = RQ_Satz.MEd;
    const char *f = Dehnungen ? "%-6.3lf" : "%-8.2lf";
    // Written straight into the fields, since Werte_zeigen has already run. Otherwise the next
    // reading would bring the old pair back.
    Steuerelement<QLineEdit>(this, 1018)->setText(Format(f, Werte.N));
    Steuerelement<QLineEdit>(this, 1038)->setText(Format(f, Werte.M));
  }
  Beschriften(this, 1069, Dehnungen ? "eps.c" : neu ? "± Ned" : "± N");
  Beschriften(this, 1070, Dehnungen ? " eps.s1" : neu ? "  ± Med" : "    ± M");
  Beschriften(this, 1121, Dehnungen ? "mm/m" : "kN");
  Beschriften(this, 1129, Dehnungen ? "mm/m" : "kNm");
  Frei(this, {1021, 1038}, true);
  if (Code == 4) Frei(this, {1038}, false);
  if (Code == 6) {
    if (Werte.Teilaufgabe == 0) {
      Sichtbar(this, {1019, 1147}, true);
      Beschriften(this, 1147, neu ? "   unten Med" : "     unten M");
      Beschriften(this, 1070, neu ? " ob.Med" : "  ob. M");
    }
    Sichtbar(this, {1171, 1165, 1000, 1025, 1031}, true);
    Beschriften(this, 1165, "Med,c/Med");
    Sichtbar(this, {1005, 1006, 1007}, false);
  }
  if (Code == 0) {
    // The curvature line is a DIN 1045-1 page: the old code is switched off, not left chosen.
    Beschriften(this, 1070, neu ? " Med>=0" : "   M>=0");
    Frei(this, {1021}, false);
    // The values already name the new code; the radio and the concrete box follow them.
    if (Radio_lesen(Norm_) != 1 || Beton_->count() != static_cast<int>(RQ_Betonklassen_neu.size())) {
      // Sends the chain through Norm_waehlen once more, which fills the concrete box for the new
      // code and comes back here. By then radio button and box both match, so the nested call
      // completes the work and this one only has to return.
      Werte.Normwahl = 1;
      Radio_setzen(Norm_, 1);
      Norm_waehlen();
      return;
    }
    // Creep and shrinkage feed the page at t = oo: they are shown where they are entered.
    Sichtbar(this, {1019, 1147, 1025, 1165}, true);
    Beschriften(this, 1147, "eps_s [mm/m]:\nSchwinden negativ");
    Steuerelement<QLineEdit>(this, 1019)
        ->setToolTip(
            "Schwindmaß eps_cs in mm/m: Schwinden ist negativ (z.B. -0.5); ein positiver Wert wirkt als "
            "Quellen und verkleinert die Krümmung.");
    Beschriften(this, 1165, "   phi_k:");
  }
  if (Code != 0) Steuerelement<QLineEdit>(this, 1019)->setToolTip({});
  // Oblique bending needs a second moment and one more distance, for which the two variable fields
  // get new captions.
  if (Code == -3) {
    Sichtbar(this, {1019, 1147, 1025, 1165}, true);
    Beschriften(this, 1147, neu ? "     ± Mz,ed" : "        ± Mz");
    Beschriften(this, 1070, neu ? "± My,ed" : "   ± My");
    Beschriften(this, 1066, "As-Eingabe:\n>=0: Vorgabe\n <0 : Bemessg.\n(für alle As)");
    Beschriften(this, 1165, "  ds [cm]");
  }
  // The order counts: the shear step may still change the two variable fields, the reinforcement
  // step may clear areas, and only then is Werte complete enough to be taken over.
  Schubbemessung_waehlen();
  Bewehrungsfelder_freigeben();
  RQ_Eingaben_uebernehmen(Werte);
}

void CMkapp::Schubbemessung_waehlen() {
  auto *k = Steuerelement<QCheckBox>(this, 1009);
  // Shear design exists only for the section design, without oblique bending and not for the
  // circle. The early return leaves the fields 1019 and 1025 alone, so the visibility and captions
  // set by Teilaufgabe_waehlen for other tasks survive.
  if (Radio_lesen(Teil_) == 3 || Werte.Aufgabenwahl != 0 || Werte.Querschnittscode == 4) {
    Werte.mit_Schub = 0;
    k->setChecked(false);
    k->hide();
    return;
  }
  k->show();
  Werte.mit_Schub = k->isChecked() ? 1 : 0;
  // For the section design the two variable fields belong to the shear design and come and go with
  // its switch.
  Sichtbar(this, {1019, 1147, 1025, 1165}, Werte.mit_Schub != 0);
  if (Werte.mit_Schub) {
    Beschriften(this, 1147, "         Ved");
    Beschriften(this, 1165, "     Ted");
  }
}

// Decides which of the two main areas the user may give and which one the design determines. A
// locked field counts as determined. Tasks without a design leave both open unless the shape
// forbids it.
void CMkapp::Bewehrungsfelder_freigeben() {
  double M = Werte.M;
  // Reads the moment from the field, because this also runs while the user types and Werte then
  // still holds the earlier number.
  Feld_lesen(this, 1038, M);
  bool oben = true, unten = true;
  const int t = Radio_lesen(Teil_);
  switch (Werte.Aufgabenwahl) {
    case 1:
      oben = unten = false;
      break;
    case 0:
      if (t == 1 || t == 2) oben = unten = false;
      // With tension reinforcement alone the sign of the moment picks the side: for M = 50 the
      // lower area As1 is determined and As2 may be given, for M = -50 or 0 it is the other way
      // round.
      if (t == 0 || t < 0) oben = M > 0, unten = !oben;
      break;
    default:
      break;
  }
  if (Werte.Querschnittscode == 4) unten = false;
  Frei(this, {1016}, oben);
  Frei(this, {1017}, unten);
  // A field the design determines starts from zero.
  if (initialisiert_) {
    // Value and text are both cleared. Locked fields are skipped when reading, so clearing the
    // text alone would leave the old area in Werte.
    if (!oben) Werte.As2 = 0, Steuerelement<QLineEdit>(this, 1016)->setText("0.");
    if (!unten) Werte.As1 = 0, Steuerelement<QLineEdit>(this, 1017)->setText("0.");
  }
}

// Does not call the base class, so the Enter key computes and the window stays open.
void CMkapp::accept() { Rechnen(); }

// Reads the input, stores it, runs the calculation and shows list, fields and picture. A refused
// field ends it before anything is stored.
void CMkapp::Rechnen() {
  if (!Werte_lesen()) return;
  RQ_Auswahl_begrenzen(Werte);
  const int Code = RQ_Bemessungscode(Werte);
  RQ_Zustand_schreiben(RQ_Zustandsdatei(), Werte);  // a state file that cannot be written is skipped
  // The mode is the calculation code plus one, except for oblique bending, whose code -3 becomes
  // 4. The curvature line, code 0, therefore has mode 1 and is handled separately.
  RQ_Modus = Code == -3 ? 4 : Code + 1;
  if (RQ_Modus == 1) {
    // The sheet shows the moment-curvature page; the next request pass computes it once.
    // The tool closes so that the page is seen, and it stays after the tool is gone.
    RQ_Eingaben_uebernehmen(Werte);
    MKappa_anfordern(RQ_Satz, MKappa_MEd);
    if (Seite_anfordern) Seite_anfordern();
    hide();
    // The callback comes last and nothing of this object is used after it.
    if (beendet) beendet();
    return;
  }
  if (RQ_Modus <= 1) return;
  // The copy must be taken before the run, which writes its areas into Werte. It is what
  // Ergebnisse_markieren later compares against.
  const RQ_Eingaben gegeben = Werte;
  const int r = RQ_Bemessung_rechnen(Werte);
  // A negative result ends here, so list, fields and picture still show the last run.
  if (r < 0) return;
  Rechnung_ok = r;
  Liste_fuellen(Liste_, RQ_Ergebniszeilen);
  // The order is fixed: Werte_zeigen clears the old marks and writes the texts, the marks remember
  // those texts, and the factors are then rewritten with two decimals.
  Werte_zeigen();
  Ergebnisse_markieren(gegeben);
  Teilsicherheiten_zeigen();
  Bild_zeichnen();
}

void CMkapp::Moment_schrittweise_aendern(double Richtung) {
  // Stepping continues from a successful run, as the copied values and result marks come from it.
  if (Rechnung_ok != 1) return;
  // The areas the user gave stay the given ones through the steps.
  RQ_Eingaben gegeben = Werte;
  // Werte already contains the areas of the last run. The given values are recovered from the
  // marks, which must happen before Werte_zeigen deletes them. Without this an unchanged result
  // would look like an input after the first step.
  for (const auto &[id, m] : Ergebnisfelder_)
    for (const Feldwert &f : Felder)
      if (f.id == id) gegeben.*f.Wert = m.gegeben;
  Rechnung_ok = RQ_Moment_schrittweise(Werte, Richtung);
  Liste_fuellen(Liste_, RQ_Ergebniszeilen);
  Werte_zeigen();
  Ergebnisse_markieren(gegeben);
  Bild_zeichnen();
}

void CMkapp::Ergebnisse_sichern() { RQ_Ergebnisse_sichern(); }

void CMkapp::Zoom() {
  // Without a run of its own the record takes the dialog's values first.
  if (Rechnung_ok != 1) {
    if (!Werte_lesen()) return;
    RQ_Auswahl_begrenzen(Werte);
    RQ_Eingaben_uebernehmen(Werte);
  }
  RQBild d(
      RQ_Satz,
      [](Zeichenflaeche &dc, const StbQuerschnitt &Q, int W, int H) {
        Bemessungsbild_zeichnen(dc, Q, W, H, 100);
      },
      this);
  // Blocks until the enlarged view is closed, after which the small picture is drawn again.
  d.exec();
  Bild_zeichnen();
}

void CMkapp::Kriechhinweis_zeigen() {
  // Uses Werte and not the radio button, which is enough because Norm_waehlen brings the two into
  // line when the code is switched.
  if (Werte.Normwahl == 1)
    Meldung_zeigen(
        Meldung_Warnung, "Kriechen - DIN 1045-1, 8.6.3(5)",
        "darf in der Regel vernachlässigt werden\n\n - wenn die Stütze an beiden Enden monolithisch mit "
        "lastabtragenden Bauteilen verbunden ist\n\n - oder die Schlankheit  Lambda < 50  und gleichzeitig "
        "die bezogene Ausmitte  e/h > 2.0  ist.");
  else
    Meldung_zeigen(
        Meldung_Warnung, "Kriechen - DIN 1045, 17.4.7(1)",
        "Kriechverformungen sind in der Regel nur dann zu berücksichtigen\n\nwenn die Schlankheit des "
        "Druckgliedes\n - bei unverschieblichen Systemen  > 70 \n - bei verschieblichen      Systemen > 45 "
        "ist \n und wenn gleichzeitig die bezogene Ausmitte e/d < 2.0 ist.");
}

void CMkapp::Bild_zeichnen() {
  // The drawing defaults are set when the first picture is needed and skipped as long as
  // Vorgaben_gesetzt says they are in place.
  if (Rechnung_ok == 1 && !Vorgaben_gesetzt) Zeichenvorgaben_setzen();
  Rahmen_->Bild =
      QtZeichenflaeche::Bild_zeichnen(Rahmen_->contentsRect().size(), [&](Zeichenflaeche &dc, int W, int H) {
        // Without a successful run the callback draws nothing, so a section from an earlier run
        // does not stay in the frame.
        if (Rechnung_ok == 1) Bemessungsbild_zeichnen(dc, RQ_Satz, W, H, 40);
      });
  Rahmen_->update();
}

void CMkapp::reject() {
  RQ_Modus = 0;
  // An owner that has set the callback decides itself how the tool ends; without one the dialog
  // closes in the usual way.
  if (beendet)
    beendet();
  else
    QDialog::reject();
}
