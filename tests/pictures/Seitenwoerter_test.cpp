// End to end: the words of the pages "tramino --rechnen FILE --seiten OUT.pdf" draws, read
// back with pdftotext: governing values whole and on their page, no numbers run together,
// the heading clear.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Wort {
  double x0, y0, x1, y1;
  std::string t;
};
using Seite = std::vector<Wort>;

std::string Lesen(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<Seite> Seitenwoerter(const fs::path &pdf) {
  std::string x;
  const std::string Befehl = "pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null";
  if (FILE *f = ::popen(Befehl.c_str(), "r")) {
    char b[4096];
    for (size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;) x.append(b, n);
    ::pclose(f);
  }
  std::vector<Seite> S;
  static const std::regex w(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  size_t p = 0;
  while ((p = x.find("<page ", p)) != std::string::npos) {
    const size_t e = x.find("</page>", p);
    const std::string t = x.substr(p, e - p);
    Seite s;
    for (std::sregex_iterator i(t.begin(), t.end(), w), end; i != end; ++i)
      s.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), std::stod((*i)[4]), (*i)[5]});
    S.push_back(s);
    p = e;
  }
  return S;
}

bool Zahl(const std::string &t, double &v) {
  static const std::regex z(R"(^[-+]?\d+(\.\d+)?$)");
  if (!std::regex_match(t, z)) return false;
  v = std::stod(t);
  return true;
}

// Whether a number of the list (one decimal) stands on one of the pages, with or without its sign.
bool steht_da(const std::vector<const Seite *> &S, double Wert) {
  for (const Seite *s : S)
    for (const Wort &w : *s)
      if (double v; Zahl(w.t, v) && std::fabs(std::fabs(v) - std::fabs(Wert)) <= 0.051) return true;
  return false;
}

bool hat_Wort(const Seite &s, const std::string &t) {
  for (const Wort &w : s)
    if (w.t == t) return true;
  return false;
}

// The pages whose captions name the case: the words "LaFa" and "NAME," in a row.
std::vector<const Seite *> Seiten_des_Falls(const std::vector<Seite> &S, const std::string &Name) {
  std::vector<const Seite *> R;
  for (const Seite &s : S)
    for (size_t i = 0; i + 1 < s.size(); ++i)
      if (s[i].t == "LaFa" && s[i + 1].t == Name + ",") {
        R.push_back(&s);
        break;
      }
  return R;
}

// End moments (first and last row of the case) of a member in the result list.
std::vector<double> Endmomente(const std::string &Liste, int Stab, const std::string &Fall) {
  std::vector<double> M;
  std::istringstream s(Liste);
  bool drin = false;
  const std::regex Kopf(R"(^Stab +(\d+) L=)");
  const std::regex Zeile("^ *[0-9.]+ +" + Fall + " +(-?[0-9.]+) +(-?[0-9.]+) +(-?[0-9.]+)");
  std::smatch m;
  for (std::string l; std::getline(s, l);) {
    if (std::regex_search(l, m, Kopf)) {
      drin = std::stoi(m[1]) == Stab;
      continue;
    }
    if (drin && std::regex_search(l, m, Zeile)) M.push_back(std::stod(m[3]));
  }
  if (M.size() > 2) M = {M.front(), M.back()};
  return M;
}

// |N_ki| of every member in the buckling table of the result list.
std::vector<double> Knickkraefte(const std::string &Liste) {
  std::vector<double> N;
  std::istringstream s(Liste);
  bool drin = false;
  const std::regex Zeile(R"(^ +\d+ +-?[0-9.]+ +([0-9.]+) )");
  std::smatch m;
  for (std::string l; std::getline(s, l);) {
    if (l.find("|N_ki|") != std::string::npos)
      drin = true;
    else if (drin && l.find_first_not_of(" .") == std::string::npos && !N.empty())
      break;
    else if (drin && std::regex_search(l, m, Zeile))
      N.push_back(std::stod(m[1]));
  }
  return N;
}

struct Fall {
  const char *Eingabe;
  bool sauber;  // no numbers run together, none over the heading
  // Checks of the row on the pages and the result list.
  std::function<void(const std::vector<Seite> &, const std::string &)> pruefen;
};

void PrintTo(const Fall &f, std::ostream *o) { *o << f.Eingabe; }

