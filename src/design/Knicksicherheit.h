// Buckling safety of a single reinforced-concrete column (old DIN 1045 and DIN 1045-1):
// exemptions, the additional eccentricity of the old code and the model-column method,
// each ending in a symmetric design for the decisive moment.
#pragma once

struct StbQuerschnitt;

// Expects the record taken over into the design state and the engine (as Querschnitt_bemessen
// does). Writes the verdict into Texte[1], the design-moment line into Texte[2], MEd_Bem and
// M0Ed; 1 designed, 0 for lambda > 200, a failed design or an iteration that does not settle.
int Knicksicherheit_nachweisen(StbQuerschnitt *Q);
