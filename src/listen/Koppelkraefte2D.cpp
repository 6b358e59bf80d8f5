// Coupling forces of plane frames and grillages: the forces that a coupling file's
// stiffness block carries at its node, or the forces of the coupling springs per case,
// combination and envelope.
#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/Auswertestand.h"
#include "analysis/Federn.h"
#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Eingabe_drucken.h"
#include "listen/Ergebnisliste.h"
#include "listen/Listen2D.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "results/Aufpunkte.h"
#include "results/Fallspalten.h"
#include "results/Listenformat.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"

namespace {

// One pair is used as a printf format with a %s, so both languages must carry the same conversions
// in the same order.
const char *Text(const char *Deutsch, const char *Englisch) { return englisch ? Englisch : Deutsch; }

// Value as printed, never "-0.0".
double W1(double v) { return Listenwert(v, 1); }

// Forces of the first coupling-file line at its node, F = K·u per listed column.
void Koppeldatei_drucken(FILE *f, int j, int von, int bis) {
  // Rows and columns count from 1; index 0 is unused. A failed read ends the block before anything
  // is printed.
  double K[7][7] = {};
  if (!Koppeldatei_lesen(1, K, j)) return;
  const int i = KoppelKnotI[j];
  const std::string Punkte(73, '.');
  std::fputs("Kraftgrößen infolge der Koppeldatei\n", f);
  std::fprintf(f, "%s\n", Punkte.c_str());
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      const double v = K[r][c];
      if (v == 0)
        std::fputs("   0.0       ", f);
      else
        std::fprintf(f, "% .4E  ", v);  // a blank stands where the minus goes
    }
    std::fputs("\n", f);
  }
  std::fprintf(f, "%s\n", Punkte.c_str());
  std::fputs("Knoten Fall                        H (li)          V (ob)          M (re)\n", f);
  // First degree of freedom of the node. 0 stands for a node out of range or a missing table; the
  // displacements then stay 0 and the forces are printed as 0.
  const int g = i >= 1 && i <= nKnot && KnotFrGr ? KnotFrGr[i] : 0;
  for (int k = von; k <= bis; ++k) {
    double u[4] = {};
    // u counts from 1 to match K. A node starting at 7 takes entries 7, 8 and 9; an entry past
    // nFrGr stays 0.
    for (int q = 0; q < 3 && g >= 1 && LastVektoren && k <= nSpalten; ++q)
      if (g + q <= nFrGr) u[q + 1] = LastVektoren[k][g + q];
    double F[4] = {};
    // With K[1][1] = 1000, K[1][3] = 200 and u = (0.002, 0, 0.01) the first force is 2 + 2 = 4.
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) F[r] += K[r][c] * u[c];
    // The upper end of the name table is tested here; that k is at least 1 is left to the caller,
    // which raises von to 1.
    const std::string Name = k < static_cast<int>(LaFaName.size()) ? LaFaName[k] : std::string();
    std::fprintf(f, "%3i    %s                  %9.2lf       %9.2lf       %9.2lf \n", i,
                 Text_links(Name, 6, 6).c_str(), Listenwert(F[1], 2), Listenwert(F[2], 2),
                 Listenwert(F[3], 2));
  }
  std::fputs("-------------------------------------------------------------------------\n", f);
}

}  // namespace

// Shared by the plane and the spatial coupling list. Mode 1 names the combination from Opt2Text,
// mode 2 adds the general Th.II.O. note, and the rules with their legend are printed if an
// envelope follows.
void Koppelfedern_Kopf_drucken(FILE *f, int Modus, bool MaxMin) {
  std::fputs("\n", f);
  Trennlinie_drucken(f, 74, '-');
  std::fputs(Text("Kraftgrößen in den Koppelfedern", "Forces in Connection Springs"), f);
  if (Modus == 1)
    std::fprintf(f, Text(" nach Th.II.O. für die LaKo %s", " with Th.2.O. for the LC-C %s"),
                 Opt2Text.c_str());
  if (Modus == 2) std::fputs(Text(" nach Th.II.O.", " with Th.2.O."), f);
  std::fputs("\n", f);
  if (MaxMin) {
    MaxMin_Regeln_drucken(f, 'S');
    MaMi_Kennungen_drucken(f);
  }
  Trennlinie_drucken(f, 74, '.');
}

