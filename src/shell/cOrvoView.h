// The view: a scroll view over the A4 sheet. A request pass, queued after every
// command and repaint request, acts on the request flags (modeless windows, print,
// export, clipboard, animations) and draws the page off-screen through zeichnen;
// the paint event only copies that image to the screen.
#pragma once
#include <QAbstractScrollArea>
#include <QImage>
#include <chrono>
#include <functional>
#include <memory>

#include "drawing/Zeichenflaeche.h"
#include "drawing/qt/QtZeichenflaeche.h"

class QTimer;
class QRubberBand;

// The device of the screen page: a drawing that runs longer than the threshold shows how
// far it is in pane 3 and stops at Escape, as reading does; what is left of the page is
// then not drawn. Measuring texts goes on, so the pictures' layout stays the same.
class Abbrechbare_Zeichenflaeche : public QtZeichenflaeche {
 public:
  Abbrechbare_Zeichenflaeche(QPainter &p, double ppe,
                             std::chrono::milliseconds Schwelle = std::chrono::milliseconds(400));
  ~Abbrechbare_Zeichenflaeche() override;
  bool abgebrochen() const { return abgebrochen_; }
  long long gezeichnet() const { return gezeichnet_; }

 protected:
  void Linie_ausfuehren(Punkt a, Punkt b) override;
  void Linienzug_ausfuehren(const std::vector<Punkt> &p) override;
  void Ellipse_ausfuehren(const Rechteck &r) override;
  void Bogen_ausfuehren(const Rechteck &r, Punkt a, Punkt e, bool Torte) override;
  void Rechteck_ausfuehren(const Rechteck &r) override;
  void Fuellen_ausfuehren(const Rechteck &r, Farbwert f) override;
  void Text_ausfuehren(int x, int y, const std::string &text) override;
  void Textblock_ausfuehren(const Rechteck &r, const std::string &text) override;

 private:
  bool weiter();
  std::chrono::steady_clock::time_point start_, gemeldet_;
  std::chrono::milliseconds schwelle_;
  long long gezeichnet_ = 0;
  bool abgebrochen_ = false, Fortschritt_gezeigt_ = false;
};

// A modeless tool window of the view (list window, node-force window, calculator,
// reinforced-concrete dialog): the object lives with the view, its window is made on
// request and destroyed when it closes. A closing window reports through
// Werkzeugfenster_geschlossen.
class Werkzeugfenster {
 public:
  virtual ~Werkzeugfenster() = default;
  virtual bool hat_Fenster() const = 0;
  // Makes the window over the view; 1 when it was made.
  virtual int Fenster_anlegen(QWidget *Ansicht) = 0;
  virtual void aktivieren() = 0;
  // A request for a window that is open already: it shows what was asked for, in front.
  virtual void erneut_zeigen() { aktivieren(); }
  virtual void Fenster_zerstoeren() = 0;
  // Redraws its picture (the node-force window with every page of the view).
  virtual void neu_zeichnen() {}
  // Takes up, after every pass, what changed since it was filled (the list window: its
  // list written anew). Leaves the requests alone.
  virtual void Inhalt_erneuern() {}
};

enum class Werkzeugart { Liste, Knotenkraefte, Rechner, Stahlbeton };

// Services of other parts that the request pass calls. An unset service drops its
// request.
struct Ansichtsdienste {
  std::function<std::unique_ptr<Werkzeugfenster>(Werkzeugart)> Fenster_bauen;
  std::function<void(int)> Drucken;         // print job of a selection word
  std::function<void()> Seite_exportieren;  // page as a metafile
  std::function<int(int)> Studienschritt;   // one step of a study or load-train run
};
Ansichtsdienste &Ansicht_Dienste();

// Puts the builder of one tool window in front of the builders registered before.
template <class Fenster>
void Werkzeugfenster_eintragen(Werkzeugart Art) {
  auto &f = Ansicht_Dienste().Fenster_bauen;
  f = [Art, alt = f](Werkzeugart a) -> std::unique_ptr<Werkzeugfenster> {
    if (a == Art) return std::make_unique<Fenster>();
    return alt ? alt(a) : nullptr;
  };
}

class CCOrvoView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit CCOrvoView(QWidget *parent = nullptr);
  ~CCOrvoView() override;

  Rechteck m_Blattrechteck;  // the sheet in logical units (y up)
  std::unique_ptr<Werkzeugfenster> m_pEingabe, m_pKnotenkraefte, m_pRechner, m_pMkapp;

  // Scroll sizes of the sheet at the zoom in force.
  void SetScrollSizesForSheet();
  // Draws the visible part of the page into the view's image (the page must be prepared).
  void Seite_rendern(bool abbrechbar = false);
  const QImage &Seitenbild() const { return bild_; }
  // Logical point at the upper-left corner of the visible part.
  Punkt Fensterursprung() const;
  // Device pixels per logical unit on the screen.
  double Pixel_pro_Einheit() const;
  // Whether the view shows tooltips (off for the 3D frame and the 3D truss).
  bool Tooltips_an() const { return tooltips_; }
  // Logical point (y up) under a point of the viewport.
  QPointF Logischer_Punkt(QPointF p) const;
  // The reading of the sheet under a viewport point: status panes, tooltip, cursor.
  void Zeiger_lesen(QPointF p);
  const QString &Tooltip_Text() const { return tooltip_; }

 public slots:
  // A modeless window closed (1 after OK, 2 after cancel): destroys the windows of the
  // reinforced-concrete dialog, the node-force window and the calculator, and repaints.
  void OnFensterGeschlossen(int wParam);

 protected:
  void paintEvent(QPaintEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent *e) override;
  // The document's menu of display toggles.
  void contextMenuEvent(QContextMenuEvent *e) override;
  // The rubber band armed by the zoom box command.
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  // Scroll keys; typing hands over to the status command line.
  void keyPressEvent(QKeyEvent *e) override;

 private:
  friend void Anforderungen_bearbeiten();
  QImage bild_;
  bool tooltips_ = true;
  QRubberBand *gummiband_ = nullptr;
  QPoint gummi_anfang_;
  QString tooltip_;
};

// The request pass: acts on every request flag in its fixed order and draws the page
// into the images of all views, then asks them to repaint. Runs outside paint events.
void Anforderungen_bearbeiten();
// Queues one request pass (several requests before it runs share it).
void Anforderung_einreihen();
// A tool window reports its closing to its view, queued (it may still be on the stack).
void Werkzeugfenster_geschlossen(QWidget *Ansicht, int wParam);
// The animation or stepping run in progress, if any.
bool Animation_laeuft();
// Copies the whole page to the clipboard as a picture (at the screen's resolution).
void Seite_kopieren();
// Copies a rectangle of the view (viewport pixels) to the clipboard, true-shape; a
// rectangle without width or height copies nothing. Returns the size copied.
QSize Ausschnitt_kopieren(CCOrvoView &v, const QRect &r);
// Zoom box: the box (logical units, y up) fills the client area of the given logical
// size; Pixel_pro_mm grows by the factor and Scroll_x, Scroll_y move the box's lower-left
// corner to the origin. Returns the factor (1 for an empty box).
double Zoombox_anwenden(double links, double unten, double Breite, double Hoehe, double Client_Breite,
                        double Client_Hoehe);
