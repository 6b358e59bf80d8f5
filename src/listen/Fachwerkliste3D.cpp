// Result list of spatial trusses: the job's head (options, buckling factor or
// eigenfrequencies), node deformations, spectrum forces, the table of member normal forces
// in rows of seven columns with their max/min, and the support forces.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/Rechenstand.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Ergebnisliste.h"
#include "listen/Ergebnislisten.h"
#include "listen/Listen2D.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "results/Bildtexte.h"
#include "results/Fallspalten.h"
#include "results/Listenformat.h"
#include "results/MaxMin.h"

namespace {

// Yields 0 for a missing array or an index outside 1..EigenWerte_angelegt, so the head can print
// without checks of its own. Slot 0 is excluded because it holds the count.
double Eigenwert(int i) { return EigenWerte && i >= 1 && i <= EigenWerte_angelegt ? EigenWerte[i] : 0.0; }
// The count stands as a double in slot 0 and is cut to the allocated size: a stored 12 with 10
// allocated gives 10. The negated comparison also sends a NaN to 0, before the cast to int could
// meet it.
int Eigenwerte_Anzahl() {
  if (!EigenWerte || EigenWerte_angelegt < 1 || !(EigenWerte[0] >= 1)) return 0;
  return std::min(EigenWerte_angelegt, static_cast<int>(EigenWerte[0]));
}

// Turns the output parameter of Bildtext_setzen into a return value. The temporary lives to the
// end of the calling statement, so its c_str() may go straight into fprintf.
std::string Bildtext(int Nummer) {
  std::string t;
  Bildtext_setzen(Nummer, 0, t);
  return t;
}

// Columns of the normal-force table go seven to a row; the eighth starts a continuation
// indented by fifteen blanks.
struct Spaltenfolge {
  FILE *f;
  // Fields already standing in the current row, 0 to 7.
  int Zahl = 0;
  // Needed after each new line with its own lead text; otherwise the count of the row before would
  // break the new one too early.
  void neu() { Zahl = 0; }
  // Call it before a field, not after: the break then comes only when an eighth field really
  // follows. Seven columns give one row without an empty continuation, nine give seven and two.
  void vor() {
    if (Zahl == 7) {
      std::fputs("\n               ", f);
      Zahl = 0;
    }
    ++Zahl;
  }
};

}  // namespace

