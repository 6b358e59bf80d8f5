// Bracing page: picture choice, grid, stiffness picture and the pictures of the two load
// cases and the restraint with the displaced slab and the wall forces.
#include "tools/Aussteifungsbild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenflaeche.h"
#include "drawing/Zeichenhilfen.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Para.h"
#include "pictures/Bildzustand.h"
#include "stressstrain/Aussteifung.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Faktor_Verschiebung = 6;  // Zeichenfaktor slot of the slab displacement
constexpr double Kraft_Grenze = 0.001;  // smaller forces draw no arrow

bool Steifigkeit(const Aussteifung_Ergebnis &E, int i) { return E.k1[i] != 0.0 || E.k2[i] != 0.0; }

// A force with three significant digits, at least one decimal: small restraint forces
// of walls with stiffnesses of order 1 read as what they are, never as 0.0.
std::string Kraftwert(double Q) {
  const int Stellen = std::clamp(2 - static_cast<int>(std::floor(std::log10(Q))), 1, 6);
  char t[40];
  std::snprintf(t, sizeof t, "%.*lf", Stellen, Q);
  return t;
}

struct Ausdehnung {
  double xmin, xmax, ymin, ymax;
};

void Zelle_zeichnen(Zeichenflaeche &dc, const Aussteifung_Ergebnis &E, const Ausdehnung &A, double kmax,
                    int Fall, double x0, double y0, double w, double h, int Hoehe) {
  const int n = E.n;
  Bildfenster_setzen(2, x0, y0, 0, w, h, 1);
  Rechteck_zeichnen(dc, 2, Linie_voll, 0.25, Farbe_Grau[0], 0, 0, w, h);
  char t[160];
  if (Fall == 0)
    std::snprintf(t, sizeof t, " Steifigkeiten ");
  else if (Fall < 3)
    std::snprintf(t, sizeof t, " LaFa %i: Fx=%-7.1lf Fy=%-7.1lf Mz=%-8.1lf", Fall, E.L[Fall][1], E.L[Fall][2],
                  E.L[Fall][3]);
  else
    std::snprintf(t, sizeof t, " Zwang:  epsZw=%lf", E.L[3][0]);
  dc.Textfarbe_setzen(Farbe_Schwarz);
  // The title keeps to its cell, smaller where it would run past it.
  Text_schreiben(dc, 2, 5, 2, t, Groesse_fuer_Breite(dc, t, Hoehe, Schriftart, w - 6), Schriftart);
  VP_x[2] += Innenrand[0];
  VP_y[2] += Innenrand[1];
  VP_Breite[2] -= Innenrand[0] + Innenrand[3];
  VP_Hoehe[2] -= Innenrand[1] + Innenrand[2];
  // The force arrows of a case reach 10 mm past their wall: the slab leaves them room.
  const double Pfeilraum = Fall > 0 ? std::min({10.0, VP_Breite[2] / 4, VP_Hoehe[2] / 4}) : 0.0;
  VP_x[2] += Pfeilraum;
  VP_y[2] += Pfeilraum;
  VP_Breite[2] -= 2 * Pfeilraum;
  VP_Hoehe[2] -= 2 * Pfeilraum;
  const double dx = A.xmax - A.xmin, dy = A.ymax - A.ymin;
  Bildfenster_einpassen(2, 3, 0, dx, 0, dy);
  const auto X = [&A](double x) { return x - A.xmin; };
  const auto Y = [&A](double y) { return y - A.ymin; };
  const double Ecken[5][2] = {
      {A.xmin, A.ymin}, {A.xmax, A.ymin}, {A.xmax, A.ymax}, {A.xmin, A.ymax}, {A.xmin, A.ymin}};
  // The largest corner movement of all cases at factor 1 becomes a sixth of the slab's
  // shorter side at the user's factor 1: every case to one scale, and the displaced
  // outline near its slab whatever the stiffnesses.
  double Groesste = 0;
  for (int c = 1; c <= 3; ++c)
    for (int k = 0; k < 4; ++k) {
      const double *P = Ecken[k], g = c == 3 ? E.L[3][0] : 0.0;
      Groesste = std::max(Groesste, std::hypot(g * P[0] + E.U[c][1] - E.U[c][3] * P[1],
                                               g * P[1] + E.U[c][2] + E.U[c][3] * P[0]));
    }
  const double Benutzer = Zeichenfaktor[Faktor_Verschiebung] > 0 ? Zeichenfaktor[Faktor_Verschiebung] : 1.0;
  const double f =
      Benutzer * (Groesste > 0 && std::isfinite(Groesste) ? std::min(dx, dy) / 6 / Groesste : 1.0);
  const double du = E.U[Fall][1] * f, dv = E.U[Fall][2] * f, dp = E.U[Fall][3] * f;
  const double e = Fall == 3 ? E.L[3][0] * f : 0.0;
  const auto verschoben = [&](const double *P, double &u, double &v) {
    u = X((1 + e) * P[0] + du - dp * P[1]);
    v = Y((1 + e) * P[1] + dv + dp * P[0]);
  };
  // The cell takes slab and displaced outline together.
  double u0 = 0, u1 = dx, v0 = 0, v1 = dy;
  for (int k = 0; k < 4; ++k) {
    double u, v;
    verschoben(Ecken[k], u, v);
    u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
  }
  if (Fall > 0) {
    Bildfenster_einpassen_verschieben(2, 3, u0, u1, v0, v1);
  } else {
    // A wall's stiffness rectangle stands centred on it, half of it past a wall at the edge.
    const double l = std::max(0.24, std::min(dx, dy) / 4) / 2;
    Bildfenster_einpassen_verschieben(2, 3, -l, dx + l, -l, dy + l);
  }
  // The labels keep off every line of the picture, the slab and its symbols included.
  Beschriftungen_loeschen(dc);
  struct Bild_beenden {
    Zeichenflaeche &dc;
    ~Bild_beenden() { Beschriftungen_beenden(dc); }
  } beenden{dc};
  Rechteck_zeichnen(dc, 3, Linie_voll, 0.25, Farbe_Grau[0], 0, 0, dx, dy);
  Symbolelement_zeichnen(dc, 3, Symbol_Kreuz, 0.25, Fall == 0 ? 10 : 5, Farbe_Gruen, X(E.xM), Y(E.yM),
                         E.Winkel * 180 / Pi - 45);
  Symbolelement_zeichnen(dc, 3, Symbol_Kreuz, 0.25, 5, Farbe_Schwarz, X(0), Y(0), -45);
  Kreis_zeichnen(dc, 3, 0.25, Farbe_Schwarz, X(0), Y(0), -1);
  const double mm = 1 / VP_Massstab[3];  // one sheet millimetre in window-3 units

  if (Fall == 0) {
    struct Beschriftung {
      double x, y, a;
      int Winkel;
      std::string Text;
    };
    std::vector<Beschriftung> Beschriftungen;
    const double lmax = std::min(dx, dy) / 4, r = 2 * mm;
    for (int i = 1; i <= n; ++i) {
      if (!Steifigkeit(E, i)) continue;
      const double x = X(E.x[i]), y = Y(E.y[i]);
      Kreisscheibe_zeichnen(dc, 3, Farbe_Schwarz, x, y, -0.5);
      Rechteck_gedreht_zeichnen(dc, 3, Linie_voll, 0.25, Farbe_Schwarz, x, y,
                                std::max(0.24, lmax * E.k2[i] / kmax), std::max(0.24, lmax * E.k1[i] / kmax),
                                E.alpha[i]);
      for (int d = 0; d < 2; ++d) {
        const double k = d == 0 ? E.k1[i] : E.k2[i];
        if (k == 0.0) continue;
        if (d == 0)
          std::snprintf(t, sizeof t, "%-.4s: k1=%G", Scheibenname(E, i).c_str(), k);
        else
          std::snprintf(t, sizeof t, "k2=%G", k);
        // Labels read from the left: directions beyond 90 degrees are turned back by 180.
        double a = E.alpha[i] + d * Pi / 2;
        if (a > Pi / 2) a -= Pi;
        const int Winkel = -static_cast<int>(std::trunc(a * 1800 / Pi));
        Beschriftung B{x, y, a, Winkel, t};
        Beschriftungen.push_back(B);
      }
    }
    // The labels after every figure: where the page puts them (beside the wall, starting
    // at it) when free, else ending at the wall, across it, or further off.
    for (const Beschriftung &B : Beschriftungen) {
      double L = 0, H = 0;
      {
        Schriftwahl wahl(dc, {Schriftart, Logisch(Pixel_pro_mm / 100 * Hoehe), 400, 0});
        const Punkt g = dc.Textausdehnung(B.Text);
        L = g.x / Pixel_pro_mm * mm;
        H = std::max<double>(g.y, Logisch(Pixel_pro_mm / 100 * Hoehe)) / Pixel_pro_mm * mm;
      }
      const double ux = std::cos(B.a), uy = std::sin(B.a), hx = std::sin(B.a), hy = -std::cos(B.a);
      std::vector<std::array<double, 2>> Anker;
      for (double q : {r, r + 3 * mm, r + 6 * mm})
        for (double Seite : {1.0, -1.0}) {
          const double v = Seite > 0 ? q : -(q + H);
          for (double u : {0.0, -L, -L / 2}) Anker.push_back({B.x + u * ux + v * hx, B.y + u * uy + v * hy});
        }
      const auto &p = Anker[std::max(0, Text_platzieren(dc, 3, Anker, B.Text, Hoehe, B.Winkel, Schriftart))];
      Text_gedreht_schreiben(dc, 3, p[0], p[1], B.Text, Hoehe, B.Winkel, Schriftart);
    }
    return;
  }

  for (int k = 0; k < 4; ++k) {
    double x1, y1, x2, y2;
    verschoben(Ecken[k], x1, y1);
    verschoben(Ecken[k + 1], x2, y2);
    Linie_zeichnen(dc, 3, Linie_voll, 0.25, Farbe_Gruen, x1, y1, x2, y2);
  }
  const double R = 5 * mm;
  // The values wait for every arrow, so that they find places clear of all of them.
  Werte_zurueckhalten warten;
  for (int i = 1; i <= n; ++i) {
    if (!Steifigkeit(E, i)) continue;
    const double x = X(E.x[i]), y = Y(E.y[i]);
    Kreisscheibe_zeichnen(dc, 3, Farbe_Schwarz, x, y, -0.8);
    for (int d = 0; d < 2; ++d) {
      const double Q = (d == 0 ? E.Q1 : E.Q2)[Fall - 1][i];
      if (!(std::fabs(Q) > Kraft_Grenze)) continue;
      const double a = E.alpha[i] + d * Pi / 2;
      const double ax = x + std::cos(a) * R, ay = y + std::sin(a) * R;
      const std::string Wert = Kraftwert(std::fabs(Q));
      const int q = d == 0 && std::fabs(a) < Pi / 2 ? 1 : -1;
      dc.Textfarbe_setzen(Farbe_Schwarz);
      Wert_platziert_schreiben(dc, 3, ax, ay, Wert, false, q, q, Hoehe, Schriftart);
      Kraftpfeil_zeichnen(dc, 3, 0, Schrift_Faktor[2], Farbe_Rot, ax, ay, 10, 3, Q > 0 ? a : a + Pi);
    }
  }
}

}  // namespace

