// Buckling safety of a single reinforced-concrete column.
#include "design/Knicksicherheit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "design/Biegebemessung.h"
#include "design/StbQuerschnitt.h"

namespace {

template <typename... A>
std::string Text(const char *Format, A... a) {
  char s[160];
  std::snprintf(s, sizeof s, Format, a...);
  return s;
}

// Task 3 for the moment in MEd_Bem.
int Bemessen(StbQuerschnitt *Q) { return Symmetrische_Bewehrung_bemessen(Q); }

// The total over all steel layers is what the iteration in Modellstuetze compares from pass to
// pass.
double Summe_As(const StbQuerschnitt *Q) {
  double S = 0;
  for (double a : Q->As) S += a;
  return S;
}

const char *const Fehler_200 = "Fehler          Lambda > 200, dies ist unzulässig!";
const char *const Hinweis_140 = "Hinweis         Lambda > 140, Ergebnis u.U. unbrauchbar";

// Model-column method: e = e0 + ea + e2 (+ ek).
int Modellstuetze(StbQuerschnitt *Q, double u, double e, double lambda) {
  // This first design, for the larger end moment alone, supplies the steel area from which the
  // iteration starts.
  Q->MEd_Bem = u;
  int r = Bemessen(Q);
  if (r <= 0) return 0;
  const char Art = Q->Betonart;
  const double E = Art == 'C' || Art == 'V' ? 200000 : 210000;
  const double eyd = Stahl_fyd / E, fcd = std::fabs(Beton_fcd), Ac = Bem_b * Bem_h;
  const double N = std::fabs(Q->NEd);
  double e0 = std::fabs(u / Q->NEd);
  if (Q->Stuetzenart == 0) e0 = e > 0.4 * u ? std::fabs(e / Q->NEd) : 0.4 * std::fabs(u / Q->NEd);
  double alpha = 1.0 / 150;
  // For the newer code the tilt is 0.01/sqrt(l), capped at 0.005, a cap that governs up to l = 4.
  // With Stuetzenart 0 and sk = 9, alpha is 0.00333 and ea becomes 0.015 m.
  if (Art != 'B') {
    const double l = Q->Stuetzenart == 0 ? Q->sk : Q->sk / 2;
    alpha = l > 0 ? std::min(0.01 / std::sqrt(l), 0.005) : 0.005;
  }
  const double ea = alpha * Q->sk / 2;
  // K1 fades the second-order part in between slenderness 25 and 35; lambda = 30 gives 0.5.
  const double K1 = lambda <= 25 ? 0 : lambda <= 35 ? lambda / 10 - 2.5 : 1;
  const double Nbal = -0.4 * fcd * Ac * 1000;
  const double d = Bem_h - Bem_Lage[1];
  double e2 = 0, ek = 0, G = u;
  bool fest = false;
  // Steel and moment depend on each other: more steel raises Nud, which changes K2, the curvature,
  // e2 and so the design moment. The loop repeats until the total steel moves by less than 1e-5
  // m², that is 0.1 cm².
  for (int Durchgang = 1; Durchgang <= 50 && !fest; ++Durchgang) {
    const double S = Summe_As(Q);
    const double Nud = -(fcd * Ac + Stahl_fyd * S) * 1000;
    // Compression is negative here. With Nud = -4000, Nbal = -1000 and NEd = -2500 kN, K2 is -1500
    // / -3000 = 0.5; loads smaller than Nbal are capped at 1.
    double K2 = Nud != Nbal ? std::min((Nud - Q->NEd) / (Nud - Nbal), 1.0) : 1.0;
    if (Art == 'B') K2 = 1;
    const double r1 = d > 0 ? 2 * K2 * eyd / (0.9 * d) : 0;
    e2 = K1 * r1 * Q->sk * Q->sk / 10;
    ek = e2 * Q->phi;
    // The moment with the added eccentricities may not fall below the end moment u.
    G = std::max(std::fabs(e) + N * (e2 + ea + ek), u);
    Q->MEd_Bem = G;
    r = Bemessen(Q);
    if (r <= 0) return 0;
    fest = std::fabs(Summe_As(Q) - S) < 1e-5;
  }
  if (!fest) return 0;
  if (Art == 'C' && std::fabs(Q->NEd * Q->h / 20) > u) u = std::fabs(Q->NEd * Q->h / 20);
  if (ek == 0)
    Q->Texte[1] = Text("KSNW            e=eo+ea+e2 =%4.1lf +%4.1lf +%4.1lf  =%5.1lf cm", e0 * 100, ea * 100,
                       e2 * 100, (e0 + ea + e2) * 100);
  else
    Q->Texte[1] = Text("KSNW            e=eo+ea+e2+ek =%4.1lf+%4.1lf+%4.1lf+%4.1lf=%5.1lf cm", e0 * 100,
                       ea * 100, e2 * 100, ek * 100, (e0 + ea + e2 + ek) * 100);
  // When G governs, the last pass has already designed for it, so its result r is returned as it
  // is. Otherwise the section is designed once more for u, which may just have been raised to
  // N*h/20.
  if (G > u) {
    Q->M0Ed = G;
    Q->Texte[2] = Text("Bemessung für   N   :%8.1lf kN         MII=%7.1lf kNm", Q->NEd, G);
    return r;
  }
  Q->Texte[2] = Text("                Anschnittsbemessung für  M  =%7.1lf kNm", u);
  Q->MEd_Bem = Q->M0Ed = u;
  return Bemessen(Q);
}

}  // namespace

