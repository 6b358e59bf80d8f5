// Rolled profile tables: the printed rows, the lookup by name, and every row against
// its own dimensions and the areas and moments of inertia of the standard tables.
#include "model/Profiltabellen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "model/Blocklisten.h"
#include "support/Testumgebung.h"

namespace {

constexpr double pi = std::numbers::pi;

std::vector<double> Zahlen(const std::string &Zeile) {
  std::istringstream in(Zeile);
  std::vector<double> w{0};  // columns from 1
  double x;
  while (in >> x) w.push_back(x);
  return w;
}

class Profiltabellen : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Profiltabellen_zuruecksetzen();
    ListeMeldung.clear();
  }
  void TearDown() override {
    Profiltabellen_zuruecksetzen();
    ListeMeldung.clear();
    Kopflos::TearDown();
  }
  // The row of a family with the lookup number, columns from 1; empty when missing.
  std::vector<double> Zeile(const std::string &Familie, int Nummer) {
    Zeilenliste L;
    if (!Profiltabelle_holen(Familie, L)) return {};
    for (const auto &z : L) {
      auto w = Zahlen(z);
      if (w.size() > 1 && w[1] == Nummer) return w;
    }
    return {};
  }
};

// Half a unit of the last printed digit of each number, relative to the number: a value
// printed with two digits cannot be held to a closer tolerance.
std::vector<double> Rundung(const std::string &Zeile) {
  std::istringstream in(Zeile);
  std::vector<double> r{0};
  std::string Wort;
  while (in >> Wort) {
    const size_t Punkt = Wort.find('.');
    const int Stellen = Punkt == std::string::npos ? 0 : static_cast<int>(Wort.size() - Punkt - 1);
    const double x = std::fabs(std::atof(Wort.c_str()));
    r.push_back(x > 0 ? 0.5 * std::pow(10.0, -Stellen) / x : 0);
  }
  return r;
}

// Rows as the standard tables print them; our columns 7 to 19 agree to 6 per mille (the
// I sections, computed) or 5 per mille (the channels), or to the rounding of the print.
struct Musterzeile {
  const char *Familie;
  const char *Werte;
  double Toleranz;
};

TEST_F(Profiltabellen, RowsAgreeWithThePrintedTables) {
  const Musterzeile Zeilen[] = {
      {"IPE", "300 300 150 7.1 10.7 15 53.8 8360 557 12.5 604 80.5 3.35 314 259 20.5 3.79 20.1 125.9 248",
       0.006},
      {"HEA", "300 290 300 8.5 14 27 112 18260 1260 12.7 6310 421 7.49 692 646 23.5 7.98 85.6 1200 208",
       0.006},
      {"HEB", "300 300 300 11 19 27 149 25170 1680 13.0 8560 571 7.58 934 875 30.9 8.06 186 1688 208", 0.006},
      {"HEM", "300 340 310 21 39 27 303 59200 3480 14.0 19400 1250 8.00 2040 1930 63.2 8.47 1410 4386 208",
       0.006},
      {"HEM", "305 320 305 16 29 27 225 40950 2560 13.5 13740 901 7.81 1460 1380 46.6 8.29 600 2903 208",
       0.006},
      {"HEB", "999 1000 300 19 36 30 400 644700 12890 40.1 16280 1090 6.38 7430 5640 183 7.43 1260 37640 868",
       0.006},
      {"I", "300 300 125 10.8 16.2 6.5 69.0 9800 653 11.9 451 72.2 2.56 381 302 30.7 2.94 56.8 91.85 241",
       0.006},
      {"U", "300 300 100 10.0 16.0 8.0 58.8 8030 535 11.7 495 67.8 2.90 316 249 28.4 5.41 37.4 69.100 232",
       0.005},
      {"U", "31 30 15 4.0 4.5 2.0 2.21 2.53 1.69 1.07 0.38 0.39 0.42 0.0 0.0 1.02 0.74 0.165 0.000408 12",
       0.005},
  };
  for (const auto &m : Zeilen) {
    const auto soll = Zahlen(m.Werte);
    const auto gerundet = Rundung(m.Werte);
    ASSERT_EQ(soll.size(), 21u);
    const auto ist = Zeile(m.Familie, static_cast<int>(soll[1]));
    SCOPED_TRACE(std::string(m.Familie) + " " + std::to_string(static_cast<int>(soll[1])));
    ASSERT_EQ(ist.size(), 21u);
    for (int k : {1, 2, 3, 4, 5, 6, 20}) EXPECT_EQ(ist[k], soll[k]) << "column " << k;
    for (int k = 7; k <= 19; ++k) {
      // The small channels carry their first moments (the print leaves them 0), so shear
      // stresses in them do not come out as zero.
      if (soll[k] == 0) {
        EXPECT_GT(ist[k], 0.9) << "column " << k;
        continue;
      }
      const double tol = std::max(m.Toleranz, gerundet[k]);
      EXPECT_NEAR(ist[k] / soll[k], 1, tol) << "column " << k << ": " << ist[k] << " for " << soll[k];
    }
  }
}

