// Input file: reading into block lists, writing back, encodings, names and faults.
#include "model/Eingabedatei.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "Eingabetest.h"
#include "model/Modell.h"
#include "model/Para.h"

namespace fs = std::filesystem;

namespace {

// Everything a read yields: the block lists (blank lines dropped, which the writer
// drops too; block TEXT as it is), the flags, type, titles and the PARA settings.
struct Stand {
  // One entry for each block number in ascending order, so a block is found at its number minus
  // one.
  std::vector<Zeilenliste> Listen;
  std::vector<int> Flags;
  std::vector<int> Typ;
  std::string Titel, Aufgabe;
  Zeilenliste Para;
  // The comparison is generated from all members; a field added here takes part in the round trip
  // check without further code.
  bool operator==(const Stand &) const = default;
};

// Takes a copy of the global input state, so that a later reading can be compared with an earlier
// one.
Stand Stand_jetzt() {
  Stand s;
  // A list is added even where Blockliste returns null. Skipping such a block would shift the
  // positions of all blocks behind it.
  for (int b = Block_KNOT; b <= Block_SPEK; ++b) {
    Zeilenliste l;
    if (const Zeilenliste *q = Blockliste(b))
      for (const auto &z : *q)
        if (b == Block_TEXT || z.find_first_not_of(' ') != std::string::npos) l.push_back(z);
    s.Listen.push_back(l);
  }
  s.Flags.assign(Block_vorhanden, Block_vorhanden + Blockplaetze - 1);  // slot 21 is the model build's count
  s.Typ = {isORVO, isROST, isFAWE, isRAHM};
  s.Titel = Blatt_Titel;
  s.Aufgabe = Aufgaben_Text;
  // The settings are compared as the lines the writer makes of them, so a setting that is not
  // written does not show up as a difference.
  PARA_schreiben(s.Para);
  return s;
}

const std::regex Zeile1_Muster(R"(^(ORVO|ROST|FAWE|RAHM)    // \d\d\.\d\d\.\d\d - \d\d:\d\d\r?\n)");

}  // namespace

// Read, write, read again: the same lists and settings, and a second save writes
// the same text as the first (nothing grows, nothing is lost).
class Rundlauf : public Eingabetest, public ::testing::WithParamInterface<const char *> {};

