// Node tables of the result list of plane frames, grillages and spatial trusses: node
// deformations per case (or eigenform, or spectrum forces per eigenform) and the support
// plus spring forces per node with their sums.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/Auswertestand.h"
#include "analysis/Bandloeser.h"
#include "analysis/Rechenstand.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Eingabe_drucken.h"
#include "listen/Listen2D.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"
#include "pictures/Bildzustand.h"
#include "results/Aufpunkte.h"
#include "results/Fallspalten.h"
#include "results/Listenformat.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"

// The load-case job gives 2 whatever bIterJob says. The lists here ask only whether the mode is 1:
// then a column is an iteration, otherwise a load case or combination.
int THII_Modus() { return job_Berechnung == Job_ThII_Lastfaelle ? 2 : bIterJob; }

namespace {

// Some results serve as format strings, so both versions must hold the same placeholders in the
// same order.
const char *Text(const char *Deutsch, const char *Englisch) { return englisch ? Englisch : Deutsch; }

// Writes one row of three values after its leading text; "-0.00" never appears.
void Dreierzeile(FILE *f, const char *Format, const std::string &Feld, const double v[3]) {
  std::fprintf(f, Format, Feld.c_str(), Listenwert(v[0], 2), Listenwert(v[1], 2), Listenwert(v[2], 2));
}

// The input holds a pattern-loading block (its lines share the list of block LORD).
bool LFGP_Block() {
  // Works on a copy of each line, so cutting and upper-casing leave ListeLORD untouched.
  for (std::string Zeile : ListeLORD) {
    // Cuts the comment off first, so a keyword behind the slashes does not count. Without slashes
    // find returns npos and the whole line stays.
    Zeile = Zeile.substr(0, Zeile.find("//"));
    Gross_schreiben(Zeile);
    if (Zeile.find("LFGP") != std::string::npos) return true;
  }
  return false;
}

// The three displacement values of node k in column c as the list shows them (grillage:
// w, phi x, phi y), times the factor; zeros where the column or the freedoms are missing.
void Knotenwerte(double **Quelle, int c, int k, double Faktor, double v[3]) {
  // Set first, so the early return below leaves defined values for the caller to print.
  v[0] = v[1] = v[2] = 0;
  // The table holds the first of three consecutive freedoms of the node; 0 means it has none.
  const int d = KnotFrGr ? KnotFrGr[k] : 0;
  // The test on d + 2 keeps the third value inside the vector as well.
  if (!Quelle || c < 1 || c > nSpalten || !Quelle[c] || d < 1 || d + 2 > nFrGr) return;
  const double *q = Quelle[c];
  if (isROST) {
    // A grillage stores the rotation first and the deflection second: q = (1, 2, 3) is listed as
    // 2, 1, -3.
    v[0] = q[d + 1], v[1] = q[d], v[2] = -q[d + 2];
  } else {
    v[0] = q[d], v[1] = q[d + 1], v[2] = q[d + 2];
  }
  for (int i = 0; i < 3; ++i) v[i] *= Faktor;
}

// Iteration columns of mode 1: only the last, the first and the last, or all.
bool Iteration_gewaehlt(int c, int Letzte) {
  // With six iterations, setting 0 lists column 6, setting 1 lists columns 1 and 6, and other
  // settings list all six.
  if (iAusgabeTHII == 0) return c == Letzte;
  if (iAusgabeTHII == 1) return c == 1 || c == Letzte;
  return true;
}

// Support and spring forces of the node in column c, grillage as Mx, My, V.
void Knotenkraefte(int c, double v[3]) {
  // Reads the shared node sums, which hold the node last passed to Knotenkraefte_sammeln, so that
  // call must come first. The column is not checked here; callers keep it within the existing
  // columns.
  v[0] = KnotSumme1[c], v[1] = KnotSumme2[c], v[2] = KnotSumme3[c];
  // A grillage keeps V in second and My in third place; the swap brings them into the order of the
  // column head.
  if (isROST) std::swap(v[1], v[2]);
}

}  // namespace

