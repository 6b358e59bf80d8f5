// The calculation command without a window: program start, reading the input, the
// calculation command, and the exit code with the messages on stderr.
#include "ablauf/Rechenlauf.h"

#include <cstdio>
#include <filesystem>

#include "ablauf/Berechnung.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Programmzustand.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "dynamics/Dynamik.h"
#include "dynamics/Eigenfrequenzen.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Laufzeiten.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/Zuletzt.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Zerleger.h"
#include "pictures/Bildvorgaben.h"

namespace fs = std::filesystem;

namespace {

// A load-block line whose first word names a dynamic excitation (HARMM .. BASIS).
bool Dynamikzeilen_im_Lastblock() {
  for (const std::string &Zeile : ListeLAFA) {
    Tok_Werte w{};
    Tok_Texte t;
    if (!Zeile_zerlegen_einfach(Zeile, " \t\n", w, t) || w[0] < 1) continue;
    std::string Wort = t[1];
    Gross_schreiben(Wort);
    if (Wort.rfind("//", 0) == 0) continue;
    const int d = Dynamikwort(Wort);
    if (d >= 1 && d <= 8) return true;
  }
  return false;
}

}  // namespace

int Rechnen_ohne_Fenster(const std::string &Datei, int Englisch) {
  // What no step below claims is reading the input and building the model.
  const Laufzeit_messen Messung(Schritt_Lesen);
  Fensterdienste_setzen(nullptr);
  Kopflose_Dienste().nach_stderr = true;
  LetztesBsp_Ordner_setzen(Gemeinsamer_Arbeitsordner());
  Programm_initialisieren();
  englisch = Englisch ? 1 : 0;

  std::error_code ec;
  const fs::path Pfad = fs::absolute(fs::path(Datei), ec);
  Dateien_zuruecksetzen();
  Eingabezustand_zuruecksetzen();
  Eingabedatei_Name = ec ? Datei : Pfad.string();
  Eingabe_Ordner = fs::path(Eingabedatei_Name).parent_path().string();
  englisch = Englisch ? 1 : 0;
  // The list goes beside the input under its own name: a file that is both (a link, a
  // second name) would be replaced by its own list.
  const std::string Liste = Abgeleiteter_Name(Eingabedatei_Name, "_erg.txt");
  if (fs::exists(Liste, ec) && fs::equivalent(Eingabedatei_Name, Liste, ec) && !ec) {
    std::fprintf(stderr,
                 "tramino: die Eingabedatei '%s' ist zugleich ihre Ergebnisliste '%s'; die Liste würde "
                 "sie ersetzen. Die Eingabe wurde nicht gerechnet.\n",
                 Datei.c_str(), Liste.c_str());
    return Rechenlauf_abgewiesen;
  }
  // The calculation command builds the model itself: reading without the build reports
  // each fault once. It reads the file it is given, also one named like a result list.
  if (!Eingabedatei_einlesen(false)) {
    std::fprintf(stderr, "tramino: die Eingabedatei '%s' läßt sich nicht lesen.\n", Datei.c_str());
    const std::string Zugehoerig = Eingabename_normalisieren(Eingabedatei_Name);
    if (Zugehoerig != Eingabedatei_Name && fs::exists(Zugehoerig, ec))
      std::fprintf(stderr, "tramino: '%s' ist die Ergebnis- oder Hinweisliste von '%s'; rechnen Sie diese.\n",
                   Datei.c_str(), Zugehoerig.c_str());
    return Rechenlauf_abgewiesen;
  }
  Eingabe_geladen = 1;
  // A freshly read input starts with the picture choice of an opened file.
  Bilder_neu = 1;

  // Nothing sets the options of the eigenfrequency dialog here: its opening values stand,
  // and a spectrum block with job 5 asks for the equivalent loads.
  if (job_Berechnung == Job_Eigenfrequenzen) {
    Eigenfrequenz_Vorgaben_ergaenzen();
    Spektrum_Ersatzlasten = Block_vorhanden[Platz_SPEK] ? 1 : 0;
  }
  // Dynamic load cases run as the command "Dyn.Erregung > Berechnung" runs them.
  if (job_Berechnung == Job_ThI && Dynamikzeilen_im_Lastblock()) {
    Dyn_Lasten = 1;
    Spektrum_Ersatzlasten = 0;
    Eigenfrequenz_Verfahren = 0;
  }
  const int Schreibfehler_vorher = Schreibfehler_Anzahl();
  nDynamik_nicht_gerechnet = 0;
  // The input on disk is the input calculated: the run leaves the user's file as it is.
  Eingabe_vor_Rechnung_sichern = 0;
  Berechnung_starten(0);
  Eingabe_vor_Rechnung_sichern = 1;
  for (const std::string &z : ListeMeldung) std::fprintf(stderr, "%s\n", z.c_str());
  for (const std::string &z : ListeHinweis) std::fprintf(stderr, "Hinweis: %s\n", z.c_str());
  // The command opens the result list only for an input it accepted.
  const bool Liste_geschrieben = fileErg != nullptr;
  Datei_schliessen(&fileErg);
  // The protocol and the scratch files are checked too: a lost write is never a success.
  for (FILE **f : {&fileProt, &fileLast, &fileTemp, &fileListe}) Datei_schliessen(f);
  if (Schreibfehler_Anzahl() != Schreibfehler_vorher) return Rechenlauf_Schreibfehler;
  // A dynamic case that was not computed is a job not done, though the others are listed.
  if (Ergebnisse_vorhanden == 2 && nDynamik_nicht_gerechnet == 0)
    return nLoesung_ungenau > 0 ? Rechenlauf_ungenau : Rechenlauf_fertig;
  return Liste_geschrieben || nDynamik_nicht_gerechnet ? Rechenlauf_ohne_Analyse : Rechenlauf_abgewiesen;
}
