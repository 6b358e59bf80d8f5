// The picture-choice dialogs of picture modes 1 and 2.
#include "shell/Bilderdialoge.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Lastfalltabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildzustand.h"
#include "pictures/Teilsystem.h"

namespace {

// Kinds 1..9 of CBilder: their check and their factor edit.
constexpr int Schalter_id[10] = {0, 1004, 1052, 1006, 1007, 1008, 1009, 1010, 1011, 1012};
// The index is the kind as in Bild_ein and Zeichenfaktor, so both id tables must keep the same
// order; entry 0 is unused.
constexpr int Faktor_id[10] = {0, 1038, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020};
constexpr int Lastfall_max = 1000;
constexpr int Stabliste_max = 72;
constexpr int Fallliste_max = 71;

bool an(const QWidget *d, int id) {
  const auto *c = Steuerelement<QCheckBox>(d, id);
  return c && c->isChecked();
}
void setzen(const QWidget *d, int id, bool ja) {
  if (auto *c = Steuerelement<QCheckBox>(d, id)) c->setChecked(ja);
}
void Text(const QWidget *d, int id, const char *t) {
  if (auto *b = Steuerelement<QAbstractButton>(d, id)) b->setText(QString::fromUtf8(t));
}

// The groups of number switches, shared by both dialogs.
QGroupBox *Nummern_anlegen(QWidget *d) {
  auto *g = new QGroupBox("Nummern", d);
  auto *l = new QGridLayout(g);
  l->addWidget(Text_anlegen(g, 0, "Stab-Nrn.:"), 0, 0);
  l->addWidget(Schalter_anlegen(g, 1023, "System"), 0, 1);
  l->addWidget(Schalter_anlegen(g, 1024, "Zustands.-Li."), 0, 2);
  l->addWidget(Text_anlegen(g, 0, "Knoten-Nrn.:"), 1, 0);
  l->addWidget(Schalter_anlegen(g, 1025, "System"), 1, 1);
  l->addWidget(Schalter_anlegen(g, 1026, "Zustands-Li."), 1, 2);
  l->addWidget(Text_anlegen(g, 0, "Mechanismen:"), 2, 0);
  l->addWidget(Schalter_anlegen(g, 1027, "Zustands-Li."), 2, 2);
  return g;
}

// The member selection: three radios, the list edit and its example.
QGroupBox *Stabwahl_anlegen(QWidget *d, QButtonGroup *&Gruppe, const int (&ids)[3],
                            const char *const (&Texte)[3], const char *Beispiel) {
  auto *g = new QGroupBox(d);
  auto *l = new QGridLayout(g);
  Gruppe = new QButtonGroup(d);
  l->addWidget(Radio_anlegen(g, Gruppe, 0, ids[0], QString::fromUtf8(Texte[0])), 0, 0, 1, 2);
  l->addWidget(Radio_anlegen(g, Gruppe, 1, ids[1], QString::fromUtf8(Texte[1])), 1, 0);
  l->addWidget(Radio_anlegen(g, Gruppe, 2, ids[2], QString::fromUtf8(Texte[2])), 2, 0);
  QLineEdit *e = Feld_anlegen(g, 1028);
  e->setMaxLength(Stabliste_max);
  l->addWidget(e, 1, 1, 2, 1);
  l->addWidget(Text_anlegen(g, 0, QString::fromUtf8(Beispiel)), 3, 0, 1, 2);
  return g;
}

void Stabwahl_laden(QWidget *d, QButtonGroup *g) {
  Radio_setzen(g, Stabauswahl_Modus);
  // In mode 0 the field shows "alle" instead of the stored list, and Stabwahl_uebernehmen reads
  // that text back, so confirming replaces an earlier list.
  Steuerelement<QLineEdit>(d, 1028)->setText(Stabauswahl_Modus == 0 ? QString("alle") : Q(Stabauswahl));
}

void Stabwahl_uebernehmen(QWidget *d, QButtonGroup *g) {
  Stabauswahl_Modus = std::max(0, Radio_lesen(g));
  if (Stabauswahl_Modus != 0) Stabauswahl_aktiv = 1;
  Stabauswahl = Feldtext(d, 1028);
}

// Typing a list selects "+ Nrn.:", unless "- Nrn.:" is chosen.
void Stabliste_getippt(QButtonGroup *g) {
  // Both dialogs connect this to textEdited, which setText does not emit, so loading the field
  // leaves the radio alone.
  if (Radio_lesen(g) != 2) Radio_setzen(g, 1);
}

void Darstellung_setzen(int Knoten, int Staebe) {
  // The sign carries the choice: a positive number for on, a negative one for off.
  Bit_setzen(Knoten ? 1 : -1, &Darstellung);
  Bit_setzen(Staebe ? 2 : -2, &Darstellung);
}

}  // namespace

