// Page modes: a tool page that replaces the result sheet. The draw routine picks the page by them.
#pragma once

extern int Seiten_Modus;       // 0 result sheet, 1 polygon section page, 2 stress-strain module pages,
                               // -2 after its editor was applied
extern int Aussteifung_Modus;  // 1: the bracing page is shown
extern int Leerseite;          // 1: blank page mode
extern int EMS_Modus;          // 1: the single-mass oscillator page is shown
extern int RQ_Modus;           // 1: the moment-curvature page of the reinforced-concrete tool is shown

void Seitenmodus_zuruecksetzen();  // all 0 (result sheet)
