// Run of the stress-strain module: data file, read, load cases, result file.
#include "stressstrain/Varnok_Lauf.h"

#include <cmath>

#include "drawing/Seitenmodus.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/Varnok_Eingabe.h"
#include "stressstrain/Varnok_Liste.h"
#include "stressstrain/Varnok_Querschnitt.h"
#include "stressstrain/Varnok_Zustand.h"

// Takes the edit list through a data file into the section model and from there, load case by load
// case, into the result file. Varnok_vorbereiten takes the request flag and calls Varnok_rechnen,
// which writes and rereads the data and passes the open result file to Lastfaelle_rechnen. Cases
// and solvers share globals: the QS_ values hold the state of the current case, the Varnok_LF_
// arrays keep what remains of it. A plane must therefore be stored before the next case resets
// QS_eps0, QS_kx and QS_ky.
int Varnok_starten = 0;
std::string Varnok_Titel;

namespace {

// Forces are held in MN and MNm and are scaled by 1000 only for printing, so N = -0.5 appears as
// -500.00 kN. A case without a name is labelled with its number.
void Kopf_schreiben(FILE *f, int i) {
  const bool yz = Varnok_Achsen_yz != 0;
  const int Art = Varnok_LF_Art[i];
  std::fputs("\n", f);
  Trennlinie_drucken(f, 72, '=');
  const std::string &n = Varnok_LF_Name[i];
  if (Art == 1) {
    if (n.empty())
      std::fprintf(f, "LaFa %2i:  Zustand I\n", i);
    else
      std::fprintf(f, "LaFa %s:  Zustand I\n", n.c_str());
  } else {
    if (n.empty())
      std::fprintf(f, "LaFa %2i: Zustand II ", i);
    else
      std::fprintf(f, "LaFa %s: Zustand II ", n.c_str());
    std::fputs(Art == 2   ? "- Dehnungsnachweis\n"
               : Art == 3 ? "- Tragfähigkeitsnachweis\n"
                          : "- Bemessung\n",
               f);
  }
  Trennlinie_drucken(f, 72, '-');
  std::fprintf(f,
               yz ? "Schnittgr.:   N  = %7.2f kN    My  = %7.2f kNm    Mz  = %7.2f kNm \n"
                  : "Schnittgr.:   N  = %7.2f kN    Mx  = %7.2f kNm    My  = %7.2f kNm \n",
               Varnok_LF_N[i] * 1000, Varnok_LF_M1[i] * 1000, Varnok_LF_M2[i] * 1000);
  if (Art == 1)
    std::fprintf(f,
                 yz ? "Gamma =%5.2f  Nu = %7.2f kN    Myu = %7.2f kNm    Mzu = %7.2f kNm \n"
                    : "Gamma =%5.2f  Nu = %7.2f kN    Mxu = %7.2f kNm    Myu = %7.2f kNm \n",
                 std::fabs(Varnok_LF_Gamma[i]), QS_N * 1000, QS_Mz * 1000, QS_My * 1000);
  else
    std::fprintf(f,
                 yz ? "Gamma =%5.2f  Nu = %7.2f       Myu = %7.2f        Mzu = %7.2f     \n"
                    : "Gamma =%5.2f  Nu = %7.2f       Mxu = %7.2f        Myu = %7.2f     \n",
                 QS_Gamma, QS_N * 1000, QS_Mz * 1000, QS_My * 1000);
  std::fputs("\n", f);
}

// With ok false the plane is stored as zeros, so values of an earlier run or case cannot remain
// beside a cleared ok mark.
void Ebene_merken(int i, bool ok) {
  Varnok_LF_eps0[i] = ok ? QS_eps0 : 0;
  Varnok_LF_kx[i] = ok ? QS_kx : 0;
  Varnok_LF_ky[i] = ok ? QS_ky : 0;
  Varnok_LF_ok[i] = ok ? 1 : 0;
}

// Closes f; false (with a message naming the file) when the data did not all reach it.
bool schliessen(FILE *f, const std::string &Pfad) {
  // The error mark has to be read before fclose, which ends the stream. fclose itself can still
  // fail while writing out the buffer, so both results count.
  const bool gut = !std::ferror(f);
  if (std::fclose(f) == 0 && gut) return true;
  Meldung_zeigen(Meldung_Fehler, "Fehler", "Datei konnte nicht geschrieben werden:\n" + Pfad);
  return false;
}

// Keeps, when a case is left, the factor on the areas as read that its computation used: the
// areas are always those as read times one factor, which a design changes.
class Flaechen_merken {
 public:
  explicit Flaechen_merken(int i) : i_(i) {}
  // Runs on every way out of the loop body, the continue branches included. Areas read as 20 cm²
  // in total and left at 30 cm² give the factor 1.5; without areas, or with a zero sum, it is 1.
  // Magnitudes are summed so that areas of opposite sign do not cancel.
  ~Flaechen_merken() {
    double A = 0, A0 = 0;
    for (int j = 1; j <= nVarnok_Punkt && j < static_cast<int>(Varnok_Punkt_A.size()); ++j)
      A += std::fabs(Varnok_Punkt_A[j]), A0 += std::fabs(Varnok_Punkt_A0[j]);
    if (i_ < static_cast<int>(Varnok_LF_Flaechen.size())) Varnok_LF_Flaechen[i_] = A0 > 0 ? A / A0 : 1;
  }
  Flaechen_merken(const Flaechen_merken &) = delete;
  Flaechen_merken &operator=(const Flaechen_merken &) = delete;

