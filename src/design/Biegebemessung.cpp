// Reinforced-concrete bending design of one section.
#include "design/Biegebemessung.h"

#include <algorithm>
#include <cmath>

#include "design/Knicksicherheit.h"
#include "design/StbQuerschnitt.h"
#include "design/StbQuerschnitt_Uebernahme.h"
#include "jx_Lib/Allg_fnc.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Schnittkraefte.h"
#include "stressstrain/Varnok_Querschnitt.h"

// Finds by bisection the steel area, or the moment, at which a concrete section just keeps strain
// equilibrium. Querschnitt_bemessen copies the record into the globals below, loads the section
// into the engine and branches to one task. The area searches write trial areas into the record,
// hand them over through Versuch and read strains back from the QS_ globals. Those globals belong
// to the latest trial, carried or not, so a search has to save the strains of each carried trial.
char Bem_Betonart = 'C';
int Bem_Betonklasse = 0, Bem_Stahl = 500, Bem_Modus = 0;
double Bem_b = 0, Bem_h = 0;
double Bem_Lage[5] = {}, Bem_z[5] = {}, Bem_As[5] = {};
double Bem_N = 0, Bem_M = 0;
double Bem_Gamma = 1, Bem_Gamma_Vorgabe = 1, Bem_gamma_c = 1, Bem_gamma_s = 1, Bem_rho_max = 0.08;
int Bem_maxIter = 100, Bem_Schritte = 0;
double Bem_Tol_N = 1e-7, Bem_Tol_M = 1e-7, Bem_Tol_As = 5.1e-8;
double Bem_eps_m = 0, Bem_kappa = 0;
int Bem_Ergebnis = 0;
double Beton_Ecm = 0, Beton_fcd = 0, Beton_fctm = 0, Beton_eps_cr = 0, Beton_eps_c2 = 0, Beton_tau[4] = {};
double Stahl_E = 0, Stahl_fyd = 0;
int Stahl_nStuecke = 0;
double Stahl_sig[5] = {}, Stahl_eps[5] = {};

namespace {

// Converts kN and kNm to MN and MNm with the current Bem_Gamma, so that factor must be set first:
// 1000 kN at 1.75 become 1.75 MN. The moment changes sign between record and engine.
void Lasten_setzen(const StbQuerschnitt *Q, double M) {
  QS_N = Bem_Gamma * Q->NEd / 1000;
  QS_Mz = -Bem_Gamma * M / 1000;
  QS_My = 0;
}

// Relative compression depth, compression negative: -0.0035 and 0.005 give 0.0035 / 0.0085 = 0.41.
// Strains of equal sign return early, so the denominator cannot become 0.
double xd_aus(double ec, double es) {
  if (ec < 0 && es < 0) return 1;
  if (ec >= 0 && es >= 0) return 0;
  return ec / (ec - es);
}

// Places the bars of the record's areas and solves: > 0 carried.
int Versuch(StbQuerschnitt *Q) {
  Bewehrungspunkte_setzen(*Q);
  return Gleichgewicht_suchen();
}

// The permitted total less the three fixed layers, halved: 0.08 of 0.15 m² leaves 0.006 m² for
// each main layer. Clamped to 0 when the fixed bars use up the limit.
double Amax_von(const StbQuerschnitt *Q) {
  return std::max((Q->rho_max * Q->Ac - Q->As[2] - Q->As[3] - Q->As[4]) / 2, 0.0);
}

}  // namespace

// For sig_s 200, rho 0.02667, fct 3, Es 200000 and Ecm 32000 the denominator is 200 - 52.5 =
// 147.5; ds1 is 130 and ds2 90, so the result 90 means 18 mm for a 0.2 mm crack.
double Grenzdurchmesser_berechnen(double sig_s, double rho, double fct, double Es, double Ecm) {
  if (!(sig_s > 0) || !(rho > 0)) return 0;
  const double ae = Ecm > 0 ? Es / Ecm : 0;
  const double Nenner = std::max(sig_s - 0.4 * fct / rho * (ae * rho + 1), 0.6 * sig_s);
  const double ds1 = 3.6 * Es * rho / Nenner;
  const double ds2 = 6 * Es * fct / (sig_s * sig_s);
  return std::min(ds1, ds2);
}

