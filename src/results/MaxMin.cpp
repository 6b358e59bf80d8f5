// Max/min envelopes over load cases and combinations, row merging and the node max/min list.
#include "results/MaxMin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Dynamikzeilen.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"
#include "results/Aufpunkte.h"
#include "results/Fallspalten.h"
#include "results/Listenformat.h"
#include "results/Protokollwahl.h"

// Forms max/min rows from case values by the rules of block MAMI: row 2q-1 holds the maximum of
// component q, row 2q its minimum, with the other components that go with it. MaMi_Auswahl_lesen
// begins a run by setting the selection and dropping the rules read before; MaxMin_bilden reads
// them again on first use. It takes its values from the shared point matrices, node sums or member
// forces, which must already be filled for the item. MaxMin_Zeilen_zusammenfassen then merges
// equal rows, and Stabextreme gathers extremes over the points of a member.
int &MaMi_Auswahl = nZaehler[0];
std::string MaMi_Fehler;

namespace {

// The text of a rule-block line without its comment, in capitals.
std::string Regeltext(const std::string &Zeile) {
  std::string s = Zeile.substr(0, Zeile.find("//"));
  Gross_schreiben(s);
  return s;
}

bool enthaelt(const std::string &s, const char *Wort) { return s.find(Wort) != std::string::npos; }

// The words are looked for anywhere in the line, so a rule line that contains one of them counts
// as a group line and its cases are not read.
bool ist_Gruppenzeile(const std::string &s) {
  return enthaelt(s, "ALLE") || enthaelt(s, "SNGR") || enthaelt(s, "VERF") || enthaelt(s, "LAGE");
}

// One rule line of block MAMI, read once per list run.
struct Regel {
  std::string Text;                           // capitals, without comment
  char Buchstabe = 0;                         // first letter of the first token, 0 none
  std::vector<std::pair<int, double>> Paare;  // (case, factor) of every case of every item
};

std::vector<Regel> Regeln;
bool Regeln_gelesen = false;
int MaMi_gemeldet = 0;  // the failure warning of this list run was shown

void Regeln_lesen() {
  Regeln.clear();
  for (const std::string &Zeile : ListeMAMI) {
    Regel r;
    r.Text = Regeltext(Zeile);
    if (!ist_Gruppenzeile(r.Text)) {
      std::vector<std::string> Token;
      std::string Wort;
      // The added blank closes the last token, which would otherwise be lost at the end of the
      // line.
      for (char c : r.Text + " ") {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
          if (!Wort.empty()) Token.push_back(Wort);
          Wort.clear();
        } else {
          Wort += c;
        }
      }
      if (!Token.empty()) r.Buchstabe = Token[0][0];
      // Token 0 is the rule letter, the items follow. "P 2 4:1.5" gives the pairs (2, 1.0) and (4,
      // 1.5).
      for (size_t i = 1; i < Token.size(); ++i) {
        std::string Faelle;
        const double f = LFGamma_lesen(1, Token[i], Faelle);
        int e = 0, l = 0, s = 0;
        Bereich_lesen(Faelle, e, l, s);
        if (s < 1) continue;  // a range whose last number is below its first adds nothing
        // Ranges may be as long as the largest model table; a rule names load cases, never
        // that many, so its pairs stop where ranges stopped before.
        const long long Ende = std::min<long long>(l, e + 999999LL * s);
        // Bound and counter are long long, so neither the product with the step nor c += s can
        // overflow an int near the end of its range.
        for (long long c = e; c <= Ende; c += s) r.Paare.push_back({static_cast<int>(c), f});
      }
    }
    // Group lines are stored too, without pairs, because Gruppe_finden needs them as borders.
    Regeln.push_back(std::move(r));
  }
  Regeln_gelesen = true;
}

const char *Gruppenwort(int Typ) {
  switch (Typ) {
    case MaMi_Schnittgroessen:
    case MaMi_Koppel:
      return "SNGR";
    case MaMi_Verformungen:
      return "VERF";
    default:
      return "LAGE";
  }
}

