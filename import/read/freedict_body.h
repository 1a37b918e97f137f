#pragma once

#include "entry.h"

#include <string_view>

// Takes apart the text of one dictd entry as FreeDict writes it, in each of
// its dialects, into a finished entry. The headword line becomes the
// entry's headword, its grammar, labels and abbreviations; each sense the
// words of one line, split at commas and semicolons outside brackets, each
// word its text and label; notes, examples and cross-references senses of
// their own kinds. The notation inside the parts is taken apart by
// notation/freedict_notation.h.

// The older databases made from TEI:
//
//   eat /ˈiːt/ (ate /ˈeɪt/ <>, eaten /ˈiːtən/ <>) <v>     headword line
//   essen <v, intr, v, trans> [cook.]                     a sense
//            Note: Tier                                   its note
//         "eat!"  - iss!                                  an example
//    see: {eating}, {eaten}                               cross-references
//
// Some number their senses, one a line ("1. Katze <f>"); English–Polish
// numbers the parts of speech in roman numerals first ("I.  <N> 1.  pies").
void ReadFreeDictBody(std::string_view body, CEntry& entry);

// The databases made from Wiktionary by WikDict: a gloss in the headword's
// language after the words of each sense; numbered senses when there are
// several (see wikdict_body.cpp).
//
//   dog //dɑɡ// //dɒɡ// <n>
//   1. koira
//   animal
void ReadWikDictBody(std::string_view body, CEntry& entry);

// The Japanese databases made from JMdict: every written form and reading
// on the headword line, parts of speech and notes on lines of their own
// (see jmdict_body.cpp).
void ReadJMdictBody(std::string_view body, CEntry& entry);

// What the three share.

// What a line of a FreeDict body is, from its indentation and first word;
// |content| gets the line without indentation (and without "Note:").
CSenseKind ClassifyFreeDictLine(std::string_view line, std::string_view& content);

// Adds the items of |line| (split at commas and semicolons outside
// brackets) as words of |sense|, as written.
void AddFreeDictWords(std::string_view line, CSense& sense);
