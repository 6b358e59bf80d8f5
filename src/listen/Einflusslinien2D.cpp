// Member deformations of plane frames and grillages in the local member axes, per case,
// combination and envelope, with the bedding forces and the extremes of each member; in
// an influence-line run the same list gives the ordinates of the influence line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Eingabe_drucken.h"
#include "listen/Ergebnisliste.h"
#include "listen/Listen2D.h"
#include "model/Auswahl.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Material.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "results/Aufpunkte.h"
#include "results/Fallspalten.h"
#include "results/Listenformat.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"
#include "results/Stabauswertung.h"

namespace {

// Prints the local deformations of each requested member at its points, as rows per load case, per
// combination and per envelope, followed by the extremes of the member. Print bits, run mode and
// envelope switch are first reduced to what can be shown, and nothing is written if no member asks
// for anything. Per member the shared tables PunktX, PunktU, PunktW and PunktVV are filled first
// and then read point by point, so the evaluation must precede the rows. Envelope values are
// gathered in Ext on the way and printed at the end of the member. An influence-line run uses the
// same path with other headings, factors and axes.
const char Groessenbuchstabe[12] = {'N', 'Q', 'M', 'u', 'w', 'p', 'H', 'V', 'M', 'u', 'w', 'p'};

// True for the letters u, w and p of both halves of the table; their influence ordinates are
// listed 1000-fold.
bool Verformungsgroesse(int g) { return (g >= 3 && g <= 5) || (g >= 9 && g <= 11); }

// The section text of the header: "%-7s-z" for a "-Z" section, else "%-7s  ".
std::string Querschnittstext(int m) {
  const int s = StabQuer ? StabQuer[m] : 0;
  std::string Name;
  bool minus_z = false;
  if (s >= 1 && s < static_cast<int>(QuerName.size())) {
    Name = Kurztext(QuerName[s]);
    minus_z = QuerMinusZ && QuerMinusZ[s];
  }
  return Text_links(Name, 7) + (minus_z ? "-z" : "  ");
}

// The three bedding columns n, q, m of u, w, phi in mm and mm/m; blanks without bedding.
void Bettung_anhaengen(std::string &Z, int m, double u, double w, double phi) {
  // A missing table counts as no bedding. The order is fixed: BettungX goes with u, BettungQ with
  // w, BettungYY with phi.
  const double B[3] = {BettungX ? BettungX[m] : 0, BettungQ ? BettungQ[m] : 0, BettungYY ? BettungYY[m] : 0};
  const double v[3] = {u, w, phi};
  char p[32];
  for (int k = 0; k < 3; ++k) {
    if (B[k] == 0) {
      // Nine blanks, the width of the number format below, keep the following columns in place.
      Z += "         ";
      continue;
    }
    // Dividing by 1000 takes the mm back to m: a bedding of 5000 and 2 mm give 10.0.
    std::snprintf(p, sizeof p, "%9.1lf", Listenwert(B[k] * v[k] / 1000, 1));
    Z += p;
  }
}

// Asked once per member to choose the heading; it applies the same zero test as the columns, so
// heading and rows agree.
bool hat_Bettung(int m) {
  return (BettungX && BettungX[m] != 0) || (BettungQ && BettungQ[m] != 0) || (BettungYY && BettungYY[m] != 0);
}

}  // namespace

