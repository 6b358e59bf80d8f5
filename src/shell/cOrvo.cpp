// The application: start-up, about box and the window side of the start-up task.
#include "shell/cOrvo.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "jx_Lib/Toolbox.h"
#include "jx_Lib/ui/QtDienste.h"
#include "model/Strukturtyp.h"
#include "shell/MainFrm.h"
#include "shell/Symbole.h"
#include "shell/stabwerk.h"

QWidget *pHauptfenster = nullptr;
int Bildschirm_Breite = 0;
int Bildschirm_Hoehe = 0;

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
      "Ein  Programm  zur  Berechnung\nvon  2D und 3D  Stabtragwerken \nnach Theorie  I.  und  II.-Ordnung", this);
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

int Startaufgabe_Fenster(CMainFrame &Rahmen, const std::function<void(CStabwerk &)> &Waehlen) {
  CStabwerk d(&Rahmen);
  if (Waehlen) {
    d.open();
    Waehlen(d);
    if (d.isVisible()) d.reject();
  } else {
    d.DoModal();
  }
  Rahmen.setWindowTitle(QString::fromStdString(Strukturtyp_Titel()));
  Rahmen.Befehle_aktualisieren();
  if (!isORVO && !isFAWE && !isRAHM && !isROST)
    Statustext_setzen(1, "Öffnen einer Eingabe: noch nicht verfügbar");
  return 0;
}

CCOrvoApp::CCOrvoApp() {
  Startaufgabe = [](CMainFrame &f) { Startaufgabe_Fenster(f); };
}

CCOrvoApp::~CCOrvoApp() {
  Fensterdienste_setzen(nullptr);
  pHauptfenster = nullptr;
}

int CCOrvoApp::InitInstance(const QStringList &Argumente) {
  rahmen_ = std::make_unique<CMainFrame>();
  dienste_ = std::make_unique<QtDienste>();
  dienste_->Hauptfenster_setzen(rahmen_.get(), rahmen_->statusBar());
  Fensterdienste_setzen(dienste_.get());

  rahmen_->show();
  pHauptfenster = rahmen_.get();
  const QScreen *s = rahmen_->screen() ? rahmen_->screen() : QGuiApplication::primaryScreen();
  if (s) {
    Bildschirm_Breite = s->geometry().width();
    Bildschirm_Hoehe = s->geometry().height();
    // The place is that of the whole window, frame included.
    const QRect r = Fensterrechteck(s->availableGeometry());
    const int dw = rahmen_->frameGeometry().width() - rahmen_->width();
    const int dh = rahmen_->frameGeometry().height() - rahmen_->height();
    rahmen_->move(r.topLeft());
    rahmen_->resize(r.width() - dw, r.height() - dh);
  }
  if (Startaufgabe) Startaufgabe(*rahmen_);
  if (!Argumente.isEmpty()) Statustext_setzen(1, "Öffnen von Dateien: noch nicht verfügbar");
  return 1;
}
