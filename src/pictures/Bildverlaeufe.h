// The value runs of the result pictures, computed before the page is drawn: per picture
// quantity and case the course along every member at unit scale, so that a paint only
// scales and draws them.
#pragma once
#include <vector>

// The run of one member: points 0 .. Anzahl (Anzahl 0: no run). A drawn point is the axis
// point plus the value scale times the unit offset.
struct Bildlinie {
  int Anzahl = 0;
  std::vector<double> ax, ay;   // point on the member axis [m]
  std::vector<double> ox, oy;   // offset at value scale 1 [m per unit of the value]
  std::vector<double> Werte;    // value at each point
  std::vector<double> Stellen;  // distance from the member start [m]
  std::vector<int> Marken;      // 1 at the special points that carry a label
};

// The runs of one picture quantity and case: members 1..nStab.
struct Bildverlauf {
  int Art = 0;
  int Fall = 0;
  int Huelle = 0;  // max/min envelope (case 999 with rules)
  std::vector<Bildlinie> Staebe;
  // Envelope of M or Q of a plane frame with moment redistribution: per member the
  // redistributed largest and smallest moment, or the design shear.
  std::vector<std::vector<Bildlinie>> Umlagerung;
};

// The cases one picture of quantity Art and case Fall draws: Fall, or for the envelope
// case 999 every combination (every load case without combinations), or 999 itself with
// max/min rules.
std::vector<int> Bildfaelle(int Fall);
// Computes the runs of every picture the prepared sheet draws (Blattplan); plane frames,
// grillages and 3D frames (projected by the view in hand). Called before a paint, never
// inside one.
void Bildverlaeufe_berechnen();
// The run of a quantity and case; null when it was not computed.
const Bildverlauf *Bildverlauf_holen(int Art, int Fall);
void Bildverlaeufe_loeschen();
