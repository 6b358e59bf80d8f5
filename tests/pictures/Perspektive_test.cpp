// The perspective window's engine: travel of load trains, running extremes, phase and time
// of the animation, margin, and the picture of one frame on the recording device.
#include "pictures/Perspektive.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/Dynamikstand.h"
#include "analysis/Systemrechnung.h"
#include "drawing/Projektion.h"
#include "drawing/Zeichenvorgaben.h"
#include "model/Dynamikzeilen.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildtest.h"

namespace {

class Perspektive : public Bildtest {
 protected:
  // Lines of the recording in the colour, as (x1, y1, x2, y2).
  std::vector<std::array<int, 4>> Linien_in(Farbwert f) const {
    std::vector<std::array<int, 4>> r;
    for (const auto *a : dc.der_Art(Aufrufart::Linie))
      if (a->Zeichenstift.Farbe == f)
        r.push_back({a->Punkte[0].x, a->Punkte[0].y, a->Punkte[1].x, a->Punkte[1].y});
    return r;
  }
  static double Laenge(const std::array<int, 4> &l) { return std::hypot(l[2] - l[0], l[3] - l[1]); }
  bool hat_Linie(Farbwert f, int x1, int y1, int x2, int y2) const {
    for (const auto &l : Linien_in(f)) {
      const bool vor = std::abs(l[0] - x1) <= 1 && std::abs(l[1] - y1) <= 1 && std::abs(l[2] - x2) <= 1 &&
                       std::abs(l[3] - y2) <= 1;
      const bool rueck = std::abs(l[0] - x2) <= 1 && std::abs(l[1] - y2) <= 1 && std::abs(l[2] - x1) <= 1 &&
                         std::abs(l[3] - y1) <= 1;
      if (vor || rueck) return true;
    }
    return false;
  }
  int zeichnen(Perspektivwahl w) {
    int Pause = 0;
    return Perspektive_zeichnen(dc, w, Pause);
  }
  // An L of two members: 4 m along x, then 3 m along y (plane) or along z (space).
  static void Winkel(bool Raum) {
    if (Raum)
      Knoten({{{0, 0, 0}}, {{4, 0, 0}}, {{4, 0, 3}}});
    else
      Knoten({{{0, 0, 0}}, {{4, 0, 0}}, {{4, 3, 0}}});
    Staebe({{1, 2}, {2, 3}});
    Systemgrenzen_bestimmen();
  }
};

TEST_F(Perspektive, Fahrt_besucht_alle_Positionspaare_wie_von_Hand) {
  // a 0 .. 2, b 0 .. 1, step 1: train 1 turns at a-max on reaching it, at a-min only after one step
  // below; train 2 moves on at each turn and starts over after b-max.
  Abstand1 = 0, Abstand2 = 2, LastzugWert4 = 1, LastzugWert3 = 0, LastzugVersatz = -1;
  Fahrbereich_uebernehmen();
  EXPECT_EQ(Fahr_bMax, 1.0);  // a-max + train length + gap
  double a = Fahr_aMin - Fahr_da, b = Fahr_bMin - Fahr_da;
  const double erwartet[][2] = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 1}, {-1, 1}, {0, 0}, {1, 0}};
  for (const auto &p : erwartet) {
    Fahrschritt(a, b);
    EXPECT_EQ(a, p[0]);
    EXPECT_EQ(b, p[1]);
  }
}

TEST_F(Perspektive, Laufende_Extreme_einer_Fahrt_ueber_die_Einflusslinie_des_Feldmoments) {
  // Simply supported beam, L 10 m, midspan moment: eta(x) = x / 2 up to midspan, (10 - x) / 2
  // beyond. Two loads P = 100 kN 2 m apart, the first at a: M(a) = P (eta(a) + eta(a + 2)), largest
  // P (L - d) / 2 = 400 kNm, first reached at a = 3 (a = 4 gives 400 too and must not replace it).
  auto eta = [](double x) { return x < 0 || x > 10 ? 0.0 : (x <= 5 ? x / 2 : (10 - x) / 2); };
  Abstand1 = 0, Abstand2 = 8, LastzugWert4 = 1, LastzugWert3 = 0, LastzugVersatz = 2;
  Fahrbereich_uebernehmen();
  double a = Fahr_aMin - Fahr_da, b = Fahr_bMin - Fahr_da;
  Fahrextreme E;
  for (int i = 0; i < 9; ++i) {
    Fahrschritt(a, b);
    E.aufnehmen(100 * (eta(a) + eta(a + 2)), a, b);
  }
  EXPECT_DOUBLE_EQ(E.WertMax, 400.0);
  EXPECT_EQ(E.aBeiMax, 3.0);
  // Smallest 100 kNm at a = 0 (one load at the quarter point); a = 8 gives 100 again and keeps it.
  EXPECT_DOUBLE_EQ(E.WertMin, 100.0);
  EXPECT_EQ(E.aBeiMin, 0.0);

  Fahrextreme F;  // the first value replaces both
  F.aufnehmen(-3, 1, 2);
  EXPECT_EQ(F.WertMax, -3);
  EXPECT_EQ(F.WertMin, -3);
  EXPECT_EQ(F.bBeiMax, 2);
  F.aufnehmen(-3, 5, 5);  // equal: neither changes
  EXPECT_EQ(F.aBeiMax, 1);
  EXPECT_EQ(F.aBeiMin, 1);
}