// Indices [von, bis) of the rule lines that apply to the type.
void Gruppe_finden(int Typ, size_t &von, size_t &bis) {
  const char *Wort = Gruppenwort(Typ);
  size_t g = Regeln.size();
  // The first fitting group line wins and its rules run to the next group line. For SNGR, G 1, P
  // 2, VERF, G 1 the type SNGR gets indices 1 and 2, VERF index 4. Without a fitting group the
  // lines before the first group line apply, so a block without group lines applies as a whole.
  for (size_t i = 0; i < Regeln.size(); ++i)
    if (enthaelt(Regeln[i].Text, "ALLE") || enthaelt(Regeln[i].Text, Wort)) {
      g = i;
      break;
    }
  von = g < Regeln.size() ? g + 1 : 0;
  bis = von;
  while (bis < Regeln.size() && !ist_Gruppenzeile(Regeln[bis].Text)) ++bis;
}

// Zero gives 0 and so matches neither the maximum nor the minimum rows: a case without effect is
// not added to them.
int Vorzeichen_von(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// Clears the whole field so that no half-formed rows get printed, and keeps the text for
// MaMi_Hinweis_drucken. The message box appears once per run even if many points fail.
bool Fehler(MaMi_Feld R, const char *Text, const char *Titel, bool melden) {
  for (int i = 0; i < MaMi_Zeilen; ++i)
    for (int j = 0; j < MaMi_Spalten; ++j) R[i][j] = 0;
  MaMi_Fehler = Text;
  if (melden && !MaMi_gemeldet) {
    MaMi_gemeldet = 1;
    Meldung_zeigen(Meldung_Warnung, Titel, Text);
  }
  return false;
}

// The case values V[q][c] of the item, q = 1..Q, c = 1..n. False when the columns are not there.
bool Werte_sammeln(int Item, int Typ, int Q, int n, std::vector<std::array<double, MaMi_Spalten>> &V) {
  // The column is the first index, V[c][q], and both count from 1; place 0 stays empty.
  V.assign(n + 1, {});
  if (Typ == MaMi_Schnittgroessen && isFAWE) {
    // Spatial truss: the member's normal force.
    if (Item < 1 || Item > nStab || !ErgNLi || n > nSpalten) return false;
    for (int c = 1; c <= n; ++c) V[c][1] = ErgNLi[Item][c];
    return true;
  }
  if (!bPunkteAngelegt || n > nPunktSpalten) return false;
  if (Typ == MaMi_Schnittgroessen || Typ == MaMi_Verformungen) {
    if (Item < 1 || Item > Aufpunkte_max) return false;
    // The order of these lists fixes what component q means: N, Vy, Vz, Mt, My, Mz in space, but
    // N, Vz, My in the plane, where the last three entries are not read.
    double **const Kraft[6] = {
        PunktN, Q == 6 ? PunktVy : PunktVz, Q == 6 ? PunktVz : PunktMy, PunktMt, PunktMy, PunktMz};
    double **const Verf[6] = {PunktU, Q == 6 ? PunktV : PunktW, Q == 6 ? PunktW : PunktVV, PunktUU, PunktVV,
                              PunktWW};
    double **const *Matrizen = Typ == MaMi_Schnittgroessen ? Kraft : Verf;
    for (int q = 1; q <= Q; ++q)
      for (int c = 1; c <= n; ++c) V[c][q] = Matrizen[q - 1][Item][c];
    return true;
  }
  double *const Summen[6] = {KnotSumme1, KnotSumme2, KnotSumme3, KnotSumme4, KnotSumme5, KnotSumme6};
  for (int q = 1; q <= Q; ++q)
    for (int c = 1; c <= n; ++c) V[c][q] = Summen[q - 1][c];
  // The grillage exchanges components 2 and 3 before the rows are formed, so that row numbers and
  // values agree. For MaMi_Knoten_gv the exchange follows after the summing, which gives the same
  // result there because no extreme is sought.
  if (Typ == MaMi_Knoten && isROST)
    for (int c = 1; c <= n; ++c) std::swap(V[c][2], V[c][3]);
  return true;
}

}  // namespace

