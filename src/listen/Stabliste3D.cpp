// Member list of spatial frames: per member and evaluation point the six internal forces
// (or the six deformations in member axes, or the influence ordinates) for the load cases,
// the combinations and the max/min envelope, the extremes of the member; and the iteration
// history of the chosen members.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "design/Stabnachweis.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Eingabe_drucken.h"
#include "listen/Ergebnisliste.h"
#include "listen/Listen2D.h"
#include "listen/Listen3D.h"
#include "model/Auswahl.h"
#include "model/Lastfalltabelle.h"
#include "model/Material.h"
#include "model/Para.h"
#include "model/Querschnitte.h"
#include "model/Stabtabelle.h"
#include "results/Aufpunkte.h"
#include "results/Fallspalten.h"
#include "results/Listenformat.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"
#include "results/Stabauswertung.h"

namespace {

// Returns one of two fixed strings according to the global language switch, so both wordings must
// take the same printf arguments in the same order.
const char *Text(const char *Deutsch, const char *Englisch) { return englisch ? Englisch : Deutsch; }

// One-letter mark printed beside a point's position to tell its kind; a point of another kind gets
// a blank, so the columns keep their width.
char Punktbuchstabe(int Art) {
  return Art == Punkt_DRUS ? 'z' : Art == Punkt_Lagerrand ? 'a' : Art == Punkt_Bemessung ? 'r' : ' ';
}

// Tables are counted from 1; a number outside the table gives an empty text instead of a read past
// the end.
std::string Stabtext(int m) {
  return m >= 1 && m < static_cast<int>(StabText.size()) ? Kurztext(StabText[m]) : "";
}

// Section row of member m, 0 when it has none.
int Querschnittszeile(int m) {
  // A missing table counts as "no section". A row number beyond the name table is turned into 0 as
  // well, so callers can index QuerName with any nonzero result.
  const int s = StabQuer ? StabQuer[m] : 0;
  return s >= 1 && s < static_cast<int>(QuerName.size()) ? s : 0;
}

// "%7s-z" for a turned section, else "%-7s  ".
std::string Querschnittstext(int m) {
  const int s = Querschnittszeile(m);
  const std::string Name = s ? Kurztext(QuerName[s]) : "";
  char t[40];
  // Both formats fill nine characters for names up to seven long, which keeps the heading aligned.
  // The row is held against nQuerAngelegt before QuerMinusZ is read, because the name table's size
  // alone does not bound that array.
  std::snprintf(t, sizeof t, s && QuerMinusZ && s <= nQuerAngelegt && QuerMinusZ[s] ? "%7s-z" : "%-7s  ",
                Name.c_str());
  return t;
}

// The six point matrices of a list kind: forces N Vy Vz Mt My Mz, or deformations u v w uu vv ww.
void Matrizen(int Art, double **M[6]) {
  double **const K[6] = {PunktN, PunktVy, PunktVz, PunktMt, PunktMy, PunktMz};
  double **const V[6] = {PunktU, PunktV, PunktW, PunktUU, PunktVV, PunktWW};
  // Only pointers are handed over, so M shows whatever the point matrices hold at the time of
  // reading. Each Art other than 1 selects the deformations.
  for (int q = 0; q < 6; ++q) M[q] = Art == 1 ? K[q] : V[q];
}

// Six values with their identifiers, "%8.2lf%c" each.
void Markierte_Werte(FILE *f, const double *v, const char *Kennung, double Skala) {
  // Value and identifier slots run from 1 to 6, slot 0 is not printed. The scale is applied before
  // Listenwert, so the two places refer to the printed unit.
  for (int q = 1; q <= 6; ++q) std::fprintf(f, "%8.2lf%c", Listenwert(v[q] * Skala, 2), Kennung[q]);
  std::fputs("\n", f);
}

}  // namespace

