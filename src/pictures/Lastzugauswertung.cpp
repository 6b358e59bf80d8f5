// Load trains travelling over an influence line.
#include "pictures/Lastzugauswertung.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Texte.h"
#include "jx_Lib/Feldpruefung.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Knotentabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "pictures/Bildzustand.h"
#include "pictures/Lastbilder.h"
#include "pictures/Lastzeilen.h"
#include "pictures/Perspektive.h"
#include "pictures/Stabverlauf.h"

// Evaluates load trains on an influence line: text lines become loads and distances, a position
// becomes the sum of load times ordinate, and a search over a grid of positions keeps the extreme
// sums and where they occurred. The travel range has to be set before the preparation, which runs
// at EL_Schritt 1 and then advances that counter. Both drawing functions wait for step 2 and
// calculate no values, they read the state kept here. A filled EL_Hinweis takes the place of the
// values.
double Fahr_aMin = 0, Fahr_aMax = 0, Fahr_bMin = 0, Fahr_bMax = 0, Fahr_da = 0;
double EL_a_Max = 0, EL_b_Max = 0, EL_a_Min = 0, EL_b_Min = 0;
std::string EL_Hinweis;

namespace {
int zwei_Zuege = 0;    // the kept result is of two trains
std::string Zugzeile;  // combined train line of the kept result
int Zug1_Anzahl = 0;   // its loads of the first train
}  // namespace

void Lastzugauswertung_zuruecksetzen() {
  Fahr_aMin = Fahr_aMax = Fahr_bMin = Fahr_bMax = Fahr_da = 0;
  EL_a_Max = EL_b_Max = EL_a_Min = EL_b_Min = 0;
  EL_Hinweis.clear();
  zwei_Zuege = 0;
  Zugzeile.clear();
  Zug1_Anzahl = 0;
}