void MaMi_Auswahl_lesen() {
  Regeln_gelesen = false;  // factors may hold variables: read the rules again in this run
  MaMi_Auswahl = 0;
  bool Zeilen = false, Gruppe = false;
  for (const std::string &Zeile : ListeMAMI) {
    const std::string s = Regeltext(Zeile);
    if (s.find_first_not_of(" \t\r") != std::string::npos) Zeilen = true;
    if (ist_Gruppenzeile(s)) Gruppe = true;
    if (enthaelt(s, "SNGR")) Bit_setzen(1, &MaMi_Auswahl);
    if (enthaelt(s, "VERF")) Bit_setzen(2, &MaMi_Auswahl);
    if (enthaelt(s, "LAGE")) Bit_setzen(3, &MaMi_Auswahl);
    if (enthaelt(s, "ALLE")) MaMi_Auswahl = 7;
  }
  if (job_Berechnung == Job_ThII) Bit_setzen(1, &MaMi_Auswahl);
  // Rules without any group line apply to all three groups, the same as ALLE.
  if (Zeilen && !Gruppe) MaMi_Auswahl = 7;
  if (bLFGP) MaMi_Auswahl = 7;
  // Comes last, so that it applies only if neither the block nor the kind of calculation has
  // selected anything.
  if (MaMi_Auswahl == 0 && nLaFa + nLaKo == 1 &&
      (job_Berechnung == Job_ThI || job_Berechnung == Job_ThII_Lastfaelle))
    MaMi_Auswahl = 3;
}

// Splits an item at the colons: "3:1.35" gives the cases "3" and the factor 1.35. A missing or
// blank factor counts as 1, and text after a second colon is ignored.
double LFGamma_lesen(int, const std::string &Item, std::string &Faelle) {
  const size_t k = Item.find(':');
  if (k == std::string::npos) {
    Faelle = Item;
    return 1.0;
  }
  Faelle = Item.substr(0, k);
  const size_t k2 = Item.find(':', k + 1);
  const std::string Faktor = Item.substr(k + 1, k2 == std::string::npos ? std::string::npos : k2 - k - 1);
  if (Faktor.find_first_not_of(' ') == std::string::npos) return 1.0;
  return Token_auswerten(Faktor);
}

