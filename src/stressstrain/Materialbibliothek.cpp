// Material library of the stress-strain engine: catalogue, user lines, derived
// lines, generic names, fitting and evaluation of the piecewise polynomial lines.
#include "stressstrain/Materialbibliothek.h"

#include <cmath>
#include <cstdlib>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Betonparameter.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Matrizen.h"
#include "jx_Lib/Toolbox.h"
#include "model/Dateien.h"
#include "model/Modell.h"
#include "model/Zerleger.h"

// Keeps a numbered table of stress-strain lines and evaluates them. A line is a row of
// strain-stress points with a polynomial on each piece between them; setters and readers store
// points and inner stresses, the fitting step turns these into coefficients, and the evaluation
// uses the coefficients alone. Number 0 means no material and is also what a failed look-up
// returns. The catalogue comes first, and user lines, derived lines and lines generated from names
// are appended behind it. Appending can move the table, so references into it must be taken after
// the new entry exists.
std::vector<Varnok_Materialeintrag> Varnok_Material;
int nVarnok_Material = 0;
int Materialkatalog_angelegt = 0;
int nMaterialFehler = 0;

// Resets everything but the name. n pieces need points 1..n+1 and coefficients 1..n, with index 0
// unused, hence the sizes n + 2 and n + 1.
void Varnok_Materialeintrag::leeren(int n) {
  const std::string alt = Name;
  *this = Varnok_Materialeintrag{};
  Name = alt;
  nAbschnitte = n;
  eps.assign(n + 2, 0.0);
  sig.assign(n + 2, 0.0);
  Abschnittsform.assign(n + 1, 0);
  for (auto *v : {&sig13, &sig23, &a0, &a1, &a2, &a3}) v->assign(n + 1, 0.0);
}

namespace {

// Entry Nr of the table, grown when Nr is the next free number; entry 0 ("NULL",
// no material) is never rewritten.
Varnok_Materialeintrag *Eintrag_neu(int Nr, const std::string &Name, int nStuecke) {
  // Numbers must follow without a gap; anything else yields a null pointer.
  if (Nr < 1 || Nr > nVarnok_Material + 1) return nullptr;
  if (Nr == nVarnok_Material + 1) {
    Varnok_Material.resize(Nr + 1);
    nVarnok_Material = Nr;
  }
  auto &e = Varnok_Material[Nr];
  e.Name = Name;
  e.leeren(nStuecke);
  e.GammaM = 1;
  return &e;
}

void Punkt(Varnok_Materialeintrag &e, int k, double eps, double sig) {
  e.eps[k] = eps;
  e.sig[k] = sig;
}

// Form has to agree with the coefficients: when the line is later derived from,
// Abschnitte_anpassen recomputes them from form, points and inner stresses.
void Stueck(Varnok_Materialeintrag &e, int k, int Form, double a0, double a1 = 0, double a2 = 0) {
  e.Abschnittsform[k] = Form;
  e.a0[k] = a0;
  e.a1[k] = a1;
  e.a2[k] = a2;
  e.a3[k] = 0;
}

int Name_zulaessig(const std::string &Name) {
  return !Name.empty() && static_cast<int>(Zeichen_zaehlen(Name)) <= Materialname_Laenge_max;
}

// Reads a whole number text ("300", "1.75"); false when anything follows it.
bool Zahl_ganz_lesen(const std::string &Text, double &Wert) {
  // On an empty text strtod stops at the terminator, which would pass as a complete 0.
  if (Text.empty()) return false;
  char *Ende = nullptr;
  Wert = std::strtod(Text.c_str(), &Ende);
  return Ende && *Ende == 0 && std::isfinite(Wert);
}

std::vector<std::string> Gesammelte_Materialfehler;
int Materialfehler_gesammelt = 0;

// The counter rises for each failure, repeats included, while the collected list holds a name
// once.
void Materialfehler(const std::string &Name) {
  ++nMaterialFehler;
  if (!Materialfehler_gesammelt) {
    Meldung_zeigen(Meldung_Warnung, "Achtung", "falsches Material " + Name);
    return;
  }
  for (const auto &n : Gesammelte_Materialfehler)
    if (n == Name) return;
  Gesammelte_Materialfehler.push_back(Name);
}

void Eingabefehler(const std::string &Text) {
  Meldung_zeigen(Meldung_Warnung, "Fehler", Text);
  ++nEingabeFehler;
}

// Copies the line of Basis into entry Nr with strains eps*f - b and stresses / q.
void Linie_ableiten(int Nr, const Varnok_Materialeintrag &Basis, double f, double b, double q) {
  // Entry Nr must exist before the call, because Basis refers into the same table. Only the name
  // of the entry survives the copy.
  auto &e = Varnok_Material[Nr];
  const std::string Name = e.Name;
  e = Basis;
  e.Name = Name;
  e.benutzt = 0;
  for (int k = 1; k <= e.nAbschnitte + 1; ++k) {
    // Example: -0.002 with f = 2 and b = 0.0001 becomes -0.0041.
    e.eps[k] = Basis.eps[k] * f - b;
    e.sig[k] = Basis.sig[k] / q;
  }
  // Inner stresses need only the divisor. Stretching and shifting keeps midpoints and third points
  // where they are within a piece, so the values still belong to the right strains.
  for (int k = 1; k <= e.nAbschnitte; ++k) {
    e.sig13[k] = Basis.sig13[k] / q;
    e.sig23[k] = Basis.sig23[k] / q;
  }
  if (e.Betonart) {
    e.Beton_eps_cu = Basis.Beton_eps_cu * f - b;
    e.Beton_eps_c2 = Basis.Beton_eps_c2 * f - b;
  }
  // The copied coefficients still describe the line of Basis and are replaced here.
  Abschnitte_anpassen(Nr);
}

}  // namespace

