// Stress checks of member points and the dispatch to the reinforced-concrete design.
#include "design/Stabnachweis.h"

#include <cmath>
#include <string>

#include "design/Stbbemessung.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Toolbox.h"
#include "model/Material.h"
#include "model/Profiltabellen.h"
#include "model/Querschnitte.h"
#include "model/Stabtabelle.h"
#include "results/Protokollwahl.h"

namespace {

// Checks a member's section at a point x and chooses between a stress check and
// reinforced-concrete design. The path runs from the member to its section row and material, turns
// the forces for sections marked in QuerMinusZ, interpolates tapered dimensions and calls the
// stress-point routines, with the rolled-profile table as second choice. Plane callers get a
// single result, spatial ones running extremes over load rows. The stress checks return the
// material letter, or 0 when none was made. Two variables remember which warnings were shown until
// Stabnachweis_zuruecksetzen clears them.
int Abgelehnter_Stab = 0;
int PL_gemeldet = 0;

bool ist(double Code, const char *Art) { return Code == Querschnittscode(Art); }

// Section rows count from 1, so 0 can report a missing member, table or row.
int Zeile_von(int m) {
  if (m < 1 || m > nStab || !StabQuer || !QuerWerte || !QuerMasse) return 0;
  const int s = StabQuer[m];
  return s >= 1 && s <= nQuerAngelegt ? s : 0;
}

Materialsatz Material_von(int m) {
  Materialsatz Mat;
  // After a failed lookup the record is replaced by a default one, so nothing half filled gets
  // out.
  if (m < 1 || m > nStab || !StabMaterial || !Material_holen(StabMaterial[m], Mat)) Mat = Materialsatz{};
  return Mat;
}

// Routine of the section table for a kind, with the dimensions d[1..6]; 0 when the kind
// is not one of the standard shapes (rolled-profile lookup), -1 for IN.
int Standardform_nachweisen(const Materialsatz &Mat, double Art, const double *d, bool raeumlich,
                            const Schnittkraefte6 &F, Nachweisstellen &P, Nachweiswerte &W) {
  if (ist(Art, "DT") || ist(Art, "IB"))
    return Spannungspunkte_IQuerschnitt_berechnen(Mat, d[1], d[2], d[3], d[4], d[5], d[6], F, P, W);
  // The T shapes are three-plate sections with one plate of zero thickness. That plate still gets
  // the web's width d[1], so the Mz stress at the free end is taken at the web's edge. d[2] is the
  // total height: 0.6 with a flange of 0.2 leaves a web of 0.4.
  if (ist(Art, "PB"))
    return Spannungspunkte_IQuerschnitt_berechnen(Mat, d[1], 0, d[1], d[2] - d[4], d[3], d[4], F, P, W);
  if (ist(Art, "BP"))
    return Spannungspunkte_IQuerschnitt_berechnen(Mat, d[3], d[4], d[1], d[2] - d[4], d[1], 0, F, P, W);
  if (ist(Art, "RQ")) return Spannungspunkte_Rechteck_berechnen(Mat, d[1], d[2], 1.5, F, P, W);
  if (ist(Art, "SQ")) return Spannungspunkte_Rechteck_berechnen(Mat, d[1], d[2], 1.0, F, P, W);
  if (ist(Art, "RR") || ist(Art, "DM")) return Spannungspunkte_Rohr_berechnen(Mat, d[1], d[2], F, P, W);
  if (ist(Art, "HP")) return Spannungspunkte_Hohlkasten_berechnen(Mat, d[1], d[2], d[3], F, P, W);
  if (ist(Art, "QR")) return Spannungspunkte_Hohlkasten_berechnen(Mat, d[1], d[1], d[3], F, P, W);
  // The octagon is open to the spatial check; in the plane it ends at 0 and so goes on to the
  // profile lookup.
  if (raeumlich && ist(Art, "P8")) return Spannungspunkte_Achteck_berechnen(Mat, d[1], d[2], d[3], F, P, W);
  if (ist(Art, "IN")) return -1;
  return 0;
}

// Rolled profile by the section name; 0 when it is not found or not steel.
int Walzprofil_nachweisen(const Materialsatz &Mat, int Zeile, const Schnittkraefte6 &F, Nachweisstellen &P,
                          Nachweiswerte &W) {
  if (Mat.Art != 'S' || Zeile < 0 || Zeile >= static_cast<int>(QuerName.size())) return 0;
  Profilsatz Pr;
  Pr.Name = QuerName[Zeile];
  if (Pr.Name.empty() || !Profil_suchen(&Pr)) return 0;
  // The first letter picks the formulas; a profile found under another letter counts as not
  // handled.
  if (Pr.Name[0] == 'U') return Walzprofil_U_nachweisen(Mat, Pr, F, P, W);
  if (Pr.Name[0] == 'I' || Pr.Name[0] == 'H') return Walzprofil_I_nachweisen(Mat, Pr, F, P, W);
  return 0;
}

bool geprueftes_Material(char K) {
  if (K == 'H' || K == 'S' || K == 'M') return true;
  return (K == 'B' || K == 'C') && Betonspannungsnachweis;
}

// Kind and dimensions of the member's section at x, a tapered one interpolated; false
// when a tapered section cannot be formed. Rolled profiles have the kind 0.
bool Querschnitt_an_Stelle(int m, int Zeile, double x, double &Art, double d[7]) {
  Art = QuerWerte[Zeile][0];
  for (int k = 1; k <= 6; ++k) d[k] = QuerMasse[Zeile][k];
  if (!ist(Art, "VD")) return true;
  Art = Querschnitt_interpolieren(m, x, d);
  return Art != 0;
}

}  // namespace

