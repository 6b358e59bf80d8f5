// Continuous-beam generator: nodes, supports, springs, load cases G and Q1..Qn with
// their combination and envelope rule, material, estimated section and the support
// lines of the design list, and its state file.
#include "tools/Durchlauftraeger.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "model/Blocklisten.h"
#include "model/Eingabedatei.h"
#include "model/Strukturtyp.h"
#include "results/Protokollwahl.h"
#include "tools/Zustandsdatei.h"

// Turns the data of a beam over several spans into text lines of the global block lists, and keeps
// that data in a text file. The generator works on a copy, resolves the options for equal spans
// and loads, clears the lists and then appends nodes, supports, load cases, material, section and
// design lines. The span count, the largest estimated moment and the presence of a G load, found
// on the way, steer the later blocks. The reader and the writer rely on the same fixed line order,
// so a change to one needs the same change in the other. The arrays count from 1; element 0 is
// unused.
Durchlauf_Daten::Durchlauf_Daten() {
  for (int i = 1; i <= Dlt_Felder_max; ++i) Spannweite[i] = i;
  for (int j = 1; j <= Dlt_Felder_max + 1; ++j) {
    Umlagerungsfaktor[j] = 1.0;
    Lager_direkt[j] = 1;
  }
}

const std::vector<std::string> &Dlt_Materialliste(int Gruppe) {
  static const std::vector<std::string> Listen[] = {
      {"S-235", "S-355", "ST-37", "ST-52"},
      {"B-15", "B-25", "B-35", "B-45", "B-55"},
      {"C-16", "C-20", "C-25", "C-30", "C-35", "C-40", "C-45", "C-50", "C-55", "C-60", "C-70", "C-80", "C-90",
       "C-100"},
      {"NH-S7", "NH-S10", "NH-S13", "NH-M7", "NH-M10", "NH-M13", "NH-M17", "LH-A", "LH-B", "LH-C", "BS-11",
       "BS-14", "BS-16", "BS-18"},
      {"AL"},
      {}};
  // A group outside 0 to 4, including the -1 of fresh data, leads to the empty list at index 5.
  // Callers take emptiness as "no material chosen".
  return Listen[Gruppe >= 0 && Gruppe <= 4 ? Gruppe : 5];
}

// Index 1 is the second list entry: B-25, C-20 or NH-S10. Steel and AL start with their first
// entry.
int Dlt_Materialvorgabe(int Gruppe) { return Gruppe >= 1 && Gruppe <= 3 ? 1 : 0; }

namespace {
// Section estimate of steel: the profile whose section modulus reaches W [cm3].
const char *Stahlprofil(double W) {
  // The limits must stay in falling order because the first one reached wins. Each is the W from
  // which the profile is taken: 257 passes over 324, reaches 252 and gives IPE-240; anything below
  // 146 ends at IPE-180.
  static const struct {
    double W;
    const char *Name;
  } Tafel[] = {{2440, "HEB-600"}, {1930, "IPE-550"}, {1500, "IPE-500"}, {1160, "IPE-450"},
               {904, "IPE-400"},  {713, "IPE-360"},  {557, "IPE-330"},  {429, "IPE-300"},
               {324, "IPE-270"},  {252, "IPE-240"},  {194, "IPE-220"},  {146, "IPE-200"}};
  for (const auto &z : Tafel)
    if (W >= z.W) return z.Name;
  return "IPE-180";
}
}  // namespace

