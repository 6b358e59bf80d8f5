// Member evaluation: internal forces and deformations of one member and one result column
// at its evaluation points (PunktX), from the solved end displacements through the member
// solution of the analysis, so that member loads, releases and second-order terms count
// exactly as in the analysis.
#pragma once

// Plane frames and grillages: fills PunktN, PunktVz, PunktMy, PunktU, PunktW, PunktVV at
// points 1..n of the column (grillage: N is the torsional moment, u the twist) and updates
// the picture maxima. Sets StabNII[m] for the second-order terms; leaves the loads, the node
// coordinates and the member lengths as they are.
void Stab2D_auswerten(int Spalte, int m, int n);

// 3D frames: fills all twelve point matrices at points 1..n of the column (x-z plane: N,
// Vz, My, u, w, its rotation; x-y plane: Mt, Vy, Mz, the twist, v, its rotation) and
// updates the picture maxima. Sets StabNII[m]; the loads and releases stay as they are.
void Stab3D_auswerten(int Spalte, int m, int n);

// The combination columns nLaFa + 1 .. nLaFa + nLaKo at points 1..n of the member in hand,
// each the sum of LaKoFaktor times the earlier columns (load cases evaluated before, earlier
// combinations formed before). Plane members: N, Q, M, u, w, phi; spatial members all twelve.
void LaKo_Punkte_bilden(int n, int raeumlich);
