// Structural symbols of the result pictures.
#include "pictures/Bildsymbole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Projektion.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"

namespace {

constexpr double Grad = 180.0 / M_PI;
// Colour intensity of the release symbols.
constexpr int Intensitaet = 240;

// Covers the x and y tables only, so code that needs zKnot must test it separately. The index has
// to lie within both the node count and the allocated count, which can differ.
bool Knoten_da(int k) { return xKnot && yKnot && k >= 1 && k <= nKnot && k <= nKnotAngelegt; }
// Yields 0 when the member tables are not allocated, so loops from 1 to this count do not run and
// need no null test of their own for StabKnotLi and StabKnotRe.
int Stabzahl() { return bStaebeAngelegt && StabKnotLi && StabKnotRe ? std::min(nStab, nStabAngelegt) : 0; }

// A sheet length [mm] as a world length of the window.
double Weltlaenge(int Fenster, double mm) {
  // The scale is sheet mm per world unit: at 20 mm per unit, 2.5 mm become 0.125 units. An invalid
  // window or a zero scale gives length 0, which collapses offsets onto the node instead of
  // dividing by zero.
  const double s = Bildfenster_gueltig(Fenster) ? VP_Massstab[Fenster] : 0.0;
  return s != 0.0 ? mm / s : 0.0;
}

// Position of a symbol by the placement kind.
void Symbolort(int Platzierung, int Knoten, double x0, double y0, double &x, double &y) {
  // A node that does not exist puts the symbol at the window origin rather than suppressing it.
  if (Platzierung == Symbol_im_Ursprung || !Knoten_da(Knoten)) {
    x = y = 0.0;
    return;
  }
  x = xKnot[Knoten] - x0;
  y = yKnot[Knoten] - y0;
}

// Angle [degrees] that the hatching of a fully fixed plane support takes: across the last
// rigidly connected member, or the first member when none is rigid. One pass over the
// members serves every node: a search per support made large models wait minutes.
std::vector<double> Einspannwinkel_aller_Knoten() {
  const int nK = std::min(nKnot, nKnotAngelegt);
  // Slot 0 is unused, since nodes count from 1. The preset of 90 becomes 0 in the final
  // subtraction, so a node that no usable member reaches ends with angle 0.
  std::vector<double> Winkel(static_cast<std::size_t>(std::max(nK, 0)) + 1, 90.0);
  std::vector<char> gefunden(Winkel.size(), 0);
  const int nS = Stabzahl();
  for (int m = 1; m <= nS; ++m) {
    // Written as a negated comparison so that a length that is not a number is skipped along with
    // zero and negative ones.
    if (!StabLaenge || !(StabLaenge[m] > 0)) continue;
    const int a = StabKnotLi[m], b = StabKnotRe[m];
    if (!Knoten_da(a) || !Knoten_da(b) || a > nK || b > nK) continue;
    const int g = GelenkLi ? GelenkLi[m] : 0;
    const auto nehmen = [&](int k, int j, bool starr) {
      // The first member at a node sets the angle whether rigid or not. After that only rigid ones
      // overwrite it, so the last rigid member wins. For example hinged at 0, rigid at 30, then
      // hinged at 80 degrees leaves 30, which becomes -60 after the final turn.
      if (!gefunden[k] || starr) Winkel[k] = std::atan2(yKnot[j] - yKnot[k], xKnot[j] - xKnot[k]) * Grad;
      gefunden[k] = 1;
    };
    // Bit 8 of GelenkLi releases the moment at the member's start and bit 1 the moment at its end,
    // the same bits that Gelenke_zeichnen tests. A cleared bit means a rigid connection.
    nehmen(a, b, (g & 8) == 0);
    if (b != a) nehmen(b, a, (g & 1) == 0);
  }
  for (double &w : Winkel) w -= 90.0;
  return Winkel;
}

// The table of the supports pass in hand, else one made for this support alone.
const std::vector<double> *Einspannwinkel_Tabelle = nullptr;

// Inside a pass the lookup reads the shared table. Outside one it computes the angles of the whole
// model for a single node, so drawing many supports without a pass costs one run over the members
// per fixed support.
double Einspannwinkel(int Knoten) {
  // Stays empty while a pass is active, which avoids the run over the members. It must outlive the
  // reference below, which is bound to it when there is no pass.
  const std::vector<double> w =
      Einspannwinkel_Tabelle ? std::vector<double>() : Einspannwinkel_aller_Knoten();
  const std::vector<double> &t = Einspannwinkel_Tabelle ? *Einspannwinkel_Tabelle : w;
  return Knoten >= 1 && Knoten < static_cast<int>(t.size()) ? t[Knoten] : 0.0;
}

// The arguments are bit masks, not intensities: whatever is nonzero switches its channel to 240.
// Red with blue gives magenta, for example. All three together would come out near white and
// vanish on paper, hence black.
Farbwert Mischfarbe(int r, int g, int b) {
  if (r && g && b) return Farbe_Schwarz;
  return Farbe_RGB(r ? Intensitaet : 0, g ? Intensitaet : 0, b ? Intensitaet : 0);
}

}  // namespace

