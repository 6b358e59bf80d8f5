// Central draw routine: page choice, the preparation of the result sheet (picture
// switches, displayed part, time step) and the drawing of the sheet into its grid.
#include "pictures/Zeichnen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "dynamics/Zeitschritt.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Knotentabelle.h"
#include "model/Lasten.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Staebe.h"
#include "model/Strukturtyp.h"
#include "pictures/Bemassung.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildschleife.h"
#include "pictures/Bildverlaeufe.h"
#include "pictures/Bildzustand.h"
#include "pictures/Blattraster.h"
#include "pictures/Ergebnisauswahl.h"
#include "pictures/Lastzeilen.h"
#include "pictures/Lastzugauswertung.h"
#include "pictures/Teilsystem.h"
#include "pictures/Zeitkurvenbild.h"

// Drawing runs in two steps that share this plan. Seite_vorbereiten chooses the page and, for the
// result sheet, settles switches, displayed part, time step and picture list here; zeichnen
// chooses the page again and lays the planned pictures into the grid. Preparation must come first:
// while the plan is not marked as prepared, only the page frame appears. Tool pages bypass the
// plan and use registered calculation and drawing functions. Most decisions live in global state,
// so a changed switch reaches the planned list only with the next preparation.
Ergebnisblatt_Plan Blattplan;

