// Load-picture state: the record that describes the load picture and the load case in
// hand, read by every load drawing routine, and the arrow lengths and sign colours those
// routines share. Drawing state only: nothing here writes the model.
#pragma once
#include "model/Blocklisten.h"

extern double Lastbild_xmin, Lastbild_xmax;  // extents of the picture [world units]; points are
extern double Lastbild_ymin, Lastbild_ymax;  // shifted by (-Lastbild_xmin, -Lastbild_ymin)
extern double Lastbild_Skala;                // sheet mm per world unit of the picture window
extern double Pfeil_Abstand;                 // base arrow length and stacking step [world units]
extern int Lastbild_Fall;                    // case of the picture (load case, combination, load step)
extern double Lastfaktor_aktuell;            // factor of the load case being drawn
// The list the load lines of the picture are read from (the load list, or the lines of the
// perspective window for influence lines); set by the load-line interpreter, null before.
extern const Zeilenliste *Lastliste_aktuell;
// Load lines of the influence-line job: written by the influence-line evaluation and the
// perspective window, read by the load pictures of that job in place of the load list.
extern Zeilenliste Perspektive_Liste;
extern int Lastzug_Animation;  // the perspective window animates a load train
extern int Lastzug2_zeichnen;  // the trains at the largest influence value: drawn in blue
// References of the arrow lengths: the largest point and distributed load of the input,
// never 0 (the drawing routines divide by them).
extern double Lastbild_maxEinzellast, Lastbild_maxStreckenlast;

// Start of a load case of a picture in window Fenster: extents, scale, arrow spacing
// (5 mm on the sheet times the drawing factor of the load pictures, ten times that with
// zehnfach, the animated train) and the two references from the input's largest loads.
// A window outside 0..10 or without a scale leaves the spacing 0.
void Lastbild_beginnen(int Fenster, double xmin, double xmax, double ymin, double ymax, double Zeichenfaktor,
                       bool zehnfach, double maxEinzellast, double maxStreckenlast);

// Signed drawing length of a load arrow or block: the full Laenge at or above the
// reference (or with a reference of 0), in proportion below it, never below
// Mindestanteil of it; 0 for a value below 1e-6.
double Pfeillaenge_bestimmen(double Laenge, double Wert, double Bezug, double Mindestanteil);
// Farbe_aktuell by the sign of a load: red above 0, orange otherwise.
void Lastfarbe_setzen(double Wert);

// Start values of the record.
void Lastbildzustand_zuruecksetzen();
