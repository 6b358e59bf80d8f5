// The command table of the main frame: handlers and enable and check rules of the file,
// edit, help, structure-type, input, list, print, tool and analysis commands.
#include "shell/Befehle.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ablauf/Blockbearbeitung.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Ergebnisdatei.h"
#include "ablauf/Listenwerkzeuge.h"
#include "ablauf/Startaufgabe.h"
#include "analysis/Auswertestand.h"
#include "analysis/ui/Optionen.h"
#include "design/MKappa.h"
#include "design/ui/LinEFS_Dlg.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenzustand.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Toolbox.h"
#include "listen/Ergebnisliste.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "pictures/Ergebnisauswahl.h"
#include "pictures/Zeichnen.h"
#include "results/ui/Protokoll.h"
#include "shell/Ansichtsdienste.h"
#include "shell/Befehlsnummern.h"
#include "shell/Berechnen.h"
#include "shell/Bildbefehle.h"
#include "shell/Bildeinfuegen.h"
#include "shell/Dateimenue.h"
#include "shell/DlgFileRW.h"
#include "shell/DlgFileRW_Regeln.h"
#include "shell/HauptDlg.h"
#include "shell/MainFrm.h"
#include "shell/Werkzeugbefehle.h"
#include "shell/cOrvoView.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Querschnitt.h"
#include "stressstrain/Varnok_Zustand.h"

bool Liste_vorhanden(int Platz) { return Platz >= 0 && Platz < Blockplaetze && Block_vorhanden[Platz] != 0; }

bool Stabwerk_vorhanden() { return Block_vorhanden[Platz_STAB] + Block_vorhanden[Platz_LINK] != 0; }

bool Werkzeug_vorhanden(Werkzeugart Art) {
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
  Listendatei_geschrieben();
}

// "? > Eingabehinweise": the program's own guide from the help folder, in a window of
// its own beside the sheet (the block editor shows the help of each block).
void Eingabehinweise() {
  static QPointer<QDialog> Fenster;
  const QString Ordner = Hilfe_Ordner.empty() ? QCoreApplication::applicationDirPath() + "/HilfeDateien/"
                                              : QString::fromStdString(Hilfe_Ordner);
  const QString Datei = QDir(Ordner).filePath(Anleitung_Datei);
  if (!QFileInfo::exists(Datei)) {
    Meldung_zeigen(Meldung_Information, "Hinweis:",
                   "Die Anleitung ist nicht vorhanden:\n" + Datei.toStdString() +
                       "\nDie Hilfe zu jedem Block zeigt der Block-Editor über seinem Text.");
    return;
  }
  if (!Fenster) {
    Fenster = new QDialog(pHauptrahmen);
    Fenster->setObjectName("Anleitung");
    Fenster->setAttribute(Qt::WA_DeleteOnClose);
    Fenster->setWindowTitle("Tramino - Anleitung");
    auto *l = new QVBoxLayout(Fenster);
    auto *t = new QTextBrowser(Fenster);
    t->setOpenExternalLinks(true);
    l->addWidget(t);
    // Room for the text, within a 1280 x 800 screen.
    const QRect s = Fenster->screen() ? Fenster->screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    Fenster->resize(std::min(900, s.width() - 40), std::min(700, s.height() - 60));
  }
  auto *t = Fenster->findChild<QTextBrowser *>();
  t->setSearchPaths({Ordner});
  t->setSource(QUrl::fromLocalFile(Datei), QTextDocument::MarkdownResource);
  Fenster->show();
  Fenster->raise();
  Fenster->activateWindow();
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
  if (!Eingabe_aufgeben_erlaubt()) return;
  const int vorher[4] = {isORVO, isROST, isFAWE, isRAHM};
  const QString Titel_vorher = pHauptrahmen ? pHauptrahmen->windowTitle() : QString();
  isORVO = isROST = isFAWE = isRAHM = 0;
  Typ = 1;
  if (pHauptrahmen) {
    pHauptrahmen->setWindowTitle(QString::fromUtf8(Titel));
    if (isFAWE) pHauptrahmen->Leiste3D_zeigen();
  }
  Dateibefehl_ausfuehren(Datei_neu);
  if (!Startaufgabe_abgebrochen()) return;
  // Cancelled: the input in hand keeps its type and its title.
  isORVO = vorher[0], isROST = vorher[1], isFAWE = vorher[2], isRAHM = vorher[3];
  if (pHauptrahmen) {
    pHauptrahmen->setWindowTitle(Titel_vorher);
    pHauptrahmen->Befehle_aktualisieren();
  }
}

