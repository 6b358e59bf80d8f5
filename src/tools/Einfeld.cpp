// Single-span beam generator: nodes, members, supports, dimension lines, one load case,
// sections and material of a beam with cantilevers, and its state file.
#include "tools/Einfeld.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "model/Blocklisten.h"
#include "model/Eingabedatei.h"
#include "model/Strukturtyp.h"
#include "tools/Zustandsdatei.h"

// Writes the input of a beam with up to two cantilevers as text lines into the global block lists,
// and keeps its parameters in a text file. The generator walks through left cantilever, span and
// right cantilever, skips parts without length and numbers nodes and members as it goes. Supports,
// dimension lines and the load range follow from that numbering, so they must come after the walk.
// The reader expects the lines in the order the writer puts them: lengths with angle, choices,
// three section texts, load.
void Einfeld_erzeugen(const Einfeld_Daten &d) {
  Blocklisten_loeschen(1);
  // A new input: no title of the one before.
  Blatt_Titel.clear();
  Titel1.clear();
  Aufgaben_Text.clear();
  const double phi = d.Winkel * 3.141592654 / 180;
  const bool dreiD = d.Dimension == 1;
  isROST = isORVO = isRAHM = 0;
  if (dreiD) {
    isRAHM = 1;
    ListeKNOT.push_back("1   0.  0.  0.");
  } else {
    isORVO = 1;
    ListeKNOT.push_back("1   0.  0.");
  }

  // N counts the nodes; k is the node where the next part starts and also the number of its
  // member. With all three parts k goes 1, 2, 3 and N ends at 4; without the left cantilever the
  // span is member 1 from node 1 to 2.
  int N = 1, k = 1;
  const double Teile[3] = {d.Kragarm_li, d.Feldlaenge, d.Kragarm_re};
  for (int t = 0; t < 3; ++t) {
    const double a = Teile[t];
    // Written this way the test also skips NaN, not only zero and negative lengths.
    if (!(a > 0)) continue;
    // dx and dy are the extent of this part alone, not summed up from node 1.
    double dx = a, dy = 0;
    if (d.Lage == 1) {
      dx = 0;
      dy = a;
    } else if (d.Lage == 2) {
      // 10 m at 30 degrees rise by 5.77 m; a negative angle lets the beam fall.
      dy = std::tan(phi) * a;  // a is the horizontal projection
    }
    if (t == 0) {
      ListeKNOT.push_back(dreiD ? Text_formatiert("2   %7.2f   0.   %7.2f -1", dx, dy)
                                : Text_formatiert("2   %7.2f   %7.2f -1", dx, dy));
      ListeSTAB.push_back("1  1  2");
      k = N = 2;
      continue;
    }
    ListeKNOT.push_back(dreiD ? Text_formatiert("%i   %7.2f   0.   %7.2f  -1", k + 1, dx, dy)
                              : Text_formatiert("%i   %7.2f   %7.2f  -1", k + 1, dx, dy));
    ListeSTAB.push_back(Text_formatiert("%i  %i  %i", k, k, k + 1));
    ++N;
    if (t == 1) ++k;
  }

  // Without a span only cantilevers remain, held by one S support: at node 1, or at node 2 where
  // the left cantilever ends.
  if (d.Feldlaenge == 0) {
    ListeAUFL.push_back(d.Kragarm_li == 0 ? "S   1" : "S   2");
  } else {
    // The left end of the span is node 2 when the left cantilever has taken node 1; the other end
    // is s + 1.
    const int s = d.Kragarm_li == 0 ? 1 : 2;
    if (dreiD && d.Lage == 1) {
      ListeAUFL.push_back(Text_formatiert("F-Z    %i", s));
      ListeAUFL.push_back(Text_formatiert("XY    %i", s + 1));
    } else if (dreiD) {
      ListeAUFL.push_back(Text_formatiert("F-X    %i", s));
      ListeAUFL.push_back(Text_formatiert("ZY    %i", s + 1));
    } else {
      ListeAUFL.push_back(Text_formatiert("HV   %i", s));
      // The second support of the plane beam acts across its axis: H when it stands upright, V
      // otherwise. Only the first one holds it in both directions.
      ListeAUFL.push_back(Text_formatiert(d.Lage == 1 ? "H    %i" : "V    %i", s + 1));
    }
    if (!dreiD) {
      auto Kette = [N](bool rueckwaerts) {
        std::string z;
        for (int i = 1; i <= N; ++i) z += Text_formatiert("%i  ", rueckwaerts ? N + 1 - i : i);
        return z;
      };
      std::string z = Kette(false);
      if (d.Lage == 0 || d.Lage == 2) ListeBEMA.push_back("x  " + z);
      // The x line above must already be stored, since z is replaced here. On a falling inclined
      // beam the reversed chain runs from the lowest node upwards.
      if (d.Winkel < 0) z = Kette(true);
      if (d.Lage == 1 || d.Lage == 2) {
        ListeBEMA.push_back("abstand -7");
        ListeBEMA.push_back("y  " + z);
      }
    }
  }

  ListeLAFA.push_back("LAFA  g");
  const double q = d.Gleichlast;
  // The load covers all N - 1 members. Four nodes and 5 kN/m give "GV  5  1..3", in the spatial
  // case "GZ  -5  1..3" with the sign turned.
  if (N <= 2)
    ListeLAFA.push_back(dreiD ? Text_formatiert("GZ  -%g  1   ", q) : Text_formatiert("GV  %g  1   ", q));
  else
    ListeLAFA.push_back(dreiD ? Text_formatiert("GZ  -%g  1..%i  ", q, N - 1)
                              : Text_formatiert("GV  %g  1..%i  ", q, N - 1));
  Block_vorhanden[Platz_LAFA] = 1;

  ListeQULI.push_back("QULI   // Liste der Querschnitte");
  ListeQULI.push_back("[cm]");
  ListeQULI.push_back("// Qu.-Name: mind. 2, höchsten 7 Zeichen ");
  ListeQULI.push_back("RQ1  RQ  30  20 ");
  ListeQULI.push_back("STAQ");
  // The section text of the chosen material goes in unchanged as the line after STAQ. A value
  // other than 1 or 2 is treated as steel.
  switch (d.Materialwahl) {
    case 1:
      ListeSTAM.push_back("NH-S10");
      ListeQULI.push_back(d.Querschnitt_Holz);
      break;
    case 2:
      ListeSTAM.push_back("B-25");
      ListeQULI.push_back(d.Querschnitt_Beton);
      break;
    default:
      ListeSTAM.push_back("S-235");
      ListeQULI.push_back(d.Profil_Stahl);
      break;
  }
}

