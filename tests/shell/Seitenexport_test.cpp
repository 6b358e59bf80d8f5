// The page as a metafile and on the clipboard.
#include "shell/Seitenexport.h"

#include <QClipboard>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Befehlstest.h"
#include "drawing/Aufzeichnung.h"
#include "drawing/EMF.h"
#include "pictures/Bildzustand.h"
#include "shell/Befehlsnummern.h"

namespace {

namespace fs = std::filesystem;

// Copies four bytes with memcpy because a record field can sit at an offset that is not aligned
// for a direct uint32_t read. The bytes are taken in host order, which matches the little-endian
// EMF format on a little-endian machine. There is no range check, so the caller must ensure that o
// + 4 lies within b.
uint32_t u32(const std::string &b, std::size_t o) {
  uint32_t v = 0;
  std::memcpy(&v, b.data() + o, 4);
  return v;
}
int32_t i32(const std::string &b, std::size_t o) { return static_cast<int32_t>(u32(b, o)); }

// The records of an EMF file as (type, offset); fails the test on a broken chain.
std::vector<std::pair<uint32_t, std::size_t>> Saetze(const std::string &b) {
  std::vector<std::pair<uint32_t, std::size_t>> s;
  std::size_t o = 0;
  // The loop needs the eight bytes of type and size; a shorter remainder ends it and shows up in
  // the final comparison of o with the file size.
  while (o + 8 <= b.size()) {
    const uint32_t Typ = u32(b, o), Groesse = u32(b, o + 4);
    EXPECT_EQ(Groesse % 4, 0u) << o;
    // A size below 8 could not even hold the record's own type and size, and a size of 0 would
    // keep o in place forever.
    if (Groesse < 8 || o + Groesse > b.size()) {
      ADD_FAILURE() << "record at " << o << " size " << Groesse;
      break;
    }
    s.push_back({Typ, o});
    o += Groesse;
  }
  EXPECT_EQ(o, b.size());
  return s;
}

// Searches for the raw bytes of the UTF-16 text, since EMF stores its strings in that form. The
// length is doubled because each code unit takes two bytes.
bool enthaelt_UTF16(const std::string &b, const std::u16string &t) {
  const std::string roh(reinterpret_cast<const char *>(t.data()), 2 * t.size());
  return b.find(roh) != std::string::npos;
}

// The header's promises hold: signature, size, record count, bounds inside the frame.
void Kopf_pruefen(const std::string &b, int Breite_mm, int Hoehe_mm) {
  // The header fields below are read without a range check, so a short or empty file has to stop
  // here. ASSERT leaves only this helper; the calling test goes on.
  ASSERT_GE(b.size(), 108u);
  EXPECT_EQ(u32(b, 0), 1u);
  EXPECT_EQ(u32(b, 40), 0x464D4520u);
  // Offset 48 holds the file size in bytes and offset 52 the number of records, header and EOF
  // included.
  EXPECT_EQ(u32(b, 48), b.size());
  const auto s = Saetze(b);
  EXPECT_EQ(u32(b, 52), s.size());
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.back().first, 14u);  // EOF
  // The frame is in hundredths of a millimetre with inclusive edges: 210 mm gives 210 * 100 - 1 =
  // 20999.
  EXPECT_EQ(i32(b, 32), Breite_mm * 100 - 1);
  EXPECT_EQ(i32(b, 36), Hoehe_mm * 100 - 1);
  // The bounds are in device units, at ten per millimetre here, so a 210 mm page allows a right
  // edge up to 2100.
  EXPECT_GE(i32(b, 8), 0);
  EXPECT_LE(i32(b, 16), Breite_mm * 10);
  EXPECT_LE(i32(b, 20), Hoehe_mm * 10);
}

class Seitenexport : public Befehlstest {
 protected:
  // Binary mode keeps newline translation from shifting the record offsets. A file that cannot be
  // opened yields an empty string, which the size check in Kopf_pruefen then reports.
  static std::string lesen(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
};

}  // namespace

