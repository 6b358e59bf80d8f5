// "Datensicherung und Berechnung" and the print selection "Drucken".
#include "shell/DlgFileRW.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "jx_Lib/ui/Dialogfelder.h"

// The controls are created first, each under its number; then the state m is loaded and copied
// into them by looking the numbers up. A control must therefore exist before the lines that fill
// it, and accept reads the same numbers back.
CDlgFileRW::CDlgFileRW(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("159");
  setWindowTitle("   Datensicherung und Berechnung");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  l->addWidget(Liste_anlegen(this, 1001));
  auto *g = new QGridLayout;
  g->addWidget(
      Schalter_anlegen(this, 1004, "mit Stabausfall rechnen\nfür die LF-Kombination\nLF:Ga  LF:Ga  ..."), 0,
      0);
  g->addWidget(Feld_anlegen(this, 1003), 1, 0);
  g->addWidget(Liste_anlegen(this, 1008), 0, 1, 2, 1);
  l->addLayout(g);
  Knopfzeile_anlegen(this, l, "Alle Optionene OK\nRechnen", "Nicht  OK");
  // The signal clicked comes from the user only; the setChecked further down does not raise it, so
  // loading the state does not run the handler.
  connect(Steuerelement<QCheckBox>(this, 1004), &QCheckBox::clicked, this,
          [this] { Stabausfall_geklickt(); });

  DlgFileRW_laden(m);
  Liste_fuellen(Steuerelement<QListWidget>(this, 1001), m.Dateien);
  Liste_fuellen(Steuerelement<QListWidget>(this, 1008), m.Lastfaelle);
  Liste_ganz_zeigen(Steuerelement<QListWidget>(this, 1001));
  Sichtbar(this, {1004}, m.Stabausfall_sichtbar);
  // The combination and the load-case list appear only when the model allows member failure and
  // the box is ticked. Stabausfall_geklickt keeps them in step afterwards.
  Sichtbar(this, {1003, 1008}, m.Stabausfall_sichtbar && m.Stabausfall);
  Steuerelement<QCheckBox>(this, 1004)->setChecked(m.Stabausfall);
  Steuerelement<QLineEdit>(this, 1003)->setText(Q(m.Kombination));
  Steuerelement<QPushButton>(this, 1)->setFocus();
}

// The file names and the hint on the settings are what the user must check before the
// run: the list shows them whole, without scrolling, as far as the screen allows.
void CDlgFileRW::Liste_ganz_zeigen(QListWidget *Liste) {
  const QFontMetrics fm = Liste->fontMetrics();
  int Breite = 0;
  for (int i = 0; i < Liste->count(); ++i)
    Breite = std::max(Breite, fm.horizontalAdvance(Liste->item(i)->text()));
  // Room for the frame on both sides and about four characters to spare, so that the longest line
  // fits without a horizontal scroll bar.
  Breite += 2 * Liste->frameWidth() + fm.averageCharWidth() * 4;
  int Hoehe = 2 * Liste->frameWidth() + fm.height() / 2;
  // The font height is the lower limit for a row, in case the list's size hint is smaller.
  for (int i = 0; i < Liste->count(); ++i) Hoehe += std::max(Liste->sizeHintForRow(i), fm.height());
  // The size becomes a minimum below, so without these limits a long path could force the dialog
  // beyond the screen. On 1920 x 1080 free pixels the list demands at most 1728 x 540.
  if (const QScreen *s = screen()) {
    Breite = std::min(Breite, s->availableGeometry().width() * 9 / 10);
    Hoehe = std::min(Hoehe, s->availableGeometry().height() / 2);
  }
  Liste->setMinimumSize(Breite, Hoehe);
}

// The box can only be clicked while it is visible, so Stabausfall_sichtbar need not be tested
// again here.
void CDlgFileRW::Stabausfall_geklickt() {
  m.Stabausfall = Steuerelement<QCheckBox>(this, 1004)->isChecked();
  Sichtbar(this, {1003, 1008}, m.Stabausfall);
}

// Reading, checking and writing back follow in this order. If the check fails, the base class is
// not called: the dialog stays open with the message and the job settings are unchanged.
void CDlgFileRW::accept() {
  m.Stabausfall = Steuerelement<QCheckBox>(this, 1004)->isChecked();
  m.Kombination = Feldtext(this, 1003);
  Feldfehler f;
  if (!DlgFileRW_pruefen(m, f)) return Feldfehler_zeigen(this, f);
  DlgFileRW_uebernehmen(m);
  m_bOK = 1;
  QDialog::accept();
}

