// Encodings and text files read and written back in the encoding they came in.
#include "jx_Lib/Kodierung.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Testumgebung.h"

namespace fs = std::filesystem;

// One byte sequence and whether it is valid UTF-8; was only labels the case in a failure message.
struct Gueltigkeit {
  const char *was;
  std::string bytes;
  bool utf8;
};

class UTF8_Pruefung : public ::testing::TestWithParam<Gueltigkeit> {};

TEST_P(UTF8_Pruefung, Detects) { EXPECT_EQ(ist_UTF8(GetParam().bytes), GetParam().utf8) << GetParam().was; }

// Several refused rows have correct lead and continuation bits and fail only on the decoded value:
// C0 AF would be 0x2F, the slash, in two bytes instead of one, ED A0 80 would be U+D800 and F4 90
// 80 80 would be U+110000.
INSTANTIATE_TEST_SUITE_P(Faelle, UTF8_Pruefung,
                         ::testing::Values(Gueltigkeit{"empty", "", true},
                                           Gueltigkeit{"ascii", "KNOT 1 0 0\r\n", true},
                                           Gueltigkeit{"umlauts", "Träger Größe", true},
                                           Gueltigkeit{"euro and emoji", "€ \xF0\x9F\x98\x80", true},
                                           Gueltigkeit{"1252 umlaut", "Tr\xE4ger", false},
                                           Gueltigkeit{"1252 dash", "a \x96 b", false},
                                           Gueltigkeit{"overlong slash", "\xC0\xAF", false},
                                           Gueltigkeit{"overlong 3 byte", "\xE0\x80\xAF", false},
                                           Gueltigkeit{"surrogate", "\xED\xA0\x80", false},
                                           Gueltigkeit{"above U+10FFFF", "\xF4\x90\x80\x80", false},
                                           Gueltigkeit{"cut at the end", "ab\xC3", false},
                                           Gueltigkeit{"lone continuation", "\x80", false}));

struct Zeichen1252 {
  unsigned char byte;
  const char *utf8;
};

class Windows1252 : public ::testing::TestWithParam<Zeichen1252> {};

// One row checks both directions, so the two conversions cannot drift apart for a listed
// character.
TEST_P(Windows1252, BothWays) {
  const std::string b(1, static_cast<char>(GetParam().byte));
  EXPECT_EQ(Windows1252_nach_UTF8(b), GetParam().utf8);
  EXPECT_EQ(UTF8_nach_Windows1252(GetParam().utf8), b);
}

// Windows-1252 assigns no character to 0x81; it is carried as U+0081 so that the way back finds
// the same byte.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Windows1252,
    ::testing::Values(Zeichen1252{0x80, "€"}, Zeichen1252{0x82, "‚"}, Zeichen1252{0x84, "„"},
                      Zeichen1252{0x85, "…"}, Zeichen1252{0x8A, "Š"}, Zeichen1252{0x93, "“"},
                      Zeichen1252{0x96, "–"}, Zeichen1252{0x97, "—"}, Zeichen1252{0x99, "™"},
                      Zeichen1252{0x9F, "Ÿ"}, Zeichen1252{0x81, "\xC2\x81"}, Zeichen1252{0xA0, "\xC2\xA0"},
                      Zeichen1252{0xB0, "°"}, Zeichen1252{0xC4, "Ä"}, Zeichen1252{0xDF, "ß"},
                      Zeichen1252{0xE4, "ä"}, Zeichen1252{0xFC, "ü"}, Zeichen1252{0xFF, "ÿ"},
                      Zeichen1252{'A', "A"}));

TEST(Kodierung, EveryByteSurvivesAndForeignCharactersBecomeQuestionMarks) {
  std::string alle;
  // All 256 byte values, zero included; two bytes mapped to the same character would break the way
  // back.
  for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
  const std::string u = Windows1252_nach_UTF8(alle);
  EXPECT_TRUE(ist_UTF8(u));
  // Characters are counted here, although those from 0x80 upwards take two or three bytes each in
  // u.
  EXPECT_EQ(Zeichen_zaehlen(u), 256u);
  EXPECT_EQ(UTF8_nach_Windows1252(u), alle);

  // A foreign character gives one question mark however long it is, the four-byte emoji too.
  EXPECT_EQ(UTF8_nach_Windows1252("Ω = 5 \xF0\x9F\x98\x80 ä"), "? = 5 ? \xE4");
  // The literal is split because b is a hex digit and would otherwise become part of the escape.
  EXPECT_EQ(UTF8_nach_Windows1252("a\xC3"
                                  "b"),
            "a?b");  // a stray byte is one '?'
}

