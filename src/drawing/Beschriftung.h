// Places of the value labels of a picture: its cell, and the choice of a leader quadrant
// that keeps a label inside the cell and off the labels written before it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "drawing/Zeichenflaeche.h"

// The picture's cell in logical units: the inner window below the model window Fenster,
// widened by the inner margins. False when that window is not set up.
bool Bildzelle(int Fenster, Rechteck &z);

// Where a label goes: of the four quadrants of its leader the first that stays in the
// cell and covers no label written before and whose text no line drawn since the
// picture began runs through, else the same a line height or more further
// out, else the place that runs least out of the cell and covers least. a, b are the
// direction values of the leader call; of the opaque label b steers x and a steers y.
// (x, y) becomes the start of the label's own leader: the caller draws the extension
// from the labelled point to it. The box taken is remembered for the picture.
void Beschriftung_platzieren(Zeichenflaeche &dc, int Fenster, double &x, double &y, const std::string &t,
                             bool transparent, int &a, int &b);
// The same for a label of the given size and font.
void Beschriftung_platzieren(Zeichenflaeche &dc, int Fenster, double &x, double &y, const std::string &t,
                             bool transparent, int &a, int &b, int Groesse, const std::string &Schrift);
// A value label with its leader from (x, y) at the place chosen above: an extension runs
// from (x, y) to the leader when the label moved off (in the text colour, or black for
// an opaque label). In a picture, where no place is free, a number is shortened by
// decimals when that frees one; else the label stays at the least covered place, and is
// left out where its text would lie over another label. A label that finds no free place
// and would be left out or run out of the cell counts as wanting room (Beschriftungsmangel).
void Wert_platziert_schreiben(Zeichenflaeche &dc, int Fenster, double x, double y, const std::string &t,
                              bool transparent, int a, int b, int Groesse, const std::string &Schrift);
// While one lives, the values written through Wert_platziert_schreiben and
// Text_platziert_schreiben wait and are written when the last one ends: a figure drawn
// after a label would run through it.
class Werte_zurueckhalten {
 public:
  Werte_zurueckhalten();
  ~Werte_zurueckhalten();
  Werte_zurueckhalten(const Werte_zurueckhalten &) = delete;
  Werte_zurueckhalten &operator=(const Werte_zurueckhalten &) = delete;
};
// A plain text as Text_schreiben writes it, the upper-left corner of its cell at (x, y): at
// that place when it stays in the cell and covers no label and no line of the picture, else
// at the first such place a line height or more below, above or beside it, else where it
// covers least. Outside a picture at its place. The box taken is remembered.
void Text_platziert_schreiben(Zeichenflaeche &dc, int Fenster, double x, double y, const std::string &t,
                              int Groesse, const std::string &Schrift);
// The cell (logical units) of the picture in hand in place of its windows' own; until the
// picture ends.
void Beschriftungszelle_setzen(const Rechteck &z);
// A plain text (turned by Winkel in tenths of a degree, as Text_gedreht_schreiben writes
// it) at the first of the anchors, in window units, whose text stays in the cell, covers no
// label placed before and is crossed by no line drawn since the picture began; else at the
// anchor that runs least out of the cell and covers least. The box taken is remembered;
// the index of the anchor is returned (-1 without anchors). The caller writes the text.
// Lines may run through the margin of the box that is the Randteil-th part of its height.
// With Weglassen a text that finds no free place and would touch a text placed before is
// left out: -1, and no box is taken.
int Text_platzieren(Zeichenflaeche &dc, int Fenster, const std::vector<std::array<double, 2>> &Anker,
                    const std::string &t, int Groesse, int Winkel, const std::string &Schrift,
                    int Randteil = 12, bool Weglassen = false);
// Anchors (window units) that set an unturned text beside the point (x, y) of the window:
// right, above right, above, above left, left, below left, below and below right of it, at
// each of the distances in sheet mm in turn.
std::vector<std::array<double, 2>> Anker_um_Punkt(Zeichenflaeche &dc, int Fenster, double x, double y,
                                                  const std::string &t, int Groesse,
                                                  const std::string &Schrift,
                                                  const std::vector<double> &Abstaende_mm);
// The text size (hundredths of a mm) at which a line of text is no wider than Breite_mm:
// Groesse where it fits, else smaller, down to 150: a smaller text cannot be read, so where
// it still does not fit the caller's layout has to make room.
int Groesse_fuer_Breite(Zeichenflaeche &dc, const std::string &t, int Groesse, const std::string &Schrift,
                        double Breite_mm);
// Marks a box (logical units) as taken, for a figure the labels should keep off; a
// text's box (Text) is also kept clear of the extension lines of later labels.
void Beschriftung_belegen(const Rechteck &r, bool Text = false);
// Marks the box (logical units) of a symbol drawn, a support's circle: labels keep half a
// millimetre off it, as they do not off a line they only graze.
void Beschriftung_Symbol(const Rechteck &r);
// Forgets the boxes and starts the device's line log afresh (a new picture).
void Beschriftungen_loeschen(Zeichenflaeche &dc);
// Ends the picture: the line log stops; labels of arrows drawn outside a picture keep
// their first place.
void Beschriftungen_beenden(Zeichenflaeche &dc);
// The labels of the pictures drawn since the last reset that were left out or run out of
// their cell: a page with any gives its pictures more room.
int Beschriftungsmangel();
void Beschriftungsmangel_zuruecksetzen();
// Start state of the placement: outside any picture, no boxes taken.
void Beschriftung_zuruecksetzen();
// Whether a picture is in hand (between the two calls above).
bool Beschriftung_im_Bild();