// The shared pointer refers to this object's own member, which is why copying is deleted. The
// table is a snapshot: members, hinges or coordinates changed during the pass do not reach it. Use
// one pass at a time, because the destructor clears the pointer instead of restoring an earlier
// one.
Einspannwinkel_Durchgang::Einspannwinkel_Durchgang() : Tabelle(Einspannwinkel_aller_Knoten()) {
  Einspannwinkel_Tabelle = &Tabelle;
}
Einspannwinkel_Durchgang::~Einspannwinkel_Durchgang() { Einspannwinkel_Tabelle = nullptr; }

int Lager_zeichnen(Zeichenflaeche &dc, int Platzierung, int i, int Fenster, double x0, double y0) {
  if (i < 1 || i > nLager || !LagerTab) return 0;
  if (!isORVO && !isROST) return 1;
  // The factor multiplies symbol sizes, pens and the mm offsets alike, so the enlarged symbol
  // keeps its proportions.
  const double d = Platzierung == Symbol_zehnfach ? 10.0 : 1.0;
  const int Knoten = LagerTab[i][2];
  double x, y;
  Symbolort(Platzierung, Knoten, x0, y0, x, y);
  const int c = LagerTab[i][1];
  const double Winkel = LagerWert ? LagerWert[i] : 0.0;
  if (isORVO) {
    // For plane frames the whole code selects one symbol, unlike the grillage branch below, which
    // tests single bits. The codes are sums of 1, 2 and 4, so 7 has the three bits set and is the
    // fully fixed support. Another value draws nothing and the row still counts as handled.
    switch (c) {
      case 7:
        Symbol_zeichnen(dc, Fenster, Symbol_Schraffur, 3 * d, Farbe_Schwarz, x, y, Einspannwinkel(Knoten));
        break;
      case 6:
        Symbol_zeichnen(dc, Fenster, Symbol_Linie_Schraffur, 3 * d, Farbe_Schwarz, x, y, 0.0);
        break;
      case 5:
        Symbol_zeichnen(dc, Fenster, Symbol_Linie_Schraffur, 2.5 * d, Farbe_Schwarz, x, y, 90.0);
        break;
      // With bit 4 alone, four pairs of strokes surround the node at 2.5 mm, left and right
      // unturned, above and below turned by 90 degrees. The offset goes through Weltlaenge because
      // positions are in world units while symbol sizes are in mm.
      case 4: {
        const double l = Weltlaenge(Fenster, 2.5 * d);
        Symbol_zeichnen(dc, Fenster, Symbol_zwei_Striche, 2.5 * d, Farbe_Schwarz, x + l, y, 0.0);
        Symbol_zeichnen(dc, Fenster, Symbol_zwei_Striche, 2.5 * d, Farbe_Schwarz, x - l, y, 0.0);
        Symbol_zeichnen(dc, Fenster, Symbol_zwei_Striche, 2.5 * d, Farbe_Schwarz, x, y + l, 90.0);
        Symbol_zeichnen(dc, Fenster, Symbol_zwei_Striche, 2.5 * d, Farbe_Schwarz, x, y - l, 90.0);
        break;
      }
      case 3:
        Symbol_zeichnen(dc, Fenster, Symbol_Dreieck, 2 * d, Farbe_Schwarz, x, y, Winkel);
        break;
      case 2:
        Symbol_zeichnen(dc, Fenster, Symbol_Dreieck_Linie, 2 * d, Farbe_Schwarz, x, y, Winkel);
        break;
      case 1:
        Symbol_zeichnen(dc, Fenster, Symbol_Dreieck_Linie, 2 * d, Farbe_Schwarz, x, y, 90.0);
        break;
      default:
        break;
    }
    return 1;
  }
  // In a grillage each bit adds its own part, so the parts overlay: code 7 draws both circles and
  // both lines, code 5 a cross. The negative radii are sheet mm, while the line ends need world
  // units and use l, 3 mm to each side of the node.
  const double l = Weltlaenge(Fenster, 3 * d), Stift = Schrift_Faktor[1] * d;
  if (c & 2) {
    Kreis_zeichnen(dc, Fenster, Stift, Farbe_Schwarz, x, y, -1.2 * d);
    Kreis_zeichnen(dc, Fenster, Stift, Farbe_Schwarz, x, y, -0.2 * d);
  }
  if (c & 1) Linie_zeichnen(dc, Fenster, Linie_voll, Stift, Farbe_Schwarz, x, y - l, x, y + l);
  if (c & 4) Linie_zeichnen(dc, Fenster, Linie_voll, Stift, Farbe_Schwarz, x - l, y, x + l, y);
  return 1;
}