void Betonkennwerte_setzen(char Art, int k) {
  if (Art == 'B') {
    struct Zeile {
      int k;
      double fcd, Ecm, tau[4];
    };
    static const Zeile T[] = {{15, -10.5, 26000, {0.35, 0.5, 1.2, 2.0}},
                              {25, -17.5, 30000, {0.5, 0.75, 1.8, 3.0}},
                              {35, -23, 34000, {0.6, 1.0, 2.4, 4.0}},
                              {45, -27, 37000, {0.7, 1.1, 2.7, 4.5}},
                              {55, -30, 39000, {0.8, 1.25, 3.0, 5.0}}};
    // A number between the classes takes the next lower class (the safe side).
    const Zeile *z = &T[0];
    // The rows ascend, so the last one not above k wins: 40 takes the row of 35, and a number
    // below 15 keeps the first row.
    for (const Zeile &r : T)
      if (k >= r.k) z = &r;
    Beton_fcd = z->fcd, Beton_Ecm = z->Ecm;
    for (int i = 0; i < 4; ++i) Beton_tau[i] = z->tau[i];
    Beton_fctm = 0.3 * std::pow(-Beton_fcd, 2.0 / 3);
    Beton_eps_cr = Beton_fctm / Beton_Ecm;
  } else if (Art == 'C' || Art == 'V') {
    // Needs Bem_gamma_c from before the call: class 30 with 1.5 gives -17, while 'V' gives -38
    // without a factor.
    Beton_fcd = Art == 'C' ? -0.85 * k / Bem_gamma_c : -(k + 8.0);
    Beton_Ecm = 9500 * std::cbrt(k + 8.0);
    Beton_eps_c2 = -0.002;
    Beton_fctm = Art == 'C' && k > 51 ? 2.12 * std::log(1 + (k + 8.0) / 10) : 0.3 * std::pow(k, 2.0 / 3);
    Beton_eps_cr = Beton_fctm / Beton_Ecm;
  }
}

// Builds a line through four points, symmetric about zero, at indices 1 to 4. 'C' with a factor of
// 1.15 yields at 434.8 and 0.00217 and rises to 456.5 at 0.025; 'B' stays level after yielding.
void Stahlkennlinie_setzen(char Art, int Stahl) {
  double fyd = 0, ft = 0, eu = 0;
  Stahl_E = 0;
  if (Art == 'B') {
    Stahl_E = 210000, fyd = Stahl / Bem_gamma_s, ft = fyd, eu = 0.005;
  } else if (Art == 'C' || Art == 'V') {
    Stahl_E = 200000, fyd = 500 / Bem_gamma_s, ft = 525 / Bem_gamma_s, eu = 0.025;
  }
  const double eyd = Stahl_E > 0 ? fyd / Stahl_E : 0;
  Stahl_fyd = fyd;
  Stahl_nStuecke = 3;
  Stahl_eps[1] = -eu, Stahl_sig[1] = -ft;
  Stahl_eps[2] = -eyd, Stahl_sig[2] = -fyd;
  Stahl_eps[3] = eyd, Stahl_sig[3] = fyd;
  Stahl_eps[4] = eu, Stahl_sig[4] = ft;
}

