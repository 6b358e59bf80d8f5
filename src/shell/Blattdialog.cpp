// The sheet layout dialog.
#include "shell/Blattdialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/Bildfenster.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Eingabedatei.h"
#include "model/Para.h"
#include "model/Staebe.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildzustand.h"

namespace {

// The sheet stays upright in these two values: accept subtracts the paper margins from them even
// when Querformat is set, and only its page frame test turns.
constexpr double Blatt_B = 210.0;  // A4 [mm]
constexpr double Blatt_H = 297.0;
constexpr int Text_max = 70;
constexpr int Aufgabe_max = 75;

// Integer edits with their ranges.
struct Ganzfeld {
  int id, Min, Max;
};
// accept reads these fields in table order and stops at the first bad one, so the order decides
// which error shows first. It also uses each id as an index into an array of 1200 ints, so a new
// id must stay below 1200. The picture margins 1019, 1020, 1023 and 1024 may go down to -200.
constexpr Ganzfeld Ganzfelder[] = {{1014, 0, 99999},
                                   {1017, 0, 300},
                                   {1015, 0, 210},
                                   {1018, 0, 210},
                                   {1016, 0, 300},
                                   {1023, -200, 300},
                                   {1019, -200, 200},
                                   {1024, -200, 200},
                                   {1020, -200, 300},
                                   {1030, INT32_MIN, INT32_MAX},
                                   {1031, INT32_MIN, INT32_MAX},
                                   {1038, -10, 10}};

// The cast cuts toward zero: 12.7 becomes 12 and -2.7 becomes -2. As accept stores what the fields
// show, OK without an edit also drops the fraction of a stored paper margin.
int ganz(double v) { return static_cast<int>(v); }  // truncated to whole mm

bool an(const QWidget *d, int id) { return Steuerelement<QCheckBox>(d, id)->isChecked(); }
void setzen(const QWidget *d, int id, int v) { Steuerelement<QCheckBox>(d, id)->setChecked(v != 0); }
QLineEdit *Feld(const QWidget *d, int id) { return Steuerelement<QLineEdit>(d, id); }

QLineEdit *Zahl(QWidget *p, int id) {
  QLineEdit *e = Feld_anlegen(p, id);
  e->setMaximumWidth(60);
  return e;
}

// Creates the group in g and numbers the buttons 0, 1, 2 in list order. These positions are the
// values exchanged with the globals, so a reordered or inserted entry changes what a stored
// setting means. ids and Texte must be equally long, because the loop runs over ids and steps
// through Texte without a check.
QGroupBox *Radiogruppe(QWidget *d, const char *Titel, QButtonGroup *&g, std::initializer_list<int> ids,
                       std::initializer_list<const char *> Texte) {
  auto *b = new QGroupBox(QString::fromUtf8(Titel), d);
  auto *l = new QVBoxLayout(b);
  g = new QButtonGroup(d);
  int i = 0;
  auto t = Texte.begin();
  for (int id : ids) l->addWidget(Radio_anlegen(b, g, i++, id, QString::fromUtf8(*t++)));
  return b;
}

// Four edits around a caption: top, left, right, bottom.
QGroupBox *Randgruppe(QWidget *d, const char *Titel, int oben, int links, int rechts, int unten) {
  auto *b = new QGroupBox(QString::fromUtf8(Titel), d);
  auto *l = new QGridLayout(b);
  l->addWidget(Zahl(b, oben), 0, 1);
  l->addWidget(Zahl(b, links), 1, 0);
  l->addWidget(Zahl(b, rechts), 1, 2);
  l->addWidget(Zahl(b, unten), 2, 1);
  return b;
}

}  // namespace