void Stabnachweis_zuruecksetzen() { Abgelehnter_Stab = 0, PL_gemeldet = 0; }

void Torsion_PL_melden() {
  if (PL_gemeldet) return;
  // Set before the message appears, so a call made while it is open returns at once.
  PL_gemeldet = 1;
  Meldung_zeigen(Meldung_Warnung, "Fehler",
                 "Bei Torsionsbeanspruchung\nist der Querschnittstyp PL unzulässig!");
}

double Querschnitt_interpolieren(int m, double x, double Masse[7]) {
  const int Zeile = Zeile_von(m);
  if (!Zeile || !StabLaenge) return 0;
  const double L = StabLaenge[m];
  if (L <= 0.001) return 0;
  if (Zeile >= static_cast<int>(QuerMasseNamen.size())) return 0;
  double Art[2] = {0, 0}, d[2][7] = {};
  for (int e = 0; e < 2; ++e) {
    const std::string &Name = QuerMasseNamen[Zeile][e + 1];
    if (Name.empty()) return 0;
    Profilsatz Pr;
    Pr.Name = Name;
    // A rolled profile at an end is rewritten as three plates without its fillets, so that it can
    // be interpolated: h = 200 mm and t = 15 mm leave a web of 0.17 m. This lookup goes before the
    // search in the section rows.
    if (Profil_suchen(&Pr)) {
      Art[e] = Querschnittscode("DT");
      const double b = Pr.b / 1000, t = Pr.t / 1000;
      d[e][1] = b, d[e][2] = t, d[e][3] = Pr.s / 1000, d[e][4] = Pr.h / 1000 - 2 * t, d[e][5] = b,
      d[e][6] = t;
      continue;
    }
    for (int r = 1; r <= nQuer && r < static_cast<int>(QuerName.size()); ++r) {
      // The tapered row itself is skipped, or it could supply its own dimensions as one of its
      // ends.
      if (r == Zeile || QuerName[r] != Name) continue;
      Art[e] = QuerWerte[r][0];
      for (int k = 1; k <= 6; ++k) d[e][k] = QuerMasse[r][k];
      break;
    }
  }
  // Dimensions are paired by index, which needs the same kind at both ends. A name that was not
  // found leaves the kind 0 and fails here.
  if (Art[0] == 0 || Art[0] != Art[1]) return 0;
  // Without Masse the caller gets just the kind. Otherwise 0.4 at the start and 0.8 at the end of
  // 10 m give 0.5 at x = 2.5.
  if (Masse)
    for (int k = 1; k <= 6; ++k) Masse[k] = Linear_interpolieren(0, L, d[0][k], d[1][k], x);
  return Art[0];
}

