// Block STRU: copies a part of the structure with a number offset and a translation.
#include "jx_Lib/Allg_fnc.h"
#include "model/Blockparser.h"
#include "model/Knotentabelle.h"
#include "model/Modell.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Token_hilfen.h"

// ka ke dk dx dy [dz] sa se ds; dz only for the spatial types. A source that the model
// does not hold, or a target outside the tables, makes the line faulty with its reason
// (what was copied before stays).
int STRU_lesen() {
  const bool Raum = isRAHM || isFAWE;
  const int n = Tok_n();
  if (n < (Raum ? 9 : 8))
    return Zeile_abweisen(std::string("Zu wenige Werte für eine Kopierzeile: ka ke dk dx dy") +
                          (Raum ? " dz" : "") + " sa se ds");
  const int ka = Tok_I(1), ke = Tok_I(2), dk = Tok_I(3);
  const double dx = Tok_T(4), dy = Tok_T(5), dz = Raum ? Tok_T(6) : 0.0;
  const int r = Raum ? 7 : 6;
  const int sa = Tok_I(r), se = Tok_I(r + 1), ds = Tok_I(r + 2);
  int Erster_neu = 0, Neu_gesetzt = 0;
  for (long long i = ka; i <= ke; ++i) {
    const int q = static_cast<int>(i), z = static_cast<int>(i + dk);
    if (!Knoten_gueltig(q) || !KnotDefiniert[q])
      return Zeile_abweisen(Text_formatiert("Knoten %i gibt es nicht", q));
    if (!Knoten_gueltig(z))
      return Zeile_abweisen(Text_formatiert("Knoten %i liegt außerhalb der Knotentabelle", z));
    if (KnotDefiniert[z] && ++Neu_gesetzt == 1) Erster_neu = z;
    xKnot[z] = xKnot[q] + dx;
    yKnot[z] = yKnot[q] + dy;
    zKnot[z] = zKnot[q] + dz;
    KnotDefiniert[z] = 1;
  }
  Knoten_ueberschrieben(Erster_neu, Neu_gesetzt, "die Kopierzeile '" + Zeile_wie_geschrieben + "'");
  for (long long j = sa; j <= se; ++j) {
    const int q = static_cast<int>(j), z = static_cast<int>(j + ds);
    if (!Stab_gueltig(q) || StabKnotLi[q] <= 0 || StabKnotRe[q] <= 0)
      return Zeile_abweisen(Text_formatiert("Stab %i gibt es nicht", q));
    if (!Stab_gueltig(z))
      return Zeile_abweisen(Text_formatiert("Stab %i liegt außerhalb der Stabtabelle", z));
    const int a = StabKnotLi[q] + dk, b = StabKnotRe[q] + dk;
    if (!Knoten_gueltig(a) || !Knoten_gueltig(b))
      return Zeile_abweisen(Text_formatiert("Knoten %i gibt es nicht", Knoten_gueltig(a) ? b : a));
    StabKnotLi[z] = a;
    StabKnotRe[z] = b;
    if (isRAHM) StabWinkelBezug[z] = StabWinkelBezug[q];
  }
  return 1;
}