TEST_F(Perspektive, Phase_schwingt_zwischen_den_Enden) {
  // A deflection line swings from its full size down below 0.1 and back; an eigenform
  // swings to -1 and back; the system picture and the travel keep the factor 1.
  for (int Eigen : {0, 1}) {
    bEigenformen = Eigen;
    Animationsfaktor = 1.0, Animationsrichtung = 1;
    double lo = 1, hi = -1;
    for (int i = 0; i < 60; ++i) {
      Animationsphase_fortschreiben(1, 2, 0);
      lo = std::min(lo, Animationsfaktor), hi = std::max(hi, Animationsfaktor);
    }
    EXPECT_GE(hi, 1.0 - 1e-9) << Eigen;
    EXPECT_LE(hi, 1.1 + 1e-9) << Eigen;
    // The turn is decided before each step of 0.1 from sums that miss the ends by rounding,
    // so the swing may run one step past -1 or 0.
    EXPECT_GE(lo, Eigen ? -1.1 - 1e-9 : -0.1 - 1e-9) << Eigen;
    EXPECT_LE(lo, Eigen ? -0.95 : 0.05) << Eigen;
  }
  Animationsfaktor = 1.0;
  Animationsphase_fortschreiben(1, 2, 0);
  EXPECT_EQ(Animationsrichtung, -1) << "turns at 1.0";
  EXPECT_NEAR(Animationsfaktor, 0.9, 1e-12);
  Animationsphase_fortschreiben(1, 0, 0);
  EXPECT_EQ(Animationsfaktor, 1.0);
  Animationsfaktor = 0.5;
  Animationsphase_fortschreiben(1, 2, 1);
  EXPECT_EQ(Animationsfaktor, 1.0);
}

TEST_F(Perspektive, Zeit_beginnt_nach_dem_Ende_neu_und_Stosslasten_mit_Vorlauf) {
  Lastfaelle(2);
  Dyn_Lasten = 1;
  ZeitBeginn = 0.2, ZeitEnde = 1.0, ZeitSchritt = 0.1;
  LaFaDyn[1][1] = 1;  // time function: no lead-in
  LaFaDyn[1][2] = 2;  // shock
  Zeit = 1.05;
  EXPECT_EQ(Zeitbild_vorbereiten(1), 2000) << "restart after a pause";
  EXPECT_EQ(Zeit, ZeitBeginn);
  EXPECT_EQ(Zeitbild_abschliessen(), 500) << "pause at the first frame";
  EXPECT_NEAR(Zeit, 0.3, 1e-12);
  Zeit = -0.5;
  EXPECT_EQ(Zeitbild_vorbereiten(1), 0);
  EXPECT_EQ(Zeit, ZeitBeginn) << "no lead-in without a shock kind";
  Zeit = -0.5;
  Zeitbild_vorbereiten(2);
  EXPECT_EQ(Zeit, -0.5) << "the shock kinds keep their lead-in";
  EXPECT_EQ(Stossart(2), 2);
  EXPECT_EQ(Stossart(1), 0);
  Dyn_Lasten = 0;
}

TEST_F(Perspektive, Winkel_und_Rand) {
  const double g = 57.29577951;
  EXPECT_EQ(std::trunc(Winkel_reduzieren(361 / g) * g), 1.0);
  EXPECT_EQ(std::trunc(Winkel_reduzieren(90 / g) * g), 90.0);
  const int Rand[][2] = {{0, 120}, {1, 141}, {-1, 99}, {2, 164}};
  for (const auto &r : Rand) EXPECT_EQ(Perspektivrand(r[0]), r[1]) << r[0];
}

