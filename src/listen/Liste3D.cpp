// Result lists of spatial frames: option header, buckling lengths about both axes or the
// eigenfrequencies, the node table of the six deformations, then the member, coupling and
// support lists; and the third-order section with the deformed geometry.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/Auswertestand.h"
#include "analysis/Laststufen_ThIII.h"
#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Toolbox.h"
#include "listen/Ergebnisliste.h"
#include "listen/Ergebnislisten.h"
#include "listen/Listen2D.h"
#include "listen/Listen3D.h"
#include "model/Auswahl.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "pictures/Bildzustand.h"
#include "results/Aufpunkte.h"
#include "results/Fallspalten.h"
#include "results/Listenformat.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"

namespace {

const char *Text(const char *Deutsch, const char *Englisch) { return englisch ? Englisch : Deutsch; }

// Element 0 holds the number of eigenvalues, so index 0 is refused like one past the allocated
// length. Both give 0.0, as does a missing vector, and the callers have to cope with that value.
double Eigenwert(int i) { return EigenWerte && i >= 1 && i <= EigenWerte_angelegt ? EigenWerte[i] : 0.0; }
// The count is stored as a double in element 0. The negated test turns a NaN as well as a value
// below 1 into 0, and the cap keeps the frequency loop inside the allocated vector.
int Eigenwerte_Anzahl() {
  if (!EigenWerte || EigenWerte_angelegt < 1 || !(EigenWerte[0] >= 1)) return 0;
  return std::min(EigenWerte_angelegt, static_cast<int>(EigenWerte[0]));
}

std::string Stabtext(int m) {
  return m >= 1 && m < static_cast<int>(StabText.size()) ? Kurztext(StabText[m]) : "";
}

// Buckling lengths of the first eigenform about both member axes.
void Knicklaengen3D_drucken(FILE *f) {
  const double eta = Eigenwert(1);
  Trennlinie_drucken(f, 74, '.');
  std::fprintf(f, "Faktor für die kleinste Verzweigungslast des Systems = eta_ki = %-10.3lf\n", eta);
  Trennlinie_drucken(f, 74, '.');
  std::fputs("                                                    Knicklängen der 1.E.F.\n", f);
  std::fputs(Text("Stab    Nr.        N    |N_ki|   eps_y  eps_z    L     sk_y   sk_z\n",
                  "Beam    Nr.        N    |N_ki|   eps_y  eps_z    L     sk_y   sk_z\n"),
             f);
  Trennlinie_drucken(f, 74, '.');
  // The normal forces are read from column 2, so fewer than two columns leave the table with its
  // heading alone.
  const bool Kraefte = ErgNLi && ErgNRe && nSpalten >= 2;
  for (int i = 1; i <= nStab && Kraefte; ++i) {
    const double N = (ErgNLi[i][2] + ErgNRe[i][2]) / 2, L = StabLaenge[i];
    const double EIy = StabEIy ? StabEIy[i] : 0.0, EIz = StabEIz ? StabEIz[i] : 0.0;
    const double Nki = std::fabs(N * eta);
    // Compression is negative here. Tension members, members without force or stiffness and a load
    // factor of 0 get no row, which also keeps the divisions and roots below defined. The negated
    // comparisons drop NaN values too.
    if (!(std::fabs(N) > 1e-9) || !(N < 0) || !(Nki > 0) || !(EIy > 0) || !(EIz > 0)) continue;
    // eps is L*sqrt(|N|/EI) and sk is pi*sqrt(EI/N_ki), once per axis. With N = -40, eta = 10, L =
    // 5 and EI = 1000, N_ki is 400, eps is sqrt(40*25/1000) = 1.000 and sk is pi*sqrt(2.5) =
    // 4.967.
    std::fprintf(f, "%7s-%3i %10.1lf  %6.1lf  %6.3lf %6.3lf  %6.3lf %6.3lf %6.3lf\n", Stabtext(i).c_str(), i,
                 N, Nki, std::sqrt(std::fabs(N) * L * L / EIy), std::sqrt(std::fabs(N) * L * L / EIz), L,
                 M_PI * std::sqrt(EIy / Nki), M_PI * std::sqrt(EIz / Nki));
  }
  std::fputs("\n", f);
  Knicklaengen_Hinweis_drucken(f);
  Trennlinie_drucken(f, 74, '-');
  std::fputs("\n", f);
}

void Eigenfrequenzen3D_drucken(FILE *f) {
  const double f1 = Eigenwert(1);
  // The tiny addend keeps the period finite when the first eigenvalue is 0; at 4 Hz it leaves T =
  // 0.25 s unchanged.
  std::fprintf(f, "Kleinste Eigenfrequenz des Systems: f =%5.2lf [Hz]  (T = %5.2lf Sekunden)\n", f1,
               1 / (f1 + 1e-20));
  for (int k = 2; k <= Eigenwerte_Anzahl(); ++k) {
    if (k == 2) std::fputs("Höhere Eigenfrequenzen:\n", f);
    std::fprintf(f, "                                       %5.2lf  ..\n", Eigenwert(k));
  }
  Trennlinie_drucken(f, 74, '-');
  std::fputs("\n", f);
}

// Setting 0 lists the last iteration, 1 the first and the last, other values the whole history.
// With five iterations these are column 5, columns 1 and 5, and columns 1 to 5.
bool Iteration_gewaehlt(int c, int Letzte) {
  if (iAusgabeTHII == 0) return c == Letzte;
  if (iAusgabeTHII == 1) return c == 1 || c == Letzte;
  return true;
}

// The node table of the six deformations.
void Knotentabelle3D_drucken(FILE *f) {
  const int job = job_Berechnung, Modus = THII_Modus();
  const int LF = Bit_testen(4, Protokoll_Ergebnisse);
  const int LK = (job == Job_ThI || job == Job_ThII_Lastfaelle) ? Bit_testen(5, Protokoll_Ergebnisse) : 0;
  const bool Eigenformen = job == Job_Knicken || job == Job_Eigenfrequenzen;
  if (LF + LK)
    std::fputs(Text("Knotenverformungen (T=Translation, R=Rotation)\n",
                    "Node Deformation  (T=Translation, R=Rotation)\n"),
               f);
  const char *Kopf = Text("Knoten Fall       xT[mm]   yT[mm]   zT[mm]   xR[mm/m]  yR[mm/m]  zR[mm/m]\n",
                          "Node   Case       xT[mm]   yT[mm]   zT[mm]   xR[mm/m]  yR[mm/m]  zR[mm/m]\n");
  // The heading names the first block of rows: load cases if they are listed, otherwise
  // combinations. When both are listed, the combinations get their own dotted line under each node
  // further down.
  if ((job == Job_ThI || job == Job_ThII_Lastfaelle) && LF + LK) {
    std::fputs(Kopf, f);
    if (LF)
      std::fputs(Text("------ LaFa --------------------------------------------------------------\n",
                      "------ LC   --------------------------------------------------------------\n"),
                 f);
    else
      std::fputs(Text("------ LaKo --------------------------------------------------------------\n",
                      "------ LC-C --------------------------------------------------------------\n"),
                 f);
  } else if (job == Job_ThII && LF + LK) {
    std::fputs(Kopf, f);
    Trennlinie_drucken(f, 74, '-');
  } else if (Eigenformen) {
    std::fputs(Text("Knoten Eigenform  xT       yT       zT         xR       yR       zR  \n",
                    "Node   Eigenform  xT       yT       zT         xR       yR       zR  \n"),
               f);
    Trennlinie_drucken(f, 74, '-');
  }
  Bild_LaFa_Anzahl = nLaFa + nLaKo;
  // n is the number of columns offered per node: iterations in mode 1, otherwise load cases. For
  // eigenforms the next line replaces it by the full number or by the first form alone, depending
  // on bit 5.
  int n = Modus == 1 ? nIter : nLaFa;
  if (Eigenformen) n = Bit_testen(5, Protokoll_Ergebnisse) ? nEigen : 1;
  nSpaltenDruck = n;
  // The factor turns the stored values into mm and mm/m. The comparison relies on the numeric
  // order of the job codes; jobs numbered above Job_ThII_Lastfaelle print their values unscaled.
  const double s = job <= Job_ThII_Lastfaelle ? 1000.0 : 1.0;
  double **const Quelle = job == Job_ThII ? Verschiebungen : LastVektoren;
  // Both limits count, since a column past either of them must not be read; Zeile prints zeros for
  // it instead.
  const int Spalten = std::min(nSpalten, nSpaltenAnalyse);
  double groesste = 0;
  for (int i = 1; i <= nKnot && Quelle && KnotFrGr; ++i) {
    if (!Nr_in_Auswahl_begrenzt(i, 1, nKnot, Knotenauswahl_Protokoll)) continue;
    const int d = KnotFrGr[i];
    // d is the node's first degree of freedom and the six values lie in a row from there. With
    // nFrGr = 12 a node at d = 7 just fits (7 to 12), while one at d = 8 is left out.
    if (d == 0 || d + 5 > nFrGr) continue;
    int Zeilen = 0;
    auto Zeile = [&](int c) {
      double v[6] = {};
      if (c >= 1 && c <= Spalten && Quelle[c])
        for (int k = 0; k < 6; ++k) v[k] = Quelle[c][d + k] * s;
      // The maximum takes the three translations, not the rotations, and is formed before
      // Listenwert changes the values for printing.
      for (int k = 0; k < 3; ++k) groesste = std::max(groesste, std::fabs(v[k]));
      for (double &w : v) w = Listenwert(w, 2);
      const std::string Fall = Feld6(Fallbezeichnung_holen(c));
      if (Zeilen == 0)
        std::fprintf(f, " %3i   %s %8.2lf %8.2lf %8.2lf   %8.2lf %8.2lf %8.2lf\n", i, Fall.c_str(), v[0],
                     v[1], v[2], v[3], v[4], v[5]);
      else
        std::fprintf(f, "       %s %8.2lf %8.2lf %8.2lf   %8.2lf %8.2lf %8.2lf\n", Fall.c_str(), v[0], v[1],
                     v[2], v[3], v[4], v[5]);
      ++Zeilen;
    };
    if (LF)
      for (int j = 1; j <= n; ++j)
        if (Modus == 1 ? Iteration_gewaehlt(j, n) : Nr_in_Auswahl_begrenzt(j, 1, n, AuswahlText3)) Zeile(j);
    if (LK && nLaKo > 0 && LF)
      std::fputs("       LaKo ..............................................................\n", f);
    // Combination columns follow the load cases: with 3 load cases and 2 combinations they are
    // columns 4 and 5.
    if (LK)
      for (int j = nLaFa + 1; j <= nLaFa + nLaKo; ++j)
        if (Nr_in_Auswahl_begrenzt(j, nLaFa + 1, nLaFa + nLaKo, AuswahlText4)) Zeile(j);
    if (Zeilen > 1 && LF + LK) Trennlinie_drucken(f, 74, '.');
  }
  // The print factor is taken out again, so 12.5 mm is kept as 0.0125. The value from before is
  // kept if it is larger.
  maxVerformung = std::max(maxVerformung, groesste / s);
  std::fflush(f);
}

}  // namespace

