// Blocks MASS and SPEK: node and member masses for eigenfrequencies and dynamics, and
// the values of a response spectrum.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "jx_Lib/Allg_fnc.h"
#include "model/Auswahl.h"
#include "model/Blockparser.h"
#include "model/Dynamikzeilen.h"
#include "model/Knotentabelle.h"
#include "model/Material.h"
#include "model/Modellgeometrie.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Token_hilfen.h"

namespace {

// Turns the token lines of the two blocks into entries of the mass and spectrum arrays. MASS_lesen
// looks up the code in the table of the current structure type, walks the ranges from token 3 on
// and adds the value, or that multiple of the member's own mass, to the target arrays. SPEK_lesen
// overwrites instead of adding: it fills a range with one value or stores a list from a start
// index on, and keeps the last index in element 0. Both need the node arrays to exist.
constexpr double Erdbeschleunigung = 9.81;  // m/s²

// Node targets stand before SX, member targets from SX on. MASS_lesen tells them apart by z >= SX,
// so new entries must keep this order.
enum Ziel { KX, KY, KZ, KRX, KRY, KRZ, SX, SY, SZ, SRX, SRY, SRZ };

double *Zielfeld(Ziel z) {
  switch (z) {
    case KX:
      return MasseKnotX;
    case KY:
      return MasseKnotY;
    case KZ:
      return MasseKnotZ;
    case KRX:
      return MasseKnotRX;
    case KRY:
      return MasseKnotRY;
    case KRZ:
      return MasseKnotRZ;
    case SX:
      return MasseStabX;
    case SY:
      return MasseStabY;
    case SZ:
      return MasseStabZ;
    case SRX:
      return MasseStabRX;
    case SRY:
      return MasseStabRY;
    default:
      return MasseStabRZ;
  }
}

struct Massencode {
  std::vector<const char *> Woerter;  // any of them as a part of the code
  std::vector<Ziel> Ziele;
};

// The search stops at the first entry that fits, so table order decides between several. A target
// names the array, not always the axis: in the 2D frame KR adds to MasseKnotZ and SR to
// MasseStabY. The truss table has no member targets.
const std::vector<Massencode> &Codes_des_Typs() {
  static const std::vector<Massencode> Rahmen2D = {
      {{"KX", "KH"}, {KX}}, {{"KY", "KV"}, {KY}}, {{"KR", "KZ"}, {KZ}}, {{"KT"}, {KX, KY}},
      {{"KWX"}, {KX}},      {{"KWY"}, {KY}},      {{"KWT"}, {KX, KY}},  {{"SX"}, {SX}},
      {{"SZ"}, {SZ}},       {{"ST"}, {SX, SZ}},   {{"SR"}, {SY}},       {{"SW"}, {SX, SZ}}};
  static const std::vector<Massencode> Rost = {{{"KX"}, {KX}}, {{"KY"}, {KY}}, {{"KZ", "KV", "KW"}, {KZ}},
                                               {{"SX"}, {SX}}, {{"SY"}, {SY}}, {{"SZ", "SW"}, {SZ}}};
  static const std::vector<Massencode> Rahmen3D = {
      {{"KX"}, {KX}},          {{"KY"}, {KY}},         {{"KZ"}, {KZ}},
      {{"KWX"}, {KX}},         {{"KWY"}, {KY}},        {{"KWZ"}, {KZ}},
      {{"KWT"}, {KX, KY, KZ}}, {{"KRX"}, {KRX}},       {{"KRY"}, {KRY}},
      {{"KRZ"}, {KRZ}},        {{"KT"}, {KX, KY, KZ}}, {{"SX"}, {SX}},
      {{"SY"}, {SY}},          {{"SZ"}, {SZ}},         {{"SRX"}, {SRX}},
      {{"SRY"}, {SRY}},        {{"SRZ"}, {SRZ}},       {{"ST", "SW"}, {SX, SY, SZ}}};
  static const std::vector<Massencode> Fachwerk = {
      {{"KX"}, {KX}},  {{"KY"}, {KY}},  {{"KZ"}, {KZ}},          {{"KWX"}, {KX}},
      {{"KWY"}, {KY}}, {{"KWZ"}, {KZ}}, {{"KWT"}, {KX, KY, KZ}}, {{"KT"}, {KX, KY, KZ}}};
  if (isROST) return Rost;
  if (isRAHM) return Rahmen3D;
  if (isFAWE) return Fachwerk;
  return Rahmen2D;
}

// Self weight per length of member m divided by g; false when its section or material is missing.
bool Eigenmasse(int m, double &Masse) {
  Masse = 0.0;
  const int q = StabQuer[m];
  Materialsatz Satz;
  if (!Querzeile_gueltig(q) || !Material_holen(StabMaterial[m], Satz)) return false;
  Masse = QuerWerte[q][1] * Satz.Gewicht / Erdbeschleunigung;
  return true;
}

// Every index of a range token; false when the walk cannot be made or f refuses.
template <class F>
bool Indizes_durchlaufen(const std::string &Text, F f) {
  int a = 0, b = 0, s = 1;
  Bereich_lesen(Text, a, b, s);
  if (!Bereichsfehler.empty() || s == 0) return false;
  // The wide counter lets i pass b even at the limits of int; a negative step counts down to b.
  for (long long i = a; s > 0 ? i <= b : i >= b; i += s)
    if (!f(static_cast<int>(i))) return false;
  return true;
}

}  // namespace

