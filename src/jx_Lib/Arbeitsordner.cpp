// The work folder of the program (protocol, scratch and tool files) and the path
// helpers: splitting a path and the names derived from an input ("_erg.txt", ...).
#include "jx_Lib/Arbeitsordner.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>

#include "jx_Lib/Toolbox.h"

namespace fs = std::filesystem;

namespace {

// Every caller asks for the folder anew: one refusal is said once per run.
void einmal_melden(const std::string &Text) {
  static std::set<std::string> Gemeldet;
  if (Gemeldet.insert(Text).second) Meldung_zeigen(Meldung_Fehler, "Fehler", Text);
}

fs::path verweigert(const fs::path &Ordner, const std::string &warum) {
  einmal_melden("Der Arbeitsordner '" + Ordner.string() + "' " + warum);
  return {};
}

bool ist_Ordner(const char *Pfad) {
  struct stat st;
  return Pfad && *Pfad && ::stat(Pfad, &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes every missing folder of the path with mode 0700, as the state folders
// of a user must be private.
bool Ordner_anlegen(const fs::path &Pfad) {
  fs::path teil;
  for (const auto &stueck : Pfad) {
    teil /= stueck;
    if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST && !ist_Ordner(teil.c_str())) return false;
  }
  return ist_Ordner(Pfad.c_str());
}

fs::path Basisordner(std::string &Fehler) {
  const char *temp = std::getenv("TEMP");
  if (ist_Ordner(temp)) return fs::path(temp);

  fs::path Basis;
  const char *xdg = std::getenv("XDG_STATE_HOME");
  if (xdg && xdg[0] == '/') {  // relative values are to be ignored
    Basis = xdg;
  } else {
    const char *home = std::getenv("HOME");
    if (!home || home[0] != '/') {
      const passwd *pw = ::getpwuid(::geteuid());
      home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || !*home) {
      Fehler = "Es gibt keinen Ordner für die Arbeitsdateien (TEMP und HOME fehlen).";
      return {};
    }
    Basis = fs::path(home) / ".local" / "state";
  }
  if (!Ordner_anlegen(Basis)) {
    Fehler = "Der Ordner '" + Basis.string() + "' kann nicht angelegt werden: " + std::strerror(errno);
    return {};
  }
  return Basis;
}

fs::path &Laufordner_aktiv() {
  static fs::path Pfad;
  return Pfad;
}

const char Laufordner_Vorsilbe[] = "Lauf-";

// "Lauf-PID-XXXXXX" of a process that no longer lives: left by a run that was killed.
bool verwaist(const std::string &Name) {
  if (Name.rfind(Laufordner_Vorsilbe, 0) != 0) return false;
  const char *z = Name.c_str() + std::strlen(Laufordner_Vorsilbe);
  char *Ende = nullptr;
  const long pid = std::strtol(z, &Ende, 10);
  if (Ende == z || *Ende != '-' || pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void verwaiste_entfernen(const fs::path &Ordner) {
  std::error_code ec;
  for (fs::directory_iterator it(Ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
    struct stat st;
    const fs::path p = it->path();
    if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
    std::error_code ec2;
    if (verwaist(p.filename().string())) fs::remove_all(p, ec2);
  }
}

// A file of the run goes into the shared folder under its name; what stands there and is
// not a plain file of ours is never replaced. No link at all means a run beside this one is
// just renaming its own file over the name.
void uebergeben(const fs::path &Datei, const fs::path &Ziel) {
  struct stat st;
  if (::lstat(Ziel.c_str(), &st) == 0 &&
      (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink > 1)) {
    einmal_melden("Die Arbeitsdatei '" + Ziel.string() +
                  (S_ISLNK(st.st_mode) ? "' ist eine Verknüpfung und wird nicht benutzt."
                                       : "' ist keine eigene Datei und wird nicht benutzt."));
    return;
  }
  ::rename(Datei.c_str(), Ziel.c_str());
}

}  // namespace

fs::path Arbeitsordner() {
  if (!Laufordner_aktiv().empty()) return Laufordner_aktiv();
  return Gemeinsamer_Arbeitsordner();
}

Laufordner::Laufordner() {
  const fs::path Gemeinsam = Gemeinsamer_Arbeitsordner();
  if (Gemeinsam.empty() || !Laufordner_aktiv().empty()) return;
  verwaiste_entfernen(Gemeinsam);
  std::string Vorlage = (Gemeinsam / (Laufordner_Vorsilbe + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (!::mkdtemp(Vorlage.data())) return;  // the shared folder serves as before
  Ordner_ = Vorlage;
  Laufordner_aktiv() = Ordner_;
}

Laufordner::~Laufordner() {
  if (Ordner_.empty()) return;
  Laufordner_aktiv().clear();
  const fs::path Gemeinsam = Gemeinsamer_Arbeitsordner();
  std::error_code ec;
  for (fs::directory_iterator it(Ordner_, ec), ende; !ec && it != ende; it.increment(ec)) {
    struct stat st;
    if (!Gemeinsam.empty() && ::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
      uebergeben(it->path(), Gemeinsam / it->path().filename());
  }
  fs::remove_all(Ordner_, ec);
}

fs::path Gemeinsamer_Arbeitsordner() {
  std::string Fehler;
  const fs::path Basis = Basisordner(Fehler);
  if (Basis.empty()) {
    einmal_melden(Fehler);
    return {};
  }
  const fs::path Ordner = Basis / "tramino";
  if (::mkdir(Ordner.c_str(), 0700) != 0 && errno != EEXIST)
    return verweigert(Ordner, std::string("kann nicht angelegt werden: ") + std::strerror(errno));

  // Opened without following a link, so the checks below hold for what we use.
  const int fd = ::open(Ordner.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    struct stat lst;
    if (::lstat(Ordner.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode))
      return verweigert(Ordner, "ist eine Verknüpfung und wird nicht benutzt.");
    if (err == ENOTDIR) return verweigert(Ordner, "ist kein Verzeichnis.");
    return verweigert(Ordner, std::string("kann nicht geöffnet werden: ") + std::strerror(err));
  }
  struct stat st;
  bool gut = ::fstat(fd, &st) == 0;
  if (gut && st.st_uid != ::geteuid()) {
    ::close(fd);
    return verweigert(Ordner, "gehört einem anderen Benutzer und wird nicht benutzt.");
  }
  if (gut && (st.st_mode & 077)) gut = ::fchmod(fd, 0700) == 0;
  const int err = errno;
  ::close(fd);
  if (!gut) return verweigert(Ordner, std::string("kann nicht geschützt werden: ") + std::strerror(err));
  return Ordner;
}

std::string Arbeitsdatei_Anzeigename(const std::string &Pfad) {
  const std::string Lauf = Laufordner_aktiv().string();
  if (Lauf.empty() || Pfad.size() <= Lauf.size() + 1 || Pfad.compare(0, Lauf.size(), Lauf) != 0 ||
      Pfad[Lauf.size()] != '/')
    return Pfad;
  const fs::path Gemeinsam = Gemeinsamer_Arbeitsordner();
  return Gemeinsam.empty() ? Pfad : (Gemeinsam / Pfad.substr(Lauf.size() + 1)).string();
}

fs::path Arbeitsdatei(const std::string &Name) {
  const fs::path Ordner = Arbeitsordner();
  return Ordner.empty() ? Ordner : Ordner / Name;
}

FILE *Arbeitsdatei_oeffnen(const fs::path &Pfad, const char *Modus) {
  if (Pfad.empty()) return nullptr;
  const std::string m = Modus ? Modus : "w";
  int Flags = O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  Flags |= m == "w" ? O_WRONLY : O_RDWR;
  if (m[0] == 'a') Flags |= O_APPEND;
  int fd = -1;
  struct stat st;
  // A run beside this one may rename its own file over this name between the open and the
  // check: the file opened then has no name left (no link), and the name is opened again.
  for (int Versuch = 0; Versuch < 100; ++Versuch) {
    fd = ::open(Pfad.c_str(), Flags, 0600);
    if (fd < 0) {
      if (errno == ELOOP)
        einmal_melden("Die Arbeitsdatei '" + Arbeitsdatei_Anzeigename(Pfad.string()) +
                      "' ist eine Verknüpfung und wird nicht benutzt.");
      return nullptr;
    }
    if (::fstat(fd, &st) != 0 || st.st_nlink != 0) break;
    ::close(fd);
    fd = -1;
  }
  if (fd < 0) return nullptr;
  // Checked before anything is cut: a file placed here by someone else stays untouched.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) {
    ::close(fd);
    einmal_melden("Die Arbeitsdatei '" + Arbeitsdatei_Anzeigename(Pfad.string()) +
                  "' ist keine eigene Datei und wird nicht benutzt.");
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (m[0] == 'w' && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  FILE *f = ::fdopen(fd, m[0] == 'a' ? "a+" : m == "w" ? "w" : "w+");
  if (!f) ::close(fd);
  return f;
}

void Pfad_teilen(const std::string &Pfad, std::string &Ordner, std::string &Name) {
  const std::size_t p = Pfad.find_last_of("/\\");
  const std::size_t n = p == std::string::npos ? 0 : p + 1;
  Ordner = Pfad.substr(0, n);
  Name = Pfad.substr(n);
}

std::string Abgeleiteter_Name(const std::string &Pfad, const std::string &Endung) {
  std::string Ordner, Name;
  Pfad_teilen(Pfad, Ordner, Name);
  const std::size_t n = Name.size();
  if (n >= 4 && (Name.compare(n - 4, 4, ".txt") == 0 || Name.compare(n - 4, 4, ".TXT") == 0))
    Name.resize(n - 4);
  return Ordner + Name + Endung;
}