// Settles which columns exist, where their vectors lie and which factor applies, then writes a
// block of rows per selected node. It writes no column head; the caller has done that. Besides
// printing, it sets nSpaltenDruck and raises maxVerformung.
void Knotenverformungen_drucken(FILE *f) {
  if (!f) return;
  // Bit 4 asks for the load-case, iteration or eigenform rows, bit 5 for the combinations.
  const int Bit4 = Bit_testen(4, Protokoll_Ergebnisse), Bit5 = Bit_testen(5, Protokoll_Ergebnisse);
  if (!Bit4 && !Bit5) return;
  const int Modus = THII_Modus();
  const bool Eigenformen =
      job_Berechnung == Job_Eigenfrequenzen || (job_Berechnung == Job_Knicken && Knick_Verfahren <= 1);
  const bool Spektrum = Spektrum_Ersatzlasten == 2;

  Bild_LaFa_Anzahl = nLaFa + nLaKo;
  // The order matters, as later cases override earlier ones: load cases, then iterations, then
  // eigenforms. For eigenforms bit 5 decides between all of them and the first alone.
  int Anzahl = nLaFa;
  if (Modus == 1) Anzahl = nIter;
  if (Eigenformen) Anzahl = Bit5 ? nEigen : 1;
  nSpaltenDruck = Anzahl;

  // Plane frames and grillages alike: the iterations and the spectrum forces are kept apart
  // from the solved vectors; displacements of load cases in mm and mm/m, eigenforms and
  // equivalent forces as they are.
  double **const Quelle = job_Berechnung == Job_ThII || Spektrum ? Verschiebungen : LastVektoren;
  const bool Verformungen =
      !Eigenformen && !Spektrum &&
      (job_Berechnung <= Job_ThII_Lastfaelle || (job_Berechnung == Job_Knicken && Knick_Verfahren == 3));
  const double Faktor = Verformungen ? 1000.0 : 1.0;
  // Iteration runs have no combination columns, so mode 1 rules them out.
  const bool Kombinationen = Bit5 && Modus != 1 && nLaKo > 0;
  double groesste = 0;  // largest load-case displacement of this list, m

  // R counts the rows of the current node, P those of the last node that had any. P starts at 2 so
  // that the first node gets its dotted line. If each node has one row, P falls to 1 and the rest
  // of the list runs on without separators.
  int R = 0, P = 2;
  for (int k = 1; k <= nKnot; ++k) {
    if (!KnotBenutzt || !KnotBenutzt[k]) continue;
    if (!Nr_in_Auswahl_begrenzt(k, 1, nKnot, Knotenauswahl_Protokoll)) continue;
    // A node that wrote nothing leaves P as it was, so it does not change the layout of the next
    // one.
    if (R > 0) P = R;
    R = 0;
    if (P > 1) {
      if (Eigenformen)
        std::fputs("         .................................................................\n", f);
      else if (Modus != 1 && Bit4)
        std::fputs(Text("         LaFa ............................................................\n",
                        "         LC   ............................................................\n"),
                   f);
      else if (Modus != 1 && Bit5)
        std::fputs(Text("         LaKo ............................................................\n",
                        "         LC-K ............................................................\n"),
                   f);
    }
    if (!KnotFrGr || KnotFrGr[k] == 0) continue;

    // Writes one row, with the node number only in the node's first. The return value is the
    // largest absolute component with the factor divided out again: 12.5 mm with F = 1000 comes
    // back as 0.0125 m. F must therefore not be 0.
    auto Zeile = [&](int c, double **Q, double F) {
      double v[3];
      Knotenwerte(Q, c, k, F, v);
      const std::string Fall = Feld6(Fallbezeichnung_holen(c));
      if (R == 0) {
        std::fprintf(f, " %3i     %s       %9.2lf       %9.2lf       %9.2lf\n", k, Fall.c_str(),
                     Listenwert(v[0], 2), Listenwert(v[1], 2), Listenwert(v[2], 2));
      } else {
        Dreierzeile(f, "         %s       %9.2lf       %9.2lf       %9.2lf\n", Fall, v);
      }
      ++R;
      return std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])}) / F;
    };

    if (Bit4) {
      for (int c = 1; c <= Anzahl; ++c) {
        // Iterations are chosen by iAusgabeTHII, all other columns by the user's selection text.
        if (Modus == 1 ? !Iteration_gewaehlt(c, Anzahl) : !Nr_in_Auswahl_begrenzt(c, 1, Anzahl, AuswahlText3))
          continue;
        const double Betrag = Zeile(c, Quelle, Faktor);
        // Eigenforms and spectrum forces are no displacements and stay out of the maximum; so do
        // the combination rows below, whose return value is dropped.
        if (Verformungen) groesste = std::max(groesste, Betrag);
      }
    }
    if (Kombinationen) {
      if (Bit4)
        std::fputs(Text("         LaKo .................................................\n",
                        "         LC-K .................................................\n"),
                   f);
      // Combinations are numbered on after the load cases: with nLaFa = 3 and nLaKo = 2 they are
      // columns 4 and 5, and the selection text is checked against those numbers. They come from
      // LastVektoren in every job, hence the fixed factor 1000.
      for (int c = nLaFa + 1; c <= nLaFa + nLaKo; ++c)
        if (Nr_in_Auswahl_begrenzt(c, nLaFa + 1, nLaFa + nLaKo, AuswahlText4)) Zeile(c, LastVektoren, 1000.0);
    }
    if (Modus == 1 && R > 1) Trennlinie_drucken(f, 74, '.');
  }
  // One maximum per run in metres, however often the list is written.
  maxVerformung = std::max(maxVerformung, groesste);
  if (Modus != 1) Trennlinie_drucken(f, 74, '.');
}

