#pragma once

#include "entry.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// FreeDict's notation inside a dictd entry (see read/freedict_body.h).

// What a headword line says.
struct CHeadwordLine
{
    // The word a person types: without pronunciation, grammar, inflected
    // forms after those, sense number, frequency tags or leading label.
    std::string headword;
    // The last grammar group's text, "n, fem" of "<n, fem>".
    std::string grammar;
    // Labels before the headword, "contenu" of " (contenu) cuve /kˈyv/",
    // "; " between them.
    std::string label;
    // Abbreviations in slashes after it, "EFTA" of "/EFTA/".
    std::vector<std::string> abbreviations;
    std::size_t pronunciations = 0;
    std::size_t tags = 0;
};

// Takes a headword line apart.
void ParseHeadwordLine(std::string_view line, CHeadwordLine& parsed);

// Takes apart what a reader of FreeDict's notation put into |entry| as it
// stands: the headword line (its grammar, "<n>", written on the first line
// where |headwordGrammar|, for dialects whose translations carry none of
// their own), each translation item, and the links of cross-references.
// What is left out or moved is counted in |entry|.
void ParseFreeDictEntry(CEntry& entry, bool headwordGrammar);

// The headword of a headword line.
std::string HeadwordOfLine(std::string_view line);

// One translation item as written, "Haus <neut> [archit.] /haʊs/", into
// |word|: the bare text "Haus" and the label "(neut) [archit.]" (the first
// item of the grammar, then the usage labels, then an abbreviation), after
// a label the word has already.
// Pronunciations are left out and counted in |pronunciations|.
void ParseFreeDictWord(std::string_view item, CEntryWord& word, std::size_t& pronunciations);

// A cross-reference line without the braces that mark its links.
std::string WithoutBraces(std::string_view text);
