// State of the stress-strain module that other subsystems ask about; the engine's reset.
#include "stressstrain/Varnok_Zustand.h"

#include "drawing/Seitenmodus.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Toolbox.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Lauf.h"
#include "stressstrain/Varnok_Querschnitt.h"

// Keeps the module's result flags and file names and picks the result list to show.
// Varnok_Zustand_zuruecksetzen clears this state and calls the reset of each engine part, so new
// state kept between runs needs its reset there.
int Varnok_Ergebnisse[3] = {0, 0, 0};
std::string Varnok_Datei;
std::string Varnok_Ergebnis;

void Varnok_Dateien_setzen(const std::string &Datei) {
  Varnok_Datei = Datei;
  Varnok_Ergebnis = Abgeleiteter_Name(Datei, "_erg.txt");
}

std::string Ergebnisliste_Datei() { return Seiten_Modus == 2 ? Varnok_Ergebnis : Ergebnisdatei_Name; }

void Varnok_Zustand_zuruecksetzen() {
  // Element 0 gates the page's results, so it must fall along with the tables.
  Varnok_Ergebnisse[0] = Varnok_Ergebnisse[1] = Varnok_Ergebnisse[2] = 0;
  Varnok_Datei.clear();
  Varnok_Ergebnis.clear();
  Materialbibliothek_zuruecksetzen();
  Varnok_Querschnitt_zuruecksetzen();
  Dehnungsebene_zuruecksetzen();
  MKappa_aktiv = 0;
  Varnok_Lauf_zuruecksetzen();
}
