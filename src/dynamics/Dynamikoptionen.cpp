// Eigenfrequency and dynamics options: opening values, check and transfer.
#include "dynamics/Dynamikoptionen.h"

#include <algorithm>
#include <cmath>

#include "analysis/Analyseeinstellungen.h"
#include "analysis/Freiheitsgrade.h"
#include "analysis/Optionsregeln.h"
#include "dynamics/Dynamik.h"
#include "dynamics/Eigenfrequenzen.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Toolbox.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"

namespace {

// Directions per node of the structure type (the first flag set decides).
int FG_pro_Knoten() { return isRAHM ? 6 : 3; }

// The position in this list is the direction entry that Grad_von and Eintrag_von convert, so its
// order is tied to theirs. With no structure flag set the list is empty, and Zeitknoten_aus then
// returns 0 for every direction.
std::vector<std::string> Richtungsliste() {
  if (isRAHM) return {"x", "y", "z", "xx", "yy", "zz"};
  if (isFAWE) return {"x", "y", "z"};
  if (isORVO) return {"H", "V", "M"};
  if (isROST) return {"V", "xx", "yy"};
  return {};
}

// The grillage lists its deflection w first; it is the node's second degree of freedom
// (rotation about x, w, rotation about y).
bool nur_Rost() { return isROST && !isRAHM && !isFAWE && !isORVO; }

// Entries count from 0, degrees from 1. The grillage swaps its first two: entry 0 (V) is degree 2,
// entry 1 (xx) degree 1.
int Grad_von(int Eintrag) {
  if (nur_Rost()) return Eintrag == 0 ? 2 : Eintrag == 1 ? 1 : 3;
  return Eintrag + 1;
}

// Inverse of Grad_von; both must change together, or a stored iZeitKnoten comes back as another
// direction.
int Eintrag_von(int Grad) {
  if (nur_Rost()) return Grad == 2 ? 0 : Grad == 1 ? 1 : 2;
  return Grad - 1;
}

// Yields 0 without a dynamic load case table, for which Dynamiktitel returns an empty title.
int Art_Lastfall_1() {
  return LaFaDyn && nLaFa >= 1 && nFaelleAngelegt >= 1 ? static_cast<int>(LaFaDyn[1][1]) : 0;
}

const char *Dynamiktitel(int Art) {
  switch (Art) {
    case 1:
      return "Harmonische Erregung - Modalanalyse";
    case 2:
      return "Stoßeinwirkung - Modalanalyse";
    case 3:
      return "Impulseinwirkung - Modalanalyse";
    case 4:
      return "Freie Schwingung - Zeitschrittverfahren nach Newmark";
    case 5:
      return "Erdbeben - Zeitschrittverfahren nach Newmark";
    case 6:
      return "Harmonische Erregung - Zeitschrittverfahren nach Newmark";
    case 7:
      return "Stoßeinwirkung - Zeitschrittverfahren nach Newmark";
    case 8:
      return "Basiserregung - Zeitschrittverfahren nach Newmark";
    default:
      return "";
  }
}

}  // namespace

// Frame example: node 3, entry 1 (y) gives 2 + 2 * 6 = 14. Grillage: node 2, entry 0 gives 2 + 3 =
// 5.
int Zeitknoten_aus(int Knoten, int Richtung) {
  const int n = static_cast<int>(Richtungsliste().size());
  // Without a direction there is no time diagram (not the last degree of the node before).
  if (Richtung < 0 || Richtung >= n) return 0;
  return Grad_von(Richtung) + (Knoten - 1) * FG_pro_Knoten();
}

void Zeitknoten_zerlegen(int iZeit, int &Knoten, int &Richtung) {
  const int nFG = FG_pro_Knoten();
  if (iZeit <= 0) {
    Knoten = 1, Richtung = -1;
    return;
  }
  // Degrees are 1-based, hence the - 1 before dividing: 14 in a frame gives 13 / 6 + 1 = node 3,
  // then 14 - 12 = degree 2, entry 1. Degree 12 still belongs to node 2.
  Knoten = (iZeit - 1) / nFG + 1;
  Richtung = Eintrag_von(iZeit - (Knoten - 1) * nFG);
  if (Richtung >= static_cast<int>(Richtungsliste().size())) Richtung = -1;
}

