// "Optionen für die Berechnung" (COptionen) and the grillage variant (COptionenRost):
// shear and axial deformation, torsion-soft members and the stiffness reduction.
#pragma once
#include <QDialog>

#include "analysis/Optionsregeln.h"

class QButtonGroup;

class COptionen : public QDialog {
  Q_OBJECT
 public:
  explicit COptionen(QWidget *Eltern = nullptr);
  // Runs the dialog; the framework's result (1 OK, 0 cancel).
  int DoModal();
  // OK: takes the controls, refuses faulty entries (the dialog stays open) and writes the settings.
  void accept() override;

  Optionen_Zustand m;

 private:
  void Daten_zeigen();
  bool Daten_holen();
  void Modus_geklickt();
  QButtonGroup *Modus_ = nullptr;
};

class COptionenRost : public QDialog {
  Q_OBJECT
 public:
  explicit COptionenRost(QWidget *Eltern = nullptr);
  int DoModal();
  void accept() override;

  OptionenRost_Zustand m;
};

// The options command: shows COptionen; 1 when it closed with OK.
int Optionen_Dialog_zeigen(QWidget *Eltern);
// The grillage options; 1 when closed with OK.
int OptionenRost_Dialog_zeigen(QWidget *Eltern);
