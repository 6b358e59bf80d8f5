// Lists of the iterative second- and third-order runs of plane systems: the iteration
// history per member and point, and the whole list of a third-order run with the deformed
// geometry and the member strains of the last iteration.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Eingabe_drucken.h"
#include "listen/Ergebnisliste.h"
#include "listen/Ergebnislisten.h"
#include "listen/Listen2D.h"
#include "model/Knotentabelle.h"
#include "model/Material.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "results/Aufpunkte.h"
#include "results/Listenformat.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"
#include "results/Stabauswertung.h"

namespace {

// The 2 has to match the decimals of the %9.2lf fields it feeds.
double W2(double v) { return Listenwert(v, 2); }

// Length of member m between the two coordinate sets.
double Stablaenge(int m, const double *x, const double *y) {
  // A node number outside 1..nKnot gives length 0, which the strain table then skips as a member
  // without length.
  const int a = StabKnotLi[m], b = StabKnotRe[m];
  if (a < 1 || b < 1 || a > nKnot || b > nKnot) return 0;
  return std::hypot(x[b] - x[a], y[b] - y[a]);
}

}  // namespace

// Refreshes the print switches, leaves without a head when no member is asked for, and then works
// member by member: fix the points, evaluate all iteration columns, print the table from the
// shared point arrays.
void Iterationsverlauf2D_drucken(FILE *f) {
  if (!f || Ergebnisse_vorhanden == 0 || iAusgabeTHII == 0 || nStab < 1 || !StabDruck || !bPunkteAngelegt)
    return;
  // Has to run before the switches are tested, since it rewrites StabDruck.
  Stabschalter_lesen();
  // Either switch, section forces or deformations per load case, brings the member into the
  // history, because each row shows both.
  auto gefragt = [](int m) {
    return Bit_testen(Druck_SchnittLaFa, StabDruck[m]) || Bit_testen(Druck_VerfLaFa, StabDruck[m]);
  };
  bool irgendeiner = false;
  for (int m = 1; m <= nStab && !irgendeiner; ++m) irgendeiner = gefragt(m);
  if (!irgendeiner) return;

  std::fputs("\n", f);
  Trennlinie_drucken(f, 74, '-');
  std::fprintf(f, "Iterationsverlauf für %2i Iterationsen\n", nIter);
  // iEpsMaxStab may name no member; the range test then prints 0 instead of reading outside
  // StabEps.
  const double eps = iEpsMaxStab >= 1 && iEpsMaxStab <= nStab && StabEps ? StabEps[iEpsMaxStab] : 0;
  std::fprintf(f,
               "Größte Änderung der Stabkennzahl eps aus 2 Itertatiosschritten:\n d-eps=%lf bei Stab %i  mit "
               "eps=%lf\n",
               dEpsMax, iEpsMaxStab, eps);

  // The smallest of three limits: iterations done, columns of the point arrays and columns of the
  // results. It bounds both the evaluation and the printing.
  const int Spalten = std::min(nIter, std::min(nPunktSpalten, nSpalten));
  for (int m = 1; m <= nStab; ++m) {
    const double L = StabLaenge[m];
    if (!gefragt(m) || !StabAufpunkte || StabAufpunkte[m] <= 0 || !(L > 0)) continue;
    Materialsatz Mat;
    // A failed lookup resets the record, so the heading cannot show a half-filled material.
    if (!StabMaterial || !Material_holen(StabMaterial[m], Mat)) Mat = Materialsatz{};
    int n = 0;
    std::vector<int> Arten;
    // Supplies the point count n and the positions in PunktX, so it must come before the
    // evaluation, which takes n.
    Aufpunkte_bestimmen(m, StabAufpunkte[m], n, PunktX, Arten);
    // The point arrays are indexed by point and column, not by member. A member must therefore be
    // evaluated and printed before the next one overwrites them.
    for (int k = 1; k <= Spalten; ++k) Stab2D_auswerten(k, m, n);

    Trennlinie_drucken(f, 74, '-');
    const int s = StabQuer ? StabQuer[m] : 0;
    std::string Quer;
    if (s >= 1 && s < static_cast<int>(QuerName.size())) {
      const std::string Name = Kurztext(QuerName[s]);
      // Seven characters of name plus two for the suffix make nine, the width of the blank field
      // used when the member has no section.
      Quer = QuerMinusZ && QuerMinusZ[s] ? Text_links(Name, 7) + "-z" : Text_links(Name, 7) + "  ";
    } else {
      Quer = std::string(9, ' ');
    }
    const std::string Kurz =
        m < static_cast<int>(StabText.size()) ? Text_links(StabText[m], 7, 7) : "       ";
    std::fprintf(f, "Stab %s-%i, L=%5.2lf (eps =%5.3lf)    %s   %s\n", Kurz.c_str(), m, L,
                 StabEps ? StabEps[m] : 0, Quer.c_str(), Mat.Name.c_str());
    // A member that dropped out keeps its heading line but gets no table.
    if (StabAusgefallen && StabAusgefallen[m]) continue;
    std::fputs("  s      Iter       N         V         M      u [mm]    w [mm]  phi[mm/m]\n", f);
    std::fputs("..........................................................................\n", f);
    // A column outside 1..Spalten falls back to the last one, so the arrays are not read past
    // their end: with nIter = 12 and Spalten = 10 the Th.II row shows column 10. The factor 1000
    // gives mm and mm/m.
    auto Werte = [&](int i, int k) {
      if (k < 1 || k > Spalten) k = Spalten;
      std::fprintf(f, "%9.2lf %9.2lf %9.2lf %9.2lf %9.2lf %9.2lf \n", W2(PunktN[i][k]), W2(PunktVz[i][k]),
                   W2(PunktMy[i][k]), W2(PunktU[i][k] * 1000), W2(PunktW[i][k] * 1000),
                   W2(PunktVV[i][k] * 1000));
    };
    // Must come before the first call of Werte, whose fallback would otherwise yield column 0.
    if (Spalten < 1) continue;
    for (int i = 1; i <= n; ++i) {
      std::fprintf(f, "%6.3lf  Th.I  ", PunktX[i]);
      Werte(i, 1);
      // Setting 2 adds the steps between the first and the last: nIter = 5 gives Th.I, It.2 to
      // It.4 and Th.II.
      if (iAusgabeTHII == 2)
        for (int k = 2; k <= nIter - 1; ++k) {
          std::fprintf(f, "        It.%-2i ", k);
          Werte(i, k);
        }
      std::fputs("        Th.II ", f);
      Werte(i, nIter);
      if (i < n) Trennlinie_drucken(f, 74, '.');
    }
  }
  Trennlinie_drucken(f, 74, '-');
}