void Dynamikoptionen_laden(Dynamikoptionen_Zustand &z) {
  z = {};
  z.Dynamik = Dyn_Lasten != 0;
  z.ohne_Lasten = z.Dynamik && !Dynamische_Lastfaelle_vorhanden();
  z.Fehler = Fehlerschranke / 0.001;
  if (!z.Dynamik) {
    if (Eigenfrequenz_Verfahren < 0 || Eigenfrequenz_Verfahren > 1) Eigenfrequenz_Verfahren = 1;
    if (nEigenfrequenzen <= 0) nEigenfrequenzen = 3;
    z.Schritt = nEigenfrequenzen;
    z.Titel = "Ermittlung der Eigenfrequenzen";
  } else {
    Eigenfrequenz_Verfahren = 0;
    z.Titel = Dynamiktitel(Art_Lastfall_1());
    z.Richtungen = Richtungsliste();
    z.Beginn = ZeitBeginn;
    z.Schritt = ZeitSchritt;
    z.Ende = ZeitEnde;
    Zeitknoten_zerlegen(iZeitKnoten, z.Knoten, z.Richtung);
  }
  // Runs after both branches so that it also overrides the 0 of dynamic mode: the spectrum loads
  // are formed only with the Jacobi choice.
  if (Spektrum_Ersatzlasten) Eigenfrequenz_Verfahren = 1;
  z.Stabausfall_sichtbar = ZD_Staebe_vorhanden();
  z.Stabausfall = z.Stabausfall_sichtbar ? mit_Stabausfall : 0;
  z.Verfahren = std::max(Eigenfrequenz_Verfahren, 0);
  // The lower bound 1 keeps the range 1..limit from being empty when no degree of freedom is free.
  z.Eigenformen_Grenze = std::clamp(Freie_Freiheitsgrade_zaehlen(), 1, Eigenformen_max);
  Dateiliste_fuellen(Eingabedatei_Name, z.Dateien);
}

bool Dynamikoptionen_pruefen(const Dynamikoptionen_Zustand &z, Feldfehler &f) {
  if (z.Dynamik || z.Verfahren == 0) return true;
  // Truncated just as in Dynamikoptionen_uebernehmen, so the value checked is the value stored:
  // 3.7 counts as 3, 0.9 as 0 and is refused.
  const double n = std::trunc(z.Schritt);
  if (n >= 1 && n <= z.Eigenformen_Grenze) return true;
  f = {1014, Text_Ganzzahlbereich(1, z.Eigenformen_Grenze)};
  return false;
}

void Dynamikoptionen_uebernehmen(const Dynamikoptionen_Zustand &z) {
  if (Dynamische_Lastfaelle_vorhanden()) Dyn_Lasten = 1;
  Eigenfrequenz_Verfahren = z.Verfahren;
  // In dynamic mode Schritt holds the time step, which must not end up in the mode count.
  if (Eigenfrequenz_Verfahren != 0 && !z.Dynamik) nEigenfrequenzen = static_cast<int>(std::trunc(z.Schritt));
  Fehlerschranke = z.Fehler * 0.001;
  mit_Stabausfall = ZD_Staebe_vorhanden() && z.Stabausfall ? 1 : 0;
  if (z.Dynamik) {
    ZeitBeginn = Zeit = z.Beginn;
    ZeitSchritt = z.Schritt;
    ZeitEnde = z.Ende;
    iZeitKnoten = Zeitknoten_aus(z.Knoten, z.Richtung);
  }
  // Comes last so that a spectrum run keeps the Jacobi method whatever radio was chosen.
  if (Spektrum_Ersatzlasten) Eigenfrequenz_Verfahren = 1;
}