int MASS_lesen() {
  const int n = Tok_n();
  if (n < 3 || !bKnotenAngelegt) return 0;
  const std::string &Code = Tok_S(1);
  const Massencode *Gefunden = nullptr;
  for (const Massencode &c : Codes_des_Typs()) {
    for (const char *w : c.Woerter)
      if (enthaelt(Code, w)) Gefunden = &c;
    if (Gefunden) break;
  }
  if (!Gefunden) return 0;
  const bool Eigengewicht = enthaelt(Code, "W");
  const bool Knotenweise = enthaelt(Code, "KW");
  // Codes with W take member numbers even when the target is a node, because their value
  // multiplies the member's self weight.
  const bool Stabindex = Eigengewicht || beginnt_mit(Code, "S");
  const double Wert = Tok_T(2);
  Massenwert_pruefen(Wert);
  for (int k = 3; k <= n; ++k) {
    const bool gut = Indizes_durchlaufen(Tok_S(k), [&](int i) {
      if (Stabindex ? !Stab_gueltig(i) : !Knoten_gueltig(i))
        return Nummer_fehlt(Stabindex ? "Stab" : "Knoten", i);
      double m = Wert;
      if (Eigengewicht) {
        double g = 0.0;
        if (!Eigenmasse(i, g)) return false;
        m = Wert * g;
      }
      if (Knotenweise) {
        double L = 0.0;
        int a = 0, b = 0;
        Stablaenge_berechnen(i, L, a, b);
        if (a != 0 && b != 0)
          for (Ziel z : Gefunden->Ziele) {
            // Half of the member's mass goes to each end: factor 1.5 on 0.2 per length gives m =
            // 0.3, and with L = 4 each end node gains 0.6. Members meeting at a node add up.
            Zielfeld(z)[a] += L / 2.0 * m;
            Zielfeld(z)[b] += L / 2.0 * m;
          }
        return true;
      }
      // The code's first letter and its target can disagree ("KSRY" finds "SRY"): every
      // write is checked against the table it goes to.
      for (Ziel z : Gefunden->Ziele)
        if (z >= SX ? !Stab_gueltig(i) : !Knoten_gueltig(i))
          return Nummer_fehlt(z >= SX ? "Stab" : "Knoten", i);
      // Reached only after every target has passed, so a refused index adds to none of them.
      for (Ziel z : Gefunden->Ziele) Zielfeld(z)[i] += m;
      return true;
    });
    if (!gut) return 0;
  }
  return 1;
}

int SPEK_lesen() {
  const int n = Tok_n();
  if (n < 2 || !bKnotenAngelegt || !SpektrumWerte) return 0;
  const long long Grenze = 6LL * std::min(nKnot, nKnotAngelegt);
  int a = 0, b = 0, s = 1;
  const bool Bereich = Bereich_lesen(Tok_S(1), a, b, s) && enthaelt(Tok_S(1), "..");
  if (!Bereichsfehler.empty()) return 0;
  // Runs before anything is stored; the negated comparison also catches NaN.
  for (int k = 2; k <= n; ++k)
    if (!(std::fabs(Tok_T(k)) <= Eingabewert_max) && Wertfehler_gelesen.empty())
      return Zeile_abweisen(Text_formatiert("Spektralwert %s nicht möglich (Betrag höchstens %g)",
                                            Tok_S(k).c_str(), Eingabewert_max));
  if (Bereich) {
    // A descending range writes nothing: it is taken as a slip of the pen.
    if (a > b || a < 1 || b > Grenze || s < 1) return 0;
    for (long long i = a; i <= b; i += s) SpektrumWerte[i] = Tok_T(2);
    // Keeps the upper end even when the step misses it: 1 to 6 by 2 fills 1, 3 and 5 but stores 6.
    SpektrumWerte[0] = b;
    return 1;
  }
  const int i = Tok_I(1);
  // Tokens 2..n hold n - 1 values: with start 7 and n = 4 they go to 7, 8 and 9. The wide sum
  // keeps a large start from overflowing before the check.
  const long long Letzter = static_cast<long long>(i) + n - 2;
  if (i < 1 || Letzter > Grenze) return 0;
  for (int k = 2; k <= n; ++k) SpektrumWerte[i + k - 2] = Tok_T(k);
  SpektrumWerte[0] = static_cast<double>(Letzter);
  return 1;
}
