// Result list of the stress-strain module: head, materials in use, geometry,
// transformed section values and the strain and stress table of a load case.
#pragma once
#include <cstdio>
#include <string>

// Section values of the last run, transformed to the reference modulus (m, m², m⁴).
struct Varnok_Flaechenwerte {
  double E_Bezug = 0;
  double A = 0, Su = 0, Sv = 0;
  double Iy0 = 0, Iz0 = 0, Iyz0 = 0;  // about the origin
  double uS = 0, vS = 0;
  double Iy = 0, Iz = 0, Iyz = 0;  // about the centroid
  double Imax = 0, Imin = 0, phi = 0;
};
extern Varnok_Flaechenwerte Varnok_Werte;

// Computes Varnok_Werte, Varnok_Schwerpunkt and Varnok_Hauptachsenwinkel; returns the
// reference modulus (0 when the section has no modulus: then no values).
double Flaechenwerte_berechnen();
// Head, materials, geometry (when nothing is to be computed) and section values.
void Materialliste_drucken(FILE *f, const std::string &Titel);
// Strains and stresses of the current results at every contour point and point area.
void Punkttabelle_drucken(FILE *f);
// First smallest and first largest of werte[von..bis]; both von when bis - von <= 1.
void Extremstellen_suchen(int von, int bis, const double *werte, int *i_min, int *i_max);