int Federn_zeichnen(Zeichenflaeche &dc, int Platzierung, int i, int Fenster, double x0, double y0) {
  if (i < 1 || i > nFeder || !FederTab) return 0;
  const double d = Platzierung == Symbol_zehnfach ? 10.0 : 1.0;
  double x, y;
  Symbolort(Platzierung, FederTab[i][2], x0, y0, x, y);
  const int Buchstabe = FederTab[i][1];
  const double phi = FederWerte ? FederWerte[i][2] : 0.0;
  if (isORVO) {
    // Leaves before drawing, and the 0 tells the caller that this valid row has no symbol, the
    // same result as for a row out of range.
    if (Buchstabe == 'K') return 0;
    // The spring angle is stored in radians while the symbols turn in degrees. An angle of pi/2
    // gives 90 - 180 = -90.
    Symbol_zeichnen(dc, Fenster, Buchstabe == 'M' ? Symbol_Drehfeder : Symbol_Feder, 1.5 * d, Farbe_Schwarz,
                    x, y, phi * Grad - 180.0);
    return 1;
  }
  if (!isROST) return 1;
  const double m = Weltlaenge(Fenster, 6 * d), Stift = Schrift_Faktor[2] * d;
  switch (Buchstabe) {
    case 'V':
      Symbol_zeichnen(dc, Fenster, Symbol_Feder, 2 * d, Farbe_Schwarz, x, y, -45.0);
      break;
    case 'X':
      Linie_zeichnen(dc, Fenster, Linie_fein_gestrichelt, Stift, Farbe_Schwarz, x, y - m, x, y + m);
      break;
    case 'Y':
      Linie_zeichnen(dc, Fenster, Linie_fein_gestrichelt, Stift, Farbe_Schwarz, x - m, y, x + m, y);
      break;
    case 'W':
      Linie_zeichnen(dc, Fenster, Linie_fein_gestrichelt, Stift, Farbe_Schwarz, x - m * std::cos(phi),
                     y + m * std::sin(phi), x + m * std::cos(phi), y - m * std::sin(phi));
      break;
    default:
      break;
  }
  return 1;
}

void Lager_zeichnen_3D(Zeichenflaeche &dc, int Fenster, int i, int Tabelle, double x1, double y1, double x0,
                       double y0) {
  const bool Lager = Tabelle == Tabelle_Lager;
  // The row limit and the table pointer belong to the selected table, so both have to be tested
  // for that table before its row is read.
  if (Lager ? (i < 1 || i > nLager || !LagerTab) : (i < 1 || i > nFeder || !FederTab)) return;
  const int Knoten = Lager ? LagerTab[i][2] : FederTab[i][2];
  if (!Knoten_da(Knoten) || !zKnot) return;
  int Code = 0;
  if (Lager) {
    Code = LagerTab[i][1];
  } else {
    // Translates the spring letter into the bit layout of the support codes, so that one loop
    // serves both: 1, 2, 4 for the displacements along x, y, z and 8, 16, 32 for the rotations
    // about them. A spring has one letter and therefore sets a single bit.
    switch (FederTab[i][1]) {
      case 'X':
      case '1':
      case 'H':
        Code = 1;
        break;
      case 'Y':
      case '2':
      case 'V':
        Code = 2;
        break;
      case 'Z':
      case '3':
        Code = 4;
        break;
      case '4':
        Code = 8;
        break;
      case '5':
        Code = 16;
        break;
      case '6':
        Code = 32;
        break;
      default:  // 'K' and letters of other structures have no bar
        return;
    }
  }
  // The bar length follows the picture, not the model's units: with extents of 30 by 40 the
  // diagonal is 50, the bar 1 and each half of the cross stroke 0.2. The bar is laid off in space
  // before projection and so shortens with the view, while the cross stroke keeps its length.
  const double h = std::hypot(x1 - x0, y1 - y0) / 50, r = h / 5;
  double T[16] = {};
  Drehmatrizen_multiplizieren(Drehung_z, Drehung_y, Drehung_x, Verschiebung[2], Verschiebung[1],
                              Verschiebung[0], T);
  const double x = xKnot[Knoten], y = yKnot[Knoten], z = zKnot[Knoten];
  const Farbwert Farben[3] = {Farbe_Rot, Farbe_Gruen, Farbe_Blau};
  for (int a = 0; a < 3; ++a) {
    // Axis a owns one displacement bit and one rotation bit three places higher, for example 2 and
    // 16 for y.
    const int Verschiebungsbit = 1 << a, Drehbit = 8 << a;
    const bool verschoben = (Code & Verschiebungsbit) != 0, gedreht = (Code & Drehbit) != 0;
    if (!verschoben && !gedreht) continue;
    double pu, pv, qu, qv;
    // The bar runs from the node against the axis direction; p is the node and q the far end,
    // where the stroke or circle goes.
    const double L = Projektionslaenge_berechnen(
        x, y, z, x - (a == 0 ? h : 0), y - (a == 1 ? h : 0), z - (a == 2 ? h : 0), T, Bezugspunkt[0],
        Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1, Projektion_zentral, pu, pv, qu, qv);
    // An axis seen end-on projects to a point, which gives no direction for the cross stroke, so
    // its bar is left out.
    if (L <= 0.001) continue;
    pu -= x0, pv -= y0, qu -= x0, qv -= y0;
    Farbe_aktuell = Farben[a];
    if (Lager && verschoben)
      Linie_zeichnen(dc, Fenster, Linie_voll, Schrift_Faktor[3], Farbe_aktuell, pu, pv, qu, qv);
    else
      Linie_zeichnen(dc, Fenster, Linie_fein_gestrichelt, Schrift_Faktor[1], Farbe_aktuell, pu, pv, qu, qv);
    // Chooses the mark at the far end. Support code 9 (1 + 8) holds displacement and rotation
    // about x and gets a cross stroke; code 1 alone gets a circle. In plane frames bit 4 stands
    // for the rotation, so it puts the stroke on the x and y bars. A bar for rotation alone has a
    // stroke in space frames and no mark elsewhere.
    const bool Strich = (verschoben && gedreht) || (isORVO && a < 2 && (Code & 4)) || (isRAHM && gedreht);
    if (Strich) {
      // The stroke is perpendicular to the projected bar: (sin t, -cos t) is the bar direction
      // turned by 90 degrees, laid off to both sides of the far end.
      const double t = std::atan2(pv - qv, pu - qu);
      const double sx = r * std::sin(t), sy = -r * std::cos(t);
      Linie_zeichnen(dc, Fenster, Linie_voll, Schrift_Faktor[3], Farbe_aktuell, qu, qv, qu + sx, qv + sy);
      Linie_zeichnen(dc, Fenster, Linie_voll, Schrift_Faktor[3], Farbe_aktuell, qu, qv, qu - sx, qv - sy);
    } else if (verschoben) {
      Kreis_zeichnen(dc, Fenster, Schrift_Faktor[0], Farbe_aktuell, qu, qv, -0.8);
      // The circle of the bar stands where a node's label would go first: labels keep off it.
      const Punkt m = Fensterpunkt(Fenster, qu, qv);
      const int R = Logisch(0.8 * Pixel_pro_mm);
      Beschriftung_Symbol({m.x - R, m.y + R, m.x + R, m.y - R});
    }
  }
}

