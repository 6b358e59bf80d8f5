// Section shapes of the stress-strain module: the readers of the shape lines
// (polygons, thin walls, circles, rectangles, T-beams, rolled profiles, point areas)
// and the outline of a thin-walled centre line. They collect in input units.
#pragma once
#include <string>
#include <vector>

// One contour as it is read, in input length units (rolled profiles in cm, see Profil).
struct Varnok_Konturbau {
  std::vector<double> u, v;  // points 1..n at index 0..n-1
  int plus = 0, minus = 0;   // material numbers
  int Duennwand = 0;         // 1: u, v are a centre line with te, ts
  std::vector<double> te, ts;
  int Profil = 0;         // 1: u, v are in cm whatever the length unit, shifted by (uM, vM)
  double uM = 0, vM = 0;  // shift of a profile, input units
};

struct Varnok_Punktbau {
  double u = 0, v = 0, A = 0;  // input units, cm²
  int plus = 0, minus = 0;
};

// Most points of one contour and most point areas of a section; a line that would make
// more is refused with Zeilenfehler saying so.
constexpr int Varnok_Punkte_max = 100000;
extern const char *const Varnok_Punkte_Meldung;

// Symmetry word of the current naming: 1 about the first axis (v negated), 2 about
// the second (u negated), 0 none.
int Varnok_Symmetriewort(const std::string &Wort);

// Readers of the line in the token buffers; 1, or 0 to refuse the line.
int Varnok_Polygon_lesen(Varnok_Konturbau &K);
int Varnok_Duennwand_lesen(Varnok_Konturbau &K);
int Varnok_Kreis_lesen(Varnok_Konturbau &K);
int Varnok_Rechteck_lesen(Varnok_Konturbau &K);
int Varnok_Plattenbalken_lesen(Varnok_Konturbau &K);
int Varnok_Profil_lesen(Varnok_Konturbau &K);
// Point areas are appended to P; Blockanfang is the index of the block's first one.
int Varnok_Punkt_lesen(std::vector<Varnok_Punktbau> &P, std::size_t Blockanfang, int plus, int minus);
int Varnok_Punktkreis_lesen(std::vector<Varnok_Punktbau> &P, int plus, int minus);
int Varnok_Punktrechteck_lesen(int n, std::vector<Varnok_Punktbau> &P, int plus, int minus);

// Replaces the centre line of K by its closed outline (same units); the outline runs
// along side A and back along side B.
void Duennwand_Umriss_bilden(Varnok_Konturbau &K);
