// The work folder rule and the path helpers.
#include "jx_Lib/Arbeitsordner.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "jx_Lib/Allg_fnc.h"
#include "support/Testumgebung.h"

namespace fs = std::filesystem;

// Checks where the work folder is placed, when it is refused, and how files in it are opened,
// closed and handed over, then two pure path helpers. Each fixture test gets a fresh directory
// with TEMP pointing at it, so a test can plant links, foreign files or loose permissions there
// before asking for the folder. Refusals show up as an empty path or null stream plus an entry in
// the message list that the base fixture provides. The path helpers need no file system and run
// from value tables.
class Arbeitsordner_Test : public Kopflos {
 protected:
  fs::path tmp;
  // Optional, so that SetUp and TearDown decide when each guard begins and ends instead of the
  // fixture's own lifetime.
  std::optional<Umgebung_gesetzt> TEMP, XDG, HOME;

  void SetUp() override {
    Kopflos::SetUp();
    XDG.emplace("XDG_STATE_HOME");
    HOME.emplace("HOME");
    tmp = Testordner_anlegen("tramino_ordner_");
    ASSERT_FALSE(tmp.empty());
    TEMP.emplace("TEMP", tmp.string());
  }
  // Runs even when SetUp stopped at its assertion: TEMP is then still disengaged, which reset()
  // accepts, and tmp is empty. remove_all deletes symbolic links themselves and does not descend
  // into their targets.
  void TearDown() override {
    TEMP.reset();
    XDG.reset();
    HOME.reset();
    if (!tmp.empty()) fs::remove_all(tmp);
    Kopflos::TearDown();
  }
  // lstat reports a link's own mode, not its target's. The mask leaves at most 0xFFF, so the
  // failure value 0xFFFF can never equal a real set of permissions.
  static unsigned Rechte(const fs::path &p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0xFFFF;
  }
};

TEST_F(Arbeitsordner_Test, CreatedPrivatelyInsideTemp) {
  // The umask belongs to the whole process, so it is put back before anything else creates files.
  // With 0 nothing is masked out, and the 0700 below must come from the code under test.
  const mode_t alt = umask(0);  // even a permissive umask must not open it up
  const fs::path a = Arbeitsordner();
  umask(alt);
  EXPECT_EQ(a, tmp / "tramino");
  EXPECT_TRUE(fs::is_directory(a));
  EXPECT_EQ(Rechte(a), 0700u);
  EXPECT_EQ(Arbeitsordner(), a);  // a second call finds it
  EXPECT_EQ(Arbeitsdatei("Tramino_info.txt"), a / "Tramino_info.txt");

  // An existing folder that has become too open is tightened and used, without a message.
  ASSERT_EQ(chmod(a.c_str(), 0777), 0);
  EXPECT_EQ(Arbeitsordner(), a);
  EXPECT_EQ(Rechte(a), 0700u);
  EXPECT_TRUE(dienste().Meldungen.empty());
}

TEST_F(Arbeitsordner_Test, FallsBackToXdgStateAndHome) {
  // TEMP is set but names nothing, so the next candidate is taken. Neither "state" nor "tramino"
  // exists yet: both are created, and the parent has to be private too.
  setenv("TEMP", (tmp / "gibt_es_nicht").c_str(), 1);
  setenv("XDG_STATE_HOME", (tmp / "state").c_str(), 1);
  EXPECT_EQ(Arbeitsordner(), tmp / "state" / "tramino");
  EXPECT_EQ(Rechte(tmp / "state"), 0700u);

  unsetenv("TEMP");
  setenv("XDG_STATE_HOME", "relativ", 1);  // ignored: not an absolute path
  setenv("HOME", tmp.c_str(), 1);
  EXPECT_EQ(Arbeitsordner(), tmp / ".local" / "state" / "tramino");
  EXPECT_EQ(Rechte(tmp / ".local" / "state" / "tramino"), 0700u);
  // A relative value, if used, would have left a folder in the current directory.
  EXPECT_FALSE(fs::exists("relativ"));
  EXPECT_TRUE(dienste().Meldungen.empty());
}

