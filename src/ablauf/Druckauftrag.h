// The print job of the window program: any choice of the drawing page, the input list,
// the result list and the list appendix in one document, the text files set on the
// sheet layout (page frame, fixed-pitch font, 58 lines a page).
#pragma once
#include <string>

#include "drawing/Zeichenflaeche.h"

// A printer as the job sees it. Each page names its orientation, so the printer's own
// setting is never changed beyond the job.
class Druckziel {
 public:
  virtual ~Druckziel() = default;
  // False when there is no printer to print on.
  virtual bool Dokument_beginnen(const std::string &Name) = 0;
  // A new page; the device to draw it on, valid until Seite_beenden. Null: no page.
  virtual Zeichenflaeche *Seite_beginnen(bool quer) = 0;
  virtual void Seite_beenden() = 0;
  // False when the document could not be finished (a write failed).
  virtual bool Dokument_beenden() = 0;
};

// Bits of the selection word (counted from 1).
constexpr int Druck_Zeichnung = 1;     // selection bit 1: the drawing page
constexpr int Druck_Ergebnisse = 2;    // selection bit 2: the result list
constexpr int Druck_Eingabeliste = 3;  // selection bit 3: the input list
constexpr int Druck_Anhang = 4;        // selection bit 4: the list appendix

// Text-file kinds of Textdatei_drucken.
constexpr int Textdatei_Ergebnisse = 1;
constexpr int Textdatei_Eingabe = 2;
constexpr int Textdatei_Anhang = 4;

constexpr int Druckzeile_max = 79;  // characters of a printed line; longer lines go on in pieces
constexpr int Druckzeilen_Seite = 58;

// Runs one job: drawing page, input list, result list, appendix, in this order. Page
// numbers run on through the job; the first sheet's number of the next job follows.
// The colours, orientation and scale in force before the job are put back.
// 1 when the document was finished; 0 without printer or when finishing failed.
int Auswahl_drucken(int Auswahl, Druckziel &Ziel);
// Sets the text file of the kind on pages of the open document; the pages it added.
int Textdatei_drucken(int Art, Druckziel &Ziel);
