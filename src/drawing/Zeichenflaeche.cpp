// The device context's state and mapping, shared by every backend.
#include "drawing/Zeichenflaeche.h"

#include <cstdlib>

// Keeps the selected tools, colours, mapping, clip and pen position, and passes each drawing call
// on to the backend's virtual methods. Calls that would leave no mark, such as lines with an empty
// pen or empty texts, stop here, and drawn line segments are also offered to the line log. The
// selecting methods hand back the former value, which the caller needs to restore it. A change of
// mapping or clip is stored first and then announced through Abbildung_geaendert, so the backend
// finds the new state. Sizes and resolution that are not positive become 1, so the mapping never
// divides by zero.
Zeichenflaeche::Zeichenflaeche(int breite, int hoehe, double pixel_pro_einheit)
    : breite_(breite > 0 ? breite : 1),
      hoehe_(hoehe > 0 ? hoehe : 1),
      pixel_pro_einheit_(pixel_pro_einheit > 0 ? pixel_pro_einheit : 1.0) {}

Stift Zeichenflaeche::Stift_waehlen(const Stift &s) {
  Stift alt = stift_;
  stift_ = s;
  return alt;
}

Pinsel Zeichenflaeche::Pinsel_waehlen(const Pinsel &p) {
  Pinsel alt = pinsel_;
  pinsel_ = p;
  return alt;
}

Schrift Zeichenflaeche::Schrift_waehlen(const Schrift &s) {
  Schrift alt = schrift_;
  schrift_ = s;
  return alt;
}

Farbwert Zeichenflaeche::Textfarbe_setzen(Farbwert f) {
  Farbwert alt = textfarbe_;
  textfarbe_ = f;
  return alt;
}

Hintergrundmodus Zeichenflaeche::Hintergrund_setzen(Hintergrundmodus m) {
  Hintergrundmodus alt = hintergrund_;
  hintergrund_ = m;
  return alt;
}

Farbwert Zeichenflaeche::Hintergrundfarbe_setzen(Farbwert f) {
  Farbwert alt = hintergrundfarbe_;
  hintergrundfarbe_ = f;
  return alt;
}

int Zeichenflaeche::Abbildungsmodus_setzen(int modus) {
  int alt = modus_;
  // An unknown mode changes nothing and sends no notice; the return value is then the mode still
  // in force.
  if (modus == Abbildung_Pixel || modus == Abbildung_Zehntelmillimeter) {
    modus_ = modus;
    Abbildung_geaendert();
  }
  return alt;
}

Punkt Zeichenflaeche::Fensterursprung_setzen(int x, int y) {
  Punkt alt = ursprung_;
  ursprung_ = {x, y};
  Abbildung_geaendert();
  return alt;
}

double Zeichenflaeche::Massstab_Geraet() const {
  return modus_ == Abbildung_Zehntelmillimeter ? pixel_pro_einheit_ : 1.0;
}

void Zeichenflaeche::Logisch_nach_Geraet(double x, double y, double &gx, double &gy) const {
  const double k = Massstab_Geraet();
  gx = (x - ursprung_.x) * k;
  // In mode 2 the y axis is flipped. With origin (0, 2970) and 4 pixels per unit, the logical
  // point (100, 2870) lands on pixel (400, 400).
  gy = modus_ == Abbildung_Zehntelmillimeter ? (ursprung_.y - y) * k : (y - ursprung_.y) * k;
}

void Zeichenflaeche::Geraet_nach_logisch(double gx, double gy, double &x, double &y) const {
  const double k = Massstab_Geraet();
  x = gx / k + ursprung_.x;
  // Inverse of Logisch_nach_Geraet: pixel row 400 at 4 pixels per unit and origin 2970 gives 2970
  // - 100 = 2870.
  y = modus_ == Abbildung_Zehntelmillimeter ? ursprung_.y - gy / k : gy / k + ursprung_.y;
}

void Zeichenflaeche::Ausschnitt_setzen(const Rechteck &r) {
  ausschnitt_ = r;
  ausschnitt_an_ = true;
  Abbildung_geaendert();
}

void Zeichenflaeche::Ausschnitt_aufheben() {
  // Only the flag decides; the old rectangle stays stored but Ausschnitt no longer returns it.
  ausschnitt_an_ = false;
  Abbildung_geaendert();
}

