// Choices of the result lists ("Protokolle erstellen für"): the globals every list reads,
// and the rules of the protocol dialog without a window (what it shows, enables and
// clears, how the member words are applied, what OK writes back).
// Control ids in the comments are those of the dialog in results/ui.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "jx_Lib/Feldpruefung.h"

// ---- Settings read by the lists (bits counted from 1) ----
extern int Protokoll_Eingabe;           // bits 1-5: input echo of nodes, materials, sections, members, loads
extern int Protokoll_Ergebnisse;        // bits 1-3 support forces of cases, combinations, max/min;
                                        // bits 4-6 node deformations of cases (1st eigenform), combinations
                                        // (higher eigenforms), max/min
extern int Protokoll_alleStaebe;        // 1: the member boxes apply to all members, 0: to Protokoll_StabText
extern std::string Protokoll_StabText;  // member numbers / ranges, or "QUER" and a section name
extern int Protokoll_SchnittLaFa, Protokoll_SchnittLaKo, Protokoll_SchnittMaMi, Protokoll_SchnittExtrem;
extern int Protokoll_BemLaFa, Protokoll_BemLaKo, Protokoll_BemMaMi, Protokoll_BemExtrem;
extern int Protokoll_StabVerf, Protokoll_StabVerfLaKo, Protokoll_StabVerfMaMi, Protokoll_StabVerfExtrem;
// Case selections: 1 forces/design of cases, 2 of combinations, 3 member and node deformations
// of cases, 4 of combinations, 5 support forces of cases, 6 of combinations ("alle" = all).
extern std::string AuswahlText1, AuswahlText2, AuswahlText3, AuswahlText4, AuswahlText5, AuswahlText6;
extern int Protokoll_Knotenwahl;             // 0 all nodes, 1 the nodes of Knotenauswahl_Protokoll
extern std::string Knotenauswahl_Protokoll;  // node selection, "alle" for all
extern int Dlt_Ausgabe;                      // continuous-beam output: 0 off, 10 with tenth points, 3 minimal
extern double Dlt_Grenzwert;                 // |N| [kN] (|Mt| [kNm]) below which a member gets it
extern int bUmlagerung;                      // design with moment redistribution
extern int bHochduktil;                      // reinforcing steel of high ductility (redistribution limits)
extern int Schubbemessung_voll;              // shear design for the full load (combination VOLL-S)
extern int Dlt_Bemessung;                    // continuous-beam output with design
extern int Betonspannungsnachweis;           // stress checks also for concrete sections
extern int Protokoll_bestaetigt;             // the dialog was closed with OK
extern std::vector<std::string> ListeDruck;  // one "%i" line per member: its print word StabDruck

constexpr int Auswahltext_Laenge_max = 132;  // characters of a selection edit

// Bits of the member print word StabDruck.
enum Stabdruck_Bit {
  Druck_SchnittLaFa = 1,
  Druck_SchnittLaKo = 2,
  Druck_SchnittMaMi = 3,
  Druck_SchnittExtrem = 4,
  Druck_BemLaFa = 5,
  Druck_BemLaKo = 6,
  Druck_BemMaMi = 7,
  Druck_BemExtrem = 8,
  Druck_VerfLaFa = 9,
  Druck_VerfLaKo = 10,
  Druck_VerfMaMi = 11,
  Druck_VerfExtrem = 12,
  Druck_Dlt = 13,
  Druck_Umlagerung = 14,
  Druck_Dlt_minimal = 15,
};

// Start values of every setting above (program start, tests).
void Protokoll_zuruecksetzen();
// The settings the program defaults of a new input set: selections "alle", limit 11,
// continuous-beam output off, no concrete stress checks.
void Protokoll_Vorgaben_setzen();

// ---- The dialog without a window ----
struct Protokoll_Schalter {
  int an = 0;
  bool aktiv = true;
};
struct Protokoll_Feld {
  std::string Text;
  bool aktiv = true;
};

struct Protokoll_Zustand {
  // Check boxes by control id: 1004-1012, 1017-1031, 1039, 1051, 1052, 1057.
  std::map<int, Protokoll_Schalter> Box;
  // Edits by control id: 1003, 1014, 1016, 1038, 1032, 1137 (selections), 1013 members,
  // 1015 nodes.
  std::map<int, Protokoll_Feld> Feld;
  double Grenzwert = 11;               // 1040, 0 .. 1e20 (enabled with 1024)
  int alleStaebe = 1;                  // radios 1035 (1) / 1034 (0)
  int AusgabeTHII = 0;                 // radios 1036, 1037, 1047
  int Knotenwahl = 0;                  // radios 1048 (0) / 1049 (1)
  int Minimalausgabe = 0;              // radios 1050 (0) / 1120 (1)
  bool Dlt_waehlbar = true;            // 1024 enabled (not for spatial types)
  bool Dlt_Felder_aktiv = false;       // 1040, 1050, 1120 (and 1039, 1051, 1052) enabled: 1024 is on
  std::vector<std::string> Fallliste;  // list 1001
  int OK = 0;                          // 1 after OnInitDialog, 0 after Cancel

  Protokoll_Schalter &operator[](int id) { return Box[id]; }
  int an(int id) const;
};

// OnInitDialog: fills the state from the settings, applies the restrictions, matches the switches.
void Protokoll_laden(Protokoll_Zustand &z);
// After a click on a box of the result matrix or on 1024 (and at the end of loading).
void Protokoll_Schalter_abgleichen(Protokoll_Zustand &z);
// Button 1092: clears the twelve member boxes.
void Protokoll_Schalter_loeschen(Protokoll_Zustand &z);
// Button 1000 (and part of OK): the word of the member boxes replaces StabDruck of the chosen members.
void Protokoll_Staebe_bestaetigen(const Protokoll_Zustand &z);
// The checks of OK: the limit 1040 from 0 to 1e20, the edits at most 132 characters,
// and every number range of the selections readable ("Bereich nicht zulässig: ...").
bool Protokoll_pruefen(const Protokoll_Zustand &z, Feldfehler &f);
// Each selection text in force that holds a range it cannot read, as a line for
// ListeMeldung: "Ergebnisliste ??: " + what it selects + the text + "  ->  " + reason.
std::vector<std::string> Auswahltexte_Fehler();
// OK (after the checks): writes every choice back, applies the members, rebuilds ListeDruck.
void Protokoll_uebernehmen(Protokoll_Zustand &z);
// Cancel: the settings stay as they were.
void Protokoll_abbrechen(Protokoll_Zustand &z);
// Typing in 1013 selects "für folgende Stäbe"; typing in a selection edit "für alle Stäbe";
// choosing "für alle Stäbe" empties 1013. Likewise 1015 and the node radios.
void Protokoll_Stabtext_getippt(Protokoll_Zustand &z);
void Protokoll_Auswahltext_getippt(Protokoll_Zustand &z);
void Protokoll_alle_Staebe_gewaehlt(Protokoll_Zustand &z);
void Protokoll_Knotentext_getippt(Protokoll_Zustand &z);
void Protokoll_alle_Knoten_gewaehlt(Protokoll_Zustand &z);
// Button "?": the instructions, shown as a box of kind 1 with the caption "Hinweis".
std::string Protokoll_Hinweistext();
void Protokoll_Hinweis_zeigen();
