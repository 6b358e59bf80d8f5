// Rules of the save-and-calculate dialog and of the print selection.
#include "shell/DlgFileRW_Regeln.h"

#include "analysis/Auswertestand.h"
#include "analysis/Optionsregeln.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "stressstrain/Varnok_Zustand.h"

int Druck_Auswahl = 0;

namespace {
constexpr int Kombination_Laenge = 255;  // room of the combination in the job settings
}

void DlgFileRW_laden(DlgFileRW_Zustand &z) {
  Dateiliste_fuellen(Eingabedatei_Name, z.Dateien);
  // A stored combination takes precedence. Without one, a sample is offered that names a second
  // load case only if more than one exists.
  z.Kombination = !Opt2Text.empty() ? Opt2Text : nFaelleAngelegt > 1 ? "1:1.35  2:1.5" : "1:1.5";
  z.Lastfaelle.clear();
  z.Stabausfall_sichtbar = ZD_Staebe_vorhanden();
  if (z.Stabausfall_sichtbar) {
    z.Lastfaelle = Lastfallzeilen(nLaFa, "%2i   %s");
    z.Stabausfall = mit_Stabausfall != 0;
    if (Zeichen_zaehlen(z.Kombination) <= 2) z.Kombination = "1:1.0";
  } else {
    z.Stabausfall = 0;
    // The global switch is cleared already on loading, so cancelling the dialog does not bring
    // member failure back for a model without such members.
    mit_Stabausfall = 0;
  }
}

bool DlgFileRW_pruefen(const DlgFileRW_Zustand &z, Feldfehler &f) {
  if (!z.Stabausfall_sichtbar || !z.Stabausfall) return true;
  // The length is checked first; if it fails, the second check is skipped and f keeps the length
  // error.
  return Laenge_zulaessig(z.Kombination, Kombination_Laenge, 1003, f) &&
         Kollektiv_pruefen(z.Kombination, 1003, f);
}

void DlgFileRW_uebernehmen(const DlgFileRW_Zustand &z) {
  // The combination is stored even when member failure is off, so the next opening offers it
  // again.
  Opt2Text = z.Kombination;
  mit_Stabausfall = (ZD_Staebe_vorhanden() && z.Stabausfall) ? 1 : 0;
}

void Druckauswahl_laden(Druckauswahl_Zustand &z) {
  z.Startseite = Seiten_Nr;
  z.Praefix = Seiten_Praefix;
  // In page mode 2 the stress-strain results decide whether a result list can be printed,
  // otherwise those of the analysis.
  z.Ergebnisse_frei = Seiten_Modus == 2 ? Varnok_Ergebnisse[0] != 0 : Ergebnisse_vorhanden != 0;
  z.Eingabeliste_frei = RQ_Modus == 0;
  z.Anhang_frei = Liste_Anhang_voll != 0;
}

bool Druckauswahl_pruefen(const Druckauswahl_Zustand &z, Feldfehler &f) {
  return Ganzzahl_im_Bereich(z.Startseite, 0, 99999, 1003, f);
}

void Druckauswahl_uebernehmen(const Druckauswahl_Zustand &z) {
  // The request is built from zero, and a choice that is not available is ignored even if ticked.
  // Drawing and results give bits 1, 2 and 5. With nothing ticked it stays 0, but page number and
  // prefix are still stored.
  Druck_Auswahl = 0;
  if (z.Zeichnung) Bit_setzen(1, &Druck_Auswahl);
  if (z.Ergebnisse && z.Ergebnisse_frei) Bit_setzen(2, &Druck_Auswahl);
  if (z.Eingabeliste && z.Eingabeliste_frei) Bit_setzen(3, &Druck_Auswahl);
  if (z.Anhang && z.Anhang_frei) Bit_setzen(4, &Druck_Auswahl);
  if (Druck_Auswahl) Bit_setzen(5, &Druck_Auswahl);
  Seiten_Nr = z.Startseite;
  Seiten_Praefix = z.Praefix;
}

void Druckauswahl_abbrechen() { Druck_Auswahl = 0; }
