// "Rechnung nach Theorie II. Ordnung" (CThIIDlg): load collective, iterative or
// approximate method, iterations, tension stiffening and member failure.
#pragma once
#include <QDialog>

#include "analysis/Optionsregeln.h"

class QButtonGroup;

class CThIIDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CThIIDlg(QWidget *Eltern = nullptr);
  // Runs the dialog; the OK flag (1 OK, 0 cancel).
  int DoModal();
  void accept() override;
  // Cancel also puts the method back to the iterative one.
  void reject() override;

  ThII_Zustand m;
  int m_bOK = 0;

 private:
  void Daten_zeigen();
  void Schalter_holen();
  void Stabausfall_geklickt();
  QButtonGroup *Methode_ = nullptr;
};

// The second-order command's dialog; 1 when it closed with OK.
int ThII_Dialog_zeigen(QWidget *Eltern);
