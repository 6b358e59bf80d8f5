// Result list of plane frames and grillages: option header, buckling lengths or
// eigenfrequencies, node deformations, spectrum forces, then per member the design or
// member list, the coupling forces, member deformations and the support forces.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "analysis/Eigenloeser.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabelement.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Eingabe_drucken.h"
#include "listen/Ergebnisliste.h"
#include "listen/Ergebnislisten.h"
#include "listen/Listen2D.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "results/Fallspalten.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"

namespace {

const char *Text(const char *Deutsch, const char *Englisch) { return englisch ? Englisch : Deutsch; }

double Eigenwert(int i) { return EigenWerte && i >= 1 && i <= EigenWerte_angelegt ? EigenWerte[i] : 0.0; }
// Number of eigenvalues the last solution gave, within the vector.
int Eigenwerte_Anzahl() {
  if (!EigenWerte || EigenWerte_angelegt < 1) return 0;
  const double n = EigenWerte[0];
  if (!(n >= 1)) return 0;
  return n > EigenWerte_angelegt ? EigenWerte_angelegt : static_cast<int>(n);
}

// Rigid member ends at every node (released ends left out), counted once per list.
std::vector<int> Steife_Stabenden() {
  std::vector<int> c(static_cast<std::size_t>(std::max(nKnot, 0)) + 1, 0);
  auto zaehlen = [&](int a) {
    if (a >= 1 && a <= nKnot) ++c[static_cast<std::size_t>(a)];
  };
  for (int j = 1; j <= nStab; ++j) {
    if (!(GelenkLi[j] & 8)) zaehlen(StabKnotLi[j]);
    if (!(GelenkLi[j] & 1)) zaehlen(StabKnotRe[j]);
  }
  return c;
}

// Rotational restraints at end node a of member m: none behind a hinge; else the members
// joined rigidly there, or failing those the supports that hold the rotation.
int Einspannungen(int m, int a, int eigenes_Gelenk, const std::vector<int> &Stabenden) {
  if (!GelenkLi || (GelenkLi[m] & eigenes_Gelenk)) return 0;
  int c = a >= 1 && a <= nKnot ? Stabenden[static_cast<std::size_t>(a)] : 0;
  // Member m's own rigid ends at a are no restraint.
  if (StabKnotLi[m] == a && !(GelenkLi[m] & 8)) --c;
  if (StabKnotRe[m] == a && !(GelenkLi[m] & 1)) --c;
  if (c == 0)
    for (int s = 1; s <= nLager && LagerTab; ++s)
      if (LagerTab[s][2] == a && (LagerTab[s][1] & 4)) ++c;
  return c;
}

// Buckling lengths of the first eigenform from the normal forces of column 2.
void Knicklaengen_drucken(FILE *f) {
  const double eta = Eigenwert(1);
  Trennlinie_drucken(f, 74, '.');
  std::fprintf(f, "Lastfaktor für die kleinste Verzweigungslast des Systems = eta_ki = %-10.3lf\n", eta);
  Trennlinie_drucken(f, 74, '.');
  std::fputs("                                                      Knicklängen der 1.EF\n", f);
  std::fputs("Stab    Nr.       N         |N_ki|   eps(N,L)    L        sk\n", f);
  Trennlinie_drucken(f, 74, '.');
  const bool Kraefte = ErgNLi && ErgNRe && nSpalten >= 2;
  const std::vector<int> Stabenden = GelenkLi ? Steife_Stabenden() : std::vector<int>{};
  for (int m = 1; m <= nStab; ++m) {
    const double L = StabLaenge[m];
    const double N = Kraefte ? (ErgNLi[m][2] + ErgNRe[m][2]) / 2 : 0.0;
    const double EI = StabEIy ? StabEIy[m] : 0.0;
    const double eps = EI > 0 ? L * std::sqrt(std::fabs(N) / EI) : 0.0;
    KnotLiAktuell = StabKnotLi[m];
    KnotReAktuell = StabKnotRe[m];
    const int c =
        Einspannungen(m, KnotLiAktuell, 8, Stabenden) + Einspannungen(m, KnotReAktuell, 1, Stabenden);
    const char *Feld = "";
    double sk = 0;
    if (std::fabs(N) <= 1e-9) {
      std::fprintf(f, "%7s %3i %10.1lf %11.1lf    %6.3lf  %6.3lf   unendlich -> s.u. 2\n", Feld, m, N,
                   std::fabs(N) * eta, eps, L);
    } else if (N > 0) {
      std::fprintf(f, "%7s %3i %10.1lf %11.1lf    %6.3lf  %6.3lf   Zugstab\n", Feld, m, N, std::fabs(N) * eta,
                   eps, L);
    } else {
      sk = M_PI * std::sqrt(EI / std::fabs(N * eta));
      if (c == 0) {
        std::fprintf(f, "%7s %3i %10.1lf (%11.1lf)  %6.3lf  %6.3lf   (%6.3lf)  -> s.u. 1\n", Feld, m, N,
                     N * eta, eps, L, sk);
        if (StabEps && StabEps[m] > M_PI * (1 + 1e-6))
          std::fputs("Achtung: eta-ki für diesen Einzelstab ist kleiner als eta-ki für das System\n", f);
      } else {
        std::fprintf(f, "%7s %3i %10.1lf %11.1lf    %6.3lf  %6.3lf    %6.3lf \n", Feld, m, N,
                     std::fabs(N) * eta, eps, L, sk);
      }
    }
    if (Knicklaenge) Knicklaenge[m] = sk;
  }
  std::fputs("\n", f);
  Knicklaengen_Hinweis_drucken(f);
  Trennlinie_drucken(f, 74, '-');
  std::fputs("\n", f);
}

void Eigenfrequenzen_drucken(FILE *f) {
  const double f1 = Eigenwert(1);
  std::fprintf(f, "Kleinste Eigenfrequenz des Systems: f1 =%6.3lf [Hz]  (T = %5.2lf Sekunden)\n", f1,
               1.0 / (f1 + 1e-20));
  const int n = Eigenwerte_Anzahl();
  for (int i = 2; i <= n; ++i)
    std::fprintf(f,
                 i == 2 ? "Höhere Eigenfrequenzen:             f%-2i=%6.3lf  ..\n"
                        : "                                    f%-2i=%6.3lf  ..\n",
                 i, Eigenwert(i));
  Trennlinie_drucken(f, 74, '-');
}

// Equivalent loads of the response-spectrum method: the spectral values of the eigenforms
// that were found, then the forces per eigenform in the rows of the node-deformation list.
void Spektrumlasten_drucken(FILE *f) {
  std::fputs("Ersatzlasten nach dem AntwortSpektrenVerfahren\n", f);
  std::fputs(isROST ? "Erregung in Richtung w (vertikal)\n" : "Erregung in Richtung x (global)\n", f);
  std::fputs("für folgende Spektralwerte\n", f);
  int n = SpektrumWerte ? static_cast<int>(SpektrumWerte[0]) : 0;
  if (n > Eigenwerte_Anzahl()) n = Eigenwerte_Anzahl();
  for (int i = 1; i <= n; ++i)
    std::fprintf(f, "EF %i:  T(%i)=%6.3f   Sa(%i)=%6.3lf\n", i, i, 1.0 / (std::fabs(Eigenwert(i)) + 1e-20), i,
                 SpektrumWerte[i]);
  std::fputs(isORVO ? "Knoten   Eigenform         H (re)          V (unt)        M (li)\n"
                    : "Knoten   Eigenform         P (w)           M (phix)       M (phiy)\n",
             f);
  Spektrum_Ersatzlasten = 2;
  Knotenverformungen_drucken(f);
  Spektrum_Ersatzlasten = 1;
  std::fflush(f);
}

}  // namespace

