// The protocol dialog: the controls over the state of Protokoll_Zustand.
#include "results/ui/Protokoll.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <vector>

#include "jx_Lib/ui/Dialogfelder.h"

namespace {

// Check boxes of the dialog (the others of 1004 .. 1057 are edits).
std::vector<int> Boxen() {
  // The list comes to 28 ids: 9 from the first range, 15 from the second and 4 single ones.
  // Daten_zeigen and Daten_holen look up a check box for each of them, so an id added here needs
  // its box in the constructor, and a box left out here is neither filled nor read.
  std::vector<int> b;
  for (int id = 1004; id <= 1012; ++id) b.push_back(id);
  for (int id = 1017; id <= 1031; ++id) b.push_back(id);
  for (int id : {1039, 1051, 1052, 1057}) b.push_back(id);
  return b;
}
// The order is the layout: the constructor places the edits column by column, load cases above
// combinations, so swapping two ids swaps their places on screen.
constexpr int Auswahledits[] = {1003, 1014, 1016, 1038, 1032, 1137};
// The 18 boxes of the result matrix and, last, 1024 from the Dlt group. A click on one of them can
// change what the others may show, so they share one handler.
constexpr int Matrixboxen[] = {1009, 1010, 1011, 1012, 1017, 1018, 1019, 1020, 1025, 1026,
                               1027, 1028, 1029, 1030, 1031, 1021, 1022, 1023, 1024};

QLineEdit *Edit(QWidget *d, int id) {
  QLineEdit *e = Feld_anlegen(d, id);
  e->setMaxLength(Auswahltext_Laenge_max + 20);  // longer text is refused with a message, not cut
  return e;
}

}  // namespace

