// "Einflußlinien infolge von Wanderlasten" (CElnie): the quantity of the influence line
// and the member position or node it belongs to.
#pragma once
#include <QDialog>

#include "analysis/Optionsregeln.h"

class QButtonGroup;

class CElnie : public QDialog {
  Q_OBJECT
 public:
  explicit CElnie(QWidget *Eltern = nullptr);
  // Runs the dialog; the OK flag Elnie_OK (1 OK, 0 cancel).
  int DoModal();
  void accept() override;
  void reject() override;

  Elnie_Zustand m;

 private:
  QButtonGroup *Groesse_ = nullptr;
};

// The influence-line command's dialog; 1 when it closed with OK.
int Elnie_Dialog_zeigen(QWidget *Eltern);
