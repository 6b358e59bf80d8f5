// The list window: a modeless window beside the sheet that shows the result list, the
// error list, the hints, the status-line commands, the appendix, the input and the
// profile tables, with heading buttons down its left edge.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <string>
#include <vector>

#include "shell/cOrvoView.h"

class QListWidget;

class CEingabe : public QDialog {
  Q_OBJECT
 public:
  // Ansicht: the view to tell of OK and Cancel (may be null).
  explicit CEingabe(QWidget *Ansicht = nullptr);
  // Fills the list from the kind requested (Liste_Art, Tipp_zeigen).
  void OnInitDialog();
  // Reads the list shown again when a list file was written since it was read; the top
  // line and the chosen line stay where they were.
  void Inhalt_erneuern();
  // The heading buttons: codes 0 "??" .. 9 "Lager"; in the profile tables the family.
  void Ueberschrift_suchen(int Code);
  void Profiltabelle_anzeigen(int Familie);
  int Art() const { return art_; }
  QListWidget *Liste() const { return liste_; }

 public slots:
  void accept() override;
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent *e) override;
  void changeEvent(QEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void showEvent(QShowEvent *e) override;

 private:
  QPointer<QWidget> ansicht_;
  QListWidget *liste_;
  int art_ = 0;
  unsigned long stand_ = 0;  // list writes counted when the list was read
  bool klein_ = false;       // the compact form beside the main window
  QRect gross_;              // the rectangle before it
  void Zeilen_setzen(const std::vector<std::string> &z);
  // The heading buttons of the list shown; the hint text without results, the "??" search
  // with them.
  void Ergebnisknoepfe_zeigen();
  void Form_wechseln();
  void Liste_einpassen();
};

// The list window as the view's tool window.
class Listenfenster : public Werkzeugfenster {
 public:
  bool hat_Fenster() const override { return !fenster_.isNull(); }
  int Fenster_anlegen(QWidget *Ansicht) override;
  void aktivieren() override;
  void erneut_zeigen() override;
  void Fenster_zerstoeren() override;
  void Inhalt_erneuern() override;
  CEingabe *Fenster() const { return fenster_; }

 private:
  QPointer<CEingabe> fenster_;
};
