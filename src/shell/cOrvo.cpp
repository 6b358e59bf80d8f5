// The application: start-up, about box and the window side of the start-up task.
#include "shell/cOrvo.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "ablauf/Dateibefehle.h"
#include "ablauf/Startaufgabe.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/Zuletzt.h"
#include "jx_Lib/ui/QtDienste.h"
#include "model/Eingabedatei.h"
#include "model/Strukturtyp.h"
#include "shell/Ansichtsdienste.h"
#include "shell/Knotenkraftfenster.h"
#include "shell/MainFrm.h"
#include "shell/Stahlbetonfenster.h"
#include "shell/Symbole.h"
#include "shell/Werkzeugbefehle.h"
#include "shell/cOrvoView.h"
#include "shell/stabwerk.h"
#include "tools/ui/DurchlaufDlg.h"
#include "tools/ui/EinfeldDlg.h"

// Brings the program up and down around one main frame. InitInstance registers the window
// builders, creates and places the frame, runs the first request pass, and then either loads the
// named input or runs the start-up task. That task reaches the user through callbacks stored in
// Startaufgabe_Fensterseite, which stay installed until the application object is destroyed. The
// three globals below are filled during start-up; only the window pointer is reset at the end.
QWidget *pHauptfenster = nullptr;
int Bildschirm_Breite = 0;
int Bildschirm_Hoehe = 0;

// The corner is fixed and only the size adapts. QRect::right() and bottom() are inclusive, hence
// the + 1. An area of 1366 x 768 starting at 0, 0 gives 1266 x 708; one of 1920 x 1080 gives the
// full 1500 x 960. The lower limits 200 and 150 win on a tiny screen, even if the window then
// extends past its edge.
QRect Fensterrechteck(const QRect &Bildschirm) {
  const int x = 100, y = 60;
  const int w = std::max(200, std::min(1500, Bildschirm.right() + 1 - x));
  const int h = std::max(150, std::min(960, Bildschirm.bottom() + 1 - y));
  return QRect(x, y, w, h);
}

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent) {
  setObjectName("100");
  setWindowTitle("Info über Tramino");
  auto *Symbol = new QLabel(this);
  Symbol->setPixmap(Programmsymbol().pixmap(48, 48));
  auto *Text = new QLabel(
      "Ein  Programm  zur  Berechnung\nvon  2D und 3D  Stabtragwerken \nnach Theorie  I.  und  II.-Ordnung",
      this);
  auto *Version = new QLabel("Tramino 9.6.3", this);
  auto *ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto *rechts = new QVBoxLayout;
  rechts->addWidget(Text);
  rechts->addWidget(Version);
  auto *oben = new QHBoxLayout;
  oben->addWidget(Symbol, 0, Qt::AlignTop);
  oben->addLayout(rechts);
  oben->addWidget(ok, 0, Qt::AlignTop);
  setLayout(oben);
}

void OnAppAbout(QWidget *Eigner) {
  CAboutDlg d(Eigner);
  d.exec();
}

void Startaufgabe_einrichten(CMainFrame &Rahmen, const std::function<void(CStabwerk &)> &Waehlen) {
  // The callbacks outlive this call, so they hold a guarded pointer that becomes null when the
  // frame is destroyed.
  QPointer<CMainFrame> f(&Rahmen);
  Startaufgabe_Fensterdienste &w = Startaufgabe_Fensterseite();
  w.Aufgabe_waehlen = [f, Waehlen](bool neu) {
    CStabwerk d(f, neu);
    // With Waehlen given, open() shows the dialog without blocking, so the function can operate
    // it; otherwise DoModal waits for the user. Both ways the result is read from m_abgebrochen,
    // and true means a task was chosen.
    if (Waehlen) {
      d.open();
      Waehlen(d);
      // Waehlen may have closed the dialog itself; one still open counts as rejected.
      if (d.isVisible()) d.reject();
    } else {
      d.DoModal();
    }
    return d.m_abgebrochen == 0;
  };
  w.Balken_erzeugen = [f](int Aufgabe) {
    // Task 6 is the single-span beam; any other number goes to the continuous beam.
    return Aufgabe == 6 ? Einfeld_ausfuehren(f) : Durchlauftraeger_ausfuehren(f);
  };
  w.Titel_setzen = [f](const std::string &t) {
    if (!f) return;
    f->setWindowTitle(QString::fromStdString(t));
    f->Befehle_aktualisieren();
  };
}

