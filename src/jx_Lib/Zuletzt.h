// List of recent inputs ("Tramino_LetztesBsp.txt" in the work folder, newest first,
// at most 10) and the file dialog through which every input file is chosen.
//
// File format: one path per line. A rewrite writes each path, one byte 0 and "\n";
// the very first entry is written alone. Readers take a line up to the byte 0 or the
// line end, so both forms read the same. Readers skip lines of fewer than 3
// characters and lines that contain "A:".
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

constexpr int LetztesBsp_Max = 10;

// Folder of the list (the work folder); empty: no list, nothing is read or written.
void LetztesBsp_Ordner_setzen(const std::filesystem::path &Ordner);
const std::filesystem::path &LetztesBsp_Ordner();
// Full name of the list file; empty while no folder is set.
std::filesystem::path LetztesBsp_Datei();

// Opens the list: mode 'r' for reading, any other mode created empty for writing.
// 1 when open; else 0 with *f null. A stream already in *f is closed first.
int LetztesBsp_oeffnen(FILE **f, char Modus);
int Datei_oeffnen_rw(FILE **f, const std::filesystem::path &Name, char Modus);

// One line as the readers take it: up to the byte 0 or the line end, carriage
// returns and line feeds removed. false at the end of the stream.
bool Listenzeile_lesen(FILE *f, std::string &Zeile);

// n < 1: enters the path as the newest entry; n >= 1: moves entry n to the top
// (the path is not used). Repeats are dropped on rewrite; paths are compared whole.
// 1 when the file was written, 0 when it was left alone.
int LetztesBsp_eintragen(int n, const std::string &Pfad);
// The same list maintenance on a named list file.
int Dateiliste_eintragen(const std::filesystem::path &Liste, int n, const std::string &Pfad);

// The entries as the rewrite reads them: the first 10 lines that pass, in file order.
std::vector<std::string> LetztesBsp_Eintraege();
// Line n (1..10) of the file as the "Beispiele" menu shows it, trailing white space
// removed; false when the list has no line n.
bool LetztesBsp_Zeile(int n, std::string &Text);

// File dialog (title "Datei öffnen", also for saving). Name in: current path; out:
// the chosen path (".txt" added to a save name without extension); a cancelled
// dialog leaves it as it was. 1 when a file was chosen and is open for reading in
// *f (the recent list takes it once it was read or written);
// the save dialog also takes a new name in an existing folder (1, *f null); else 0
// and *f null.
int Datei_waehlen(std::string &Name, FILE **f, int muss_existieren, int speichern);