// Creates every control first and fills them from the globals afterwards, because the fill looks
// the controls up by id. accept reads them back through the same ids, so an id changed here must
// change there too. The globals are assigned only in accept.
CBlatt::CBlatt(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("137");
  setWindowTitle("   Blattgestaltung");
  setModal(true);
  auto *l = new QVBoxLayout(this);

  auto *kopf = new QGridLayout;
  kopf->addWidget(Text_anlegen(this, 0, "Text - links                     Blatt-Titel"), 0, 0, 1, 2);
  QLineEdit *links = Feld_anlegen(this, 1003);
  links->setMaxLength(Text_max);
  // Although the edit is disabled, accept reads it back, so Text_links passes through the dialog.
  links->setEnabled(false);
  links->setMaximumWidth(120);
  kopf->addWidget(links, 1, 0);
  QLineEdit *titel = Feld_anlegen(this, 1013);
  titel->setMaxLength(Text_max);
  titel->setMinimumWidth(320);
  kopf->addWidget(titel, 1, 1);
  kopf->addWidget(Text_anlegen(this, 0, QString::fromUtf8("Seiten-Präfix    Seit. -Nr.")), 0, 2, 1, 2);
  kopf->addWidget(Zahl(this, 1040), 1, 2);
  kopf->addWidget(Zahl(this, 1014), 1, 3);
  QLineEdit *aufgabe = Feld_anlegen(this, 1137);
  aufgabe->setMaxLength(Aufgabe_max);
  kopf->addWidget(aufgabe, 2, 0, 1, 2);
  kopf->addWidget(Text_anlegen(this, 0, "<--  Aufgaben-\n       Pos.--Text"), 2, 2, 1, 2);
  l->addLayout(kopf);

  auto *mitte = new QHBoxLayout;
  auto *darst = new QGroupBox("Darstellen:", this);
  auto *dl = new QVBoxLayout(darst);
  dl->addWidget(Schalter_anlegen(darst, 1004, "Druckrand"));
  dl->addWidget(Schalter_anlegen(darst, 1005, "Texte der Kopfzeile "));
  dl->addWidget(Schalter_anlegen(darst, 1006, QString::fromUtf8("Bildränder")));
  dl->addWidget(Schalter_anlegen(darst, 1007, "Kraft-Pfeile bei N "));
  mitte->addWidget(darst);
  auto *abst = new QVBoxLayout;
  abst->addWidget(Text_anlegen(this, 0, QString::fromUtf8("Abstände [mm]")));
  auto *gruppen = new QHBoxLayout;
  gruppen->addWidget(Randgruppe(this, "Druckrand <-> Blattrand", 1017, 1015, 1018, 1016));
  gruppen->addWidget(Randgruppe(this, "Bildrand <-> Druckrand", 1023, 1019, 1024, 1020));
  gruppen->addWidget(Randgruppe(this, "Bild <-> Bildrand", 1027, 1025, 1032, 1026));
  auto *bb = new QGroupBox("Bild <-> Bild", this);
  auto *bbl = new QGridLayout(bb);
  bbl->addWidget(Text_anlegen(bb, 0, "vertikal"), 0, 0);
  bbl->addWidget(Zahl(bb, 1030), 0, 1);
  bbl->addWidget(Text_anlegen(bb, 0, "horizontal"), 1, 0);
  bbl->addWidget(Zahl(bb, 1031), 1, 1);
  gruppen->addWidget(bb);
  abst->addLayout(gruppen);
  mitte->addLayout(abst);
  l->addLayout(mitte);
  // These two margins are derived: the fill below works them out from sheet, opposite margin and
  // print area. accept still reads them and subtracts them from the sheet.
  Frei(this, {1017, 1018}, false);

  auto *unten = new QHBoxLayout;
  unten->addWidget(Radiogruppe(this, "Kurvenpunkte", Kurvenpunkte_, {1034, 1035, 1036},
                               {"kleine", "mittlere", "große Abstände"}));
  unten->addWidget(Radiogruppe(
      this, "Ergebnisse anzeigen", Werte_, {1047, 1048, 1049, 1050},
      {"keine", "Max/Min-Werte im System", "Max/Min-Werte der Stäbe", "Max/Min- u. Stabendwerte"}));
  unten->addWidget(
      Radiogruppe(this, "Schriftgröße", Schrift_, {1021, 1022, 1029}, {"klein", "mittel", "groß"}));
  auto *spalten = new QGroupBox("n Bildspalten", this);
  auto *sl = new QVBoxLayout(spalten);
  sl->addWidget(Zahl(spalten, 1038));
  sl->addWidget(Text_anlegen(spalten, 0, "0 : \nErmittlung\nvom \nProgramm"));
  unten->addWidget(spalten);
  auto *sonst = new QGroupBox("Sonstiges", this);
  auto *ol = new QVBoxLayout(sonst);
  ol->addWidget(Schalter_anlegen(sonst, 1008, "schwarz drucken"));
  ol->addWidget(Text_anlegen(sonst, 0, "Momentengelenke"));
  // This group is built by hand, as its buttons share a box with other controls; 0 and 1 are again
  // the values kept in the global.
  Gelenke_ = new QButtonGroup(this);
  ol->addWidget(Radio_anlegen(sonst, Gelenke_, 0, 1037, "wie eingegeben"));
  ol->addWidget(Radio_anlegen(sonst, Gelenke_, 1, 1120, "Knotengelenke zulassen"));
  ol->addWidget(Schalter_anlegen(sonst, 1009, "engl. Ergebnisausdruck"));
  ol->addWidget(Schalter_anlegen(sonst, 1010, "Systembild mit Lasten"));
  auto *sf = new QHBoxLayout;
  sf->addWidget(Zahl(sonst, 1028));
  sf->addWidget(Text_anlegen(sonst, 0, "ScreenFaktor\n ca. 5..20\nStd.-Wert 10"));
  ol->addLayout(sf);
  unten->addWidget(sonst);
  l->addLayout(unten);
  Knopfzeile_anlegen(this, l, "OK", "Cancel");

  // Copy of the globals.
  setzen(this, 1004, Druckrand);
  setzen(this, 1005, Kopfzeile);
  setzen(this, 1006, Bildraender);
  setzen(this, 1007, Kraftpfeile_N);
  setzen(this, 1008, schwarz_drucken);
  setzen(this, 1009, englisch);
  setzen(this, 1010, pFenster);
  // The stored number picks the button by its position in the lists above.
  Radio_setzen(Kurvenpunkte_, Kurvenpunkte);
  Radio_setzen(Werte_, Werte_anzeigen);
  Radio_setzen(Schrift_, Schriftgroesse);
  Radio_setzen(Gelenke_, Gelenke_wie_Eingabe);
  links->setText(Q(Text_links));
  titel->setText(Q(Blatt_Titel));
  aufgabe->setText(Q(Aufgaben_Text));
  Feld(this, 1040)->setText(Q(Seiten_Praefix));
  Feld(this, 1014)->setText(Zahltext(Seiten_Nr));
  Feld(this, 1038)->setText(Zahltext(Bildspalten));
  Feld(this, 1015)->setText(Zahltext(ganz(Rand_links)));
  Feld(this, 1016)->setText(Zahltext(ganz(Rand_oben)));
  // What is left of the sheet: with Rand_links 15 and Druck_Breite 185 the field shows 210 - 15 -
  // 185 = 10. A print area too wide for the sheet would give a negative rest, which the field's
  // range 0 to 210 rejects, so it is raised to 0.
  Feld(this, 1018)->setText(Zahltext(std::max(0, ganz(Blatt_B - Rand_links - Druck_Breite))));
  Feld(this, 1017)->setText(Zahltext(std::max(0, ganz(Blatt_H - Rand_oben - Druck_Hoehe))));
  // The field shows margin plus picture spacing, and accept subtracts the spacing again. A margin
  // of 5 with spacing 10 shows 15. If the user then changes only the spacing to 12, the stored
  // margin becomes 15 - 12 = 3.
  Feld(this, 1019)->setText(Zahltext(ganz(Bildrand_links + Bildabstand_h)));
  Feld(this, 1024)->setText(Zahltext(ganz(Bildrand_rechts + Bildabstand_h)));
  Feld(this, 1023)->setText(Zahltext(ganz(Bildrand_oben + Bildabstand_v)));
  Feld(this, 1020)->setText(Zahltext(ganz(Bildrand_unten + Bildabstand_v)));
  Feld(this, 1031)->setText(Zahltext(ganz(Bildabstand_h)));
  Feld(this, 1030)->setText(Zahltext(ganz(Bildabstand_v)));
  // Innenrand runs left, bottom, top, right, and Innen_id in accept must keep that order. The
  // fields accept fractions, but a stored 2.5 is shown as 2 the next time.
  Feld(this, 1025)->setText(Zahltext(double(ganz(Innenrand[0]))));
  Feld(this, 1026)->setText(Zahltext(double(ganz(Innenrand[1]))));
  Feld(this, 1027)->setText(Zahltext(double(ganz(Innenrand[2]))));
  Feld(this, 1032)->setText(Zahltext(double(ganz(Innenrand[3]))));
  // The field starts at the standard value whatever ScreenFaktor holds, so OK without an edit sets
  // ScreenFaktor to 10.
  Feld(this, 1028)->setText(Zahltext(Screenfaktor_Standard));
}

