// The matrix tool's dialog.
#include "tools/ui/EigenDlg.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "jx_Lib/Toolbox.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "tools/Matrixwerkzeug.h"

// Runs the matrix dialog on one state object that lives as long as the program, so texts, file
// name and solution outlast the window. The constructor fills the widgets from it, and the buttons
// copy the edited texts back, hand them to the file or solver functions and show the answer. Task
// 1 writes the eigenvalues over the matrix in its own field, while task 2 has a separate column
// for the solution. Aufgabe must be set before the dialog is constructed, because the layout is
// chosen there.
Matrix_Zustand &Matrixwerkzeug_Zustand() {
  static Matrix_Zustand z;
  return z;
}

namespace {
QPlainTextEdit *Textfeld(QWidget *Eltern, int id, bool nur_lesen) {
  auto *e = new QPlainTextEdit(Eltern);
  e->setObjectName(QString::number(id));
  e->setReadOnly(nur_lesen);
  e->setLineWrapMode(QPlainTextEdit::NoWrap);
  return e;
}
}  // namespace

CDlg_Eigen::CDlg_Eigen(QWidget *Eltern) : QDialog(Eltern) {
  Matrix_Zustand &z = Matrixwerkzeug_Zustand();
  setObjectName("258");
  setWindowTitle("Matrix                                              X           reSei");
  setModal(true);
  QFont f("Liberation Mono");
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(10);
  setFont(f);
  const QFontMetrics fm(f);
  auto *l = new QVBoxLayout(this);
  auto *Titel = Feld_anlegen(this, 1016);
  Titel->setReadOnly(true);
  Titel->setAlignment(Qt::AlignCenter);
  l->addWidget(Titel);
  auto *g = new QHBoxLayout;
  Zeilen_ = Textfeld(this, 1014, true);
  // The column widths are measured in the dialog's own fixed-pitch font, so they hold 11
  // characters here and 12 in the two vector columns.
  Zeilen_->setFixedWidth(fm.horizontalAdvance(QString(11, 'x')));
  Matrix_ = Textfeld(this, 1003, false);
  X_ = Textfeld(this, 1015, false);
  reSei_ = Textfeld(this, 1013, false);
  for (QPlainTextEdit *e : {X_, reSei_}) e->setFixedWidth(fm.horizontalAdvance(QString(12, 'x')));
  g->addWidget(Zeilen_);
  g->addWidget(Matrix_, 1);
  auto *gleich = Text_anlegen(this, 1099, " =");
  g->addWidget(X_);
  g->addWidget(gleich);
  g->addWidget(reSei_);
  l->addLayout(g, 1);
  auto *k = new QHBoxLayout;
  auto *Oeffnen = Knopf_anlegen(this, 1000, "File öffnen");
  auto *Speichern = Knopf_anlegen(this, 1010, "speichern");
  auto *Rechnen_ = Knopf_anlegen(this, 1005, "Rechnen");
  auto *Beenden = Knopf_anlegen(this, 2, "Beenden ");
  // Return makes a new line in the matrix.
  for (QPushButton *b : {Oeffnen, Speichern, Rechnen_, Beenden}) {
    b->setAutoDefault(false);
    k->addWidget(b);
  }
  // Hidden and disabled, this button cannot be pressed; the dialog is left through reject.
  auto *ok = Knopf_anlegen(this, 1, "OK");
  ok->setVisible(false);
  ok->setEnabled(false);
  l->addLayout(k);

  // The eigenvalue task takes no right-hand side, so the matrix field gets the room of the hidden
  // columns (at least 680 instead of 480 wide).
  if (z.Aufgabe == 1) {
    X_->setVisible(false);
    reSei_->setVisible(false);
    gleich->setVisible(false);
    Matrix_->setMinimumSize(680, 350);
    Titel->setText("Eigenwerte");
  } else {
    Matrix_->setMinimumSize(480, 300);
    Titel->setText("Lineares Gl.System");
  }
  // After an eigenvalue run the state still holds the input, not the values shown, so reopening
  // brings the matrix back ready for another run.
  Matrix_->setPlainText(Q(z.Matrixtext));
  reSei_->setPlainText(Q(z.rechte_Seite));
  X_->setPlainText(Q(z.Loesung));
  Zeilen_->setPlainText(Q(z.Zeilentext));

  Datei_fragen = [this](bool speichern, const std::string &Name) {
    const QString Filter = "Text-Dateien (*.txt);;Alle Dateien (*)";
    // Both Qt calls return an empty string on cancel, which the callers take as the sign to stop.
    const QString w = speichern ? QFileDialog::getSaveFileName(this, "Datei speichern", Q(Name), Filter)
                                : QFileDialog::getOpenFileName(this, "Datei öffnen", Q(Name), Filter);
    return S(w);
  };
  connect(Oeffnen, &QPushButton::clicked, this, [this] { Datei_oeffnen(); });
  connect(Speichern, &QPushButton::clicked, this, [this] { Datei_speichern(); });
  connect(Rechnen_, &QPushButton::clicked, this, [this] { Rechnen(); });
  connect(Beenden, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies only the two input texts. X_ is not read back, since Loesung is set by Rechnen alone.
void CDlg_Eigen::Texte_holen() {
  Matrix_Zustand &z = Matrixwerkzeug_Zustand();
  z.Matrixtext = S(Matrix_->toPlainText());
  z.rechte_Seite = S(reSei_->toPlainText());
}

// Builds one label per row, so n = 3 gives "1:", "2:" and "3:" on separate lines and n = 0 empties
// the column. The text also goes into the state, so the constructor can restore it.
void CDlg_Eigen::Zeilennummern(int n) {
  std::string t;
  for (int i = 1; i <= n; ++i) t += std::to_string(i) + ":\n";
  Matrixwerkzeug_Zustand().Zeilentext = t;
  Zeilen_->setPlainText(Q(t));
}

void CDlg_Eigen::Datei_oeffnen() {
  Matrix_Zustand &z = Matrixwerkzeug_Zustand();
  // Without a Datei_fragen function the call behaves as if the user had cancelled.
  const std::string Name = Datei_fragen ? Datei_fragen(false, z.Datei) : std::string();
  if (Name.empty()) return;
  // The file is read into local variables, so a failed read leaves the state and the fields as
  // they were.
  std::string M, b;
  int n = 0;
  if (!Matrixdatei_lesen(Name, M, b, n)) {
    Meldung_zeigen(Meldung_Warnung, Name, "Warnung: Datei kann nicht geöffnet werden");
    return;
  }
  z.Datei = Name;
  z.Matrixtext = M;
  z.rechte_Seite = b;
  Matrix_->setPlainText(Q(M));
  reSei_->setPlainText(Q(b));
  Zeilennummern(n);
  // The field now holds input again; with the flag still set, Rechnen could take it for old
  // results.
  Ergebnis_angezeigt = false;
}

void CDlg_Eigen::Datei_speichern() {
  Matrix_Zustand &z = Matrixwerkzeug_Zustand();
  // The texts are taken over before the name is asked, so the state is current even if saving is
  // cancelled.
  Texte_holen();
  const std::string Name = Datei_fragen ? Datei_fragen(true, z.Datei) : std::string();
  if (Name.empty()) return;
  if (!Matrixdatei_schreiben(Name, z.Matrixtext, z.rechte_Seite)) {
    Meldung_zeigen(Meldung_Warnung, Name, "Warnung: Datei kann nicht geschrieben werden");
    return;
  }
  // Remembered only after a successful write, and proposed the next time a file is asked for.
  z.Datei = Name;
}

void CDlg_Eigen::Rechnen() {
  Matrix_Zustand &z = Matrixwerkzeug_Zustand();
  // A second press over the untouched results clears them; a newly typed matrix is computed.
  if (z.Aufgabe == 1 && Ergebnis_angezeigt && Matrix_->toPlainText() == Ergebnistext_) {
    Matrix_->setPlainText(" ");
    Ergebnis_angezeigt = false;
    return;
  }
  Ergebnis_angezeigt = false;
  Texte_holen();
  if (z.Aufgabe == 1) {
    const Matrix_Ergebnis r = Eigenwerte_rechnen(z.Matrixtext);
    // A failed solution shows its reason and keeps the matrix for correction.
    if (!r.gerechnet) {
      Zeilen_->setPlainText("Fehler:");
      Matrix_->setPlainText(Q(z.Matrixtext + "\n" + r.Text));
      return;
    }
    Matrix_->setPlainText(Q(r.Text));
    // Read back from the widget instead of copying r.Text, because the editor may normalise line
    // ends and the comparison at the next press needs the text in the widget's form.
    Ergebnistext_ = Matrix_->toPlainText();
    Zeilen_->setPlainText(" lamda\n----------\n   x[][]");
    Ergebnis_angezeigt = true;
  } else {
    const Matrix_Ergebnis r = GlSystem_rechnen(z.Matrixtext, z.rechte_Seite);
    // A failed run empties the solution, so old values do not stand beside a new system.
    z.Loesung = r.gerechnet ? r.Text : std::string();
    X_->setPlainText(Q(z.Loesung));
    if (!r.gerechnet) Meldung_zeigen(Meldung_Warnung, "Fehler", r.Text);
  }
}
