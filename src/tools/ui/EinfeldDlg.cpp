// Dialog of the single-span beam generator.
#include "tools/ui/EinfeldDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "jx_Lib/Toolbox.h"
#include "tools/ui/Felder.h"

// Collects the data of a single-span beam with optional cantilevers and generates the input from
// them. The constructor builds the controls, loads the stored data into m, shows them and then
// sets which fields are open. On OK the fields are checked on a copy that replaces m only if
// everything passes; after that the input is generated and the state file written. The numeric
// control ids tie layout, display and reading together, so an id has to be changed in all of these
// places.
CEinfeld::CEinfeld(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("212");
  setWindowTitle("   Einfeld-Träger mit und ohne Kragarm");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  auto *Hinweis = Liste_anlegen(this, 1008);
  Hinweis->addItem(
      " Dieser Dialog dient zur schnellen Voreinstellung der wichtigsten Parameter des Systems.");
  Hinweis->addItem(
      " Querschnitte und Lasten sowie Änderungen und Ergänzungen  sind im Hauptmenü einzugeben.");
  Hinweis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Hinweis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With both scroll bars off the list must show its whole content, so the width follows the
  // longer entry and the height is two rows plus the frame.
  Hinweis->setMinimumWidth(Hinweis->sizeHintForColumn(0) + 2 * Hinweis->frameWidth() + 8);
  Hinweis->setFixedHeight(Hinweis->sizeHintForRow(0) * 2 + 2 * Hinweis->frameWidth() + 4);
  l->addWidget(Hinweis);

  auto *g = new QGridLayout;
  g->addWidget(Text_anlegen(this, 0, "Kragarm a-li [m] ="), 0, 0);
  g->addWidget(Feld_anlegen(this, 1013), 0, 1);
  g->addWidget(Text_anlegen(this, 0, "Feldlänge  L [m] ="), 1, 0);
  g->addWidget(Feld_anlegen(this, 1003), 1, 1);
  g->addWidget(Text_anlegen(this, 0, "Kragarm a-re [m] ="), 2, 0);
  g->addWidget(Feld_anlegen(this, 1015), 2, 1);
  g->addWidget(Knopf_anlegen(this, 1000, "a-li = a-re = 0.0"), 3, 1);

  Dimension_ = new QButtonGroup(this);
  auto *d = new QHBoxLayout;
  d->addWidget(Radio_anlegen(this, Dimension_, 0, 1021, "2D"));
  d->addWidget(Radio_anlegen(this, Dimension_, 1, 1022, "3D"));
  g->addLayout(d, 0, 2);
  // The button group joins the three positions although they sit in different layouts. Its ids 0,
  // 1 and 2 are the values stored in m.Lage, and 2 is the one that opens the angle field.
  Lage_ = new QButtonGroup(this);
  g->addWidget(Radio_anlegen(this, Lage_, 0, 1029, "horizontal"), 1, 2);
  g->addWidget(Radio_anlegen(this, Lage_, 1, 1030, "vertikal"), 2, 2);
  auto *s = new QHBoxLayout;
  s->addWidget(Radio_anlegen(this, Lage_, 2, 1034, "schräg, mit"));
  s->addWidget(Text_anlegen(this, 0, "al[°]="));
  s->addWidget(Feld_anlegen(this, 1016));
  g->addLayout(s, 3, 2);
  l->addLayout(g);

  auto *mg = new QGroupBox("Material und Querschnitt", this);
  auto *mm = new QGridLayout(mg);
  // The ids 0, 1 and 2 also serve as the index into the section arrays in Daten_holen, so their
  // order must match there.
  Material_ = new QButtonGroup(this);
  mm->addWidget(Radio_anlegen(mg, Material_, 0, 1035, "Stahl S-235"), 0, 0);
  mm->addWidget(Feld_anlegen(mg, 1014), 0, 1);
  mm->addWidget(Text_anlegen(mg, 0, "z.B. IPE-300"), 0, 2);
  mm->addWidget(Radio_anlegen(mg, Material_, 1, 1036, "Holz  NH-S10"), 1, 0);
  mm->addWidget(Feld_anlegen(mg, 1017), 1, 1);
  mm->addWidget(Text_anlegen(mg, 0, "b/h [cm]"), 1, 2);
  mm->addWidget(Radio_anlegen(mg, Material_, 2, 1037, "Beton B25"), 2, 0);
  mm->addWidget(Feld_anlegen(mg, 1018), 2, 1);
  mm->addWidget(Text_anlegen(mg, 0, "b/h [cm]"), 2, 2);
  l->addWidget(mg);

  auto *q = new QHBoxLayout;
  q->addWidget(Text_anlegen(this, 0, "Gleichlast  kN/m"));
  q->addWidget(Feld_anlegen(this, 1019));
  q->addStretch();
  l->addLayout(q);
  Knopfzeile_anlegen(this, l, "OK", "Abbrechen");
  Titelbreite_geben(this);

  // idClicked answers clicks, not buttons set by code, which is why the constructor calls both
  // switching methods itself at the end.
  connect(Lage_, &QButtonGroup::idClicked, this, [this] { Felder_umschalten(); });
  connect(Material_, &QButtonGroup::idClicked, this, [this] { Material_umschalten(); });
  connect(Steuerelement<QPushButton>(this, 1000), &QPushButton::clicked, this, [this] {
    m.Kragarm_li = m.Kragarm_re = 0;
    // The fields must be zeroed along with m, because Daten_holen reads the cantilevers from them
    // again.
    Zahl_zeigen(this, 1013, 0);
    Zahl_zeigen(this, 1015, 0);
  });

  Einfeld_lesen(Einfeld_Zustandsdatei(), m);
  // Showing comes before switching, since the two switching methods read the radio buttons that
  // Daten_zeigen sets.
  Daten_zeigen();
  Felder_umschalten();
  Material_umschalten();
}

