// The services the view's request pass calls: its tool windows, the print job, the
// page export.
#include "shell/Ansichtsdienste.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

#include "ablauf/Druckauftrag.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "jx_Lib/Toolbox.h"
#include "shell/Eingabe.h"
#include "shell/Seitenexport.h"
#include "shell/cOrvo.h"
#include "shell/cOrvoView.h"

namespace {

// Qt's printer as the print job's target. The orientation is set page by page and the
// printer's own is put back when the job ends.
class Qt_Druckziel : public Druckziel {
 public:
  // With the full page set, the origin is the corner of the paper, not of the printable area. Only
  // a reference is kept, so the printer must outlive this object.
  explicit Qt_Druckziel(QPrinter &p) : p_(p), alt_(p.pageLayout().orientation()) { p_.setFullPage(true); }
  ~Qt_Druckziel() override {
    // Ends a job that stopped before Dokument_beenden, while the printer still has the orientation
    // of its pages.
    if (maler_.isActive()) maler_.end();
    p_.setPageOrientation(alt_);
  }
  bool Dokument_beginnen(const std::string &Name) override {
    p_.setDocName(QString::fromStdString(Name));
    return true;
  }
  Zeichenflaeche *Seite_beginnen(bool quer) override {
    // The orientation must be set before begin or newPage, as it applies to the page these start.
    p_.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!maler_.isActive()) {
      if (!maler_.begin(&p_)) return nullptr;
    } else if (!p_.newPage()) {
      return nullptr;
    }
    // Dots per inch over 254 gives device dots per tenth of a millimetre: 600 / 254 is about 2.36.
    dc_ = std::make_unique<QtZeichenflaeche>(maler_, p_.resolution() / 254.0);
    return dc_.get();
  }
  // The surface handed out by Seite_beginnen is gone after this call.
  void Seite_beenden() override { dc_.reset(); }
  bool Dokument_beenden() override {
    dc_.reset();
    // A job without pages never started the painter and counts as a success.
    return !maler_.isActive() || maler_.end();
  }

 private:
  QPrinter &p_;
  QPageLayout::Orientation alt_;
  QPainter maler_;
  std::unique_ptr<QtZeichenflaeche> dc_;
};

QPrinter &Drucker() {
  static QPrinter *p = new QPrinter(QPrinter::HighResolution);  // lives as long as the program
  return *p;
}

void Drucken(int Auswahl) {
  QPrintDialog d(&Drucker(), pHauptfenster);
  d.setWindowTitle("Drucken");
  if (d.exec() != QDialog::Accepted) return;
  // Made only after the dialog, so the orientation it restores is the one chosen there.
  Qt_Druckziel z(Drucker());
  // Only the low four bits select: 18 becomes 2.
  if (!Auswahl_drucken(Auswahl & 15, z))
    Meldung_zeigen(Meldung_Fehler, "Drucken", "Der Druckauftrag ließ sich nicht abschließen.");
}

}  // namespace

void Seitenansicht_zeigen() {
  QPrintPreviewDialog d(&Drucker(), pHauptfenster);
  d.setWindowTitle("Seitenansicht");
  // The preview can ask for its pages repeatedly, so each request gets its own target, which ends
  // its painter on leaving.
  QObject::connect(&d, &QPrintPreviewDialog::paintRequested, [](QPrinter *p) {
    Qt_Druckziel z(*p);
    Auswahl_drucken(1, z);
  });
  d.exec();
}

void Druckereinrichtung_zeigen() {
  QPageSetupDialog d(&Drucker(), pHauptfenster);
  d.exec();
}

void Ansichtsdienste_einrichten() {
  Ansichtsdienste &d = Ansicht_Dienste();
  Werkzeugfenster_eintragen<Listenfenster>(Werkzeugart::Liste);
  d.Drucken = Drucken;
  d.Seite_exportieren = [] { Metafile_exportieren(); };
}
