// Stepping of parameter studies and load trains.
#include "ablauf/Studienschritt.h"

#include <cstdio>
#include <string>

#include "ablauf/Berechnung.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dynamikzeilen.h"
#include "model/Formel.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Zerleger.h"
#include "pictures/Anforderungen.h"

// Moves a parameter study or up to two load trains by one step and starts the recalculation.
// Studienschritt_ausfuehren chooses by Parameter_Schritt: parameters change through evaluated
// assignments, while trains are measured by Lastzuege_zaehlen, moved according to iLastzugModus
// and handed to Lastzuege_setzen_und_rechnen. That method stores the positions both in the globals
// here and in the input variables, so the next step continues from them.
double Zeit_akt = 0.0;
double Zeit_Schritt = 0.0;
int Lastzug_Start_gesetzt = 0;

namespace {

bool enthaelt(const std::string &t, const char *w) { return t.find(w) != std::string::npos; }

std::string formatiert(const char *f, double x) {
  char t[96];
  std::snprintf(t, sizeof t, f, x);
  return t;
}

int Parameter_schreiten(int Richtung) {
  int letzter = -1;
  std::string Text;
  double Wert = 0.0;
  for (int i = 0; i < 10; ++i) {
    if (!PAR_gesetzt[i]) continue;
    char z[32];
    // Builds an assignment such as "PAR3=PAR3+DEL3", so the step runs through the same evaluator
    // as typed formulas.
    std::snprintf(z, sizeof z, "PAR%d=PAR%d%cDEL%d", i, i, Richtung == 1 ? '+' : '-', i);
    std::string Zeile = z;
    Rechenausdruck_auswerten(Zeile, 0, Text, Wert);
    letzter = i;
  }
  if (letzter < 0) {
    // Nothing to step: a running animation would recalculate the same state for ever.
    if (iZeitModus == 2) iZeitModus = 0;
    return 0;
  }
  // Without a chosen job there is nothing to recalculate, and just the model is rebuilt with the
  // new values.
  if (job_Berechnung != Job_keiner)
    Berechnung_starten(1);
  else
    Modell_aufbauen();
  if (Text.empty()) {
    char t[64];
    std::snprintf(t, sizeof t, "PAR%i = %G", letzter, Wert);
    Statustext_setzen(1, t);
  }
  return 0;
}

}  // namespace

int Lastzuege_zaehlen() {
  int Anzahl = 0, Tiefe = 0;
  std::string Puffer;
  for (const std::string &Zeile : ListeLAFA) {
    if (Zeile_ueberspringen(Tiefe, Zeile, Puffer) || !Zeilenfehler.empty()) continue;
    std::string Z = Puffer;
    Gross_schreiben(Z);
    if (!enthaelt(Z, "PE") || !enthaelt(Z, "ABSTAND")) continue;
    // Later trains are counted but not measured; the first one alone sets the length.
    if (++Anzahl > 1) continue;
    // A train of n loads has its n - 1 distances at tokens 6, 8, ..., 2n + 2.
    const int nTokens = static_cast<int>(Tok_Wert[0]);
    const double n = Tok_Wert[2];
    double V = 0.0;
    if (n >= 2) {
      // Three loads need 8 tokens, with distances at 6 and 8: 3 and 1.5 give a length of 4.5. A
      // single load has length 0.
      if (!(2 * n + 2 <= nTokens)) return -1;
      for (int k = 6; k <= 2 * static_cast<int>(n) + 2; k += 2) V += Tok_Wert[k];
    }
    LastzugVersatz = V;
  }
  return Anzahl;
}

void Lastzuege_setzen_und_rechnen(double a, double b) {
  // Placed trains step on from where they stand, not from the start of the range.
  Lastzug_Start_gesetzt = 1;
  Zeit_akt = a;
  Zeit_Schritt = b;
  std::string Text;
  double Wert = 0.0;
  // The input variables receive six decimals, while Zeit_akt and Zeit_Schritt keep the full value.
  std::string z1 = formatiert("ABSTAND1=%lf", a), z2 = formatiert("ABSTAND2=%lf", b);
  Rechenausdruck_auswerten(z1, 0, Text, Wert);
  Rechenausdruck_auswerten(z2, 0, Text, Wert);
  job_Berechnung = Job_ThI;
  Berechnung_starten(1);
}