// Number 0 counts as valid, so callers that need a real material exclude it themselves.
int Material_gueltig(int m) {
  return m >= 0 && m <= nVarnok_Material && m < static_cast<int>(Varnok_Material.size());
}

void Materialbibliothek_zuruecksetzen() {
  Varnok_Material.clear();
  nVarnok_Material = 0;
  Materialkatalog_angelegt = 0;
  nMaterialFehler = 0;
  Materialfehler_gesammelt = 0;
  Gesammelte_Materialfehler.clear();
}

// Discards the whole table first, user lines included, so material numbers held elsewhere lose
// their meaning. Returns the number of entries, or 0 when only clearing or when a divisor is not
// positive.
int Materialkatalog_anlegen(int nur_freigeben, int Gesetz, double Beton_Teiler, double Stahl_Faktor) {
  Varnok_Material.clear();
  nVarnok_Material = 0;
  Materialkatalog_angelegt = 0;
  if (nur_freigeben) return 0;
  if (!(Beton_Teiler > 0) || !(Stahl_Faktor > 0)) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "Materialkatalog: Teilsicherheitsbeiwert <= 0");
    return 0;
  }
  // All slots exist before the setters run. A class that BetonC_setzen refuses therefore leaves
  // its slot unfilled and does not shift the numbers behind it.
  Varnok_Material.resize(Katalog_Materialien + 1);
  nVarnok_Material = Katalog_Materialien;
  Materialkatalog_angelegt = 1;
  auto &Null = Varnok_Material[0];
  Null.Name = "NULL";
  Null.leeren(0);
  Null.GammaM = 1;

  const char *B_Namen[] = {"B-15", "B-25", "B-35", "B-45", "B-55", "B-65"};
  for (int i = 0; i < 6; ++i) BetonB_setzen(i + 1, B_Namen[i], 0);
  const int C_Klassen[] = {12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100};
  for (int i = 0; i < 15; ++i)
    BetonC_setzen(7 + i, "C-" + std::to_string(C_Klassen[i]), 0, Gesetz, 0, 0, Beton_Teiler);
  Stahl_setzen(22, "BST-500A", 210000, 500, 500.1, 0.005, 1);
  Stahl_setzen(23, "BST-420A", 210000, 420, 420.1, 0.005, 1);
  if (Gesetz == 3)
    Stahl_setzen(24, "BST-500", 200000, 550, 577.5, 0.025, Stahl_Faktor);
  else
    Stahl_setzen(24, "BST-500", 200000, 500, 525, 0.025, Stahl_Faktor);
  Stahl_setzen(25, "ST-835", 205000, 835, 835, 0.005, 1);
  Stahl_setzen(26, "ST-1570", 195000, 1570, 1570, 0.005, 1);
  Stahl_setzen(27, "ST-1770", 200000, 1770, 1770, 0.005, 1);
  Mauerwerk_setzen(28, "Mauer", -4.3, 5000);
  Stahl_nur_Zug_setzen(29, "ST-37-Z", 240, 210000);
  Stahl_nur_Zug_setzen(30, "ST-52-Z", 360, 210000);
  Stahl_nur_Druck_setzen(31, "ST-37-D", 240, 210000);
  Stahl_nur_Druck_setzen(32, "ST-52-D", 360, 210000);
  Stahl_elastoplastisch_setzen(33, "ST-37", 240, 210000);
  Stahl_elastoplastisch_setzen(34, "ST-52", 360, 210000);
  BetonB_setzen(35, "GSB-4.4", 0);
  return Katalog_Materialien;
}

