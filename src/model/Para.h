// PARA job settings: the job in hand and the analysis switches of the input.
#pragma once

extern int job_Berechnung;  // job code: 0 none, 1 first order, 2/3 second order, 4 buckling, 5 dynamics, 6 influence lines
