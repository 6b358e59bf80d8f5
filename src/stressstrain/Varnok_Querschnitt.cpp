// Section model of the stress-strain engine: tables, settings and their allocation.
#include "stressstrain/Varnok_Querschnitt.h"

#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Toolbox.h"

// Holds the section model as global tables and manages their lifetime. The four counts must be set
// before Varnok_Felder_anlegen, which sizes the tables from them, fills them with start values and
// raises Varnok_Felder_angelegt. Load-case names sit in a fixed array outside this cycle:
// allocating again keeps them, and Varnok_Querschnitt_zuruecksetzen empties them.
int nVarnok_Kontur = 0, nVarnok_Punkt = 0, nVarnok_LF = 0, nVarnok_Ecken_max = 0;

std::vector<int> Varnok_Index;
std::vector<std::vector<double>> Varnok_Poly_x, Varnok_Poly_y;
std::vector<std::array<int, 3>> Varnok_Poly_Info;
std::vector<std::vector<double>> Varnok_Kontur_eps, Varnok_Kontur_sig_plus, Varnok_Kontur_sig_minus;
std::vector<std::vector<double>> Varnok_Wand_t, Varnok_Wand_t0;
std::vector<std::vector<double>> Varnok_Schnitt_x, Varnok_Schnitt_y;
std::vector<int> Varnok_Schnitt_n;

std::vector<double> Varnok_Punkt_x, Varnok_Punkt_y, Varnok_Punkt_A, Varnok_Punkt_A0;
std::vector<std::array<int, 3>> Varnok_Punkt_Info;
std::vector<double> Varnok_Punkt_eps, Varnok_Punkt_sig_plus, Varnok_Punkt_sig_minus, Varnok_Punkt_Kraft;

std::array<std::string, Varnok_LF_max + 1> Varnok_LF_Name;
std::vector<int> Varnok_LF_Art, Varnok_LF_ok;
std::vector<double> Varnok_LF_Gamma, Varnok_LF_N, Varnok_LF_M1, Varnok_LF_M2;
std::vector<double> Varnok_LF_eps0, Varnok_LF_kx, Varnok_LF_ky, Varnok_LF_Bewehrung, Varnok_LF_Flaechen;

// The start values from here on are repeated in Varnok_Querschnitt_zuruecksetzen. A default has to
// change in both places, or the first run and a run after a reset work with different settings.
int Varnok_Achsen_yz = 1;
double Varnok_Laengenfaktor = 0.01;
double Varnok_Kraftfaktor = 1;
double Varnok_Toleranz = 1e-4;
int Varnok_Iterationen = 200;
int Varnok_Protokoll = 0;
int Varnok_Kurzliste = 0;
double Varnok_Grenzen[4] = {0, 0, 0, 0};
int Varnok_Bild_gedreht = 0;
double Varnok_Schwerpunkt[2] = {0, 0};
double Varnok_Hauptachsenwinkel = 0;

int Varnok_Felder_angelegt = 0;

namespace {

// Leaves the counts as they are, so a loop up to a count would then index into empty vectors. Code
// that may run afterwards has to check Varnok_Felder_angelegt first.
void Felder_freigeben() {
  for (auto *m :
       {&Varnok_Poly_x, &Varnok_Poly_y, &Varnok_Kontur_eps, &Varnok_Kontur_sig_plus, &Varnok_Kontur_sig_minus,
        &Varnok_Wand_t, &Varnok_Wand_t0, &Varnok_Schnitt_x, &Varnok_Schnitt_y})
    m->clear();
  Varnok_Index.clear();
  Varnok_Schnitt_n.clear();
  Varnok_Poly_Info.clear();
  for (auto *v : {&Varnok_Punkt_x, &Varnok_Punkt_y, &Varnok_Punkt_A, &Varnok_Punkt_A0, &Varnok_Punkt_eps,
                  &Varnok_Punkt_sig_plus, &Varnok_Punkt_sig_minus, &Varnok_Punkt_Kraft, &Varnok_LF_Gamma,
                  &Varnok_LF_N, &Varnok_LF_M1, &Varnok_LF_M2, &Varnok_LF_eps0, &Varnok_LF_kx, &Varnok_LF_ky,
                  &Varnok_LF_Bewehrung, &Varnok_LF_Flaechen})
    v->clear();
  Varnok_Punkt_Info.clear();
  Varnok_LF_Art.clear();
  Varnok_LF_ok.clear();
  Varnok_Felder_angelegt = 0;
}

}  // namespace

