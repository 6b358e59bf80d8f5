// The EMF writer over the recording device.
#include "drawing/EMF.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "jx_Lib/Kodierung.h"

namespace {

// Record types of the EMF format.
constexpr uint32_t EMR_HEADER = 1, EMR_POLYLINE = 4, EMR_EOF = 14, EMR_SETBKMODE = 18, EMR_SETTEXTALIGN = 22,
                   EMR_SETTEXTCOLOR = 24, EMR_SETBKCOLOR = 25, EMR_MOVETOEX = 27, EMR_SELECTOBJECT = 37,
                   EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39, EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42,
                   EMR_RECTANGLE = 43, EMR_ARC = 45, EMR_PIE = 47, EMR_LINETO = 54,
                   EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84, EMR_INTERSECTCLIPRECT = 30,
                   EMR_EXTSELECTCLIPRGN = 75;
// Stock objects carry the high bit and exist without a create record, so they can be selected at
// any time.
constexpr uint32_t NULL_PEN = 0x80000008, NULL_BRUSH = 0x80000005, BLACK_PEN = 0x80000007,
                   WHITE_BRUSH = 0x80000000, SYSTEM_FONT = 0x8000000D;
// Fixed slots in the handle table: one pen, one brush and one font exist at a time, and each slot
// is reused after its object is deleted. Index 0 belongs to the metafile itself, which is why the
// header announces four handles.
constexpr uint32_t H_Stift = 1, H_Pinsel = 2, H_Schrift = 3;

// Collects record bytes in little-endian order whatever the host's byte order: u32(0x12345678)
// appends 78 56 34 12.
class Puffer {
 public:
  std::string b;
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void u16(uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
  }
  void u8(uint8_t v) { b.push_back(static_cast<char>(v)); }
  // Copies the bit pattern through memcpy, since reading a float through an integer pointer would
  // be undefined.
  void f32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    u32(v);
  }
  void auffuellen() {
    while (b.size() % 4) b.push_back(0);
  }
};

// Decodes UTF-8 by the lead byte, which gives the sequence length and the top bits; each following
// byte adds six. C3 A4 becomes (3 << 6) | 0x24 = 0xE4. Continuation bytes are not checked, and a
// stray one passes through as its own code point.
std::u16string UTF16(const std::string &s) {
  std::u16string r;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int n = 1;
    if (c >= 0xF0)
      n = 4, cp = c & 0x07;
    else if (c >= 0xE0)
      n = 3, cp = c & 0x0F;
    else if (c >= 0xC0)
      n = 2, cp = c & 0x1F;
    // A sequence cut off by the end of the string yields '?' for its lead byte, so the loop below
    // cannot read past the end.
    if (i + n > s.size()) n = 1, cp = '?';
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    if (cp >= 0x10000) {
      // Code points above 0xFFFF need a surrogate pair. 0x1F600 leaves 0xF600, which splits into
      // D83D and DE00.
      cp -= 0x10000;
      r.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      r.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      r.push_back(static_cast<char16_t>(cp));
    }
  }
  return r;
}

// Builds everything that follows the header and gathers what the header needs later: record count,
// byte size and bounds. It remembers the pen, brush, font and text colours last written, so a
// state record appears only when a value changes. Writing such a record without updating the
// remembered value would make later calls skip a needed change.
class Schreiber {
 public:
  Schreiber(double k) : k_(k) {}
  Puffer Inhalt;
  int Anzahl = 0;
  // Starts inverted so that the first point sets all four limits. If x_min is still above x_max at
  // the end, nothing was drawn.
  int x_min = 1 << 30, y_min = 1 << 30, x_max = -(1 << 30), y_max = -(1 << 30);

