// Shared set-up of the command tests: fresh input lists, analysis settings, page and
// tool state, and no structure type.
#pragma once
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "analysis/Optionstest.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Dateien.h"
#include "shell/MainFrm.h"
#include "stressstrain/Varnok_Zustand.h"

// One answer to a modal dialog a command opens.
using Schritt = std::function<void(QDialog &)>;
inline void OK(QDialog &d) { Steuerelement<QPushButton>(&d, 1)->click(); }
inline void Abbrechen(QDialog &d) { Steuerelement<QPushButton>(&d, 2)->click(); }

class Befehlstest : public Fenstertest {
 protected:
  void SetUp() override {
    Fenstertest::SetUp();
    Leeren();
  }
  void TearDown() override {
    Leeren();
    Fenstertest::TearDown();
  }
  static void Leeren() {
    Optionen_zuruecksetzen();
    Blocklisten_zuruecksetzen();
    Seitenzustand_zuruecksetzen();
    Varnok_Zustand_zuruecksetzen();
    Liste_Anhang_voll = 0;
    Strukturtyp_zuruecksetzen();
  }
  // Runs the command and answers the modal dialogs it opens, step by step (a dialog
  // beyond the steps is cancelled); returns the dialogs' ids in order.
  std::vector<std::string> Befehl(CMainFrame &f, int id, std::vector<Schritt> Schritte = {}) {
    std::vector<std::string> gesehen;
    size_t i = 0;
    QTimer t;
    t.setInterval(0);
    QObject::connect(&t, &QTimer::timeout, [&] {
      auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      gesehen.push_back(d->objectName().toStdString());
      if (i < Schritte.size())
        Schritte[i++](*d);
      else
        d->reject();
    });
    t.start();
    f.Befehle_aktualisieren();
    EXPECT_TRUE(f.Befehl(id)->isEnabled()) << id;
    f.Befehl(id)->trigger();
    t.stop();
    return gesehen;
  }
};
