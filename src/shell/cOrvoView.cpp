// The view, its request pass and the animation runs.
#include "shell/cOrvoView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRubberBand>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ablauf/Dateibefehle.h"
#include "analysis/Auswertestand.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenzustand.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Eingabedatei.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Staebe.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildzustand.h"
#include "pictures/Zeichnen.h"
#include "pictures/Zeigerinfo.h"
#include "shell/Bildeinfuegen.h"
#include "shell/DlgFileRW_Regeln.h"
#include "shell/Statusleiste.h"
#include "shell/cOrvoDoc.h"
#include "stressstrain/Varnok_Lauf.h"
#include "stressstrain/Varnok_Seite.h"

namespace {

std::vector<CCOrvoView *> &Ansichten() {
  static std::vector<CCOrvoView *> a;
  return a;
}

bool eingereiht = false;  // a request pass is queued
int im_Durchgang = 0;     // a request pass runs (a modal dialog of it may spin the event loop)
bool nachholen = false;   // a request came while a pass or an animation ran

// Nothing to draw: no model and no tool page.
bool nichts_zu_zeichnen() {
  return nKnot <= 0 && !RQ_Modus && !EMS_Modus && !Aussteifung_Modus && !Leerseite && !Seiten_Modus;
}

// Draws the page through zeichnen into an image of the given size whose upper-left
// corner shows the logical point Ursprung; the screen page's drawing may be stopped.
QImage Seite_zeichnen(QSize Groesse, double ppe, Punkt Ursprung, bool mit_Seite, bool abbrechbar = false) {
  QImage b(Groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  b.fill(Qt::white);
  QPainter p(&b);
  std::unique_ptr<QtZeichenflaeche> dc;
  if (abbrechbar)
    dc = std::make_unique<Abbrechbare_Zeichenflaeche>(p, ppe);
  else
    dc = std::make_unique<QtZeichenflaeche>(p, ppe);
  Bildschirmabbildung_setzen(*dc);
  dc->Fensterursprung_setzen(Ursprung.x, Ursprung.y);
  if (mit_Seite) zeichnen(*dc);
  if (Bild_eingefuegt) Eingefuegtes_Bild_zeichnen(*dc, p);
  return b;
}

}  // namespace

Abbrechbare_Zeichenflaeche::Abbrechbare_Zeichenflaeche(QPainter &p, double ppe,
                                                       std::chrono::milliseconds Schwelle)
    : QtZeichenflaeche(p, ppe),
      start_(std::chrono::steady_clock::now()),
      gemeldet_(start_ - std::chrono::hours(1)),
      schwelle_(Schwelle) {}

Abbrechbare_Zeichenflaeche::~Abbrechbare_Zeichenflaeche() {
  if (Fortschritt_gezeigt_ && !abgebrochen_) Statustext_setzen(3, " ");
}

bool Abbrechbare_Zeichenflaeche::weiter() {
  if (abgebrochen_) return false;
  if (++gezeichnet_ % 256 != 0) return true;
  const auto jetzt = std::chrono::steady_clock::now();
  if (jetzt - start_ < schwelle_ || jetzt - gemeldet_ < std::chrono::milliseconds(200)) return true;
  gemeldet_ = jetzt;
  Fortschritt_gezeigt_ = true;
  Statustext_setzen(3, "Zeichnen: " + std::to_string(gezeichnet_) + " Elemente  (Esc bricht ab)");
  if (!Escape_gedrueckt()) return true;
  abgebrochen_ = true;
  --gezeichnet_;
  Statustext_setzen(3, "Zeichnen abgebrochen (Esc): das Bild ist unvollständig");
  return false;
}

void Abbrechbare_Zeichenflaeche::Linie_ausfuehren(Punkt a, Punkt b) {
  if (weiter()) QtZeichenflaeche::Linie_ausfuehren(a, b);
}
void Abbrechbare_Zeichenflaeche::Linienzug_ausfuehren(const std::vector<Punkt> &p) {
  if (weiter()) QtZeichenflaeche::Linienzug_ausfuehren(p);
}
void Abbrechbare_Zeichenflaeche::Ellipse_ausfuehren(const Rechteck &r) {
  if (weiter()) QtZeichenflaeche::Ellipse_ausfuehren(r);
}
void Abbrechbare_Zeichenflaeche::Bogen_ausfuehren(const Rechteck &r, Punkt a, Punkt e, bool Torte) {
  if (weiter()) QtZeichenflaeche::Bogen_ausfuehren(r, a, e, Torte);
}
void Abbrechbare_Zeichenflaeche::Rechteck_ausfuehren(const Rechteck &r) {
  if (weiter()) QtZeichenflaeche::Rechteck_ausfuehren(r);
}
void Abbrechbare_Zeichenflaeche::Fuellen_ausfuehren(const Rechteck &r, Farbwert f) {
  if (weiter()) QtZeichenflaeche::Fuellen_ausfuehren(r, f);
}
void Abbrechbare_Zeichenflaeche::Text_ausfuehren(int x, int y, const std::string &text) {
  if (weiter()) QtZeichenflaeche::Text_ausfuehren(x, y, text);
}
void Abbrechbare_Zeichenflaeche::Textblock_ausfuehren(const Rechteck &r, const std::string &text) {
  if (weiter()) QtZeichenflaeche::Textblock_ausfuehren(r, text);
}

namespace {

// The request pass's drawing may be stopped (Escape); an animation's frame is short and
// stops by its own keys.
void alle_rendern(bool abbrechbar = false) {
  for (CCOrvoView *v : Ansichten()) {
    v->Seite_rendern(abbrechbar);
    v->viewport()->update();
  }
}

// The time animation and the stepping of studies and load trains, one frame per
// timer tick; any key stops them after the frame in hand (the key is then handled
// as usual).
class Animation : public QObject {
 public:
  bool Zeitlauf = false;
  QTimer Takt;