// The number, not the name, selects modulus and strength; other numbers return 0. The line is a
// plateau from eps_u to -0.002 and a parabola from there to 0.
int BetonB_setzen(int Nr, const std::string &Name, double eps_u) {
  double E = 0, fR = 0;
  switch (Nr) {
    case 1:
      E = 26000, fR = -10.5;
      break;
    case 2:
      E = 30000, fR = -17.5;
      break;
    case 3:
      E = 34000, fR = -23;
      break;
    case 4:
      E = 37000, fR = -27;
      break;
    case 5:
      E = 39000, fR = -30;
      break;
    case 6:
      E = 41000, fR = -33;
      break;
    case 35:
      E = 3500, fR = -3;
      break;
    default:
      return 0;
  }
  auto *e = Eintrag_neu(Nr, Name, 2);
  if (!e) return 0;
  if (eps_u == 0) eps_u = -0.0035;
  // Keeps the plateau piece from getting zero or reversed width.
  if (eps_u >= -0.002) eps_u = -0.002001;
  e->E = E;
  e->Betonart = 'B';
  e->Beton_eps_cu = eps_u;
  e->Beton_eps_c2 = -0.002;
  Punkt(*e, 1, eps_u, fR);
  Stueck(*e, 1, 0, fR);
  Punkt(*e, 2, -0.002, fR);
  Stueck(*e, 2, 2, 0, 2 * fR / -0.002, -fR / (0.002 * 0.002));
  // Stress at the middle of the parabola: at -0.001 it is fR (2 * 0.5 - 0.25) = 0.75 fR. The
  // coefficients are already set, but a derived line is fitted anew from this value.
  e->sig13[2] = 0.75 * fR;
  Punkt(*e, 3, 0, 0);
  return 1;
}

