// Display and print state of the window program that the drawing layer reads.
#include "drawing/Seitenzustand.h"

// Holds the page and print state as plain globals, with start values that the reset function
// assigns again; a change to one set belongs in the other.
int Querformat = 0;
int schwarz_drucken = 0;
double Zoom = 10.0;
int Scroll_x = 0;
int Scroll_y = 0;
int Zeichen_Hoehe = 0;
int Abbildungsmodus = 2;
int Seiten_Versatz = 0;
int Client_Breite = 0;
int Client_Hoehe = 0;
std::string Datum_Zeit = " ";
int Seiten_Nr = 0;
int Seiten_Zaehler = 1;
int Raster = 0;

// englisch and Leerseite are defined outside this file, but they are reset here too.
void Seitenzustand_zuruecksetzen() {
  englisch = 0;
  Querformat = 0;
  schwarz_drucken = 0;
  Zoom = 10.0;
  Scroll_x = Scroll_y = 0;
  Zeichen_Hoehe = 0;
  Abbildungsmodus = 2;
  Seiten_Versatz = 0;
  Client_Breite = Client_Hoehe = 0;
  Datum_Zeit.assign(1, ' ');
  Seiten_Nr = 0;
  Seiten_Zaehler = 1;
  Leerseite = 0;
  Raster = 0;
}
