// State files of the tools in the work folder: written whole or not at all.
#pragma once
#include <filesystem>
#include <string>

// Writes the text to a work file without following a link; false when any write failed.
bool Zustandsdatei_schreiben(const std::filesystem::path &Pfad, const std::string &Text);