// Prints the list for forces (Art 1) or deformations (Art 2). Member by member it fills the shared
// point matrices, prints and checks the rows point by point, carries the running extremes along
// and closes with the extremes block. Missing results or tables end it without output.
void Stabliste3D_drucken(int Art, FILE *f) {
  if (!f || Ergebnisse_vorhanden == 0 || nStab < 1 || !bPunkteAngelegt || !StabDruck || !StabLaenge) return;
  if (Art != 1 && Art != 2) return;
  const int Modus = THII_Modus(), job = job_Berechnung;
  const int mm = Bit_testen(Art, MaMi_Auswahl);
  // Forces use the switch bits 1 to 4 of StabDruck, deformations the same four shifted by 8, that
  // is 9 to 12.
  const int o = Art == 2 ? 8 : 0;
  const int nFaelle = nLaFa + nLaKo;
  // Must run before the first switch is tested; the lambdas below look into StabDruck only when
  // they are called.
  Stabschalter_lesen();
  auto LF = [&](int m) { return Bit_testen(1 + o, StabDruck[m]); };
  // Mode 1 lists a single column, the last iteration, so combinations and envelope are switched
  // off there whatever the member's bits say.
  auto LK = [&](int m) { return Modus == 1 ? 0 : Bit_testen(2 + o, StabDruck[m]); };
  auto MM = [&](int m) { return Modus == 1 ? 0 : Bit_testen(3 + o, StabDruck[m]); };
  auto EX = [&](int m) { return Bit_testen(4 + o, StabDruck[m]); };
  // Finds the first member with something to list. Without one the function leaves before the
  // title, so no empty list appears; the same member's switches later decide whether the envelope
  // rules are printed under the title.
  int erster = 0;
  for (int m = 1; m <= nStab && !erster; ++m)
    if (LF(m) || LK(m) || (nFaelle > 1 && MM(m) && mm) || (EX(m) && mm)) erster = m;
  if (!erster) return;

  std::fputs("\n", f);
  Trennlinie_drucken(f, 74, '-');
  if (Art == 1) {
    if (Modus != 0)
      std::fputs(bTHIII ? Text("Schnittgrößen nach Th.III.O.\n", "Stress Result according 3th Theorie \n")
                        : Text("Schnittgrößen nach Th.II.O.\n", "tress Result according 2th Theorie \n"),
                 f);
    else
      std::fputs(Text("Schnittgrößen nach Th.I.O. \n", "Stress Result according 1th Theorie \n"), f);
    if ((EX(erster) || MM(erster)) && mm && !bTHIII) {
      MaxMin_Regeln_drucken(f, 'S');
      MaMi_Kennungen_drucken(f);
    }
  } else if (job == Job_Einflusslinien) {
    // Indices 0 to 5 are quantities at a point of a member, 6 to 11 quantities at a node. Index 1
    // gives 'V' in a member, index 7 gives 'V' at a node; an index outside the string prints '?'.
    static const char Buchstaben[] = "NVMuwpHVMuwp";
    const char c = iEliGroesse >= 0 && iEliGroesse < 12 ? Buchstaben[iEliGroesse] : '?';
    if (iEliGroesse < 6)
      std::fprintf(f, "Einflußlinie der statischen Größe %c, im Stab %i, im Aufpunkt x = %5.3lf * L \n", c,
                   iEliOrt, EliXL);
    else
      std::fprintf(f, "Einflußlinie der statischen Größe %c, am Knoten %i \n", c, iEliOrt);
    std::fputs("infolge einer Wanderlast '1' in V(unt.)-, T(re.)-, und M(li.)-Richtung \n", f);
  } else {
    std::fputs(Modus != 0 ? "Verformungen nach Th.II.O. im lokalen KoSy des Stabes\n"
                          : "Verformungen im lokalen KoSy des Stabes\n",
               f);
    if (mm) {
      MaxMin_Regeln_drucken(f, 'V');
      MaMi_Kennungen_drucken(f);
    }
  }

  double **M[6];
  Matrizen(Art, M);
  // Deformations are listed in mm and mm/m: a stored 0.0025 appears as 2.50. The matrices
  // themselves stay unscaled.
  const double Skala = Art == 1 ? 1.0 : 1000.0;
  // The smallest of the three column counts bounds every matrix access below; a column beyond it
  // is neither evaluated nor read.
  const int Spalten = std::min({nPunktSpalten, nSpalten, nSpaltenAnalyse});
  // Listed load-case columns: the last iteration in mode 1, else the load cases.
  const int erste_Spalte = Modus == 1 ? nIter : 1, letzte_Spalte = Modus == 1 ? nIter : nLaFa;
  std::vector<int> Arten;
  for (int j = 1; j <= nStab; ++j) {
    std::fflush(f);
    const int n =
        Art == 1 ? (StabAufpunkte ? StabAufpunkte[j] : 0) : (StabAufpunkteEL ? StabAufpunkteEL[j] : 0);
    const int lf = LF(j), lk = LK(j), ma = MM(j), ex = EX(j);
    const double L = StabLaenge[j];
    // Written as !(L > 0) so that a NaN length is skipped too, along with zero and negative ones.
    if (n <= 0 || !(lf || lk || ma || ex) || !(L > 0)) continue;
    if (job == Job_Einflusslinien && StabDruckV) StabDruckV[j] = 1;
    int Anzahl = 0;
    Aufpunkte_bestimmen(j, n, Anzahl, PunktX, Arten);
    // The point matrices have no member index and are overwritten for each member, so evaluation
    // and printing have to stay together in this loop. The combinations follow once the load-case
    // columns are filled.
    for (int c = erste_Spalte; c <= letzte_Spalte && c <= Spalten; ++c) Stab3D_auswerten(c, j, Anzahl);
    if (Modus != 1 && nLaKo > 0) LaKo_Punkte_bilden(Anzahl, 1);

    Materialsatz Mat;
    Material_holen(StabMaterial ? StabMaterial[j] : 0, Mat);
    Trennlinie_drucken(f, 74, '-');
    const char *Kopf = Art == 1 ? Text("Stab %s-%2i: L=%6.3lf,  %i Aufpunkte,  %s /  %-9s\n",
                                       "Beam %s-%2i: L=%6.3lf,  %i model points,  %s /  %-9s\n")
                                : "Stab %s-%2i: L=%6.3lf,  %i Aufpunkte,  %s /  %-9s\n";
    std::fprintf(f, Kopf, Stabtext(j).c_str(), j, L, Anzahl, Mat.Name.c_str(), Querschnittstext(j).c_str());
    // A failed member keeps its heading line but gets no values, no checks and no extremes.
    if (StabAusgefallen && StabAusgefallen[j]) {
      std::fputs(Art == 1 ? Text("Stabausfall\n", "Beamfailure\n") : "Stabausfall\n", f);
      continue;
    }
    const char *Spaltenkopf =
        Art == 1
            ? (Modus == 1
                   ? (bTHIII ? "    s                 N        Vy      .Vz.      Mt      .My.      Mz  \n"
                             : "    s    Th.II        N        Vy      .Vz.      Mt      .My.      Mz  \n")
                   : "    s    Fall         N        Vy      .Vz.      Mt      .My.      Mz  \n")
            : (Modus == 1
                   ? (bTHIII ? "    s                u[mm]    v[mm]    w[mm]   uu[mm/m] vv[mm/m] ww[mm/m]\n"
                             : "    s    Th.II       u[mm]    v[mm]    w[mm]   uu[mm/m] vv[mm/m] ww[mm/m]\n")
                   : "    s    Fall        u[mm]    v[mm]    w[mm]   uu[mm/m] vv[mm/m] ww[mm/m]\n");
    // Forces with only the extremes switched on skip this head, since the extremes block prints
    // its own. Deformations need it here in every case because that block has none for them.
    if (Art == 2 || lf + lk + ma) std::fputs(Spaltenkopf, f);

    // Running extremes of the member: row 2q-1 holds the maximum and row 2q the minimum of
    // quantity q, each with all six values of the same state. Row 3 is thus the maximum of Vy, row
    // 4 its minimum.
    MaMi_Feld E = {};
    double Stelle[MaMi_Zeilen] = {};
    // The member's design summary takes every checked row; a single-row check prints its
    // own line from accumulators of its own.
    Nachweiswerte Summe;
    Nachweisstellen Summenstellen{};
    // Checks one listed state with its raw values. The printed check uses throwaway accumulators,
    // and the silent second call adds the row to Summe, so a row enters the summary exactly once
    // whether or not it is printed.
    auto Zeile_nachweisen = [&](double sx, const double v[6], bool drucken) {
      MaMi_Feld R1 = {};
      R1[0][0] = j, R1[0][1] = 1;
      for (int q = 0; q < 6; ++q) R1[1][q + 1] = v[q];
      if (drucken) {
        Nachweiswerte W;
        Nachweisstellen P{};
        Querschnitt3D_nachweisen(f, 1, j, sx, R1, W, P);
      }
      Querschnitt3D_nachweisen(nullptr, 0, j, sx, R1, Summe, Summenstellen);
    };
    // Start values lie beyond any real result: -1e90 for maxima, 1e90 for minima, so the first
    // point with an envelope replaces them.
    for (int r = 1; r <= 12; ++r) E[r][(r + 1) / 2] = r % 2 ? -1e90 : 1e90;
    // Starts at 0, so only negative axial forces can lower it; a member purely in tension keeps 0.
    double minN = 0;
    // The value 2 makes the first point open with a dotted line, as if a block of several rows
    // stood before it.
    int vorher = 2;
    // Members of kind 1 or 3 are listed and checked at their first point only.
    const int Punkte = StabArt && (StabArt[j] == 1 || StabArt[j] == 3) ? std::min(Anzahl, 1) : Anzahl;
    for (int p = 1; p <= Punkte; ++p) {
      const double s = PunktX[p];
      const char Marke = Punktbuchstabe(p < static_cast<int>(Arten.size()) ? Arten[p] : 0);
      // Counts the rows of this point. While it is 0, the next row still has to carry the position
      // and the mark; later rows are indented instead.
      int Zeilen = 0;
      if (vorher > 1) {
        if (Modus == 1) {
          if (lf)
            std::fputs("         .................................................................\n", f);
        } else if (lf || lk) {
          std::fprintf(f, "         %s ............................................................\n",
                       lf ? "LaFa" : "LaKo");
        }
      }
      // Values for print, scaled and passed through Listenwert. A missing matrix or a column out
      // of range gives 0.
      auto Werte = [&](int c, double v[6]) {
        for (int q = 0; q < 6; ++q)
          v[q] = c >= 1 && c <= Spalten && M[q] ? Listenwert(M[q][p][c] * Skala, 2) : 0.0;
      };
      double roh[6];
      // Unrounded, unscaled values for the checks. The result points into roh and is overwritten
      // by the next call, so it must be used at once.
      auto Roh = [&](int c) {
        for (int q = 0; q < 6; ++q) roh[q] = c >= 1 && c <= Spalten && M[q] ? M[q][p][c] : 0.0;
        return roh;
      };
      if (lf) {
        for (int c = erste_Spalte; c <= letzte_Spalte; ++c) {
          // The user's selection numbers load cases; in mode 1 the column is an iteration number
          // and is therefore listed without asking it.
          if (Modus != 1 &&
              !Nr_in_Auswahl_begrenzt(c, erste_Spalte, letzte_Spalte, Art == 1 ? AuswahlText1 : AuswahlText3))
            continue;
          if (Zeilen == 0)
            std::fprintf(f, "%c %6.3lf ", Marke, s);
          else
            std::fputs("         ", f);
          double v[6];
          Werte(c, v);
          std::fprintf(f, "%s %9.2lf%9.2lf%9.2lf%9.2lf%9.2lf%9.2lf\n",
                       Feld6(Fallbezeichnung_holen(c)).c_str(), v[0], v[1], v[2], v[3], v[4], v[5]);
          // The switch governs only the printed check line; the row goes into the member's summary
          // either way.
          if (Art == 1) Zeile_nachweisen(s, Roh(c), Bit_testen(Druck_BemLaFa, StabDruck[j]));
          ++Zeilen;
        }
      }
      if (nLaKo > 0 && lk) {
        if (Zeilen > 0)
          std::fputs("         LaKo.............................................................\n", f);
        // Combinations occupy the columns behind the load cases: with 3 load cases and 2
        // combinations these are columns 4 and 5.
        for (int c = nLaFa + 1; c <= nLaFa + nLaKo; ++c) {
          if (!Nr_in_Auswahl_begrenzt(c, nLaFa + 1, nLaFa + nLaKo, Art == 1 ? AuswahlText2 : AuswahlText4))
            continue;
          double v[6];
          Werte(c, v);
          const std::string Fall = Feld6(Fallbezeichnung_holen(c));
          if (Art == 1) {
            if (Zeilen == 0)
              std::fprintf(f, "%c %6.3lf ", Marke, s);
            else
              std::fputs("         ", f);
            std::fprintf(f, "%s %9.2lf%9.2lf%9.2lf%9.2lf%9.2lf%9.2lf\n", Fall.c_str(), v[0], v[1], v[2], v[3],
                         v[4], v[5]);
            Zeile_nachweisen(s, Roh(c), Bit_testen(Druck_BemLaKo, StabDruck[j]));
          } else {
            if (Zeilen == 0)
              std::fprintf(f, "%6.3lf%c  ", s, Marke);
            else
              std::fputs("         ", f);
            std::fprintf(f, "%s %9.2lf%9.2lf%9.2lf %9.2lf %9.2lf %9.2lf\n", Fall.c_str(), v[0], v[1], v[2],
                         v[3], v[4], v[5]);
          }
          ++Zeilen;
        }
        std::fflush(f);
      }
      MaMi_Feld R = {};
      // With a single state there is nothing to compare, so all twelve rows receive that state.
      // The check further down then has values even when no envelope is formed.
      if (Modus == 1 || Modus == 2 || (nFaelle == 1 && job == Job_ThI)) {
        const int c = Modus == 1 ? nIter : 1;
        for (int r = 1; r <= 12; ++r)
          for (int q = 0; q < 6; ++q) R[r][q + 1] = c <= Spalten && M[q] ? M[q][p][c] : 0.0;
      }
      if (mm || (Modus == 1 && ex)) {
        if (nLaFa > 1 && ma) {
          if (Zeilen == 0)
            std::fprintf(f, "%c %6.3lf MaMi.............................................................\n",
                         Marke, s);
          else
            std::fputs("         MaMi.............................................................\n", f);
        }
        // Mode 1 never calls MaxMin_bilden and takes the rows just filled. Otherwise a failure
        // leaves the member's extremes untouched at this point.
        const bool gebildet =
            Modus == 1 || MaxMin_bilden(p, R, Art == 1 ? MaMi_Schnittgroessen : MaMi_Verformungen);
        for (int r = 1; r <= 12 && gebildet; ++r) {
          const int q = (r + 1) / 2;
          const double Vorzeichen = r % 2 ? 1.0 : -1.0;
          // The sign turns the minimum test into a maximum test: for row 2 with old -8 and new
          // -12, (-12 + 8) * -1 = 4 > 0, so the new row is taken. Equal values do not replace, so
          // the first position stays.
          if ((R[r][q] - E[r][q]) * Vorzeichen > 0) {
            for (int k = 1; k <= 6; ++k) E[r][k] = R[r][k];
            Stelle[r] = s;
          }
        }
        if (ma) {
          if (!gebildet) {
            MaMi_Hinweis_drucken(f);
          } else {
            char Kennung[MaMi_Zeilen][MaMi_Spalten];
            int behalten[MaMi_Zeilen];
            MaMi_Feld K;
            // The merging works on a copy, since R is still needed with its full rows for the
            // check below.
            std::copy(&R[0][0], &R[0][0] + MaMi_Zeilen * MaMi_Spalten, &K[0][0]);
            MaxMin_Zeilen_zusammenfassen(2, Kennung, behalten, K);
            for (int r = 1; r <= 12; ++r) {
              if (!behalten[r]) continue;
              std::fputs("                 ", f);
              Markierte_Werte(f, K[r], Kennung[r], Skala);
            }
          }
          // The whole envelope block counts as one row, so a point showing nothing else draws no
          // dotted line before the next.
          ++Zeilen;
        }
      }
      if (Art == 1) {
        minN = std::min(minN, R[2][1]);
        // The head fields tell the check which member it is; the 0 marks the twelve-row field,
        // where a single row sets 1.
        R[0][0] = j, R[0][1] = 0;
        Querschnitt3D_nachweisen(f, Bit_testen(Druck_BemMaMi, StabDruck[j]), j, s, R, Summe, Summenstellen);
      }
      if (Zeilen > 0) vorher = Zeilen;
    }
    // Extremes come from the envelope and need its selection, except in mode 1, where they are
    // gathered from the last iteration.
    const int ex2 = Modus == 1 ? ex : ex * mm;
    // Without an extremes block the force list still owes the stability note, based on the
    // smallest N met so far.
    if (!ex2) {
      if (Art == 1) Stabilitaetshinweis_drucken(f, Bit_testen(Druck_BemMaMi, StabDruck[j]), minN);
      continue;
    }
    std::fprintf(f,
                 Text("Extremwerte für %2i Aufpunkte im Stab %-3i----------------------------------\n",
                      "Extrem values for %2i model points in Beam %-3i-----------------------------\n"),
                 Anzahl, j);
    if (Art == 1) std::fputs("                      N        Vy      .Vz.      Mt      .My.      Mz  \n", f);
    char Kennung[MaMi_Zeilen][MaMi_Spalten];
    int behalten[MaMi_Zeilen];
    MaMi_Feld K;
    std::copy(&E[0][0], &E[0][0] + MaMi_Zeilen * MaMi_Spalten, &K[0][0]);
    MaxMin_Zeilen_zusammenfassen(2, Kennung, behalten, K);
    // The kept rows in the order of their positions; on equal positions in row order.
    std::vector<int> Reihe;
    // Rows still holding a start value of 1e90 are dropped; this happens when no point delivered
    // an envelope.
    for (int r = 1; r <= 12; ++r)
      if (behalten[r] && std::fabs(K[r][(r + 1) / 2]) < 1e89) Reihe.push_back(r);
    // Rows 1, 4 and 5 at positions 2.0, 0.0 and 2.0 are printed as 4, 1, 5.
    std::stable_sort(Reihe.begin(), Reihe.end(), [&](int a, int b) { return Stelle[a] < Stelle[b]; });
    for (int r : Reihe) {
      std::fprintf(f, "s =%6.3lf        ", Stelle[r]);
      Markierte_Werte(f, K[r], Kennung[r], Skala);
    }
    if (Art == 1) {
      if (E[2][1] < 1e89) minN = std::min(minN, E[2][1]);
      if (Bit_testen(Druck_BemExtrem, StabDruck[j])) {
        const int q = Querschnittszeile(j);
        const bool nur_N = q && QuerWerte && q <= nQuerAngelegt && QuerWerte[q][0] == Querschnittscode("IN");
        std::fputs(nur_N ? Text("                          Bem.Grössen (nur!) aus N:\n",
                                "                      Sizing Values (only!) from N:\n")
                         : Text("                          Bem.Grössen:\n",
                                "                        Sizing Values:\n"),
                   f);
        // Summe has by now collected the listed single rows and the envelope rows of all points
        // walked, so this must follow the point loop.
        Spannungsnachweis_drucken(f, Mat.Art, j, Summe, Summenstellen);
        Stabilitaetshinweis_drucken(f, 1, minN);
      }
    }
  }
  Trennlinie_drucken(f, 74, '-');
  std::fflush(f);
}

