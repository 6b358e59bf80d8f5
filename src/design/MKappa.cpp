// Moment-curvature line of a reinforced-concrete section and its page.
#include "design/MKappa.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "design/Biegebemessung.h"
#include "design/RQ_Werkzeug.h"
#include "design/StbQuerschnitt_Uebernahme.h"
#include "design/XY_Diagramm.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Eingabedatei.h"
#include "model/Modell.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Querschnitt.h"

namespace {

const XY_Kasten Kasten{45, 50, 100, 50};
constexpr int Fenster_Diagramm = 2;

// Returns 0 when no contour exists; callers that read the material's data check the number with
// Material_gueltig first.
int Betonmaterial() { return nVarnok_Kontur >= 1 ? Varnok_Poly_Info[1][1] : 0; }

// The concrete's tension branch for the uncracked state (never without tensile strength).
void Zugast(const StbQuerschnitt &Q, int an) {
  // A negative beta_t means that concrete tension is to be ignored, so a request to switch the
  // branch on is dropped. Switching it off goes through in every case.
  if (an && Q.beta_t < 0) return;
  Zugast_schalten(Betonmaterial(), an);
}

// NEd comes in kN and is turned into MN, while M is already in MNm. The moment enters the
// equilibrium with its sign reversed.
void Lasten(const StbQuerschnitt &Q, double M) { QS_N = Q.NEd / 1000, QS_My = 0, QS_Mz = -M; }

// Copies the globals left by the last equilibrium search, so it has to run before the next search
// replaces them. P.i and P.M are set by the caller.
void Zustand_lesen(MKappa_Punkt &P) { P.kappa = Bem_kappa, P.eps_b = QS_eps_unten, P.eps_s = QS_eps_Bew; }

// First step i (1..n-1) where the value crosses the limit between i and i + 1, with all
// four quantities interpolated there.
template <class Wert>
void Ereignis_suchen(const MKappa_Linie &L, int n, Wert w, double Grenze, bool aufwaerts, MKappa_Punkt &P) {
  // A step qualifies as soon as its upper end has reached the limit. For strains 0.0020 and
  // 0.0030, a limit of 0.0025 and moments 0.10 and 0.12, the event lies at M = 0.11. If no step
  // reaches the limit, P keeps its initial values, from which the callers tell that the event did
  // not occur.
  for (int i = 1; i <= n - 1; ++i) {
    const double a = w(i), b = w(i + 1);
    if (aufwaerts ? b < Grenze : b > Grenze) continue;
    auto ip = [&](const std::vector<double> &v) {
      // Equal end values leave no slope to interpolate on, so the state at the end of the step is
      // taken.
      return a == b ? v[i + 1] : Linear_interpolieren(a, b, v[i], v[i + 1], Grenze);
    };
    P.i = i, P.M = ip(L.M), P.kappa = ip(L.kII), P.eps_b = ip(L.eps_b), P.eps_s = ip(L.eps_s);
    return;
  }
}

// Strain at which the steel starts to yield, fyd/E. Gesetz 3 works with a yield strain raised by a
// tenth; without a modulus the result is 0.
double Fliessdehnung(const StbQuerschnitt &Q) {
  const double e = Stahl_E > 0 ? Stahl_fyd / Stahl_E : 0;
  return Q.Gesetz == 3 ? 1.1 * e : e;
}

}  // namespace

// Walks the steel law piece by piece and interpolates linearly within the piece that holds the
// strain. The points count from 1 and number one more than the pieces. A strain outside the law,
// or a law without pieces, gives stress 0.
double Stahlspannung_aus_Dehnung(double eps) {
  for (int i = 1; i <= Stahl_nStuecke; ++i) {
    if (!(Stahl_eps[i] <= eps && eps <= Stahl_eps[i + 1])) continue;
    if (Stahl_sig[i] == Stahl_sig[i + 1]) return Stahl_sig[i];
    return Linear_interpolieren(Stahl_eps[i], Stahl_eps[i + 1], Stahl_sig[i], Stahl_sig[i + 1], eps);
  }
  return 0;
}

