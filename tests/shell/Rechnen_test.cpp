// End to end: "tramino --rechnen FILE" on fixtures, the result list's echo in German and
// English, and inputs that must not give a result list.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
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

// The first line that begins with the text; empty when there is none.
std::string Zeile_nach(const std::string &t, const std::string &Anfang) {
  for (const std::string &l : Zeilen(t))
    if (l.compare(0, Anfang.size(), Anfang) == 0) return l;
  return {};
}

// The numbers after the 39 characters of position and forces of that line (the design columns).
std::vector<double> Spalten_nach(const std::string &t, const std::string &Anfang) {
  const std::string l = Zeile_nach(t, Anfang);
  std::vector<double> W;
  if (l.size() <= 39) return W;
  std::istringstream s(l.substr(39));
  for (double w; s >> w;) W.push_back(w);
  return W;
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
  int Starten(const fs::path &Eingabe, const std::string &Zusatz = "", const std::string &Vorspann = "") {
    const fs::path Fehler = Ordner / "temp" / "stderr.txt";
    const std::string Befehl = Vorspann + "TEMP='" + (Ordner / "temp").string() + "' '" + TRAMINO_PROGRAMM +
                               "' --rechnen '" + Eingabe.string() + "' " + Zusatz + " >/dev/null 2>'" +
                               Fehler.string() + "'";
    const int r = std::system(Befehl.c_str());
    Fehlerausgabe = Lesen(Fehler);
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
  }
  static fs::path Testdaten_Pfad(const std::string &Fixture) { return fs::path(TRAMINO_TESTDATEN) / Fixture; }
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
  const std::string vorher = Lesen(e);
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
  // The batch run calculates the input on disk and leaves it as it is.
  EXPECT_EQ(Lesen(e), vorher);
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

// Cantilever column of 3 m, 20 x 20 cm: P_ki = pi² EI / (4 L²) = 7676.3 kN under 100 kN;
// with 2 t at the head, f = sqrt(3 EI / (L³ m)) / (2 pi) = 6.277 Hz.
TEST_F(Rechnen, BucklingAndEigenfrequencyJobsFromThePARABlock) {
  const fs::path e = Kopie("rechnen_knicken.txt");
  EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
  std::string t = Lesen(Ergebnis(e));
  EXPECT_TRUE(hat_Zeile(t, "Lastfaktor für die kleinste Verzweigungslast des Systems = eta_ki = 76.764    "))
      << t;
  std::string Text = Lesen(e);
  Text.replace(Text.find("job0 4"), 6, "job0 5");
  std::ofstream(e, std::ios::binary) << Text;
  EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
  t = Lesen(Ergebnis(e));
  EXPECT_NE(Zeile_nach(t, "Kleinste Eigenfrequenz des Systems: f1 = 6.277 [Hz]"), "") << t;
  // The spectrum block asks for the equivalent loads, in one named direction.
  EXPECT_TRUE(hat_Zeile(t, "Erregung in Richtung x (global)")) << t;
}

// Shear deformation for members "1..2000000000" cannot be read: the run stops and names
// the PARA line with its reason rather than computing without shear deformation.
TEST_F(Rechnen, RefusedRangeInAnOptionListStopsTheRun) {
  const fs::path e = Kopie("rechnen_rahmen3d.txt");
  std::string Text = Lesen(e);
  Text.replace(Text.find("opt1 0 0 1.100000 0, 0 0 0"), 26, "opt1 0 0 1.100000 0, 0 1 0");
  Text.replace(Text.find("opt4  "), 6, "opt4 1..2000000000 ");
  std::ofstream(e, std::ios::binary) << Text;
  EXPECT_NE(Starten(e), 0);
  EXPECT_FALSE(fs::exists(Ergebnis(e)));
  EXPECT_NE(Fehlerausgabe.find("PARA ??: opt4 1..2000000000  ->  Bereich nicht zulässig: 1..2000000000\n"),
            std::string::npos)
      << Fehlerausgabe;
}

TEST_F(Rechnen, ListFaultsStopWithoutResultList) {
  const fs::path e = Kopie("rechnen_listenfehler.txt");
  const std::string vorher = Lesen(e);
  EXPECT_NE(Starten(e), 0);
  EXPECT_FALSE(fs::exists(Ergebnis(e)));
  EXPECT_NE(Fehlerausgabe.find("Listenfehler:"), std::string::npos) << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("??: 1:1.35  7:1.5"), std::string::npos) << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("Knoten  ??: L = 6  ->  Fehler im Rechenausdruck: = (Syntaxfehler)\n"),
            std::string::npos)
      << Fehlerausgabe;
  EXPECT_EQ(Lesen(e), vorher);  // a faulty input is not written back
}

// Values beyond the range of the numbers are refused with their cause: a node whose member
// length cannot be computed names the member line, a load no structure carries names its
// line instead of a mechanism.
TEST_F(Rechnen, NumbersBeyondTheRangeNameTheirCause) {
  const struct {
    const char *alt, *neu, *Grund;
    int Code;
  } Faelle[] = {
      {"3  6.  0.", "3  1e300  0.",
       "Stäbe   ??: 2  2 3  ->  Die Länge des Stabes 2 von Knoten 2 nach 3 lässt sich aus den Koordinaten "
       "nicht berechnen",
       1},
      {"GV  4.0  1..2", "GV  1e308  1..2", "Lasten ??: GV  1e308  1..2  ->  Lastwert 1E308 nicht möglich", 1},
  };
  const std::string Vorlage = Lesen(Testdaten_Pfad("liste_einfeld.txt"));
  for (const auto &f : Faelle) {
    std::string t = Vorlage;
    const std::size_t k = t.find(f.alt);
    ASSERT_NE(k, std::string::npos) << f.alt;
    t.replace(k, std::string(f.alt).size(), f.neu);
    const fs::path e = Ordner / "bereich.txt";
    std::ofstream(e) << t;
    EXPECT_EQ(Starten(e), f.Code) << f.neu << "\n" << Fehlerausgabe;
    EXPECT_NE(Fehlerausgabe.find(f.Grund), std::string::npos) << f.neu << "\n" << Fehlerausgabe;
    EXPECT_EQ(Fehlerausgabe.find("verschieblich oder instabil"), std::string::npos) << Fehlerausgabe;
  }
}

// Steel beams of L = 10 m in n members under q: simply supported, the midspan deflection
// is 5 q L^4 / 384 EI, as a cantilever the tip deflection q L^4 / 8 EI, at the nodes of any
// mesh. Members of 1 mm or less make the system so stiff against its loads that double
// arithmetic is at its limit (a cantilever of 20 000 members is sound, not a mechanism).
// Either the printed deflection (two decimals, mm) is right, or the run ends with code 5
// and the list and stderr state an error at least as large as the one printed. A coarse
// mesh gives no warning. The member matrices balance rigid motions only to the rounding of
// their formulas, the same in every member, which the finest meshes amplify to 1e-6 of the
// deflection, beyond what the bound against the system as summed sees: those rows hold to
// that (Toleranz).
TEST_F(Rechnen, FineMeshesReachTheClosedFormOrSaySo) {
  const struct {
    int n;
    double b, h;  // cm
    double q;     // kN/m
    bool Kragarm, grob;
    double Toleranz;  // relative, 0: the printed digits
  } Faelle[] = {{10000, 5, 5, 1, false, false, 0},
                {10000, 2, 4, 1, false, false, 2e-6},
                {10000, 2, 4, 10, false, false, 2e-6},
                {20000, 5, 5, 1, true, false, 2e-6},
                {10, 5, 5, 1, false, true, 0}};
  for (const auto &f : Faelle) {
    SCOPED_TRACE(std::to_string(f.n) + " Stäbe, RQ " + std::to_string(f.b) + "/" + std::to_string(f.h) +
                 (f.Kragarm ? ", Kragarm" : ""));
    const fs::path e = Ordner / "feines_netz.txt";
    {
      std::ofstream d(e);
      d << "ORVO\nFeines Netz\nL = 10 m\n  \nKNOT\n";
      for (int i = 0; i <= f.n; ++i) d << i + 1 << "  " << 10.0 * i / f.n << "  0.\n";
      d << "  \nSTAB\n";
      for (int i = 1; i <= f.n; ++i) d << i << "  " << i << " " << i + 1 << "\n";
      d << "  \nAUFL\n"
        << (f.Kragarm ? "S  1\n" : "HV  1\nV   " + std::to_string(f.n + 1) + "\n")
        << "  \nSTAM\nS-235\n  \nQULI\n[cm]\nRQ1  RQ  " << f.b << " " << f.h
        << "\nSTAQ\nRQ1\n  \nLAFA  q\nGV  " << f.q << "  1.." << f.n
        << "\nPARA\n    job0 1 0 0 5 0, 0 30 0\nENDE\n";
    }
    const int Code = Starten(e);
    ASSERT_TRUE(Code == 0 || (Code == 5 && !f.grob)) << Code << "\n" << Fehlerausgabe;
    EXPECT_EQ(Fehlerausgabe.find("verschieblich oder instabil"), std::string::npos) << Fehlerausgabe;
    const std::string t = Lesen(Ergebnis(e));
    const std::string Warnung = "die gedruckten Werte sind nicht bis zur letzten Stelle genau";
    EXPECT_EQ(Fehlerausgabe.find(Warnung) != std::string::npos, Code == 5) << Fehlerausgabe;
    EXPECT_EQ(t.find(Warnung) != std::string::npos, Code == 5);
    // ... also under the case's reaction sums, with the error stated against the largest
    // displacement (here the deflection).
    std::smatch m;
    const bool Angabe = std::regex_search(
        t, m, std::regex("\n +Q +[-0-9.]+ +[-0-9.]+\n +\\^ Fehler etwa ([0-9.]+e-?[0-9]+): " + Warnung));
    EXPECT_EQ(Angabe, Code == 5);
    const double Fehler = Angabe ? std::stod(m[1]) : 0.0;
    const std::string Ort = std::to_string(f.Kragarm ? f.n + 1 : f.n / 2 + 1);
    ASSERT_TRUE(std::regex_search(t, m, std::regex("\n *" + Ort + " +Q +[-0-9.]+ +([-0-9.]+)"))) << Ort;
    const double EI = 2.1e8 * f.b * std::pow(f.h, 3) / 12 * 1e-8;                // kNm²
    const double w = (f.Kragarm ? 1.0 / 8 : 5.0 / 384) * f.q * 1e4 / EI * 1000;  // mm
    EXPECT_LE(std::fabs(std::stod(m[1]) - w), 0.005 + std::max(Fehler, f.Toleranz) * w)
        << "printed " << m[1] << ", exact " << w;
  }
}

