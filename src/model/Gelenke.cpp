// Block MECH: member end releases, node hinges, member kinds (tension-only,
// compression-only, axial only, roller kinds) and the second-order flag per member.
#include <climits>
#include <string>

#include "model/Auswahl.h"
#include "model/Blockparser.h"
#include "model/Knotentabelle.h"
#include "model/Kopierzeile.h"
#include "model/Modell.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Token_hilfen.h"

namespace {

// All members but the first one meeting at node k get a moment hinge there.
int Knotengelenk_Zeile(int n) {
  if (n == 1) {
    for (int m = 1; m <= nStab; ++m) {
      GelenkLi[m] |= 9;
      if (isRAHM) GelenkRe[m] |= 9;
    }
    return 1;
  }
  for (int t = 2; t <= n; ++t) {
    const bool gut = Auswahl_gehen(Tok_S(t), [](int k) {
      if (!Knoten_gueltig(k)) return Nummer_fehlt("Knoten", k);
      bool erster = true;
      for (int m = 1; m <= nStab; ++m) {
        if (StabKnotLi[m] == k) {
          if (!erster) GelenkLi[m] |= 8, GelenkRe[m] |= 8;
          erster = false;
        }
        if (StabKnotRe[m] == k) {
          if (!erster) GelenkLi[m] |= 1, GelenkRe[m] |= 1;
          erster = false;
        }
      }
      return true;
    });
    if (!gut) return 0;
  }
  return 1;
}

// Roller kind: R a b m (RR: negative kind).
int Rollen_Zeile(const std::string &t1) {
  const int m = Tok_I(4);
  if (!Stab_gueltig(m)) return 0;
  const long long Art = static_cast<long long>(Tok_I(2)) * 10000 + Tok_I(3);
  if (Art > INT_MAX || Art < -INT_MAX) return 0;
  StabArt[m] = static_cast<int>(beginnt_mit(t1, "RR") ? -Art : Art);
  GelenkLi[m] = 9;
  return 1;
}

}  // namespace

int MECH_lesen() {
  const int n = Tok_n();
  if (n < 1 || !bStaebeAngelegt) return 0;
  const std::string &t1 = Tok_S(1);
  if (enthaelt(t1, "KG")) return Knotengelenk_Zeile(n);

  // Target plane: the x-y plane (with torsion) of the 3D frame for its own codes.
  int *Ziel = GelenkLi;
  if (isRAHM) {
    if (enthaelt(t1, "QL-Y") || enthaelt(t1, "QR-Y") || enthaelt(t1, "ML-Z") || enthaelt(t1, "MR-Z") ||
        enthaelt(t1, "MM-Z"))
      Ziel = GelenkRe;
    else if (!enthaelt(t1, "QL") && !enthaelt(t1, "QR") && !enthaelt(t1, "NL") && !enthaelt(t1, "NR") &&
             enthaelt(t1, "T"))
      Ziel = GelenkRe;
  }
  int c = 0, c2 = 0, Art = 0;
  bool THII = false, Paar = false, Zuruecksetzen = false;
  // Letter pairs, a later match replacing an earlier one. Axial slots exist in the plane
  // frame and the 3D frame; torsion slots in the grillage (c) and the 3D frame (c2).
  enum Glied { alle, Normalkraft, Torsion };
  const struct {
    const char *Wort;
    int Bit;
    Glied g;
  } Buchstaben[] = {{"MR", 1, alle}, {"QR", 2, alle},  {"NR", 4, Normalkraft},  {"TR", 4, Torsion},
                    {"ML", 8, alle}, {"QL", 16, alle}, {"NL", 32, Normalkraft}, {"TL", 32, Torsion}};
  for (const auto &p : Buchstaben) {
    if (!enthaelt(t1, p.Wort)) continue;
    if (p.g == alle || (p.g == Normalkraft && (isORVO || isRAHM))) c = p.Bit;
    if (p.g == Torsion && isROST) c = p.Bit;
    if (p.g == Torsion && isRAHM) c2 = p.Bit;
  }
  if (enthaelt(t1, "THI")) THII = true;
  if (enthaelt(t1, "MM")) c = 9;

  if (enthaelt(t1, "FW")) {
    c = 9, Paar = true;
    if (isRAHM) c2 = 13;
  } else if (enthaelt(t1, "GL")) {
    c = c2 = 8, Ziel = GelenkLi, Paar = true;
  } else if (enthaelt(t1, "GR")) {
    c = c2 = 1, Ziel = GelenkLi, Paar = true;
  } else if (enthaelt(t1, "GG")) {
    c = c2 = 9, Ziel = GelenkLi, Paar = true;
  } else if (enthaelt(t1, "SS") || enthaelt(t1, "SL") || enthaelt(t1, "SR")) {
    Zuruecksetzen = true;
  } else if (enthaelt(t1, "KL")) {
    c = isROST ? 40 : 8, c2 = 40, Ziel = GelenkLi, Paar = true;
  } else if (enthaelt(t1, "KR")) {
    c = isROST ? 5 : 1, c2 = 5, Ziel = GelenkLi, Paar = true;
  } else if (t1 == "Z" || t1 == "D" || t1 == "N" || t1 == "B") {
    Art = t1 == "Z" ? 1 : t1 == "D" ? 2 : t1 == "N" ? 3 : 4;
  } else if (beginnt_mit(t1, "R")) {
    return Rollen_Zeile(t1);
  } else if (beginnt_mit(t1, "E")) {
    const char z = t1.size() > 1 ? t1[1] : '\0';
    if (z == 'L')
      c = 56;
    else if (z == 'R')
      c = 7;
    else if (z == 'E')
      c = 63;
    else
      return 0;
    if (isRAHM) c2 = c;
  }
  if (enthaelt(t1, "WIE") || enthaelt(t1, "wie"))
    return Kopierzeile_lesen([&](int k, int q) {
      Ziel[k] = Ziel[q];
      if (isRAHM) GelenkLi[k] = GelenkLi[q], GelenkRe[k] = GelenkRe[q];
    });
  if (c == 0 && c2 == 0 && Art == 0 && !THII && !Zuruecksetzen) return 0;  // a code naming nothing

  auto anwenden = [&](int m) {
    if (Zuruecksetzen) {
      StabArt[m] = GelenkLi[m] = GelenkRe[m] = 0;
      return;
    }
    Ziel[m] |= c;
    if (isRAHM || Paar) GelenkLi[m] |= c, GelenkRe[m] |= c2;
    if (Art != 0) StabArt[m] = Art;
  };
  if (n == 1) {
    for (int m = 1; m <= nStab; ++m) anwenden(m);
    return 1;
  }
  for (int t = 2; t <= n; ++t) {
    const bool gut = Auswahl_gehen(
        Tok_S(t),
        [&](int m) {
          if (!Stab_gueltig(m)) return Nummer_fehlt("Stab", m);
          if (THII) {
            StabTHII[m] = 1;
            return true;
          }
          anwenden(m);
          if (isRAHM && c == 56) GelenkRe[m] = 56;
          return true;
        },
        nStab);
    if (!gut) return 0;
  }
  return 1;
}
