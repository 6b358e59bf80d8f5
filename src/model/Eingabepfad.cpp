// Files named inside an input: relative names against the input's folder, letter case
// matched on the disk.
#include "model/Eingabepfad.h"

#include <system_error>

#include "model/Eingabedatei.h"
#include "model/Zerleger.h"

namespace fs = std::filesystem;

namespace {

std::string klein(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

fs::path Datei_zur_Eingabe(const std::string &Name) {
  std::string n = Token_wie_geschrieben(Name);
  if (n.size() >= 2 && n.front() == '"' && n.back() == '"') n = n.substr(1, n.size() - 2);
  // A backslash is an ordinary character to fs::path on Linux, so 'daten\a.txt' would be one file
  // name without a folder; slashes separate on both systems.
  for (char &c : n)
    if (c == '\\') c = '/';
  fs::path p(n);
  if (p.is_relative() && !Eingabedatei_Name.empty()) p = fs::path(Eingabedatei_Name).parent_path() / p;
  std::error_code f;
  if (p.empty() || fs::exists(p, f)) return p;
  // A bare name has an empty parent path, which cannot be opened as a folder; the current one
  // stands in.
  const fs::path Ordner = p.has_parent_path() ? p.parent_path() : fs::path(".");
  const std::string Gesucht = klein(p.filename().string());
  // An unreadable folder sets f and ends the loop.
  for (fs::directory_iterator i(Ordner, f), Ende; !f && i != Ende; i.increment(f))
    if (klein(i->path().filename().string()) == Gesucht) return i->path();
  return p;
}
