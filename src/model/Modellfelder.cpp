// Model arrays as a whole: release mode, allocation of all groups, program defaults.
#include "model/Modellfelder.h"

#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>

#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Knoten.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Querschnitte.h"
#include "model/Stabtabelle.h"
#include "model/Staebe.h"

// Turns counts read as doubles into something the model allocators can trust to fit: values are
// cut to int range, checked against the index limit and main memory, and the first refusal is kept
// as text. It also runs the group allocators in a fixed order and puts the shared model state back
// to its defaults.
int Nur_freigeben = 0;
std::string Anlegen_abgewiesen;

int Nr_aus_Wert(double v) {
  if (!std::isfinite(v)) return 0;
  // Far beyond every table, yet far from overflow in the sums of the parsers.
  constexpr double Grenze = INT_MAX / 4;
  // Clamped before the cast, because converting an out-of-range double to int is undefined; 3e9
  // gives 536870911, while -2.7 gives -2.
  if (v > Grenze) return static_cast<int>(Grenze);
  if (v < -Grenze) return -static_cast<int>(Grenze);
  return static_cast<int>(v);
}

int Anzahl_zulaessig(double n) { return std::isfinite(n) && n >= 1.0 && n <= Modell_Eintraege_max; }

double Speicher_verfuegbar() {
  static const double Bytes = [] {
    const long Seiten = sysconf(_SC_PHYS_PAGES), Groesse = sysconf(_SC_PAGE_SIZE);
    // If sysconf fails, 1e18 leaves the entry limit as the effective bound.
    return Seiten > 0 && Groesse > 0 ? static_cast<double>(Seiten) * static_cast<double>(Groesse) : 1e18;
  }();
  return Bytes;
}

int Anlegen_melden(double n, const char *Was) {
  // The first refusal stays; later ones leave the text alone until it is emptied.
  if (Anlegen_abgewiesen.empty()) {
    char Text[96];
    std::snprintf(Text, sizeof Text, "Zu viele %s: %.0f", Was, n);
    Anlegen_abgewiesen = Text;
  }
  return 0;
}

int Anzahl_anlegbar(double n, double Bytes, const char *Was) {
  // The product stays in double, so 100 million entries of 64 bytes give 6.4e9 without int
  // overflow.
  if (Anzahl_zulaessig(n) && n * Bytes <= Speicher_verfuegbar()) return 1;
  return Anlegen_melden(n, Was);
}

void Protokoll_schreiben(const char *Format, int Zahl) {
  // Without an open protocol the line is dropped; Format must hold exactly one int conversion.
  if (!fileProt) return;
  std::fprintf(fileProt, Format, Zahl);
}

int Felder_freigeben() {
  // Nur_freigeben is not set here, so the caller must set it to 1 beforehand for a pure release.
  Knoten_anlegen();
  Staebe_anlegen();
  Lager_anlegen();
  Federn_anlegen();
  Kopplungen_anlegen();
  return LaFa_anlegen(1);
}

int Vorgaben_setzen() {
  maxStreckenlast = maxEinzellast = 0.0;
  nZaehler[5] = nZaehler[6] = 0;
  nQuer = nLastZeilen = nMaMi = nLaKo = nLaFa = 0;
  QuerEinheit = 1.0;
  nLink = 0;
  nZaehler[1] = 0;
  nZaehler[9] = 0;  // DRUV present
  // Starts at 1, unlike the neighbouring entries.
  nZaehler[8] = 1;  // DRUS present
  nZaehler[11] = 0;
  isORVO = 1;
  isROST = isRAHM = isFAWE = 0;
  Stabfarben = 0;
  Job_verwerfen();
  // The options of one input must not carry over into the next.
  Opt2Text.clear();
  Optionen_Liste1.clear();
  Optionen_Liste2.clear();
  Optionen_Liste3.clear();
  torsionsweich = N_Verformung_unterdrueckt = mit_Schubverformung = mit_Stabausfall = 0;
  iSteifigkeitsModus = bStabFaktoren = 0;
  SteifigkeitsDivisor = 1.1;
  iEliOrt = 0;
  Parameter_Schritt = -1;
  Lastzug_Vorgaben_setzen();
  return 0;
}
