// The perspective and animation window's engine side: phase, time and travel state, and
// the picture of one frame drawn through the drawing layer.
#include "pictures/Perspektive.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Projektion.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "dynamics/Zeitschritt.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Staebe.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildsymbole.h"
#include "pictures/Bildzustand.h"
#include "pictures/Lastbilder.h"
#include "pictures/Lastzeilen.h"
#include "pictures/Stabverlauf.h"
#include "pictures/Teilsystem.h"
#include "results/Aufpunkte.h"

// The travel range and step belong to the train evaluation, the load lines to the load-picture state.
int Fahrrichtung = 1;
// Phase of the animation; the direction is the sign of its next step of 0.1.
double Animationsfaktor = 1.0;
int Animationsrichtung = 1;
int Lastzug1_Anzahl = 0;

// Grows faster than the setting itself: 0 gives 120, 10 gives 30 * 10 + 120 = 420. The sign of
// Rand survives, so negative settings go below 120.
int Perspektivrand(int Rand) { return (std::abs(Rand) + 20) * Rand + 120; }

// The direction is settled before the step, so a phase at a limit turns back instead of running
// past it. Mode shapes swing between 1 and -1; other pictures turn once the phase is below 0.1.
// With Neu 0 the phase stays where it is. The undeformed picture and a travelling train override
// all this with the full value 1.
void Animationsphase_fortschreiben(int Neu, int Bildart, int Fahrt) {
  if (Animationsfaktor >= 1.0) Animationsrichtung = -1;
  if (bEigenformen) {
    if (Animationsfaktor <= -1.0) Animationsrichtung = 1;
  } else if (Animationsfaktor < 0.1) {
    Animationsrichtung = 1;
  }
  if (Neu) Animationsfaktor += Animationsrichtung * 0.1;
  if (Bildart == 0 || Fahrt) Animationsfaktor = 1.0;
}

// Gives the kind stored for the load case if it is 2, 3 or 7 and 0 for any other, for a missing
// table or a case out of range, so callers can use it as a yes or no. A nonzero kind allows times
// before ZeitBeginn.
int Stossart(int Fall) {
  if (!LaFaDyn || Fall < 1 || Fall > nLaFa) return 0;
  const int k = static_cast<int>(LaFaDyn[1][Fall]);
  return k == 2 || k == 3 || k == 7 ? k : 0;
}

// Runs before a frame is drawn and returns the extra pause. A time before the start is kept only
// for the kinds Stossart reports, whose loads approach during that span; otherwise it is moved to
// ZeitBeginn. Past the end the run starts over after a pause of 2000.
int Zeitbild_vorbereiten(int Fall) {
  if (!Dyn_Lasten) return 0;
  int Pause = 0;
  if (Zeit < ZeitBeginn && Stossart(Fall) == 0) {
    Zeit = ZeitBeginn;
  } else if (Zeit > ZeitEnde) {
    Zeit = ZeitBeginn;
    Pause = 2000;
  }
  Animationsfaktor = 1.0;
  // No step is read during the lead-in, as its times lie before the first result.
  if (Zeit >= ZeitBeginn && LastVektoren) Zeitschritt_lesen(&Zeit, LastVektoren);
  if (std::fabs(Zeit - ZeitBeginn) < 1e-5) Zeit = ZeitBeginn;
  return Pause;
}

// Counterpart to Zeitbild_vorbereiten, for after the drawing. The start is tested before the time
// advances; the other way round the pause at the first frame would be lost.
int Zeitbild_abschliessen() {
  if (!Dyn_Lasten) return 0;
  const int Pause = std::fabs(Zeit - ZeitBeginn) < 1e-5 ? 500 : 0;
  Zeit += ZeitSchritt;
  return Pause;
}

// Hands the window's travel data to the train evaluation, so it has to run before the search for
// new limits to count. The gap b begins at LastzugWert3 and covers Abstand2 + LastzugVersatz: with
// 20, 5 and LastzugWert3 = 2 it runs from 2 to 27.
void Fahrbereich_uebernehmen() {
  Fahr_aMin = Abstand1;
  Fahr_aMax = Abstand2;
  Fahr_da = LastzugWert4;
  Fahr_bMin = LastzugWert3;
  Fahr_bMax = Abstand2 + LastzugVersatz + LastzugWert3;
}

// Moves train 1 to and fro and steps the gap b at each turn. With aMin 0, aMax 2 and da 1, a goes
// 0, 1, 2, 1, 0, -1, 0, and b advances on the calls that start at 2 and at -1. Beyond bMax the gap
// begins again at bMin.
void Fahrschritt(double &a, double &b) {
  auto b_weiter = [&b] {
    b += Fahr_da;
    if (b > Fahr_bMax) b = Fahr_bMin;
    if (b < Fahr_bMin) b = Fahr_bMin;
  };
  if (a >= Fahr_aMax) {
    b_weiter();
    Fahrrichtung = -1;
  }
  if (a < Fahr_aMin) {
    b_weiter();
    Fahrrichtung = 1;
  }
  a += Fahr_da * (Fahrrichtung == -1 ? -1 : 1);
}