int MaxMin_bilden(int Item, MaMi_Feld R, int Typ, MaMi_Anteile *A) {
  const int Q = isRAHM ? 6 : 3;
  const int n = nLaFa + nLaKo;
  // The shares are reset before the first return, so a caller finds zeros and linear = false even
  // when nothing is formed. The lists hold n + 1 places because the column number is the index.
  if (A)
    for (int Zeile = 0; Zeile < MaMi_Zeilen; ++Zeile) {
      A->F[Zeile].assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
      A->linear[Zeile] = false;
    }
  // Without MAMI lines this counts as success, but R keeps what the caller had in it.
  if (nMaMi == 0) return 1;
  if (Typ != MaMi_Schnittgroessen && Typ != MaMi_Verformungen && Typ != MaMi_Knoten &&
      Typ != MaMi_Knoten_gv && Typ != MaMi_Koppel)
    return Fehler(R, "Unbekannte Art der Max/Min-Bildung: bitte den Block MAMI prüfen", "Achtung", true);
  for (int i = 1; i <= 2 * Q; ++i)
    for (int j = 1; j <= Q; ++j) R[i][j] = 0;
  std::vector<std::array<double, MaMi_Spalten>> V;
  if (!Werte_sammeln(Item, Typ, Q, n, V))
    return Fehler(R, "Die Ergebnisspalten der Max/Min-Bildung fehlen", "Fehler", false);
  MaMi_Fehler.clear();
  if (A)
    for (int Zeile = 1; Zeile <= 2 * Q; ++Zeile) A->linear[Zeile] = true;

  // Adds all components of the case to the row, not just the extreme one, so the row stays a set
  // of values that occur together. A collects the factors: as long as linear holds, the row equals
  // the sum of F[c] times column c.
  auto addieren = [&](int Zeile, int c, double f) {
    for (int j = 1; j <= Q; ++j) R[Zeile][j] += f * V[c][j];
    if (A) A->F[Zeile][c] += f;
  };

  if (bLFGP) {
    // Pattern loading: permanent load times gamma_G in every row; each live-load column
    // times gamma_Q where it raises the row (the full live load, the last column, never).
    const int g = Typ == MaMi_Schnittgroessen ? 0 : Typ == MaMi_Verformungen ? 2 : 1;
    if (n >= 1)
      for (int Zeile = 1; Zeile <= 2 * Q; ++Zeile) addieren(Zeile, 1, GaFg[g]);
    for (int c = 2; c <= n - 1; ++c) {
      if (!MaMiArt || c > nFaelleAngelegt + nLaKoAngelegt || !MaMiArt[c]) continue;
      for (int Zeile = 1; Zeile <= 2 * Q; ++Zeile) {
        // Odd rows seek the maximum, even rows the minimum: row 3 gives s = 1 and q = 2, row 4
        // gives s = -1 and q = 2. The same scheme returns in the rules below.
        const int s = Zeile % 2 ? 1 : -1, q = (Zeile + 1) / 2;
        if (Vorzeichen_von(V[c][q]) == s) addieren(Zeile, c, GaFq[g]);
      }
    }
    return 1;
  }

  if (!Regeln_gelesen) Regeln_lesen();
  size_t von = 0, bis = 0;
  Gruppe_finden(Typ, von, bis);
  // All pairs of the group are checked before anything is added, since a case above n would read
  // past the end of V.
  for (size_t i = von; i < bis; ++i)
    for (const auto &p : Regeln[i].Paare)
      if (p.first > n) {
        if (A)
          for (bool &l : A->linear) l = false;
        return Fehler(R, "Lastfall-Nr. in MaMi zu gross", "Fehler", true);
      }

  // No extremes here: row 1 sums the G lines, row 2 the V lines, and column 0 counts the cases
  // added to each.
  if (Typ == MaMi_Knoten_gv) {
    R[1][0] = R[2][0] = 0;
    for (size_t i = von; i < bis; ++i) {
      const int Zeile = Regeln[i].Buchstabe == 'G' ? 1 : Regeln[i].Buchstabe == 'V' ? 2 : 0;
      if (!Zeile) continue;
      for (const auto &[c, f] : Regeln[i].Paare) {
        if (c < 1) continue;
        R[Zeile][0] += 1;
        addieren(Zeile, c, f);
      }
    }
    if (isROST)
      for (int Zeile = 1; Zeile <= 2; ++Zeile) std::swap(R[Zeile][2], R[Zeile][3]);
    return 1;
  }

  bool angewandt = false;
  for (size_t i = von; i < bis; ++i) {
    const Regel &r = Regeln[i];
    // Q lines are compared after the other rules are summed up, and V lines count only for
    // MaMi_Knoten_gv.
    if (r.Buchstabe == 'Q' || r.Buchstabe == 'V') continue;
    std::vector<std::pair<int, double>> P;
    for (const auto &p : r.Paare)
      if (p.first >= 1) P.push_back(p);
    switch (r.Buchstabe) {
      case 'G':
        for (int Zeile = 1; Zeile <= 2 * Q; ++Zeile)
          for (const auto &[c, f] : P) addieren(Zeile, c, f);
        break;
      case 'P':
        // Cases are judged one by one: with 10 and -4 for component q and factor 1.5, the maximum
        // row gets 15 and the minimum row -6.
        for (const auto &[c, f] : P)
          for (int Zeile = 1; Zeile <= 2 * Q; ++Zeile) {
            const int s = Zeile % 2 ? 1 : -1, q = (Zeile + 1) / 2;
            if (Vorzeichen_von(f * V[c][q]) == s) addieren(Zeile, c, f);
          }
        break;
      case 'E': {
        // Root of the sum of squares per component: 3 and 4 give 5, added to the maximum rows and
        // taken from the minimum rows. Such a row can no longer be written as factors times
        // columns, so linear is cleared.
        double S[MaMi_Spalten] = {};
        for (const auto &[c, f] : P)
          for (int j = 1; j <= Q; ++j) S[j] += (f * V[c][j]) * (f * V[c][j]);
        for (int Zeile = 1; Zeile <= 2 * Q; ++Zeile) {
          const int s = Zeile % 2 ? 1 : -1;
          for (int j = 1; j <= Q; ++j) R[Zeile][j] += s * std::sqrt(S[j]);
          if (A && !P.empty()) A->linear[Zeile] = false;
        }
        break;
      }
      case 'U': {
        // The cases act only together, so the sign of their sum decides: 10 and -4 with factor 1
        // add 6 to the maximum row and nothing to the minimum row.
        double S[MaMi_Spalten] = {};
        for (const auto &[c, f] : P)
          for (int j = 1; j <= Q; ++j) S[j] += f * V[c][j];
        for (int Zeile = 1; Zeile <= 2 * Q; ++Zeile) {
          const int s = Zeile % 2 ? 1 : -1, q = (Zeile + 1) / 2;
          if (Vorzeichen_von(S[q]) == s) {
            for (int j = 1; j <= Q; ++j) R[Zeile][j] += S[j];
            if (A)
              for (const auto &[c, f] : P) A->F[Zeile][c] += f;
          }
        }
        break;
      }
      case 'O':
        for (int Zeile = 1; Zeile <= 2 * Q; ++Zeile) {
          const int s = Zeile % 2 ? 1 : -1, q = (Zeile + 1) / 2;
          // At most one case is taken per row. Starting at 0 means that a case which does not
          // raise the maximum or lower the minimum is left out; of equal cases the first one
          // stays.
          double best = 0;
          int gefunden = -1;
          for (size_t k = 0; k < P.size(); ++k) {
            const double v = P[k].second * V[P[k].first][q];
            if (s > 0 ? v > best : v < best) best = v, gefunden = static_cast<int>(k);
          }
          if (gefunden >= 0) addieren(Zeile, P[gefunden].first, P[gefunden].second);
        }
        break;
      default:
        // This continue belongs to the rule loop, not to the switch, so an unknown letter leaves
        // angewandt unset.
        continue;  // lines of other letters are ignored
    }
    angewandt = true;
  }

  // Alternative single cases: a row is replaced by a case alone when that is more unfavourable.
  std::vector<int> Art(n + 1, 0);
  std::vector<double> Faktor(n + 1, 0.0);
  bool Q_Faelle = false;
  for (size_t i = von; i < bis; ++i) {
    if (Regeln[i].Buchstabe != 'Q') continue;
    for (const auto &[c, f] : Regeln[i].Paare)
      if (c >= 1) Art[c] = 1, Faktor[c] = f, Q_Faelle = true;
  }
  // With Q lines alone, a start at 0 would hide cases of one sign: for -5 and -3 the maximum has
  // to be -3, not 0. These bounds let the first case replace the row.
  if (!angewandt && Q_Faelle)
    for (int q = 1; q <= Q; ++q) R[2 * q - 1][q] = -1e20, R[2 * q][q] = 1e20;
  for (int c = 1; c <= n; ++c) {
    if (!Art[c]) continue;
    for (int Zeile = 1; Zeile <= 2 * Q; ++Zeile) {
      const int q = (Zeile + 1) / 2;
      const double v = Faktor[c] * V[c][q];
      if (Zeile % 2 ? v > R[Zeile][q] : v < R[Zeile][q]) {
        // The whole row goes over to the single case, so its earlier shares are wiped and it is
        // linear again, even after an E rule.
        for (int j = 1; j <= Q; ++j) R[Zeile][j] = Faktor[c] * V[c][j];
        if (A) {
          std::fill(A->F[Zeile].begin(), A->F[Zeile].end(), 0.0);
          A->F[Zeile][c] = Faktor[c];
          A->linear[Zeile] = true;
        }
      }
    }
  }
  return 1;
}

