// Shared text services: numeric edit guards, date text, path splitting, the file
// list of the analysis dialogs, text lists and the clipboard copy limit.
#include <cstdio>
#include <regex>

#include "jx_Lib/Toolbox.h"
#include "model/Eingabedatei.h"
#include "support/Testumgebung.h"

// Checks text helpers with tables of inputs and expected results: number fields, dates, paths, the
// file list of a calculation, and conversions between lists, texts and streams. Output strings and
// lists mostly start with an old entry such as "alt", which shows whether a call replaces, extends
// or leaves them. The stream tests write bytes to a temporary file and rewind it before reading.
TEST(Zahlfelder, NotYetANumber) {
  struct Fall {
    const char *Text;
    int lesbar;
  };
  const Fall Faelle[] = {{"", 0},   {".", 0},  {",", 0},   {"-", 0},   {"-.", 0}, {"-,", 0},
                         {"-0", 1}, {".5", 1}, {"1,5", 1}, {"12.", 1}, {"0", 1},  {"-1e3", 1}};
  for (const auto &f : Faelle) EXPECT_EQ(Zahl_lesbar(f.Text), f.lesbar) << '"' << f.Text << '"';
}

// A focused field is also refused when it ends in its only point, as "12." does while still being
// typed, though Zahl_lesbar accepts that text. "1.2." passes, since its last point is not the
// first. Without focus even an empty field passes.
TEST(Zahlfelder, OnlyTheFocusedFieldIsJudged) {
  struct Fall {
    const char *Text;
    bool Fokus;
    int lesbar;
  };
  const Fall Faelle[] = {{"", true, 0},     {".", true, 0},    {"12.", true, 0},  {"-", true, 0},
                         {"-.", true, 0},   {"-1.", true, 0},  {"1.2.", true, 1}, {"12", true, 1},
                         {"-1.5", true, 1}, {"12.", false, 1}, {"", false, 1},    {"-", false, 1}};
  for (const auto &f : Faelle)
    EXPECT_EQ(Zahl_lesbar_Fokus(f.Text, f.Fokus), f.lesbar) << '"' << f.Text << "\" Fokus " << f.Fokus;
}

TEST(Datum, FixedTimeAndNow) {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so month 2 is printed as 03.
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 9;
  t.tm_min = 7;
  std::string s = "alt";
  Datum_holen(s, t);
  EXPECT_EQ(s, "05.03.24 - 09:07");
  t = {};
  t.tm_year = 1999 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 31;
  t.tm_hour = 23;
  t.tm_min = 59;
  Datum_holen(s, t);
  EXPECT_EQ(s, "31.12.99 - 23:59");
  // Without a time argument the clock is used, so only the shape of the text can be checked.
  Datum_holen(s);
  EXPECT_TRUE(std::regex_match(s, std::regex(R"(\d\d\.\d\d\.\d\d - \d\d:\d\d)"))) << s;
}

// A fixed SOURCE_DATE_EPOCH makes rendered pages repeat; a value that is no count of seconds
// leaves the clock in charge.
TEST(Datum, SourceDateEpochFixesTheDate) {
  setenv("SOURCE_DATE_EPOCH", "1766016000", 1);  // 18.12.2025 00:00 UTC
  std::string s;
  Datum_holen(s);
  EXPECT_EQ(s, "18.12.25 - 00:00");
  EXPECT_EQ(Speicherdatum(), "18.12.25 - 00:00");
  setenv("SOURCE_DATE_EPOCH", "gestern", 1);
  Datum_holen(s);
  EXPECT_NE(s, "18.12.25 - 00:00");
  EXPECT_TRUE(std::regex_match(s, std::regex(R"(\d\d\.\d\d\.\d\d - \d\d:\d\d)"))) << s;
  // The environment belongs to the whole process; left set, the variable would reach later tests.
  unsetenv("SOURCE_DATE_EPOCH");
}

