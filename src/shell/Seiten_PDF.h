// Result pages of the calculation command as a PDF file.
#pragma once
#include <string>

// Prepares and draws the result pages into the PDF file at Pfad, one per entry of the
// result selector of picture mode 1 in its order (written beside it under a
// temporary name and renamed, so a failed write leaves no half file; only a plain
// file is replaced, keeping its rights). Needs a Qt application object. 1 written,
// 0 failed (with a message).
int Seiten_als_PDF(const std::string &Pfad);