void Bemessungsdaten_uebernehmen(StbQuerschnitt *Q) {
  Bem_Modus = Q->Modus;
  Bem_b = Q->b, Bem_h = Q->h;
  const double L[5] = {Q->d2, Q->d1, Q->d1s, Q->d2s, Q->d3};
  for (int i = 0; i < 5; ++i) Bem_Lage[i] = L[i], Bem_As[i] = Q->As[i];
  Bem_Betonart = Q->Betonart, Bem_Betonklasse = Q->Betonklasse, Bem_Stahl = Q->Stahl;
  Bem_rho_max = Q->rho_max;
  Bem_Gamma_Vorgabe = Q->Gamma;
  Bem_N = Q->NEd / 1000;
  Bem_M = std::fabs(Q->MEd_Bem) / 1000;
  Bem_Gamma = Q->Betonart == 'B' ? 1.75 : 1.0;
  Bem_maxIter = 100, Bem_Schritte = 0;
  Bem_Tol_N = Bem_Tol_M = 1e-7;
  Bem_Tol_As = 5.1e-8;
  // Bem_z starts with the layer of d1, Bem_Lage and Bem_As with that of d2. For h 0.5 and both
  // distances 0.05 the first two ordinates are 0.20 and -0.20.
  const double s = Q->h / 2;
  Bem_z[0] = s - Q->d1, Bem_z[1] = Q->d2 - s, Bem_z[2] = s - Q->d1s, Bem_z[3] = Q->d2s - s,
  Bem_z[4] = s - Q->d3;
  Bem_eps_m = Bem_kappa = 0;
  // The partial factors have to stand before the two material calls, which divide by them.
  Bem_gamma_c = Bem_gamma_s = 1.0;
  if (Q->Betonart == 'C') Bem_gamma_c = Q->gamma_c, Bem_gamma_s = Q->gamma_s;
  Betonkennwerte_setzen(Q->Betonart, Q->Betonklasse);
  Q->Ecm = Beton_Ecm;
  // Runs after Betonkennwerte_setzen, which would otherwise overwrite the 0 with a tensile
  // strength.
  if (Q->beta_t < 0) Beton_fctm = 0;
  Stahlkennlinie_setzen(Q->Betonart, Q->Stahl);
}

// Stretches the strain plane until concrete reaches -3.5 or steel 5 per mille, whichever comes
// first, and takes the factor from the steel strain s there: 2.1 up to 0, 1.75 from 3, linear
// between. Strains of -1.75 and 1 double to s = 2, giving 1.867. A positive Bem_Gamma_Vorgabe
// leaves Bem_Gamma untouched.
void Sicherheitsbeiwert_aktualisieren() {
  if (Bem_Gamma_Vorgabe > 0) return;
  const double ec = 1000 * QS_eps_unten, es = 1000 * QS_eps_Bew;
  const double fc = ec < 0 && std::fabs(ec) > 1e-9 ? -3.5 / ec : 1;
  const double fs = es > 1e-9 ? 5 / es : 1;
  const double s = std::min(fc, fs) * es;
  Bem_Gamma = s <= 0 ? 2.1 : s >= 3 ? 1.75 : 2.1 - 0.35 * s / 3;
  if (QS_eps_oben > 0 && QS_eps_unten > 0) Bem_Gamma = 1.75;
}

// The factor depends on the strains and the strains on the factored loads, so both are repeated
// until the factor moves by less than 0.004. A change from 1.75 to 1.925 multiplies the loads by
// 1.1. No settling within 99 passes counts as not carried.
int Gleichgewicht_suchen() {
  for (int Durchgang = 1; Durchgang <= 99; ++Durchgang) {
    int Schritte = 0;
    const int r = Dehnungsebene_iterieren(1, nullptr, Bem_maxIter, &Schritte);
    Bem_eps_m = QS_eps0;
    Bem_kappa = -QS_ky;
    if (r < 0) return 0;
    // A plane that found no equilibrium carries nothing.
    const int getragen = r > 0 && Schritte > 0 ? r : 0;
    const double g = Bem_Gamma;
    Sicherheitsbeiwert_aktualisieren();
    if (std::fabs(Bem_Gamma - g) < 0.004) return getragen;
    const double k = Bem_Gamma / g;
    QS_N *= k, QS_Mz *= k, QS_My *= k;
  }
  return 0;
}

// The strains must be in the record first. -0.0035 and 0.005 give 0.41, which passes limit 2 up to
// class 50 (0.45) but not above it (0.35).
int xd_Grenze_pruefen(const StbQuerschnitt *Q) {
  if (Q->xd_Grenze == 0) return 1;
  double Grenze = 1.0;
  if (Q->xd_Grenze == 1) Grenze = 0.617;
  if (Q->xd_Grenze == 2) Grenze = Q->Betonklasse > 50 ? 0.35 : 0.45;
  if (Q->xd_Grenze == 3) Grenze = 0.25;
  return xd_aus(Q->eps_c, Q->eps_s1) <= Grenze;
}

double Flaeche_aufrunden(double *A) {
  *A = Zahl_runden(3, *A * 10000, 1) / 10000;
  return *A;
}

