#pragma once

#include "direction_builder.h"
#include "import_stats.h"

#include <string>
#include <string_view>
#include <vector>

// The text of one dictd entry as FreeDict writes it, taken apart:
//
//   eat /ˈiːt/ (ate /ˈeɪt/ <>, eaten /ˈiːtən/ <>) <v>     headword line
//   essen <v, intr, v, trans> [cook.]                     translations
//            Note: Tier                                   a note
//         "eat!"  - iss!                                  an example
//    see: {eating}, {eaten}                               cross-references
//
// Older FreeDict databases number their senses ("1. Katze <f>"). The
// headword is the text before the pronunciation or grammar; each
// translation line is split at top-level commas and semicolons; grammar
// (its first item) and usage labels stay with the translation as "(v)
// [cook.]", short notes as "(Tier)". Examples, cross-references and long
// notes are left out (and counted) unless |full|, which keeps them as
// extra lines that never become headwords of a derived direction.
struct CDictdEntry
{
    std::string headword;
    std::vector<CTranslationText> translations;
};

// Notes longer than this are left out unless everything is kept.
const std::size_t kShortNoteLimit = 60;

// Parses |body|, whose first line is the headword line (dictd bodies start
// with the headword); the headword may come out empty.
void ParseDictdEntry(std::string_view body, bool full, CDictdEntry& entry, CImportStats& stats);

// The headword of a headword line: without pronunciation, grammar,
// inflected forms in parentheses after those, or a sense number.
std::string HeadwordOfLine(std::string_view line);

// A key for comparing a headword with a dictd index key: ASCII letters and
// digits folded to lower case, Latin-1 capitals folded too, everything else
// below 0x80 dropped.
std::string LooseKey(std::string_view text);
