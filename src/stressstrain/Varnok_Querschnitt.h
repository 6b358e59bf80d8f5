// Section model of the stress-strain engine: contours and point areas with their
// plus and minus materials, the load cases, the module settings and the results.
#pragma once
#include <array>
#include <string>
#include <vector>

// Internal units: m, m², MN, MNm, MPa; strains plain numbers, compression negative.
// u and v are the first and second section coordinate. Material numbers index
// Varnok_Material; 0 is no material. Every table is 1-based (index 0 unused).

constexpr int Varnok_LF_max = 100;         // load cases
constexpr int Varnok_LF_Name_Laenge = 31;  // characters of a load-case name

extern int nVarnok_Kontur;     // contours
extern int nVarnok_Punkt;      // point areas
extern int nVarnok_LF;         // load cases, at most Varnok_LF_max
extern int nVarnok_Ecken_max;  // most points one contour may hold

// Contours k = 1..nVarnok_Kontur; points i = 1..n, n+1 repeats point 1.
extern std::vector<int> Varnok_Index;                             // [k] points n
extern std::vector<std::vector<double>> Varnok_Poly_x;            // [k][i] u, m
extern std::vector<std::vector<double>> Varnok_Poly_y;            // [k][i] v, m
extern std::vector<std::array<int, 3>> Varnok_Poly_Info;          // [k][1] + material, [k][2] - material
extern std::vector<std::vector<double>> Varnok_Kontur_eps;        // [k][i] result: strain
extern std::vector<std::vector<double>> Varnok_Kontur_sig_plus;   // [k][i] result: + stress, MPa
extern std::vector<std::vector<double>> Varnok_Kontur_sig_minus;  // [k][i] result: - stress, MPa
extern std::vector<std::vector<double>>
    Varnok_Wand_t;  // [k][i] thin wall: thickness of the segment ending at i
extern std::vector<std::vector<double>>
    Varnok_Wand_t0;  // [k][i] thin wall: thickness of the segment starting at i
extern std::vector<std::vector<double>>
    Varnok_Schnitt_x;  // [k][j] work polygon of the integration (2 b columns)
extern std::vector<std::vector<double>> Varnok_Schnitt_y;  // [k][j]
extern std::vector<int> Varnok_Schnitt_n;                  // [k] points of the work polygon

// Point areas j = 1..nVarnok_Punkt.
extern std::vector<double> Varnok_Punkt_x, Varnok_Punkt_y;  // [j] m
extern std::vector<double> Varnok_Punkt_A;                  // [j] m², scaled by the design
extern std::vector<double> Varnok_Punkt_A0;                 // [j] m², as read
extern std::vector<std::array<int, 3>> Varnok_Punkt_Info;   // [j][1] + material, [j][2] - material
extern std::vector<double> Varnok_Punkt_eps;                // [j] result: strain
extern std::vector<double> Varnok_Punkt_sig_plus, Varnok_Punkt_sig_minus;  // [j] result: stresses, MPa
extern std::vector<double> Varnok_Punkt_Kraft;                             // [j] result: area x + stress, MN

// Load cases i = 1..nVarnok_LF (element 0 of the plane vectors: last iteration).
extern std::array<std::string, Varnok_LF_max + 1> Varnok_LF_Name;  // [i] at most 31 characters
extern std::vector<int>
    Varnok_LF_Art;  // [i] 1 state I, 2 strain check, 3 ultimate, 4 design; <= 0 not computed
extern std::vector<double> Varnok_LF_Gamma;  // [i] load factor; the found factor after modes 3 and 4
extern std::vector<double> Varnok_LF_N, Varnok_LF_M1, Varnok_LF_M2;     // [i] MN, MNm
extern std::vector<double> Varnok_LF_eps0, Varnok_LF_kx, Varnok_LF_ky;  // [0..i] result plane
extern std::vector<double> Varnok_LF_Bewehrung;  // [i] result of the design: factor on all point areas
// [i] factor on the point areas as read that the case was computed with (a design leaves its
// areas to the cases after it); 1 until a run computes the case.
extern std::vector<double> Varnok_LF_Flaechen;
extern std::vector<int> Varnok_LF_ok;  // [i] 1 when the case reached equilibrium

// Settings of the input (defaults in brackets).
extern int Varnok_Achsen_yz;             // 1 y/z naming, 0 x/y [1]
extern double Varnok_Laengenfaktor;      // m per input length unit [0.01]
extern double Varnok_Kraftfaktor;        // input forces to MN [1, / 1000 after reading]
extern double Varnok_Toleranz;           // second value of ITER, no effect [1e-4]
extern int Varnok_Iterationen;           // step limit of the iteration [200]
extern int Varnok_Protokoll;             // trace switch [0]
extern int Varnok_Kurzliste;             // short point table [0]
extern double Varnok_Grenzen[4];         // extents: max u, min u, max v, min v, m (each from 0)
extern int Varnok_Bild_gedreht;          // 1 once the page has turned the model
extern double Varnok_Schwerpunkt[2];     // centroid of the transformed section, m
extern double Varnok_Hauptachsenwinkel;  // principal axis of the largest moment, rad

extern int Varnok_Felder_angelegt;  // 1 while the tables exist

// Frees the tables; with nur_freigeben != 0 stops there (0). Otherwise allocates
// them zeroed for the counts and returns 1; 0 with a message for a count below 0
// or more than Varnok_LF_max load cases.
int Varnok_Felder_anlegen(int nur_freigeben);

// Stores the name of case i; 0 (nothing stored) for i outside 1..Varnok_LF_max or a
// name longer than Varnok_LF_Name_Laenge characters.
int Varnok_LF_Name_setzen(int i, const std::string &Name);

// Tables freed, counts 0, settings at their defaults.
void Varnok_Querschnitt_zuruecksetzen();