// Strict comparisons keep the position of the first of equal extremes. The two tests are
// independent, so one value can set both.
void Fahrextreme::aufnehmen(double Wert, double a, double b) {
  if (Wert > WertMax) aBeiMax = a, bBeiMax = b, WertMax = Wert;
  if (Wert < WertMin) aBeiMin = a, bBeiMin = b, WertMin = Wert;
}

// Takes off at most one turn, which suits angles that grow in small steps: 7.0 becomes about
// 0.717. Negative angles pass unchanged.
double Winkel_reduzieren(double Rad) {
  const double Voll = 2 * 3.1415926;
  return Rad > Voll ? Rad - Voll : Rad;
}

namespace {

bool raeumlich() { return isRAHM || isFAWE; }

// Without the table of used nodes, any number from 1 to nKnot counts as present.
bool Knoten_da(int k) { return k >= 1 && k <= nKnot && (!KnotBenutzt || KnotBenutzt[k]); }

// Second-order results are taken from their own vectors unless dynamic loads are set; the other
// jobs use LastVektoren.
double **Ergebnisvektoren() {
  return job_Berechnung == Job_ThII && !Dyn_Lasten ? Verschiebungen : LastVektoren;
}

// Displacement of degree of freedom KnotFrGr[k] + i in case Fall; 0 without it.
double Verschiebung_am(int k, int i, int Fall) {
  double **V = Ergebnisvektoren();
  if (!Ergebnisse_vorhanden || !V || !KnotFrGr || Fall < 1 || Fall > nSpalten || KnotFrGr[k] < 1) return 0;
  return V[Fall][KnotFrGr[k] + i];
}

// The picture's projection: view angles and the slider triple, central.
struct Bild {
  Zeichenflaeche &dc;
  double x0 = 0, y0 = 0;  // smallest projected x and y: the offsets
  double x1 = 0, y1 = 0;  // largest
  // Plane systems drop z and are only shifted. False means the point has no image, and u and v
  // must not be used then. While x0 and y0 are still 0 the result is unshifted, which the first
  // pass of Perspektive_zeichnen uses to find the offsets.
  bool abbilden(double x, double y, double z, double &u, double &v) const {
    if (!raeumlich()) {
      u = x - x0, v = y - y0;
      return true;
    }
    if (!Punkt_projizieren(x, y, z, Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1,
                           Projektion_zentral, u, v))
      return false;
    u -= x0, v -= y0;
    return true;
  }
  void Strecke(int Stil, double Breite, Farbwert f, const double p[3], const double q[3]) const {
    double u1, v1, u2, v2;
    if (!abbilden(p[0], p[1], p[2], u1, v1) || !abbilden(q[0], q[1], q[2], u2, v2)) return;
    // A line seen end-on shrinks to a point and is left out.
    if (std::hypot(u2 - u1, v2 - v1) <= 0.0001) return;
    Linie_zeichnen(dc, 6, Stil, Breite, f, u1, v1, u2, v2);
  }
};

double zKn(int k) { return zKnot ? zKnot[k] : 0.0; }

// Looks through the six mass tables of a member; tables that were not created are skipped.
bool Stabmasse_da(int m) {
  for (double *v : {MasseStabX, MasseStabY, MasseStabZ, MasseStabRX, MasseStabRY, MasseStabRZ})
    if (v && v[m] != 0) return true;
  return false;
}

// Captions go to window 5, at positions derived from the margin, while the flying loads are placed
// in window 6 at their projected nodes. Pause is added to, not set, so the caller must have
// started it at 0.
void Ueberschriften(const Bild &B, const Perspektivwahl &w, int Rand, double Hoehe5, int &Pause) {
  Zeichenflaeche &dc = B.dc;
  const double x0 = -0.9 * Rand;
  double y0 = Rand + Hoehe5;
  char t[128];
  if (isROST) Text_schreiben(dc, 5, x0, y0, "Biegelinien in umgeklappter Form:", 3800, "Arial");
  if (Ergebnisse_vorhanden && EigenWerte && w.Fall >= 1 && w.Fall <= nEigen) {
    if (job_Berechnung == Job_Knicken && Knick_Verfahren < 2) {
      std::snprintf(t, sizeof t, "%i. Eigenform,  Knicklastfaktor =%6.3lf", w.Fall, EigenWerte[w.Fall]);
      Text_schreiben(dc, 5, x0, y0, t, 3800, "Arial");
    } else if (job_Berechnung == Job_Eigenfrequenzen) {
      if (isROST) y0 = 0.5 * Rand + Hoehe5;
      std::snprintf(t, sizeof t, "%i. Eigenform,  Frequenz f =%6.2lf 1/s", w.Fall, EigenWerte[w.Fall]);
      Text_schreiben(dc, 5, x0, y0, t, 3800, "Arial");
    }
  }
  if (Dyn_Lasten && Ergebnisse_vorhanden) {
    // Three cases by time: start, running and end. The end case applies once another step would
    // pass ZeitEnde: with an end at 2 and a step of 0.3 the frame at 1.8 is already labelled as
    // the end and shows 2, not 1.8.
    if (std::fabs(Zeit - ZeitBeginn) < 1e-5) {
      dc.Textfarbe_setzen(Farbe_Blau);
      std::snprintf(t, sizeof t, "Beginn:  t = %5.3lf [s]", ZeitBeginn);
    } else if (Zeit + ZeitSchritt <= ZeitEnde) {
      dc.Textfarbe_setzen(Farbe_Schwarz);
      std::snprintf(t, sizeof t, "Zeitpunkt:  t = %5.3lf [s]", Zeit);
    } else {
      dc.Textfarbe_setzen(Farbe_Rot);
      std::snprintf(t, sizeof t, "Ende:  t = %5.3lf [s]", ZeitEnde);
    }
    Text_schreiben(dc, 5, x0, y0, t, 3800, "Arial");
    Anteilkreis_zeichnen(dc, 5, 10.0, ZeitEnde != 0 ? Zeit / ZeitEnde : 0, -3.5, x0 + 35, y0 - 90);
    dc.Textfarbe_setzen(Farbe_Schwarz);
    // Shock and impulse loads fly in towards their nodes during the lead-in.
    if (Stossart(w.Fall) && Zeit < 0 && LastFall && LastTyp && LastOrt && LastWert1) {
      // Zeit is negative here, so d is too and shrinks to 0 on arrival. With a picture diagonal of
      // 10 and Zeit = -0.2, d is -3: a positive load of type 1 stands 3 to the left of its node,
      // one of type 2 stands 3 above it.
      const double R = 1.5 * std::hypot(B.x1 - B.x0, B.y1 - B.y0), d = R * Zeit;
      for (int i = 1; i <= nLast; ++i) {
        if (LastFall[i] != w.Fall || (LastTyp[i] != 1 && LastTyp[i] != 2)) continue;
        const int k = LastOrt[i];
        if (k < 1 || k > nKnot) continue;
        const double s = LastWert1[i] > 0 ? 1 : LastWert1[i] < 0 ? -1 : 0;
        double u, v;
        if (!B.abbilden(xKnot[k], yKnot[k], zKn(k), u, v)) continue;
        if (LastTyp[i] == 1)
          u += d * s;
        else
          v -= d * s;
        Kreisscheibe_zeichnen(dc, 6, Farbe_Rot, u, v, -7.5 * (Schriftgroesse + 1));
        Pause += 10 * w.Tempo;
      }
    }
    // On arrival the loads stand at their nodes for the first tenth of a second.
    if (Stossart(w.Fall) && Zeit >= 0 && Zeit < 0.1) Lastbild_zeichnen(dc, 6, w.Fall, B.x0, B.x1, B.y0, B.y1);
  }
  if (raeumlich() && (w.KoSy || w.Stabachsen)) {
    const char *Achse[3] = {"X", "Y", "Z"};
    const Farbwert f[3] = {Farbe_Rot, Farbe_Gruen, Farbe_Blau};
    for (int i = 0; i < 3; ++i) {
      dc.Textfarbe_setzen(f[i]);
      Text_fett_schreiben(dc, 5, x0 + 38 * i, -0.55 * Rand, Achse[i], 4400, "Arial");
    }
    dc.Textfarbe_setzen(Farbe_Schwarz);
  }
}

// Returns the colour and sets the width. The background colour tells Staebe_zeichnen to leave out
// the undeformed member, which happens in the deflection picture without coordinate axes, except
// for influence lines. Members of kind 1 to 3 keep their fixed colours whatever Stabfarben says.
Farbwert Stabfarbe(int m, int Bildart, int KoSy, double &Breite) {
  Breite = Schrift_Faktor[1];
  const int Art = StabArt ? StabArt[m] : 0;
  Farbwert f = Art == 1 ? Farbe_Blau : Art == 2 ? Farbe_Rot : Art == 3 ? Farbe_Violett : Farbe_Schwarz;
  if (Bildart == 2) return KoSy || job_Berechnung == Job_Einflusslinien ? Farbe_Grau[0] : Farbe_Hintergrund;
  if (Stabfarben != 0 && (Art < 1 || Art > 3)) {
    if (Ergebnisse_vorhanden && Stabfarben == -9999)
      return StabBemessen && StabBemessen[m] ? Farbe_Rot : Farbe_Grau[1];
    // A negative setting picks out one cross-section: -3 colours the members with StabQuer 3 and
    // leaves the others black. Without results -9999 also lands here.
    if (Stabfarben < 0 && StabQuer && -Stabfarben != StabQuer[m]) return Farbe_Schwarz;
    Breite = Schrift_Faktor[3];
    return Farbe_aus_Farbkreis(StabFarbe ? StabFarbe[m] : 0, nQuer);
  }
  return f;
}

// Axis crosses of a 3D-frame member at points along it (Stabachsen 1: one point with twice
// the length, 2: five points), moved and turned with the member when the deflection is shown.
// n is the point count of the member's run; its point values are in the point matrices.
void Stabachsen_zeichnen(const Bild &B, const Perspektivwahl &w, int Bildart, int m, int n, double s) {
  if (!StabLaenge || StabLaenge[m] <= 0) return;
  const int a0 = StabKnotLi[m];
  const double S = 1000 * s;
  const double a = (Pfeillaenge > 0 ? Pfeillaenge : 0.25) * (w.Stabachsen == 1 ? 2 : 1);
  // A run of 31 points gives 2, 7, 15, 23 and 30, near the ends but not on the nodes; the single
  // cross stands at point 7.
  std::vector<int> Punkte =
      w.Stabachsen == 2 ? std::vector<int>{2, n / 4, n / 2, 3 * n / 4, n - 1} : std::vector<int>{n / 4};
  const bool Werte = Bildart == 2 && Ergebnisse_vorhanden && bPunkteAngelegt && PunktU;
  const double Winkel = StabWinkel ? StabWinkel[m] : 0;
  for (int j : Punkte) {
    // Very short runs make n / 4 zero, and a run of one point would divide by zero in the next
    // line.
    if (j < 1 || n < 2) continue;
    // Points are evenly spaced and counted from 1: point 7 of 31 on a length of 6 lies at 6 * 6 /
    // 30 = 1.2.
    const double x = (j - 1) * StabLaenge[m] / (n - 1);
    double u = 0, v = 0, ww = 0, uu = 0, vv = 0, wr = 0;
    if (Werte && w.Fall >= 1 && w.Fall <= nPunktSpalten) {
      u = PunktU[j][w.Fall], v = PunktV[j][w.Fall], ww = PunktW[j][w.Fall];
      uu = PunktUU[j][w.Fall], vv = PunktVV[j][w.Fall], wr = PunktWW[j][w.Fall];
    }
    for (int Achse = 1; Achse <= 2; ++Achse) {
      for (int Durchgang = 1; Durchgang <= 2; ++Durchgang) {
        // The grey unturned axes belong to the single cross on the undeformed member.
        if (Durchgang == 1 && (w.Stabachsen == 2 || Bildart == 2)) continue;
        // The unturned pass shows the member's axes before its angle: the angle is set aside
        // for the transform and put back at once.
        if (Durchgang == 1 && StabWinkel) StabWinkel[m] = 0;
        double T[16];
        Drehmatrix_aufstellen(wr, vv, uu, T);
        double t[3];
        Punkt_transformieren(0, Achse == 1 ? a : 0, Achse == 2 ? a : 0, T, u, v, ww, t[0], t[1], t[2]);
        const double Fuss_l[3] = {x + u * S, v * S, ww * S};
        // Only the movement of the tip is magnified, not the axis itself, or the cross would grow
        // with the scale. With a = 0.25, a moved tip at 0.2501 and S = 100 the tip is drawn at
        // 0.25 + 0.0001 * 100 = 0.26.
        const double Spitze_l[3] = {x + t[0] * S, Achse == 1 ? a + (t[1] - a) * S : t[1] * S,
                                    Achse == 2 ? a + (t[2] - a) * S : t[2] * S};
        double Fuss[3], Spitze[3];
        const int ok =
            Vektor_transformieren(m, 0, 0, Fuss_l, Fuss) && Vektor_transformieren(0, 0, 0, Spitze_l, Spitze);
        // Restored before the result is tested, so that skipping a failed transform cannot leave
        // the member with angle 0.
        if (StabWinkel) StabWinkel[m] = Winkel;
        if (!ok) continue;
        const double o[3] = {xKnot[a0], yKnot[a0], zKn(a0)};
        for (int i = 0; i < 3; ++i) Fuss[i] += o[i], Spitze[i] += o[i];
        // Built again after the transforms, so that abbilden below works with the picture's own
        // matrix.
        Drehmatrizen_multiplizieren(Drehung_z, Drehung_y, Drehung_x, Verschiebung[2], Verschiebung[1],
                                    Verschiebung[0], Projektion);
        double Breite = Schrift_Faktor[3];
        // The axis with the larger stiffness is drawn seven times as wide; with equal stiffnesses
        // both stay thin.
        const bool steifer =
            StabEIy && StabEIz && (Achse == 1 ? StabEIy[m] > StabEIz[m] : StabEIz[m] > StabEIy[m]);
        if (Durchgang == 2 && steifer) Breite *= 7;
        const Farbwert f = Durchgang == 1 ? Farbe_Grau[1] : Achse == 1 ? Farbe_Gruen : Farbe_Blau;
        double u1, v1, u2, v2;
        if (!B.abbilden(Fuss[0], Fuss[1], Fuss[2], u1, v1) ||
            !B.abbilden(Spitze[0], Spitze[1], Spitze[2], u2, v2))
          continue;
        if (std::hypot(u2 - u1, v2 - v1) > 0.001)
          Linie_zeichnen(B.dc, 6, Linie_voll, Breite, f, u1, v1, u2, v2);
      }
    }
  }
}

// Member axes only where the member is not released about both axes at both ends.
bool Stabachsen_gezeigt(int m) {
  auto frei = [](int c) { return c == 1 || c == 8; };
  return !(GelenkLi && GelenkRe && frei(GelenkLi[m]) && frei(GelenkRe[m]));
}

// Draws the undeformed member first and its result line over it. Members without a mark in
// StabGeaendert, or with one in StabInfo, are passed over. The deflection picture draws the
// bending line for all systems but isFAWE; in the other pictures a result line appears only for
// isRAHM with Groesse 1 to 7.
void Staebe_zeichnen(const Bild &B, const Perspektivwahl &w, int Bildart, double s) {
  Zeichenflaeche &dc = B.dc;
  static const int Code[8] = {0,           Verlauf_N, Verlauf_Q, Verlauf_M,
                              Verlauf_phi, Verlauf_w, Verlauf_u, Verlauf_Biegelinie};
  Stabverlauf V;
  for (int m = 1; m <= nStab; ++m) {
    if (!StabGeaendert || !StabGeaendert[m] || (StabInfo && StabInfo[m])) continue;
    const int a = StabKnotLi[m], e = StabKnotRe[m];
    if (a < 1 || e < 1 || a > nKnot || e > nKnot) continue;
    double Breite;
    const Farbwert f = Stabfarbe(m, Bildart, w.KoSy, Breite);
    const double p[3] = {xKnot[a], yKnot[a], zKn(a)}, q[3] = {xKnot[e], yKnot[e], zKn(e)};
    if (f != Farbe_Hintergrund) B.Strecke(Linie_voll, Breite, f, p, q);
    // These members stay straight: the line joins the two displaced nodes and no run is
    // calculated.
    if (Bildart == 2 && isFAWE) {
      const double S = 1000 * s;
      const double pa[3] = {p[0] + S * Verschiebung_am(a, 0, w.Fall),
                            p[1] + S * Verschiebung_am(a, 1, w.Fall),
                            p[2] + S * Verschiebung_am(a, 2, w.Fall)};
      const double pe[3] = {q[0] + S * Verschiebung_am(e, 0, w.Fall),
                            q[1] + S * Verschiebung_am(e, 1, w.Fall),
                            q[2] + S * Verschiebung_am(e, 2, w.Fall)};
      B.Strecke(Linie_voll, Schrift_Faktor[1], Farbe_Gruen, pa, pe);
      continue;
    }
    int Art = 0;
    Farbwert Linie = Farbe_Marke1;
    if (Bildart == 2) {
      Art = Verlauf_Biegelinie;
      const int sa = StabArt ? StabArt[m] : 0;
      Linie = sa == 1 ? Farbe_Blau : sa == 2 ? Farbe_Rot : sa == 3 ? Farbe_Violett : Farbe_Schwarz;
      if (job_Berechnung == Job_Einflusslinien) Linie = Farbe_Marke1;
      // Comes last among the colour choices, so that a member with mass is red whatever its kind.
      if ((job_Berechnung == Job_Eigenfrequenzen || Dyn_Lasten) && Stabmasse_da(m)) Linie = Farbe_Rot;
    } else if (isRAHM && w.Groesse >= 1 && w.Groesse <= 7) {
      Art = Code[w.Groesse];
      if (w.Groesse == 7) Linie = Farbe_Gruen;
    }
    const bool Achsen = isRAHM && w.Stabachsen && Stabachsen_gezeigt(m);
    // Without a run there is no point count, so the axes use a division into 31 points.
    if (!Art || !Ergebnisse_vorhanden) {
      if (Achsen) Stabachsen_zeichnen(B, w, Bildart, m, 31, s);
      continue;
    }
    const int n = isRAHM ? Stabverlauf3D_berechnen(m, Art, 0, w.Fall, s, B.x0, B.y0, V)
                         : Stabverlauf2D_berechnen(m, Art, 0, w.Fall, s, B.x0, B.y0, V);
    // Drawn after the run has been calculated, because the axes take their displacements from the
    // point values and need the point count of that run.
    if (Achsen) Stabachsen_zeichnen(B, w, Bildart, m, Bildart == 2 && n ? V.Anzahl : 31, s);
    if (!n || V.Anzahl < 1) continue;
    // The arrays are used from index 1, so the last usable index is the size minus one, even if
    // Anzahl claims more.
    const int k = std::min<int>(V.Anzahl, static_cast<int>(V.xs.size()) - 1);
    if (k < 1 || V.Werte.size() < V.xs.size()) continue;
    Linienzug_nach_Vorzeichen(dc, 6, Linie_voll, Schrift_Faktor[0] * (Bildart == 2 ? 10 : 1), Linie, k,
                              V.xs.data(), V.ys.data(), 0, V.Werte.data());
    if (Bildart == 2 && (job_Berechnung == Job_Eigenfrequenzen || Dyn_Lasten)) {
      // The masses sit on the ends of the deflected line, its first and last point, and so move
      // with it.
      Knotenmassen_zeichnen(dc, a, 10.0, 6, Farbe_Gruen, V.xs[1], V.ys[1]);
      Knotenmassen_zeichnen(dc, e, 10.0, 6, Farbe_Gruen, V.xs[k], V.ys[k]);
    }
  }
}

void Knotenachsen_zeichnen(const Bild &B, const Perspektivwahl &w, double s) {
  const double S = 1000 * s;
  // Half the length of a cross, about 3 percent of the picture diagonal: a diagonal of 10 gives
  // 0.3.
  const double d = std::hypot(B.x1 - B.x0, B.y1 - B.y0) / 33.33;
  const Farbwert Farbe[3] = {Farbe_Rot, Farbe_Gruen, Farbe_Blau};
  for (int k = 1; k <= nKnot; ++k) {
    if (!Knoten_da(k) || (KnotDefiniert && !KnotDefiniert[k])) continue;
    const double x = xKnot[k], y = yKnot[k], z = zKn(k);
    for (int i = 0; i < (raeumlich() ? 3 : 2); ++i) {
      double p[3] = {x, y, z}, q[3] = {x, y, z};
      p[i] -= d, q[i] += d;
      B.Strecke(Linie_voll, Schrift_Faktor[3], Farbe_Grau[1], p, q);
      if (!Ergebnisse_vorhanden || isFAWE) continue;
      double T[16];
      double u[3], r[3];
      // Space frames have three displacements followed by three rotations per node. The plane
      // systems have two displacements and one rotation, and the second displacement and the
      // rotation change sign for the picture.
      if (isRAHM) {
        for (int j = 0; j < 3; ++j)
          u[j] = S * Verschiebung_am(k, j, w.Fall), r[j] = S * Verschiebung_am(k, 3 + j, w.Fall);
      } else {
        u[0] = S * Verschiebung_am(k, 0, w.Fall), u[1] = -S * Verschiebung_am(k, 1, w.Fall), u[2] = 0;
        r[0] = r[1] = 0, r[2] = -S * Verschiebung_am(k, 2, w.Fall);
      }
      Drehmatrix_aufstellen(r[2], r[1], r[0], T);
      double a[3], b[3];
      const double h[3] = {i == 0 ? d : 0, i == 1 ? d : 0, i == 2 ? d : 0};
      // The cross is turned about the origin first and then moved to the displaced node; turning
      // after the move would swing it around the origin of the system.
      Punkt_transformieren(-h[0], -h[1], -h[2], T, 0, 0, 0, a[0], a[1], a[2]);
      Punkt_transformieren(h[0], h[1], h[2], T, 0, 0, 0, b[0], b[1], b[2]);
      for (int j = 0; j < 3; ++j)
        a[j] += (j == 0 ? x : j == 1 ? y : z) + u[j], b[j] += (j == 0 ? x : j == 1 ? y : z) + u[j];
      B.Strecke(Linie_voll, Schrift_Faktor[3], isRAHM ? Farbe[i] : Farbe_Gruen, a, b);
    }
  }
}

}  // namespace

