// Display state after a calculation.
#include "pictures/Bildvorgaben.h"

#include <algorithm>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenzustand.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"
#include "pictures/Teilsystem.h"

namespace {

// Defaults of the result display after File New or Open.
void Bildwahl_neu() {
  Grenzlinie = 0;
  Bilder_Modus = 1;
  // A case still in range is kept. With 5 cases in all, a 999 left over from the envelope goes
  // back to 1.
  if (Bild_LaFa < 1 || Bild_LaFa > nLaFa + nLaKo) Bild_LaFa = 1;
  Stabnr_System = Knotennr_System = 1;
  Stabnr_Zustand = Knotennr_Zustand = 0;
  mit_System = 1;
  Bild_Art = bEigenJob ? Modus2_Biegelinie : Modus2_M;
  Stabnr_System2 = 1, Stabnr_Zustand2 = 0, Knotennr_System2 = 1, Knotennr_Zustand2 = 0;
  // Uses Bild_LaFa_Anzahl, so the caller has to set the count before it calls this function.
  LaFa_Liste = Text_formatiert(nMaMi > 1 ? "1..%-5i 999" : "1..%-5i", Bild_LaFa_Anzahl);
  Bild_ein[Bildart_Stabilitaet] = 0;
  for (int k = Bildart_Lasten; k <= Bildart_Biegelinie; ++k) Bild_ein[k] = 1, Zeichenfaktor[k] = 1.0;
  // Has to follow the loop, which has just switched both kinds on.
  if (isFAWE) Bild_ein[Bildart_Q] = Bild_ein[Bildart_M] = 0;
  if (isRAHM) Bild_ein[Bildart_Verdrehung] = Bild_ein[Bildart_w] = Bild_ein[Bildart_u] = 1;
  Bild_ein[Bildart_System] = 1;
  for (int k = 0; k <= 12; ++k) Bild_ein_Kopie[k] = Bild_ein[k];
  // Withdraws the request, so later calculations keep the user's choice of pictures.
  Bilder_neu = 0;
}

}  // namespace

int Bilder_neu = 0;

void Bildvorgaben_nach_Rechnung(int gerechnet) {
  Wort_LaFa = englisch ? "LC  " : "LaFa";
  Wort_LaKo = englisch ? "LC-C" : "LaKo";
  Scroll_x = Scroll_y = 0;
  // The case words and the scroll position above are set even when nothing was computed; the
  // picture choice stays as it was.
  if (!gerechnet) return;
  Bereich_neu = 0;
  Seiten_Modus = 0;
  RQ_Modus = 0;
  Bild_LaFa_Anzahl = nLaFa + nLaKo;
  // Here the drawable cases are the iterations; if eigenforms exist, their number takes precedence
  // in the next line.
  if (job_Berechnung == Job_ThII) Bild_LaFa_Anzahl = nIter;
  if (bEigenformen) Bild_LaFa_Anzahl = nEigen;
  if (Bilder_neu) Bildwahl_neu();
  if (maxWert1 <= 1e-12 && !isFAWE && job_Berechnung == Job_ThI && !Dyn_Lasten) Bild_ein[Bildart_N] = 0;
  // The first run since the program start shows the main kinds only.
  if (Rechenlauf_Nr == 1) {
    Zeichenfaktor[Bildart_Biegelinie] = 1;
    // Also switches off again the rotation, w and u pictures that Bildwahl_neu may just have
    // switched on for a 3D frame.
    for (int k = Bildart_Verdrehung; k <= Bildart_Stabilitaet; ++k) Bild_ein[k] = 0, Zeichenfaktor[k] = 1;
    Zeichenfaktor[Bildart_u] = 1;
    Bild_ein[Bildart_Knotenkraefte] = 0;
    Werte_anzeigen = 2;
  }
  if (job_Berechnung == Job_Knicken && Knick_Verfahren < 2) Bild_ein[Bildart_N] = 0;
  // Leaves the stability diagram as the one result picture, while system and loads keep their
  // switches. It must come after the first-run block, which switches that diagram off.
  if (job_Berechnung == Job_Knicken && Knick_Verfahren >= 2) {
    for (int k = Bildart_N; k <= Bildart_Knotenkraefte; ++k) Bild_ein[k] = 0;
    Bild_ein[Bildart_Stabilitaet] = 1;
  }
  for (Rechteck &r : Bild_Rechteck) r = Rechteck{};
  // Overrides the case chosen above with the last eigenform, or 1 if there is none.
  if (job_Berechnung == Job_Knicken) Bild_LaFa = std::max(1, nEigen);
  if (job_Berechnung == Job_ThII && bTHIII) Bild_LaFa = std::max(1, nIter);
}
