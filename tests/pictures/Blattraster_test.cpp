// Result-sheet grid: columns, rows, cell size and cell order, worked out by hand from
// the grid rule (upright sheet 185 x 260 mm, turned 260 x 175 mm, gaps 10 and 7.5 mm).
#include "pictures/Blattraster.h"

#include <cmath>

#include "Bildtest.h"

using Blattrastertest = Bildtest;

namespace {
Rastervorgabe Vorgabe(int n, double dx, double dy, bool quer) {
  Rastervorgabe v;
  v.Bilder = n;
  v.dx = dx;
  v.dy = dy;
  v.Breite = quer ? 260 : 185;
  v.Hoehe = quer ? 175 : 260;
  v.Abstand_h = 10;
  v.Abstand_v = 7.5;
  v.Faelle = 1;
  v.Lastblock = 1;
  v.quer = quer;
  return v;
}
}  // namespace

TEST_F(Blattrastertest, ColumnsRowsAndCellSizes) {
  struct Fall {
    const char *Name;
    Rastervorgabe v;
    int Spalten, Zeilen, Leer;
    double Breite, Hoehe, Bezug;
  };
  Rastervorgabe fest1 = Vorgabe(3, 5, 5, false);
  fest1.Spalten_fest = 1;
  Rastervorgabe fest_zeilen = Vorgabe(5, 5, 5, false);
  fest_zeilen.Spalten_fest = -2;
  Rastervorgabe ohne_Lasten = Vorgabe(1, 10, 5, false);
  ohne_Lasten.Faelle = 0;
  ohne_Lasten.Lastblock = 0;
  Rastervorgabe Lastgruppen = Vorgabe(5, 5, 5, false);
  Lastgruppen.Lastblock = 0;
  const Fall Faelle[] = {
      // Horizontal beam: one column; n = 3 is shaped as 4, then the empty row goes.
      {"beam", Vorgabe(3, 10, 0, false), 1, 3, 0, 165, 230.0 / 3, 1.0},
      // Vertical column: one row of 4, too wide for 40 mm cells, so 2 x 2 with a blank cell.
      {"column", Vorgabe(3, 0, 10, false), 2, 2, 1, 77.5, 118.75, 1.0},
      // The same column on a turned sheet: one row, the fourth column goes.
      {"column turned", Vorgabe(3, 0, 10, true), 3, 1, 0, 220.0 / 3, 160, 1.0},
      // Square: rows = int(sqrt(4 * 185 / 260)) + 1 = 2.
      {"square", Vorgabe(4, 5, 5, false), 2, 2, 0, 77.5, 118.75, 0.5},
      // Five pictures: shaped as 6, 3 rows of 2, one cell blank.
      {"five", Vorgabe(5, 5, 5, false), 2, 3, 1, 77.5, 230.0 / 3, 0.5},
      // Eight pictures of a beam: 8 rows would be lower than 40 mm, so 2 columns of 4.
      {"eight", Vorgabe(8, 10, 0, false), 2, 4, 0, 77.5, 55.625, 1.0},
      // Long beam on a turned sheet: 4 rows too low, so 2 x 2.
      {"long turned", Vorgabe(4, 20, 1, true), 2, 2, 0, 115, 76.25, 2.0},
      // All points coincide: a square structure, one cell.
      {"point", Vorgabe(1, 0, 0, false), 1, 1, 0, 165, 245, 0.0},
      // One fixed column with three pictures: three rows, not four.
      {"fixed column", fest1, 1, 3, 0, 165, 230.0 / 3, 0.5},
      // Two fixed rows: ceil(6 / 2) = 3 columns; blank cells stay at the end.
      {"fixed rows", fest_zeilen, 3, 2, 0, 145.0 / 3, 118.75, 0.5},
      // No load cases: the system alone in the upper of two rows.
      {"no loads", ohne_Lasten, 1, 2, 0, 165, 118.75, 1.0},
      // Load groups without a LAFA block: never fewer cells than pictures.
      {"load groups", Lastgruppen, 2, 3, 1, 77.5, 230.0 / 3, 0.5},
  };
  for (const Fall &f : Faelle) {
    const Blattraster r = Blattraster_bestimmen(f.v);
    EXPECT_EQ(r.Spalten, f.Spalten) << f.Name;
    EXPECT_EQ(r.Zeilen, f.Zeilen) << f.Name;
    EXPECT_EQ(r.Leer, f.Leer) << f.Name;
    EXPECT_NEAR(r.Zellenbreite, f.Breite, 1e-9) << f.Name;
    EXPECT_NEAR(r.Zellenhoehe, f.Hoehe, 1e-9) << f.Name;
    EXPECT_NEAR(r.Bezugslaenge, f.Bezug, 1e-12) << f.Name;
    EXPECT_GE(r.Spalten * r.Zeilen, std::max(r.Bilder, 1)) << f.Name;
  }
}