TEST_F(Perspektive, Ebenes_System_wird_flach_und_eingepasst_gezeichnet) {
  // Window 5: 2400 x 1800 less the margin 120 = 2160 x 1560; extents 4 x 3 m, scale
  // min(2160 / 4, 1560 / 3) = 520, centred: x from 120 + (2160 - 2080) / 2 = 160.
  isORVO = 1;
  Winkel(false);
  Drehung_x = 0.3;  // a plane system ignores the view and keeps it reset
  Perspektivwahl w;
  w.Breite = 2400, w.Hoehe = 1800;
  ASSERT_EQ(zeichnen(w), 1);
  EXPECT_TRUE(hat_Linie(Farbe_Schwarz, 160, 120, 2240, 120));
  EXPECT_TRUE(hat_Linie(Farbe_Schwarz, 2240, 120, 2240, 1680));
  EXPECT_EQ(Drehung_x, 0.0);
  EXPECT_EQ(Pixel_pro_mm, 10.0) << "the device scale is put back";
}

TEST_F(Perspektive, Raeumliche_Ansicht_xz_Ebene_von_Hand) {
  // x-rot -90 degrees with a parallel projection turns z into the picture's vertical: the L
  // appears as in the plane test; looking along z (angles 0) the z member is seen end-on.
  isORVO = 0, isRAHM = 1;
  Winkel(true);
  Drehung_x = -90 / 57.29577951, Drehung_y = Drehung_z = 0;
  Augabstand = 1e20;
  Perspektivwahl w;
  w.Breite = 2400, w.Hoehe = 1800, w.Lager = 0;
  ASSERT_EQ(zeichnen(w), 1);
  const auto L = Linien_in(Farbe_Schwarz);
  ASSERT_EQ(L.size(), 2u);
  EXPECT_NEAR(Laenge(L[0]), 2080, 2);
  EXPECT_NEAR(Laenge(L[1]), 1560, 2);
  dc.Leeren();
  Drehung_x = 0;
  ASSERT_EQ(zeichnen(w), 1);
  EXPECT_EQ(Linien_in(Farbe_Schwarz).size(), 1u) << "the member along z has no image";
}

TEST_F(Perspektive, KoSy_zeichnet_Achsen_der_Laenge_1_ohne_Achsenlaenge_zu_aendern) {
  // Plane: member 0 .. 4 m along x; the x axis of length 1.0 is a quarter of it.
  isORVO = 1;
  Knoten({{{0, 0, 0}}, {{4, 0, 0}}});
  Staebe({{1, 2}});
  Systemgrenzen_bestimmen();
  Achsenlaenge = 0;
  Perspektivwahl w;
  w.Breite = 2400, w.Hoehe = 1800, w.KoSy = 1;
  ASSERT_EQ(zeichnen(w), 1);
  EXPECT_EQ(Achsenlaenge, 0.0);
  const auto M = Linien_in(Farbe_Schwarz), X = Linien_in(Farbe_Rot), Y = Linien_in(Farbe_Gruen);
  ASSERT_FALSE(M.empty());
  ASSERT_FALSE(X.empty());
  ASSERT_FALSE(Y.empty());
  // The arrow of the x axis, shaft and head, spans a quarter of the member.
  int x0 = 1 << 30, x1 = -(1 << 30);
  for (const auto &l : X) x0 = std::min({x0, l[0], l[2]}), x1 = std::max({x1, l[0], l[2]});
  EXPECT_NEAR((x1 - x0) / Laenge(M[0]), 0.25, 0.01);
}

TEST_F(Perspektive, Ohne_Knoten_nichts_und_Fahrt_ohne_Zug_mit_Hinweis) {
  Perspektivwahl w;
  w.Breite = 2400, w.Hoehe = 1800;
  EXPECT_EQ(zeichnen(w), 0);
  EXPECT_TRUE(dc.Aufrufe.empty());
  isORVO = 1;
  Winkel(false);
  Lastfaelle(1);
  job_Berechnung = Job_Einflusslinien;
  Ergebnisse_vorhanden = 2;
  w.Bildart = 2;
  ASSERT_EQ(zeichnen(w), 1);
  const auto T = dc.Texte();
  EXPECT_NE(std::find(T.begin(), T.end(), "  Animation eines Lastenzuges"), T.end());
}

}  // namespace