// Builds the line for the strength read after the first hyphen, 30 for "C-30". Law 2 is parabola
// and plateau with fcd, law 1 a straight line to -fcm, law 3 a curve fitted by cubics. Strains are
// stretched by 1 + phi and shifted by b, so zero stress lies at -b. An unknown class or law
// returns 0 before an entry is touched.
int BetonC_setzen(int Nr, const std::string &Name, double eps_u, int Gesetz, double b, double phi,
                  double gamma_c) {
  const auto Strich = Name.find('-');
  if (Strich == std::string::npos) return 0;
  const int fck = std::atoi(Name.c_str() + Strich + 1);
  Betonwerte bw;
  if (!bw.setzen(fck, gamma_c) || Gesetz < 1 || Gesetz > 3) return 0;
  const int zwei = fck < 100;  // two pieces below C100, one from C100 on
  auto *e = Eintrag_neu(Nr, Name, Gesetz == 1 ? 1 : 1 + zwei);
  if (!e) return 0;
  const double f = 1 + phi;
  e->E = bw.Ecm / f;
  e->Vordehnung = b;
  e->Kriechzahl = phi;
  // Every law states the divisor its stresses carry, so "/" names and MAT2 lines
  // on any C line scale by the right ratio.
  e->GammaM = gamma_c;
  e->Betonart = 'C';
  auto s = [&](double x) { return bw.Spannung(x, 3); };
  if (Gesetz == 2) {
    double eps_cu = eps_u != 0 ? eps_u : bw.eps_c2u;
    // The ultimate strain must lie beyond the end of the parabola, or the plateau would have no
    // width.
    if (eps_cu >= bw.eps_c2) eps_cu = bw.eps_c2 - 1e-6;
    if (zwei) {
      Punkt(*e, 1, eps_cu * f - b, -bw.fcd);
      e->Abschnittsform[1] = 0;
      Punkt(*e, 2, bw.eps_c2 * f - b, -bw.fcd);
      e->Abschnittsform[2] = 2;
      e->sig13[2] = -0.75 * bw.fcd;
      Punkt(*e, 3, -b, 0);
    } else {
      Punkt(*e, 1, bw.eps_c2 * f - b, -bw.fcd);
      e->Abschnittsform[1] = 2;
      e->sig13[1] = -0.75 * bw.fcd;
      Punkt(*e, 2, -b, 0);
    }
    e->Beton_eps_cu = (zwei ? eps_cu : bw.eps_c2u) * f - b;
    e->Beton_eps_c2 = bw.eps_c2 * f - b;
  } else if (Gesetz == 1) {
    Punkt(*e, 1, -bw.fcm / e->E - b, -bw.fcm);
    Punkt(*e, 2, -b, 0);
    // Straight line E (eps + b), hence the constant b E. The coefficients are complete, so this
    // law returns without the fitting step.
    Stueck(*e, 1, 1, b * e->E, e->E);
    // The line has no plateau point of its own: the limits of the class.
    e->Beton_eps_cu = bw.eps_c2u * f - b;
    e->Beton_eps_c2 = bw.eps_c2 * f - b;
    return 1;
  } else {
    const double c1 = bw.eps_c1, c1u = bw.eps_c1u;
    if (zwei) {
      Punkt(*e, 1, c1u * f - b, s(c1u));
      Punkt(*e, 2, c1 * f - b, -bw.fcm);
      Punkt(*e, 3, -b, 0);
      e->Abschnittsform[1] = e->Abschnittsform[2] = 3;
      e->sig13[1] = s(c1u + (c1 - c1u) / 3);
      e->sig23[1] = s(c1u + 2 * (c1 - c1u) / 3);
      // Stresses are sampled at the unstretched third points; the fit places them at the thirds of
      // the stretched piece, which are the same material points.
      e->sig13[2] = s(2 * c1 / 3);
      e->sig23[2] = s(c1 / 3);
    } else {
      Punkt(*e, 1, c1 * f - b, s(c1));
      Punkt(*e, 2, -b, 0);
      e->Abschnittsform[1] = 3;
      e->sig13[1] = s(2 * c1 / 3);
      e->sig23[1] = s(c1 / 3);
    }
    e->Beton_eps_cu = c1u * f - b;
    e->Beton_eps_c2 = c1 * f - b;
  }
  Abschnitte_anpassen(Nr);
  return 1;
}

void Stahl_setzen(int Nr, const std::string &Name, double E, double fy, double ft, double eps_u,
                  double gamma) {
  auto *e = Eintrag_neu(Nr, Name, 3);
  if (!e || !(gamma > 0) || !(E > 0)) return;
  const double fyd = fy / gamma, ftd = ft / gamma, eps_y = fyd / E;
  // Slope and intercept of the hardening branch. With E = 200000, fyd = 500, ftd = 525 and eps_u =
  // 0.025, yield is at 0.0025, Eh = 25 / 0.0225 = 1111 and c = 497.2, which gives 525 again at
  // eps_u.
  const double Eh = (ftd - fyd) / (eps_u - eps_y), c = fyd - Eh * eps_y;
  e->E = E;
  e->GammaM = gamma;
  Punkt(*e, 1, -eps_u, -ftd);
  Punkt(*e, 2, -eps_y, -fyd);
  Punkt(*e, 3, eps_y, fyd);
  Punkt(*e, 4, eps_u, ftd);
  Stueck(*e, 1, 1, -c, Eh);
  Stueck(*e, 2, 1, 0, E);
  Stueck(*e, 3, 1, c, Eh);
}