// Lists up to three parts: the rows per node, the sums per column and, through
// Knotenkraefte_MaxMin_drucken, the extremes. The protocol bits for load cases (L1), combinations
// (L2) and extremes (L3) decide which of them appear.
void Lagerkraefte_drucken(FILE *f) {
  if (!f) return;
  // Relies on the order of the job constants: Job_Knicken and all values above it have no support
  // forces to list.
  if (nLager + nFeder == 0 || job_Berechnung >= Job_Knicken) return;
  const int Modus = THII_Modus();
  const int L1 = Bit_testen(1, Protokoll_Ergebnisse);
  const int L2 = nLaKo > 0 ? Bit_testen(2, Protokoll_Ergebnisse) : 0;
  // The product is nonzero only when both the protocol and the extremes selection ask for node
  // forces.
  const int L3 = Bit_testen(3, Protokoll_Ergebnisse) * Bit_testen(3, MaMi_Auswahl);
  // With pattern loading and no load-case list the function ends here, so the extremes are not
  // written from this call either.
  if (!L1 && LFGP_Block()) return;
  if (!L1 && !L2) {
    if (L3) Knotenkraefte_MaxMin_drucken(f);
    return;
  }
  int Anzahl = Modus == 1 ? nIter : nLaFa + nLaKo;
  nSpaltenDruck = Anzahl;
  // Columns that exist in the result and node-sum tables.
  const int vorhanden = std::min(nPunktSpalten, nSpalten);
  // Leaves before the heading, so missing tables produce no empty list.
  if (!bPunkteAngelegt || vorhanden < 1) return;

  std::fputs("\n", f);
  Trennlinie_drucken(f, 74, '-');
  if (isROST) {
    std::fputs(Text("Lager- plus Federkräte je Knoten    Mx              My              V\n",
                    "Support- + Springforces per Node    Mx              My              V\n"),
               f);
    std::fputs(Text("Vektorrichtung bei + Werten:        +x              +y             +z\n",
                    "Direction  for + values:            +x              +y             +z\n"),
               f);
  } else if (isFAWE) {
    std::fputs(Text("Lager- plus Federkräte je Knoten    X               Y               Z \n",
                    "Support- + Springforces per Node    X               Y               Z \n"),
               f);
  } else {
    std::fputs(Text("Lager- plus Federkräte je Knoten   H (li)          V (ob)          M (re)\n",
                    "Support- + Springforces per Node   H (le)          V (ob)          M (re)\n"),
               f);
  }

  int Erste = 1, Letzte = 1;
  // A single first-order load case without extremes needs no heading per node; one line per node
  // is enough. Erste and Letzte then stay at 1, which makes the sums below cover that one column.
  const bool kompakt = Anzahl == 1 && job_Berechnung == Job_ThI && !L3;
  if (kompakt) {
    std::fputs(Text("            Knoten  LaFa .................................................\n",
                    "            Node    LC   .................................................\n"),
               f);
    const std::string Fall = Feld6(Fallbezeichnung_holen(1));
    for (int k = 1; k <= nKnot; ++k) {
      // Fills the shared node sums for node k, and a result of 0 means nothing to list.
      // Knotenkraefte below reads what this call left behind.
      if (Knotenkraefte_sammeln(k) == 0) continue;
      double v[3];
      Knotenkraefte(1, v);
      std::fprintf(f, "            %3i     %s     %9.2lf       %9.2lf       %9.2lf\n", k, Fall.c_str(),
                   Listenwert(v[0], 2), Listenwert(v[1], 2), Listenwert(v[2], 2));
    }
  } else {
    const char *Zeilentext = Modus == 1 ? "    " : L1 ? Text("LaFa", "LC  ") : Text("LaKo", "LC-K");
    // Without load cases the list begins at the first combination: column 4 for nLaFa = 3.
    Erste = L1 ? 1 : nLaFa + 1;
    Letzte = Modus == 1 ? nEigen : !L2 ? nLaFa : Anzahl;
    // Keeps the columns inside the arrays that Knotenkraefte reads without a check.
    Letzte = std::min(Letzte, vorhanden);
    // The difference needs both its end columns, so it is offered only if the first and the last
    // column are selected, the input has a pattern-loading block and bLFGP is not set.
    const bool voll_g = !bLFGP && LFGP_Block() && Nr_in_Auswahl_begrenzt(1, 1, Letzte, AuswahlText5) &&
                        Nr_in_Auswahl_begrenzt(Letzte, 1, Letzte, AuswahlText5);
    for (int k = 1; k <= nKnot; ++k) {
      if (Knotenkraefte_sammeln(k) == 0) continue;
      std::fprintf(f,
                   Text("       Knoten %3i   %-5s ................................................\n",
                        "       Node %3i     %-5s ................................................\n"),
                   k, Zeilentext);
      bool LaKo_Kopf = false;
      for (int c = Erste; c <= Letzte; ++c) {
        // A third-order run shows its final state only; the columns before the last are passed
        // over.
        if (bTHIII && c < Anzahl) continue;
        if (Modus == 1) {
          if (!Iteration_gewaehlt(c, Letzte)) continue;
        } else if (c <= nLaFa ? !Nr_in_Auswahl_begrenzt(c, 1, nLaFa, AuswahlText5)
                              : !Nr_in_Auswahl_begrenzt(c, Erste, Letzte, AuswahlText6)) {
          continue;
        }
        // The line goes in once per node, ahead of the first combination that is really listed.
        // Without load cases the node's own heading already says LaKo.
        if (c > nLaFa && L1 && Modus != 1 && !LaKo_Kopf) {
          std::fputs(Text("                    LaKo .................................................\n",
                          "                    LC-K .................................................\n"),
                     f);
          LaKo_Kopf = true;
        }
        std::string Feld;
        if (Modus == 1) {
          char Puffer[16];
          std::snprintf(Puffer, sizeof Puffer, "It.%2i", c);
          // The test for column 1 comes before the one for the last, so a run with a single
          // iteration is labelled Th. I.
          Feld = bTHIII ? "     " : c == 1 ? "Th. I" : c == Letzte ? "Th.II" : Puffer;
        } else {
          Feld = Fallbezeichnung_holen(c);
        }
        double v[3];
        Knotenkraefte(c, v);
        Dreierzeile(f, "                    %s     %9.2lf       %9.2lf       %9.2lf\n", Feld6(Feld), v);
      }
      if (voll_g) {
        double a[3], e[3];
        Knotenkraefte(1, a);
        Knotenkraefte(Letzte, e);
        // Last column minus first: V = 50 in the last and 20 in the first prints 30.
        std::fprintf(f,
                     Text("                    voll - g   %9.2lf       %9.2lf       %9.2lf\n",
                          "                    full - g   %9.2lf       %9.2lf       %9.2lf\n"),
                     Listenwert(e[0] - a[0], 2), Listenwert(e[1] - a[1], 2), Listenwert(e[2] - a[2], 2));
      }
    }
  }

  // Sums of the reactions per case.
  if (Modus == 1) Trennlinie_drucken(f, 74, '-');
  // A third-order run gets one line of sums, for its last existing column.
  if (bTHIII) Erste = Letzte = std::min(nEigen, vorhanden);
  for (int c = Erste; c <= Letzte; ++c) {
    if (Modus == 1 && !Iteration_gewaehlt(c, Anzahl)) continue;
    // Separates the combinations from the load cases. When the list holds combinations alone, the
    // heading at the first column does this job.
    if (c == nLaFa + 1 && L1 && Modus != 1)
      std::fputs(Text("                 .. LaKo .................................................\n",
                      "                 .. LC-K .................................................\n"),
                 f);
    // Sums without a table print as 0.
    double s1 = ErgSumme1 ? ErgSumme1[c] : 0, s2 = ErgSumme2 ? ErgSumme2[c] : 0,
           s3 = ErgSumme3 ? ErgSumme3[c] : 0;
    // Brings V into third place, the only sum the grillage branch prints.
    if (isROST) std::swap(s2, s3);
    s1 = Listenwert(s1, 2), s2 = Listenwert(s2, 2), s3 = Listenwert(s3, 2);
    const std::string Fall = Feld6(Fallbezeichnung_holen(c));
    if (isROST) {
      // The heading hangs on the first column of the loop, so it appears once, directly above the
      // first sum.
      if (c == Erste)
        std::fputs(Text("Summe V  für   ---- Lafa -------------------------------------------------\n",
                        "Sum   V  for   ---- LC   -------------------------------------------------\n"),
                   f);
      std::fprintf(f, "                    %s                                     %9.2lf\n", Fall.c_str(),
                   s3);
    } else if (isFAWE) {
      if (c == Erste)
        std::fputs(L1 ? Text("Summen für -------- LaFa -------------------------------------------------\n",
                             "Summary for ------- LC   ------------------------------------------------\n")
                      : Text("Summen für -------- LaKo --------------------------------------------------\n",
                             "Summary for ------- LC-K ------------------------------------------------\n"),
                   f);
      std::fprintf(f, "                    %s     %9.2lf       %9.2lf       %9.2lf\n", Fall.c_str(), s1, s2,
                   s3);
    } else if (Modus == 1) {
      // Column 1 is tested before the last one; in a third-order run the first branch is barred,
      // so its single line takes the last-column text.
      if (c == 1 && !bTHIII)
        std::fprintf(f,
                     Text("Summen H/V   für    Th. I      %9.2lf       %9.2lf\n",
                          "Summary H/V  for    Th. I      %9.2lf       %9.2lf\n"),
                     s1, s2);
      else if (c == Letzte)
        std::fprintf(f,
                     Text("Summen H/V   für    Th.II      %9.2lf       %9.2lf\n",
                          "Summary H/V  for    Th.II      %9.2lf       %9.2lf\n"),
                     s1, s2);
      else
        std::fprintf(f, "                    It.%2i      %9.2lf       %9.2lf\n", c, s1, s2);
    } else {
      if (c == Erste) {
        if (englisch)
          std::fputs(L1 ? "Summary H/V for --- LC   -------------------------------------------------\n"
                        : "Summary H/V for --- LC-K -------------------------------------------------\n",
                     f);
        else
          std::fprintf(f, "Summen H/V für ---- %-5s ------------------------------------------------\n",
                       L1 ? "LaFa" : "LaKa");
      }
      std::fprintf(f, "                    %s     %9.2lf       %9.2lf\n", Fall.c_str(), s1, s2);
    }
    // Follows directly after the sum line, because the note points up at it with a caret.
    if (L1 && Modus != 1) Genauigkeit_drucken(f, c);
  }
  Trennlinie_drucken(f, 74, '-');
  std::fflush(f);
  // Comes last because the extremes printer refills the shared node sums and sets nSpaltenDruck
  // anew.
  if (L3) Knotenkraefte_MaxMin_drucken(f);
}

