// Load pictures: the loads of a load case, a combination or the collective of the
// second-order and buckling jobs, drawn load case by load case on shared offset tables;
// the node-load sums of the node-force pictures.
#pragma once
#include <vector>

class Zeichenflaeche;

// Offsets and counters that all loads of one picture share, so that the loads of the
// load cases of a combination stack beside each other (1-based, sized from the model).
struct Lastversatz {
  std::vector<double> Stabversatz;      // [1..nStab] outward offset of the next load on each member
  std::vector<int> Stablastzahl;        // [1..nStab] load ranges that met each member
  std::vector<double> Knotenversatz;    // [1..nKnot] next vertical, moment or inclined load at each node
  std::vector<double> Knotenversatz_H;  // [1..nKnot] next horizontal load at each node
  bool Reaktionen_gezeichnet = false;   // the reactions of the picture's case stand (drawn once)
};

// One load case of a picture with the factor it is drawn with.
struct Lastbild_Anteil {
  int Fall;
  double Faktor;
  bool operator==(const Lastbild_Anteil &) const = default;
};
// The load cases that picture case k draws, in order: the collective of the PARA line
// (job 2, job 4, or member failure with results), the load case k itself, or the load
// cases of combination k with non-zero factors; nothing for any other k.
std::vector<Lastbild_Anteil> Lastbild_Anteile(int k);

// Draws the loads of picture case k in window Fenster with the extents of the picture
// (in this order: x min, x max, y min, y max). Always 1.
int Lastbild_zeichnen(Zeichenflaeche &dc, int Fenster, int k, double xmin, double xmax, double ymin,
                      double ymax);
// The loads of load case c (Lastfaktor_aktuell set by the caller): picture state, and for
// the 3D types the spatial arrows of reactions and node loads. 0 when nothing of the load
// case's lines was drawn, else 1.
int LaFa_zeichnen(Zeichenflaeche &dc, int Fenster, int c, double xmin, double xmax, double ymin, double ymax,
                  Lastversatz &V);

// Sums of the node loads of components 1, 2, 3 (H, V, M; grillage KX, KV, KY) at the node
// in the case (a load case or a combination), with the time factor of dynamic loads.
void Knotenlasten_summieren(int Fall, int Knoten, double &H, double &V, double &M);
// The same over components 1..6 into Werte[1..6] (Werte[0] untouched).
void Knotenlasten_summieren_3D(int Fall, int Knoten, double Werte[7]);