namespace {

// The table size rests on Ergebnisblatt having the highest value of the enumeration; a kind placed
// behind it would index past both tables.
constexpr int Seitenarten = static_cast<int>(Seitenart::Ergebnisblatt) + 1;
Seitenzeichner Zeichner[Seitenarten] = {};
Seitenrechner Rechner[Seitenarten] = {};

// A model with more members shows only the system picture after a calculation, in the
// window, where the user switches the others on; a page run has no user to do so.
constexpr int Stabgrenze_Zustandsbilder = 50;
bool Seitenlauf = false;
// The part of the sheet's pictures (system picture first) a page of a page run draws.
int Teil_erstes = 0, Teil_anzahl = 0;

// All the words are four characters wide, "LC" being padded with blanks, so switching the language
// keeps the column width. Preparation and painting both call this.
void Woerter_setzen() {
  Wort_LaFa = englisch ? "LC  " : "LaFa";
  Wort_LaKo = englisch ? "LC-C" : "LaKo";
}

bool ohne_Ergebnisse() { return Ergebnisse_vorhanden == 0; }

// Clears both ends of the range too, and relies on the picture kinds between them being numbered
// consecutively.
void Bilder_aus(int von, int bis) {
  for (int k = von; k <= bis; ++k) Bild_ein[k] = 0;
}

int Knotenzahl() { return bKnotenAngelegt && xKnot ? std::min(nKnot, nKnotAngelegt) : 0; }

// 0 clears the member colours, a positive value sorts the cross sections, and a negative value
// leaves the colours as they are.
void Stabfarben_vorbereiten() {
  if (Stabfarben == 0) {
    if (bStaebeAngelegt && StabFarbe)
      for (int i = 1; i <= std::min(nStab, nStabAngelegt); ++i) StabFarbe[i] = 0;
  } else if (Stabfarben > 0) {
    Querschnitte_sortieren();
  }
}

// Translational and rotational masses go into one common maximum. Vectors that are not allocated
// are skipped, and with none at all the result is 0.
double Knotenmasse_max() {
  double m = 0.0;
  const int nK = Knotenzahl();
  for (double *v : {MasseKnotX, MasseKnotY, MasseKnotZ, MasseKnotRX, MasseKnotRY, MasseKnotRZ})
    if (v) m = Maximum_Vektor(m, v, nK);
  return m;
}

// The time step of the dynamic cases at Zeit; a failed read leaves the vectors and
// says why in the status line, and the pictures of those cases stay empty.
void Zeitschritt_vorbereiten() {
  if (!Dyn_Lasten || ohne_Ergebnisse() || !fileDyna) return;
  // Fewer columns than load cases means the displacements of some case are missing, so the time
  // step is not read at all and the reason goes to the status line.
  if (!LastVektoren || nSpalten < nLaFa) {
    Zeitschritt_gelesen = 0;
    Zeitschritt_Fehler = "keine Verschiebungen der Lastfälle vorhanden";
  } else if (Zeitschritt_lesen(&Zeit, LastVektoren)) {
    // The result list is rewritten for this time once the list driver is in the program.
    return;
  }
  Statustext_setzen(1, "Zeitschritt nicht gelesen: " + Zeitschritt_Fehler);
}

// Picture switches of the result sheet, in their fixed order.
void Bildschalter_setzen() {
  const bool ohne = ohne_Ergebnisse();
  if (ohne && Bilder_Modus == 2) {
    Bild_Art = Modus2_Lasten;
    Job_verwerfen();
  }
  if (ohne && Bilder_Modus != 2) {
    Job_verwerfen();
    Bilder_Modus = 1;
    // Only the first run switches these pictures on; later runs keep what the user has chosen.
    if (Zeichenlauf == 0) {
      Bild_ein[Bildart_System] = 1;
      if (Block_vorhanden[Platz_LAFA] || Block_vorhanden[Platz_LORD]) Bild_ein[Bildart_Lasten] = 1;
    }
    Stablaengen_berechnen();
    Bilder_aus(Bildart_N, Bildart_Stabilitaet);
    Bild_LaFa_Anzahl = nLaFa + nLaKo;
  }
  // Outside an influence-line job with results the step and extremes start afresh. The extremes
  // start at the far opposite ends, so the first ordinate compared replaces both.
  if (!(job_Berechnung == Job_Einflusslinien && !ohne)) {
    EL_Schritt = 0;
    EL_Maximum = -1e99;
    EL_Minimum = 1e99;
  }
  // Defaults for the first sheet of an input without results. Bild_Lauf is raised at the end of a
  // successful preparation, so later sheets keep the user's settings.
  if (ohne && Bild_Lauf == 0) {
    Stabauswahl_Modus = 0;
    Bilder_Modus = 1;
    Bild_LaFa = 1;
    Eigenform_Bild = 0;
    bEigenJob = 0;
    Bild_ein[Bildart_System] = Bild_ein[Bildart_Lasten] = 1;
    Bilder_aus(Bildart_N, Bildart_Stabilitaet);
    Knotennr_System = Stabnr_System = 1;
    Werte_anzeigen = 2;
    char p[32];
    // With 12 cases the list reads "1..12" followed by blanks, which separate words and so do not
    // disturb Fallliste.
    std::snprintf(p, sizeof p, "1..%-5i", Bild_LaFa_Anzahl);
    LaFa_Liste = p;
    Bild_Art = Modus2_Lasten;
    mit_System = 1;
    Knotennr_System2 = Stabnr_System2 = 1;
  }
  // A factor of 0 would flatten everything scaled by it, such as the spatial imperfections, so it
  // is replaced before it is copied to Lastbild_Massstab.
  if (Zeichenfaktor[Bildart_Lasten] == 0) Zeichenfaktor[Bildart_Lasten] = 1.0;
  Lastbild_Massstab = Zeichenfaktor[Bildart_Lasten];
  if (job_Berechnung == Job_Einflusslinien) {
    if (EL_Groesse < 1 || EL_Groesse > 3) EL_Groesse = 1;
    Stabauswahl_Modus = 0;
    Bilder_Modus = 1;
    Bild_LaFa = 1;
    Eigenform_Bild = bEigenJob = 0;
    // The whole range is cleared first and the deflection switched on afterwards; the other order
    // would lose it.
    Bilder_aus(Bildart_Lasten, Bildart_Stabilitaet);
    Bild_ein[Bildart_Biegelinie] = 1;
    Knotennr_System = Stabnr_System = 1;
  }
  // The stability picture is cleared on every preparation. Buckling by load steps switches it on
  // again, below for the first sheet and in Modus1_planen for each later one.
  Bild_ein[Bildart_Stabilitaet] = 0;
  const bool Laststufen = job_Berechnung == Job_Knicken && Knick_Verfahren >= 2;
  if (!ohne && Bild_Lauf == 0 && Laststufen) {
    Stabauswahl_Modus = 0;
    Bilder_Modus = 1;
    Bild_LaFa = 1;
    bEigenJob = 0;
    Eigenform_Bild = 1;
    Bilder_aus(Bildart_Lasten, Bildart_Knotenkraefte);
    Bild_ein[Bildart_Stabilitaet] = 1;
    Knotennr_System = Stabnr_System = 1;
    ++Zeichenlauf;
    ++Bild_Lauf;
  }
  Eigenform_Bild = 0;
  if (Bild_neu_rechnen) {
    // In the window 51 members leave only the system picture, while 50 members also get the
    // deflection. An eigenform switches the deflection on again further down, whatever the model
    // size.
    if (nStab > Stabgrenze_Zustandsbilder && !Seitenlauf) {
      Bilder_aus(Bildart_System, Bildart_Knotenkraefte);
      Bild_ein[Bildart_System] = 1;
    } else {
      Bild_ein[Bildart_Biegelinie] = 1;
      Bild_LaFa = 1;
    }
    Grenzlinie = 0;
  }
  Eigenform_Bild = (bEigenJob || bKnickJob) && !Laststufen ? 1 : 0;
  if (Bild_neu_rechnen) {
    if (Eigenform_Bild) {
      Bild_ein[Bildart_Biegelinie] = 1;
      Bild_LaFa = 1;
    }
    // The last iteration; a run without iterations keeps the case.
    if (job_Berechnung == Job_ThII && nEigen >= 1) Bild_LaFa = nEigen;
  }
  if (ohne && Bild_LaFa > nLaFa + nLaKo) Bild_LaFa = 1;
  // Cleared last because both blocks above read it; the next preparation then keeps the user's
  // switches instead of applying the rules for a new calculation again.
  Bild_neu_rechnen = 0;
}

// Eigenforms show the deflection (and loads) alone.
void Eigenformregel() {
  // The natural-frequency job also loses the N picture; other eigenform pictures keep its switch
  // as it is.
  if (!Eigenform_Bild) return;
  Bild_ein[Bildart_Q] = Bild_ein[Bildart_M] = 0;
  Bilder_aus(Bildart_Verdrehung, Bildart_Stabilitaet);
  Grenzlinie = 0;
  if (job_Berechnung == Job_Eigenfrequenzen) Bild_ein[Bildart_N] = 0;
}

void Auswahl_zeigen(int Eintrag) {
  // A negative entry means that the list holds nothing for the case, and the present selection
  // stays. The callback may be unset, so it is tested before the call.
  if (Eintrag < 0) return;
  Ergebnisauswahl_gewaehlt = Eintrag;
  if (Ergebnisauswahl_zeigen) Ergebnisauswahl_zeigen();
}

void Modus1_planen(int T, int B) {
  // Buckling with procedure 0 draws case 1 whatever is selected. Bild_LaFa itself stays untouched,
  // and Auswahleintrag_des_Bildes repeats this rule so that the selector agrees.
  const int Fall = job_Berechnung == Job_Knicken && Knick_Verfahren == 0 ? 1 : Bild_LaFa;
  if (Fall == Grenzlinienfall) {
    // The envelope has no load picture, so its switch is parked and restored with the next
    // ordinary case. The test for 0 keeps a second preparation of the envelope from overwriting
    // the parked 1 with the 0 set below it.
    if (Lastbild_gemerkt == 0) Lastbild_gemerkt = Bild_ein[Bildart_Lasten];
    Bild_ein[Bildart_Lasten] = 0;
  } else if (Lastbild_gemerkt) {
    Bild_ein[Bildart_Lasten] = Lastbild_gemerkt;
    Lastbild_gemerkt = 0;
  }
  Eigenformregel();
  // Bildschalter_setzen has just cleared this switch on all but the first sheet, so it must be set
  // here before the pictures are counted.
  if (job_Berechnung == Job_Knicken && Knick_Verfahren >= 2) Bild_ein[Bildart_Stabilitaet] = 1;
  if ((isORVO || isROST || isRAHM) && job_Berechnung == Job_ThI && !Dyn_Lasten && maxWert1 <= 1e-12)
    Bild_ein[Bildart_N] = 0;
  Blattplan.Fall = Fall;
  // The selector shows the case drawn, whoever chose it (the user or the run).
  Auswahl_zeigen(Auswahleintrag_des_Falls(Fall));
  Blattplan.System = Bild_ein[Bildart_System] != 0;
  static const int Folge[] = {Bildart_Lasten,        Bildart_N,          Bildart_Q, Bildart_M,
                              Bildart_Biegelinie,    Bildart_Verdrehung, Bildart_w, Bildart_u,
                              Bildart_Knotenkraefte, Bildart_Stabilitaet};
  static const int Folge_Rahmen[] = {Bildart_Lasten,        Bildart_N,          Bildart_Q, Bildart_M,
                                     Bildart_Verdrehung,    Bildart_w,          Bildart_u, Bildart_Biegelinie,
                                     Bildart_Knotenkraefte, Bildart_Stabilitaet};
  // The envelope has no deflection line: its picture is left out for the envelope only,
  // its switch stays for the other cases.
  auto gezeigt = [Fall](int k) {
    return Bild_ein[k] && !(k == Bildart_Biegelinie && Fall == Grenzlinienfall);
  };
  // The count includes the system picture, whereas the list leaves it out. System, loads and M
  // with a text field give n = 3, two list entries and a Bildzahl of 4. Each kind after the system
  // must stand in both order lists, or a counted picture would get no entry.
  int n = 0;
  for (int k = Bildart_System; k <= Bildart_Stabilitaet; ++k) n += gezeigt(k);
  for (int k : isRAHM ? Folge_Rahmen : Folge)
    if (gezeigt(k)) Blattplan.Bilder.push_back(k);
  Blattplan.Bildzahl = n + T + B;
}

void Modus2_planen(int T, int B) {
  if ((job_Berechnung == Job_Knicken || job_Berechnung == Job_Eigenfrequenzen) && Knick_Verfahren < 2)
    Bild_Art = Modus2_Biegelinie;
  Auswahl_zeigen(Auswahleintrag_des_Bildes());
  // The envelope is admitted to the list only with results and only for kinds other than the
  // loads.
  Blattplan.Bilder = Fallliste(LaFa_Liste, Bild_LaFa_Anzahl, !ohne_Ergebnisse() && Bild_Art != Modus2_Lasten);
  Blattplan.System = mit_System != 0;
  Blattplan.Bildzahl = static_cast<int>(Blattplan.Bilder.size()) + Blattplan.System + T + B;
}

// Keeps of the planned pictures (the system picture counted first) those of the part set
// for the page; the text field and an inserted picture stay with the first part.
void Blattteil_anwenden() {
  Ergebnisblatt_Plan &P = Blattplan;
  // The full count is stored before anything is cut, so it stays available when only a part is
  // drawn.
  P.Bildanzahl_ganz = P.System + static_cast<int>(P.Bilder.size());
  if (Teil_anzahl <= 0 || (P.Modus != 1 && P.Modus != 2)) return;
  const int Sonder = P.Bildzahl - P.Bildanzahl_ganz;
  std::vector<int> B;
  int k = 0;
  // k is the running index and is raised inside the test, so the second comparison already sees
  // index + 1. With the system and five pictures, first = 2 and count = 2, the indices 2 and 3
  // remain, which are the second and third list entries. Without a system picture k is not raised
  // and the list starts at index 0.
  const bool System = P.System && k++ >= Teil_erstes && k <= Teil_erstes + Teil_anzahl;
  for (int b : P.Bilder)
    if (k++ >= Teil_erstes && k <= Teil_erstes + Teil_anzahl) B.push_back(b);
  P.System = System;
  P.Bilder = B;
  P.Bildzahl = P.System + static_cast<int>(B.size()) + (Teil_erstes == 0 ? Sonder : 0);
  if (Teil_erstes > 0) Textfeld_Bild = 0;
}

void Ergebnisblatt_vorbereiten() {
  Blattplan = Ergebnisblatt_Plan();
  Bildverlaeufe_loeschen();
  Zeitkurven_vorbereiten();
  Lastzugauswertung_vorbereiten();
  Blattplan.vorbereitet = 1;
  MasseKnot_Max = Knotenmasse_max();
  if (fileProt) {
    std::fprintf(fileProt, "größte Knotenmasse = %lf t\n", MasseKnot_Max);
    std::fflush(fileProt);
  }
  Textfeld_Bild = Textfeld_vorhanden && Textfeld_ein > 0 ? 1 : 0;
  Schriftart = "MS LineDraw";
  // An input without a file keeps the title of its structure type.
  if (!Eingabedatei_Name.empty()) Fenstertitel_setzen(Ergebnisblatt_Titel());
  if (ohne_Ergebnisse()) Dyn_Lasten = 0;
  // Without results the pictures show the loads of the input; an analysis may have left
  // the element table changed (its factor list in load case 1, an influence load).
  if (ohne_Ergebnisse() && !Lastelemente_wie_gelesen()) Lastelemente_lesen();
  int an = 0;
  for (int k = Bildart_System; k <= Bildart_Knotenkraefte; ++k) an += Bild_ein[k] != 0;
  // With nothing switched on the sheet is just its frame. Returning here leaves Bild_Lauf
  // unchanged, so the defaults for a first sheet are still to come.
  if (Bilder_Modus == 1 && Textfeld_Bild + Bild_eingefuegt + an == 0) {
    Blattplan.nur_Rahmen = 1;
    return;
  }

  if (!ohne_Ergebnisse() && bTHIII == 2) Knotenkoordinaten_zuruecksetzen(Bild_LaFa);
  // The bounds come first, because the view window follows them when no selection is in force, and
  // the marks are then set from that window.
  Systemgrenzen_bestimmen();
  Teilsystem_auswaehlen();

  Bildschalter_setzen();
  Eigenformregel();
  const int T = Textfeld_Bild, B = Bild_eingefuegt ? 1 : 0;
  Blattplan.Modus = Bilder_Modus;
  if (Bilder_Modus == 1)
    Modus1_planen(T, B);
  else if (Bilder_Modus == 2)
    Modus2_planen(T, B);
  else
    Blattplan.Bildzahl = T + B;
  Blattteil_anwenden();
  Blattplan.ohne_Eigenformen = Eigenform_Bild && Knick_gefunden[0] == 0;

  Zeitschritt_vorbereiten();
  // Bildschalter_setzen may have reset Stabauswahl_Modus since the first call, so the marks are
  // rewritten before the curves are computed.
  Teilsystem_auswaehlen();

  // If no eigenform was found, the run counters stay put and this attempt does not count as a
  // sheet shown.
  if (!Blattplan.ohne_Eigenformen) {
    ++Zeichenlauf;
    ++Bild_Lauf;
  }
  if (!ohne_Ergebnisse()) std::copy(std::begin(Bild_ein), std::end(Bild_ein), Bild_ein_Kopie);
  // Comes last, when the picture list, time step and display marks are settled.
  Bildverlaeufe_berechnen();
}

// Cell of the text field or an inserted picture, framed when picture borders are on.
void Sonderzelle_setzen(const Blattraster &r, Zellplatz z) {
  double x, y;
  Zellenursprung(r, z, x, y);
  Bildfenster_setzen(2, x, y, 0.0, r.Zellenbreite, r.Zellenhoehe, 1.0);
}

// Draws in window 2 from its origin, so Sonderzelle_setzen must have placed that window on the
// cell beforehand.
void Zellenrahmen(Zeichenflaeche &dc, const Blattraster &r) {
  if (Bildraender)
    Rechteck_zeichnen(dc, 2, Linie_voll, 0.2, Farbe_Grau[1], 0, 0, r.Zellenbreite, r.Zellenhoehe);
}

void Ergebnisblatt_zeichnen(Zeichenflaeche &dc) {
  Seitenrahmen_zeichnen(dc);
  const Ergebnisblatt_Plan &P = Blattplan;
  if (!P.vorbereitet || P.nur_Rahmen) return;
  // The spatial types need the current projection before the extents are taken, since the cell
  // proportions follow from those extents.
  if (isFAWE || isRAHM) Projektion_aufbauen();
  Knoten_ausdehnung(Bild_Min_Max);
  Teilsystem_ausdehnung(Teil_Min_Max);

  Rastervorgabe v;
  v.Bilder = P.Bildzahl;
  v.dx = Teil_Min_Max[1] - Teil_Min_Max[0];
  v.dy = Teil_Min_Max[3] - Teil_Min_Max[2];
  v.Breite = Bild_Breite;
  v.Hoehe = Bild_Hoehe;
  v.Abstand_h = Bildabstand_h;
  v.Abstand_v = Bildabstand_v;
  v.Spalten_fest = Bildspalten;
  v.Faelle = nLaFa + nLaKo;
  v.Lastblock = Block_vorhanden[Platz_LAFA] != 0;
  v.Massenblock = Block_vorhanden[Platz_MASS] != 0;
  v.quer = Querformat != 0;
  const Blattraster r = Blattraster_bestimmen(v);
  Blattraster_aktuell = r;
  // Whatever their names suggest, these two hold the cell width and the cell height.
  Skala_Faktor = r.Zellenbreite;
  Skala_Versatz = r.Zellenhoehe;
  Bild_Anzahl = r.Bilder;
  Bezugslaenge = r.Bezugslaenge;
  // A sheet without eigenforms, or one in another mode, gets no picture cells; the text field, the
  // insertion and the system keep theirs.
  const int Bilder =
      P.ohne_Eigenformen || (P.Modus != 1 && P.Modus != 2) ? 0 : static_cast<int>(P.Bilder.size());
  Blattzellen = Zellen_verteilen(r, Textfeld_Bild, Bild_eingefuegt ? 1 : 0, P.System, Bilder);

  // Window 1 shrinks by the margins only for this paint: a width of 200 with margins of 10 and 5
  // becomes 185. Blattraender_zuruecksetzen at the end adds them back, so a return in between
  // would make the page smaller with every repaint.
  VP_x[1] += Bildrand_links;
  VP_Breite[1] -= Bildrand_links + Bildrand_rechts;
  VP_y[1] += Bildrand_unten;
  VP_Hoehe[1] -= Bildrand_oben + Bildrand_unten;
  dc.Textfarbe_setzen(Farbe_Schwarz);
  // A column of 0 means that no cell was assigned.
  if (Blattzellen.Textfeld.Spalte) {
    Sonderzelle_setzen(r, Blattzellen.Textfeld);
    Zellenrahmen(dc, r);
    Textblock_zeichnen(dc, static_cast<int>(ListeTEXT.size()), 2, 380, Schriftart, ListeTEXT);
  }
  if (Blattzellen.Einfuegung.Spalte) {
    Sonderzelle_setzen(r, Blattzellen.Einfuegung);
    Zellenrahmen(dc, r);
    Rechteck &R = Bild_Rechteck[900];
    R.links = static_cast<int>(VP_x[2]);
    R.rechts = static_cast<int>(VP_x[2] + VP_Breite[2]);
    R.unten = static_cast<int>(VP_y[2]);
    R.oben = static_cast<int>(VP_y[2] + VP_Hoehe[2]);
  }
  Ergebnisbilder_zeichnen(dc);
  Blattraender_zuruecksetzen();
}

}  // namespace