TEST_F(Seitenexport, FileNameComesFromTheInputsFileNameOnly) {
  // The cases pin down that one trailing .txt is dropped in either case, that a .txt inside a
  // folder name stays, and that a name without extension just gets the suffix.
  const struct {
    const char *Eingabe;
    int Seite;
    const char *erwartet;
  } Faelle[] = {
      {"/a/b.TXT", 3, "/a/bSeite_3.emf"},
      {"/x.txt.d/c.txt", 1, "/x.txt.d/cSeite_1.emf"},
      {"/a/ohne", 2, "/a/ohneSeite_2.emf"},
      {"/a/b.txt.txt", 1, "/a/b.txtSeite_1.emf"},
  };
  for (const auto &c : Faelle) EXPECT_EQ(Metafile_Name(c.Eingabe, c.Seite).string(), c.erwartet) << c.Eingabe;
}

TEST_F(Seitenexport, RecordedCallsBecomeAReadableMetafile) {
  Aufzeichnungsflaeche dc;
  dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  // With the origin at y = 3000 and y pointing up, a recorded y becomes 3000 - y in the file: 2900
  // turns into 100 and 2500 into 500.
  dc.Fensterursprung_setzen(0, 3000);
  dc.Stift_waehlen({Stiftart::Voll, 3, Farbe_RGB(240, 0, 0)});
  dc.Bewegen_nach(100, 2900);
  dc.Linie_nach(500, 2500);
  dc.Linienzug({{100, 100}, {200, 200}, {300, 100}});
  dc.Ellipse({10, 50, 40, 20});
  dc.Rechteck_ausgeben({600, 2000, 900, 1800});
  dc.Rechteck_fuellen({0, 30, 20, 10}, Farbe_RGB(0, 0, 240));
  dc.Schrift_waehlen({"Arial", 35, 400, 0});
  dc.Textzeile(200, 2800, "Größe 1");
  const std::string b = EMF_aus_Aufrufen(dc.Aufrufe, 210, 297, 10.0);
  Kopf_pruefen(b, 210, 297);
  EXPECT_TRUE(enthaelt_UTF16(b, u"Größe 1"));
  // The line from (100, 2900) runs to (500, 2500): 10 and 50 mm right, 10 and 50 mm down.
  const auto s = Saetze(b);
  bool Linie = false;
  // Type 27 is a move record of 16 bytes, so o + 16 is the record after it and o + 16 + 8 the x of
  // that record's point. A match means that the move to (100, 100) is followed directly by the
  // line to x = 500.
  for (const auto &[Typ, o] : s)
    if (Typ == 27 && i32(b, o + 8) == 100 && i32(b, o + 12) == 100) Linie = i32(b, o + 16 + 8) == 500;
  EXPECT_TRUE(Linie);
}