// Controls are created first and then found again by their number, so the edits must exist before
// the globals are copied in; a failed lookup of one would be used as a null pointer. The user
// works on the controls alone, and accept writes the choices back.
CBilder::CBilder(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("133");
  setWindowTitle(QString::fromUtf8("         Auswahl der Bilder  für einen  bestimmten  Lastfall"));
  setModal(true);
  auto *l = new QVBoxLayout(this);
  auto *oben = new QHBoxLayout;
  auto *b = new QGroupBox("Bilder", this);
  auto *bl = new QGridLayout(b);
  static const char *const Texte[10] = {"",        "System",   "Lasten",    " N - Li", " Q - Li",
                                        " M - Li", " Bi - Li", " phi - Li", " w - Li", " u-Li"};
  bl->addWidget(Text_anlegen(b, 0, "Z.-Faktoren"), 0, 1);
  for (int k = 1; k <= 9; ++k) {
    bl->addWidget(Schalter_anlegen(b, Schalter_id[k], QString::fromUtf8(Texte[k])), k, 0);
    QLineEdit *e = Feld_anlegen(b, Faktor_id[k]);
    e->setMaximumWidth(70);
    bl->addWidget(e, k, 1);
  }
  // Hidden, but accept still reads it, so the system factor passes through the dialog.
  Steuerelement<QLineEdit>(this, 1038)->hide();
  bl->addWidget(Schalter_anlegen(b, 1057, "m - Werte bei Drehbettung"), 10, 0, 1, 2);
  bl->addWidget(Schalter_anlegen(b, 1005, "q - Werte (Bodenpressg. x b) bei elast. Bettg."), 11, 0, 1, 2);
  bl->addWidget(Schalter_anlegen(b, 1051, " t  - Werte bei tangentialer Bettung"), 12, 0, 1, 2);
  // Kept from the old layout, not shown: colour choice and node forces.
  Farbe_ = new QButtonGroup(this);
  Radio_anlegen(b, Farbe_, 0, 1021, "schwarz")->hide();
  Radio_anlegen(b, Farbe_, 1, 1022, "bunt")->hide();
  // The hidden controls carry their values from the constructor to accept. Without this check,
  // accept would switch the node forces off, since a missing control reads as not checked.
  Schalter_anlegen(b, 1039, QString::fromUtf8("Kräfte in den Knoten:"))->hide();
  Feld_anlegen(b, 1040)->hide();
  oben->addWidget(b);

  auto *rechts = new QVBoxLayout;
  rechts->addWidget(Nummern_anlegen(this));
  static const int Wahl_ids[3] = {1029, 1030, 1034};
  static const char *const Wahl_texte[3] = {"Alle Stäbe zeichnen, oder eine Auswahl:", "+ Nrn.:", " - Nrn.:"};
  rechts->addWidget(Stabwahl_anlegen(this, Auswahl_, Wahl_ids, Wahl_texte, "(2  3  4..9   27..45..3 usw.)"));
  auto *fall = new QHBoxLayout;
  fall->addWidget(Text_anlegen(this, 0, "Lastfall  (Laststufe)  999 = Grenzlinie"));
  QLineEdit *f = Feld_anlegen(this, 1003);
  f->setMaximumWidth(70);
  fall->addWidget(f);
  rechts->addLayout(fall);
  rechts->addStretch();
  oben->addLayout(rechts);
  l->addLayout(oben);
  Knopfzeile_anlegen(this, l, "OK", "Cancel");
  connect(Steuerelement<QLineEdit>(this, 1028), &QLineEdit::textEdited, this,
          [this] { Stabliste_geaendert(); });

  // Copy of the globals.
  f->setText(Zahltext(Grenzlinie ? Grenzlinienfall : Bild_LaFa));
  setzen(this, 1023, Stabnr_System);
  setzen(this, 1024, Stabnr_Zustand);
  setzen(this, 1025, Knotennr_System);
  setzen(this, 1026, Knotennr_Zustand);
  setzen(this, 1027, Mechanismen);
  // Darstellung is brought into line already on opening, so this much changes even when the dialog
  // is cancelled.
  Darstellung_setzen(Knotennr_System, Stabnr_System);
  Radio_setzen(Farbe_, bunt ? 1 : 0);
  Stabwahl_laden(this, Auswahl_);
  Steuerelement<QLineEdit>(this, 1040)->setText(Q(Knotenkraft_Liste));
  for (int k = 1; k <= 9; ++k) {
    setzen(this, Schalter_id[k], Bild_ein[k] != 0);
    Steuerelement<QLineEdit>(this, Faktor_id[k])->setText(Zahltext(Zeichenfaktor[k]));
  }
  setzen(this, 1039, Bild_ein[Bildart_Knotenkraefte] != 0);
  // The q values share the slot of w, the t values that of u and the m values that of phi. On
  // loading, the check moves to the special line: with q_Werte set, 1005 is on and 1011 off.
  // accept turns this back into q_Werte = 1 and Bild_ein[Bildart_w] = 1.
  if (q_Werte) setzen(this, 1005, true), setzen(this, 1011, false);
  if (t_Werte) setzen(this, 1051, true), setzen(this, 1012, false);
  if (m_Werte) setzen(this, 1057, true), setzen(this, 1010, false);
  if (isROST) {
    // Only the labels change with the structure type; ids and slots stay, so accept needs no cases
    // for it.
    Text(this, 1006, "MT - Li");
    Text(this, 1010, "phi-Li");
    Text(this, 1012, "theta-Li");
  } else if (isRAHM) {
    Text(this, 1007, "Qz - Li");
    Text(this, 1008, "My - Li");
    Text(this, 1010, "Mt - Li");
    Text(this, 1011, "Qy - Li");
    Text(this, 1012, "Mz - Li");
    Sichtbar(this, {1057, 1005, 1051}, false);
  }
}