// Two comparisons in one run: the state after the first and second reading, and the text of the
// first and second save.
TEST_P(Rundlauf, ReadWriteReadGivesTheSameInput) {
  const fs::path p = Kopie(GetParam());
  ASSERT_EQ(Lesen(p), 1);
  const Stand erst = Stand_jetzt();
  // Guards the comparisons below: two empty readings would also be equal.
  EXPECT_FALSE(erst.Listen[Block_KNOT - 1].empty());

  ASSERT_EQ(Schreiben(p), 1);
  const std::string b1 = Bytes_von(p);
  EXPECT_TRUE(std::regex_search(b1, Zeile1_Muster)) << b1.substr(0, 40);

  // Lists and settings are emptied before the second reading; otherwise values left from the first
  // one could hide something the file has lost.
  Eingabe_zuruecksetzen();
  Para_zuruecksetzen();
  ASSERT_EQ(Lesen(p), 1);
  EXPECT_EQ(Stand_jetzt(), erst);

  ASSERT_EQ(Schreiben(p), 1);
  EXPECT_EQ(Ab_Zeile2(Bytes_von(p)), Ab_Zeile2(b1));
  EXPECT_TRUE(dienste().Meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(Strukturtypen, Rundlauf,
                         ::testing::Values("eingabe_orvo.txt", "eingabe_rost_windows.txt", "eingabe_fawe.txt",
                                           "eingabe_rahm.txt"));

// Reads one file with nearly every block and checks where each part lands: type and titles, block
// lists, flags, PARA settings and the full text.
TEST_F(Eingabetest, AllBlockKindsLandInTheirLists) {
  ASSERT_EQ(Lesen(Kopie("eingabe_orvo.txt")), 1);
  EXPECT_EQ(isORVO, 1);
  EXPECT_EQ(isRAHM + isFAWE + isROST, 0);
  EXPECT_EQ(Blatt_Titel, "Rahmen mit allen Blöcken");
  EXPECT_EQ(Titel1, Blatt_Titel);
  EXPECT_EQ(Aufgaben_Text, "Prüfung des Einlesens und Schreibens");
  // Keyword lines stay only in the lists that serve two blocks.
  EXPECT_EQ(ListeKNOT.front(), "// Knoten des Rahmens");
  // QULI and STAQ share this list, so both keyword lines stay in it to show where the second part
  // begins. ListeLAFA and ListeLORD work the same way with LAKO and LFGP.
  EXPECT_EQ(ListeQULI, (Zeilenliste{"QULI", "[cm]", "RQ1  RQ  30 40", "STAQ", "RQ1", ""}));
  EXPECT_EQ(ListeLAFA.front(), "LAFA  g");
  EXPECT_EQ(ListeLAFA[4], "LAKO  k1");
  EXPECT_EQ(ListeLORD, (Zeilenliste{"LORD", "q  1.35  1.5", "LFGP", "q  10  1..3", ""}));
  EXPECT_EQ(ListeTEXT, (Zeilenliste{"Rahmen aus Stahl", "", "zweite Zeile mit Umlauten: äöü ÄÖÜ ß", ""}));
  EXPECT_EQ(ListeSPEK, (Zeilenliste{"1  0.5  1.2"}));
  EXPECT_TRUE(ListeDREI.empty());
  for (int p : {Platz_KNOT, Platz_STAB, Platz_AUFL, Platz_FEDE, Platz_BETT, Platz_MECH, Platz_LINK,
                Platz_MALI, Platz_STAM, Platz_QULI, Platz_LAFA, Platz_LORD, Platz_MAMI, Platz_MASS,
                Platz_DRUS, Platz_DRUV, Platz_STRU, Platz_DYNA, Platz_SPEK})
    EXPECT_EQ(Block_vorhanden[p], 1) << "slot " << p;
  // The counterpart to the loop above: a block that is not in the file leaves its flag at 0.
  EXPECT_EQ(Block_vorhanden[Platz_DREI], 0);
  EXPECT_EQ(Textfeld_vorhanden, 0);  // TEXT and BEMA set no flag
  // PARA: third order is not read back.
  EXPECT_EQ(job_Berechnung, Job_ThII);
  EXPECT_EQ(bTHIII, 0);
  EXPECT_EQ(nLaststufen, 25);
  EXPECT_DOUBLE_EQ(SteifigkeitsDivisor, 1.25);
  EXPECT_EQ(Opt2Text, " 1:1.35 2:1.5");
  EXPECT_EQ(Optionen_Liste1, " 3");
  EXPECT_EQ(Optionen_Liste2, " ALLE");
  EXPECT_DOUBLE_EQ(ModeWert4, 0.05);
  EXPECT_EQ(iZeitKnoten, 7);
  // ListeAlle holds every line from line 2 on, trimmed.
  EXPECT_EQ(ListeAlle.front(), "Rahmen mit allen Blöcken");
  EXPECT_EQ(ListeAlle.back(), "ENDE");
  EXPECT_EQ(ListeAlle[2], "");
}

TEST_F(Eingabetest, WindowsFileReadsAndIsWrittenBackInItsEncoding) {
  const fs::path p = Kopie("eingabe_rost_windows.txt");
  const std::string alt = Bytes_von(p);
  ASSERT_EQ(Lesen(p), 1);
  EXPECT_EQ(isROST, 1);
  EXPECT_EQ(Blatt_Titel, "Trägerrost über Öffnung");
  EXPECT_EQ(Aufgaben_Text, "Lasten für Straßenbrücke (Entwurf)");
  EXPECT_EQ(ListeKNOT,
            (Zeilenliste{"1  0  0", "2  5  0", "3  5  4", "// Knoten über dem Mittelfeld – geprüft", ""}));
  EXPECT_EQ(ListeLAFA.front(), "LAFA  ständig");
  EXPECT_EQ(ListeTEXT.back(), "Lastannahmen nach Gutachten €");
  EXPECT_EQ(Eingabe_Format.Kodierung, Textkodierung::Windows1252);
  EXPECT_EQ(Eingabe_Format.Ende, Zeilenende::CRLF);

  ASSERT_EQ(Schreiben(p), 1);
  const std::string neu = Bytes_von(p);
  EXPECT_TRUE(std::regex_search(neu, Zeile1_Muster));
  EXPECT_EQ(neu.find("\r\n"), neu.find('\n') - 1);
  EXPECT_EQ(Ab_Zeile2(neu), Ab_Zeile2(alt));  // byte for byte, Windows-1252 and CR LF
}

// The encoding of a save follows the target file, not the file read last: the input in memory
// comes from a Windows file in both cases below.
TEST_F(Eingabetest, NewFilesAreUtf8AndExistingFilesKeepTheirEncoding) {
  ASSERT_EQ(Lesen(Kopie("eingabe_rost_windows.txt")), 1);
  // A file we create: UTF-8 with "\n".
  const fs::path neu = Ordner / "neu.txt";
  ASSERT_EQ(Schreiben(neu), 1);
  const std::string b = Bytes_von(neu);
  EXPECT_EQ(b.find('\r'), std::string::npos);
  EXPECT_NE(b.find("Trägerrost über Öffnung\n"), std::string::npos);
  // An existing Windows file written under another name keeps Windows-1252 and CR LF.
  const fs::path alt = Datei("alt.txt", "ORVO\r\nK\xF6ln\r\n");
  ASSERT_EQ(Schreiben(alt), 1);
  // The literal is split because a hex escape takes in all hex digits that follow. Without the
  // breaks, the "b" after FC and the "ff" after D6 would become part of the escape.
  EXPECT_NE(Bytes_von(alt).find("Tr\xE4gerrost \xFC"
                                "ber \xD6"
                                "ffnung\r\n"),
            std::string::npos);
}

// The arrow has no code in Windows-1252. The save changes the encoding of the whole file and
// reports it, rather than losing the character; the CR LF line ends stay.
TEST_F(Eingabetest, CharacterOutsideWindows1252IsKeptAsUtf8) {
  const fs::path p = Kopie("eingabe_rost_windows.txt");
  ASSERT_EQ(Lesen(p), 1);
  ListeTEXT.push_back("Pfeil → Richtung");
  ASSERT_EQ(Schreiben(p), 1);
  EXPECT_TRUE(Meldung_enthaelt("als UTF-8 gespeichert"));
  const std::string b = Bytes_von(p);
  EXPECT_TRUE(ist_UTF8(b));
  EXPECT_NE(b.find("Pfeil → Richtung\r\n"), std::string::npos);
  EXPECT_NE(b.find("Trägerrost"), std::string::npos);
  ASSERT_EQ(Lesen(p), 1);
  EXPECT_EQ(ListeTEXT.back(), "Pfeil → Richtung");
}

// A block whose lines the model build found faulty has its flag cleared; its lines
// are still written, with their marks, and so is a list whose header sets no flag.
TEST_F(Eingabetest, BlocksWithFaultyLinesOrWithoutFlagAreWritten) {
  const fs::path p = Kopie("eingabe_fawe.txt");
  ASSERT_EQ(Lesen(p), 1);
  // The second line carries the mark of a faulty line. It must come back from the file with this
  // mark, although the flag of the block is cleared.
  ListeSTAB = {"1  1 2", "??: 2  2 x"};
  Block_vorhanden[Platz_STAB] = 0;
  ListeLORD = {"LFGP", "q  10  1..3"};  // LFGP without LORD
  Block_vorhanden[Platz_LORD] = 0;
  ASSERT_EQ(Schreiben(p), 1);
  ASSERT_EQ(Lesen(p), 1);
  // The blank entry at the end is the separator line written between two blocks; reading counts it
  // as part of the block before.
  EXPECT_EQ(ListeSTAB, (Zeilenliste{"1  1 2", "??: 2  2 x", ""}));
  EXPECT_EQ(ListeLORD, (Zeilenliste{"LFGP", "q  10  1..3"}));  // the last block before PARA
  EXPECT_EQ(Block_vorhanden[Platz_LORD], 0);
}

TEST_F(Eingabetest, ListWithoutItsHeaderGetsTheKeyword) {
  const fs::path p = Kopie("eingabe_fawe.txt");
  ASSERT_EQ(Lesen(p), 1);
  // The list starts with a comment and lacks its keyword line. The writer has to put QULI in
  // front, or on the next reading these lines would be added to the block STAM before it.
  ListeQULI = {"// Querschnitte", "RR1  RR  10 1"};
  ASSERT_EQ(Schreiben(p), 1);
  ASSERT_EQ(Lesen(p), 1);
  EXPECT_EQ(ListeQULI, (Zeilenliste{"QULI", "// Querschnitte", "RR1  RR  10 1", ""}));
  EXPECT_EQ(ListeSTAM, (Zeilenliste{"S-235", ""}));  // nothing slipped into the block before
}

// Blank lines in TEXT belong to the text, so a separator added at each save would be read back as
// text and pile up. Three rounds of saving and reading show that both blocks keep their length.
TEST_F(Eingabetest, TextBeforeDynaDoesNotGrow) {
  const fs::path p = Kopie("eingabe_orvo.txt");
  ASSERT_EQ(Lesen(p), 1);
  const Zeilenliste Text = ListeTEXT;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(Schreiben(p), 1);
    ASSERT_EQ(Lesen(p), 1);
    EXPECT_EQ(ListeTEXT, Text) << "save " << i + 1;
    EXPECT_EQ(ListeDYNA, (Zeilenliste{"ZEIT  0.01  10", ""}));
  }
}

struct ErsteZeile {
  const char *vorher;
  const char *nachher;  // before the new date
};

class Zeile1 : public Eingabetest, public ::testing::WithParamInterface<ErsteZeile> {};

// The old comment on line 1 gives way to the date; the text before it is kept whole.
TEST_P(Zeile1, CommentReplacedByDate) {
  Zeilenliste l = {GetParam().vorher, "zweite Zeile"};
  FILE *f = nullptr;
  const fs::path p = Ordner / "werkzeug.txt";
  ASSERT_EQ(Eingabedatei_schreiben(f, 2, l, p.string()), 1);
  const std::string b = Bytes_von(p);
  const std::string z1 = b.substr(0, b.find('\n'));
  // The kept text is followed by four blanks and the comment sign. The rest of the line is matched
  // as a whole, so nothing of an old comment may remain behind the date.
  const std::string Kopf = std::string(GetParam().nachher) + "    // ";
  EXPECT_EQ(z1.substr(0, Kopf.size()), Kopf);
  EXPECT_TRUE(std::regex_match(z1.substr(Kopf.size()), std::regex(R"(\d\d\.\d\d\.\d\d - \d\d:\d\d)"))) << z1;
  EXPECT_EQ(Ab_Zeile2(b), "zweite Zeile\n");
  EXPECT_EQ(l.front(), GetParam().vorher);  // the caller's list is not changed
}

// The line is cut at the first comment sign that has text before it, together with the blanks in
// front: "RAHM    // alt // älter" leaves RAHM. A line that itself starts with a comment sign
// keeps that comment and is cut only at a second one.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeile1,
    ::testing::Values(ErsteZeile{"ORVO", "ORVO"}, ErsteZeile{"ORVO// 01.01.24 - 10:00", "ORVO"},
                      ErsteZeile{"RAHM    // alt // älter", "RAHM"},
                      ErsteZeile{"VARNOK Version 2 // x", "VARNOK Version 2"},
                      ErsteZeile{"// nur Kommentar", "// nur Kommentar"},
                      ErsteZeile{"// nur Kommentar    // 01.01.24", "// nur Kommentar"}));

