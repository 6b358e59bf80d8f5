// Member list of plane frames and grillages: per member a header line, the internal forces
// N (grillage T), V, M at every evaluation point for the load cases, the combinations and
// the max/min envelope, and the extreme values of the member with their positions.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "design/Stabnachweis.h"
#include "design/Stbbemessung.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Laufzeiten.h"
#include "jx_Lib/Sprache.h"
#include "listen/Ergebnisliste.h"
#include "listen/Listen2D.h"
#include "model/Auswahl.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Material.h"
#include "model/Para.h"
#include "model/Querschnitte.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"
#include "results/Aufpunkte.h"
#include "results/Fallspalten.h"
#include "results/Listenformat.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"
#include "results/Stabauswertung.h"

namespace {

// Largest utilisation of the design columns over one list run.
double Lauf_Ausnutzung = 0;

// Member switches read and the list-wide check made for the living Stabliste2D_Lauf.
bool Lauf_aktiv = false, Lauf_vorbereitet = false;
// Nonzero when at least one member asks for a row. The count stops at the first such member, so it
// is a yes or no, not a number of rows. Within a run it is kept from call to call.
int Lauf_Zeilen = 0;

const char *Text(const char *Deutsch, const char *Englisch) { return englisch ? Englisch : Deutsch; }

// The section kind is stored as a number, so each two-letter key is converted by Querschnittscode
// and compared exactly.
bool Art_ist(double Code, std::initializer_list<const char *> Arten) {
  for (const char *k : Arten)
    if (Code == Querschnittscode(k)) return true;
  return false;
}

// Ordinary points get a blank instead of a letter, which keeps the columns aligned.
char Punktbuchstabe(int Art) {
  return Art == Punkt_DRUS ? 'z' : Art == Punkt_Lagerrand ? 'a' : Art == Punkt_Bemessung ? 'r' : ' ';
}

// Material kinds whose members the cross-section design lists with design columns.
bool hat_Bemessungskopf(char K) { return K == 'B' || K == 'C' || K == 'S' || K == 'M' || K == 'H'; }

}  // namespace

