// The commands of the auxiliary tools and the calculator window of the view.
#include "shell/Werkzeugbefehle.h"

#include <QPointer>

#include "ablauf/Dateibefehle.h"
#include "shell/Befehlsnummern.h"
#include "shell/MainFrm.h"
#include "tools/ui/BidrillStDlg.h"
#include "tools/ui/EigenDlg.h"
#include "tools/ui/Gleichungsdlg.h"
#include "tools/ui/SeilDlg.h"
#include "tools/ui/jxRechner.h"

namespace {

// Connects the auxiliary tools to the command table and the calculator to the view. Each table
// entry runs its tool and then queues a request pass, so the page is redrawn with whatever the
// tool left behind. The calculator is modeless instead: the view holds a Rechnerfenster, creates
// its window on request, brings it forward later and destroys it after the close message has come
// back through the event queue.
class Rechnerfenster : public Werkzeugfenster {
 public:
  bool hat_Fenster() const override { return !fenster_.isNull(); }
  int Fenster_anlegen(QWidget *Ansicht) override {
    // Without a help folder the path stays empty instead of becoming a bare file name relative to
    // the working directory.
    const std::filesystem::path Start = Hilfe_Ordner.empty()
                                            ? std::filesystem::path()
                                            : std::filesystem::path(Hilfe_Ordner) / "jxRechner_Start.txt";
    // The callback may run after the view is gone; the pointer is null then, and
    // Werkzeugfenster_geschlossen returns without doing anything.
    QPointer<QWidget> a(Ansicht);
    // No parent: the window stands beside the main window and does not block it.
    fenster_ = new CjxRechner(zustand_, Start, [a](int w) { Werkzeugfenster_geschlossen(a, w); });
    fenster_->setAttribute(Qt::WA_DeleteOnClose, false);
    fenster_->show();
    return 1;
  }
  void aktivieren() override {
    if (fenster_) {
      fenster_->raise();
      fenster_->activateWindow();
    }
  }
  // Deleting the window nulls the QPointer, so hat_Fenster turns false and the destructor's own
  // delete then meets null.
  void Fenster_zerstoeren() override { delete fenster_.data(); }
  ~Rechnerfenster() override { delete fenster_.data(); }

 private:
  Rechner_Zustand zustand_;
  QPointer<CjxRechner> fenster_;
};

QWidget *Hauptfenster() { return pHauptrahmen; }

// The task number must be stored before the dialog is built: 1 for eigenvalues, 2 for the linear
// system.
void Matrixwerkzeug(int Aufgabe) {
  Matrixwerkzeug_Zustand().Aufgabe = Aufgabe;
  CDlg_Eigen d(Hauptfenster());
  d.exec();
  Anforderung_einreihen();
}

}  // namespace

std::unique_ptr<Werkzeugfenster> Rechnerfenster_bauen() { return std::make_unique<Rechnerfenster>(); }

void Rechner_einrichten() { Werkzeugfenster_eintragen<Rechnerfenster>(Werkzeugart::Rechner); }

void Werkzeugbefehle_eintragen(std::vector<Befehlseintrag> &t) {
  const auto B = [&t](int id, std::function<void()> Aktion) { t.push_back({id, std::move(Aktion), {}, {}}); };
  B(Bef_Bi_drill_St, [] {
    Biegedrillknicken_Befehl(Hauptfenster());
    Anforderung_einreihen();
  });
  B(Bef_Seil, [] {
    CSeil d(Hauptfenster());
    d.exec();
    Anforderung_einreihen();
  });
  B(Bef_Eigenwerte, [] { Matrixwerkzeug(1); });
  B(Bef_lineares_System, [] { Matrixwerkzeug(2); });
  B(Bef_Gleichungen, [] {
    CDlg_NRM d(Hauptfenster());
    d.exec();
    Anforderung_einreihen();
  });
}
