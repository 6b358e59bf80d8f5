// The lateral-torsional buckling tool's dialog.
#include "tools/ui/BidrillStDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "design/Biegedrillknicken.h"
#include "jx_Lib/Feldpruefung.h"
#include "tools/ui/Felder.h"

// Builds the controls without values; DoModal fills them through Werte_zeigen. The numeric ids are
// the only link between the controls created here and the code that shows and reads them, so an id
// must change in all three places together.
BidrillSt::BidrillSt(QWidget *Eltern) : QDialog(Eltern) {
  setObjectName("144");
  setWindowTitle("Biegedrillknicken einer Stahlstütze");
  setModal(true);
  auto *l = new QVBoxLayout(this);
  auto *s = new QGroupBox("Stütze", this);
  auto *g = new QGridLayout(s);
  const struct {
    int id;
    const char *Text;
  } Felder[] = {{1003, "Profil"},
                {1013, "beta_s"},
                {1014, "sk,z [m]"},
                {1015, "N_d [kN]"},
                {1016, "M_d [kNm]"},
                {1017, "Kn.Sp.Li."},
                {1018, "Momentenbeiwert  ksi"},
                {1019, "Momentenbeiwert beta-M"}};
  // Row and column of each label, in the order of Felder; the input field goes one column further
  // right. Entry 4, {1, 4}, puts the label "M_d [kNm]" in column 4 of row 1 and field 1016 in
  // column 5. Both tables must keep the eight entries the loop runs over.
  const int Platz[][2] = {{0, 0}, {0, 2}, {1, 0}, {1, 2}, {1, 4}, {2, 0}, {2, 2}, {2, 4}};
  for (int i = 0; i < 8; ++i) {
    g->addWidget(Text_anlegen(s, 0, Felder[i].Text), Platz[i][0], Platz[i][1]);
    g->addWidget(Feld_anlegen(s, Felder[i].id), Platz[i][0], Platz[i][1] + 1);
  }
  l->addWidget(s);
  auto *e = new QGroupBox("Ergebnis", this);
  auto *h = new QHBoxLayout(e);
  h->addWidget(Text_anlegen(e, 0, "Ausnutzungsfaktor"));
  auto *a = Feld_anlegen(e, 1020);
  a->setReadOnly(true);
  h->addWidget(a);
  h->addStretch();
  l->addWidget(e);
  Knopfzeile_anlegen(this, l, "Rechnen", "Beenden");
  Titelbreite_geben(this);
}

int BidrillSt::DoModal() {
  // Shown anew on each run, so the utilization computed by the previous run appears beside its
  // inputs.
  Werte_zeigen();
  return exec() == QDialog::Accepted ? 1 : 0;
}

void BidrillSt::Werte_zeigen() {
  Steuerelement<QLineEdit>(this, 1003)->setText(Q(Profil));
  Zahl_zeigen(this, 1013, beta_s);
  Zahl_zeigen(this, 1014, sk_z);
  Zahl_zeigen(this, 1015, N_d);
  Zahl_zeigen(this, 1016, M_d);
  Steuerelement<QLineEdit>(this, 1017)->setText(Q(KnSpLi));
  Zahl_zeigen(this, 1018, ksi);
  Zahl_zeigen(this, 1019, beta_M);
  Steuerelement<QLineEdit>(this, 1020)->setText(QString::number(Ausnutzungsfaktor, 'f', 2));
}

// Inputs go into locals first and reach the members only when every check has passed. Each early
// return skips QDialog::accept, so the dialog stays open with the user's text and the members
// unchanged.
void BidrillSt::accept() {
  Feldfehler f;
  const std::string p = S(Q(Feldtext(this, 1003)).trimmed());
  const std::string k = S(Q(Feldtext(this, 1017)).trimmed());
  if (!Laenge_zulaessig(p, 12, 1003, f) || !Laenge_zulaessig(k, 1, 1017, f)) {
    Feldfehler_zeigen(this, f);
    return;
  }
  double fy = beta_s, sk = sk_z, N = N_d, M = M_d, z = ksi, b = beta_M;
  if (!Zahl_im_Feld(this, 1013, fy, 0, 1000) || !Zahl_im_Feld(this, 1014, sk, 0, 100)) return;
  // ζ and sk divide: 0 has no meaning.
  if (!(sk > 0)) {
    Feldfehler_zeigen(this, {1014, "Geben Sie eine Zahl größer als 0 ein."});
    return;
  }
  if (!Feld_lesen(this, 1015, N) || !Feld_lesen(this, 1016, M) || !Feld_lesen(this, 1018, z)) return;
  if (!(z > 0)) {
    Feldfehler_zeigen(this, {1018, "Geben Sie eine Zahl größer als 0 ein."});
    return;
  }
  if (!Feld_lesen(this, 1019, b)) return;
  Profil = p;
  KnSpLi = k;
  beta_s = fy;
  sk_z = sk;
  N_d = N;
  M_d = M;
  ksi = z;
  beta_M = b;
  // This ends the dialog's event loop, but exec returns only after this method has finished, so
  // the result is computed before DoModal hands back 1.
  QDialog::accept();
  // An empty Kn.Sp.Li. field is passed as a blank, as there is no first character to take.
  Biegedrillknicken_nachweisen(Profil, beta_s, sk_z, N_d, M_d, KnSpLi.empty() ? ' ' : KnSpLi[0], ksi, beta_M,
                               &Ausnutzungsfaktor);
}

void Biegedrillknicken_Befehl(QWidget *Eltern) {
  BidrillSt d(Eltern);
  // The same object serves all rounds, which keeps the inputs and the last result; only a DoModal
  // other than 1 ends the loop.
  while (d.DoModal() == 1) {
  }
}
