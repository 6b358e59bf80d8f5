// Engine of the reinforced-concrete section tool: inputs, state file, design run.
#include "design/RQ_Werkzeug.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "design/Biegebemessung.h"
#include "design/Schub_Torsion.h"
#include "design/StbQuerschnitt_Uebernahme.h"
#include "jx_Lib/Arbeitsordner.h"
#include "model/Dateien.h"

// Shared by the whole tool: RQ_Eingaben_uebernehmen fills it, the engine works on it in place and
// RQ_Moment_schrittweise reads its start moment from it. It is not cleared between runs, so a
// field that the transfer skips for some task keeps its earlier value.
StbQuerschnitt RQ_Satz;
double MKappa_MEd = 0;
std::vector<std::string> RQ_Ergebniszeilen;

// The text is parsed, not just shown: RQ_Eingaben_uebernehmen takes the first character as
// Betonart and the number after it as Betonklasse, so "C 30" gives 'C' and 30. State files store
// the index, so a new entry in the middle would shift the meaning of saved ones.
const std::vector<std::string> RQ_Betonklassen_alt = {"B 15", "B 25", "B 35", "B 45", "B 55"};
const std::vector<std::string> RQ_Betonklassen_neu = {"C 12", "C 16", "C 20", "C 25", "C 30",
                                                      "C 35", "C 40", "C 45", "C 50"};
// Same order as the Stahl table in RQ_Eingaben_uebernehmen; both are read with Stahlindex.
const std::vector<std::string> RQ_Stahlsorten = {"BSt 500", "BSt 420", "BSt 220"};

namespace {

constexpr double Pi = 3.14159265358979323846;

// Text beyond 239 bytes is cut off. The arguments go through C varargs, so a std::string has to be
// passed as c_str().
template <typename... A>
std::string Text(const char *Format, A... a) {
  char s[240];
  std::snprintf(s, sizeof s, Format, a...);
  return s;
}

// An index out of range falls back to the first entry, not to the nearest: begrenzt(7, 4) is 0,
// not 3.
int begrenzt(int i, int n) { return i < 0 || i >= n ? 0 : i; }

const std::string Tilden(72, '~'), Punkte(72, '.');

}  // namespace

const std::vector<std::string> &RQ_Betonklassen(const RQ_Eingaben &E) {
  return E.Normwahl == 0 ? RQ_Betonklassen_alt : RQ_Betonklassen_neu;
}

// The fallback depends on the code: entry 1 of the old list (B 25) or entry 2 of the new one (C
// 20).
int RQ_Betonindex(const RQ_Eingaben &E) {
  const int n = static_cast<int>(RQ_Betonklassen(E).size());
  if (E.Betonindex < 0 || E.Betonindex >= n) return E.Normwahl == 0 ? 1 : 2;
  return E.Betonindex;
}

// Normwahl has to be settled first, because the concrete list and the steel choice depend on it.
// The last step can change Normwahl again and therefore repeats both; a valid old index is then
// read in the new list, so 2 turns from B 35 into C 20.
void RQ_Auswahl_begrenzen(RQ_Eingaben &E) {
  if (E.Normwahl != 0 && E.Normwahl != 1) E.Normwahl = 1;
  E.Betonindex = RQ_Betonindex(E);
  // The new code offers only BSt 500.
  E.Stahlindex = E.Normwahl == 0 ? begrenzt(E.Stahlindex, 3) : 0;
  E.Zugversteifung = begrenzt(E.Zugversteifung, 4);
  E.Gesetzindex = begrenzt(E.Gesetzindex, 3);
  E.Aufgabenwahl = begrenzt(E.Aufgabenwahl, 5);
  E.Situation = begrenzt(E.Situation, 3);
  E.Teilaufgabe = begrenzt(E.Teilaufgabe, 4);
  E.xd_Index = begrenzt(E.xd_Index, 4);
  static const int Codes[] = {5, 6, 1, 2, 4, 7};
  if (std::find(std::begin(Codes), std::end(Codes), E.Querschnittscode) == std::end(Codes))
    E.Querschnittscode = 5;
  // Sub-choices that the task or the shape does not offer.
  if (E.Aufgabenwahl != 0 && E.Teilaufgabe > 1) E.Teilaufgabe = 0;
  if (E.Aufgabenwahl == 2 || E.Aufgabenwahl == 4) E.Teilaufgabe = 0;
  if (E.Querschnittscode == 6 && E.Teilaufgabe > 2) E.Teilaufgabe = 0;
  if (E.Querschnittscode == 4 && E.Aufgabenwahl == 0) E.Teilaufgabe = 0;
  // The moment-curvature line exists only under DIN 1045-1.
  if (E.Aufgabenwahl == 4) E.Normwahl = 1, E.Stahlindex = 0, E.Betonindex = RQ_Betonindex(E);
}