void Ergebnisliste_Stabwerk3D_drucken(FILE *f) {
  if (!f) return;
  const int job = job_Berechnung, Modus = THII_Modus();
  Optionskopf_drucken(f);
  if (job == Job_Knicken) {
    if (Knick_Verfahren > 1) return;
    // The test comes before the table because without a solution there is no load factor to form
    // buckling lengths from.
    if (Knick_gefunden[0] == 0) {
      std::fputs("Eigenwertberechnung fehlgeschlagen!\n", f);
      return;
    }
    Knicklaengen3D_drucken(f);
  } else if (job == Job_Eigenfrequenzen) {
    Trennlinie_drucken(f, 74, '-');
    if (Knick_gefunden[0] == 0) {
      std::fputs("Eigenwertberechnung fehlgeschlagen!\n", f);
      return;
    }
    Eigenfrequenzen3D_drucken(f);
  }
  Knotentabelle3D_drucken(f);
  // Eigenforms have no member or support forces to list, so these jobs end with the node table.
  if (job == Job_Knicken || job == Job_Eigenfrequenzen) return;
  if (job == Job_Einflusslinien) {
    // The ordinates along the members follow the node table.
    Stabliste3D_drucken(2, f);
    return;
  }
  if (Modus == 1) {
    Iterationsverlauf3D_drucken(f);
  } else {
    // The node table left nSpaltenDruck at the load cases alone; the lists that follow need the
    // combinations as well. In mode 1 it stays at the number of iterations set there.
    nSpaltenDruck = nLaFa + nLaKo;
  }
  Stabliste3D_drucken(1, f);
  Koppelkraefte3D_drucken(f);
  Stabliste3D_drucken(2, f);
  Statustext_setzen(4, "Schngr. gedruckt");
  std::fflush(f);
  Lagerkraefte3D_drucken(f);
  if (!mit_Stabausfall && Bit_testen(3, MaMi_Auswahl)) Knotenkraefte3D_MaxMin_drucken(f);
}

