// Load codes of the plane frame, the grillage and the 3D truss: the code strings, the
// slot of a code, the load elements each code writes, and the wind coefficients.
#pragma once
#include <string>

struct Lastzeile;

// Element types of the load-element table (LastTyp) of the plane frame, the grillage
// and the 3D truss; the 3D frame negates a member type for the member's x-y plane.
constexpr int Lasttyp_Knotenlast1 = 1;          // type 1: node load in degree of freedom 1
constexpr int Lasttyp_Knotenlast2 = 2;          // type 2: node load in degree of freedom 2
constexpr int Lasttyp_Knotenlast3 = 3;          // type 3: node load in degree of freedom 3
constexpr int Lasttyp_Verschiebung1 = 4;        // type 4: support displacement in degree of freedom 1
constexpr int Lasttyp_Verschiebung2 = 5;        // type 5: support displacement in degree of freedom 2
constexpr int Lasttyp_Verschiebung3 = 6;        // type 6: support displacement in degree of freedom 3
constexpr int Lasttyp_Gleichlast_quer = 7;      // type 7: uniform load across the member
constexpr int Lasttyp_Gleichlast_axial = 8;     // type 8: uniform load along the member
constexpr int Lasttyp_Trapezlast_quer = 9;      // type 9: linear load across the whole member
constexpr int Lasttyp_Trapezlast_axial = 10;    // type 10: linear load along the whole member
constexpr int Lasttyp_Teillast_quer = 11;       // type 11: linear load across a part
constexpr int Lasttyp_Teillast_axial = 12;      // type 12: linear load along a part
constexpr int Lasttyp_Einzellast_quer = 13;     // type 13: single force across the member
constexpr int Lasttyp_Einzellast_axial = 14;    // type 14: single force along the member
constexpr int Lasttyp_Einzelmoment = 15;        // type 15: single moment
constexpr int Lasttyp_Zwang_Dehnung = 16;       // type 16: strain constraint (code ZD)
constexpr int Lasttyp_Zwang_Kruemmung = 17;     // type 17: curvature constraint (code ZK)
constexpr int Lasttyp_Vorverformung = 18;       // type 18: pre-deformation (code VP)
constexpr int Lasttyp_Vorkruemmung = 19;        // type 19: pre-curvature L/n (code VW)
constexpr int Lasttyp_Punktzwang_N = 20;        // type 20: point constraint, axial (code SN)
constexpr int Lasttyp_Punktzwang_Q = 21;        // type 21: point constraint, transverse (code SQ)
constexpr int Lasttyp_Punktzwang_M = 22;        // type 22: point constraint, rotation (code SM)
constexpr int Lasttyp_Momentengleichlast = 24;  // type 24: uniform distributed moment
constexpr int Lasttyp_Momententrapezlast = 25;  // type 25: linear distributed moment
constexpr int Lasttyp_Momententeillast = 26;    // type 26: linear distributed moment over a part
constexpr int Lasttyp_Laengenaenderung = 27;    // type 27: constant length change (code Z0)
constexpr int Lasttyp_Kopplungslast = 54;       // type 54: load on a coupling, place = - coupling number

// Node loads and support displacements are types 1 to 6; member loads lie above.
constexpr bool Lasttyp_Knoten(int t) { return t >= Lasttyp_Knotenlast1 && t <= Lasttyp_Verschiebung3; }
constexpr bool Lasttyp_Stab(int t) { return t > Lasttyp_Verschiebung3 && t != Lasttyp_Kopplungslast; }

// Code strings: three-character slots, a two-letter code and a separator; "00" free.
extern const char *const Lastcodes2D;        // plane frame, 54 slots
extern const char *const LastcodesRost;      // grillage, 47 slots
extern const char *const LastcodesFachwerk;  // 3D truss, 47 slots

// 1-based slot of a code in the string of the structure type in hand (first
// occurrence, with the adjustments of the grillage and the two wind directions "WZ+"
// 48 and "WZ" 49 of the plane frame); 0 when the code is not in the string.
int Lastcode_Slot(const char *Code);
inline int Lastcode_Slot(const std::string &Code) { return Lastcode_Slot(Code.c_str()); }

// Writes the load elements of one load line (tokens in hand) for the plane frame, the
// grillage or the 3D truss: 1 good, 0 faulty.
int Lastcodes_schreiben(Lastzeile &z);

// End intensities p1, p2 of the wind load on member m (sign +1 pressure side "WZ+",
// -1 "WZ"), wind pressure w, base height h0 added to the node heights y. Returns 1,
// 0 for a member outside the table (p1 = p2 = 0).
int Windbeiwerte_berechnen(int m, double Vorzeichen, double w, double h0, double &p1, double &p2);
