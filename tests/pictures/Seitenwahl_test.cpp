// Page choice by the page modes, tool pages through their registered drawers, the
// blank sheet, and a paint that draws only.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Bildtest.h"
#include "dynamics/Zeitschritt.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Dateien.h"

using Seitenwahl = Bildtest;

namespace {
// Shared by the tests of this file and not reset between them, so a test zeroes both counters
// before it counts.
int gezeichnet = 0, gerechnet = 0;
// Stands in for a real tool page: the counter shows that it was called, and the move with its line
// shows up as a single recorded call on the device.
void Probeseite(Zeichenflaeche &dc) {
  ++gezeichnet;
  dc.Bewegen_nach(0, 0);
  dc.Linie_nach(10, 10);
}
void Proberechnung() { ++gerechnet; }
}  // namespace

// Each row sets all five modes, so none carries over from the row before. The rows with several
// modes set fix the order of precedence: with 1, 1, 1, 1, 2 the blank sheet wins, and with only
// the first of them cleared the next one decides.
TEST_F(Seitenwahl, FirstSetModeWins) {
  struct Fall {
    int Leer, Aussteifung, EMS, RQ, Seiten;
    Seitenart Seite;
  };
  // The sign and size of a mode matter too: RQ_Modus 2 chooses no page of its own where 1 does,
  // and Seiten_Modus -2 counts like 2 while -1 does not count like 1.
  const Fall Faelle[] = {
      {0, 0, 0, 0, 0, Seitenart::Ergebnisblatt},
      {1, 1, 1, 1, 2, Seitenart::Leerblatt},
      {0, 1, 1, 1, 2, Seitenart::Aussteifung},
      {0, 0, 1, 1, 2, Seitenart::Einmassenschwinger},
      {0, 0, 0, 1, 2, Seitenart::MKappa},
      {0, 0, 0, 2, 0, Seitenart::Ergebnisblatt},
      {0, 0, 0, 0, 1, Seitenart::Polygonquerschnitt},
      {0, 0, 0, 0, 2, Seitenart::Varnok},
      {0, 0, 0, 0, -2, Seitenart::Varnok},
      {0, 0, 0, 0, -1, Seitenart::Ergebnisblatt},
  };
  for (const Fall &f : Faelle) {
    Leerseite = f.Leer;
    Aussteifung_Modus = f.Aussteifung;
    EMS_Modus = f.EMS;
    RQ_Modus = f.RQ;
    Seiten_Modus = f.Seiten;
    EXPECT_EQ(Seite_waehlen(), f.Seite) << f.Leer << f.Aussteifung << f.EMS << f.RQ << f.Seiten;
  }
}

TEST_F(Seitenwahl, ToolPagesComputeBeforeAndDrawInThePaint) {
  gezeichnet = gerechnet = 0;
  Werkzeugseite_eintragen(Seitenart::Varnok, Probeseite, Proberechnung);
  Seiten_Modus = -2;  // block editor applied: runs like 2
  // Landscape and existing results are set on purpose: they must survive the paint and be replaced
  // by the preparation further down, which shows which of the two steps touches them.
  Querformat = 1;
  Ergebnisse_vorhanden = 2;
  zeichnen(dc);
  EXPECT_EQ(gezeichnet, 1);
  EXPECT_EQ(gerechnet, 0);  // a paint runs no tool
  EXPECT_EQ(dc.Aufrufe.size(), 1u);
  EXPECT_EQ(Ergebnisse_vorhanden, 2);

  Seite_vorbereiten();
  EXPECT_EQ(gerechnet, 1);
  EXPECT_EQ(gezeichnet, 1);
  EXPECT_EQ(Querformat, 0);            // the tool pages are upright
  EXPECT_EQ(Ergebnisse_vorhanden, 0);  // the module run replaces the results

  // A tool page whose subsystem has registered nothing stays empty.
  dc.Leeren();
  Seiten_Modus = 0;
  EMS_Modus = 1;
  Seite_vorbereiten();
  zeichnen(dc);
  EXPECT_TRUE(dc.Aufrufe.empty());
}

