// The mouse's reading of the result sheet.
#include "pictures/Zeigerinfo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildarten.h"
#include "pictures/Stabverlauf.h"
#include "pictures/Teilsystem.h"
#include "results/Listenformat.h"

namespace {

// Turns a mouse position on the result sheet into pane texts, a tooltip and a cursor by reading
// back the per-picture records left by the last draw. Zeiger_auswerten finds the picture hit,
// undoes its scale and shift to reach model coordinates, and then looks for a node and, failing
// that, a member, whose diagram values Werte_bei recomputes at the point. The records are globals,
// so a draw at another scale would spoil them for the mouse; Bildmarken_halten therefore saves
// them in its constructor and restores them in its destructor.
constexpr int Knoten_max_Suche = 1000;  // above this the node search is skipped

// Values of a member's diagram at s: one value, or two where the diagram jumps.
int Werte_bei(int m, int Art, int Huelle, int Spalte, double Massstab, double s, double L, double w[2]) {
  Stabverlauf V;
  if (!Stabverlauf2D_berechnen(m, Art, Huelle, Spalte, Massstab, 0, 0, V)) return 0;
  // Held to the shorter of the two arrays, so that j + 1 stays inside both.
  const int n = std::min<int>(V.Anzahl, static_cast<int>(std::min(V.Stellen.size(), V.Werte.size())));
  int k = 0;
  for (int j = 0; j + 1 < n && k < 2; ++j) {
    const double a = V.Stellen[j], b = V.Stellen[j + 1];
    const double d = b - a;
    // Both interval ends count, so a station shared by two intervals yields a value from each
    // side, which is how a jump shows up. Intervals of no length, and those as long as the whole
    // member, give no value.
    if (!(a <= s && s <= b) || d == 0 || std::fabs(d - L) < 1e-6) continue;
    // Linear share of the right-hand value: from a = 1 to b = 3, s = 1.5 gives t = 0.25, hence
    // 0.75 of the left value plus 0.25 of the right. Very short intervals take the left value,
    // which avoids dividing by almost nothing.
    const double t = d < 1e-6 ? 0 : (s - a) / d;
    w[k++] = Listenwert((1 - t) * V.Werte[j] + t * V.Werte[j + 1], 3);  // no "-0.0"
  }
  return k;
}

std::string Querschnittsname(int m) {
  const int q = StabQuer ? StabQuer[m] : 0;
  // A member without a section, or with a number beyond the name table, gets an empty name and not
  // a read outside the table.
  if (q <= 0 || q >= static_cast<int>(QuerName.size())) return "";
  return QuerName[q].substr(0, 7);
}

}  // namespace

// Both distances are snapped together, so s + s' stays L. With L = 10, d1 = 0.2 gives (0, 10), d1
// = 4 gives (4, 6) and d1 = 9.8 gives (10, 0).
void Stabstelle(double d1, double L, double &s, double &s_strich) {
  s = d1;
  s_strich = L - d1;
  if (d1 < 0.03 * L) s = 0, s_strich = L;
  if (d1 > 0.97 * L) s = L, s_strich = 0;
}