void CBilder::Stabliste_geaendert() { Stabliste_getippt(Auswahl_); }

void CBilder::accept() {
  int Fall = 0;
  // All numbers are read before the first display global is written: an unreadable field or a case
  // outside 0 to 1000 leaves the dialog open and the picture choice as it was.
  if (!Feld_lesen(this, 1003, Fall)) return;
  Feldfehler fe;
  if (!Ganzzahl_im_Bereich(Fall, 0, Lastfall_max, 1003, fe)) return Feldfehler_zeigen(this, fe);
  double Faktor[10] = {};
  for (int k = 1; k <= 9; ++k)
    if (!Feld_lesen(this, Faktor_id[k], Faktor[k])) return;

  Bilder_Modus = 1;
  Grenzlinie = Fall >= Grenzlinienfall ? 1 : 0;
  // The case is held between 1 and the number of cases: with 5 cases, 0 becomes 1 and 12 becomes
  // 5. The outer max also gives 1 when there are no cases.
  Bild_LaFa = std::max(std::min(Fall, Bild_LaFa_Anzahl), 1);
  // Replaces the limit just applied, which would have cut 999 down to the last case. Without
  // envelope rules only the flag is cleared afterwards; Bild_LaFa keeps the envelope number.
  if (Grenzlinie) Bild_LaFa = Grenzlinienfall;
  // Without envelope rules the pictures show max/min over all cases.
  if (nMaMi == 0) Grenzlinie = 0;

  Stabnr_System = an(this, 1023);
  Stabnr_Zustand = an(this, 1024);
  Knotennr_System = an(this, 1025);
  Knotennr_Zustand = an(this, 1026);
  Mechanismen = an(this, 1027);
  Darstellung_setzen(Knotennr_System, Stabnr_System);
  Bit_setzen(Mechanismen ? 6 : -6, &Darstellung);
  bunt = Radio_lesen(Farbe_) == 1 ? 1 : 0;
  Stabwahl_uebernehmen(this, Auswahl_);
  Knotenkraft_Liste = Feldtext(this, 1040);

  // A system factor of 0 becomes 1.0; the other kinds take over a 0 as entered.
  Zeichenfaktor[Bildart_System] = Faktor[1] == 0 ? 1.0 : Faktor[1];
  for (int k = 1; k <= 9; ++k) {
    Bild_ein[k] = an(this, Schalter_id[k]) ? 1 : 0;
    if (k >= 2) Zeichenfaktor[k] = Faktor[k];
  }
  // Node forces are shown for a single case, so they go off with the envelope.
  Bild_ein[Bildart_Knotenkraefte] = an(this, 1039) && Bild_LaFa != Grenzlinienfall ? 1 : 0;
  // Must follow the loop: it has just cleared the slots of w, u and phi where their own checks
  // were off, and each special check switches its slot on again.
  m_Werte = q_Werte = t_Werte = 0;
  if (an(this, 1051)) t_Werte = Bild_ein[Bildart_u] = 1;
  if (an(this, 1005)) q_Werte = Bild_ein[Bildart_w] = 1;
  if (an(this, 1057)) m_Werte = Bild_ein[Bildart_Verdrehung] = 1;
  // With every switch off there would be no picture to draw, so the system picture of case 1 comes
  // instead, without the envelope.
  if (std::none_of(Bild_ein + Bildart_System, Bild_ein + Bildart_Knotenkraefte + 1,
                   [](int b) { return b; })) {
    Bild_ein[Bildart_System] = 1;
    Bild_LaFa = 1;
    Grenzlinie = 0;
  }
  QDialog::accept();
}