int Studienschritt_ausfuehren(int Richtung) {
  if (Parameter_Schritt != 0) return Parameter_schreiten(Richtung);

  const int Anzahl = Lastzuege_zaehlen();
  // A step that cannot be made ends a running animation.
  if (Richtung != 0 && (Anzahl < 0 || Anzahl == 0 || Anzahl > 2) && iZeitModus == 2) iZeitModus = 0;
  if (Anzahl < 0) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "Lastzug fehlerhaft");
    return 0;
  }
  // A pure count ends here, before any position is touched.
  if (Richtung == 0) return Anzahl;
  if (Anzahl > 2) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "Anzahl der Lastenzüge > 2 - unzulässig");
    return 0;
  }
  if (!Lastzug_Start_gesetzt) {
    Zeit_akt = Abstand1;
    Zeit_Schritt = Zeit_akt + LastzugVersatz + LastzugWert3;
  }
  if (Anzahl == 0) return 0;
  // Set only when a train exists; until then the start positions are derived anew on each call.
  Lastzug_Start_gesetzt = 1;

  const double s = Richtung < 0 ? -LastzugWert4 : LastzugWert4;
  const double V = LastzugVersatz, G = LastzugWert3;
  double a = Zeit_akt, b = Zeit_Schritt;
  char t[96];
  if (Anzahl == 1) {
    // The pane shows the position before this step.
    std::snprintf(t, sizeof t, "astand=%5.2lf", a);
    Statustext_setzen(4, t);
    a += s;
    // A single train wraps round: from 0 to 10 in steps of 4 it stands at 0, 4, 8 and then 0
    // again.
    if (a > Abstand2) a = Abstand1;
    if (a < Abstand1) a = Abstand2;
  } else {
    std::snprintf(t, sizeof t, "astand=%5.2lf  bstand=%5.2lf", a, b);
    Statustext_setzen(4, t);
    if (iLastzugModus == 1) {  // train 1 moves and pushes train 2
      a += s;
      if (s >= 0) {
        if (a > Abstand2) {
          a = Abstand2;
          iZeitModus = 0;
        }
        // Keeps the gap G behind train 1: with V = 6, G = 3, a = 5 and b = 12 the gap is 1, so b
        // becomes 14.
        if (b - (a + V) < G) b = a + V + G;
      } else if (a < Abstand1) {
        a = Abstand1;
        iZeitModus = 0;
      }
    } else if (iLastzugModus == 2) {  // train 2 moves and pulls train 1
      b += s;
      if (s >= 0) {
        // Train 2 may go as far as the place it has when train 1 stands at Abstand2.
        if (b > Abstand2 + V + G) {
          b = Abstand2 + V + G;
          iZeitModus = 0;
        }
      } else {
        if (b - (a + V) < G) a = b - V - G;
        if (a < Abstand1) {
          a = Abstand1;
          b = a + V + G;
          iZeitModus = 0;
        }
      }
    } else if (s >= 0) {  // nested sweep: train 2 runs ahead, then train 1 takes a step
      if (a > Abstand2) a = Abstand1;
      // With V = 6, G = 3, step 5 and Abstand2 = 20, b runs 9, 14, 19, 24; then a goes from 0 to 5
      // and b returns to 14.
      if (b < Abstand2) {
        b += s;
      } else {
        a += s;
        b = a + V + G;
      }
    } else if ((b + s) - (a + V) >= G) {
      // Going back, train 2 moves while the gap stays at least G; after that train 1 takes the
      // step.
      b += s;
    } else {
      a += s;
      if (a < Abstand1) {
        a = Abstand1;
        b = a + V + G;
      }
    }
  }
  Lastzuege_setzen_und_rechnen(a, b);
  return Anzahl;
}

void Studienschritt_zuruecksetzen() {
  // The zeros are not used as positions: with the flag cleared, the next train step starts from
  // Abstand1.
  Zeit_akt = Zeit_Schritt = 0.0;
  Lastzug_Start_gesetzt = 0;
}