void Ergebnisliste_2D_drucken(FILE *f) {
  if (!f) return;
  const int Modus = THII_Modus();
  const int job = job_Berechnung;
  const int Bit4 = Bit_testen(4, Protokoll_Ergebnisse);
  const int Bit5 = (job == Job_ThI || job == Job_ThII_Lastfaelle) ? Bit_testen(5, Protokoll_Ergebnisse) : 0;
  Bemessungslauf_zuruecksetzen();

  Optionskopf_drucken(f);

  if (job == Job_Knicken || job == Job_Eigenfrequenzen) {
    if (job == Job_Knicken && Knick_Verfahren > 1)
      return;  // the load-step methods have no buckling-length table
    // A failed solution says so, for buckling as for the eigenfrequencies.
    if (Knick_gefunden[0] == 0) {
      std::fputs("Eigenwertberechnung fehlgeschlagen!\n", f);
      std::fflush(f);
      return;
    }
    if (!Eigenloesung_konvergiert)
      std::fputs("Achtung: die Eigenwertberechnung ist nicht konvergiert - die Werte sind Näherungen\n", f);
    if (job == Job_Knicken)
      Knicklaengen_drucken(f);
    else
      Eigenfrequenzen_drucken(f);
  }
  if (job == Job_Einflusslinien) {
    Einflusslinien2D_drucken(f);
    return;
  }

  // Heading of the node deformations.
  if ((job == Job_Knicken || job == Job_Eigenfrequenzen) && Bit4) {
    std::fputs("Knotenverformungen\n", f);
    // A grillage node moves in w and turns about x and y.
    std::fputs(isORVO ? "Knoten   Eigenform         u (re)          v (unt)        phi (li)\n"
                      : "Knoten   Eigenform         w               phix           phiy\n",
               f);
  } else if (Bit4 || Bit5) {
    if (englisch) {
      std::fputs("Node Deformation\n", f);
      std::fputs(isORVO ? "Node     Case             u [mm](re)     v [mm](bel)   phi[mm/m](le)\n"
                        : "Node     Case             w [mm]         phix [mm/m]     phiy [mm/m]\n",
                 f);
    } else {
      std::fputs("Knotenverformungen\n", f);
      std::fputs(isORVO ? "Knoten   Fall             u [mm](re)     v [mm](unt)   phi[mm/m](li)\n"
                        : "Knoten   Fall             w [mm]         phix [mm/m]     phiy [mm/m]\n",
                 f);
    }
    if (job == Job_ThII) Trennlinie_drucken(f, 74, '-');
  }
  Knotenverformungen_drucken(f);

  if (Spektrum_Ersatzlasten) Spektrumlasten_drucken(f);
  if (job == Job_Knicken || job == Job_Eigenfrequenzen) {
    std::fflush(f);
    return;
  }

  std::fputs("\n\n", f);
  Trennlinie_drucken(f, 74, '-');
  std::fputs(Text("Schnittgrößen und Bemessung", "Sress Results and Design"), f);
  if (Modus == 1) std::fprintf(f, " nach Th.II.O. für die LaKo %s", Opt2Text.c_str());
  if (Modus == 2) std::fputs(" nach Th.II.O.", f);
  std::fputs("\n", f);

  MaMi_Auswahl_lesen();
  if (MaMi_Auswahl != 0 && Modus != 1) MaxMin_Regeln_drucken(f, 'S');
  MaMi_Kennungen_drucken(f);
  Trennlinie_drucken(f, 74, '-');

  if (Modus == 1) {
    Iterationsverlauf2D_drucken(f);
    Stabliste2D_drucken(f, 0);
  } else {
    nSpaltenDruck = nLaFa + nLaKo;
    const Stabliste2D_Lauf Lauf;
    for (int m = 1; m <= nStab; ++m)
      if (!Bemessungsliste2D_drucken(f, m, Modus)) Stabliste2D_drucken(f, m);
  }
  Koppelkraefte2D_drucken(f);
  Einflusslinien2D_drucken(f);
  Lagerkraefte_drucken(f);
}
