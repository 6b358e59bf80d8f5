// "   Ermittlung von Eigenfrequenzen und Eigenformen".
#include "dynamics/ui/ErsterLF.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "jx_Lib/Toolbox.h"
#include "jx_Lib/ui/Dialogfelder.h"

// Builds the controls for both modes of the dialog, and Oeffnen then loads the state m, hides or
// renames what the current mode does not use and fills in the values. Controls are addressed by
// number from there on. The state travels from m into the fields when opening and back into m in
// accept, which alone hands it on to Dynamikoptionen_uebernehmen.
CErsterLF::CErsterLF(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("154");
  setWindowTitle("   Ermittlung von Eigenfrequenzen und Eigenformen");
  setModal(true);
  auto *l = new QVBoxLayout(this);

  // The group ids 0, 1 and 2 given to the buttons below are the values that m.Verfahren takes.
  Verfahren_ = new QButtonGroup(this);
  auto *g = new QGridLayout;
  g->addWidget(Text_anlegen(this, 1065, "Zeitabschnitt  f. d. Auswertung"), 0, 1, 1, 2);
  g->addWidget(Radio_anlegen(this, Verfahren_, 0, 1021, "kleinste Eigenfrequenz -  nach Mises"), 1, 0);
  g->addWidget(Radio_anlegen(this, Verfahren_, 1, 1022, "n Eigenfrequenzen         -  nach Jacobi"), 2, 0);
  g->addWidget(Radio_anlegen(this, Verfahren_, 2, 1029, "Impuls, mit  I = F * tf, wobei          tf [s] ="),
               3, 0);
  g->addWidget(Text_anlegen(this, 1066, "Anfang:  t [s]"), 1, 1);
  // This label and field 1014 serve both modes: Oeffnen changes the label to "n =" for
  // eigenfrequencies, so m.Schritt then carries the count instead of a time step.
  g->addWidget(Text_anlegen(this, 1067, "              dt [s]"), 2, 1);
  g->addWidget(Text_anlegen(this, 1068, "Ende:     t [s]"), 3, 1);
  g->addWidget(Feld_anlegen(this, 1003), 1, 2);
  g->addWidget(Feld_anlegen(this, 1014), 2, 2);
  g->addWidget(Feld_anlegen(this, 1015), 3, 2);
  l->addLayout(g);

  auto *k = new QHBoxLayout;
  k->addWidget(Text_anlegen(this, 1070, "Knoten"));
  k->addWidget(Feld_anlegen(this, 1016));
  k->addSpacing(12);
  k->addWidget(Text_anlegen(this, 1121, "Richtung"));
  Richtung_ = new QComboBox(this);
  // The combo box is created directly, so its number is set by hand. Oeffnen and Methode_waehlen
  // reach it as 1080.
  Richtung_->setObjectName("1080");
  // The drop-down list is a list box: black on light yellow like the file list.
  QPalette p = Richtung_->view()->palette();
  p.setColor(QPalette::Base, Hellgelb());
  p.setColor(QPalette::Text, Qt::black);
  Richtung_->view()->setPalette(p);
  k->addWidget(Richtung_);
  k->addStretch();
  l->addLayout(k);
  auto *versteckt = Text_anlegen(this, 1069, "Die Lasten (Hauptmenü) wirken als:" + QString(25, ' ') + "|");
  versteckt->hide();
  l->addWidget(Liste_anlegen(this, 1001));

  auto *u = new QGridLayout;
  u->addWidget(Text_anlegen(this, 0, "Fehlerschranke"), 0, 0);
  u->addWidget(Feld_anlegen(this, 1013), 0, 1);
  u->addWidget(Text_anlegen(this, 0, " *  E-03"), 0, 2);
  u->addWidget(Schalter_anlegen(this, 1004, "Rechnung mit Ausfall   \nALLER  Z-, D-Staebe"), 1, 0, 1, 3);
  u->setColumnStretch(3, 1);
  QPushButton *ok = Knopf_anlegen(this, 1, "Alle  Optionen OK\nRechnen");
  ok->setDefault(true);
  QPushButton *ab = Knopf_anlegen(this, 2, "Nicht   OK");
  u->addWidget(ok, 0, 4, 2, 1);
  u->addWidget(ab, 0, 5, 2, 1);
  // accept and reject are virtual, so these connections end in the overrides of this class, which
  // set m_bOK.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(ab, &QPushButton::clicked, this, &QDialog::reject);
  l->addLayout(u);

  // idClicked reports clicks, not a setChecked from code. The clicked id is not used because
  // Methode_waehlen reads the group itself.
  connect(Verfahren_, &QButtonGroup::idClicked, this, [this] { Methode_waehlen(); });
  Oeffnen();
}