// Returns the weight b of the cracked curvature; callers form b * kII + (1 - b) * kI. 0 therefore
// means the uncracked section and 1 the bare cracked one. The steel stress sig_s is compared with
// sig_sr, the stress just after cracking, and the strain jump eps_sr2 - eps_sr1 measures how much
// the concrete between cracks still helps.
double Zugversteifung_Beiwert(double sig_s, double sig_sr, double beta_t, double eps_sr2, double eps_sr1,
                              double eps_s2) {
  // Without tension stiffening the cracked curvature counts in full.
  if (beta_t <= 0 || sig_sr < 0) return 1;
  if (sig_s <= sig_sr) return 0;
  // No cracked steel strain to refer to: the cracked curvature itself.
  if (!(eps_s2 > 0)) return 1;
  double b;
  // While cracks are still forming, the share of the strain jump falls linearly from 1 at sig_sr
  // to beta_t at 1.3 sig_sr, where it meets the other branch. With sig_sr = 100, sig_s = 115,
  // beta_t = 0.4, a jump of 0.0004 and eps_s2 = 0.0006 the share is (6 + 15) / 30 = 0.7 and b = 1
  // - 0.00028 / 0.0006 = 0.53.
  if (sig_s <= 1.3 * sig_sr)
    b = 1 -
        (eps_sr2 - eps_sr1) * ((sig_s - sig_sr) * beta_t + 1.3 * sig_sr - sig_s) / (0.3 * sig_sr) / eps_s2;
  else
    b = 1 - (eps_sr2 - eps_sr1) * beta_t / eps_s2;
  // A strain jump larger than eps_s2 would make b negative; the clamp keeps the mixed curvature
  // between the two states.
  return std::clamp(b, 0.0, 1.0);
}

// Finds the ultimate moment first, then raises M from about zero to it in n steps and solves each
// step with concrete tension for kI and, once cracked, without it for kII. The characteristic
// points are searched on the finished line. n must be at least 2, since the step width divides by
// n - 1. The vectors hold n + 2 places: 1 to n are the steps, 0 and n + 1 are spare ends.
int MKappa_Linie_berechnen(StbQuerschnitt &Q, int n, MKappa_Linie &L) {
  L = MKappa_Linie();
  for (auto *v : {&L.M, &L.kII, &L.kI, &L.eps_b, &L.eps_s}) v->assign(n + 2, 0.0);
  Lasten(Q, 0);
  // Q.MEd is overwritten here: after success it holds the ultimate moment in kNm, which the next
  // line reads. A caller that needs its own moment must set it again.
  if (Tragfaehigkeit_berechnen(&Q, 1) != 1) return 0;
  const double Mu = Q.MEd / 1000;
  // The curvature of the carried ultimate moment, not of the search's last trial.
  QS_N = Bem_Gamma * Q.NEd / 1000, QS_My = 0, QS_Mz = -Bem_Gamma * Mu;
  Gleichgewicht_suchen();
  L.Bruch = {n, Mu, Bem_kappa, Q.eps_c, Q.eps_s1};
  // Place 0 holds the ultimate state for the time being. It is copied to place n after the loop
  // and replaced by the first step at the end.
  L.M[0] = Mu, L.kII[0] = Bem_kappa, L.eps_b[0] = Q.eps_c, L.eps_s[0] = Q.eps_s1;

  const int m = Betonmaterial();
  const double E = Material_gueltig(m) ? Varnok_Material[m].E : 0;
  const double dM = Mu / (n - 1);
  // Without a normal force a zero moment would leave the section entirely unloaded, so the first
  // step gets a tiny moment instead.
  double M = Q.NEd == 0 ? 1e-9 : 0;
  bool gerissen = false;
  for (int i = 1; i <= n; ++i) {
    // Sets the second step exactly, so the tiny starting moment is not carried along; step i then
    // stands at (i - 1) * dM.
    if (i == 2) M = dM;
    // Keeps the last step just below the ultimate moment, where rounding in the summed steps could
    // otherwise pass it.
    M = std::min(M, Mu - 1e-9);
    Lasten(Q, M);
    L.M[i] = M;
    Zugast(Q, 1);
    Gleichgewicht_suchen();
    L.kI[i] = Bem_kappa;
    if (!gerissen) {
      L.kII[i] = Bem_kappa, L.eps_b[i] = QS_eps_unten, L.eps_s[i] = QS_eps_Bew;
      // Adding kappa times h to the strain at one edge gives the strain at the opposite edge,
      // whose elastic stress is compared with the tensile strength. For kappa = 0.0005, h = 0.5,
      // an edge strain of -0.00015 and E = 30000 the stress is 0.0001 * 30000 = 3.0.
      if ((Bem_kappa * Q.h + QS_eps_unten) * E >= Beton_fctm) {
        L.Riss.i = i, L.Riss.M = M;
        Zustand_lesen(L.Riss);
        L.eps_sr1 = QS_eps_Bew;
        // The same moment is solved again without concrete tension. The two steel strains, before
        // and after, give the jump needed for tension stiffening. The step itself keeps its
        // uncracked values in kII; the cracked ones begin with the next step.
        Zugast(Q, 0);
        Lasten(Q, M);
        Gleichgewicht_suchen();
        L.Riss_II.i = i, L.Riss_II.M = M;
        Zustand_lesen(L.Riss_II);
        L.eps_sr2 = QS_eps_Bew;
        gerissen = true;
      }
    } else {
      Zugast(Q, 0);
      Lasten(Q, M);
      Gleichgewicht_suchen();
      L.kII[i] = Bem_kappa, L.eps_b[i] = QS_eps_unten, L.eps_s[i] = QS_eps_Bew;
    }
    M += dM;
  }
  // Leaves the tension branch off for whatever is calculated next.
  Zugast(Q, 0);
  // The last step was solved slightly below the ultimate moment; the true ultimate state now takes
  // its place. This has to precede the searches, which run up to step n. kI[n] is left as
  // calculated.
  L.M[n] = L.M[0], L.kII[n] = L.kII[0], L.eps_b[n] = L.eps_b[0], L.eps_s[n] = L.eps_s[0];

  const double ey = Fliessdehnung(Q);
  Ereignis_suchen(
      L, n, [&](int i) { return L.eps_s[i]; }, ey, true, L.Fliessen_Zug);
  // The strain at depth d2 from the edge of eps_b, i.e. in the upper steel, is looked for on its
  // way down through the negative yield strain.
  Ereignis_suchen(
      L, n, [&](int i) { return L.kII[i] * Q.d2 + L.eps_b[i]; }, -ey, false, L.Fliessen_Druck);
  // Default strain limit of the concrete; for Betonart C the third point of the material's own law
  // replaces it, provided the law has that many points.
  double eps_lim = -0.002;
  if (Q.Betonart == 'C' && Material_gueltig(m) && Varnok_Material[m].eps.size() > 2)
    eps_lim = Varnok_Material[m].eps[2];
  Ereignis_suchen(
      L, n, [&](int i) { return L.eps_b[i]; }, eps_lim, false, L.Betongrenze);
  if (L.Betongrenze.i > 0) {
    // Its strains are those of the step, moment and curvature interpolated.
    L.Betongrenze.eps_b = L.eps_b[L.Betongrenze.i], L.Betongrenze.eps_s = L.eps_s[L.Betongrenze.i];
  }
  // From here on place 0 repeats the first step, and the ultimate state is found in place n and in
  // L.Bruch.
  L.M[0] = L.M[1], L.kII[0] = L.kII[1], L.kI[0] = L.kI[1], L.eps_b[0] = L.eps_b[1], L.eps_s[0] = L.eps_s[1];
  return 1;
}