// Writes the moved nodes and the member strains from the two coordinate sets, then hands over to
// the printers that the plane lists use for members, coupling forces, influence lines and
// supports.
void ThIII_Geometrie2D_drucken(FILE *f) {
  if (!f) return;
  Optionskopf_drucken(f);
  Trennlinie_drucken(f, 74, '-');
  std::fprintf(f, "Knoten-Koordinaten u. -Verformungen für die letzte (%i.te) Iteration\n", nIter);
  std::fputs("        Koordinaten neu (alt s.o.)      Verformungen (neu-alt)\n", f);
  std::fputs("Knoten    x         y                   u         v\n", f);
  Trennlinie_drucken(f, 74, '-');
  // Without the old coordinates the displacements print as 0 and the strain table stays empty.
  const bool Alt = x0Knot && y0Knot;
  for (int k = 1; k <= nKnot && xKnot && yKnot; ++k) {
    const double u = Alt ? xKnot[k] - x0Knot[k] : 0, v = Alt ? yKnot[k] - y0Knot[k] : 0;
    std::fprintf(f, "%4i  %8.3lf  %8.3lf            %8.3lf  %8.3lf  \n", k, xKnot[k], yKnot[k],
                 Listenwert(u, 3), Listenwert(v, 3));
  }
  Trennlinie_drucken(f, 74, '-');
  std::fprintf(f, "Stablängen und Zusatz(!)-Dehnungen für die letzte (%i.te) Iteration\n", nIter);
  std::fputs("Stab      Lo        L        L-Lo       d_eps [mm/m] = 1000*(L-Lo)/Lo \n", f);
  Trennlinie_drucken(f, 74, '-');
  for (int m = 1; m <= nStab && xKnot && yKnot && Alt; ++m) {
    // Both lengths come from node coordinates rather than StabLaenge, so they compare like with
    // like.
    const double L = Stablaenge(m, xKnot, yKnot), Lo = Stablaenge(m, x0Knot, y0Knot);
    // A member that shrank to a point, or had no length to begin with, has no strain.
    if (L < 1e-6 || Lo < 1e-6) continue;
    // For example Lo = 4.000 and L = 4.002 give a difference of 0.002 and a strain of 0.500 mm/m.
    // Lo is the divisor, which is why the test above must stay.
    std::fprintf(f, "%4i %9.3lf %9.3lf %9.3lf  %9.3lf\n", m, Lo, L, Listenwert(L - Lo, 3),
                 Listenwert(1000 * (L - Lo) / Lo, 3));
  }
  Trennlinie_drucken(f, 74, '-');
  std::fputs("\n\n", f);
  Trennlinie_drucken(f, 74, '-');
  std::fputs(englisch ? "Sress Results and Design" : "Schnittgrößen und Bemessung", f);
  std::fprintf(f, " nach Th.III.O. für die LaKo %s", Opt2Text.c_str());
  std::fputs("\n", f);
  // Has to precede Lagerkraefte_drucken, which tests MaMi_Auswahl as it finds it when deciding on
  // the extremes.
  MaMi_Auswahl_lesen();
  MaMi_Kennungen_drucken(f);
  Trennlinie_drucken(f, 74, '-');
  Stabliste2D_drucken(f, 0);
  Koppelkraefte2D_drucken(f);
  Einflusslinien2D_drucken(f);
  Lagerkraefte_drucken(f);
}