int Zugbewehrung_bemessen(StbQuerschnitt *Q) {
  if (std::fabs(Q->MEd) < 1e-9) return Symmetrische_Bewehrung_bemessen(Q);
  double &A = Q->MEd >= 0 ? Q->As[1] : Q->As[0];
  Lasten_setzen(Q, Q->MEd_Bem);
  const double Amax = Amax_von(Q);
  A = Amax;
  if (Versuch(Q) <= 0) return 0;
  // The interval starts at twice Amax, so the first midpoint is Amax itself, just shown to carry.
  // From 0.012 m² it takes 18 halvings to get below the tolerance. Amax 0 leaves no interval and
  // the design fails.
  double lo = 0, hi = 2 * Amax, ec = QS_eps_unten, es = QS_eps_Bew, A_getragen = Amax;
  bool getragen = false;
  while (hi - lo > Bem_Tol_As) {
    A = (lo + hi) / 2;
    if (Versuch(Q) > 0) {
      hi = A, ec = QS_eps_unten, es = QS_eps_Bew, A_getragen = A;
      getragen = true;
    } else {
      lo = A;
    }
  }
  // The smallest area found to carry, not a last trial that failed.
  A = A_getragen;
  Q->eps_c = ec, Q->eps_s1 = es;
  Q->Gamma = Bem_Gamma;
  if (!xd_Grenze_pruefen(Q)) return 0;
  if (!getragen) return 0;
  Flaeche_aufrunden(&Q->As[0]);
  Flaeche_aufrunden(&Q->As[1]);
  // The last trial may have failed; Querschnitt_bemessen reads its stresses from these strains, so
  // those of the accepted area are put back.
  QS_eps_unten = ec, QS_eps_Bew = es;
  return 1;
}

int Zug_Druckbewehrung_bemessen(StbQuerschnitt *Q) {
  // Wider than the 1e-9 in Zugbewehrung_bemessen, so the nested calls below never switch to the
  // symmetric design.
  if (std::fabs(Q->MEd) < 1e-6) return Symmetrische_Bewehrung_bemessen(Q);
  const int iD = Q->MEd >= 0 ? 0 : 1, iZ = 1 - iD;
  Q->As[iD] = 0;
  const int r = Zugbewehrung_bemessen(Q);
  if (r > 0) return r;
  const double Amax = Amax_von(Q);
  Q->As[0] = Q->As[1] = Amax;
  Lasten_setzen(Q, Q->MEd_Bem);
  if (Versuch(Q) <= 0) return 0;
  double lo = 0, hi = 2 * Amax, Best = 1e10, B_As[2] = {0, 0}, B_ec = 0, B_es = 0;
  bool gefunden = false;
  // Bisects the compression area and designs the tension area anew for each value, so a failed x/d
  // limit also asks for more compression steel. The pair with the smallest sum is kept apart,
  // since later trials overwrite the record.
  while (hi - lo > Bem_Tol_As) {
    const double mitte = (lo + hi) / 2;
    Q->As[iD] = mitte;
    Bewehrungspunkte_setzen(*Q);
    if (Zugbewehrung_bemessen(Q) > 0) {
      hi = mitte;
      if (Q->As[0] + Q->As[1] < Best) {
        Best = Q->As[0] + Q->As[1];
        B_As[0] = Q->As[0], B_As[1] = Q->As[1], B_ec = Q->eps_c, B_es = Q->eps_s1;
        gefunden = true;
        Bewehrungspunkte_setzen(*Q);
      }
    } else {
      lo = mitte;
    }
  }
  int Ergebnis = gefunden ? 1 : 0;
  if (gefunden) {
    Q->As[0] = B_As[0], Q->As[1] = B_As[1], Q->eps_c = B_ec, Q->eps_s1 = B_es;
    Bewehrungspunkte_setzen(*Q);
    // Once the compression steel comes within about one per cent of the tension steel, say 10.0
    // against 10.05 cm², the symmetric design takes over.
    if (1.01 * Q->As[iD] > Q->As[iZ]) Ergebnis = Symmetrische_Bewehrung_bemessen(Q);
    Flaeche_aufrunden(&Q->As[0]);
    Flaeche_aufrunden(&Q->As[1]);
  }
  Q->Gamma = Bem_Gamma;
  return Ergebnis;
}

