// Picture and view commands of the main frame and the result selector's choice.
#include "shell/Bildbefehle.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "ablauf/Ergebnisdatei.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "drawing/Projektion.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenzustand.h"
#include "drawing/qt/Leerseite.h"
#include "dynamics/Zeitverlauf.h"
#include "model/Blocklisten.h"
#include "model/Dynamikzeilen.h"
#include "model/Formel.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Staebe.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildzustand.h"
#include "pictures/Ergebnisauswahl.h"
#include "pictures/Teilsystem.h"
#include "pictures/Zeichnen.h"
#include "shell/Befehle.h"
#include "shell/Befehlsnummern.h"
#include "shell/Bildeinfuegen.h"
#include "shell/Bilderdialoge.h"
#include "shell/Blattdialog.h"
#include "shell/MainFrm.h"
#include "shell/Perspektivfenster.h"
#include "shell/Statusleiste.h"
#include "shell/cOrvoView.h"

namespace {

using Regel = std::function<bool()>;

// The view angles of the stored views, with pi taken as 3.1415926.
constexpr double Winkel_x0 = -1.0646508255555556;  // -61 degrees
constexpr double Winkel_y0 = -0.5846852894444444;  // -33.5 degrees
constexpr double Winkel_z0 = -0.2967059677777778;  // -17 degrees
constexpr double Viertel = -1.5707963;             // -90 degrees
constexpr double Augabstand_parallel = 1000000.0;

void Werkzeugseiten_aus() { Seiten_Modus = EMS_Modus = RQ_Modus = 0; }

bool Ergebnisse() { return Ergebnisse_vorhanden != 0; }

// The selector marks the entry; setting it signals no choice.
void Auswahl_zeigen(int Eintrag) {
  if (Eintrag < 0 || Eintrag >= static_cast<int>(Ergebnisauswahl.size())) return;
  Ergebnisauswahl_gewaehlt = Eintrag;
  if (Ergebnisauswahl_zeigen) Ergebnisauswahl_zeigen();
}

// The sum is formed before the comparison, so one set flag is enough. While this holds, the step
// commands count Bild_LaFa from 1 to nEigen instead of through load cases and the envelope.
bool Eigenformen() { return bEigenJob + bKnickJob + bTHIII != 0; }

// After a step in picture mode 1: the envelope flag and the selector.
void Fall_gewaehlt() {
  Grenzlinie = Bild_LaFa == Grenzlinienfall ? 1 : 0;
  // Entry 0 of the selector switches the mode, so case numbers index the entries directly; the
  // envelope follows the last combination. With 3 cases and 2 combinations, case 4 marks entry 4
  // and the envelope entry 6.
  if (Bild_LaFa <= nLaFa + nLaKo) Auswahl_zeigen(Bild_LaFa);
  if (Grenzlinie) Auswahl_zeigen(nLaFa + nLaKo + 1);
}

void Art_gewaehlt() {
  // The factor table has the system picture ahead of the loads, so its index is one above
  // Bild_Art. This is a copy: a factor changed in mode 2 lives only in Zeichenfaktor_aktuell and
  // is replaced here at the next step.
  Zeichenfaktor_aktuell = Zeichenfaktor[Bild_Art + 1];
  Auswahl_zeigen(Bild_Art);  // entry 1 is "Lasten", then the kinds in their order
}

void Schritt_anfang() {
  Werkzeugseiten_aus();
  if (Dyn_Lasten) iZeitModus = 1;
}

void Drehung_setzen(double z, double y, double x) {
  Verschiebung[0] = Verschiebung[1] = Verschiebung[2] = 0.0;
  Drehung_z = z;
  Drehung_y = y;
  Drehung_x = x;
  Augabstand = Augabstand_parallel;
}

bool Raum() { return isRAHM || isFAWE; }

void Ansicht_fokussieren() {
  if (!pHauptrahmen) return;
  if (QWidget *w = pHauptrahmen->centralWidget()) {
    if (auto *s = w->findChild<CCOrvoView *>())
      s->setFocus(Qt::OtherFocusReason);
    else
      w->setFocus(Qt::OtherFocusReason);
  }
}

// Toggles a picture switch.
void umschalten(int &s) { s = s ? 0 : 1; }

}  // namespace

