// Node and coupling lists of spatial frames: support plus spring forces per node with the
// force and moment sums per column, their max/min envelope, and the forces of the
// couplings in their own axes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Federn.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Eingabe_drucken.h"
#include "listen/Ergebnisliste.h"
#include "listen/Listen2D.h"
#include "listen/Listen3D.h"
#include "model/Auswahl.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "results/Aufpunkte.h"
#include "results/Fallspalten.h"
#include "results/Listenformat.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"

namespace {

// The switch englisch is read at the moment of the call. The headings stand over value rows with
// one format for both languages, so both strings of a pair need the same column positions.
const char *Text(const char *Deutsch, const char *Englisch) { return englisch ? Englisch : Deutsch; }

// c counts from 1. With Letzte = 5, the setting 0 keeps column 5, the setting 1 keeps columns 1
// and 5, and any other value keeps all five.
bool Iteration_gewaehlt(int c, int Letzte) {
  if (iAusgabeTHII == 0) return c == Letzte;
  if (iAusgabeTHII == 1) return c == 1 || c == Letzte;
  return true;
}

// q runs from 0 to 5 and is not checked: 0..2 are the forces, 3..5 the moments. The table is
// rebuilt from the globals on each call, so a newly allocated column array is picked up. The node
// lists read these columns, while the coupling list also writes into them.
double *Summe(int q) {
  double *const S[6] = {KnotSumme1, KnotSumme2, KnotSumme3, KnotSumme4, KnotSumme5, KnotSumme6};
  return S[q];
}

// Moment sums of the reactions about the origin for columns 1..bis. Combinations follow
// their rule; in mode 1 every column is a column of its own (iterations, eigenforms).
std::vector<std::array<double, 3>> Momentensummen(int bis) {
  // Column numbers index the vector directly, hence one element more than bis; element 0 stays
  // unused. A negative bis still yields that one zeroed element.
  std::vector<std::array<double, 3>> M(static_cast<size_t>(std::max(bis, 0)) + 1, {0, 0, 0});
  const bool Regel = THII_Modus() != 1 && nLaKo > 0 && LaKoFaktor;
  // Columns up to direkt are summed from the nodes, the rest follow from the factors. With nLaFa =
  // 3 and bis = 5 the rule gives direkt = 3, and columns 4 and 5 are combined afterwards. Without
  // a rule direkt equals bis.
  const int direkt = Regel ? std::min(bis, nLaFa) : bis;
  const int alt = nSpaltenDruck;
  // The shared column count is widened while the nodes are gathered and put back after the loop,
  // because a calling list may have set its own value.
  nSpaltenDruck = std::max(nSpaltenDruck, direkt);
  const int Spalten = std::min(direkt, nPunktSpalten);
  for (int i = 1; i <= nKnot && bPunkteAngelegt; ++i) {
    if (Knotenkraefte_sammeln(i) == 0) continue;
    for (int c = 1; c <= Spalten; ++c) {
      const double Fx = KnotSumme1[c], Fy = KnotSumme2[c], Fz = KnotSumme3[c];
      const double x = xKnot[i], y = yKnot[i], z = zKnot ? zKnot[i] : 0.0;
      // Lever arm times force plus the node's own moment, r × F + M. A node at x = 2, y = 3, z = 0
      // with Fz = 10 adds 30 to the x sum and -20 to the y sum.
      M[c][0] += Fz * y - Fy * z + KnotSumme4[c];
      M[c][1] += Fx * z - Fz * x + KnotSumme5[c];
      M[c][2] += Fy * x - Fx * y + KnotSumme6[c];
    }
  }
  nSpaltenDruck = alt;
  // The ascending order matters: a combination may contain earlier combinations, and those must be
  // finished before they are used. With nLaFa = 3, column 5 is combination l = 2; factors 1.35 for
  // column 1 and 1.0 for column 4 give M[5] = 1.35·M[1] + M[4].
  for (int c = direkt + 1; c <= bis && Regel; ++c) {
    const int l = c - nLaFa;
    if (l < 1 || l > nLaKo) continue;
    for (int j = 1; j < c; ++j) {
      const double a = LaKoFaktor[j][l];
      if (a == 0) continue;
      for (int k = 0; k < 3; ++k) M[c][k] += a * M[j][k];
    }
  }
  return M;
}

// Kopf supplies the first seven characters, either the node number with blanks or blanks alone,
// which keeps the figures under the headings. v holds the values in the order Fx, Fy, Fz, Mx, My,
// Mz.
void Sechserzeile(FILE *f, const char *Kopf, const std::string &Fall, const double v[6]) {
  std::fprintf(f, "%s%s %9.2lf %9.2lf %9.2lf %9.2lf %9.2lf %9.2lf\n", Kopf, Fall.c_str(), Listenwert(v[0], 2),
               Listenwert(v[1], 2), Listenwert(v[2], 2), Listenwert(v[3], 2), Listenwert(v[4], 2),
               Listenwert(v[5], 2));
}

// The six displacements of node n in column c (job 2: the iterations).
double Verschiebung(int n, int c, int k) {
  // KnotFrGr[n] is the node's first degree of freedom and k = 0..5 the offset: a node starting at
  // 13 reads entry 15 for k = 2. A missing array, a column out of range or a node without degrees
  // of freedom yields 0, so callers need no checks of their own.
  double **const V = job_Berechnung == Job_ThII ? Verschiebungen : LastVektoren;
  if (!V || c < 1 || c > nSpalten || !V[c] || !Knoten_gueltig(n) || !KnotFrGr || KnotFrGr[n] < 1) return 0.0;
  const int d = KnotFrGr[n] + k;
  return d >= 1 && d <= nFrGr ? V[c][d] : 0.0;
}

}  // namespace