TEST(Pfade, FolderOfAPath) {
  struct Fall {
    const char *Pfad;
    const char *Ordner;
  };
  // Both slash kinds separate, and the last of either counts. A path without one comes back whole,
  // the root keeps its slash, and a trailing slash is merely dropped.
  const Fall Faelle[] = {
      {"C:\\a\\b.txt", "C:\\a"},
      {"/home/u/b.txt", "/home/u"},
      {"/home/u\\x\\b.txt", "/home/u\\x"},
      {"/home/a.txt/b.txt", "/home/a.txt"},
      {"b.txt", "b.txt"},
      {"/b.txt", "/"},
      {"a/b/", "a/b"},
      {"", ""},
  };
  for (const auto &f : Faelle) {
    std::string Ordner = "alt";
    Ordner_bestimmen(f.Pfad, Ordner);
    EXPECT_EQ(Ordner, f.Ordner) << f.Pfad;
  }
}

TEST(Pfade, SplitAtLastSeparator) {
  struct Fall {
    const char *Pfad;
    const char *Rest;
    const char *Ordner;  // "alt" = left as it was
    const char *Name;
  };
  // Unlike Ordner_bestimmen, a bare file name leaves the folder untouched and empties the path,
  // yet the call still returns 1.
  const Fall Faelle[] = {
      {"C:\\a\\b.txt", "C:\\a", "C:\\a", "b.txt"},
      {"/home/u/b.txt", "/home/u", "/home/u", "b.txt"},
      {"/home/u/x\\b.txt", "/home/u/x", "/home/u/x", "b.txt"},
      {"/b.txt", "/", "/", "b.txt"},
      {"b.txt", "", "alt", "b.txt"},
  };
  for (const auto &f : Faelle) {
    // Pfad is both input and output: afterwards it holds what stood before the last separator, so
    // each case needs its own copy.
    std::string Pfad = f.Pfad, Ordner = "alt", Name = "alt";
    EXPECT_EQ(Pfad_teilen(Pfad, Ordner, Name), 1);
    EXPECT_EQ(Pfad, f.Rest) << f.Pfad;
    EXPECT_EQ(Ordner, f.Ordner) << f.Pfad;
    EXPECT_EQ(Name, f.Name) << f.Pfad;
  }
}

// The file names are globals that outlive a test, so they are emptied before the base class cleans
// up.
class Dateiliste : public Kopflos {
 protected:
  void TearDown() override {
    Eingabedatei_Name.clear();
    Ergebnisdatei_Name.clear();
    Kopflos::TearDown();
  }
};

TEST_F(Dateiliste, ResultNameReplacesTrailingTxtOnly) {
  struct Fall {
    const char *Eingabe;
    const char *Ergebnis;
  };
  // The ending is matched in any case and only at the very end: Halle.TXT becomes Halle_erg.txt,
  // while a folder named alt.txt and the name Halle.txt.bak stay whole.
  const Fall Faelle[] = {
      {"D:\\x\\Halle.TXT", "D:\\x\\Halle_erg.txt"},
      {"/home/u/Halle.txt", "/home/u/Halle_erg.txt"},
      {"/home/u/Halle", "/home/u/Halle_erg.txt"},
      {"/home/u/alt.txt/Halle.txt", "/home/u/alt.txt/Halle_erg.txt"},
      {"/home/u/alt.txt/Halle", "/home/u/alt.txt/Halle_erg.txt"},
      {"/home/u/Halle.txt.bak", "/home/u/Halle.txt.bak_erg.txt"},
  };
  for (const auto &f : Faelle) {
    std::vector<std::string> Liste{"alter Eintrag"};
    Dateiliste_fuellen(f.Eingabe, Liste);
    EXPECT_EQ(Ergebnisdatei_Name, f.Ergebnis) << f.Eingabe;
    const std::vector<std::string> erwartet{"Dateien:", std::string("-->   ") + f.Eingabe,
                                            std::string("<--   ") + f.Ergebnis, "  ",
                                            "Wichtig:  Einstellungen im Menü <Statik > Optionen> beachten !"};
    EXPECT_EQ(Liste, erwartet);
  }
}

