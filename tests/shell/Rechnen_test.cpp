// End to end: "tramino --rechnen FILE" on fixtures, the result list's echo in German and
// English, and inputs that must not give a result list.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Lesen(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Zeilen(const std::string &t) {
  std::vector<std::string> z;
  std::istringstream s(t);
  for (std::string l; std::getline(s, l);) z.push_back(l);
  return z;
}

bool hat_Zeile(const std::string &t, const std::string &Zeile) {
  for (const std::string &l : Zeilen(t))
    if (l == Zeile) return true;
  return false;
}

// Runs the program in a private folder with its own work folder (TEMP).
class Rechnen : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Vorlage = (fs::temp_directory_path() / "tramino_rechnen_XXXXXX").string();
    ASSERT_NE(::mkdtemp(Vorlage.data()), nullptr);
    Ordner = Vorlage;
    fs::create_directory(Ordner / "temp");
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(Ordner, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(Ordner, ec);
  }
  fs::path Kopie(const std::string &Fixture) {
    const fs::path Ziel = Ordner / Fixture;
    fs::copy_file(fs::path(TRAMINO_TESTDATEN) / Fixture, Ziel, fs::copy_options::overwrite_existing);
    return Ziel;
  }
  // Exit code of the run; stderr in Fehlerausgabe.
  int Starten(const fs::path &Eingabe, const std::string &Zusatz = "") {
    const fs::path Fehler = Ordner / "temp" / "stderr.txt";
    const std::string Befehl = "TEMP='" + (Ordner / "temp").string() + "' '" + TRAMINO_PROGRAMM +
                               "' --rechnen '" + Eingabe.string() + "' " + Zusatz + " >/dev/null 2>'" +
                               Fehler.string() + "'";
    const int r = std::system(Befehl.c_str());
    Fehlerausgabe = Lesen(Fehler);
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
  }
  static fs::path Ergebnis(const fs::path &Eingabe) {
    fs::path p = Eingabe;
    return p.replace_filename(Eingabe.stem().string() + "_erg.txt");
  }
  fs::path Ordner;
  std::string Fehlerausgabe;
};

}  // namespace

TEST_F(Rechnen, PlaneFrameEchoInGerman) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
  ASSERT_TRUE(fs::exists(Ergebnis(e))) << Fehlerausgabe;
  const std::string t = Lesen(Ergebnis(e));
  EXPECT_TRUE(hat_Zeile(t, "Rahmen für die Berechnung ohne Fenster")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Knotenkoordinaten und Lagerbeschreibung (HVM)")) << t;
  EXPECT_TRUE(hat_Zeile(t, "  1            0.000         0.000      HVM")) << t;
  EXPECT_TRUE(hat_Zeile(t, "  3            6.000         4.000         ")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Stab     Nr.    Knoten    Gelenke   Material Querschn.    Bettung")) << t;
  EXPECT_TRUE(hat_Zeile(t, "         2      2 -  3       .       S-235   RQ1        ")) << t;
  // Section of 30 x 50 cm: A = 1500 cm², Iy = 30 * 50^3 / 12 = 312500 cm^4.
  EXPECT_NE(t.find("RQ1       :      1500.0"), std::string::npos) << t;
  EXPECT_NE(t.find("3.1250E+05"), std::string::npos) << t;
  EXPECT_TRUE(hat_Zeile(t, "Lasten in den Grundlastfällen")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Lastfall-Kombinationen")) << t;
  EXPECT_TRUE(hat_Zeile(t, "  3  K1      1:1.35 2:1.50")) << t;
  // The input was written back before the analysis; the tracked fixture is untouched.
  EXPECT_NE(Lesen(e).find("ORVO    // "), std::string::npos);
}

TEST_F(Rechnen, PlaneFrameEchoInEnglish) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  EXPECT_EQ(Starten(e, "--englisch"), 0) << Fehlerausgabe;
  const std::string t = Lesen(Ergebnis(e));
  EXPECT_TRUE(hat_Zeile(t, "Nodes and Supportdescription  (HVM)")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Node            x             y         Support")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Beam     Nr.    Node      Joints    Material Profile      Bedding")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Loads Loadcases")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Load Case Combiantion")) << t;
  EXPECT_TRUE(hat_Zeile(t, "  1            0.000         0.000      HVM")) << t;
}

TEST_F(Rechnen, ListFaultsStopWithoutResultList) {
  const fs::path e = Kopie("rechnen_listenfehler.txt");
  const std::string vorher = Lesen(e);
  EXPECT_NE(Starten(e), 0);
  EXPECT_FALSE(fs::exists(Ergebnis(e)));
  EXPECT_NE(Fehlerausgabe.find("Listenfehler:"), std::string::npos) << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("??: 1:1.35  7:1.5"), std::string::npos) << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("Knoten  ??: L = 6  ->  Fehler im Rechenausdruck: = (Syntax error)\n"),
            std::string::npos)
      << Fehlerausgabe;
  EXPECT_EQ(Lesen(e), vorher);  // a faulty input is not written back
}