TEST_F(Arbeitsordner_Test, LinkIsRefused) {
  fs::create_directory(tmp / "fremd");
  fs::create_directory_symlink(tmp / "fremd", tmp / "tramino");
  EXPECT_TRUE(Arbeitsordner().empty());
  EXPECT_TRUE(Meldung_enthaelt("Verknüpfung"));
  // The refusal must carry through: an empty folder joined with the name would give a bare file
  // name in the current directory.
  EXPECT_TRUE(Arbeitsdatei("Tramino_info.txt").empty());

  // Removes only the link; "fremd" stays. The plain file put in its place is a different reason,
  // so it gets a message of its own.
  fs::remove(tmp / "tramino");
  std::ofstream(tmp / "tramino") << "eine Datei";
  EXPECT_TRUE(Arbeitsordner().empty());
  EXPECT_TRUE(Meldung_enthaelt("kein Verzeichnis"));
}

// Every work file asks for the folder: a refusal is said once per run and reason.
TEST_F(Arbeitsordner_Test, RefusalIsReportedOnce) {
  fs::create_directory(tmp / "fremd");
  fs::create_directory_symlink(tmp / "fremd", tmp / "tramino");
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Arbeitsdatei("Tramino_info.txt").empty());
  int n = 0;
  for (const auto &m : dienste().Meldungen) n += m.Text.find("Verknüpfung") != std::string::npos;
  EXPECT_EQ(n, 1);
}

// Links placed in the folder before it was tightened are refused, never written through;
// a plain file is cut and written.
TEST_F(Arbeitsordner_Test, WorkFilesDoNotFollowLinks) {
  const fs::path Ordner = Arbeitsordner();
  ASSERT_FALSE(Ordner.empty());
  const fs::path Opfer = tmp / "opfer.txt";
  std::ofstream(Opfer) << "bleibt";
  fs::create_symlink(Opfer, Ordner / "Tramino_info.txt");
  // Followed through the link, "w" and "w+" would cut the target at opening, and "a+" would let
  // later writes grow it.
  for (const char *Modus : {"w", "w+", "a+"}) {
    EXPECT_EQ(Arbeitsdatei_oeffnen(Ordner / "Tramino_info.txt", Modus), nullptr) << Modus;
  }
  EXPECT_TRUE(Meldung_enthaelt("Tramino_info.txt' ist eine Verknüpfung"));
  std::ifstream f(Opfer);
  std::string Inhalt;
  std::getline(f, Inhalt);
  EXPECT_EQ(Inhalt, "bleibt");
  // A hard link to a file elsewhere is no file of the work folder's own either.
  fs::create_hard_link(Opfer, Ordner / "GesStMatrix.txt");
  EXPECT_EQ(Arbeitsdatei_oeffnen(Ordner / "GesStMatrix.txt", "w"), nullptr);
  // "bleibt" has 6 bytes; opening with "w" would already have cut the shared file to 0.
  EXPECT_EQ(fs::file_size(Opfer), 6u);

  std::ofstream(Ordner / "Tramino_last.txt") << "alter Inhalt";
  // The old text has 12 bytes, so a size of 3 after writing "neu" proves that the file was cut
  // first.
  FILE *d = Arbeitsdatei_oeffnen(Ordner / "Tramino_last.txt", "w+");
  ASSERT_NE(d, nullptr);
  std::fputs("neu", d);
  EXPECT_EQ(Datei_schliessen(&d), 0);
  EXPECT_EQ(fs::file_size(Ordner / "Tramino_last.txt"), 3u);
}

