// The calculator window ("Tramino_Rechner"): modeless, one formula line at a time with
// its history, the rules of use, the operators and functions, and the variables.
#pragma once
#include <QButtonGroup>
#include <QDialog>
#include <filesystem>
#include <functional>

#include "tools/Rechner.h"

class QLineEdit;
class QListWidget;

class CjxRechner : public QDialog {
 public:
  // Zustand outlives the window; Melden gets 1 (OK) or 2 (cancel) when the window
  // wants to close: the owner destroys it.
  CjxRechner(Rechner_Zustand &Zustand, std::filesystem::path Startdatei, std::function<void(int)> Melden,
             QWidget *Eltern = nullptr);

  void Rechnen();
  void Zeile_einfuegen();
  void Zeile_loeschen();
  void Eintrag_uebernehmen();
  void Variablenliste_fuellen();

  void accept() override;
  void reject() override;

 private:
  void Felder_holen();
  Rechner_Zustand &z_;
  std::function<void(int)> Melden_;
  QButtonGroup *Winkel_;
  QLineEdit *Eingabe_;
  QListWidget *Verlauf_, *Funktionen_, *Variablen_;
};
