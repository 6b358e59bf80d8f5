// Help texts of the block editor: which RTF file and section a block shows, the
// section cutter on the file's bytes, a small RTF reader for the help pane, and the
// keyword lists that scroll the pane to a paragraph.
#pragma once
#include <string>
#include <vector>

// Structure type of the help files, from the type flags.
enum class Hilfetyp { ORVO, ROST, FAWE, RAHM };
Hilfetyp Hilfetyp_aktuell();

// File name of block n's help ("" for a block without help).
std::string Hilfedatei_Name(int Block, Hilfetyp Typ);
// Copies the bytes of the block's section: "$0" stops copying, "$" with the start
// letter starts it, with the end letter stops it, "$$" starts it again; block 13 also
// starts at "$A" and stops at "$B"; other markers are dropped. A byte 255 ends the text.
std::string Hilfeabschnitt_schneiden(const std::string &Bytes, int Block);
// Reads the section of block n from the help folder; "" when there is no help or no file.
std::string Hilfeabschnitt_lesen(const std::string &Ordner, int Block, Hilfetyp Typ);

// A piece of help text with one character format (UTF-8).
struct Hilfelauf {
  std::string Text;
  bool fett = false;
  bool kursiv = false;
  bool fest = false;  // a font of fixed pitch (\fmodern in the font table)
};
// RTF to formatted text: groups, \par and \line (line end), \tab, \'xx (Windows-1252),
// \uN, \b, \i, \plain, \fN (fixed pitch when the font table says \fmodern), escaped braces and backslashes;
// \fonttbl, \colortbl, \stylesheet, \info, \pict and \* destinations are skipped. Runs of one format are
// joined.
std::vector<Hilfelauf> RTF_lesen(const std::string &Rtf);
std::string RTF_Klartext(const std::vector<Hilfelauf> &Laeufe);

// Keyword list of blocks 10, 12 and 52: entries in list order with their letters.
struct Stichwort {
  std::string Eintrag;
  char Buchstabe;
};
std::vector<Stichwort> Stichwortliste(int Block, Hilfetyp Typ);
// The help line that keyword letter b of block n scrolls to (-1: none). Lines are taken
// as at most 128 characters; for block 12 "W" and "D" the line above the match.
int Hilfe_Zielzeile(const std::vector<std::string> &Zeilen, int Block, char b);
