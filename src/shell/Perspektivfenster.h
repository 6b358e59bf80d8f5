// The perspective and animation window "   Animation": the structure in its own picture,
// turned with edits, sliders and presets, animated on a timer (turning view, oscillating
// deflection or eigenform, time frames of a dynamic case, travel of load trains).
#pragma once
#include <QDialog>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <string>

#include "pictures/Perspektive.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QSlider;
class QSpinBox;

// The picture control: shows the image the window drew, nothing else.
class Perspektivbild : public QWidget {
  Q_OBJECT
 public:
  explicit Perspektivbild(QWidget *Eltern);
  QImage Bild;

 protected:
  void paintEvent(QPaintEvent *) override;
};

class CPerspektive : public QDialog {
  Q_OBJECT
 public:
  explicit CPerspektive(QWidget *Eltern = nullptr);
  ~CPerspektive() override;

  // Handlers, public for the tests.
  void Animation_umschalten();
  void Schritt_zeichnen();
  void Ansicht_waehlen();
  void Fall_geaendert();
  void Darstellung_geaendert();
  void Drehung_uebernehmen();
  void Rand_aendern(int Schritt);  // +1, -1; 0 gives the normal margin
  void Minimieren();
  // One frame of the running animation (a timer tick).
  void Lauf_Schritt();
  bool laeuft() const { return m_Lauf != 0; }
  QTimer &Takt() { return Takt_; }
  int Rand() const { return m_Rand; }
  const QImage &Bild() const;
  bool Fahrt() const;
  const Fahrextreme &Extreme() const { return m_Extreme; }

  void accept() override;
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent *) override;
  void changeEvent(QEvent *) override;
  bool eventFilter(QObject *o, QEvent *e) override;

 private:
  void nehmen();
  void Anordnen();  // picture and list box to the window size, and a fresh picture
  void zeigen();
  int Perspektive_aktualisieren();
  void Drehschritt_ausfuehren(int Code);
  void Drehwinkel_uebertragen(int Richtung);
  void Lastzugzeile_bilden();
  void Fahrschritt_machen();
  void Eingabe_geaendert();
  void Bildart_waehlen();
  void Bereich_alles();
  void Bild_kopieren();
  void Schieber_bewegt(int Achse, int Wert);
  void Lauf_beenden();
  void Knoepfe_freigeben(bool frei);
  void Meldung(const std::string &Text);
  void Gelenke_pruefen();

  // Controls.
  QListWidget *m_Liste = nullptr;
  QSpinBox *m_Spin = nullptr;
  QSlider *m_pSchieberX = nullptr, *m_pSchieberY = nullptr, *m_pSchieberZ = nullptr, *m_pTempo = nullptr;
  QButtonGroup *Bildart_ = nullptr, *Ansicht_ = nullptr, *Stabachsen_ = nullptr, *Stabauswahl_ = nullptr;
  QComboBox *Groesse_ = nullptr;
  Perspektivbild *m_pBild = nullptr;

  // Members bound to the controls.
  double m_WinkelX = 0, m_WinkelY = 0, m_WinkelZ = 0;
  int m_KoSy = 0, m_Bildart = 0;
  double m_Faktor = 10.0;
  int m_LaFa = 1, m_Lager = 1, m_Ansicht = 0, m_Groesse = 0;
  std::string m_Stabliste;
  double m_bMax = 0, m_bMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0, m_zMin = 0, m_zMax = 0, m_xMin = 0;
  int m_Tempo = 0, m_Stabachsen = 0, m_Stabauswahl = -1, m_Gelenke = 0, m_Knotenachsen = 0;

  int m_Lauf = 0, m_Rand = 0, m_Neu = 0;
  double m_GradProRad = 57.29577951;
  double m_PosA = 0, m_PosB = 0;
  Fahrextreme m_Extreme;
  std::string m_Lastzugzeile;
  Lastzug m_Zug;        // the train lines as read, for the value of each position
  int Pause_ = 0;       // wait the last frame asked for [ms]
  bool zeigt_ = false;  // the controls are being filled: their change handlers keep still
  bool Fenster_gross = true;
  QRect Fenster_Rechteck;
  QTimer Takt_;
};

// The commands "Animation" and F7: the window, modal, over the main window; 1 after "Beenden".
int Perspektive_zeigen(QWidget *Eltern);