// Solves one moment for up to three states: k = 1 without creep, 2 with creep, 3 with shrinkage
// and any creep. Each is calculated with and without concrete tension and then mixed. A state
// whose input is zero is skipped and keeps its initial values. The two cracking strains come from
// MKappa_Linie_berechnen, which must have run before. Any failed step ends the whole calculation
// with 0.
int MKappa_Zeitwerte_berechnen(StbQuerschnitt &Q, double M, MKappa_Zeitwerte &Z, double eps_sr1,
                               double eps_sr2) {
  // The cracking stress stays that of the line at t = 0 and serves all three states.
  const double sig_sr = Stahlspannung_aus_Dehnung(eps_sr2);
  // Betonart V is looked up under C, so class 30 gives the name "C-30" for both.
  const char Art = Q.Betonart == 'V' ? 'C' : Q.Betonart;
  const std::string Name = Text_formatiert("%c-%i", Art, Q.Betonklasse);
  const int m = Betonmaterial();
  for (int k = 1; k <= 3; ++k) {
    if (k == 2 && Q.phi == 0) continue;
    if (k == 3 && Q.Wert2 == 0) continue;
    // Wert2 is in mm/m with shrinkage negative; -0.3 becomes a pre-strain of +0.0003.
    const double Vordehnung = k == 3 ? -Q.Wert2 / 1000 : 0, phi = k == 1 ? 0 : Q.phi;
    // The old code's lines know no creep: at t = 0 the transfer's line stands.
    if (Art == 'C') {
      if (!BetonC_setzen(m, Name, 0, Q.Gesetz, Vordehnung, phi, Q.gamma_c)) return 0;
    } else if (k > 1) {
      return 0;
    }
    Lasten(Q, M);
    Zugast(Q, 1);
    if (Gleichgewicht_suchen() <= 0) return 0;
    Z.kI[k] = Bem_kappa;
    Zugast(Q, 0);
    Lasten(Q, M);
    if (Gleichgewicht_suchen() <= 0) return 0;
    Z.kII[k] = Bem_kappa, Z.eps_b[k] = QS_eps_unten, Z.eps_s[k] = QS_eps_Bew;
    const double b = Zugversteifung_Beiwert(Stahlspannung_aus_Dehnung(Z.eps_s[k]), sig_sr, Q.beta_t, eps_sr2,
                                            eps_sr1, Z.eps_s[k]);
    // kI changes its meaning here: it held the uncracked curvature and now holds the one with
    // tension stiffening, which is what the page prints.
    Z.kI[k] = b * Z.kII[k] + (1 - b) * Z.kI[k];
  }
  return 1;
}

