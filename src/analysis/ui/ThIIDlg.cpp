// "Rechnung nach Theorie II. Ordnung".
#include "analysis/ui/ThIIDlg.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "jx_Lib/ui/Dialogfelder.h"

// Lets the user set up the second-order calculation, with all entries held in m. The constructor
// builds the controls, wires the checks that influence each other, loads m and then shows it.
// Clicking the member-failure check sends the controls through m and back, since that choice can
// change the method. OK reads, checks and takes over in that order, while cancel calls its own
// undo step. The result travels in m_bOK, which DoModal returns after the event loop ends.
CThIIDlg::CThIIDlg(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("153");
  setWindowTitle("   Rechnung nach Theorie II. Ordnung");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  l->addWidget(Liste_anlegen(this, 1001));

  auto *g = new QGridLayout;
  g->addWidget(Text_anlegen(this, 0, "Lastkollektiv  LF:Faktor  LF:Faktor  ..."), 0, 0);
  g->addWidget(Feld_anlegen(this, 1003), 1, 0);
  g->addWidget(Liste_anlegen(this, 1008), 0, 1, 3, 1);
  l->addLayout(g);

  Methode_ = new QButtonGroup(this);
  l->addWidget(
      Radio_anlegen(this, Methode_, 0, 1021, "'exakte', iterative  Rechnung  nach Th. II. Ordngung"));
  l->addWidget(Radio_anlegen(this, Methode_, 1, 1022, "Näherungsrechnung nach Th. II. Ordnung"));
  auto *z = new QHBoxLayout;
  z->addWidget(Text_anlegen(this, 0, "Anzahl der Iterationen:"));
  z->addWidget(Feld_anlegen(this, 1013));
  z->addWidget(Schalter_anlegen(this, 1007, "Geom. anpassen"));
  z->addStretch();
  l->addLayout(z);

  auto *zl = new QHBoxLayout;
  zl->addWidget(Schalter_anlegen(this, 1006, "der Stabkrümmung"));
  zl->addWidget(Schalter_anlegen(this, 1010, "generell"));
  zl->addWidget(Schalter_anlegen(this, 1005, "Nur die Abtriebs-\nkräfte (aus N) \nberücksichtigen."));
  l->addLayout(zl);

  l->addWidget(Schalter_anlegen(this, 1009, "mit Stabausfall\nder Z-,D-Stäbe"));
  auto *h1 =
      Text_anlegen(this, 1150,
                   "Die angegebene LF-Kombination wird (nur) zur Bildung der N-II Kräfte herangezogen.\n"
                   "Die Berechnung der Schnittgrößen erfolgt jedoch auf  der Basis der bei den einzelnen "
                   "Lastfällen definierten Lasten und Lastfaktoren.");
  h1->setWordWrap(true);
  l->addWidget(h1);
  l->addWidget(Text_anlegen(this, 1151,
                            "Die einzelnen Lastfälle dürfen superponiert und zur Max/Min-Bildung "
                            "herangezogen werden."));
  Knopfzeile_anlegen(this, l, "Alle  Optionen OK\nRechnen", "Nicht OK");

  // The three checks of the stiffening exclude each other.
  for (int id : {1005, 1006, 1010}) {
    // The clicked signal comes from the user only, so the setChecked(false) calls below do not
    // start this handler again. Switching a check off returns at once, so all three may be off.
    // Example: with 1006 on, a click on 1010 clears 1005 and 1006.
    connect(Steuerelement<QCheckBox>(this, id), &QCheckBox::clicked, this, [this, id](bool ein) {
      if (!ein) return;
      for (int k : {1005, 1006, 1010})
        if (k != id) Steuerelement<QCheckBox>(this, k)->setChecked(false);
    });
  }
  connect(Steuerelement<QCheckBox>(this, 1009), &QCheckBox::clicked, this,
          [this] { Stabausfall_geklickt(); });

  ThII_laden(m);
  Liste_fuellen(Steuerelement<QListWidget>(this, 1008), m.Lastfaelle);
  Liste_fuellen(Steuerelement<QListWidget>(this, 1001), m.Dateien);
  Frei(this, {1006}, m.Kruemmung_waehlbar);
  Sichtbar(this, {1009}, m.Stabausfall_sichtbar);
  // 1150 and 1151 are the explanatory texts of the approximate method, so they share the state of
  // its radio 1022.
  Frei(this, {1022, 1150, 1151}, m.Naeherung_waehlbar);
  Daten_zeigen();
}

void CThIIDlg::Daten_zeigen() {
  Steuerelement<QLineEdit>(this, 1003)->setText(Q(m.Kollektiv));
  Radio_setzen(Methode_, m.Methode);
  Steuerelement<QLineEdit>(this, 1013)->setText(Zahltext(m.Iterationen));
  Steuerelement<QCheckBox>(this, 1007)->setChecked(m.Geometrie);
  Steuerelement<QCheckBox>(this, 1006)->setChecked(m.Kruemmung);
  Steuerelement<QCheckBox>(this, 1010)->setChecked(m.Generell);
  Steuerelement<QCheckBox>(this, 1005)->setChecked(m.Abtrieb);
  Steuerelement<QCheckBox>(this, 1009)->setChecked(m.Stabausfall);
}

// Checks, radios and texts; the number is read only on OK.
void CThIIDlg::Schalter_holen() {
  m.Kollektiv = Feldtext(this, 1003);
  m.Methode = Radio_lesen(Methode_);
  m.Geometrie = Steuerelement<QCheckBox>(this, 1007)->isChecked();
  m.Kruemmung = Steuerelement<QCheckBox>(this, 1006)->isChecked();
  m.Generell = Steuerelement<QCheckBox>(this, 1010)->isChecked();
  m.Abtrieb = Steuerelement<QCheckBox>(this, 1005)->isChecked();
  m.Stabausfall = Steuerelement<QCheckBox>(this, 1009)->isChecked();
}

void CThIIDlg::Stabausfall_geklickt() {
  // The controls must reach m first, because the next call works on m and the radio is then set
  // from it; otherwise a method just clicked would be lost. Only the method is shown again, so a
  // half-typed iteration count stays in its field.
  Schalter_holen();
  ThII_Stabausfall_schalten(m);
  Radio_setzen(Methode_, m.Methode);
  Frei(this, {1022, 1150, 1151}, m.Naeherung_waehlbar);
}

void CThIIDlg::accept() {
  Schalter_holen();
  Feldfehler f;
  // The length is checked before the number is read, so a collective that is too long is reported
  // first. Each failure returns before ThII_uebernehmen, which leaves the dialog open and the
  // settings unwritten.
  if (!Laenge_zulaessig(m.Kollektiv, 250, 1003, f)) return Feldfehler_zeigen(this, f);
  if (!Feld_lesen(this, 1013, m.Iterationen)) return;
  if (!ThII_pruefen(m, f)) return Feldfehler_zeigen(this, f);
  ThII_uebernehmen(m);
  // Set before the dialog closes, because DoModal returns this flag and ignores the result of
  // exec().
  m_bOK = 1;
  QDialog::accept();
}

void CThIIDlg::reject() {
  // Escape and the window's close button also arrive here, so the undo step runs for them too.
  ThII_abbrechen();
  m_bOK = 0;
  QDialog::reject();
}

int CThIIDlg::DoModal() {
  exec();
  return m_bOK;
}

int ThII_Dialog_zeigen(QWidget *Eltern) {
  CThIIDlg d(Eltern);
  return d.DoModal();
}
