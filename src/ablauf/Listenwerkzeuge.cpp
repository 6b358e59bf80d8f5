// Commands of the bracing and polygon tools: tool list from and to its work file, the
// block editor, the run at its close, and the page switch.
#include "ablauf/Listenwerkzeuge.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ablauf/Blockbearbeitung.h"
#include "design/Einmassenschwingerseite.h"
#include "drawing/Seitenmodus.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildzustand.h"
#include "pictures/Zeichnen.h"
#include "stressstrain/Aussteifung.h"
#include "stressstrain/Polygonquerschnitt.h"
#include "tools/Aussteifungsbild.h"

namespace {

constexpr int Liste_Aussteifung = 50;  // block editor cases of the tool list
constexpr int Liste_Querschnittswerte = 51;
constexpr int Listenart_Anhang = 7;
const char *const Aussteifung_Datei = "Tramino_Austeifung.txt";
const char *const Aussteifung_Ergebnisdatei = "Tramino_AusteifungErg.bin";
const char *const QWerte_Datei = "Tramino_QWerte.txt";

// The tool list from its work file (opened for reading only), else the example.
void Werkzeugliste_laden(const char *Name, std::vector<std::string> (*Beispiel)()) {
  Textdatei t;
  const auto Pfad = Arbeitsdatei(Name);
  ListeWerkzeug = !Pfad.empty() && Textdatei_lesen(Pfad, t) ? t.Zeilen : Beispiel();
}

// Saves the tool list; a failed write is reported and the run goes on with the list in hand.
void Werkzeugliste_sichern(const char *Name) {
  const auto Pfad = Arbeitsdatei(Name);
  FILE *f = Pfad.empty() ? nullptr : Arbeitsdatei_oeffnen(Pfad, "w");
  bool gut = f != nullptr;
  for (const std::string &z : ListeWerkzeug)
    if (gut && std::fprintf(f, "%s\n", z.c_str()) < 0) gut = false;
  if (f && std::fclose(f) != 0) gut = false;
  if (!gut)
    Meldung_zeigen(Meldung_Warnung, "Achtung",
                   std::string("Die Liste ließ sich nicht in '") + Name +
                       "' sichern; gerechnet wird mit der Liste im Editor.");
}

}  // namespace

void Aussteifung_bearbeiten() {
  Werkzeugliste_laden(Aussteifung_Datei, Aussteifung_Beispiel);
  bool OK = false;
  Eingabeliste_bearbeiten(Liste_Aussteifung, &OK);
  if (!OK) return;  // Cancel: nothing computed, nothing written
  Bild_ein[1] = Bild_ein[2] = 1;
  Bild_LaFa = 4;
  Zeichenfaktor[6] = 1.0;
  Werkzeugliste_sichern(Aussteifung_Datei);

  Aussteifungsliste Liste;
  std::string Fehler;
  if (!Aussteifungsliste_lesen(ListeWerkzeug, Liste, Fehler)) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", Fehler);
    return;
  }
  // An unstable layout is reported before anything is asked or printed.
  Aussteifung_Ergebnis E;
  Aussteifungsliste Probe = Liste;
  if (!Aussteifung_rechnen(Probe, nullptr, E, Fehler)) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", Fehler);
    return;
  }

  const bool leeren =
      Meldung_zeigen(Meldung_Frage, "Frage", "Soll die Liste 'Anhang' zuvor gelöscht werden?") == 1;
  if (fileListe) {
    std::fclose(fileListe);
    fileListe = nullptr;
  }
  const std::string Anhang =
      Liste_Anhang_Name.empty() ? Arbeitsdatei("Tramino_list.txt").string() : Liste_Anhang_Name;
  fileListe = Anhang.empty() ? nullptr : Arbeitsdatei_oeffnen(Anhang, leeren ? "w" : "a+");
  if (!fileListe)
    Meldung_zeigen(
        Meldung_Warnung, "Fehler",
        "Die Liste 'Anhang' ließ sich nicht öffnen; die Aussteifung wird ohne Ausdruck gerechnet.");
  Aussteifung_rechnen(Liste, fileListe, E, Fehler);
  bool gedruckt = false;
  if (fileListe) {
    gedruckt = std::ferror(fileListe) == 0;
    if (std::fclose(fileListe) != 0) gedruckt = false;
    fileListe = nullptr;
    if (!gedruckt)
      Meldung_zeigen(Meldung_Warnung, "Fehler", "Die Liste 'Anhang' ließ sich nicht vollständig schreiben.");
    Listendatei_geschrieben();
  }
  if (!AussteifungErg_schreiben(Arbeitsdatei(Aussteifung_Ergebnisdatei), E))
    Meldung_zeigen(Meldung_Warnung, "Fehler", "Zugriffsfehler bei AussteifungErg");
  nScheiben = E.n;
  Aussteifung_Stand = std::move(E);

  Aussteifung_Modus = 1;
  if (gedruckt) {
    Liste_Anhang_voll = 1;
    Liste_zeigen = 1;
    Liste_Art = Listenart_Anhang;
  }
}

void Polygonquerschnitt_eingeben() {
  Werkzeugliste_laden(QWerte_Datei, Polygon_Beispiel);
  bool OK = false;
  Eingabeliste_bearbeiten(Liste_Querschnittswerte, &OK);
  if (!OK) return;  // Cancel: nothing computed, nothing written
  Seiten_Modus = 1;
  Aussteifung_Modus = 0;
  Werkzeugliste_sichern(QWerte_Datei);
  std::string Fehler;
  if (!Polygonliste_lesen(ListeWerkzeug, Fehler)) Meldung_zeigen(Meldung_Warnung, "Fehler", Fehler);
}

void Listenwerkzeugseiten_eintragen() {
  Werkzeugseite_eintragen(Seitenart::Aussteifung, Aussteifung_zeichnen, Aussteifungsseite_vorbereiten);
  Werkzeugseite_eintragen(Seitenart::Polygonquerschnitt, Polygonseite_zeichnen);
  Werkzeugseite_eintragen(Seitenart::Einmassenschwinger, Einmassenschwingerseite_zeichnen);
}
