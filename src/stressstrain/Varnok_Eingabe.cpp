// Input file of the stress-strain module: one pass over the keyword blocks into
// growable lists, then the section model sized and filled from them.
#include "stressstrain/Varnok_Eingabe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Modell.h"
#include "model/Token_hilfen.h"
#include "model/Zerleger.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Formen.h"
#include "stressstrain/Varnok_Querschnitt.h"

namespace {

// Entries need exactly four letters, as they are compared with the first four of the typed word. A
// new keyword also belongs in the message text of Fremdes_Wort.
constexpr const char *Schluesselwoerter[] = {"POLY", "DUEW", "RUND", "RECT", "PLBA", "STPR", "PUNK",
                                             "PUKR", "PREC", "PUR4", "PUR6", "PUR8", "ITER", "LAFA",
                                             "MAT1", "MAT2", "FAKT", "ZWER", "SPEI", "KURZ", "ENDE"};

// The first letter goes into the lowest byte: "POLY" gives 0x594C4F50. Letters are not zero, so 0
// stays free for "no keyword". The text needs at least four characters.
int Code(const char *w) { return w[0] | w[1] << 8 | w[2] << 16 | w[3] << 24; }

// A load case as typed; the force factor is applied after the whole file has been read.
struct Lastfallbau {
  std::string Name;
  int Art = 0;
  double Gamma = 0, N = 0, M1 = 0, M2 = 0;
};

int Lastfall_lesen(std::vector<Lastfallbau> &L) {
  const int k = Tok_n();
  if (k < 3) return 0;
  Lastfallbau f;
  // Up to five tokens are values alone; with six a name stands in front and the values move up by
  // one.
  if (k <= 5) {
    f.Art = Tok_I(1);
    f.Gamma = Tok_T(2);
    f.N = Tok_T(3);
    f.M1 = Tok_T(4);
    f.M2 = Tok_T(5);
  } else if (k == 6) {
    f.Name = Tok_S(1);
    // Refuses the line before anything is added to L.
    if (Zeichen_zaehlen(f.Name) > static_cast<std::size_t>(Varnok_LF_Name_Laenge)) return 0;
    f.Art = Tok_I(2);
    f.Gamma = Tok_T(3);
    f.N = Tok_T(4);
    f.M1 = Tok_T(5);
    f.M2 = Tok_T(6);
  }
  L.push_back(f);
  return 1;
}

int Iter_lesen() {
  if (Tok_n() < 1) return 0;
  // A step limit beyond this lets an unconverging case run for hours.
  if (Tok_I(1) < 1 || Tok_I(1) > 10000) {
    // Zeilenfehler_melden puts this reason below the faulty line. Neither the limit nor the
    // tolerance has been changed yet.
    Zeilenfehler = "Anzahl der Iterationen: 1 bis 10000";
    return 0;
  }
  if (Tok_n() >= 2) Varnok_Toleranz = std::fabs(Tok_T(2));
  Varnok_Iterationen = Tok_I(1);
  return 1;
}

// Reads the keyword line itself: unit in token 2, force factor in token 3. Both act on the whole
// file wherever the line stands, since scaling follows after the loop. An unknown unit keeps the
// former factor.
void Fakt_lesen() {
  const std::string &e = Tok_S(2);
  // Plain M has to be tested last because MM, CM, DM and KM contain it.
  if (enthaelt(e, "MM"))
    Varnok_Laengenfaktor = 0.001;
  else if (enthaelt(e, "CM"))
    Varnok_Laengenfaktor = 0.01;
  else if (enthaelt(e, "DM"))
    Varnok_Laengenfaktor = 0.1;
  else if (enthaelt(e, "KM"))
    Varnok_Laengenfaktor = 1000;
  else if (enthaelt(e, "M"))
    Varnok_Laengenfaktor = 1.0;
  if (Tok_n() >= 3) Varnok_Kraftfaktor = Tok_T(3);
}

// The next meaningful line as written (comments cut) and its tokens; 0 at the end.
int naechste_Zeile(std::string &roh, std::string &gross) {
  if (!Zeile_lesen(fileEin, fileProt, 0, " ,", Tok_Wert, Tok_Text, Tok_Art, roh)) return 0;
  // The split works on a copy, so roh keeps the typed spelling for the title.
  gross = roh;
  Zeile_zerlegen(gross, " ,", Tok_Wert, Tok_Text, Tok_Art);
  nTok = Tok_n();
  // Infinity or NaN would spread through the section values. The first such token is noted and 1
  // is still returned, so the caller has to look at Zeilenfehler.
  for (int k = 1; k <= nTok && Zeilenfehler.empty(); ++k)
    if (!std::isfinite(Tok_Wert[k])) Zeilenfehler = "Kein gültiger Zahlenwert: " + Tok_Text[k];
  return 1;
}

// Reads up to the end of the file; the caller must rewind before parsing.
void Liste_aus_Datei() {
  ListeWerkzeug.clear();
  std::rewind(fileEin);
  std::string z;
  int c;
  while ((c = std::fgetc(fileEin)) != EOF) {
    if (c != '\n') {
      z += static_cast<char>(c);
      continue;
    }
    ListeWerkzeug.push_back(z);
    z.clear();
  }
  // Keeps a last line that has no line break.
  if (!z.empty()) ListeWerkzeug.push_back(z);
  for (auto &l : ListeWerkzeug) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // A blank line becomes empty here: npos as the count erases everything, and npos + 1 = 0 suits
    // the next call.
    l.erase(0, l.find_first_not_of(" \t"));
    l.erase(l.find_last_not_of(" \t") + 1);
  }
}

