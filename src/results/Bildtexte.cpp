// Headings of the pictures and of the node-deformation list.
#include "results/Bildtexte.h"

#include "jx_Lib/Sprache.h"
#include "model/Lastfalltabelle.h"

// The wording is chosen by number in two parallel switches. The German one hands over to the
// English one before its own switch when englisch is set, so a new number has to be added to both.
// The return value is 1 even for an unknown number, so a caller cannot tell from it whether a text
// was set.
int Bildtext_setzen(int Nummer, int Groesse, std::string &Text) {
  if (englisch) return Bildtext_setzen_englisch(Nummer, Groesse, Text);
  switch (Nummer) {
    case 1:
      // nMaMi is asked first: with nMaMi = 2 and nLaKo = 4 the heading names the envelope, and
      // nLaKo counts only when nMaMi is 0.
      if (nMaMi > 0)
        Text += " Grenz-Li. (MaMi)";
      else if (nLaKo > 0)
        Text += " für alle LaKo's (keine Grenz-Li.!)";
      else
        Text += " für alle LaFa's (keine Grenz-Li.!)";
      break;
    case 2:
      Text = "Lasten für LaFa";
      break;
    case 3:
      Text = "Lasten für LaKo";
      break;
    case 4:
      Text = "Knotenverformungen";
      break;
    case 5:
      Text = "Knoten   Fall             u [mm]          v [mm]          w [mm]";
      break;
    case 6:
      Text = "Knoten   Iteration        u [mm]          v [mm]          w [mm]";
      break;
    default:
      break;
  }
  return 1;
}

int Bildtext_setzen_englisch(int Nummer, int, std::string &Text) {
  switch (Nummer) {
    case 1:
      if (nMaMi > 0)
        Text += " MaxMin-Line ";
      else if (nLaKo > 0)
        Text += " for all LC-C's (no MaxMin-Line!)";
      else
        Text += " for all LC's (no MaxMin-Line!)";
      break;
    case 2:
      Text = "Loads for LC";
      break;
    case 3:
      Text = "Loads for LC-C";
      break;
    case 4:
      Text = "Node Deformation";
      break;
    case 5:
      Text = "Node     Case             u [mm]          v [mm]          w [mm]";
      break;
    case 6:
      Text = "Node     Iteration        u [mm]          v [mm]          w [mm]";
      break;
    default:
      break;
  }
  return 1;
}
