// Dialog of the single-span beam generator ("Einfeld-Träger mit und ohne Kragarm").
#pragma once
#include <QButtonGroup>
#include <QDialog>

#include "tools/Einfeld.h"

class CEinfeld : public QDialog {
 public:
  explicit CEinfeld(QWidget *Eltern = nullptr);
  Einfeld_Daten m;

  // OK: reads and checks the fields, generates the block lists, stores the state file.
  void accept() override;
  void Felder_umschalten();
  void Material_umschalten();

 private:
  void Daten_zeigen();
  bool Daten_holen();
  QButtonGroup *Dimension_, *Lage_, *Material_;
};

// Runs the dialog; 1 when it generated an input.
int Einfeld_ausfuehren(QWidget *Eltern);