// "Rahmen" in mixed case does not count as the type word RAHM. The reading fails, and the type
// falls back to ORVO although RAHM was set before.
TEST_F(Eingabetest, NoStructureTypeIsReported) {
  const fs::path p = Datei("ohne.txt", "Rahmen\nTitel\nAufgabe\nKNOT\n1 0 0\n");
  ListeKNOT = {"bleibt"};
  isRAHM = 1;
  EXPECT_EQ(Lesen(p), 0);
  EXPECT_TRUE(Meldung_enthaelt("Kein Strukturtyp in Zeile 1"));
  ASSERT_FALSE(ListeMeldung.empty());
  EXPECT_NE(ListeMeldung.back().find("Kein Strukturtyp in Zeile 1"), std::string::npos);
  EXPECT_EQ(isORVO, 1);
  EXPECT_EQ(isRAHM, 0);
  EXPECT_TRUE(ListeKNOT.empty());  // emptied by the test's own clearing, not filled
  // The second attempt calls the reader directly, without the clearing done by the test's helper.
  // Only this shows that a rejected file leaves the lists in memory untouched.
  ListeKNOT = {"bleibt"};
  Eingabedatei_Name = p.string();
  EXPECT_EQ(Eingabedatei_einlesen(), 0);
  EXPECT_EQ(ListeKNOT, (Zeilenliste{"bleibt"}));
  EXPECT_TRUE(Blatt_Titel.empty());
}

