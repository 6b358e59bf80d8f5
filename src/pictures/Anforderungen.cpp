// Requests to the view and the view's shared state.
#include "pictures/Anforderungen.h"

// Holds the view's shared state as plain globals, with one replaceable repaint callback and a
// counting page lock. Setting a flag draws nothing by itself; the setter calls Ansicht_erneuern,
// which forwards to the installed callback.
int Start_erledigt = 0;
int Erstbild_gezeichnet = 0;
int Graphik_aus = 0;
int Rechner_zeigen = 0;
int Stahlbeton_zeigen = 0;
int Liste_zeigen = 0;
int Liste_Art = 0;
int Fehlerliste_zeigen = 0;
int Knotenkraefte_zeigen = 0;
int Knotenkraefte_offen = 0;
int iZeitModus = 0;
int Metafile_sichern = 0;
int Zwischenablage_kopieren = 0;
int Druck_aktiv = 0;
int Gummiband_Modus = 0;
int Seite_gesperrt = 0;

double Zoom_Bildschirm = 10.0;
double Zoom_vor_Druck = 10.0;
int Blatt_Breite = 0;
int Blatt_Hoehe = 0;
Rechteck Scroll_Groesse;
double Geraet_Pixel_x = 0, Geraet_Pixel_y = 0;
double Geraet_mm_x = 0, Geraet_mm_y = 0;
double Pixel_pro_mm_x = 0, Pixel_pro_mm_y = 0;
double Pixel_Seitenverhaeltnis = 0;

namespace {
void (*Erneuerer)() = nullptr;
}

void Ansicht_erneuern() {
  if (Erneuerer) Erneuerer();
}

void Ansicht_erneuern_setzen(void (*f)()) { Erneuerer = f; }

Seitensperre::Seitensperre() { ++Seite_gesperrt; }

// Locks may nest: only the end of the outermost one asks for a repaint. The count is held at 0 in
// case Anforderungen_zuruecksetzen cleared it while a lock was alive.
Seitensperre::~Seitensperre() {
  if (--Seite_gesperrt <= 0) {
    Seite_gesperrt = 0;
    Ansicht_erneuern();
  }
}

// The installed callback survives, so repaint requests still arrive after a reset.
void Anforderungen_zuruecksetzen() {
  Start_erledigt = Erstbild_gezeichnet = Graphik_aus = 0;
  Rechner_zeigen = Stahlbeton_zeigen = Liste_zeigen = Liste_Art = Fehlerliste_zeigen = 0;
  Knotenkraefte_zeigen = Knotenkraefte_offen = 0;
  iZeitModus = Metafile_sichern = Zwischenablage_kopieren = Druck_aktiv = Gummiband_Modus = 0;
  Seite_gesperrt = 0;
  Zoom_Bildschirm = Zoom_vor_Druck = 10.0;
  Blatt_Breite = Blatt_Hoehe = 0;
  Scroll_Groesse = {};
  Geraet_Pixel_x = Geraet_Pixel_y = Geraet_mm_x = Geraet_mm_y = 0;
  Pixel_pro_mm_x = Pixel_pro_mm_y = Pixel_Seitenverhaeltnis = 0;
}
