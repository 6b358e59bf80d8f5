// The node-force picture: the forces that meet at one node for one case, drawn around
// the node into the picture frame of the node-force window.
#pragma once
#include <string>

#include "drawing/Zeichenflaeche.h"

// Resultant of the member-sum text at node n, case k, in global H, V, M.
struct Stabsumme {
  double H = 0, V = 0, M = 0;
  bool gefunden = false;  // a member of the text meets the node
};
Stabsumme Stabsumme_bilden(int n, int k, const std::string &Staebe);

// The resultant (H, V) split into the directions w1, w2 [degrees]; det = 0 when they
// are parallel and no split exists.
struct Zerlegung {
  double det = 0, F1 = 0, F2 = 0;
};
Zerlegung Stabsumme_zerlegen(double H, double V, double w1, double w2);

// Text lines of the member sum, as the picture writes them (one line when det = 0).
std::string Stabsumme_Zeile1(const std::string &Staebe, const Stabsumme &S, double w1, double w2);
std::string Stabsumme_Zeile2(const Stabsumme &S, double w1, double w2, double c1, double c2);

// Plane frames, grillages and 3D trusses. n and k are brought into range; returns 1
// when drawn, 0 when nothing was drawn. Schirmhoehe: screen height in pixels.
int Knotenkraefte_zeichnen_2D(Zeichenflaeche &dc, int &n, int &k, const std::string &Staebe, double w1,
                              double w2, double c1, double c2, int Schirmhoehe);

// 3D frames: Stabwahl "alle" or one member number; Komponenten the mask 1 "x", 2 "z",
// 4 "y", 8 "xx", 16 "zz", 32 "yy", 64 node loads and support sums.
int Knotenkraefte_zeichnen_3D(Zeichenflaeche &dc, int &n, int &k, const std::string &Stabwahl,
                              int Komponenten, int StabKoSy);