// Maps task and sub-task to the signed code that steers the transfer and the run: 1 to 3 and -3
// for bending design, 6 column, 4 resistance, 5 strain check. The moment-curvature task gives 0,
// which RQ_Bemessung_rechnen turns away.
int RQ_Bemessungscode(const RQ_Eingaben &E) {
  switch (E.Aufgabenwahl) {
    case 0:
      // A circle goes to the symmetric design whatever the sub-task, as its reinforcement is one
      // group, As1 around the circumference.
      if (E.Querschnittscode == 4) return 3;
      return E.Teilaufgabe == 3 ? -3 : E.Teilaufgabe + 1;
    case 1:
      return 6;
    case 2:
      return 4;
    case 3:
      return 5;
    default:
      return 0;
  }
}

std::filesystem::path RQ_Zustandsdatei() { return Arbeitsdatei("Tramino_RQ.txt"); }

// Reads into a copy and assigns it only at the end, so any 0 leaves Ziel untouched. Nine lines
// must exist; the second and third hold the class names in clear text and are not evaluated, since
// the indices in the fourth decide.
int RQ_Zustand_lesen(const std::filesystem::path &Datei, RQ_Eingaben &Ziel) {
  std::ifstream f(Datei);
  if (!f) return 0;
  RQ_Eingaben E = Ziel;
  std::string Zeilen[9];
  for (auto &z : Zeilen) {
    if (!std::getline(f, z)) return 0;
    // getline keeps the carriage return of a file with Windows line ends; it would otherwise end
    // up in the position text.
    if (!z.empty() && z.back() == '\r') z.pop_back();
  }
  E.Position = Zeilen[0].substr(0, 130);
  // Reads one line into the given variables in order and fails when one is missing or not a
  // number; surplus text is ignored. The classic locale fixes the decimal point, whatever the
  // global C++ locale is.
  auto lesen = [](const std::string &z, auto &...w) {
    std::istringstream s(z);
    s.imbue(std::locale::classic());
    (s >> ... >> w);
    return !s.fail();
  };
  bool gut = lesen(Zeilen[3], E.Normwahl, E.Teilaufgabe, E.Betonindex, E.Stahlindex, E.Zugversteifung,
                   E.Gesetzindex, E.Aufgabenwahl, E.Situation, E.Querschnittscode, E.xd_Index);
  gut = gut && lesen(Zeilen[4], E.N, E.M, E.Wert1019, E.Wert1025);
  gut = gut && lesen(Zeilen[5], E.b, E.h, E.bf, E.hf, E.Lo);
  gut = gut && lesen(Zeilen[6], E.As2, E.As1, E.As1s, E.As2s, E.As3);
  gut = gut && lesen(Zeilen[7], E.d2, E.d1, E.d1s, E.d2s, E.d3);
  gut = gut && lesen(Zeilen[8], E.gamma_c, E.gamma_s);
  if (!gut) return 0;
  for (double v :
       {E.N,    E.M,    E.Wert1019, E.Wert1025, E.b,  E.h,   E.bf,  E.hf, E.Lo,      E.As2,    E.As1,
        E.As1s, E.As2s, E.As3,      E.d2,       E.d1, E.d1s, E.d2s, E.d3, E.gamma_c, E.gamma_s})
    if (!std::isfinite(v)) return 0;
  // Indices from the file are used for table access later, so they are brought into range before
  // the caller sees them.
  RQ_Auswahl_begrenzen(E);
  Ziel = E;
  return 1;
}

// The line order and the order within each line must match RQ_Zustand_lesen. The position is
// written a second time at the end, where the reader no longer looks.
int RQ_Zustand_schreiben(const std::filesystem::path &Datei, RQ_Eingaben &E) {
  // This changes the caller's inputs too, not only what is written.
  for (double *v : {&E.Wert1019, &E.Wert1025, &E.Lo})
    if (std::fabs(*v) > 1e10) *v = 0;
  FILE *f = std::fopen(Datei.c_str(), "w");
  if (!f) return 0;
  const auto &K = RQ_Betonklassen(E);
  std::fprintf(f, "%s\n%s\n%s\n", E.Position.c_str(), K[RQ_Betonindex(E)].c_str(),
               RQ_Stahlsorten[begrenzt(E.Stahlindex, 3)].c_str());
  std::fprintf(f, "%i  %i  %i  %i  %i  %i  %i  %i  %i  %i\n", E.Normwahl, E.Teilaufgabe, RQ_Betonindex(E),
               E.Stahlindex, E.Zugversteifung, E.Gesetzindex, E.Aufgabenwahl, E.Situation, E.Querschnittscode,
               E.xd_Index);
  std::fprintf(f, "%lf  %lf  %lf  %lf\n", E.N, E.M, E.Wert1019, E.Wert1025);
  std::fprintf(f, "%lf  %lf  %lf  %lf  %lf\n", E.b, E.h, E.bf, E.hf, E.Lo);
  std::fprintf(f, "%lf  %lf  %lf  %lf  %lf\n", E.As2, E.As1, E.As1s, E.As2s, E.As3);
  std::fprintf(f, "%lf  %lf  %lf  %lf  %lf\n", E.d2, E.d1, E.d1s, E.d2s, E.d3);
  std::fprintf(f, "%lf  %lf\n%s\n", E.gamma_c, E.gamma_s, E.Position.c_str());
  // The error flag has to be fetched before fclose, which ends the stream. fclose stands first in
  // the return expression so that it runs in either case, and its result counts because it still
  // writes buffered data.
  const bool Fehler = std::ferror(f) != 0;
  return std::fclose(f) == 0 && !Fehler ? 1 : 0;
}

