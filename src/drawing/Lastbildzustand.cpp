// Load-picture state and the shared arrow lengths and sign colours of the load pictures.
#include "drawing/Lastbildzustand.h"

#include <cmath>

#include "drawing/Bildfenster.h"
#include "drawing/Zeichenvorgaben.h"

// Holds the shared state of the load picture in hand and derives arrow spacing, arrow lengths and
// sign colours. Lastbild_beginnen reads the scale of its window from VP_Massstab, so that window
// must be set up first. Pfeillaenge_bestimmen depends on its arguments alone, while
// Lastfarbe_setzen changes the shared Farbe_aktuell.
double Lastbild_xmin = 0, Lastbild_xmax = 0, Lastbild_ymin = 0, Lastbild_ymax = 0;
double Lastbild_Skala = 1;
double Pfeil_Abstand = 0;
int Lastbild_Fall = 0;
double Lastfaktor_aktuell = 0;
const Zeilenliste *Lastliste_aktuell = nullptr;
Zeilenliste Perspektive_Liste;
int Lastzug2_zeichnen = 0;
int Lastzug_Animation = 0;
double Lastbild_maxEinzellast = 1e-20, Lastbild_maxStreckenlast = 1e-20;

void Lastbild_beginnen(int Fenster, double xmin, double xmax, double ymin, double ymax, double Zeichenfaktor,
                       bool zehnfach, double maxEinzellast, double maxStreckenlast) {
  Lastbild_xmin = xmin, Lastbild_xmax = xmax, Lastbild_ymin = ymin, Lastbild_ymax = ymax;
  Lastbild_Skala = Bildfenster_gueltig(Fenster) ? VP_Massstab[Fenster] : 0.0;
  // Dividing by the scale turns sheet mm into world units: with factor 1 and scale 0.5, 5 mm
  // become 10 units.
  Pfeil_Abstand = Lastbild_Skala > 0 ? 5 * Zeichenfaktor / Lastbild_Skala : 0.0;
  if (zehnfach) Pfeil_Abstand *= 10;
  // The input's values stay as they are; only the picture's references avoid 0.
  Lastbild_maxEinzellast = maxEinzellast == 0 ? 1e-20 : maxEinzellast;
  Lastbild_maxStreckenlast = maxStreckenlast == 0 ? 1e-20 : maxStreckenlast;
}

// With Laenge 10, Bezug 100 and Mindestanteil 0.2, a value of -50 gives -5, 5 is raised to 2, and
// 150 stops at 10.
double Pfeillaenge_bestimmen(double Laenge, double Wert, double Bezug, double Mindestanteil) {
  const double s = Wert < 0 ? -1.0 : 1.0, v = std::fabs(Wert);
  if (v < 1e-6) return 0;
  if (Bezug == 0 || v >= Bezug) return s * Laenge;
  if (v < Mindestanteil * Bezug) return s * Laenge * Mindestanteil;
  return s * Laenge * v / Bezug;
}

void Lastfarbe_setzen(double Wert) { Farbe_aktuell = Wert > 0 ? Farbe_Rot : Farbe_Orange; }

void Lastbildzustand_zuruecksetzen() {
  Lastbild_xmin = Lastbild_xmax = Lastbild_ymin = Lastbild_ymax = 0;
  Lastbild_Skala = 1;
  Pfeil_Abstand = 0;
  Lastbild_Fall = 0;
  Lastfaktor_aktuell = 0;
  Lastliste_aktuell = nullptr;
  Perspektive_Liste.clear();
  Lastzug_Animation = 0;
  Lastzug2_zeichnen = 0;
  Lastbild_maxEinzellast = Lastbild_maxStreckenlast = 1e-20;
}
