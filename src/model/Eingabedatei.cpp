// Input file and block lists: reading, writing, structure type and titles.
#include "model/Eingabedatei.h"

std::string Eingabedatei_Name;
