// The device context every drawing routine draws on: selected pen, brush and font,
// text colour, background mode, current position, mapping and one clip rectangle.
// Coordinates are whole logical units; the drawing layer truncates before the call.
#pragma once
#include <string>
#include <utility>
#include <vector>

// A colour: red + 256 * green + 65536 * blue.
using Farbwert = int;
constexpr Farbwert Farbe_RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int Farbe_Rotanteil(Farbwert f) { return f & 0xFF; }
constexpr int Farbe_Gruenanteil(Farbwert f) { return (f >> 8) & 0xFF; }
constexpr int Farbe_Blauanteil(Farbwert f) { return (f >> 16) & 0xFF; }

struct Punkt {
  int x = 0;
  int y = 0;
  bool operator==(const Punkt &) const = default;
};

// A rectangle in logical units; with y up, oben is the larger y.
struct Rechteck {
  int links = 0;
  int oben = 0;
  int rechts = 0;
  int unten = 0;
  bool operator==(const Rechteck &) const = default;
};

enum class Stiftart { Voll, Punktiert, Leer };
// Breite in logical units; 0 is the thinnest line the device can draw.
struct Stift {
  Stiftart Art = Stiftart::Voll;
  int Breite = 0;
  Farbwert Farbe = 0;
  bool operator==(const Stift &) const = default;
};

enum class Pinselart { Voll, Leer };
struct Pinsel {
  Pinselart Art = Pinselart::Voll;
  Farbwert Farbe = Farbe_RGB(255, 255, 255);
  bool operator==(const Pinsel &) const = default;
};

// Hoehe: cell height in logical units (0 = the device's default height);
// Gewicht 400 normal, 700 bold. Winkel in tenths of a degree, turning the baseline
// from the logical +x axis toward the logical -y axis, as the old platform did with
// its angles bound to the coordinate system: with y up (mode 2) a positive angle
// turns the text clockwise on the page, with y down (mode 1) counter-clockwise.
struct Schrift {
  std::string Name = "MS Sans Serif";
  int Hoehe = 0;
  int Gewicht = 400;
  int Winkel = 0;
  bool operator==(const Schrift &) const = default;
};

enum class Hintergrundmodus { Transparent = 1, Deckend = 2 };

// Mapping modes: 1 one logical unit per device pixel, y down;
// 2 one logical unit per 0.1 mm, y up.
constexpr int Abbildung_Pixel = 1;
constexpr int Abbildung_Zehntelmillimeter = 2;

// Cell height of a font created with height 0, in logical units of mode 2.
constexpr int Schrift_Standardhoehe = 35;

class Zeichenflaeche {
 public:
  virtual ~Zeichenflaeche() = default;
  Zeichenflaeche(const Zeichenflaeche &) = delete;
  Zeichenflaeche &operator=(const Zeichenflaeche &) = delete;

  // Selection: each returns what was selected before, so a caller can put it back.
  Stift Stift_waehlen(const Stift &s);
  Pinsel Pinsel_waehlen(const Pinsel &p);
  Schrift Schrift_waehlen(const Schrift &s);
  const Stift &Stift_aktuell() const { return stift_; }
  const Pinsel &Pinsel_aktuell() const { return pinsel_; }
  const Schrift &Schrift_aktuell() const { return schrift_; }

  Farbwert Textfarbe_setzen(Farbwert f);
  Farbwert Textfarbe() const { return textfarbe_; }
  Hintergrundmodus Hintergrund_setzen(Hintergrundmodus m);
  Hintergrundmodus Hintergrund() const { return hintergrund_; }
  Farbwert Hintergrundfarbe_setzen(Farbwert f);
  Farbwert Hintergrundfarbe() const { return hintergrundfarbe_; }

  // Mapping: the window origin is the logical point at the upper-left corner of the surface.
  int Abbildungsmodus_setzen(int modus);
  int Abbildungsmodus() const { return modus_; }
  Punkt Fensterursprung_setzen(int x, int y);
  Punkt Fensterursprung() const { return ursprung_; }
  // Device pixels per logical unit in mode 2 (the backend's resolution).
  double Pixel_pro_Einheit() const { return pixel_pro_einheit_; }
  // Device point (pixels, y down) of a logical point, and back.
  void Logisch_nach_Geraet(double x, double y, double &gx, double &gy) const;
  void Geraet_nach_logisch(double gx, double gy, double &x, double &y) const;
  // Size of the surface in device pixels.
  int Geraet_Breite() const { return breite_; }
  int Geraet_Hoehe() const { return hoehe_; }

