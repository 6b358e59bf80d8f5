// The linear single-mass oscillator: settings, force table, force and equation of motion,
// and its Runge-Kutta time history.
#include "dynamics/Einmassenschwinger.h"

#include <cmath>
#include <sstream>

#include "jx_Lib/Feldpruefung.h"
#include "jx_Lib/Nullstellen.h"

std::string EMS_Titel;
int EMS_Erregung = EMS_harmonisch;
double EMS_M = 2.6185, EMS_k = 2737.3, EMS_D = 0.02, EMS_ya = 0, EMS_va = 0, EMS_t0 = 0, EMS_te = 3.0,
       EMS_F = 10.0, EMS_fe = 11.140846016432674;
int EMS_Darstellung = 1;
// The limits start reversed, so the first displacement compared with them replaces both.
double EMS_yMax = -1e20, EMS_yMin = 1e20;
int EMS_Animation = 0;
std::vector<std::string> ListeHilf;
std::vector<Kraftintervall> EMS_Krafttabelle;

void Einmassenschwinger_zuruecksetzen() {
  EMS_Titel.clear();
  EMS_Erregung = EMS_harmonisch;
  EMS_M = 2.6185, EMS_k = 2737.3, EMS_D = 0.02, EMS_ya = 0, EMS_va = 0, EMS_t0 = 0, EMS_te = 3.0;
  // An excitation of 70 rad/s as a frequency, the same value as the initial 11.1408 1/s.
  EMS_F = 10.0, EMS_fe = 70 / (2 * M_PI);
  EMS_Darstellung = 1;
  EMS_yMax = -1e20, EMS_yMin = 1e20;
  EMS_Animation = 0;
  ListeHilf.clear();
  EMS_Krafttabelle.clear();
}

namespace {

// Strips blanks only; a tab counts as content.
std::string getrimmt(const std::string &s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::vector<std::string> Krafttabelle_Zeilen(const std::string &Text) {
  std::vector<std::string> z;
  std::string Zeile;
  for (char c : Text) {
    if (c == '\r') continue;
    if (c == '\n') {
      z.push_back(Zeile);
      Zeile.clear();
    } else {
      Zeile += c;
    }
  }
  if (Zeile.size() >= 2) z.push_back(Zeile);
  while (!z.empty() && getrimmt(z.back()).size() < 2) z.pop_back();
  return z;
}

// Reads up to three leading numbers per line and stops at the first word that is none. Tabs are
// turned into blanks first.
std::vector<Kraftintervall> Krafttabelle_lesen(const std::vector<std::string> &Zeilen) {
  std::vector<Kraftintervall> Tabelle;
  for (const std::string &Zeile : Zeilen) {
    std::string s = Zeile;
    for (char &c : s)
      if (c == '\t') c = ' ';
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string t; in >> t;) w.push_back(t);
    double z[3] = {0, 0, 0};
    int Zahlen = 0;
    while (Zahlen < 3 && Zahlen < static_cast<int>(w.size()) && Zahl_lesen(w[Zahlen], z[Zahlen])) ++Zahlen;
    // A line of fewer than two numbers is no interval; it is left out, not counted.
    if (Zahlen < 2) continue;
    Kraftintervall k;
    k.dt = std::abs(z[0]);
    k.f1 = z[1];
    // Two numbers mean a constant force: "0.5 10" holds 10 kN for 0.5 s.
    k.f2 = Zahlen >= 3 ? z[2] : z[1];
    // Needs exactly four words, the last starting with H or h: "0.5 10 2 H" is 10 sin(2 pi 2 tau)
    // over 0.5 s.
    k.harmonisch = w.size() == 4 && Zahlen == 3 && (w[3][0] == 'H' || w[3][0] == 'h');
    Tabelle.push_back(k);
  }
  return Tabelle;
}

double Schwinger_Kraft(double t) {
  if (EMS_Erregung == EMS_frei) return 0;
  if (EMS_Erregung == EMS_harmonisch) return EMS_F * std::sin(2 * M_PI * EMS_fe * t);
  // b is the start of the current interval, summed up from the durations before it; the table
  // begins at t = 0, so an earlier time gives 0.
  double b = 0;
  for (const Kraftintervall &k : EMS_Krafttabelle) {
    const double c = b + k.dt;
    if (t < b) return 0;
    if (t > c) {
      b = c;
      continue;
    }
    if (k.harmonisch) return k.f1 * std::sin(2 * M_PI * k.f2 * (t - b));
    // From 0 to 10 kN over 2 s, 0.5 s after the start gives 10 * 0.5 / 2 + 0 = 2.5 kN. An interval
    // of zero length returns f1 instead of dividing by zero.
    return c > b ? (k.f2 - k.f1) * (t - b) / (c - b) + k.f1 : k.f1;
  }
  return 0;
}

// The damping term is written with 2 D M sqrt(k / M), which equals 2 D sqrt(k M). M must be
// positive, which Schwinger_integrieren checks before the integration starts.
double Schwinger_Beschleunigung(double t, double y, double v) {
  return (Schwinger_Kraft(t) - EMS_k * y - 2 * EMS_D * EMS_M * std::sqrt(EMS_k / EMS_M) * v) / EMS_M;
}

// The negated comparisons also refuse nan.
std::string Schwingerdaten_pruefen(double M, double D) {
  if (!(M > 0)) return "Die Masse M muss größer als 0 sein.";
  if (!(D >= 0 && D < 1)) return "Das Dämpfungsmaß D muss mindestens 0 und kleiner als 1 sein.";
  return {};
}

// Only the time window and start values are passed in; mass, stiffness, damping and force come
// from the shared EMS_ settings and the force table, which must be set beforehand.
Schwingerverlauf Schwinger_integrieren(double t0, double te, double dt, double ya, double va) {
  Schwingerverlauf r;
  if (!(dt > 0) || !(te > t0) || !Schwingerdaten_pruefen(EMS_M, EMS_D).empty() || !(EMS_k >= 0)) return r;
  // Kept as double until the limit is checked, since a huge quotient would not fit the int below.
  const double Schritte = std::trunc((te - t0) / dt);
  // A time window of many million steps is no oscillator page: nothing is computed.
  if (Schritte > 1e6) return r;
  // From 0 to 3 s with dt 0.5 there are 6 steps and room for 8 entries; the vectors get 9 elements
  // because element 0 is unused.
  const int Platz = static_cast<int>(Schritte) + 2;
  r.t.assign(Platz + 1, 0.0), r.y = r.v = r.a = r.t;
  int n = 0;
  if (!RungeKutta1(t0, te, dt, Schwinger_Beschleunigung, ya, va, 0, &n, r.t.data(), r.y.data(), r.v.data(),
                   r.a.data(), Platz))
    n = 0;
  r.n = n;
  return r;
}