  Animation() {
    Takt.setSingleShot(false);
    connect(&Takt, &QTimer::timeout, this, [this] { Schritt(); });
  }
  bool laeuft() const { return Takt.isActive(); }

  void starten(bool zeit) {
    Zeitlauf = zeit;
    qApp->installEventFilter(this);
    Takt.start(0);  // the first frame at once
  }

  void beenden() {
    Takt.stop();
    qApp->removeEventFilter(this);
    if (nachholen) {
      nachholen = false;
      Anforderung_einreihen();
    }
  }

  void Schritt() {
    if (iZeitModus != 2) {  // stopped by a key
      if (!Zeitlauf) iZeitModus = 0;
      return beenden();
    }
    if (Zeitlauf) {
      if (!(ZeitEnde > Zeit)) {
        iZeitModus = 1;
        Zeit -= ZeitSchritt;  // back to the time of the last frame
        return beenden();
      }
      Seite_vorbereiten();
      alle_rendern();
      for (CCOrvoView *v : Ansichten()) v->viewport()->repaint();
      Zeit += ZeitSchritt;
      char t[96];
      std::snprintf(t, sizeof t, "Zeit =%8.3lf /%8.3lf,  Stop mit Taste ESC", Zeit, ZeitEnde);
      Statustext_setzen(3, t);
      Takt.setInterval(std::max(0, WartezeitMs));
      return;
    }
    if (!Ansicht_Dienste().Studienschritt) {
      iZeitModus = 0;
      return beenden();
    }
    Ansicht_Dienste().Studienschritt(1);
    Seite_vorbereiten();
    alle_rendern();
    for (CCOrvoView *v : Ansichten()) v->viewport()->repaint();
    Statustext_setzen(3, "Stop mit Taste ESC");
    if (iZeitModus != 2) {
      iZeitModus = 0;
      return beenden();
    }
    Takt.setInterval(600);
  }

 protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::KeyPress && laeuft() && iZeitModus == 2) {
      iZeitModus = Zeitlauf ? 1 : 0;
      beenden();
    }
    return QObject::eventFilter(o, e);
  }
};

Animation &Lauf() {
  static Animation *a = new Animation;  // lives as long as the application
  return *a;
}

