// PARA job settings: the job in hand and the analysis switches of the input.
#include "model/Para.h"

int job_Berechnung = 0;