// Builds the sums of columns 1..c and hands out the last one, since a combination needs the
// columns before it. Asking for many columns one by one repeats that work; the support list takes
// the whole table from Momentensummen instead.
void Reaktionssummen_berechnen(int c, double &Mx, double &My, double &Mz) {
  Mx = My = Mz = 0;
  if (c < 1) return;
  const auto M = Momentensummen(c);
  Mx = M[c][0], My = M[c][1], Mz = M[c][2];
}

// Runs in two passes: the rows per node, read from the sum arrays right after
// Knotenkraefte_sammeln, then the closing sums over the structure. nSpaltenDruck keeps the value
// set here after the return.
void Lagerkraefte3D_drucken(FILE *f) {
  if (!f || job_Berechnung >= Job_Knicken || !bPunkteAngelegt) return;
  const int Modus = THII_Modus();
  const int LF = Bit_testen(1, Protokoll_Ergebnisse), LK = Bit_testen(2, Protokoll_Ergebnisse);
  if (!LF && !LK) return;
  std::fputs("\n", f);
  Trennlinie_drucken(f, 74, '-');
  std::fputs(Text("Lager- plus Federkräte\n", "Support- plus Springforces per Node\n"), f);
  std::fputs(Text("Knoten Fall         Fx        Fy        Fz        Mx        My        Mz\n",
                  "Node   Case         Fx        Fy        Fz        Mx        My        Mz\n"),
             f);
  // No row below reads a column beyond the smallest of these three counts. In mode 1 the columns
  // are iterations counted by nEigen, otherwise load cases followed by combinations.
  const int Spalten = std::min({nPunktSpalten, nSpalten, nSpaltenAnalyse});
  const int letzte_LF = std::min(Modus == 1 ? nEigen : nLaFa, Spalten);
  nSpaltenDruck = std::min(Modus == 1 ? nEigen : nLaFa + nLaKo, Spalten);
  // Number of value rows of the previous node. The start value 2 brings the LaFa or LaKo heading
  // in front of the first node, except in mode 1.
  int vorher = 2;
  bool erster = true;
  for (int k = 1; k <= nKnot; ++k) {
    if (Knotenkraefte_sammeln(k) == 0) continue;
    if (vorher == 2 && Modus != 1) {
      if (LF || LK)
        std::fprintf(f, "       %s ..............................................................\n",
                     LF ? "LaFa" : "LaKo");
    } else if (!erster) {
      Trennlinie_drucken(f, 74, '.');
    }
    erster = false;
    int Zeilen = 0;
    // Must run while the sum arrays still belong to node k. The first row printed carries the node
    // number, whichever column it shows, so a selection that drops column 1 still names the node.
    auto Zeile = [&](int c) {
      double v[6];
      for (int q = 0; q < 6; ++q) v[q] = Summe(q)[c];
      char Kopf[16];
      if (Zeilen == 0)
        std::snprintf(Kopf, sizeof Kopf, "%3i    ", k);
      else
        std::snprintf(Kopf, sizeof Kopf, "       ");
      Sechserzeile(f, Kopf, Feld6(Fallbezeichnung_holen(c)), v);
      ++Zeilen;
    };
    if (LF)
      for (int m = 1; m <= letzte_LF; ++m) {
        // With bTHIII the last column alone is listed. Otherwise iterations obey the output
        // setting and load cases the selection text.
        if (bTHIII && m != letzte_LF) continue;
        if (Modus == 1 ? !Iteration_gewaehlt(m, letzte_LF)
                       : !Nr_in_Auswahl_begrenzt(m, 1, nLaFa, AuswahlText5))
          continue;
        Zeile(m);
      }
    if (LK && nLaKo > 0 && LF)
      std::fputs("       LaKo ..............................................................\n", f);
    if (LK && Modus != 1)
      for (int m = nLaFa + 1; m <= nLaFa + nLaKo && m <= Spalten; ++m)
        if (Nr_in_Auswahl_begrenzt(m, nLaFa + 1, nLaFa + nLaKo, AuswahlText6)) Zeile(m);
    vorher = Zeilen;
  }

  // The closing sums cover what is listed: with nLaFa = 3 and nLaKo = 2 both bits give columns
  // 1..5, cases alone 1..3, combinations alone 4..5. Mode 1 ends at nEigen, and bTHIII narrows the
  // range to that one column.
  int erste = LF ? 1 : nLaFa + 1, letzte = LK ? nLaFa + nLaKo : nLaFa;
  if (Modus == 1) letzte = nEigen;
  if (bTHIII) erste = letzte = nEigen;
  letzte = std::min(letzte, Spalten);
  if (Modus == 1)
    std::fputs(Text("Summen Iter --------------------------------------------------------------\n",
                    "Sum    Iter --------------------------------------------------------------\n"),
               f);
  else if (LF)
    std::fputs(Text("Summen LaFa --------------------------------------------------------------\n",
                    "Sum    LC   --------------------------------------------------------------\n"),
               f);
  else
    std::fputs(Text("Summen LaKo --------------------------------------------------------------\n",
                    "Summen LC-C --------------------------------------------------------------\n"),
               f);
  // Comes after the node rows because it gathers the nodes anew into the same sum arrays. The
  // table starts at column 1 even if combinations alone are listed, as they are built from the
  // load cases.
  const auto Momente = Momentensummen(letzte);
  for (int m = std::max(erste, 1); m <= letzte; ++m) {
    if (Modus == 1 && !Iteration_gewaehlt(m, letzte)) continue;
    if (Modus != 1 && m == nLaFa + 1 && LF)
      std::fputs(Text("Summen LaKo ................................................................\n",
                      "Sum    LC-C ................................................................\n"),
                 f);
    // The force sums are taken ready-made from ErgSumme1..3, with 0 for an absent array; the
    // moments come from the table just built.
    const double v[6] = {ErgSumme1 ? ErgSumme1[m] : 0.0,
                         ErgSumme2 ? ErgSumme2[m] : 0.0,
                         ErgSumme3 ? ErgSumme3[m] : 0.0,
                         Momente[m][0],
                         Momente[m][1],
                         Momente[m][2]};
    Sechserzeile(f, "       ", Feld6(Fallbezeichnung_holen(m)), v);
    if (LF && Modus != 1) Genauigkeit_drucken(f, m);
  }
  Trennlinie_drucken(f, 74, '-');
  std::fflush(f);
}

