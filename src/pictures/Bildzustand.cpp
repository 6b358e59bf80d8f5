// Picture switches and display state of the result sheet.
#include "pictures/Bildzustand.h"

#include <algorithm>

#include "jx_Lib/Allg_fnc.h"
#include "pictures/Teilsystem.h"

// The first sheet shows the system and its loads.
int Bild_ein[Bildarten] = {0, 1, 1};
int Bild_ein_Kopie[Bildarten] = {};
int Bilder_Modus = 1;
int Bild_LaFa = 1;
int Bild_LaFa_Anzahl = 0;
int Bild_Art = Modus2_Lasten;
std::string LaFa_Liste;
int mit_System = 1;
int Grenzlinie = 0;
int Eigenform_Bild = 0;
int Werte_anzeigen = 2;
int Stabnr_System = 1, Stabnr_Zustand = 0, Knotennr_System = 1, Knotennr_Zustand = 0, Mechanismen = 0;
int Stabnr_System2 = 1, Stabnr_Zustand2 = 0, Knotennr_System2 = 1, Knotennr_Zustand2 = 0, Mechanismen2 = 0;
// Just the system has a factor at first; the others stay 0 until the calculation defaults set
// them.
double Zeichenfaktor[12] = {0, 1.0};
double Lastbild_Massstab = 1.0;
int Lastbild_gemerkt = 0;
int Lastbild_angefordert = 0;
// Bits 0 to 14 are set except 0x40, the same pattern that Bildvorgaben_setzen aims at.
int Darstellung = 0x7fbf;
double Nullgrenze[4] = {1e-6, 1e-6, 1e-6, 1e-6};
int Bildspalten = 0;
int Bild_eingefuegt = 0;
int Kraftpfeile_N = 0;
int bunt = 0;
std::string Knotenkraft_Liste;
int Textfeld_ein = 0;
int Gelenke_wie_Eingabe = 0;
int pFenster = 0;
double Zeichenfaktor_aktuell = 1.0;
char EL_Zeichen = ' ';
double EMS_t[Bild_Rechteck_Anzahl] = {};
double EMS_f1[Bild_Rechteck_Anzahl] = {};
double EMS_Skala[Bild_Rechteck_Anzahl] = {};
double EMS_f2[Bild_Rechteck_Anzahl] = {};
int Bild_Grenzlinie[Bild_Rechteck_Anzahl] = {};
int Bild_aktuell = 0;
int Bild_Groesse[Bildgroessen] = {};

// Reverses Groessencode: 0x4E20 gives "N ". The result always has two characters, so a code of 0
// gives two NUL characters and not an empty string.
std::string Groessencode_Text(int Code) {
  return {static_cast<char>((Code >> 8) & 0xFF), static_cast<char>(Code & 0xFF)};
}
int Zeichenlauf = 0;
int Bild_Lauf = 0;
int EL_Schritt = 0;
int Kurvenpunkte = 0;
int t_Werte = 0, q_Werte = 0, m_Werte = 0;
int EL_Groesse = 1;
// The limits start the wrong way round, so the first value compared with them replaces both.
double EL_Maximum = -1e99, EL_Minimum = 1e99;
std::string Wort_LaFa = "LaFa";
std::string Wort_LaKo = "LaKo";
double MasseKnot_Max = 0.0;
int Textfeld_Bild = 0;
Zeichenflaeche *akt_DC = nullptr;
double Bild_Min_Max[4] = {};
double Teil_Min_Max[4] = {};
double Bezugslaenge = 0.0;
int Bild_Anzahl = 0;
double Skala_Faktor = 0.0;
double Skala_Versatz = 0.0;
Rechteck Bild_Rechteck[Bild_Rechteck_Anzahl] = {};
// Without an initializer the slots start at 0, which does not mean empty; the constant below sets
// them to -1 before main runs.
int EMS_Marke[Bild_Rechteck_Anzahl];

void Bildmarken_loeschen() { std::fill(std::begin(EMS_Marke), std::end(EMS_Marke), -1); }
namespace {
// The comma expression calls the function for its effect and yields true. It has to stay below
// EMS_Marke, in the order in which this file initializes its variables.
[[maybe_unused]] const bool Marken_geloescht =
    (Bildmarken_loeschen(), true);  // no picture drawn at program start
}

