// Dialog of the continuous-beam generator: spans, loads, supports, end conditions and
// material of a beam over 1 to 10 spans.
#include "tools/ui/DurchlaufDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "tools/ui/Felder.h"

namespace {
// The ids do not run on evenly, so the position in the table, not the number, tells which span a
// field belongs to: span 8 has length field 1020, span 9 has 1028. The span tables have ten
// entries.
constexpr int Laengen[] = {1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1028, 1038};
constexpr int Lasten_g[] = {1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1052};
constexpr int Lasten_q[] = {1053, 1054, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063};
// The support tables have eleven entries, one more than the spans, because a beam over n spans has
// n + 1 support positions.
constexpr int Breiten[] = {1040, 1025, 1023, 1024, 1030, 1031, 1026, 1027, 1032, 1137, 1041};
constexpr int Faktoren[] = {1064, 1065, 1066, 1067, 1068, 1069, 1070, 1071, 1072, 1138, 1073};
constexpr int Direkt[] = {1078, 1079, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089};
constexpr int Monolith[] = {1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1039, 1051};
// Upper limit for lengths, loads and support widths alike.
constexpr double Wert_max = 9999;
}  // namespace

// Spans count from 1 and the table from 0: Laenge_id(9) reads Laengen[8] = 1028. There is no range
// check, so callers must stay within 1 to 10 for spans and 1 to 11 for supports.
int Durchlauftraeger::Laenge_id(int i) { return Laengen[i - 1]; }
int Durchlauftraeger::g_id(int i) { return Lasten_g[i - 1]; }
int Durchlauftraeger::q_id(int i) { return Lasten_q[i - 1]; }
int Durchlauftraeger::Breite_id(int j) { return Breiten[j - 1]; }
int Durchlauftraeger::Faktor_id(int j) { return Faktoren[j - 1]; }
int Durchlauftraeger::Direkt_id(int j) { return Direkt[j - 1]; }
int Durchlauftraeger::Monolith_id(int j) { return Monolith[j - 1]; }