// At most one counter moves per call: Bild_LaFa for bracing pages and cases, Bild_Art for
// quantities, EL_Groesse for influence lines. Statuswahl_geaendert relies on the wrap rules here,
// because it sets the counter one below its target and then calls this.
void Bild_plus() {
  Schritt_anfang();
  if (Aussteifung_Modus) {
    if (++Bild_LaFa > 4) Bild_LaFa = 1;
  } else if (job_Berechnung != Job_Einflusslinien && Bilder_Modus == 1) {
    ++Bild_LaFa;
    if (Eigenformen()) {
      if (Bild_LaFa > nEigen) Bild_LaFa = 1;
      Auswahl_zeigen(Bild_LaFa);
    } else {
      if (Bild_LaFa >= 1000) Bild_LaFa = 1;
      // Past the last case the count jumps to the envelope, if there are results and envelope
      // rules. With 5 cases it runs from 5 over 6 to 999, the envelope number of the dialogs, and
      // then from 1000 to 1; without envelope rules 6 becomes 1 directly.
      if (Bild_LaFa > Bild_LaFa_Anzahl)
        Bild_LaFa = Ergebnisse() && nMaMi != 0 && Bild_LaFa <= Grenzlinienfall ? Grenzlinienfall : 1;
      // Takes back the jump just made, so with isFAWE the cases wrap to 1 without an envelope
      // stop.
      if (isFAWE && Bild_LaFa > 997) Bild_LaFa = 1;
      if (bIterJob && nFaelleGerechnet == 1 && Bild_LaFa > nEigen) Bild_LaFa = 1;
      Fall_gewaehlt();
    }
  } else if (job_Berechnung != Job_Einflusslinien && Bilder_Modus == 2) {
    if (++Bild_Art > Modus2_u) Bild_Art = Modus2_Lasten;
    Art_gewaehlt();
  }
  if (!Aussteifung_Modus && job_Berechnung == Job_Einflusslinien) {
    if (++EL_Groesse > 3) EL_Groesse = 1;
    Auswahl_zeigen(EL_Groesse);
  }
}

void Bild_minus() {
  Schritt_anfang();
  if (Aussteifung_Modus) {
    if (--Bild_LaFa <= 0) Bild_LaFa = 4;
  } else if (job_Berechnung != Job_Einflusslinien && Bilder_Modus == 1) {
    --Bild_LaFa;
    if (Eigenformen()) {
      if (Bild_LaFa <= 0) Bild_LaFa = nEigen;
      Auswahl_zeigen(Bild_LaFa);
    } else {
      // Going back from the first case, the first condition that fits decides: picture nEigen of a
      // single-case iteration, the same case when it is the only one, the last case with isFAWE,
      // else the envelope or, without it, the last case.
      if (Bild_LaFa <= 0) {
        if (bIterJob && nFaelleGerechnet == 1)
          Bild_LaFa = nEigen;
        else if (nLaFa + nLaKo == 1)
          Bild_LaFa = 1;
        else if (isFAWE)
          Bild_LaFa = Bild_LaFa_Anzahl;
        else
          Bild_LaFa = Ergebnisse() && nMaMi != 0 ? Grenzlinienfall : Bild_LaFa_Anzahl;
      }
      if (Bild_LaFa <= 0) Bild_LaFa = Grenzlinienfall;
      // Leaving the envelope backwards gives a number between the last case and the envelope,
      // which is pulled down to the last case: with 5 cases, 999 becomes 998 and then 5.
      if (Bild_LaFa < Grenzlinienfall && Bild_LaFa > Bild_LaFa_Anzahl) Bild_LaFa = Bild_LaFa_Anzahl;
      Fall_gewaehlt();
    }
    // The third-order run draws every load step on its own node coordinates.
    if (bTHIII && Ergebnisse()) Knotenkoordinaten_zuruecksetzen(Bild_LaFa);
  } else if (job_Berechnung != Job_Einflusslinien && Bilder_Modus == 2) {
    if (--Bild_Art <= 0) Bild_Art = Modus2_u;
    Art_gewaehlt();
  }
  if (!Aussteifung_Modus && job_Berechnung == Job_Einflusslinien) {
    if (--EL_Groesse <= 0) EL_Groesse = 3;
    Auswahl_zeigen(EL_Groesse);
  }
}