struct Grossschrift {
  std::string ein, aus;
};

class Gross : public ::testing::TestWithParam<Grossschrift> {};

TEST_P(Gross, GermanUpperCase) {
  std::string s = GetParam().ein;
  UTF8_gross_schreiben(s);
  EXPECT_EQ(s, GetParam().aus);
}

// Only a to z and ä, ö, ü change in these rows; é, ñ and ß stay. After the stray byte C3 the
// letter a is still raised, so a broken sequence does not swallow its neighbour.
INSTANTIATE_TEST_SUITE_P(Faelle, Gross,
                         ::testing::Values(Grossschrift{"knot 1 x=0.5", "KNOT 1 X=0.5"},
                                           Grossschrift{"äöü ÄÖÜ", "ÄÖÜ ÄÖÜ"},
                                           Grossschrift{"straße", "STRAßE"},
                                           Grossschrift{"café € ñ", "CAFé € ñ"},
                                           Grossschrift{"\xC3"
                                                        "a",
                                                        "\xC3"
                                                        "A"},  // broken sequence
                                           Grossschrift{"", ""}));

TEST(Kodierung, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(Zeichen_zaehlen("Größe"), 5u);
  EXPECT_EQ(Zeichen_zaehlen("€uro"), 4u);
  EXPECT_EQ(Zeichen_zaehlen("Tr\xE4ger"), 6u);  // a stray byte counts once
  EXPECT_EQ(Zeichen_zaehlen(""), 0u);
  // Three characters are four bytes here, since ö takes two; a cut after three bytes would split
  // it.
  EXPECT_EQ(UTF8_anfang("Größe", 3), "Grö");
  EXPECT_EQ(UTF8_anfang("Größe", 0), "");
  EXPECT_EQ(UTF8_anfang("Größe", 99), "Größe");
  // 60 letters and 100 stray bytes are 160 characters. The cut at 129 falls among the stray bytes,
  // so cutting and counting must treat them alike.
  EXPECT_EQ(Zeichen_zaehlen(UTF8_anfang(std::string(60, 'a') + std::string(100, '\xC3'), 129)), 129u);
}