int Durchlauftraeger_erzeugen(const Durchlauf_Daten &e) {
  const std::vector<std::string> &Liste = Dlt_Materialliste(e.Materialgruppe);
  // Leaves before anything is cleared, so the present input survives when no group is chosen.
  if (Liste.empty()) return 0;
  // The options below overwrite spans and loads, which must not reach the caller's data.
  Durchlauf_Daten d = e;
  const int n = std::clamp(d.nFelder, 1, Dlt_Felder_max);
  for (int i = 2; i <= Dlt_Felder_max; ++i) {
    if (d.L_konstant) d.Spannweite[i] = d.Spannweite[1];
    if (d.Lasten_gleich) {
      d.Last_g[i] = d.Last_g[1];
      d.Last_q[i] = d.Last_q[1];
    }
  }
  // The state file limits the index only from below, so the upper end is checked here against the
  // chosen list.
  const std::string Material = Liste[std::clamp(d.Materialindex, 0, int(Liste.size()) - 1)];

  // Everything below appends, so the lists must be emptied first or old lines would stay in front
  // of the new ones.
  Blocklisten_loeschen(1);
  isROST = isRAHM = 0;
  // A new input: no title of the one before.
  Blatt_Titel.clear();
  Titel1.clear();
  Aufgaben_Text.clear();
  isORVO = 1;

  ListeKNOT.push_back("1   0.  0.");
  ListeBEMA.push_back(Text_formatiert("x   1..%i", n + 1));
  std::string z = Text_formatiert("2..%i", n + 1);
  double Mmax = 0;
  for (int i = 1; i <= n; ++i) {
    z += Text_formatiert("  %g", d.Spannweite[i]);
    // Estimates the moment as (g+q)·L²/10 for each span and keeps the largest magnitude. With 10
    // kN/m in total over 6 m this is 36 kNm; it serves only the section estimate.
    Mmax = std::max(Mmax, std::fabs((d.Last_g[i] + d.Last_q[i]) * d.Spannweite[i] * d.Spannweite[i] / 10));
  }
  // One line covers all nodes after the first. Three spans of 5, 6 and 4 m give "2..4  5  6  4  -1
  // L".
  ListeKNOT.push_back(z + "  -1 L");
  ListeSTAB.push_back(Text_formatiert("1..%i  1  2", n));

  switch (d.Endlager_links) {
    case 1:
      ListeAUFL.push_back("HV   1");
      break;
    case 2:
      ListeAUFL.push_back("HVM  1");
      break;
    case 3:
      ListeAUFL.push_back("HV   1");
      ListeFEDE.push_back(Text_formatiert("M  %g  1", d.C_links));
      break;
    default:
      break;
  }
  // s is the first inner node that still needs a plain V support. With a free left end node 2
  // takes over the HV of node 1: four spans then give "HV    2" and "V   3..4", otherwise "V
  // 2..4".
  int s = 2;
  if (d.Endlager_links == 0 && n > 1) {
    ListeAUFL.push_back("HV    2");
    s = 3;
  }
  if (n > 1) ListeAUFL.push_back(Text_formatiert("V   %i..%i", s, n));
  switch (d.Endlager_rechts) {
    case 0:
      ListeAUFL.push_back(" ");
      break;
    case 1:
      ListeAUFL.push_back(Text_formatiert("V    %i", n + 1));
      break;
    case 2:
      ListeAUFL.push_back(Text_formatiert("HVM  %i", n + 1));
      break;
    default:
      ListeFEDE.push_back(Text_formatiert("M  %g  %i", d.C_rechts, n + 1));
      ListeAUFL.push_back(Text_formatiert("HV   %i", n + 1));
      break;
  }

  ListeLAFA.push_back("LAFA  G");
  bool mit_G = false;
  // Zero loads get no line. If all are zero, G also drops out of the combination, while its load
  // case heading stays and keeps number 1.
  for (int i = 1; i <= n; ++i)
    if (std::fabs(d.Last_g[i]) > 0) {
      ListeLAFA.push_back(Text_formatiert("GV  %g  %i", d.Last_g[i], i));
      mit_G = true;
    }
  std::string Kombination = mit_G ? "1:GaG  " : "";
  // Each span has its own load case, even with a zero load, so that Qi is always case i+1. Two
  // spans with G give "1:GaG  2:GaQ  3:GaQ  ".
  for (int i = 1; i <= n; ++i) {
    ListeLAFA.push_back(Text_formatiert("LAFA  Q%i", i));
    ListeLAFA.push_back(Text_formatiert("GV  %g  %i", d.Last_q[i], i));
    Kombination += Text_formatiert("%i:GaQ  ", i + 1);
  }
  // Group 2 and names containing "S-" get 1.35 and 1.50: C-25 and S-235 do, ST-37 and B-25
  // calculate with 1.00. The same two texts go into the combination and the envelope rule, which
  // keeps both on equal factors.
  const bool Teilsicherheit = d.Materialgruppe == 2 || Material.find("S-") != std::string::npos;
  const char *GaG = Teilsicherheit ? "GaG=1.35" : "GaG=1.00";
  const char *GaQ = Teilsicherheit ? "GaQ=1.50" : "GaQ=1.00";
  ListeLAFA.push_back("LAKO voll-S");
  ListeLAFA.push_back(GaG);
  ListeLAFA.push_back(GaQ);
  ListeLAFA.push_back(Kombination);
  Block_vorhanden[Platz_LAFA] = 1;

  ListeSTAM.push_back(Material);

  ListeMAMI.push_back("SNGR");
  ListeMAMI.push_back(GaG);
  ListeMAMI.push_back(GaQ);
  ListeMAMI.push_back("g   1:GaG");
  std::string p = "p";
  for (int i = 1; i <= n; ++i) p += Text_formatiert("  %i:GaQ", i + 1);
  ListeMAMI.push_back(p);
  Block_vorhanden[Platz_MAMI] = 1;

  ListeQULI.push_back("QULI");
  ListeQULI.push_back("[cm]");
  ListeQULI.push_back("// Qu.-Name: mind. 2, höchsten 7 Zeichen ");
  ListeQULI.push_back("//");
  std::string Stabzeile = Text_formatiert("RQ1  1..%i", n);
  if (d.Materialgruppe == 0 || d.Materialgruppe == 4) {
    // Mmax times 100 is in kNcm; divided by 14 kN/cm² it gives W in cm³. 36 kNm need about 257
    // cm³, hence IPE-240. The profile name replaces the RQ1 line, so no RQ1 section is defined
    // here.
    Stabzeile = Stahlprofil(Mmax * 100 / 14);
  } else if (d.Materialgruppe == 1 || d.Materialgruppe == 2) {
    int h = int(2 * std::sqrt(Mmax / 0.3));
    // Goes to the next multiple of 5 above, even from an exact multiple. 36 kNm give 21, then 25;
    // a 20 would also become 25.
    h = h / 5 * 5 + 5;
    ListeQULI.push_back(Text_formatiert("RQ1  RQ  %i  %i", 30, h));
  } else {
    const int t = int(std::pow(1200 * Mmax, 0.333));
    // The integer divisions make both sides even, the first about half the second. 36 kNm give t =
    // 34 and so a section of 16 by 36.
    ListeQULI.push_back(Text_formatiert("RQ1  RQ  %i  %i", t / 2 / 2 * 2, t / 2 * 2 + 2));
  }
  ListeQULI.push_back("STAQ");
  ListeQULI.push_back(Stabzeile);

  bool Umlagerung = false;
  for (int j = 1; j <= n + 1; ++j) {
    // A free end has no support and so no design line; its redistribution factor is not looked at
    // either.
    if (j == 1 && d.Endlager_links == 0) continue;
    if (j == n + 1 && d.Endlager_rechts == 0) continue;
    // Monolithic takes precedence over direct when both are set.
    const int Art = d.Lager_monolithisch[j] ? 2 : d.Lager_direkt[j] ? 1 : 0;
    if (d.Umlagerungsfaktor[j] < 1.0) Umlagerung = true;
    ListeDRUS.push_back(
        Text_formatiert("lag  %5.3f  %i  %5.3f   %i", d.Lagerbreite[j], Art, d.Umlagerungsfaktor[j], j));
  }

  Dlt_Ausgabe = 10;
  Dlt_Grenzwert = 0.01;
  bUmlagerung = Umlagerung ? 1 : 0;
  // Counts the load cases that carry entries: a single span reaches two only together with G.
  Schubbemessung_voll = n + (mit_G ? 1 : 0) >= 2 ? 1 : 0;
  bHochduktil = d.Hochduktil;
  return 1;
}

