// "Berechnung der Verzweigungslast des Systems" (CKnicken): load collective, one of four
// buckling methods with their error bound or load-factor interval and watched node,
// tension stiffening and member failure.
#pragma once
#include <QDialog>

#include "analysis/Optionsregeln.h"

class QButtonGroup;
class QLabel;

class CKnicken : public QDialog {
  Q_OBJECT
 public:
  explicit CKnicken(QWidget *Eltern = nullptr);
  // Runs the dialog; the OK flag (1 OK, 0 cancel).
  int DoModal();
  void accept() override;
  void reject() override;

  Knicken_Zustand m;
  int m_bOK = 0;

  // Shows the controls of the method in hand (clicks on the methods and on check 1005).
  void Knicken_Methode_waehlen();

 protected:
  bool eventFilter(QObject *o, QEvent *e) override;

 private:
  void Daten_zeigen();
  void Schalter_holen();
  QButtonGroup *Verfahren_ = nullptr, *Richtung_ = nullptr, *Alle_ = nullptr;
  QLabel *Einheit_ = nullptr;
};

// The buckling command's dialog; 1 when it closed with OK.
int Knicken_Dialog_zeigen(QWidget *Eltern);
