// Springs, spring couplings (K springs), coupling elements and coupling files, and the
// skew supports in the element matrices of the plane frame, grillage and 3D truss.
#pragma once
#include <string>

extern double KoppelMatrix[7][7];  // [1..6][1..6] stiffness block of a coupling file (lists)

// Spring step of the assembly: every node spring into GesStMatrix. Springs on a node
// without degrees of freedom are skipped and listed.
void Knotenfedern_einbauen();
// Offset 1..6 of a spring letter within its node for K couplings and spring forces
// (plane frame H V M, grillage X V Y, 3D frame '1'..'6'); 0 for every other letter.
int Federtyp_FrGr(int Buchstabe);
// Mode 1 adds every K spring to the band; both modes return the largest |g_s - g_t| + 1.
int KFedern_einbauen(int Modus);
// 6 x 6 spring matrix of coupling k (plane frame, grillage) into E.
void Koppelelement_einbauen(int k, double E[7][7]);
// Flag 0 adds the block of the coupling file of k to the band; flag 1 fills M with the
// full symmetric block. 1 when the file was read.
int Koppeldatei_lesen(int Flag, double M[7][7], int k);
// Turns the element matrix of member m into the axes of skew supports at its ends;
// 1 when it turned something.
int Lagerdrehung_einbauen(int m);
void StmPrint(int, int);
// First spring line with that letter at that node, 0 when none.
int Feder_suchen(int Buchstabe, int Knoten);
// First spring line at the node when the text names a direction (FX .. MZ), else 0.
int Feder_Richtung_suchen(int Knoten, const std::string &Text);
// 6..1 for "MZ", "MY", "MX", "FZ", "FY", "FX" in the text (tested in this order), else 0.
int Richtung_aus_Text(const std::string &Text);

// Node and degree of freedom (0 when none) a spring line acts on through its letter.
int Feder_FrGr(int l, int &Knoten);