// Each name in the table below stands for one kind of unusable input. Reading must fail with its
// own reason and leave the block list as it was.
TEST_F(Eingabetest, MissingFileIsReportedAndChangesNothing) {
  fs::create_directory(Ordner / "ordner.txt");
  Datei("nur_cr.txt", "ORVO\rTitel\rAufgabe\rKNOT\r1 0 0\rPARA\r    job0 1\rENDE\r");
  // Opening a pipe for reading waits until somebody writes to it. The reader must therefore
  // recognise it beforehand, or this test would hang.
  ASSERT_EQ(::mkfifo((Ordner / "fifo.txt").c_str(), 0600), 0);
  const std::string Text = "ORVO\nTitel\nAufgabe\nKNOT\n1 0 0\nENDE\n";
  // The same text in UTF-16 and UTF-32, with and without the byte-order mark.
  const auto breit = [&](int Breite, bool gross, const std::string &Marke) {
    std::string b = Marke;
    for (char c : Text) {
      std::string z(Breite, '\0');
      z[gross ? Breite - 1 : 0] = c;
      b += z;
    }
    return b;
  };
  Datei("utf16.txt", breit(2, false, "\xFF\xFE"));
  Datei("utf16be.txt", breit(2, true, ""));
  // The length 4 is given because the mark contains zero bytes, at which a plain literal would
  // end. Its first two bytes equal the UTF-16 mark, so the reader has to tell the two apart.
  Datei("utf32.txt", breit(4, false, std::string("\xFF\xFE\0\0", 4)));
  Datei("utf32be.txt", breit(4, true, ""));
  Datei("cr.txt", "ORVO\nTitel\nAufgabe\nKNOT\n1 0 0\r2 5 0\nENDE\n");
  Datei("ff.txt", "ORVO\nTitel\nAufgabe\nKNOT\n1 0 0\n2 5\f0\nSTAB\n1\v1 2\nENDE\n");
  Datei("zwei.txt", "ORVO RAHM\nTitel\nAufgabe\nKNOT\n1 0 0\nENDE\n");
  // One line more than allowed: 4000001 line feeds give 4000001 lines. The file stays at about 4
  // MB, so it is the line count that is exceeded and not the size.
  Datei("leer.txt", std::string(Textdatei_Zeilen_max + 1, '\n'));
  // What is wrong with the input, said in the user's words.
  const std::pair<const char *, std::string> Faelle[] = {
      {"fehlt.txt", "Die Datei '" + (Ordner / "fehlt.txt").string() + "' gibt es nicht"},
      {"ordner.txt", "'" + (Ordner / "ordner.txt").string() + "' ist ein Ordner, keine Datei"},
      {"fifo.txt", "'" + (Ordner / "fifo.txt").string() + "' ist eine benannte Pipe (FIFO)"},
      {"nur_cr.txt", "Die Datei hat keine Zeilenenden, die das Programm liest"},
      {"utf16.txt", "utf16.txt' ist in UTF-16 kodiert"},
      {"utf16be.txt", "utf16be.txt' ist in UTF-16 kodiert"},
      {"utf32.txt", "utf32.txt' ist in UTF-32 kodiert"},
      {"utf32be.txt", "utf32be.txt' ist in UTF-32 kodiert"},
      {"cr.txt", "Zeile 5: Wagenrücklauf (CR) mitten in der Zeile: 1 0 0?2 5 0"},
      {"ff.txt",
       "Zeile 6: Seitenvorschub (FF) mitten in der Zeile: 2 5?0\nZeile 8: vertikaler Tabulator (VT)"},
      {"zwei.txt", "Zeile 1 nennt mehr als einen Strukturtyp (ORVO und RAHM)"},
      {"leer.txt", "hat 4000001 Zeilen; erlaubt sind höchstens 256 MB und 4000000 Zeilen"},
  };
  for (const auto &[Name, Grund] : Faelle) {
    // Messages are emptied and the list is refilled for each case, so that neither can pass on
    // what an earlier case left behind.
    dienste().Meldungen.clear();
    ListeKNOT = {"1 0 0"};
    Eingabedatei_Name = (Ordner / Name).string();
    EXPECT_EQ(Eingabedatei_einlesen(), 0) << Name;
    EXPECT_TRUE(Meldung_enthaelt(Grund)) << Name;
    EXPECT_EQ(ListeKNOT, (Zeilenliste{"1 0 0"}));
  }
}