TEST_F(Blattrastertest, EveryCountFitsItsGrid) {
  for (int quer : {0, 1})
    for (int n = 0; n <= 24; ++n)
      for (double dx : {0.0, 0.1, 1.0, 10.0, 1000.0})
        for (double dy : {0.0, 0.1, 1.0, 10.0, 1000.0}) {
          const Blattraster r = Blattraster_bestimmen(Vorgabe(n, dx, dy, quer));
          ASSERT_GE(r.Spalten, 1);
          ASSERT_GE(r.Zeilen, 1);
          ASSERT_GE(r.Spalten * r.Zeilen - r.Leer, n) << n << " " << dx << " " << dy;
          ASSERT_TRUE(std::isfinite(r.Zellenbreite) && std::isfinite(r.Zellenhoehe));
        }
}

TEST_F(Blattrastertest, CellsFollowTextFieldInsertedSystemAndPicturesInReadingOrder) {
  // Five pictures in 3 rows of 2: they fill row by row from the top-left cell, the blank
  // cell is the last one.
  const Blattraster r = Blattraster_bestimmen(Vorgabe(5, 5, 5, false));
  const Zellverteilung z = Zellen_verteilen(r, 1, 0, 1, 3);
  EXPECT_EQ(z.Textfeld, (Zellplatz{1, 1}));
  EXPECT_EQ(z.Einfuegung, (Zellplatz{}));
  EXPECT_EQ(z.System, (Zellplatz{2, 1}));
  EXPECT_EQ(z.Bilder, (std::vector<Zellplatz>{{1, 2}, {2, 2}, {1, 3}}));

  // Origins: x = 15 + c * 10 + (c - 1) * 77.5, y = 22 + 260 - (7.5 + 230/3) * r.
  double x, y;
  Zellenursprung(r, z.System, x, y);
  EXPECT_NEAR(x, 15 + 20 + 77.5, 1e-9);
  EXPECT_NEAR(y, 22 + 260 - (7.5 + 230.0 / 3), 1e-9);
  Zellenursprung(r, z.Bilder.back(), x, y);
  EXPECT_NEAR(x, 25, 1e-9);
  EXPECT_NEAR(y, 22 + 260 - 3 * (7.5 + 230.0 / 3), 1e-9);
  EXPECT_NEAR(y, 22 + 7.5, 1e-9);  // the last row ends one gap above the area's lower edge

  // A fixed layout starts at the first cell.
  Rastervorgabe v = Vorgabe(3, 5, 5, false);
  v.Spalten_fest = 2;
  const Zellverteilung f = Zellen_verteilen(Blattraster_bestimmen(v), 0, 1, 1, 1);
  EXPECT_EQ(f.Einfuegung, (Zellplatz{1, 1}));
  EXPECT_EQ(f.System, (Zellplatz{2, 1}));
  EXPECT_EQ(f.Bilder, (std::vector<Zellplatz>{{1, 2}}));
}
