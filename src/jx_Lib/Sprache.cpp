// Language of the result lists.
#include "jx_Lib/Sprache.h"

int englisch = 0;