// Writes for each supported node up to two rows for permanent and full load, then the extreme rows
// that remain after merging. It reads the selection afresh and checks the bits itself, so it can
// also be called on its own.
void Knotenkraefte_MaxMin_drucken(FILE *f) {
  MaMi_Auswahl_lesen();
  if (!f || !Bit_testen(3, MaMi_Auswahl) || !Bit_testen(3, Protokoll_Ergebnisse)) return;
  nSpaltenDruck = nLaFa + nLaKo;
  std::fputs("\n", f);
  Trennlinie_drucken(f, 74, '-');
  if (englisch) {
    std::fputs("Max/Min-Values for Node Forces (Support- plus Spring-Forces)\n", f);
    MaxMin_Regeln_drucken(f, 'L');
    std::fputs("Indentifier:   g permanent,   v full,   > max,  < min,   * max=min\n", f);
  } else {
    std::fputs("Max/Min-Werte der Knotenkräfte (Lager- plus Federkräfte)\n", f);
    MaxMin_Regeln_drucken(f, 'L');
    std::fputs("Kennungen:   g ständig,   v voll,   > max,  < min,   * max=min\n", f);
  }
  Trennlinie_drucken(f, 74, '.');
  const char *Knoten_Wort = englisch ? "Node  " : "Knoten";
  if (isROST)
    std::fprintf(f, "       %s                      Mx (+x)         My (+y)         V (ob)\n", Knoten_Wort);
  else if (isFAWE)
    std::fprintf(f, "       %s                       X               Y               Z    \n", Knoten_Wort);
  else
    std::fprintf(f, englisch ? "       Node                        H (le)          V (ob)          M (re)\n"
                             : "       Knoten                      H (li)          V (ob)          M (re)\n");
  Trennlinie_drucken(f, 74, '-');

  const char *Leer = "                         ";
  for (int k = 1; k <= nKnot; ++k) {
    // Fills the node sums which the pattern-loading branch below reads directly.
    if (Knotenkraefte_sammeln(k) <= 0) continue;
    bool Nummer = false, geschrieben = false;
    // Starts a row: the first one of a node carries its number, later ones get blanks. Call it
    // once before the values of each row; it also records that something was written, which
    // decides on the closing line.
    auto Knotenfeld = [&] {
      if (Nummer) {
        std::fputs(Leer, f);
      } else {
        std::fprintf(f, "         %3i             ", k);
        Nummer = true;
      }
      geschrieben = true;
    };
    MaMi_Feld R = {};
    // With pattern loading the two states are whole columns: column 1 is the permanent load,
    // column nStab + 2 the full load, so 12 for ten members. If that column does not exist, the
    // full values are 0.
    if (bLFGP) {
      const int v = nStab + 2;
      double *const S[3] = {KnotSumme1, KnotSumme2, KnotSumme3};
      // Column 0 of the record marks a row as filled; without it the print loop below would skip
      // both rows.
      R[1][0] = R[2][0] = 1;
      for (int j = 1; j <= 3; ++j) {
        R[1][j] = S[j - 1][1];
        R[2][j] = v <= nPunktSpalten ? S[j - 1][v] : 0.0;
      }
      // The values were copied in stored order, so V and My change places for a grillage, as in
      // Knotenkraefte.
      if (isROST)
        for (int Zeile = 1; Zeile <= 2; ++Zeile) std::swap(R[Zeile][2], R[Zeile][3]);
    } else if (!MaxMin_bilden(k, R, MaMi_Knoten_gv)) {
      Knotenfeld();
      std::fputs("\n", f);
      MaMi_Hinweis_drucken(f);
      Trennlinie_drucken(f, 74, k == nKnot ? '-' : '.');
      continue;
    }
    for (int Zeile = 1; Zeile <= 2; ++Zeile) {
      // Either state may be missing; its row is then left out rather than printed as zeros.
      if (!(R[Zeile][0] > 0)) continue;
      Knotenfeld();
      for (int j = 1; j <= 3; ++j)
        std::fprintf(f, "      %9.2lf%c", Listenwert(R[Zeile][j], 2), Zeile == 1 ? 'g' : 'v');
      std::fputs("\n", f);
    }
    // A second record, so the extremes do not mix with the g and v values above.
    MaMi_Feld H = {};
    if (MaxMin_bilden(k, H, MaMi_Knoten)) {
      char Kennung[MaMi_Zeilen][MaMi_Spalten];
      int behalten[MaMi_Zeilen];
      // Fills the identifier letters and marks the rows to keep, so it must run before the loop.
      // Kennung and behalten are not initialised here and rely on this call.
      MaxMin_Zeilen_zusammenfassen(1, Kennung, behalten, H);
      for (int Zeile = 1; Zeile <= 6; ++Zeile) {
        if (!behalten[Zeile]) continue;
        Knotenfeld();
        for (int j = 1; j <= 3; ++j)
          std::fprintf(f, "      %9.2lf%c", Listenwert(H[Zeile][j], 2), Kennung[Zeile][j]);
        std::fputs("\n", f);
      }
    } else {
      Knotenfeld();
      std::fputs("\n", f);
      MaMi_Hinweis_drucken(f);
    }
    // A node without any row gets no line; the last node number closes the table with dashes
    // instead of dots.
    if (geschrieben) Trennlinie_drucken(f, 74, k == nKnot ? '-' : '.');
  }
  std::fflush(f);
}

// Looks for the load case whose SpaltenIndex points to the printed column and judges by the first
// match alone. A column that no entry points to, or one within Fehler_Grenze, gets no note.
void Genauigkeit_drucken(FILE *f, int Spalte) {
  for (int m = 1; m <= nLaFa && m < static_cast<int>(Loesungsfehler.size()); ++m) {
    if (!SpaltenIndex || SpaltenIndex[m] != Spalte) continue;
    const double e = Loesungsfehler[m];
    // A NaN or infinite estimate fails this test and is reported like one that is too large.
    if (std::isfinite(e) && e <= Fehler_Grenze) return;
    if (englisch)
      std::fprintf(
          f, "                    ^ error about %.1e: the printed values are not exact to their last digit\n",
          e);
    else
      std::fprintf(f, "                    ^ Fehler etwa %.1e%s\n", e, Genauigkeit_Text);
    return;
  }
}
