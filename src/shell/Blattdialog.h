// The sheet layout dialog (CBlatt): page texts and number, margins, picture grid and
// spacing, and the drawing options of every page.
#pragma once
#include <QDialog>

class QButtonGroup;

// Narrowest and lowest picture area a layout may leave [mm].
constexpr double Bildflaeche_min = 40.0;
// The screen factor the dialog takes, and the one it shows.
constexpr double Blatt_Screenfaktor_min = 5.0;
constexpr double Blatt_Screenfaktor_max = 20.0;
constexpr double Screenfaktor_Standard = 10.0;

class CBlatt : public QDialog {
  Q_OBJECT
 public:
  explicit CBlatt(QWidget *Eltern = nullptr);
  int DoModal();  // 1 after OK
  void accept() override;

 private:
  QButtonGroup *Kurvenpunkte_ = nullptr, *Werte_ = nullptr, *Schrift_ = nullptr, *Gelenke_ = nullptr;
};

// The sheet layout command; 1 when the dialog closed with OK.
int Blattdialog_zeigen(QWidget *Eltern);