// Here the matrix columns are iterations, not load cases: column 1 is first-order theory, column
// nIter the final state. It refills the same shared point matrices as the member list.
// iAusgabeTHII = 0 prints nothing, 2 adds the steps between.
void Iterationsverlauf3D_drucken(FILE *f) {
  if (!f || Ergebnisse_vorhanden == 0 || iAusgabeTHII == 0 || !bPunkteAngelegt || !StabDruck) return;
  Stabschalter_lesen();
  bool einer = false;
  for (int j = 1; j <= nStab && !einer; ++j) einer = Bit_testen(1, StabDruck[j]);
  if (!einer) return;
  const int Spalten = std::min({nPunktSpalten, nSpalten, nSpaltenAnalyse, nIter});
  std::fputs("\n", f);
  std::vector<int> Arten;
  for (int j = 1; j <= nStab; ++j) {
    // A member needs one point at least: none would leave nothing to evaluate.
    const int n = StabAufpunkte ? StabAufpunkte[j] : 0;
    const double L = StabLaenge[j];
    if (!Bit_testen(1, StabDruck[j]) || n < 1 || !(L > 0)) continue;
    int Anzahl = 0;
    Aufpunkte_bestimmen(j, n, Anzahl, PunktX, Arten);
    for (int c = 1; c <= Spalten; ++c) Stab3D_auswerten(c, j, Anzahl);
    Trennlinie_drucken(f, 74, '-');
    const double EIy = StabEIy ? StabEIy[j] : 0, EIz = StabEIz ? StabEIz[j] : 0;
    const double EI = EIy > EIz ? EIy : EIz;
    // Member parameter L * sqrt(|N| / EI) with the larger of the two stiffnesses: N = 100, L = 4
    // and EI = 400 give sqrt(4) = 2. The sign of N is lost; without stiffness or axial forces it
    // is 0.
    const double eps = EI > 0 && StabNII ? std::sqrt(std::fabs(StabNII[j]) * L * L / EI) : 0.0;
    const int s = Querschnittszeile(j);
    const std::string Name = s ? Kurztext(QuerName[s]) : "";
    char Qtext[40];
    // Unlike Querschnittstext, a turned section's name is left-aligned here: "HEB    -z" rather
    // than "    HEB-z".
    std::snprintf(Qtext, sizeof Qtext,
                  s && QuerMinusZ && s <= nQuerAngelegt && QuerMinusZ[s] ? "%-7s-z" : "%-7s  ", Name.c_str());
    if (bTHIII)
      std::fprintf(f, "Schnittgr. nach Th.III.-Ordnung für Stab %s-%i  L=%5.2lf\n", Stabtext(j).c_str(), j,
                   L);
    else
      std::fprintf(f, "Schnittgr. nach Th.II.-Ordnung für Stab %s-%i  L=%5.2lf  <eps =%5.3lf> %-s  \n",
                   Stabtext(j).c_str(), j, L, eps, Qtext);
    if (StabAusgefallen && StabAusgefallen[j]) continue;
    std::fputs(" Ort-s   Iter       N        Vy      .Vz.      Mt      .My.      Mz \n", f);
    std::fputs("...........................................................................\n", f);
    double **M[6];
    Matrizen(1, M);
    auto Werte = [&](int p, int c, double v[6]) {
      for (int q = 0; q < 6; ++q) v[q] = c >= 1 && c <= Spalten && M[q] ? Listenwert(M[q][p][c], 2) : 0.0;
    };
    for (int p = 1; p <= Anzahl; ++p) {
      double v[6];
      Werte(p, 1, v);
      std::fprintf(f, "%6.3lf  Th.I  %9.2lf%9.2lf%9.2lf%9.2lf%9.2lf%9.2lf \n", PunktX[p], v[0], v[1], v[2],
                   v[3], v[4], v[5]);
      // Intermediate steps leave out the first and last column, which have lines of their own:
      // nIter = 5 gives 2, 3 and 4, nIter = 2 gives none.
      for (int k = 2; iAusgabeTHII == 2 && k <= nIter - 1; ++k) {
        Werte(p, k, v);
        std::fprintf(f, "        It.%-2i %9.2lf%9.2lf%9.2lf%9.2lf%9.2lf%9.2lf\n", k, v[0], v[1], v[2], v[3],
                     v[4], v[5]);
      }
      Werte(p, nIter, v);
      std::fprintf(f, "        Th.II %9.2lf%9.2lf%9.2lf%9.2lf%9.2lf%9.2lf\n", v[0], v[1], v[2], v[3], v[4],
                   v[5]);
      // Dotted lines stand only between points; after the last one comes the next member's rule or
      // the closing one.
      if (p < Anzahl) Trennlinie_drucken(f, 74, '.');
    }
  }
  Trennlinie_drucken(f, 74, '-');
}