// For each node with forces the rows for permanent load (g) and full load (v) come first, then the
// max/min rows. Bit 3 must be set in both masks, and the Th.II.O. job leaves without output.
void Knotenkraefte3D_MaxMin_drucken(FILE *f) {
  if (!f || !Bit_testen(3, MaMi_Auswahl) || !Bit_testen(3, Protokoll_Ergebnisse) ||
      job_Berechnung == Job_ThII)
    return;
  if (!bPunkteAngelegt) return;
  nSpaltenDruck = std::min(nLaFa + nLaKo, nPunktSpalten);
  std::fputs("\n", f);
  Trennlinie_drucken(f, 74, '-');
  std::fputs(Text("Max/Min-Werte der Knotenkräfte (Lager- plus Federkräfte)\n",
                  "Max/Min-Values of the Node forces (Support- plus Spring forces)\n"),
             f);
  MaxMin_Regeln_drucken(f, 'L');
  std::fputs(Text("Kennungen:   g staendig,  v voll,   > max,  < min,   * max=min\n",
                  "Indentifier:  g perm.,   v full,   > max,  < min,   * max=min\n"),
             f);
  Trennlinie_drucken(f, 74, '.');
  std::fputs(Text("    Knoten          Fx        Fy        Fz        Mx        My        Mz\n",
                  "    Node            Fx        Fy        Fz        Mx        My        Mz\n"),
             f);
  Trennlinie_drucken(f, 74, '-');
  for (int i = 1; i <= nKnot; ++i) {
    if (Knotenkraefte_sammeln(i) == 0) continue;
    bool Zeile = false;
    // Both variants are 14 characters wide, so later rows line up with the first. Zeile also
    // records that the node printed something, which decides on the dotted line at its end.
    auto Kopf = [&] {
      if (Zeile)
        std::fputs("              ", f);
      else
        std::fprintf(f, "    %3i       ", i);
      Zeile = true;
    };
    // Index 0 of a row marks it as filled, 1..6 hold the six quantities. Row 1 is g, row 2 is v.
    MaMi_Feld R = {};
    if (bLFGP) {
      // With bLFGP both rows are read straight from the columns: g from column 1, v from column
      // nStab + 2. For nStab = 10 that is column 12; if fewer columns exist, v is shown as 0.
      const int v = nStab + 2;
      R[1][0] = R[2][0] = 1;
      for (int q = 1; q <= 6; ++q) {
        R[1][q] = Summe(q - 1)[1];
        R[2][q] = v <= nPunktSpalten ? Summe(q - 1)[v] : 0.0;
      }
    } else if (!MaxMin_bilden(i, R, MaMi_Knoten_gv)) {
      Kopf();
      std::fputs("\n", f);
      MaMi_Hinweis_drucken(f);
      Trennlinie_drucken(f, 74, '.');
      continue;
    }
    for (int r = 1; r <= 2; ++r) {
      if (!(R[r][0] > 0)) continue;
      Kopf();
      for (int q = 1; q <= 6; ++q) std::fprintf(f, "%9.2lf%c", Listenwert(R[r][q], 2), r == 1 ? 'g' : 'v');
      std::fputs("\n", f);
    }
    // A second field, formed with another selector. Twelve rows leave two for each of the six
    // quantities. Rows with behalten = 0 after the merging are skipped, so a node can show fewer.
    MaMi_Feld H = {};
    if (MaxMin_bilden(i, H, MaMi_Knoten)) {
      char Kennung[MaMi_Zeilen][MaMi_Spalten];
      int behalten[MaMi_Zeilen];
      MaxMin_Zeilen_zusammenfassen(2, Kennung, behalten, H);
      for (int r = 1; r <= 12; ++r) {
        if (!behalten[r]) continue;
        Kopf();
        for (int q = 1; q <= 6; ++q) std::fprintf(f, "%9.2lf%c", Listenwert(H[r][q], 2), Kennung[r][q]);
        std::fputs("\n", f);
      }
    }
    if (Zeile) Trennlinie_drucken(f, 74, '.');
  }
  std::fflush(f);
}