  // The size field includes the 8 bytes of type and size. Payloads must be a multiple of 4 bytes
  // long, because EMF records are aligned and readers step from one to the next by this size.
  void Satz(uint32_t Typ, const Puffer &p) {
    Inhalt.u32(Typ);
    Inhalt.u32(static_cast<uint32_t>(8 + p.b.size()));
    Inhalt.b += p.b;
    ++Anzahl;
  }
  int X(const Aufruf &a, int x) const {
    return static_cast<int>(std::lround((x - a.Fensterursprung.x) * k_));
  }
  // Flips the axis: y grows upward in the recording and downward in the metafile. With origin 2970
  // and factor 1, y = 2870 lands at 100, which is 10 mm below the top.
  int Y(const Aufruf &a, int y) const {
    return static_cast<int>(std::lround((a.Fensterursprung.y - y) * k_));
  }
  // Writes a point and widens the bounds with it. Coordinates that must not count as drawing, such
  // as the page and the clip, are written directly instead.
  void Punkt_(Puffer &p, const Aufruf &a, Punkt q) {
    const int x = X(a, q.x), y = Y(a, q.y);
    x_min = std::min(x_min, x), x_max = std::max(x_max, x), y_min = std::min(y_min, y),
    y_max = std::max(y_max, y);
    p.i32(x);
    p.i32(y);
  }
  // Orders the corners as left-top, right-bottom whatever way the rectangle was given. The larger
  // logical y goes first because Y turns it into the smaller device y.
  void Kasten(Puffer &p, const Aufruf &a, const Rechteck &r) {
    Punkt_(p, a, {std::min(r.links, r.rechts), std::max(r.oben, r.unten)});
    Punkt_(p, a, {std::max(r.links, r.rechts), std::min(r.oben, r.unten)});
  }
  void waehlen(uint32_t h) {
    Puffer p;
    p.u32(h);
    Satz(EMR_SELECTOBJECT, p);
  }
  void loeschen(uint32_t h) {
    Puffer p;
    p.u32(h);
    Satz(EMR_DELETEOBJECT, p);
  }
  // Replaces the pen in its slot. The order matters: the stock pen is selected first so that the
  // old one is no longer in use when deleted, and only then is the handle created anew. Brush and
  // font follow the same pattern.
  void Stift_setzen(const Stift &s) {
    if (stift_da_ && s == stift_) return;
    waehlen(BLACK_PEN);
    if (stift_da_) loeschen(H_Stift);
    Puffer p;
    p.u32(H_Stift);
    // GDI pen styles: 5 is the null pen, 2 dotted and 0 solid, so every other Stiftart is drawn
    // solid.
    p.u32(s.Art == Stiftart::Leer ? 5 : s.Art == Stiftart::Punktiert ? 2 : 0);
    p.i32(static_cast<int>(std::lround(s.Breite * k_)));
    p.i32(0);
    p.u32(static_cast<uint32_t>(s.Farbe));
    Satz(EMR_CREATEPEN, p);
    waehlen(H_Stift);
    stift_ = s, stift_da_ = true;
  }
  void Pinsel_setzen(const Pinsel &s) {
    if (pinsel_da_ && s == pinsel_) return;
    waehlen(WHITE_BRUSH);
    if (pinsel_da_) loeschen(H_Pinsel);
    Puffer p;
    p.u32(H_Pinsel);
    // GDI brush styles: 1 is the null brush, which leaves the inside unpainted, and 0 is solid.
    p.u32(s.Art == Pinselart::Leer ? 1 : 0);
    p.u32(static_cast<uint32_t>(s.Farbe));
    p.u32(0);
    Satz(EMR_CREATEBRUSHINDIRECT, p);
    waehlen(H_Pinsel);
    pinsel_ = s, pinsel_da_ = true;
  }
  // The height is compared separately because it comes with the call, not with the Schrift; the
  // same font at another height needs a new object.
  void Schrift_setzen(const Schrift &s, int Hoehe) {
    if (schrift_da_ && s == schrift_ && Hoehe == hoehe_) return;
    waehlen(SYSTEM_FONT);
    if (schrift_da_) loeschen(H_Schrift);
    Puffer p;
    p.u32(H_Schrift);
    p.i32(-static_cast<int>(std::lround(Hoehe * k_)));  // character height
    p.i32(0);
    // Escapement and orientation, both in tenths of a degree. They must be equal because the text
    // is written in compatible graphics mode.
    p.i32(s.Winkel);
    p.i32(s.Winkel);
    p.i32(s.Gewicht);
    for (int i = 0; i < 8; ++i) p.u8(i == 3 ? 1 : 0);  // DEFAULT_CHARSET, the rest default
    std::u16string n = UTF16(s.Name);
    // The face name is a fixed field of 32 units including the terminator, so a longer name is cut
    // to 31 and a shorter one filled with zeros.
    n.resize(32, u'\0');
    n[31] = u'\0';
    for (char16_t c : n) p.u16(c);
    Satz(EMR_EXTCREATEFONTINDIRECTW, p);
    waehlen(H_Schrift);
    schrift_ = s, hoehe_ = Hoehe, schrift_da_ = true;
  }
  // The three remembered values start at -1, so the first text writes its colour, background mode
  // and background colour even if they equal the reader's defaults.
  void Textfarbe(const Aufruf &a) {
    if (textfarbe_ != a.Textfarbe) {
      Puffer p;
      p.u32(static_cast<uint32_t>(a.Textfarbe));
      Satz(EMR_SETTEXTCOLOR, p);
      textfarbe_ = a.Textfarbe;
    }
    const int m = a.Hintergrund == Hintergrundmodus::Transparent ? 1 : 2;
    if (modus_ != m) {
      Puffer p;
      p.u32(static_cast<uint32_t>(m));
      Satz(EMR_SETBKMODE, p);
      modus_ = m;
    }
    if (hgfarbe_ != a.Hintergrundfarbe) {
      Puffer p;
      p.u32(static_cast<uint32_t>(a.Hintergrundfarbe));
      Satz(EMR_SETBKCOLOR, p);
      hgfarbe_ = a.Hintergrundfarbe;
    }
  }
  void Text(const Aufruf &a, Punkt Anker, const std::string &t) {
    if (a.Punkte.empty() && Anker == Punkt{}) return;
    const std::u16string u = UTF16(t);
    if (u.empty()) return;
    Schrift_setzen(a.Textschrift, a.Schrifthoehe);
    Textfarbe(a);
    Puffer p;
    const int x = X(a, Anker.x), y = Y(a, Anker.y);
    const int h = static_cast<int>(std::lround(a.Schrifthoehe * k_));
    // No font metrics are at hand, so each UTF-16 unit counts as half the text height. The spacing
    // array below uses the same advance, which keeps bounds and spacing consistent.
    const int w = static_cast<int>(u.size()) * std::max(1, h / 2);
    p.i32(x), p.i32(y), p.i32(x + w), p.i32(y + h);  // bounds (approximate, unrotated)
    x_min = std::min(x_min, x), y_min = std::min(y_min, y), x_max = std::max(x_max, x + w),
    y_max = std::max(y_max, y + h);
    p.u32(1);  // GM_COMPATIBLE
    p.f32(0), p.f32(0);
    p.i32(x), p.i32(y);
    p.u32(static_cast<uint32_t>(u.size()));
    // Offset of the string from the record start: 8 bytes record head, 16 bounds, 4 mode, 8 scales
    // and 40 for the text description. A field added before the string must raise it.
    const uint32_t offString = 76;
    // String bytes rounded up to a multiple of 4, matching auffuellen below: three units take 6
    // bytes and occupy 8. The spacing array starts right after them.
    const uint32_t Laenge = static_cast<uint32_t>((2 * u.size() + 3) / 4 * 4);
    p.u32(offString);
    p.u32(0);
    p.i32(0), p.i32(0), p.i32(-1), p.i32(-1);
    p.u32(offString + Laenge);
    for (char16_t c : u) p.u16(c);
    p.auffuellen();
    for (std::size_t i = 0; i < u.size(); ++i) p.i32(std::max(1, h / 2));
    Satz(EMR_EXTTEXTOUTW, p);
  }

