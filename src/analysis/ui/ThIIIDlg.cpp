// "Rechnung nach Th. III. Ordng. (durch Anpassung der Geometrie)".
#include "analysis/ui/ThIIIDlg.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "jx_Lib/ui/Dialogfelder.h"

// Collects the input for the third-order calculation: the load collective, the number of load
// steps and the starting theory. The constructor builds the controls before it loads m and fills
// them. OK reads the entries back, checks them in stages and hands m over only when all stages
// pass. DoModal then reports m_bOK.
CThIIIDlg::CThIIIDlg(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("181");
  setWindowTitle("    Rechnung nach Th. III. Ordng. (durch Anpassung der Geometrie)");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  auto *g = new QGridLayout;
  g->addWidget(Text_anlegen(this, 0, "Lastkollektiv  LF:Faktor  LF:Faktor  ..."), 0, 0, 1, 2);
  g->addWidget(Feld_anlegen(this, 1003), 1, 0, 1, 2);
  g->addWidget(Text_anlegen(this, 0, "Anzahl der Laststufen:"), 2, 0);
  g->addWidget(Feld_anlegen(this, 1014), 2, 1);
  Start_ = new QButtonGroup(this);
  g->addWidget(Radio_anlegen(this, Start_, 0, 1021, "nach Th.I.O."), 3, 0);
  g->addWidget(Radio_anlegen(this, Start_, 1, 1022, "nach Th.II.O."), 3, 1);
  g->addWidget(Text_anlegen(this, 0, "Lastschritte\n(< Itererationen) getauscht"), 4, 0);
  auto *a = Feld_anlegen(this, 1013);
  a->setReadOnly(true);  // shown only
  g->addWidget(a, 4, 1);
  g->addWidget(Liste_anlegen(this, 1008), 0, 2, 5, 1);
  l->addLayout(g);
  Knopfzeile_anlegen(this, l, "OK", "Abbrechen");
  Titelbreite_geben(this);

  ThIII_laden(m);
  Liste_fuellen(Steuerelement<QListWidget>(this, 1008), m.Lastfaelle);
  Steuerelement<QLineEdit>(this, 1003)->setText(Q(m.Kollektiv));
  Steuerelement<QLineEdit>(this, 1014)->setText(Zahltext(m.Laststufen));
  Radio_setzen(Start_, m.Start);
  // This value travels one way: accept() does not read field 1013 back into m.
  a->setText(Zahltext(m.Anzeige));
}

void CThIIIDlg::accept() {
  m.Kollektiv = Feldtext(this, 1003);
  m.Start = Radio_lesen(Start_);
  Feldfehler f;
  // The order decides which message comes first: length of the collective, then the number, then
  // the check of the whole state. Leaving at one of them keeps the dialog open with nothing taken
  // over.
  if (!Laenge_zulaessig(m.Kollektiv, 250, 1003, f)) return Feldfehler_zeigen(this, f);
  if (!Feld_lesen(this, 1014, m.Laststufen)) return;
  if (!ThIII_pruefen(m, f)) return Feldfehler_zeigen(this, f);
  ThIII_uebernehmen(m);
  m_bOK = 1;
  QDialog::accept();
}

void CThIIIDlg::reject() {
  // Unlike the second-order dialog, cancel has no settings to put back, so clearing the flag is
  // enough.
  m_bOK = 0;
  QDialog::reject();
}

int CThIIIDlg::DoModal() {
  exec();
  return m_bOK;
}

int ThIII_Dialog_zeigen(QWidget *Eltern) {
  CThIIIDlg d(Eltern);
  return d.DoModal();
}