void Einflusslinien2D_drucken(FILE *f) {
  if (!f || Ergebnisse_vorhanden == 0 || nStab < 1 || !bPunkteAngelegt || !StabDruck || !StabLaenge) return;
  Stabschalter_lesen();
  const bool Eli = job_Berechnung == Job_Einflusslinien;
  if (Eli && !Protokoll_bestaetigt) {
    // Without a confirmed selection an influence-line run switches the case rows on for every
    // member. This changes the shared StabDruck and stays in force after the list.
    for (int m = 1; m <= nStab; ++m) Bit_setzen(Druck_VerfLaFa, &StabDruck[m]);
    Protokoll_StabVerf = 1;
  }
  const int Modus = THII_Modus();
  const bool ein_Fall = nLaFa + nLaKo == 1;
  const int V = Bit_testen(2, MaMi_Auswahl);
  // Reads a print bit but hides what the run cannot supply: no combinations or envelope in mode 1,
  // no envelope with a single case.
  auto Bit = [&](int m, int b) {
    if (b == Druck_VerfLaKo && Modus == 1) return 0;
    if (b == Druck_VerfMaMi && (Modus == 1 || ein_Fall)) return 0;
    return Bit_testen(b, StabDruck[m]);
  };
  // As used below, 9 asks for case rows, 10 for combination rows, 11 for the envelope at each
  // point and 12 for the member extremes; the last two count only with the envelope switch V.
  auto gefragt = [&](int m) { return Bit(m, 9) + Bit(m, 10) + (Bit(m, 11) + Bit(m, 12)) * V > 0; };
  int erster = 0;
  for (int m = 1; m <= nStab && !erster; ++m)
    if (gefragt(m)) erster = m;
  if (!erster) return;

  std::fputs("\n\n", f);
  Trennlinie_drucken(f, 74, '-');
  // An index outside the letter table falls back to 0. Values below 6 belong to a point on a
  // member, the others to a node.
  const int g = iEliGroesse >= 0 && iEliGroesse < 12 ? iEliGroesse : 0;
  if (Eli) {
    if (g < 6)
      std::fprintf(f, "Einflußlinie der statischen Größe %c, im Stab %i, im Aufpunkt x = %5.3lf * L \n",
                   Groessenbuchstabe[g], iEliOrt, EliXL);
    else
      std::fprintf(f, "Einflußlinie der statischen Größe %c, am Knoten %i \n", Groessenbuchstabe[g], iEliOrt);
    std::fputs(isORVO ? "infolge einer 'Wanderlast 1' in H(re.)-, V(unt.)-, und M(li.)-Richtung \n"
                      : "infolge einer 'Wanderlast 1' in V(unt.)-, T(re.)-, und M(li.)-Richtung \n",
               f);
  } else {
    std::fputs(englisch ? "Beam Deformation in the local Beam-KoSy \n"
                        : "Weggrößen (Stab-Verformungen) im lokalen Stab-KoSy \n",
               f);
    if ((Bit(erster, 11) || Bit(erster, 12)) && V) {
      MaxMin_Regeln_drucken(f, 'V');
      MaMi_Kennungen_drucken(f);
    }
  }
  Trennlinie_drucken(f, 74, '-');

  // Upper limit for the column index of the point tables; the case and combination loops below
  // stop here even if there are more cases.
  const int Spalten = std::min(nPunktSpalten, nSpalten);
  // A normal run turns m into mm, so 0.0021 becomes 2.10. An influence line stays unscaled here
  // and gets its own factor after the change of axes.
  const double Faktor = Eli ? 1 : 1000;
  const double Eli_Faktor = Eli && Verformungsgroesse(g) ? 1000 : 1;
  std::string Z;
  char p[128];
  auto Zahl = [&](const char *Format, double v) {
    std::snprintf(p, sizeof p, Format, v);
    Z += p;
  };

  for (int m = 1; m <= nStab; ++m) {
    const double L = StabLaenge[m];
    // Also keeps a zero length away from the division that gives the direction cosines.
    if (!(L > 0) || !gefragt(m)) continue;
    const int b9 = Bit(m, 9), b10 = Bit(m, 10), b11 = Bit(m, 11), b12 = Bit(m, 12);
    const int a = StabKnotLi[m], e = StabKnotRe[m];
    const double c = (xKnot[e] - xKnot[a]) / L, s = (yKnot[e] - yKnot[a]) / L;
    Materialsatz Mat;
    if (!StabMaterial || !Material_holen(StabMaterial[m], Mat)) Mat = Materialsatz{};
    if (!StabAufpunkteEL || StabAufpunkteEL[m] <= 0) continue;
    int n = 0;
    std::vector<int> Arten;
    Aufpunkte_bestimmen(m, StabAufpunkteEL[m], n, PunktX, Arten);

    const std::string Kurz =
        m < static_cast<int>(StabText.size()) ? Text_links(StabText[m], 7, 7) : "       ";
    std::fprintf(f, "Stab %s-%2i: L=%6.3lf,  %i Aufpunkte,  %s /  %s\n", Kurz.c_str(), m, L, n,
                 Mat.Name.c_str(), Text_links(Querschnittstext(m), 9).c_str());
    if (StabAusgefallen && StabAusgefallen[m]) {
      std::fputs("Stabausfall\n", f);
      continue;
    }
    const bool Bettung = !Eli && hat_Bettung(m);
    if (Eli) {
      std::fputs(isORVO ? "                   eta(H)    eta(V)    eta(M)  "
                        : "                   eta(V)    eta(T)    eta(M)  ",
                 f);
      std::fputs(Verformungsgroesse(g) ? "1000-fach\n" : "\n", f);
      std::fputs(
          isORVO ? "............................======== .....................................\n"
                 : "............................========.................................................\n",
          f);
    } else if (isORVO) {
      std::fputs(Bettung ? "  s     Fall      u [mm]    w [mm]  phi[mm/m]  n[kN/m]  q[kN/m]  m[kNm/m]\n"
                         : "  s     Fall      u [mm]    w [mm]  phi[mm/m]\n",
                 f);
    } else {
      std::fputs(Bettung ? "  s     Fall theta[mm/m]    w [mm]  phi[mm/m] t[kNm/m]  q[kN/m]  m[kNm/m]\n"
                         : "  s     Fall theta[mm/m]    w [mm]  phi[mm/m]\n",
                 f);
    }
    auto Bettung_dazu = [&](double u, double w, double phi) {
      if (Bettung) Bettung_anhaengen(Z, m, u, w, phi);
    };

    // Mode 1 evaluates only the column of the iteration nIter. Otherwise all cases come first and
    // the combinations after them, since the combination rows read the columns behind nLaFa.
    if (Modus == 1) {
      if (nIter >= 1 && nIter <= Spalten) Stab2D_auswerten(nIter, m, n);
    } else {
      for (int k = 1; k <= nLaFa && k <= Spalten; ++k) Stab2D_auswerten(k, m, n);
      if (nLaKo > 0) LaKo_Punkte_bilden(n, 0);
    }

    Stabextreme Ext;
    bool MaMi_gemeldet = false;

    // "   %9.2lf%c%9.2lf%c%9.2lf%c" of an envelope row with the bedding columns.
    auto Hueltext = [&](const double *v, const char *Kennung) {
      // Leaves the row in Z without writing it, because the callers put different beginnings in
      // front.
      Z.clear();
      Z += "   ";
      for (int q = 1; q <= 3; ++q) {
        Zahl("%9.2lf", Listenwert(v[q] * 1000, 2));
        Z += Kennung[q];
      }
      Bettung_dazu(v[1] * 1000, v[2] * 1000, v[3] * 1000);
      Z += "\n";
    };

    // R counts the rows of the current point, P those of the last point that had any. The start
    // value 2 gives the first point its dotted line.
    int R = 0, P = 2;
    for (int i = 1; i <= n; ++i) {
      const double x = PunktX[i];
      if (R > 0) P = R;
      R = 0;
      // A dotted line is drawn only after a point with several rows. With three cases P is 3 and
      // each point is set apart; with one case P drops to 1 and the rows form a closed table.
      if (P > 1 && Modus != 1) {
        if (b9 && !Eli)
          std::fprintf(f, "        %s .............................................................\n",
                       "LaFa");
        else if (b10)
          std::fprintf(f, "        %s .............................................................\n",
                       "LaKo");
      }

      if (b9) {
        // In mode 1 the loop runs once, for nIter; an nIter of 0 is passed over.
        for (int k = Modus == 1 ? nIter : 1; k <= (Modus == 1 ? nIter : nLaFa) && k <= Spalten; ++k) {
          if (k < 1) continue;
          if (Modus != 1 && !Nr_in_Auswahl_begrenzt(k, 1, nLaFa, AuswahlText3)) continue;
          double u = PunktU[i][k] * Faktor, w = PunktW[i][k] * Faktor, phi = PunktVV[i][k] * Faktor;
          const double um = u, wm = w, phim = phi;
          if (Eli) {
            if (isORVO) {
              // Turns the local displacements into the global axes. For a vertical member with c =
              // 0 and s = 1, u = 2 and w = 3 become 3 and -2. Both results need the old values,
              // hence the temporaries.
              const double u2 = w * s + u * c, w2 = w * c - u * s;
              u = u2, w = w2;
            } else {
              // The grillage heading names V before T, while the tables hold the twist in u and
              // the deflection in w.
              std::swap(u, w);
            }
            u *= Eli_Faktor, w *= Eli_Faktor, phi *= Eli_Faktor;
          }
          Z.clear();
          // Only the first row of a point carries its position; later rows leave the field blank.
          if (R == 0) {
            Zahl("%6.3lf", x);
            Z += "  ";
          } else {
            Z += "        ";
          }
          Z += Feld6(Fallbezeichnung_holen(k));
          const char *Format = Eli ? " %9.3lf" : " %9.2lf";
          for (double v : {u, w, phi}) Zahl(Format, Listenwert(v, Eli ? 3 : 2));
          Z += ' ';
          Bettung_dazu(um, wm, phim);
          Z += "\n";
          std::fputs(Z.c_str(), f);
          ++R;
        }
      }

      if (b10 && nLaKo > 0) {
        if (R > 0) std::fprintf(f, "        %s ...............................\n", "LaKo");
        for (int k = nLaFa + 1; k <= nLaFa + nLaKo && k <= Spalten; ++k) {
          // The selection works with the running number behind the load cases: with two cases the
          // first combination is tested as 3.
          if (!Nr_in_Auswahl_begrenzt(k, nLaFa + 1, nLaFa + nLaKo, AuswahlText4)) continue;
          const double u = PunktU[i][k] * 1000, w = PunktW[i][k] * 1000, phi = PunktVV[i][k] * 1000;
          Z.clear();
          if (R == 0) {
            Z += ' ';
            Zahl("%6.3lf", x);
            Z += ' ';
          } else {
            Z += "        ";
          }
          Z += Feld6(Fallbezeichnung_holen(k));
          for (double v : {u, w, phi}) Zahl(" %9.2lf", Listenwert(v, 2));
          Z += ' ';
          Bettung_dazu(u, w, phi);
          Z += "\n";
          std::fputs(Z.c_str(), f);
          ++R;
        }
      }

      // Envelope of the point.
      MaMi_Feld Rz = {};
      // Mode 1 does not call MaxMin_bilden, so all six rows take the values of the one column and
      // pass through the extremes like an envelope.
      if (Modus == 1 || (ein_Fall && (job_Berechnung == Job_ThI || job_Berechnung == Job_ThII_Lastfaelle))) {
        const int k = Modus == 1 ? nIter : 1;
        if (k >= 1 && k <= Spalten)
          for (int r = 1; r <= 6; ++r)
            Rz[r][1] = PunktU[i][k], Rz[r][2] = PunktW[i][k], Rz[r][3] = PunktVV[i][k];
      }
      if (!V && !(Modus == 1 && b12)) continue;
      if (Modus != 1 && !MaxMin_bilden(i, Rz, MaMi_Verformungen)) {
        // The hint appears once per member, however many points fail; such points do not enter the
        // extremes.
        if (!MaMi_gemeldet) MaMi_Hinweis_drucken(f);
        MaMi_gemeldet = true;
        continue;
      }

      // Runs even when the envelope rows are switched off, because the extremes after the loop
      // depend on it.
      for (int r = 1; r <= 6; ++r) Ext.uebernehmen(Rz, r, x);

      if (b11) {
        char Kennung[MaMi_Zeilen][MaMi_Spalten];
        int behalten[MaMi_Zeilen];
        MaxMin_Zeilen_zusammenfassen(1, Kennung, behalten, Rz);
        bool erste = true;
        for (int r = 1; r <= 6; ++r) {
          if (!behalten[r]) continue;
          Hueltext(Rz[r], Kennung[r]);
          // Without case or combination rows nothing has shown the position yet, so the first
          // envelope row prints x itself. Bit 10 counts only if combinations exist.
          if (erste && b10 * nLaKo + b9 == 0) {
            std::fputs("..s.....MaMi..............................................................\n", f);
            std::fprintf(f, "%6.3lf%c     %s", x, ' ', Z.c_str());
          } else {
            if (erste) std::fputs("        MaMi ...............................\n", f);
            std::fprintf(f, "            %s", Z.c_str());
          }
          erste = false;
          ++R;
        }
      }
    }

    const bool Extreme = Modus == 1 ? b12 : b12 && V;
    if (!Extreme) {
      Trennlinie_drucken(f, 74, '-');
      continue;
    }
    std::fprintf(f, "..s.....MaMi im Stab%3i für %3i Aufpunkte ................................\n", m, n);
    char Kennung[MaMi_Zeilen][MaMi_Spalten];
    // Reihe chooses the rows and their order and fills the marks; each row prints the position
    // stored with its extreme, not the last x of the loop.
    const std::vector<int> Reihe = Ext.Reihe(Kennung);
    for (int r : Reihe) {
      Hueltext(Ext.E[r], Kennung[r]);
      std::fprintf(f, "%6.3lf%c     %s", Ext.Ex[r], ' ', Z.c_str());
    }
    Trennlinie_drucken(f, 74, '-');
  }
  std::fflush(f);
}