void Stabkopf_Querschnitt_drucken(FILE *f, int m, const Materialsatz &Mat) {
  const int s = StabQuer ? StabQuer[m] : 0;
  // The section tables are read only after this check of the row number and of the three tables
  // used below. If it fails, the material is printed with an empty name.
  const bool Zeile_da = s >= 1 && s <= 3 * nStabAngelegt && QuerWerte && QuerMasse && QuerZusatz;
  std::string Name =
      Zeile_da && s < static_cast<int>(QuerName.size()) ? Kurztext(QuerName[s]) : std::string();
  const bool minus_z = Zeile_da && QuerMinusZ && QuerMinusZ[s];
  const std::string Matname = Mat.Name;
  if (!Zeile_da) {
    std::fprintf(f, " %s / %-9s\n", Matname.c_str(), Name.c_str());
    return;
  }
  std::string Feld = Name;
  // The name is filled up to seven characters before a possible -z is appended. The length comes
  // from Zeichen_zaehlen, not from the string's size.
  for (int n = Zeichen_zaehlen(Feld); n < 7; ++n) Feld += ' ';
  if (minus_z) Feld += "-z";
  const double Art = QuerWerte[s][0];
  const double *d = QuerMasse[s];
  // Dimensions are printed a hundred times their stored value, so 0.30 appears as 30.0. z1 and z2
  // are shown for concrete sections alone, behind the outer dimensions.
  const double z1 = QuerZusatz[s][1] * 100, z2 = QuerZusatz[s][2] * 100;
  const bool Beton = Mat.Art == 'B' || Mat.Art == 'C';
  char Puffer[256];
  const char *n = Feld.c_str();
  if (Art_ist(Art, {"RQ", "SQ", "PL", "SR"})) {
    if (Beton)
      std::snprintf(Puffer, sizeof Puffer, "%s:%5.1lf/%5.1lf/%4.1lf/%4.1lf", n, d[1] * 100, d[2] * 100, z1,
                    z2);
    else
      std::snprintf(Puffer, sizeof Puffer, "%s:%5.1lf/%5.1lf", n, d[1] * 100, d[2] * 100);
  } else if (Art_ist(Art, {"DM"})) {
    if (Beton)
      std::snprintf(Puffer, sizeof Puffer, "%s:%5.1lf/%4.1lf", n, d[1] * 100, z1);
    else
      std::snprintf(Puffer, sizeof Puffer, "%s:%5.1lf", n, d[1] * 100);
  } else if (Art_ist(Art, {"TR"})) {
    if (Beton)
      std::snprintf(Puffer, sizeof Puffer, "%s:%5.1lf/%5.1lf/%5.1lf/%4.1lf/%4.1lf", n, d[1] * 100, d[2] * 100,
                    d[3] * 100, z1, z2);
    else
      std::snprintf(Puffer, sizeof Puffer, "%s:%5.1lf/%5.1lf/%5.1lf", n, d[1] * 100, d[2] * 100, d[3] * 100);
  } else if (Art_ist(Art, {"PB", "BP"})) {
    if (Beton)
      std::snprintf(Puffer, sizeof Puffer, "%s:%5.1lf/%5.1lf/%5.1lf/%5.1lf/%4.1lf/%4.1lf", n, d[1] * 100,
                    d[2] * 100, d[3] * 100, d[4] * 100, z1, z2);
    else
      std::snprintf(Puffer, sizeof Puffer, "%s:%5.1lf/%5.1lf/%5.1lf/%5.1lf", n, d[1] * 100, d[2] * 100,
                    d[3] * 100, d[4] * 100);
  } else {
    // Section kinds without a dimension format above are identified by their name.
    std::fprintf(f, " %s / %-9s\n", Matname.c_str(), (minus_z ? Name + "-z" : Name).c_str());
    return;
  }
  std::string Querschnitt = Puffer;
  Leerzeichen_entfernen(Querschnitt);
  std::fprintf(f, " %s, %s\n", Matname.c_str(), Querschnitt.c_str());
}

namespace {

// The header line of member m: length, material and section.
void Kopfzeile(FILE *f, int m, double L, const Materialsatz &Mat) {
  // The line is left open here; Stabkopf_Querschnitt_drucken ends it on each of its paths.
  std::fprintf(f, Text("Stab%3i L=%6.3lf,", "Beam%3i L=%6.3lf,"), m, L);
  Stabkopf_Querschnitt_drucken(f, m, Mat);
}

// Heading of the design columns by the material kind letter.
const char *Bemessungskopf(char K) {
  // The stress check of concrete has its own columns and therefore goes before the choice by
  // material. The returned headings end with a newline, so the caller adds none.
  if ((K == 'B' || K == 'C') && Betonspannungsnachweis) return "       sig_D  sig_Z    tau \n";
  switch (K) {
    case 'B':
      return "  As-u  As-o  x/d   tau0  asBv  asBa\n";
    case 'C':
      return "  As-u  As-o  x/d Theta C-Ausn asw\n";
    case 'S':
      return Text("  sig_D  sig_Z  tau  sig_V   Ausn.\n", "  sig_D  sig_Z  tau  sig_V   ratio\n");
    // Aluminium has no design strength in its record: stresses without a utilisation.
    case 'M':
      return Text("        sig_D  sig_Z   tau   sig_V  ohne Ausn.\n",
                  "        sig_D  sig_Z   tau   sig_V  no ratio\n");
    case 'H':
      return Text("       sig_D  sig_Z    tau   Ausn.\n", "       sig_D  sig_Z    tau   Ratio\n");
  }
  return "\n";
}

// "%7.1lf%c" three times: the values of an envelope row with their identifiers.
void Werte_mit_Kennung(FILE *f, const double *v, const char *Kennung) {
  // The arrays count from 1: N or T, then V, then M.
  for (int q = 1; q <= 3; ++q) std::fprintf(f, "%7.1lf%c", Listenwert(v[q], 1), Kennung[q]);
}

}  // namespace

