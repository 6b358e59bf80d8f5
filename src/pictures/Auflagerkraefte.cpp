// Support reactions, their sums, the case line, and the node forces of hidden members.
#include "pictures/Auflagerkraefte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/Auswertestand.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Rechenstand.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildsymbole.h"
#include "pictures/Teilsystem.h"
#include "results/Bildtexte.h"

namespace {

// Draws support and spring reactions as arrows at the nodes, adds them up for a sum line, and
// hands the case line back as text for the caller to place. Values are read from the result tables
// through Wert, which gives 0 outside the stored rows and columns, so a missing result counts as
// nothing. The structure type flags select the branch, and with it the components drawn, their
// signs and the form of the sum line. Teilsystem_Schnittkraefte_zeichnen works separately: it
// derives node forces from the end forces of hidden members. Grad turns the radians of atan2 into
// degrees for the resultant arrows.
constexpr double Grad = 180.0 / M_PI;

// The smaller of the two counts keeps loops inside both the model and the allocated arrays: nKnot
// = 12 with 10 allocated gives 10. Without coordinates it is 0, so a loop up to it does not run.
int Knotenzahl() { return bKnotenAngelegt && xKnot && yKnot ? std::min(nKnot, nKnotAngelegt) : 0; }
// The range is tested before KnotBenutzt is read, so node numbers from the support and spring
// tables can be passed in unchecked.
bool gezeigt(int k) { return KnotBenutzt && k >= 1 && k <= Knotenzahl() && KnotBenutzt[k] != 0; }
bool Spalte_da(int Fall) { return Fall >= 1 && Fall <= nSpaltenAnalyse; }

// Entry [i][Fall] of a stored result table with rows 1..Zeilen; 0 outside it.
double Wert(double **E, int i, int Zeilen, int Fall) {
  return E && i >= 1 && i <= Zeilen && Spalte_da(Fall) ? E[i][Fall] : 0.0;
}

// A sum that rounds to zero is written without a sign ("-0.0" reads as a result).
double ohne_Nullvorzeichen(double v) { return std::fabs(v) < 0.05 ? 0.0 : v; }

// Small values lose their sign before formatting: -0.04 is formatted as 0, while -0.05 is passed
// on unchanged.
std::string Zahl(double v) {
  std::string t;
  Zahl_formatieren(1, ohne_Nullvorzeichen(v), t);
  return t;
}

// Prints the sums with their sign turned: SH = 12.34 appears as "SuX=-12.3". The sign is turned
// before the test for small values, because negating a zero sum afterwards would bring "-0.0"
// back.
std::string Summenzeile_3D(double SH, double SV, double S3) {
  char t[160];
  std::snprintf(t, sizeof t, "SuX=%5.1lf, SuY=%5.1lf SuZ=%5.1lf", ohne_Nullvorzeichen(-SH),
                ohne_Nullvorzeichen(-SV), ohne_Nullvorzeichen(-S3));
  return t;
}

// An unknown case number gives an empty name. Lastbild_Fallzeile relies on this to detect a case
// without a name.
std::string Fallname(int Fall) {
  return Fall >= 1 && Fall < static_cast<int>(LaFaName.size()) ? LaFaName[Fall] : std::string();
}

}  // namespace

// The conditions run in rising priority, each overwriting the line before it: the buckling title
// replaces the text for member failure, which replaces the plain case name. Reordering them
// changes which text wins.
std::string Lastbild_Fallzeile(int Fall, const std::string &Titel) {
  std::string Kopf;
  // Cases are numbered through, load cases first. With nLaFa = 4, case 4 takes text 2 and case 5
  // takes text 3.
  Bildtext_setzen(Fall <= nLaFa ? 2 : 3, 0, Kopf);
  std::string z = Kopf + " " + Fallname(Fall);
  if (isORVO && job_Berechnung == Job_ThII) z = Kopf + " " + Opt2Text;
  if ((isORVO || isRAHM) && mit_Stabausfall && Ergebnisse_vorhanden) z = Kopf + " " + Opt2Text;
  if ((isORVO || isRAHM) && job_Berechnung == Job_Knicken) z = Titel;
  if (isORVO && job_Berechnung == Job_Eigenfrequenzen && Spektrum_Ersatzlasten) {
    char t[64];
    std::snprintf(t, sizeof t, "Lasten für Eigenform %i", Fall);
    z = t;
  } else if (job_Berechnung == Job_Eigenfrequenzen && Fallname(Fall).empty()) {
    // The page's number counts eigenforms, not load cases: a case line without a name misleads.
    z = (englisch ? "Eigenmode " : "Eigenform ") + std::to_string(Fall);
  }
  return z;
}