 private:
  double k_;
  Stift stift_;
  Pinsel pinsel_;
  Schrift schrift_;
  int hoehe_ = 0;
  bool stift_da_ = false, pinsel_da_ = false, schrift_da_ = false;
  int textfarbe_ = -1, modus_ = -1, hgfarbe_ = -1;
};

}  // namespace

std::string EMF_aus_Aufrufen(const std::vector<Aufruf> &Aufrufe, int Breite_mm, int Hoehe_mm,
                             double Einheiten_pro_mm) {
  // A recording with 20 units per mm gives 0.5. Without a usable scale the units are taken as
  // tenths already.
  const double k = Einheiten_pro_mm > 0 ? 10.0 / Einheiten_pro_mm : 1.0;  // to tenths of a mm
  Schreiber s(k);
  {
    Puffer p;
    p.u32(0);  // TA_LEFT | TA_TOP: texts hang from their anchor
    s.Satz(EMR_SETTEXTALIGN, p);
  }
  {
    // A white page, as on the screen and in the PDF, not the reader's background.
    s.Stift_setzen({Stiftart::Leer, 0, 0});
    s.Pinsel_setzen({Pinselart::Voll, Farbe_RGB(255, 255, 255)});
    Puffer p;
    // Written directly, not through Punkt_, so that the page background does not stretch the
    // bounds to the full sheet.
    p.i32(0), p.i32(0), p.i32(Breite_mm * 10), p.i32(Hoehe_mm * 10);
    s.Satz(EMR_RECTANGLE, p);
  }
  // The clip of each call, as the screen and the PDF apply it: a picture stays in its cell.
  bool Ausschnitt_an = false;
  Rechteck Ausschnitt;
  for (const Aufruf &a : Aufrufe) {
    // Clip records are written only on a change. The rectangle is compared only while clipping is
    // on, as it has no effect otherwise.
    if (a.Ausschnitt_an != Ausschnitt_an || (a.Ausschnitt_an && !(a.Ausschnitt == Ausschnitt))) {
      // Intersecting can only shrink the current clip, so the region is reset before each new
      // rectangle. Without that, the second cell would keep only its overlap with the first.
      Puffer r;
      r.u32(0), r.u32(5);  // no region, RGN_COPY: the whole page again
      s.Satz(EMR_EXTSELECTCLIPRGN, r);
      if (a.Ausschnitt_an) {
        const Rechteck &c = a.Ausschnitt;
        Puffer q;
        q.i32(s.X(a, std::min(c.links, c.rechts))), q.i32(s.Y(a, std::max(c.oben, c.unten)));
        q.i32(s.X(a, std::max(c.links, c.rechts))), q.i32(s.Y(a, std::min(c.oben, c.unten)));
        s.Satz(EMR_INTERSECTCLIPRECT, q);
      }
      Ausschnitt_an = a.Ausschnitt_an, Ausschnitt = a.Ausschnitt;
    }
    Puffer p;
    switch (a.Art) {
      case Aufrufart::Linie:
        if (a.Punkte.size() < 2) break;
        s.Stift_setzen(a.Zeichenstift);
        s.Punkt_(p, a, a.Punkte[0]);
        s.Satz(EMR_MOVETOEX, p);
        // Move and line are separate records, so the buffer must be emptied or the second would
        // carry the first point too.
        p = {};
        s.Punkt_(p, a, a.Punkte[1]);
        s.Satz(EMR_LINETO, p);
        break;
      case Aufrufart::Linienzug: {
        if (a.Punkte.size() < 2) break;
        s.Stift_setzen(a.Zeichenstift);
        // The points wait in their own buffer because the record wants its bounds and the point
        // count ahead of them.
        Puffer q;
        for (const Punkt &x : a.Punkte) s.Punkt_(q, a, x);
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
        for (const Punkt &x : a.Punkte) {
          x0 = std::min(x0, s.X(a, x.x)), x1 = std::max(x1, s.X(a, x.x));
          y0 = std::min(y0, s.Y(a, x.y)), y1 = std::max(y1, s.Y(a, x.y));
        }
        p.i32(x0), p.i32(y0), p.i32(x1), p.i32(y1);
        p.u32(static_cast<uint32_t>(a.Punkte.size()));
        p.b += q.b;
        s.Satz(EMR_POLYLINE, p);
        break;
      }
      case Aufrufart::Ellipse:
      case Aufrufart::Rechteck:
        s.Stift_setzen(a.Zeichenstift);
        s.Pinsel_setzen(a.Fuellpinsel);
        s.Kasten(p, a, a.Rahmen);
        s.Satz(a.Art == Aufrufart::Ellipse ? EMR_ELLIPSE : EMR_RECTANGLE, p);
        break;
      case Aufrufart::Bogen:
      case Aufrufart::Torte:
        if (a.Punkte.size() < 2) break;
        s.Stift_setzen(a.Zeichenstift);
        // An arc has no area to fill, so the brush stays as it is.
        if (a.Art == Aufrufart::Torte) s.Pinsel_setzen(a.Fuellpinsel);
        s.Kasten(p, a, a.Rahmen);
        s.Punkt_(p, a, a.Punkte[0]);
        s.Punkt_(p, a, a.Punkte[1]);
        s.Satz(a.Art == Aufrufart::Torte ? EMR_PIE : EMR_ARC, p);
        break;
      case Aufrufart::Fuellen: {
        // The null pen keeps the fill from gaining an outline.
        s.Stift_setzen({Stiftart::Leer, 0, 0});
        s.Pinsel_setzen({Pinselart::Voll, a.Fuellfarbe});
        s.Kasten(p, a, a.Rahmen);
        s.Satz(EMR_RECTANGLE, p);
        break;
      }
      case Aufrufart::Text:
        if (!a.Punkte.empty()) s.Text(a, a.Punkte[0], a.Text);
        break;
      case Aufrufart::Textblock: {
        // Line by line from the block's top left.
        Punkt q{a.Rahmen.links, a.Rahmen.oben};
        std::size_t i = 0;
        // The comparison includes the end, so a last line without a newline and an empty one after
        // a final newline are both visited. The loop ends because i then becomes size + 1.
        while (i <= a.Text.size()) {
          std::size_t e = a.Text.find('\n', i);
          if (e == std::string::npos) e = a.Text.size();
          s.Text(a, q, a.Text.substr(i, e - i));
          // Steps down, since logical y grows upward. Empty lines write nothing but still take
          // their height; the minimum of 1 keeps lines apart at height 0.
          q.y -= std::max(1, a.Schrifthoehe);
          i = e + 1;
        }
        break;
      }
    }
  }
  // Select the stock objects back and free ours.
  s.waehlen(BLACK_PEN);
  s.waehlen(WHITE_BRUSH);
  s.waehlen(SYSTEM_FONT);
  for (uint32_t h : {H_Stift, H_Pinsel, H_Schrift}) s.loeschen(h);
  {
    Puffer p;
    // No palette entries, their offset, and the record size repeated at the end: 8 + 12 = 20
    // bytes.
    p.u32(0);
    p.u32(16);
    p.u32(20);
    s.Satz(EMR_EOF, p);
  }

  // The header: the page in tenths of a millimetre, its frame in hundredths.
  const int W = Breite_mm * 10, H = Hoehe_mm * 10;
  // 28 blanks and two terminators make 30 units or 60 bytes, so the header record is 108 + 60 =
  // 168 bytes long. It is built last because it states the totals of all other records, but goes
  // first in the result.
  std::u16string Beschreibung(28, u' ');
  Beschreibung += u'\0';
  Beschreibung += u'\0';
  Puffer h;
  const uint32_t Kopf = 108;
  const uint32_t Beschr_Bytes = static_cast<uint32_t>((2 * Beschreibung.size() + 3) / 4 * 4);
  const uint32_t Kopfsatz = Kopf + Beschr_Bytes;
  h.u32(EMR_HEADER);
  h.u32(Kopfsatz);
  const bool leer = s.x_min > s.x_max;
  // Limits the bounds to the page, as drawn points may lie outside it.
  h.i32(leer ? 0 : std::max(0, s.x_min)), h.i32(leer ? 0 : std::max(0, s.y_min));
  h.i32(leer ? 0 : std::min(W - 1, s.x_max)), h.i32(leer ? 0 : std::min(H - 1, s.y_max));
  // The frame is inclusive, hence the -1: a width of 210 mm ends at 20999.
  h.i32(0), h.i32(0), h.i32(Breite_mm * 100 - 1), h.i32(Hoehe_mm * 100 - 1);
  h.u32(0x464D4520);  // " EMF"
  h.u32(0x00010000);
  h.u32(static_cast<uint32_t>(Kopfsatz + s.Inhalt.b.size()));
  // The header counts itself, which Satz did not.
  h.u32(static_cast<uint32_t>(s.Anzahl + 1));
  h.u16(4);  // handles: index 0 and our three
  h.u16(0);
  h.u32(static_cast<uint32_t>(Beschreibung.size()));
  h.u32(Kopf);
  h.u32(0);
  h.i32(W), h.i32(H);                 // reference device in its units
  h.i32(Breite_mm), h.i32(Hoehe_mm);  // and in millimetres
  h.u32(0), h.u32(0), h.u32(0);       // no pixel format, no OpenGL
  h.i32(Breite_mm * 1000), h.i32(Hoehe_mm * 1000);
  for (char16_t c : Beschreibung) h.u16(c);
  h.auffuellen();
  return h.b + s.Inhalt.b;
}

