// Rules of the analysis option dialogs without a window: what each dialog takes from
// the settings when it opens (..._laden), what it refuses on OK (..._pruefen, with the
// control id and the message) and what it writes back (..._uebernehmen).
// Control ids in the comments are those of the dialogs in analysis/ui.
#pragma once
#include <string>
#include <vector>

#include "jx_Lib/Feldpruefung.h"

// True when the model has a tension-only or compression-only member (StabArt 1 or 2);
// marks nothing.
bool ZD_Staebe_vorhanden();

// The load-case list of the dialogs: one line per case 1..n, Format "%2i: %s" or
// "%2i   %s" with the case name, trailing blanks cut.
std::vector<std::string> Lastfallzeilen(int n, const char *Format);

// "Optionen für die Berechnung".
struct Optionen_Zustand {
  int Schubverformung = 0;         // 1005
  std::string Liste2;              // 1015 members with shear deformation
  int N_unterdrueckt = 0;          // 1006
  std::string Liste1;              // 1014 exceptions
  int Torsionsweich = 0;           // 1007
  std::string Liste3;              // 1016 exceptions
  int Modus = 0;                   // radios 1048, 1049, 1050 (0..2)
  double Divisor = 1.1;            // 1028 Gamma-M
  bool Faktoren_waehlbar = false;  // radio 1049 enabled
  bool Torsion_waehlbar = true;    // 1007 and 1016 enabled (not for the plane frame and the 3D truss)
};
void Optionen_laden(Optionen_Zustand &z);
bool Optionen_pruefen(const Optionen_Zustand &z, Feldfehler &f);
void Optionen_uebernehmen(const Optionen_Zustand &z);

// "Optionen für die Berechnung des Trägerrostes".
struct OptionenRost_Zustand {
  int Schubverformung = 0;  // 1005
  std::string Liste2;       // 1015
};
void OptionenRost_laden(OptionenRost_Zustand &z);
bool OptionenRost_pruefen(const OptionenRost_Zustand &z, Feldfehler &f);
void OptionenRost_uebernehmen(const OptionenRost_Zustand &z);

// Second-order theory (job 2 or 3).
struct ThII_Zustand {
  std::string Kollektiv;                // 1003, at most 250 characters
  int Methode = 0;                      // radios 1021 (iterative), 1022 (approximation)
  int Iterationen = 0;                  // 1013, 1..99
  int Geometrie = 0;                    // 1007, exchanged but not stored
  int Kruemmung = 0;                    // 1006 tension stiffening only in the member curvature
  int Generell = 0;                     // 1010 tension stiffening in general
  int Abtrieb = 0;                      // 1005 only the deviation forces from N
  int Stabausfall = 0;                  // 1009
  bool Stabausfall_sichtbar = true;     // the model has tension-only or compression-only members
  bool Kruemmung_waehlbar = true;       // 1006 enabled
  bool Naeherung_waehlbar = true;       // radio 1022 and the notes 1150, 1151 enabled
  std::vector<std::string> Lastfaelle;  // list 1008
  std::vector<std::string> Dateien;     // list 1001
};
void ThII_laden(ThII_Zustand &z);
// Member failure switched: the exact method is forced and the approximation locked while it is on.
void ThII_Stabausfall_schalten(ThII_Zustand &z);
bool ThII_pruefen(const ThII_Zustand &z, Feldfehler &f);
void ThII_uebernehmen(const ThII_Zustand &z);
void ThII_abbrechen();

// Third-order theory by load steps.
struct ThIII_Zustand {
  std::string Kollektiv;                // 1003, at most 250 characters
  int Laststufen = 1;                   // 1014, 1..1000
  int Start = 1;                        // radios 1021 "nach Th.I.O." (0), 1022 "nach Th.II.O." (1)
  int Anzeige = 0;                      // 1013, shown only
  std::vector<std::string> Lastfaelle;  // list 1008
};
void ThIII_laden(ThIII_Zustand &z);
bool ThIII_pruefen(const ThIII_Zustand &z, Feldfehler &f);
void ThIII_uebernehmen(const ThIII_Zustand &z);

// Buckling load (job 4).
struct Knicken_Zustand {
  std::string Kollektiv;      // 1003
  int Verfahren = 0;          // radios 1021, 1022, 1029, 1030 (0..3)
  double Fehler = 0.5;        // 1019, unit 1e-6
  int Durchschlag = 0;        // 1004
  double Kleinstwert = 0;     // 1013
  double Inkrement = 0;       // 1015
  double Groesstwert = 0;     // 1014
  int Fein = 0;               // 1005 "feinere Abstufung ab dem"
  double Zwischenwert = 0;    // 1018
  double Inkrement_fein = 0;  // 1017
  int Knoten = 0;             // 1016
  int Richtung = -1;          // radios 1034, 1035, 1036 (0..2)
  int Alle = -1;              // radios 1037 (0), 1047 (1)
  int Abtrieb = 0;            // 1007
  int Kruemmung = 0;          // 1006
  int Generell = 0;           // 1010
  int Stabausfall = 0;        // 1009
  bool Stabausfall_sichtbar = true;
  bool Kruemmung_waehlbar = true;
  std::string Richtung3_Text = "phi";   // caption of radio 1036: "z" for the 3D structures
  std::vector<std::string> Lastfaelle;  // list 1008
  std::vector<std::string> Dateien;     // list 1001
};
void Knicken_laden(Knicken_Zustand &z);
bool Knicken_pruefen(const Knicken_Zustand &z, Feldfehler &f);
void Knicken_uebernehmen(const Knicken_Zustand &z);

// Influence lines (job 6).
constexpr int Elnie_Groessen = 12;
// Radio ids of the quantities 0..11: member N, Q, M, u, w, phi; node H, V, M, u, v, phi.
extern const int Elnie_Knopf[Elnie_Groessen];
struct Elnie_Zustand {
  int Groesse = 2;                   // radio index 0..11; above 5 a node quantity
  int Stab = 1;                      // 1003, 0..99999
  double sL = 0.0;                   // 1013, 0..1
  int Knoten = 0;                    // 1014, 0..99999
  std::vector<std::string> Texte;    // captions of the twelve radios by structure type
  std::vector<std::string> Dateien;  // list 1001
};
void Elnie_laden(Elnie_Zustand &z);
bool Elnie_pruefen(const Elnie_Zustand &z, Feldfehler &f);
void Elnie_uebernehmen(const Elnie_Zustand &z);
void Elnie_abbrechen();

// Word by word check of a load-case collective "lf:factor lf:factor ..." (a word
// without ":" means factor 1): lf a whole number from 1 to nLaFa, the factor a
// number or an expression without assignment. False with the message when a word
// does not fit or the text holds no word.
bool Kollektiv_pruefen(const std::string &Text, int Feld, Feldfehler &f);
