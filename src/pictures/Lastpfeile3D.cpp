// Spatial load and reaction arrows of the load pictures.
#include "pictures/Lastpfeile3D.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Rechenstand.h"
#include "drawing/Beschriftung.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Linien.h"
#include "drawing/Projektion.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Teilsystem.h"

namespace {

// Draws reactions, node loads and prescribed displacements as arrows along the global axes, all
// projected with one view matrix that is built once per call. Reactions come first in black, then
// the summed loads in their own colours, then the summed displacements in green. Every arrow ends
// in Kraftpfeil3D_ausgeben, which reads from the colour on which side of the node to place it, so
// a colour here is more than looks. Node access is bounded by the smaller of the model's node
// count and the allocated count, or 0 without coordinate arrays.
int Knotenzahl() { return bKnotenAngelegt && xKnot && yKnot && zKnot ? std::min(nKnot, nKnotAngelegt) : 0; }

// Result column Fall of row i of a stored table, when the table holds it.
bool Ergebnis(double **E, int i, int Zeilen, int Fall, double &v) {
  // Rows count from 1, but column 0 is accepted. On false v stays unset, so the caller must test
  // the result before using it.
  if (!E || i < 1 || i > Zeilen || Fall < 0 || Fall > nSpaltenAnalyse) return false;
  v = E[i][Fall];
  return true;
}

// The leading blank lets a load type index the string directly: type 3 gives 'z', type 4 gives
// 'a', the moment about x.
const char Komponenten[] = " xyzabc";

// The reaction arrows of one support or spring row.
void Reaktionen(Zeichenflaeche &dc, int Fenster, double **const E[6], int i, int Zeilen, int n, double xmin,
                double ymin, const double *T) {
  if (n < 1 || n > Knotenzahl() || Knotenlage_pruefen(n)) return;
  // Outside the frame only the first three tables are read, which are the forces x, y, z.
  const int Anzahl = isRAHM ? 6 : 3;
  for (int k = 0; k < Anzahl; ++k) {
    double v;
    if (Ergebnis(E[k], i, Zeilen, Lastbild_Fall, v))
      Kraftpfeil3D_zeichnen(dc, Fenster, Farbe_aktuell, v, Komponenten[k + 1], xKnot[n], yKnot[n], zKnot[n],
                            xmin, ymin, T);
  }
}

}  // namespace

int Lagerkraefte_3D_zeichnen(Zeichenflaeche &dc, int Fenster, const std::vector<Lastbild_Anteil> &Anteile,
                             double xmin, double, double ymin, double, bool mit_Reaktionen) {
  double T[16];
  Drehmatrizen_multiplizieren(Drehung_z, Drehung_y, Drehung_x, Verschiebung[2], Verschiebung[1],
                              Verschiebung[0], T);
  // Must stand before the reactions: they are drawn in Farbe_aktuell, and a colour left from
  // earlier drawing would put them on the load side of the node.
  Farbe_aktuell = Farbe_Schwarz;
  // The labels follow all arrows: an arrow drawn later would run through them.
  const Werte_zurueckhalten Am_Ende;
  const int nK = Knotenzahl();
  // Reactions come ready from result column Lastbild_Fall; the factors in Anteile are not applied
  // to them.
  if (Ergebnisse_vorhanden && mit_Reaktionen) {
    double **const L[6] = {ErgLager1, ErgLager2, ErgLager3, ErgLager4, ErgLager5, ErgLager6};
    double **const F[6] = {ErgFeder1, ErgFeder2, ErgFeder3, ErgFeder4, ErgFeder5, ErgFeder6};
    for (int i = 1; i <= std::min(nLager, nLagerAnalyse) && LagerTab; ++i)
      Reaktionen(dc, Fenster, L, i, nLagerAnalyse, LagerTab[i][2], xmin, ymin, T);
    for (int i = 1; i <= std::min(nFeder, nFederAnalyse) && FederTab; ++i)
      Reaktionen(dc, Fenster, F, i, nFederAnalyse, FederTab[i][2], xmin, ymin, T);
  }
  // Without loads the reactions drawn above still stand.
  if (nK < 1 || nLast < 1 || !LastFall || !LastTyp || !LastOrt || !LastWert1) return 1;
  // Sums per node and component over the factored cases: loads (types 1..6), then
  // prescribed displacements (-1..-6), so that a combination shows what acts.
  std::vector<double> Summe(static_cast<std::size_t>(nK + 1) * 7);
  // The sign folds both kinds onto 1..6: type -2 fails the range test in the first pass and counts
  // as 2 in the second.
  for (int Vorzeichen : {1, -1}) {
    std::fill(Summe.begin(), Summe.end(), 0.0);
    for (const Lastbild_Anteil &a : Anteile)
      for (int j = 1; j <= nLast; ++j) {
        const int t = LastTyp[j] * Vorzeichen;
        // Seven places per node, place 0 unused: node 2, type 3 adds to index 17. Several loads on
        // one node and component add up.
        if (LastFall[j] == a.Fall && LastOrt[j] >= 1 && LastOrt[j] <= nK && t >= 1 && t <= 6)
          Summe[static_cast<std::size_t>(LastOrt[j]) * 7 + t] += a.Faktor * LastWert1[j];
      }
    for (int n = 1; n <= nK; ++n)
      for (int k = 1; k <= 6; ++k) {
        const double v = Summe[static_cast<std::size_t>(n) * 7 + k];
        // Loads need a node marked in KnotBenutzt, and without that array none is drawn;
        // displacements are drawn regardless.
        if (Vorzeichen > 0) {
          Lastfarbe_setzen(v);
          if (KnotBenutzt && KnotBenutzt[n])
            Kraftpfeil3D_zeichnen(dc, Fenster, Farbe_aktuell, v, Komponenten[k], xKnot[n], yKnot[n], zKnot[n],
                                  xmin, ymin, T);
        } else {
          Kraftpfeil3D_zeichnen(dc, Fenster, Farbe_Gruen, v, Komponenten[k], xKnot[n], yKnot[n], zKnot[n],
                                xmin, ymin, T);
        }
      }
  }
  return 1;
}

