// Installs the view's services (tool windows, printing, page export) of the window program.
#pragma once

// Before the first view is made: a view takes its tool windows when it is made.
void Ansichtsdienste_einrichten();
// "Seitenansicht": the drawing page in Qt's print preview.
void Seitenansicht_zeigen();
// "Druckereinrichtung": Qt's page set-up of the program's printer.
void Druckereinrichtung_zeigen();