// Builds all controls first, then connects them, then loads the state and shows it. Daten_zeigen
// finds each control by its id, so it can run only once they all exist. The handlers hang on
// clicked and textEdited, which Qt sends for user input but not for setChecked or setText, so
// filling the dialog does not start them.
Protokoll::Protokoll(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("205");
  setWindowTitle("    Protokolle erstellen für");
  setModal(true);
  auto *l = new QVBoxLayout(this);

  auto *Eingabe = new QGroupBox("Eingabedaten: ", this);
  auto *le = new QHBoxLayout(Eingabe);
  const std::pair<int, const char *> Eingabeboxen[] = {
      {1004, "Knoten"}, {1005, "Materialien"}, {1006, "Querschnitte"}, {1007, "Stäbe"}, {1008, "Lasten"}};
  for (const auto &[id, t] : Eingabeboxen) le->addWidget(Schalter_anlegen(this, id, QString::fromUtf8(t)));
  le->addStretch();
  l->addWidget(Eingabe);

  // The result matrix: rows load cases, combinations, max/min per point, per member.
  auto *Erg = new QGroupBox(
      QString::fromUtf8("Ergebnisse für  Stäbe:  ...............................................  "
                        "          Ergebnisse der Knoten: "),
      this);
  auto *lm = new QHBoxLayout(Erg);
  auto *m = new QGridLayout;
  const char *Spalten[] = {"Schnitt-\ngrößen", "    Be-\nmessung", "     Stab-\nVerformung",
                           "    Knoten-\nVerformung", "Lager-\nkräfte"};
  for (int s = 0; s < 5; ++s) m->addWidget(Text_anlegen(this, 0, QString::fromUtf8(Spalten[s])), 0, s + 1);
  const char *Zeilen[] = {"Lastfälle   LaFa ...........:", "LF-Komb. LaKo ...........:",
                          "MaMi je Aufpunkt .... 0):", "MaMi  je Stab ..............:"};
  // One row per line of Zeilen, one column per entry of Spalten. A 0 marks a cell without a box:
  // the per-member row has none for node deformations and support forces.
  const int ids[4][5] = {{1009, 1017, 1025, 1029, 1021},
                         {1010, 1018, 1026, 1030, 1022},
                         {1011, 1019, 1027, 1031, 1023},
                         {1012, 1020, 1028, 0, 0}};
  // Marks that point to the notes at the bottom of the dialog. An id missing here, such as 1021,
  // gets a box without text.
  const std::pair<int, const char *> Texte[] = {{1009, "1)"},      {1010, "2)"}, {1011, "2)"}, {1012, "1)"},
                                                {1017, "1)"},      {1018, "2)"}, {1019, "2)"}, {1020, "1)"},
                                                {1025, "1)   3)"}, {1029, "4)"}, {1030, "5)"}};
  for (int z = 0; z < 4; ++z) {
    m->addWidget(Text_anlegen(this, 0, QString::fromUtf8(Zeilen[z])), z + 1, 0);
    for (int s = 0; s < 5; ++s) {
      if (!ids[z][s]) continue;
      QString t;
      for (const auto &[id, tx] : Texte)
        if (id == ids[z][s]) t = tx;
      m->addWidget(Schalter_anlegen(this, ids[z][s], t), z + 1, s + 1);
    }
  }
  lm->addLayout(m);
  auto *st = new QVBoxLayout;
  // The third argument of Radio_anlegen is the value the group yields, and it goes straight into
  // the state: 1 is all members, 0 the members typed in 1013.
  Staebe_ = new QButtonGroup(this);
  st->addWidget(Text_anlegen(this, 0, "Standardausgabe"));
  st->addWidget(Radio_anlegen(this, Staebe_, 1, 1035, QString::fromUtf8("für alle Stäbe")));
  st->addWidget(Radio_anlegen(this, Staebe_, 0, 1034, QString::fromUtf8("für folgende Stäbe")));
  QLineEdit *Stabtext = Edit(this, 1013);
  Stabtext->setMinimumWidth(200);
  st->addWidget(Stabtext);
  st->addWidget(Knopf_anlegen(this, 1000, QString::fromUtf8("Bestätigung für angezeigte Stäbe")));
  st->addWidget(Knopf_anlegen(this, 1092, QString::fromUtf8("Löschen  der Schalter")));
  st->addWidget(Knopf_anlegen(this, 1093, "?"));
  st->addStretch();
  lm->addLayout(st);
  l->addWidget(Erg);

  // Case selections and the list of cases.
  auto *Aus = new QGroupBox(
      QString::fromUtf8(
          "Ergebnisausdruck für LaFa u. LaKo (Nrn. eingeben: z.B.  1  3   5..8 ... oder alle )"),
      this);
  auto *la = new QHBoxLayout(Aus);
  auto *a = new QGridLayout;
  a->addWidget(Text_anlegen(this, 0, QString::fromUtf8("Schnittgrößen\nu. Bemessung")), 0, 1);
  a->addWidget(Text_anlegen(this, 0, QString::fromUtf8("Stab- und Knoten-\nVerformungen")), 0, 2);
  a->addWidget(Text_anlegen(this, 0, QString::fromUtf8("Lagerkräfte")), 0, 3);
  a->addWidget(Text_anlegen(this, 0, QString::fromUtf8("Lastfälle   LaFa :")), 1, 0);
  a->addWidget(Text_anlegen(this, 0, "LF-Komb. LaKo :"), 2, 0);
  // Even i goes to the load case row, odd i to the combination row, and each pair moves one column
  // on. For i = 3, id 1038 lands in row 2, column 2: the combinations for the deformations.
  for (int i = 0; i < 6; ++i) a->addWidget(Edit(this, Auswahledits[i]), 1 + i % 2, 1 + i / 2);
  la->addLayout(a, 3);
  QListWidget *Faelle = Liste_anlegen(this, 1001);
  Faelle->setMinimumWidth(180);
  la->addWidget(Faelle, 1);
  l->addWidget(Aus);

  auto *unten = new QHBoxLayout;
  auto *links = new QVBoxLayout;
  auto *Th = new QGroupBox(QString::fromUtf8("Bei Th.II.O. -  \"exakt\""), this);
  auto *lt = new QVBoxLayout(Th);
  // The values 0, 1 and 2 are stored unchanged in z_.AusgabeTHII.
  THII_ = new QButtonGroup(this);
  lt->addWidget(Text_anlegen(this, 0, "anzeigen:"));
  lt->addWidget(Radio_anlegen(this, THII_, 0, 1036, "nur die letzte"));
  lt->addWidget(Radio_anlegen(this, THII_, 1, 1037, "erste und letzte"));
  lt->addWidget(Radio_anlegen(this, THII_, 2, 1047, "alle Iterationen"));
  links->addWidget(Th);
  auto *Kn = new QGroupBox(QString::fromUtf8("Ergebnisse der Knoten"), this);
  auto *lk = new QVBoxLayout(Kn);
  // The values run the other way round than for the members: here 0 is all nodes and 1 the nodes
  // typed in 1015.
  Knoten_ = new QButtonGroup(this);
  lk->addWidget(Radio_anlegen(this, Knoten_, 0, 1048, QString::fromUtf8("für alle Knoten")));
  lk->addWidget(Radio_anlegen(this, Knoten_, 1, 1049, QString::fromUtf8("für folgende")));
  lk->addWidget(Edit(this, 1015));
  links->addWidget(Kn);
  unten->addLayout(links);

  auto *Dlt = new QGroupBox(
      QString::fromUtf8("Alternative Ausgabe für kleine N (od. Mt)  (Durchlaufträger-Ausgabe)"), this);
  auto *ld = new QGridLayout(Dlt);
  ld->addWidget(Schalter_anlegen(this, 1024, QString::fromUtf8("Dlt-Ausgabe wählen,  wenn | N |  < ")), 0, 0);
  // This is the only limit field of the group. The row for Mt below has just its label and unit,
  // so one number, z_.Grenzwert, stands for both.
  ld->addWidget(Feld_anlegen(this, 1040), 0, 1);
  ld->addWidget(Text_anlegen(this, 0, "kN"), 0, 2);
  ld->addWidget(Text_anlegen(this, 0, "od. | Mt |  <"), 1, 0, Qt::AlignRight);
  ld->addWidget(Text_anlegen(this, 0, "kNm"), 1, 2);
  Dlt_ = new QButtonGroup(this);
  ld->addWidget(Radio_anlegen(this, Dlt_, 0, 1050, "Ausgabe der 10-tels Punkte"), 2, 0);
  ld->addWidget(Radio_anlegen(this, Dlt_, 1, 1120, "Minimalausgabe"), 2, 1, 1, 2);
  ld->addWidget(Text_anlegen(this, 0, "dabei "), 3, 0);
  ld->addWidget(Schalter_anlegen(
                    this, 1039,
                    QString::fromUtf8(
                        "mit Momentenumlagerung   --> noch unvollständig, unbedingt die Hinweise beachten")),
                4, 0, 1, 3);
  ld->addWidget(
      Schalter_anlegen(
          this, 1051,
          QString::fromUtf8("Schubbemessung für Vollbelastung (es muß eine LAKO VOLL-S existieren!)")),
      5, 0, 1, 3);
  ld->addWidget(Schalter_anlegen(this, 1052, "mit Bemessung"), 6, 0, 1, 3);
  unten->addWidget(Dlt, 1);

  auto *Sonst = new QGroupBox("Sonstiges", this);
  auto *ls = new QVBoxLayout(Sonst);
  ls->addWidget(
      Schalter_anlegen(this, 1057, QString::fromUtf8("auch für \nBetonquerschn.\nSpannungsnachw.\nführen")));
  ls->addStretch();
  unten->addWidget(Sonst);
  l->addLayout(unten);

  auto *Hinweise = new QGroupBox("Hinweise:", this);
  auto *lh = new QHBoxLayout(Hinweise);
  for (const char *t :
       {"0)  Siehe das HauptMenü\n     Protokoll > Aufpunkte",
        "Bei Th. II.O.  - \"exakt\"\n-----------------------------------\n1)  Für die  letzte "
        "Iteration\n2)  Hier ungültig",
        "Bei Einflusslinien:\n---------------------------\n3) Schalter für die E-Li.",
        "Bei Eigenwertlösungen:\n------------------------------------\n4)  Erste Eigenform\n5)  "
        "Höhere Eigenformen"})
    lh->addWidget(Text_anlegen(this, 0, QString::fromUtf8(t)), 0, Qt::AlignTop);
  l->addWidget(Hinweise);
  Knopfzeile_anlegen(this, l, "OK", "Cancel");

  // A click on the matrix or on 1024 matches the switches at once.
  for (int id : Matrixboxen)
    connect(Steuerelement<QCheckBox>(this, id), &QCheckBox::clicked, this, [this] {
      // The click has changed only the control so far. It must reach z_ before the rules run, or
      // the refresh that follows would put the old switch back.
      Daten_holen();
      Schalter_abgleichen();
    });
  // Each keystroke takes the same path: controls into z_, the rule for this text, z_ back to the
  // controls. The rule can thus change other controls while the user types.
  connect(Stabtext, &QLineEdit::textEdited, this, [this] {
    Daten_holen();
    Protokoll_Stabtext_getippt(z_);
    Daten_zeigen();
  });
  for (int id : Auswahledits)
    connect(Steuerelement<QLineEdit>(this, id), &QLineEdit::textEdited, this, [this] {
      Daten_holen();
      Protokoll_Auswahltext_getippt(z_);
      Daten_zeigen();
    });
  connect(Steuerelement<QRadioButton>(this, 1035), &QRadioButton::clicked, this, [this] {
    Daten_holen();
    Protokoll_alle_Staebe_gewaehlt(z_);
    Daten_zeigen();
  });
  connect(Steuerelement<QLineEdit>(this, 1015), &QLineEdit::textEdited, this, [this] {
    Daten_holen();
    Protokoll_Knotentext_getippt(z_);
    Daten_zeigen();
  });
  connect(Steuerelement<QRadioButton>(this, 1048), &QRadioButton::clicked, this, [this] {
    Daten_holen();
    Protokoll_alle_Knoten_gewaehlt(z_);
    Daten_zeigen();
  });
  connect(Steuerelement<QPushButton>(this, 1000), &QPushButton::clicked, this, [this] {
    Daten_holen();
    Protokoll_Staebe_bestaetigen(z_);
  });
  connect(Steuerelement<QPushButton>(this, 1092), &QPushButton::clicked, this, [this] {
    // Everything typed so far is fetched first, because the refresh at the end rewrites the fields
    // from z_. After the switches are cleared in z_ the controls must not be read again, or the
    // old check marks would come back.
    Daten_holen();
    Protokoll_Schalter_loeschen(z_);
    Schalter_abgleichen();
  });
  connect(Steuerelement<QPushButton>(this, 1093), &QPushButton::clicked, this,
          [] { Protokoll_Hinweis_zeigen(); });

  Protokoll_laden(z_);
  Daten_zeigen();
  Titelbreite_geben(this);
  Dialog_einpassen(this);
}