std::filesystem::path Durchlauf_Zustandsdatei() { return Arbeitsdatei("Tramino_Dlt2.txt"); }

namespace {
// Reads one line into up to Anzahl places. Reading stops at the first text that is no number, and
// the places not reached keep their values: "4 x 6" changes only the first. False means there was
// no line left, not that values were missing.
template <class T>
bool Zeile_lesen_in(std::istream &f, T *Werte, int Anzahl) {
  std::string z;
  if (!std::getline(f, z)) return false;
  std::istringstream s(z);
  for (int i = 0; i < Anzahl; ++i) {
    T w;
    if (!(s >> w)) break;
    if constexpr (std::is_floating_point_v<T>)
      if (!std::isfinite(w)) continue;
    Werte[i] = w;
  }
  return true;
}

template <class T>
std::string Zeile_schreiben(const char *Format, const char *Trenner, const T *Werte, int Anzahl) {
  std::string z;
  for (int i = 0; i < Anzahl; ++i) z += (i ? Trenner : "") + Text_formatiert(Format, Werte[i]);
  return z + "\n";
}
}  // namespace

bool Durchlauf_lesen(const std::filesystem::path &Pfad, Durchlauf_Daten &d) {
  if (Pfad.empty()) return false;
  std::ifstream f(Pfad);
  if (!f) return false;
  // Filled with the present values first, so a short line leaves the remaining settings as they
  // were.
  int k[7] = {d.nFelder,         d.GammaF_neu,     d.Hochduktil,   d.Endlager_links,
              d.Endlager_rechts, d.Materialgruppe, d.Materialindex};
  if (!Zeile_lesen_in(f, k, 7)) return true;
  d.nFelder = std::clamp(k[0], 1, Dlt_Felder_max);
  d.GammaF_neu = k[1] != 0;
  d.Hochduktil = k[2] != 0;
  if (k[3] >= 0 && k[3] <= 3) d.Endlager_links = k[3];
  if (k[4] >= 0 && k[4] <= 3) d.Endlager_rechts = k[4];
  if (k[5] >= -1 && k[5] <= 4) d.Materialgruppe = k[5];
  d.Materialindex = std::max(0, k[6]);
  const int F = Dlt_Felder_max, L = Dlt_Felder_max + 1;
  // The || chain reads the lines strictly in file order and stops at the first one missing. The +1
  // skips the unused element 0.
  if (!Zeile_lesen_in(f, d.Spannweite + 1, F) || !Zeile_lesen_in(f, d.Last_g + 1, F) ||
      !Zeile_lesen_in(f, d.Last_q + 1, F) || !Zeile_lesen_in(f, d.Lagerbreite + 1, L) ||
      !Zeile_lesen_in(f, d.Umlagerungsfaktor + 1, L) || !Zeile_lesen_in(f, d.Lager_monolithisch + 1, L) ||
      !Zeile_lesen_in(f, d.Lager_direkt + 1, L))
    return true;
  double C[2] = {d.C_links, d.C_rechts};
  if (Zeile_lesen_in(f, C, 2)) {
    d.C_links = C[0];
    d.C_rechts = C[1];
  }
  return true;
}

