// Page modes of the picture area.
#include "drawing/Seitenmodus.h"

int Seiten_Modus = 0;
int Aussteifung_Modus = 0;
int Leerseite = 0;
int EMS_Modus = 0;
int RQ_Modus = 0;

void Seitenmodus_zuruecksetzen() { Seiten_Modus = Aussteifung_Modus = Leerseite = EMS_Modus = RQ_Modus = 0; }
