// Third-order theory in load steps, each iterated to equilibrium on the deformed geometry.
#include "analysis/Laststufen_ThIII.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Bandloeser.h"
#include "analysis/Rechenstand.h"
#include "analysis/Sehnenverformung.h"
#include "analysis/Stabendkraefte.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "analysis/Systemrechnung.h"
#include "analysis/Verzweigungslast.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modellgeometrie.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

double *Verschiebung_III = nullptr;
std::string KonvergenzText;

namespace {

// The load elements with the collective folded into case 1, put back before every step.
struct Lastkopie {
  std::vector<int> Fall;
  std::vector<double> W1, W2, W3, W4;
  void sichern() {
    const std::size_t n = static_cast<std::size_t>(nLast) + 1;
    Fall.assign(LastFall, LastFall + n);
    W1.assign(LastWert1, LastWert1 + n);
    W2.assign(LastWert2, LastWert2 + n);
    W3.assign(LastWert3, LastWert3 + n);
    W4.assign(LastWert4, LastWert4 + n);
  }
  void zurueck() const {
    std::copy(Fall.begin(), Fall.end(), LastFall);
    std::copy(W1.begin(), W1.end(), LastWert1);
    std::copy(W2.begin(), W2.end(), LastWert2);
    std::copy(W3.begin(), W3.end(), LastWert3);
    std::copy(W4.begin(), W4.end(), LastWert4);
  }
};

void Vektoren_freigeben() {
  Vektor_freigeben(Verschiebung_III);
  Verschiebung_III = nullptr;
}

// Node coordinates of the undeformed system moved by the displacements U; member lengths.
void Geometrie_setzen(const double *U) {
  const bool raeumlich = isRAHM != 0;
  for (int k = 1; k <= nKnot; ++k) {
    const int d = KnotFrGr[k];
    xKnot[k] = x0Knot[k], yKnot[k] = y0Knot[k], zKnot[k] = z0Knot[k];
    if (d < 1) continue;
    xKnot[k] += U[d];
    // The second degree of freedom of the plane frame points against y.
    yKnot[k] += raeumlich ? U[d + 1] : -U[d + 1];
    if (raeumlich) zKnot[k] += U[d + 2];
  }
  for (int m = 1; m <= nStab; ++m) {
    double L = 0;
    int a = 0, b = 0;
    Stablaenge_berechnen(m, L, a, b);
    if (a && b) StabLaenge[m] = L;
  }
}

// K U of the band in global axes (the band holds skew-supported nodes in support axes).
void Band_mal_U(const double *U, std::vector<double> &q) {
  double *r = LastVektoren[1];
  std::copy(U + 1, U + nFrGr + 1, r + 1);
  Schieflager_drehen(1);
  Bandmatrix_mal_Vektor(nFrGr, nBand, GesStMatrix, r, q.data());
  std::copy(q.begin() + 1, q.end(), r + 1);
  Schieflager_drehen(-1);
  std::copy(r + 1, r + nFrGr + 1, q.begin() + 1);
}

}  // namespace

