#pragma once

#include "direction_builder.h"
#include "import_stats.h"
#include "source_info.h"

#include <string>

// Reads a dictd database: the index NAME.index (one line per key: the key,
// the entry's offset and length in base 64, and optionally the key's
// original spelling, separated by tabs) and the data NAME.dict or
// NAME.dict.dz. Entries are visited in the order of their offsets, so the
// data is decompressed once, front to back, and only a window of it is held.
//
// Keys at the same offset and length name one entry: the key that matches
// the entry's headword line is the entry itself, the others (abbreviations,
// inflected forms, other spellings) become headwords of their own with the
// same translations. The 00-database-* entries are bookkeeping: not
// imported, but their title and encoding are read.
CSourceInfo ReadDictd(const std::string& indexPath, const std::string& dataPath, CDirectionBuilder& out,
                      const CReadOptions& options, CImportStats& stats);
