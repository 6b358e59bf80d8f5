// The result sheet of a calculated plane frame on the recording device: page frame,
// title strip, the text field in its cell, an inserted picture, the picture cells,
// and picture window 1 as it was found.
#include "Bildtest.h"
#include "pictures/Blattraster.h"

namespace {

class Ergebnisblatt : public Bildtest {
 protected:
  // The portal frame after a first-order run; system, loads and moments switched on,
  // and the text field of the input: four cells.
  void SetUp() override {
    Bildtest::SetUp();
    Ergebnisblatt_Rahmen();
  }
  const Aufruf *Textblock() const {
    const auto b = dc.der_Art(Aufrufart::Textblock);
    return b.size() == 1 ? b[0] : nullptr;
  }
  // The seven lines of frame and strip and the light-grey borders of the special cells,
  // drawn before the pictures.
  std::vector<std::array<int, 4>> Blattlinien() const {
    std::vector<std::array<int, 4>> r;
    int i = 0;
    for (const auto *a : dc.der_Art(Aufrufart::Linie))
      if (i++ < 7 || a->Zeichenstift.Farbe == Farbe_Grau[1])
        r.push_back({a->Punkte[0].x, a->Punkte[0].y, a->Punkte[1].x, a->Punkte[1].y});
    return r;
  }
  // The lines after the seven of frame and strip.
  static std::vector<std::array<int, 4>> Zellenlinien(const std::vector<std::array<int, 4>> &L) {
    return {L.begin() + 7, L.end()};
  }
  // The four lines of a rectangle with corners (x1, y1) and (x2, y2), as drawn.
  static std::vector<std::array<int, 4>> Rahmenlinien(int x1, int y1, int x2, int y2) {
    return {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
  }
};

}  // namespace

TEST_F(Ergebnisblatt, UprightSheetWithTextFieldCell) {
  Seite_vorbereiten();
  zeichnen(dc);
  // Extents 6 x 4 m on 185 x 260 mm: 2 columns of 2 rows, cells (185 - 30) / 2 wide and
  // (260 - 22.5) / 2 high; the reference length is 0.1 of the width.
  EXPECT_EQ(Blattraster_aktuell.Spalten, 2);
  EXPECT_EQ(Blattraster_aktuell.Zeilen, 2);
  EXPECT_EQ(Skala_Faktor, 77.5);
  EXPECT_EQ(Skala_Versatz, 118.75);
  EXPECT_EQ(Bild_Anzahl, 4);
  EXPECT_DOUBLE_EQ(Bezugslaenge, 0.6);
  EXPECT_EQ((std::vector<double>(Bild_Min_Max, Bild_Min_Max + 4)), (std::vector<double>{0, 6, 0, 4}));
  EXPECT_EQ(Blattzellen.Textfeld, (Zellplatz{1, 1}));
  EXPECT_EQ(Blattzellen.System, (Zellplatz{2, 1}));
  EXPECT_EQ(Blattzellen.Bilder, (std::vector<Zellplatz>{{1, 2}, {2, 2}}));

  // Seven lines of frame and strip, then the light-grey border of the text cell at
  // (15 + 10, 22 + 260 - 7.5 - 118.75) mm, 77.5 x 118.75 mm.
  const auto L = Blattlinien();
  ASSERT_EQ(L.size(), 11u);
  EXPECT_EQ(Zellenlinien(L), Rahmenlinien(250, 1557, 1025, 2745));
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    if (a->Zeichenstift.Farbe == Farbe_Grau[1]) {
      EXPECT_EQ(a->Zeichenstift, (Stift{Stiftart::Voll, 2, Farbe_Grau[1]}));
    }
  }
  const Aufruf *b = Textblock();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Text.find("Hallo Welt"), 0u);
  EXPECT_EQ(b->Rahmen, (Rechteck{270, 2720, 1000, 1570}));  // 2 mm inside the cell
  EXPECT_EQ(b->Textfarbe, Farbe_Schwarz);
  // The texts of the title strip, the footer and the text field come before the pictures'.
  const auto T = dc.Texte();
  ASSERT_GE(T.size(), 5u) << ::testing::PrintToString(T);
  EXPECT_EQ(T[0], "Tramino");
  EXPECT_EQ(T[1], "Seite:");
  EXPECT_EQ(T[4], b->Text);

  // Window 1 is the sheet again.
  EXPECT_EQ(VP_x[1], 15);
  EXPECT_EQ(VP_y[1], 22);
  EXPECT_EQ(VP_Breite[1], 185);
  EXPECT_EQ(VP_Hoehe[1], 270);
}

