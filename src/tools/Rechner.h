// Calculator: one formula line at a time with the result in a history, the rules of
// use, and the start file of definitions.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

constexpr int Rechner_Spalte = 34;  // the " = " of a result line stands here

// What lives with the calculator from one opening to the next.
struct Rechner_Zustand {
  std::vector<std::string> Verlauf;  // history lines in order of entry
  std::string Eingabezeile;          // last input
  int Winkelmass = 0;                // 0 degrees, 1 radians
};

// Evaluates the input and appends its history lines (result, or input and error).
// Blanks around the input do not count. False for an empty input (nothing appended).
bool Rechner_rechnen(Rechner_Zustand &z, const std::string &Eingabe);
// The history lines of one evaluation.
std::vector<std::string> Rechner_Verlaufszeilen(const std::string &Eingabe, int Fehlercode,
                                                const std::string &Ergebnistext, double Wert);
// The expression of a history line: a line of at least 34 characters is cut before
// its last "=" at or behind column 35; trailing blanks go.
std::string Rechner_Ausdruck(const std::string &Zeile);
// The rules of use shown beside the history.
const std::vector<std::string> &Rechner_Hinweise();
// Evaluates each meaningful line of the start file with the angle unit and returns
// the lines; nothing when the file is missing.
std::vector<std::string> Rechner_Startdatei(const std::filesystem::path &Pfad, int Winkelmass);
