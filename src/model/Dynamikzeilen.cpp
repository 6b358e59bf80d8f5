// Dynamic excitation, load-train travel and partial safety factors of the load block.
#include "model/Dynamikzeilen.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Eingabepfad.h"
#include "model/Lastfalltabelle.h"
#include "model/Token_hilfen.h"

std::string Zeitverlauf_Name;
std::string Massenzeile_unbrauchbar;
int iLastzugModus = 0;
double Abstand1 = 0.0, Abstand2 = 0.0, LastzugWert4 = 0.0, LastzugWert3 = 0.0, LastzugVersatz = 0.0;
double GaFg[3] = {1.0, 1.0, 1.0};
double GaFq[3] = {1.0, 1.0, 1.0};

namespace {

constexpr double Pi = 3.14159265358979323846;

const char *const Dynamikwoerter[] = {"BASIS",  "HARMZ",  "HARMM",  "BEBEN", "FREIE",
                                      "STOSSM", "IMPULS", "STOSSZ", "GAFG",  "GAFQ"};

// Row r of the current case's dynamic data; false when the case has no slot.
bool Dyn_setzen(int Zeile_Nr, double Wert) {
  if (!Fall_gueltig(nLaFa) || !LaFaDyn) return false;
  LaFaDyn[Zeile_Nr][nLaFa] = Wert;
  return true;
}

// A record file: the name resolved against the input's folder must be a file that opens
// for reading.
int Zeitverlauf_pruefen(const std::string &Name) {
  Zeitverlauf_Name = Name.empty() ? std::string() : Datei_zur_Eingabe(Name).string();
  if (Name.empty()) return 1;
  const std::string Grund = Zeitverlauf_Datei_Grund(Zeitverlauf_Name);
  if (Grund.empty()) return 1;
  Zeilenfehler = Grund;
  Meldung_zeigen(Meldung_Fehler, "Fehler:", "Falscher Dateiname für die Zeitschritt-Datei !\n" + Grund);
  return 0;
}

// The damping ratio of a dynamic line (token 2): a negative one would feed energy in.
bool Daempfung_gut() {
  if (Tok_T(2) >= 0) return true;
  Zeilenfehler = Text_formatiert("Dämpfungsmaß %g ist negativ (0 <= Dämpfungsmaß)", Tok_T(2));
  return false;
}

// Frequency or pulse length (token 3): below zero it has no meaning, yet would be computed.
bool nicht_negativ(const char *Was) {
  if (Tok_T(3) >= 0) return true;
  Zeilenfehler = Text_formatiert("%s %g ist negativ (0 <= %s)", Was, Tok_T(3), Was);
  return false;
}

void Faktoren_lesen(double (&g)[3]) {
  g[0] = g[1] = g[2] = 1.0;
  for (int k = 2; k <= Tok_n() && k <= 4; ++k) g[k - 2] = Tok_T(k);
}

}  // namespace

std::string Zeitverlauf_Datei_Grund(const std::string &Pfad) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status s = fs::status(Pfad, ec);
  if (ec || !fs::exists(s)) return "die Datei '" + Pfad + "' gibt es nicht";
  if (fs::is_directory(s)) return "'" + Pfad + "' ist ein Ordner, keine Datei";
  // A pipe would hang the reading, a device such as /dev/zero never end it.
  if (!fs::is_regular_file(s)) return "'" + Pfad + "' ist keine gewöhnliche Datei (Pipe oder Gerät)";
  FILE *f = std::fopen(Pfad.c_str(), "rb");
  if (!f) return "die Datei '" + Pfad + "' läßt sich nicht lesen";
  std::fclose(f);
  return "";
}

int FAHRT_lesen() {
  if (Tok_n() < 4) return 0;
  double a1 = Tok_T(2), a2 = Tok_T(3);
  if (a1 > a2) std::swap(a1, a2);
  Abstand1 = a1;
  Abstand2 = a2;
  LastzugWert4 = Tok_T(4);
  LastzugWert3 = Tok_n() >= 5 ? Tok_T(5) : LastzugWert4;
  if (iLastzugModus < 1 || iLastzugModus > 3) iLastzugModus = 3;
  return 1;
}

void Lastzuglaenge_lesen() {
  const int n = Tok_I(2);
  double Summe = 0.0;
  for (int k = 2; k <= n && 2 * k + 2 <= Tok_Anzahl_max; ++k) Summe += Tok_T(2 * k + 2);
  LastzugVersatz = Summe;
}