// Plateaus end at strains of 0.01 in both directions; beyond them the evaluation returns 0.
void Stahl_elastoplastisch_setzen(int Nr, const std::string &Name, double fy, double E) {
  auto *e = Eintrag_neu(Nr, Name, 3);
  if (!e) return;
  e->E = E;
  Punkt(*e, 1, -0.01, -fy);
  Punkt(*e, 2, -fy / E, -fy);
  Punkt(*e, 3, fy / E, fy);
  Punkt(*e, 4, 0.01, fy);
  Stueck(*e, 1, 0, -fy);
  Stueck(*e, 2, 1, 0, E);
  Stueck(*e, 3, 0, fy);
}

// The line stops at strain 0, so any tension falls outside it and yields no stress.
void Stahl_nur_Druck_setzen(int Nr, const std::string &Name, double fy, double E) {
  auto *e = Eintrag_neu(Nr, Name, 2);
  if (!e) return;
  e->E = E;
  Punkt(*e, 1, -0.005, -fy);
  Punkt(*e, 2, -fy / E, -fy);
  Punkt(*e, 3, 0, 0);
  Stueck(*e, 1, 0, -fy);
  Stueck(*e, 2, 1, 0, E);
}

void Stahl_nur_Zug_setzen(int Nr, const std::string &Name, double fy, double E) {
  auto *e = Eintrag_neu(Nr, Name, 2);
  if (!e) return;
  e->E = E;
  Punkt(*e, 1, 0, 0);
  Punkt(*e, 2, fy / E, fy);
  Punkt(*e, 3, 0.01, fy);
  Stueck(*e, 1, 1, 0, E);
  Stueck(*e, 2, 0, fy);
}

// Linear in compression only: fc = -4.3 with E = 5000 ends at -0.00086, and beyond that the stress
// is 0.
void Mauerwerk_setzen(int Nr, const std::string &Name, double fc, double E) {
  auto *e = Eintrag_neu(Nr, Name, 1);
  if (!e) return;
  e->E = E;
  Punkt(*e, 1, fc / E, fc);
  Punkt(*e, 2, 0, 0);
  Stueck(*e, 1, 1, 0, E);
}

// Determines sig = a0 + a1 eps + a2 eps^2 + a3 eps^3 for piece k. The meaning of sig13 depends on
// the form: the stress at the middle for a parabola, at the first third for a cubic. The outputs
// are zeroed first, so a piece that cannot be fitted carries no stress.
int Abschnitt_anpassen(int m, int k, double *a0, double *a1, double *a2, double *a3) {
  *a0 = *a1 = *a2 = *a3 = 0;
  if (!Material_gueltig(m)) return 0;
  const auto &e = Varnok_Material[m];
  if (k < 1 || k > e.nAbschnitte) return 0;
  const double e1 = e.eps[k], e2 = e.eps[k + 1], s1 = e.sig[k], s2 = e.sig[k + 1];
  // A piece of no width, such as a stress jump, would divide by zero below.
  if (std::fabs(e2 - e1) < 1e-9) {
    *a0 = s1;
    return 1;
  }
  switch (e.Abschnittsform[k]) {
    case 0:
      *a0 = s1;
      break;
    case 1:
      *a1 = (s2 - s1) / (e2 - e1);
      *a0 = s1 - *a1 * e1;
      break;
    case 2: {
      const double em = (e1 + e2) / 2, s13 = e.sig13[k];
      const double D = (em - e1) * (e2 - e1) * (e2 - em);
      *a1 = ((s13 - s1) * (e2 * e2 - e1 * e1) - (s2 - s1) * (em * em - e1 * e1)) / D;
      *a2 = ((s2 - s1) * (em - e1) - (s13 - s1) * (e2 - e1)) / D;
      *a0 = s1 - *a1 * e1 - *a2 * e1 * e1;
      break;
    }
    case 3: {
      // Subtracting the equation of the left point removes a0 and leaves three equations for a1 to
      // a3.
      const double d = e2 - e1;
      const double x[4] = {0, e1 + d / 3, e1 + 2 * d / 3, e2};
      const double s[4] = {0, e.sig13[k], e.sig23[k], s2};
      double A[4][4] = {}, r[4] = {}, c[4] = {};
      for (int j = 1; j <= 3; ++j) {
        A[j][1] = x[j] - e1;
        A[j][2] = x[j] * x[j] - e1 * e1;
        A[j][3] = x[j] * x[j] * x[j] - e1 * e1 * e1;
        r[j] = s[j] - s1;
      }
      if (!GlSystem3_Feld(fileErg, A, r, c)) return 0;
      *a1 = c[1], *a2 = c[2], *a3 = c[3];
      *a0 = s1 - *a1 * e1 - *a2 * e1 * e1 - *a3 * e1 * e1 * e1;
      break;
    }
    default:
      break;
  }
  return 1;
}