void CEinfeld::Daten_zeigen() {
  Zahl_zeigen(this, 1003, m.Feldlaenge);
  Zahl_zeigen(this, 1013, m.Kragarm_li);
  Zahl_zeigen(this, 1015, m.Kragarm_re);
  Zahl_zeigen(this, 1016, m.Winkel);
  Zahl_zeigen(this, 1019, m.Gleichlast);
  Radio_setzen(Dimension_, m.Dimension);
  Radio_setzen(Lage_, m.Lage);
  Radio_setzen(Material_, m.Materialwahl);
  Steuerelement<QLineEdit>(this, 1014)->setText(Q(m.Profil_Stahl));
  Steuerelement<QLineEdit>(this, 1017)->setText(Q(m.Querschnitt_Holz));
  Steuerelement<QLineEdit>(this, 1018)->setText(Q(m.Querschnitt_Beton));
}

// Opens the angle only for the sloping position. Daten_holen reads the field in every position, so
// a disabled angle keeps its value.
void CEinfeld::Felder_umschalten() { Frei(this, {1016}, Radio_lesen(Lage_) == 2); }

// Opens the section field of the chosen material and locks the other two; their texts stay and are
// still stored.
void CEinfeld::Material_umschalten() {
  const int w = Radio_lesen(Material_);
  Frei(this, {1014}, w == 0);
  Frei(this, {1017}, w == 1);
  Frei(this, {1018}, w == 2);
}

bool CEinfeld::Daten_holen() {
  Einfeld_Daten d = m;
  // The chain stops at the first refused field, so later ones are not read and m stays unchanged.
  // The three lengths are held to the range from 0 to Einfeld_Laenge_max; angle and load only have
  // to be readable numbers.
  if (!Zahl_im_Feld(this, 1003, d.Feldlaenge, 0, Einfeld_Laenge_max) ||
      !Zahl_im_Feld(this, 1013, d.Kragarm_li, 0, Einfeld_Laenge_max) ||
      !Zahl_im_Feld(this, 1015, d.Kragarm_re, 0, Einfeld_Laenge_max) || !Feld_lesen(this, 1016, d.Winkel) ||
      !Feld_lesen(this, 1019, d.Gleichlast))
    return false;
  // A negative answer, as for a group without a chosen button, becomes 0; for the material this
  // also keeps the array index below valid.
  d.Dimension = std::max(0, Radio_lesen(Dimension_));
  d.Lage = std::max(0, Radio_lesen(Lage_));
  d.Materialwahl = std::max(0, Radio_lesen(Material_));
  // One word each: the section line takes the name as one token.
  auto Wort = [this](int id) {
    // Outer blanks are dropped and the text is cut at the first inner one: " IPE-300 " gives
    // "IPE-300", but "IPE 300" gives only "IPE".
    return Feldtext(this, id).empty() ? std::string()
                                      : S(Q(Feldtext(this, id)).simplified().section(' ', 0, 0));
  };
  d.Profil_Stahl = Wort(1014);
  d.Querschnitt_Holz = Wort(1017);
  d.Querschnitt_Beton = Wort(1018);
  // Without a section the generated member could not be built.
  const int Feld[] = {1014, 1017, 1018};
  // Both arrays follow the order of the material ids. Only the chosen one is checked: with
  // Materialwahl 1 an empty field 1017 is refused, while empty fields 1014 and 1018 pass.
  const std::string *Text[] = {&d.Profil_Stahl, &d.Querschnitt_Holz, &d.Querschnitt_Beton};
  if (Text[d.Materialwahl]->empty()) {
    Feldfehler_zeigen(this, {Feld[d.Materialwahl], "Geben Sie den Querschnitt des gewählten Materials ein."});
    return false;
  }
  m = d;
  return true;
}

// Refused input returns before QDialog::accept, so the dialog stays open for correction and
// neither the input nor the state file is touched.
void CEinfeld::accept() {
  if (!Daten_holen()) return;
  Einfeld_erzeugen(m);
  Einfeld_schreiben(Einfeld_Zustandsdatei(), m);
  QDialog::accept();
}

int Einfeld_ausfuehren(QWidget *Eltern) {
  CEinfeld d(Eltern);
  return d.exec() == QDialog::Accepted ? 1 : 0;
}
