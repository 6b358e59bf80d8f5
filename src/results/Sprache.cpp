// Language of the result lists.
#include "results/Sprache.h"

int englisch = 0;
