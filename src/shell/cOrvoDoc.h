// The document: holds no data (model and results are global); its only work is the
// right-click menu of display toggles that the view shows.
#pragma once
#include "shell/Befehlsnummern.h"

class QMenu;
class QWidget;

extern int Werte_Merker;  // last non-zero value-label choice, taken back by "Werte" (2 at start)

class CCOrvoDoc {
 public:
  // Runs a display command of the right-click menu (Bef_Knotennummern .. Bef_Werte); false for any
  // other id. The caller repaints.
  static bool Befehl(int id);
  // The right-click menu; its actions carry the command ids as object names and
  // run Befehl. "lokale Achsen" is enabled only for the 3D frame.
  static QMenu *Kontextmenue(QWidget *parent);
};