// Converts the inputs to the units of the record: cm to m, cm² to m², mm/m to plain strain.
// Wert1019 and Wert1025 change their meaning with the task, so the code decides which fields they
// reach.
void RQ_Eingaben_uebernehmen(const RQ_Eingaben &E) {
  StbQuerschnitt &Q = RQ_Satz;
  const int Code = RQ_Bemessungscode(E);
  const int Dehnungsvorgabe = E.Teilaufgabe;
  Q.xd_Grenze = E.Aufgabenwahl == 0 ? E.xd_Index : 0;
  const std::string &Klasse = RQ_Betonklassen(E)[RQ_Betonindex(E)];
  Q.Betonart = Klasse[0];
  Q.Betonklasse = std::atoi(Klasse.c_str() + 1);
  Q.Texte[3] = E.Position;
  static const int Stahl[3] = {500, 420, 220};
  Q.Stahl = Stahl[begrenzt(E.Stahlindex, 3)];
  // Law 2 (section design) holds unless the user may choose. The list order differs from the
  // engine's numbers: entry 0 is law 3 (deformation), entry 1 is law 1 (linear elastic) and entry
  // 2 is law 2.
  Q.Gesetz = 2;
  if (Code == 0 || (Code == 5 && E.Normwahl == 1)) {
    static const int Gesetz[3] = {3, 1, 2};
    Q.Gesetz = Gesetz[begrenzt(E.Gesetzindex, 3)];
  }
  if (Code == 0) {
    static const double beta[4] = {0.25, 0.4, 0, -1.0};
    Q.beta_t = beta[begrenzt(E.Zugversteifung, 4)];
  }
  Q.Aufgabe = Code;
  // The sign separates the two strain checks: -5 starts from given forces, 5 from given strains.
  // RQ_Bemessung_rechnen later recognises the second by Q.Aufgabe == 5.
  if (Code == 5) Q.Aufgabe = Dehnungsvorgabe == 0 ? -5 : 5;
  // The resistance task starts with the negative moment; RQ_Bemessung_rechnen switches to 4 for
  // the positive one.
  if (Code == 4) Q.Aufgabe = -4;
  Q.Form = E.Querschnittscode;
  // Sets up the beam with its flange on top; the shape branches below overwrite what differs, so
  // they must come after this.
  Q.b = E.b / 100, Q.h = E.h / 100, Q.b_oben = E.bf / 100, Q.h_oben = E.hf / 100;
  Q.b_unten = Q.b_oben, Q.h_unten = 0;
  double As3 = E.As3;
  // A slab is computed on a strip 1 m wide, so its steel areas are per metre.
  if (Q.Form == 6) As3 = 0, Q.b = 1.0;
  if (Q.Form == 5 || Q.Form == 6) Q.b_oben = Q.b_unten = Q.b, Q.h_oben = Q.h_unten = 0;
  if (Q.Form == 2) Q.b_unten = E.bf / 100, Q.b_oben = Q.b, Q.h_oben = 0, Q.h_unten = E.hf / 100;
  // For the trapezoid the field bf holds the bottom width and b the top width.
  if (Q.Form == 7) Q.b = Q.b_unten = E.bf / 100, Q.b_oben = E.b / 100, Q.h_oben = Q.h_unten = 0;
  Q.b_min = std::min({Q.b, Q.b_unten, Q.b_oben});
  // sqrt(Pi / 4), about 0.886, is the side of a square with the area of a circle of diameter 1.
  if (Q.Form == 4) Q.b_min *= std::sqrt(Pi / 4);
  Q.d2 = E.d2 / 100, Q.d1 = E.d1 / 100, Q.d1s = E.d1s / 100, Q.d2s = E.d2s / 100, Q.d3 = E.d3 / 100;
  // Only code -3 uses Wert1025 as the lateral bar distance in cm; otherwise the mean of d1 and d2
  // stands in.
  Q.ds = Code == -3 ? E.Wert1025 / 100 : (Q.d2 + Q.d1) / 2;
  // Index order of the record: 0 = As2, 1 = As1, 2 = As1', 3 = As2', 4 = As3. The sign is kept,
  // because code -3 reads a negative area as "to be determined".
  Q.As[0] = E.As2 / 10000, Q.As[3] = E.As2s / 10000, Q.As[4] = As3 / 10000, Q.As[2] = E.As1s / 10000,
  Q.As[1] = E.As1 / 10000;
  if (Q.Form == 4) Q.As[0] = Q.As[2] = Q.As[3] = Q.As[4] = 0;
  Q.NEd = E.N;
  const double W1019 = Code == 6 && E.Teilaufgabe == 1 ? 0 : E.Wert1019;
  // The engine returns results in MEd, for instance the resisting moment, so the entered value is
  // also kept in MEd_Bem and MKappa_MEd.
  MKappa_MEd = Q.MEd_Bem = Q.MEd = Q.M0Ed = E.M;
  // In codes 1 to 3 Wert1019 is the shear force, which must not be taken for a second moment.
  Q.MEd2 = Code >= 1 && Code <= 3 ? 0 : W1019;
  if (std::abs(Code) > 3 || Code == 0) Q.phi = E.Wert1025;
  Q.Wert2 = W1019;
  Q.sk = E.Lo;
  // In this sub-task the fields N and M hold strains in mm/m: an entry of -3.5 becomes -0.0035.
  if (Code == 5 && Dehnungsvorgabe == 1) Q.eps_c = E.N / 1000, Q.eps_s1 = E.M / 1000;
  Q.Gamma = E.Normwahl == 1 || Code == 0 ? 1.0 : 0.0;
  Q.Stuetzenart = E.Teilaufgabe;
  Q.gamma_c = E.gamma_c, Q.gamma_s = E.gamma_s;
  // Cleared first so that forces of an earlier run cannot trigger the shear design again.
  Q.VEd = Q.TEd = 0;
  if (Code >= 1 && Code <= 3 && Q.Form != 4 && E.mit_Schub) Q.VEd = E.Wert1019, Q.TEd = E.Wert1025;
}