int Kraftpfeil3D_zeichnen(Zeichenflaeche &dc, int Fenster, Farbwert Farbe, double Wert, char Komponente,
                          double x, double y, double z, double xmin, double ymin, const double *T) {
  return Kraftpfeil3D_ausgeben(dc, Fenster, Farbe, Wert, Komponente, x, y, z, xmin, ymin, T, 1.0);
}

// Sets a start and an end point in space, projects both and keeps only the start and the angle.
// The drawn length depends on s alone, not on the value or the foreshortening.
int Kraftpfeil3D_ausgeben(Zeichenflaeche &dc, int Fenster, Farbwert Farbe, double Wert, char Komponente,
                          double x, double y, double z, double xmin, double ymin, const double *T, double s) {
  // Written as a negation so that NaN is refused along with tiny values.
  if (!(std::fabs(Wert) >= 0.001)) return 0;
  const double Laenge = 8 * s, Kopf = (s != 1 ? 2.5 : 3) * s;
  double L, d1, d2;
  // Moments sit further out than forces so both can share an axis. Pfeil_Abstand 10 gives L 15, d1
  // 10.5, d2 24.15; -10 gives L 10, d1 24.5, d2 34.5.
  if (Pfeil_Abstand >= 0) {
    L = 1.5 * Pfeil_Abstand, d1 = 0.7 * L, d2 = 2.3 * d1;
  } else {
    L = std::fabs(Pfeil_Abstand), d1 = 3.5 * 0.7 * L, d2 = L + d1;
  }
  int Achse = -1;
  bool Moment = false;
  switch (Komponente) {
    case 'x':
    case 'y':
    case 'z':
      Achse = Komponente - 'x';
      break;
    case 'a':
    case 'b':
    case 'c':
      Achse = Komponente - 'a', Moment = true;
      break;
    default:
      return 0;
  }
  const bool Reaktion = Farbe == Farbe_Schwarz || Farbe == Farbe_Gruen;
  const double Stift = Schrift_Faktor[Reaktion ? 1 : 2];
  const double d = Moment ? d2 : d1, sigma = Wert > 0 ? 1.0 : -1.0;
  double B[3] = {x, y, z};
  // With Pfeil_Abstand 10 and the node at 0, a load of -5 starts at 10.5 and points to -4.5,
  // towards the node; a reaction of +5 starts at -10.5 and points to 4.5.
  B[Achse] += Reaktion ? -d : d;
  double E[3] = {B[0], B[1], B[2]};
  E[Achse] += sigma * L;
  double bu, bv, eu, ev;
  // An axis seen end-on projects to almost a point and has no usable angle, so nothing is drawn.
  if (!(Projektionslaenge_berechnen(B[0], B[1], B[2], E[0], E[1], E[2], T, Bezugspunkt[0], Bezugspunkt[1],
                                    Bezugspunkt[2], Augabstand, 1, Projektion_zentral, bu, bv, eu,
                                    ev) >= 0.001))
    return 0;
  const double phi = std::atan2(ev - bv, eu - bu), x0 = bu - xmin, y0 = bv - ymin;
  if (Moment)
    Doppelpfeil_zeichnen(dc, Fenster, 0, Stift, Farbe, x0, y0, Laenge, Kopf, phi);
  else
    Kraftpfeil_zeichnen(dc, Fenster, 0, Stift, Farbe, x0, y0, Laenge, Kopf, phi);
  // The components of one node meet there: each label takes a place off the others.
  int a, b;
  Pfeilwert_Richtung(phi, Moment, a, b);
  // The label carries the magnitude only, since the arrow's direction already shows the sign.
  Wert_platziert_schreiben(dc, Fenster, x0, y0, Werttext(std::fabs(Wert), 9.999999), true, a, b,
                           Schrift_Hoehe, Schriftart);
  return 1;
}
