// Texts and labels at a point of a picture window: plain, bold and turned texts,
// value labels with a leader line, numbers, and the free text block of a page.
// Sizes are hundredths of a sheet millimetre; angles tenths of a degree (see Schrift).
#pragma once
#include <string>
#include <vector>

#include "drawing/Zeichenflaeche.h"

// Window indices outside 0..10 write nothing.
void Text_schreiben(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, int Groesse,
                    const std::string &Schrift);
void Text_fett_schreiben(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, int Groesse,
                         const std::string &Schrift);
void Text_gedreht_schreiben(Zeichenflaeche &dc, int i, double x, double y, const std::string &text,
                            int Groesse, int Winkel, const std::string &Schrift);
// In the font, colour and background selected at the time.
void Text_ausgeben(Zeichenflaeche &dc, int i, double x, double y, const std::string &text);
// Label at the end of a two-segment leader from (x, y) into the quadrant given by a, b.
void Text_mit_Hinweislinie(Zeichenflaeche &dc, int i, double x, double y, const std::string &text,
                           int Groesse, const std::string &Schrift, int a, int b);
void Text_mit_Hinweislinie_transparent(Zeichenflaeche &dc, int i, double x, double y, const std::string &text,
                                       int Groesse, const std::string &Schrift, int a, int b);
// Box of such a label, leader included, in logical units (y up), as it would be drawn;
// the box of its text alone into Text when given.
Rechteck Hinweis_Umriss(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, int Groesse,
                        const std::string &Schrift, int a, int b, bool transparent, Rechteck *Text = nullptr);
// Box of a text as Text_schreiben and as Text_gedreht_schreiben write it, in logical units, y up.
Rechteck Text_Umriss(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, int Groesse,
                     const std::string &Schrift);
Rechteck Text_gedreht_Umriss(Zeichenflaeche &dc, int i, double x, double y, const std::string &text,
                             int Groesse, int Winkel, const std::string &Schrift);
void Nummer_schreiben(Zeichenflaeche &dc, int i, double x, double y, int Nummer, int Groesse,
                      const std::string &Schrift);
void Nummer_gedreht_schreiben(Zeichenflaeche &dc, int i, double x, double y, int Nummer, int Groesse,
                              int Winkel, const std::string &Schrift);
void Wert_schreiben(Zeichenflaeche &dc, int i, double x, double y, double Wert, int Groesse, int Winkel,
                    const std::string &Schrift);
// The text field of a page: lines "h=", "farbe=", "x=", "y=" and text lines, drawn
// in the area of window i. Anzahl is not used.
void Textblock_zeichnen(Zeichenflaeche &dc, int Anzahl, int i, int Groesse, const std::string &Schrift,
                        const std::vector<std::string> &Zeilen);