TEST_F(Rechnen, RefusedJobsAndMissingFilesGiveNoResultList) {
  const fs::path e = Kopie("rechnen_ohne_job.txt");
  EXPECT_NE(Starten(e), 0);
  EXPECT_FALSE(fs::exists(Ergebnis(e)));
  // The refusal says what to add, in the user's words, for a job 0 as for a missing PARA.
  EXPECT_NE(Fehlerausgabe.find("den Block PARA mit einer Zeile  job0 N"), std::string::npos) << Fehlerausgabe;
  EXPECT_EQ(Fehlerausgabe.find("Job_keiner"), std::string::npos) << Fehlerausgabe;
  const fs::path o = Ordner / "ohne_para.txt";
  std::ofstream(o) << "ORVO\nT\nA\nKNOT\n1 0 0\n2 5 0\nSTAB\n1 1 2\nAUFL\nS 1 2\nLAFA\nGV 1 1\nENDE\n";
  EXPECT_NE(Starten(o), 0);
  EXPECT_NE(Fehlerausgabe.find("1 Theorie I. Ordnung"), std::string::npos) << Fehlerausgabe;
  EXPECT_NE(Starten(Ordner / "fehlt.txt"), 0);
  EXPECT_FALSE(fs::exists(Ordner / "fehlt_erg.txt"));
  // Each input that cannot be read says why; a FIFO is not waited on.
  fs::create_directory(Ordner / "ordner.txt");
  ASSERT_EQ(::mkfifo((Ordner / "fifo.txt").c_str(), 0600), 0);
  std::ofstream(Ordner / "utf16.txt", std::ios::binary) << std::string("\xFF\xFEO\0R\0V\0O\0\n\0", 12);
  const std::pair<const char *, const char *> Eingaben[] = {
      {"fehlt.txt", "fehlt.txt' gibt es nicht"},
      {"ordner.txt", "ordner.txt' ist ein Ordner, keine Datei"},
      {"fifo.txt", "fifo.txt' ist eine benannte Pipe (FIFO), keine gewöhnliche Datei"},
      {"utf16.txt", "utf16.txt' ist in UTF-16 kodiert"},
  };
  for (const auto &[Name, Grund] : Eingaben) {
    EXPECT_EQ(Starten(Ordner / Name), 1) << Name;
    EXPECT_NE(Fehlerausgabe.find(Grund), std::string::npos) << Fehlerausgabe;
  }
}

// Second order with the normal forces of chosen cases (job 3) needs the cases in its opt2
// line, as the iterative second order (job 2) does: without them neither job lists first-order
// results under a second-order heading; both end with code 2 and name the line to add.
TEST_F(Rechnen, SecondOrderJobsWithoutTheirCaseListAreRefused) {
  for (const char *Job : {"2", "3"}) {
    SCOPED_TRACE(std::string("job0 ") + Job);
    const fs::path e = Ordner / "ohne_opt2.txt";
    std::ofstream(e) << "ORVO\nKragstütze\nP = 1000 kN, H = 10 kN\nKNOT\n1 0 0\n2 0 5\nSTAB\n1 1 2\n"
                        "AUFL\nS 1\nSTAM\nS-235\nQULI\nQ1 IN 0.01 0.000066666667\nSTAQ\nQ1\n"
                        "LAFA P\nKV 1000 2\nKH 10 2\nPARA\n    job0 "
                     << Job << " 0 0 5 0, 0 30 0\n    opt2  \nENDE\n";
    EXPECT_EQ(Starten(e), 2) << Fehlerausgabe;
    EXPECT_NE(Fehlerausgabe.find("Lastfall-Faktorliste ist leer"), std::string::npos) << Fehlerausgabe;
    EXPECT_NE(Fehlerausgabe.find("opt2 1:1.35 2:1.5"), std::string::npos) << Fehlerausgabe;
  }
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
  // Steel rectangle 20/20: sigma = 30 / (0.2³ / 6) = 22.5 N/mm², ratio 22.5 / 218.2 = 0.10.
  const std::vector<double> W = Spalten_nach(t, " 4.000             0.0   -47.5<  -30.0<");
  ASSERT_EQ(W.size(), 4u) << t;
  EXPECT_NEAR(W[1], 22.5, 0.51);
  EXPECT_NEAR(W[3], 0.103, 0.0051);
}

// Design columns of the member list. Steel IPE-300 (Wy = 557 cm³, S-235: fyd = 240/1.1 =
// 218.2): 6 m under 20 kN/m, M = 90 kNm, sigma = 161.6 N/mm², ratio 0.741; 8 m under
// 30 kN/m, M = 240 kNm, sigma = 430.9, ratio 1.975 and "??". Aluminium 10/20 (W = 666.7
// cm³), 4 m under 50 kN/m: M = 100 kNm, sigma = 150, no ratio and no mark. Timber NH-S10
// 10/20 under 5 kN/m: M = 10 kNm, sigma = 15 against 10 permissible, ratio 1.50 and "??".
TEST_F(Rechnen, StressChecksOfSteelAluminiumAndTimberByHand) {
  for (const char *Option : {"", "--englisch"}) {
    SCOPED_TRACE(Option);
    const fs::path e = Kopie("bemessung_stahl.txt");
    ASSERT_EQ(Starten(e, Option), 0) << Fehlerausgabe;
    const std::string t = Lesen(Ergebnis(e));
    EXPECT_TRUE(hat_Zeile(t, std::string("  s     ") + (*Option ? "Case" : "Fall") +
                                 "        N       V       M   sig_D  sig_Z  tau  sig_V   " +
                                 (*Option ? "ratio" : "Ausn.")))
        << t;
    struct Soll {
      const char *Anfang;
      double sig_Z, Ausn;
      bool Marke;
    };
    for (const Soll &z : {Soll{" 3.000             0.0     0.0    90.0>", 161.6, 0.741, false},
                          Soll{" 4.000             0.0     0.0   240.0>", 430.9, 1.975, true},
                          Soll{" 2.000             0.0     0.0    10.0>", 15.0, 1.50, true}}) {
      const std::string Z = Zeile_nach(t, z.Anfang);
      const std::vector<double> W = Spalten_nach(t, z.Anfang);
      ASSERT_EQ(W.size(), 4u) << Z;
      EXPECT_NEAR(W[0], -z.sig_Z, 0.51) << Z;
      EXPECT_NEAR(W[1], z.sig_Z, 0.51) << Z;
      EXPECT_NEAR(W[3], z.Ausn, 0.0051) << Z;
      EXPECT_EQ(Z.find("??") != std::string::npos, z.Marke) << Z;
    }
    const std::string Alu = Zeile_nach(t, " 2.000             0.0     0.0   100.0>");
    const std::vector<double> W = Spalten_nach(t, " 2.000             0.0     0.0   100.0>");
    ASSERT_EQ(W.size(), 4u) << Alu;
    EXPECT_NEAR(W[1], 150.0, 0.51);
    EXPECT_EQ(Alu.find("??"), std::string::npos) << Alu;
    for (const char *Kein : {" nan", "-nan", " inf", "-inf"})
      EXPECT_EQ(t.find(Kein), std::string::npos) << Kein;
  }
}

