// The page of the linear single-mass oscillator: its data, and the magnification curve
// or the Runge-Kutta time history with the force, drawn through the x-y diagram; in the
// dialog's preview also the moving mass with its forces.
#pragma once

class Zeichenflaeche;

// Draws into picture window 1 with the diagram box x0, y0, Breite, Hoehe [mm]. Seite 1:
// the page (frame first, Bild becomes 0); Seite 0: preview frame Bild (1, 2, ...), which
// the page may clamp and which slides the time window from the middle on.
void Einmassenschwinger_zeichnen(int &Bild, Zeichenflaeche &dc, int Seite, double x0, double y0,
                                 double Breite, double Hoehe);
// The whole page as the central draw routine shows it (upright).
void Einmassenschwingerseite_zeichnen(Zeichenflaeche &dc);
// One frame of the dialog's preview on a device in 0.1 mm units with (0, 0) at the lower
// left: the page in preview mode and the line of the undamped eigenvalues. The picture
// windows and the device scale of the page are kept.
void Einmassenschwinger_Vorschau_zeichnen(Zeichenflaeche &dc, int &Bild);