// Where a channel row carries no printed shear centre, torsion and warping constants,
// the thin-walled formulas give them: they stay within 5 % of every printed value.
TEST_F(Profiltabellen, ChannelFormulasStayCloseToThePrintedConstants) {
  const Profilfamilie &U = Profilfamilien[Anzahl_Profilfamilien - 1];
  ASSERT_EQ(std::string(U.Name), "U");
  int verglichen = 0;
  for (int i = 0; i < U.nZeilen; ++i) {
    Profilmasse m = U.Zeilen[i];
    if (m.yM <= 0) continue;
    const double gedruckt[3] = {m.yM, m.It, m.Iw / 1000};
    m.yM = m.It = m.Iw = 0;
    double W[21];
    Profilwerte_berechnen(U.Form, m, W);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(W[17 + k] / gedruckt[k], 1, 0.05) << "U " << m.Nummer << ", column " << 17 + k;
    ++verglichen;
  }
  EXPECT_GE(verglichen, 2);
}

TEST_F(Profiltabellen, Ipe450Record) {
  Profilsatz p;
  p.Name = "IPE-450";
  p.Zusatz = 7;
  ASSERT_EQ(Profil_suchen(&p), 1);
  EXPECT_EQ(p.Name, "IPE-450");
  EXPECT_NEAR(p.A, 98.8, 0.05);
  EXPECT_NEAR(p.Iy, 33740, 20);
  EXPECT_NEAR(p.It, 66.9, 0.05);
  EXPECT_NEAR(p.Iw, 791.0e3, 0.5e3);
  EXPECT_NEAR(p.Ay, 2 * 190 * 14.6 * 5 / 6 / 100, 1e-12);  // 46.23
  EXPECT_NEAR(p.Az, 42.3, 1e-12);
  EXPECT_NEAR(p.Iz, 1676, 2);
  EXPECT_NEAR(p.Wy, 1500, 2);
  EXPECT_NEAR(p.Wz, 176.4, 0.3);
  EXPECT_NEAR(p.Sy, 851, 1.5);
  EXPECT_NEAR(p.Sf, p.Sy - 0.94 * 37.8 * 37.8 / 8, 0.5);
  EXPECT_NEAR(p.As, (45 - 1.46) * 0.94, 0.01);
  EXPECT_EQ(p.h, 450);
  EXPECT_EQ(p.b, 190);
  EXPECT_EQ(p.s, 9.4);
  EXPECT_EQ(p.t, 14.6);
  EXPECT_EQ(p.h1, 378);
  EXPECT_EQ(p.Zusatz, 7);  // left as it was
  EXPECT_TRUE(ListeMeldung.empty());
}