// The maximum outlives a single member list because Nachweiszeile_drucken gets its address for
// each printed design row. Without the reset a new list would start from the previous list's
// utilisation.
void Bemessungslauf_zuruecksetzen() { Lauf_Ausnutzung = 0; }

// The constructor reads nothing; the first Stabliste2D_drucken call of the run does the
// preparation. Runs must not be nested, since the flags are shared and the end of the inner object
// would end the outer run too.
Stabliste2D_Lauf::Stabliste2D_Lauf() { Lauf_aktiv = true, Lauf_vorbereitet = false; }

Stabliste2D_Lauf::~Stabliste2D_Lauf() { Lauf_aktiv = Lauf_vorbereitet = false; }

// Handles one member, or the whole table for Stab = 0. Per member it determines the points,
// evaluates load cases and combinations, prints the rows point by point while gathering the
// envelope extremes, and closes with the extreme values. Column extremes and warnings of the
// design are collected on the way by the lambda Bemessen.
void Stabliste2D_drucken(FILE *f, int Stab) {
  if (!f || Ergebnisse_vorhanden == 0 || nStab < 1 || !bPunkteAngelegt || !StabDruck || !StabLaenge) return;
  const int Modus = THII_Modus();
  const int S = Bit_testen(1, MaMi_Auswahl);
  // In mode 1 the columns are iterations, so combination and max/min rows are switched off here
  // whatever the member's switches say.
  auto Bit = [&](int m, int b) {
    if (Modus == 1 && (b == Druck_SchnittLaKo || b == Druck_SchnittMaMi)) return 0;
    return Bit_testen(b, StabDruck[m]);
  };

  // Outside a run the switches are read on each call. Inside one, the second and later calls reuse
  // Lauf_Zeilen, so the switches must not change while the run object lives.
  if (!Lauf_aktiv || !Lauf_vorbereitet) {
    Stabschalter_lesen();
    // Nothing at all when no member asks for a row.
    int A = 0;
    // Max/min rows and extremes count only if the max/min selection S is on.
    for (int m = 1; m <= nStab && A == 0; ++m) A += Bit(m, 1) + Bit(m, 2) + Bit(m, 3) * S + Bit(m, 4) * S;
    Lauf_Zeilen = A;
    Lauf_vorbereitet = Lauf_aktiv;
  }
  if (Lauf_Zeilen == 0) return;

  // A column must exist both in the point arrays and in the results before it is evaluated or
  // printed.
  const int Spalten = std::min(nPunktSpalten, nSpalten);
  const int Iterationsspalte = nIter;
  // With a member number the loop runs once, and a number outside the table ends it at once.
  for (int m = Stab ? Stab : 1; m <= (Stab ? Stab : nStab); ++m) {
    if (m < 1 || m > nStab) break;
    const int b1 = Bit(m, 1), b2 = Bit(m, 2), b3 = Bit(m, 3), b4 = Bit(m, 4);
    const double L = StabLaenge[m];
    if (!(b1 || b2 || b3 || b4) || !(L > 0)) continue;

    Materialsatz Mat;
    if (!StabMaterial || !Material_holen(StabMaterial[m], Mat)) Mat = Materialsatz{};
    const char K = Mat.Art;
    int D = 0;
    // D counts the requested kinds of design columns (bits 5 to 8) and serves as a switch below.
    // Materials without a design heading set it to 0, so their rows end after the internal forces.
    for (int b = 5; b <= 8; ++b) D += Bit(m, b);
    if (!hat_Bemessungskopf(K)) D = 0;
    const bool Beton = K == 'B' || K == 'C';

    if (!StabAufpunkte || StabAufpunkte[m] <= 0) continue;
    int n = 0;
    std::vector<int> Arten;
    const bool ausgefallen = StabAusgefallen && StabAusgefallen[m];
    {
      // Points and internal forces of the load cases, then the combinations from them.
      const Laufzeit_messen Messung(Schritt_Auswertung);
      Aufpunkte_bestimmen(m, StabAufpunkte[m], n, PunktX, Arten);
      // Members of kinds 1 and 3 keep at most their first point; min leaves a count of 0 as it is.
      if (StabArt && (StabArt[m] == 1 || StabArt[m] == 3)) n = std::min(n, 1);
      if (ausgefallen) {
        // no forces of a failed member
      } else if (Modus == 1) {
        // Of the iterations only the last one is evaluated, and it is also the column printed
        // later.
        if (Iterationsspalte >= 1 && Iterationsspalte <= Spalten) Stab2D_auswerten(Iterationsspalte, m, n);
      } else {
        for (int c = 1; c <= nLaFa && c <= Spalten; ++c) Stab2D_auswerten(c, m, n);
        LaKo_Punkte_bilden(n, 0);
      }
    }
    auto Art_von = [&](int i) { return i >= 1 && i < static_cast<int>(Arten.size()) ? Arten[i] : 0; };

    // The header comes before the test for failure, so a failed member still appears in the list
    // with its length and section.
    Kopfzeile(f, m, L, Mat);
    if (ausgefallen) {
      std::fputs("Stabausfall\n", f);
      continue;
    }
    if (isROST && Beton && !Betonspannungsnachweis && D > 0)
      std::fputs("                                        2.Zeile: + Bew. für T (/S=/Seite)\n", f);
    std::fputs(isROST
                   ? Text("  s     Fall        T       V       M ", "  s     Case        T       V       M ")
                   : Text("  s     Fall        N       V       M ", "  s     Case        N       V       M "),
               f);
    std::fputs(D > 0 ? Bemessungskopf(K) : "\n", f);

    // Point loads inside the design-section zones let the shear extremes take points there.
    const double hL = HalbeLagerBreiteLi ? HalbeLagerBreiteLi[m] : 0,
                 hR = HalbeLagerBreiteRe ? HalbeLagerBreiteRe[m] : 0;
    const double dL = DrusWertLi ? DrusWertLi[m] : 0, dR = DrusWertRe ? DrusWertRe[m] : 0;
    // Design of the rows: the column extremes over the max/min rows, the warning word
    // and whether any point needed torsion reinforcement.
    double Spaltenwerte[10] = {};
    int Warnung = 0;
    bool Torsion = false;
    // Runs the design for one set of forces. drucken prints the columns, sammeln takes them into
    // the member's column extremes; envelope rows may do either or both. The result code is
    // returned so that the caller can tell whether design values came out.
    auto Bemessen = [&](double x, double N, double V, double M, bool drucken, bool sammeln) {
      double W[10] = {}, Hebel = 0;
      char Text_[8] = "";
      const int r = Querschnitt_nachweisen(f, m, isROST ? 2 : 1, x, N, V, 0, 0, M, W, &Hebel, Text_);
      if (W[8] != 0) Torsion = true;
      if (sammeln) {
        if (Beton && Betonspannungsnachweis) {
          // Column 1 keeps its smallest value and the others their largest. As the collection
          // starts at 0, column 1 cannot end above 0 nor the others below: -8.2 and then -11.5
          // leave -11.5.
          Spaltenwerte[1] = std::min(Spaltenwerte[1], W[1]);
          for (int k = 2; k <= 3; ++k) Spaltenwerte[k] = std::max(Spaltenwerte[k], W[k]);
        } else if (Beton) {
          // Warnings of several rows are merged bit by bit: codes 1 and 4 give 5. Negative codes
          // add nothing.
          if (r > 0) Warnung |= r & 15;
          for (int k = 1; k <= 9; ++k) Spaltenwerte[k] = std::max(Spaltenwerte[k], W[k]);
        } else if (K == 'H') {
          // For this material the value of larger magnitude wins and keeps its sign, so -9.1
          // replaces 7.4.
          for (int k = 1; k <= 6; ++k)
            if (std::fabs(W[k]) > std::fabs(Spaltenwerte[k])) Spaltenwerte[k] = W[k];
          if (r != 0) Warnung = 1;
        } else {
          Spaltenwerte[1] = std::min(Spaltenwerte[1], W[1]);
          for (int k = 2; k <= 6; ++k) Spaltenwerte[k] = std::max(Spaltenwerte[k], W[k]);
          if (r != 0) Warnung = 1;
        }
      }
      if (drucken) Nachweiszeile_drucken(f, m, r, K, x, L, hL, hR, dL, dR, W, &Lauf_Ausnutzung);
      return r;
    };

    // Counts the point loads lying in the end zones dL and dR. With L = 6 and dR = 0.5 a load at
    // 5.6 counts on the right, one at 5.4 does not.
    int Lasten_links = 0, Lasten_rechts = 0;
    Stablasten_durchlaufen(m, [&](int e) {
      if (LastTyp[e] < Lasttyp_Einzellast_quer || LastTyp[e] > Lasttyp_Einzelmoment) return;
      const double p = LastWert3[e];
      if (p <= dL) ++Lasten_links;
      if (p >= L - dR) ++Lasten_rechts;
    });

    // Extreme rows of the member: max N, min N, max V, min V, max M, min M.
    Stabextreme Ext;
    // Starts at 0 and can only fall, so it holds the largest compression of the listed rows, or 0
    // if there was none. The stability note at the end uses it.
    double minN = 0;
    bool MaMi_gemeldet = false;

    // The six-character case labels, formed once per member.
    std::vector<std::string> Fallnamen;
    // Labels are formed at first use, because the same case returns at each point. The returned
    // reference is meant for immediate use: a later call may enlarge the vector and move the
    // strings.
    auto Fallname = [&](int c) -> const std::string & {
      if (c >= static_cast<int>(Fallnamen.size())) Fallnamen.resize(c + 1);
      if (Fallnamen[c].empty()) Fallnamen[c] = Feld6(Fallbezeichnung_holen(c));
      return Fallnamen[c];
    };
    std::string Zeilentext;

    // R counts the rows of the current point, P those of the last point that had rows. A separator
    // is drawn when P is above 1. Starting P at 2 puts one above the first point; with a single
    // row per point none follow, with three rows each point gets one.
    int R = 0, P = 2;
    for (int i = 1; i <= n; ++i) {
      const double x = PunktX[i];
      const char Buchstabe = Punktbuchstabe(Art_von(i));
      if (R > 0) P = R;
      R = 0;
      if (P > 1 && Modus != 1) {
        if (b1 && job_Berechnung != Job_Einflusslinien)
          std::fputs(Text("        LaFa .............................................................\n",
                          "        LC   .............................................................\n"),
                     f);
        else if (b2)
          std::fputs(Text("        LaKo .............................................................\n",
                          "        LC-C .............................................................\n"),
                     f);
      }

      auto Fallzeile = [&](int c, bool Kombination) {
        Zeilentext.clear();
        // The first row of a point carries its position. The letter stands before it for a
        // combination and behind it for a load case; both ways, like the blanks of later rows,
        // take eight characters.
        if (R == 0) {
          if (Kombination) Zeilentext += Buchstabe;
          Fest_anhaengen(Zeilentext, x, 6, 3);
          if (!Kombination) Zeilentext += Buchstabe;
          Zeilentext += ' ';
        } else {
          Zeilentext += "        ";
        }
        Zeilentext += Fallname(c);
        for (double v : {PunktN[i][c], PunktVz[i][c], PunktMy[i][c]}) {
          Zeilentext += ' ';
          Fest_anhaengen(Zeilentext, Listenwert(v, 1), 7, 1);
        }
        Zeilentext += " ";
        std::fputs(Zeilentext.c_str(), f);
        // Load-case and combination rows have separate design switches. The plain newline is
        // written only if no design columns are printed behind the forces.
        if (D > 0 && Bit(m, Kombination ? Druck_BemLaKo : Druck_BemLaFa))
          Bemessen(x, PunktN[i][c], PunktVz[i][c], PunktMy[i][c], true, false);
        else
          std::fputs("\n", f);
        minN = std::min(minN, PunktN[i][c]);
        ++R;
      };
      if (b1) {
        if (Modus == 1) {
          if (Iterationsspalte >= 1 && Iterationsspalte <= Spalten) Fallzeile(Iterationsspalte, false);
        } else {
          for (int c = 1; c <= nLaFa && c <= Spalten; ++c)
            if (Nr_in_Auswahl_begrenzt(c, 1, nLaFa, AuswahlText1)) Fallzeile(c, false);
        }
      }
      if (b2 && nLaKo > 0) {
        // The short dotted line separates combinations from load cases of the same point; without
        // load-case rows it is left out.
        if (R > 0)
          std::fputs(Text("        LaKo ...........................\n",
                          "        LC-C ...........................\n"),
                     f);
        for (int c = nLaFa + 1; c <= nLaFa + nLaKo && c <= Spalten; ++c)
          if (Nr_in_Auswahl_begrenzt(c, nLaFa + 1, nLaFa + nLaKo, AuswahlText2)) Fallzeile(c, true);
      }

      // Envelope of the point.
      MaMi_Feld Rz = {};
      // With a single column minimum and maximum coincide, so the six envelope rows are filled
      // with the same forces beforehand.
      const bool ein_Fall =
          nLaFa + nLaKo == 1 && (job_Berechnung == Job_ThI || job_Berechnung == Job_ThII_Lastfaelle);
      if (Modus == 1 || ein_Fall) {
        const int c = Modus == 1 ? Iterationsspalte : 1;
        if (c >= 1 && c <= Spalten)
          for (int r = 1; r <= 6; ++r)
            Rz[r][1] = PunktN[i][c], Rz[r][2] = PunktVz[i][c], Rz[r][3] = PunktMy[i][c];
      }
      if (!S && !(Modus == 1 && b4)) continue;
      // If the envelope cannot be formed, the note appears once per member and the point adds
      // nothing to the extremes.
      if (Modus != 1 && !MaxMin_bilden(i, Rz, MaMi_Schnittgroessen)) {
        if (!MaMi_gemeldet) MaMi_Hinweis_drucken(f);
        MaMi_gemeldet = true;
        continue;
      }

      // Member extremes, without the points inside the bearing zones.
      for (int r = 1; r <= 6; ++r) {
        // Rows 1 and 2 belong to N, 3 and 4 to V, 5 and 6 to M, so r = 4 gives q = 2.
        const int q = (r + 1) / 2;
        // Shear is cut off at the design sections dL and dR, unless a point load lies in that
        // zone; N and M at half the bearing width. The factors 1.001 and 0.999 keep a point on the
        // limit despite rounding: for hL = 0.20 the point x = 0.20 stays and x = 0.10 drops out.
        const bool aussen =
            q == 2 ? (dL > 1.001 * x && Lasten_links == 0) || (0.999 * x > L - dR && Lasten_rechts == 0)
                   : hL > 1.001 * x || 0.999 * x > L - hR;
        if (aussen) continue;
        Ext.uebernehmen(Rz, r, x);
      }

      if (b3 || b4) {
        char Kennung[MaMi_Zeilen][MaMi_Spalten];
        int behalten[MaMi_Zeilen];
        MaxMin_Zeilen_zusammenfassen(1, Kennung, behalten, Rz);
        bool erste = true;
        const bool Spalten_drucken = b3 && Bit(m, Druck_BemMaMi) && D > 0;
        for (int r = 1; r <= 6; ++r) {
          if (!behalten[r]) continue;
          // When only the extremes are wanted, the envelope rows are not printed but still
          // designed, because the closing line of column extremes is collected from them.
          if (!b3) {
            if (D > 0) Bemessen(x, Rz[r][1], Rz[r][2], Rz[r][3], false, true);
            continue;
          }
          if (erste) {
            // If no case rows precede, the envelope must show the position itself. The product
            // covers combinations that are switched on while none exist (nLaKo = 0).
            if (b2 * nLaKo + b1 == 0) {
              std::fputs("        MaMi .............................................................\n", f);
              std::fprintf(f, "%6.3lf%c        ", x, Buchstabe);
            } else {
              std::fputs("        MaMi ...........................\n", f);
              std::fputs("               ", f);
            }
            erste = false;
          } else {
            std::fputs("               ", f);
          }
          Werte_mit_Kennung(f, Rz[r], Kennung[r]);
          if (D > 0) Bemessen(x, Rz[r][1], Rz[r][2], Rz[r][3], Spalten_drucken, true);
          if (!Spalten_drucken) std::fputs("\n", f);
          ++R;
        }
        // Row 2 is the one with the smallest N, so its first value is enough here.
        minN = std::min(minN, Rz[2][1]);
      }
    }

    // Without the extreme-value switch the member ends here, with neither stability note nor
    // closing line.
    if (!b4) continue;
    // In this case no envelope was formed, so there are no extremes to list, and the member closes
    // with the note and a dashed line.
    if (!S && Modus != 1) {
      if (isORVO) Stabilitaetshinweis_drucken(f, D, minN);
      Trennlinie_drucken(f, 74, '-');
      continue;
    }

    // Extreme values in the order of their positions.
    std::fprintf(f,
                 Text("Extremwerte für %2i Aufpunkte im Stab %-3i----------------------------------\n",
                      "Extrem values for %2i model points in Beam  %-3i----------------------------\n"),
                 n, m);
    char Kennung[MaMi_Zeilen][MaMi_Spalten];
    const std::vector<int> Reihe = Ext.Reihe(Kennung);
    bool letzte_mit_Spalten = false;
    for (int r : Reihe) {
      char Buchstabe = ' ';
      // The positions were handed to Ext unchanged from PunktX, so exact equality finds the point.
      // Several points can share a position; the first one with a special kind supplies the
      // letter. The range test relies on the order of the Punkt_ constants.
      for (int i = 1; i <= n; ++i)
        if (PunktX[i] == Ext.Ex[r] && Art_von(i) >= Punkt_DRUS && Art_von(i) <= Punkt_Bemessung) {
          Buchstabe = Punktbuchstabe(Art_von(i));
          break;
        }
      std::fprintf(f, "%6.3lf%c        ", Ext.Ex[r], Buchstabe);
      Werte_mit_Kennung(f, Ext.E[r], Kennung[r]);
      letzte_mit_Spalten = false;
      // The flag is set anew for each row, so the result of the last extreme row decides whether
      // the column extremes follow.
      if (D > 0 && Bit(m, Druck_BemExtrem))
        letzte_mit_Spalten = Bemessen(Ext.Ex[r], Ext.E[r][1], Ext.E[r][2], Ext.E[r][3], true, false) != 0;
      else
        std::fputs("\n", f);
    }
    if (letzte_mit_Spalten) {
      std::fputs(
          Text("              Extremwerte der Spalten:\n", "              Extrem values of the columns:\n"),
          f);
      std::fputs("                                       ", f);
      // The values may stem from different points and cases, so this line describes no single
      // section of the member. For the concrete stress check a fixed code of 1 takes the place of
      // the collected warnings.
      Nachweiszeile_drucken(f, m, Betonspannungsnachweis ? 1 : Warnung, K, L / 2, L, 0, 0, 0, 0, Spaltenwerte,
                            &Lauf_Ausnutzung);
    }
    if (Torsion) {
      const int s = StabQuer ? StabQuer[m] : 0;
      double Art = s >= 1 && s <= nQuerAngelegt && QuerWerte ? QuerWerte[s][0] : 0;
      // For kind VD the kind is taken from the interpolated section, so that the comparison below
      // sees an actual shape.
      if (Art == Querschnittscode("VD")) Art = Querschnitt_interpolieren(m, 0);
      if (Art_ist(Art, {"PB", "BP", "IB"})) {
        Trennlinie_drucken(f, 74, '.');
        std::fputs("Die Torsionsbem. für den Steg  wurde für das anteilige T durchgeführt,\n", f);
        std::fputs("Die Torsionsbem. für die Gurte ist individuell zu behandeln\n", f);
      }
    }
    // For plane frames the note follows the extremes, since minN is complete only after the last
    // point.
    if (isORVO) Stabilitaetshinweis_drucken(f, D, minN);
    Trennlinie_drucken(f, 74, '~');
  }
  // One member of a list run: the run's end flushes, not each of its members.
  if (!Stab) std::fflush(f);
}
