// Field reading of the tool dialogs: a number with its range, as the framework's
// data exchange checks it (message and focus on the refused field).
#pragma once
#include "jx_Lib/Feldpruefung.h"
#include "jx_Lib/ui/Dialogfelder.h"

inline bool Zahl_im_Feld(QWidget *Dialog, int id, double &Wert, double Min, double Max) {
  double w;
  if (!Feld_lesen(Dialog, id, w)) return false;
  Feldfehler f;
  if (!Zahl_im_Bereich(w, Min, Max, id, f)) {
    Feldfehler_zeigen(Dialog, f);
    return false;
  }
  Wert = w;
  return true;
}

// A field that shows a number.
inline void Zahl_zeigen(QWidget *Dialog, int id, double Wert) {
  if (auto *e = Steuerelement<QLineEdit>(Dialog, id)) e->setText(Zahltext(Wert));
}
