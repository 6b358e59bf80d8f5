// Block lists of the input file, their present flags and the structure type.
// (Provisional declarations of the input-file reader's names until it lands.)
#pragma once
#include <string>
#include <vector>

using Textliste = std::vector<std::string>;

extern Textliste ListeKNOT, ListeSTAB, ListeAUFL, ListeFEDE, ListeBETT, ListeMECH, ListeLINK, ListeMALI,
    ListeSTAM, ListeQULI, ListeDREI, ListeLAFA, ListeLORD, ListeMAMI, ListeMASS, ListeDRUS, ListeDRUV,
    ListeSTRU, ListeTEXT, ListeBEMA, ListeDYNA, ListeSPEK;
extern Textliste ListeMeldung;  // fault lines shown to the user
extern Textliste ListeKI;       // "KI" lines of block LINK
extern int Block_vorhanden[22]; // present flags per block slot
extern int Textfeld_vorhanden;  // line count of block TEXT
int Textfeld_lesen();

extern int isORVO, isROST, isFAWE, isRAHM;  // structure type, exactly one set
extern int nFG_Knoten;                      // degrees of freedom per node