Zeigerinfo Zeiger_auswerten(double x, double y) {
  Zeigerinfo z;
  std::string A = Ergebnisse_vorhanden != 0
                      ? Text_formatiert("nKnot=%i  nStab=%i  nFrGr=%i", nKnot, nStab, nFrGr)
                      : Text_formatiert("nKnot=%i  nStab=%i  ", nKnot, nStab);
  // The fallback keeps the division defined before a draw has set the scale.
  const double ppm = Pixel_pro_mm > 0 ? Pixel_pro_mm : 10.0;
  const int X = static_cast<int>(x / ppm) + Scroll_x, Y = static_cast<int>(y / ppm) + Scroll_y;
  int Bild = -1;
  for (int i = 0; i < Bild_Rechteck_Anzahl && Bild < 0; ++i) {
    // A negative mark means the entry holds no picture. The first rectangle containing the point
    // wins.
    if (EMS_Marke[i] < 0) continue;
    const Rechteck &r = Bild_Rechteck[i];
    // The scroll offset is already in X and Y, so the rectangle has to be moved by it too.
    if (Punkt_in_Rechteck(X, Y, r.links + Scroll_x, r.oben + Scroll_y, r.rechts + Scroll_x,
                          r.unten + Scroll_y))
      Bild = i;
  }
  std::string C = Bild >= 0 ? Text_formatiert("Bild %i, Blatt: x=%i mm  y=%i mm ", Bild, X, Y)
                            : Text_formatiert("Blatt: x=%i mm  y=%i mm", X, Y);
  z.Feld3 = C;
  if (isRAHM || isFAWE) return z;

  // Outside all pictures the scale and shift of entry 0 serve for the model point.
  const int s = Bild >= 0 ? Bild : 0;
  double xm = x, ym = y;
  const double Stift = Stift_Pixel * (EMS_Skala[s] > 0 ? EMS_Skala[s] : 1.0);
  // Reverses the drawing transformation, whose coordinates are relative to node 1. With a scale of
  // 20 and a shift of 5, x = 300 gives 300 / 20 - 5 = 10, and the next step adds the position of
  // node 1.
  if (Stift != 0) xm = x / Stift - EMS_t[s], ym = y / Stift - EMS_f1[s];
  if (nKnot > 0 && xKnot && yKnot) xm += xKnot[1], ym += yKnot[1];
  const bool im_Bild = xm >= Bild_Min_Max[0] - 1 && xm <= Bild_Min_Max[1] + 1 && ym >= Bild_Min_Max[2] - 1 &&
                       ym <= Bild_Min_Max[3] + 1;
  std::string B = im_Bild ? Text_formatiert("x=%7.3lf y=%7.3lf m  ", xm, ym) : A;

  int k = EMS_Marke[s], c = Bild_aktuell;
  // From here on k is the kind of picture and c the result column. Picture mode 2 records them the
  // other way round, one kind for many cases, hence the swap.
  if (Bilder_Modus == 2 && k != 0) std::swap(k, c);
  const int f = k >= 0 && k < Bild_Rechteck_Anzahl ? Bild_Grenzlinie[k] : 0;
  // Catch radius of a node, 0.5 % of the model's diagonal: a model of 30 by 40 m gives 0.25 m.
  const double Toleranz =
      0.005 * std::hypot(Bild_Min_Max[1] - Bild_Min_Max[0], Bild_Min_Max[3] - Bild_Min_Max[2]);

  bool Knoten_gefunden = false;
  if (k == Art_System || k == Art_Lasten) {
    // The early return skips the member search as well, so a large model gets only its counts
    // here.
    if (nKnot > Knoten_max_Suche) {
      z.Feld3 = Text_formatiert("nKnot=%i  nStab=%i View 1269", nKnot, nStab);
      return z;
    }
    for (int n = 1; n <= nKnot && xKnot && yKnot; ++n) {
      // The first node within the radius is taken, in order of number, even if a later one lies
      // closer.
      if (std::hypot(xKnot[n] - xm, yKnot[n] - ym) >= Toleranz) continue;
      Knoten_gefunden = true;
      A = Text_formatiert("Knoten %i:  x=%7.3lf   y=%7.3lf m  ", n, xKnot[n], yKnot[n]);
      z.Tooltip = Text_formatiert("Knoten %i\nx=%7.3lf\ny=%7.3lf", n, xKnot[n], yKnot[n]);
      z.Cursor = Zeigercursor::Knoten;
      B = "  ";
      if (k == Art_Lasten && Ergebnisse_vorhanden != 0) {
        int l = 0, e = 0;
        Lager_und_Feder_suchen(n, l, e);
        if (l > 0 || e > 0) {
          // Support and spring forces are summed, so a node that has both shows the total.
          double K[3] = {};
          const bool Spalte_da = c >= 0 && c <= nSpalten;
          if (Spalte_da && l > 0 && l <= nLager && ErgLager1 && ErgLager2 && ErgLager3) {
            K[0] += ErgLager1[l][c], K[1] += ErgLager2[l][c], K[2] += ErgLager3[l][c];
          }
          if (Spalte_da && e > 0 && e <= nFeder && ErgFeder1 && ErgFeder2 && ErgFeder3) {
            K[0] += ErgFeder1[e][c], K[1] += ErgFeder2[e][c], K[2] += ErgFeder3[e][c];
          }
          // K[1] holds V in both texts; with isROST the moments stand in K[0] and K[2], so the
          // order of output changes.
          z.Tooltip = isROST ? Text_formatiert("Mx=%6.1lf, My=%6.1lf, V=%6.1lf", K[0], K[2], K[1])
                             : Text_formatiert("H=%6.1lf, V=%6.1lf, M=%6.1lf", K[0], K[1], K[2]);
        }
      }
      break;
    }
  }

  if ((!Knoten_gefunden && (k == Art_System || k == Art_Lasten)) || (k > 0 && k != Art_Lasten)) {
    if (!Knoten_gefunden) z.Tooltip.clear();
    double beste = 1e99;
    for (int m = 1; m <= nStab && StabLaenge && StabKnotLi && StabKnotRe && !Knoten_gefunden; ++m) {
      const double L = StabLaenge[m];
      const int a = StabKnotLi[m], b = StabKnotRe[m];
      // Written as a negation so that a length that is not a number is dropped too.
      if (!(L >= 1e-9) || a < 1 || b < 1 || a > nKnot || b > nKnot) continue;
      const double d1 = std::hypot(xKnot[a] - xm, yKnot[a] - ym),
                   d2 = std::hypot(xKnot[b] - xm, yKnot[b] - ym);
      // The detour over the point against the straight length: zero on the member, growing
      // sideways. For L = 10 the limit of 0.01 allows about 0.22 at mid-span but only 0.005 beyond
      // an end.
      const double Abweichung = std::fabs(L - (d1 + d2));
      if (!(d1 + d2 < 1.001 * L) || !(Abweichung < beste)) continue;
      // Each closer member overwrites the texts and cursor of the one before, so the closest has
      // the last word.
      beste = Abweichung;
      double st = 0, st2 = 0;
      Stabstelle(d1, L, st, st2);
      z.Cursor = Zeigercursor::Stab;
      if (job_Berechnung == Job_Einflusslinien && k > 0)
        z.Cursor = EL_Groesse == 1   ? Zeigercursor::Einflusslinie1
                   : EL_Groesse == 2 ? Zeigercursor::Einflusslinie2
                   : EL_Groesse == 3 ? Zeigercursor::Einflusslinie3
                                     : Zeigercursor::Stab;
      const double dx = xKnot[b] - xKnot[a], dy = yKnot[b] - yKnot[a];
      C = Text_formatiert("s =%7.3lfm  s' =%7.3lfm", st, st2);
      B = Text_formatiert("L=%7.3lfm  al= %6.2lf°  Lx=%7.3lf Ly=%7.3lf", L,
                          std::atan2(dy, dx) * 180 / 3.1415926, dx, dy);
      z.Tooltip = Text_formatiert("Stab %i:\nL=%7.3lf\n%-8s\n%-8s", m, L, Querschnittsname(m).c_str(), "");
      if (k == Art_Lasten) {
        C = z.Tooltip = Text_formatiert("Stab %i,  s = %7.3lf", m, st);
      } else if (k != Art_System && k >= 0 && k < Bild_Rechteck_Anzahl) {
        double w[2] = {};
        const int Anzahl = Werte_bei(m, k, f, c, EMS_f2[k], st, L, w);
        if (Anzahl == 1 && (k == Art_N || k == Art_Q || k == Art_M)) {
          double NQM[3] = {};
          // For a single N, Q or M value the other two are computed at the same station, so that
          // all three appear together. The index a2 - 1 needs the codes from Art_N to Art_M to
          // stay within 1 to 3.
          for (int a2 = Art_N; a2 <= Art_M; ++a2) {
            double v[2] = {};
            const double Massstab = a2 < Bild_Rechteck_Anzahl ? EMS_f2[a2] : 1.0;
            if (a2 == k)
              NQM[a2 - 1] = w[0];
            else if (Werte_bei(m, a2, f, c, Massstab != 0 ? Massstab : 1.0, st, L, v) > 0)
              NQM[a2 - 1] = v[0];
          }
          const char *N = isROST ? "T" : "N";
          C = Text_formatiert("s=%7.2lf   %s=%7.1lf   Q=%7.1lf   M=%7.1lf", st, N, NQM[0], NQM[1], NQM[2]);
          z.Tooltip =
              Text_formatiert(" s=%7.2lf\n%s=%7.1lf\nQ=%7.1lf\nM=%7.1lf", st, N, NQM[0], NQM[1], NQM[2]);
        } else if (Anzahl == 1) {
          const std::string g = Groessencode_Text(k < Bildgroessen ? Bild_Groesse[k] : 0);
          C = Text_formatiert("s = %7.3lf    %2s=%8.2lf ", st, g.c_str(), w[0]);
          z.Tooltip = Text_formatiert(" s= %7.3lf\n%2s=%8.2lf", st, g.c_str(), w[0]);
        } else if (Anzahl == 2) {
          const std::string g = Groessencode_Text(k < Bildgroessen ? Bild_Groesse[k] : 0);
          C = Text_formatiert("s=%7.2lf    min%2s=%7.1lf    max%2s=%7.1lf", st, g.c_str(), w[1], g.c_str(),
                              w[0]);
          z.Tooltip = Text_formatiert("s=%7.2lf\nmin %2s=%7.1lf\nmax%2s=%7.1lf", st, g.c_str(), w[1],
                                      g.c_str(), w[0]);
        }
      }
    }
  }
  if (z.Cursor == Zeigercursor::Knoten && z.Tooltip.find('=') == std::string::npos) z.Tooltip = A;
  if (Knoten_gefunden) {
    // Over a node pane 3 keeps the sheet text and pane 4 its text.
    return z;
  }
  z.Feld3 = B;
  z.Feld4 = C;
  // Set on this path alone; the earlier returns leave the flag false.
  z.Feld4_setzen = true;
  return z;
}

