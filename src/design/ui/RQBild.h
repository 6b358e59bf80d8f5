// The strain-plane viewer: the design picture of a section record, large, walked through
// a path of forces step by step or in a run on a timer.
#pragma once
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <functional>

#include "design/Dehnungsebenen_Schritte.h"
#include "jx_Lib/ui/Bildrahmen.h"

class QButtonGroup;
class QTimer;
class Zeichenflaeche;

// Draws the design picture of the record into W x H logical units (0.1 mm, y up).
using RQ_Bildzeichner = std::function<void(Zeichenflaeche &, const StbQuerschnitt &, int W, int H)>;

class RQBild : public QDialog {
  Q_OBJECT
 public:
  // Opens on the record and draws it by one step.
  RQBild(StbQuerschnitt &Satz, RQ_Bildzeichner Zeichner, QWidget *Eltern = nullptr);
  ~RQBild() override;

  Dehnungsebenen_Schritte Schritte;
  int Schritt_ok = 0;
  bool laeuft() const;
  const QImage &Bild() const { return Rahmen_->Bild; }
  // One tick of a run (the timer calls it; tests may too).
  void Takt();
  QTimer *Zeitgeber() const { return Zeitgeber_; }

 protected:
  void resizeEvent(QResizeEvent *e) override;
  void reject() override;

 private:
  int Schritt();
  void Einzelschritt(double Richtung);
  void Lauf(double Richtung);
  void Lauf_beenden();
  void Werte_zeigen();
  void Wert_geaendert(int id);
  void Bewehrungsart_waehlen();
  void Steuerung_frei(bool ja);
  void Bild_erneuern();

  RQ_Bildzeichner Zeichner_;
  Bildrahmen *Rahmen_ = nullptr;
  QButtonGroup *Bewehrung_ = nullptr;
  QTimer *Zeitgeber_ = nullptr;
  bool Stop_ = false;
  // The record as the last successful design left it: the picture is drawn from it again
  // at every new size, while the record itself has moved on.
  StbQuerschnitt Bildstand_;
  bool Bild_da_ = false;
};
