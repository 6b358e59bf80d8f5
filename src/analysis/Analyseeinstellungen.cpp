// Settings of the stability jobs written by the option dialogs.
#include "analysis/Analyseeinstellungen.h"

#include "analysis/Rechenstand.h"

// Holds the stability settings as globals with two ways back: the full reset restores every value
// defined here, Analyse_Vorgaben_setzen just a few options.
int bAbtriebskraefte = 0;
double Fehlerschranke = 1e-6;
int maxStufen = 100;
int iKnickOption = 0;
double Lastfaktor_min = 0.0;
double Lastfaktor_max = 0.0;
double Lastfaktor_d = 0.0;
double Lastfaktor_Zwischen = 0.0;
double Lastfaktor_dfein = 0.0;
int Kontroll_Knoten = 0;
int Kontroll_Richtung = 0;
int alle_Laststufen = 0;
int Elnie_OK = 0;

void Analyseeinstellungen_zuruecksetzen() {
  bAbtriebskraefte = 0;
  Fehlerschranke = 1e-6;
  maxStufen = 100;
  iKnickOption = 0;
  Lastfaktor_min = Lastfaktor_max = Lastfaktor_d = Lastfaktor_Zwischen = Lastfaktor_dfein = 0.0;
  Kontroll_Knoten = Kontroll_Richtung = alle_Laststufen = 0;
  Elnie_OK = 0;
}

void Analyse_Vorgaben_setzen() {
  bAbtriebskraefte = 0;
  // Knick_Verfahren is not defined above, and the full reset leaves it untouched.
  Knick_Verfahren = 1;
  Fehlerschranke = 1e-6;
}
