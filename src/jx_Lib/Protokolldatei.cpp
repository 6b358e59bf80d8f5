// The protocol stream: definition.
#include "jx_Lib/Protokolldatei.h"

FILE *fileProt = nullptr;
