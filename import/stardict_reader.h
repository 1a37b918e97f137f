#pragma once

#include "direction_builder.h"
#include "import_stats.h"
#include "source_info.h"

#include <string>

// Reads a StarDict dictionary from its .ifo file and the files beside it:
// NAME.idx or NAME.idx.gz (word, offset and size per entry), NAME.dict or
// NAME.dict.dz (the definitions), and NAME.syn when present (other words
// for an entry, which become headwords with its translations).
//
// Definitions of types m, l and w are plain text; h (HTML), g (Pango) and x
// (XDXF) are reduced to text; the phonetic types t and y are left out, as
// are pictures, sounds and other binary data, and counted. Each line of a
// definition is a translation.
CSourceInfo ReadStarDict(const std::string& ifoPath, CDirectionBuilder& out, const CReadOptions& options,
                         CImportStats& stats);
