// The inserted picture: files that must not load, and the clipboard picture.
#include "shell/Bildeinfuegen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "Befehlstest.h"
#include "pictures/Bildzustand.h"
#include "shell/Befehlsnummern.h"
#include "shell/MainFrm.h"

namespace {

// Drives the insert commands of a real main frame and checks their result in two globals, the flag
// Bild_eingefuegt and the image Bild_Bitmap. The file test writes damaged or oversized files into
// the test folder and hands their paths to the command through the replaceable chooser
// Bilddatei_waehlen(). The clipboard test uses the system clipboard instead. Since flag, image and
// chooser outlive a test, the fixture puts them back afterwards.
class Bildeinfuegen : public Befehlstest {
 protected:
  void TearDown() override {
    Bild_eingefuegt = 0;
    Bild_Bitmap = QImage();
    // The chooser set last in the file test captures the fixture's this, so it must be replaced
    // before the fixture is destroyed.
    Bilddatei_waehlen() = [](const std::string &) { return std::string(); };
    Befehlstest::TearDown();
  }
  std::string Datei(const char *Name, const std::string &Inhalt) const {
    const std::string p = (Ordner / Name).string();
    std::ofstream(p, std::ios::binary) << Inhalt;
    return p;
  }
};

// Appends the low n bytes of v, lowest first: 30000 is 0x7530, so n = 4 gives 30 75 00 00. n must
// not exceed 4, as a shift by 32 bits is undefined for uint32_t.
void le(std::string &s, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) s += char((v >> (8 * i)) & 0xFF);
}

// A BMP header that claims 30000 x 30000 pixels of 24 bits (2.7 GB) over a few bytes.
std::string Riesen_BMP() {
  std::string b = "BM";
  // The size field matches the real length, 14 + 40 header bytes plus 16 of data = 70, so only the
  // claimed dimensions are out of proportion.
  le(b, 54 + 16, 4);
  le(b, 0, 4);
  le(b, 54, 4);
  le(b, 40, 4);
  le(b, 30000, 4);
  le(b, 30000, 4);
  le(b, 1, 2);
  le(b, 24, 2);
  for (int i = 0; i < 6; ++i) le(b, 0, 4);
  b += std::string(16, '\0');
  return b;
}

// The first record of an enhanced metafile: type 1, size 108, signature " EMF" at 40.
std::string EMF_Kopf() {
  std::string b;
  le(b, 1, 4);
  le(b, 108, 4);
  b += std::string(32, '\0');
  b += " EMF";
  // 4 + 4 + 32 bytes put the signature at offset 40; these 64 bring the record to the 108 it
  // declares.
  b += std::string(64, '\0');
  return b;
}

TEST_F(Bildeinfuegen, RefusedFilesLeaveNoPicture) {
  CMainFrame f;
  f.Befehle_aktualisieren();
  QAction *a = f.Befehl(Bef_Bild_einfuegen);
  // A real picture one pixel wider than the limit: a few hundred bytes of PNG.
  QImage lang(Bild_Kante_max + 1, 1, QImage::Format_RGB32);
  lang.fill(Qt::blue);
  ASSERT_TRUE(lang.save(QString::fromStdString((Ordner / "lang.png").string())));
  std::ifstream ein(Ordner / "lang.png", std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration. The bytes are
  // read back so that the loop can write this case like the others.
  const std::string Lang_PNG((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  const struct {
    const char *Name, *Grund;
    std::string Inhalt;
  } Faelle[] = {
      {"lang.png", "Bild zu groß (20001 x 1 Pixel)", Lang_PNG},
      {"riesig.bmp", "", Riesen_BMP()},
      {"kaputt.png", "", "\x89PNG\r\n\x1a\n und dann nichts"},
      {"zeichnung.emf", "kein lesbares Bild", EMF_Kopf()},
  };
  for (const auto &c : Faelle) {
    SCOPED_TRACE(c.Name);
    // Cleared per case, or the message of an earlier file could satisfy the checks.
    dienste().Meldungen.clear();
    const std::string p = Datei(c.Name, c.Inhalt);
    Bilddatei_waehlen() = [p](const std::string &) { return p; };
    a->trigger();
    EXPECT_EQ(Bild_eingefuegt, 0);
    EXPECT_TRUE(Bild_Bitmap.isNull());
    EXPECT_TRUE(Meldung_enthaelt("Bild kann nicht gelesen werden"));
    EXPECT_TRUE(Meldung_enthaelt(c.Grund))
        << (dienste().Meldungen.empty() ? "" : dienste().Meldungen.back().Text);
  }
  // A missing file says so too.
  dienste().Meldungen.clear();
  Bilddatei_waehlen() = [this](const std::string &) { return (Ordner / "fehlt.png").string(); };
  a->trigger();
  EXPECT_EQ(Bild_eingefuegt, 0);
  EXPECT_TRUE(Meldung_enthaelt("Bild kann nicht gelesen werden"));
}

TEST_F(Bildeinfuegen, ClipboardPictureComesAndGoes) {
  CMainFrame f;
  f.Befehle_aktualisieren();
  QAction *a = f.Befehl(Bef_Einfuegen);
  ASSERT_TRUE(a->isEnabled());
  QImage gruen(30, 10, QImage::Format_RGB32);
  gruen.fill(Qt::green);
  QApplication::clipboard()->setImage(gruen);
  a->trigger();
  EXPECT_EQ(Bild_eingefuegt, 1);
  EXPECT_EQ(Bild_Bitmap.size(), QSize(30, 10));
  // The same command takes the picture out again although the clipboard still holds it. The
  // oversized case below relies on this: with the flag at 0 its trigger is an insertion, not a
  // removal.
  a->trigger();
  EXPECT_EQ(Bild_eingefuegt, 0);
  EXPECT_TRUE(Bild_Bitmap.isNull());

  // One edge beyond the limit: refused with a message.
  QImage lang(Bild_Kante_max + 1, 1, QImage::Format_RGB32);
  lang.fill(Qt::blue);
  QApplication::clipboard()->setImage(lang);
  a->trigger();
  EXPECT_EQ(Bild_eingefuegt, 0);
  EXPECT_TRUE(Bild_Bitmap.isNull());
  EXPECT_TRUE(Meldung_enthaelt("zu groß"));
  QApplication::clipboard()->clear();
}

}  // namespace