// A failing piece does not stop the others; it only turns the result to 0.
int Abschnitte_anpassen(int m) {
  if (!Material_gueltig(m)) return 0;
  auto &e = Varnok_Material[m];
  int ok = 1;
  for (int k = 1; k <= e.nAbschnitte; ++k)
    if (!Abschnitt_anpassen(m, k, &e.a0[k], &e.a1[k], &e.a2[k], &e.a3[k])) ok = 0;
  return ok;
}

// Pure look-up: unlike Material_suchen it neither creates a line nor reports an error. 0 means not
// found or the entry "NULL".
int Material_vorhanden(const std::string &Name) {
  for (int i = 0; i <= nVarnok_Material && i < static_cast<int>(Varnok_Material.size()); ++i)
    if (Varnok_Material[i].Name == Name) return i;
  return 0;
}

// Returns an existing entry, else tries to create one from the name. The new entry carries the
// full name, so the next search finds it directly.
int Material_suchen(const std::string &Name) {
  for (int i = 0; i <= nVarnok_Material && i < static_cast<int>(Varnok_Material.size()); ++i)
    if (Varnok_Material[i].Name == Name) return i;
  if (Materialkatalog_angelegt && Name_zulaessig(Name)) {
    for (const char *Kennung : {"E-", "D-", "Z-"}) {
      if (Name.find(Kennung) == std::string::npos) continue;
      double E = 0;
      if (!Zahl_ganz_lesen(Name.substr(Name.find('-') + 1), E)) break;
      // "E-30000" is linear from -1 to 1, "D-" keeps just the compression side and "Z-" just the
      // tension side.
      const double e1 = Kennung[0] == 'Z' ? 0 : -1, e2 = Kennung[0] == 'D' ? 0 : 1;
      const int Nr = nVarnok_Material + 1;
      auto *e = Eintrag_neu(Nr, Name, 1);
      e->E = E;
      Punkt(*e, 1, e1, E * e1);
      Punkt(*e, 2, e2, E * e2);
      Stueck(*e, 1, 1, 0, E);
      return Nr;
    }
    const auto Strich = Name.find('/');
    if (Name.find("E-") == std::string::npos && Name.find("D-") == std::string::npos &&
        Name.find("Z-") == std::string::npos && Strich != std::string::npos) {
      const std::string Basisname = Name.substr(0, Strich);
      int Basis = 0;
      for (int i = 1; i <= nVarnok_Material; ++i)
        if (Varnok_Material[i].Name == Basisname) {
          Basis = i;
          break;
        }
      double g = 0;
      if (Basis && Zahl_ganz_lesen(Name.substr(Strich + 1), g) && g > 0) {
        const double GammaM = Varnok_Material[Basis].GammaM > 0 ? Varnok_Material[Basis].GammaM : 1;
        const int Nr = nVarnok_Material + 1;
        Eintrag_neu(Nr, Name, 0);
        // The base stresses already contain its GammaM, so just the remaining ratio is applied: a
        // base with 1.5 and a name ending in "/1.8" is divided by 1.2.
        Linie_ableiten(Nr, Varnok_Material[Basis], 1, 0, g / GammaM);
        // The line now carries the factor g in all.
        Varnok_Material[Nr].GammaM = g;
        return Nr;
      }
    }
  }
  Materialfehler(Name);
  return 0;
}

// Switching off leaves the list in place, so Materialfehler_zeigen can still report it afterwards.
void Materialfehler_sammeln(int ein) {
  Materialfehler_gesammelt = ein;
  if (ein) Gesammelte_Materialfehler.clear();
}

