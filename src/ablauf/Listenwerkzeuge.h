// Commands of the list-driven tools beside the frame analysis: bracing walls and polygon
// section values. Each edits the shared tool list in the block editor, keeps it in its
// file in the work folder and runs the tool at the editor's close.
#pragma once

// "Extras > Aussteifung": edit, compute, print into the appendix, show the bracing page.
void Aussteifung_bearbeiten();
// "Extras > Var_nok > Zustand I": edit and read the polygon, show its page.
void Polygonquerschnitt_eingeben();
// Registers both tool pages with the central draw routine.
void Listenwerkzeugseiten_eintragen();
