// The recording device: keeps every drawing call with the state in force, measures
// texts with fixed widths; for tests, for replaying a page and for finding what lies
// under the mouse.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "drawing/Zeichenflaeche.h"

enum class Aufrufart { Linie, Linienzug, Ellipse, Bogen, Torte, Rechteck, Fuellen, Text, Textblock };

struct Aufruf {
  Aufrufart Art = Aufrufart::Linie;
  // Linie: from, to; Linienzug: all points; Bogen, Torte: start and end ray points;
  // Text: the anchor.
  std::vector<Punkt> Punkte;
  Rechteck Rahmen;  // Ellipse, Bogen, Torte, Rechteck, Fuellen, Textblock
  std::string Text;
  Farbwert Fuellfarbe = 0;  // Fuellen
  // State in force at the call.
  Stift Zeichenstift;
  Pinsel Fuellpinsel;
  Schrift Textschrift;
  int Schrifthoehe = 0;  // cell height in logical units actually used
  Farbwert Textfarbe = 0;
  Hintergrundmodus Hintergrund = Hintergrundmodus::Deckend;
  Farbwert Hintergrundfarbe = 0;
  int Abbildungsmodus = 0;
  Punkt Fensterursprung;
  bool Ausschnitt_an = false;
  Rechteck Ausschnitt;
  bool operator==(const Aufruf &) const = default;
};

class Aufzeichnungsflaeche : public Zeichenflaeche {
 public:
  // breite, hoehe in device pixels; pixel_pro_einheit pixels per logical unit of mode 2
  // (a screen of 96 dpi: 96 / 254).
  explicit Aufzeichnungsflaeche(int breite = 2100, int hoehe = 2970, double pixel_pro_einheit = 1.0);

  std::vector<Aufruf> Aufrufe;
  void Leeren() { Aufrufe.clear(); }

  std::vector<const Aufruf *> der_Art(Aufrufart a) const;
  // The texts of all text calls, in order.
  std::vector<std::string> Texte() const;
  // Bounding box of a call in logical units (texts with their fixed-width cell).
  Rechteck Umriss(const Aufruf &a) const;
  // Indices of the calls whose figure passes within toleranz logical units of p.
  std::vector<std::size_t> Aufrufe_bei(Punkt p, int toleranz) const;
  // Fixed text measure: every character is half the cell height wide.
  static int Textbreite(const std::string &text, int Zellenhoehe);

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

 private:
  Aufruf &Neu(Aufrufart a);
};
