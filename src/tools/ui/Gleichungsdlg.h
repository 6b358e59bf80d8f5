// The equation tool ("Gleichungen"): expressions, a root of f(x) = 0 between two
// bounds, quadratic and cubic equations.
#pragma once
#include <QButtonGroup>
#include <QDialog>

class CDlg_NRM : public QDialog {
 public:
  explicit CDlg_NRM(QWidget *Eltern = nullptr);
  int Gleichungsart = 0;  // 0 expression, 1 root, 2 quadratic, 3 cubic
  int Winkelmass = 0;     // 0 degrees, 1 radians
  void Rechnen();

 private:
  QButtonGroup *Art_, *Winkel_;
};
