// "    Protokolle erstellen für": the dialog in which the user chooses what the result
// list holds, over the rules of results/Protokollwahl.
#pragma once
#include <QDialog>

#include "results/Protokollwahl.h"

class QButtonGroup;

class Protokoll : public QDialog {
  Q_OBJECT
 public:
  explicit Protokoll(QWidget *Eltern = nullptr);
  // Runs the dialog: 1 after OK, 0 after Cancel.
  int DoModal();
  const Protokoll_Zustand &Zustand() const { return z_; }

 public slots:
  void accept() override;
  void reject() override;

 private:
  Protokoll_Zustand z_;
  QButtonGroup *THII_, *Staebe_, *Knoten_, *Dlt_;
  bool zeigen_ = false;  // the controls are being filled: their signals change nothing
  void Daten_zeigen();
  void Daten_holen();
  void Schalter_abgleichen();
};
