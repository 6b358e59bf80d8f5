// Max/min envelopes over load cases and combinations, row merging and the node max/min list.
#include "results/MaxMin.h"

#include "jx_Lib/Allg_fnc.h"
#include "model/Blocklisten.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Zerleger.h"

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

}  // namespace

void MaMi_Auswahl_lesen() {
  MaMi_Auswahl = 0;
  bool Zeilen = false;
  for (const std::string &Zeile : ListeMAMI) {
    const std::string s = Regeltext(Zeile);
    if (s.find_first_not_of(" \t\r") != std::string::npos) Zeilen = true;
    if (enthaelt(s, "SNGR")) Bit_setzen(1, &MaMi_Auswahl);
    if (enthaelt(s, "VERF")) Bit_setzen(2, &MaMi_Auswahl);
    if (enthaelt(s, "LAGE")) Bit_setzen(3, &MaMi_Auswahl);
    if (enthaelt(s, "ALLE")) MaMi_Auswahl = 7;
  }
  if (job_Berechnung == 2) Bit_setzen(1, &MaMi_Auswahl);
  const bool Gruppenwort = [] {
    for (const std::string &Zeile : ListeMAMI) {
      const std::string s = Regeltext(Zeile);
      if (enthaelt(s, "SNGR") || enthaelt(s, "VERF") || enthaelt(s, "LAGE") || enthaelt(s, "ALLE")) return true;
    }
    return false;
  }();
  if (Zeilen && !Gruppenwort) MaMi_Auswahl = 7;
  if (bLFGP) MaMi_Auswahl = 7;
  if (MaMi_Auswahl == 0 && nLaFa + nLaKo == 1 && (job_Berechnung == 1 || job_Berechnung == 3)) MaMi_Auswahl = 3;
}

void MaxMin_zuruecksetzen() {
  MaMi_Auswahl = 0;
  MaMi_Fehler.clear();
}

namespace {
int MaMi_gemeldet = 0;  // the failure warning of this list run was shown
}  // namespace

void MaMi_Meldung_zuruecksetzen() { MaMi_gemeldet = 0; }
