// Commands of the "Datei" menu that act on the input file.
#include "shell/Dateimenue.h"

#include <QAction>
#include <QMenu>

#include "ablauf/Dateibefehle.h"
#include "drawing/Seitenmodus.h"
#include "model/Blocklisten.h"
#include "shell/Befehlsnummern.h"
#include "shell/MainFrm.h"

namespace {
// The recent-inputs items that may be chosen, as the menu last showed them.
bool Beispiel_waehlbar[10] = {};

void Beispiele_aktualisieren(CMainFrame &f) {
  for (int i = 0; i < 10; ++i) {
    std::string Text;
    bool waehlbar = false;
    if (Beispiel_Menuetext(i + 1, Text, waehlbar))
      f.Befehl(Beispiel_Befehle[i])->setText(QString::fromStdString(Text));
    Beispiel_waehlbar[i] = waehlbar;
  }
  f.Befehle_aktualisieren();
}

// The tool pages give way to the result sheet before an input is begun or opened.
void Werkzeugseiten_aus() { Seiten_Modus = EMS_Modus = RQ_Modus = 0; }
}  // namespace

void Dateibefehle_eintragen(CMainFrame &f) {
  f.Befehl_setzen(Bef_Neu, [] {
    Werkzeugseiten_aus();
    Dateibefehl_ausfuehren(Datei_neu);
  });
  f.Befehl_setzen(Bef_Oeffnen, [] {
    Werkzeugseiten_aus();
    Dateibefehl_ausfuehren(Datei_oeffnen);
  });
  f.Befehl_setzen(
      Bef_Sichern, [] { Dateibefehl_ausfuehren(Datei_sichern); }, [] { return Eingabe_geladen != 0; });
  f.Befehl_setzen(
      Bef_Sichern_unter, [] { Dateibefehl_ausfuehren(Datei_sichern_unter); },
      [] { return Block_vorhanden[Platz_KNOT] != 0; });
  for (int i = 0; i < 10; ++i)
    f.Befehl_setzen(
        Beispiel_Befehle[i], [i] { Beispiel_oeffnen(i + 1); }, [i] { return Beispiel_waehlbar[i]; });
  Beispiele_aktualisieren(f);
  if (QMenu *m = f.findChild<QMenu *>("Beispiele"))
    QObject::connect(m, &QMenu::aboutToShow, &f, [&f] { Beispiele_aktualisieren(f); });
}
