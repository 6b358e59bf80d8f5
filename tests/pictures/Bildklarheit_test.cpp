// Every picture of a sheet shows its texts whole: each text and line inside its cell, no
// text over another text, and no line through a text a reader has to read.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Bildlauf.h"
#include "ablauf/Druckauftrag.h"
#include "design/Einmassenschwingerseite.h"
#include "drawing/Projektion.h"
#include "dynamics/Einmassenschwinger.h"
#include "model/Stabtabelle.h"
#include "pictures/Bildarten.h"
#include "pictures/Knotenkraefte.h"
#include "support/Bildpruefung.h"

namespace {

struct Blattfall {
  const char *Datei;
  std::vector<int> Bilder;
};

std::ostream &operator<<(std::ostream &o, const Blattfall &f) { return o << f.Datei; }

class Bildklarheit : public Bildlauf, public ::testing::WithParamInterface<Blattfall> {
 protected:
  // The first fault of the sheet drawn last, empty when there is none.
  std::string Erster_Fehler() const { return Erster_Bildfehler(dc, Bildzellen()); }
  // Every case of the sheet as the result selector shows it, checked.
  void Alle_Faelle_pruefen(const std::string &Wie) {
    std::vector<int> Faelle;
    for (int Fall = 1; Fall <= nLaFa + nLaKo; ++Fall) Faelle.push_back(Fall);
    if (nMaMi > 0) Faelle.push_back(Grenzlinienfall);
    for (int Fall : Faelle) {
      Auswahlfall_zeigen(Fall);  // as the result selector does
      Seite();
      const std::string e = Erster_Fehler();
      EXPECT_TRUE(e.empty()) << GetParam().Datei << Wie << ", Fall " << Fall << ": " << e;
    }
  }
};

TEST_P(Bildklarheit, EveryCaseShowsItsTextsWholeAndClear) {
  Rechnen(GetParam().Datei, GetParam().Bilder);
  Alle_Faelle_pruefen("");
}

// As the pages come out: node and member numbers and section names in the system picture;
// then with the numbers of the other pictures switched on as well.
TEST_P(Bildklarheit, NumbersAndSectionNamesStayClear) {
  Rechnen(GetParam().Datei, GetParam().Bilder);
  for (int Bit : {1, 2, 3}) Bit_setzen(Bit, &Darstellung);
  Alle_Faelle_pruefen(" mit Nummern");
  Stabnr_Zustand = Knotennr_Zustand = 1;
  Alle_Faelle_pruefen(" mit Nummern in allen Bildern");
}

// Where the room is free the numbers keep their first places: a node number 0.6 mm right
// of its node, 2 mm further beside a support; a member number 2 mm before the middle of
// its member and 1 mm below it; the section name above it, centred on the middle.
TEST_F(Bildlauf, NumbersKeepTheirFirstPlacesWhereFree) {
  Rechnen("../../beispiele/Rahmen.txt", {Bildart_System});
  for (int Bit : {1, 2, 3}) Bit_setzen(Bit, &Darstellung);
  Seite();
  const double mm = Pixel_pro_mm;
  // Of the texts t in colour f the anchor nearest to (x, y).
  auto Anker = [&](const std::string &t, Farbwert f, double x, double y) {
    Punkt p{-1000000, -1000000};
    for (const Aufruf *a : dc.der_Art(Aufrufart::Text))
      if (a->Text == t && a->Textfarbe == f &&
          std::hypot(a->Punkte[0].x - x, a->Punkte[0].y - y) < std::hypot(p.x - x, p.y - y))
        p = a->Punkte[0];
    return p;
  };
  // The nodes where their black dots lie: 1 and 2 of the left column, 4 and 3 of the right.
  std::vector<Punkt> Knoten;
  for (const Aufruf &a : dc.Aufrufe)
    if ((a.Art == Aufrufart::Ellipse || a.Art == Aufrufart::Torte) && a.Zeichenstift.Farbe == Farbe_Schwarz)
      Knoten.push_back({(a.Rahmen.links + a.Rahmen.rechts) / 2, (a.Rahmen.oben + a.Rahmen.unten) / 2});
  ASSERT_EQ(Knoten.size(), 4u);
  std::sort(Knoten.begin(), Knoten.end(),
            [](Punkt a, Punkt b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  const Punkt Mitte{(Knoten[1].x + Knoten[3].x) / 2, (Knoten[1].y + Knoten[3].y) / 2};
  struct Platz {
    std::string Text;
    Farbwert Farbe;
    Punkt Bezug;
    double dx, dy;  // offset [mm]
  };
  const double Breite_RQ1 = 3 * Schrift_Hoehe * 0.55 / 100;
  for (const Platz &p : {Platz{"1", Farbe_Rot, Knoten[0], 2.6, 0}, Platz{"2", Farbe_Rot, Knoten[1], 0.6, 0},
                         Platz{"2", Farbe_Gruen, Mitte, -2, -1},
                         Platz{"RQ1", Farbe_Gruen, Mitte, -Breite_RQ1 / 2, Schrift_Hoehe / 100.0}}) {
    const double x = p.Bezug.x + p.dx * mm, y = p.Bezug.y + p.dy * mm;
    const Punkt ist = Anker(p.Text, p.Farbe, x, y);
    EXPECT_NEAR(ist.x, x, 2) << p.Text;
    EXPECT_NEAR(ist.y, y, 2) << p.Text;
  }
}

const std::vector<int> Alle = {Bildart_System, Bildart_Lasten, Bildart_N, Bildart_Q, Bildart_M};

// Two spans of 5 m, g = 10 kN/m with 1.35 on both, p = 15 kN/m with 1.5 on each span alone
// (q = 13.5 + 22.5 = 36 kN/m): by hand the support moment q L^2 / 8 = 112.5 kNm and the
// shear beside it 5 q L / 8 = 112.5 kN; the end shear 3 q L / 8 with the far span's p left
// out, as it lifts the end: 0.375 * 13.5 * 5 + 0.4375 * 22.5 * 5 = 74.5 kN.
TEST_F(Bildlauf, EnvelopeOfTheTwoSpanBeamShowsTheHandValues) {
  Rechnen("bild_zweifeld_mami.txt", {Bildart_Q, Bildart_M});
  Auswahlfall_zeigen(Grenzlinienfall);
  Seite();
  EXPECT_GE(Anzahl_Text("112.5"), 2) << ::testing::PrintToString(dc.Texte());
  EXPECT_EQ(Anzahl_Text("74.5"), 2);
  EXPECT_EQ(Erster_Bildfehler(dc, Bildzellen()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Blaetter, Bildklarheit,
    ::testing::Values(Blattfall{"../../beispiele/Rahmen.txt", Alle},
                      Blattfall{"../../beispiele/Fachwerk.txt", Alle},
                      Blattfall{"../../beispiele/Traegerrost.txt", Alle}, Blattfall{"bild_portal.txt", Alle},
                      Blattfall{"bild_portal_stapel.txt", Alle}, Blattfall{"bild_rost_lako.txt", Alle},
                      Blattfall{"bild_rost_einspannung.txt", Alle}, Blattfall{"bild_fachwerk_lako.txt", Alle},
                      Blattfall{"bild_rahmen3d_lako.txt", Alle}, Blattfall{"bild_zweifeld_mami.txt", Alle},
                      Blattfall{"bild_rahmen_mami.txt", Alle}, Blattfall{"bild_raum3d_lako.txt", Alle}));

}  // namespace

namespace {

// The node-force window of one input: every node in every case, drawn as the window opens
// (real directions, all components, the spatial view "xyz"), also with the member sum of
// the members meeting the node.
struct Knotenfall {
  const char *Datei;
  int Modus;  // 0 real force directions, 1 positive N, Q, M directions
};

std::ostream &operator<<(std::ostream &o, const Knotenfall &f) { return o << f.Datei << " " << f.Modus; }

class Knotenbildklarheit : public Bildlauf, public ::testing::WithParamInterface<Knotenfall> {
 protected:
  void TearDown() override {
    Knotenkraft_Modus = 0;
    Bildlauf::TearDown();
  }
  // The members meeting node n, as the member-sum field takes them.
  static std::string Staebe_am(int n) {
    std::string s;
    for (int i = 1; i <= nStab; ++i)
      if (StabKnotLi[i] == n || StabKnotRe[i] == n) s += (s.empty() ? "" : " ") + std::to_string(i);
    return s;
  }
};

TEST_P(Knotenbildklarheit, EveryNodeShowsItsForcesWholeAndClear) {
  const Knotenfall &f = GetParam();
  Rechnen(f.Datei, {Bildart_N});
  Augabstand = 1000000;
  Drehung_x = -60 / 57.2957795, Drehung_y = -29 / 57.2957795, Drehung_z = -15 / 57.2957795;
  // The frame of the window as it opens and of a wide one, on a screen of 96 dpi.
  for (const auto &[Breite, Hoehe] : {std::pair{427, 575}, std::pair{1250, 560}}) {
    for (int n = 1; n <= nKnot; ++n)
      for (int k = 1; k <= Bild_LaFa_Anzahl; ++k)
        for (const std::string &Staebe : {std::string(), Staebe_am(n)}) {
          if (isRAHM && !Staebe.empty()) continue;
          Knotenkraft_Modus = f.Modus;
          Aufzeichnungsflaeche w(Breite, Hoehe, 96 / 254.0);
          int Knoten = n, Fall = k;
          const int gezeichnet = isRAHM
                                     ? Knotenkraefte_zeichnen_3D(w, Knoten, Fall, "alle", 127, 1)
                                     : Knotenkraefte_zeichnen_2D(w, Knoten, Fall, Staebe, 0, 90, 1, 1, 1024);
          if (!gezeichnet) continue;
          Rechteck r = w.Ausschnitt();
          // The frame, widened by the margin the cells of a sheet get.
          const Rechteck Rahmen{std::min(r.links, r.rechts) - 5, std::max(r.oben, r.unten) + 5,
                                std::max(r.links, r.rechts) + 5, std::min(r.oben, r.unten) - 5};
          const std::string e = Erster_Bildfehler(w, {Rahmen});
          ASSERT_TRUE(e.empty()) << f.Datei << ", " << Breite << " x " << Hoehe << ", Knoten " << n
                                 << ", Fall " << k << ", Stäbe \"" << Staebe << "\": " << e;
        }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Knotenkraftfenster, Knotenbildklarheit,
    ::testing::Values(Knotenfall{"../../beispiele/Rahmen.txt", 0},
                      Knotenfall{"../../beispiele/Rahmen.txt", 1}, Knotenfall{"knoten_portal.txt", 0},
                      Knotenfall{"../../beispiele/Traegerrost.txt", 0},
                      Knotenfall{"bild_rost_einspannung.txt", 0},
                      Knotenfall{"../../beispiele/Fachwerk.txt", 0}, Knotenfall{"bild_fachwerk_lako.txt", 0},
                      Knotenfall{"bild_rahmen3d_lako.txt", 0}, Knotenfall{"liste3d_raum.txt", 0}));

}  // namespace

namespace {

// Pages on the upright page frame: the three fields of the title strip and the sheet below
// it are the cells (sheet mm of window 1, widened by 0.5 mm), so a text over the frame's
// task-text box is struck through by the box's lines.
std::vector<Rechteck> Seitenzellen() {
  const double W = Druck_Breite, H = Druck_Hoehe;
  Pixel_pro_mm = 10;  // the printer's units, as the pages were drawn
  auto Zelle = [](double x1, double y1, double x2, double y2) {
    const Punkt a = Fensterpunkt(1, x1 - 0.5, y1 - 0.5), b = Fensterpunkt(1, x2 + 0.5, y2 + 0.5);
    return Rechteck{a.x, b.y, b.x, a.y};
  };
  return {Zelle(0, H - 10, 40, H), Zelle(40, H - 10, W - 40, H), Zelle(W - 40, H - 10, W, H),
          Zelle(0, 0, W, H - 10)};
}

// A printer that keeps every page on the recording device.
class Seitendrucker : public Druckziel {
 public:
  std::vector<std::unique_ptr<Aufzeichnungsflaeche>> Seiten;
  bool Dokument_beginnen(const std::string &) override { return true; }
  Zeichenflaeche *Seite_beginnen(bool) override {
    Seiten.push_back(std::make_unique<Aufzeichnungsflaeche>());
    return Seiten.back().get();
  }
  void Seite_beenden() override {}
  bool Dokument_beenden() override { return true; }
};

// The recording measures the frame's narrow face half a cell wide per character, so a
// task text longer than the box's least width would run out of its box there only.
struct Seitenfall {
  const char *Name;
  std::string Aufgabe;  // the task text of the frame
  int Erregung;         // oscillator page: kind of excitation, -1 for the printed input list
  int Darstellung;
};

std::ostream &operator<<(std::ostream &o, const Seitenfall &f) { return o << f.Name; }

class Seitenklarheit : public Bildtest, public ::testing::WithParamInterface<Seitenfall> {
 protected:
  void TearDown() override {
    Einmassenschwinger_zuruecksetzen();
    Bildtest::TearDown();
  }
};

TEST_P(Seitenklarheit, EveryPageShowsItsTextsWholeAndClear) {
  const Seitenfall &f = GetParam();
  Zeichenvorgaben_setzen();
  Blatt_Titel = "Titel";
  std::vector<const Aufzeichnungsflaeche *> Seiten;
  Seitendrucker d;
  if (f.Erregung < 0) {
    Eingabedatei_Name = Testdaten("../../beispiele/Rahmen.txt");
    Aufgaben_Text = f.Aufgabe;
    ASSERT_EQ(Auswahl_drucken(1 << (Druck_Eingabeliste - 1), d), 1);
    for (const auto &s : d.Seiten) Seiten.push_back(s.get());
  } else {
    Einmassenschwinger_zuruecksetzen();
    EMS_Titel = "Fundament";
    EMS_Erregung = f.Erregung, EMS_Darstellung = f.Darstellung;
    if (f.Erregung == EMS_allgemein) ListeHilf = {"0.01    0   55", "0.02   55  165", "0.02  110    0"};
    Aufgaben_Text = f.Aufgabe;
    Druckabbildung_setzen(dc);
    Einmassenschwingerseite_zeichnen(dc);
    Seiten.push_back(&dc);
  }
  ASSERT_FALSE(Seiten.empty());
  const std::vector<Rechteck> Zellen = Seitenzellen();
  for (std::size_t i = 0; i < Seiten.size(); ++i) {
    const std::string e = Erster_Bildfehler(*Seiten[i], Zellen);
    EXPECT_TRUE(e.empty()) << f.Name << ", Seite " << i + 1 << ": " << e;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seiten, Seitenklarheit,
    ::testing::Values(Seitenfall{"Eingabeliste", "Die Aufgabe", -1, 0},
                      Seitenfall{"Eingabeliste_ohne_Aufgabe", "", -1, 0},
                      Seitenfall{"Schwinger_Vergroesserung", "Die Aufgabe", EMS_harmonisch, 0},
                      Seitenfall{"Schwinger_harmonisch", "Die Aufgabe", EMS_harmonisch, 1},
                      Seitenfall{"Schwinger_frei", "Die Aufgabe", EMS_frei, 1},
                      Seitenfall{"Schwinger_Krafttabelle", "", EMS_allgemein, 1}));

}  // namespace

namespace {

// The loads picture of a spatial structure shows it at the scale and place of the system
// picture beside it: every node mark (a black circle or disc) lies at the same point of
// its cell in both pictures.
class Raumlastbild : public Bildlauf, public ::testing::WithParamInterface<const char *> {
 protected:
  // Centres of the node marks inside the cell, from its lower-left corner, in order.
  std::vector<std::pair<int, int>> Knotenmarken(const Rechteck &z) const {
    std::vector<std::pair<int, int>> p;
    for (const Aufruf &a : dc.Aufrufe) {
      if ((a.Art != Aufrufart::Ellipse && a.Art != Aufrufart::Torte) || a.Zeichenstift.Farbe != Farbe_Schwarz)
        continue;
      const int x = (a.Rahmen.links + a.Rahmen.rechts) / 2, y = (a.Rahmen.oben + a.Rahmen.unten) / 2;
      if (x > z.links && x < z.rechts && y > z.unten && y < z.oben) p.emplace_back(x - z.links, y - z.unten);
    }
    std::sort(p.begin(), p.end());
    return p;
  }
};

TEST_P(Raumlastbild, NodesLieWhereTheSystemPictureShowsThem) {
  Rechnen(GetParam(), {Bildart_System, Bildart_Lasten});
  for (int Fall = 1; Fall <= nLaFa + nLaKo; ++Fall) {
    Bild_LaFa = Fall;
    Seite();
    // The loads picture's cell first, the system picture's last.
    const std::vector<Rechteck> Z = Bildzellen();
    ASSERT_EQ(Z.size(), 2u);
    const auto System = Knotenmarken(Z.back()), Lasten = Knotenmarken(Z.front());
    ASSERT_FALSE(System.empty());
    ASSERT_EQ(System.size(), Lasten.size()) << "Fall " << Fall;
    for (std::size_t k = 0; k < System.size(); ++k) {
      EXPECT_NEAR(System[k].first, Lasten[k].first, 1) << "Fall " << Fall << ", Marke " << k;
      EXPECT_NEAR(System[k].second, Lasten[k].second, 1) << "Fall " << Fall << ", Marke " << k;
    }
    EXPECT_TRUE(Erster_Bildfehler(dc, Z).empty()) << "Fall " << Fall << ": " << Erster_Bildfehler(dc, Z);
    // No value touches a support's circle (red, green or blue) in the loads picture.
    const Rechteck &L = Z.front();
    for (const Aufruf *k : dc.der_Art(Aufrufart::Ellipse)) {
      const Rechteck &r = k->Rahmen;
      const Farbwert f = k->Zeichenstift.Farbe;
      if ((f != Farbe_Rot && f != Farbe_Gruen && f != Farbe_Blau) || r.links < L.links || r.rechts > L.rechts)
        continue;
      for (const Aufruf *t : dc.der_Art(Aufrufart::Text)) {
        const Rechteck u = dc.Umriss(*t);
        if (u.links < L.links || u.rechts > L.rechts || u.unten < L.unten || u.oben > L.oben) continue;
        EXPECT_FALSE(u.links < r.rechts && r.links < u.rechts && u.unten < r.oben && r.unten < u.oben)
            << "Fall " << Fall << ": \"" << t->Text << "\" am Lagersymbol";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Raumtragwerke, Raumlastbild,
                         ::testing::Values("../../beispiele/Fachwerk.txt", "bild_fachwerk_lako.txt",
                                           "bild_rahmen3d_lako.txt", "bild_raum3d_lako.txt"));

}  // namespace