namespace {

std::string Linie(char c) {
  std::string s;
  Zeichenkette_wiederholen(s, 72, c);
  return s;
}

// Table columns of one state: M, eps_b, eps_s, sig_s, kappa, EI, EI/EI_B.
struct Spalten {
  // kappa0 is the curvature at practically zero moment, as an eccentric normal force or
  // unsymmetric steel produces it. Subtracting it leaves the part due to the moment: M = 0.1, k =
  // 0.006 and kappa0 = 0.001 give EI = 20 MNm², printed as 20000 kNm². A zero difference gives 0.
  double EI_B = 0, kappa0 = 0;
  double EI(double M, double k) const { return k - kappa0 != 0 ? M / (k - kappa0) : 0; }
  double Verhaeltnis(double M, double k) const { return EI_B != 0 ? EI(M, k) / EI_B : 0; }
};

// The factor 1000 turns MNm into kNm, strains into mm/m, curvatures from 1/m into 1/km and
// stiffness from MNm² into kNm².
std::string Zeile_Punkt(const char *Kopf, const MKappa_Punkt &P, const Spalten &S) {
  return Text_formatiert("%s:%8.2lf  %5.2lf  %6.2lf  %6.1lf  %6.2lf %8.0lf  %5.3lf", Kopf, 1000 * P.M,
                         1000 * P.eps_b, 1000 * P.eps_s, Stahlspannung_aus_Dehnung(P.eps_s), 1000 * P.kappa,
                         1000 * S.EI(P.M, P.kappa), S.Verhaeltnis(P.M, P.kappa));
}

void Querschnittszeilen(const StbQuerschnitt &Q, std::vector<std::string> &Z) {
  const char c = Q.Betonart == 'C' ? 'h' : 'd';
  switch (Q.Form) {
    case 4:
      Z.push_back(Text_formatiert("Kreis-Querschn. :  h =%5.1lf  cm", 100 * Q.h));
      break;
    case 1:
    case 2:
      Z.push_back(Text_formatiert(Q.Form == 1
                                      ? "PlaBa (Pl.ob)   :  b/h/bf/hf =%5.1lf /%5.1lf /%5.1lf /%5.1lf cm"
                                      : "PlaBa (Pl.un)   :  b/h/bf/hf =%5.1lf /%5.1lf /%5.1lf /%5.1lf cm",
                                  100 * Q.b, 100 * Q.h, 100 * Q.b_oben, 100 * Q.h_oben));
      break;
    case 7:
      Z.push_back(Text_formatiert("Trapez-Quschn.  :  bu/bo/h :%5.1lf /%5.1lf /%5.1lf cm", 100 * Q.b_unten,
                                  100 * Q.b_oben, 100 * Q.h));
      break;
    case 6:
      Z.push_back(Text_formatiert("Platte          :  %c =%5.1lf cm", c, 100 * Q.h));
      break;
    default:
      Z.push_back(Text_formatiert("Rechteck-Quschn.:  b/%c =%5.1lf /%5.1lf cm", c, 100 * Q.b, 100 * Q.h));
  }
  Z.push_back(Text_formatiert("Normalkraft     :  N =%7.2lf kN", Q.NEd));
  if (Q.Betonart == 'C')
    Z.push_back(Text_formatiert("Materialien     :  Beton %c %d mit Gam_C=%4.2lf,    BSt %d mit Gam_S=%4.2lf",
                                Q.Betonart, Q.Betonklasse, Q.gamma_c, Q.Stahl, Q.gamma_s));
  else
    Z.push_back(
        Text_formatiert("Materialien     :  Beton %c %d      BSt %d", Q.Betonart, Q.Betonklasse, Q.Stahl));
  // A circular section carries its whole steel in As[1], related here to the circle's area; the
  // layer list below does not apply to it.
  if (Q.Form == 4) {
    Z.push_back(Text_formatiert("                   tot-As =%5.1lf cm² (%3.1lf %%)  Lage d1 =%5.1lf cm",
                                10000 * Q.As[1], 100 * Q.As[1] / (M_PI * Q.h * Q.h / 4), 100 * Q.d1));
    return;
  }
  Z.push_back(Text_formatiert("Bewehrungen     :  tot-rho =%5.2lf %%",
                              (Q.As[0] + Q.As[1] + Q.As[2] + Q.As[3]) / (Q.b * Q.h) * 100));
  struct Lage {
    int k;
    double d;
    const char *Text;
  };
  // Listed from top to bottom of the section, which is not the order of the indices in As. Empty
  // layers print no row.
  for (const Lage &l :
       {Lage{0, Q.d2, "                   oben  As2 =%5.1lf cm²   Lage d2 =%5.1lf cm von oben"},
        Lage{3, Q.d2s, "                   oben  As2'=%5.1lf cm²   Lage d2'=%5.1lf cm von oben"},
        Lage{4, Q.d3, "                   Mitte As3 =%5.1lf cm²   Lage d3 =%5.1lf cm von unt."},
        Lage{2, Q.d1s, "                   unten As1'=%5.1lf cm²   Lage d1'=%5.1lf cm von unt."},
        Lage{1, Q.d1, "                   unten As1 =%5.1lf cm²   Lage d1 =%5.1lf cm von unt."}})
    if (Q.As[l.k] != 0) Z.push_back(Text_formatiert(l.Text, 10000 * Q.As[l.k], 100 * l.d));
}

}  // namespace

