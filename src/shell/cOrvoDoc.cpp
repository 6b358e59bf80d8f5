// The document's right-click display toggles.
#include "shell/cOrvoDoc.h"

#include <QAction>
#include <QMenu>

#include "jx_Lib/Allg_fnc.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildzustand.h"

int Werte_Merker = 2;

namespace {
void Bit_umschalten(int n) { Bit_setzen(Bit_testen(n, Darstellung) ? -n : n, &Darstellung); }
}  // namespace

bool CCOrvoDoc::Befehl(int id) {
  switch (id) {
    case 32939:
      Bit_umschalten(1);
      break;  // node numbers
    case 32940:
      Bit_umschalten(2);
      break;  // member numbers
    case 32941:
      Bit_umschalten(3);
      break;  // cross sections
    case 32942:
      Bit_umschalten(4);
      break;  // local member axes
    case 32960:
      Bit_umschalten(5);
      break;  // global coordinate system
    case 32969:
      Bit_umschalten(6);
      break;  // mechanisms
    case 32971:
      Bit_umschalten(7);
      break;     // metre marks
    case 32970:  // everything off, or everything on but the metre marks
      if (Darstellung != 0) {
        Darstellung = 0;
      } else {
        Darstellung = 0x7fff;
        Bit_setzen(-7, &Darstellung);
      }
      break;
    case 32972:  // value labels
      if (Werte_anzeigen != 0) {
        Werte_Merker = Werte_anzeigen;
        Werte_anzeigen = 0;
      } else {
        Werte_anzeigen = Werte_Merker;
      }
      break;
    default:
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
      {32939, "Knoten-Nrn.    ein/aus"},     {32940, "Stab-Nrn.        ein/aus"},
      {32941, "Querschn.       ein/aus"},    {32942, "lokale Achsen  ein/aus"},
      {32960, "globales KoSy  ein/aus"},     {32969, "Mechanismen   ein/aus"},
      {32971, "Meterteilung    ein/aus"},    {32970, "^ Alles ^         ein/aus"},
      {32972, "Werte              ein/aus"},
  };
  for (const auto &e : Eintraege) {
    QAction *a = m->addAction(QString::fromUtf8(e.Text));
    a->setObjectName(QString::number(e.id));
    if (e.id == 32942) a->setEnabled(isRAHM != 0);
    const int id = e.id;
    QObject::connect(a, &QAction::triggered, m, [id] {
      CCOrvoDoc::Befehl(id);
      Ansicht_erneuern();
    });
  }
  return m;
}