void Gelenke_zeichnen(Zeichenflaeche &dc, int Fenster, double a, double x0, double y0, double x1, double y1) {
  if (!KnotBenutzt || !xKnot || !yKnot) return;
  const int nS = Stabzahl();
  const int nK = std::min(nKnot, nKnotAngelegt);
  const double p1 = Schrift_Faktor[0] * a, p2 = Schrift_Faktor[3] * a;
  const double Diagonale = std::hypot(x1 - x0, y1 - y0);
  // The single circle for a whole node is used neither in space frames nor in grillages, which
  // show each member end on its own.
  const bool Knotenregel = !isRAHM && !isROST;
  double T[16] = {};
  if (isRAHM)
    Drehmatrizen_multiplizieren(Drehung_z, Drehung_y, Drehung_x, Verschiebung[2], Verschiebung[1],
                                Verschiebung[0], T);
  // The members at each node, in member order, gathered once: a search over all members
  // per node made large models wait minutes for their system picture.
  // A member whose ends are one node is listed there once, as the search found it.
  const auto Enden_von = [](int m) {
    // The second entry is 0 for a member that starts and ends at the same node. The range test on
    // k in both passes drops it, so counting and filling agree.
    return std::array<int, 2>{StabKnotLi[m], StabKnotRe[m] != StabKnotLi[m] ? StabKnotRe[m] : 0};
  };
  // Counts are stored one slot ahead so that the running sum turns them into start positions: the
  // members of node k end up in Staebe from Beginn[k] up to, not including, Beginn[k + 1]. With
  // members 1 (nodes 1, 2) and 2 (nodes 2, 3) the sums give Beginn[1..4] = 0, 1, 3, 4, so node 2
  // owns entries 1 and 2.
  std::vector<int> Beginn(static_cast<std::size_t>(nK) + 2, 0), Staebe;
  for (int m = 1; m <= nS; ++m)
    for (int k : Enden_von(m))
      if (k >= 1 && k <= nK) ++Beginn[k + 1];
  for (int k = 1; k <= nK; ++k) Beginn[k + 1] += Beginn[k];
  Staebe.resize(static_cast<std::size_t>(Beginn[nK + 1]));
  {
    // A copy serves as moving write positions, because Beginn itself must stay intact for the
    // reading loop. Filling in ascending member order keeps each node's list in that order.
    std::vector<int> frei(Beginn.begin(), Beginn.end() - 1);
    for (int m = 1; m <= nS; ++m)
      for (int k : Enden_von(m))
        if (k >= 1 && k <= nK) Staebe[frei[k]++] = m;
  }
  for (int n = 1; n <= nK; ++n) {
    if (!KnotBenutzt[n]) continue;
    const int *am = Staebe.data() + Beginn[n], *am_Ende = Staebe.data() + Beginn[n + 1];
    bool Knotengelenk = false;
    if (Knotenregel && GelenkLi) {
      int Enden = 0, starr = 0;
      for (const int *p = am; p != am_Ende; ++p) {
        const int m = *p;
        if (StabKnotLi[m] == n) ++Enden, starr += (GelenkLi[m] & 8) == 0;
        if (StabKnotRe[m] == n) ++Enden, starr += (GelenkLi[m] & 1) == 0;
      }
      // Zeroing the count switches the node circle off when this setting is not on; the end
      // circles are then drawn at the members instead.
      if (!Gelenke_wie_Eingabe) Enden = 0;
      // One rigid end among hinged ones holds nothing but its own member, so the node acts as a
      // full hinge. Three ends with one rigid give starr = 1 and Enden = 3: one circle at the
      // node, and the moment circles at the ends are suppressed below. Two rigid ends keep the
      // separate circles.
      if (starr <= 1 && Enden > 1) {
        Kreis_offen_zeichnen(dc, Fenster, p1, Farbe_Schwarz, xKnot[n] - x0, yKnot[n] - y0, -a);
        Knotengelenk = true;
      }
    }
    for (const int *p = am; p != am_Ende; ++p) {
      const int m = *p;
      const bool Anfang = StabKnotLi[m] == n, Ende = StabKnotRe[m] == n;
      const int gl = GelenkLi ? GelenkLi[m] : 0, gr = GelenkRe ? GelenkRe[m] : 0;
      // GelenkRe carries release bits just for space frames here; for other structures GelenkLi
      // alone decides whether the member has something to draw.
      if ((isRAHM ? gl + gr : gl) == 0) continue;
      const int ka = StabKnotLi[m], kb = StabKnotRe[m];
      if (!Knoten_da(ka) || !Knoten_da(kb)) continue;
      double ax = xKnot[ka] - x0, ay = yKnot[ka] - y0, bx = xKnot[kb] - x0, by = yKnot[kb] - y0;
      if (isRAHM) {
        if (!zKnot) continue;
        // For space frames the projected ends replace the plane coordinates set above, so the
        // offset has to be subtracted again afterwards. A member seen end-on is skipped.
        if (Projektionslaenge_berechnen(xKnot[ka], yKnot[ka], zKnot[ka], xKnot[kb], yKnot[kb], zKnot[kb], T,
                                        Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1,
                                        Projektion_zentral, ax, ay, bx, by) < 0.001)
          continue;
        ax -= x0, ay -= y0, bx -= x0, by -= y0;
      }
      const double vx = bx - ax, vy = by - ay;
      double t = 0.015;
      if (std::fabs(vx) + std::fabs(vy) > 0) {
        const double L = StabLaenge ? StabLaenge[m] : 0.0;
        // Fraction of the member at which the symbol sits, chosen so that the gap to the node is
        // 1.5 % of the picture diagonal whatever the member's length. With a diagonal of 20, a
        // member of length 5 gets 0.06. A member of length 1 would get 0.3 and is held at 0.2
        // below, so the symbols of its two ends stay apart.
        t = L > 0 ? 0.015 * Diagonale / L : 0.2;
      }
      t = std::min(t, 0.2);
      const double Winkel = std::atan2(vy, vx) * Grad + 90.0;
      for (int Seite = 0; Seite < 2; ++Seite) {
        // Both sides are drawn in the same visit when the member starts and ends at this node.
        if (Seite == 0 ? !Anfang : !Ende) continue;
        const double sx = Seite == 0 ? ax + t * vx : bx - t * vx;
        const double sy = Seite == 0 ? ay + t * vy : by - t * vy;
        // Bits of this end: moment, shear, normal force (plane), and the 3D twins.
        const int M = Seite == 0 ? 8 : 1, Q = Seite == 0 ? 16 : 2, N = Seite == 0 ? 32 : 4;
        int Kreis[3] = {}, Balken[3] = {};  // red, green, blue parts
        bool Kreis_an = false, Balken_an = false;
        Farbwert Kreisfarbe = Farbe_Gruen, Balkenfarbe = Farbe_Blau;
        int Balkencode = Symbol_Strich_unten;
        if (isRAHM) {
          // Each part keeps its masked bit as a flag for Mischfarbe. Moment bit 8 set at the start
          // in both GelenkLi and GelenkRe gives green plus blue, one cyan circle, so combined
          // releases share a symbol and are told apart by colour.
          Kreis[1] = gl & M, Kreis[0] = gr & N, Kreis[2] = gr & M;
          Balken[2] = gl & Q, Balken[0] = gl & N, Balken[1] = gr & Q;
          Kreis_an = Kreis[0] || Kreis[1] || Kreis[2];
          Balken_an = Balken[0] || Balken[1] || Balken[2];
          Kreisfarbe = Mischfarbe(Kreis[0], Kreis[1], Kreis[2]);
          Balkenfarbe = Mischfarbe(Balken[0], Balken[1], Balken[2]);
        } else if (isROST) {
          // In a grillage the N bit is shown as a circle too, not as a bar: red alone, green for M
          // alone, yellow for both.
          Kreis_an = (gl & M) || (gl & N);
          Kreisfarbe = Mischfarbe(gl & N, gl & M, 0);
          Balken_an = (gl & Q) != 0;
          Balkenfarbe = Farbe_Blau;
          if (Seite == 1) Balkencode = Symbol_Strich_oben;
        } else {
          // The node circle already stands for the moment releases here; bars for shear and normal
          // force are still drawn at the ends.
          Kreis_an = (gl & M) && !Knotengelenk;
          Kreisfarbe = Farbe_Gruen;
          Balken_an = (gl & Q) || (gl & N);
          Balkenfarbe = Mischfarbe(gl & N, 0, gl & Q);
        }
        if (Kreis_an) {
          Farbe_aktuell = Kreisfarbe;
          Kreis_offen_zeichnen(dc, Fenster, p2, Kreisfarbe, sx, sy, -0.75 * a);
        }
        if (Balken_an) {
          Farbe_aktuell = Balkenfarbe;
          Symbolelement_zeichnen(dc, Fenster, Balkencode, p2, 2 * a, Balkenfarbe, sx, sy, Winkel);
        }
      }
    }
    // Marker of a node quantity of the influence line.
    if (job_Berechnung == Job_Einflusslinien && iEliGroesse >= 6 && iEliGroesse <= 11 && n == iEliOrt) {
      // The enclosing condition admits quantities 6 to 11, which keeps the index within 0 to 5;
      // quantity 8, for example, gives 'M'. Extending that range requires extending this table.
      // The letter is also left in the shared EL_Zeichen.
      static const char Zeichen[] = {'H', 'V', 'M', 'u', 'w', 'p'};
      EL_Zeichen = Zeichen[iEliGroesse - 6];
      const double s = VP_Massstab[Fenster] != 0 ? VP_Massstab[Fenster] : 1.0;
      const double Px = xKnot[n] - x0, Py = yKnot[n] - y0;
      // Offsets in mm are divided by the scale to become world lengths: the leader goes 2 mm right
      // and 4 mm up, then along a 4 mm shelf that carries the letter, each times Text_Faktor.
      const double Qx = Px + 2 * Text_Faktor / s, Qy = Py + 4 * Text_Faktor / s;
      Linie_zeichnen(dc, Fenster, Linie_voll, Linienbreite_fein, Farbe_Gruen, Px, Py, Qx, Qy);
      Linie_zeichnen(dc, Fenster, Linie_voll, Linienbreite_fein, Farbe_Gruen, Qx, Qy,
                     Qx + 4 * Text_Faktor / s, Qy);
      Text_schreiben(dc, Fenster, Qx + 3 * Text_Faktor / s, Qy + 4 * Text_Faktor / s,
                     std::string(1, EL_Zeichen), static_cast<int>(Schrift_Hoehe * 1.4), Schriftart);
    }
  }
}