  // One clip rectangle in logical units; the clip box is it, or the whole surface.
  void Ausschnitt_setzen(const Rechteck &r);
  void Ausschnitt_aufheben();
  bool Ausschnitt_gesetzt() const { return ausschnitt_an_; }
  Rechteck Ausschnitt() const;

  // Lines: the current position moves with every move and line.
  void Bewegen_nach(int x, int y);
  void Linie_nach(int x, int y);
  Punkt Position() const { return position_; }
  void Linienzug(const std::vector<Punkt> &p);
  // Ellipse inside the rectangle: outline with the pen, inside with the brush.
  void Ellipse(const Rechteck &r);
  // Arc and pie of the ellipse in r, counter-clockwise as seen on the page, from the
  // ray through Anfang to the ray through Ende; the same ray twice gives the full figure.
  void Bogen(const Rechteck &r, Punkt Anfang, Punkt Ende);
  void Torte(const Rechteck &r, Punkt Anfang, Punkt Ende);
  // Rectangle outlined with the pen and filled with the brush.
  void Rechteck_ausgeben(const Rechteck &r);
  // Filled with the colour, no outline.
  void Rechteck_fuellen(const Rechteck &r, Farbwert f);

  // Text in the selected font, the upper-left corner of its cell at (x, y), turned
  // about that point by the font's angle (see Schrift); opaque background fills the cell.
  void Textzeile(int x, int y, const std::string &text);
  // Text lines ("\r\n" or "\n") broken at blanks to the width of r, drawn from its top.
  void Textblock(const Rechteck &r, const std::string &text);
  // Width and height of the text in the selected font, in logical units.
  Punkt Textausdehnung(const std::string &text);

  // The line log: while on, every segment drawn (logical units) is kept, so that the
  // labels of a picture can keep off the lines and arrows drawn before them. Starting
  // clears it; it stops taking segments past a limit.
  void Linien_merken(bool an);
  const std::vector<std::pair<Punkt, Punkt>> &Gemerkte_Linien() const { return linien_; }

 protected:
  // breite, hoehe: surface in device pixels; pixel_pro_einheit: device pixels per
  // logical unit of mode 2.
  Zeichenflaeche(int breite, int hoehe, double pixel_pro_einheit);
  // Backend work; the state above is in force when they are called.
  virtual void Linie_ausfuehren(Punkt a, Punkt b) = 0;
  virtual void Linienzug_ausfuehren(const std::vector<Punkt> &p) = 0;
  virtual void Ellipse_ausfuehren(const Rechteck &r) = 0;
  virtual void Bogen_ausfuehren(const Rechteck &r, Punkt a, Punkt e, bool Torte) = 0;
  virtual void Rechteck_ausfuehren(const Rechteck &r) = 0;
  virtual void Fuellen_ausfuehren(const Rechteck &r, Farbwert f) = 0;
  virtual void Text_ausfuehren(int x, int y, const std::string &text) = 0;
  virtual void Textblock_ausfuehren(const Rechteck &r, const std::string &text) = 0;
  virtual Punkt Textausdehnung_messen(const std::string &text) = 0;
  // Tells the backend that the mapping or the clip changed.
  virtual void Abbildung_geaendert() {}
  // Device pixels per logical unit in the mapping mode in hand.
  double Massstab_Geraet() const;
  // Cell height of the selected font in logical units (default height for 0).
  int Schrifthoehe_logisch() const;

 private:
  Stift stift_;
  Pinsel pinsel_;
  Schrift schrift_;
  Farbwert textfarbe_ = 0;
  Hintergrundmodus hintergrund_ = Hintergrundmodus::Deckend;
  Farbwert hintergrundfarbe_ = Farbe_RGB(255, 255, 255);
  int modus_ = Abbildung_Pixel;
  Punkt ursprung_;
  Punkt position_;
  bool ausschnitt_an_ = false;
  Rechteck ausschnitt_;
  int breite_;
  int hoehe_;
  double pixel_pro_einheit_;
  bool linien_merken_ = false;
  std::vector<std::pair<Punkt, Punkt>> linien_;
  void Linie_merken(Punkt a, Punkt b);
};

// Number of characters of a UTF-8 text (the width estimates count characters).
int Zeichenzahl(const std::string &text);