// Creates the controls for the largest beam once; changing the span count later only shows or
// hides them. The end of the constructor depends on its order: connect the signals, read the
// stored data, show it, adapt the visibility, and select the stored material last.
Durchlauftraeger::Durchlauftraeger(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("220");
  setWindowTitle("  Dialog für Durchlaufträger (Änderungen und Ergänzungen sind im Hauptmenü möglich)");
  setModal(true);
  auto *l = new QVBoxLayout(this);

  auto *k = new QHBoxLayout;
  k->addWidget(Text_anlegen(this, 0, "Anzahl der Felder"));
  Felder_ = new QSpinBox(this);
  Felder_->setObjectName("1003");
  Felder_->setRange(1, Dlt_Felder_max);
  k->addWidget(Felder_);
  k->addSpacing(20);
  k->addWidget(Schalter_anlegen(this, 1162, "L=konst"));
  k->addWidget(Schalter_anlegen(this, 1163, "Gleiche Lasten in allen Feldern"));
  k->addStretch();
  l->addLayout(k);

  // One column per support (A..K) with the spans between them.
  auto *g = new QGridLayout;
  g->setHorizontalSpacing(3);
  g->addWidget(Text_anlegen(this, 0, "Feld"), 0, 0);
  g->addWidget(Text_anlegen(this, 0, "Länge [m]"), 1, 0);
  g->addWidget(Text_anlegen(this, 0, "ständig  g [kN/m]"), 2, 0);
  g->addWidget(Text_anlegen(this, 0, "Verkehr  q [kN/m]"), 3, 0);
  g->addWidget(Text_anlegen(this, 0, "Lager"), 4, 0);
  g->addWidget(Text_anlegen(this, 0, "Lagerbreiten [m]"), 5, 0);
  g->addWidget(Text_anlegen(this, 0, "Umlagerungsfaktoren"), 6, 0);
  g->addWidget(Text_anlegen(this, 0, "Direkte Lagerung"), 7, 0);
  g->addWidget(Text_anlegen(this, 0, "Monolithische Lager"), 8, 0);
  // Supports take the odd grid columns and spans the even ones between them: support A is in
  // column 1, span 1 in column 2, support B in column 3. Both follow from 2 * j - 1 and 2 * j.
  for (int j = 1; j <= Dlt_Felder_max + 1; ++j) {
    auto *b = Text_anlegen(this, 0, QString(QChar('A' + j - 1)));
    Lagerkoepfe_[j] = b;
    b->setAlignment(Qt::AlignCenter);
    g->addWidget(b, 4, 2 * j - 1, 1, 1);
    // Each pair joins a control id with its grid row, so width and factor share the same creation
    // code.
    for (auto [id, Zeile] : {std::pair{Breite_id(j), 5}, std::pair{Faktor_id(j), 6}}) {
      auto *e = Feld_anlegen(this, id);
      e->setFixedWidth(fontMetrics().horizontalAdvance("0.000") + 12);
      g->addWidget(e, Zeile, 2 * j - 1);
    }
    g->addWidget(Schalter_anlegen(this, Direkt_id(j), ""), 7, 2 * j - 1, Qt::AlignCenter);
    g->addWidget(Schalter_anlegen(this, Monolith_id(j), ""), 8, 2 * j - 1, Qt::AlignCenter);
    // The last pass has a support but no span to its right.
    if (j > Dlt_Felder_max) continue;
    auto *f = Text_anlegen(this, 0, QString::number(j));
    Feldkoepfe_[j] = f;
    f->setAlignment(Qt::AlignCenter);
    g->addWidget(f, 0, 2 * j);
    for (auto [id, Zeile] : {std::pair{Laenge_id(j), 1}, std::pair{g_id(j), 2}, std::pair{q_id(j), 3}}) {
      auto *e = Feld_anlegen(this, id);
      e->setFixedWidth(fontMetrics().horizontalAdvance("000.00") + 12);
      g->addWidget(e, Zeile, 2 * j);
    }
  }
  // Hidden spans leave their room at the right, not between the labels and span 1.
  g->setColumnStretch(2 * (Dlt_Felder_max + 1), 1);
  l->addLayout(g);
  l->addWidget(
      Text_anlegen(this, 0,
                   "Lagerbreiten [m]  ( 0 = Schneidenlager );   Maximale Umlagerungsfaktoren  (zur Zeit: "
                   ">= 0.85, DIN 1045-1 beachten),  1.0 = keine Umlagerung "));
  l->addWidget(Text_anlegen(this, 0, "weitere und andere Lasten können im Hauptmenü ergänzt werden"));

  auto *u = new QHBoxLayout;
  const char *Enden[] = {"kein Lager", "gelenkig", "starr eingespannt", "elastisch eingesp.  C [kNm] ="};
  Links_ = new QButtonGroup(this);
  Rechts_ = new QButtonGroup(this);
  auto *gl = new QGroupBox("linkes Endlager", this);
  auto *gr = new QGroupBox("rechtes Endlager", this);
  auto *ll = new QGridLayout(gl);
  auto *lr = new QGridLayout(gr);
  // The position in these lists becomes the button id in its group, 0 to 3, and that number is
  // what is stored as the end condition. Reordering the texts would change the meaning of stored
  // data; option 3 is also tested by number to show the spring field.
  const int idl[] = {1021, 1022, 1029, 1033}, idr[] = {1034, 1035, 1036, 1037};
  for (int i = 0; i < 4; ++i) {
    ll->addWidget(Radio_anlegen(gl, Links_, i, idl[i], Enden[i]), i, 0);
    lr->addWidget(Radio_anlegen(gr, Rechts_, i, idr[i], Enden[i]), i, 0);
  }
  // Placed in row 3, beside the elastic option whose stiffness it takes.
  ll->addWidget(Feld_anlegen(gl, 1152), 3, 1);
  lr->addWidget(Feld_anlegen(gr, 1153), 3, 1);
  u->addWidget(gl);
  u->addWidget(gr);

  auto *gm = new QGroupBox("Material", this);
  auto *lm = new QGridLayout(gm);
  Gruppe_ = new QButtonGroup(this);
  // The button ids 0 to 3 are the material group numbers passed to Dlt_Materialliste, so they must
  // match its numbering.
  lm->addWidget(Radio_anlegen(gm, Gruppe_, 0, 1074, "Stahl"), 0, 0);
  lm->addWidget(Radio_anlegen(gm, Gruppe_, 1, 1075, "Beton B"), 1, 0);
  lm->addWidget(Radio_anlegen(gm, Gruppe_, 2, 1076, "Beton C"), 2, 0);
  lm->addWidget(Radio_anlegen(gm, Gruppe_, 3, 1077, "Holz"), 3, 0);
  Material_ = new QComboBox(this);
  Material_->setObjectName("1080");
  Material_->setMinimumContentsLength(8);
  lm->addWidget(Material_, 0, 1);
  u->addWidget(gm);
  u->addWidget(
      Text_anlegen(this, 0,
                   "Korrigieren Sie\ndie geschätzten Querschnitte\nin der Liste des\nHauptmnüs:\n\nIcon  "
                   "'Querschnitte'"));
  l->addLayout(u);

  auto *s = new QHBoxLayout;
  auto *Gamma =
      Schalter_anlegen(this, 1157, "Sicherheitsfaktoren Gamma_F nach neuer Norm wählen (1.35/1.50) ");
  // The box is hidden and disabled but must exist, since Daten_zeigen and Daten_holen reach it by
  // id. The stored setting thus passes through the dialog unchanged.
  Gamma->setVisible(false);
  Gamma->setEnabled(false);
  s->addWidget(Gamma);
  s->addWidget(Schalter_anlegen(this, 1160, "Umlagerung für hochduktilen Stahl"));
  Frei(this, {1160}, false);
  s->addStretch();
  l->addLayout(s);
  Knopfzeile_anlegen(this, l, "OK", "Abbrechen");
  Titelbreite_geben(this);

  connect(Felder_, &QSpinBox::valueChanged, this, [this] { Feldanzahl_geaendert(); });
  // idClicked, like clicked on the check boxes below, comes only from user action and not from
  // setting a button in code. Filling the dialog therefore does not run these handlers, and the
  // constructor calls Feldanzahl_geaendert itself.
  for (QButtonGroup *b : {Links_, Rechts_, Gruppe_})
    connect(b, &QButtonGroup::idClicked, this, [this] { Auswahl_geaendert(); });
  for (int id : {1162, 1163})
    connect(Steuerelement<QCheckBox>(this, id), &QCheckBox::clicked, this, [this] { Optionen_umschalten(); });

  Durchlauf_lesen(Durchlauf_Zustandsdatei(), m);
  Daten_zeigen();
  Feldanzahl_geaendert();
  const int n = Material_->count();
  // Must follow Feldanzahl_geaendert, which refills the list through Auswahl_geaendert and selects
  // the group's default. A stored index outside the list leaves that default in place.
  if (m.Materialindex >= 0 && m.Materialindex < n) Material_->setCurrentIndex(m.Materialindex);
}

