// Dialog of the continuous-beam generator ("Dialog für Durchlaufträger").
#pragma once
#include <QButtonGroup>
#include <QDialog>

#include "tools/Durchlauftraeger.h"

class QComboBox;
class QSpinBox;

class Durchlauftraeger : public QDialog {
 public:
  explicit Durchlauftraeger(QWidget *Eltern = nullptr);
  Durchlauf_Daten m;

  // OK: reads and checks the fields (a material group is required), generates the
  // block lists and the design options, stores the state file.
  void accept() override;
  void Feldanzahl_geaendert();
  void Auswahl_geaendert();
  void Optionen_umschalten();

  // Control ids of span i (1..10) and support j (1..11).
  static int Laenge_id(int i), g_id(int i), q_id(int i);
  static int Breite_id(int j), Faktor_id(int j), Direkt_id(int j), Monolith_id(int j);

 private:
  void Daten_zeigen();
  bool Daten_holen();
  QButtonGroup *Links_, *Rechts_, *Gruppe_;
  QSpinBox *Felder_;
  QComboBox *Material_;
  QWidget *Feldkoepfe_[Dlt_Felder_max + 1] = {}, *Lagerkoepfe_[Dlt_Felder_max + 2] = {};
};

// Runs the dialog; 1 when it generated an input.
int Durchlauftraeger_ausfuehren(QWidget *Eltern);
