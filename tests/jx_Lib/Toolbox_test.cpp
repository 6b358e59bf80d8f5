// The headless window-system seam and the message path.
#include "jx_Lib/Toolbox.h"

#include "model/Para.h"
#include "support/Testumgebung.h"

class Meldungen : public Kopflos {};

TEST_F(Meldungen, KindsAndAnswers) {
  EXPECT_EQ(Meldung_zeigen(Meldung_Warnung, "Achtung", "w"), 0);
  EXPECT_EQ(Meldung_zeigen(Meldung_Information, "Hinweis:", "i"), 0);
  EXPECT_EQ(Meldung_zeigen(Meldung_Fehler, "Fehler", "e"), 0);
  dienste().Antwort_Frage = 1;
  EXPECT_EQ(Meldung_zeigen(Meldung_Frage, "", "Ja?"), 1);
  dienste().Antwort_Frage = 0;
  EXPECT_EQ(Meldung_zeigen(Meldung_Frage, "", "Nein?"), 0);
  // Kind 9 answered No: the caller goes on; Yes: the command stops, nothing ends.
  dienste().Antwort_Fatal = 1;
  EXPECT_EQ(Meldung_zeigen(Meldung_Fatal, "Fehler Matrix ist singulär !", "Programm beenden?"), 1);
  dienste().Antwort_Fatal = 0;
  EXPECT_EQ(Meldung_zeigen(Meldung_Fatal, "Fehler Matrix ist singulär !", "Programm beenden?"), 0);
  for (int Art : {0, 5, 6, 7, 8}) EXPECT_EQ(Meldung_zeigen(Art, "x", "unsichtbar"), 0);
  ASSERT_EQ(dienste().Meldungen.size(), 7u);
  EXPECT_EQ(dienste().Meldungen[0].Titel, "Achtung");
  EXPECT_FALSE(Meldung_enthaelt("unsichtbar"));
}

// A box must not change the job in hand, whatever runs while it is open.
class JobDienste : public KopfloseDienste {
 public:
  int Meldung(int Art, const std::string &T, const std::string &M) override {
    job_Berechnung = 77;
    return KopfloseDienste::Meldung(Art, T, M);
  }
};

TEST_F(Meldungen, JobCodeIsPutBack) {
  JobDienste d;
  d.nach_stderr = false;
  Fensterdienste_setzen(&d);
  job_Berechnung = Job_ThII;
  Meldung_zeigen(Meldung_Warnung, "Achtung", "x");
  EXPECT_EQ(job_Berechnung, Job_ThII);
  Fensterdienste_setzen(nullptr);
  job_Berechnung = Job_keiner;
}

// On stderr the caption and text are joined by one colon, also when the caption has its own.
TEST_F(Meldungen, CaptionWithItsOwnColonGetsNoSecond) {
  KopfloseDienste d;
  Fensterdienste_setzen(&d);
  ::testing::internal::CaptureStderr();
  Meldung_zeigen(Meldung_Fehler, "Fehler:", "Falscher Dateiname für die Zeitschritt-Datei !");
  Meldung_zeigen(Meldung_Fehler, "Fehler", "x");
  const std::string Ausgabe = ::testing::internal::GetCapturedStderr();
  Fensterdienste_setzen(nullptr);
  EXPECT_EQ(Ausgabe, "Fehler: Falscher Dateiname für die Zeitschritt-Datei !\nFehler: x\n");
}

TEST_F(Meldungen, StatusPaneAndClipboard) {
  EXPECT_EQ(Statustext_setzen(4, "Gauss - vorwärts: 1 / 10 (Band = 3)"), 1);
  ASSERT_GE(dienste().Status.size(), 5u);
  EXPECT_EQ(dienste().Status[4], "Gauss - vorwärts: 1 / 10 (Band = 3)");
  EXPECT_EQ(Text_in_Zwischenablage("abc"), 1);
  EXPECT_EQ(dienste().Zwischenablage, "abc");
  {
    Wartecursor w;
    EXPECT_EQ(dienste().Wartecursor_Tiefe, 1);
  }
  EXPECT_EQ(dienste().Wartecursor_Tiefe, 0);
}

TEST_F(Meldungen, ClipboardCopyKeeps259Characters) {
  std::string lang;
  for (int i = 0; i < 300; ++i) lang += "ä";
  EXPECT_EQ(CString_in_Zwischenablage(lang), 1);
  EXPECT_EQ(dienste().Zwischenablage, lang.substr(0, 2 * 259));  // whole characters, two bytes each
  EXPECT_EQ(CString_in_Zwischenablage("kurz"), 1);
  EXPECT_EQ(dienste().Zwischenablage, "kurz");
}

// Window pictures need a window system: headless they fail quietly.
class BildDienste : public KopfloseDienste {
 public:
  std::vector<std::pair<int, int>> eingefuegt;
  int Zwischenablage_einfuegen(int x, int y) override {
    eingefuegt.push_back({x, y});
    return 1;
  }
};

TEST_F(Meldungen, WindowPicturesAndPaste) {
  EXPECT_EQ(Fenster_in_Zwischenablage(hHauptfenster, 1), 0);
  EXPECT_EQ(Fenster_als_Bitmap_speichern("/nirgends/x.bmp", hHauptfenster), 0);
  EXPECT_TRUE(dienste().Meldungen.empty());
  BildDienste d;
  Fensterdienste_setzen(&d);
  // The picture is drawn only when the fifth argument differs from the seventh
  // and the sixth from the eighth.
  EXPECT_EQ(Zwischenablage_einfuegen(10, 20, 0, 0, 1, 2, 1, 3), 0);
  EXPECT_EQ(Zwischenablage_einfuegen(10, 20, 0, 0, 1, 2, 3, 2), 0);
  EXPECT_EQ(Zwischenablage_einfuegen(10, 20, 7, 7, 1, 2, 3, 4), 1);
  EXPECT_EQ(d.eingefuegt, (std::vector<std::pair<int, int>>{{10, 20}}));
  Fensterdienste_setzen(nullptr);
}
