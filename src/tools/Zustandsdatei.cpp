// State files of the tools in the work folder.
#include "tools/Zustandsdatei.h"

#include <cstdio>

#include "jx_Lib/Arbeitsordner.h"

bool Zustandsdatei_schreiben(const std::filesystem::path &Pfad, const std::string &Text) {
  if (Pfad.empty()) return false;
  FILE *f = Arbeitsdatei_oeffnen(Pfad, "w");
  if (!f) return false;
  const bool gut = std::fwrite(Text.data(), 1, Text.size(), f) == Text.size();
  return std::fclose(f) == 0 && gut;
}