namespace {

// 2 mm inside the picture's lower-left corner: the text hangs from its anchor, so the
// anchor stands one text height higher, or the line would run through the frame.
void Summenzeile_schreiben(Zeichenflaeche &dc, int Fenster, const std::string &Summe) {
  Text_schreiben(dc, Fenster, 2 - Innenrand[0], 2 + 3.2 - Innenrand[1], Summe, 320, Schriftart);
}

}  // namespace

// An empty line is skipped, so the result of Auflagerkraefte_zeichnen can be passed on directly
// even for the system picture.
void Fallzeile_schreiben(Zeichenflaeche &dc, int Fenster, double yT, const std::string &Zeile) {
  if (!Zeile.empty()) Text_schreiben(dc, Fenster, 2 - Innenrand[0], yT, Zeile, 320, Schriftart);
}

// The branches sum differently: the isRAHM branch adds every support and spring, while the isORVO
// and isROST branches skip those at nodes that are not displayed. Their sums therefore belong to
// the visible part only.
std::string Auflagerkraefte_zeichnen(Zeichenflaeche &dc, int Fenster, int Fall, int Art, double xMin,
                                     double yMin, double xMax, double yMax, double s,
                                     const std::string &Titel) {
  // Arrows go to window Fenster + 1, the sum line to Fenster itself.
  const int F = Fenster + 1;
  double SV = 0, SH = 0, S3 = 0;
  auto Pfeil = [&](int k, char Komp, char Seite, double v, double Winkel) {
    Knotenkraftpfeil_zeichnen(dc, F, k, Komp, Seite, v, xMin, yMin, xMax, yMax, Winkel, s);
  };
  auto Platz = [&](int k, char Komp, double v) {
    Knotenkraftpfeil_belegen(dc, F, k, Komp, 'P', v, xMin, yMin, xMax, yMax, 0, s);
  };
  // Limited by the model's table and by the analysed rows, so neither LagerTab nor the results are
  // read past their end. A missing table gives 0 and the loops below do not run.
  const int nL = LagerTab ? std::min(nLager, nLagerAnalyse) : 0;
  const int nF = FederTab ? std::min(nFeder, nFederAnalyse) : 0;
  std::string Summe;
  if (isRAHM) {
    for (int i = 1; i <= nL; ++i) {
      SH += Wert(ErgLager1, i, nL, Fall), SV += Wert(ErgLager2, i, nL, Fall),
          S3 += Wert(ErgLager3, i, nL, Fall);
    }
    for (int i = 1; i <= nF; ++i) {
      SH += Wert(ErgFeder1, i, nF, Fall), SV += Wert(ErgFeder2, i, nF, Fall),
          S3 += Wert(ErgFeder3, i, nF, Fall);
    }
    Summe = Summenzeile_3D(SH, SV, S3);
  } else if (isORVO) {
    // The job test sits in the loop condition, so an eigenfrequency job skips all support
    // reactions while the loads and springs below are still handled.
    for (int i = 1; i <= nL && job_Berechnung != Job_Eigenfrequenzen; ++i) {
      const int k = LagerTab[i][2];
      if (!gezeigt(k)) continue;
      const double H = Wert(ErgLager1, i, nL, Fall), V = Wert(ErgLager2, i, nL, Fall);
      SV += V, SH += H;
      // A nonzero LagerWert merges H and V into one resultant arrow. Both were added to the sums
      // beforehand, so the choice does not change SuV or SuH.
      if (!LagerWert || LagerWert[i] == 0) {
        const double M = Wert(ErgLager3, i, nL, Fall);
        S3 += M;
        // The three meet at the node: their places are taken first, so that each label
        // keeps off the other arrows and the arc.
        Platz(k, 'M', M), Platz(k, 'V', V), Platz(k, 'H', H);
        Pfeil(k, 'V', 'P', V, 0);
        Pfeil(k, 'H', 'P', H, 0);
        Pfeil(k, 'M', 'P', M, 0);
      } else {
        // The length is never negative, so the direction lies in the angle alone. H = 3 and V = 4
        // give length 5 at atan2(4, -3), about 126.9 degrees.
        Pfeil(k, 'W', 'P', std::hypot(H, V), std::atan2(V, -H) * Grad);
      }
    }
    if (Spektrum_Ersatzlasten && Verschiebungen && Spalte_da(Fall))
      for (int k = 1; k <= Knotenzahl(); ++k) {
        // Each node has three entries in the displacement column, and the first is at 3k - 2: node
        // 4 reads entry 10. The row limit guards that access.
        if (!gezeigt(k) || 3 * k - 2 > nZeilenBand) continue;
        const double u = Verschiebungen[Fall][3 * k - 2];
        // Arrow and sum both take -u, so the sum matches what is drawn.
        Pfeil(k, 'H', 'P', -u, 0);
        SH -= u;
      }
    if (Dyn_Lasten && Spalte_da(Fall)) {
      const int nK = std::min(Knotenzahl(), nKnotAnalyse);
      for (int k = 1; k <= nK; ++k) {
        if (!gezeigt(k)) continue;
        const double H = Wert(KnotKraft1, k, nK, Fall), V = Wert(KnotKraft2, k, nK, Fall),
                     M = Wert(KnotKraft3, k, nK, Fall);
        Pfeil(k, 'V', 'P', V, 0);
        Pfeil(k, 'H', 'P', H, 0);
        Pfeil(k, 'M', 'P', M, 0);
        // Node forces are drawn with their own sign but subtracted here, so they count against
        // reactions: SV = 10 and V = 4 leave 6.
        SV -= V, SH -= H, S3 -= M;
      }
    }
    for (int i = 1; i <= nF; ++i) {
      const int k = FederTab[i][2];
      if (!gezeigt(k)) continue;
      const double F1 = Wert(ErgFeder1, i, nF, Fall), F2 = Wert(ErgFeder2, i, nF, Fall),
                   F3 = Wert(ErgFeder3, i, nF, Fall);
      // Type 'W' springs get one resultant arrow, the others separate V and H arrows; the moment
      // follows for both.
      if (FederTab[i][1] == 'W') {
        Pfeil(k, 'W', 'P', std::hypot(F1, F2), std::atan2(F2, -F1) * Grad);
      } else {
        Pfeil(k, 'V', 'P', F2, 0);
        Pfeil(k, 'H', 'P', F1, 0);
      }
      Pfeil(k, 'M', 'P', F3, 0);
      SV += F2, SH += F1, S3 += F3;
    }
    // The sums keep their sign here, unlike in Summenzeile_3D.
    Summe = "SuV =" + Zahl(SV) + ",  SuH =" + Zahl(SH) + " kN";
  } else if (isROST) {
    for (int i = 1; i <= nL; ++i) {
      const int k = LagerTab[i][2];
      if (!gezeigt(k)) continue;
      const double L1 = Wert(ErgLager1, i, nL, Fall), L2 = Wert(ErgLager2, i, nL, Fall),
                   L3 = Wert(ErgLager3, i, nL, Fall);
      // The second component is drawn as 'Z' at 135 degrees and is the only one whose sum reaches
      // the text; the other two are drawn as 'D'.
      Pfeil(k, 'Z', 'P', L2, 135);
      Pfeil(k, 'H', 'D', -L1, 0);
      Pfeil(k, 'V', 'D', L3, 0);
      SV += L2, SH += L1, S3 += L3;
    }
    for (int i = 1; i <= nF; ++i) {
      const int k = FederTab[i][2];
      if (!gezeigt(k)) continue;
      const double F1 = Wert(ErgFeder1, i, nF, Fall), F2 = Wert(ErgFeder2, i, nF, Fall),
                   F3 = Wert(ErgFeder3, i, nF, Fall);
      Pfeil(k, 'Z', 'P', F2, 135);
      if (FederTab[i][1] == 'W') {
        // The angle uses F1 unturned, unlike the plane frame: F1 = 3 and F3 = 4 give about 53.1
        // degrees.
        Pfeil(k, 'W', 'D', std::hypot(F1, F3), std::atan2(F3, F1) * Grad);
      } else {
        Pfeil(k, 'H', 'D', -F1, 0);
        Pfeil(k, 'V', 'D', F3, 0);
      }
      SV += F2, SH += F1, S3 += F3;
    }
    Summe = "SuV =" + Zahl(SV) + " kN";
  } else {
    // Other structure types leave before a sum line is written.
    return {};
  }
  Summenzeile_schreiben(dc, Fenster, Summe);
  // The system picture still gets its sum line; only the case line is withheld.
  return Art == Art_System ? std::string() : Lastbild_Fallzeile(Fall, Titel);
}