// Takes the section over, calculates the line, mixes in tension stiffening, and then fills the
// marks and the table. Lengths and areas are in m and m², Q.NEd and MEd in kN and kNm. S is
// emptied first and marked valid at the very end, so after an early return the sheet shows its
// frame alone.
int MKappa_Seite_berechnen(StbQuerschnitt &Q, double MEd, MKappa_Seite &S) {
  S = MKappa_Seite();
  Bemessungsdaten_uebernehmen(&Q);
  if (Q.As[0] + Q.As[1] + Q.As[2] + Q.As[3] + Q.As[4] == 0) {
    Meldung_zeigen(Meldung_Warnung, "Achtung", "unvollständige As-Eingabe");
    return 0;
  }
  // A refused section has told its reason.
  if (!StbQuerschnitt_uebernehmen(Q)) return 0;
  MKappa_aktiv = 1;
  const int n = MKappa_Schritte;
  MKappa_Linie L;
  if (!MKappa_Linie_berechnen(Q, n, L)) {
    Meldung_zeigen(Meldung_Warnung, "Achtung", "Nachweisfehler in Varnok");
    return 0;
  }
  const double bt = Q.beta_t;
  // The second curve has one point more than the first: it reaches step n with tension stiffening
  // and then runs level to the ultimate curvature.
  L.M[n + 1] = L.M[n];
  const double sig_sr = Stahlspannung_aus_Dehnung(L.eps_sr2);
  // The slope of the uncracked line has to be taken before the loop below overwrites kI. Using a
  // difference of two steps removes the curvature caused by the normal force.
  const double dk = L.kI[3] - L.kI[1];
  const double EI_i = dk != 0 ? (L.M[3] - L.M[1]) / dk : 0;
  for (int i = 1; i <= n; ++i) {
    // Up to the cracking moment the uncracked curvature already in kI is the right one.
    if (bt > 0 && L.Riss.i > 0 && L.Riss.M >= L.M[i]) continue;
    const double b = Zugversteifung_Beiwert(Stahlspannung_aus_Dehnung(L.eps_s[i]), sig_sr, bt, L.eps_sr2,
                                            L.eps_sr1, L.eps_s[i]);
    L.kI[i] = b * L.kII[i] + (1 - b) * L.kI[i];
  }
  L.kI[n + 1] = L.kII[n];
  L.kI[0] = L.kI[1];
  Spalten Sp;
  // Read after the mixing, so that the reference belongs to the same curve as the printed
  // curvatures.
  Sp.kappa0 = L.kI[1];
  Sp.EI_B = Q.Ecm * Q.Ic;

  S.n = n;
  S.M = L.M, S.kII = L.kII, S.kI = L.kI;
  S.zweite_Kurve = bt > 0;
  S.NEd = Q.NEd;

  // Marks of the characteristic points.
  if (L.Riss.i > 0 && L.Riss.M > 0)
    S.Marken.push_back({L.Riss.kappa, L.Riss.kappa, L.Riss.M, 1, Linie_gestrichelt_25, "R", 1.5, -0.5, 2});
  if (L.Fliessen_Zug.i > 0 && Q.As[1] > 0)
    S.Marken.push_back({L.kI[L.Fliessen_Zug.i], L.Fliessen_Zug.kappa, L.Fliessen_Zug.M, 2,
                        Linie_gestrichelt_25, "Z", 1, 0, 2});
  if (L.Fliessen_Druck.i > 0 && Q.As[0] > 0)
    S.Marken.push_back({L.Fliessen_Druck.kappa, L.Fliessen_Druck.kappa, L.Fliessen_Druck.M, 3,
                        Linie_gestrichelt_25, "D", 1, 0, 2});
  if (L.Betongrenze.i > 0)
    S.Marken.push_back({L.Betongrenze.kappa, L.Betongrenze.kappa, L.Betongrenze.M, 1, Linie_gestrichelt_25,
                        "B", 1, -0.5, 2});
  // Remembers the index of the mark pushed next. Drawing needs it to place the normal force label,
  // because a further mark may follow.
  S.Ultimativ = static_cast<int>(S.Marken.size());
  S.Marken.push_back({L.kII[n], L.kII[n], L.Bruch.M, 0, 0, "U", 1, 3, 3});

  // The table.
  auto &Z = S.Zeilen;
  Z.push_back(Linie('-'));
  Z.push_back(Text_formatiert("Position        :  %s", Q.Texte[3].c_str()));
  if (Q.Gesetz == 3)
    Z.push_back("Momenten-Krümmungs-Beziehung mit sig-eps-Linie nach DIN 1045-1, Bild 22");
  else if (Q.Gesetz == 2)
    Z.push_back("Momenten-Krümmungs-Beziehung mit sig-eps-Linie nach DIN 1045-1, Bild 23");
  else
    Z.push_back("Momenten-Krümmungs-Beziehung für eine lineare sig-eps-Li. (sig=eps*Ecm)");
  if (bt >= 0.39)
    Z.push_back("Ermittlung von kappa mit Zugversteifung für Kurzzeitbelastung (BK 2004)");
  else if (bt >= 0.24)
    Z.push_back("Ermittlung von kappa mit Zugversteifung für Dauerbelastung (BK 2004)");
  else if (bt == 0)
    Z.push_back("Ermittlung von kappa ohne Zugversteifung ");
  else
    Z.push_back("Ermittlung von kappa ohne Ansatz der Zugfestigkeit des Betons");
  Z.push_back(Linie('-'));
  Querschnittszeilen(Q, Z);
  Z.push_back(Text_formatiert("k + s           :  Kriechen: phi =%4.2lf    Schwinden: ecs =%4.2lf [mm/m]",
                              Q.phi, Q.Wert2));
  // Shrinkage shortens the concrete: a positive value is swelling and gives a smaller curvature.
  if (Q.Wert2 > 0) Z.push_back("Hinweis         :  ecs > 0 wirkt als Quellen (Schwinden negativ eingeben)");
  Z.push_back(Linie('.'));
  Z.push_back("M-Kappa-Verlauf :    M     eps.b   eps.s   sig.s   kappa    EI   EI/EI_B");
  Z.push_back("für  k+s = 0        kNm     mm/m    mm/m   N/mm²   1/km     kNm² ");
  Z.push_back(Linie('.'));
  Z.push_back(Text_formatiert("   EI_B des reinen Betonquerschnittes mit Gam_C=1.00    %9.0lf  1.000",
                              1000 * Sp.EI_B));
  Z.push_back(Text_formatiert("   EI_i im Zustand I                  mit Gam_C=%4.2lf    %9.0lf  %5.3lf",
                              Q.gamma_c, 1000 * EI_i, Sp.EI_B != 0 ? EI_i / Sp.EI_B : 0));
  // Rows of the events in the order they occur; equal steps keep this order.
  struct Ereignis {
    int i, Art;
  };
  std::vector<Ereignis> E;
  if (L.Riss.i >= 0) E.push_back({L.Riss.i, 0});
  if (L.Fliessen_Zug.i >= 0) E.push_back({L.Fliessen_Zug.i, 1});
  if (L.Fliessen_Druck.i >= 0) E.push_back({L.Fliessen_Druck.i, 2});
  if (L.Betongrenze.i >= 0) E.push_back({L.Betongrenze.i, 3});
  std::stable_sort(E.begin(), E.end(), [](const Ereignis &a, const Ereignis &b) { return a.i < b.i; });
  for (const Ereignis &e : E) {
    switch (e.Art) {
      case 0:
        if (L.Riss.M > 0) {
          Z.push_back(Zeile_Punkt("   M-Riss  I    ", L.Riss, Sp));
          const MKappa_Punkt &P = L.Riss_II;
          Z.push_back(Text_formatiert("   M-Riss II    :%8.2lf  %5.2lf  %6.2lf  %6.1lf  ", 1000 * P.M,
                                      1000 * P.eps_b, 1000 * P.eps_s, Stahlspannung_aus_Dehnung(P.eps_s)));
        } else {
          // Blank rows stand in for the two cracking rows, so the table keeps its length when the
          // section is cracked from the start.
          Z.push_back(" "), Z.push_back(" ");
        }
        break;
      case 1:
        Z.push_back(Zeile_Punkt("   M-FliZ       ", L.Fliessen_Zug, Sp));
        break;
      case 2:
        Z.push_back(Zeile_Punkt("   M-FliD       ", L.Fliessen_Druck, Sp));
        break;
      default:
        Z.push_back(Zeile_Punkt("   M-FliB       ", L.Betongrenze, Sp));
        break;
    }
  }
  MKappa_Punkt U = L.Bruch;
  U.kappa = L.kII[n], U.eps_b = L.eps_b[n], U.eps_s = L.eps_s[n];
  Z.push_back(Zeile_Punkt("   M-u          ", U, Sp));
  Z.push_back(Linie('.'));

  // The entered moment; zero is evaluated just above it.
  const double Mw = MEd / 1000;
  // Puts the entered moment back, since the calculation of the line left the ultimate moment in
  // Q.MEd.
  Q.MEd = Mw * 1000;
  const double M1 = Mw == 0 ? 1e-6 : Mw;
  MKappa_Zeitwerte T;
  const int ok = MKappa_Zeitwerte_berechnen(Q, M1, T, L.eps_sr1, L.eps_sr2);
  Z.push_back(Text_formatiert("Werte für    M  =%8.2lf", M1 * 1000));
  // Tested before the result of the time values: a moment beyond the ultimate one can make the
  // equilibrium fail, and the user should then read the actual cause.
  if (Mw > L.Bruch.M) {
    Z.push_back(Text_formatiert("Fehler          :  M =%8.2lf kNm  unzulässig groß", std::fabs(MEd)));
    ++nEingabeFehler;
  } else if (!ok) {
    Meldung_zeigen(Meldung_Warnung, "Achtung", "Nachweisfehler in Varnok");
  } else {
    auto Zeit = [&](const char *Kopf, int k, bool mit_EI) {
      const double sig = Stahlspannung_aus_Dehnung(T.eps_s[k]);
      if (mit_EI)
        return Text_formatiert("%s:          %5.2lf  %6.2lf  %6.1lf  %6.2lf %8.0lf  %5.3lf", Kopf,
                               1000 * T.eps_b[k], 1000 * T.eps_s[k], sig, 1000 * T.kI[k],
                               1000 * Sp.EI(M1, T.kI[k]), Sp.Verhaeltnis(M1, T.kI[k]));
      // The shrinkage state prints no stiffness: part of its curvature arises without any moment,
      // and kappa0 does not contain that part.
      return Text_formatiert("%s:          %5.2lf  %6.2lf  %6.1lf  %6.2lf          ", Kopf, 1000 * T.eps_b[k],
                             1000 * T.eps_s[k], sig, 1000 * T.kI[k]);
    };
    Z.push_back(Zeit("   Zeit    t=0  ", 1, true));
    if (Q.phi != 0 || Q.Wert2 != 0) Z.push_back("   Zeit   t=oo ");
    if (Q.phi != 0) Z.push_back(Zeit("   mit k ohne s ", 2, true));
    if (Q.Wert2 != 0) Z.push_back(Zeit("   mit k und  s ", 3, false));
    S.Marken.push_back({T.kI[1], T.kI[1], M1, 0, Linie_voll, "", 1, 0, 2});
  }
  Z.push_back(Linie('.'));
  for (int i = 0; i < 3; ++i) Z.push_back(" ");
  S.gueltig = 1;
  return 1;
}

