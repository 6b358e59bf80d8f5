// Picture switches and display state of the result sheet: which kinds and cases are
// shown, the number switches, drawing factors, label thresholds, the run counters of
// the draw routine and what the last sheet laid out (extents, cells).
#pragma once
#include <string>

#include "drawing/Zeichenflaeche.h"

// Picture kinds, indices of Bild_ein and Zeichenfaktor; 0 and 12 unused. Kinds 7 to 9
// have their grillage, bedding and 3D twins.
constexpr int Bildart_System = 1;          // kind 1: system
constexpr int Bildart_Lasten = 2;          // kind 2: loads
constexpr int Bildart_N = 3;               // kind 3: normal force
constexpr int Bildart_Q = 4;               // kind 4: shear force
constexpr int Bildart_M = 5;               // kind 5: moment
constexpr int Bildart_Biegelinie = 6;      // kind 6: deflection (eigenforms, influence lines)
constexpr int Bildart_Verdrehung = 7;      // kind 7: rotation
constexpr int Bildart_w = 8;               // kind 8: w
constexpr int Bildart_u = 9;               // kind 9: u
constexpr int Bildart_Knotenkraefte = 10;  // kind 10: node forces
constexpr int Bildart_Stabilitaet = 11;    // kind 11: stability diagram
constexpr int Bildarten = 13;
extern int Bild_ein[Bildarten];
extern int Bild_ein_Kopie[Bildarten];  // copy taken at the end of each result sheet with results

extern int Bilder_Modus;      // 1 several kinds of one case, 2 one kind over a case list
extern int Bild_LaFa;         // case of picture mode 1; 999 the envelope
extern int Bild_LaFa_Anzahl;  // number of drawable cases
// Kinds of picture mode 2 (Bild_Art); 6 to 8 further kinds.
constexpr int Modus2_Lasten = 1;      // kind 1: loads
constexpr int Modus2_N = 2;           // kind 2: normal force
constexpr int Modus2_Q = 3;           // kind 3: shear force
constexpr int Modus2_M = 4;           // kind 4: moment
constexpr int Modus2_Biegelinie = 5;  // kind 5: deflection
constexpr int Modus2_Verdrehung = 6;  // kind 6: rotation (Mt of the 3D frame)
constexpr int Modus2_w = 7;           // kind 7: w (Qy of the 3D frame)
constexpr int Modus2_u = 8;           // kind 8: u (theta of the grillage, Mz of the 3D frame)
extern int Bild_Art;                  // kind of picture mode 2
extern std::string LaFa_Liste;        // cases of picture mode 2: "1 3 5..7 11..15..2 999"
extern int mit_System;                // picture mode 2: the system picture comes first
extern int Grenzlinie;                // the envelope is shown
extern int Eigenform_Bild;            // eigenforms are drawn
extern int Werte_anzeigen;            // value labels
// Number switches: system picture and result pictures, mode 1 and (2) mode 2.
extern int Stabnr_System, Stabnr_Zustand, Knotennr_System, Knotennr_Zustand, Mechanismen;
extern int Stabnr_System2, Stabnr_Zustand2, Knotennr_System2, Knotennr_Zustand2, Mechanismen2;
extern double Zeichenfaktor[12];  // user's drawing factor per kind (1 system, 2 loads, ...)
extern double Lastbild_Massstab;  // scale factor of the load pictures (Zeichenfaktor[Bildart_Lasten])
extern int Lastbild_gemerkt;      // load-picture switch kept while the envelope is shown in mode 1
extern int Lastbild_angefordert;  // the load picture belongs to the pictures being drawn
extern int Darstellung;           // flag word: bit 1 node numbers, 2 member numbers, 5 axes and origin
extern double Nullgrenze[4];      // label thresholds: [0] picture in hand, [1] N, [2] M, [3] Q
extern int Bildspalten;           // fixed layout: > 0 columns, < 0 minus the rows, 0 automatic
extern int Bild_eingefuegt;       // a picture file is inserted into the sheet
extern int Textfeld_ein;          // the text field of the input is switched on
extern int
    Gelenke_wie_Eingabe;   // moment hinges: 0 as entered, 1 one node hinge where at most one end is rigid
