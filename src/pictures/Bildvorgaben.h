// Display state after a calculation: the picture choice a new input starts with, and the
// switches that suit the job just run.
#pragma once

// Called by the job driver after every analysis run; gerechnet 1 when results were
// computed (a refused or stopped job only resets the view).
void Bildvorgaben_nach_Rechnung(int gerechnet);

extern int Bilder_neu;  // the picture choice is reset at the next calculation