// Sums all supports and springs without a display test, writes the sum line itself and leaves the
// returned case line to the caller.
std::string Fachwerk_Reaktionssummen(Zeichenflaeche &dc, int Fenster, int Fall, const std::string &Titel) {
  double SH = 0, SV = 0, S3 = 0;
  const int nL = LagerTab ? std::min(nLager, nLagerAnalyse) : 0;
  const int nF = FederTab ? std::min(nFeder, nFederAnalyse) : 0;
  for (int i = 1; i <= nL; ++i)
    SH += Wert(ErgLager1, i, nL, Fall), SV += Wert(ErgLager2, i, nL, Fall),
        S3 += Wert(ErgLager3, i, nL, Fall);
  for (int i = 1; i <= nF; ++i)
    SH += Wert(ErgFeder1, i, nF, Fall), SV += Wert(ErgFeder2, i, nF, Fall),
        S3 += Wert(ErgFeder3, i, nF, Fall);
  std::string Zeile;
  if (job_Berechnung == Job_Knicken)
    Zeile = Titel;
  else if (englisch)
    Zeile = (Fall <= nLaFa ? "Loads for LC " : "Loads for LC-C ") + Fallname(Fall);
  else
    Zeile = (Fall <= nLaFa ? "Lasten für LaFa " : "Lasten für LaKo ") + Fallname(Fall);
  Summenzeile_schreiben(dc, Fenster, Summenzeile_3D(SH, SV, S3));
  return Zeile;
}

