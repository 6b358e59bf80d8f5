// Commands of the "Datei" menu that act on the input file.
#include "shell/Dateimenue.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "ablauf/Blockbearbeitung.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Startaufgabe.h"
#include "drawing/Seitenmodus.h"
#include "model/Blocklisten.h"
#include "model/Eingabedatei.h"
#include "shell/Befehlsnummern.h"
#include "shell/MainFrm.h"

namespace {
// The recent-inputs items that may be chosen, as the menu last showed them.
bool Beispiel_waehlbar[10] = {};

// The flags are written before Befehle_aktualisieren because the update rules of the ten items
// read them. The array counts from 0, the Beispiel functions from 1.
void Beispiele_aktualisieren(CMainFrame &f) {
  for (int i = 0; i < 10; ++i) {
    std::string Text;
    bool waehlbar = false;
    // When no text is delivered, the item keeps the one it has.
    if (Beispiel_Menuetext(i + 1, Text, waehlbar))
      f.Befehl(Beispiel_Befehle[i])->setText(QString::fromStdString(Text));
    Beispiel_waehlbar[i] = waehlbar;
  }
  f.Befehle_aktualisieren();
}

// The tool pages give way to the result sheet before an input is begun or opened.
void Werkzeugseiten_aus() { Seiten_Modus = EMS_Modus = RQ_Modus = 0; }
}  // namespace

bool Eingabe_aufgeben_erlaubt() {
  if (!Eingabe_ungesichert()) return true;
  const std::string Name = Eingabedatei_Name.empty() ? std::string("Die neue Eingabe") : Eingabedatei_Name;
  QMessageBox b(QMessageBox::Question, "Tramino",
                QString::fromStdString(Name + "\nwurde geändert. Sollen die Änderungen gesichert werden?"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, pHauptrahmen);
  b.button(QMessageBox::Yes)->setText("Ja");
  b.button(QMessageBox::No)->setText("Nein");
  b.button(QMessageBox::Cancel)->setText("Abbrechen");
  b.setDefaultButton(QMessageBox::Yes);
  // Escape counts as Cancel and so ends in the default branch, which keeps the input.
  b.setEscapeButton(QMessageBox::Cancel);
  switch (b.exec()) {
    case QMessageBox::Yes:
      // Saving must report success and also leave nothing unsaved; otherwise the caller must not
      // discard the input.
      return Dateibefehl_ausfuehren(Datei_sichern) != 0 && !Eingabe_ungesichert();
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

void Dateibefehle_eintragen(CMainFrame &f) {
  f.Befehl_setzen(Bef_Neu, [] {
    if (!Eingabe_aufgeben_erlaubt()) return;
    // The page modes are noted before they are cleared, so that an aborted start task can put the
    // user back on the same tool page.
    const int Seiten[3] = {Seiten_Modus, EMS_Modus, RQ_Modus};
    Werkzeugseiten_aus();
    Dateibefehl_ausfuehren(Datei_neu);
    if (Startaufgabe_abgebrochen()) Seiten_Modus = Seiten[0], EMS_Modus = Seiten[1], RQ_Modus = Seiten[2];
  });
  f.Befehl_setzen(Bef_Oeffnen, [] {
    if (!Eingabe_aufgeben_erlaubt()) return;
    Werkzeugseiten_aus();
    Dateibefehl_ausfuehren(Datei_oeffnen);
  });
  // The second function is the update rule: saving needs a loaded input, while "save as" below
  // only needs a KNOT block.
  f.Befehl_setzen(
      Bef_Sichern, [] { Dateibefehl_ausfuehren(Datei_sichern); }, [] { return Eingabe_geladen != 0; });
  f.Befehl_setzen(
      Bef_Sichern_unter, [] { Dateibefehl_ausfuehren(Datei_sichern_unter); },
      [] { return Block_vorhanden[Platz_KNOT] != 0; });
  // The index is captured by value, since the handlers run long after the loop has ended.
  for (int i = 0; i < 10; ++i)
    f.Befehl_setzen(
        Beispiel_Befehle[i],
        [i] {
          if (Eingabe_aufgeben_erlaubt()) Beispiel_oeffnen(i + 1);
        },
        [i] { return Beispiel_waehlbar[i]; });
  Beispiele_aktualisieren(f);
  // The list of recent inputs can change while the program runs, so texts and flags are fetched
  // again each time the menu is about to open.
  if (QMenu *m = f.findChild<QMenu *>("Beispiele"))
    QObject::connect(m, &QMenu::aboutToShow, &f, [&f] { Beispiele_aktualisieren(f); });
}