std::string Werkzeugtitel(Seitenart s) {
  switch (s) {
    case Seitenart::Aussteifung:
      return "Aussteifung";
    case Seitenart::Einmassenschwinger:
      return "Linearer Einmassenschwinger";
    case Seitenart::MKappa:
      return "Momenten-Krümmungs-Linie";
    case Seitenart::Polygonquerschnitt:
      return "Querschnittswerte";
    case Seitenart::Varnok:
      return "Varnok";
    default:
      return {};
  }
}

// The order sets the priority when several flags are on: a blank page beats every tool, and the
// tools beat the result sheet. Seiten_Modus 0 and -1 lead to the result sheet. Preparation and
// painting both ask here, so the flags must not change between them.
Seitenart Seite_waehlen() {
  if (Leerseite) return Seitenart::Leerblatt;
  if (Aussteifung_Modus) return Seitenart::Aussteifung;
  if (EMS_Modus) return Seitenart::Einmassenschwinger;
  if (RQ_Modus == 1) return Seitenart::MKappa;
  if (Seiten_Modus == 1) return Seitenart::Polygonquerschnitt;
  if (Seiten_Modus >= 2 || Seiten_Modus <= -2) return Seitenart::Varnok;
  return Seitenart::Ergebnisblatt;
}

void Seite_vorbereiten() {
  Woerter_setzen();
  if (nKnotBezug > 0) Rollen_konstruieren(0);
  Stabfarben_vorbereiten();
  // The load pictures draw from lines prepared here, never evaluating while painting.
  Lastbild_vorbereiten();
  Bemassung_vorbereiten();
  const Seitenart s = Seite_waehlen();
  if (s == Seitenart::Leerblatt || s == Seitenart::Aussteifung) Bilder_Modus = 1;
  // This alters the model state, not just the picture, and must precede the sheet preparation,
  // which reads both nLaFa and the block flag. Once the flag is set, the condition no longer
  // holds.
  if (s != Seitenart::Leerblatt && s != Seitenart::Aussteifung && Block_vorhanden[Platz_MASS] &&
      !Block_vorhanden[Platz_LAFA]) {
    // Masses alone are shown with one load case.
    nLaFa = 1;
    Block_vorhanden[Platz_LAFA] = 1;
  }
  // The tool pages of the oscillator, reinforced-concrete, section and stress-strain tools are upright.
  if (s == Seitenart::Einmassenschwinger || s == Seitenart::MKappa || s == Seitenart::Polygonquerschnitt ||
      s == Seitenart::Varnok)
    Querformat = 0;
  if (s == Seitenart::Ergebnisblatt) {
    Ergebnisblatt_vorbereiten();
    return;
  }
  if (Seitenrechner f = Rechner[static_cast<int>(s)]) f();
  // The results are discarded only after the page's own calculation; a result sheet prepared next
  // starts without them.
  if (s == Seitenart::Varnok) Ergebnisse_verwerfen();
}