char Spannungen_nachweisen(int m, double x, double N, double V, double M, double Mt, Nachweiswerte &W,
                           Nachweisstellen &P) {
  const int Zeile = Zeile_von(m);
  if (!Zeile || !StabLaenge || StabLaenge[m] <= 0.001) return 0;
  const Materialsatz Mat = Material_von(m);
  if (!geprueftes_Material(Mat.Art)) return 0;
  const double hL = HalbeLagerBreiteLi ? HalbeLagerBreiteLi[m] : 0,
               hR = HalbeLagerBreiteRe ? HalbeLagerBreiteRe[m] : 0;
  // Within the half support widths no stress is formed: the letter is returned and W stays as the
  // caller passed it.
  if (x < hL || x > StabLaenge[m] - hR) return Mat.Art;
  auto klein = [](double &v) {
    if (std::fabs(v) < 1e-5) v = 0;
  };
  klein(N), klein(V), klein(M);
  Schnittkraefte6 F;
  F.N = N, F.Vz = V, F.My = M, F.Mt = Mt;
  // Here the plane forces act about the section's other axis: V becomes Vy and M becomes -Mz. Vz
  // and My have to be cleared, or the load would count twice.
  if (QuerMinusZ && QuerMinusZ[Zeile]) F.Vy = V, F.Vz = 0, F.My = 0, F.Mz = -M;
  double d[7], Art = 0;
  if (!Querschnitt_an_Stelle(m, Zeile, x, Art, d)) return 0;
  const int r = Standardform_nachweisen(Mat, Art, d, false, F, P, W);
  if (r < 0) return 0;
  if (r == 0 && !Walzprofil_nachweisen(Mat, Zeile, F, P, W)) return 0;
  return Mat.Art;
}

char Spannungen3D_nachweisen(int m, double x, int erste, const Schnittkraefte6 &F0, Nachweiswerte &Lauf,
                             Nachweisstellen &LaufP) {
  const int Zeile = Zeile_von(m);
  if (!Zeile || !StabLaenge || StabLaenge[m] <= 0.001) return 0;
  Nachweiswerte W;
  Nachweisstellen P{};
  Schnittkraefte6 F = F0;
  if (QuerMinusZ && QuerMinusZ[Zeile]) {
    // The same quarter turn as in the plane check: Vy takes Vz, Vz takes -Vy, My takes Mz and Mz
    // takes -My. The signs follow the swap because they belong to the former Vy and My.
    std::swap(F.Vy, F.Vz), std::swap(F.My, F.Mz);
    F.Vz = -F.Vz, F.Mz = -F.Mz;
  }
  const Materialsatz Mat = Material_von(m);
  if (!geprueftes_Material(Mat.Art)) return 0;
  double d[7], Art = 0;
  if (!Querschnitt_an_Stelle(m, Zeile, x, Art, d)) return 0;
  int r = Standardform_nachweisen(Mat, Art, d, true, F, P, W);
  // The -1 of IN goes on to the lookup here, whereas the plane check gives up on it.
  if (r <= 0) {
    // Rolled-profile lookup: steel only; an unknown name keeps at least its axial stress.
    if (Mat.Art != 'S') return 0;
    if (!Walzprofil_nachweisen(Mat, Zeile, F, P, W)) Normalspannung_nachweisen(Mat, Zeile, F, P, W);
  }
  const double u = Lauf.Ausnutzung;
  Spannungsextrema_fortschreiben(erste, P, W, Lauf, LaufP);
  if (W.Ausnutzung > u) Lauf.Ausnutzung = W.Ausnutzung, LaufP[5] = P[5];
  return Mat.Art;
}

