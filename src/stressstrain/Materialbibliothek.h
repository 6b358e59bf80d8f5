// Material library of the stress-strain engine: piecewise polynomial stress-strain
// lines, the built-in catalogue of 35 materials, user and derived lines, look-up by name.
#pragma once
#include <string>
#include <vector>

// Compression is negative for strains and stresses; strains are plain numbers,
// stresses MPa. Point k = 1..n+1 and piece k = 1..n (index 0 unused); piece k runs
// from point k to point k+1 and is sig = a0 + a1 eps + a2 eps^2 + a3 eps^3.
struct Varnok_Materialeintrag {
  std::string Name;                    // at most Materialname_Laenge_max characters
  double E = 0;                        // modulus for the uncracked state, MPa
  double Vordehnung = 0;               // pre-strain: material strain = section strain + Vordehnung
  double GammaM = 0;                   // safety factor the line was divided by
  double Kriechzahl = 0;               // creep coefficient: strain axis stretched by 1 + phi
  int nAbschnitte = 0;                 // pieces n
  int benutzt = 0;                     // used flag of the result list
  char Betonart = 0;                   // 'B' old-code or 'C' DIN 1045-1 concrete line; 0 any other
  double Beton_eps_cu = 0;             // concrete lines: ultimate strain of the line
  double Beton_eps_c2 = 0;             // concrete lines: strain where the stress reaches its peak
  int Zugast = 0;                      // 1 while Zugast_schalten has appended the tension branch
  std::vector<double> eps, sig;        // [1..n+1] points
  std::vector<int> Abschnittsform;     // [1..n] 0 block, 1 linear, 2 quadratic, 3 cubic
  std::vector<double> sig13;           // [1..n] fitting stress at the middle (quadratic) or one third (cubic)
  std::vector<double> sig23;           // [1..n] fitting stress of a cubic piece at two thirds
  std::vector<double> a0, a1, a2, a3;  // [1..n] piece coefficients

  // Empties the entry and sizes it for n pieces, all zero.
  void leeren(int n);
};

constexpr int Katalog_Materialien = 35;       // catalogue entries 1..35
constexpr int Materialname_Laenge_max = 15;   // characters of a material name
constexpr int Materiallinie_Punkte_max = 10;  // points of a user line (MAT1)

extern std::vector<Varnok_Materialeintrag> Varnok_Material;  // [0..nVarnok_Material], 0 = "NULL"
extern int nVarnok_Material;          // defined entries; new ones take nVarnok_Material + 1
extern int Materialkatalog_angelegt;  // 1 while the table exists
extern int nMaterialFehler;           // failed look-ups since the input reader reset it

// 1 when m names an entry of the table (0 included).
int Material_gueltig(int m);

// Frees the table; with nur_freigeben != 0 returns 0. Otherwise builds entry 0 and
// the catalogue with the concrete law (1, 2, 3) and divisor of the C classes and the
// factor of "BST-500", and returns 35. A divisor or factor <= 0 is refused with a
// message and 0 (the table stays empty).
int Materialkatalog_anlegen(int nur_freigeben, int Gesetz, double Beton_Teiler, double Stahl_Faktor);

// Concrete of the old DIN 1045 by entry number (1..6, 35): 1, or 0 for another number.
int BetonB_setzen(int Nr, const std::string &Name, double eps_u);
// Concrete after DIN 1045-1; the class is the number after the "-" of the name.
// 1, or 0 when the entry, the class or the law is unknown (nothing usable written).
int BetonC_setzen(int Nr, const std::string &Name, double eps_u, int Gesetz, double Vordehnung, double phi,
                  double gamma_c);
void Stahl_setzen(int Nr, const std::string &Name, double E, double fy, double ft, double eps_u,
                  double gamma);
void Stahl_elastoplastisch_setzen(int Nr, const std::string &Name, double fy, double E);
void Stahl_nur_Druck_setzen(int Nr, const std::string &Name, double fy, double E);
void Stahl_nur_Zug_setzen(int Nr, const std::string &Name, double fy, double E);
void Mauerwerk_setzen(int Nr, const std::string &Name, double fc, double E);

// Fits the coefficients of piece k of material m from its points, shape and fitting
// stresses; 1, or 0 when the cubic system is singular (coefficients 0).
int Abschnitt_anpassen(int m, int k, double *a0, double *a1, double *a2, double *a3);
// Fits every piece of material m; 0 when one fit failed.
int Abschnitte_anpassen(int m);

// Number of the material of that name, appending "E-", "D-", "Z-" and "/" names;
// 0 after the warning "falsches Material %s".
int Material_suchen(const std::string &Name);
// While collecting, a failed look-up keeps its name (once) instead of showing a box;
// Materialfehler_zeigen shows the names kept in one box "falsches Material A, B".
void Materialfehler_sammeln(int ein);
void Materialfehler_zeigen();
// Number of the entry of exactly that name, 0 when there is none; no warning, no append.
int Material_vorhanden(const std::string &Name);

// Input entries of the module; they read the current tokens (Tok_Wert, Tok_Text,
// nTok) and MAT1 its point lines from fileEin. 1, or 0 with nEingabeFehler raised.
int Materiallinie_lesen();
int Katalogmaterial_ableiten();

// Stress of material m at the strain; 0 outside every piece or for an unknown material.
void Spannung_aus_Dehnung(int m, double eps, double *sig);
double Materialspannung(int m, double eps);

// Schalter 1 appends a linear tension branch E (eps + Vordehnung) up to a strain of
// 0.1; any other value removes the branch it appended. 1 when the line changed.
int Zugast_schalten(int m, int Schalter);

// Empty table, counters 0.
void Materialbibliothek_zuruecksetzen();