void MaxMin_Zeilen_zusammenfassen(int k, char Kennung[MaMi_Zeilen][MaMi_Spalten], int behalten[MaMi_Zeilen],
                                  MaMi_Feld R) {
  // k = 1 means the plane with 3 components and 6 rows, k = 2 space with 6 components and 12 rows.
  const int Zeilen = 6 * k, Q = 3 * k;
  int Marke[MaMi_Zeilen][MaMi_Spalten] = {};
  for (int i = 1; i <= Zeilen; ++i) {
    behalten[i] = 1;
    // Mark 2 stands for maximum and 1 for minimum, so that merged marks can be added: 3 means both
    // and prints as *.
    Marke[i][(i + 1) / 2] = i % 2 ? 2 : 1;
  }
  // A component whose maximum and minimum are both practically zero needs no rows of its own.
  for (int q = 1; q <= Q; ++q)
    if (std::fabs(R[2 * q - 1][q]) + std::fabs(R[2 * q][q]) < 1e-7) behalten[2 * q - 1] = behalten[2 * q] = 0;
  for (int j = 1; j <= Zeilen; ++j) {
    if (!behalten[j]) continue;
    for (int l = j + 1; l <= Zeilen; ++l) {
      bool gleich = true;
      // Compared exactly, over all components. If rows 1 and 4 are equal, row 1 stays and shows >
      // at component 1 and < at component 2; row 4 is dropped.
      for (int q = 1; q <= Q && gleich; ++q) gleich = R[l][q] == R[j][q];
      if (!gleich) continue;
      behalten[l] = 0;
      for (int q = 1; q <= Q; ++q) Marke[j][q] += Marke[l][q];
      for (int q = 1; q <= Q; ++q) Marke[l][q] = 0;
    }
  }
  for (int i = 1; i <= Zeilen; ++i)
    for (int q = 0; q < MaMi_Spalten; ++q)
      Kennung[i][q] = Marke[i][q] == 1 ? '<' : Marke[i][q] == 2 ? '>' : Marke[i][q] == 3 ? '*' : ' ';
}