// Grillage of C 30/37, 30/50 with covers of 5 cm: a cantilever of 2 m with P = 40 kN at
// its end joins two beams of 3 m clamped against torsion, each takes T = 40 kNm and
// V = 20 kN. Core 0.20 x 0.40 (Ak = 0.08 m², tef = 0.10 m): VEd,T+V = 0.020 * 0.10 / 0.30 +
// 0.040 * 0.40 / 0.16 = 106.7 kN, VRd,c = 0.24 * 30^(1/3) * 0.10 * 0.405 = 30.2 kN,
// cot theta = 1.2 / (1 - 30.2 / 106.7) = 1.674 (30.9°), TRd,max = 0.75 * 17 * 2 * 0.08 *
// 0.10 / (1.674 + 0.597) = 89.8 kNm: ratio 0.45; stirrups 0.040 * 0.597 / (0.16 * 434.8) =
// 3.43 cm²/m per side, longitudinal 0.60 * 0.040 / (0.08 * 434.8 * 0.597) = 11.55 cm².
TEST_F(Rechnen, GrillageTorsionReinforcementByHand) {
  for (const char *Option : {"", "--englisch"}) {
    SCOPED_TRACE(Option);
    const fs::path e = Kopie("bemessung_rost.txt");
    ASSERT_EQ(Starten(e, Option), 0) << Fehlerausgabe;
    const std::string t = Lesen(Ergebnis(e));
    EXPECT_TRUE(hat_Zeile(t, std::string(40, ' ') + "2.Zeile: + Bew. für T (/S=/Seite)")) << t;
    const std::vector<std::string> L = Zeilen(t);
    size_t k = 0;
    while (k < L.size() && L[k].compare(0, 20, " 3.000           -40") != 0) ++k;
    ASSERT_LT(k + 1, L.size()) << t;
    std::vector<double> W;
    std::istringstream s(L[k].substr(39));
    for (double w; s >> w;) W.push_back(w);
    ASSERT_EQ(W.size(), 5u) << L[k];
    EXPECT_NEAR(W[2], 30.9, 0.051);  // theta
    const std::string T = L[k + 1];
    ASSERT_GT(T.size(), 39u);
    double a = 0, b = 0, u = 0, S = 0;
    ASSERT_EQ(std::sscanf(T.c_str() + 39, "%lf %lf %lf %lf/S", &a, &b, &u, &S), 4) << T;
    EXPECT_NEAR(a + b, 11.55, 0.11);
    EXPECT_NEAR(u, 0.45, 0.051);
    EXPECT_NEAR(S, 3.43, 0.051);
  }
}

// Concrete beams 30/50, covers 5 cm, 8 m under 25 kN/m: midspan M = 200 kNm. C 30/37
// (fcd 17.0, BSt 500 with hardening): As1 = 11.33 cm², x/d = 0.27 (mu_Eds = 0.194 in the
// design tables); at the support VEd = 100 kN > VRd,c = 90.6 kN gives cot theta 12.8,
// bounded to 3 (theta 18.4°), VEd / VRd,max = 100 / 464.8 = 0.22 and the minimum stirrups
// 0.16 * 2.896 / 500 * 0.30 = 2.78 cm²/m. B 25 (old code, gamma 1.75): As1 = 19.83 cm²;
// tau0 = 0.100 / 0.30 / 0.405 = 0.823 MN/m², full coverage 0.823 * 0.30 / 285.7 = 8.64
// cm²/m, reduced 0.823² / 1.8 * 0.30 / 285.7 = 3.95 cm²/m. The support points lie inside
// the 40 cm support width: no bending columns there.
TEST_F(Rechnen, ConcreteBeamDesignByHand) {
  const fs::path e = Kopie("bemessung_beton.txt");
  ASSERT_EQ(Starten(e), 0) << Fehlerausgabe;
  const std::string t = Lesen(Ergebnis(e));
  EXPECT_TRUE(hat_Zeile(t, "  s     Fall        N       V       M   As-u  As-o  x/d Theta C-Ausn asw")) << t;
  EXPECT_TRUE(hat_Zeile(t, "  s     Fall        N       V       M   As-u  As-o  x/d   tau0  asBv  asBa"))
      << t;
  const size_t B = t.find("Stab  2 L=");
  ASSERT_NE(B, std::string::npos);
  const std::string C30 = t.substr(0, B), B25 = t.substr(B);

  std::vector<double> W = Spalten_nach(C30, " 4.000             0.0     0.0   200.0>");
  ASSERT_EQ(W.size(), 5u) << C30;
  EXPECT_NEAR(W[0], 11.33, 0.051);
  EXPECT_NEAR(W[1], 0.27, 0.0051);
  std::string Z = Zeile_nach(C30, " 0.000             0.0   100.0>    0.0");
  EXPECT_EQ(Z.substr(39, 18), std::string(18, ' ')) << Z;
  W = Spalten_nach(C30, " 0.000             0.0   100.0>    0.0");
  ASSERT_EQ(W.size(), 3u) << Z;
  EXPECT_NEAR(W[0], 18.4, 0.051);
  EXPECT_NEAR(W[1], 0.22, 0.051);
  EXPECT_NEAR(W[2], 2.78, 0.051);

  W = Spalten_nach(B25, " 4.000             0.0     0.0   200.0>");
  ASSERT_GE(W.size(), 2u) << B25;
  EXPECT_NEAR(W[0], 19.83, 0.051);
  Z = Zeile_nach(B25, " 0.000             0.0   100.0>    0.0");
  EXPECT_EQ(Z.substr(39, 18), std::string(18, ' ')) << Z;
  W = Spalten_nach(B25, " 0.000             0.0   100.0>    0.0");
  ASSERT_EQ(W.size(), 3u) << Z;
  EXPECT_NEAR(W[0], 0.823, 0.051);
  EXPECT_NEAR(W[1], 8.64, 0.051);
  EXPECT_NEAR(W[2], 3.95, 0.051);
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

// A full disk (a file size limit of 4096 bytes): the run says which file lost its write
// and exits non-zero, and no cut-off result list nor a temporary is left.
TEST_F(Rechnen, FullDiskLeavesNoResultList) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  ASSERT_EQ(Starten(e), 0) << Fehlerausgabe;
  const auto Voll = fs::file_size(Ergebnis(e));
  ASSERT_GT(Voll, 4096u);
  fs::remove(Ergebnis(e));
  EXPECT_EQ(Starten(e, "", "trap '' XFSZ; ulimit -f 8; "), 4) << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("wurde nicht vollständig geschrieben"), std::string::npos) << Fehlerausgabe;
  EXPECT_FALSE(fs::exists(Ergebnis(e)));
  for (const auto &d : fs::directory_iterator(Ordner))
    EXPECT_EQ(d.path().filename().string().find(".tmp"), std::string::npos) << d.path();
}

// A file-size limit ends no run without a word: the signal is ignored, the write that
// crosses the limit fails and takes the exit-4 path with its message, no temporary stays,
// and the message names no private folder of the run (it is gone when the user reads it).
TEST_F(Rechnen, FileSizeLimitIsAWriteErrorWithItsMessage) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  EXPECT_EQ(Starten(e, "", "ulimit -f 8; "), 4) << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("wurde nicht vollständig geschrieben"), std::string::npos) << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("ulimit -f"), std::string::npos) << Fehlerausgabe;
  EXPECT_EQ(Fehlerausgabe.find("/Lauf-"), std::string::npos) << Fehlerausgabe;
  EXPECT_FALSE(fs::exists(Ergebnis(e)));
  for (const auto &d : fs::directory_iterator(Ordner))
    EXPECT_EQ(d.path().filename().string().find(".tmp"), std::string::npos) << d.path();
}