// Each job writes its own head first; a failed eigenvalue run or an influence line ends the list
// there. Then comes the column head of the node table, the node rows and, for jobs with member
// forces, the normal forces and support forces.
void Ergebnisliste_Fachwerk3D_drucken(FILE *f) {
  if (!f) return;
  const int job = job_Berechnung;
  // The range test relies on the job constants from Job_ThI to Job_ThII_Lastfaelle being
  // consecutive.
  if (job >= Job_ThI && job <= Job_ThII_Lastfaelle) {
    Optionskopf_drucken(f);
  } else if (job == Job_Knicken) {
    std::fputs("Berechnung der Verzweigungslast für die\n", f);
    std::fprintf(f, "LF-Kombination (LF:Gamma ...): %s\n", Opt2Text.c_str());
    std::fputs("Weitere Optionen:\n", f);
    Optionszeilen_drucken(f, 2);
    Trennlinie_drucken(f, 74, '.');
    // Without an eigenvalue there is no factor and no eigenform, so neither the node table nor the
    // rest follows.
    if (Knick_gefunden[0] == 0) {
      std::fputs("Eigenwertberechnung fehlgeschlagen!\n", f);
      return;
    }
    std::fprintf(f, "Faktor für die kleinste Verzweigungslast des Systems = eta-ki = %-10.3lf\n",
                 Eigenwert(1));
  } else if (job == Job_Eigenfrequenzen) {
    std::fputs("\n", f);
    Trennlinie_drucken(f, 74, '-');
    std::fprintf(
        f, "Die Berechnung der Eigenfrequenzen erfolgt für das Lastkollektiv\n    LF:Gamma  ... :  %s\n",
        Opt2Text.c_str());
    Trennlinie_drucken(f, 74, '-');
    if (Knick_gefunden[0] == 0) {
      std::fputs("Eigenwertberechnung fehlgeschlagen!\n", f);
      return;
    }
    const double f1 = Eigenwert(1);
    // The tiny addend keeps the period finite when f1 is 0 and vanishes in the rounding otherwise:
    // f1 = 2 gives T = 0.50.
    std::fprintf(f, "Kleinste Eigenfrequenz des Systems: f1 =%6.3lf [Hz]  (T = %5.2lf Sekunden)\n", f1,
                 1.0 / (f1 + 1e-20));
    // Starts at 2 because the line above holds the first; only row 2 carries the words, later rows
    // are indented to match.
    for (int i = 2; i <= Eigenwerte_Anzahl(); ++i)
      std::fprintf(f,
                   i == 2 ? "Höhere Eigenfrequenzen:             f%-2i=%6.3lf  ..\n"
                          : "                                    f%-2i=%6.3lf  ..\n",
                   i, Eigenwert(i));
  } else {
    // An influence-line run of a truss has nothing more to list.
    Trennlinie_drucken(f, 74, '~');
    std::fputs("\n", f);
    return;
  }

  // Knotenverformungen_drucken writes rows but no column head, so the head matching the job has to
  // be written here first.
  if (job == Job_ThI || job == Job_ThII_Lastfaelle) {
    std::fprintf(f, "%s \n", Bildtext(4).c_str());
    std::fprintf(f, "%s \n", Bildtext(5).c_str());
  } else if (job == Job_ThII) {
    std::fprintf(f, "%s \n", Bildtext(4).c_str());
    std::fprintf(f, "%s\n", Bildtext(6).c_str());
  } else if (job == Job_Knicken && Knick_Verfahren == 3) {
    std::fputs("Knotenverformungen der letzten Laststufe\n", f);
    std::fputs("Knoten  Iteration         u [mm]         v [mm]       w [mm]\n", f);
  } else {
    std::fputs("Knotenverformungen der Eigenformen\n", f);
    std::fputs("Knoten  Eigenform          u              v            w     \n", f);
  }
  Knotenverformungen_drucken(f);
  if (Spektrum_Ersatzlasten) {
    std::fputs("Ersatzlasten nach dem AntwortSpektrenVerfahren\n", f);
    std::fputs("für folgende Spektralwerte\n", f);
    // Slot 0 of SpektrumWerte is the count; without the array only the headings appear.
    const int n = SpektrumWerte ? static_cast<int>(SpektrumWerte[0]) : 0;
    for (int i = 1; i <= n; ++i) std::fprintf(f, "EF %i: Sa(%i)=%6.3lf\n", i, i, SpektrumWerte[i]);
    std::fputs("Knoten  Eigenform          H              V            M     \n", f);
    // The rows are the equivalent forces per eigenform, not the eigenforms again.
    const int alt = Spektrum_Ersatzlasten;
    // The value 2 makes Knotenverformungen_drucken read Verschiebungen instead of LastVektoren and
    // print without the factor 1000. The switch must last for this one call only, hence the saved
    // value.
    Spektrum_Ersatzlasten = 2;
    Knotenverformungen_drucken(f);
    Spektrum_Ersatzlasten = alt;
    std::fflush(f);
  }
  std::fflush(f);
  if (job == Job_Knicken || job == Job_Eigenfrequenzen) return;

  // The node list sets the count only when it lists rows.
  nSpaltenDruck = job == Job_ThII ? nIter : nLaFa;
  // k indexes the columns of ErgNLi below, so the count is capped at nSpalten.
  const int Spalten = std::min(nSpaltenDruck, nSpalten);
  std::fputs("\n", f);
  Trennlinie_drucken(f, 74, '-');
  std::fputs(englisch ? "Normal Forces:  " : "Normalkräfte:  ", f);
  Spaltenfolge S{f};
  for (int k = 1; k <= Spalten; ++k) {
    S.vor();
    std::fprintf(f, "    %s", job == Job_ThII ? "Iter" : k <= nLaFa ? "LaFa" : "LaKo");
  }
  std::fputs(englisch ? "\nBeam  Nr   L       " : "\nStab  Nr   L       ", f);
  // The lead text has begun a new line, so the count restarts here and the second head row breaks
  // at the same columns as the first.
  S.neu();
  for (int k = 1; k <= Spalten; ++k) {
    S.vor();
    std::fprintf(f, "  %s", Feld6(Fallbezeichnung_holen(k)).c_str());
  }
  const bool MaMi = Bit_testen(1, MaMi_Auswahl) && nMaMi > 0;
  if (MaMi) {
    // One step covers both extremes, which keeps them side by side: after six columns the pair
    // closes the row, after seven it moves to the continuation together.
    S.vor();
    std::fputs("max-N ", f);
    std::fputs("  min-N ", f);
  }
  std::fputs("\n", f);
  Trennlinie_drucken(f, 74, '-');
  // A missing force table only skips the rows; the support forces are still listed.
  for (int m = 1; m <= nStab && ErgNLi; ++m) {
    const double L = StabLaenge[m];
    // The negated test also drops a member whose length is NaN.
    if (!(L > 0)) continue;
    MaMi_Feld R = {};
    const bool gebildet = MaMi && MaxMin_bilden(m, R, MaMi_Schnittgroessen);
    const std::string Text = m < static_cast<int>(StabText.size()) ? StabText[m] : "";
    // The lead is 4 + 1 + 3 + 7 = 15 characters wide, the same as the indent of a continuation
    // row. Change both together; a longer member text is cut to four characters.
    std::fprintf(f, "%4.4s-%3i%7.3lf", Text.c_str(), m, L);
    S.neu();
    for (int k = 1; k <= Spalten; ++k) {
      S.vor();
      std::fprintf(f, "%8.1lf", Listenwert(ErgNLi[m][k], 1));
    }
    if (MaMi) {
      S.vor();
      // Row 1 of the record holds the maximum and row 2 the minimum, with N in column 1. Where no
      // extremes could be formed, zeros keep the columns filled.
      std::fprintf(f, "%8.1lf", gebildet ? Listenwert(R[1][1], 1) : 0.0);
      std::fprintf(f, "%8.1lf", gebildet ? Listenwert(R[2][1], 1) : 0.0);
    }
    std::fputs("\n", f);
  }
  Lagerkraefte_drucken(f);
}
