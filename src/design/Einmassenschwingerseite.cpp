// The single-mass oscillator page: data lines, magnification curve or time history.
#include "design/Einmassenschwingerseite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "design/XY_Diagramm.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "dynamics/Dynamik.h"
#include "dynamics/Einmassenschwinger.h"

namespace {

// Draws the single-mass oscillator either as a full page or as one frame of an animated preview.
// Both entry functions at the end go through Einmassenschwinger_zeichnen, which writes the page's
// data lines, stops on unusable data and then draws the magnification curve or the time history.
// Input comes from the EMS_ globals, and the time history also writes to them: preview frames from
// the middle on shift the time window and its starting values, and the extreme displacements are
// widened with each drawing.
template <class... A>
std::string fmt(const char *Format, A... a) {
  // Text beyond 199 characters is cut off; the arguments must match the format, as nothing checks
  // them here.
  char s[200];
  std::snprintf(s, sizeof s, Format, a...);
  return s;
}

const std::string Schrift_Seite = "Courier New";

struct Schreiber {
  Zeichenflaeche &dc;
  int Groesse;
  void operator()(int i, double x, double y, const std::string &s, int Winkel = 0) const {
    Text_gedreht_schreiben(dc, i, x, y, s, Groesse, Winkel, Schrift_Seite);
  }
};

void Vergroesserung_zeichnen(Zeichenflaeche &dc, const Schreiber &T, int Seite, double w, double f,
                             const XY_Kasten &Kasten) {
  const double B = Kasten.Breite, H = Kasten.Hoehe, D = EMS_D;
  // Excitation frequency relative to the natural one. The grid below runs from 0 to 3.996 in steps
  // of 0.004, so a ratio of 1.5 is marked near index 375.
  const double eta_e = EMS_fe * 2 * 3.1415926 / w;
  constexpr int n = 1000;
  std::vector<double> x(n), V(n);
  std::vector<int> Marken(n, 0), Formate(n, 0);
  int ie = -1;
  double eta = 0;
  for (int i = 0; i < n; ++i, eta += 0.004) {
    x[i] = eta;
    V[i] = Vergroesserungsfaktor_berechnen(eta, D);
    if (ie < 0 && eta >= eta_e) ie = i;
  }
  // Beyond the grid the excitation is not marked, but its factor is still told.
  const double V1 = ie >= 0 ? V[ie] : Vergroesserungsfaktor_berechnen(eta_e, D);
  double Vmax = 0;
  // Caps each factor at 100 in place, so that an undamped resonance does not flatten the rest of
  // the curve. V1 was read before and stays uncapped.
  for (double &v : V) Vmax = std::max(Vmax, v = std::min(v, 100.0));
  V[0] = 0;
  if (ie >= 0) Marken[ie] = 3, Formate[ie] = -62;
  Marken[1] = 3;
  Marken[n - 1] = -1;
  double sx, sy;
  XY_Diagramm_zeichnen(dc, 2, Farbe_Gruen, n - 1, x, V, "fe/f", "", Marken, Formate, 1, Kasten, sx, sy);
  const double xs = Seite ? 2 : -1.8;
  T(2, 2, H - 1, "V1");
  // The upper line a whole text height above the lower one.
  T(2, xs, H + 4 + T.Groesse / 100.0, "     unterkrit. | überkritisch");
  T(2, xs, H + 4, "           hohe | tiefe Abstimmung   ");
  T(2, 0, -15, fmt("Harmonische Kraft-Erregung mit der Frequenz  fe =  %5.2lf [1/s]", EMS_fe));
  T(2, 0, -20, fmt("Frequenzverhältnis  fe/f =%7.2lf/%5.2lf = %5.2lf", EMS_fe, f, EMS_fe / f));
  T(2, 0, -25, fmt("Vergrößerungsfaktor   V1 =%7.2lf", V1));
  // The red line stands at fe/f = 1, which is 37.5 from the left in a box 150 wide. The grey one
  // stands at factor 1, so at 20 for H 100 and Vmax 5.
  Linie_zeichnen(dc, 2, Linie_voll, 0.25, Farbe_Rot, B / x[n - 1], 0, B / x[n - 1], H);
  Linie_zeichnen(dc, 2, Linie_voll, 0.25, Farbe_Grau[0], 0, H / Vmax, B, H / Vmax);
  const double Vr = Vergroesserungsfaktor_berechnen(1, D);
  // An infinite factor fails both comparisons and ends in the last text.
  const std::string r = Vr < 100     ? fmt("Resonzfall: V1 =%5.2lf", Vr)
                        : Vr < 10000 ? fmt("Resonzfall: V1 =%6.1lf", Vr)
                                     : std::string("Resonzfall: V1 -> oo");
  T(2, B / 4 - 2, 5, r, -900);
  T(2, B / 4 - 2, -10, "1.00", -900);
  // The curve once more over the lines; its texts stand already.
  XY_Diagramm_zeichnen(dc, 2, Farbe_Gruen, n - 1, x, V, "", "", Marken, Formate, 0, Kasten, sx, sy);
}

// Grey line of a static displacement across the displacement box, with its value.
void statisch_zeichnen(Zeichenflaeche &dc, const Schreiber &T, double ys, double ymin, double ymax, double B,
                       double hBox, const char *Format) {
  // Maps a displacement to a height in the box: 0.02 in a range of -0.05 to 0.05 and a box of 60
  // gives 42.
  const double y = (ys - ymin) * hBox / (ymax - ymin);
  Linie_zeichnen(dc, 2, Linie_voll, 0.25, Farbe_Grau[0], 0, y, B, y);
  T(2, 15, y + 2, fmt(Format, ys));
}

void Zeitverlauf_zeichnen(Zeichenflaeche &dc, const Schreiber &T, int &Bild, int Seite, double w, double x0,
                          double y0, double B, double H) {
  const int Art = EMS_Erregung;
  // The starting values are kept for the caption, because a running preview overwrites the globals
  // further down.
  const double ya0 = EMS_ya, va0 = EMS_va;
  int n = 1000;
  if (Bild > n) Bild = 1;
  const double dt = (EMS_te - EMS_t0) / (n - 1);
  if (Art == EMS_allgemein) EMS_Krafttabelle = Krafttabelle_lesen(ListeHilf);
  const Schwingerverlauf r = Schwinger_integrieren(EMS_t0, EMS_te, dt, EMS_ya, EMS_va);
  if (r.n < 2) {
    T(1, x0, y0 + 2, "keine Zeitdauer: te muss größer als 0 sein");
    return;
  }
  n = r.n;
  // Points count from 1; index 0 is a filler and the three places after n close the outline.
  std::vector<double> t(n + 4), y(n + 4), F(n + 4);
  double Fmax = -1e300, Fmin = 1e300;
  for (int i = 1; i <= n; ++i) {
    t[i] = r.t[i], y[i] = r.y[i], F[i] = Schwinger_Kraft(t[i]);
    Fmax = std::max(Fmax, F[i]), Fmin = std::min(Fmin, F[i]);
  }
  // The samples can miss the peak, so the harmonic range is taken from the amplitude itself.
  if (Art == EMS_harmonisch) Fmax = std::abs(EMS_F), Fmin = -std::abs(EMS_F);
  if (!Seite && Bild >= n / 2) {
    // From the middle on every frame integrates a window one step later.
    Bild = n / 2;
    // The next frame starts from this run's second point, so the motion continues without a jump
    // while the marked point stays in the middle.
    EMS_t0 += dt, EMS_te += dt;
    EMS_ya = r.y[2], EMS_va = r.v[2];
  }
  double ymax = EMS_yMax, ymin = EMS_yMin;
  for (int i = 1; i <= n; ++i) ymax = std::max(ymax, y[i]), ymin = std::min(ymin, y[i]);
  EMS_yMax = ymax, EMS_yMin = ymin;
  std::vector<int> Marken(n + 4, 0), Formate(n + 4, 63);
  double ysp = 0, ysm = 0;
  if (Art == EMS_harmonisch) ysp = EMS_F / EMS_k, ysm = -EMS_F / EMS_k;
  if (Art == EMS_allgemein) ysp = Fmax / EMS_k, ysm = Fmin / EMS_k;
  ymax = std::max(ymax, ysp), ymin = std::min(ymin, -ysp);
  const int m_alt = n;
  // An even count makes h exactly half, which the fixed place of the frame's point relies on.
  n = 2 * (n / 2);
  const int h = n / 2;
  double t_links;
  if (!Seite && Bild > 0 && Bild < h) {
    // The curve is cut at the frame's point, which stays in place while the curve runs through it.
    const int m = h + Bild;
    t[m + 1] = t[m], y[m + 1] = ymin, F[m + 1] = Fmin;
    // Times left of the start fill the missing part, so the width stays n - 1 steps. With n 1000
    // and frame 100 the curve ends at point 600 and the left edge lies 400 steps before the start;
    // point 100 is then 499 steps from the edge, the same as point 300 in frame 300.
    for (int j = m + 2; j <= n + 1; ++j) t[j] = t[1] - (j - m - 1) * dt, y[j] = ymin, F[j] = Fmin;
    t[n + 2] = t[n + 3] = t[n + 1];
    y[n + 2] = y[n + 3] = ymax;
    F[n + 2] = F[n + 3] = Fmax;
    Marken[m] = -1;
    t_links = t[n + 3];
  } else {
    if (Bild > 0) Bild = h;
    // Closes the outline along the lower edge and up the left side; its corners also bring both
    // extremes into the data.
    t[n + 1] = t[n], y[n + 1] = ymin, F[n + 1] = Fmin;
    t[n + 2] = t[1], y[n + 2] = ymin, F[n + 2] = Fmin;
    t[n + 3] = t[1], y[n + 3] = ymax, F[n + 3] = Fmax;
    t_links = t[1];
  }
  (void)m_alt;
  t[0] = t[1], y[0] = 0, F[0] = 0;
  Marken[1] = Marken[n] = -3;
  double sx = 0, sy = 0;
  if (Art != EMS_frei) {
    if (Bild > 0) Marken[Bild] = -Farbe_Grau[0];
    const XY_Kasten K = Seite ? XY_Kasten{x0, 155, B, 40} : XY_Kasten{x0, 0.95 * H, B, 0.15 * H};
    // The last force's label would lie on the first's (both stand left of the axis) when
    // they differ by less than a text height.
    const double Spanne = std::max(Fmax, 0.0) - std::min(Fmin, 0.0);
    const int Ende = Marken[n];
    // On the page, with text 4 high in a box of 40 and a span of 20 kN, end values closer than 2
    // kN lose the last label.
    if (Spanne > 0 && std::abs(F[n] - F[1]) * K.Hoehe / Spanne < T.Groesse / 100.0) Marken[n] = -1;
    XY_Diagramm_zeichnen(dc, 2, Farbe_Rot, n + 3, t, F, "t[s]", "F(t) [kN]", Marken, Formate, 1, K, sx, sy);
    Marken[n] = Ende;
  }
  if (Bild > 0) Marken[Bild] = -3;
  Marken[n + 1] = Marken[n + 2] = Marken[n + 3] = 0;
  Marken[n] = -1;
  // On the page the force box stands at 155; the displacement boxes below it end at 140 for
  // harmonic and 120 for general excitation. Free motion has no force box and keeps the full
  // height.
  XY_Kasten K{x0, y0 + 2, B, H};
  if (Art == EMS_harmonisch)
    K = Seite ? XY_Kasten{x0, y0 - 20, B, 0.8 * H} : XY_Kasten{x0, y0 + 2, B, 0.6 * H};
  if (Art == EMS_allgemein) K = Seite ? XY_Kasten{x0, y0 - 60, B, H} : XY_Kasten{x0, y0 + 2, B, 0.6 * H};
  // Below the force diagram the caption keeps right of that diagram's first time label.
  const bool unter_Kraft = Seite && Art != EMS_frei;
  // Has to be the last diagram before the mass is drawn, which takes its scales sx and sy from
  // this call.
  XY_Diagramm_zeichnen(dc, 2, Farbe_Gruen, n + 3, t, y, "t[s]", unter_Kraft ? "" : "y[m]", Marken, Formate, 1,
                       K, sx, sy);
  if (unter_Kraft) Text_gedreht_schreiben(dc, 2, 4, K.Hoehe + 4, "y[m]", 320, 0, Schrift_Seite);

  const double f = w / 2 / M_PI;
  if (Art == EMS_frei) {
    T(2, 0, -15, fmt("freie Schwingung mit den Anfangswerten yo =%5.2lf[m], vo =%5.2lf[m/s]", ya0, va0));
    T(2, 0, -20, fmt("Federwege:    max-y =%8.3lf [m]    min-y =%8.3lf [m]", ymax, ymin));
    T(2, 0, -25, fmt("Federkräfte:  max-F =%7.2lf [kN]    min-F =%7.2lf [kN]", EMS_k * ymax, EMS_k * ymin));
  } else if (Art == EMS_harmonisch) {
    // 10 kN on 1000 kN/m give a static 0.01 m; with V1 2.5 the steady state reaches 2.5 cm and 25
    // kN in the spring.
    const double V1 = Vergroesserungsfaktor_berechnen(EMS_fe / f, EMS_D), yo = EMS_F / EMS_k;
    statisch_zeichnen(dc, T, yo, ymin, ymax, B, K.Hoehe, "statisch:  %-6.3lf");
    statisch_zeichnen(dc, T, -yo, ymin, ymax, B, K.Hoehe, "statisch: %-6.3lf");
    T(2, 0, -15, "Harmonische Kraft-Erregung:");
    T(2, 0, -19, "===========================");
    T(2, 0, -24,
      fmt("    Kraft-Amplitude  F^ =%7.2lf [kN], Erreger-Frequenz  fe =  %5.2lf [1/s]", EMS_F, EMS_fe));
    T(2, 0, -29, fmt("    Frequenzverhältnis fe/f =%7.2lf/%5.2lf = %5.2lf", EMS_fe, f, EMS_fe / f));
    T(2, 0, -34, fmt("    Vergrößerungsfaktor  V1 =%7.2lf", V1));
    T(2, 0, -39, fmt("Federweg                        für F^: yo = %7.2lf [cm]", 100 * yo));
    T(2, 0, -44, fmt("Federweg   im eingeschwungenen Zustand: y^ = %7.3lf [cm]", 100 * V1 * yo));
    T(2, 0, -49, fmt("Federkraft im eingeschwungenen Zustand: K^ = %7.2lf [kN]", V1 * EMS_F));
  } else if (Art == EMS_allgemein) {
    ymax = std::max(ymax, ysp), ymin = std::min(ymin, ysm);
    if (ysp > 0) statisch_zeichnen(dc, T, ysp, ymin, ymax, B, K.Hoehe, " statisch: %-6.3lf");
    if (ysm < 0) statisch_zeichnen(dc, T, ysm, ymin, ymax, B, K.Hoehe, " statisch: %-6.3lf");
  }
  if (Seite || Bild < 1 || Bild > m_alt) return;

  // The mass on its spring at the frame's point, with the forces acting on it.
  const int c = Bild;
  const double yc = r.y[c], vc = r.v[c], ac = r.a[c], tc = t[c];
  // t_links is the time at the box's left edge, which lies before the first time while the curve
  // is still being cut.
  const double xc = (tc - t_links) * sx, yp = (yc - ymin) * sy;
  Farbe_aktuell = yc > 0 ? Farbe_Blau : Farbe_Rot;
  Federsymbol_zeichnen(dc, 2, Linie_voll, 0.55, Farbe_aktuell, 10, xc, yp, xc, 0, 3);
  Kreisscheibe_zeichnen(dc, 2, Farbe_Grau[0], xc, yp, -0.9);
  Bildfenster_setzen(2, VP_x[1] + 14, VP_y[1] + 14, 0, 90, 54, 1);
  // Damping constant from the damping ratio: 0.05, 10 t and 10 rad/s give 10 kNs/m.
  const double Daempfer = 2 * EMS_D * EMS_M * w;
  double Fabs = 0;
  for (int i = 1; i <= m_alt; ++i)
    Fabs = std::max({Fabs, std::abs(EMS_k * r.y[i]), std::abs(EMS_M * r.a[i]),
                     std::abs(Schwinger_Kraft(r.t[i])), std::abs(Daempfer * r.v[i])});
  // Keeps the arrow scale from dividing by zero when the oscillator rests.
  Fabs += 1e-9;
  T(2, xc + 2, yp + 1.8, fmt("t = %-7.3lf", tc));
  // Spring, damper and inertia forces balance the load in the equation of motion, so the printed
  // sum is the remaining error of the integration.
  const double Fy = -EMS_k * yc, Fv = -Daempfer * vc, Fa = -EMS_M * ac, Ft = Schwinger_Kraft(tc);
  T(1, 1, 3,
    fmt("t =%7.3lf,  y =%7.3lf, v =%7.3lf, a =%7.3lf; Summe F = %-8.3lf", tc, yc, vc, ac, Fy + Fv + Fa + Ft));
  struct Pfeil {
    double F;
    const char *Name;
    Farbwert Farbe;
  };
  const Pfeil Pfeile[] = {{Fy, "Arial#F(y) = ", Farbe_Gruen},
                          {Fv, "Arial#F(v) = ", Farbe_Gruen},
                          {Fa, "Arial#F(a) = ", Farbe_Gruen},
                          {Ft, "Arial#F(t) = ", Farbe_Rot}};
  // o is the height of an arrow's middle above the mass: two arrows of 12 and 6 get 10 and 22,
  // which leaves 3 between them.
  double o = 0, L_vorher = 0;
  for (int k = 0; k < 4; ++k) {
    const Pfeil &p = Pfeile[k];
    if (std::abs(p.F) <= 1e-9) continue;
    // The root keeps small forces visible: a quarter of the largest force gives 6 instead of 3,
    // and below a ninth of it the minimum of 4 holds.
    const double L = std::max(4.0, 12 * std::sqrt(std::abs(p.F) / Fabs));
    // Each arrow stands above the one before; a left-out arrow takes no room.
    if (k == 0 || L_vorher == 0)
      o += L / 2 + 4;
    else if (k < 3)
      o += L_vorher / 2 + 2 + L / 2 + 1;
    else
      o += L_vorher / 2 + L / 2 + 5;
    Kraftpfeil_mit_Wert(dc, 2, 0, 0.55, p.Farbe, xc, yp + o, L, L / 4, p.F >= 0 ? M_PI / 2 : -M_PI / 2,
                        std::abs(p.F), 320, p.Name);
    L_vorher = L;
  }
}

}  // namespace

