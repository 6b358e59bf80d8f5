// The services the view's request pass calls: its tool windows, the print job, the
// page export.
#include "shell/Ansichtsdienste.h"

#include "shell/Eingabe.h"
#include "shell/cOrvoView.h"

void Ansichtsdienste_einrichten() {
  Ansichtsdienste &d = Ansicht_Dienste();
  d.Fenster_bauen = [](Werkzeugart a) -> std::unique_ptr<Werkzeugfenster> {
    if (a == Werkzeugart::Liste) return std::make_unique<Listenfenster>();
    return nullptr;  // the other tool windows are not part of this program yet
  };
}
