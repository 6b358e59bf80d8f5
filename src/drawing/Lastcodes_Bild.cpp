// Load codes of the load pictures: the search tables of the plane systems and the 3D frame.
#include "drawing/Lastcodes_Bild.h"

#include "model/Strukturtyp.h"

namespace {

// Shapes: the values a code takes from its tokens.
enum Form : char {
  Gleich = 'G',   // uniform: p2 = p1
  Trapez = 'T',   // p2 from token 3
  Block = 'B',    // p2, a, b from tokens 3, 4, 5 (also the polygon D)
  Punkt = 'E',    // a from token 3, b = 0
  Zwei = 'W',     // WZ: tokens 2 and 3
  Eins = '1',     // p1 alone
  Faktor = 'F',   // GG: direction letter and factor
  Schnitt = 'S',  // a from token 3
  Knoten = 'K',   // p1 alone, node ranges
  Schraeg = 'R',  // KW: p2 the angle from token 3
};

struct Code {
  const char *Text;
  int Art;
  Form Gestalt;
  bool Verschiebung = false;  // kind shifts by 10 off the plane frame
};

const Code Stabcodes[] = {
    {"GV", 1, Gleich, true},
    {"TV", 2, Trapez, true},
    {"BV", 3, Block, true},
    {"DV", 4, Block, true},
    {"EV", 5, Punkt, true},
    {"GH", 6, Gleich},
    {"TH", 7, Trapez},
    {"BH", 8, Block},
    {"DH", 9, Block},
    {"EH", 10, Punkt},
    {"P1", 10, Punkt},
    {"GZ", 11, Gleich},
    {"TZ", 12, Trapez},
    {"WZ", Lastart_Dachwind, Zwei},
    {"BZ", 13, Block},
    {"DZ", 14, Block},
    {"EZ", 15, Punkt},
    {"GX", 16, Gleich},
    {"TX", 17, Trapez},
    {"BX", 18, Block},
    {"DX", 19, Block},
    {"EX", 20, Punkt},
    {"GT", 16, Gleich},
    {"TT", 17, Trapez},
    {"BT", 18, Block},
    {"DT", 19, Block},
    {"ET", 20, Punkt},
    {"GM", 21, Gleich},
    {"TM", 22, Trapez},
    {"BM", 23, Block},
    {"DM", 24, Block},
    {"EM", 25, Punkt},
    {"P3", 25, Punkt},
    {"P4", 25, Punkt},
    {"ZD", 26, Gleich},
    {"ZK", 27, Gleich},
    {"VP", Lastart_Vorverformung, Eins},
    {"VW", Lastart_Vorkruemmung, Eins},
    {"GG", Lastart_Eigengewicht, Faktor},
    {"WV", Lastart_Wind, Eins},
    {"WH", Lastart_Wind, Eins},
    {"SN", Lastart_Schnittkraft_N, Schnitt},
    {"ST", Lastart_Schnittkraft_N, Schnitt},
    {"SQ", Lastart_Schnittkraft_Q, Schnitt},
    {"SM", Lastart_Schnittkraft_M, Schnitt},
};

const Code Knotencodes[] = {
    {"KH", 35, Knoten}, {"KV", 36, Knoten}, {"KM", 37, Knoten},
    {"KX", 35, Knoten}, {"KY", 37, Knoten}, {"KW", Lastart_Schraeglast, Schraeg},
    {"LH", 38, Knoten}, {"LV", 39, Knoten}, {"LX", 38, Knoten},
    {"LM", 40, Knoten}, {"LY", 40, Knoten},
};

// Rows of the 3D frame: the codes of a row in order, their directions, kind and shape.
struct Zeile3D {
  const char *Texte[6];
  int d[6];
  int Art;
  Form Gestalt;
};
const Zeile3D Codes3D[] = {
    {{"GXX", "GYY", "GZZ"}, {4, 5, 6}, 11, Gleich},
    {{"GX", "GY", "GZ"}, {1, 2, 3}, 11, Gleich},
    {{"G1", "G2", "G3", "G4", "G5", "G6"}, {1, 2, 3, 4, 5, 6}, 1, Gleich},
    {{"W1", "W2", "W3", "W4", "W5", "W6"}, {-1, -2, -3, -4, -5, -6}, 1, Zwei},
    {{"T1", "T2", "T3", "T4", "T5", "T6"}, {1, 2, 3, 4, 5, 6}, 1, Trapez},
    {{"TXX", "TYY", "TZZ"}, {4, 5, 6}, 12, Trapez},
    {{"TX", "TY", "TZ"}, {1, 2, 3}, 12, Trapez},
    {{"BXX", "BYY", "BZZ"}, {4, 5, 6}, 12, Block},
    {{"BX", "BY", "BZ"}, {1, 2, 3}, 12, Block},
    {{"B1", "B2", "B3", "B4", "B5", "B6"}, {1, 2, 3, 4, 5, 6}, 1, Block},
    {{"E1", "E2", "E3", "E4", "E5", "E6"}, {1, 2, 3, 4, 5, 6}, 1, Punkt},
    {{"EXX", "EYY", "EZZ"}, {4, 5, 6}, 12, Punkt},
    {{"EX", "EY", "EZ"}, {1, 2, 3}, 12, Punkt},
    {{"SXX", "SYY", "SZZ"}, {4, 5, 6}, Lastart_Schnittkraft_N, Schnitt},
    {{"SX", "SY", "SZ"}, {1, 2, 3}, Lastart_Schnittkraft_N, Schnitt},
    {{"VYY", "VZZ"}, {5, 6}, Lastart_Vorkruemmung, Eins},
    {{"VY", "VZ"}, {2, 3}, Lastart_Vorkruemmung, Eins},
    {{"ZX", "ZY", "ZZ"}, {-1, -2, -3}, 11, Gleich},
};

double Wert(const std::vector<double> &W, int i) {
  return i >= 0 && i < static_cast<int>(W.size()) ? W[i] : 0.0;
}

// Values of a shape; Art already set.
void Werte_setzen(Form f, const std::vector<double> &W, Lastsatz &s) {
  switch (f) {
    case Gleich:
      s.p2 = s.p1;
      break;
    case Trapez:
      s.p2 = Wert(W, 3);
      s.letzter_Wert = 3;
      break;
    case Block:
      s.p2 = Wert(W, 3);
      s.a = Wert(W, 4);
      s.b = Wert(W, 5);
      s.letzter_Wert = 5;
      break;
    case Punkt:
      s.a = Wert(W, 3);
      s.b = 0;
      s.letzter_Wert = 3;
      break;
    case Zwei:
    case Schraeg:
      s.p2 = Wert(W, 3);
      s.letzter_Wert = 3;
      break;
    case Faktor:
    case Schnitt:
      s.a = Wert(W, 3);
      s.letzter_Wert = 3;
      break;
    case Eins:
    case Knoten:
      break;
  }
}

bool enthaelt(const std::string &Zeile, const char *Code) { return Zeile.find(Code) != std::string::npos; }

void Raeumlich_einordnen(const std::string &Zeile, const std::vector<double> &W, Lastsatz &s,
                         bool Gewichtsflag, double Gewicht) {
  for (const Zeile3D &r : Codes3D)
    for (int i = 0; i < 6 && r.Texte[i]; ++i) {
      if (!enthaelt(Zeile, r.Texte[i])) continue;
      s.Art = r.Art;
      s.d = r.d[i];
      switch (r.Gestalt) {
        case Zwei:  // W1..W6: uniform, or the self weight times the factor
          s.p1 = s.p2 = Gewichtsflag ? Wert(W, 2) * Gewicht : Wert(W, 2);
          break;
        case Punkt:
          Werte_setzen(Punkt, W, s);
          if (r.Art == 1) s.p2 = s.p1;  // E1..E6; the local E codes set no second value
          break;
        case Schnitt:
          Werte_setzen(Schnitt, W, s);
          s.b = 0;
          break;
        case Eins:  // VY, VZ, VYY, VZZ
          s.a = s.b = 0;
          break;
        default:
          Werte_setzen(r.Gestalt, W, s);
      }
      return;
    }
}

}  // namespace

int Lastcode_einordnen(const std::string &Zeile, const std::vector<double> &W, Lastsatz &s, bool Gewichtsflag,
                       double Gewicht) {
  s.Art = Lastart_keine;
  s.p1 = Wert(W, 2);
  s.a = 0;
  s.b = 1e99;
  s.d = 0;
  s.letzter_Wert = 2;
  if (isFAWE) return s.Art;
  if (isRAHM) {
    Raeumlich_einordnen(Zeile, W, s, Gewichtsflag, Gewicht);
    return s.Art;
  }
  const int Versatz = isORVO ? 0 : 10;
  for (const Code &c : Stabcodes)
    if (enthaelt(Zeile, c.Text)) {
      s.Art = c.Art + (c.Verschiebung ? Versatz : 0);
      Werte_setzen(c.Gestalt, W, s);
      break;
    }
  for (const Code &c : Knotencodes)
    if (enthaelt(Zeile, c.Text)) {
      // The node code overrides: its values start afresh.
      s.Art = c.Art;
      s.p1 = Wert(W, 2);
      s.a = 0;
      s.b = 1e99;
      s.letzter_Wert = 2;
      Werte_setzen(c.Gestalt, W, s);
      break;
    }
  return s.Art;
}
