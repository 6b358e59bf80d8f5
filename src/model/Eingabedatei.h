// Input file and block lists: reading, writing, structure type and titles.
#pragma once
#include <cstdio>
#include <string>

#include "jx_Lib/Kodierung.h"
#include "model/Blocklisten.h"

extern std::string Eingabedatei_Name;  // full path of the input in hand

// Structure type from line 1 of the input: 2D frame, grillage, 3D truss, 3D frame.
#include "model/Strukturtyp.h"

// Title lines 2 and 3 as the user wrote them. The sheet shows at most
// Blatt_Titel_max / Aufgaben_Text_max characters of them; the file keeps them whole.
extern std::string Blatt_Titel;    // sheet title (line 2)
extern std::string Titel1;         // the same line, as printed at the head of the input listing
extern std::string Aufgaben_Text;  // task text (line 3)
constexpr int Blatt_Titel_max = 71;
constexpr int Aufgaben_Text_max = 75;
// Characters of a block line the tokenizer works on.
constexpr int Eingabezeile_max = 129;

extern int Tipp_zeigen;      // a hint file "..._tip.txt" lies beside the input: show it
extern int Tipp_Liste;       // a hint file lies beside the input
extern double Achsenlaenge;  // axis cross of the 3D pictures, m
extern double Pfeillaenge;   // arrow length of that axis cross, m

// Encoding and line ends of the input as it was last read (no lines), and its path.
extern Textdatei Eingabe_Format;
extern std::string Eingabe_Format_Pfad;

// Reads Eingabedatei_Name into the block lists, titles, structure type and PARA
// settings, without building the model. 1 read; 0 the file is not readable, line 1
// names no structure type or two, or a line holds a control character (reported; the
// lists then stay as they were). Eingabe_zuordnen: a result or hint list's name reads
// its input (the window's open); the calculation command reads the file it is given.
int Eingabedatei_einlesen(bool Eingabe_zuordnen = true);
// Reads the input and builds the model: 1 read and built; -1 read but the lists have
// faults; 0 not read. (Defined beside the model build.)
int Eingabedatei_lesen();
// Rebuilds ListeAlle as the whole input text from type, titles, block lists and PARA.
int Eingabetext_aufbauen();
// Writes Liste to Pfad (rebuild 1: from the block lists first); line 1 gets the save
// date as its comment. Closes Datei. 1 written; 0 failed (reported, old file untouched).
int Eingabedatei_schreiben(FILE *&Datei, int neu_aufbauen, Zeilenliste &Liste, const std::string &Pfad);

// The input an "..._erg.txt" or "..._tip.txt" name belongs to; other names unchanged.
std::string Eingabename_normalisieren(const std::string &Name);
// Date text of the first line, "%d.%m.%y - %H:%M".
std::string Speicherdatum();

// Member lengths [1..nStab] into Laengen and the lengths of the 3D axis cross from the
// node coordinates (z only when dreiD). Members with an end node outside 1..nKnot get 0.
void Darstellungslaengen_berechnen(int nK, const double *x, const double *y, const double *z, int nS,
                                   const int *Li, const int *Re, bool dreiD, double *Laengen, double &Pfeil,
                                   double &Achse);

// Reset of everything this Part owns (new run, tests): lists, flags, titles, names.
void Eingabe_zuruecksetzen();