TEST_F(Rechnen, RefusedJobsAndMissingFilesGiveNoResultList) {
  const fs::path e = Kopie("rechnen_ohne_job.txt");
  EXPECT_NE(Starten(e), 0);
  EXPECT_FALSE(fs::exists(Ergebnis(e)));
  EXPECT_NE(Fehlerausgabe.find("job_Berechnung < Job_keiner"), std::string::npos) << Fehlerausgabe;
  EXPECT_NE(Starten(Ordner / "fehlt.txt"), 0);
  EXPECT_FALSE(fs::exists(Ordner / "fehlt_erg.txt"));
}

TEST_F(Rechnen, AnInputThatCannotBeWrittenGetsNoResultList) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path e = Kopie("rechnen_rahmen.txt");
  fs::permissions(Ordner, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_NE(Starten(e), 0);
  fs::permissions(Ordner, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(fs::exists(Ergebnis(e)));
}

// The result part of the list. Two spans of 4 m, g = 10 kN/m on both, p = 10 kN/m on
// span 1, combination 1.35 g + 1.5 p: reactions of the middle support 50, 25 and 105 kN,
// sums 80, 40 and 168 kN; support moment of the combination 1.35·20 + 1.5·10 = 42 kNm.
TEST_F(Rechnen, PlaneFrameResultsByHand) {
  const fs::path e = Kopie("liste_zweifeld.txt");
  EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
  const std::string t = Lesen(Ergebnis(e));
  EXPECT_TRUE(hat_Zeile(t, "Schnittgrößen und Bemessung")) << t;
  EXPECT_TRUE(hat_Zeile(t, "                    1.35G+          0.00          105.00            0.00")) << t;
  EXPECT_TRUE(hat_Zeile(t, "                    G               0.00           80.00")) << t;
  EXPECT_TRUE(hat_Zeile(t, "                    P               0.00           40.00")) << t;
  EXPECT_TRUE(hat_Zeile(t, "                    1.35G+          0.00          168.00")) << t;
  EXPECT_TRUE(hat_Zeile(t, " 4.000             0.0   -47.5<  -30.0<")) << t;
}

// Grillage beam of 6 m, P = 10 kN at mid-span, in English: deflection PL³/(48EI) = 1.61 mm
// with EI = 28000 kNm², reactions 5 kN, sum 10 kN.
TEST_F(Rechnen, GrillageResultsInEnglish) {
  const fs::path e = Kopie("liste_rost.txt");
  EXPECT_EQ(Starten(e, "--englisch"), 0) << Fehlerausgabe;
  const std::string t = Lesen(Ergebnis(e));
  EXPECT_TRUE(hat_Zeile(t, "Node     Case             w [mm]         phix [mm/m]     phiy [mm/m]")) << t;
  EXPECT_TRUE(hat_Zeile(t, "   2     P                 1.61            0.00            0.00")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Beam  1 L= 3.000, S-235, RQ1:20.0/20.0")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Sum   V  for   ---- LC   -------------------------------------------------"))
      << t;
  EXPECT_TRUE(hat_Zeile(t, "                    P                                              10.00")) << t;
}

// The result sheet as a PDF beside the result list; nothing but a message and exit code 3
// when the file cannot be written, and no PDF without results.
TEST_F(Rechnen, ResultPagesAsPdf) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  const fs::path pdf = Ordner / "Seiten.pdf";
  EXPECT_EQ(Starten(e, "--seiten '" + pdf.string() + "'"), 0) << Fehlerausgabe;
  ASSERT_TRUE(fs::exists(pdf));
  const std::string t = Lesen(pdf);
  EXPECT_EQ(t.rfind("%PDF-", 0), 0u);
  EXPECT_GT(t.size(), 2000u);
  EXPECT_FALSE(fs::exists(Ordner / "Seiten.pdf.tmp~"));

  const fs::path fehlt = Ordner / "fehlt" / "Seiten.pdf";
  EXPECT_EQ(Starten(e, "--seiten '" + fehlt.string() + "'"), 3);
  EXPECT_FALSE(fs::exists(fehlt));
  EXPECT_NE(Fehlerausgabe.find("Seiten.pdf"), std::string::npos) << Fehlerausgabe;

  const fs::path ohne = Kopie("rechnen_ohne_job.txt");
  EXPECT_NE(Starten(ohne, "--seiten '" + pdf.string() + "x'"), 0);
  EXPECT_FALSE(fs::exists(Ordner / "Seiten.pdfx"));
}
