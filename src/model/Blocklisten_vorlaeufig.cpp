// Provisional definitions of the input-file reader's names until it lands.
#include "model/Blocklisten.h"

// Defines the block lists, present flags and a few model switches with plain starting values;
// Textfeld_lesen here only counts the TEXT lines and does not look for "textfeld=".
Textliste ListeKNOT, ListeSTAB, ListeAUFL, ListeFEDE, ListeBETT, ListeMECH, ListeLINK, ListeMALI, ListeSTAM,
    ListeQULI, ListeDREI, ListeLAFA, ListeLORD, ListeMAMI, ListeMASS, ListeDRUS, ListeDRUV, ListeSTRU,
    ListeTEXT, ListeBEMA, ListeDYNA, ListeSPEK;
Textliste ListeMeldung;
Textliste ListeKI;
int Block_vorhanden[22] = {};
int Textfeld_vorhanden = 0;
int Textfeld_lesen() {
  Textfeld_vorhanden = static_cast<int>(ListeTEXT.size());
  return Textfeld_vorhanden;
}
int isORVO = 1, isROST = 0, isFAWE = 0, isRAHM = 0;
int nFG_Knoten = 3;
