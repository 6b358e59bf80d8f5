// "Berechnung der Verzweigungslast des Systems (Hinweise unbedingt beachten)".
#include "analysis/ui/Knicken.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include "jx_Lib/ui/Dialogfelder.h"

// Collects the method, load collective and step settings for the buckling load calculation. The
// constructor builds the controls, loads m, shows it and then adapts the visible fields to the
// method. While the dialog is open, clicks copy the switches into m and update the visibility;
// numbers follow in accept, which checks m before handing it over. Controls are found by their
// numeric id, so the ids used in building, showing and reading must agree.
CKnicken::CKnicken(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("156");
  setWindowTitle("   Berechnung der Verzweigungslast des Systems (Hinweise unbedingt beachten)");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  l->addWidget(Liste_anlegen(this, 1001));
  auto *k = new QGridLayout;
  k->addWidget(Text_anlegen(this, 0, "Lastkollektiv  LF:Faktor  LF:Faktor  ..."), 0, 0);
  k->addWidget(Feld_anlegen(this, 1003), 1, 0);
  k->addWidget(Liste_anlegen(this, 1008), 0, 1, 3, 1);
  l->addLayout(k);

  // The button ids 0 to 3 are the values of m.Verfahren. The separate groups for method, direction
  // and extent matter because these radio buttons share the dialog as parent, and Qt would
  // otherwise let them exclude one another.
  Verfahren_ = new QButtonGroup(this);
  auto *v = new QGridLayout;
  v->addWidget(Radio_anlegen(this, Verfahren_, 0, 1021, "kleinster Eigenwert nach Mises"), 0, 0);
  v->addWidget(Radio_anlegen(this, Verfahren_, 1, 1022, "mehrere Eigenwerte nach Jacobi"), 1, 0);
  v->addWidget(Radio_anlegen(this, Verfahren_, 2, 1029, "Kontrolle der Determinante"), 2, 0);
  v->addWidget(Radio_anlegen(this, Verfahren_, 3, 1030, "Kontrolle einer Verformung"), 3, 0);
  v->addWidget(Text_anlegen(this, 1118, "Fehlerschranke"), 0, 1);
  v->addWidget(Feld_anlegen(this, 1019), 0, 2);
  // Kept as a pointer because its id 0 is also used by another label, so it could not be found by
  // number.
  Einheit_ = Text_anlegen(this, 0, "* E-06");
  v->addWidget(Einheit_, 0, 3);
  v->addWidget(Schalter_anlegen(this, 1004, "Durchschlagproblem"), 1, 1, 1, 3);
  l->addLayout(v);

  auto *s = new QGridLayout;
  s->addWidget(Text_anlegen(this, 1108, "Dieses Verfahren benötigt eine 'geeignete' Störlast !"), 0, 0, 1, 4);
  s->addWidget(Text_anlegen(this, 1109, "Kleinstwert"), 1, 0);
  s->addWidget(Feld_anlegen(this, 1013), 1, 1);
  s->addWidget(Text_anlegen(this, 1110, "Inkrement"), 1, 2);
  s->addWidget(Feld_anlegen(this, 1015), 1, 3);
  s->addWidget(Schalter_anlegen(this, 1005, "feinere Abstufung ab dem"), 2, 0);
  s->addWidget(Text_anlegen(this, 1112, "Zwischenwert"), 2, 1);
  s->addWidget(Feld_anlegen(this, 1018), 2, 2);
  s->addWidget(Text_anlegen(this, 1113, "Inkrement (fein)"), 3, 2);
  s->addWidget(Feld_anlegen(this, 1017), 3, 3);
  s->addWidget(Text_anlegen(this, 1111, "Größtwert"), 4, 0);
  s->addWidget(Feld_anlegen(this, 1014), 4, 1);
  s->addWidget(Text_anlegen(this, 1116, "am Knoten"), 5, 0);
  s->addWidget(Feld_anlegen(this, 1016), 5, 1);
  s->addWidget(Text_anlegen(this, 1117, "in Richtung"), 5, 2);
  Richtung_ = new QButtonGroup(this);
  auto *r = new QHBoxLayout;
  r->addWidget(Radio_anlegen(this, Richtung_, 0, 1034, "x"));
  r->addWidget(Radio_anlegen(this, Richtung_, 1, 1035, "y"));
  r->addWidget(Radio_anlegen(this, Richtung_, 2, 1036, "phi"));
  s->addLayout(r, 5, 3);
  Alle_ = new QButtonGroup(this);
  s->addWidget(Radio_anlegen(this, Alle_, 0, 1037, "nur bis zur Verzweigungslast"), 6, 0, 1, 2);
  s->addWidget(Radio_anlegen(this, Alle_, 1, 1047, "alle Laststufen rechnen"), 6, 2, 1, 2);
  l->addLayout(s);

  auto *z = new QHBoxLayout;
  z->addWidget(Schalter_anlegen(this, 1007, "Nur die Abtriebskräfte aus N berücksichtigen"));
  z->addWidget(Schalter_anlegen(this, 1006, "nur bei der Stabkrümmung"));
  z->addWidget(Schalter_anlegen(this, 1010, "generell"));
  l->addLayout(z);
  l->addWidget(Schalter_anlegen(this, 1009, "Rechnung mit Ausfall\n ALLER    Z-, D-Stäbe"));
  Knopfzeile_anlegen(this, l, "Alle  Optionen OK\nRechnen", "Nicht OK");
  Titelbreite_geben(this);

  // idClicked comes from user clicks, not from setting a button in code, so code that changes the
  // method must call Knicken_Methode_waehlen itself.
  connect(Verfahren_, &QButtonGroup::idClicked, this, [this] { Knicken_Methode_waehlen(); });
  connect(Steuerelement<QCheckBox>(this, 1005), &QCheckBox::clicked, this,
          [this] { Knicken_Methode_waehlen(); });
  // At most one of these three checks stays on, but all may be off, which a plain exclusive button
  // group would not allow. Switching on 1007, for example, clears 1006 and 1010; switching it off
  // changes nothing else. Clearing by setChecked emits no clicked signal, so the handlers do not
  // set each other off.
  for (int id : {1006, 1007, 1010}) {
    connect(Steuerelement<QCheckBox>(this, id), &QCheckBox::clicked, this, [this, id](bool ein) {
      if (!ein) return;
      for (int n : {1006, 1007, 1010})
        if (n != id) Steuerelement<QCheckBox>(this, n)->setChecked(false);
    });
  }
  Steuerelement<QLineEdit>(this, 1016)->installEventFilter(this);

  Knicken_laden(m);
  Liste_fuellen(Steuerelement<QListWidget>(this, 1008), m.Lastfaelle);
  Liste_fuellen(Steuerelement<QListWidget>(this, 1001), m.Dateien);
  // Replaces the "phi" given when the button was built with the text from the loaded state.
  Steuerelement<QRadioButton>(this, 1036)->setText(Q(m.Richtung3_Text));
  Frei(this, {1006}, m.Kruemmung_waehlbar);
  Sichtbar(this, {1009}, m.Stabausfall_sichtbar);
  // Must come before Knicken_Methode_waehlen, which first copies the controls back into m: with
  // the controls still unset, it would overwrite the loaded switches and collective.
  Daten_zeigen();
  Knicken_Methode_waehlen();
}