void Knotenmassen_zeichnen(Zeichenflaeche &dc, int Knoten, double Faktor, int Fenster, Farbwert Farbe,
                           double x, double y) {
  if (!Knoten_da(Knoten)) return;
  double m = 0.0;
  bool alle_null = true;
  for (double *v : {MasseKnotX, MasseKnotY, MasseKnotZ, MasseKnotRX, MasseKnotRY, MasseKnotRZ}) {
    if (!v) continue;
    // Tested on its own because m starts at 0 and would not reveal a node with negative entries
    // only.
    if (v[Knoten] != 0) alle_null = false;
    m = std::max(m, v[Knoten]);
  }
  if (alle_null) return;
  // Raising the shared maximum keeps the ratio below at 1 or less, so the radius factor does not
  // exceed 1.4. The value persists between calls, so a disc's size depends on the maximum known
  // when it is drawn.
  if (m > MasseKnot_Max) MasseKnot_Max = m;
  if (MasseKnot_Max == 0) return;
  // The root makes the disc's area follow the mass. With a maximum of 4, a mass of 4 gives 1.4,
  // while a mass of 1 gives 0.7 and is raised to 0.8 to stay visible.
  const double f = std::max(1.4 * std::sqrt(std::max(m, 0.0) / MasseKnot_Max), 0.8);
  Kreisscheibe_zeichnen(dc, Fenster, Farbe, x, y, -f * Faktor);
}

