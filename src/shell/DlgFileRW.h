// "Datensicherung und Berechnung" (CDlgFileRW): the files of the run and, for models with
// tension-only or compression-only members, member failure with its load-case combination;
// "Drucken" (DruckDlgAuswahl): what the next print job prints and the page label.
#pragma once
#include <QDialog>

#include "shell/DlgFileRW_Regeln.h"

class QListWidget;

class CDlgFileRW : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgFileRW(QWidget *Eltern = nullptr);
  // Runs the dialog; 1 when it closed with OK, else 0.
  int DoModal();
  void accept() override;
  void reject() override;

  int m_bOK = 0;
  DlgFileRW_Zustand m;

 private:
  void Stabausfall_geklickt();
  void Liste_ganz_zeigen(QListWidget *Liste);
};

class DruckDlgAuswahl : public QDialog {
  Q_OBJECT
 public:
  explicit DruckDlgAuswahl(QWidget *Eltern = nullptr);
  // Runs the dialog; the framework's result (1 OK, 0 cancel).
  int DoModal();
  void accept() override;
  void reject() override;

  Druckauswahl_Zustand m;
};

// The save-and-calculate dialog of the first- and third-order commands; 1 on OK.
int DlgFileRW_zeigen(QWidget *Eltern);
// The print selection ("Auswahl" under "Drucken..."); 1 on OK. The caller invalidates
// the view, whose next paint prints.
int Druckauswahl_Dialog_zeigen(QWidget *Eltern);