void zeichnen(Zeichenflaeche &dc) {
  Woerter_setzen();
  // The device lives only as long as the paint; no pointer to it may outlast it.
  struct Geraet_halten {
    // The destructor clears the pointer on every way out, including the early returns below and an
    // exception.
    explicit Geraet_halten(Zeichenflaeche &d) { akt_DC = &d; }
    ~Geraet_halten() { akt_DC = nullptr; }
  } halten(dc);
  Farben_setzen();
  const Seitenart s = Seite_waehlen();
  if (s == Seitenart::Leerblatt) return Leerblatt_zeichnen(dc);
  if (s == Seitenart::Ergebnisblatt) return Ergebnisblatt_zeichnen(dc);
  // A tool page's strip names the tool, not the structural input's title and task text.
  struct Kopf_halten {
    // Title and task text are copied here, before the lines below overwrite them, and the
    // destructor puts them back when the tool page is done.
    std::string Titel = Blatt_Titel, Aufgabe = Aufgaben_Text;
    ~Kopf_halten() { Blatt_Titel = Titel, Aufgaben_Text = Aufgabe; }
  } Kopf;
  Blatt_Titel = Werkzeugtitel(s);
  Aufgaben_Text.clear();
  // A page without a registered drawing function stays empty.
  if (Seitenzeichner f = Zeichner[static_cast<int>(s)]) f(dc);
}