namespace {

// While set, Knotenkraftpfeil_zeichnen only takes the boxes of its arrows and arcs.
bool Nur_Umriss = false;

// Takes the upright box around an arrow centred at (x, y), with L and H in mm and phi in radians.
// For L = 8, H = 3 and a vertical arrow the half height is 4 + 0.9 mm and the half width just the
// 0.9 mm margin, which leaves room for the head.
void Pfeilumriss_belegen(int Fenster, double x, double y, double L, double H, double phi) {
  const Punkt m = Fensterpunkt(Fenster, x, y);
  const double dx = std::fabs(L / 2 * std::cos(phi)) * Pixel_pro_mm,
               dy = std::fabs(L / 2 * std::sin(phi)) * Pixel_pro_mm;
  const double b = 0.3 * H * Pixel_pro_mm;
  Beschriftung_belegen(
      {Logisch(m.x - dx - b), Logisch(m.y + dy + b), Logisch(m.x + dx + b), Logisch(m.y - dy - b)});
}

// A force arrow with its value whose label keeps off the labels, arrows and arcs taken
// before it in the picture (the reactions of one node meet there): the label takes the
// first free place about the arrow's centre.
void Kraftpfeil_mit_Wert_platziert(Zeichenflaeche &dc, int Fenster, double Stift, Farbwert Farbe, double x,
                                   double y, double L, double H, double phi, double v) {
  if (!Bildfenster_gueltig(Fenster)) return;
  if (Nur_Umriss) return Pfeilumriss_belegen(Fenster, x, y, L, H, phi);
  Kraftpfeil_zeichnen(dc, Fenster, 0, Stift, Farbe, x, y, L, H, phi);
  const std::string t = Werttext(v, 9.999999);
  int a, c;
  Pfeilwert_Richtung(phi, false, a, c);
  // The label is placed before the arrow's own box is taken. In the reverse order the arrow would
  // count as an obstacle to its own value.
  Wert_platziert_schreiben(dc, Fenster, x, y, t, true, a, c, Schrift_Hoehe, Schriftart);
  Pfeilumriss_belegen(Fenster, x, y, L, H, phi);
}

}  // namespace