// A write that the disk refuses is found at the latest when the stream is closed, and the
// message names the file and the reason.
TEST_F(Arbeitsordner_Test, FailedWriteIsReportedWithFileAndReason) {
  // This device can be opened, but writes to it fail with "no space". The short text stays in the
  // stream's buffer, so the error appears only when closing flushes it.
  FILE *f = std::fopen("/dev/full", "w");
  ASSERT_NE(f, nullptr);
  std::fputs("verloren", f);
  // The counter may already hold earlier failures, hence the comparison with its previous value.
  const int vorher = Schreibfehler_Anzahl();
  EXPECT_EQ(Datei_schliessen(&f), -1);
  EXPECT_EQ(f, nullptr);
  EXPECT_EQ(Schreibfehler_Anzahl(), vorher + 1);
  // A full disk is said in words, not as the system's error number.
  EXPECT_TRUE(Meldung_enthaelt(
      "Die Datei '/dev/full' wurde nicht vollständig geschrieben: der Datenträger ist voll"));
  // An exhausted quota reads like a full disk, while a code without wording of its own falls back
  // to the system's text.
  EXPECT_EQ(Schreibfehler_Grund("/tmp/a.txt", EDQUOT), "der Datenträger ist voll");
  EXPECT_EQ(Schreibfehler_Grund("/tmp/a.txt", EACCES), std::strerror(EACCES));
  EXPECT_NE(Schreibfehler_Grund("/tmp/a.txt", EFBIG).find("ulimit -f"), std::string::npos);
  EXPECT_EQ(Schreibfehler_Grund("/tmp/a", EISDIR), "der Name ist ein Ordner");
}

TEST_F(Arbeitsordner_Test, FolderOfAnotherUserIsRefused) {
  // Root could use the folder whatever its owner, so only a check of the ownership can refuse it
  // here.
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  fs::create_directory(tmp / "tramino");
  ASSERT_EQ(chown((tmp / "tramino").c_str(), 65534, 65534), 0);
  EXPECT_TRUE(Arbeitsordner().empty());
  EXPECT_TRUE(Meldung_enthaelt("anderen Benutzer"));
}

// The expected folder keeps its trailing separator, so folder and name joined give the path again.
struct Teilung {
  std::string pfad, ordner, name;
};

class Pfad_teilen_Test : public ::testing::TestWithParam<Teilung> {};

TEST_P(Pfad_teilen_Test, SplitsAtTheLastSeparator) {
  // Preset to a marker, so an output left untouched shows up in the cases that expect an empty
  // string.
  std::string o = "alt", n = "alt";
  Pfad_teilen(GetParam().pfad, o, n);
  EXPECT_EQ(o, GetParam().ordner);
  EXPECT_EQ(n, GetParam().name);
  EXPECT_EQ(o + n, GetParam().pfad);
}

// Both slash kinds separate, and the last of either counts: "a/b\c/d\e.txt" is split at the
// backslash before "e.txt".
INSTANTIATE_TEST_SUITE_P(Faelle, Pfad_teilen_Test,
                         ::testing::Values(Teilung{"/home/u/Beispiel.txt", "/home/u/", "Beispiel.txt"},
                                           Teilung{"C:\\Daten\\Rahmen.txt", "C:\\Daten\\", "Rahmen.txt"},
                                           Teilung{"a/b\\c/d\\e.txt", "a/b\\c/d\\", "e.txt"},
                                           Teilung{"Beispiel.txt", "", "Beispiel.txt"},
                                           Teilung{"/Beispiel.txt", "/", "Beispiel.txt"},
                                           Teilung{"ordner/", "ordner/", ""}, Teilung{"", "", ""}));

struct Ableitung {
  std::string pfad, endung, erwartet;
};

class Abgeleiteter_Name_Test : public ::testing::TestWithParam<Ableitung> {};

TEST_P(Abgeleiteter_Name_Test, ReplacesOnlyTheEndingOfTheFileName) {
  EXPECT_EQ(Abgeleiteter_Name(GetParam().pfad, GetParam().endung), GetParam().erwartet);
}

// Only ".txt" and ".TXT" at the very end are replaced; ".Txt" and ".bak" stay and the ending is
// appended. A ".txt" inside a folder name is left alone.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Abgeleiteter_Name_Test,
    ::testing::Values(Ableitung{"/home/u/Beispiel.txt", "_erg.txt", "/home/u/Beispiel_erg.txt"},
                      Ableitung{"/home/u/BEISPIEL.TXT", "_tip.txt", "/home/u/BEISPIEL_tip.txt"},
                      Ableitung{"/home/u/daten.txt/Beispiel", "_erg.txt",
                                "/home/u/daten.txt/Beispiel_erg.txt"},
                      Ableitung{"/p.txt/q.txt/r.txt", "_erg.txt", "/p.txt/q.txt/r_erg.txt"},
                      Ableitung{"C:\\alt.txt\\Rahmen", "_tip.txt", "C:\\alt.txt\\Rahmen_tip.txt"},
                      Ableitung{"Rahmen.txt.bak", "_erg.txt", "Rahmen.txt.bak_erg.txt"},
                      Ableitung{"Rahmen.Txt", "_erg.txt", "Rahmen.Txt_erg.txt"},
                      Ableitung{"Rahmen", "_erg.txt", "Rahmen_erg.txt"}));

