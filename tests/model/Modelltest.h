// Fixture of the model tests: a fresh headless seam, an empty model, empty block lists
// and a fresh formula language; helpers that build a model from block lines.
#pragma once
#include <string>
#include <vector>

#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Knoten.h"
#include "model/Knotentabelle.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Zerleger.h"
#include "support/Testumgebung.h"

class Modelltest : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Formelsprache_zuruecksetzen();
    Zerleger_zuruecksetzen();
    Auswahl_zuruecksetzen();
    Modell_zuruecksetzen();
    Blocklisten_zuruecksetzen();
    Eingabe_zuruecksetzen();
    Vorgaben_setzen();
    for (int &b : Block_vorhanden) b = 0;
  }
  void TearDown() override {
    Modell_zuruecksetzen();
    Vorgaben_setzen();
    Kopflos::TearDown();
  }
  // Puts the lines into a block list and marks the block present, as the reader does.
  static void Block(Zeilenliste &Liste, int Slot, std::vector<std::string> Zeilen) {
    Liste = std::move(Zeilen);
    Block_vorhanden[Slot] = 1;
  }
  static void Raumtyp() {
    isORVO = 0;
    isRAHM = 1;
  }
};

inline ::testing::AssertionResult Punkt_ist(int k, double x, double y, double z = 0.0) {
  constexpr double eps = 1e-9;
  if (!Knoten_gueltig(k)) return ::testing::AssertionFailure() << "node " << k << " outside the table";
  if (std::abs(xKnot[k] - x) < eps && std::abs(yKnot[k] - y) < eps && std::abs(zKnot[k] - z) < eps)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "node " << k << " at (" << xKnot[k] << ", " << yKnot[k] << ", "
                                       << zKnot[k] << "), expected (" << x << ", " << y << ", " << z << ")";
}