// Works in two phases, checking and then storing. A failed check returns before the base class is
// called, so the dialog stays open and the globals keep their old values.
void CBlatt::accept() {
  // Every field is read and checked before anything is applied.
  int g[1200] = {};
  Feldfehler f;
  for (const Ganzfeld &e : Ganzfelder) {
    if (!Feld_lesen(this, e.id, g[e.id])) return;
    if (!Ganzzahl_im_Bereich(g[e.id], e.Min, e.Max, e.id, f)) return Feldfehler_zeigen(this, f);
  }
  double Innen[4] = {}, Screen = 0;
  const int Innen_id[4] = {1025, 1026, 1027, 1032};
  for (int i = 0; i < 4; ++i)
    if (!Feld_lesen(this, Innen_id[i], Innen[i])) return;
  if (!Feld_lesen(this, 1028, Screen)) return;
  // Limits are 5 and 20, matching the hint beside the field.
  if (!Zahl_im_Bereich(Screen, Blatt_Screenfaktor_min, Blatt_Screenfaktor_max, 1028, f))
    return Feldfehler_zeigen(this, f);
  for (int id : {1003, 1013})
    if (!Laenge_zulaessig(Feldtext(this, id), Text_max, id, f)) return Feldfehler_zeigen(this, f);
  const int Kopf = an(this, 1005);
  // With margins of 15 left and 10 right the print area is 210 - 15 - 10 = 185 mm wide. Raising
  // the left margin to 25 leaves the right one at 10 and narrows the area to 175.
  const double Breite = Blatt_B - g[1015] - g[1018], Hoehe = Blatt_H - g[1017] - g[1016];
  // The brackets are the margins as they will be stored, without the spacing. Fields of 15 and 15
  // with spacing 10 take 5 mm off each side, so 185 leaves 175.
  const double Bild_B = Breite - (g[1019] - g[1031]) - (g[1024] - g[1031]);
  // The header texts cost another 10 mm of height when switched on.
  const double Bild_H = Hoehe - (g[1023] - g[1030]) - (g[1020] - g[1030]) - (Kopf ? 10 : 0);
  // The page frame keeps its own print area: the picture margins must leave room in it too.
  const bool quer = Querformat != 0;
  const double Rahmen_B = (quer ? 260.0 : 185.0) - (g[1019] - g[1031]) - (g[1024] - g[1031]);
  const double Rahmen_H = (quer ? 175.0 : 260.0) - (g[1023] - g[1030]) - (g[1020] - g[1030]);
  // The tighter of print area and page frame decides in each direction, and exactly 40 mm still
  // passes. When both directions fail, the error is tied to the width field 1015.
  if (std::min(Bild_B, Rahmen_B) < Bildflaeche_min || std::min(Bild_H, Rahmen_H) < Bildflaeche_min) {
    char t[160];
    std::snprintf(t, sizeof t,
                  "Die Bildfläche ist kleiner als %.0f x %.0f mm (Breite %.0f mm, Höhe %.0f mm).",
                  Bildflaeche_min, Bildflaeche_min, std::min(Bild_B, Rahmen_B), std::min(Bild_H, Rahmen_H));
    return Feldfehler_zeigen(this, {std::min(Bild_B, Rahmen_B) < Bildflaeche_min ? 1015 : 1016, t});
  }

  // From here on nothing can fail, so the settings are stored together or not at all.
  englisch = an(this, 1009);
  // Needs the old pFenster and so must precede the next line. Only switching the loads off in the
  // system picture turns the separate load picture on; if they were already off, its switch stays
  // as it is.
  if (pFenster && !an(this, 1010)) Bild_ein[Bildart_Lasten] = 1;
  pFenster = an(this, 1010);
  Bildspalten = g[1038];
  Seiten_Praefix = Feldtext(this, 1040);
  Seiten_Nr = g[1014];
  Druckrand = an(this, 1004);
  Bildraender = an(this, 1006);
  // max keeps a negative number, meaning no chosen button, out of the global and stores the first
  // choice 0 instead.
  Werte_anzeigen = std::max(0, Radio_lesen(Werte_));
  Kurvenpunkte = std::max(0, Radio_lesen(Kurvenpunkte_));
  schwarz_drucken = an(this, 1008);
  Kopfzeile = Kopf;
  Schriftgroesse = std::max(0, Radio_lesen(Schrift_));
  Gelenke_wie_Eingabe = std::max(0, Radio_lesen(Gelenke_));
  Text_links = Feldtext(this, 1003);
  // Titel1 gets the same text, so both titles stay equal after OK.
  Blatt_Titel = Titel1 = Feldtext(this, 1013);
  Aufgaben_Text = Feldtext(this, 1137);
  Bildrand_links = g[1019] - g[1031];
  Bildrand_rechts = g[1024] - g[1031];
  Bildrand_oben = g[1023] - g[1030];
  Bildrand_unten = g[1020] - g[1030];
  for (int i = 0; i < 4; ++i) Innenrand[i] = Innen[i];
  ScreenFaktor = Screen;
  const int Pfeile = an(this, 1007);
  // The scale is reset only when the arrow switch changes, so an unchanged switch keeps the
  // current factor. The comparison needs the old Kraftpfeile_N, which the next line overwrites.
  if (Pfeile != Kraftpfeile_N) Zeichenfaktor[Bildart_N] = Pfeile ? 0.02 : 1.0;
  Kraftpfeile_N = Pfeile;
  Bildabstand_h = g[1031];
  Bildabstand_v = g[1030];
  Druck_Breite = Breite;
  Druck_Hoehe = Hoehe;
  Bild_Breite = Bild_B;
  Bild_Hoehe = Bild_H;
  Rand_oben = g[1016];
  Rand_links = g[1015];
  // Entry 1 repeats the print area and must follow the assignments above, or it would take the old
  // margins.
  VP_x[1] = Rand_links;
  VP_y[1] = Rand_oben;
  VP_Breite[1] = Druck_Breite;
  VP_Hoehe[1] = Druck_Hoehe;
  // Closes the dialog with the result Accepted that DoModal tests for.
  QDialog::accept();
}

int CBlatt::DoModal() { return exec() == QDialog::Accepted ? 1 : 0; }

int Blattdialog_zeigen(QWidget *Eltern) {
  CBlatt d(Eltern);
  return d.DoModal();
}
