// Curve buffer: at most 5000 samples (t, y) of one time curve, thinned for longer
// runs, with its maximum and minimum marked for labelling.
#pragma once

constexpr int Kurvenpuffer_Groesse = 5002;  // elements 0..5001; samples in 1..5000
constexpr int Kurvenpunkte_max = 5000;

extern int ZeitKurveMarke[Kurvenpuffer_Groesse];      // [0] sample count; 3 at the marked slots
extern int ZeitKurveWertMarke[Kurvenpuffer_Groesse];  // label code at the marked slots
extern double ZeitKurveT[Kurvenpuffer_Groesse];       // time of the sample; [0] copy of slot 1
extern double ZeitKurveY[Kurvenpuffer_Groesse];       // value of the sample; [0] copy of slot 1
extern double ZeitKurveMax;
extern double ZeitKurveMin;
extern double ZeitKurveWert0;
extern double ZeitKurveWert1;

// i < 0 clears the buffer; else stores sample i of a run of n. 0 for n = 0, else 1.
int Kurvenpunkt_speichern(int i, int n, double t, double y);
// Marks the largest and smallest sample with 3 and the code; returns 1.
int Kurvenextreme_markieren(int &i_max, int &i_min, int Code);

// Empty buffer (the marks included).
void Kurvenpuffer_zuruecksetzen();
