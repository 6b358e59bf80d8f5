// The perspective and animation window's engine side: the animation phase, the time of
// a dynamic case, the travel of load trains, and the picture of the window.
#pragma once
#include <string>
#include <vector>

#include "drawing/Lastbildzustand.h"
#include "drawing/Zeichenflaeche.h"
#include "pictures/Lastzugauswertung.h"

// The travel range Fahr_aMin .. Fahr_da is the train evaluation's, Perspektive_Liste the
// load-picture state's.
extern int Fahrrichtung;         // +1 or -1, direction of train 1
extern double Animationsfaktor;  // phase factor multiplied into the deflection scale
extern int Animationsrichtung;   // sign of the next phase step
extern int Lastzug1_Anzahl;      // loads of the first train line while the window is open

// Margin of the picture in logical units for the margin counter of the context menu.
int Perspektivrand(int Rand);

// One phase step before a picture: the direction turns at the ends of the swing, the factor
// moves by 0.1 when Neu is set; the system picture and the travel keep the factor 1.
void Animationsphase_fortschreiben(int Neu, int Bildart, int Fahrt);

// Dynamic kind of a case that counts for the lead-in: 2, 3 or 7, else 0.
int Stossart(int Fall);
// Time of a dynamic case before its picture: restart after the end, read of the stored step.
// Returns the pause wanted before the picture [ms].
int Zeitbild_vorbereiten(int Fall);
// After the picture: the pause at the first frame [ms]; the time moves on by one step.
int Zeitbild_abschliessen();

// Travel range from the FAHRT data of the load input.
void Fahrbereich_uebernehmen();
// One travel step of the trains at (a, b): train 1 runs to and fro, train 2 moves on at each
// turn of train 1 and starts again at its first position after its last.
void Fahrschritt(double &a, double &b);
// Running extremes of a travel: only a strictly larger value replaces the maximum, only a
// strictly smaller one the minimum (start -1e99 and 1e99).
struct Fahrextreme {
  double WertMax = -1e99, WertMin = 1e99;
  double aBeiMax = 0, aBeiMin = 0, bBeiMax = 0, bBeiMin = 0;
  void aufnehmen(double Wert, double a, double b);
};

// An angle in whole degrees within -360 .. 360 as the view keeps it (361 -> 1).
double Winkel_reduzieren(double Rad);

// What the picture draws. Bildart: 0 system, 2 deflection; Groesse the combo index
// 0 "...", 1 "N", 2 "Qz", 3 "My", 4 "Mt", 5 "Qy", 6 "Mz", 7 "BiLi".
struct Perspektivwahl {
  int KoSy = 0, Stabachsen = 0, Breite = 0, Hoehe = 0, Gelenke = 0, Lager = 1, Knotenachsen = 0;
  int Bildart = 0, Fall = 1, Groesse = 0, Rand = 0, Tempo = 0;
  double Faktor = 10.0;
  // Travel of load trains (influence lines): the trains as read, the positions ab1 and ab2
  // and the running extremes the frame adds its value to; no value without them.
  const Lastzug *Zug = nullptr;
  double PosA = 0, PosB = 0;
  Fahrextreme *Extreme = nullptr;
};
// Draws one frame on dc (0.1 mm units, y up, origin lower left). 0 when there is nothing to
// draw. Pause receives the wait the frame asks for before the next one [ms].
int Perspektive_zeichnen(Zeichenflaeche &dc, const Perspektivwahl &w, int &Pause);

// Start values of the travel and phase state.
void Perspektive_zuruecksetzen();
