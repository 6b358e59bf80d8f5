// The program's streams and work-file names (result list, protocol, appendix, ...).
#pragma once
#include <cstdio>

extern FILE *fileEin;    // input file while it is read
extern FILE *fileErg;    // result list "..._erg.txt"
extern FILE *fileProt;   // protocol "Tramino_info.txt" in the work folder
extern FILE *fileKopie;  // copy of the input
extern FILE *fileListe;  // appendix list "Tramino_list.txt"
extern FILE *fileDyna;   // time histories "Tramino_dyna.bin"
extern FILE *fileKurve;  // time curves "Tramino_kurv.bin"
extern FILE *fileLast;   // load scratch "Tramino_last.txt"
extern FILE *fileTemp;   // load elements "Tramino_temp.txt"

extern int Liste_Anhang_voll;  // 1: the appendix list holds more than 3 lines (worth printing)