void Leerblatt_zeichnen(Zeichenflaeche &dc) { Seitenrahmen_zeichnen(dc); }

// Exact reverse of the margin step in Ergebnisblatt_zeichnen, to be called once for each such step
// and with the same margins. The switches are copied again because painting comes after the copy
// made during preparation.
void Blattraender_zuruecksetzen() {
  VP_x[1] -= Bildrand_links;
  VP_Breite[1] += Bildrand_links + Bildrand_rechts;
  VP_y[1] -= Bildrand_unten;
  VP_Hoehe[1] += Bildrand_oben + Bildrand_unten;
  if (!ohne_Ergebnisse()) std::copy(std::begin(Bild_ein), std::end(Bild_ein), Bild_ein_Kopie);
}

// Returns an index into the selection list, or -1 when nothing fits. Entry 0 is never returned. In
// an influence-line job with results the entry is the quantity EL_Groesse, and the case is
// ignored.
int Auswahleintrag_des_Falls(int Fall) {
  const int n = static_cast<int>(Ergebnisauswahl.size());
  if (job_Berechnung == Job_Einflusslinien && !ohne_Ergebnisse())
    return EL_Groesse >= 1 && EL_Groesse < n ? EL_Groesse : -1;
  if (Fall == Grenzlinienfall) {
    // The envelope has no fixed place in the list, so its text is searched for from the end.
    for (int i = n - 1; i >= 1; --i)
      if (Ergebnisauswahl[i] == "Max/Min") return i;
    return -1;
  }
  return Fall >= 1 && Fall < n ? Fall : -1;
}

