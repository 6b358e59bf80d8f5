// Reinforced-concrete bending design of one section by the strain-plane method, after
// DIN 1045-1 ('C') and the old DIN 1045 ('B', global safety factor): the task routines,
// the design values of concrete and steel, crack-control limits and the shared state.
#pragma once

struct StbQuerschnitt;

// ---- Design state (forces MN, moments MNm, lengths m, stresses MN/m²) ----
extern char Bem_Betonart;
extern int Bem_Betonklasse, Bem_Stahl, Bem_Modus;
extern double Bem_b, Bem_h;
extern double Bem_Lage[5];  // d2, d1, d1s, d2s, d3
extern double Bem_z[5];     // layer ordinates from mid-height, downwards: As1, As2, As1', As2', As3
extern double Bem_As[5];    // As2, As1, As1', As2', As3
extern double Bem_N, Bem_M;
extern double Bem_Gamma, Bem_Gamma_Vorgabe, Bem_gamma_c, Bem_gamma_s, Bem_rho_max;
extern int Bem_maxIter, Bem_Schritte;
extern double Bem_Tol_N, Bem_Tol_M, Bem_Tol_As;
extern double Bem_eps_m, Bem_kappa;
extern int Bem_Ergebnis;
extern double Beton_Ecm, Beton_fcd, Beton_fctm, Beton_eps_cr, Beton_eps_c2, Beton_tau[4];
extern double Stahl_E, Stahl_fyd;
extern int Stahl_nStuecke;
extern double Stahl_sig[5], Stahl_eps[5];  // [1..4]

// Runs the task of Q.Aufgabe: 1 done, 0 not carried / failed / unknown task.
int Querschnitt_bemessen(StbQuerschnitt *Q);
void Bemessungsdaten_uebernehmen(StbQuerschnitt *Q);
void Betonkennwerte_setzen(char Art, int Klasse);
void Stahlkennlinie_setzen(char Art, int Stahl);
// One equilibrium for the current targets, the old code's factor settled: > 0 carried.
int Gleichgewicht_suchen();
void Sicherheitsbeiwert_aktualisieren();
int xd_Grenze_pruefen(const StbQuerschnitt *Q);
double Flaeche_aufrunden(double *A);

int Zugbewehrung_bemessen(StbQuerschnitt *Q);
int Zug_Druckbewehrung_bemessen(StbQuerschnitt *Q);
int Symmetrische_Bewehrung_bemessen(StbQuerschnitt *Q);
int Bewehrung_verteilt_bemessen(StbQuerschnitt *Q);
int Tragfaehigkeit_berechnen(StbQuerschnitt *Q, int Richtung);
int Schnittgroessen_aus_Dehnungen(StbQuerschnitt *Q);
int Dehnungszustand_berechnen(StbQuerschnitt *Q);

// Limit bar diameter per mm of crack width for the steel stress sig_s and the ratio rho
// (MN/m², Es and Ecm the moduli). The stress difference of the crack is at least
// 0.6 sig_s, so the limit never turns negative.
double Grenzdurchmesser_berechnen(double sig_s, double rho, double fct, double Es, double Ecm);
