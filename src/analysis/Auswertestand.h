// State of the result evaluation that the pictures read: whether results exist and the
// largest magnitudes met by the member evaluation, for the scales of the pictures.
#pragma once

extern int Ergebnisse_vorhanden;  // 0 no results, 1 being evaluated, 2 ready
// The writers of Ergebnisse_vorhanden go through these, so one search finds them all.
void Ergebnisse_verwerfen();      // 0: no results
void Ergebnisse_auswerten();      // 1: the run's results are being evaluated
void Ergebnisse_bereitstellen();  // 2: the results are ready for lists and pictures
// Largest magnitudes over all evaluated members and columns (the analysis clears them before a run).
extern double maxWert1;       // normal force N (grillage torsional moment), kN
extern double maxWert2;       // shear forces Q, Vz, Vy, kN
extern double maxWert3;       // moments M, My, Mz, Mt, kNm
extern double maxVerformung;  // axial displacement u, m
extern double maxWLi;         // deflections w, v, m; in jobs 4, 5 the eigenforms
extern double maxWert6;       // rotations, rad
extern double maxWert7;       // transverse bedding BettungQ
extern double maxWert8;       // axial bedding BettungX
extern double maxWert9;       // rotational bedding BettungYY

// Start values (no results).
void Auswertestand_zuruecksetzen();
// Start values of the picture maxima before the columns of a run are evaluated: 0, the
// bedding maxima 1e-9.
void Bildmaxima_nullen();