int Auswahleintrag_des_Bildes() {
  if (Bilder_Modus == 1) {
    const bool Knickfall_eins = job_Berechnung == Job_Knicken && Knick_Verfahren == 0;
    return Auswahleintrag_des_Falls(Knickfall_eins ? 1 : Bild_LaFa);
  }
  // Picture mode 2 lists its kinds after its heading, the loads first.
  const int n = static_cast<int>(Ergebnisauswahl.size());
  // The heading is compared because Bild_Art only makes sense as an index while the list really
  // holds the picture kinds.
  if (Bilder_Modus != 2 || n < 2 || Ergebnisauswahl[0] != "[SG] --> [LF]") return -1;
  return Bild_Art >= 1 && Bild_Art < n ? Bild_Art : -1;
}

void Auswahl_des_Bildes_zeigen() { Auswahl_zeigen(Auswahleintrag_des_Bildes()); }

// The position in the list is the case number, so empty entries count as cases and entries ending
// in a colon are skipped without renumbering the rest. After the heading, "A", "B:", "C" and
// "Max/Min" give 1, 3 and Grenzlinienfall.
std::vector<int> Auswahlfaelle() {
  std::vector<int> f;
  for (int i = 1; i < static_cast<int>(Ergebnisauswahl.size()); ++i) {
    const std::string &e = Ergebnisauswahl[i];
    if (e == "Max/Min")
      f.push_back(Grenzlinienfall);
    else if (e.empty() || e.back() != ':')
      f.push_back(i);
  }
  return f;
}

