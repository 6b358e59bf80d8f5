// Qt implementation of the window-system seam (message boxes, status bar, wait
// cursor, Escape polling, clipboard, window pictures, file dialog).
#include "jx_Lib/ui/QtDienste.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QSaveFile>
#include <QStatusBar>
#include <QTimer>

#include "jx_Lib/ui/Dialogfelder.h"

// Notes an Escape key press that reaches the application while a poll runs the event
// loop; the stepping loops poll it through Escape_gedrueckt. An Escape handled
// before (closing a menu or a box, stopping an animation) is not one for the command
// in hand, and keys typed while a command computes only arrive inside its polls.
class Escapefilter : public QObject {
 public:
  bool gesehen = false;
  bool lauscht = false;

 protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (lauscht && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape)
      gesehen = true;
    return QObject::eventFilter(o, e);
  }
};

namespace {
QString qs(const std::string &s) { return QString::fromUtf8(s.c_str(), static_cast<qsizetype>(s.size())); }
}  // namespace

QtDienste::QtDienste() : filter(std::make_unique<Escapefilter>()) {
  if (qApp) qApp->installEventFilter(filter.get());
}

QtDienste::~QtDienste() {
  if (qApp) qApp->removeEventFilter(filter.get());
  if (eingefuegt) delete eingefuegt.data();
  while (Cursortiefe > 0) Wartecursor(false);
  if (&Fensterdienste_aktuell() == this) Fensterdienste_setzen(nullptr);
}

void QtDienste::Hauptfenster_setzen(QWidget *w, QStatusBar *s) {
  haupt = w;
  status = s;
  hHauptfenster = Fenster_anmelden(w);
}

Fensterkennung QtDienste::Fenster_anmelden(QWidget *w) {
  if (!w) return 0;
  for (size_t i = 0; i < fenster.size(); ++i)
    if (fenster[i] == w) return static_cast<Fensterkennung>(i + 1);
  fenster.emplace_back(w);
  return static_cast<Fensterkennung>(fenster.size());
}

QWidget *QtDienste::Fenster(Fensterkennung k) const {
  if (k < 1 || static_cast<size_t>(k) > fenster.size()) return nullptr;
  return fenster[k - 1];  // null once the widget is gone
}

