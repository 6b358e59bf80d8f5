// Upward: the foundation library reaches into the model.
#include "model/Modell.h"
