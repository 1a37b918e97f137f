#pragma once

#include "entry.h"
#include "import_stats.h"

#include <string_view>

// The readers of the StarDict dictionaries Debian ships that need rules
// of their own (known_sources.h says which): each reads the Pango markup
// |data| of one entry, keyed |word|, into |entry|.

void ReadLittre(std::string_view word, std::string_view data, bool full, CEntry& entry, CImportStats& stats);
void ReadCzechForeignWords(std::string_view word, std::string_view data, bool full, CEntry& entry, CImportStats& stats);
