// The sample lines of the block editor's help texts: every line under a "Beispiel"
// heading is one the block's own reader takes, for every structure type.
#include <fstream>
#include <sstream>

#include "Fenstertest.h"
#include "ablauf/Blockbearbeitung.h"
#include "analysis/Freiheitsgrade.h"
#include "dynamics/Dynamikdaten.h"
#include "model/Blocklisten.h"
#include "shell/Blockhilfe.h"

namespace {

// A chain of 12 nodes and 11 members with supports, material, section and one case.
std::string Grundmodell(Hilfetyp t) {
  // The two spatial types get three coordinates per node and KZ loads, the others two coordinates
  // and KV loads. Any type not named in the chains below falls through to ORVO.
  const bool Raum = t == Hilfetyp::FAWE || t == Hilfetyp::RAHM;
  const char *Typ = t == Hilfetyp::ROST   ? "ROST"
                    : t == Hilfetyp::FAWE ? "FAWE"
                    : t == Hilfetyp::RAHM ? "RAHM"
                                          : "ORVO";
  const char *Lager = t == Hilfetyp::ROST   ? "S  1 12"
                      : t == Hilfetyp::FAWE ? "XYZ  1 12"
                      : t == Hilfetyp::RAHM ? "XYZ-XYZ  1 12"
                                            : "HV  1 12";
  std::ostringstream s;
  s << Typ << "\nBeispiele\nder Hilfe\nKNOT\n"
    << (Raum ? "1  0. 0. 0.\n2..12  1. 0. 0.\n" : "1  0. 0.\n2..12  1. 0.\n") << "STAB\n1..11  1 2\nAUFL\n"
    << Lager << "\nSTAM\nS-235\nQULI\n[cm]\nQ1  RQ  20 40\nSTAQ\nQ1\n"
    << "LAFA  g\n"
    << (Raum ? "KZ  -10.  2" : "KV  10.  2") << "\nLAFA  p\n"  // two cases for the envelope samples
    << (Raum ? "KZ  -5.  3" : "KV  5.  3") << "\nENDE\n";
  return s.str();
}

// The fixed-pitch lines under a bold "Beispiel" heading, up to the next bold run.
std::vector<std::string> Beispielzeilen(const std::string &Rtf) {
  std::vector<std::string> Aus;
  bool im_Beispiel = false;
  std::string Zeile;
  bool fest = false;
  // Closes the line gathered so far and resets its state. It is kept only under a sample heading
  // and with fixed-pitch text, trimmed of outer spaces: "  1 2 " has a = 2 and its last character
  // at 4, so 3 characters remain. A blank line stops at the npos test, before substr could throw.
  const auto Ende = [&] {
    const size_t a = Zeile.find_first_not_of(' ');
    if (im_Beispiel && fest && a != std::string::npos)
      Aus.push_back(Zeile.substr(a, Zeile.find_last_not_of(' ') + 1 - a));
    Zeile.clear();
    fest = false;
  };
  for (const Hilfelauf &l : RTF_lesen(Rtf)) {
    if (l.fett) {
      // The pending line must be closed while the flag still belongs to the old heading.
      Ende();
      im_Beispiel = l.Text.find("Beispiel") != std::string::npos;
      continue;
    }
    // A line may span several runs, so text and pitch carry over; one fixed-pitch character marks
    // the whole line.
    for (char c : l.Text) {
      if (c == '\n') {
        Ende();
        continue;
      }
      Zeile += c;
      fest = fest || l.fest;
    }
  }
  // The last line may lack a newline.
  Ende();
  return Aus;
}

class Hilfebeispiele : public Fenstertest {};

}  // namespace

TEST_F(Hilfebeispiele, EverySampleLineIsTakenByItsBlocksReader) {
  const std::string Ordner = std::string(TRAMINO_HILFE) + "/";
  int geprueft = 0;
  for (Hilfetyp t : {Hilfetyp::ORVO, Hilfetyp::ROST, Hilfetyp::FAWE, Hilfetyp::RAHM}) {
    for (int Block : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23}) {
      const std::vector<std::string> Zeilen = Beispielzeilen(Hilfeabschnitt_lesen(Ordner, Block, t));
      if (Zeilen.empty()) continue;
      SCOPED_TRACE(Hilfedatei_Name(Block, t) + " Block " + std::to_string(Block));
      Zuruecksetzen();
      const std::filesystem::path p = this->Ordner / "grund.txt";
      // The temporary stream closes at the end of this statement, so the file is complete before
      // it is read.
      std::ofstream(p, std::ios::binary) << Grundmodell(t);
      Eingabedatei_Name = p.string();
      ASSERT_EQ(Eingabedatei_lesen(), 1) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
      // Later failure output then shows only messages from the block under test.
      ListeMeldung.clear();
      if (Block == 22) {
        // The dynamic data are read by the time-step run; its reader checks them.
        Freiheitsgrade_numerieren();
        Duennmatrix K, M;
        K.leeren(0), K.abschliessen(), M.leeren(0), M.abschliessen();
        Dynamikdaten D;
        EXPECT_EQ(Dynamikdaten_lesen(Zeilen, 0, 0.05, K, M, 10.0, D), 1)
            << (ListeMeldung.empty() ? "" : ListeMeldung.back());
        ++geprueft;
        continue;
      }
      Zeilenliste *Liste = Blockliste(Block);
      ASSERT_NE(Liste, nullptr);
      *Liste = Zeilen;
      const int Platz = Blockplatz_von(Block);
      if (Platz >= 0) Block_vorhanden[Platz] = 1;
      Editor_OK = 1;
      Block_uebernehmen(-Block);
      for (const std::string &z : *Liste) EXPECT_NE(z.rfind("??", 0), 0u) << z;
      if (Platz >= 0) {
        EXPECT_NE(Block_vorhanden[Platz], 0);
      }
      ++geprueft;
    }
  }
  // Blocks without samples are skipped silently; of 4 x 21 = 84 combinations more than 20 must
  // really be checked, or empty help texts would pass.
  EXPECT_GT(geprueft, 20);
}
