// The lateral-torsional buckling tool ("Biegedrillknicken einer Stahlstütze").
#pragma once
#include <QDialog>
#include <string>

class BidrillSt : public QDialog {
 public:
  explicit BidrillSt(QWidget *Eltern = nullptr);
  std::string Profil = "IPE-450";
  double beta_s = 240.0, sk_z = 4.85, N_d = 0, M_d = 0;
  std::string KnSpLi = "b";
  double ksi = 1.77, beta_M = 1.8, Ausnutzungsfaktor = 0;
  // Shows the members; "Rechnen" reads and checks them, computes and ends the run with 1.
  int DoModal();
  void Werte_zeigen();
  void accept() override;
};

// The menu command: the dialog again after every "Rechnen" until "Beenden".
void Biegedrillknicken_Befehl(QWidget *Eltern);
