// Start-up task chooser.
#include "shell/stabwerk.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ablauf/Startaufgabe.h"
#include "drawing/Seitenmodus.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Zuletzt.h"
#include "model/Strukturtyp.h"
#include "shell/MainFrm.h"

// Shows the modal start-up chooser and turns the button pressed into shared global flags. The
// constructor lays out the widgets and ends in OnInitDialog, which resets the choice and fills
// them. Most buttons go through waehlen, which stores Startwahl and calls accept; accept then sets
// the structure flags, the load request and the language. The grillage takes its own way through
// Traegerrost, and abbrechen leaves without setting a structure flag. The outcome is read from the
// globals and m_abgebrochen, since DoModal returns 1 after each of these endings.
int Startwahl = 0;

namespace {
const QColor Hellgelb(255, 255, 208);

// Pictures of the four structure types above their buttons.
QPixmap Typbild(int Art, QSize g) {
  QPixmap b(g);
  b.fill(Qt::white);
  QPainter p(&b);
  p.setRenderHint(QPainter::Antialiasing);
  // The pictures are drawn on a grid 100 wide and 60 high, y downwards, whatever the pixel size.
  // At 150 by 90 pixels both factors are 1.5, so a support at (20, 50) lands at (30, 75).
  p.scale(g.width() / 100.0, g.height() / 60.0);
  QPen Stab(QColor(30, 80, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPen duenn(QColor(40, 40, 40), 1.2);
  // Support triangle with its tip at (x, y). It changes the pen and brush of the shared painter,
  // so the bars have to be drawn before the supports.
  auto lager = [&](double x, double y) {
    p.setPen(duenn);
    p.setBrush(Hellgelb);
    p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x - 5, y + 7), QPointF(x + 5, y + 7)}));
  };
  p.setPen(Stab);
  switch (Art) {
    case 141:  // plane frame
      p.drawPolyline(
          QPolygonF({QPointF(20, 50), QPointF(20, 15), QPointF(50, 5), QPointF(80, 15), QPointF(80, 50)}));
      lager(20, 50);
      lager(80, 50);
      break;
    case 170:  // grillage in oblique view
      // Each step shifts a long beam by (12, -14). The cross beams rise with the same slope, (24,
      // -28), so they begin and end on the outer long beams: the third runs from (66, 45) to (90,
      // 17).
      for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(10 + 12 * i, 45 - 14 * i), QPointF(66 + 12 * i, 45 - 14 * i));
        p.drawLine(QPointF(10 + 28 * i, 45), QPointF(34 + 28 * i, 17));
      }
      break;
    case 180: {  // 3D truss
      const QPointF a(15, 50), b(70, 50), c(88, 35), d(33, 35), e(50, 8);
      p.setPen(QPen(QColor(30, 80, 200), 2));
      for (auto [u, v] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}, {a, e}, {b, e}, {c, e}, {d, e}, {a, c}})
        p.drawLine(u, v);
      lager(15, 50);
      lager(70, 50);
      break;
    }
    case 185: {  // 3D frame
      const QPointF a(15, 52), b(65, 52), c(85, 38), d(35, 38);
      // Offset from a foot to its column head; the bars are four columns and the ring of beams
      // joining their heads.
      const QPointF o(0, -35);
      for (auto [u, v] : {std::pair{a, a + o},
                          {b, b + o},
                          {c, c + o},
                          {d, d + o},
                          {a + o, b + o},
                          {b + o, c + o},
                          {c + o, d + o},
                          {d + o, a + o}})
        p.drawLine(u, v);
      break;
    }
  }
  return b;
}
}  // namespace