void Auswahlfall_zeigen(int Fall) {
  // Here the number passed in is the quantity of the influence line, so the load case must stay as
  // it is.
  if (job_Berechnung == Job_Einflusslinien && !ohne_Ergebnisse()) {
    EL_Groesse = Fall;
    return;
  }
  Bild_LaFa = Fall;
  // The envelope line needs nMaMi above 0; otherwise the case is set but the line stays off.
  Grenzlinie = Fall == Grenzlinienfall && nMaMi > 0 ? 1 : 0;
}

std::string Ergebnisblatt_Titel() {
  const char *Art = isFAWE   ? "3D Fachwerk"
                    : isRAHM ? "3D Stabwerk"
                    : isORVO ? "2D Stabwerk"
                             : "2D Trägerrost";
  return Eingabedatei_Name + "  -  " + Art;
}

std::vector<int> Fallliste(const std::string &Liste, int Anzahl, bool mit_Grenzlinie) {
  std::vector<int> f;
  const std::vector<std::string> w = Woerter_teilen(Liste);
  // An empty list means all cases from 1 to Anzahl, but not the envelope, even when it is allowed.
  if (w.empty()) {
    for (int c = 1; c <= Anzahl; ++c) f.push_back(c);
    return f;
  }
  const long long Ende = std::max(Anzahl, Grenzlinienfall);
  for (const std::string &Wort : w) {
    int a = 0, b = 0, s = 0;
    Bereich_lesen(Wort, a, b, s);
    // A step of 0 would never end the loop below, so such a word is dropped, as is one whose two
    // limits are both 0.
    if (s == 0 || (a == 0 && b == 0)) continue;
    // a = 2, b = 8, s = 3 gives 2, 5, 8; a negative step runs downwards. Order and duplicates are
    // kept, so a case named twice is drawn twice. The long long counter cannot overflow when an
    // int step is added near the int limits.
    for (long long c = a; s > 0 ? c <= b : c >= b; c += s) {
      // Ends the loop once no further value can count, so a limit far above the number of cases
      // costs no time. Values on the near side, such as a start below 1 with a positive step, are
      // only passed over.
      if ((s > 0 && c > Ende) || (s < 0 && c < 1)) break;
      if ((c >= 1 && c <= Anzahl) || (c == Grenzlinienfall && mit_Grenzlinie))
        f.push_back(static_cast<int>(c));
    }
  }
  return f;
}

