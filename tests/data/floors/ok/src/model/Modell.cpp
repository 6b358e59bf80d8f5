// Allowed: the model stands on the foundation library.
#include "model/Modell.h"

#include "jx_Lib/Basis.h"

int Knoten_zaehlen() { return jx::Basiswert(2); }
