// Continuous-beam generator: a complete plane-frame input of a beam over 1 to 10 spans
// with load cases, combination, envelope rule, estimated section and design settings,
// written into the block lists, and its state file.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

constexpr int Dlt_Felder_max = 10;

struct Durchlauf_Daten {
  int nFelder = 3;
  int GammaF_neu = 0;  // stored, no other effect
  int Hochduktil = 0;
  int Endlager_links = 1, Endlager_rechts = 1;  // 0 none, 1 hinged, 2 clamped, 3 spring
  int Materialgruppe = -1;                      // 0 steel, 1 concrete B, 2 concrete C, 3 timber, 4 AL
  int Materialindex = 0;                        // entry of the group's list
  double Spannweite[Dlt_Felder_max + 1] = {};   // [1..10] m
  double Last_g[Dlt_Felder_max + 1] = {};       // [1..10] kN/m
  double Last_q[Dlt_Felder_max + 1] = {};       // [1..10] kN/m
  double Lagerbreite[Dlt_Felder_max + 2] = {};  // [1..11] m
  double Umlagerungsfaktor[Dlt_Felder_max + 2] = {};
  int Lager_monolithisch[Dlt_Felder_max + 2] = {};
  int Lager_direkt[Dlt_Felder_max + 2] = {};
  double C_links = 0, C_rechts = 0;  // kNm
  bool L_konstant = false, Lasten_gleich = false;
  Durchlauf_Daten();
};

// The materials of a group (empty for none) and the entry chosen when the group is chosen.
const std::vector<std::string> &Dlt_Materialliste(int Gruppe);
int Dlt_Materialvorgabe(int Gruppe);

// Fills the block lists, the structure-type flags and the design-list options. 0 and
// nothing generated without a material group.
int Durchlauftraeger_erzeugen(const Durchlauf_Daten &d);

// State file "Tramino_Dlt2.txt" of the work folder; empty when the folder is refused.
std::filesystem::path Durchlauf_Zustandsdatei();
// Reads line by line; the reading stops at the first line missing, later fields keep
// theirs. False when not readable.
bool Durchlauf_lesen(const std::filesystem::path &Pfad, Durchlauf_Daten &d);
bool Durchlauf_schreiben(const std::filesystem::path &Pfad, const Durchlauf_Daten &d);