void Materialfehler_zeigen() {
  if (Gesammelte_Materialfehler.empty()) return;
  std::string Text = "falsches Material ";
  for (std::size_t i = 0; i < Gesammelte_Materialfehler.size(); ++i)
    Text += (i ? ", " : "") + Gesammelte_Materialfehler[i];
  Gesammelte_Materialfehler.clear();
  Meldung_zeigen(Meldung_Warnung, "Achtung", Text);
}

// Takes name, E and point count from the current tokens, then reads one input line per point:
// strain, stress and up to two inner stresses.
int Materiallinie_lesen() {
  nTok = static_cast<int>(Tok_Wert[0]);
  if (nTok < 3) {
    ++nEingabeFehler;
    return 0;
  }
  const std::string Name = Tok_Text[1];
  const double E = Tok_Wert[2];
  const double m_Wert = Tok_Wert[3];
  if (!Name_zulaessig(Name)) {
    Eingabefehler("Materialname länger als " + std::to_string(Materialname_Laenge_max) + " Zeichen: " + Name);
    return 0;
  }
  // The negated test also refuses NaN; a fraction is cut off afterwards, so 2.7 means two points.
  if (!(m_Wert >= 2 && m_Wert < Materiallinie_Punkte_max + 1)) {
    Eingabefehler("Materiallinie " + Name + ": 2 bis " + std::to_string(Materiallinie_Punkte_max) +
                  " Punkte erlaubt");
    return 0;
  }
  const int m = static_cast<int>(m_Wert);
  const int Nr = nVarnok_Material + 1;
  auto *e = Eintrag_neu(Nr, Name, m - 1);
  e->E = E;
  int Grad_vorher = 1;
  for (int i = 1; i <= m; ++i) {
    if (!fileEin ||
        !Zeile_lesen(fileEin, fileProt, 1, " ,", Tok_Wert, Tok_Text, Tok_Art, Eingabezeile_aktuell)) {
      ++nEingabeFehler;
      return 0;
    }
    auto &p = Varnok_Material[Nr];
    nTok = static_cast<int>(Tok_Wert[0]);
    int Grad = 1;
    if (Zeilenfehler.empty() && nTok == 0) {
      // An assignment line still uses up its point, which stays (0, 0).
    } else {
      if (!Zeilenfehler.empty() || nTok < 2 || nTok > 4) {
        ++nEingabeFehler;
        return 0;
      }
      Grad = nTok - 1;
      p.eps[i] = Tok_Wert[1];
      p.sig[i] = Tok_Wert[2];
      // Inner stresses describe the piece that begins at this point, so those of the last point
      // are ignored.
      if (i < m) {
        if (Grad >= 2) p.sig13[i] = Tok_Wert[3];
        if (Grad == 3) p.sig23[i] = Tok_Wert[4];
      }
    }
    if (i > 1) {
      // Equal strains are allowed and make a jump; only a falling strain is an error.
      if (p.eps[i] < p.eps[i - 1]) {
        Meldung_zeigen(Meldung_Warnung, "Fehler", "eps-i+1  < eps-i");
        ++nEingabeFehler;
        return 0;
      }
      // The degree comes from the line of the left point. Without inner stresses the piece is
      // linear, or constant when both stresses agree.
      p.Abschnittsform[i - 1] = Grad_vorher >= 2 ? Grad_vorher : (p.sig[i] != p.sig[i - 1] ? 1 : 0);
    }
    Grad_vorher = Grad;
  }
  Abschnitte_anpassen(Nr);
  return 1;
}

