// Shared set-up of the window tests: one application object, fresh shared state per
// test, and a temporary folder that TEMP names (the work files go there).
#pragma once
#include <QApplication>
#include <filesystem>
#include <optional>

#include "Qt_App.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Programmzustand.h"
#include "ablauf/Startaufgabe.h"
#include "analysis/Auswertestand.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Zuletzt.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "shell/DlgFileRW_Regeln.h"
#include "shell/cOrvoView.h"
#include "shell/stabwerk.h"
#include "support/Testumgebung.h"

// Gives the window tests their common ground. Qt allows one application object per process, so
// App() hands out a shared one and SetUp asks for it before a test builds widgets. Zuruecksetzen
// runs at both ends of a test.
inline QApplication &App() { return Qt_App(); }

class Fenstertest : public Kopflos {
 protected:
  std::filesystem::path Ordner;  // this test's folder; TEMP is Ordner/temp

  static void Zuruecksetzen() {
    Programmzustand_zuruecksetzen();
    Arbeitsdateien_zuruecksetzen();
    Strukturtyp_zuruecksetzen();
    // Assigning empty values drops callbacks an earlier test installed.
    Startaufgabe_Fensterseite() = {};
    Ansicht_Dienste() = {};
    Druck_Auswahl = 0;
    englisch = 0;
    Startwahl = 0;
    LetztesBsp_Ordner_setzen({});
  }
  void SetUp() override {
    Kopflos::SetUp();
    App();
    Ordner = std::filesystem::path(::testing::TempDir()) /
             ("fenster_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted run may have left under the same test name.
    std::filesystem::remove_all(Ordner);
    std::filesystem::create_directories(Ordner / "temp");
    TEMP.emplace("TEMP", (Ordner / "temp").string());
    Zuruecksetzen();
  }
  void TearDown() override {
    // Comes first, so that no service object local to the test is used during the clean-up.
    Fensterdienste_setzen(nullptr);
    Zuruecksetzen();
    TEMP.reset();
    std::filesystem::remove_all(Ordner);
    Kopflos::TearDown();
  }

 private:
  // Optional, so that TearDown can end the setting before the folder is deleted.
  std::optional<Umgebung_gesetzt> TEMP;
};