void CKnicken::Daten_zeigen() {
  Steuerelement<QLineEdit>(this, 1003)->setText(Q(m.Kollektiv));
  Radio_setzen(Verfahren_, m.Verfahren);
  Steuerelement<QLineEdit>(this, 1019)->setText(Zahltext(m.Fehler));
  Steuerelement<QCheckBox>(this, 1004)->setChecked(m.Durchschlag);
  Steuerelement<QLineEdit>(this, 1013)->setText(Zahltext(m.Kleinstwert));
  Steuerelement<QLineEdit>(this, 1015)->setText(Zahltext(m.Inkrement));
  Steuerelement<QLineEdit>(this, 1014)->setText(Zahltext(m.Groesstwert));
  Steuerelement<QCheckBox>(this, 1005)->setChecked(m.Fein);
  Steuerelement<QLineEdit>(this, 1018)->setText(Zahltext(m.Zwischenwert));
  Steuerelement<QLineEdit>(this, 1017)->setText(Zahltext(m.Inkrement_fein));
  Steuerelement<QLineEdit>(this, 1016)->setText(Zahltext(m.Knoten));
  Radio_setzen(Richtung_, m.Richtung);
  Radio_setzen(Alle_, m.Alle);
  Steuerelement<QCheckBox>(this, 1007)->setChecked(m.Abtrieb);
  Steuerelement<QCheckBox>(this, 1006)->setChecked(m.Kruemmung);
  Steuerelement<QCheckBox>(this, 1010)->setChecked(m.Generell);
  Steuerelement<QCheckBox>(this, 1009)->setChecked(m.Stabausfall);
}

