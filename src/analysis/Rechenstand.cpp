// State of the analysis that the pictures read.
#include "analysis/Rechenstand.h"

int nFrGr = 0;
double **LastVektoren = nullptr;
int nSpalten = 0;
int Bild_neu_rechnen = 0;
int bEigenJob = 0;
int bKnickJob = 0;
int Knick_Verfahren = 1;
int Knick_gefunden[2] = {0, 0};
int nEigen = 0;

void Rechenstand_zuruecksetzen() {
  // The vectors belong to the analysis run, which frees them; only the handle is dropped here.
  nFrGr = 0;
  LastVektoren = nullptr;
  nSpalten = 0;
  Bild_neu_rechnen = 0;
  bEigenJob = bKnickJob = 0;
  Knick_Verfahren = 1;
  Knick_gefunden[0] = Knick_gefunden[1] = 0;
  nEigen = 0;
}
