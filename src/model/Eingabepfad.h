// Files named inside an input (coupling files, time-history records): where they lie.
#pragma once
#include <filesystem>
#include <string>

// A relative name is taken in the folder of the input in hand (Eingabedatei_Name);
// surrounding quotes are dropped. Input lines are upper-cased by the tokenizer, so
// a name that does not exist as written is matched without regard to letter case
// in its folder. Returns the path to open (the one as written when nothing matches).
std::filesystem::path Datei_zur_Eingabe(const std::string &Name);