int Querschnitt3D_nachweisen(FILE *f, int Druck, int m, double x, const double (*R)[7], Nachweiswerte &Stab,
                             Nachweisstellen &StabP) {
  // R[0][1] is a switch, not a force: nonzero means one row, otherwise rows 1 to 12 are read.
  const int Reihen = R[0][1] != 0 ? 1 : 12;
  const int ms = std::abs(m);
  const Materialsatz Mat = Material_von(ms);
  Nachweiswerte W;
  Nachweisstellen P{};
  char K = Mat.Art;
  if ((K == 'B' || K == 'C') && !Betonspannungsnachweis) return 0;
  if (!geprueftes_Material(K)) return 0;
  for (int r = 1; r <= Reihen; ++r) {
    Schnittkraefte6 F;
    // In the row Mt stands before the two bending moments, unlike in Schnittkraefte6.
    F.N = R[r][1], F.Vy = R[r][2], F.Vz = R[r][3], F.Mt = R[r][4], F.My = R[r][5], F.Mz = R[r][6];
    // With erste = 1 from the first row on, the extremes start at the zeros of W, so sig_D ends at
    // 0 or below and sig_Z at 0 or above. K keeps the answer of the last row.
    K = Spannungen3D_nachweisen(ms, x, 1, F, W, P);
  }
  if (W.sig_D < Stab.sig_D) Stab.sig_D = W.sig_D, StabP[1] = P[1];
  if (W.sig_Z > Stab.sig_Z) Stab.sig_Z = W.sig_Z, StabP[2] = P[2];
  if (W.tau > Stab.tau) Stab.tau = W.tau, StabP[3] = P[3];
  if (W.sig_V > Stab.sig_V) Stab.sig_V = W.sig_V, StabP[4] = P[4];
  if (W.Ausnutzung > Stab.Ausnutzung) Stab.Ausnutzung = W.Ausnutzung, StabP[5] = P[5];
  // Passing 0 as the member lets the print show an excess without setting StabBemessen.
  if (Druck && f) Spannungsnachweis_drucken(f, K, 0, W, P);
  return 1;
}

int Spannungsnachweis_drucken(FILE *f, char Art, int m, const Nachweiswerte &W, const Nachweisstellen &) {
  if (!f) return 1;
  const char *Name = "                    ";
  auto markieren = [&]() {
    if (m >= 1 && m <= nStab && StabBemessen) StabBemessen[m] = 1;
  };
  switch (Art) {
    case 'S':
      std::fprintf(f,
                   englisch ? "%s         sig_D    sig_Z      tau    sig_V     Ratio\n"
                            : "%s         sig_D    sig_Z      tau    sig_V     Ausn.\n",
                   Name);
      // At 0 no equivalent stress was required; the gap is as wide as the missing column and keeps
      // the ratio in its place.
      if (W.sig_V > 0)
        std::fprintf(f, "                            %6.1lf   %6.1lf   %6.1lf   %6.1lf    %5.2lf", W.sig_D,
                     W.sig_Z, W.tau, W.sig_V, W.Ausnutzung);
      else
        std::fprintf(f, "                            %6.1lf   %6.1lf   %6.1lf             %5.2lf", W.sig_D,
                     W.sig_Z, W.tau, W.Ausnutzung);
      // The limit suits the two printed decimals: 1.004 prints as 1.00 and passes, 1.006 prints as
      // 1.01 and is marked.
      if (W.Ausnutzung > 1.005) {
        std::fputs(" ??\n", f);
        markieren();
      } else {
        std::fputs("\n", f);
      }
      break;
    case 'H':
      std::fprintf(f,
                   englisch ? "%s                  sig_D    sig_Z      tau    Ratio\n"
                            : "%s                  sig_D    sig_Z      tau    Ausn.\n",
                   Name);
      std::fprintf(f, "                                     %6.1lf   %6.1lf   %6.1lf    %5.2lf", W.sig_D,
                   W.sig_Z, W.tau, W.Ausnutzung);
      if (W.Ausnutzung > 1.0) {
        std::fputs(" ??\n", f);
        markieren();
      } else {
        std::fputs(" \n", f);
      }
      break;
    case 'M':
      // Aluminium has no design strength in its record: stresses only.
      std::fprintf(f,
                   englisch ? "%s         sig_D    sig_Z      tau    sig_V  (no ratio)\n"
                            : "%s         sig_D    sig_Z      tau    sig_V  (ohne Ausn.)\n",
                   Name);
      std::fprintf(f, "                            %6.1lf   %6.1lf   %6.1lf   %6.1lf\n", W.sig_D, W.sig_Z,
                   W.tau, W.sig_V);
      break;
    case 'B':
    case 'C':
      if (Betonspannungsnachweis) {
        std::fprintf(f, "%s                  sig_D    sig_Z      tau   \n", Name);
        std::fprintf(f, "                                     %6.1lf   %6.1lf   %6.1lf     \n", W.sig_D,
                     W.sig_Z, W.tau);
        break;
      }
      [[fallthrough]];
    // Concrete also ends here when its stress check is switched off, as does the 0 of a failed
    // check.
    default:
      std::fputs(englisch ? "Individual dimensioning necessary\n" : "Individuelle Bemessung erforderlich\n",
                 f);
  }
  return 1;
}

