// Member value runs: the course of one result quantity along one member for one result
// column (or its max/min envelope), with the curve points offset from the member axis by
// the scaled value, for the result pictures and the status bar.
#pragma once
#include <vector>

// Picture kinds of a run.
enum Verlauf_Art {
  Verlauf_N = 1,           // normal force (grillage: torsional moment)
  Verlauf_Q = 2,           // shear force
  Verlauf_M = 3,           // moment
  Verlauf_Biegelinie = 5,  // deformed shape (influence line in job 6)
  Verlauf_phi = 7,         // rotation, or the bedding moment m under m_Werte
  Verlauf_w = 8,           // deflection, or soil pressure times width under q_Werte
  Verlauf_u = 9,           // axial displacement (grillage: twist), or t under t_Werte
};

// One run. Index 0 .. 2n + 3 with n evaluation points: single column 0 start node,
// 1 .. n the points, n + 1 end node, n + 2 start node again; envelope 1 .. n the max curve,
// n + 3 .. 2n + 2 the min curve, n + 2 and 2n + 3 framing it with the member's nodes.
struct Stabverlauf {
  int Anzahl = 0;               // curve points used: n (deformed shape), n + 1, or 2n + 3 (envelope)
  std::vector<double> xs, ys;   // drawing coordinates, shifted by (c, d)
  std::vector<double> Werte;    // value at each point (kN, kNm, mm, mm/m)
  std::vector<double> Stellen;  // position from the member start, m
  std::vector<int> Arten;       // kind of each evaluation point
};

// Plane frames and grillages: evaluates member m for all columns of the job (deformations
// turned into mm and mm/m, combinations formed at the points) and builds the run of kind
// Art for the column, or with Huelle set the max and min curves of the envelope. 1 when a
// run was built; 0 for a spatial truss, a member of length <= 0 or an unknown kind.
// With auswerten 0 the evaluation of the call before is taken again when it was of the
// same member and column (several kinds of one member: the pictures ask in ascending kind
// order, so the bedding values of kinds 7 to 9 replace deformations only after use).
int Stabverlauf2D_berechnen(int m, int Art, int Huelle, int Spalte, double Massstab, double c, double d,
                            Stabverlauf &V, int auswerten = 1);

// 3D frames: the same for a spatial member; kinds 1, 2, 3, 7, 8, 9 are N, Vz, My, Mt, Vy,
// Mz, offset along the member's local z (Vy along y, Mz along -y), kind 5 the deformed shape;
// the points are projected by the view's projection. 0 for a member of length <= 0.
int Stabverlauf3D_berechnen(int m, int Art, int Huelle, int Spalte, double Massstab, double c, double d,
                            Stabverlauf &V);
