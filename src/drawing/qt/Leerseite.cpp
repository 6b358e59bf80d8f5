// The blank-page and raster dialog.
#include "drawing/qt/Leerseite.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "drawing/Seitenmodus.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/ui/Dialogfelder.h"

namespace {
// Lets the user edit the global raster settings in a modal dialog. The constructor builds the
// controls, names them by number and fills them from the globals; accept finds them again by these
// numbers. It reads and checks every input before it writes the first global, so a rejected entry
// leaves the settings as they were. The position of a colour in this list is the value kept in
// Raster_Farbe, so reordering the names changes the meaning of stored values.
const char *const Farben[] = {"schwarz", "grau", "blau", "rot", "gelb", "gruen"};
}

CLeerseite::CLeerseite(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("244");
  setWindowTitle("     ");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  auto *g = new QGroupBox("Raster ?", this);
  auto *gl = new QGridLayout(g);
  gl->addWidget(Text_anlegen(g, 0, "Breite [mm]"), 0, 0);
  gl->addWidget(Feld_anlegen(g, 1003), 0, 1);
  gl->addWidget(Text_anlegen(g, 0, "Höhe  [mm]"), 1, 0);
  gl->addWidget(Feld_anlegen(g, 1013), 1, 1);
  gl->addWidget(Text_anlegen(g, 0, "Strich- \ndicke   [mm]"), 2, 0);
  gl->addWidget(Feld_anlegen(g, 1014), 2, 1);
  auto *fz = new QHBoxLayout;
  fz->addWidget(Text_anlegen(g, 0, "Farbe"));
  Farbe_ = new QComboBox(g);
  Farbe_->setObjectName("1080");
  Farbe_->setEditable(true);
  // Typed text is never added to the list, so the indices stay those of Farben.
  Farbe_->setInsertPolicy(QComboBox::NoInsert);
  for (const char *f : Farben) Farbe_->addItem(f);
  fz->addWidget(Farbe_);
  gl->addLayout(fz, 0, 2);
  gl->addWidget(Schalter_anlegen(g, 1005, "Punktraster"), 1, 2);
  gl->addWidget(Schalter_anlegen(g, 1004, "Hauptspalten"), 2, 2);
  gl->addWidget(Schalter_anlegen(g, 1006, "Datum"), 3, 2);
  for (int id : {1003, 1013, 1014}) Steuerelement<QLineEdit>(this, id)->setMaximumWidth(80);
  l->addWidget(g);
  Knopfzeile_anlegen(this, l, "OK", "Cancel");

  Steuerelement<QLineEdit>(this, 1003)->setText(Zahltext(Raster_Breite));
  Steuerelement<QLineEdit>(this, 1013)->setText(Zahltext(Raster_Hoehe));
  Steuerelement<QLineEdit>(this, 1014)->setText(Zahltext(Raster_Linienbreite));
  Steuerelement<QCheckBox>(this, 1004)->setChecked(Raster_Spalten != 0);
  Steuerelement<QCheckBox>(this, 1005)->setChecked(Raster_Punkte != 0);
  Steuerelement<QCheckBox>(this, 1006)->setChecked(Leerseite != 0);
  // An index outside the list leaves the box empty, and accept then refuses until a listed colour
  // is given.
  if (Raster_Farbe >= 0 && Raster_Farbe < Farbe_->count())
    Farbe_->setCurrentIndex(Raster_Farbe);
  else
    Farbe_->setEditText(QString());
  Steuerelement<QLineEdit>(this, 1003)->setFocus();
}

void CLeerseite::accept() {
  double b = 0, h = 0, d = 0;
  // The chain stops at the first field that can't be read, and the dialog stays open.
  if (!Feld_lesen(this, 1003, b) || !Feld_lesen(this, 1013, h) || !Feld_lesen(this, 1014, d)) return;
  Feldfehler f;
  // Both mesh sizes may run from Rastermasche_min to 200 mm, the line width from 0 to 5 mm; the
  // first value out of range is the one reported.
  if (!Zahl_im_Bereich(b, Rastermasche_min, 200, 1003, f) ||
      !Zahl_im_Bereich(h, Rastermasche_min, 200, 1013, f) || !Zahl_im_Bereich(d, 0, 5, 1014, f))
    return Feldfehler_zeigen(this, f);
  // A colour typed into the box counts when it names one of the list.
  const int Farbe = Farbe_->findText(Farbe_->currentText().trimmed(), Qt::MatchFixedString);
  // The match ignores case and outer blanks are trimmed, so " Rot " gives index 3.
  if (Farbe < 0) return Feldfehler_zeigen(this, {1080, "Wählen Sie eine Farbe der Liste."});
  // Uses Leerseite as it stood before this dialog's tick is stored: 0 gives 2, anything else 1.
  // Moving the assignment of Leerseite above this line would change the result.
  Raster = Leerseite == 0 ? 2 : 1;
  Raster_Breite = b;
  Raster_Hoehe = h;
  Raster_Farbe = Farbe;
  Raster_Linienbreite = d;
  Raster_Spalten = Steuerelement<QCheckBox>(this, 1004)->isChecked() ? 1 : 0;
  Raster_Punkte = Steuerelement<QCheckBox>(this, 1005)->isChecked() ? 1 : 0;
  Leerseite = Steuerelement<QCheckBox>(this, 1006)->isChecked() ? 1 : 0;
  QDialog::accept();
}

void CLeerseite::reject() {
  // Cancel, and Escape too, which QDialog routes here, sets Raster to 0; widths, colour and the
  // other settings keep their values.
  Raster = 0;
  QDialog::reject();
}

int CLeerseite::DoModal() { return exec() == QDialog::Accepted ? 1 : 0; }

int Leerseite_Dialog_zeigen(QWidget *Eltern) {
  CLeerseite d(Eltern);
  return d.DoModal();
}