void Koppelkraefte2D_drucken(FILE *f) {
  if (!f || Ergebnisse_vorhanden == 0 || nLink <= 0 || !KoppelArt || !KoppelKnotI || !KoppelKnotJ ||
      !KoppelWerte || !bPunkteAngelegt)
    return;
  const int Modus = THII_Modus();
  const int L1 = Bit_testen(1, Protokoll_Ergebnisse);
  // Mode 1 has one iteration column to show, so combinations and envelope are switched off. The
  // envelope otherwise needs its bit in both masks, hence the product.
  const int L2 = Modus == 1 ? 0 : Bit_testen(2, Protokoll_Ergebnisse);
  const int L3 = Modus == 1 ? 0 : Bit_testen(3, Protokoll_Ergebnisse) * Bit_testen(1, MaMi_Auswahl);
  if (!L1 && !L2 && !L3) return;
  Stabschalter_lesen();
  const int Spalten = std::min(nPunktSpalten, nSpalten);
  const int von = Modus == 1 ? nIter : 1, bis = Modus == 1 ? nIter : nLaFa;

  // Searched before the heading is printed, because a coupling of type 10 replaces the spring
  // list. Its column range is clamped in the call to 1 at the lower end and to the columns held at
  // the upper end.
  for (int j = 1; j <= nLink; ++j)
    if (KoppelArt[j] == 10) {
      Koppeldatei_drucken(f, j, std::max(von, 1), std::min(bis, Spalten));
      std::fflush(f);
      return;
    }

  Koppelfedern_Kopf_drucken(f, Modus, L3);
  if (isORVO)
    std::fputs(Text(" Knoten         F1      F2       M      Winkel[°] X->F1\n",
                    " Node           F1      F2       M      Angle[°] X->F1\n"),
               f);
  else
    std::fputs(Text(" Knoten         M1       F      M2     Winkel[°] X->M1\n",
                    " Node           M1       F      M2     Winkel[°] X->M1\n"),
               f);
  // A single column needs no LaFa heading per coupling; the rows then carry the node pair without
  // a case number, provided no envelope is printed.
  const bool ein_Fall = nLaFa + nLaKo == 1;
  if (ein_Fall && (L1 || L2) && !L3) Trennlinie_drucken(f, 74, '.');

  for (int j = 1; j <= nLink; ++j) {
    // Spring forces of the listed cases, then the combinations from all earlier columns.
    for (int k = std::max(von, 1); k <= bis && k <= Spalten; ++k)
      Koppelfederkraft_berechnen(j, k, KnotSumme1[k], KnotSumme2[k], KnotSumme3[k]);
    // The load case columns have to be filled before this loop, as the combinations draw on them.
    // The KnotSumme arrays are working columns here and lose the values of a node list.
    if (Modus != 1)
      for (int c = nLaFa + 1; c <= nLaFa + nLaKo && c <= Spalten; ++c)
        Koppelfederkraft_holen(j, c, KnotSumme1[c], KnotSumme2[c], KnotSumme3[c]);

    const int a = KoppelKnotI[j], b = KoppelKnotJ[j];
    if (a == 0 || b == 0) continue;
    char Paar[32];
    std::snprintf(Paar, sizeof Paar, "%3i:%-3i ", a, b);
    // Printed beside the node pair, and so not repeated in the rows that follow for the same
    // coupling.
    const double Winkel = KoppelWerte[j][7];
    // Counts the rows written for this coupling. At 0 the envelope block takes the long heading
    // and has to name the node pair itself.
    int Zeilen = 0;

    if (L1) {
      for (int k = std::max(von, 1); k <= bis && k <= Spalten; ++k) {
        const double F1 = W1(KnotSumme1[k]), F2 = W1(KnotSumme2[k]), F3 = W1(KnotSumme3[k]);
        // The order of the branches counts: with bLFGP the last column is labelled Voll even if it
        // is also the first, and it then appears without pair and angle.
        if (k == bis && bLFGP)
          std::fprintf(f, "        Voll%7.1lf %7.1lf %7.1lf\n", F1, F2, F3);
        else if (ein_Fall && !L3)
          std::fprintf(f, "%s    %7.1lf %7.1lf %7.1lf    %7.2lf\n", Paar, F1, F2, F3, Winkel);
        else if (k == std::max(von, 1)) {
          std::fprintf(f, "........%s..............................................................\n",
                       "LaFa");
          std::fprintf(f, "%s%3i %7.1lf %7.1lf %7.1lf    %7.2lf\n", Paar, k, F1, F2, F3, Winkel);
        } else {
          std::fprintf(f, "        %3i %7.1lf %7.1lf %7.1lf\n", k, F1, F2, F3);
        }
        ++Zeilen;
      }
    }
    if (L2) {
      for (int c = nLaFa + 1; c <= nLaFa + nLaKo && c <= Spalten; ++c) {
        const double F1 = W1(KnotSumme1[c]), F2 = W1(KnotSumme2[c]), F3 = W1(KnotSumme3[c]);
        // If the cases are not listed, the first combination opens the block with the long
        // heading, the pair and the angle. After case rows a short heading suffices.
        if (c == nLaFa + 1 && !L1) {
          std::fprintf(f, "........%s..............................................................\n",
                       "LaKo");
          std::fprintf(f, "%3i:%-3i %3i %7.1lf %7.1lf %7.1lf    %7.2lf\n", a, b, c, F1, F2, F3, Winkel);
        } else {
          if (c == nLaFa + 1) std::fprintf(f, "        %s .......................\n", "LaKo");
          std::fprintf(f, "        %3i %7.1lf %7.1lf %7.1lf\n", c, F1, F2, F3);
        }
        ++Zeilen;
      }
    }
    if (L3 && nMaMi > 0) {
      std::fputs(Zeilen == 0 ? "........MaMi..............................................................\n"
                             : "        MaMi .......................\n",
                 f);
      MaMi_Feld R = {};
      // The call is given 0 instead of a coupling number, so it relies on the shared columns
      // filled for coupling j above. Without a result the hint replaces the rows and the loop
      // moves on to the next coupling.
      if (!MaxMin_bilden(0, R, MaMi_Koppel)) {
        MaMi_Hinweis_drucken(f);
        continue;
      }
      char Kennung[MaMi_Zeilen][MaMi_Spalten];
      int behalten[MaMi_Zeilen];
      MaxMin_Zeilen_zusammenfassen(1, Kennung, behalten, R);
      bool erste = true;
      // Six rows, two for each of the three forces; those with behalten = 0 after the merging are
      // left out.
      for (int r = 1; r <= 6; ++r) {
        if (!behalten[r]) continue;
        // erste is cleared by the first row actually printed, not by r = 1, so the pair and the
        // angle still appear when row 1 has been dropped.
        const bool mit_Paar = erste && Zeilen == 0;
        std::fputs(mit_Paar ? (std::string(Paar) + "    ").c_str() : "            ", f);
        for (int q = 1; q <= 3; ++q) std::fprintf(f, "%7.1lf%c", W1(R[r][q]), Kennung[r][q]);
        if (mit_Paar)
          std::fprintf(f, "   %7.2lf\n", Winkel);
        else
          std::fputs("\n", f);
        erste = false;
      }
    }
  }
  Trennlinie_drucken(f, 74, '-');
  std::fflush(f);
}