// Gives each test a folder of its own and removes it with its contents afterwards, so Eintraege
// can reveal a temporary file left behind.
class Textdateien : public ::testing::Test {
 protected:
  fs::path ordner;
  void SetUp() override {
    ordner = Testordner_anlegen("tramino_kodierung_");
    // After a fatal failure in SetUp gtest skips the test body.
    ASSERT_FALSE(ordner.empty());
  }
  void TearDown() override { fs::remove_all(ordner); }
  static std::string lesen(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void schreiben(const fs::path &p, const std::string &bytes) {
    // The unnamed stream closes at the end of the statement, so the bytes can be read back at
    // once.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Counts direct entries only: a subfolder is one entry, whatever it holds.
  size_t Eintraege() const { return static_cast<size_t>(std::distance(fs::directory_iterator(ordner), {})); }
};

// An input made on Windows: 1252, CR LF, umlauts and typographic characters.
const std::string Eingabe_1252 =
    "ORVO    // 01.02.24 - 10:15\r\n"
    "Tr\xE4ger \x84"
    "Br\xFC"
    "cke\x93 \x96 \xDC"
    "berbau\r\n"
    "Gr\xF6\xDF"
    "e 5 \x80\r\n"
    "KNOT\r\n"
    "1 0 0\r\n"
    "ENDE";  // last line without a line end

// Reading notes the encoding, the line end and whether the last line was ended; writing uses these
// notes to restore the same bytes. The lines in between are held as UTF-8.
TEST_F(Textdateien, Windows1252WithCrLfIsWrittenBackByteIdentical) {
  const fs::path p = ordner / "Beispiel.txt";
  schreiben(p, Eingabe_1252);
  Textdatei d;
  ASSERT_EQ(Textdatei_lesen(p, d), 1);
  EXPECT_EQ(d.Kodierung, Textkodierung::Windows1252);
  EXPECT_EQ(d.Ende, Zeilenende::CRLF);
  EXPECT_FALSE(d.letzte_Zeile_beendet);
  ASSERT_EQ(d.Zeilen.size(), 6u);
  EXPECT_EQ(d.Zeilen[1], "Träger „Brücke“ – Überbau");
  EXPECT_EQ(d.Zeilen[2], "Größe 5 €");
  EXPECT_EQ(d.Zeilen[5], "ENDE");

  ASSERT_EQ(Textdatei_schreiben(p, d), 1);
  EXPECT_EQ(lesen(p), Eingabe_1252);
  EXPECT_EQ(Eintraege(), 1u);  // no temporary file left

  // A character 1252 cannot hold becomes '?'; the rest stays 1252 with CR LF.
  d.Zeilen[2] = "Ω ä";
  // Now ENDE gets its CR LF as well, which the last six bytes of the file show.
  d.letzte_Zeile_beendet = true;
  ASSERT_EQ(Textdatei_schreiben(p, d), 1);
  const std::string neu = lesen(p);
  EXPECT_NE(neu.find("\r\n? \xE4\r\n"), std::string::npos);
  EXPECT_EQ(neu.substr(neu.size() - 6), "ENDE\r\n");
}

TEST_F(Textdateien, Utf8StaysUtf8) {
  const fs::path p = ordner / "u.txt";
  const std::string text = "\xEF\xBB\xBFORVO\nTräger – 5 m\n\nENDE\n";
  schreiben(p, text);
  Textdatei d;
  ASSERT_EQ(Textdatei_lesen(p, d), 1);
  EXPECT_EQ(d.Kodierung, Textkodierung::UTF8);
  EXPECT_EQ(d.Ende, Zeilenende::LF);
  EXPECT_TRUE(d.BOM);
  EXPECT_TRUE(d.letzte_Zeile_beendet);
  ASSERT_EQ(d.Zeilen.size(), 4u);
  // The byte order mark lives in the BOM flag and must not stick to the first line.
  EXPECT_EQ(d.Zeilen[0], "ORVO");
  EXPECT_EQ(d.Zeilen[2], "");
  ASSERT_EQ(Textdatei_schreiben(p, d), 1);
  EXPECT_EQ(lesen(p), text);

  d.Zeilen[1] = "Ω ≤ 3";
  ASSERT_EQ(Textdatei_schreiben(p, d), 1);
  EXPECT_EQ(lesen(p), "\xEF\xBB\xBFORVO\nΩ ≤ 3\n\nENDE\n");
}

TEST_F(Textdateien, NewFileIsUtf8WithLfAndEdgeShapes) {
  const fs::path p = ordner / "neu.txt";
  // Nothing was read into d, so its defaults decide: UTF-8, LF, no byte order mark, last line
  // ended.
  Textdatei d;
  d.Zeilen = {"a", "ö"};
  ASSERT_EQ(Textdatei_schreiben(p, d), 1);
  EXPECT_EQ(lesen(p), "a\nö\n");

  struct Form {
    std::string bytes;
    size_t zeilen;
    bool beendet;
  };
  // An empty file has no lines yet counts as ended, while a lone line feed is one empty line. Both
  // must come back unchanged, so ending the last line may add nothing when there is none.
  for (const Form &f :
       {Form{"", 0, true}, Form{"\n", 1, true}, Form{"x", 1, false}, Form{"\r\n\r\n", 2, true}}) {
    schreiben(p, f.bytes);
    Textdatei e;
    ASSERT_EQ(Textdatei_lesen(p, e), 1);
    EXPECT_EQ(e.Zeilen.size(), f.zeilen) << f.bytes;
    EXPECT_EQ(e.letzte_Zeile_beendet, f.beendet) << f.bytes;
    ASSERT_EQ(Textdatei_schreiben(p, e), 1);
    EXPECT_EQ(lesen(p), f.bytes);
  }
}

// A save puts a new file in place by renaming, which by itself would lose the old permissions and
// replace a link by a plain file.
TEST_F(Textdateien, KeepsPermissionsAndFollowsLinks) {
  const fs::path p = ordner / "rechte.txt";
  schreiben(p, "alt\n");
  // 0640 differs from the 0644 that a new file gets under the common umask 022, so a mere default
  // would show.
  ASSERT_EQ(chmod(p.c_str(), 0640), 0);
  Textdatei d;
  d.Zeilen = {"neu"};
  ASSERT_EQ(Textdatei_schreiben(p, d), 1);
  struct stat st;
  ASSERT_EQ(stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  const fs::path link = ordner / "link.txt";
  fs::create_symlink(p, link);
  d.Zeilen = {"über den Link"};
  ASSERT_EQ(Textdatei_schreiben(link, d), 1);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(lesen(p), "über den Link\n");
}

TEST_F(Textdateien, FailuresLeaveTheOldFileIntact) {
  std::string grund;
  Textdatei d;
  EXPECT_EQ(Textdatei_lesen(ordner / "fehlt.txt", d, &grund), 0);
  EXPECT_NE(grund.find("fehlt.txt"), std::string::npos);
  d.Zeilen = {"x"};
  EXPECT_EQ(Textdatei_schreiben(ordner / "kein_ordner" / "a.txt", d, &grund), 0);

  // A full disk: the write stops half way, the old file must stay as it was.
  const fs::path p = ordner / "voll.txt";
  schreiben(p, "alter Inhalt\n");
  // 1000 lines of 100 characters and a line feed are 101000 bytes, far beyond the limit of 4096
  // set below.
  d.Zeilen.assign(1000, std::string(100, 'x'));
  rlimit alt;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
  // By default SIGXFSZ ends the process; when it is ignored, the write fails with an error
  // instead.
  auto alter_Handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit klein = alt;
  // Only the soft limit goes down, so it can be raised again without special rights.
  klein.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
  const int r = Textdatei_schreiben(p, d, &grund);
  // The limit holds for the whole process, so it is lifted before the checks write anything
  // themselves.
  setrlimit(RLIMIT_FSIZE, &alt);
  std::signal(SIGXFSZ, alter_Handler);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(grund.empty());
  EXPECT_EQ(lesen(p), "alter Inhalt\n");
  EXPECT_EQ(Eintraege(), 1u);

  // The name is a folder: the rename fails, the folder and its contents stay.
  fs::create_directory(ordner / "ordner.txt");
  schreiben(ordner / "ordner.txt" / "drin", "d");
  d.Zeilen = {"x"};
  EXPECT_EQ(Textdatei_schreiben(ordner / "ordner.txt", d), 0);
  EXPECT_EQ(lesen(ordner / "ordner.txt" / "drin"), "d");
  // voll.txt and the folder ordner.txt; no temporary remains from the failed rename.
  EXPECT_EQ(Eintraege(), 2u);
}

// A file without write rights is refused whole; temporaries that a killed save of the
// same file left behind go at the next save, those of a running process stay.
TEST_F(Textdateien, ReadOnlyRefusedAndStaleTemporariesRemoved) {
  // A rename needs write rights on the folder, not on the file, so it would replace a 0444 file.
  // The refusal therefore has to come from a check of the file itself.
  const fs::path p = ordner / "e.txt";
  schreiben(p, "alt\n");
  ASSERT_EQ(chmod(p.c_str(), 0444), 0);
  Textdatei d;
  d.Zeilen = {"neu"};
  std::string grund;
  EXPECT_EQ(Textdatei_schreiben(p, d, &grund), 0);
  EXPECT_NE(grund.find("Datei ist schreibgeschützt"), std::string::npos) << grund;
  EXPECT_EQ(lesen(p), "alt\n");
  ASSERT_EQ(chmod(p.c_str(), 0644), 0);

  // A child that ends at once supplies the number of a process that is no longer running.
  const pid_t Kind = fork();
  // _exit skips the exit handlers and stream buffers inherited from the test program.
  if (Kind == 0) _exit(0);
  ASSERT_GT(Kind, 0);
  // Until it is waited for, an ended child stays in the process table and could pass for a running
  // one.
  waitpid(Kind, nullptr, 0);
  // The names hold the target file and a process number. Only tot has both the saved file and an
  // ended process; lebt carries this process, fremd another file.
  const fs::path tot = ordner / (".e.txt.tmp" + std::to_string(Kind) + "_3");
  const fs::path lebt = ordner / (".e.txt.tmp" + std::to_string(getpid()) + "_9999");
  const fs::path fremd = ordner / (".f.txt.tmp" + std::to_string(Kind) + "_3");
  for (const fs::path &t : {tot, lebt, fremd}) schreiben(t, "halb");
  ASSERT_EQ(Textdatei_schreiben(p, d), 1);
  EXPECT_EQ(lesen(p), "neu\n");
  EXPECT_FALSE(fs::exists(tot));
  EXPECT_TRUE(fs::exists(lebt));
  EXPECT_TRUE(fs::exists(fremd));
}