int thIII_rechnen() {
  Vektoren_freigeben();
  KonvergenzText.clear();
  const int nDof = 6 * nKnot;
  if (nFrGr > nDof) return 0;
  if (!isORVO && !isRAHM) {
    // The menu offers it for these two only; the chord forces are built for their members.
    const std::string Text = "Theorie III. Ordnung wird nur für ebene und räumliche Rahmen berechnet.";
    ListeMeldung.push_back(Text);
    Meldung_zeigen(Meldung_Fehler, "Fehler", Text + "\nDie Berechnung wird nicht ausgeführt.");
    return 0;
  }
  Verschiebung_III = Vektor_anlegen(nDof);
  // The step protocol goes into the work folder, never into the folder the program runs in.
  FILE *Fehler = nullptr;
  const auto Pfad = Arbeitsdatei("file_ERR_III.txt");
  if (!Pfad.empty()) Fehler = Arbeitsdatei_oeffnen(Pfad, "w+");
  if (fileDyna) Datei_schliessen(&fileDyna);
  if (!Dyna_Name.empty()) {
    fileDyna = std::fopen(Dyna_Name.c_str(), "wb");
    if (fileDyna) std::fflush(fileDyna);
  }
  maxWLi = 0;

  // Load step s carries s / nIter of the collective. Each step is iterated to equilibrium
  // on the deformed geometry (Newton with the stiffness of the current geometry and normal
  // forces); the internal forces come from each member's deformation relative to its chord,
  // so a rigid turn of a member gives no force and the steps carry no drift forward.
  int ok = 1;
  Lastkopie Lasten;
  // The job driver has folded the collective into case 1 already: folding it again would
  // count the factors twice.
  nLaFa = 1, nLaKo = nMaMi = 0;
  nFaelleGerechnet = 1;
  if (!LaFaListe_auswerten()) ok = 0;
  if (ok) Lasten.sichern();
  const int n = std::max(nIter, 1);
  double *U = Verschiebung_III;
  const std::size_t nV = static_cast<std::size_t>(nFrGr) + 1;
  std::vector<double> P(nV), q(nV), Korrektur(nV), Rest(nV), U_vorher(nV), Schritt_vorher(nV);
  std::vector<char> gefesselt(nV, 0);
  for (int e = 1; e <= nFessel; ++e)
    if (FesselListe[e] >= 1 && FesselListe[e] <= nFrGr) gefesselt[FesselListe[e]] = 1;
  for (int m = 1; m <= nStab; ++m) StabNII[m] = 0;
  const bool raeumlich = isRAHM != 0;
  std::vector<char> Drehfreiheitsgrad(nV, 0);
  for (int k = 1; k <= nKnot; ++k)
    for (int j = raeumlich ? 3 : 2; KnotFrGr[k] > 0 && j < (raeumlich ? 6 : 3); ++j)
      if (KnotFrGr[k] + j <= nFrGr) Drehfreiheitsgrad[KnotFrGr[k] + j] = 1;
  constexpr double Drehung_max = 0.5;  // rad
  int nicht_im_Gleichgewicht = 0;
  double Rest_schlechtester = 0;
  for (int s = 1; ok && s <= n; ++s) {
    if (Fehler) std::fprintf(Fehler, "\n-------\niter = %i\n------\n", s);
    const double lambda = static_cast<double>(s) / n;
    Lasten.zurueck();
    Lasten_skalieren(lambda);
    IterationAktuell = s;
    std::copy(U, U + nV, U_vorher.begin());
    // Equal steps on a smooth path: the step before is the first guess of this one, unless
    // it turned a node so far that the guess would be no better than the state reached.
    double Drehung_vorher = 0;
    for (int i = 1; i <= nFrGr; ++i)
      if (Drehfreiheitsgrad[i]) Drehung_vorher = std::max(Drehung_vorher, std::fabs(Schritt_vorher[i]));
    if (Drehung_vorher <= Drehung_max)
      for (int i = 1; i <= nFrGr; ++i) U[i] += Schritt_vorher[i];
    // Out-of-balance force of the state U: loads less internal forces, on the free degrees
    // of freedom; the end forces and normal forces of U are left in hand.
    auto Ungleichgewicht = [&](double &Bezug) {
      Geometrie_setzen(U);
      Up_ReSei();
      std::copy(LastVektoren[1], LastVektoren[1] + nV, P.begin());
      Steifigkeitsmatrix_aufstellen();
      Band_mal_U(U, q);
      std::fill(Korrektur.begin(), Korrektur.end(), 0.0);
      Sehnenkraefte_berechnen(U, SpaltenIndex[0], Korrektur.data());
      for (int m = 1; m <= nStab; ++m)
        StabNII[m] = StabAusgefallen[m] ? 0 : (StabEndN[m][1] + StabEndN[m][2]) / 2;
      double r_max = 0;
      Bezug = 0;
      for (int i = 1; i <= nFrGr; ++i) {
        Rest[i] = gefesselt[i] ? 0 : P[i] - q[i] - Korrektur[i];
        r_max = std::max(r_max, std::fabs(Rest[i]));
        if (!gefesselt[i]) Bezug = std::max({Bezug, std::fabs(P[i]), std::fabs(q[i] + Korrektur[i])});
      }
      return r_max;
    };
    double Bezug = 0, r_max = 0;
    int it = 0;
    bool im_Gleichgewicht = false;
    for (;; ++it) {
      std::optional<GesStMatrix_ohne_Abzug> ohne_Abzug;
      if (it > 0) ohne_Abzug.emplace();
      r_max = Ungleichgewicht(Bezug);
      im_Gleichgewicht = r_max <= ThIII_Restkraft * Bezug;
      if (Fehler) std::fprintf(Fehler, "Iteration %i: Restkraft %.6e von %.6e\n", it, r_max, Bezug);
      if (im_Gleichgewicht || it == ThIII_Iterationen_max) break;
      std::copy(Rest.begin() + 1, Rest.end(), LastVektoren[1] + 1);
      for (int i = 1; i <= nFrGr; ++i)
        if (LagerVerschiebung[1][i] != 0) LagerVerschiebung[1][i] -= U[i];
      if (Bandsystem_loesen() != 0) {
        // A correction that leaves the stable range may come from a step too large for
        // the iteration rather than from the structure.
        if (it > 0)
          ListeMeldung.push_back(Text_formatiert(
              "Theorie III. Ordnung: die Gleichgewichtsiteration der Laststufe %i ist gescheitert - "
              "mehr Laststufen wählen oder die Last prüfen",
              s));
        ok = 0;
        break;
      }
      // A correction turns no node by more than Drehung_max: far from equilibrium the
      // linearised turn overshoots and the iteration would leave the stable range.
      double Drehung = 0;
      for (int i = 1; i <= nFrGr; ++i)
        if (Drehfreiheitsgrad[i]) Drehung = std::max(Drehung, std::fabs(LastVektoren[1][i]));
      const double Faktor = Drehung > Drehung_max ? Drehung_max / Drehung : 1.0;
      double du = 0, Umax = 0;
      for (int i = 1; i <= nFrGr; ++i) {
        LastVektoren[1][i] *= Faktor;
        U[i] += LastVektoren[1][i];
        du = std::max(du, std::fabs(LastVektoren[1][i]));
        Umax = std::max(Umax, std::fabs(U[i]));
      }
      // A correction this small leaves the state as good as the arithmetic allows (the
      // out-of-balance force of stiff members stops at the round-off of their lengthening).
      if (du <= ThIII_Korrektur * Umax) {
        const GesStMatrix_ohne_Abzug still;
        r_max = Ungleichgewicht(Bezug);
        im_Gleichgewicht = true;
        break;
      }
    }
    if (!ok) break;
    if (!im_Gleichgewicht && r_max > ThIII_Restkraft_Meldung * Bezug) {
      ++nicht_im_Gleichgewicht;
      Rest_schlechtester = std::max(Rest_schlechtester, Bezug > 0 ? r_max / Bezug : 0);
    }
    // Reactions of the state: the springs read the displacements from the solution row.
    std::copy(U, U + nV, LastVektoren[1]);
    if (!Auflagerkraefte_berechnen(1)) {
      ok = 0;
      break;
    }
    const int c = std::min(s, nSpalten);
    SpaltenIndex[s <= nSpalten ? s : 0] = c;
    Ergebnisspalte_speichern(c);
    for (int i = 1; i <= nFrGr; ++i) Verschiebungen[c][i] = U[i];
    // The load factor of the step, by which the evaluation counts the member loads.
    Verschiebungen[c][0] = lambda;

    // Convergence note: how far each node's step moved from the step before.
    double del_max = 0, del_Summe = 0, Groesse = 0;
    int del_Knoten = 0;
    for (int k = 1; k <= nKnot; ++k) {
      const int d = KnotFrGr[k];
      if (d < 1) continue;
      double qd = 0;
      for (int j = 0; j < (raeumlich ? 3 : 2) && d + j <= nFrGr; ++j) {
        const double Schritt = U[d + j] - U_vorher[d + j];
        qd += (Schritt - Schritt_vorher[d + j]) * (Schritt - Schritt_vorher[d + j]);
        Groesse = std::max(Groesse, std::fabs(U[d + j]));
      }
      const double del = std::sqrt(qd);
      del_Summe += del;
      if (del > del_max || del_Knoten == 0) del_max = del, del_Knoten = k;
    }
    KonvergenzText = Text_formatiert("Konvergenzkontrolle: max_del=%6.2E am Kn. %i,  sum_del=%6.2E\n",
                                     del_max, del_Knoten, del_Summe);
    for (int i = 1; i <= nFrGr; ++i) Schritt_vorher[i] = U[i] - U_vorher[i];
    if (Fehler)
      std::fprintf(Fehler, "Verschiebung größte %.6e, %i Iterationen, Restkraft %.6e\n", Groesse, it, r_max);
  }
  if (ok && nicht_im_Gleichgewicht > 0)
    ListeMeldung.push_back(
        Text_formatiert("Theorie III. Ordnung: %i Laststufe(n) nach %i Iterationen nicht im Gleichgewicht "
                        "(Restkraft bis %.3g der Kräfte) - mehr Laststufen wählen",
                        nicht_im_Gleichgewicht, ThIII_Iterationen_max, Rest_schlechtester));
  for (int s = 1; s <= n && s <= nSpalten; ++s)
    for (int i = 1; i <= nFrGr; ++i) maxWLi = std::max(maxWLi, std::fabs(Verschiebungen[s][i]));
  Lasten.zurueck();
  if (fileDyna) Datei_schliessen(&fileDyna);
  if (Fehler) Datei_schliessen(&Fehler);
  Vektoren_freigeben();
  return ok;
}
