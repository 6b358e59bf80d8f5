// Model counts and state flags shared by the input reader and the model build.
#include "model/Modell.h"

int nKnot = 0;
int nStab = 0;
int nLager = 0;
int nFeder = 0;
int nDrei = 0;
int nQuer = 0;
int nLaFa = 0;
int nLaKo = 0;
int nMaMi = 0;
int nLink = 0;
int nLast = 0;
int nLastZeilen = 0;
int nKnotBezug = 0;
int nEingabeFehler = 0;
int bLFGP = 0;
int nZaehler[12] = {};
int Status_ok = 0;
int Eingabe_vollstaendig = 0;

void Modellzaehler_nullen() {
  nKnot = nStab = nLager = nFeder = nDrei = nQuer = 0;
  nLaFa = nLaKo = nMaMi = nLink = nLast = nLastZeilen = nKnotBezug = 0;
  nEingabeFehler = 0;
  bLFGP = 0;
  for (int &z : nZaehler) z = 0;
}