int CBilder::DoModal() { return exec() == QDialog::Accepted ? 1 : 0; }

namespace {
// The place in this list is Bild_Art - 1. Several numbers also occur in CBilder with another
// meaning; that works because each lookup starts from its own dialog.
constexpr int Linie_id[8] = {1021, 1022, 1029, 1030, 1034, 1035, 1036, 1037};
}

CBilderS::CBilderS(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("136");
  setWindowTitle(QString::fromUtf8("Zustandslinien für eine statische Größe  in mehreren LF"));
  setModal(true);
  auto *l = new QVBoxLayout(this);
  auto *oben = new QHBoxLayout;
  auto *z = new QGroupBox("Zustandslinie", this);
  auto *zl = new QGridLayout(z);
  Linie_ = new QButtonGroup(this);
  static const char *const Texte[8] = {"Lasten", "N - Li", "Q - Li", "M - Li",
                                       "Bi- Li", "phi-Li", "w - Li", "u - Li"};
  for (int i = 0; i < 8; ++i)
    zl->addWidget(Radio_anlegen(z, Linie_, i, Linie_id[i], QString::fromUtf8(Texte[i])), i, 0);
  zl->addWidget(Schalter_anlegen(z, 1004, "+ System"), 0, 1);
  zl->addWidget(Text_anlegen(z, 0, "Z-Fakt."), 1, 1);
  QLineEdit *fak = Feld_anlegen(z, 1013);
  fak->setMaximumWidth(70);
  zl->addWidget(fak, 2, 1);
  oben->addWidget(z);
  auto *rechts = new QVBoxLayout;
  rechts->addWidget(Nummern_anlegen(this));
  static const int Wahl_ids[3] = {1049, 1050, 1120};
  static const char *const Wahl_texte[3] = {"Alle Stäbe zeichnen oder nur die folgenden",
                                            "+ Nrn.:", "- Nrn.:"};
  rechts->addWidget(
      Stabwahl_anlegen(this, Auswahl_, Wahl_ids, Wahl_texte, "z.B.: 2  3  4..9   27..45..3 usw."));
  rechts->addStretch();
  oben->addLayout(rechts);
  l->addLayout(oben);
  l->addWidget(Text_anlegen(this, 0, QString::fromUtf8("Lastfälle z.B.:   1  3   5..7   11..15..2")));
  l->addWidget(Text_anlegen(this, 0, QString::fromUtf8("Lastfall  (Laststufe) 999 für Grenzlinie")));
  QLineEdit *liste = Feld_anlegen(this, 1003);
  liste->setMaxLength(Fallliste_max);
  l->addWidget(liste);
  Knopfzeile_anlegen(this, l, "OK", "Cancel");
  connect(Steuerelement<QLineEdit>(this, 1028), &QLineEdit::textEdited, this,
          [this] { Stabliste_geaendert(); });
  // The factor edit shows the factor of the quantity chosen.
  connect(Linie_, &QButtonGroup::idClicked, this,
          [this](int i) { Steuerelement<QLineEdit>(this, 1013)->setText(Zahltext(Zeichenfaktor[i + 2])); });

  // A kind outside the list shows the loads.
  const int Art = Bild_Art >= Modus2_Lasten && Bild_Art <= Modus2_u ? Bild_Art : Modus2_Lasten;
  // Three countings meet here: radio Art - 1, quantity Art, factor Art + 1. For Q that is radio 2,
  // quantity 3 and factor 4.
  Radio_setzen(Linie_, Art - 1);
  setzen(this, 1004, mit_System);
  fak->setText(Zahltext(Zeichenfaktor[Art + 1]));
  // Mode 2 has its own number switches, so the two dialogs do not overwrite each other's; the
  // member selection and Darstellung are shared.
  setzen(this, 1023, Stabnr_System2);
  setzen(this, 1024, Stabnr_Zustand2);
  setzen(this, 1025, Knotennr_System2);
  setzen(this, 1026, Knotennr_Zustand2);
  setzen(this, 1027, Mechanismen2);
  Darstellung_setzen(Knotennr_System2, Stabnr_System2);
  Stabwahl_laden(this, Auswahl_);
  liste->setText(Q(LaFa_Liste));
  if (isROST) {
    Text(this, Linie_id[1], "T -Li");
    Text(this, Linie_id[7], "theta-Li");
  } else if (isRAHM) {
    Text(this, Linie_id[2], "Qz - Li");
    Text(this, Linie_id[3], "My-Li");
    Text(this, Linie_id[5], "MT-Li");
    Text(this, Linie_id[6], "Qy-Li");
    Text(this, Linie_id[7], "Mz-Li");
  }
}

