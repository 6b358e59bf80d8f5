// Reading an input with the model build: the file commands' way in. Kept apart from
// the reader, so that what only reads the lists links without the model build.
#include "model/Eingabedatei.h"
#include "model/Modell.h"

int Eingabedatei_lesen() {
  if (!Eingabedatei_einlesen()) return 0;
  Status_ok = 1;
  const int Fehler = Modell_aufbauen(true);
  if (Fehler == Aufbau_abgebrochen) return 0;
  if (Fehler != 0) return -1;
  Darstellungslaengen_berechnen(nKnot, xKnot, yKnot, zKnot, nStab, StabKnotLi, StabKnotRe, isFAWE || isRAHM,
                                StabLaenge, Pfeillaenge, Achsenlaenge);
  return 1;
}
