// The cable tool ("Seilgleichung"): inputs, report and picture of the cable.
#pragma once
#include <QDialog>

#include "tools/Seil.h"

class QPlainTextEdit;

class CSeil : public QDialog {
 public:
  explicit CSeil(QWidget *Eltern = nullptr);
  Seil_Eingabe m;
  Seil_Ergebnis Ergebnis;
  // Computes from the inputs as they stand, shows the report and redraws the picture.
  void Rechnen();

 private:
  void Feld_geaendert(int id);
  QPlainTextEdit *Bericht_;
  QWidget *Bild_;
};
