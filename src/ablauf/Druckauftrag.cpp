// The print job: drawing page and text files on the sheet layout.
#include "ablauf/Druckauftrag.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ablauf/Listenfenster.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "pictures/Anforderungen.h"
#include "pictures/Zeichnen.h"
#include "pictures/Zeigerinfo.h"
#include "stressstrain/Varnok_Zustand.h"

namespace {

// The colours of the drawing layer, kept over a job.
struct Farben {
  Farbwert Werte[12];
  Farben() {
    const Farbwert w[12] = {Farbe_Hintergrund, Farbe_Schwarz, Farbe_Blau,  Farbe_Blau2,
                            Farbe_Violett,     Farbe_Gruen,   Farbe_Rot,   Farbe_Orange,
                            Farbe_Hellgelb,    Farbe_Gelb,    Farbe_Braun, Farbe_Grau[0]};
    std::copy(std::begin(w), std::end(w), Werte);
    Grau1 = Farbe_Grau[1];
  }
  void zurueck() const {
    Farbwert *z[12] = {&Farbe_Hintergrund, &Farbe_Schwarz, &Farbe_Blau,  &Farbe_Blau2,
                       &Farbe_Violett,     &Farbe_Gruen,   &Farbe_Rot,   &Farbe_Orange,
                       &Farbe_Hellgelb,    &Farbe_Gelb,    &Farbe_Braun, &Farbe_Grau[0]};
    for (int i = 0; i < 12; ++i) *z[i] = Werte[i];
    Farbe_Grau[1] = Grau1;
  }
  Farbwert Grau1;
};

// The file of a text kind, as pieces of at most 79 characters; empty when it cannot be read.
std::vector<std::string> Stuecke(int Art) {
  std::string Name;
  if (Art == Textdatei_Ergebnisse) {
    if (fileErg) std::fflush(fileErg);
    Name = Seiten_Modus == 2 ? Varnok_Ergebnis : Ergebnisdatei_Name;
  } else if (Art == Textdatei_Anhang) {
    if (fileListe) std::fflush(fileListe);
    Name = Liste_Anhang_Name;
  } else if (Art == Textdatei_Eingabe) {
    Name = Seiten_Modus == 2 ? Varnok_Datei : Eingabedatei_Name;
  }
  std::vector<std::string> s;
  if (!Name.empty()) Datei_in_Stuecken(Name, Druckzeile_max, s);
  return s;
}

Zeichenflaeche *Textseite(Druckziel &Ziel) {
  Zeichenflaeche *dc = Ziel.Seite_beginnen(false);
  if (!dc) return nullptr;
  Druckabbildung_setzen(*dc);
  Seitenrahmen_zeichnen(*dc);
  ++Seiten_Zaehler;
  return dc;
}

}  // namespace

int Textdatei_drucken(int Art, Druckziel &Ziel) {
  std::vector<std::string> s = Stuecke(Art);
  std::size_t i = 0;
  // The result list's first line (its date) is not printed.
  if (Art == Textdatei_Ergebnisse) ++i;
  if (i >= s.size()) return 0;
  Zeichenflaeche *dc = Textseite(Ziel);
  if (!dc) return 0;
  int Seiten = 1;
  const std::string Schrift = "Courier New";
  double y = 245;
  int Zeile = 1;
  if (Art == Textdatei_Ergebnisse || Art == Textdatei_Eingabe) {
    Rechteck_zeichnen(*dc, 1, Linie_voll, 0.35, Farbe_Schwarz, 10, 240, 165, 8);
    if (Seiten_Modus != 2) {
      // The structure word and the two title lines (or the list's heading lines): the
      // task text stands in the box instead.
      Text_schreiben(*dc, 1, 15, 246, Aufgaben_Text, 380, Schrift);
      i += 3;
      Zeile = 3;
      y = 237;
    }
    if (Art == Textdatei_Eingabe)  // beside the frame's task text
      Text_schreiben(*dc, 1, std::max(15.0, Aufgabenkasten_Ende() + 4), 255, "Eingabeliste", 380, Schrift);
  }
  for (; i < s.size(); ++i) {
    if (Zeile > Druckzeilen_Seite) {
      Ziel.Seite_beenden();
      dc = Textseite(Ziel);
      if (!dc) return Seiten;
      ++Seiten;
      Zeile = 1;
      y = 245;
    }
    Text_schreiben(*dc, 1, 15, y, s[i], 380, Schrift);
    y -= 4;
    ++Zeile;
  }
  Ziel.Seite_beenden();
  return Seiten;
}

int Auswahl_drucken(int Auswahl, Druckziel &Ziel) {
  const double Pixel_alt = Pixel_pro_mm, Zoom_alt = Zoom;
  const int quer = Querformat;
  Zoom = 10.0;  // the printer's ten units per mm: texts and lines at their paper size
  const Farben Farben_alt;
  const Bildmarken_halten Marken;  // the mouse reads the screen page's records
  Druck_aktiv = 1;
  Seiten_Zaehler = 1;
  if (schwarz_drucken)
    Farbe_Blau = Farbe_Blau2 = Farbe_Gruen = Farbe_Rot = Farbe_Orange = Farbe_Gelb = Farbe_Hellgelb =
        Farbe_Braun = Farbe_Grau[0] = Farbe_Grau[1] = Farbe_Schwarz;
  int ok = 0;
  if (Ziel.Dokument_beginnen("test")) {
    bool Text = false;
    if (Bit_testen(Druck_Zeichnung, Auswahl)) {
      if (Zeichenflaeche *dc = Ziel.Seite_beginnen(quer != 0)) {
        Druckabbildung_setzen(*dc);
        zeichnen(*dc);
        Ziel.Seite_beenden();
        ++Seiten_Zaehler;
      }
    }
    // Lists are set upright.
    Querformat = 0;
    for (const auto &[Bit, Art] : {std::pair{Druck_Eingabeliste, Textdatei_Eingabe},
                                   {Druck_Ergebnisse, Textdatei_Ergebnisse},
                                   {Druck_Anhang, Textdatei_Anhang}})
      if (Bit_testen(Bit, Auswahl) && Textdatei_drucken(Art, Ziel) > 0) Text = true;
    ok = Ziel.Dokument_beenden() ? 1 : 0;
    // The next job numbers its pages on.
    if (Text && Seiten_Nr >= 1) Seiten_Nr += Seiten_Zaehler - 1;
  }
  Druck_aktiv = 0;
  Seiten_Zaehler = 1;
  Querformat = quer;
  Pixel_pro_mm = Pixel_alt;
  Zoom = Zoom_alt;
  Farben_alt.zurueck();
  return ok;
}