std::filesystem::path Einfeld_Zustandsdatei() { return Arbeitsdatei("Tramino_Einfeld.txt"); }

namespace {
// The first word of a line, or empty.
std::string erstes_Wort(const std::string &z) {
  // Anything after the first blank is dropped, so "10/20 cm" comes back as "10/20".
  std::istringstream s(z);
  std::string w;
  s >> w;
  return w;
}
}  // namespace

bool Einfeld_lesen(const std::filesystem::path &Pfad, Einfeld_Daten &d) {
  if (Pfad.empty()) return false;
  std::ifstream f(Pfad);
  if (!f) return false;
  std::string z;
  // From here on the result is true, even for an empty file: a missing line ends the reading and
  // leaves the later values alone.
  if (!std::getline(f, z)) return true;
  {
    std::istringstream s(z);
    double w[4];
    int n = 0;
    while (n < 4 && s >> w[n]) ++n;
    // The order must match the first line of Einfeld_schreiben. Only the n numbers read without a
    // break are assigned.
    double *Ziel[4] = {&d.Kragarm_li, &d.Feldlaenge, &d.Kragarm_re, &d.Winkel};
    for (int i = 0; i < n; ++i)
      if (std::isfinite(w[i])) *Ziel[i] = w[i];
  }
  if (!std::getline(f, z)) return true;
  {
    std::istringstream s(z);
    int w[3];
    int n = 0;
    while (n < 3 && s >> w[n]) ++n;
    // Choices outside their radio groups keep the default.
    if (n > 0 && (w[0] == 0 || w[0] == 1)) d.Dimension = w[0];
    if (n > 1 && w[1] >= 0 && w[1] <= 2) d.Lage = w[1];
    if (n > 2 && w[2] >= 0 && w[2] <= 2) d.Materialwahl = w[2];
  }
  // An empty line counts as a value and replaces the default text by an empty one.
  std::string *Texte[3] = {&d.Profil_Stahl, &d.Querschnitt_Holz, &d.Querschnitt_Beton};
  for (std::string *t : Texte) {
    if (!std::getline(f, z)) return true;
    *t = erstes_Wort(z);
  }
  if (std::getline(f, z)) {
    std::istringstream s(z);
    double q;
    if (s >> q && std::isfinite(q)) d.Gleichlast = q;
  }
  return true;
}

bool Einfeld_schreiben(const std::filesystem::path &Pfad, const Einfeld_Daten &d) {
  if (Pfad.empty()) return false;
  std::string t = Text_formatiert("%f  %f  %f  %f\n", d.Kragarm_li, d.Feldlaenge, d.Kragarm_re, d.Winkel);
  t += Text_formatiert("%i  %i   %i \n", d.Dimension, d.Lage, d.Materialwahl);
  // Each text gets its own line even when empty, otherwise the lines after it would shift on
  // reading.
  t += d.Profil_Stahl + "\n" + d.Querschnitt_Holz + "\n" + d.Querschnitt_Beton + "\n";
  // %g keeps six significant digits: 12.34567 is stored as 12.3457.
  t += Text_formatiert("%g\n", d.Gleichlast);
  return Zustandsdatei_schreiben(Pfad, t);
}