// Carries z_ to the controls, the opposite way to Daten_holen. While zeigen_ is set, Daten_holen
// returns at once, so a signal sent during filling cannot read a half-filled dialog back into z_.
void Protokoll::Daten_zeigen() {
  zeigen_ = true;
  for (int id : Boxen()) {
    QCheckBox *b = Steuerelement<QCheckBox>(this, id);
    const auto it = z_.Box.find(id);
    // A box without an entry in z_ is shown unchecked but enabled.
    b->setChecked(it != z_.Box.end() && it->second.an);
    b->setEnabled(it == z_.Box.end() || it->second.aktiv);
  }
  // Has to follow the loop, which also handles 1024 and sets its enabled state from the box entry.
  // Dlt_waehlbar has the last word.
  Steuerelement<QCheckBox>(this, 1024)->setEnabled(z_.Dlt_waehlbar);
  for (int id : {1003, 1014, 1016, 1038, 1032, 1137, 1013, 1015}) {
    QLineEdit *e = Steuerelement<QLineEdit>(this, id);
    const auto it = z_.Feld.find(id);
    const QString t = it == z_.Feld.end() ? QString() : Q(it->second.Text);
    // setText moves the cursor to the end even for equal text, so a user typing in the middle of a
    // field would lose the place with each keystroke.
    if (e->text() != t) e->setText(t);
    e->setEnabled(it == z_.Feld.end() || it->second.aktiv);
  }
  QLineEdit *g = Steuerelement<QLineEdit>(this, 1040);
  if (g->text() != Zahltext(z_.Grenzwert)) g->setText(Zahltext(z_.Grenzwert));
  Frei(this, {1040, 1050, 1120}, z_.Dlt_Felder_aktiv);
  Radio_setzen(THII_, z_.AusgabeTHII);
  Radio_setzen(Staebe_, z_.alleStaebe);
  Radio_setzen(Knoten_, z_.Knotenwahl);
  Radio_setzen(Dlt_, z_.Minimalausgabe);
  // The list is for display only: Daten_holen does not read it.
  Liste_fuellen(Steuerelement<QListWidget>(this, 1001), z_.Fallliste);
  zeigen_ = false;
}

