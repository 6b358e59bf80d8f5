// Picture and view commands: the "Bilder" menu, the picture and 3D toolbars, zoom,
// stepping through cases and quantities, drawing factors, and the result selector's
// choice. They only change the shared display state; the view's next pass draws it.
#pragma once
#include <vector>

struct Befehlseintrag;

// Next and previous case (picture mode 1), quantity (mode 2), bracing page or
// influence-line quantity, with the wrap rules of each; the selector follows.
void Bild_plus();
void Bild_minus();
// The user chose entry sel of the result selector (-1: none).
void Statuswahl_geaendert(int sel);

// Drawing factors: x1.25, /1.25 or back to 1 (mode 1: kinds 2..10, mode 2: the
// factor of the kind shown).
enum class Faktoraenderung { groesser, kleiner, eins };
void Zeichenfaktor_aendern(Faktoraenderung a);

// "Bild neu": screen factor 10, scroll position 0, tool pages off.
void Bild_neu();
// Zoom steps of the screen factor, kept within Screenfaktor_min..Screenfaktor_max.
constexpr double Screenfaktor_min = 1.0;
constexpr double Screenfaktor_max = 50.0;
void Bild_groesser();
void Bild_kleiner();

// "Zeit plus" (+1) and "Zeit minus" (-1).
void Zeit_plus_minus(int d);

// The 3D view: a step of +-5 degrees about z (Achse 0), y (1) or x (2), chained with
// the view angles; the stored views.
constexpr double Drehschritt = 0.08726646111111111;  // 5 degrees [rad]
void Ansicht_drehen(int Achse, int Richtung);
void Ansicht_Ursprung();
void Ansicht_xy();
void Ansicht_xz();
void Ansicht_yz();

// The result selector's choice becomes Statuswahl_geaendert (the frame connects it).
void Ergebnisauswahl_verbinden();

// Appends the picture and view commands with their rules to the command table.
void Bildbefehle_eintragen(std::vector<Befehlseintrag> &Tabelle);
