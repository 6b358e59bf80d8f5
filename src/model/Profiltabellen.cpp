// Rolled steel profiles: the 20 section values of each row computed from the profile's
// dimensions, the family lists of text rows, and the lookup by name.
#include "model/Profiltabellen.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "jx_Lib/Geometrie.h"

Zeilenliste ListeIPE, ListeHEA, ListeHEB, ListeHEM, ListeI, ListeU;

namespace {

constexpr double pi = std::numbers::pi;

struct Punkt {
  double y, z;
};

// Rounds the corner B between the edges A-B and B-C with radius r: the arc from the
// tangent point on A-B to the one on B-C, in fine chords.
void Ecke_runden(Punkt A, Punkt B, Punkt C, double r, std::vector<Punkt> &Umriss) {
  if (r <= 0) {
    Umriss.push_back(B);
    return;
  }
  double uy = A.y - B.y, uz = A.z - B.z, vy = C.y - B.y, vz = C.z - B.z;
  const double lu = std::hypot(uy, uz), lv = std::hypot(vy, vz);
  uy /= lu, uz /= lu, vy /= lv, vz /= lv;
  const double Winkel = std::acos(std::clamp(uy * vy + uz * vz, -1.0, 1.0));
  const double d = r / std::tan(Winkel / 2);
  double wy = uy + vy, wz = uz + vz;
  const double lw = std::hypot(wy, wz);
  wy /= lw, wz /= lw;
  const double dm = r / std::sin(Winkel / 2);
  const Punkt M{B.y + wy * dm, B.z + wz * dm};
  const double a1 = std::atan2(B.z + uz * d - M.z, B.y + uy * d - M.y);
  double da = std::atan2(B.z + vz * d - M.z, B.y + vy * d - M.y) - a1;
  if (da > pi) da -= 2 * pi;
  if (da < -pi) da += 2 * pi;
  constexpr int n = 128;
  for (int i = 0; i <= n; ++i)
    Umriss.push_back({M.y + r * std::cos(a1 + da * i / n), M.z + r * std::sin(a1 + da * i / n)});
}

std::vector<Punkt> Umriss_runden(const std::vector<Punkt> &Ecken, const std::vector<double> &Radien) {
  std::vector<Punkt> Umriss;
  const size_t n = Ecken.size();
  for (size_t i = 0; i < n; ++i)
    Ecke_runden(Ecken[(i + n - 1) % n], Ecken[i], Ecken[(i + 1) % n], Radien[i], Umriss);
  return Umriss;
}

struct Flaechenwerte {
  double A = 0, ys = 0, zs = 0, Iy = 0, Iz = 0, Sz0 = 0;  // Sz0 = integral of z dA about z = 0
};

Flaechenwerte Polygonwerte(const std::vector<Punkt> &P) {
  std::vector<double> y{0}, z{0};
  for (const auto &p : P) y.push_back(p.y), z.push_back(p.z);
  Flaechenwerte f;
  double Winkel, Sy, Iyy0, Izz0, Iyz0, I1, I2;
  if (!Polygonquerschnitt_berechnen(0, static_cast<int>(P.size()), y.data(), z.data(), &f.ys, &f.zs, &Winkel,
                                    &f.A, &Sy, &f.Sz0, &Iyy0, &Izz0, &Iyz0, &I1, &I2))
    return Flaechenwerte{};
  f.Iy = Iyy0 - f.A * f.zs * f.zs;
  f.Iz = Izz0 - f.A * f.ys * f.ys;
  return f;
}

// The part of the outline on the side z >= 0 (one clip of a closed polygon).
std::vector<Punkt> Obere_Haelfte(const std::vector<Punkt> &P) {
  std::vector<Punkt> H;
  for (size_t i = 0; i < P.size(); ++i) {
    const Punkt &a = P[i], &b = P[(i + 1) % P.size()];
    if (a.z >= 0) H.push_back(a);
    if ((a.z >= 0) != (b.z >= 0)) H.push_back({a.y + (b.y - a.y) * (0 - a.z) / (b.z - a.z), 0});
  }
  return H;
}

// Integral of a cubic over [a, b] (Simpson is exact for it).
template <class F>
double Kubisch_integrieren(F f, double a, double b) {
  return (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b));
}