// Fills the controls of all spans and supports, including those beyond the current span count, so
// their values are there when the count is raised.
void Durchlauftraeger::Daten_zeigen() {
  // setValue would otherwise trigger Feldanzahl_geaendert while the check boxes and radio buttons
  // do not yet show the stored data.
  const QSignalBlocker b(Felder_);
  Felder_->setValue(m.nFelder);
  for (int i = 1; i <= Dlt_Felder_max; ++i) {
    Zahl_zeigen(this, Laenge_id(i), m.Spannweite[i]);
    Zahl_zeigen(this, g_id(i), m.Last_g[i]);
    Zahl_zeigen(this, q_id(i), m.Last_q[i]);
  }
  for (int j = 1; j <= Dlt_Felder_max + 1; ++j) {
    Zahl_zeigen(this, Breite_id(j), m.Lagerbreite[j]);
    Zahl_zeigen(this, Faktor_id(j), m.Umlagerungsfaktor[j]);
    Steuerelement<QCheckBox>(this, Direkt_id(j))->setChecked(m.Lager_direkt[j]);
    Steuerelement<QCheckBox>(this, Monolith_id(j))->setChecked(m.Lager_monolithisch[j]);
  }
  Radio_setzen(Links_, m.Endlager_links);
  Radio_setzen(Rechts_, m.Endlager_rechts);
  Radio_setzen(Gruppe_, m.Materialgruppe);
  Zahl_zeigen(this, 1152, m.C_links);
  Zahl_zeigen(this, 1153, m.C_rechts);
  Steuerelement<QCheckBox>(this, 1162)->setChecked(m.L_konstant);
  Steuerelement<QCheckBox>(this, 1163)->setChecked(m.Lasten_gleich);
  Steuerelement<QCheckBox>(this, 1157)->setChecked(m.GammaF_neu);
  Steuerelement<QCheckBox>(this, 1160)->setChecked(m.Hochduktil);
}

