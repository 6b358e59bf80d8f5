// Input echo of the result list: nodes and supports, springs, couplings, materials,
// sections, members, loads, dynamic loads, combinations, max/min rules and masses.
#include "listen/Eingabe_drucken.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "analysis/Auswertestand.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Feldpruefung.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Material.h"
#include "model/Modell.h"
#include "model/Modellgeometrie.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Token_hilfen.h"
#include "results/Listenformat.h"
#include "results/Protokollwahl.h"

namespace {

// Writes the model input into the result list, section by section, from the shared model tables.
// Eingabe_drucken sets the order: nodes, couplings, materials, sections, members, then loads,
// dynamic data, combinations, rules and masses, with bits of Protokoll_Eingabe and the blocks
// present deciding how far it goes. Printing also leaves traces in shared data: used nodes are
// marked, missing materials or sections raise nEingabeFehler, and mass totals are stored at index
// 0. MaxMin_Regeln_drucken is a second entry that lets other lists print just the rules that apply
// to their kind of result.
constexpr double Pi = 3.14159265358979323846;
constexpr int Linienlaenge = 74;

void Gleichlinie(FILE *f) { Trennlinie_drucken(f, Linienlaenge, '='); }
void Strichlinie(FILE *f) { Trennlinie_drucken(f, Linienlaenge, '-'); }
void Punktlinie(FILE *f) { Trennlinie_drucken(f, Linienlaenge, '.'); }

// German or English text.
const char *T(const char *de, const char *en) { return englisch ? en : de; }

// Bit 1 stands for the nodes, 2 for materials, 3 for sections, 4 for members and 5 for loads with
// everything after them.
bool Bit(int n) { return Bit_testen(n, Protokoll_Eingabe) != 0; }

// A negative count gives an empty text; cast directly to size_t it would ask for a huge string.
std::string Leer(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }

// The two letters of a packed section kind code; empty for 0.
std::string Querart(double Code) {
  // A double outside the range of 32 bits must not be converted, as the result would be undefined;
  // such codes count as no kind.
  if (!std::isfinite(Code) || Code <= 0 || Code >= 4294967296.0) return {};
  const auto v = static_cast<std::uint32_t>(Code);
  // The top byte is the first letter and the next byte the second: 1347158016 is hexadecimal
  // 504C0000 and gives "PL". The lower 16 bits are ignored.
  const char a = static_cast<char>(v >> 24), b = static_cast<char>((v >> 16) & 0xff);
  return std::string{a, b};
}

// Section name of a row as the lists show it: 7 characters and "-z" for a turned row.
std::string Quername(int q) { return Text_links(QuerName[q], 7) + (QuerMinusZ[q] ? "-z" : "  "); }

// Returns 0 for an invalid section row, so callers need only test for zero before they index the
// section tables.
int Querzeile_des_Stabs(int m) {
  const int q = StabQuer[m];
  return Querzeile_gueltig(q) ? q : 0;
}

// ---- nodes, supports, springs ----

std::string Lagertext(int k) {
  if (isRAHM) {
    std::string t = "   -   ";
    for (int s = 1; s <= nLager && LagerTab; ++s) {
      if (LagerTab[s][2] != k) continue;
      // Bits 0 to 2 fill the places before the dash and bits 3 to 5 those after it: 39 = 1 + 2 + 4
      // + 32 gives "XYZ-  Z". The text starts afresh for each matching row, so the last support
      // row of a node counts.
      const int c = LagerTab[s][1];
      t = "   -   ";
      const char Achse[] = {'X', 'Y', 'Z'};
      for (int i = 0; i < 3; ++i) {
        if (c & (1 << i)) t[i] = Achse[i];
        if (c & (8 << i)) t[4 + i] = Achse[i];
      }
    }
    return t;
  }
  // In the other structure types the letters of several support rows of one node are strung
  // together.
  std::string t;
  bool gefunden = false;
  for (int s = 1; s <= nLager && LagerTab; ++s) {
    if (LagerTab[s][2] != k) continue;
    gefunden = true;
    const int c = LagerTab[s][1];
    if (isFAWE) {
      if (c & 1) t += 'X';
      if (c & 2) t += 'Y';
      if (c & 4) t += 'Z';
    } else if (isROST) {
      // Bit 4 is tested before bit 2 so that the letters follow the heading XYV; a code of 6 gives
      // "YV".
      if (c & 1) t += 'X';
      if (c & 4) t += 'Y';
      if (c & 2) t += 'V';
    } else {
      if (c & 1) t += 'H';
      if (c & 2) t += 'V';
      if (c & 4) t += 'M';
    }
  }
  // Three blanks stand for a node without any support row; a row whose code sets none of the bits
  // gives an empty text instead.
  return gefunden ? t : "   ";
}

char Federbuchstabe(int l) {
  char c = static_cast<char>(FederTab[l][1]);
  // Space frames store the direction as a digit, so '2' is shown as 'Y'.
  if (isRAHM && c >= '1' && c <= '3') c = static_cast<char>('X' + (c - '1'));
  return c;
}

// Guards line numbers read out of free text, which may name a spring that does not exist.
bool Federzeile_gueltig(int l) { return FederTab && l >= 1 && l <= nFeder; }

void Federn_drucken(FILE *f) {
  if (nFeder < 1 || !FederTab) return;
  std::fprintf(f, "\n%s",
               T("Knoten     Feder-Typ      Federsteifigkeit      Winkel[°]\n",
                 "Node       Spring-Typ     Spring Stiffness      Angel[°]\n"));
  Strichlinie(f);
  for (int l = 1; l <= nFeder; ++l) {
    const char c = Federbuchstabe(l);
    const double k = FederWerte[l][1];
    if (c == 'K') {
      // The first two numbers of the line text name the two coupled spring lines.
      const std::string &Text = l < static_cast<int>(FederText.size()) ? FederText[l] : std::string();
      // Digits anywhere in the text count, and strtol moves on past the whole number, so 12 is not
      // read again as 2. A number not found stays 0, fails the row check and prints as node 0 with
      // a blank letter.
      int Nr[2] = {0, 0}, n = 0;
      for (size_t p = 0; p < Text.size() && n < 2;) {
        if (std::isdigit(static_cast<unsigned char>(Text[p]))) {
          char *Ende = nullptr;
          Nr[n++] = static_cast<int>(std::strtol(Text.c_str() + p, &Ende, 10));
          p = static_cast<size_t>(Ende - Text.c_str());
        } else {
          ++p;
        }
      }
      const int i = Nr[0], j = Nr[1];
      const int ki = Federzeile_gueltig(i) ? FederTab[i][2] : 0,
                kj = Federzeile_gueltig(j) ? FederTab[j][2] : 0;
      const char ci = Federzeile_gueltig(i) ? Federbuchstabe(i) : ' ',
                 cj = Federzeile_gueltig(j) ? Federbuchstabe(j) : ' ';
      if (k >= 0)
        std::fprintf(f, "%3i -%2i     K(%c - %c)     stab_N2[iSt] % 8.3f \n", ki, kj, ci, cj, k);
      else
        std::fprintf(f, "%3i -%2i     K(%c - %c)     % 8.3f  \n", ki, kj, ci, cj, k);
    } else if (c == 'W') {
      // The angle is stored in radians and turned by half a circle: 1.5 Pi is 270 degrees and
      // prints as 90.
      std::fprintf(f, "%3i             %c        % 8.3f             % 8.3f\n", FederTab[l][2], c, k,
                   FederWerte[l][2] * 180.0 / Pi - 180.0);
    } else {
      std::fprintf(f, "%3i             %c        % 8.3f \n", FederTab[l][2], c, k);
    }
  }
}

void Knoten_drucken(FILE *f) {
  Strichlinie(f);
  if (isFAWE) {
    std::fputs(T("Knotenkoordinaten und Lagerbeschreibung (XYZ)\n", "Nodes and Supportdescription  (XYZ)\n"),
               f);
    std::fputs(T("Knoten          x             y             z         Lager\n",
                 "Node            x             y             z         Support\n"),
               f);
  } else if (isRAHM) {
    std::fputs(T("Knotenkoordinaten und Lagerbeschreibung \n", "Nodes and Supportdescription  \n"), f);
    std::fputs(T("Knoten          x             y             z        Tra.-Rot.-Lager\n",
                 "Node            x             y             z        Tra.-Rot.-Support\n"),
               f);
  } else {
    if (isROST)
      std::fputs(
          T("Knotenkoordinaten und Lagerbeschreibung (XYV)\n", "Nodes and Supportdescription  (XYV)\n"), f);
    else
      std::fputs(
          T("Knotenkoordinaten und Lagerbeschreibung (HVM)\n", "Nodes and Supportdescription  (HVM)\n"), f);
    std::fputs(T("Knoten          x             y         Lager\n",
                 "Node            x             y         Support\n"),
               f);
  }
  Punktlinie(f);

  // Nodes in use: ends of members and couplings, nodes of springs.
  std::vector<char> benutzt(nKnot + 1, 0);
  // Marks the node both in the local list and in the shared KnotBenutzt; invalid numbers are
  // ignored, so callers need not check them.
  auto markieren = [&](int k) {
    if (Knoten_gueltig(k)) benutzt[k] = 1, KnotBenutzt[k] = 1;
  };
  // The loop also stops at the allocated size, since nStab alone does not guarantee that the
  // arrays reach that far.
  for (int m = 1; m <= nStab && bStaebeAngelegt && m <= nStabAngelegt; ++m)
    markieren(StabKnotLi[m]), markieren(StabKnotRe[m]);
  for (int k = 1; k <= nLink && KoppelKnotI; ++k) markieren(KoppelKnotI[k]), markieren(KoppelKnotJ[k]);
  for (int l = 1; l <= nFeder && FederTab; ++l)
    if (FederTab[l][2] > 0) markieren(FederTab[l][2]);
  // Without a member block hardly any node would be marked, so every node is printed then.
  const bool ohne_STAB = !Block_vorhanden[Platz_STAB];
  for (int k = 1; k <= nKnot && bKnotenAngelegt && k <= nKnotAngelegt; ++k) {
    if (!benutzt[k] && !ohne_STAB) continue;
    // The rows below show the saved copies of the coordinates, not the working ones;
    // Eingabe_drucken refreshes the copies only while there are no results.
    const std::string Lager = Lagertext(k);
    if (isFAWE || isRAHM)
      std::fprintf(f, "%3i         % 8.3f      % 8.3f      % 8.3f      %s\n", k, xKnotKopie[k], yKnotKopie[k],
                   zKnotKopie[k], Lager.c_str());
    else
      std::fprintf(f, "%3i         % 8.3f      % 8.3f      %s\n", k, xKnotKopie[k], yKnotKopie[k],
                   Lager.c_str());
  }
  Federn_drucken(f);
  Strichlinie(f);
  std::fputs("\n", f);
}

void Kopplungen_drucken(FILE *f) {
  if (nLink < 1 || !KoppelKnotI || !KoppelWerte) return;
  Strichlinie(f);
  std::fputs("Koppelfedern:   Steifigkeiten                Richtungsvektor\n", f);
  if (isRAHM)
    std::fputs("Knoten    Cx         Cy         Cz           vx     vy     vz    Winkel[°]\n", f);
  else if (isROST)
    std::fputs("Knoten       C1           CQ           C2        Winkel[°] X->M1\n", f);
  else if (isORVO)
    std::fputs("Knoten       C1           C2           CM        Winkel[°] X->F1\n", f);
  Punktlinie(f);
  for (int k = 1; k <= nLink; ++k) {
    const int I = KoppelKnotI[k], J = KoppelKnotJ[k];
    // A coupling with an end not assigned is left out.
    if (I <= 0 || J <= 0) continue;
    const double *w = KoppelWerte[k];
    // Only the space frame prints the direction vector in columns 4 to 6; the other types go from
    // the three stiffnesses straight to the angle in column 7.
    if (isRAHM)
      std::fprintf(f, "%3i:%-3i %.3e %.3e %.3e      %6.2lf %6.2lf %6.2lf  %6.2lf\n", I, J, w[1], w[2], w[3],
                   w[4], w[5], w[6], w[7]);
    else
      std::fprintf(f, "%3i:%-3i   %.3e   %.3e   %.3e   %6.2lf\n", I, J, w[1], w[2], w[3], w[7]);
  }
  Strichlinie(f);
  std::fputs("\n", f);
}

// ---- materials and sections ----

// Prints the materials used by members; true when one of them is concrete.
bool Materialien_drucken(FILE *f, bool drucken) {
  // The set lists each material once, in ascending order, however many members use it.
  std::set<int> Nummern;
  for (int m = 1; m <= nStab && m <= nStabAngelegt; ++m)
    if (StabMaterial[m] > 0) Nummern.insert(StabMaterial[m]);
  bool Beton = false;
  if (drucken) {
    Strichlinie(f);
    std::fputs(T("Material      E-Modul     G-Modul      Gewicht  \n",
                 "Material      E-Modul     G-Modul      Weight   \n"),
               f);
    std::fputs("              [N/mm²]     [N/mm²]      [kN/m³] \n", f);
    Punktlinie(f);
  }
  for (int Nr : Nummern) {
    Materialsatz Satz;
    if (!Material_holen(Nr, Satz)) continue;
    // Found out even when nothing is printed, because the section table needs to know whether
    // concrete is in use.
    if (Satz.Art == 'B' || Satz.Art == 'C') Beton = true;
    // Division by 1000 turns kN/m² into N/mm²: 2.1e8 prints as 210000.
    if (drucken)
      std::fprintf(f, "%s :  %8.0lf    %8.0lf    %8.1lf \n", Text_links(Satz.Name, 8).c_str(),
                   Satz.E / 1000.0, Satz.G / 1000.0, Satz.Gewicht);
  }
  if (drucken) {
    Strichlinie(f);
    std::fputs("\n", f);
  }
  return Beton;
}

// Dimension columns of a section kind printed in the dimension table; -1 for kinds
// without a line there.
int Masszahl(const std::string &Art) {
  static const struct {
    const char *Art;
    int n;
  } Arten[] = {{"PL", 2}, {"RQ", 2}, {"P8", 2}, {"SQ", 2}, {"SR", 2}, {"RR", 2}, {"DM", 1},
               {"QR", 3}, {"HP", 3}, {"PB", 4}, {"BP", 4}, {"IB", 6}, {"DT", 6}};
  for (const auto &a : Arten)
    if (Art == a.Art) return a.n;
  return -1;
}

void Querschnitte_drucken(FILE *f, bool Beton) {
  // Limits the rows of the dimension table, which goes through all sections and not only those in
  // use; the table of values further down takes the used ones.
  const int Zeilen = std::min(nQuer, 3 * nStabAngelegt);
  bool Masstabelle = false;
  std::set<int> benutzt;
  for (int m = 1; m <= nStab && m <= nStabAngelegt; ++m) {
    const int q = Querzeile_des_Stabs(m);
    if (!q) continue;
    benutzt.insert(q);
    const std::string a = Querart(QuerWerte[q][0]);
    // "VD" has no dimensions of its own but still calls for the table, which shows the other rows
    // too.
    if (Masszahl(a) >= 0 || a == "VD") Masstabelle = true;
  }
  if (Masstabelle) {
    Strichlinie(f);
    std::fputs(T("Querschnitt  Typ   Maß-1    2      3      4      5      6      du'    do'\n",
                 "Profiles     Typ   ...-1    2      3      4      5      6      du'    do'\n"),
               f);
    Strichlinie(f);
    for (int q = 1; q <= Zeilen; ++q) {
      bool erstes = true;
      // Prints a name only at its first row, compared over 7 characters, so a turned row of the
      // same section does not repeat the dimensions.
      for (int p = 1; p < q && erstes; ++p)
        if (Text_links(QuerName[p], 7) == Text_links(QuerName[q], 7)) erstes = false;
      if (!erstes) continue;
      const std::string a = Querart(QuerWerte[q][0]);
      const int n = Masszahl(a);
      if (n >= 0) {
        std::fprintf(f, "%s :    %s  ", Text_links(Quername(q), 9).c_str(), a.c_str());
        // Dimensions are held in m and shown in cm, so 0.3 prints as 30.0.
        for (int i = 1; i <= n; ++i) std::fprintf(f, "%5.1lf  ", QuerMasse[q][i] * 100.0);
      }
      const double du = QuerZusatz[q][1], dob = QuerZusatz[q][2];
      if (du + dob != 0.0 && Beton) {
        // Fills the unused dimension columns so that the two last values stand under their
        // headings: with four dimensions, columns 5 and 6 are left blank.
        for (int i = std::max(n, 0) + 1; i <= 6; ++i) std::fputs("       ", f);
        std::fprintf(f, "%5.1lf  %5.1lf", du * 100.0, dob * 100.0);
      }
      std::fputs("\n", f);
    }
  }

  Strichlinie(f);
  if (isFAWE)
    std::fputs(T("Querschnitt     A [cm^2]\n", "Profiles        A [cm^2]\n"), f);
  else if (isROST)
    std::fputs(T("Querschnitt     A [cm^2]     As [cm^2]     Iy [cm^4]     It [cm^4]\n",
                 "Profiles        A [cm^2]     As [cm^2]     Iy [cm^4]     It [cm^4]\n"),
               f);
  else if (isRAHM)
    std::fputs(T("Querschnitt    A[cm^2]  Iy[cm^4]  Iz [cm^4]  It[cm^4]  Ay[cm^2]  Az[cm^2]\n",
                 "Profiles       A[cm^2]  Iy[cm^4]  Iz [cm^4]  It[cm^4]  Ay[cm^2]  Az[cm^2]\n"),
               f);
  else
    std::fputs(T("Querschnitt     A [cm^2]     As [cm^2]     Iy [cm^4]\n",
                 "Profiles        A [cm^2]     As [cm^2]     Iy [cm^4]\n"),
               f);
  Punktlinie(f);
  for (int q : benutzt) {
    const std::string Name = Text_links(Quername(q), 9);
    // A rigid section gets a remark in place of its values.
    if (enthaelt(QuerName[q], "STARR")) {
      std::fprintf(f, "%s       starrer Querschnitt\n", QuerName[q].c_str());
      continue;
    }
    const double *w = QuerWerte[q];
    // Converts m² to cm² by 1e4 and m⁴ to cm⁴ by 1e8: 0.01 m² is 100 cm², 0.0001 m⁴ is 10000 cm⁴.
    // Note the order in the row: It stands before Iy and Iz.
    const double A = w[1] * 1e4, Ay = w[2] * 1e4, Az = w[3] * 1e4, It = w[4] * 1e8, Iy = w[5] * 1e8,
                 Iz = w[6] * 1e8;
    if (isFAWE)
      std::fprintf(f, "%s :  %10.1lf\n", Name.c_str(), A);
    else if (isROST)
      std::fprintf(f, "%s :  %10.1lf   %10.1lf    %10.1lf  %10.1lf\n", Name.c_str(), A, Az, Iy, It);
    else if (isRAHM)
      std::fprintf(f, "%s :%9.1lf %10.1lf %10.1lf %10.1lf %9.1lf %9.1lf\n", Name.c_str(), A, Iy, Iz, It, Ay,
                   Az);
    else
      std::fprintf(f, "%s :  %10.1lf   %10.1lf     %10.4E\n", Name.c_str(), A, Az, Iy);
  }
  Strichlinie(f);
  std::fputs("\n", f);
}

// ---- members ----

std::string Gelenktext(int m) {
  // The bits 0x08 to 0x20 of a word go before the dot and 0x01 to 0x04 behind it, so each word
  // describes both ends of the member.
  const int L = GelenkLi[m], R = GelenkRe[m];
  if (isRAHM) {
    std::string t = StabArt[m] == 3 ? T("  nur N      ", " only N      ") : "      .      ";
    // Places count from 1 as in the printed pattern. Letters of the two words alternate, and L =
    // 0x09 alone sets an M at places 5 and 12.
    auto setzen = [&](int p, bool an, char c) {
      if (an) t[p - 1] = c;
    };
    setzen(1, L & 0x20, 'N'), setzen(8, L & 0x04, 'N');
    setzen(2, R & 0x10, 'Q'), setzen(9, R & 0x02, 'Q');
    setzen(3, L & 0x10, 'Q'), setzen(10, L & 0x02, 'Q');
    setzen(4, R & 0x20, 'T'), setzen(11, R & 0x04, 'T');
    setzen(5, L & 0x08, 'M'), setzen(12, L & 0x01, 'M');
    setzen(6, R & 0x08, 'M'), setzen(13, R & 0x01, 'M');
    return t;
  }
  // The plane types read only GelenkLi: 0x11 gives " Q .M  ". Letters are laid over the base text,
  // which for kind 3 in a frame is the remark on axial force.
  std::string t = (isORVO && StabArt[m] == 3) ? T(" nur N   ", " only N  ") : "   .   ";
  const char Axial = isORVO ? 'N' : 'T';
  if (L & 0x08) t[0] = 'M';
  if (L & 0x10) t[1] = 'Q';
  if (L & 0x20) t[2] = Axial;
  if (L & 0x01) t[4] = 'M';
  if (L & 0x02) t[5] = 'Q';
  if (L & 0x04) t[6] = Axial;
  return t;
}

// Ends the member row begun by Staebe_drucken, so it must write a newline in every case.
void Bettung_drucken(FILE *f, int m) {
  struct Anteil {
    double *Feld;
    const char *Zeichen;
  };
  std::vector<Anteil> Anteile;
  int Einzug = 56;
  if (isRAHM) {
    Anteile = {{BettungX, "x"},   {BettungY, "y"},   {BettungQ, "z"},
               {BettungXX, "xx"}, {BettungYY, "yy"}, {BettungZ, "zz"}};
    Einzug = 58;
  } else {
    Anteile = {{BettungQ, "Q"}, {BettungYY, "M"}, {BettungX, isROST ? "T" : "N"}};
  }
  bool erstes = true;
  for (const Anteil &a : Anteile) {
    if (!a.Feld || std::fabs(a.Feld[m]) == 0.0) continue;
    // The first share stands on the member row itself, each further one on a line of its own,
    // indented to the same column.
    std::fprintf(f, "%s%9.2e (%s) \n", erstes ? "" : Leer(Einzug).c_str(), a.Feld[m], a.Zeichen);
    erstes = false;
  }
  if (erstes) std::fputs("\n", f);
}

void Staebe_drucken(FILE *f) {
  Strichlinie(f);
  if (isRAHM) {
    std::fputs(T("Stab   al[°]    Knoten    Gelenke    Material Querschn.    Bettung\n",
                 "Beam   al[°]    Node      Joints     Material Profile      Bedding\n"),
               f);
    std::fputs("...................... xyzxyz.xyzxyz ....................................\n", f);
  } else {
    std::fputs(T("Stab     Nr.    Knoten    Gelenke   Material Querschn.    Bettung\n",
                 "Beam     Nr.    Node      Joints    Material Profile      Bedding\n"),
               f);
    std::fputs(T(".............. <li  re>  <li . re> .......................................\n",
                 ".............. <l   r >  <l  . r > .......................................\n"),
               f);
  }
  bool Ausfall = false;
  for (int m = 1; m <= nStab && m <= nStabAngelegt; ++m) {
    // A member without both end nodes is not in use and gets no row.
    if (StabKnotLi[m] <= 0 || StabKnotRe[m] <= 0) continue;
    // Noted before the checks for material and section, so the footnote appears even if this
    // member ends the list.
    if (StabArt[m] == 1 || StabArt[m] == 2) Ausfall = true;
    Materialsatz Satz;
    const bool Material = StabMaterial[m] > 0 && Material_holen(StabMaterial[m], Satz);
    const int q = Querzeile_des_Stabs(m);
    const std::string Gelenke = Gelenktext(m);
    if (isRAHM)
      std::fprintf(f, "%3i %8.2lf  %3i -%3i %13s", m, StabWinkel[m], StabKnotLi[m], StabKnotRe[m],
                   Gelenke.c_str());
    else
      std::fprintf(f, "%s %-3i  %3i -%3i  %9s  ", Text_links(StabText[m], 8).c_str(), m, StabKnotLi[m],
                   StabKnotRe[m], Gelenke.c_str());
    // The row is already half written, hence the leading newline in the message. The error is
    // counted and the list stops at this member.
    if (!Material) {
      std::fprintf(f, "\nMaterial für Stab %i nicht definiert\n", m);
      ++nEingabeFehler;
      break;
    }
    std::fprintf(f, "  %s", Text_links(Satz.Name, 8).c_str());
    if (!q) {
      std::fprintf(f, "\nQuerschnitt für Stab %i nicht definiert\n", m);
      ++nEingabeFehler;
      break;
    }
    std::fprintf(f, "%s  ", Text_links(Quername(q), 9).c_str());
    Bettung_drucken(f, m);
  }
  if (Ausfall) {
    std::fputs(T("*) Stabausfall, wenn\n", "*) Beamfailure, when\n"), f);
    // The footnote goes through all members again, including any that the main loop did not reach.
    for (int m = 1; m <= nStab && m <= nStabAngelegt; ++m)
      if (StabArt[m] == 1 || StabArt[m] == 2)
        std::fprintf(f, "         %-3i    %s\n", m, StabArt[m] == 1 ? "N < 0.0 " : "N > 0.0 ");
    std::fputs(T("*) Diese Option kann ein- oder ausgeschaltet sein, siehe die Berechnung!\n",
                 "*) this Option can be switched on or off, see below in the calculation!\n"),
               f);
  }
  Strichlinie(f);
  std::fputs("\n", f);
}

// ---- loads ----

bool Zeile_holen(FILE *f, std::string &Zeile_) {
  Zeile_.clear();
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n') Zeile_ += static_cast<char>(c);
  // Drops the carriage return of a line ended in the Windows manner, which would otherwise end up
  // in the printed text.
  if (!Zeile_.empty() && Zeile_.back() == '\r') Zeile_.pop_back();
  // A last line without a newline is still delivered; an empty line in the middle counts as read.
  // False means that the end was reached with nothing left over.
  return c != EOF || !Zeile_.empty();
}

void Lasten_drucken(FILE *f) {
  // The load lines are read back from the open file, so reading has to begin at its start whatever
  // was done with it before. The caller has checked that the file exists.
  std::rewind(fileLast);
  if (nLastZeilen < 1) return;
  Strichlinie(f);
  std::fputs(T("Lasten in den Grundlastfällen\n", "Loads Loadcases\n"), f);
  std::fputs(T(" Nr  LaFa     Lastbild    q-li     q-re    a      c   Stäbe/Knoten\n",
               " Nr  LC       Loadtype    q-l      q-r     a      c   Beam/Nodes\n"),
             f);
  Punktlinie(f);
  int Fall_vorher = 0;
  std::string Z;
  for (int i = 1; i <= nLastZeilen; ++i) {
    if (!Zeile_holen(fileLast, Z)) break;
    char *Rest = nullptr;
    const long Fall = std::strtol(Z.c_str(), &Rest, 10);
    // A line that does not start with a number ends the list.
    if (Rest == Z.c_str()) break;
    std::string Text = Rest;
    if (Fall == Fall_vorher) {
      // Thirteen blanks replace number and name for further loads of the same case: 3 digits, 2
      // blanks, 6 letters and 2 blanks.
      std::fputs(Leer(13).c_str(), f);
    } else {
      // Each change of case draws a dotted line, except for case 1, which would put a second one
      // under the heading.
      if (Fall != 1) Punktlinie(f);
      const std::string Name =
          Fall >= 1 && Fall < static_cast<long>(LaFaName.size()) ? LaFaName[Fall] : std::string();
      std::fprintf(f, "%3li  %s  ", Fall, Text_links(Name, 6, 6).c_str());
      Fall_vorher = static_cast<int>(Fall);
    }
    // Short lines go out unchanged. Longer ones keep their first 41 characters, and the list of
    // members or nodes behind them is split into words and wrapped.
    if (Zeichen_zaehlen(Text) < 62) {
      std::fprintf(f, "%s\n", Text.c_str());
      continue;
    }
    std::fputs(Text.substr(0, 41).c_str(), f);
    Tok_Werte w{};
    Tok_Texte t{};
    Zeile_zerlegen_einfach(Text.substr(41), " \n", w, t);
    // Next free column, as 13 + 41 = 54 are taken. Words of 6 letters move it to 62, 69 and 76;
    // the fourth would pass 76 and opens a new line at the same indent, after which the column is
    // again 62.
    int Spalte = 55;
    for (int k = 1; k <= Nr_aus_Wert(w[0]) && k < static_cast<int>(t.size()); ++k) {
      const int n = Zeichen_zaehlen(t[k]);
      if (Spalte + n > 76) {
        std::fprintf(f, "\n%s", Leer(54).c_str());
        Spalte = n + 56;
      } else {
        Spalte += n + 1;
      }
      std::fprintf(f, "%s ", t[k].c_str());
    }
    std::fputs("\n", f);
  }
}

void Dynamik_drucken(FILE *f) {
  if (!Dyn_Lasten || !LaFaDyn) return;
  Strichlinie(f);
  std::fputs("Dynamische Lasten:\n", f);
  for (int i = 1; i <= nLaFa && Fall_gueltig(i); ++i) {
    const int Art = static_cast<int>(LaFaDyn[1][i]);
    double w = LaFaDyn[2][i];
    const double D = LaFaDyn[3][i];
    // Harmonic loads hold the angular frequency, while the list shows cycles per second: 31.416
    // prints as 5.000.
    if (Art == Dyn_HARMM || Art == Dyn_HARMZ) w /= 2.0 * Pi;
    switch (Art) {
      case Dyn_STOSSM:
        // A load of no duration is named a sudden step of force; the numbers printed are the same.
        if (w == 0.0)
          std::fprintf(f, "LaFa%3i: Kraftsprung:          tv = %5.3lf [s],   Dämpfungsmaß =%5.2lf\n", i, w,
                       D);
        else
          std::fprintf(f, "LaFa%3i: Stossbelastung:       tv = %5.3lf [s],   Dämpfungsmaß =%5.2lf\n", i, w,
                       D);
        break;
      case Dyn_IMPULS:
        std::fprintf(f, "LaFa%3i: Impuls:               tv = %5.3lf [s],   Dämpfungsmaß =%5.2lf\n", i, w, D);
        break;
      case Dyn_HARMM:
        std::fprintf(f, "LaFa%3i: Harmonische Erregung: fe = %5.3lf [1/s], Dämpfungsmaß =%5.2lf\n", i, w, D);
        break;
      case Dyn_HARMZ:
        std::fprintf(f, "LaFa%3i: Harmonische Erregung: fe = %5.3lf [1/s]\n", i, w);
        break;
      case Dyn_BEBEN:
        std::fprintf(f, "LaFa%3i: Erbeben-Beanspruchung\n", i);
        break;
      default:
        break;
    }
  }
  // The last load case alone decides whether the note on the data file appears.
  if (Fall_gueltig(nLaFa) && LaFaDyn[1][nLaFa] >= 4) {
    std::fprintf(f, "Zu den Erdbeben-Daten siehe die Datei: %s\n", Zeitverlauf_Name.c_str());
    std::fputs("Weitere Dynamik-Daten siehe die Job-Datei\n", f);
  }
  Strichlinie(f);
  std::fputs("\n", f);
}

void Kombinationen_drucken(FILE *f) {
  if (nLaKo < 1 || !LaKoFaktor) return;
  Strichlinie(f);
  std::fputs(T("Lastfall-Kombinationen\n", "Load Case Combiantion\n"), f);
  std::fputs(
      T(" Nr  LaKo    LaFa:Faktor, LaFa:Faktor .... \n", " Nr  LC-C    LaFa:Faktor, LaFa:Faktor .... \n"), f);
  Strichlinie(f);
  for (int k = 1; k <= nLaKo && k <= nLaKoAngelegt; ++k) {
    // Combinations are numbered on behind the load cases: with four cases the second combination
    // is 6, and its name is found under that number as well.
    const int Nr = nLaFa + k;
    std::fprintf(f, "%3i  %s ", Nr,
                 Text_links(Fall_gueltig(Nr) ? LaFaName[Nr] : std::string(), 6, 6).c_str());
    int Posten = 0;
    // The first index runs over the combinations too, so a combination can list other combinations
    // as its items.
    for (int i = 1; i <= nLaFa + nLaKo && Fall_gueltig(i); ++i) {
      const double w = LaKoFaktor[i][k];
      if (w == 0.0) continue;
      if (w == 1.0)
        std::fprintf(f, " %i:1.0", i);
      else
        std::fprintf(f, " %i:%-4.2lf", i, w);
      // Six items fill a line.
      if (++Posten % 6 == 0) std::fputs("\n", f);
    }
    // After 6 or 12 items the line is already closed; a combination without items still needs its
    // newline.
    if (Posten % 6 != 0 || Posten == 0) std::fputs("\n", f);
  }
}

char klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Selection word of a MAMI line: 'A' ALLE, 'S' SNGR, 'V' VERF, 'L' LAGE; 0 for a rule.
char Auswahlwort(const std::string &Text) {
  // The words are looked for anywhere in the line, and the first match in this order wins if
  // several occur.
  if (enthaelt(Text, "ALLE")) return 'A';
  if (enthaelt(Text, "SNGR")) return 'S';
  if (enthaelt(Text, "VERF")) return 'V';
  if (enthaelt(Text, "LAGE")) return 'L';
  return 0;
}

// A rule line as the lists print it: the prefix, the letter of its first word in lower
// case, then the items "1:1.5 ", a bare case as "2:1. ".
void Regelzeile_drucken(FILE *f, const std::string &Text, const std::string &Vorn) {
  Tok_Werte w{};
  Tok_Texte t{};
  Zeile_zerlegen_einfach(Text, " \n", w, t);
  // The words count from 1 and their number comes in w[0]; it is capped so that the loop cannot
  // run past the word table.
  const int n = std::min(Nr_aus_Wert(w[0]), Tok_Anzahl_max);
  if (n < 1) return;
  std::fprintf(f, "%s%c ", Vorn.c_str(), klein(t[1].empty() ? ' ' : t[1][0]));
  // "G 1:1.35 2" prints as "g 1:1.35 2:1. ". Both formats are fixed texts with one string place,
  // and the word from the input is only ever the argument.
  for (int k = 2; k <= n; ++k) std::fprintf(f, enthaelt(t[k], ":") ? "%s " : "%s:1. ", t[k].c_str());
  std::fputs("\n", f);
}

void Regeln_drucken(FILE *f) {
  if (nMaMi == 0) return;
  Strichlinie(f);
  std::fputs(T("Regeln für die Max/Min-Bildungen:\n", "Combination rules for Max/Min:\n"), f);
  // With this switch the partial safety factors take the place of the rule list, and the function
  // ends here.
  if (bLFGP) {
    std::fputs("Die Lasten des 2. LaFa werden stabweise als Verkehrslasten berücksichtigt\n", f);
    std::fputs("Lastsicherheitsfaktoren für die Max/Min-Bildungen\n", f);
    std::fprintf(f, "    GaFg = %4.2lf /%4.2lf /%4.2lf  für  Schn.Gr./Lagerkr./Verform.\n", GaFg[0], GaFg[1],
                 GaFg[2]);
    std::fprintf(f, "    GaFq = %4.2lf /%4.2lf /%4.2lf  für     ..   /   ..   /  ..    \n", GaFq[0], GaFq[1],
                 GaFq[2]);
    Strichlinie(f);
    return;
  }
  std::fputs(T("Typ LaFa:Faktor ...     (Typ:  S=Schn.Gr., V=Verf.,  L=Lagerkr.,  A=Alle, \n",
               "Type LC:Faktor ...     (Type:  S=Str.R.,  V=Deform.,  L=Node-F.,  A=All, \n"),
             f);
  std::fputs(T("            g=ständig, p=Verkehr, u=p.und, o=p.oder, v=voll, q=alternativ)\n",
               "           g=permanent, p=not perm., u=p.and, o=p.or, v=full, q=alternativ)\n"),
             f);
  Strichlinie(f);
  // Rules before the first selection word are listed as valid for all kinds.
  char Art = 'A';
  // Carried from line to line by Zeile_ueberspringen, so the list has to be read from the top
  // without gaps.
  int Tiefe = 0;
  std::string Kopie;
  for (const std::string &s : ListeMAMI) {
    const int r = Zeile_ueberspringen(Tiefe, s, Kopie);
    // Result 2 is text to be shown as it stands, 0 a line to be interpreted; everything else is
    // passed over.
    if (r == 2) {
      std::fprintf(f, "  %s\n", Kopie.c_str());
      continue;
    }
    if (r) continue;
    // A selection word is not printed itself; its letter goes before every rule that follows, as
    // in "S g 1:1.35 ".
    if (const char w = Auswahlwort(Kopie)) {
      Art = w;
      continue;
    }
    Regelzeile_drucken(f, Kopie, std::string{Art, ' '});
  }
}

// ---- masses ----

double StabLaenge_oder_null(int m) {
  // Starts at 0, so a call that sets no length yields 0 and the member adds nothing to the total.
  double L = 0.0;
  int a = 0, b = 0;
  Stablaenge_berechnen(m, L, a, b);
  return L;
}

void Massen_drucken(FILE *f) {
  if (!Block_vorhanden[Platz_MASS] || !bKnotenAngelegt) return;
  double *Knotenfelder[6] = {MasseKnotX, MasseKnotY, MasseKnotZ, MasseKnotRX, MasseKnotRY, MasseKnotRZ};
  double *Stabfelder[6] = {MasseStabX, MasseStabY, MasseStabZ, MasseStabRX, MasseStabRY, MasseStabRZ};
  const int nK = std::min(nKnot, nKnotAngelegt);
  const int nS = bStaebeAngelegt ? std::min(nStab, nStabAngelegt) : 0;
  double Summe_K = 0.0, Summe_S = 0.0;
  for (int a = 0; a < 6; ++a) {
    double s = 0.0;
    for (int k = 1; k <= nK; ++k) s += Knotenfelder[a][k];
    // Nodes and members count from 1, so index 0 is free to hold the total that Summen prints
    // later.
    Knotenfelder[a][0] = s;
    Summe_K += s;
    if (!bStaebeAngelegt) continue;
    double t = 0.0;
    // Member masses are given per metre: 0.5 t/m over 4 m add 2 t. The rows below still show the
    // value per metre.
    for (int m = 1; m <= nS; ++m) t += Stabfelder[a][m] * StabLaenge_oder_null(m);
    Stabfelder[a][0] = t;
    Summe_S += t;
  }
  std::fputs("\n", f);
  const int Spalten = isRAHM ? 6 : 3;
  // Kopf is used as a format and must contain exactly one integer place. The first column has no
  // gap before it, since Kopf brings its own.
  auto Zeile6 = [&](const char *Kopf, double **Felder, int i) {
    std::fprintf(f, Kopf, i);
    for (int a = 0; a < Spalten; ++a) std::fprintf(f, a == 0 ? "%7.3lf" : "    %7.3lf", Felder[a][i]);
    std::fputs("\n", f);
  };
  auto Summen = [&](double **Felder) {
    std::fputs(T("Summen   ", "Sum      "), f);
    for (int a = 0; a < Spalten; ++a) std::fprintf(f, a == 0 ? "%7.3lf" : "    %7.3lf", Felder[a][0]);
    std::fputs("\n", f);
  };
  // Direction letters for the plane types; a blank leaves the column without a name, though its
  // numbers are still printed.
  char p[3] = {' ', ' ', ' '};
  if (isORVO) p[2] = 'z';
  if (isROST) p[0] = 'x', p[1] = 'y';
  // The block is left out if the total over all six directions is not positive, even where only
  // three columns would be shown.
  if (Summe_K > 0) {
    Strichlinie(f);
    std::fputs("Knoten-Massen[T]  mit Beschleunigungs-Richtungen \n", f);
    if (isRAHM)
      std::fputs("  Knoten    x          y          z          xx          yy          zz \n", f);
    else
      std::fprintf(f, "  Knoten   %cx         %cy         %cz \n", p[0], p[1], p[2]);
    Strichlinie(f);
    // Space frames list only nodes with mass in a translational direction; the plane types list
    // every node.
    for (int k = 1; k <= nK; ++k)
      if (!isRAHM || Knotenfelder[0][k] + Knotenfelder[1][k] + Knotenfelder[2][k] > 0)
        Zeile6("%5i    ", Knotenfelder, k);
    Strichlinie(f);
    Summen(Knotenfelder);
  }
  if (Summe_S > 0) {
    if (isORVO) p[1] = 'y';
    Strichlinie(f);
    std::fputs("Stab-Massen[Tonnen/m] mit Beschleunigungs-Richtungen\n", f);
    if (isRAHM) {
      std::fputs("  Stab      x          y          z         xx         yy         zz      \n", f);
    } else {
      std::fputs("  Masse mit Beschleunigungs-Richtungen \n", f);
      std::fprintf(f, "  Stab     %cx         %cy         %cz      \n", p[0], p[1], p[2]);
    }
    Strichlinie(f);
    for (int m = 1; m <= nS; ++m)
      if (Stabfelder[0][m] + Stabfelder[1][m] + Stabfelder[2][m] > 0) Zeile6("%5i    ", Stabfelder, m);
    Strichlinie(f);
    Summen(Stabfelder);
  }
  Strichlinie(f);
}

}  // namespace

