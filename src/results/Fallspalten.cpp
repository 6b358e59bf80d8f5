// Result columns of the evaluation: labels, combination columns, node and coupling forces.
#include "results/Fallspalten.h"

#include <cstdio>

#include "analysis/Rechenstand.h"
#include "jx_Lib/Feldpruefung.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"

int nSpaltenDruck = 0;

namespace {

std::string Text(const char *Format, int i) {
  char Puffer[32];
  std::snprintf(Puffer, sizeof Puffer, Format, i);
  return Puffer;
}

}  // namespace

std::string Fallbezeichnung_holen(int Spalte) {
  if (job_Berechnung == 5 || (job_Berechnung == 4 && Knick_Verfahren <= 1)) return Text("%i. EF ", Spalte);
  if (job_Berechnung == 2) {
    if (bTHIII) return "      ";
    if (Spalte == 1) return "Th. I.";
    if (Spalte == nEigen) return "Th.II.";
    return Text("It.%2i", Spalte);
  }
  if (job_Berechnung == 6) return " ";
  if (bLFGP) {
    if (Spalte == 1) return "g";
    if (Spalte == nStab + 2) return "voll";
    return Text("p%i", Spalte - 1);
  }
  // The case name cut to six characters and padded to six.
  std::string Name =
      Spalte >= 1 && Spalte < static_cast<int>(LaFaName.size()) ? Kurztext(LaFaName[Spalte], 6) : std::string();
  for (int n = Zeichen_zaehlen(Name); n < 6; ++n) Name += ' ';
  return Name;
}

void Fallspalten_zuruecksetzen() { nSpaltenDruck = 0; }
