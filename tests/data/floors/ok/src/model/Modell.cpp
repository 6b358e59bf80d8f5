// Allowed: the model stands on the foundation library.
#include "jx_Lib/Basis.h"
