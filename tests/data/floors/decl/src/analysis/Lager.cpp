// The analysis defines what the model's header declares.
#include "model/Modell.h"

int Lager_zaehlen(int Knoten) { return Knoten > 0 ? 1 : 0; }