class Seitenlauf : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override {
    std::string Vorlage = (fs::temp_directory_path() / "tramino_seiten_XXXXXX").string();
    ASSERT_NE(::mkdtemp(Vorlage.data()), nullptr);
    Ordner = Vorlage;
    fs::create_directory(Ordner / "temp");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(Ordner, ec);
  }
  fs::path Ordner;
};

// Numbers and heading over the whole run: no word is two numbers run together, no two
// numbers of a line closer than 1 pt, no word over the heading's "Tramino" or "Seite:".
void Seiten_sauber(const std::vector<Seite> &S) {
  static const std::regex zwei(R"(^[-+]?\d*\.\d+[-+]?\d*\.\d+)"), Datum(R"(^\d{1,2}\.\d{1,2}\.\d{2,4}$)");
  for (size_t k = 0; k < S.size(); ++k) {
    const Seite &s = S[k];
    const Wort *Kopf[2] = {nullptr, nullptr};
    for (const Wort &w : s) {
      if (w.t == "Tramino" && !Kopf[0]) Kopf[0] = &w;
      if (w.t == "Seite:" && !Kopf[1]) Kopf[1] = &w;
    }
    for (size_t i = 0; i < s.size(); ++i) {
      const Wort &a = s[i];
      const bool Version = i > 0 && s[i - 1].t == "Tramino";
      EXPECT_FALSE(std::regex_search(a.t, zwei) && !Version && !std::regex_match(a.t, Datum))
          << "Seite " << k + 1 << ": " << a.t;
      for (const Wort *h : Kopf) {
        if (h && h != &a && h->y1 > a.y0 && a.y1 > h->y0) {
          EXPECT_FALSE(std::min(a.x1, h->x1) - std::max(a.x0, h->x0) > 0.8)
              << "Seite " << k + 1 << ": '" << a.t << "' über '" << h->t << "'";
        }
      }
      for (size_t j = i + 1; j < s.size(); ++j) {
        const Wort &b = s[j];
        double u, v;
        const double h = std::min(a.y1 - a.y0, b.y1 - b.y0);
        if (!Zahl(a.t, u) || !Zahl(b.t, v) || !(std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 0.6 * h))
          continue;
        const double Luecke = std::max(a.x0, b.x0) - std::min(a.x1, b.x1);
        EXPECT_FALSE(Luecke >= -0.8 && Luecke < 1.0) << "Seite " << k + 1 << ": " << a.t << " und " << b.t;
      }
    }
  }
}

TEST_P(Seitenlauf, PagesCarryEveryGoverningValueWhole) {
  ASSERT_EQ(std::system("command -v pdftotext >/dev/null"), 0) << "pdftotext fehlt (poppler-utils)";
  const Fall &f = GetParam();
  const fs::path e = Ordner / f.Eingabe, pdf = Ordner / "Seiten.pdf";
  fs::copy_file(fs::path(TRAMINO_TESTDATEN) / f.Eingabe, e);
  const std::string Befehl = "QT_QPA_PLATFORM=offscreen TEMP='" + (Ordner / "temp").string() + "' '" +
                             TRAMINO_PROGRAMM + "' --rechnen '" + e.string() + "' --seiten '" + pdf.string() +
                             "' >/dev/null 2>&1";
  const int r = std::system(Befehl.c_str());
  ASSERT_TRUE(WIFEXITED(r) && WEXITSTATUS(r) == 0) << Befehl;
  const std::vector<Seite> S = Seitenwoerter(pdf);
  ASSERT_FALSE(S.empty());
  if (f.sauber) Seiten_sauber(S);
  fs::path Liste = e;
  Liste.replace_filename(e.stem().string() + "_erg.txt");
  f.pruefen(S, Lesen(Liste));
}

// Every member number stands in the first page (its system picture).
void Stabnummern(const std::vector<Seite> &S, int n) {
  for (int m = 1; m <= n; ++m) EXPECT_TRUE(hat_Wort(S[0], std::to_string(m))) << "Stabnummer " << m;
}