// The private folder of one run: named while it lives, its written files handed to the
// shared folder at its end (never through a link), folders of dead runs cleared away.
TEST_F(Arbeitsordner_Test, PrivateRunFolderHandsOverItsFiles) {
  const fs::path Gemeinsam = Arbeitsordner();
  ASSERT_FALSE(Gemeinsam.empty());
  // A child that ends at once and is waited for supplies a process number that no longer runs.
  // _exit keeps it from running the parent's exit handlers or flushing its copied buffers.
  const pid_t Kind = fork();
  if (Kind == 0) _exit(0);
  ASSERT_GT(Kind, 0);
  waitpid(Kind, nullptr, 0);
  const fs::path tot = Gemeinsam / ("Lauf-" + std::to_string(Kind) + "-abcdef");
  // This process's own number marks a folder as in use, so the clearing must spare it.
  const fs::path lebt = Gemeinsam / ("Lauf-" + std::to_string(getpid()) + "-abcdef");
  // The subfolder makes sure that a dead run's folder is removed with its contents.
  fs::create_directories(tot / "x");
  fs::create_directory(lebt);
  const fs::path Opfer = tmp / "opfer.txt";
  std::ofstream(Opfer) << "bleibt";
  fs::create_symlink(Opfer, Gemeinsam / "Tramino_last.txt");
  fs::path Privat;
  {
    // The scope is the run: the private folder exists from here, and the handover happens when L
    // is destroyed at the closing brace.
    const Laufordner L;
    Privat = L.Pfad();
    ASSERT_FALSE(Privat.empty());
    EXPECT_EQ(Privat.parent_path(), Gemeinsam);
    EXPECT_EQ(Arbeitsordner(), Privat);
    EXPECT_EQ(Gemeinsamer_Arbeitsordner(), Gemeinsam);
    EXPECT_EQ(Rechte(Privat), 0700u);
    EXPECT_FALSE(fs::exists(tot));
    EXPECT_TRUE(fs::exists(lebt));
    // Each temporary stream is closed at the end of its statement, so the contents are in the
    // files before the handover.
    std::ofstream(Arbeitsdatei("Tramino_info.txt")) << "Protokoll";
    std::ofstream(Arbeitsdatei("Tramino_last.txt")) << "Lasten";
    std::ofstream(Arbeitsdatei("Tramino_list.txt"));
    // A message names the file where the user finds it after the run.
    EXPECT_EQ(Arbeitsdatei_Anzeigename(Arbeitsdatei("Tramino_info.txt").string()),
              (Gemeinsam / "Tramino_info.txt").string());
    // A sibling whose name merely begins with the private folder's name must not be taken for a
    // file inside it.
    EXPECT_EQ(Arbeitsdatei_Anzeigename(Privat.string() + "x/a.txt"), Privat.string() + "x/a.txt");
    EXPECT_EQ(Arbeitsdatei_Anzeigename("/d/a.txt"), "/d/a.txt");
  }
  EXPECT_FALSE(fs::exists(Privat));
  EXPECT_EQ(Arbeitsordner(), Gemeinsam);
  std::ifstream f(Gemeinsam / "Tramino_info.txt");
  std::string Text;
  std::getline(f, Text);
  EXPECT_EQ(Text, "Protokoll");
  EXPECT_FALSE(fs::exists(Gemeinsam / "Tramino_list.txt"));  // left empty: not handed over
  // The planted link is neither replaced nor written through, so the private file of that name
  // does not reach the shared folder.
  EXPECT_TRUE(fs::is_symlink(Gemeinsam / "Tramino_last.txt"));
  std::ifstream o(Opfer);
  std::getline(o, Text);
  EXPECT_EQ(Text, "bleibt");
}