std::unique_ptr<QMessageBox> Meldungsbox_bauen(QWidget *Besitzer, int Art, const std::string &Titel,
                                               const std::string &Text) {
  QMessageBox::Icon Symbol = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Knoepfe = QMessageBox::Ok;
  QString Titelzeile = qs(Titel);
  switch (Art) {
    case Meldung_schlicht:
      Titelzeile = QApplication::applicationName();
      break;
    case Meldung_Warnung:
      Symbol = QMessageBox::Warning;
      break;
    case Meldung_Information:
      Symbol = QMessageBox::Information;
      break;
    case Meldung_Frage:
      Symbol = QMessageBox::Question;
      Knoepfe = QMessageBox::Yes | QMessageBox::No;
      Titelzeile = QApplication::applicationName();
      break;
    case Meldung_Fehler:
      Symbol = QMessageBox::Critical;
      break;
    case Meldung_Fatal:
      Symbol = QMessageBox::Critical;
      Knoepfe = QMessageBox::Yes | QMessageBox::No;
      break;
    default:
      return nullptr;
  }
  auto Box = std::make_unique<QMessageBox>(Symbol, Titelzeile, qs(Text), Knoepfe, Besitzer);
  // Messages such as "<Statik > Optionen>" must not be taken for markup.
  Box->setTextFormat(Qt::PlainText);
  if (Knoepfe & QMessageBox::Yes) Box->setDefaultButton(QMessageBox::Yes);
  // A short text makes a narrow box, and the window manager would cut its title.
  if (auto *g = qobject_cast<QGridLayout *>(Box->layout()))
    g->addItem(
        new QSpacerItem(Titelbreite(Box.get(), Titelzeile), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
        g->rowCount(), 0, 1, g->columnCount());
  return Box;
}

int QtDienste::Antwort(int Art, QMessageBox::StandardButton Knopf) {
  if (Art == 3) return Knopf == QMessageBox::Yes ? 1 : 0;
  if (Art != 9) return 0;
  if (Knopf != QMessageBox::Yes) return 1;  // no: the caller goes on
  if (!Ende_verlangt) {
    Ende_verlangt = true;
    // The command in hand stops on the answer 0; the window closes afterwards.
    QTimer::singleShot(0, filter.get(), [this]() { Programm_beenden(); });
  }
  return 0;
}

void QtDienste::Programm_beenden() {
  if (haupt) {
    haupt->close();
    if (haupt && haupt->isVisible()) {  // the user kept the window open
      Ende_verlangt = false;
      return;
    }
  }
  QCoreApplication::quit();
}

int QtDienste::Meldung(int Art, const std::string &Titel, const std::string &Text) {
  if (Art == 0) return 0;  // kind 0 is the plain box's own, not a message kind
  auto Box = Meldungsbox_bauen(haupt, Art, Titel, Text);
  if (!Box) return 0;
  const auto Knopf = static_cast<QMessageBox::StandardButton>(Box->exec());
  return Antwort(Art, Knopf);
}

void QtDienste::Meldung_einfach(const std::string &Text) {
  if (auto Box = Meldungsbox_bauen(haupt, Meldung_schlicht, "", Text)) Box->exec();
}

void QtDienste::Statustext(int Feld, const std::string &Text) {
  if (!status || Feld < 0) return;
  // Panes are labels named "Feld<n>"; without its own label pane 0 is the message area.
  QLabel *l = status->findChild<QLabel *>("Feld0");
  if (Feld == 0 && !l) {
    status->showMessage(qs(Text));
    status->repaint();
    return;
  }
  // Missing panes are added in order of number.
  for (int n = 1; n <= Feld; ++n) {
    const QString Name = QString("Feld%1").arg(n);
    l = status->findChild<QLabel *>(Name);
    if (!l) {
      l = new QLabel(status);
      l->setObjectName(Name);
      status->addPermanentWidget(l);
    }
  }
  l->setText(qs(Text));
  // A text longer than its pane stays readable under the mouse.
  l->setToolTip(l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width() ? l->text()
                                                                                          : QString());
  l->repaint();  // progress shows while the computation holds the event loop
}

void QtDienste::Fenstertitel(const std::string &Text) {
  if (haupt) haupt->setWindowTitle(qs(Text));
}

void QtDienste::Wartecursor(bool ein) {
  if (ein) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++Cursortiefe;
  } else if (Cursortiefe > 0) {
    QApplication::restoreOverrideCursor();
    --Cursortiefe;
  }
}

namespace {

// While a poll runs the event loop inside a computation, the loop is there for the Esc
// key: other input and the painting of the windows would act on half-computed results
// (or start a second command), so they are dropped; the status panes repaint themselves.
class Rechenpause : public QObject {
 public:
  Rechenpause(QStatusBar *s, const bool &Ende) : status_(s), Ende_(Ende) { qApp->installEventFilter(this); }
  ~Rechenpause() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        return static_cast<QKeyEvent *>(e)->key() != Qt::Key_Escape;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::Drop:
      case QEvent::DragEnter:
      case QEvent::DragMove:
        return true;
      case QEvent::Close:
        // The user's close waits; the program's own end (after a fatal message) goes on.
        return !Ende_;
      case QEvent::Paint:
      case QEvent::UpdateRequest: {
        auto *w = qobject_cast<QWidget *>(o);
        return !(w && status_ && (w == status_ || status_->isAncestorOf(w)));
      }
      default:
        return false;
    }
  }

 private:
  QPointer<QStatusBar> status_;
  const bool &Ende_;
};

}  // namespace