// Integral of tau^3 along a flange whose thickness runs linearly from t1 to t2 over length L.
double Keil_t3(double L, double t1, double t2) { return L * (t1 + t2) * (t1 * t1 + t2 * t2) / 4; }

struct Geometrie {
  double Neigung, Messstelle;  // inner flange face slope; distance from the flange edge where t holds
  double r1, r2;               // root radius, radius at the flange edge
  double Ausladung;            // flange length from the web face to the edge
  double tau(double u, double t) const { return t + Neigung * (u - Messstelle); }  // u from the edge
};

Geometrie Geometrie_von(Profilform Form, const Profilmasse &m) {
  switch (Form) {
    case Profilform::Parallelflansch:
      return {0, 0, m.r, 0, (m.b - m.s) / 2};
    case Profilform::I_geneigt:
      return {0.14, m.b / 4, m.s, m.r, (m.b - m.s) / 2};
    case Profilform::U_geneigt:
      if (m.h <= 300) return {0.08, m.b / 2, m.t, m.r, m.b - m.s};
      return {0.05, (m.b - m.s) / 2, m.t, m.r, m.b - m.s};
  }
  return {};
}

}  // namespace

void Profilwerte_berechnen(Profilform Form, const Profilmasse &m, double W[21]) {
  const double h = m.h, b = m.b, s = m.s, t = m.t;
  const Geometrie g = Geometrie_von(Form, m);
  const double t0 = g.tau(0, t), te = g.tau(g.Ausladung, t);  // at the flange edge and at the web face
  const bool U = Form == Profilform::U_geneigt;

  // Outline counter-clockwise; I sections centred, channels with the web back on y = 0.
  std::vector<Punkt> Ecken;
  std::vector<double> Radien;
  if (U) {
    Ecken = {{0, -h / 2},     {b, -h / 2},     {b, -h / 2 + t0}, {s, -h / 2 + te},
             {s, h / 2 - te}, {b, h / 2 - t0}, {b, h / 2},       {0, h / 2}};
    Radien = {0, 0, g.r2, g.r1, g.r1, g.r2, 0, 0};
  } else {
    Ecken = {{-b / 2, -h / 2},     {b / 2, -h / 2},      {b / 2, -h / 2 + t0},  {s / 2, -h / 2 + te},
             {s / 2, h / 2 - te},  {b / 2, h / 2 - t0},  {b / 2, h / 2},        {-b / 2, h / 2},
             {-b / 2, h / 2 - t0}, {-s / 2, h / 2 - te}, {-s / 2, -h / 2 + te}, {-b / 2, -h / 2 + t0}};
    Radien = {0, 0, g.r2, g.r1, g.r1, g.r2, 0, 0, g.r2, g.r1, g.r1, g.r2};
  }
  const auto Umriss = Umriss_runden(Ecken, Radien);
  const Flaechenwerte F = Polygonwerte(Umriss);
  const double Sy = Polygonwerte(Obere_Haelfte(Umriss)).Sz0;

  // Straight web: between the tangent points of the root fillets, whole millimetres.
  const double Ecke = pi / 2 + std::atan(g.Neigung);
  const double h1 = std::floor(h - 2 * (te + g.r1 / std::tan(Ecke / 2)) + 1e-6);

  double It, Iw, Spalte17;
  if (!U) {
    // Flanges as wedges over the full width, less 0.105 tau^4 at each free edge, the
    // web between them, and the two flange-web junctions with their root fillets.
    const double tm = g.tau(b / 2, t);  // at the web axis
    const double D =
        ((g.r1 + s / 2) * (g.r1 + s / 2) + (g.r1 + t) * (g.r1 + t) - g.r1 * g.r1) / (2 * g.r1 + t);
    It = 4 * Keil_t3(b / 2, tm, t0) / 3 - 4 * 0.105 * std::pow(t0, 4) + (h - 2 * t) * s * s * s / 3 +
         2 * (s / t) * (0.145 + 0.1 * g.r1 / t) * std::pow(D, 4);
    // Warping of the two flanges about the web axis, the flanges h - t apart.
    const double Izf =
        2 * Kubisch_integrieren([&](double x) { return g.tau(b / 2 - x, t) * x * x; }, 0, b / 2);
    Iw = Izf * (h - t) * (h - t) / 2;
    // Compression flange with a fifth of the web.
    Spalte17 = std::sqrt(F.Iz / 2 / (F.A / 2 - 0.3 * (h - 2 * t) * s)) / 10;
  } else {
    // Outstands as wedges, the web over the full height with its two free ends, and two
    // L junctions with their root fillets: alpha D^4, D the circle inscribed at the junction.
    const double r = g.r1;
    const double alpha =
        -0.0908 + 0.2621 * s / t + 0.1231 * r / t - 0.0752 * s * r / (t * t) - 0.0945 * (s / t) * (s / t);
    const double D = 2 * ((3 * r + s + t) - std::sqrt(2 * (2 * r + s) * (2 * r + t)));
    It = 2 * Keil_t3(g.Ausladung, t0, te) / 3 - 2 * 0.105 * std::pow(t0, 4) + h * s * s * s / 3 -
         2 * 0.105 * std::pow(s, 4) + 2 * alpha * std::pow(D, 4);
    // Thin-walled channel on the centre lines: flanges from the web face to the edge,
    // h - t apart; x from the web axis.
    const double hs = h - t, x0 = s / 2, x1 = b - s / 2;
    auto tau = [&](double x) { return g.tau(b - s / 2 - x, t); };
    const double e = hs * hs / (2 * F.Iy) * Kubisch_integrieren([&](double x) { return tau(x) * x; }, x0, x1);
    Iw = e * e * s * hs * hs * hs / 12 +
         hs * hs / 2 * Kubisch_integrieren([&](double x) { return tau(x) * (e - x) * (e - x); }, x0, x1);
    Spalte17 = (e - s / 2 + F.ys) / 10;  // shear centre from the centroid
  }

  const double A = F.A / 100, Iy = F.Iy / 1e4, Iz = F.Iz / 1e4;
  const double Sy_cm = Sy / 1000;
  W[1] = m.Nummer;
  W[2] = h, W[3] = b, W[4] = s, W[5] = t, W[6] = m.r;
  W[7] = A;
  W[8] = Iy;
  W[9] = 2 * Iy / (h / 10);
  W[10] = std::sqrt(Iy / A);
  W[11] = Iz;
  W[12] = Iz / ((U ? b - F.ys : b / 2) / 10);
  W[13] = std::sqrt(Iz / A);
  W[14] = Sy_cm;
  W[15] = Sy_cm - (s / 10) * (h1 / 10) * (h1 / 10) / 8;
  W[16] = (h - t) * s / 100;
  W[17] = m.yM > 0 ? m.yM : Spalte17;
  W[18] = m.It > 0 ? m.It : It / 1e4;
  W[19] = m.Iw > 0 ? m.Iw / 1000 : Iw / 1e9;
  W[20] = h1;
}