namespace {

// Labels along an axis in the order of their places, each at least Abstand on from the one
// before (a negative Abstand runs down the axis).
void auseinanderruecken(std::vector<std::pair<double, std::string>> &L, double Abstand) {
  // Multiplying by Abstand sorts upwards for a positive distance and downwards for a negative one.
  std::stable_sort(L.begin(), L.end(),
                   [&](const auto &a, const auto &b) { return Abstand * a.first < Abstand * b.first; });
  // Each label is compared with its predecessor's final place, so a shift passes on along the row.
  // With a distance of -4 the places 50, 48, 30 become 50, 46, 30.
  for (size_t k = 1; k < L.size(); ++k)
    if (Abstand > 0 ? L[k].first < L[k - 1].first + Abstand : L[k].first > L[k - 1].first + Abstand)
      L[k].first = L[k - 1].first + Abstand;
}

}  // namespace

void MKappa_Blatt_zeichnen(Zeichenflaeche &dc, const MKappa_Seite &S) {
  Seitenrahmen_zeichnen(dc);
  if (!S.gueltig) return;
  Schriftart = "Courier New";
  const int Groesse = 320;
  double sx = 0, sy = 0;
  // Also delivers the scales sx and sy, with which all marks and axis labels below are placed.
  XY_Diagramm_zeichnen(dc, Fenster_Diagramm, Farbe_Schwarz, S.n, S.kII, S.M, "", "", {}, {}, 0, Kasten, sx,
                       sy);
  if (S.zweite_Kurve) {
    double sx2 = 0, sy2 = 0;
    XY_Diagramm_zeichnen(dc, Fenster_Diagramm, Farbe_Blau, S.n + 1, S.kI, S.M, "", "", {}, {}, 0, Kasten, sx2,
                         sy2);
  }
  const int w = Fenster_Diagramm;
  Text_gedreht_schreiben(dc, w, 0, Kasten.Hoehe + 10,
                         "Charakteristik des Momenten-Krümmungs-Verlaufes für t=0", Groesse, 0, Schriftart);
  const Farbwert Farben[4] = {Farbe_Schwarz, Farbe_Gruen, Farbe_Blau, Farbe_Rot};
  double xU = 0, yU = 0;
  // Labels on the two axes: place along the axis and text.
  std::vector<std::pair<double, std::string>> Kruemmungen, Momente;
  for (size_t k = 0; k < S.Marken.size(); ++k) {
    const MKappa_Marke &m = S.Marken[k];
    const double x = m.x_kappa * sx, y = m.M * sy;
    const Farbwert f = Farben[std::clamp(m.Farbe, 0, 3)];
    if (m.Stil != 0) {
      // Two guide lines lead from each axis to the point on the curve; a mark with Stil 0, such as
      // the ultimate one, has none.
      Linie_zeichnen(dc, w, m.Stil, Schrift_Faktor[1], f, x, 0, x, y);
      Linie_zeichnen(dc, w, m.Stil, Schrift_Faktor[1], f, 0, y, x, y);
    }
    Kruemmungen.push_back({x - 1.5, Text_formatiert("%6.2lf", 1000 * m.Beschriftung_kappa)});
    Momente.push_back({y + m.dy_Moment, Text_formatiert("%7.1lf", 1000 * m.M)});
    if (!m.Buchstabe.empty())
      Text_gedreht_schreiben(dc, w, x + m.dx, y + m.dy, m.Buchstabe, Groesse, 0, Schriftart);
    if (static_cast<int>(k) == S.Ultimativ) xU = x, yU = y;
  }
  // Values close together would print over each other: the moments from the top down each
  // a line below the one above, the curvatures from the left each a line right of the one before.
  const double Zeile = 1.1 * Groesse / 100.0 / (VP_Massstab[w] > 0 ? VP_Massstab[w] : 1.0);
  auseinanderruecken(Kruemmungen, Zeile);
  for (const auto &[x, t] : Kruemmungen) Text_gedreht_schreiben(dc, w, x, -12, t, Groesse, -900, Schriftart);
  auseinanderruecken(Momente, -Zeile);
  for (const auto &[y, t] : Momente) Text_gedreht_schreiben(dc, w, -16, y, t, Groesse, 0, Schriftart);
  Text_gedreht_schreiben(dc, w, 0, -15, "Krümmungen [1/km]", Groesse, 0, Schriftart);
  Text_gedreht_schreiben(dc, w, -20, 0, "Momente [kNm]", Groesse, -900, Schriftart);
  // Stands near the middle of the straight line from the origin to the ultimate point.
  Text_gedreht_schreiben(dc, w, xU / 2 - 10, yU / 2, Text_formatiert(" N =%7.2lf kN", S.NEd), Groesse, 0,
                         Schriftart);
  double y = 250;
  for (const std::string &z : S.Zeilen) {
    Text_gedreht_schreiben(dc, 1, 20, y, z, 400, 0, "Courier New");
    y -= 4;
  }
}

