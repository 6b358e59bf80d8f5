// The member and element in hand of the assembly: member geometry, the 6 x 6 element
// matrix with its degrees of freedom, and its addition into the band.
#pragma once

// Member in hand, overwritten by every Stabgeometrie_holen.
extern int KnotLiAktuell, KnotReAktuell;        // start node A, end node B
extern double dxAktuell, dyAktuell, dzAktuell;  // B minus A, m (dz 0 for the plane types)
extern double LAktuell;                         // length, m
extern double EAAktuell;                        // StabEA of the member, kN
extern double cosAktuell, sinAktuell;           // dx / L, dy / L (0 for L <= 0)

// Element in hand: local slots 1..3 end A, 4..6 end B.
extern double Elementmatrix_2D[7][7];  // [1..6][1..6]
extern int ElementFrGr[7];             // [1..6] global degree of freedom of each slot
extern double Elementkraefte[7];       // [1..6] fixed-end forces or K_e u

// Fills the member in hand and StabLaenge[m]; returns m.
int Stabgeometrie_holen(int m);
// ElementFrGr from the nodes in hand (KnotLiAktuell, KnotReAktuell); 0 for a node
// without degrees of freedom.
void Stab_FrGr();
// Adds Elementmatrix_2D into GesStMatrix by ElementFrGr (upper triangle only).
void Element_addieren();
