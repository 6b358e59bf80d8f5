// Controls of the status bar: the text panes, the result selector and the command line.
#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <string>

// A text pane of the status bar, named "Feld<n>" so the window-system seam finds it.
// A new text is painted at once, so progress shows during a long command.
// The longest texts of panes 1, 3 and 4 in practice: the panes are sized by them.
inline const char *const Statusfeld1_breitester = "Fehler: Zeitschritt muss größer als 0 sein";
inline const char *const Statusfeld3_breitester = "L=-999.999m  al= -180.00°  Lx=-999.999 Ly=-999.999";
inline const char *const Statusfeld4_breitester = "s=-999.99   N=-9999.9   Q=-9999.9   M=-9999.9";

class Statusfeld : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE Text_setzen)
 public:
  Statusfeld(int Feld, QWidget *parent = nullptr);
  void Text_setzen(const QString &t);
};

// Height of the result selector's drop-down: n entries (at least 2) of height h
// get room for n + 2 rows; where that does not fit above and below the combo
// (top, bottom on a screen of the given height), the whole rows of the larger side.
int Aufklapphoehe(int n, int h, int oben, int unten, int Bildschirm_Hoehe);

// The result selector over pane 2: what the pictures can show for the current job.
class CStatusCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit CStatusCombo(QWidget *parent = nullptr);
  int m_Listenzeilen = 0;  // 0: the drop-down rows follow the number of entries
  // Refills the list before it drops down.
  std::function<void()> Auffuellen;
  void showPopup() override;
  // Rows the drop-down shows now (Liste_aufklappen).
  int Liste_aufklappen();
};

// The command line over pane 0. Return runs the line, "?" asks for the command list,
// any other key empties pane 1.
class CStatusEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit CStatusEdit(QWidget *parent = nullptr);
  // Runs a line; while unset the line answers that the commands are not available yet.
  std::function<void(const std::string &)> Befehl_ausfuehren;
  std::function<void()> Befehlsliste_zeigen;

 protected:
  void keyPressEvent(QKeyEvent *e) override;
};

extern CStatusCombo *Status_Combo;  // the result selector while the main frame exists
extern CStatusEdit *Status_Edit;    // the command line while the main frame exists