// Resets a small group of settings and leaves the choice of pictures and cases alone, so it can
// also serve a new input in a running program.
void Bildvorgaben_setzen() {
  Bild_Lauf = 0;
  Stabauswahl_aktiv = Stabauswahl_Modus = 0;
  // Makes Teilsystem_ausdehnung measure all nodes instead of the selected members.
  Bereich_neu = 1;
  for (double &g : Nullgrenze) g = 1e-6;
  // Needed after Bildzustand_zuruecksetzen, which has set every factor to 0.
  Zeichenfaktor[Bildart_System] = 1.0;
  Darstellung = 0x7fff;
  Bit_setzen(-7, &Darstellung);
  Bildspalten = 0;
  Gelenke_wie_Eingabe = 0;
}

// Restores the start values by hand, so a variable added to this file needs a line here or in
// Bildvorgaben_setzen, and its value must match the initializer above.
void Bildzustand_zuruecksetzen() {
  std::fill(std::begin(Bild_ein), std::end(Bild_ein), 0);
  // Follows the fill with 0 and gives the same state as the initializer of Bild_ein: system and
  // loads on, the rest off.
  Bild_ein[Bildart_System] = Bild_ein[Bildart_Lasten] = 1;
  std::fill(std::begin(Bild_ein_Kopie), std::end(Bild_ein_Kopie), 0);
  Bilder_Modus = 1;
  Bild_LaFa = 1;
  Bild_LaFa_Anzahl = 0;
  Bild_Art = Modus2_Lasten;
  LaFa_Liste.clear();
  mit_System = 1;
  Grenzlinie = Eigenform_Bild = 0;
  Werte_anzeigen = 2;
  Stabnr_System = Knotennr_System = Stabnr_System2 = Knotennr_System2 = 1;
  Stabnr_Zustand = Knotennr_Zustand = Mechanismen = 0;
  Stabnr_Zustand2 = Knotennr_Zustand2 = Mechanismen2 = 0;
  std::fill(std::begin(Zeichenfaktor), std::end(Zeichenfaktor), 0.0);
  Lastbild_Massstab = 1.0;
  Lastbild_gemerkt = Lastbild_angefordert = 0;
  Bild_eingefuegt = Textfeld_ein = 0;
  pFenster = 0;
  Kraftpfeile_N = bunt = 0;
  Knotenkraft_Liste.clear();
  Zeichenfaktor_aktuell = 1.0;
  EL_Zeichen = ' ';
  std::fill(std::begin(EMS_t), std::end(EMS_t), 0.0);
  std::fill(std::begin(EMS_f1), std::end(EMS_f1), 0.0);
  std::fill(std::begin(EMS_Skala), std::end(EMS_Skala), 0.0);
  std::fill(std::begin(EMS_f2), std::end(EMS_f2), 0.0);
  std::fill(std::begin(Bild_Grenzlinie), std::end(Bild_Grenzlinie), 0);
  std::fill(std::begin(Bild_Groesse), std::end(Bild_Groesse), 0);
  Bild_aktuell = 0;
  Zeichenlauf = 0;
  EL_Schritt = 0;
  Kurvenpunkte = 0;
  t_Werte = q_Werte = m_Werte = 0;
  EL_Groesse = 1;
  EL_Maximum = -1e99;
  EL_Minimum = 1e99;
  Wort_LaFa = "LaFa";
  Wort_LaKo = "LaKo";
  MasseKnot_Max = 0.0;
  Textfeld_Bild = 0;
  // Drops the pointer without deleting anything.
  akt_DC = nullptr;
  std::fill(std::begin(Bild_Min_Max), std::end(Bild_Min_Max), 0.0);
  std::fill(std::begin(Teil_Min_Max), std::end(Teil_Min_Max), 0.0);
  Bezugslaenge = 0.0;
  Bild_Anzahl = 0;
  Skala_Faktor = Skala_Versatz = 0.0;
  std::fill(std::begin(Bild_Rechteck), std::end(Bild_Rechteck), Rechteck{});
  Bildmarken_loeschen();
  Teilsystem_zuruecksetzen();
  // Comes last because it overwrites the zeroed system factor and supplies what is not set above:
  // Bild_Lauf, Darstellung, Nullgrenze, Bildspalten and Gelenke_wie_Eingabe.
  Bildvorgaben_setzen();
}