// The page is filled white first; a call under a clip draws inside the clip's box
// (10..50 mm right, 10..30 mm down), and a call after it on the whole page again.
TEST_F(Seitenexport, MetafileFillsThePageWhiteAndKeepsTheClip) {
  Aufzeichnungsflaeche dc;
  dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  dc.Fensterursprung_setzen(0, 3000);
  dc.Stift_waehlen({Stiftart::Voll, 3, 0});
  // In file coordinates the box is x 100 to 500 and y 3000 - 2900 = 100 to 3000 - 2700 = 300. The
  // line below runs from x 0 to 900 and so crosses both sides of it.
  dc.Ausschnitt_setzen({100, 2900, 500, 2700});
  dc.Bewegen_nach(0, 2800);
  dc.Linie_nach(900, 2800);
  dc.Ausschnitt_aufheben();
  dc.Bewegen_nach(0, 100);
  dc.Linie_nach(900, 100);
  const std::string b = EMF_aus_Aufrufen(dc.Aufrufe, 210, 297, 10.0);
  Kopf_pruefen(b, 210, 297);
  std::vector<uint32_t> Typen;
  std::vector<std::array<int32_t, 4>> Rechtecke;
  for (const auto &[Typ, o] : Saetze(b)) {
    // Keeps rectangle (43), clip box (30), clip reset (75) and move (27) records; pens, line ends
    // and the rest would only blur the order being checked. A box can only narrow the current
    // clip, hence the reset before it.
    if (Typ == 43 || Typ == 30 || Typ == 75 || Typ == 27) Typen.push_back(Typ);
    if (Typ == 43 || Typ == 30)
      Rechtecke.push_back({i32(b, o + 8), i32(b, o + 12), i32(b, o + 16), i32(b, o + 20)});
  }
  // Rectangle (the page), clip reset and box, move; reset, move.
  EXPECT_EQ(Typen, (std::vector<uint32_t>{43, 75, 30, 27, 75, 27}));
  ASSERT_EQ(Rechtecke.size(), 2u);
  EXPECT_EQ(Rechtecke[0], (std::array<int32_t, 4>{0, 0, 2100, 2970}));
  EXPECT_EQ(Rechtecke[1], (std::array<int32_t, 4>{100, 100, 500, 300}));
}

TEST_F(Seitenexport, PageExportAsksAndWritesTheSheet) {
  CMainFrame f;
  f.show();
  Anforderungen_bearbeiten();
  const fs::path p = Ordner / "b.TXT";
  // The sheet is written beside its input, so the input is copied into the test folder first.
  fs::copy_file(Testdaten("bild_einfeld.txt"), p);
  Eingabedatei_Name = p.string();
  ASSERT_NE(Eingabedatei_lesen(), 0);
  Anforderungen_bearbeiten();
  Seiten_Nr = 3;
  // Taken after the input is read, so that the later comparison covers the exports alone.
  const int Marke = EMS_Marke[0];

  dienste().Antwort_Frage = 0;  // declined: nothing written
  // The request must be cleared even when the question is declined, or it would stay pending.
  Metafile_sichern = 1;
  EXPECT_TRUE(Metafile_exportieren().empty());
  EXPECT_EQ(Metafile_sichern, 0);
  EXPECT_FALSE(fs::exists(Ordner / "bSeite_3.emf"));

  dienste().Antwort_Frage = 1;
  EXPECT_EQ(Metafile_exportieren(), Ordner / "bSeite_3.emf");
  const std::string b = lesen(Ordner / "bSeite_3.emf");
  Kopf_pruefen(b, 210, 297);
  EXPECT_TRUE(enthaelt_UTF16(b, u"Tramino"));  // the title strip
  EXPECT_EQ(EMS_Marke[0], Marke);
  ASSERT_FALSE(dienste().Meldungen.empty());
  EXPECT_EQ(dienste().Meldungen.back().Text.find("Das Bild wird als MetaFile gesichert"), 0u);
  // Asked again, the question says that the file is there.
  EXPECT_FALSE(Metafile_exportieren().empty());
  EXPECT_NE(dienste().Meldungen.back().Text.find("schon vorhanden"), std::string::npos);
}

TEST_F(Seitenexport, TurnedPageCopiesWiderThanHigh) {
  CMainFrame f;
  f.show();
  Anforderungen_bearbeiten();
  Eingabedatei_Name = Testdaten("bild_einfeld.txt");
  ASSERT_NE(Eingabedatei_lesen(), 0);
  Querformat = 1;
  // Emptied first so that the image found below can only come from this copy.
  QApplication::clipboard()->clear();
  Seite_kopieren();
  const QImage b = QApplication::clipboard()->image();
  ASSERT_FALSE(b.isNull());
  EXPECT_GT(b.width(), b.height());
  Querformat = 0;
  Seite_kopieren();
  EXPECT_LT(QApplication::clipboard()->image().width(), QApplication::clipboard()->image().height());
}
