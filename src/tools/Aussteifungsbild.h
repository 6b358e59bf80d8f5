// Bracing page: the stiffness picture and the load-case pictures of the last bracing
// computation, laid out in a grid on the sheet.
#pragma once

class Zeichenflaeche;
struct Aussteifung_Ergebnis;

// Draws the page from the computation kept in memory; nothing but the frame without a
// usable result (fewer than three entries, no stiffness, no extent).
void Aussteifung_zeichnen(Zeichenflaeche &dc);
// Preparation before a paint: brings the page's picture switches into their range.
void Aussteifungsseite_vorbereiten();
// The displacement factor of the case pictures that moves no corner of the slab by more
// than a tenth of its smaller side: a round 1, 2 or 5 times a power of ten; 1 when the
// slab does not move.
double Aussteifung_Verschiebungsfaktor(const Aussteifung_Ergebnis &E);
