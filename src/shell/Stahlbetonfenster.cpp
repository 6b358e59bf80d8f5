// The reinforced-concrete section tool as a modeless window of the view.
#include "shell/Stahlbetonfenster.h"

#include <QPointer>

#include "design/ui/Mkapp.h"
#include "pictures/Anforderungen.h"
#include "shell/cOrvoView.h"

namespace {

class Stahlbetonfenster : public Werkzeugfenster {
 public:
  ~Stahlbetonfenster() override { Fenster_zerstoeren(); }
  bool hat_Fenster() const override { return !fenster_.isNull(); }
  int Fenster_anlegen(QWidget *Ansicht) override {
    if (fenster_) return 0;
    fenster_ = new CMkapp(Ansicht ? Ansicht->window() : nullptr);
    fenster_->setWindowFlag(Qt::Window);
    // The view destroys the window on the queued close, never inside the tool's handler.
    QPointer<QWidget> v = Ansicht;
    fenster_->beendet = [v] { Werkzeugfenster_geschlossen(v, 2); };
    fenster_->Seite_anfordern = [] { Ansicht_erneuern(); };
    fenster_->show();
    return 1;
  }
  void aktivieren() override {
    if (!fenster_) return;
    fenster_->raise();
    fenster_->activateWindow();
  }
  void Fenster_zerstoeren() override {
    if (fenster_) delete fenster_.data();
  }

 private:
  QPointer<CMkapp> fenster_;
};

}  // namespace

void Stahlbetonfenster_anmelden() { Werkzeugfenster_eintragen<Stahlbetonfenster>(Werkzeugart::Stahlbeton); }
