// Input echo at the head of the result list (German or English by `englisch`), and the
// max/min rules the envelope tables of the result lists print above themselves.
#pragma once
#include <cstdio>
#include <string>

// Writes the echo of the input to the open stream and flushes it; the parts follow the
// flag word Protokoll_Eingabe (bit 1 nodes, 2 materials, 3 sections, 4 members, 5 loads).
// Members without material or section are listed, counted in nEingabeFehler, and end
// the member list. The echo only reads the model (it marks the nodes in use). Returns 1.
int Eingabe_drucken(FILE *f, const std::string &Titel);

// The MAMI rules that apply to one kind of result: 'S' internal forces, 'V' deformations,
// 'L' support forces. Nothing without MAMI lines.
void MaxMin_Regeln_drucken(FILE *f, char Art);
