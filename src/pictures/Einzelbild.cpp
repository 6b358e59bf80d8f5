// One picture of the result sheet.
#include "pictures/Einzelbild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Verzweigungslast.h"
#include "drawing/Aufzeichnung.h"
#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Projektion.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Geometrie.h"
#include "model/Eingabedatei.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Material.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Staebe.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "pictures/Auflagerkraefte.h"
#include "pictures/Bemassung.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildsymbole.h"
#include "pictures/Bildverlaeufe.h"
#include "pictures/Bildzustand.h"
#include "pictures/Blattraster.h"
#include "pictures/Lastbilder.h"
#include "pictures/Lastzeilen.h"
#include "pictures/Lastzugauswertung.h"
#include "pictures/Stabilitaetsdiagramm.h"
#include "pictures/Zeitkurvenbild.h"
#include "results/Protokollwahl.h"

namespace {

constexpr double Grad = 180.0 / M_PI;
constexpr int Punkte_max = 301;  // points of one member run

bool raeumlich() { return isFAWE || isRAHM; }
int Knotenzahl() { return bKnotenAngelegt && xKnot && yKnot ? std::min(nKnot, nKnotAngelegt) : 0; }
int Stabzahl() { return bStaebeAngelegt && StabKnotLi && StabKnotRe ? std::min(nStab, nStabAngelegt) : 0; }
bool Knoten_da(int k) { return k >= 1 && k <= Knotenzahl(); }
bool gezeigt(int k) { return KnotBenutzt && Knoten_da(k) && KnotBenutzt[k] != 0; }

// What one picture draws with: windows, extents, scale.
struct Bild {
  Zeichenflaeche &dc;
  int F = 2;  // cell window; F + 1 the fitted model window
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  double s = 1;  // mm per m of the model window
  int Art = 0;
  int Fall = 0;
  double Massstab = 0;
  bool Mechanismen = false;
  int Slot = 0;
};

// Image of node k on the drawing plane (projected for the 3D types), not yet shifted.
bool Bildpunkt(int k, double &u, double &v) {
  if (!Knoten_da(k)) return false;
  if (!raeumlich()) {
    u = xKnot[k], v = yKnot[k];
    return true;
  }
  if (!zKnot) return false;
  return Punkt_projizieren(xKnot[k], yKnot[k], zKnot[k], Projektion, Bezugspunkt[0], Bezugspunkt[1],
                           Bezugspunkt[2], Augabstand, 1, Projektion_zentral, u, v) != 0;
}

// Both ends of member m in the picture (shifted); false when hidden, without two nodes,
// or seen end-on.
bool Stabenden(const Bild &B, int m, double &x1, double &y1, double &x2, double &y2) {
  if (!StabGeaendert || !StabGeaendert[m]) return false;
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  if (!Knoten_da(a) || !Knoten_da(e)) return false;
  if (raeumlich()) {
    if (!zKnot || Projektionslaenge_berechnen(xKnot[a], yKnot[a], zKnot[a], xKnot[e], yKnot[e], zKnot[e],
                                              Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2],
                                              Augabstand, 1, Projektion_zentral, x1, y1, x2, y2) < 0.001)
      return false;
  } else {
    x1 = xKnot[a], y1 = yKnot[a], x2 = xKnot[e], y2 = yKnot[e];
  }
  x1 -= B.xMin, x2 -= B.xMin, y1 -= B.yMin, y2 -= B.yMin;
  return true;
}

Farbwert Materialfarbe(int m) {
  Materialsatz Satz;
  if (!StabMaterial || !Material_holen(StabMaterial[m], Satz)) return Farbe_Schwarz;
  switch (Satz.Name.empty() ? Satz.Art : Satz.Name[0]) {
    case 'B':
    case 'C':
      return Farbe_Gruen;
    case 'H':
      return Farbe_Braun;
    case 'M':
      return Farbe_Grau[0];
    case 'S':
      return Farbe_Blau;
    default:
      return Farbe_Schwarz;
  }
}

std::string Querschnittsname(int m) {
  if (!StabQuer) return "";
  const int q = StabQuer[m];
  if (q < 1 || q >= static_cast<int>(QuerName.size())) return "";
  char t[40];
  const std::string n = Kurztext(QuerName[q]);
  std::snprintf(t, sizeof t, QuerMinusZ && q <= nQuerAngelegt && QuerMinusZ[q] ? "%-7s-z" : "%-7s",
                n.c_str());
  std::string r = t;
  r.erase(std::remove(r.begin(), r.end(), ' '), r.end());
  return r;
}

double Stabmasse(int m) {
  double s = 0;
  for (double *v : {MasseStabX, MasseStabY, MasseStabZ, MasseStabRX, MasseStabRY, MasseStabRZ})
    if (v) s += v[m];
  return s;
}

// A text along (x1, y1) -> (x2, y2) reads from left to right, or from bottom to top on a
// vertical line, as on drawings: the ends are swapped where the text would stand upside down.
void Leserichtung(double &x1, double &y1, double &x2, double &y2) {
  const double dx = x2 - x1, dy = y2 - y1, g = 1e-9 * std::hypot(dx, dy);
  if (dx < -g || (std::fabs(dx) <= g && dy < 0)) std::swap(x1, x2), std::swap(y1, y2);
}

// Width of the number k on the sheet [mm] at the label height.
double Nummernbreite(int k) { return Zeichenzahl(std::to_string(k)) * Schrift_Hoehe * 0.55 / 100; }

// Per node, the shortest member that meets it, as drawn [mm]; a node without members
// gets a large value. A label wider than the room about it piles on its neighbours and
// cannot be read: such labels are skipped, which also keeps a model of a million nodes
// from spending minutes on text.
std::vector<double> Knotenraum(const Bild &B) {
  std::vector<double> r(static_cast<std::size_t>(Knotenzahl()) + 1, 1e30);
  for (int m = 1; m <= Stabzahl(); ++m) {
    double x1, y1, x2, y2;
    if (!Stabenden(B, m, x1, y1, x2, y2)) continue;
    const double L = std::hypot(x2 - x1, y2 - y1) * B.s;
    for (int k : {StabKnotLi[m], StabKnotRe[m]})
      if (Knoten_da(k)) r[k] = std::min(r[k], L);
  }
  return r;
}

// Anchors (window units) of a text of width w along a member from (x1, y1) to (x2, y2), read
// from left to right: the place given by its shift u0 along the member from the middle and
// v0 down from it (mm), then the same on the other side (v1), each also moved along the
// member by one or two text widths while the text stays beside it; then a line
// further off the member on either side.
std::vector<std::array<double, 2>> Anker_am_Stab(const Bild &B, double x1, double y1, double x2, double y2,
                                                 double w, double u0, double v0, double v1) {
  const double L = std::hypot(x2 - x1, y2 - y1) * B.s;
  const double a = std::atan2(y2 - y1, x2 - x1), c = std::cos(a), n = std::sin(a);
  const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2, d = w + 1, z = 1.2 * Schrift_Hoehe / 100.0;
  const double o0 = v0 < v1 ? -z : z;
  std::vector<std::array<double, 2>> A;
  for (double v : {v0, v1, v0 + o0, v1 - o0})
    for (double t : {0.0, d, -d, 2 * d, -2 * d}) {
      const double u = u0 + t;
      if (t != 0 && (u < -L / 2 || u + w > L / 2)) continue;
      A.push_back({xm + (u * c + v * n) / B.s, ym + (u * n - v * c) / B.s});
    }
  return A;
}

// A number or name at the first free of the anchors, left out where none is; transparent,
// for it stands over the members: an opaque text would blank out the lines it touches.
void Text_frei_schreiben(const Bild &B, const std::vector<std::array<double, 2>> &A, const std::string &t,
                         int Winkel, Farbwert Farbe) {
  const int i = Text_platzieren(B.dc, B.F + 1, A, t, Schrift_Hoehe, Winkel, Schriftart, 6, true);
  if (i < 0) return;
  const Farbwert alt = B.dc.Textfarbe_setzen(Farbe);
  const Hintergrundmodus war = B.dc.Hintergrund_setzen(Hintergrundmodus::Transparent);
  Text_gedreht_schreiben(B.dc, B.F + 1, A[i][0], A[i][1], t, Schrift_Hoehe, Winkel, Schriftart);
  B.dc.Hintergrund_setzen(war);
  B.dc.Textfarbe_setzen(alt);
}