// A data line that begins with a word no block of its kind reads: a misspelt keyword
// ("RECHTECK" for RECT) or the symmetry word of the other axis naming. Empty when the
// line is no such line.
std::string Fremdes_Wort(int Block) {
  const std::string &w = Tok_S(1);
  if (w.empty() || !(w[0] >= 'A' && w[0] <= 'Z') || Tok_Wertfehler[1].empty()) return {};
  // Free words may begin a line in these blocks, such as a load case name or a profile name.
  for (const char *b : {"LAFA", "MAT1", "MAT2", "STPR", "SPEI"})
    if (Block == Code(b)) return {};
  if (Varnok_Symmetriewort(w)) return {};
  const bool yz = Varnok_Achsen_yz != 0;
  // Words of the current axis naming have left above, so a hit belongs to the other one: XSYM with
  // y/z, ZSYM with x/y.
  for (const char *s : {"XSYM", "YSYM", "ZSYM"})
    if (enthaelt(w, s))
      return w + " gilt nicht bei den Achsen " +
             (yz ? "y/z (dort YSYM oder ZSYM)" : "x/y (dort XSYM oder YSYM)");
  return "Unbekanntes Stichwort " + w +
         " (POLY, DUEW, RUND, RECT, PLBA, STPR, PUNK, PUKR, PREC, PUR4, PUR6, PUR8, ITER, LAFA, MAT1, MAT2, "
         "FAKT, "
         "ZWER, SPEI, KURZ, ENDE)";
}

// The raised error count makes Varnok_Eingabe_lesen return 0 even if reading went on.
int Zeilenfehler_melden(const std::string &Zeile) {
  ++nEingabeFehler;
  Meldung_zeigen(Meldung_Warnung, "Fehler in der Zeile",
                 Zeilenfehler.empty() ? Zeile : Zeile + "\n" + Zeilenfehler);
  return 0;
}

}  // namespace

int Varnok_Schluesselwort(const std::string &Wort) {
  if (Wort.size() < 4) return 0;
  // Four letters decide: "Polygon" becomes POLY, while "Rechteck" gives RECH and is unknown.
  std::string w = Wort.substr(0, 4);
  Gross_schreiben(w);
  for (const char *s : Schluesselwoerter)
    if (w == s) return Code(s);
  return 0;
}

