// Shared set-up of the window tests: one application object, fresh shared state per test.
#pragma once
#include <QApplication>

#include "jx_Lib/Zuletzt.h"
#include "model/Startaufgabe.h"
#include "model/Strukturtyp.h"
#include "pictures/Seitenmodus.h"
#include "results/Sprache.h"
#include "shell/stabwerk.h"
#include "support/Testumgebung.h"

inline QApplication &App() {
  static int argc = 1;
  static char name[] = "test_shell";
  static char *argv[] = {name, nullptr};
  // Never destroyed: Qt's own objects outlive it at exit otherwise.
  static QApplication *app = new QApplication(argc, argv);
  return *app;
}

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
