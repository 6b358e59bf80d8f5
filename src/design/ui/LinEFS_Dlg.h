// "    Linearer Einmassenschwinger" (LinEFS_Dlg): mass, spring and damping, excitation and
// view of the oscillator page, the force table, and an animated preview of the page.
#pragma once
#include <QDialog>
#include <QTimer>
#include <string>

#include "jx_Lib/ui/Bildrahmen.h"

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;

// Control 1183: paints the kept preview picture.
class Schwingerbildrahmen : public Bildrahmen {
  Q_OBJECT
 public:
  explicit Schwingerbildrahmen(QWidget *Eltern);
};

class LinEFS_Dlg : public QDialog {
  Q_OBJECT
 public:
  explicit LinEFS_Dlg(QWidget *Eltern = nullptr);
  int DoModal();
  void accept() override;
  void reject() override;

  // Members of the data exchange.
  double m_M = 0.25, m_k = 200, m_D = 0.1;
  std::string m_Titel;
  int m_Erregung = 0;
  double m_ya = 0.02, m_va = 0, m_te = 0;
  int m_Darstellung = -1;
  double m_F = 0, m_fe = 0;
  int m_eingeschwungen = 0;
  std::string m_Krafttabelle;

  // The handlers of the controls.
  void Erregung_waehlen();
  void Darstellung_waehlen();
  void Eigenfrequenz_anzeigen();
  void Schwingerdaten_uebernehmen();
  void Schwinger_animieren(bool mit_Animation);
  // One frame of the running preview (the timer's tick).
  void Bild_weiter();
  bool animiert() const { return Takt_.isActive(); }
  int Bildzaehler() const { return Bild_; }

 protected:
  bool eventFilter(QObject *o, QEvent *e) override;

 private:
  // Controls to members with the framework's checks; false (message shown) at the first
  // refused field. streng adds what the page needs: M > 0 and D < 1.
  bool Daten_lesen(bool streng);
  void Daten_zeigen();
  void Steuerelemente_schalten(char Gruppe, const char *Ziffern, bool zeigen);
  void Vorschau_leeren();
  void Animation_anhalten();

  QButtonGroup *Erregung_ = nullptr, *Darstellung_ = nullptr;
  QGroupBox *Erregungsrahmen_ = nullptr;
  QPlainTextEdit *Tabelle_ = nullptr;
  Schwingerbildrahmen *Vorschau_ = nullptr;
  QTimer Takt_;
  int Bild_ = 0, Bilder_ = 0;
  bool laedt_ = false;
};

// Runs the dialog; the page stays on the oscillator after OK, the normal sheet after cancel.
void Einmassenschwinger_Dialog_zeigen(QWidget *Eltern);
