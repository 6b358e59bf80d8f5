// "Einflußlinien infolge von Wanderlasten (V, M, H)".
#include "analysis/ui/Elnie.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "analysis/Analyseeinstellungen.h"
#include "jx_Lib/ui/Dialogfelder.h"

// Lets the user pick one influence-line quantity and the member position or node it belongs to.
// The constructor loads the state m, builds the controls and fills them from it; accept reads them
// back, checks them and hands m over. The radio buttons of both boxes share one button group, so a
// single quantity is chosen across them, and its button id is the index stored in m.Groesse.
CElnie::CElnie(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("157");
  setWindowTitle("     Einflußlinien infolge von Wanderlasten (V, M, H)");
  setModal(true);
  Elnie_laden(m);
  auto *l = new QVBoxLayout(this);
  l->addWidget(Liste_anlegen(this, 1001));
  Groesse_ = new QButtonGroup(this);
  auto *g = new QGridLayout;
  auto *st = new QGroupBox("Stab", this);
  auto *sl = new QGridLayout(st);
  for (int i = 0; i < 6; ++i)
    sl->addWidget(Radio_anlegen(st, Groesse_, i, Elnie_Knopf[i], Q(m.Texte[i])), i / 3, i % 3);
  sl->addWidget(Text_anlegen(st, 0, "Stab-Nr:"), 2, 0);
  sl->addWidget(Feld_anlegen(st, 1003), 2, 1);
  sl->addWidget(Text_anlegen(st, 0, "Abstand s / L \n0 <= s / L <= 1"), 3, 0);
  sl->addWidget(Feld_anlegen(st, 1013), 3, 1);
  g->addWidget(st, 0, 0);
  auto *kn = new QGroupBox("Knoten", this);
  auto *kl = new QGridLayout(kn);
  // The ids run on from the member box while the grid restarts: i = 7 lands in row 0, column 1.
  for (int i = 6; i < Elnie_Groessen; ++i)
    kl->addWidget(Radio_anlegen(kn, Groesse_, i, Elnie_Knopf[i], Q(m.Texte[i])), (i - 6) / 3, (i - 6) % 3);
  kl->addWidget(Text_anlegen(kn, 0, "Knoten-Nr:"), 2, 0);
  kl->addWidget(Feld_anlegen(kn, 1014), 2, 1);
  g->addWidget(kn, 0, 1);
  l->addLayout(g);
  Knopfzeile_anlegen(this, l, "Alle  Optionen OK\nRechnen", "Nicht OK");

  Liste_fuellen(Steuerelement<QListWidget>(this, 1001), m.Dateien);
  Radio_setzen(Groesse_, m.Groesse);
  Steuerelement<QLineEdit>(this, 1003)->setText(Zahltext(m.Stab));
  Steuerelement<QLineEdit>(this, 1013)->setText(Zahltext(m.sL));
  Steuerelement<QLineEdit>(this, 1014)->setText(Zahltext(m.Knoten));
}

void CElnie::accept() {
  m.Groesse = Radio_lesen(Groesse_);
  // Reading stops at the first field that fails, and the dialog stays open because QDialog::accept
  // is not reached.
  if (!Feld_lesen(this, 1003, m.Stab) || !Feld_lesen(this, 1013, m.sL) || !Feld_lesen(this, 1014, m.Knoten))
    return;
  if (m.Groesse < 0) return Feldfehler_zeigen(this, {Elnie_Knopf[0], "Wählen Sie eine Größe."});
  Feldfehler f;
  if (!Elnie_pruefen(m, f)) return Feldfehler_zeigen(this, f);
  Elnie_uebernehmen(m);
  QDialog::accept();
}

void CElnie::reject() {
  // Qt also routes Escape and the window's close button through reject.
  Elnie_abbrechen();
  QDialog::reject();
}

int CElnie::DoModal() {
  exec();
  return Elnie_OK;
}

int Elnie_Dialog_zeigen(QWidget *Eltern) {
  CElnie d(Eltern);
  return d.DoModal();
}
