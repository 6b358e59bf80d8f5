// Fixture of the picture tests: empty model, fresh drawing, picture, analysis, result
// and dynamics state, a recording device in the 0.1 mm mapping at 10 units per mm, and
// helpers that build a small model straight into the tables.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ablauf/Ergebnisdatei.h"
#include "ablauf/Programmzustand.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "drawing/Aufzeichnung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "dynamics/Zeitverlauf.h"
#include "model/Blocklisten.h"
#include "model/Eingabedatei.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Staebe.h"
#include "pictures/Bildzustand.h"
#include "pictures/Teilsystem.h"
#include "pictures/Zeichnen.h"
#include "support/Testumgebung.h"

class Bildtest : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Alles_zuruecksetzen();
    Pixel_pro_mm = 10.0;
    Zoom = 10.0;
    dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  }
  void TearDown() override {
    Alles_zuruecksetzen();
    Kopflos::TearDown();
  }
  static void Alles_zuruecksetzen() { Programmzustand_zuruecksetzen(); }
  // Nodes 1..n at the given points; the KNOT block counts as present.
  static void Knoten(const std::vector<std::array<double, 3>> &p) {
    nKnot = static_cast<int>(p.size());
    ASSERT_EQ(Knoten_anlegen(), 1);
    for (int k = 1; k <= nKnot; ++k) {
      xKnot[k] = x0Knot[k] = p[k - 1][0];
      yKnot[k] = y0Knot[k] = p[k - 1][1];
      zKnot[k] = z0Knot[k] = p[k - 1][2];
      KnotDefiniert[k] = 1;
    }
  }
  // Members 1..m between the given nodes; the STAB block counts as present.
  static void Staebe(const std::vector<std::pair<int, int>> &s) {
    nStab = static_cast<int>(s.size());
    ASSERT_EQ(Staebe_anlegen(), 1);
    for (int i = 1; i <= nStab; ++i) {
      StabKnotLi[i] = s[i - 1].first;
      StabKnotRe[i] = s[i - 1].second;
    }
  }
  // Load cases and combinations with their arrays; the LAFA block counts as present.
  static void Lastfaelle(int LaFa, int LaKo = 0) {
    nLaFa = LaFa;
    nLaKo = LaKo;
    ASSERT_EQ(LaFa_anlegen(1), 1);
  }
  // The portal frame of several tests: columns 4 m high, 6 m apart.
  static void Rahmen() {
    Knoten({{{0, 0, 0}}, {{0, 4, 0}}, {{6, 4, 0}}, {{6, 0, 0}}});
    Staebe({{1, 2}, {2, 3}, {3, 4}});
  }
  // The portal frame after a first-order run, moments switched on, the input's text field
  // shown: the result sheet of the sheet tests.
  static void Ergebnisblatt_Rahmen() {
    Rahmen();
    Lastfaelle(1);
    Ergebnisse_vorhanden = 2;
    job_Berechnung = Job_ThI;
    maxWert1 = 10;
    Bild_Lauf = Zeichenlauf = 1;
    Bereich_neu = 0;
    Bild_ein[Bildart_M] = 1;
    ListeTEXT = {"Hallo Welt"};
    Block_vorhanden[Platz_TEXT] = 1;
    Textfeld_ein = 1;
  }
  // Lines of the recording as (x1, y1, x2, y2).
  std::vector<std::array<int, 4>> Linien() const {
    std::vector<std::array<int, 4>> r;
    for (const auto *a : dc.der_Art(Aufrufart::Linie))
      r.push_back({a->Punkte[0].x, a->Punkte[0].y, a->Punkte[1].x, a->Punkte[1].y});
    return r;
  }
  Aufzeichnungsflaeche dc;
};
