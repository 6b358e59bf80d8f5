// Single-span beam generator: a complete plane or spatial input of a beam with up to
// two cantilevers, written into the block lists, and its state file.
#pragma once
#include <filesystem>
#include <string>

struct Einfeld_Daten {
  double Feldlaenge = 12.3;  // span, m
  double Kragarm_li = 0;     // left cantilever, m
  double Kragarm_re = 0;     // right cantilever, m
  int Dimension = 0;         // 0 plane frame, 1 spatial frame
  int Lage = 0;              // 0 horizontal, 1 vertical, 2 inclined by Winkel
  double Winkel = 0;         // degrees
  int Materialwahl = 0;      // 0 steel S-235, 1 timber NH-S10, 2 concrete B25
  std::string Profil_Stahl;
  std::string Querschnitt_Holz = "10/20";
  std::string Querschnitt_Beton = "30/40";
  double Gleichlast = 0;  // kN/m
};

// The lengths the dialog accepts, m.
constexpr double Einfeld_Laenge_max = 100000;

// Fills the block lists and the structure-type flags from the data (the lists are
// cleared first).
void Einfeld_erzeugen(const Einfeld_Daten &d);

// State file "Tramino_Einfeld.txt" of the work folder; empty when the folder is refused.
std::filesystem::path Einfeld_Zustandsdatei();
// Reads what the file holds; values after its end keep theirs. False when not readable.
bool Einfeld_lesen(const std::filesystem::path &Pfad, Einfeld_Daten &d);
// False when the file could not be written whole (nothing reported).
bool Einfeld_schreiben(const std::filesystem::path &Pfad, const Einfeld_Daten &d);