// Pass 1: member numbers, section names and the marks of distributed masses. The texts are
// placed once the members and supports are drawn (Spaeter): they keep off those lines.
void Stabtexte(const Bild &B, int Stabnummern, std::vector<std::function<void()>> &Spaeter) {
  const double h = Schrift_Hoehe / 100.0 / B.s;
  for (int m = 1; m <= Stabzahl(); ++m) {
    double x1, y1, x2, y2;
    if (!Stabenden(B, m, x1, y1, x2, y2)) continue;
    const double x0 = x1, y0 = y1;
    Leserichtung(x1, y1, x2, y2);
    // The fibre line lies right of the member's own direction: read the other way, it lies
    // on the name's side, and the name stands clear of it.
    const double Faser = x1 != x0 || y1 != y0 ? Text_Faktor : 0.0;
    // Texts along a member shorter than themselves cannot be read.
    const double L = std::hypot(x2 - x1, y2 - y1) * B.s;
    const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    const double a = std::atan2(y2 - y1, x2 - x1), c = std::cos(a), n = std::sin(a);
    const int Winkel = static_cast<int>(-a * Grad * 10);
    if (B.Art == Art_Lasten) {
      if (Stabmasse(m) != 0) {
        const double v = Schrift_Hoehe * 0.55 / 100 * 2 / B.s * 0.5;
        const Farbwert alt = B.dc.Textfarbe_setzen(Farbe_Rot);
        Text_gedreht_schreiben(B.dc, B.F + 1, xm - (v * c + 1.3 * h * n), ym - (v * n - 1.3 * h * c), "~",
                               2 * Schrift_Hoehe, Winkel, Schriftart);
        B.dc.Textfarbe_setzen(alt);
      }
      continue;
    }
    const Farbwert Farbe = Materialfarbe(m);
    // A text on the side away from the fibre line, or beyond it.
    const double Gegenseite = Faser > 0 ? Text_Faktor : 1.0 + Text_Faktor;
    auto setzen = [&B, Farbe, Winkel](const std::vector<std::array<double, 2>> &A, const std::string &t) {
      Text_frei_schreiben(B, A, t, Winkel, Farbe);
    };
    const double hm = Schrift_Hoehe / 100.0;
    if (Stabnummern && L >= Nummernbreite(m))
      Spaeter.push_back([=] {
        setzen(Anker_am_Stab(B, x1, y1, x2, y2, Nummernbreite(m), -2, 1, -(1 + hm + Faser)),
               std::to_string(m));
      });
    if (Bit_testen(3, Darstellung) && B.Art == Art_System) {
      const std::string Name = Querschnittsname(m);
      const double v = Zeichenzahl(Name) * Schrift_Hoehe * 0.55 / 100 * 0.5;
      if (L >= 2 * v)
        Spaeter.push_back(
            [=] { setzen(Anker_am_Stab(B, x1, y1, x2, y2, 2 * v, -v, -(hm + Faser), Gegenseite), Name); });
    }
  }
}

// Pass 2: the nodes with their numbers (and masses in the loads picture); the numbers are
// placed later (Spaeter), once the members and supports are drawn.
void Knotenbild(const Bild &B, int Knotennummern, std::vector<std::function<void()>> &Spaeter) {
  B.dc.Textfarbe_setzen(Farbe_Rot);
  const bool Staebe = Stabzahl() > 0;
  const std::vector<double> Raum = Knotenraum(B);
  // Support and spring of each node, looked up once rather than per node.
  std::vector<char> Lager(Knotennummern ? Raum.size() : 0, 0), Feder(Lager);
  for (int i = 1; i <= nLager && LagerTab && Knotennummern; ++i)
    if (const int k = static_cast<int>(LagerTab[i][2]); Knoten_da(k)) Lager[k] = 1;
  for (int i = 1; i <= nFeder && FederTab && Knotennummern; ++i)
    if (const int k = static_cast<int>(FederTab[i][2]); Knoten_da(k)) Feder[k] = 1;
  for (int k = 1; k <= Knotenzahl(); ++k) {
    // A node no line placed (a faulty line's) is never drawn, with or without members.
    if (Staebe && (!gezeigt(k) || !KnotDefiniert)) continue;
    if (KnotDefiniert && !KnotDefiniert[k]) continue;
    double u, v;
    if (!Bildpunkt(k, u, v)) continue;
    u -= B.xMin, v -= B.yMin;
    // A dot wider than the members about it would only blot them out.
    const double Punkt = isFAWE ? 6 * Schrift_Faktor[0] : Text_Faktor;
    if (Raum[k] >= Punkt && isFAWE)
      Kreis_offen_zeichnen(B.dc, B.F + 1, Schrift_Faktor[0], Farbe_Schwarz, u, v, -3 * Schrift_Faktor[0]);
    else if (Raum[k] >= Punkt)
      Kreisscheibe_zeichnen(B.dc, B.F + 1, Farbe_Schwarz, u, v, -0.5 * Text_Faktor);
    if (B.Art == Art_Lasten) Knotenmassen_zeichnen(B.dc, k, 1.0, B.F + 1, Farbe_Gruen, u, v);
    if (!Knotennummern || Raum[k] < Nummernbreite(k)) continue;
    const double dx = (0.6 + (Lager[k] ? 2 : 0) + (Feder[k] ? 2 : 0)) * Text_Faktor;
    if (gezeigt(k) || !Staebe)
      Spaeter.push_back([&B, k, u, v, dx] {
        // First right of the node, beside its support; else about it.
        const std::string t = std::to_string(k);
        std::vector<std::array<double, 2>> A{{u + dx / B.s, v}};
        for (const auto &a : Anker_um_Punkt(B.dc, B.F + 1, u, v, t, Schrift_Hoehe, Schriftart,
                                            {0.8 * Text_Faktor, dx + Text_Faktor, dx + 3 * Text_Faktor}))
          A.push_back(a);
        Text_frei_schreiben(B, A, t, 0, Farbe_Rot);
      });
  }
  B.dc.Textfarbe_setzen(Farbe_Schwarz);
}

// Displacement of node k in the case [m], three components; false without results.
bool Knotenverschiebung(int k, int Fall, double d[3]) {
  double **V = job_Berechnung == Job_ThII && !Dyn_Lasten ? Verschiebungen : LastVektoren;
  if (!V || !KnotFrGr || Fall < 1 || Fall > nSpalten || KnotFrGr[k] < 1) return false;
  for (int i = 0; i < 3; ++i) d[i] = V[Fall][KnotFrGr[k] + i];
  return true;
}

// Sign pointers of a normal force N along the member (x1, y1) - (x2, y2), x1 <= x2, of
// size z mm: tension points outwards at both ends in blue, compression inwards in red.
void Normalkraftzeiger(const Bild &B, double N, double z, double x1, double y1, double x2, double y2) {
  const double a = std::atan2(y2 - y1, x2 - x1);
  const double d = z / 2 / B.s, dx = d * std::cos(a), dy = d * std::sin(a), w = a * Grad;
  if (N > 0) {
    Symbolelement_zeichnen(B.dc, B.F + 1, Symbol_Zeiger, 0.35, z, Farbe_Blau, x1 + dx, y1 + dy, w);
    Symbolelement_zeichnen(B.dc, B.F + 1, Symbol_Zeiger, 0.35, z, Farbe_Blau, x2 - dx, y2 - dy, w - 180);
  } else {
    Symbolelement_zeichnen(B.dc, B.F + 1, Symbol_Zeiger, 0.35, z, Farbe_Rot, x1 + 2 * dx, y1 + 2 * dy,
                           w - 180);
    Symbolelement_zeichnen(B.dc, B.F + 1, Symbol_Zeiger, 0.35, z, Farbe_Rot, x2 - 2 * dx, y2 - 2 * dy, w);
  }
}

// Normal force of a member at the first buckling load: mean of its end forces of the
// reference column times the first eigenvalue; 0 without them.
double Knicknormalkraft(int m) {
  if (!ErgNLi || !ErgNRe || nSpalten < 2 || !EigenWerte) return 0;
  return (ErgNLi[m][2] + ErgNRe[m][2]) / 2 * EigenWerte[1];
}