// Writes all 10 spans and 11 supports whatever nFelder says, so values of spans not in use
// survive. L_konstant and Lasten_gleich are not stored. Lengths and loads keep six decimals.
bool Durchlauf_schreiben(const std::filesystem::path &Pfad, const Durchlauf_Daten &d) {
  const int F = Dlt_Felder_max, L = Dlt_Felder_max + 1;
  const int k[7] = {d.nFelder,         d.GammaF_neu,     d.Hochduktil,   d.Endlager_links,
                    d.Endlager_rechts, d.Materialgruppe, d.Materialindex};
  std::string t = Zeile_schreiben("%i", "  ", k, 7);
  t += Zeile_schreiben("%f", " ", d.Spannweite + 1, F);
  t += Zeile_schreiben("%f", " ", d.Last_g + 1, F);
  t += Zeile_schreiben("%f", " ", d.Last_q + 1, F);
  t += Zeile_schreiben("%f", " ", d.Lagerbreite + 1, L);
  t += Zeile_schreiben("%f", " ", d.Umlagerungsfaktor + 1, L);
  t += Zeile_schreiben("%i", "  ", d.Lager_monolithisch + 1, L);
  t += Zeile_schreiben("%i", "  ", d.Lager_direkt + 1, L);
  t += Text_formatiert("%f %f\n", d.C_links, d.C_rechts);
  return Zustandsdatei_schreiben(Pfad, t);
}
