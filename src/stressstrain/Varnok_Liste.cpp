// Result list of the stress-strain module.
#include "stressstrain/Varnok_Liste.h"

#include <cmath>
#include <vector>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Token_hilfen.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Querschnitt.h"

// Prints the text tables of the result file and computes the modulus-weighted section values they
// show. Materialliste_drucken comes once before the cases and calls Flaechenwerte_berechnen, which
// fills Varnok_Werte and also sets the shared centroid and principal angle. Punkttabelle_drucken
// follows per case and only reads, so the plane and the strain, stress and force arrays must
// already belong to that case. Lengths are in m and forces in MN throughout; conversion happens in
// the print statements. Contours, points, areas and materials count from 1.
Varnok_Flaechenwerte Varnok_Werte;

namespace {

// Returns a reference, so the substitute text is static and outlives the call. Number 0 and
// invalid numbers both print as NULL.
const std::string &Name(int m) {
  static const std::string NULL_Name = "NULL";
  return m > 0 && Material_gueltig(m) ? Varnok_Material[m].Name : NULL_Name;
}

// Decides whether a minus row is printed: a material whose name contains NULL counts as none, even
// if its number is valid.
bool hat_Minus(int m) { return m > 0 && Material_gueltig(m) && !enthaelt(Varnok_Material[m].Name, "NULL"); }

// A missing material has modulus 0 and so adds no stiffness to the weighted sums.
double Modul(int m) { return m > 0 && Material_gueltig(m) ? Varnok_Material[m].E : 0; }

void Materialien_drucken(FILE *f) {
  for (auto &e : Varnok_Material) e.benutzt = 0;
  // The mark goes to the entry found under the material's name, so entries sharing a name appear
  // once in the list. If the search finds nothing, the entry itself is marked.
  auto markieren = [](int m) {
    if (m <= 0 || !Material_gueltig(m)) return;
    const int n = Material_vorhanden(Varnok_Material[m].Name);
    Varnok_Material[n > 0 ? n : m].benutzt = 1;
  };
  for (int c = 1; c <= nVarnok_Kontur; ++c)
    markieren(Varnok_Poly_Info[c][1]), markieren(Varnok_Poly_Info[c][2]);
  for (int j = 1; j <= nVarnok_Punkt; ++j)
    markieren(Varnok_Punkt_Info[j][1]), markieren(Varnok_Punkt_Info[j][2]);
  Trennlinie_drucken(f, 72, '=');
  std::fputs("Material-   | E-Modul |   Spannungs-Dehnungs-Linie       | Werte für:\n", f);
  std::fputs("Name        |   für   |       ohne Vordehnung     Form   | Gamma-M\n", f);
  std::fputs("            |Zustand I| Punkt  eps       sig     rechts  | Vordehnung\n", f);
  std::fputs("            |  [MPa]  |  i   [mm/m]     [MPa]     von i  | Kriechen\n", f);
  static const char *Formen[] = {"blockförmig", "linear", "quadratisch", "kubisch"};
  for (int m = 1; m <= nVarnok_Material; ++m) {
    const auto &e = Varnok_Material[m];
    if (!e.benutzt) continue;
    Trennlinie_drucken(f, 72, '.');
    const char *n = e.Name.c_str();
    const char *Zeile = nullptr;
    // The number ranges are tested before the name prefixes, so materials 1 to 20 get their fixed
    // line whatever they are called. If no case applies, Zeile stays null and the stress-strain
    // line is printed point by point.
    if (m >= 1 && m <= 6)
      Zeile = "%-12.12s%8.0lf     DIN 1045, Bild 11 + Tabelle 12    Gam-M=%5.2lf\n";
    else if (m >= 7 && m <= 20)
      Zeile = "%-12.12s%8.0lf     DIN 1045-1, Bild 23 + Gl.(67)     Gam-M=%5.2lf\n";
    else if (beginnt_mit(e.Name, "E-"))
      Zeile = "%-12.12s%8.0lf     elastisch, zug- und druckfest     Gam-M=%5.2lf\n";
    else if (beginnt_mit(e.Name, "Z-"))
      Zeile = "%-12.12s%8.0lf     elastisch, nur zugfest            Gam-M=%5.2lf\n";
    else if (beginnt_mit(e.Name, "D-"))
      Zeile = "%-12.12s%8.0lf     elastisch, nur druckfest          Gam-M=%5.2lf\n";
    if (Zeile) {
      std::fprintf(f, Zeile, n, e.E, e.GammaM);
      if (e.Vordehnung != 0)
        std::fprintf(f, "                                                           eps-o=%-8.5lf\n",
                     e.Vordehnung);
    } else {
      // k sections have k + 1 points: with k = 2, rows 1 and 2 carry the form of the section to
      // their right, and row 3 closes the line and shows the prestrain instead.
      const int k = e.nAbschnitte;
      // An index or form number outside the tables is shown as linear, which keeps the access to
      // Formen within its four entries.
      auto Form = [&](int i) {
        const int a = i >= 1 && i < static_cast<int>(e.Abschnittsform.size()) ? e.Abschnittsform[i] : 1;
        return Formen[a >= 0 && a <= 3 ? a : 1];
      };
      for (int i = 1; i <= k + 1 && i < static_cast<int>(e.eps.size()); ++i) {
        if (i == 1)
          std::fprintf(f, "%-12.12s%8.0lf   %2i %8.2lf %9.2lf %12.12s  Gam-M=%5.2lf\n", n, e.E, 1,
                       e.eps[1] * 1000, e.sig[1], Form(1), e.GammaM);
        else if (i <= k)
          std::fprintf(f, "                       % 2i %8.2lf %9.2lf %12.12s\n", i, e.eps[i] * 1000, e.sig[i],
                       Form(i));
        else
          std::fprintf(f, "                       % 2i %8.2lf %9.2lf               eps-o=%-8.5lf\n", i,
                       e.eps[i] * 1000, e.sig[i], e.Vordehnung);
        // Two end points do not show the curvature of a quadratic section, so a row for its middle
        // is added. Between -2 and 0 mm/m this is the stress at -1 mm/m.
        if (i <= k && e.Abschnittsform[i] == 2) {
          const double em = (e.eps[i] + e.eps[i + 1]) / 2;
          std::fprintf(f, "                          %8.2lf %9.2lf \n", em * 1000, Materialspannung(m, em));
        }
      }
    }
    if (e.Kriechzahl != 0)
      std::fprintf(f, "                                                           phi-k=%-5.3lf\n",
                   e.Kriechzahl);
  }
  Trennlinie_drucken(f, 72, '=');
  std::fputs("\n", f);
}

void Geometrie_drucken(FILE *f) {
  const bool yz = Varnok_Achsen_yz != 0;
  for (int c = 1; c <= nVarnok_Kontur; ++c) {
    Trennlinie_drucken(f, 72, '-');
    std::fputs(yz ? "Kontur Punkt     y         z      Material-li   Material-re\n"
                  : "Kontur Punkt     x         y      Material-li   Material-re\n",
               f);
    std::fprintf(f, "  %2i    i       cm        cm      %8.8s         %8.8s\n", c,
                 Name(Varnok_Poly_Info[c][1]).c_str(), Name(Varnok_Poly_Info[c][2]).c_str());
    Trennlinie_drucken(f, 72, '-');
    for (int i = 1; i <= Varnok_Index[c]; ++i)
      std::fprintf(f, "      %3i   %7.1f   %7.1f \n", i, Varnok_Poly_x[c][i] * 100,
                   Varnok_Poly_y[c][i] * 100);
  }
  if (nVarnok_Punkt > 0) {
    Trennlinie_drucken(f, 72, '-');
    std::fputs(yz ? "Punktfläche        Material           y       z       A\n"
                  : "Punktfläche        Material           x       y       A\n",
               f);
    std::fputs("  i            li          re         cm      cm     cm^2   \n", f);
    Trennlinie_drucken(f, 72, '-');
    for (int j = 1; j <= nVarnok_Punkt; ++j) {
      std::fprintf(f, "%3i      ", j);
      // A material equal to that of the row above is printed as dots, separately for plus and
      // minus. The first row has no predecessor and prints both names.
      const int p = Varnok_Punkt_Info[j][1], m = Varnok_Punkt_Info[j][2];
      if (j > 1 && p == Varnok_Punkt_Info[j - 1][1])
        std::fputs("      ..     ", f);
      else
        std::fprintf(f, " %-12.12s", Name(p).c_str());
      if (j > 1 && m == Varnok_Punkt_Info[j - 1][2])
        std::fputs("     ..     ", f);
      else
        std::fprintf(f, "%-12.12s", Name(m).c_str());
      std::fprintf(f, "%7.1f %7.1f %7.1f \n", Varnok_Punkt_x[j] * 100, Varnok_Punkt_y[j] * 100,
                   Varnok_Punkt_A[j] * 10000);
    }
  }
  std::fputs("\n", f);
}

}  // namespace