void Knotenkraftpfeil_zeichnen(Zeichenflaeche &dc, int Fenster, int Knoten, char Komponente, char Seite,
                               double v, double x0, double y0, double x1, double y1, double Winkel,
                               double Massstab) {
  // Besides dropping negligible values, this protects the divisions by Massstab below.
  if (std::fabs(v) <= 0.001 || !Knoten_da(Knoten) || Massstab == 0) return;
  const double Stift = Schrift_Faktor[2], Laenge = 8 * Text_Faktor, Kopf = 3 * Text_Faktor;
  // World distance from which the arrow centres are offset. With both factors at 1, 0.8 L is 5.6
  // mm on the sheet and half an arrow is 4 mm, which leaves 1.6 mm between arrow and node.
  const double L = 7 / Massstab * Text_Faktor * Zeichenfaktor[2];
  const double X = xKnot[Knoten] - x0, Y = yKnot[Knoten] - y0;
  const int h = Schrift_Hoehe;
  const std::string &f = Schriftart;
  switch (Komponente) {
    case 'V': {
      // Dividing by Grad turns degrees into radians. The sign of the value goes into the
      // direction, while the position depends on the side: 'P' below the node, 'p' above it,
      // others towards the nearer upper or lower edge of the picture.
      const double phi = (v > 0 ? 90.0 : -90.0) / Grad;
      if (Seite == 'P')
        Kraftpfeil_mit_Wert_platziert(dc, Fenster, Stift, Farbe_Braun, X, Y - 0.8 * L, Laenge, Kopf, phi, v);
      else if (Seite == 'p')
        Kraftpfeil_mit_Wert_platziert(dc, Fenster, Stift, Farbe_Gruen, X, Y + 0.8 * L, Laenge, Kopf, phi, v);
      else
        Doppelpfeil_mit_Wert(dc, Fenster, 0, Stift, Farbe_Braun, X,
                             yKnot[Knoten] > (y1 + y0) / 2 ? Y + 0.8 * L : Y - 0.8 * L, Laenge, Kopf, phi, v,
                             h, f);
      break;
    }
    case 'H': {
      const double phi = v > 0 ? M_PI : 0.0;
      // Reactions go to the outer side of the node, away from the picture's middle; forces of side
      // 'p' go to the inner side, so the two do not meet.
      const bool rechts = xKnot[Knoten] > (x1 + x0) / 2;
      const double Xp =
          Seite == 'p' ? (rechts ? X - 0.8 * L : X + 0.8 * L) : (rechts ? X + 0.8 * L : X - 0.8 * L);
      if (Seite == 'P') {
        Kraftpfeil_mit_Wert_platziert(dc, Fenster, Stift, Farbe_Braun, Xp, Y, Laenge, Kopf, phi, v);
      } else if (Seite == 'p') {
        Kraftpfeil_mit_Wert_platziert(dc, Fenster, Stift, Farbe_Gruen, Xp, Y, Laenge, Kopf, phi, v);
      } else {
        // The moment vector's value in the place and digits of the other reactions.
        Doppelpfeil_mit_Wert(dc, Fenster, 0, Stift, Farbe_Braun, Xp, Y, Laenge, Kopf, phi, v, h, f);
      }
      break;
    }
    case 'M':
      // When just the places are wanted, the arc is not drawn, but control still reaches the box
      // below.
      if (Nur_Umriss) {
      } else if (Seite == 'p')
        Momentenbogen_mit_Wert(dc, Fenster, Stift, Farbe_Gruen, X, Y + 2 / Massstab, 8 / Massstab, M_PI / 2,
                               M_PI / 4, v, h, f);
      else
        Momentenbogen_mit_Wert(dc, Fenster, Stift, Farbe_Braun, X, Y, 8 / Massstab, -M_PI / 2, M_PI / 4, v, h,
                               f);
      if (Bildfenster_gueltig(Fenster)) {
        // The arc's strip (and head), for the labels that follow.
        const Punkt m = Fensterpunkt(Fenster, X, Seite == 'p' ? Y + 2 / Massstab : Y);
        const int r = Logisch(8 * Pixel_pro_mm), d = Logisch(2 * Pixel_pro_mm);
        // The arc has a radius of 8 mm and opens 45 degrees to each side, so its ends lie at
        // 0.7071 r sideways and upwards. With a 2 mm margin the strip is 7.66 mm wide to each side
        // and runs from 3.66 to 10 mm from the centre, leaving the area next to the node free for
        // labels.
        const int w = Logisch(0.7071 * r) + d, innen = Logisch(0.7071 * r) - d;
        if (Seite == 'p')
          Beschriftung_belegen({m.x - w, m.y + r + d, m.x + w, m.y + innen});
        else
          Beschriftung_belegen({m.x - w, m.y - innen, m.x + w, m.y - r - d});
      }
      break;
    case 'W':
    case 'Z': {
      // A negative value turns the arrow by 180 degrees. For side 'P' the position follows phi, so
      // the arrow moves to the opposite side of the node as well; the other offsets are fixed.
      const double phi = (v < 0 ? Winkel - 180.0 : Winkel) / Grad;
      if (Komponente == 'Z')
        Kraftpfeil_mit_Wert_platziert(dc, Fenster, Stift, Farbe_Braun, X + 0.6 * L, Y - 0.6 * L, Laenge, Kopf,
                                      phi, v);
      else if (Seite == 'P')
        Kraftpfeil_mit_Wert_platziert(dc, Fenster, Stift, Farbe_Braun, X - 0.6 * L * std::cos(phi),
                                      Y - 0.6 * L * std::sin(phi), Laenge, Kopf, phi, v);
      else
        Doppelpfeil_mit_Wert(dc, Fenster, 0, Stift, Farbe_Braun, X + 0.6 * L, Y + 0.6 * L, Laenge, Kopf, phi,
                             v, h, f);
      break;
    }
    default:
      break;
  }
}

