#pragma once

#include "entry.h"

#include <cstddef>
#include <string>
#include <string_view>

// FreeDict's notation inside a dictd entry (see read/freedict_body.h).

// The headword of a headword line: without pronunciation, grammar,
// inflected forms in parentheses after those, or a sense number.
std::string HeadwordOfLine(std::string_view line);

// The same in place: |headword| holds the line and gets the headword.
void CutHeadwordLine(std::string& headword);

// One translation item as written, "Haus <neut> [archit.] /haʊs/", into
// |word|: the bare text "Haus" and the label "(neut) [archit.]" (the first
// item of the grammar, then the usage labels). Pronunciations are left out
// and counted in |pronunciations|.
void ParseFreeDictWord(std::string_view item, CEntryWord& word, std::size_t& pronunciations);

// A cross-reference line without the braces that mark its links.
std::string WithoutBraces(std::string_view text);

// A key for comparing a headword with a dictd index key: ASCII letters and
// digits folded to lower case, Latin-1 capitals folded too, everything else
// below 0x80 dropped.
std::string LooseKey(std::string_view text);
