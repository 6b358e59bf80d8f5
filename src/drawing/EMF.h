// Enhanced metafiles of our own: the calls of the recording device replayed as EMF
// records (pens, brushes, fonts, lines, polylines, ellipses, arcs, pies, rectangles,
// fills, rotated texts), so a page leaves the program as a picture other programs read.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/Aufzeichnung.h"

// The EMF bytes of the calls. Device units are tenths of a millimetre on a page of
// Breite_mm x Hoehe_mm; Einheiten_pro_mm: logical units of the recording per mm.
std::string EMF_aus_Aufrufen(const std::vector<Aufruf> &Aufrufe, int Breite_mm, int Hoehe_mm,
                             double Einheiten_pro_mm);
// The export file of a sheet: the input's file name with a trailing ".txt"/".TXT"
// replaced by "Seite_<n>.emf" (appended when it has none), in the input's folder.
std::filesystem::path Metafile_Name(const std::string &Eingabe, int Seite);
// Writes the bytes through a temporary file renamed into place; 1, or 0 with Grund set.
int Datei_schreiben_ganz(const std::filesystem::path &Pfad, const std::string &Bytes, std::string &Grund);
