// Fixture of the drawing tests: fresh drawing state, 10 logical units per mm, a
// recording device in the 0.1 mm mapping, and window 2 as plain sheet mm from (0, 0).
#pragma once
#include <string>
#include <vector>

#include "drawing/Aufzeichnung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "support/Testumgebung.h"

struct Strecke {
  int x1, y1, x2, y2;
  bool operator==(const Strecke &) const = default;
};

inline void PrintTo(const Strecke &s, std::ostream *os) {
  *os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

class Zeichnen : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Seitenzustand_zuruecksetzen();
    Zeichenschicht_zuruecksetzen();
    Blatt_Titel.clear();  // titles belong to the input, not to the drawing layer
    Aufgaben_Text.clear();
    Pixel_pro_mm = 10.0;
    Zoom = 10.0;
    Bildfenster_setzen(2, 0, 0, 0, 200, 200, 1);
    dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  }
  void TearDown() override {
    Seitenzustand_zuruecksetzen();
    Zeichenschicht_zuruecksetzen();
    Kopflos::TearDown();
  }
  std::vector<Strecke> Strecken() const {
    std::vector<Strecke> r;
    for (const auto *a : dc.der_Art(Aufrufart::Linie))
      r.push_back({a->Punkte[0].x, a->Punkte[0].y, a->Punkte[1].x, a->Punkte[1].y});
    return r;
  }
  Aufzeichnungsflaeche dc;
};
