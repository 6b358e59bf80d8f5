// Fixture of the model tests: a fresh headless seam, an empty model, empty block lists
// and a fresh formula language; helpers that build a model from block lines.
#pragma once
#include <string>
#include <vector>

#include "ablauf/Programmzustand.h"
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
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"
#include "support/Testumgebung.h"

class Modelltest : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Programmzustand_zuruecksetzen();
  }
  void TearDown() override {
    Programmzustand_zuruecksetzen();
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
  // Structure type by its input word: "ORVO", "ROST", "FAWE" or "RAHM".
  static void Typ_setzen(const std::string &Wort) {
    isORVO = Wort == "ORVO";
    isROST = Wort == "ROST";
    isFAWE = Wort == "FAWE";
    isRAHM = Wort == "RAHM";
  }
  // Tokenizes one block line as the model build does and hands it to the parser.
  static int Zeile_geben(int (*Parser)(), const std::string &Text) {
    Eingabezeile_aktuell = Text;
    Zeile_zerlegen(Eingabezeile_aktuell, " \n", Tok_Wert, Tok_Text, Tok_Art);
    return Parser();
  }
  // Nodes and members from block lines; fails the test when they do not build.
  static void Rahmen_bauen(std::vector<std::string> Knoten, std::vector<std::string> Staebe) {
    Block(ListeKNOT, Platz_KNOT, std::move(Knoten));
    Block(ListeSTAB, Platz_STAB, std::move(Staebe));
    std::string Bericht;
    int Fehler = 0;
    Knoten_Staebe_aufbauen(Bericht, Fehler);
    ASSERT_EQ(Fehler, 0) << Bericht;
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