TEST_F(Seitenwahl, BlankSheetWinsAndShowsFrameAndRaster) {
  // Registered so that a wrong choice would be counted; without a drawer an unwanted tool page
  // would stay empty and go unnoticed.
  Werkzeugseite_eintragen(Seitenart::Aussteifung, Probeseite, Proberechnung);
  gezeichnet = gerechnet = 0;
  Leerseite = Aussteifung_Modus = 1;
  Bilder_Modus = 2;
  Seite_vorbereiten();
  zeichnen(dc);
  EXPECT_EQ(Bilder_Modus, 1);
  EXPECT_EQ(gezeichnet + gerechnet, 0);
  // The frame (4 lines and the 3 lines of the title strip) and a light-grey raster of
  // 5 mm: 36 inner lines across 185 mm, 51 up 260 mm.
  int Raster = 0, schwarz = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    if (a->Zeichenstift.Farbe == Farbe_Grau[1]) ++Raster;
    if (a->Zeichenstift.Farbe == Farbe_Schwarz) ++schwarz;
  }
  EXPECT_EQ(schwarz, 7);
  // 185 / 5 gives 37 fields and so 36 lines between them; 260 / 5 gives 52 fields and 51 lines.
  // The edges belong to the frame and are counted in black.
  EXPECT_EQ(Raster, 36 + 51);
}

TEST_F(Seitenwahl, MassesWithoutLoadBlockAreShownWithOneLoadCase) {
  Block_vorhanden[Platz_MASS] = 1;
  nLaFa = 0;
  Seite_vorbereiten();
  EXPECT_EQ(nLaFa, 1);
  EXPECT_EQ(Block_vorhanden[Platz_LAFA], 1);
}

