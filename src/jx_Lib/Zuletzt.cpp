// List of recent inputs and the file dialog.
#include "jx_Lib/Zuletzt.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Toolbox.h"

namespace {
std::filesystem::path Listenordner;

void schliessen(FILE **f) {
  if (f && *f) {
    std::fclose(*f);
    *f = nullptr;
  }
}

// A line that the readers take as an entry.
bool zaehlt(const std::string &z) { return z.size() >= 3 && z.find("A:") == std::string::npos; }

// Folder part of a path split at the last "/" or "\" (inputs may come from Windows).
std::string Ordner_von(const std::string &p) {
  const auto i = p.find_last_of("/\\");
  return i == std::string::npos ? std::string() : p.substr(0, i);
}
std::string Name_von(const std::string &p) {
  const auto i = p.find_last_of("/\\");
  return i == std::string::npos ? p : p.substr(i + 1);
}

// Writes the entries: each path with its byte 0 and "\n", a repeat of a path
// above it left out. Written beside the list under a name of this run and renamed over
// it, so a failed write keeps the old list and runs side by side never share the file.
int schreiben(const std::filesystem::path &Liste, const std::vector<std::string> &Slot) {
  Verwaiste_Temporaere_entfernen(Liste);
  const std::filesystem::path neu = Temporaere_Datei_Name(Liste);
  std::error_code ec;
  FILE *f = Arbeitsdatei_oeffnen(neu, "w");
  if (!f) return 0;
  bool gut = true;
  for (size_t k = 0; k < Slot.size(); ++k) {
    if (Slot[k].size() <= 2) continue;
    bool Wiederholung = false;
    for (size_t j = 0; j < k; ++j)
      if (Slot[j] == Slot[k]) Wiederholung = true;
    if (Wiederholung) continue;
    gut = gut && std::fwrite(Slot[k].c_str(), 1, Slot[k].size() + 1, f) == Slot[k].size() + 1;
    gut = gut && std::fputc('\n', f) != EOF;
  }
  gut = (std::fclose(f) == 0) && gut;
  if (gut) std::filesystem::rename(neu, Liste, ec);
  if (!gut || ec) {
    std::filesystem::remove(neu, ec);
    return 0;
  }
  return 1;
}

std::vector<std::string> Eintraege_lesen(FILE *f) {
  std::vector<std::string> e;
  std::string z;
  while (static_cast<int>(e.size()) < LetztesBsp_Max && Listenzeile_lesen(f, z))
    if (zaehlt(z)) e.push_back(z);
  return e;
}
}  // namespace

void LetztesBsp_Ordner_setzen(const std::filesystem::path &Ordner) { Listenordner = Ordner; }
const std::filesystem::path &LetztesBsp_Ordner() { return Listenordner; }

std::filesystem::path LetztesBsp_Datei() {
  if (Listenordner.empty()) return {};
  return Listenordner / "Tramino_LetztesBsp.txt";
}

int Datei_oeffnen_rw(FILE **f, const std::filesystem::path &Name, char Modus) {
  if (!f) return 0;
  schliessen(f);
  if (Name.empty()) return 0;
  // The list lives in the work folder: a link there is refused as for every work file.
  if (Modus != 'r') {
    *f = Arbeitsdatei_oeffnen(Name, "w+");
    return *f ? 1 : 0;
  }
  const int fd = ::open(Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return 0;
  }
  *f = ::fdopen(fd, "r");
  if (!*f) ::close(fd);
  return *f ? 1 : 0;
}

int LetztesBsp_oeffnen(FILE **f, char Modus) { return Datei_oeffnen_rw(f, LetztesBsp_Datei(), Modus); }

bool Listenzeile_lesen(FILE *f, std::string &Zeile) {
  Zeile.clear();
  if (!f) return false;
  int c = std::getc(f);
  if (c == EOF) return false;
  bool nach_Null = false;
  while (c != EOF && c != '\n') {
    if (c == '\0') nach_Null = true;
    if (!nach_Null && c != '\r') Zeile.push_back(static_cast<char>(c));
    c = std::getc(f);
  }
  return true;
}

