// Curve buffer of one time curve.
#include "drawing/Zeitkurve.h"

// Collects the samples of one time curve in global arrays, with the sample count in
// ZeitKurveMarke[0]. A run begins with Kurvenpunkt_speichern and a negative i, then stores its
// samples in rising order, since each call sets the count to its own slot. Kurvenextreme_markieren
// comes last and searches the slots up to that count. In runs longer than the buffer several
// samples share a slot and the last one stored stays.
int ZeitKurveMarke[Kurvenpuffer_Groesse];
int ZeitKurveWertMarke[Kurvenpuffer_Groesse];
double ZeitKurveT[Kurvenpuffer_Groesse];
double ZeitKurveY[Kurvenpuffer_Groesse];
// Maximum and minimum start at opposite extremes, so the first ordinary sample replaces both.
double ZeitKurveMax = -1e20;
double ZeitKurveMin = 1e20;
double ZeitKurveWert0 = 0.0;
double ZeitKurveWert1 = 0.0;

void Kurvenpuffer_zuruecksetzen() {
  for (int k = 0; k < Kurvenpuffer_Groesse; ++k) {
    ZeitKurveMarke[k] = ZeitKurveWertMarke[k] = 0;
    ZeitKurveT[k] = ZeitKurveY[k] = 0.0;
  }
  ZeitKurveMax = -1e20;
  ZeitKurveMin = 1e20;
  ZeitKurveWert0 = ZeitKurveWert1 = 0.0;
}

int Kurvenpunkt_speichern(int i, int n, double t, double y) {
  if (i < 0) {
    for (int k = 0; k <= Kurvenpunkte_max; ++k) {
      ZeitKurveWertMarke[k] = 0;
      ZeitKurveT[k] = ZeitKurveY[k] = 0.0;
    }
    // Marks from slot 1 on are left alone here; Kurvenextreme_markieren zeroes those within the
    // count before setting new ones.
    ZeitKurveMarke[0] = 0;
    ZeitKurveMax = -1e20;
    ZeitKurveMin = 1e20;
    ZeitKurveWert0 = ZeitKurveWert1 = 0.0;
    return 1;
  }
  if (n == 0) return 0;
  long long k = i;
  // For n = 10000 two samples share a slot: i = 4 and i = 5 both go to slot 3. The last one, i =
  // 10000, would reach 5001 and is held at 5000 below.
  if (n > Kurvenpunkte_max) k = (long long)(i / (n / double(Kurvenpunkte_max))) + 1;
  if (k > Kurvenpunkte_max) k = Kurvenpunkte_max;
  ZeitKurveMarke[0] = int(k);
  ZeitKurveT[k] = t;
  ZeitKurveY[k] = y;
  return 1;
}

int Kurvenextreme_markieren(int &i_max, int &i_min, int Code) {
  i_max = i_min = 0;
  ZeitKurveMax = -1e20;
  ZeitKurveMin = 1e20;
  int anzahl = ZeitKurveMarke[0];
  if (anzahl > Kurvenpunkte_max) anzahl = Kurvenpunkte_max;
  for (int k = 1; k <= anzahl; ++k) {
    ZeitKurveMarke[k] = 0;
    // The strict comparison keeps the first of equal values; on a constant curve both extremes
    // fall on slot 1.
    if (ZeitKurveY[k] > ZeitKurveMax) ZeitKurveMax = ZeitKurveY[k], i_max = k;
    if (ZeitKurveY[k] < ZeitKurveMin) ZeitKurveMin = ZeitKurveY[k], i_min = k;
  }
  if (anzahl >= 1) {
    ZeitKurveMarke[i_max] = 3;
    ZeitKurveWertMarke[i_max] = Code;
    ZeitKurveMarke[i_min] = 3;
    ZeitKurveWertMarke[i_min] = Code;
  }
  ZeitKurveT[0] = ZeitKurveT[1];
  ZeitKurveY[0] = ZeitKurveY[1];
  return 1;
}
