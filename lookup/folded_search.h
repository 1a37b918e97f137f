#pragma once

// Finding a text among sorted headwords as they are shown: without regard
// to case in any language, with full case folding ("STRASSE" finds
// "Straße", "übung" finds "Übung"), the headwords read as UTF-8 where they
// are valid UTF-8 and as Windows-1252 otherwise, as the window shows them.
//
// Why it needs no scan: in word order the words that begin with the same
// bytes (the letters A to Z folded) stand together. The search walks the
// text a character at a time and, at each, tries every spelling a headword
// may have there: the character itself, its capital, and the few whose
// folding begins with it (ß for "ss", the ligature ﬁ for "fi"), in UTF-8,
// composed and decomposed, and in Windows-1252. Each spelling narrows the
// run of words by two binary searches; a spelling no word has ends its
// branch at once. The runs left
// when the text is used up hold exactly the words that begin with it, and
// a word equal to it is the first of its run. A word is checked against
// the text decoded and folded before it is reported, so a word that mixes
// the two encodings is never taken for another.

#include "sorted_words.h"

#include <string_view>

struct CFoldedMatch
{
    // The lowest position whose word equals the text, or -1.
    int equal = -1;
    // The lowest position whose word begins with the text (an equal one
    // included), or -1.
    int beginning = -1;
};

// Looks for |text| (UTF-8; composed or not) among |words|. An empty text
// matches nothing.
CFoldedMatch FindFolded(const CSortedWords& words, std::string_view text);

// The position at which |text| would stand in word order: the first word
// that does not sort before it (Count() when none).
int InsertionPoint(const CSortedWords& words, std::string_view text);