namespace {

std::vector<std::string> Woerter(const std::string &s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

// Appends one train to Z, so a second call extends the joined train. Token 0 is skipped, token 1
// is the count, then come pairs of load and distance, then member ranges. "PE 2 50 0 80 1.5" has
// the 2 * 2 + 2 = 6 tokens needed and gives P = 50, 80 and d = 0, 1.5. On failure Z can hold part
// of the train.
bool Zug_lesen(const std::string &Zeile, bool Strecken, Lastzug &Z, std::string &Fehler) {
  const auto w = Woerter(Zeile);
  double n = 0;
  if (w.size() < 2 || !Zahl_lesen(w[1], n) || n < 1 || n != std::floor(n))
    return Fehler = "Lastzug: Anzahl der Lasten fehlt in \"" + Zeile + "\"", false;
  // The count comes from the line: the tokens must hold its loads and distances.
  if (static_cast<double>(w.size()) < 2 * n + 2)
    return Fehler = "Lastzug: zu wenige Werte für " + w[1] + " Lasten in \"" + Zeile + "\"", false;
  const int k = static_cast<int>(n);
  for (int j = 1; j <= k; ++j) {
    double P = 0, d = 0;
    // The distance token of the first load is not read as a number: it holds the position, which
    // the travel replaces, and d stays 0.
    if (!Zahl_lesen(w[2 * j], P) || (j > 1 && !Zahl_lesen(w[2 * j + 1], d)))
      return Fehler = "Lastzug: Wert nicht lesbar in \"" + Zeile + "\"", false;
    Z.P.push_back(P), Z.d.push_back(d);
  }
  if (!Strecken) return true;
  Z.Staebe.clear();
  for (std::size_t i = 2 * k + 2; i < w.size(); ++i) {
    int a, b, s;
    Bereich_lesen(w[i], a, b, s);
    // The sign of the step decides the direction of the loop. Numbers outside 1 to nStab are
    // dropped. A member named twice is entered twice, which does not double a load because the
    // evaluation stops at the first member that carries it.
    for (int m = a; s > 0 ? m <= b : m >= b; m += s)
      if (m >= 1 && m <= nStab) Z.Staebe.push_back(m);
  }
  if (w.size() == static_cast<std::size_t>(2 * k + 2))
    for (int m = 1; m <= nStab; ++m) Z.Staebe.push_back(m);
  return true;
}

}  // namespace

namespace {

// The first two lines holding "PE" and no "//".
std::vector<const std::string *> Zuglinien(const std::vector<std::string> &Zeilen) {
  // The pointers refer to the strings in Zeilen and hold only as long as that vector is unchanged.
  // The upper-case copy serves the search alone.
  std::vector<const std::string *> Zuege;
  for (const std::string &z : Zeilen) {
    std::string g = z;
    for (char &c : g) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (g.find("//") != std::string::npos || g.find("PE") == std::string::npos) continue;
    if (Zuege.size() < 2) Zuege.push_back(&z);
  }
  return Zuege;
}

}  // namespace

bool Lastzuege_lesen(const std::vector<std::string> &Zeilen, Lastzug &Z, std::string &Fehler) {
  Z = Lastzug();
  Fehler.clear();
  const auto Zuege = Zuglinien(Zeilen);
  if (Zuege.empty()) return true;
  // The member ranges of the last train hold for both.
  if (!Zug_lesen(*Zuege[0], Zuege.size() == 1, Z, Fehler)) return false;
  if (Zuege.size() == 2) {
    // The load count so far is the index of the second train's first load: three loads in train 1
    // give zweiter = 3.
    Z.zweiter = static_cast<int>(Z.P.size());
    if (!Zug_lesen(*Zuege[1], true, Z, Fehler)) return false;
  }
  return true;
}

// "PE 2 50 0 80 1.5" and "PE 1 60 0" become "PE  3  50  ab1  80  1.5  60  ab2". Reading the trains
// first guarantees at least four tokens in each line, which the fixed indices 2 and 4 below rely
// on.
bool Lastzugzeile_zusammensetzen(const std::vector<std::string> &Zeilen, std::string &Zeile, int &Anzahl1,
                                 std::string &Fehler) {
  Zeile.clear();
  Anzahl1 = 0;
  Lastzug Z;
  if (!Lastzuege_lesen(Zeilen, Z, Fehler)) return false;
  if (Z.P.empty()) return true;
  const auto Zuege = Zuglinien(Zeilen);
  const auto w1 = Woerter(*Zuege[0]);
  const bool zwei = Zuege.size() == 2;
  const std::size_t n1 = zwei ? static_cast<std::size_t>(Z.zweiter) : Z.P.size();
  std::string r = "PE  " + std::to_string(Z.P.size()) + "  " + w1[2] + "  ab1";
  // Train 1 gives its loads and distances only: the member ranges of the last train hold.
  const std::size_t Ende1 = zwei ? 2 * n1 + 2 : w1.size();
  for (std::size_t i = 4; i < Ende1; ++i) r += "  " + w1[i];
  if (zwei) {
    const auto w2 = Woerter(*Zuege[1]);
    r += "  " + w2[2] + "  ab2";
    for (std::size_t i = 4; i < w2.size(); ++i) r += "  " + w2[i];
  }
  if (r.size() > 131)
    return Fehler = "Lastzug fehlerhaft: die zusammengesetzte Zeile der Lastenzüge hat mehr als 131 Zeichen",
           false;
  // Assigned after the length check, so a failure leaves the line empty and the count 0.
  Zeile = r;
  Anzahl1 = static_cast<int>(n1);
  return true;
}

void Fahrt_Lastliste_fuellen(double a, double b, const std::string &Zugzeile) {
  Perspektive_Liste.clear();
  if (Zugzeile.empty()) return;
  char t[64];
  Perspektive_Liste.push_back("LAFA 1");
  std::snprintf(t, sizeof t, "ab1=%lf", a);
  Perspektive_Liste.push_back(t);
  std::snprintf(t, sizeof t, "ab2=%lf", b);
  Perspektive_Liste.push_back(t);
  Perspektive_Liste.push_back(Zugzeile);
}

double Lastzugwert_berechnen(int Spalte, const Lastzug &Z, double a, double b) {
  double Summe = 0, x = a;
  Stabverlauf V;
  for (std::size_t j = 0; j < Z.P.size(); ++j) {
    // At the joint the gap b takes the place of d[j], which is 0 there. With a = 2, d = 0, 1.5, 0,
    // zweiter = 2 and b = 4 the loads stand at 2, 3.5 and 7.5. For one train zweiter is 0 and
    // never matches, since j is above 0.
    if (j > 0) x += static_cast<int>(j) == Z.zweiter ? b : Z.d[j];
    for (int m : Z.Staebe) {
      const int ka = StabKnotLi[m], ke = StabKnotRe[m];
      double xa = xKnot[ka], xb = xKnot[ke];
      if (xa == xb) continue;  // a vertical member carries no travelling load
      if (xa > xb) std::swap(xa, xb);
      if (x < xa || x > xb) continue;
      if (!Stabverlauf2D_berechnen(m, Verlauf_Biegelinie, 0, Spalte, 1.0, 0, 0, V)) continue;
      const double s = std::abs(x - xKnot[ka]);
      bool gesetzt = false;
      for (int p = 1; p + 1 <= V.Anzahl && !gesetzt; ++p) {
        const double s1 = V.Stellen[p], s2 = V.Stellen[p + 1];
        if (!(s1 <= s && s <= s2)) continue;
        // Linear between neighbouring points: s = 1.25 between 1 and 2 with ordinates 0.4 and 0.8
        // gives 0.5. Points closer than 1e-6 would divide by almost nothing, so the first one's
        // ordinate is taken.
        const double t = s2 - s1 > 1e-6 ? (s - s1) / (s2 - s1) : 0;
        Summe += Z.P[j] * ((1 - t) * V.Werte[p] + t * V.Werte[p + 1]);
        gesetzt = true;
      }
      // A load on a node shared by two members lies in both ranges, as the bounds are inclusive.
      // Stopping here counts it once.
      if (gesetzt) break;
    }
  }
  return Summe;
}

bool Lastzug_suchen(int Spalte, const Lastzug &Z) {
  EL_Hinweis.clear();
  if (Z.P.empty()) return EL_Hinweis = "keine FAHRT definiert", false;
  if (!(Fahr_da > 0)) return EL_Hinweis = "Fahrschritt muss größer als 0 sein", false;
  const bool zwei = Z.zweiter > 0;
  zwei_Zuege = zwei;
  if (Fahr_aMin >= Fahr_aMax || (zwei && Fahr_bMin >= Fahr_bMax))
    return EL_Hinweis = "Fahrbereich leer", false;
  double Max = -1e99, Min = 1e99;
  // Positions are counted, not summed, so a step that does not divide the range adds no
  // drift; the end of the range is a position of its own, as in the animation.
  const auto Stellen = [](double von, double bis) {
    // The small addition catches quotients that rounding puts just below a whole number: 0.3 / 0.1
    // comes out slightly under 3 and would lose the position at 0.3. The result counts steps, so
    // the loops run to it inclusively.
    return static_cast<long long>(std::floor((bis - von) / Fahr_da + 1e-9));
  };
  const long long na = Stellen(Fahr_aMin, Fahr_aMax), nb = zwei ? Stellen(Fahr_bMin, Fahr_bMax) : 0;
  for (long long i = 0; i <= na; ++i) {
    const double a = Fahr_aMin + i * Fahr_da;
    for (long long k = 0; k <= nb; ++k) {
      // With one train nb is 0 and the loop runs once; the sum does not depend on b then.
      const double b = zwei ? Fahr_bMin + k * Fahr_da : Fahr_bMax - Fahr_da;
      const double w = Lastzugwert_berechnen(Spalte, Z, a, b);
      if (w > Max) Max = w, EL_a_Max = a, EL_b_Max = b;
      if (w < Min) Min = w, EL_a_Min = a, EL_b_Min = b;
    }
  }
  EL_Maximum = Max, EL_Minimum = Min;
  return true;
}

void Lastzugauswertung_vorbereiten() {
  if (job_Berechnung != Job_Einflusslinien || EL_Schritt != 1 || !Ergebnisse_vorhanden) return;
  Lastzug Z;
  std::string Fehler;
  int n1 = 0;
  Zugzeile.clear();
  if (!Lastzuege_lesen(ListeLAFA, Z, Fehler) || !Lastzugzeile_zusammensetzen(ListeLAFA, Zugzeile, n1, Fehler))
    EL_Hinweis = Fehler;
  else
    Lastzug_suchen(1, Z);
  Zug1_Anzahl = n1;
  // Advanced after a failure too, so the search is not repeated and the drawing can show the hint.
  ++EL_Schritt;
}

void Lastzugauswertung_zeichnen(Zeichenflaeche &dc) {
  if (job_Berechnung != Job_Einflusslinien || EL_Schritt < 2) return;
  const Rechteck &R = Bild_Rechteck[5];
  const double x = R.links + 4, y = R.oben - 2;
  char s[120];
  const std::string Schrift = "Courier New";
  if (!EL_Hinweis.empty()) return Text_schreiben(dc, 0, x, y, "      " + EL_Hinweis, 400, Schrift);
  std::snprintf(s, sizeof s, "      max %c = %7.2lf    min %c = %7.2lf", EL_Zeichen, EL_Maximum, EL_Zeichen,
                EL_Minimum);
  Text_schreiben(dc, 0, x, y, s, 400, Schrift);
  std::snprintf(s, sizeof s, "      bei a = %7.2lf        a = %7.2lf", EL_a_Max, EL_a_Min);
  Text_schreiben(dc, 0, x, y - 4, s, 400, Schrift);
  if (!zwei_Zuege) return;
  std::snprintf(s, sizeof s, "      und b = %7.2lf        b = %7.2lf", EL_b_Max, EL_b_Min);
  Text_schreiben(dc, 0, x, y - 8, s, 400, Schrift);
}

void Lastzugauswertung_Zuege_zeichnen(Zeichenflaeche &dc, int Fenster, double xmin, double xmax, double ymin,
                                      double ymax) {
  if (job_Berechnung != Job_Einflusslinien || EL_Schritt < 2 || !EL_Hinweis.empty() || Zugzeile.empty())
    return;
  const double Lage[2][2] = {{EL_a_Max, EL_b_Max}, {EL_a_Min, EL_b_Min}};
  // The train lines end at the last load of the first train, as in the perspective window.
  const int Anzahl_vorher = Lastzug1_Anzahl;
  // Set for the two drawings and put back at the end, because the perspective window uses the same
  // variable.
  Lastzug1_Anzahl = Zug1_Anzahl;
  for (int i = 0; i < 2; ++i) {
    Lastzug2_zeichnen = i == 0;
    // The list must be filled before the load picture is prepared from it, and anew for each of
    // the two positions.
    Fahrt_Lastliste_fuellen(Lage[i][0], Lage[i][1], Zugzeile);
    Lastbild_vorbereiten();
    Lastbild_zeichnen(dc, Fenster, 1, xmin, xmax, ymin, ymax);
  }
  Lastzug2_zeichnen = 0;
  Lastzug1_Anzahl = Anzahl_vorher;
}