bool QtDienste::Escape_gedrueckt() {
  if (qApp) {
    const Rechenpause pause(status, Ende_verlangt);
    filter->lauscht = true;
    QApplication::processEvents();
    filter->lauscht = false;
  }
  const bool gedrueckt = filter->gesehen || Ende_verlangt;
  filter->gesehen = false;
  return gedrueckt;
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
  return Datei_dialog_gefiltert(speichern, Titel, Pfad, {"Text-Dateien *.txt (*.txt *.TXT)"});
}

bool QtDienste::Datei_dialog_gefiltert(bool speichern, const std::string &Titel, std::filesystem::path &Pfad,
                                       const std::vector<std::string> &Filter) {
  QFileDialog Dialog(haupt, qs(Titel));
  QStringList Filterliste;
  for (const std::string &f : Filter) Filterliste << qs(f);
  Filterliste << "Alle Dateien *.* (*)";
  Dialog.setNameFilters(Filterliste);
  Dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  Dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // A name without extension gets the first one of the first filter.
  const std::string Erster = Filter.empty() ? std::string() : Filter.front();
  const auto Stern = Erster.find("(*.");
  if (Stern != std::string::npos)
    Dialog.setDefaultSuffix(qs(Erster.substr(Stern + 3, Erster.find_first_of(" )", Stern + 3) - Stern - 3)));
  std::error_code f;
  if (!Pfad.empty() && std::filesystem::is_directory(Pfad, f)) {
    Dialog.setDirectory(qs(Pfad.string()));
  } else if (!Pfad.empty()) {
    if (Pfad.has_parent_path()) Dialog.setDirectory(qs(Pfad.parent_path().string()));
    Dialog.selectFile(qs(Pfad.filename().string()));
  }
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
  Pfad = std::filesystem::path(Dialog.selectedFiles().first().toStdString());
  return true;
}

QImage Fensterbild(QWidget *w, int ganz) {
  if (!w) return {};
  QRect Bereich = w->rect();
  if (!ganz) {
    Bereich = w->contentsRect();
    if (auto *m = qobject_cast<QMainWindow *>(w)) {
      const QWidget *Menue = m->menuWidget();
      if (Menue && Menue->isVisible())
        Bereich.setTop(std::max(Bereich.top(), Menue->geometry().bottom() + 1));
    }
  }
  return w->grab(Bereich).toImage();
}

int QtDienste::Fenster_in_Zwischenablage(Fensterkennung k, int ganz) {
  auto *c = QApplication::clipboard();
  const QImage Bild = Fensterbild(Fenster(k), ganz);
  if (!c || Bild.isNull()) return 0;
  c->setImage(Bild);
  return 1;
}

int QtDienste::Fenster_als_Bitmap_speichern(const std::string &Datei, Fensterkennung k) {
  const QImage Bild = Fensterbild(Fenster(k), 1);
  if (Bild.isNull()) return 0;
  // Written beside the target and renamed over it, so a failed write leaves no half file.
  QSaveFile f(qs(Datei));
  if (!f.open(QIODevice::WriteOnly)) return 0;
  if (!Bild.convertToFormat(QImage::Format_RGB32).save(&f, "BMP")) {
    f.cancelWriting();
    return 0;
  }
  return f.commit() ? 1 : 0;
}

int QtDienste::Zwischenablage_einfuegen(int x, int y) {
  auto *c = QApplication::clipboard();
  const QImage Bild = c ? c->image() : QImage();
  if (Bild.isNull()) return 0;
  // No window draws on the bare screen: a frameless popup shows the picture
  // there until the next click.
  if (eingefuegt) eingefuegt->close();
  auto *l = new QLabel(nullptr, Qt::Popup | Qt::FramelessWindowHint);
  l->setAttribute(Qt::WA_DeleteOnClose);
  l->setPixmap(QPixmap::fromImage(Bild));
  l->setGeometry(x, y, Bild.width(), Bild.height());
  l->show();
  eingefuegt = l;
  return 1;
}