// The result is 1 on every path, also without a file, so it tells the caller nothing about what
// was printed.
int Eingabe_drucken(FILE *f, const std::string &Titel) {
  if (!f) return 1;
  // Saves the coordinates while there are no results; afterwards the copies keep the state from
  // before the calculation, and Knoten_drucken shows that state.
  if (Ergebnisse_vorhanden == 0) Knotenkoordinaten_sichern();
  std::string Datum;
  Datum_holen(Datum);
  std::fprintf(f, "%s%s\n", Leer(58).c_str(), Datum.c_str());
  Gleichlinie(f);
  std::fprintf(f, "%s\n", Titel.c_str());
  Gleichlinie(f);
  std::fputs("\n", f);

  const bool STAB_da = Block_vorhanden[Platz_STAB] != 0;
  // Without members the nodes are printed even if their bit is off. The couplings that follow do
  // not depend on any bit.
  if (bKnotenAngelegt && (Bit(1) || !STAB_da)) Knoten_drucken(f);
  Kopplungen_drucken(f);
  // Everything further on reads the member arrays, so the list has to end here if they were not
  // created.
  if (!STAB_da || !bStaebeAngelegt) {
    std::fflush(f);
    return 1;
  }
  // Called even with bit 2 off, since the section table needs its answer about concrete.
  const bool Beton = Materialien_drucken(f, Bit(2));
  if (Bit(3)) Querschnitte_drucken(f, Beton);
  if (Bit(4)) Staebe_drucken(f);
  if (!Bit(5)) {
    std::fflush(f);
    return 1;
  }
  // Without a load file, or with an influence quantity chosen, the loads and all that follows them
  // are left out.
  if (!fileLast || iEliGroesse != 0) {
    std::fputs("\n", f);
    std::fflush(f);
    return 1;
  }
  Lasten_drucken(f);
  Dynamik_drucken(f);
  Kombinationen_drucken(f);
  Regeln_drucken(f);
  Massen_drucken(f);
  std::fputs("\n", f);
  std::fflush(f);
  return 1;
}

void MaxMin_Regeln_drucken(FILE *f, char Art) {
  if (!f || ListeMAMI.empty()) return;
  std::fputs(T("Regeln für die Max/Min-Kombination:\n", "Combination rules for Max/Min:\n"), f);
  // Nothing is printed until a selection word switches the output on.
  bool an = false;
  int Tiefe = 0;
  std::string Kopie;
  for (const std::string &s : ListeMAMI) {
    const int r = Zeile_ueberspringen(Tiefe, s, Kopie);
    if (r == 0) {
      if (const char w = Auswahlwort(Kopie)) {
        // ALLE applies to every kind. For Art 'V' the rules after SNGR are left out until VERF or
        // ALLE comes up.
        an = w == 'A' || w == Art;
        continue;
      }
    } else if (r != 2) {
      continue;
    }
    // Applies to the plain text lines as well, so these appear only within a section that matches.
    if (!an) continue;
    if (r == 2)
      std::fprintf(f, "  %s\n", Kopie.c_str());
    else
      Regelzeile_drucken(f, Kopie, "  ");
  }
}