// No set-up of names makes the run replace a file the user named: the input given is the
// input computed (also one named like a list), and the pages never take the place of the
// input, of its list, or of anything but a plain file.
TEST_F(Rechnen, FilesTheUserNamedAreNeverReplaced) {
  const std::string Rahmen = Lesen(Testdaten_Pfad("rechnen_rahmen.txt"));
  const fs::path e = Kopie("rechnen_rahmen.txt");
  const fs::path Fifo = Ordner / "seiten.pdf";
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
  // A link named like an input whose list name is the file it names.
  std::ofstream(Ordner / "ring_erg.txt") << Rahmen;
  fs::create_symlink(Ordner / "ring_erg.txt", Ordner / "ring.txt");
  const std::string q = "'";
  struct Fall {
    fs::path Eingabe;
    std::string Zusatz;
    int Code;
    std::string Grund;
  };
  const std::vector<Fall> Faelle = {
      {Ordner / "ring.txt", "", 1, "zugleich ihre Ergebnisliste"},
      {e, "--seiten " + q + e.string() + q, 2, "ist die Eingabedatei; die Seiten würden sie ersetzen"},
      {e, "--seiten " + q + (Ordner / "." / "rechnen_rahmen_erg.txt").string() + q, 2,
       "ist die Ergebnisliste"},
      {e,
       "--seiten " + q + (Ordner / "a.pdf").string() + q + " --seiten " + q + (Ordner / "b.pdf").string() + q,
       2, "--seiten ist zweimal angegeben"},
      {e, "--seiten " + q + Fifo.string() + q, 3, "ist eine benannte Pipe (FIFO)"},
  };
  ASSERT_EQ(Starten(e), 0) << Fehlerausgabe;
  const std::string Liste = Lesen(Ergebnis(e));
  for (const Fall &f : Faelle) {
    EXPECT_EQ(Starten(f.Eingabe, f.Zusatz), f.Code) << f.Zusatz << Fehlerausgabe;
    EXPECT_NE(Fehlerausgabe.find(f.Grund), std::string::npos) << f.Zusatz << Fehlerausgabe;
    EXPECT_EQ(Lesen(e), Rahmen) << f.Zusatz;
    EXPECT_EQ(Lesen(Ordner / "ring_erg.txt"), Rahmen) << f.Zusatz;
    EXPECT_EQ(Lesen(Ergebnis(e)).substr(Liste.find('\n')), Liste.substr(Liste.find('\n'))) << f.Zusatz;
    EXPECT_TRUE(fs::is_fifo(Fifo)) << f.Zusatz;
    EXPECT_FALSE(fs::exists(Ordner / "a.pdf") || fs::exists(Ordner / "b.pdf")) << f.Zusatz;
  }

  // An input named like a result list is computed itself; the input beside it stays.
  const fs::path Liste_als_Eingabe = Ordner / "rechnen_rahmen3d_erg.txt";
  fs::copy_file(e, Liste_als_Eingabe);
  Kopie("rechnen_rahmen3d.txt");
  const std::string Raum = Lesen(Testdaten_Pfad("rechnen_rahmen3d.txt"));
  EXPECT_EQ(Starten(Liste_als_Eingabe), 0) << Fehlerausgabe;
  EXPECT_EQ(Lesen(Liste_als_Eingabe), Rahmen);
  EXPECT_EQ(Lesen(Ordner / "rechnen_rahmen3d.txt"), Raum);
  EXPECT_EQ(Lesen(Ergebnis(Liste_als_Eingabe)).substr(Liste.find('\n')), Liste.substr(Liste.find('\n')));
}

// The list is put only over a plain file, and keeps the rights of the one it replaces.
TEST_F(Rechnen, TheListReplacesOnlyAPlainFileAndKeepsItsRights) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  struct Fall {
    std::function<void()> anlegen;
    std::string Grund;
    std::function<bool()> steht;
  };
  const fs::path l = Ergebnis(e);
  const std::vector<Fall> Faelle = {
      {[&] { ::mkfifo(l.c_str(), 0600); }, "ist eine benannte Pipe (FIFO)", [&] { return fs::is_fifo(l); }},
      {[&] { fs::create_directory(l); }, "ist ein Ordner, keine Datei", [&] { return fs::is_directory(l); }},
  };
  for (const Fall &f : Faelle) {
    f.anlegen();
    EXPECT_EQ(Starten(e), 1) << f.Grund;
    EXPECT_NE(Fehlerausgabe.find("läßt sich nicht anlegen: '" + l.string() + "' " + f.Grund),
              std::string::npos)
        << Fehlerausgabe;
    EXPECT_TRUE(f.steht()) << f.Grund;
    fs::remove(l);
  }
  std::ofstream(l) << "alt";
  fs::permissions(l, fs::perms::owner_read | fs::perms::owner_write);
  const fs::path pdf = Ordner / "Seiten.pdf";
  std::ofstream(pdf) << "alt";
  fs::permissions(pdf, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Starten(e, "--seiten '" + pdf.string() + "'"), 0) << Fehlerausgabe;
  EXPECT_EQ(fs::status(l).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(pdf).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_GT(fs::file_size(l), 1000u);
  EXPECT_EQ(Lesen(pdf).rfind("%PDF-", 0), 0u);
}

// Runs started side by side in one work folder: each list echoes its own loads, as a run
// alone writes it, and no private folder of a run stays behind.
TEST_F(Rechnen, RunsSideBySideKeepTheirOwnLoads) {
  const fs::path a = Kopie("rechnen_rahmen.txt"), b = Kopie("rechnen_rahmen3d.txt");
  const auto ohne_Datum = [](const fs::path &p) {
    const std::string t = Lesen(p);
    return t.substr(t.find('\n') + 1);
  };
  ASSERT_EQ(Starten(a), 0) << Fehlerausgabe;
  ASSERT_EQ(Starten(b), 0) << Fehlerausgabe;
  const std::string allein_a = ohne_Datum(Ergebnis(a)), allein_b = ohne_Datum(Ergebnis(b));
  ASSERT_TRUE(hat_Zeile(allein_a, "  3  K1      1:1.35 2:1.50")) << allein_a;
  const std::string Aufruf =
      "TEMP='" + (Ordner / "temp").string() + "' '" + TRAMINO_PROGRAMM + "' --rechnen '";
  const std::string Befehl = Aufruf + a.string() + "' >/dev/null 2>&1 & p1=$!; " + Aufruf + b.string() +
                             "' >/dev/null 2>&1 & p2=$!; wait $p1; r1=$?; wait $p2; r2=$?; exit $((r1 + r2))";
  for (int Runde = 1; Runde <= 25; ++Runde) {
    const int r = std::system(Befehl.c_str());
    ASSERT_TRUE(WIFEXITED(r) && WEXITSTATUS(r) == 0) << Runde;
    ASSERT_EQ(ohne_Datum(Ergebnis(a)), allein_a) << Runde;
    ASSERT_EQ(ohne_Datum(Ergebnis(b)), allein_b) << Runde;
  }
  const fs::path Arbeit = Ordner / "temp" / "tramino";
  for (const auto &d : fs::directory_iterator(Arbeit))
    EXPECT_NE(d.path().filename().string().rfind("Lauf-", 0), 0u) << d.path();
  // What a run leaves for the user is in the shared folder.
  EXPECT_GT(fs::file_size(Arbeit / "Tramino_info.txt"), 0u);
}

// Twenty runs side by side with one work folder: each says nothing but what concerns it
// (the shared list of recent inputs is written under a name of each run).
TEST_F(Rechnen, ManyRunsSideBySideGiveNoFalseMessages) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  ASSERT_EQ(Starten(e), 0) << Fehlerausgabe;
  ASSERT_EQ(Fehlerausgabe, "");
  constexpr int Laeufe = 20;
  std::string Befehl = "r=0; p=''; ";
  for (int i = 0; i < Laeufe; ++i) {
    const fs::path Eingabe = Ordner / ("lauf" + std::to_string(i) + ".txt");
    fs::copy_file(e, Eingabe);
    Befehl += "TEMP='" + (Ordner / "temp").string() + "' '" + TRAMINO_PROGRAMM + "' --rechnen '" +
              Eingabe.string() + "' >/dev/null 2>'" + (Ordner / ("fehler" + std::to_string(i))).string() +
              "' & p=\"$p $!\"; ";
  }
  Befehl += "for k in $p; do wait $k || r=1; done; exit $r";
  const int r = std::system(Befehl.c_str());
  EXPECT_TRUE(WIFEXITED(r) && WEXITSTATUS(r) == 0);
  for (int i = 0; i < Laeufe; ++i) {
    EXPECT_EQ(Lesen(Ordner / ("fehler" + std::to_string(i))), "") << i;
    EXPECT_TRUE(fs::exists(Ordner / ("lauf" + std::to_string(i) + "_erg.txt"))) << i;
  }
  for (const auto &d : fs::directory_iterator(Ordner / "temp" / "tramino"))
    EXPECT_EQ(d.path().filename().string().find(".tmp"), std::string::npos) << d.path();
}

