// Helpers of the drawing routines: pens, brushes and fonts selected for the length of
// a call and selected back at its end.
#pragma once
#include <cmath>

#include "drawing/Bildfenster.h"
#include "drawing/Zeichenflaeche.h"

class Stiftwahl {
 public:
  Stiftwahl(Zeichenflaeche &dc, const Stift &s) : dc_(dc), alt_(dc.Stift_waehlen(s)) {}
  ~Stiftwahl() { dc_.Stift_waehlen(alt_); }
  void wechseln(const Stift &s) { dc_.Stift_waehlen(s); }
  Stiftwahl(const Stiftwahl &) = delete;
  Stiftwahl &operator=(const Stiftwahl &) = delete;

 private:
  Zeichenflaeche &dc_;
  Stift alt_;
};

class Pinselwahl {
 public:
  Pinselwahl(Zeichenflaeche &dc, const Pinsel &p) : dc_(dc), alt_(dc.Pinsel_waehlen(p)) {}
  ~Pinselwahl() { dc_.Pinsel_waehlen(alt_); }
  Pinselwahl(const Pinselwahl &) = delete;
  Pinselwahl &operator=(const Pinselwahl &) = delete;

 private:
  Zeichenflaeche &dc_;
  Pinsel alt_;
};

class Schriftwahl {
 public:
  Schriftwahl(Zeichenflaeche &dc, const Schrift &s) : dc_(dc), alt_(dc.Schrift_waehlen(s)) {}
  ~Schriftwahl() { dc_.Schrift_waehlen(alt_); }
  Schriftwahl(const Schriftwahl &) = delete;
  Schriftwahl &operator=(const Schriftwahl &) = delete;

 private:
  Zeichenflaeche &dc_;
  Schrift alt_;
};

// Solid pen of a sheet width [mm].
inline Stift Vollstift(double Breite_mm, Farbwert f) {
  return {Stiftart::Voll, std::abs(Logisch(Breite_mm * Pixel_pro_mm)), f};
}
