// The device context on a QPainter: screen image, printer, PDF, SVG, clipboard image.
// It maps logical units to device pixels itself, so texts are never mirrored and arcs
// keep their direction.
#pragma once
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>

#include "drawing/Zeichenflaeche.h"

class QPainter;
class QPaintDevice;

class QtZeichenflaeche : public Zeichenflaeche {
 public:
  // The painter must be active on its device. pixel_pro_einheit: device pixels per
  // logical unit of mode 2 (0.1 mm); 0 takes it from the device's resolution.
  explicit QtZeichenflaeche(QPainter &p, double pixel_pro_einheit = 0.0);
  ~QtZeichenflaeche() override;

  // Device pixels per 0.1 mm of a paint device.
  static double Aufloesung(const QPaintDevice &d);
  // A white image of size g (at least one pixel) drawn by z in 0.1 mm with y up and the
  // origin at the lower left; W and H are its width and height in those units.
  static QImage Bild_zeichnen(QSize g, const std::function<void(Zeichenflaeche &, int W, int H)> &z);
  // The installed face that stands in for a Windows face name.
  static QString Schriftfamilie(const std::string &Name);
  // The Qt font of a font record at a reference pixel size (cell height 100 px at scale 1).
  static QFont Qt_Schrift(const Schrift &s);
  // Width of one character of the picture face "MS LineDraw" as a share of its cell
  // height: the page frame and the pictures size their boxes and centre their titles
  // at 1.4 mm per character of a 3.8 mm cell, so the face is drawn that narrow.
  static constexpr double Zeichenbreite_Bildschrift = 1.4 / 3.8;

 protected:
  void Linie_ausfuehren(Punkt a, Punkt b) override;
  void Linienzug_ausfuehren(const std::vector<Punkt> &p) override;
  void Ellipse_ausfuehren(const Rechteck &r) override;
  void Bogen_ausfuehren(const Rechteck &r, Punkt a, Punkt e, bool Torte) override;
  void Rechteck_ausfuehren(const Rechteck &r) override;
  void Fuellen_ausfuehren(const Rechteck &r, Farbwert f) override;
  void Text_ausfuehren(int x, int y, const std::string &text) override;
  void Textblock_ausfuehren(const Rechteck &r, const std::string &text) override;
  Punkt Textausdehnung_messen(const std::string &text) override;
  void Abbildung_geaendert() override;

 private:
  QPainter &maler_;
  void Stift_setzen();
  void Pinsel_setzen();
  // Font at reference size, the factor that scales it to the selected cell height and
  // the further horizontal factor that gives the picture face its character width.
  QFont Schrift_und_Faktor(double &faktor, double &breite) const;
};