TEST_F(Profiltabellen, LookupByName) {
  struct Fall {
    const char *Name;
    int Ergebnis;
    double h, b;   // of the row found
    bool Meldung;  // "nicht gefunden" line added
  } Faelle[] = {
      {"IPE-450", 1, 450, 190, false},
      {"HEB-999", 1, 1000, 300, false},  // the 1000 mm profile has the number 999
      {"HEB-1000", 0, 0, 0, true},
      {"HEA-999", 1, 990, 300, false},
      {"HEM-999", 1, 1008, 302, false},
      {"HEM-305", 1, 320, 305, false},
      {"U-31", 1, 30, 15, false},  // narrow 30 x 15
      {"U-30", 1, 30, 33, false},  // wide 30 x 33
      {"U-65", 1, 65, 42, false},
      {"I-300", 1, 300, 125, false},
      {"IPB-300", 1, 300, 125, false},    // any other text with an I is the I family
      {"UPE-200", 1, 200, 75, false},     // ... and with a U the U family
      {"Ipe-450", 1, 450, 170, false},    // "Ipe" is no IPE, but holds an I
      {"IPE-450.7", 1, 450, 190, false},  // integer value of the size text
      {"ipe-450", 0, 0, 0, false},        // must begin with upper-case I, H or U
      {"hea-300", 0, 0, 0, false},
      {"XPE-300", 0, 0, 0, false},
      {"", 0, 0, 0, false},
      {"HE-300", 0, 0, 0, false},  // H, but no family
      {"HQ", 0, 0, 0, false},
      {"IPE450", 0, 0, 0, true},  // no "-": size 0
      {"IPE-", 0, 0, 0, true},
      {"IPE-abc", 0, 0, 0, true},
      {"IPE-99999999999999999999", 0, 0, 0, true},
      {"IPE--450", 0, 0, 0, true},
  };
  for (const auto &f : Faelle) {
    SCOPED_TRACE(f.Name);
    ListeMeldung.clear();
    Profilsatz p;
    p.Name = f.Name;
    EXPECT_EQ(Profil_suchen(&p), f.Ergebnis);
    if (f.Ergebnis) {
      EXPECT_EQ(p.h, f.h);
      EXPECT_EQ(p.b, f.b);
      EXPECT_GT(p.A, 0);
    } else {
      EXPECT_EQ(p.A, 0);  // nothing filled
    }
    if (f.Meldung) {
      ASSERT_EQ(ListeMeldung.size(), 1u);
      EXPECT_EQ(ListeMeldung[0], std::string("Profil <") + f.Name + "> nicht gefunden");
    } else {
      EXPECT_TRUE(ListeMeldung.empty());
    }
  }
  EXPECT_EQ(Profil_suchen(nullptr), 0);

  // The design looks up a member's section at every point: a missing one is said once.
  ListeMeldung.clear();
  for (const char *Name : {"HEB", "IPE-451", "HEB", "IPE-451", "HEB"}) {
    Profilsatz p;
    p.Name = Name;
    EXPECT_EQ(Profil_suchen(&p), 0);
  }
  EXPECT_EQ(ListeMeldung,
            (std::vector<std::string>{"Profil <HEB> nicht gefunden", "Profil <IPE-451> nicht gefunden"}));
}

TEST_F(Profiltabellen, FamilyListsInTableOrder) {
  struct Fall {
    const char *Text;
    std::vector<int> Nummern;
  } Faelle[] = {
      {"IPE", {80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360, 400, 450, 500, 550, 600}},
      {"HEA", {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320,
               340, 360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 999}},
      {"HEB", {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320,
               340, 360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 999}},
      {"HEM", {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 305, 320,
               340, 360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 999}},
      {"I", {80,  100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300,
             320, 340, 360, 380, 400, 425, 450, 475, 500, 550, 600}},
      {"U", {31,  30,  41,  40,  51,  50,  60,  65,  80,  100, 120, 140,
             160, 180, 200, 220, 240, 260, 280, 300, 320, 350, 380, 400}},
      {"IPB", {80,  100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300,
               320, 340, 360, 380, 400, 425, 450, 475, 500, 550, 600}},
      {"xHEBx", {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320,
                 340, 360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 999}},
  };
  for (const auto &f : Faelle) {
    SCOPED_TRACE(f.Text);
    Zeilenliste L{"alt"};
    ASSERT_EQ(Profiltabelle_holen(f.Text, L), 1);
    ASSERT_EQ(L.size(), f.Nummern.size());
    for (size_t i = 0; i < L.size(); ++i) {
      const auto w = Zahlen(L[i]);
      ASSERT_EQ(w.size(), 21u) << L[i];
      EXPECT_EQ(w[1], f.Nummern[i]);
    }
  }
  for (const char *Text : {"XYZ", "HE", "", "ipe", "hea"}) {
    Zeilenliste L{"alt"};
    EXPECT_EQ(Profiltabelle_holen(Text, L), 0) << Text;
    EXPECT_EQ(L.size(), 1u);
  }
  EXPECT_EQ(ListeIPE.size(), 18u);
  EXPECT_EQ(ListeHEM.size(), 25u);
}