// Too long is a matter for a message, not for cutting. The line has 140 characters where 129 are
// allowed, the title 6 + 75 = 81; both are read and written in full.
TEST_F(Eingabetest, LongLinesAndTitlesAreKeptWholeWithAMessage) {
  const std::string lang(140, '1');
  const std::string Titel = "Titel " + std::string(75, 'x');
  const fs::path p = Datei("lang.txt", "ORVO\n" + Titel + "\nAufgabe\nKNOT\n" + lang + "\nENDE\n");
  ASSERT_EQ(Lesen(p), 1);
  EXPECT_EQ(ListeKNOT.front(), lang);
  EXPECT_EQ(Blatt_Titel, Titel);
  EXPECT_TRUE(Meldung_enthaelt("Zeile 5 hat 140 Zeichen (erlaubt 129)"));
  EXPECT_TRUE(Meldung_enthaelt("Zeile 2: der Blatt-Titel hat 81 Zeichen"));
  // One message for each of the two, and no further one for the same line.
  EXPECT_EQ(ListeMeldung.size(), 2u);
  ASSERT_EQ(Schreiben(p), 1);
  const std::string b = Bytes_von(p);
  EXPECT_NE(b.find("\n" + Titel + "\n"), std::string::npos);
  EXPECT_NE(b.find("\n" + lang + "\n"), std::string::npos);
}