void MaMi_Kennungen_drucken(FILE *f) {
  if (!f) return;
  std::fputs(englisch ? "Indentifier for MaMi:  > Max,  < Min,  * Max=Min\n"
                      : "Kennungen bei MaMi:  > Max,  < Min,  * Max=Min\n",
             f);
}

void MaMi_Hinweis_drucken(FILE *f) {
  if (!f) return;
  std::fprintf(f, englisch ? "Max/Min values not formed: %s\n" : "Max/Min-Werte nicht gebildet: %s\n",
               MaMi_Fehler.c_str());
}

// Lets the next list run show its failure warning again.
void MaMi_Meldung_zuruecksetzen() { MaMi_gemeldet = 0; }

void MaxMin_zuruecksetzen() {
  MaMi_Auswahl = 0;
  MaMi_Fehler.clear();
  Regeln.clear();
  Regeln_gelesen = false;
  MaMi_gemeldet = 0;
}

Stabextreme::Stabextreme() {
  // Start values beyond any usual result, so that the first point offered takes the row.
  for (int r = 1; r <= 6; ++r) E[r][(r + 1) / 2] = r % 2 ? -1e90 : 1e90;
}

void Stabextreme::uebernehmen(const MaMi_Feld Rz, int r, double x) {
  const int q = (r + 1) / 2;
  // The row is taken over as a whole together with its position. The strict comparison keeps the
  // first of several points with equal values.
  if (r % 2 ? Rz[r][q] > E[r][q] : Rz[r][q] < E[r][q]) {
    for (int j = 1; j <= 3; ++j) E[r][j] = Rz[r][j];
    Ex[r] = x;
    gefuellt[r] = true;
  }
}

std::vector<int> Stabextreme::Reihe(char Kennung[MaMi_Zeilen][MaMi_Spalten]) {
  int behalten[MaMi_Zeilen];
  MaxMin_Zeilen_zusammenfassen(1, Kennung, behalten, E);
  std::vector<int> R;
  // gefuellt keeps out rows that still hold their start values.
  for (int r = 1; r <= 6; ++r)
    if (behalten[r] && gefuellt[r]) R.push_back(r);
  // Rows are ordered by position along the member; those at the same point keep the order of their
  // row numbers because the sort is stable.
  std::stable_sort(R.begin(), R.end(), [&](int a, int b) { return Ex[a] < Ex[b]; });
  return R;
}