// Aims one entry short and lets Bild_plus take the last step, so a choice gets the same wrapping,
// envelope flag and selector mark as a step. Entry 3 sets Bild_LaFa to 2 and ends at 3; with 5
// cases, entry 6 sets 5, steps to 6 and becomes the envelope if there is one. Entry 0 changes the
// mode and ends on picture 1.
void Statuswahl_geaendert(int sel) {
  if (sel < 0) return;
  int c = 0;
  if (sel == 0) {
    Bilder_Modus = Bilder_Modus == 1 ? 2 : 1;
    Ergebnisauswahl_fuellen();
  } else {
    c = sel - 1;
  }
  if (Bilder_Modus == 1)
    Bild_LaFa = c;
  else
    Bild_Art = c;
  if (job_Berechnung == Job_Einflusslinien) EL_Groesse = sel == 0 ? 0 : sel - 1;
  Bild_plus();
  if (sel == 0) Auswahl_zeigen(1);
  Ansicht_erneuern();
  Ansicht_fokussieren();
}

void Zeichenfaktor_aendern(Faktoraenderung a) {
  if (!Liste_vorhanden(Platz_LAFA) && !Liste_vorhanden(Platz_LORD) && !Aussteifung_Modus) return;
  auto anwenden = [a](double &f) {
    switch (a) {
      case Faktoraenderung::groesser:
        f *= 1.25;
        break;
      case Faktoraenderung::kleiner:
        f /= 1.25;
        break;
      case Faktoraenderung::eins:
        f = 1.0;
        break;
    }
  };
  // Mode 1 changes the stored factors of the kinds from the loads on and spares the system
  // picture. Mode 2 changes only Zeichenfaktor_aktuell, so the table keeps its value. A factor of
  // 2 becomes 2.5 and with the opposite step 2 again.
  if (Bilder_Modus == 1)
    for (int k = Bildart_Lasten; k <= Bildart_Knotenkraefte; ++k) anwenden(Zeichenfaktor[k]);
  else
    anwenden(Zeichenfaktor_aktuell);
  Bild_neu();
}

void Bild_neu() {
  ScreenFaktor = 10.0;
  Zoom += 0.001;  // the view takes the screen factor over at its next pass
  Scroll_x = Scroll_y = 0;
  Seiten_Modus = RQ_Modus = 0;
}

void Bild_groesser() {
  ScreenFaktor = std::clamp(ScreenFaktor + 0.5, Screenfaktor_min, Screenfaktor_max);
  Scroll_x = Scroll_y = 0;
}

void Bild_kleiner() {
  ScreenFaktor = std::clamp(ScreenFaktor - 0.5, Screenfaktor_min, Screenfaktor_max);
  Scroll_x = Scroll_y = 0;
}