void Extremstellen_suchen(int von, int bis, const double *w, int *i_min, int *i_max) {
  *i_min = *i_max = von;
  if (bis - von <= 1) return;
  // Both bounds are inclusive and the results are indices into w itself, not offsets from von.
  // Strict comparisons keep the first of equal values: 0.1, -0.3, -0.3, 0.2 at 1 to 4 gives i_min
  // = 2 and i_max = 4.
  for (int i = von; i <= bis; ++i) {
    if (w[i] < w[*i_min]) *i_min = i;
    if (w[i] > w[*i_max]) *i_max = i;
  }
}

// Sums the areas and moments over contour edges and point areas, each weighted with its modulus
// relative to E_Bezug, then shifts them to the centroid and turns them to the principal axes.
// Returns the reference modulus, or 0 with all values left at zero when there is none.
double Flaechenwerte_berechnen() {
  Varnok_Flaechenwerte &w = Varnok_Werte;
  w = Varnok_Flaechenwerte{};
  // The first contour sets the reference, by its plus material or, if that number is 0, by its
  // minus material. Point areas are consulted only when there is no contour.
  if (nVarnok_Kontur >= 1)
    w.E_Bezug = Varnok_Poly_Info[1][1] ? Modul(Varnok_Poly_Info[1][1]) : Modul(Varnok_Poly_Info[1][2]);
  else if (nVarnok_Punkt >= 1)
    w.E_Bezug = Varnok_Punkt_Info[1][1] ? Modul(Varnok_Punkt_Info[1][1]) : Modul(Varnok_Punkt_Info[1][2]);
  Varnok_Schwerpunkt[0] = Varnok_Schwerpunkt[1] = 0;
  Varnok_Hauptachsenwinkel = 0;
  // Without a reference modulus the factors E/E_ref have no meaning.
  if (!(w.E_Bezug > 0)) return 0;
  // The minus material is the one displaced and is subtracted. A bar with E = 200000 in a material
  // with E = 30000, which is also the reference, counts (200000 - 30000) / 30000 = 5.67 times its
  // area.
  auto Faktor = [&](int plus, int minus) { return (Modul(plus) - (minus ? Modul(minus) : 0)) / w.E_Bezug; };
  for (int c = 1; c <= nVarnok_Kontur; ++c) {
    const double f = Faktor(Varnok_Poly_Info[c][1], Varnok_Poly_Info[c][2]);
    const auto &x = Varnok_Poly_x[c];
    const auto &y = Varnok_Poly_y[c];
    // The last edge reads entry Varnok_Index[c] + 1, so the coordinate arrays must hold one entry
    // more than the count. It has to repeat the first point for the sums to describe a closed
    // outline.
    for (int k = 1; k <= Varnok_Index[c]; ++k) {
      const double u1 = x[k], v1 = y[k], u2 = x[k + 1], v2 = y[k + 1];
      // Signed cross product of the edge, so the direction of travel sets the sign of the
      // contour's share. The unit square run through (0,0), (1,0), (1,1), (0,1) has g = 0, 1, 1, 0
      // at f = 1, hence A = 1, Su = 0.5 and Iy0 = 1/3.
      const double g = (u1 * v2 - u2 * v1) * f;
      w.A += g / 2;
      w.Su += (u1 + u2) * g / 6;
      w.Sv += (v1 + v2) * g / 6;
      w.Iy0 += (v1 * v1 + v1 * v2 + v2 * v2) * g / 12;
      w.Iz0 += (u1 * u1 + u1 * u2 + u2 * u2) * g / 12;
      w.Iyz0 += (u1 * v1 + (u1 * v2 + u2 * v1) / 2 + u2 * v2) * g / 12;
    }
  }
  // Point areas enter with their position only; they have no moment of inertia of their own.
  for (int j = 1; j <= nVarnok_Punkt; ++j) {
    const double a = Faktor(Varnok_Punkt_Info[j][1], Varnok_Punkt_Info[j][2]) * Varnok_Punkt_A[j];
    const double u = Varnok_Punkt_x[j], v = Varnok_Punkt_y[j];
    w.A += a;
    w.Su += a * u;
    w.Sv += a * v;
    w.Iy0 += a * v * v;
    w.Iz0 += a * u * u;
    w.Iyz0 += a * u * v;
  }
  // Weighted areas can cancel to zero. The centroid then stays at the origin instead of being
  // divided by nothing.
  if (std::fabs(w.A) > 1e-20) {
    w.uS = w.Su / w.A;
    w.vS = w.Sv / w.A;
  }
  // Parallel axis theorem, from the input origin to the centroid: the unit square with Iy0 = 1/3,
  // A = 1 and vS = 0.5 gives Iy = 1/12.
  w.Iy = w.Iy0 - w.A * w.vS * w.vS;
  w.Iz = w.Iz0 - w.A * w.uS * w.uS;
  w.Iyz = w.Iyz0 - w.A * w.uS * w.vS;
  const double r = std::sqrt(std::pow((w.Iy - w.Iz) / 2, 2) + w.Iyz * w.Iyz);
  w.Imax = (w.Iy + w.Iz) / 2 + r;
  w.Imin = (w.Iy + w.Iz) / 2 - r;
  // Without a product moment the input directions are already principal, and only the larger
  // moment decides between 0 and 90 degrees. If the two are equal within rounding, every direction
  // is principal and the angle stays 0.
  if (std::fabs(w.Iyz) <= 1e-10) {
    if (w.Iy >= w.Iz)
      w.phi = 0;
    else
      w.phi = (w.Imax - w.Imin) / w.Imax <= 1e-9 ? 0 : 3.14159265358979323846 / 2;
  } else {
    // atan2 also handles Iy = Iz, where a plain quotient would divide by zero: a positive Iyz then
    // gives -45 degrees.
    w.phi = std::atan2(-w.Iyz, (w.Iy - w.Iz) / 2) / 2;
  }
  Varnok_Schwerpunkt[0] = w.uS;
  Varnok_Schwerpunkt[1] = w.vS;
  Varnok_Hauptachsenwinkel = w.phi;
  return w.E_Bezug;
}