void Knotenkraftpfeil_belegen(Zeichenflaeche &dc, int Fenster, int Knoten, char Komponente, char Seite,
                              double v, double x0, double y0, double x1, double y1, double Winkel,
                              double Massstab) {
  // Other sides are turned away because their double arrows do not look at Nur_Umriss and would be
  // drawn.
  if (Seite != 'P' && Seite != 'p') return;
  // Running the drawing routine itself in outline mode gives the same positions as the later real
  // call. The flag is shared state and must be cleared again, or following arrows would stay
  // invisible.
  Nur_Umriss = true;
  Knotenkraftpfeil_zeichnen(dc, Fenster, Knoten, Komponente, Seite, v, x0, y0, x1, y1, Winkel, Massstab);
  Nur_Umriss = false;
}

void Normalkraftpfeile_zeichnen(Zeichenflaeche &dc, int Fenster, int Anfang, int Ende, double x0, double y0,
                                double Massstab, double Wert_Anfang, double Wert_Ende) {
  if (!Knoten_da(Anfang) || !Knoten_da(Ende) || Massstab == 0) return;
  const bool raeumlich = (isFAWE || isRAHM) && zKnot;
  double ax = xKnot[Anfang], ay = yKnot[Anfang], bx = xKnot[Ende], by = yKnot[Ende];
  const double dz = raeumlich ? zKnot[Ende] - zKnot[Anfang] : 0.0;
  const double Laenge = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay) + dz * dz);
  double s = 3.0;
  // Two pointers of 3 mm need 6 mm of member on the sheet. A shorter one gets pointers of a third
  // of its length: 5 mm gives 1.67 mm, leaving a third free between them. The true length counts,
  // not the projected one.
  if (2 * s > Laenge * Massstab) s = Laenge * Massstab / 3;
  if (raeumlich) {
    // Uses the shared matrix Projektion, which has to match the current view before the call; the
    // hinge and 3D support routines build their own matrix instead.
    if (Projektionslaenge_berechnen(ax, ay, zKnot[Anfang], bx, by, zKnot[Ende], Projektion, Bezugspunkt[0],
                                    Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1, Projektion_zentral, ax, ay,
                                    bx, by) <= 0)
      return;
  }
  ax -= x0, ay -= y0, bx -= x0, by -= y0;
  const double t = std::atan2(by - ay, bx - ax), w = t * Grad;
  const double dx = 0.5 * s / Massstab * std::cos(t), dy = 0.5 * s / Massstab * std::sin(t);
  // The sign chooses colour, direction and distance: tension sits half a pointer length from the
  // node, compression a full length and turned round. Zero draws nothing, and each end is judged
  // by its own value.
  if (Wert_Anfang > 0)
    Symbol_zeichnen(dc, Fenster, Symbol_Zeiger, s, Farbe_Blau, ax + dx, ay + dy, w);
  else if (Wert_Anfang < 0)
    Symbol_zeichnen(dc, Fenster, Symbol_Zeiger, s, Farbe_Rot, ax + 2 * dx, ay + 2 * dy, w - 180.0);
  if (Wert_Ende > 0)
    Symbol_zeichnen(dc, Fenster, Symbol_Zeiger, s, Farbe_Blau, bx - dx, by - dy, w - 180.0);
  else if (Wert_Ende < 0)
    Symbol_zeichnen(dc, Fenster, Symbol_Zeiger, s, Farbe_Rot, bx - 2 * dx, by - 2 * dy, w);
}