// Returns 1 on success, 0 on failure and -1 when there is nothing to compute. With -1 the record
// is already overwritten, but the result lines are still those of the previous run.
int RQ_Bemessung_rechnen(RQ_Eingaben &E) {
  RQ_Eingaben_uebernehmen(E);
  StbQuerschnitt &Q = RQ_Satz;
  if (E.Querschnittscode == 4 ? E.h <= 0 : E.b <= 0 || E.h <= 0) return -1;
  const int Code = RQ_Bemessungscode(E);
  if (Code == 0 || Code > 6) return -1;
  const bool Kreis = Q.Form == 4, neu = Q.Betonart != 'B';
  // Markers of As2, As2', As3, As1', As1: ':' given, '=' determined.
  char Mk[5] = {':', ':', ':', ':', ':'};
  const int Marke_von[5] = {0, 4, 3, 1, 2};  // As index -> marker index
  // Has to be read before the engine call, which works on the same areas. Example: As3 entered as
  // -1 gives As[4] = -0.0001 and sets marker 2 to '='.
  if (Code == -3)
    for (int i = 0; i < 5; ++i)
      if (Q.As[i] < 0) Mk[Marke_von[i]] = '=';

  int ok = 0;
  StbQuerschnitt_Ablehnung.clear();
  // Without top steel the negative-moment pass of the resistance task is left out; ok stays 0 and
  // only the positive pass below reports.
  if (!(Code == 4 && Q.As[0] + Q.As[3] == 0)) ok = Querschnitt_bemessen(&Q);
  // Kept as a copy because the second resistance run can change the global text, while the checks
  // further down refer to the first run.
  const std::string Ablehnung = StbQuerschnitt_Ablehnung;

  auto &Z = RQ_Ergebniszeilen;
  Z.clear();
  Z.push_back(Tilden);
  Z.push_back("Position        " + E.Position);
  if (Kreis)
    Z.push_back(Text("Kreis-Querschn. h :%5.1lf cm", Q.h * 100));
  else if (Q.Form == 1)
    Z.push_back(Text("PlaBa (Pl.ob)   bw/h/bf/hf :%5.1lf /%5.1lf /%5.1lf /%5.1lf cm", Q.b * 100, Q.h * 100,
                     Q.b_oben * 100, Q.h_oben * 100));
  else if (Q.Form == 2)
    Z.push_back(Text("Plaba (Pl.un)   bw/h/bf/hf :%5.1lf /%5.1lf /%5.1lf /%5.1lf cm", Q.b * 100, Q.h * 100,
                     Q.b_unten * 100, Q.h_unten * 100));
  else if (Q.Form == 6)
    Z.push_back(Text("Platte          h :%5.1lf cm", Q.h * 100));
  else if (Q.Form == 7)
    Z.push_back(Text("Trapez-Qu.      bu/bo/h :%5.1lf /%5.1lf /%5.1lf cm", Q.b_unten * 100, Q.b_oben * 100,
                     Q.h * 100));
  else
    Z.push_back(Text("Rechteck-Qu.    b/d :%5.1lf /%5.1lf cm", Q.b * 100, Q.h * 100));
  if (Q.Betonart == 'C')
    Z.push_back(Text("Materialien     Beton %c %d (Gam_C=%4.2lf)  BSt %d (Gam_S=%4.2lf)", Q.Betonart,
                     Q.Betonklasse, Q.gamma_c, Q.Stahl, Q.gamma_s));
  else
    Z.push_back(Text("Materialien     Beton %c %d   BSt %d     (Gamma=%4.2lf)", Q.Betonart, Q.Betonklasse,
                     Q.Stahl, Q.Gamma));
  Z.push_back(Tilden);

  const double MEd = Q.MEd;
  switch (Code) {
    case 1:
      Z.push_back("Bemessung       der Zugbewehrung");
      // A positive moment puts tension at the bottom, so As1 is the area found; a negative one
      // makes it As2.
      Mk[MEd >= 0 ? 4 : 0] = '=';
      break;
    case 2:
      Z.push_back("Bemessung       der Zug- und Druckbew.");
      Mk[0] = Mk[4] = '=';
      break;
    case -3:
      Z.push_back("Bemessung       der Bewehrung");
      break;
    case 3:
      Z.push_back(Kreis ? "Bemessung       für symmetr. Bew." : "Bemessung       für symmetr. Bew. As1=As2");
      Mk[0] = Mk[4] = '=';
      break;
    case 4:
      Z.push_back("Tragfähigkeit");
      break;
    case 5:
      Z.push_back("Dehnungsnachweis");
      break;
    case 6: {
      // Slenderness is length over radius of gyration: h/4 for the circle, h/sqrt(12) for the
      // rectangle. With sk = 3 m and h = 0.3 m this gives 3 / 0.0866 = 34.6.
      const double lambda = Q.h > 0 ? Q.sk / ((Kreis ? 0.25 : 0.288675) * Q.h) : 0;
      Z.push_back(std::string(E.Teilaufgabe == 1 ? "Kragstütze mit  " : "Stütze mit      ") +
                  Text("Lo=sk =%5.2lf m           Lambda = %4.1lf", Q.sk, lambda));
      Mk[0] = Mk[4] = '=';
      break;
    }
  }
  if (Q.Betonart == 'C' && Code == 5) {
    if (Q.Gesetz == 3)
      Z.push_back("                sig-eps-Li. für Verformungsber.  (DIN-1045-1, Bild 22)");
    else if (Q.Gesetz == 2)
      Z.push_back("                sig-eps-Li. für Querschnittsbem. (DIN-1045-1, Bild 23)");
    else
      Z.push_back("                sig-eps-Li.: linear elastisch (Ecm)");
  }
  const bool Dehnungen_gegeben = Code == 5 && Q.Aufgabe == 5;
  if (Dehnungen_gegeben) {
    Z.push_back(Text("Dehnungsebene   eps.c :%6.2lf mm/m       eps.s1 :%6.2lf mm/m", E.N, E.M));
  } else if (Code == 6) {
    if (E.Teilaufgabe == 1)
      Z.push_back(neu ? Text("Schnittgrößen   Ned :%8.1lf kN         Med:%7.1lf kNm ", Q.NEd, E.M)
                      : Text("Schnittgrößen   N   :%8.1lf kN         M  :%7.1lf kNm", Q.NEd, E.M));
    else
      Z.push_back(
          neu ? Text("Schnittgrößen   Ned :%8.1lf kN         Med(o./u.)=%7.1lf/%7.1lf kNm ", Q.NEd, E.M,
                     Q.MEd2)
              : Text("Schnittgrößen   N   :%8.1lf kN         Mo/Mu:%7.1lf/%7.1lf kNm", Q.NEd, E.M, Q.MEd2));
  } else if (Code == -3) {
    Z.push_back(
        neu ? Text("Schnittgrößen   Ned :%8.2lf kN         Med(y/z):%7.1lf/%7.1lf kNm", Q.NEd, Q.MEd, Q.MEd2)
            : Text("Schnittgrößen   N   =%8.2lf kN         My/Mz:%7.1lf/%7.1lf kNm", Q.NEd, Q.MEd, Q.MEd2));
  } else if (Code != 4) {
    Z.push_back(neu ? Text("Schnittgrößen   Ned :%8.2lf kN         Med :%7.2lf kNm", Q.NEd, Q.MEd)
                    : Text("Schnittgrößen   N   :%8.2lf kN         M : %7.2lf kNm", Q.NEd, Q.MEd));
    if (neu && Ablehnung.empty()) {
      // The cracking moment is reduced by gamma_s and compared with a 1 % margin: Mcr = 46 and
      // gamma_s = 1.15 give 40, so MEd = 39 (39.39) is reported and 39.7 (40.1) is not. The next
      // test mirrors this for negative moments; MEd = 0 can meet both.
      if (Q.MEd >= 0 && Q.Mcr_pos / Q.gamma_s > 1.01 * Q.MEd)
        Z.push_back(
            Text("Achtung         Med < Rissmoment         Mcr :%7.2lf kNm >1045-1,13.1.1", Q.Mcr_pos));
      if (Q.MEd <= 0 && 1.01 * Q.MEd > Q.Mcr_neg / Q.gamma_s)
        Z.push_back(
            Text("Achtung        |Med| < |Rissmoment|      Mcr :%7.2lf kNm >1045-1,13.1.1", Q.Mcr_neg));
    }
  }
  if (Code == 6) {
    for (int i : {1, 2})
      if (Q.Texte[i].size() > 2) Z.push_back(Q.Texte[i]);
  }
  Z.push_back(Punkte);

  if (!Ablehnung.empty()) {
    // A record the engine refused: its reason, and nothing computed.
    Z.push_back("Fehler          " + Ablehnung);
    ok = 0;
  } else if (ok == 1 || Code == 4) {
    // The resistance task gets here even with ok = 0, since its positive pass is still to come.
    double A = 0, Quote = 0;
    if (Kreis) {
      A = Q.As[1];
      Quote = Q.h > 0 ? A / (Pi * Q.h * Q.h / 4) : 0;
    } else {
      for (double a : Q.As) A += a;
      A = std::fabs(A);
      Quote = Q.Ac > 0 ? A / Q.Ac : 0;
    }
    Z.push_back(Text("Bewehrungen        tot-As =%5.1lf cm² ( %3.1lf %%)   (: Vorgabe, = Ermittlg.) ",
                     A * 1e4, Quote * 100));
    if (Kreis) {
      Z.push_back(Text("                Umf.  As1 %c%5.1lf cm²     Lage d1 :%5.1lf cm", Mk[4], Q.As[1] * 1e4,
                       Q.d1 * 100));
    } else {
      if (Q.As[0] != 0)
        Z.push_back(Text("                oben  As2 %c%5.1lf cm²     Lage d2 :%5.1lf cm von oben", Mk[0],
                         std::fabs(Q.As[0]) * 1e4, Q.d2 * 100));
      if (Q.As[3] != 0)
        Z.push_back(Text("                oben  As2'%c%5.1lf cm²     Lage d2':%5.1lf cm von oben", Mk[1],
                         std::fabs(Q.As[3]) * 1e4, Q.d2s * 100));
      if (Q.As[4] != 0)
        Z.push_back(Text("                Mitte As3 %c%5.1lf cm²     Lage d3 :%5.1lf cm von unt.", Mk[2],
                         std::fabs(Q.As[4]) * 1e4, Q.d3 * 100));
      if (Q.As[2] != 0)
        Z.push_back(Text("                unten As1'%c%5.1lf cm²     Lage d1':%5.1lf cm von unt.", Mk[3],
                         std::fabs(Q.As[2]) * 1e4, Q.d1s * 100));
      if (Q.As[1] != 0)
        Z.push_back(Text("                unten As1 %c%5.1lf cm²     Lage d1 :%5.1lf cm von unten", Mk[4],
                         std::fabs(Q.As[1]) * 1e4, Q.d1 * 100));
      if (Code == -3)
        Z.push_back(Text("                                         Lage ds :%5.1lf cm seitlich", Q.ds * 100));
    }
    if (Code != -3 && Code != 3) {
      // The tolerance of 5e-6 m² is 0.05 cm², half of the last printed digit, so areas that look
      // equal in the list raise no note.
      const double oben = Q.As[0] + Q.As[3], unten = Q.As[1] + Q.As[2];
      if ((Q.MEd >= 0 && oben - unten > 5e-6) || (Q.MEd < 0 && unten - oben > 5e-6))
        Z.push_back("                beachten:   Zugbew. >= Druckbew.  wählen");
    }
    Z.push_back(Punkte);

    auto Dehnungszeile = [&](const char *Nachsatz) {
      return Text("Dehnungsebene   eps.c/eps.s = %5.2lf/%6.2lf mm/m", Q.eps_c * 1000, Q.eps_s1 * 1000) +
             Nachsatz;
    };
    if (Code == 4) {
      // Reads the record as it stands, so it must be called right after the run it reports and
      // before the next one overwrites the values.
      auto Tragzeilen = [&](bool plus) {
        const char Nm = Q.MEd == 0 ? '=' : ':';
        if (neu)
          Z.push_back(Text(plus ? "Tragf. für +M   Nrd %c%8.2lf KN,        max-Mrd =%7.2lf KNm"
                                : "Tragf. für -M   Nrd %c%8.2lf KN,        min-Mrd =%7.2lf KNm",
                           Nm, Q.NEd, Q.MEd));
        else
          Z.push_back(Text(plus ? "Tragf. für +M   N %c%8.2lf KN,          max-M  =%7.2lf KNm"
                                : "Tragf. für -M   N %c%8.2lf KN,          min-M  =%7.2lf KNm",
                           Nm, Q.NEd, Q.MEd));
        Z.push_back(Dehnungszeile("") + Text("    x/d=%5.3lf", Q.xd));
      };
      if (ok == 1) Tragzeilen(false);
      // Restores the start value that RQ_Eingaben_uebernehmen gave for the old code, so both
      // passes begin alike.
      if (!neu) Q.Gamma = 0;
      Q.Aufgabe = 4;
      // A section with top steel only gets no positive pass; ok then remains that of the negative
      // one. Otherwise the positive pass decides the return value.
      if (Q.As[0] + Q.As[3] == 0 || Q.As[1] + Q.As[2] > 0) {
        ok = Querschnitt_bemessen(&Q);
        if (ok == 1)
          Tragzeilen(true);
        else if (!StbQuerschnitt_Ablehnung.empty())
          Z.push_back("Fehler          " + StbQuerschnitt_Ablehnung);
        else
          Z.push_back("Fehler          Beanspruchung N zu groß");
      }
    } else if (!Dehnungen_gegeben) {
      // Curvature is the strain difference over the effective depth, times 1000 for 1/km: strains
      // of -0.0035 and 0.0025 over 0.5 m give 0.012 1/m, printed as 12.
      const double k = Q.h - Q.d1 != 0 ? (Q.eps_s1 - Q.eps_c) / (Q.h - Q.d1) * 1000 : 0;
      if (Code == 5)
        Z.push_back(Dehnungszeile("") + Text("  x/d=%5.3lf 1/r=%-6.2lf/km", Q.xd, k));
      else
        Z.push_back(Dehnungszeile("") + Text("    x/d=%5.3lf  ", Q.xd));
      if (neu) {
        const double fcd = Q.Betonklasse * 0.85 / Q.gamma_c;
        // Related axial force; the factor 1000 turns MN into kN. For C 30 with gamma_c = 1.5, fcd
        // is 17, and 0.3 m by 0.5 m carries 2550 kN, so 200 kN gives 0.078 and the hints apply.
        // The substitute 1 suppresses them.
        const double nu = fcd > 0 && Q.b * Q.h > 0 ? std::fabs(Q.NEd) / (1000 * Q.b * Q.h * fcd) : 1;
        if (nu < 0.1 && Code < 3) {
          if ((Q.Betonklasse <= 50 && Q.xd > 0.45) || (Q.Betonklasse > 50 && Q.xd > 0.35))
            Z.push_back("                DIN-1045-1 8.2(3) beachten, bei Bedarf Druckbew. erhöhen");
          // Compares with the design yield strain: 500 / 200000 / 1.15 = 0.00217. Below it the
          // tension steel is not fully used.
          if (Q.eps_s1 < Q.Stahl / 200000.0 / Q.gamma_s)
            Z.push_back("                für Witschaftlichkeit bei Bedarf Druckbew. erhöhen");
        }
        if (Code == 5) {
          Z.push_back(Text("Spannungen      sig.c/sig.s = %5.1lf/%6.1lf N/mm² ", Q.sig_c, Q.sig_s));
          // The limit diameter grows linearly with the crack width: a ds_Grenze of 50 gives
          // 20/15/10 mm.
          if (Q.ds_Grenze != 0)
            Z.push_back(Text("Rissbr.Begr.    für wk = 0.4/0.3/0.2 mm: ds <=%4.1lf/%4.1lf/%4.1lf mm",
                             0.4 * Q.ds_Grenze, 0.3 * Q.ds_Grenze, 0.2 * Q.ds_Grenze));
          // The bar spacing grows with the square of the crack width, hence 0.4², 0.3² and 0.2²:
          // an s_Grenze of 2500 gives 400/225/100 mm.
          if (Q.s_Grenze != 0)
            Z.push_back(Text("                oder Stababstand:        s  <=%4.0lf/%4.0lf/%4.0lf mm",
                             0.16 * Q.s_Grenze, 0.09 * Q.s_Grenze, 0.04 * Q.s_Grenze));
        }
      }
    } else {
      Z.push_back(Text("Schnittgrößen   N =%8.2lf kN           M =%7.2lf kNm", Q.NEd, Q.MEd));
      ok = 1;
      // Extends the strain line from the top edge through the steel to the bottom edge: -3.5 and
      // 2.5 mm/m with d1/h = 0.1 give 6 / 0.9 - 3.5 = 3.17 mm/m.
      const double eu = Q.h != 0 ? (Q.eps_s1 - Q.eps_c) / (1 - Q.d1 / Q.h) + Q.eps_c : Q.eps_s1;
      // The factor sets the limit under uniform compression: -0.0035 / (1 + k) is -0.0022 for
      // nearly central compression (eccentricity up to h/10) and -0.002 otherwise.
      const double k =
          Q.Betonart == 'C' && Q.NEd < 0 && Q.MEd <= 0.1 * Q.h * -Q.NEd ? 0.5909090909090909 : 0.75;
      // The top edge must be the more compressed one. With tension at the bottom it may reach
      // -0.0035; with the whole section compressed the limit shrinks as the bottom strain grows.
      if (Q.eps_c > eu || (eu >= 0 && Q.eps_c < -0.0035) || (eu < 0 && Q.eps_c < -0.0035 - k * eu)) {
        ok = 0;
        Z.push_back("                Der Dehnungszustand ist unzuläassig (DIN 1045-1, Bild 30)");
      }
    }
  } else {
    Z.push_back("Fehler          Beanspruchung zu groß");
  }

  // From here the return value is that of the shear and torsion design, no longer that of bending.
  if (Code >= 1 && Code <= 3 && E.mit_Schub && Q.VEd + Q.TEd != 0 && Ablehnung.empty()) {
    Z.push_back(Tilden);
    std::vector<std::string> Schub;
    ok = Schub_Torsion_bemessen(Q, Schub);
    Z.insert(Z.end(), Schub.begin(), Schub.end());
  }
  Z.push_back(Tilden);
  // Hands the areas back in cm², so the form shows what was found and the next run starts from it.
  // Groups that the shape does not use come back as 0.
  E.As2 = Q.As[0] * 1e4, E.As1 = Q.As[1] * 1e4, E.As1s = Q.As[2] * 1e4, E.As2s = Q.As[3] * 1e4,
  E.As3 = Q.As[4] * 1e4;
  return ok;
}