// An open window shows what was asked for, in front; a closed one is made.
void Fenster_vorholen(CCOrvoView &v, Werkzeugfenster &w) {
  if (w.hat_Fenster())
    w.erneut_zeigen();
  else if (w.Fenster_anlegen(&v) == 1)
    w.aktivieren();
}

void Fenster_oeffnen(CCOrvoView &v, int &Flag, std::unique_ptr<Werkzeugfenster> &w) {
  if (!Flag) return;
  if (!w) {
    Flag = 0;  // the window is not part of this program yet: the request is dropped
    return;
  }
  // Served at once either way: a request left waiting would pop up later and take the
  // user's next key.
  Flag = 0;
  Fenster_vorholen(v, *w);
}

// The view's own cursors: 194 the cross of the rubber band and of a member, 195 a node
// ring, 166/197/196 the member cross with the moving quantity of an influence line.
QCursor Zeigerbild(Zeigercursor z) {
  if (z == Zeigercursor::Pfeil) return Qt::ArrowCursor;
  QPixmap b(32, 32);
  b.fill(Qt::transparent);
  QPainter p(&b);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(15, 2, 15, 28);
  p.drawLine(2, 15, 28, 15);
  if (z == Zeigercursor::Knoten) p.drawEllipse(QPointF(15.5, 15.5), 6, 6);
  const char *Marke = z == Zeigercursor::Einflusslinie1   ? "V"
                      : z == Zeigercursor::Einflusslinie2 ? "M"
                      : z == Zeigercursor::Einflusslinie3 ? "H"
                                                          : nullptr;
  if (Marke) {
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(18, 0, 14, 13), Qt::AlignCenter, Marke);
  }
  p.end();
  return QCursor(b, 15, 15);
}

}  // namespace

Ansichtsdienste &Ansicht_Dienste() {
  static Ansichtsdienste d;
  return d;
}

CCOrvoView::CCOrvoView(QWidget *parent) : QAbstractScrollArea(parent) {
  setObjectName("Ansicht");
  QPalette p = viewport()->palette();
  p.setColor(QPalette::Window, Qt::white);
  viewport()->setPalette(p);
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);  // the status panes follow the mouse
  setMinimumSize(10, 10);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto &f = Ansicht_Dienste().Fenster_bauen;
  if (f) {
    m_pEingabe = f(Werkzeugart::Liste);
    m_pKnotenkraefte = f(Werkzeugart::Knotenkraefte);
    m_pRechner = f(Werkzeugart::Rechner);
    m_pMkapp = f(Werkzeugart::Stahlbeton);
  }
  Ansichten().push_back(this);
  Ansicht_erneuern_setzen(&Anforderung_einreihen);
  Werkzeugseite_eintragen(
      Seitenart::Varnok, [](Zeichenflaeche &dc) { Varnok_zeichnen(dc); }, Varnok_vorbereiten);
  SetScrollSizesForSheet();
  Zoom_vor_Druck = Zoom;
}

CCOrvoView::~CCOrvoView() {
  auto &a = Ansichten();
  a.erase(std::remove(a.begin(), a.end(), this), a.end());
  if (a.empty()) Ansicht_erneuern_setzen(nullptr);
  m_pEingabe.reset();
  m_pKnotenkraefte.reset();
  m_pRechner.reset();
  m_pMkapp.reset();
}

double CCOrvoView::Pixel_pro_Einheit() const { return QtZeichenflaeche::Aufloesung(*viewport()); }

void CCOrvoView::SetScrollSizesForSheet() {
  Zoom = Druck_aktiv ? 10.0 : Zoom_Bildschirm;
  Zeichen_Hoehe = int(300 * Zoom);
  Blatt_Breite = int(210 * Zoom);
  Blatt_Hoehe = int(297 * Zoom);
  m_Blattrechteck = {0, Blatt_Hoehe, Blatt_Breite, 0};
  // Scroll bars in logical units: three sheets each way, a page half of it, a line
  // a fiftieth.
  const double ppe = Pixel_pro_Einheit();
  const int Breite = 3 * Blatt_Breite, Hoehe = 3 * Blatt_Hoehe;
  const int sichtbar_x = int(viewport()->width() / ppe), sichtbar_y = int(viewport()->height() / ppe);
  QScrollBar *h = horizontalScrollBar(), *v = verticalScrollBar();
  const QSignalBlocker bh(h), bv(v);
  h->setRange(0, std::max(0, Breite - sichtbar_x));
  v->setRange(0, std::max(0, Hoehe - sichtbar_y));
  h->setPageStep(std::max(1, Breite / 2));
  v->setPageStep(std::max(1, Hoehe / 2));
  h->setSingleStep(std::max(1, Breite / 50));
  v->setSingleStep(std::max(1, Hoehe / 50));
}

