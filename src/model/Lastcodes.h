// Load codes of the plane frame, the grillage and the 3D truss: the code strings, the
// slot of a code, the load elements each code writes, and the wind coefficients.
#pragma once
#include <string>

struct Lastzeile;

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