// Both texts sit close to the limits. The title has 60 + 3 + 8 = 71 characters but 74 bytes, as
// each umlaut takes two bytes in UTF-8; the TEXT line has exactly the 129 characters allowed.
// Neither may cause a message.
TEST_F(Eingabetest, CharactersNotBytesCountForTheLimits) {
  const std::string Titel(71, 'a');
  const std::string Umlaute =
      std::string(60, 'a') + std::string("äöü") + std::string(8, 'b');  // 71 characters
  const fs::path p =
      Datei("umlaut.txt", "ORVO\n" + Umlaute + "\nAufgabe\nTEXT\n" + std::string(129, 'x') + "\n");
  ASSERT_EQ(Lesen(p), 1);
  EXPECT_EQ(Blatt_Titel, Umlaute);
  EXPECT_TRUE(dienste().Meldungen.empty());
}

// Covers three things in turn: reading needs no write permission, saving keeps the permissions of
// the file, and a failed save leaves the old content.
TEST_F(Eingabetest, ReadOnlyInputIsReadAndTheSaveIsAtomic) {
  const fs::path p = Kopie("eingabe_fawe.txt");
  fs::permissions(p, fs::perms::owner_read | fs::perms::group_read);
  ASSERT_EQ(Lesen(p), 1);  // read-only: the file need not be writable
  fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(Schreiben(p), 1);
  // A save that puts a new file in place of the old one would otherwise give it default
  // permissions.
  EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::vector<std::string> Namen;
  for (const auto &e : fs::directory_iterator(Ordner)) Namen.push_back(e.path().filename().string());
  EXPECT_EQ(Namen, std::vector<std::string>{"eingabe_fawe.txt"});  // no temporary file left

  // A folder that cannot be written: the save fails, the old file stays as it was.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
  const std::string vorher = Bytes_von(p);
  // Without write permission on the folder no new file can be made in it, although the input file
  // itself is still writable.
  fs::permissions(Ordner, fs::perms::owner_read | fs::perms::owner_exec);
  ListeKNOT.push_back("9  9 9 9");
  EXPECT_EQ(Schreiben(p), 0);
  EXPECT_TRUE(Meldung_enthaelt("Dateizugriff fehlgeschlagen"));
  // Permissions are given back before the remaining checks, so that the folder can be changed and
  // removed again.
  fs::permissions(Ordner, fs::perms::owner_all);
  EXPECT_EQ(Bytes_von(p), vorher);
  EXPECT_EQ(ListeAlle.back(), "ENDE");  // the rebuilt text stays in hand
}