// Gives both main layers the same area; the x/d limit is not applied here. A circle takes the
// resultant of both moments and bounds each entry by the whole section, without halving.
int Symmetrische_Bewehrung_bemessen(StbQuerschnitt *Q) {
  const bool Kreis = Q->Form == 4;
  Lasten_setzen(Q, Kreis ? std::hypot(Q->MEd2, Q->MEd_Bem) : Q->MEd_Bem);
  const double Pi = 3.14159265358979323846;
  const double Rest = Q->As[2] + Q->As[3] + Q->As[4];
  const double Amax =
      std::max(Kreis ? Q->rho_max * Pi * Q->h * Q->h / 4 : (Q->rho_max * Q->Ac - Rest) / 2, 0.0);
  Q->As[0] = Q->As[1] = Amax;
  if (Versuch(Q) <= 0) return 0;
  // Minimum steel for 15 % of the axial force: 2 MN at 434.8 MN/m² need 3.45 cm² per layer before
  // Rest is taken off.
  const double NEd = std::fabs(Q->NEd) / 1000;
  const double Amin =
      Stahl_fyd > 0 ? std::max(Kreis ? 0.15 * NEd / Stahl_fyd : 0.15 * NEd / 2 / Stahl_fyd - Rest, 0.0) : 0.0;
  Q->As[0] = Q->As[1] = Amin;
  if (Versuch(Q) == 1) {
    Q->eps_c = QS_eps_unten, Q->eps_s1 = QS_eps_Bew, Q->Gamma = Bem_Gamma;
    Q->xd = xd_aus(Q->eps_c, Q->eps_s1);
    Flaeche_aufrunden(&Q->As[0]);
    Flaeche_aufrunden(&Q->As[1]);
    return 1;
  }
  double lo = Amin, hi = 2 * Amax, A_getragen = Amax, ec = 0, es = 0;
  bool getragen = false;
  while (hi - lo > Bem_Tol_As) {
    const double A = (lo + hi) / 2;
    Q->As[0] = Q->As[1] = A;
    if (Versuch(Q) > 0) {
      hi = A, A_getragen = A, ec = QS_eps_unten, es = QS_eps_Bew;
      Q->eps_c = ec, Q->eps_s1 = es, Q->Gamma = Bem_Gamma;
      getragen = true;
    } else {
      lo = A;
    }
  }
  if (!getragen) return 0;
  Q->As[0] = Q->As[1] = A_getragen;
  Flaeche_aufrunden(&Q->As[0]);
  Flaeche_aufrunden(&Q->As[1]);
  QS_eps_unten = ec, QS_eps_Bew = es;
  return 1;
}

// Negative areas mark layers to be designed and are shared out by weight, 3 for the first two and
// 2 for the others: with all five marked, 24 cm² become 6, 6, 4, 4 and 4. With none marked the
// given bars are only checked.
int Bewehrung_verteilt_bemessen(StbQuerschnitt *Q) {
  if (Q->Form == 4) return Symmetrische_Bewehrung_bemessen(Q);
  double Gewicht[5] = {}, W = 0;
  for (int i = 0; i < 5; ++i)
    if (Q->As[i] < 0) {
      Q->As[i] = 0;
      Gewicht[i] = i <= 1 ? 3 : 2;
      W += Gewicht[i];
    }
  // Repeated although the caller has done it, because the negative marks have just become 0 in the
  // record.
  Bemessungsdaten_uebernehmen(Q);
  if (!StbQuerschnitt_uebernehmen(*Q)) return 0;
  QS_N = Bem_Gamma * Q->NEd / 1000, QS_Mz = -Bem_Gamma * Q->MEd / 1000, QS_My = -Bem_Gamma * Q->MEd2 / 1000;
  double A = Q->rho_max * Q->Ac;
  for (double a : Q->As) A -= a;
  if (A < 0) return 0;
  auto verteilen = [&](double a) {
    for (int i = 0; i < 5; ++i)
      if (Gewicht[i] > 0) Q->As[i] = Gewicht[i] * a / W;
  };
  if (W > 0) verteilen(A);
  if (Versuch(Q) <= 0) return 0;
  bool getragen = W == 0;
  if (getragen) Q->eps_c = QS_eps_unten, Q->eps_s1 = QS_eps_Bew;
  double lo = 0, hi = A, A_getragen = A;
  while (W > 0 && hi - lo > Bem_Tol_As) {
    const double a = (lo + hi) / 2;
    verteilen(a);
    if (Versuch(Q) > 0) {
      hi = a, A_getragen = a, getragen = true;
      Q->eps_c = QS_eps_unten, Q->eps_s1 = QS_eps_Bew;
    } else {
      lo = a;
    }
  }
  if (W > 0) verteilen(A_getragen);
  Q->Gamma = Bem_Gamma;
  Q->xd = xd_aus(Q->eps_c, Q->eps_s1);
  if (!getragen) return 0;
  for (double &a : Q->As) Flaeche_aufrunden(&a);
  return 1;
}

