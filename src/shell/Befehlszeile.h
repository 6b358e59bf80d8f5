// The program's command line: one table of options, the reading of the arguments and
// the usage text. A new option is one row of the table and, if it carries a value, one
// field of Aufruf.
#pragma once
#include <string>
#include <vector>

// What the command line asks for.
struct Aufruf {
  bool Hilfe = false;                      // --help: the usage text and nothing else
  bool rechnen = false;                    // --rechnen: the calculation without a window
  std::string Datei;                       // the input (of --rechnen, or the window's FILE)
  int Englisch = 0;                        // --englisch: result list in English
  std::string Seiten;                      // --seiten: the result pages as PDF
  std::vector<std::string> Fenstersystem;  // options of the window system, passed on to Qt
  std::string Fehler;                      // why the command line is refused; empty when it is fine
};

// One option of the table.
struct Programmoption {
  const char *Name;  // "--rechnen"
  const char *Wert;  // name of its value in the usage text; null: none
  bool nur_rechnen;  // only together with --rechnen
  const char *Text;  // its line in the usage text
  void (*setzen)(Aufruf &a, const std::string &Wert);
};
const std::vector<Programmoption> &Programmoptionen();

// Reads the arguments (without the program's name). The window system's own options
// ("-platform NAME", "-style NAME", ...) are kept for Qt; anything else that starts
// with "-" is refused, as are a missing value and a second input.
Aufruf Befehlszeile_lesen(const std::vector<std::string> &Argumente);

// The usage text, ending with a line feed.
std::string Aufruf_Text();
