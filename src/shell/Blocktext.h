// Text of the block editor: the block lines as one text with separators before the
// block keywords and normalised case headers, the text split back into lines, and the
// material picker's groups.
#pragma once
#include <string>
#include <vector>

// A LAFA or LAKO case header (first word LAFA or LAKO) longer than 11 characters
// becomes the keyword, one blank and the name's first six letters; a "//" comment
// behind it is kept. Other lines stay as they are. gekuerzt: the name was cut.
std::string Kopfzeile_normalisieren(const std::string &Zeile, bool *gekuerzt = nullptr);
// Whether the line's first word is the keyword (letter case ignored).
bool beginnt_mit_Wort(const std::string &Zeile, const char *Wort);
// The editor text: every line with CR LF, headers normalised; before a line that begins
// with LAFA, LAKO, STAM or STAQ the separator "//---------" unless the line above holds
// "//". Gekuerzt collects the case names that were cut.
std::string Editortext_aufbauen(const std::vector<std::string> &Zeilen,
                                std::vector<std::string> *Gekuerzt = nullptr);
// The text back into lines: CR dropped, LF ends a line, a last line without LF kept
// when not empty, trailing blank lines removed.
std::vector<std::string> Editortext_zerlegen(const std::string &Text);

// Material groups of the picker and the entries of group g with the default entry
// (-1: none). Group 5 lists the first words of the MALI lines.
const std::vector<std::string> &Materialgruppen();
std::vector<std::string> Materialien_der_Gruppe(int g, const std::vector<std::string> &MALI, int &Vorwahl);
