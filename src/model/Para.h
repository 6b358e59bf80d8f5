// PARA job settings: the job in hand and the analysis switches that travel with the
// input in its PARA block, which the file writer appends and the reader hands back.
#pragma once
#include <map>
#include <string>
#include <vector>

// Job codes of job_Berechnung.
constexpr int Job_keiner = 0;           // job code 0: no job
constexpr int Job_ThI = 1;              // job code 1: first order, member failure, dynamic load cases
constexpr int Job_ThII = 2;             // job code 2: iterative second order (third order with bTHIII)
constexpr int Job_ThII_Lastfaelle = 3;  // job code 3: second order, normal forces from listed cases
constexpr int Job_Knicken = 4;          // job code 4: buckling
constexpr int Job_Eigenfrequenzen = 5;  // job code 5: eigenfrequencies
constexpr int Job_Einflusslinien = 6;   // job code 6: influence lines

extern int job_Berechnung;  // job code, Job_keiner .. Job_Einflusslinien
// The writers of job_Berechnung go through these, so one search finds them all.
void Job_waehlen(int Job);  // the job the next calculation runs
void Job_verwerfen();       // no job in hand (Job_keiner)
// The job the input's PARA block names, or the last one the user started a calculation
// with; a save writes it back when no job is in hand, so a saved file computes again.
extern int Job_der_Eingabe;
void Job_der_Eingabe_uebernehmen();  // a calculation starts: its job becomes the input's job
void Job_der_Eingabe_verwerfen();    // a new input is read
// The refusal of an input that names no job: what to add to its PARA block.
extern const char *const Keine_Berechnung_Text;
extern int ThII_Methode;     // second-order method: 0 iterative, 1 approximate
extern int iAusgabeTHII;     // which iteration columns the second-order lists print
extern int nIter_Vorgabe;    // number of second-order iterations
extern int iZugversteifung;  // tension stiffening: 1 neglected, 2 neglected when finding M, else considered
extern int bTHIII;           // third-order theory on (job 2); not read back from the file
extern int nLaststufen;      // number of third-order load steps
extern int Vorkruemmung_moeglich;      // the second-order dialog offers the pre-curvature option
extern int Schriftgroesse;             // sheet font size choice 0..2
extern int bStabFaktoren;              // block STAQ gave per-member stiffness factors
extern int iSteifigkeitsModus;         // stiffness modification: 1 per-member factors, 2 divisor
extern double SteifigkeitsDivisor;     // global stiffness divisor of mode 2
extern int mit_Stabausfall;            // tension-only and compression-only members may fail
extern int mit_Schubverformung;        // shear deformation on
extern int N_Verformung_unterdrueckt;  // axial deformation suppressed
extern int torsionsweich;              // torsion-soft members
extern std::string Opt2Text;         // load cases of the second-order and eigenvalue jobs, "case:factor ..."
extern std::string Optionen_Liste1;  // members excepted from the suppression of axial deformation
extern std::string Optionen_Liste2;  // members with shear deformation, or "ALLE"
extern std::string Optionen_Liste3;  // members excepted from the torsion-soft option
extern int iEliOrt;                  // influence line: member or node number
extern int iEliGroesse;              // influence line: quantity 1..12
extern double EliXL;                 // influence line: position s/L in the member
extern std::string Eli_Zeile;        // the eli1 line as read, for its fault message
extern bool EliXL_keine_Zahl;        // its position token is no number (EliXL kept)
extern double ZeitBeginn, ZeitEnde, ZeitSchritt;  // time window and step of the time-step analysis, s
extern double ModeWert4;                          // fourth value of the dynamics settings
extern int iZeitKnoten;                           // degree of freedom of the time diagram, 0 none

// Largest second-order iteration count and third-order load-step count of job0 (the
// dialogs' limits); a larger one is a typing slip and the PARA line faulty.
constexpr int Iterationen_max = 1000;
// Setting lines the block cannot take (a value that is no number, values beyond the form,
// an unknown keyword), by keyword ("JOB0", "MODE", ...): "PARA ??: line  ->  reason".
// Reading the keyword again without fault takes its entry off; the block's keyword line
// takes all off.
extern std::map<std::string, std::string> Parafehler;
void Parafehler_vergessen();  // a new input is read

// Reads one raw line of the PARA block into the settings; a line it cannot take goes into
// Parafehler.
void PARA_lesen(const std::string &Zeile);
// Appends the PARA block as written before "ENDE": keyword, comment and nine setting lines.
void PARA_schreiben(std::vector<std::string> &Liste);
// Puts every setting back to its value at program start (new run, tests).
void Para_zuruecksetzen();
// The PARA lines as the calculation reads them: the lines read with a value that is no
// number, a job0 count beyond Iterationen_max, a time-curve degree of freedom the model
// does not have (job 5), the member lists of opt3, opt4 and opt5 that are in effect and
// hold a range that cannot be read, and the position of a member influence line of job 6
// that is no number or lies outside its member. Each is listed in ListeMeldung as a faulty
// PARA line with its reason; the lists are named in Bericht. Returns the number of such lines.
int Optionslisten_pruefen(std::string &Bericht);
