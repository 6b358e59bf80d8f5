// The node-force window "Kraftgrößen für Knoten": node and case, display options, the
// 3D view controls and the picture of the forces that meet at the node.
#pragma once
#include <QDialog>
#include <QRect>
#include <QSpinBox>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class Perspektivbild;

extern int Knotenfenster_normal;      // 0 while the window is parked small
extern QRect Knotenfenster_Rechteck;  // the normal rectangle while parked

// A number box whose arrows wrap at Obergrenze while typing accepts 1..32000.
class Wickelspin : public QSpinBox {
 public:
  explicit Wickelspin(QWidget *Eltern);
  int Obergrenze = 1;
  void stepBy(int Schritte) override;
};

class CKnotenkraefte : public QDialog {
 public:
  explicit CKnotenkraefte(QWidget *Eltern = nullptr);

  // Called by the owner when "Beenden", Escape or the close box ends the window.
  std::function<void()> beendet;

  // Handlers, public for the tests.
  void Knotenkraefte_Bild_zeichnen(int Zahlen_setzen);
  void Knoteneingabe_geaendert();
  void Ansicht_setzen();
  void Komponenten_geklickt();
  void Schieber_bewegt(int Achse, int Wert);
  void Schieber_losgelassen();
  void Minimieren();
  void Knotenbild_kopieren();
  const QImage &Bild() const;

  int m_Knoten = 1, m_Lastfall = 1, m_Ansichtwahl = 3;
  int m_Komponenten = 127, m_StabKoSy = 1;
  double m_Winkel1 = 0, m_Winkel2 = 90, m_Faktor1 = 1, m_Faktor2 = 1;
  std::string m_Staebe, m_Stabwahl = "alle";

  void accept() override;
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent *) override;
  void changeEvent(QEvent *) override;

 private:
  void nehmen();
  void zeigen();
  Wickelspin *m_SpinKnoten = nullptr, *m_SpinLastfall = nullptr;
  QLabel *Fallname_ = nullptr;
  QComboBox *Stabliste_ = nullptr;
  QButtonGroup *Ansicht_ = nullptr;
  QCheckBox *Kompo_[7] = {};
  QCheckBox *StabKoSy_ = nullptr;
  QLineEdit *Staebe_ = nullptr, *Winkel1_ = nullptr, *Winkel2_ = nullptr, *Faktor1_ = nullptr,
            *Faktor2_ = nullptr;
  QSlider *m_pSchieber[3] = {};
  Perspektivbild *m_pBild = nullptr;
  bool zeigt_ = false;
};

// Adds the builder of the window to the view's services (before the first view is made).
void Knotenkraftfenster_anmelden();
