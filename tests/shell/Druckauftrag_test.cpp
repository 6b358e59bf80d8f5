// The print job on a recording printer: what lands on which page, in which orientation,
// and what the job leaves behind.
#include "ablauf/Druckauftrag.h"

#include <fstream>
#include <memory>

#include "Befehlstest.h"
#include "drawing/Aufzeichnung.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Zeichenvorgaben.h"

namespace {

class Aufzeichnungsdrucker : public Druckziel {
 public:
  struct Seite {
    bool quer;
    std::unique_ptr<Aufzeichnungsflaeche> dc;
  };
  std::vector<Seite> Seiten;
  int Dokumente = 0, beendet = 0;
  bool Drucker_da = true;
  bool Dokument_beginnen(const std::string &) override {
    ++Dokumente;
    return Drucker_da;
  }
  Zeichenflaeche *Seite_beginnen(bool quer) override {
    Seiten.push_back({quer, std::make_unique<Aufzeichnungsflaeche>()});
    return Seiten.back().dc.get();
  }
  void Seite_beenden() override {}
  bool Dokument_beenden() override {
    ++beendet;
    return true;
  }
  // The texts in Courier New of a page: the list lines.
  std::vector<std::string> Zeilen(std::size_t i) const {
    std::vector<std::string> z;
    for (const Aufruf *a : Seiten[i].dc->der_Art(Aufrufart::Text))
      if (a->Textschrift.Name.find("Courier") != std::string::npos ||
          a->Textschrift.Name.find("Mono") != std::string::npos)
        z.push_back(a->Text);
    return z;
  }
  bool hat_Text(std::size_t i, const std::string &t) const {
    for (const std::string &s : Seiten[i].dc->Texte())
      if (s.find(t) != std::string::npos) return true;
    return false;
  }
};

class Druckauftrag : public Befehlstest {
 protected:
  void SetUp() override {
    Befehlstest::SetUp();
    Zeichenvorgaben_setzen();
  }
  std::string Eingabe(int n, const std::string &Lang = "") {
    const auto p = Ordner / "e.txt";
    std::ofstream f(p);
    f << "ORVO\nTitel\nAufgabe\n";
    for (int i = 4; i <= n; ++i) f << (i == n && !Lang.empty() ? Lang : "Zeile " + std::to_string(i)) << "\n";
    Eingabedatei_Name = p.string();
    Aufgaben_Text = "Die Aufgabe";
    return p.string();
  }
};

}  // namespace

TEST_F(Druckauftrag, InputListOf61LinesFillsOnePageAndTwoLinesOfTheNext) {
  Eingabe(61);
  Aufzeichnungsdrucker d;
  ASSERT_EQ(Auswahl_drucken(1 << (Druck_Eingabeliste - 1), d), 1);
  ASSERT_EQ(d.Seiten.size(), 2u);
  // 61 lines less structure word and two title lines: 58, of which 56 fit below the box.
  const auto z1 = d.Zeilen(0), z2 = d.Zeilen(1);
  EXPECT_TRUE(d.hat_Text(0, "Die Aufgabe"));
  EXPECT_TRUE(d.hat_Text(0, "Eingabeliste"));
  auto zaehlen = [](const std::vector<std::string> &z) {
    return std::count_if(z.begin(), z.end(), [](const std::string &s) { return s.rfind("Zeile ", 0) == 0; });
  };
  EXPECT_EQ(zaehlen(z1), 56);
  EXPECT_EQ(zaehlen(z2), 2);
  EXPECT_EQ(z2.back(), "Zeile 61");
  EXPECT_FALSE(d.Seiten[0].quer);
}