TEST_F(Profiltabellen, ListFilledOnceAndRefilledWhenIncomplete) {
  Profilsatz p;
  p.Name = "IPE-80";
  ASSERT_EQ(Profil_suchen(&p), 1);
  const double A = p.A;
  // A second lookup reads the list in hand.
  ListeIPE[0] = "80 80 46 3.8 5.2 5 1234 80.1 20.0 3.24 8.49 3.69 1.05 11.6 9.96 2.84 1.18 0.698 0.118 59";
  ASSERT_EQ(Profil_suchen(&p), 1);
  EXPECT_EQ(p.A, 1234);
  // A list without its full row count is built again.
  ListeIPE.pop_back();
  ASSERT_EQ(Profil_suchen(&p), 1);
  EXPECT_EQ(p.A, A);
  EXPECT_EQ(ListeIPE.size(), 18u);
}

// Area, moment of inertia and first moment of the half section from the dimensions, in
// mm: web over the full height, flange outstands as wedges, root fillets and the
// roundings at the flange edges as corner pieces at their centroids.
struct Rechenwerte {
  double A, Iy, Sy;
};
Rechenwerte Aus_Massen(Profilform Form, const Profilmasse &m) {
  const double h = m.h, b = m.b, s = m.s, t = m.t;
  double Neigung = 0, Messstelle = 0, r1 = m.r, r2 = 0, Ausladung = (b - s) / 2, n = 4;
  if (Form == Profilform::I_geneigt) Neigung = 0.14, Messstelle = b / 4, r1 = s, r2 = m.r;
  if (Form == Profilform::U_geneigt) {
    Neigung = h <= 300 ? 0.08 : 0.05, Messstelle = h <= 300 ? b / 2 : (b - s) / 2;
    r1 = t, r2 = m.r, Ausladung = b - s, n = 2;
  }
  auto tau = [&](double u) { return t + Neigung * (u - Messstelle); };
  auto simpson = [&](auto f) { return Ausladung / 6 * (f(0) + 4 * f(Ausladung / 2) + f(Ausladung)); };
  const double z = h / 2;
  // Corner piece between two tangents at the angle phi and the arc of radius r; the
  // inclined face meets web and flange edge at 90 degrees plus its slope.
  auto Eckstueck = [](double r, double phi) { return r * r * (1 / std::tan(phi / 2) - (pi - phi) / 2); };
  const double phi = pi / 2 + std::atan(Neigung);
  // Centroid of a right-angle piece from its sides; its own moment is 0.00755 r^4.
  const double c = (10 - 3 * pi) / (12 - 3 * pi);
  const double Fr = Eckstueck(r1, phi), zr = z - tau(Ausladung) - c * r1;
  const double Ft = Eckstueck(r2, phi), zt = z - tau(0) + c * r2;
  Rechenwerte w;
  w.A = s * h + n * Ausladung * tau(Ausladung / 2) + n * Fr - n * Ft;
  w.Iy = s * h * h * h / 12 +
         n * simpson([&](double u) { return (z * z * z - std::pow(z - tau(u), 3)) / 3; }) + n * Fr * zr * zr -
         n * Ft * zt * zt + n * 0.00755 * (std::pow(r1, 4) - std::pow(r2, 4));
  w.Sy =
      s * z * z / 2 +
      n / 2 * (simpson([&](double u) { return (z * z - std::pow(z - tau(u), 2)) / 2; }) + Fr * zr - Ft * zt);
  return w;
}