// Sets visibility by span count first, then lets the two following calls narrow it by the options
// and end conditions. Called the other way round, the loops would show fields again that those had
// hidden.
void Durchlauftraeger::Feldanzahl_geaendert() {
  const int n = Felder_->value();
  // Span 1 is left out because at least one span exists; likewise the support loop starts at 3, as
  // one span already has supports A and B. With n = 3 spans 2 and 3 and supports C and D are
  // shown.
  for (int i = 2; i <= Dlt_Felder_max; ++i) {
    Sichtbar(this, {Laenge_id(i), g_id(i), q_id(i)}, i <= n);
    Feldkoepfe_[i]->setVisible(i <= n);
  }
  for (int j = 3; j <= Dlt_Felder_max + 1; ++j) {
    Sichtbar(this, {Breite_id(j), Faktor_id(j), Direkt_id(j), Monolith_id(j)}, j <= n + 1);
    Lagerkoepfe_[j]->setVisible(j <= n + 1);
  }
  Optionen_umschalten();
  Auswahl_geaendert();
}

// With equal lengths or equal loads only the field of span 1 stays visible. The two options act
// separately, and the span count is tested again so that switching an option off does not bring
// back fields of spans that are not in use.
void Durchlauftraeger::Optionen_umschalten() {
  const int n = Felder_->value();
  const bool L = Steuerelement<QCheckBox>(this, 1162)->isChecked();
  const bool q = Steuerelement<QCheckBox>(this, 1163)->isChecked();
  for (int i = 2; i <= Dlt_Felder_max; ++i) {
    Sichtbar(this, {Laenge_id(i)}, i <= n && !L);
    Sichtbar(this, {g_id(i), q_id(i)}, i <= n && !q);
  }
}

// Shows each spring stiffness only for end condition 3 and hides the details of an end support for
// condition 0, no support. It also rebuilds the material list for the selected group.
void Durchlauftraeger::Auswahl_geaendert() {
  const int n = Felder_->value();
  const int li = Radio_lesen(Links_), re = Radio_lesen(Rechts_);
  Sichtbar(this, {1152}, li == 3);
  Sichtbar(this, {1153}, re == 3);
  Sichtbar(this, {Breite_id(1), Faktor_id(1), Direkt_id(1), Monolith_id(1)}, li != 0);
  // The right end is support n + 1, so with three spans this concerns support D.
  Sichtbar(this, {Breite_id(n + 1), Faktor_id(n + 1), Direkt_id(n + 1), Monolith_id(n + 1)}, re != 0);
  // The list of the group in force, with the group's default entry.
  const int Gruppe = Radio_lesen(Gruppe_) >= 0 ? Radio_lesen(Gruppe_) : m.Materialgruppe;
  Material_->clear();
  for (const std::string &s : Dlt_Materialliste(Gruppe)) Material_->addItem(Q(s));
  // An empty list has no entry to select; Daten_holen later refuses a group without materials.
  if (Material_->count() > 0) Material_->setCurrentIndex(Dlt_Materialvorgabe(Gruppe));
}

