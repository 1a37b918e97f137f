#pragma once

#include "entry.h"
#include "import_stats.h"

#include <cstdint>
#include <string>
#include <string_view>

// The definition of one StarDict entry: a sequence of fields, each a type
// letter and its data (NUL-terminated for lower-case types, with a 32-bit
// size first for upper-case ones). With a sametypesequence the types are
// given once in the .ifo file and the last field runs to the end.
//
// Text types m, l and w are plain text; h (HTML), g (Pango) and x (XDXF)
// are reduced to text; each line of text is a sense of one word. The
// phonetic types t and y are left out, as are pictures, sounds and other
// binary data, and counted. Text fields must be UTF-8 (l may be 8-bit, and
// is converted); each is checked on its own, so binary fields beside them
// do not matter.
struct CStarDictField
{
    // The file and the data's offset in it, for messages.
    const std::string* file;
    std::uint64_t offset;
    // The entry's word, for messages.
    std::string_view word;
};

// Adds the senses of |data| to |entry|. Returns false when the data is
// malformed (a field runs past the end); throws CImportError for bad UTF-8
// in a text field.
bool ReadStarDictDefinition(std::string_view data, const std::string& sameTypes, bool full, const CStarDictField& where,
                            CEntry& entry, CImportStats& stats);
