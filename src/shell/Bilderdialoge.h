// The picture-choice dialogs: CBilder (several kinds of one case, picture mode 1) and
// CBilderS (one quantity over a list of cases, picture mode 2).
#pragma once
#include <QDialog>

class QButtonGroup;

class CBilder : public QDialog {
  Q_OBJECT
 public:
  explicit CBilder(QWidget *Eltern = nullptr);
  int DoModal();  // 1 after OK
  void accept() override;

 private:
  void Stabliste_geaendert();
  QButtonGroup *Auswahl_ = nullptr;
  QButtonGroup *Farbe_ = nullptr;
};

class CBilderS : public QDialog {
  Q_OBJECT
 public:
  explicit CBilderS(QWidget *Eltern = nullptr);
  int DoModal();  // 1 after OK
  void accept() override;

 private:
  void Stabliste_geaendert();
  QButtonGroup *Linie_ = nullptr;
  QButtonGroup *Auswahl_ = nullptr;
};

// The commands run them modally; 1 when they closed with OK.
int Bilder_Dialog_zeigen(QWidget *Eltern);
int BilderS_Dialog_zeigen(QWidget *Eltern);