int Dynamikwort(const std::string &Token1) {
  for (int i = 0; i < 10; ++i)
    if (enthaelt(Token1, Dynamikwoerter[i])) return i + 1;
  return 0;
}

int Dynamikzeile_lesen() {
  const int n = Tok_n();
  const int Wort = Dynamikwort(Tok_S(1));
  switch (Wort) {
    case 1:  // BASIS v name: base excitation
      if (n < 3 || !Daempfung_gut()) return 0;
      if (!Dyn_setzen(1, Dyn_BASIS) || !Dyn_setzen(3, Tok_T(2))) return 0;
      Block_vorhanden[Platz_LAFA] = 1;
      return Zeitverlauf_pruefen(Tok_S(3));
    case 2:  // HARMZ v f
    case 3:  // HARMM v f: harmonic excitation
      if (n < 3 || !Daempfung_gut() || !nicht_negativ("Frequenz")) return 0;
      return Dyn_setzen(1, Wort == 2 ? Dyn_HARMZ : Dyn_HARMM) && Dyn_setzen(2, 2.0 * Pi * Tok_T(3)) &&
             Dyn_setzen(3, Tok_T(2));
    case 4:  // BEBEN [v [name]]: earthquake
      if (!Daempfung_gut() || !Dyn_setzen(1, Dyn_BEBEN) || !Dyn_setzen(3, Tok_T(2))) return 0;
      Block_vorhanden[Platz_LAFA] = 1;
      return Zeitverlauf_pruefen(n >= 3 ? Tok_S(3) : std::string());
    case 5:  // FREIE [v]: free vibration
      if (!Daempfung_gut() || !Dyn_setzen(1, Dyn_FREIE) || !Dyn_setzen(3, Tok_T(2))) return 0;
      Block_vorhanden[Platz_LAFA] = 1;
      return 1;
    case 6:  // STOSSM xi t: shock
    case 7:  // IMPULS xi t: impulse
      if (n < 3 || !Daempfung_gut() || !nicht_negativ("Stoßdauer")) return 0;
      if (!Dyn_setzen(1, Wort == 6 ? Dyn_STOSSM : Dyn_IMPULS) || !Dyn_setzen(2, Tok_T(3)) ||
          !Dyn_setzen(3, Tok_T(2)))
        return 0;
      if (Tok_T(2) >= 1.0) {
        Meldung_zeigen(Meldung_Warnung, "Fehler", Wort == 6 ? "Dämpfungsmaß zu groß" : "Dämpfungmaß zu groß");
        return 0;
      }
      return 1;
    case 8:  // STOSSZ [v]
      if (!Daempfung_gut() || !Dyn_setzen(1, Dyn_STOSSZ)) return 0;
      return n >= 2 ? Dyn_setzen(3, Tok_T(2)) : 1;
    case 9:
      Faktoren_lesen(GaFg);
      return 1;
    case 10:
      Faktoren_lesen(GaFq);
      return 1;
    default:
      return 0;
  }
}

int Lastblock_Sonderzeile_lesen() {
  const std::string &t1 = Tok_S(1);
  if (enthaelt(t1, "FAHRT")) return FAHRT_lesen();
  if (enthaelt(Tok_S(4), "ABSTAND1")) {
    Lastzuglaenge_lesen();
    return -1;
  }
  if (Dynamikwort(t1)) return Dynamikzeile_lesen();
  return -1;
}

void Massenwert_pruefen(double m) {
  if (!Massenzeile_unbrauchbar.empty()) return;
  const char *Grund = !std::isfinite(m) ? "die Masse ist keine endliche Zahl"
                      : m == 0          ? "die Masse ist 0"
                      : m < 0           ? "die Masse ist negativ"
                      : m > Masse_max   ? "die Masse ist größer als 1e12 t"
                                        : nullptr;
  if (Grund) Massenzeile_unbrauchbar = "MASS-Zeile \"" + Zeile_wie_geschrieben + "\": " + Grund;
}

void Lastzug_Vorgaben_setzen() {
  Abstand1 = Abstand2 = LastzugWert3 = LastzugWert4 = 0.0;
  for (int i = 0; i < 3; ++i) GaFg[i] = GaFq[i] = 1.0;
}

void Dynamikzeilen_zuruecksetzen() {
  Lastzug_Vorgaben_setzen();
  LastzugVersatz = 0.0;
  Zeitverlauf_Name.clear();
  Massenzeile_unbrauchbar.clear();
}
