// One reset of the program state, calling the reset of every owner.
#include "ablauf/Programmzustand.h"

#include "ablauf/Blockbearbeitung.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Ergebnisdatei.h"
#include "ablauf/Startaufgabe.h"
#include "ablauf/Studienschritt.h"
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Auswertestand.h"
#include "analysis/Eigenpaare.h"
#include "analysis/Potenzreihenstab.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "analysis/Verzweigungslast.h"
#include "design/MKappa.h"
#include "design/RQ_Werkzeug.h"
#include "design/Stabnachweis.h"
#include "drawing/Bildfenster.h"
#include "drawing/Projektion.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "drawing/Zeitkurve.h"
#include "dynamics/Eigenfrequenzen.h"
#include "dynamics/Einmassenschwinger.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Zufall.h"
#include "listen/Listen2D.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Dreiecktabelle.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Knotenformen3D.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Profiltabellen.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bemassung.h"
#include "pictures/Bildzustand.h"
#include "pictures/Lastzeilen.h"
#include "pictures/Lastzugauswertung.h"
#include "pictures/Perspektive.h"
#include "pictures/Teilsystem.h"
#include "pictures/Zeichnen.h"
#include "pictures/Zeitkurvenbild.h"
#include "results/Fallspalten.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"
#include "stressstrain/Aussteifung.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Polygonquerschnitt.h"
#include "stressstrain/Varnok_Querschnitt.h"
#include "stressstrain/Varnok_Zustand.h"

// Puts the global state back by calling the reset function of each module that owns a part of it;
// no state is kept here. The three functions are nested: the full reset runs the input reset, and
// that one ends with the defaults of a new input. Order matters, because a later call has the last
// word over whatever an earlier one also sets.
void Eingabezustand_zuruecksetzen() {
  Modell_zuruecksetzen();  // with the node, support, section and load parsers
  Zerleger_zuruecksetzen();
  Auswahl_zuruecksetzen();
  Formelsprache_zuruecksetzen();
  Dreiecke_zuruecksetzen();
  Hilfsknoten_zuruecksetzen();
  // Last, so that none of the resets above can overwrite a default.
  Eingabe_Vorgaben_setzen();
}

// Runs at the end of Eingabezustand_zuruecksetzen, so a caller of that function need not call it
// again.
void Eingabe_Vorgaben_setzen() {
  Vorgaben_setzen();
  Analyse_Vorgaben_setzen();
  Protokoll_Vorgaben_setzen();
}

// State that an input leaves behind belongs in Eingabezustand_zuruecksetzen, which
// Rechnen_ohne_Fenster runs alone before reading; a reset added only here would not take place
// between two inputs.
void Programmzustand_zuruecksetzen() {
  // Analysis arrays first: they were sized from the model counts.
  Rechenstand_zuruecksetzen();
  Systemrechnung_zuruecksetzen();
  Verzweigungslast_zuruecksetzen();
  Eigenpaare_zuruecksetzen();
  Potenzreihenstab_zuruecksetzen();
  Reihenwarnung_zuruecksetzen();
  // Analyse_Vorgaben_setzen follows further down, inside Eingabezustand_zuruecksetzen; where both
  // set the same option, the default of a new input stands.
  Analyseeinstellungen_zuruecksetzen();
  Zeitverlauf_zuruecksetzen();
  Eigenfrequenzen_zuruecksetzen();
  Einmassenschwinger_zuruecksetzen();

  Dateibefehle_zuruecksetzen();
  Startaufgabe_zuruecksetzen();
  Eingabe_zuruecksetzen();
  Blocklisten_zuruecksetzen();
  Blockbearbeitung_zuruecksetzen();
  Para_zuruecksetzen();
  Dynamikzeilen_zuruecksetzen();
  Profiltabellen_zuruecksetzen();
  Strukturtyp_zuruecksetzen();
  // Comes after the whole analysis group, which still needs the model counts, and after the block
  // lists and parameters, so the defaults are laid over those already reset.
  Eingabezustand_zuruecksetzen();

  Auswertestand_zuruecksetzen();
  Ergebnisdatei_zuruecksetzen();
  // Here the order is the reverse of the analysis options: Protokoll_Vorgaben_setzen has already
  // run, so what this reset sets is final.
  Protokoll_zuruecksetzen();
  MaxMin_zuruecksetzen();
  MaMi_Meldung_zuruecksetzen();
  Fallspalten_zuruecksetzen();
  Lastzeilen_zuruecksetzen();
  Bemassung_zuruecksetzen();
  Bemessungslauf_zuruecksetzen();
  MKappa_zuruecksetzen();
  Stabnachweis_zuruecksetzen();
  RQ_Werkzeug_zuruecksetzen();
  // 0 selects the German words, as in Suchwort. A caller that wants English must set it after this
  // reset.
  englisch = 0;

  Seitenzustand_zuruecksetzen();
  Zeichenschicht_zuruecksetzen();
  Blatt_zuruecksetzen();
  Ansicht_zuruecksetzen();
  Bildfenster_zuruecksetzen();
  Kurvenpuffer_zuruecksetzen();
  Zeitkurven_zuruecksetzen();
  Lastzugauswertung_zuruecksetzen();
  Seitenmodus_zuruecksetzen();
  Bildzustand_zuruecksetzen();
  Zeichnen_zuruecksetzen();
  Blattraender_zuruecksetzen();
  Werkzeugseiten_zuruecksetzen();
  Anforderungen_zuruecksetzen();
  Teilsystem_zuruecksetzen();
  Perspektive_zuruecksetzen();
  Studienschritt_zuruecksetzen();

  // The section and bracing tools keep results between commands, as Aussteifung_bearbeiten does in
  // Aussteifung_Stand. Eingabezustand_zuruecksetzen does not call their resets, so reading a new
  // input does not run them.
  Varnok_Zustand_zuruecksetzen();
  Varnok_Querschnitt_zuruecksetzen();
  Dehnungsebene_zuruecksetzen();
  Materialbibliothek_zuruecksetzen();
  Aussteifung_zuruecksetzen();
  Polygonquerschnitt_zuruecksetzen();
  // No step follows, so the random state is left exactly as this reset puts it.
  Zufall_zuruecksetzen();
}