// A run killed while writing its list leaves a hidden temporary beside the input: the next
// run in that folder removes those of runs that are gone, whatever input they wrote, and
// leaves the temporaries of living runs and other files alone.
TEST_F(Rechnen, TemporariesOfRunsThatAreGoneAreRemoved) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  const pid_t tot = ::fork();
  if (tot == 0) ::_exit(0);
  ASSERT_GT(tot, 0);
  ::waitpid(tot, nullptr, 0);
  const std::string t = std::to_string(tot), lebt = std::to_string(::getpid());
  const std::vector<std::pair<std::string, bool>> Dateien = {
      {".rechnen_rahmen_erg.txt.tmp" + t + "_1", false},
      {".anders_erg.txt.tmp" + t + "_3", false},
      {".anders_erg.txt.tmp" + lebt + "_1", true},
      {".notiz.txt.tmp" + t + "_1", true},
      {".anders_erg.txt.tmpX_1", true},
  };
  for (const auto &[Name, bleibt] : Dateien) std::ofstream(Ordner / Name) << "halb";
  ASSERT_EQ(Starten(e), 0) << Fehlerausgabe;
  for (const auto &[Name, bleibt] : Dateien) EXPECT_EQ(fs::exists(Ordner / Name), bleibt) << Name;
}

// A work folder the run may not use (a plain file, a link, another user's folder) is
// named, and the result list is still complete: the loads it echoes do not depend on it.
TEST_F(Rechnen, AnUnusableWorkFolderLeavesTheListComplete) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  ASSERT_EQ(Starten(e), 0) << Fehlerausgabe;
  const auto ohne_Datum = [](const std::string &t) { return t.substr(t.find('\n') + 1); };
  const std::string ganz = ohne_Datum(Lesen(Ergebnis(e)));
  ASSERT_TRUE(hat_Zeile(ganz, "Lasten in den Grundlastfällen")) << ganz;
  const fs::path Arbeit = Ordner / "temp" / "tramino";
  struct Fall {
    std::function<void()> anlegen;
    std::string Grund;
  };
  const std::vector<Fall> Faelle = {
      {[&] { std::ofstream(Arbeit) << "x"; }, "ist kein Verzeichnis"},
      {[&] { fs::create_directory_symlink(Ordner, Arbeit); }, "ist eine Verknüpfung und wird nicht benutzt"},
  };
  for (const Fall &f : Faelle) {
    fs::remove_all(Arbeit);
    f.anlegen();
    fs::remove(Ergebnis(e));
    EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
    EXPECT_NE(Fehlerausgabe.find(f.Grund), std::string::npos) << Fehlerausgabe;
    EXPECT_EQ(ohne_Datum(Lesen(Ergebnis(e))), ganz) << f.Grund;
  }
}

// Links that someone placed in the work folder are refused with a message; the files they
// name keep their contents, and the run still writes its result list.
TEST_F(Rechnen, WorkFolderLinksAreNotFollowed) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  const fs::path Arbeit = Ordner / "temp" / "tramino";
  fs::create_directories(Arbeit);
  const fs::path Opfer = Ordner / "opfer.txt";
  std::ofstream(Opfer) << "bleibt";
  for (const char *n : {"Tramino_info.txt", "Tramino_last.txt", "GesStMatrix.txt"})
    fs::create_symlink(Opfer, Arbeit / n);
  EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
  EXPECT_EQ(Lesen(Opfer), "bleibt");
  EXPECT_NE(Fehlerausgabe.find("Tramino_info.txt' ist eine Verknüpfung"), std::string::npos) << Fehlerausgabe;
  EXPECT_TRUE(fs::exists(Ergebnis(e)));
}

// Column 3 m and arm 4 m along x, 10 kN down at the arm's end: the support carries 10 kN
// and the moment 4 m · 10 kN about y.
TEST_F(Rechnen, SpatialFrameIsCalculatedAndListed) {
  const fs::path e = Kopie("rechnen_rahmen3d.txt");
  EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
  ASSERT_TRUE(fs::exists(Ergebnis(e))) << Fehlerausgabe;
  const std::string t = Lesen(Ergebnis(e));
  EXPECT_TRUE(hat_Zeile(t, "Räumlicher Rahmen für die Berechnung ohne Fenster")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Summen LaFa --------------------------------------------------------------"))
      << t;
  EXPECT_TRUE(hat_Zeile(t, "       P           0.00      0.00     10.00      0.00    -40.00      0.00")) << t;
}

// A cantilever frame (column 4 m, arm 6 m) and a simply supported beam of 6 m made of two
// members, loads given in the order of members 4, 2, 3. Case g, q = 10 kN/m on the arm and
// the beam: column N = -60 kN, M = -q·6²/2 = -180 kNm; beam reactions 30 kN, mid-span
// moment q·6²/8 = 45 kNm. Case p, H = 5 kN at the column head and q = 20 kN/m on x = 1..3
// of the beam (resultant 40 kN at 2 m): column base moment -20 kNm, V = 5 kN; beam
// reactions 26.67 and 13.33 kN, moment 26.67 kNm at the load start (a point of its own)
// and 13.33·3 = 40 kNm at mid-span. The whole list is the one the program wrote before
// the loads were found by member (the reference lacks only the date line).
TEST_F(Rechnen, ScrambledLoadsListAsBeforeAndByHand) {
  const fs::path e = Kopie("liste_lastfolge.txt");
  EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
  const std::string t = Lesen(Ergebnis(e));
  auto Block = [&](const std::string &Kopf, const std::string &Ende) {
    const size_t a = t.find(Kopf), b = t.find(Ende, a);
    return a == std::string::npos ? std::string() : t.substr(a, b == std::string::npos ? b : b - a);
  };
  const std::string Stuetze = Block("Stab  1 L=", "Stab  2 L="), Traeger = Block("Stab  3 L=", "Stab  4 L=");
  for (const char *z : {" 0.000  G        -60.0     0.0  -180.0 ", "        P          0.0     5.0   -20.0 "})
    EXPECT_TRUE(hat_Zeile(Stuetze, z)) << z << "\n" << Stuetze;
  for (const char *z : {" 0.000  G          0.0    30.0     0.0 ", "        P          0.0    26.7     0.0 ",
                        " 1.000  G          0.0    20.0    25.0 ", "        P          0.0    26.7    26.7 ",
                        " 3.000  G          0.0     0.0    45.0 ", "        P          0.0   -13.3    40.0 "})
    EXPECT_TRUE(hat_Zeile(Traeger, z)) << z << "\n" << Traeger;

  std::vector<std::string> jetzt = Zeilen(t),
                           vorher = Zeilen(Lesen(Testdaten_Pfad("liste_lastfolge_erg.txt")));
  ASSERT_FALSE(jetzt.empty());
  jetzt.erase(jetzt.begin());  // the date line
  EXPECT_EQ(jetzt, vorher);
}

// Models far beyond the former member limit are read, built, calculated and listed; a
// count that memory cannot hold is refused with its message before anything is requested.
class Grosse_Modelle : public Rechnen {
 protected:
  // A continuous beam of n members of 1 m on supports every 10 m, q = 10 kN/m; Punkte
  // evaluation points per member (0: no member rows).
  fs::path Durchlauftraeger(int n, int Punkte) {
    const fs::path p = Ordner / ("kette_" + std::to_string(n) + ".txt");
    std::ofstream f(p);
    f << "ORVO\nDurchlauftraeger\n  \n  \nKNOT\n";
    for (int k = 1; k <= n + 1; ++k) f << k << "  " << k - 1 << ".  0.\n";
    f << "  \nSTAB\n1.." << n << "  1 2\n  \nAUFL\nHV  1\n";
    for (int k = 11; k <= n + 1; k += 10) f << "V  " << k << "\n";
    if (n % 10) f << "V  " << n + 1 << "\n";
    f << "  \nSTAM\nS-235\n  \nQULI\n[cm]\nRQ1  RQ  30 50\nSTAQ\nRQ1\n  \nLAFA  g\nGV  10.0  1.." << n
      << "\nDRUS\n"
      << Punkte << "  1.." << n << "\nPARA\n    job0 1 0 0 5 0, 0 30 0\nENDE\n";
    return p;
  }
};

// The end support of a continuous beam of many equal spans (q = 10 kN/m, L = 10 m): the
// three-moment equation gives the first interior support moment M_B = -(3 - √3)/12·q·L²
// = -0.1057·q·L², so R_A = q·L/2 + M_B/L = 0.3943·q·L = 39.43 kN.
TEST_F(Grosse_Modelle, BeyondTheFormerLimitCalculated) {
  struct Fall {
    int n, Punkte;
  };
  for (const Fall f : {Fall{66667, 2}, Fall{130000, 0}}) {
    const fs::path e = Durchlauftraeger(f.n, f.Punkte);
    EXPECT_EQ(Starten(e), 0) << f.n << ": " << Fehlerausgabe;
    const std::string t = Lesen(Ergebnis(e));
    EXPECT_TRUE(hat_Zeile(t, "              1     G               0.00           39.43            0.00"))
        << f.n;
    char Zeile[80];
    std::snprintf(Zeile, sizeof Zeile, "%6i     G                 0.00            0.00", f.n + 1);
    EXPECT_NE(t.find(Zeile), std::string::npos) << f.n;  // the deformation of the last node
    std::snprintf(Zeile, sizeof Zeile, "Stab%3i L= 1.000", f.n);
    EXPECT_EQ(t.find(Zeile) != std::string::npos, f.Punkte > 0) << f.n;  // its last member
    fs::remove(Ergebnis(e));
  }
}

// One range line of 130 million members is a slip on any machine: refused before the
// table is sized, with the line named.
TEST_F(Grosse_Modelle, CountBeyondMemoryRefusedWithItsMessage) {
  const fs::path e = Ordner / "riesig.txt";
  std::ofstream(e) << "ORVO\nzu groß\n  \n  \nKNOT\n1  0.  0.\n2  1.  0.\n  \nSTAB\n1..130000000  1 2\n"
                      "  \nAUFL\nS  1\n  \nSTAM\nS-235\n  \nQULI\n[cm]\nRQ1  RQ  30 50\nSTAQ\nRQ1\n  \n"
                      "LAFA  g\nKV  10.0  2\nPARA\n    job0 1 0 0 5 0, 0 30 0\nENDE\n";
  EXPECT_EQ(Starten(e), 1) << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("??: 1..130000000  1 2  ->  Die Zeile erzeugt 130000000 Stäbe"),
            std::string::npos)
      << Fehlerausgabe;
  EXPECT_FALSE(fs::exists(Ergebnis(e)));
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
  // Said before drawing, in German: the painter's own complaint never reaches the user.
  EXPECT_NE(Fehlerausgabe.find("den Ordner '" + (Ordner / "fehlt").string() + "' gibt es nicht"),
            std::string::npos)
      << Fehlerausgabe;
  EXPECT_EQ(Fehlerausgabe.find("QPainter"), std::string::npos) << Fehlerausgabe;

  const fs::path ohne = Kopie("rechnen_ohne_job.txt");
  EXPECT_NE(Starten(ohne, "--seiten '" + pdf.string() + "x'"), 0);
  EXPECT_FALSE(fs::exists(Ordner / "Seiten.pdfx"));
}