namespace {

// Dimensions as given; computed values with four significant digits, never an exponent.
void Zahl_anhaengen(std::string &Zeile, double x, bool Masz) {
  char Puffer[64];
  std::to_chars_result r;
  if (Masz) {
    r = std::to_chars(Puffer, Puffer + sizeof Puffer, x, std::chars_format::general);
  } else {
    const int Stellen = x == 0 ? 0 : std::max(0, 3 - static_cast<int>(std::floor(std::log10(std::fabs(x)))));
    r = std::to_chars(Puffer, Puffer + sizeof Puffer, x, std::chars_format::fixed, Stellen);
  }
  if (!Zeile.empty()) Zeile += ' ';
  Zeile.append(Puffer, r.ptr);
}

std::string Profilzeile(Profilform Form, const Profilmasse &m) {
  double W[21];
  Profilwerte_berechnen(Form, m, W);
  std::string Zeile = std::to_string(m.Nummer);
  for (int k = 2; k <= 6; ++k) Zahl_anhaengen(Zeile, W[k], true);
  for (int k = 7; k <= 19; ++k) Zahl_anhaengen(Zeile, W[k], false);
  Zahl_anhaengen(Zeile, W[20], true);
  return Zeile;
}

Zeilenliste *const Familienlisten[Anzahl_Profilfamilien] = {&ListeIPE, &ListeHEA, &ListeHEB,
                                                            &ListeHEM, &ListeI,   &ListeU};

// The family list the text names, filled if it does not hold its row count; nullptr
// when the text names no family.
Zeilenliste *Familienliste(const std::string &Familie) {
  for (int f = 0; f < Anzahl_Profilfamilien; ++f) {
    const Profilfamilie &P = Profilfamilien[f];
    if (Familie.find(P.Name) == std::string::npos) continue;
    Zeilenliste &Liste = *Familienlisten[f];
    if (static_cast<int>(Liste.size()) != P.nZeilen) {
      Liste.clear();
      for (int i = 0; i < P.nZeilen; ++i) Liste.push_back(Profilzeile(P.Form, P.Zeilen[i]));
    }
    return &Liste;
  }
  return nullptr;
}

// The 20 numbers of a row; false when the row holds fewer.
bool Zeile_lesen(const std::string &Zeile, double W[21]) {
  const char *p = Zeile.data(), *Ende = Zeile.data() + Zeile.size();
  for (int k = 1; k <= 20; ++k) {
    while (p < Ende && *p == ' ') ++p;
    const auto r = std::from_chars(p, Ende, W[k]);
    if (r.ec != std::errc()) return false;
    p = r.ptr;
  }
  return true;
}

// Integer value of the text after the "-": leading digits, 0 when there are none.
long Nummer_lesen(const std::string &Text) {
  errno = 0;
  const long n = std::strtol(Text.c_str(), nullptr, 10);
  if (errno == ERANGE || n > INT_MAX || n < INT_MIN) return LONG_MIN;  // matches no row
  return n;
}

}  // namespace

