// The matrix tool: eigenvalues of A x = λ B x (task 1) or the solution of A x = b
// (task 2), the matrix typed or read from a file.
#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <string>

class QPlainTextEdit;

// What the tool keeps between openings.
struct Matrix_Zustand {
  int Aufgabe = 1;  // 1 eigenvalues, 2 linear system
  std::string Matrixtext, rechte_Seite, Loesung, Zeilentext;
  std::string Datei = "Eigen_Matrix.txt";
};
Matrix_Zustand &Matrixwerkzeug_Zustand();

class CDlg_Eigen : public QDialog {
 public:
  explicit CDlg_Eigen(QWidget *Eltern = nullptr);
  void Datei_oeffnen();
  void Datei_speichern();
  void Rechnen();
  // Asks for a file to open (false) or save (true), proposing the given name; empty
  // when cancelled. Tests replace it.
  std::function<std::string(bool, const std::string &)> Datei_fragen;
  bool Ergebnis_angezeigt = false;

 private:
  void Texte_holen();
  void Zeilennummern(int n);
  QPlainTextEdit *Zeilen_, *Matrix_, *X_, *reSei_;
  QString Ergebnistext_;  // the results as shown
};