extern int pFenster;       // sheet option "Systembild mit Lasten"
extern int Kraftpfeile_N;  // sheet option: force arrows in the N picture
extern int bunt;           // picture choice: 0 black, 1 coloured
extern std::string Knotenkraft_Liste;  // picture choice: nodes of the node-force picture
extern double Zeichenfaktor_aktuell;   // drawing factor of the kind of picture mode 2

// Run counters: result sheets since the program start, and since the last program defaults.
extern int Zeichenlauf;
extern int Bild_Lauf;

// Result curves: point spacing 0 small (31 points per plane member), 1 medium, 2 large;
// bedding values t, q, m drawn in place of u, w, phi.
extern int Kurvenpunkte;
extern int t_Werte, q_Werte, m_Werte;

// Influence lines.
extern int EL_Schritt;
extern int EL_Groesse;  // 1 moving load V, 2 moving moment, 3 moving load H or moment T
extern double EL_Maximum, EL_Minimum;
extern char EL_Zeichen;  // letter of the influence-line quantity

// Rewritten for every page.
extern std::string Wort_LaFa;  // "LaFa", English "LC  "
extern std::string Wort_LaKo;  // "LaKo", English "LC-C"
extern double MasseKnot_Max;   // largest node mass of the six components
// 1 when the sheet shows the input's text field. (Textfeld_Zeilen of the block lists
// holds the rows a "textfeld=" line asks for; this flag is the sheet's own.)
extern int Textfeld_Bild;
extern Zeichenflaeche *akt_DC;  // the device context of the page being drawn; null outside zeichnen

// Laid out by the last result sheet.
extern double Bild_Min_Max[4];  // x min, x max, y min, y max of the displayed nodes on the drawing plane
extern double Teil_Min_Max[4];  // the same of the displayed part as the grid measured it
extern double Bezugslaenge;     // 0.1 x the governing extent: reference length of the value scales
extern int Bild_Anzahl;         // pictures on the sheet
extern double Skala_Faktor;     // width of one picture cell [mm]
extern double Skala_Versatz;    // height of one picture cell [mm]
constexpr int Bild_Rechteck_Anzahl = 1001;
extern Rechteck Bild_Rechteck[Bild_Rechteck_Anzahl];  // sheet rectangles [whole mm], [900] inserted picture
// Slot of each drawn picture (the quantity in picture mode 1, the case in mode 2): the
// picture's mark, -1 while no picture is drawn in the slot. The mouse looks up the
// pictures by it, so every slot is cleared before a page is drawn.
extern int EMS_Marke[Bild_Rechteck_Anzahl];
// Further records of each drawn picture, by the same slot: node 1's picture point on the
// sheet (EMS_t x, EMS_f1 y), the value scale, whether it shows an envelope.
extern double EMS_t[Bild_Rechteck_Anzahl];
extern double EMS_f1[Bild_Rechteck_Anzahl];
// Scale of the picture's model relative to the sheet's (below 1 where the loads picture
// leaves room for its arrows); 0 counts as 1.
extern double EMS_Skala[Bild_Rechteck_Anzahl];
extern double EMS_f2[Bild_Rechteck_Anzahl];
extern int Bild_Grenzlinie[Bild_Rechteck_Anzahl];
extern int Bild_aktuell;  // the case drawn last (mode 2: the picture quantity)
// Two-character value code of each picture quantity 0..11, the first character in the
// high byte ('N ' = 0x4E20).
constexpr int Bildgroessen = 12;
extern int Bild_Groesse[Bildgroessen];
constexpr int Groessencode(char a, char b) {
  return (static_cast<unsigned char>(a) << 8) | static_cast<unsigned char>(b);
}
// The code as its two characters.
std::string Groessencode_Text(int Code);
// Every slot of EMS_Marke to -1.
void Bildmarken_loeschen();

// The program defaults of the display (new input, program start).
void Bildvorgaben_setzen();
// Start values of everything above, run counters included (tests, program start).
void Bildzustand_zuruecksetzen();
