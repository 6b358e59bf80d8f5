// Files named inside an input (coupling files, time-history records): where they lie.
#pragma once
#include <filesystem>
#include <string>

// A relative name is taken in the folder of the input in hand (Eingabedatei_Name);
// surrounding quotes are dropped. A token of the block line in hand is taken back to
// the case the user wrote (the tokenizer upper-cases lines); a name that does not
// exist as written is matched without regard to letter case in its folder, as on the
// file systems the inputs come from. Returns the path to open (the one as written
// when nothing matches).
std::filesystem::path Datei_zur_Eingabe(const std::string &Name);