// Works on a copy of m and assigns it only at the end, so a refused field leaves the stored data
// as it was. The copy also carries over values that no control changes.
bool Durchlauftraeger::Daten_holen() {
  Durchlauf_Daten d = m;
  d.nFelder = Felder_->value();
  // All ten spans are read, not just the visible ones, so entries beyond the span count are kept
  // and must also lie within the limits.
  for (int i = 1; i <= Dlt_Felder_max; ++i)
    if (!Zahl_im_Feld(this, Laenge_id(i), d.Spannweite[i], 0, Wert_max) ||
        !Zahl_im_Feld(this, g_id(i), d.Last_g[i], 0, Wert_max) ||
        !Zahl_im_Feld(this, q_id(i), d.Last_q[i], 0, Wert_max))
      return false;
  for (int j = 1; j <= Dlt_Felder_max + 1; ++j) {
    // Widths may run from 0, a knife-edge support, to the common limit. Redistribution factors
    // must lie between 0.85 and 1.0, where 1.0 means no redistribution.
    if (!Zahl_im_Feld(this, Breite_id(j), d.Lagerbreite[j], 0, Wert_max) ||
        !Zahl_im_Feld(this, Faktor_id(j), d.Umlagerungsfaktor[j], 0.85, 1.0))
      return false;
    d.Lager_direkt[j] = Steuerelement<QCheckBox>(this, Direkt_id(j))->isChecked();
    d.Lager_monolithisch[j] = Steuerelement<QCheckBox>(this, Monolith_id(j))->isChecked();
  }
  if (!Feld_lesen(this, 1152, d.C_links) || !Feld_lesen(this, 1153, d.C_rechts)) return false;
  // A group without a selected button reports a negative number, which becomes 0, no support.
  d.Endlager_links = std::max(0, Radio_lesen(Links_));
  d.Endlager_rechts = std::max(0, Radio_lesen(Rechts_));
  // Unlike the end conditions, a missing selection here keeps the previous group.
  if (Radio_lesen(Gruppe_) >= 0) d.Materialgruppe = Radio_lesen(Gruppe_);
  // An empty combo box has index -1; it is stored as 0.
  d.Materialindex = std::max(0, Material_->currentIndex());
  d.L_konstant = Steuerelement<QCheckBox>(this, 1162)->isChecked();
  d.Lasten_gleich = Steuerelement<QCheckBox>(this, 1163)->isChecked();
  d.GammaF_neu = Steuerelement<QCheckBox>(this, 1157)->isChecked();
  d.Hochduktil = Steuerelement<QCheckBox>(this, 1160)->isChecked();
  if (Dlt_Materialliste(d.Materialgruppe).empty()) {
    // Material line, factors and section estimate all rest on the material.
    Feldfehler_zeigen(this, {1074, "Wählen Sie eine Materialgruppe."});
    return false;
  }
  m = d;
  return true;
}

// Refused input leaves the dialog open, with nothing generated or saved. Otherwise the beam is
// generated from m, then m is written to the state file, and only then does the dialog close.
void Durchlauftraeger::accept() {
  if (!Daten_holen()) return;
  Durchlauftraeger_erzeugen(m);
  Durchlauf_schreiben(Durchlauf_Zustandsdatei(), m);
  QDialog::accept();
}

// Each call makes a new dialog; the inputs carry over through the state file that accept writes
// and the constructor reads. Cancelling returns 0 and writes nothing.
int Durchlauftraeger_ausfuehren(QWidget *Eltern) {
  Durchlauftraeger d(Eltern);
  return d.exec() == QDialog::Accepted ? 1 : 0;
}
