// Recent-inputs list: order, moving, repeats, the file format and the file dialog.
#include "jx_Lib/Zuletzt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/Testumgebung.h"

namespace fs = std::filesystem;

namespace {
class Zuletzt : public Kopflos {
 protected:
  fs::path Ordner;
  void SetUp() override {
    Kopflos::SetUp();
    Ordner = fs::path(::testing::TempDir()) /
             ("zuletzt_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(Ordner);
    fs::create_directories(Ordner);
    LetztesBsp_Ordner_setzen(Ordner);
  }
  void TearDown() override {
    LetztesBsp_Ordner_setzen({});
    fs::remove_all(Ordner);
    Kopflos::TearDown();
  }
  std::string Inhalt() const {
    std::ifstream f(LetztesBsp_Datei(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  void Schreiben(const std::string &t) const { std::ofstream(LetztesBsp_Datei(), std::ios::binary) << t; }
  // A list in the rewrite's own format, newest first.
  void Liste(const std::vector<std::string> &e) const {
    std::string t;
    for (const auto &p : e) t += p + std::string(1, '\0') + "\n";
    Schreiben(t);
  }
  static std::string P(int i) { return "/daten/bsp" + std::to_string(i) + ".txt"; }
};
}  // namespace

TEST_F(Zuletzt, TenEntriesNewestFirstOldestDropped) {
  for (int i = 1; i <= 11; ++i) LetztesBsp_eintragen(0, P(i));
  std::vector<std::string> erwartet;
  for (int i = 11; i >= 2; --i) erwartet.push_back(P(i));
  EXPECT_EQ(LetztesBsp_Eintraege(), erwartet);
}

TEST_F(Zuletzt, FirstEntryAloneThenRewriteFormat) {
  LetztesBsp_eintragen(0, "/a/x.txt");
  EXPECT_EQ(Inhalt(), "/a/x.txt");  // the very first entry stands alone
  LetztesBsp_eintragen(0, "/a/y.txt");
  EXPECT_EQ(Inhalt(), std::string("/a/y.txt\0\n/a/x.txt\0\n", 20));
  // A reader that keeps the line end still gets the bare path (zero-terminated).
  FILE *f = nullptr;
  ASSERT_EQ(LetztesBsp_oeffnen(&f, 'r'), 1);
  char zeile[300];
  ASSERT_NE(std::fgets(zeile, sizeof zeile, f), nullptr);
  std::fclose(f);
  EXPECT_STREQ(zeile, "/a/y.txt");
}

TEST_F(Zuletzt, MoveEntryToTop) {
  Liste({P(1), P(2), P(3), P(4), P(5)});
  EXPECT_EQ(LetztesBsp_eintragen(3, ""), 1);
  EXPECT_EQ(LetztesBsp_Eintraege(), (std::vector<std::string>{P(3), P(1), P(2), P(4), P(5)}));
  // An entry number beyond the list leaves the file alone.
  const std::string vorher = Inhalt();
  EXPECT_EQ(LetztesBsp_eintragen(6, ""), 0);
  EXPECT_EQ(Inhalt(), vorher);
}

TEST_F(Zuletzt, RepeatsDroppedByWholePath) {
  Liste({"/d/b.txt", "/d/a.txt"});
  LetztesBsp_eintragen(0, "/d/a.txt");
  EXPECT_EQ(LetztesBsp_Eintraege(), (std::vector<std::string>{"/d/a.txt", "/d/b.txt"}));
  const std::string vorher = Inhalt();
  EXPECT_EQ(LetztesBsp_eintragen(0, "/d/a.txt"), 0);  // already the newest
  EXPECT_EQ(Inhalt(), vorher);

  // A path that is part of another entry is a different file.
  Liste({"/d/a.txt.bak"});
  LetztesBsp_eintragen(0, "/d/a.txt");
  EXPECT_EQ(LetztesBsp_Eintraege(), (std::vector<std::string>{"/d/a.txt", "/d/a.txt.bak"}));
  Liste({"/d/a.txt", "/d/a.txt.bak", "/d/c.txt"});
  LetztesBsp_eintragen(3, "");
  EXPECT_EQ(LetztesBsp_Eintraege(), (std::vector<std::string>{"/d/c.txt", "/d/a.txt", "/d/a.txt.bak"}));
}

TEST_F(Zuletzt, ShortAndFloppyLinesIgnored) {
  Schreiben("A:\\x.txt\r\nab\n/d/y.txt\r\n\n/d/z.txt");
  EXPECT_EQ(LetztesBsp_Eintraege(), (std::vector<std::string>{"/d/y.txt", "/d/z.txt"}));
  LetztesBsp_eintragen(0, "/d/n.txt");
  EXPECT_EQ(Inhalt(), std::string("/d/n.txt\0\n/d/y.txt\0\n/d/z.txt\0\n", 30));
  // The menu shows the file's own lines, trailing white space cut.
  Schreiben("A:\\x.txt\n/d/y.txt  \n");
  std::string t;
  ASSERT_TRUE(LetztesBsp_Zeile(2, t));
  EXPECT_EQ(t, "/d/y.txt");
  EXPECT_FALSE(LetztesBsp_Zeile(3, t));
}

TEST_F(Zuletzt, UnusablePathsAndNoFolderChangeNothing) {
  EXPECT_EQ(LetztesBsp_eintragen(2, ""), 0);  // no file yet: moving does nothing
  EXPECT_FALSE(fs::exists(LetztesBsp_Datei()));
  EXPECT_EQ(LetztesBsp_eintragen(0, "/d/a\nb.txt"), 0);  // would read back as two entries
  EXPECT_EQ(LetztesBsp_eintragen(0, "ab"), 0);
  EXPECT_FALSE(fs::exists(LetztesBsp_Datei()));
  LetztesBsp_Ordner_setzen({});
  FILE *f = nullptr;
  EXPECT_EQ(LetztesBsp_oeffnen(&f, 'r'), 0);
  EXPECT_EQ(f, nullptr);
  EXPECT_EQ(LetztesBsp_eintragen(0, "/d/a.txt"), 0);
}

// A link put where the list lives is neither followed nor replaced: the file it names
// (or would name) stays as it is, for a dangling link as for one to a file.
TEST_F(Zuletzt, ALinkInPlaceOfTheListIsRefused) {
  const fs::path Draussen = Ordner / "draussen";
  fs::create_directories(Draussen);
  const fs::path fehlt = Draussen / "neu.txt", da = Draussen / "da.txt";
  std::ofstream(da) << "/d/fremd.txt";
  for (const fs::path &Ziel : {fehlt, da}) {
    fs::remove(LetztesBsp_Datei());
    fs::create_symlink(Ziel, LetztesBsp_Datei());
    EXPECT_EQ(LetztesBsp_eintragen(0, "/d/a.txt"), 0) << Ziel;
    EXPECT_TRUE(LetztesBsp_Eintraege().empty()) << Ziel;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(LetztesBsp_Datei()))) << Ziel;
  }
  EXPECT_FALSE(fs::exists(fehlt));
  std::ifstream f(da);
  std::string z;
  std::getline(f, z);
  EXPECT_EQ(z, "/d/fremd.txt");
  EXPECT_TRUE(Meldung_enthaelt("ist eine Verknüpfung und wird nicht benutzt"));
}

namespace {
// File dialog that answers with a set path and records what it was offered.
struct Dialogdienste : KopfloseDienste {
  bool abbrechen = false;
  fs::path Antwort;
  fs::path angeboten;
  bool gespeichert = false;
  bool Datei_dialog(bool speichern, const std::string &, fs::path &Pfad) override {
    angeboten = Pfad;
    gespeichert = speichern;
    if (abbrechen) return false;
    Pfad = Antwort;
    return true;
  }
};
}  // namespace

TEST_F(Zuletzt, FileDialogOffersLastInputAndEntersChoice) {
  Dialogdienste d;
  d.nach_stderr = false;
  Fensterdienste_setzen(&d);
  const fs::path alt = Ordner / "alt.txt", neu = Ordner / "neu.txt";
  std::ofstream(alt) << "ORVO\n";
  std::ofstream(neu) << "ORVO\n";
  LetztesBsp_eintragen(0, alt.string());

  std::string Name = "/irgendwo/sonst.txt";
  FILE *f = nullptr;
  d.Antwort = neu;
  EXPECT_EQ(Datei_waehlen(Name, &f, 1, 0), 1);
  EXPECT_EQ(d.angeboten, alt);  // the folder and name of the last input
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  f = nullptr;
  EXPECT_EQ(Name, neu.string());
  // The list takes the file once the input was read, not when it is chosen.
  EXPECT_EQ(LetztesBsp_Eintraege(), (std::vector<std::string>{alt.string()}));
  LetztesBsp_eintragen(0, neu.string());

  // Cancel: nothing open, the name stays.
  d.abbrechen = true;
  EXPECT_EQ(Datei_waehlen(Name, &f, 1, 0), 0);
  EXPECT_EQ(f, nullptr);
  EXPECT_EQ(Name, neu.string());

  // A new name in the save dialog gets ".txt" and is taken, but not opened nor
  // entered before a file is written under it.
  d.abbrechen = false;
  d.Antwort = Ordner / "frisch";
  EXPECT_EQ(Datei_waehlen(Name, &f, 0, 1), 1);
  EXPECT_TRUE(d.gespeichert);
  EXPECT_EQ(f, nullptr);
  EXPECT_EQ(Name, (Ordner / "frisch.txt").string());
  EXPECT_EQ(LetztesBsp_Eintraege().size(), 2u);
  // ... unless its folder does not exist; the open dialog takes no new name either.
  d.Antwort = Ordner / "fehlt" / "x.txt";
  EXPECT_EQ(Datei_waehlen(Name, &f, 0, 1), 0);
  d.Antwort = Ordner / "frisch2.txt";
  EXPECT_EQ(Datei_waehlen(Name, &f, 1, 0), 0);
  Fensterdienste_setzen(nullptr);
}
