// "Rechnung nach Th. III. Ordng." (CThIIIDlg): load collective, number of load steps
// and the theory the steps start from.
#pragma once
#include <QDialog>

#include "analysis/Optionsregeln.h"

class QButtonGroup;

class CThIIIDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CThIIIDlg(QWidget *Eltern = nullptr);
  // Runs the dialog; the OK flag (1 OK, 0 cancel).
  int DoModal();
  void accept() override;
  void reject() override;

  ThIII_Zustand m;
  int m_bOK = 0;

 private:
  QButtonGroup *Start_ = nullptr;
};

// The third-order command's dialog; 1 when it closed with OK.
int ThIII_Dialog_zeigen(QWidget *Eltern);
