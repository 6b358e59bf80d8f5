// "Optionen für die Berechnung" and its grillage variant.
#include "analysis/ui/Optionen.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "jx_Lib/ui/Dialogfelder.h"

// Two modal dialogs, the general one and the grillage one, each edit a copy of the calculation
// options in their member m. The constructor creates the controls, loads m and shows it. OK reads
// the controls back into m, checks them and only then hands m over to the settings. Controls are
// found by their number, so a number given here has to match the one used when showing and
// reading. Cancel keeps the base class behaviour, so changes to m are simply dropped with the
// dialog.
COptionen::COptionen(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("155");
  setWindowTitle("Optionen für die Berechnung");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  auto *g = new QGridLayout;
  g->addWidget(Schalter_anlegen(this, 1005, "mit Schubverformung rechnen"), 0, 0);
  g->addWidget(Text_anlegen(this, 0, "bei den Stäben"), 0, 1);
  g->addWidget(Feld_anlegen(this, 1015), 0, 2);
  g->addWidget(Schalter_anlegen(this, 1006, "N-Verformung unterdrücken"), 1, 0);
  g->addWidget(Text_anlegen(this, 0, "Ausnahme:   Stäbe"), 1, 1);
  g->addWidget(Feld_anlegen(this, 1014), 1, 2);
  g->addWidget(Schalter_anlegen(this, 1007, "torsionsweich rechnen (Vorsicht bei Gl.Gew.T.)"), 2, 0);
  g->addWidget(Text_anlegen(this, 0, "Ausnahme:   Stäbe"), 2, 1);
  g->addWidget(Feld_anlegen(this, 1016), 2, 2);
  l->addLayout(g);

  Modus_ = new QButtonGroup(this);
  l->addWidget(
      Radio_anlegen(this, Modus_, 0, 1048, "mit den vollen (charakteristischen) Steifigkeiten rechnen"));
  l->addWidget(
      Radio_anlegen(this, Modus_, 1, 1049, "mit den im Menü 'Querschnitte' definierten Werten rechnen"));
  auto *z = new QHBoxLayout;
  z->addWidget(Radio_anlegen(this, Modus_, 2, 1050, "globale Steifigkeitsreduktion mit  Gamma-M = "));
  z->addWidget(Feld_anlegen(this, 1028));
  z->addStretch();
  l->addLayout(z);
  connect(Modus_, &QButtonGroup::idClicked, this, [this] { Modus_geklickt(); });
  Knopfzeile_anlegen(this, l, "OK", "Cancel");

  Optionen_laden(m);
  Daten_zeigen();
  Frei(this, {1049}, m.Faktoren_waehlbar);
  // Modus_geklickt repeats this rule on a click. It has to be applied here as well, because
  // setting a radio from code does not emit idClicked.
  Frei(this, {1028}, m.Modus == 2);
  Frei(this, {1007, 1016}, m.Torsion_waehlbar);
}

void COptionen::Daten_zeigen() {
  Steuerelement<QCheckBox>(this, 1005)->setChecked(m.Schubverformung);
  Steuerelement<QLineEdit>(this, 1015)->setText(Q(m.Liste2));
  Steuerelement<QCheckBox>(this, 1006)->setChecked(m.N_unterdrueckt);
  Steuerelement<QLineEdit>(this, 1014)->setText(Q(m.Liste1));
  Steuerelement<QCheckBox>(this, 1007)->setChecked(m.Torsionsweich);
  Steuerelement<QLineEdit>(this, 1016)->setText(Q(m.Liste3));
  Radio_setzen(Modus_, m.Modus);
  Steuerelement<QLineEdit>(this, 1028)->setText(Zahltext(m.Divisor));
}

bool COptionen::Daten_holen() {
  // The controls are read into a copy, so a Gamma-M that cannot be read leaves m as it was.
  // Starting from m keeps the fields without a control, such as Torsion_waehlbar.
  Optionen_Zustand n = m;
  n.Schubverformung = Steuerelement<QCheckBox>(this, 1005)->isChecked();
  n.Liste2 = Feldtext(this, 1015);
  n.N_unterdrueckt = Steuerelement<QCheckBox>(this, 1006)->isChecked();
  n.Liste1 = Feldtext(this, 1014);
  n.Torsionsweich = Steuerelement<QCheckBox>(this, 1007)->isChecked();
  n.Liste3 = Feldtext(this, 1016);
  n.Modus = Radio_lesen(Modus_);
  if (!Feld_lesen(this, 1028, n.Divisor)) return false;
  m = n;
  return true;
}

void COptionen::Modus_geklickt() {
  // Only the mode is taken here: a half-typed Gamma-M must not raise a message.
  m.Modus = Radio_lesen(Modus_);
  Frei(this, {1028}, m.Modus == 2);
}

void COptionen::accept() {
  if (!Daten_holen()) return;
  Feldfehler f;
  // When the check fails, m already holds the refused entries, but the settings are not written.
  // The next OK reads all controls again.
  if (!Optionen_pruefen(m, f)) {
    Feldfehler_zeigen(this, f);
    return;
  }
  Optionen_uebernehmen(m);
  QDialog::accept();
}

// exec() blocks until accept() or reject() ends it. Escape and closing the window count as reject
// and give 0.
int COptionen::DoModal() { return exec() == QDialog::Accepted ? 1 : 0; }

COptionenRost::COptionenRost(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("171");
  setWindowTitle("Optionen für die Berechnung des Trägerrostes");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  auto *z = new QHBoxLayout;
  z->addWidget(Schalter_anlegen(this, 1005, "mit Schubverformung rechnen"));
  z->addWidget(Text_anlegen(this, 0, "bei den Stäben"));
  z->addWidget(Feld_anlegen(this, 1015));
  l->addLayout(z);
  l->addWidget(Text_anlegen(this, 0, "z.B.:   2  3   5..7   oder auch   ALLE"));
  Knopfzeile_anlegen(this, l, "OK", "Cancel");

  OptionenRost_laden(m);
  Steuerelement<QCheckBox>(this, 1005)->setChecked(m.Schubverformung);
  Steuerelement<QLineEdit>(this, 1015)->setText(Q(m.Liste2));
}

void COptionenRost::accept() {
  // No copy is needed here, unlike in Daten_holen: neither read can fail and leave m half filled.
  m.Schubverformung = Steuerelement<QCheckBox>(this, 1005)->isChecked();
  m.Liste2 = Feldtext(this, 1015);
  Feldfehler f;
  if (!OptionenRost_pruefen(m, f)) {
    Feldfehler_zeigen(this, f);
    return;
  }
  OptionenRost_uebernehmen(m);
  QDialog::accept();
}

int COptionenRost::DoModal() { return exec() == QDialog::Accepted ? 1 : 0; }

int Optionen_Dialog_zeigen(QWidget *Eltern) {
  // The dialog lives on the stack and is gone on return, so accept() has to write the settings
  // itself; the caller gets only the flag.
  COptionen d(Eltern);
  return d.DoModal();
}

int OptionenRost_Dialog_zeigen(QWidget *Eltern) {
  COptionenRost d(Eltern);
  return d.DoModal();
}
