// The job driver behind every calculation command: the analysis run of the structure type,
// the evaluation of its columns and the result list.
#include "ablauf/Jobablauf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/Auswertestand.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Laufzeiten.h"
#include "listen/Ergebnisliste.h"
#include "model/Dateien.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "results/Fallspalten.h"

namespace {

// Largest |normal force| of the stored columns 1..nLaFa + nLaKo.
double Normalkraft_max() {
  double a = 0;
  for (int m = 1; m <= nStab; ++m)
    for (int k = 1; k <= nLaFa + nLaKo && k <= nSpalten; ++k)
      a = std::max({a, std::fabs(ErgNLi[m][k]), std::fabs(ErgNRe[m][k])});
  return a;
}

}  // namespace

int System_berechnen_und_anzeigen() {
  // Analysis, evaluation and list find the loads of each member through the index.
  const Stablasten_Index Index;
  if (!fileProt) {
    const auto Pfad = Arbeitsdatei(Protokoll_Name);
    fileProt = Arbeitsdatei_oeffnen(Pfad, "w+");
  }
  Bildmaxima_nullen();  // no scale of an earlier, larger model may carry over
  Ergebnisse_verwerfen();
  int ok;
  ok = [] {
    const Laufzeit_messen Messung(Schritt_Analyse);
    return isRAHM ? System_rechnen_3D() : System_rechnen();
  }();
  if (!ok) {
    // No results of a refused or stopped job are shown or listed.
    Ergebnisse_verwerfen();
    return 0;
  }
  Ergebnisse_auswerten();
  if (nLaKo > 0) LaKo_Ergebnisse_loeschen();
  if (fileErg) {
    const Laufzeit_messen Messung(Schritt_Liste);
    Ergebnisliste_drucken();
  }
  if (job_Berechnung == Job_ThII || bEigenformen) nMaMi = 0;
  Ergebnisse_bereitstellen();
  if (fileErg) std::fflush(fileErg);
  maxWert1 = Normalkraft_max();
  Rechenlauf_Nr += 1;
  return 1;
}