// Checks, radios and the collective; numbers are read only on OK.
void CKnicken::Schalter_holen() {
  m.Kollektiv = Feldtext(this, 1003);
  m.Verfahren = Radio_lesen(Verfahren_);
  m.Durchschlag = Steuerelement<QCheckBox>(this, 1004)->isChecked();
  m.Fein = Steuerelement<QCheckBox>(this, 1005)->isChecked();
  m.Richtung = Radio_lesen(Richtung_);
  m.Alle = Radio_lesen(Alle_);
  m.Abtrieb = Steuerelement<QCheckBox>(this, 1007)->isChecked();
  m.Kruemmung = Steuerelement<QCheckBox>(this, 1006)->isChecked();
  m.Generell = Steuerelement<QCheckBox>(this, 1010)->isChecked();
  m.Stabausfall = Steuerelement<QCheckBox>(this, 1009)->isChecked();
}

// Refreshes m from the controls first, so the visibility follows what is selected now. Any method
// other than 0 and 1, including no selection, shows the load-step fields; accept makes the same
// split.
void CKnicken::Knicken_Methode_waehlen() {
  Schalter_holen();
  const bool Eigenwerte = m.Verfahren == 0 || m.Verfahren == 1;
  Sichtbar(this, {1118, 1019, 1004}, Eigenwerte);
  Einheit_->setVisible(Eigenwerte);
  Sichtbar(this, {1108, 1109, 1110, 1111, 1112, 1113, 1116, 1117}, !Eigenwerte);
  Sichtbar(this, {1013, 1014, 1015, 1016, 1017, 1018}, !Eigenwerte);
  Sichtbar(this, {1034, 1035, 1036, 1037, 1047, 1005}, !Eigenwerte);
  // The fine step and its starting value can be edited only while the finer stepping is checked,
  // and accept reads them under the same condition.
  if (!Eigenwerte) Frei(this, {1017, 1018}, m.Fein);
  // The determinant control watches no node.
  if (m.Verfahren == 2) Sichtbar(this, {1108, 1116, 1117, 1034, 1035, 1036, 1037, 1047, 1016}, false);
}

bool CKnicken::eventFilter(QObject *o, QEvent *e) {
  if (e->type() == QEvent::FocusIn && o == Steuerelement<QLineEdit>(this, 1016) &&
      Radio_lesen(Verfahren_) != 3) {
    // Typing a node means the deformation control.
    Schalter_holen();
    m.Verfahren = 3;
    // The button must change before the next call, which reads the method back from the group and
    // would otherwise return m.Verfahren to its old value.
    Radio_setzen(Verfahren_, 3);
    Knicken_Methode_waehlen();
  }
  // The event is passed on in either case, so the field still receives its focus normally.
  return QDialog::eventFilter(o, e);
}

// Reads just the numbers the chosen method uses; the others keep their previous values in m.
// Method 2 without finer stepping reads 1013, 1015 and 1014 and leaves Zwischenwert,
// Inkrement_fein and Knoten alone. A field that fails ends the attempt with the dialog still open,
// though fields read before it may already have changed m.
void CKnicken::accept() {
  Schalter_holen();
  if (m.Verfahren == 0 || m.Verfahren == 1) {
    if (!Feld_lesen(this, 1019, m.Fehler)) return;
  } else {
    if (!Feld_lesen(this, 1013, m.Kleinstwert) || !Feld_lesen(this, 1015, m.Inkrement) ||
        !Feld_lesen(this, 1014, m.Groesstwert))
      return;
    if (m.Fein && (!Feld_lesen(this, 1018, m.Zwischenwert) || !Feld_lesen(this, 1017, m.Inkrement_fein)))
      return;
    if (m.Verfahren == 3 && !Feld_lesen(this, 1016, m.Knoten)) return;
  }
  Feldfehler f;
  // Runs after all reading, so the check sees the complete state, and nothing is handed over
  // unless it passes.
  if (!Knicken_pruefen(m, f)) return Feldfehler_zeigen(this, f);
  Knicken_uebernehmen(m);
  m_bOK = 1;
  QDialog::accept();
}

void CKnicken::reject() {
  m_bOK = 0;
  QDialog::reject();
}

// The result is m_bOK, set by accept or reject, not the return value of exec.
int CKnicken::DoModal() {
  exec();
  return m_bOK;
}

int Knicken_Dialog_zeigen(QWidget *Eltern) {
  CKnicken d(Eltern);
  return d.DoModal();
}