// For each displayed node, all members are searched for hidden ones ending there. Their end forces
// are turned from member axes into H and V, added up, and drawn as one arrow per component.
void Teilsystem_Schnittkraefte_zeichnen(Zeichenflaeche &dc, int Fall, int Fenster, double x0, double y0,
                                        double x1, double y1, double Massstab) {
  if (!isORVO || Stabauswahl_Modus == 0 || !Ergebnisse_vorhanden || !Spalte_da(Fall)) return;
  if (!StabGeaendert || !StabKnotLi || !StabKnotRe || !ErgNLi) return;
  const int nK = Knotenzahl(), nS = std::min({nStab, nStabAngelegt, nStabAnalyse});
  for (int k = 1; k <= nK; ++k) {
    if (!gezeigt(k)) continue;
    double H = 0, V = 0, M = 0;
    for (int m = 1; m <= nS; ++m) {
      // A nonzero entry marks a displayed member, which exerts no outside force on the partial
      // view.
      if (StabGeaendert[m]) continue;
      const int a = StabKnotLi[m], e = StabKnotRe[m];
      if (a != k && e != k) continue;
      // Both ends must be valid, not only the one at k, because the angle needs both coordinates.
      if (a < 1 || e < 1 || a > nK || e > nK) continue;
      const double w = std::atan2(yKnot[e] - yKnot[a], xKnot[e] - xKnot[a]), c = std::cos(w), n = std::sin(w);
      if (a == k) {
        const double N = ErgNLi[m][Fall], Q = ErgQLi[m][Fall];
        // For a horizontal member with c = 1 and n = 0, N = 5 and Q = 2 add 5 to H and take 2 from
        // V.
        H += N * c + Q * n, V += N * n - Q * c, M -= ErgMLi[m][Fall];
      }
      if (e == k) {
        const double N = ErgNRe[m][Fall], Q = ErgQRe[m][Fall];
        // The right end takes the opposite signs, so equal N and Q from two hidden members in line
        // cancel at their common node.
        H -= N * c + Q * n, V -= N * n - Q * c, M += ErgMRe[m][Fall];
      }
    }
    // The limit keeps rounding remainders of balanced forces from appearing as arrows.
    if (std::fabs(V) > 0.001)
      Knotenkraftpfeil_zeichnen(dc, Fenster, k, 'V', 'p', V, x0, y0, x1, y1, 0, Massstab);
    if (std::fabs(H) > 0.001)
      Knotenkraftpfeil_zeichnen(dc, Fenster, k, 'H', 'p', H, x0, y0, x1, y1, 0, Massstab);
    if (std::fabs(M) > 0.001)
      Knotenkraftpfeil_zeichnen(dc, Fenster, k, 'M', 'p', M, x0, y0, x1, y1, 0, Massstab);
  }
}