// Takes over check marks, texts and radio choices, but not which controls are enabled: that is
// decided in z_ and only shown here.
void Protokoll::Daten_holen() {
  if (zeigen_) return;
  for (int id : Boxen()) z_[id].an = Steuerelement<QCheckBox>(this, id)->isChecked() ? 1 : 0;
  for (int id : {1003, 1014, 1016, 1038, 1032, 1137, 1013, 1015}) z_.Feld[id].Text = Feldtext(this, id);
  // The limit while typed may be no number yet: it is read by OK.
  bool ok = false;
  const double g = Steuerelement<QLineEdit>(this, 1040)->text().trimmed().toDouble(&ok);
  if (ok) z_.Grenzwert = g;
  // A negative result from the group becomes 0, the choice "nur die letzte". The three lines below
  // likewise count anything but 1 as 0.
  z_.AusgabeTHII = std::max(0, Radio_lesen(THII_));
  z_.alleStaebe = Radio_lesen(Staebe_) == 1 ? 1 : 0;
  z_.Knotenwahl = Radio_lesen(Knoten_) == 1 ? 1 : 0;
  z_.Minimalausgabe = Radio_lesen(Dlt_) == 1 ? 1 : 0;
}

// Works on z_ alone, so callers bring z_ up to date first.
void Protokoll::Schalter_abgleichen() {
  Protokoll_Schalter_abgleichen(z_);
  Daten_zeigen();
}

// After OK the result is the value in z_.OK; after Cancel it is 0 whatever z_.OK holds.
int Protokoll::DoModal() { return exec() == QDialog::Accepted ? z_.OK : 0; }

// The order matters: read the controls, read the limit strictly, check, take over, close. A failed
// step returns before Protokoll_uebernehmen, so the dialog stays open with the user's input and
// nothing is taken over.
void Protokoll::accept() {
  Daten_holen();
  if (!Feld_lesen(this, 1040, z_.Grenzwert)) return;
  Feldfehler f;
  if (!Protokoll_pruefen(z_, f)) return Feldfehler_zeigen(this, f);
  Protokoll_uebernehmen(z_);
  QDialog::accept();
}

// Qt also calls this for the Escape key and for closing the window, so Protokoll_abbrechen runs on
// those ways out too.
void Protokoll::reject() {
  Protokoll_abbrechen(z_);
  QDialog::reject();
}
