// The blank-page and raster dialog (CLeerseite): mesh, line width, colour, dot raster,
// main columns and the blank-sheet switch.
#pragma once
#include <QDialog>

class QComboBox;

// Smallest raster mesh the dialog takes [mm]: a finer one draws nothing useful.
constexpr double Rastermasche_min = 0.5;

class CLeerseite : public QDialog {
  Q_OBJECT
 public:
  explicit CLeerseite(QWidget *Eltern = nullptr);
  // 1 after OK, 0 after cancel.
  int DoModal();
  void accept() override;
  void reject() override;

 private:
  QComboBox *Farbe_ = nullptr;
};

// Runs the dialog on the raster globals; 1 when it closed with OK.
int Leerseite_Dialog_zeigen(QWidget *Eltern);