namespace {

// Needs an open file. It sees only what has reached the descriptor; text still in the stdio buffer
// shows in ftell instead, which is why the snapshot takes both.
long long Dateigroesse(FILE *f) {
  struct stat s;
  return fstat(fileno(f), &s) == 0 ? static_cast<long long>(s.st_size) : -1;
}

// Read in binary so that a comparison also covers the line ends; a file that can't be opened gives
// an empty string.
std::string Inhalt(const std::filesystem::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What a paint must not change: the model, the block lists, the picture switches and the files.
struct Stand {
  std::vector<double> Koordinaten, Laengen, Vektoren, Dynamik;
  std::vector<int> Marken, Farben, Bloecke, Schalter;
  std::vector<std::string> Listen;
  std::vector<long long> Dateien;
  int nLaFa_ = 0, job = Job_keiner, neu = 0, Lauf = 0, BildLauf = 0, LaFa = 0, Modus = 0, gemerkt = 0,
      Ergebnisse = 0;
  double Zeit_ = 0;
  size_t ausstehend = 0;
  // The defaulted comparison takes in each field, so a field added here is compared at once but
  // must also be filled in Stand_aufnehmen. Doubles are compared exactly, without a tolerance.
  bool operator==(const Stand &) const = default;
};

// Reads the global model state; only the load vectors come in by argument. V needs a row 1 with
// the indices 0 to nFrGr, and the three result files must be open.
Stand Stand_aufnehmen(double **V) {
  Stand s;
  for (int k = 0; k <= nKnot; ++k) {
    for (double *v : {xKnot, yKnot, zKnot}) s.Koordinaten.push_back(v[k]);
    s.Marken.push_back(KnotBenutzt[k]);
  }
  for (int i = 1; i <= nStab; ++i) {
    s.Laengen.push_back(StabLaenge[i]);
    s.Marken.push_back(StabGeaendert[i]);
    s.Farben.push_back(StabFarbe[i]);
  }
  for (int d = 0; d <= nFrGr; ++d) s.Vektoren.push_back(V[1][d]);
  for (int r = 1; r <= 4; ++r) s.Dynamik.push_back(LaFaDyn[r][1]);
  s.Bloecke.assign(Block_vorhanden, Block_vorhanden + Blockplaetze);
  s.Schalter.assign(Bild_ein, Bild_ein + Bildarten);
  s.Schalter.insert(s.Schalter.end(), Bild_ein_Kopie, Bild_ein_Kopie + Bildarten);
  s.Listen = ListeTEXT;
  s.Listen.insert(s.Listen.end(), ListeAlle.begin(), ListeAlle.end());
  s.Listen.push_back(LaFa_Liste);
  for (FILE *f : {fileProt, fileErg, fileDyna}) {
    s.Dateien.push_back(Dateigroesse(f));
    // A read or a seek leaves the size alone but moves the position.
    s.Dateien.push_back(std::ftell(f));
  }
  s.nLaFa_ = nLaFa;
  s.job = job_Berechnung;
  s.neu = Bild_neu_rechnen;
  s.Lauf = Zeichenlauf;
  s.BildLauf = Bild_Lauf;
  s.LaFa = Bild_LaFa;
  s.Modus = Bilder_Modus;
  s.gemerkt = Lastbild_gemerkt;
  s.Ergebnisse = Ergebnisse_vorhanden;
  s.Zeit_ = Zeit;
  s.ausstehend = Bloecke_ausstehend.size();
  return s;
}

}  // namespace

// Runs in three stages: prepare the page once, then disturb the state so that any computing left
// in the paint would have something to change, then paint twice between two snapshots.
TEST_F(Seitenwahl, APaintDrawsOnlyAndDrawsTheSameEachTime) {
  // The process number keeps test processes running at the same time out of each other's folder.
  const auto Ordner = std::filesystem::temp_directory_path() / ("tramino_bild_" + std::to_string(getpid()));
  std::filesystem::create_directories(Ordner);
  Eingabedatei_Name = (Ordner / "rahmen.txt").string();
  { std::ofstream(Eingabedatei_Name) << "ORVO\nRahmen\n\nENDE\n"; }

  Rahmen();
  Lastfaelle(1);
  ListeAlle = {"Rahmen", "KNOT"};
  ListeTEXT = {"Hallo"};
  Block_vorhanden[Platz_TEXT] = 1;
  Textfeld_ein = 1;
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_ThI;
  maxWert1 = 5;
  Bild_Lauf = Zeichenlauf = 1;
  Bild_ein[Bildart_System] = Bild_ein[Bildart_Lasten] = Bild_ein[Bildart_M] = 1;
  nFrGr = nZeitSchritte = 12;
  // The columns match nFrGr, which the snapshot uses as its upper index. The test keeps ownership;
  // LastVektoren only borrows the matrix.
  double **V = Matrix_anlegen(1, 12);
  LastVektoren = V;
  nSpalten = 1;
  LaFaDyn[1][1] = 1;
  Dyn_Lasten = 1;
  fileProt = std::tmpfile();
  fileErg = std::tmpfile();
  fileDyna = std::tmpfile();
  std::fputs("Ergebnisliste\n", fileErg);
  Zeitverlauf_Kopf_schreiben(fileDyna, 12, 12, 1);
  Seite_vorbereiten();
  EXPECT_EQ(Zeitschritt_gelesen, 0);  // the file ends after its head
  // Stops the test before the access to Status[1] if too few messages were recorded.
  ASSERT_GT(dienste().Status.size(), 1u);
  EXPECT_NE(dienste().Status[1].find("Zeitschritt nicht gelesen: die Zeitverlaufsdatei ist abgeschnitten"),
            std::string::npos)
      << dienste().Status[1];

  // What a paint would find to do if it still computed: members recoloured, marks of
  // the analysis, a new calculation, another time, masses without loads, roller nodes.
  StabFarbe[1] = 5;
  for (int k = 0; k <= nKnot; ++k) KnotBenutzt[k] = 1;
  StabGeaendert[2] = 3;
  Bild_neu_rechnen = 1;
  Zeit = 0.3;
  Block_vorhanden[Platz_MASS] = 1;
  Block_vorhanden[Platz_LAFA] = 0;
  nKnotBezug = 1;
  Bild_LaFa = 999;
  // Moves the position off the start, so that a paint that rewound the file would be noticed.
  std::fseek(fileDyna, 5, SEEK_SET);
  // Must come after the last disturbance and before the first paint, or the test's own changes
  // would count as changes by the paint.
  const Stand vorher = Stand_aufnehmen(V);
  // Counts the entries of the folder, so a file newly created there by a paint is noticed as well.
  const auto Dateien_vorher = std::distance(std::filesystem::directory_iterator(Ordner), {});

  zeichnen(dc);
  const std::vector<std::string> Texte1 = dc.Texte();
  const auto Linien1 = Linien();
  // Two empty pictures would also be equal, so the comparison below needs a first paint that drew
  // something.
  ASSERT_FALSE(Linien1.empty());
  // Without this the second recording would be added to the first and the comparison would fail.
  dc.Leeren();
  zeichnen(dc);

  EXPECT_TRUE(Stand_aufnehmen(V) == vorher);
  EXPECT_EQ(akt_DC, nullptr);  // the device is gone after the paint
  EXPECT_EQ(dc.Texte(), Texte1);
  EXPECT_EQ(Linien(), Linien1);
  EXPECT_EQ(Inhalt(Eingabedatei_Name), "ORVO\nRahmen\n\nENDE\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Ordner), {}), Dateien_vorher);

  nKnotBezug = 0;
  // Taken back before the matrix is freed, so that the global pointer doesn't outlive its memory.
  LastVektoren = nullptr;
  Matrix_freigeben(V, 1);
  Datei_schliessen(&fileProt);
  Datei_schliessen(&fileErg);
  Datei_schliessen(&fileDyna);
  std::filesystem::remove_all(Ordner);
}