void ThIII_Geometrie3D_drucken(FILE *f) {
  if (!f) return;
  Optionskopf_drucken(f);
  Trennlinie_drucken(f, 74, '-');
  std::fprintf(f, "Knotenverformungen u. neue Koordinaten für die letzte (%i.te) Iteration\n", nIter);
  std::fputs(KonvergenzText.c_str(), f);
  std::fputs("        Koordinaten neu (alt s.o.)      Verformungen (Koord. neu-alt)\n", f);
  std::fputs("Knoten    x         y         z           u         v         w\n", f);
  Trennlinie_drucken(f, 74, '-');
  // Without the original coordinates there is nothing to compare with; both tables then keep their
  // headings and have no rows.
  const bool alt = x0Knot && y0Knot && z0Knot && zKnot;
  for (int i = 1; i <= nKnot && alt; ++i)
    std::fprintf(f, "%4i  %8.3lf  %8.3lf  %8.3lf    %8.3lf  %8.3lf  %8.3lf\n", i, xKnot[i], yKnot[i],
                 zKnot[i], Listenwert(xKnot[i] - x0Knot[i], 3), Listenwert(yKnot[i] - y0Knot[i], 3),
                 Listenwert(zKnot[i] - z0Knot[i], 3));
  Trennlinie_drucken(f, 74, '-');
  std::fprintf(f, "Stablängen und Zusatz(!)-Dehnungen für die letzte (%i.te) Iteration\n", nIter);
  std::fputs("Stab      Lo        L        L-Lo       d_eps [mm/m] = 1000*(L-Lo)/Lo \n", f);
  Trennlinie_drucken(f, 74, '-');
  for (int i = 1; i <= nStab && alt; ++i) {
    const int a = StabKnotLi[i], b = StabKnotRe[i];
    // The end nodes index the coordinate arrays in the next statements, so a member with an
    // invalid node is passed over first.
    if (!Knoten_gueltig(a) || !Knoten_gueltig(b)) continue;
    // Both lengths are straight distances between the end nodes, L from the new coordinates and Lo
    // from the original ones.
    const double L = std::sqrt(std::pow(xKnot[b] - xKnot[a], 2) + std::pow(yKnot[b] - yKnot[a], 2) +
                               std::pow(zKnot[b] - zKnot[a], 2));
    const double Lo = std::sqrt(std::pow(x0Knot[b] - x0Knot[a], 2) + std::pow(y0Knot[b] - y0Knot[a], 2) +
                                std::pow(z0Knot[b] - z0Knot[a], 2));
    // A member without a length before or after has no strain.
    if (!(L >= 1e-6) || !(Lo >= 1e-6)) continue;
    // The strain is related to the original length: Lo = 5.000 and L = 5.010 give L-Lo = 0.010 and
    // 1000*0.010/5 = 2.000 mm/m.
    std::fprintf(f, "%4i %9.3lf %9.3lf %9.3lf  %9.3lf\n", i, Lo, L, Listenwert(L - Lo, 3),
                 Listenwert(1000 * (L - Lo) / Lo, 3));
  }
  Trennlinie_drucken(f, 74, '-');
  std::fputs("\n", f);
  // The lists keep the order of the normal frame list: internal forces, coupling forces,
  // deformations, support forces.
  Stabliste3D_drucken(1, f);
  Koppelkraefte3D_drucken(f);
  Stabliste3D_drucken(2, f);
  Lagerkraefte3D_drucken(f);
}
