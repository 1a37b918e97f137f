#pragma once

// The word a person types, pastes or asks for, looked for among the
// headwords of one direction in this order, the first that exists winning:
// 1. a headword equal to it under full case folding ("übung": Übung);
// 2. a headword equal to one of its dictionary forms ("Häusern": Haus,
//    "tiene": tener), from the direction's analysers, the first whose forms
//    hold a headword giving it (Hunspell, then Apertium for "es": ser);
// 3. the first headword that begins with it ("dergestalt": "dergestalt,
//    dass ...");
// 4. nothing, with the place where it would stand.
//
// Where several dictionary forms are headwords, the one chosen is the one
// most of the analyser's readings give ("sono": essere, two readings,
// before sonare, one); then the one that keeps most of the word as typed,
// the longest common beginning with it without regard to case ("leaves":
// leave before leaf); then the shorter ("casas": casa before casar, a
// noun's plural before a verb's second person); then the analyser's order.

#include "folded_search.h"
#include "lemma_source.h"
#include "sorted_words.h"

#include <string_view>
#include <vector>

struct CWordLookup
{
    enum Kind
    {
        Equal,
        Lemma,
        Beginning,
        NotFound,
    };

    Kind kind = NotFound;
    // The headword's position; for NotFound, where the word would stand
    // (Count() after the last).
    int position = 0;
};

// Looks |word| (UTF-8) up among |words| with |analysers|, asked in their
// order; none for a language without one. Surrounding white space is not
// part of the word.
CWordLookup LookUpWord(const CSortedWords& words, std::string_view word,
                       const std::vector<const CLemmaSource*>& analysers);

// The same with one analyser, or none when |lemmas| is null.
CWordLookup LookUpWord(const CSortedWords& words, std::string_view word, const CLemmaSource* lemmas);

// Whether |kind| is the word's own entry: equal, or its dictionary form.
inline bool IsOwnEntry(CWordLookup::Kind kind)
{
    return kind == CWordLookup::Equal || kind == CWordLookup::Lemma;
}
