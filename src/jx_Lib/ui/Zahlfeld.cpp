// Guards of numeric edit fields on QLineEdit, judged by the engine's rules.
#include "jx_Lib/ui/Zahlfeld.h"

#include <QApplication>
#include <QLineEdit>

#include "jx_Lib/Toolbox.h"

int Zahl_lesbar(const QLineEdit *Feld) { return Feld ? Zahl_lesbar(Feld->text().toStdString()) : 0; }

int Zahl_lesbar_Fokus(const QLineEdit *Feld, const QWidget *Fokus) {
  if (!Feld) return 0;
  return Zahl_lesbar_Fokus(Feld->text().toStdString(), Fokus == Feld);
}

int Zahl_lesbar_Fokus(const QLineEdit *Feld) { return Zahl_lesbar_Fokus(Feld, QApplication::focusWidget()); }
