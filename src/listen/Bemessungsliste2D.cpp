// Compact design list of continuous members ("Durchlaufträger"): per point the moment
// before redistribution, the largest and smallest moment after it, the design shear and
// the governing design columns of the two moment states.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "design/Stabnachweis.h"
#include "design/Stbbemessung.h"
#include "design/Umlagerung.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "listen/Ergebnisliste.h"
#include "listen/Listen2D.h"
#include "model/Lastfalltabelle.h"
#include "model/Material.h"
#include "model/Para.h"
#include "model/Querschnitte.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "results/Aufpunkte.h"
#include "results/Listenformat.h"
#include "results/Protokollwahl.h"

namespace {

// Prints the compact design table of one member per call, for a driver that walks the members in
// order. After the guards it fills the shared point positions and the table T of redistributed
// moments, then designs each point twice, once for the smaller and once for the larger moment. The
// two results are merged into Wort (state) and Zeile (columns), a selection runs over the points,
// and only then are header and rows written. Vorheriger_Stab is the one value this code keeps from
// call to call.
int Signum(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The caller has already begun the header line and this text ends it, so a material letter without
// columns of its own still returns a newline.
const char *Spaltenkopf(char K) {
  switch (K) {
    case 'B':
      return "  As-u  As-o  x/d  tau0  asBv  asBa\n";
    case 'C':
      return "  As-u  As-o  x/d Theta C-Ausn asw\n";
    case 'S':
      return englisch ? "  sig_D  sig_Z  tau  sig_v  ratio\n" : "  sig_D  sig_Z  tau  sig_v  Ausn.\n";
    case 'M':
      return "       sig_D  sig_Z   tau   sig_v\n";
    case 'H':
      return "      sig_D  sig_Z    tau   Ausn.\n";
  }
  return "\n";
}

bool Torsionsquerschnitt(int m, double x) {
  const int s = StabQuer ? StabQuer[m] : 0;
  if (s < 1 || !QuerWerte || s >= static_cast<int>(QuerName.size())) return false;
  double Art = QuerWerte[s][0];
  // A "VD" row is replaced by what Querschnitt_interpolieren gives at x before the comparison, so
  // the result can differ along such a member.
  if (Art == Querschnittscode("VD")) Art = Querschnitt_interpolieren(m, x);
  for (const char *k : {"PB", "BP", "IB"})
    if (Art == Querschnittscode(k)) return true;
  return false;
}

// Last member that passed the guards.
int Vorheriger_Stab = 0;

}  // namespace

// Returns 0 when a guard fails, the print bit is off or the normal force exceeds Dlt_Grenzwert. A
// member of no positive length, a failed one and a printed one return 1.
int Bemessungsliste2D_drucken(FILE *f, int m, int Modus) {
  const bool ein_Fall =
      nLaFa + nLaKo == 1 && (job_Berechnung == Job_ThI || job_Berechnung == Job_ThII_Lastfaelle);
  if (!f || !(nMaMi > 0 || Modus == 1 || ein_Fall)) return 0;
  if (m < 1 || m > nStab || !StabDruck || !StabLaenge || !bPunkteAngelegt) return 0;
  // The driver goes through the members in order: the switches are read once per run.
  if (m == 1 || m != Vorheriger_Stab + 1) Stabschalter_lesen();
  // Set before the print bit is tested, so a member that is not printed still counts: with member
  // 2 switched off, member 3 finds 2 here and the switches are not read again.
  Vorheriger_Stab = m;
  if (!Bit_testen(Druck_Dlt, StabDruck[m])) return 0;
  const double L = StabLaenge[m];
  if (!(L > 0)) return 1;

  Materialsatz Mat;
  if (!StabMaterial || !Material_holen(StabMaterial[m], Mat)) Mat = Materialsatz{};
  const char K = Mat.Art;
  const bool Beton = K == 'B' || K == 'C';
  int n = 0;
  std::vector<int> Arten;
  // PunktX is shared and not local; the design loop and the row loop both read the positions set
  // here, so nothing between them may fill it for another member.
  Aufpunkte_bestimmen(m, 11, n, PunktX, Arten);
  Umlagerungstafel T;
  Umlagerungsgrenzlinie_bilden(0, m, n, Modus, T);

  // Each point is designed for the smallest- and the largest-moment state; the row keeps
  // the governing values of the two.
  std::vector<int> Wort(n + 1, 0);
  // Points and design columns both count from 1; index 0 stays unused.
  std::vector<std::array<double, 10>> Zeile(n + 1);
  // Collected during the design and written after the rows, since the header is not out yet. A
  // member that leaves early drops them.
  std::vector<std::string> Warnungen;
  const int Typ = isROST ? 2 : 1;
  for (int i = 1; i <= n; ++i) {
    const double x = PunktX[i];
    double a[10] = {}, b[10] = {}, Hebel = 0;
    char Text[8] = "";
    const int r1 =
        Querschnitt_nachweisen(f, m, Typ, x, T.Nu[i], T.Vd[i], T.Vdmax, T.Vdmin, T.Mu[i], a, &Hebel, Text);
    // The first run fills the whole row, so a point that leaves the loop early still has its
    // values.
    for (int k = 1; k <= 9; ++k) Zeile[i][k] = a[k];
    Wort[i] = r1;
    if (r1 <= 0) continue;
    // A redistribution beyond the permissible factor of the support section is unsafe: the
    // list says so, for concrete of either code. The factor is that of the support moment,
    // so only the ends count.
    if (Beton && bUmlagerung && (i == 1 || i == n) && T.Md[i] < 0 && T.Mu[i] < 0) {
      // Md = -100 and Mu = -85 give 1 - 15/100 = 0.85; a permissible 0.90 then raises the warning.
      // The condition above keeps Md below 0, so the division cannot meet zero.
      const double vorh = std::fabs(1 - std::fabs((std::fabs(T.Md[i]) - std::fabs(T.Mu[i])) / T.Md[i]));
      const double zul = Umlagerungsgrenze_berechnen(K, Mat.Festigkeit, bHochduktil, a[6]);
      if (zul > vorh + 0.001)
        Warnungen.push_back(Text_formatiert(
            "Der vorhandene Umlagerungsfaktor %4.2lf ist für Feld %i, s=%6.3lf zu groß!\nZulässig ist für "
            "x/d=%4.2lf ein Wert von %4.2lf",
            vorh, m, x, a[6], zul));
    }
    const int r2 =
        Querschnitt_nachweisen(f, m, Typ, x, T.No[i], T.Vd[i], T.Vdmax, T.Vdmin, T.Mo[i], b, &Hebel, Text);
    if (r2 <= 0) {
      Wort[i] = r2;
      continue;
    }
    // Concrete flags: designed only when designed in both states, too much torsion in either.
    // A stress check returns the material letter, which stays.
    if (Beton && !Betonspannungsnachweis) {
      // Bits 1, 2, 4 in r1 and 1, 3 in r2 leave bits 1 and 4.
      int w = 0;
      for (int bit = 1; bit <= 3; ++bit)
        if (Bit_testen(bit, r1) && Bit_testen(bit, r2)) Bit_setzen(bit, &w);
      if (Bit_testen(4, r1) || Bit_testen(4, r2)) Bit_setzen(4, &w);
      Wort[i] = w;
    }
    // These columns are merged one by one and may come from different states; columns 3 to 5 are
    // treated below.
    for (int k : {1, 2, 6, 7, 8, 9}) Zeile[i][k] = Betragsgroesster(Zeile[i][k], b[k]);
    // Column 4 decides for 'C': with a[4] = 0.4 and b[4] = 0.6, columns 3 and 4 both come from the
    // second run, even if b[3] is the smaller. For 'B' column 3 decides and moves 3 to 5 together.
    if (K == 'C' && !Betonspannungsnachweis && b[4] > a[4]) {
      Zeile[i][3] = b[3], Zeile[i][4] = b[4];
      Zeile[i][5] = Betragsgroesster(Zeile[i][5], b[5]);
    } else if (K == 'B' && !Betonspannungsnachweis && b[3] > a[3]) {
      for (int k = 3; k <= 5; ++k) Zeile[i][k] = b[k];
    } else {
      for (int k = 3; k <= 5; ++k) Zeile[i][k] = Betragsgroesster(Zeile[i][k], b[k]);
    }
  }

  if (std::fabs(T.Nmax) > Dlt_Grenzwert || std::fabs(T.Nmin) > Dlt_Grenzwert) return 0;

  std::fprintf(f, "Stab%3i L=%6.3lf,", m, L);
  Stabkopf_Querschnitt_drucken(f, m, Mat);
  bool N_Zeile = false;
  if (std::fabs(T.Nmin) + std::fabs(T.Nmax) > 1e-4) {
    if (isROST)
      std::fprintf(f, "maxT/minT=%5.1lf/%-5.1lf                    2.Zeile: + Bew. für T (/S=/Seite)\n",
                   Listenwert(T.Nmax, 1), Listenwert(T.Nmin, 1));
    else
      std::fprintf(f, "maxN/minN=%5.1lf/%-5.1lf\n", Listenwert(T.Nmax, 1), Listenwert(T.Nmin, 1));
    N_Zeile = true;
  }
  if (StabAusgefallen && StabAusgefallen[m]) {
    std::fputs("Stabausfall\n", f);
    return 1;
  }
  std::fputs(bUmlagerung ? "  s      Mgrenz   " : "  s               ", f);
  std::fputs("maxM    minM   ", f);
  std::fputs(Dlt_Bemessung && K == 'C' ? " Ved " : "Vgrenz", f);
  std::fputs(Spaltenkopf(K), f);
  if (bUmlagerung)
    std::fputs("--------- ohne |  mit ev. Umlag.+Ausrd. ----------------------------------\n", f);
  else
    Trennlinie_drucken(f, 74, '-');

  // Needs the finished Wort and Zeile of all points, and must precede the row loop, which leaves
  // out points marked -1.
  Massgebende_Aufpunkte_waehlen(K, m, n, Wort, Zeile, Arten);
  const double hL = HalbeLagerBreiteLi ? HalbeLagerBreiteLi[m] : 0,
               hR = HalbeLagerBreiteRe ? HalbeLagerBreiteRe[m] : 0;
  const double dL = DrusWertLi ? DrusWertLi[m] : 0, dR = DrusWertRe ? DrusWertRe[m] : 0;
  double Ausnutzung = 0;
  for (int i = 1; i <= n; ++i) {
    if (Wort[i] == -1) continue;
    const double x = PunktX[i];
    const int t = i < static_cast<int>(Arten.size()) ? Arten[i] : 0;
    const char c = t == Punkt_DRUS ? 'z' : t == Punkt_Lagerrand ? 'a' : t == Punkt_Bemessung ? 'r' : ' ';
    const double Mo = Listenwert(T.Mo[i], 1), Mu = Listenwert(T.Mu[i], 1), Vd = Listenwert(T.Vd[i], 1);
    // The signs come from the listed values, so the layout follows the numbers the reader sees.
    const int so = Signum(Mo), su = Signum(Mu);
    if (so == su && bUmlagerung)
      std::fprintf(f, "%6.3lf%c%7.1lf ", x, c, Listenwert(T.Md[i], 1));
    else
      std::fprintf(f, "%6.3lf%c        ", x, c);
    // With equal signs only the moment farther from zero is shown: 80 and 30 print 80 under maxM,
    // -20 and -90 print -90 under minM. Otherwise both appear.
    if (so == su && so != 0) {
      if (so > 0)
        std::fprintf(f, "%7.1lf         %7.1lf ", Mo, Vd);
      else
        std::fprintf(f, "        %7.1lf %7.1lf ", Mu, Vd);
    } else {
      std::fprintf(f, "%7.1lf %7.1lf %7.1lf ", Mo, Mu, Vd);
    }
    Nachweiszeile_drucken(f, m, Wort[i], K, x, L, hL, hR, dL, dR, Zeile[i].data(), &Ausnutzung);
  }
  for (const std::string &w : Warnungen) std::fprintf(f, "%s\n", w.c_str());
  if (isORVO) Stabilitaetshinweis_drucken(f, Dlt_Bemessung, T.Nmin);
  if (N_Zeile && Torsionsquerschnitt(m, 0)) {
    Trennlinie_drucken(f, 74, '.');
    std::fputs("Die Torsionsbem. für den Steg  wurde für das anteilige Mt durchgeführt,\n", f);
    std::fputs("Die Torsionsbem. für die Gurte ist individuell durchzuführen\n", f);
  }
  Trennlinie_drucken(f, 74, '~');
  return 1;
}
