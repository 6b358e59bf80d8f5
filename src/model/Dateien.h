// The program's streams and work-file names (result list, protocol, appendix, ...).
#pragma once
#include <cstdio>
#include <string>

#include "jx_Lib/Protokolldatei.h"  // fileProt, among the streams below

extern FILE *fileEin;    // input file while it is read
extern FILE *fileErg;    // result list "..._erg.txt"
extern FILE *fileKopie;  // copy of the input
extern FILE *fileListe;  // appendix list "Tramino_list.txt"
extern FILE *fileDyna;   // time histories "Tramino_dyna.bin"
extern FILE *fileKurve;  // time curves "Tramino_kurv.bin"
extern FILE *fileLast;   // load scratch "Tramino_last.txt"
extern FILE *fileTemp;   // load elements "Tramino_temp.txt"

extern int Liste_Anhang_voll;  // 1: the appendix list holds more than 3 lines (worth printing)

// Full names of the work files in the work folder; empty while the folder is refused
// or before Arbeitsdateien_festlegen.
extern std::string Protokoll_Name;     // "Tramino_info.txt"
extern std::string Lastecho_Name;      // "Tramino_last.txt", load echo
extern std::string Lastelement_Name;   // "Tramino_temp.txt", load elements
extern std::string Kopie_Name;         // "Tramino_copy.txt", copy of the input
extern std::string Liste_Anhang_Name;  // "Tramino_list.txt", appendix list
extern std::string Dyna_Name;          // "Tramino_dyna.bin"
extern std::string Kurv_Name;          // "Tramino_kurv.bin"

// A list file the list window shows (result list, appendix, a tool's result list) was
// written anew; an open list window reads its list again at the view's next pass.
void Listendatei_geschrieben();
// How many such writes there were since the program started (never reset: the window
// compares it with the count at its last reading).
unsigned long Listendatei_Stand();

// Names the work files in the work folder; 0 (names empty) when the folder is refused.
int Arbeitsdateien_festlegen();
// Closes every stream above and empties the names (tests, end of a run).
void Arbeitsdateien_zuruecksetzen();
