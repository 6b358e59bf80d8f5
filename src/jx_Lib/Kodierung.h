// Text encodings: UTF-8 inside the program, Windows-1252 for inputs made on Windows;
// reading and atomically writing text files in the encoding they came in.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF). Plain ASCII is valid UTF-8.
bool ist_UTF8(std::string_view Text);

// Windows-1252 bytes to UTF-8. The five bytes 1252 leaves free (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become U+0081 .. U+009D, so they survive the way back.
std::string Windows1252_nach_UTF8(std::string_view Text);
// UTF-8 to Windows-1252; every character 1252 cannot hold (and every byte that is
// not valid UTF-8) becomes one '?'.
std::string UTF8_nach_Windows1252(std::string_view Text);

// German upper case of UTF-8 text: a-z and ä, ö, ü become A-Z and Ä, Ö, Ü; ß and
// everything else stays.
void UTF8_gross_schreiben(std::string &Text);
// Number of characters (not bytes) of UTF-8 text; a stray byte counts as one.
std::size_t Zeichen_zaehlen(std::string_view Text);
// The first n characters of UTF-8 text, never cutting a character in two.
std::string UTF8_anfang(std::string_view Text, std::size_t n);

enum class Textkodierung { UTF8, Windows1252 };
enum class Zeilenende { LF, CRLF };

// A text file as read: its lines in UTF-8 and how to write it back byte for byte.
// A default record is a file we create: UTF-8, "\n", last line ended.
struct Textdatei {
  std::vector<std::string> Zeilen;  // UTF-8, without line ends
  Textkodierung Kodierung = Textkodierung::UTF8;
  Zeilenende Ende = Zeilenende::LF;  // from the first line end of the file
  bool letzte_Zeile_beendet = true;  // the last line had a line end
  bool BOM = false;                  // UTF-8 file that began with EF BB BF
  bool nur_CR = false;               // carriage returns but no line feed: one line for this reader
};

// A text file larger than this is no file a user wrote: refused before its lines are
// stored (each stored line costs far more than its bytes).
constexpr std::size_t Textdatei_Bytes_max = std::size_t(256) << 20;
constexpr std::size_t Textdatei_Zeilen_max = 4000000;

// Why a file at Pfad may not be read or replaced as a text file: a folder, a FIFO, a
// device or a socket (a link counts as what it names). Empty for a plain file and for
// a name with nothing behind it.
std::string Keine_gewoehnliche_Datei(const std::filesystem::path &Pfad);

// Reads the file: UTF-8 when its bytes are valid UTF-8, else Windows-1252 turned
// into UTF-8. Lines split at "\n"; a "\r" before it is dropped. Returns 1, or 0
// when the file cannot be read (Datei untouched): missing, no plain file, UTF-16 or
// UTF-32 text, or beyond the bounds above. Shows no message: the caller reports;
// Grund (when given) receives a German reason.
int Textdatei_lesen(const std::filesystem::path &Pfad, Textdatei &Datei, std::string *Grund = nullptr);

// Writes the lines in the record's encoding and line end. Writes a temporary file
// in the same folder and renames it over the old one, keeping the old file's
// permissions; a link is followed to the file it names. A file the user may not
// write is refused ("Datei ist schreibgeschützt"), and so is anything but a plain file; temporaries of the
// same file that a killed save left behind are removed. Returns 1, or 0 when anything failed, in which case
// the old file is intact and no temporary file is left. Shows no message; Grund as above. Name of a fresh
// hidden temporary beside Ziel (".NAME.tmpPID_N"), not yet existing.
std::filesystem::path Temporaere_Datei_Name(const std::filesystem::path &Ziel);
// Removes the hidden temporaries of Ziel whose writing process is gone; with an Endung
// ("_erg.txt") those of every file in Ziel's folder whose name ends so.
void Verwaiste_Temporaere_entfernen(const std::filesystem::path &Ziel, const std::string &Endung = "");

int Textdatei_schreiben(const std::filesystem::path &Pfad, const Textdatei &Datei,
                        std::string *Grund = nullptr);
