// The program's streams and work-file names (result list, protocol, appendix, ...).
#include "model/Dateien.h"

FILE *fileEin = nullptr;
FILE *fileErg = nullptr;
FILE *fileProt = nullptr;
FILE *fileKopie = nullptr;
FILE *fileListe = nullptr;
FILE *fileDyna = nullptr;
FILE *fileKurve = nullptr;
FILE *fileLast = nullptr;
FILE *fileTemp = nullptr;
int Liste_Anhang_voll = 0;