// Buckling-load arrows of a plane member: value at the middle and the sign pointers.
void Knicklastpfeile(const Bild &B, int m) {
  double x1, y1, x2, y2;
  if (!Stabenden(B, m, x1, y1, x2, y2) || (x1 == x2 && y1 == y2)) return;
  if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
  const double N = Knicknormalkraft(m);
  if (!(std::fabs(N) >= Nullgrenze[0]) || std::fabs(N) > 1e10) return;
  const double L = std::hypot(x2 - x1, y2 - y1) * B.s;
  const double z = L < 6 ? L / 3 : 3;
  std::string t;
  Zahl_formatieren(0, std::fabs(N), t);
  if (Zeichenzahl(t) < 10)
    Text_mit_Hinweislinie(B.dc, B.F + 1, (x1 + x2) / 2, (y1 + y2) / 2, t, Schrift_Hoehe, Schriftart,
                          x2 > x1 ? 1 : -1, y2 > y1 ? 1 : -1);
  Normalkraftzeiger(B, N, z, x1, y1, x2, y2);
}

// Length of the other members' lines that run through the text of width w and height h
// (window units) set along member m at (x, y) with baseline angle a, its cell hanging a
// quarter turn clockwise of the baseline.
double Stabkreuzungen(const Bild &B, int m, double x, double y, double a, double w, double h) {
  const double c = std::cos(a), s = std::sin(a), d = h / 6;
  double Summe = 0;
  for (int k = 1; k <= Stabzahl(); ++k) {
    double x1, y1, x2, y2;
    if (k == m || !Stabenden(B, k, x1, y1, x2, y2)) continue;
    // In the text's frame: u along the baseline, v down the cell.
    const double u0 = (x1 - x) * c + (y1 - y) * s, v0 = (x1 - x) * s - (y1 - y) * c;
    const double u1 = (x2 - x) * c + (y2 - y) * s, v1 = (x2 - x) * s - (y2 - y) * c;
    Summe += Strecke_im_Rechteck(u0, v0, u1, v1, d, w - d, d, h - d);
  }
  return Summe;
}

// Normal force of a 3D member in the picture: coloured line, sign pointers, value.
void Stabnormalkraft(const Bild &B, int m, double x1, double y1, double x2, double y2) {
  Leserichtung(x1, y1, x2, y2);
  const double a = std::atan2(y2 - y1, x2 - x1);
  double N = 0;
  if (ErgNLi && B.Fall >= 1 && B.Fall <= nSpalten) N = ErgNLi[m][B.Fall];
  if (job_Berechnung == Job_Knicken && Knick_Verfahren < 2) N = Knicknormalkraft(m);
  const Farbwert f = std::fabs(N) < 0.001 ? Farbe_Schwarz : N > 0 ? Farbe_Blau : Farbe_Rot;
  if ((isFAWE || job_Berechnung == Job_Knicken) && std::fabs(N) > 0.001 && Werte_anzeigen) {
    char t[40];
    std::snprintf(t, sizeof t, "%5.1lf", std::fabs(N));
    // From the middle, or from where no other member crosses the value in the projection.
    const double h = Schrift_Hoehe / 100.0 / B.s, w = Zeichenzahl(t) * 0.55 * h;
    double f = 0.5, Kreuzung = -1;
    for (double g : {0.5, 0.3, 0.15, 0.6}) {
      const double k = Stabkreuzungen(B, m, x1 + (x2 - x1) * g, y1 + (y2 - y1) * g, a, w, h);
      if (Kreuzung < 0 || k < Kreuzung) Kreuzung = k, f = g;
      if (k == 0) break;
    }
    Text_gedreht_schreiben(B.dc, B.F + 1, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f, t, Schrift_Hoehe,
                           static_cast<int>(-a * Grad * 10), Schriftart);
  }
  Linie_zeichnen(B.dc, B.F + 1, Linie_voll, 0.35, f, x1, y1, x2, y2);
  if (std::fabs(N) <= 0.001) return;
  const double L = std::hypot(x2 - x1, y2 - y1) * B.s;
  double z = 3 - Zoom / 10;
  if (L < 2 * z) z = L / 3;
  Normalkraftzeiger(B, N, z, x1, y1, x2, y2);
}

// Pass 3: the members with their colouring, the deformed 3D truss, the 1 m dots, bedding
// and fibre lines.
void Stablinien(const Bild &B) {
  const double w = 0.8 / B.s * Text_Faktor;
  if (raeumlich() && B.Art == Art_System && Achsenlaenge > 0 && Bit_testen(5, Darstellung)) {
    double ou, ov;
    if (Punkt_projizieren(0, 0, 0, Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1,
                          Projektion_zentral, ou, ov)) {
      const Farbwert f[3] = {Farbe_Rot, Farbe_Gruen, Farbe_Blau};
      for (int i = 0; i < 3; ++i) {
        double u, v;
        const double L = Achsenlaenge;
        if (Punkt_projizieren(i == 0 ? L : 0, i == 1 ? L : 0, i == 2 ? L : 0, Projektion, Bezugspunkt[0],
                              Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1, Projektion_zentral, u, v))
          Linie_zeichnen(B.dc, B.F + 1, Linie_mit_Pfeil, 0.35, f[i], ou - B.xMin, ov - B.yMin, u - B.xMin,
                         v - B.yMin);
      }
    }
  }
  for (int m = 1; m <= Stabzahl(); ++m) {
    double x1, y1, x2, y2;
    if (!Stabenden(B, m, x1, y1, x2, y2)) continue;
    if (x1 == x2 && y1 == y2) continue;
    const int Art = StabArt ? StabArt[m] : 0;
    if (B.Art == Art_Biegelinie) {
      Linie_zeichnen(B.dc, B.F + 1, Linie_voll, 0.25, Stabnr_System ? Farbe_Grau[0] : Farbe_Hintergrund, x1,
                     y1, x2, y2);
      if (isFAWE) {
        const int a = StabKnotLi[m], e = StabKnotRe[m];
        double da[3] = {}, de[3] = {};
        if (!Knotenverschiebung(a, B.Fall, da) || !Knotenverschiebung(e, B.Fall, de)) continue;
        const double f = B.Massstab * 1000;
        double p1, q1, p2, q2;
        if (Projektionslaenge_berechnen(xKnot[a] + f * da[0], yKnot[a] + f * da[1], zKnot[a] + f * da[2],
                                        xKnot[e] + f * de[0], yKnot[e] + f * de[1], zKnot[e] + f * de[2],
                                        Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2],
                                        Augabstand, 1, Projektion_zentral, p1, q1, p2, q2) > 0.001)
          Linie_zeichnen(B.dc, B.F + 1, Linie_voll, 0.35, Farbe_Gruen, p1 - B.xMin, q1 - B.yMin, p2 - B.xMin,
                         q2 - B.yMin);
        continue;
      }
    } else if (B.Art == Art_N && raeumlich()) {
      Stabnormalkraft(B, m, x1, y1, x2, y2);
    } else {
      Farbwert f = Art == 1 ? Farbe_Blau : Art == 2 ? Farbe_Rot : Art == 3 ? Farbe_Violett : Farbe_Schwarz;
      double Stift = 0.35;
      const int Farbe = StabFarbe ? StabFarbe[m] : 0;
      if (Stabfarben == -9997) {
        if (Farbe != 0) f = Farbe, Stift = 0.55;
      } else if (Stabfarben != 0 && B.Art == Art_System && (Art < 1 || Art > 3)) {
        if (Ergebnisse_vorhanden && Stabfarben == -9999) {
          f = StabBemessen && StabBemessen[m] ? Farbe_Rot : Farbe_Grau[1];
        } else {
          f = Farbe_aus_Farbkreis(Farbe, nQuer);
          Stift = 0.55;
          if (Stabfarben < 0 && (!StabQuer || -Stabfarben != StabQuer[m])) f = Farbe_Schwarz, Stift = 0.35;
        }
      }
      Linie_zeichnen(B.dc, B.F + 1, Linie_voll, Stift, f, x1, y1, x2, y2);
      if (Bit_testen(7, Darstellung) && StabLaenge && StabLaenge[m] > 0) {
        const double L = StabLaenge[m];
        for (int t = 1; t <= L && t <= 100000; ++t)
          Kreisscheibe_zeichnen(B.dc, B.F + 1, Farbe_Schwarz, x1 + (x2 - x1) * t / L, y1 + (y2 - y1) * t / L,
                                -0.4 * Text_Faktor);
      }
    }
    double Bettung = 0;
    for (double *b : {BettungQ, BettungX, BettungYY, BettungY, BettungXX, BettungZ})
      if (b) Bettung += std::fabs(b[m]);
    double p1, q1, p2, q2;
    if (Bettung > 0 && B.Art == Art_System) {
      if (Linie_parallel_versetzen(x1, y1, x2, y2, w, p1, q1, p2, q2))
        Linie_zeichnen(B.dc, B.F + 1, Linie_gestrichelt_2mm, 0.15, Farbe_Braun, p1, q1, p2, q2);
      if (Linie_parallel_versetzen(x1, y1, x2, y2, 2 * w, p1, q1, p2, q2))
        Linie_zeichnen(B.dc, B.F + 1, Linie_gestrichelt_2mm, 0.15, Farbe_Braun, p1, q1, p2, q2);
    } else if (!raeumlich() && (Art < 1 || Art > 3) &&
               (B.Art == Art_System || B.Art == Art_Lasten || (B.Mechanismen && B.Art != Art_Biegelinie))) {
      if (Linie_parallel_versetzen(x1, y1, x2, y2, w, p1, q1, p2, q2))
        Linie_zeichnen(B.dc, B.F + 1, Linie_gestrichelt_2mm, 0.15, Farbe_Blau, p1, q1, p2, q2);
    }
    if (job_Berechnung == Job_Einflusslinien && iEliGroesse >= 0 && iEliGroesse < 6 && iEliOrt == m) {
      static const char Ebene[] = "NQMuwj", Sonst[] = "TQMtwj";
      const char Zeichen = (isORVO ? Ebene : Sonst)[iEliGroesse];
      const double qx = x1 + EliXL * (x2 - x1), qy = y1 + EliXL * (y2 - y1);
      Kreisscheibe_zeichnen(B.dc, B.F + 1, Farbe_Gruen, qx, qy, -0.6);
      Linie_zeichnen(B.dc, B.F + 1, Linie_voll, 0.15, Farbe_Gruen, qx, qy, qx + 2 / B.s, qy + 4 / B.s);
      Linie_zeichnen(B.dc, B.F + 1, Linie_voll, 0.15, Farbe_Gruen, qx + 2 / B.s, qy + 4 / B.s, qx + 6 / B.s,
                     qy + 4 / B.s);
      // The phi of the rotation is the Greek letter itself in the mapped font.
      Text_schreiben(B.dc, B.F + 1, qx + 5 / B.s, qy + 8 / B.s,
                     Zeichen == 'j' ? "φ" : std::string(1, Zeichen), static_cast<int>(1.4 * Schrift_Hoehe),
                     Schriftart);
      EL_Zeichen = Zeichen;
      if (B.Art >= 0 && B.Art < Bildgroessen) Bild_Groesse[B.Art] = Groessencode(Zeichen, ' ');
    }
  }
}