std::vector<Befehlseintrag> Tabelle_anlegen() {
  std::vector<Befehlseintrag> t;
  auto B = [&t](int id, std::function<void()> Aktion, Regel aktiv = {}, Regel markiert = {}) {
    t.push_back({id, std::move(Aktion), std::move(aktiv), std::move(markiert)});
  };
  const std::function<void()> fehlt;  // the service of the command is not in the program yet

  // ---- Datei: new, open, save, save as and the recent inputs are the file menu's ----
  B(
      Bef_Bild_Metafile, [] { Metafile_sichern = 1; },
      [] { return Ansicht_Dienste().Seite_exportieren != nullptr; });
  B(Bef_Bild_Zwischenablage, [] { Zwischenablage_kopieren = 1; });
  // The print commands hand a selection to the view's next pass, which runs the print job.
  const Regel Druckauftrag = [] { return Ansicht_Dienste().Drucken != nullptr; };
  B(
      Bef_Drucken_Auswahl, [] { Druckauswahl_Dialog_zeigen(pHauptrahmen); }, Druckauftrag);
  // The drawing page: the view's next pass runs the print job of bit 1.
  const Regel Seite_da = [=] { return Druckauftrag() && (nKnot > 0 || Leerseite != 0 || Seiten_Modus != 0); };
  B(
      Bef_Drucken,
      [] {
        Druck_Auswahl = 0;
        Bit_setzen(1, &Druck_Auswahl);
        Bit_setzen(5, &Druck_Auswahl);
      },
      Seite_da);
  B(
      Bef_Drucken_Ergebnisse, [] { Drucken(2); },
      [=] { return Druckauftrag() && (Ergebnisse_vorhanden != 0 || Seiten_Modus == 2); });
  B(
      Bef_Drucken_Eingabeliste, [] { Drucken(3); }, [=] { return Druckauftrag() && RQ_Modus == 0; });
  B(
      Bef_Drucken_Anhang, [] { Drucken(4); }, [=] { return Druckauftrag() && Liste_Anhang_voll != 0; });
  B(Bef_Seitenansicht, Seitenansicht_zeigen, Seite_da);
  B(Bef_Druckereinrichtung, Druckereinrichtung_zeigen, Druckauftrag);

  // ---- Bearbeiten: undo and cut do nothing and stay disabled ------------------
  B(Bef_Rueckgaengig, fehlt);
  B(Bef_Ausschneiden, fehlt);
  // Copy: the next rubber band in the view marks the rectangle for the clipboard.
  B(
      Bef_Kopieren, [] { Gummiband_Modus = 2; }, [] { return nKnot > 0 || Leerseite != 0; });
  B(Bef_Einfuegen, Zwischenablage_einfuegen_umschalten);

  // ---- ? -------------------------------------------------------------------------
  B(Bef_Eingabehinweise, Eingabehinweise);
  B(
      Bef_Tipp_Liste,
      [] {
        if (Tipp_Liste != 0) Tipp_zeigen = 1;
      },
      [] { return Tipp_Liste != 0 && Werkzeug_vorhanden(Werkzeugart::Liste); });

  // ---- structure types ------------------------------------------------------------
  B(
      Bef_Typ_Stabwerk2D, [] { Strukturtyp_waehlen(isORVO, "Tramino  - 2D Stabwerk"); }, {},
      [] { return isORVO != 0; });
  B(
      Bef_Typ_Traegerrost, [] { Strukturtyp_waehlen(isROST, "Tramino - 2D Trägerrost"); }, {},
      [] { return isROST != 0; });
  B(
      Bef_Typ_Fachwerk3D, [] { Strukturtyp_waehlen(isFAWE, "Tramino - 3D Fachwerk"); }, {},
      [] { return isFAWE != 0; });
  B(
      Bef_Typ_Stabwerk3D, [] { Strukturtyp_waehlen(isRAHM, "Tramino - 3D Stabwerk"); }, {},
      [] { return isRAHM != 0; });

  // ---- input commands: they open the block editor; menu item and button share the rules
  auto Eingabe = [&](std::initializer_list<int> ids, const Regel &aktiv, int Platz, int Block) {
    for (int id : ids)
      B(
          id, [Block] { Block_uebernehmen(Block); }, aktiv, hat(Platz));
  };
  const Regel immer, Knoten = hat(Platz_KNOT), Staebe = hat(Platz_STAB);
  const Regel Stab_kein_Fachwerk = [] { return !isFAWE && Liste_vorhanden(Platz_STAB); };
  Eingabe({Bef_System_Knoten, Bef_Eingabe_Knoten}, immer, Platz_KNOT, Block_KNOT);
  Eingabe({Bef_System_Stab_Indizes, Bef_Eingabe_Staebe}, Knoten, Platz_STAB, Block_STAB);
  Eingabe({Bef_System_starre_Lager, Bef_Eingabe_Lager}, Knoten, Platz_AUFL, Block_AUFL);
  Eingabe({Bef_System_Federn, Bef_Eingabe_Federn}, Knoten, Platz_FEDE, Block_FEDE);
  Eingabe({Bef_System_Bettung}, Stab_kein_Fachwerk, Platz_BETT, Block_BETT);
  Eingabe({Bef_System_Gelenke}, Stab_kein_Fachwerk, Platz_MECH, Block_MECH);
  Eingabe({Bef_Eingabe_Gelenke}, Staebe, Platz_MECH, Block_MECH);
  Eingabe({Bef_System_Link_Knoten}, Knoten, Platz_LINK, Block_LINK);
  Eingabe({Bef_System_Material_Liste, Bef_Eingabe_Materialien}, Staebe, Platz_MALI, Block_MALI);
  Eingabe({Bef_System_Stabmaterialien, Bef_Eingabe_Stabmaterialien}, Staebe, Platz_STAM, Block_STAM);
  Eingabe({Bef_System_Querschnitte, Bef_Eingabe_Querschnitte}, Staebe, Platz_QULI, Block_QULI);
  B(
      Bef_System_Struktur, [] { Block_uebernehmen(Block_STRU); }, [] { return false; });
  B(Bef_System_Bemassung, [] { Block_uebernehmen(Block_BEMA); });
  // New envelope rules or print divisions: a result list in hand is written again.
  const auto Ergebnisliste_neu = [] { Ergebnisliste_neu_schreiben(); };
  // The load command's update also says whether a calculation may start.
  B(
      Bef_Lasten_Lastfaelle, [] { Block_uebernehmen(Block_LAFA); },
      [] {
        Eingabe_vollstaendig = Vollstaendigkeit();
        return Liste_vorhanden(Platz_KNOT);
      },
      [] { return Liste_vorhanden(Platz_LAFA) && !Liste_vorhanden(Platz_LORD); });
  B(
      Bef_Lasten_MaxMin,
      [=] {
        Block_uebernehmen(Block_MAMI);
        Ergebnisliste_neu();
      },
      [] { return nLaFa > 0; }, hat(Platz_MAMI));
  B(
      Bef_Lasten_gp_Lastfaelle, [] { Block_uebernehmen(Block_LORD); },
      [] { return !bLFGP && !isFAWE && (Liste_vorhanden(Platz_STAB) || Liste_vorhanden(Platz_LINK)); },
      hat(Platz_LORD));
  B(
      Bef_Eingabe_Lasten,
      [] {
        Block_uebernehmen(Liste_vorhanden(Platz_LAFA) || !Liste_vorhanden(Platz_LORD) ? Block_LAFA
                                                                                      : Block_LORD);
      },
      hat(Platz_KNOT), hat(Platz_LAFA));
  B(Bef_Textfeld, [] { Block_uebernehmen(Block_TEXT); });
  B(
      Bef_Textfeld_loeschen, [] { Block_uebernehmen(-Block_BEMA); }, [] { return Textfeld_vorhanden != 0; });

  // ---- Dynamik: input and tools ----------------------------------------------------
  B(
      Bef_Eingabe_Massen,
      [] {
        Block_uebernehmen(Block_MASS);
        Spektrum_Ersatzlasten = 0;
        Dyn_Lasten = 0;
      },
      [] { return Liste_vorhanden(Platz_KNOT) && Stabwerk_vorhanden(); });
  B(
      Bef_Spektralwerte,
      [] {
        Block_uebernehmen(Block_SPEK);
        Spektrum_Ersatzlasten = 0;
        Dyn_Lasten = 0;
      },
      hat(Platz_MASS));
  B(Bef_Dyn_Hinweise, [] {
    Meldung_zeigen(
        Meldung_Warnung, "Hinweise",
        "Im Menü <Lasten ...> ist innerhalb eines Lastfalles zunächst die Art der Erregung vorzugeben\n\n"
        "Im Menü <Dynamik>Dyn.Erregung>Dyn.Daten> sind bei Bedarf weitere Dynamik-Daten einzugeben");
  });
  B(
      Bef_Dyn_Dateneingabe,
      [] {
        Block_uebernehmen(Block_DYNA);
        Spektrum_Ersatzlasten = 0;
      },
      [] { return Liste_vorhanden(Platz_KNOT) && Stabwerk_vorhanden() && Liste_vorhanden(Platz_MASS); });
  B(Bef_Einmassenschwinger, [] {
    // The oscillator page is upright; the printer's own setting stays as the user chose it.
    Seiten_Modus = Aussteifung_Modus = EMS_Modus = RQ_Modus = 0;
    Querformat = 0;
    Ergebnisse_verwerfen();
    Einmassenschwinger_Dialog_zeigen(pHauptrahmen);
  });

  // ---- Protokolle --------------------------------------------------------------------
  // Evaluation points: the half support widths and print values are read anew.
  const auto Aufpunkte = [=] {
    if (bStaebeAngelegt)
      for (int m = 1; m <= nStab && m <= nStabAngelegt; ++m)
        HalbeLagerBreiteRe[m] = HalbeLagerBreiteLi[m] = DrusWertRe[m] = DrusWertLi[m] = 0.0;
    Block_uebernehmen(Block_DRUS);
    Ergebnisliste_neu();
  };
  B(Bef_Aufpunkte_Protokolle, Aufpunkte, Stabwerk_vorhanden);
  B(Bef_Aufpunkte, Aufpunkte, Stabwerk_vorhanden);
  // The protocol dialog: after OK the result list in hand is written with the new choices.
  const auto Protokoll_waehlen = [=] {
    Protokoll d(pHauptrahmen);
    if (d.DoModal() == 1) Ergebnisliste_neu();
  };
  B(Bef_Dialog_Protokoll, Protokoll_waehlen);
  B(Bef_Protokoll, Protokoll_waehlen, {}, [] { return false; });
  // The lists open in the list window at the view's next pass.
  const Regel Listenfenster = [] { return Werkzeug_vorhanden(Werkzeugart::Liste); };
  B(Bef_Eingabeliste_zeigen, Liste(8), Listenfenster);
  B(Bef_Ergebnisliste_Protokolle, Liste(1), [=] { return Listenfenster() && Ergebnisse_vorhanden != 0; });
  B(Bef_Ergebnisliste, Liste(1), [=] { return Listenfenster() && Eingabe_geladen != 0; });
  const auto Fehlerliste = [] {
    Fehlerliste_zeigen = 1;
    Liste_Art = 2;
  };
  B(Bef_Fehlerliste_Protokolle, Fehlerliste, Listenfenster);
  B(Bef_Fehlerliste, Fehlerliste, [=] { return Listenfenster() && !ListeMeldung.empty(); });
  B(Bef_Anhang_zeigen, Liste(7), [=] { return Listenfenster() && Liste_Anhang_voll != 0; });
  B(Bef_Anhang_loeschen, Anhang_loeschen, [] { return Liste_Anhang_voll != 0; });

  // ---- Extras and the module toolbar -------------------------------------------------
  const Regel Rechner = [] { return Werkzeug_vorhanden(Werkzeugart::Rechner); };
  B(
      Bef_Extras_Rechner, [] { Rechner_zeigen = 1; }, Rechner);
  B(
      Bef_Rechner, [] { Rechner_zeigen = 1; }, Rechner);
  B(Bef_Profiltabellen, Liste(9), Listenfenster);
  B(Bef_Stahlbeton, [] {
    // The tool opens at the view's next pass; it prints upright.
    EMS_Modus = 0;
    Stahlbeton_zeigen = 1;
    Querformat = 0;
  });
  B(Bef_Aussteifung, Aussteifung_bearbeiten);
  B(Bef_Varnok_Zustand1, Polygonquerschnitt_eingeben);
  Werkzeugbefehle_eintragen(t);
  B(Bef_Modul_zurueck, [] {
    // Back from the tool pages to the result sheet; the module keeps no results.
    Varnok_Ergebnisse[0] = 0;
    Seiten_Modus = 0;
    Materialkatalog_anlegen(1, 0, 1.0, 1.0);
    Varnok_Felder_anlegen(1);
  });
  // The stress-strain list in the block editor; its OK asks for the module's run.
  const auto Varnok_bearbeiten = [] { Eingabeliste_bearbeiten(Block_Werkzeug); };
  B(Bef_Varnok_Zustand2, Varnok_bearbeiten);
  B(Bef_Modul_Eingaben, Varnok_bearbeiten);
  B(Bef_Modul_Ergebnisse, Liste(1),
    [=] { return Listenfenster() && Seiten_Modus == 2 && Varnok_Ergebnisse[0] != 0; });

  // ---- Statik and Dynamik analyses -----------------------------------------------------
  Berechnungsbefehle_eintragen(t);
  Bildbefehle_eintragen(t);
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
  Blockeditor_einrichten();
  Listenwerkzeugseiten_eintragen();
  Werkzeugseite_eintragen(Seitenart::MKappa, MKappa_Seite_zeichnen, MKappa_Seite_vorbereiten);
  Dateibefehle_eintragen(Rahmen);
  Ergebnisauswahl_verbinden();
  auto *n = new Nachzeichnen(Rahmen);
  if (QSplitter *s = Rahmen.m_wndSplitter) {
    n->beobachten(s);
    for (int i = 0; i < s->count(); ++i) n->beobachten(s->widget(i));
  }
}