// Area in cm^2 and moment of inertia in cm^4 as printed in the standard tables.
struct Gedruckt {
  int Nummer;
  double A, Iy;
};
// clang-format off
const std::vector<Gedruckt> Gedruckte_Werte[Anzahl_Profilfamilien] = {
    {{80, 7.64, 80.1},     {100, 10.3, 171},     {120, 13.2, 318},     {140, 16.4, 541},    {160, 20.1, 869},
     {180, 23.9, 1317},    {200, 28.5, 1943},    {220, 33.4, 2772},    {240, 39.1, 3892},   {270, 45.9, 5790},
     {300, 53.8, 8356},    {330, 62.6, 11770},   {360, 72.7, 16270},   {400, 84.5, 23130},  {450, 98.8, 33740},
     {500, 116, 48200},    {550, 134, 67120},    {600, 156, 92080}},
    {{100, 21.2, 349},     {120, 25.3, 606},     {140, 31.4, 1033},    {160, 38.8, 1673},   {180, 45.3, 2510},
     {200, 53.8, 3692},    {220, 64.3, 5410},    {240, 76.8, 7763},    {260, 86.8, 10450},  {280, 97.3, 13670},
     {300, 112.5, 18260},  {320, 124.4, 22930},  {340, 133.5, 27690},  {360, 142.8, 33090}, {400, 159.0, 45070},
     {450, 178.0, 63720},  {500, 197.5, 86970},  {550, 211.8, 111900}, {600, 226.5, 141200}, {650, 241.6, 175200},
     {700, 260.5, 215300}, {800, 285.8, 303400}, {900, 320.5, 422100}, {999, 346.8, 553800}},
    {{100, 26.0, 450},     {120, 34.0, 864},     {140, 43.0, 1509},    {160, 54.3, 2492},   {180, 65.3, 3831},
     {200, 78.1, 5696},    {220, 91.0, 8091},    {240, 106, 11260},    {260, 118.4, 14920}, {280, 131.4, 19270},
     {300, 149.1, 25170},  {320, 161.3, 30820},  {340, 170.9, 36660},  {360, 180.6, 43190}, {400, 197.8, 57680},
     {450, 218.0, 79890},  {500, 238.6, 107200}, {550, 254.1, 136700}, {600, 270.0, 171000}, {650, 286.3, 210600},
     {700, 306.4, 256900}, {800, 334.2, 359100}, {900, 371.3, 494100}, {999, 400.0, 644700}},
    {{100, 53.2, 1143},    {120, 66.4, 2018},    {140, 80.6, 3291},    {160, 97.1, 5098},   {180, 113.3, 7483},
     {200, 131.3, 10640},  {220, 149.4, 14600},  {240, 199.6, 24290},  {260, 219.6, 31310}, {280, 240.2, 39550},
     {300, 303.1, 59200},  {305, 225, 40950},    {320, 312.0, 68130},  {340, 315.8, 76370}, {360, 318.8, 84870},
     {400, 325.8, 104100}, {450, 335.4, 131500}, {500, 344.3, 161900}, {550, 354.4, 198000}, {600, 363.7, 237400},
     {650, 373.7, 281700}, {700, 383.0, 329300}, {800, 404.3, 442600}, {900, 423.6, 570400}, {999, 444.2, 722300}},
    {{80, 7.57, 77.8},     {100, 10.6, 171},     {120, 14.2, 328},     {140, 18.2, 573},    {160, 22.8, 935},
     {180, 27.9, 1450},    {200, 33.4, 2140},    {220, 39.5, 3060},    {240, 46.1, 4250},   {260, 53.3, 5740},
     {280, 61.0, 7590},    {300, 69.0, 9800},    {320, 77.7, 12510},   {340, 86.7, 15700},  {360, 97.0, 19610},
     {380, 107, 24010},    {400, 118, 29210},    {425, 132, 36970},    {450, 147, 45850},   {475, 163, 56480},
     {500, 179, 68740},    {550, 212, 99180},    {600, 254, 139000}},
    {{31, 2.21, 2.53},     {30, 5.44, 6.39},     {41, 3.66, 7.58},     {40, 6.21, 14.1},    {51, 4.92, 16.8},
     {50, 7.12, 26.4},     {60, 6.46, 31.6},     {65, 9.03, 57.5},     {80, 11.0, 106},     {100, 13.5, 206},
     {120, 17.0, 364},     {140, 20.4, 605},     {160, 24.0, 925},     {180, 28.0, 1350},   {200, 32.2, 1910},
     {220, 37.4, 2690},    {240, 42.3, 3600},    {260, 48.3, 4820},    {280, 53.3, 6280},   {300, 58.8, 8030},
     {320, 75.8, 10870},   {350, 77.3, 12840},   {380, 80.4, 15760},   {400, 91.5, 20350}},
};
// clang-format on