// Room for the arrows of reactions and spatial node forces: they reach some 10 mm beyond
// their nodes, with their labels further, and the cell's clip would cut those of the
// nodes at the picture's edges. The model is fitted into the window less that room on
// each side where a support, a spring or (3D) a loaded node lies near the edge.
// Member and node loads of a plane picture stand beside every member: room on all sides.
// Dimension lines stand off the structure by their offset (mm), with their labels.
void Pfeilraum_lassen(Bild &B, bool alle_Seiten, double Massraum = 0) {
  const double dx = B.xMax - B.xMin, dy = B.yMax - B.yMin;
  if (Massraum > 0) alle_Seiten = true;
  bool Rand[4] = {alle_Seiten, alle_Seiten, alle_Seiten, alle_Seiten};  // left, right, bottom, top
  auto pruefen = [&](int k) {
    double u, v;
    if (!gezeigt(k) || !Bildpunkt(k, u, v)) return;
    u -= B.xMin, v -= B.yMin;
    Rand[0] |= u <= 0.25 * dx, Rand[1] |= u >= 0.75 * dx;
    Rand[2] |= v <= 0.25 * dy, Rand[3] |= v >= 0.75 * dy;
  };
  for (int i = 1; i <= nLager && LagerTab; ++i) pruefen(LagerTab[i][2]);
  for (int i = 1; i <= nFeder && FederTab; ++i) pruefen(FederTab[i][2]);
  if (raeumlich() && LastOrt && LastTyp)
    for (int j = 1; j <= nLast; ++j)
      if (LastTyp[j] != 0 && std::abs(LastTyp[j]) <= 6) pruefen(LastOrt[j]);
  const int F = B.F + 1;
  // mm: a plane reaction reaches 10 mm from its node, a spatial moment 16 mm.
  const double r = std::max((raeumlich() ? 18 : 12) * Text_Faktor, Massraum);
  // A small cell keeps most of itself for the model.
  const double rx = std::min(r, 0.2 * VP_Breite[B.F]), ry = std::min(r, 0.2 * VP_Hoehe[B.F]);
  double x0 = B.xMin, x1 = B.xMax, y0 = B.yMin, y1 = B.yMax;
  // Twice: the room in metres follows the scale it changes.
  for (int i = 0; i < 2; ++i) {
    const double s = VP_Massstab[F];
    if (!(s > 0)) return;
    x0 = B.xMin - (Rand[0] ? rx / s : 0), x1 = B.xMax + (Rand[1] ? rx / s : 0);
    y0 = B.yMin - (Rand[2] ? ry / s : 0), y1 = B.yMax + (Rand[3] ? ry / s : 0);
    Bildfenster_einpassen(B.F, F, x0, x1, y0, y1);
  }
  B.xMin = x0, B.xMax = x1, B.yMin = y0, B.yMax = y1;
}

// Pass 4: supports and springs of the shown nodes.
void Lagerbild(const Bild &B) {
  const Einspannwinkel_Durchgang Winkel;
  for (int i = 1; i <= nLager && LagerTab; ++i) {
    if (!gezeigt(LagerTab[i][2])) continue;
    if (raeumlich())
      Lager_zeichnen_3D(B.dc, B.F + 1, i, Tabelle_Lager, B.xMax, B.yMax, B.xMin, B.yMin);
    else
      Lager_zeichnen(B.dc, Symbol_am_Knoten, i, B.F + 1, B.xMin, B.yMin);
  }
  for (int i = 1; i <= nFeder && FederTab; ++i) {
    if (!gezeigt(FederTab[i][2])) continue;
    if (raeumlich())
      Lager_zeichnen_3D(B.dc, B.F + 1, i, Tabelle_Federn, B.xMax, B.yMax, B.xMin, B.yMin);
    else
      Federn_zeichnen(B.dc, Symbol_am_Knoten, i, B.F + 1, B.xMin, B.yMin);
  }
}

// Zero threshold of the member test by quantity.
double Nullschwelle(int Art) {
  if (Art == Art_N || Art == Art_Q || Art == Art_M || Art == Art_Lasten) return 0.001;
  if (Art == Art_Biegelinie || Art == Art_phi || Art == Art_w || Art == Art_u) return 0.0001;
  return 0.0;
}

struct Extrem {
  double Wert;
  int Stab = 0;
  int Index = 0;
  double x = 0, y = 0, Stelle = 0;
};

// Index of an extreme with its plateau centred; the downward tolerance of the largest
// value is wider.
int Plateaumitte(const std::vector<double> &W, int n, int k, bool groesster) {
  const double v = W[k];
  int links = k, rechts = k;
  const double t_ab = groesster ? 1e-4 : 1e-9;
  if (links > 1 && std::fabs(v - W[links - 1]) < 1e-9)
    while (links > 1 && std::fabs(v - W[links]) <= t_ab) --links;
  if (rechts < n && std::fabs(v - W[rechts + 1]) < 1e-9) {
    if (groesster)
      while (rechts <= n && std::fabs(v - W[rechts]) <= 1e-9) ++rechts;
    else
      while (std::fabs(v - W[rechts]) <= 1e-9 && rechts < n) ++rechts;
  }
  return std::clamp((links + rechts) / 2, 0, n);
}