// The PDF's text per page (pdftotext of poppler-utils, which scripts/install-deps.sh installs).
std::vector<std::string> Seitentexte(const fs::path &pdf) {
  const std::string Befehl = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
  std::vector<std::string> Seiten(1);
  if (FILE *f = ::popen(Befehl.c_str(), "r")) {
    for (int c; (c = std::fgetc(f)) != EOF;)
      if (c == '\f')
        Seiten.emplace_back();
      else
        Seiten.back().push_back(static_cast<char>(c));
    ::pclose(f);
  }
  if (Seiten.back().find_first_not_of(" \n") == std::string::npos) Seiten.pop_back();
  return Seiten;
}

// One page per entry of the result selector, in its order: two load cases and a
// combination give three pages, each captioned with its case; envelope rules add the
// envelope's page.
TEST_F(Rechnen, PdfHasOnePagePerCaseCombinationAndEnvelope) {
  ASSERT_EQ(std::system("command -v pdftotext >/dev/null"), 0) << "pdftotext fehlt (poppler-utils)";
  std::string Text = Lesen(Testdaten_Pfad("liste_zweifeld.txt"));
  const size_t a = Text.find("MAMI"), b = Text.find("PARA");
  ASSERT_TRUE(a != std::string::npos && b != std::string::npos && a < b);
  const fs::path ohne = Ordner / "zweifeld.txt", mit = Ordner / "zweifeld_mami.txt";
  std::ofstream(ohne) << Text.substr(0, a) + Text.substr(b);
  std::ofstream(mit) << Text;
  const fs::path pdf = Ordner / "Seiten.pdf";
  ASSERT_EQ(Starten(ohne, "--seiten '" + pdf.string() + "'"), 0) << Fehlerausgabe;
  std::vector<std::string> S = Seitentexte(pdf);
  ASSERT_EQ(S.size(), 3u);
  const char *Faelle[] = {"LaFa G,", "LaFa P,", "LaKo 1.35G+,"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NE(S[i].find(std::string("M-Li [kNm], ") + Faelle[i]), std::string::npos) << i << S[i];
    for (size_t j = 0; j < 3; ++j)
      if (j != i) {
        EXPECT_EQ(S[i].find(Faelle[j]), std::string::npos) << i << " " << j;
      }
    EXPECT_NE(S[i].find("/ " + std::to_string(i + 1)), std::string::npos) << i;  // the page count
  }
  ASSERT_EQ(Starten(mit, "--seiten '" + pdf.string() + "'"), 0) << Fehlerausgabe;
  S = Seitentexte(pdf);
  ASSERT_EQ(S.size(), 4u);
  EXPECT_NE(S[3].find("M-Li [kNm] Grenz-Li. (MaMi)"), std::string::npos) << S[3];
}

TEST_F(Rechnen, UnknownOptionOrMissingValueIsRefusedWithTheUsage) {
  const fs::path e = Kopie("rechnen_rahmen.txt");
  for (const char *Zusatz : {"--seiten", "--bogus", "--seiten-nicht"}) {
    EXPECT_EQ(Starten(e, Zusatz), 2) << Zusatz;
    EXPECT_NE(Fehlerausgabe.find("Aufruf: tramino"), std::string::npos) << Zusatz;
    EXPECT_FALSE(fs::exists(Ergebnis(e))) << Zusatz << ": nothing computed";
  }
  const fs::path Aus = Ordner / "hilfe.txt";
  const int r =
      std::system(("'" + std::string(TRAMINO_PROGRAMM) + "' --help >'" + Aus.string() + "' 2>&1").c_str());
  EXPECT_EQ(WIFEXITED(r) ? WEXITSTATUS(r) : -1, 0);
  EXPECT_EQ(Lesen(Aus).rfind("Aufruf: tramino", 0), 0u);
}

// Influence line of the moment at a quarter of a 4 m span (Müller-Breslau): the
// ordinate rises as 3x/4 to 0.75 at the point and falls as (4 - x)/4 beyond it.
TEST_F(Rechnen, InfluenceLineJobWritesTheOrdinates) {
  const fs::path e = Kopie("rechnen_einflusslinie.txt");
  EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
  const std::string t = Lesen(Ergebnis(e));
  EXPECT_TRUE(hat_Zeile(t, "Berechnung der Einfluss-Linie nach Th.I.O. mit folgenden Optionen:")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Einflußlinie der statischen Größe M, im Stab 1, im Aufpunkt x = 0.250 * L "))
      << t;
  for (const char *z : {" 0.000             0.000     0.000 ", " 0.400             0.000     0.300 ",
                        " 1.000             0.000     0.750 ", " 2.000             0.000     0.500 ",
                        " 4.000             0.000     0.000 "})
    EXPECT_NE(t.find(z), std::string::npos) << z << "\n" << t;
  EXPECT_FALSE(hat_Zeile(t, "Schnittgrößen und Bemessung")) << t;
}

// The window offers no influence lines for a 3D truss: the batch face refuses the job with
// its reason instead of a list that holds the echo only and passes for a result.
TEST_F(Rechnen, InfluenceLinesOfA3DTrussAreRefused) {
  const fs::path e = Kopie("rechnen_fachwerk_einflusslinie.txt");
  EXPECT_EQ(Starten(e), 2) << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("Einflusslinien werden für räumliche Fachwerke nicht berechnet."),
            std::string::npos)
      << Fehlerausgabe;
}

// A cantilever column (4 m, EI = 656250 kNm²) with a tip mass of 10 t and a horizontal
// load of 1000 kN held from t = 0 (shock table of 1): the undamped tip swings to twice
// its static deflection P·L³/(3·EI) = 32.51 mm, and the head rotation to twice
// P·L²/(2·EI) = 12.19 mm/m, at half the period T = 2π·sqrt(m·L³/(3·EI)), where the
// PARA line MODE starts the listed time.
TEST_F(Rechnen, DynamicStepLoadListedAtHalfThePeriod) {
  const fs::path e = Kopie("rechnen_dynamik.txt");
  EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
  const std::string t = Lesen(Ergebnis(e));
  EXPECT_TRUE(hat_Zeile(t, "Ergebnisse für den Zeipunkt  t = 0.057")) << t;
  EXPECT_TRUE(hat_Zeile(t, "   2     S                65.02            0.00          -24.38")) << t;
}