// Saving does not create missing folders; it fails with the same message as any other failed
// access.
TEST_F(Eingabetest, SaveIntoMissingFolderFails) {
  ASSERT_EQ(Lesen(Kopie("eingabe_fawe.txt")), 1);
  EXPECT_EQ(Schreiben(Ordner / "fehlt" / "x.txt"), 0);
  EXPECT_TRUE(Meldung_enthaelt("Dateizugriff fehlgeschlagen"));
}

// A file name as the user may pick it, and the input name it must lead to.
struct Namensfall {
  const char *Name;
  const char *Eingabe;
};

class Eingabename : public ::testing::TestWithParam<Namensfall> {};

// Works on the name alone: none of these paths has to exist.
TEST_P(Eingabename, ResultAndHintNamesLeadToTheInput) {
  EXPECT_EQ(Eingabename_normalisieren(GetParam().Name), GetParam().Eingabe);
}

// "_erg" or "_tip" is dropped only directly before the extension .txt, in either case, and the
// result ends in lower-case ".txt". The last four names stay as they are: no suffix, the suffix in
// a folder name, another extension, and a suffix that is not at the end.
INSTANTIATE_TEST_SUITE_P(Faelle, Eingabename,
                         ::testing::Values(Namensfall{"/a/bsp_erg.txt", "/a/bsp.txt"},
                                           Namensfall{"/a/bsp_tip.txt", "/a/bsp.txt"},
                                           Namensfall{"C:\\Daten\\bsp_erg.TXT", "C:\\Daten\\bsp.txt"},
                                           Namensfall{"/a/bsp.txt", "/a/bsp.txt"},
                                           Namensfall{"/x_erg.txt/bsp.txt", "/x_erg.txt/bsp.txt"},
                                           Namensfall{"/a/bsp_erg.dat", "/a/bsp_erg.dat"},
                                           Namensfall{"/a/mein_erg.alt.txt", "/a/mein_erg.alt.txt"}));

TEST_F(Eingabetest, OpeningTheResultListReadsTheInputAndFindsTheHints) {
  const fs::path p = Kopie("eingabe_fawe.txt");
  Datei("eingabe_fawe_erg.txt", "Ergebnisliste\n");
  Eingabedatei_Name = (Ordner / "eingabe_fawe_erg.txt").string();
  ASSERT_EQ(Eingabedatei_einlesen(), 1);
  // The global name is changed to the input file, so that later saves go there and not into the
  // result list.
  EXPECT_EQ(Eingabedatei_Name, p.string());
  EXPECT_EQ(isFAWE, 1);
  EXPECT_EQ(Tipp_zeigen, 0);

  // The hint file appears only now, so the same input is read again; the two flags follow what
  // lies beside the input at that moment.
  Datei("eingabe_fawe_tip.txt", "Hinweis\n");
  ASSERT_EQ(Lesen(p), 1);
  EXPECT_EQ(Tipp_zeigen, 1);
  EXPECT_EQ(Tipp_Liste, 1);

  // An upper-case input is found from its result list too; a ".txt" folder is no extension.
  fs::create_directory(Ordner / "alt.txt");
  // The folder ends in ".txt" and the file in ".TXT". From BSP_erg.txt the plain name rule gives
  // BSP.txt, so the reader also has to find the existing upper-case spelling on systems that
  // distinguish the two.
  const fs::path gross = Ordner / "alt.txt" / "BSP.TXT";
  fs::copy_file(p, gross);
  Datei("alt.txt/BSP_tip.txt", "Hinweis\n");
  Eingabedatei_Name = (Ordner / "alt.txt" / "BSP_erg.txt").string();
  ASSERT_EQ(Eingabedatei_einlesen(), 1);
  EXPECT_EQ(Eingabedatei_Name, gross.string());
  EXPECT_EQ(Tipp_zeigen, 1);
}