void CBilderS::Stabliste_geaendert() { Stabliste_getippt(Auswahl_); }

void CBilderS::accept() {
  double Faktor = 0;
  // The factor is the only field that can stop the dialog from closing, and it is read before any
  // global changes.
  if (!Feld_lesen(this, 1013, Faktor)) return;
  Bilder_Modus = 2;
  Bild_Art = std::max(0, Radio_lesen(Linie_)) + 1;
  mit_System = an(this, 1004);
  // Only the factor of the chosen quantity is stored; one typed for another quantity went when the
  // radio changed. The copy in Zeichenfaktor_aktuell makes it the current factor at once, without
  // a picture step.
  Zeichenfaktor[Bild_Art + 1] = Faktor;
  Zeichenfaktor_aktuell = Faktor;
  Stabnr_System2 = an(this, 1023);
  Stabnr_Zustand2 = an(this, 1024);
  Knotennr_System2 = an(this, 1025);
  Knotennr_Zustand2 = an(this, 1026);
  Mechanismen2 = an(this, 1027);
  Darstellung_setzen(Knotennr_System2, Stabnr_System2);
  Stabwahl_uebernehmen(this, Auswahl_);
  // Kept as typed; the case numbers are not picked out of the text here.
  LaFa_Liste = Feldtext(this, 1003);
  QDialog::accept();
}

int CBilderS::DoModal() { return exec() == QDialog::Accepted ? 1 : 0; }

int Bilder_Dialog_zeigen(QWidget *Eltern) {
  // A new dialog for each call, so it starts from the globals as they are now.
  CBilder d(Eltern);
  return d.DoModal();
}

int BilderS_Dialog_zeigen(QWidget *Eltern) {
  CBilderS d(Eltern);
  return d.DoModal();
}
