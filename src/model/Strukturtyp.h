// Structure type of the input: exactly one of the four flags is set once a type is chosen.
#pragma once
#include <string>

extern int isORVO;      // 1: plane frame ("2D Stabwerk", first input word "ORVO")
extern int isFAWE;      // 1: 3D truss
extern int isRAHM;      // 1: 3D frame
extern int isROST;      // 1: plane grillage
extern int nFG_Knoten;  // degrees of freedom per node: 3, or 6 for the 3D frame

// All four flags 0, nFG_Knoten 3 (the state before a type is chosen).
void Strukturtyp_zuruecksetzen();

// Window title by the type, tested in the order 3D truss, plane frame, grillage,
// 3D frame; "Tramino 9.6.3 " when no type is set.
std::string Strukturtyp_Titel();
