// Dimension chains of the system picture.
#include "pictures/Bemassung.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/Linien.h"
#include "drawing/Projektion.h"
#include "drawing/Zeichenvorgaben.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Formel.h"
#include "model/Knotentabelle.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"
#include "pictures/Bildzustand.h"

namespace {

std::vector<Masskette> Ketten;

bool raeumlich() { return isRAHM || (isFAWE && zKnot); }

// Image of node k in the picture (before the shift by the extents).
void Bild(int k, double &u, double &v) {
  if (raeumlich()) {
    u = v = 0;
    Punkt_projizieren(xKnot[k], yKnot[k], zKnot ? zKnot[k] : 0.0, Projektion, Bezugspunkt[0], Bezugspunkt[1],
                      Bezugspunkt[2], Augabstand, 1, Projektion_zentral, u, v);
  } else {
    u = xKnot[k], v = yKnot[k];
  }
}

// The offset of a dimension line from A to B that leads in the direction (ux, uy): a
// positive offset moves the line to the right of A->B, so the sign turns where the right
// side faces the other way. A user's negative offset brings the line back inwards.
double Versatz_nach(double Ax, double Ay, double Bx, double By, double ux, double uy, double Versatz) {
  const double rechts = (By - Ay) * ux - (Bx - Ax) * uy;
  return rechts < 0 ? -Versatz : Versatz;
}

}  // namespace

void Bemassung_vorbereiten() {
  Ketten.clear();
  const Variablenstand Variablen = Variablen_sichern();
  const Tok_Werte w = Tok_Wert;
  const Tok_Texte t = Tok_Text;
  const Tok_Arten a = Tok_Art;
  const std::string Fehler = Zeilenfehler, Bereich = Bereichsfehler;
  double Versatz = 10, Ueberstand = 5;
  int Tiefe = 0;
  for (const std::string &z : ListeBEMA) {
    std::string Puffer;
    if (Zeile_ueberspringen(Tiefe, z, Puffer) != 0 || !Zeilenfehler.empty()) continue;
    const int n = static_cast<int>(Tok_Wert[0]);
    if (n < 1 || Tok_Text[1].empty()) continue;
    const char Art = Tok_Text[1][0];
    if (Art == 'A') {
      if (n > 1) Versatz = Tok_Wert[2];
      if (n > 2) Ueberstand = Tok_Wert[3];
      continue;
    }
    if (n < 2 || (Art != 'W' && Art != 'X' && Art != 'Y')) continue;
    Masskette K{Art, Versatz, Ueberstand, {}};
    for (int i = 2; i <= n; ++i) {
      int e = 0, l = 0, s = 1;
      Bereich_lesen(Tok_Text[i], e, l, s);
      // A range that cannot end adds nothing.
      if (!Bereichsfehler.empty() || s == 0 || (l - e) * static_cast<long long>(s) < 0) continue;
      for (long long k = e; (s > 0 ? k <= l : k >= l) && K.Knoten.size() < Masskette_Knoten_max; k += s)
        K.Knoten.push_back(static_cast<int>(k));
    }
    Ketten.push_back(std::move(K));
  }
  Variablen_zurueckholen(Variablen);
  Tok_Wert = w, Tok_Text = t, Tok_Art = a;
  Zeilenfehler = Fehler, Bereichsfehler = Bereich;
}

const std::vector<Masskette> &Massketten() { return Ketten; }

int Bemassung_zeichnen(Zeichenflaeche &dc, int F, double xmin, double xmax, double ymin, double ymax) {
  if (ListeBEMA.empty()) return 0;
  if (!xKnot || !yKnot) return 1;
  const double Faktor = Zeichenfaktor[1] != 0 ? Zeichenfaktor[1] : 1.0;
  const double hx = (xmax - xmin) / Faktor / 2, hy = (ymax - ymin) / Faktor / 2;
  for (const Masskette &K : Ketten) {
    if (raeumlich() && K.Art != 'W') continue;
    std::vector<int> N;
    for (int k : K.Knoten)
      if (k >= 1 && k <= nKnot && k <= nKnotAngelegt && (!KnotBenutzt || KnotBenutzt[k])) N.push_back(k);
    if (N.size() < 2) continue;
    double x0 = 1e99, x1 = -1e99, y0 = 1e99, y1 = -1e99;
    for (int k : N) {
      double u, v;
      Bild(k, u, v);
      x0 = std::min(x0, u), x1 = std::max(x1, u), y0 = std::min(y0, v), y1 = std::max(y1, v);
    }
    x0 -= xmin, x1 -= xmin, y0 -= ymin, y1 -= ymin;
    for (std::size_t j = 1; j < N.size(); ++j) {
      const int p = N[j - 1], k = N[j];
      double Ax, Ay, Bx, By;
      Bild(p, Ax, Ay), Bild(k, Bx, By);
      Ax -= xmin, Bx -= xmin, Ay -= ymin, By -= ymin;
      const double dx = xKnot[k] - xKnot[p], dy = yKnot[k] - yKnot[p];
      const double dz = raeumlich() && zKnot ? zKnot[k] - zKnot[p] : 0.0;
      // Every line stands off the structure: an aligned line away from the middle of the
      // picture, a horizontal or vertical one beyond the edge of its chain that it takes.
      if (K.Art == 'W') {
        const double v = Versatz_nach(Ax, Ay, Bx, By, (Ax + Bx) / 2 - (xmax - xmin) / 2,
                                      (Ay + By) / 2 - (ymax - ymin) / 2, K.Versatz);
        Masslinie_zeichnen(dc, F, Ax, Ay, Bx, By, v, K.Ueberstand, Schrift_Faktor[0], Schrift_Hoehe,
                           Schriftart, std::sqrt(dx * dx + dy * dy + dz * dz));
      } else if (K.Art == 'X') {
        const bool oben = (y0 + y1) / 2 * Faktor > hy;
        const double y = oben ? y1 : y0;
        const double v = Versatz_nach(Ax, y, Bx, y, 0, oben ? 1 : -1, K.Versatz);
        Masslinie_zeichnen(dc, F, Ax, y, Bx, y, v, K.Ueberstand, Schrift_Faktor[0], Schrift_Hoehe, Schriftart,
                           std::fabs(dx));
      } else {
        const bool rechts = (x0 + x1) / 2 * Faktor > hx;
        const double x = rechts ? x1 : x0;
        const double v = Versatz_nach(x, Ay, x, By, rechts ? 1 : -1, 0, K.Versatz);
        Masslinie_zeichnen(dc, F, x, Ay, x, By, v, K.Ueberstand, Schrift_Faktor[0], Schrift_Hoehe, Schriftart,
                           std::fabs(dy));
      }
    }
  }
  return 1;
}

void Bemassung_zuruecksetzen() { Ketten.clear(); }