namespace {
// The number after the text in the first line holding it; NaN when there is none.
double Zahl_nach(const std::string &t, const std::string &Text) {
  for (const std::string &l : Zeilen(t))
    if (const std::size_t k = l.find(Text); k != std::string::npos)
      return std::strtod(l.c_str() + k + Text.size(), nullptr);
  return std::nan("");
}
}  // namespace

// The steel column of 4 m in four members (RQ 10/10, EI = 1750 kNm²) with the mass of its
// steel on the members (ST, SR) under a load of 1 kN held at its head: the time steps swing
// with the period of job 5 on the same model, through every upward crossing of the mean in
// the head's time curve ("Tramino_kurv.bin", mm), and reach twice the static deflection
// H L³/(3 EI) = 12.19 mm.
TEST_F(Rechnen, NewmarkWithMemberMassSwingsAtTheEigenperiod) {
  const fs::path e = Kopie("rechnen_saeule_stabmasse.txt");
  std::string t = Lesen(e);
  const std::size_t k = t.find("job0 1");
  ASSERT_NE(k, std::string::npos);
  std::ofstream(Ordner / "job5.txt") << t.replace(k, 6, "job0 5");
  ASSERT_EQ(Starten(Ordner / "job5.txt"), 0) << Fehlerausgabe;
  const double f1 = Zahl_nach(Lesen(Ergebnis(Ordner / "job5.txt")), "Eigenfrequenz des Systems: f1 =");
  ASSERT_GT(f1, 5.2) << Lesen(Ergebnis(Ordner / "job5.txt"));

  ASSERT_EQ(Starten(e), 0) << Fehlerausgabe;
  const std::string b = Lesen(Ordner / "temp" / "tramino" / "Tramino_kurv.bin");
  // Head of 24 bytes, case and count, times and values [0..count].
  ASSERT_GE(b.size(), 32u);
  std::int32_t n = 0;
  std::memcpy(&n, b.data() + 28, 4);
  ASSERT_EQ(n, 4001);
  ASSERT_GE(b.size(), 32 + 16 * (n + 1.0));
  std::vector<double> T(n + 1), Y(n + 1);
  std::memcpy(T.data(), b.data() + 32, 8 * (n + 1));
  std::memcpy(Y.data(), b.data() + 32 + 8 * (n + 1), 8 * (n + 1));
  const double u_st = 1.0 * 4 * 4 * 4 / (3 * 2.1e8 * 1e-4 / 12) * 1000;
  double Groesst = 0;
  for (int i = 1; i <= n; ++i) Groesst = std::max(Groesst, Y[i]);
  EXPECT_NEAR(Groesst, 2 * u_st, 0.01 * u_st);
  std::vector<double> z;
  for (int i = 2; i <= n; ++i) {
    const double a = Y[i - 1] - Groesst / 2, c = Y[i] - Groesst / 2;
    if (a < 0 && c >= 0) z.push_back(T[i - 1] + (T[i] - T[i - 1]) * a / (a - c));
  }
  ASSERT_GE(z.size(), 9u);
  EXPECT_NEAR((z.back() - z.front()) / static_cast<double>(z.size() - 1) * f1, 1.0, 0.005);
}

// A column of one member, L = 4 m, EI = 2.1e4 kNm², with the member mass m = 0.5 t/m (block
// MASS), fixed at its foot, under a ground acceleration of a_g = 1 m/s² from t = 0 on: as
// a record of accelerations (BEBEN) and as one of displacements t²/2 (BASIS). With the
// damping of 30 % the motion has died out at 3 s, and the column stands relative to the
// ground under the static line load q = m a_g: the head lags by q L⁴/8EI = 0.762 mm. The
// mass that the member couples from the foot to the head belongs to that load; without it
// the head moved 0.60 mm. Plane frame, grillage (the ground moves w) and 3D frame; the
// head's time curve is read in mm.
TEST(Rechnen_Bodenbewegung, ColumnWithMemberMassSettlesUnderTheStaticInertia) {
  struct Fall {
    const char *Typ, *Knoten, *Lager, *Querschnitt, *Masse;
    int Kurvenfreiheitsgrad;
  };
  const Fall Faelle[] = {
      {"ORVO", "1  0.  0.\n2  0.  4.", "S  1", "Q1 IN 0.01 0.0001", "ST  0.5  1", 4},
      {"ROST", "1  0.  0.\n2  4.  0.", "XYV  1", "Q1 IN 0.01 0.0001 0.01 0.0001", "SZ  0.5  1", 5},
      {"RAHM", "1  0.  0.  0.\n2  0.  0.  4.", "S  1", "Q1 IN 0.01 0.0001 0.0001 0.0001", "ST  0.5  1", 7},
  };
  const double q = 0.5 * 1.0, L = 4, EI = 2.1e8 * 1e-4, u_Kopf = q * L * L * L * L / (8 * EI) * 1000;
  for (const Fall &f : Faelle)
    for (const char *Art : {"BEBEN", "BASIS"}) {
      const std::string Name = std::string(f.Typ) + " " + Art;
      char p[] = "/tmp/tramino_boden_XXXXXX";
      ASSERT_NE(::mkdtemp(p), nullptr);
      const fs::path Ordner = p;
      fs::create_directory(Ordner / "temp");
      {
        std::ofstream r(Ordner / "boden.txt");
        if (std::string(Art) == "BEBEN") {
          r << "0.0 1.0\n10.0 1.0\n";
        } else {
          for (int i = 0; i <= 3300; ++i) r << 0.001 * i << " " << 0.5 * (0.001 * i) * (0.001 * i) << "\n";
        }
      }
      std::ofstream(Ordner / "saeule.txt")
          << f.Typ << "\nSaeule mit Stabmasse\n  \nKNOT\n"
          << f.Knoten << "\n  \nSTAB\n1  1 2\n  \nAUFL\n"
          << f.Lager << "\n  \nSTAM\nS-235\n  \nQULI\n"
          << f.Querschnitt << "\nSTAQ\nQ1\n  \nMASS\n"
          << f.Masse << "\n  \nLAFA  e\n"
          << Art << " 0.3 boden.txt\n  \nDYNA\nNPAR 0.001 0.5 0.25\nZETA 0.3\n"
          << "  \nPARA\n    job0 1 0 0 5 0, 0 30 0\n    MODE 3.0 3.2 0.001 0 " << f.Kurvenfreiheitsgrad
          << "\nENDE\n";
      const fs::path Fehler = Ordner / "temp" / "stderr.txt";
      const std::string Befehl = "TEMP='" + (Ordner / "temp").string() + "' '" + TRAMINO_PROGRAMM +
                                 "' --rechnen '" + (Ordner / "saeule.txt").string() + "' >/dev/null 2>'" +
                                 Fehler.string() + "'";
      const int rc = std::system(Befehl.c_str());
      EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Name << "\n" << Lesen(Fehler);
      const std::string b = Lesen(Ordner / "temp" / "tramino" / "Tramino_kurv.bin");
      std::error_code ec;
      fs::remove_all(Ordner, ec);
      // Head of 24 bytes, case and count, times and values [0..count].
      ASSERT_GE(b.size(), 32u) << Name;
      std::int32_t n = 0;
      std::memcpy(&n, b.data() + 28, 4);
      ASSERT_EQ(n, 3201) << Name;
      ASSERT_GE(b.size(), 32 + 16 * (n + 1.0)) << Name;
      std::vector<double> T(n + 1), Y(n + 1);
      std::memcpy(T.data(), b.data() + 32, 8 * (n + 1));
      std::memcpy(Y.data(), b.data() + 32 + 8 * (n + 1), 8 * (n + 1));
      for (int i = 1; i <= n; ++i) {
        if (T[i] >= 3.0 - 1e-9) {
          EXPECT_NEAR(Y[i], -u_Kopf, 0.002 * u_Kopf) << Name << ", t = " << T[i];
        }
      }
    }
}