// Qt also routes Escape and the window's close button through reject, so these count as "Nicht OK"
// too.
void CDlgFileRW::reject() {
  m_bOK = 0;
  QDialog::reject();
}

// The result of exec is not needed, because accept and reject both set m_bOK before the dialog
// ends.
int CDlgFileRW::DoModal() {
  exec();
  return m_bOK;
}

DruckDlgAuswahl::DruckDlgAuswahl(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("216");
  setWindowTitle("  Drucken");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  l->addWidget(Schalter_anlegen(this, 1004, "Zeichnung   :     Format: wie Bildschirmdarstellung"));
  l->addWidget(Schalter_anlegen(this, 1005, "Ergebnisse  :                         \"           \""));
  l->addWidget(Schalter_anlegen(this, 1006, "Eingabeliste       immer Hochformat"));
  l->addWidget(Schalter_anlegen(this, 1007, "Anhang       :                         \"           \""));
  auto *s = new QGroupBox("Seitenkennung (rechts - oben)", this);
  auto *sl = new QGridLayout(s);
  sl->addWidget(Text_anlegen(s, 0, "Startseiten-Nr."), 0, 0);
  sl->addWidget(Feld_anlegen(s, 1003), 0, 1);
  sl->addWidget(Text_anlegen(s, 0, "0: ohne S.-Nr."), 0, 2);
  sl->addWidget(Text_anlegen(s, 0, "Präfix"), 1, 0);
  sl->addWidget(Feld_anlegen(s, 1013), 1, 1);
  l->addWidget(s);
  l->addWidget(
      Text_anlegen(this, 0,
                   "Hinweis:\nPrüfen Sie vor dem Ausdruck den Umfang der Drucklisten.\nHierzu siehe das Menü "
                   "<Protokoll>\nInsbesondere bei  3D-Systemen  kann das Druckprotokoll\nsehr umfangreich "
                   "werden"));
  Knopfzeile_anlegen(this, l, "OK", "Abbrechen");

  // Loading sets the page label and what may be chosen, but not the four choices; m is new with
  // each dialog, so the boxes open unticked.
  Druckauswahl_laden(m);
  Frei(this, {1005}, m.Ergebnisse_frei);
  Frei(this, {1006}, m.Eingabeliste_frei);
  Frei(this, {1007}, m.Anhang_frei);
  Steuerelement<QCheckBox>(this, 1004)->setChecked(m.Zeichnung);
  Steuerelement<QCheckBox>(this, 1005)->setChecked(m.Ergebnisse);
  Steuerelement<QCheckBox>(this, 1006)->setChecked(m.Eingabeliste);
  Steuerelement<QCheckBox>(this, 1007)->setChecked(m.Anhang);
  Steuerelement<QLineEdit>(this, 1003)->setText(Zahltext(m.Startseite));
  Steuerelement<QLineEdit>(this, 1013)->setText(Q(m.Praefix));
}

void DruckDlgAuswahl::accept() {
  m.Zeichnung = Steuerelement<QCheckBox>(this, 1004)->isChecked();
  m.Ergebnisse = Steuerelement<QCheckBox>(this, 1005)->isChecked();
  m.Eingabeliste = Steuerelement<QCheckBox>(this, 1006)->isChecked();
  m.Anhang = Steuerelement<QCheckBox>(this, 1007)->isChecked();
  // An unreadable page number ends the attempt here: the dialog stays open and no print request is
  // written.
  if (!Feld_lesen(this, 1003, m.Startseite)) return;
  m.Praefix = Feldtext(this, 1013);
  Feldfehler f;
  if (!Druckauswahl_pruefen(m, f)) return Feldfehler_zeigen(this, f);
  Druckauswahl_uebernehmen(m);
  QDialog::accept();
}

// The print request is cleared as well, so that the view's next paint does not start a print job.
void DruckDlgAuswahl::reject() {
  Druckauswahl_abbrechen();
  QDialog::reject();
}

int DruckDlgAuswahl::DoModal() { return exec() == QDialog::Accepted ? 1 : 0; }

// The dialog lives only for this call. What the user chose has been written to the job settings by
// accept before it is destroyed.
int DlgFileRW_zeigen(QWidget *Eltern) {
  CDlgFileRW d(Eltern);
  return d.DoModal();
}

int Druckauswahl_Dialog_zeigen(QWidget *Eltern) {
  DruckDlgAuswahl d(Eltern);
  return d.DoModal();
}
