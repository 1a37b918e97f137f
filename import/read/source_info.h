#pragma once

#include <cstddef>
#include <string>

// What a source says about itself, for dict.cfg, the output's name and
// whether it makes a one-language pair (resolve/pair_kind.h).
struct CSourceInfo
{
    // The dictionary's own title, e.g. "English - German Ding/FreeDict
    // dictionary"; may be empty.
    std::string title;
    // Display names of the language translated from and into; empty when
    // the source does not tell.
    std::string from;
    std::string to;
    // A short name for the output folder, e.g. "eng-deu".
    std::string shortName;
    // What the source's kind says of its languages: a dictionary that
    // defines words in their own language (gcide, XMLittré ...), or one
    // that always pairs two (tab-separated text, Ding); neither when the
    // kind does not tell.
    bool definesWords = false;
    bool pairsLanguages = false;
    // Entries whose headword and first translation were compared, and how
    // many of them are written in different scripts (Latin and Cyrillic,
    // say): of the first entries of the source.
    std::size_t scriptsCompared = 0;
    std::size_t scriptsDiffering = 0;
};

// Fills |info.from| and |info.to|, when still empty, from a title such as
// "English - German Ding/FreeDict dictionary", "Deutsch-język polski
// FreeDict+WikDict dictionary" or "English to German": the languages at
// either side of the dash are looked up in the table of language names.
void LanguagesFromTitle(CSourceInfo& info);

// Fills |info.from| and |info.to|, when still empty, from ISO 639 codes at
// the end of a name such as "freedict-eng-deu" or "de-en".
void LanguagesFromCodes(CSourceInfo& info, const std::string& name);
