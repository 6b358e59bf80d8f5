// PARA job settings: the job in hand and the analysis switches that travel with the
// input in its PARA block, which the file writer appends and the reader hands back.
#include "model/Para.h"

#include <charconv>

#include "jx_Lib/Toolbox.h"

int job_Berechnung = Job_keiner;
int Job_der_Eingabe = Job_keiner;
int ThII_Methode = 0;
int iAusgabeTHII = 0;
int nIter_Vorgabe = 5;
int iZugversteifung = 0;
int bTHIII = 0;
int nLaststufen = 30;
int Vorkruemmung_moeglich = 0;
int Schriftgroesse = 0;
int bStabFaktoren = 0;
int iSteifigkeitsModus = 0;
double SteifigkeitsDivisor = 1.1;
int mit_Stabausfall = 0;
int mit_Schubverformung = 0;
int N_Verformung_unterdrueckt = 0;
int torsionsweich = 0;
std::string Opt2Text;
std::string Optionen_Liste1;
std::string Optionen_Liste2;
std::string Optionen_Liste3;
int iEliOrt = 0;
int iEliGroesse = 0;
double EliXL = 0.0;
std::string Eli_Zeile;
bool EliXL_keine_Zahl = false;
double ZeitBeginn = 0.0, ZeitEnde = 0.0, ZeitSchritt = 0.0;
double ModeWert4 = 0.0;
int iZeitKnoten = 0;

namespace {
// The answer of a message box must not change the job in hand.
[[maybe_unused]] const bool Job_ueber_Meldungen = [] {
  Meldung_Zustand_lesen = [] { return job_Berechnung; };
  Meldung_Zustand_setzen = [](int Job) { job_Berechnung = Job; };
  return true;
}();
}  // namespace

void Job_waehlen(int Job) { job_Berechnung = Job; }
void Job_verwerfen() { job_Berechnung = Job_keiner; }
void Job_der_Eingabe_uebernehmen() {
  if (job_Berechnung != Job_keiner) Job_der_Eingabe = job_Berechnung;
}
void Job_der_Eingabe_verwerfen() { Job_der_Eingabe = Job_keiner; }

const char *const Keine_Berechnung_Text =
    "Die Eingabe nennt keine Berechnung.\n"
    "Fügen Sie am Ende den Block PARA mit einer Zeile  job0 N  an (vor ENDE).\n"
    "N ist die Berechnung: 1 Theorie I. Ordnung, 2 Theorie II. Ordnung (iterativ),\n"
    "3 Theorie II. Ordnung mit den Normalkräften der Lastfälle, 4 Knicken,\n"
    "5 Eigenfrequenzen und Dynamik, 6 Einflusslinien.\n"
    "Im Fenster wählen Sie die Berechnung im Menü.";

namespace {

// "%lf" without the locale: fixed, six decimals where they give the value back, else
// the shortest digits that do, so a saved file computes as the one read.
std::string Fest6(double v) {
  char b[400];
  auto e = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 6);
  double zurueck = 0.0;
  std::from_chars(b, e.ptr, zurueck);
  if (zurueck == v) return std::string(b, e.ptr);
  e = std::to_chars(b, b + sizeof b, v);
  return std::string(b, e.ptr);
}

// One line of an option text; a line end inside would split the PARA line.
std::string Einzeilig(std::string s) {
  for (char &c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

}  // namespace

void PARA_schreiben(std::vector<std::string> &Liste) {
  const auto s = [](int v) { return std::to_string(v); };
  Liste.push_back("PARA");
  Liste.push_back("    // PARA wird vom Programm hinzugefügt");
  const int Job = job_Berechnung != Job_keiner ? job_Berechnung : Job_der_Eingabe;
  Liste.push_back("    job0 " + s(Job) + " " + s(ThII_Methode) + " " + s(iAusgabeTHII) + " " +
                  s(nIter_Vorgabe) + " " + s(iZugversteifung) + ", " + s(bTHIII) + " " + s(nLaststufen) +
                  " " + s(Vorkruemmung_moeglich));
  Liste.push_back("    blatt " + s(Schriftgroesse));
  Liste.push_back("    opt1 " + s(bStabFaktoren) + " " + s(iSteifigkeitsModus) + " " +
                  Fest6(SteifigkeitsDivisor) + " " + s(mit_Stabausfall) + ", " +
                  s(N_Verformung_unterdrueckt) + " " + s(mit_Schubverformung) + " " + s(torsionsweich));
  Liste.push_back("    opt2 " + Einzeilig(Opt2Text) + " ");
  Liste.push_back("    opt3 " + Einzeilig(Optionen_Liste1) + " ");
  Liste.push_back("    opt4 " + Einzeilig(Optionen_Liste2) + " ");
  Liste.push_back("    opt5 " + Einzeilig(Optionen_Liste3) + " ");
  Liste.push_back("    eli1 " + s(iEliOrt) + " " + s(iEliGroesse) + " " + Fest6(EliXL));
  Liste.push_back("    MODE " + Fest6(ZeitBeginn) + " " + Fest6(ZeitEnde) + " " + Fest6(ZeitSchritt) + " " +
                  Fest6(ModeWert4) + " " + s(iZeitKnoten));
}

void Para_zuruecksetzen() {
  job_Berechnung = Job_der_Eingabe = ThII_Methode = iAusgabeTHII = iZugversteifung = bTHIII =
      Vorkruemmung_moeglich = 0;
  nIter_Vorgabe = 5;
  nLaststufen = 30;
  Schriftgroesse = bStabFaktoren = iSteifigkeitsModus = 0;
  SteifigkeitsDivisor = 1.1;
  mit_Stabausfall = mit_Schubverformung = N_Verformung_unterdrueckt = torsionsweich = 0;
  Opt2Text.clear();
  Optionen_Liste1.clear();
  Optionen_Liste2.clear();
  Optionen_Liste3.clear();
  iEliOrt = iEliGroesse = 0;
  Eli_Zeile.clear();
  EliXL_keine_Zahl = false;
  EliXL = ZeitBeginn = ZeitEnde = ZeitSchritt = ModeWert4 = 0.0;
  iZeitKnoten = 0;
  Parafehler_vergessen();
}
