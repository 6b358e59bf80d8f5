// Result columns of the load-case combinations, formed from the load-case columns.
#pragma once

// For every combination j (column nLaFa + j): the stored node force sums, member end forces,
// support and spring forces, reaction sums and displacements of the column are set to
// LaKoFaktor[k][j] times column k summed over the earlier columns k (load cases and earlier
// combinations). Columns beyond the allocated ones are left alone.
void LaKo_Ergebnisse_loeschen();