Punkt CCOrvoView::Fensterursprung() const {
  return {horizontalScrollBar()->value(), Zeichen_Hoehe - verticalScrollBar()->value()};
}

void CCOrvoView::Seite_rendern(bool abbrechbar) {
  bild_ = Seite_zeichnen(viewport()->size(), Pixel_pro_Einheit(), Fensterursprung(), !nichts_zu_zeichnen(),
                         abbrechbar);
}

void CCOrvoView::paintEvent(QPaintEvent *) {
  // Only copies the image the request pass drew.
  QPainter p(viewport());
  if (bild_.size() != viewport()->size()) {
    p.fillRect(viewport()->rect(), Qt::white);
    Anforderung_einreihen();
  }
  if (!bild_.isNull()) p.drawImage(0, 0, bild_);
}

void CCOrvoView::resizeEvent(QResizeEvent *e) {
  QAbstractScrollArea::resizeEvent(e);
  SetScrollSizesForSheet();
  Anforderung_einreihen();
}

void CCOrvoView::scrollContentsBy(int, int) { Anforderung_einreihen(); }

bool CCOrvoView::viewportEvent(QEvent *e) {
  if (e->type() == QEvent::ToolTip) {
    if (!tooltips_) return true;
    auto *h = static_cast<QHelpEvent *>(e);
    if (tooltip_.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(h->globalPos(), tooltip_, viewport(), QRect(), 32767);
    return true;
  }
  return QAbstractScrollArea::viewportEvent(e);
}

void CCOrvoView::contextMenuEvent(QContextMenuEvent *e) {
  std::unique_ptr<QMenu> m(CCOrvoDoc::Kontextmenue(this));
  m->exec(e->globalPos());
}

void CCOrvoView::mousePressEvent(QMouseEvent *e) {
  if (Gummiband_Modus == 0 || e->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(e);
  if (!gummiband_) gummiband_ = new QRubberBand(QRubberBand::Rectangle, viewport());
  gummi_anfang_ = e->position().toPoint();
  gummiband_->setGeometry(QRect(gummi_anfang_, QSize()));
  gummiband_->show();
}

void CCOrvoView::mouseMoveEvent(QMouseEvent *e) {
  QAbstractScrollArea::mouseMoveEvent(e);
  if (gummiband_ && gummiband_->isVisible())
    gummiband_->setGeometry(QRect(gummi_anfang_, e->position().toPoint()).normalized());
  if (Gummiband_Modus != 0) {
    viewport()->setCursor(Zeigerbild(Zeigercursor::Stab));
    return;
  }
  Zeiger_lesen(e->position());
}

QPointF CCOrvoView::Logischer_Punkt(QPointF p) const {
  const double ppe = Pixel_pro_Einheit();
  const Punkt o = Fensterursprung();
  return {o.x + p.x() / ppe, o.y - p.y() / ppe};
}

void CCOrvoView::Zeiger_lesen(QPointF p) {
  const QPointF l = Logischer_Punkt(p);
  const Zeigerinfo z = Zeiger_auswerten(l.x(), l.y());
  tooltip_ = QString::fromStdString(z.Tooltip).left(79);
  viewport()->setCursor(Zeigerbild(z.Cursor));
  Statustext_setzen(3, z.Feld3);
  if (z.Feld4_setzen) Statustext_setzen(4, z.Feld4);
}

void CCOrvoView::keyPressEvent(QKeyEvent *e) {
  QScrollBar *h = horizontalScrollBar(), *v = verticalScrollBar();
  const int Schritt = std::max(1, int(10 / Pixel_pro_Einheit()));  // ten pixels
  auto Befehlszeile = [](bool leeren) {
    if (!Status_Edit) return;
    if (leeren) {
      Status_Edit->clear();
      Statustext_setzen(1, "");
    }
    Status_Edit->setFocus();
  };
  switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
      return Befehlszeile(true);
    case Qt::Key_Tab:
    case Qt::Key_Space:
      return Befehlszeile(false);
    case Qt::Key_PageUp:
      v->setValue(0);
      break;
    case Qt::Key_PageDown:
      v->setValue(v->maximum());
      break;
    case Qt::Key_Home:
      v->setValue(0);
      h->setValue(0);
      break;
    case Qt::Key_End:
      v->setValue(v->maximum());
      h->setValue(h->maximum());
      break;
    case Qt::Key_Left:
      h->setValue(h->value() - Schritt);
      break;
    case Qt::Key_Right:
      h->setValue(h->value() + Schritt);
      break;
    case Qt::Key_Up:
      v->setValue(v->value() - Schritt);
      break;
    case Qt::Key_Down:
      v->setValue(v->value() + Schritt);
      break;
    default: {
      // Typing anywhere over the sheet starts a command line entry.
      const QString t = e->text();
      if (!t.isEmpty() && t.at(0).unicode() >= 32 && Status_Edit) {
        Status_Edit->setText(t.left(1));
        Status_Edit->setFocus();
        Status_Edit->setCursorPosition(1);
        // "?" opens the command list wherever it is typed.
        if (t.left(1) == "?" && Status_Edit->Befehlsliste_zeigen) Status_Edit->Befehlsliste_zeigen();
        return;
      }
      return QAbstractScrollArea::keyPressEvent(e);
    }
  }
  Anforderung_einreihen();
}

void CCOrvoView::mouseReleaseEvent(QMouseEvent *e) {
  if (!gummiband_ || !gummiband_->isVisible()) return QAbstractScrollArea::mouseReleaseEvent(e);
  gummiband_->hide();
  const QRect r = QRect(gummi_anfang_, e->position().toPoint()).normalized();
  const int Modus = Gummiband_Modus;
  Gummiband_Modus = 0;
  viewport()->unsetCursor();
  if (Modus == 2) {
    Ausschnitt_kopieren(*this, r);
    viewport()->setCursor(Qt::ArrowCursor);
    Anforderung_einreihen();
    return;
  }
  if (Modus != 1) return;
  const double ppe = Pixel_pro_Einheit();
  const Punkt o = Fensterursprung();
  const double links = o.x + r.left() / ppe, unten = o.y - r.bottom() / ppe;
  const double f = Zoombox_anwenden(links, unten, r.width() / ppe, r.height() / ppe,
                                    viewport()->width() / ppe, viewport()->height() / ppe);
  // The box's top edge at the top of the window.
  SetScrollSizesForSheet();
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(int(Zeichen_Hoehe - r.height() / ppe * f));
  Anforderung_einreihen();
}

double Zoombox_anwenden(double links, double unten, double Breite, double Hoehe, double Client_Breite,
                        double Client_Hoehe) {
  if (Pixel_pro_mm <= 0) Pixel_pro_mm = Zoom;
  // The box lies on the sheet as it is drawn now, already shifted by an earlier box.
  Scroll_x += int(links / Pixel_pro_mm);
  Scroll_y += int(unten / Pixel_pro_mm);
  const double fx = Breite > 0 ? Client_Breite / Breite : Zoom;
  const double fy = Hoehe > 0 ? Client_Hoehe / Hoehe : Zoom;
  const double f = std::min(fx, fy);
  // A box of a few pixels would make the sheet absurdly large.
  const double g = std::clamp(f, 0.01, 100.0);
  Pixel_pro_mm *= g;
  return g;
}

void CCOrvoView::OnFensterGeschlossen(int) {
  for (auto *w : {&m_pMkapp, &m_pKnotenkraefte, &m_pRechner})
    if (*w && (*w)->hat_Fenster()) (*w)->Fenster_zerstoeren();
  Knotenkraefte_offen = 0;
  Anforderung_einreihen();
}

void Werkzeugfenster_geschlossen(QWidget *Ansicht, int wParam) {
  QPointer<CCOrvoView> v = qobject_cast<CCOrvoView *>(Ansicht);
  if (!v) return;
  QMetaObject::invokeMethod(
      v,
      [v, wParam] {
        if (v) v->OnFensterGeschlossen(wParam);
      },
      Qt::QueuedConnection);
}

void Anforderung_einreihen() {
  if (eingereiht || !QCoreApplication::instance()) return;
  eingereiht = true;
  QTimer::singleShot(0, qApp, [] {
    eingereiht = false;
    Anforderungen_bearbeiten();
  });
}

bool Animation_laeuft() { return Lauf().laeuft(); }

void Seite_kopieren() {
  if (Ansichten().empty()) return;
  CCOrvoView &v = *Ansichten().front();
  const double ppe = v.Pixel_pro_Einheit();
  // The turned sheet is as wide as the upright one is high.
  const int b = Querformat ? Blatt_Hoehe : Blatt_Breite, h = Querformat ? Blatt_Breite : Zeichen_Hoehe;
  const QSize Blatt(int(b * ppe + 0.5), int(h * ppe + 0.5));
  QImage Bild;
  {
    const Bildmarken_halten Marken;  // the mouse keeps reading the screen page
    Bild = Seite_zeichnen(Blatt, ppe, {0, Zeichen_Hoehe}, true);
  }
  QClipboard *c = QApplication::clipboard();
  c->setImage(Bild);
  if (c->image().isNull()) Statustext_setzen(1, "Kopieren in die Zwischenablage misslungen");
}

QSize Ausschnitt_kopieren(CCOrvoView &v, const QRect &r) {
  if (r.width() <= 0 || r.height() <= 0) return {};
  const double f = Pixel_Seitenverhaeltnis > 0 ? Pixel_Seitenverhaeltnis : 1.0;
  const QSize Ziel(r.width(), std::max(1, int(r.height() / f)));
  const QImage b = v.Seitenbild().copy(r).scaled(Ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (b.isNull()) return {};
  QClipboard *c = QApplication::clipboard();
  c->setImage(b);
  if (c->image().isNull()) {
    Statustext_setzen(1, "Kopieren in die Zwischenablage misslungen");
    return {};
  }
  return b.size();
}

void Anforderungen_bearbeiten() {
  if (Ansichten().empty()) return;
  if (im_Durchgang || Lauf().laeuft() || Seite_gesperrt > 0) {
    nachholen = true;  // taken up when the pass or the run in hand is over
    return;
  }
  struct Durchgang {
    Durchgang() { ++im_Durchgang; }
    ~Durchgang() {
      --im_Durchgang;
      if (nachholen && !Lauf().laeuft()) {
        nachholen = false;
        Anforderung_einreihen();
      }
    }
  } durchgang;
  nachholen = false;
  CCOrvoView &v = *Ansichten().front();

  // Zoom change: the sheet starts again at the top left.
  if (ScreenFaktor < 1 || ScreenFaktor > 1000) ScreenFaktor = 10.0;  // keeps the sheet sizes in range
  if (!Druck_aktiv && Zoom != ScreenFaktor) {
    Zoom = Zoom_Bildschirm = Pixel_pro_mm = ScreenFaktor;
    Scroll_x = Scroll_y = 0;
    for (CCOrvoView *a : Ansichten()) {
      a->SetScrollSizesForSheet();
      a->horizontalScrollBar()->setValue(0);
      a->verticalScrollBar()->setValue(0);
    }
  }
  for (CCOrvoView *a : Ansichten()) a->SetScrollSizesForSheet();

  if (const QScreen *s = v.screen()) {
    Geraet_Pixel_x = s->geometry().width();
    Geraet_Pixel_y = s->geometry().height();
    Geraet_mm_x = s->physicalSize().width();
    Geraet_mm_y = s->physicalSize().height();
    if (Geraet_mm_x > 0 && Geraet_mm_y > 0) {
      Pixel_pro_mm_x = Geraet_Pixel_x / Geraet_mm_x;
      Pixel_pro_mm_y = Geraet_Pixel_y / Geraet_mm_y;
      Pixel_Seitenverhaeltnis = Pixel_pro_mm_y / Pixel_pro_mm_x;
    }
  }
  const bool Raum = isRAHM || isFAWE;
  for (CCOrvoView *a : Ansichten()) {
    a->tooltips_ = !Raum;
    if (Raum) a->viewport()->setCursor(Qt::ArrowCursor);
    if (!Erstbild_gezeichnet && !Druck_aktiv) a->verticalScrollBar()->setValue(0);
  }

  // Every picture slot is cleared: the mouse must never find a picture that is gone.
  Bildmarken_loeschen();
  if (Ergebnisse_vorhanden == 0) Statustext_setzen(4, " ");

  if (Start_erledigt == 0) {
    Graphik_aus = 0;
    Programm_initialisieren();
    Start_erledigt = 1;
  }

  // Modeless windows, in this order.
  Fenster_oeffnen(v, Rechner_zeigen, v.m_pRechner);
  Fenster_oeffnen(v, Stahlbeton_zeigen, v.m_pMkapp);
  Fenster_oeffnen(v, Liste_zeigen, v.m_pEingabe);
  if (Tipp_zeigen) {
    // The list window shows the hint list while the flag is set.
    if (v.m_pEingabe) Fenster_vorholen(v, *v.m_pEingabe);
    Tipp_zeigen = 0;
  }
  Fenster_oeffnen(v, Fehlerliste_zeigen, v.m_pEingabe);
  if (Knotenkraefte_zeigen) {
    if (!v.m_pKnotenkraefte) {
      Knotenkraefte_zeigen = 0;
    } else if (!v.m_pKnotenkraefte->hat_Fenster()) {
      if (v.m_pKnotenkraefte->Fenster_anlegen(&v)) v.m_pKnotenkraefte->aktivieren();
      Knotenkraefte_zeigen = 0;
      Knotenkraefte_offen = 1;
    }
  }
  if (Knotenkraefte_offen && v.m_pKnotenkraefte) v.m_pKnotenkraefte->neu_zeichnen();

  {
    const double ppe = v.Pixel_pro_Einheit();
    const Punkt o = v.Fensterursprung();
    Scroll_Groesse = {o.x, o.y, o.x + int(v.viewport()->width() / ppe),
                      o.y - int(v.viewport()->height() / ppe)};
  }
  Datum_holen(Datum_Zeit);
  Seiten_Zaehler = 1;

  if (Druck_Auswahl != 0) {
    const int Auswahl = Druck_Auswahl;
    Druck_Auswahl = 0;
    if (Ansicht_Dienste().Drucken) Ansicht_Dienste().Drucken(Auswahl);
  }

  // A tool that computed its page in this pass has written its list by now.
  const auto Liste_erneuern = [&v] {
    if (v.m_pEingabe && v.m_pEingabe->hat_Fenster()) v.m_pEingabe->Inhalt_erneuern();
  };
  if (!nichts_zu_zeichnen()) {
    if (iZeitModus == 2) {
      // The animation draws its own frames; it starts from the current state. No pass runs
      // while it does: the list a run wrote before it is read now.
      Liste_erneuern();
      Lauf().starten(Dyn_Lasten && Ergebnisse_vorhanden != 0);
      return;
    }
    if (nKnot * nStab > 0 && Metafile_sichern) {
      Metafile_sichern = 0;
      if (Ansicht_Dienste().Seite_exportieren) Ansicht_Dienste().Seite_exportieren();
    }
    Seite_vorbereiten();
    alle_rendern(true);
    if (Zwischenablage_kopieren == 1) Seite_kopieren();
    Zwischenablage_kopieren = 0;
  } else {
    alle_rendern(true);
  }

  Liste_erneuern();

  // A long drawing held the event loop, and the frame's exposures of that time are gone:
  // menu bar and toolbars paint again afterwards (cheap, so after every pass).
  if (QWidget *Rahmen = v.window()) {
    for (QMenuBar *m : Rahmen->findChildren<QMenuBar *>()) m->update();
    for (QToolBar *t : Rahmen->findChildren<QToolBar *>()) t->update();
  }
  Erstbild_gezeichnet = 1;
}
