// The result-picture loop, its captions and value scales.
#include "pictures/Bildschleife.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "drawing/Zeitkurve.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildzustand.h"
#include "pictures/Blattraster.h"
#include "pictures/Einzelbild.h"
#include "pictures/Zeichnen.h"
#include "results/Bildtexte.h"

namespace {

// Works out the caption, scale value, zero limit and quantity code of each result picture and
// draws it into its cell of the sheet. Mode 1 shows several quantities of one case, mode 2 one
// quantity for several cases; Bildangaben_Modus1 and Bildangaben_Modus2 fill the same structure
// for them. Ergebnisbilder_zeichnen takes the pictures from Blattplan and the cells from
// Blattzellen, paired by index, so both must be filled beforehand. Scales come from shared maxima
// such as maxWert1 or maxWLi, which must already belong to the results shown.
std::string Name(int Fall) {
  return Fall >= 1 && Fall < static_cast<int>(LaFaName.size()) ? LaFaName[Fall] : std::string();
}

// A missing eigenvalue reads as 0, so a caption shows 0.000 instead of reading outside the array.
double Eigenwert(int Fall) {
  return EigenWerte && Fall >= 1 && Fall <= EigenWerte_angelegt ? EigenWerte[Fall] : 0.0;
}

// Largest node displacement of a 3D truss in the case [mm]: its deformed members scale with it.
double Fachwerkverschiebung(int Fall) {
  double m = 0;
  if (!LastVektoren || !KnotFrGr || Fall < 1 || Fall > nSpalten) return 0;
  for (int k = 1; k <= std::min(nKnot, nKnotAngelegt); ++k) {
    // Entries below 1 give no valid position in the load vector, so such nodes are left out.
    if (KnotFrGr[k] < 1) continue;
    // KnotFrGr[k] is the position of the node's first displacement; the next two follow directly,
    // and the three together give the length of the movement.
    const double *d = LastVektoren[Fall] + KnotFrGr[k];
    m = std::max(m, std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
  }
  return m * 1000;
}

// Where two maxima count, they are combined as a right-angled pair: 0.003 and 0.004 give 5. They
// may come from different places, so the result is a scale value and not the displacement of some
// node.
double Biegelinienwert(int Fall) {
  if (isFAWE) return Fachwerkverschiebung(Fall);
  if (isROST || bTHIII) return maxWLi * 1000;
  return std::sqrt(maxVerformung * maxVerformung + maxWLi * maxWLi) * 1000;
}

// A product of practically zero is replaced by a large value, because it later divides the scale:
// the line then stays flat instead of being blown up.
double Bettungswert(double v) { return v <= 1e-9 ? 1e6 : v; }

// Case text of picture mode 1.
std::string Falltext(int Art, int Fall, std::string &Titel) {
  // The text grows in steps: case name, then the name of a generated case, then the job's text,
  // which appends to or replaces what is there. Some jobs also rewrite Titel, so the caller must
  // use both results.
  std::string t;
  const bool Ergebnisse = Ergebnisse_vorhanden != 0;
  // An eigenform's number is no case: its caption names the form, never a case of that number.
  const bool Eigenform =
      Ergebnisse && !Dyn_Lasten && (job_Berechnung == Job_Knicken || job_Berechnung == Job_Eigenfrequenzen);
  if (!(mit_Stabausfall && Ergebnisse) && !Eigenform) {
    if (nLaFa > 0 && Fall > nLaFa)
      t = Text_formatiert(", %s %s,", Wort_LaKo.c_str(), Name(Fall).c_str());
    else if (nLaFa > 0)
      t = Text_formatiert(", %s %s,", Wort_LaFa.c_str(), Name(Fall).c_str());
  }
  // Generated load cases are named while they are shown; their names stay as they are.
  if (bLFGP && Fall >= 1 && Fall <= nLaFa) {
    // The last case is tested first, so a single generated case is captioned as "Vollast" and not
    // as G. In between, the field is one less than the case: case 3 is "Q Feld 2".
    if (Fall == nLaFa)
      t = Ergebnisse ? Text_formatiert(", %s %i, Vollast", Wort_LaFa.c_str(), Fall)
                     : Text_formatiert(", %s  Q-feldweise", Wort_LaFa.c_str());
    else if (Fall == 1)
      t = Text_formatiert(", %s %i, G", Wort_LaFa.c_str(), Fall);
    else
      t = Text_formatiert(", %s %i, Q Feld %i", Wort_LaFa.c_str(), Fall, Fall - 1);
  }
  switch (job_Berechnung) {
    case Job_ThI:
      if (isORVO) t += " Th.I.O.";
      break;
    case Job_ThII:
      // Picture case 1 appends the first-order note to the case name; any later one replaces the
      // whole text with its iteration number.
      if (Bild_LaFa == 1)
        t += " Th.I.O.";
      else
        t = Text_formatiert(bTHIII ? " Th.III.O. %i.te Iteration" : " Th.II.O. %i.te Iteration", Fall);
      break;
    case Job_ThII_Lastfaelle:
      t = Text_formatiert(", %s %s, Th.II.O", (Fall > nLaFa ? Wort_LaKo : Wort_LaFa).c_str(),
                          Name(Fall).c_str());
      break;
    case Job_Knicken:
      // The buckling method decides together with the quantity. Method 3 has no eigenform caption,
      // and the stability diagram is titled as a load-deformation curve for method 3 and as a
      // determinant curve for method 2.
      if (Art == Art_Biegelinie && Knick_Verfahren != 3) {
        t = Text_formatiert("%i. Eigenform, Knicklastfaktor =%6.3lf", Fall, Eigenwert(Fall));
      } else if (Art == Art_Stabilitaet && Knick_Verfahren == 3) {
        Titel = "Last-Verformungs-Kurve", t.clear();
      } else if (Art == Art_Stabilitaet && Knick_Verfahren == 2) {
        Titel = "Determinanten-Verlauf", t.clear();
      } else if (Knick_Verfahren < 2 && Art == Art_N) {
        Titel = Text_formatiert("N_ki-Kräfte für eta-ki=%6.2lf", Eigenwert(Fall));
      } else if (Knick_Verfahren < 2 && Art == Art_Lasten) {
        Titel = Text_formatiert("Lasten für LaKo %s", Opt2Text.c_str());
        t = " ";
      }
      break;
    case Job_Eigenfrequenzen:
      // The loads picture keeps the text built so far, since a frequency does not describe loads.
      if (Art != Art_Lasten)
        t = Text_formatiert("%i. Eigenform, Frequenz f =%6.2lf Hz", Fall, Eigenwert(Fall));
      break;
    case Job_Einflusslinien: {
      static const char *const Ebene[] = {"N", "Q", "M", "u", "w", "phi", "H", "V", "M", "u", "v", "phi"};
      static const char *const Sonst[] = {"T",  "Q", "M",  "theta", "w", "phi",
                                          "Mx", "V", "My", "phi-x", "w", "phi-y"};
      const int g = iEliGroesse;
      // A quantity outside the tables leaves the title as it was instead of indexing past them.
      if (g >= 0 && g <= 11) {
        const char *q = (isORVO ? Ebene : Sonst)[g];
        // Displacements and rotations, at 3 to 5 and from 9 on, are captioned as 1000 fold; forces
        // and moments are not.
        const bool fach = (g >= 3 && g <= 5) || g >= 9;
        // Decides whether iEliOrt is a member or a node. Quantity 10 is "v" at a node for the
        // plane frame but "w" in a member for the other types; quantity 7 is "V" at a node for
        // both.
        const bool Stab = g < 6 || (!isORVO && g >= 9);
        if (Stab)
          Titel = Text_formatiert(fach ? "E-Li für %s (1000 fach) im Stab %i im Aufpunkt x = %5.3lf * L  "
                                       : "E-Li für %s im Stab %i im Aufpunkt x = %5.3lf * L  ",
                                  q, iEliOrt, EliXL);
        else
          Titel = Text_formatiert(
              fach ? "E-Li für %s (1000 fach) am Knoten %i  " : "E-Li für %s am Knoten %i  ", q, iEliOrt);
      }
      // The moving load's text replaces the case text, because an influence line belongs to no
      // load case.
      if (EL_Groesse == 1) t = "für eine Wanderlast V=1";
      if (EL_Groesse == 2) t = "für ein Wandermoment M=1";
      if (EL_Groesse == 3) t = isORVO ? "für eine Wanderlast H=1" : "für ein Wandermoment T=1";
      break;
    }
    default:
      break;
  }
  return t;
}

std::string Lasttitel() {
  std::string t = englisch ? "Loads" : "Lasten";
  if (isROST) t += " (umgeklappt)";
  return t;
}

}  // namespace

// The type flags are tested in turn, and a structure with none of the first three is titled as a
// 3D frame.
std::string Systembild_Titel() {
  if (englisch)
    return isORVO ? "2D Structure" : isROST ? "2D Grid Structure" : isFAWE ? "3D Truss" : "3D Structure";
  return isORVO   ? "System: 2D Stabwerk"
         : isROST ? "System: Trägerrost"
         : isFAWE ? "System: 3D Fachwerk"
                  : "System: 3D Stabwerk";
}

// k is the number of a picture switch, not a quantity; Art_der_Bildart translates it. The switch
// sets the basic title and values, and the case text is added at the end.
Bildangaben Bildangaben_Modus1(int k, int Fall) {
  Bildangaben A;
  A.Art = Art_der_Bildart(k);
  // Stays in force for each kind of picture that sets no limit of its own below.
  A.Nullgrenze = 1e-6;
  switch (k) {
    case Bildart_Lasten:
      A.Titel = Lasttitel(), A.Wert = maxWert2, A.Code = Groessencode('F', ' ');
      break;
    case Bildart_N:
      A.Titel = isROST ? "MT-Li [kNm]" : isFAWE ? "N [kN]" : "N-Li [kN]";
      A.Wert = maxWert1, A.Code = Groessencode('N', ' ');
      // The grillage shows a moment in this picture, so it takes the limit that the moment
      // pictures use.
      A.Nullgrenze = isROST ? Nullgrenze[2] : Nullgrenze[1];
      break;
    case Bildart_Q:
      A.Titel = isRAHM ? "Qz-Li [kN]" : "Q-Li [kN]";
      A.Wert = maxWert2, A.Code = Groessencode('Q', ' '), A.Nullgrenze = Nullgrenze[3];
      break;
    case Bildart_M:
      A.Titel = isRAHM ? "My-Li [kNm]" : "M-Li [kNm]";
      A.Wert = maxWert3, A.Code = Groessencode('M', ' '), A.Nullgrenze = Nullgrenze[2];
      break;
    case Bildart_Biegelinie:
      A.Titel = isROST ? "Bi-Li [mm] (umgeklappt)" : "Bi-Li [mm]";
      // For these pictures the caption comes from Falltext alone; a leading "Bi-Li [mm]" would be
      // wrong for an eigenform or an influence line.
      if (Eigenform_Bild || job_Berechnung == Job_Einflusslinien) A.Titel.clear();
      // With dynamic loads the scale covers the whole swing of the time curve: extremes of 3 and
      // -2 give 5.
      A.Wert = Dyn_Lasten ? std::fabs(ZeitKurveMax) + std::fabs(ZeitKurveMin) : Biegelinienwert(Fall);
      // Set before the general zero test below, which would otherwise put 1e9 here and shrink the
      // picture to nothing.
      if (A.Wert == 0) A.Wert = 0.1;
      A.Code = Groessencode('f', ' ');
      break;
    case Bildart_Verdrehung:
      // The bedding switch comes before the structure type, so bedding moments replace the
      // rotation or Mt picture. The scale value is a product of two maxima, and Bettungswert
      // catches a zero.
      if (m_Werte)
        A.Titel = "m - Werte [kNm/m]", A.Wert = Bettungswert(maxWert6 * maxWert9),
        A.Code = Groessencode('m', ' ');
      else if (isRAHM)
        A.Titel = "Mt-Li [kNm]", A.Wert = maxWert3, A.Code = Groessencode('M', 't'),
        A.Nullgrenze = Nullgrenze[2];
      else
        A.Titel = "phi-Li [mm/m]", A.Wert = maxWert6 * 1000, A.Code = Groessencode('p', 'h');
      break;
    case Bildart_w:
      if (q_Werte)
        A.Titel = "Bodenpressg. x b [kN/m] ", A.Wert = Bettungswert(maxWLi * maxWert7),
        A.Code = Groessencode('q', ' ');
      else if (isRAHM)
        A.Titel = "Qy-Li [kN]", A.Wert = maxWert2, A.Code = Groessencode('Q', 'y'),
        A.Nullgrenze = Nullgrenze[3];
      else
        A.Titel = "w-Li [mm]", A.Wert = maxWLi * 1000, A.Code = Groessencode('w', ' ');
      break;
    case Bildart_u:
      if (t_Werte)
        A.Titel = "t - Werte [kN/m] ", A.Wert = Bettungswert(maxVerformung * maxWert8),
        A.Code = Groessencode('n', ' ');
      else if (isORVO)
        A.Titel = "u-Li [mm]", A.Wert = maxVerformung * 1000, A.Code = Groessencode('u', ' ');
      else if (isRAHM)
        A.Titel = "Mz-Li [kNm]", A.Wert = maxWert3, A.Code = Groessencode('M', 'z'),
        A.Nullgrenze = Nullgrenze[2];
      else
        A.Titel = "theta-Li [mm/m]", A.Wert = maxVerformung * 1000, A.Code = Groessencode('t', 'h');
      break;
    case Bildart_Knotenkraefte:
      A.Titel = englisch ? "Node forces" : "Knotenkräfte";
      break;
    default:
      break;
  }
  // The drawing loop divides by Wert. A zero maximum becomes huge, so the scale goes to almost
  // zero instead of dividing by zero.
  if (A.Wert == 0) A.Wert = 1e9;
  // An envelope belongs to no single case, so its title comes from the text table and Falltext is
  // not asked.
  if (Grenzlinie) {
    Bildtext_setzen(1, A.Art, A.Titel);
    if (A.Art == Art_Biegelinie && nMaMi > 0) A.Titel.clear();
  } else {
    // Falltext may rewrite this copy, so it has to run before the two parts are joined.
    std::string Titel = A.Titel;
    const std::string t = Falltext(A.Art, Fall, Titel);
    A.Titel = Titel + t;
  }
  // An eigenform job shows only deflections and loads. A picture marked here is skipped later, and
  // its cell stays empty because cells go by index.
  if (bEigenJob && A.Art != Art_Biegelinie && A.Art != Art_Lasten) A.gezeichnet = false;
  return A;
}

// c is the case, iteration or eigenform number; the quantity is the same for the whole sheet and
// comes from Bild_Art.
Bildangaben Bildangaben_Modus2(int c) {
  Bildangaben A;
  A.Art = Art_der_Bildwahl(Bild_Art);
  std::string Basis;
  switch (Bild_Art) {
    case 1:
      Basis = englisch ? "Loads " : "Lasten ", A.Code = Groessencode('F', ' '), A.Nullgrenze = Nullgrenze[0];
      break;
    case 2:
      Basis = isROST ? "T-Li [kNm]" : "N-Li [kN]", A.Wert = maxWert1, A.Code = Groessencode('N', ' ');
      A.Nullgrenze = isROST ? Nullgrenze[2] : Nullgrenze[1];
      break;
    case 3:
      Basis = isRAHM ? "Qz-Li [kN]" : "Q-Li [kN]", A.Wert = maxWert2, A.Code = Groessencode('Q', ' ');
      A.Nullgrenze = Nullgrenze[3];
      break;
    case 4:
      Basis = isRAHM ? "My-Li [kNm]" : "M-Li [kNm]", A.Wert = maxWert3, A.Code = Groessencode('M', ' ');
      A.Nullgrenze = Nullgrenze[2];
      break;
    case 5:
      Basis = "Bi-Li [mm]", A.Wert = Biegelinienwert(c), A.Code = Groessencode('f', ' ');
      break;
    case 6:
      if (isRAHM)
        Basis = "Mt-Li [kNm]", A.Wert = maxWert3;
      else
        Basis = "p-Li [mm/m]", A.Wert = maxWert6 * 1000;
      A.Code = Groessencode('p', 'h');
      break;
    case 7:
      if (isRAHM)
        Basis = "Qy-Li [kN]", A.Wert = maxWert2;
      else
        Basis = "w-Li [mm]", A.Wert = maxWLi * 1000;
      A.Code = Groessencode('w', ' ');
      break;
    case 8:
      if (isRAHM)
        Basis = "Mz-Li [kNm]", A.Wert = maxWert3;
      else
        Basis = isROST ? "theta-Li [mm/m]" : "u-Li [mm]", A.Wert = maxVerformung * 1000;
      A.Code = Groessencode('u', ' ');
      break;
    default:
      break;
  }
  if (A.Wert == 0) A.Wert = 1e99;
  const bool Eigenformen =
      (job_Berechnung == Job_Knicken && Knick_Verfahren < 2) || job_Berechnung == Job_Eigenfrequenzen;
  // The eigenform text carries the whole caption, so the quantity's name is dropped.
  if (Eigenformen && A.Art == Art_Biegelinie) Basis.clear();
  const bool Huelle = (nMaMi > 0 && c == Grenzlinienfall) || c == Grenzlinienfall;
  std::string t;
  if (Huelle) {
    // The wording tells whether true envelope values exist: only with nMaMi above 0, and not for
    // deflections, is the picture called an envelope.
    t = Basis + (nMaMi > 0 && A.Art != Art_Biegelinie ? " Grenz-Li. (MaMi)"
                 : nLaKo > 0                          ? " für alle LaKo's (keine Grenz-Li.!)"
                                                      : " für alle LaFa's (keine Grenz-Li.!)");
  } else {
    // Beyond the load cases, a second-order job counts iterations and the other jobs count
    // combinations. With nLaFa = 4, c = 5 is the "5.te Iteration" there and otherwise a
    // combination.
    if (c > nLaFa)
      t = job_Berechnung == Job_ThII ? Text_formatiert("%i.te Iteration", c)
                                     : Text_formatiert("%s, LaKo, %s ", Basis.c_str(), Name(c).c_str());
    else
      t = Text_formatiert("%s, LaFa, %s,", Basis.c_str(), Name(c).c_str());
    if (bLFGP)
      t += c == nLaFa ? ", Vollast"
           : c == 1   ? "  "
           : c == 2   ? Text_formatiert(" Feld %i", c - 1)
                      : Text_formatiert("P Feld %i", c - 1);
    // Runs last because some jobs append to the text while others replace it completely, including
    // the case name and the generated field name.
    switch (job_Berechnung) {
      case Job_ThI:
        t += " Th.I.O";
        break;
      case Job_ThII:
        t += c == 1 ? " Th.I.O" : " Th.II.O";
        break;
      case Job_ThII_Lastfaelle:
        t = Text_formatiert("%s, Th.II.O", Basis.c_str());
        break;
      case Job_Knicken:
        // The moment picture keeps its case text; the other quantities get the eigenform and its
        // load factor.
        if (A.Art != Art_M && Knick_Verfahren < 2)
          t = Text_formatiert("  %i. Eigenform,  Knicklastfaktor =%6.3lf", c, Eigenwert(c));
        break;
      case Job_Eigenfrequenzen:
        t = Text_formatiert("  %i. Eigenform,  Frequenz f =%6.2lf Hz", c, Eigenwert(c));
        break;
      default:
        break;
    }
  }
  A.Titel = t;
  // Stricter than in mode 1: here the loads picture is skipped as well.
  if (Eigenformen && A.Art != Art_Biegelinie) A.gezeichnet = false;
  return A;
}

// Does nothing until the sheet plan is prepared, or when only the frame is wanted. The system
// picture is drawn first, then the result pictures of the chosen mode.
void Ergebnisbilder_zeichnen(Zeichenflaeche &dc) {
  const Ergebnisblatt_Plan &P = Blattplan;
  if (!P.vorbereitet || P.nur_Rahmen) return;
  const Zellverteilung &Z = Blattzellen;
  const int Stabnr = Bit_testen(2, Darstellung), Knotennr = Bit_testen(1, Darstellung);
  const double *G = Bild_Min_Max;
  // A column of 0 means that the system picture has no cell. It is drawn with scale 0 and takes
  // its member and node numbering from the bits of Darstellung, not from the states used for
  // result pictures.
  if (P.System && Z.System.Spalte)
    Einzelbild(dc, G[1], G[3], G[0], G[2], 2, Z.System.Spalte, Z.System.Zeile, Art_System, 1, Bild_LaFa, 0.0,
               Stabnr, Knotennr, Systembild_Titel());
  // Placed after the system picture, so a sheet without eigenforms still shows the structure.
  if (P.ohne_Eigenformen) return;
  if (P.Modus == 1) {
    Lastbild_angefordert = Bild_ein[2];
    // Both lists limit the loop, so a picture without a cell is not drawn.
    for (size_t i = 0; i < P.Bilder.size() && i < Z.Bilder.size(); ++i) {
      const int k = P.Bilder[i];
      const Bildangaben A = Bildangaben_Modus1(k, P.Fall);
      if (!A.gezeichnet || A.Art < 0) continue;
      // Entry 0 carries the limit of the current picture and must be set before Einzelbild.
      // Bildangaben_Modus1 reads only entries 1 to 3, so overwriting it does not affect the next
      // picture.
      Nullgrenze[0] = A.Nullgrenze;
      if (A.Code) Bild_Groesse[A.Art] = A.Code;
      // The largest value gets the reference length times the factor: factor 1, length 2 and Wert
      // 50 give 0.04, so 50 is drawn 2 long.
      const double Massstab = Zeichenfaktor[k] * Bezugslaenge / A.Wert;
      Einzelbild(dc, G[1], G[3], G[0], G[2], 2, Z.Bilder[i].Spalte, Z.Bilder[i].Zeile, A.Art, Mechanismen,
                 P.Fall, Massstab, Stabnr_Zustand, Knotennr_Zustand, A.Titel);
    }
  } else if (P.Modus == 2) {
    Lastbild_angefordert = 0;
    const double *T = Teil_Min_Max;
    for (size_t i = 0; i < P.Bilder.size() && i < Z.Bilder.size(); ++i) {
      const int c = P.Bilder[i];
      const Bildangaben A = Bildangaben_Modus2(c);
      if (!A.gezeichnet || A.Art < 0) continue;
      // Off at the start of the loop and turned on before the first loads picture is drawn.
      if (A.Art == Art_Lasten) Lastbild_angefordert = 1;
      // A loads picture keeps entry 0, which Bildangaben_Modus2 also reads as its limit;
      // deflections get 0.
      Nullgrenze[0] = A.Art == Art_Lasten ? Nullgrenze[0] : A.Art == Art_Biegelinie ? 0.0 : A.Nullgrenze;
      if (A.Code) Bild_Groesse[A.Art] = A.Code;
      // One factor serves all cases, but Wert may differ: the deflection of a 3D truss is measured
      // per case, so its pictures can have different scales.
      const double Massstab = Zeichenfaktor_aktuell * Bezugslaenge / A.Wert;
      Einzelbild(dc, T[1], T[3], T[0], T[2], 2, Z.Bilder[i].Spalte, Z.Bilder[i].Zeile, A.Art, Mechanismen2, c,
                 Massstab, Stabnr_Zustand2, Knotennr_Zustand2, A.Titel);
    }
  }
}
