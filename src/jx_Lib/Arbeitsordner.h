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
// Nothing is cached, so a changed TEMP counts at once.
std::filesystem::path Arbeitsordner();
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