void Einmassenschwinger_zeichnen(int &Bild, Zeichenflaeche &dc, int Seite, double x0, double y0, double B,
                                 double H) {
  const Schreiber T{dc, Seite ? 400 : 320};
  if (Seite) {
    // The caller's frame number is reset, which switches off the parts tied to a frame.
    Bild = 0;
    Seitenrahmen_zeichnen(dc);
    const double xp = std::max(x0, Aufgabenkasten_rechts() + 3);  // beside the frame's task text
    T(1, xp, 255, fmt("Position:  %s", EMS_Titel.c_str()));
    T(1, xp, 251, "=========");
    T(1, x0, 245,
      EMS_Erregung == EMS_allgemein ? "Schwinger mit einem Freiheitsgrad, allgemeine Kraft-Erregung"
                                    : "Schwinger mit einem Freiheitsgrad, ");
    T(1, x0, 241, "---------------------------------");
    T(1, x0, 235, fmt("Federsteifigkeit       k = %10.3lf [kN/m]", EMS_k));
    T(1, x0, 230, fmt("Masse                  M = %10.3lf [t]", EMS_M));
    T(1, x0, 225, fmt("LEHRsches Dämpfungsmaß D = %10.3lf [ ]", EMS_D));
  }
  const std::string Fehler = Schwingerdaten_pruefen(EMS_M, EMS_D);
  if (!Fehler.empty()) {
    if (Seite) T(1, x0, 217, Fehler);
    return;
  }
  const double w = std::sqrt(EMS_k / EMS_M);
  // Written as a negation so that NaN from a negative stiffness is refused along with 0, before 1
  // / f is formed.
  if (!(w >= 1e-20)) return;
  const double f = w / 2 / M_PI, Tp = 1 / f, fD = std::sqrt(1 - EMS_D * EMS_D) * w / 2 / M_PI, TD = 1 / fD;
  if (Seite) {
    T(1, x0, 217, "Eigenfrequenzen:");
    T(1, x0, 212,
      fmt("ohne Dämpfung: f =%6.2lf Hz,  T =%5.2lf [s], %5.1lf Schwingungen in %4.1lf [s]", f, Tp,
          EMS_te / Tp, EMS_te));
    T(1, x0, 207,
      fmt("mit  Dämpfung: fD=%6.2lf Hz,  TD=%5.2lf [s], %5.1lf Schwingungen in %4.1lf [s]", fD, TD,
          EMS_te / TD, EMS_te));
  }
  if (EMS_Erregung == EMS_harmonisch && EMS_Darstellung == 0)
    Vergroesserung_zeichnen(dc, T, Seite, w, f, XY_Kasten{x0, y0, B, H});
  else
    Zeitverlauf_zeichnen(dc, T, Bild, Seite, w, x0, y0, B, H);
}