// Job 5 on a cantilever column (4 m, RQ 30/50: EI = 656 250 kNm², EA = 3.15e7 kN) whose only
// mass is 1.5 t at its head: three modes asked, the model has one in x, f = sqrt(3 EI/(L³ m))/2π
// = 22.79 Hz (the shear stand-in GA = 1e9 kN of a section without shear deformation lowers it by
// 6e-5), and one more along the column with KY, f = sqrt(EA/(L m))/2π; both listed with a notice.
// Without a mass the run names that as the reason.
TEST_F(Rechnen, EigenfrequenciesOfASingleMassAndOfNoMass) {
  const std::string Vorlage = Lesen(Testdaten_Pfad("rechnen_einzelmasse.txt"));
  const double EI = 2.1e8 * 0.3 * 0.125 / 12, EA = 2.1e8 * 0.15, m = 1.5, L = 4;
  const double fx = 1 / std::sqrt((L * L * L / (3 * EI) + L / 1e9) * m) / (2 * M_PI),
               fy = std::sqrt(EA / (L * m)) / (2 * M_PI);
  struct Fall {
    std::string neu, Hinweis;
  };
  for (const Fall &f : {Fall{"KX  1.5  2", "Nur 1 Eigenform hat Masse"},
                        Fall{"KX  1.5  2\nKY  1.5  2", "Nur 2 Eigenformen haben Masse"}}) {
    std::string t = Vorlage;
    t.replace(t.find("KX  1.5  2"), 10, f.neu);
    const fs::path e = Ordner / "einzelmasse.txt";
    std::ofstream(e) << t;
    ASSERT_EQ(Starten(e), 0) << f.neu << "\n" << Fehlerausgabe;
    EXPECT_NE(Fehlerausgabe.find(f.Hinweis), std::string::npos) << Fehlerausgabe;
    const std::string l = Lesen(Ergebnis(e));
    EXPECT_NEAR(Zahl_nach(l, "f1 ="), fx, 5e-4) << l;
    if (f.neu.find("KY") != std::string::npos) {
      EXPECT_NEAR(Zahl_nach(l, "f2 ="), fy, 5e-4) << l;
    }
    EXPECT_TRUE(std::isnan(Zahl_nach(l, "f3 ="))) << l;
  }
  std::string t = Vorlage;
  t.replace(t.find("MASS\nKX  1.5  2\n  \n"), 18, "");
  const fs::path e = Ordner / "ohne_masse.txt";
  std::ofstream(e) << t;
  EXPECT_EQ(Starten(e), 2) << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("keine Masse (Block MASS): es gibt keine Eigenfrequenz"), std::string::npos)
      << Fehlerausgabe;
  EXPECT_EQ(Fehlerausgabe.find("fehlgeschlagen"), std::string::npos) << Fehlerausgabe;
}

// Ground motion acts in one direction only; the list says which beside the listed time.
TEST_F(Rechnen, EarthquakeListNamesTheGroundMotionDirection) {
  const fs::path e = Kopie("rechnen_beben.txt");
  EXPECT_EQ(Starten(e), 0) << Fehlerausgabe;
  const std::string t = Lesen(Ergebnis(e));
  EXPECT_TRUE(hat_Zeile(t, "LaFa  1: Bodenbewegung in Richtung x (global)")) << t;
}

// A dynamic input the program cannot compute as written ends with its reason on stderr
// and a non-zero exit: 1 for a faulty line (no list), 2 for a case not computed (the
// input echo and the static cases are listed). The two-storey frame under the sample
// earthquake, changed one line at a time.
TEST_F(Rechnen, DynamicRefusalsNameTheirReasonAndExitNonZero) {
  struct Fall {
    std::string alt, neu;  // one text of the fixture replaced
    std::string Grund;     // part of stderr
    int Code;
  };
  const std::string Mode = "MODE 0.5 1.0 0.05 0.000000 4", Beben = "BEBEN 0.05";
  const std::string Dyna = "PARA\n    job0";
  const std::vector<Fall> Faelle = {
      {Beben, "BEBEN -0.5", "BEBEN -0.5  ->  Dämpfungsmaß -0.5 ist negativ", 1},
      {Dyna, "DYNA\nZETA -2\n  \n" + Dyna, "??: ZETA -2   (Dämpfungsmaß -2 ist negativ)", 2},
      {Beben, "HARMM 0.05 -3", "HARMM 0.05 -3  ->  Frequenz -3 ist negativ", 1},
      {Beben, "STOSSM 0.05 -0.1", "STOSSM 0.05 -0.1  ->  Stoßdauer -0.1 ist negativ", 1},
      {"KX  20", "KX  0", "MASS-Zeile \"KX  0  3 4 5 6\": die Masse ist 0", 2},
      {"KX  20", "KX  -20", "MASS-Zeile \"KX  -20  3 4 5 6\": die Masse ist negativ", 2},
      {"KX  20", "KX  1e308", "MASS-Zeile \"KX  1e308  3 4 5 6\": die Masse ist größer als 1e12 t", 2},
      {Beben, "BEBEN 0.05 leer.dat", "Zeitverlauf-Datei ohne Werte", 2},
      {Beben, "BEBEN 0.05 nan.dat", "nan.dat, Zeile 2: 'NAN' ist kein Zahlwert", 2},
      {Beben, "BEBEN 0.05 ordner", "ordner' ist ein Ordner, keine Datei", 1},
      {Beben, "BEBEN 0.05 /dev/zero", "'/dev/zero' ist keine gewöhnliche Datei", 1},
      {Mode, "MODE 0 1e12 0.001",
       "PARA-Zeile \"MODE 0 1e+12 0.001\" ergibt 1000000000000001 Zeitschritte, zulässig sind höchstens "
       "1000000",
       2},
      {Mode, "MODE 0 10 0.00000001", "ergibt 1000000001 Zeitschritte, zulässig sind höchstens 1000000", 2},
      {Dyna, "DYNA\nNPAR 0.000000001\n  \n" + Dyna,
       "LaFa 1: der Integrationsschritt 1e-09 s (DYNA-Zeile NPAR) ergibt bis 1 s 1000000000 Zeitschritte", 2},
      {Dyna, "DYNA\nSTOS\n10 abc\n  \n" + Dyna, "??: 10 abc   ('ABC' ist kein Zahlwert)", 2},
      {Dyna, "DYNA\nFOO 1 2\n  \n" + Dyna, "??: FOO 1 2   ('FOO' ist kein Zahlwert und kein Stichwort", 2},
      {Beben, "BEBEN 0.05 eins.dat", "eins.dat, Zeile 1: der Zeitverlauf hat nur einen Punkt", 2},
      // Kept as written, with a notice that names file and line.
      {Beben, "BEBEN 0.05 zurueck.dat",
       "Hinweis: Zeitverlauf-Datei: " + (Ordner / "zurueck.dat").string() +
           ", Zeile 3: die Zeit 0.1 ist kleiner als die Zeit 0.2 der Zeile 2",
       0},
  };
  std::ofstream(Ordner / "eins.dat") << "0.5 1\n";
  std::ofstream(Ordner / "zurueck.dat") << "0 0\n0.2 1\n0.1 2\n0.5 0\n";
  std::ofstream(Ordner / "leer.dat");
  std::ofstream(Ordner / "nan.dat") << "0 0\n0.1 nan\n";
  fs::create_directory(Ordner / "ordner");
  const std::string Vorlage = Lesen(Testdaten_Pfad("rechnen_beben.txt"));
  for (const Fall &f : Faelle) {
    std::string t = Vorlage;
    const std::size_t k = t.find(f.alt);
    ASSERT_NE(k, std::string::npos) << f.alt;
    t.replace(k, f.alt.size(), f.neu);
    const fs::path e = Ordner / "dynamik.txt";
    std::ofstream(e) << t;
    EXPECT_EQ(Starten(e), f.Code) << f.neu << "\n" << Fehlerausgabe;
    EXPECT_NE(Fehlerausgabe.find(f.Grund), std::string::npos) << f.neu << "\n" << Fehlerausgabe;
    // A refused time window stops the job before any case; otherwise the case is named.
    if (f.Code == 2 && f.alt != Mode) {
      EXPECT_NE(Fehlerausgabe.find("LaFa 1: der dynamische Lastfall wurde nicht gerechnet"),
                std::string::npos)
          << Fehlerausgabe;
    }
  }
}

// Without a work folder the time histories cannot be stored: the dynamic case is not
// computed, and the run says so.
TEST_F(Rechnen, RefusedWorkFolderLeavesTheDynamicCaseUncomputed) {
  const fs::path e = Kopie("rechnen_beben.txt");
  fs::create_directory(Ordner / "anderswo");
  fs::create_directory_symlink(Ordner / "anderswo", Ordner / "temp" / "tramino");
  EXPECT_EQ(Starten(e), 2) << Fehlerausgabe;
  EXPECT_NE(
      Fehlerausgabe.find("\"Tramino_dyna.bin\" und \"Tramino_kurv.bin\" lassen sich im Arbeitsordner nicht"),
      std::string::npos)
      << Fehlerausgabe;
  EXPECT_NE(Fehlerausgabe.find("LaFa 1: der dynamische Lastfall wurde nicht gerechnet"), std::string::npos);
}
