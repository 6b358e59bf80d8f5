// Controls of the status bar: text panes, result selector and command line.
#include "shell/Statusleiste.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

#include "ablauf/Ergebnisdatei.h"
#include "jx_Lib/Toolbox.h"
#include "pictures/Bildzustand.h"
#include "pictures/Ergebnisauswahl.h"
#include "pictures/Zeichnen.h"

CStatusCombo *Status_Combo = nullptr;
CStatusEdit *Status_Edit = nullptr;

Statusfeld::Statusfeld(int Feld, QWidget *parent) : QLabel(parent) {
  setObjectName(QString("Feld%1").arg(Feld));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setTextFormat(Qt::PlainText);
}

void Statusfeld::Text_setzen(const QString &t) {
  setText(t);
  if (isVisible()) repaint();
}

int Aufklapphoehe(int n, int h, int oben, int unten, int Bildschirm_Hoehe) {
  if (h <= 0) return 0;
  n = std::max(n, 2);
  const int H = (n + 2) * h;
  if (oben - H >= 0 && unten + H <= Bildschirm_Hoehe) return H;
  const int Zeilen = std::max(oben / h, (Bildschirm_Hoehe - unten) / h);
  return std::min(Zeilen * h, H);
}

namespace {
// The engine's entries of the result selector into the status bar's combo box, and the
// entry chosen; unchanged entries are kept, so the sheet can mark its case at every page.
// Only the user's choice is a selection: setting the entry here signals nothing.
void Ergebnisauswahl_uebernehmen() {
  if (!Status_Combo) return;
  const QSignalBlocker Sperre(Status_Combo);
  QStringList Eintraege;
  for (const std::string &e : Ergebnisauswahl) Eintraege << QString::fromStdString(e);
  if (Eintraege.isEmpty()) Eintraege << QString();
  bool gleich = Status_Combo->count() == Eintraege.size();
  for (int i = 0; gleich && i < Eintraege.size(); ++i) gleich = Status_Combo->itemText(i) == Eintraege[i];
  if (!gleich) {
    Status_Combo->clear();
    Status_Combo->addItems(Eintraege);
  }
  Status_Combo->setCurrentIndex(std::clamp(Ergebnisauswahl_gewaehlt, 0, Status_Combo->count() - 1));
}
}  // namespace

CStatusCombo::CStatusCombo(QWidget *parent) : QComboBox(parent) {
  setObjectName("61453");
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Ergebnisauswahl_zeigen = &Ergebnisauswahl_uebernehmen;
  // What the pictures can show is asked anew whenever the list drops down; the entry of
  // the case on the sheet stays marked.
  Auffuellen = [] {
    Ergebnisauswahl_fuellen();
    if (Blattplan.vorbereitet && !Blattplan.nur_Rahmen && Blattplan.Modus == 1) {
      const int Eintrag = Auswahleintrag_des_Falls(Blattplan.Fall);
      if (Eintrag >= 0) {
        Ergebnisauswahl_gewaehlt = Eintrag;
        Ergebnisauswahl_uebernehmen();
      }
    }
    if (Bilder_Modus == 2) Auswahl_des_Bildes_zeigen();
  };
}

int CStatusCombo::Liste_aufklappen() {
  if (Auffuellen) Auffuellen();
  const int h = std::max(1, view() ? view()->sizeHintForRow(0) : fontMetrics().height());
  const QRect r(mapToGlobal(QPoint(0, 0)), size());
  const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
  const int Hoehe = s ? s->geometry().height() : 1000;
  const int H = Aufklapphoehe(count(), h, r.top(), r.bottom(), Hoehe);
  // The height covers the combo itself as well, as the old drop-down list did.
  const int Zeilen = std::max(1, H / h - 1);
  setMaxVisibleItems(Zeilen);
  return Zeilen;
}

void CStatusCombo::showPopup() {
  Liste_aufklappen();
  QComboBox::showPopup();
}

CStatusEdit::CStatusEdit(QWidget *parent) : QLineEdit(parent) {
  setObjectName("61448");
  setMaxLength(131);
}

void CStatusEdit::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    const std::string Zeile = text().trimmed().toStdString();
    if (Befehl_ausfuehren)
      Befehl_ausfuehren(Zeile);
    else if (!Zeile.empty())
      Statustext_setzen(1, "Befehlszeile: noch nicht verfügbar");
    return;
  }
  Statustext_setzen(1, "");
  QLineEdit::keyPressEvent(e);
  if (e->text() == "?") {
    if (Befehlsliste_zeigen)
      Befehlsliste_zeigen();
    else
      Statustext_setzen(1, "Befehlsliste: noch nicht verfügbar");
  }
}