int Dateiliste_eintragen(const std::filesystem::path &Liste, int n, const std::string &Pfad) {
  if (Liste.empty()) return 0;
  if (n < 1 && (Pfad.size() < 3 || Pfad.find('\n') != std::string::npos ||
                Pfad.find('\r') != std::string::npos || Pfad.find('\0') != std::string::npos))
    return 0;  // such a path would not read back as one entry
  FILE *f = nullptr;
  if (!Datei_oeffnen_rw(&f, Liste, 'r')) {
    if (n >= 1) return 0;
    if (!Datei_oeffnen_rw(&f, Liste, 'w')) return 0;
    const bool gut = std::fwrite(Pfad.data(), 1, Pfad.size(), f) == Pfad.size();
    return (std::fclose(f) == 0 && gut) ? 1 : 0;
  }
  std::vector<std::string> Slot = Eintraege_lesen(f);
  schliessen(&f);
  const int Anzahl = static_cast<int>(Slot.size());
  if (n < 1) {
    if (Anzahl > 0 && Slot[0] == Pfad) return 0;  // already the newest entry
    n = Anzahl + 1 > LetztesBsp_Max ? LetztesBsp_Max : Anzahl + 1;
    if (n > Anzahl)
      Slot.push_back(Pfad);
    else
      Slot[n - 1] = Pfad;
  } else if (n > Anzahl) {
    return 0;
  }
  std::string oben = Slot[n - 1];
  Slot.erase(Slot.begin() + (n - 1));
  Slot.insert(Slot.begin(), oben);
  return schreiben(Liste, Slot);
}

int LetztesBsp_eintragen(int n, const std::string &Pfad) {
  return Dateiliste_eintragen(LetztesBsp_Datei(), n, Pfad);
}

std::vector<std::string> LetztesBsp_Eintraege() {
  FILE *f = nullptr;
  if (!LetztesBsp_oeffnen(&f, 'r')) return {};
  auto e = Eintraege_lesen(f);
  schliessen(&f);
  return e;
}

bool LetztesBsp_Zeile(int n, std::string &Text) {
  Text.clear();
  FILE *f = nullptr;
  if (n < 1 || n > LetztesBsp_Max || !LetztesBsp_oeffnen(&f, 'r')) return false;
  std::string z;
  bool da = false;
  for (int k = 1; k <= n && Listenzeile_lesen(f, z); ++k)
    if (k == n) da = true;
  schliessen(&f);
  if (!da) return false;
  while (!z.empty() && std::strchr(" \t\r\n\v\f", z.back())) z.pop_back();
  Text = z;
  return true;
}

int Datei_waehlen(std::string &Name, FILE **f, int muss_existieren, int speichern) {
  if (!f) return 0;
  schliessen(f);
  // Start folder: the given path cut at its last separator (not before the
  // fourth character); a shorter path is taken whole.
  std::string Start = Name;
  for (size_t i = Name.size(); i-- > 3;)
    if (Name[i] == '/' || Name[i] == '\\') {
      Start = Name.substr(0, i);
      break;
    }
  std::string Vorschlag;
  FILE *l = nullptr;
  if (LetztesBsp_oeffnen(&l, 'r')) {
    std::string erste;
    Listenzeile_lesen(l, erste);
    schliessen(&l);
    if (erste.size() > 4) {
      const std::string o = Ordner_von(erste);
      Start = o.size() < 3 ? std::string() : o;
      Vorschlag = Name_von(erste);
    }
  }
  std::filesystem::path Wahl =
      Start.empty() ? std::filesystem::path(Vorschlag) : std::filesystem::path(Start) / Vorschlag;
  if (!Fensterdienste_aktuell().Datei_dialog(speichern != 0, "Datei öffnen", Wahl)) return 0;
  if (speichern && !Wahl.has_extension()) Wahl += ".txt";
  Name = Wahl.string();
  (void)muss_existieren;  // an open dialog only returns existing files
  FILE *probe = std::fopen(Wahl.c_str(), "r");
  if (!probe) {
    // A new name to save under: taken when its folder exists; the write enters it
    // in the list once the file is there.
    std::error_code ec;
    const std::filesystem::path Ordner = Wahl.has_parent_path() ? Wahl.parent_path() : ".";
    return speichern && std::filesystem::is_directory(Ordner, ec) && !std::filesystem::exists(Wahl, ec) ? 1
                                                                                                        : 0;
  }
  std::fclose(probe);
  std::error_code ec;
  // A folder is no input; the list takes a file only once it was read or written.
  if (std::filesystem::is_directory(Wahl, ec)) return 0;
  *f = std::fopen(Wahl.c_str(), "r");
  if (!*f) {
    Meldung_einfach("letztesBsp.txt löschen");
    return 0;
  }
  return 1;
}
