// Bracing page: the stiffness picture and the load-case pictures of the last bracing
// computation, laid out in a grid on the sheet.
#pragma once

class Zeichenflaeche;

// Draws the page from the computation kept in memory; nothing but the frame without a
// usable result (fewer than three entries, no stiffness, no extent).
void Aussteifung_zeichnen(Zeichenflaeche &dc);
// Preparation before a paint: brings the page's picture switches into their range.
void Aussteifungsseite_vorbereiten();
