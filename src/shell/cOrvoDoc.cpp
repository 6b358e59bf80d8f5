// The document's right-click display toggles.
#include "shell/cOrvoDoc.h"

#include <QAction>
#include <QMenu>

#include "jx_Lib/Allg_fnc.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildzustand.h"
#include "shell/Befehlsnummern.h"

// Switches what the picture shows, by command id. Most toggles are numbered bits of the global
// Darstellung, while the value labels have their own variable and a memory for the last choice.
// The context menu is built from a table of the same ids, and each action calls Befehl and then
// requests the repaint, which Befehl leaves to its caller.
int Werte_Merker = 2;

namespace {
// Bit_setzen takes the bit number with a sign: n sets the bit, -n clears it.
void Bit_umschalten(int n) { Bit_setzen(Bit_testen(n, Darstellung) ? -n : n, &Darstellung); }
}  // namespace

bool CCOrvoDoc::Befehl(int id) {
  switch (id) {
    case Bef_Knotennummern:
      Bit_umschalten(1);
      break;  // node numbers
    case Bef_Stabnummern:
      Bit_umschalten(2);
      break;  // member numbers
    case Bef_Querschnittsnamen:
      Bit_umschalten(3);
      break;  // cross sections
    case Bef_lokale_Achsen:
      Bit_umschalten(4);
      break;  // local member axes
    case Bef_globales_KoSy:
      Bit_umschalten(5);
      break;               // global coordinate system
    case Bef_Mechanismen:  // mechanisms: the switch of both picture dialogs follows
      Bit_umschalten(6);
      // Read back after the toggle, so both switches take the new state.
      Mechanismen = Mechanismen2 = Bit_testen(6, Darstellung) ? 1 : 0;
      break;
    case Bef_Meterteilung:
      Bit_umschalten(7);
      break;         // metre marks
    case Bef_Alles:  // everything off, or everything on but the metre marks
      // A single visible item is enough to switch everything off. With only node numbers on, the
      // first call gives 0 and the second turns on all but bit 7.
      if (Darstellung != 0) {
        Darstellung = 0;
      } else {
        Darstellung = 0x7fff;
        Bit_setzen(-7, &Darstellung);
      }
      break;
    case Bef_Werte:  // value labels
      if (Werte_anzeigen != 0) {
        // Saved before clearing: a choice of 3 is remembered, becomes 0, and returns as 3 on the
        // next call.
        Werte_Merker = Werte_anzeigen;
        Werte_anzeigen = 0;
      } else {
        Werte_anzeigen = Werte_Merker;
      }
      break;
    default:
      // Tells the caller that the id belongs to someone else; nothing has been changed.
      return false;
  }
  return true;
}

QMenu *CCOrvoDoc::Kontextmenue(QWidget *parent) {
  auto *m = new QMenu(parent);
  m->setObjectName("217");
  const struct {
    int id;
    const char *Text;
  } Eintraege[] = {
      {Bef_Knotennummern, "Knoten-Nrn.    ein/aus"},      {Bef_Stabnummern, "Stab-Nrn.        ein/aus"},
      {Bef_Querschnittsnamen, "Querschn.       ein/aus"}, {Bef_lokale_Achsen, "lokale Achsen  ein/aus"},
      {Bef_globales_KoSy, "globales KoSy  ein/aus"},      {Bef_Mechanismen, "Mechanismen   ein/aus"},
      {Bef_Meterteilung, "Meterteilung    ein/aus"},      {Bef_Alles, "^ Alles ^         ein/aus"},
      {Bef_Werte, "Werte              ein/aus"},
  };
  for (const auto &e : Eintraege) {
    QAction *a = m->addAction(QString::fromUtf8(e.Text));
    a->setObjectName(QString::number(e.id));
    if (e.id == Bef_lokale_Achsen) a->setEnabled(isRAHM != 0);
    // The action fires long after the loop, when the local table no longer exists, so the lambda
    // keeps its own copy of the id.
    const int id = e.id;
    // The menu is the context object, so the connection ends with it.
    QObject::connect(a, &QAction::triggered, m, [id] {
      CCOrvoDoc::Befehl(id);
      Ansicht_erneuern();
    });
  }
  return m;
}
