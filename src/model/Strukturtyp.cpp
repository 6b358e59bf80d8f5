// Structure type flags and the window title that names the type.
#include "model/Strukturtyp.h"

int isORVO = 0;
int isFAWE = 0;
int isRAHM = 0;
int isROST = 0;
int nFG_Knoten = 3;

void Strukturtyp_zuruecksetzen() {
  isORVO = isFAWE = isRAHM = isROST = 0;
  nFG_Knoten = 3;
}

std::string Strukturtyp_Titel() {
  if (isFAWE) return "Tramino 9.6.3 - 3D Fachwerk";
  if (isORVO) return "Tramino 9.6.3 - 2D Stabwerk";
  if (isROST) return "Tramino 9.6.3 - 2D Trägerrost";
  if (isRAHM) return "Tramino 9.6.3 - 3D Stabwerk";
  return "Tramino 9.6.3 ";
}