namespace {

// The trains where the load lines of the travel put them, then the value of this position
// and the running extremes.
void Fahrt_zeichnen(Zeichenflaeche &dc, const Perspektivwahl &w, const Bild &B) {
  // The lines move with every step: they are read again for each frame.
  Lastbild_vorbereiten();
  Lastbild_zeichnen(dc, 6, 1, B.x0, B.x1, B.y0, B.y1);
  // Without a train or a place for the extremes the frame shows the loads alone, with no values.
  if (!w.Zug || !w.Extreme) return;
  const double Wert = Lastzugwert_berechnen(w.Fall, *w.Zug, w.PosA, w.PosB);
  Fahrextreme &E = *w.Extreme;
  // Recorded before the text is written, so the extremes shown already include this frame.
  E.aufnehmen(Wert, w.PosA, w.PosB);
  char t[160];
  const std::string Schrift = "Courier New";
  std::snprintf(t, sizeof t, "  Wert %c =%7.2lf    max %c = %7.2lf    min %c = %7.2lf", EL_Zeichen, Wert,
                EL_Zeichen, E.WertMax, EL_Zeichen, E.WertMin);
  Text_schreiben(dc, 0, 2.0, 120, t, 4000, Schrift);
  std::snprintf(t, sizeof t, "  bei  a =%7.2lf        a = %7.2lf        a = %7.2lf", w.PosA, E.aBeiMax,
                E.aBeiMin);
  Text_schreiben(dc, 0, 2.0, 80, t, 4000, Schrift);
  if (w.Zug->zweiter == 0) return;
  std::snprintf(t, sizeof t, "  und  b =%7.2lf        b = %7.2lf        b = %7.2lf", w.PosB, E.bBeiMax,
                E.bBeiMin);
  Text_schreiben(dc, 0, 2.0, 40, t, 4000, Schrift);
}

}  // namespace