// A file with its parts in unusual places. Keywords alone decide: STAB inside the title line opens
// that block, ENDE stops the collecting, and a later keyword starts it again.
TEST_F(Eingabetest, KeywordsDecideWhereLinesGo) {
  const fs::path p = Datei("kanten.txt",
                           "RAHM  // kein ORVO mehr\n"
                           "Titel mit STABwerk\n"
                           "1  1 2\n"
                           "KNOT\n"
                           "1 0 0\n"
                           "ENDE\n"
                           "nach ENDE\n"
                           "KNOT  // zweites Mal\n"
                           "2 5 0\n"
                           "LAKO  k\n"
                           "1:1\n");
  ASSERT_EQ(Lesen(p), 1);
  // A type word in the comment of line 1 is a word of the comment.
  EXPECT_EQ(isRAHM, 1);
  EXPECT_EQ(isORVO, 0);
  // A title with a keyword starts that block; the titles stay unset.
  EXPECT_TRUE(Blatt_Titel.empty());
  EXPECT_EQ(ListeSTAB, (Zeilenliste{"1  1 2"}));
  // A second KNOT appends; the text after ENDE is ignored.
  EXPECT_EQ(ListeKNOT, (Zeilenliste{"1 0 0", "2 5 0"}));
  // LAKO without LAFA fills the list but sets no flag.
  EXPECT_EQ(ListeLAFA, (Zeilenliste{"LAKO  k", "1:1"}));
  EXPECT_EQ(Block_vorhanden[Platz_LAFA], 0);
  // The rebuilt text starts with the bare type word; the old comment with the other type word is
  // gone. The date is added when the file is written.
  Eingabetext_aufbauen();
  EXPECT_EQ(ListeAlle.front(), "RAHM");
  // The LAKO list is written and keeps its lines.
  ASSERT_EQ(Schreiben(p), 1);
  ASSERT_EQ(Lesen(p), 1);
  EXPECT_EQ(ListeLAFA, (Zeilenliste{"LAKO  k", "1:1"}));
}

// Sets values that differ from the expected ones first, to see what a file without PARA resets:
// the job and the number of load cases go, the iteration limit and the combination text stay.
TEST_F(Eingabetest, FileWithoutParaKeepsTheSettingsButNotTheJob) {
  job_Berechnung = Job_Knicken;
  nIter_Vorgabe = 9;
  Opt2Text = " 1:1.0";
  nLaFa = 3;
  const fs::path p = Datei("ohne_para.txt", "ROST\nT\nA\nKNOT\n1 0 0\n");
  ASSERT_EQ(Lesen(p), 1);
  EXPECT_EQ(job_Berechnung, Job_keiner);
  EXPECT_EQ(nLaFa, 0);
  EXPECT_EQ(nIter_Vorgabe, 9);
  EXPECT_EQ(Opt2Text, " 1:1.0");
}

// The last line has no line feed and must not be lost; it also comes back without a blank entry
// behind it.
TEST_F(Eingabetest, UnterminatedLastLineAndEmptyTitlesAreRead) {
  const fs::path p = Datei("kurz.txt", "FAWE\n\n\nKNOT\n1 0 0 0");
  ASSERT_EQ(Lesen(p), 1);
  EXPECT_EQ(ListeKNOT, (Zeilenliste{"1 0 0 0"}));
  ASSERT_EQ(Schreiben(p), 1);
  // The two empty titles are written as empty lines, so the blocks stay below them, followed by a
  // line of two blanks. The node line now ends properly, and a PARA block is added although the
  // input had none.
  EXPECT_TRUE(
      std::regex_search(Bytes_von(p), std::regex("^FAWE    // [^\n]*\n\n\n  \nKNOT\n1 0 0 0\nPARA\n")));
}