Rechteck Zeichenflaeche::Ausschnitt() const {
  if (ausschnitt_an_) return ausschnitt_;
  double x1, y1, x2, y2;
  // Without a clip the two surface corners are mapped back. In mode 2, 800 by 400 pixels at 4 per
  // unit with origin (0, 2970) give left 0, top 2970, right 200, bottom 2870.
  Geraet_nach_logisch(0, 0, x1, y1);
  Geraet_nach_logisch(breite_, hoehe_, x2, y2);
  return {int(x1), int(y1), int(x2), int(y2)};
}

void Zeichenflaeche::Bewegen_nach(int x, int y) { position_ = {x, y}; }

void Zeichenflaeche::Linie_nach(int x, int y) {
  // An empty pen draws and logs nothing, yet the position still moves below, so the next line
  // starts at the right point.
  if (stift_.Art != Stiftart::Leer) {
    Linie_ausfuehren(position_, {x, y});
    Linie_merken(position_, {x, y});
  }
  position_ = {x, y};
}

void Zeichenflaeche::Linienzug(const std::vector<Punkt> &p) {
  // Unlike Linie_nach, a polyline leaves the current position where it was. Its n points enter the
  // log as n - 1 segments.
  if (p.size() < 2 || stift_.Art == Stiftart::Leer) return;
  Linienzug_ausfuehren(p);
  for (std::size_t k = 1; k < p.size(); ++k) Linie_merken(p[k - 1], p[k]);
}

void Zeichenflaeche::Linien_merken(bool an) {
  linien_merken_ = an;
  // Switching off clears the log as well, so Gemerkte_Linien has to be read before that.
  linien_.clear();
}

void Zeichenflaeche::Linie_merken(Punkt a, Punkt b) {
  // A picture of a large model keeps its labels off the first lines only.
  constexpr std::size_t Grenze = 200000;
  if (linien_merken_ && linien_.size() < Grenze) linien_.emplace_back(a, b);
}

void Zeichenflaeche::Ellipse(const Rechteck &r) { Ellipse_ausfuehren(r); }

void Zeichenflaeche::Bogen(const Rechteck &r, Punkt Anfang, Punkt Ende) {
  // An arc is outline only, so an empty pen leaves nothing to draw; Torte has no such test because
  // its inside may still be filled.
  if (stift_.Art != Stiftart::Leer) Bogen_ausfuehren(r, Anfang, Ende, false);
}

void Zeichenflaeche::Torte(const Rechteck &r, Punkt Anfang, Punkt Ende) {
  Bogen_ausfuehren(r, Anfang, Ende, true);
}

void Zeichenflaeche::Rechteck_ausgeben(const Rechteck &r) { Rechteck_ausfuehren(r); }

void Zeichenflaeche::Rechteck_fuellen(const Rechteck &r, Farbwert f) { Fuellen_ausfuehren(r, f); }

void Zeichenflaeche::Textzeile(int x, int y, const std::string &text) {
  if (!text.empty()) Text_ausfuehren(x, y, text);
}

void Zeichenflaeche::Textblock(const Rechteck &r, const std::string &text) {
  if (!text.empty()) Textblock_ausfuehren(r, text);
}

Punkt Zeichenflaeche::Textausdehnung(const std::string &text) { return Textausdehnung_messen(text); }

int Zeichenflaeche::Schrifthoehe_logisch() const {
  int h = std::abs(schrift_.Hoehe);
  // The sign of the height is dropped: -40 counts as a cell height of 40.
  if (h > 0) return h;
  if (modus_ == Abbildung_Zehntelmillimeter) return Schrift_Standardhoehe;
  // Default height in pixels: the same 3.5 mm at the device's resolution.
  int p = int(Schrift_Standardhoehe * pixel_pro_einheit_);
  // At 4 pixels per unit the default is 35 * 4 = 140 pixels; a very coarse device would truncate
  // to 0, hence the floor of 1.
  return p > 0 ? p : 1;
}

int Zeichenzahl(const std::string &text) {
  int n = 0;
  // UTF-8 continuation bytes carry the top bits 10 and are skipped, so "Höhe", five bytes long,
  // counts as 4. The unsigned type keeps the mask test free of sign extension.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