namespace {

// Holds the pending request together with the last calculated page, so that redrawing needs no new
// calculation.
struct Anforderung {
  int offen = 0;
  StbQuerschnitt Q;
  double MEd = 0;
  MKappa_Seite Seite;
} MKappa_Stand;

}  // namespace

// Stores copies and calculates nothing yet; a second request before the page is prepared replaces
// the first.
void MKappa_anfordern(const StbQuerschnitt &Q, double MEd) {
  MKappa_Stand.offen = 1;
  MKappa_Stand.Q = Q;
  MKappa_Stand.MEd = MEd;
}

void MKappa_Seite_vorbereiten() {
  Fenstertitel_setzen(Text_formatiert("%s  -  M-Kappa", Eingabedatei_Name.c_str()));
  if (!MKappa_Stand.offen) return;
  // Cleared before the calculation, so a request that fails is not repeated, with its messages,
  // each time the page is prepared.
  MKappa_Stand.offen = 0;
  MKappa_Seite_berechnen(MKappa_Stand.Q, MKappa_Stand.MEd, MKappa_Stand.Seite);
  // The tool can append the table to the list appendix.
  RQ_Ergebniszeilen = MKappa_Stand.Seite.Zeilen;
}

// Draws what MKappa_Seite_vorbereiten has stored, so that has to run first after a new request.
void MKappa_Seite_zeichnen(Zeichenflaeche &dc) { MKappa_Blatt_zeichnen(dc, MKappa_Stand.Seite); }

// The reference points to the stored page itself; its contents change with the next calculation or
// reset.
const MKappa_Seite &MKappa_Ergebnis() { return MKappa_Stand.Seite; }

// Drops the pending request as well as the finished page; until the next calculation the sheet is
// drawn without curve and table.
void MKappa_zuruecksetzen() { MKappa_Stand = Anforderung(); }