void Zeit_plus_minus(int d) {
  const auto &Schritt = Ansicht_Dienste().Studienschritt;
  if (iLastzugModus != 0) {
    Parameter_Schritt = 0;
    if (Schritt) Schritt(d);
    return;
  }
  if (Dyn_Lasten && Ergebnisse()) {
    iZeitModus = 1;
    Bilder_Modus = 1;
    Zeit += d * ZeitSchritt;
  } else {
    // A study counts its steps up in both directions.
    if (Parameter_Schritt >= 0) ++Parameter_Schritt;
    // The service gets the signed step although the counter above only rises. A negative
    // Parameter_Schritt stays as it is, which the rules of the time buttons read as no study to
    // step through.
    if (Schritt) Schritt(d);
  }
  // From here on Eigenformen no longer counts the run as third-order, so picture steps go through
  // load cases unless bEigenJob or bKnickJob is set.
  bTHIII = 0;
}

void Ansicht_drehen(int Achse, int Richtung) {
  double s[3] = {0.0, 0.0, 0.0};  // z, y, x
  if (Achse < 0 || Achse > 2) return;
  s[Achse] = Richtung < 0 ? -Drehschritt : Drehschritt;
  double z = 0, y = 0, x = 0;
  // Rotations about different axes do not combine by adding their angles, so the step is chained
  // with the current view. The results go to locals, and the globals change only when all three
  // are ready.
  Drehungen_verketten(s[0], s[1], s[2], Drehung_z, Drehung_y, Drehung_x, z, y, x);
  Drehung_z = z;
  Drehung_y = y;
  Drehung_x = x;
}

void Ansicht_Ursprung() { Drehung_setzen(Winkel_z0, Winkel_y0, Winkel_x0); }
void Ansicht_xy() { Drehung_setzen(0.0, 0.0, 0.0); }
void Ansicht_xz() { Drehung_setzen(0.0, 0.0, Viertel); }
void Ansicht_yz() { Drehung_setzen(Viertel, Viertel, 0.0); }

void Ergebnisauswahl_verbinden() {
  if (!Status_Combo) return;
  // The signal activated comes from a choice by the user and not from a program setting the index,
  // so marking an entry cannot start another step. Call this once per combo box: a second
  // connection would handle each choice twice, and entry 0 would switch the mode there and back.
  QObject::connect(Status_Combo, &QComboBox::activated, Status_Combo, [](int i) {
    Statuswahl_geaendert(i);
    if (pHauptrahmen) pHauptrahmen->Befehle_aktualisieren();
  });
}