// Whole arrays are copied by the size of the globals, so the members of Bildmarken must keep the
// same length and element type.
Bildmarken_halten::Bildmarken_halten() : m_(new Bildmarken) {
  std::memcpy(m_->Marke, EMS_Marke, sizeof EMS_Marke);
  std::copy(std::begin(Bild_Rechteck), std::end(Bild_Rechteck), m_->Rahmen);
  std::memcpy(m_->t, EMS_t, sizeof EMS_t);
  std::memcpy(m_->f1, EMS_f1, sizeof EMS_f1);
  std::memcpy(m_->Skala, EMS_Skala, sizeof EMS_Skala);
  std::memcpy(m_->f2, EMS_f2, sizeof EMS_f2);
  std::memcpy(m_->Grenzlinie, Bild_Grenzlinie, sizeof Bild_Grenzlinie);
  m_->aktuell = Bild_aktuell;
  std::memcpy(m_->Min_Max, Bild_Min_Max, sizeof Bild_Min_Max);
  m_->Stift = Stift_Pixel;
  m_->Massstab = Massstab_aktuell;
  m_->Pixel_mm = Pixel_pro_mm;
}

// Mirror of the constructor: a record added there must be put back here as well. As a destructor
// it also runs when the drawing leaves its scope early, and nested holders unwind in reverse
// order.
Bildmarken_halten::~Bildmarken_halten() {
  std::memcpy(EMS_Marke, m_->Marke, sizeof EMS_Marke);
  std::copy(std::begin(m_->Rahmen), std::end(m_->Rahmen), Bild_Rechteck);
  std::memcpy(EMS_t, m_->t, sizeof EMS_t);
  std::memcpy(EMS_f1, m_->f1, sizeof EMS_f1);
  std::memcpy(EMS_Skala, m_->Skala, sizeof EMS_Skala);
  std::memcpy(EMS_f2, m_->f2, sizeof EMS_f2);
  std::memcpy(Bild_Grenzlinie, m_->Grenzlinie, sizeof Bild_Grenzlinie);
  Bild_aktuell = m_->aktuell;
  std::memcpy(Bild_Min_Max, m_->Min_Max, sizeof Bild_Min_Max);
  Stift_Pixel = m_->Stift;
  Massstab_aktuell = m_->Massstab;
  Pixel_pro_mm = m_->Pixel_mm;
  delete m_;
}
