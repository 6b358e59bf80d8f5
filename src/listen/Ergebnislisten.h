// The result lists of the structure types, called by the result-list driver with the open
// result file after the input echo.
#pragma once
#include <cstdio>

void Ergebnisliste_2D_drucken(FILE *f);          // plane frames and grillages
void Ergebnisliste_Fachwerk3D_drucken(FILE *f);  // spatial trusses
void Ergebnisliste_Stabwerk3D_drucken(FILE *f);  // spatial frames
void ThIII_Geometrie2D_drucken(FILE *f);         // third-order run, all types but the spatial frame
void ThIII_Geometrie3D_drucken(FILE *f);         // third-order run of a spatial frame