void Aussteifungsseite_vorbereiten() {
  if (Bild_LaFa <= 0) Bild_LaFa = 4;
  if (Zeichenfaktor[Faktor_Verschiebung] <= 0) Zeichenfaktor[Faktor_Verschiebung] = 1.0;
}

void Aussteifung_zeichnen(Zeichenflaeche &dc) {
  const int Hoehe = Schriftgroesse == 1 ? 400 : Schriftgroesse == 2 ? 500 : 300;
  const Aussteifung_Ergebnis &E = Aussteifung_Stand;
  const int n = E.n;
  if (n < 3 || static_cast<int>(E.x.size()) != n + 1) return;
  Ausdehnung A{1e20, -1e20, 1e20, -1e20};
  double kmax = -1e20;
  for (int i = 1; i <= n; ++i) {
    A.xmin = std::min(A.xmin, E.x[i]);
    A.xmax = std::max(A.xmax, E.x[i]);
    A.ymin = std::min(A.ymin, E.y[i]);
    A.ymax = std::max(A.ymax, E.y[i]);
    kmax = std::max({kmax, E.k1[i], E.k2[i]});
  }
  Seitenrahmen_zeichnen(dc, 0);
  if (!(kmax > 0)) return;  // no stiffness: nothing to scale to
  // Walls on one line (or at one point) still make a picture: the flat side gets room.
  const double Rand = std::max({A.xmax - A.xmin, A.ymax - A.ymin, 1.0}) / 4;
  if (!(A.xmax > A.xmin)) A.xmin -= Rand, A.xmax += Rand;
  if (!(A.ymax > A.ymin)) A.ymin -= Rand, A.ymax += Rand;

  const bool Steif = Bild_ein[1] != 0;
  bool Fall[4] = {false, false, false, false};
  int Anzahl = 2;
  const int Wahl = Bild_LaFa <= 0 ? 4 : Bild_LaFa;
  if (Wahl >= 1 && Wahl <= 3) {
    Fall[Wahl] = true;
  } else {
    Fall[1] = Fall[2] = Fall[3] = true;
    Anzahl = 4;
    for (int c = 3; c >= 1; --c)
      if (E.L[c][0] == 0.0) {
        Fall[c] = false;
        --Anzahl;
      }
  }
  if (!Steif) --Anzahl;
  if (Bild_ein[2] == 0) {
    Fall[1] = Fall[2] = Fall[3] = false;
    Anzahl = 1;
  }
  const int Spalten = Anzahl >= 3 ? 2 : 1, Zeilen = Anzahl >= 2 ? 2 : 1;

  VP_x[1] += Bildrand_links;
  VP_Breite[1] -= Bildrand_links + Bildrand_rechts;
  VP_y[1] += Bildrand_unten;
  VP_Hoehe[1] -= Bildrand_oben + Bildrand_unten;
  const double h = (Bild_Hoehe - (Zeilen + 1) * Bildabstand_v) / Zeilen;
  const double w = (Bild_Breite - (Spalten + 1) * Bildabstand_h) / Spalten;
  Skala_Versatz = h;
  Skala_Faktor = w;
  int Spalte = 1, Zeile = 1;
  auto Zelle = [&](int c) {
    const double x0 = VP_x[1] + Spalte * Bildabstand_h + (Spalte - 1) * w;
    const double y0 = VP_y[1] + Bild_Hoehe - Zeile * (Bildabstand_v + h);
    Zelle_zeichnen(dc, E, A, kmax, c, x0, y0, w, h, Hoehe);
    if (++Spalte > Spalten) {
      Spalte = 1;
      ++Zeile;
    }
  };
  if (Steif) Zelle(0);
  for (int c = 1; c <= 3; ++c)
    if (Fall[c]) Zelle(c);
  VP_x[1] -= Bildrand_links;
  VP_Breite[1] += Bildrand_links + Bildrand_rechts;
  VP_y[1] -= Bildrand_unten;
  VP_Hoehe[1] += Bildrand_oben + Bildrand_unten;
}
