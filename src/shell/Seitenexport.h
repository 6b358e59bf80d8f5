// The page as an enhanced metafile beside the input.
#pragma once
#include <filesystem>

// Asks, then writes "<input>Seite_<n>.emf" of the page in hand; clears the request.
// The file written, or empty when declined or failed (a failure is reported).
std::filesystem::path Metafile_exportieren();