// The end moments of the case's beams (from the list) on the case's pages.
void Riegelmomente(const std::vector<Seite> &S, const std::string &L, const std::string &Name,
                   const std::vector<int> &Riegel) {
  const std::vector<const Seite *> P = Seiten_des_Falls(S, Name);
  ASSERT_FALSE(P.empty()) << Name;
  for (int m : Riegel) {
    const std::vector<double> M = Endmomente(L, m, Name);
    ASSERT_EQ(M.size(), 2u) << "Stab " << m;
    for (double v : M) EXPECT_TRUE(steht_da(P, v)) << "Stab " << m << ": M = " << v;
  }
}

// Beams of the generated frames: storey j of BAYS bays has its columns first.
std::vector<int> Riegel(int Felder, int Geschosse) {
  std::vector<int> R;
  for (int j = 0; j < Geschosse; ++j)
    for (int i = 1; i <= Felder; ++i) R.push_back(j * (2 * Felder + 1) + Felder + 1 + i);
  return R;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, Seitenlauf,
    ::testing::Values(
        // Buckling: every N_ki of the list's table stands on the pages.
        Fall{"seiten_knicken.txt", true,
             [](const std::vector<Seite> &S, const std::string &L) {
               std::vector<const Seite *> P;
               for (const Seite &s : S) P.push_back(&s);
               const std::vector<double> N = Knickkraefte(L);
               ASSERT_EQ(N.size(), 6u) << L;
               for (double n : N) EXPECT_TRUE(steht_da(P, n)) << "N_ki = " << n;
               Stabnummern(S, 6);
             }},
        // A load of 0.004 kN/m reads as such, never as 0; the title longer than its box.
        Fall{"seiten_kleinlast.txt", true,
             [](const std::vector<Seite> &S, const std::string &) {
               EXPECT_TRUE(hat_Wort(S[0], "0.004"));
               Stabnummern(S, 3);
             }},
        // 3 x 4 frame, dead load and wind as pressure and suction, two combinations.
        Fall{"seiten_rahmen_wind.txt", false,
             [](const std::vector<Seite> &S, const std::string &) { Stabnummern(S, 28); }},
        // Eigenforms of a two-mass cantilever without combinations: no page names a
        // combination, the pages from the second on name their eigenform.
        Fall{"seiten_eigenform.txt", true,
             [](const std::vector<Seite> &S, const std::string &) {
               ASSERT_GE(S.size(), 2u);
               for (size_t k = 0; k < S.size(); ++k)
                 EXPECT_FALSE(hat_Wort(S[k], "LaKo")) << "Seite " << k + 1;
               for (size_t k = 1; k < S.size(); ++k)
                 EXPECT_TRUE(hat_Wort(S[k], "Eigenform")) << "Seite " << k + 1;
             }},
        // 54 members: the pages carry the loads and the result pictures, not the system alone.
        Fall{"seiten_rahmen_gross.txt", false, [](const std::vector<Seite> &S, const std::string &) {
               bool M = false, Lasten = false;
               for (const Seite &s : S)
                 M = M || hat_Wort(s, "M-Li"), Lasten = Lasten || hat_Wort(s, "Lasten");
               EXPECT_TRUE(M);
               EXPECT_TRUE(Lasten);
             }}));

// Not yet met: the diagram labels of frames of several storeys still leave out beam end
// moments and run numbers together. Run with --gtest_also_run_disabled_tests.
// Every beam end moment of a multi-storey frame stands on its page.
INSTANTIATE_TEST_SUITE_P(Riegelenden, Seitenlauf,
                         ::testing::Values(Fall{"seiten_rahmen_wind.txt", true,
                                                [](const std::vector<Seite> &S, const std::string &L) {
                                                  Riegelmomente(S, L, "G", Riegel(3, 4));
                                                }}));

INSTANTIATE_TEST_SUITE_P(DISABLED_Mehrgeschossig, Seitenlauf,
                         ::testing::Values(Fall{"seiten_rahmen_wind.txt", true,
                                                [](const std::vector<Seite> &S, const std::string &L) {
                                                  Riegelmomente(S, L, "G", Riegel(3, 4));
                                                  // The suction on the right columns is labelled with its
                                                  // value.
                                                  EXPECT_TRUE(steht_da({&S[0]}, 1.5)) << "Sog";
                                                }},
                                           Fall{"seiten_rahmen_gross.txt", true,
                                                [](const std::vector<Seite> &S, const std::string &L) {
                                                  Riegelmomente(S, L, "G", Riegel(4, 6));
                                                }}));

}  // namespace
