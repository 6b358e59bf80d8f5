// Parameters of a concrete strength class after DIN 1045-1.
#include "jx_Lib/Betonparameter.h"

#include <cmath>

namespace {

// Turns a concrete class and a divisor g into a record of strengths, moduli and strains, and then
// reads stresses off that record. Betonwerte::setzen finds the class in the strain table, converts
// the per mille strains to plain numbers and derives the rest by formula. Betonwerte::Spannung
// uses only these stored values, so setzen has to succeed first; after a refused class the record
// is empty and the stress is 0.
struct Dehnungen {
  int fck;
  double eps_c1, eps_c1u, eps_c2, eps_c2u;  // per mille
};

constexpr Dehnungen Dehnungstabelle[] = {
    {12, -1.8, -3.5, -2.0, -3.5},   {16, -1.9, -3.5, -2.0, -3.5},   {20, -2.1, -3.5, -2.0, -3.5},
    {25, -2.2, -3.5, -2.0, -3.5},   {30, -2.3, -3.5, -2.0, -3.5},   {35, -2.4, -3.5, -2.0, -3.5},
    {40, -2.5, -3.5, -2.0, -3.5},   {45, -2.55, -3.5, -2.0, -3.5},  {50, -2.6, -3.5, -2.0, -3.5},
    {55, -2.65, -3.4, -2.03, -3.1}, {60, -2.7, -3.3, -2.06, -2.7},  {70, -2.8, -3.2, -2.1, -2.5},
    {80, -2.9, -3.1, -2.14, -2.4},  {90, -2.95, -3.0, -2.17, -2.3}, {100, -3.0, -3.0, -2.2, -2.2},
};

}  // namespace

int Betonwerte::setzen(int Klasse, double g) {
  *this = Betonwerte{};
  const Dehnungen *Zeile = nullptr;
  for (const auto &d : Dehnungstabelle)
    if (d.fck == Klasse) Zeile = &d;
  // Written as !(g > 0) so that a NaN divisor is refused too. The record was already emptied
  // above, so no values of an earlier class survive a refusal.
  if (!Zeile || !(g > 0)) return 0;

  fck = Klasse;
  fcd = 0.85 * fck / g;
  fcm = (fck + 8) / g;
  Ecm = 9500 * std::pow(fcm, 0.3333333333333333) / g;
  if (Klasse <= 50)
    fctm = 0.3 * std::pow(fck, 0.6666666666666666);
  else
    fctm = 2.12 * std::log(1 + fcm / 10);
  fctk_005 = 0.7 * fctm;
  fctk_095 = 1.3 * fctm;
  eps_c1 = Zeile->eps_c1 / 1000;
  eps_c1u = Zeile->eps_c1u / 1000;
  eps_c2 = Zeile->eps_c2 / 1000;
  eps_c2u = Zeile->eps_c2u / 1000;
  return 1;
}

double Betonwerte::Spannung(double eps, int Gesetz) const {
  if (eps >= 0 || fck == 0) return 0;
  switch (Gesetz) {
    case 1:
      return Ecm * eps;
    case 2: {
      if (eps < eps_c2) return -fcd;
      // Parabola up to the plateau: with eps = -0.001 and eps_c2 = -0.002, e is 0.5 and the stress
      // -0.75 fcd. At e = 1 it reaches -fcd and joins the plateau without a step.
      const double e = eps / eps_c2;
      return -fcd * e * (2 - e);
    }
    case 3: {
      const double eta = eps / eps_c1;
      // eps_c1 is negative, so the minus sign makes k positive. At eta = 1 the fraction below
      // becomes (k - 1) / (k - 1), which puts the peak stress -fcm exactly at eps_c1.
      const double k = -1.1 * eps_c1 * Ecm / fcm;
      return -fcm * (k * eta - eta * eta) / (1 + (k - 2) * eta);
    }
    default:
      return 0;
  }
}
