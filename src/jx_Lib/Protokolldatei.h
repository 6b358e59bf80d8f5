// The process-wide protocol stream: every layer writes its trace lines to it.
#pragma once
#include <cstdio>

extern FILE *fileProt;  // protocol "Tramino_info.txt" in the work folder