int Varnok_Felder_anlegen(int nur_freigeben) {
  // Comes before the checks, so a rejected count leaves no tables at all rather than the old ones.
  if (Varnok_Felder_angelegt) Felder_freigeben();
  if (nur_freigeben) return 0;
  if (nVarnok_Kontur < 0 || nVarnok_Punkt < 0 || nVarnok_LF < 0 || nVarnok_Ecken_max < 0) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "Querschnitt: Anzahl < 0");
    return 0;
  }
  if (nVarnok_LF > Varnok_LF_max) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "Anzahl der Lastfälle > 100");
    return 0;
  }
  // Without contours one row is still allocated: a = 1 gives rows 0 and 1.
  const int a = nVarnok_Kontur > 0 ? nVarnok_Kontur : 1;
  // One column more for the closing point n + 1. With at most 4 points b is 5, so a row has 6
  // elements, 0 to 5, and a row of the work polygon 11, 0 to 10.
  const int b = nVarnok_Ecken_max + 1;
  const std::vector<double> Zeile(b + 1, 0.0), Zeile2(2 * b + 1, 0.0);
  for (auto *m : {&Varnok_Poly_x, &Varnok_Poly_y, &Varnok_Kontur_eps, &Varnok_Kontur_sig_plus,
                  &Varnok_Kontur_sig_minus, &Varnok_Wand_t, &Varnok_Wand_t0})
    m->assign(a + 1, Zeile);
  Varnok_Schnitt_x.assign(a + 1, Zeile2);
  Varnok_Schnitt_y.assign(a + 1, Zeile2);
  Varnok_Index.assign(a + 1, 0);
  Varnok_Schnitt_n.assign(a + 1, 0);
  Varnok_Poly_Info.assign(a + 1, {0, 0, 0});

  const int c = nVarnok_Punkt > 0 ? nVarnok_Punkt : 1;
  for (auto *v : {&Varnok_Punkt_x, &Varnok_Punkt_y, &Varnok_Punkt_A, &Varnok_Punkt_A0, &Varnok_Punkt_eps,
                  &Varnok_Punkt_sig_plus, &Varnok_Punkt_sig_minus, &Varnok_Punkt_Kraft})
    v->assign(c + 1, 0.0);
  Varnok_Punkt_Info.assign(c + 1, {0, 0, 0});

  const int d = nVarnok_LF > 0 ? nVarnok_LF : 1;
  for (auto *v : {&Varnok_LF_Gamma, &Varnok_LF_N, &Varnok_LF_M1, &Varnok_LF_M2, &Varnok_LF_eps0,
                  &Varnok_LF_kx, &Varnok_LF_ky, &Varnok_LF_Bewehrung})
    v->assign(d + 1, 0.0);
  // Starts at 1, not 0, because the page multiplies the areas as read by it; with 0 the point
  // areas of a case not yet computed would vanish from the picture.
  Varnok_LF_Flaechen.assign(d + 1, 1.0);
  Varnok_LF_Art.assign(d + 1, 0);
  Varnok_LF_ok.assign(d + 1, 0);
  Varnok_Felder_angelegt = 1;
  return 1;
}

int Varnok_LF_Name_setzen(int i, const std::string &Name) {
  // Checked against the fixed array, not nVarnok_LF, so a name can be stored before the tables
  // exist.
  if (i < 1 || i > Varnok_LF_max || Zeichen_zaehlen(Name) > static_cast<std::size_t>(Varnok_LF_Name_Laenge))
    return 0;
  Varnok_LF_Name[i] = Name;
  return 1;
}

void Varnok_Querschnitt_zuruecksetzen() {
  Felder_freigeben();
  // The counts fall together with the tables, so loops over 1..count do nothing afterwards.
  nVarnok_Kontur = nVarnok_Punkt = nVarnok_LF = nVarnok_Ecken_max = 0;
  for (auto &n : Varnok_LF_Name) n.clear();
  Varnok_Achsen_yz = 1;
  Varnok_Laengenfaktor = 0.01;
  Varnok_Kraftfaktor = 1;
  Varnok_Toleranz = 1e-4;
  Varnok_Iterationen = 200;
  Varnok_Protokoll = Varnok_Kurzliste = 0;
  for (double &g : Varnok_Grenzen) g = 0;
  Varnok_Bild_gedreht = 0;
  Varnok_Schwerpunkt[0] = Varnok_Schwerpunkt[1] = 0;
  Varnok_Hauptachsenwinkel = 0;
}