void Werkzeugseite_eintragen(Seitenart Seite, Seitenzeichner z, Seitenrechner r) {
  const int i = static_cast<int>(Seite);
  // These two pages have their own branch in zeichnen, so an entry for them is ignored.
  // Registering a tool page again replaces both functions, and null is allowed for either.
  if (Seite == Seitenart::Leerblatt || Seite == Seitenart::Ergebnisblatt) return;
  Zeichner[i] = z;
  Rechner[i] = r;
}

void Werkzeugseiten_zuruecksetzen() {
  std::fill(std::begin(Zeichner), std::end(Zeichner), nullptr);
  std::fill(std::begin(Rechner), std::end(Rechner), nullptr);
}

void Seitenlauf_setzen(bool an) { Seitenlauf = an; }

// A negative start becomes 0, and a count of 0 or less means the whole sheet. The part takes
// effect with the next preparation.
void Blattteil_setzen(int Erstes, int Anzahl) { Teil_erstes = std::max(Erstes, 0), Teil_anzahl = Anzahl; }

// Resets the page run, the plan, the grid and the time-step state. The registered tool pages stay;
// Werkzeugseiten_zuruecksetzen clears those.
void Zeichnen_zuruecksetzen() {
  Seitenlauf = false;
  Teil_erstes = Teil_anzahl = 0;
  Blattplan = Ergebnisblatt_Plan();
  Zeitschritt_gelesen = 0;
  Zeitschritt_Fehler.clear();
  Blattraster_aktuell = Blattraster();
  Blattzellen = Zellverteilung();
  Bildverlaeufe_loeschen();
}