// Widens the fitted extents until the plane loads of the picture, stacked on their members
// and nodes as drawn, stay inside the cell: a trial drawing measures how far they reach.
// Fuss (mm) is kept free at the cell's foot, over the reaction sums' line.
void Lastraum_lassen(Bild &B, double Fuss = 2, bool am_Ursprung = false) {
  // A trial at the sheet's origin makes the fit depend on the cell's size alone and not on
  // its place: pictures of one size side by side come out alike.
  struct Ursprung_halten {
    Bild &B;
    const bool an;
    const double x = VP_x[B.F], y = VP_y[B.F];
    ~Ursprung_halten() {
      if (!an) return;
      VP_x[B.F] = x, VP_y[B.F] = y;
      Bildfenster_einpassen(B.F, B.F + 1, B.xMin, B.xMax, B.yMin, B.yMax);
    }
  } Ursprung{B, am_Ursprung};
  if (am_Ursprung) {
    VP_x[B.F] = VP_y[B.F] = 0;
    Bildfenster_einpassen(B.F, B.F + 1, B.xMin, B.xMax, B.yMin, B.yMax);
  }
  Rechteck Z;
  if (!Bildzelle(B.F + 1, Z)) return;
  const int Rand = Logisch(2 * Pixel_pro_mm);  // 2 mm inside the cell, clear of its caption
  const int Rand_unten = Logisch(std::max(2.0, Fuss) * Pixel_pro_mm);
  // The loads keep their size on paper while the model shrinks: a few rounds, each
  // asking a little more than the overshoot.
  double Ueberstand = -1;
  for (int Lauf = 0; Lauf < 8; ++Lauf) {
    Aufzeichnungsflaeche Probe;
    Probe.Abbildungsmodus_setzen(B.dc.Abbildungsmodus());
    Probe.Fensterursprung_setzen(B.dc.Fensterursprung().x, B.dc.Fensterursprung().y);
    if (am_Ursprung) {
      // The labels of the trial go where the picture's will: off the members and the
      // supports' symbols, which the trial draws first as the loads picture does.
      Beschriftungen_loeschen(Probe);
      Bild P{Probe};
      P.F = B.F, P.xMin = B.xMin, P.xMax = B.xMax, P.yMin = B.yMin, P.yMax = B.yMax;
      P.s = VP_Massstab[B.F + 1] != 0 ? VP_Massstab[B.F + 1] : 1.0;
      P.Art = Art_Lasten, P.Fall = B.Fall;
      Stablinien(P);
      Lagerbild(P);
      Probe.Leeren();
    }
    Lastbild_zeichnen(Probe, B.F + 1, B.Fall, B.xMin, B.xMax, B.yMin, B.yMax);
    if (Probe.Aufrufe.empty()) break;
    Rechteck u = Probe.Umriss(Probe.Aufrufe.front());
    for (const Aufruf &a : Probe.Aufrufe) {
      const Rechteck r = Probe.Umriss(a);
      u = {std::min(u.links, r.links), std::max(u.oben, r.oben), std::max(u.rechts, r.rechts),
           std::min(u.unten, r.unten)};
    }
    const double l = std::max(0, Z.links + Rand - u.links), r = std::max(0, u.rechts - Z.rechts + Rand),
                 b = std::max(0, Z.unten + Rand_unten - u.unten), o = std::max(0, u.oben - Z.oben + Rand);
    const double s = VP_Massstab[B.F + 1] * Pixel_pro_mm / 1.5;
    if ((l == 0 && r == 0 && b == 0 && o == 0) || !(s > 0)) break;
    // Labels that only hop from place to place as the model shrinks ask no more room: a
    // round that gains nothing ends the widening.
    if (am_Ursprung && Ueberstand >= 0 && l + r + b + o >= Ueberstand) break;
    Ueberstand = l + r + b + o;
    B.xMin -= l / s, B.xMax += r / s, B.yMin -= b / s, B.yMax += o / s;
    Bildfenster_einpassen(B.F, B.F + 1, B.xMin, B.xMax, B.yMin, B.yMax);
  }
  // The trial's labels are no labels of the picture.
  Beschriftungen_loeschen(B.dc);
}