// Expects name, base, gamma-M and optionally pre-strain and creep value. The stresses then carry
// gamma-M in total, not on top of the factor of the base.
int Katalogmaterial_ableiten() {
  nTok = static_cast<int>(Tok_Wert[0]);
  if (nTok < 3) {
    ++nEingabeFehler;
    return 0;
  }
  const std::string Name = Tok_Text[1];
  const double gamma = Tok_Wert[3];
  const double b = nTok >= 4 ? Tok_Wert[4] : 0;
  const double phi = nTok >= 5 ? Tok_Wert[5] : 0;
  if (!Name_zulaessig(Name)) {
    Eingabefehler("Materialname länger als " + std::to_string(Materialname_Laenge_max) + " Zeichen: " + Name);
    return 0;
  }
  if (!(gamma > 0) || !(1 + phi > 0)) {
    Eingabefehler("Material " + Name + ": gamma-M und 1 + phi müssen > 0 sein");
    return 0;
  }
  // The base first, so a failed look-up takes no number.
  const int Basis = Material_suchen(Tok_Text[2]);
  if (Basis == 0) {
    ++nEingabeFehler;
    return 0;
  }
  const double GammaM = Varnok_Material[Basis].GammaM > 0 ? Varnok_Material[Basis].GammaM : 1;
  // Read after the look-up, because Material_suchen may have appended a generated base.
  const int Nr = nVarnok_Material + 1;
  Eintrag_neu(Nr, Name, 0);
  const double f = 1 + phi;
  Linie_ableiten(Nr, Varnok_Material[Basis], f, b, gamma / GammaM);
  auto &e = Varnok_Material[Nr];
  // Creep stretches the strains, so the modulus falls by the same factor: 30000 with phi = 2
  // becomes 10000.
  e.E = Varnok_Material[Basis].E / f;
  e.Vordehnung = b;
  e.GammaM = gamma;
  e.Kriechzahl = phi;
  return 1;
}

// Strains outside the line give 0, which is how cracking and failure take effect. Both ends of a
// piece count as inside, so at a shared point the later piece wins.
void Spannung_aus_Dehnung(int m, double eps, double *sig) {
  *sig = 0;
  if (!Material_gueltig(m)) return;
  const auto &e = Varnok_Material[m];
  for (int k = 1; k <= e.nAbschnitte; ++k)
    if (e.eps[k] <= eps && eps <= e.eps[k + 1])
      *sig = e.a0[k] + eps * (e.a1[k] + eps * (e.a2[k] + eps * e.a3[k]));
}

double Materialspannung(int m, double eps) {
  double s = 0;
  Spannung_aus_Dehnung(m, eps, &s);
  return s;
}

int Zugast_schalten(int m, int Schalter) {
  if (!Material_gueltig(m) || m == 0) return 0;
  auto &e = Varnok_Material[m];
  const int n = e.nAbschnitte;
  if (n < 1) return 0;
  if (Schalter == 1) {
    // Refuses lines that already end in tension; this also stops a second branch, whose
    // predecessor ends at 0.1 E.
    if (e.sig[n + 1] > 0) return 0;
    e.eps.resize(n + 3, 0.0);
    e.sig.resize(n + 3, 0.0);
    e.Abschnittsform.resize(n + 2, 0);
    for (auto *v : {&e.sig13, &e.sig23, &e.a0, &e.a1, &e.a2, &e.a3}) v->resize(n + 2, 0.0);
    // The branch E (eps + pre-strain) is zero at minus the pre-strain. With a pre-strain of 0.0001
    // and E = 30000 it ends at 0.0999 with stress 3000.
    e.eps[n + 2] = 0.1 - e.Vordehnung;
    e.sig[n + 2] = 0.1 * e.E;
    e.Abschnittsform[n + 1] = 1;
    e.a0[n + 1] = e.Vordehnung * e.E;
    e.a1[n + 1] = e.E;
    e.a2[n + 1] = e.a3[n + 1] = 0;
    e.nAbschnitte = n + 1;
    e.Zugast = 1;
    return 1;
  }
  // Only the branch appended here goes; the last piece of a steel line stays.
  if (!e.Zugast || e.sig[n + 1] == 0) return 0;
  e.eps[n + 1] = e.sig[n + 1] = 0;
  e.Abschnittsform[n] = 0;
  e.a0[n] = e.a1[n] = e.a2[n] = e.a3[n] = 0;
  // n still counts the appended branch, so points 1..n and pieces 1..n-1 remain, and the vectors
  // shrink back to the sizes leeren would give them.
  e.nAbschnitte = n - 1;
  e.eps.resize(n + 1);
  e.sig.resize(n + 1);
  e.Abschnittsform.resize(n);
  for (auto *v : {&e.sig13, &e.sig23, &e.a0, &e.a1, &e.a2, &e.a3}) v->resize(n);
  e.Zugast = 0;
  return 1;
}
