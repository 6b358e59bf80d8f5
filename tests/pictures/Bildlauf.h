// Fixture of the result-picture tests: reads and calculates an input of tests/data, draws
// the sheet on the recording device and finds points, diagram lines and cells in it.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Bildtest.h"
#include "ablauf/Jobablauf.h"
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Dateien.h"
#include "model/Formel.h"
#include "model/Lasten.h"
#include "model/Querschnitte.h"
#include "model/Zerleger.h"
#include "pictures/Blattraster.h"
#include "results/Fallspalten.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"

class Bildlauf : public Bildtest {
 protected:
  void SetUp() override {
    Bildtest::SetUp();
    Zuruecksetzen();
  }
  void TearDown() override {
    if (fileErg) std::fclose(fileErg);
    fileErg = nullptr;
    Zuruecksetzen();
    Bildtest::TearDown();
  }
  static void Zuruecksetzen() {
    Formelsprache_zuruecksetzen();
    Zerleger_zuruecksetzen();
    Systemrechnung_zuruecksetzen();
    Analyseeinstellungen_zuruecksetzen();
    Lasten_zuruecksetzen();
    Querschnitte_zuruecksetzen();
    Fallspalten_zuruecksetzen();
    MaxMin_zuruecksetzen();
    Protokoll_zuruecksetzen();
    englisch = 0;
    Eingabedatei_Name.clear();
  }
  // Reads and calculates an input of tests/data (first order); then only the given
  // picture kinds are switched on, numbers off, labels at the member extremes.
  void Rechnen(const char *Datei, std::vector<int> Bilder) {
    Eingabedatei_Name = Testdaten(Datei);
    ASSERT_EQ(Eingabedatei_lesen(), 1) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
    job_Berechnung = Job_ThI;
    fileErg = std::tmpfile();
    ASSERT_EQ(System_berechnen_und_anzeigen(), 1);
    std::fill(std::begin(Bild_ein), std::end(Bild_ein), 0);
    for (int k : Bilder) Bild_ein[k] = 1;
    Bild_neu_rechnen = 0;
    Bild_Lauf = Zeichenlauf = 1;
    Bilder_Modus = 1;
    Bild_LaFa = 1;
    Grenzlinie = 0;
    Werte_anzeigen = 2;
    for (int k = Bildart_System; k <= Bildart_u; ++k) Zeichenfaktor[k] = 1.0;
    Bit_setzen(-1, &Darstellung);
    Bit_setzen(-2, &Darstellung);
    Stabnr_Zustand = Knotennr_Zustand = 0;
  }
  void Seite() {
    dc.Leeren();
    Seite_vorbereiten();
    zeichnen(dc);
  }
  // Logical point of a model point in the fitted window of the picture drawn last.
  static Punkt Bildpunkt(double x, double y) {
    const double s = VP_Massstab[3] * Pixel_pro_mm;
    return {int((x - Bild_Min_Max[0] + VP_x[3]) * s), int((y - Bild_Min_Max[2] + VP_y[3]) * s)};
  }
  // Lines of the 0.25 mm pen in a colour (diagrams and label connectors).
  std::vector<std::array<int, 4>> Diagrammlinien(Farbwert f) const {
    std::vector<std::array<int, 4>> r;
    for (const auto *a : dc.der_Art(Aufrufart::Linie))
      if (a->Zeichenstift.Farbe == f && a->Zeichenstift.Breite == 2)
        r.push_back({a->Punkte[0].x, a->Punkte[0].y, a->Punkte[1].x, a->Punkte[1].y});
    return r;
  }
  int Anzahl_Text(const std::string &t) const {
    const auto T = dc.Texte();
    return static_cast<int>(std::count(T.begin(), T.end(), t));
  }
  static bool nah(int a, int b) { return std::abs(a - b) <= 1; }
  // The cells of the sheet drawn last, as it placed them (picture window 1 narrowed by
  // the margins), in logical units, widened by 0.5 mm.
  static std::vector<Rechteck> Bildzellen() {
    const Blattraster &R = Blattraster_aktuell;
    std::vector<Rechteck> Zellen;
    const Zellverteilung &Z = Blattzellen;
    std::vector<Zellplatz> Plaetze = Z.Bilder;
    Plaetze.push_back(Z.System);
    VP_x[1] += Bildrand_links, VP_y[1] += Bildrand_unten;
    for (const Zellplatz &p : Plaetze) {
      double x, y;
      Zellenursprung(R, p, x, y);
      Zellen.push_back({int(x * 10) - 5, int((y + R.Zellenhoehe) * 10) + 5,
                        int((x + R.Zellenbreite) * 10) + 5, int(y * 10) - 5});
    }
    VP_x[1] -= Bildrand_links, VP_y[1] -= Bildrand_unten;
    return Zellen;
  }
  static bool innerhalb(const Rechteck &u, const std::vector<Rechteck> &Zellen) {
    for (const Rechteck &z : Zellen)
      if (u.links >= z.links && u.rechts <= z.rechts && u.unten >= z.unten && u.oben <= z.oben) return true;
    return false;
  }
};