namespace {
// A stream holding the bytes, positioned at the start.
FILE *Strom(const std::string &Bytes) {
  // The temporary file vanishes when closed, which is left to the caller.
  FILE *f = std::tmpfile();
  std::fwrite(Bytes.data(), 1, Bytes.size(), f);
  // Switching from writing to reading needs a repositioning call; this one also goes back to the
  // first byte.
  std::rewind(f);
  return f;
}
}  // namespace

TEST(Textlisten, StreamIntoListStopsAtByte255) {
  struct Fall {
    std::string Bytes;
    std::vector<std::string> Liste;
  };
  // Carriage returns and empty lines are dropped, and an unclosed last line still counts. In the
  // first case c is kept and d, behind byte 255, is not. The literal is split after \xff because d
  // is a hex digit and would otherwise join the escape.
  const Fall Faelle[] = {
      {"a\r\nb\n\n\nc\xff"
       "d\n",
       {"a", "b", "c"}},
      {"x\ny", {"x", "y"}},
      {"\xff"
       "x\n",
       {}},
      {"", {}},
      {"Größe\n", {"Größe"}},
  };
  for (const auto &f : Faelle) {
    FILE *s = Strom(f.Bytes);
    std::vector<std::string> Liste{"alt"};
    Datei_in_Liste(Liste, s);
    std::fclose(s);
    EXPECT_EQ(Liste, f.Liste) << f.Bytes;
  }
  std::vector<std::string> Liste{"alt"};
  Datei_in_Liste(Liste, nullptr);  // no stream: an empty list, no crash
  EXPECT_TRUE(Liste.empty());
}

// Unlike the list reader, this one keeps carriage returns and line feeds as they are.
TEST(Textlisten, StreamIntoTextStopsAtByte255) {
  FILE *s = Strom("ab\r\ncd\xffrest");
  std::string Text = "alt";
  Datei_in_Text(Text, s);
  EXPECT_EQ(Text, "ab\r\ncd");
  std::rewind(s);
  // Consumes the a, so the second result begins with b.
  std::fgetc(s);  // the rest of the stream from where it stands
  Datei_in_Text(Text, s);
  EXPECT_EQ(Text, "b\r\ncd");
  std::fclose(s);
}

// The opposite of the stream reader in two ways: empty lines are kept as entries, and a last line
// without a line feed is lost. Text with no line feed at all therefore gives an empty list.
TEST(Textlisten, TextIntoListKeepsOnlyClosedLines) {
  std::vector<std::string> Liste{"alt"};
  Text_in_Liste("a\r\nb\n\nRest ohne Zeilenende", Liste);
  EXPECT_EQ(Liste, (std::vector<std::string>{"a", "b", ""}));
  Text_in_Liste("ohne Zeilenende", Liste);
  EXPECT_TRUE(Liste.empty());
}

TEST(Textlisten, ListToTextAndFileRoundTrip) {
  const std::vector<std::string> Liste{"Knoten 100 %s %i", "Größe", "z"};
  std::string Text = "Kopf\r\n";
  // Appends behind the text already there and ends each entry with CR LF, whereas Liste_in_Datei
  // writes a bare line feed.
  Liste_zu_Text(Liste, Text);
  EXPECT_EQ(Text, "Kopf\r\nKnoten 100 %s %i\r\nGröße\r\nz\r\n");

  FILE *s = std::tmpfile();
  Liste_in_Datei(Liste, s);
  std::rewind(s);
  std::string roh;
  Datei_in_Text(roh, s);
  EXPECT_EQ(roh, "Knoten 100 %s %i\nGröße\nz\n");  // the entries are text, not formats
  std::rewind(s);
  std::vector<std::string> zurueck;
  Datei_in_Liste(zurueck, s);
  // The round trip holds because no entry is empty; Datei_in_Liste would skip an empty line.
  EXPECT_EQ(zurueck, Liste);
  std::fclose(s);
}
