// Fixture of the result-evaluation tests: an empty model and fresh result state, with
// helpers that build nodes, members and load cases from block lines.
#pragma once
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "jx_Lib/Sprache.h"
#include "model/Lastfalltabelle.h"
#include "model/Modellgeometrie.h"
#include "model/Modelltest.h"
#include "model/Stabtabelle.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"

class Ergebnistest : public Modelltest {
 protected:
  void SetUp() override {
    Modelltest::SetUp();
    Ergebnisse_zuruecksetzen();
  }
  void TearDown() override {
    Ergebnisse_zuruecksetzen();
    Modelltest::TearDown();
  }
  static void Ergebnisse_zuruecksetzen() { Programmzustand_zuruecksetzen(); }
  // Nodes and members from block lines with their lengths; fails the test on a faulty line.
  void Stabwerk(std::vector<std::string> Knoten, std::vector<std::string> Staebe) {
    Rahmen_bauen(std::move(Knoten), std::move(Staebe));
    for (int m = 1; m <= nStab; ++m) {
      int a = 0, e = 0;
      Stablaenge_berechnen(m, StabLaenge[m], a, e);
    }
  }
  // Load-case arrays for n cases and k combinations with the given names.
  static void Faelle(int n, int k, std::vector<std::string> Namen = {}) {
    nLaFa = n;
    nLaKo = k;
    LaFa_anlegen(1);
    for (size_t i = 0; i < Namen.size() && i + 1 < LaFaName.size(); ++i) LaFaName[i + 1] = Namen[i];
  }
};
