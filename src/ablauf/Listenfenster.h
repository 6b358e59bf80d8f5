// What the list window shows: the lines of each list kind, its title, and the search
// of its heading buttons; without a window, so the rules are tested on their own.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// List kinds (the global Liste_Art).
constexpr int Liste_Ergebnisse = 1;      // list kind 1: the result list file
constexpr int Liste_Fehler = 2;          // list kind 2: the message list
constexpr int Liste_Tipps = 5;           // list kind 5: the hints "..._tip.txt"
constexpr int Liste_Statusbefehle = 6;   // list kind 6: "StatusBefehle.txt" of the help folder
constexpr int Liste_Anhang = 7;          // list kind 7: the list appendix
constexpr int Liste_Eingabe = 8;         // list kind 8: the input file
constexpr int Liste_Profiltabellen = 9;  // list kind 9: the steel profile tables

// Longest list line in characters: a longer file line arrives in pieces.
constexpr std::size_t Listenzeile_max = 129;

// Window title of a kind ("" for the profile tables and unknown kinds).
std::string Listentitel(int Art);
// File a kind shows; empty for the kinds without a file or without a name.
std::filesystem::path Listendatei(int Art);
// A text file (UTF-8 or Windows-1252) as pieces of at most n characters per line, "\r"
// dropped, a last line without a line end included. False when it cannot be read.
bool Datei_in_Stuecken(const std::filesystem::path &Pfad, std::size_t n, std::vector<std::string> &Stuecke);
// Lines of a text file as the list shows them: UTF-8 or Windows-1252, pieces of at most
// 129 characters, trailing white space cut, a last line without a line end included.
// False when the file cannot be read (no lines then).
bool Listendatei_lesen(const std::filesystem::path &Pfad, std::vector<std::string> &Zeilen);
// The lines of a kind (profile tables: the IPE table). The result file is shown as it
// is on disk, never written here. Consumes Liste_Art (0 afterwards).
std::vector<std::string> Listenzeilen(int Art);
// The same lines read again for a window that shows them already; leaves Liste_Art as it
// is (a request may be waiting). False for the kinds without a file (nothing to read).
bool Listenzeilen_erneuern(int Art, std::vector<std::string> &Zeilen);
// One profile family (1 IPE, 2 HEA, 3 HEB, 4 HEM, 5 I, 6 U); empty for other codes.
std::vector<std::string> Profiltabelle_Zeilen(int Familie);
// Search word of a heading button (codes 0 "??" .. 9 "Lager") in the list's language
// (englisch); empty for other codes.
std::string Suchwort(int Code);
// Heading search from the top line: the next line holding the button's word (upwards
// for code 8), wrapping around; upwards line 0 is never reached. -1: no such line.
int Ueberschrift_suchen(const std::vector<std::string> &Zeilen, int oben, int Code);
