// The calculation command: runs the job in job_Berechnung on the input in hand (model
// build, input file, result list head, analysis, result selector).
#pragma once

// 1: the calculation command saves the input before it calculates (the window program);
// 0: the input on disk is the input calculated and stays as it is (the batch run).
extern int Eingabe_vor_Rechnung_sichern;

// 1 when the analysis ran; 0 refused or stopped (reported). The main frame passes 0,
// the stepping and the status command line 1.
int Berechnung_starten(int Modus = 0);
// Job 6: influence lines (adds a dummy load case to an input without loads), then the
// calculation.
int Einflusslinie_starten();