int Startaufgabe_Fenster(CMainFrame &Rahmen, const std::function<void(CStabwerk &)> &Waehlen) {
  Startaufgabe_einrichten(Rahmen, Waehlen);
  return Startaufgabe_ausfuehren();
}

CCOrvoApp::CCOrvoApp() {
  // Only a default: the member is public, so a caller can replace it or empty it before
  // InitInstance, which then skips the task.
  Startaufgabe = [](CMainFrame &f) { Startaufgabe_Fenster(f); };
}

CCOrvoApp::~CCOrvoApp() {
  // The callbacks go first, then the frame while its window services are still registered, and
  // only then the registration. The service object itself is freed last, as a member, when nothing
  // points to it any longer.
  Startaufgabe_Fensterseite() = {};
  rahmen_.reset();
  Fensterdienste_setzen(nullptr);
  pHauptfenster = nullptr;
}

int CCOrvoApp::InitInstance(const QStringList &Argumente) {
  // The view asks for its tool windows once, in its constructor, so these registrations have to
  // come before the frame is created.
  Ansichtsdienste_einrichten();
  Stahlbetonfenster_anmelden();
  Knotenkraftfenster_anmelden();
  Rechner_einrichten();  // before the frame makes its view
  rahmen_ = std::make_unique<CMainFrame>();
  dienste_ = std::make_unique<QtDienste>();
  dienste_->Hauptfenster_setzen(rahmen_.get(), rahmen_->statusBar());
  Fensterdienste_setzen(dienste_.get());

  rahmen_->show();
  pHauptfenster = rahmen_.get();
  // A frame without a screen falls back to the primary one; with neither, size and position stay
  // as they are.
  const QScreen *s = rahmen_->screen() ? rahmen_->screen() : QGuiApplication::primaryScreen();
  if (s) {
    Bildschirm_Breite = s->geometry().width();
    Bildschirm_Hoehe = s->geometry().height();
    // The place is that of the whole window, frame included.
    const QRect r = Fensterrechteck(s->availableGeometry());
    // move() places the outer frame but resize() sets the inner area, so the decoration is
    // subtracted. With borders adding 2 pixels, a width of 1500 becomes resize(1498). The frame
    // has to be shown before this, as its decoration is not known earlier.
    const int dw = rahmen_->frameGeometry().width() - rahmen_->width();
    const int dh = rahmen_->frameGeometry().height() - rahmen_->height();
    rahmen_->move(r.topLeft());
    rahmen_->resize(r.width() - dw, r.height() - dh);
  }
  // The chooser of the start-up task, also for "Neu" later.
  Startaufgabe_einrichten(*rahmen_);
  // The first pass initialises the work state before any input is read.
  Anforderungen_bearbeiten();

  if (!Argumente.isEmpty() && !Argumente.front().isEmpty()) {
    // An input named on the command line opens at once, without the task chooser.
    std::error_code ec;
    // The error_code overload does not throw on a file system error; the path is then used as it
    // was typed.
    const std::filesystem::path p = std::filesystem::absolute(Argumente.front().toStdString(), ec);
    Eingabedatei_Name = (ec ? std::filesystem::path(Argumente.front().toStdString()) : p).string();
    // Only an input that loaded successfully enters the list of recent files; the title is set in
    // either case.
    if (Dateibefehl_ausfuehren(Datei_wieder_laden)) LetztesBsp_eintragen(0, Eingabedatei_Name);
    rahmen_->setWindowTitle(QString::fromStdString(Strukturtyp_Titel()));
  } else if (Startaufgabe) {
    Startaufgabe(*rahmen_);
  }
  rahmen_->Befehle_aktualisieren();
  Anforderung_einreihen();
  // Keys typed at once (F1, commands) reach the sheet without a click into it first.
  rahmen_->activateWindow();
  // Without a view in the frame the focus is left alone.
  if (auto *v = rahmen_->findChild<CCOrvoView *>()) v->setFocus(Qt::OtherFocusReason);
  return 1;
}