namespace {

TEST_F(Perspektive, Stabachsen_an_einer_Stelle_doppelt_lang_oder_an_fuenf) {
  // Member 0 .. 4 m along x, seen along z (angles 0, parallel): scale 2160 / 4 = 540 units per m.
  // Stabachsen 1: point n / 4 = 7 of n = 31, (7 - 1) / 30 of the member = 0.8 m, at x 120 + 432;
  // the local y axis of length 2 x 0.25 m = 270 units; the z axis is seen end-on.
  isORVO = 0, isRAHM = 1;
  Knoten({{{0, 0, 0}}, {{4, 0, 0}}});
  Staebe({{1, 2}});
  Stablaengen_berechnen();
  Systemgrenzen_bestimmen();
  Drehung_x = Drehung_y = Drehung_z = 0;
  Augabstand = 1e20;
  Pfeillaenge = 0;
  Perspektivwahl w;
  w.Breite = 2400, w.Hoehe = 1800, w.Lager = 0, w.Stabachsen = 1;
  ASSERT_EQ(zeichnen(w), 1);
  const auto G = Linien_in(Farbe_Gruen);
  ASSERT_EQ(G.size(), 1u);
  EXPECT_NEAR(G[0][0], 552, 1);
  EXPECT_NEAR(G[0][2], 552, 1);
  EXPECT_NEAR(Laenge(G[0]), 270, 2);
  EXPECT_FALSE(Linien_in(Farbe_Grau[1]).empty()) << "the unturned axes in light grey";
  dc.Leeren();
  w.Stabachsen = 2;
  ASSERT_EQ(zeichnen(w), 1);
  EXPECT_EQ(Linien_in(Farbe_Gruen).size(), 5u);
  EXPECT_TRUE(Linien_in(Farbe_Grau[1]).empty()) << "five crosses without the unturned pass";
  for (const auto &l : Linien_in(Farbe_Gruen)) EXPECT_NEAR(Laenge(l), 135, 2);
}

}  // namespace

namespace {

TEST_F(Perspektive, Zeitbild_Ueberschrift_und_einfliegende_Stosslast) {
  // Beam 0 .. 4 m, shock load 10 kN along x at node 2; scale 540 units per m from x 120, the
  // beam's line at y 900. During the lead-in at t = -0.25 s the disc stands d = R t = -1.5 m
  // off its node (R = 1.5 x the 4 m extent): at x = 120 + 2.5 x 540 = 1470.
  isORVO = 1;
  Knoten({{{0, 0, 0}}, {{4, 0, 0}}});
  Staebe({{1, 2}});
  Systemgrenzen_bestimmen();
  Lastfaelle(1);
  nLast = 1;
  Lastelemente_anlegen();
  LastFall[1] = 1, LastTyp[1] = 1, LastOrt[1] = 2, LastWert1[1] = 10;
  LaFaDyn[1][1] = 2;
  Dyn_Lasten = 1;
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_ThI;
  ZeitBeginn = 0, ZeitEnde = 1, ZeitSchritt = 0.1;
  Perspektivwahl w;
  w.Breite = 2400, w.Hoehe = 1800, w.Lager = 0, w.Tempo = 4;
  const struct {
    double Zeit;
    const char *Text;
    Farbwert Farbe;
  } Faelle[] = {{0.0, "Beginn:  t = 0.000 [s]", Farbe_Blau},
                {0.5, "Zeitpunkt:  t = 0.500 [s]", Farbe_Schwarz},
                {0.95, "Ende:  t = 1.000 [s]", Farbe_Rot}};
  for (const auto &f : Faelle) {
    dc.Leeren();
    Zeit = f.Zeit;
    ASSERT_EQ(zeichnen(w), 1);
    bool da = false;
    for (const auto *a : dc.der_Art(Aufrufart::Text))
      if (a->Text == f.Text) da = a->Textfarbe == f.Farbe;
    EXPECT_TRUE(da) << f.Text;
  }
  dc.Leeren();
  Zeit = -0.25;
  int Pause = 0;
  ASSERT_EQ(Perspektive_zeichnen(dc, w, Pause), 1);
  int Scheiben = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Torte))
    if (a->Fuellpinsel.Farbe == Farbe_Rot) {
      ++Scheiben;
      EXPECT_NEAR((a->Rahmen.links + a->Rahmen.rechts) / 2.0, 1470, 2);
      EXPECT_NEAR((a->Rahmen.oben + a->Rahmen.unten) / 2.0, 900, 2);
    }
  EXPECT_EQ(Scheiben, 1);
  EXPECT_EQ(Pause, 10 * 4 + 5 * 4) << "a disc's wait and the frame's";
  Dyn_Lasten = 0;
}

}  // namespace
