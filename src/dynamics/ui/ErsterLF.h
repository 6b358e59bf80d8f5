// "Ermittlung von Eigenfrequenzen und Eigenformen" (CErsterLF): in eigenfrequency mode the
// method, the mode count and the error bound; for dynamic load cases the time window and
// the node and direction of the time diagram; in both the member failure.
#pragma once
#include <QDialog>

#include "dynamics/Dynamikoptionen.h"

class QButtonGroup;
class QComboBox;

class CErsterLF : public QDialog {
  Q_OBJECT
 public:
  explicit CErsterLF(QWidget *Eltern = nullptr);
  // Runs the dialog; the OK flag (1 OK, 0 cancel).
  int DoModal();
  void accept() override;
  void reject() override;

  Dynamikoptionen_Zustand m;
  int m_bOK = 0;

  // Click on a method button: the node and direction belong to the time diagram.
  void Methode_waehlen();

 private:
  void Oeffnen();
  QButtonGroup *Verfahren_ = nullptr;
  QComboBox *Richtung_ = nullptr;
};