// Looks for a moment the section can carry, starting from the last transferred one, not from E.M.
// The step is a tenth of it, or 1 kNm from zero, and is halved after each failure: from 100
// upwards it tries 110, 105, 102.5. The first success ends the search, and a later call goes on
// from there. After 100 failures E.M and the record hold the last trial.
int RQ_Moment_schrittweise(RQ_Eingaben &E, double Richtung) {
  double M = RQ_Satz.MEd_Bem;
  double q = std::fabs(M / 10);
  if (M / 10 == 0) q = 1.0;
  int ok = 0;
  for (int Lauf = 1; Lauf <= 100; ++Lauf) {
    M += q * Richtung;
    // Cuts towards zero to two decimals, so rounding never raises the amount of the trial moment.
    // M itself stays uncut, because each run overwrites MEd_Bem.
    E.M = std::trunc(M * 100) / 100;
    ok = RQ_Bemessung_rechnen(E);
    if (ok == 1) break;
    M -= q * Richtung;
    q /= 2;
  }
  return ok;
}

void RQ_Werkzeug_zuruecksetzen() {
  RQ_Satz = StbQuerschnitt{};
  MKappa_MEd = 0;
  RQ_Ergebniszeilen.clear();
}

// Appends the last result to the attached list, or to the default list when none is named. A list
// that is already open is used as it is, but closed afterwards in either case.
int RQ_Ergebnisse_sichern() {
  if (RQ_Ergebniszeilen.size() <= 1) return 0;
  const std::filesystem::path Datei =
      Liste_Anhang_Name.empty() ? Arbeitsdatei("Tramino_list.txt") : std::filesystem::path(Liste_Anhang_Name);
  if (!fileListe && !(fileListe = Arbeitsdatei_oeffnen(Datei, "a+"))) return 0;
  for (const std::string &z : RQ_Ergebniszeilen) std::fprintf(fileListe, "%s\n", z.c_str());
  std::fputs("\n\n", fileListe);
  // Flushed and checked before fclose, whose own result is not looked at.
  const bool gut = std::fflush(fileListe) == 0 && !std::ferror(fileListe);
  std::fclose(fileListe);
  // Must be nulled after closing, since the next call opens the list only when the pointer is
  // empty.
  fileListe = nullptr;
  Liste_Anhang_voll = 1;
  Listendatei_geschrieben();
  return gut ? 1 : 0;
}