// Every widget gets the dialog as its parent, so Qt deletes it with the dialog; only those needed
// later are kept in members.
CStabwerk::CStabwerk(QWidget *Eigner, bool neu) : QDialog(Eigner), Neu_(neu), Eigner_(Eigner) {
  setObjectName("169");
  setWindowTitle("       Aufgabe wählen");
  setModal(true);

  // Positions in dialog units: a quarter of the mean letter width, an eighth of the line
  // height. Our fonts run about a fifth wider than the narrow face the layout was made
  // for, hence the extra width.
  const QFontMetrics fm(font());
  // With a mean letter width of 8 pixels ex is 1.22 * 8 / 4 = 2.44, and the dialog width of 240
  // units becomes 586 pixels.
  const double ex =
      1.22 * fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0 / 4.0;
  const double ey = fm.height() / 8.0;
  auto R = [&](int x, int y, int w, int h) {
    return QRect(int(x * ex + 0.5), int(y * ey + 0.5), int(w * ex + 0.5), int(h * ey + 0.5));
  };
  setFixedSize(R(0, 0, 240, 263).size());

  Englisch_ = new QCheckBox("Ergebnisausdruck", this);
  Englisch_->setObjectName("1004");
  Englisch_->setGeometry(R(7, 5, 72, 12));
  (new QLabel("in Englisch", this))->setGeometry(R(82, 5, 50, 12));

  (new QGroupBox("   Ein neues statisches System erstellen", this))->setGeometry(R(7, 20, 132, 179));
  auto Knopf = [&](const char *id, const QString &Text, int x, int y, int w = 58) {
    auto *k = new QPushButton(Text, this);
    k->setObjectName(id);
    k->setGeometry(R(x, y, w, 14));
    // Without this, Qt would make the focused button the default one; so Enter stays with the
    // button set as default below.
    k->setAutoDefault(false);
    return k;
  };
  // The number serves twice: as the label's object name and as the case that Typbild draws.
  auto Bild = [&](int id, int x, int y) {
    auto *l = new QLabel(this);
    l->setObjectName(QString::number(id));
    const QRect r = R(x, y, 58, 36);
    l->setGeometry(r);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setPixmap(Typbild(id, r.size()));
  };
  Bild(141, 13, 34);
  Bild(170, 78, 34);
  Bild(180, 13, 95);
  Bild(185, 78, 95);
  QPushButton *k = Knopf("1", "2D Stabwerk", 13, 73);
  k->setDefault(true);
  // Goes to accept without waehlen: Startwahl still holds the 0 set by OnInitDialog, which stands
  // for the plane frame.
  connect(k, &QPushButton::clicked, this, &CStabwerk::accept);
  connect(Knopf("2", "2D Trägerrost", 78, 73), &QPushButton::clicked, this, &CStabwerk::Traegerrost);
  connect(Knopf("1075", "3D Fachwerk", 13, 134), &QPushButton::clicked, this, [this] { waehlen(1); });
  connect(Knopf("1090", "3D Stabwerk", 78, 134), &QPushButton::clicked, this, [this] { waehlen(2); });

  (new QGroupBox(this))->setGeometry(R(7, 152, 132, 47));
  (new QLabel("Voreinstellungen\n                für \nStandardsysteme", this))
      ->setGeometry(R(12, 158, 62, 36));
  connect(Knopf("1141", "Einfeldträger", 78, 161), &QPushButton::clicked, this, [this] { waehlen(6); });
  connect(Knopf("1142", "Durchlaufträger", 78, 180), &QPushButton::clicked, this, [this] { waehlen(7); });

  auto *g = new QGroupBox("ein vorhandenes öffnen", this);
  g->setObjectName("1066");
  g->setGeometry(R(155, 20, 78, 54));
  connect(Knopf("1131", "das letzte Beispiel", 159, 33, 70), &QPushButton::clicked, this,
          [this] { waehlen(4); });
  connect(Knopf("1132", "ein anderes Beispiel", 159, 53, 70), &QPushButton::clicked, this,
          [this] { waehlen(5); });
  // "Cancel" keeps the choice 0, the plane frame, at start-up, where there is nothing to
  // keep; for a new input it keeps the input in hand.
  connect(Knopf("1000", "Cancel", 162, 161, 64), &QPushButton::clicked, this, [this] {
    if (Neu_)
      abbrechen();
    else
      accept();
  });
  connect(Knopf("1127", "Sonstiges", 162, 180, 64), &QPushButton::clicked, this, [this] { waehlen(3); });

  Haftung_ = new QPlainTextEdit(this);
  Haftung_->setObjectName("1003");
  Haftung_->setGeometry(R(7, 204, 226, 54));
  Haftung_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Haftung_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QPalette pal = Haftung_->palette();
  pal.setColor(QPalette::Base, Hellgelb);
  pal.setColor(QPalette::Text, Qt::black);
  Haftung_->setPalette(pal);

  // Has to come last: it looks up a button by its object name and fills the check box and the text
  // field, which must exist by then.
  OnInitDialog();
}

