#pragma once

#include "entry.h"
#include "text_pieces.h"

#include <string>
#include <string_view>
#include <vector>

// One word of Ding's notation, as both Ding's own file and its dictd form
// (dict-de-en) write it:
//
//   Haus {n} [archit.]                     grammar in braces, labels in
//                                          brackets, both into the label
//   dawg (used to represent speech)        a note, which stays with the word
//   Deutsche Presse-Agentur /dpa/          an abbreviation
//   am schwersten <allerschwersten>        another spelling to look up
//   (abgedroschene) Phrase {f}             a label before the word
struct CDingWord
{
    std::string bare;  // what the list shows
    std::string label; // grammar and labels: "(n) [archit.]"
    std::vector<std::string> abbreviations;
    std::vector<std::string> variants;
    bool verb = false; // marked {v}, {vi}, {vt} or {vr}
};

CDingWord ParseDingWord(std::string_view text);

// The abbreviations and other spellings of |headword| as other keys of
// |entry|, as Ding's file and dict-de-en both write them.
void AddDingKeys(const CDingWord& headword, CEntry& entry);

// |word| as a translation: its text, and its label with its abbreviations
// and variants after it.
void SetTranslationWord(const CDingWord& word, CEntryWord& out);
