// Central draw routine: the one entry into page drawing for screen, printer, clipboard
// and export, and the preparation that the request dispatcher runs before it.
#pragma once
#include <string>
#include <vector>

class Zeichenflaeche;

// Pages in the order of their choice; the first whose mode is set wins.
enum class Seitenart {
  Leerblatt,           // Leerseite
  Aussteifung,         // Aussteifung_Modus
  Einmassenschwinger,  // EMS_Modus
  MKappa,              // RQ_Modus = 1
  Polygonquerschnitt,  // Seiten_Modus = 1
  Varnok,              // |Seiten_Modus| >= 2
  Ergebnisblatt,       // otherwise
};
// Title of a tool page's strip (empty for the sheet and the blank page).
std::string Werkzeugtitel(Seitenart s);
Seitenart Seite_waehlen();

// What the preparation decided for the result sheet; zeichnen draws from it.
struct Ergebnisblatt_Plan {
  int vorbereitet = 0;       // a result sheet has been prepared
  int nur_Rahmen = 0;        // nothing switched on: the page frame alone
  int Modus = 0;             // picture mode of the result pictures (1, 2; any other: none)
  int Fall = 0;              // picture mode 1: the case shown
  int System = 0;            // the system picture is drawn
  std::vector<int> Bilder;   // mode 1: the kinds in drawing order; mode 2: the cases in order
  int Bildzahl = 0;          // n: cells asked for (text field, inserted picture, system, pictures)
  int ohne_Eigenformen = 0;  // eigenforms wanted but none found: the sheet ends after the system picture
  int Bildanzahl_ganz = 0;   // system and result pictures planned, before a page run's part
};
extern Ergebnisblatt_Plan Blattplan;

// Everything a page needs computed before it is drawn: the picture switches and run
// counters, the displayed part, the member colours and lengths, the time step of
// dynamic results, a tool page's run. The request dispatcher calls it before a
// paint, print or copy, outside the paint; it may change the model and write files.
void Seite_vorbereiten();

// Draws the page the page modes choose (blank sheet, tool pages, result sheet).
// Draws only: it never changes the model, the block lists or a file.
void zeichnen(Zeichenflaeche &dc);
// The page frame and nothing else (its blank-page raster belongs to the frame).
void Leerblatt_zeichnen(Zeichenflaeche &dc);
// Undoes the narrowing of picture window 1 by the picture margins; with results keeps
// a copy of the picture switches.
void Blattraender_zuruecksetzen();

// The entry of the result selector that stands for the case the sheet shows in picture
// mode 1 (-1: none): load cases, combinations, iterations and eigenforms at their own
// number, the envelope 999 at "Max/Min", an influence line at its quantity.
int Auswahleintrag_des_Falls(int Fall);
// The entry for what the pictures show now: the case of picture mode 1, the kind of
// picture mode 2 (-1: none); and the selector set to it, so it never rests on its heading.
int Auswahleintrag_des_Bildes();
void Auswahl_des_Bildes_zeigen();
// What the entries of the result selector (filled for picture mode 1) stand for, in its
// order: cases, combinations, iterations or eigenforms by number, 999 the envelope, an
// influence line its quantity; headings left out. Auswahlfall_zeigen puts one of them on
// the sheet (prepare the page after it).
std::vector<int> Auswahlfaelle();
void Auswahlfall_zeigen(int Fall);

// Window title of the result sheet: the input name and the structure type.
std::string Ergebnisblatt_Titel();
// The cases of a case list of picture mode 2 in drawing order: 1..Anzahl of every
// range ("1 3 5..7 11..15..2"; empty: all 1..Anzahl), and 999 (the envelope) where
// listed when mit_Grenzlinie is set. Numbers below 1 are no cases.
std::vector<int> Fallliste(const std::string &Liste, int Anzahl, bool mit_Grenzlinie);

// Tool pages of other subsystems: how each is drawn, and what must be computed for it
// before a paint (a tool run). A page without a drawer stays empty.
using Seitenzeichner = void (*)(Zeichenflaeche &);
using Seitenrechner = void (*)();
void Werkzeugseite_eintragen(Seitenart Seite, Seitenzeichner Zeichner, Seitenrechner Rechner = nullptr);
void Werkzeugseiten_zuruecksetzen();

// A page run without a window (--seiten): a large model gets its loads and results too,
// for no user is there to switch them on.
void Seitenlauf_setzen(bool an);
// A page run gives a sheet more room by spreading its pictures over pages: the next
// sheets prepared draw, of the planned pictures (system picture first), Anzahl from
// Erstes on (0-based); Anzahl 0: all.
void Blattteil_setzen(int Erstes, int Anzahl);

// Start values of the plan (tests, new run).
void Zeichnen_zuruecksetzen();
