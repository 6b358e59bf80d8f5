// The command table of the main frame: handlers and enable and check rules of the file,
// edit, help, structure-type, input, list, print, tool and analysis commands.
#include "shell/Befehle.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "analysis/ui/Optionen.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateibefehle.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "pictures/Seitenmodus.h"
#include "results/Auswertestand.h"
#include "shell/Berechnen.h"
#include "shell/Dateimenue.h"
#include "shell/DlgFileRW.h"
#include "shell/DlgFileRW_Regeln.h"
#include "shell/MainFrm.h"
#include "shell/cOrvoView.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Querschnitt.h"
#include "stressstrain/Varnok_Zustand.h"

bool Liste_vorhanden(int Platz) { return Platz >= 0 && Platz < Blockplaetze && Block_vorhanden[Platz] != 0; }

bool Stabwerk_vorhanden() { return Block_vorhanden[Platz_STAB] + Block_vorhanden[Platz_LINK] != 0; }

namespace {

using Regel = std::function<bool()>;

Regel hat(int Platz) {
  return [Platz] { return Liste_vorhanden(Platz); };
}

// The completeness of the input that a calculation needs, as the update of the load
// command computes it: each term is the presence value of its list.
int Vollstaendigkeit() {
  const int *b = Block_vorhanden;
  return (b[Platz_STAB] + b[Platz_LINK]) * b[Platz_KNOT] * (b[Platz_AUFL] + b[Platz_FEDE] + b[Platz_BETT]) *
         (b[Platz_LAFA] + b[Platz_LORD]);
}

// Empties a work file; nothing when the work folder is refused.
void Datei_leeren(const std::filesystem::path &Pfad) {
  if (Pfad.empty()) return;
  std::ofstream f(Pfad, std::ios::trunc);
}

// "Protokolle > Liste Anhang löschen": the tool list of the reinforced-concrete tool
// and the list appendix become empty; the appendix stream is left closed.
void Anhang_loeschen() {
  Datei_leeren(Arbeitsdatei("Tramino_RQ.txt"));
  if (fileListe) {
    std::fclose(fileListe);
    fileListe = nullptr;
  }
  Datei_leeren(Liste_Anhang_Name.empty() ? Arbeitsdatei("Tramino_list.txt")
                                         : std::filesystem::path(Liste_Anhang_Name));
  Liste_Anhang_voll = 0;
}

// "? > Eingabehinweise": the help file in the help folder.
void Eingabehinweise() {
  const QString Ordner = Hilfe_Ordner.empty() ? QCoreApplication::applicationDirPath() + "/HilfeDateien/"
                                              : QString::fromStdString(Hilfe_Ordner);
  const QString Datei = Ordner + "Tramino_Hilfe.chm";
  if (QFileInfo::exists(Datei) && QDesktopServices::openUrl(QUrl::fromLocalFile(Datei))) return;
  Meldung_zeigen(Meldung_Information,
                 "Hinweis:", "Die Hilfedatei ist nicht vorhanden:\n" + Datei.toStdString());
}

// Whether the view has the modeless window of the kind (its part is in the program).
bool Werkzeug_da(Werkzeugart Art) {
  if (!pHauptrahmen || !pHauptrahmen->m_wndSplitter) return false;
  const auto *v = qobject_cast<const CCOrvoView *>(pHauptrahmen->m_wndSplitter->widget(0));
  if (!v) return false;
  switch (Art) {
    case Werkzeugart::Liste:
      return v->m_pEingabe != nullptr;
    case Werkzeugart::Knotenkraefte:
      return v->m_pKnotenkraefte != nullptr;
    case Werkzeugart::Rechner:
      return v->m_pRechner != nullptr;
    case Werkzeugart::Stahlbeton:
      return v->m_pMkapp != nullptr;
  }
  return false;
}

// list k: the list window shows list kind k.
std::function<void()> Liste(int k) {
  return [k] {
    Liste_zeigen = 1;
    Liste_Art = k;
  };
}

// Prints one list: bit n and the mark that something was chosen.
void Drucken(int n) {
  Druck_Auswahl = 0;
  Bit_setzen(n, &Druck_Auswahl);
  Bit_setzen(5, &Druck_Auswahl);
}

// A structure-type command: names the type in the title and starts a new input of it.
void Strukturtyp_waehlen(int &Typ, const char *Titel) {
  isORVO = isROST = isFAWE = isRAHM = 0;
  Typ = 1;
  if (pHauptrahmen) {
    pHauptrahmen->setWindowTitle(QString::fromUtf8(Titel));
    if (isFAWE) pHauptrahmen->Leiste3D_zeigen();
  }
  Dateibefehl_ausfuehren(Datei_neu);
}

std::vector<Befehlseintrag> Tabelle_anlegen() {
  std::vector<Befehlseintrag> t;
  auto B = [&t](int id, std::function<void()> Aktion, Regel aktiv = {}, Regel markiert = {}) {
    t.push_back({id, std::move(Aktion), std::move(aktiv), std::move(markiert)});
  };
  const std::function<void()> fehlt;  // the service of the command is not in the program yet

  // ---- Datei: new, open, save, save as and the recent inputs are the file menu's ----
  B(
      32948, [] { Metafile_sichern = 1; }, [] { return Ansicht_Dienste().Seite_exportieren != nullptr; });
  B(32968, [] { Zwischenablage_kopieren = 1; });
  // The print commands hand a selection to the view's next pass, which runs the print job.
  const Regel Druckauftrag = [] { return Ansicht_Dienste().Drucken != nullptr; };
  B(
      32931, [] { Druckauswahl_Dialog_zeigen(pHauptrahmen); }, Druckauftrag);
  B(57607, fehlt);  // print the drawing
  B(
      32820, [] { Drucken(2); },
      [=] { return Druckauftrag() && (Ergebnisse_vorhanden != 0 || Seiten_Modus == 2); });
  B(
      32819, [] { Drucken(3); }, [=] { return Druckauftrag() && RQ_Modus == 0; });
  B(
      32929, [] { Drucken(4); }, [=] { return Druckauftrag() && Liste_Anhang_voll != 0; });
  B(57609, fehlt);  // print preview
  B(57606, fehlt);  // printer set-up

  // ---- Bearbeiten: undo and cut do nothing and stay disabled ------------------
  B(57643, fehlt);
  B(57635, fehlt);
  B(57634, fehlt);  // copy a marked rectangle: with the view's rubber band
  B(57637, fehlt);  // insert the clipboard picture: with the inserted picture of the sheet

  // ---- ? -------------------------------------------------------------------------
  B(32821, Eingabehinweise);
  B(
      32903,
      [] {
        if (Tipp_Liste != 0) Tipp_zeigen = 1;
      },
      [] { return Tipp_Liste != 0 && Werkzeug_da(Werkzeugart::Liste); });

  // ---- structure types ------------------------------------------------------------
  B(
      32870, [] { Strukturtyp_waehlen(isORVO, "Tramino  - 2D Stabwerk"); }, {}, [] { return isORVO != 0; });
  B(
      32871, [] { Strukturtyp_waehlen(isROST, "Tramino - 2D Trägerrost"); }, {}, [] { return isROST != 0; });
  B(
      32872, [] { Strukturtyp_waehlen(isFAWE, "Tramino - 3D Fachwerk"); }, {}, [] { return isFAWE != 0; });
  B(
      32891, [] { Strukturtyp_waehlen(isRAHM, "Tramino - 3D Stabwerk"); }, {}, [] { return isRAHM != 0; });

  // ---- input commands: they open the block editor; menu item and button share the rules
  auto Eingabe = [&](std::initializer_list<int> ids, Regel aktiv, int Platz) {
    for (int id : ids) B(id, fehlt, aktiv, hat(Platz));
  };
  const Regel immer, Knoten = hat(Platz_KNOT), Staebe = hat(Platz_STAB);
  const Regel Stab_kein_Fachwerk = [] { return !isFAWE && Liste_vorhanden(Platz_STAB); };
  Eingabe({32789, 32842}, immer, Platz_KNOT);
  Eingabe({32794, 32843}, Knoten, Platz_STAB);
  Eingabe({32790, 32844}, Knoten, Platz_AUFL);
  Eingabe({32796, 32876}, Knoten, Platz_FEDE);
  Eingabe({32801}, Stab_kein_Fachwerk, Platz_BETT);
  Eingabe({32795}, Stab_kein_Fachwerk, Platz_MECH);
  Eingabe({32847}, Staebe, Platz_MECH);
  Eingabe({32802}, Knoten, Platz_LINK);
  Eingabe({32797, 32848}, Staebe, Platz_MALI);
  Eingabe({32908, 32907}, Staebe, Platz_STAM);
  Eingabe({32799, 32845}, Staebe, Platz_QULI);
  B(32841, fehlt, [] { return false; });
  B(32865, fehlt);
  // The load command's update also says whether a calculation may start.
  B(
      32822, fehlt,
      [] {
        Eingabe_vollstaendig = Vollstaendigkeit();
        return Liste_vorhanden(Platz_KNOT);
      },
      [] { return Liste_vorhanden(Platz_LAFA) && !Liste_vorhanden(Platz_LORD); });
  B(
      32824, fehlt, [] { return nLaFa > 0; }, hat(Platz_MAMI));
  B(
      32840, fehlt,
      [] { return !bLFGP && !isFAWE && (Liste_vorhanden(Platz_STAB) || Liste_vorhanden(Platz_LINK)); },
      hat(Platz_LORD));
  B(32846, fehlt, hat(Platz_KNOT), hat(Platz_LAFA));

  // ---- Dynamik: input and tools ----------------------------------------------------
  B(32938, fehlt, [] { return Liste_vorhanden(Platz_KNOT) && Stabwerk_vorhanden(); });
  B(32990, fehlt, hat(Platz_MASS));
  B(32992, [] {
    Meldung_zeigen(
        Meldung_Warnung, "Hinweise",
        "Im Menü <Lasten ...> ist innerhalb eines Lastfalles zunächst die Art der Erregung vorzugeben\n\n"
        "Im Menü <Dynamik>Dyn.Erregung>Dyn.Daten> sind bei Bedarf weitere Dynamik-Daten einzugeben");
  });
  B(32947, fehlt,
    [] { return Liste_vorhanden(Platz_KNOT) && Stabwerk_vorhanden() && Liste_vorhanden(Platz_MASS); });
  B(32911, fehlt);  // single-mass oscillator

  // ---- Protokolle --------------------------------------------------------------------
  B(32922, fehlt, Stabwerk_vorhanden);
  B(32961, fehlt, Stabwerk_vorhanden);
  B(32918, fehlt);  // protocol dialog
  B(32880, fehlt, {}, [] { return false; });
  // The lists open in the list window at the view's next pass.
  const Regel Listenfenster = [] { return Werkzeug_da(Werkzeugart::Liste); };
  B(32833, Liste(8), Listenfenster);
  B(32894, Liste(1), [=] { return Listenfenster() && Ergebnisse_vorhanden != 0; });
  B(32849, Liste(1), [=] { return Listenfenster() && Eingabe_geladen != 0; });
  const auto Fehlerliste = [] {
    Fehlerliste_zeigen = 1;
    Liste_Art = 2;
  };
  B(32859, Fehlerliste, Listenfenster);
  B(32860, Fehlerliste, [=] { return Listenfenster() && !ListeMeldung.empty(); });
  B(32937, Liste(7), [=] { return Listenfenster() && Liste_Anhang_voll != 0; });
  B(32936, Anhang_loeschen, [] { return Liste_Anhang_voll != 0; });
  B(32994, fehlt, {}, [] { return Raster != 0; });  // with the blank-page dialog

  // ---- Extras and the module toolbar -------------------------------------------------
  const Regel Rechner = [] { return Werkzeug_da(Werkzeugart::Rechner); };
  B(
      32791, [] { Rechner_zeigen = 1; }, Rechner);
  B(
      32906, [] { Rechner_zeigen = 1; }, Rechner);
  B(32984, Liste(9), Listenfenster);
  for (int id : {32793, 32987, 32965, 32966, 32949, 32993, 32998, 33001, 33002, 33003}) B(id, fehlt);
  B(32974, [] {
    // Back from the tool pages to the result sheet; the module keeps no results.
    Varnok_Ergebnisse[0] = 0;
    Seiten_Modus = 0;
    Materialkatalog_anlegen(1, 0, 1.0, 1.0);
    Varnok_Felder_anlegen(1);
  });
  B(32977, fehlt);
  B(32975, Liste(1), [=] { return Listenfenster() && Seiten_Modus == 2 && Varnok_Ergebnisse[0] != 0; });
  B(32976, fehlt);

  // ---- Statik and Dynamik analyses -----------------------------------------------------
  Berechnungsbefehle_eintragen(t);
  return t;
}

// Re-evaluates the rules once after a repaint of a view (queued, outside the paint).
class Nachzeichnen : public QObject {
 public:
  Nachzeichnen(CMainFrame &r) : QObject(&r), Rahmen(&r) {}
  // A view paints into its viewport when it scrolls.
  void beobachten(QWidget *w) {
    if (!w) return;
    w->installEventFilter(this);
    if (auto *s = qobject_cast<QAbstractScrollArea *>(w)) s->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Paint && !angefordert) {
      angefordert = true;
      QTimer::singleShot(0, this, [this] {
        angefordert = false;
        if (Rahmen) Rahmen->Befehle_aktualisieren();
      });
    } else if (e->type() == QEvent::ChildAdded && o == Rahmen->m_wndSplitter) {
      // A new pane of the split view, watched once it is made.
      if (auto *w = qobject_cast<QWidget *>(static_cast<QChildEvent *>(e)->child()))
        QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(w)] { beobachten(p); });
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QPointer<CMainFrame> Rahmen;
  bool angefordert = false;
};

}  // namespace

const std::vector<Befehlseintrag> &Befehlstabelle() {
  static const std::vector<Befehlseintrag> t = Tabelle_anlegen();
  return t;
}

const Befehlseintrag *Befehl_suchen(int id) {
  for (const auto &e : Befehlstabelle())
    if (e.id == id) return &e;
  return nullptr;
}

void Befehle_einrichten(CMainFrame &Rahmen) {
  for (const auto &e : Befehlstabelle()) Rahmen.Befehl_setzen(e.id, e.Aktion, e.aktiv, e.markiert);
  Dateibefehle_eintragen(Rahmen);
  auto *n = new Nachzeichnen(Rahmen);
  if (QSplitter *s = Rahmen.m_wndSplitter) {
    n->beobachten(s);
    for (int i = 0; i < s->count(); ++i) n->beobachten(s->widget(i));
  }
}
