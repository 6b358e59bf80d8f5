// The main frame: menu, four toolbars, the five-pane status bar and the splitter
// that holds the view.
#pragma once
#include <QMainWindow>
#include <QRect>
#include <functional>
#include <map>

class QAction;
class QMenu;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolBar;
class Statusfeld;

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  explicit CMainFrame(QWidget *parent = nullptr);
  ~CMainFrame() override;

  // Size and place the frame is created with on a screen of the given height
  // (the application moves it afterwards).
  static QRect Anfangsrechteck(int Bildschirm_Hoehe);
  // Makes the views of the splitter; the default is the plain view.
  static std::function<QWidget *(QWidget *)> &Ansichtsfabrik();

  // The action of a command id (menu item and toolbar button share one); null for an unknown id.
  QAction *Befehl(int id) const;
  // Gives a command its handler and update rules. A command without a handler is disabled.
  void Befehl_setzen(int id, std::function<void()> Aktion, std::function<bool()> aktiv = {},
                     std::function<bool()> markiert = {});
  // The update handlers: enable and check every command from the shared state;
  // runs when a menu opens, after each command and at idle time.
  void Befehle_aktualisieren();
  // Toolbar switching: module toolbar alone on a tool page, else main and picture
  // toolbars, and the 3D toolbar for a 3D frame or truss.
  void Leisten_umschalten();
  // Shows the 3D toolbar at once (the task chooser does so; the switching rule decides later).
  void Leiste3D_zeigen();
  // "Tei&len": splits the view area into two panes, or joins them again.
  void Teilen();
  // Text of status pane n (0..4).
  Statusfeld *Feld(int n) const;
  // Width of pane 4 that the window shows.
  int Feld4_sichtbar() const;

  QSplitter *m_wndSplitter = nullptr;
  QToolBar *m_wndToolBar = nullptr;        // main toolbar, top
  QToolBar *m_wndToolBar3D = nullptr;      // 3D view, right
  QToolBar *m_wndToolBarBilder = nullptr;  // pictures, left
  QToolBar *m_wndToolBarModul = nullptr;   // stress-strain module, top, fixed

 protected:
  bool event(QEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

 private:
  struct Regel {
    std::function<void()> Aktion;
    std::function<bool()> aktiv;
    std::function<bool()> markiert;
  };
  QAction *Aktion(int id);
  QAction *Eintrag(QMenu *m, int id, const QString &Text);
  QToolBar *Leiste(const char *Name, const QString &Titel, int Groesse, std::initializer_list<int> Knoepfe);
  void Menue_anlegen();
  void Statusleiste_anlegen();
  void ausfuehren(int id);

  std::map<int, QAction *> Aktionen;
  std::map<int, Regel> Regeln;
  Statusfeld *Felder[5] = {};
  QTimer *Leerlauf = nullptr;
  int Leistenzustand = -1;  // page mode and 3D flag the toolbars were last switched for
  bool Hinweis_aktiv = false;
  bool Feld3_verdeckt = false;  // a long prompt took the room of pane 3
  QString Feld4_gemerkt;
};

extern CMainFrame *pHauptrahmen;  // the main frame while it exists
extern QToolBar *pLeiste3D;       // its 3D toolbar
