// Material table: built-in steels, aluminium, timbers and concrete classes, the user's
// materials of block MALI, the lookup by number and by name.
#pragma once
#include <string>

struct Materialsatz {
  char Art = '-';      // 'S' steel, 'M' aluminium, 'H' timber, 'B' old / 'C' new concrete, 'E' MALI, '-' none
  char Kennung = ' ';  // 'C' for the timber strength classes 60 and 61
  std::string Name;    // first word of the row, at most 37 characters
  double E = 0.0;      // kN/m²
  double G = 0.0;      // kN/m²
  double G2 = 0.0;     // kN/m²
  double Gewicht = 0.0;     // specific weight, kN/m³
  double Festigkeit = 0.0;  // fy, design compressive strength or fck, N/mm²
  double Gamma = 0.0;       // material safety factor (steel, aluminium)
  double zul_Biegung = 0.0, zul_Zug = 0.0, zul_Druck = 0.0, zul_Schub = 0.0, zul_Torsion = 0.0;  // N/mm²
  double Tau02 = 0.0, Tau03 = 0.0, Tau012 = 0.0;  // shear limits of the old concrete classes, N/mm²
  double Exponent = 0.0;                          // timber: exponent of the shear/torsion interaction
};

extern Materialsatz MatAktuell;  // scratch record of the member in hand

// Fills the record for a material number (the record is cleared first). 1 on success;
// 0 for 0, for a number that names no material, and for a MALI number beyond the list.
int Material_holen(int Nummer, Materialsatz &Satz);
// Material number for a name of a member-material line (upper case); 0 when none.
int Materialnummer_bestimmen(const std::string &Name);
// Block MALI: 1 when the line holds a name and E.
int MALI_lesen();