void Koppelendkraefte3D_berechnen(int k, int c, double &F1, double &F2, double &F3) {
  F1 = F2 = F3 = 0;
  if (k < 1 || k > nLink || !KoppelKnotI || !KoppelKnotJ || !KoppelWerte || !KoppelArt) return;
  const int I = KoppelKnotI[k], J = KoppelKnotJ[k];
  // Type 1 works on the translations 0..2 and gives forces; other types take the rotations 3..5
  // and give moments.
  const int b = KoppelArt[k] == 1 ? 0 : 3;
  double d[3], r[3];
  for (int i = 0; i < 3; ++i) d[i] = Verschiebung(J, c, b + i) - Verschiebung(I, c, b + i);
  if (!Vektor_transformieren(k, 1, 1, d, r)) return;  // a coupling without a direction has no axes
  F1 = r[0] * KoppelWerte[k][1], F2 = r[1] * KoppelWerte[k][2], F3 = r[2] * KoppelWerte[k][3];
}

void Koppelkraefte3D_drucken(FILE *f) {
  if (!f || Ergebnisse_vorhanden == 0 || nLink <= 0 || !KoppelArt || !KoppelKnotI || !KoppelKnotJ) return;
  const int Modus = THII_Modus();
  for (int k = 1; k <= nLink; ++k) {
    // The first coupling of type 10 ends the function after its block, so spring couplings are not
    // listed beside it. The protocol bits are tested further down and have no influence on this
    // block.
    if (KoppelArt[k] != 10) continue;
    // A coupling file takes the whole list.
    Koppeldatei_lesen(1, KoppelMatrix, k);
    const int n = KoppelKnotI[k];
    std::fputs("Kraftgrößen infolge der Koppeldatei\n", f);
    std::fputs("..........................................................................\n", f);
    for (int i = 1; i <= 6; ++i) {
      for (int j = 1; j <= 6; ++j) {
        const double a = KoppelMatrix[i][j];
        // Both branches write 13 characters, which keeps the matrix columns aligned.
        if (a == 0)
          std::fputs("   0.0       ", f);
        else
          std::fprintf(f, "% .4E  ", a);  // a blank in place of the plus sign
      }
      std::fputs("\n", f);
    }
    std::fputs("..........................................................................\n", f);
    std::fputs("Knoten Fall         Fx        Fy        Fz        Mx        My        Mz\n", f);
    // Mode 1 lists the single column nIter, otherwise the load cases. Combinations do not appear
    // in this block.
    const int von = Modus == 1 ? nIter : 1, bis = Modus == 1 ? nIter : nLaFa;
    for (int c = von; c <= bis; ++c) {
      double F[6];
      for (int i = 0; i < 6; ++i) {
        F[i] = 0;
        // The product is subtracted, F = -K·u: an entry of 1000 and a displacement of 0.002 give
        // -2. The matrix counts from 1, F and the displacement components from 0.
        for (int m = 0; m < 6; ++m) F[i] -= KoppelMatrix[i + 1][m + 1] * Verschiebung(n, c, m);
      }
      const std::string Name = c >= 1 && c < static_cast<int>(LaFaName.size()) ? LaFaName[c] : "";
      std::fprintf(f, "%3i    %s %9.2lf %9.2lf %9.2lf %9.2lf %9.2lf %9.2lf\n", n, Feld6(Name).c_str(),
                   Listenwert(F[0], 2), Listenwert(F[1], 2), Listenwert(F[2], 2), Listenwert(F[3], 2),
                   Listenwert(F[4], 2), Listenwert(F[5], 2));
    }
    std::fputs("--------------------------------------------------------------------------\n", f);
    return;
  }

  Stabschalter_lesen();
  const int LF = Bit_testen(1, Protokoll_Ergebnisse);
  const int LK = Modus == 1 ? 0 : Bit_testen(2, Protokoll_Ergebnisse);
  const int MM = Modus == 1 ? 0 : Bit_testen(3, Protokoll_Ergebnisse) * Bit_testen(1, MaMi_Auswahl);
  if (!LF && !LK && !MM) return;
  if (!bPunkteAngelegt) return;
  Koppelfedern_Kopf_drucken(f, Modus, MM);
  std::fputs(Text("Knoten         Fx/Mx   Fy/My   Fz/Mz    F/M im lokalen System\n",
                  "Node           Fx/Mx   Fy/My   Fz/Mz    F/M in the lokal system\n"),
             f);
  const int nFaelle = nLaFa + nLaKo;
  if (nFaelle == 1 && (LF || LK) && !MM) Trennlinie_drucken(f, 74, '.');
  const int von = Modus == 1 ? nIter : 1, bis = Modus == 1 ? nIter : nLaFa;
  const int Spalten = std::min(nPunktSpalten, nSpalten);
  for (int i = 1; i <= nLink; ++i) {
    const int I = KoppelKnotI[i], J = KoppelKnotJ[i];
    if (I == 0 || J == 0) continue;
    // The node sum arrays serve as working columns here. Values left by a node list or the
    // previous coupling must go, because the combinations below are added up with +=.
    for (int q = 0; q < 6; ++q)
      for (int c = 1; c <= Spalten; ++c) Summe(q)[c] = 0;
    for (int c = von; c <= bis && c <= Spalten; ++c)
      Koppelendkraefte3D_berechnen(i, c, KnotSumme1[c], KnotSumme2[c], KnotSumme3[c]);
    // Ascending again, since a combination may use earlier ones. Case forces of 10 and 4 with
    // factors 1.35 and 1.5 give 19.5.
    for (int c = nLaFa + 1; Modus != 1 && c <= nFaelle && c <= Spalten && LaKoFaktor; ++c)
      for (int j = 1; j < c; ++j) {
        const double a = LaKoFaktor[j][c - nLaFa];
        if (a == 0) continue;
        for (int q = 0; q < 3; ++q) Summe(q)[c] += a * Summe(q)[j];
      }
    const char Buchstabe = KoppelArt[i] == 1 ? 'F' : 'M';
    char Name[32];
    std::snprintf(Name, sizeof Name, "%3i:%-3i ", I, J);
    // The row loops below run to bis and nFaelle, not to Spalten, so the limit is applied here and
    // a column that is not held appears as 0.0.
    auto Kraefte = [&](int c, double v[3]) {
      for (int q = 0; q < 3; ++q) v[q] = c <= Spalten ? Listenwert(Summe(q)[c], 1) : 0.0;
    };
    if (LF) {
      for (int c = von; c <= bis; ++c) {
        double v[3];
        Kraefte(c, v);
        if (c == bis && bLFGP)
          std::fprintf(f, "        Voll%7.1lf %7.1lf %7.1lf     %c\n", v[0], v[1], v[2], Buchstabe);
        else if (nFaelle == 1 && !MM)
          std::fprintf(f, "%s    %7.1lf %7.1lf %7.1lf     %c\n", Name, v[0], v[1], v[2], Buchstabe);
        else if (c == von) {
          std::fprintf(f, "........%s..............................................................\n",
                       "LaFa");
          std::fprintf(f, "%s%3i %7.1lf %7.1lf %7.1lf     %c\n", Name, c, v[0], v[1], v[2], Buchstabe);
        } else {
          std::fprintf(f, "        %3i %7.1lf %7.1lf %7.1lf     %c\n", c, v[0], v[1], v[2], Buchstabe);
        }
      }
    }
    if (LK) {
      for (int c = nLaFa + 1; c <= nFaelle; ++c) {
        double v[3];
        Kraefte(c, v);
        if (c == nLaFa + 1 && LF) std::fputs("        LaKo .......................\n", f);
        // Without case rows above, the first combination has to name the node pair itself;
        // otherwise the short heading is enough.
        if (c == nLaFa + 1 && !LF) {
          std::fprintf(f, "........%s..............................................................\n",
                       "LaKo");
          std::fprintf(f, "%3i:%-3i %3i %7.1lf %7.1lf %7.1lf     %c\n", I, J, c, v[0], v[1], v[2], Buchstabe);
        } else {
          std::fprintf(f, "        %3i %7.1lf %7.1lf %7.1lf     %c\n", c, v[0], v[1], v[2], Buchstabe);
        }
      }
    }
    if (MM && nMaMi > 0) {
      std::fputs(LF || LK ? "        MaMi .......................\n"
                          : "........MaMi..............................................................\n",
                 f);
      MaMi_Feld R = {};
      // The call receives 0 and no coupling number, so the envelope rests on the shared columns
      // filled for this coupling above. It has to stay inside the loop, after the combinations.
      if (!MaxMin_bilden(0, R, MaMi_Koppel)) {
        MaMi_Hinweis_drucken(f);
      } else {
        // The three forces take rows 1..6 of the envelope; the three empty slots stay 0.
        char Kennung[MaMi_Zeilen][MaMi_Spalten];
        int behalten[MaMi_Zeilen];
        MaxMin_Zeilen_zusammenfassen(1, Kennung, behalten, R);
        bool frueher = false;
        for (int r = 1; r <= 6; ++r) {
          if (!behalten[r]) continue;
          // The node pair and the letter F or M appear in the first envelope row if no case or
          // combination rows were asked for. Both starts are 12 characters wide for numbers of up
          // to three digits.
          const bool eingerueckt = LF || LK || frueher;
          if (eingerueckt)
            std::fputs("            ", f);
          else
            std::fprintf(f, "%s    ", Name);
          for (int q = 1; q <= 3; ++q) std::fprintf(f, "%7.1lf%c", Listenwert(R[r][q], 1), Kennung[r][q]);
          if (eingerueckt)
            std::fputs("\n", f);
          else
            std::fprintf(f, "     %c\n", Buchstabe);
          frueher = true;
        }
      }
    }
  }
  Trennlinie_drucken(f, 74, '-');
  std::fflush(f);
}