void Einmassenschwingerseite_zeichnen(Zeichenflaeche &dc) {
  int Bild = 0;
  Einmassenschwinger_zeichnen(Bild, dc, 1, 20, 80, 150, 100);
}

void Einmassenschwinger_Vorschau_zeichnen(Zeichenflaeche &dc, int &Bild) {
  // Saves windows 1 and 2 and the pixel scale and restores them in the destructor, so the early
  // return below needs no clean-up of its own. Index 0 is unused.
  struct Sichern {
    double x[3], y[3], b[3], h[3], m[3], w[3], p = Pixel_pro_mm;
    Sichern() {
      for (int i = 1; i <= 2; ++i)
        x[i] = VP_x[i], y[i] = VP_y[i], b[i] = VP_Breite[i], h[i] = VP_Hoehe[i], m[i] = VP_Massstab[i],
        w[i] = VP_Winkel[i];
      Pixel_pro_mm = 10;
    }
    ~Sichern() {
      for (int i = 1; i <= 2; ++i) Bildfenster_setzen(i, x[i], y[i], w[i], b[i], h[i], m[i]);
      Pixel_pro_mm = p;
    }
  } Sicherung;
  if (!Vorgaben_gesetzt) Zeichenvorgaben_setzen();
  Bildfenster_setzen(1, 0, 0, 0, 130, 125, 1);
  // The offset 14, 14 must match the one Zeitverlauf_zeichnen adds when it sets window 2 for the
  // mass.
  Einmassenschwinger_zeichnen(Bild, dc, 0, 14, 14, 95, 95);
  if (!Schwingerdaten_pruefen(EMS_M, EMS_D).empty() || !(EMS_k > 0)) return;
  const double w = std::sqrt(EMS_k / EMS_M), f = w / 2 / M_PI;
  Text_gedreht_schreiben(
      dc, 1, 13, 116,
      fmt("ohne Dämpfung:  om =%5.2lf [rad/s];   f =%6.2lf [Hz],   T =%5.2lf [s]", w, f, 1 / f), 320, 0,
      "Arial");
}