int Profiltabelle_holen(const std::string &Familie, Zeilenliste &Liste) {
  const Zeilenliste *Zeilen = Familienliste(Familie);
  if (!Zeilen) return 0;
  Liste = *Zeilen;
  return 1;
}

int Profil_suchen(Profilsatz *Satz) {
  if (!Satz) return 0;
  const std::string &Name = Satz->Name;
  if (Name.empty() || (Name[0] != 'I' && Name[0] != 'H' && Name[0] != 'U')) return 0;
  const size_t Strich = Name.find('-');
  const std::string Familie = Name.substr(0, Strich);
  const long Nummer = Strich == std::string::npos ? 0 : Nummer_lesen(Name.substr(Strich + 1));
  const Zeilenliste *Zeilen = Familienliste(Familie);
  if (!Zeilen) return 0;
  // Every row carries a positive lookup number: a name without one needs no scan.
  for (std::size_t i = 0; Nummer > 0 && i < Zeilen->size(); ++i) {
    const std::string &Zeile = (*Zeilen)[i];
    // The lookup number leads the row: read the rest only for the row asked for, since
    // the design looks up once per member and point.
    double Erste = 0;
    const char *p = Zeile.data(), *Ende = p + Zeile.size();
    while (p < Ende && *p == ' ') ++p;
    if (std::from_chars(p, Ende, Erste).ec != std::errc() || !(std::fabs(Erste) < 1e9) ||
        static_cast<long>(Erste) != Nummer)
      continue;
    double W[21];
    if (!Zeile_lesen(Zeile, W)) continue;
    Satz->A = W[7];
    Satz->Iy = W[8];
    Satz->Iz = W[11];
    Satz->Wy = W[9];
    Satz->Wz = W[12];
    Satz->Iw = W[19] * 1000;
    Satz->It = W[18];
    Satz->Sy = W[14];
    Satz->Sf = W[15];
    Satz->As = W[16];
    Satz->h = W[2];
    Satz->b = W[3];
    Satz->s = W[4];
    Satz->t = W[5];
    Satz->h1 = W[20];
    Satz->Ay = 2 * Satz->b * Satz->t * 5 / 6 / 100;
    Satz->Az = Satz->s * Satz->h / 100;
    return 1;
  }
  Meldung_einmal("Profil <" + Name + "> nicht gefunden");  // once: the design asks per member and point
  return 0;
}

void Profiltabellen_zuruecksetzen() {
  for (auto *Liste : Familienlisten) Liste->clear();
}
