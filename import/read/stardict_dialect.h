#pragma once

#include "entry.h"
#include "import_stats.h"

#include <string_view>

// The StarDict dictionaries Debian ships that need rules of their own, known
// by file name or book name; every other StarDict dictionary is read by the
// general rules (stardict_definition.h).
enum class CStarDictDialect
{
    General,
    // stardict-xmlittre: Littré's French dictionary.
    Littre,
    // stardict-czech's czech-cizi, "Slovník cizích slov": foreign words
    // explained in Czech.
    CzechForeignWords,
};

CStarDictDialect StarDictDialectOf(std::string_view name, std::string_view bookname);

// The language a dialect defines words in (ISO 639-3), or nullptr for the
// general rules.
const char* DefinitionLanguage(CStarDictDialect dialect);

// Reads the Pango markup |data| of one entry, keyed |word|, into |entry| by
// the rules of |dialect| (not General).
void ReadStarDictDialect(CStarDictDialect dialect, std::string_view word, std::string_view data, bool full,
                         CEntry& entry, CImportStats& stats);