// The heading of the printed input list stands clear of the frame's task-text box and of
// every other text, for a short task text and one that widens the box.
TEST_F(Druckauftrag, InputListHeadingKeepsClearOfTheTaskTextBox) {
  for (const std::string &Aufgabe : {std::string("Die Aufgabe"), std::string(60, 'x')}) {
    Eingabe(5);
    Aufgaben_Text = Aufgabe;
    Aufzeichnungsdrucker d;
    ASSERT_EQ(Auswahl_drucken(1 << (Druck_Eingabeliste - 1), d), 1);
    const Aufzeichnungsflaeche &dc = *d.Seiten[0].dc;
    const Aufruf *Kopf = nullptr;
    for (const Aufruf *a : dc.der_Art(Aufrufart::Text))
      if (a->Text == "Eingabeliste") Kopf = a;
    ASSERT_NE(Kopf, nullptr);
    const Rechteck k = dc.Umriss(*Kopf);
    auto trifft = [&k](Rechteck r) {
      r.links -= 1, r.rechts += 1, r.unten -= 1, r.oben += 1;  // a line has a width
      return std::min(k.rechts, r.rechts) > std::max(k.links, r.links) &&
             std::min(k.oben, r.oben) > std::max(k.unten, r.unten);
    };
    // The recording measures every character half a cell wide, wider than the frame's
    // font: the long task text overruns its box there, so only the lines count for it.
    const bool kurz = Aufgabe.size() < 20;
    for (const Aufruf &a : dc.Aufrufe) {
      if (&a != Kopf && ((kurz && a.Art == Aufrufart::Text) || a.Art == Aufrufart::Linie)) {
        EXPECT_FALSE(trifft(dc.Umriss(a))) << Aufgabe.size() << " " << a.Text;
      }
    }
  }
}

TEST_F(Druckauftrag, LongLineGoesOnInPiecesAndNothingChosenPrintsAnEmptyDocument) {
  Eingabe(5, std::string(79, 'a') + std::string(21, 'b'));
  Aufzeichnungsdrucker d;
  Auswahl_drucken(1 << (Druck_Eingabeliste - 1), d);
  ASSERT_EQ(d.Seiten.size(), 1u);
  const auto z = d.Zeilen(0);
  ASSERT_GE(z.size(), 2u);
  EXPECT_EQ(z[z.size() - 2], std::string(79, 'a'));
  EXPECT_EQ(z.back(), std::string(21, 'b'));

  Aufzeichnungsdrucker leer;
  EXPECT_EQ(Auswahl_drucken(0, leer), 1);
  EXPECT_EQ(leer.Dokumente, 1);
  EXPECT_EQ(leer.beendet, 1);
  EXPECT_TRUE(leer.Seiten.empty());
  // Without a printer nothing is printed and the state is put back all the same.
  Aufzeichnungsdrucker keiner;
  keiner.Drucker_da = false;
  EXPECT_EQ(Auswahl_drucken(7, keiner), 0);
  EXPECT_TRUE(keiner.Seiten.empty());
  EXPECT_EQ(Druck_aktiv, 0);
}

TEST_F(Druckauftrag, TurnedSheetListsUprightColoursAndPrefixKept) {
  Eingabe(10);
  Querformat = 1;
  schwarz_drucken = 1;
  Farbe_Rot = Farbe_RGB(200, 10, 10);  // a colour the user set
  Seiten_Nr = 3;
  Seiten_Praefix = "Blatt";  // typed in the print dialog
  Zoom = 5.0;                // the screen's zoom
  Aufzeichnungsdrucker d;
  Auswahl_drucken(1 + (1 << (Druck_Eingabeliste - 1)), d);
  ASSERT_EQ(d.Seiten.size(), 2u);
  EXPECT_TRUE(d.Seiten[0].quer);   // the drawing page
  EXPECT_FALSE(d.Seiten[1].quer);  // the list
  // Black printing draws the red of the frame black; numbering runs on.
  EXPECT_TRUE(d.hat_Text(0, "Blatt 3"));
  EXPECT_TRUE(d.hat_Text(1, "Blatt 4"));
  // The job puts back the orientation, the colours and moves the next first sheet on.
  EXPECT_EQ(Querformat, 1);
  EXPECT_EQ(Zoom, 5.0);
  EXPECT_EQ(Farbe_Rot, Farbe_RGB(200, 10, 10));
  EXPECT_EQ(Seiten_Nr, 5);
  EXPECT_EQ(Seiten_Praefix, "Blatt");
  schwarz_drucken = 0;

  // The next job's pages start from the printer's own orientation again.
  Querformat = 0;
  Aufzeichnungsdrucker n;
  Auswahl_drucken(1, n);
  ASSERT_EQ(n.Seiten.size(), 1u);
  EXPECT_FALSE(n.Seiten[0].quer);
}