// Sets the shared choice back before the dialog is shown, so a choice from an earlier run cannot
// reach accept. The language is taken over from the global instead of being reset.
void CStabwerk::OnInitDialog() {
  m_Englisch = englisch ? 1 : 0;
  Startwahl = 0;
  Leerseite = 0;
  Aussteifung_Modus = 0;
  m_Haftung.clear();
  for (const char *z :
       {"HAFTUNGSAUSSCHLUSS - DISCLAIMER OF WARRANTY",
        "Die Entwicklung von Tramino erfolgt nach bestem Wissen und Gewissen,",
        "trotzdem sind Fehler nicht auszuschliessen.",
        "Der Herausgeber übernimmt keinerlei Gewährleistung und haftet nicht",
        "für unrichtige Angaben, Programmfehler, Rechenfehler und Schäden ",
        "jeder Art, die sich aus der Programmanwendung ergeben.",
        "Sollte das Programm irgendeinen Schaden anrichten, dann muss der",
        "Anwender das volle Risiko für den Schaden übernehmen.", "DISCLAIMER OF WARRANTY",
        "I give no warranties, either expressed or implied that this software",
        "is fit for a particular puspose or will perform adequately at all times.",
        "This software is licensed 'as is', and so you (the user) are assuming", "the full risk of using it.",
        "If this software causes any damage in any way, then you must bear",
        "the full burden of the damage caused."})
    m_Haftung += QString::fromUtf8(z) + "\r\n";

  // "das letzte Beispiel" only when the recent list has a first line.
  bool letztes = false;
  FILE *f = nullptr;
  // The file is closed only after a successful opening; without a list, or with an empty one, the
  // button stays disabled.
  if (LetztesBsp_oeffnen(&f, 'r')) {
    std::string z;
    letztes = Listenzeile_lesen(f, z);
    std::fclose(f);
  }
  findChild<QPushButton *>("1131")->setEnabled(letztes);

  Englisch_->setChecked(m_Englisch != 0);
  // The text field works with plain "\n" line ends, while m_Haftung keeps "\r\n"; accept converts
  // back.
  QString t = m_Haftung;
  t.replace("\r\n", "\n");
  Haftung_->setPlainText(t);
}

void CStabwerk::waehlen(int Wahl) {
  Startwahl = Wahl;
  accept();
}

// The result of exec() is not used: the grillage ends through QDialog::reject() and would look
// like a cancelled dialog.
int CStabwerk::DoModal() {
  exec();
  return m_erledigt;
}

void CStabwerk::accept() {
  m_Englisch = Englisch_->isChecked() ? 1 : 0;
  m_Haftung = Haftung_->toPlainText();
  m_Haftung.replace("\n", "\r\n");
  // This hides the dialog, but exec() returns only after this handler has finished, so the globals
  // below are set before DoModal's caller goes on.
  QDialog::accept();
  iStartAufgabe = 0;
  englisch = m_Englisch;
  // Clears all four flags first, so at most one structure type is set afterwards.
  isORVO = isFAWE = isRAHM = isROST = 0;
  switch (Startwahl) {
    case 1:
      isFAWE = 1;
      break;
    case 2:
      isRAHM = 1;
      break;
    case 3:
      isORVO = 1;
      break;
    // For an existing input no structure flag is set here; iSpeicherStatus carries the request, 1
    // for the last input and 2 for another one.
    case 4:
      iSpeicherStatus = 1;
      break;
    case 5:
      iSpeicherStatus = 2;
      break;
    case 6:
    // The two beam presets share the request value of "another input" and differ from it by
    // iStartAufgabe, which holds 6 or 7.
    case 7:
      iSpeicherStatus = 2;
      iStartAufgabe = Startwahl;
      break;
    default:
      isORVO = 1;
      break;
  }
  // Needs the flags set above, as the title is made from the structure type.
  if (Eigner_) Eigner_->setWindowTitle(QString::fromStdString(Strukturtyp_Titel()));
  if (Startwahl != 0 && pHauptrahmen) pHauptrahmen->Leiste3D_zeigen();
  m_erledigt = 1;
}

// Qt calls this for Escape and the close box, so both follow the same rule: cancel a new input,
// otherwise take the grillage.
void CStabwerk::reject() {
  if (Neu_) return abbrechen();
  Traegerrost();
}

void CStabwerk::abbrechen() {
  m_abgebrochen = 1;
  m_erledigt = 1;
  // The base class version is called by name; reject() would lead back here without end.
  QDialog::reject();
}

// Sets the flags itself, since accept and its switch are not run on this path; Startwahl stays 0,
// so only isROST tells the grillage from the plane frame.
void CStabwerk::Traegerrost() {
  QDialog::reject();
  isRAHM = isFAWE = isORVO = 0;
  isROST = 1;
  if (Eigner_) Eigner_->setWindowTitle(QString::fromStdString(Strukturtyp_Titel()));
  m_erledigt = 1;
}
