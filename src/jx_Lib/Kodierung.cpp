// Text encodings: UTF-8 inside the program, Windows-1252 for inputs made on Windows;
// reading and atomically writing text files in the encoding they came in.
#include "jx_Lib/Kodierung.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Code points of the bytes 0x80..0x9F; the five free places keep their C1 value.
constexpr char32_t Tabelle_80_9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// Decodes one character at Text[i]; returns its length and sets cp, or 0 when the
// bytes there are not well-formed UTF-8.
std::size_t dekodieren(std::string_view Text, std::size_t i, char32_t &cp) {
  // Bytes are read as unsigned, since a signed char would make values from 0x80 on negative and
  // break the comparisons below.
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(Text[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  std::size_t n;
  char32_t min;
  // The lead byte gives the length and the first bits; min is the smallest code point that needs
  // this length. C0, C1 and F5 to FF cannot start a valid character and fall through to 0.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F, min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F, min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A character cut off by the end of the text is malformed; the test must come before the
  // following bytes are read.
  if (i + n > Text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A4 starts with 3 and becomes 3 * 64 + 0x24 = 0xE4,
    // the letter ä.
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Rejects overlong forms (E0 80 80 would yield 0, below 0x800), values beyond Unicode and the
  // surrogate range.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Reverse of dekodieren: the size of cp decides the number of bytes, and each byte after the first
// takes six bits. 0x20AC becomes E2 82 AC. The code point is not checked, so callers must pass
// valid ones.
void kodieren(char32_t cp, std::string &out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The 1252 byte of a code point, or -1.
int Byte_1252(char32_t cp) {
  // Here byte and code point are equal. Values from 0x80 to 0x9F must go through the table, where
  // only the five free places map to themselves.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int k = 0; k < 32; ++k)
    if (Tabelle_80_9F[k] == cp) return 0x80 + k;
  return -1;
}

// Reads errno, so it has to be called directly after the failed system call, before another call
// can change it.
std::string Systemgrund(const char *was, const std::filesystem::path &Pfad) {
  return std::string(was) + " '" + Pfad.string() + "': " + std::strerror(errno);
}

void Grund_setzen(std::string *Grund, const std::string &Text) {
  // Callers that need no reason may pass null.
  if (Grund) *Grund = Text;
}

bool alles_schreiben(int fd, const std::string &Inhalt) {
  const char *p = Inhalt.data();
  std::size_t rest = Inhalt.size();
  while (rest > 0) {
    // write may take only part of the data, so the loop goes on with the rest. An interruption by
    // a signal is no failure and is retried.
    const ssize_t n = ::write(fd, p, rest);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    rest -= static_cast<std::size_t>(n);
  }
  return true;
}

// "UTF-16" or "UTF-32" when the bytes are text in one of them (by its byte-order mark,
// or by bytes 0 in every second or fourth place of the first characters); else null.
const char *UTF16_oder_32(const std::string &t) {
  const auto beginnt = [&](const char *m, std::size_t n) {
    return t.size() >= n && t.compare(0, n, m, n) == 0;
  };
  // The little-endian UTF-32 mark begins with the bytes of the UTF-16 one, so the longer marks
  // must be tested first.
  if (beginnt("\xFF\xFE\0\0", 4) || beginnt("\0\0\xFE\xFF", 4)) return "UTF-32";
  if (beginnt("\xFF\xFE", 2) || beginnt("\xFE\xFF", 2)) return "UTF-16";
  // Looks at no more than 256 bytes, cut to a multiple of four so that each position has the same
  // number of samples. Fewer than 8 bytes are too little to judge.
  const std::size_t n = std::min<std::size_t>(t.size(), 256) / 4 * 4;
  if (n < 8) return nullptr;
  std::size_t Null[4] = {0, 0, 0, 0};
  // Counts zero bytes by their position within a group of four. Plain letters in little-endian
  // UTF-16 fill positions 1 and 3 with zeros, in UTF-32 positions 1, 2 and 3.
  for (std::size_t i = 0; i < n; ++i) Null[i % 4] += t[i] == '\0';
  const std::size_t Viertel = n / 4;
  const bool je4 =
      (Null[0] + Null[1] + Null[2] == 3 * Viertel) || (Null[1] + Null[2] + Null[3] == 3 * Viertel);
  // Must be decided before UTF-16: three zero positions out of four also fulfil the test for every
  // second byte.
  if (je4) return "UTF-32";
  const bool je2 = (Null[0] + Null[2] == 2 * Viertel) || (Null[1] + Null[3] == 2 * Viertel);
  return je2 ? "UTF-16" : nullptr;
}

}  // namespace

bool ist_UTF8(std::string_view Text) {
  char32_t cp;
  // Stops at the first malformed character. Empty and pure ASCII texts pass.
  for (std::size_t i = 0; i < Text.size();) {
    const std::size_t n = dekodieren(Text, i, cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string Windows1252_nach_UTF8(std::string_view Text) {
  std::string out;
  out.reserve(Text.size() + Text.size() / 8);
  for (char ch : Text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Only these 32 bytes differ from their code point; the others are encoded with their own
    // value.
    if (c >= 0x80 && c <= 0x9F)
      kodieren(Tabelle_80_9F[c - 0x80], out);
    else
      kodieren(c, out);
  }
  return out;
}

std::string UTF8_nach_Windows1252(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  char32_t cp;
  for (std::size_t i = 0; i < Text.size();) {
    std::size_t n = dekodieren(Text, i, cp);
    // One "?" stands for one malformed byte, and reading resumes at the next byte, so a damaged
    // spot does not swallow the valid text behind it.
    if (n == 0) {
      out += '?';
      ++i;
      continue;
    }
    const int b = Byte_1252(cp);
    // A valid character that Windows-1252 lacks becomes a single "?", whatever its length in
    // UTF-8.
    out += b < 0 ? '?' : static_cast<char>(b);
    i += n;
  }
  return out;
}

void UTF8_gross_schreiben(std::string &Text) {
  for (std::size_t i = 0; i < Text.size(); ++i) {
    char &c = Text[i];
    // Apart from ä, ö and ü only ASCII letters change; ß and accented letters stay. Since each
    // capital has as many bytes as its small letter, the text keeps its length.
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < Text.size()) {
      // ä ö ü are C3 A4, C3 B6, C3 BC; their capitals lie 0x20 lower.
      const unsigned char d = static_cast<unsigned char>(Text[i + 1]);
      if (d == 0xA4 || d == 0xB6 || d == 0xBC) Text[i + 1] = static_cast<char>(d - 0x20);
      // Steps over the second byte of the pair, which has been dealt with.
      if ((d & 0xC0) == 0x80) ++i;
    }
  }
}

std::size_t Zeichen_zaehlen(std::string_view Text) {
  std::size_t n = 0;
  char32_t cp;
  for (std::size_t i = 0; i < Text.size(); ++n) {
    const std::size_t k = dekodieren(Text, i, cp);
    // A malformed byte counts as one character, which also guarantees that the loop moves on.
    i += k ? k : 1;
  }
  return n;
}

std::string UTF8_anfang(std::string_view Text, std::size_t n) {
  std::size_t i = 0;
  char32_t cp;
  // Advances by whole characters, so the cut never splits a valid one. A text with fewer than n
  // characters is returned entire.
  for (std::size_t z = 0; z < n && i < Text.size(); ++z) {
    const std::size_t k = dekodieren(Text, i, cp);
    i += k ? k : 1;
  }
  return std::string(Text.substr(0, i));
}

std::string Keine_gewoehnliche_Datei(const std::filesystem::path &Pfad) {
  struct stat st;
  // stat follows links, so a link to a plain file is accepted. When stat fails the result is empty
  // as well; a missing file has to be reported by the caller.
  if (::stat(Pfad.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  const std::string n = "'" + Pfad.string() + "' ist ";
  if (S_ISDIR(st.st_mode)) return n + "ein Ordner, keine Datei";
  if (S_ISFIFO(st.st_mode)) return n + "eine benannte Pipe (FIFO), keine gewöhnliche Datei";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return n + "ein Gerät, keine gewöhnliche Datei";
  if (S_ISSOCK(st.st_mode)) return n + "ein Socket, keine gewöhnliche Datei";
  return n + "keine gewöhnliche Datei";
}

int Textdatei_lesen(const std::filesystem::path &Pfad, Textdatei &Datei, std::string *Grund) {
  // Say which: the strerror text of a folder ("Is a directory") or of a missing file
  // comes only after the read fails and in English; a FIFO would block the open.
  std::error_code ec;
  const auto Art = std::filesystem::status(Pfad, ec).type();
  if (Art == std::filesystem::file_type::not_found) {
    Grund_setzen(Grund, "Die Datei '" + Pfad.string() + "' gibt es nicht");
    return 0;
  }
  if (const std::string w = Keine_gewoehnliche_Datei(Pfad); !w.empty()) {
    Grund_setzen(Grund, w);
    return 0;
  }
  FILE *f = std::fopen(Pfad.c_str(), "rb");
  if (!f) {
    Grund_setzen(Grund, Systemgrund("Die Datei kann nicht geöffnet werden", Pfad));
    return 0;
  }
  std::string Inhalt;
  char Puffer[65536];
  std::size_t n;
  bool zu_gross = false;
  // Stops once the limit is passed, so an endless or huge source costs at most one buffer more
  // than allowed.
  while (!zu_gross && (n = std::fread(Puffer, 1, sizeof Puffer, f)) > 0) {
    Inhalt.append(Puffer, n);
    zu_gross = Inhalt.size() > Textdatei_Bytes_max;
  }
  const bool Fehler = std::ferror(f) != 0;
  // The reason is taken before fclose, which may overwrite errno.
  if (Fehler) Grund_setzen(Grund, Systemgrund("Die Datei kann nicht gelesen werden", Pfad));
  std::fclose(f);
  if (Fehler) return 0;
  const auto Grenzen = [&] {
    return "; erlaubt sind höchstens " + std::to_string(Textdatei_Bytes_max >> 20) + " MB und " +
           std::to_string(Textdatei_Zeilen_max) + " Zeilen";
  };
  if (zu_gross) {
    Grund_setzen(Grund, "Die Datei '" + Pfad.string() + "' ist zu groß" + Grenzen());
    return 0;
  }
  // UTF-16 and UTF-32 text reads as bytes 0 between the letters: no line would say what it means.
  if (const char *Art16 = UTF16_oder_32(Inhalt)) {
    Grund_setzen(Grund, "Die Datei '" + Pfad.string() + "' ist in " + Art16 +
                            " kodiert; gelesen werden UTF-8 und Windows-1252 (ANSI). Speichern Sie "
                            "sie im Editor als UTF-8");
    return 0;
  }
  std::size_t Zeilen = 0;
  // Counts line feeds; a last line without one is not included.
  for (char c : Inhalt) Zeilen += c == '\n';
  if (Zeilen > Textdatei_Zeilen_max) {
    Grund_setzen(Grund,
                 "Die Datei '" + Pfad.string() + "' hat " + std::to_string(Zeilen) + " Zeilen" + Grenzen());
    return 0;
  }

  // Filled on the side and moved to Datei only at the end, so the caller's record is unchanged
  // when reading fails.
  Textdatei d;
  if (ist_UTF8(Inhalt)) {
    // The byte-order mark is itself valid UTF-8, so it turns up in this branch. It is remembered
    // for writing and removed, or it would stick to the first word.
    if (Inhalt.compare(0, 3, "\xEF\xBB\xBF") == 0) {
      d.BOM = true;
      Inhalt.erase(0, 3);
    }
  } else {
    // A single malformed sequence is enough to treat the whole file as Windows-1252; the two
    // encodings are never mixed.
    d.Kodierung = Textkodierung::Windows1252;
    Inhalt = Windows1252_nach_UTF8(Inhalt);
  }

  const std::size_t erstes = Inhalt.find('\n');
  d.nur_CR = erstes == std::string::npos && Inhalt.find('\r') != std::string::npos;
  // The first line end decides for the whole file. A file with mixed ends is therefore written
  // back with one kind.
  if (erstes != std::string::npos && erstes > 0 && Inhalt[erstes - 1] == '\r') d.Ende = Zeilenende::CRLF;

  std::size_t anfang = 0;
  while (anfang < Inhalt.size()) {
    std::size_t ende = Inhalt.find('\n', anfang);
    if (ende == std::string::npos) {
      // Text after the last line feed forms a line of its own, and the flag keeps writing from
      // adding an end to it. "a\nb" and "a\nb\n" both give two lines and differ only in this flag.
      d.Zeilen.emplace_back(Inhalt, anfang);
      d.letzte_Zeile_beendet = false;
      break;
    }
    std::size_t laenge = ende - anfang;
    // The carriage return belongs to the line end and is dropped line by line, even where the
    // first line had none.
    if (laenge > 0 && Inhalt[ende - 1] == '\r') --laenge;
    d.Zeilen.emplace_back(Inhalt, anfang, laenge);
    anfang = ende + 1;
  }
  Datei = std::move(d);
  return 1;
}

std::filesystem::path Temporaere_Datei_Name(const std::filesystem::path &Ziel) {
  // Counter and process id together keep names apart within one run and between programs running
  // at the same time. A first call for "a.txt" in process 4711 gives ".a.txt.tmp4711_1".
  static unsigned Zaehler = 0;
  // The temporary has to lie in the target's folder, because rename cannot move a file to another
  // file system.
  const std::filesystem::path Ordner =
      Ziel.has_parent_path() ? Ziel.parent_path() : std::filesystem::path(".");
  return Ordner / ("." + Ziel.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" +
                   std::to_string(++Zaehler));
}

void Verwaiste_Temporaere_entfernen(const std::filesystem::path &Ziel, const std::string &Endung) {
  namespace fs = std::filesystem;
  const fs::path Ordner = Ziel.has_parent_path() ? Ziel.parent_path() : fs::path(".");
  std::error_code ec;
  // With the error code passed, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto &e : fs::directory_iterator(Ordner, ec)) {
    // ".NAME.tmpPID_N": NAME is Ziel's name, or with an Endung any name that ends so.
    const std::string n = e.path().filename().string();
    // The last ".tmp" is taken, since the file name itself may contain one.
    const std::size_t k = n.rfind(".tmp");
    if (n.size() < 2 || n[0] != '.' || k == std::string::npos || k < 2) continue;
    const std::string Name = n.substr(1, k - 1);
    // Without Endung the name must match exactly; with it a matching end is enough, which covers
    // temporaries of other targets in the same folder.
    if (Endung.empty() ? Name != Ziel.filename().string()
                       : Name.size() < Endung.size() ||
                             Name.compare(Name.size() - Endung.size(), Endung.size(), Endung) != 0)
      continue;
    const std::string Rest = n.substr(k + 4);
    const std::size_t s = Rest.find('_');
    // Accepts only digits, one underscore and digits, as in "4711_2". The limit of nine digits for
    // the process id keeps the conversion below within range.
    if (s == 0 || s == std::string::npos || Rest.find_first_not_of("0123456789_") != std::string::npos ||
        Rest.find('_', s + 1) != std::string::npos || s + 1 == Rest.size() || s > 9)
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(Rest.substr(0, s)));
    // A save of another running instance is still writing its temporary.
    if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM) continue;
    struct stat st;
    // lstat does not follow links, so a link with a matching name is left alone; only plain files
    // of the effective user are deleted.
    if (::lstat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
      ::unlink(e.path().c_str());
  }
}

// Builds the complete content in memory, writes it to a temporary file beside the target and
// renames that over the target. Each failure before the rename leaves the old file as it was, and
// readers see either the old or the new content.
int Textdatei_schreiben(const std::filesystem::path &Pfad, const Textdatei &Datei, std::string *Grund) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path Ziel = Pfad;
  if (fs::is_symlink(fs::symlink_status(Pfad, ec))) {
    // Replace the file the link names, not the link.
    Ziel = fs::weakly_canonical(Pfad, ec);
    if (ec) {
      Grund_setzen(Grund, "Die Verknüpfung '" + Pfad.string() + "' führt zu keiner Datei");
      return 0;
    }
  }

  std::string Inhalt;
  if (Datei.Kodierung == Textkodierung::UTF8 && Datei.BOM) Inhalt = "\xEF\xBB\xBF";
  const char *Ende = Datei.Ende == Zeilenende::CRLF ? "\r\n" : "\n";
  for (std::size_t i = 0; i < Datei.Zeilen.size(); ++i) {
    if (Datei.Kodierung == Textkodierung::Windows1252)
      Inhalt += UTF8_nach_Windows1252(Datei.Zeilen[i]);
    else
      Inhalt += Datei.Zeilen[i];
    // The end is placed between lines, and after the last one only if the file had it, so an
    // unchanged text keeps its form.
    if (i + 1 < Datei.Zeilen.size() || Datei.letzte_Zeile_beendet) Inhalt += Ende;
  }

  // Renaming over a FIFO or a device would replace it: only a plain file is written over.
  if (const std::string w = Keine_gewoehnliche_Datei(Ziel); !w.empty()) {
    Grund_setzen(Grund, w);
    return 0;
  }
  // Renaming over the file would succeed in a writable folder: the file's own mode decides,
  // and a file without any write right is read-only for root too.
  struct stat Ist;
  if (::stat(Ziel.c_str(), &Ist) == 0 && (::access(Ziel.c_str(), W_OK) != 0 || (Ist.st_mode & 0222) == 0)) {
    Grund_setzen(Grund, "Datei ist schreibgeschützt: " + Ziel.string());
    return 0;
  }
  const fs::path Ordner = Ziel.has_parent_path() ? Ziel.parent_path() : fs::path(".");
  Verwaiste_Temporaere_entfernen(Ziel);
  fs::path Temp;
  int fd = -1;
  for (int Versuch = 0; Versuch < 100 && fd < 0; ++Versuch) {
    Temp = Temporaere_Datei_Name(Ziel);
    // O_EXCL makes the open fail when the name exists, even as a link, so no other file is
    // overwritten. Only that case is worth another name; other errors would repeat and end the
    // loop.
    fd = ::open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    Grund_setzen(Grund, Systemgrund("Die Datei kann nicht angelegt werden", Temp));
    return 0;
  }

  bool gut = true;
  struct stat alt;
  // The new file takes over the permission bits of the old one, which the rename would otherwise
  // replace with the defaults.
  if (::stat(Ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode)) gut = ::fchmod(fd, alt.st_mode & 07777) == 0;
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // on an incomplete file.
  gut = gut && alles_schreiben(fd, Inhalt) && ::fsync(fd) == 0;
  if (!gut) Grund_setzen(Grund, Systemgrund("Die Datei kann nicht geschrieben werden", Ziel));
  // close can still report a delayed write error. It runs in any case to release the descriptor,
  // but an earlier reason is kept.
  if (::close(fd) != 0 && gut) {
    gut = false;
    Grund_setzen(Grund, Systemgrund("Die Datei kann nicht geschrieben werden", Ziel));
  }
  if (gut && ::rename(Temp.c_str(), Ziel.c_str()) != 0) {
    gut = false;
    Grund_setzen(Grund, Systemgrund("Die Datei kann nicht ersetzt werden", Ziel));
  }
  if (!gut) {
    ::unlink(Temp.c_str());
    return 0;
  }
  // The new name must survive a crash too.
  const int dfd = ::open(Ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The target has already been replaced at this point, so a failure to sync the folder does not
  // change the result.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return 1;
}