int Querschnitt_nachweisen(FILE *, int m, int Typ, double x, double N, double V, double e, double f2,
                           double M, double Werte[10], double *Hebelarmfaktor, char *Text) {
  const int Zeile = Zeile_von(m);
  if (!Zeile) return 0;
  const Materialsatz Mat = Material_von(m);
  const bool Beton = Mat.Art == 'B' || Mat.Art == 'C';
  if (QuerMinusZ && QuerMinusZ[Zeile] && Beton) {
    // The points of a member are checked one after another; remembering the refused member gives
    // one message for such a run. Werte is not touched on this path.
    if (m != Abgelehnter_Stab)
      Meldung_zeigen(Meldung_Warnung, "Fehler",
                     "Für die Stahlbetonbemessung ist der\nQuerschnitstyp   ...-z unzulässig !");
    Abgelehnter_Stab = m;
    return 0;
  }
  if (Text) Text[0] = '\0';
  double Mt = 0;
  // For Typ 2 the parameter N carries the torsional moment, so the axial force becomes 0.
  if (Typ == 2) Mt = N, N = 0;
  // Cleared before the checks, so a failed stress check leaves zeros. Werte[0] is not touched.
  for (int k = 1; k <= 9; ++k) Werte[k] = 0;
  *Hebelarmfaktor = 0.9;
  if (!Beton || Betonspannungsnachweis) {
    Nachweiswerte W;
    Nachweisstellen P{};
    const char K = Spannungen_nachweisen(m, x, N, V, M, Mt, W, P);
    if (!K) return 0;
    Werte[1] = W.sig_D, Werte[2] = W.sig_Z, Werte[3] = W.tau, Werte[4] = W.sig_V, Werte[5] = W.Ausnutzung;
    // This is a letter code, while the concrete design below returns bit flags; the caller has to
    // know which branch applied. Inside a support width the letter comes with zeros in Werte.
    return K;
  }
  int Flags = 0;
  // Bending goes first because the shear design is given the lever arm factor that this call can
  // change from its start value 0.9.
  if (Biegung_bemessen(m, x, N, V, M, &Werte[1], &Werte[2], &Werte[6], Hebelarmfaktor) > 0)
    Bit_setzen(1, &Flags);
  const int S = Mat.Art == 'C' ? Schub_bemessen_neu(m, x, N, V, e, f2, M, Mt, *Hebelarmfaktor, Werte)
                               : Schub_bemessen_alt(m, x, V, e, f2, Mt, M, *Hebelarmfaktor, Werte);
  // Bits 2 to 4 are passed on from the shear design; bit 1 stands for a bending result above 0.
  for (int b = 2; b <= 4; ++b)
    if (Bit_testen(b, S)) Bit_setzen(b, &Flags);
  return Flags;
}
