// Shared set-up of the option dialog tests: fresh settings and a small model with
// named load cases and, on request, a tension-only member.
#pragma once
#include <string>
#include <vector>

#include "ablauf/Programmzustand.h"
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "model/Eingabedatei.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

// Every setting the option dialogs read or write back to its program-start value.
inline void Optionen_zuruecksetzen() {
  Modell_zuruecksetzen();
  Eingabe_Vorgaben_setzen();
  Para_zuruecksetzen();
  Analyseeinstellungen_zuruecksetzen();
  Rechenstand_zuruecksetzen();
  Auswertestand_zuruecksetzen();
  Eingabedatei_Name.clear();
}

// nStab members; ZD marks member 2 tension-only; load cases named by Namen (padded to
// 7 characters as the parser stores them).
inline void Kleines_Modell(int Knoten, int Staebe, const std::vector<std::string> &Namen, bool ZD) {
  nKnot = Knoten;
  nStab = Staebe;
  Staebe_anlegen();
  if (ZD && nStab >= 2) StabArt[2] = 1;
  nLaFa = static_cast<int>(Namen.size());
  nLaKo = 0;
  LaFa_anlegen(1);
  for (size_t i = 0; i < Namen.size(); ++i) LaFaName[i + 1] = (Namen[i] + "       ").substr(0, 7);
}