// Widens the fitted extents by the diagrams' ordinates, so that the diagram of every
// member, an outer column's too, stays inside the cell instead of running out of it.
void Diagrammraum_lassen(Bild &B) {
  double x0 = B.xMin, x1 = B.xMax, y0 = B.yMin, y1 = B.yMax;
  for (int c : Bildfaelle(B.Fall)) {
    const Bildverlauf *V = Bildverlauf_holen(B.Art, c);
    if (!V) continue;
    for (int m = 1; m <= Stabzahl() && m < static_cast<int>(V->Staebe.size()); ++m) {
      if (!StabGeaendert || !StabGeaendert[m]) continue;
      const Bildlinie &L = V->Staebe[m];
      const std::size_t n = std::min({L.ax.size(), L.ay.size(), L.ox.size(), L.oy.size()});
      for (int k = 0; k <= L.Anzahl && k < static_cast<int>(n); ++k) {
        const double x = L.ax[k] + B.Massstab * L.ox[k], y = L.ay[k] + B.Massstab * L.oy[k];
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
  }
  if (x0 == B.xMin && x1 == B.xMax && y0 == B.yMin && y1 == B.yMax) return;
  // The figure keeps its origin: only the window's scale and place change.
  Bildfenster_einpassen(B.F, B.F + 1, x0, x1, y0, y1);
  VP_x[B.F + 1] += B.xMin - x0;
  VP_y[B.F + 1] += B.yMin - y0;
}

// The diagram loop: every case of the picture, every displayed member.
void Diagramme(const Bild &B) {
  const bool E = B.Fall == Grenzlinienfall && nMaMi > 0;
  // The sheet dialog's switch; the envelope shows no arrows.
  const bool N_Pfeile = Kraftpfeile_N != 0 && B.Fall != Grenzlinienfall;
  Extrem Min{1e10}, Max{-1e10};
  const int Modus2 = Bilder_Modus == 2;
  std::vector<double> X(Punkte_max * 2 + 4), Y(Punkte_max * 2 + 4);
  // The labels follow all diagram lines: a line drawn later would strike them through.
  std::vector<std::function<void()>> Beschriftungen;
  const std::vector<int> Faelle = Bildfaelle(B.Fall);
  for (int c : Faelle) {
    const Bildverlauf *V = Bildverlauf_holen(B.Art, c);
    for (int m = 1; m <= Stabzahl(); ++m) {
      if (!StabGeaendert || !StabGeaendert[m]) continue;
      if (B.Art == Art_Biegelinie && StabInfo && StabInfo[m]) continue;
      const int a = StabKnotLi[m], e = StabKnotRe[m];
      if (a < 1 || e < 1) continue;
      // Plane members show the buckling load by arrows (3D truss members by their lines).
      if (job_Berechnung == Job_Knicken && Knick_Verfahren < 2 && B.Art == Art_N && !isRAHM) {
        if (!raeumlich() && c == Faelle.front()) Knicklastpfeile(B, m);
        continue;
      }
      if (B.Slot >= 0 && B.Slot < Bild_Rechteck_Anzahl) {
        Bild_Grenzlinie[B.Slot] = E;
        EMS_f2[B.Slot] = B.Massstab;
      }
      Bild_aktuell = Modus2 ? B.Art : c;
      if (!V || m >= static_cast<int>(V->Staebe.size())) continue;
      const Bildlinie &L = V->Staebe[m];
      const int n = L.Anzahl;
      if (n < 1 || n + 1 > static_cast<int>(X.size())) continue;
      for (int k = 0; k <= n; ++k) {
        X[k] = L.ax[k] + B.Massstab * L.ox[k] - B.xMin;
        Y[k] = L.ay[k] + B.Massstab * L.oy[k] - B.yMin;
      }
      const std::vector<double> &W = L.Werte;
      bool Werte_da = false;
      const double Schwelle = Nullschwelle(B.Art);
      for (int k = 1; k <= n && !Werte_da; ++k) Werte_da = std::fabs(W[k]) > Schwelle;
      if (!Werte_da && B.Art != Art_Biegelinie) continue;
      Farbwert f = Farbe_Marke1;
      if (B.Art == Art_Biegelinie) f = Farbe_Gruen;
      if (job_Berechnung == Job_Einflusslinien) f = Farbe_Marke1;
      if (B.Art == Art_Biegelinie && job_Berechnung == Job_Eigenfrequenzen)
        f = Stabmasse(m) != 0 ? Farbe_Gruen : Farbe_Schwarz;
      if (B.Art == Art_Biegelinie) X[0] = X[1], Y[0] = Y[1];
      Linienzug_nach_Vorzeichen(B.dc, B.F + 1, Linie_voll, 0.25, f, n, X.data(), Y.data(), 0, W.data());
      if (c == Grenzlinienfall && bUmlagerung) {
        // The redistributed envelope over it, in black.
        if (m < static_cast<int>(V->Umlagerung.size()))
          for (const Bildlinie &U : V->Umlagerung[m]) {
            const int k = U.Anzahl;
            if (k < 1 || k + 1 > static_cast<int>(X.size())) continue;
            for (int j = 0; j <= k; ++j) {
              X[j] = U.ax[j] + B.Massstab * U.ox[j] - B.xMin;
              Y[j] = U.ay[j] + B.Massstab * U.oy[j] - B.yMin;
            }
            Linienzug_nach_Vorzeichen(B.dc, B.F + 1, Linie_voll, 0.35, Farbe_Schwarz, k, X.data(), Y.data(),
                                      0, U.Werte.data());
          }
        continue;
      }

      if (B.Art == Art_Biegelinie && (job_Berechnung == Job_Eigenfrequenzen || Dyn_Lasten)) {
        Knotenmassen_zeichnen(B.dc, a, 1.0, B.F + 1, Farbe_Gruen, X[1], Y[1]);
        Knotenmassen_zeichnen(B.dc, e, 1.0, B.F + 1, Farbe_Gruen, X[n], Y[n]);
      }
      const int h = (n + 1) / 2;
      // Neighbours of a labelled point, with the turn of the envelope at its middle.
      auto Nachbarn = [&](int i, int &na, int &nb) {
        if (E && h == i - 1) na = h + 1, nb = h + 2;
        if (E && h == i + 2) na = h - 3, nb = h - 2;
        na = std::clamp(na, 0, n), nb = std::clamp(nb, 0, n);
      };
      // A point that is both end value and extreme gets one label.
      std::vector<int> beschriftet;
      auto beschriften = [&, m](int i, int na, int nb) {
        if (std::find(beschriftet.begin(), beschriftet.end(), i) != beschriftet.end()) return;
        beschriftet.push_back(i);
        Beschriftungen.push_back([&B, m, xa = X[na], ya = Y[na], xb = X[nb], yb = Y[nb], xp = X[i], yp = Y[i],
                                  w = W[i], p = L.Stellen[i]] {
          Stabwert_schreiben(B.dc, m, B.F + 1, B.xMin, B.yMin, xa, ya, xb, yb, xp, yp, w, p);
        });
      };
      if (Werte_anzeigen) {
        for (int i = 1; i <= n; ++i) {
          if (!L.Marken[i]) continue;
          if (E && ((i < h && W[i] <= 0) || (i > h && W[i] >= 0))) continue;
          int na = std::clamp(i - 1, 1, n), nb = std::clamp(i + 1, 1, n);
          Nachbarn(i, na, nb);
          beschriften(i, na, nb);
        }
      }
      if (B.Art == Art_N && N_Pfeile && n >= 2)
        Normalkraftpfeile_zeichnen(B.dc, B.F + 1, a, e, B.xMin, B.yMin, B.s, W[1], W[n - 1]);
      if (!Werte_anzeigen) continue;
      const bool je_Stab = (Werte_anzeigen == 2 || Werte_anzeigen == 3) && B.Art != Art_Biegelinie;
      if (je_Stab) Min = Extrem{1e10}, Max = Extrem{-1e10};
      bool Min_hier = false, Max_hier = false;
      for (int k = 1; k <= n; ++k) {
        if (W[k] < Min.Wert) Min = {W[k], m, k, X[k], Y[k], L.Stellen[k]}, Min_hier = true;
        if (W[k] > Max.Wert) Max = {W[k], m, k, X[k], Y[k], L.Stellen[k]}, Max_hier = true;
      }
      for (auto [Ex, hier, groesster] : {std::tuple<Extrem *, bool, bool>{&Min, Min_hier, false},
                                         std::tuple<Extrem *, bool, bool>{&Max, Max_hier, true}}) {
        if (!hier) continue;
        const int k = Plateaumitte(W, n, Ex->Index, groesster);
        *Ex = {W[k], m, k, X[k], Y[k], L.Stellen[k]};
      }
      if (!Eigenform_Bild && je_Stab) {
        for (const Extrem *Ex : {&Min, &Max}) {
          if (Ex->Stab != m || (Ex == &Min ? Ex->Wert >= 0 : Ex->Wert <= 0)) continue;
          const int k = Ex->Index;
          int na = k - 1, nb = k + 1;
          if (k <= 1) na = 1, nb = 2;
          if (k == n - 1 && !E) na = n - 2, nb = n - 1;
          Nachbarn(k, na, nb);
          beschriften(k, na, nb);
        }
      }
      if (!Eigenform_Bild && Werte_anzeigen == 3 && B.Art != Art_Biegelinie && n >= 3) {
        if (!E) {
          beschriften(1, 1, 2);
          beschriften(n - 1, n - 2, n - 1);
        } else {
          auto waehlen = [&](int i, int j) {
            if (W[i] > 0 && W[j] > 0) return W[i] >= W[j] ? i : j;
            if (W[i] < 0 && W[j] < 0) return W[i] <= W[j] ? i : j;
            return 0;
          };
          const int k1 = waehlen(1, std::min(h + 1, n)), k2 = waehlen(n - 1, std::max(h - 2, 1));
          if (k1) beschriften(k1, k1, std::min(k1 + 1, n));
          if (k2) beschriften(k2, std::max(k2 - 1, 0), k2);
        }
      }
    }
  }
  // Every label's connector is drawn before the first label is placed: a connector drawn
  // later would strike a label already written.
  const Werte_zurueckhalten Werte;
  for (const auto &b : Beschriftungen) b();
  const bool Extreme =
      Werte_anzeigen == 1 || ((Werte_anzeigen == 2 || Werte_anzeigen == 3) && B.Art == Art_Biegelinie);
  if (!bEigenJob && (!bKnickJob || B.Art == Art_N) && Extreme) {
    if (Min.Stab)
      Extremwert_schreiben(B.dc, Min.Stab, B.F + 1, B.xMin, B.yMin, Min.Wert, Min.x, Min.y, Min.Stelle);
    if (Max.Stab)
      Extremwert_schreiben(B.dc, Max.Stab, B.F + 1, B.xMin, B.yMin, Max.Wert, Max.x, Max.y, Max.Stelle);
  }
}

// Base point of a label on the member axis at position p [m], shifted.
void Achspunkt(int m, double p, double x0, double y0, double &x, double &y) {
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  if (!Knoten_da(a) || !Knoten_da(e)) {
    x = y = 0;
    return;
  }
  if (raeumlich() && zKnot) {
    double L = StabLaenge ? StabLaenge[m] : 0;
    if (L < 1e-9) L = 1e20;
    const double t = p / L;
    double u = 0, v = 0;
    Punkt_projizieren(xKnot[a] + (xKnot[e] - xKnot[a]) * t, yKnot[a] + (yKnot[e] - yKnot[a]) * t,
                      zKnot[a] + (zKnot[e] - zKnot[a]) * t, Projektion, Bezugspunkt[0], Bezugspunkt[1],
                      Bezugspunkt[2], Augabstand, 1, Projektion_zentral, u, v);
    x = u - x0, y = v - y0;
    return;
  }
  double L = StabLaenge ? StabLaenge[m] : 0;
  if (L < 1e-9) L = 1e20;
  x = xKnot[a] + (xKnot[e] - xKnot[a]) * p / L - x0;
  y = yKnot[a] + (yKnot[e] - yKnot[a]) * p / L - y0;
}

int Richtung(double v) { return v > 0 ? 1 : -1; }

}  // namespace

void Stabwert_schreiben(Zeichenflaeche &dc, int m, int Fenster, double x0, double y0, double xa, double ya,
                        double xb, double yb, double xp, double yp, double Wert, double Stelle) {
  if (std::fabs(Wert) < Nullgrenze[0] || std::fabs(Wert) > 1e10 || m < 1 || m > Stabzahl()) return;
  std::string t;
  Zahl_formatieren(0, Wert, t);
  double bx, by;
  Achspunkt(m, Stelle, x0, y0, bx, by);
  Linie_zeichnen(dc, Fenster, Linie_voll, 0.25, Wert > 0 ? Farbe_Blau : Farbe_Rot, xp, yp, bx, by);
  const double A = Dreiecksflaeche_berechnen(bx, by, xa, ya, xb, yb);
  int qx = Vorzeichen(yb - ya) * Vorzeichen(A), qy = -Vorzeichen(xb - xa) * Vorzeichen(A);
  if (qx == 0) qx = -1;
  if (qy == 0) qy = -1;
  if (Zeichenzahl(t) >= 10) return;
  Wert_platziert_schreiben(dc, Fenster, xp, yp, t, true, qx, qy, Schrift_Hoehe, Schriftart);
}

void Extremwert_schreiben(Zeichenflaeche &dc, int m, int Fenster, double x0, double y0, double Wert,
                          double xp, double yp, double Stelle) {
  if (std::fabs(Wert) < 1e-4 || std::fabs(Wert) > 1e10 || m < 1 || m > Stabzahl()) return;
  std::string t;
  Zahl_formatieren(0, Wert, t);
  double bx, by;
  Achspunkt(m, Stelle, x0, y0, bx, by);
  Linie_zeichnen(dc, Fenster, Linie_voll, 0.25, Wert > 0 ? Farbe_Blau : Farbe_Rot, xp, yp, bx, by);
  if (Zeichenzahl(t) >= 10) return;
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  int rx = Richtung(xKnot[e] - xKnot[a]), ry = Richtung(yKnot[e] - yKnot[a]);
  Wert_platziert_schreiben(dc, Fenster, xp, yp, t, false, rx, ry, Schrift_Hoehe, Schriftart);
}

int Einzelbild(Zeichenflaeche &dc, double xMax, double yMax, double xMin, double yMin, int Fenster,
               int Gitterspalte, int Gitterzeile, int Art, int mitLasten, int Fall, double Massstab,
               int Stabnummern, int Knotennummern, const std::string &Titel) {
  const bool Ergebnisse = Ergebnisse_vorhanden != 0;
  if (!Ergebnisse && Art != Art_System && Art != Art_Lasten) return 1;
  if (Art == Art_Lasten && nLaFa < 1) return 0;
  if (!Bildfenster_gueltig(Fenster) || !Bildfenster_gueltig(Fenster + 1)) return 0;
  Bild B{dc};
  B.F = Fenster;
  B.Art = Art;
  B.Fall = Fall;
  B.Massstab = Massstab;
  // Result pictures follow the mechanism switch of the picture dialog of their mode.
  B.Mechanismen = mitLasten != 0;
  B.Slot = std::clamp(Bilder_Modus == 2 ? Fall : Art, 0, Bild_Rechteck_Anzahl - 1);

  Schrift_Hoehe = Schriftgroesse == 1 ? 380 : Schriftgroesse == 2 ? 460 : 320;
  Text_Faktor = 1;
  Linienbreite_fein = 0.15;
  for (int i = 0; i < 5; ++i) Schrift_Faktor[i] = 0.25 + 0.1 * i;
  const double r = Zoom != 0 ? Pixel_pro_mm / Zoom : 1.0;
  if (r > 1) {
    Text_Faktor = std::pow(r, 0.25) / r;
    Schrift_Hoehe = static_cast<int>(Schrift_Hoehe * Text_Faktor);
    Linienbreite_fein *= Text_Faktor;
    for (double &f : Schrift_Faktor) f *= Text_Faktor;
  }

  const Blattraster &R = Blattraster_aktuell;
  double x0, y0;
  Zellenursprung(R, {Gitterspalte, Gitterzeile}, x0, y0);
  const double Breite = R.Zellenbreite, Hoehe = R.Zellenhoehe;
  Bildfenster_setzen(Fenster, x0, y0, 0.0, Breite, Hoehe, 1.0);
  Bild_Rechteck[B.Slot] = {static_cast<int>(x0), static_cast<int>(y0 + Hoehe), static_cast<int>(x0 + Breite),
                           static_cast<int>(y0)};
  const double f = Zeichenfaktor[1] != 0 ? Zeichenfaktor[1] : 1.0;
  B.xMin = xMin * f, B.xMax = xMax * f, B.yMin = yMin * f, B.yMax = yMax * f;
  Bildfenster_einpassen(Fenster, Fenster + 1, B.xMin, B.xMax, B.yMin, B.yMax);
  B.s = VP_Massstab[Fenster + 1];
  double yT = Hoehe + 1.5;
  if (Bildraender) Rechteck_zeichnen(dc, Fenster, Linie_voll, 0.25, Farbe_Grau[0], 0, 0, Breite, Hoehe);
  if (Raster == 2) Raster_zeichnen(dc, Fenster, Linie_voll, 0.25, Farbe_Grau[0], 0, 0, Breite, Hoehe);
  if ((Art == Art_Lasten && (Fall < 1 || Fall > Bild_LaFa_Anzahl)) ||
      (Art == Art_Biegelinie && Fall == Grenzlinienfall)) {
    Text_schreiben(dc, Fenster, 3, 4,
                   Art == Art_Lasten ? "Für Max/Min kein Lastbild möglich" : "Für Max/Min keine BiLi möglich",
                   Schrift_Hoehe, Schriftart);
    return 1;
  }
  if (Dyn_Lasten) {
    if (Art == Art_Biegelinie && iZeitModus == 0 && Zeitkurvenbild_zeichnen(dc, Fenster, Fall)) return 1;
    if (Art != Art_System && Art != Art_Lasten) {
      char t[40];
      std::snprintf(t, sizeof t, "t [s] = %-7.3lf", Zeit);
      Text_schreiben(dc, Fenster, 9, Hoehe - 2.5, t, 320, Schriftart);
      Anteilkreis_zeichnen(dc, Fenster, 1, ZeitEnde != 0 ? Zeit / ZeitEnde : 0, -35, 4, Hoehe - 5);
    }
  }
  dc.Hintergrund_setzen(Hintergrundmodus::Deckend);
  // The foot lines of the cell, the first on its frame, a second one line above it.
  double yFuss = 2;
  if (!(Art == Art_Lasten && Ergebnisse)) {
    Text_schreiben(dc, Fenster, 2, yT, Titel, 320, Schriftart);
    const std::string Opt2 = Wort_LaKo + " " + Opt2Text;
    if (Titel.find("Knicklastfaktor") != std::string::npos ||
        (mit_Stabausfall && Ergebnisse && Art != Art_System)) {
      Text_schreiben(dc, Fenster, 2, yFuss, Opt2, 320, Schriftart);
      yFuss += 4;
    }
  }
  if (job_Berechnung == Job_Knicken && Art == Art_Biegelinie && Fall >= 2)
    Text_schreiben(dc, Fenster, 2, yFuss, "Nur der erste Eigenwert ist ausreichend genau", 320, Schriftart);
  if (Art == Art_System && isROST)
    Text_schreiben(dc, Fenster, 2, 2, "Hinweise zur Darstellung beachten", 320, Schriftart);
  if (Graphik_aus) return 0;

  Bildfenster_setzen(Fenster, x0 + Innenrand[0], y0 + Innenrand[1], 0.0, Breite - Innenrand[0] - Innenrand[3],
                     Hoehe - Innenrand[1] - Innenrand[2], 1.0);
  Bildfenster_einpassen(Fenster, Fenster + 1, B.xMin, B.xMax, B.yMin, B.yMax);
  yT = Hoehe - Innenrand[1] + 1.5;  // inner height + top margin + 1.5
  // Everything below stays inside the picture's cell: a diagram or label reaching past it
  // would run into the neighbouring picture. The caller's clip comes back at the end.
  struct Ausschnitt_halten {
    Zeichenflaeche &dc;
    const bool an = dc.Ausschnitt_gesetzt();
    const Rechteck alt = dc.Ausschnitt();
    ~Ausschnitt_halten() { an ? dc.Ausschnitt_setzen(alt) : dc.Ausschnitt_aufheben(); }
  } Ausschnitt_zurueck{dc};
  if (Rechteck Z; Bildzelle(Fenster + 1, Z)) {
    const Rechteck &a = Ausschnitt_zurueck.alt;
    if (Ausschnitt_zurueck.an)
      Z = {std::max(Z.links, a.links), std::min(Z.oben, a.oben), std::min(Z.rechts, a.rechts),
           std::max(Z.unten, a.unten)};
    dc.Ausschnitt_setzen(Z);
  }
  // Frame, raster and captions lie under the labels; the figure's lines do not.
  Beschriftungen_loeschen(dc);
  struct Bild_beenden {
    Zeichenflaeche &dc;
    ~Bild_beenden() { Beschriftungen_beenden(dc); }
  } Bildende{dc};
  const bool Reaktionen =
      Ergebnisse &&
      (Art == Art_System
           ? mitLasten && pFenster
           : Art == Art_Lasten &&
                 ((job_Berechnung != Job_Eigenfrequenzen && job_Berechnung != Job_Einflusslinien) ||
                  (job_Berechnung == Job_Eigenfrequenzen && Spektrum_Ersatzlasten)));
  bool Lastlinien = false;
  if (!raeumlich() && Art == Art_Lasten)
    for (const Lastbild_Anteil &a : Lastbild_Anteile(Fall))
      Lastlinien = Lastlinien || !Lastbild_Fallzeilen(a.Fall).empty();
  // A spatial loads picture shows the structure of the system picture beside it at the
  // same scale and place: both are fitted with the room the case's load and reaction
  // arrows take in a trial drawing, and with that of the dimension lines.
  const bool Lastraum_3D =
      raeumlich() && (Art == Art_Lasten || (mitLasten && pFenster) ||
                      (Art == Art_System && Bilder_Modus == 1 && Bild_ein[Bildart_Lasten]));
  double Massraum = 0;
  if ((Art == Art_System || Lastraum_3D) && !ListeBEMA.empty())
    for (const Masskette &K : Massketten())
      Massraum = std::max(Massraum, std::fabs(K.Versatz) + 3 + Schrift_Hoehe / 100.0);
  const double Skala_vorher = VP_Massstab[Fenster + 1];
  if ((!raeumlich() && (Reaktionen || Lastlinien)) || Massraum > 0) Pfeilraum_lassen(B, Lastlinien, Massraum);
  // The line of the reaction sums stands at the cell's foot, 2 to 5.2 mm above its edge.
  const double Summenfuss = 6;
  if (Lastraum_3D)
    Lastraum_lassen(B, Ergebnisse ? Summenfuss : 2, true);
  else if (Art == Art_Lasten && Lastlinien && Lastbild_angefordert && !Spektrum_Ersatzlasten)
    Lastraum_lassen(B);
  if (Ergebnisse && nLast >= 1 && Art != Art_System && Art != Art_Lasten && Art != Art_Stabilitaet &&
      !(Art == Art_Biegelinie && Fall == Grenzlinienfall && nMaMi > 0))
    Diagrammraum_lassen(B);
  const double Skala =
      Skala_vorher > 0 && VP_Massstab[Fenster + 1] > 0 ? VP_Massstab[Fenster + 1] / Skala_vorher : 1.0;
  B.s = VP_Massstab[Fenster + 1] != 0 ? VP_Massstab[Fenster + 1] : 1.0;
  // The case line of the loads picture stands where the title would, above the cell:
  // written outside the cell's clip.
  std::string Fallzeile;
  auto Fallzeile_oben = [&] {
    if (Fallzeile.empty()) return;
    const bool Zelle_an = dc.Ausschnitt_gesetzt();
    const Rechteck Zelle = dc.Ausschnitt();
    Ausschnitt_zurueck.an ? dc.Ausschnitt_setzen(Ausschnitt_zurueck.alt) : dc.Ausschnitt_aufheben();
    Fallzeile_schreiben(dc, Fenster, yT, Fallzeile);
    Zelle_an ? dc.Ausschnitt_setzen(Zelle) : dc.Ausschnitt_aufheben();
    Fallzeile.clear();
  };
  if (job_Berechnung == Job_Knicken && Art == Art_Stabilitaet) {
    if (Knick_Verfahren == 2)
      return Stabilitaetsdiagramm_zeichnen(dc, Fenster, 0, 0, 0, Laststufen, LaststufenWerte);
    return Stabilitaetsdiagramm_zeichnen(dc, Fenster, 0, 0, 0, LaststufenWerte, Laststufen);
  }

  // The numbers of a result or loads picture come last, clear of its diagrams, arrows and
  // labels; those of the system picture before its loads, whose labels keep off them.
  struct Nummern_am_Ende {
    std::vector<std::function<void()>> Texte;
    void schreiben() {
      for (const auto &n : Texte) n();
      Texte.clear();
    }
    ~Nummern_am_Ende() { schreiben(); }
  } Nummern;
  if (Stabnummern || Bit_testen(3, Darstellung) || Art == Art_Lasten)
    Stabtexte(B, Stabnummern, Nummern.Texte);
  if (Art == Art_System || Art == Art_Lasten) Knotenbild(B, Knotennummern, Nummern.Texte);
  if (!bStaebeAngelegt && nLink == 0) return 0;
  if (mitLasten || Art != Art_System || job_Berechnung == Job_Einflusslinien) Stablinien(B);
  if ((B.Mechanismen && !(Art == Art_Lasten && Ergebnisse)) || Art == Art_System || raeumlich() ||
      (Art == Art_Lasten && (!Ergebnisse || job_Berechnung == Job_Eigenfrequenzen)) || Art == Art_Biegelinie)
    Lagerbild(B);
  if (Art == Art_System) Nummern.schreiben();
  if (raeumlich() && (Art == Art_Lasten || (mitLasten && pFenster))) {
    // The labels keep off the band of the sums' line, which is written last.
    if (Rechteck Z; Ergebnisse && Bildzelle(Fenster + 1, Z))
      Beschriftung_belegen({Z.links, Z.unten + Logisch(Summenfuss * Pixel_pro_mm), Z.rechts, Z.unten});
    Lastbild_zeichnen(dc, Fenster + 1, Fall, B.xMin, B.xMax, B.yMin, B.yMax);
    if (isFAWE && Art == Art_Lasten && Ergebnisse)
      Fallzeile = Fachwerk_Reaktionssummen(dc, Fenster, Fall, Titel);
  }
  if (Art == Art_System && !ListeBEMA.empty())
    Bemassung_zeichnen(dc, Fenster + 1, B.xMin, B.xMax, B.yMin, B.yMax);
  if (isFAWE) return Fallzeile_oben(), 1;

  if (Knoten_da(1)) {
    double X, Y;
    Bildfenster_abbilden(xKnot[1] - B.xMin, yKnot[1] - B.yMin, Fenster + 1, X, Y);
    EMS_t[B.Slot] = X;
    EMS_f1[B.Slot] = Y;
    EMS_Skala[B.Slot] = Skala;
  }
  EMS_Marke[B.Slot] = B.Slot;
  if (Art == Art_System || Art == Art_Lasten || B.Mechanismen || job_Berechnung == Job_Einflusslinien) {
    if (Art == Art_Lasten && Lastbild_angefordert && !Spektrum_Ersatzlasten && !isRAHM)
      Lastbild_zeichnen(dc, Fenster + 1, Fall, B.xMin, B.xMax, B.yMin, B.yMax);
    if (Art == Art_System && pFenster && !isRAHM)
      Lastbild_zeichnen(dc, Fenster + 1, Fall, B.xMin, B.xMax, B.yMin, B.yMax);
    if (Art == Art_System || Art == Art_Lasten)
      Gelenke_zeichnen(dc, Fenster + 1, 1.0, B.xMin, B.yMin, B.xMax, B.yMax);
    // Without reactions (eigenfrequencies, influence lines) the case line still names the
    // loads picture, which has no other caption once results exist.
    if (Art == Art_Lasten && Ergebnisse && !Reaktionen) Fallzeile = Lastbild_Fallzeile(Fall, Titel);
    // Every eigenform's loads picture shows the one buckling collective: its reactions
    // are those of the state before buckling, kept with the first form.
    const int Reaktionsfall = job_Berechnung == Job_Knicken && Art == Art_Lasten ? 1 : Fall;
    if (Reaktionen)
      Fallzeile = Auflagerkraefte_zeichnen(dc, Fenster, Reaktionsfall, Art, B.xMin, B.yMin, B.xMax, B.yMax,
                                           B.s, Titel);
  }
  Fallzeile_oben();
  // The load-train result of the influence line, searched in the page preparation.
  if (job_Berechnung == Job_Einflusslinien && Art == Art_Biegelinie) {
    Lastzugauswertung_zeichnen(dc);
    Lastzugauswertung_Zuege_zeichnen(dc, Fenster + 1, B.xMin, B.xMax, B.yMin, B.yMax);
  }
  if (Art == Art_Lasten)
    Teilsystem_Schnittkraefte_zeichnen(dc, Fall, Fenster + 1, B.xMin, B.yMin, B.xMax, B.yMax, B.s);
  if (nLast < 1 || Art == Art_System || Art == Art_Lasten) return 1;
  if (Art == Art_Biegelinie && Fall == Grenzlinienfall && nMaMi > 0) return 1;
  Diagramme(B);
  return 1;
}