 private:
  int i_;
};

}  // namespace

int Lastfaelle_rechnen(FILE *f, const std::string &Titel) {
  Varnok_Protokoll = 0;
  Materialliste_drucken(f, Titel);
  // Only the first case decides whether anything is computed. Materialliste_drucken tests the same
  // condition to add the geometry tables, so the two must stay in step.
  if (nVarnok_LF < 1 || Varnok_LF_Art[1] <= 0) return 0;
  int Fehlschlaege = 0;
  for (int i = 1; i <= nVarnok_LF; ++i) {
    const Flaechen_merken Flaechen(i);
    QS_Gamma = std::fabs(Varnok_LF_Gamma[i]);
    QS_N_LF = Varnok_LF_N[i], QS_M1_LF = Varnok_LF_M1[i], QS_M2_LF = Varnok_LF_M2[i];
    const int Art = Varnok_LF_Art[i];
    if (Art <= 0) continue;
    // The case counts as failed until a branch below stores its plane; the failure branches can
    // then simply continue.
    Ebene_merken(i, false);
    // g keeps the sign while QS_Gamma takes the magnitude: a factor of -1.5 with N = 0.2 gives
    // QS_Gamma = 1.5 and QS_N = -0.3.
    const double g = Varnok_LF_Gamma[i];
    QS_N = g * Varnok_LF_N[i], QS_Mz = g * Varnok_LF_M1[i], QS_My = g * Varnok_LF_M2[i];
    // Each computed case starts from the zero plane, so its result does not depend on the case
    // before it.
    QS_eps0 = QS_kx = QS_ky = 0;
    QS_Summen = QS_Linearisierung{};
    std::fflush(f);
    if (Art == 1) {
      Kopf_schreiben(f, i);
      if (!ZustandI_rechnen()) {
        Trennlinie_drucken(f, 72, '~');
        std::fputs("Tramino findet für diesen LaFa kein innerers Gleichgewicht!\n", f);
        std::fputs("Überprüfen Sie den Querschnitt!\n", f);
        Trennlinie_drucken(f, 72, '~');
        ++Fehlschlaege;
        continue;
      }
      Punkttabelle_drucken(f);
      Ebene_merken(i, true);
      continue;
    }
    int r = 0;
    if (Art == 2) {
      int Schritte = 0;
      r = Dehnungsebene_iterieren(1, f, Varnok_Iterationen, &Schritte);
      // A plane that did not converge is no equilibrium.
      if (r == 1 && Schritte == 0) r = 0;
    } else if (Art == 3) {
      r = Traglast_suchen(i);
    } else {
      r = Bewehrung_bemessen(i);
    }
    Kopf_schreiben(f, i);
    if (r <= 0) {
      Trennlinie_drucken(f, 72, '~');
      std::fputs("Tramino findet kein innerers Gleichgewicht!  Prüfen Sie den Querschnitt!\n", f);
      Trennlinie_drucken(f, 72, '~');
      ++Fehlschlaege;
      continue;
    }
    std::fprintf(f,
                 Varnok_Achsen_yz ? " Ist-Werte:   Nu'= %7.2f       Myu'= %7.2f        Mzu'= %7.2f\n\n"
                                  : " Ist-Werte:   Nu'= %7.2f       Mxu'= %7.2f        Myu'= %7.2f\n\n",
                 Varnok_Gesamtkraefte[0] * 1000, Varnok_Gesamtkraefte[1] * 1000,
                 Varnok_Gesamtkraefte[2] * 1000);
    Punkttabelle_drucken(f);
    std::fflush(f);
    Ebene_merken(i, true);
  }
  return Fehlschlaege;
}