int Tragfaehigkeit_berechnen(StbQuerschnitt *Q, int R) {
  Q->MEd = 0;
  Bem_h = Q->h;
  double b = Q->b;
  if (Q->Form == 4)
    b = Q->h;
  else if (R > 0 && (Q->Form == 1 || Q->Form == 3) && Q->b_oben > Q->b)
    b = Q->b_oben;
  else if (R < 0 && (Q->Form == 2 || Q->Form == 3) && Q->b_unten > Q->b)
    b = Q->b_unten;
  Bem_b = b;
  const double Abstand[5] = {Q->d2, Q->d1, Q->d1s, Q->d2s, Q->d3};
  double S = 0;
  for (int i = 0; i < 5; ++i) S += Q->As[i] * (Q->h / 2 - Abstand[i]);
  // Outer end of the search, twice a rough steel plus concrete moment and signed by R. For b 0.3,
  // h 0.5, fcd -17 and 10 cm² at 0.05 with 434.8 that is 2 * (0.087 + 0.2125) = 0.6 MNm.
  const double M0 = R * Bem_Gamma * 2 * (Stahl_fyd * S + std::fabs(Beton_fcd) * b * Q->h * Q->h / 6);
  QS_N = Bem_Gamma * Q->NEd / 1000, QS_My = 0;
  double lo = 0, hi = M0, ec = 0, es = 0;
  bool getragen = false;
  // lo moves to carried moments and hi to refused ones; with R = -1 the interval lies below zero,
  // hence the absolute width.
  while (std::fabs(hi - lo) > Bem_Tol_M) {
    const double mitte = (lo + hi) / 2;
    Bem_M = mitte, QS_Mz = -mitte, Q->MEd = 1000 * mitte;
    QS_N = Bem_Gamma * Q->NEd / 1000;
    Bem_Ergebnis = Gleichgewicht_suchen();
    Q->eps_c = QS_eps_unten, Q->eps_s1 = QS_eps_Bew;
    if (!xd_Grenze_pruefen(Q)) Bem_Ergebnis = 0;
    if (Bem_Ergebnis > 0) {
      lo = mitte, ec = Q->eps_c, es = Q->eps_s1, getragen = true;
    } else {
      hi = mitte;
    }
  }
  Q->eps_c = ec, Q->eps_s1 = es;
  Q->MEd = (getragen ? 1000 * lo : 0) / Bem_Gamma;
  Q->Gamma = Bem_Gamma;
  return getragen ? 1 : 0;
}

int Schnittgroessen_aus_Dehnungen(StbQuerschnitt *Q) {
  if (Q->h - Q->d1 == 0) return 0;
  // Strains of -0.0035 and 0.0025 over 0.45 m give a slope of 0.01333 per m and, with h 0.5, a
  // mid-height strain of -0.00017.
  const double k = (Q->eps_s1 - Q->eps_c) / (Q->h - Q->d1);
  const double em = Q->eps_c + k * Q->h / 2;
  Bem_kappa = k, Bem_eps_m = em;
  QS_eps0 = em, QS_kx = 0, QS_ky = -k;
  double N = 0, Mv = 0, Mu = 0;
  const int r = Schnittkraefte_integrieren(1, em, 0, -k, &N, &Mv, &Mu);
  Q->NEd = 1000 * N;
  Q->MEd = Q->M0Ed = -1000 * Mv;
  QS_eps_oben = Q->eps_c + k * Q->h;
  QS_eps_unten = Q->eps_c;
  Sicherheitsbeiwert_aktualisieren();
  Q->Gamma = Bem_Gamma;
  if (Q->Betonart == 'B' && Bem_Gamma > 0) Q->NEd /= Bem_Gamma, Q->MEd /= Bem_Gamma;
  return r;
}