TEST_F(Profiltabellen, EveryRowAgreesWithItsDimensions) {
  for (int f = 0; f < Anzahl_Profilfamilien; ++f) {
    const Profilfamilie &F = Profilfamilien[f];
    Zeilenliste L;
    ASSERT_EQ(Profiltabelle_holen(F.Name, L), 1);
    ASSERT_EQ(static_cast<int>(L.size()), F.nZeilen);
    ASSERT_EQ(Gedruckte_Werte[f].size(), L.size());
    std::vector<double> vorher;
    for (int i = 0; i < F.nZeilen; ++i) {
      const Profilmasse &m = F.Zeilen[i];
      const auto w = Zahlen(L[i]);
      SCOPED_TRACE(std::string(F.Name) + " " + L[i]);
      ASSERT_EQ(w.size(), 21u);
      EXPECT_EQ(w[1], m.Nummer);
      EXPECT_EQ(w[2], m.h);
      EXPECT_EQ(w[3], m.b);
      const double h = m.h, b = m.b, s = m.s, t = m.t;
      const auto r = Aus_Massen(F.Form, m);
      EXPECT_NEAR(w[7] / (r.A / 100), 1, 1e-3);
      EXPECT_NEAR(w[8] / (r.Iy / 1e4), 1, 1e-3);
      EXPECT_NEAR(w[14] / (r.Sy / 1e3), 1, 2e-3);
      if (F.Form == Profilform::Parallelflansch) {  // the closed forms of rolled I sections
        const double A = 2 * b * t + (h - 2 * t) * s + (4 - pi) * m.r * m.r;
        EXPECT_NEAR(w[7] / (A / 100), 1, 1e-3);
        EXPECT_NEAR(w[19] / (t * b * b * b * (h - t) * (h - t) / 24 / 1e9), 1, 1e-3);
        EXPECT_EQ(w[20], std::floor(h - 2 * t - 2 * m.r + 1e-9));
      }
      // The printed area and moment of inertia.
      EXPECT_EQ(Gedruckte_Werte[f][i].Nummer, m.Nummer);
      EXPECT_NEAR(w[7] / Gedruckte_Werte[f][i].A, 1, 5e-3);
      EXPECT_NEAR(w[8] / Gedruckte_Werte[f][i].Iy, 1, 5e-3);
      // Values derived from others in the row.
      EXPECT_NEAR(w[9] / (2 * w[8] / (h / 10)), 1, 1e-3);
      EXPECT_NEAR(w[10] / std::sqrt(w[8] / w[7]), 1, 1e-3);
      EXPECT_NEAR(w[13] / std::sqrt(w[11] / w[7]), 1, 1e-3);
      EXPECT_NEAR(w[15] / (w[14] - s / 10 * w[20] / 10 * w[20] / 10 / 8), 1, 1e-3);
      EXPECT_NEAR(w[16] / ((h - t) * s / 100), 1, 1e-3);
      EXPECT_GT(w[20], 0);
      EXPECT_LT(w[20], h - 2 * t);
      EXPECT_LT(w[11], w[8]);
      for (int k = 7; k <= 19; ++k) EXPECT_GT(w[k], 0) << "column " << k;
      // Heights and moments of inertia grow along a family; HEM 305 is the lighter
      // 300 profile filed after the HEM 300.
      if (!vorher.empty() && m.Nummer != 305) {
        EXPECT_GE(h, vorher[2]);
        EXPECT_GT(w[8], vorher[8]);
      }
      if (m.Nummer != 305) vorher = w;
    }
  }
}

}  // namespace