void Materialliste_drucken(FILE *f, const std::string &Titel) {
  std::string Datum;
  Datum_holen(Datum);
  std::fprintf(f, "%-54.54s  %s\n", Titel.c_str(), Datum.c_str());
  Trennlinie_drucken(f, 72, '=');
  std::fputs("\n", f);
  Materialien_drucken(f);
  // The geometry tables are needed only when no case follows, since Punkttabelle_drucken repeats
  // the coordinates with the strains.
  if (nVarnok_LF < 1 || Varnok_LF_Art[1] <= 0) Geometrie_drucken(f);
  // Has to come before the output below, which reads Varnok_Werte through w. The factors 1e4 and
  // 1e8 there turn m² into cm² and m⁴ into cm⁴.
  const double E = Flaechenwerte_berechnen();
  const auto &w = Varnok_Werte;
  const bool yz = Varnok_Achsen_yz != 0;
  Trennlinie_drucken(f, 72, '=');
  std::fprintf(f, "Flächenwerte [cm], [cm²] ... für einen Bezugs-eModul =%7.0lf MN/m²\n", E);
  std::fprintf(f, "                A  = %7.3f\n", w.A * 1e4);
  std::fprintf(f,
               yz ? "Eingabesystem   Iy = %.4e     Iz = %.4e  Iyz = %.4e\n"
                  : "Eingabesystem   Ix = %.4e     Iy = %.4e  Iyz = %.4e\n",
               w.Iy0 * 1e8, w.Iz0 * 1e8, w.Iyz0 * 1e8);
  std::fprintf(f, "Hauptachsen  I-max = %.4e  I-min = %.4e  phi =%7.2lf° \n", w.Imax * 1e8, w.Imin * 1e8,
               w.phi * 180 / 3.14159265358979323846);
  std::fprintf(f,
               yz ? "Schwerpunkt     yS =%7.3lf,         zS =%7.3lf\n"
                  : "Schwerpunkt     xS =%7.3lf,         yS =%7.3lf\n",
               w.uS * 100, w.vS * 100);
  Trennlinie_drucken(f, 72, '=');
}

