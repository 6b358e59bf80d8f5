// Fixture of the stiffness-method tests: a small structure set into the model tables,
// and the preparation, assembly, solution and end-force steps of a first-order job.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "ablauf/Programmzustand.h"
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Bandloeser.h"
#include "analysis/Federn.h"
#include "analysis/Freiheitsgrade.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabendkraefte.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "dynamics/Zeitverlauf.h"
#include "model/Blocklisten.h"
#include "model/Dreiecktabelle.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "support/Testumgebung.h"

// Steel of the built-in material 1.
constexpr double E_Stahl = 2.1e8;  // kN/m²
constexpr double G_Stahl = 8.1e7;  // kN/m²

enum class Typ { Rahmen, Rost, Fachwerk };

struct Tragwerk {
  Typ Art = Typ::Rahmen;
  std::vector<std::array<double, 3>> Knoten;  // x, y, z
  struct Stab {
    int a, b;
    int Gelenk = 0;  // release code of the x-z plane
    int Art = 0;     // member kind
  };
  std::vector<Stab> Staebe;
  // Section of every member: A, Ay, Az, It, Iy, Iz (m², m⁴).
  std::array<double, 7> Querschnitt = {0, 1e-2, 0, 0, 1e-5, 1e-4, 1e-4};
  struct Lager {
    int Code, Knoten;
    double Winkel = 0;  // skew angle, degrees
  };
  std::vector<Lager> Lager;
  struct Feder {
    char Buchstabe;
    int Knoten;  // K springs: first coupled spring line
    double k, Winkel = 0;
    int zweite = 0;  // K springs: second coupled spring line
  };
  std::vector<Feder> Federn;
  struct Last {
    int Fall, Typ, Ort;
    double w1, w2 = 0, w3 = 0, w4 = 0;
  };
  std::vector<Last> Lasten;
  int Faelle = 1;
};

class Statiktest : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Zuruecksetzen();
  }
  void TearDown() override {
    Zuruecksetzen();
    Kopflos::TearDown();
  }
  static void Zuruecksetzen() {
    Programmzustand_zuruecksetzen();
    nDrei = 0;
  }

  // Writes the structure into the model tables, as the block parsers would.
  static void Aufbauen(const Tragwerk &T) {
    isORVO = T.Art == Typ::Rahmen;
    isROST = T.Art == Typ::Rost;
    isFAWE = T.Art == Typ::Fachwerk;
    isRAHM = 0;
    nFG_Knoten = 3;
    nKnot = static_cast<int>(T.Knoten.size());
    Knoten_anlegen();
    for (int n = 1; n <= nKnot; ++n) {
      xKnot[n] = T.Knoten[n - 1][0];
      yKnot[n] = T.Knoten[n - 1][1];
      zKnot[n] = T.Knoten[n - 1][2];
    }
    nStab = static_cast<int>(T.Staebe.size());
    Staebe_anlegen();
    for (int m = 1; m <= nStab; ++m) {
      StabKnotLi[m] = T.Staebe[m - 1].a;
      StabKnotRe[m] = T.Staebe[m - 1].b;
      GelenkLi[m] = T.Staebe[m - 1].Gelenk;
      StabArt[m] = T.Staebe[m - 1].Art;
      StabMaterial[m] = 1;
      StabQuer[m] = 1;
    }
    if (nStab > 0) {
      nQuer = 1;
      for (int i = 1; i <= 6; ++i) QuerWerte[1][i] = T.Querschnitt[i];
    }
    nLager = static_cast<int>(T.Lager.size());
    Lager_anlegen();
    for (int s = 1; s <= nLager; ++s) {
      LagerTab[s][1] = T.Lager[s - 1].Code;
      LagerTab[s][2] = T.Lager[s - 1].Knoten;
      LagerWert[s] = T.Lager[s - 1].Winkel;
      if (LagerWert[s] != 0) ++LagerTab[0][0];
    }
    nFeder = static_cast<int>(T.Federn.size());
    Federn_anlegen();
    for (int l = 1; l <= nFeder; ++l) {
      FederTab[l][1] = T.Federn[l - 1].Buchstabe;
      FederTab[l][2] = T.Federn[l - 1].Knoten;
      FederTab[l][3] = T.Federn[l - 1].zweite;
      FederWerte[l][1] = T.Federn[l - 1].k;
      FederWerte[l][2] = T.Federn[l - 1].Winkel;
    }
    nLaFa = T.Faelle;
    nLaKo = 0;
    LaFa_anlegen(1);
    nLast = static_cast<int>(T.Lasten.size());
    Lastelemente_anlegen();
    for (int j = 1; j <= static_cast<int>(T.Lasten.size()); ++j) {
      const Tragwerk::Last &L = T.Lasten[j - 1];
      LastFall[j] = L.Fall, LastTyp[j] = L.Typ, LastOrt[j] = L.Ort;
      LastWert1[j] = L.w1, LastWert2[j] = L.w2, LastWert3[j] = L.w3, LastWert4[j] = L.w4;
    }
  }

  // Preparation of a first-order job: member values, numbering, band, arrays, restraints.
  static void Vorbereiten() {
    job_Berechnung = Job_ThI;
    IterationAktuell = 1;
    Stabwerte_berechnen();
    for (int m = 1; m <= nStab; ++m) {
      StabAusgefallen[m] = 0;
      StabNII[m] = 0;
      GelenkLiKopie[m] = GelenkLi[m];
    }
    Freiheitsgrade_numerieren();
    Bandbreite_berechnen();
    nZeilenBand = nFrGr + nBand;
    Ergebnisfelder_anlegen();
    Fesselliste_aufstellen();
    for (int i = 1; i <= nLaFa + nLaKo; ++i) SpaltenIndex[i] = i;
  }

  // The whole first-order run; the solver's result (0 solved).
  static int Rechnen(const Tragwerk &T) {
    Aufbauen(T);
    Vorbereiten();
    Steifigkeitsmatrix_aufstellen();
    const int r = Gleichungssystem_loesen();
    if (r == 0) Ergebnisse_berechnen();
    return r;
  }

  // Displacement of node n in direction 1..3 for load case c.
  static double u(int n, int Richtung, int c = 1) { return LastVektoren[c][KnotFrGr[n] + Richtung - 1]; }
};