int Knicksicherheit_nachweisen(StbQuerschnitt *Q) {
  // A run must never print the verdict of an earlier one.
  Q->Texte[1].clear();
  Q->Texte[2].clear();
  double u = Q->MEd, v = Q->MEd2;
  // u takes the end moment of larger size and v the other one. Turning both signs together keeps
  // their ratio: -50 and 30 become u = 50, v = -30.
  if (std::fabs(Q->MEd2) >= std::fabs(Q->MEd)) u = Q->MEd2, v = Q->MEd;
  if (u < 0) u = -u, v = -v;
  const bool alt = Q->Betonart == 'B';
  double e = u;
  // Stuetzenart 0 uses an equivalent moment from both ends. Under the newer code u = 100 and v =
  // -100 would give 20, so the floor of 0.4 u lifts it to 40.
  if (Q->Stuetzenart == 0)
    e = alt ? (v == 0 ? 0.6 * u : 0.65 * u + 0.35 * v) : std::max(0.6 * u + 0.4 * v, 0.4 * u);
  const double i = Q->Ac > 0 && Q->Ic > 0 ? std::sqrt(Q->Ic / Q->Ac) : 0;
  const double lambda = i > 0 ? Q->sk / i : 0;
  const double N = std::fabs(Q->NEd);
  const double ed = N > 0 && Q->h > 0 ? u / N / Q->h : 1e30;

  auto befreit = [&](const std::string &Verdikt) {
    Q->Texte[1] = Verdikt;
    Q->MEd_Bem = u;
    return Bemessen(Q);
  };
  // Called after the exemptions, so an exempt column is designed without this slenderness limit.
  auto Grenzen = [&]() {
    if (lambda > 200) {
      Q->Texte[1] = Fehler_200;
      return false;
    }
    if (lambda > 140) Q->Texte[1] = Hinweis_140;
    return true;
  };

  if (alt) {
    if (Q->NEd >= 0) return befreit("kein KSNW erf.  keine Druckkraft");
    if (lambda <= 20) return befreit("kein KSNW erf.  Lambda <= 20");
    if (Q->Stuetzenart == 0 && lambda <= 45) return befreit("kein KSNW erf.  Innenstütze, Lambda <=45");
    if (lambda < 70 && ed >= 3.5) return befreit("kein KSNW erf.  e/d > 3.5");
    // The limit joins the one above at lambda = 70 and grows with slenderness; at lambda = 140 it
    // is 7.
    if (lambda >= 70 && lambda < 200 && ed >= 3.5 * lambda / 70)
      return befreit("kein KSNW erf.  e/d > 3.5*Lambda/70");
    if (!Grenzen()) return 0;
    if (lambda > 70) return Modellstuetze(Q, u, e, lambda);
    // Moderate slenderness: the additional eccentricity f of DIN 1045 17.4.3.
    if (Bemessen(Q) <= 0) return 0;
    const double ed2 = std::fabs(e / Q->NEd) / Bem_h;
    // f is a fraction of the section height. For lambda = 60 it is 0.25 at ed2 = 1, 0.219 at ed2 =
    // 0.2 and 0.125 at ed2 = 3. Beyond ed2 = 3.5 it turns negative, and the maximum with u below
    // then keeps the end moment.
    double f = (lambda - 20) / 160;
    if (ed2 < 0.3) f = (lambda - 20) / 100 * std::sqrt(0.1 + ed2);
    if (ed2 >= 2.5) f = (lambda - 20) / 160 * (3.5 - ed2);
    const double Mf = std::fabs(e) + N * f * Bem_h;
    if (Mf > u)
      Q->Texte[1] =
          Text("DIN 1045/17.4.3                          Mf= %7.2lf kNm     f=%5.2lf cm", Mf, f * Q->h * 100);
    else if (std::fabs(Q->MEd) >= std::fabs(Q->MEd2))
      Q->Texte[1] = Text("Anschn. maßg.   N   :%8.2lf kN         Mo : %7.2lf kNm", Q->NEd, u);
    else
      Q->Texte[1] = Text("Anschn. maßg.   N   :%8.2lf kN         Mu : %7.2lf kNm", Q->NEd, u);
    Q->MEd_Bem = std::max(u, Mf);
    return Bemessen(Q);
  }

  // nu comes out positive for compression when Beton_fcd carries a negative sign like NEd; the
  // test on nu > 0 below relies on that.
  const double nu = Beton_fcd != 0 && Q->b * Q->h > 0 ? Q->NEd / 1000 / (Q->b * Q->h) / Beton_fcd : 0;
  auto neu_befreit = [&](const std::string &Verdikt, bool Anschnitt) {
    Q->Texte[2] = Text("                Bemessung für  M  =%7.1lf kNm", u);
    Q->Texte[1] = Verdikt;
    if (Anschnitt && std::fabs(u) < N * Q->h / 20) {
      u = N * Q->h / 20;
      Q->Texte[2] = Text("                Anschnittsbemessung für  M  =%7.1lf kNm", u);
    }
    Q->MEd_Bem = u;
    return Bemessen(Q);
  };
  if (Q->NEd >= 0) return neu_befreit("kein KSNW erf.  keine Druckkraft", false);
  if (lambda <= 25) return neu_befreit("kein KSNW erf.  Lambda <= 25", false);
  // nu = 0.16 gives a limit of 40. At nu = 0.41 the limit has dropped to about 25, which the
  // previous test already covers.
  if (nu > 0 && lambda < 16 / std::sqrt(nu) && nu < 0.41)
    return neu_befreit(Text("kein KSNW erf.  Lambda <= %4.1lf (DIN 1045-1 (28))", 16 / std::sqrt(nu)), false);
  // The limit runs from 25 for equal end moments through 50 for v = 0 to 75 for opposite ones.
  // This exemption also applies the minimum moment N*h/20, e.g. 20 kNm for 1000 kN and h = 0.4 m.
  if (Q->Stuetzenart == 0 && u != 0 && lambda < 25 * (2 - v / u))
    return neu_befreit(Text("kein KSNW erf.  Lambda <= %4.1lf (DIN 1045-1 (30))", 25 * (2 - v / u)), true);
  if (!Grenzen()) return 0;
  return Modellstuetze(Q, u, e, lambda);
}