int Dehnungszustand_berechnen(StbQuerschnitt *Q) {
  Lasten_setzen(Q, Q->MEd_Bem);
  const int r = Gleichgewicht_suchen();
  Q->eps_c = QS_eps_unten, Q->eps_s1 = QS_eps_Bew;
  if (nVarnok_Kontur >= 1) Q->sig_c = Materialspannung(Varnok_Poly_Info[1][1], QS_eps_unten);
  if (nVarnok_Punkt >= 1) Q->sig_s = Materialspannung(Varnok_Punkt_Info[1][1], QS_eps_Bew);
  return r;
}

// Data first, then section, then task: material values and engine section must stand before a task
// runs. Afterwards the stresses come from the strains left in QS_eps_unten and QS_eps_Bew.
int Querschnitt_bemessen(StbQuerschnitt *Q) {
  Bemessungsdaten_uebernehmen(Q);
  if (!StbQuerschnitt_uebernehmen(*Q)) return 0;
  int r = 0;
  switch (Q->Aufgabe) {
    case 1:
      r = Zugbewehrung_bemessen(Q);
      break;
    case 2:
      r = Zug_Druckbewehrung_bemessen(Q);
      break;
    case 3:
      r = Symmetrische_Bewehrung_bemessen(Q);
      break;
    case -3:
      r = Bewehrung_verteilt_bemessen(Q);
      break;
    case 4:
      r = Tragfaehigkeit_berechnen(Q, 1);
      break;
    case -4:
      r = Tragfaehigkeit_berechnen(Q, -1);
      break;
    case 5:
      r = Schnittgroessen_aus_Dehnungen(Q);
      break;
    case -5:
      r = Dehnungszustand_berechnen(Q);
      break;
    case 6:
      r = Knicksicherheit_nachweisen(Q);
      break;
    default:
      return 0;
  }
  if (r <= 0) return 0;
  Q->xd = xd_aus(Q->eps_c, Q->eps_s1);
  Q->sig_c = Materialspannung(Varnok_Poly_Info[1][1], QS_eps_unten);
  Q->sig_s = nVarnok_Punkt >= 1 ? Materialspannung(Varnok_Punkt_Info[1][1], QS_eps_Bew) : 0;

  // Crack control from the tension layers.
  Q->ds_Grenze = Q->s_Grenze = 0;
  if (Q->sig_s <= 0) return r;
  const bool oben = Q->MEd < 0 || (Q->MEd == 0 && Q->d1 > Q->d2);
  const double A1 = oben ? Q->As[0] : Q->As[1], A2 = oben ? Q->As[3] : Q->As[2];
  const double a1 = oben ? Q->d2 : Q->d1, a2 = oben ? Q->d2s : Q->d1s;
  const double A = A1 + A2;
  if (A == 0) return r;
  // Effective tension depth, 2.5 times the weighted bar distance: 10 cm² at 0.05 m give 0.125 m,
  // and with b_min 0.3 a rho of 0.0267.
  double h_eff = 2.5 * (A1 * a1 + A2 * a2) / A;
  if (Q->Form == 6) h_eff = std::min(h_eff, (1 - Q->xd) * Q->h / 2);
  const double b_min = Q->b_min > 0 ? Q->b_min : Q->b;
  if (!(h_eff > 0) || !(b_min > 0)) return r;
  const double rho = A / (h_eff * b_min);
  const double fct = std::max(Beton_fctm, 3.0);
  Q->ds_Grenze = Grenzdurchmesser_berechnen(Q->sig_s, rho, fct, Stahl_E, Beton_Ecm);
  if (Q->Form == 6 && A2 == 0 && a1 > 0)
    Q->s_Grenze = 11.309733552923255 * std::pow(Stahl_E / Q->sig_s, 2) * Beton_fctm / Q->sig_s / (1000 * a1);
  return r;
}
