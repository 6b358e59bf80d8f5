// Qt implementation of the window-system seam (message boxes, status bar, clipboard, file dialog).
#include "jx_Lib/ui/QtDienste.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

namespace {
QString qs(const std::string &s) { return QString::fromUtf8(s.c_str(), static_cast<int>(s.size())); }
}  // namespace

void QtDienste::Hauptfenster_setzen(QWidget *w, QStatusBar *s) {
  haupt = w;
  status = s;
}

int QtDienste::Meldung(int Art, const std::string &Titel, const std::string &Text) {
  switch (Art) {
    case 1:
      QMessageBox::warning(haupt, qs(Titel), qs(Text));
      return 0;
    case 2:
      QMessageBox::information(haupt, qs(Titel), qs(Text));
      return 0;
    case 3:
      return QMessageBox::question(haupt, QApplication::applicationName(), qs(Text),
                                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
                 ? 1
                 : 0;
    case 4:
      QMessageBox::critical(haupt, qs(Titel), qs(Text));
      return 0;
    case 9: {
      auto b = QMessageBox::critical(haupt, qs(Titel), qs(Text), QMessageBox::Yes | QMessageBox::No);
      if (b == QMessageBox::No) return 1;
      // The command in hand stops first; the window closes from the event loop.
      if (haupt) QTimer::singleShot(0, haupt.data(), [w = haupt]() { if (w) w->close(); });
      return 0;
    }
    default:
      return 0;
  }
}

void QtDienste::Meldung_einfach(const std::string &Text) {
  QMessageBox::information(haupt, QApplication::applicationName(), qs(Text));
}

void QtDienste::Statustext(int Feld, const std::string &Text) {
  if (!status) return;
  // Panes are child labels named "Feld<n>"; pane 0 is the message area.
  if (auto *l = status->findChild<QWidget *>(QString("Feld%1").arg(Feld))) {
    l->setProperty("text", qs(Text));
  } else if (Feld == 0) {
    status->showMessage(qs(Text));
  }
}

void QtDienste::Wartecursor(bool ein) {
  if (ein)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

bool QtDienste::Escape_gedrueckt() {
  QApplication::processEvents();
  return false;
}

bool QtDienste::Text_in_Zwischenablage(const std::string &Text) {
  auto *c = QApplication::clipboard();
  if (!c) return false;
  c->setText(qs(Text));
  return true;
}

std::string QtDienste::Text_aus_Zwischenablage() {
  auto *c = QApplication::clipboard();
  return c ? c->text().toStdString() : std::string();
}

bool QtDienste::Datei_dialog(bool speichern, const std::string &Titel, std::filesystem::path &Pfad) {
  const QString start = qs(Pfad.string());
  const QString filter = "Text-Dateien (*.txt *.TXT);;Alle Dateien (*)";
  QString name = speichern ? QFileDialog::getSaveFileName(haupt, qs(Titel), start, filter)
                           : QFileDialog::getOpenFileName(haupt, qs(Titel), start, filter);
  if (name.isEmpty()) return false;
  Pfad = std::filesystem::path(name.toStdString());
  return true;
}