// "plan.txt" and page 2 give "planSeite_2.emf". Only the two spellings are removed; "plan.Txt"
// keeps its ending and becomes "plan.TxtSeite_2.emf".
std::filesystem::path Metafile_Name(const std::string &Eingabe, int Seite) {
  const std::filesystem::path p(Eingabe);
  std::string Name = p.filename().string();
  if (Name.size() >= 4) {
    const std::string e = Name.substr(Name.size() - 4);
    if (e == ".txt" || e == ".TXT") Name.erase(Name.size() - 4);
  }
  return p.parent_path() / (Name + "Seite_" + std::to_string(Seite) + ".emf");
}

// The target is touched only by the final rename, so a failed write leaves an existing file as it
// was. The temporary file is removed on each failure after it was opened.
int Datei_schreiben_ganz(const std::filesystem::path &Pfad, const std::string &Bytes, std::string &Grund) {
  const std::filesystem::path t = Temporaere_Datei_Name(Pfad);
  FILE *f = std::fopen(t.c_str(), "wb");
  if (!f) {
    Grund = std::strerror(errno);
    return 0;
  }
  const bool ok = std::fwrite(Bytes.data(), 1, Bytes.size(), f) == Bytes.size() && std::fflush(f) == 0;
  // Saved at once because fclose may change errno, and the reason of the failed write would be
  // lost.
  const int e = errno;
  // fclose stands first so that the file is closed even after a failed write. Its own result
  // counts too, as buffered data may fail only here.
  if (std::fclose(f) != 0 || !ok) {
    Grund = std::strerror(ok ? errno : e);
    std::error_code ec;
    std::filesystem::remove(t, ec);
    return 0;
  }
  std::error_code ec;
  std::filesystem::rename(t, Pfad, ec);
  if (ec) {
    // The message is taken before the removal below reuses ec.
    Grund = ec.message();
    std::filesystem::remove(t, ec);
    return 0;
  }
  return 1;
}
