// The program's streams and work-file names (result list, protocol, appendix, ...).
#include "model/Dateien.h"

#include "jx_Lib/Arbeitsordner.h"

// Keeps the stream pointers and the work-file names as globals, with one table that pairs each
// name with its file in the work folder. Naming fills the names through that table; resetting
// clears them through it, after closing the streams that are open. The count of list writes stands
// apart and survives a reset.
FILE *fileEin = nullptr;
FILE *fileErg = nullptr;
FILE *fileKopie = nullptr;
FILE *fileListe = nullptr;
FILE *fileDyna = nullptr;
FILE *fileKurve = nullptr;
FILE *fileLast = nullptr;
FILE *fileTemp = nullptr;
int Liste_Anhang_voll = 0;

std::string Protokoll_Name;
std::string Lastecho_Name;
std::string Lastelement_Name;
std::string Kopie_Name;
std::string Liste_Anhang_Name;
std::string Dyna_Name;
std::string Kurv_Name;

namespace {
unsigned long Listen_geschrieben = 0;

// Points at the global itself, so a new row is named and cleared without further code.
struct Arbeitsdatei_Eintrag {
  std::string *Name;
  const char *Datei;
};
const Arbeitsdatei_Eintrag Arbeitsdateien[] = {
    {&Protokoll_Name, "Tramino_info.txt"},    {&Lastecho_Name, "Tramino_last.txt"},
    {&Lastelement_Name, "Tramino_temp.txt"},  {&Kopie_Name, "Tramino_copy.txt"},
    {&Liste_Anhang_Name, "Tramino_list.txt"}, {&Dyna_Name, "Tramino_dyna.bin"},
    {&Kurv_Name, "Tramino_kurv.bin"},
};
}  // namespace

void Listendatei_geschrieben() { ++Listen_geschrieben; }

unsigned long Listendatei_Stand() { return Listen_geschrieben; }

int Arbeitsdateien_festlegen() {
  const std::filesystem::path Ordner = Arbeitsordner();
  // A refused folder also blanks names from an earlier call, so no old path stays in use.
  for (const auto &e : Arbeitsdateien) *e.Name = Ordner.empty() ? std::string() : (Ordner / e.Datei).string();
  return Ordner.empty() ? 0 : 1;
}

void Arbeitsdateien_zuruecksetzen() {
  for (FILE **f :
       {&fileEin, &fileErg, &fileProt, &fileKopie, &fileListe, &fileDyna, &fileKurve, &fileLast, &fileTemp})
    if (*f) {
      std::fclose(*f);
      *f = nullptr;
    }
  Liste_Anhang_voll = 0;
  for (const auto &e : Arbeitsdateien) e.Name->clear();
}