// The curvatures are per metre, while the printed formula takes cm and gives mm/m, hence the
// factor 1000 / 100 = 10. QS_kx = 0.002 prints as 0.02, which at 50 cm makes 1 mm/m, the same as
// 0.002 * 0.5 m.
void Punkttabelle_drucken(FILE *f) {
  const bool yz = Varnok_Achsen_yz != 0;
  std::fprintf(f,
               yz ? "Querschnittsdehungen: eps-Q [mm/m] = %+7.4f %+7.4f*y[cm] %+7.4f*z[cm] \n"
                  : "Querschnittsdehungen: eps-Q [mm/m] = %+7.4f %+7.4f*x[cm] %+7.4f*y[cm] \n",
               QS_eps0 * 1000, QS_kx * 10, QS_ky * 10);
  std::fputs("Materialdehungen:     eps-M = eps-Q + eps-o\n", f);
  auto Vordehnung = [](int m) { return m > 0 && Material_gueltig(m) ? Varnok_Material[m].Vordehnung : 0.0; };
  for (int c = 1; c <= nVarnok_Kontur; ++c) {
    const int n = Varnok_Index[c];
    if (n < 3) continue;
    const int p = Varnok_Poly_Info[c][1], m = Varnok_Poly_Info[c][2];
    Trennlinie_drucken(f, 72, '-');
    std::fprintf(f, "Kontur-%i   + Material = %s,   - Material = %s\n", c, Name(p).c_str(), Name(m).c_str());
    std::fputs("Punkt     y         z      eps-Q    eps.+M   sig.+M    eps.-M   sig.-M\n", f);
    std::fputs("  i       cm        cm     mm/m     mm/m     MN/m²     mm/m     MN/m²\n", f);
    Trennlinie_drucken(f, 72, '.');
    const auto &e = Varnok_Kontur_eps[c];
    // Both materials share the section strain at the point, and each adds its own prestrain: 1
    // mm/m with a prestrain of 0.005 gives 6 mm/m in the material.
    auto Zeile = [&](int i) {
      std::fprintf(f,
                   Varnok_Kurzliste ? "%3i   %7.1f   %7.1f  %7.2f  %7.2f  %7.2f"
                                    : "%3i   %7.1f   %7.1f  %7.2f  %7.2f   %7.2f",
                   i, Varnok_Poly_x[c][i] * 100, Varnok_Poly_y[c][i] * 100, e[i] * 1000,
                   (e[i] + Vordehnung(p)) * 1000, Varnok_Kontur_sig_plus[c][i]);
      if (hat_Minus(m))
        std::fprintf(f, "   %7.2f  %7.2f", (e[i] + Vordehnung(m)) * 1000, Varnok_Kontur_sig_minus[c][i]);
      std::fputs("\n", f);
    };
    // The short list keeps only the points of smallest and largest strain. If both searches give
    // the same index, one row is enough.
    if (Varnok_Kurzliste) {
      int a = 1, b = 1;
      Extremstellen_suchen(1, n, e.data(), &a, &b);
      Zeile(a);
      if (b != a) Zeile(b);
    } else {
      for (int i = 1; i <= n; ++i) {
        Zeile(i);
        std::fflush(f);
      }
    }
  }
  if (nVarnok_Punkt > 0) {
    Trennlinie_drucken(f, 72, '-');
    std::fputs("Punktflächen:\n", f);
    std::fputs(yz ? "+ Material        y       z       A     eps_Q  eps.+M   sig.+M      F \n"
                  : "+ Material        x       y       A     eps_Q  eps.+M   sig.+M      F \n",
               f);
    std::fputs("- Material                                     eps.-M   sig.-M       \n", f);
    Trennlinie_drucken(f, 72, '.');
    auto Zeile = [&](int j) {
      const int p = Varnok_Punkt_Info[j][1], m = Varnok_Punkt_Info[j][2];
      const double e = Varnok_Punkt_eps[j];
      std::fprintf(f, "+ %-12.12s", Name(p).c_str());
      std::fprintf(f, "%7.1f %7.1f %7.1f %7.2f %7.2f  %7.1f  %7.1f \n", Varnok_Punkt_x[j] * 100,
                   Varnok_Punkt_y[j] * 100, Varnok_Punkt_A[j] * 1e4, e * 1000, (e + Vordehnung(p)) * 1000,
                   Varnok_Punkt_sig_plus[j], Varnok_Punkt_Kraft[j] * 1000);
      // The second row repeats neither position nor force: Varnok_Punkt_Kraft holds one value per
      // area and is shown in the plus row.
      if (hat_Minus(m))
        std::fprintf(f, "- %-12.12s                                %7.2f  %7.1f\n", Name(m).c_str(),
                     (e + Vordehnung(m)) * 1000, Varnok_Punkt_sig_minus[j]);
    };
    if (!Varnok_Kurzliste) {
      for (int j = 1; j <= nVarnok_Punkt; ++j) Zeile(j);
    } else {
      // Groups are runs of neighbouring areas with the same pair of materials: pairs A, A, A, B,
      // B, B form the groups 1 to 3 and 4 to 6. The same pair appearing again later in the list
      // starts a new group.
      for (int von = 1; von <= nVarnok_Punkt;) {
        int bis = von;
        while (bis + 1 <= nVarnok_Punkt && Varnok_Punkt_Info[bis + 1][1] == Varnok_Punkt_Info[von][1] &&
               Varnok_Punkt_Info[bis + 1][2] == Varnok_Punkt_Info[von][2])
          ++bis;
        int a = von, b = von;
        // The whole strain array is passed together with the group's bounds, so a and b are area
        // numbers that Zeile can use directly.
        Extremstellen_suchen(von, bis, Varnok_Punkt_eps.data(), &a, &b);
        Zeile(a);
        if (b != a) Zeile(b);
        // bis is at least von, so the loop advances by one area or more on each pass and ends.
        von = bis + 1;
      }
    }
  }
  Trennlinie_drucken(f, 72, '=');
  std::fputs("\n", f);
  std::fflush(f);
}
