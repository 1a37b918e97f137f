#pragma once

#include "entry.h"

#include <string_view>

// Takes apart the text of one dictd entry as FreeDict writes it:
//
//   eat /ˈiːt/ (ate /ˈeɪt/ <>, eaten /ˈiːtən/ <>) <v>     headword line
//   essen <v, intr, v, trans> [cook.]                     a translation line
//            Note: Tier                                   a note
//         "eat!"  - iss!                                  an example
//    see: {eating}, {eaten}                               cross-references
//
// The headword line becomes the entry's headword as written; each
// translation line a sense (older databases number them, "1. Katze <f>"),
// its items (split at commas and semicolons outside brackets) its words as
// written; notes, examples and cross-references senses of their own kinds.
// The clean stage takes the notation inside them apart.
void ReadFreeDictBody(std::string_view body, CEntry& entry);