void Bildbefehle_eintragen(std::vector<Befehlseintrag> &t) {
  // The table keeps these functions after this function has returned, so the actions and rules
  // must hold what they use by value or read globals; only B and Umschalter themselves may capture
  // by reference. A rule left out is stored as an empty function.
  auto B = [&t](int id, std::function<void()> Aktion, Regel aktiv = {}, Regel markiert = {}) {
    t.push_back({id, std::move(Aktion), std::move(aktiv), std::move(markiert)});
  };
  const std::function<void()> fehlt;  // the service of the command is not in the program yet
  const Regel R = Ergebnisse;
  const Regel hat_Lasten = [] { return Liste_vorhanden(Platz_LAFA) || Liste_vorhanden(Platz_LORD); };

  // ---- "Bilder" menu and the picture buttons of the main toolbar ----------------
  for (int id : {Bef_Blatteinteilung, Bef_Blatteinteilung_Leiste, Bef_Modul_Blatteinteilung})
    B(id, [] { Blattdialog_zeigen(pHauptrahmen); });
  B(Bef_Bild_einfuegen, Bild_einfuegen);
  // The refilled selector marks what the dialog chose, not its heading.
  const auto LaFa_Dialog = [] {
    Werkzeugseiten_aus();
    Bilder_Dialog_zeigen(pHauptrahmen);
    Ergebnisauswahl_fuellen();
    Auswahl_des_Bildes_zeigen();
  };
  const auto SG_Dialog = [] {
    Werkzeugseiten_aus();
    BilderS_Dialog_zeigen(pHauptrahmen);
    Ergebnisauswahl_fuellen();
    Auswahl_des_Bildes_zeigen();
  };
  B(Bef_Bilder_LaFa, LaFa_Dialog);
  B(Bef_ein_LaFa, LaFa_Dialog, hat_Lasten);
  B(Bef_Bilder_Schnittgroessen, SG_Dialog);
  B(
      Bef_eine_Schnittgroesse,
      [=] {
        SG_Dialog();
        pFenster = 0;
      },
      [=] { return hat_Lasten() && job_Berechnung <= 5; });
  // Stepping needs more than one picture. One case with one envelope rule counts as 2 once
  // first-order results exist, so the buttons are on; without results the same input has one case
  // to show and they are off. Other analyses with results pass even with a single case.
  const Regel Schritte = [] {
    return !((nLaFa + nLaKo + nMaMi <= 1 && job_Berechnung == Job_ThI) ||
             (nLaFa + nLaKo <= 1 && Ergebnisse_vorhanden == 0));
  };
  B(Bef_Bild_plus, Bild_plus, Schritte);
  B(Bef_Bild_minus, Bild_minus, Schritte);
  B(Bef_Bild_groesser, Bild_groesser);
  B(Bef_Bild_kleiner, Bild_kleiner);
  B(Bef_Bild_neu, Bild_neu);
  B(Bef_Zoombox, [] {
    Gummiband_Modus = 1;
    if (pHauptrahmen)
      if (auto *v = pHauptrahmen->findChild<CCOrvoView *>()) v->viewport()->setCursor(Qt::CrossCursor);
  });
  B(Bef_Hoch_Querformat, [] { Querformat = Querformat ? 0 : 1; });
  B(
      Bef_Graphik_ein_aus, [] { umschalten(Graphik_aus); }, {}, [] { return Graphik_aus != 0; });
  const Regel Zeitschritte = [] {
    if (Dyn_Lasten) return Ergebnisse() || Parameter_Schritt >= 0;
    return iLastzugModus != 0 || Parameter_Schritt >= 0;
  };
  B(
      Bef_Zeit_plus, [] { Zeit_plus_minus(1); }, Zeitschritte);
  B(
      Bef_Zeit_minus, [] { Zeit_plus_minus(-1); }, Zeitschritte);
  B(
      Bef_Zeit_plusplus,
      [] {
        if (Dyn_Lasten && Ergebnisse()) {
          iZeitModus = 2;
          Zeit = ZeitBeginn;
        } else if (Parameter_Schritt >= 0) {
          iZeitModus = 2;
        }
      },
      [] { return Dyn_Lasten ? Ergebnisse() : (iLastzugModus != 0 || Parameter_Schritt >= 0); });

  // ---- picture toolbar -----------------------------------------------------------
  B(
      Bef_Knotenschnittbild, [] { Knotenkraefte_zeigen = 1; },
      [] { return Werkzeug_vorhanden(Werkzeugart::Knotenkraefte); });
  B(
      Bef_Animation, [] { Perspektive_zeigen(pHauptrahmen); },
      [] { return Ergebnisse() || (!isORVO && !isROST); });
  const Regel Modus1_mit_Ergebnissen = [] { return Ergebnisse() && Bilder_Modus != 2; };
  B(
      Bef_Bilder_loeschen,
      [] { std::fill(Bild_ein + Bildart_System, Bild_ein + Bildart_Knotenkraefte + 1, 0); },
      Modus1_mit_Ergebnissen);
  // Stops at the deflection: the switches behind it, from the torsion slot to the node forces,
  // keep their state, while Bef_Bilder_loeschen above clears those too.
  B(
      Bef_alle_Bilder, [] { std::fill(Bild_ein, Bild_ein + Bildart_Biegelinie + 1, 1); },
      Modus1_mit_Ergebnissen);
  B(
      Bef_System_ein_aus,
      [] {
        umschalten(Bild_ein[Bildart_System]);
        umschalten(mit_System);
      },
      {}, [] { return Bild_ein[Bildart_System] == 0; });
  B(
      Bef_Lasten_ein_aus,
      [] {
        umschalten(Bild_ein[Bildart_Lasten]);
        Bild_Art = Modus2_Lasten;
      },
      [] {
        // With the loads in the system picture the separate loads picture goes.
        if (pFenster && Bild_ein[Bildart_Lasten]) {
          // This enable rule also changes state. Clearing the switch makes its own condition
          // false, so the redraw is asked for once and not at every later query.
          Bild_ein[Bildart_Lasten] = 0;
          Ansicht_erneuern();
        }
        return pFenster == 0;
      },
      [] { return pFenster == 0 && Bild_ein[Bildart_Lasten] == 0; });
  B(
      Bef_Qz_My,
      [] {
        // For isRAHM the w and u slots hold Qy and Mz, so this shows one bending axis and hides
        // the other; Bef_Qy_Mz does the reverse. The torsion slot is left as it is.
        Bild_ein[Bildart_N] = Bild_ein[Bildart_Q] = Bild_ein[Bildart_M] = 1;
        Bild_ein[Bildart_w] = Bild_ein[Bildart_u] = 0;
      },
      [] { return !isFAWE && Ergebnisse(); },
      [] {
        return !isFAWE && Ergebnisse() &&
               Bild_ein[Bildart_N] + Bild_ein[Bildart_Q] + Bild_ein[Bildart_M] == 0;
      });
  // A toggle of picture switch k: enabled by its rule, checked while the switch is off.
  auto Umschalter = [&](int id, int k, int Art, Regel aktiv) {
    B(
        id,
        [k, Art] {
          umschalten(Bild_ein[k]);
          Bild_Art = Art;
        },
        aktiv, [k, aktiv] { return aktiv() && Bild_ein[k] == 0; });
  };
  Umschalter(Bef_N_Linie, Bildart_N, Modus2_N, [] { return Ergebnisse() && !isROST; });
  Umschalter(Bef_Qz_Linie, Bildart_Q, Modus2_Q, [] { return Ergebnisse() && !isFAWE; });
  Umschalter(Bef_My_Linie, Bildart_M, Modus2_M, [] { return Ergebnisse() && !isFAWE; });
  // The deflection is switched off while the determinant method shows its load steps.
  B(
      Bef_Biegelinie,
      [] {
        Bild_ein[Bildart_Biegelinie] = Knick_Verfahren == 2 ? 0 : !Bild_ein[Bildart_Biegelinie];
        Bild_Art = Modus2_Biegelinie;
        iZeitModus = 1;
      },
      R, [] { return Ergebnisse() && Bild_ein[Bildart_Biegelinie] == 0; });
  B(
      Bef_Eigenform,
      [] {
        // Unlike Bef_Biegelinie this turns the picture on instead of toggling it; what toggles is
        // the member numbering and iZeitModus, where 0 becomes 1 and any other value 0.
        Bild_ein[Bildart_Biegelinie] = Knick_Verfahren == 2 ? 0 : 1;
        Bild_Art = Modus2_Biegelinie;
        umschalten(Stabnr_System);
        iZeitModus = iZeitModus == 0 ? 1 : 0;
      },
      R, [] { return Ergebnisse() && Bild_ein[Bildart_Biegelinie] == 0; });
  const Regel Rahmen3D = [] { return isRAHM && Ergebnisse(); };
  B(
      Bef_Qy_Mz,
      [] {
        Bild_ein[Bildart_N] = Bild_ein[Bildart_Q] = Bild_ein[Bildart_M] = 0;
        Bild_ein[Bildart_Verdrehung] = Bild_ein[Bildart_w] = Bild_ein[Bildart_u] = 1;
      },
      Rahmen3D,
      [=] {
        return Rahmen3D() && Bild_ein[Bildart_Verdrehung] + Bild_ein[Bildart_w] + Bild_ein[Bildart_u] == 0;
      });
  // Mt: the grillage draws its torsion moment in the place of N.
  B(
      Bef_Mt_Linie,
      [] {
        umschalten(Bild_ein[isROST ? Bildart_N : Bildart_Verdrehung]);
        Bild_Art = Modus2_Verdrehung;
      },
      [] { return Ergebnisse() && !isORVO && !isFAWE; },
      [] {
        return Ergebnisse() && !isORVO && !isFAWE && Bild_ein[isROST ? Bildart_N : Bildart_Verdrehung] == 0;
      });
  Umschalter(Bef_Qy_Linie, Bildart_w, Modus2_w, Rahmen3D);
  Umschalter(Bef_Mz_Linie, Bildart_u, Modus2_u, Rahmen3D);
  B(
      Bef_Textfeld_ein_aus,
      [] {
        umschalten(Textfeld_ein);
        if (Textfeld_ein) Textfeld_lesen();
      },
      [] { return !ListeTEXT.empty(); }, [] { return !ListeTEXT.empty() && Textfeld_ein != 0; });
  B(Bef_Zeichenfaktor_plus, [] { Zeichenfaktor_aendern(Faktoraenderung::groesser); });
  B(Bef_Zeichenfaktor_minus, [] { Zeichenfaktor_aendern(Faktoraenderung::kleiner); });
  B(Bef_Zeichenfaktor_eins, [] { Zeichenfaktor_aendern(Faktoraenderung::eins); });
  B(
      Bef_Umschaltung_LaFa_SG,
      [] {
        Bilder_Modus = Bilder_Modus == 1 ? 2 : 1;
        Ergebnisauswahl_fuellen();
        Auswahl_des_Bildes_zeigen();
      },
      R);
  B(
      Bef_Stabfarben, [] { Stabfarben = Stabfarben ? 0 : 1; },
      [] {
        // Sum and product stand for "or" and "and": members or links must exist, and both further
        // lists as well. Members present but Platz_STAM missing gives 1 * 1 * 0, and the button is
        // off.
        return (Liste_vorhanden(Platz_STAB) + Liste_vorhanden(Platz_LINK)) * Liste_vorhanden(Platz_QULI) *
                   Liste_vorhanden(Platz_STAM) !=
               0;
      },
      [] { return Stabfarben != 0; });

  // ---- 3D toolbar: the rotation buttons have no rule, the stored views need space
  B(Bef_zrot_plus, [] { Ansicht_drehen(0, 1); });
  B(Bef_zrot_minus, [] { Ansicht_drehen(0, -1); });
  B(Bef_yrot_plus, [] { Ansicht_drehen(1, 1); });
  B(Bef_yrot_minus, [] { Ansicht_drehen(1, -1); });
  B(Bef_xrot_plus, [] { Ansicht_drehen(2, 1); });
  B(Bef_xrot_minus, [] { Ansicht_drehen(2, -1); });
  B(Bef_Ursprungszustand, Ansicht_Ursprung, Raum);
  B(Bef_xy_Ebene, Ansicht_xy, Raum);
  B(Bef_xz_Ebene, Ansicht_xz, Raum);
  B(Bef_yz_Ebene, Ansicht_yz, Raum);

  // ---- blank pages and raster ----------------------------------------------------
  B(Bef_Leerseiten, [] {
    Leerseite = 1;
    Leerseite = Leerseite_Dialog_zeigen(pHauptrahmen) == 1 ? 1 : 0;
  });
  B(
      Bef_Raster,
      [] {
        // Leaving the dialog without confirming switches the raster off, so the same button serves
        // to end it; Leerseite ends at 0 either way.
        if (Leerseite_Dialog_zeigen(pHauptrahmen) != 1) Raster = 0;
        Leerseite = 0;
      },
      {}, [] { return Raster != 0; });
}
