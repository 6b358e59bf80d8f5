// Load codes of the load pictures: which load kind a load line is drawn as and which of
// its tokens give the values, by the tables of the plane systems and of the 3D frame.
#pragma once
#include <string>
#include <vector>

// Load kinds a code becomes (1..41); the vertical kinds 1..5 of the plane frame are
// 11..15 on the other structure types.
constexpr int Lastart_keine = 0;
constexpr int Lastart_Dachwind = -12;  // WZ+ / WZ: roof wind by the roof pitch
constexpr int Lastart_Vorverformung = 28;
constexpr int Lastart_Vorkruemmung = 29;
constexpr int Lastart_Eigengewicht = 30;  // GG
constexpr int Lastart_Wind = 31;          // WV, WH
constexpr int Lastart_Schnittkraft_N = 32;
constexpr int Lastart_Schnittkraft_Q = 33;
constexpr int Lastart_Schnittkraft_M = 34;
constexpr int Lastart_Knoten_erste = 35;  // 35..41 node loads and support displacements
constexpr int Lastart_Schraeglast = 41;   // KW

// The load record of one load line.
struct Lastsatz {
  int Art = Lastart_keine;
  double p1 = 0, p2 = 0;  // first and second value (kN/m, kN, kNm)
  double a = 0;           // start distance from the member's start node [m]
  double b = 1e99;        // loaded length [m]; 1e99 up to the member end, 0 a point load
  int d = 0;              // direction code of the 3D frame: 1..3 x, y, z; 4..6 about them; < 0 variants
  int letzter_Wert = 2;   // last value token; the tokens after it are the ranges
};

// Classifies the line by its code, searched in the whole line text, case-sensitive, in the
// order of the tables: the 3D frame by its table; the plane frame and the grillage by
// the member table, then the node table, whose code overrides. The 3D truss classifies
// nothing. Werte[i] is the value of token i (1-based; a token beyond the vector counts
// 0). p2 keeps its value where the code takes no second value. Gewicht is the self weight
// per metre (area x specific weight) that a W code of the 3D frame with the weight flag
// multiplies. Returns the kind.
int Lastcode_einordnen(const std::string &Zeile, const std::vector<double> &Werte, Lastsatz &s,
                       bool Gewichtsflag = false, double Gewicht = 0);
