// Input file and block lists: reading, writing, structure type and titles.
#pragma once
#include <string>

extern std::string Eingabedatei_Name;  // full path of the input in hand