// Copies the raw lines, then collects contours, points and load cases in K, P and L, and finally
// scales them into the 1-based model arrays. Sizes are known only after the pass, hence the lists.
// After a line error the counts stay 0; with material errors alone the model is filled but the
// result is still 0.
int Varnok_Eingabe_lesen(std::string &Titel) {
  nMaterialFehler = 0;
  nEingabeFehler = 0;
  if (!fileEin) return 0;
  // Defaults for what the file leaves out: lengths in cm, 200 iterations, y/z axes. Without this
  // reset, settings of the previous file would carry over.
  nVarnok_Ecken_max = 0;
  Varnok_Laengenfaktor = 0.01;
  Varnok_Kraftfaktor = 1;
  nVarnok_Kontur = nVarnok_Punkt = nVarnok_LF = 0;
  Varnok_Protokoll = 0;
  Varnok_Iterationen = 200;
  Varnok_Kurzliste = 0;
  Varnok_Bild_gedreht = 0;
  Varnok_Achsen_yz = 1;
  Varnok_Felder_anlegen(1);

  Liste_aus_Datei();
  Materialkatalog_anlegen(0, 2, 1.0, 1.0);
  Materialfehler_sammeln(1);
  // Its destructor ends the collecting of material errors on every return path below.
  struct Sammeln_aus {
    ~Sammeln_aus() { Materialfehler_sammeln(0); }
  } aus;

  std::vector<Varnok_Konturbau> K;
  std::vector<Varnok_Punktbau> P;
  std::vector<Lastfallbau> L;
  // Liste_aus_Datei has left the file at its end.
  std::rewind(fileEin);
  std::string roh, gross;
  // A first line with VARNOK may choose the x/y axes by an X in token 2, and the title follows on
  // the next line. Otherwise the first line is itself the title, even if it is a keyword.
  if (!naechste_Zeile(roh, gross)) {
    Titel.clear();
  } else if (enthaelt(gross, "VARNOK")) {
    if (nTok >= 2 && enthaelt(Tok_S(2), "X")) Varnok_Achsen_yz = 0;
    Titel = naechste_Zeile(roh, gross) ? roh : std::string();
  } else {
    Titel = gross;
  }

  // Block, plus and minus hold for the data lines up to the next keyword. Punktblock marks where
  // the current point block starts in P, so that a symmetry word mirrors just that block.
  int Block = 0, plus = 0, minus = 0;
  std::size_t Punktblock = 0;
  bool Fehler = false;
  while (!Fehler && naechste_Zeile(roh, gross)) {
    if (!Zeilenfehler.empty()) {
      Zeilenfehler_melden(gross);
      Fehler = true;
      break;
    }
    if (nTok == 0) continue;
    if (const int s = Varnok_Schluesselwort(Tok_S(1))) {
      Block = s;
      // Lines after ENDE are not read.
      if (s == Code("ENDE")) break;
      if (s == Code("ZWER")) Varnok_Protokoll = 1;
      if (s == Code("KURZ")) Varnok_Kurzliste = 1;
      if (s == Code("FAKT")) Fakt_lesen();
      const bool Kontur = s == Code("POLY") || s == Code("DUEW") || s == Code("RUND") || s == Code("RECT") ||
                          s == Code("PLBA") || s == Code("STPR");
      const bool Punkte = s == Code("PUNK") || s == Code("PUKR") || s == Code("PREC") || s == Code("PUR4") ||
                          s == Code("PUR6") || s == Code("PUR8");
      if (Kontur || Punkte) {
        const std::string mp = Tok_S(2), mm = Tok_S(3);
        // 0 stands for no material. The subtracted one needs exactly three tokens, the third
        // without NULL.
        plus = nTok >= 2 ? Material_suchen(mp) : 0;
        minus = nTok == 3 && !enthaelt(mm, "NULL") ? Material_suchen(mm) : 0;
        if (Kontur) {
          // Opened by the keyword, so K.back() exists when a contour reader runs. A keyword
          // without data lines leaves a contour of 0 points, which the integration skips.
          K.emplace_back();
          K.back().plus = plus;
          K.back().minus = minus;
        }
        Punktblock = P.size();
      }
      continue;
    }
    if (const std::string Grund = Fremdes_Wort(Block); !Grund.empty()) {
      Zeilenfehler = Grund;
      Zeilenfehler_melden(gross);
      Fehler = true;
      break;
    }
    Wertfehler_gelesen.clear();
    // Stays 1 for blocks without a reader, such as ZWER or KURZ, whose data lines have no effect.
    int ok = 1;
    auto Kontur = [&]() -> Varnok_Konturbau & { return K.back(); };
    if (Block == Code("POLY"))
      ok = Varnok_Polygon_lesen(Kontur());
    else if (Block == Code("DUEW"))
      ok = Varnok_Duennwand_lesen(Kontur());
    else if (Block == Code("RUND"))
      ok = Varnok_Kreis_lesen(Kontur());
    else if (Block == Code("RECT"))
      ok = Varnok_Rechteck_lesen(Kontur());
    else if (Block == Code("PLBA"))
      ok = Varnok_Plattenbalken_lesen(Kontur());
    else if (Block == Code("STPR"))
      ok = Varnok_Profil_lesen(Kontur());
    else if (Block == Code("PUNK"))
      ok = Varnok_Punkt_lesen(P, Punktblock, plus, minus);
    else if (Block == Code("PUKR"))
      ok = Varnok_Punktkreis_lesen(P, plus, minus);
    else if (Block == Code("PREC") || Block == Code("PUR4"))
      ok = Varnok_Punktrechteck_lesen(4, P, plus, minus);
    else if (Block == Code("PUR6"))
      ok = Varnok_Punktrechteck_lesen(6, P, plus, minus);
    else if (Block == Code("PUR8"))
      ok = Varnok_Punktrechteck_lesen(8, P, plus, minus);
    else if (Block == Code("ITER"))
      ok = Iter_lesen();
    else if (Block == Code("LAFA")) {
      // Reports and counts the error itself and leaves the loop, so the line is not reported
      // twice. The 100 in the text is fixed and must follow Varnok_LF_max.
      if (static_cast<int>(L.size()) >= Varnok_LF_max) {
        Meldung_zeigen(Meldung_Warnung, "Fehler", "Anzahl der Lastfälle > 100");
        ++nEingabeFehler;
        Fehler = true;
        break;
      }
      ok = Lastfall_lesen(L);
    } else if (Block == Code("MAT1"))
      ok = Materiallinie_lesen();
    else if (Block == Code("MAT2"))
      ok = Katalogmaterial_ableiten();
    // A value read from a token that is no number ('4O', '10KN') is a slip, not a 0 or a 4.
    if (ok && !Wertfehler_gelesen.empty()) {
      Zeilenfehler = Wertfehler_gelesen;
      ok = 0;
    }
    // Symmetry words double what came before: the counts stay bounded.
    if (ok && ((!K.empty() && K.back().u.size() > static_cast<std::size_t>(Varnok_Punkte_max)) ||
               P.size() > static_cast<std::size_t>(Varnok_Punkte_max))) {
      // Checked after each line: one symmetry word at most doubles a list, so it cannot pass twice
      // the limit before it is refused.
      Zeilenfehler = Varnok_Punkte_Meldung;
      ok = 0;
    }
    if (!ok) {
      Zeilenfehler_melden(gross);
      Fehler = true;
    }
  }
  // Stands before the return so that material errors are shown even after a line error.
  Materialfehler_zeigen();
  if (Fehler || nEingabeFehler) return 0;

  // Units: m, m², MN, MNm.
  for (auto &k : K) {
    // Must precede the scaling, as the wall thicknesses are still in input units.
    if (k.Duennwand) Duennwand_Umriss_bilden(k);
    for (std::size_t i = 0; i < k.u.size(); ++i) {
      // A profile keeps its offset apart because the units differ. With input in mm, a corner at
      // 15 cm and an offset of 200 mm: 15 * 0.01 + 200 * 0.001 = 0.35 m.
      if (k.Profil) {
        // Profile tables are in cm whatever the length unit of the input.
        k.u[i] = k.u[i] * 0.01 + k.uM * Varnok_Laengenfaktor;
        k.v[i] = k.v[i] * 0.01 + k.vM * Varnok_Laengenfaktor;
      } else {
        k.u[i] *= Varnok_Laengenfaktor;
        k.v[i] *= Varnok_Laengenfaktor;
      }
    }
  }
  nVarnok_Kontur = static_cast<int>(K.size());
  nVarnok_Punkt = static_cast<int>(P.size());
  nVarnok_LF = static_cast<int>(L.size());
  nVarnok_Ecken_max = 0;
  for (const auto &k : K) nVarnok_Ecken_max = std::max(nVarnok_Ecken_max, static_cast<int>(k.u.size()));
  // The counts and the largest corner number have to be set first.
  if (!Varnok_Felder_anlegen(0)) return 0;
  for (int c = 1; c <= nVarnok_Kontur; ++c) {
    const auto &k = K[c - 1];
    const int n = static_cast<int>(k.u.size());
    for (int i = 1; i <= n; ++i) {
      Varnok_Poly_x[c][i] = k.u[i - 1];
      Varnok_Poly_y[c][i] = k.v[i - 1];
    }
    // Konturpunkte accepts a contour only if its row has room for this closing copy.
    if (n > 0) {
      Varnok_Poly_x[c][n + 1] = Varnok_Poly_x[c][1];
      Varnok_Poly_y[c][n + 1] = Varnok_Poly_y[c][1];
    }
    Varnok_Index[c] = n;
    Varnok_Poly_Info[c][1] = k.plus;
    Varnok_Poly_Info[c][2] = k.minus;
  }
  for (int j = 1; j <= nVarnok_Punkt; ++j) {
    const auto &p = P[j - 1];
    Varnok_Punkt_x[j] = p.u * Varnok_Laengenfaktor;
    Varnok_Punkt_y[j] = p.v * Varnok_Laengenfaktor;
    // Point areas are in cm² whatever the length unit: 10 becomes 0.001 m².
    Varnok_Punkt_A[j] = Varnok_Punkt_A0[j] = p.A * 0.0001;
    Varnok_Punkt_Info[j][1] = p.plus;
    Varnok_Punkt_Info[j][2] = p.minus;
  }
  // From kN to MN: with factor 1 a load of 250 becomes 0.25. Moments take the same factor without
  // the length unit. The global itself changes, so this must run once per reading, after the reset
  // above.
  Varnok_Kraftfaktor /= 1000;
  for (int i = 1; i <= nVarnok_LF; ++i) {
    const auto &f = L[i - 1];
    Varnok_LF_Name[i] = f.Name;
    Varnok_LF_Art[i] = f.Art;
    Varnok_LF_Gamma[i] = f.Gamma;
    Varnok_LF_N[i] = f.N * Varnok_Kraftfaktor;
    Varnok_LF_M1[i] = f.M1 * Varnok_Kraftfaktor;
    Varnok_LF_M2[i] = f.M2 * Varnok_Kraftfaktor;
  }
  // Starting at 0 keeps the origin inside the limits: a section from u = 0.2 to 0.5 gets the range
  // 0 to 0.5. Order: largest and smallest u, largest and smallest v.
  for (double &g : Varnok_Grenzen) g = 0;
  auto erweitern = [](double u, double v) {
    Varnok_Grenzen[0] = std::max(Varnok_Grenzen[0], u);
    Varnok_Grenzen[1] = std::min(Varnok_Grenzen[1], u);
    Varnok_Grenzen[2] = std::max(Varnok_Grenzen[2], v);
    Varnok_Grenzen[3] = std::min(Varnok_Grenzen[3], v);
  };
  for (int c = 1; c <= nVarnok_Kontur; ++c)
    for (int i = 1; i <= Varnok_Index[c]; ++i) erweitern(Varnok_Poly_x[c][i], Varnok_Poly_y[c][i]);
  for (int j = 1; j <= nVarnok_Punkt; ++j) erweitern(Varnok_Punkt_x[j], Varnok_Punkt_y[j]);
  if (fileProt) {
    std::fputs("\nEnde aufbereiten\n", fileProt);
    std::fflush(fileProt);
  }
  return nMaterialFehler ? 0 : 1;
}