TEST_F(Ergebnisblatt, MarginsNarrowThePictureAreaForTheSheetOnly) {
  Bildrand_links = 5;
  Bildrand_rechts = 3;
  Bildrand_oben = 2;
  Bildrand_unten = 4;
  Seite_vorbereiten();
  zeichnen(dc);
  // Area 177 x 254 mm from (20, 26): cells 73.5 x 115.75 mm, the first at (30, 156.75).
  EXPECT_EQ(Skala_Faktor, 73.5);
  EXPECT_EQ(Skala_Versatz, 115.75);
  const auto L = Blattlinien();
  ASSERT_EQ(L.size(), 11u);
  EXPECT_EQ(Zellenlinien(L), Rahmenlinien(300, 1567, 1035, 2725));
  EXPECT_EQ(VP_x[1], 15);
  EXPECT_EQ(VP_y[1], 22);
  EXPECT_EQ(VP_Breite[1], 185);
  EXPECT_EQ(VP_Hoehe[1], 270);
}

TEST_F(Ergebnisblatt, TurnedSheet) {
  Querformat = 1;
  Seite_vorbereiten();
  zeichnen(dc);
  // Area 260 x 175 mm from (9, 103): 2 x 2 cells of 115 x 76.25 mm, the first at (19, 194.25).
  EXPECT_EQ(Blattraster_aktuell.Spalten, 2);
  EXPECT_EQ(Blattraster_aktuell.Zeilen, 2);
  EXPECT_EQ(Skala_Faktor, 115);
  EXPECT_EQ(Skala_Versatz, 76.25);
  const auto L = Blattlinien();
  ASSERT_EQ(L.size(), 11u);
  EXPECT_EQ(Zellenlinien(L), Rahmenlinien(190, 1942, 1340, 2705));
}

TEST_F(Ergebnisblatt, InsertedPictureTakesTheCellAfterTheTextField) {
  Bild_eingefuegt = 1;
  Seite_vorbereiten();
  zeichnen(dc);
  // Five cells on 3 rows of 2 in reading order, the last blank: text (1, 1), picture (2, 1).
  EXPECT_EQ(Blattzellen.Textfeld, (Zellplatz{1, 1}));
  EXPECT_EQ(Blattzellen.Einfuegung, (Zellplatz{2, 1}));
  EXPECT_EQ(Blattzellen.System, (Zellplatz{1, 2}));
  // Cell (2, 1): x 15 + 20 + 77.5 = 112.5 .. 190, y 282 - (7.5 + 230 / 3) = 197.83 .. 274.5 mm.
  EXPECT_EQ(Bild_Rechteck[900], (Rechteck{112, 274, 190, 197}));
  EXPECT_EQ(Blattlinien().size(), 7u + 4 + 4);
}

TEST_F(Ergebnisblatt, EigenformsWithoutSolutionLeaveOnlyTheSystemCell) {
  job_Berechnung = Job_Eigenfrequenzen;
  bEigenJob = 1;
  Seite_vorbereiten();
  zeichnen(dc);
  // Text field, system and loads: three cells of a 2 x 2 grid in reading order.
  EXPECT_EQ(Blattzellen.Textfeld, (Zellplatz{1, 1}));
  EXPECT_EQ(Blattzellen.System, (Zellplatz{2, 1}));
  EXPECT_TRUE(Blattzellen.Bilder.empty());
}

TEST_F(Ergebnisblatt, WithoutPreparationOnlyTheFrame) {
  zeichnen(dc);
  EXPECT_EQ(Linien().size(), 7u);
  EXPECT_EQ(Textblock(), nullptr);
}

TEST_F(Ergebnisblatt, WindowTitleNamesTheInputAndItsStructureType) {
  const struct {
    int *Typ;
    const char *Art;
  } Faelle[] = {{&isORVO, "2D Stabwerk"},
                {&isROST, "2D Trägerrost"},
                {&isFAWE, "3D Fachwerk"},
                {&isRAHM, "3D Stabwerk"}};
  for (const auto &f : Faelle) {
    isORVO = isROST = isFAWE = isRAHM = 0;
    *f.Typ = 1;
    Eingabedatei_Name = "/daten/Hallen Rahmen.txt";
    dienste().Titel.clear();
    Seite_vorbereiten();
    EXPECT_EQ(dienste().Titel, std::string("/daten/Hallen Rahmen.txt  -  ") + f.Art);
  }
  // The sheet with the page frame alone names the input too; an input without a file
  // keeps the title its structure type gave it.
  for (int &b : Bild_ein) b = 0;
  Textfeld_ein = 0;
  dienste().Titel.clear();
  Seite_vorbereiten();
  EXPECT_TRUE(Blattplan.nur_Rahmen);
  EXPECT_EQ(dienste().Titel, "/daten/Hallen Rahmen.txt  -  3D Stabwerk");
  Eingabedatei_Name.clear();
  dienste().Titel = "Tramino 9.6.3 - 3D Stabwerk";
  Seite_vorbereiten();
  EXPECT_EQ(dienste().Titel, "Tramino 9.6.3 - 3D Stabwerk");
}
