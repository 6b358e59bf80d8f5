// Central draw routine: the one entry into page drawing for screen, printer, clipboard and export.
#pragma once

class Zeichenflaeche;

// Draws the page the page modes choose (blank sheet, tool pages, result sheet).
// Draws only: it never changes the model, the block lists or a file.
void zeichnen(Zeichenflaeche &dc);
// The page frame and nothing else.
void Leerblatt_zeichnen(Zeichenflaeche &dc);
