// Shared set-up of the window tests: one application object, fresh shared state per test.
#pragma once
#include <QApplication>

#include "Qt_App.h"

#include "jx_Lib/Zuletzt.h"
#include "model/Startaufgabe.h"
#include "model/Strukturtyp.h"
#include "pictures/Seitenmodus.h"
#include "results/Sprache.h"
#include "shell/stabwerk.h"
#include "support/Testumgebung.h"

inline QApplication &App() { return Qt_App(); }

class Fenstertest : public Kopflos {
 protected:
  static void Zuruecksetzen() {
    Strukturtyp_zuruecksetzen();
    Seitenmodus_zuruecksetzen();
    Startaufgabe_zuruecksetzen();
    englisch = 0;
    Startwahl = 0;
    LetztesBsp_Ordner_setzen({});
  }
  void SetUp() override {
    Kopflos::SetUp();
    App();
    Zuruecksetzen();
  }
  void TearDown() override {
    Fensterdienste_setzen(nullptr);
    Zuruecksetzen();
    Kopflos::TearDown();
  }
};
