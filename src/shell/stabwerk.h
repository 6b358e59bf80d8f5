// Start-up task chooser "Aufgabe wählen": structure type of a new system, the last
// or another input, a beam generator, and English result lists.
#pragma once
#include <QDialog>
#include <QString>

class QCheckBox;
class QPlainTextEdit;

extern int Startwahl;  // button pressed: 0 plane frame, 1 3D truss, 2 3D frame, 3 "Sonstiges",
                       // 4 last input, 5 other input, 6 single-span beam, 7 continuous beam

class CStabwerk : public QDialog {
  Q_OBJECT
 public:
  // Eigner: the window whose title the choice sets (the main frame). neu: it runs for
  // "Datei > Neu", where "Cancel", Escape and the close box cancel the new input.
  explicit CStabwerk(QWidget *Eigner = nullptr, bool neu = false);
  // Runs the dialog; 1 once it ended through OK or cancel.
  int DoModal();

  int m_erledigt = 0;     // set by OK and cancel
  QString m_Haftung;      // disclaimer text, lines ending in "\r\n"
  int m_Englisch = 0;     // check box "Ergebnisausdruck"
  int m_abgebrochen = 0;  // "Datei > Neu" was cancelled: nothing was chosen or changed

  // OK: records the choice (Startwahl) in the shared globals.
  void accept() override;
  // Cancel (the "2D Trägerrost" button; Escape and the close box at start-up): the
  // grillage. For a new input Escape and the close box cancel it.
  void reject() override;

 private:
  void Traegerrost();
  void abbrechen();
  bool Neu_ = false;
  void OnInitDialog();
  void waehlen(int Wahl);
  QWidget *Eigner_;
  QCheckBox *Englisch_ = nullptr;
  QPlainTextEdit *Haftung_ = nullptr;
};