int Varnok_rechnen() {
  if (ListeWerkzeug.size() < 4) return 0;
  // A name too short to be a path counts as unset and is replaced by the default in the work
  // folder.
  if (Varnok_Datei.size() < 2) Varnok_Datei = Arbeitsdatei("Tramino_Varnok.txt").string();
  if (Varnok_Ergebnis.size() < 3) Varnok_Ergebnis = Arbeitsdatei("Tramino_Varnok_erg.txt").string();
  // The mark stays 0 through every early return and becomes 1 only after the result file has been
  // written and closed without error.
  Varnok_Ergebnisse[0] = 0;
  FILE *Aus = nullptr;
  Zeilenliste Liste = ListeWerkzeug;
  if (Varnok_Datei.empty() || !Eingabedatei_schreiben(Aus, 0, Liste, Varnok_Datei)) return 0;

  FILE *Ein_alt = fileEin;
  // Restores the previous fileEin on every return below and closes the data file if it is open.
  // The old handle is saved before fileEin is overwritten.
  struct Zurueck {
    FILE *alt;
    ~Zurueck() {
      if (fileEin) std::fclose(fileEin);
      fileEin = alt;
    }
  } zurueck{Ein_alt};
  fileEin = std::fopen(Varnok_Datei.c_str(), "r");
  if (!fileEin) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "beim öffnen der Eingabedatei");
    return 0;
  }
  std::string Titel;
  if (!Varnok_Eingabe_lesen(Titel)) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "in der Eingabedatei");
    // A failed read may leave a half-filled model. The zero counts make loops from 1 to the count
    // run empty.
    Varnok_Felder_anlegen(1);
    nVarnok_Kontur = nVarnok_Punkt = nVarnok_LF = 0;
    return 0;
  }
  Varnok_Titel = Titel;
  // "zeigen" in the editor (page mode -2) shows the section without computing it.
  if (Seiten_Modus <= 0) return 1;
  FILE *f = std::fopen(Varnok_Ergebnis.c_str(), "w");
  if (!f) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "beim öffnen der Ergebnisdatei");
    return 1;
  }
  Lastfaelle_rechnen(f, Titel);
  if (schliessen(f, Varnok_Ergebnis)) Varnok_Ergebnisse[0] = 1;
  Listendatei_geschrieben();
  return 1;
}

void Varnok_vorbereiten() {
  Fenstertitel_setzen("Programm Varnok, Datei: " + Eingabedatei_Name);
  if (!Varnok_starten) return;
  // Cleared before the run, so a run that fails is not repeated at the next page pass.
  Varnok_starten = 0;
  Varnok_rechnen();
}

void Grenzdehnung_Beton(char Klasse, int aktiv, double eps_a, double eps_b, double c, double d, double e,
                        double *eps_grenz) {
  if (aktiv == 0 || eps_b >= 0) {
    *eps_grenz = -0.0035;
    return;
  }
  // The limit moves linearly from -0.0035 at eps_b = 0 to eps_c2 at eps_b = eps_c2, which fixes k
  // = (0.0035 - 0.002) / 0.002 = 0.75. For eps_b = -0.001 it is -0.00275. With eps_c2 = -0.0022
  // the same rule gives k = 0.0013 / 0.0022 = 0.5909, so the two values must change together. The
  // minimum at the end keeps the result from becoming less compressive than eps_c2.
  double eps_c2 = -0.002, k = 0.75;
  if (Klasse == 'C' && c < 0 && 0.1 * e * (-c) >= d) eps_c2 = -0.0022, k = 0.5909090909090909;
  if (std::fabs(eps_a - eps_b) < 1e-6) {
    *eps_grenz = eps_c2;
    return;
  }
  *eps_grenz = std::min(-0.0035 - k * eps_b, eps_c2);
}

void Varnok_Lauf_zuruecksetzen() {
  Varnok_starten = 0;
  Varnok_Titel.clear();
}