// Draws one frame in a fixed order: measure the system, find its projected extent, fit window 6
// into window 5, then captions, box and axes, loads, members, supports, node axes and hinges.
// Returns 0 with Pause 0 when there is nothing to draw. It also writes shared state such as
// Projektion, Schrift_Hoehe and Text_Faktor; of this it puts back Pixel_pro_mm alone.
int Perspektive_zeichnen(Zeichenflaeche &dc, const Perspektivwahl &w, int &Pause) {
  Pause = 0;
  // The product is 0 without nodes or with neither members nor links.
  if ((nStab + nLink) * nKnot == 0 || !xKnot || !yKnot) return 0;
  const int Rand = Perspektivrand(w.Rand);
  // The member runs look up each member's loads: by the index, not by a pass over all loads.
  const Stablasten_Index Index;
  if (nStab > 0) Teilsystem_auswaehlen();
  const int Bildart = Ergebnisse_vorhanden ? w.Bildart : 1;
  // Plane systems lose any turning or shift left in the view settings, and the very large eye
  // distance takes away the perspective effect.
  if (isORVO || isROST) {
    Drehung_x = Drehung_y = Drehung_z = 0;
    Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0;
    Augabstand = 1e20;
  }
  Schrift_Hoehe = 320;
  const double Pixel_vorher = Pixel_pro_mm;
  Pixel_pro_mm = 1.0;
  // The drawing's own axis length: the shared value decides whether the sheet shows its axes.
  const double L = Achsenlaenge > 0 ? Achsenlaenge : 1.0;
  Drehmatrizen_multiplizieren(Drehung_z, Drehung_y, Drehung_x, Verschiebung[2], Verschiebung[1],
                              Verschiebung[0], Projektion);
  double lo[3] = {1e20, 1e20, 1e20}, hi[3] = {-1e20, -1e20, -1e20};
  auto aufnehmen = [&](double x, double y, double z) {
    const double p[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], p[i]), hi[i] = std::max(hi[i], p[i]);
  };
  for (int k = 1; k <= nKnot; ++k)
    if (Knoten_da(k)) aufnehmen(xKnot[k], yKnot[k], zKn(k));
  if (w.KoSy)
    aufnehmen(0, 0, 0), aufnehmen(L, 0, 0), aufnehmen(0, L, 0), aufnehmen(0, 0, raeumlich() ? L : 0);
  // The limits are still crossed when no node was taken in. Pixel_pro_mm was changed above and has
  // to be restored on this exit too.
  if (lo[0] > hi[0]) {
    Pixel_pro_mm = Pixel_vorher;
    return 0;
  }
  Bild B{dc};
  double px0 = 1e20, py0 = 1e20, px1 = -1e20, py1 = -1e20;
  auto Bildpunkt_aufnehmen = [&](double x, double y, double z) {
    double u, v;
    if (!B.abbilden(x, y, z, u, v)) return;
    px0 = std::min(px0, u), px1 = std::max(px1, u), py0 = std::min(py0, v), py1 = std::max(py1, v);
  };
  if (w.KoSy) {
    // The bits of i choose the corner of the box: 5 is binary 101 and means largest x, smallest y,
    // largest z. All eight are needed, since after turning any of them can be outermost.
    for (int i = 0; i < 8; ++i)
      Bildpunkt_aufnehmen(i & 1 ? hi[0] : lo[0], i & 2 ? hi[1] : lo[1], i & 4 ? hi[2] : lo[2]);
  } else {
    for (int k = 1; k <= nKnot; ++k)
      if (Knoten_da(k)) Bildpunkt_aufnehmen(xKnot[k], yKnot[k], zKn(k));
  }
  // No point had an image, so the extent becomes zero instead of the crossed start values.
  if (px0 > px1) px0 = px1 = py0 = py1 = 0;
  // From here abbilden subtracts the offsets. Setting them earlier would shift the points that are
  // still being measured.
  B.x0 = px0, B.y0 = py0, B.x1 = px1, B.y1 = py1;
  const double Breite5 = w.Breite - 2.0 * Rand, Hoehe5 = w.Hoehe - 2.0 * Rand;
  Bildfenster_setzen(5, Rand, Rand, 0, Breite5, Hoehe5, 1);
  Bildfenster_einpassen(5, 6, 0, px1 - px0, 0, py1 - py0);
  dc.Textfarbe_setzen(Farbe_Schwarz);

  Ueberschriften(B, w, Rand, Hoehe5, Pause);

  if (w.KoSy) {
    if (raeumlich()) {
      for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 3; ++j) {
          const int n = i | (1 << j);
          // Setting a bit that is already set leads back to the same corner. Skipping that case
          // draws the 12 edges of the box once each.
          if (n == i) continue;
          const double p[3] = {i & 1 ? hi[0] : lo[0], i & 2 ? hi[1] : lo[1], i & 4 ? hi[2] : lo[2]};
          const double q[3] = {n & 1 ? hi[0] : lo[0], n & 2 ? hi[1] : lo[1], n & 4 ? hi[2] : lo[2]};
          B.Strecke(Linie_gestrichelt_25, Schrift_Faktor[1] * 8, Farbe_Grau[1], p, q);
        }
    }
    const Farbwert f[3] = {Farbe_Rot, Farbe_Gruen, Farbe_Blau};
    const double o[3] = {0, 0, 0};
    for (int i = 0; i < (raeumlich() ? 3 : 2); ++i) {
      const double q[3] = {i == 0 ? L : 0, i == 1 ? L : 0, i == 2 ? L : 0};
      double u1, v1, u2, v2;
      if (!B.abbilden(o[0], o[1], o[2], u1, v1) || !B.abbilden(q[0], q[1], q[2], u2, v2)) continue;
      if (std::hypot(u2 - u1, v2 - v1) > 0.001)
        Linie_zeichnen(dc, 6, Linie_mit_Pfeil, Schrift_Faktor[3] * 8, f[i], u1, v1, u2, v2);
    }
  }

  Text_Faktor = 8;
  // The division by 1000 is undone by the factor S = 1000 * s in the member and node functions. A
  // scale of 5 and a Faktor of 2 give s = 0.001 and S = 1.
  double s = VP_Massstab[6] * w.Faktor * 0.1 / 1000;
  // Mode shapes and influence lines are drawn a hundred times smaller than displacements from
  // loads.
  if (bEigenformen || job_Berechnung == Job_Einflusslinien) s /= 100;

  if (job_Berechnung == Job_Einflusslinien && Bildart == 2) {
    // An empty list means no travel is set up, and a title stands in for the train.
    if (Perspektive_Liste.empty())
      Text_schreiben(dc, 0, 2.0, 1420, "  Animation eines Lastenzuges", 4000, "Arial");
    else
      Fahrt_zeichnen(dc, w, B);
  }

  Staebe_zeichnen(B, w, Bildart, s);

  if (w.Lager) {
    const Einspannwinkel_Durchgang Winkel;
    // Column 2 holds the node number; supports on nodes outside the current selection are skipped,
    // as are the springs below. A missing table ends the loop at once.
    for (int i = 1; i <= nLager && LagerTab; ++i) {
      if (!Knoten_da(static_cast<int>(LagerTab[i][2]))) continue;
      if (raeumlich())
        Lager_zeichnen_3D(dc, 6, i, Tabelle_Lager, px1, py1, px0, py0);
      else
        Lager_zeichnen(dc, Symbol_zehnfach, i, 6, px0, py0);
    }
    for (int i = 1; i <= nFeder && FederTab; ++i) {
      if (!Knoten_da(static_cast<int>(FederTab[i][2]))) continue;
      if (raeumlich())
        Lager_zeichnen_3D(dc, 6, i, Tabelle_Federn, px1, py1, px0, py0);
      else
        Federn_zeichnen(dc, Symbol_zehnfach, i, 6, px0, py0);
    }
  }
  if (w.Knotenachsen && job_Berechnung != Job_Einflusslinien) Knotenachsen_zeichnen(B, w, s);
  // In the deflection picture the hinges appear only together with the coordinate axes.
  if (w.Gelenke && (Bildart != 2 || w.KoSy)) Gelenke_zeichnen(dc, 6, 8.0, px0, py0, px1, py1);

  // Added to what the flying loads contributed, so those frames stay longer.
  Pause += 5 * w.Tempo;
  Pixel_pro_mm = Pixel_vorher;
  return 1;
}

// Restores the state of travel, phase and load lines. The time and the view angles are left as
// they are.
void Perspektive_zuruecksetzen() {
  Fahr_aMin = Fahr_aMax = Fahr_da = Fahr_bMin = Fahr_bMax = 0;
  Fahrrichtung = 1;
  Animationsfaktor = 1.0;
  Animationsrichtung = 1;
  Lastzug1_Anzahl = 0;
  Perspektive_Liste.clear();
}