// Runs once, at the end of the constructor, since it looks up controls that must already exist.
void CErsterLF::Oeffnen() {
  Dynamikoptionen_laden(m);
  // The constructor is still running here and exec has not started, so an immediate reject would
  // have no loop to end. The queued call waits for that loop.
  if (m.ohne_Lasten) {
    Meldung_zeigen(Meldung_Warnung, "Achtung", "Es sind keine dynamischen Lasten vorhanden!");
    // Closes as soon as the dialog's loop runs; the opening goes on until then.
    QMetaObject::invokeMethod(
        this, [this] { reject(); }, Qt::QueuedConnection);
  }
  // Eigenfrequency mode hides the time window, node and direction but leaves 1014 visible. Hidden
  // fields still receive their values below, because accept reads them in both modes.
  if (!m.Dynamik) {
    Sichtbar(this, {1065, 1066, 1068, 1069, 1070, 1121, 1003, 1015, 1016, 1029, 1080}, false);
    Steuerelement<QLabel>(this, 1067)->setText("            -->  n =");
  } else {
    Steuerelement<QRadioButton>(this, 1021)->setText("Zeitdiagramm für Knotenverformungen");
    Steuerelement<QRadioButton>(this, 1022)->setText("Sonstiges");
    Steuerelement<QRadioButton>(this, 1029)->setText("Kein Zeitdiagramm");
    Sichtbar(this, {1022, 1029}, false);
    // The list has to be filled before the index is set at the end of this method; an index
    // without a matching entry selects nothing.
    Richtung_->clear();
    for (const std::string &r : m.Richtungen) Richtung_->addItem(Q(r));
  }
  // A title from the loaded state replaces the default one set in the constructor.
  if (!m.Titel.empty()) setWindowTitle(Q(m.Titel));
  Sichtbar(this, {1004}, m.Stabausfall_sichtbar);
  Liste_fuellen(Steuerelement<QListWidget>(this, 1001), m.Dateien);

  Steuerelement<QLineEdit>(this, 1013)->setText(Zahltext(m.Fehler));
  Steuerelement<QCheckBox>(this, 1004)->setChecked(m.Stabausfall != 0);
  Steuerelement<QLineEdit>(this, 1003)->setText(Zahltext(m.Beginn));
  Steuerelement<QLineEdit>(this, 1014)->setText(Zahltext(m.Schritt));
  Steuerelement<QLineEdit>(this, 1015)->setText(Zahltext(m.Ende));
  Radio_setzen(Verfahren_, m.Verfahren);
  Steuerelement<QLineEdit>(this, 1016)->setText(Zahltext(m.Knoten));
  Richtung_->setCurrentIndex(m.Richtung);
}

// Only method 0 uses a node and a direction, so both inputs are open for it and locked for the
// others.
void CErsterLF::Methode_waehlen() {
  m.Verfahren = Radio_lesen(Verfahren_);
  Frei(this, {1016, 1080}, m.Verfahren == 0);
}

// A field that cannot be read ends the method early and the dialog stays open. By then m may
// already hold some of the new entries, but nothing leaves the dialog until
// Dynamikoptionen_pruefen has agreed.
void CErsterLF::accept() {
  if (!Feld_lesen(this, 1013, m.Fehler)) return;
  m.Stabausfall = Steuerelement<QCheckBox>(this, 1004)->isChecked() ? 1 : 0;
  if (!Feld_lesen(this, 1003, m.Beginn) || !Feld_lesen(this, 1014, m.Schritt) ||
      !Feld_lesen(this, 1015, m.Ende))
    return;
  m.Verfahren = Radio_lesen(Verfahren_);
  if (!Feld_lesen(this, 1016, m.Knoten)) return;
  m.Richtung = Richtung_->currentIndex();
  Feldfehler f;
  if (!Dynamikoptionen_pruefen(m, f)) return Feldfehler_zeigen(this, f);
  Dynamikoptionen_uebernehmen(m);
  // Must be set before QDialog::accept ends the loop, because DoModal returns this flag as soon as
  // exec comes back.
  m_bOK = 1;
  QDialog::accept();
}

// The Escape key and closing the window arrive here as well, so they count as cancel. Entries
// already read into m are not handed on.
void CErsterLF::reject() {
  m_bOK = 0;
  QDialog::reject();
}

// The result of exec is not used; accept and reject have stored the outcome in m_bOK by then.
int CErsterLF::DoModal() {
  exec();
  return m_bOK;
}
