// The work folder of the program (protocol, scratch and tool files) and the path
// helpers: splitting a path and the names derived from an input ("_erg.txt", ...).
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

// The work folder: "tramino" inside the folder named by TEMP when that exists, else
// $XDG_STATE_HOME/tramino (default ~/.local/state/tramino). Created with mode 0700
// when missing (group and other rights of our own folder are taken away). Refused
// with a message when it is a link, no folder, or belongs to another user, or
// cannot be made: the result is then empty (reported once per run and reason).
// Nothing is cached, so a changed TEMP counts at once. While a Laufordner exists, its
// private folder is named instead.
std::filesystem::path Arbeitsordner();
// The shared work folder, even while a Laufordner exists (recent inputs live there).
std::filesystem::path Gemeinsamer_Arbeitsordner();

// A private work folder for one run of the calculation command ("Lauf-PID-XXXXXX" inside
// the shared one, mode 0700), so that runs started side by side never share a scratch
// file. When the run ends, the files it wrote (empty ones stay behind: an appendix list
// kept by the window program is not cut) are moved into the shared folder under
// their names (each whole, the last run to end wins; a link or foreign file there is
// refused and left as it is) and the private folder is removed. Folders left by runs
// that no longer live are removed when the next one starts.
class Laufordner {
 public:
  Laufordner();
  ~Laufordner();
  Laufordner(const Laufordner &) = delete;
  Laufordner &operator=(const Laufordner &) = delete;
  // Empty when no private folder could be made: the run then uses the shared one.
  const std::filesystem::path &Pfad() const { return Ordner_; }

 private:
  std::filesystem::path Ordner_;
};
// The name a message gives a file: one in the run's private folder is named where it
// goes when the run ends (the shared folder), as the private folder is gone by then.
std::string Arbeitsdatei_Anzeigename(const std::string &Pfad);
// A work file by its own name ("Tramino_info.txt"), or empty when the folder is refused.
std::filesystem::path Arbeitsdatei(const std::string &Name);
// Opens a work file ("w", "w+" or "a+") without following a link: a link, or anything
// but a plain file of this user, is refused with a message (once per file and run).
// Null when refused or not openable.
FILE *Arbeitsdatei_oeffnen(const std::filesystem::path &Pfad, const char *Modus);

// Splits at the last "/" or "\": Ordner keeps the separator, so Ordner + Name is the
// path again; without a separator Ordner is empty.
void Pfad_teilen(const std::string &Pfad, std::string &Ordner, std::string &Name);
// The name of a file beside the input: a trailing ".txt" or ".TXT" of the file name
// is replaced by Endung ("_erg.txt", "_tip.txt"), else Endung is appended. A ".txt"
// in a folder name is never touched.
std::string Abgeleiteter_Name(const std::string &Pfad, const std::string &Endung);
